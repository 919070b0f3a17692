// Sums of absolute differences between a template and every window of a
// source lying wholly inside it (valid shape). Integer sums are exact in 64
// bits (so totals of 2^32 and more do not wrap), then scaled: factor 0
// saturates at 2147483647; factor sf >= 1 rounds sum / 2^sf half to even and
// saturates likewise. 32f results of the columns in blocks of four are the
// plain single-precision sum in row-major template order; the last Wd mod 4
// columns add each template row through eight-lane partial sums (32 values
// per step, then 8 per step for a rest of 9 or more, else one by one).
// Results are computed for up to kChunk neighbouring columns at a time,
// each template element broadcast against a run of source values.
#ifndef OVK_IMAGE_STATS_SAD_H
#define OVK_IMAGE_STATS_SAD_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "image/arith/region.h"
#include "image/stats/sum.h"
#include "ovktypes.h"

namespace ovk::image::stats::sad {

using region::ld;
using region::st;

constexpr int kChunk = 256;

template <class D>
inline D* dstRow(D* p, int step, int y) {
  return reinterpret_cast<D*>(reinterpret_cast<std::uint8_t*>(p) + static_cast<std::int64_t>(step) * y);
}

// Whether a corner element of region B lies in the span of a row of A (from
// a row's first byte to the first byte of its last element). Steps >= 1.
inline bool cornerIn(const void* a, int aStep, int aElem, int aW, int aH, const void* b, int bStep, int bElem, int bW,
                     int bH) {
  if (aH < 1) return false;
  const std::int64_t span = static_cast<std::int64_t>(aElem) * (aW - 1);
  const std::int64_t bRow = static_cast<std::int64_t>(bElem) * (bW - 1);
  const std::int64_t bLast = static_cast<std::int64_t>(bStep) * (bH - 1);
  const std::int64_t corners[4] = {0, bRow, bLast, bLast + bRow};
  const std::uintptr_t pa = reinterpret_cast<std::uintptr_t>(a), pb = reinterpret_cast<std::uintptr_t>(b);
  for (std::int64_t c : corners) {
    const std::int64_t d = static_cast<std::int64_t>(pb - pa) + c;  // corner relative to A's first byte
    // Rows r with r * step <= d <= r * step + span.
    auto floorDiv = [](std::int64_t x, std::int64_t y) { return x >= 0 ? x / y : -((-x + y - 1) / y); };
    std::int64_t hi = floorDiv(d, aStep);
    std::int64_t lo = -floorDiv(-(d - span), aStep);  // ceil((d - span) / step)
    if (lo < 0) lo = 0;
    if (hi > aH - 1) hi = aH - 1;
    if (lo <= hi) return true;
  }
  return false;
}

inline std::int32_t scaled(std::uint64_t sum, int sf) {
  std::uint64_t r = sum;
  if (sf > 0) r = (sum + (std::uint64_t{1} << (sf - 1)) - 1 + ((sum >> sf) & 1)) >> sf;
  return r > 2147483647u ? 2147483647 : static_cast<std::int32_t>(r);
}

template <class T>
inline void sadInt(const T* src, int srcStep, const T* tpl, int tplStep, ImageSize tp, std::int32_t* dst, int dstStep,
                   int wd, int hd, int sf) {
  std::uint64_t sums[kChunk];
  for (int y = 0; y < hd; ++y) {
    std::int32_t* drow = dstRow(dst, dstStep, y);
    for (int x0 = 0; x0 < wd; x0 += kChunk) {
      const int n = wd - x0 < kChunk ? wd - x0 : kChunk;
      for (int x = 0; x < n; ++x) sums[x] = 0;
      for (int i = 0; i < tp.height; ++i) {
        const T* s = rowAt(src, srcStep, y + i) + x0;
        const T* t = rowAt(tpl, tplStep, i);
        for (int j = 0; j < tp.width; ++j) {
          const std::int32_t tv = ld(t, j);
          for (int x = 0; x < n; ++x) {
            const std::int32_t sv = ld(s, x + j);
            sums[x] += static_cast<std::uint32_t>(sv > tv ? sv - tv : tv - sv);
          }
        }
      }
      for (int x = 0; x < n; ++x) st(drow, x0 + x, scaled(sums[x], sf));
    }
  }
}

// One result of the last Wd mod 4 columns: per template row, eight-lane
// partial sums folded pairwise, added to the running sum.
inline float sadTail32f(const float* src, int srcStep, const float* tpl, int tplStep, ImageSize tp, int x, int y) {
  float run = 0.0f;
  auto fold8 = [](const float* l) { return ((l[0] + l[4]) + (l[2] + l[6])) + ((l[1] + l[5]) + (l[3] + l[7])); };
  for (int i = 0; i < tp.height; ++i) {
    const float* s = rowAt(src, srcStep, y + i) + x;
    const float* t = rowAt(tpl, tplStep, i);
    const int big = tp.width / 32 * 32;
    if (big > 0) {
      float p[4][8] = {};
      for (int j = 0; j < big; j += 32)
        for (int k = 0; k < 4; ++k)
          for (int l = 0; l < 8; ++l) p[k][l] += std::fabs(ld(s, j + 8 * k + l) - ld(t, j + 8 * k + l));
      float c[8];
      for (int l = 0; l < 8; ++l) c[l] = (p[0][l] + p[1][l]) + (p[2][l] + p[3][l]);
      run += fold8(c);
    }
    const int rest = tp.width - big;
    if (rest >= 9) {
      float p[8] = {};
      for (int j = big; j < tp.width; j += 8)
        for (int l = 0; l < 8; ++l) p[l] += j + l < tp.width ? std::fabs(ld(s, j + l) - ld(t, j + l)) : 0.0f;
      run += fold8(p);
    } else {
      for (int j = big; j < tp.width; ++j) run += std::fabs(ld(s, j) - ld(t, j));
    }
  }
  return run;
}

inline void sad32f(const float* src, int srcStep, const float* tpl, int tplStep, ImageSize tp, float* dst, int dstStep,
                   int wd, int hd) {
  const int blocked = wd / 4 * 4;
  float sums[kChunk];
  for (int y = 0; y < hd; ++y) {
    float* drow = dstRow(dst, dstStep, y);
    for (int x0 = 0; x0 < blocked; x0 += kChunk) {
      const int n = blocked - x0 < kChunk ? blocked - x0 : kChunk;
      for (int x = 0; x < n; ++x) sums[x] = 0.0f;
      for (int i = 0; i < tp.height; ++i) {
        const float* s = rowAt(src, srcStep, y + i) + x0;
        const float* t = rowAt(tpl, tplStep, i);
        for (int j = 0; j < tp.width; ++j) {
          const float tv = ld(t, j);
          for (int x = 0; x < n; ++x) sums[x] += std::fabs(ld(s, x + j) - tv);
        }
      }
      for (int x = 0; x < n; ++x) st(drow, x0 + x, sums[x]);
    }
    for (int x = blocked; x < wd; ++x) st(drow, x, sadTail32f(src, srcStep, tpl, tplStep, tp, x, y));
  }
}

template <class T, class D>
inline StatusCode sadEntry(const T* pSrc, int srcStep, ImageSize srcSize, const T* pTpl, int tplStep, ImageSize tplSize,
                           D* pDst, int dstStep, int algType, int scaleFactor) {
  if (pSrc == nullptr || pTpl == nullptr || pDst == nullptr) return StatusNullPointer;
  constexpr int e = static_cast<int>(sizeof(T));
  if (srcStep < 1 || tplStep < 1 || dstStep < 1 || dstStep % 4 != 0 || srcStep % e != 0 || tplStep % e != 0)
    return StatusBadStep;
  if (srcSize.width < 1 || srcSize.height < 1 || tplSize.width < 1 || tplSize.height < 1) return StatusBadSize;
  if (algType != 0x10000) return StatusUnsupportedMode;
  const int wd = srcSize.width - tplSize.width + 1, hd = srcSize.height - tplSize.height + 1;
  // No valid position: nothing to write.
  if (wd < 1 || hd < 1) return StatusBadSize;
  if (cornerIn(pSrc, srcStep, e, srcSize.width, srcSize.height, pDst, dstStep, 4, wd, hd) ||
      cornerIn(pTpl, tplStep, e, tplSize.width, tplSize.height, pDst, dstStep, 4, wd, hd) ||
      cornerIn(pDst, dstStep, 4, wd, hd, pTpl, tplStep, e, tplSize.width, tplSize.height))
    return StatusUnsupportedMode;
  if constexpr (std::is_floating_point_v<T>) {
    (void)scaleFactor;
    sad32f(pSrc, srcStep, pTpl, tplStep, tplSize, pDst, dstStep, wd, hd);
  } else {
    if (scaleFactor < 0) return StatusBadArgument;
    sadInt(pSrc, srcStep, pTpl, tplStep, tplSize, pDst, dstStep, wd, hd, scaleFactor & 31);
  }
  return StatusOk;
}

inline StatusCode bufferSize(ImageSize srcSize, ImageSize tplSize, int dataType, int numChannels, int algType,
                             int* pBufferSize) {
  if (pBufferSize == nullptr) return StatusNullPointer;
  if (srcSize.width < 1 || srcSize.height < 1 || tplSize.width < 1 || tplSize.height < 1) return StatusBadSize;
  if (dataType != Type8u && dataType != Type16u && dataType != Type16s && dataType != Type32f) return StatusBadDataType;
  if (numChannels != 1 || algType != 0x10000) return StatusUnsupportedMode;
  st(pBufferSize, 0, 0);
  return StatusOk;
}

}  // namespace ovk::image::stats::sad

#endif  // OVK_IMAGE_STATS_SAD_H
