// Flood fill of a large region at 1920x1080 against cv::floodFill with zero
// tolerances (one thread): an 8u image of two levels, 4- and 8-connected.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

constexpr int kW = 1920, kH = 1080;

// Mostly 0 with scattered 1 blocks: one large winding region of zeros.
cv::Mat scene() {
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(100));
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
    area = cv::floodFill(work, cv::Point(0, 0), cv::Scalar(7), nullptr, cv::Scalar(0), cv::Scalar(0),
                         int(st.range(0)));
    benchmark::ClobberMemory();
  }
  st.counters["area"] = area;
}
BENCHMARK(BM_Flood_ovk)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flood_opencv)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
