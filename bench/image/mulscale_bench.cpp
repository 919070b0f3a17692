// Multiplication scaled to the full range (8u C4) and by double-precision
// constants (32f C3) on 1920x1080 images, against OpenCV's multiply on one
// thread.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;
const bool kOneThread = (cv::setNumThreads(1), true);

template <class T>
std::vector<T> data(int channels, int seed) {
  std::vector<T> v(static_cast<size_t>(kW) * kH * channels);
  uint32_t x = 12345u + seed;
  for (T& e : v) e = static_cast<T>((x = x * 1664525u + 1013904223u) >> 24);
  return v;
}

void BM_MulScale8uC4Ovk(benchmark::State& st) {
  auto a = data<uint8_t>(4, 1), b = data<uint8_t>(4, 2), d = a;
  for (auto _ : st) ovkiMulScale_8u_C4R(a.data(), kW * 4, b.data(), kW * 4, d.data(), kW * 4, ImageSize{kW, kH});
}
void BM_MulScale8uC4Cv(benchmark::State& st) {
  auto a = data<uint8_t>(4, 1), b = data<uint8_t>(4, 2), d = a;
  cv::Mat ma(kH, kW, CV_8UC4, a.data()), mb(kH, kW, CV_8UC4, b.data()), md(kH, kW, CV_8UC4, d.data());
  for (auto _ : st) cv::multiply(ma, mb, md, 1.0 / 255);
}
void BM_MulC64f32fC3Ovk(benchmark::State& st) {
  auto a = data<float>(3, 1), d = a;
  const double c[3] = {0.5, 1.25, -3.0};
  for (auto _ : st)
    ovkiMulC64f_32f_C3R(a.data(), kW * 12, c, d.data(), kW * 12, ImageSize{kW, kH}, HintNone, RoundNearestEven);
}
void BM_MulC64f32fC3Cv(benchmark::State& st) {
  auto a = data<float>(3, 1), d = a;
  cv::Mat ma(kH, kW, CV_32FC3, a.data()), md(kH, kW, CV_32FC3, d.data());
  for (auto _ : st) cv::multiply(ma, cv::Scalar(0.5, 1.25, -3.0), md);
}

BENCHMARK(BM_MulScale8uC4Ovk);
BENCHMARK(BM_MulScale8uC4Cv);
BENCHMARK(BM_MulC64f32fC3Ovk);
BENCHMARK(BM_MulC64f32fC3Cv);

}  // namespace
