// The 648-point codelets, 9 x 72 with the 72 points as 6 x 12, one per
// direction: input n = l + 12b + 72r. 9-point transforms (3 x 3) over r,
// twiddles w648^(k9 (12b + l)), radix-6 transforms over b with twiddles
// w72^(q l) giving k54 = k9 + 9q, then 12-point transforms across the
// lanes l; output k54 + 54t.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // B[k54][l], k54 = k9 + 9q
  H B[54][12];
  rBySixByL<kInv, 9, 12, radix9x3<kInv>>(s, B);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k = 0; k < 54; ++k) pfa12Store<kInv>(B[k], d, k, 54);
}

}  // namespace

void ownsDftFwd648_16fc(const Complex16f* src, Complex16f* dst) { body<false>(src, dst); }
void ownsDftInv648_16fc(const Complex16f* src, Complex16f* dst) { body<true>(src, dst); }

}  // namespace ovk
