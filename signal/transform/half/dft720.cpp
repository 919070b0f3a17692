// The 720-point codelets, 45 x 16 with the 45 points as 5 x 9, one per
// direction: input n = l + 16j + 144r. Real-coefficient 5-point transforms
// over r, twiddles w45^(j k5), real-constant 9-point transforms over j
// giving k45 = k5 + 5k9, twiddles w720^(l k45), then radix-16 transforms
// across the lanes l; output k45 + 45t.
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
  H T[45][16];
  fiveByR<kInv, 9, 16, radix9<kInv>>(s, T);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k = 0; k < 45; ++k) radix16Store<kInv>(T[k], d, k, 45);
}

}  // namespace

void ownsDftFwd720_16fc(const Complex16f* src, Complex16f* dst) { body<false>(src, dst); }
void ownsDftInv720_16fc(const Complex16f* src, Complex16f* dst) { body<true>(src, dst); }

}  // namespace ovk
