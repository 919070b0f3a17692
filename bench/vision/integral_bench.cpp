// Integral images of a 1920x1080 8u image against OpenCV's integral with
// one thread: the plain 32s and 32f sums, the 32s sum with 64f squares, and
// the tilted 32s table (OpenCV's three-table form).
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <cstring>
#include <vector>

#include "ovkcv.h"

namespace {

constexpr int kW = 1920, kH = 1080;

cv::Mat source() {
  cv::Mat m(kH, kW, CV_8U);
  cv::randu(m, 0, 256);
  return m;
}

// The plain table of D sums, ours and OpenCV's (depth cvDepth).
template <class D>
void plainOvk(benchmark::State& st, StatusCode (*fn)(const uint8_t*, int, D*, int, ImageSize, D)) {
  const cv::Mat s = source();
  std::vector<D> d(static_cast<size_t>(kW + 1) * (kH + 1));
  for (auto _ : st) {
    fn(s.data, int(s.step), d.data(), 4 * (kW + 1), {kW, kH}, D(0));
    benchmark::DoNotOptimize(d.data());
  }
}

void plainCv(benchmark::State& st, int cvDepth) {
  cv::setNumThreads(1);
  const cv::Mat s = source();
  cv::Mat d(kH + 1, kW + 1, cvDepth);
  for (auto _ : st) {
    cv::integral(s, d, cvDepth);
    benchmark::DoNotOptimize(d.data);
  }
}

void BM_IntegralOvk(benchmark::State& st) { plainOvk<int32_t>(st, ovkiIntegral_8u32s_C1R); }
void BM_IntegralCv(benchmark::State& st) { plainCv(st, CV_32S); }
void BM_Integral32fOvk(benchmark::State& st) { plainOvk<float>(st, ovkiIntegral_8u32f_C1R); }
void BM_Integral32fCv(benchmark::State& st) { plainCv(st, CV_32F); }

// Memory floor of the plain table: the same 8.3 MB of 32-bit sums written
// by memset, and written by memcpy from a buffer of the same size (which also
// reads what it writes, more than the 2 MB of source the integral reads).
void BM_IntegralMemset(benchmark::State& st) {
  std::vector<int32_t> d(static_cast<size_t>(kW + 1) * (kH + 1));
  int v = 0;
  for (auto _ : st) {
    std::memset(d.data(), ++v & 0xFF, d.size() * sizeof(int32_t));
    benchmark::DoNotOptimize(d.data());
  }
}

void BM_IntegralMemcpy(benchmark::State& st) {
  std::vector<int32_t> d(static_cast<size_t>(kW + 1) * (kH + 1)), s(d.size(), 3);
  for (auto _ : st) {
    std::memcpy(d.data(), s.data(), d.size() * sizeof(int32_t));
    benchmark::DoNotOptimize(d.data());
  }
}

void BM_SqrIntegralOvk(benchmark::State& st) {
  const cv::Mat s = source();
  std::vector<int32_t> d(static_cast<size_t>(kW + 1) * (kH + 1));
  std::vector<double> q(static_cast<size_t>(kW + 1) * (kH + 1));
  for (auto _ : st) {
    ovkiSqrIntegral_8u32s64f_C1R(s.data, int(s.step), d.data(), 4 * (kW + 1), q.data(), 8 * (kW + 1), {kW, kH}, 0, 0);
    benchmark::DoNotOptimize(q.data());
  }
}

void BM_SqrIntegralCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = source();
  cv::Mat d(kH + 1, kW + 1, CV_32S), q(kH + 1, kW + 1, CV_64F);
  for (auto _ : st) {
    cv::integral(s, d, q, CV_32S, CV_64F);
    benchmark::DoNotOptimize(q.data);
  }
}

void BM_TiltedIntegralOvk(benchmark::State& st) {
  const cv::Mat s = source();
  std::vector<int32_t> d(static_cast<size_t>(kW + 1) * (kH + 1)), t(static_cast<size_t>(kW + 2) * (kH + 2));
  std::vector<double> q(static_cast<size_t>(kW + 1) * (kH + 1));
  for (auto _ : st) {
    ovkiSqrIntegral_8u32s64f_C1R(s.data, int(s.step), d.data(), 4 * (kW + 1), q.data(), 8 * (kW + 1), {kW, kH}, 0, 0);
    ovkiTiltedIntegral_8u32s_C1R(s.data, int(s.step), t.data(), 4 * (kW + 2), {kW, kH}, 0);
    benchmark::DoNotOptimize(t.data());
  }
}

void BM_TiltedIntegralCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = source();
  cv::Mat d(kH + 1, kW + 1, CV_32S), q(kH + 1, kW + 1, CV_64F), t(kH + 1, kW + 1, CV_32S);
  for (auto _ : st) {
    cv::integral(s, d, q, t, CV_32S, CV_64F);
    benchmark::DoNotOptimize(t.data);
  }
}

BENCHMARK(BM_IntegralOvk);
BENCHMARK(BM_IntegralCv);
BENCHMARK(BM_IntegralMemset);
BENCHMARK(BM_IntegralMemcpy);
BENCHMARK(BM_Integral32fOvk);
BENCHMARK(BM_Integral32fCv);
BENCHMARK(BM_SqrIntegralOvk);
BENCHMARK(BM_SqrIntegralCv);
BENCHMARK(BM_TiltedIntegralOvk);
BENCHMARK(BM_TiltedIntegralCv);

}  // namespace

BENCHMARK_MAIN();
