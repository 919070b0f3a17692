// Minimum and maximum of one channel with the position of each: the first
// pixel in raster order holding the extreme (masked: the first selected
// one). Values are reported as floats (integers exactly), positions as
// column and row from the region's first pixel; every output is optional.
//
// The unmasked three-channel float form starts from the largest finite
// float and its negative instead of a pixel, so a channel of +infinity
// reports 3.4028235e38 as its minimum at the first pixel of the top row
// equal to it (column 0 when none is).
#ifndef OVK_VISION_STATS_EXTREMA_H
#define OVK_VISION_STATS_EXTREMA_H

#include <cfloat>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "vision/stats/masked.h"

namespace ovk::vision::stats {

template <class T>
struct Extreme {
  T v;
  std::int32_t x, y;
  bool found;
};

namespace hn = hwy::HWY_NAMESPACE;

// The running extremes over pixels x0 .. x1 - 1 of a masked one-channel row,
// in raster order: a selected value below the minimum (above the maximum)
// replaces it with its position. NaN compares false and never replaces.
template <class T>
HWY_INLINE void scanMasked(const std::uint8_t* row, const std::uint8_t* mk, std::int64_t x0, std::int64_t x1,
                           std::int32_t y, Extreme<T>& lo, Extreme<T>& hi) {
  for (std::int64_t x = x0; x < x1; ++x) {
    if (!mk[x]) continue;
    const T v = load<T>(row + x * std::int64_t(sizeof(T)));
    if (v < lo.v) lo = {v, std::int32_t(x), y, true};
    if (v > hi.v) hi = {v, std::int32_t(x), y, true};
  }
}

// One masked one-channel row. Blocks of four vectors are tested for a
// selected value beyond the running extremes, a test that is false exactly
// where the scan would change nothing; a block that passes it is scanned.
template <class T>
void maskedRowExtremes(const std::uint8_t* row, const std::uint8_t* mk, std::int64_t width, std::int32_t y,
                       Extreme<T>& lo, Extreme<T>& hi) {
  const hn::ScalableTag<T> d;
  const hn::Rebind<std::uint8_t, decltype(d)> d8;
  const hn::RebindToUnsigned<decltype(d)> du;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(d));
  const auto selected = [&](std::int64_t x) {
    if constexpr (sizeof(T) == 1) {
      return hn::RebindMask(d, hn::Ne(hn::LoadU(d8, mk + x), hn::Zero(d8)));
    } else {
      return hn::RebindMask(d, hn::Ne(hn::PromoteTo(du, hn::LoadU(d8, mk + x)), hn::Zero(du)));
    }
  };
  auto vlo = hn::Set(d, lo.v), vhi = hn::Set(d, hi.v);
  const auto beyond = [&](std::int64_t x) {
    const auto v = hn::LoadU(d, reinterpret_cast<const T*>(row) + x);
    return hn::And(selected(x), hn::Or(hn::Lt(v, vlo), hn::Gt(v, vhi)));
  };
  std::int64_t x = 0;
  for (; x + 4 * n <= width; x += 4 * n) {
    const auto m = hn::Or(hn::Or(beyond(x), beyond(x + n)), hn::Or(beyond(x + 2 * n), beyond(x + 3 * n)));
    if (hn::AllFalse(d, m)) continue;
    scanMasked<T>(row, mk, x, x + 4 * n, y, lo, hi);
    vlo = hn::Set(d, lo.v);
    vhi = hn::Set(d, hi.v);
  }
  scanMasked<T>(row, mk, x, width, y, lo, hi);
}

template <class T, int C, bool Masked>
StatusCode minMaxIndx(const T* pSrc, std::int32_t srcStep, const std::uint8_t* pMask, std::int32_t maskStep,
                      ImageSize roi, int coi, float* pMinValue, float* pMaxValue, ImagePoint* pMinPos,
                      ImagePoint* pMaxPos) {
  if (!pSrc || (Masked && !pMask)) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const StatusCode st = checkSteps<T>(kBoundsFirst, srcStep, srcStep, Masked ? maskStep : roi.width, roi, C);
  if (st != StatusOk) return st;
  if (C == 3 && badCoi(coi)) return StatusBadChannelOfInterest;
  const int ch = C == 3 ? coi - 1 : 0;
  constexpr bool kSeeded = !Masked && C == 3 && std::is_same_v<T, float>;
  Extreme<T> lo{}, hi{};
  std::int32_t y0 = 0, x0 = 0;
  if constexpr (Masked) {
    // Seed from the first selected pixel.
    bool any = false;
    for (; y0 < roi.height && !any; ++y0) {
      const std::uint8_t* mk = pMask + std::int64_t(y0) * maskStep;
      for (x0 = 0; x0 < roi.width; ++x0)
        if (mk[x0]) {
          any = true;
          break;
        }
    }
    if (!any) {
      if (pMinValue) store<float>(pMinValue, 0.0f);
      if (pMaxValue) store<float>(pMaxValue, 0.0f);
      if (pMinPos) store<ImagePoint>(pMinPos, ImagePoint{0, 0});
      if (pMaxPos) store<ImagePoint>(pMaxPos, ImagePoint{0, 0});
      return StatusNothingToDo;
    }
    --y0;
  }
  if constexpr (kSeeded) {
    lo = {FLT_MAX, 0, 0, false};
    hi = {-FLT_MAX, 0, 0, false};
  } else {
    const T v = rowAt<T, C>(pSrc, srcStep, y0, ch)[x0];
    lo = hi = {v, x0, y0, true};
  }
  for (std::int32_t y = y0; y < roi.height; ++y) {
    const Row<T, C> row = rowAt<T, C>(pSrc, srcStep, y, ch);
    const std::uint8_t* mk = Masked ? pMask + std::int64_t(y) * maskStep : nullptr;
    if constexpr (Masked && C == 1) {
      maskedRowExtremes<T>(row.p, mk, roi.width, y, lo, hi);
      continue;
    }
    // The row's extremes first (a plain reduction), then a scan for their
    // first column only when the row improves on the running values.
    T rmin = lo.v, rmax = hi.v;
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const T v = row[x];
      const bool sel = !Masked || mk[x];
      rmin = sel && v < rmin ? v : rmin;
      rmax = sel && v > rmax ? v : rmax;
    }
    if (rmin < lo.v || rmax > hi.v) {
      for (std::int32_t x = 0; x < roi.width; ++x) {
        if (Masked && !mk[x]) continue;
        const T v = row[x];
        if (v < lo.v) lo = {v, x, y, true};
        if (v > hi.v) hi = {v, x, y, true};
      }
    }
  }
  if constexpr (kSeeded) {
    const Row<T, C> top = rowAt<T, C>(pSrc, srcStep, 0, ch);
    for (Extreme<T>* e : {&lo, &hi})
      if (!e->found)
        for (std::int32_t x = 0; x < roi.width; ++x)
          if (top[x] == e->v) {
            e->x = x;
            break;
          }
  }
  // Unmasked requests without a maximum value report the minimum side only,
  // and without a minimum value the maximum side only.
  const bool wantMin = Masked || !pMaxValue || pMinValue, wantMax = Masked || pMaxValue;
  if (wantMin && pMinPos) store<ImagePoint>(pMinPos, ImagePoint{lo.x, lo.y});
  if (wantMax && pMaxPos) store<ImagePoint>(pMaxPos, ImagePoint{hi.x, hi.y});
  if (wantMin && pMinValue) store<float>(pMinValue, float(lo.v));
  if (wantMax && pMaxValue) store<float>(pMaxValue, float(hi.v));
  if (Masked && !pMinValue && !pMaxValue && !pMinPos && !pMaxPos) return StatusNothingToDo;
  return StatusOk;
}

}  // namespace ovk::vision::stats

#endif
