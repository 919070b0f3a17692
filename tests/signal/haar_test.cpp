// Haar transform: float forms exactly as their two-operation formulas, 16-bit
// forms against an exact rational reference for every scale factor from -20
// to 20 (and the far ones), the examples, round trips and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

// num / 2^den * 2^-s, rounded to nearest even and saturated, in long double
// (exact: every value here has few significant bits).
int16_t ref16(long long num, int den, int s) {
  // Callers limit s to 60 either way, so the exponent stays small. ref16(3, 1, 0) is 1.5 and
  // rounds to 2, while ref16(1, 1, 0) is 0.5 and rounds to 0.
  const long double v = std::ldexp((long double)num, -den - s);
  long double r = std::nearbyint(v);  // default rounding: nearest even
  // Clamping follows the rounding: 65535 halved is 32767.5, which rounds to 32768 and only then
  // drops to 32767.
  if (r > 32767) r = 32767;
  if (r < -32768) r = -32768;
  return int16_t(r);
}

template <class T>
void floatCase(StatusCode (*fwd)(const T*, int, T*, T*), StatusCode (*inv)(const T*, const T*, T*, int)) {
  for (int len : {1, 2, 5, 8, 31, 64, 1001}) {
    const auto x = ovktest::uniform<T>(len, T(-100), T(100), 7 + len);
    // The low band holds the extra element of an odd length: length 5 gives 3 low and 2 high
    // values, and length 1 gives an empty high band.
    ovktest::Guarded<T> lo((len + 1) / 2), hi(len / 2), back(len);
    ASSERT_EQ(fwd(x.data(), len, lo.data(), hi.data()), StatusOk);
    for (int i = 0; i < len / 2; ++i) {
      // h is rounded once and then reused for the low value; writing the low value as half the sum
      // could round differently and break the exact comparison.
      const T h = T(0.5) * (x[2 * i + 1] - x[2 * i]);
      ASSERT_EQ(hi[i], h);
      ASSERT_EQ(lo[i], x[2 * i] + h);
    }
    if (len & 1) { ASSERT_EQ(lo[len / 2], x[len - 1]); }
    ASSERT_EQ(inv(lo.data(), hi.data(), back.data(), len), StatusOk);
    for (int i = 0; i < len / 2; ++i) {
      ASSERT_EQ(back[2 * i], lo[i] - hi[i]);
      ASSERT_EQ(back[2 * i + 1], lo[i] + hi[i]);
      // Round trip to within a few units of the magnitude.
      ASSERT_NEAR(back[2 * i], x[2 * i], 4 * 100 * std::numeric_limits<T>::epsilon());
    }
    if (len & 1) { ASSERT_EQ(back[len - 1], x[len - 1]); }
  }
}

TEST(Haar, Float) {
  floatCase<float>(ovksWTHaarFwd_32f, ovksWTHaarInv_32f);
  floatCase<double>(ovksWTHaarFwd_64f, ovksWTHaarInv_64f);
}

// NaN operands keep their payload: a sum or difference gives the first
// operand's NaN when it is one, else the second's, quieted.
uint32_t bitsOf(float x) {
  uint32_t b;
  std::memcpy(&b, &x, 4);
  return b;
}
// The exponent bits are forced to all ones and the lowest mantissa bit is set, so the result is
// never an infinity. Payload 0x80001234 becomes 0xFF801235, with its quiet bit clear.
float nanWith(uint32_t payload) {
  const uint32_t b = 0x7F800000u | (payload & 0x807FFFFFu) | 1u;
  float x;
  std::memcpy(&x, &b, 4);
  return x;
}
// a takes precedence over b, and exact counts only when neither is NaN. The OR sets the quiet bit:
// 0xFF801235 is expected back as 0xFFC01235.
uint32_t expectNaN(float a, float b, float exact) {
  if (std::isnan(a)) return bitsOf(a) | 0x00400000u;
  if (std::isnan(b)) return bitsOf(b) | 0x00400000u;
  return bitsOf(exact);
}

TEST(Haar, NaNPayloadsOfTheFirstOperand) {
  const int len = 70;
  std::vector<float> lo(len / 2), hi(len / 2), src(len);
  for (int i = 0; i < len / 2; ++i) {
    // Periods 3 and 2 produce each mix within six indices: both NaN at 0, neither at 1, only hi at
    // 2, only lo at 3.
    lo[i] = i % 3 == 0 ? nanWith(0x80001234u + 97 * i) : float(i);
    hi[i] = i % 2 == 0 ? nanWith(0x00000777u + 31 * i) : 0.5f * i;
  }
  std::vector<float> d(len);
  ASSERT_EQ(ovksWTHaarInv_32f(lo.data(), hi.data(), d.data(), len), StatusOk);
  for (int i = 0; i < len / 2; ++i) {
    EXPECT_EQ(bitsOf(d[2 * i]), expectNaN(lo[i], hi[i], lo[i] - hi[i])) << i;
    EXPECT_EQ(bitsOf(d[2 * i + 1]), expectNaN(lo[i], hi[i], lo[i] + hi[i])) << i;
  }
  // NaNs five apart never share a pair, yet they fall on either side of one: index 1 is second in
  // pair 0 and index 6 is first in pair 3.
  for (int i = 0; i < len; ++i) src[i] = i % 5 == 1 ? nanWith(0x00100000u + 13 * i) : float(i) * 0.25f;
  std::vector<float> l(len / 2), h(len / 2);
  ASSERT_EQ(ovksWTHaarFwd_32f(src.data(), len, l.data(), h.data()), StatusOk);
  for (int i = 0; i < len / 2; ++i) {
    const float a = src[2 * i], b = src[2 * i + 1];
    const float hv = 0.5f * (b - a);
    EXPECT_EQ(bitsOf(h[i]), bitsOf(hv)) << i;
    EXPECT_EQ(bitsOf(l[i]), expectNaN(a, hv, a + hv)) << i;
  }
}

TEST(Haar, Int16EveryScale) {
  std::vector<int16_t> x = ovktest::uniform<int16_t>(257, -32768, 32767, 99);
  const int16_t edge[] = {-32768, 32767, 32767, -32768, 1, 2, 2, 5, 0, 0, -1, 0, 0, -1, 20000, 20000, -3, 3};
  // Inserting at the front keeps the edge values paired as written and lets the short lengths read
  // them. The total is 18 + 257 = 275, which is odd, so the full length also has an unpaired tail.
  x.insert(x.begin(), std::begin(edge), std::end(edge));
  const int len = int(x.size());
  std::vector<int> scales;
  for (int s = -20; s <= 20; ++s) scales.push_back(s);
  for (int s : {-1000, 100, INT32_MIN, INT32_MAX}) scales.push_back(s);
  for (int s : scales) {
    for (int n : {1, 2, 5, len}) {
      ovktest::Guarded<int16_t> lo((n + 1) / 2), hi(n / 2 > 0 ? n / 2 : 1);
      ASSERT_EQ(ovksWTHaarFwd_16s_Sfs(x.data(), n, lo.data(), hi.data(), s), StatusOk);
      // Past 60 the outcome no longer changes: no sum exceeds 65536 in size, so 2^-60 takes it to
      // 0, while 2^60 saturates anything nonzero. The clamp also keeps ref16 from overflowing when
      // it negates INT32_MIN.
      const int sc = s > 60 ? 60 : (s < -60 ? -60 : s);
      for (int i = 0; i < n / 2; ++i) {
        const long long a = x[2 * i], b = x[2 * i + 1];
        ASSERT_EQ(lo[i], ref16(a + b, 1, sc)) << s << " " << i;
        ASSERT_EQ(hi[i], ref16(b - a, 1, sc)) << s << " " << i;
      }
      // The unpaired sample is scaled but not halved, hence den 0.
      if (n & 1) { ASSERT_EQ(lo[n / 2], ref16(x[n - 1], 0, sc)) << s; }
      // Inverse of random bands.
      const auto l = ovktest::uniform<int16_t>((n + 1) / 2, -32768, 32767, 5 + n);
      const auto h = ovktest::uniform<int16_t>(n / 2 + 1, -32768, 32767, 6 + n);
      ovktest::Guarded<int16_t> d(n);
      ASSERT_EQ(ovksWTHaarInv_16s_Sfs(l.data(), h.data(), d.data(), n, s), StatusOk);
      for (int i = 0; i < n / 2; ++i) {
        ASSERT_EQ(d[2 * i], ref16((long long)l[i] - h[i], 0, sc)) << s;
        ASSERT_EQ(d[2 * i + 1], ref16((long long)l[i] + h[i], 0, sc)) << s;
      }
      if (n & 1) { ASSERT_EQ(d[n - 1], ref16(l[n / 2], 0, sc)) << s; }
    }
  }
}

TEST(Haar, Int16Examples) {
  int16_t lo[2], hi[2], d[2];
  const int16_t a[4] = {1, 2, 2, 5};
  ASSERT_EQ(ovksWTHaarFwd_16s_Sfs(a, 4, lo, hi, 0), StatusOk);
  // The sums 3 and 7 halve to 1.5 and 3.5 and round to 2 and 4; the differences 1 and 3 halve to
  // 0.5 and 1.5 and round to 0 and 2.
  EXPECT_EQ(lo[0], 2); EXPECT_EQ(hi[0], 0); EXPECT_EQ(lo[1], 4); EXPECT_EQ(hi[1], 2);
  const int16_t b[2] = {-32768, 32767};
  ASSERT_EQ(ovksWTHaarFwd_16s_Sfs(b, 2, lo, hi, 0), StatusOk);
  EXPECT_EQ(lo[0], 0); EXPECT_EQ(hi[0], 32767);
  ASSERT_EQ(ovksWTHaarFwd_16s_Sfs(b, 2, lo, hi, 15), StatusOk);
  EXPECT_EQ(hi[0], 1);
  const int16_t c[2] = {20000, 20000};
  ASSERT_EQ(ovksWTHaarFwd_16s_Sfs(c, 2, lo, hi, -1), StatusOk);
  EXPECT_EQ(lo[0], 32767); EXPECT_EQ(hi[0], 0);
  const int16_t l1 = 1, h0 = 0;
  ASSERT_EQ(ovksWTHaarInv_16s_Sfs(&l1, &h0, d, 2, -15), StatusOk);
  EXPECT_EQ(d[0], 32767); EXPECT_EQ(d[1], 32767);
}

TEST(Haar, ErrorsInOrderWriteNothing) {
  ovktest::Guarded<float> src(8), lo(4), hi(4);
  ovktest::Guarded<int16_t> s16(8), lo16(4), hi16(4);
  src.fill(1.0f);
  s16.fill(1);
  // The flags go by argument position: nullA is the source of a forward call but the low band of
  // an inverse one. Cases that join a null with length 0 or -1 pin the pointer check ahead of the
  // size check.
  struct Case { bool nullA, nullB, nullC; int len; StatusCode want; } cases[] = {
      {true, false, false, 0, StatusNullPointer}, {false, true, false, 8, StatusNullPointer},
      {false, false, true, -1, StatusNullPointer}, {false, false, false, 0, StatusBadSize},
      {false, false, false, -5, StatusBadSize},
  };
  for (const auto& c : cases) {
    src.snapshot(); lo.snapshot(); hi.snapshot(); s16.snapshot(); lo16.snapshot(); hi16.snapshot();
    EXPECT_EQ(ovksWTHaarFwd_32f(c.nullA ? nullptr : src.data(), c.len, c.nullB ? nullptr : lo.data(), c.nullC ? nullptr : hi.data()), c.want);
    EXPECT_EQ(ovksWTHaarInv_32f(c.nullA ? nullptr : lo.data(), c.nullB ? nullptr : hi.data(), c.nullC ? nullptr : src.data(), c.len), c.want);
    EXPECT_EQ(ovksWTHaarFwd_16s_Sfs(c.nullA ? nullptr : s16.data(), c.len, c.nullB ? nullptr : lo16.data(), c.nullC ? nullptr : hi16.data(), 0), c.want);
    EXPECT_EQ(ovksWTHaarInv_16s_Sfs(c.nullA ? nullptr : lo16.data(), c.nullB ? nullptr : hi16.data(), c.nullC ? nullptr : s16.data(), c.len, 3), c.want);
    EXPECT_TRUE(src.unchanged() && lo.unchanged() && hi.unchanged());
    EXPECT_TRUE(s16.unchanged() && lo16.unchanged() && hi16.unchanged());
  }
  double x = 3.0, l = 0, h = 7.0;
  ASSERT_EQ(ovksWTHaarFwd_64f(&x, 1, &l, &h), StatusOk);
  // Length 1 has no pair: the sample goes to the low band and the high value must keep its 7.0.
  EXPECT_EQ(l, 3.0);
  EXPECT_EQ(h, 7.0);
}

}  // namespace
