// 4:2:2 <-> 4:2:0 sampling conversions at 1920x1080 against libyuv.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <cstdint>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

constexpr int kW = 1920, kH = 1080;

std::vector<uint8_t> bytes(size_t n) {
  std::vector<uint8_t> v(n);
  std::mt19937 g(3);
  for (auto& x : v) x = uint8_t(g());
  return v;
}

template <class F>
void run(benchmark::State& st, F f) {
  for (auto _ : st) {
    f();
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

struct Planar {
  std::vector<uint8_t> y, u, v;
  Planar(int cw, int ch) : y(bytes(size_t(kW) * kH)), u(bytes(size_t(cw) * ch)), v(bytes(size_t(cw) * ch)) {}
};

void BM_PackedTo420_ovk(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 2, kH / 2);
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int steps[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr422ToYCbCr420_8u_C2P3R(src.data(), 2 * kW, dst, steps, {kW, kH}); });
}
void BM_PackedTo420_libyuv(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 2, kH / 2);
  run(st, [&] {
    libyuv::YUY2ToI420(src.data(), 2 * kW, d.y.data(), kW, d.u.data(), kW / 2, d.v.data(), kW / 2, kW, kH);
  });
}
void BM_Planar422To420_ovk(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  Planar d(kW / 2, kH / 2);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2}, ds[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr422ToYCbCr420_8u_P3R(src, ss, dst, ds, {kW, kH}); });
}
void BM_Planar422To420_libyuv(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  Planar d(kW / 2, kH / 2);
  run(st, [&] {
    libyuv::I422ToI420(s.y.data(), kW, s.u.data(), kW / 2, s.v.data(), kW / 2, d.y.data(), kW, d.u.data(), kW / 2,
                       d.v.data(), kW / 2, kW, kH);
  });
}
void BM_Planar420To422_ovk(benchmark::State& st) {
  const Planar s(kW / 2, kH / 2);
  Planar d(kW / 2, kH);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2}, ds[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr420ToYCbCr422_8u_P3R(src, ss, dst, ds, {kW, kH}); });
}
void BM_Planar420To422_libyuv(benchmark::State& st) {
  const Planar s(kW / 2, kH / 2);
  Planar d(kW / 2, kH);
  run(st, [&] {
    libyuv::I420ToI422(s.y.data(), kW, s.u.data(), kW / 2, s.v.data(), kW / 2, d.y.data(), kW, d.u.data(), kW / 2,
                       d.v.data(), kW / 2, kW, kH);
  });
}
BENCHMARK(BM_PackedTo420_ovk);
BENCHMARK(BM_PackedTo420_libyuv);
BENCHMARK(BM_Planar422To420_ovk);
BENCHMARK(BM_Planar422To420_libyuv);
BENCHMARK(BM_Planar420To422_ovk);
BENCHMARK(BM_Planar420To422_libyuv);

}  // namespace

BENCHMARK_MAIN();
