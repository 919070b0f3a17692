// Gaussian filter and the fixed 8u filters on a 1920x1080 image against
// OpenCV with one thread: GaussianBlur 5x5 (sigma 1) and 11x11 (sigma 2)
// on 8u C1, 8u C3 and 32f C1; blur, Laplacian and Sobel(1, 1) with 3x3
// and 5x5 masks on 8u and 32f, and the 8u 3x3 Sobel-cross on a 1024x1000
// image; replicated borders.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovkcv.h"

namespace {

// Times ovkcv filters against their OpenCV counterparts on a synthetic pattern, with separate
// benchmark functions per library and filter family. The arguments choose the kernel size and, for
// the fixed filters, which filter runs. The ovkcv side queries its buffer sizes, allocates and,
// for the Gaussian, initialises a spec before the clock starts, so the loop holds just the filter
// call. Throughput is reported in pixels, whatever the channel count.
constexpr int kW = 1920, kH = 1080;

// Deterministic pattern, so both libraries filter the same data. The modulus keeps values in 0 to
// 250, which fit uint8_t as well as float. The second term shifts the pattern every kW elements:
// element 1920 gets (13440 + 13) % 251 = 150. For three channels that is a third of a row, not a
// whole one.
template <class T>
void fill(T* p, size_t n) {
  for (size_t i = 0; i < n; ++i) p[i] = T((i * 7 + i / kW * 13) % 251);
}

// T is uint8_t or float and C the channel count. The float branch calls the one-channel filter, so
// float may be instantiated with C = 1 only.
template <class T, int C>
void BM_GaussOvk(benchmark::State& st) {
  const int k = int(st.range(0));
  // BM_GaussOpenCv repeats this rule, so a new kernel size gets sigma 2 on both sides; a change
  // here has to be made there too.
  const float sigma = k == 5 ? 1.0f : 2.0f;
  const DataTypeCode type = sizeof(T) == 1 ? Type8u : Type32f;
  int64_t ss = 0, is = 0, bs = 0;
  ovkiFilterGaussianGetSpecSize_L(k, type, C, &ss, &is);
  ovkiFilterGaussianGetBufferSize_L({kW, kH}, k, type, BorderReplicate, C, &bs);
  // Init prepares spec, which is handed to each filter call, so it has to outlive the loop. The
  // init bytes are passed to Init alone, and buf is work space for the filter calls.
  std::vector<uint8_t> spec(ss), init(is), buf(bs);
  ovkiFilterGaussianInit_L({kW, kH}, k, sigma, BorderReplicate, type, C, reinterpret_cast<GaussianSpec*>(spec.data()),
                           init.data());
  std::vector<T> src(size_t(kW) * kH * C), dst(src.size());
  fill(src.data(), src.size());
  // Row steps are in bytes: 1920 * 3 = 5760 for 8u C3 and 1920 * 4 = 7680 for 32f C1.
  const int64_t step = int64_t(sizeof(T)) * C * kW;
  for (auto _ : st) {
    // if constexpr is required because the 8u calls would not compile with float pointers; the
    // test on C can be a plain if, since both of its calls take the same pointer types.
    if constexpr (sizeof(T) == 1) {
      if (C == 1)
        ovkiFilterGaussian_8u_C1R_L(src.data(), step, dst.data(), step, {kW, kH}, BorderReplicate, nullptr,
                                    reinterpret_cast<GaussianSpec*>(spec.data()), buf.data());
      else
        ovkiFilterGaussian_8u_C3R_L(src.data(), step, dst.data(), step, {kW, kH}, BorderReplicate, nullptr,
                                    reinterpret_cast<GaussianSpec*>(spec.data()), buf.data());
    } else {
      ovkiFilterGaussian_32f_C1R_L(src.data(), step, dst.data(), step, {kW, kH}, BorderReplicate, nullptr,
                                   reinterpret_cast<GaussianSpec*>(spec.data()), buf.data());
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

template <class T, int C>
void BM_GaussOpenCv(benchmark::State& st) {
  const int k = int(st.range(0));
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_MAKETYPE(sizeof(T) == 1 ? CV_8U : CV_32F, C)), dst;
  fill(src.ptr<T>(), size_t(kW) * kH * C);
  for (auto _ : st) {
    // A sigmaY of 0 makes OpenCV use sigmaX in both directions.
    cv::GaussianBlur(src, dst, cv::Size(k, k), k == 5 ? 1.0 : 2.0, 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

BENCHMARK_TEMPLATE(BM_GaussOvk, uint8_t, 1)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GaussOpenCv, uint8_t, 1)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GaussOvk, uint8_t, 3)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GaussOpenCv, uint8_t, 3)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GaussOvk, float, 1)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_GaussOpenCv, float, 1)->Arg(5)->Arg(11)->Unit(benchmark::kMillisecond);

// Fixed filters: 0 lowpass, 1 Laplacian, 2 Sobel-cross; mask 3 or 5.
void BM_FixedOvk(benchmark::State& st) {
  const int f = int(st.range(0)), n = int(st.range(1)), mask = n == 3 ? Mask3x3 : Mask5x5;
  // Lowpass writes 8u into d8; the two derivative filters give signed results and write 16s into
  // d16, hence their step of 2 * kW bytes.
  std::vector<uint8_t> src(size_t(kW) * kH), d8(src.size());
  std::vector<int16_t> d16(src.size());
  fill(src.data(), src.size());
  int bs = 0;
  ovkiFilterLaplacianGetBufferSize_8u16s_C1R({kW, kH}, mask, &bs);
  std::vector<uint8_t> buf(bs);
  for (auto _ : st) {
    if (f == 0)
      ovkiFilterLowpassBorder_8u_C1R(src.data(), kW, d8.data(), kW, {kW, kH}, mask, BorderReplicate, 0, buf.data());
    else if (f == 1)
      ovkiFilterLaplacianBorder_8u16s_C1R(src.data(), kW, d16.data(), 2 * kW, {kW, kH}, mask, BorderReplicate, 0,
                                          buf.data());
    else
      ovkiFilterSobelCrossBorder_8u16s_C1R(src.data(), kW, d16.data(), 2 * kW, {kW, kH}, mask, BorderReplicate, 0,
                                           buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// Takes the same filter and mask numbers as BM_FixedOvk. The derivative filters ask for CV_16S so
// that the output depth equals that of the ovkcv calls.
void BM_FixedOpenCv(benchmark::State& st) {
  const int f = int(st.range(0)), n = int(st.range(1));
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_8U), dst;
  fill(src.ptr<uint8_t>(), size_t(kW) * kH);
  for (auto _ : st) {
    if (f == 0)
      cv::blur(src, dst, cv::Size(n, n), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    else if (f == 1)
      cv::Laplacian(src, dst, CV_16S, n, 1, 0, cv::BORDER_REPLICATE);
    else
      cv::Sobel(src, dst, CV_16S, 1, 1, n, 1, 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// 32f: 0 lowpass, 1 Laplacian, 2 Sobel-cross.
void BM_Fixed32fOvk(benchmark::State& st) {
  const int f = int(st.range(0)), n = int(st.range(1)), mask = n == 3 ? Mask3x3 : Mask5x5;
  std::vector<float> src(size_t(kW) * kH), dst(src.size());
  fill(src.data(), src.size());
  int bs = 0, bl = 0;
  ovkiFilterSobelCrossGetBufferSize_32f_C1R({kW, kH}, mask, &bs);
  ovkiFilterLaplacianGetBufferSize_32f_C1R({kW, kH}, mask, &bl);
  // Sobel-cross and Laplacian share this buffer, so it gets the larger of their two sizes.
  bs = bs > bl ? bs : bl;
  std::vector<uint8_t> buf(bs);
  for (auto _ : st) {
    if (f == 0)
      ovkiFilterLowpassBorder_32f_C1R(src.data(), 4 * kW, dst.data(), 4 * kW, {kW, kH}, mask, BorderReplicate, 0, buf.data());
    else if (f == 1)
      ovkiFilterLaplacianBorder_32f_C1R(src.data(), 4 * kW, dst.data(), 4 * kW, {kW, kH}, mask, BorderReplicate, 0,
                                        buf.data());
    else
      ovkiFilterSobelCrossBorder_32f_C1R(src.data(), 4 * kW, dst.data(), 4 * kW, {kW, kH}, mask, BorderReplicate, 0,
                                         buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

void BM_Fixed32fOpenCv(benchmark::State& st) {
  const int f = int(st.range(0)), n = int(st.range(1));
  cv::setNumThreads(1);
  cv::Mat src(kH, kW, CV_32F), dst;
  fill(src.ptr<float>(), size_t(kW) * kH);
  for (auto _ : st) {
    if (f == 0)
      cv::blur(src, dst, cv::Size(n, n), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    else if (f == 1)
      cv::Laplacian(src, dst, CV_32F, n, 1, 0, cv::BORDER_REPLICATE);
    else
      cv::Sobel(src, dst, CV_32F, 1, 1, n, 1, 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// The 8u 3x3 Sobel-cross on 1024x1000 (below 1048576 pixels, where it runs
// fused rather than by strips).
constexpr int kFusedW = 1024, kFusedH = 1000;

// The image has 1024 * 1000 = 1024000 pixels, 24576 short of the limit; a changed size would have
// to stay below it to time the same path.
void BM_SobelCrossSmallOvk(benchmark::State& st) {
  std::vector<uint8_t> src(size_t(kFusedW) * kFusedH);
  std::vector<int16_t> dst(src.size());
  fill(src.data(), src.size());
  int bs = 0;
  ovkiFilterSobelCrossGetBufferSize_8u16s_C1R({kFusedW, kFusedH}, Mask3x3, &bs);
  std::vector<uint8_t> buf(bs);
  for (auto _ : st) {
    ovkiFilterSobelCrossBorder_8u16s_C1R(src.data(), kFusedW, dst.data(), 2 * kFusedW, {kFusedW, kFusedH}, Mask3x3,
                                         BorderReplicate, 0, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kFusedW * kFusedH);
}

void BM_SobelCrossSmallOpenCv(benchmark::State& st) {
  cv::setNumThreads(1);
  cv::Mat src(kFusedH, kFusedW, CV_8U), dst;
  fill(src.ptr<uint8_t>(), size_t(kFusedW) * kFusedH);
  for (auto _ : st) {
    // Orders 1 and 1 give the mixed derivative in x and y, the counterpart of the Sobel-cross.
    cv::Sobel(src, dst, CV_16S, 1, 1, 3, 1, 0, cv::BORDER_REPLICATE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kFusedW * kFusedH);
}

BENCHMARK(BM_SobelCrossSmallOvk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SobelCrossSmallOpenCv)->Unit(benchmark::kMillisecond);
// The product runs filters 0, 1 and 2 with masks 3 and 5, six cases per function.
BENCHMARK(BM_FixedOvk)->ArgsProduct({{0, 1, 2}, {3, 5}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fixed32fOvk)->ArgsProduct({{0, 1, 2}, {3, 5}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fixed32fOpenCv)->ArgsProduct({{0, 1, 2}, {3, 5}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedOpenCv)->ArgsProduct({{0, 1, 2}, {3, 5}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
