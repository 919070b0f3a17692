// Alpha-keeping (AC4) arithmetic and logic of 1920x1080 images against the
// four-channel form of the same operation on the same data (the sibling),
// OpenCV (one thread) for the addition, and a bare loop over the same bytes
// that reads both sources and the destination and writes the destination
// back (the floor of a kernel that keeps alpha by rewriting it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <vector>

#include <hwy/highway.h>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

template <class T>
struct Images {
  Images() : n(std::size_t{kW} * kH * 4), a(n), b(n), d(n) {
    for (std::size_t i = 0; i < n; ++i) {
      a[i] = static_cast<T>(i * 7 % 251);
      b[i] = static_cast<T>(i * 13 % 241);
      d[i] = static_cast<T>(i * 5 % 239);
    }
  }
  int step() const { return kW * 4 * static_cast<int>(sizeof(T)); }
  std::size_t n;
  std::vector<T> a, b, d;
};

// One call over the region per iteration; f(a, b, d, step).
template <class T, class F>
void run(benchmark::State& st, F f) {
  Images<T> im;
  for (auto _ : st) {
    f(im.a.data(), im.b.data(), im.d.data(), im.step());
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * im.n * sizeof(T)));
}

constexpr ImageSize kRoi{kW, kH};
const std::uint8_t kC8[4] = {0x5A, 0xC3, 0x0F, 0x77};

#define OVK_KEEP_PAIR(name, T, ac4, c4)                                                   \
  void BM_##name##_ovk(benchmark::State& st) {                                             \
    run<T>(st, [](const T* a, const T* b, T* d, int s) { benchmark::DoNotOptimize(ac4); }); \
  }                                                                                        \
  void BM_##name##_sibling_C4(benchmark::State& st) {                                      \
    run<T>(st, [](const T* a, const T* b, T* d, int s) { benchmark::DoNotOptimize(c4); }); \
  }                                                                                        \
  BENCHMARK(BM_##name##_ovk)->Name("BM_" #name "_ovk/1920/1080");                          \
  BENCHMARK(BM_##name##_sibling_C4)->Name("BM_" #name "_sibling[C4]/1920/1080");

OVK_KEEP_PAIR(Add_8u_AC4RSfs, std::uint8_t, ovkiAdd_8u_AC4RSfs(a, s, b, s, d, s, kRoi, 0),
              ovkiAdd_8u_C4RSfs(a, s, b, s, d, s, kRoi, 0))
OVK_KEEP_PAIR(Sub_8u_AC4RSfs, std::uint8_t, ovkiSub_8u_AC4RSfs(a, s, b, s, d, s, kRoi, 0),
              ovkiSub_8u_C4RSfs(a, s, b, s, d, s, kRoi, 0))
OVK_KEEP_PAIR(Mul_8u_AC4RSfs, std::uint8_t, ovkiMul_8u_AC4RSfs(a, s, b, s, d, s, kRoi, 0),
              ovkiMul_8u_C4RSfs(a, s, b, s, d, s, kRoi, 0))
OVK_KEEP_PAIR(And_8u_AC4R, std::uint8_t, ovkiAnd_8u_AC4R(a, s, b, s, d, s, kRoi),
              ovkiAnd_8u_C4R(a, s, b, s, d, s, kRoi))
OVK_KEEP_PAIR(Or_8u_AC4R, std::uint8_t, ovkiOr_8u_AC4R(a, s, b, s, d, s, kRoi),
              ovkiOr_8u_C4R(a, s, b, s, d, s, kRoi))
OVK_KEEP_PAIR(Xor_8u_AC4R, std::uint8_t, ovkiXor_8u_AC4R(a, s, b, s, d, s, kRoi),
              ovkiXor_8u_C4R(a, s, b, s, d, s, kRoi))
OVK_KEEP_PAIR(AndC_8u_AC4R, std::uint8_t, ((void)b, ovkiAndC_8u_AC4R(a, s, kC8, d, s, kRoi)),
              ((void)b, ovkiAndC_8u_C4R(a, s, kC8, d, s, kRoi)))
OVK_KEEP_PAIR(Not_8u_AC4R, std::uint8_t, ((void)b, ovkiNot_8u_AC4R(a, s, d, s, kRoi)),
              ((void)b, ovkiNot_8u_C4R(a, s, d, s, kRoi)))
OVK_KEEP_PAIR(And_16u_AC4R, std::uint16_t, ovkiAnd_16u_AC4R(a, s, b, s, d, s, kRoi),
              ovkiAnd_16u_C4R(a, s, b, s, d, s, kRoi))

void BM_Add_8u_AC4RSfs_opencv_C4(benchmark::State& st) {
  cv::setNumThreads(1);
  Images<std::uint8_t> im;
  cv::Mat a(kH, kW, CV_8UC4, im.a.data()), b(kH, kW, CV_8UC4, im.b.data()), d(kH, kW, CV_8UC4, im.d.data());
  for (auto _ : st) {
    cv::add(a, b, d);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_Add_8u_AC4RSfs_opencv_C4)->Name("BM_Add_8u_AC4RSfs_opencv[C4]/1920/1080");

// The floors: bare vector loops over the same bytes that read the sources
// and the destination, put the destination's alpha bytes back into the
// result v(a + i, b + i) and store whole vectors.
template <class V>
void floorLoop(benchmark::State& st, V v) {
  namespace hn = hwy::HWY_NAMESPACE;
  Images<std::uint8_t> im;
  const hn::ScalableTag<std::uint8_t> t;
  const std::size_t L = hn::Lanes(t);
  const hn::RebindToSigned<decltype(t)> ti;
  const auto alpha = hn::RebindMask(t, hn::Eq(hn::And(hn::Iota(ti, 0), hn::Set(ti, 3)), hn::Set(ti, 3)));
  for (auto _ : st) {
    const std::uint8_t* a = im.a.data();
    const std::uint8_t* b = im.b.data();
    std::uint8_t* d = im.d.data();
    for (std::size_t i = 0; i + L <= im.n; i += L)
      hn::StoreU(hn::IfThenElse(alpha, hn::LoadU(t, d + i), v(t, a + i, b + i)), t, d + i);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * im.n));
}

// Two sources: d = a + b saturated.
void BM_Add_8u_AC4RSfs_loop(benchmark::State& st) {
  floorLoop(st, [](auto t, const std::uint8_t* a, const std::uint8_t* b) {
    return hwy::HWY_NAMESPACE::SaturatedAdd(hwy::HWY_NAMESPACE::LoadU(t, a), hwy::HWY_NAMESPACE::LoadU(t, b));
  });
}
BENCHMARK(BM_Add_8u_AC4RSfs_loop)->Name("BM_Add_8u_AC4RSfs_loop/1920/1080");

// One source: d = NOT a.
void BM_Not_8u_AC4R_loop(benchmark::State& st) {
  floorLoop(st, [](auto t, const std::uint8_t* a, const std::uint8_t*) {
    return hwy::HWY_NAMESPACE::Not(hwy::HWY_NAMESPACE::LoadU(t, a));
  });
}
BENCHMARK(BM_Not_8u_AC4R_loop)->Name("BM_Not_8u_AC4R_loop/1920/1080");

}  // namespace
