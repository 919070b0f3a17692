// Affine warp of a 1920x1080 image against OpenCV on one thread: rotation by
// 30 degrees with scale 0.8, and an axis-aligned halving against cv::resize.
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

// Compares library affine warps with OpenCV for a rotation about the image centre and for a
// halving. The table lists 8u C1, 8u C4 and 32f C1, each as nearest, linear and cubic, and this
// order must suit the index that pick derives from the case. runOvk does the whole library
// sequence for either matrix, and the benchmark argument selects the entry of kCases.
Fn entry(const Case& c) {
  static const void* const table[9] = {
      reinterpret_cast<const void*>(ovkiWarpAffineNearest_8u_C1R),  reinterpret_cast<const void*>(ovkiWarpAffineLinear_8u_C1R),
      reinterpret_cast<const void*>(ovkiWarpAffineCubic_8u_C1R),    reinterpret_cast<const void*>(ovkiWarpAffineNearest_8u_C4R),
      reinterpret_cast<const void*>(ovkiWarpAffineLinear_8u_C4R),   reinterpret_cast<const void*>(ovkiWarpAffineCubic_8u_C4R),
      reinterpret_cast<const void*>(ovkiWarpAffineNearest_32f_C1R), reinterpret_cast<const void*>(ovkiWarpAffineLinear_32f_C1R),
      reinterpret_cast<const void*>(ovkiWarpAffineCubic_32f_C1R)};
  return pick(c, table);
}

void rotation(double m[2][3]) {
  const double a = 30 * 0.017453292519943295, s = 0.8;
  m[0][0] = s * std::cos(a), m[0][1] = s * std::sin(a);
  m[1][0] = -s * std::sin(a), m[1][1] = s * std::cos(a);
  // The offsets keep the centre (960, 540) fixed: 960 - 0.693 * 960 - 0.4 * 540 = 78.9 for x.
  m[0][2] = kW / 2.0 - m[0][0] * kW / 2.0 - m[0][1] * kH / 2.0;
  m[1][2] = kH / 2.0 - m[1][0] * kW / 2.0 - m[1][1] * kH / 2.0;
}

// Prepares everything outside the timing: query the sizes, initialise the spec, query the buffer,
// then warp repeatedly. dz is the destination size and may differ from the source.
void runOvk(benchmark::State& st, const Case& c, const double m[2][3], ImageSize dz) {
  cv::Mat src(kH, kW, CV_MAKETYPE(c.depth, c.channels)), dst(dz.height, dz.width, src.type());
  cv::randu(src, 0, 255);
  int specSize = 0, initSize = 0;
  const ImageSize sz{kW, kH};
  ovkiWarpAffineGetSize(sz, dz, typeCode(c.depth), m, c.interp, 0, BorderConstant, &specSize, &initSize);
  std::vector<std::uint8_t> spec(specSize), init(initSize);
  auto* ps = reinterpret_cast<WarpSpec*>(spec.data());
  const double bv[4] = {0, 0, 0, 0};
  // Each interpolation has its own init. Only the cubic one takes the init buffer, which can be
  // dropped afterwards, unlike spec.
  if (c.interp == InterpNearest)
    ovkiWarpAffineNearestInit(sz, dz, typeCode(c.depth), m, 0, c.channels, BorderConstant, bv, 0, ps);
  else if (c.interp == InterpLinear)
    ovkiWarpAffineLinearInit(sz, dz, typeCode(c.depth), m, 0, c.channels, BorderConstant, bv, 0, ps);
  else
    ovkiWarpAffineCubicInit(sz, dz, typeCode(c.depth), m, 0, c.channels, 0, 0.75, BorderConstant, bv, 0, ps,
                            init.data());
  int bufSize = 0;
  // This query reads the spec, so it has to come after the init.
  ovkiWarpGetBufferSize(ps, dz, &bufSize);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize));
  // Looked up once, so the loop times only the warp.
  Fn f = entry(c);
  for (auto _ : st) {
    f(src.data, static_cast<int>(src.step), dst.data, static_cast<int>(dst.step), {0, 0}, dz, ps, buf.data());
    benchmark::DoNotOptimize(dst.data);
  }
}

void BM_RotateOvk(benchmark::State& st) {
  double m[2][3];
  rotation(m);
  runOvk(st, kCases[st.range(0)], m, {kW, kH});
}

void BM_RotateCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const Case& c = kCases[st.range(0)];
  double m[2][3];
  rotation(m);
  cv::Mat src(kH, kW, CV_MAKETYPE(c.depth, c.channels)), dst;
  cv::randu(src, 0, 255);
  // The same source-to-destination matrix that runOvk receives, repacked for OpenCV.
  cv::Mat M = (cv::Mat_<double>(2, 3) << m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2]);
  for (auto _ : st) {
    cv::warpAffine(src, dst, M, cv::Size(kW, kH), cvInterp(c.interp), cv::BORDER_CONSTANT, cv::Scalar(0));
    benchmark::DoNotOptimize(dst.data);
  }
}

void BM_HalveOvk(benchmark::State& st) {
  // The -0.25 aligns pixel centres: source 0.5 maps to 0.5 * 0.5 - 0.25 = 0, so destination pixel
  // 0 sits between source pixels 0 and 1, as in a linear cv::resize.
  const double m[2][3] = {{0.5, 0, -0.25}, {0, 0.5, -0.25}};
  runOvk(st, kCases[st.range(0)], m, {kW / 2, kH / 2});
}

void BM_HalveCvResize(benchmark::State& st) {
  cv::setNumThreads(1);
  const Case& c = kCases[st.range(0)];
  cv::Mat src(kH, kW, CV_MAKETYPE(c.depth, c.channels)), dst;
  cv::randu(src, 0, 255);
  for (auto _ : st) {
    cv::resize(src, dst, cv::Size(kW / 2, kH / 2), 0, 0, cvInterp(c.interp));
    benchmark::DoNotOptimize(dst.data);
  }
}

BENCHMARK(BM_RotateOvk)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateCv)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
// The halving runs cases 1, 4 and 7 on both sides, so the rows pair up.
BENCHMARK(BM_HalveOvk)->Arg(1)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalveCvResize)->Name("BM_HalveCv[resize]")->Arg(1)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
