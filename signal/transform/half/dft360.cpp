// The 360-point codelet, 15 x 24: input n = l + 12s + 24(t + 3r). For each
// half s, real-coefficient 5-point transforms over r, twiddles w15^(t k5)
// and complex-root 3-point transforms over t giving K = k5 + 5k3; twiddles
// w360^((l + 12s) K), a radix-2 twiddle step over s with w24^l, then
// 12-point transforms across the lanes l; output K + 15(s' + 2q).
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // F[j][K]: the 15-point transforms of the columns j = l + 12s, twiddled
  H F[24][15];
  for (int j = 0; j < 24; ++j) {
    H x[15];
    for (int i = 0; i < 15; ++i) x[i] = load(s + 2 * (j + 24 * i));
    dft15<kInv>(x, F[j]);
    twiddleColumn<kInv, 360>(F[j], 15, j);
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int K = 0; K < 15; ++K) {
    H U[12], V[12];
    for (int l = 0; l < 12; ++l) radix2Twiddle<kInv>(F[l][K], F[12 + l][K], rootOf<24>(l), U[l], V[l]);
    pfa12Store<kInv>(U, d, K, 30);
    pfa12Store<kInv>(V, d, 15 + K, 30);
  }
}

}  // namespace

void dftIdft360_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
