// The 1200-point codelet, 15 x 5 x 16: the 15-point butterfly (5 x 3) down
// the columns of stride 80, twiddles w1200^(qK), radix-5 over the blocks of
// 16 columns, twiddles w80^(l k1), then the tangent-form radix-16 across the
// lanes; output K + 15 k1 + 75 k2.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/three_pass.h"

namespace ovk {
namespace {

using namespace half;

constexpr Passes kPasses[2] = {{bf15x3<false>, bf5Dir<false>, bf16Dir<false>},
                               {bf15x3<true>, bf5Dir<true>, bf16Dir<true>}};

}  // namespace

void dftIdft1200_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  threePass<15, 5, 16>(src, dst, inverse, kPasses, kZerosMinus, kZerosMinus);
}

}  // namespace ovk
