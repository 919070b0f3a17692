// Bordered bilateral filter against cv::bilateralFilter (one thread, same
// disk d = 2r + 1, same sigmas, mirrored borders) on 1920 x 1080 images.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <vector>

#include "ovki.h"

namespace {

// Times an edge-preserving filter on random images for several radii, channel counts and depths.
// Our side asks for the spec and work buffer sizes, initializes the spec, then reuses both in
// every iteration. The OpenCV side decodes the same arguments and makes a single call per
// iteration.
constexpr int kW = 1920, kH = 1080;

// range(0): radius, range(1): channels, range(2): 1 for float data.
void BM_OvkBilateral(benchmark::State& st) {
  const int r = int(st.range(0)), ch = int(st.range(1));
  const bool f = st.range(2) != 0;
  const int type = f ? (ch == 1 ? CV_32FC1 : CV_32FC3) : (ch == 1 ? CV_8UC1 : CV_8UC3);
  cv::Mat a(kH, kW, type), d(kH, kW, type);
  // The upper bound is exclusive for integers, so 256 covers the full 0 to 255 range; float
  // samples lie between 0 and 1.
  cv::randu(a, 0, f ? 1 : 256);
  int s, b;
  const DataTypeCode dt = f ? Type32f : Type8u;
  ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, ImageSize{kW, kH}, r, dt, ch, NormL1, &s, &b);
  std::vector<uint8_t> spec(s), buf(b);
  auto* sp = reinterpret_cast<BilateralBorderSpec*>(spec.data());
  const float vs = f ? 0.1f : 25.0f;
  // Init takes squared sigmas while OpenCV takes them plain: 25 becomes 625, 0.1 becomes about
  // 0.01, and 4.0 is the square of the 2.0 passed to cv::bilateralFilter. Change both sides
  // together.
  ovkiFilterBilateralBorderInit(BilateralGauss, ImageSize{kW, kH}, r, dt, ch, NormL1, vs * vs, 4.0f, sp);
  for (auto _ : st) {
    if (f) {
      auto fn = ch == 1 ? ovkiFilterBilateralBorder_32f_C1R : ovkiFilterBilateralBorder_32f_C3R;
      fn(a.ptr<float>(), int(a.step), d.ptr<float>(), int(d.step), ImageSize{kW, kH}, BorderMirror, nullptr, sp, buf.data());
    } else {
      auto fn = ch == 1 ? ovkiFilterBilateralBorder_8u_C1R : ovkiFilterBilateralBorder_8u_C3R;
      fn(a.ptr(), int(a.step), d.ptr(), int(d.step), ImageSize{kW, kH}, BorderMirror, nullptr, sp, buf.data());
    }
  }
}
void BM_CvBilateral(benchmark::State& st) {
  cv::setNumThreads(1);
  const int r = int(st.range(0)), ch = int(st.range(1));
  const bool f = st.range(2) != 0;
  const int type = f ? (ch == 1 ? CV_32FC1 : CV_32FC3) : (ch == 1 ? CV_8UC1 : CV_8UC3);
  cv::Mat a(kH, kW, type), d;
  cv::randu(a, 0, f ? 1 : 256);
  for (auto _ : st) cv::bilateralFilter(a, d, 2 * r + 1, f ? 0.1 : 25.0, 2.0, cv::BORDER_REFLECT_101);
}
// Triples are radius, channels, float flag. One shared list keeps the two benchmarks on identical
// cases.
#define OVK_ARGS ->Args({1, 1, 0})->Args({3, 1, 0})->Args({3, 3, 0})->Args({3, 1, 1})->Args({3, 3, 1})
BENCHMARK(BM_OvkBilateral) OVK_ARGS;
BENCHMARK(BM_CvBilateral) OVK_ARGS;
#undef OVK_ARGS

}  // namespace

BENCHMARK_MAIN();
