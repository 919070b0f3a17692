// The 1920-point codelet, 30 x 64: input n = c + 64m, the rows split into
// even (m = 2r) and odd halves. 15-point transforms over r of both halves,
// the odd one twiddled by w30^k; a radix-2 step completes the 30-point
// transforms (output k); twiddles w1920^(kc); with c = 16g + j a radix-4
// over g (output a), twiddles w64^(aj) and radix-16 transforms over j
// (output b); output k + 30a + 120b.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels1800.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[k][c]: the 30-point transforms of the columns, twiddled by w1920^(kc)
  H Y[30][64];
  for (int c = 0; c < 64; ++c) {
    H A[2][15];
    for (int h = 0; h < 2; ++h) {
      H x[15];
      for (int r = 0; r < 15; ++r) x[r] = load(s + 2 * (c + 64 * h + 128 * r));
      pfa15Rot<kInv>(x, A[h]);
    }
    for (int k = 1; k < 15; ++k) A[1][k] = twiddle<kInv>(A[1][k], twPoolRoot<30>(k));
    for (int k = 0; k < 15; ++k) {
      Y[k][c] = add(A[0][k], A[1][k]);
      Y[k + 15][c] = sub(A[0][k], A[1][k]);
    }
  }
  for (int k = 1; k < 30; ++k)
    for (int c = 0; c < 64; ++c) Y[k][c] = twiddleRoot<kInv, 1920, AxisZeros::kQuadrant>(Y[k][c], k * c);
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k = 0; k < 30; ++k) {
    H Z[4][16];
    for (int j = 0; j < 16; ++j) {
      const H y[4] = {Y[k][j], Y[k][16 + j], Y[k][32 + j], Y[k][48 + j]};
      H z[4];
      radix4Rot<kInv>(y, z);
      Z[0][j] = z[0];
      for (int a = 1; a < 4; ++a) Z[a][j] = twiddleRoot<kInv, 64, AxisZeros::kQuadrant>(z[a], a * j);
    }
    for (int a = 0; a < 4; ++a) {
      H F[16];
      radix16Rot<kInv>(Z[a], F);
      for (int b = 0; b < 16; ++b) store(d + 2 * (k + 30 * a + 120 * b), F[b]);
    }
  }
}

}  // namespace

void dftIdft1920_fp16(const Complex16f* src, Complex16f* dst, int dir) {
  if (dir != 0) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
