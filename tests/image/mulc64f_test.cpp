// Multiplication by double-precision constants: every type, layout, hint
// and rounding mode against a plain model run in the same floating-point
// environment (rows at odd offsets, padded steps, in place); the contract's
// examples and the mended ones (mode 0 truncates, NaN products store 0);
// the caller's rounding mode after every call; errors write nothing.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "image/byte_image.h"
#include "ovki.h"

namespace {

template <class T>
T satRound(double p) {  // p rounded in the current mode, saturated; NaN 0
  // NaN has to leave here. Its comparisons in the clamp would all be false, and it would reach the
  // integer cast, which has no defined result for it.
  if (p != p) return 0;
  constexpr double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  p = p < lo ? lo : p > hi ? hi : p;
  return static_cast<T>(std::nearbyint(p));
}

// Computes one expected element by one of three routes. Mode 2 ignores the hint, multiplies in
// double, narrows to float and rounds halves away from zero. The other modes multiply in double
// for HintAccurate and in float for any other hint, and round in the mode in force.
template <class T>
T model(T x, double c, int hint, int mode) {
  // The volatile locals keep the compiler from folding a product at build time or moving it across
  // fesetround, either of which could round it in the wrong mode.
  volatile double vc = c;
  if (mode == 2) {
    volatile double p = static_cast<double>(x) * vc;
    volatile float f = static_cast<float>(p);
    if constexpr (std::is_same_v<T, float>) {
      return f;
    } else {
      // float holds the limits of the 8-bit and 16-bit types exactly, so the clamp adds no
      // rounding of its own.
      float g = f;
      const float lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
      if (g != g) return 0;
      g = g > hi ? hi : g < lo ? lo : g;
      // Rounding the magnitude and putting the sign back makes halves symmetric: 2.5 + 0.5 floors
      // to 3, and -2.5 gives -3. The earlier narrowing counts too: 2.49999999 becomes 2.5f when
      // rounding to nearest, so it also ends as 3.
      const double a = std::fabs(static_cast<double>(g));
      const double r = std::floor(a + 0.5);  // exact: a has 24 bits
      return static_cast<T>(g < 0 ? -r : r);
    }
  }
  // Modes other than 0 and 1 change nothing here, so 3, -1 and 0x10 all compute in the caller's
  // rounding mode.
  const int saved = std::fegetround();
  if (mode == 0) std::fesetround(FE_TOWARDZERO);
  if (mode == 1) std::fesetround(FE_TONEAREST);
  T out;
  if (hint == HintAccurate) {
    volatile double p = static_cast<double>(x) * vc;
    if constexpr (std::is_same_v<T, float>) {
      volatile float f = static_cast<float>(p);
      out = f;
    } else {
      out = satRound<T>(p);
    }
  } else {
    // The constant is narrowed first and the float product is then rounded again, both in the
    // current mode. With x = 10, c = 0.1 and mode 0, the narrowed constant lies just below 0.1,
    // the product stays below 1 and the result is 0. The double route gives 1.
    volatile float cf = static_cast<float>(vc);
    volatile float p = static_cast<float>(x) * cf;
    if constexpr (std::is_same_v<T, float>)
      out = p;
    else
      out = satRound<T>(p);
  }
  // The conversion above must finish before this restore. The restore keeps modes 0 and 1 from
  // leaking into the next element or into the call being checked.
  std::fesetround(saved);
  return out;
}

template <class T>
using Fn = StatusCode (*)(const T*, int, const double*, T*, int, ImageSize, AlgorithmHint, RoundMode);
template <class T>
using FnI = StatusCode (*)(T*, int, const double*, ImageSize, AlgorithmHint, RoundMode);

// Fills the image from a 64-bit linear congruential sequence, so the same seed gives the same
// data. The integer types span their full range, and float stays within -10000 to 10000 apart from
// the small values mixed in.
template <class T>
void fill(ovktest::ByteImage<T>& s, int seed) {
  uint64_t x = seed;
  for (int r = 0; r < s.rows; ++r)
    for (int e = 0; e < s.rowElems; ++e) {
      x = x * 6364136223846793005ull + 1442695040888963407ull;
      // The top 53 bits divided by 2^53 give a fraction from 0 up to but not including 1, and
      // double holds it exactly.
      const double u = static_cast<double>(x >> 11) / 9007199254740992.0;
      double v = std::is_same_v<T, float> ? (u - 0.5) * 2e4 : std::numeric_limits<T>::min() +
                 u * (double(std::numeric_limits<T>::max()) - double(std::numeric_limits<T>::min()));
      // About a quarter of the elements become whole numbers from -10 to 10. Times 0.5 or 2.5, the
      // odd ones land exactly on a half, where the rounding modes differ.
      if ((x >> 5) % 4 == 0) v = static_cast<int>((x >> 13) % 21) - 10;  // small values: ties
      // Converting a negative double to an unsigned type is undefined, so the sign is dropped
      // first.
      if (std::is_unsigned_v<T> && v < 0) v = -v;
      s.set(r, e, static_cast<T>(v));
    }
}

// Runs the two-buffer entry and then the in-place one on the same source, comparing whole byte
// buffers. Only element positions are overwritten in the expected copies, so a changed byte
// anywhere else in them fails as well.
template <class T>
void checkAll(Fn<T> fn, FnI<T> fnI, int ch, const char* name) {
  // Element e uses constant e % ch, so C1 sees just the first of each row: 0.5, 1/3, NaN and 0.75.
  // The infinities are reached only with three or four channels, and -1e300 only with four.
  const std::vector<std::vector<double>> consts = {{0.5, -0.5, 1.5, 0.1}, {1.0 / 3, 2.5, 1e10, -1e300},
                                                   {NAN, INFINITY, -INFINITY, 0.0}, {0.75, 0.75, 0.75, 0.75}};
  // Each row holds width, height, extra step bytes and start offset. The destination gets twice
  // the extra bytes, so source and destination steps differ whenever that number is not 0.
  const int geoms[][4] = {{1, 1, 0, 0}, {13, 3, 3, 1}, {37, 2, 1, 3}, {600, 2, 0, 1}};
  for (int rounding : {FE_TONEAREST, FE_TOWARDZERO, FE_UPWARD})
    for (const auto& c : consts)
      for (int hint : {int(HintNone), int(HintAccurate), 7})
        for (int mode : {0, 1, 2, 3, -1, 0x10}) {
          // Modes 2 and 3 depend on the caller's rounding and run under all three settings. The
          // remaining modes run only from round-to-nearest.
          if (rounding != FE_TONEAREST && mode != 3 && mode != 2) continue;
          for (const auto& g : geoms) {
            const int w = g[0], h = g[1], n = w * ch, rowBytes = n * int(sizeof(T));
            ovktest::ByteImage<T> s(n, h, rowBytes + g[2], g[3]), d(n, h, rowBytes + 2 * g[2], g[3]);
            fill(s, w * 31 + mode + hint);
            // Both expected buffers are built from the source before any call, because the
            // in-place call later overwrites that source.
            std::vector<uint8_t> want = d.bytes(), wantS = s.bytes();
            // Set before the model runs, so that model and library compute in the same
            // environment.
            std::fesetround(rounding);
            for (int r = 0; r < h; ++r)
              for (int e = 0; e < n; ++e) {
                const T v = model<T>(s.get(r, e), c[e % ch], hint, mode);
                std::memcpy(want.data() + d.pos(r, e), &v, sizeof(T));
                std::memcpy(wantS.data() + s.pos(r, e), &v, sizeof(T));
              }
            ASSERT_EQ(fn(s.data(), s.step(), c.data(), d.data(), d.step(), ImageSize{w, h}, AlgorithmHint(hint),
                         RoundMode(mode)),
                      StatusOk);
            ASSERT_EQ(std::fegetround(), rounding) << name;
            const auto got = d.bytes();
            for (size_t i = 0; i < got.size(); ++i)
              ASSERT_EQ(got[i], want[i]) << name << " mode " << mode << " hint " << hint << " rounding " << rounding
                                         << " c0 " << c[0] << " w " << w << " byte " << i;
            ASSERT_EQ(fnI(s.data(), s.step(), c.data(), ImageSize{w, h}, AlgorithmHint(hint), RoundMode(mode)), StatusOk);
            ASSERT_EQ(s.bytes(), wantS) << name << " in place";
            // Back to nearest before the next fill, whose double arithmetic would otherwise depend
            // on the mode left behind.
            std::fesetround(FE_TONEAREST);
          }
        }
}

// Pastes type and layout into the entry names, and passes the channel count that matches each
// layout.
#define ALL(t, T)                                                                             \
  checkAll<T>(ovkiMulC64f_##t##_C1R, ovkiMulC64f_##t##_C1IR, 1, "MulC64f " #t " C1");        \
  checkAll<T>(ovkiMulC64f_##t##_C3R, ovkiMulC64f_##t##_C3IR, 3, "MulC64f " #t " C3");        \
  checkAll<T>(ovkiMulC64f_##t##_C4R, ovkiMulC64f_##t##_C4IR, 4, "MulC64f " #t " C4")

TEST(ImageMulC64f, EveryTypeLayoutHintAndMode) {
  ALL(8u, uint8_t);
  ALL(16u, uint16_t);
  ALL(16s, int16_t);
  ALL(32f, float);
}

// Multiplies a single element as a 1 x 1 image whose step is the element size. EXPECT is used
// because the fatal ASSERT macros need a function that returns void.
template <class T, class F>
T one(F fn, T x, double c, int hint, int mode) {
  T d{};
  EXPECT_EQ(fn(&x, int(sizeof(T)), &c, &d, int(sizeof(T)), ImageSize{1, 1}, AlgorithmHint(hint), RoundMode(mode)), StatusOk);
  return d;
}

TEST(ImageMulC64f, ContractExamples) {
  const auto u8 = ovkiMulC64f_8u_C1R;
  const auto s16 = ovkiMulC64f_16s_C1R;
  EXPECT_EQ(one<uint8_t>(u8, 5, 0.5, 0, 2), 3);
  EXPECT_EQ(one<uint8_t>(u8, 255, 1.002, 0, 2), 255);
  EXPECT_EQ(one<uint8_t>(u8, 9, -1.0, 0, 2), 0);
  EXPECT_EQ(one<uint8_t>(u8, 1, 2.49999999, 0, 2), 3);
  EXPECT_EQ(one<int16_t>(s16, -5, 0.5, 0, 2), -3);
  EXPECT_EQ(one<int16_t>(s16, 1, 1e10, 0, 2), 32767);
  EXPECT_EQ(one<int16_t>(s16, -1, 1e10, 0, 2), -32768);
  EXPECT_EQ(one<uint16_t>(ovkiMulC64f_16u_C1R, 65535, 2.0, 0, 2), 65535);
  // 0 times infinity is NaN, which an integer type stores as 0.
  EXPECT_EQ(one<uint8_t>(u8, 0, INFINITY, 0, 2), 0);
  EXPECT_EQ(one<uint8_t>(u8, 3, NAN, 2, 1), 0);
  EXPECT_EQ(one<uint8_t>(u8, 0, INFINITY, 0, 0), 0);
  // The product is about 1e40, beyond the largest float, and float results become infinite instead
  // of being saturated.
  EXPECT_TRUE(std::isinf(one<float>(ovkiMulC64f_32f_C1R, 1e30f, 1e10, 0, 2)));
  // 2.5 is a tie and goes to the even 2 in mode 1, while mode 2 above gives 3 for the same
  // product.
  EXPECT_EQ(one<uint8_t>(u8, 5, 0.5, 0, 1), 2);
  EXPECT_EQ(one<uint8_t>(u8, 7, 0.5, 2, 1), 4);
  // Mode 0 truncates (the products themselves round toward zero).
  EXPECT_EQ(one<int16_t>(s16, -3, 0.5, 0, 0), -1);
  EXPECT_EQ(one<int16_t>(s16, 3, 0.5, 2, 0), 1);
  // The double nearest 0.1 is slightly above it, so ten times that, cut toward zero, is still 1.
  // The next call expects 0, as the float route gives.
  EXPECT_EQ(one<uint8_t>(u8, 10, 0.1, 2, 0), 1);
  EXPECT_EQ(one<uint8_t>(u8, 10, 0.1, 0, 0), 0);
  // Rounded toward zero, 0.1 becomes a float just below the double 0.1. Rounded to nearest, it
  // becomes one just above, as the next check expects.
  EXPECT_LT(one<float>(ovkiMulC64f_32f_C1R, 1.0f, 0.1, 0, 0), 0.1);
  EXPECT_GT(one<float>(ovkiMulC64f_32f_C1R, 1.0f, 0.1, 0, 1), 0.1);
  EXPECT_EQ(one<int16_t>(s16, 100, 1e9, 0, 0), 32767);
  EXPECT_EQ(one<int16_t>(s16, -100, 1e9, 2, 1), -32768);
  EXPECT_EQ(one<uint16_t>(ovkiMulC64f_16u_C1R, 1000, 1e7, 2, 0), 65535);
  EXPECT_EQ(one<uint8_t>(u8, 200, 1e300, 0, 1), 255);
  // Mode 3: the caller's rounding, which stays in force.
  std::fesetround(FE_TOWARDZERO);
  EXPECT_EQ(one<uint8_t>(u8, 7, 0.5, 0, 3), 3);
  EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
  // Mode 1 overrides the caller's truncation for the duration of the call: 3.5 goes to 4, where
  // mode 3 above gave 3.
  EXPECT_EQ(one<uint8_t>(u8, 7, 0.5, 0, 1), 4);
  EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
  std::fesetround(FE_TONEAREST);
  const uint8_t px[3] = {100, 100, 200};
  const double c3[3] = {1, 0, 2};
  uint8_t out[3];
  ASSERT_EQ(ovkiMulC64f_8u_C3R(px, 3, c3, out, 3, ImageSize{1, 1}, HintNone, RoundNearestEven), StatusOk);
  EXPECT_EQ(out[0], 100);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], 255);
}

TEST(ImageMulC64f, WithinOneOfOpenCv) {
  cv::setNumThreads(1);
  cv::Mat a(7, 99, CV_8UC3), want, got(a.size(), a.type());
  cv::randu(a, 0, 256);
  cv::multiply(a, cv::Scalar(0.3, 1.7, 0.9), want);
  const double c[3] = {0.3, 1.7, 0.9};
  ASSERT_EQ(ovkiMulC64f_8u_C3R(a.data, int(a.step), c, got.data, int(got.step), ImageSize{a.cols, a.rows}, HintAccurate,
                               RoundNearestEven),
            StatusOk);
  // A difference of one level is allowed, as the two libraries may round a product differently.
  EXPECT_LE(cv::norm(want, got, cv::NORM_INF), 1.0);
}

TEST(ImageMulC64f, ErrorsWriteNothing) {
  ovktest::Guarded<uint8_t> s(16), d(16);
  for (int i = 0; i < 16; ++i) s[i] = 3, d[i] = 4;
  const auto before = d.vec();
  const double c = 2;
  // The size is empty here too, so this status shows that the null check comes before the size
  // check.
  EXPECT_EQ(ovkiMulC64f_8u_C1R(s.data(), 4, nullptr, d.data(), 4, ImageSize{0, 1}, HintNone, RoundNearestEven), StatusNullPointer);
  EXPECT_EQ(ovkiMulC64f_8u_C1R(s.data(), 4, &c, d.data(), 4, ImageSize{0, 1}, HintNone, RoundNearestEven), StatusBadSize);
  EXPECT_EQ(ovkiMulC64f_8u_C1R(s.data(), 4, &c, d.data(), 4, ImageSize{4, -1}, HintNone, RoundTowardZero), StatusBadSize);
  EXPECT_EQ(ovkiMulC64f_8u_C1IR(nullptr, 4, &c, ImageSize{4, 1}, HintNone, RoundNearestEven), StatusNullPointer);
  EXPECT_EQ(d.vec(), before);
  // A negative step walks upwards.
  ASSERT_EQ(ovkiMulC64f_8u_C1R(s.data() + 12, -4, &c, d.data() + 12, -4, ImageSize{4, 4}, HintNone, RoundNearestEven), StatusOk);
  EXPECT_EQ(d[0], 6);
}

}  // namespace
