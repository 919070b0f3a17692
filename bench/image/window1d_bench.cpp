// Row and column window sums of 8u C1 1920x1080 with m = 15 against an
// unnormalised cv::boxFilter (15x1 and 1x15, CV_32F) with one thread. The
// source carries the window's reach around the region.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080, kM = 15, kA = 7;

// range(0): 0 rows, 1 columns.
void BM_SumWindow1DOvk(benchmark::State& st) {
  const bool col = st.range(0) == 1;
  cv::Mat src(kH + (col ? kM - 1 : 0), kW + (col ? 0 : kM - 1), CV_8UC1);
  cv::randu(src, 0, 255);
  cv::Mat dst(kH, kW, CV_32FC1);
  const uint8_t* roi = col ? src.ptr(kA) : src.ptr(0) + kA;
  for (auto _ : st) {
    if (col) ovkiSumWindowColumn_8u32f_C1R(roi, int(src.step), dst.ptr<float>(), int(dst.step), {kW, kH}, kM, kA);
    else ovkiSumWindowRow_8u32f_C1R(roi, int(src.step), dst.ptr<float>(), int(dst.step), {kW, kH}, kM, kA);
    benchmark::ClobberMemory();
  }
}
void BM_SumWindow1DCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool col = st.range(0) == 1;
  cv::Mat src(kH, kW, CV_8UC1), dst;
  cv::randu(src, 0, 255);
  const cv::Size k = col ? cv::Size(1, kM) : cv::Size(kM, 1);
  const cv::Point an = col ? cv::Point(0, kA) : cv::Point(kA, 0);
  for (auto _ : st) {
    cv::boxFilter(src, dst, CV_32F, k, an, false, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SumWindow1DOvk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SumWindow1DCv)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
