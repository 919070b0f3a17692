// Gaussian-mixture background model on a 1920x1080 noisy stream with a
// moving block against OpenCV's MOG2 subtractor with one thread (five
// components, shadows on, automatic rate), after a warm-up of 20 frames.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/video/background_segm.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times foreground extraction with ovkcv and with OpenCV's MOG2 on the same kind of frames. Each
// benchmark builds eight frames, lets the model learn from 20 untimed calls, then processes one
// frame per iteration. The timed loop cycles through the set while the model keeps adapting.
constexpr int kW = 1920, kH = 1080, kFrames = 8;

std::vector<cv::Mat> frames() {
  std::vector<cv::Mat> fs;
  cv::Mat base(kH, kW, CV_8UC3);
  cv::randu(base, 30, 200);
  for (int t = 0; t < kFrames; ++t) {
    // The clone keeps base unchanged; a plain Mat copy would share its pixels and pile the noise
    // of all frames onto it.
    cv::Mat f = base.clone(), n(kH, kW, CV_8UC3);
    cv::randn(n, 0, 3);
    f += n;
    f(cv::Rect(100 * t, 300, 200, 200)).setTo(cv::Scalar(250, 240, 230));
    fs.push_back(f);
  }
  return fs;
}

FgmmModel model() {
  FgmmModel m{};
  m.historyLength = 500;
  // Keep this equal to the 5 passed to the size query and to Init in BM_FgmmOvk.
  m.componentCount = 5;
  m.initialVariance = 15;
  m.minVariance = 4;
  m.maxVariance = 75;
  m.backgroundThreshold = 16;
  m.backgroundRatio = 0.9f;
  m.matchThreshold = 9;
  m.complexityReduction = 0.05f;
  m.shadowValue = 127;
  m.shadowDetection = 1;
  m.shadowRatio = 0.5f;
  return m;
}

void BM_FgmmOvk(benchmark::State& st) {
  const auto fs = frames();
  const FgmmModel m = model();
  int size = 0;
  ovkiFGMMGetBufferSize_8u_C3R({kW, kH}, 5, &size);
  std::vector<uint8_t> mem(size);
  auto* state = reinterpret_cast<FgmmState*>(mem.data());
  ovkiFGMMInit_8u_C3R({kW, kH}, 5, &m, state);
  std::vector<uint8_t> mask(kW * kH);
  // The last warm-up frame is 19 % 8 = 3, and timing restarts at frame 0, as in the OpenCV
  // benchmark.
  for (int t = 0; t < 20; ++t)
    ovkiFGMMForeground_8u_C3R(fs[t % kFrames].data, int(fs[0].step), mask.data(), kW, {kW, kH}, state, nullptr, -1);
  int t = 0;
  for (auto _ : st) {
    ovkiFGMMForeground_8u_C3R(fs[t++ % kFrames].data, int(fs[0].step), mask.data(), kW, {kW, kH}, state, nullptr, -1);
    benchmark::DoNotOptimize(mask.data());
  }
}

void BM_FgmmCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const auto fs = frames();
  auto mog = cv::createBackgroundSubtractorMOG2(500, 16, true);
  cv::Mat mask;
  // The first apply also allocates mask, so that cost stays outside the timed loop.
  for (int t = 0; t < 20; ++t) mog->apply(fs[t % kFrames], mask, -1);
  int t = 0;
  for (auto _ : st) {
    mog->apply(fs[t++ % kFrames], mask, -1);
    benchmark::DoNotOptimize(mask.data);
  }
}

BENCHMARK(BM_FgmmOvk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FgmmCv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
