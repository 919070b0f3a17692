// Perspective warp of a 1920x1080 image against OpenCV on one thread: a
// keystone (the image rectangle onto a trapezoid inside the destination).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "image/warp_cases.h"
#include "ovki.h"

namespace {

using namespace warpbench;

Fn entry(const Case& c) {
  static const void* const table[9] = {
      reinterpret_cast<const void*>(ovkiWarpPerspectiveNearest_8u_C1R),  reinterpret_cast<const void*>(ovkiWarpPerspectiveLinear_8u_C1R),
      reinterpret_cast<const void*>(ovkiWarpPerspectiveCubic_8u_C1R),    reinterpret_cast<const void*>(ovkiWarpPerspectiveNearest_8u_C4R),
      reinterpret_cast<const void*>(ovkiWarpPerspectiveLinear_8u_C4R),   reinterpret_cast<const void*>(ovkiWarpPerspectiveCubic_8u_C4R),
      reinterpret_cast<const void*>(ovkiWarpPerspectiveNearest_32f_C1R), reinterpret_cast<const void*>(ovkiWarpPerspectiveLinear_32f_C1R),
      reinterpret_cast<const void*>(ovkiWarpPerspectiveCubic_32f_C1R)};
  return pick(c, table);
}

// Source rectangle onto a trapezoid: the top edge shrunk to 60% of the width.
void keystone(double m[3][3]) {
  const double src[4][2] = {{0, 0}, {kW - 1.0, 0}, {kW - 1.0, kH - 1.0}, {0, kH - 1.0}};
  const double dst[4][2] = {{0.2 * kW, 0.05 * kH}, {0.8 * kW, 0.05 * kH}, {kW - 1.0, kH - 1.0}, {0, kH - 1.0}};
  cv::Point2f a[4], b[4];
  for (int i = 0; i < 4; ++i) a[i] = cv::Point2f(src[i][0], src[i][1]), b[i] = cv::Point2f(dst[i][0], dst[i][1]);
  cv::Mat M = cv::getPerspectiveTransform(b, a);  // destination to source
  for (int i = 0; i < 9; ++i) m[i / 3][i % 3] = M.at<double>(i / 3, i % 3);
}

// Our warp of case c with the given border kind, timed on st.
void runOvk(benchmark::State& st, const Case& c, int border) {
  double m[3][3];
  keystone(m);
  cv::Mat src(kH, kW, CV_MAKETYPE(c.depth, c.channels)), dst(kH, kW, src.type());
  cv::randu(src, 0, 255);
  const ImageSize sz{kW, kH};
  const ImageRect roi = ovkiWarpGetRectInfinite();
  int specSize = 0, initSize = 0;
  ovkiWarpPerspectiveGetSize(sz, roi, sz, typeCode(c.depth), m, c.interp, 1, border, &specSize, &initSize);
  std::vector<std::uint8_t> spec(specSize), init(initSize);
  auto* ps = reinterpret_cast<WarpSpec*>(spec.data());
  const double bv[4] = {0, 0, 0, 0};
  if (c.interp == InterpNearest)
    ovkiWarpPerspectiveNearestInit(sz, roi, sz, typeCode(c.depth), m, 1, c.channels, border, bv, 0, ps);
  else if (c.interp == InterpLinear)
    ovkiWarpPerspectiveLinearInit(sz, roi, sz, typeCode(c.depth), m, 1, c.channels, border, bv, 0, ps);
  else
    ovkiWarpPerspectiveCubicInit(sz, roi, sz, typeCode(c.depth), m, 1, c.channels, 0, 0.75, border, bv, 0, ps,
                                 init.data());
  int bufSize = 0;
  ovkiWarpGetBufferSize(ps, sz, &bufSize);
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(bufSize));
  Fn f = entry(c);
  for (auto _ : st) {
    f(src.data, static_cast<int>(src.step), dst.data, static_cast<int>(dst.step), {0, 0}, sz, ps, buf.data());
    benchmark::DoNotOptimize(dst.data);
  }
}

// OpenCV's warp of case c with the given border.
void runCv(benchmark::State& st, const Case& c, int border) {
  cv::setNumThreads(1);
  double m[3][3];
  keystone(m);
  cv::Mat src(kH, kW, CV_MAKETYPE(c.depth, c.channels)), dst;
  cv::randu(src, 0, 255);
  cv::Mat M(3, 3, CV_64F, &m[0][0]);
  const int interp = cvInterp(c.interp);
  for (auto _ : st) {
    cv::warpPerspective(src, dst, M, cv::Size(kW, kH), interp | cv::WARP_INVERSE_MAP, border, cv::Scalar(0));
    benchmark::DoNotOptimize(dst.data);
  }
}

void BM_KeystoneOvk(benchmark::State& st) { runOvk(st, kCases[st.range(0)], BorderConstant); }
void BM_KeystoneCv(benchmark::State& st) { runCv(st, kCases[st.range(0)], cv::BORDER_CONSTANT); }

// Cubic keystone with a replicated (range 1 = 0) or transparent (1) border;
// range 0 picks the cubic case of 8u C1 (2), 8u C4 (5) or 32f C1 (8).
void BM_CubicBorderOvk(benchmark::State& st) {
  runOvk(st, kCases[st.range(0)], st.range(1) == 0 ? BorderReplicate : BorderTransparent);
}
void BM_CubicBorderCv(benchmark::State& st) {
  runCv(st, kCases[st.range(0)], st.range(1) == 0 ? cv::BORDER_REPLICATE : cv::BORDER_TRANSPARENT);
}

BENCHMARK(BM_KeystoneOvk)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystoneCv)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubicBorderOvk)->ArgsProduct({{2, 5, 8}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubicBorderCv)->ArgsProduct({{2, 5, 8}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
