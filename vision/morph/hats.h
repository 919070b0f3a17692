// Top-hat (source minus opening), black-hat (closing minus source) and the
// morphological gradient (dilation minus erosion) over the advanced-
// morphology record of adv.h.
//
// Differences never wrap: 8u and 16u saturate at 0, 16s to its range, one-
// bit images take a AND NOT b, and the float forms that clamp replace
// negative differences by 0 (a NaN and a -0 stay where the two-dimensional
// threshold runs, the chunked threshold of huge regions makes them +0).
// The hats form the difference after the opening or closing has written the
// destination, the gradient after the dilation has: source and destination
// must not overlap.
#ifndef OVK_VISION_MORPH_HATS_H
#define OVK_VISION_MORPH_HATS_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/arith.h"
#include "image/point/threshold.h"
#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "signal/stats/threshold.h"
#include "vision/morph/adv.h"

namespace ovk::vision::morph {

template <class T>
constexpr int kTypeCode = std::is_same_v<T, std::uint8_t>    ? Type8u
                          : std::is_same_v<T, std::uint16_t> ? Type16u
                          : std::is_same_v<T, std::int16_t>  ? Type16s
                                                             : Type32f;

// dst = max(b - a, 0) per byte over rows of n bytes; dst may be a or b
// (each vector is read from both before it is stored there).
inline void subBytes(const std::uint8_t* a, std::int64_t aStep, const std::uint8_t* b, std::int64_t bStep,
                     std::uint8_t* d, std::int64_t dStep, std::int64_t n, std::int64_t h) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<std::uint8_t> d8;
  const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(d8));
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint8_t* ra = a + y * aStep;
    const std::uint8_t* rb = b + y * bStep;
    std::uint8_t* rd = d + y * dStep;
    std::int64_t i = 0;
    for (; i + L <= n; i += L) hn::StoreU(hn::SaturatedSub(hn::LoadU(d8, rb + i), hn::LoadU(d8, ra + i)), d8, rd + i);
    for (; i < n; ++i) {
      const std::uint8_t u = ra[i], v = rb[i];
      rd[i] = v > u ? static_cast<std::uint8_t>(v - u) : 0;
    }
  }
}

// Bit x of a one-bit row at bit offset off (off 0 or more).
inline bool bitAt(const std::uint8_t* row, std::int64_t off, std::int64_t x) {
  const std::int64_t p = off + x;
  return ((row[p >> 3] >> (p & 7)) & 1) != 0;
}

// d = a AND NOT b pixel by pixel; d is a or b (same pointer, step and bit
// offset). Only the bits of the region change.
inline void andNotBits(const std::uint8_t* a, std::int64_t aStep, int aOff, const std::uint8_t* b,
                       std::int64_t bStep, int bOff, std::uint8_t* d, std::int64_t dStep, int dOff, std::int64_t w,
                       std::int64_t h) {
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint8_t* ra = a + y * aStep;
    const std::uint8_t* rb = b + y * bStep;
    std::uint8_t* rd = d + y * dStep;
    for (std::int64_t x = 0; x < w; ++x) {
      const bool v = bitAt(ra, aOff, x) && !bitAt(rb, bOff, x);
      const std::int64_t p = dOff + x;
      const std::uint8_t m = static_cast<std::uint8_t>(1u << (p & 7));
      rd[p >> 3] = v ? static_cast<std::uint8_t>(rd[p >> 3] | m) : static_cast<std::uint8_t>(rd[p >> 3] & ~m);
    }
  }
}

// Difference of the 16u, 16s and 32f members: dst = second - first (the
// image subtraction with scale factor 0, so 16u saturates at 0 and 16s to
// its range).
template <class T, int C>
StatusCode subImages(const T* first, std::int64_t firstStep, const T* second, std::int64_t secondStep, T* d,
                     std::int64_t dStep, ImageSizeL roi, bool wide) {
  namespace arith = ovk::image::arith;
  if (wide)
    return arith::imagesL<T, arith::Op::Sub, C>(first, firstStep, second, secondStep, d, dStep, roi, 0);
  return arith::images<T, arith::Op::Sub, C>(first, firstStep, second, secondStep, d, dStep, roi.width,
                                               roi.height, 0);
}

// Negative differences to 0 over n elements a row, in place.
template <class T>
StatusCode clampRegion(T* d, std::int64_t dStep, std::int64_t n, std::int64_t h) {
  const T zero = 0;
  return image::point::Threshold<T, 1, 1>::clamp(d, static_cast<int>(dStep), d, static_cast<int>(dStep),
                                                  ImageSize{static_cast<int>(n), static_cast<int>(h)}, &zero,
                                                  CmpLess);
}

// The clamp of the 64-bit-size 16s and 32f hats. Regions whose step or
// element count leave the two-dimensional threshold's range go row by row:
// 32f in chunks of at most 2^28 - 1 elements through the vector threshold
// (NaN and -0 become +0 there), 16s a row at a time.
template <class T>
StatusCode clampL(T* d, std::int64_t dStep, std::int64_t n, std::int64_t h) {
  constexpr std::int64_t kNarrow = 2147483646;
  const std::int64_t as = dStep < 0 ? -dStep : dStep;
  if (as <= kNarrow && n * h <= kNarrow) return clampRegion(d, dStep, n, h);
  for (std::int64_t y = 0; y < h; ++y) {
    T* row = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(d) + y * dStep);
    if constexpr (std::is_floating_point_v<T>) {
      constexpr std::int64_t kChunk = 268435455;
      for (std::int64_t x = 0; x < n; x += kChunk) {
        const std::int64_t len = n - x < kChunk ? n - x : kChunk;
        ovk::ownsThreshClip<false, float>(row + x, row + x, len, 0.0f);
      }
    } else {
      if (const StatusCode st = clampRegion(row, n * 2, n, 1); st < 0) return st;
    }
  }
  return StatusOk;
}

// Top-hat (kBlack false) and black-hat after a successful opening or
// closing into pDst. first/second as the image subtraction: dst = second -
// first.
template <bool kBlack, class T, int C>
StatusCode hatDifference(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImageSizeL roi,
                         bool wide) {
  const T* first = kBlack ? pSrc : pDst;
  const std::int64_t firstStep = kBlack ? srcStep : dstStep;
  const T* second = kBlack ? pDst : pSrc;
  const std::int64_t secondStep = kBlack ? dstStep : srcStep;
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    subBytes(first, firstStep, second, secondStep, pDst, dstStep, roi.width * C, roi.height);
    return StatusOk;
  } else {
    return subImages<T, C>(first, firstStep, second, secondStep, pDst, dstStep, roi, wide);
  }
}

// Streamed hats of integer images under a full rectangle with replicated
// borders: the first pass's rows are reduced along the row into a ring, each
// intermediate row is formed from that ring when the second pass first needs
// it and reduced along its row into a second ring, and each output row of
// the opening (closing) is formed from that ring and turned into the
// difference at once (kDifference false: stored as it is, the streamed
// opening or closing). Nothing of the intermediate image is stored, so the
// image is read once and written once. Integer extremes do not depend on the
// order of their operands, so the rows equal the two-pass result. The work
// buffer holds the two rings and a few rows; a buffer too small for them
// (tiny regions) takes the two-pass path. Column strips read source
// columns beyond the ones they write: source and destination must not
// overlap.
template <bool kBlack, class T, int C, bool kDifference = true>
bool streamedHat(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, std::int64_t w, std::int64_t h,
                 const MaskView& first, const MaskView& second, std::uint8_t* pBuffer, std::int64_t bufferBytes) {
  if constexpr (!std::is_integral_v<T>) {
    return false;
  } else {
    if ((first.maskClass & MaskClassFull) == 0 || (second.maskClass & MaskClassFull) == 0) return false;
    const int W = first.W, H = first.H;
    if (second.W != W || second.H != H || H > 64 || W > 1024) return false;
    const int ax = (W - 1) / 2, ay = (H - 1) / 2;
    // Column strips keep both rings in the first-level cache (16 KiB of
    // ring rows each); each strip reads the intermediate columns its
    // outputs reach, which the first pass makes for it.
    const std::int64_t S = std::max<std::int64_t>(64, 16384 / ((H + 2) * C * static_cast<std::int64_t>(sizeof(T))));
    const std::int64_t span = (S < w ? S : w) + W - 1;
    const std::int64_t rowBytes = align32L(span * C * static_cast<std::int64_t>(sizeof(T)) + 32);
    const std::int64_t padBytes = align32L((span + W - 1) * C * static_cast<std::int64_t>(sizeof(T)) + 32);
    std::uint8_t* base = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 31) &
                                                         ~std::uintptr_t{31});
    if ((base - pBuffer) + (2 * std::int64_t{H} + 8) * rowBytes + padBytes > bufferBytes) return false;
    // Rings of H + 2 rows: the rows go in pairs, and a pair of intermediate
    // rows may run one row ahead of the output pair that needs it.
    const int K = H + 2;
    auto ringRow = [&](int ring, std::int64_t k) {
      return reinterpret_cast<T*>(base + (std::int64_t{ring} * K + k % K) * rowBytes);
    };
    T* mid[2] = {reinterpret_cast<T*>(base + 2 * std::int64_t{K} * rowBytes),
                 reinterpret_cast<T*>(base + (2 * std::int64_t{K} + 1) * rowBytes)};
    T* opened[2] = {reinterpret_cast<T*>(base + (2 * std::int64_t{K} + 2) * rowBytes),
                    reinterpret_cast<T*>(base + (2 * std::int64_t{K} + 3) * rowBytes)};
    T* pad = reinterpret_cast<T*>(base + (2 * std::int64_t{K} + 4) * rowBytes);
    constexpr bool kFirstMax = kBlack;  // closing dilates first
    // Outputs x0 .. x1 - 1 of one row reduced along itself with replicated
    // ends into out; in holds the row's columns from origin on, covering
    // every column the outputs reach (clamped to the image). The outputs
    // whose window lies inside the image read it in place, the few at each
    // end a short replicated copy.
    auto reduceRow = [&](auto maxTag, const T* in, std::int64_t origin, T* out, std::int64_t x0, std::int64_t x1) {
      constexpr bool kMax = decltype(maxTag)::value;
      auto edge = [&](std::int64_t e0, std::int64_t e1) {
        if (e1 <= e0) return;
        const std::int64_t len = e1 - e0 + W - 1;
        for (std::int64_t k = 0; k < len; ++k) {
          std::int64_t sx = e0 - ax + k;
          sx = sx < 0 ? 0 : sx >= w ? w - 1 : sx;
          for (int c = 0; c < C; ++c) pad[k * C + c] = ovk::load<T>(in + (sx - origin) * C + c);
        }
        rowPass<kMax>(pad, out + (e0 - x0) * C, static_cast<int>((e1 - e0) * C), W, C);
      };
      std::int64_t xl = ax > x0 ? ax : x0;
      xl = xl < x1 ? xl : x1;
      std::int64_t xr = w - (W - 1 - ax);
      xr = xr < x1 ? xr : x1;
      if (xr < xl) xr = xl;
      edge(x0, xl);
      if (xr > xl)
        rowPass<kMax>(in + (xl - ax - origin) * C, out + (xl - x0) * C, static_cast<int>((xr - xl) * C), W, C);
      edge(xr, x1);
    };
    auto clampRow = [&](std::int64_t r) { return r < 0 ? 0 : r >= h ? h - 1 : r; };
    const T* rows[65];
    for (std::int64_t x0 = 0; x0 < w; x0 += S) {
      const std::int64_t x1 = x0 + S < w ? x0 + S : w;
      const std::int64_t a = x0 - ax > 0 ? x0 - ax : 0;
      const std::int64_t b = x1 + W - 1 - ax < w ? x1 + W - 1 - ax : w;
      const int na = static_cast<int>((b - a) * C), nx = static_cast<int>((x1 - x0) * C);
      std::int64_t nextSrc = 0, nextMid = 0;
      auto ensureSrc = [&](std::int64_t sr) {
        for (; nextSrc <= sr; ++nextSrc)
          reduceRow(std::integral_constant<bool, kFirstMax>{},
                    reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) + nextSrc * srcStep), 0,
                    ringRow(0, nextSrc), a, b);
      };
      // Intermediate rows reduced along the row into the second ring, two
      // at a time where two remain.
      auto ensureMid = [&](std::int64_t r) {
        while (nextMid <= r) {
          const bool two = nextMid + 1 < h;
          ensureSrc(nextMid + two + ay < h ? nextMid + two + ay : h - 1);
          for (int j = 0; j <= H; ++j) rows[j] = ringRow(0, clampRow(nextMid - ay + j));
          if (two)
            columnPair<kFirstMax>(rows, H, mid[0], mid[1], na);
          else
            columnPass<kFirstMax>(rows, H, mid[0], na);
          for (int k = 0; k <= int{two}; ++k)
            reduceRow(std::integral_constant<bool, !kFirstMax>{}, mid[k], a, ringRow(1, nextMid + k), x0, x1);
          nextMid += 1 + two;
        }
      };
      auto difference = [&](std::int64_t y, const T* o) {
        const T* sp = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) + y * srcStep) + x0 * C;
        T* d = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) + y * dstStep) + x0 * C;
        if constexpr (std::is_same_v<T, std::uint8_t>) {
          if (kBlack)
            subBytes(sp, 0, o, 0, d, 0, nx, 1);
          else
            subBytes(o, 0, sp, 0, d, 0, nx, 1);
        } else {
          for (int i = 0; i < nx; ++i) {
            const std::int32_t u = kBlack ? o[i] : ovk::load<T>(sp + i);
            const std::int32_t v = kBlack ? ovk::load<T>(sp + i) : o[i];
            const std::int32_t diff = u - v;
            constexpr std::int32_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
            ovk::store<T>(d + i, static_cast<T>(diff < lo ? lo : diff > hi ? hi : diff));
          }
        }
      };
      for (std::int64_t y = 0; y < h;) {
        const bool two = y + 1 < h;
        ensureMid(y + two + ay < h ? y + two + ay : h - 1);
        for (int j = 0; j <= H; ++j) rows[j] = ringRow(1, clampRow(y - ay + j));
        T* out[2] = {opened[0], opened[1]};
        if constexpr (!kDifference)
          for (int k = 0; k <= int{two}; ++k)
            out[k] = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) + (y + k) * dstStep) + x0 * C;
        if (two)
          columnPair<!kFirstMax>(rows, H, out[0], out[1], nx);
        else
          columnPass<!kFirstMax>(rows, H, out[0], nx);
        if constexpr (kDifference) {
          difference(y, opened[0]);
          if (two) difference(y + 1, opened[1]);
        }
        y += 1 + two;
      }
    }
    return true;
  }
}

// Opening (kClose false) and closing with 32-bit sizes: streamed for
// integer images under full rectangles with replicated borders when source
// and destination do not overlap, else through the intermediate image.
template <bool kClose, class T, int C>
StatusCode openCloseEntry(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border,
                          const T* pValue, const void* pSpec, std::uint8_t* pBuffer) {
  if constexpr (std::is_integral_v<T>) {
    if (border == BorderReplicate &&
        checkImages<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer) == StatusOk) {
      const std::uintptr_t s0 = reinterpret_cast<std::uintptr_t>(pSrc), d0 = reinterpret_cast<std::uintptr_t>(pDst);
      const std::uintptr_t rowBytes = static_cast<std::uintptr_t>(roi.width) * C * sizeof(T);
      const std::uintptr_t s1 = s0 + static_cast<std::uintptr_t>(roi.height - 1) * srcStep + rowBytes;
      const std::uintptr_t d1 = d0 + static_cast<std::uintptr_t>(roi.height - 1) * dstStep + rowBytes;
      if (s1 <= d0 || d1 <= s0) {
        const AdvHeader h = readAdv(pSpec);
        const MaskView first = viewOf(h.firstSpec), second = viewOf(h.secondSpec);
        int specBytes = 0, bufferBytes = 0;
        advGetSize(roi, ImageSize{first.W, first.H}, kTypeCode<T>, C, &specBytes, &bufferBytes);
        if (streamedHat<kClose, T, C, false>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height, first, second,
                                             pBuffer, bufferBytes))
          return StatusOk;
      }
    }
  }
  return openClose<kClose, T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
}

// The hats with 32-bit sizes: the opening or closing, the difference and,
// for 32f, the clamp (always; the mode flag is not read).
template <bool kBlack, class T, int C>
StatusCode hat(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border, const T* pValue,
               const void* pSpec, std::uint8_t* pBuffer) {
  if constexpr (std::is_integral_v<T>) {
    if (border == BorderReplicate &&
        checkImages<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer) == StatusOk) {
      const AdvHeader h = readAdv(pSpec);
      const MaskView first = viewOf(h.firstSpec), second = viewOf(h.secondSpec);
      int specBytes = 0, bufferBytes = 0;
      advGetSize(roi, ImageSize{first.W, first.H}, kTypeCode<T>, C, &specBytes, &bufferBytes);
      if (streamedHat<kBlack, T, C>(pSrc, srcStep, pDst, dstStep, roi.width, roi.height, first, second, pBuffer,
                                    bufferBytes))
        return StatusOk;
    }
  }
  if (const StatusCode st = openClose<kBlack, T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
      st != StatusOk)
    return st;
  const ImageSizeL r{roi.width, roi.height};
  if (const StatusCode st = hatDifference<kBlack, T, C>(pSrc, srcStep, pDst, dstStep, r, false); st != StatusOk)
    return st;
  if constexpr (std::is_floating_point_v<T>) return clampRegion(pDst, dstStep, std::int64_t{roi.width} * C, roi.height);
  return StatusOk;
}

inline StatusCode hatSizeGuard(ImageSizeL roi) {
  return roi.width >= kIntMax || roi.height >= kIntMax ? StatusSizeBeyondIntRange : StatusOk;
}

// The hats with 64-bit sizes: 16s and 32f clamp unless the mode flag says
// otherwise.
template <bool kBlack, class T, int C>
StatusCode hatL(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImageSizeL roi, int border,
                const T* pValue, const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st = hatSizeGuard(roi); st != StatusOk) return st;
  if (const StatusCode st =
          openCloseL<kBlack, T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
      st != StatusOk)
    return st;
  if (const StatusCode st = hatDifference<kBlack, T, C>(pSrc, srcStep, pDst, dstStep, roi, true); st != StatusOk)
    return st;
  if constexpr (std::is_same_v<T, std::int16_t> || std::is_floating_point_v<T>) {
    if (readAdv(pSpec).modeFlag != 0) return StatusOk;
    return clampL(pDst, dstStep, roi.width * C, roi.height);
  }
  return StatusOk;
}

// One-bit hats: the opening or closing, then a AND NOT b with the source
// and destination at their own bit offsets.
template <bool kBlack>
StatusCode hatBits(const std::uint8_t* pSrc, std::int64_t srcStep, int srcOff, std::uint8_t* pDst,
                   std::int64_t dstStep, int dstOff, std::int64_t w, std::int64_t h) {
  if (kBlack)
    andNotBits(pDst, dstStep, dstOff, pSrc, srcStep, srcOff, pDst, dstStep, dstOff, w, h);
  else
    andNotBits(pSrc, srcStep, srcOff, pDst, dstStep, dstOff, pDst, dstStep, dstOff, w, h);
  return StatusOk;
}

template <bool kBlack>
StatusCode hat1u(const std::uint8_t* pSrc, int srcStep, int srcOff, std::uint8_t* pDst, int dstStep, int dstOff,
                 ImageSize roi, int border, std::uint8_t value, const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st =
          openClose1u<kBlack>(pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi, border, value, pSpec, pBuffer);
      st != StatusOk)
    return st;
  return hatBits<kBlack>(pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi.width, roi.height);
}

template <bool kBlack>
StatusCode hat1uL(const std::uint8_t* pSrc, std::int64_t srcStep, int srcOff, std::uint8_t* pDst,
                  std::int64_t dstStep, int dstOff, ImageSizeL roi, int border, const std::uint8_t* pValue,
                  const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st = hatSizeGuard(roi); st != StatusOk) return st;
  if (const StatusCode st =
          openCloseL1u<kBlack>(pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi, border, pValue, pSpec, pBuffer);
      st != StatusOk)
    return st;
  return hatBits<kBlack>(pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi.width, roi.height);
}

// Gradient difference: dst = max(dst - mid, 0) (8u), dst AND NOT mid (1u
// elsewhere), the image subtraction for the rest.
template <class T, int C>
StatusCode gradientDifference(const T* mid, std::int64_t midStep, T* pDst, std::int64_t dstStep, ImageSizeL roi,
                              bool wide) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    subBytes(mid, midStep, pDst, dstStep, pDst, dstStep, roi.width * C, roi.height);
    return StatusOk;
  } else {
    return subImages<T, C>(mid, midStep, pDst, dstStep, pDst, dstStep, roi, wide);
  }
}

// The gradient with 32-bit sizes. Both passes use the caller's mask; the
// erosion goes to the work buffer behind the passes' work area.
template <class T, int C>
StatusCode gradient(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border, const T* pValue,
                    const void* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (C > 1 && (border & 0xF) == BorderConstant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = std::int64_t{roi.width} * C * static_cast<std::int64_t>(sizeof(T));
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (sizeof(T) > 1 && (srcStep % static_cast<int>(sizeof(T)) != 0 || dstStep % static_cast<int>(sizeof(T)) != 0))
    return StatusStepNotElementMultiple;
  if (static_cast<unsigned>(border) > 0xFFu) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderMirror && kind != BorderConstant)
    return StatusBadBorderType;

  const AdvHeader h = readAdv(pSpec);
  const SpecHeader first = readHeader(h.firstSpec);
  std::int64_t S = 0;
  getSizes(roi, ImageSize{first.maskWidth, first.maskHeight}, kTypeCode<T>, C, nullptr, &S);
  T* mid = reinterpret_cast<T*>(pBuffer + 2 * S);
  const int R = static_cast<int>(align32L(row));
  if (const StatusCode st = pass<true, T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, h.firstSpec, pBuffer);
      st != StatusOk)
    return st;
  if (const StatusCode st = pass<false, T, C>(pSrc, srcStep, mid, R, roi, border, pValue, h.firstSpec, pBuffer);
      st != StatusOk)
    return st;
  const StatusCode st = gradientDifference<T, C>(mid, R, pDst, dstStep, ImageSizeL{roi.width, roi.height}, false);
  if (st != StatusOk) return st;
  if constexpr (std::is_floating_point_v<T>) return clampRegion(pDst, dstStep, std::int64_t{roi.width} * C, roi.height);
  return StatusOk;
}

// The gradient with 64-bit sizes: the erosion uses the second record (the
// turned mask unless the mode switch chose the caller's), the border word
// loses its second in-memory group, nothing is clamped.
template <class T, int C>
StatusCode gradientL(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImageSizeL roi, int border,
                     const T* pValue, const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st = hatSizeGuard(roi); st != StatusOk) return st;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  constexpr bool kFloatPlanes = std::is_floating_point_v<T> && C > 1;
  const std::int64_t row = roi.width * C * static_cast<std::int64_t>(sizeof(T));
  ParsedBorder pb{};
  if constexpr (kFloatPlanes) {
    if (const StatusCode st = parseBorder(border, pb); st != StatusOk) return st;
  }
  if (!std::is_floating_point_v<T> && (border & 0xF) == BorderConstant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (sizeof(T) > 1 && (srcStep % static_cast<std::int64_t>(sizeof(T)) != 0 ||
                        dstStep % static_cast<std::int64_t>(sizeof(T)) != 0))
    return StatusStepNotElementMultiple;
  if constexpr (!kFloatPlanes) {
    if (const StatusCode st = parseBorder(border, pb); st != StatusOk) return st;
  }
  const int word = border & 0xFF;
  const AdvHeader h = readAdv(pSpec);
  const MaskView first = viewOfL(wideGeneral(h.firstSpec));
  std::int64_t S = 0;
  wideGetBufferSize(roi, ImageSizeL{first.W, first.H}, kTypeCode<T>, C, &S);
  T* mid = reinterpret_cast<T*>(pBuffer + 2 * S);
  const std::int64_t R = align32L(row);
  if (const StatusCode st = passL<true, T, C>(pSrc, srcStep, pDst, dstStep, roi, word, pValue, h.firstSpec, pBuffer);
      st != StatusOk)
    return st;
  if (const StatusCode st = passL<false, T, C>(pSrc, srcStep, mid, R, roi, word, pValue, h.secondSpec, pBuffer);
      st != StatusOk)
    return st;
  return gradientDifference<T, C>(mid, R, pDst, dstStep, roi, true);
}

// One-bit gradients. The erosion lands in the work buffer at the
// destination's bit position within a byte (offset mod 8), so that pixel x
// of both images shares its bit and the intermediate stays inside its rows
// for any destination offset.
inline StatusCode gradient1u(const std::uint8_t* pSrc, int srcStep, int srcOff, std::uint8_t* pDst, int dstStep,
                             int dstOff, ImageSize roi, int border, std::uint8_t value, const void* pSpec,
                             std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (srcOff < 0 || dstOff < 0 || roi.width < 1 || roi.height < 1) return StatusBadSize;
  const int row = (roi.width + 7) / 8;
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (static_cast<unsigned>(border) > 0xFFu) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderConstant) return StatusBadBorderType;
  const AdvHeader h = readAdv(pSpec);
  const BinaryView first = binaryView(h.firstSpec, false);
  const std::int64_t S = binaryBufferBytes(roi.width, first.mw, first.mh);
  std::uint8_t* mid = pBuffer + 2 * S;
  const int R = static_cast<int>(align32L(roi.width));
  const int midOff = dstOff % 8;
  if (const StatusCode st =
          binaryBorder(true, pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi, border, value, h.firstSpec, pBuffer);
      st != StatusOk)
    return st;
  if (const StatusCode st =
          binaryBorder(false, pSrc, srcStep, srcOff, mid, R, midOff, roi, border, value, h.firstSpec, pBuffer);
      st != StatusOk)
    return st;
  andNotBits(pDst, dstStep, dstOff, mid, R, midOff, pDst, dstStep, dstOff, roi.width, roi.height);
  return StatusOk;
}

inline StatusCode gradient1uL(const std::uint8_t* pSrc, std::int64_t srcStep, int srcOff, std::uint8_t* pDst,
                              std::int64_t dstStep, int dstOff, ImageSizeL roi, int border,
                              const std::uint8_t* pValue, const void* pSpec, std::uint8_t* pBuffer) {
  if (roi.height >= kIntMax || roi.width >= kIntMax) return StatusSizeBeyondIntRange;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (srcOff < 0 || dstOff < 0) return StatusBadSize;
  if ((border & 0xF) == BorderConstant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = (roi.width + 7) / 8;
  if (srcStep < row || dstStep < row) return StatusBadStep;
  ParsedBorder pb{};
  if (const StatusCode st = parseBorder(border, pb); st != StatusOk) return st;
  if (pb.kind == BorderMirror) return StatusBadBorderType;
  const AdvHeader h = readAdv(pSpec);
  const MaskView first = viewOfL(wideGeneral(h.firstSpec));
  std::int64_t S = 0;
  wideGetBufferSize(roi, ImageSizeL{first.W, first.H}, Type1u, 1, &S);
  std::uint8_t* mid = pBuffer + 2 * S;
  const std::int64_t R = align32L(roi.width);
  const int midOff = dstOff % 8;
  if (const StatusCode st =
          binaryL(true, pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi, border, pValue, h.firstSpec, pBuffer);
      st != StatusOk)
    return st;
  if (const StatusCode st =
          binaryL(false, pSrc, srcStep, srcOff, mid, R, midOff, roi, border, pValue, h.secondSpec, pBuffer);
      st != StatusOk)
    return st;
  andNotBits(pDst, dstStep, dstOff, mid, R, midOff, pDst, dstStep, dstOff, roi.width, roi.height);
  return StatusOk;
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_HATS_H
