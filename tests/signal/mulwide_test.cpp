// Mixed-width, 32-bit and complex 32-bit integer products against a 128-bit
// model of the scale-factor rule (factors -70 .. 70, the 8u8u and 16u16s
// pairs over their extremes and random values), the double-precision
// evaluation of Mul_32s where products pass 2^53, the caller's rounding mode
// kept, and the checks.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// p * 2^-f rounded half to even (f > 0) or p * 2^-f exactly (f <= 0),
// saturated to T.
template <class T>
T model(__int128 p, int f) {
  const __int128 hi = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::min();
  __int128 r;
  if (f > 0) {
    // Keeps the shifts below the 128-bit width. The products tested here are at most 2^63 in
    // magnitude, so they have rounded to zero long before this factor.
    if (f > 120) return 0;
    const __int128 q0 = p >> f;  // floor
    // Since q0 is the floor, rem is never negative and one rule serves both signs. For p = -3, f =
    // 1: q0 = -2, rem = half = 1, and the even -2 stays. For p = -1: q0 = -1 is odd and goes up to
    // 0.
    const __int128 rem = p - q0 * (__int128{1} << f), half = __int128{1} << (f - 1);
    r = q0 + ((rem > half || (rem == half && (q0 & 1))) ? 1 : 0);
  } else {
    // The cap also prevents overflow: 2^63 * 2^40 = 2^103 still fits in the 128-bit type.
    const int n = -f > 40 ? 40 : -f;  // any nonzero p saturates from 2^32 on
    r = p * (__int128{1} << n);
  }
  return static_cast<T>(r > hi ? hi : (r < lo ? lo : r));
}

template <class T>
std::vector<T> values(int n, std::uint64_t seed) {
  std::vector<T> v = ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
  // The last entry is -1 for signed types and wraps to the maximum for unsigned ones.
  const T ext[] = {std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), T(0), T(1), T(2), T(3), T(-1 + 0 * sizeof(T))};
  // A step of seven puts the edge values at 0, 7, 14 and so on, so they fall in different lanes of
  // a vector instead of filling one block.
  for (size_t i = 0; i < sizeof(ext) / sizeof(ext[0]) && i < v.size(); ++i) v[i * 7 % v.size()] = ext[i];
  return v;
}

TEST(MulWide, MixedWidth) {
  // 8u x 8u every pair.
  std::vector<uint8_t> a(65536), b(65536);
  // The low byte of i goes to a and the high byte to b, which walks through all 256 * 256
  // combinations.
  for (int i = 0; i < 65536; ++i) a[i] = static_cast<uint8_t>(i & 255), b[i] = static_cast<uint8_t>(i >> 8);
  Guarded<uint16_t> d(65536);
  ASSERT_EQ(ovksMul_8u16u(a.data(), b.data(), d.data(), 65536), StatusOk);
  // The largest product, 255 * 255 = 65025, fits in 16 bits, so no saturation enters here.
  for (int i = 0; i < 65536; ++i) ASSERT_EQ(d[i], a[i] * b[i]);

  const int n = 3000;
  const auto u = values<uint16_t>(n, 1);
  const auto s1 = values<int16_t>(n, 2), s2 = values<int16_t>(n, 3);
  Guarded<int16_t> d16(n);
  Guarded<int32_t> d32(n);
  for (int f = -70; f <= 70; ++f) {
    ASSERT_EQ(ovksMul_16u16s_Sfs(u.data(), s1.data(), d16.data(), n, f), StatusOk);
    ASSERT_EQ(ovksMul_16s32s_Sfs(s1.data(), s2.data(), d32.data(), n, f), StatusOk);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(d16[i], model<int16_t>(__int128{u[i]} * s1[i], f)) << u[i] << "*" << s1[i] << " f " << f;
      ASSERT_EQ(d32[i], model<int32_t>(__int128{s1[i]} * s2[i], f)) << s1[i] << "*" << s2[i] << " f " << f;
    }
  }
  Guarded<float> df(n);
  ASSERT_EQ(ovksMul_16s32f(s1.data(), s2.data(), df.data(), n), StatusOk);
  // The product is exact in int32, at most 2^30, so the conversion to float is the only rounding.
  for (int i = 0; i < n; ++i) ASSERT_EQ(df[i], static_cast<float>(int32_t{s1[i]} * s2[i]));
  // Both odd products exceed 2^24, where floats are 2 apart, and land on ties. 4097 * 4097 = 2^24
  // + 8193 goes down to + 8192, and 4097 * 4099 = 2^24 + 16387 goes up to + 16388, each to the
  // even neighbour.
  const int16_t x[3] = {4097, 4097, -32768}, y[3] = {4097, 4099, -32768};
  float r[3];
  ASSERT_EQ(ovksMul_16s32f(x, y, r, 3), StatusOk);
  EXPECT_EQ(r[0], 16777216.0f + 8192);
  EXPECT_EQ(r[1], 16777216.0f + 16388);
  EXPECT_EQ(r[2], 1073741824.0f);
}

// Mul_32s: (a * 2^-f) * b in double, rounded to nearest, saturated.
int32_t doubleModel(int32_t a, int32_t b, int f) {
  // The product is at most 2^62, so from factor 63 on the result is at most 0.5, and that tie goes
  // to zero.
  if (f >= 63) return 0;
  const __int128 p = __int128{a} * b;
  // Any nonzero product times 2^32 is beyond int32, so only its sign matters.
  if (f <= -32) return p > 0 ? INT32_MAX : (p < 0 ? INT32_MIN : 0);
  // Scaling a by a power of two is exact, which leaves one rounding in the multiplication, and
  // that only when the product needs more than 53 bits.
  const double v = std::ldexp(static_cast<double>(a), -f) * static_cast<double>(b);
  // The clamp comes before the cast because converting an out-of-range double to int32_t is
  // undefined.
  const double c = std::fmin(std::fmax(v, -2147483648.0), 2147483647.0);
  return static_cast<int32_t>(std::nearbyint(c));
}

TEST(MulWide, Int32) {
  const int n = 4000;
  auto a = values<int32_t>(n, 4), b = values<int32_t>(n, 5);
  // The shifts leave a below 2^15 and b below 2^19 in magnitude or just at those limits, so these
  // products stay within 2^34 and the exact model applies to them as well.
  for (int i = 0; i < 500; ++i) a[i] = a[i] >> 16, b[i] = b[i] >> 12;  // products below 2^53
  Guarded<int32_t> d(n), e(n);
  for (int f = -70; f <= 70; ++f) {
    ASSERT_EQ(ovksMul_32s_Sfs(a.data(), b.data(), d.data(), n, f), StatusOk);
    e.assign(b);
    ASSERT_EQ(ovksMul_32s_ISfs(a.data(), e.data(), n, f), StatusOk);
    ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(int32_t)), 0);
    for (int i = 0; i < n; ++i) {
      const __int128 p = __int128{a[i]} * b[i];
      ASSERT_EQ(d[i], doubleModel(a[i], b[i], f)) << a[i] << "*" << b[i] << " f " << f;
      // Below 2^53 the double holds the product exactly, so the result must also match the integer
      // model. Larger products are held to the double model alone.
      if (p < (__int128{1} << 53) && p > -(__int128{1} << 53)) {
        ASSERT_EQ(d[i], model<int32_t>(p, f));
      }
    }
    // The constant forms are compared with the exact model at every size of product, unlike the
    // two-vector form above.
    for (int32_t val : {0, 1, -1, 2, 7, -65536, INT32_MAX, INT32_MIN}) {
      ASSERT_EQ(ovksMulC_32s_Sfs(a.data(), val, d.data(), n, f), StatusOk);
      e.assign(a);
      ASSERT_EQ(ovksMulC_32s_ISfs(val, e.data(), n, f), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(int32_t)), 0);
      for (int i = 0; i < n; ++i) ASSERT_EQ(d[i], model<int32_t>(__int128{a[i]} * val, f)) << a[i] << "*" << val << " f " << f;
    }
  }
  // The product is 33554496.5 * 2^30 + 1, just past a tie. Near 2^55 doubles are 8 apart, so Mul
  // loses the 1, sees a tie and takes the even 33554496, while MulC keeps it and rounds up to
  // 33554497.
  const int32_t x = 16871067, y = 2135541651;
  int32_t r = 0;
  ASSERT_EQ(ovksMul_32s_Sfs(&x, &y, &r, 1, 30), StatusOk);
  EXPECT_EQ(r, 33554496);
  ASSERT_EQ(ovksMulC_32s_Sfs_L(&x, y, &r, 1, 30), StatusOk);
  EXPECT_EQ(r, 33554497);
  int32_t s = x;
  ASSERT_EQ(ovksMulC_32s_ISfs_L(y, &s, 1, 30), StatusOk);
  EXPECT_EQ(s, 33554497);
  // The caller's rounding mode: results as to nearest, the mode kept.
  const int old = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  const int32_t p3[2] = {3, 5}, one[2] = {1, 1};
  int32_t q[2];
  ASSERT_EQ(ovksMul_32s_Sfs(p3, one, q, 2, 1), StatusOk);
  // The mode is read before it is restored; the results are checked afterwards. 1.5 and 2.5 must
  // both give 2, where truncation would have made the first 1.
  EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
  std::fesetround(old);
  EXPECT_EQ(q[0], 2);
  EXPECT_EQ(q[1], 2);
}

// Factor 0 at the edges of the int32 product: every pair of the edge values
// in each lane position of a vector and its tail, against the exact product.
TEST(MulWide, Int32SaturatedEdges) {
  // 46340 squared is 2147395600 and still fits, while 46341 squared is 2147488281 and does not.
  // 65536 squared is 2^32, whose low 32 bits are zero, so a check that looked at the low half
  // alone would miss the overflow.
  const int32_t edge[] = {0, 1, -1, 46340, 46341, -46341, 65536, -65536, 1 << 30, INT32_MAX, INT32_MIN, INT32_MIN + 1};
  std::vector<int32_t> a, b;
  for (int32_t x : edge)
    for (int32_t y : edge) a.push_back(x), b.push_back(y);
  // The longest run is two short of the 144 pairs, so that shift can reach 2 without reading past
  // the end.
  for (int n : {1, 7, 8, 9, 17, static_cast<int>(a.size()) - 2}) {
    for (int shift = 0; shift < 3; ++shift) {
      Guarded<int32_t> d(n);
      ASSERT_EQ(ovksMul_32s_Sfs(a.data() + shift, b.data() + shift, d.data(), n, 0), StatusOk);
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(d[i], model<int32_t>(__int128{a[i + shift]} * b[i + shift], 0)) << a[i + shift] << "*" << b[i + shift];
    }
  }
}

TEST(MulWide, Complex32) {
  std::vector<Complex32s> a, b;
  const int32_t ext[] = {INT32_MIN, INT32_MIN + 1, -3, -1, 0, 1, 3, INT32_MAX};
  for (int32_t p : ext)
    for (int32_t q : ext) a.push_back({p, q}), b.push_back({q, p});
  const auto r = values<int32_t>(4000, 8);
  // Four random values make one pair of operands, so the 4000 values add 1000 pairs to the 64
  // built from the extremes.
  for (size_t i = 0; i + 3 < r.size(); i += 4) a.push_back({r[i], r[i + 1]}), b.push_back({r[i + 2], r[i + 3]});
  const int n = static_cast<int>(a.size());
  Guarded<Complex32s> d(n), e(n);
  for (int f = -70; f <= 70; ++f) {
    ASSERT_EQ(ovksMul_32sc_Sfs(a.data(), b.data(), d.data(), n, f), StatusOk);
    e.assign(b);
    ASSERT_EQ(ovksMul_32sc_ISfs(a.data(), e.data(), n, f), StatusOk);
    ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(Complex32s)), 0);
    for (int i = 0; i < n; ++i) {
      // Each part is a sum or difference of two products of up to 2^62, so it can reach 2^63 and
      // pass the int64 range; hence the 128-bit arithmetic.
      const __int128 re = __int128{a[i].re} * b[i].re - __int128{a[i].im} * b[i].im;
      const __int128 im = __int128{a[i].re} * b[i].im + __int128{a[i].im} * b[i].re;
      ASSERT_EQ(d[i].re, model<int32_t>(re, f)) << i << " f " << f;
      ASSERT_EQ(d[i].im, model<int32_t>(im, f)) << i << " f " << f;
    }
    for (Complex32s v : {Complex32s{INT32_MIN, INT32_MIN}, Complex32s{3, -7}, Complex32s{0, 0}, Complex32s{INT32_MAX, 1}}) {
      ASSERT_EQ(ovksMulC_32sc_Sfs(a.data(), v, d.data(), n, f), StatusOk);
      e.assign(a);
      ASSERT_EQ(ovksMulC_32sc_ISfs(v, e.data(), n, f), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(Complex32s)), 0);
      for (int i = 0; i < n; ++i) {
        const __int128 re = __int128{a[i].re} * v.re - __int128{a[i].im} * v.im;
        const __int128 im = __int128{a[i].re} * v.im + __int128{a[i].im} * v.re;
        ASSERT_EQ(d[i].re, model<int32_t>(re, f)) << i << " f " << f;
        ASSERT_EQ(d[i].im, model<int32_t>(im, f)) << i << " f " << f;
      }
    }
  }
  // Squaring this value gives re = 0 and im = 2 * 2^62 = 2^63. Factor 32 leaves 2^31, one above
  // the maximum; 33 leaves 2^30; 63 leaves 1; 64 leaves 0.5, a tie that goes to 0.
  const Complex32s m{INT32_MIN, INT32_MIN};
  Complex32s o;
  for (auto [f, want] : {std::pair{0, 2147483647}, {32, 2147483647}, {33, 1073741824}, {63, 1}, {64, 0}}) {
    ASSERT_EQ(ovksMul_32sc_Sfs(&m, &m, &o, 1, f), StatusOk);
    EXPECT_EQ(o.re, 0);
    EXPECT_EQ(o.im, want) << f;
  }
}

TEST(MulWide, Checks) {
  Guarded<int32_t> a(4), d(4);
  a.fill(3), d.fill(5);
  a.snapshot(), d.snapshot();
  EXPECT_EQ(ovksMul_32s_Sfs(nullptr, a.data(), d.data(), 4, 0), StatusNullPointer);
  // A null destination outranks the zero length. In the next call the pointers are valid and the
  // length is reported, whatever the factor.
  EXPECT_EQ(ovksMul_32s_Sfs(a.data(), a.data(), nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksMul_32s_Sfs(a.data(), a.data(), d.data(), 0, 99), StatusBadSize);
  EXPECT_EQ(ovksMul_32s_ISfs(a.data(), d.data(), -1, 0), StatusBadSize);
  EXPECT_EQ(ovksMulC_32s_Sfs(nullptr, 0, d.data(), 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksMulC_32s_ISfs(0, d.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksMulC_32s_Sfs_L(a.data(), 0, d.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksMulC_32s_ISfs_L(1, nullptr, 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksMul_16s32s_Sfs(nullptr, nullptr, d.data(), 4, 0), StatusNullPointer);
  // The casts only supply non-null pointers of the right type; the length is 0, so no element is
  // expected to be read.
  EXPECT_EQ(ovksMul_16u16s_Sfs(reinterpret_cast<uint16_t*>(a.data()), reinterpret_cast<int16_t*>(a.data()),
                               reinterpret_cast<int16_t*>(d.data()), 0, 40), StatusBadSize);
  EXPECT_EQ(ovksMul_8u16u(nullptr, nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksMul_16s32f(reinterpret_cast<int16_t*>(a.data()), nullptr, reinterpret_cast<float*>(d.data()), 4), StatusNullPointer);
  // Views the four integers of d as two complex values, so the final snapshot check covers the
  // complex calls too.
  auto* c = reinterpret_cast<Complex32s*>(d.data());
  EXPECT_EQ(ovksMul_32sc_Sfs(nullptr, c, c + 1, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksMul_32sc_ISfs(c, c, 0, 0), StatusBadSize);
  EXPECT_EQ(ovksMulC_32sc_Sfs(nullptr, Complex32s{1, 1}, c, 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksMulC_32sc_ISfs(Complex32s{1, 1}, c, 0, 70), StatusBadSize);
  EXPECT_TRUE(a.unchanged() && d.unchanged());
}

}  // namespace

namespace {

TEST(MulWide, Float32To16s) {
  const int n = 2000;
  // The range goes past the int16 limits on both sides, so random elements saturate as well as
  // round.
  auto src = ovktest::uniform<float>(n, -5e4f, 5e4f, 12);
  src[0] = NAN, src[1] = INFINITY, src[2] = -INFINITY, src[3] = 2.5f, src[4] = 3.5f;
  Guarded<int16_t> d(n);
  for (int f : {-200, -3, 0, 1, 5, 200}) {
    for (float val : {1.0f, -0.37f, 3.0f}) {
      ASSERT_EQ(ovksMulC_32f16s_Sfs(src.data(), val, d.data(), n, f), StatusOk);
      // The factor is limited to what a normal float can hold: 2^127 at one end and 2^-126 at the
      // other.
      const int fc = f < -127 ? -127 : (f > 126 ? 126 : f);
      // The constant is scaled first and the element multiplied by the result, so the model rounds
      // in the same order as expected of the call; factor 0 uses the constant as it is.
      const float v = f == 0 ? val : val * std::ldexp(1.0f, -fc);
      for (int i = 0; i < n; ++i) {
        float p = src[i] * v;
        // Written as a negated comparison so that NaN, for which every comparison is false, goes
        // to 32767 together with +infinity.
        p = !(p < 32767.0f) ? 32767.0f : std::max(p, -32768.0f);
        ASSERT_EQ(d[i], static_cast<int16_t>(std::nearbyint(p))) << src[i] << " f " << f;
      }
    }
  }
  const float h[4] = {1, 3, 5, -1};
  int16_t o[4];
  const int old = std::fegetround();
  std::fesetround(FE_TOWARDZERO);
  // Halved, the inputs are 0.5, 1.5, 2.5 and -0.5, and the expected 0, 2, 2, 0 are ties to even.
  // The caller's truncating mode would have turned 1.5 into 1.
  ASSERT_EQ(ovksMulC_32f16s_Sfs(h, 1.0f, o, 4, 1), StatusOk);
  EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
  const float l[1] = {2.7f};
  int16_t lo = 0;
  // The Low form, by contrast, follows the caller's mode: under truncation 2.7 gives 2, not 3.
  ASSERT_EQ(ovksMulC_Low_32f16s(l, 1.0f, &lo, 1), StatusOk);
  std::fesetround(old);
  EXPECT_EQ(lo, 2);
  EXPECT_EQ(o[0], 0);
  EXPECT_EQ(o[1], 2);
  EXPECT_EQ(o[2], 2);
  EXPECT_EQ(o[3], 0);
  // The Low form saturates 40000 upwards, but a value past the int32 range, infinity or NaN gives
  // -32768. That matches the x86 conversion, which returns INT32_MIN for such inputs, followed by
  // saturation to 16 bits.
  const float big[4] = {40000.0f, 3.0e9f, INFINITY, NAN};
  int16_t b[4];
  ASSERT_EQ(ovksMulC_Low_32f16s(big, 1.0f, b, 4), StatusOk);
  EXPECT_EQ(b[0], 32767);
  EXPECT_EQ(b[1], -32768);
  EXPECT_EQ(b[2], -32768);
  EXPECT_EQ(b[3], -32768);
  const float tiny[1] = {1.0f};
  // 1e-30 * 2^-100 is far below the smallest float, so the scaled constant becomes zero and so
  // does the result.
  ASSERT_EQ(ovksMulC_32f16s_Sfs(tiny, 1e-30f, b, 1, 100), StatusOk);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(ovksMulC_32f16s_Sfs(nullptr, 1, b, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksMulC_Low_32f16s(tiny, 1, b, 0), StatusBadSize);
}

// Exact products of halves and quarters, over the sixteen-lane loop, its
// eight-lane step and the last lanes, under every rounding mode with the
// inexact flag clear, set, and set with its exception unmasked: the
// results round to nearest even, the mode stays, and the call raises no
// inexact flag (so nothing in it may convert by the caller's mode unless
// that mode rounds to nearest and the flag is already set and masked).
TEST(MulWide, Float32To16sUnderCallerModes) {
  // 45 = 2 * 16 + 8 + 5, which takes the large loop twice, the eight-lane step once and leaves
  // five last elements.
  const int n = 45;
  std::vector<float> src(n);
  for (int i = 0; i < n; ++i) src[i] = static_cast<float>(i - 22) * 0.75f;
  // Ties are placed in each part: indices 3, 17 and 20 in the large loop, 33 in the eight-lane
  // step. The values at 41 and up saturate in the last lanes.
  src[3] = 2.5f, src[17] = 3.5f, src[20] = -2.5f, src[33] = -0.5f, src[41] = 32767.5f, src[42] = -32768.5f;
  src[43] = 40000.25f, src[44] = -1e9f;
  std::vector<int16_t> want(n);
  for (int i = 0; i < n; ++i) {
    // Multiplying by 2 and halving are exact, so the expected value is the source itself, clamped
    // and rounded. It is worked out here, before the loop changes the rounding mode.
    const float p = src[i] * 2.0f * 0.5f;
    want[i] = static_cast<int16_t>(p > 32767.0f ? 32767.0f : (p < -32768.0f ? -32768.0f : std::nearbyint(p)));
  }
  // The bits of the inexact flag and of its mask in the SSE control register MXCSR.
  constexpr std::uint32_t kInexact = 0x20, kInexactMask = 0x1000;
  const ovktest::FpEnvGuard guard;
  for (std::uint32_t mode = 0; mode < 4; ++mode) {
    for (std::uint32_t flags : {kInexactMask, kInexactMask | kInexact, kInexact}) {
      // Starts from the default 0x1F80, clears the inexact mask and the two rounding bits
      // (0x6000), then puts in the wanted ones. Mode 3 with the flag set and unmasked gives 0x0F80
      // | 0x6000 | 0x20 = 0x6FA0.
      const std::uint32_t csr = (0x1F80u & ~(kInexactMask | 0x6000u)) | (mode << 13) | flags;
      // The filler 0x5A5A is not among the expected values, so an element left unwritten fails the
      // comparison.
      std::vector<int16_t> d(n, 0x5A5A);
      ovktest::setMxcsr(csr);
      const StatusCode st = ovksMulC_32f16s_Sfs(src.data(), 2.0f, d.data(), n, 1);
      const std::uint32_t after = ovktest::getMxcsr();
      // The default state returns before any test macro runs, so that no other floating-point work
      // happens with odd rounding or with the inexact exception unmasked. The status and the
      // register were saved for this reason.
      ovktest::setMxcsr(0x1F80u);
      ASSERT_EQ(st, StatusOk);
      // Equality of the whole register covers both promises: the rounding mode is kept, and a flag
      // that was clear on entry is still clear.
      EXPECT_EQ(after, csr) << std::hex << csr;
      EXPECT_EQ(d, want) << std::hex << csr;
    }
  }
}

}  // namespace
