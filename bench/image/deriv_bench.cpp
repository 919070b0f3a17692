// Derivative filters on 1920x1080 16s and 32f images against cv::Sobel with
// one thread: the vertical Sobel (OpenCV's dx negated through its scale)
// 32f 3x3 and 5x5 and 16s 3x3, replicated borders; 32f also with every side
// in memory (a source with a margin of 2, against OpenCV's replicated
// border).
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
void fill(T* p, size_t n) {
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<T>(int(i * 7 % 251) - 100);
}

// range: 0 32f, 1 16s, 2 32f with every side in memory; mask side.
void BM_SobelVertOvk(benchmark::State& st) {
  const bool f32 = st.range(0) != 1, inMem = st.range(0) == 2;
  constexpr int kM = 2, kSW = kW + 2 * kM;
  const int mask = st.range(1) == 3 ? Mask3x3 : Mask5x5;
  int size = 0;
  ovkiFilterSobelVertBorderGetBufferSize({kW, kH}, mask, f32 ? Type32f : Type16s, f32 ? Type32f : Type16s, 1, &size);
  std::vector<uint8_t> buf(size);
  std::vector<float> sf(size_t(kSW) * (kH + 2 * kM)), df(size_t(kW) * kH);
  std::vector<int16_t> ss(df.size()), ds(df.size());
  fill(sf.data(), sf.size());
  fill(ss.data(), ss.size());
  for (auto _ : st) {
    if (inMem)
      ovkiFilterSobelVertBorder_32f_C1R(sf.data() + kM * kSW + kM, kSW * 4, df.data(), kW * 4, {kW, kH}, mask,
                                        BorderInMemAll, 0, buf.data());
    else if (f32)
      ovkiFilterSobelVertBorder_32f_C1R(sf.data(), kW * 4, df.data(), kW * 4, {kW, kH}, mask, BorderReplicate, 0,
                                        buf.data());
    else
      ovkiFilterSobelVertBorder_16s_C1R(ss.data(), kW * 2, ds.data(), kW * 2, {kW, kH}, mask, BorderReplicate, 0,
                                        buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_SobelVertCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool f32 = st.range(0) != 1;
  const int depth = f32 ? CV_32F : CV_16S;
  cv::Mat src(kH, kW, depth), dst;
  if (f32)
    fill(src.ptr<float>(), src.total());
  else
    fill(src.ptr<int16_t>(), src.total());
  for (auto _ : st) {
    cv::Sobel(src, dst, depth, 1, 0, int(st.range(1)), -1, 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void sobelArgs(benchmark::internal::Benchmark* b) {
  b->Args({0, 3})->Args({0, 5})->Args({1, 3})->Args({2, 3})->Args({2, 5});
}
BENCHMARK(BM_SobelVertOvk)->Apply(sobelArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SobelVertCv)->Apply(sobelArgs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
