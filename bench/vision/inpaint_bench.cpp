// Inpainting of a 1920x1080 three-channel picture with scratches and
// blotches (about 2% of the pixels) against cv::inpaint (one thread), radius
// 3: ours is fast marching, the state Init and the fill, per iteration.
// Arg 0: front-normal weights (against INPAINT_TELEA), 1: isophote weights
// (against INPAINT_NS).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times the repair of a damaged picture, with the source and mask built before the loop. On the
// ovkcv side each iteration runs three dependent steps: marching turns the mask into a distance
// map, Init builds the state from that map and the mask, and the fill uses the state. OpenCV does
// its whole job in one call, so all three steps belong inside the timed loop.
constexpr int kW = 1920, kH = 1080;
constexpr float kRadius = 3.0f;

cv::Mat picture() {
  cv::Mat m(kH, kW, CV_8UC3);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
  cv::GaussianBlur(m, m, cv::Size(0, 0), 4.0);
  return m;
}
cv::Mat damage() {
  cv::Mat mask = cv::Mat::zeros(kH, kW, CV_8UC1);
  // A fixed seed gives both benchmarks the same mask. Upper bounds are exclusive, so lines are 1
  // to 3 pixels thick and discs have radii of 3 to 11.
  cv::RNG rng(7);
  for (int i = 0; i < 300; ++i) {
    const cv::Point a(rng.uniform(0, kW), rng.uniform(0, kH));
    // This end may fall outside the image; cv::line clips it.
    const cv::Point b(a.x + rng.uniform(-200, 200), a.y + rng.uniform(-200, 200));
    cv::line(mask, a, b, cv::Scalar(255), rng.uniform(1, 4));
  }
  for (int i = 0; i < 60; ++i)
    cv::circle(mask, cv::Point(rng.uniform(0, kW), rng.uniform(0, kH)), rng.uniform(3, 12), cv::Scalar(255), -1);
  return mask;
}

void BM_Inpaint_ovk(benchmark::State& st) {
  const int method = static_cast<int>(st.range(0)) == 0 ? InpaintFrontNormal : InpaintIsophote;
  const cv::Mat src = picture(), mask = damage();
  cv::Mat dst(kH, kW, CV_8UC3);
  std::vector<float> dist(size_t(kW) * kH);
  int fmSize = 0, stateSize = 0, bufSize = 0;
  ovkiFastMarchingGetBufferSize_8u32f_C1R({kW, kH}, &fmSize);
  // The query takes the mask, radius and method, so Init must get the same ones.
  ovkiInpaintGetSize(mask.data, kW, {kW, kH}, kRadius, method, 3, &stateSize, &bufSize);
  std::vector<uint8_t> fm(fmSize), state(stateSize), buf(bufSize);
  for (auto _ : st) {
    ovkiFastMarching_8u32f_C1R(mask.data, kW, dist.data(), 4 * kW, {kW, kH}, 0.0f, fm.data());
    InpaintState* s = nullptr;
    ovkiInpaintInit_8u_C3R(&s, dist.data(), 4 * kW, mask.data, kW, {kW, kH}, kRadius, method, state.data(),
                           buf.data());
    ovkiInpaint_8u_C3R(src.data, 3 * kW, dst.data, 3 * kW, {kW, kH}, s, buf.data());
    benchmark::ClobberMemory();
  }
  // Counts all pixels of the picture, not just the damaged ones.
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Inpaint_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat src = picture(), mask = damage();
  cv::Mat dst;
  const int flag = st.range(0) == 0 ? cv::INPAINT_TELEA : cv::INPAINT_NS;
  for (auto _ : st) {
    cv::inpaint(src, mask, dst, kRadius, flag);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_Inpaint_ovk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inpaint_opencv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
