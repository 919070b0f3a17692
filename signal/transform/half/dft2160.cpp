// The 2160-point codelet, 45 x 48 with the 45 points as 5 x 9: input
// n = 48(k + 9r) + c. Real-coefficient 5-point butterflies over r (output q),
// twiddles w45^(kq), real-constant 9-point butterflies over k (output j,
// frequency m1 = q + 5j); twiddles w2160^(m1 c); with c = 16g + l a radix-3
// over g (output h), twiddles w48^(hl) and radix-16 transforms over l
// (output t); output m1 + 45h + 135t.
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
  // S[m1][c]: the 45-point transforms of the columns, twiddled by w2160^(m1 c)
  H S[45][48];
  for (int c = 0; c < 48; ++c) {
    H Yg[9][5];
    for (int k = 0; k < 9; ++k) {
      H x[5];
      for (int r = 0; r < 5; ++r) x[r] = load(s + 2 * (48 * k + 432 * r + c));
      radix5Rot<kInv>(x, Yg[k]);
    }
    for (int k = 1; k < 9; ++k)
      for (int q = 1; q < 5; ++q) Yg[k][q] = twiddle<kInv>(Yg[k][q], twPoolRoot<45>(k * q));
    for (int q = 0; q < 5; ++q) {
      H y[9], Z[9];
      for (int k = 0; k < 9; ++k) y[k] = Yg[k][q];
      radix9Rot<kInv>(y, Z);
      for (int j = 0; j < 9; ++j) S[q + 5 * j][c] = Z[j];
    }
  }
  for (int m1 = 1; m1 < 45; ++m1)
    for (int c = 0; c < 48; ++c) S[m1][c] = twiddleRoot<kInv, 2160, AxisZeros::kQuadrant>(S[m1][c], m1 * c);
  const H w3 = twPoolRoot<3>(1);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int m1 = 0; m1 < 45; ++m1) {
    H T[3][16];
    for (int l = 0; l < 16; ++l) {
      H y[3];
      radix3<kInv>(S[m1][l], S[m1][16 + l], S[m1][32 + l], w3, y);
      T[0][l] = y[0];
      for (int h = 1; h < 3; ++h) T[h][l] = twiddleRoot<kInv, 48, AxisZeros::kPositive>(y[h], h * l);
    }
    for (int h = 0; h < 3; ++h) {
      H F[16];
      radix16Rot<kInv>(T[h], F);
      for (int t = 0; t < 16; ++t) store(d + 2 * (m1 + 45 * h + 135 * t), F[t]);
    }
  }
}

}  // namespace

void dftIdft2160_fp16(const Complex16f* src, Complex16f* dst, int dir) {
  if (dir != 0) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
