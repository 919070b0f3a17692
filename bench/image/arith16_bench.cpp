// Unsigned 16-bit multiplication and division, division with a rounding mode
// and shifts on 1920x1080 one-channel images, against OpenCV's multiply and
// divide and against a plain copy of the same bytes (the memory baseline).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Times multiplication, division and shifts, with data() building every input before the loop
// starts. Destinations begin as copies of the first input, which gives them the right size and
// already written memory. OpenCV is limited to one thread by a namespace-scope initializer, so the
// setting is in place before main runs. Steps are in bytes: kW for 8u rows, kW * 2 = 3840 for
// 16-bit rows.
constexpr int kW = 1920, kH = 1080;

// The rivals run on one thread, as ours do.
const bool kOneThread = (cv::setNumThreads(1), true);

// Fills a one-channel image from a 32-bit linear congruential generator that wraps modulo 2^32.
// Different seeds give different operands, and the same seed repeats the same image from run to
// run.
template <class T>
std::vector<T> data(int seed) {
  std::vector<T> v(static_cast<size_t>(kW) * kH);
  uint32_t x = 12345u + seed;
  // The shift binds before the OR, so the low bit is set last and survives the cast to T. Every
  // sample is therefore odd and no divisor is zero; an 8-bit T keeps bits 16 to 23 of x, with the
  // lowest forced to 1.
  for (T& e : v) e = static_cast<T>((x = x * 1664525u + 1013904223u) >> 16 | 1);
  return v;
}

void BM_Mul16uOvk(benchmark::State& st) {
  auto a = data<uint16_t>(1), b = data<uint16_t>(2), d = a;
  for (auto _ : st) ovkiMul_16u_C1RSfs(a.data(), kW * 2, b.data(), kW * 2, d.data(), kW * 2, ImageSize{kW, kH}, 4);
}
void BM_Mul16uCv(benchmark::State& st) {
  auto a = data<uint16_t>(1), b = data<uint16_t>(2), d = a;
  cv::Mat ma(kH, kW, CV_16U, a.data()), mb(kH, kW, CV_16U, b.data()), md(kH, kW, CV_16U, d.data());
  // The factor 1/16 matches the scale factor 4 given to our multiply, since 2^-4 = 1/16.
  for (auto _ : st) cv::multiply(ma, mb, md, 1.0 / 16);
}
void BM_DivRound8uOvk(benchmark::State& st) {
  auto a = data<uint8_t>(1), b = data<uint8_t>(2), d = a;
  for (auto _ : st) ovkiDiv_Round_8u_C1RSfs(a.data(), kW, b.data(), kW, d.data(), kW, ImageSize{kW, kH}, 1, 0);
}
// OpenCV's divide of the same images (its rounding is to nearest even).
void BM_DivRound8uCv(benchmark::State& st) {
  auto a = data<uint8_t>(1), b = data<uint8_t>(2), d = a;
  cv::Mat ma(kH, kW, CV_8U, a.data()), mb(kH, kW, CV_8U, b.data()), md(kH, kW, CV_8U, d.data());
  // cv::divide computes mb / ma, so a holds the divisors here, while our call takes a first and b
  // second. Swapping the operands would time a different quotient.
  for (auto _ : st) cv::divide(mb, ma, md);
}
void BM_DivRound16uOvk(benchmark::State& st) {
  auto a = data<uint16_t>(1), b = data<uint16_t>(2), d = a;
  for (auto _ : st)
    ovkiDiv_Round_16u_C1RSfs(a.data(), kW * 2, b.data(), kW * 2, d.data(), kW * 2, ImageSize{kW, kH}, 1, 0);
}
void BM_DivRound16uCv(benchmark::State& st) {
  auto a = data<uint16_t>(1), b = data<uint16_t>(2), d = a;
  cv::Mat ma(kH, kW, CV_16U, a.data()), mb(kH, kW, CV_16U, b.data()), md(kH, kW, CV_16U, d.data());
  for (auto _ : st) cv::divide(mb, ma, md);
}
void BM_Div16uOvk(benchmark::State& st) {
  auto a = data<uint16_t>(1), b = data<uint16_t>(2), d = a;
  for (auto _ : st) ovkiDiv_16u_C1RSfs(a.data(), kW * 2, b.data(), kW * 2, d.data(), kW * 2, ImageSize{kW, kH}, 0);
}
void BM_Div16uCv(benchmark::State& st) {
  auto a = data<uint16_t>(1), b = data<uint16_t>(2), d = a;
  cv::Mat ma(kH, kW, CV_16U, a.data()), mb(kH, kW, CV_16U, b.data()), md(kH, kW, CV_16U, d.data());
  for (auto _ : st) cv::divide(mb, ma, md);
}
void BM_RShift8uOvk(benchmark::State& st) {
  auto a = data<uint8_t>(1), d = a;
  for (auto _ : st) ovkiRShiftC_8u_C1R(a.data(), kW, 3, d.data(), kW, ImageSize{kW, kH});
}
void BM_RShift16sC3Ovk(benchmark::State& st) {
  auto a = data<int16_t>(1), d = a;
  const uint32_t c[3] = {1, 5, 9};
  // The one-channel buffer is read as three-channel pixels: 1920 / 3 = 640 pixels per row fill the
  // same 3840-byte step, and the three shift counts apply to successive channels.
  for (auto _ : st) ovkiRShiftC_16s_C3R(a.data(), kW * 2, c, d.data(), kW * 2, ImageSize{kW / 3, kH});
}
void BM_Copy8u(benchmark::State& st) {
  auto a = data<uint8_t>(1), d = a;
  for (auto _ : st) {
    // Copies 1920 * 1080 = 2073600 bytes, the size of one 8u image; a 16-bit image holds twice as
    // much.
    std::memcpy(d.data(), a.data(), a.size());
    benchmark::DoNotOptimize(d.data());
  }
}

BENCHMARK(BM_Mul16uOvk);
BENCHMARK(BM_Mul16uCv);
BENCHMARK(BM_DivRound8uOvk);
BENCHMARK(BM_DivRound8uCv);
BENCHMARK(BM_DivRound16uOvk);
BENCHMARK(BM_DivRound16uCv);
BENCHMARK(BM_Div16uOvk);
BENCHMARK(BM_Div16uCv);
BENCHMARK(BM_RShift8uOvk);
BENCHMARK(BM_RShift16sC3Ovk);
BENCHMARK(BM_Copy8u);

}  // namespace
