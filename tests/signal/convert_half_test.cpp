// Half-precision conversions: every half and every 16-bit integer, both
// kernels (the half-precision instructions hidden through the core layer's
// feature mask and not), against models built on exact double arithmetic;
// the worked values and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Exact value of a half bit pattern.
double halfValue(std::uint16_t h) {
  // The fields are five exponent bits above ten fraction bits. For example, 0x3C00 has e = 15 and
  // m = 0, so the last line gives 1024 * 2^-10 = 1.
  const int e = (h >> 10) & 0x1F;
  const int m = h & 0x3FF;
  const double s = (h & 0x8000) ? -1.0 : 1.0;
  // A NaN loses its sign and payload here, so callers that care about those bits must look at the
  // pattern itself.
  if (e == 31) return m ? NAN : s * INFINITY;
  // Subnormals have no implied leading bit. Zero takes this path too, and the multiplication by s
  // keeps -0.0 distinct from 0.0.
  if (e == 0) return s * std::ldexp(m, -24);
  return s * std::ldexp(m + 1024, e - 25);
}

// IEEE narrowing of a double to half by search over the finite magnitudes:
// toward zero the largest not above |x|, to nearest the closer (ties to the
// even pattern), infinity from 65520 when rounding to nearest.
std::uint16_t toHalf(double x, bool nearest) {
  if (std::isnan(x)) return 0x7E00;
  const std::uint16_t sign = std::signbit(x) ? 0x8000 : 0;
  const double a = std::fabs(x);
  if (std::isinf(a)) return sign | 0x7C00;
  // 65520 is the midpoint between 65504 (0x7BFF, odd) and 65536, so the tie already belongs to
  // infinity. Toward zero, such inputs fall through to the largest finite half.
  if (nearest && a >= 65520.0) return sign | 0x7C00;
  if (a >= 65504.0) return sign | 0x7BFF;
  // Bisection works because the value grows with the pattern from 0 to 0x7BFF, across the
  // subnormal boundary as well.
  int lo = 0, hi = 0x7BFF;  // largest pattern with value <= a
  while (lo < hi) {
    // The midpoint rounds up; with hi = lo + 1 a rounded-down one would equal lo, and lo = mid
    // would loop forever.
    const int mid = (lo + hi + 1) / 2;
    if (halfValue(static_cast<std::uint16_t>(mid)) <= a) lo = mid; else hi = mid - 1;
  }
  int pick = lo;
  if (nearest && lo < 0x7BFF) {
    const double d0 = a - halfValue(static_cast<std::uint16_t>(lo)), d1 = halfValue(static_cast<std::uint16_t>(lo + 1)) - a;
    // For 2049 the neighbours are 2048 (0x6800) and 2050 (0x6801), both at distance 1. The lower
    // pattern is even, so it stays.
    if (d1 < d0 || (d1 == d0 && (lo & 1))) pick = lo + 1;
  }
  return static_cast<std::uint16_t>(sign | pick);
}

// The value returned by the mask call is kept and handed back in the destructor, so an ASSERT that
// leaves a test early still triggers the second call.
struct FeatureMask {
  explicit FeatureMask(bool hide) { old_ = ovkCoreMaskFeatures(hide ? OVK_FEATURE_F16C : 0); }
  ~FeatureMask() { ovkCoreMaskFeatures(old_); }
  std::uint64_t old_;
};

// Each index equals its pattern, which lets the tests use the loop counter as the half. The
// counter is an int because a 16-bit one would wrap before reaching 65536.
std::vector<std::uint16_t> allHalves() {
  std::vector<std::uint16_t> v(65536);
  for (int i = 0; i < 65536; ++i) v[i] = static_cast<std::uint16_t>(i);
  return v;
}

TEST(Half, WidenEveryHalfBothKernels) {
  const std::vector<std::uint16_t> h = allHalves();
  for (bool hide : {false, true}) {
    FeatureMask fm(hide);
    Guarded<float> d(65536);
    ASSERT_EQ(ovksConvert_16f32f(h.data(), d.data(), 65536), StatusOk);
    for (int i = 0; i < 65536; ++i) {
      const double v = halfValue(h[i]);
      if (std::isnan(v)) {
        std::uint32_t b;
        std::memcpy(&b, &d[i], 4);
        ASSERT_TRUE(std::isnan(d[i]));
        // Half fraction bit k lands at float bit k + 13. Only the low nine bits are compared; the
        // top one, the quiet bit, is left out, so quieting a signaling NaN is accepted.
        ASSERT_EQ((b >> 13) & 0x1FF, static_cast<std::uint32_t>(h[i] & 0x1FF)) << i;  // payload in the top bits
      } else {
        ASSERT_EQ(static_cast<double>(d[i]), v) << i;
        // The equality above treats -0.0 and 0.0 as the same, so the sign needs its own check.
        ASSERT_EQ(std::signbit(d[i]), std::signbit(v)) << i;
      }
    }
    for (int len = 1; len < 20; ++len) {
      Guarded<float> e(len);
      ASSERT_EQ(ovksConvert_16f32f(h.data() + 0x3C00, e.data(), len), StatusOk);
      ASSERT_EQ(e[len - 1], static_cast<float>(halfValue(static_cast<std::uint16_t>(0x3C00 + len - 1))));
    }
  }
}

TEST(Half, NarrowSingles) {
  std::vector<float> src = ovktest::randomBits<float>(20000, 5);
  std::vector<float> near = ovktest::uniform<float>(20000, -70000.0f, 70000.0f, 6);
  src.insert(src.end(), near.begin(), near.end());
  // This range straddles 2^-14 (about 6.1e-5), the smallest normal half, so both subnormal and
  // normal results occur.
  std::vector<float> small = ovktest::uniform<float>(5000, -1e-4f, 1e-4f, 7);
  src.insert(src.end(), small.begin(), small.end());
  // Every half value and the midpoints between neighbours (ties).
  for (int i = 0; i < 0x7C00; ++i) {
    const double v = halfValue(static_cast<std::uint16_t>(i));
    src.push_back(static_cast<float>(v));
    // A half has 11 significant bits and a midpoint needs 12, so the cast to float is exact. The
    // guard skips 0x7BFF, whose successor is infinity.
    if (i < 0x7BFF) src.push_back(static_cast<float>((v + halfValue(static_cast<std::uint16_t>(i + 1))) / 2));
  }
  // The smallest half is 2^-24, about 5.96e-8. To nearest, 3e-8 is just over half of it and
  // becomes 0x0001, while 1e-8 becomes 0; 65519 and 65520 fall on either side of the overflow
  // midpoint.
  for (float x : {65519.0f, 65520.0f, 65504.0f, 3e-8f, 1e-8f, -0.0f, INFINITY, -INFINITY}) src.push_back(x);
  const int n = static_cast<int>(src.size());
  Guarded<std::uint16_t> d(n);
  // Only mode 1 is expected to round to nearest; 0, 5 and -1 must all truncate.
  for (int mode : {0, 1, 5, -1}) {
    ASSERT_EQ(ovksConvert_32f16f(src.data(), d.data(), n, mode), StatusOk);
    for (int i = 0; i < n; ++i) {
      const std::uint16_t want = toHalf(src[i], mode == 1);
      if (std::isnan(src[i])) {
        // The exponent and the quiet bit must be set; sign and remaining payload are free.
        ASSERT_EQ(d[i] & 0x7E00, 0x7E00) << i;
      } else {
        ASSERT_EQ(d[i], want) << "mode " << mode << " x " << src[i];
      }
    }
  }
}

TEST(Half, FromIntegersBothKernels) {
  std::vector<std::int16_t> s(65536);
  for (int i = 0; i < 65536; ++i) s[i] = static_cast<std::int16_t>(i - 32768);
  for (bool hide : {false, true}) {
    FeatureMask fm(hide);
    Guarded<std::uint16_t> d(65536);
    for (int mode : {0, 1, 5}) {
      ASSERT_EQ(ovksConvert_16s16f(s.data(), d.data(), 65536, mode), StatusOk);
      for (int i = 0; i < 65536; ++i) ASSERT_EQ(d[i], toHalf(s[i], mode == 1)) << hide << " " << mode << " " << s[i];
    }
    // Between 16384 and 32768 the step is 16, so 32767 truncates to 32752 but rounds to 32768.
    // 2051 is a tie between 2050 (0x6801) and 2052 (0x6802), which the even pattern wins.
    const std::int16_t w[5] = {2049, 2051, 32767, -32768, -2051};
    std::uint16_t o[5];
    ASSERT_EQ(ovksConvert_16s16f(w, o, 5, 0), StatusOk);
    EXPECT_EQ(halfValue(o[0]), 2048);
    EXPECT_EQ(halfValue(o[1]), 2050);
    EXPECT_EQ(halfValue(o[2]), 32752);
    EXPECT_EQ(o[3], 0xF800);
    EXPECT_EQ(halfValue(o[4]), -2050);
    ASSERT_EQ(ovksConvert_16s16f(w, o, 5, 1), StatusOk);
    EXPECT_EQ(halfValue(o[1]), 2052);
    EXPECT_EQ(halfValue(o[2]), 32768);
    EXPECT_EQ(halfValue(o[4]), -2052);
  }
}

// h * 2^-sf exactly in double (every product is representable), rounded and
// saturated.
std::int16_t model16s(std::uint16_t h, int sf, bool nearest) {
  const double v = halfValue(h);
  if (std::isnan(v)) return 0;
  // Infinities saturate whatever the factor.
  if (std::isinf(v)) return v > 0 ? 32767 : -32768;
  const double y = std::ldexp(v, -sf);
  const double r = nearest ? std::nearbyint(y) : std::trunc(y);
  // The clamp comes before the cast, since converting an out-of-range double to an integer is
  // undefined.
  return static_cast<std::int16_t>(std::fmin(std::fmax(r, -32768.0), 32767.0));
}

TEST(Half, ToIntegersEveryHalfBothKernels) {
  const std::vector<std::uint16_t> h = allHalves();
  for (bool hide : {false, true}) {
    FeatureMask fm(hide);
    Guarded<std::int16_t> d(65536);
    // At -39 the smallest subnormal becomes 2^15, so from there down every nonzero half saturates.
    // At 16 the value 65504 gives 0.9995, which is 0 or 1 by mode; from 17 up every finite half
    // gives 0.
    for (int sf : {-60, -41, -40, -39, -30, -24, -23, -20, -16, -15, -14, -13, -5, -1, 0, 1, 2, 10, 16, 17, 24, 30, 127, 128, 200}) {
      for (int mode : {0, 1, 7}) {
        ASSERT_EQ(ovksConvert_16f16s_Sfs(h.data(), d.data(), 65536, mode, sf), StatusOk);
        for (int i = 0; i < 65536; ++i) ASSERT_EQ(d[i], model16s(h[i], sf, mode == 1)) << hide << " sf " << sf << " mode " << mode << " h " << i;
      }
    }
    // Tails of every length up to 17.
    for (int len = 1; len <= 17; ++len) {
      // Starting at 0x7BF0 puts infinity (0x7C00) at index 16, so only the longest run ends on it,
      // after finite values.
      Guarded<std::int16_t> t(len);
      ASSERT_EQ(ovksConvert_16f16s_Sfs(h.data() + 0x7BF0, t.data(), len, 1, 1), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_EQ(t[i], model16s(static_cast<std::uint16_t>(0x7BF0 + i), 1, true));
    }
  }
}

// Calls with several bad arguments pin the order of the checks: null pointer, then size, then
// round mode. Mode 2 is the refused one. Destinations point into d, so the final comparison would
// reveal a write by any failing call.
TEST(Half, Checks) {
  Guarded<std::uint16_t> d(4);
  d.snapshot();
  const float f[4] = {};
  const std::int16_t s[4] = {};
  EXPECT_EQ(ovksConvert_32f16f(nullptr, d.data(), 0, 2), StatusNullPointer);
  EXPECT_EQ(ovksConvert_32f16f(f, d.data(), 0, 2), StatusBadSize);
  EXPECT_EQ(ovksConvert_32f16f(f, d.data(), 4, 2), StatusBadRoundMode);
  EXPECT_EQ(ovksConvert_16s16f(s, nullptr, 4, 2), StatusNullPointer);
  EXPECT_EQ(ovksConvert_16s16f(s, d.data(), -1, 2), StatusBadSize);
  EXPECT_EQ(ovksConvert_16s16f(s, d.data(), 4, 2), StatusBadRoundMode);
  EXPECT_EQ(ovksConvert_16f16s_Sfs(d.data(), nullptr, 4, 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_16f16s_Sfs(d.data(), reinterpret_cast<std::int16_t*>(d.data()), 0, 2, 0), StatusBadSize);
  EXPECT_EQ(ovksConvert_16f16s_Sfs(d.data(), reinterpret_cast<std::int16_t*>(d.data()), 4, 2, 0), StatusBadRoundMode);
  EXPECT_EQ(ovksConvert_16f32f(nullptr, reinterpret_cast<float*>(d.data()), 1), StatusNullPointer);
  EXPECT_EQ(ovksConvert_16f32f(d.data(), reinterpret_cast<float*>(d.data()), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
