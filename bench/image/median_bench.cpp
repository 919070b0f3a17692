// Median of a 1920x1080 image with replicated borders against
// cv::medianBlur, one thread: 8u 3x3 to 31x31, 32f 3x3 and 5x5 (the
// largest it takes for floats), 16u 5x5, 8u four channels 5x5.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
void medianOvk(benchmark::State& st, DataTypeCode type, int cvType,
               StatusCode (*fn)(const T*, int, T*, int, ImageSize, ImageSize, BorderType, T, uint8_t*)) {
  const int k = static_cast<int>(st.range(0));
  cv::Mat src(kH, kW, cvType), dst(kH, kW, cvType);
  cv::randu(src, 0, 256);
  int size = 0;
  ovkiFilterMedianBorderGetBufferSize({kW, kH}, {k, k}, type, 1, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    fn(src.ptr<T>(), (int)src.step, dst.ptr<T>(), (int)dst.step, {kW, kH}, {k, k}, BorderReplicate, 0, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void medianCv(benchmark::State& st, int cvType) {
  cv::setNumThreads(1);
  const int k = static_cast<int>(st.range(0));
  cv::Mat src(kH, kW, cvType), dst(kH, kW, cvType);
  cv::randu(src, 0, 256);
  for (auto _ : st) {
    cv::medianBlur(src, dst, k);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_MedianOvk(benchmark::State& st) { medianOvk<uint8_t>(st, Type8u, CV_8UC1, ovkiFilterMedianBorder_8u_C1R); }
void BM_MedianCv(benchmark::State& st) { medianCv(st, CV_8UC1); }
void BM_Median32fOvk(benchmark::State& st) { medianOvk<float>(st, Type32f, CV_32FC1, ovkiFilterMedianBorder_32f_C1R); }
void BM_Median32fCv(benchmark::State& st) { medianCv(st, CV_32FC1); }

void BM_Median16uOvk(benchmark::State& st) {
  medianOvk<uint16_t>(st, Type16u, CV_16UC1, ovkiFilterMedianBorder_16u_C1R);
}
void BM_Median16uCv(benchmark::State& st) { medianCv(st, CV_16UC1); }
void BM_Median8uC4Ovk(benchmark::State& st) {
  const int k = static_cast<int>(st.range(0));
  cv::Mat src(kH, kW, CV_8UC4), dst(kH, kW, CV_8UC4);
  cv::randu(src, 0, 256);
  int size = 0;
  ovkiFilterMedianBorderGetBufferSize({kW, kH}, {k, k}, Type8u, 4, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovkiFilterMedianBorder_8u_C4R(src.ptr(), (int)src.step, dst.ptr(), (int)dst.step, {kW, kH}, {k, k},
                                  BorderReplicate, nullptr, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Median8uC4Cv(benchmark::State& st) { medianCv(st, CV_8UC4); }

BENCHMARK(BM_MedianOvk)->Arg(3)->Arg(5)->Arg(7)->Arg(15)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MedianCv)->Arg(3)->Arg(5)->Arg(7)->Arg(15)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median32fOvk)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median32fCv)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median16uOvk)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median16uCv)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median8uC4Ovk)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median8uC4Cv)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

