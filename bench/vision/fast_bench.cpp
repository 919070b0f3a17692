// FAST 9/16 corners at 1920x1080 against cv::FAST (one thread), without
// suppression and with it, on a smoothed random scene.
#include <benchmark/benchmark.h>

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
cv::Mat scene() {
  cv::theRNG() = cv::RNG(0x5EED);
  cv::Mat m(kH, kW, CV_8UC1);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
  cv::GaussianBlur(m, m, cv::Size(7, 7), 2.0);
  cv::equalizeHist(m, m);
  return m;
}

void BM_Fast_ovk(benchmark::State& st) {
  const int opt = st.range(0) ? (FastNCircle | FastNScore | FastNSuppression) : FastNCircle;
  const cv::Mat s = scene();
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
  const cv::Mat s = scene();
  std::vector<cv::KeyPoint> kps;
  for (auto _ : st) {
    cv::FAST(s, kps, kThr, st.range(0) != 0, cv::FastFeatureDetector::TYPE_9_16);
    benchmark::ClobberMemory();
  }
  st.counters["corners"] = double(kps.size());
}
BENCHMARK(BM_Fast_ovk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fast_opencv)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
