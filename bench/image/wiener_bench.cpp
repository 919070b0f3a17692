// Wiener filter, 1920x1080, one thread: 8u C1 and 32f C1 with 3x3 and 5x5
// masks and a given noise level, against the same rule written with OpenCV
// (cv::boxFilter and cv::sqrBoxFilter for the local mean and mean square,
// then the gain in cv::Mat arithmetic on float images) and against a plain
// loop that sums every window directly. The source carries the
// neighbourhood of the whole region.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr float kNoise = 0.01f;

// kind 0: 8u, 1: 32f; k: mask side. The region starts k / 2 pixels in.
struct Data {
  Data(int kind, int k) : k(k) {
    src.create(kH + k - 1, kW + k - 1, kind == 0 ? CV_8UC1 : CV_32FC1);
    cv::randu(src, 0, 255);
    roi = src(cv::Rect(k / 2, k / 2, kW, kH));
    dst.create(kH, kW, src.type());
  }
  int k;
  cv::Mat src, roi, dst;
};

void BM_WienerOvk(benchmark::State& st) {
  const int kind = int(st.range(0)), k = int(st.range(1));
  Data d(kind, k);
  int size = 0;
  ovkiFilterWienerGetBufferSize({kW, kH}, {k, k}, 1, &size);
  std::vector<std::uint8_t> buf(size);
  const ImagePoint anchor{k / 2, k / 2};
  for (auto _ : st) {
    float noise = kNoise;
    if (kind == 0) {
      ovkiFilterWiener_8u_C1R(d.roi.data, int(d.src.step), d.dst.data, int(d.dst.step), {kW, kH}, {k, k}, anchor,
                              &noise, buf.data());
    } else {
      ovkiFilterWiener_32f_C1R(d.roi.ptr<float>(), int(d.src.step), d.dst.ptr<float>(), int(d.dst.step), {kW, kH},
                               {k, k}, anchor, &noise, buf.data());
    }
    benchmark::ClobberMemory();
  }
}

void BM_WienerOpencv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int kind = int(st.range(0)), k = int(st.range(1));
  Data d(kind, k);
  double lo = 0, hi = 0;
  cv::minMaxLoc(d.src, &lo, &hi);
  const double scale = kind == 0 ? 65025.0 : (hi - lo) * (hi - lo);
  const double v = kNoise * scale;  // in variance units
  cv::Mat x, m, q, var, vp, num, gain, out;
  for (auto _ : st) {
    cv::boxFilter(d.roi, m, CV_32F, cv::Size(k, k), cv::Point(-1, -1), true, cv::BORDER_REFLECT_101);
    cv::sqrBoxFilter(d.roi, q, CV_32F, cv::Size(k, k), cv::Point(-1, -1), true, cv::BORDER_REFLECT_101);
    cv::multiply(m, m, var);
    cv::subtract(q, var, var);
    cv::max(var, v, vp);
    cv::subtract(vp, v, num);
    cv::divide(num, vp, gain);
    d.roi.convertTo(x, CV_32F);
    cv::subtract(x, m, x);
    cv::multiply(x, gain, x);
    cv::add(x, m, out);
    out.convertTo(d.dst, d.dst.type());
    benchmark::ClobberMemory();
  }
}

template <class T>
void plainLoop(Data& d, float v) {
  const int k = d.k;
  const float invN = 1.0f / float(k * k);
  for (int y = 0; y < kH; ++y) {
    T* o = d.dst.ptr<T>(y);
    for (int x = 0; x < kW; ++x) {
      float s1 = 0, s2 = 0;
      for (int i = 0; i < k; ++i) {
        const T* r = d.src.ptr<T>(y + i) + x;
        for (int j = 0; j < k; ++j) {
          const float p = float(r[j]);
          s1 += p;
          s2 += p * p;
        }
      }
      const float m = s1 * invN, vp = std::max(s2 - s1 * m, v);
      const float c = float(d.src.ptr<T>(y + k / 2)[x + k / 2]);
      const float r = m + (c - m) * ((vp - v) / vp);
      if constexpr (sizeof(T) == 1) o[x] = cv::saturate_cast<T>(r);
      else o[x] = r;
    }
  }
}

void BM_WienerLoop(benchmark::State& st) {
  const int kind = int(st.range(0)), k = int(st.range(1));
  Data d(kind, k);
  double lo = 0, hi = 0;
  cv::minMaxLoc(d.src, &lo, &hi);
  const float v = float(kNoise * (kind == 0 ? 65025.0 : (hi - lo) * (hi - lo)) * k * k);
  for (auto _ : st) {
    if (kind == 0) plainLoop<std::uint8_t>(d, v);
    else plainLoop<float>(d, v);
    benchmark::ClobberMemory();
  }
}

void wienerArgs(benchmark::internal::Benchmark* b) {
  for (int kind : {0, 1})
    for (int k : {3, 5}) b->Args({kind, k});
}
BENCHMARK(BM_WienerOvk)->Apply(wienerArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WienerOpencv)->Apply(wienerArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WienerLoop)->Apply(wienerArgs)->Unit(benchmark::kMicrosecond);

}  // namespace
