// Linear and cubic remap of 1920x1080 images through a slight rotation map
// (8u C1, 8u C4, 32f C1, 8u C3), against cv::remap with float maps and a
// transparent border, one thread. Arguments: type index, kind (0 linear,
// 1 cubic).
#include <benchmark/benchmark.h>

#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ovki.h"

namespace {

// Times warping an image through per-pixel coordinate maps, in ovkiRemap and in cv::remap. Each
// benchmark builds its own Data before the timed loop, so filling the source and computing the
// maps are not measured. Both functions read the two arguments alike, so rows with equal arguments
// do comparable work.
constexpr int kW = 1920, kH = 1080;

struct Data {
  cv::Mat src, dst, xm, ym;
  Data(int type) : src(kH, kW, type), dst(kH, kW, type), xm(kH, kW, CV_32FC1), ym(kH, kW, CV_32FC1) {
    cv::randu(src, 0, 255);
    dst.setTo(0);
    const float a = 0.05f, ca = std::cos(a), sa = std::sin(a);
    for (int r = 0; r < kH; ++r)
      for (int c = 0; c < kW; ++c) {
        const float x = c - kW / 2.0f, y = r - kH / 2.0f;
        // The rotation turns around the image centre, so pixel (960, 540) maps to itself. The
        // corner (0, 0) maps to about (28.2, -47.3), outside the source; cv::BORDER_TRANSPARENT
        // leaves such destination pixels as they were, so they keep the zeros set above.
        xm.at<float>(r, c) = ca * x - sa * y + kW / 2.0f;
        ym.at<float>(r, c) = sa * x + ca * y + kH / 2.0f;
      }
  }
};

// The switch in BM_RemapOvk uses the same index, so reordering this array means reordering its
// cases.
const int kTypes[4] = {CV_8UC1, CV_8UC4, CV_32FC1, CV_8UC3};

void BM_RemapOvk(benchmark::State& st) {
  Data d(kTypes[st.range(0)]);
  const int kind = st.range(1) ? InterpCubic : InterpLinear;
  for (auto _ : st) {
    const ImageSize s{kW, kH};
    const ImageRect roi{0, 0, kW, kH};
    const float* xm = d.xm.ptr<float>();
    const float* ym = d.ym.ptr<float>();
    const int xs = (int)d.xm.step, ys = (int)d.ym.step, ss = (int)d.src.step, ds = (int)d.dst.step;
    switch (st.range(0)) {
      case 0: ovkiRemap_8u_C1R(d.src.data, s, ss, roi, xm, xs, ym, ys, d.dst.data, ds, s, kind); break;
      case 1: ovkiRemap_8u_C4R(d.src.data, s, ss, roi, xm, xs, ym, ys, d.dst.data, ds, s, kind); break;
      case 2:
        ovkiRemap_32f_C1R(d.src.ptr<float>(), s, ss, roi, xm, xs, ym, ys, d.dst.ptr<float>(), ds, s, kind);
        break;
      default: ovkiRemap_8u_C3R(d.src.data, s, ss, roi, xm, xs, ym, ys, d.dst.data, ds, s, kind); break;
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_RemapCv(benchmark::State& st) {
  cv::setNumThreads(1);
  Data d(kTypes[st.range(0)]);
  const int kind = st.range(1) ? cv::INTER_CUBIC : cv::INTER_LINEAR;
  for (auto _ : st) {
    cv::remap(d.src, d.dst, d.xm, d.ym, kind, cv::BORDER_TRANSPARENT);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

BENCHMARK(BM_RemapOvk)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemapCv)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

