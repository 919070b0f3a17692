// The 300-point codelet, 25 x 12 with the 25 points as 5 x 5: input
// n = 60m + 12g + l. Direct-form 5-point transforms over m, twiddles
// w25^(g k1), real-coefficient 5-point transforms over g giving the
// 25-point index k25 = k1 + 5k2, twiddles w300^(l k25), then 12-point
// transforms across the lanes l; output k25 + 25 k12.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  const H w5[4] = {rootOf<5>(1), rootOf<5>(2), rootOf<5>(3), rootOf<5>(4)};
  // R[g][k1][l]
  H R[5][5][12];
  for (int g = 0; g < 5; ++g)
    for (int l = 0; l < 12; ++l) {
      H a[5], X[5];
      for (int m = 0; m < 5; ++m) a[m] = load(s + 2 * (60 * m + 12 * g + l));
      radix5Direct<kInv>(a, X, w5);
      for (int k1 = 0; k1 < 5; ++k1) R[g][k1][l] = g > 0 && k1 > 0 ? twiddle<kInv>(X[k1], rootOf<25>(g * k1)) : X[k1];
    }
  // T[l][k25]: the 25-point transforms, twiddled and transposed
  H T[12][25];
  for (int k1 = 0; k1 < 5; ++k1)
    for (int l = 0; l < 12; ++l) {
      H a[5], X[5];
      for (int g = 0; g < 5; ++g) a[g] = R[g][k1][l];
      radix5<kInv>(a, X, kRadix5);
      for (int k2 = 0; k2 < 5; ++k2) {
        const int k25 = k1 + 5 * k2;
        T[l][k25] = k25 > 0 ? twiddle<kInv>(X[k2], rootOf<300>(l * k25)) : X[k2];
      }
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k25 = 0; k25 < 25; ++k25) {
    H col[12];
    for (int l = 0; l < 12; ++l) col[l] = T[l][k25];
    pfa12Store<kInv>(col, d, k25, 25);
  }
}

}  // namespace

void dftIdft300_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
