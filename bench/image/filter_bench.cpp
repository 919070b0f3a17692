// Window filters on 1920x1080 images against OpenCV with one thread: the
// general filter (8u C1, 8u C3, 32f C1; 3x3, 5x5 separable and not, 9x9;
// 32f C1 also 7x7 and kernels without zero taps) against cv::filter2D, and
// min/max (8u C1, C4; 3x3, 5x5, 7x7, 15x15) against cv::erode; integer taps
// with a divisor (8u C1, C3, C4, 16s C1; 3x3, 5x5, 7x7)
// against cv::filter2D; float taps over 16u C4, 16s C1, 8u C3 (1x5, 5x1,
// 5x5) against cv::filter2D; the horizontal Sobel from 8u to 16s against cv::Sobel; Laplace
// 3x3 8u C1 against cv::filter2D, Laplace 8u, 16s, 32f 3x3 and 5x5 against
// cv::filter2D with the same mask, and 8u against cv::Laplacian. Replicated
// borders throughout.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

// Times window filters of the ovki library and OpenCV counterparts on synthetic images: general
// kernels with float or integer taps, minimum and maximum, Sobel and Laplace. The general filters
// ask for the spec and buffer sizes, allocate both and initialise the spec from the taps before
// the timed loop; the others need a work buffer at most. Kernels come from helpers or formulas
// used alike on both sides, and fill() gives both the same pixels. The range arguments select
// type, channels and mask, and some branches rely on the registrations to pass only combinations
// they handle.
constexpr int kW = 1920, kH = 1080;

// Kernel: k x k; kind 0 with a fifth of the taps 0, 1 separable (an outer
// product), 2 without zero taps (the peer skips zero taps; we cannot, a zero
// tap times an infinity being a NaN).
std::vector<float> kernel(int k, int kind) {
  // Taps are stored row by row. For k = 3 and kind 0 the numerators are -1 1 3, then 2 -1 1, then
  // 0 2 -1, each divided by 9. Kind 2 adds 1 after the remainder instead of taking 1 off, so its
  // numerators run from 1 to 5 and never reach 0.
  std::vector<float> t(size_t(k) * k);
  for (int j = 0; j < k; ++j)
    for (int i = 0; i < k; ++i)
      t[j * k + i] = kind == 1   ? float(1 + i % 3) * float(1 + j % 2) / float(3 * k * k)
                     : kind == 2 ? float((i * 7 + j * 3) % 5 + 1) / float(3 * k * k)
                                 : float((i * 7 + j * 3) % 5 - 1) / float(k * k);
  return t;
}

template <class T>
void fill(T* p, size_t n) {
  // The values stay within 0 to 250, so the same pattern fits bytes, 16-bit integers and floats
  // without wrapping or changing sign.
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<T>(i * 7 % 251);
}

// range: type (0 8u, 1 32f), channels, kernel side, kernel kind.
void BM_FilterOvk(benchmark::State& st) {
  const bool f32 = st.range(0) == 1;
  const int c = int(st.range(1)), k = int(st.range(2));
  const std::vector<float> taps = kernel(k, int(st.range(3)));
  const DataTypeCode type = f32 ? Type32f : Type8u;
  int specSize = 0, bufSize = 0;
  // The spec and the work buffer are sized by one call, from the kernel, the image, the sample
  // type and the channel count. The init call below must be given the same kernel size, type and
  // channels, since it writes into the spec allocated from this answer.
  ovkiFilterBorderGetSize({k, k}, {kW, kH}, type, Type32f, c, &specSize, &bufSize);
  std::vector<uint8_t> spec(specSize), buf(bufSize);
  auto* sp = reinterpret_cast<FilterBorderSpec*>(spec.data());
  ovkiFilterBorderInit_32f(taps.data(), {k, k}, type, c, RoundNearestEven, sp);
  const size_t n = size_t(kW) * kH * c;
  // This branch calls the one-channel function whatever c is, so the registrations must pair 32f
  // with one channel only.
  if (f32) {
    std::vector<float> src(n), dst(n);
    fill(src.data(), n);
    for (auto _ : st) {
      ovkiFilterBorder_32f_C1R(src.data(), kW * 4, dst.data(), kW * 4, {kW, kH}, BorderReplicate, nullptr, sp, buf.data());
      benchmark::ClobberMemory();
    }
  } else {
    std::vector<uint8_t> src(n), dst(n);
    fill(src.data(), n);
    // Chosen before the loop, and every count other than 1 means three channels here. Row steps
    // are in bytes, so kW * c is right for 8u, while the float branch needs kW * 4.
    auto fn = c == 1 ? ovkiFilterBorder_8u_C1R : ovkiFilterBorder_8u_C3R;
    for (auto _ : st) {
      fn(src.data(), kW * c, dst.data(), kW * c, {kW, kH}, BorderReplicate, nullptr, sp, buf.data());
      benchmark::ClobberMemory();
    }
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_FilterCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool f32 = st.range(0) == 1;
  const int c = int(st.range(1)), k = int(st.range(2));
  std::vector<float> taps = kernel(k, int(st.range(3)));
  cv::Mat src(kH, kW, f32 ? CV_32FC(c) : CV_8UC(c)), dst;
  // total() counts pixels, not samples, hence the factor c. Writing the image as one flat array
  // works because a freshly allocated cv::Mat has no gaps between its rows.
  if (f32) fill(src.ptr<float>(), src.total() * c); else fill(src.data, src.total() * c);
  // The matrix only wraps the memory of taps, which must therefore outlive the loop.
  const cv::Mat kern(k, k, CV_32F, taps.data());
  for (auto _ : st) {
    // A depth of -1 keeps the depth of the source. The anchor is the middle tap, for example (4,
    // 4) for a side of 9.
    cv::filter2D(src, dst, -1, kern, cv::Point((k - 1) / 2, (k - 1) / 2), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// Gives 19 runs: four kernels for each 8u channel count, nine for 32f C1, and the two wide ones at
// the end.
void filterArgs(benchmark::internal::Benchmark* b) {
  for (int t : {0, 1})
    for (int c : {1, 3}) {
      // BM_FilterOvk has no three-channel float call, so this pair is left out.
      if (t == 1 && c == 3) continue;
      b->Args({t, c, 3, 0})->Args({t, c, 5, 0})->Args({t, c, 5, 1})->Args({t, c, 9, 0});
      if (t == 1) b->Args({t, c, 7, 0})->Args({t, c, 3, 2})->Args({t, c, 5, 2})->Args({t, c, 7, 2})->Args({t, c, 9, 2});
    }
  // Wider one-channel float kernels: the general path, with and without
  // kernel rows of a full vector and a tail.
  b->Args({1, 1, 11, 0})->Args({1, 1, 17, 0});
}
BENCHMARK(BM_FilterOvk)->Apply(filterArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterCv)->Apply(filterArgs)->Unit(benchmark::kMicrosecond);

// Integer taps with a divisor (8u C1, C3, C4; 16s C1) against cv::filter2D
// with the float kernel taps / divisor, the closest work it offers on the
// same data. range: type (0 8u, 1 16s), channels, side.
std::vector<int16_t> intKernel(int k) {
  std::vector<int16_t> t(size_t(k) * k);
  // The numerators cycle through nine values from -2 to 6. For k = 3 they are -2 5 3 1 -1 6 4 2 0,
  // with the sum 18.
  for (int i = 0; i < k * k; ++i) t[i] = int16_t((i * 7) % 9 - 2);
  return t;
}
int intDivisor(const std::vector<int16_t>& t) {
  int s = 0;
  for (int16_t v : t) s += v;
  // Dividing by the sum of the taps leaves a flat image unchanged: the divisors are 18, 52 and 97
  // for sides 3, 5 and 7. A sum of 0 gives 1 instead, as it could not be divided by.
  return s != 0 ? s : 1;
}

void BM_FilterIntOvk(benchmark::State& st) {
  const bool s16 = st.range(0) == 1;
  const int c = int(st.range(1)), k = int(st.range(2));
  const std::vector<int16_t> taps = intKernel(k);
  const DataTypeCode type = s16 ? Type16s : Type8u;
  int specSize = 0, bufSize = 0;
  ovkiFilterBorderGetSize({k, k}, {kW, kH}, type, Type16s, c, &specSize, &bufSize);
  std::vector<uint8_t> spec(specSize), buf(bufSize);
  auto* sp = reinterpret_cast<FilterBorderSpec*>(spec.data());
  // Taps and divisor are passed apart and stay integers; the OpenCV side has to merge them into
  // float quotients first.
  ovkiFilterBorderInit_16s(taps.data(), {k, k}, intDivisor(taps), type, c, RoundNearestEven, sp);
  const size_t n = size_t(kW) * kH * c;
  // Only the one-channel call exists on this side, so 16s must be registered with c = 1.
  if (s16) {
    std::vector<int16_t> src(n), dst(n);
    fill(src.data(), n);
    for (auto _ : st) {
      ovkiFilterBorder_16s_C1R(src.data(), kW * 2, dst.data(), kW * 2, {kW, kH}, BorderReplicate, nullptr, sp, buf.data());
      benchmark::ClobberMemory();
    }
  } else {
    std::vector<uint8_t> src(n), dst(n);
    fill(src.data(), n);
    auto fn = c == 1 ? ovkiFilterBorder_8u_C1R : c == 3 ? ovkiFilterBorder_8u_C3R : ovkiFilterBorder_8u_C4R;
    for (auto _ : st) {
      fn(src.data(), kW * c, dst.data(), kW * c, {kW, kH}, BorderReplicate, nullptr, sp, buf.data());
      benchmark::ClobberMemory();
    }
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_FilterIntCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const bool s16 = st.range(0) == 1;
  const int c = int(st.range(1)), k = int(st.range(2));
  const std::vector<int16_t> taps = intKernel(k);
  const int d = intDivisor(taps);
  std::vector<float> f(taps.size());
  // Each tap is divided as a float, for example 5 / 18 = 0.278; an integer division would turn
  // that tap into 0.
  for (size_t i = 0; i < f.size(); ++i) f[i] = float(taps[i]) / float(d);
  cv::Mat src(kH, kW, s16 ? CV_16SC(c) : CV_8UC(c)), dst;
  if (s16) fill(src.ptr<int16_t>(), src.total() * c); else fill(src.data, src.total() * c);
  const cv::Mat kern(k, k, CV_32F, f.data());
  for (auto _ : st) {
    cv::filter2D(src, dst, -1, kern, cv::Point((k - 1) / 2, (k - 1) / 2), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void filterIntArgs(benchmark::internal::Benchmark* b) {
  // Four type and channel pairs for each side, 12 runs in all. BM_FilterIntOvk takes any channel
  // count but 1 and 3 as four channels.
  for (int k : {3, 5, 7}) b->Args({0, 1, k})->Args({0, 3, k})->Args({0, 4, k})->Args({1, 1, k});
}
BENCHMARK(BM_FilterIntOvk)->Apply(filterIntArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterIntCv)->Apply(filterIntArgs)->Unit(benchmark::kMicrosecond);

// Float taps over 16u C4, 16s C1, 8u C3 and (5x5 only) 8u C1, 8u C4, 16s
// C4, 16u C1 (range: case 0 to 6; shape 0 a 5-tap row, 1 a 5-tap column,
// 2 5x5) against cv::filter2D.
struct FloatCase {
  DataTypeCode type;
  int c, cvDepth;
};
// The position in this table is the case number, and the switch in BM_FilterFloatTapsOvk is
// written for the same order. A moved or added entry needs the matching change there, or the spec
// would be built for another type than the call uses.
constexpr FloatCase kFloatCases[] = {{Type16u, 4, CV_16U}, {Type16s, 1, CV_16S}, {Type8u, 3, CV_8U},
                                     {Type8u, 1, CV_8U},   {Type8u, 4, CV_8U},   {Type16s, 4, CV_16S},
                                     {Type16u, 1, CV_16U}};
// Read in step: one index takes the width from the first array and the height from the second, so
// shape 0 is 5 wide and 1 high.
constexpr int kShapeW[] = {5, 1, 5}, kShapeH[] = {1, 5, 5};

void BM_FilterFloatTapsOvk(benchmark::State& st) {
  const FloatCase fc = kFloatCases[st.range(0)];
  const int kw = kShapeW[st.range(1)], kh = kShapeH[st.range(1)];
  std::vector<float> taps(size_t(kw) * kh);
  // Positive taps with a sum just under 1, so the results stay within the range of the source.
  // Five taps are 1 2 3 1 2 over 10, with the sum 0.9; 25 taps add up to 49 / 50 = 0.98.
  for (size_t i = 0; i < taps.size(); ++i) taps[i] = float(i % 3 + 1) / float(2 * taps.size());
  int specSize = 0, bufSize = 0;
  ovkiFilterBorderGetSize({kw, kh}, {kW, kH}, fc.type, Type32f, fc.c, &specSize, &bufSize);
  std::vector<uint8_t> spec(specSize), buf(bufSize);
  auto* sp = reinterpret_cast<FilterBorderSpec*>(spec.data());
  ovkiFilterBorderInit_32f(taps.data(), {kw, kh}, fc.type, fc.c, RoundNearestEven, sp);
  const size_t n = size_t(kW) * kH * fc.c;
  // Both widths are allocated for every case, and the switch below uses one pair of them.
  std::vector<uint16_t> s16(n), d16(n);
  std::vector<uint8_t> s8(n), d8(n);
  fill(s16.data(), n);
  fill(s8.data(), n);
  // The signed cases view the unsigned buffers as int16_t. The language allows this access, and
  // the values up to 250 read the same either way.
  auto* i16 = reinterpret_cast<int16_t*>(s16.data());
  auto* o16 = reinterpret_cast<int16_t*>(d16.data());
  const ImageSize roi{kW, kH};
  const int b = BorderReplicate;
  for (auto _ : st) {
    // The steps are bytes per row, that is kW times the channels times the sample size: 1920 * 8 =
    // 15360 for four 16-bit channels. Case 6 is handled by the default label.
    switch (st.range(0)) {
      case 0: ovkiFilterBorder_16u_C4R(s16.data(), kW * 8, d16.data(), kW * 8, roi, b, nullptr, sp, buf.data()); break;
      case 1: ovkiFilterBorder_16s_C1R(i16, kW * 2, o16, kW * 2, roi, b, nullptr, sp, buf.data()); break;
      case 2: ovkiFilterBorder_8u_C3R(s8.data(), kW * 3, d8.data(), kW * 3, roi, b, nullptr, sp, buf.data()); break;
      case 3: ovkiFilterBorder_8u_C1R(s8.data(), kW, d8.data(), kW, roi, b, nullptr, sp, buf.data()); break;
      case 4: ovkiFilterBorder_8u_C4R(s8.data(), kW * 4, d8.data(), kW * 4, roi, b, nullptr, sp, buf.data()); break;
      case 5: ovkiFilterBorder_16s_C4R(i16, kW * 8, o16, kW * 8, roi, b, nullptr, sp, buf.data()); break;
      default: ovkiFilterBorder_16u_C1R(s16.data(), kW * 2, d16.data(), kW * 2, roi, b, nullptr, sp, buf.data()); break;
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_FilterFloatTapsCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const FloatCase fc = kFloatCases[st.range(0)];
  const int kw = kShapeW[st.range(1)], kh = kShapeH[st.range(1)];
  std::vector<float> taps(size_t(kw) * kh);
  for (size_t i = 0; i < taps.size(); ++i) taps[i] = float(i % 3 + 1) / float(2 * taps.size());
  cv::Mat src(kH, kW, CV_MAKETYPE(fc.cvDepth, fc.c)), dst;
  // The 16s images are filled through uint16_t too, which gives the same bits for values up to
  // 250.
  if (fc.cvDepth == CV_8U) fill(src.data, src.total() * fc.c); else fill(src.ptr<uint16_t>(), src.total() * fc.c);
  // cv::Mat takes rows before columns, while the ovki sizes take width before height. Swapping
  // them would turn the row shape into the column shape.
  const cv::Mat kern(kh, kw, CV_32F, taps.data());
  for (auto _ : st) {
    cv::filter2D(src, dst, -1, kern, cv::Point((kw - 1) / 2, (kh - 1) / 2), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// The first three cases run with all three shapes and the other four with 5x5 only, 13 runs in
// all.
void floatTapArgs(benchmark::internal::Benchmark* b) {
  for (int t = 0; t < 3; ++t)
    for (int sh = 0; sh < 3; ++sh) b->Args({t, sh});
  for (int t = 3; t < 7; ++t) b->Args({t, 2});
}
BENCHMARK(BM_FilterFloatTapsOvk)->Apply(floatTapArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterFloatTapsCv)->Apply(floatTapArgs)->Unit(benchmark::kMicrosecond);

// range: channels, mask side. Minimum (erode) and maximum (dilate).
void rankOvk(benchmark::State& st, bool max) {
  const int c = int(st.range(0)), k = int(st.range(1));
  std::vector<uint8_t> src(size_t(kW) * kH * c), dst(src.size());
  fill(src.data(), src.size());
  int size = 0;
  // The minimum and the maximum each have a size query of their own, and the buffer has to come
  // from the one that belongs to the filter being timed.
  if (max) ovkiFilterMaxBorderGetBufferSize({kW, kH}, {k, k}, Type8u, c, &size);
  else ovkiFilterMinBorderGetBufferSize({kW, kH}, {k, k}, Type8u, c, &size);
  std::vector<uint8_t> buf(size);
  const auto c1 = max ? ovkiFilterMaxBorder_8u_C1R : ovkiFilterMinBorder_8u_C1R;
  const auto c4 = max ? ovkiFilterMaxBorder_8u_C4R : ovkiFilterMinBorder_8u_C4R;
  for (auto _ : st) {
    // Every count other than 1 takes the four-channel call with a step of kW * 4, so only 1 and 4
    // may be registered.
    if (c == 1)
      c1(src.data(), kW, dst.data(), kW, {kW, kH}, {k, k}, BorderReplicate, 0, buf.data());
    else
      c4(src.data(), kW * 4, dst.data(), kW * 4, {kW, kH}, {k, k}, BorderReplicate, nullptr, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void rankCv(benchmark::State& st, bool max) {
  cv::setNumThreads(1);
  const int c = int(st.range(0)), k = int(st.range(1));
  cv::Mat src(kH, kW, CV_8UC(c)), dst;
  fill(src.data, src.total() * c);
  // A rectangle sets all k * k elements, which makes the erosion or dilation a plain minimum or
  // maximum over the window. The anchor (-1, -1) passed below means its centre.
  const cv::Mat kern = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(k, k));
  for (auto _ : st) {
    if (max) cv::dilate(src, dst, kern, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    else cv::erode(src, dst, kern, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// A benchmark registered this way takes only the state, so these four wrappers fix the choice
// between minimum and maximum.
void BM_MinOvk(benchmark::State& st) { rankOvk(st, false); }
void BM_MinCv(benchmark::State& st) { rankCv(st, false); }
void BM_MaxOvk(benchmark::State& st) { rankOvk(st, true); }
void BM_MaxCv(benchmark::State& st) { rankCv(st, true); }

// Two channel counts by four sides make eight runs for each of the four benchmarks.
void minArgs(benchmark::internal::Benchmark* b) {
  for (int c : {1, 4})
    for (int k : {3, 5, 7, 15}) b->Args({c, k});
}
BENCHMARK(BM_MinOvk)->Apply(minArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinCv)->Apply(minArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaxOvk)->Apply(minArgs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaxCv)->Apply(minArgs)->Unit(benchmark::kMicrosecond);

// Horizontal Sobel 3x3 from 8u to 16s against cv::Sobel (dx 0, dy 1).
void BM_SobelOvk(benchmark::State& st) {
  std::vector<uint8_t> src(size_t(kW) * kH);
  std::vector<int16_t> dst(src.size());
  fill(src.data(), src.size());
  uint8_t buf[32];
  for (auto _ : st) {
    // The destination step is kW * 2 because the step is in bytes and the output samples have 16
    // bits.
    ovkiFilterSobelHorizBorder_8u16s_C1R(src.data(), kW, dst.data(), kW * 2, {kW, kH}, Mask3x3, BorderReplicate, 0,
                                         buf);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_SobelCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_8UC1), dst;
  fill(src.data, src.total());
  for (auto _ : st) {
    // The 3x3 weights reach 4 on each side of zero, so bytes give results from -1020 to 1020. That
    // is why the output is 16s and not 8u.
    cv::Sobel(src, dst, CV_16S, 0, 1, 3, 1, 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_SobelOvk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SobelCv)->Unit(benchmark::kMicrosecond);

// Laplace 3x3 8u C1 against cv::filter2D with the same mask (9c - S).
void BM_LaplaceOvk(benchmark::State& st) {
  std::vector<uint8_t> src(size_t(kW) * kH), dst(src.size());
  fill(src.data(), src.size());
  int size = 0;
  ovkiFilterLaplaceBorderGetBufferSize({kW, kH}, Mask3x3, Type8u, Type8u, 1, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovkiFilterLaplaceBorder_8u_C1R(src.data(), kW, dst.data(), kW, {kW, kH}, Mask3x3, BorderReplicate, 0, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_LaplaceCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_8UC1), dst;
  fill(src.data, src.total());
  // The weights add up to 0, so a flat area gives 0. With a centre of 10 and neighbours of 9 the
  // result is 8 * 10 - 72 = 8, the same as 9 * 10 - 82.
  const float k[9] = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
  // The constructor wants a non-const pointer, hence the cast; filter2D only reads the kernel.
  const cv::Mat kern(3, 3, CV_32F, const_cast<float*>(k));
  for (auto _ : st) {
    cv::filter2D(src, dst, -1, kern, cv::Point(1, 1), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_LaplaceOvk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaplaceCv)->Unit(benchmark::kMicrosecond);

// Laplace 8u, 16s, 32f C1, 3x3 and 5x5, against cv::filter2D with the same
// mask; range: type (0 8u, 1 16s, 2 32f), mask side.
template <class T>
void laplaceOvk(const T* s, T* d, int step, MaskSizeCode m, uint8_t* buf) {
  // The type is resolved at compile time, so one call remains for each of the three types. Any
  // other T would compile to an empty body, and the loop would then time nothing.
  if constexpr (std::is_same_v<T, uint8_t>) ovkiFilterLaplaceBorder_8u_C1R(s, step, d, step, {kW, kH}, m, BorderReplicate, 0, buf);
  if constexpr (std::is_same_v<T, int16_t>) ovkiFilterLaplaceBorder_16s_C1R(s, step, d, step, {kW, kH}, m, BorderReplicate, 0, buf);
  if constexpr (std::is_same_v<T, float>) ovkiFilterLaplaceBorder_32f_C1R(s, step, d, step, {kW, kH}, m, BorderReplicate, 0, buf);
}
// T alone decides the sample type. range(0) is not read here or in the Cv function and just labels
// the run, so a registration must keep its number in line with the template argument.
template <class T>
void BM_LaplaceTypedOvk(benchmark::State& st) {
  const MaskSizeCode m = st.range(1) == 3 ? Mask3x3 : Mask5x5;
  const DataTypeCode type = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, int16_t> ? Type16s : Type32f;
  std::vector<T> src(size_t(kW) * kH), dst(src.size());
  fill(src.data(), src.size());
  int size = 0;
  ovkiFilterLaplaceBorderGetBufferSize({kW, kH}, m, type, type, 1, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    // The step shared by source and destination is in bytes: 1920 for 8u, 3840 for 16s and 7680
    // for 32f.
    laplaceOvk<T>(src.data(), dst.data(), int(kW * sizeof(T)), m, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
template <class T>
void BM_LaplaceTypedCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int depth = std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, int16_t> ? CV_16S : CV_32F;
  cv::Mat src(kH, kW, CV_MAKETYPE(depth, 1)), dst;
  fill(src.ptr<T>(), src.total());
  const float k3[9] = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
  // The row sums are -12, 0, 24, 0 and -12, so this mask also gives 0 on a flat area.
  const float k5[25] = {-1, -3, -4, -3, -1, -3, 0, 6, 0, -3, -4, 6, 20, 6, -4, -3, 0, 6, 0, -3, -1, -3, -4, -3, -1};
  const int k = int(st.range(1));
  // Any side other than 3 selects the 25 weights of k5, so 5 is the only other side that fits the
  // array.
  const cv::Mat kern(k, k, CV_32F, const_cast<float*>(k == 3 ? k3 : k5));
  for (auto _ : st) {
    cv::filter2D(src, dst, -1, kern, cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK_TEMPLATE(BM_LaplaceTypedOvk, uint8_t)->Args({0, 3})->Args({0, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LaplaceTypedCv, uint8_t)->Args({0, 3})->Args({0, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LaplaceTypedOvk, int16_t)->Args({1, 3})->Args({1, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LaplaceTypedCv, int16_t)->Args({1, 3})->Args({1, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LaplaceTypedOvk, float)->Args({2, 3})->Args({2, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_LaplaceTypedCv, float)->Args({2, 3})->Args({2, 5})->Unit(benchmark::kMicrosecond);
// The same 8u image against cv::Laplacian (aperture 1: the 4-neighbour
// mask, less work than the 8-neighbour one; aperture 3 and 5: its own
// second-derivative sums).
void BM_LaplaceLapCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_8UC1), dst;
  fill(src.data, src.total());
  for (auto _ : st) {
    // The output is 8u, so negative sums are clipped to 0. With aperture 1 the centre weight is
    // -4, the opposite sign to the masks above, so the pixel values are not meant to match; the
    // time is what is compared.
    cv::Laplacian(src, dst, CV_8U, int(st.range(0)), 1, 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
// The argument is the aperture. These runs have no Ovk twin of their own and are read against the
// 8u Laplace runs above.
BENCHMARK(BM_LaplaceLapCv)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs the benchmarks registered above. It stands outside the unnamed
// namespace because main has to be a global function.
BENCHMARK_MAIN();
