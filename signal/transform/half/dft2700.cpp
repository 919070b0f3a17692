// The 2700-point codelet, 15 x 180 with the 180 points as 12 x 15: input
// n = col + 180q, col = l + 15r, q = j + 3m. For each column the 15-point
// transform over q as cosine-form 5-point transforms over m, the factors
// w15^(j k5) and complex-root 3-point transforms over j (K = k5 + 5k3); the
// twiddles w2700^(col K); for each K and lane l the 12-point prime-factor
// transform over the block r with the factors w180^(l k12); then the
// 15-point prime-factor transforms across the lanes l. Output
// K + 15k12 + 180k15. Two columns at a time, then two K (the last pair
// carries K = 14 alone).
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_pair.h"

namespace ovk {
namespace {

using namespace half;

// The 12-point prime-factor transform 3 x 4 of the 2700-point codelet:
// input r = (4a + 3b) mod 12, no inner twiddles, h = sqrt(3)/2; the rotations
// by +i forward are by -i inverse.
template <bool kInv>
void radix12(const Pair* t, Pair* X) {
  constexpr float h = 0.8662109375f;
  Pair S[4], Mb[4], D[4];
  for (int b = 0; b < 4; ++b) {
    const Pair c = t[3 * b], p = t[(3 * b + 4) % 12], q = t[(3 * b + 8) % 12];
    const Pair sb = add(p, q);
    S[b] = add(c, sb);
    Mb[b] = fnma(0.5f, sb, c);
    D[b] = sub(q, p);
  }
  const Pair E0 = add(S[0], S[2]), E1 = add(S[1], S[3]), F0 = sub(S[0], S[2]), F1 = sub(S[1], S[3]);
  X[0] = add(E0, E1);
  X[6] = sub(E0, E1);
  X[3] = rotP<kInv>(F0, F1);
  X[9] = rotM<kInv>(F0, F1);
  const Pair m02 = add(Mb[0], Mb[2]), m13 = add(Mb[1], Mb[3]), d02 = add(D[0], D[2]), d13 = add(D[1], D[3]);
  const Pair G = add(m02, m13), Hs = sub(m02, m13);
  const Pair P = mul(h, add(d02, d13)), Q = mul(h, sub(d13, d02));
  X[4] = rotP<kInv>(G, P);
  X[8] = rotM<kInv>(G, P);
  X[2] = rotP<kInv>(Hs, Q);
  X[10] = rotM<kInv>(Hs, Q);
  const Pair mm02 = sub(Mb[0], Mb[2]), mm13 = sub(Mb[1], Mb[3]), dd13 = sub(D[1], D[3]), dd02 = sub(D[0], D[2]);
  const Pair U = fma(h, dd13, mm02), U2 = fnma(h, dd13, mm02), V = fma(h, dd02, mm13), V2 = fnma(h, dd02, mm13);
  X[1] = rotM<kInv>(U, V2);
  X[11] = rotP<kInv>(U, V2);
  X[7] = rotP<kInv>(U2, V);
  X[5] = rotM<kInv>(U2, V);
}

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // scratchA_2700: the twiddled 15-point column spectra, Complex16f value
  // 15 col + K, one more value at the end for the lone K = 14
  uint16_t scratchA_2700[2 * 2700 + 2];
  scratchA_2700[2 * 2700] = scratchA_2700[2 * 2700 + 1] = 0;
  for (int col = 0; col < 180; col += 2) {
    Pair colTemp_2700[3][5];
    for (int j = 0; j < 3; ++j) {
      Pair x[5];
      for (int m = 0; m < 5; ++m) x[m] = loadPair(s + 2 * (col + 180 * j + 540 * m));
      butterfly5<kInv>(x, colTemp_2700[j]);
      if (j)
        for (int k5 = 1; k5 < 5; ++k5) {
          Pair& v = colTemp_2700[j][k5];
          v = twiddleBy<kInv>(v, rootOf<15>(j * k5));
        }
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      Pair y[3];
      butterfly3<kInv>(colTemp_2700[0][k5], colTemp_2700[1][k5], colTemp_2700[2][k5], y);
      for (int k3 = 0; k3 < 3; ++k3) {
        const int K = k5 + 5 * k3;
        Pair v = y[k3];
        if (K) v = twiddleBy<kInv>(v, pairOf(rootFlipped<2700>(col * K), rootFlipped<2700>((col + 1) * K)));
        storeFirst(scratchA_2700 + 2 * (15 * col + K), v);
        storeFirst(scratchA_2700 + 2 * (15 * col + 15 + K), highOf(v, v));
      }
    }
  }
  // scratchB_2700[k12][K/2][l]: the 12-point outputs at K, K + 1 for lane l, twiddled
  PairBits scratchB_2700[12][8][15];
  for (int l = 0; l < 15; ++l)
    for (int K = 0; K < 15; K += 2) {
      Pair t[12], X[12];
      for (int r = 0; r < 12; ++r) t[r] = loadPair(scratchA_2700 + 2 * (15 * (l + 15 * r) + K));
      radix12<kInv>(t, X);
      scratchB_2700[0][K / 2][l] = X[0];
      for (int k12 = 1; k12 < 12; ++k12)
        scratchB_2700[k12][K / 2][l] = twiddleBy<kInv>(X[k12], rootFlipped<180>(l * k12));
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k12 = 0; k12 < 12; ++k12)
    for (int K = 0; K < 15; K += 2) {
      Pair a[15], F[15];
      for (int l = 0; l < 15; ++l) a[l] = scratchB_2700[k12][K / 2][l];
      butterfly15<kInv>(a, F);
      for (int k15 = 0; k15 < 15; ++k15) {
        uint16_t* o = d + 2 * (K + 15 * k12 + 180 * k15);
        if (K < 14) storePair(o, F[k15]);
        else storeFirst(o, F[k15]);
      }
    }
}

}  // namespace

void dftIdft2700_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
