// Biased convolution against a long-double sum over the terms inside the
// second operand, on the fixed combinations, complete windows, equal lengths,
// partial windows with any bias, a destination aliasing the history, and the
// checks. Bound: 2 len1 eps of the sum of |terms| per output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

struct Ref {
  long double v, mag;
};

// y[m] = pSrc2[m - bias], m = 0 .. len2 - 1.
Ref refAt(const std::vector<float>& x, const float* p2, int len2, int bias, long long n) {
  Ref r{0, 0};
  for (long long k = 0; k < (long long)x.size(); ++k) {
    const long long j = n - k;
    if (j < -(long long)bias || j > (long long)len2 - bias - 1) continue;
    const long double t = (long double)x[k] * p2[j];
    r.v += t;
    r.mag += std::fabs(t);
  }
  return r;
}

void runCase(int len1, int len2, int dstLen, int bias) {
  const auto x = ovktest::uniform<float>(len1, -1.0f, 1.0f, 11 + len1);
  const auto yv = ovktest::uniform<float>(len2, -1.0f, 1.0f, 13 + len2);
  ovktest::Guarded<float> y(len2), d(dstLen);
  y.assign(yv);
  const float* p2 = y.data() + bias;  // points at y[bias]
  ASSERT_EQ(ovksConvBiased_32f(x.data(), len1, p2, len2, d.data(), dstLen, bias), StatusOk);
  const long double eps = std::ldexp(1.0L, -24);
  for (int n = 0; n < dstLen; ++n) {
    const Ref r = refAt(x, p2, len2, bias, n);
    EXPECT_LE(std::fabs((long double)d[n] - r.v), 2 * len1 * eps * r.mag)
        << len1 << " " << len2 << " " << dstLen << " " << bias << " n=" << n;
    if (r.mag == 0) {
      EXPECT_EQ(d[n], 0.0f);
    }
  }
  EXPECT_TRUE(y.canariesIntact() && d.canariesIntact());
}

TEST(ConvBiased, Paths) {
  struct C { int len1, len2, dstLen, bias; } cases[] = {
      {4, 45, 41, 4},   {11, 50, 40, 10}, {16, 56, 40, 16}, {31, 70, 40, 30}, {31, 110, 80, 30},
      {40, 40, 40, 0},  {60, 60, 60, 0},  {5, 5, 5, 0},     {8, 8, 8, 0},     {164, 164, 164, 0},
      {3, 10, 12, 0},   {5, 20, 16, 4},   {5, 22, 18, 4},   {8, 23, 16, 7},   {7, 30, 24, 6},
      {17, 48, 32, 16}, {64, 1063, 1000, 63}, {1, 9, 9, 0}, {3, 10, 12, -2},  {4, 6, 20, 1},
      {6, 4, 12, 3},    {100, 30, 50, 20}, {9, 40, 30, 50}, {5, 5, 3, -10},  {2, 3, 4, 2000000000},
      {2, 3, 4, -2000000000},
  };
  for (const auto& c : cases) runCase(c.len1, c.len2, c.dstLen, c.bias);
}

TEST(ConvBiased, Examples) {
  // bias 0: the whole full convolution; pDst[11] = x[2] y[9].
  const float x[3] = {1, 2, 3};
  float yb[12] = {}, d[12];
  float* y = yb + 2;
  for (int i = 0; i < 10; ++i) y[i] = float(i + 1);
  ASSERT_EQ(ovksConvBiased_32f(x, 3, y, 10, d, 12, 0), StatusOk);
  EXPECT_EQ(d[0], 1.0f);
  EXPECT_EQ(d[1], 4.0f);
  EXPECT_EQ(d[11], 30.0f);
  // bias -2: two zeros, then the same.
  float e[14];
  ASSERT_EQ(ovksConvBiased_32f(x, 3, yb, 10, e, 14, -2), StatusOk);
  EXPECT_EQ(e[0], 0.0f);
  EXPECT_EQ(e[1], 0.0f);
  for (int n = 2; n < 14; ++n) { EXPECT_EQ(e[n], d[n - 2]); }
}

TEST(ConvBiased, DestinationOverHistory) {
  // pDst = pSrc2: each output is complete before it is stored, and later
  // outputs read the stored ones.
  for (int len1 : {4, 9, 31}) {
    const int dstLen = len1 == 4 ? 41 : 40, len2 = dstLen + len1 - 1, bias = len1 - 1;
    // Taps of small sum keep the recursion bounded.
    const auto x = ovktest::uniform<float>(len1, -1.0f / len1, 1.0f / len1, 3);
    std::vector<float> buf = ovktest::uniform<float>(len2, -1.0f, 1.0f, 4), ref(buf.begin(), buf.end());
    float* p2 = buf.data() + bias;
    for (int n = 0; n < dstLen; ++n) {
      long double s = 0;
      for (int k = 0; k < len1; ++k) s += (long double)x[k] * ref[bias + n - k];
      ref[bias + n] = float(s);
    }
    ASSERT_EQ(ovksConvBiased_32f(x.data(), len1, p2, len2, p2, dstLen, bias), StatusOk);
    for (int n = 0; n < dstLen; ++n) { EXPECT_NEAR(buf[bias + n], ref[bias + n], 1e-5) << n; }
  }
}

TEST(ConvBiased, ErrorsInOrderWriteNothing) {
  float x[4] = {1, 2, 3, 4}, y[8] = {};
  ovktest::Guarded<float> d(8);
  struct C { const float* a; const float* b; float* c; int l1, l2, n; StatusCode want; } cases[] = {
      {nullptr, y, d.data(), 0, 8, 8, StatusNullPointer}, {x, nullptr, d.data(), 4, 8, 8, StatusNullPointer},
      {x, y, nullptr, 4, 8, 8, StatusNullPointer},        {x, y, d.data(), 0, 8, 8, StatusBadSize},
      {x, y, d.data(), 4, 0, 8, StatusBadSize},           {x, y, d.data(), 4, 8, 0, StatusBadSize},
      {x, y, d.data(), 4, 8, -1, StatusBadSize},
  };
  for (const auto& c : cases) {
    d.snapshot();
    EXPECT_EQ(ovksConvBiased_32f(c.a, c.l1, c.b, c.l2, c.c, c.n, 0), c.want);
    EXPECT_TRUE(d.unchanged());
  }
}

}  // namespace
