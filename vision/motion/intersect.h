// Sub-pixel window with intersection: a window of w x h pixels centred on a
// float point is cut out of a source image. The window pixels whose 2x2
// neighbourhoods lie wholly inside the source (the inner rectangle,
// reported through pMin and pMax) are bilinear blends; the rest blend over
// the source extended by replicating its edge rows and columns, in one
// direction only, so every window pixel is written.
#ifndef OVK_VISION_MOTION_INTERSECT_H
#define OVK_VISION_MOTION_INTERSECT_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "vision/motion/subpix.h"

namespace ovk::vision::motion {

// Cuts a window at a float position out of an image and fills what falls outside from the nearest
// edge pixels. windowAxis solves one axis, windowGeometry joins both axes, and copySubpixIntersect
// then writes the top band, the inner rows with their side columns, and the bottom band. In the
// geometry, sx and sy are the clamped source start, fx and fy the blend fractions, and lo and hi
// the inclusive inner rectangle in window coordinates, empty along an axis when hi is lo - 1.
struct WindowGeometry {
  std::int64_t sx, sy;
  float fx, fy;
  ImagePoint lo, hi;
};

inline std::int64_t truncWide(float v) {
  constexpr float kLimit = 1099511627776.0f;  // 2^40, far beyond any image
  // The clamp precedes the cast because converting an out-of-range float to int64 is undefined.
  // The argument order matters as well: a NaN fails the comparison in std::min, which then returns
  // kLimit.
  return static_cast<std::int64_t>(std::max(-kLimit, std::min(kLimit, std::trunc(v))));
}

// Window origin, integer origin, fractions and inner rectangle along one
// axis of window extent n over a source extent m.
inline void windowAxis(float centre, std::int64_t n, std::int64_t m, std::int64_t& start, float& f, std::int32_t& lo,
                       std::int32_t& hi) {
  const float o = centre - 0.5f * static_cast<float>(n - 1);
  // Adding n before truncating makes this a floor for origins down to -n. With centre 0.25 and n
  // 4, o is -1.25 and o + n is 2.75, so i is -2 and f is 0.75.
  const std::int64_t i = truncWide(o + static_cast<float>(n)) - n;
  f = o - static_cast<float>(i);
  // Window pixel x blends source columns i + x and i + x + 1, so with i = -2 the first inner pixel
  // is 2. A window wholly before the source gets lo = n and hi = n - 1, an empty range.
  lo = static_cast<std::int32_t>(i >= 0 ? 0 : std::min(-i, n));
  // The right neighbour must exist too. With m 10, n 4 and i 8, hi is 0: pixel 0 blends columns 8
  // and 9, and pixels 1 to 3 repeat column 9.
  hi = static_cast<std::int32_t>(i + n < m ? n - 1 : std::max<std::int64_t>(m - i - 2, -1));
  start = std::max<std::int64_t>(i, 0);
  // Past the far edge there are no inner pixels; start moves to the last column so that the border
  // code still reads a valid one.
  if (start >= m) {
    lo = 0;
    hi = -1;
    start = m - 1;
  }
}

inline WindowGeometry windowGeometry(ImagePoint32f p, ImageSize win, ImageSize src) {
  WindowGeometry g;
  windowAxis(p.x, win.width, src.width, g.sx, g.fx, g.lo.x, g.hi.x);
  windowAxis(p.y, win.height, src.height, g.sy, g.fy, g.lo.y, g.hi.y);
  return g;
}

// Argument checks shared by the windows placed over a whole source.
template <class S, class D>
StatusCode checkWindowArgs(const S* src, int srcStep, ImageSize srcRoi, const D* dst, int dstStep, ImageSize win,
                           const ImagePoint* pMin, const ImagePoint* pMax) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (pMin == nullptr || pMax == nullptr) return StatusNullPointer;
  if (srcRoi.height < 1 || srcRoi.width < 1 || win.height < 1 || win.width < 1) return StatusBadSize;
  // 64-bit products, since a large width times the element size could overflow an int. Negative
  // steps fail here too.
  if (srcStep < static_cast<std::int64_t>(srcRoi.width) * static_cast<std::int64_t>(sizeof(S)) ||
      dstStep < static_cast<std::int64_t>(win.width) * static_cast<std::int64_t>(sizeof(D)))
    return StatusBadStep;
  if (srcStep % static_cast<int>(sizeof(S)) != 0 || dstStep % static_cast<int>(sizeof(D)) != 0)
    return StatusStepNotElementMultiple;
  return StatusOk;
}

template <class S, class D>
StatusCode copySubpixIntersect(const S* src, int srcStep, ImageSize srcRoi, D* dst, int dstStep, ImageSize win,
                               ImagePoint32f point, ImagePoint* pMin, ImagePoint* pMax, int scaleFactor = 0) {
  const StatusCode st = checkWindowArgs(src, srcStep, srcRoi, dst, dstStep, win, pMin, pMax);
  if (st != StatusOk) return st;
  const std::int64_t w = win.width, h = win.height;
  const WindowGeometry g = windowGeometry(point, win, srcRoi);
  *pMin = g.lo;
  *pMax = g.hi;

  constexpr bool kFixed = std::is_same_v<S, std::uint8_t> && !std::is_same_v<D, float>;
  constexpr bool kFloatOut = std::is_same_v<D, float>;
  // Selects the fused multiply-add form: float sources, or 8u to float when the inner rectangle is
  // at least 25 columns wide.
  const bool wide = std::is_same_v<S, float> || (std::is_same_v<S, std::uint8_t> && kFloatOut && g.hi.x - g.lo.x >= 24);
  const FloatWeights c = floatWeights(g.fx, g.fy);
  const float a = g.fx, na = 1.0f - g.fx, b = g.fy, nb = 1.0f - g.fy;
  const std::int32_t wx = q14(g.fx), wy = q14(g.fy), qa = 16384 - wx, qb = 16384 - wy;
  const FixedWeights fw = fixedWeights(g.fx, g.fy);
  // The border weights qa + wx sum to 16384, so a shift of 14 gives back plain pixel values and a
  // scale factor of -7 keeps seven fraction bits.
  const std::int32_t shift = std::is_same_v<D, std::uint8_t> ? 14 : 14 + scaleFactor;
  const std::uint32_t round = 1u << ((shift - 1) & 31);
  auto fixedOut = [&](std::int32_t s) {
    return static_cast<D>(static_cast<std::int32_t>(static_cast<std::uint32_t>(s) + round) >> (shift & 31));
  };
  auto at = [&](std::int64_t x, std::int64_t y) { return ovk::load<S>(srcRow(src, srcStep, y) + x); };
  auto single = [&](S s) -> D {
    if constexpr (kFixed) {
      return fixedOut((qa + wx) * static_cast<std::int32_t>(s));
    } else {
      return static_cast<D>(s);
    }
  };
  auto horizontal = [&](S s0, S s1) -> D {
    if constexpr (kFixed) {
      return fixedOut(qa * static_cast<std::int32_t>(s0) + wx * static_cast<std::int32_t>(s1));
    } else {
      // For 16u output this blend is truncated, while vertical and inner round to nearest: halfway
      // between 11 and 12 gives 11 here and 12 there.
      const float v = std::fma(a, static_cast<float>(s1), na * static_cast<float>(s0));
      if constexpr (kFloatOut) return v;
      else return static_cast<D>(static_cast<std::int32_t>(v));
    }
  };
  auto vertical = [&](S s0, S s1) -> D {
    if constexpr (kFixed) {
      return fixedOut(qb * static_cast<std::int32_t>(s0) + wy * static_cast<std::int32_t>(s1));
    } else {
      const float f0 = static_cast<float>(s0), f1 = static_cast<float>(s1);
      if constexpr (kFloatOut) {
        return wide ? std::fma(b, f1, nb * f0) : nb * f0 + b * f1;
      } else {
        return static_cast<D>(std::nearbyint(std::min(nb * f0 + b * f1, 65535.0f)));
      }
    }
  };
  auto inner = [&](S s00, S s01, S s10, S s11) -> D {
    if constexpr (kFixed) {
      return fixedOut(fw.w00 * static_cast<std::int32_t>(s00) + fw.w01 * static_cast<std::int32_t>(s01) +
                      fw.w10 * static_cast<std::int32_t>(s10) + fw.w11 * static_cast<std::int32_t>(s11));
    } else {
      const float f00 = static_cast<float>(s00), f01 = static_cast<float>(s01), f10 = static_cast<float>(s10),
                  f11 = static_cast<float>(s11);
      const float paired = (c.c00 * f00 + c.c01 * f01) + (c.c10 * f10 + c.c11 * f11);
      if constexpr (kFloatOut) {
        return wide ? std::fma(c.c11, f11, std::fma(c.c10, f10, std::fma(c.c01, f01, c.c00 * f00))) : paired;
      } else {
        return static_cast<D>(std::nearbyint(std::min(paired, 65535.0f)));
      }
    }
  };
  // Source columns and rows that the border repeats, low side and high side. With sx 8 and an
  // inner range of 0 to 0, cr is 9, the last of 10 columns.
  const std::int64_t cl = g.sx, cr = g.sx + (g.hi.x - g.lo.x) + 1;
  const std::int64_t rt = g.sy, rb = g.sy + (g.hi.y - g.lo.y) + 1;
  // One row of a border band from the single source row r.
  auto borderRow = [&](std::int64_t r, D* d) {
    for (std::int64_t x = 0; x < g.lo.x; ++x) ovk::store<D>(d + x, single(at(cl, r)));
    for (std::int64_t x = g.lo.x; x <= g.hi.x; ++x) {
      const std::int64_t sxp = cl + x - g.lo.x;
      ovk::store<D>(d + x, horizontal(at(sxp, r), at(sxp + 1, r)));
    }
    for (std::int64_t x = g.hi.x + 1; x < w; ++x) ovk::store<D>(d + x, single(at(cr, r)));
  };
  if (g.lo.y > 0) {
    D* first = dstRow(dst, dstStep, 0);
    borderRow(rt, first);
    for (std::int64_t y = 1; y < g.lo.y; ++y) std::memcpy(dstRow(dst, dstStep, y), first, static_cast<std::size_t>(w) * sizeof(D));
  }
  // The fixed-point and float inner rectangles are the sub-pixel copy's
  // blends (float: the paired sum, or the fused chain of the wide form).
  constexpr bool kBlock = kFixed || kFloatOut;
  const std::int64_t iw = g.hi.x - g.lo.x + 1, ih = g.hi.y - g.lo.y + 1;
  if (iw >= 1 && ih >= 1) {
    const S* s0 = srcRow(src, srcStep, g.sy) + g.sx;
    D* d0 = dstRow(dst, dstStep, g.lo.y) + g.lo.x;
    if constexpr (kFixed) {
      blendFixed<D>(s0, srcStep, d0, dstStep, iw, ih, fw, shift);
    } else if constexpr (kFloatOut) {
      if (iw >= 8) blendFloatVec(s0, srcStep, d0, dstStep, iw, ih, c, false, wide);
    }
  }
  for (std::int64_t y = g.lo.y; y <= g.hi.y; ++y) {
    const std::int64_t r0 = g.sy + (y - g.lo.y), r1 = r0 + 1;
    D* d = dstRow(dst, dstStep, y);
    for (std::int64_t x = 0; x < g.lo.x; ++x) ovk::store<D>(d + x, vertical(at(cl, r0), at(cl, r1)));
    // Covers what the block routines above left out: 16u to 16u, and float output with inner rows
    // under 8 pixels.
    if (!kBlock || (kFloatOut && iw < 8)) {
      const S* s0 = srcRow(src, srcStep, r0);
      const S* s1 = srcRow(src, srcStep, r1);
      for (std::int64_t x = g.lo.x; x <= g.hi.x; ++x) {
        const std::int64_t sxp = cl + x - g.lo.x;
        ovk::store<D>(d + x, inner(ovk::load<S>(s0 + sxp), ovk::load<S>(s0 + (sxp + 1)), ovk::load<S>(s1 + sxp),
                                   ovk::load<S>(s1 + (sxp + 1))));
      }
    }
    for (std::int64_t x = g.hi.x + 1; x < w; ++x) ovk::store<D>(d + x, vertical(at(cr, r0), at(cr, r1)));
  }
  // For a window wholly below the source hi.y is -1, so this band fills every row. For one wholly
  // above, hi.y is h - 1 and the top band has already done so.
  if (g.hi.y + 1 < h) {
    D* first = dstRow(dst, dstStep, g.hi.y + 1);
    borderRow(rb, first);
    for (std::int64_t y = g.hi.y + 2; y < h; ++y)
      std::memcpy(dstRow(dst, dstStep, y), first, static_cast<std::size_t>(w) * sizeof(D));
  }
  return StatusOk;
}

}  // namespace ovk::vision::motion

#endif  // OVK_VISION_MOTION_INTERSECT_H
