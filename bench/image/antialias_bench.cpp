// Antialiasing resize (linear record) of 1920x1080 images to 640x360 and
// 1280x720, whole image as one tile, replicated border: 8u C1, 8u C4 and
// 32f C1 against cv::resize INTER_AREA (one thread), and 8u C1 / C4 against
// libyuv ScalePlane / ARGBScale with kFilterBox.
#include <benchmark/benchmark.h>
#include <libyuv/scale.h>
#include <libyuv/scale_argb.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Times one image reduction through three libraries, each benchmark decoding the same three
// arguments: pixel kind, destination width and destination height. Sources, destinations and work
// buffers are set up before the timed loop, so only the resize call and a memory barrier are
// measured. Rates count destination pixels, which makes the three libraries comparable at one
// size.
constexpr int kW = 1920, kH = 1080;

// range: 0 8u C1, 1 8u C4, 2 32f C1; destination width, height.
void BM_AntialiasOvk(benchmark::State& st) {
  const int kind = int(st.range(0)), dw = int(st.range(1)), dh = int(st.range(2));
  const int c = kind == 1 ? 4 : 1;
  // Bytes per channel sample, used with c to size the byte vectors: kind 2 at 640x360 needs 640 *
  // 360 * 1 * 4 = 921600 destination bytes.
  const size_t e = kind == 2 ? 4 : 1;
  std::vector<uint8_t> src(size_t(kW) * kH * c * e), dst(size_t(dw) * dh * c * e);
  if (kind == 2) {
    auto* f = reinterpret_cast<float*>(src.data());
    // The pattern stays within 0 to 250 and wraps unevenly against the row length: i = 35 gives
    // 245, i = 36 gives 252 % 251 = 1.
    for (size_t i = 0; i < size_t(kW) * kH; ++i) f[i] = float(i * 7 % 251);
  } else {
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7 % 251);
  }
  int specSize = 0, initSize = 0, bufSize = 0;
  // The order matters: this call gives the sizes of the spec and init storage, Init then fills the
  // spec, and only a filled spec can be asked for the work buffer size.
  ovkiResizeGetSize_32f({kW, kH}, {dw, dh}, InterpLinear, 1, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize), init(initSize);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  ovkiResizeAntialiasingLinearInit({kW, kH}, {dw, dh}, p, init.data());
  ovkiResizeGetBufferSize_32f(p, {dw, dh}, c, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  for (auto _ : st) {
    // Steps are in bytes, so 8u C4 and 32f C1 both pass kW * 4 = 7680. Offset {0, 0} with the full
    // destination size makes the single tile.
    if (kind == 0)
      ovkiResizeAntialiasing_8u_C1R(src.data(), kW, dst.data(), dw, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p,
                                    buf.data());
    else if (kind == 1)
      ovkiResizeAntialiasing_8u_C4R(src.data(), kW * 4, dst.data(), dw * 4, {0, 0}, {dw, dh}, BorderReplicate,
                                    nullptr, p, buf.data());
    else
      ovkiResizeAntialiasing_32f_C1R(reinterpret_cast<const float*>(src.data()), kW * 4,
                                     reinterpret_cast<float*>(dst.data()), dw * 4, {0, 0}, {dw, dh}, BorderReplicate,
                                     nullptr, p, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_AntialiasCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int kind = int(st.range(0)), dw = int(st.range(1)), dh = int(st.range(2));
  const int type = kind == 0 ? CV_8UC1 : (kind == 1 ? CV_8UC4 : CV_32FC1);
  // The destination already has the final size and type, so cv::resize writes into it without
  // allocating inside the loop.
  cv::Mat src(kH, kW, type), dst(dh, dw, type);
  cv::randu(src, 0, 250);
  for (auto _ : st) {
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_AREA);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_AntialiasYuv(benchmark::State& st) {
  const int kind = int(st.range(0)), dw = int(st.range(1)), dh = int(st.range(2));
  if (kind == 2) {
    // An errored run must leave before the timed loop; args registers kind 2 for this benchmark
    // too, so it is reported as skipped.
    st.SkipWithError("no 32f box scale in libyuv");
    return;
  }
  const int c = kind == 1 ? 4 : 1;
  std::vector<uint8_t> src(size_t(kW) * kH * c), dst(size_t(dw) * dh * c);
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7 % 251);
  for (auto _ : st) {
    if (c == 1)
      libyuv::ScalePlane(src.data(), kW, kW, kH, dst.data(), dw, dw, dh, libyuv::kFilterBox);
    else
      libyuv::ARGBScale(src.data(), kW * 4, kW, kH, dst.data(), dw * 4, dw, dh, libyuv::kFilterBox);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void args(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 1, 2})
    for (auto [w, h] : {std::pair{640, 360}, std::pair{1280, 720}}) b->Args({kind, w, h});
}

}  // namespace

BENCHMARK(BM_AntialiasOvk)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AntialiasCv)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AntialiasYuv)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
