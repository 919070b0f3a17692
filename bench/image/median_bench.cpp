// Median 3x3 and 5x5 of a 1920x1080 8-bit image with replicated borders,
// against cv::medianBlur, one thread.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void BM_MedianOvk(benchmark::State& st) {
  const int k = static_cast<int>(st.range(0));
  cv::Mat src(kH, kW, CV_8UC1), dst(kH, kW, CV_8UC1);
  cv::randu(src, 0, 256);
  int size = 0;
  ovkiFilterMedianBorderGetBufferSize({kW, kH}, {k, k}, Type8u, 1, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovkiFilterMedianBorder_8u_C1R(src.data, (int)src.step, dst.data, (int)dst.step, {kW, kH}, {k, k},
                                  BorderReplicate, 0, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_MedianCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = static_cast<int>(st.range(0));
  cv::Mat src(kH, kW, CV_8UC1), dst(kH, kW, CV_8UC1);
  cv::randu(src, 0, 256);
  for (auto _ : st) {
    cv::medianBlur(src, dst, k);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

BENCHMARK(BM_MedianOvk)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MedianCv)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

