// Volume resize: one-channel volumes (one buffer with row and plane steps,
// or an array of plane pointers) scaled along x, y and z by
// dst = factor * src + shift, with nearest, linear or one of four cubic
// kernels.
//
// The prelude checks the arguments and finds the destination cuboid: the
// destination voxels whose centres lie in the image of the clipped source
// region and in the destination region. Each axis then gets a table of
// source positions. A needed source plane is resized in its plane onto the
// destination grid of a slice (a float or fixed-point "resized plane", kept
// while consecutive slices need it) and the resized planes are blended
// along depth. Positions whose taps all lie in the source form the
// interior; the rest, the border, takes its taps clamped to the source
// volume. Integer interiors are truncated toward zero and saturated,
// integer borders rounded (0.5000001 added in double precision, with the
// sign of the value for 16s); floats are stored as computed.
#ifndef OVK_VOLUME_RESIZE_RESIZE_H
#define OVK_VOLUME_RESIZE_RESIZE_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "ovktypes.h"
#include "signal/frame/fpctl.h"
#include "signal/scalar/scalar.h"

namespace ovk::volume::resize {

// ---------------------------------------------------------------------------
// Prelude, geometry and queries.

struct Geometry {
  double inv[3], off[3];
  int start[3], end[3], ext[3];
};

// Conversion toward zero, saturated to int32 (NaN gives INT32_MIN).
inline int truncSat(double v) {
  if (!(v > -2147483648.0)) return INT32_MIN;
  if (v >= 2147483647.0) return INT32_MAX;
  return static_cast<int>(v);
}

inline bool badRegion(const VolumeRegion& r) {
  return r.x < 0 || r.width < 1 || r.y < 0 || r.height < 1 || r.z < 0 || r.depth < 1;
}
inline bool kindOk(int k) { return static_cast<unsigned>(k) <= 7 && ((0xF6u >> k) & 1u); }

// A factor must be positive; factors and shifts must also be finite, or
// the source positions and indices are undefined.
inline bool badFactors(const double* f, const double* s) {
  for (int a = 0; a < 3; ++a)
    if (!(f[a] > 0) || !std::isfinite(f[a]) || !std::isfinite(s[a])) return true;
  return false;
}

inline StatusCode prelude(const void* src, VolumeSize sv, VolumeRegion sr, const void* dst, VolumeRegion dr,
                          const double* F, const double* S, int interp, const void* buf, Geometry& g) {
  if (!src || !dst || !buf) return StatusNullPointer;
  if (sv.width < 1 || sv.height < 1 || sv.depth < 1) return StatusBadSize;
  if (badRegion(sr) || badRegion(dr)) return StatusBadSize;
  if (badFactors(F, S)) return StatusBadResizeFactor;
  if (!kindOk(interp)) return StatusBadInterpolation;
  if (!(sr.x < sv.width && sr.y < sv.height && sr.z < sv.depth)) return StatusVolumeOriginOutside;
  const int v[3] = {sr.x, sr.y, sr.z}, n[3] = {sr.width, sr.height, sr.depth};
  const int N[3] = {sv.width, sv.height, sv.depth};
  const int o[3] = {dr.x, dr.y, dr.z}, m[3] = {dr.width, dr.height, dr.depth};
  for (int a = 0; a < 3; ++a) {
    const double nc = std::min(n[a], N[a] - v[a]);
    const double lo = std::fma(F[a], static_cast<double>(v[a]), S[a]);
    const double hi = F[a] * (v[a] + nc) + S[a];
    const double om = static_cast<double>(o[a]) + m[a];
    g.start[a] = truncSat(std::max(lo, static_cast<double>(o[a])) + 0.4999999999);
    g.end[a] = truncSat(std::min(hi, om) + 0.5000000001);
  }
  for (int a = 0; a < 3; ++a)
    if (g.end[a] <= g.start[a]) return StatusNothingToDo;
  for (int a = 0; a < 3; ++a) {
    g.ext[a] = g.end[a] - g.start[a];
    g.inv[a] = 1.0 / F[a];
    g.off[a] = -S[a] / F[a];
  }
  return StatusOk;
}

inline StatusCode cuboid(VolumeRegion sr, VolumeRegion* out, const double* F, const double* S, int interp) {
  if (!out) return StatusNullPointer;
  if (badRegion(sr)) return StatusBadSize;
  if (badFactors(F, S)) return StatusBadResizeFactor;
  if (!kindOk(interp)) return StatusBadInterpolation;
  const int v[3] = {sr.x, sr.y, sr.z}, n[3] = {sr.width, sr.height, sr.depth};
  int st[3], en[3];
  for (int a = 0; a < 3; ++a) {
    st[a] = std::max(0, truncSat(std::fma(F[a], static_cast<double>(v[a]), S[a] + 0.4999999999)));
    en[a] = truncSat(F[a] * (static_cast<double>(v[a]) + n[a]) + (S[a] + 0.5000000001));
    if (a == 1 && (en[0] <= st[0] || en[1] <= st[1])) return StatusNothingToDo;
  }
  if (en[2] <= st[2]) return StatusNothingToDo;
  *out = {st[0], st[1], st[2], en[0] - st[0], en[1] - st[1], en[2] - st[2]};
  return StatusOk;
}

// ---------------------------------------------------------------------------
// Work buffer. Per axis: source index and fraction per position (and four
// cubic weights); then the resized-plane slots (two for linear, four for
// cubic) of a16(W) x H cells of 4 bytes, and row buffers. Every piece
// starts on 64 bytes.

inline std::int64_t a64(std::int64_t v) { return (v + 63) & ~std::int64_t{63}; }
inline std::int64_t a16(std::int64_t v) { return (v + 15) & ~std::int64_t{15}; }

inline int slotsOf(int kind) { return kind == InterpNearest ? 0 : kind == InterpLinear ? 2 : 4; }

struct Layout {
  std::int64_t idx[3], frac[3], wts[3], slots, rows, total;
  std::int64_t slotBytes, rowBytes;
  Layout(std::int64_t W, std::int64_t H, std::int64_t D, int kind) {
    const std::int64_t n[3] = {W, H, D};
    std::int64_t at = 64;  // room to align the caller's pointer
    for (int a = 0; a < 3; ++a) {
      idx[a] = at;
      at = a64(at + 4 * n[a]);
      frac[a] = at;
      at = a64(at + (kind == InterpNearest ? 0 : 4 * n[a]));
      wts[a] = at;  // cubic weights, or the Q14 weights of the 8u linear path
      at = a64(at + (kind >= InterpCubic ? 16 * n[a] : kind == InterpLinear ? 4 * n[a] : 0));
    }
    slotBytes = a64(4 * a16(W) * H);
    slots = at;
    at += slotsOf(kind) * slotBytes;
    rowBytes = a64(4 * W);
    rows = at;
    at += slotsOf(kind) * rowBytes;
    total = at;
  }
};

// The reported size: the formula of the family, or more where the layout
// above needs more (strong upscales).
inline StatusCode bufSize(VolumeRegion sr, VolumeRegion dr, int nChannel, int interp, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (badRegion(sr) || badRegion(dr)) return StatusBadSize;
  if (nChannel != 1) return StatusBadChannelNumber;
  if (!kindOk(interp)) return StatusBadInterpolation;
  const std::int64_t W = dr.width, H = dr.height, D = dr.depth;
  const std::int64_t s16 = a16(W) + a16(H) + a16(D), A = a64(W) + a64(H) + a64(D) + s16;
  auto down = [](std::int64_t v, std::int64_t m) { return v / m * m; };
  std::int64_t size;
  if (interp == InterpNearest) {
    size = 4 * s16 + 64;
  } else if (interp == InterpLinear) {
    size = 4 * A + down(8 * W + 508, 256) + 8 * a64(W) * H + down(32 * (W + H) + 508, 256) + 64;
  } else {
    size = 4 * (down(8 * W + 510, 128) + 4 * a64(W) * H + A) + down(16 * H + 1020, 256) + down(16 * D + 1020, 256) +
           down(512 * (W + H) + 1020, 256) + 64;
  }
  size = std::max(size, Layout(W, H, D, interp).total);
  if (size > 2147483647) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

// ---------------------------------------------------------------------------
// Axis tables.

struct Axis {
  int n, E;            // destination positions, source extent
  const int* idx;      // source index per position (floor, or nearest)
  const float* frac;   // fraction (linear, cubic)
  const float* w;      // four cubic weights per position
  const int* q;        // Q14 weight per position (8u linear)
  int lo, hi;          // interior positions lo .. hi - 1 (set for the kind)
  // Interior test: every tap inside the source.
  bool linInner(int i) const { return idx[i] >= 0 && idx[i] <= E - 2; }
  bool cubInner(int i) const { return idx[i] >= 1 && idx[i] <= E - 3; }
  // Positions grow with the index, so the interior is one run.
  template <bool Cubic>
  void findInterior() {
    lo = 0;
    while (lo < n && !(Cubic ? cubInner(lo) : linInner(lo))) ++lo;
    hi = n;
    while (hi > lo && !(Cubic ? cubInner(hi - 1) : linInner(hi - 1))) --hi;
  }
};

// Cubic weight of distance d, evaluated in double precision and rounded to
// float; 0 from 2 on, 1 for a NaN distance.
inline float cubicKernel(int kind, float df) {
  if (df != df) return 1.0f;
  if (df >= 2.0f) return 0.0f;
  const double d = df, d2 = d * d;
  double k;
  if (kind == InterpCubic) {
    k = d < 1 ? std::fma(std::fma(-d2, d, d), -0.5, 1.0 - d2) : std::fma(d, std::fma(d2, -1.0 / 6, -11.0 / 6), d2 + 1.0);
  } else if (kind == InterpCubicSecond) {
    k = d < 1 ? std::fma(d2, 0.5 * d, 2.0 / 3 - d2) : std::fma(d, std::fma(d2, -1.0 / 6, -2.0), d2 + 4.0 / 3);
  } else if (kind == InterpCubicParam) {
    k = d < 1 ? std::fma(d2, std::fma(1.5, d, -2.5), 1.0) : std::fma(std::fma(std::fma(-0.5, d, 2.5), d, -4.0), d, 2.0);
  } else {
    k = d < 1 ? std::fma(d2, std::fma(0.95, d, -1.7), 5.0 / 6)
              : std::fma(std::fma(std::fma(-(23.0 / 60), d, 2.0), d, -3.4), d, 28.0 / 15);
  }
  return static_cast<float>(k);
}

// Fills the index and fraction tables of one axis (and the Q14 weights
// when q is given). Indices are kept within the ranges every path reads
// safely: nearest 0 .. E - 1, others -1 .. E - 1.
inline void fillAxis(int kind, int start, double inv, double off, int n, int E, int* idx, float* frac, int* q) {
  for (int i = 0; i < n; ++i) {
    const double c = static_cast<double>(start) + i + 0.5;
    if (kind == InterpNearest) {
      idx[i] = std::clamp(truncSat(std::fma(c, inv, off - 1e-10)), 0, E - 1);
      continue;
    }
    const double s = std::fma(c, inv, off - 0.5);
    const double f = ovksFloorOne(s);
    idx[i] = std::clamp(truncSat(f), -1, E - 1);
    const double fr = s - f;
    frac[i] = static_cast<float>(fr);
    if (q) q[i] = static_cast<int>(std::fma(fr, 16384.0, 0.0000001));
  }
}

// Four cubic weights per position, of the taps floor - 1 .. floor + 2.
inline void cubicWeights(int kind, const float* frac, int n, float* w) {
  for (int i = 0; i < n; ++i) {
    const float t = frac[i];
    const float d[4] = {std::fabs(-1.0f - t), std::fabs(t), std::fabs(1.0f - t), std::fabs(2.0f - t)};
    for (int k = 0; k < 4; ++k) w[4 * i + k] = cubicKernel(kind, d[k]);
  }
}

// ---------------------------------------------------------------------------
// Conversions of the final values.

template <class T>
inline T truncStore(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    const float lo = static_cast<float>(std::numeric_limits<T>::min());
    const float hi = static_cast<float>(std::numeric_limits<T>::max());
    return static_cast<T>(static_cast<int>(std::min(std::max(v, lo), hi)));
  }
}

template <class T>
inline T roundStore(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    double d = v;
    d += (std::is_signed_v<T> && !(v > 0)) ? -0.5000001 : 0.5000001;
    d = std::min<double>(std::max<double>(d, std::numeric_limits<T>::min()), std::numeric_limits<T>::max());
    return static_cast<T>(static_cast<int>(d));
  }
}

// ---------------------------------------------------------------------------
// Resized planes. Cell (i, j) of a slot holds the in-plane value of one
// source plane at destination column i, row j: for float paths unrounded;
// for the 8u linear path interior cells in 1/64 units and border cells in
// whole units.

template <class T>
struct Plane {
  const T* p;
  std::ptrdiff_t rs;  // row step, elements
  int Ws, Hs;
  T at(std::int64_t c, std::int64_t r) const { return image::region::ld(p, r * rs + c); }
};

inline std::int64_t clampTap(std::int64_t v, int E) { return std::clamp<std::int64_t>(v, 0, E - 1); }
// The two linear taps of index c, clamped into a line of E.
inline std::int64_t tapA(int c, int E) { return clampTap(c, E); }
inline std::int64_t tapB(int c, int E) { return c < 0 ? 0 : clampTap(static_cast<std::int64_t>(c) + 1, E); }

namespace hn = hwy::HWY_NAMESPACE;

// Interior columns of an x pass (float and 16u rows), eight at a time with
// the scalar loop's expression fma(b - a, frac, a): a = r[idx], b = r[idx +
// 1]. Eight columns whose taps are every other sample take them from two
// loads; eight whose taps lie within eight samples (enlargements) pick them
// from two loads while those stay inside the interior's taps; 16u gathers
// the rest (one 32-bit word holds both taps), float computes them one by
// one. Returns the first column not done.
template <class T>
int xpassInner(const T* r, const Axis& X, float* rb) {
  int i = X.lo;
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::uint16_t>) {
    const hn::CappedTag<float, 8> df;
    const hn::RebindToSigned<decltype(df)> di;
    const hn::RebindToUnsigned<decltype(df)> du;
    const int N = static_cast<int>(hn::Lanes(df));
    if (X.hi - X.lo < N) return i;
    const auto pairs = hn::Add(hn::Iota(di, 0), hn::Iota(di, 0));
    const int lastTap = X.idx[X.hi - 1] + 1;
    auto toFloat = [&](auto v) HWY_ATTR {
      if constexpr (std::is_same_v<T, float>)
        return v;
      else
        return hn::ConvertTo(df, hn::BitCast(di, hn::PromoteTo(du, v)));
    };
    const hn::Rebind<T, decltype(df)> dt;
    for (; i + N <= X.hi; i += N) {
      const auto vi = hn::LoadU(di, X.idx + i);
      const int i0 = X.idx[i];
      hn::Vec<decltype(df)> a, b;
      if (hn::AllTrue(di, hn::Eq(vi, hn::Add(hn::Set(di, i0), pairs)))) {
        if constexpr (std::is_same_v<T, float>) {
          const auto lo = hn::LoadU(df, r + i0), hi = hn::LoadU(df, r + i0 + N);
          a = hn::ConcatEven(df, hi, lo);
          b = hn::ConcatOdd(df, hi, lo);
        } else {
          const auto w = hn::BitCast(di, hn::LoadU(hn::Repartition<std::uint16_t, decltype(df)>(), r + i0));
          a = hn::ConvertTo(df, hn::And(w, hn::Set(di, 0xFFFF)));
          b = hn::ConvertTo(df, hn::BitCast(di, hn::ShiftRight<16>(hn::BitCast(du, w))));
        }
      } else if (X.idx[i + N - 1] - i0 < N && i0 + N <= lastTap) {
        const auto at = hn::IndicesFromVec(df, hn::Sub(vi, hn::Set(di, i0)));
        a = hn::TableLookupLanes(toFloat(hn::LoadU(dt, r + i0)), at);
        b = hn::TableLookupLanes(toFloat(hn::LoadU(dt, r + i0 + 1)), at);
      } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        const auto w = hn::GatherOffset(di, reinterpret_cast<const std::int32_t*>(r), hn::Add(vi, vi));
        a = hn::ConvertTo(df, hn::And(w, hn::Set(di, 0xFFFF)));
        b = hn::ConvertTo(df, hn::BitCast(di, hn::ShiftRight<16>(hn::BitCast(du, w))));
      } else {
        for (int k = i; k < i + N; ++k) {
          const float p = image::region::ld(r, X.idx[k]), q = image::region::ld(r, X.idx[k] + 1);
          rb[k] = std::fma(q - p, X.frac[k], p);
        }
        continue;
      }
      hn::StoreU(hn::MulAdd(hn::Sub(b, a), hn::LoadU(df, X.frac + i), a), df, rb + i);
    }
  }
  return i;
}

// Linear, float cells. `front` selects the in-plane blend of slices taken
// from one plane alone (front and back): r0 + fy (r1 - r0) for integers.
template <class T>
void linearPlane(const Plane<T>& s, const Axis& X, const Axis& Y, bool front, float* out, std::ptrdiff_t os,
                 float* rb0, float* rb1) {
  const int W = X.n, H = Y.n;
  // Border columns take clamped taps; interior columns read idx, idx + 1.
  auto xpass = [&](std::int64_t row, float* rb) {
    const T* r = s.p + row * s.rs;
    auto edge = [&](int i) {
      const int c = X.idx[i];
      const float a = static_cast<float>(image::region::ld(r, tapA(c, s.Ws))),
                  b = static_cast<float>(image::region::ld(r, tapB(c, s.Ws)));
      rb[i] = std::fma(b - a, X.frac[i], a);
    };
    for (int i = 0; i < X.lo; ++i) edge(i);
    for (int i = xpassInner(r, X, rb); i < X.hi; ++i) {
      const float a = static_cast<float>(image::region::ld(r, X.idx[i])),
                  b = static_cast<float>(image::region::ld(r, X.idx[i] + 1));
      rb[i] = std::fma(b - a, X.frac[i], a);
    }
    for (int i = X.hi; i < W; ++i) edge(i);
  };
  // Two resampled rows are held; a new one replaces the one not in `keep`.
  std::int64_t held[2] = {INT64_MIN, INT64_MIN};
  float* buf[2] = {rb0, rb1};
  auto rowOf = [&](std::int64_t row, std::int64_t keep) -> const float* {
    for (int k = 0; k < 2; ++k)
      if (held[k] == row) return buf[k];
    const int k = held[0] == keep ? 1 : 0;
    xpass(row, buf[k]);
    held[k] = row;
    return buf[k];
  };
  for (int j = 0; j < H; ++j) {
    float* o = out + j * os;
    const int iy = Y.idx[j];
    const float fy = Y.frac[j];
    if (j < Y.lo || j >= Y.hi) {
      const float* r = rowOf(iy < 0 ? 0 : s.Hs - 1, INT64_MIN);
      std::memcpy(o, r, sizeof(float) * W);
      continue;
    }
    const float* r0 = rowOf(iy, iy + 1);
    const float* r1 = rowOf(iy + 1, iy);
    const float gy = 1.0f - fy;
    auto edge = [&](int i) {
      const std::int64_t col = X.idx[i] < 0 ? 0 : s.Ws - 1;
      const float a = static_cast<float>(s.at(col, iy)), b = static_cast<float>(s.at(col, iy + 1));
      image::region::st(o, i, std::fma(b - a, fy, a));
    };
    for (int i = 0; i < X.lo; ++i) edge(i);
    if (front && !std::is_floating_point_v<T>) {
      for (int i = X.lo; i < X.hi; ++i)
        image::region::st(o, i,
                          std::fma(image::region::ld(r1, i) - image::region::ld(r0, i), fy, image::region::ld(r0, i)));
    } else {
      for (int i = X.lo; i < X.hi; ++i)
        image::region::st(o, i, std::fma(gy, image::region::ld(r0, i), fy * image::region::ld(r1, i)));
    }
    for (int i = X.hi; i < W; ++i) edge(i);
  }
}

// Stores one row of a slice from float cells: truncation on interior
// columns of an interior row, rounding elsewhere.
template <class T>
inline void storeRow(T* d, const float* v, const Axis& X, bool innerRow) {
  if (!innerRow) {
    for (int i = 0; i < X.n; ++i) image::region::st(d, i, roundStore<T>(v[i]));
    return;
  }
  for (int i = 0; i < X.lo; ++i) image::region::st(d, i, roundStore<T>(v[i]));
  for (int i = X.lo; i < X.hi; ++i) image::region::st(d, i, truncStore<T>(v[i]));
  for (int i = X.hi; i < X.n; ++i) image::region::st(d, i, roundStore<T>(v[i]));
}

// Linear 8u in fixed point. `front`: cells are the final 8u values of a
// slice taken from this plane alone; otherwise interior cells in 1/64
// units and border cells in whole units.
inline void linearPlane8(const Plane<std::uint8_t>& s, const Axis& X, const Axis& Y, bool front, int* out,
                         std::ptrdiff_t os, int* rb0, int* rb1) {
  const int W = X.n, H = Y.n;
  auto xpass = [&](std::int64_t row, int* rb) {  // 1/64 units
    for (int i = 0; i < W; ++i) {
      const int w = X.q[i];
      rb[i] = (s.at(tapA(X.idx[i], s.Ws), row) * (16384 - w) + s.at(tapB(X.idx[i], s.Ws), row) * w + 128) >> 8;
    }
  };
  for (int j = 0; j < H; ++j) {
    int* o = out + j * os;
    const int iy = Y.idx[j], wy = Y.q[j];
    if (!Y.linInner(j)) {
      const std::int64_t row = iy < 0 ? 0 : s.Hs - 1;
      for (int i = 0; i < W; ++i) {
        const int w = X.q[i];
        image::region::st(
            o, i, (s.at(tapA(X.idx[i], s.Ws), row) * (16384 - w) + s.at(tapB(X.idx[i], s.Ws), row) * w + 8192) >> 14);
      }
      continue;
    }
    xpass(iy, rb0);
    xpass(iy + 1, rb1);
    for (int i = 0; i < W; ++i) {
      if (!X.linInner(i)) {
        const std::int64_t col = X.idx[i] < 0 ? 0 : s.Ws - 1;
        image::region::st(o, i, (s.at(col, iy) * (16384 - wy) + s.at(col, iy + 1) * wy + 8192) >> 14);
      } else if (front) {
        image::region::st(o, i, std::min((rb0[i] * (16384 - wy) + rb1[i] * wy + 524288) >> 20, 255));
      } else {
        image::region::st(o, i, (rb0[i] * (16384 - wy) + rb1[i] * wy + 8192) >> 14);
      }
    }
  }
}

// Cubic, float cells. Border cells sum the 4 x 4 taps clamped to the
// plane; interior rows are resampled along x once per source row (products
// rounded, summed in pairs (0,1)+(2,3), the last width mod 4 interior
// columns in pairs (0,2)+(1,3)), then combined down the column as
// (c0 r0 + c1 r1) + (c2 r2 + c3 r3), each pair one fused multiply-add.
template <class T>
void cubicPlane(const Plane<T>& s, const Axis& X, const Axis& Y, float* out, std::ptrdiff_t os, float* const* rb) {
  const int W = X.n, H = Y.n;
  int L = 0, R = 0;
  while (L < W && !X.cubInner(L)) ++L;
  while (R < W - L && !X.cubInner(W - 1 - R)) ++R;
  const int IW = W - L - R, IW4 = IW - IW % 4;
  auto border = [&](int i, int j) {
    const float* wx = X.w + 4 * i;
    const float* wy = Y.w + 4 * j;
    float v = 0.0f;
    for (int a = 0; a < 4; ++a) {
      const std::int64_t r = clampTap(static_cast<std::int64_t>(Y.idx[j]) - 1 + a, s.Hs);
      float cs = wx[0] * static_cast<float>(s.at(clampTap(X.idx[i] - 1, s.Ws), r));
      for (int b = 1; b < 4; ++b)
        cs = std::fma(wx[b], static_cast<float>(s.at(clampTap(static_cast<std::int64_t>(X.idx[i]) - 1 + b, s.Ws), r)), cs);
      v = a == 0 ? wy[0] * cs : std::fma(wy[a], cs, v);
    }
    return v;
  };
  auto xpass = [&](std::int64_t row, float* o) {
    for (int li = 0; li < IW; ++li) {
      const int i = L + li;
      const float* wx = X.w + 4 * i;
      const std::int64_t c = X.idx[i];
      const float p0 = wx[0] * static_cast<float>(s.at(c - 1, row)), p1 = wx[1] * static_cast<float>(s.at(c, row));
      const float p2 = wx[2] * static_cast<float>(s.at(c + 1, row)), p3 = wx[3] * static_cast<float>(s.at(c + 2, row));
      image::region::st(o, li, li < IW4 ? (p0 + p1) + (p2 + p3) : (p0 + p2) + (p1 + p3));
    }
  };
  std::int64_t held[4] = {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN};
  auto rowOf = [&](std::int64_t row, std::int64_t lo) -> const float* {
    for (int k = 0; k < 4; ++k)
      if (held[k] == row) return rb[k];
    int k = 0;
    while (held[k] >= lo && held[k] < lo + 4) ++k;  // a buffer no longer in the window
    xpass(row, rb[k]);
    held[k] = row;
    return rb[k];
  };
  for (int j = 0; j < H; ++j) {
    float* o = out + j * os;
    if (!Y.cubInner(j)) {
      for (int i = 0; i < W; ++i) image::region::st(o, i, border(i, j));
      continue;
    }
    for (int i = 0; i < L; ++i) image::region::st(o, i, border(i, j));
    for (int i = W - R; i < W; ++i) image::region::st(o, i, border(i, j));
    const std::int64_t r = Y.idx[j];
    const float* rows[4];
    for (int a = 0; a < 4; ++a) rows[a] = rowOf(r - 1 + a, r - 1);
    const float* c = Y.w + 4 * j;
    for (int li = 0; li < IW; ++li) {
      const float P = std::fma(c[0], rows[0][li], c[1] * rows[1][li]);
      const float Q = std::fma(c[2], rows[2][li], c[3] * rows[3][li]);
      image::region::st(o, L + li, P + Q);
    }
  }
}

// ---------------------------------------------------------------------------
// Driver.

template <class T>
struct Volumes {
  // Source plane n and destination slice k (at the cuboid's corner).
  const T* const* srcPlanes;  // plane-array form, or null
  const T* src;
  std::ptrdiff_t srcPlaneStep;
  T* const* dstPlanes;
  T* dst;
  std::ptrdiff_t dstPlaneStep;
  const T* srcPlane(int n) const { return srcPlanes ? srcPlanes[n] : src + n * srcPlaneStep; }
  T* dstSlice(int absZ) const { return dstPlanes ? dstPlanes[absZ] : dst + absZ * dstPlaneStep; }
};

template <class T>
using Cell = std::conditional_t<std::is_same_v<T, std::uint8_t>, int, float>;

// Order of the slices: the edge slices first (front, then back), each
// resizing the planes it reads anew, then the middle slices with a window of
// resized planes: two for linear (the lower and upper plane, which swap
// roles as the depth advances), four for cubic (planes f - 1 .. f + 2, a
// plane entering into the slot of one that left). A plane needed by a run
// of middle slices is resized once for the run; planes jumped over are
// never resized.
template <class T>
StatusCode run(const Volumes<T>& vol, VolumeSize sv, std::ptrdiff_t srcStep, std::ptrdiff_t dstStep, const Geometry& g,
               int kind, std::uint8_t* pBuffer) {
  const int W = g.ext[0], H = g.ext[1], D = g.ext[2];
  const int E[3] = {sv.width, sv.height, sv.depth};
  const Layout lay(W, H, D, kind);
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 63) & ~std::uintptr_t{63}) - 64;
  Axis ax[3];
  const bool q14 = std::is_same_v<T, std::uint8_t> && kind == InterpLinear;
  for (int a = 0; a < 3; ++a) {
    int* idx = reinterpret_cast<int*>(base + lay.idx[a]);
    float* frac = reinterpret_cast<float*>(base + lay.frac[a]);
    float* w = reinterpret_cast<float*>(base + lay.wts[a]);
    int* q = q14 ? reinterpret_cast<int*>(base + lay.wts[a]) : nullptr;
    fillAxis(kind, g.start[a], g.inv[a], g.off[a], g.ext[a], E[a], idx, frac, q);
    ax[a] = Axis{g.ext[a], E[a], idx, frac, w, q, 0, 0};
    if (kind >= InterpCubic) ax[a].findInterior<true>();
    else ax[a].findInterior<false>();
  }
  const Axis &X = ax[0], &Y = ax[1], &Z = ax[2];
  auto slice = [&](int k) { return vol.dstSlice(g.start[2] + k) + g.start[1] * dstStep + g.start[0]; };
  auto plane = [&](int n) { return Plane<T>{vol.srcPlane(n), srcStep, sv.width, sv.height}; };

  if (kind == InterpNearest) {
    for (int k = 0; k < D; ++k) {
      T* d = slice(k);
      if (k > 0 && Z.idx[k] == Z.idx[k - 1]) {
        const T* prev = slice(k - 1);
        for (int j = 0; j < H; ++j) std::memcpy(d + j * dstStep, prev + j * dstStep, sizeof(T) * W);
        continue;
      }
      const Plane<T> s = plane(Z.idx[k]);
      for (int j = 0; j < H; ++j) {
        const T* r = s.p + static_cast<std::ptrdiff_t>(Y.idx[j]) * srcStep;
        T* o = d + j * dstStep;
        for (int i = 0; i < W; ++i) image::region::st(o, i, image::region::ld(r, X.idx[i]));
      }
    }
    return StatusOk;
  }

  using C = Cell<T>;
  const int nSlots = slotsOf(kind);
  const std::ptrdiff_t stride = a16(W);
  C* cells[4];
  C* rows[4];
  for (int k = 0; k < nSlots; ++k) {
    cells[k] = reinterpret_cast<C*>(base + lay.slots + k * lay.slotBytes);
    rows[k] = reinterpret_cast<C*>(base + lay.rows + k * lay.rowBytes);
  }

  if (kind == InterpLinear) {
    // Plane n resized into slot c; `edge`: for a slice taken from this plane
    // alone.
    auto resample = [&](int n, bool edge, C* c) {
      if constexpr (std::is_same_v<C, int>) linearPlane8(plane(n), X, Y, edge, c, stride, rows[0], rows[1]);
      else linearPlane(plane(n), X, Y, edge, c, stride, rows[0], rows[1]);
    };
    auto edgeSlice = [&](int k, int n) {
      resample(n, true, cells[0]);
      const C* c = cells[0];
      T* d = slice(k);
      for (int j = 0; j < H; ++j) {
        if constexpr (std::is_same_v<C, int>) {
          for (int i = 0; i < W; ++i) image::region::st(d, j * dstStep + i, static_cast<T>(c[j * stride + i]));
        } else {
          storeRow(d + j * dstStep, c + j * stride, X, j >= Y.lo && j < Y.hi);
        }
      }
    };
    for (int k = 0; k < Z.lo; ++k) edgeSlice(k, 0);
    for (int k = std::max(Z.hi, Z.lo); k < D; ++k) edgeSlice(k, sv.depth - 1);
    if (Z.hi <= Z.lo) return StatusOk;
    // Middle slices: pair `up` holds plane c + 1, the other plane c.
    int up = 1, c = Z.idx[Z.lo] - 1;
    resample(Z.idx[Z.lo], false, cells[1]);
    for (int k = Z.lo; k < Z.hi; ++k) {
      const int p = Z.idx[k];
      if (p != c) {
        up = 1 - up;
        resample(p + 1, false, cells[up]);
        if (p > c + 1) resample(p, false, cells[1 - up]);
        c = p;
      }
      const C* lo = cells[1 - up];
      const C* hi = cells[up];
      T* d = slice(k);
      if constexpr (std::is_same_v<C, int>) {
        const int wz = Z.q[k];
        for (int j = 0; j < H; ++j)
          for (int i = 0; i < W; ++i) {
            const int a = lo[j * stride + i], b = hi[j * stride + i];
            const bool in = X.linInner(i) && Y.linInner(j);
            const int v = in ? (a * (16384 - wz) + b * wz + 524288) >> 20 : (a * (16384 - wz) + b * wz + 8192) >> 14;
            image::region::st(d, j * dstStep + i, static_cast<T>(std::min(v, 255)));
          }
      } else {
        const float wz = Z.frac[k], gz = 1.0f - wz;
        float* v = rows[0];  // the row buffers are free between planes
        for (int j = 0; j < H; ++j) {
          const float *a = lo + j * stride, *b = hi + j * stride;
          for (int i = 0; i < W; ++i) v[i] = std::fma(gz, a[i], wz * b[i]);
          storeRow(d + j * dstStep, v, X, j >= Y.lo && j < Y.hi);
        }
      }
    }
    return StatusOk;
  }

  {
    // Cubic: flush-to-zero with the underflow exception masked while the
    // weights and values are formed; the caller's bits come back after.
    const ScopedSsx ftz(0x8800, 0x8800, 0x8810);
    for (int a = 0; a < 3; ++a) cubicWeights(kind, ax[a].frac, ax[a].n, const_cast<float*>(ax[a].w));
    float* fc[4];
    float* rb[4];
    for (int k = 0; k < 4; ++k) {
      fc[k] = reinterpret_cast<float*>(base + lay.slots + k * lay.slotBytes);
      rb[k] = reinterpret_cast<float*>(base + lay.rows + k * lay.rowBytes);
    }
    // Slice k from the four resized planes c[0..3] in tap order.
    auto blend = [&](int k, const float* const* c) {
      T* d = slice(k);
      const float* wz = Z.w + 4 * k;
      for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i) {
          const std::ptrdiff_t e = j * stride + i;
          if (X.cubInner(i) && Y.cubInner(j)) {
            const float P = std::fma(wz[0], c[0][e], wz[1] * c[1][e]);
            const float Q = std::fma(wz[2], c[2][e], wz[3] * c[3][e]);
            image::region::st(d, j * dstStep + i, truncStore<T>(P + Q));
          } else {
            float v = wz[0] * c[0][e];
            v = std::fma(wz[1], c[1][e], v);
            v = std::fma(wz[2], c[2][e], v);
            v = std::fma(wz[3], c[3][e], v);
            image::region::st(d, j * dstStep + i, roundStore<T>(v));
          }
        }
    };
    // Edge slices: the taps clamped to the volume, each distinct plane
    // resized into the next slot in increasing plane order.
    auto edgeSlice = [&](int k) {
      std::int64_t pl[4];
      for (int a = 0; a < 4; ++a) pl[a] = clampTap(static_cast<std::int64_t>(Z.idx[k]) - 1 + a, sv.depth);
      const float* c[4] = {fc[0], fc[0], fc[0], fc[0]};
      int used = 0;
      for (int a = 0; a < 4; ++a) {
        if (a == 0 || pl[a] != pl[a - 1]) cubicPlane(plane(static_cast<int>(pl[a])), X, Y, fc[used++], stride, rb);
        c[a] = fc[used - 1];
      }
      blend(k, c);
    };
    for (int k = 0; k < Z.lo; ++k) edgeSlice(k);
    for (int k = std::max(Z.hi, Z.lo); k < D; ++k) edgeSlice(k);
    if (Z.hi <= Z.lo) return StatusOk;
    // Middle slices: slot u holds plane held[u]; primed with f0 - 1 .. f0 + 1
    // in slots 1 to 3.
    std::int64_t held[4] = {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN};
    const int f0 = Z.idx[Z.lo];
    for (int a = 0; a < 3; ++a) {
      held[a + 1] = f0 - 1 + a;
      cubicPlane(plane(f0 - 1 + a), X, Y, fc[a + 1], stride, rb);
    }
    int last = f0 - 1;
    for (int k = Z.lo; k < Z.hi; ++k) {
      const int f = Z.idx[k];
      const int advance = f <= last ? 0 : std::min(f - last, 4);
      for (int a = 0; a < advance; ++a) {
        const int n = f + 2 - a;  // newest first
        int u = 0;
        while (u < 3 && held[u] >= f - 1 && held[u] <= f + 2) ++u;
        cubicPlane(plane(n), X, Y, fc[u], stride, rb);
        held[u] = n;
      }
      const float* c[4] = {fc[0], fc[0], fc[0], fc[0]};
      for (int a = 0; a < 4; ++a)
        for (int u = 0; u < 4; ++u)
          if (held[u] == f - 1 + a) c[a] = fc[u];
      blend(k, c);
      last = f;
    }
  }
  return StatusOk;
}

// Element steps from byte steps: an arithmetic shift (a remainder is lost).
template <class T>
inline std::ptrdiff_t elems(int bytes) {
  return sizeof(T) == 1 ? bytes : sizeof(T) == 2 ? (bytes >> 1) : (bytes >> 2);
}

template <class T>
StatusCode resizeV(const T* pSrc, VolumeSize sv, int srcStep, int srcPlaneStep, VolumeRegion sr, T* pDst, int dstStep,
                   int dstPlaneStep, VolumeRegion dr, double xF, double yF, double zF, double xS, double yS, double zS,
                   int interp, std::uint8_t* pBuffer) {
  const double F[3] = {xF, yF, zF}, S[3] = {xS, yS, zS};
  Geometry g;
  const StatusCode st = prelude(pSrc, sv, sr, pDst, dr, F, S, interp, pBuffer, g);
  if (st != StatusOk) return st;
  const Volumes<T> vol{nullptr, pSrc, elems<T>(srcPlaneStep), nullptr, pDst, elems<T>(dstPlaneStep)};
  return run(vol, sv, elems<T>(srcStep), elems<T>(dstStep), g, interp, pBuffer);
}

template <class T>
StatusCode resizePV(const T* const* pSrc, VolumeSize sv, int srcStep, VolumeRegion sr, T* const* pDst, int dstStep,
                    VolumeRegion dr, double xF, double yF, double zF, double xS, double yS, double zS, int interp,
                    std::uint8_t* pBuffer) {
  const double F[3] = {xF, yF, zF}, S[3] = {xS, yS, zS};
  Geometry g;
  const StatusCode st = prelude(pSrc, sv, sr, pDst, dr, F, S, interp, pBuffer, g);
  if (st != StatusOk) return st;
  const Volumes<T> vol{pSrc, nullptr, 0, pDst, nullptr, 0};
  return run(vol, sv, elems<T>(srcStep), elems<T>(dstStep), g, interp, pBuffer);
}

}  // namespace ovk::volume::resize

#endif  // OVK_VOLUME_RESIZE_RESIZE_H
