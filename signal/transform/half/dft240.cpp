// The 240-point codelet: radix-5 (real coefficients) over n = 48m + 16t + l,
// twiddles w15 and a complex-root radix-3 completing 15-point transforms of
// the columns l, twiddles w240, then a radix-16 across the columns.
#include "signal/transform/half/dft240.h"

#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"
#include "signal/transform/half/tables240.h"

namespace ovk {
namespace {

using namespace half;

H root(const uint16_t (&e)[2]) { return {toFloat(e[0]), toFloat(e[1])}; }

// Real-coefficient radix-5; the inverse delivers output k as (5 - k) mod 5.
void radix5(const H* a, H* X) {
  const float C1 = toFloat(kC51), C2 = toFloat(kC52), C3 = toFloat(kS51), C4 = toFloat(kS52n);
  const H s1 = add(a[1], a[4]), s2 = add(a[2], a[3]), d1 = sub(a[1], a[4]), d2 = sub(a[2], a[3]);
  const H P1 = add(fms(C1, s1, mul(C2, s2)), a[0]);
  const H P2 = add(fms(C1, s2, mul(C2, s1)), a[0]);
  const H Q1 = fms(C4, d2, mul(C3, d1));
  const H Q2 = fma(C4, d1, mul(C3, d2));
  X[0] = add(add(s2, s1), a[0]);
  X[1] = addI(P1, Q1);
  X[4] = subI(P1, Q1);
  X[2] = addI(P2, Q2);
  X[3] = subI(P2, Q2);
}

// Complex-root radix-3 with root W (w3, or its conjugate in the inverse).
void radix3(H a, H b, H c, H W, H* X) {
  X[0] = add(add(a, b), c);
  X[1] = add(a, cfma(b, W, cmul(c, conj(W))));
  X[2] = add(a, cfma(b, conj(W), cmul(c, W)));
}

}  // namespace

void dftIdft240_fp16(const Complex16f* src, Complex16f* dst, int inverse) {
  const bool inv = inverse != 0;
  const auto* s = reinterpret_cast<const uint16_t*>(src);
  // B[k15][l]: the 15-point transforms of the columns x[16j + l]
  H A[15][16];
  for (int t = 0; t < 3; ++t)
    for (int l = 0; l < 16; ++l) {
      H a[5], X[5];
      for (int m = 0; m < 5; ++m) a[m] = load(s + 2 * (48 * m + 16 * t + l));
      radix5(a, X);
      for (int k5 = 0; k5 < 5; ++k5) A[5 * t + (inv ? (5 - k5) % 5 : k5)][l] = X[k5];
    }
  const H W = inv ? conj(root(kW3)) : root(kW3);
  H B[15][16];
  for (int l = 0; l < 16; ++l)
    for (int k5 = 0; k5 < 5; ++k5) {
      H col[3];
      for (int t = 0; t < 3; ++t) {
        col[t] = A[5 * t + k5][l];
        if (t > 0 && k5 > 0) {
          const H w = root(kTw15[4 * (t - 1) + (k5 - 1)]);
          col[t] = cmul(col[t], inv ? conj(w) : w);
        }
      }
      H X[3];
      radix3(col[0], col[1], col[2], W, X);
      for (int k3 = 0; k3 < 3; ++k3) B[k5 + 5 * k3][l] = X[k3];
    }
  for (int k15 = 1; k15 < 15; ++k15)
    for (int l = 0; l < 16; ++l) {
      const H w = root(kTw240[k15 - 1][l]);
      B[k15][l] = cmul(B[k15][l], inv ? conj(w) : w);
    }
  auto* d = reinterpret_cast<uint16_t*>(dst);
  for (int k15 = 0; k15 < 15; ++k15) {
    H D[16];
    radix16(B[k15], D, inv);
    for (int q = 0; q < 16; ++q) {
      d[2 * (15 * q + k15)] = toBits(D[q].re);
      d[2 * (15 * q + k15) + 1] = toBits(D[q].im);
    }
  }
}

}  // namespace ovk
