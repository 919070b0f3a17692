// Separable filter on 1920x1080 images against OpenCV's sepFilter2D with
// one thread: 8u C1 and 8u C3 with 16-bit taps (divided by their sum) and
// 32f C1 with float taps, 3, 5 and 15 taps each way, replicated borders.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Runs a complete two-pass filter in one call per library for three pixel layouts. A layout number
// selects data type and channel count, and the ovk side derives from it the kernel type, the spec
// and the buffer size, which must agree with the function called in the loop. Input buffers for
// both pixel types are filled with equal values, so the layouts differ in format rather than
// content.
constexpr int kW = 1920, kH = 1080;

std::vector<int16_t> taps16(int k) {
  std::vector<int16_t> t(static_cast<size_t>(k));
  // Triangular taps: 15 of them rise from 1 to 8 and fall back to 1, with sum 64.
  for (int i = 0; i < k; ++i) t[i] = int16_t(1 + (i < k / 2 ? i : k - 1 - i));
  return t;
}

int sum(const std::vector<int16_t>& t) {
  int s = 0;
  for (int v : t) s += v;
  return s;
}

// range: layout (0 8u C1, 1 8u C3, 2 32f C1), taps.
void BM_SeparableOvk(benchmark::State& st) {
  const int layout = int(st.range(0)), k = int(st.range(1));
  const int C = layout == 1 ? 3 : 1;
  const std::vector<int16_t> t = taps16(k);
  std::vector<float> tf(t.begin(), t.end());
  // Only the float taps are normalised; the 16-bit ones stay whole and have their sum passed to
  // Init as the divisor.
  for (float& v : tf) v /= float(sum(t));
  int ss = 0;
  int64_t bs = 0;
  const bool f32 = layout == 2;
  ovkiFilterSeparableGetSpecSize_L({k, k}, f32 ? Type32f : Type16s, C, &ss);
  // Data type and kernel type are separate arguments: 8u pixels go with 16s taps, 32f pixels with
  // 32f taps. The size comes back as 64 bits.
  ovkiFilterSeparableGetBufferSize_L({kW, kH}, {k, k}, f32 ? Type32f : Type8u, f32 ? Type32f : Type16s, C, &bs);
  std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs));
  auto* sp = reinterpret_cast<SeparableFilterSpec*>(spec.data());
  if (f32)
    ovkiFilterSeparableInit_32f_L(tf.data(), tf.data(), {k, k}, Type32f, 1, sp);
  else
    ovkiFilterSeparableInit_16s_L(t.data(), t.data(), {k, k}, sum(t), 0, Type8u, C, sp);
  const size_t n = size_t(kW) * kH * C;
  std::vector<uint8_t> s8(n), d8(n);
  std::vector<float> s32(n), d32(n);
  // The assignment runs from right to left, so s32 receives the value already reduced to 8 bits
  // and both arrays agree.
  for (size_t i = 0; i < n; ++i) s32[i] = s8[i] = uint8_t((i * 7 + i / 1920 * 13) % 251);
  const uint8_t v3[3] = {0, 0, 0};
  for (auto _ : st) {
    // Steps are in bytes, so the three layouts use 1920, 5760 and 7680 per row.
    if (layout == 0)
      ovkiFilterSeparable_8u_C1R_L(s8.data(), kW, d8.data(), kW, {kW, kH}, BorderReplicate, 0, sp, buf.data());
    else if (layout == 1)
      ovkiFilterSeparable_8u_C3R_L(s8.data(), 3 * kW, d8.data(), 3 * kW, {kW, kH}, BorderReplicate, v3, sp, buf.data());
    else
      ovkiFilterSeparable_32f_C1R_L(s32.data(), 4 * kW, d32.data(), 4 * kW, {kW, kH}, BorderReplicate, 0, sp, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_SeparableCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int layout = int(st.range(0)), k = int(st.range(1));
  const int C = layout == 1 ? 3 : 1;
  const std::vector<int16_t> t = taps16(k);
  cv::Mat kern(1, k, CV_32F);
  for (int i = 0; i < k; ++i) kern.at<float>(0, i) = float(t[i]) / float(sum(t));
  cv::Mat src(kH, kW, layout == 2 ? CV_32F : CV_8UC(C));
  // A view of the same pixels as one row with one channel, so a single index reaches all channel
  // values. This relies on src being continuous, which a freshly allocated Mat is.
  cv::Mat flat = src.reshape(1, 1);
  for (int i = 0; i < int(flat.total()); ++i) {
    // The same formula as on the ovk side, with i widened to size_t first.
    const uint8_t v = uint8_t((size_t(i) * 7 + size_t(i) / 1920 * 13) % 251);
    if (layout == 2)
      flat.at<float>(0, i) = v;
    else
      flat.at<uint8_t>(0, i) = v;
  }
  cv::Mat dst;
  for (auto _ : st) {
    // Depth -1 keeps the source depth. The row kernel is transposed for the column pass inside the
    // loop, a copy of k floats per iteration.
    cv::sepFilter2D(src, dst, -1, kern, kern.t(), cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void args(benchmark::internal::Benchmark* b) {
  // Nine cases per library, layout first and tap count second.
  for (int layout : {0, 1, 2})
    for (int k : {3, 5, 15}) b->Args({layout, k});
}

BENCHMARK(BM_SeparableOvk)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeparableCv)->Apply(args)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
