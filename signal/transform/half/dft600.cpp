// The 600-point codelet, 40 x 15 with the 40 points as 5 x 8: input
// n = l + 15(i + 8r). Real-coefficient 5-point transforms over r, twiddles
// w40^(i k5), radix-8 transforms over i giving v = k5 + 5q, twiddles
// w600^(l v), then 15-point prime-factor transforms across the lanes l;
// output v + 40t.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // T[v][l]: the 40-point transforms, twiddled
  H T[40][15];
  fiveByR<kInv, 8, 15, radix8<kInv>>(s, T);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int v = 0; v < 40; ++v) pfa15Store<kInv>(T[v], d, v, 40);
}

}  // namespace

void dftIdft600_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
