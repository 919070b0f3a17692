// Accumulation into float images: every export on random data at widths
// across vector tails with padded steps, against a per-pixel model of its
// update (bit for bit) and cv::accumulate, accumulateSquare,
// accumulateProduct and accumulateWeighted (within float rounding);
// masked forms keeping unselected pixels even under infinite or NaN
// sources; a source overlapping the accumulator; errors in order.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ovkcv.h"

namespace {

enum Op { kAdd, kSq, kProd, kWt };

// Expected value of one pixel, compared with exact equality, so the rounding has to match too. fma
// rounds once; the masked float square is a multiply followed by an add. The weighted form moves
// acc towards a: alpha 0.25, a 8 and acc 4 give 4 + 0.25 * 4 = 5.
float model(Op op, float acc, float a, float b, float alpha, bool maskedSq32f) {
  switch (op) {
    case kAdd: return acc + a;
    case kSq: return maskedSq32f ? acc + a * a : std::fma(a, a, acc);
    case kProd: return std::fma(a, b, acc);
    default: return std::fma(alpha, a - acc, acc);
  }
}

// Every export through one signature: (a, aStep, b, bStep, mask, mStep, acc, accStep, roi, alpha).
template <class T>
using Any = StatusCode (*)(const T*, int, const T*, int, const uint8_t*, int, float*, int, ImageSize, float);

// The export is a template argument, so each instantiation is a plain function whose address fits
// Any<T>. The adapters drop the arguments their export does not take, here b, the mask and alpha.
template <class T, StatusCode (*F)(const T*, int, float*, int, ImageSize)>
StatusCode plain(const T* a, int as, const T*, int, const uint8_t*, int, float* d, int ds, ImageSize r, float) {
  return F(a, as, d, ds, r);
}
template <class T, StatusCode (*F)(const T*, int, const uint8_t*, int, float*, int, ImageSize)>
StatusCode masked(const T* a, int as, const T*, int, const uint8_t* m, int ms, float* d, int ds, ImageSize r, float) {
  return F(a, as, m, ms, d, ds, r);
}
template <class T, StatusCode (*F)(const T*, int, const T*, int, float*, int, ImageSize)>
StatusCode prod(const T* a, int as, const T* b, int bs, const uint8_t*, int, float* d, int ds, ImageSize r, float) {
  return F(a, as, b, bs, d, ds, r);
}
template <class T, StatusCode (*F)(const T*, int, const T*, int, const uint8_t*, int, float*, int, ImageSize)>
StatusCode prodM(const T* a, int as, const T* b, int bs, const uint8_t* m, int ms, float* d, int ds, ImageSize r,
                 float) {
  return F(a, as, b, bs, m, ms, d, ds, r);
}
template <class T, StatusCode (*F)(const T*, int, float*, int, ImageSize, float)>
StatusCode wt(const T* a, int as, const T*, int, const uint8_t*, int, float* d, int ds, ImageSize r, float al) {
  return F(a, as, d, ds, r, al);
}
template <class T, StatusCode (*F)(const T*, int, const uint8_t*, int, float*, int, ImageSize, float)>
StatusCode wtM(const T* a, int as, const T*, int, const uint8_t* m, int ms, float* d, int ds, ImageSize r, float al) {
  return F(a, as, m, ms, d, ds, r, al);
}

// One export behind its adapter, with what run needs to predict its result. op and isMasked must
// agree with fn, because they choose the model's formula, the pixels it updates and the OpenCV
// call used as reference.
template <class T>
struct Case {
  Any<T> fn;
  Op op;
  bool isMasked;
};

// Runs each case at each width in two comparisons: exactly against model, padding included, then
// within a tolerance against OpenCV. The generator restarts with the same seed on each call, while
// each case and width inside it draws fresh data.
template <class T>
void run(const std::vector<Case<T>>& cases, int depth) {
  std::mt19937 rng(4);
  for (const auto& cs : cases)
    for (int w : {1, 3, 4, 7, 8, 15, 16, 17, 33, 64}) {
      const int h = 3;
      cv::theRNG().state = rng();
      // The images get one, two or three spare columns, so the accumulator and mask steps do not
      // simply follow the source's. A bare depth is a valid single-channel Mat type.
      cv::Mat a(h, w + 1, depth), b(h, w + 1, depth), acc(h, w + 2, CV_32F), mask(h, w + 3, CV_8U);
      if (depth == CV_32F) {
        cv::randu(a, -50.0, 50.0);
        cv::randu(b, -50.0, 50.0);
      } else {
        cv::randu(a, 0, depth == CV_8U ? 256 : 65536);
        cv::randu(b, 0, depth == CV_8U ? 256 : 65536);
      }
      cv::randu(acc, -100.0, 100.0);
      cv::randu(mask, 0, 2);
      // The draw gives 0 or 1; selected pixels become 255, so the mask holds only 0 and 255.
      mask.setTo(255, mask == 1);
      cv::Mat ra = a(cv::Rect(0, 0, w, h)), rb = b(cv::Rect(0, 0, w, h)), rm = mask(cv::Rect(0, 0, w, h));
      // Both results start from copies, leaving acc as the record of the old values for the model.
      // ours keeps the padding columns so that stray writes show; theirs is only the region.
      cv::Mat ours = acc.clone(), theirs = acc(cv::Rect(0, 0, w, h)).clone();
      const float alpha = 0.3f;
      ASSERT_EQ(cs.fn(ra.ptr<T>(), int(a.step), rb.ptr<T>(), int(b.step), rm.data, int(mask.step), ours.ptr<float>(),
                      int(ours.step), {w, h}, alpha),
                StatusOk);
      // Only the masked float square takes the separate multiply and add in model.
      const bool sq32 = cs.isMasked && depth == CV_32F && cs.op == kSq;
      // x runs through the two padding columns as well, where the old value is expected. The x < w
      // test comes first so that the region views are not read beyond their width.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w + 2; ++x) {
          float want = acc.at<float>(y, x);
          if (x < w && (!cs.isMasked || rm.at<uint8_t>(y, x)))
            want = model(cs.op, want, float(ra.at<T>(y, x)), float(rb.at<T>(y, x)), alpha, sq32);
          ASSERT_EQ(ours.at<float>(y, x), want) << "op " << cs.op << " w " << w << " x " << x;
        }
      cv::InputArray m = cs.isMasked ? rm : cv::noArray();
      switch (cs.op) {
        case kAdd: cv::accumulate(ra, theirs, m); break;
        case kSq: cv::accumulateSquare(ra, theirs, m); break;
        case kProd: cv::accumulateProduct(ra, rb, theirs, m); break;
        case kWt: cv::accumulateWeighted(ra, theirs, alpha, m); break;
      }
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const float t = theirs.at<float>(y, x);
          // The tolerance is relative, 4e-6 of the reference, with a floor of 4e-6 for values
          // below 1; a reference of 1000 allows 0.004.
          ASSERT_NEAR(ours.at<float>(y, x), t, 1e-6 * std::max(1.0f, std::fabs(t)) * 4);
        }
    }
}

TEST(Accumulate, MatchesModelAndOpenCv) {
  run<uint8_t>({{plain<uint8_t, ovkiAdd_8u32f_C1IR>, kAdd, false},
                {masked<uint8_t, ovkiAdd_8u32f_C1IMR>, kAdd, true},
                {plain<uint8_t, ovkiAddSquare_8u32f_C1IR>, kSq, false},
                {masked<uint8_t, ovkiAddSquare_8u32f_C1IMR>, kSq, true},
                {prod<uint8_t, ovkiAddProduct_8u32f_C1IR>, kProd, false},
                {prodM<uint8_t, ovkiAddProduct_8u32f_C1IMR>, kProd, true},
                {wt<uint8_t, ovkiAddWeighted_8u32f_C1IR>, kWt, false},
                {wtM<uint8_t, ovkiAddWeighted_8u32f_C1IMR>, kWt, true}},
               CV_8U);
  run<uint16_t>({{plain<uint16_t, ovkiAdd_16u32f_C1IR>, kAdd, false},
                 {masked<uint16_t, ovkiAdd_16u32f_C1IMR>, kAdd, true},
                 {plain<uint16_t, ovkiAddSquare_16u32f_C1IR>, kSq, false},
                 {masked<uint16_t, ovkiAddSquare_16u32f_C1IMR>, kSq, true},
                 {prod<uint16_t, ovkiAddProduct_16u32f_C1IR>, kProd, false},
                 {prodM<uint16_t, ovkiAddProduct_16u32f_C1IMR>, kProd, true},
                 {wt<uint16_t, ovkiAddWeighted_16u32f_C1IR>, kWt, false},
                 {wtM<uint16_t, ovkiAddWeighted_16u32f_C1IMR>, kWt, true}},
                CV_16U);
  run<float>({{masked<float, ovkiAdd_32f_C1IMR>, kAdd, true},
              {plain<float, ovkiAddSquare_32f_C1IR>, kSq, false},
              {masked<float, ovkiAddSquare_32f_C1IMR>, kSq, true},
              {prod<float, ovkiAddProduct_32f_C1IR>, kProd, false},
              {prodM<float, ovkiAddProduct_32f_C1IMR>, kProd, true},
              {wt<float, ovkiAddWeighted_32f_C1IR>, kWt, false},
              {wtM<float, ovkiAddWeighted_32f_C1IMR>, kWt, true}},
             CV_32F);
}

TEST(Accumulate, EdgeValues) {
  const uint8_t s8 = 255;
  float acc = 0.5f;
  ASSERT_EQ(ovkiAdd_8u32f_C1IR(&s8, 1, &acc, 4, {1, 1}), StatusOk);
  EXPECT_EQ(acc, 255.5f);
  const uint16_t s16 = 65535;
  acc = 0;
  // 65535 squared is 4294836225, beyond a signed 32-bit integer and not exact in a float; the
  // expected value rounds to 4294836224.
  ovkiAddSquare_16u32f_C1IR(&s16, 2, &acc, 4, {1, 1});
  EXPECT_EQ(acc, float(4294836225.0));
  float src = 8;
  acc = 4;
  ovkiAddWeighted_32f_C1IR(&src, 4, &acc, 4, {1, 1}, 0.25f);
  EXPECT_EQ(acc, 5);
  // Unselected pixels keep their value whatever the source holds.
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // Multiplying an update by a zero mask would not do here, since 0 * inf is NaN. The three calls
  // share a2, so the final checks cover all of them.
  float s2[2] = {inf, nan}, a2[2] = {1, inf};
  const uint8_t m0[2] = {0, 0};
  ovkiAdd_32f_C1IMR(s2, 8, m0, 2, a2, 8, {2, 1});
  ovkiAddWeighted_32f_C1IMR(s2, 8, m0, 2, a2, 8, {2, 1}, 0.5f);
  ovkiAddProduct_32f_C1IMR(s2, 8, s2, 8, m0, 2, a2, 8, {2, 1});
  EXPECT_EQ(a2[0], 1);
  EXPECT_EQ(a2[1], inf);
  // Three-image running average with different steps.
  std::vector<float> x(12, 8), y(24, 4), d(30, -1);
  // y plays the old accumulator: 4 + 0.25 * (8 - 4) = 5. Rows are 3, 6 and 5 floats apart, so
  // columns 3 and 4 of d are padding and keep -1.
  ASSERT_EQ(ovkiAddWeighted_32f_C1R(x.data(), 12, y.data(), 24, d.data(), 20, {3, 4}, 0.25f), StatusOk);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(d[r * 5 + c], c < 3 ? 5.0f : -1.0f);
  EXPECT_EQ(y[0], 4);
}

TEST(Accumulate, OverlappingSourceIsRowMajor) {
  // The 8u source lies inside the accumulator: every pixel reads the bytes
  // as they are just before its own update.
  std::vector<float> acc(8);
  for (int i = 0; i < 8; ++i) acc[i] = float(i);
  std::vector<float> want = acc;
  // bytes aliases want, so the loop below sees its own earlier updates, as an in-place run does.
  auto* bytes = reinterpret_cast<uint8_t*>(want.data());
  // The eight source bytes are floats 0 and 1. On a little-endian host 1.0f is stored as 00 00 80
  // 3F, so pixel 6 adds 128 and becomes 134, and pixel 7 adds 63 and becomes 70.
  for (int i = 0; i < 8; ++i) want[i] += float(bytes[i]);
  auto* src = reinterpret_cast<const uint8_t*>(acc.data());
  ASSERT_EQ(ovkiAdd_8u32f_C1IR(src, 8, acc.data(), 32, {8, 1}), StatusOk);
  EXPECT_EQ(acc, want);
}

// A four-pixel row needs 8 bytes of 16u, 4 of mask and 16 of accumulator. Each call breaks one
// rule, or several at once to show which is reported first; the last check confirms that no call
// changed the accumulator.
TEST(Accumulate, ErrorsInOrderWriteNothing) {
  std::vector<uint16_t> s(32, 1);
  std::vector<uint8_t> m(16, 1);
  std::vector<float> acc(32, 2);
  const auto a0 = acc;
  EXPECT_EQ(ovkiAddProduct_16u32f_C1IMR(s.data(), 8, nullptr, 8, m.data(), 4, acc.data(), 16, {4, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiAddProduct_16u32f_C1IMR(s.data(), 8, s.data(), 8, m.data(), 4, acc.data(), 16, {0, 2}), StatusBadSize);
  EXPECT_EQ(ovkiAddProduct_16u32f_C1IMR(s.data(), 7, s.data(), 9, m.data(), 3, acc.data(), 15, {4, 2}), StatusBadStep);
  // The odd source step wins although the mask and accumulator steps are too short: source steps
  // are checked for length and alignment before the other two.
  EXPECT_EQ(ovkiAddProduct_16u32f_C1IMR(s.data(), 9, s.data(), 8, m.data(), 3, acc.data(), 15, {4, 2}),
            StatusStepNotElementMultiple);
  // The short mask step is reported ahead of the accumulator's 17, which is long enough but not a
  // multiple of 4.
  EXPECT_EQ(ovkiAddProduct_16u32f_C1IMR(s.data(), 8, s.data(), 8, m.data(), 3, acc.data(), 17, {4, 2}), StatusBadStep);
  EXPECT_EQ(ovkiAddProduct_16u32f_C1IMR(s.data(), 8, s.data(), 8, m.data(), 4, acc.data(), 17, {4, 2}),
            StatusStepNotElementMultiple);
  // Same order without a mask: the misaligned source hides the short accumulator step, which the
  // next call exposes.
  EXPECT_EQ(ovkiAdd_16u32f_C1IR(s.data(), 9, acc.data(), 12, {4, 2}), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiAdd_16u32f_C1IR(s.data(), 8, acc.data(), 12, {4, 2}), StatusBadStep);
  const auto* b = reinterpret_cast<const uint8_t*>(s.data());
  EXPECT_EQ(ovkiAddWeighted_8u32f_C1IMR(b, 4, m.data(), 3, acc.data(), 17, {4, 2}, 1), StatusBadStep);
  EXPECT_EQ(ovkiAddWeighted_8u32f_C1IMR(b, 4, m.data(), 4, acc.data(), 17, {4, 2}, 1), StatusStepNotElementMultiple);
  const auto* f = reinterpret_cast<const float*>(s.data());
  // Float sources follow the same order; 15 is below the 16-byte row, and 18 in the next call is
  // long enough but not a multiple of 4.
  EXPECT_EQ(ovkiAddSquare_32f_C1IR(f, 15, acc.data(), 18, {4, 2}), StatusBadStep);
  EXPECT_EQ(ovkiAddSquare_32f_C1IR(f, 18, acc.data(), 16, {4, 2}), StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiAddWeighted_32f_C1R(f, 16, f, 16, acc.data(), 15, {4, 2}, 1), StatusBadStep);
  // The second source's step is checked for alignment as well, not only the first's.
  EXPECT_EQ(ovkiAddWeighted_32f_C1R(f, 16, f, 18, acc.data(), 16, {4, 2}, 1), StatusStepNotElementMultiple);
  EXPECT_EQ(acc, a0);
}

}  // namespace
