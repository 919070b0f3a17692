// Sum, Mean and MinMax of 1920x1080 one-channel 8u and 32f images against
// OpenCV (one thread) and a copy of the image as the memory baseline.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <cstring>
#include <vector>

#include "ovki.h"

namespace {

// Times whole-image reductions whose result is one value or a pair. Each benchmark builds the same
// patterned image, repeats one library call on it and passes a result to DoNotOptimize, so the
// output counts as used. The shared bytes helper reports throughput by source size, which puts the
// reductions and the memcpy baseline on one scale.
constexpr int kW = 1920, kH = 1080;

template <class T>
std::vector<T> image() {
  std::vector<T> v(static_cast<size_t>(kW) * kH);
  // Values cycle through 0 to 250 and are exact in float too, so the true extremes are 0 and 250
  // for both element types.
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>(i * 7 % 251);
  return v;
}

template <class T>
void bytes(benchmark::State& st) {
  // Only source bytes count: 2073600 per iteration for uint8_t and 8294400 for float. BM_Copy is
  // counted alike, although it writes as many bytes again. The 64-bit casts keep the product from
  // being computed in int.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * static_cast<int64_t>(sizeof(T)));
}

void BM_Sum8u_Ovk(benchmark::State& st) {
  auto v = image<uint8_t>();
  double s;
  for (auto _ : st) {
    ovkiSum_8u_C1R(v.data(), kW + 0, {kW, kH}, &s);
    benchmark::DoNotOptimize(s);
  }
  bytes<uint8_t>(st);
}
void BM_Sum32f_Ovk(benchmark::State& st) {
  auto v = image<float>();
  double s;
  for (auto _ : st) {
    // The hint travels as a benchmark argument, so a registration without Arg leaves range(0) with
    // nothing to read.
    ovkiSum_32f_C1R(v.data(), kW * 4, {kW, kH}, &s, static_cast<AlgorithmHint>(st.range(0)));
    benchmark::DoNotOptimize(s);
  }
  bytes<float>(st);
}
void BM_Mean32f_Ovk(benchmark::State& st) {
  auto v = image<float>();
  double s;
  for (auto _ : st) {
    ovkiMean_32f_C1R(v.data(), kW * 4, {kW, kH}, &s, HintFast);
    benchmark::DoNotOptimize(s);
  }
  bytes<float>(st);
}
void BM_MinMax8u_Ovk(benchmark::State& st) {
  auto v = image<uint8_t>();
  uint8_t a, b;
  for (auto _ : st) {
    ovkiMinMax_8u_C1R(v.data(), kW, {kW, kH}, &a, &b);
    benchmark::DoNotOptimize(a);
  }
  bytes<uint8_t>(st);
}
void BM_MinMax32f_Ovk(benchmark::State& st) {
  auto v = image<float>();
  float a, b;
  for (auto _ : st) {
    ovkiMinMax_32f_C1R(v.data(), kW * 4, {kW, kH}, &a, &b);
    benchmark::DoNotOptimize(a);
  }
  bytes<float>(st);
}
void BM_Min32f_Ovk(benchmark::State& st) {
  auto v = image<float>();
  float a;
  for (auto _ : st) {
    ovkiMin_32f_C1R(v.data(), kW * 4, {kW, kH}, &a);
    benchmark::DoNotOptimize(a);
  }
  bytes<float>(st);
}

template <class T, int kType>
void BM_Sum_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<T>();
  // The matrix header wraps v without copying, so v must outlive m. The pointer carries no type,
  // hence kType has to agree with T in each registration.
  cv::Mat m(kH, kW, kType, v.data());
  for (auto _ : st) benchmark::DoNotOptimize(cv::sum(m));
  bytes<T>(st);
}
template <class T, int kType>
void BM_Mean_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<T>();
  cv::Mat m(kH, kW, kType, v.data());
  for (auto _ : st) benchmark::DoNotOptimize(cv::mean(m));
  bytes<T>(st);
}
template <class T, int kType>
void BM_MinMax_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<T>();
  cv::Mat m(kH, kW, kType, v.data());
  double a, b;
  for (auto _ : st) {
    cv::minMaxLoc(m, &a, &b);
    benchmark::DoNotOptimize(a);
  }
  bytes<T>(st);
}

// Memory baseline: one copy of the image (a read and a write of each byte).
template <class T>
void BM_Copy(benchmark::State& st) {
  auto v = image<T>();
  std::vector<T> d(v.size());
  for (auto _ : st) {
    std::memcpy(d.data(), v.data(), v.size() * sizeof(T));
    benchmark::DoNotOptimize(d.data());
  }
  bytes<T>(st);
}

BENCHMARK_TEMPLATE(BM_Copy, uint8_t);
BENCHMARK_TEMPLATE(BM_Copy, float);
BENCHMARK(BM_Sum8u_Ovk);
BENCHMARK_TEMPLATE(BM_Sum_Cv, uint8_t, CV_8U)->Name("BM_Sum8u_Cv");
BENCHMARK(BM_Sum32f_Ovk)->Arg(HintFast)->Arg(HintAccurate);
// BM_Sum_Cv does not read the argument; the two rows time the same work and line up with the two
// hint rows above.
BENCHMARK_TEMPLATE(BM_Sum_Cv, float, CV_32F)->Name("BM_Sum32f_Cv")->Arg(HintFast)->Arg(HintAccurate);
BENCHMARK(BM_Mean32f_Ovk);
BENCHMARK_TEMPLATE(BM_Mean_Cv, float, CV_32F)->Name("BM_Mean32f_Cv");
BENCHMARK(BM_MinMax8u_Ovk);
BENCHMARK_TEMPLATE(BM_MinMax_Cv, uint8_t, CV_8U)->Name("BM_MinMax8u_Cv");
BENCHMARK(BM_MinMax32f_Ovk);
BENCHMARK(BM_Min32f_Ovk);
BENCHMARK_TEMPLATE(BM_MinMax_Cv, float, CV_32F)->Name("BM_MinMax32f_Cv");

}  // namespace
