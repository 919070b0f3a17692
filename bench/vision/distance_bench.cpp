// Distance transforms at 1920x1080 against cv::distanceTransform (one
// thread): chamfer 3x3 and 5x5 Euclidean masks into float, the 3x3
// city-block mask into 8u, and the exact Euclidean transform
// (DIST_MASK_PRECISE).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times three kinds of distance transform on sparse random 1920x1080 images, each next to its
// OpenCV counterpart: chamfer masks into float, city-block distances into bytes and exact
// Euclidean distances. Weights, buffers and outputs of the library calls are prepared before the
// loop, and throughput is reported in pixels.
constexpr int kW = 1920, kH = 1080;

cv::Mat scene() {
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
  // Values run from 0 to 254, and 0, 1 and 2 become zero, 3 of 255. These zeros are the points to
  // which distances are measured.
  cv::threshold(m, m, 2, 255, cv::THRESH_BINARY);  // about 1% zero pixels
  return m;
}

void BM_Distance_ovk(benchmark::State& st) {
  const int size = static_cast<int>(st.range(0));
  const cv::Mat s = scene();
  std::vector<float> d(size_t(kW) * kH);
  // Three weights serve the 5x5 mask: side, diagonal and knight's move. The 3x3 mask needs only
  // the first two.
  float w[3];
  ovkiGetDistanceTransformMask_32f(size, DistNormL2, w);
  // Both functions share one signature, so the mask size is resolved here, before timing starts.
  const auto fn = size == 3 ? ovkiDistanceTransform_3x3_8u32f_C1R : ovkiDistanceTransform_5x5_8u32f_C1R;
  for (auto _ : st) {
    fn(s.data, kW, d.data(), 4 * kW, {kW, kH}, w);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Distance_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene();
  cv::Mat d;
  for (auto _ : st) {
    cv::distanceTransform(s, d, cv::DIST_L2, static_cast<int>(st.range(0)), CV_32F);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_Distance_ovk)->Arg(3)->Arg(5);
BENCHMARK(BM_Distance_opencv)->Arg(3)->Arg(5);

void BM_Distance8u_ovk(benchmark::State& st) {
  const cv::Mat s = scene();
  std::vector<uint8_t> d(size_t(kW) * kH);
  // A side step costs 1 and a diagonal step 2, the same as two side steps. A pixel 3 across and 2
  // down from the nearest zero thus gets 5, the L1 distance.
  const int32_t w[2] = {1, 2};
  for (auto _ : st) {
    ovkiDistanceTransform_3x3_8u_C1R(s.data, kW, d.data(), kW, {kW, kH}, w);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Distance8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene();
  cv::Mat d;
  for (auto _ : st) {
    cv::distanceTransform(s, d, cv::DIST_L1, 3, CV_8U);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_Distance8u_ovk);
BENCHMARK(BM_Distance8u_opencv);

void BM_TrueDistance_ovk(benchmark::State& st) {
  const cv::Mat s = scene();
  std::vector<float> d(size_t(kW) * kH);
  int size = 0;
  // The exact transform needs a work buffer, unlike the chamfer calls above.
  ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({kW, kH}, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovkiTrueDistanceTransform_8u32f_C1R(s.data, kW, d.data(), 4 * kW, {kW, kH}, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_TrueDistance_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene();
  cv::Mat d;
  for (auto _ : st) {
    cv::distanceTransform(s, d, cv::DIST_L2, cv::DIST_MASK_PRECISE, CV_32F);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_TrueDistance_ovk);
BENCHMARK(BM_TrueDistance_opencv);

}  // namespace

// Expands to main, so a program can hold only one such line.
BENCHMARK_MAIN();
