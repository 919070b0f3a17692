// Masked extrema with their positions of a 1920x1080 float image against
// OpenCV's minMaxLoc with the same mask, one thread.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>

#include "ovkcv.h"

namespace {

// Times a masked search for minimum, maximum and their positions, through the library and through
// cv::minMaxLoc. The seeds 5 and 6 are the same on both sides, so they scan equal images and
// masks.
constexpr int kW = 1920, kH = 1080;

cv::Mat image(int type, int seed, double hi) {
  cv::Mat m(kH, kW, type);
  // Reseeding makes the content depend on the arguments alone. The upper bound is exclusive, so hi
  // = 2 gives a byte mask of zeros and ones that selects about half the pixels.
  cv::theRNG().state = static_cast<std::uint64_t>(seed);
  cv::randu(m, 0, hi);
  return m;
}

void BM_MinMaxIndxMasked32f_Ovk(benchmark::State& st) {
  const cv::Mat s = image(CV_32F, 5, 256), m = image(CV_8U, 6, 2);
  float lo, hi;
  ImagePoint plo, phi;
  for (auto _ : st) {
    ovkiMinMaxIndx_32f_C1MR(s.ptr<float>(), int(s.step), m.data, int(m.step), {kW, kH}, &lo, &hi, &plo, &phi);
    benchmark::DoNotOptimize(plo);
    benchmark::DoNotOptimize(phi);
  }
}
void BM_MinMaxIndxMasked32f_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = image(CV_32F, 5, 256), m = image(CV_8U, 6, 2);
  double lo, hi;
  cv::Point plo, phi;
  for (auto _ : st) {
    cv::minMaxLoc(s, &lo, &hi, &plo, &phi, m);
    benchmark::DoNotOptimize(plo);
    benchmark::DoNotOptimize(phi);
  }
}

BENCHMARK(BM_MinMaxIndxMasked32f_Ovk);
BENCHMARK(BM_MinMaxIndxMasked32f_Cv);

}  // namespace
