// General filter with 16-bit integer taps and an integer divisor.
//
// Every path forms, per element, the exact sum of tap x pixel over the
// footprint in the caller's orientation; they differ only in how the sum
// turns into a pixel:
// - one-row and one-column kernels (8u): the fast quotient of
//   ownAConvertOffset32s_8u (shift, or the single-precision factor under the
//   thread's rounding), or with the accurate flag the exact conversion of
//   ownFilterBorderConvert32s_8u by the float divisor;
// - two-dimensional kernels, with the rounding control set from the
//   record's mode (0 toward zero, 1 nearest) for the duration: the fused
//   conversion (offset before rounding) or, for three and four channels
//   without the byte-product feature, the separate one (spec factor, then
//   offset); with the accurate flag or mode 2 the exact conversions;
// - the direct loop: 64-bit sums converted by the record's rounding mode,
//   for shapes and pieces the kernels do not take.
//
// The reference scheme filters a region in bordered bands and the interior;
// which path a band takes depends on its width, so the same pieces are found
// here and each takes the path its width gives.
#ifndef OVK_IMAGE_FILTER_INT_FILTER_H
#define OVK_IMAGE_FILTER_INT_FILTER_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/filter/convert_sums.h"
#include "image/filter/engine.h"
#include "image/filter/filter.h"
#include "image/filter/int_convert.h"
#include "image/filter/spec.h"
#include "ovkcore.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::filter {

namespace hn = hwy::HWY_NAMESPACE;

// Exact 32-bit sums of elements [e0, e1): out[e - e0] = sum over r, c of
// tap(r, c) x rows[r][e + c C], tap(r, c) = last[-(r kw + c)]. Callers keep
// the absolute taps small enough that no sum leaves 32 bits.
template <class S>
void intSums(const S* const* rows, const std::int16_t* last, int kw, int kh, int C, int e0, int e1,
             std::int32_t* out) {
  using D = hn::ScalableTag<std::int32_t>;
  const D d;
  const hn::Rebind<S, D> ds;
  const int N = static_cast<int>(hn::Lanes(d));
  int e = e0;
  for (; e + 4 * N <= e1; e += 4 * N) {
    auto a0 = hn::Zero(d), a1 = a0, a2 = a0, a3 = a0;
    for (int r = 0; r < kh; ++r) {
      const S* row = rows[r] + e;
      const std::int16_t* t = last - r * kw;
      for (int c = 0; c < kw; ++c) {
        const auto v = hn::Set(d, t[-c]);
        const S* p = row + c * C;
        a0 = hn::Add(a0, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p))));
        a1 = hn::Add(a1, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p + N))));
        a2 = hn::Add(a2, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p + 2 * N))));
        a3 = hn::Add(a3, hn::Mul(v, hn::PromoteTo(d, hn::LoadU(ds, p + 3 * N))));
      }
    }
    std::int32_t* o = out + (e - e0);
    hn::StoreU(a0, d, o);
    hn::StoreU(a1, d, o + N);
    hn::StoreU(a2, d, o + 2 * N);
    hn::StoreU(a3, d, o + 3 * N);
  }
  for (; e + N <= e1; e += N) {
    auto a0 = hn::Zero(d);
    for (int r = 0; r < kh; ++r)
      for (int c = 0; c < kw; ++c)
        a0 = hn::Add(a0, hn::Mul(hn::Set(d, last[-(r * kw + c)]), hn::PromoteTo(d, hn::LoadU(ds, rows[r] + e + c * C))));
    hn::StoreU(a0, d, out + (e - e0));
  }
  for (; e < e1; ++e) {
    std::uint32_t a = 0;
    for (int r = 0; r < kh; ++r)
      for (int c = 0; c < kw; ++c)
        a += static_cast<std::uint32_t>(last[-(r * kw + c)] * static_cast<std::int32_t>(region::ld(rows[r], e + c * C)));
    out[e - e0] = static_cast<std::int32_t>(a);
  }
}

// The 64-bit sum of one element.
template <class S>
std::int64_t intSum64(const S* const* rows, const std::int16_t* last, int kw, int kh, int C, int e) {
  std::int64_t a = 0;
  for (int r = 0; r < kh; ++r)
    for (int c = 0; c < kw; ++c) a += std::int64_t{last[-(r * kw + c)]} * region::ld(rows[r], e + c * C);
  return a;
}

// The direct loop's quotient of v by the record's divisor under rounding
// mode m (0 toward zero, 1 nearest even, 2 nearest away), saturated to T.
template <class T>
T directQuotient(std::int64_t v, const FilterBorderSpec& s, int m) {
  constexpr std::int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  std::int64_t r;
  if (s.scaleKind == 0) {
    r = v;
  } else if (s.scaleKind == 1) {
    const int k = s.scaleShift;
    const std::int64_t mask = (std::int64_t{1} << k) - 1, half = std::int64_t{1} << (k - 1);
    if (m == 0)
      r = v >= 0 ? v >> k : (v + mask) >> k;
    else if (m == 1)
      r = (v >> k) + (((v & mask) + half - 1 + ((v >> k) & 1)) >> k);
    else
      r = v > 0 ? (v + half) >> k : v == 0 ? 0 : (v >> k) + (((v & mask) + half - 1) >> k);
  } else if (m == 0) {
    r = v / s.divisor;
  } else {
    const double q = static_cast<double>(v) / s.scaleValue64;
    if (q >= static_cast<double>(hi)) return static_cast<T>(hi);
    if (q <= static_cast<double>(lo)) return static_cast<T>(lo);
    if (m == 1) {
      if (q > 0.5) {
        const double t = std::trunc(q + 0.5);
        r = static_cast<std::int64_t>(t - q == 0.5 && std::fmod(t, 2.0) != 0 ? t - 1 : t);
      } else if (q < -0.5) {
        const double t = std::trunc(q - 0.5);
        r = static_cast<std::int64_t>(t - q == -0.5 && std::fmod(t, 2.0) != 0 ? t + 1 : t);
      } else {
        r = 0;
      }
    } else {
      r = static_cast<std::int64_t>(q >= 0.5 ? std::trunc(q + 0.5) : std::trunc(q - 0.5));
    }
  }
  return static_cast<T>(r < lo ? lo : r > hi ? hi : r);
}

enum class IntPath { kDirect, kRowColumn, kFast2D, kAccurate2D };

template <class T, int C>
StatusCode intFilterBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border,
                           const T* pValue, const FilterBorderSpec& s, std::uint8_t* pBuffer) {
  constexpr bool is8u = std::is_same_v<T, std::uint8_t>;
  constexpr bool is16s1 = std::is_same_v<T, std::int16_t> && C == 1;
  constexpr DataTypeCode type = is8u ? Type8u : std::is_same_v<T, std::int16_t> ? Type16s : Type16u;
  const int kw = s.kernelWidth, kh = s.kernelHeight, W = roi.width, H = roi.height;
  const ImageSize ks{kw, kh};
  const std::int64_t n = std::int64_t{kw} * kh;
  const std::int16_t* last = s.pTaps16 + (n - 1);
  std::int64_t absTaps = 0;
  for (std::int64_t t = 0; t < n; ++t) absTaps += s.pTaps16[t] < 0 ? -std::int64_t{s.pTaps16[t]} : s.pTaps16[t];
  const int mode = s.roundWord & 0xF;
  const bool flag = (s.roundWord & RoundModeFlag) != 0;
  const bool accurate = flag || mode == RoundNearestAway;
  const bool usable = s.tapPairsUsable != 0;
  const bool fused = C == 1 || ownGetFeature(0x8000000) != 0;
  float factor = s.scaleFactor, divisorFloat = s.divisorFloat, scaleValue = s.scaleValue;

  // The path of a band or interior piece of width w.
  auto pathOf = [&](int w) {
    if constexpr (is8u) {
      // Beyond this bound a 32-bit sum of 8u pixels can wrap.
      if (absTaps > 8421504) return IntPath::kDirect;
      if (kw == 1) return kh >= 3 && w >= (C == 1 ? 16 : C == 3 ? 6 : 4) ? IntPath::kRowColumn : IntPath::kDirect;
      if (kh == 1) return IntPath::kRowColumn;
      if (!usable || (C != 1 && (kw < 3 || w < (C == 3 ? 5 : 4)))) return IntPath::kDirect;
      return accurate ? IntPath::kAccurate2D : IntPath::kFast2D;
    } else if constexpr (is16s1) {
      if (kw < 3 || w < 16 || !usable || absTaps > 65534) return IntPath::kDirect;
      return accurate ? IntPath::kAccurate2D : IntPath::kFast2D;
    } else {
      (void)w;
      return IntPath::kDirect;
    }
  };

  auto convert = [&](IntPath p, const std::int32_t* sums, int m, T* dst) {
    if constexpr (is8u) {
      if (p == IntPath::kRowColumn) {
        if (flag)
          ownFilterBorderConvert32s_8u(sums, m, dst, &divisorFloat, s.scaleShift, mode, s.offset, 2);
        else
          ownAConvertOffset32s_8u(sums, m, dst, &factor, s.scaleShift, s.offset);
      } else if (p == IntPath::kFast2D) {
        if (fused)
          convertFused32s_8u(sums, m, dst, s.divisor, s.offset);
        else
          ownAConvertOffset32s_8u(sums, m, dst, &factor, 0, s.offset);
      } else {
        ownFilterBorderConvert32s_8u(sums, m, dst, &divisorFloat, s.scaleShift, mode, s.offset, s.scaleKind);
      }
    } else if constexpr (is16s1) {
      if (p == IntPath::kFast2D)
        ownAConvert32s_16s(sums, m, dst, &factor, s.scaleShift);
      else
        ownAConvert_Round32s_16s(sums, m, dst, &scaleValue, s.scaleShift, mode);
    }
  };

  auto runPiece = [&](const T* const* rows, int e0, int e1, T* drow, IntPath p) {
    if (p == IntPath::kDirect) {
      for (int e = e0; e < e1; ++e) {
        const std::int64_t sum = intSum64(rows, last, kw, kh, C, e);
        std::int64_t v = sum;
        if constexpr (is8u)
          v = static_cast<std::int64_t>(std::trunc(static_cast<float>(sum) + s.offsetFloat));
        else if constexpr (std::is_same_v<T, std::uint16_t>)
          v = sum + std::int64_t{s.offset} * s.divisor;
        region::st(drow, e, directQuotient<T>(v, s, mode & 3));
      }
      return;
    }
    if constexpr (is8u || is16s1) {
      const bool setRc = (p == IntPath::kFast2D || p == IntPath::kAccurate2D) && mode < 2;
      const std::uint32_t rc = mode == 0 ? kMxcsrRounding : 0;
      const std::uint32_t saved = setRc ? ovk_set_rc_ssx(rc) : 0;
      constexpr int kChunk = 1024;
      alignas(64) std::int32_t sums[kChunk];
      for (int e = e0; e < e1; e += kChunk) {
        const int m = e1 - e < kChunk ? e1 - e : kChunk;
        intSums(rows, last, kw, kh, C, e, e + m, sums);
        convert(p, sums, m, drow + e);
      }
      if (setRc && (saved & kMxcsrRounding) != rc) ovk_set_cw_ssx(saved);
    }
  };

  const Pieces pc = piecesOf(W, H, kw, kh, border, 0);
  // Paths of the widths a row can be cut into; one path for all of them
  // needs no cutting.
  const IntPath whole = pathOf(W);
  const bool cut = pc.bands && (pathOf(pc.ax) != whole || pathOf(pc.rRight) != whole ||
                                pathOf(W - (pc.left ? pc.ax : 0) - (pc.right ? pc.rRight : 0)) != whole);
  auto rowFn = [&](std::int64_t y, std::int64_t x0, int cnt, const T* const* rows) {
    T* drow = window::rowPtr(pDst, dstStep, y) + x0 * C;
    if (!cut) {
      runPiece(rows, 0, cnt * C, drow, whole);
      return;
    }
    pc.row(static_cast<int>(y), H, [&](int a, int b, bool) {
      const std::int64_t lo = a > x0 ? a : x0, hi = b < x0 + cnt ? b : x0 + cnt;
      if (lo >= hi) return;
      runPiece(rows, static_cast<int>((lo - x0) * C), static_cast<int>((hi - x0) * C), drow, pathOf(b - a));
    });
  };

  const std::int64_t total = bordersBytes(ks, roi, type, C) +
                             driverBytes(kw, kh, W, type, effectiveTaps(ks, type, Type16s, C), C) + 63;
  window::Frame f{W, H, C, kw, kh, (kw - 1) >> 1, (kh - 1) >> 1, border & 0xF, static_cast<unsigned>(border) & 0xF0u};
  window::slide<T, T, window::kCopy>(pSrc, srcStep, f, pValue, pBuffer, static_cast<std::size_t>(total - 32),
                                     [](const T*, T*, int) {}, rowFn);
  return StatusOk;
}

// The bordered filter of an integer element type: records of integer taps
// take the integer paths, float-tap records the float-tap filter.
template <class T, int C>
StatusCode filterBorderInt(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border,
                           const T* pValue, const FilterBorderSpec* pSpec, std::uint8_t* pBuffer) {
  const StatusCode st = borderArgs(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
  if (st != StatusOk) return st;
  const FilterBorderSpec* s = specAt(pSpec);
  if (s->kernelCode == kInt8u || s->kernelCode == kInt16s)
    return intFilterBorder<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, *s, pBuffer);
  return filterBorder<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
}

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_INT_FILTER_H
