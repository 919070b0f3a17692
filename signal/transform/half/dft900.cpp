// The 900-point codelet, 15 x 60 with the 15 points as 5 x 3 and the 60 as
// 4 x 15: input n = j + 60(t + 3m), j = l + 15g. Real-coefficient 5-point
// transforms over m, twiddles w15^(t k5), complex-root 3-point transforms
// over t giving k15 = k5 + 5p, twiddles w900^(k15 j), radix-4 transforms
// over g with twiddles w60^(k4 l), then 15-point transforms across the
// lanes l; output k15 + 15k4 + 60q.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // F[k15][j]: the 15-point transforms of the columns j, twiddled
  H F[15][60];
  columnPass<kInv, 15, 60, dft15<kInv>, rootOf<900>>(s, F);
  // G[k15 + 15k4][l]
  H G[60][15];
  for (int k = 0; k < 15; ++k)
    for (int l = 0; l < 15; ++l) {
      H a[4], X[4];
      for (int g = 0; g < 4; ++g) a[g] = F[k][l + 15 * g];
      radix4<kInv>(a, X);
      twiddleColumn<kInv, 60>(X, 4, l);
      for (int k4 = 0; k4 < 4; ++k4) G[k + 15 * k4][l] = X[k4];
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int c = 0; c < 60; ++c) pfa15Store<kInv>(G[c], d, c, 60);
}

}  // namespace

void dftIdft900_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
