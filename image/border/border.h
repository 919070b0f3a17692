// Border extension: an image region copied into (or already lying inside) a
// larger destination image, the frame around it filled with a constant,
// replicated edge pixels or a reflection without repeating the edge pixel.
//
// One body serves every element type, layout, kind and size class. A
// destination row of the source region is built first (left border, the
// source row, right border); every row of the top and bottom borders is
// then a copy of the whole built row it maps to (or a constant fill), so the
// corners come out extended in both directions. Pixels move as bytes: 16u
// runs as 16s and 32f as 32s. AC4 writes channels 0..2 only, alpha of every
// destination pixel keeps its value.
#ifndef OVK_IMAGE_BORDER_BORDER_H
#define OVK_IMAGE_BORDER_BORDER_H

#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "image/frame/move.h"
#include "ovktypes.h"
#include "signal/frame/element_at.h"

namespace ovk::image::border {

enum Kind { kConst, kReplicate, kMirror, kWrap };

// Source index of offset s from the first row or column of an extent n.
template <int kKind>
inline std::int64_t sourceIndex(std::int64_t s, std::int64_t n) {
  if constexpr (kKind == kReplicate) {
    return s < 0 ? 0 : (s >= n ? n - 1 : s);
  } else if constexpr (kKind == kWrap) {
    const std::int64_t m = s % n;
    return m < 0 ? m + n : m;
  } else {
    if (n == 1) return 0;
    const std::int64_t period = 2 * n - 2;
    const std::int64_t m = (s < 0 ? -s : s) % period;
    return m < n ? m : period - m;
  }
}

struct Geometry {
  std::int64_t w, h, W, H, top, left;
};

// Null pointers are the caller's test; these are the step and size tests
// shared by every form.
inline StatusCode checkGeometry(std::int64_t srcStep, std::int64_t dstStep, const Geometry& g) {
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (g.w < 1 || g.h < 1 || g.W < 1 || g.H < 1 || g.top < 0 || g.left < 0) return StatusBadSize;
  // w + left > W and h + top > H compared exactly: both sides are positive
  // here, so the differences W - w and H - h cannot wrap where a sum might.
  if (g.left > g.W - g.w || g.top > g.H - g.h) return StatusBadSize;
  return StatusOk;
}

// Writes the kWritten elements of one pixel.
template <class T, int kWritten>
inline void putPixel(T* d, const T* s) {
  copyElems(d, s, kWritten);
}

namespace hn = hwy::HWY_NAMESPACE;
using Bytes32 = hn::FixedTag<std::uint8_t, 32>;

// The runs of a border row (the source row, the borders, whole top and
// bottom rows) move inline in 32-byte vectors: a library call per run costs
// about as much as a row's copy. A run of at least 32 bytes ends with one
// vector ending at its last byte, over bytes already written with the same
// values; shorter runs go bytewise. Source and destination are disjoint.
inline void moveRun(const std::uint8_t* s, std::uint8_t* d, std::int64_t n) {
  const Bytes32 d8;
  if (n < 32) {
    std::memcpy(d, s, static_cast<std::size_t>(n));
    return;
  }
  // After the first vector the stores start at 32-byte boundaries, so no
  // store crosses a cache line.
  hn::StoreU(hn::LoadU(d8, s), d8, d);
  std::int64_t i = 32 - static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(d) & 31);
  for (; i + 128 <= n; i += 128) {
    const auto v0 = hn::LoadU(d8, s + i), v1 = hn::LoadU(d8, s + i + 32);
    const auto v2 = hn::LoadU(d8, s + i + 64), v3 = hn::LoadU(d8, s + i + 96);
    hn::StoreU(v0, d8, d + i);
    hn::StoreU(v1, d8, d + i + 32);
    hn::StoreU(v2, d8, d + i + 64);
    hn::StoreU(v3, d8, d + i + 96);
  }
  for (; i + 32 < n; i += 32) hn::StoreU(hn::LoadU(d8, s + i), d8, d + i);
  hn::StoreU(hn::LoadU(d8, s + n - 32), d8, d + n - 32);
}

// n pixels of P bytes (P divides 32) set to the pixel, the same way: every
// vector start is a whole number of pixels from d, so each vector holds the
// pattern in phase.
template <int P>
inline void fillRun(std::uint8_t* d, const std::uint8_t* pixel, std::int64_t n) {
  using U = std::conditional_t<P == 1, std::uint8_t,
                               std::conditional_t<P == 2, std::uint16_t,
                                                  std::conditional_t<P == 4, std::uint32_t, std::uint64_t>>>;
  const Bytes32 d8;
  U u;
  std::memcpy(&u, pixel, P);
  const auto v = hn::BitCast(d8, hn::Set(hn::Repartition<U, Bytes32>(), u));
  const std::int64_t bytes = n * P;
  if (bytes < 32) {
    // Two stores of the largest power of two up to the run, the second
    // ending at its end (P divides it, so both are in phase).
    alignas(32) std::uint8_t run[32];
    hn::Store(v, d8, run);
    auto two = [&](auto k) {
      std::memcpy(d, run, k);
      std::memcpy(d + bytes - k, run, k);
    };
    if (bytes >= 16) two(std::integral_constant<std::size_t, 16>());
    else if (bytes >= 8) two(std::integral_constant<std::size_t, 8>());
    else if (bytes >= 4) two(std::integral_constant<std::size_t, 4>());
    else if (bytes >= 2) two(std::integral_constant<std::size_t, 2>());
    else if (bytes == 1) *d = run[0];
    return;
  }
  for (std::int64_t i = 0; i + 32 < bytes; i += 32) hn::StoreU(v, d8, d + i);
  hn::StoreU(v, d8, d + bytes - 32);
}

// Copies n pixels (all channels, or the colour channels of AC4 pixels).
template <class T, int kElems, int kWritten>
inline void copyPixels(const T* s, T* d, std::int64_t n) {
  if constexpr (kElems == kWritten)
    moveRun(reinterpret_cast<const std::uint8_t*>(s), reinterpret_cast<std::uint8_t*>(d),
            n * kElems * static_cast<std::int64_t>(sizeof(T)));
  else
    copyAC4Run(s, d, n);
}

// Fills n pixels with the value pixel.
template <class T, int kElems, int kWritten>
inline void fillRow(T* d, const T* value, std::int64_t n) {
  constexpr int kP = kElems * static_cast<int>(sizeof(T));
  if constexpr (kElems == kWritten && (kP == 1 || kP == 2 || kP == 4 || kP == 8))
    fillRun<kP>(reinterpret_cast<std::uint8_t*>(d), reinterpret_cast<const std::uint8_t*>(value), n);
  else if constexpr (kElems == kWritten)
    fillPixels(reinterpret_cast<std::uint8_t*>(d), reinterpret_cast<const std::uint8_t*>(value), kP, n);
  else
    for (std::int64_t x = 0; x < n; ++x) putPixel<T, kWritten>(d + kElems * x, value);
}

// A band of `height` full rows of `width` pixels (1 to 4 bytes) set to the
// pixel, with streaming stores for bands above 6 MiB that reach the cache
// size; the in-place constant borders write their top and bottom rows so.
void setBand(const std::uint8_t* pixel, int pixelBytes, std::uint8_t* dst, std::int64_t step, std::int64_t width,
             std::int64_t height);

// Mirror borders of pixels of P = 1, 2 or 4 bytes, 16 / P pixels at a time
// while a single reflection covers the border: left pixel x is source pixel
// left - x, right pixel x source pixel w - 2 - x, so each run of the border
// is a run of source pixels in reverse order. Only source pixels are read.
// Sets the counts of left and right border pixels done, each from its
// border's first pixel.
template <int P>
inline void mirrorRuns(std::uint8_t* left, std::uint8_t* right, const std::uint8_t* src, std::int64_t nLeft,
                       std::int64_t nRight, std::int64_t w, std::int64_t* doneLeft, std::int64_t* doneRight) {
  const hn::Full128<std::uint8_t> d;
  constexpr std::int64_t n = 16 / P;
  // Byte j takes byte j mod P of pixel n - 1 - j / P.
  alignas(16) static constexpr std::uint8_t kOrder[3][16] = {
      {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
      {14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1},
      {12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3}};
  const auto rev = hn::Load(d, kOrder[P == 1 ? 0 : (P == 2 ? 1 : 2)]);
  std::int64_t x = 0;
  if (nLeft < w)
    for (; x + n <= nLeft; x += n)
      hn::StoreU(hn::TableLookupBytes(hn::LoadU(d, src + P * (nLeft - x - n + 1)), rev), d, left + P * x);
  *doneLeft = x;
  x = 0;
  for (; x + n <= nRight && w - 1 - x - n >= 0; x += n)
    hn::StoreU(hn::TableLookupBytes(hn::LoadU(d, src + P * (w - 1 - x - n)), rev), d, right + P * x);
  *doneRight = x;
}

// The body. dst is the first pixel of the destination image; src the first
// source pixel, or null in place (the source then lies at row top, column
// left of dst and is never written).
template <class T, int kElems, int kWritten, int kKind>
void extend(const T* src, std::int64_t srcStep, T* dst, std::int64_t dstStep, const Geometry& g,
            const T* value) {
  T pixel[4] = {};
  if constexpr (kKind == kConst) {
    // The value is read once, before anything is written (the caller's
    // array at any byte address).
    for (int c = 0; c < kWritten; ++c) pixel[c] = loadAt(value, c);
  }
  const std::int64_t right = g.W - g.w - g.left;
  // Source pixel of each left and right border pixel: the same in every row,
  // so the mirror and wrap indices (a division each) are found once per call
  // while the borders are at most kTable pixels wide.
  constexpr std::int64_t kTable = 256;
  std::int32_t fromLeft[kTable], fromRight[kTable];
  const bool tabled = (kKind == kMirror || kKind == kWrap) && g.left <= kTable && right <= kTable;
  if (tabled) {
    for (std::int64_t x = 0; x < g.left; ++x)
      fromLeft[x] = static_cast<std::int32_t>(sourceIndex<kKind>(x - g.left, g.w));
    for (std::int64_t x = 0; x < right; ++x)
      fromRight[x] = static_cast<std::int32_t>(sourceIndex<kKind>(g.w + x, g.w));
  }
  for (std::int64_t i = 0; i < g.h; ++i) {
    T* drow = rowAt(dst, dstStep, g.top + i);
    T* dsrc = drow + kElems * g.left;
    const T* srow = src != nullptr ? rowAt(src, srcStep, i) : dsrc;
    if (src != nullptr) copyPixels<T, kElems, kWritten>(srow, dsrc, g.w);
    if constexpr (kKind == kConst) {
      fillRow<T, kElems, kWritten>(drow, pixel, g.left);
      fillRow<T, kElems, kWritten>(dsrc + kElems * g.w, pixel, right);
    } else if constexpr (kKind == kReplicate) {
      // Border pixels are read from the row's own source pixels, which lie
      // in the destination row too, so in place and copy read the same.
      fillRow<T, kElems, kWritten>(drow, dsrc, g.left);
      fillRow<T, kElems, kWritten>(dsrc + kElems * g.w, dsrc + kElems * (g.w - 1), right);
    } else if (kKind == kWrap && g.left <= g.w && right <= g.w) {
      // One period at most on each side: the left border is the row's last
      // pixels, the right border its first ones.
      copyPixels<T, kElems, kWritten>(dsrc + kElems * (g.w - g.left), drow, g.left);
      copyPixels<T, kElems, kWritten>(dsrc, dsrc + kElems * g.w, right);
    } else if (tabled) {
      std::int64_t l0 = 0, r0 = 0;
      constexpr int kP = kElems * static_cast<int>(sizeof(T));
      if constexpr (kKind == kMirror && kElems == kWritten && (kP == 1 || kP == 2 || kP == 4))
        mirrorRuns<kP>(reinterpret_cast<std::uint8_t*>(drow), reinterpret_cast<std::uint8_t*>(dsrc + kElems * g.w),
                       reinterpret_cast<const std::uint8_t*>(dsrc), g.left, right, g.w, &l0, &r0);
      for (std::int64_t x = l0; x < g.left; ++x) putPixel<T, kWritten>(drow + kElems * x, dsrc + kElems * fromLeft[x]);
      for (std::int64_t x = r0; x < right; ++x)
        putPixel<T, kWritten>(dsrc + kElems * (g.w + x), dsrc + kElems * fromRight[x]);
    } else {
      for (std::int64_t x = 0; x < g.left; ++x)
        putPixel<T, kWritten>(drow + kElems * x,
                              dsrc + kElems * sourceIndex<kKind>(x - g.left, g.w));
      for (std::int64_t x = 0; x < right; ++x)
        putPixel<T, kWritten>(dsrc + kElems * (g.w + x),
                              dsrc + kElems * sourceIndex<kKind>(g.w + x, g.w));
    }
  }
  // Top and bottom rows: whole built rows, or the constant.
  auto borderRow = [&](std::int64_t y) {
    T* drow = rowAt(dst, dstStep, y);
    if constexpr (kKind == kConst) {
      fillRow<T, kElems, kWritten>(drow, pixel, g.W);
    } else {
      const T* from = rowAt(dst, dstStep, g.top + sourceIndex<kKind>(y - g.top, g.h));
      copyPixels<T, kElems, kWritten>(from, drow, g.W);
    }
  };
  if constexpr (kKind == kConst && kElems == kWritten && kElems * sizeof(T) <= 4) {
    if (src == nullptr) {
      auto* d = reinterpret_cast<std::uint8_t*>(dst);
      const auto* v = reinterpret_cast<const std::uint8_t*>(pixel);
      setBand(v, kElems * sizeof(T), d, dstStep, g.W, g.top);
      setBand(v, kElems * sizeof(T), d + (g.top + g.h) * dstStep, dstStep, g.W, g.H - g.top - g.h);
      return;
    }
  }
  for (std::int64_t y = 0; y < g.top; ++y) borderRow(y);
  for (std::int64_t y = g.top + g.h; y < g.H; ++y) borderRow(y);
}

// Bit-identical twin of a type: 16u as 16s, 32f as 32s.
template <class T>
using Bits = std::conditional_t<sizeof(T) == 1, std::uint8_t,
                                std::conditional_t<sizeof(T) == 2, std::int16_t, std::int32_t>>;

// Layout codes: C1, C3, C4 and AC4 (9).
template <int kLayout>
constexpr int kElemsOf = kLayout == 9 ? 4 : kLayout;
template <int kLayout>
constexpr int kWrittenOf = kLayout == 9 ? 3 : kLayout;

// In place: pSrcDst is the first source pixel inside the destination image.
template <class T, int kLayout, int kKind>
StatusCode extendInPlace(T* pSrcDst, std::int64_t step, std::int64_t w, std::int64_t h,
                         std::int64_t W, std::int64_t H, std::int64_t top, std::int64_t left) {
  if (pSrcDst == nullptr) return StatusNullPointer;
  const Geometry g{w, h, W, H, top, left};
  if (const StatusCode st = checkGeometry(step, step, g); st != StatusOk) return st;
  using B = Bits<T>;
  constexpr int kElems = kElemsOf<kLayout>;
  B* dst = rowAt(as<B>(pSrcDst), step, -top) - kElems * left;
  extend<B, kElems, kWrittenOf<kLayout>, kKind>(nullptr, 0, dst, step, g, nullptr);
  return StatusOk;
}

// Copying form of the replicate and mirror kinds: identical pointers extend
// in place around the source with the destination step.
template <class T, int kLayout, int kKind>
StatusCode extendCopy(const T* pSrc, std::int64_t srcStep, std::int64_t w, std::int64_t h, T* pDst,
                      std::int64_t dstStep, std::int64_t W, std::int64_t H, std::int64_t top,
                      std::int64_t left) {
  if (pSrc == pDst) return extendInPlace<T, kLayout, kKind>(pDst, dstStep, w, h, W, H, top, left);
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  const Geometry g{w, h, W, H, top, left};
  if (const StatusCode st = checkGeometry(srcStep, dstStep, g); st != StatusOk) return st;
  using B = Bits<T>;
  extend<B, kElemsOf<kLayout>, kWrittenOf<kLayout>, kKind>(as<B>(pSrc), srcStep, as<B>(pDst),
                                                             dstStep, g, nullptr);
  return StatusOk;
}

// Wrap border copy: the checks come first; identical pointers then extend
// in place with the destination step.
template <class T>
StatusCode wrapCopy(const T* pSrc, std::int64_t srcStep, std::int64_t w, std::int64_t h, T* pDst,
                    std::int64_t dstStep, std::int64_t W, std::int64_t H, std::int64_t top,
                    std::int64_t left) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  const Geometry g{w, h, W, H, top, left};
  if (const StatusCode st = checkGeometry(srcStep, dstStep, g); st != StatusOk) return st;
  if (pSrc == pDst) return extendInPlace<T, 1, kWrap>(pDst, dstStep, w, h, W, H, top, left);
  using B = Bits<T>;
  extend<B, 1, 1, kWrap>(as<B>(pSrc), srcStep, as<B>(pDst), dstStep, g, nullptr);
  return StatusOk;
}

// Constant border in place: the region is neither read nor written; the
// value pointer is tested with the image pointer.
template <class T, int kLayout>
StatusCode constInPlace(T* pSrcDst, std::int64_t step, std::int64_t w, std::int64_t h,
                        std::int64_t W, std::int64_t H, std::int64_t top, std::int64_t left,
                        const T* pValue) {
  if (pSrcDst == nullptr || pValue == nullptr) return StatusNullPointer;
  const Geometry g{w, h, W, H, top, left};
  if (const StatusCode st = checkGeometry(step, step, g); st != StatusOk) return st;
  using B = Bits<T>;
  constexpr int kElems = kElemsOf<kLayout>;
  B* dst = rowAt(as<B>(pSrcDst), step, -top) - kElems * left;
  extend<B, kElems, kWrittenOf<kLayout>, kConst>(nullptr, 0, dst, step, g, as<B>(pValue));
  return StatusOk;
}

// Constant border copy: never in place; the value pointer is tested last.
template <class T, int kLayout>
StatusCode constCopy(const T* pSrc, std::int64_t srcStep, std::int64_t w, std::int64_t h, T* pDst,
                     std::int64_t dstStep, std::int64_t W, std::int64_t H, std::int64_t top,
                     std::int64_t left, const T* pValue) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  const Geometry g{w, h, W, H, top, left};
  if (const StatusCode st = checkGeometry(srcStep, dstStep, g); st != StatusOk) return st;
  if (pValue == nullptr) return StatusNullPointer;
  using B = Bits<T>;
  extend<B, kElemsOf<kLayout>, kWrittenOf<kLayout>, kConst>(as<B>(pSrc), srcStep, as<B>(pDst),
                                                              dstStep, g, as<B>(pValue));
  return StatusOk;
}

}  // namespace ovk::image::border

#endif  // OVK_IMAGE_BORDER_BORDER_H
