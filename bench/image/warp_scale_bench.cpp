// Scale-and-shift affine warps (scale 0.5 on both axes, 1920x1080 to
// 960x540, constant border) of 16u C1 and 32f C1 with linear and cubic
// interpolation against cv::warpAffine on one thread with the same matrix.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Times one affine warp that halves an image, through the library's spec-based calls and through
// cv::warpAffine, for two pixel types and two interpolations. The library side runs in a fixed
// order: query the spec and init sizes, initialise the spec, query the work buffer size from that
// spec, then warp repeatedly. This setup stays outside the timed loop. Both sides take their
// matrix from kM and their cases from args, so runs with equal arguments compare directly.
constexpr int kW = 1920, kH = 1080, kDW = 960, kDH = 540;
// Maps source to destination: cv::warpAffine gets it without WARP_INVERSE_MAP and inverts it
// itself. Destination column 0 comes from source x = (0 - 0.25) / 0.5 = -0.5, just off the image,
// so the constant border matters; row 0 comes from y = 1.
constexpr double kM[2][3] = {{0.5, 0, 0.25}, {0, 0.5, -0.5}};

// range: 0 16u, 1 32f; interpolation.
void BM_WarpScaleOvk(benchmark::State& st) {
  const bool f32 = st.range(0) == 1;
  const int interp = int(st.range(1));
  cv::Mat src(kH, kW, f32 ? CV_32FC1 : CV_16UC1), dst(kDH, kDW, src.type());
  cv::randu(src, 0, 255);
  const ImageSize sz{kW, kH}, dz{kDW, kDH};
  const int type = f32 ? Type32f : Type16u;
  int specSize = 0, initSize = 0, bufSize = 0;
  ovkiWarpAffineGetSize(sz, dz, type, kM, interp, 0, BorderConstant, &specSize, &initSize);
  std::vector<std::uint8_t> spec(specSize), init(initSize);
  auto* ps = reinterpret_cast<WarpSpec*>(spec.data());
  const double bv[4] = {0, 0, 0, 0};
  // Only the cubic initialiser takes the init buffer. Any kind other than InterpLinear lands in
  // the cubic branch, so args must supply just these two.
  if (interp == InterpLinear)
    ovkiWarpAffineLinearInit(sz, dz, type, kM, 0, 1, BorderConstant, bv, 0, ps);
  else
    ovkiWarpAffineCubicInit(sz, dz, type, kM, 0, 1, 0, 0.5, BorderConstant, bv, 0, ps, init.data());
  ovkiWarpGetBufferSize(ps, dz, &bufSize);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize));
  for (auto _ : st) {
    const int ss = static_cast<int>(src.step), ds = static_cast<int>(dst.step);
    if (f32) {
      if (interp == InterpLinear)
        ovkiWarpAffineLinear_32f_C1R(src.ptr<float>(), ss, dst.ptr<float>(), ds, {0, 0}, dz, ps, buf.data());
      else
        ovkiWarpAffineCubic_32f_C1R(src.ptr<float>(), ss, dst.ptr<float>(), ds, {0, 0}, dz, ps, buf.data());
    } else {
      if (interp == InterpLinear)
        ovkiWarpAffineLinear_16u_C1R(src.ptr<std::uint16_t>(), ss, dst.ptr<std::uint16_t>(), ds, {0, 0}, dz, ps,
                                     buf.data());
      else
        ovkiWarpAffineCubic_16u_C1R(src.ptr<std::uint16_t>(), ss, dst.ptr<std::uint16_t>(), ds, {0, 0}, dz, ps,
                                    buf.data());
    }
    benchmark::DoNotOptimize(dst.data);
  }
  st.SetItemsProcessed(st.iterations() * kDW * kDH);
}

void BM_WarpScaleCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool f32 = st.range(0) == 1;
  const int interp = int(st.range(1));
  // dst starts empty; the first warpAffine call allocates it and later calls reuse it, because
  // size and type stay the same.
  cv::Mat src(kH, kW, f32 ? CV_32FC1 : CV_16UC1), dst;
  cv::randu(src, 0, 255);
  const cv::Mat M = (cv::Mat_<double>(2, 3) << kM[0][0], kM[0][1], kM[0][2], kM[1][0], kM[1][1], kM[1][2]);
  for (auto _ : st) {
    cv::warpAffine(src, dst, M, cv::Size(kDW, kDH), interp == InterpLinear ? cv::INTER_LINEAR : cv::INTER_CUBIC,
                   cv::BORDER_CONSTANT, cv::Scalar(0));
    benchmark::DoNotOptimize(dst.data);
  }
  st.SetItemsProcessed(st.iterations() * kDW * kDH);
}

void args(benchmark::internal::Benchmark* b) {
  for (int t : {0, 1})
    for (int i : {int(InterpLinear), int(InterpCubicParam)}) b->Args({t, i});
}

}  // namespace

BENCHMARK(BM_WarpScaleOvk)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarpScaleCv)->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
