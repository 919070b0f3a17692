// Cubic resize (B 0, C 0.75) of 1920x1080 images to 960x540 and 2880x1620,
// 8u C1, 8u C4 and 32f C1, whole image as one tile, against cv::resize
// INTER_CUBIC with one thread; three-lobe Lanczos 32f C1 and 8u C1 (both
// records) against INTER_LANCZOS4 (four lobes, a wider filter). Replicated
// border.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Times cubic and three-lobe Lanczos resizing through the ovki calls and the corresponding OpenCV
// calls, from one fixed source size to the sizes given in the registrations. An Ovk function asks
// for the spec and init sizes, allocates both, initialises the spec, asks for the work buffer size
// with that spec, and only then enters the timed loop, so the set-up is not measured. The Cv
// functions hold OpenCV to one thread and resize random pixels into a destination allocated
// beforehand. The functions share no state but the source size; what varies comes in through the
// range arguments.
constexpr int kW = 1920, kH = 1080;

// range: 0 8u C1, 1 8u C4, 2 32f C1; destination width, height.
void BM_CubicOvk(benchmark::State& st) {
  const int kind = int(st.range(0)), dw = int(st.range(1)), dh = int(st.range(2));
  const int c = kind == 1 ? 4 : 1;
  // Kinds 1 and 2 both come to 4 bytes a pixel, so each has a source of 1920 * 1080 * 4 = 8294400
  // bytes and a row step of 7680.
  const size_t e = kind == 2 ? 4 : 1;
  std::vector<uint8_t> src(size_t(kW) * kH * c * e), dst(size_t(dw) * dh * c * e);
  if (kind == 2) {
    auto* f = reinterpret_cast<float*>(src.data());
    for (size_t i = 0; i < size_t(kW) * kH; ++i) f[i] = float(i * 7 % 251);
  } else {
    // 7 and 251 share no factor, so the pattern runs through all of 0 to 250 before it repeats,
    // and it fits a byte without wrapping.
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7 % 251);
  }
  int specSize = 0, initSize = 0, bufSize = 0;
  ovkiResizeGetSize_8u({kW, kH}, {dw, dh}, InterpCubicParam, 0, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize), init(initSize);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  ovkiResizeCubicInit_8u({kW, kH}, {dw, dh}, 0.0f, 0.75f, p, init.data());
  // Takes the spec as input, so it must follow the init call. The channel count first enters here,
  // the spec having been built without one.
  ovkiResizeGetBufferSize_8u(p, {dw, dh}, c, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  for (auto _ : st) {
    if (kind == 0)
      ovkiResizeCubic_8u_C1R(src.data(), kW, dst.data(), dw, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p,
                             buf.data());
    else if (kind == 1)
      ovkiResizeCubic_8u_C4R(src.data(), kW * 4, dst.data(), dw * 4, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p,
                             buf.data());
    else
      ovkiResizeCubic_32f_C1R(reinterpret_cast<const float*>(src.data()), kW * 4, reinterpret_cast<float*>(dst.data()),
                              dw * 4, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p, buf.data());
    benchmark::ClobberMemory();
  }
  // Counts destination pixels: 518400 a pass at 960x540 and 4665600 at 2880x1620, which makes the
  // rates of the two sizes comparable.
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_CubicCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int kind = int(st.range(0)), dw = int(st.range(1)), dh = int(st.range(2));
  const int type = kind == 0 ? CV_8UC1 : kind == 1 ? CV_8UC4 : CV_32FC1;
  // dst already has its final size and type, so cv::resize reuses it and its allocation stays out
  // of the loop.
  cv::Mat src(kH, kW, type), dst(dh, dw, type);
  // The upper bound is exclusive: bytes run from 0 to 249.
  cv::randu(src, 0, 250);
  for (auto _ : st) {
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_CUBIC);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void args(benchmark::internal::Benchmark* b) {
  for (int k : {0, 1, 2}) {
    b->Args({k, 960, 540});
    b->Args({k, 2880, 1620});
  }
}
BENCHMARK(BM_CubicOvk)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubicCv)->Apply(args)->Unit(benchmark::kMillisecond);

void BM_LanczosOvk(benchmark::State& st) {
  const int dw = int(st.range(0)), dh = int(st.range(1));
  std::vector<float> src(size_t(kW) * kH), dst(size_t(dw) * dh);
  for (size_t i = 0; i < src.size(); ++i) src[i] = float(i * 7 % 251);
  int specSize = 0, initSize = 0, bufSize = 0;
  ovkiResizeGetSize_32f({kW, kH}, {dw, dh}, InterpLanczos, 0, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize), init(initSize);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  ovkiResizeLanczosInit_32f({kW, kH}, {dw, dh}, 3, p, init.data());
  ovkiResizeGetBufferSize_32f(p, {dw, dh}, 1, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  for (auto _ : st) {
    ovkiResizeLanczos_32f_C1R(src.data(), kW * 4, dst.data(), dw * 4, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p,
                              buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}
void BM_LanczosCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int dw = int(st.range(0)), dh = int(st.range(1));
  cv::Mat src(kH, kW, CV_32FC1), dst(dh, dw, CV_32FC1);
  cv::randu(src, 0, 250);
  for (auto _ : st) {
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_LANCZOS4);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}
BENCHMARK(BM_LanczosOvk)->Args({960, 540})->Args({2880, 1620})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LanczosCv)->Args({960, 540})->Args({2880, 1620})->Unit(benchmark::kMillisecond);

// Three-lobe Lanczos 8u C1, range: 0 accurate record, 1 fast (Q14) record;
// destination width, height.
void BM_Lanczos8uOvk(benchmark::State& st) {
  const int dw = int(st.range(1)), dh = int(st.range(2));
  std::vector<uint8_t> src(size_t(kW) * kH), dst(size_t(dw) * dh);
  for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7 % 251);
  // The _L calls take 64-bit sizes, hence int64_t here where the functions above use int.
  int64_t specSize = 0, initSize = 0, bufSize = 0;
  ovkiResizeGetSize_L({kW, kH}, {dw, dh}, Type8u, InterpLanczos, 0, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize), init(initSize);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  // The record is settled here, once: the hint goes to the init call, and the resize call in the
  // loop is the same for both.
  ovkiResizeLanczosInit_8u_L({kW, kH}, {dw, dh}, 3, st.range(0) ? HintFast : HintAccurate, p, init.data());
  ovkiResizeGetBufferSize_L(p, {dw, dh}, 1, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  for (auto _ : st) {
    ovkiResizeLanczos_8u_C1R_L(src.data(), kW, dst.data(), dw, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p,
                               buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}
void BM_Lanczos8uCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int dw = int(st.range(1)), dh = int(st.range(2));
  cv::Mat src(kH, kW, CV_8UC1), dst(dh, dw, CV_8UC1);
  cv::randu(src, 0, 250);
  for (auto _ : st) {
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_LANCZOS4);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}
void lanczos8uArgs(benchmark::internal::Benchmark* b) {
  for (int fast : {0, 1}) b->Args({fast, 960, 540})->Args({fast, 2880, 1620});
}
BENCHMARK(BM_Lanczos8uOvk)->Apply(lanczos8uArgs)->Unit(benchmark::kMillisecond);
// The leading 0 is a filler that the function does not read; it keeps width and height at range(1)
// and range(2), as in the Ovk runs.
BENCHMARK(BM_Lanczos8uCv)->Args({0, 960, 540})->Args({0, 2880, 1620})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
