// The 2700-point codelet, 15 x 180 with the 180 points as 12 x 15: input
// n = col + 180q, col = l + 15r, q = j + 3m. For each column the 15-point
// transform over q as cosine-form 5-point transforms over m, the factors
// w15^(j k5) and complex-root 3-point transforms over j (K = k5 + 5k3); the
// twiddles w2700^(col K); for each K and lane l the 12-point prime-factor
// transform over the block r with the factors w180^(l k12); then the
// 15-point prime-factor transforms across the lanes l. Output
// K + 15k12 + 180k15.
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

// The 12-point prime-factor transform 3 x 4 of the 2700-point codelet:
// input r = (4a + 3b) mod 12, no inner twiddles, h = sqrt(3)/2; the rotations
// by +i forward are by -i inverse.
template <bool kInv>
void radix12(const H* t, H* X) {
  constexpr float h = 0.8662109375f;
  H S[4], Mb[4], D[4];
  for (int b = 0; b < 4; ++b) {
    const H c = t[3 * b], p = t[(3 * b + 4) % 12], q = t[(3 * b + 8) % 12];
    const H sb = add(p, q);
    S[b] = add(c, sb);
    Mb[b] = fnma(0.5f, sb, c);
    D[b] = sub(q, p);
  }
  const H E0 = add(S[0], S[2]), E1 = add(S[1], S[3]), F0 = sub(S[0], S[2]), F1 = sub(S[1], S[3]);
  X[0] = add(E0, E1);
  X[6] = sub(E0, E1);
  X[3] = rotP<kInv>(F0, F1);
  X[9] = rotM<kInv>(F0, F1);
  const H m02 = add(Mb[0], Mb[2]), m13 = add(Mb[1], Mb[3]), d02 = add(D[0], D[2]), d13 = add(D[1], D[3]);
  const H G = add(m02, m13), Hs = sub(m02, m13);
  const H P = mul(h, add(d02, d13)), Q = mul(h, sub(d13, d02));
  X[4] = rotP<kInv>(G, P);
  X[8] = rotM<kInv>(G, P);
  X[2] = rotP<kInv>(Hs, Q);
  X[10] = rotM<kInv>(Hs, Q);
  const H mm02 = sub(Mb[0], Mb[2]), mm13 = sub(Mb[1], Mb[3]), dd13 = sub(D[1], D[3]), dd02 = sub(D[0], D[2]);
  const H U = fma(h, dd13, mm02), U2 = fnma(h, dd13, mm02), V = fma(h, dd02, mm13), V2 = fnma(h, dd02, mm13);
  X[1] = rotM<kInv>(U, V2);
  X[11] = rotP<kInv>(U, V2);
  X[7] = rotP<kInv>(U2, V);
  X[5] = rotM<kInv>(U2, V);
}

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[col][K]: the 15-point column spectra, twiddled
  H Y[180][15];
  for (int col = 0; col < 180; ++col) {
    H C[3][5];
    for (int j = 0; j < 3; ++j) {
      H x[5];
      for (int m = 0; m < 5; ++m) x[m] = load(s + 2 * (col + 180 * j + 540 * m));
      butterfly5<kInv>(x, C[j]);
      if (j)
        for (int k5 = 1; k5 < 5; ++k5) C[j][k5] = twiddle<kInv>(C[j][k5], rootOf<15>(j * k5));
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      H y[3];
      butterfly3<kInv>(C[0][k5], C[1][k5], C[2][k5], y);
      for (int k3 = 0; k3 < 3; ++k3) Y[col][k5 + 5 * k3] = y[k3];
    }
  }
  for (int col = 0; col < 180; ++col)
    for (int K = 1; K < 15; ++K) Y[col][K] = twiddle<kInv>(Y[col][K], rootFlipped<2700>(col * K));
  // Z[k12][K][l]
  H Z[12][15][15];
  for (int K = 0; K < 15; ++K)
    for (int l = 0; l < 15; ++l) {
      H t[12], X[12];
      for (int r = 0; r < 12; ++r) t[r] = Y[l + 15 * r][K];
      radix12<kInv>(t, X);
      Z[0][K][l] = X[0];
      for (int k12 = 1; k12 < 12; ++k12) Z[k12][K][l] = twiddle<kInv>(X[k12], rootFlipped<180>(l * k12));
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k12 = 0; k12 < 12; ++k12)
    for (int K = 0; K < 15; ++K) {
      H F[15];
      butterfly15<kInv>(Z[k12][K], F);
      for (int k15 = 0; k15 < 15; ++k15) store(d + 2 * (K + 15 * k12 + 180 * k15), F[k15]);
    }
}

}  // namespace

void dftIdft2700_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
