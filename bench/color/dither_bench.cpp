// Bit-depth reduction at 1920x1080 8u C4: plain quantisation against libyuv's
// in-place quantiser, and the dither kinds on their own.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <cstdint>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

constexpr int kW = 1920, kH = 1080;

std::vector<uint8_t> image() {
  std::vector<uint8_t> v(size_t(kW) * kH * 4);
  std::mt19937 g(7);
  for (auto& x : v) x = uint8_t(g());
  return v;
}

void BM_ReduceBits_8u_C4(benchmark::State& st) {
  const int kind = static_cast<int>(st.range(0)), noise = static_cast<int>(st.range(1));
  const std::vector<uint8_t> src = image();
  std::vector<uint8_t> dst(src.size());
  int bytes = 0;
  ovkiReduceBitsGetBufferSize(ChannelsC4, {kW, kH}, noise, kind, &bytes);
  std::vector<uint8_t> buf(size_t(bytes) + 1);
  for (auto _ : st) {
    ovkiReduceBits_8u_C4R(src.data(), kW * 4, dst.data(), kW * 4, {kW, kH}, noise, kind, 8, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_ReduceBits_8u_C4)->Name("BM_ReduceBits_8u_C4_ovk")->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({4, 0})->Args({4, 30});

// The alpha layout (the fourth byte never stored) against the C4 form on
// the same data: plain quantisation and the Bayer dither, which compute
// through a local run and store three bytes of every pixel.
template <bool kC4>
void reduceAlpha(benchmark::State& st) {
  const int kind = static_cast<int>(st.range(0)), noise = static_cast<int>(st.range(1));
  const std::vector<uint8_t> src = image();
  std::vector<uint8_t> dst(src.size());
  int bytes = 0;
  ovkiReduceBitsGetBufferSize(kC4 ? ChannelsC4 : ChannelsAC4, {kW, kH}, noise, kind, &bytes);
  std::vector<uint8_t> buf(size_t(bytes) + 1);
  const auto f = kC4 ? ovkiReduceBits_8u_C4R : ovkiReduceBits_8u_AC4R;
  for (auto _ : st) {
    f(src.data(), kW * 4, dst.data(), kW * 4, {kW, kH}, noise, kind, 8, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
void BM_ReduceBits_8u_AC4_ovk(benchmark::State& st) { reduceAlpha<false>(st); }
void BM_ReduceBits_8u_AC4_siblingC4(benchmark::State& st) { reduceAlpha<true>(st); }
BENCHMARK(BM_ReduceBits_8u_AC4_ovk)->Args({0, 0})->Args({4, 0});
BENCHMARK(BM_ReduceBits_8u_AC4_siblingC4)->Name("BM_ReduceBits_8u_AC4_sibling[C4]")->Args({0, 0})->Args({4, 0});

// The plain form in place, as the peer works.
void BM_ReduceBits_8u_C4_inPlace(benchmark::State& st) {
  std::vector<uint8_t> img = image();
  for (auto _ : st) {
    ovkiReduceBits_8u_C4R(img.data(), kW * 4, img.data(), kW * 4, {kW, kH}, 0, DitherNone, 8, nullptr);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_ReduceBits_8u_C4_inPlace)->Name("BM_ReduceBits_8u_C4_ovk[inplace]/0/0");

// Eight levels: scale 65536 / 36.43, interval 36, offset 18 (in place, as
// the peer works).
void BM_ARGBQuantize_libyuv(benchmark::State& st) {
  std::vector<uint8_t> img = image();
  for (auto _ : st) {
    libyuv::ARGBQuantize(img.data(), kW * 4, 1799, 36, 18, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kW * kH);
}
BENCHMARK(BM_ARGBQuantize_libyuv)->Name("BM_ReduceBits_8u_C4_libyuv[ARGBQuantize]/0/0");

}  // namespace

BENCHMARK_MAIN();
