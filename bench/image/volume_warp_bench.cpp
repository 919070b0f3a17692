// Volume affine warp and volume remap on 256^3 (a rotation by 20 degrees
// about z and 10 about x), 8u and 32f, linear and cubic (Lagrange), against
// a plain loop of the same sampling (double positions, clamped taps,
// single-precision sums); one thread, no peer library offers these.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "ovki.h"

namespace {

// Samples a rotated cube in two ways, from a matrix and from coordinate maps, each through the
// library and through a plain loop. Data holds the volume, the matrix in both directions and the
// maps, and data() shares one instance per voxel type among all the cases. The plain loops send
// every position through sample, while the library gets the whole volume in one call. The cases
// are registered from a table during static initialisation.
constexpr int N = 256;

template <class T>
struct Data {
  std::vector<T> src, dst;
  std::vector<float> mx, my, mz;
  // Both are 3 x 4 matrices stored row by row. fwd takes source to destination and goes to the
  // library warp; inv takes destination to source and drives the plain warp and the maps.
  double fwd[12], inv[12];
  Data() : src(size_t(N) * N * N), dst(src.size()), mx(src.size()), my(src.size()), mz(src.size()) {
    // The values filled in below reach at most 199 + 49 = 248, so they fit 8u without wrapping.
    std::mt19937 g(1);
    // A smooth field with noise, so the samples are not all equal.
    for (int z = 0; z < N; ++z)
      for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
          src[(size_t(z) * N + y) * N + x] = static_cast<T>((x + 2 * y + 3 * z) % 200 + g() % 50);
    const double a = 20 * M_PI / 180, b = 10 * M_PI / 180, c = N / 2.0;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    // Rotation about the volume's centre.
    const double m[9] = {ca, -sa * cb, sa * sb, sa, ca * cb, -ca * sb, 0, sb, cb};
    for (int i = 0; i < 3; ++i) {
      // A rotation's inverse is its transpose, hence the swapped indices for inv.
      for (int j = 0; j < 3; ++j) fwd[4 * i + j] = m[3 * i + j], inv[4 * i + j] = m[3 * j + i];
      // The offset c - R * c makes the centre (128, 128, 128) map to itself; the loop below does
      // the same for inv.
      fwd[4 * i + 3] = c - (m[3 * i] + m[3 * i + 1] + m[3 * i + 2]) * c;
    }
    for (int i = 0; i < 3; ++i) inv[4 * i + 3] = c - (inv[4 * i] + inv[4 * i + 1] + inv[4 * i + 2]) * c;
    for (int z = 0; z < N; ++z)
      for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
          const size_t i = (size_t(z) * N + y) * N + x;
          // The maps hold absolute source positions for each destination voxel, from the same
          // formula that plainWarp evaluates on the fly.
          mx[i] = float(inv[0] * x + inv[1] * y + inv[2] * z + inv[3]);
          my[i] = float(inv[4] * x + inv[5] * y + inv[6] * z + inv[7]);
          mz[i] = float(inv[8] * x + inv[9] * y + inv[10] * z + inv[11]);
        }
  }
};

// Built on first use and kept until exit. Cases of one type share dst too, so a voxel that a case
// skips keeps what an earlier one wrote.
template <class T>
Data<T>& data() {
  static Data<T> d;
  return d;
}

template <class T>
T toT(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    // lrint rounds halves to even in the default mode. The clamp is needed because cubic weights
    // can overshoot the 8u range.
    return static_cast<T>(std::clamp(std::lrint(v), 0L, 255L));
  }
}

// Plain sampling at one source position, the taps clamped to the volume.
template <class T>
bool sample(const T* s, float x, float y, float z, bool cubic, T& out) {
  // Written as a negated test so that NaN fails it too. Outside the volume, out is left untouched.
  if (!(x >= 0 && x <= N - 1 && y >= 0 && y <= N - 1 && z >= 0 && z <= N - 1)) return false;
  // The position is not negative here, so truncation equals floor.
  const int ix = int(x), iy = int(y), iz = int(z);
  const float fx = x - ix, fy = y - iy, fz = z - iz;
  auto at = [&](int xx, int yy, int zz) {
    // At x = 255 the right-hand linear tap would be 256; it clamps to 255, and its weight fx is 0
    // anyway.
    xx = std::clamp(xx, 0, N - 1), yy = std::clamp(yy, 0, N - 1), zz = std::clamp(zz, 0, N - 1);
    return float(s[(size_t(zz) * N + yy) * N + xx]);
  };
  if (!cubic) {
    float r[2];
    for (int k = 0; k < 2; ++k) {
      const float a = at(ix, iy, iz + k) + fx * (at(ix + 1, iy, iz + k) - at(ix, iy, iz + k));
      const float b = at(ix, iy + 1, iz + k) + fx * (at(ix + 1, iy + 1, iz + k) - at(ix, iy + 1, iz + k));
      // r[k] is the bilinear value in plane iz + k; the two are blended along z below.
      r[k] = a + fy * (b - a);
    }
    out = toT<T>(r[0] + fz * (r[1] - r[0]));
    return true;
  }
  auto w = [](float f, float* o) {  // Lagrange four-point weights
    o[0] = -f * (f - 1) * (f - 2) / 6, o[1] = (f + 1) * (f - 1) * (f - 2) / 2;
    o[2] = -(f + 1) * f * (f - 2) / 2, o[3] = (f + 1) * f * (f - 1) / 6;
  };
  float wx[4], wy[4], wz[4];
  w(fx, wx), w(fy, wy), w(fz, wz);
  // The sums nest as row R, plane P and volume S, so the y and z weights are applied once per row
  // and once per plane rather than to all 64 taps.
  float S = 0;
  for (int k = 0; k < 4; ++k) {
    float P = 0;
    for (int j = 0; j < 4; ++j) {
      float R = 0;
      for (int i = 0; i < 4; ++i) R += wx[i] * at(ix - 1 + i, iy - 1 + j, iz - 1 + k);
      P += wy[j] * R;
    }
    S += wz[k] * P;
  }
  out = toT<T>(S);
  return true;
}

template <class T>
void plainWarp(benchmark::State& st, bool cubic) {
  Data<T>& d = data<T>();
  const double* v = d.inv;
  for (auto _ : st) {
    for (int z = 0; z < N; ++z)
      for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
          // Positions are worked out in double and narrowed to float only for sampling, just as
          // the stored maps were.
          const double px = v[0] * x + v[1] * y + v[2] * z + v[3], py = v[4] * x + v[5] * y + v[6] * z + v[7],
                       pz = v[8] * x + v[9] * y + v[10] * z + v[11];
          sample(d.src.data(), float(px), float(py), float(pz), cubic, d.dst[(size_t(z) * N + y) * N + x]);
        }
    benchmark::DoNotOptimize(d.dst.data());
  }
}

template <class T>
void plainRemap(benchmark::State& st, bool cubic) {
  Data<T>& d = data<T>();
  for (auto _ : st) {
    for (size_t i = 0; i < d.src.size(); ++i) sample(d.src.data(), d.mx[i], d.my[i], d.mz[i], cubic, d.dst[i]);
    benchmark::DoNotOptimize(d.dst.data());
  }
}

template <class T>
void ovkWarp(benchmark::State& st, bool cubic) {
  Data<T>& d = data<T>();
  const VolumeRegion r{0, 0, 0, N, N, N};
  // Views the twelve doubles as three rows of four, so c[1][3] is fwd[7].
  const double(*c)[4] = reinterpret_cast<const double(*)[4]>(d.fwd);
  const int s = N * sizeof(T);
  for (auto _ : st) {
    StatusCode rc;
    if constexpr (std::is_same_v<T, float>) {
      rc = ovkrWarpAffine_32f_C1V(d.src.data(), {N, N, N}, s, s * N, r, d.dst.data(), s, s * N, r, c,
                                  cubic ? InterpCubic : InterpLinear, nullptr);
    } else {
      rc = ovkrWarpAffine_8u_C1V(d.src.data(), {N, N, N}, s, s * N, r, d.dst.data(), s, s * N, r, c,
                                 cubic ? InterpCubic : InterpLinear, nullptr);
    }
    // A failing call is reported as an error, so its time cannot pass for a valid result.
    if (rc != StatusOk) st.SkipWithError("warp failed");
    benchmark::DoNotOptimize(d.dst.data());
  }
}

template <class T>
void ovkRemap(benchmark::State& st, bool cubic) {
  Data<T>& d = data<T>();
  const VolumeRegion r{0, 0, 0, N, N, N};
  // The maps are float whatever T is, so their row step is 1024 bytes even where an 8u volume has
  // 256.
  const int s = N * sizeof(T), ms = N * 4;
  for (auto _ : st) {
    StatusCode rc;
    if constexpr (std::is_same_v<T, float>) {
      rc = ovkrRemap_32f_C1V(d.src.data(), {N, N, N}, s, s * N, r, d.mx.data(), d.my.data(), d.mz.data(), ms,
                             ms * N, d.dst.data(), s, s * N, {N, N, N}, cubic ? InterpCubic : InterpLinear);
    } else {
      rc = ovkrRemap_8u_C1V(d.src.data(), {N, N, N}, s, s * N, r, d.mx.data(), d.my.data(), d.mz.data(), ms, ms * N,
                            d.dst.data(), s, s * N, {N, N, N}, cubic ? InterpCubic : InterpLinear);
    }
    if (rc != StatusOk) st.SkipWithError("remap failed");
    benchmark::DoNotOptimize(d.dst.data());
  }
}

using Fn = void (*)(benchmark::State&, bool);

// Each case as ours and the plain loop, alternating in one process.
const bool registered = [] {
  const struct {
    const char* name;
    Fn ours, plain;
    bool cubic;
  } cases[] = {
      {"VolumeWarp_8u_linear", ovkWarp<std::uint8_t>, plainWarp<std::uint8_t>, false},
      {"VolumeWarp_32f_linear", ovkWarp<float>, plainWarp<float>, false},
      {"VolumeWarp_8u_cubic", ovkWarp<std::uint8_t>, plainWarp<std::uint8_t>, true},
      {"VolumeWarp_32f_cubic", ovkWarp<float>, plainWarp<float>, true},
      {"VolumeRemap_8u_linear", ovkRemap<std::uint8_t>, plainRemap<std::uint8_t>, false},
      {"VolumeRemap_32f_linear", ovkRemap<float>, plainRemap<float>, false},
      {"VolumeRemap_8u_cubic", ovkRemap<std::uint8_t>, plainRemap<std::uint8_t>, true},
      {"VolumeRemap_32f_cubic", ovkRemap<float>, plainRemap<float>, true},
  };
  for (const auto& c : cases) {
    const std::string base = c.name;
    // cases is gone once this initialiser returns, but the benchmarks run later, so the lambdas
    // capture copies rather than references.
    const Fn ours = c.ours, plain = c.plain;
    const bool cubic = c.cubic;
    benchmark::RegisterBenchmark((base + "_ovk").c_str(), [ours, cubic](benchmark::State& st) { ours(st, cubic); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((base + "_plain").c_str(), [plain, cubic](benchmark::State& st) { plain(st, cubic); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // The value only gives the initialiser a result; the registration is its side effect.
  return true;
}();

}  // namespace
