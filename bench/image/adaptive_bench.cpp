// Adaptive threshold engine (box and Gaussian, 8u, replicated border,
// separate destination) on a 1920x1080 image against OpenCV's
// adaptiveThreshold with one thread. The engine has no export of its own,
// so its sources are compiled in.
#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>
#include <vector>

#include "image/point/adaptive.cpp"
#include "image/point/adaptive_kernels.cpp"

namespace {

constexpr int kW = 1920, kH = 1080;

// A fixed pattern, so both engines see the same pixels. i / kW is the row number, which shifts
// each row by a further 13: the first pixel of row 1 is (1920 * 7 + 13) % 251 = 150.
std::vector<std::uint8_t> image() {
  std::vector<std::uint8_t> v(static_cast<size_t>(kW) * kH);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<std::uint8_t>((i * 7 + i / kW * 13) % 251);
  return v;
}

// A sigma of 0 lets OpenCV derive it from m; for m = 3 it is 0.8. The m coefficients are copied
// out because the Mat is local.
std::vector<float> weights(int m) {
  const cv::Mat k = cv::getGaussianKernel(m, 0, CV_32F);
  return std::vector<float>(k.begin<float>(), k.end<float>());
}

void BM_Adaptive_Ovk(benchmark::State& st) {
  const int m = static_cast<int>(st.range(0));
  const bool gauss = st.range(1) != 0;
  auto src = image();
  std::vector<std::uint8_t> dst(src.size());
  // The work buffer depends on image size and window, and is allocated once outside the timing.
  std::vector<std::uint8_t> buf(static_cast<size_t>(ovk::thresholdAdaptiveBufferSize({kW, kH}, m)));
  const auto w = weights(m);
  const std::uint8_t zero = 0;
  for (auto _ : st) {
    // A null weight pointer goes with the box mean; the Gaussian run passes the m weights.
    ovk::owniThresholdAdaptive(src.data(), kW, dst.data(), kW, {kW, kH}, m, 3.0f, 255, 0, BorderReplicate, &zero,
                               gauss ? w.data() : nullptr, buf.data(), gauss ? 3 : 1);
    benchmark::DoNotOptimize(dst.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH);
}

void BM_Adaptive_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  const int m = static_cast<int>(st.range(0));
  auto src = image();
  // The Mat wraps src without copying, so src must outlive it.
  const cv::Mat s(kH, kW, CV_8U, src.data());
  cv::Mat d;
  for (auto _ : st) {
    cv::adaptiveThreshold(s, d, 255, st.range(1) ? cv::ADAPTIVE_THRESH_GAUSSIAN_C : cv::ADAPTIVE_THRESH_MEAN_C,
                          cv::THRESH_BINARY, m, 3.0);
    benchmark::DoNotOptimize(d.data);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH);
}

}  // namespace

// The windows are odd, as adaptiveThreshold requires.
BENCHMARK(BM_Adaptive_Ovk)->ArgsProduct({{3, 5, 11, 15}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Adaptive_OpenCV)->ArgsProduct({{3, 5, 11, 15}, {0, 1}})->Unit(benchmark::kMillisecond);
