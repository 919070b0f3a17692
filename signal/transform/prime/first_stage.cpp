// First-stage kernels of the complex prime-factor DFT: the butterflies of the
// dedicated lengths with their fixed operation order, the frame that walks
// the index table, and the generic kernel over the direct table's matrix.
#include <cmath>

#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/prime/prime.h"

namespace ovk {
namespace {

template <class T>
struct C {
  T re, im;
};
template <class T>
inline C<T> add(C<T> a, C<T> b) { return {a.re + b.re, a.im + b.im}; }
template <class T>
inline C<T> sub(C<T> a, C<T> b) { return {a.re - b.re, a.im - b.im}; }
template <class T>
inline C<T> mul(T c, C<T> a) { return {c * a.re, c * a.im}; }
// c*a + b per component with one rounding.
template <class T>
inline C<T> fma(T c, C<T> a, C<T> b) { return {std::fma(c, a.re, b.re), std::fma(c, a.im, b.im)}; }
template <class T>
inline C<T> neg(C<T> a) { return {-a.re, -a.im}; }
// i*a and -i*a, exact.
template <class T>
inline C<T> mulI(C<T> a) { return {-a.im, a.re}; }
template <class T>
inline C<T> mulNegI(C<T> a) { return {a.im, -a.re}; }

template <class T, int P, bool kInv>
struct Butterfly;

// Length 3, single precision: u = x0 - t1/2 fused, v = i*(c3b*t2).
template <bool kInv>
struct Butterfly<float, 3, kInv> {
  static void run(const C<float>* x, C<float>* y) {
    constexpr float c3a = -0.5f, c3b = -0.866025403784438646763723170752936183f;
    const C<float> t1 = add(x[1], x[2]), t2 = sub(x[1], x[2]);
    y[0] = add(x[0], t1);
    const C<float> u = fma(c3a, t1, x[0]);
    const C<float> v = mulI(mul(c3b, t2));
    y[kInv ? 2 : 1] = add(u, v);
    y[kInv ? 1 : 2] = sub(u, v);
  }
};

// Length 5, single precision.
template <bool kInv>
struct Butterfly<float, 5, kInv> {
  static void run(const C<float>* x, C<float>* y) {
    constexpr float c51 = 0.309016994374947424102293417182819059f;
    constexpr float c52 = 0.809016994374947424102293417182819059f;
    constexpr float s51 = 0.951056516295153572116439333379382143f;
    constexpr float ns52 = -0.587785252292473129168705954639072769f;
    const C<float> s14 = add(x[1], x[4]), d14 = sub(x[1], x[4]);
    const C<float> s23 = add(x[2], x[3]), d23 = sub(x[2], x[3]);
    const C<float> R1 = add(x[0], fma(c51, s14, neg(mul(c52, s23))));
    const C<float> R2 = add(x[0], fma(c51, s23, neg(mul(c52, s14))));
    y[0] = add(x[0], add(s23, s14));
    const C<float> nP = fma(ns52, d23, neg(mul(s51, d14)));
    const C<float> Pv = sub(C<float>{0.f, 0.f}, nP);
    const C<float> nQ = fma(ns52, d14, mul(s51, d23));
    const C<float> Qv = sub(C<float>{0.f, 0.f}, nQ);
    const C<float> mP = {Pv.im, nP.re}, mQ = {Qv.im, nQ.re};
    if (kInv) {
      y[1] = sub(R1, mP), y[4] = add(R1, mP), y[2] = sub(R2, mQ), y[3] = add(R2, mQ);
    } else {
      y[1] = add(R1, mP), y[4] = sub(R1, mP), y[2] = add(R2, mQ), y[3] = sub(R2, mQ);
    }
  }
};

// Length 8, single precision (forward order; the inverse takes the outputs
// of the forward butterfly in reversed frequency order, which is the
// positive-exponent transform exactly).
template <bool kInv>
struct Butterfly<float, 8, kInv> {
  // b + sign*i*a formed as one fused step with multiplier 1.
  static C<float> plusI(C<float> b, C<float> a) {
    return {std::fma(1.0f, -a.im, b.re), std::fma(1.0f, a.re, b.im)};
  }
  static C<float> minusI(C<float> b, C<float> a) {
    return {std::fma(1.0f, a.im, b.re), std::fma(1.0f, -a.re, b.im)};
  }
  static void run(const C<float>* x, C<float>* out) {
    constexpr float c8 = 0.707106781186547524400844362104849039f;
    C<float> y[8];
    const C<float> a = add(x[0], x[4]), b = sub(x[0], x[4]), d = add(x[2], x[6]),
                   e = sub(x[2], x[6]), f = add(x[1], x[5]), g = sub(x[1], x[5]),
                   h = add(x[3], x[7]), k = sub(x[7], x[3]);
    const C<float> w1 = add(g, k), w2 = sub(k, g);
    const C<float> B = fma(c8, w1, b), F = fma(-c8, w1, b);
    const C<float> A = fma(-c8, w2, e), E = fma(c8, w2, e);
    const C<float> ad = add(a, d), fh = add(f, h);
    y[0] = add(ad, fh);
    y[4] = sub(ad, fh);
    const C<float> Cc = sub(h, f), D = sub(a, d);
    y[2] = plusI(D, Cc);
    y[6] = minusI(D, Cc);
    y[1] = minusI(B, A);
    y[7] = plusI(B, A);
    y[3] = plusI(F, E);
    y[5] = minusI(F, E);
    for (int r = 0; r < 8; ++r) out[r] = y[kInv ? (8 - r) & 7 : r];
  }
};

// Lengths 3, 5 and 7, double precision: y_k = A_k -+ i*S_k.
template <bool kInv>
struct Butterfly<double, 3, kInv> {
  static void run(const C<double>* x, C<double>* y) {
    constexpr double s = 0.8660254037844386;
    const C<double> t1 = add(x[1], x[2]), u1 = sub(x[1], x[2]);
    y[0] = add(t1, x[0]);
    const C<double> A = fma(-0.5, t1, x[0]);
    const C<double> S = mul(s, u1);
    y[kInv ? 2 : 1] = add(A, mulNegI(S));
    y[kInv ? 1 : 2] = add(A, mulI(S));
  }
};

template <bool kInv>
struct Butterfly<double, 5, kInv> {
  static void run(const C<double>* x, C<double>* y) {
    constexpr double c1 = 0.30901699437494745, s1 = 0.9510565162951535;
    constexpr double nc2 = 0.8090169943749475, ns2 = -0.5877852522924731;
    const C<double> t1 = add(x[1], x[4]), u1 = sub(x[1], x[4]);
    const C<double> t2 = add(x[2], x[3]), u2 = sub(x[2], x[3]);
    y[0] = add(add(t2, t1), x[0]);
    const C<double> A1 = add(x[0], fma(c1, t1, neg(mul(nc2, t2))));
    const C<double> A2 = add(x[0], fma(c1, t2, neg(mul(nc2, t1))));
    const C<double> S1 = fma(s1, u1, neg(mul(ns2, u2)));
    const C<double> S2 = neg(fma(ns2, u1, mul(s1, u2)));
    y[kInv ? 4 : 1] = add(A1, mulNegI(S1));
    y[kInv ? 1 : 4] = add(A1, mulI(S1));
    y[kInv ? 3 : 2] = add(A2, mulNegI(S2));
    y[kInv ? 2 : 3] = add(A2, mulI(S2));
  }
};

template <bool kInv>
struct Butterfly<double, 7, kInv> {
  static void run(const C<double>* x, C<double>* y) {
    constexpr double g1 = 0.35689586789220945, g2 = 0.6920214716300959,
                     g3 = 0.9009688679024191;
    constexpr double h1 = 0.5549581320873712, h2 = 0.8019377358048383,
                     h3 = 0.9749279121818236;
    C<double> t[4], u[4];
    for (int j = 1; j <= 3; ++j) t[j] = add(x[j], x[7 - j]), u[j] = sub(x[j], x[7 - j]);
    y[0] = add(x[0], add(t[1], add(t[2], t[3])));
    // per k: a, b, c; p, q, r with the signs of q and r (p is always +)
    static constexpr int kIdx[3][6] = {{3, 1, 2, 2, 1, 3}, {2, 3, 1, 1, 3, 2}, {1, 2, 3, 3, 2, 1}};
    static constexpr int kSq[3] = {1, -1, -1}, kSr[3] = {1, -1, 1};
    for (int kk = 0; kk < 3; ++kk) {
      const int* ix = kIdx[kk];
      const C<double> A =
          fma(-g3, fma(-g2, fma(-g1, t[ix[2]], t[ix[1]]), t[ix[0]]), x[0]);
      const C<double> uq = kSq[kk] > 0 ? u[ix[4]] : neg(u[ix[4]]);
      const C<double> ur = kSr[kk] > 0 ? u[ix[5]] : neg(u[ix[5]]);
      const C<double> S = mul(h3, fma(h2, fma(h1, ur, uq), u[ix[3]]));
      const int k = kk + 1;
      y[kInv ? 7 - k : k] = add(A, mulNegI(S));
      y[kInv ? k : 7 - k] = add(A, mulI(S));
    }
  }
};

}  // namespace

template <class T, int P, bool kInv>
void ownscDftPrimeN(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t m,
                    uint32_t count, const int32_t* index) {
  if (count == 0 || m == 0) return;
  const auto* s = reinterpret_cast<const C<T>*>(src);
  auto* d = reinterpret_cast<C<T>*>(dst);
  const bool noIndex = count >= stride && count == 1;
  const int64_t step = int64_t(m) * stride;
  for (uint32_t j = 0; j < count; ++j) {
    const int64_t base = noIndex ? 0 : index[j];
    for (uint32_t i = 0; i < m; ++i) {
      C<T> x[P];
      const C<T>* p = s + base + int64_t(i) * stride;
      for (int q = 0; q < P; ++q) x[q] = p[q * step];
      Butterfly<T, P, kInv>::run(x, d + (int64_t(j) * m + i) * P);
    }
  }
}

// Two accumulators per output: A sums W*re(x), B sums W*im(x), fused.
template <class T, bool kInv>
void ownscDftPrime(const Cplx<T>* src, int stride, Cplx<T>* dst, int P, int m,
                   const void* table) {
  if (m <= 0) return;
  const Cplx<T>* W = engine::dirMatrix<T>(table, P);
  constexpr int kB = 16;
  for (int i = 0; i < m; ++i) {
    const Cplx<T>* x = src + int64_t(i) * stride;
    const int64_t step = int64_t(m) * stride;
    Cplx<T>* y = dst + int64_t(i) * P;
    for (int k0 = 0; k0 < P; k0 += kB) {
      const int nb = P - k0 < kB ? P - k0 : kB;
      T ar[kB] = {}, ai[kB] = {}, br[kB] = {}, bi[kB] = {};
      for (int s = 0; s < P; ++s) {
        const T xr = x[s * step].re, xi = x[s * step].im;
        const Cplx<T>* w = W + int64_t(s) * P + k0;
        for (int c = 0; c < nb; ++c) {
          ar[c] = std::fma(w[c].re, xr, ar[c]);
          ai[c] = std::fma(w[c].im, xr, ai[c]);
          br[c] = std::fma(w[c].re, xi, br[c]);
          bi[c] = std::fma(w[c].im, xi, bi[c]);
        }
      }
      for (int c = 0; c < nb; ++c) {
        if (kInv) y[k0 + c] = {ar[c] + bi[c], br[c] - ai[c]};
        else y[k0 + c] = {ar[c] - bi[c], ai[c] + br[c]};
      }
    }
  }
}

template <class T, bool kInv>
void ownscDftFact(const Cplx<T>* src, Cplx<T>* dst, int R, int m, const void* table,
                  const Cplx<T>* twiddle, Cplx<T>* scratch) {
  const Cplx<T>* root = engine::dirRoots<T>(table);
  for (int k = 0; k < m; ++k) {
    const Cplx<T>* w = twiddle + int64_t(k) * R;
    scratch[0] = src[k];
    for (int r = 1; r < R; ++r) {
      const Cplx<T> a = src[int64_t(r) * m + k], b = w[r];
      const T bi = kInv ? -b.im : b.im;
      scratch[r] = {a.re * b.re - a.im * bi, a.im * b.re + a.re * bi};
    }
    for (int q = 0; q < R; ++q) {
      T yr = scratch[0].re, yi = scratch[0].im;
      int at = 0;
      for (int r = 1; r < R; ++r) {
        at += q;
        if (at >= R) at -= R;
        const Cplx<T> a = scratch[r], c = root[at];
        const T ci = kInv ? -c.im : c.im;
        yr += a.re * c.re - a.im * ci;
        yi += a.im * c.re + a.re * ci;
      }
      dst[int64_t(q) * m + k] = {yr, yi};
    }
  }
}

template <class T, bool kInv>
PrimeFirstFn<T> primeFirstKernel(int P) {
  if (P == 3) return ownscDftPrimeN<T, 3, kInv>;
  if (P == 5) return ownscDftPrimeN<T, 5, kInv>;
  if constexpr (sizeof(T) == 4) {
    if (P == 8) return ownscDftPrimeN<T, 8, kInv>;
  } else {
    if (P == 7) return ownscDftPrimeN<T, 7, kInv>;
  }
  return nullptr;
}

#define OVK_PRIME(T, kInv)                                                                  \
  template void ownscDftPrime<T, kInv>(const Cplx<T>*, int, Cplx<T>*, int, int, const void*); \
  template void ownscDftFact<T, kInv>(const Cplx<T>*, Cplx<T>*, int, int, const void*,       \
                                      const Cplx<T>*, Cplx<T>*);                           \
  template PrimeFirstFn<T> primeFirstKernel<T, kInv>(int);
OVK_PRIME(float, false)
OVK_PRIME(float, true)
OVK_PRIME(double, false)
OVK_PRIME(double, true)
#undef OVK_PRIME
template void ownscDftPrimeN<float, 3, false>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 3, true>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 5, false>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 5, true>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 8, false>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 8, true>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 3, false>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 3, true>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 5, false>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 5, true>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 7, false>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 7, true>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);

}  // namespace ovk
