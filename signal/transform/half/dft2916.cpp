// The 2916-point codelet, 27 x 9 x 12: input j = c + 108 m with column
// c = 12 g + c0. 27-point column transforms over m, twiddles w2916^(c k1),
// 9-point transforms over the groups g, twiddles w108^(c0 k2), then
// 12-point prime-factor transforms over c0; output k1 + 27 k2 + 243 k3.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels2916.h"

namespace ovk {
namespace {

using namespace half;

// w2916^n: the nearest halves, except three components that lie within
// 1e-8 of a midpoint and are stored on its far side.
constexpr RootTable<2916> makeTable2916() {
  RootTable<2916> t = makeRootTable<2916>();
  t.im[460] = -0.8369140625f;
  t.re[735] = -0.01293182373046875f;
  t.im[1464] = 0.01293182373046875f;
  return t;
}
constexpr RootTable<2916> kTw2916 = makeTable2916();
constexpr RootTable<108> kTw108 = makeRootTable<108>();

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[k1][c]: the column transforms, twiddled
  H Y[27][108];
  for (int c = 0; c < 108; ++c) {
    H y[27];
    column27<kInv, true>(s + 2 * c, 108, y);
    Y[0][c] = y[0];
    for (int k1 = 1; k1 < 27; ++k1) Y[k1][c] = twiddle<kInv>(y[k1], tableRoot(kTw2916, c * k1));
  }
  groupsThenLanes<kInv, 27, 9, 12, radix9Chain<kInv>, pfa12Fwd>(Y, kTw108, reinterpret_cast<uint16_t*>(dst));
}

}  // namespace

void dftIdft2916_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
