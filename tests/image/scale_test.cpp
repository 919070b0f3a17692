// Scale (range mapping): every pair and layout against the mappings written
// out plainly, at odd offsets and padded or contiguous rows, alpha kept;
// the contract's examples; within 1 of OpenCV's convertTo; the check order
// with nothing written and the caller's rounding mode kept.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "image/byte_image.h"
#include "ovki.h"

namespace {

// Holds each range mapping as a plain scalar lambda and compares the library with it byte for
// byte. The mapping tests pass a lambda factory to LAYOUTS, which wraps the four channel layouts
// of a pair and hands each to check; that fills a source, predicts the whole destination buffer
// and only then makes the call. Single pixels with literal results, all 16-bit inputs and OpenCV
// serve as further references. The models round with nearbyint, so they rely on the thread's
// rounding mode being to nearest, and the last test restores it after changing it.
float bitsF(uint32_t b) {
  float f;
  std::memcpy(&f, &b, 4);
  return f;
}
// Copying the bytes gives the exact bit pattern without the aliasing trouble of a pointer cast.
double bitsD(uint64_t b) {
  double f;
  std::memcpy(&f, &b, 8);
  return f;
}

// Advances the caller's state x, so a fixed seed repeats the same sequence. Floats include NaN and
// both infinities; integers hit a type limit about one time in seven.
template <class S>
S randomValue(uint64_t& x) {
  x = x * 6364136223846793005ull + 1442695040888963407ull;
  // The low bits of a generator modulo 2^64 repeat after short periods, so only the upper half is
  // used.
  const uint32_t r = static_cast<uint32_t>(x >> 32);
  if constexpr (std::is_same_v<S, float>) {
    const int k = r % 16;
    if (k == 0) return NAN;
    if (k == 1) return INFINITY;
    if (k == 2) return -INFINITY;
    // The signed remainder spans -3999 to 3999, giving finite values from about -5.5 to 2.5, on
    // both sides of most of the tested lower bounds.
    return static_cast<float>(static_cast<int32_t>(r) % 4000) / 1000.0f - 1.5f;
  } else {
    if (r % 7 == 0) return (r & 8) ? std::numeric_limits<S>::max() : std::numeric_limits<S>::min();
    return static_cast<S>(r);
  }
}

// Runs fn over sources of every geometry and compares with model per
// element; kAC4: elements 3 of every pixel untouched.
template <class S, class D>
void check(const char* name, int elems, int computed, std::function<StatusCode(const S*, int, D*, int, ImageSize)> fn,
           std::function<D(S)> model) {
  // Width, height, row padding in elements and the offset passed to ByteImage. Zero padding gives
  // contiguous rows.
  const int geoms[][4] = {{1, 1, 0, 0}, {19, 3, 3, 1}, {40, 2, 1, 3}, {33, 4, 0, 0}, {300, 2, 2, 1}};
  for (const auto& g : geoms) {
    const int w = g[0], h = g[1], n = w * elems;
    ovktest::ByteImage<S> s(n, h, n * int(sizeof(S)) + g[2] * int(sizeof(S)), g[3]);
    ovktest::ByteImage<D> d(n, h, n * int(sizeof(D)) + g[2] * int(sizeof(D)), g[3]);
    uint64_t x = w * 77 + h;
    for (int r = 0; r < h; ++r)
      for (int e = 0; e < n; ++e) s.set(r, e, randomValue<S>(x));
    // The expectation starts as the destination's content before the call, so row padding and
    // skipped alpha elements must come back unchanged.
    auto want = d.bytes();
    for (int r = 0; r < h; ++r)
      for (int e = 0; e < n; ++e)
        if (e % elems < computed) {
          const D v = model(s.get(r, e));
          std::memcpy(want.data() + d.pos(r, e), &v, sizeof(D));
        }
    ASSERT_EQ(fn(s.data(), s.step(), d.data(), d.step(), ImageSize{w, h}), StatusOk) << name;
    const auto got = d.bytes();
    // Comparing bytes rather than values makes float results match bit for bit; even 0 and -0
    // would differ.
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << name << " w " << w << " byte " << i;
  }
}

// The range tests come before the cast because converting an out-of-range double to uint8_t is
// undefined. NaN fails both comparisons, so it needs its own test, giving 0.
uint8_t sat8(double v) { return v != v ? 0 : v < 0 ? 0 : v > 255 ? 255 : static_cast<uint8_t>(std::nearbyint(v)); }

// model is a factory called with true only for AC4, because the float mappings compute that layout
// differently. extra carries the trailing arguments together with their leading comma.
#define LAYOUTS(pair, S, D, extra, model)                                                                      \
  check<S, D>("Scale " #pair " C1", 1, 1, [&](const S* s, int ss, D* d, int ds, ImageSize r) {                 \
    return ovkiScale_##pair##_C1R(s, ss, d, ds, r extra); }, model(false));                                    \
  check<S, D>("Scale " #pair " C3", 3, 3, [&](const S* s, int ss, D* d, int ds, ImageSize r) {                 \
    return ovkiScale_##pair##_C3R(s, ss, d, ds, r extra); }, model(false));                                    \
  check<S, D>("Scale " #pair " C4", 4, 4, [&](const S* s, int ss, D* d, int ds, ImageSize r) {                 \
    return ovkiScale_##pair##_C4R(s, ss, d, ds, r extra); }, model(false));                                    \
  check<S, D>("Scale " #pair " AC4", 4, 3, [&](const S* s, int ss, D* d, int ds, ImageSize r) {                \
    return ovkiScale_##pair##_AC4R(s, ss, d, ds, r extra); }, model(true))
#define NONE
// A literal comma would split the macro's argument list; this one expands only after the arguments
// have been separated.
#define COMMA ,

TEST(ImageScale, EveryPairAndLayout) {
  auto w16u = [](bool) { return [](uint8_t s) { return uint16_t(257 * s); }; };
  auto w16s = [](bool) { return [](uint8_t s) { return int16_t(257 * s - 32768); }; };
  // The product needs 64 bits: 255 gives 4294967295, which becomes 2147483647 after the
  // subtraction.
  auto w32s = [](bool) { return [](uint8_t s) { return int32_t(int64_t{16843009} * s - 2147483648LL); }; };
  LAYOUTS(8u16u, uint8_t, uint16_t, NONE, w16u);
  LAYOUTS(8u16s, uint8_t, int16_t, NONE, w16s);
  LAYOUTS(8u32s, uint8_t, int32_t, NONE, w32s);
  for (float lo : {0.0f, -1.0f, 3.5f})
    for (float hi : {1.0f, 7.25f, 1e6f}) {
      // Skips 3.5 with 1.0, an empty range that the functions reject with a status instead of
      // mapping.
      if (hi <= lo) continue;
      auto m = [&](bool ac4) {
        return [=](uint8_t s) {
          const float k = (hi - lo) * bitsF(0x3B808081);
          // AC4 rounds once, in a fused multiply-add. The other layouts round the product first,
          // and volatile keeps the compiler from fusing the two steps, which could change the last
          // bit.
          if (ac4) return std::fma(float(s), k, lo);
          volatile float p = float(s) * k;
          return p + lo;
        };
      };
      LAYOUTS(8u32f, uint8_t, float, COMMA lo COMMA hi, m);
      auto f = [&](bool ac4) {
        return [=](float s) {
          const float k = 255.0f / (hi - lo), o = k * -lo;
          // Here the fused form belongs to the layouts without alpha. They clamp only after
          // scaling, so NaN reaches sat8 and becomes 0.
          if (!ac4) return sat8(std::fma(s, k, o));
          // AC4 clamps the source first. NaN fails the comparison and is replaced by hi, so it
          // ends at 255 instead of 0.
          float x = s < hi ? s : hi;
          x = x > lo ? x : lo;
          volatile float p = x * k;
          return sat8(p + o);
        };
      };
      LAYOUTS(32f8u, float, uint8_t, COMMA lo COMMA hi, f);
    }
  for (int hint : {0, 1, 2, 5}) {
    // Only 2 selects the rounding formula; 0, 1 and 5 must all give the shift formula.
    const bool acc = hint == 2;
    auto u = [&](bool) {
      return [=](uint16_t s) {
        if (acc) return uint8_t(std::nearbyint(float(s) * bitsF(0x3B7F00FF)));
        const int t = s - 32768;
        // Shifts round towards minus infinity. For s = 1, t is -32767 and t >> 8 is -128, leaving
        // -32639, which shifts to -128 and gives 0. For s = 32767, t is -1, the difference is 0
        // and the result is already 128.
        return uint8_t(((t - (t >> 8)) >> 8) + 128);
      };
    };
    auto i16 = [&](bool) {
      return [=](int16_t s) {
        if (acc) return uint8_t(std::nearbyint(float(s + 32768) * bitsF(0x3B7F00FF)));
        const int t = s;
        return uint8_t(((t - (t >> 8)) >> 8) + 128);
      };
    };
    auto i32 = [&](bool) {
      return [=](int32_t s) {
        if (acc) {
          // The volatile product is rounded to double before the addition, so no fused operation
          // can shift the boundary between -1, which gives 127, and 0, which gives 128.
          volatile double p = double(s) * bitsD(0x3E6FE000001FE000);
          return uint8_t(std::nearbyint(p + bitsD(0x405FE000001FE000)));
        }
        // s >> 8 has the sign of s and a smaller magnitude, so the subtraction cannot overflow,
        // even for INT32_MIN.
        return uint8_t(((s - (s >> 8)) >> 24) + 128);
      };
    };
    LAYOUTS(16u8u, uint16_t, uint8_t, COMMA AlgorithmHint(hint), u);
    LAYOUTS(16s8u, int16_t, uint8_t, COMMA AlgorithmHint(hint), i16);
    LAYOUTS(32s8u, int32_t, uint8_t, COMMA AlgorithmHint(hint), i32);
  }
}

// Maps a single pixel, with steps of exactly one element. Callers wrap the call in extra
// parentheses because the commas in its template arguments would split the EXPECT_EQ macro's
// arguments.
template <class S, class D, class F, class... A>
D one(F fn, S s, A... a) {
  D d{};
  EXPECT_EQ(fn(&s, int(sizeof(S)), &d, int(sizeof(D)), ImageSize{1, 1}, a...), StatusOk);
  return d;
}

TEST(ImageScale, ContractExamples) {
  EXPECT_EQ((one<uint8_t, uint16_t>(ovkiScale_8u16u_C1R, 1)), 257);
  EXPECT_EQ((one<uint8_t, int16_t>(ovkiScale_8u16s_C1R, 128)), 128);
  EXPECT_EQ((one<uint8_t, int32_t>(ovkiScale_8u32s_C1R, 128)), 8421504);
  EXPECT_EQ((one<uint8_t, float>(ovkiScale_8u32f_C1R, 1, 0.0f, 1.0f)), bitsF(0x3B808081));
  EXPECT_EQ((one<uint8_t, float>(ovkiScale_8u32f_C1R, 255, 0.0f, 1.0f)), 1.0f);
  EXPECT_EQ((one<uint8_t, float>(ovkiScale_8u32f_C1R, 0, -1.0f, 1.0f)), -1.0f);
  EXPECT_EQ((one<uint8_t, float>(ovkiScale_8u32f_C1R, 255, -1.0f, 1.0f)), 1.0f);
  // Rounded quotients by 257: 128 gives 0.498 and so 0, 32768 gives 127.502 and so 128, 65279
  // gives 254.004 and so 254.
  const int acc[] = {128, 256, 32768, 65279, 65535}, accWant[] = {0, 1, 128, 254, 255};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ((one<uint16_t, uint8_t>(ovkiScale_16u8u_C1R, uint16_t(acc[i]), AlgorithmHint(HintAccurate))), accWant[i]);
  // The shift formula differs from rounding at 128, which gives 1 here and 0 above.
  const int fst[] = {1, 128, 32767, 32768, 65535}, fstWant[] = {0, 1, 128, 128, 255};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ((one<uint16_t, uint8_t>(ovkiScale_16u8u_C1R, uint16_t(fst[i]), AlgorithmHint(HintFast))), fstWant[i]);
  EXPECT_EQ((one<int16_t, uint8_t>(ovkiScale_16s8u_C1R, int16_t(-32768), AlgorithmHint(HintAccurate))), 0);
  EXPECT_EQ((one<int16_t, uint8_t>(ovkiScale_16s8u_C1R, int16_t(32767), AlgorithmHint(HintNone))), 255);
  EXPECT_EQ((one<int32_t, uint8_t>(ovkiScale_32s8u_C1R, -1, AlgorithmHint(HintAccurate))), 127);
  EXPECT_EQ((one<int32_t, uint8_t>(ovkiScale_32s8u_C1R, 0, AlgorithmHint(HintAccurate))), 128);
  EXPECT_EQ((one<int32_t, uint8_t>(ovkiScale_32s8u_C1R, -1, AlgorithmHint(HintFast))), 128);
  EXPECT_EQ((one<int32_t, uint8_t>(ovkiScale_32s8u_C1R, INT32_MIN, AlgorithmHint(HintFast))), 0);
  // 0.5 scales to exactly 127.5, and the tie goes to the even 128.
  EXPECT_EQ((one<float, uint8_t>(ovkiScale_32f8u_C1R, 0.5f, 0.0f, 1.0f)), 128);
  EXPECT_EQ((one<float, uint8_t>(ovkiScale_32f8u_C1R, -3.0f, 0.0f, 1.0f)), 0);
  EXPECT_EQ((one<float, uint8_t>(ovkiScale_32f8u_C1R, 1e20f, 0.0f, 1.0f)), 255);
  EXPECT_EQ((one<float, uint8_t>(ovkiScale_32f8u_C1R, NAN, 0.0f, 1.0f)), 0);
  // NaN becomes the upper bound in this layout, 2.0 is clamped to it, and the fourth element must
  // not replace the 42.
  const float nanPx[4] = {NAN, 0.25f, 2.0f, 9.0f};
  uint8_t out[4] = {0, 0, 0, 42};
  ASSERT_EQ(ovkiScale_32f8u_AC4R(nanPx, 16, out, 4, ImageSize{1, 1}, 0.0f, 1.0f), StatusOk);
  EXPECT_EQ(out[0], 255);
  EXPECT_EQ(out[2], 255);
  EXPECT_EQ(out[3], 42);
}

TEST(ImageScale, EverySixteenBitValue) {
  std::vector<uint16_t> u(65536);
  std::vector<int16_t> v(65536);
  std::vector<uint8_t> d(65536);
  // v[i] is u[i] shifted down by 32768, so both source types share one expected value per index.
  for (int i = 0; i < 65536; ++i) u[i] = uint16_t(i), v[i] = int16_t(i - 32768);
  for (int hint : {1, 2}) {
    ASSERT_EQ(ovkiScale_16u8u_C1R(u.data(), 512, d.data(), 256, ImageSize{256, 256}, AlgorithmHint(hint)), StatusOk);
    for (int i = 0; i < 65536; ++i) {
      const int t = i - 32768;
      const int want = hint == 2 ? int(std::nearbyint(float(i) * bitsF(0x3B7F00FF))) : ((t - (t >> 8)) >> 8) + 128;
      ASSERT_EQ(d[i], want) << i;
    }
    ASSERT_EQ(ovkiScale_16s8u_C1R(v.data(), 512, d.data(), 256, ImageSize{256, 256}, AlgorithmHint(hint)), StatusOk);
    for (int i = 0; i < 65536; ++i) {
      const int t = i - 32768;
      const int want = hint == 2 ? int(std::nearbyint(float(i) * bitsF(0x3B7F00FF))) : ((t - (t >> 8)) >> 8) + 128;
      ASSERT_EQ(d[i], want) << i;
    }
  }
}

TEST(ImageScale, WithinOneOfOpenCv) {
  cv::setNumThreads(1);
  cv::Mat a(5, 77, CV_16UC3), want, got(a.size(), CV_8UC3);
  cv::randu(a, 0, 65536);
  a.convertTo(want, CV_8U, 1.0 / 257);
  for (int hint : {0, 2}) {
    ASSERT_EQ(ovkiScale_16u8u_C3R(a.ptr<uint16_t>(), int(a.step), got.data, int(got.step), ImageSize{a.cols, a.rows},
                                  AlgorithmHint(hint)),
              StatusOk);
    // The shift formula may differ from the rounded quotient by one, as at 128, so equality cannot
    // be asked for hint 0.
    EXPECT_LE(cv::norm(want, got, cv::NORM_INF), 1.0) << hint;
  }
  cv::Mat b(5, 77, CV_8UC1), wantF, gotF(b.size(), CV_32F);
  cv::randu(b, 0, 256);
  b.convertTo(wantF, CV_32F, 3.0 / 255, -1.0);
  ASSERT_EQ(ovkiScale_8u32f_C1R(b.data, int(b.step), gotF.ptr<float>(), int(gotF.step), ImageSize{b.cols, b.rows}, -1.0f, 2.0f),
            StatusOk);
  EXPECT_LE(cv::norm(wantF, gotF, cv::NORM_INF), 1e-5);
}

TEST(ImageScale, ChecksInOrderWriteNothingModeKept) {
  ovktest::Guarded<uint8_t> d(64);
  ovktest::Guarded<uint16_t> s(64);
  for (int i = 0; i < 64; ++i) d[i] = 7, s[i] = 1000;
  const auto before = d.vec();
  const ImageSize ok{4, 2};
  // The range is tested before pointers and size: all of them are bad here, yet the range status
  // wins.
  EXPECT_EQ(ovkiScale_8u32f_C1R(nullptr, 0, nullptr, 0, ImageSize{0, 0}, 1.0f, 1.0f), StatusEmptyValueRange);
  EXPECT_EQ(ovkiScale_32f8u_AC4R(nullptr, 0, d.data(), 4, ok, 2.0f, 1.0f), StatusEmptyValueRange);
  // A NaN bound does not count as an empty range, so the call gets as far as the pointer check.
  EXPECT_EQ(ovkiScale_32f8u_C1R(nullptr, 4, d.data(), 4, ok, NAN, 1.0f), StatusNullPointer);
  EXPECT_EQ(ovkiScale_16u8u_C1R(s.data(), 8, nullptr, 4, ok, HintAccurate), StatusNullPointer);
  // A mode other than the default shows whether a call changes it, on the early returns as well as
  // on success.
  std::fesetround(FE_UPWARD);
  EXPECT_EQ(ovkiScale_16u8u_C1R(s.data(), 8, d.data(), 4, ImageSize{0, 2}, HintAccurate), StatusBadSize);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  EXPECT_EQ(ovkiScale_16u8u_AC4R(s.data(), 0, d.data(), 4, ok, HintAccurate), StatusBadStep);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  EXPECT_EQ(d.vec(), before);
  EXPECT_EQ(ovkiScale_16u8u_C1R(s.data(), 8, d.data(), 4, ok, HintAccurate), StatusOk);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
  EXPECT_EQ(d[0], 4);  // 1000 / 257 = 3.89
  // The mode outlives the test, and later nearbyint calls on this thread depend on it.
  std::fesetround(FE_TONEAREST);
}

}  // namespace
