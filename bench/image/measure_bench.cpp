// Histogram, norms and convolution of 1920x1080 one-channel images against
// OpenCV (one thread): 8u histogram of 256 bins against cv::calcHist, 32f
// Norm L2 and NormDiff L1 against cv::norm, 32f convolution with a 5x5
// (direct) and a 31x31 (FFT) kernel against cv::filter2D with the flipped
// kernel; direct 5x5 convolution of three- and four-channel images.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
std::vector<T> image(int w = kW, int h = kH, int seed = 7) {
  std::vector<T> v(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * seed + i / 977) % 251);
  if constexpr (std::is_same_v<T, float>)
    for (auto& x : v) x = x / 251.0f - 0.5f;
  return v;
}

void pixels(benchmark::State& st) { st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * kW * kH); }

void BM_Hist8u_Ovk(benchmark::State& st) {
  auto v = image<uint8_t>();
  const int n = 257;
  int specSize, bufSize;
  ovkiHistogramGetBufferSize(Type8u, {kW, kH}, &n, 1, 1, &specSize, &bufSize);
  std::vector<uint8_t> spec(specSize), buf(bufSize);
  const float lo = 0, hi = 256;
  ovkiHistogramUniformInit(Type8u, &lo, &hi, &n, 1, reinterpret_cast<HistogramSpec*>(spec.data()));
  std::vector<int32_t> h(256);
  for (auto _ : st) {
    ovkiHistogram_8u_C1R(v.data(), kW, {kW, kH}, h.data(), reinterpret_cast<HistogramSpec*>(spec.data()), buf.data());
    benchmark::DoNotOptimize(h.data());
  }
  pixels(st);
}
void BM_Hist8u_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<uint8_t>();
  cv::Mat m(kH, kW, CV_8U, v.data()), hist;
  const int size = 256, ch = 0;
  const float range[] = {0, 256};
  const float* ranges[] = {range};
  for (auto _ : st) {
    cv::calcHist(&m, 1, &ch, cv::Mat(), hist, 1, &size, ranges);
    benchmark::DoNotOptimize(hist.data);
  }
  pixels(st);
}

void BM_NormL2_32f_Ovk(benchmark::State& st) {
  auto v = image<float>();
  double r;
  for (auto _ : st) {
    ovkiNorm_L2_32f_C1R(v.data(), kW * 4, {kW, kH}, &r, static_cast<AlgorithmHint>(st.range(0)));
    benchmark::DoNotOptimize(r);
  }
  pixels(st);
}
void BM_NormL2_32f_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<float>();
  cv::Mat m(kH, kW, CV_32F, v.data());
  for (auto _ : st) benchmark::DoNotOptimize(cv::norm(m, cv::NORM_L2));
  pixels(st);
}
void BM_NormDiffL1_32f_Ovk(benchmark::State& st) {
  auto a = image<float>(), b = image<float>(kW, kH, 13);
  double r;
  for (auto _ : st) {
    ovkiNormDiff_L1_32f_C1R(a.data(), kW * 4, b.data(), kW * 4, {kW, kH}, &r, static_cast<AlgorithmHint>(st.range(0)));
    benchmark::DoNotOptimize(r);
  }
  pixels(st);
}
void BM_NormDiffL1_32f_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  auto a = image<float>(), b = image<float>(kW, kH, 13);
  cv::Mat ma(kH, kW, CV_32F, a.data()), mb(kH, kW, CV_32F, b.data());
  for (auto _ : st) benchmark::DoNotOptimize(cv::norm(ma, mb, cv::NORM_L1));
  pixels(st);
}

void BM_Conv32f_Ovk(benchmark::State& st) {
  const int k = static_cast<int>(st.range(0));
  auto a = image<float>();
  auto kern = image<float>(k, k, 3);
  const int dw = kW + k - 1, dh = kH + k - 1;
  std::vector<float> d(static_cast<size_t>(dw) * dh);
  int n = 0;
  ovkiConvGetBufferSize({kW, kH}, {k, k}, Type32f, 1, AlgAuto, &n);
  std::vector<uint8_t> buf(n);
  for (auto _ : st) {
    ovkiConv_32f_C1R(a.data(), kW * 4, {kW, kH}, kern.data(), k * 4, {k, k}, d.data(), dw * 4, AlgAuto, buf.data());
    benchmark::DoNotOptimize(d.data());
  }
  pixels(st);
}
// The same full result: the image padded with zeros, the kernel flipped.
void BM_Conv32f_Cv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = static_cast<int>(st.range(0));
  auto a = image<float>();
  auto kern = image<float>(k, k, 3);
  cv::Mat ma(kH, kW, CV_32F, a.data()), mk(k, k, CV_32F, kern.data()), pad, kf, out;
  cv::copyMakeBorder(ma, pad, k - 1, k - 1, k - 1, k - 1, cv::BORDER_CONSTANT, 0);
  cv::flip(mk, kf, -1);
  for (auto _ : st) {
    cv::filter2D(pad, out, CV_32F, kf, cv::Point(0, 0), 0, cv::BORDER_CONSTANT);
    benchmark::DoNotOptimize(out.data);
  }
  pixels(st);
}

// Direct 5x5 convolution of 640x360 three- and four-channel images in the
// full and valid shapes (range(0) channels, range(1) 1 for valid).
template <class T>
void convDirect(benchmark::State& st) {
  const int ch = static_cast<int>(st.range(0));
  const bool valid = st.range(1) != 0;
  const int w = 640, h = 360, k = 5;
  const int dw = valid ? w - k + 1 : w + k - 1, dh = valid ? h - k + 1 : h + k - 1;
  const AlgorithmWord alg = AlgDirect | (valid ? AlgShapeValid : AlgShapeFull);
  const DataTypeCode type = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, int16_t> ? Type16s : Type32f;
  int n = 0;
  ovkiConvGetBufferSize({w, h}, {k, k}, type, ch, alg, &n);
  std::vector<uint8_t> buf(n);
  auto a = image<T>(w * ch, h), kern = image<T>(k * ch, k, 3);
  if constexpr (!std::is_same_v<T, float>)
    for (auto& x : kern) x = static_cast<T>(x % 7);
  std::vector<T> d(static_cast<size_t>(dw) * dh * ch);
  const int e = static_cast<int>(sizeof(T)) * ch;
  for (auto _ : st) {
    if constexpr (std::is_same_v<T, uint8_t>) {
      (ch == 3 ? ovkiConv_8u_C3R : ovkiConv_8u_C4R)(a.data(), w * e, {w, h}, kern.data(), k * e, {k, k}, d.data(), dw * e,
                                                    25, alg, buf.data());
    } else if constexpr (std::is_same_v<T, int16_t>) {
      (ch == 3 ? ovkiConv_16s_C3R : ovkiConv_16s_C4R)(a.data(), w * e, {w, h}, kern.data(), k * e, {k, k}, d.data(),
                                                      dw * e, 25, alg, buf.data());
    } else {
      (ch == 3 ? ovkiConv_32f_C3R : ovkiConv_32f_C4R)(a.data(), w * e, {w, h}, kern.data(), k * e, {k, k}, d.data(),
                                                      dw * e, alg, buf.data());
    }
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations()) * w * h);
}
void BM_ConvDirect8u_Ovk(benchmark::State& st) { convDirect<uint8_t>(st); }
void BM_ConvDirect16s_Ovk(benchmark::State& st) { convDirect<int16_t>(st); }
void BM_ConvDirect32f_Ovk(benchmark::State& st) { convDirect<float>(st); }

BENCHMARK(BM_Hist8u_Ovk);
BENCHMARK(BM_Hist8u_Cv);
BENCHMARK(BM_NormL2_32f_Ovk)->Arg(HintFast)->Arg(HintAccurate);
BENCHMARK(BM_NormL2_32f_Cv)->Arg(HintFast)->Arg(HintAccurate);
BENCHMARK(BM_NormDiffL1_32f_Ovk)->Arg(HintFast)->Arg(HintAccurate);
BENCHMARK(BM_NormDiffL1_32f_Cv)->Arg(HintFast)->Arg(HintAccurate);
BENCHMARK(BM_Conv32f_Ovk)->Arg(5)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conv32f_Cv)->Arg(5)->Arg(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvDirect8u_Ovk)->ArgsProduct({{3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvDirect16s_Ovk)->ArgsProduct({{3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvDirect32f_Ovk)->ArgsProduct({{3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
