// The 384-point codelets, 16 x 24, one per direction: input
// n = l + 12s + 24m. Radix-16 transforms over m for each column
// j = l + 12s, twiddles w384^(j K), a radix-2 twiddle step over s with
// w24^l, then 12-point transforms across the lanes l; output
// K + 16(s' + 2q).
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
  H F[24][16];
  for (int j = 0; j < 24; ++j) {
    H a[16];
    for (int m = 0; m < 16; ++m) a[m] = load(s + 2 * (j + 24 * m));
    radix16(a, F[j], kInv);
    twiddleColumn<kInv, 384>(F[j], 16, j);
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int K = 0; K < 16; ++K) {
    H U[12], V[12];
    for (int l = 0; l < 12; ++l) radix2Twiddle<kInv>(F[l][K], F[12 + l][K], rootOf<24>(l), U[l], V[l]);
    pfa12Store<kInv>(U, d, K, 32);
    pfa12Store<kInv>(V, d, 16 + K, 32);
  }
}

}  // namespace

void ownsDftFwd384_16fc(const Complex16f* src, Complex16f* dst) { body<false>(src, dst); }
void ownsDftInv384_16fc(const Complex16f* src, Complex16f* dst) { body<true>(src, dst); }

}  // namespace ovk
