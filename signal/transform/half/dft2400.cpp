// The 2400-point codelet, 30 x 80 with the 30 points as 2 x 15 and the 80 as
// 5 x 16: input n = c + 80j, c = 16r + l. For each column c the 15-point
// transforms of the even and the odd rows, joined by a radix-2 step with
// w30^k, giving Y[c][k]; the twiddles w2400^(ck); for each k and lane l the
// cosine-form 5-point transform over the block r with the factors
// w80^(ml); then the 16-point transforms across the lanes l. Output
// k + 30m + 150q. Two columns (then two lanes, then two k) at a time.
#include "signal/transform/half/butterflies2400.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_pair.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // scratchA_2400[c/2][k]: the 30-point spectra of the columns c, c + 1, twiddled
  PairBits scratchA_2400[40][30];
  for (int c = 0; c < 80; c += 2) {
    Pair a[15], b[15], E[15], O[15];
    for (int p = 0; p < 15; ++p) {
      a[p] = loadPair(s + 2 * (c + 160 * p));
      b[p] = loadPair(s + 2 * (c + 80 + 160 * p));
    }
    butterfly15<kInv>(a, E);
    butterfly15<kInv>(b, O);
    Pair y[30];
    for (int k = 0; k < 15; ++k) {
      const Pair t = k ? twiddleBy<kInv>(O[k], rootOf<30>(k)) : O[k];
      y[k] = add(E[k], t);
      y[k + 15] = sub(E[k], t);
    }
    scratchA_2400[c / 2][0] = y[0];
    for (int k = 1; k < 30; ++k)
      scratchA_2400[c / 2][k] = twiddleBy<kInv>(y[k], pairOf(rootOf<2400>(c * k), rootOf<2400>((c + 1) * k)));
  }
  // scratchB_2400[m][k][l/2]: the 5-point outputs of the lanes l, l + 1, twiddled
  PairBits scratchB_2400[5][30][8];
  for (int l = 0; l < 16; l += 2) {
    Pair w[5];
    for (int m = 1; m < 5; ++m) w[m] = pairOf(rootOf<80>(m * l), rootOf<80>(m * (l + 1)));
    for (int k = 0; k < 30; ++k) {
      Pair x[5], z[5];
      for (int r = 0; r < 5; ++r) x[r] = scratchA_2400[(16 * r + l) / 2][k];
      butterfly5<kInv>(x, z);
      scratchB_2400[0][k][l / 2] = z[0];
      for (int m = 1; m < 5; ++m) scratchB_2400[m][k][l / 2] = twiddleBy<kInv>(z[m], w[m]);
    }
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int m = 0; m < 5; ++m)
    for (int k = 0; k < 30; k += 2) {
      Pair v[16], X[16];
      for (int j = 0; j < 16; j += 2) {
        v[j] = lowOf(scratchB_2400[m][k][j / 2], scratchB_2400[m][k + 1][j / 2]);
        v[j + 1] = highOf(scratchB_2400[m][k][j / 2], scratchB_2400[m][k + 1][j / 2]);
      }
      butterfly16<kInv>(v, X);
      for (int q = 0; q < 16; ++q) storePair(d + 2 * (k + 30 * m + 150 * q), X[q]);
    }
}

}  // namespace

void dftIdft2400_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
