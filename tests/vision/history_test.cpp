// Motion history update: random silhouettes and histories (values at,
// above and below the limit, NaN of both signs, -0 silhouettes) against a
// per-pixel model for 8u, 16u and 32f silhouettes at odd widths and padded
// steps, the 8u form also against cv::motempl::updateMotionHistory; zero
// durations; errors in order with nothing written.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/optflow/motempl.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ovkcv.h"

namespace {

// The signature shared by the three entry points: silhouette and step, history and step, size,
// timestamp, duration. Steps are in bytes.
template <class T>
using Fn = StatusCode (*)(const T*, int, float*, int, ImageSize, float, float);

// Draws pixels of which about four in six count as zero. For float, -0 must count as zero, while
// NaN counts as set because NaN != 0 is true. Integer types get 1 and the all-ones value as their
// set pixels.
template <class T>
std::vector<T> silhouette(int n, std::mt19937& rng) {
  std::vector<T> s(n);
  for (int i = 0; i < n; ++i) {
    const unsigned r = rng() % 6;
    if constexpr (std::is_same_v<T, float>)
      s[i] = r == 0 ? -0.0f : r == 1 ? std::numeric_limits<float>::quiet_NaN() : r == 2 ? 0.5f : 0.0f;
    else
      s[i] = r < 2 ? T(0) : r == 2 ? T(1) : r == 3 ? T(~T(0)) : T(0);
  }
  return s;
}

// Places values around the comparison old < limit: the limit itself and limit + 1 stay, the next
// float below it and -3 are cleared. NaN stays too, since the comparison is false for it.
std::vector<float> history(int n, float limit, std::mt19937& rng) {
  std::vector<float> h(n);
  for (int i = 0; i < n; ++i) {
    const unsigned r = rng() % 6;
    h[i] = r == 0 ? limit : r == 1 ? std::nextafter(limit, -1e9f) : r == 2 ? -std::numeric_limits<float>::quiet_NaN()
           : r == 3 ? float(rng() % 100) : r == 4 ? limit + 1.0f : -3.0f;
  }
  return h;
}

template <class T>
void checkType(Fn<T> fn) {
  std::mt19937 rng(5);
  for (int w : {1, 7, 8, 9, 33}) {
    // The silhouette rows carry three spare elements and the history rows one, so a mix-up of
    // width and step shifts the data and fails.
    const int h = 5, sstep = int(sizeof(T)) * (w + 3), hstep = 4 * (w + 1);
    for (float dur : {0.0f, 2.5f}) {
      const float ts = 10.0f, limit = ts - dur;
      const auto sil = silhouette<T>(sstep / int(sizeof(T)) * h, rng);
      auto mhi = history(hstep / 4 * h, limit, rng);
      // The update works in place, so the model needs the old values from a copy.
      const auto before = mhi;
      ASSERT_EQ(fn(sil.data(), sstep, mhi.data(), hstep, {w, h}, ts, dur), StatusOk);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w + 1; ++x) {
          const size_t i = size_t(y) * (hstep / 4) + x;
          const float old = before[i];
          float want = old;
          if (x < w) {
            const T s = sil[size_t(y) * (sstep / sizeof(T)) + x];
            // With timestamp 10 and duration 2.5 the limit is 7.5: a set pixel becomes 10, and an
            // unset one keeps 7.5 but drops to 0 just below it. A duration of 0 moves the limit to
            // 10.
            want = s != T(0) ? ts : (old < limit ? 0.0f : old);
          }
          // The bits are compared because NaN never equals itself as a float. This also demands
          // that a kept NaN has its sign and payload intact.
          uint32_t a, b;
          std::memcpy(&a, &mhi[i], 4);
          std::memcpy(&b, &want, 4);
          ASSERT_EQ(a, b) << "w " << w << " x " << x << " y " << y;
        }
    }
  }
}

TEST(MotionHistory, MatchesModel) {
  checkType<uint8_t>(ovkiUpdateMotionHistory_8u32f_C1IR);
  checkType<uint16_t>(ovkiUpdateMotionHistory_16u32f_C1IR);
  checkType<float>(ovkiUpdateMotionHistory_32f_C1IR);
}

TEST(MotionHistory, MatchesOpenCv) {
  std::mt19937 rng(9);
  const int w = 67, h = 31;
  cv::Mat sil(h, w, CV_8U), mhi(h, w, CV_32F);
  cv::randu(sil, 0, 3);
  cv::randu(mhi, 0.0f, 20.0f);
  // Both histories start equal and are then updated separately for four rounds, so a difference in
  // one round carries into the next.
  cv::Mat ours = mhi.clone();
  for (int t = 0; t < 4; ++t) {
    cv::Mat s = sil.clone();
    // The random values are 0, 1 and 2; clearing the 1s leaves about a third of the pixels set.
    s.setTo(0, s == 1);
    const float ts = 15.0f + float(t), dur = 6.0f;
    cv::motempl::updateMotionHistory(s, mhi, ts, dur);
    ASSERT_EQ(ovkiUpdateMotionHistory_8u32f_C1IR(s.data, int(s.step), ours.ptr<float>(), int(ours.step), {w, h}, ts, dur),
              StatusOk);
    ASSERT_EQ(cv::norm(ours, mhi, cv::NORM_INF), 0.0);
    cv::randu(sil, 0, 3);
  }
}

TEST(MotionHistory, ErrorsInOrderWriteNothing) {
  const int w = 4, h = 2;
  std::vector<uint16_t> sil(w * h, 1);
  std::vector<float> mhi(w * h, 3.0f);
  const auto m0 = mhi;
  auto f = ovkiUpdateMotionHistory_16u32f_C1IR;
  // The negative duration stays in most of these calls as a second fault, so each expected status
  // also proves that its check comes before the duration check.
  EXPECT_EQ(f(nullptr, 2 * w, mhi.data(), 4 * w, {w, h}, 1, -1), StatusNullPointer);
  EXPECT_EQ(f(sil.data(), 2 * w, nullptr, 4 * w, {w, h}, 1, 1), StatusNullPointer);
  EXPECT_EQ(f(sil.data(), 0, mhi.data(), 4 * w, {0, h}, 1, -1), StatusBadSize);
  // A step of 7 bytes is both shorter than the 8-byte row and odd; the short step must win. The
  // later 9-byte step is long enough and fails only as no multiple of 2.
  EXPECT_EQ(f(sil.data(), 2 * w - 1, mhi.data(), 4 * w, {w, h}, 1, -1), StatusBadStep);
  EXPECT_EQ(f(sil.data(), 2 * w, mhi.data(), 4 * w - 4, {w, h}, 1, -1), StatusBadStep);
  EXPECT_EQ(f(sil.data(), 2 * w + 1, mhi.data(), 4 * w, {w, h}, 1, -1), StatusStepNotElementMultiple);
  EXPECT_EQ(f(sil.data(), 2 * w, mhi.data(), 4 * w + 2, {w, h}, 1, -1), StatusStepNotElementMultiple);
  // Only the negative duration is left here, so now it is the one reported.
  EXPECT_EQ(f(sil.data(), 2 * w, mhi.data(), 4 * w, {w, h}, 1, -1), StatusOutOfRange);
  EXPECT_EQ(ovkiUpdateMotionHistory_8u32f_C1IR(reinterpret_cast<uint8_t*>(sil.data()), w + 1, mhi.data(), 4 * w + 1,
                                               {w, h}, 1, 1),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiUpdateMotionHistory_32f_C1IR(reinterpret_cast<float*>(sil.data()), 4 * w + 2, mhi.data(), 4 * w,
                                             {w / 2, h}, 1, 1),
            StatusStepNotElementMultiple);
  EXPECT_EQ(mhi, m0);
}

}  // namespace
