// Integer-to-float, float-to-float and float-to-integer conversions: scalar
// models of each family's rounding, multiplier and NaN rule at every factor
// class, OpenCV's convertTo for the rounded 32f-to-8u and 32f-to-16s
// conversions, the worked values, the control register left as it was, and
// the checks.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"
#include "common/fpenv.h"

namespace {

using ovktest::Guarded;

// Bitwise comparison, so a zero of the wrong sign fails. NaNs with different payloads also differ,
// which is why callers test for NaN separately.
template <class T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(ConvertToFloat, PlainAndScaled) {
  const std::vector<std::int32_t> s32 = ovktest::uniform<std::int32_t>(2000, INT32_MIN, INT32_MAX, 3);
  Guarded<float> f(2000);
  Guarded<double> g(2000);
  ASSERT_EQ(ovksConvert_32s32f(s32.data(), f.data(), 2000), StatusOk);
  ASSERT_EQ(ovksConvert_32s64f(s32.data(), g.data(), 2000), StatusOk);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(f[i], static_cast<float>(s32[i]));
    ASSERT_EQ(g[i], static_cast<double>(s32[i]));
  }
  // The factors fall on, just inside and beyond the clamping limits of both destination types.
  for (int sf : {-2000, -993, -992, -96, -97, -5, 0, 1, 7, 126, 127, 1000, 1022, 1023, 2000}) {
    ASSERT_EQ(ovksConvert_32s32f_Sfs(s32.data(), f.data(), 2000, sf), StatusOk);
    ASSERT_EQ(ovksConvert_32s64f_Sfs(s32.data(), g.data(), 2000, sf), StatusOk);
    // Beyond these limits the factor acts as the limit itself. They keep results in range: an
    // int32 reaches 2^31 in magnitude, and 2^31 * 2^96 = 2^127 is still finite in single
    // precision, as 2^31 * 2^992 = 2^1023 is in double.
    const int ef = sf < -96 ? -96 : sf > 126 ? 126 : sf, ed = sf < -992 ? -992 : sf > 1022 ? 1022 : sf;
    for (int i = 0; i < 2000; ++i) {
      // The cast does the only rounding. Scaling by a power of two is then exact, because even 1 *
      // 2^-126 is a normal float.
      ASSERT_EQ(f[i], std::ldexp(static_cast<float>(s32[i]), -ef)) << sf;
      ASSERT_EQ(g[i], std::ldexp(static_cast<double>(s32[i]), -ed)) << sf;
    }
  }
  std::vector<std::int16_t> s16;
  for (int x = -32768; x <= 32767; x += 7) s16.push_back(static_cast<std::int16_t>(x));
  // Steps of 7 from -32768 stop at 32766 and also miss 0, so both values are added by hand. Zero
  // matters because it turns an infinite multiplier into NaN.
  s16.push_back(32767);
  s16.push_back(0);
  const int n = static_cast<int>(s16.size());
  Guarded<float> h(n);
  Guarded<double> k(n);
  for (int sf = -200; sf <= 200; sf += 3) {
    ASSERT_EQ(ovksConvert_16s32f_Sfs(s16.data(), h.data(), n, sf), StatusOk);
    // Six times the factor runs from -1200 to 1194, which passes both clamping limits of the
    // double version.
    ASSERT_EQ(ovksConvert_16s64f_Sfs(s16.data(), k.data(), n, sf * 6), StatusOk);
    // 2^-sf in single precision without limit: 0 from 150, infinity from -128.
    const float m = sf >= 150 ? 0.0f : sf <= -128 ? INFINITY : std::ldexp(1.0f, -sf);
    // The double version does clamp: 2^15 * 2^1008 = 2^1023 is still finite.
    const int ed = sf * 6 < -1008 ? -1008 : sf * 6 > 1022 ? 1022 : sf * 6;
    for (int i = 0; i < n; ++i) {
      const float want = sf == 0 ? static_cast<float>(s16[i]) : static_cast<float>(s16[i]) * m;
      // Zero times infinity gives NaN, whose sign and payload are not prescribed, so any NaN is
      // accepted there.
      ASSERT_TRUE(sameBits(h[i], want) || (std::isnan(h[i]) && std::isnan(want))) << sf << " " << s16[i];
      ASSERT_EQ(k[i], std::ldexp(static_cast<double>(s16[i]), -ed));
    }
  }
  const std::int16_t w[4] = {12, -5, 1, -1};
  float o[4];
  // 12 * 2^-3 is 1.5; the next call takes -5 * 2^3 to -40.
  ASSERT_EQ(ovksConvert_16s32f_Sfs(w, o, 1, 3), StatusOk);
  EXPECT_EQ(o[0], 1.5f);
  ASSERT_EQ(ovksConvert_16s32f_Sfs(w + 1, o, 1, -3), StatusOk);
  EXPECT_EQ(o[0], -40.0f);
  // At 149 the multiplier is the smallest subnormal. At 150 it becomes 0, and the products keep
  // the sign of the source: +0 for 1 and -0 for -1.
  ASSERT_EQ(ovksConvert_16s32f_Sfs(w + 2, o, 2, 149), StatusOk);
  EXPECT_EQ(o[0], std::ldexp(1.0f, -149));
  ASSERT_EQ(ovksConvert_16s32f_Sfs(w + 2, o, 2, 150), StatusOk);
  EXPECT_TRUE(o[0] == 0 && !std::signbit(o[0]) && std::signbit(o[1]));
  const std::int16_t z[3] = {1, -1, 0};
  // The multiplier 2^128 overflows to infinity, so 1, -1 and 0 become +infinity, -infinity and
  // NaN.
  ASSERT_EQ(ovksConvert_16s32f_Sfs(z, o, 3, -128), StatusOk);
  EXPECT_TRUE(std::isinf(o[0]) && o[1] == -INFINITY && std::isnan(o[2]));
  // 2^53 + 1 lies halfway between two doubles and goes to the even one, 2^53. INT64_MIN is a power
  // of two and converts exactly.
  const std::int64_t l[3] = {(std::int64_t{1} << 53) + 1, INT64_MIN, 12345};
  double dl[3];
  ASSERT_EQ(ovksConvert_64s64f(l, dl, 3), StatusOk);
  EXPECT_EQ(dl[0], 9007199254740992.0);
  EXPECT_EQ(dl[1], -9223372036854775808.0);
  // Samples are three bytes, lowest first. The first is 0x800000, or -2^23 when signed; the second
  // is all ones, -1 when signed and 2^24 - 1 when unsigned.
  const std::uint8_t p[6] = {0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF};
  float q[2];
  ASSERT_EQ(ovksConvert_24s32f(p, q, 2), StatusOk);
  EXPECT_EQ(q[0], -8388608.0f);
  EXPECT_EQ(q[1], -1.0f);
  ASSERT_EQ(ovksConvert_24u32f(p + 3, q, 1), StatusOk);
  EXPECT_EQ(q[0], 16777215.0f);
  const std::uint8_t a8[3] = {0, 128, 255};
  const std::int8_t b8[3] = {-128, 0, 127};
  const std::uint16_t c16[2] = {0, 65535};
  float r[3];
  ASSERT_EQ(ovksConvert_8u32f(a8, r, 3), StatusOk);
  EXPECT_EQ(r[2], 255.0f);
  ASSERT_EQ(ovksConvert_8s32f(b8, r, 3), StatusOk);
  EXPECT_EQ(r[0], -128.0f);
  ASSERT_EQ(ovksConvert_16u32f(c16, r, 2), StatusOk);
  EXPECT_EQ(r[1], 65535.0f);
  ASSERT_EQ(ovksConvert_16s32f(w, r, 2), StatusOk);
  EXPECT_EQ(r[1], -5.0f);
}

TEST(ConvertToFloat, Precision) {
  // Values beyond the float range saturate to the largest finite float, infinities included, while
  // NaN stays NaN. 3.4028235677973366e38 is the midpoint between that float and 2^128, which plain
  // ties-to-even rounding would send to infinity.
  const std::vector<double> d = {1e300, -INFINITY, INFINITY, NAN, 1e-50, 0.1, -0.0, -1e39, 3.4028235677973366e38, 1.0};
  std::vector<float> f(d.size());
  ASSERT_EQ(ovksConvert_64f32f(d.data(), f.data(), static_cast<int>(d.size())), StatusOk);
  EXPECT_EQ(f[0], 3.4028234663852886e38f);
  EXPECT_EQ(f[1], -3.4028234663852886e38f);
  EXPECT_EQ(f[2], 3.4028234663852886e38f);
  EXPECT_TRUE(std::isnan(f[3]));
  EXPECT_EQ(f[4], 0.0f);
  EXPECT_EQ(f[5], 0.1f);
  EXPECT_TRUE(std::signbit(f[6]));
  EXPECT_EQ(f[7], -3.4028234663852886e38f);
  EXPECT_EQ(f[8], 3.4028234663852886e38f);
  const std::vector<float> bits = ovktest::randomBits<float>(5000, 9);
  Guarded<double> w(5000);
  ASSERT_EQ(ovksConvert_32f64f(bits.data(), w.data(), 5000), StatusOk);
  // Widening is exact for every float that is not NaN, so equality is required without tolerance,
  // subnormals and infinities included.
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(std::isnan(bits[i]) ? std::isnan(w[i]) : w[i] == static_cast<double>(bits[i]));
  const float tiny = std::ldexp(1.0f, -149);
  double t;
  // The smallest subnormal float is a normal double; the test fails if subnormal input is read as
  // zero.
  ASSERT_EQ(ovksConvert_32f64f(&tiny, &t, 1), StatusOk);
  EXPECT_EQ(t, std::ldexp(1.0, -149));
}

// Scalar model: y = x * 2^-sf, rounded (0 trunc, 1 even, 2 away), saturated,
// NaN to the given value.
template <class D, class F>
D modelToInt(F x, int sf, int r, D nanValue) {
  // The product is formed in the source type, so any rounding in it matches a single or double
  // precision multiply.
  const F y = x * std::ldexp(F(1), -sf);
  if (std::isnan(y)) return nanValue;
  // std::nearbyint follows the current rounding mode and means ties to even only under the default
  // one, so the model must run with that mode set. For 2.5 the three rules give 2, 2 and 3.
  F q = r == 0 ? std::trunc(y) : r == 1 ? std::nearbyint(y) : std::round(y);
  // Saturation comes before the cast, because casting an out-of-range value is undefined.
  // INT32_MAX becomes 2^31 as a float, so >= catches 2^31 itself and each smaller float still
  // fits.
  if (q <= static_cast<F>(std::numeric_limits<D>::lowest())) return std::numeric_limits<D>::lowest();
  if (q >= static_cast<F>(std::numeric_limits<D>::max())) return std::numeric_limits<D>::max();
  return static_cast<D>(q);
}

template <class F>
std::vector<F> floatSources(std::uint64_t seed) {
  // Holds ties, values just past the small integer ranges, infinities, NaN and -0. The neighbours
  // of 0.5 catch rounding done by adding 0.5: in single precision 0.49999997 + 0.5 becomes 1. The
  // magnitudes 2^31 and 9.3e18 reach the 32-bit and 64-bit limits.
  std::vector<F> v = {0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 127.5, -128.5, 255.5, 32767.5, -32768.5, 65535.5,
                      std::nextafter(F(0.5), F(0)), -std::nextafter(F(0.5), F(0)), F(2147483648.0), F(-2147483648.0),
                      F(9.3e18), F(-9.3e18), INFINITY, -INFINITY, NAN, -0.0f, 1e-30f, 3.0e38f};
  std::vector<F> r = ovktest::uniform<F>(400, F(-70000), F(70000), seed);
  v.insert(v.end(), r.begin(), r.end());
  // Moves the first 200 random values onto exact ties, which random data would rarely hit.
  for (int k = 0; k < 200; ++k) v.push_back(std::floor(r[k]) + F(0.5));
  r = ovktest::uniform<F>(200, F(-3), F(3), seed + 1);
  v.insert(v.end(), r.begin(), r.end());
  return v;
}

// Checks one conversion against modelToInt. With direct set, modes other than 0, 1 and 2 are
// refused and NaN becomes 0. Otherwise any other mode acts as ties away, and NaN becomes the
// lowest value, or the highest for double sources under ties away.
template <class F, class D>
void checkToInt(StatusCode (*f)(const F*, D*, int, RoundMode, int), bool direct) {
  const std::vector<F> src = floatSources<F>(sizeof(D) * 10 + sizeof(F));
  const int n = static_cast<int>(src.size());
  Guarded<D> d(n);
  // The magnitude at which the scale factor is clamped: 127 for single and 1023 for double
  // sources.
  const int lim = sizeof(F) == 4 ? 127 : 1023;
  for (int sf : {0, 1, 2, 5, -1, -3, -20, 30, 126, 127, 128, 500, -126, -127, -128, -600, 1000, 1022, 1023, 1024, -1022, -1023, -5000}) {
    for (int mode : {0, 1, 2, 3, 0x10, -1}) {
      const StatusCode st = f(src.data(), d.data(), n, mode, sf);
      if (direct && (mode < 0 || mode > 2)) {
        ASSERT_EQ(st, StatusUnsupportedMode);
        continue;
      }
      ASSERT_EQ(st, StatusOk);
      const int r = mode < 0 ? 2 : mode > 2 ? 2 : mode;
      int e = sf < -lim ? -lim : sf > lim ? lim : sf;
      D nanValue = direct ? D(0) : std::numeric_limits<D>::lowest();
      if (!direct && r == 2 && sizeof(F) == 8) {
        // Ties away from double has narrower limits, so it never reaches the zero multiplier
        // below; a factor of 1023 acts as 1022.
        e = sf < -1008 ? -1008 : sf > 1022 ? 1022 : sf;
        nanValue = std::numeric_limits<D>::max();
      }
      for (int i = 0; i < n; ++i) {
        const F x = src[i];
        D want;
        if (e == lim) {
          // Zero times infinity is NaN, so infinities follow the NaN rule here and finite values
          // give 0.
          want = std::isinf(x) || std::isnan(x) ? nanValue : D(0);  // multiplier 0
        } else {
          want = modelToInt<D>(x, e, r, nanValue);
        }
        ASSERT_EQ(d[i], want) << "sf " << sf << " mode " << mode << " x " << x;
      }
    }
  }
  d.snapshot();
  // The length is 0 too, so this also fixes the order: null pointers are reported before bad
  // sizes, and the bad size below before the bad mode 7.
  EXPECT_EQ(f(nullptr, d.data(), 0, 0, 0), StatusNullPointer);
  EXPECT_EQ(f(src.data(), nullptr, 1, 0, 0), StatusNullPointer);
  EXPECT_EQ(f(src.data(), d.data(), 0, 7, 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(ConvertToInt, DirectFamily) {
  checkToInt<float, std::uint8_t>(ovksConvert_32f8u_Sfs, true);
  checkToInt<float, std::int8_t>(ovksConvert_32f8s_Sfs, true);
  checkToInt<float, std::int32_t>(ovksConvert_32f32s_Sfs, true);
  checkToInt<double, std::int32_t>(ovksConvert_64f32s_Sfs, true);
  checkToInt<double, std::int64_t>(ovksConvert_64f64s_Sfs, true);
}

TEST(ConvertToInt, ModeSplitFamily) {
  checkToInt<float, std::int16_t>(ovksConvert_32f16s_Sfs, false);
  checkToInt<double, std::uint8_t>(ovksConvert_64f8u_Sfs, false);
  checkToInt<double, std::int8_t>(ovksConvert_64f8s_Sfs, false);
  checkToInt<double, std::uint16_t>(ovksConvert_64f16u_Sfs, false);
  checkToInt<double, std::int16_t>(ovksConvert_64f16s_Sfs, false);
}

// 32f to 16u: ties away builds 2^-sf by repeated halving (subnormal from
// 127, 0 from 150); modes 0 and 1 use the exponent field (0 at 127).
TEST(ConvertToInt, Single16u) {
  const std::vector<float> src = floatSources<float>(77);
  const int n = static_cast<int>(src.size());
  Guarded<std::uint16_t> d(n);
  for (int sf : {0, 1, 3, -2, -16, 127, 140, 149, 150, 300, -127, -128, -200}) {
    for (int mode : {0, 1, 2, 9}) {
      ASSERT_EQ(ovksConvert_32f16u_Sfs(src.data(), d.data(), n, mode, sf), StatusOk);
      for (int i = 0; i < n; ++i) {
        std::uint16_t want;
        if (mode < 2) {
          const int e = sf < -127 ? -127 : sf > 127 ? 127 : sf;
          // At 127 even NaN and infinity give 0, the same value NaN has elsewhere in this
          // conversion.
          want = e == 127 ? 0 : modelToInt<std::uint16_t>(src[i], e, mode, 0);
        } else {
          // Here the multiplier is not clamped: it is subnormal from 127 to 149, 0 from 150 and
          // infinite from -128 down.
          const float m = sf >= 150 ? 0.0f : sf <= -128 ? INFINITY : std::ldexp(1.0f, -sf);
          const float y = src[i] * m;
          // The scaling is already in y, so the model gets factor 0. NaN, whether from the source
          // or from zero times infinity, becomes 0.
          want = std::isnan(y) ? 0 : modelToInt<std::uint16_t>(y, 0, 2, 0);
        }
        ASSERT_EQ(d[i], want) << sf << " " << mode << " " << src[i];
      }
    }
  }
}

TEST(ConvertToInt, TwentyFourBit) {
  // The lengths bracket 128, where the value given to NaN changes, and vary the remainder modulo 8
  // that sets the tail.
  for (int len : {1, 17, 127, 128, 129, 135, 136, 1000}) {
    std::vector<float> src = ovktest::uniform<float>(len, -2e7f, 2e7f, len);
    for (int i = 0; i < len; i += 5) src[i] = std::floor(src[i]) + 0.5f;
    for (int i = 3; i < len; i += 11) src[i] = NAN;
    for (int sf : {0, -1, 3, 127, 500, -127, -500}) {
      Guarded<std::uint8_t> u(3 * len), s(3 * len);
      ASSERT_EQ(ovksConvert_32f24u_Sfs(src.data(), u.data(), len, sf), StatusOk);
      ASSERT_EQ(ovksConvert_32f24s_Sfs(src.data(), s.data(), len, sf), StatusOk);
      const int e = sf < -127 ? -127 : sf > 127 ? 127 : sf;
      // The last 8 to 15 samples form the tail: 8 for length 136, 9 for 129 and 15 for 135.
      const int tail = 8 + len % 8;
      for (int i = 0; i < len; ++i) {
        // Multiplying by 0 keeps NaN as NaN and takes the finite sources to zero, so the NaN rules
        // below still apply at the upper limit.
        const float y = e == 127 ? src[i] * 0.0f : src[i] * std::ldexp(1.0f, -e);
        std::int32_t wu, ws;
        if (std::isnan(y)) {
          wu = len < 128 ? 0 : 0xFFFFFF;
          // Short signed runs give the lowest value for NaN. From 128 on it is the highest, except
          // in the tail: at length 136, samples 0 to 127 give 0x7FFFFF and 128 to 135 give 0.
          ws = len < 128 ? -0x800000 : i >= len - tail ? 0 : 0x7FFFFF;
        } else {
          // Every float is exact as a double, so rounding happens once, before the clamp to the
          // 24-bit range.
          const double r = std::nearbyint(static_cast<double>(y));
          wu = static_cast<std::int32_t>(std::fmin(std::fmax(r, 0.0), 16777215.0));
          ws = static_cast<std::int32_t>(std::fmin(std::fmax(r, -8388608.0), 8388607.0));
        }
        const std::uint8_t* pu = u.data() + 3 * i;
        const std::uint8_t* ps = s.data() + 3 * i;
        ASSERT_EQ(pu[0] | pu[1] << 8 | pu[2] << 16, wu) << len << " " << sf << " " << src[i];
        // The mask keeps the low 24 bits of the two's complement value, so -1 compares as 0xFFFFFF
        // with the joined bytes.
        ASSERT_EQ(ps[0] | ps[1] << 8 | ps[2] << 16, ws & 0xFFFFFF) << len << " " << sf << " " << src[i];
      }
    }
  }
  const float v[6] = {-1.0f, 256.0f, 8388608.0f, -9000000.0f, 2.5f, 3.5f};
  std::uint8_t o[18];
  {
    ovktest::FpEnvGuard guard;
    const std::uint32_t towardZero = (ovktest::getMxcsr() & ~0x6000u) | 0x6000u;  // the caller truncates
    ovktest::setMxcsr(towardZero);
    // Truncation would turn 3.5 into 3. The expected 4 shows that the conversion rounds to even
    // whatever the caller has set, and the next check that the caller's field survives.
    ASSERT_EQ(ovksConvert_32f24s_Sfs(v, o, 6, 0), StatusOk);
    EXPECT_EQ(ovktest::getMxcsr() & 0x6000, 0x6000u);
  }
  // In order: -1, 256, 8388608 saturated to 0x7FFFFF, -9000000 saturated to -0x800000, then 2.5
  // and 3.5 both rounded to even.
  const std::uint8_t want[18] = {0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x80, 2, 0, 0, 4, 0, 0};
  EXPECT_EQ(std::memcmp(o, want, 18), 0);
  EXPECT_EQ(ovksConvert_32f24u_Sfs(nullptr, o, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_32f24s_Sfs(v, o, 0, 0), StatusBadSize);
}

TEST(ConvertToInt, WorkedValues) {
  const float a[6] = {2.5f, 255.5f, -0.7f, NAN, INFINITY, -128.5f};
  std::uint8_t u[6];
  // One row per mode. Only 2.5 tells them apart, becoming 3 under ties away; the others saturate,
  // round to 0 or follow the NaN rule.
  const std::uint8_t want[3][6] = {{2, 255, 0, 0, 255, 0}, {2, 255, 0, 0, 255, 0}, {3, 255, 0, 0, 255, 0}};
  for (int mode = 0; mode < 3; ++mode) {
    ASSERT_EQ(ovksConvert_32f8u_Sfs(a, u, 6, mode, 0), StatusOk);
    EXPECT_EQ(std::memcmp(u, want[mode], 6), 0) << mode;
  }
  const float b[2] = {5.0f, -5.0f};
  std::int16_t s[2];
  // Halving gives 2.5 and -2.5. Mode 7 must match mode 2, since this family takes unknown modes as
  // ties away.
  const int w16[4][2] = {{2, -2}, {2, -2}, {3, -3}, {3, -3}};
  const int modes[4] = {0, 1, 2, 7};
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(ovksConvert_32f16s_Sfs(b, s, 2, modes[k], 1), StatusOk);
    EXPECT_EQ(s[0], w16[k][0]);
    EXPECT_EQ(s[1], w16[k][1]);
  }
  const double h[3] = {0.5, 1.5, -0.5};
  std::uint8_t hu[3];
  ASSERT_EQ(ovksConvert_64f8u_Sfs(h, hu, 3, 2, 0), StatusOk);
  EXPECT_EQ(hu[0], 1);
  EXPECT_EQ(hu[1], 2);
  // -0.5 rounds away to -1, which then saturates to 0.
  EXPECT_EQ(hu[2], 0);
  const float t[2] = {1000.0f, 5000.0f};
  // Factor -3 multiplies by 8: 1000 becomes 8000, and 5000 becomes 40000, which saturates.
  ASSERT_EQ(ovksConvert_32f16s_Sfs(t, s, 2, 1, -3), StatusOk);
  EXPECT_EQ(s[0], 8000);
  EXPECT_EQ(s[1], 32767);
  std::uint8_t g[2];
  // The same unknown mode 0x10 is refused here but accepted by the double conversion below, as the
  // two families require.
  EXPECT_EQ(ovksConvert_32f8u_Sfs(a, g, 2, 3, 0), StatusUnsupportedMode);
  EXPECT_EQ(ovksConvert_32f8u_Sfs(a, g, 2, 0x10, 0), StatusUnsupportedMode);
  EXPECT_EQ(ovksConvert_64f8u_Sfs(h, g, 2, 0x10, 0), StatusOk);
}

// Rounded conversions equal OpenCV's convertTo (ties to even, saturation)
// on finite data, at every vector tail.
TEST(ConvertToInt, MatchesOpenCv) {
  for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 33, 1000, 4099}) {
    std::vector<float> src = ovktest::uniform<float>(len, -40000.0f, 40000.0f, len);
    // Dividing by 100 first brings the ties down to about -400 to 400, so many fall inside the
    // 8-bit range instead of saturating.
    for (int i = 0; i < len; i += 3) src[i] = std::floor(src[i] / 100) + 0.5f;
    cv::Mat m(1, len, CV_32F, src.data());
    cv::Mat a, b;
    m.convertTo(a, CV_8U);
    m.convertTo(b, CV_16S);
    Guarded<std::uint8_t> u(len);
    Guarded<std::int16_t> s(len);
    ASSERT_EQ(ovksConvert_32f8u_Sfs(src.data(), u.data(), len, 1, 0), StatusOk);
    ASSERT_EQ(ovksConvert_32f16s_Sfs(src.data(), s.data(), len, 1, 0), StatusOk);
    ASSERT_EQ(std::memcmp(u.data(), a.data, len), 0) << len;
    ASSERT_EQ(std::memcmp(s.data(), b.data, 2 * len), 0) << len;
    // The same bits whatever rounding field the caller has set, which is
    // left as it was.
    for (std::uint32_t rc : {0x2000u, 0x4000u, 0x6000u}) {
      // The reference results u and s were made before the rounding field changed, so equality
      // shows that the field has no effect.
      ovktest::FpEnvGuard guard;
      const std::uint32_t mode = (ovktest::getMxcsr() & ~0x6000u) | rc;
      ovktest::setMxcsr(mode);
      Guarded<std::uint8_t> u2(len);
      Guarded<std::int16_t> s2(len);
      ASSERT_EQ(ovksConvert_32f8u_Sfs(src.data(), u2.data(), len, 1, 0), StatusOk);
      ASSERT_EQ(ovksConvert_32f16s_Sfs(src.data(), s2.data(), len, 1, 0), StatusOk);
      ASSERT_EQ(ovktest::getMxcsr(), mode);
      ASSERT_EQ(u2.vec(), u.vec()) << rc;
      ASSERT_EQ(s2.vec(), s.vec()) << rc;
    }
  }
}

TEST(ConvertToFloat, Checks) {
  Guarded<float> d(4);
  d.snapshot();
  const std::int32_t s[4] = {};
  // Null is reported even though the length is 0 as well.
  EXPECT_EQ(ovksConvert_32s32f(nullptr, d.data(), 0), StatusNullPointer);
  EXPECT_EQ(ovksConvert_32s32f(s, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(ovksConvert_32s32f(s, d.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksConvert_16s32f_Sfs(nullptr, d.data(), 4, 1), StatusNullPointer);
  EXPECT_EQ(ovksConvert_32s32f_Sfs(s, d.data(), -4, 1), StatusBadSize);
  EXPECT_EQ(ovksConvert_64f32f(nullptr, d.data(), 1), StatusNullPointer);
  EXPECT_EQ(ovksConvert_24s32f(nullptr, d.data(), 1), StatusNullPointer);
  // The cast only supplies a non-null pointer of the right type; the zero length is what must be
  // refused.
  EXPECT_EQ(ovksConvert_8u32f(reinterpret_cast<const std::uint8_t*>(s), d.data(), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
