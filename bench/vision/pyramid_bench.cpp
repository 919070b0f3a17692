// Pyramid layers of a 1920x1080 image at rate 2 with the 1 4 6 4 1 kernel
// against OpenCV's pyrDown and pyrUp with one thread, 8u and 32f, one
// channel.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times a single pyramid step, down from the full image to half size or up from half size to full.
// Each ovk function follows the same path for integer and float pixels: query sizes, allocate,
// initialise a state with the kernel, then run the layer call repeatedly on that state. The OpenCV
// counterparts need only the source image, as their kernel and rate are built in.
constexpr int kW = 1920, kH = 1080;

template <class T>
cv::Mat source(int w, int h) {
  cv::Mat m(h, w, cv::DataType<T>::type);
  // The upper bound is exclusive, so 8u pixels cover 0..255. The generator state carries on from
  // call to call, so the two libraries see different pixels with the same distribution.
  cv::randu(m, 0, 256);
  return m;
}

template <class T>
void BM_DownOvk(benchmark::State& st) {
  const cv::Mat s = source<T>(kW, kH);
  // Both sides of the image are even, so rate 2 gives exactly 960x540.
  const ImageSize roi{kW, kH}, dst{kW / 2, kH / 2};
  int ss = 0, bs = 0;
  PyramidLayerDownState* p = nullptr;
  std::vector<uint8_t> mem, buf;
  std::vector<T> d(size_t(dst.width) * dst.height);
  if constexpr (sizeof(T) == 1) {
    // Integer taps for 8u and float taps for 32f. They are passed undivided, with a sum of 16.
    const int16_t k[] = {1, 4, 6, 4, 1};
    ovkiPyramidLayerDownGetSize_8u_C1R(roi, 5, &ss, &bs, 2.0f);
    // Both blocks are handed over at Init and the layer call receives only p, so neither may be
    // resized or freed before the loop ends.
    mem.resize(ss), buf.resize(bs);
    ovkiPyramidLayerDownInit_8u_C1R(&p, roi, k, 5, 2, mem.data(), buf.data(), 2.0f);
    for (auto _ : st) {
      // The source step is in bytes as Mat stores it. The destination is tightly packed, so its
      // step is the width in bytes, and four times the width in the float branch.
      ovkiPyramidLayerDown_8u_C1R(s.data, int(s.step), roi, d.data(), dst.width, dst, p);
      benchmark::DoNotOptimize(d.data());
    }
  } else {
    const float k[] = {1, 4, 6, 4, 1};
    ovkiPyramidLayerDownGetSize_32f_C1R(roi, 5, &ss, &bs, 2.0f);
    mem.resize(ss), buf.resize(bs);
    ovkiPyramidLayerDownInit_32f_C1R(&p, roi, k, 5, 2, mem.data(), buf.data(), 2.0f);
    for (auto _ : st) {
      ovkiPyramidLayerDown_32f_C1R(s.ptr<float>(), int(s.step), roi, d.data(), 4 * dst.width, dst, p);
      benchmark::DoNotOptimize(d.data());
    }
  }
}

template <class T>
void BM_DownCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = source<T>(kW, kH);
  cv::Mat d;
  for (auto _ : st) {
    // The first call allocates d and later ones reuse it. The default output size is (1920 + 1) /
    // 2 by (1080 + 1) / 2, that is 960x540.
    cv::pyrDown(s, d);
    benchmark::DoNotOptimize(d.data);
  }
}

template <class T>
void BM_UpOvk(benchmark::State& st) {
  const cv::Mat s = source<T>(kW / 2, kH / 2);
  const ImageSize roi{kW / 2, kH / 2}, dst{kW, kH};
  int ss = 0;
  PyramidLayerUpState* p = nullptr;
  std::vector<uint8_t> mem;
  std::vector<T> d(size_t(kW) * kH);
  if constexpr (sizeof(T) == 1) {
    const int16_t k[] = {1, 4, 6, 4, 1};
    // Size query and Init take the larger layer here, which is the destination when going up and
    // the source when going down.
    ovkiPyramidLayerUpGetSize_8u_C1R(dst, 5, &ss, 2.0f);
    mem.resize(ss);
    ovkiPyramidLayerUpInit_8u_C1R(&p, dst, k, 5, 2, mem.data(), 2.0f);
    for (auto _ : st) {
      ovkiPyramidLayerUp_8u_C1R(s.data, int(s.step), roi, d.data(), kW, dst, p);
      benchmark::DoNotOptimize(d.data());
    }
  } else {
    const float k[] = {1, 4, 6, 4, 1};
    ovkiPyramidLayerUpGetSize_32f_C1R(dst, 5, &ss, 2.0f);
    mem.resize(ss);
    ovkiPyramidLayerUpInit_32f_C1R(&p, dst, k, 5, 2, mem.data(), 2.0f);
    for (auto _ : st) {
      ovkiPyramidLayerUp_32f_C1R(s.ptr<float>(), int(s.step), roi, d.data(), 4 * kW, dst, p);
      benchmark::DoNotOptimize(d.data());
    }
  }
}

template <class T>
void BM_UpCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const cv::Mat s = source<T>(kW / 2, kH / 2);
  cv::Mat d;
  for (auto _ : st) {
    // The default output is twice the source, 1920x1080, as in the ovk case.
    cv::pyrUp(s, d);
    benchmark::DoNotOptimize(d.data);
  }
}

// Registered in ovk and OpenCV pairs, so matching rows appear next to each other in the report.
BENCHMARK(BM_DownOvk<uint8_t>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DownCv<uint8_t>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DownOvk<float>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DownCv<float>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpOvk<uint8_t>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpCv<uint8_t>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpOvk<float>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpCv<float>)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
