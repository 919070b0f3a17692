// Source access and per-voxel interpolation shared by the volume affine warp
// and the volume remap: the two source layouts (one buffer with a row step
// in elements and a plane step in bytes, or an array of plane pointers),
// the source box, the trilinear and the table-driven tricubic sums with
// their fixed orders of rounding, and the stores of their results.
//
// Every offset is formed in 64 bits, so a volume whose planes or rows lie
// more than 2^31 bytes apart is addressed correctly. Voxels are read and
// written through the unaligned helpers: callers may pass any byte address
// and any step.
#ifndef OVK_VOLUME_WARP_VOXEL_H
#define OVK_VOLUME_WARP_VOXEL_H

#include <cmath>
#include <cstdint>
#include <immintrin.h>
#include <limits>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "volume/warp/cubic_tables.h"

namespace ovk::volume::warp {

using Byte = std::uint8_t;

// Inclusive bounds of the clipped source volume of interest, voxel indices of
// the whole source volume: 0 <= lo <= hi < extent on every axis.
struct Box {
  int lx, hx, ly, hy, lz, hz;
};

// A volume of interest with a coordinate below 0 or an extent below 1.
inline bool badRegion(const VolumeRegion& r) {
  return r.x < 0 || r.width < 1 || r.y < 0 || r.height < 1 || r.z < 0 || r.depth < 1;
}
// Nearest, linear and the four cubic kinds (1, 2, 4 to 7).
inline bool kindOk(int k) { return static_cast<unsigned>(k) <= 7 && ((0xF6u >> k) & 1u); }

// One-buffer source: voxel (x, y, z) at base + z * plane + (x + y * row) * size.
template <class T>
struct OneBuffer {
  const Byte* base;
  std::int64_t row;    // elements
  std::int64_t plane;  // bytes
  const Byte* planeAt(int z) const { return base + z * plane; }
};

// Plane-array source: entry z of the caller's array points at plane z; the
// array itself may sit at any address, so its entries are loaded unaligned.
template <class T>
struct PlaneArray {
  const T* const* planes;
  std::int64_t row;  // elements
  const Byte* planeAt(int z) const { return reinterpret_cast<const Byte*>(load<const T*>(planes + z)); }
};

// Fetches the rows iy and iy + 1 (up to hy) of the cell at (ix, iy, iz),
// indices inside the source, into cache ahead of their use.
template <class T, class Src>
inline void prefetchCell(const Src& s, int ix, int iy, int iz, int hy) {
  constexpr std::int64_t sz = sizeof(T);
  const Byte* p = s.planeAt(iz) + (ix + iy * s.row) * sz;
  _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(p + (iy < hy ? s.row * sz : 0)), _MM_HINT_T0);
}

template <class T>
inline float voxelAt(const Byte* plane, std::int64_t x, std::int64_t y, std::int64_t row) {
  return static_cast<float>(load<T>(plane + (x + y * row) * static_cast<std::int64_t>(sizeof(T))));
}

// Conversions under the thread's rounding mode (cvtss2si, cvtsd2si) and
// toward zero (cvttss2si, cvttsd2si; NaN and out-of-range give INT32_MIN).
inline std::int32_t roundCurrent(float v) { return _mm_cvtss_si32(_mm_set_ss(v)); }
inline std::int32_t roundCurrent(double v) { return _mm_cvtsd_si32(_mm_set_sd(v)); }
inline std::int32_t truncI(float v) { return _mm_cvttss_si32(_mm_set_ss(v)); }
inline std::int32_t truncI(double v) { return _mm_cvttsd_si32(_mm_set_sd(v)); }

template <class T>
inline constexpr int kMaxOf = std::is_same_v<T, std::uint8_t> ? 255 : 65535;

// ---------------------------------------------------------------------------
// Trilinear. The cell's lower corner on each axis is the truncated position,
// moved one down on the highest bound (fraction 1). Where a box one voxel
// thick sits at index 0 that corner would be index -1, outside the volume:
// it is left out (taken as 0, its weight being 0), so the result along that
// axis is the box voxel itself.

// UpperX: along x (1 - f) * a is rounded and f * b fused (else the reverse).
// FusedYZ: along y f * b rounded, (1 - f) * a fused; along z (1 - f) * a
// rounded, f * b fused (else every product and sum rounded on its own).
template <bool UpperX>
inline float lerpX(float a, float b, float f) {
  if constexpr (UpperX) {
    return std::fma(f, b, (1.0f - f) * a);
  } else {
    return std::fma(1.0f - f, a, f * b);
  }
}

// The lower and upper x corners of the lines (iy, iz), (iy + 1, iz), (iy,
// iz + 1), (iy + 1, iz + 1), in that lane order: one load per adjacent pair.
template <class T>
inline void cornerPairs(const Byte* p0, const Byte* p1, std::int64_t rowBytes, __m128& A, __m128& B) {
  if constexpr (std::is_same_v<T, float>) {
    const __m128 lo = _mm_castsi128_ps(_mm_set_epi64x(load<std::int64_t>(p0 + rowBytes), load<std::int64_t>(p0)));
    const __m128 hi = _mm_castsi128_ps(_mm_set_epi64x(load<std::int64_t>(p1 + rowBytes), load<std::int64_t>(p1)));
    A = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0));
    B = _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1));
  } else {
    using Pair = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::uint16_t, std::int32_t>;
    constexpr int bits = 8 * sizeof(T);
    const __m128i q =
        _mm_setr_epi32(load<Pair>(p0), load<Pair>(p0 + rowBytes), load<Pair>(p1), load<Pair>(p1 + rowBytes));
    A = _mm_cvtepi32_ps(_mm_and_si128(q, _mm_set1_epi32((1 << bits) - 1)));
    B = _mm_cvtepi32_ps(_mm_srli_epi32(q, bits));
  }
}

template <class T, bool UpperX, bool FusedYZ, class Src>
inline float linearVoxel(const Src& s, int ix, int iy, int iz, float fx, float fy, float fz) {
  const std::int64_t rs = s.row;
  if (__builtin_expect(ix >= 0 && iy >= 0 && iz >= 0, 1)) {
    const std::int64_t o = (ix + iy * rs) * static_cast<std::int64_t>(sizeof(T));
    __m128 A, B;
    cornerPairs<T>(s.planeAt(iz) + o, s.planeAt(iz + 1) + o, rs * static_cast<std::int64_t>(sizeof(T)), A, B);
    const __m128 f = _mm_set1_ps(fx), g = _mm_set1_ps(1.0f - fx);
    const __m128 a = UpperX ? _mm_fmadd_ps(f, B, _mm_mul_ps(g, A)) : _mm_fmadd_ps(g, A, _mm_mul_ps(f, B));
    if constexpr (FusedYZ) {
      const __m128 t = _mm_mul_ps(_mm_set1_ps(fy), a);
      const __m128 b = _mm_fmadd_ps(_mm_set1_ps(1.0f - fy), _mm_shuffle_ps(a, a, _MM_SHUFFLE(0, 0, 2, 0)),
                                    _mm_shuffle_ps(t, t, _MM_SHUFFLE(0, 0, 3, 1)));
      const float b0 = _mm_cvtss_f32(b), b1 = _mm_cvtss_f32(_mm_shuffle_ps(b, b, 1));
      return std::fma(fz, b1, (1.0f - fz) * b0);
    } else {
      const __m128 m = _mm_mul_ps(a, _mm_setr_ps(1.0f - fy, fy, 1.0f - fy, fy));
      const __m128 h = _mm_hadd_ps(m, m);  // a(iy) (1 - fy) + a(iy + 1) fy per plane
      const float b0 = _mm_cvtss_f32(h), b1 = _mm_cvtss_f32(_mm_shuffle_ps(h, h, 1));
      return b0 * (1.0f - fz) + b1 * fz;
    }
  }
  float v[8];  // (x, y, z) bits: x fastest
  for (int c = 0; c < 8; ++c) {
    const int x = ix + (c & 1), y = iy + ((c >> 1) & 1), z = iz + (c >> 2);
    v[c] = x < 0 || y < 0 || z < 0 ? 0.0f : voxelAt<T>(s.planeAt(z), x, y, rs);
  }
  const float a00 = lerpX<UpperX>(v[0], v[1], fx), a10 = lerpX<UpperX>(v[2], v[3], fx);
  const float a01 = lerpX<UpperX>(v[4], v[5], fx), a11 = lerpX<UpperX>(v[6], v[7], fx);
  if constexpr (FusedYZ) {
    const float b0 = std::fma(1.0f - fy, a00, fy * a10), b1 = std::fma(1.0f - fy, a01, fy * a11);
    return std::fma(fz, b1, (1.0f - fz) * b0);
  } else {
    const float b0 = a00 * (1.0f - fy) + a10 * fy, b1 = a01 * (1.0f - fy) + a11 * fy;
    return b0 * (1.0f - fz) + b1 * fz;
  }
}

// Linear results never leave the type's range: integers take the value
// rounded under the current mode.
template <class T>
inline void storeLinear(Byte* d, float r) {
  if constexpr (std::is_same_v<T, float>) {
    store<float>(d, r);
  } else {
    store<T>(d, static_cast<T>(roundCurrent(r)));
  }
}

// ---------------------------------------------------------------------------
// Tricubic from the 202-entry kernel tables.

// The four weights of one axis for the taps at -1, 0, +1, +2 from the
// truncated coordinate, in one four-lane operation: distance |(-f) + j|
// limited to 2 (minps gives 2 for NaN), scaled by 100, and the table read at
// the truncated scale (one two-entry load per tap) with linear interpolation
// (difference rounded, then one fused multiply-add).
inline __m128 cubicWeights(float f, const float* tbl) {
  const __m128 d = _mm_andnot_ps(_mm_set1_ps(-0.0f), _mm_add_ps(_mm_set1_ps(-f), _mm_setr_ps(-1, 0, 1, 2)));
  const __m128 u = _mm_mul_ps(_mm_min_ps(d, _mm_set1_ps(2.0f)), _mm_set1_ps(100.0f));
  const __m128i k = _mm_cvttps_epi32(u);
  const __m128 t = _mm_sub_ps(u, _mm_cvtepi32_ps(k));
  const auto pair = [tbl](int i) { return _mm_castsi128_ps(_mm_cvtsi64_si128(load<std::int64_t>(tbl + i))); };
  const __m128 p01 = _mm_movelh_ps(pair(_mm_cvtsi128_si32(k)), pair(_mm_extract_epi32(k, 1)));
  const __m128 p23 = _mm_movelh_ps(pair(_mm_extract_epi32(k, 2)), pair(_mm_extract_epi32(k, 3)));
  const __m128 lo = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0));
  const __m128 hi = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1));
  return _mm_fmadd_ps(t, _mm_sub_ps(hi, lo), lo);
}

// Four consecutive voxels as floats (exact for 8u and 16u).
template <class T>
inline __m128 load4(const Byte* p) {
  if constexpr (std::is_same_v<T, float>) {
    return _mm_loadu_ps(reinterpret_cast<const float*>(p));
  } else if constexpr (std::is_same_v<T, std::uint16_t>) {
    return _mm_cvtepi32_ps(_mm_cvtepu16_epi32(_mm_cvtsi64_si128(load<std::int64_t>(p))));
  } else {
    return _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(load<std::int32_t>(p))));
  }
}

// (v0 . w) for four vectors, each as (p0 + p1) + (p2 + p3) of its rounded
// products: two rounds of horizontal pair sums (SSE3 haddps; Highway of
// this build offers no pairwise add).
inline __m128 dot4x4(__m128 v0, __m128 v1, __m128 v2, __m128 v3, __m128 w) {
  return _mm_hadd_ps(_mm_hadd_ps(_mm_mul_ps(v0, w), _mm_mul_ps(v1, w)),
                     _mm_hadd_ps(_mm_mul_ps(v2, w), _mm_mul_ps(v3, w)));
}

// Taps along one axis from the truncated coordinate i and the box's highest
// index hi: clamped at index 0 of the volume below and at hi above. The
// caller guarantees at least four voxels along the axis, so 0, 1, 2 exist.
struct Taps {
  int at[4];
  bool interior;
};
inline Taps cubicTaps(int i, int hi) {
  if (i < 1) return {{0, 0, 1, 2}, false};
  if (i == hi - 1) return {{i - 1, i, hi, hi}, false};
  if (i >= hi) return {{i - 1, i, i, i}, false};
  return {{i - 1, i, i + 1, i + 2}, true};
}

inline const float* cubicTable(int kind) {
  return kind == InterpCubic ? tblC0 : kind == InterpCubicSecond ? tblC1 : kind == InterpCubicParam ? tblC2 : tblC3;
}

// The cubic sum at truncated coordinates (ix, iy, iz) with fractions (fx, fy,
// fz), stored to d. All taps interior: every product rounded, pairs summed
// ((0 + 1) + (2 + 3) along x and y; (0 + 2) + (1 + 3) along z), integers
// rounded under the current mode and saturated. Any tap clamped: the taps are
// read one by one and summed by fused multiply-adds (planes 0 and +1 start
// with tap 0, the others with tap -1), along z ((-1 + 2) + (0 + 1)); integers
// take trunc(double(S) + 0.5000001) clamped to the range.
template <class T, class Src>
inline void cubicVoxel(const Src& s, const Box& b, const float* tbl, int ix, int iy, int iz, float fx, float fy,
                       float fz, Byte* d) {
  const __m128 vx = cubicWeights(fx, tbl), vy = cubicWeights(fy, tbl), vz = cubicWeights(fz, tbl);
  const Taps tx = cubicTaps(ix, b.hx), ty = cubicTaps(iy, b.hy), tz = cubicTaps(iz, b.hz);
  const std::int64_t rs = s.row;
  constexpr std::int64_t sz = sizeof(T);
  float S;
  if (tx.interior && ty.interior && tz.interior) {
    __m128 R[4];
    for (int q = 0; q < 4; ++q) {
      const Byte* row = s.planeAt(iz - 1 + q) + (static_cast<std::int64_t>(ix - 1) + (iy - 1) * rs) * sz;
      const __m128 a0 = load4<T>(row), a1 = load4<T>(row + rs * sz), a2 = load4<T>(row + 2 * rs * sz),
                   a3 = load4<T>(row + 3 * rs * sz);
      R[q] = dot4x4(a0, a1, a2, a3, vx);
    }
    const __m128 t = _mm_mul_ps(dot4x4(R[0], R[1], R[2], R[3], vy), vz);
    const __m128 u = _mm_add_ps(t, _mm_movehl_ps(t, t));  // (t0 + t2, t1 + t3)
    S = _mm_cvtss_f32(_mm_add_ss(u, _mm_shuffle_ps(u, u, 1)));
    if constexpr (std::is_same_v<T, float>) {
      store<float>(d, S);
    } else {
      const int v = roundCurrent(S);
      store<T>(d, static_cast<T>(v < 0 ? 0 : v > kMaxOf<T> ? kMaxOf<T> : v));
    }
    return;
  }
  float wx[4], wy[4], wz[4], P[4];
  _mm_storeu_ps(wx, vx), _mm_storeu_ps(wy, vy), _mm_storeu_ps(wz, vz);
  for (int q = 0; q < 4; ++q) {
    const Byte* plane = s.planeAt(tz.at[q]);
    const bool outer = q == 0 || q == 3;
    float R[4];
    for (int r = 0; r < 4; ++r) {
      const Byte* row = plane + ty.at[r] * rs * sz;
      float a[4];
      for (int k = 0; k < 4; ++k) a[k] = static_cast<float>(load<T>(row + tx.at[k] * sz));
      const float first = outer ? wx[0] * a[0] : wx[1] * a[1];
      const float second = outer ? std::fma(wx[1], a[1], first) : std::fma(wx[0], a[0], first);
      R[r] = std::fma(wx[3], a[3], std::fma(wx[2], a[2], second));
    }
    const float first = outer ? wy[0] * R[0] : wy[1] * R[1];
    const float second = outer ? std::fma(wy[1], R[1], first) : std::fma(wy[0], R[0], first);
    P[q] = std::fma(wy[3], R[3], std::fma(wy[2], R[2], second));
  }
  S = (wz[0] * P[0] + wz[3] * P[3]) + (wz[1] * P[1] + wz[2] * P[2]);
  if constexpr (std::is_same_v<T, float>) {
    store<float>(d, S);
  } else {
    const int v = truncI(static_cast<double>(S) + 0.5000001);
    store<T>(d, static_cast<T>(v < 0 ? 0 : v >= kMaxOf<T> ? kMaxOf<T> : v));
  }
}

}  // namespace ovk::volume::warp

#endif  // OVK_VOLUME_WARP_VOXEL_H
