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
  const H w3 = rootOf<3>(1);
  // F[j][K]: the 15-point transforms of the columns j = l + 12s, twiddled
  H F[24][15];
  for (int j = 0; j < 24; ++j) {
    H A[3][5];
    for (int t = 0; t < 3; ++t) {
      H a[5];
      for (int r = 0; r < 5; ++r) a[r] = load(s + 2 * (j + 24 * t + 72 * r));
      radix5<kInv>(a, A[t], kRadix5);
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      H c[3], X[3];
      for (int t = 0; t < 3; ++t) c[t] = t > 0 && k5 > 0 ? twiddle<kInv>(A[t][k5], rootOf<15>(t * k5)) : A[t][k5];
      radix3<kInv>(c[0], c[1], c[2], w3, X);
      for (int k3 = 0; k3 < 3; ++k3) {
        const int K = k5 + 5 * k3;
        F[j][K] = K > 0 ? twiddle<kInv>(X[k3], rootOf<360>(j * K)) : X[k3];
      }
    }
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
