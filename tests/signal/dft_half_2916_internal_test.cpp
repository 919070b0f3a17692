// The butterflies of the 2916- to 3240-point half-precision codelets: the
// rotations by +-i as complex multiply-adds with i (an infinite rotated part
// meets the zero part of i and gives a NaN), and the exact values of the
// 8-, 9-, 12- and 15-point butterflies for one-hot and constant inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "signal/transform/half/kernels2916.h"

namespace {

namespace hh = ovk::half;
using hh::H;

bool eq(H a, H b) { return a.re == b.re && a.im == b.im; }  // zeros of either sign are equal

TEST(HalfKernels2916, RotationsAreMultiplyAddsWithI) {
  const H r = {0.25f, -1.5f}, w = {0.75f, 2.0f};
  EXPECT_TRUE(eq(hh::cmaPlusI(r, w), {-1.75f, -0.75f}));   // r + i w
  EXPECT_TRUE(eq(hh::cmaMinusI(r, w), {2.25f, -2.25f}));   // r - i w
  EXPECT_TRUE(eq(hh::cmaPlusI(r, w), hh::addI(r, w)));
  EXPECT_TRUE(eq(hh::cmaMinusI(r, w), hh::subI(r, w)));
  // once-rounded parts: 2048 + 1 ties to even, 2048 + 3 rounds up
  EXPECT_EQ(hh::cmaPlusI({2048, 0}, {0, -1}).re, 2048.0f);
  EXPECT_EQ(hh::cmaPlusI({2048, 0}, {0, -3}).re, 2052.0f);
  const float inf = INFINITY;
  // an infinite real part of w: both real parts NaN, the imaginary parts infinite
  for (H o : {hh::cmaPlusI(r, {inf, 1}), hh::cmaMinusI(r, {inf, 1})}) {
    EXPECT_TRUE(std::isnan(o.re));
    EXPECT_TRUE(std::isinf(o.im));
  }
  // an infinite imaginary part: the imaginary parts NaN
  for (H o : {hh::cmaPlusI(r, {1, -inf}), hh::cmaMinusI(r, {1, -inf})}) {
    EXPECT_TRUE(std::isnan(o.im));
    EXPECT_TRUE(std::isinf(o.re));
  }
  EXPECT_EQ(hh::cmaPlusI(r, {1, -inf}).re, inf);
  EXPECT_EQ(hh::cmaMinusI(r, {1, -inf}).re, -inf);
}

TEST(HalfKernels2916, Radix8OneHot) {
  constexpr float c = 0.70703125f;
  const H fwd1[8] = {{1, 0}, {c, -c}, {0, -1}, {-c, -c}, {-1, 0}, {-c, c}, {0, 1}, {c, c}};
  for (bool inv : {false, true}) {
    H z[8] = {}, y[8];
    z[1] = {1, 0};
    inv ? hh::radix8Fused<true>(z, y) : hh::radix8Fused<false>(z, y);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(eq(y[k], inv ? hh::conj(fwd1[k]) : fwd1[k])) << k;
    // the value in group 2 alone turns by (-i)^k forward, i^k inverse; group 0 alone is copied
    const H v = {0.375f, -1.25f};
    H a[8] = {}, b[8] = {};
    a[2] = v, b[0] = v;
    H ya[8], yb[8];
    inv ? hh::radix8Fused<true>(a, ya) : hh::radix8Fused<false>(a, ya);
    inv ? hh::radix8Fused<true>(b, yb) : hh::radix8Fused<false>(b, yb);
    H t = v;
    for (int k = 0; k < 8; ++k) {
      EXPECT_TRUE(eq(ya[k], t)) << k;
      EXPECT_TRUE(eq(yb[k], v)) << k;
      t = inv ? H{-t.im, t.re} : H{t.im, -t.re};
    }
  }
}

TEST(HalfKernels2916, ConstantAndImpulseInputs) {
  const H a = {0.5f, -0.25f};
  {  // nine equal inputs: S = a + 2a, y0 = S + 2S, zeros elsewhere, both forms
    H z[9], y[9], yi[9];
    for (H& v : z) v = a;
    hh::radix9Chain<false>(z, y);
    hh::radix9Chain<true>(z, yi);
    EXPECT_TRUE(eq(y[0], {4.5f, -2.25f}));
    for (int k = 1; k < 9; ++k) EXPECT_TRUE(eq(y[k], {0, 0}) && eq(yi[k], {0, 0})) << k;
  }
  {  // twelve and fifteen equal inputs; an impulse at 0 is copied to every output
    H z12[12], z15[15], X12[12], X15[15];
    for (H& v : z12) v = {1, 0};
    for (H& v : z15) v = {1, 0};
    hh::pfa12Fwd(z12, X12);
    hh::pfa15Fwd(z15, X15);
    EXPECT_TRUE(eq(X12[0], {12, 0}));
    EXPECT_TRUE(eq(X15[0], {15, 0}));
    for (int k = 1; k < 12; ++k) EXPECT_TRUE(eq(X12[k], {0, 0})) << k;
    for (int k = 1; k < 15; ++k) EXPECT_TRUE(eq(X15[k], {0, 0})) << k;
    for (H& v : z12) v = {0, 0};
    for (H& v : z15) v = {0, 0};
    z12[0] = a, z15[0] = a;
    hh::pfa12Fwd(z12, X12);
    hh::pfa15Fwd(z15, X15);
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(eq(X12[k], a)) << k;
    for (int k = 0; k < 15; ++k) EXPECT_TRUE(eq(X15[k], a)) << k;
  }
}

}  // namespace
