// Volume remap, one channel, 8u, 16u and 32f, one buffer or plane arrays:
// destination voxel i of a row takes the source sampled at the position
// held by the three 32f maps, in voxel units of the whole source volume,
// when that position lies inside the clipped source volume of interest
// (bounds inclusive, compared in single precision); other voxels keep their
// content. A source of depth 1 goes to the two-dimensional remap.
//
// Positions stay in single precision. Nearest and linear skip NaN
// positions (they name no voxel); the cubic kinds compute them with the
// taps 0, 0, 1, 2 and zero weights along that axis.
#ifndef OVK_VOLUME_REMAP_REMAP_H
#define OVK_VOLUME_REMAP_REMAP_H

#include <algorithm>
#include <cstdint>

#include "ovki.h"
#include "volume/warp/voxel.h"

namespace ovk::volume::remap {

using warp::Box;
using warp::Byte;
using warp::OneBuffer;
using warp::PlaneArray;

// ---------------------------------------------------------------------------
// Row kernels: the n voxels of one destination row and its three map rows.
// UpperX: the x step of the trilinear sum fuses the upper product (the 32f
// one-buffer kernel); the others fuse the lower one.

// The source cell of a voxel some way ahead is fetched early: map
// positions wander through the source, and its lines are rarely in cache.
// The position is clamped to the box, so the address is always inside the
// source (a NaN clamps to the lowest bound).
constexpr int kAhead = 12;
template <class T, class Src>
inline void prefetchAhead(const Src& s, const Box& b, const Byte* mx, const Byte* my, const Byte* mz, int i) {
  const auto at = [i](const Byte* m, int lo, int hi) {
    return std::min(std::max(warp::truncI(load<float>(m + 4 * std::int64_t{i})), lo), hi);
  };
  warp::prefetchCell<T>(s, at(mx, b.lx, b.hx), at(my, b.ly, b.hy), at(mz, b.lz, b.hz), b.hy);
}

template <class T, int Kind, bool UpperX, class Src>
void remapRow(const Src& s, Byte* d, const Box& b, int n, const Byte* mx, const Byte* my, const Byte* mz) {
  if (n < 1) return;
  constexpr std::int64_t sz = sizeof(T);
  const float lx = static_cast<float>(b.lx), hx = static_cast<float>(b.hx), ly = static_cast<float>(b.ly),
              hy = static_cast<float>(b.hy), lz = static_cast<float>(b.lz), hz = static_cast<float>(b.hz);
  const float* tbl = warp::cubicTable(Kind);
  for (int i = 0; i < n; ++i, d += sz) {
    if (i + kAhead < n) prefetchAhead<T>(s, b, mx, my, mz, i + kAhead);
    const float x = load<float>(mx + 4 * std::int64_t{i}), y = load<float>(my + 4 * std::int64_t{i});
    if constexpr (Kind >= InterpCubic) {
      if (x < lx || y < ly || x > hx || y > hy) continue;
      const float z = load<float>(mz + 4 * std::int64_t{i});
      if (z < lz || z > hz) continue;
      const int ix = warp::truncI(x), iy = warp::truncI(y), iz = warp::truncI(z);
      warp::cubicVoxel<T>(s, b, tbl, ix, iy, iz, x - static_cast<float>(ix), y - static_cast<float>(iy),
                          z - static_cast<float>(iz), d);
    } else {
      if (!(lx <= x && x <= hx && ly <= y && y <= hy)) continue;
      const float z = load<float>(mz + 4 * std::int64_t{i});
      if (!(lz <= z && z <= hz)) continue;
      if constexpr (Kind == InterpNearest) {
        const int ix = warp::roundCurrent(x), iy = warp::roundCurrent(y), iz = warp::roundCurrent(z);
        store<T>(d, load<T>(s.planeAt(iz) + (ix + iy * s.row) * sz));
      } else {
        int ix = warp::truncI(x), iy = warp::truncI(y), iz = warp::truncI(z);
        ix -= ix == b.hx, iy -= iy == b.hy, iz -= iz == b.hz;
        const float r = warp::linearVoxel<T, UpperX, false>(s, ix, iy, iz, x - static_cast<float>(ix),
                                                            y - static_cast<float>(iy), z - static_cast<float>(iz));
        warp::storeLinear<T>(d, r);
      }
    }
  }
}

template <class T, int Kind>
void ownpr_RemapChn(const OneBuffer<T>& s, Byte* d, const Box& b, int n, const Byte* mx, const Byte* my,
                    const Byte* mz) {
  remapRow<T, Kind, std::is_same_v<T, float>>(s, d, b, n, mx, my, mz);
}
template <class T, int Kind>
void ownpr_Remap(const PlaneArray<T>& s, Byte* d, const Box& b, int n, const Byte* mx, const Byte* my,
                 const Byte* mz) {
  remapRow<T, Kind, false>(s, d, b, n, mx, my, mz);
}

// ---------------------------------------------------------------------------
// Drivers: destination planes outer, rows inner, both ascending; every step
// widened to 64 bits before the address arithmetic.

template <class T, int Kind>
void ownrRemapChn(const T* src, int srcRow, int srcPlane, T* dst, int dstRow, int dstPlane, VolumeSize dv,
                  const float* xm, const float* ym, const float* zm, int mapRow, int mapPlane, Box b) {
  const OneBuffer<T> s{reinterpret_cast<const Byte*>(src), srcRow, srcPlane};
  for (int p = 0; p < dv.depth; ++p) {
    const std::int64_t dOff = p * std::int64_t{dstPlane}, mOff = p * std::int64_t{mapPlane};
    for (int r = 0; r < dv.height; ++r) {
      const std::int64_t dr = dOff + r * std::int64_t{dstRow}, mr = mOff + r * std::int64_t{mapRow};
      ownpr_RemapChn<T, Kind>(s, reinterpret_cast<Byte*>(dst) + dr, b, dv.width,
                              reinterpret_cast<const Byte*>(xm) + mr, reinterpret_cast<const Byte*>(ym) + mr,
                              reinterpret_cast<const Byte*>(zm) + mr);
    }
  }
}

template <class T, int Kind>
void ownrRemap(const T* const* src, T* const* dst, int srcRow, int dstRow, const float* const* xm,
               const float* const* ym, const float* const* zm, int mapRow, Box b, VolumeSize dv) {
  const PlaneArray<T> s{src, srcRow};
  for (int p = 0; p < dv.depth; ++p) {
    Byte* dPlane = reinterpret_cast<Byte*>(load<T*>(dst + p));
    const Byte* xPlane = reinterpret_cast<const Byte*>(load<const float*>(xm + p));
    const Byte* yPlane = reinterpret_cast<const Byte*>(load<const float*>(ym + p));
    const Byte* zPlane = reinterpret_cast<const Byte*>(load<const float*>(zm + p));
    for (int r = 0; r < dv.height; ++r) {
      const std::int64_t dr = r * std::int64_t{dstRow}, mr = r * std::int64_t{mapRow};
      ownpr_Remap<T, Kind>(s, dPlane + dr, b, dv.width, xPlane + mr, yPlane + mr, zPlane + mr);
    }
  }
}

template <class T>
using ChnDriver = void (*)(const T*, int, int, T*, int, int, VolumeSize, const float*, const float*, const float*, int,
                           int, Box);
template <class T>
using PlaneDriver = void (*)(const T* const*, T* const*, int, int, const float* const*, const float* const*,
                             const float* const*, int, Box, VolumeSize);

// Drivers by interpolation kind (slots 0 and 3 empty: those kinds are refused).
template <class T>
inline constexpr ChnDriver<T> kChnDrivers[8] = {nullptr,
                                                ownrRemapChn<T, 1>,
                                                ownrRemapChn<T, 2>,
                                                nullptr,
                                                ownrRemapChn<T, 4>,
                                                ownrRemapChn<T, 5>,
                                                ownrRemapChn<T, 6>,
                                                ownrRemapChn<T, 7>};
template <class T>
inline constexpr PlaneDriver<T> ownrRemapInter[8] = {nullptr,
                                                     ownrRemap<T, 1>,
                                                     ownrRemap<T, 2>,
                                                     nullptr,
                                                     ownrRemap<T, 4>,
                                                     ownrRemap<T, 5>,
                                                     ownrRemap<T, 6>,
                                                     ownrRemap<T, 7>};

// ---------------------------------------------------------------------------
// Checks and dispatch.

inline StatusCode remap2D(const std::uint8_t* s, ImageSize ss, int sr, ImageRect q, const float* xm, int xs,
                          const float* ym, int ys, std::uint8_t* d, int ds, ImageSize dv, int k) {
  return ovkiRemap_8u_C1R(s, ss, sr, q, xm, xs, ym, ys, d, ds, dv, k);
}
inline StatusCode remap2D(const std::uint16_t* s, ImageSize ss, int sr, ImageRect q, const float* xm, int xs,
                          const float* ym, int ys, std::uint16_t* d, int ds, ImageSize dv, int k) {
  return ovkiRemap_16u_C1R(s, ss, sr, q, xm, xs, ym, ys, d, ds, dv, k);
}
inline StatusCode remap2D(const float* s, ImageSize ss, int sr, ImageRect q, const float* xm, int xs, const float* ym,
                          int ys, float* d, int ds, ImageSize dv, int k) {
  return ovkiRemap_32f_C1R(s, ss, sr, q, xm, xs, ym, ys, d, ds, dv, k);
}

struct Prepared {
  Box b;
  int kind;
};

inline StatusCode checkRemap(const void* src, VolumeSize sv, VolumeRegion sr, const void* xm, const void* ym,
                             const void* zm, const void* dst, VolumeSize dv, int interp) {
  if (!src || !dst || !xm || !ym || !zm) return StatusNullPointer;
  if (sv.width < 1 || sv.height < 1 || sv.depth < 1) return StatusBadSize;
  if (warp::badRegion(sr)) return StatusBadSize;
  if (dv.width < 1 || dv.height < 1 || dv.depth < 1) return StatusBadSize;
  if (!warp::kindOk(interp)) return StatusBadInterpolation;
  return StatusOk;
}

// Origin test, clipping, lowering of the kind for small sources.
inline StatusCode prepare(VolumeSize sv, VolumeRegion sr, int interp, Prepared& p) {
  if (sr.x >= sv.width || sr.y >= sv.height || sr.z >= sv.depth) return StatusVolumeOriginOutside;
  const int w = std::min(sr.width, sv.width - sr.x), h = std::min(sr.height, sv.height - sr.y),
            d = std::min(sr.depth, sv.depth - sr.z);
  p.b = {sr.x, sr.x + w - 1, sr.y, sr.y + h - 1, sr.z, sr.z + d - 1};
  p.kind = interp;
  if (sv.width < 4 || sv.height < 4 || sv.depth < 4) {
    if (p.kind >= InterpCubic) p.kind = InterpLinear;
    if (sv.width == 1 || sv.height == 1) p.kind = InterpNearest;
  }
  return StatusOk;
}

template <class T>
inline int rowElems(int step) {
  return step >> (sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : 2);
}

template <class T>
StatusCode remapV(const T* src, VolumeSize sv, int srcStep, int srcPlaneStep, VolumeRegion sr, const float* xm,
                  const float* ym, const float* zm, int mapStep, int mapPlaneStep, T* dst, int dstStep,
                  int dstPlaneStep, VolumeSize dv, int interp) {
  StatusCode st = checkRemap(src, sv, sr, xm, ym, zm, dst, dv, interp);
  if (st != StatusOk) return st;
  if (sv.depth == 1)
    return remap2D(src, {sv.width, sv.height}, srcStep, {sr.x, sr.y, sr.width, sr.height}, xm, mapStep, ym, mapStep,
                   dst, dstStep, {dv.width, dv.height}, interp);
  Prepared p;
  if ((st = prepare(sv, sr, interp, p)) != StatusOk) return st;
  kChnDrivers<T>[p.kind](src, rowElems<T>(srcStep), srcPlaneStep, dst, dstStep, dstPlaneStep, dv, xm, ym, zm, mapStep,
                         mapPlaneStep, p.b);
  return StatusOk;
}

template <class T>
StatusCode remapPV(const T* const* src, VolumeSize sv, int srcStep, VolumeRegion sr, const float* const* xm,
                   const float* const* ym, const float* const* zm, int mapStep, T* const* dst, int dstStep,
                   VolumeSize dv, int interp) {
  StatusCode st = checkRemap(src, sv, sr, xm, ym, zm, dst, dv, interp);
  if (st != StatusOk) return st;
  if (sv.depth == 1)
    return remap2D(load<const T*>(src), {sv.width, sv.height}, srcStep, {sr.x, sr.y, sr.width, sr.height},
                   load<const float*>(xm), mapStep, load<const float*>(ym), mapStep, load<T*>(dst), dstStep,
                   {dv.width, dv.height}, interp);
  Prepared p;
  if ((st = prepare(sv, sr, interp, p)) != StatusOk) return st;
  ownrRemapInter<T>[p.kind](src, dst, rowElems<T>(srcStep), dstStep, xm, ym, zm, mapStep, p.b, dv);
  return StatusOk;
}

}  // namespace ovk::volume::remap

#endif  // OVK_VOLUME_REMAP_REMAP_H
