// The 288-point codelet: rows of 12 lanes, input n = 24u + 12s + l. Two sets
// of 12-point transforms over u (one per s), twiddles w288^(k12 (12s + l)),
// a radix-2 twiddle step over s with w24^l, then 12-point transforms across
// the lanes l; output k12 + 12(2v + h).
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Z[k12][j]: the 12-point transforms over u of the columns j = 12s + l
  H Z[12][24];
  columnPass<kInv, 12, 24, pfa12Col<kInv>, rootOf<288>>(s, Z);
  // U[l][k12] and V[l][k12], transposed for the transforms across the lanes
  H U[12][12], V[12][12];
  for (int k = 0; k < 12; ++k)
    for (int l = 0; l < 12; ++l) radix2Twiddle<kInv>(Z[k][l], Z[k][12 + l], rootOf<24>(l), U[l][k], V[l][k]);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  H col[12];
  for (int k = 0; k < 12; ++k) {
    for (int l = 0; l < 12; ++l) col[l] = U[l][k];
    pfa12Store<kInv>(col, d, k, 24);
    for (int l = 0; l < 12; ++l) col[l] = V[l][k];
    pfa12Store<kInv>(col, d, 12 + k, 24);
  }
}

}  // namespace

void dftIdft288_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
