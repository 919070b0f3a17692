// Block minimum/maximum (8u, 16s, 32f; 16 x 16 and 8 x 8 blocks, both maps)
// against a plain loop over the blocks, and the 64f 3x3 erosion against
// cv::erode with one thread, on 1920x1080.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
StatusCode call(const T* s, int ss, ImageSize sz, T* mn, int mns, T* mx, int mxs, ImageSize b, T* gmn, T* gmx) {
  if constexpr (std::is_same_v<T, uint8_t>) return ovkiBlockMinMax_8u_C1R(s, ss, sz, mn, mns, mx, mxs, b, gmn, gmx);
  if constexpr (std::is_same_v<T, int16_t>) return ovkiBlockMinMax_16s_C1R(s, ss, sz, mn, mns, mx, mxs, b, gmn, gmx);
  if constexpr (std::is_same_v<T, float>) return ovkiBlockMinMax_32f_C1R(s, ss, sz, mn, mns, mx, mxs, b, gmn, gmx);
}

// The plain loop: each block row by row, both extremes, then the globals.
template <class T>
void plain(const T* s, int W, int H, int B, T* mn, T* mx, T& gmn, T& gmx) {
  const int mw = (W + B - 1) / B;
  gmn = gmx = s[0];
  for (int by = 0; by * B < H; ++by)
    for (int bx = 0; bx < mw; ++bx) {
      T a = s[size_t(by) * B * W + size_t(bx) * B], b = a;
      for (int y = by * B; y < H && y < (by + 1) * B; ++y)
        for (int x = bx * B; x < W && x < (bx + 1) * B; ++x) {
          const T v = s[size_t(y) * W + x];
          a = v < a ? v : a;
          b = v > b ? v : b;
        }
      mn[size_t(by) * mw + bx] = a;
      mx[size_t(by) * mw + bx] = b;
      gmn = a < gmn ? a : gmn;
      gmx = b > gmx ? b : gmx;
    }
}

// range(0): block side; range(1): 0 ours, 1 the plain loop.
template <class T>
void BM_BlockMinMax(benchmark::State& st) {
  const int B = int(st.range(0));
  std::vector<T> src(size_t(kW) * kH);
  for (size_t i = 0; i < src.size(); ++i) src[i] = T(int(i * 7 % 251) - 100);
  const int mw = (kW + B - 1) / B, mh = (kH + B - 1) / B;
  std::vector<T> mn(size_t(mw) * mh), mx(mn.size());
  T gmn, gmx;
  for (auto _ : st) {
    if (st.range(1) == 0)
      call<T>(src.data(), kW * int(sizeof(T)), {kW, kH}, mn.data(), mw * int(sizeof(T)), mx.data(),
              mw * int(sizeof(T)), {B, B}, &gmn, &gmx);
    else
      plain(src.data(), kW, kH, B, mn.data(), mx.data(), gmn, gmx);
    benchmark::DoNotOptimize(gmn);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void blockArgs(benchmark::internal::Benchmark* b) { b->Args({16, 0})->Args({16, 1})->Args({8, 0})->Args({8, 1}); }
BENCHMARK_TEMPLATE(BM_BlockMinMax, uint8_t)->Apply(blockArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BlockMinMax, int16_t)->Apply(blockArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BlockMinMax, float)->Apply(blockArgs)->Unit(benchmark::kMicrosecond);

// A frame of (kW + 2) x (kH + 2) doubles; OpenCV erodes the region inside
// it as a view, reading the frame as its border (BORDER_ISOLATED not set).
void BM_Erode64fOvk(benchmark::State& st) {
  constexpr int kS = kW + 2;
  std::vector<double> src(size_t(kS) * (kH + 2)), dst(size_t(kW) * kH);
  for (size_t i = 0; i < src.size(); ++i) src[i] = double(i * 7 % 251);
  for (auto _ : st) {
    ovkiErode3x3_64f_C1R(src.data() + kS + 1, kS * 8, dst.data(), kW * 8, {kW, kH});
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Erode64fCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat frame(kH + 2, kW + 2, CV_64F), dst;
  for (size_t i = 0; i < frame.total(); ++i) frame.ptr<double>()[i] = double(i * 7 % 251);
  const cv::Mat roi = frame(cv::Rect(1, 1, kW, kH));
  const cv::Mat k = cv::Mat::ones(3, 3, CV_8U);
  for (auto _ : st) {
    cv::erode(roi, dst, k, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_Erode64fOvk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Erode64fCv)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
