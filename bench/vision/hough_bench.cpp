// Standard Hough lines at 1920x1080 against cv::HoughLines (one thread):
// an edge map of a blurred random scene with a few long lines drawn in,
// steps of 1 pixel and 1 degree.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times Hough line detection on an edge map that both benchmarks build in the same way before the
// clock starts. The ovkcv side also sizes its work buffer there. Counters report the lines found
// and, for ovkcv, the edge pixels.
constexpr int kW = 1920, kH = 1080, kThreshold = 200, kMaxLines = 200;

cv::Mat edges() {
  cv::Mat m(kH, kW, CV_8UC1);
  // Reseeding makes each call return the same map, so both libraries vote on identical edges.
  cv::setRNGSeed(5);
  cv::randu(m, cv::Scalar::all(0), cv::Scalar::all(255));
  cv::GaussianBlur(m, m, cv::Size(15, 15), 5.0, 5.0, cv::BORDER_REPLICATE);
  for (int i = 0; i < 12; ++i)
    cv::line(m, {(i * 397) % kW, 0}, {(i * 811 + 300) % kW, kH - 1}, cv::Scalar(255), 3);
  cv::Mat e;
  cv::Canny(m, e, 40, 120);
  return e;
}

void BM_HoughLine_ovk(benchmark::State& st) {
  const cv::Mat e = edges();
  const PolarPoint d{1.0f, float(CV_PI / 180)};
  int size = 0;
  ovkiHoughLineGetSize_8u_C1R({kW, kH}, d, kMaxLines, &size);
  std::vector<uint8_t> buf(static_cast<size_t>(size));
  std::vector<PolarPoint> lines(kMaxLines);
  int n = 0;
  for (auto _ : st) {
    // Room is given for 200 lines, whereas the cv::HoughLines call sets no such cap, so the line
    // counters can differ.
    ovkiHoughLine_8u32f_C1R(e.data, int(e.step), {kW, kH}, d, kThreshold, lines.data(), kMaxLines, &n, buf.data());
    benchmark::DoNotOptimize(n);
  }
  st.counters["lines"] = n;
  st.counters["points"] = cv::countNonZero(e);
}
void BM_HoughLine_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat e = edges();
  std::vector<cv::Vec2f> lines;
  for (auto _ : st) {
    cv::HoughLines(e, lines, 1, CV_PI / 180, kThreshold);
    benchmark::DoNotOptimize(lines.data());
  }
  st.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_HoughLine_ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoughLine_opencv)->Unit(benchmark::kMillisecond);

}  // namespace
