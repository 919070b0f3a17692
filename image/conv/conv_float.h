// Direct float convolution kernels. A destination element receives a fixed
// sequence of steps: for the source rows in increasing order (kernel rows in
// decreasing order), the column groups of the kernel row in order, the
// remaining columns after all rows. The first step of an element is a write
// (the element's old value is not read) where the source row it uses is the
// first one of the element (valid shape) or row 0 (full shape); every other
// step adds to the running value, which starts at +0 in the full shape.
//
// Column groups: full shape, eight kernel columns 8b .. 8b + 7 with tap t at
// column 8b + t, then the kW mod 8 remaining columns; valid shape, eight
// columns kW - 1 - 8b down to kW - 8 - 8b with tap t at column kW - 1 - 8b - t,
// then columns kW mod 8 - 1 down to 0. A kernel narrower than eight columns
// is one group.
//
// One channel, full shape: every step is a chain of fused multiply-adds in
// tap order. Source columns left of the row enter as products with zero; in
// columns past the row's end tap 0 is left out and the other taps meet zeros
// where their column is past the end. A write starts with the plain product
// in whole blocks of 16 columns and with a multiply-add onto +0 in the
// rest of the row. Three and four channels: each step combines its products
// and the running value in one fixed grouping by group width (below); in the
// full shape every tap is evaluated, zeros outside the image included.
#ifndef OVK_IMAGE_CONV_CONV_FLOAT_H
#define OVK_IMAGE_CONV_CONV_FLOAT_H

#include "image/conv/conv_direct.h"

namespace ovk::image::conv {

void convFull32fC1(const Operands<float>& o);
template <int C>
void convFull32f(const Operands<float>& o);
template <int C>
void convValid32f(const Operands<float>& o);

// One step of n taps: R(t) the rounded product of tap t, F(a, t) a plus
// the product of tap t rounded once, P(t, u) = F(R(u), t).
//   n  write                            add (d the running value)
//   1  R(0)                             F(d, 0)
//   2  P(0, 1)                          F(F(d, 0), 1)
//   3  F(F(R(2), 0), 1)                 F(F(F(d, 2), 0), 1)
//   4  P(0, 1) + P(2, 3)                F(F(d, 1), 0) + P(2, 3)
//   5  F(q, 4)                          F(q + d, 4)
//   6  q + P(4, 5)                      (q + d) + P(4, 5)
//   7  F(q, 6) + P(4, 5)                F(q + d, 6) + P(4, 5)
//   8  F(F(q, 7), 6) + P(4, 5)          F(F(q + d, 7), 6) + P(4, 5)
// with q = P(0, 1) + P(2, 3).
template <int n, class V, class Ops>
inline V groupStep(const Ops& op, bool write, V d, const V* k, const V* s) {
  auto R = [&](int t) { return op.mul(k[t], s[t]); };
  auto F = [&](V a, int t) { return op.fma(k[t], s[t], a); };
  auto P = [&](int t, int u) { return F(R(u), t); };
  if constexpr (n == 1) {
    return write ? R(0) : F(d, 0);
  } else if constexpr (n == 2) {
    return write ? P(0, 1) : F(F(d, 0), 1);
  } else if constexpr (n == 3) {
    return write ? F(F(R(2), 0), 1) : F(F(F(d, 2), 0), 1);
  } else if constexpr (n == 4) {
    return write ? op.add(P(0, 1), P(2, 3)) : op.add(F(F(d, 1), 0), P(2, 3));
  } else {
    const V q = op.add(P(0, 1), P(2, 3));
    const V qd = write ? q : op.add(q, d);
    if constexpr (n == 5) {
      return F(qd, 4);
    } else if constexpr (n == 6) {
      return op.add(qd, P(4, 5));
    } else if constexpr (n == 7) {
      return op.add(F(qd, 6), P(4, 5));
    } else {
      return op.add(F(F(qd, 7), 6), P(4, 5));
    }
  }
}

// The same with the group width known at run time (1 to 8).
template <class V, class Ops>
inline V groupStepN(const Ops& op, int n, bool write, V d, const V* k, const V* s) {
  switch (n) {
    case 1: return groupStep<1>(op, write, d, k, s);
    case 2: return groupStep<2>(op, write, d, k, s);
    case 3: return groupStep<3>(op, write, d, k, s);
    case 4: return groupStep<4>(op, write, d, k, s);
    case 5: return groupStep<5>(op, write, d, k, s);
    case 6: return groupStep<6>(op, write, d, k, s);
    case 7: return groupStep<7>(op, write, d, k, s);
    default: return groupStep<8>(op, write, d, k, s);
  }
}

struct ScalarOps {
  float mul(float a, float b) const { return a * b; }
  float fma(float a, float b, float c) const { return std::fma(a, b, c); }
  float add(float a, float b) const { return a + b; }
};

}  // namespace ovk::image::conv

#endif  // OVK_IMAGE_CONV_CONV_FLOAT_H
