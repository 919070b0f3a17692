// Copy and addition of 1920x1080 images, 8u and 32f, against OpenCV (one
// thread) and memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <opencv2/core.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Measures copy and addition throughput, with a raw memcpy as the reference for the 8u copy.
// Images<T> owns the operands and the destination for one run, and each benchmark builds its own
// before timing. The OpenCV variants wrap those same vectors in Mat headers, so both libraries
// process identical values.
constexpr int kW = 1920, kH = 1080;

template <class T>
struct Images {
  // The vectors are sized from the member n, not from the parameter. The two moduli differ so the
  // operands do too: i = 20 gives a = 140 and b = 260 % 241 = 19.
  explicit Images(int channels) : n(static_cast<size_t>(kW) * kH * channels), a(n), b(n), d(n) {
    for (size_t i = 0; i < n; ++i) {
      a[i] = static_cast<T>(i * 7 % 251);
      b[i] = static_cast<T>(i * 13 % 241);
    }
  }
  // Must stay declared before the vectors, because members are initialized in declaration order
  // and a, b and d read n.
  size_t n;
  std::vector<T> a, b, d;
};

void BM_Memcpy8u(benchmark::State& st) {
  Images<uint8_t> im(1);
  for (auto _ : st) {
    std::memcpy(im.d.data(), im.a.data(), im.n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}

template <class T, int kCvType>
void BM_CopyOvk(benchmark::State& st) {
  Images<T> im(1);
  const int step = kW * sizeof(T);
  for (auto _ : st) {
    // The discarded branch is not instantiated, which is what lets uint8_t and float pointers
    // share one body. A T wider than one byte goes to the 32f call, so it has to be float.
    if constexpr (sizeof(T) == 1)
      ovkiCopy_8u_C1R(im.a.data(), step, im.d.data(), step, ImageSize{kW, kH});
    else
      ovkiCopy_32f_C1R(im.a.data(), step, im.d.data(), step, ImageSize{kW, kH});
    benchmark::ClobberMemory();
  }
  // Counts the bytes of one image, not read plus written: 2073600 for 8u and 8294400 for float.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n * sizeof(T)));
}

template <class T, int kCvType>
void BM_CopyCv(benchmark::State& st) {
  cv::setNumThreads(1);
  Images<T> im(1);
  // These headers do not own the pixels, so im must outlive them. As d already matches a in size
  // and type, copyTo fills im.d instead of allocating.
  cv::Mat a(kH, kW, kCvType, im.a.data()), d(kH, kW, kCvType, im.d.data());
  for (auto _ : st) {
    a.copyTo(d);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n * sizeof(T)));
}

template <class T, int kCvType>
void BM_AddOvk(benchmark::State& st) {
  Images<T> im(1);
  const int step = kW * sizeof(T);
  for (auto _ : st) {
    if constexpr (sizeof(T) == 1)
      ovkiAdd_8u_C1RSfs(im.a.data(), step, im.b.data(), step, im.d.data(), step, ImageSize{kW, kH}, 0);
    else
      ovkiAdd_32f_C1R(im.a.data(), step, im.b.data(), step, im.d.data(), step, ImageSize{kW, kH});
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n * sizeof(T)));
}

template <class T, int kCvType>
void BM_AddCv(benchmark::State& st) {
  cv::setNumThreads(1);
  Images<T> im(1);
  cv::Mat a(kH, kW, kCvType, im.a.data()), b(kH, kW, kCvType, im.b.data()), d(kH, kW, kCvType, im.d.data());
  for (auto _ : st) {
    // The 8u operands can pass the type's range, and cv::add then saturates: i = 35 gives 245 +
    // 214 = 459, stored as 255.
    cv::add(a, b, d);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n * sizeof(T)));
}

BENCHMARK(BM_Memcpy8u);
BENCHMARK(BM_CopyOvk<uint8_t, CV_8UC1>);
BENCHMARK(BM_CopyCv<uint8_t, CV_8UC1>);
BENCHMARK(BM_CopyOvk<float, CV_32FC1>);
BENCHMARK(BM_CopyCv<float, CV_32FC1>);
BENCHMARK(BM_AddOvk<uint8_t, CV_8UC1>);
BENCHMARK(BM_AddCv<uint8_t, CV_8UC1>);
BENCHMARK(BM_AddOvk<float, CV_32FC1>);
BENCHMARK(BM_AddCv<float, CV_32FC1>);

}  // namespace
