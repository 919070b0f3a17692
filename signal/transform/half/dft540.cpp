// The 540-point codelet, 45 x 12 with the 45 points as 5 x 9: input
// n = l + 12i + 108m. Real-coefficient 5-point transforms over m, twiddles
// w45^(i k5), real-constant 9-point transforms over i giving
// k45 = k5 + 5k9, twiddles w540^(k45 l), then 12-point transforms across
// the lanes l; output k45 + 45 k12.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // T[k45][l]: the 45-point transforms, twiddled
  H T[45][12];
  fiveByR<kInv, 9, 12, radix9<kInv>>(s, T);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k45 = 0; k45 < 45; ++k45) pfa12Store<kInv>(T[k45], d, k45, 45);
}

}  // namespace

void dftIdft540_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
