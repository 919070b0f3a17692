// Pyramidal Lucas-Kanade tracking of 1000 points with a 21x21 window over
// three pyramid levels above level 0 of a 1920x1080 texture shifted by
// (3.3, -2.6), 30 iterations, threshold 0.01, against cv::calcOpticalFlowPyrLK
// with one thread. Both sides get their pyramids built beforehand and
// compute the gradients inside the call. The state region decides which
// levels get whole-level gradients: "Mixed" (the image size) tracks level
// 0 point by point, "Whole" (larger) every level from whole-level images.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <cmath>
#include <vector>

#include "ovkcv.h"

namespace {

// Measures sparse point tracking between two frames drawn from one formula, the second one
// displaced. The ovk side converts the frames to the pixel type under test, wraps each in a
// Pyramid and sets up a state in caller-owned memory, while the OpenCV side lets the library build
// its pyramids. Both track the same grid of points with equal window, depth and stopping limits.
// The pyramids, the state and its memory are reused by all iterations and must outlive the loop.
constexpr int kW = 1920, kH = 1080, kN = 21, kTop = 3, kPoints = 1000;

// The texture is evaluated at (x - sx, y - sy), so its content moves by (+sx, +sy). A fractional
// shift needs no resampling and adds no interpolation error beyond rounding to 8 bits.
cv::Mat frame(double sx, double sy) {
  cv::Mat m(kH, kW, CV_8U);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double u = x - sx, v = y - sy;
      // The amplitudes add up to 25 + 22 + 16 + 14 + 25 + 22 = 124, so values stay within 128 +/-
      // 124, that is 4..252, and the cast never clips.
      m.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(
          128.0 + 25.0 * std::sin(0.31 * u + 0.17 * v) + 22.0 * std::sin(-0.23 * u + 0.41 * v + 1.0) +
          16.0 * std::sin(0.53 * u + 0.07 * v + 2.0) + 14.0 * std::cos(0.13 * u - 0.37 * v) +
          25.0 * std::sin(0.05 * u + 0.03 * v) + 22.0 * std::cos(0.04 * u - 0.06 * v + 0.5));
    }
  return m;
}

std::vector<cv::Point2f> points() {
  std::vector<cv::Point2f> p;
  // Lays out 40 columns by 25 rows, from (40.3, 40.6) to (1834.3, 1000.6). The 21x21 window fits
  // inside level 0 everywhere, but at level 3 the first column sits near x = 5, so its window
  // reaches over the image edge. The fractions put the points between pixels.
  for (int i = 0; i < kPoints; ++i)
    p.push_back({float(40 + (i % 40) * 46) + 0.3f, float(40 + (i / 40) * 40) + 0.6f});
  return p;
}

// Owns the level images and the arrays that rec points into. A copy would carry a rec that still
// points into the source object's vectors, so pass it by address and leave the vectors alone after
// construction.
struct Pyramid {
  std::vector<cv::Mat> levels;
  std::vector<void*> images;
  std::vector<ImageSize> sizes;
  std::vector<double> rates;
  std::vector<int32_t> steps;
  PyramidRecord rec{};
  explicit Pyramid(const cv::Mat& base) {
    // Copying a Mat header shares the pixels, so level 0 is the caller's image itself.
    levels.push_back(base);
    for (int l = 1; l <= kTop; ++l) {
      cv::Mat d;
      // Each level halves the one before: 1920x1080, 960x540, 480x270, 240x135.
      cv::pyrDown(levels.back(), d);
      levels.push_back(d);
    }
    for (int l = 0; l <= kTop; ++l) {
      images.push_back(levels[size_t(l)].data);
      sizes.push_back({levels[size_t(l)].cols, levels[size_t(l)].rows});
      // Scale relative to level 0: 1, 0.5, 0.25, 0.125.
      rates.push_back(std::pow(0.5, l));
      steps.push_back(int32_t(levels[size_t(l)].step));
    }
    // Filled last, because push_back may move a vector's storage and leave earlier pointers
    // dangling. kTop is the index of the top level, so the arrays hold kTop + 1 entries.
    rec = PyramidRecord{images.data(), sizes.data(), rates.data(), steps.data(), nullptr, kTop};
  }
};

template <class T>
void BM_Ovk(benchmark::State& st, ImageSize stateRoi) {
  cv::Mat a8 = frame(0, 0), b8 = frame(3.3, -2.6), a, b;
  // Converts without scaling, so all pixel types track the same 8-bit values.
  a8.convertTo(a, cv::DataType<T>::type);
  b8.convertTo(b, cv::DataType<T>::type);
  Pyramid pa(a), pb(b);
  const DataTypeCode type = sizeof(T) == 1 ? Type8u : sizeof(T) == 2 ? Type16u : Type32f;
  int size = 0;
  ovkiOpticalFlowPyrLKGetSize(kN, stateRoi, type, 0, &size);
  std::vector<uint8_t> mem{};
  mem.resize(size_t(size));
  // Init receives the address of this pointer together with mem, so mem must not be resized
  // afterwards.
  OpticalFlowPyrLKState* s = nullptr;
  std::vector<cv::Point2f> p = points();
  std::vector<ImagePoint32f> prev(p.size()), next(p.size());
  for (size_t i = 0; i < p.size(); ++i) prev[i] = {p[i].x, p[i].y};
  std::vector<int8_t> status(p.size());
  std::vector<float> error(p.size());
  if constexpr (sizeof(T) == 1) ovkiOpticalFlowPyrLKInit_8u_C1R(&s, stateRoi, kN, 0, mem.data());
  else if constexpr (sizeof(T) == 2) ovkiOpticalFlowPyrLKInit_16u_C1R(&s, stateRoi, kN, 0, mem.data());
  else ovkiOpticalFlowPyrLKInit_32f_C1R(&s, stateRoi, kN, 0, mem.data());
  for (auto _ : st) {
    // The call gets next as input as well as output. Without this reset, later iterations would
    // start from points already tracked and time a different amount of work.
    next = prev;
    if constexpr (sizeof(T) == 1)
      ovkiOpticalFlowPyrLK_8u_C1R(&pa.rec, &pb.rec, prev.data(), next.data(), status.data(), error.data(), kPoints, kN, kTop, 30, 0.01f, s);
    else if constexpr (sizeof(T) == 2)
      ovkiOpticalFlowPyrLK_16u_C1R(&pa.rec, &pb.rec, prev.data(), next.data(), status.data(), error.data(), kPoints, kN, kTop, 30, 0.01f, s);
    else
      ovkiOpticalFlowPyrLK_32f_C1R(&pa.rec, &pb.rec, prev.data(), next.data(), status.data(), error.data(), kPoints, kN, kTop, 30, 0.01f, s);
    benchmark::DoNotOptimize(next.data());
  }
}

void BM_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  std::vector<cv::Mat> pa, pb;
  // The last argument turns off precomputed derivatives, which leaves the gradient work to the
  // timed call.
  cv::buildOpticalFlowPyramid(frame(0, 0), pa, cv::Size(kN, kN), kTop, false);
  cv::buildOpticalFlowPyramid(frame(3.3, -2.6), pb, cv::Size(kN, kN), kTop, false);
  const std::vector<cv::Point2f> prev = points();
  std::vector<cv::Point2f> next;
  std::vector<uchar> status;
  std::vector<float> err;
  // Stops at whichever comes first, 30 iterations or a step below 0.01, the same limits as the ovk
  // calls.
  const cv::TermCriteria crit(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, 0.01);
  for (auto _ : st) {
    // With default flags the search starts from prev, which corresponds to the next = prev reset
    // on the ovk side.
    cv::calcOpticalFlowPyrLK(pa, pb, prev, next, status, err, cv::Size(kN, kN), kTop, crit);
    benchmark::DoNotOptimize(next.data());
  }
}

void BM_Ovk8u_Mixed(benchmark::State& st) { BM_Ovk<uint8_t>(st, {kW, kH}); }
// One pixel more in each direction is enough to make the state region larger than the image.
void BM_Ovk8u_Whole(benchmark::State& st) { BM_Ovk<uint8_t>(st, {kW + 1, kH + 1}); }
void BM_Ovk16u_Mixed(benchmark::State& st) { BM_Ovk<uint16_t>(st, {kW, kH}); }
void BM_Ovk32f_Mixed(benchmark::State& st) { BM_Ovk<float>(st, {kW, kH}); }
void BM_Ovk32f_Whole(benchmark::State& st) { BM_Ovk<float>(st, {kW + 1, kH + 1}); }

// No item count is set, so the reported time is for one call over all 1000 points.
BENCHMARK(BM_Ovk8u_Mixed)->Name("BM_PyrLK8u_Ovk[mixed]")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ovk8u_Whole)->Name("BM_PyrLK8u_Ovk[whole]")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ovk16u_Mixed)->Name("BM_PyrLK16u_Ovk[mixed]")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ovk32f_Mixed)->Name("BM_PyrLK32f_Ovk[mixed]")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ovk32f_Whole)->Name("BM_PyrLK32f_Ovk[whole]")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cv)->Name("BM_PyrLK8u_Cv")->Unit(benchmark::kMillisecond);

}  // namespace
