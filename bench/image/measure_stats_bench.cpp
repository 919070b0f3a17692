// Extrema with positions, moments, range counts and template matching of
// 1920x1080 images against OpenCV with one thread (minMaxLoc, moments,
// inRange + countNonZero, matchTemplate).
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
std::vector<T> image() {
  std::vector<T> v(static_cast<size_t>(kW) * kH);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * 7 + i / kW * 13) % 251 + 2);
  return v;
}

template <class T>
void bytes(benchmark::State& st) {
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kW * kH * static_cast<int64_t>(sizeof(T)));
}

template <class T, int CvType>
cv::Mat matOf(std::vector<T>& v) {
  return cv::Mat(kH, kW, CvType, v.data());
}

void BM_MinIndx8u_Ovk(benchmark::State& st) {
  auto v = image<uint8_t>();
  uint8_t m;
  int x, y;
  for (auto _ : st) {
    ovkiMinIndx_8u_C1R(v.data(), kW, {kW, kH}, &m, &x, &y);
    benchmark::DoNotOptimize(x);
  }
  bytes<uint8_t>(st);
}
void BM_MinIndx32f_Ovk(benchmark::State& st) {
  auto v = image<float>();
  float m;
  int x, y;
  for (auto _ : st) {
    ovkiMinIndx_32f_C1R(v.data(), kW * 4, {kW, kH}, &m, &x, &y);
    benchmark::DoNotOptimize(x);
  }
  bytes<float>(st);
}
void BM_MaxIndx32f_Ovk(benchmark::State& st) {
  auto v = image<float>();
  float m;
  int x, y;
  for (auto _ : st) {
    ovkiMaxIndx_32f_C1R(v.data(), kW * 4, {kW, kH}, &m, &x, &y);
    benchmark::DoNotOptimize(x);
  }
  bytes<float>(st);
}
// minMaxLoc gives both extremes in one pass; it is the peer of each.
template <class T, int CvType>
void BM_MinMaxLoc_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<T>();
  const cv::Mat m = matOf<T, CvType>(v);
  double a, b;
  cv::Point pa, pb;
  for (auto _ : st) {
    cv::minMaxLoc(m, &a, &b, &pa, &pb);
    benchmark::DoNotOptimize(pa);
  }
  bytes<T>(st);
}

template <class T>
void BM_Moments_Ovk(benchmark::State& st) {
  auto v = image<T>();
  int size = 0;
  ovkiMomentGetStateSize_64f(HintNone, &size);
  std::vector<uint8_t> mem(static_cast<size_t>(size));
  auto* s = reinterpret_cast<MomentState*>(mem.data());
  ovkiMomentInit_64f(s, HintNone);
  for (auto _ : st) {
    if constexpr (sizeof(T) == 1)
      ovkiMoments64f_8u_C1R(v.data(), kW, {kW, kH}, s);
    else
      ovkiMoments64f_32f_C1R(v.data(), kW * 4, {kW, kH}, s);
    benchmark::DoNotOptimize(mem.data());
  }
  bytes<T>(st);
}
template <class T, int CvType>
void BM_Moments_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<T>();
  const cv::Mat m = matOf<T, CvType>(v);
  for (auto _ : st) {
    cv::Moments r = cv::moments(m);
    benchmark::DoNotOptimize(r);
  }
  bytes<T>(st);
}

void BM_CountInRange8u_Ovk(benchmark::State& st) {
  auto v = image<uint8_t>();
  int n;
  for (auto _ : st) {
    ovkiCountInRange_8u_C1R(v.data(), kW, {kW, kH}, &n, 40, 180);
    benchmark::DoNotOptimize(n);
  }
  bytes<uint8_t>(st);
}
void BM_CountInRange8u_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<uint8_t>();
  const cv::Mat m = matOf<uint8_t, CV_8U>(v);
  cv::Mat mask;
  for (auto _ : st) {
    cv::inRange(m, cv::Scalar(40), cv::Scalar(180), mask);
    int n = cv::countNonZero(mask);
    benchmark::DoNotOptimize(n);
  }
  bytes<uint8_t>(st);
}

// Template matching, valid shape, 32f; range(0) the template side,
// range(1) 0 plain, 1 normalised (AlgNormA; for the correlation also 2,
// the coefficient).
const int kMethodCorr[] = {cv::TM_CCORR, cv::TM_CCORR_NORMED, cv::TM_CCOEFF_NORMED};
const int kMethodSqr[] = {cv::TM_SQDIFF, cv::TM_SQDIFF_NORMED};

template <bool kSqr>
void BM_Match_Ovk(benchmark::State& st) {
  auto v = image<float>();
  const int t = static_cast<int>(st.range(0));
  std::vector<float> tpl(static_cast<size_t>(t) * t);
  for (size_t i = 0; i < tpl.size(); ++i) tpl[i] = static_cast<float>(i % 17);
  const AlgorithmWord alg = AlgShapeValid | static_cast<int>(st.range(1)) * AlgNormA;
  int bytesNeeded = 0;
  if (kSqr)
    ovkiSqrDistanceNormGetBufferSize({kW, kH}, {t, t}, alg, &bytesNeeded);
  else
    ovkiCrossCorrNormGetBufferSize({kW, kH}, {t, t}, alg, &bytesNeeded);
  std::vector<uint8_t> buf(static_cast<size_t>(bytesNeeded));
  const int rw = kW - t + 1, rh = kH - t + 1;
  std::vector<float> d(static_cast<size_t>(rw) * rh);
  for (auto _ : st) {
    if (kSqr)
      ovkiSqrDistanceNorm_32f_C1R(v.data(), kW * 4, {kW, kH}, tpl.data(), t * 4, {t, t}, d.data(), rw * 4, alg, buf.data());
    else
      ovkiCrossCorrNorm_32f_C1R(v.data(), kW * 4, {kW, kH}, tpl.data(), t * 4, {t, t}, d.data(), rw * 4, alg, buf.data());
    benchmark::DoNotOptimize(d.data());
  }
  bytes<float>(st);
}
template <bool kSqr>
void BM_Match_OpenCV(benchmark::State& st) {
  cv::setNumThreads(1);
  auto v = image<float>();
  const int t = static_cast<int>(st.range(0));
  std::vector<float> tpl(static_cast<size_t>(t) * t);
  for (size_t i = 0; i < tpl.size(); ++i) tpl[i] = static_cast<float>(i % 17);
  const cv::Mat m = matOf<float, CV_32F>(v), mt(t, t, CV_32F, tpl.data());
  cv::Mat r;
  const int method = kSqr ? kMethodSqr[st.range(1)] : kMethodCorr[st.range(1)];
  for (auto _ : st) {
    cv::matchTemplate(m, mt, r, method);
    benchmark::DoNotOptimize(r.data);
  }
  bytes<float>(st);
}

}  // namespace

BENCHMARK(BM_MinIndx8u_Ovk);
BENCHMARK_TEMPLATE(BM_MinMaxLoc_OpenCV, uint8_t, CV_8U)->Name("BM_MinIndx8u_OpenCV");
BENCHMARK(BM_MinIndx32f_Ovk);
BENCHMARK_TEMPLATE(BM_MinMaxLoc_OpenCV, float, CV_32F)->Name("BM_MinIndx32f_OpenCV");
BENCHMARK(BM_MaxIndx32f_Ovk);
BENCHMARK_TEMPLATE(BM_MinMaxLoc_OpenCV, float, CV_32F)->Name("BM_MaxIndx32f_OpenCV");
BENCHMARK_TEMPLATE(BM_Moments_Ovk, uint8_t)->Name("BM_Moments8u_Ovk");
BENCHMARK_TEMPLATE(BM_Moments_OpenCV, uint8_t, CV_8U)->Name("BM_Moments8u_OpenCV");
BENCHMARK_TEMPLATE(BM_Moments_Ovk, float)->Name("BM_Moments32f_Ovk");
BENCHMARK_TEMPLATE(BM_Moments_OpenCV, float, CV_32F)->Name("BM_Moments32f_OpenCV");
BENCHMARK(BM_CountInRange8u_Ovk);
BENCHMARK(BM_CountInRange8u_OpenCV);
BENCHMARK_TEMPLATE(BM_Match_Ovk, false)->Name("BM_CrossCorr32f_Ovk")->ArgsProduct({{16, 64}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Match_OpenCV, false)->Name("BM_CrossCorr32f_OpenCV")->ArgsProduct({{16, 64}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Match_Ovk, true)->Name("BM_SqrDist32f_Ovk")->ArgsProduct({{16, 64}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Match_OpenCV, true)->Name("BM_SqrDist32f_OpenCV")->ArgsProduct({{16, 64}, {0, 1}})->Unit(benchmark::kMillisecond);
