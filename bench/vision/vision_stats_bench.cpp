// Undistortion, masked statistics and accumulation of 1920x1080 images
// against OpenCV with one thread: cv::undistort (8u C3, which builds its map
// and remaps per call) against the radial undistortion with a buffer, masked
// cv::norm L2 and cv::meanStdDev of 8u and 32f, cv::accumulateWeighted of 8u
// and 32f sources.
#include <benchmark/benchmark.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Covers three unrelated image operations, each with an ovk and an OpenCV benchmark fed from the
// same two generators. The generators reset the random state, so both sides of a pair work on
// identical pixels and masks. The depth is a template argument, which settles the choice of the 8u
// or 32f function at compile time.
constexpr int kW = 1920, kH = 1080;

cv::Mat image(int type) {
  cv::Mat m(kH, kW, type);
  // Reseeding makes the image independent of which benchmarks ran before.
  cv::theRNG().state = 5;
  cv::randu(m, 0, 256);
  return m;
}

cv::Mat mask() {
  cv::Mat m(kH, kW, CV_8U);
  cv::theRNG().state = 6;
  // The upper bound is exclusive, so the mask holds 0 and 1 in about equal shares and roughly half
  // the pixels are selected, with no long runs to favour a branch.
  cv::randu(m, 0, 2);
  return m;
}

void BM_UndistortOvk(benchmark::State& st) {
  const cv::Mat s = image(CV_8UC3);
  // Allocated up front and cleared, since the ovk call writes into memory the caller provides.
  cv::Mat d(kH, kW, CV_8UC3, cv::Scalar::all(0));
  int size = 0;
  ovkiUndistortGetSize({kW, kH}, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    // The numbers are focal lengths 1500 and 1500, centre (960, 540) and radial coefficients -0.2
    // and 0.05. They must stay equal to K and D in the OpenCV benchmark.
    ovkiUndistortRadial_8u_C3R(s.data, int(s.step), d.data, int(d.step), {kW, kH}, 1500, 1500, 960, 540, -0.2f, 0.05f,
                               buf.data());
    benchmark::DoNotOptimize(d.data);
  }
}
void BM_UndistortCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = image(CV_8UC3);
  cv::Mat d;
  // Row by row: focal length x, 0, centre x; 0, focal length y, centre y; 0, 0, 1.
  const cv::Mat K = (cv::Mat_<double>(3, 3) << 1500, 0, 960, 0, 1500, 540, 0, 0, 1);
  // OpenCV orders these as two radial, then two tangential coefficients. The tangential ones are
  // zero because the ovk call has no such parameters.
  const cv::Mat D = (cv::Mat_<double>(1, 4) << -0.2, 0.05, 0, 0);
  for (auto _ : st) {
    // Without a separate new camera matrix, the output keeps K.
    cv::undistort(s, d, K, D);
    benchmark::DoNotOptimize(d.data);
  }
}

template <int Depth>
void BM_NormL2MaskedOvk(benchmark::State& st) {
  const cv::Mat s = image(Depth), m = mask();
  double v;
  for (auto _ : st) {
    if constexpr (Depth == CV_8U)
      ovkiNorm_L2_8u_C1MR(s.data, int(s.step), m.data, int(m.step), {kW, kH}, &v);
    else
      ovkiNorm_L2_32f_C1MR(s.ptr<float>(), int(s.step), m.data, int(m.step), {kW, kH}, &v);
    // Marks the result as used, so the call cannot be optimised away.
    benchmark::DoNotOptimize(v);
  }
}
template <int Depth>
void BM_NormL2MaskedCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = image(Depth), m = mask();
  // The norm is returned by value and goes straight into DoNotOptimize.
  for (auto _ : st) benchmark::DoNotOptimize(cv::norm(s, cv::NORM_L2, m));
}

template <int Depth>
void BM_MeanStdDevMaskedOvk(benchmark::State& st) {
  const cv::Mat s = image(Depth), m = mask();
  double mean, sd;
  for (auto _ : st) {
    if constexpr (Depth == CV_8U)
      ovkiMean_StdDev_8u_C1MR(s.data, int(s.step), m.data, int(m.step), {kW, kH}, &mean, &sd);
    else
      ovkiMean_StdDev_32f_C1MR(s.ptr<float>(), int(s.step), m.data, int(m.step), {kW, kH}, &mean, &sd);
    benchmark::DoNotOptimize(sd);
  }
}
template <int Depth>
void BM_MeanStdDevMaskedCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = image(Depth), m = mask();
  cv::Scalar mean, sd;
  for (auto _ : st) {
    cv::meanStdDev(s, mean, sd, m);
    // One-channel images fill only the first element of the Scalar.
    benchmark::DoNotOptimize(sd[0]);
  }
}

template <int Depth>
void BM_AccumulateWeightedOvk(benchmark::State& st) {
  const cv::Mat s = image(Depth);
  // The accumulator is both input and output and is not reset between iterations, so it starts at
  // 1 and drifts towards the source.
  cv::Mat acc(kH, kW, CV_32F, cv::Scalar::all(1));
  for (auto _ : st) {
    if constexpr (Depth == CV_8U)
      ovkiAddWeighted_8u32f_C1IR(s.data, int(s.step), acc.ptr<float>(), int(acc.step), {kW, kH}, 0.1f);
    else
      ovkiAddWeighted_32f_C1IR(s.ptr<float>(), int(s.step), acc.ptr<float>(), int(acc.step), {kW, kH}, 0.1f);
    benchmark::DoNotOptimize(acc.data);
  }
}
template <int Depth>
void BM_AccumulateWeightedCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = image(Depth);
  cv::Mat acc(kH, kW, CV_32F, cv::Scalar::all(1));
  for (auto _ : st) {
    // Computes acc = 0.9 * acc + 0.1 * s. A source pixel of 101 takes acc from 1 to 11 and then to
    // 20.
    cv::accumulateWeighted(s, acc, 0.1);
    benchmark::DoNotOptimize(acc.data);
  }
}

// Undistortion is reported in milliseconds, the statistics and accumulation rows in microseconds.
BENCHMARK(BM_UndistortOvk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndistortCv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormL2MaskedOvk<CV_8U>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormL2MaskedCv<CV_8U>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormL2MaskedOvk<CV_32F>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NormL2MaskedCv<CV_32F>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeanStdDevMaskedOvk<CV_8U>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeanStdDevMaskedCv<CV_8U>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeanStdDevMaskedOvk<CV_32F>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeanStdDevMaskedCv<CV_32F>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccumulateWeightedOvk<CV_8U>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccumulateWeightedCv<CV_8U>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccumulateWeightedOvk<CV_32F>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AccumulateWeightedCv<CV_32F>)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
