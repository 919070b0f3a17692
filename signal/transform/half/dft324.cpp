// The 324-point codelet, 27 x 12 with the 27 points as 3 x 9: input
// n = l + 12(b + 9r). Complex-root 3-point transforms over r, twiddles
// w27^(b k3), real-constant 9-point transforms over b giving K = k3 + 3q,
// twiddles w324^(l K), then 12-point transforms across the lanes l; output
// K + 27 k2.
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
  // Y[b][k3][l]
  H Y[9][3][12];
  for (int b = 0; b < 9; ++b)
    for (int l = 0; l < 12; ++l) {
      H a[3], X[3];
      for (int r = 0; r < 3; ++r) a[r] = load(s + 2 * (l + 12 * b + 108 * r));
      radix3<kInv>(a[0], a[1], a[2], w3, X);
      for (int k3 = 0; k3 < 3; ++k3) Y[b][k3][l] = b > 0 && k3 > 0 ? twiddle<kInv>(X[k3], rootOf<27>(b * k3)) : X[k3];
    }
  // T[K][l]: the 27-point transforms, twiddled
  H T[27][12];
  for (int k3 = 0; k3 < 3; ++k3)
    for (int l = 0; l < 12; ++l) {
      H a[9], X[9];
      for (int b = 0; b < 9; ++b) a[b] = Y[b][k3][l];
      radix9<kInv>(a, X);
      for (int q = 0; q < 9; ++q) {
        const int K = k3 + 3 * q;
        T[K][l] = K > 0 ? twiddle<kInv>(X[q], rootOf<324>(l * K)) : X[q];
      }
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int K = 0; K < 27; ++K) pfa12Store<kInv>(T[K], d, K, 27);
}

}  // namespace

void dftIdft324_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
