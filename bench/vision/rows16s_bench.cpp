// 16s row pipelines over a 1920x1080 image (one call for all rows)
// against OpenCV's sepFilter2D with the row kernel alone, one thread;
// replicated borders, 3, 5 and 11 taps, one and three channels.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Measures horizontal filtering alone on signed 16-bit images. The ovk side passes the whole image
// in one call with a table of destination row pointers, and the OpenCV side neutralises its column
// pass with a one-element kernel. Both use the same integer taps, divided by their sum, and the
// same generated pixels.
constexpr int kW = 1920, kH = 1080;

std::vector<int16_t> taps(int k, int& sum) {
  std::vector<int16_t> t(static_cast<size_t>(k));
  sum = 0;
  // A symmetric triangle: 1, 2, 1 with sum 4 for three taps, sum 9 for five and 36 for eleven.
  for (int i = 0; i < k; ++i) sum += t[i] = int16_t(1 + (i < k / 2 ? i : k - 1 - i));
  return t;
}

void BM_Rows16sOvk(benchmark::State& st) {
  const int k = int(st.range(0)), c = int(st.range(1)), a = k / 2;
  int sum = 0;
  const std::vector<int16_t> t = taps(k, sum);
  int rb = 0;
  (c == 1 ? ovkiFilterRowBorderPipelineGetBufferSize_16s_C1R
          : ovkiFilterRowBorderPipelineGetBufferSize_16s_C3R)({kW, kH}, k, &rb);
  std::vector<uint8_t> buf(static_cast<size_t>(rb));
  std::vector<int16_t> src(size_t(kW) * kH * c), dst(src.size());
  // Yields values from -1000 to 1000. The arithmetic is unsigned, so a remainder of 0 wraps around
  // when 1000 is subtracted, and the cast to 16 bits brings it back to -1000.
  for (size_t i = 0; i < src.size(); ++i) src[i] = int16_t((i * 7 + i / kW * 13) % 2001 - 1000);
  std::vector<int16_t*> rows(kH);
  // Rows are c values per pixel wide and packed without gaps.
  for (int y = 0; y < kH; ++y) rows[y] = dst.data() + size_t(y) * kW * c;
  const int16_t bv[3] = {0, 0, 0};
  for (auto _ : st) {
    // Source steps are in bytes: 2 * 1920 for one channel and 6 * 1920 for three.
    if (c == 1)
      ovkiFilterRowBorderPipeline_16s_C1R(src.data(), 2 * kW, rows.data(), {kW, kH}, t.data(), k, a, BorderReplicate,
                                          0, sum, buf.data());
    else
      ovkiFilterRowBorderPipeline_16s_C3R(src.data(), 6 * kW, rows.data(), {kW, kH}, t.data(), k, a, BorderReplicate,
                                          bv, sum, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Rows16sOpenCv(benchmark::State& st) {
  const int k = int(st.range(0)), c = int(st.range(1));
  cv::setNumThreads(1);
  int sum = 0;
  const std::vector<int16_t> t = taps(k, sum);
  cv::Mat src(kH, kW, CV_MAKETYPE(CV_16S, c)), dst;
  for (size_t i = 0; i < size_t(kW) * kH * c; ++i) src.ptr<int16_t>()[i] = int16_t((i * 7 + i / kW * 13) % 2001 - 1000);
  cv::Mat kx(1, k, CV_32F);
  // Division by the sum moves into the float taps, as the OpenCV call takes no divisor.
  for (int i = 0; i < k; ++i) kx.at<float>(i) = float(t[i]) / float(sum);
  // A single 1 makes the column pass an identity.
  const cv::Mat ky = cv::Mat::ones(1, 1, CV_32F);
  for (auto _ : st) {
    // The anchor is centred in x, while y = 0 names the only row of the column kernel.
    cv::sepFilter2D(src, dst, CV_16S, kx, ky, cv::Point(-1, 0), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void args(benchmark::internal::Benchmark* b) {
  // Six cases per library. The tap count comes first, as st.range(0) expects.
  for (int c : {1, 3})
    for (int k : {3, 5, 11}) b->Args({k, c});
}

BENCHMARK(BM_Rows16sOvk)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rows16sOpenCv)->Apply(args)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
