// The 1800-point codelet, 30 x 60: input n = 120r + 60b + c (c = 15v + j).
// 15-point transforms over r for both halves b, the odd half twiddled by
// w30^k1; a radix-2 step completes the 30-point transforms over 2r + b
// (output k); twiddles w1800^(kc), a radix-4 over v (output p) with the
// rotation an exact product by -i, twiddles w60^(pj), then 15-point
// transforms over j (output q); output k + 30p + 120q.
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/kernels1800.h"

namespace ovk {
namespace {

using namespace half;

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // Y[k][c]: the 30-point transforms of the columns
  H Y[30][60];
  for (int c = 0; c < 60; ++c) {
    H A[2][15];
    for (int b = 0; b < 2; ++b) {
      H x[15];
      for (int r = 0; r < 15; ++r) x[r] = load(s + 2 * (120 * r + 60 * b + c));
      pfa15Rot<kInv>(x, A[b]);
    }
    for (int k1 = 1; k1 < 15; ++k1) A[1][k1] = twiddle<kInv>(A[1][k1], twPoolRoot<30>(k1));
    for (int k1 = 0; k1 < 15; ++k1) {
      Y[k1][c] = add(A[0][k1], A[1][k1]);
      Y[k1 + 15][c] = sub(A[0][k1], A[1][k1]);
    }
  }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k = 0; k < 30; ++k) {
    // Z[p][j]: the 4-point transforms over v, twiddled by w60^(pj)
    H Z[4][15];
    for (int j = 0; j < 15; ++j) {
      H a[4], z[4];
      for (int v = 0; v < 4; ++v) {
        const int c = 15 * v + j;
        a[v] = k > 0 ? twiddleRoot<kInv, 1800>(Y[k][c], k * c) : Y[k][c];
      }
      radix4Rot<kInv>(a, z);
      Z[0][j] = z[0];
      for (int p = 1; p < 4; ++p) Z[p][j] = twiddleRoot<kInv, 60, AxisZeros::kQuadrant>(z[p], p * j);
    }
    for (int p = 0; p < 4; ++p) {
      H X[15];
      pfa15Rot<kInv>(Z[p], X);
      for (int q = 0; q < 15; ++q) store(d + 2 * (k + 30 * p + 120 * q), X[q]);
    }
  }
}

}  // namespace

void dftIdft1800_fp16(const Complex16f* src, Complex16f* dst, int dir) {
  if (dir != 0) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
