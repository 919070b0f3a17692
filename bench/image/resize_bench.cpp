// Linear resize of 1920x1080 images to 960x540 and 1280x720 and up to
// 2880x1620, every element type and one, three and four channels, whole
// image as one tile, against cv::resize INTER_LINEAR with one thread.
// Arguments: element type (0 8u, 1 16u, 2 16s, 3 32f, 4 64f), channels,
// destination width and height.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <type_traits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Times linear resizing of a synthetic image by element type, channel count and destination size.
// The argument tuple set up in args reaches run, which turns the type number into a template
// argument and the kOurs flag into a choice between ovk and peer. Both fill the source with the
// same pattern and allocate before the timed loop, so a row covers the resize call alone.
constexpr int kW = 1920, kH = 1080;

template <class T>
using LinearFn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, BorderType, const T*,
                                const ResizeSpec*, uint8_t*);

using SizeFn = StatusCode (*)(ImageSize, ImageSize, int, int, int*, int*);
using InitFn = StatusCode (*)(ImageSize, ImageSize, ResizeSpec*);
using BufFn = StatusCode (*)(const ResizeSpec*, ImageSize, uint32_t, int*);

template <class T>
struct Api {
  // ovk picks the slot from the channel count, so the initialisers in api must keep this order.
  LinearFn<T> f[3];  // one, three, four channels
  SizeFn size;
  InitFn init;
  BufFn buf;
  int cv;
};

template <class T>
Api<T> api() {
  // Only the branch for T is compiled, which lets each return name functions of a different
  // signature. The last branch takes whatever type the others did not match, so a new element type
  // needs its own test above it.
  if constexpr (std::is_same_v<T, uint8_t>)
    return {{ovkiResizeLinear_8u_C1R, ovkiResizeLinear_8u_C3R, ovkiResizeLinear_8u_C4R},
            ovkiResizeGetSize_8u, ovkiResizeLinearInit_8u, ovkiResizeGetBufferSize_8u, CV_8U};
  else if constexpr (std::is_same_v<T, uint16_t>)
    return {{ovkiResizeLinear_16u_C1R, ovkiResizeLinear_16u_C3R, ovkiResizeLinear_16u_C4R},
            ovkiResizeGetSize_16u, ovkiResizeLinearInit_16u, ovkiResizeGetBufferSize_16u, CV_16U};
  else if constexpr (std::is_same_v<T, int16_t>)
    return {{ovkiResizeLinear_16s_C1R, ovkiResizeLinear_16s_C3R, ovkiResizeLinear_16s_C4R},
            ovkiResizeGetSize_16s, ovkiResizeLinearInit_16s, ovkiResizeGetBufferSize_16s, CV_16S};
  else if constexpr (std::is_same_v<T, float>)
    return {{ovkiResizeLinear_32f_C1R, ovkiResizeLinear_32f_C3R, ovkiResizeLinear_32f_C4R},
            ovkiResizeGetSize_32f, ovkiResizeLinearInit_32f, ovkiResizeGetBufferSize_32f, CV_32F};
  else
    return {{ovkiResizeLinear_64f_C1R, ovkiResizeLinear_64f_C3R, ovkiResizeLinear_64f_C4R},
            ovkiResizeGetSize_64f, ovkiResizeLinearInit_64f, ovkiResizeGetBufferSize_64f, CV_64F};
}

template <class T>
void fill(T* p, size_t n) {
  // The values run through 0 to 250 and repeat after 251 elements, so they fit the element types
  // used here without wrapping; element 36 gives 252 % 251 = 1.
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<T>(i * 7 % 251);
}

template <class T>
void ovk(benchmark::State& st, int c, int dw, int dh) {
  std::vector<T> src(static_cast<size_t>(kW) * kH * c), dst(static_cast<size_t>(dw) * dh * c);
  fill(src.data(), src.size());
  int specSize = 0, initSize = 0, bufSize = 0;
  const Api<T> a = api<T>();
  // The three calls depend on each other: the size call says how large spec must be, init fills
  // it, and the buffer query takes the filled spec to size the work buffer.
  a.size({kW, kH}, {dw, dh}, InterpLinear, 0, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize);
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  a.init({kW, kH}, {dw, dh}, p);
  a.buf(p, {dw, dh}, c, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  const auto fn = a.f[c == 1 ? 0 : (c == 3 ? 1 : 2)];
  const int es = static_cast<int>(sizeof(T));
  for (auto _ : st) {
    // Steps are in bytes, so a three-channel float source row is 1920 * 3 * 4 = 23040.
    fn(src.data(), kW * c * es, dst.data(), dw * c * es, {0, 0}, {dw, dh}, BorderReplicate, nullptr, p, buf.data());
    benchmark::ClobberMemory();
  }
  // Items are destination pixels, 518400 per iteration at 960x540. The product starts from the
  // 64-bit iteration count, so it is not computed in int.
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

template <class T>
void peer(benchmark::State& st, int c, int dw, int dh) {
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_MAKETYPE(api<T>().cv, c)), dst(dh, dw, CV_MAKETYPE(api<T>().cv, c));
  fill(src.ptr<T>(), src.total() * c);
  for (auto _ : st) {
    // dst already has the requested size and type, so cv::resize writes into it instead of
    // allocating; the zero factors are derived from the two sizes.
    cv::resize(src, dst, dst.size(), 0, 0, cv::INTER_LINEAR);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

template <bool kOurs>
void run(benchmark::State& st) {
  const int t = static_cast<int>(st.range(0)), c = static_cast<int>(st.range(1));
  const int dw = static_cast<int>(st.range(2)), dh = static_cast<int>(st.range(3));
  switch (t) {
    case 0: kOurs ? ovk<uint8_t>(st, c, dw, dh) : peer<uint8_t>(st, c, dw, dh); break;
    case 1: kOurs ? ovk<uint16_t>(st, c, dw, dh) : peer<uint16_t>(st, c, dw, dh); break;
    case 2: kOurs ? ovk<int16_t>(st, c, dw, dh) : peer<int16_t>(st, c, dw, dh); break;
    case 3: kOurs ? ovk<float>(st, c, dw, dh) : peer<float>(st, c, dw, dh); break;
    default: kOurs ? ovk<double>(st, c, dw, dh) : peer<double>(st, c, dw, dh); break;
  }
}

void BM_ResizeOvk(benchmark::State& st) { run<true>(st); }
void BM_ResizeCv(benchmark::State& st) { run<false>(st); }

void args(benchmark::internal::Benchmark* b) {
  for (int t = 0; t < 5; ++t)
    for (int c : {1, 3, 4}) {
      b->Args({t, c, 960, 540});
      b->Args({t, c, 1280, 720});
      b->Args({t, c, 2880, 1620});
    }
}
BENCHMARK(BM_ResizeOvk)->Apply(args);
BENCHMARK(BM_ResizeCv)->Apply(args);

}  // namespace
