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

// Times derivative filters of the ovki library and their OpenCV counterparts on synthetic images,
// in two groups: the vertical Sobel on 32f and 16s, and five filters from 8u to 16s. In each group
// range(0) picks the case, and the Ovk and Cv functions are registered with the same arguments, so
// their results pair up by argument. Images and buffers are made before the timed loop. The Cv
// destination starts empty, is allocated by the first call and is reused after that.
constexpr int kW = 1920, kH = 1080;

template <class T>
void fill(T* p, size_t n) {
  // The remainder becomes an int before 100 is taken off; in size_t, 0 - 100 would wrap to a huge
  // value. The results run from -100 to 150, so both signs occur.
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<T>(int(i * 7 % 251) - 100);
}

// range: 0 32f, 1 16s, 2 32f with every side in memory; mask side.
void BM_SobelVertOvk(benchmark::State& st) {
  const bool f32 = st.range(0) != 1, inMem = st.range(0) == 2;
  // A margin of 2 is the reach of a 5x5 mask and makes rows of 1924 floats.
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
    // The in-memory source starts 2 rows and 2 columns in, at float 2 * 1924 + 2 = 3850, so that a
    // 5x5 mask at an edge pixel still reads inside sf. The other two modes read their vectors as
    // packed rows of 1920.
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
  // Modes 0 and 2 do the same work here: the in-memory runs are set against the replicated-border
  // time.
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

// 8u to 16s with replicated borders against OpenCV's forms. range(0): 0
// horizontal Sobel 5x5, 1 vertical second derivative 3x3, 2 the same 5x5,
// 3 vertical Scharr, 4 Roberts down.
void BM_Deriv8uOvk(benchmark::State& st) {
  std::vector<uint8_t> src(size_t(kW) * kH);
  std::vector<int16_t> dst(src.size());
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7 % 251);
  uint8_t buf[64];
  const int k = int(st.range(0));
  for (auto _ : st) {
    const ImageSize r{kW, kH};
    if (k == 0)
      ovkiFilterSobelHorizBorder_8u16s_C1R(src.data(), kW, dst.data(), kW * 2, r, Mask5x5, BorderReplicate, 0, buf);
    else if (k == 1 || k == 2)
      ovkiFilterSobelVertSecondBorder_8u16s_C1R(src.data(), kW, dst.data(), kW * 2, r, k == 1 ? Mask3x3 : Mask5x5,
                                                BorderReplicate, 0, buf);
    else if (k == 3)
      ovkiFilterScharrVertMaskBorder_8u16s_C1R(src.data(), kW, dst.data(), kW * 2, r, Mask3x3, BorderReplicate, 0, buf);
    else
      ovkiFilterRobertsDownBorder_8u16s_C1R(src.data(), kW, dst.data(), kW * 2, r, Mask3x3, BorderReplicate, 0, buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Deriv8uCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_8U), dst;
  for (size_t i = 0; i < src.total(); ++i) src.data[i] = uint8_t(i * 7 % 251);
  // With the anchor at (1, 1) this gives the pixel minus its upper left neighbour, for example 10
  // - 4 = 6.
  const cv::Mat roberts = (cv::Mat_<float>(2, 2) << -1, 0, 0, 1);
  const int k = int(st.range(0));
  for (auto _ : st) {
    // The positive weights of the 5x5 Sobel add up to 48, so bytes give at most 48 * 255 = 12240,
    // which fits the 16-bit output.
    if (k == 0)
      cv::Sobel(src, dst, CV_16S, 0, 1, 5, 1, 0, cv::BORDER_REPLICATE);
    else if (k == 1 || k == 2)
      cv::Sobel(src, dst, CV_16S, 2, 0, k == 1 ? 3 : 5, 1, 0, cv::BORDER_REPLICATE);
    else if (k == 3)
      cv::Scharr(src, dst, CV_16S, 1, 0, 1, 0, cv::BORDER_REPLICATE);
    else
      cv::filter2D(src, dst, CV_16S, roberts, cv::Point(1, 1), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
// Both ends are included, which makes five runs, one for each k.
BENCHMARK(BM_Deriv8uOvk)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deriv8uCv)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
