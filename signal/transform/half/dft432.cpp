// The 432-point codelet, 9 x 3 x 16: input n = l + 16t + 48u. 9-point
// transforms (3 x 3) over u, twiddles w432^(K9 (16t + l)), complex-root
// 3-point transforms over t giving K = K9 + 9k3, twiddles w48^(k3 l), then
// radix-16 transforms across the lanes l; output K + 27q.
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
  // G[K][l]
  H G[27][16];
  for (int l = 0; l < 16; ++l) {
    H F[3][9];
    for (int t = 0; t < 3; ++t) {
      H a[9];
      for (int u = 0; u < 9; ++u) a[u] = load(s + 2 * (l + 16 * t + 48 * u));
      radix9x3<kInv>(a, F[t]);
      for (int K9 = 1; K9 < 9; ++K9) F[t][K9] = twiddle<kInv>(F[t][K9], rootOf<432>(K9 * (16 * t + l)));
    }
    for (int K9 = 0; K9 < 9; ++K9) {
      H X[3];
      radix3Lane<kInv, 48>(F[0][K9], F[1][K9], F[2][K9], l, X);
      for (int k3 = 0; k3 < 3; ++k3) G[K9 + 9 * k3][l] = X[k3];
    }
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int K = 0; K < 27; ++K) radix16Store<kInv>(G[K], d, K, 27);
}

}  // namespace

void dftIdft432_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
