// The 1620-point codelet, 27 x 4 x 15: the 27-point butterfly (3 x 9) down
// the columns of stride 60, twiddles w1620^(qK), radix-4 over the blocks of
// 15 columns, twiddles w60^(l k1), then the 15-point prime-factor butterfly
// across the lanes; output K + 27 k1 + 108 k2.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/three_pass.h"

namespace ovk {
namespace {

using namespace half;

constexpr Passes kPasses[2] = {{bf27<false>, bf4Shared<false>, bfPfa15Dir<false>},
                               {bf27<true>, bf4Shared<true>, bfPfa15Dir<true>}};

}  // namespace

void dftIdft1620_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  threePass<27, 4, 15>(src, dst, inverse, kPasses, kZerosMinus, kZerosMinus);
}

}  // namespace ovk
