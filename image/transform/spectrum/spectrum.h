// Conversions around 2-D spectra: packing a full complex spectrum of a real
// image into the packed real layout, expanding a packed spectrum back to the
// full complex one (the missing half from conjugate symmetry), magnitude and
// phase of complex images or of packed spectra, and polar to Cartesian.
// Element math is the signal library's 1-D routines, one call per row; the
// functions here only move values (a conjugate flips the sign bit alone).
#ifndef OVK_IMAGE_TRANSFORM_SPECTRUM_SPECTRUM_H
#define OVK_IMAGE_TRANSFORM_SPECTRUM_SPECTRUM_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovks.h"
#include "ovktypes.h"

namespace ovk::image::spectrum {

using i64 = std::int64_t;

template <class T>
inline T* rowAt(T* p, i64 step, i64 y) {
  using B = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<B*>(p) + step * y);
}
inline float ldf(const void* p, i64 i) {
  float v;
  std::memcpy(&v, static_cast<const float*>(p) + i, sizeof v);
  return v;
}
inline void stf(void* p, i64 i, float v) { std::memcpy(static_cast<float*>(p) + i, &v, sizeof v); }
inline float neg(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, 4);
  b ^= 0x80000000u;
  std::memcpy(&v, &b, 4);
  return v;
}

// Checks shared by the functions of this family: pointers, then size, then
// steps (a zero width with a zero step is a size error).
inline StatusCode checkSizeSteps(ImageSize roi, int s1, int s2) {
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (s1 < 1 || s2 < 1) return StatusBadStep;
  return StatusOk;
}

// Full complex spectrum -> packed layout, channel by channel, plain copies.
// Only the kept half of the source is read.
template <int N>
StatusCode cplxExtendToPack(const Complex32f* pSrc, int srcStep, ImageSize roi, float* pDst, int dstStep) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (StatusCode st = checkSizeSteps(roi, srcStep, dstStep)) return st;
  const i64 w = roi.width, h = roi.height, mx = (w - 1) / 2, my = (h - 1) / 2;
  // Float index of part `im` of channel c of source pixel (r, x).
  auto src = [&](i64 r, i64 x, int c, int im) { return ldf(rowAt(pSrc, srcStep, r), (x * N + c) * 2 + im); };
  auto put = [&](i64 r, i64 x, int c, float v) { stf(rowAt(pDst, dstStep, r), x * N + c, v); };
  for (int c = 0; c < N; ++c) {
    put(0, 0, c, src(0, 0, c, 0));
    for (i64 r = 0; r < h; ++r)
      for (i64 k = 1; k <= mx; ++k) {
        put(r, 2 * k - 1, c, src(r, k, c, 0));
        put(r, 2 * k, c, src(r, k, c, 1));
      }
    auto column = [&](i64 dx, i64 sx) {
      for (i64 j = 1; j <= my; ++j) {
        put(2 * j - 1, dx, c, src(j, sx, c, 0));
        put(2 * j, dx, c, src(j, sx, c, 1));
      }
      if (h % 2 == 0) put(h - 1, dx, c, src(h / 2, sx, c, 0));
    };
    column(0, 0);
    if (w % 2 == 0) {
      put(0, w - 1, c, src(0, w / 2, c, 0));
      column(w - 1, w / 2);
    }
  }
  return StatusOk;
}

// Row v of the full spectrum held by a packed source of N interleaved
// channels, into `out` (W * N complex values, pixel-interleaved). Every value
// comes from the packed source itself.
template <int N>
void expandRow(const float* pSrc, i64 step, i64 w, i64 h, i64 v, void* out) {
  const i64 mx = (w - 1) / 2, my = (h - 1) / 2;
  const float* row = rowAt(pSrc, step, v);
  const i64 mr = (h - v) % h;
  const float* mirror = rowAt(pSrc, step, mr);
  auto set = [&](i64 u, int c, float re, float im) {
    stf(out, (u * N + c) * 2, re);
    stf(out, (u * N + c) * 2 + 1, im);
  };
  // Columns held as vertical pairs: column 0 and, for even W, column W - 1.
  auto pairColumn = [&](i64 u, i64 col) {
    for (int c = 0; c < N; ++c) {
      const i64 x = col * N + c;
      if (v == 0) {
        set(u, c, ldf(rowAt(pSrc, step, 0), x), 0.0f);
      } else if (h % 2 == 0 && v == h / 2) {
        set(u, c, ldf(rowAt(pSrc, step, h - 1), x), 0.0f);
      } else if (v <= my) {
        set(u, c, ldf(rowAt(pSrc, step, 2 * v - 1), x), ldf(rowAt(pSrc, step, 2 * v), x));
      } else {
        const i64 m = h - v;
        set(u, c, ldf(rowAt(pSrc, step, 2 * m - 1), x), neg(ldf(rowAt(pSrc, step, 2 * m), x)));
      }
    }
  };
  pairColumn(0, 0);
  if (w % 2 == 0) pairColumn(w / 2, w - 1);
  for (i64 k = 1; k <= mx; ++k)
    for (int c = 0; c < N; ++c) {
      set(k, c, ldf(row, (2 * k - 1) * N + c), ldf(row, 2 * k * N + c));
      set(w - k, c, ldf(mirror, (2 * k - 1) * N + c), neg(ldf(mirror, 2 * k * N + c)));
    }
}

// Packed -> full complex spectrum, one channel.
inline StatusCode packToCplxExtend(const float* pSrc, ImageSize roi, int srcStep, Complex32f* pDst, int dstStep) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (StatusCode st = checkSizeSteps(roi, srcStep, dstStep)) return st;
  const i64 w = roi.width, h = roi.height;
  // Each row is expanded straight from the packed source, so the lower half
  // equals the conjugate mirror of the upper half bit for bit.
  for (i64 v = 0; v < h; ++v) expandRow<1>(pSrc, srcStep, w, h, v, rowAt(pDst, dstStep, v));
  return StatusOk;
}

// Magnitude or phase of every pixel of a complex image, one 1-D call per row
// over W * N values; the first failing row status is kept (none can fail once
// the checks passed).
using RowOp = StatusCode (*)(const Complex32f*, float*, int);

template <int N>
StatusCode cplxRows(RowOp op, const Complex32f* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (StatusCode st = checkSizeSteps(roi, srcStep, dstStep)) return st;
  StatusCode first = StatusOk;
  for (i64 y = 0; y < roi.height; ++y) {
    const StatusCode st = op(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), roi.width * N);
    if (first == StatusOk) first = st;
  }
  return first;
}

template <int N>
StatusCode polarToCart(const float* pMagn, const float* pPhase, int srcStep, ImageSize roi, Complex32f* pDst,
                       int dstStep) {
  if (!pMagn || !pPhase || !pDst) return StatusNullPointer;
  if (StatusCode st = checkSizeSteps(roi, srcStep, dstStep)) return st;
  StatusCode first = StatusOk;
  for (i64 y = 0; y < roi.height; ++y) {
    const StatusCode st = ovksPolarToCart_32fc(rowAt(pMagn, srcStep, y), rowAt(pPhase, srcStep, y),
                                               rowAt(pDst, dstStep, y), roi.width * N);
    if (first == StatusOk) first = st;
  }
  return first;
}

// One row of W (or 3W) complex values plus the rounding of the buffer to 64.
inline StatusCode packBufferSize(int numChannels, ImageSize roi, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (roi.width < 1) return StatusBadSize;
  if (numChannels != 1 && numChannels != 3) return StatusBadChannelNumber;
  const i64 bytes = i64(8) * numChannels * roi.width + 64;
  if (bytes > INT32_MAX) return StatusBadSize;
  *pSize = int(bytes);
  return StatusOk;
}

// Magnitude or phase image of a packed spectrum: each full-spectrum row is
// expanded into the 64-aligned work row and handed to the 1-D routine.
template <int N>
StatusCode packRows(RowOp op, const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi,
                    std::uint8_t* pBuffer) {
  if (!pSrc || !pDst || !pBuffer) return StatusNullPointer;
  if (StatusCode st = checkSizeSteps(roi, srcStep, dstStep)) return st;
  auto* row = reinterpret_cast<Complex32f*>(pBuffer + ((64 - reinterpret_cast<std::uintptr_t>(pBuffer) % 64) % 64));
  for (i64 v = 0; v < roi.height; ++v) {
    expandRow<N>(pSrc, srcStep, roi.width, roi.height, v, row);
    op(row, rowAt(pDst, dstStep, v), roi.width * N);
  }
  return StatusOk;
}

}  // namespace ovk::image::spectrum

#endif
