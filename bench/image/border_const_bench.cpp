// Border copies and the constant forms of arithmetic, logic and compare on
// 1920x1080 images against OpenCV with one thread: cv::copyMakeBorder with
// 16-pixel borders (constant 8u C1/C4 and 32f C1, replicate 8u C1, mirror
// 8u C1 against BORDER_REFLECT_101, wrap 32f C1), cv::add, cv::multiply,
// cv::subtract with a scalar, cv::bitwise_and/or with a scalar and
// cv::compare against a scalar; the border copies also against a memcpy of
// the source bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <opencv2/core.hpp>
#include <vector>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080, kB = 16;

template <class T>
void fill(T* p, size_t n) {
  for (size_t i = 0; i < n; ++i) p[i] = static_cast<T>(i * 7 % 251);
}

// range(0): 0 constant 8u C1, 1 constant 8u C4, 2 constant 32f C1,
// 3 replicate 8u C1, 4 mirror 8u C1, 5 wrap 32f C1.
int borderChannels(int k) { return k == 1 ? 4 : 1; }
bool borderFloat(int k) { return k == 2 || k == 5; }

void BM_BorderOvk(benchmark::State& st) {
  const int k = int(st.range(0)), ch = borderChannels(k);
  const int dw = kW + 2 * kB, dh = kH + 2 * kB;
  std::vector<uint8_t> s8(size_t(kW) * kH * ch), d8(size_t(dw) * dh * ch);
  std::vector<float> sf(size_t(kW) * kH), df(size_t(dw) * dh);
  fill(s8.data(), s8.size());
  fill(sf.data(), sf.size());
  const uint8_t v4[4] = {1, 2, 3, 4};
  const ImageSize sr{kW, kH}, dr{dw, dh};
  for (auto _ : st) {
    switch (k) {
      case 0: ovkiCopyConstBorder_8u_C1R(s8.data(), kW, sr, d8.data(), dw, dr, kB, kB, 7); break;
      case 1: ovkiCopyConstBorder_8u_C4R(s8.data(), kW * 4, sr, d8.data(), dw * 4, dr, kB, kB, v4); break;
      case 2: ovkiCopyConstBorder_32f_C1R(sf.data(), kW * 4, sr, df.data(), dw * 4, dr, kB, kB, 7.f); break;
      case 3: ovkiCopyReplicateBorder_8u_C1R(s8.data(), kW, sr, d8.data(), dw, dr, kB, kB); break;
      case 4: ovkiCopyMirrorBorder_8u_C1R(s8.data(), kW, sr, d8.data(), dw, dr, kB, kB); break;
      default: ovkiCopyWrapBorder_32f_C1R(sf.data(), kW * 4, sr, df.data(), dw * 4, dr, kB, kB); break;
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}
void BM_BorderCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = int(st.range(0)), ch = borderChannels(k);
  const bool f = borderFloat(k);
  cv::Mat src(kH, kW, f ? CV_32FC1 : CV_8UC(ch)), dst;
  if (f)
    fill(src.ptr<float>(), src.total());
  else
    fill(src.ptr<uint8_t>(), src.total() * ch);
  const int mode = k <= 2 ? cv::BORDER_CONSTANT : k == 3 ? cv::BORDER_REPLICATE : k == 4 ? cv::BORDER_REFLECT_101
                                                                                          : cv::BORDER_WRAP;
  const cv::Scalar value = k == 1 ? cv::Scalar(1, 2, 3, 4) : cv::Scalar(7);
  for (auto _ : st) {
    cv::copyMakeBorder(src, dst, kB, kB, kB, kB, mode, value);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * (kW + 2 * kB) * (kH + 2 * kB));
}
// The memory floor of each border copy: one memcpy of the source image's
// bytes into the destination buffer (the border's own bytes, about 3% of the
// destination, not counted).
void BM_BorderMemcpy(benchmark::State& st) {
  const int k = int(st.range(0)), ch = borderChannels(k), es = borderFloat(k) ? 4 : 1;
  const size_t bytes = size_t(kW) * kH * ch * es;
  std::vector<uint8_t> s(bytes), d(size_t(kW + 2 * kB) * (kH + 2 * kB) * ch * es);
  fill(s.data(), s.size());
  for (auto _ : st) {
    std::memcpy(d.data(), s.data(), bytes);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * (kW + 2 * kB) * (kH + 2 * kB));
}
BENCHMARK(BM_BorderOvk)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BorderCv)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BorderMemcpy)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// range(0): 0 AddC 8u C1 (scale 0), 1 MulC 32f C1, 2 SubC 32f C1, 3 AndC
// 8u C1, 4 OrC 8u C4, 5 CompareC 8u C1 (less).
bool constFloat(int k) { return k == 1 || k == 2; }
int constChannels(int k) { return k == 4 ? 4 : 1; }

void BM_ConstOvk(benchmark::State& st) {
  const int k = int(st.range(0)), ch = constChannels(k);
  std::vector<uint8_t> s8(size_t(kW) * kH * ch), d8(s8.size());
  std::vector<float> sf(size_t(kW) * kH), df(sf.size());
  fill(s8.data(), s8.size());
  fill(sf.data(), sf.size());
  const uint8_t v4[4] = {0x0F, 0xF0, 0x33, 0x81};
  const ImageSize r{kW, kH};
  for (auto _ : st) {
    switch (k) {
      case 0: ovkiAddC_8u_C1RSfs(s8.data(), kW, 77, d8.data(), kW, r, 0); break;
      case 1: ovkiMulC_32f_C1R(sf.data(), kW * 4, 0.75f, df.data(), kW * 4, r); break;
      case 2: ovkiSubC_32f_C1R(sf.data(), kW * 4, 3.5f, df.data(), kW * 4, r); break;
      case 3: ovkiAndC_8u_C1R(s8.data(), kW, 0x5A, d8.data(), kW, r); break;
      case 4: ovkiOrC_8u_C4R(s8.data(), kW * 4, v4, d8.data(), kW * 4, r); break;
      default: ovkiCompareC_8u_C1R(s8.data(), kW, 100, d8.data(), kW, r, CmpLess); break;
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_ConstCv(benchmark::State& st) {
  cv::setNumThreads(1);
  const int k = int(st.range(0)), ch = constChannels(k);
  const bool f = constFloat(k);
  cv::Mat src(kH, kW, f ? CV_32FC1 : CV_8UC(ch)), dst(kH, kW, f ? CV_32FC1 : CV_8UC(ch));
  if (f)
    fill(src.ptr<float>(), src.total());
  else
    fill(src.ptr<uint8_t>(), src.total() * ch);
  for (auto _ : st) {
    switch (k) {
      case 0: cv::add(src, cv::Scalar(77), dst); break;
      case 1: cv::multiply(src, cv::Scalar(0.75), dst); break;
      case 2: cv::subtract(src, cv::Scalar(3.5), dst); break;
      case 3: cv::bitwise_and(src, cv::Scalar(0x5A), dst); break;
      case 4: cv::bitwise_or(src, cv::Scalar(0x0F, 0xF0, 0x33, 0x81), dst); break;
      default: cv::compare(src, cv::Scalar(100), dst, cv::CMP_LT); break;
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_ConstOvk)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstCv)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
