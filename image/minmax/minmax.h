// Minimum and maximum filters over a rectangular mask, separable: each
// source row is reduced along the mask width once into the window engine's
// ring, and every output row reduces the mask height of ring rows. Border
// words as for every window filter; AC4 reduces colour channels only and
// leaves the destination alpha untouched.
//
// Floats take the newer operand whenever either is NaN (the running extreme
// of the taps after the last NaN), rows reduced top to bottom.
#ifndef OVK_IMAGE_MINMAX_MINMAX_H
#define OVK_IMAGE_MINMAX_MINMAX_H

#include <cstdint>
#include <type_traits>

#include "image/filter/engine.h"
#include "image/frame/move.h"
#include "ovktypes.h"

namespace ovk::image::minmax {

template <bool kMax, class T>
inline T pick(T acc, T v) {
  if constexpr (kMax)
    return acc > v ? acc : v;
  else
    return acc < v ? acc : v;
}

// out[i] = extreme of in[i + k stride], k < taps, for i < n.
// d[i] = extreme of a[i] and b[i]; the operands never overlap d.
template <bool kMax, class T>
inline void pickRun(const T* __restrict a, const T* __restrict b, T* __restrict d, int n) {
  for (int i = 0; i < n; ++i) d[i] = pick<kMax>(a[i], b[i]);
}

// d[i] = extreme of d[i] and b[i].
template <bool kMax, class T>
inline void pickInto(T* __restrict d, const T* __restrict b, int n) {
  for (int i = 0; i < n; ++i) d[i] = pick<kMax>(d[i], b[i]);
}

template <bool kMax, class T>
inline void reduceRow(const T* in, T* out, int n, int taps, int stride) {
  if (taps == 1) {
    for (int i = 0; i < n; ++i) out[i] = in[i];
    return;
  }
  pickRun<kMax>(in, in + stride, out, n);
  for (int k = 2; k < taps; ++k) pickInto<kMax>(out, in + k * stride, n);
}

// Column pass into the destination row: whole pixels, or the colour
// channels of four-element pixels.
template <bool kMax, class T, bool kAlpha>
inline void reduceColumn(const T* const* rows, int kh, T* dst, int n) {
  constexpr int kBlock = 256;
  T acc[kBlock];
  for (int b = 0; b < n; b += kBlock) {
    const int m = n - b < kBlock ? n - b : kBlock;
    if (kh == 1)
      for (int i = 0; i < m; ++i) acc[i] = rows[0][b + i];
    else
      pickRun<kMax>(rows[0] + b, rows[1] + b, acc, m);
    for (int r = 2; r < kh; ++r) pickInto<kMax>(acc, rows[r] + b, m);
    if constexpr (kAlpha) {
      for (int i = 0; i < m; ++i)
        if (((b + i) & 3) != 3) dst[b + i] = acc[i];
    } else {
      for (int i = 0; i < m; ++i) dst[b + i] = acc[i];
    }
  }
}

constexpr std::int64_t ceil32(std::int64_t v) { return (v + 31) & ~std::int64_t{31}; }

// Work-buffer bytes for a ROI, mask, element size and channel count.
inline std::int64_t bufferBytes(ImageSize roi, ImageSize mask, int e, int n, bool isFloat) {
  const std::int64_t W = roi.width, H = roi.height, mw = mask.width, mh = mask.height;
  const std::int64_t ax = (mw - 1) / 2, ay = (mh - 1) / 2, rx = mw - 1 - ax, ry = mh - 1 - ay;
  (void)ay;
  std::int64_t S;
  if (mw < W && mh < H) {
    const std::int64_t A = ry == 0 ? 0 : (W + mw - 1) * (mh - 1 + ry);
    const std::int64_t B = rx == 0 ? 0 : (mw - 1 + rx) * (H + mh - 1);
    S = A > B ? A : B;
  } else {
    S = (W + mw - 1) * (H + mh - 1);
  }
  return ceil32(S * e * n) + mh * ceil32(W * n * e) + ceil32(mw * n * e) + (isFloat ? 64 : 0) + 32;
}

inline StatusCode getBufferSize(ImageSize roi, ImageSize mask, DataTypeCode type, int channels, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 1 || mask.height < 1) return StatusBadMaskSize;
  if (channels != 1 && channels != 3 && channels != 4) return StatusBadChannelNumber;
  int e;
  switch (type) {
    case Type8u: e = 1; break;
    case Type16u:
    case Type16s: e = 2; break;
    case Type32f: e = 4; break;
    default: return StatusBadDataType;
  }
  const std::int64_t size = bufferBytes(roi, mask, e, channels, type == Type32f);
  if (size >= (std::int64_t{1} << 31)) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

// Layout codes: 1, 3, 4 whole pixels; 9 AC4.
template <bool kMax, class T, int kLayout>
StatusCode filterMinMax(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, ImageSize mask, int border,
                        const T* pValue, std::uint8_t* pBuffer) {
  constexpr int C = kLayout == 9 ? 4 : kLayout;
  constexpr bool kAlpha = kLayout == 9;
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 1 || mask.height < 1) return StatusBadMaskSize;
  if (static_cast<unsigned>(border) >= 256) return StatusBadBorderType;
  const int kind = border & 0xF;
  const bool validKind = kind == BorderReplicate || kind == BorderMirror || kind == BorderConstant;
  T local[4] = {};
  if (border != BorderInMemAll) {
    if (!validKind) return StatusBadBorderType;
    if (kind == BorderConstant) {
      if (pValue == nullptr) return StatusNullPointer;
      for (int c = 0; c < (kAlpha ? 3 : C); ++c) local[c] = pValue[c];
    }
  }
  if (mask.width == 1 && mask.height == 1) {
    if constexpr (kAlpha)
      return copyImageAC4(pSrc, srcStep, pDst, dstStep, roi.width, roi.height);
    else
      return copyImage<T, C>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height);
  }
  const window::Frame f{roi.width, roi.height, C, mask.width, mask.height, (mask.width - 1) >> 1,
                        (mask.height - 1) >> 1, kind, static_cast<unsigned>(border) & 0xF0u};
  const std::size_t work =
      static_cast<std::size_t>(bufferBytes(roi, mask, sizeof(T), C, std::is_floating_point_v<T>) - 32);
  const int kw = mask.width, kh = mask.height;
  window::slide<T, T, window::kReduce>(
      pSrc, srcStep, f, local, pBuffer, work,
      [&](const T* in, T* out, int pixels) { reduceRow<kMax>(in, out, pixels * C, kw, C); },
      [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
        reduceColumn<kMax, T, kAlpha>(rows, kh, window::rowPtr(pDst, dstStep, y) + x0 * C, n * C);
      });
  return StatusOk;
}

}  // namespace ovk::image::minmax

#endif  // OVK_IMAGE_MINMAX_MINMAX_H
