// ScaleC: every pair of element types and the in-place forms, accurate
// kernels against a double fused multiply-add reference, fast kernels
// against a single-precision one; the identity hand-over to Copy and
// Convert; OpenCV's convertTo(alpha, beta) where it matches; checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <opencv2/core.hpp>
#include <random>
#include <vector>

#include "image/byte_image.h"
#include "image/image_util.h"
#include "ovki.h"

namespace {

using ovktest::ByteImage;

// Reference conversion of a computed value to the destination type. Floating-point destinations
// take a plain cast. For integers, NaN becomes 0 (unsigned) or the lowest value (signed); other
// values round to the nearest integer, ties to even in the default rounding mode, then clamp to
// the range: 127.5 gives 128 as uint8_t but 127 as int8_t.
template <class D, class F>
D refInt(F r) {
  if constexpr (std::is_floating_point_v<D>) {
    return static_cast<D>(r);
  } else {
    // The lower clamp runs before rounding and turns minus infinity into a finite value. Plus
    // infinity needs no such step, because it compares greater than dhi below.
    const F lo = std::is_unsigned_v<D> ? F(0) : F(-2147483648.0);
    if (std::isnan(r)) return static_cast<D>(std::is_unsigned_v<D> ? 0 : std::numeric_limits<D>::min());
    if (r < lo) r = lo;
    const long double v = std::nearbyint(static_cast<long double>(r));
    const long double dlo = std::numeric_limits<D>::min(), dhi = std::numeric_limits<D>::max();
    return static_cast<D>(v < dlo ? dlo : v > dhi ? dhi : v);
  }
}

// Expected value of x * m + a with a single rounding in the chosen precision. The single-precision
// form rounds all three operands to float first, so a factor of 16777217.0 acts as 16777216 and
// 1e39 as infinity; tests of the two hints must not share expected values.
template <class S, class D>
D refScale(S x, double m, double a, bool acc) {
  if (acc) return refInt<D>(std::fma(static_cast<double>(x), m, a));
  return refInt<D>(std::fmaf(static_cast<float>(x), static_cast<float>(m), static_cast<float>(a)));
}

// Repeatable pseudo-random elements for a given seed. Integer types take raw random bits and so
// cover their full range; floating-point types mix special values with ranges that stress rounding
// and saturation.
template <class S>
std::vector<S> sourceValues(size_t n, uint64_t seed) {
  std::mt19937_64 g(seed);
  std::vector<S> v(n);
  for (auto& x : v) {
    const uint64_t b = g();
    if constexpr (std::is_integral_v<S>) {
      std::memcpy(&x, &b, sizeof(S));
    } else {
      // The top 53 bits give u in [0, 1). The class below comes from the lowest three bits and the
      // sign of infinity from bit 9, so neither choice is tied to the magnitude.
      const double u = static_cast<double>(b >> 11) / 9007199254740992.0;
      switch (b % 8) {
        case 0: x = static_cast<S>(NAN); break;
        case 1: x = static_cast<S>((b & 512) ? INFINITY : -INFINITY); break;
        // Half-integers from -499.5 to 499.5, which become rounding ties when the factor is 1 and
        // the offset is whole.
        case 2: x = static_cast<S>(std::floor(u * 1000.0 - 500.0) + 0.5); break;
        // Up to 5e11 in magnitude, mostly far outside int32_t, to exercise saturation.
        case 3: x = static_cast<S>((u - 0.5) * 1e12); break;
        // Half of the draws land here, between -28000 and 42000: negative for unsigned types and
        // above 32767 for int16_t.
        default: x = static_cast<S>((u - 0.4) * 70000.0); break;
      }
    }
  }
  return v;
}

struct Coef {
  double m, a;
};
// Chosen for their edge cases. A factor of 0.5 makes ties from odd integers, {-1, 255} inverts
// 8-bit data, and 1e10 and -3e9 leave the int32_t range for small inputs. 16777217, 1e39 and 1 +
// 2^-52 change when rounded to float, which separates the two references. The NaN entries make
// every result NaN.
const Coef kCoefs[] = {{2.5, -3.25}, {0.5, 0.0}, {-1.0, 255.0}, {1e10, 0.0}, {-3e9, 7.0}, {0.1, 0.0},
                       {16777217.0, 0.0}, {1e39, 7.0}, {NAN, 0.0}, {1.0, NAN}, {1.0, 0.5}, {1.0 + 0x1p-52, 0.0}};

template <class S, class D>
using ScaleFn = std::function<StatusCode(const S*, int, double, double, D*, int, ImageSize, AlgorithmHint)>;
template <class T>
using ScaleIFn = std::function<StatusCode(T*, int, double, double, ImageSize, AlgorithmHint)>;

// Runs one function over all coefficients, hints and geometries and compares the destination
// buffer byte by byte, so NaN bits and the sign of zero count too. The first mismatch ends the
// check for this type pair.
template <class S, class D>
void checkScale(const std::string& name, ScaleFn<S, D> fn) {
  struct G {
    int w, h, padS, padD, off;
  };
  // Width, height, source and destination padding in bytes, and a byte offset of the first
  // element. Offsets 1 and 3 misalign the wider element types, and widths such as 15, 33 and 65
  // leave a remainder after power-of-two blocks.
  static const G geos[] = {{1, 1, 0, 0, 0}, {15, 2, 0, 0, 0}, {65, 3, sizeof(S), 2 * sizeof(D), 1}, {33, 2, 0, 0, 3}};
  uint64_t seed = 11;
  for (const Coef& c : kCoefs)
    for (AlgorithmHint hint : {int{HintNone}, int{HintAccurate}, 7})
      for (const G& g : geos) {
        ByteImage<S> s(g.w, g.h, g.w * static_cast<int>(sizeof(S)) + g.padS, g.off);
        ByteImage<D> d(g.w, g.h, g.w * static_cast<int>(sizeof(D)) + g.padD, g.off);
        // A new seed for each combination varies the data while keeping a failure reproducible.
        const std::vector<S> v = sourceValues<S>(static_cast<size_t>(g.w) * g.h, ++seed);
        for (int r = 0; r < g.h; ++r)
          for (int e = 0; e < g.w; ++e) s.set(r, e, v[static_cast<size_t>(r) * g.w + e]);
        // Starts from the destination's content before the call and replaces just the elements, so
        // a write into the padding shows up as a difference.
        std::vector<uint8_t> want = d.bytes();
        // Only HintAccurate selects the double reference; HintNone and the value 7 are held to the
        // single-precision one. The double to double pair is computed in double under every hint.
        const bool acc = hint == HintAccurate || (std::is_same_v<S, double> && std::is_same_v<D, double>);
        for (int r = 0; r < g.h; ++r)
          for (int e = 0; e < g.w; ++e) {
            const D x = refScale<S, D>(s.get(r, e), c.m, c.a, acc);
            std::memcpy(want.data() + d.pos(r, e), &x, sizeof(D));
          }
        ASSERT_EQ(fn(s.data(), s.step(), c.m, c.a, d.data(), d.step(), ImageSize{g.w, g.h}, hint), StatusOk) << name;
        const std::vector<uint8_t> got = d.bytes();
        for (size_t i = 0; i < got.size(); ++i) {
          if (got[i] == want[i]) continue;
          const int r = static_cast<int>((i - g.off) / d.step()), e = static_cast<int>((i - g.off) % d.step() / sizeof(D));
          // The unary plus promotes 8-bit elements to int, so they print as numbers and not as
          // characters.
          FAIL() << name << " m=" << c.m << " a=" << c.a << " hint=" << hint << " w=" << g.w << " r=" << r << " e=" << e
                 << " src=" << +s.get(r, e) << " got=" << +d.get(r, e) << " want="
                 << +refScale<S, D>(s.get(r, e), c.m, c.a, acc);
        }
      }
}

// The suffixes are pasted into the function name, so SC(8u, 32f, uint8_t, float) tests
// ovkiScaleC_8u32f_C1R. The C++ types must agree with them, or the function does not convert to
// ScaleFn and the line fails to compile.
#define SC(a, b, S, D) checkScale<S, D>("ScaleC " #a #b, ovkiScaleC_##a##b##_C1R)
#define SC_SAME(a, T) checkScale<T, T>("ScaleC " #a, ovkiScaleC_##a##_C1R)

TEST(ImageScaleC, FromEightBit) {
  SC_SAME(8u, uint8_t);
  SC(8u, 8s, uint8_t, int8_t);
  SC(8u, 16u, uint8_t, uint16_t);
  SC(8u, 16s, uint8_t, int16_t);
  SC(8u, 32s, uint8_t, int32_t);
  SC(8u, 32f, uint8_t, float);
  SC(8u, 64f, uint8_t, double);
  SC_SAME(8s, int8_t);
  SC(8s, 8u, int8_t, uint8_t);
  SC(8s, 16u, int8_t, uint16_t);
  SC(8s, 16s, int8_t, int16_t);
  SC(8s, 32s, int8_t, int32_t);
  SC(8s, 32f, int8_t, float);
  SC(8s, 64f, int8_t, double);
}

TEST(ImageScaleC, FromWiderTypes) {
  SC_SAME(16u, uint16_t);
  SC(16u, 8u, uint16_t, uint8_t);
  SC(16u, 8s, uint16_t, int8_t);
  SC(16u, 16s, uint16_t, int16_t);
  SC(16u, 32s, uint16_t, int32_t);
  SC(16u, 32f, uint16_t, float);
  SC(16u, 64f, uint16_t, double);
  SC_SAME(16s, int16_t);
  SC(16s, 8u, int16_t, uint8_t);
  SC(16s, 8s, int16_t, int8_t);
  SC(16s, 16u, int16_t, uint16_t);
  SC(16s, 32s, int16_t, int32_t);
  SC(16s, 32f, int16_t, float);
  SC(16s, 64f, int16_t, double);
  SC_SAME(32s, int32_t);
  SC(32s, 8u, int32_t, uint8_t);
  SC(32s, 8s, int32_t, int8_t);
  SC(32s, 16u, int32_t, uint16_t);
  SC(32s, 16s, int32_t, int16_t);
  SC(32s, 32f, int32_t, float);
  SC(32s, 64f, int32_t, double);
  SC_SAME(32f, float);
  SC(32f, 8u, float, uint8_t);
  SC(32f, 8s, float, int8_t);
  SC(32f, 16u, float, uint16_t);
  SC(32f, 16s, float, int16_t);
  SC(32f, 32s, float, int32_t);
  SC(32f, 64f, float, double);
  SC_SAME(64f, double);
  SC(64f, 8u, double, uint8_t);
  SC(64f, 8s, double, int8_t);
  SC(64f, 16u, double, uint16_t);
  SC(64f, 16s, double, int16_t);
  SC(64f, 32s, double, int32_t);
  SC(64f, 32f, double, float);
}

// Requires the in-place form to give the same bits as the out-of-place one, whose values
// checkScale covers. memcmp lets equal NaN results match, which a comparison with == would reject.
template <class T>
void checkInPlace(const char* name, ScaleFn<T, T> fn, ScaleIFn<T> fnI) {
  const int w = 37, h = 3;
  for (const Coef& c : kCoefs)
    for (AlgorithmHint hint : {int{HintFast}, int{HintAccurate}}) {
      // The source is rebuilt for each combination because the in-place call overwrites it; for
      // the same reason the out-of-place call has to come first.
      std::vector<T> v = sourceValues<T>(static_cast<size_t>(w) * h, 5), out(v.size());
      ASSERT_EQ(fn(v.data(), w * sizeof(T), c.m, c.a, out.data(), w * sizeof(T), ImageSize{w, h}, hint), StatusOk);
      ASSERT_EQ(fnI(v.data(), w * sizeof(T), c.m, c.a, ImageSize{w, h}, hint), StatusOk);
      ASSERT_EQ(std::memcmp(v.data(), out.data(), v.size() * sizeof(T)), 0) << name << " m=" << c.m;
    }
}

TEST(ImageScaleC, InPlaceEqualsOutOfPlace) {
  checkInPlace<uint8_t>("8u", ovkiScaleC_8u_C1R, ovkiScaleC_8u_C1IR);
  checkInPlace<int8_t>("8s", ovkiScaleC_8s_C1R, ovkiScaleC_8s_C1IR);
  checkInPlace<uint16_t>("16u", ovkiScaleC_16u_C1R, ovkiScaleC_16u_C1IR);
  checkInPlace<int16_t>("16s", ovkiScaleC_16s_C1R, ovkiScaleC_16s_C1IR);
  checkInPlace<int32_t>("32s", ovkiScaleC_32s_C1R, ovkiScaleC_32s_C1IR);
  checkInPlace<float>("32f", ovkiScaleC_32f_C1R, ovkiScaleC_32f_C1IR);
  checkInPlace<double>("64f", ovkiScaleC_64f_C1R, ovkiScaleC_64f_C1IR);
  uint8_t img[1000];
  for (int i = 0; i < 1000; ++i) img[i] = static_cast<uint8_t>(i * 7);
  // A long single row with results that are exact in float. At i = 37 the source is 259 mod 256 =
  // 3 and the result 252.
  ASSERT_EQ(ovkiScaleC_8u_C1IR(img, 1000, -1.0, 255.0, ImageSize{1000, 1}, HintFast), StatusOk);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(img[i], 255 - static_cast<uint8_t>(i * 7));
}

// The identity goes to the Copy or Convert of the pair, with their checks.
TEST(ImageScaleC, IdentityHandOver) {
  const int w = 19, h = 2;
  std::vector<float> f = sourceValues<float>(w * h, 3);
  std::vector<uint8_t> a(w * h), b(w * h);
  // The factor is the double just below 1. Rounded to float it is exactly 1, and an offset of -0.0
  // compares equal to zero, so this counts as the identity.
  ASSERT_EQ(ovkiScaleC_32f8u_C1R(f.data(), w * 4, 1.0 - 0x1p-53, -0.0, a.data(), w, ImageSize{w, h}, HintFast), StatusOk);
  ASSERT_EQ(ovkiConvert_32f8u_C1R(f.data(), w * 4, b.data(), w, ImageSize{w, h}, RoundNearestEven), StatusOk);
  EXPECT_EQ(a, b);  // NaN gives 0 through Convert, as the kernels would too
  std::vector<int16_t> s16 = sourceValues<int16_t>(w * h, 4);
  std::vector<int8_t> c(w * h), e(w * h);
  // An offset of 1e-300 is not zero in double but vanishes in float, and it cannot change a
  // rounded integer.
  ASSERT_EQ(ovkiScaleC_16s8s_C1R(s16.data(), w * 2, 1.0, 1e-300, c.data(), w, ImageSize{w, h}, HintAccurate), StatusOk);
  ASSERT_EQ(ovkiConvert_16s8s_C1RSfs(s16.data(), w * 2, e.data(), w, ImageSize{w, h}, RoundNearestEven, 0), StatusOk);
  EXPECT_EQ(c, e);
  // The copy checks no steps; the kernel path does.
  std::vector<uint8_t> src(8, 5), dst(8, 0);
  // With zero steps and one row the identity still succeeds, while a factor of 2 on the same
  // source step is refused.
  EXPECT_EQ(ovkiScaleC_8u_C1R(src.data(), 0, 1.0, 0.0, dst.data(), 0, ImageSize{8, 1}, HintFast), StatusOk);
  EXPECT_EQ(dst[7], 5);
  EXPECT_EQ(ovkiScaleC_8u_C1R(src.data(), 0, 2.0, 0.0, dst.data(), 8, ImageSize{8, 1}, HintFast), StatusBadStep);
  EXPECT_EQ(ovkiScaleC_8u_C1R(nullptr, 8, 1.0, 0.0, dst.data(), 8, ImageSize{8, 1}, HintFast), StatusNullPointer);
  // A null pointer is reported ahead of an empty region, and on the next line the empty region
  // ahead of zero steps.
  EXPECT_EQ(ovkiScaleC_8u_C1R(src.data(), 8, 2.0, 0.0, nullptr, 8, ImageSize{0, 1}, HintFast), StatusNullPointer);
  EXPECT_EQ(ovkiScaleC_8u_C1R(src.data(), 0, 2.0, 0.0, dst.data(), 0, ImageSize{0, 1}, HintFast), StatusBadSize);
  // 64f sources have no hand-over: the kernel computes the identity.
  const double x[2] = {0.1, -7.5};
  float y[2];
  EXPECT_EQ(ovkiScaleC_64f32f_C1R(x, 16, 1.0, 0.0, y, 8, ImageSize{2, 1}, HintAccurate), StatusOk);
  EXPECT_EQ(y[0], 0.1f);
}

TEST(ImageScaleC, ContractExamples) {
  const uint8_t s[3] = {5, 7, 255};
  uint8_t d[3];
  for (AlgorithmHint h : {int{HintFast}, int{HintAccurate}}) {
    // The products are 2.5, 3.5 and 127.5. Ties go to the even neighbour, giving 2, 4 and 128, and
    // all are exact in float, so both hints agree.
    ASSERT_EQ(ovkiScaleC_8u_C1R(s, 3, 0.5, 0.0, d, 3, ImageSize{3, 1}, h), StatusOk);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[1], 4);
    EXPECT_EQ(d[2], 128);
  }
  const uint8_t one = 1;
  double o;
  ASSERT_EQ(ovkiScaleC_8u64f_C1R(&one, 1, 0.1, 0.0, &o, 8, ImageSize{1, 1}, HintAccurate), StatusOk);
  EXPECT_EQ(o, 0.1);
  ASSERT_EQ(ovkiScaleC_8u64f_C1R(&one, 1, 0.1, 0.0, &o, 8, ImageSize{1, 1}, HintFast), StatusOk);
  // This is 0.1f widened to double: the fast path rounds the factor to float even for a double
  // destination.
  EXPECT_EQ(o, 0.100000001490116119384765625);
  int32_t i32;
  ASSERT_EQ(ovkiScaleC_8u32s_C1R(&one, 1, 16777217.0, 0.0, &i32, 4, ImageSize{1, 1}, HintAccurate), StatusOk);
  EXPECT_EQ(i32, 16777217);
  // 16777217 is 2^24 + 1, halfway between two floats, and rounds to the even one, 16777216.
  ASSERT_EQ(ovkiScaleC_8u32s_C1R(&one, 1, 16777217.0, 0.0, &i32, 4, ImageSize{1, 1}, HintFast), StatusOk);
  EXPECT_EQ(i32, 16777216);
  const int16_t big = 32767;
  int16_t r;
  // The product 3276700000 exceeds even int32_t, so the result must saturate and not wrap.
  ASSERT_EQ(ovkiScaleC_16s_C1R(&big, 2, 100000.0, 0.0, &r, 2, ImageSize{1, 1}, HintFast), StatusOk);
  EXPECT_EQ(r, 32767);
  const double huge = 1e300;
  uint8_t u;
  ASSERT_EQ(ovkiScaleC_64f8u_C1R(&huge, 8, 1e-300, 0.0, &u, 1, ImageSize{1, 1}, HintAccurate), StatusOk);
  EXPECT_EQ(u, 1);
  // In float 1e300 becomes infinity and 1e-300 becomes 0. Their product is NaN, which an unsigned
  // destination stores as 0; in double the same product rounds to 1.
  ASSERT_EQ(ovkiScaleC_64f8u_C1R(&huge, 8, 1e-300, 0.0, &u, 1, ImageSize{1, 1}, HintFast), StatusOk);
  EXPECT_EQ(u, 0);
}

// Steps round down to whole elements: padding of less than an element is a
// contiguous image.
TEST(ImageScaleC, StepsInWholeElements) {
  const int w = 20, h = 3;
  std::vector<uint16_t> s = sourceValues<uint16_t>(w * h + 8, 7);
  std::vector<float> d0(w * h + 8), d1(w * h + 8);
  ASSERT_EQ(ovkiScaleC_16u32f_C1R(s.data(), 2 * w, 0.5, 1.0, d0.data(), 4 * w, ImageSize{w, h}, HintFast), StatusOk);
  // A source step of 41 bytes counts as 20 elements of two bytes and a destination step of 83 as
  // 20 floats, the same layout as the exact steps above. Comparing whole vectors also covers the
  // eight spare elements at the end.
  ASSERT_EQ(ovkiScaleC_16u32f_C1R(s.data(), 2 * w + 1, 0.5, 1.0, d1.data(), 4 * w + 3, ImageSize{w, h}, HintFast), StatusOk);
  EXPECT_EQ(d0, d1);
}

TEST(ImageScaleC, MatchesOpenCv) {
  const int w = 211, h = 5;
  ovktest::TestImage<uint8_t> s(w, h, 3);
  ovktest::TestImage<float> d(w, h, 1);
  // The Mat header refers to the pixels of s without copying them, so both libraries read the same
  // data.
  cv::Mat ms(h, w, CV_8U, s.data(), s.step()), md;
  // Half of an 8-bit value minus 3 is exact in float, so both hints must equal OpenCV without a
  // tolerance.
  ms.convertTo(md, CV_32F, 0.5, -3.0);
  for (AlgorithmHint hint : {int{HintFast}, int{HintAccurate}}) {
    ASSERT_EQ(ovkiScaleC_8u32f_C1R(s.data(), s.step(), 0.5, -3.0, d.data(), d.step(), ImageSize{w, h}, hint), StatusOk);
    for (int r = 0; r < h; ++r)
      for (int e = 0; e < w; ++e) ASSERT_EQ(d.at(r, e), md.ptr<float>(r)[e]);
  }
  ovktest::TestImage<uint8_t> d8(w, h, 2);
  // Results are multiples of a quarter, ties included: 2 gives 3.5 and rounds to 4, 6 gives 6.5
  // and rounds to 6. md is reallocated here for the new element type, after its float content has
  // been used.
  ms.convertTo(md, CV_8U, 0.75, 2.0);
  ASSERT_EQ(ovkiScaleC_8u_C1R(s.data(), s.step(), 0.75, 2.0, d8.data(), d8.step(), ImageSize{w, h}, HintAccurate), StatusOk);
  for (int r = 0; r < h; ++r)
    for (int e = 0; e < w; ++e) ASSERT_EQ(d8.at(r, e), md.ptr<uint8_t>(r)[e]);
}

}  // namespace
