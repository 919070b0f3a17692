// The 576-point codelet, 16 x 36 with the 36 points as 3 x 12: input
// n = j + 36m, j = 12v + l. Radix-16 transforms over m, twiddles
// w576^(k16 j), complex-root 3-point transforms over v, twiddles
// w36^(k3 l), then 12-point transforms across the lanes l; output
// k16 + 16k3 + 48k12.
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
  H B[36][16];
  for (int j = 0; j < 36; ++j) {
    H a[16];
    for (int m = 0; m < 16; ++m) a[m] = load(s + 2 * (j + 36 * m));
    radix16(a, B[j], kInv);
    twiddleColumn<kInv, 576>(B[j], 16, j);
  }
  // C[k16 + 16 k3][l]
  H C[48][12];
  for (int k = 0; k < 16; ++k)
    for (int l = 0; l < 12; ++l) {
      H X[3];
      radix3Lane<kInv, 36>(B[l][k], B[12 + l][k], B[24 + l][k], l, X);
      for (int k3 = 0; k3 < 3; ++k3) C[k + 16 * k3][l] = X[k3];
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int r = 0; r < 48; ++r) pfa12Store<kInv>(C[r], d, r, 48);
}

}  // namespace

void dftIdft576_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
