// FAST 9/16 corners at 1920x1080 against cv::FAST (one thread), without
// suppression and with it, on two scenes: smoothed random values spread over
// the whole range (argument 0), and a smooth pattern of sines under +-7 noise
// (argument 1), where few pixels are corners but many pass the first tests.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

constexpr int kW = 1920, kH = 1080, kThr = 20;

// The same scene for every benchmark: the generator is reseeded, so that
// both detectors (and their corner counts) see one image.
cv::Mat scene(int kind) {
  cv::theRNG() = cv::RNG(0x5EED);
  cv::Mat m(kH, kW, CV_8UC1);
  if (kind == 0) {
    cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
    cv::GaussianBlur(m, m, cv::Size(7, 7), 2.0);
    cv::equalizeHist(m, m);
    return m;
  }
  cv::RNG& g = cv::theRNG();
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const double v = 128 + 50 * std::sin(x / 23.0) + 40 * std::sin(y / 17.0) + 30 * std::sin((x + 2 * y) / 41.0);
      const int n = g.uniform(-7, 8);
      m.at<uint8_t>(y, x) = cv::saturate_cast<uint8_t>(v + n);
    }
  return m;
}

void BM_Fast_ovk(benchmark::State& st) {
  const int opt = st.range(0) ? (FastNCircle | FastNScore | FastNSuppression) : FastNCircle;
  const cv::Mat s = scene(static_cast<int>(st.range(1)));
  int specSize = 0, bufSize = 0, n = 0;
  ovkiFastNGetSize({kW, kH}, 3, 9, 1, opt, Type8u, 1, &specSize);
  std::vector<uint8_t> spec(specSize), corner(size_t(kW) * kH), score(size_t(kW) * kH);
  ovkiFastNInit({kW, kH}, 3, 9, 1, opt, float(kThr), Type8u, 1, spec.data());
  ovkiFastNGetBufferSize(spec.data(), {kW, kH}, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  for (auto _ : st) {
    ovkiFastN_8u_C1R(s.data, kW, corner.data(), kW, score.data(), kW, &n, {0, 0}, {kW, kH}, spec.data(), buf.data());
    benchmark::ClobberMemory();
  }
  st.counters["corners"] = n;
}
void BM_Fast_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = scene(static_cast<int>(st.range(1)));
  std::vector<cv::KeyPoint> kps;
  for (auto _ : st) {
    cv::FAST(s, kps, kThr, st.range(0) != 0, cv::FastFeatureDetector::TYPE_9_16);
    benchmark::ClobberMemory();
  }
  st.counters["corners"] = double(kps.size());
}
// Arguments: suppression and score (0 or 1), scene (0 or 1).
BENCHMARK(BM_Fast_ovk)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fast_opencv)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
