// Volume affine warp, one channel, 8u, 16u and 32f, one buffer or plane
// arrays: every voxel of the destination volume of interest is mapped by the
// inverse transform into the source and sampled there when the position
// lies inside the clipped source volume of interest (bounds inclusive, no
// margin); other voxels keep their content. A source of depth 1 goes to the
// two-dimensional affine warp.
//
// Positions are doubles. The one-buffer drivers form each row's start point
// from the destination indices with one fused multiply-add per axis; the
// plane-array drivers keep running sums. Along a row the one-buffer kernels
// index the position (start + i * step, one rounding) except the 32f
// trilinear one; the others add the step per voxel. The two forms may
// differ in the last bits, and so may the results near a bound or a
// half-integer. Interpolation runs in single precision.
#ifndef OVK_VOLUME_WARP_WARP_H
#define OVK_VOLUME_WARP_WARP_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovki.h"
#include "volume/warp/voxel.h"

namespace ovk::volume::warp {

// ---------------------------------------------------------------------------
// Row kernels: the columns first ... last of one destination row. Running:
// the position advances by one rounded addition per voxel; else it is
// start + i * step with one rounding.

// The source cell of a voxel some way ahead is fetched early: a rotated
// row crosses source rows and planes, and its lines are rarely in cache.
// The position is clamped to the box, so the address is always inside the
// source; it only steers the fetch.
constexpr int kAhead = 12;
template <class T, class Src>
inline void prefetchAhead(const Src& s, const Box& b, const double* p0, const double* st, int i) {
  const double di = i;
  const auto at = [di](double p, double step, int lo, int hi) {
    const double v = std::fma(di, step, p);
    return v > lo ? (v < hi ? truncI(v) : hi) : lo;  // NaN: lo
  };
  prefetchCell<T>(s, at(p0[0], st[0], b.lx, b.hx), at(p0[1], st[1], b.ly, b.hy), at(p0[2], st[2], b.lz, b.hz), b.hy);
}

template <class T, int Kind, bool Running, class Src>
void warpRow(const Src& s, Byte* dRow, const Box& b, int first, int last, const double* p0, const double* st) {
  if (first > last) return;
  constexpr std::int64_t sz = sizeof(T);
  const double lx = b.lx, hx = b.hx, ly = b.ly, hy = b.hy, lz = b.lz, hz = b.hz;
  const float* tbl = cubicTable(Kind);
  double run[3] = {p0[0], p0[1], p0[2]};
  const int count = last - first + 1;
  Byte* d = dRow + first * sz;
  for (int i = 0; i < count; ++i, d += sz) {
    if (i + kAhead < count) prefetchAhead<T>(s, b, p0, st, i + kAhead);
    double x, y, z;
    if constexpr (Running) {
      x = run[0], y = run[1], z = run[2];
      run[0] += st[0], run[1] += st[1], run[2] += st[2];
    } else if (i == 0) {
      x = p0[0], y = p0[1], z = p0[2];
    } else {
      const double di = i;
      x = std::fma(di, st[0], p0[0]), y = std::fma(di, st[1], p0[1]), z = std::fma(di, st[2], p0[2]);
    }
    if constexpr (Kind >= InterpCubic) {
      // Ordered tests: a NaN coordinate is computed, with the taps 0, 0, 1, 2
      // and zero weights along its axis.
      if (x < lx || x > hx || y < ly || y > hy || z < lz || z > hz) continue;
      const int ix = truncI(x), iy = truncI(y), iz = truncI(z);
      const float fx = static_cast<float>(x) - static_cast<float>(ix);
      const float fy = static_cast<float>(y) - static_cast<float>(iy);
      const float fz = static_cast<float>(z) - static_cast<float>(iz);
      cubicVoxel<T>(s, b, tbl, ix, iy, iz, fx, fy, fz, d);
    } else {
      if (!(lx <= x && x <= hx && ly <= y && y <= hy && lz <= z && z <= hz)) continue;  // NaN: outside
      if constexpr (Kind == InterpNearest) {
        const int ix = roundCurrent(x), iy = roundCurrent(y), iz = roundCurrent(z);
        store<T>(d, load<T>(s.planeAt(iz) + (ix + iy * s.row) * sz));
      } else {
        int ix = truncI(x), iy = truncI(y), iz = truncI(z);
        ix -= ix == b.hx, iy -= iy == b.hy, iz -= iz == b.hz;
        const float fx = static_cast<float>(x) - static_cast<float>(ix);
        const float fy = static_cast<float>(y) - static_cast<float>(iy);
        const float fz = static_cast<float>(z) - static_cast<float>(iz);
        storeLinear<T>(d, linearVoxel<T, std::is_same_v<T, float>, true>(s, ix, iy, iz, fx, fy, fz));
      }
    }
  }
}

// One-buffer kernels index the position, except the 32f trilinear kernel.
template <class T, int Kind>
void ownpr_WarpAffineChn(const OneBuffer<T>& s, Byte* dRow, const Box& b, int first, int last, const double* p0,
                         const double* st) {
  warpRow<T, Kind, std::is_same_v<T, float> && Kind == InterpLinear>(s, dRow, b, first, last, p0, st);
}
template <class T, int Kind>
void ownpr_WarpAffine(const PlaneArray<T>& s, Byte* dRow, const Box& b, int first, int last, const double* p0,
                      const double* st) {
  warpRow<T, Kind, true>(s, dRow, b, first, last, p0, st);
}

// ---------------------------------------------------------------------------
// Drivers: destination planes outer, rows inner, both ascending. The row
// start point is the source position of destination column x0:
// base(plane, row) + v[.][0] * x0.

struct DstBox {
  int x0, y0, z0, x1, y1, z1;
};

struct RowStarts {
  double a[3], B[3];
  RowStarts(const double* v, const DstBox& d) {
    const double X0 = d.x0, Y0 = d.y0, Z0 = d.z0;
    for (int i = 0; i < 3; ++i) {
      a[i] = v[4 * i] * X0;
      B[i] = std::fma(Z0, v[4 * i + 2], std::fma(Y0, v[4 * i + 1], v[4 * i + 3]));
    }
  }
};

template <class T, int Kind>
void ownrWarpAffineChn(const T* src, int srcRow, int srcPlane, T* dst, int dstRow, int dstPlane, Box sb, DstBox db,
                       const double* v) {
  if (db.z0 > db.z1 || db.y0 > db.y1) return;
  const OneBuffer<T> s{reinterpret_cast<const Byte*>(src), srcRow, srcPlane};
  const RowStarts rs(v, db);
  const double step[3] = {v[0], v[4], v[8]};
  Byte* d0 = reinterpret_cast<Byte*>(dst) + db.z0 * std::int64_t{dstPlane} + db.y0 * std::int64_t{dstRow};
  for (int k = 0; k <= db.z1 - db.z0; ++k) {
    double P[3];
    for (int i = 0; i < 3; ++i) P[i] = k == 0 ? rs.B[i] : std::fma(static_cast<double>(k), v[4 * i + 2], rs.B[i]);
    Byte* dPlane = d0 + k * std::int64_t{dstPlane};
    for (int r = 0; r <= db.y1 - db.y0; ++r) {
      double start[3];
      for (int i = 0; i < 3; ++i)
        start[i] = (r == 0 ? P[i] : std::fma(static_cast<double>(r), v[4 * i + 1], P[i])) + rs.a[i];
      ownpr_WarpAffineChn<T, Kind>(s, dPlane + r * std::int64_t{dstRow}, sb, db.x0, db.x1, start, step);
    }
  }
}

template <class T, int Kind>
void ownrWarpAffine(const T* const* src, T* const* dst, int srcRow, int dstRow, const double* v, Box sb, DstBox db) {
  if (db.z0 > db.z1 || db.y0 > db.y1) return;
  const PlaneArray<T> s{src, srcRow};
  const RowStarts rs(v, db);
  const double step[3] = {v[0], v[4], v[8]};
  double P[3] = {rs.B[0], rs.B[1], rs.B[2]};
  for (int k = 0; k <= db.z1 - db.z0; ++k) {
    Byte* dPlane = reinterpret_cast<Byte*>(load<T*>(dst + db.z0 + k)) + db.y0 * std::int64_t{dstRow};
    double R[3] = {P[0], P[1], P[2]};
    for (int r = 0; r <= db.y1 - db.y0; ++r) {
      const double start[3] = {R[0] + rs.a[0], R[1] + rs.a[1], R[2] + rs.a[2]};
      ownpr_WarpAffine<T, Kind>(s, dPlane + r * std::int64_t{dstRow}, sb, db.x0, db.x1, start, step);
      for (int i = 0; i < 3; ++i) R[i] += v[4 * i + 1];
    }
    for (int i = 0; i < 3; ++i) P[i] += v[4 * i + 2];
  }
}

template <class T>
using ChnDriver = void (*)(const T*, int, int, T*, int, int, Box, DstBox, const double*);
template <class T>
using PlaneDriver = void (*)(const T* const*, T* const*, int, int, const double*, Box, DstBox);

// Drivers by interpolation kind (slots 0 and 3 empty: those kinds are refused).
template <class T>
inline constexpr ChnDriver<T> kChnDrivers[8] = {
    nullptr, ownrWarpAffineChn<T, 1>, ownrWarpAffineChn<T, 2>, nullptr,
    ownrWarpAffineChn<T, 4>, ownrWarpAffineChn<T, 5>, ownrWarpAffineChn<T, 6>, ownrWarpAffineChn<T, 7>};
template <class T>
inline constexpr PlaneDriver<T> ownrWarpAffineInter[8] = {
    nullptr, ownrWarpAffine<T, 1>, ownrWarpAffine<T, 2>, nullptr,
    ownrWarpAffine<T, 4>, ownrWarpAffine<T, 5>, ownrWarpAffine<T, 6>, ownrWarpAffine<T, 7>};

// ---------------------------------------------------------------------------
// Checks, inverse, dispatch.

inline double fms(double p, double q, double s, double u) { return std::fma(p, q, -(s * u)); }

// Determinant of the linear part, c00 (c11 c22 - c12 c21) + c01 (c12 c20 -
// c10 c22) + c02 (c10 c21 - c11 c20). A coefficient that is not finite would
// let a NaN determinant through and give positions of no meaning: such a
// transform is refused as singular.
inline bool singular(const double* c) {
  for (int i = 0; i < 12; ++i)
    if (!std::isfinite(c[i])) return true;
  const double a1 = std::fma(c[10], c[5], -(c[9] * c[6]));
  const double a2 = std::fma(c[8], c[6], -(c[4] * c[10]));
  const double a3 = std::fma(-c[4], c[9], c[8] * c[5]);
  const double det = std::fma(c[1], a2, std::fma(-c[2], a3, c[0] * a1));
  return std::fabs(det) < 1e-10;
}

// [M^-1 | -M^-1 t] by cofactors and one reciprocal of the determinant.
inline StatusCode ownrGetInverseMatrix(const double* m, double* out) {
  const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8], j = m[9],
               k = m[10], l = m[11];
  const double A = fms(k, f, g, j), B = fms(e, k, i, g), C = fms(e, j, i, f);
  const double det = std::fma(c, C, -std::fma(-a, A, b * B));
  if (!(std::fabs(det) >= 1e-10)) return StatusSingularCoefficients;
  const double r = 1.0 / det;
  const double P = fms(l, g, h, k), Q = fms(h, j, l, f), R = fms(h, c, d, g), S = fms(d, f, h, b),
               T = fms(l, c, d, k), U = std::fma(-b, l, d * j);
  out[0] = A * r, out[1] = fms(c, j, b, k) * r, out[2] = fms(b, g, c, f) * r;
  out[3] = std::fma(f, T, -std::fma(R, j, b * P)) * r;
  out[4] = B * -r, out[5] = fms(a, k, c, i) * r, out[6] = fms(c, e, a, g) * r;
  out[7] = std::fma(-e, T, std::fma(i, R, a * P)) * r;
  out[8] = C * r, out[9] = fms(b, i, a, j) * r, out[10] = fms(a, f, b, e) * r;
  out[11] = std::fma(-e, U, std::fma(i, S, a * Q)) * r;
  return StatusOk;
}

// The x, y and constant terms of the first two rows as a bilinear warp with
// zero xy terms.
struct Plane2D {
  double c[2][4];
  explicit Plane2D(const double* m) {
    for (int i = 0; i < 2; ++i) c[i][0] = 0.0, c[i][1] = m[4 * i], c[i][2] = m[4 * i + 1], c[i][3] = m[4 * i + 3];
  }
};

inline StatusCode warpBilinear2D(const std::uint8_t* s, ImageSize ss, int sr, ImageRect sq, std::uint8_t* d, int dr,
                                 ImageRect dq, const double c[2][4], int k, std::uint8_t* buf) {
  return ovkiWarpBilinear_8u_C1R(s, ss, sr, sq, d, dr, dq, c, k, buf);
}
inline StatusCode warpBilinear2D(const std::uint16_t* s, ImageSize ss, int sr, ImageRect sq, std::uint16_t* d, int dr,
                                 ImageRect dq, const double c[2][4], int k, std::uint8_t* buf) {
  return ovkiWarpBilinear_16u_C1R(s, ss, sr, sq, d, dr, dq, c, k, buf);
}
inline StatusCode warpBilinear2D(const float* s, ImageSize ss, int sr, ImageRect sq, float* d, int dr, ImageRect dq,
                                 const double c[2][4], int k, std::uint8_t* buf) {
  return ovkiWarpBilinear_32f_C1R(s, ss, sr, sq, d, dr, dq, c, k, buf);
}

// The caller's 3 x 4 coefficients, copied: they may sit at any address.
struct Coeffs {
  double v[12];
  bool given;
  explicit Coeffs(const void* p) : v{}, given(p != nullptr) {
    if (p) std::memcpy(v, p, sizeof v);
  }
  operator const double*() const { return v; }
};

// What the checks leave for the three-dimensional path.
struct Prepared {
  Box sb;
  DstBox db;
  int kind;
  double inv[12];
};

// The checks up to the depth-1 hand-off: StatusOk to go on.
inline StatusCode checkWarp(const void* src, VolumeSize sv, VolumeRegion sr, const void* dst, VolumeRegion dr,
                            const Coeffs& c, int interp) {
  if (!src || !dst || !c.given) return StatusNullPointer;
  if (sv.width < 1 || sv.height < 1 || sv.depth < 1) return StatusBadSize;
  if (badRegion(sr) || badRegion(dr)) return StatusBadSize;
  if (singular(c)) return StatusSingularCoefficients;
  if (!kindOk(interp)) return StatusBadInterpolation;
  return StatusOk;
}

// Origin test, clipping, lowering of the kind for small sources, inverse.
inline StatusCode prepare(VolumeSize sv, VolumeRegion sr, VolumeRegion dr, const double* c, int interp, Prepared& p) {
  if (sr.x >= sv.width || sr.y >= sv.height || sr.z >= sv.depth) return StatusVolumeOriginOutside;
  const int w = std::min(sr.width, sv.width - sr.x), h = std::min(sr.height, sv.height - sr.y),
            d = std::min(sr.depth, sv.depth - sr.z);
  p.sb = {sr.x, sr.x + w - 1, sr.y, sr.y + h - 1, sr.z, sr.z + d - 1};
  p.db = {dr.x, dr.y, dr.z, dr.x + dr.width - 1, dr.y + dr.height - 1, dr.z + dr.depth - 1};
  p.kind = interp;
  if ((sv.width < 4 || sv.height < 4 || sv.depth < 4) && p.kind >= InterpCubic) p.kind = InterpLinear;
  if (sv.width == 1 || sv.height == 1) p.kind = InterpNearest;
  return ownrGetInverseMatrix(c, p.inv);
}

template <class T>
StatusCode warpV(const T* src, VolumeSize sv, int srcStep, int srcPlaneStep, VolumeRegion sr, T* dst, int dstStep,
                 int dstPlaneStep, VolumeRegion dr, const void* coeffs, int interp, std::uint8_t* buf) {
  const Coeffs c(coeffs);
  StatusCode st = checkWarp(src, sv, sr, dst, dr, c, interp);
  if (st != StatusOk) return st;
  if (sv.depth == 1) {
    const Plane2D q(c);
    return warpBilinear2D(src, {sv.width, sv.height}, srcStep, {sr.x, sr.y, sr.width, sr.height}, dst, dstStep,
                          {dr.x, dr.y, dr.width, dr.height}, q.c, interp, buf);
  }
  Prepared p;
  if ((st = prepare(sv, sr, dr, c, interp, p)) != StatusOk) return st;
  const int rowElems = srcStep >> (sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : 2);
  kChnDrivers<T>[p.kind](src, rowElems, srcPlaneStep, dst, dstStep, dstPlaneStep, p.sb, p.db, p.inv);
  return StatusOk;
}

template <class T>
StatusCode warpPV(const T* const* src, VolumeSize sv, int srcStep, VolumeRegion sr, T* const* dst, int dstStep,
                  VolumeRegion dr, const void* coeffs, int interp, std::uint8_t* buf) {
  const Coeffs c(coeffs);
  StatusCode st = checkWarp(src, sv, sr, dst, dr, c, interp);
  if (st != StatusOk) return st;
  if (sv.depth == 1) {
    const Plane2D q(c);
    return warpBilinear2D(load<const T*>(src), {sv.width, sv.height}, srcStep, {sr.x, sr.y, sr.width, sr.height},
                          load<T*>(dst), dstStep, {dr.x, dr.y, dr.width, dr.height}, q.c, interp, buf);
  }
  Prepared p;
  if ((st = prepare(sv, sr, dr, c, interp, p)) != StatusOk) return st;
  const int rowElems = srcStep >> (sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : 2);
  ownrWarpAffineInter<T>[p.kind](src, dst, rowElems, dstStep, p.inv, p.sb, p.db);
  return StatusOk;
}

inline StatusCode warpBufSize(VolumeSize sv, VolumeRegion sr, VolumeRegion dr, const void* coeffs, int nChannel,
                              int interp, int* size) {
  if (!size || !coeffs) return StatusNullPointer;
  const Coeffs c(coeffs);
  if (sv.width < 1 || sv.height < 1 || sv.depth < 1) return StatusBadSize;
  if (badRegion(sr) || badRegion(dr)) return StatusBadSize;
  if (nChannel != 1) return StatusBadChannelNumber;
  if (!kindOk(interp)) return StatusBadInterpolation;
  if (sv.depth != 1) {
    store<int>(size, 0);
    return StatusOk;
  }
  const Plane2D q(c);
  return ovkiWarpBilinearGetBufferSize({sv.width, sv.height}, {sr.x, sr.y, sr.width, sr.height},
                                       {dr.x, dr.y, dr.width, dr.height}, WarpForward, q.c, interp, size);
}

}  // namespace ovk::volume::warp

#endif  // OVK_VOLUME_WARP_WARP_H
