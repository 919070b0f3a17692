// The 324-point codelet, 27 x 12 with the 27 points as 3 x 9: input
// n = l + 12(b + 9r). Complex-root 3-point transforms over r, twiddles
// w27^(b k3), real-constant 9-point transforms over b giving K = k3 + 3q,
// twiddles w324^(l K), then 12-point transforms across the lanes l; output
// K + 27 k2.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // T[K][l]: the 27-point transforms, twiddled
  H T[27][12];
  columnPass<kInv, 27, 12, dft27<kInv>, rootOf<324>>(s, T);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int K = 0; K < 27; ++K) pfa12Store<kInv>(T[K], d, K, 27);
}

}  // namespace

void dftIdft324_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
