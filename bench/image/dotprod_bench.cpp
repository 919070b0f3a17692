// Dot products of two 1920x1080 images, one thread, against cv::Mat::dot
// on the same data.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Times the dot product of two float images, with one and four channels, through ovki and through
// cv::Mat::dot. Both sides build the same two patterns with data() before the loop. Throughput
// counts the bytes of both inputs, 16588800 a pass for one channel.
constexpr int kW = 1920, kH = 1080;

template <class T>
std::vector<T> data(size_t n, int mul, int add) {
  std::vector<T> v(n);
  // T has to be a floating type: 0.5 cast to an integer is 0 and would clear the data.
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<T>((i * mul + add) % 251) * static_cast<T>(0.5);
  return v;
}

template <class T, int kCh>
void BM_Ovk(benchmark::State& st) {
  const auto a = data<T>(size_t(kW) * kH * kCh, 7, 3), b = data<T>(size_t(kW) * kH * kCh, 13, 1);
  const int step = kW * kCh * int(sizeof(T));
  double dp[4];
  for (auto _ : st) {
    if constexpr (kCh == 1) ovkiDotProd_32f64f_C1R(a.data(), step, b.data(), step, {kW, kH}, dp);
    else ovkiDotProd_32f64f_C4R(a.data(), step, b.data(), step, {kW, kH}, dp);
    benchmark::DoNotOptimize(dp[0]);
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * 2 * step * kH);
}

template <class T, int kCh>
void BM_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  auto a = data<T>(size_t(kW) * kH * kCh, 7, 3), b = data<T>(size_t(kW) * kH * kCh, 13, 1);
  const cv::Mat ma(kH, kW, CV_MAKETYPE(CV_32F, kCh), a.data()), mb(kH, kW, CV_MAKETYPE(CV_32F, kCh), b.data());
  for (auto _ : st) {
    // Sums across the channels too, so C4 yields one number here, while the ovki call is handed
    // the array dp.
    double r = ma.dot(mb);
    benchmark::DoNotOptimize(r);
  }
  st.SetBytesProcessed(int64_t(st.iterations()) * 2 * kW * kCh * int(sizeof(T)) * kH);
}

BENCHMARK(BM_Ovk<float, 1>)->Name("DotProd_32f_C1/ovk");
BENCHMARK(BM_Cv<float, 1>)->Name("DotProd_32f_C1/opencv");
BENCHMARK(BM_Ovk<float, 4>)->Name("DotProd_32f_C4/ovk");
BENCHMARK(BM_Cv<float, 4>)->Name("DotProd_32f_C4/opencv");

}  // namespace

BENCHMARK_MAIN();
