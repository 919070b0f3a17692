// Conversions between element types: every export against a long-double
// reference of its value rule (saturation, RoundMode, scale factors, NaN and
// infinities), rows off the element alignment, alpha kept; widening and
// narrowing against OpenCV's convertTo; the caller's MXCSR unchanged; the
// three check orders.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <opencv2/core.hpp>
#include <random>
#include <vector>

#include "common/fpenv.h"
#include "image/byte_image.h"
#include "image/image_util.h"
#include "ovkcore.h"
#include "ovki.h"

namespace {

using ovktest::ByteImage;

// Selects the branch of refOf that computes the expected value: a plain cast, a clamp, a rounding
// and clamp, the same after dividing by 2^sf, or the separate rules of refF32U, which exist for
// float sources only.
enum RefRule { rExact, rSat, rRound, rScaled, rF32U };

// The tests fill this by position, so the order of the fields matters. zeroFrom is the factor from
// which a scaled result is forced to 0; its default of 2^40 is above every int and so turns the
// rule off. nan is the result for a NaN source under rRound and rScaled.
struct Ref {
  RefRule rule;
  int mode = 0, sf = 0;
  long long zeroFrom = 1LL << 40;
  long double nan = 0;
};

// Mode 0 drops the fraction, mode 1 sends ties to even, and any other value, such as 7 or -1,
// sends ties away from zero. So 2.5 gives 2, 2 and 3, and -2.5 gives -2, -2 and -3.
long double roundRef(long double y, int mode) {
  if (mode == 0) return truncl(y);
  if (mode == 1) return nearbyintl(y);  // the default mode: ties to even
  return roundl(y);
}

template <class D>
D clampTo(long double v) {
  // Clamping has to come before the cast, because casting an out-of-range floating value to an
  // integer is undefined. NaN fails both comparisons and would reach the cast, so callers must
  // replace it first. For uint8_t, 300 gives 255 and -5 gives 0.
  const long double lo = std::numeric_limits<D>::lowest(), hi = std::numeric_limits<D>::max();
  return static_cast<D>(v < lo ? lo : v > hi ? hi : v);
}

// 32f to 32u with a scale factor, from its rules.
uint32_t refF32U(float x, int mode, int sf) {
  // A finite float is below 2^128, so dividing by 2^129 or more leaves less than a half, which is
  // 0 in every mode. Only NaN and +infinity give all ones.
  if (sf >= 129) return (std::isnan(x) || x == INFINITY) ? 0xFFFFFFFFu : 0;
  // This is a rule of its own and not the outcome of the arithmetic: the smallest subnormal,
  // 2^-149, times 2^160 would be just 2048, yet it saturates. NaN fails x > 0 and gives 0 here.
  if (sf <= -160) return x > 0 ? 0xFFFFFFFFu : 0;
  // NaN must leave before the next test, which it would pass through to the final cast. Between
  // the two limits it gives 0 only when truncating with a nonzero factor.
  if (std::isnan(x)) return (mode == 0 && sf != 0) ? 0 : 0xFFFFFFFFu;
  if (x <= 0) return 0;
  if (std::isinf(x)) return 0xFFFFFFFFu;
  const long double y = ldexpl(x, -sf);
  if (y >= 4294967296.0L) return 0xFFFFFFFFu;
  // Below a quarter all modes give 0, so this exit changes no result.
  if (y < 0.25L) return 0;
  // y is positive here, so adding a half and truncating rounds ties away from zero.
  const long double r = mode == 0 ? truncl(y) : mode == 1 ? nearbyintl(y) : truncl(y + 0.5L);
  return r >= 4294967296.0L ? 0xFFFFFFFFu : static_cast<uint32_t>(r);
}

// Computes one expected element. checkCvt calls it for whole images, and the tests with long rows
// call it directly with a Ref that holds their mode and NaN result.
template <class S, class D>
D refOf(S x, const Ref& r) {
  switch (r.rule) {
    case rExact: return static_cast<D>(x);
    case rSat: return clampTo<D>(static_cast<long double>(x));
    case rRound:
      if (std::isnan(static_cast<long double>(x))) return static_cast<D>(r.nan);
      return clampTo<D>(roundRef(static_cast<long double>(x), r.mode));
    case rScaled: {
      // Comes before any arithmetic because the forced zero can differ from the rounded quotient.
      // With zeroFrom 16, 65535 / 65536 is 0.99998 and would round to 1, but the result is 0.
      if (r.sf >= r.zeroFrom) return 0;
      if (std::isnan(static_cast<long double>(x))) return static_cast<D>(r.nan);
      // Limiting the factor keeps -s from overflowing for INT32_MIN. A shift by 20000 is still far
      // beyond the range of double, so nonzero values still saturate or vanish as they would with
      // the full factor.
      const int s = std::max(-20000, std::min(20000, r.sf));
      return clampTo<D>(roundRef(ldexpl(static_cast<long double>(x), -s), r.mode));
    }
    case rF32U:
      // refF32U takes a float, so the branch is compiled for that source type only; any other type
      // falls out of the switch to the final return.
      if constexpr (std::is_same_v<S, float>) return static_cast<D>(refF32U(x, r.mode, r.sf));
  }
  return 0;
}

// Source values: random bit patterns (integers) or a mixture of ranges,
// halves, NaN, infinities and signed zeros (floats).
template <class S>
std::vector<S> values(size_t n, uint64_t seed) {
  // The output of this generator is fixed by the standard, so a seed gives the same bits in every
  // run and a failure can be repeated.
  std::mt19937_64 g(seed);
  std::vector<S> v(n);
  for (size_t i = 0; i < n; ++i) {
    const uint64_t b = g();
    if constexpr (std::is_integral_v<S>) {
      std::memcpy(&v[i], &b, sizeof(S));
      // Values at the bounds of every narrower type, and beside them.
      static const long long kEdges[] = {-2147483648LL, -65536, -32769, -32768, -32767, -129, -128, -1, 0,  1,
                                         127,           128,    255,    256,    32767,  32768, 40000, 65535, 65536,
                                         2147483647LL};
      // About a third of the elements try an edge value. An edge that S cannot hold, such as -1
      // for an unsigned type, is skipped and the random bits stay.
      if (b % 3 == 0) {
        const long long e = kEdges[(b >> 8) % (sizeof(kEdges) / sizeof(kEdges[0]))];
        if (e >= static_cast<long long>(std::numeric_limits<S>::min()) && e <= static_cast<long long>(std::numeric_limits<S>::max()))
          v[i] = static_cast<S>(e);
      }
      // These three lines put both limits and small values at fixed places, and the later line
      // wins: element 143, a multiple of 11 and 13, ends as the minimum, and element 0 is always
      // 0.
      if (i % 11 == 0) v[i] = std::numeric_limits<S>::max();
      if (i % 13 == 0) v[i] = std::numeric_limits<S>::min();
      if (i % 17 == 0) v[i] = static_cast<S>(i % 5);
    } else {
      const int k = static_cast<int>(b % 12);
      const double u = static_cast<double>(b >> 11) / 9007199254740992.0;  // [0, 1)
      double x;
      switch (k) {
        case 0: x = NAN; break;
        case 1: x = (b & 2048) ? INFINITY : -INFINITY; break;
        case 2: x = (b & 2048) ? 0.0 : -0.0; break;
        // Exact halves from -299.5 to 299.5 cover ties on both sides of the 8-bit limits; the next
        // case does the same for the 16-bit limits.
        case 3: x = std::floor(u * 600.0 - 300.0) + 0.5; break;
        case 4: x = std::floor(u * 131072.0 - 65536.0) + 0.5; break;
        case 5: x = (u - 0.5) * 1e10; break;
        case 6: x = (u - 0.5) * 600.0; break;
        case 7: x = (u - 0.5) * 140000.0; break;
        // As a float this is the largest value below one half. Adding 0.5f to it in single
        // precision gives exactly 1, so a conversion that rounds that way would return 1 where 0
        // is expected.
        case 8: x = 0.49999997 * ((b & 2048) ? 1 : -1); break;
        default: x = (u - 0.3) * 300.0; break;
      }
      v[i] = static_cast<S>(x);
    }
  }
  return v;
}

// The common shape checkCvt can call: source, source step, destination, destination step, size,
// with steps in bytes. Exports that also take a mode or factor are wrapped in lambdas that bind
// them.
template <class S, class D>
using CvtFn = std::function<StatusCode(const S*, int, D*, int, ImageSize)>;

// Converts several geometries and compares the whole destination buffer byte by byte, so a write
// into padding or alpha fails like a wrong value. elems is the number of elements in a pixel and
// computed how many of them, from the first, are converted. ASSERT_EQ and FAIL leave only this
// function; the calling test goes on with its next export.
template <class S, class D>
void checkCvt(const std::string& name, CvtFn<S, D> fn, int elems, int computed, const Ref& ref) {
  struct G {
    int w, h, padS, padD, offS, offD;
  };
  // The odd paddings and offsets put rows off the element alignment. For one-channel float, the
  // third source has a step of 37 * 4 + 3 = 151 bytes, so its rows start at different distances
  // from a 4-byte boundary.
  static const G geos[] = {{1, 1, 0, 0, 0, 0}, {9, 3, 0, 0, 0, 0}, {37, 3, 3, 5, 1, 3}, {70, 2, 8, 2, 2, 1}};
  uint64_t seed = 3;
  for (const G& g : geos) {
    const int n = g.w * elems;
    ByteImage<S> s(n, g.h, n * static_cast<int>(sizeof(S)) + g.padS, g.offS);
    ByteImage<D> d(n, g.h, n * static_cast<int>(sizeof(D)) + g.padD, g.offD);
    const std::vector<S> v = values<S>(static_cast<size_t>(n) * g.h, ++seed);
    for (int r = 0; r < g.h; ++r)
      for (int e = 0; e < n; ++e) s.set(r, e, v[static_cast<size_t>(r) * n + e]);
    // Starts from the destination's present contents, so whatever is not overwritten below is
    // expected to survive the call. It must be taken before the conversion runs.
    std::vector<uint8_t> want = d.bytes();
    for (int r = 0; r < g.h; ++r)
      for (int e = 0; e < n; ++e) {
        // For AC4 (4 elements, 3 computed) this skips elements 3, 7, 11 and so on, which leaves
        // the old alpha in want.
        if (e % elems >= computed) continue;
        const D x = refOf<S, D>(s.get(r, e), ref);
        // Copied as bytes because the position may not be aligned for D. Floating results are
        // therefore compared by bits as well.
        std::memcpy(want.data() + d.pos(r, e), &x, sizeof(D));
      }
    ASSERT_EQ(fn(s.data(), s.step(), d.data(), d.step(), ImageSize{g.w, g.h}), StatusOk) << name;
    const std::vector<uint8_t> got = d.bytes();
    for (size_t i = 0; i < got.size(); ++i) {
      if (got[i] == want[i]) continue;
      // Turns a byte index back into row and element. For 16-bit elements with offset 3 and step
      // 79, byte 90 is 87 bytes into the image: row 1, byte 8 of that row, element 4.
      const size_t e = (i - static_cast<size_t>(g.offD)) % static_cast<size_t>(d.step()) / sizeof(D);
      const int r = static_cast<int>((i - static_cast<size_t>(g.offD)) / static_cast<size_t>(d.step()));
      // The unary plus promotes 8-bit values to int, so they print as numbers and not as
      // characters.
      FAIL() << name << " mode=" << ref.mode << " sf=" << ref.sf << " w=" << g.w << " row " << r << " elem " << e
             << " src=" << +s.get(r, static_cast<int>(e)) << " got " << +d.get(r, static_cast<int>(e));
    }
  }
}

// 7 and -1 are outside the three modes; the references treat them like mode 2, also when choosing
// the NaN result.
const int kModes[] = {0, 1, 2, 7, -1};

// Pastes the export's name from its parts: 8u16u with C1R gives ovkiConvert_8u16u_C1R. The same
// parts form the name shown on failure.
#define PLAIN(pair, S, D, L, e, c, rule)                                                                     \
  checkCvt<S, D>("Convert " #pair " " #L, CvtFn<S, D>(ovkiConvert_##pair##_##L), e, c, Ref{rule})
#define PLAIN4(pair, S, D, rule)           \
  PLAIN(pair, S, D, C1R, 1, 1, rule);      \
  PLAIN(pair, S, D, C3R, 3, 3, rule);      \
  PLAIN(pair, S, D, C4R, 4, 4, rule);      \
  PLAIN(pair, S, D, AC4R, 4, 3, rule)

TEST(ImageConvert, WideningAndSaturation) {
  PLAIN4(8u16u, uint8_t, uint16_t, rExact);
  PLAIN4(8u16s, uint8_t, int16_t, rExact);
  PLAIN4(8u32s, uint8_t, int32_t, rExact);
  PLAIN4(8u32f, uint8_t, float, rExact);
  PLAIN(8s16s, int8_t, int16_t, C1R, 1, 1, rExact);
  PLAIN4(8s32s, int8_t, int32_t, rExact);
  PLAIN4(8s32f, int8_t, float, rExact);
  PLAIN(8s64f, int8_t, double, C1R, 1, 1, rExact);
  PLAIN(16u32u, uint16_t, uint32_t, C1R, 1, 1, rExact);
  PLAIN4(16u32s, uint16_t, int32_t, rExact);
  PLAIN4(16u32f, uint16_t, float, rExact);
  PLAIN4(16s32s, int16_t, int32_t, rExact);
  PLAIN4(16s32f, int16_t, float, rExact);
  // Not every 32-bit integer fits a float's 24-bit significand, so for this and the next line the
  // expected cast itself rounds to the nearest float.
  PLAIN(32u32f, uint32_t, float, C1R, 1, 1, rExact);
  PLAIN(32s32f, int32_t, float, C1R, 1, 1, rExact);
  PLAIN4(16u8u, uint16_t, uint8_t, rSat);
  PLAIN4(16s8u, int16_t, uint8_t, rSat);
  PLAIN4(32s8u, int32_t, uint8_t, rSat);
  PLAIN4(32s8s, int32_t, int8_t, rSat);
  // In the C1Rs forms the destination holds every non-negative source value, so only negative
  // sources saturate, to 0.
  PLAIN(8s8u, int8_t, uint8_t, C1Rs, 1, 1, rSat);
  PLAIN(8s16u, int8_t, uint16_t, C1Rs, 1, 1, rSat);
  PLAIN(8s32u, int8_t, uint32_t, C1Rs, 1, 1, rSat);
  PLAIN(16s16u, int16_t, uint16_t, C1Rs, 1, 1, rSat);
  PLAIN(16s32u, int16_t, uint32_t, C1Rs, 1, 1, rSat);
  PLAIN(32s32u, int32_t, uint32_t, C1Rs, 1, 1, rSat);
}

// 32f to integers by RoundMode; NaN: 8u C1/C3/C4 0 under modes 0 and 1 and
// 255 otherwise, 8u AC4 255, 16u 0, 8s 127, 16s 32767.
template <class D, class F>
void checkRound(const char* name, F f, int e, int c, bool ac4) {
  for (int mode : kModes) {
    Ref r{rRound, mode};
    // The 16u case has no line here because the default of 0 in Ref is already its NaN result.
    if (std::is_same_v<D, uint8_t>) r.nan = (ac4 || (mode != 0 && mode != 1)) ? 255 : 0;
    if (std::is_same_v<D, int8_t>) r.nan = 127;
    if (std::is_same_v<D, int16_t>) r.nan = 32767;
    checkCvt<float, D>(name, [f, mode](const float* s, int ss, D* d, int ds, ImageSize roi) { return f(s, ss, d, ds, roi, mode); },
                       e, c, r);
  }
}
// The last argument marks the AC4 form, whose NaN result for 8u is 255 in every mode.
#define ROUND4(pair, D)                                                                       \
  checkRound<D>("Convert " #pair " C1R", ovkiConvert_##pair##_C1R, 1, 1, false);                \
  checkRound<D>("Convert " #pair " C3R", ovkiConvert_##pair##_C3R, 3, 3, false);                \
  checkRound<D>("Convert " #pair " C4R", ovkiConvert_##pair##_C4R, 4, 4, false);                \
  checkRound<D>("Convert " #pair " AC4R", ovkiConvert_##pair##_AC4R, 4, 3, true)

TEST(ImageConvert, FloatByRoundMode) {
  ROUND4(32f8u, uint8_t);
  ROUND4(32f8s, int8_t);
  ROUND4(32f16u, uint16_t);
  ROUND4(32f16s, int16_t);
}

// Scaled conversions over modes and factors.
template <class S, class D, class F>
void checkScaled(const char* name, F f, long long zeroFrom, std::function<long double(int)> nanOf,
                 std::vector<int> factors) {
  for (int mode : kModes)
    for (int sf : factors) {
      // An empty nanOf, as passed for integer sources, gives 0, which is never used because
      // integers have no NaN.
      Ref r{rScaled, mode, sf, zeroFrom, nanOf ? nanOf(mode) : 0};
      checkCvt<S, D>(name,
                     [f, mode, sf](const S* s, int ss, D* d, int ds, ImageSize roi) { return f(s, ss, d, ds, roi, mode, sf); },
                     1, 1, r);
    }
}

// Holds the factors on both sides of each zero limit used below, such as 8 and 9 or 33 and 34. A
// new limit needs its two neighbours here, or the switch to zero goes untested. INT32_MIN cannot
// be negated in an int.
const std::vector<int> kIntFactors = {INT32_MIN, -40, -31, -16, -15, -8, -7, -6, -1, 0, 1, 2, 7, 8, 9,
                                      15,        16,  17,  18,  30,  31, 32, 33, 34, 100};
const std::vector<int> kFloatFactors = {INT32_MIN, -200, -20, -3, -1, 0, 1, 2, 5, 16, 40, 200, INT32_MAX};

#define SCALED_INT(pair, S, D, zf) \
  checkScaled<S, D>("Convert " #pair, ovkiConvert_##pair##_C1RSfs, zf, nullptr, kIntFactors)

// The last argument is the first factor that forces 0. It is not the same for all 16u sources:
// 16u16s still gives 1 for 65535 at factor 16 in the nearest modes, while 16u8s gives 0 there.
TEST(ImageConvert, IntegerScaleFactors) {
  SCALED_INT(8u8s, uint8_t, int8_t, 9);
  SCALED_INT(16u16s, uint16_t, int16_t, 17);
  SCALED_INT(16u8s, uint16_t, int8_t, 16);
  SCALED_INT(16s8s, int16_t, int8_t, 18);
  SCALED_INT(32u8u, uint32_t, uint8_t, 32);
  SCALED_INT(32u8s, uint32_t, int8_t, 32);
  SCALED_INT(32u16u, uint32_t, uint16_t, 34);
  SCALED_INT(32u16s, uint32_t, int16_t, 32);
  SCALED_INT(32u32s, uint32_t, int32_t, 33);
  SCALED_INT(32s16u, int32_t, uint16_t, 34);
  SCALED_INT(32s16s, int32_t, int16_t, 32);
}

TEST(ImageConvert, FloatScaleFactors) {
  auto zero = [](int) -> long double { return 0; };
  checkScaled<float, uint8_t>("Convert 32f8u Sfs", ovkiConvert_32f8u_C1RSfs, 1LL << 40, zero, kFloatFactors);
  checkScaled<float, int8_t>("Convert 32f8s Sfs", ovkiConvert_32f8s_C1RSfs, 1LL << 40, zero, kFloatFactors);
  checkScaled<float, uint16_t>("Convert 32f16u Sfs", ovkiConvert_32f16u_C1RSfs, 1LL << 40, zero, kFloatFactors);
  // Scaled 32f to 16s maps NaN to the minimum, unlike the unscaled form, which gives 32767.
  checkScaled<float, int16_t>("Convert 32f16s Sfs", ovkiConvert_32f16s_C1RSfs, 1LL << 40,
                              [](int) -> long double { return -32768; }, kFloatFactors);
  checkScaled<float, int32_t>("Convert 32f32s Sfs", ovkiConvert_32f32s_C1RSfs, 1LL << 40, zero, kFloatFactors);
  // 64f: NaN gives the minimum under modes 0 and 1, else the maximum.
  auto lo = [](long double l, long double h) {
    // The limits are captured by value because the returned lambda outlives this call.
    return [l, h](int mode) -> long double { return (mode == 0 || mode == 1) ? l : h; };
  };
  checkScaled<double, uint8_t>("Convert 64f8u", ovkiConvert_64f8u_C1RSfs, 1LL << 40, lo(0, 255), kFloatFactors);
  checkScaled<double, int8_t>("Convert 64f8s", ovkiConvert_64f8s_C1RSfs, 1LL << 40, lo(-128, 127), kFloatFactors);
  checkScaled<double, uint16_t>("Convert 64f16u", ovkiConvert_64f16u_C1RSfs, 1LL << 40, lo(0, 65535), kFloatFactors);
  checkScaled<double, int16_t>("Convert 64f16s", ovkiConvert_64f16s_C1RSfs, 1LL << 40, lo(-32768, 32767), kFloatFactors);
  // 32f to 32u, out of place and in place.
  for (int mode : kModes)
    for (int sf : {-200, -160, -159, -140, -3, 0, 3, 31, 128, 129, 200}) {
      Ref r{rF32U, mode, sf};
      checkCvt<float, uint32_t>(
          "Convert 32f32u",
          [mode, sf](const float* s, int ss, uint32_t* d, int ds, ImageSize roi) {
            return ovkiConvert_32f32u_C1RSfs(s, ss, d, ds, roi, mode, sf);
          },
          1, 1, r);
      std::vector<float> v = values<float>(100, 9);
      // A subnormal source, so that both forms must also agree on inputs below the normal float
      // range.
      v[7] = 1e-40f;
      std::vector<uint32_t> out(100);
      ASSERT_EQ(ovkiConvert_32f32u_C1RSfs(v.data(), 40, out.data(), 40, ImageSize{10, 10}, mode, sf), StatusOk);
      // Overwrites its own source, so it has to follow the out-of-place call. Afterwards v holds
      // integer bits in float storage, hence the comparison by memcmp.
      ASSERT_EQ(ovkiConvert_32f32u_C1IRSfs(v.data(), 40, ImageSize{10, 10}, mode, sf), StatusOk);
      ASSERT_EQ(std::memcmp(v.data(), out.data(), 400), 0) << mode << " " << sf;
    }
}

TEST(ImageConvert, ContractExamples) {
  const float f[3] = {2.5f, 3.5f, -2.5f};
  uint8_t u[3];
  int8_t s[3];
  // One row for each mode, one column for each source; -2.5 saturates to 0 in the unsigned type
  // whatever the rounding.
  const uint8_t wantU[3][3] = {{2, 3, 0}, {2, 4, 0}, {3, 4, 0}};
  const int8_t wantS[3][3] = {{2, 3, -2}, {2, 4, -2}, {3, 4, -3}};
  for (int m = 0; m < 3; ++m) {
    ASSERT_EQ(ovkiConvert_32f8u_C1R(f, 12, u, 3, ImageSize{3, 1}, m), StatusOk);
    ASSERT_EQ(ovkiConvert_32f8s_C1R(f, 12, s, 3, ImageSize{3, 1}, m), StatusOk);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(u[i], wantU[m][i]);
      EXPECT_EQ(s[i], wantS[m][i]);
    }
  }
  // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one, 16777216.
  // 2147483647 rounds up to 2^31.
  const int32_t big[2] = {16777217, 2147483647};
  float o[2];
  ASSERT_EQ(ovkiConvert_32s32f_C1R(big, 8, o, 8, ImageSize{2, 1}), StatusOk);
  EXPECT_EQ(o[0], 16777216.0f);
  EXPECT_EQ(o[1], 2147483648.0f);
  const uint32_t ub = 4294967295u;
  ASSERT_EQ(ovkiConvert_32u32f_C1R(&ub, 4, o, 4, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(o[0], 4294967296.0f);
  // Factor 1 halves the sources to 2.5, 3.5 and 4.5 before rounding, so ties arise only after the
  // scaling.
  const float g[3] = {5.0f, 7.0f, 9.0f};
  const uint8_t wantG[3][3] = {{2, 3, 4}, {2, 4, 4}, {3, 4, 5}};
  for (int m = 0; m < 3; ++m) {
    ASSERT_EQ(ovkiConvert_32f8u_C1RSfs(g, 12, u, 3, ImageSize{3, 1}, m, 1), StatusOk);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(u[i], wantG[m][i]);
  }
  uint32_t w = 0;
  // A subnormal times 2^140 is about 139.4, which truncates to 139. Treating the source as zero
  // would give 0.
  const float sub = 1.0e-40f;
  ASSERT_EQ(ovkiConvert_32f32u_C1RSfs(&sub, 4, &w, 4, ImageSize{1, 1}, 0, -140), StatusOk);
  EXPECT_EQ(w, 139u);
  const uint16_t big16 = 65535;
  // Starts at a nonzero value so that the expected 0 proves a write. 65535 / 65536 would round to
  // 1; the zero limit of 16 decides.
  int8_t q = 9;
  ASSERT_EQ(ovkiConvert_16u8s_C1RSfs(&big16, 2, &q, 1, ImageSize{1, 1}, 2, 16), StatusOk);
  EXPECT_EQ(q, 0);
  // At factor 31 the quotient is exactly -1. At 32 it is -0.5, which mode 2 would round to -1, but
  // the zero limit applies first.
  const int32_t mn = INT32_MIN;
  int16_t r16 = 9;
  ASSERT_EQ(ovkiConvert_32s16s_C1RSfs(&mn, 4, &r16, 2, ImageSize{1, 1}, 2, 31), StatusOk);
  EXPECT_EQ(r16, -1);
  ASSERT_EQ(ovkiConvert_32s16s_C1RSfs(&mn, 4, &r16, 2, ImageSize{1, 1}, 2, 32), StatusOk);
  EXPECT_EQ(r16, 0);
}

// OpenCV's convertTo: exact widening, saturating narrowing, and 32f to
// integers rounded half to even (no NaN in the data).
template <class S, class D>
void checkCv(CvtFn<S, D> fn, int sType, int dType, bool floatSrc) {
  const int w = 123, h = 7;
  ovktest::TestImage<S> s(w, h, 3);
  ovktest::TestImage<D> d(w, h, 1);
  if (floatSrc)
    for (int r = 0; r < h; ++r)
      for (int e = 0; e < w; ++e) s.at(r, e) = static_cast<S>((r * w + e) % 701) * 0.5f - 150.25f + (e % 3) * 40000.0f;
  // ms only wraps the memory of s with its byte step; md is allocated by convertTo.
  cv::Mat ms(h, w, sType, s.data(), s.step()), md;
  ms.convertTo(md, dType);
  ASSERT_EQ(fn(s.data(), s.step(), d.data(), d.step(), ImageSize{w, h}), StatusOk);
  for (int r = 0; r < h; ++r)
    for (int e = 0; e < w; ++e) ASSERT_TRUE(ovktest::sameBits(d.at(r, e), md.ptr<D>(r)[e])) << r << " " << e;
}

TEST(ImageConvert, MatchesOpenCv) {
  checkCv<uint8_t, float>(ovkiConvert_8u32f_C1R, CV_8U, CV_32F, false);
  checkCv<uint8_t, int16_t>(ovkiConvert_8u16s_C1R, CV_8U, CV_16S, false);
  checkCv<int8_t, int32_t>(ovkiConvert_8s32s_C1R, CV_8S, CV_32S, false);
  checkCv<uint16_t, float>(ovkiConvert_16u32f_C1R, CV_16U, CV_32F, false);
  checkCv<int16_t, float>(ovkiConvert_16s32f_C1R, CV_16S, CV_32F, false);
  checkCv<int16_t, int32_t>(ovkiConvert_16s32s_C1R, CV_16S, CV_32S, false);
  checkCv<int32_t, float>(ovkiConvert_32s32f_C1R, CV_32S, CV_32F, false);
  checkCv<uint16_t, uint8_t>(ovkiConvert_16u8u_C1R, CV_16U, CV_8U, false);
  checkCv<int16_t, uint8_t>(ovkiConvert_16s8u_C1R, CV_16S, CV_8U, false);
  checkCv<int32_t, uint8_t>(ovkiConvert_32s8u_C1R, CV_32S, CV_8U, false);
  checkCv<int32_t, int8_t>(ovkiConvert_32s8s_C1R, CV_32S, CV_8S, false);
  // Binds mode 1 to fit CvtFn; the auto destination pointer lets one adapter serve all four
  // integer types.
  auto mode1 = [](auto f) {
    return [f](const float* s, int ss, auto* d, int ds, ImageSize r) { return f(s, ss, d, ds, r, RoundNearestEven); };
  };
  checkCv<float, uint8_t>(mode1(ovkiConvert_32f8u_C1R), CV_32F, CV_8U, true);
  checkCv<float, int8_t>(mode1(ovkiConvert_32f8s_C1R), CV_32F, CV_8S, true);
  checkCv<float, uint16_t>(mode1(ovkiConvert_32f16u_C1R), CV_32F, CV_16U, true);
  checkCv<float, int16_t>(mode1(ovkiConvert_32f16s_C1R), CV_32F, CV_16S, true);
}

// The conversions neither read nor change the caller's MXCSR: under a
// rounding field of toward +infinity, mode 1 still rounds to nearest even
// and the register comes back as it was.
TEST(ImageConvert, CallerMxcsrUnchanged) {
  ovktest::FpEnvGuard guard;
  // 0x6000 covers the two rounding bits of MXCSR, which are cleared before the new direction is
  // set.
  const uint32_t mine = (ovktest::getMxcsr() & ~0x6000u) | 0x4000u;  // toward +infinity
  ovktest::setMxcsr(mine);
  const float f[4] = {2.5f, -2.5f, NAN, 1e10f};
  uint8_t u[4];
  int16_t s[4];
  uint32_t w[4];
  for (int m : {0, 1, 2}) {
    ASSERT_EQ(ovkiConvert_32f8u_C1R(f, 16, u, 4, ImageSize{4, 1}, m), StatusOk);
    ASSERT_EQ(ovkiConvert_32f16s_AC4R(f, 16, s, 8, ImageSize{1, 1}, m), StatusOk);
    ASSERT_EQ(ovkiConvert_32f32u_C1RSfs(f, 16, w, 16, ImageSize{4, 1}, m, 0), StatusOk);
    // The mask leaves out the low six bits, the sticky exception flags, which inexact or NaN
    // conversions may raise. The control bits above them must match.
    EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, mine & 0xFFC0u) << m;
  }
  ASSERT_EQ(ovkiConvert_32f8u_C1R(f, 16, u, 4, ImageSize{4, 1}, 1), StatusOk);
  // Rounding toward +infinity would give 3, so 2 shows that the caller's field was not used.
  EXPECT_EQ(u[0], 2);
  EXPECT_EQ(u[2], 0);
  EXPECT_EQ(u[3], 255);
}

// Rows long enough for the vector forms give the results of their modes
// under each of the four rounding fields of the caller's MXCSR (halves,
// values beside them, NaN and infinities among the sources).
TEST(ImageConvert, VectorRowsUnderEveryMxcsrRounding) {
  ovktest::FpEnvGuard guard;
  const uint32_t saved = ovktest::getMxcsr();
  const int n = 1000;
  const std::vector<float> src = values<float>(n, 24);
  std::vector<uint8_t> u(n);
  std::vector<int8_t> s8(n);
  std::vector<uint16_t> u16(n);
  std::vector<int16_t> s16(n);
  for (uint32_t field : {0x0000u, 0x2000u, 0x4000u, 0x6000u})
    for (int m : {0, 1, 2}) {
      ovktest::setMxcsr((saved & ~0x6000u) | field);
      ASSERT_EQ(ovkiConvert_32f8u_C1R(src.data(), 4 * n, u.data(), n, ImageSize{n, 1}, m), StatusOk);
      ASSERT_EQ(ovkiConvert_32f8s_C1R(src.data(), 4 * n, s8.data(), n, ImageSize{n, 1}, m), StatusOk);
      ASSERT_EQ(ovkiConvert_32f16u_C1R(src.data(), 4 * n, u16.data(), 2 * n, ImageSize{n, 1}, m), StatusOk);
      ASSERT_EQ(ovkiConvert_32f16s_C1R(src.data(), 4 * n, s16.data(), 2 * n, ImageSize{n, 1}, m), StatusOk);
      // Restored before the reference runs, so that the expected values and the assertions are
      // computed under the caller's original rounding.
      ovktest::setMxcsr(saved);
      const Ref r8u{rRound, m, 0, 1LL << 40, m == 2 ? 255.0L : 0.0L}, r8s{rRound, m, 0, 1LL << 40, 127.0L};
      const Ref r16u{rRound, m, 0, 1LL << 40, 0.0L}, r16s{rRound, m, 0, 1LL << 40, 32767.0L};
      for (int i = 0; i < n; ++i) {
        // The parentheses keep the comma of the template arguments from splitting the macro's
        // arguments.
        ASSERT_EQ(u[i], (refOf<float, uint8_t>(src[i], r8u))) << field << " " << m << " " << src[i];
        ASSERT_EQ(s8[i], (refOf<float, int8_t>(src[i], r8s))) << field << " " << m << " " << src[i];
        ASSERT_EQ(u16[i], (refOf<float, uint16_t>(src[i], r16u))) << field << " " << m << " " << src[i];
        ASSERT_EQ(s16[i], (refOf<float, int16_t>(src[i], r16s))) << field << " " << m << " " << src[i];
      }
    }
}

// Widening of images that reach the largest cache writes with
// non-temporal stores: the same values, at every destination alignment, and
// with a failed cache query.
TEST(ImageConvert, StreamingWideningMatches) {
  const int w = 1000, h = 70;
  std::vector<uint8_t> s8 = values<uint8_t>(static_cast<size_t>(w) * h + 8, 21);
  std::vector<int16_t> s16 = values<int16_t>(static_cast<size_t>(w) * h + 8, 22);
  // The float image takes 280000 bytes, which lies between the first two sizes, 1048576 and 65536;
  // the third pass makes the query report failure.
  for (int cache : {1 << 20, 1 << 16, 0}) {
    ovkCoreOverrideCacheSize(1, cache, cache ? StatusOk : StatusFailed);
    for (int off : {0, 1, 3}) {
      std::vector<float> f(static_cast<size_t>(w) * h + 8, -1.0f);
      std::vector<int32_t> i32(static_cast<size_t>(w) * h + 8, -1);
      ASSERT_EQ(ovkiConvert_8u32f_C1R(s8.data(), w, f.data() + off, 4 * w, ImageSize{w, h}), StatusOk);
      // 333 pixels of three channels cover 999 of the 1000 elements in a row, so the last one is
      // not converted and is left out of the check below.
      ASSERT_EQ(ovkiConvert_16s32s_C3R(s16.data(), 2 * w, i32.data() + off, 4 * w, ImageSize{w / 3, h}), StatusOk);
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
          ASSERT_EQ(f[off + r * w + x], static_cast<float>(s8[r * w + x])) << cache << " " << off;
          if (x < w / 3 * 3) {
            ASSERT_EQ(i32[off + r * w + x], s16[r * w + x]) << cache << " " << off;
          }
        }
      // The element just past the image must keep its fill value, which no 8u source can produce.
      EXPECT_EQ(f[off + w * h], -1.0f);
    }
  }
  // The override outlives this test, so it is switched off for those that follow.
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
}

// 32f to bytes over regions that reach the largest cache streams the
// destination from each row's first 64-byte boundary: every mode and NaN
// rule, rows starting at every distance from that boundary, padded and
// contiguous rows, bytes beyond the rows untouched.
TEST(ImageConvert, StreamingToBytesMatches) {
  // The destination has at least 70000 bytes, just above the 65536 set below; shrinking the image
  // could drop it under that size.
  const int w = 1000, h = 70;
  const std::vector<float> src = values<float>(static_cast<size_t>(w) * h, 23);
  ovkCoreOverrideCacheSize(1, 1 << 16, StatusOk);
  for (int mode : {0, 1, 2})
    for (int off : {0, 1, 31, 33, 63})
      for (int pad : {0, 5}) {
        // With padding the step is 1005, which is 45 modulo 64. As 45 is odd, any 64 successive
        // rows start at all 64 distances from a boundary, and 70 rows cover them. Contiguous rows
        // advance by 40 and meet only some.
        const int step = w + pad;
        std::vector<uint8_t> u(static_cast<size_t>(step) * h + 128, 0xA5), s8 = u;
        ASSERT_EQ(ovkiConvert_32f8u_C1R(src.data(), 4 * w, u.data() + off, step, ImageSize{w, h}, mode), StatusOk);
        ASSERT_EQ(ovkiConvert_32f8s_C1R(src.data(), 4 * w, reinterpret_cast<int8_t*>(s8.data()) + off, step, ImageSize{w, h}, mode),
                  StatusOk);
        const Ref ru{rRound, mode, 0, 1LL << 40, mode == 2 ? 255.0L : 0.0L}, rs{rRound, mode, 0, 1LL << 40, 127.0L};
        for (size_t k = 0; k < u.size(); ++k) {
          const long long at = static_cast<long long>(k) - off, r = at / step, x = at % step;
          // Bytes before the image, in the padding and after the last row must keep the fill. The
          // test for a negative position is needed because division truncates toward zero and
          // would give row 0.
          if (at < 0 || r >= h || x >= w) {
            ASSERT_EQ(u[k], 0xA5) << k;
            ASSERT_EQ(s8[k], 0xA5) << k;
            continue;
          }
          const float v = src[r * w + x];
          ASSERT_EQ(u[k], (refOf<float, uint8_t>(v, ru))) << mode << " " << off << " " << pad << " " << at;
          ASSERT_EQ(static_cast<int8_t>(s8[k]), (refOf<float, int8_t>(v, rs))) << mode << " " << off << " " << pad << " " << at;
        }
      }
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
}

// N-S-T, N-S and W-N-S-T; nothing written on failure.
TEST(ImageConvert, CheckOrders) {
  ovktest::TestImage<uint8_t> a(16, 2), d(64, 2);
  d.buf.snapshot();
  auto* d16 = reinterpret_cast<int16_t*>(d.data());
  // A null source and a zero width are both wrong here, so the status shows which check comes
  // first. This form reports the size, and the C1R form with the same arguments reports the
  // pointer.
  EXPECT_EQ(ovkiConvert_8u16s_C3R(nullptr, 16, d16, 64, ImageSize{0, 2}), StatusBadSize);
  EXPECT_EQ(ovkiConvert_8u16s_C1R(nullptr, 16, d16, 64, ImageSize{0, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiConvert_8u16s_C1R(a.data(), 0, d16, 64, ImageSize{4, 2}), StatusBadStep);
  EXPECT_EQ(ovkiConvert_8u16s_C1R(a.data(), 16, d16, 64, ImageSize{4, 0}), StatusBadSize);
  EXPECT_EQ(ovkiConvert_8s32s_C3R(nullptr, 16, nullptr, 64, ImageSize{0, 2}), StatusNullPointer);
  // The order belongs to the single export: with the same arguments, the 16u form reports the size
  // and the 16s form the pointer.
  EXPECT_EQ(ovkiConvert_32f16u_C4R(nullptr, 16, nullptr, 64, ImageSize{0, 2}, 1), StatusBadSize);
  EXPECT_EQ(ovkiConvert_32f16s_C4R(nullptr, 16, nullptr, 64, ImageSize{0, 2}, 1), StatusNullPointer);
  EXPECT_EQ(ovkiConvert_32f8u_C1RSfs(nullptr, 16, d.data(), 64, ImageSize{0, 0}, 1, 0), StatusNullPointer);
  EXPECT_TRUE(d.buf.unchanged());
  // N-S forms accept any step: a step of 0 rereads and rewrites one row.
  const int16_t src[3] = {-5, 7, 300};
  int32_t out[3] = {};
  // All four rows read the same three sources and write the same three results, so out ends as -5,
  // 7, 300.
  EXPECT_EQ(ovkiConvert_16s32s_C1R(src, 0, out, 0, ImageSize{3, 4}), StatusOk);
  EXPECT_EQ(out[2], 300);
  uint8_t o8[3] = {};
  EXPECT_EQ(ovkiConvert_16s8u_C1R(src, 0, o8, 3, ImageSize{3, 2}), StatusBadStep);
}

}  // namespace
