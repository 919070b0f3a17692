// The 1944-point codelet, 27 x 72: input n = 72(r0 + 9r1) + c. Radix-3 over
// r1 (output j), twiddles w27^(r0 j), 9-point butterflies over r0 (output h,
// k = j + 3h); twiddles w1944^(kc); with c = 12g + l a radix-6 over g as
// 2 x 3 (output m), twiddles w72^(ml), then 12-point prime-factor
// butterflies over l (output p); output k + 27m + 162p. Each transform f =
// 27m + k is computed alone, so no spare lane is ever read.
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels1800.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  const H w3 = twPoolRoot<3>(1), w6 = twPoolRoot<6>(1);
  // A[k][c]: the 27-point transforms of the columns, twiddled by w1944^(kc)
  H A[27][72];
  for (int c = 0; c < 72; ++c) {
    H T[3][9];
    for (int r0 = 0; r0 < 9; ++r0) {
      H y[3];
      radix3<kInv>(load(s + 2 * (72 * r0 + c)), load(s + 2 * (72 * r0 + 648 + c)), load(s + 2 * (72 * r0 + 1296 + c)),
                   w3, y);
      for (int j = 0; j < 3; ++j) T[j][r0] = r0 > 0 && j > 0 ? twiddle<kInv>(y[j], twPoolRoot<27>(r0 * j)) : y[j];
    }
    for (int j = 0; j < 3; ++j) {
      H Y[9];
      radix9Rot<kInv>(T[j], Y);
      for (int h = 0; h < 9; ++h) A[j + 3 * h][c] = Y[h];
    }
  }
  for (int k = 1; k < 27; ++k)
    for (int c = 0; c < 72; ++c) A[k][c] = twiddle<kInv>(A[k][c], root1944(k * c));
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k = 0; k < 27; ++k) {
    // B[m][l]: the 6-point transforms over g, twiddled by w72^(ml)
    H B[6][12];
    for (int l = 0; l < 12; ++l) {
      const H* a0 = &A[k][l];
      const H a[6] = {a0[0], a0[12], a0[24], a0[36], a0[48], a0[60]};
      const H dd[3] = {sub(a[0], a[3]), twiddle<kInv>(sub(a[1], a[4]), w6), twiddle<kInv>(sub(a[2], a[5]), w3)};
      H odd[3], even[3];
      radix3<kInv>(dd[0], dd[1], dd[2], w3, odd);
      radix3<kInv>(add(a[0], a[3]), add(a[1], a[4]), add(a[2], a[5]), w3, even);
      B[0][l] = even[0];
      for (int m = 1; m < 6; ++m) B[m][l] = twiddleRoot<kInv, 72, AxisZeros::kQuadrant>(m % 2 ? odd[m / 2] : even[m / 2], m * l);
    }
    for (int m = 0; m < 6; ++m) {
      H Z[12];
      pfa12Rot<kInv>(B[m], Z);
      for (int p = 0; p < 12; ++p) store(d + 2 * (k + 27 * m + 162 * p), Z[p]);
    }
  }
}

}  // namespace

void dftIdft1944_fp16(const Complex16f* src, Complex16f* dst, int dir) {
  if (dir != 0) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
