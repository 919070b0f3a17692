// Linear resize of 1920x1080 8-bit images to 960x540 and 1280x720, one and
// four channels, whole image as one tile, against cv::resize INTER_LINEAR
// with one thread.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

void BM_ResizeOvk(benchmark::State& st) {
  const int c = static_cast<int>(st.range(0)), dw = static_cast<int>(st.range(1)), dh = static_cast<int>(st.range(2));
  std::vector<uint8_t> src(static_cast<size_t>(kW) * kH * c), dst(static_cast<size_t>(dw) * dh * c);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i * 7 % 251);
  int specSize = 0, initSize = 0, bufSize = 0;
  ovkiResizeGetSize_8u({kW, kH}, {dw, dh}, InterpLinear, 0, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  ovkiResizeLinearInit_8u({kW, kH}, {dw, dh}, p);
  ovkiResizeGetBufferSize_8u(p, {dw, dh}, c, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  auto fn = c == 1 ? ovkiResizeLinear_8u_C1R : ovkiResizeLinear_8u_C4R;
  for (auto _ : st) {
    fn(src.data(), kW * c, dst.data(), dw * c, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_ResizeCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int c = static_cast<int>(st.range(0)), dw = static_cast<int>(st.range(1)), dh = static_cast<int>(st.range(2));
  cv::Mat src(kH, kW, CV_8UC(c)), dst(dh, dw, CV_8UC(c));
  for (size_t i = 0; i < src.total() * c; ++i) src.data[i] = static_cast<uint8_t>(i * 7 % 251);
  for (auto _ : st) {
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void args(benchmark::internal::Benchmark* b) {
  for (int c : {1, 4}) {
    b->Args({c, 960, 540});
    b->Args({c, 1280, 720});
  }
}
BENCHMARK(BM_ResizeOvk)->Apply(args);
BENCHMARK(BM_ResizeCv)->Apply(args);

}  // namespace
