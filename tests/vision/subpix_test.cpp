// Sub-pixel copy: every form against a plain transcription of its weights
// and row forms (paired sums, row pairs by width and height, 14-bit weights
// with their exact-sum correction) bit for bit; zero and equal fractions;
// integer parts ignored; against cv::getRectSubPix within float rounding;
// errors in order with nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Checks the sub-pixel copy against a reference that repeats its arithmetic step by step, because
// the results must match exactly and float sums depend on their order. frac reduces the offsets,
// then reference takes either the integer route through refQ14 or the float route with its row
// pairs. check runs this over sizes chosen around the switches between row forms. Separate tests
// pin worked weights, compare with OpenCV and go through the error codes.
struct Q14 {
  int w00, w01, w10, w11;
};

// Rounds both fractions to 14 bits and forms the four weight products, then makes them total
// exactly 16384.
Q14 refQ14(float fx, float fy) {
  auto q = [](float f) { return int(std::trunc(std::fma(f, 16384.0f, 0.5f))); };
  const int wx = q(fx), wy = q(fy), a = 16384 - wx, b = 16384 - wy;
  // Adding 16384 before the shift takes each product to its floor plus one, so the sum comes out 1
  // to 4 too large. The array is ordered w00, w10, w01, w11, which decides ties in the correction
  // below and is undone in the return.
  int w[4] = {(a * b + 16384) >> 14, (a * wy + 16384) >> 14, (wx * b + 16384) >> 14, (wx * wy + 16384) >> 14};
  const int sum = w[0] + w[1] + w[2] + w[3];
  // For zero fractions the products are 16385, 1, 1, 1, and taking the excess of 4 from the
  // largest gives 16381. For two halves all are 4097 and the first, w00, drops to 4093.
  if (sum > 16384) *std::max_element(w, w + 4) -= sum - 16384;  // first of the largest: w00, w10, w01, w11
  return {w[0], w[2], w[1], w[3]};
}

// Maps an offset to its fraction counted upwards, so -0.25 becomes 0.75. The two negative branches
// are equal in exact arithmetic but add in a different order, which can change the last bit.
float frac(float v, bool fixed) {
  const float f = v - std::trunc(v);
  return f >= 0 ? f : fixed ? (v + 1.0f) - std::trunc(v) : f + 1.0f;
}

template <class S, class D>
std::vector<D> reference(const std::vector<S>& src, int sw, int w, int h, float dx, float dy, int sf) {
  std::vector<D> out(size_t(w) * h);
  auto S_ = [&](int x, int y) { return src[size_t(y) * sw + x]; };
  constexpr bool kFixed = std::is_same_v<S, uint8_t> && !std::is_same_v<D, float>;
  const float fx = frac(dx, kFixed), fy = frac(dy, kFixed);
  if constexpr (kFixed) {
    const Q14 c = refQ14(fx, fy);
    // The weights carry 14 fraction bits and the scale factor moves the shift: -7 shifts by 7 and
    // keeps 128 steps per level, 3 shifts by 17. Half of the divisor is added first to round.
    const int shift = std::is_same_v<D, uint8_t> ? 14 : 14 + sf;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        out[size_t(y) * w + x] = D((c.w00 * S_(x, y) + c.w01 * S_(x + 1, y) + c.w10 * S_(x, y + 1) + c.w11 * S_(x + 1, y + 1) + (1 << (shift - 1))) >> shift);
    return out;
  } else {
    float a = fx, b = fy;
    bool pairs = false;
    if constexpr (!(std::is_same_v<S, uint16_t> && std::is_same_v<D, uint16_t>)) {
      // The lower bounds keep b above zero, so that q = (1 - b) / b stays finite for a zero
      // offset. The 16u to 16u form skips them and also never uses q.
      a = fx > 1e-6f ? fx : 1e-6f;
      const float lb = std::is_same_v<S, float> ? 1e-6f : 1e-9f;
      b = fy > lb ? fy : lb;
      // The choice between row forms is part of the expected result, since both give the same sum
      // with different rounding. At 129 x 2, for example, 8u to 32f pairs rows and 16u to 32f does
      // not.
      pairs = std::is_same_v<S, float> ? (w <= 64 && h <= 64) : std::is_same_v<S, uint8_t> ? (w > 128 || h >= 4) : (w <= 128 && h >= 4);
    }
    const float c00 = (1 - a) * (1 - b), c01 = a * (1 - b), c10 = (1 - a) * b, c11 = a * b, q = (1 - b) / b;
    auto put = [&](int x, int y, float v) {
      if constexpr (std::is_same_v<D, float>) out[size_t(y) * w + x] = v;
      else out[size_t(y) * w + x] = D(std::nearbyint(v));
    };
    auto bot = [&](int x, int y) { return c10 * float(S_(x, y)) + c11 * float(S_(x + 1, y)); };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float tp = c00 * float(S_(x, y)) + c01 * float(S_(x + 1, y));
        // c00 equals q * c10 and c01 equals q * c11, so an odd row can scale the bottom sum of the
        // row before instead of summing its top again. With b = 0.25, q is 3.
        if (pairs && (y % 2 == 1)) put(x, y, q * bot(x, y) + bot(x, y + 1));
        else put(x, y, tp + bot(x, y + 1));
      }
    (void)pairs;
    return out;
  }
}

template <class S, class D, class F>
void check(F f, bool sfs = false) {
  const int sizes[][2] = {{1, 1}, {7, 3}, {64, 64}, {65, 5}, {128, 4}, {129, 2}, {200, 7}, {33, 70}};
  const float offs[][2] = {{0, 0}, {0.5f, 0.5f}, {0.25f, 0.75f}, {-0.25f, 2.3f}, {1.5f, -3.9f}, {0.999f, 0.001f}};
  uint64_t seed = 1;
  for (const auto& sz : sizes)
    for (const auto& o : offs) {
      // Interpolation reads one column and one row beyond the window, hence w + 1 and h + 1. Odd
      // widths get a further spare column: w = 7 gives 9, w = 64 gives 65.
      const int w = sz[0], h = sz[1], sw = w + 1 + (w % 2);
      std::vector<S> src;
      if constexpr (std::is_same_v<S, float>) src = ovktest::uniform<float>(size_t(sw) * (h + 1), 0.0f, 1000.0f, seed++);
      else src = ovktest::uniform<S>(size_t(sw) * (h + 1), S(0), std::numeric_limits<S>::max(), seed++);
      Guarded<D> dst(size_t(w) * h);
      // Forms without a scale factor run once with 0, which their lambdas ignore.
      for (int sf : sfs ? std::vector<int>{-7, 0, 3} : std::vector<int>{0}) {
        ASSERT_EQ(f(src.data(), int(sizeof(S)) * sw, dst.data(), int(sizeof(D)) * w, ImageSize{w, h}, o[0], o[1], sf), StatusOk);
        const auto want = reference<S, D>(src, sw, w, h, o[0], o[1], sf);
        for (size_t i = 0; i < want.size(); ++i)
          ASSERT_EQ(dst[i], want[i]) << w << "x" << h << " d " << o[0] << "," << o[1] << " sf " << sf << " at " << i;
      }
    }
}

TEST(CopySubpix, AgainstReference) {
  // The lambdas give all six forms the same eight parameters, so that check can call them alike.
  check<uint8_t, uint8_t>([](auto... a) { return [](const uint8_t* s, int ss, uint8_t* d, int ds, ImageSize r, float x, float y, int) { return ovkiCopySubpix_8u_C1R(s, ss, d, ds, r, x, y); }(a...); });
  check<uint8_t, uint16_t>([](const uint8_t* s, int ss, uint16_t* d, int ds, ImageSize r, float x, float y, int sf) { return ovkiCopySubpix_8u16u_C1R_Sfs(s, ss, d, ds, r, x, y, sf); }, true);
  check<uint8_t, float>([](const uint8_t* s, int ss, float* d, int ds, ImageSize r, float x, float y, int) { return ovkiCopySubpix_8u32f_C1R(s, ss, d, ds, r, x, y); });
  check<uint16_t, uint16_t>([](const uint16_t* s, int ss, uint16_t* d, int ds, ImageSize r, float x, float y, int) { return ovkiCopySubpix_16u_C1R(s, ss, d, ds, r, x, y); });
  check<uint16_t, float>([](const uint16_t* s, int ss, float* d, int ds, ImageSize r, float x, float y, int) { return ovkiCopySubpix_16u32f_C1R(s, ss, d, ds, r, x, y); });
  check<float, float>([](const float* s, int ss, float* d, int ds, ImageSize r, float x, float y, int) { return ovkiCopySubpix_32f_C1R(s, ss, d, ds, r, x, y); });
}

TEST(CopySubpix, WorkedWeights) {
  const Q14 z = refQ14(0, 0), e = refQ14(0.5f, 0.5f);
  EXPECT_EQ(z.w00, 16381);
  EXPECT_EQ(z.w01 + z.w10 + z.w11, 3);
  EXPECT_EQ(e.w00, 4093);
  EXPECT_EQ(e.w01, 4097);
  // Zero offsets reproduce an 8u image exactly.
  std::vector<uint8_t> src = ovktest::uniform<uint8_t>(11 * 6, 0, 255, 9), out(10 * 5);
  // The stray weights 1, 1, 1 add at most 765 and the missing 3 takes off at most 765. With the
  // rounding term 8192 the remainder stays between 0 and 16383, so the shift returns the source
  // pixel.
  ASSERT_EQ(ovkiCopySubpix_8u_C1R(src.data(), 11, out.data(), 10, {10, 5}, 0, 0), StatusOk);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(out[size_t(y) * 10 + x], src[size_t(y) * 11 + x]);
  std::vector<float> a(50), b(50);
  ASSERT_EQ(ovkiCopySubpix_8u32f_C1R(src.data(), 11, a.data(), 40, {10, 5}, 0.5f, 0.25f), StatusOk);
  // 1.5 and -0.75 reduce to the fractions 0.5 and 0.25 of the call before, so the outputs must be
  // identical.
  ASSERT_EQ(ovkiCopySubpix_8u32f_C1R(src.data(), 11, b.data(), 40, {10, 5}, 1.5f, -0.75f), StatusOk);
  EXPECT_EQ(a, b);
}

TEST(CopySubpix, AgainstOpenCv) {
  cv::setNumThreads(1);
  cv::Mat src(41, 61, CV_32F);
  cv::randu(src, 0, 255);
  cv::Mat ref;
  const float dx = 0.3f, dy = 0.7f;
  // Window centred so that its top-left neighbourhood starts at (2, 3).
  cv::getRectSubPix(src, {40, 30}, {2 + dx + 19.5f, 3 + dy + 14.5f}, ref, CV_32F);
  std::vector<float> out(40 * 30);
  ASSERT_EQ(ovkiCopySubpix_32f_C1R(src.ptr<float>(3) + 2, int(src.step), out.data(), 160, {40, 30}, dx, dy), StatusOk);
  double worst = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) worst = std::max(worst, double(std::fabs(out[size_t(y) * 40 + x] - ref.at<float>(y, x))));
  EXPECT_LE(worst, 1e-3);
}

TEST(CopySubpix, Errors) {
  std::vector<uint16_t> src(64, 5);
  Guarded<uint16_t> dst(16);
  dst.fill(1);
  dst.snapshot();
  struct C {
    const uint16_t* s;
    int ss;
    uint16_t* d;
    int ds;
    ImageSize r;
    // A row of four 16-bit pixels takes 8 bytes: 6 and -16 are too short, while 9 is long enough
    // but not a whole number of elements.
    StatusCode want;
  } cases[] = {{nullptr, 16, dst.data(), 8, {4, 4}, StatusNullPointer}, {src.data(), 16, nullptr, 8, {4, 4}, StatusNullPointer},
               {src.data(), 16, dst.data(), 8, {4, 0}, StatusBadSize},   {src.data(), 16, dst.data(), 8, {0, 4}, StatusBadSize},
               {src.data(), 6, dst.data(), 8, {4, 4}, StatusBadStep},    {src.data(), -16, dst.data(), 8, {4, 4}, StatusBadStep},
               {src.data(), 16, dst.data(), 6, {4, 4}, StatusBadStep},   {src.data(), 9, dst.data(), 8, {4, 4}, StatusStepNotElementMultiple},
               {src.data(), 16, dst.data(), 9, {4, 4}, StatusStepNotElementMultiple}};
  for (const auto& c : cases) {
    EXPECT_EQ(ovkiCopySubpix_16u_C1R(c.s, c.ss, c.d, c.ds, c.r, 0.5f, 0.5f), c.want);
    EXPECT_TRUE(dst.unchanged());
  }
  std::vector<float> f(16);
  // Here the destination element decides: 18 bytes hold four floats but are no multiple of 4, and
  // 9 is no multiple of 2.
  EXPECT_EQ(ovkiCopySubpix_8u32f_C1R(reinterpret_cast<const uint8_t*>(src.data()), 8, f.data(), 18, {4, 4}, 0, 0), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiCopySubpix_8u16u_C1R_Sfs(reinterpret_cast<const uint8_t*>(src.data()), 8, dst.data(), 9, {4, 4}, 0, 0, 0), StatusStepNotElementMultiple);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
