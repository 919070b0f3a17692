// Local extrema of a one-channel int32 or float image over the 3x3 square or
// the cross of the four edge neighbours, in raster order.
//
// A pixel of the search area (a frame of borderWidth pixels excluded) is a
// peak when its magnitude exceeds the threshold strictly and it equals the
// neighbourhood maximum (positive values) or minimum (zero and negative
// values); ties count, so every pixel of a plateau qualifies. Floats match
// the extreme within 2^-126 (the difference rounded in single precision);
// a NaN pixel never passes the threshold. The 3x3 extreme is separable:
// each source row is reduced three wide once (the row passes), a ring of
// three reduced rows gives the square's extremes, the cross takes one
// reduced row and the two pixels above and below. The work buffer holds
// eight rows (three maxima, M, three minima, m) of the width rounded up to
// four elements from its first 32-byte boundary. Rows are addressed with
// 64-bit offsets.
#ifndef OVK_VISION_FEATURE_PEAKS_H
#define OVK_VISION_FEATURE_PEAKS_H

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::feature {

template <bool kMax, class T>
inline T peakExt(T a, T b) {
  if constexpr (kMax)
    return a > b ? a : b;
  else
    return a < b ? a : b;
}

namespace hn = hwy::HWY_NAMESPACE;

template <bool kMax, class V>
HWY_INLINE V peakExtV(V a, V b) {
  if constexpr (kMax)
    return hn::Max(a, b);
  else
    return hn::Min(a, b);
}

// dst[j] = extreme of src[j], src[j + 1], src[j + 2] for j < len - 2, whole
// vectors first, then pairs sharing their middle extreme. The rows must not
// overlap. Which operand a NaN among the three gives is not fixed.
template <bool kMax, class T>
void ownSiftFilterRow03(const T* src, T* dst, int len) {
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  const int n = len - 2;
  int j = 0;
  for (; j + L <= n; j += L) {
    const auto a = hn::LoadU(d, src + j), b = hn::LoadU(d, src + j + 1), c = hn::LoadU(d, src + j + 2);
    hn::StoreU(peakExtV<kMax>(peakExtV<kMax>(a, b), c), d, dst + j);
  }
  for (; j + 2 <= n; j += 2) {
    const T a = ovk::load<T>(src + j), b = ovk::load<T>(src + j + 1), c = ovk::load<T>(src + j + 2),
            e = ovk::load<T>(src + j + 3);
    const T m = peakExt<kMax>(b, c);
    ovk::store<T>(dst + j, peakExt<kMax>(a, m));
    ovk::store<T>(dst + j + 1, peakExt<kMax>(m, e));
  }
  if (j < n)
    ovk::store<T>(dst + j, peakExt<kMax>(peakExt<kMax>(ovk::load<T>(src + j), ovk::load<T>(src + j + 1)),
                                         ovk::load<T>(src + j + 2)));
}

// Work bytes for a width: eight rows of the width rounded up to four
// elements, plus the alignment. Widths whose size leaves int32 are refused.
inline StatusCode findPeaksBufferSize(int width, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (width < 1) return StatusBadSize;
  if (width > 67108858) return StatusSizeBeyondIntRange;
  *pSize = ((32 * width + 160) & ~127) + 32;
  return StatusOk;
}

template <class T>
inline bool passesThreshold(T v, T threshold) {
  if constexpr (std::is_floating_point_v<T>)
    return std::fabs(v) > threshold;
  else
    return (v < 0 ? -std::int64_t{v} : std::int64_t{v}) > threshold;
}

template <class T>
inline bool matches(T v, T e) {
  if constexpr (std::is_floating_point_v<T>)
    return std::fabs(v - e) <= FLT_MIN;
  else
    return v == e;
}

template <class T>
StatusCode findPeaks(const T* pSrc, int srcStep, ImageSize roi, T threshold, ImagePoint* pPeaks, int maxPeaks,
                     int* pCount, int norm, int b, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pPeaks == nullptr || pCount == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.height < 1 || roi.width < 1 || maxPeaks < 1 || b < 1) return StatusBadSize;
  if (static_cast<float>(b) > static_cast<float>(roi.width) * 0.5f) return StatusBadSize;
  if (static_cast<float>(b) > static_cast<float>(roi.height) * 0.5f) return StatusBadSize;
  if (srcStep / 4 < roi.width) return StatusBadStep;
  if (srcStep % 4 != 0) return StatusStepNotElementMultiple;
  if (static_cast<unsigned>(norm) > 1u) return StatusBadArgument;

  int count = 0;
  std::memcpy(pCount, &count, sizeof count);
  const int W = roi.width, H = roi.height;
  if (H - b - 1 < b) return StatusOk;
  const int n = W - 2 * b;
  if (n < 1) return StatusOk;
  const std::int64_t P = (std::int64_t{W} + 3) & ~std::int64_t{3};
  T* base = reinterpret_cast<T*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 31) & ~std::uintptr_t{31});
  auto bufRow = [&](int k) { return base + k * P; };
  const std::int64_t es = srcStep / 4;
  auto src = [&](int r) { return pSrc + es * r; };
  auto passRow = [&](int r, int k) {
    ownSiftFilterRow03<true>(src(r) + b - 1, bufRow(k), n + 2);
    ownSiftFilterRow03<false>(src(r) + b - 1, bufRow(k + 4), n + 2);
  };
  // The neighbourhood's extremes are formed where they are tested, from
  // three rows each: for the square the three reduced rows of the ring, for
  // the cross the pixels above and below around the row's reduction. Whole
  // vectors are tested first (threshold and match together), then the
  // lanes of a vector that holds any candidate, in order; both use the same
  // comparisons in the same order.
  const hn::ScalableTag<T> d;
  const int L = static_cast<int>(hn::Lanes(d));
  const auto zero = hn::Zero(d);
  const auto tv = hn::Set(d, threshold);
  auto testRow = [&](int y, const T* const* hi, const T* const* lo) {
    const T* s = src(y) + b;
    auto candidates = [&](int i) {
      const auto v = hn::LoadU(d, s + i);
      const auto vM = hn::Max(hn::Max(hn::LoadU(d, hi[0] + i), hn::LoadU(d, hi[1] + i)), hn::LoadU(d, hi[2] + i));
      const auto vm = hn::Min(hn::Min(hn::LoadU(d, lo[0] + i), hn::LoadU(d, lo[1] + i)), hn::LoadU(d, lo[2] + i));
      const auto pos = hn::Gt(v, zero);
      if constexpr (std::is_floating_point_v<T>) {
        const auto tiny = hn::Set(d, FLT_MIN);
        const auto mag = hn::Gt(hn::Abs(v), tv);
        const auto match = hn::IfThenElse(pos, hn::Abs(hn::Sub(v, vM)), hn::Abs(hn::Sub(v, vm)));
        return hn::And(mag, hn::Le(match, tiny));
      } else {
        const auto mag = threshold < 0 ? hn::Eq(v, v) : hn::Or(hn::Gt(v, tv), hn::Lt(v, hn::Neg(tv)));
        const auto match = hn::Or(hn::And(pos, hn::Eq(v, vM)), hn::AndNot(pos, hn::Eq(v, vm)));
        return hn::And(mag, match);
      }
    };
    for (int i0 = 0; i0 < n; i0 += L) {
      if (i0 + L <= n && hn::AllFalse(d, candidates(i0))) continue;
      const int i1 = i0 + L < n ? i0 + L : n;
      for (int i = i0; i < i1; ++i) {
        const T v = ovk::load<T>(s + i);
        if (!passesThreshold(v, threshold)) continue;
        const T e = v > 0 ? peakExt<true>(peakExt<true>(ovk::load<T>(hi[0] + i), ovk::load<T>(hi[1] + i)),
                                          ovk::load<T>(hi[2] + i))
                          : peakExt<false>(peakExt<false>(ovk::load<T>(lo[0] + i), ovk::load<T>(lo[1] + i)),
                                           ovk::load<T>(lo[2] + i));
        if (!matches(v, e)) continue;
        const ImagePoint p{b + i, y};
        std::memcpy(pPeaks + count, &p, sizeof p);
        ++count;
        if (count == maxPeaks) return true;
      }
    }
    return false;
  };
  if (norm == 0) {
    int slot[3] = {0, 1, 2};  // ring rows of y - 1, y, y + 1
    passRow(b - 1, 0);
    passRow(b, 1);
    for (int y = b; y <= H - b - 1; ++y) {
      passRow(y + 1, slot[2]);
      const T* hi[3] = {bufRow(slot[0]), bufRow(slot[1]), bufRow(slot[2])};
      const T* lo[3] = {bufRow(slot[0] + 4), bufRow(slot[1] + 4), bufRow(slot[2] + 4)};
      if (testRow(y, hi, lo)) break;
      const int old = slot[0];
      slot[0] = slot[1];
      slot[1] = slot[2];
      slot[2] = old;
    }
  } else {
    for (int y = b; y <= H - b - 1; ++y) {
      passRow(y, 1);
      const T* up = src(y - 1) + b;
      const T* dn = src(y + 1) + b;
      const T* hi[3] = {up, bufRow(1), dn};
      const T* lo[3] = {up, bufRow(5), dn};
      if (testRow(y, hi, lo)) break;
    }
  }
  std::memcpy(pCount, &count, sizeof count);
  return StatusOk;
}

}  // namespace ovk::vision::feature

#endif  // OVK_VISION_FEATURE_PEAKS_H
