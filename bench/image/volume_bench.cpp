// Volume resize (linear and cubic, 16u and 32f: 256^3 to 128^3 and 128^3 to
// 192^3)
// and a 3x3x3 volume filter on 256^3 (32f, replicated border), each against
// a plain loop of the same arithmetic, and the 3x3x3 integer-kernel filter
// on 256^3 16s against plain loops; one thread, no peer library.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

// Runs volume resizing and 3 x 3 x 3 filtering through the library and through plain loops on
// identical data. Vol is a cube of voxels stored x fastest, then y, then z, and its fixed seed
// gives both sides of a pair the same input; values stay below 60000, so they fit 16u and are
// exact in float. The library side asks for its buffer sizes and does any init before timing, then
// reuses that memory each round. Throughput is counted in destination voxels.
template <class T>
struct Vol {
  int n;
  std::vector<T> px;
  explicit Vol(int side) : n(side), px(static_cast<size_t>(side) * side * side) {
    std::mt19937 g(1);
    for (auto& v : px) v = static_cast<T>(g() % 60000);
  }
};

// Plain trilinear resample: per voxel eight taps clamped to the volume.
template <class T>
void plainResize(const Vol<T>& s, T* d, int m) {
  const double r = double(s.n) / m;
  std::vector<int> i0(m), i1(m);
  std::vector<float> f(m);
  for (int i = 0; i < m; ++i) {
    // Aligns voxel centres. Going from 256 to 128, r = 2 and i = 0 gives p = 0.5, halfway between
    // voxels 0 and 1. Going from 128 to 192, i = 0 gives p = -0.17, and both taps clamp to voxel
    // 0.
    const double p = (i + 0.5) * r - 0.5, fl = std::floor(p);
    i0[i] = std::clamp(int(fl), 0, s.n - 1);
    i1[i] = std::clamp(int(fl) + 1, 0, s.n - 1);
    // Taken from the unclamped floor, so it stays a fraction from 0 to 1 even where the taps were
    // clamped.
    f[i] = float(p - fl);
  }
  const size_t n = s.n, nn = n * n;
  for (int z = 0; z < m; ++z)
    for (int y = 0; y < m; ++y) {
      // The first digit picks the z tap and the second the y tap; x is resolved per voxel in lx.
      const T* p00 = &s.px[i0[z] * nn + i0[y] * n];
      const T* p01 = &s.px[i0[z] * nn + i1[y] * n];
      const T* p10 = &s.px[i1[z] * nn + i0[y] * n];
      const T* p11 = &s.px[i1[z] * nn + i1[y] * n];
      T* o = d + (size_t(z) * m + y) * m;
      for (int x = 0; x < m; ++x) {
        auto lx = [&](const T* p) { return float(p[i0[x]]) + f[x] * (float(p[i1[x]]) - float(p[i0[x]])); };
        const float a = lx(p00) + f[y] * (lx(p01) - lx(p00)), b = lx(p10) + f[y] * (lx(p11) - lx(p10));
        // For 16u the cast drops the fraction. A blend of values below 60000 cannot leave the
        // range, so there is no clamp.
        o[x] = static_cast<T>(a + f[z] * (b - a));
      }
    }
}

// Chooses the 16u or 32f entry by the size of T. buf must have been sized for the same volumes and
// the same interp.
template <class T>
StatusCode ovkResize(const Vol<T>& s, T* d, int m, uint8_t* buf, int interp = InterpLinear) {
  const int es = sizeof(T);
  // Destination over source, the inverse of r in the plain loops: 0.5 for 256 to 128 and 1.5 for
  // 128 to 192.
  const double f = double(m) / s.n;
  if constexpr (sizeof(T) == 2)
    return ovkrResize_16u_C1V(s.px.data(), {s.n, s.n, s.n}, s.n * es, s.n * s.n * es, {0, 0, 0, s.n, s.n, s.n}, d, m * es,
                              m * m * es, {0, 0, 0, m, m, m}, f, f, f, 0, 0, 0, interp, buf);
  else
    return ovkrResize_32f_C1V(s.px.data(), {s.n, s.n, s.n}, s.n * es, s.n * s.n * es, {0, 0, 0, s.n, s.n, s.n}, d, m * es,
                              m * m * es, {0, 0, 0, m, m, m}, f, f, f, 0, 0, 0, interp, buf);
}

template <class T>
void BM_ResizeOvk(benchmark::State& st) {
  const int from = int(st.range(0)), to = int(st.range(1));
  Vol<T> s(from);
  std::vector<T> d(size_t(to) * to * to);
  int size = 0;
  // InterpLinear here has to agree with the default interp of ovkResize, which the loop below
  // relies on.
  ovkrResizeGetBufSize({0, 0, 0, from, from, from}, {0, 0, 0, to, to, to}, 1, InterpLinear, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) benchmark::DoNotOptimize(ovkResize(s, d.data(), to, buf.data()));
  st.SetItemsProcessed(st.iterations() * int64_t(to) * to * to);
}

template <class T>
void BM_ResizePlain(benchmark::State& st) {
  const int from = int(st.range(0)), to = int(st.range(1));
  Vol<T> s(from);
  std::vector<T> d(size_t(to) * to * to);
  for (auto _ : st) {
    plainResize(s, d.data(), to);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * int64_t(to) * to * to);
}

// Cubic (4-point Lagrange): ours against a plain loop over the 4 x 4 x 4
// clamped taps with per-axis weight tables.
template <class T>
void plainCubic(const Vol<T>& s, T* d, int m) {
  const double r = double(s.n) / m;
  std::vector<int> ix(4 * m);
  std::vector<float> w(4 * m);
  for (int i = 0; i < m; ++i) {
    const double p = (i + 0.5) * r - 0.5, fl = std::floor(p), t = p - fl;
    // Weights for the nodes -1, 0, 1 and 2; they add up to 1. At t = 0.5 they are -0.0625, 0.5625,
    // 0.5625 and -0.0625.
    const double l[4] = {-t * (t - 1) * (t - 2) / 6, (t + 1) * (t - 1) * (t - 2) / 2, -(t + 1) * t * (t - 2) / 2,
                         (t + 1) * t * (t - 1) / 6};
    for (int k = 0; k < 4; ++k) {
      // Only the index is clamped and the weight is kept, so an edge voxel also takes the share of
      // the taps outside. For 256 to 128 and i = 0 the taps -1, 0, 1, 2 become 0, 0, 1, 2.
      ix[4 * i + k] = std::clamp(int(fl) - 1 + k, 0, s.n - 1);
      w[4 * i + k] = float(l[k]);
    }
  }
  const size_t n = s.n, nn = n * n;
  for (int z = 0; z < m; ++z)
    for (int y = 0; y < m; ++y) {
      T* o = d + (size_t(z) * m + y) * m;
      for (int x = 0; x < m; ++x) {
        float acc = 0;
        for (int c = 0; c < 4; ++c)
          for (int b = 0; b < 4; ++b) {
            const T* row = &s.px[ix[4 * z + c] * nn + ix[4 * y + b] * n];
            float rs = 0;
            for (int a = 0; a < 4; ++a) rs += w[4 * x + a] * float(row[ix[4 * x + a]]);
            acc += w[4 * z + c] * w[4 * y + b] * rs;
          }
        // The negative weights can push a sum past its inputs, so the integer case clamps; adding
        // 0.5 before the cast rounds to nearest.
        if constexpr (std::is_floating_point_v<T>) o[x] = acc;
        else o[x] = static_cast<T>(std::clamp(acc + 0.5f, 0.0f, 65535.0f));
      }
    }
}

template <class T>
void BM_CubicOvk(benchmark::State& st) {
  const int from = int(st.range(0)), to = int(st.range(1));
  Vol<T> s(from);
  std::vector<T> d(size_t(to) * to * to);
  int size = 0;
  ovkrResizeGetBufSize({0, 0, 0, from, from, from}, {0, 0, 0, to, to, to}, 1, InterpCubic, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) benchmark::DoNotOptimize(ovkResize(s, d.data(), to, buf.data(), InterpCubic));
  st.SetItemsProcessed(st.iterations() * int64_t(to) * to * to);
}

template <class T>
void BM_CubicPlain(benchmark::State& st) {
  const int from = int(st.range(0)), to = int(st.range(1));
  Vol<T> s(from);
  std::vector<T> d(size_t(to) * to * to);
  for (auto _ : st) {
    plainCubic(s, d.data(), to);
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * int64_t(to) * to * to);
}

constexpr int kSide = 256;

void BM_Filter3Ovk(benchmark::State& st) {
  Vol<float> s(kSide);
  // Equal taps of 1/27 make this a box mean.
  std::vector<float> d(s.px.size()), taps(27, 1.0f / 27);
  int ss = 0, bs = 0;
  ovkrFilterBorderGetSize({3, 3, 3}, {kSide, kSide, kSide}, Type32f, Type32f, 1, &ss, &bs);
  std::vector<uint8_t> spec(ss), buf(bs);
  ovkrFilterBorderInit_32f(taps.data(), {3, 3, 3}, Type32f, 1, spec.data());
  // The filter takes the plane step before the row step, 262144 and then 1024 bytes, whereas the
  // resize calls take the row step first.
  for (auto _ : st)
    benchmark::DoNotOptimize(ovkrFilterBorder_32f_C1V(s.px.data(), kSide * kSide * 4, kSide * 4, d.data(),
                                                      kSide * kSide * 4, kSide * 4, {kSide, kSide, kSide},
                                                      BorderReplicate, nullptr, spec.data(), buf.data()));
  st.SetItemsProcessed(st.iterations() * int64_t(kSide) * kSide * kSide);
}

// Plain loop: clamped taps, sum in tap order.
void BM_Filter3Plain(benchmark::State& st) {
  Vol<float> s(kSide);
  std::vector<float> d(s.px.size()), taps(27, 1.0f / 27);
  const int n = kSide;
  for (auto _ : st) {
    for (int z = 0; z < n; ++z)
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          float acc = 0;
          int t = 0;
          for (int k = -1; k <= 1; ++k)
            for (int j = -1; j <= 1; ++j)
              for (int i = -1; i <= 1; ++i, ++t) {
                // Clamping repeats the edge voxel, which matches BorderReplicate in the library
                // call: at x = 0 the tap at -1 reads voxel 0.
                const int zz = std::clamp(z + k, 0, n - 1), yy = std::clamp(y + j, 0, n - 1), xx = std::clamp(x + i, 0, n - 1);
                acc = std::fma(taps[t], s.px[(size_t(zz) * n + yy) * n + xx], acc);
              }
          d[(size_t(z) * n + y) * n + x] = acc;
        }
    benchmark::DoNotOptimize(d.data());
  }
  st.SetItemsProcessed(st.iterations() * int64_t(kSide) * kSide * kSide);
}

// Integer-kernel 3x3x3 filter on 256^3 16s (source with a one-voxel margin),
// divisor 16; the plain loop forms the same 32-bit sums and rounds the
// quotient half to even.
struct Int16Vol {
  // The source side is 258, one voxel more at each end, so a 3-tap reach never leaves the array.
  static constexpr int n = kSide, m = kSide + 2;
  std::vector<int16_t> src, dst;
  std::vector<int32_t> taps;
  Int16Vol() : src(size_t(m) * m * m), dst(size_t(n) * n * n), taps(27) {
    std::mt19937 g(3);
    for (auto& v : src) v = static_cast<int16_t>(int(g() % 8000) - 4000);
    // The taps cycle through 1, 2, 3 and add up to 54. With samples from -4000 to 3999 a sum stays
    // within 216000, far inside 32 bits.
    for (int t = 0; t < 27; ++t) taps[t] = 1 + t % 3;
  }
};

void BM_IntFilter3Ovk(benchmark::State& st) {
  Int16Vol v;
  const int n = Int16Vol::n, m = Int16Vol::m;
  int bs = 0;
  ovkrFilterGetBufSize({n, n, n}, {3, 3, 3}, 1, &bs);
  std::vector<uint8_t> buf(bs);
  // The source pointer skips the margin to voxel (1, 1, 1), offset 259 * 258 + 1 = 66823. Steps
  // are in bytes: 2 * m per row and 2 * m * m per plane.
  for (auto _ : st)
    benchmark::DoNotOptimize(ovkrFilter_16s_C1V(v.src.data() + (size_t(m) + 1) * m + 1, 2 * m, 2 * m * m, v.dst.data(),
                                                2 * n, 2 * n * n, {n, n, n}, v.taps.data(), {3, 3, 3}, {1, 1, 1}, 16,
                                                buf.data()));
  st.SetItemsProcessed(st.iterations() * int64_t(n) * n * n);
}

void BM_IntFilter3Plain(benchmark::State& st) {
  Int16Vol v;
  const int n = Int16Vol::n, m = Int16Vol::m;
  for (auto _ : st) {
    for (int z = 0; z < n; ++z)
      for (int y = 0; y < n; ++y) {
        int16_t* o = &v.dst[(size_t(z) * n + y) * n];
        for (int x = 0; x < n; ++x) {
          int32_t acc = 0;
          // The source index falls as the tap index rises, so this is a convolution with the
          // kernel reversed. The centre tap, 1, reads z + 1, which is voxel z once the margin is
          // counted.
          for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j)
              for (int i = 0; i < 3; ++i)
                acc += v.taps[(k * 3 + j) * 3 + i] * v.src[(size_t(z + 2 - k) * m + (y + 2 - j)) * m + (x + 2 - i)];
          // Adds 7, or 8 when the floored quotient is odd, so ties go to the even side: 24 / 16 =
          // 1.5 gives (24 + 8) >> 4 = 2, and 40 / 16 = 2.5 gives (40 + 7) >> 4 = 2. Negative sums
          // need the shift to be arithmetic.
          const int32_t q = (acc + 7 + ((acc >> 4) & 1)) >> 4;
          o[x] = static_cast<int16_t>(std::clamp(q, -32768, 32767));
        }
      }
    benchmark::DoNotOptimize(v.dst.data());
  }
  st.SetItemsProcessed(st.iterations() * int64_t(n) * n * n);
}

// The arguments are the source side and then the destination side.
BENCHMARK(BM_ResizeOvk<uint16_t>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizePlain<uint16_t>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeOvk<float>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizePlain<float>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubicOvk<uint16_t>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubicPlain<uint16_t>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubicOvk<float>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CubicPlain<float>)->Args({256, 128})->Args({128, 192})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filter3Ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filter3Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntFilter3Ovk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntFilter3Plain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
