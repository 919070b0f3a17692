// Minimum and maximum filters over a rectangular mask, separable. Integer
// whole-pixel layouts run column first (fused.h); floats and AC4, and
// integer regions whose work memory cannot hold the column-first rows, run
// row first: each source row is reduced along the mask width once into the
// window engine's ring, and every output row reduces the mask height of ring
// rows. Border words as for every window filter; AC4 reduces colour
// channels only and keeps the destination alpha: every output vector is
// stored with the alpha elements it read from the destination merged back
// unchanged, so no other thread may write the destination during the call
// (rows shorter than a vector skip alpha element by element; a 1 x 1 mask
// is the AC4 copy).
//
// Floats take the newer operand whenever either is NaN (the running extreme
// of the taps after the last NaN), rows reduced top to bottom.
#ifndef OVK_IMAGE_MINMAX_MINMAX_H
#define OVK_IMAGE_MINMAX_MINMAX_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "image/filter/engine.h"
#include "image/frame/move.h"
#include "image/minmax/fused.h"
#include "image/minmax/pick.h"
#include "ovktypes.h"
#include "core/simd/keep.h"

namespace ovk::image::minmax {

namespace hn = hwy::HWY_NAMESPACE;

// d[i] = extreme of tap(k)[i] over k < taps ascending, for i < n, in the
// colour channels only when kAlpha (n a multiple of four, alpha kept). Every
// output vector is reduced in registers, four at a time; the last one
// overlaps its predecessor instead of running a scalar tail.
template <bool kMax, class T, bool kAlpha, class Tap>
inline void reduceTaps(Tap tap, int taps, T* __restrict d, int n) {
  const hn::ScalableTag<T> dt;
  const int L = static_cast<int>(hn::Lanes(dt));
  if (n < L) {
    for (int i = 0; i < n; ++i) {
      if (kAlpha && (i & 3) == 3) continue;
      T acc = tap(0)[i];
      for (int k = 1; k < taps; ++k) acc = pick<kMax>(acc, tap(k)[i]);
      d[i] = acc;
    }
    return;
  }
  auto put = [&](decltype(hn::Zero(dt)) v, int i) {
    if constexpr (kAlpha)
      simd::storeThreeOfFour<simd::Keep::kBlend>(dt, v, d + i);
    else
      hn::StoreU(v, dt, d + i);
  };
  int i = 0;
  for (; i + 4 * L <= n; i += 4 * L) {
    const T* p = tap(0) + i;
    auto a0 = hn::LoadU(dt, p), a1 = hn::LoadU(dt, p + L);
    auto a2 = hn::LoadU(dt, p + 2 * L), a3 = hn::LoadU(dt, p + 3 * L);
    for (int k = 1; k < taps; ++k) {
      p = tap(k) + i;
      a0 = pickV<kMax>(dt, a0, hn::LoadU(dt, p));
      a1 = pickV<kMax>(dt, a1, hn::LoadU(dt, p + L));
      a2 = pickV<kMax>(dt, a2, hn::LoadU(dt, p + 2 * L));
      a3 = pickV<kMax>(dt, a3, hn::LoadU(dt, p + 3 * L));
    }
    put(a0, i);
    put(a1, i + L);
    put(a2, i + 2 * L);
    put(a3, i + 3 * L);
  }
  for (; i < n; i += L) {
    if (i > n - L) i = n - L;
    auto acc = hn::LoadU(dt, tap(0) + i);
    for (int k = 1; k < taps; ++k) acc = pickV<kMax>(dt, acc, hn::LoadU(dt, tap(k) + i));
    put(acc, i);
  }
}

// out[i] = extreme of in[i + k stride], k < taps ascending, for i < n.
template <bool kMax, class T>
inline void reduceRow(const T* in, T* out, int n, int taps, int stride) {
  reduceTaps<kMax, T, false>([in, stride](int k) { return in + k * stride; }, taps, out, n);
}

// d[i] = extreme of a[i] and a[i + k] for i < m; d may be a (in place,
// ascending), in which case a holds at least L - 1 elements past m + k.
template <bool kMax, class T>
inline void pickShift(const T* a, T* d, int m, int k, bool inPlace) {
  const hn::ScalableTag<T> dt;
  const int L = static_cast<int>(hn::Lanes(dt));
  int i = 0;
  for (; i + L <= m; i += L) hn::StoreU(pickV<kMax>(dt, hn::LoadU(dt, a + i), hn::LoadU(dt, a + i + k)), dt, d + i);
  if (i == m) return;
  if (inPlace || m < L) {
    for (; i < m; ++i) d[i] = pick<kMax>(a[i], a[i + k]);
  } else {
    i = m - L;
    hn::StoreU(pickV<kMax>(dt, hn::LoadU(dt, a + i), hn::LoadU(dt, a + i + k)), dt, d + i);
  }
}

// Integer rows under wide masks: windows of 2, 4, 8 ... taps are built by
// doubling in a block on the stack, and the mask is the extreme of two
// overlapping power-of-two windows. Integers only: the order of the picks
// differs from the left fold, which matters only for NaNs.
template <bool kMax, class T>
inline void reduceRowDoubling(const T* in, T* out, int n, int taps, int stride) {
  constexpr int kBlock = 2048;
  alignas(64) T tmp[kBlock + 128];
  const int halo = (taps - 1) * stride;
  const int chunk = kBlock - halo;
  for (int b = 0; b < n; b += chunk) {
    const int cn = n - b < chunk ? n - b : chunk;
    int w = 1, m = cn + halo;
    const T* a = in + b;
    for (; 2 * w <= taps; w *= 2) {
      m -= w * stride;
      pickShift<kMax>(a, tmp, m, w * stride, a == tmp);
      a = tmp;
    }
    if (w == taps)
      for (int i = 0; i < cn; ++i) out[b + i] = a[i];
    else
      pickShift<kMax>(a, out + b, cn, (taps - w) * stride, false);
  }
}

// Column pass into the destination row: whole pixels, or the colour
// channels of four-element pixels.
template <bool kMax, class T, bool kAlpha>
inline void reduceColumn(const T* const* rows, int kh, T* dst, int n) {
  reduceTaps<kMax, T, kAlpha>([rows](int k) { return rows[k]; }, kh, dst, n);
}

// d[i] = extreme of a[i] and b[i] (b null: a[i]) for i < m; in the colour
// channels only for AC4. d may be a: the overlapping last vector repeats
// picks, which integers absorb.
template <bool kMax, class T, bool kAlpha>
inline void pickRows(const T* a, const T* b, T* d, int m) {
  const hn::ScalableTag<T> dt;
  const int L = static_cast<int>(hn::Lanes(dt));
  if (m < L) {
    for (int i = 0; i < m; ++i)
      if (!kAlpha || (i & 3) != 3) d[i] = b ? pick<kMax>(a[i], b[i]) : a[i];
    return;
  }
  for (int i = 0; i < m; i += L) {
    if (i > m - L) i = m - L;
    auto v = hn::LoadU(dt, a + i);
    if (b) v = pickV<kMax>(dt, v, hn::LoadU(dt, b + i));
    if constexpr (kAlpha)
      simd::storeThreeOfFour<simd::Keep::kBlend>(dt, v, d + i);
    else
      hn::StoreU(v, dt, d + i);
  }
}

// Column pass for integers under tall masks, in blocks of kh output rows.
// At a block's first row the window holds exactly the block's rows, whose
// suffix extremes are kept; every later row of the block is the extreme of
// one suffix and of the running extreme of the rows that have entered since.
// Three picks per element whatever the height. The kh + 1 rows of
// `stride` elements live in the work memory beyond what the engine needs for
// whole rows, or else in a stack block under tiles of at most
// stackTile(kh, C) pixels.
template <bool kMax, class T, bool kAlpha>
struct BlockColumn {
  static constexpr int kStackBytes = 32 << 10;
  T* buf;
  int kh, stride;

  static std::int64_t stackTile(int kh, int pixelElems) {
    return kStackBytes / (static_cast<std::int64_t>(kh + 1) * pixelElems * static_cast<std::int64_t>(sizeof(T))) &
           ~31;
  }
  void row(std::int64_t y, const T* const* rows, T* dst, int n) {
    T* suffix = buf;  // kh rows of stride elements
    T* run = buf + static_cast<std::size_t>(kh) * stride;
    const int j = static_cast<int>(y % kh);
    if (j == 0) {
      T* last = suffix + static_cast<std::size_t>(kh - 1) * stride;
      pickRows<kMax, T, false>(rows[kh - 1], nullptr, last, n);
      for (int r = kh - 2; r >= 0; --r)
        pickRows<kMax, T, false>(rows[r], suffix + static_cast<std::size_t>(r + 1) * stride,
                                 suffix + static_cast<std::size_t>(r) * stride, n);
      pickRows<kMax, T, kAlpha>(suffix, nullptr, dst, n);
      return;
    }
    pickRows<kMax, T, false>(rows[kh - 1], j == 1 ? nullptr : run, run, n);
    pickRows<kMax, T, kAlpha>(suffix + static_cast<std::size_t>(j) * stride, run, dst, n);
  }
};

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
  if constexpr (std::is_integral_v<T> && !kAlpha) {
    if (fused::pays<T, C>(f) && fused::fits<T>(pSrc, srcStep, pDst, dstStep, f, work)) {
      fused::run<kMax, T, C>(pSrc, srcStep, pDst, dstStep, f, local, pBuffer);
      return StatusOk;
    }
  }
  const bool doubling = !std::is_floating_point_v<T> && kw >= 5 && (kw - 1) * C <= 1024;
  // The plain row reduction runs as fast from the caller's rows as from a
  // copy, so only the edge pixels of a row take the bordered copy; the
  // doubling one runs faster from the copy of the whole row.
  const bool inPlace = !doubling;
  auto rowStage = [&](const T* in, T* out, int pixels) {
    if (doubling)
      reduceRowDoubling<kMax>(in, out, pixels * C, kw, C);
    else
      reduceRow<kMax>(in, out, pixels * C, kw, C);
  };
  using Block = BlockColumn<kMax, T, kAlpha>;
  if (!std::is_floating_point_v<T> && kh >= 9) {
    // The suffix rows take the front of the work memory when the rest still
    // holds whole rows for the engine; untiled passes stream the image in
    // order, which matters more than keeping the rows in the nearest cache.
    const std::size_t rowBytes = window::alignUp(static_cast<std::size_t>(roi.width) * C * sizeof(T), 64) + 192;
    const std::size_t colBytes = window::alignUp((kh + 1) * rowBytes, 64) + 64;
    alignas(64) T stackBlock[Block::kStackBytes / sizeof(T)];
    Block col;
    col.kh = kh;
    std::uint8_t* engineWork = pBuffer;
    std::size_t engineBytes = work;
    std::int64_t tile = 0;
    if (colBytes < work && window::tileBytes<T, T, window::kReduce>(f, roi.width) <= work - colBytes) {
      engineBytes = work - colBytes;
      col.buf = reinterpret_cast<T*>(window::alignUp(reinterpret_cast<std::uintptr_t>(pBuffer + engineBytes), 64));
      col.stride = static_cast<int>(rowBytes / sizeof(T));
    } else if (Block::stackTile(kh, C) >= 32) {
      col.buf = stackBlock;
      tile = Block::stackTile(kh, C);
      col.stride = static_cast<int>(tile) * C;
    } else {
      col.buf = nullptr;
    }
    if (col.buf != nullptr) {
      const bool done = window::slide<T, T, window::kReduce>(
          pSrc, srcStep, f, local, engineWork, engineBytes, rowStage,
          [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
            col.row(y, rows, window::rowPtr(pDst, dstStep, y) + x0 * C, n * C);
          },
          tile, 0, -1, inPlace);
      return done ? StatusOk : StatusNoRoom;
    }
  }
  const bool done = window::slide<T, T, window::kReduce>(
      pSrc, srcStep, f, local, pBuffer, work, rowStage,
      [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
        reduceColumn<kMax, T, kAlpha>(rows, kh, window::rowPtr(pDst, dstStep, y) + x0 * C, n * C);
      },
      0, 0, -1, inPlace);
  return done ? StatusOk : StatusNoRoom;
}

}  // namespace ovk::image::minmax

#endif  // OVK_IMAGE_MINMAX_MINMAX_H
