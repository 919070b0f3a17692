// The 1296-point codelet, 27 x 3 x 16: the 27-point butterfly (3 x 9) down
// the columns of stride 48, twiddles w1296^(qK), radix-3 over the blocks of
// 16 columns, twiddles w48^(l k1), then the tangent-form radix-16 across the
// lanes; output K + 27 k1 + 81 k2.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/three_pass.h"

namespace ovk {
namespace {

using namespace half;

constexpr Passes kPasses[2] = {{bf27<false>, bf3Shared<false>, bf16Dir<false>},
                               {bf27<true>, bf3Shared<true>, bf16Dir<true>}};

}  // namespace

void dftIdft1296_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  threePass<27, 3, 16>(src, dst, inverse, kPasses, kZerosMinus, kZerosPlus);
}

}  // namespace ovk
