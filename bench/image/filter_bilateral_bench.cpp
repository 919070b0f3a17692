// Square-window bilateral filter against cv::bilateralFilter (one thread,
// same window size d = k, same sigmas, replicated borders, L1 colour
// distance) on 1920 x 1080 images. OpenCV weighs the disk inside the window,
// this filter the whole square.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

int cvType(int ch, bool f) { return f ? (ch == 1 ? CV_32FC1 : CV_32FC3) : (ch == 1 ? CV_8UC1 : CV_8UC3); }

// range(0): kernel size, range(1): channels, range(2): 1 for float data.
void BM_Ovk(benchmark::State& st) {
  const int k = int(st.range(0)), ch = int(st.range(1));
  const bool f = st.range(2) != 0;
  cv::Mat a(kH, kW, cvType(ch, f)), d(kH, kW, cvType(ch, f));
  cv::randu(a, 0, f ? 1 : 256);
  int s = 0, b = 0;
  const DataTypeCode dt = f ? Type32f : Type8u;
  ovkiFilterBilateralGetBufferSize(BilateralGauss, ImageSize{kW, kH}, k, dt, ch, NormL1, &s, &b);
  std::vector<uint8_t> spec(s), buf(b);
  auto* sp = reinterpret_cast<FilterBilateralSpec*>(spec.data());
  const double sc = f ? 0.1 : 25.0, ss = 2.0;
  ovkiFilterBilateralInit(BilateralGauss, ImageSize{kW, kH}, k, dt, ch, NormL1, sc * sc, ss * ss, sp);
  for (auto _ : st) {
    if (f) {
      auto fn = ch == 1 ? ovkiFilterBilateral_32f_C1R : ovkiFilterBilateral_32f_C3R;
      fn(a.ptr<float>(), int(a.step), d.ptr<float>(), int(d.step), ImageSize{kW, kH}, BorderReplicate, nullptr, sp,
         buf.data());
    } else {
      auto fn = ch == 1 ? ovkiFilterBilateral_8u_C1R : ovkiFilterBilateral_8u_C3R;
      fn(a.ptr(), int(a.step), d.ptr(), int(d.step), ImageSize{kW, kH}, BorderReplicate, nullptr, sp, buf.data());
    }
    benchmark::ClobberMemory();
  }
}
void BM_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = int(st.range(0)), ch = int(st.range(1));
  const bool f = st.range(2) != 0;
  cv::Mat a(kH, kW, cvType(ch, f)), d;
  cv::randu(a, 0, f ? 1 : 256);
  for (auto _ : st) cv::bilateralFilter(a, d, k, f ? 0.1 : 25.0, 2.0, cv::BORDER_REPLICATE);
}
#define OVK_ARGS \
  ->Args({5, 1, 0})->Args({9, 1, 0})->Args({5, 3, 0})->Args({9, 3, 0})->Args({5, 1, 1})->Args({9, 1, 1})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Ovk) OVK_ARGS;
BENCHMARK(BM_Cv) OVK_ARGS;
#undef OVK_ARGS

}  // namespace

BENCHMARK_MAIN();
