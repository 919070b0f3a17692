// The 2304-point codelet, 12 x 12 x 16: input n = c1 + 16c2 + 192m. 12-point
// prime-factor butterflies over m (output k1), twiddles w2304^(k1 c);
// 12-point butterflies over c2 (output k2), twiddles w192^(k2 c1); radix-16
// transforms over c1 (output k3); output k1 + 12k2 + 144k3.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels1800.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // A[k1][c]: the 12-point transforms of the columns, twiddled by w2304^(k1 c)
  H A[12][192];
  for (int c = 0; c < 192; ++c) {
    H y[12], Y[12];
    for (int m = 0; m < 12; ++m) y[m] = load(s + 2 * (c + 192 * m));
    pfa12Rot<kInv>(y, Y);
    for (int k1 = 0; k1 < 12; ++k1) A[k1][c] = k1 > 0 ? twiddleRoot<kInv, 2304>(Y[k1], k1 * c) : Y[k1];
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k1 = 0; k1 < 12; ++k1) {
    // B[k2][c1]: the 12-point transforms over c2, twiddled by w192^(k2 c1)
    H B[12][16];
    for (int c1 = 0; c1 < 16; ++c1) {
      H y[12], Y[12];
      for (int c2 = 0; c2 < 12; ++c2) y[c2] = A[k1][c1 + 16 * c2];
      pfa12Rot<kInv>(y, Y);
      B[0][c1] = Y[0];
      for (int k2 = 1; k2 < 12; ++k2) B[k2][c1] = twiddleRoot<kInv, 192, AxisZeros::kQuadrant>(Y[k2], k2 * c1);
    }
    for (int k2 = 0; k2 < 12; ++k2) {
      H F[16];
      radix16Rot<kInv>(B[k2], F);
      for (int k3 = 0; k3 < 16; ++k3) store(d + 2 * (k1 + 12 * k2 + 144 * k3), F[k3]);
    }
  }
}

}  // namespace

void dftIdft2304_fp16(const Complex16f* src, Complex16f* dst, int dir) {
  if (dir != 0) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
