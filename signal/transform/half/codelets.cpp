// Half-precision DFT codelets of 12 to 216 points.
#include "signal/transform/half/codelets.h"

#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"
#include "signal/transform/half/roots.h"

namespace ovk {
namespace {

using namespace half;

// Table entries hold the forward root, and the inverse takes the conjugate. The exponent is not
// reduced mod M, so callers must keep e inside the table.
template <int M>
inline H rootOf(int e, bool inv) {
  const H w{kRoots<M>.re[e], kRoots<M>.im[e]};
  return inv ? conj(w) : w;
}

// Butterfly constants, nearest halves.
constexpr float kSin3 = 0.8662109375f;
// Constants of dft5: sqrt(5)/4, sin(2 pi/5) and the ratio sin(pi/5)/sin(2 pi/5), which lets one
// sine be factored out of each odd part.
constexpr float kQuarter = 0.25f, kSqrt5q = 0.55908203125f, kSin5 = 0.951171875f,
                kRatio5 = 0.6181640625f;
constexpr float kCos72 = 0.30908203125f, kCos36 = 0.80908203125f, kSin36 = 0.587890625f;

// p - i*q for the forward direction, p + i*q for the inverse, and back.
inline H minusI(H p, H q, bool inv) { return inv ? addI(p, q) : subI(p, q); }
inline H plusI(H p, H q, bool inv) { return inv ? subI(p, q) : addI(p, q); }

using Sub = void (*)(const H*, H*, bool);

// The direction is unnamed because the only root, -1, is its own conjugate.
void dft2(const H* y, H* Y, bool) {
  const H a = add(y[0], y[1]), b = sub(y[0], y[1]);
  Y[0] = a, Y[1] = b;
}

// Real-constant form: m = y0 - t/2 carries the cosine part and s the sine part, so only the sign
// of i*s depends on the direction. For y = (0, 1, 0) forward, m = -0.5 and s = 0.8662109375,
// giving Y[1] = (-0.5, -0.8662109375).
void dft3(const H* y, H* Y, bool inv) {
  const H t = add(y[1], y[2]);
  const H m = fnma(0.5f, t, y[0]);
  const H s = mul(kSin3, sub(y[1], y[2]));
  const H y0 = add(y[0], t);
  Y[1] = minusI(m, s, inv);
  Y[2] = plusI(m, s, inv);
  Y[0] = y0;
}

// The 3-point transform with the complex root w3 (conjugated in the inverse).
void dft3w(const H* y, H* Y, bool inv) {
  const H W = rootOf<3>(1, inv);
  const H a = y[0], b = y[1], c = y[2];
  Y[0] = add(add(a, b), c);
  // The two products are combined before a is added; another order would round differently.
  Y[1] = add(a, cfma(b, W, cmul(c, conj(W))));
  Y[2] = add(a, cfma(b, conj(W), cmul(c, W)));
}

// The quarter turn replaces a root multiplication: y = (0, 1, 0, 0) gives b = 0, d = 1 and Y[1] =
// -i forward, +i inverse.
void dft4(const H* y, H* Y, bool inv) {
  const H a = add(y[0], y[2]), b = sub(y[0], y[2]), c = add(y[1], y[3]), d = sub(y[1], y[3]);
  Y[0] = add(a, c);
  Y[2] = sub(a, c);
  Y[1] = minusI(b, d, inv);
  Y[3] = plusI(b, d, inv);
}

// 5-point transform over the symmetric sums and differences.
void dft5(const H* y, H* Y, bool inv) {
  const H t1 = add(y[1], y[4]), t2 = add(y[2], y[3]), t3 = sub(y[1], y[4]), t4 = sub(y[2], y[3]);
  const H s12 = add(t1, t2);
  const H y0 = add(y[0], s12);
  const H m1 = fnma(kQuarter, s12, y[0]);
  const H m2 = mul(kSqrt5q, sub(t1, t2));
  const H s1 = mul(kSin5, fma(kRatio5, t4, t3));
  const H s2 = mul(kSin5, fnma(kRatio5, t3, t4));
  // With m1 = y0 - (t1 + t2)/4, a equals y0 + cos(2 pi/5)*t1 - cos(pi/5)*t2, and b has the two
  // cosines swapped.
  const H a = add(m1, m2), b = sub(m1, m2);
  Y[1] = minusI(a, s1, inv);
  Y[4] = plusI(a, s1, inv);
  // s2 is sin(2 pi/5)*t4 - sin(pi/5)*t3, the negative of b2 in dft5c, so outputs 2 and 3 take the
  // opposite signs from there.
  Y[2] = plusI(b, s2, inv);
  Y[3] = minusI(b, s2, inv);
  Y[0] = y0;
}

// 5-point transform evaluated from cos(2 pi/5), cos(pi/5), sin(2 pi/5) and
// sin(pi/5).
void dft5c(const H* y, H* Y, bool inv) {
  const H t1 = add(y[1], y[4]), t2 = add(y[2], y[3]), t3 = sub(y[1], y[4]), t4 = sub(y[2], y[3]);
  const H a1 = fnma(kCos36, t2, fma(kCos72, t1, y[0]));
  const H b1 = fma(kSin36, t4, mul(kSin5, t3));
  const H a2 = fma(kCos72, t2, fnma(kCos36, t1, y[0]));
  const H b2 = fnma(kSin5, t4, mul(kSin36, t3));
  Y[0] = add(add(y[0], t1), t2);
  Y[1] = minusI(a1, b1, inv);
  Y[4] = plusI(a1, b1, inv);
  Y[2] = minusI(a2, b2, inv);
  Y[3] = plusI(a2, b2, inv);
}

void dft16r(const H* y, H* Y, bool inv) { radix16Sums(y, Y, inv); }

// Cooley-Tukey split M = M1 x M2: input n = M2*r + c, M1-point transforms
// over r, twiddles w_M^(k1*c), M2-point transforms over c, output k1 + M1*k2.
template <int M1, int M2, Sub S1, Sub S2>
void ct(const H* x, H* X, bool inv) {
  constexpr int M = M1 * M2;
  // One row per column c of the input. For M1 = 2, M2 = 3, row c = 1 transforms x[1] and x[4], its
  // k1 = 1 result is multiplied by w6^1, and the second stage writes index k1 + 2*k2.
  H y[M2][M1];
  for (int c = 0; c < M2; ++c) {
    H col[M1];
    for (int r = 0; r < M1; ++r) col[r] = x[M2 * r + c];
    S1(col, y[c], inv);
    // Entries with k1 = 0 or c = 0 have root 1 and pass through unmultiplied. The largest
    // exponent, (M1 - 1)*(M2 - 1), stays below M, as rootOf requires.
    for (int k1 = 1; k1 < M1; ++k1)
      if (c > 0) y[c][k1] = cmul(y[c][k1], rootOf<M>(k1 * c, inv));
  }
  H out[M];
  for (int k1 = 0; k1 < M1; ++k1) {
    H row[M2], Z[M2];
    for (int c = 0; c < M2; ++c) row[c] = y[c][k1];
    S2(row, Z, inv);
    for (int k2 = 0; k2 < M2; ++k2) out[k1 + M1 * k2] = Z[k2];
  }
  for (int k = 0; k < M; ++k) X[k] = out[k];
}

// Prime-factor split of coprime M1, M2: input x[(M2*a + M1*b) mod M],
// M1-point transforms over a, M2-point over b, output k from (k mod M1,
// k mod M2); no twiddles.
template <int M1, int M2, Sub S1, Sub S2>
void pfa(const H* x, H* X, bool inv) {
  constexpr int M = M1 * M2;
  H y[M2][M1];
  for (int b = 0; b < M2; ++b) {
    H col[M1];
    // Coprimality is not checked here. With 2 x 5, a = 1, b = 3 reads x[11 % 10] = x[1]; with 2 x
    // 4, (0, 2) and (1, 0) would both read x[4] and other inputs would be lost.
    for (int a = 0; a < M1; ++a) col[a] = x[(M2 * a + M1 * b) % M];
    S1(col, y[b], inv);
  }
  H z[M1][M2];
  for (int a = 0; a < M1; ++a) {
    H row[M2];
    for (int b = 0; b < M2; ++b) row[b] = y[b][a];
    S2(row, z[a], inv);
  }
  // For 2 x 5, output 7 comes from z[1][2].
  for (int k = 0; k < M; ++k) X[k] = z[k % M1][k % M2];
}

constexpr Sub dft6 = ct<2, 3, dft2, dft3>;
constexpr Sub dft9 = ct<3, 3, dft3w, dft3w>;
constexpr Sub dft10 = pfa<2, 5, dft2, dft5>;
constexpr Sub dft12 = pfa<3, 4, dft3, dft4>;
constexpr Sub dft15 = pfa<3, 5, dft3, dft5>;
constexpr Sub dft16 = ct<4, 4, dft4, dft4>;
constexpr Sub dft24 = ct<2, 12, dft2, dft12>;

// Left undefined, so a size without a specialization below fails to compile.
template <int N>
struct Codelet;
#define OVK_HALF_CODELET(N, F)          \
  template <>                           \
  struct Codelet<N> {                   \
    static constexpr Sub kRun = F;      \
  };
// Entries with template commas are parenthesized so that the preprocessor sees one argument.
OVK_HALF_CODELET(12, dft12)
OVK_HALF_CODELET(24, (ct<2, 12, dft2, dft12>))
OVK_HALF_CODELET(36, (ct<3, 12, dft3w, dft12>))
OVK_HALF_CODELET(48, (ct<3, 16, dft3w, dft16>))
OVK_HALF_CODELET(60, (ct<5, 12, dft5c, dft12>))
OVK_HALF_CODELET(72, (ct<6, 12, dft6, dft12>))
OVK_HALF_CODELET(96, (ct<6, 16, dft6, dft16>))
OVK_HALF_CODELET(108, (ct<9, 12, dft9, dft12>))
OVK_HALF_CODELET(120, (ct<10, 12, dft10, dft12>))
OVK_HALF_CODELET(144, (ct<12, 12, dft12, dft12>))
OVK_HALF_CODELET(180, (ct<12, 15, dft12, dft15>))
OVK_HALF_CODELET(192, (ct<12, 16, dft12, dft16r>))
OVK_HALF_CODELET(216, (ct<9, 24, dft9, dft24>))
#undef OVK_HALF_CODELET

template <int N>
void run(const Complex16f* src, Complex16f* dst, bool inv) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  H x[N], X[N];
  // The whole input is copied before dst is written, so src and dst may be the same buffer. Each
  // point is two consecutive 16-bit values, real then imaginary.
  for (int k = 0; k < N; ++k) x[k] = load(s + 2 * k);
  Codelet<N>::kRun(x, X, inv);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k = 0; k < N; ++k) {
    d[2 * k] = toBits(X[k].re);
    d[2 * k + 1] = toBits(X[k].im);
  }
}

}  // namespace

template <int N>
void ownsDftFwd_16fc(const Complex16f* src, Complex16f* dst) {
  run<N>(src, dst, false);
}
// No 1/N factor is applied in run: forward then inverse at 12 points returns 12 times the input,
// up to rounding.
template <int N>
void ownsDftInv_16fc(const Complex16f* src, Complex16f* dst) {
  run<N>(src, dst, true);
}

// The entry templates are defined in a source file, so callers elsewhere link only against the
// sizes instantiated here. A new size needs an entry in both this list and the Codelet list.
#define OVK_HALF_INST(N)                                                  \
  template void ownsDftFwd_16fc<N>(const Complex16f*, Complex16f*);       \
  template void ownsDftInv_16fc<N>(const Complex16f*, Complex16f*);
OVK_HALF_INST(12)
OVK_HALF_INST(24)
OVK_HALF_INST(36)
OVK_HALF_INST(48)
OVK_HALF_INST(60)
OVK_HALF_INST(72)
OVK_HALF_INST(96)
OVK_HALF_INST(108)
OVK_HALF_INST(120)
OVK_HALF_INST(144)
OVK_HALF_INST(180)
OVK_HALF_INST(192)
OVK_HALF_INST(216)
#undef OVK_HALF_INST

}  // namespace ovk
