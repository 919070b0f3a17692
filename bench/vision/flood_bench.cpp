// Flood fills of a large region at 1920x1080 against cv::floodFill (one
// thread): zero tolerances on an 8u image of two levels, 4- and 8-connected;
// gradient and range tolerances; and component labelling against
// cv::connectedComponents.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times in-place flood fills and component labelling, each ovkcv benchmark paired with an OpenCV
// one. The fills overwrite their input, so their iterations first restore a work copy with the
// clock paused, while labelling writes to a separate image and needs no restore. Area and
// component counters show how much each run filled or found.
constexpr int kW = 1920, kH = 1080;

// Mostly 0 with scattered 1 blocks: one large winding region of zeros.
cv::Mat scene() {
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(100));
  // Values 0 to 99 are drawn and only 91 to 99 exceed the threshold, so about 9% of the pixels
  // become 1.
  cv::threshold(m, m, 90, 1, cv::THRESH_BINARY);
  return m;
}

void BM_Flood_ovk(benchmark::State& st) {
  const bool eight = st.range(0) == 8;
  const cv::Mat s = scene();
  cv::Mat work;
  int size = 0;
  ovkiFloodFillGetSize({kW, kH}, &size);
  std::vector<uint8_t> buf(size);
  ConnectedComponent cc;
  for (auto _ : st) {
    // Without a fresh copy the second iteration would start on a region already filled with 7.
    st.PauseTiming();
    s.copyTo(work);
    st.ResumeTiming();
    (eight ? ovkiFloodFill_8Con_8u_C1IR : ovkiFloodFill_4Con_8u_C1IR)(work.data, kW, {kW, kH}, {0, 0}, 7, &cc,
                                                                       buf.data());
    benchmark::ClobberMemory();
  }
  st.counters["area"] = cc.area;
}
void BM_Flood_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene();
  cv::Mat work;
  int area = 0;
  for (auto _ : st) {
    st.PauseTiming();
    s.copyTo(work);
    st.ResumeTiming();
    // The last argument carries the connectivity, 4 or 8, in the low bits of OpenCV's flags.
    area = cv::floodFill(work, cv::Point(0, 0), cv::Scalar(7), nullptr, cv::Scalar(0), cv::Scalar(0),
                         int(st.range(0)));
    benchmark::ClobberMemory();
  }
  st.counters["area"] = area;
}
BENCHMARK(BM_Flood_ovk)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flood_opencv)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Tolerance fills on a smooth noisy scene (values 0..99 with a ramp), deltas
// 3 both ways: gradient (floating) and range (fixed) against the same
// OpenCV modes.
cv::Mat smoothScene() {
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(4));
  // The ramp peaks at (1919 + 1079) / 60 = 49, so with noise of 0 to 3 the pixels stay at or below
  // 52, clear of the fill value 255.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) m.at<uint8_t>(y, x) = uint8_t(m.at<uint8_t>(y, x) + (x + y) / 60);
  return m;
}
void BM_FloodTol_ovk(benchmark::State& st) {
  const bool grad = st.range(0) == 1;
  const cv::Mat s = smoothScene();
  cv::Mat work;
  int size = 0;
  // The gradient fill has its own size query, so the choice here must follow the one made at the
  // call.
  grad ? ovkiFloodFillGetSize_Grad({kW, kH}, &size) : ovkiFloodFillGetSize({kW, kH}, &size);
  std::vector<uint8_t> buf(size);
  ConnectedComponent cc;
  for (auto _ : st) {
    st.PauseTiming();
    s.copyTo(work);
    st.ResumeTiming();
    (grad ? ovkiFloodFill_Grad4Con_8u_C1IR : ovkiFloodFill_Range4Con_8u_C1IR)(work.data, kW, {kW, kH}, {960, 540}, 255,
                                                                              3, 3, &cc, buf.data());
    benchmark::ClobberMemory();
  }
  st.counters["area"] = cc.area;
}
void BM_FloodTol_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool grad = st.range(0) == 1;
  const cv::Mat s = smoothScene();
  cv::Mat work;
  int area = 0;
  for (auto _ : st) {
    st.PauseTiming();
    s.copyTo(work);
    st.ResumeTiming();
    // Without FLOODFILL_FIXED_RANGE a pixel is compared with a neighbour already in the region,
    // which lets the fill climb the ramp. With it the seed is the reference: a seed of 26 accepts
    // only 23 to 29, a diagonal band.
    area = cv::floodFill(work, cv::Point(960, 540), cv::Scalar(255), nullptr, cv::Scalar(3), cv::Scalar(3),
                         4 | (grad ? 0 : cv::FLOODFILL_FIXED_RANGE));
    benchmark::ClobberMemory();
  }
  st.counters["area"] = area;
}
BENCHMARK(BM_FloodTol_ovk)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodTol_opencv)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Labelling the components of a random binary image (8-connected).
void BM_Labels_ovk(benchmark::State& st) {
  const cv::Mat s = scene();
  cv::Mat work;
  int size = 0, n = 0;
  ovkiLabelMarkersGetBufferSize_8u32s_C1R({kW, kH}, &size);
  std::vector<uint8_t> buf(size);
  std::vector<int32_t> dst(size_t(kW) * kH);
  for (auto _ : st) {
    ovkiLabelMarkers_8u32s_C1R(s.data, kW, dst.data(), 4 * kW, {kW, kH}, 1, INT32_MAX - 1, 0, &n, buf.data());
    benchmark::ClobberMemory();
  }
  st.counters["components"] = n;
}
void BM_Labels_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene();
  cv::Mat labels;
  int n = 0;
  for (auto _ : st) {
    // connectedComponents counts the background as label 0, hence the minus one.
    n = cv::connectedComponents(s, labels, 8, CV_32S) - 1;
    benchmark::ClobberMemory();
  }
  st.counters["components"] = n;
}
BENCHMARK(BM_Labels_ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Labels_opencv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
