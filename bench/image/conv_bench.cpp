// Direct integer convolution of 1920x1080 images with a 5x5 kernel against
// cv::filter2D (one thread) with the flipped kernel, divided by the divisor,
// on the same images: valid shape of 8u C1, C3, C4 and 16s C1, C3, C4 (the
// peer filters the whole image, whose valid part is ours), full shape of 8u
// and 16s C3 (the peer on the image padded with zeros).
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080, kK = 5, kDivisor = 25;

template <class T>
std::vector<T> values(int n, int seed) {
  std::vector<T> v(static_cast<size_t>(n));
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * seed + i / 977) % 251);
  return v;
}

template <class T>
using ConvFn = StatusCode (*)(const T*, int, ImageSize, const T*, int, ImageSize, T*, int, int, AlgorithmWord, uint8_t*);

template <class T, int C>
ConvFn<T> convOf() {
  if constexpr (std::is_same_v<T, uint8_t>)
    return C == 1 ? ovkiConv_8u_C1R : C == 3 ? ovkiConv_8u_C3R : ovkiConv_8u_C4R;
  else
    return C == 1 ? ovkiConv_16s_C1R : C == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R;
}

// range(0): 1 for the valid shape.
template <class T, int C>
void BM_Conv_Ovk(benchmark::State& st) {
  const bool valid = st.range(0) != 0;
  const auto a = values<T>(kW * kH * C, 7), k = values<T>(kK * kK * C, 3);
  std::vector<T> kern(k);
  for (auto& x : kern) x = static_cast<T>(x % 7);
  const int dw = valid ? kW - kK + 1 : kW + kK - 1, dh = valid ? kH - kK + 1 : kH + kK - 1;
  const AlgorithmWord alg = AlgDirect | (valid ? AlgShapeValid : AlgShapeFull);
  const DataTypeCode type = std::is_same_v<T, uint8_t> ? Type8u : Type16s;
  int n = 0;
  ovkiConvGetBufferSize({kW, kH}, {kK, kK}, type, C, alg, &n);
  std::vector<uint8_t> buf(static_cast<size_t>(n));
  std::vector<T> d(static_cast<size_t>(dw) * dh * C);
  const int e = static_cast<int>(sizeof(T)) * C;
  for (auto _ : st) {
    convOf<T, C>()(a.data(), kW * e, {kW, kH}, kern.data(), kK * e, {kK, kK}, d.data(), dw * e, kDivisor, alg,
                   buf.data());
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kW * kH);
}

template <class T, int C>
void BM_Conv_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool valid = st.range(0) != 0;
  const int depth = std::is_same_v<T, uint8_t> ? CV_8U : CV_16S;
  auto a = values<T>(kW * kH * C, 7), k = values<T>(kK * kK * C, 3);
  // One kernel for every channel (the peer has no per-channel kernels).
  cv::Mat kf(kK, kK, CV_32F);
  for (int y = 0; y < kK; ++y)
    for (int x = 0; x < kK; ++x)
      kf.at<float>(kK - 1 - y, kK - 1 - x) = static_cast<float>(k[(y * kK + x) * C] % 7) / kDivisor;
  cv::Mat ma(kH, kW, CV_MAKETYPE(depth, C), a.data()), src, out;
  if (valid)
    src = ma;
  else
    cv::copyMakeBorder(ma, src, kK - 1, kK - 1, kK - 1, kK - 1, cv::BORDER_CONSTANT, 0);
  for (auto _ : st) {
    cv::filter2D(src, out, depth, kf, cv::Point(0, 0), 0, cv::BORDER_CONSTANT);
    benchmark::DoNotOptimize(out.data);
  }
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kW * kH);
}

BENCHMARK(BM_Conv_Ovk<uint8_t, 1>)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Cv<uint8_t, 1>)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Ovk<uint8_t, 3>)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Cv<uint8_t, 3>)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Ovk<uint8_t, 4>)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Cv<uint8_t, 4>)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Ovk<int16_t, 1>)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Cv<int16_t, 1>)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Ovk<int16_t, 3>)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Cv<int16_t, 3>)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Ovk<int16_t, 4>)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv_Cv<int16_t, 4>)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
