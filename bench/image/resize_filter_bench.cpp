// Integer resize filter (three-lobe windowed sinc, Lanczos window) of a
// one-channel 8-bit 1920x1080 image to 960x540, 1280x720, 2880x1620,
// 3840x2160 and the generic ratio 1000x563 (and along one axis only), against cv::resize with its
// eight-tap Lanczos and its bicubic interpolation, one thread.
// Arguments: destination width and height.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void fill(std::uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(i * 7 % 251);
}

void BM_ResizeFilterOvk(benchmark::State& st) {
  const int dw = static_cast<int>(st.range(0)), dh = static_cast<int>(st.range(1));
  std::vector<std::uint8_t> src(static_cast<std::size_t>(kW) * kH), dst(static_cast<std::size_t>(dw) * dh);
  fill(src.data(), src.size());
  int size = 0;
  ovkiResizeFilterGetSize_8u_C1R({kW, kH}, {dw, dh}, ResizeFilterLanczos, &size);
  std::vector<std::uint8_t> state(static_cast<std::size_t>(size));
  auto* p = reinterpret_cast<ResizeFilterState*>(state.data());
  ovkiResizeFilterInit_8u_C1R(p, {kW, kH}, {dw, dh}, ResizeFilterLanczos);
  for (auto _ : st) {
    ovkiResizeFilter_8u_C1R(src.data(), kW, {kW, kH}, dst.data(), dw, {dw, dh}, p);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void peer(benchmark::State& st, int interpolation) {
  cv::setNumThreads(1);
  const int dw = static_cast<int>(st.range(0)), dh = static_cast<int>(st.range(1));
  cv::Mat src(kH, kW, CV_8UC1), dst(dh, dw, CV_8UC1);
  fill(src.ptr<std::uint8_t>(), src.total());
  for (auto _ : st) {
    cv::resize(src, dst, dst.size(), 0, 0, interpolation);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_ResizeFilterOpenCVLanczos(benchmark::State& st) { peer(st, cv::INTER_LANCZOS4); }
void BM_ResizeFilterOpenCVCubic(benchmark::State& st) { peer(st, cv::INTER_CUBIC); }

void args(benchmark::internal::Benchmark* b) {
  b->Args({960, 540})->Args({1280, 720})->Args({2880, 1620})->Args({3840, 2160})->Args({1000, 563});
  // One axis only: the row pass, then the column pass alone.
  b->Args({960, 1080})->Args({2880, 1080})->Args({1920, 540})->Args({1920, 1620});
}
BENCHMARK(BM_ResizeFilterOvk)->Apply(args);
BENCHMARK(BM_ResizeFilterOpenCVLanczos)->Name("BM_ResizeFilterOpenCV[lanczos4]")->Apply(args);
BENCHMARK(BM_ResizeFilterOpenCVCubic)->Name("BM_ResizeFilterOpenCV[cubic]")->Apply(args);

}  // namespace
