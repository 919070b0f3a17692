// The 1080-point codelet, 12 x 90 with the 90 points as 6 x 15: input
// n = l + 15g + 90m. 12-point transforms over m, twiddles
// w1080^(k12 (15g + l)), radix-6 transforms over g with twiddles w90^(k6 l)
// giving the column c = k12 + 12k6, then 15-point transforms across the
// lanes l; output c + 72q.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // B[k12 + 12k6][l]
  H B[72][15];
  rBySixByL<kInv, 12, 15, pfa12Col<kInv>>(s, B);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int c = 0; c < 72; ++c) pfa15Store<kInv>(B[c], d, c, 72);
}

}  // namespace

void dftIdft1080_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
