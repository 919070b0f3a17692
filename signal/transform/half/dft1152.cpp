// The 1152-point codelet, 12 x 96 with the 96 points as 6 x 16: input
// n = a + 96p, a = 16b + l. 12-point transforms over p, twiddles
// w1152^(q a), radix-6 transforms over b with twiddles w96^(c l) giving
// r = q + 12c, then radix-16 transforms across the lanes l; output r + 72j.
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
  // B[q + 12c][l]
  H B[72][16];
  rBySixByL<kInv, 12, 16, pfa12Col<kInv>>(s, B);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int r = 0; r < 72; ++r) radix16Store<kInv>(B[r], d, r, 72);
}

}  // namespace

void dftIdft1152_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
