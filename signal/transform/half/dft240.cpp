// The 240-point codelet: radix-5 (real coefficients) over n = 48m + 16t + l,
// twiddles w15 and a complex-root radix-3 completing 15-point transforms of
// the columns l, twiddles w240, then a radix-16 across the columns.
#include "signal/transform/half/dft240.h"

#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"
#include "signal/transform/half/tables240.h"

namespace ovk {
namespace {

using namespace half;

H root(const uint16_t (&e)[2]) { return {toFloat(e[0]), toFloat(e[1])}; }

template <bool kInv>
void body(const Complex16f* src, Complex16f* dst) {
  const Radix5Coef c5{toFloat(kC51), toFloat(kC52), toFloat(kS51), toFloat(kS52n)};
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // B[k15][l]: the 15-point transforms of the columns x[16j + l]
  H A[15][16];
  for (int t = 0; t < 3; ++t)
    for (int l = 0; l < 16; ++l) {
      H a[5], X[5];
      for (int m = 0; m < 5; ++m) a[m] = load(s + 2 * (48 * m + 16 * t + l));
      radix5<kInv>(a, X, c5);
      for (int k5 = 0; k5 < 5; ++k5) A[5 * t + k5][l] = X[k5];
    }
  const H w3 = root(kW3);
  H B[15][16];
  for (int l = 0; l < 16; ++l)
    for (int k5 = 0; k5 < 5; ++k5) {
      H col[3];
      for (int t = 0; t < 3; ++t) {
        col[t] = A[5 * t + k5][l];
        if (t > 0 && k5 > 0) col[t] = twiddle<kInv>(col[t], root(kTw15[4 * (t - 1) + (k5 - 1)]));
      }
      H X[3];
      radix3<kInv>(col[0], col[1], col[2], w3, X);
      for (int k3 = 0; k3 < 3; ++k3) B[k5 + 5 * k3][l] = X[k3];
    }
  for (int k15 = 1; k15 < 15; ++k15)
    for (int l = 0; l < 16; ++l) B[k15][l] = twiddle<kInv>(B[k15][l], root(kTw240[k15 - 1][l]));
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k15 = 0; k15 < 15; ++k15) {
    H D[16];
    radix16(B[k15], D, kInv);
    for (int q = 0; q < 16; ++q) {
      d[2 * (15 * q + k15)] = toBits(D[q].re);
      d[2 * (15 * q + k15) + 1] = toBits(D[q].im);
    }
  }
}

}  // namespace

void dftIdft240_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  if (inverse) body<true>(src, dst);
  else body<false>(src, dst);
}

}  // namespace ovk
