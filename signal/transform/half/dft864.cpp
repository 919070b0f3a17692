// The 864-point codelet, 27 x 32 with the 27 points as 3 x 9 and the 32 as
// 2 x 16: input n = 288m + 32a + r, r = 16h + l. Complex-root 3-point
// transforms over m, twiddles w27^(a k0), real-constant 9-point transforms
// over a giving k' = k0 + 3k9, twiddles w864^(k' r), a radix-2 twiddle step
// over h with w32^l, then radix-16 transforms across the lanes l; output
// k' + 27kh + 54kl.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Q[k'][r]: the 27-point transforms of the columns r, twiddled
  H Q[27][32];
  columnPass<kInv, 27, 32, dft27<kInv>, rootOf<864>>(s, Q);
  // U[k' + 27kh][l]
  H U[54][16];
  radix2Halves<kInv, 27, 16>(Q, U);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int c = 0; c < 54; ++c) radix16Store<kInv>(U[c], d, c, 54);
}

}  // namespace

void dftIdft864_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
