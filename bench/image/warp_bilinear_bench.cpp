// Bilinear warps of a 1920x1080 image against OpenCV's remap on one
// thread: forward and backward, linear and cubic, 8u C1, 8u C4 and 32f C1.
// OpenCV gets the maps of the same inverse ready-made; only the remap is
// timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "image/warp_cases.h"
#include "ovki.h"

namespace {

using namespace warpbench;

using BilFn = StatusCode (*)(const void*, ImageSize, int, ImageRect, void*, int, ImageRect, const double[2][4], int,
                             uint8_t*);

// Destination to source: a gentle keystone with an xy term on each axis.
const double kBack[2][4] = {{2e-5, 0.92, 0.03, 40.0}, {-1.5e-5, 0.02, 0.94, 25.0}};

BilFn backFn(const Case& c) {
  static const void* const t[9] = {
      nullptr, reinterpret_cast<const void*>(ovkiWarpBilinearBack_8u_C1R), reinterpret_cast<const void*>(ovkiWarpBilinearBack_8u_C1R),
      nullptr, reinterpret_cast<const void*>(ovkiWarpBilinearBack_8u_C4R), reinterpret_cast<const void*>(ovkiWarpBilinearBack_8u_C4R),
      nullptr, reinterpret_cast<const void*>(ovkiWarpBilinearBack_32f_C1R), reinterpret_cast<const void*>(ovkiWarpBilinearBack_32f_C1R)};
  return reinterpret_cast<BilFn>(reinterpret_cast<const void*>(pick(c, t)));
}

// Forward coefficients: the map of the source rectangle onto the
// quadrangle that kBack's inverse image of the destination makes.
BilFn fwdFn(const Case& c) {
  static const void* const t[9] = {
      nullptr, reinterpret_cast<const void*>(ovkiWarpBilinear_8u_C1R), reinterpret_cast<const void*>(ovkiWarpBilinear_8u_C1R),
      nullptr, reinterpret_cast<const void*>(ovkiWarpBilinear_8u_C4R), reinterpret_cast<const void*>(ovkiWarpBilinear_8u_C4R),
      nullptr, reinterpret_cast<const void*>(ovkiWarpBilinear_32f_C1R), reinterpret_cast<const void*>(ovkiWarpBilinear_32f_C1R)};
  return reinterpret_cast<BilFn>(reinterpret_cast<const void*>(pick(c, t)));
}

const double kFwd[2][4] = {{-2e-5, 1.05, -0.04, -30.0}, {1.6e-5, -0.02, 1.04, -20.0}};

int ovkInterp(int interp) { return interp == InterpLinear ? InterpLinear : InterpCubic; }

// range 0: case (1, 2 linear and cubic 8u C1; 4, 5 8u C4; 7, 8 32f C1);
// range 1: 0 backward, 1 forward.
void BM_BilinearOvk(benchmark::State& st) {
  const Case& c = kCases[st.range(0)];
  const bool fwd = st.range(1) == 1;
  cv::Mat src(kH, kW, CV_MAKETYPE(c.depth, c.channels)), dst(kH, kW, src.type());
  cv::randu(src, 0, 255);
  const ImageSize sz{kW, kH};
  const ImageRect r{0, 0, kW, kH};
  const double(*k)[4] = fwd ? kFwd : kBack;
  int size = 0;
  ovkiWarpBilinearGetBufferSize(sz, r, r, fwd ? WarpForward : WarpBackward, k, ovkInterp(c.interp), &size);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(size));
  const BilFn f = fwd ? fwdFn(c) : backFn(c);
  for (auto _ : st) {
    f(src.data, sz, static_cast<int>(src.step), r, dst.data, static_cast<int>(dst.step), r, k, ovkInterp(c.interp),
      buf.data());
    benchmark::DoNotOptimize(dst.data);
  }
}

// The same inverse as maps: the backward map evaluated directly; for the
// forward case the backward map stands in (the same amount of sampling).
void BM_BilinearCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const Case& c = kCases[st.range(0)];
  cv::Mat src(kH, kW, CV_MAKETYPE(c.depth, c.channels)), dst;
  cv::randu(src, 0, 255);
  cv::Mat mx(kH, kW, CV_32F), my(kH, kW, CV_32F);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      mx.at<float>(y, x) = static_cast<float>(kBack[0][0] * x * y + kBack[0][1] * x + kBack[0][2] * y + kBack[0][3]);
      my.at<float>(y, x) = static_cast<float>(kBack[1][0] * x * y + kBack[1][1] * x + kBack[1][2] * y + kBack[1][3]);
    }
  const int interp = c.interp == InterpLinear ? cv::INTER_LINEAR : cv::INTER_CUBIC;
  for (auto _ : st) {
    cv::remap(src, dst, mx, my, interp, cv::BORDER_TRANSPARENT);
    benchmark::DoNotOptimize(dst.data);
  }
}

BENCHMARK(BM_BilinearOvk)->ArgsProduct({{1, 2, 4, 5, 7, 8}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BilinearCv)->ArgsProduct({{1, 2, 4, 5, 7, 8}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
