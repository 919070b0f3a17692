// Scale (8u to 32f, 16u to 8u) against OpenCV's convertTo, lookup tables
// (8u C1 and C3) against cv::LUT, the four-channel table in place against
// libyuv's ARGBColorTable, and GrayToBin against a pass over the same bytes,
// on 1920x1080 images, one thread.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <libyuv.h>
#include <opencv2/core.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Times range conversion, table lookup and binarisation, each paired with another way to do like
// work on the same data. Sources come from data, whose sequence is fixed, so paired benchmarks see
// identical pixels. The lookup benchmarks share Lut8u, which holds one mapping in the three
// layouts the compared libraries take. Buffers and tables are built before the timed loops.
constexpr int kW = 1920, kH = 1080;
// Static initialisation sets the OpenCV thread count once, so the benchmark bodies here do not;
// the comma expression just yields a value for the constant.
const bool kOneThread = (cv::setNumThreads(1), true);

template <class T>
std::vector<T> data(int channels) {
  std::vector<T> v(static_cast<size_t>(kW) * kH * channels);
  uint32_t x = 12345u;
  // The 32-bit state wraps by unsigned arithmetic and its upper half is used, narrowed to T. The
  // first element is 1337 as uint16_t and 57 as uint8_t, the low byte of 1337.
  for (T& e : v) e = static_cast<T>((x = x * 1664525u + 1013904223u) >> 16);
  return v;
}

void BM_Scale8u32fOvk(benchmark::State& st) {
  auto a = data<uint8_t>(1);
  std::vector<float> d(a.size());
  for (auto _ : st) ovkiScale_8u32f_C1R(a.data(), kW, d.data(), kW * 4, ImageSize{kW, kH}, -1.0f, 1.0f);
}
void BM_Scale8u32fCv(benchmark::State& st) {
  auto a = data<uint8_t>(1);
  cv::Mat ma(kH, kW, CV_8U, a.data()), md(kH, kW, CV_32F);
  for (auto _ : st) ma.convertTo(md, CV_32F, 2.0 / 255, -1.0);
}
void BM_Scale16u8uOvk(benchmark::State& st) {
  auto a = data<uint16_t>(1);
  std::vector<uint8_t> d(a.size());
  for (auto _ : st) ovkiScale_16u8u_C1R(a.data(), kW * 2, d.data(), kW, ImageSize{kW, kH}, HintFast);
}
void BM_Scale16u8uOvkAccurate(benchmark::State& st) {
  auto a = data<uint16_t>(1);
  std::vector<uint8_t> d(a.size());
  for (auto _ : st) ovkiScale_16u8u_C1R(a.data(), kW * 2, d.data(), kW, ImageSize{kW, kH}, HintAccurate);
}
void BM_Scale16u8uCv(benchmark::State& st) {
  auto a = data<uint16_t>(1);
  cv::Mat ma(kH, kW, CV_16U, a.data()), md(kH, kW, CV_8U);
  // 65535 / 257 = 255, so the full 16-bit range maps onto the full 8-bit range.
  for (auto _ : st) ma.convertTo(md, CV_8U, 1.0 / 257);
}

// A per-value nearest table (levels 0..256): every input has its own entry.
struct Lut8u {
  explicit Lut8u(int channels) {
    std::vector<int32_t> lev(257), val(257);
    // 37 is odd, so entries 0 to 255 are a permutation of the byte values: val[0] = 11, val[1] =
    // 48. Entry 256 belongs to the closing level, which a byte never reaches.
    for (int i = 0; i < 257; ++i) lev[i] = i, val[i] = (i * 37 + 11) % 256;
    const int32_t n[4] = {257, 257, 257, 257};
    const int32_t* pv[4] = {val.data(), val.data(), val.data(), val.data()};
    const int32_t* pl[4] = {lev.data(), lev.data(), lev.data(), lev.data()};
    int size = 0;
    ovkiLUT_GetSize(InterpNearest, Type8u, channels, ImageSize{1, 1}, n, &size);
    mem.resize(size);
    ovkiLUT_Init_8u(InterpNearest, channels, ImageSize{1, 1}, pv, pl, n, spec());
    table = cv::Mat(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) table.at<uint8_t>(i) = uint8_t(val[i]);
    argb.resize(1024);
    for (int i = 0; i < 1024; ++i) argb[i] = uint8_t(val[i / 4]);
  }
  LutSpec* spec() { return reinterpret_cast<LutSpec*>(mem.data()); }
  std::vector<uint8_t> mem;
  cv::Mat table;
  std::vector<uint8_t> argb;  // the same table, interleaved for four channels
};

template <int kCh>
void BM_Lut8uOvk(benchmark::State& st) {
  Lut8u lut(kCh);
  auto a = data<uint8_t>(kCh);
  std::vector<uint8_t> d(a.size());
  const auto fn = kCh == 1 ? ovkiLUT_8u_C1R : ovkiLUT_8u_C3R;
  for (auto _ : st) fn(a.data(), kW * kCh, d.data(), kW * kCh, ImageSize{kW, kH}, lut.spec());
}
template <int kCh>
void BM_Lut8uCv(benchmark::State& st) {
  Lut8u lut(kCh);
  auto a = data<uint8_t>(kCh);
  cv::Mat ma(kH, kW, CV_8UC(kCh), a.data()), md(kH, kW, CV_8UC(kCh));
  for (auto _ : st) cv::LUT(ma, lut.table, md);
}

void BM_Lut8uC4IOvk(benchmark::State& st) {
  Lut8u lut(4);
  auto a = data<uint8_t>(4);
  // In place, each pass maps the output of the pass before. Because the table is a permutation,
  // the pixels keep their variety instead of collapsing to a few values.
  for (auto _ : st) ovkiLUT_8u_C4IR(a.data(), kW * 4, ImageSize{kW, kH}, lut.spec());
}
void BM_Lut8uC4IYuv(benchmark::State& st) {
  Lut8u lut(4);
  auto a = data<uint8_t>(4);
  for (auto _ : st) libyuv::ARGBColorTable(a.data(), kW * 4, lut.argb.data(), 0, 0, kW, kH);
}

// GrayToBin reads a byte and writes a bit per pixel: the baseline is one
// read of the source and a write of the packed rows.
void BM_GrayToBinOvk(benchmark::State& st) {
  auto a = data<uint8_t>(1);
  // 1920 is a multiple of 8, so a packed row is exactly 240 bytes with no partial byte.
  std::vector<uint8_t> d(static_cast<size_t>(kW / 8) * kH);
  for (auto _ : st) ovkiGrayToBin_8u1u_C1R(a.data(), kW, d.data(), kW / 8, 0, ImageSize{kW, kH}, 128);
}
void BM_GrayToBinMemory(benchmark::State& st) {
  auto a = data<uint8_t>(1);
  std::vector<uint8_t> d(static_cast<size_t>(kW / 8) * kH);
  for (auto _ : st) {
    uint64_t acc = 0;
    // One 8-byte word per 64-byte block is loaded. The image has 2073600 bytes, a multiple of 64,
    // so the last load stays inside the vector. The sum feeds memset and DoNotOptimize, which
    // keeps the loads from being removed.
    for (size_t i = 0; i < a.size(); i += 64) {
      uint64_t w;
      std::memcpy(&w, &a[i], 8);
      acc += w;
    }
    std::memset(d.data(), static_cast<int>(acc & 1), d.size());
    benchmark::DoNotOptimize(acc);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Lut8uOvk<1>);
BENCHMARK(BM_Lut8uCv<1>);
BENCHMARK(BM_Lut8uOvk<3>);
BENCHMARK(BM_Lut8uCv<3>);
BENCHMARK(BM_Lut8uC4IOvk);
BENCHMARK(BM_Lut8uC4IYuv);
BENCHMARK(BM_GrayToBinOvk);
BENCHMARK(BM_GrayToBinMemory);
BENCHMARK(BM_Scale8u32fOvk);
BENCHMARK(BM_Scale8u32fCv);
BENCHMARK(BM_Scale16u8uOvk)->Name("BM_Scale16u8uOvk[fast]");
BENCHMARK(BM_Scale16u8uOvkAccurate)->Name("BM_Scale16u8uOvk[accurate]");
BENCHMARK(BM_Scale16u8uCv);

}  // namespace
