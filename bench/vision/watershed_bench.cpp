// Marker watershed at 1920x1080 against cv::watershed (one thread): a smooth
// random relief with 256 seeds; the bucket-queue mode (8 and 4 neighbours)
// and the propagation mode of every norm, 8-bit markers, no boundaries.
// OpenCV floods the same relief as a 3-channel image by colour differences,
// 4-connected, marking meeting pixels: comparable work, not the same result.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "ovkcv.h"

namespace {

constexpr int kW = 1920, kH = 1080, kSeeds = 256;

cv::Mat relief() {
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(256));
  cv::GaussianBlur(m, m, cv::Size(0, 0), 6.0);
  cv::normalize(m, m, 0, 255, cv::NORM_MINMAX);
  return m;
}

std::vector<cv::Point> seeds() {
  std::mt19937 g(5);
  std::vector<cv::Point> p(kSeeds);
  for (auto& q : p) q = {int(g() % kW), int(g() % kH)};
  return p;
}

// range(0): flag, range(1): norm.
void BM_Watershed_ovk(benchmark::State& st) {
  const cv::Mat s = relief();
  cv::Mat marks(kH, kW, CV_8UC1, cv::Scalar(0)), work;
  int label = 1;
  for (const cv::Point& p : seeds()) marks.at<uint8_t>(p) = uint8_t(label++ % 250 + 1);
  int size = 0;
  ovkiSegmentWatershedGetBufferSize_8u_C1R({kW, kH}, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    st.PauseTiming();
    marks.copyTo(work);
    st.ResumeTiming();
    ovkiSegmentWatershed_8u_C1IR(s.data, kW, work.data, kW, {kW, kH}, int(st.range(1)), int(st.range(0)),
                                 buf.data());
    benchmark::ClobberMemory();
  }
}
void BM_Watershed_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat s;
  cv::cvtColor(relief(), s, cv::COLOR_GRAY2BGR);
  cv::Mat marks(kH, kW, CV_32SC1, cv::Scalar(0)), work;
  int label = 1;
  for (const cv::Point& p : seeds()) marks.at<int>(p) = label++;
  for (auto _ : st) {
    st.PauseTiming();
    marks.copyTo(work);
    st.ResumeTiming();
    cv::watershed(s, work);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Watershed_ovk)
    ->Args({WatershedPriorityQueue, WatershedNormInf})
    ->Args({WatershedPriorityQueue, WatershedNormL1})
    ->Args({WatershedPropagation, WatershedNormInf})
    ->Args({WatershedPropagation, WatershedNormL1})
    ->Args({WatershedPropagation, WatershedNormL2})
    ->Args({WatershedPropagation, WatershedNormFastMarch})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Watershed_opencv)->Args({WatershedPriorityQueue, WatershedNormInf})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
