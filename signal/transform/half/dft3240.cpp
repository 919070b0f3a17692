// The 3240-point codelet, 27 x 8 x 15: input n = c + 120 k with column
// c = l + 15 b. 27-point column transforms over k, twiddles w3240^(c k'),
// 8-point transforms over the blocks b, twiddles w120^(l b'), then 15-point
// prime-factor transforms over l; output k' + 27 b' + 216 L.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels2916.h"

namespace ovk {
namespace {

using namespace half;

constexpr RootTable<120> kTw120 = makeRootTable<120>();

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[k'][c]: the column transforms, twiddled
  H Y[27][120];
  for (int c = 0; c < 120; ++c) {
    H y[27];
    column27<kInv, false>(s + 2 * c, 120, y);
    Y[0][c] = y[0];
    for (int k = 1; k < 27; ++k) Y[k][c] = twiddle<kInv>(y[k], rootOf<3240>(c * k));
  }
  groupsThenLanes<kInv, 27, 8, 15, radix8Fused<kInv>, pfa15Fwd>(Y, kTw120, reinterpret_cast<uint16_t*>(dst));
}

}  // namespace

void dftIdft3240_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
