// The 1728-point codelet, 27 x 4 x 16: the 27-point butterfly (3 x 9) down
// the columns of stride 64, twiddles w1728^(qK), radix-4 over the blocks of
// 16 columns, twiddles w64^(l p), then the tangent-form radix-16 across the
// lanes; output K + 27 p + 108 r.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/three_pass.h"

namespace ovk {
namespace {

using namespace half;

// Zero parts of the pass 2 twiddles with the signs of the double-precision
// cosine and sine: 1 = (1, -0), -i = (+0, -1), -1 = (-1, -0), +i = (-0, +1);
// the output twiddles hold 1 = (1, -0) and -i = (-0, -1).
constexpr ZeroSigns kTwZeros{-0.0f, 0.0f, -0.0f, -0.0f};

constexpr Passes kPasses[2] = {{bf27<false>, bf4Shared<false>, bf16Dir<false>},
                               {bf27<true>, bf4Shared<true>, bf16Dir<true>}};

}  // namespace

void dftIdft1728_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  threePass<27, 4, 16>(src, dst, inverse, kPasses, kTwZeros, kZerosMinus);
}

}  // namespace ovk
