// Quadruple-precision logarithm, exponential and cube root at compile time,
// for the builders of the constant tables whose entries must be rounded from
// values known beyond double precision.
#ifndef OVK_VM_FRAME_QUAD_H
#define OVK_VM_FRAME_QUAD_H

namespace ovk::vm::quad {

using Q = __float128;

// ln(y) for y in [1, 2] by the series of 2 atanh((y - 1)/(y + 1)).
constexpr Q lnQ(Q y) {
  const Q z = (y - 1) / (y + 1), z2 = z * z;
  Q term = z, sum = 0;
  for (int k = 1; k < 90; k += 2) {
    sum += term / k;
    term *= z2;
  }
  return 2 * sum;
}

// e^x for |x| <= 1 by its series.
constexpr Q expQ(Q x) {
  Q term = 1, sum = 1;
  for (int k = 1; k < 45; ++k) {
    term = term * x / k;
    sum += term;
  }
  return sum;
}

// cbrt(a) for a in [1, 8] by Newton steps from 1.
constexpr Q cbrtQ(Q a) {
  Q y = 1;
  for (int i = 0; i < 80; ++i) y = y - (y * y * y - a) / (3 * y * y);
  return y;
}

// The nearest multiple of 2^-n of v >= 0.
constexpr Q roundTo(Q v, int n) {
  Q scale = 1;
  for (int i = 0; i < n; ++i) scale *= 2;
  return static_cast<Q>(static_cast<long long>(v * scale + Q(0.5))) / scale;
}

}  // namespace ovk::vm::quad

#endif  // OVK_VM_FRAME_QUAD_H
