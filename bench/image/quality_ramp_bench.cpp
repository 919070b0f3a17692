// Quality index and ramp images of 1920x1080 images against plain loops
// (no installed peer has them): the loop quality index in double, the loop
// ramps with one fused multiply-add and a conversion per pixel.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "ovki.h"

namespace {

// Times whole-image ovki calls against scalar reference loops that compute the same kind of result
// in place. The quality benchmarks read two images and yield one float; the ramp benchmarks read
// nothing and fill a destination. Reported bytes follow that: two source images for the former,
// the destination alone for the latter.
constexpr int kW = 1920, kH = 1080;

template <class T>
std::vector<T> image(int seed) {
  std::vector<T> v(static_cast<size_t>(kW) * kH);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * 7 + i / kW * 13 + seed) % 251);
  return v;
}

void BM_QualityIndex8u_Ovk(benchmark::State& st) {
  auto a = image<uint8_t>(0), b = image<uint8_t>(5);
  int n = 0;
  // The size must be queried first, since it sets the length of the scratch buffer. Both steps
  // stay outside the loop, so the timed calls share one allocation.
  ovkiQualityIndexGetBufferSize(Type8u, ChannelsC1, {kW, kH}, &n);
  std::vector<uint8_t> buf(static_cast<size_t>(n));
  float q;
  for (auto _ : st) {
    ovkiQualityIndex_8u32f_C1R(a.data(), kW, b.data(), kW, {kW, kH}, &q, buf.data());
    benchmark::DoNotOptimize(q);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 2);
}
void BM_QualityIndex8u_Loop(benchmark::State& st) {
  auto a = image<uint8_t>(0), b = image<uint8_t>(5);
  for (auto _ : st) {
    double m1 = 0, m2 = 0;
    for (size_t i = 0; i < a.size(); ++i) m1 += a[i], m2 += b[i];
    // The loop needs two passes, because the deviations in the second one use these means.
    m1 /= static_cast<double>(a.size());
    m2 /= static_cast<double>(a.size());
    const float f1 = static_cast<float>(m1), f2 = static_cast<float>(m2);
    float cov = 0, s1 = 0, s2 = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const float x = a[i] - f1, y = b[i] - f2;
      cov += x * y, s1 += x * x, s2 += y * y;
    }
    // The sums are not divided by the pixel count, as that factor cancels between cov and s1 + s2.
    // For identical images cov = s1 = s2 and m1 = m2, so q = 4 / (2 * 2) = 1.
    float q = static_cast<float>(4 * cov * m1 * m2 / ((s1 + s2) * (m1 * m1 + m2 * m2)));
    benchmark::DoNotOptimize(q);
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 2);
}

void BM_RampHorizontal8u_Ovk(benchmark::State& st) {
  std::vector<uint8_t> d(static_cast<size_t>(kW) * kH);
  for (auto _ : st) {
    ovkiImageRamp_8u_C1R(d.data(), kW, {kW, kH}, 3.0f, 0.1f, RampHorizontal);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH);
}
void BM_RampHorizontal8u_Loop(benchmark::State& st) {
  std::vector<uint8_t> d(static_cast<size_t>(kW) * kH);
  for (auto _ : st) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const float v = std::fma(0.1f, static_cast<float>(x), 3.0f);
        // Clamps before the cast to int, then rounds halves up. The last column gives 0.1 * 1919 +
        // 3 = 194.9, stored as 195, so this ramp does not reach the upper clamp.
        d[static_cast<size_t>(y) * kW + x] = static_cast<uint8_t>(v >= 254.5f ? 255 : v < 0 ? 0 : static_cast<int>(v + 0.5f));
      }
    benchmark::DoNotOptimize(d.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH);
}
void BM_RampBoth32f_Ovk(benchmark::State& st) {
  std::vector<float> d(static_cast<size_t>(kW) * kH);
  for (auto _ : st) {
    // The step is in bytes, hence kW * 4 for floats.
    ovkiImageRamp_32f_C1R(d.data(), kW * 4, {kW, kH}, 3.0f, 0.001f, RampBoth);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 4);
}
void BM_RampBoth32f_Loop(benchmark::State& st) {
  std::vector<float> d(static_cast<size_t>(kW) * kH);
  for (auto _ : st) {
    // The value grows with the product x * y. Its maximum, 1919 * 1079 = 2,070,601, lies below
    // 2^24, so the conversion to float is exact; the last pixel comes to about 2073.6.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        d[static_cast<size_t>(y) * kW + x] = std::fma(0.001f, static_cast<float>(static_cast<uint32_t>(x) * y), 3.0f);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * 4);
}

}  // namespace

BENCHMARK(BM_QualityIndex8u_Ovk);
BENCHMARK(BM_QualityIndex8u_Loop);
BENCHMARK(BM_RampHorizontal8u_Ovk);
BENCHMARK(BM_RampHorizontal8u_Loop);
BENCHMARK(BM_RampBoth32f_Ovk);
BENCHMARK(BM_RampBoth32f_Loop);
