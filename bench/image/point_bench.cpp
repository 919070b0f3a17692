// Point functions on 1920x1080 images against OpenCV with one thread: Otsu
// against cv::threshold, the 32f square, square root and exponential
// against cv::multiply, cv::sqrt and cv::exp, the 8u minimum against
// cv::min.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ovki.h"

namespace {

// Times ovki and OpenCV calls in pairs over the same synthetic pixels, one whole image per pass.
// Sources are filled before the timing loop, so their cost stays out of the result. The OpenCV
// side wraps the vectors in cv::Mat headers without copying, so the vectors must outlive the
// headers. cv::setNumThreads changes a process-wide setting.
constexpr int kW = 1920, kH = 1080;

template <class T>
std::vector<T> image(int seed) {
  std::vector<T> v(static_cast<size_t>(kW) * kH);
  // Gives whole values 0 to 250; i / kW is an integer division that yields the row. With seed 0,
  // pixel 1920 (row 1, column 0) gets (13440 + 13) % 251 = 150.
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * 7 + i / kW * 13 + seed) % 251) / T(1);
  return v;
}

void BM_Otsu_Ovk(benchmark::State& st) {
  auto s = image<uint8_t>(0);
  uint8_t t;
  for (auto _ : st) {
    ovkiComputeThreshold_Otsu_8u_C1R(s.data(), kW, {kW, kH}, &t);
    benchmark::DoNotOptimize(t);
  }
}
void BM_Otsu_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  auto s = image<uint8_t>(0);
  const cv::Mat m(kH, kW, CV_8U, s.data());
  cv::Mat d;
  // THRESH_OTSU ignores the 0 passed as threshold and returns the one it computes. The call also
  // writes the binary image d, so that pass is part of this time.
  for (auto _ : st) benchmark::DoNotOptimize(cv::threshold(m, d, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU));
}

// 0 square, 1 square root, 2 exponential.
void BM_Float_Ovk(benchmark::State& st) {
  auto s = image<float>(1);
  // Maps 0..250 to 0..3.90625, which keeps the square roots real and the exponentials below 50.
  for (auto& v : s) v = v / 64.0f;
  std::vector<float> d(s.size());
  const int op = static_cast<int>(st.range(0));
  for (auto _ : st) {
    if (op == 0) ovkiSqr_32f_C1R(s.data(), 4 * kW, d.data(), 4 * kW, {kW, kH});
    if (op == 1) ovkiSqrt_32f_C1R(s.data(), 4 * kW, d.data(), 4 * kW, {kW, kH});
    if (op == 2) ovkiExp_32f_C1R(s.data(), 4 * kW, d.data(), 4 * kW, {kW, kH});
    benchmark::DoNotOptimize(d.data());
  }
}
void BM_Float_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  auto s = image<float>(1);
  for (auto& v : s) v = v / 64.0f;
  const cv::Mat m(kH, kW, CV_32F, s.data());
  cv::Mat d(kH, kW, CV_32F);
  const int op = static_cast<int>(st.range(0));
  for (auto _ : st) {
    if (op == 0) cv::multiply(m, m, d);
    if (op == 1) cv::sqrt(m, d);
    if (op == 2) cv::exp(m, d);
    benchmark::DoNotOptimize(d.data);
  }
}

void BM_MinEvery_Ovk(benchmark::State& st) {
  // b equals a + 3 except where that wraps at 251, so the minimum comes from a for values 0..247
  // and from b for 248..250.
  auto a = image<uint8_t>(2), b = image<uint8_t>(5);
  std::vector<uint8_t> d(a.size());
  for (auto _ : st) {
    ovkiMinEvery_8u_C1R(a.data(), kW, b.data(), kW, d.data(), kW, {kW, kH});
    benchmark::DoNotOptimize(d.data());
  }
}
void BM_MinEvery_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  auto a = image<uint8_t>(2), b = image<uint8_t>(5);
  const cv::Mat ma(kH, kW, CV_8U, a.data()), mb(kH, kW, CV_8U, b.data());
  cv::Mat d(kH, kW, CV_8U);
  for (auto _ : st) {
    cv::min(ma, mb, d);
    benchmark::DoNotOptimize(d.data);
  }
}

}  // namespace

BENCHMARK(BM_Otsu_Ovk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Otsu_OpenCV)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Float_Ovk)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Float_OpenCV)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinEvery_Ovk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinEvery_OpenCV)->Unit(benchmark::kMicrosecond);
