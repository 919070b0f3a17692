// 64f box filter without border against cv::boxFilter (5x5, 15x15, replicated
// border on OpenCV's side, the window read from memory on ours) and 8u
// decimation by 1/2 and 3/4 along rows and along columns against cv::resize
// INTER_AREA and libyuv ScalePlane kFilterBox to the same size; 1920x1080,
// one thread.
#include <benchmark/benchmark.h>

#include <libyuv/scale.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080, kPad = 16;

void BM_Box64fOvk(benchmark::State& st) {
  const int k = int(st.range(0));
  cv::Mat src(kH + 2 * kPad, kW + 2 * kPad, CV_64F), dst(kH, kW, CV_64F);
  cv::randu(src, 0, 1);
  const double* s = src.ptr<double>(kPad) + kPad;
  for (auto _ : st) {
    ovkiFilterBox_64f_C1R(s, int(src.step), dst.ptr<double>(), int(dst.step), {kW, kH}, {k, k}, {k / 2, k / 2});
    benchmark::ClobberMemory();
  }
}
void BM_Box64fCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = int(st.range(0));
  cv::Mat src(kH, kW, CV_64F), dst(kH, kW, CV_64F);
  cv::randu(src, 0, 1);
  for (auto _ : st) {
    cv::boxFilter(src, dst, CV_64F, cv::Size(k, k), cv::Point(k / 2, k / 2), true, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Box64fOvk)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box64fCv)->Arg(5)->Arg(15)->Unit(benchmark::kMicrosecond);

// range(0): fraction (0 = 1/2, 4 = 3/4); range(1): 0 rows, 1 columns.
void outSize(int fraction, bool columns, int& w, int& h) {
  const int q = fraction == 0 ? 1 : 3, r = fraction == 0 ? 2 : 4;
  w = columns ? kW : q * (kW / r);
  h = columns ? q * (kH / r) : kH;
}
void BM_DecimateOvk(benchmark::State& st) {
  const int f = int(st.range(0));
  const bool columns = st.range(1) != 0;
  cv::Mat src(kH + 2 * kPad, kW + 2 * kPad, CV_8U), dst(kH, kW, CV_8U);
  cv::randu(src, 0, 255);
  const uint8_t* s = src.ptr(kPad) + kPad;
  for (auto _ : st) {
    if (columns) ovkiDecimateFilterColumn_8u_C1R(s, int(src.step), {kW, kH}, dst.data, int(dst.step), f);
    else ovkiDecimateFilterRow_8u_C1R(s, int(src.step), {kW, kH}, dst.data, int(dst.step), f);
    benchmark::ClobberMemory();
  }
}
void BM_DecimateCvArea(benchmark::State& st) {
  cv::setNumThreads(1);
  int w, h;
  outSize(int(st.range(0)), st.range(1) != 0, w, h);
  cv::Mat src(kH, kW, CV_8U), dst(h, w, CV_8U);
  cv::randu(src, 0, 255);
  for (auto _ : st) {
    cv::resize(src, dst, cv::Size(w, h), 0, 0, cv::INTER_AREA);
    benchmark::ClobberMemory();
  }
}
void BM_DecimateYuvBox(benchmark::State& st) {
  int w, h;
  outSize(int(st.range(0)), st.range(1) != 0, w, h);
  cv::Mat src(kH, kW, CV_8U), dst(h, w, CV_8U);
  cv::randu(src, 0, 255);
  for (auto _ : st) {
    libyuv::ScalePlane(src.data, int(src.step), kW, kH, dst.data, int(dst.step), w, h, libyuv::kFilterBox);
    benchmark::ClobberMemory();
  }
}
void decimateArgs(benchmark::internal::Benchmark* b) {
  for (int f : {0, 4})
    for (int c : {0, 1}) b->Args({f, c});
}
BENCHMARK(BM_DecimateOvk)->Apply(decimateArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecimateCvArea)->Apply(decimateArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecimateYuvBox)->Apply(decimateArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
