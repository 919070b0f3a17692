// Canny from 16s derivatives and from 8u images, the Harris response and
// the smaller eigenvalue at 1920x1080 against cv::Canny and
// cv::cornerHarris, cv::cornerMinEigenVal (one thread).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times Canny, the Harris response and the smaller eigenvalue on smoothed random 1920x1080 images,
// through the library and through OpenCV. The library benchmarks first ask for the size of the
// work buffer, allocate it together with the output and then time the operator alone. The OpenCV
// ones set a single thread and pass an empty cv::Mat that the first call allocates and later calls
// reuse. All report pixels per second, so rows with the same arguments compare directly.
constexpr int kW = 1920, kH = 1080;

cv::Mat scene() {
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
  // Blurring in place turns independent pixel noise into smooth blobs, with the border replicated
  // as in the Sobel calls below.
  cv::GaussianBlur(m, m, cv::Size(9, 9), 2.5, 2.5, cv::BORDER_REPLICATE);
  return m;
}

// Holds both derivatives of one scene. They must come from the same image, since Canny combines dx
// and dy at each pixel into one gradient.
struct Deriv {
  cv::Mat dx, dy;
  Deriv() {
    const cv::Mat s = scene();
    // A 3x3 Sobel of bytes reaches 4 * 255 = 1020 in either direction, which needs 16 signed bits.
    cv::Sobel(s, dx, CV_16S, 1, 0, 3, 1, 0, cv::BORDER_REPLICATE);
    cv::Sobel(s, dy, CV_16S, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
  }
};

constexpr float kLow = 20, kHigh = 60;

void BM_Canny16s_ovk(benchmark::State& st) {
  // Argument 0 selects the L1 gradient norm and 1 the L2 norm, in both Canny benchmarks on
  // derivatives.
  const bool l2 = st.range(0) != 0;
  const Deriv d;
  int64_t size = 0;
  ovkiCannyGetSize_L({kW, kH}, &size);
  std::vector<uint8_t> buf(static_cast<size_t>(size)), e(size_t(kW) * kH);
  for (auto _ : st) {
    // Steps are in bytes: a row of 1920 16-bit derivatives takes 3840, a row of the edge map 1920.
    ovkiCanny_16s8u_C1R_L(d.dx.ptr<int16_t>(), int64_t(d.dx.step), d.dy.ptr<int16_t>(), int64_t(d.dy.step), e.data(), kW,
                          {kW, kH}, kLow, kHigh, l2 ? NormL2 : NormL1, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Canny16s_opencv(benchmark::State& st) {
  // The setting is global to the process and stays in force for benchmarks that run later.
  cv::setNumThreads(1);
  const bool l2 = st.range(0) != 0;
  const Deriv d;
  cv::Mat e;
  for (auto _ : st) {
    // This overload takes finished derivatives, so the Sobel filters stay outside the timing, as
    // they do for the library.
    cv::Canny(d.dx, d.dy, e, kLow, kHigh, l2);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_Canny16s_ovk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canny16s_opencv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Harris8u_ovk(benchmark::State& st) {
  const cv::Mat s = scene();
  int size = 0;
  ovkiHarrisCornerGetBufferSize({kW, kH}, Mask3x3, 3, Type8u, 1, &size);
  std::vector<uint8_t> buf(static_cast<size_t>(size));
  std::vector<float> d(size_t(kW) * kH);
  for (auto _ : st) {
    // The response is float, so its row step is 4 * 1920 = 7680 bytes, while the source step is
    // 1920. The aperture, the window of 3 and the factor 0.04 match the OpenCV call.
    ovkiHarrisCorner_8u32f_C1R(s.data, kW, d.data(), 4 * kW, {kW, kH}, DerivSobel, Mask3x3, 3, 0.04f, 1.0f,
                               BorderReplicate, 0, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Harris8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene();
  cv::Mat d;
  for (auto _ : st) {
    cv::cornerHarris(s, d, 3, 3, 0.04, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_Harris8u_ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Harris8u_opencv)->Unit(benchmark::kMillisecond);

// Canny from 8u, aperture 3 or 5 (thresholds scaled with the aperture's gain).
void BM_Canny8u_ovk(benchmark::State& st) {
  const int ap = int(st.range(0));
  const bool l2 = st.range(1) != 0;
  // A unit step edge gives 4 through the 3x3 Sobel kernel and 16 * 3 = 48 through the 5x5 one,
  // hence 12. The thresholds 20 and 60 become 240 and 720, so both apertures judge an edge by a
  // similar contrast.
  const float k = ap == 3 ? 1.0f : 12.0f;
  const cv::Mat s = scene();
  int size = 0;
  ovkiCannyBorderGetSize({kW, kH}, DerivSobel, ap == 3 ? Mask3x3 : Mask5x5, Type8u, &size);
  std::vector<uint8_t> buf(static_cast<size_t>(size)), e(size_t(kW) * kH);
  for (auto _ : st) {
    ovkiCannyBorder_8u_C1R(s.data, kW, e.data(), kW, {kW, kH}, DerivSobel, ap == 3 ? Mask3x3 : Mask5x5,
                           BorderReplicate, 0, k * kLow, k * kHigh, l2 ? NormL2 : NormL1, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_Canny8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int ap = int(st.range(0));
  const bool l2 = st.range(1) != 0;
  const float k = ap == 3 ? 1.0f : 12.0f;
  const cv::Mat s = scene();
  cv::Mat e;
  for (auto _ : st) {
    cv::Canny(s, e, k * kLow, k * kHigh, ap, l2);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
// The pairs are aperture and norm flag; aperture 5 runs with the L1 norm only.
BENCHMARK(BM_Canny8u_ovk)->Args({3, 0})->Args({3, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Canny8u_opencv)->Args({3, 0})->Args({3, 1})->Args({5, 0})->Unit(benchmark::kMillisecond);

void BM_MinEigen8u_ovk(benchmark::State& st) {
  const cv::Mat s = scene();
  int size = 0;
  ovkiMinEigenValGetBufferSize_8u32f_C1R({kW, kH}, 3, 3, &size);
  std::vector<uint8_t> buf(static_cast<size_t>(size));
  std::vector<float> d(size_t(kW) * kH);
  for (auto _ : st) {
    // The two threes are the derivative aperture and the averaging window, equal here as in the
    // OpenCV peer, so their order does not show in the result.
    ovkiMinEigenVal_8u32f_C1R(s.data, kW, d.data(), 4 * kW, {kW, kH}, EigenKernelSobel, 3, 3, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_MinEigen8u_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene();
  cv::Mat d;
  for (auto _ : st) {
    cv::cornerMinEigenVal(s, d, 3, 3, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_MinEigen8u_ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinEigen8u_opencv)->Unit(benchmark::kMillisecond);

}  // namespace
