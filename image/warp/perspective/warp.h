// WarpPerspective tiles: entry checks, constant pre-fill, the hand-off of
// affine records, and the drivers over the record's row ranges and spans.
// Source positions come a row at a time from the coordinate generators:
// numerators and the denominator are linear in the column, built by
// additions from the run's first column, and each column's pair is the
// numerator pair times the reciprocal of its denominator.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_WARP_H
#define OVK_IMAGE_WARP_PERSPECTIVE_WARP_H

#include <cmath>
#include <cstdint>
#include <cstring>

#include "image/warp/affine/warp.h"
#include "image/warp/kernels/affine_rows.h"
#include "image/warp/perspective/coords.h"
#include "image/warp/perspective/cubic.h"
#include "image/warp/perspective/linear.h"
#include "image/warp/perspective/nonconvex.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::warp {

namespace persp {

// Nearest index: s + 0.5 truncated to a 32-bit integer; out of range or
// not a number gives the lowest integer.
inline std::int64_t nearestIndex(double s) {
  // Adding one half and truncating toward zero rounds 2.5 up to 3, while values above -1.5 and up
  // to -0.5 also land on 0: -1.2 becomes -0.7, then 0.
  const double v = s + 0.5;
  // The test is written negated so that a NaN, for which both comparisons are false, takes the
  // early return too. The bounds are exclusive and one past the 32-bit limits, because
  // -2147483648.9 still truncates to a representable value; the cast below is undefined for
  // anything further out.
  if (!(v > -2147483649.0 && v < 2147483648.0)) return -2147483648LL;
  return static_cast<std::int64_t>(static_cast<std::int32_t>(v));
}

// An inclusive row range, empty when last < first. spans[0] belongs to row `first`, so a row Y is
// looked up as spans[Y - first]; the pointer is null for a plain tile range, which has no spans.
struct Rows {
  std::int64_t first, last;
  const RowSpan* spans;
};

// Nearest rows: each pixel copies the source pixel at its truncated
// position + 0.5, clamped into the source outside the inner spans. Mem
// writes the inner spans, Const the outer spans, Repl every tile column.
template <class T, int C, Kind kKind>
struct NearestKernel {
  const T* src;  // source image origin
  std::int64_t srcStep;
  T* dst;  // destination image origin
  std::int64_t dstStep;
  // Tile columns, both ends included.
  std::int64_t x0, x1;
  // Destination-to-source matrix, row by row: c[0..2] give the column numerator, c[3..5] the row
  // numerator, c[6..8] the denominator.
  const double* m;
  std::int32_t xMax, yMax;
  double* pos;  // one (sy, sx) pair per column of the run

  // With `inner` true the rounded indices address the source unchecked, so the caller must pass
  // only positions from an inner span. With it false a NaN or huge coordinate has become the
  // lowest integer and clamps to index 0.
  void pixel(T* d, double xs, double ys, bool inner) const {
    std::int64_t ix = nearestIndex(xs), iy = nearestIndex(ys);
    if (!inner) {
      ix = ix < 0 ? 0 : (ix > xMax ? xMax : ix);
      iy = iy < 0 ? 0 : (iy > yMax ? yMax : iy);
    }
    const T* s = srcPixel(src, srcStep, ix, iy, C);
    for (int c = 0; c < C; ++c) region::st(d, c, region::ld(s, c));
  }

  // Walks `rows`, cuts each row to its run r0..r1, computes positions for the whole run, then
  // splits it into left edge, inner part and right edge. RowTerms advances by additions in the
  // loop header, so a skipped row must still pass through rt.next().
  StatusCode run(Rows rows, Rows inner) const {
    const double* c = m;
    RowTerms rt(c, rows.first);
    bool wrote = false;
    for (std::int64_t Y = rows.first; Y <= rows.last; ++Y, rt.next()) {
      std::int64_t r0 = x0, r1 = x1;
      // Repl is run over the tile range, whose span pointer is null, so the spans must not be read
      // for it.
      if (kKind != Kind::Repl) {
        const RowSpan s = rows.spans[Y - rows.first];
        if (s.first > r0) r0 = s.first;
        if (s.last < r1) r1 = s.last;
      }
      if (r0 > r1) continue;
      // Start with an empty inner part placed just past the run, so that a row outside the inner
      // range is handled entirely by the left-edge loop.
      std::int64_t i0 = r1 + 1, i1 = r1;
      if (Y >= inner.first && Y <= inner.last) {
        const RowSpan s = inner.spans[Y - inner.first];
        i0 = s.first > r0 ? s.first : r0;
        i1 = s.last < r1 ? s.last : r1;
      }
      wrote = true;
      // Row step first, then column step, matching the order of rt.nb and of the (sy, sx) pairs in
      // `pos`. Pair 0 belongs to column r0, not to column 0 or x0.
      const double ns[2] = {c[3], c[0]};
      positions4(static_cast<std::int32_t>(r0), static_cast<std::int32_t>(r1), pos, rt.nb, ns,
                 rt.db, c[6]);
      T* row = dstRow(dst, dstStep, Y);
      // Mem was given the inner spans as its rows, so its whole run counts as inner and both edge
      // loops stay empty.
      const std::int64_t a = kKind == Kind::Mem ? r0 : i0, b = kKind == Kind::Mem ? r1 : i1;
      // For a run 10..20 with inner part 13..17 this loop writes 10..12, innerRun 13..17 and the
      // last loop 18..20. With no inner part a is 21 and b is 20, so this loop writes 10..20 and
      // the last one starts at 21.
      for (std::int64_t X = r0; X <= (a - 1 < r1 ? a - 1 : r1); ++X)
        pixel(row + X * C, pos[2 * (X - r0) + 1], pos[2 * (X - r0)], false);
      if (b >= a) innerRun(pos + 2 * (a - r0), row + a * C, b - a + 1);
      // Starting at the larger of a and b + 1 keeps an inner span that came out reversed from
      // writing pixels the left-edge loop has already covered.
      for (std::int64_t X = a > b + 1 ? a : b + 1; X <= r1; ++X)
        pixel(row + X * C, pos[2 * (X - r0) + 1], pos[2 * (X - r0)], false);
    }
    // Only Mem reports that no pixel was written; an empty inner range or runs that all cut to
    // nothing both lead here.
    return kKind == Kind::Mem && !wrote ? StatusNoDestinationOverlap : StatusOk;
  }

#if HWY_TARGET <= HWY_AVX2
  // Eight one-channel inner pixels, their sources gathered by 32-bit byte
  // offsets; a 16-bit or 8u pixel is read within four bytes, so a group
  // that would read past the image's last pixel takes the scalar path.
  bool group8(const double* p, T* d) const {
    const Group8 g(p);
    const auto half = hn::Set(g.dd, 0.5);
    // Adds one half and truncates, as nearestIndex does, four doubles at a time. Combine takes the
    // upper half first, so `lo` ends up in the lower lanes and the results keep column order.
    const auto index = [&](hn::Vec<decltype(g.dd)> lo, hn::Vec<decltype(g.dd)> hi) {
      return hn::Combine(g.di, hn::DemoteTo(g.di4, hn::Add(hi, half)), hn::DemoteTo(g.di4, hn::Add(lo, half)));
    };
    // The offsets are formed in 32-bit lanes, which is valid only under the size limit innerRun
    // checks before calling.
    const std::int32_t step = static_cast<std::int32_t>(srcStep);
    const auto off = hn::Add(hn::Mul(index(g.y0, g.y1), hn::Set(g.di, step)),
                             hn::Mul(index(g.x0, g.x1), hn::Set(g.di, static_cast<std::int32_t>(sizeof(T)))));
    // A float is exactly four bytes, so its gather never reads beyond the pixel and needs no
    // end-of-image test.
    if constexpr (std::is_same_v<T, float>) {
      hn::StoreU(hn::GatherOffset(g.df, src, off), g.df, d);
    } else {
      // Largest offset whose four-byte read still ends within the last pixel. For 8u with xMax 9,
      // yMax 1 and step 16 it is 16 + 10 - 4 = 22, so a group touching offsets 23 to 25 is
      // refused. Nothing has been stored at that point, so the caller can redo all eight pixels.
      const std::int64_t lim = std::int64_t{yMax} * srcStep + (std::int64_t{xMax} + 1) * sizeof(T) - 4;
      if (!hn::AllFalse(g.di, hn::Gt(off, hn::Set(g.di, static_cast<std::int32_t>(lim))))) return false;
      const auto w = hn::GatherOffset(g.di, reinterpret_cast<const std::int32_t*>(src), off);
      const hn::Rebind<T, decltype(g.di)> dt;
      // The upper bytes of each gathered word belong to neighbouring pixels and must go before the
      // saturating demotion. Masking does it for unsigned types; the shift pair also extends the
      // sign, so a low half of 0xFFFE becomes -2.
      if constexpr (sizeof(T) == 1)
        hn::StoreU(hn::DemoteTo(dt, hn::And(w, hn::Set(g.di, 0xFF))), dt, d);
      else if constexpr (std::is_signed_v<T>)
        hn::StoreU(hn::DemoteTo(dt, hn::ShiftRight<16>(hn::ShiftLeft<16>(w))), dt, d);
      else
        hn::StoreU(hn::DemoteTo(dt, hn::And(w, hn::Set(g.di, 0xFFFF))), dt, d);
    }
    return true;
  }
#endif

  void innerRun(const double* p, T* d, std::int64_t n) const {
    std::int64_t i = 0;
#if HWY_TARGET <= HWY_AVX2
    if constexpr (C == 1) {
      // Keeps every byte offset of an inner pixel below 2^30, well inside a signed 32-bit lane. A
      // zero or negative step, or a larger image, leaves the whole run to the scalar loop.
      if (srcStep > 0 && srcStep * (std::int64_t{yMax} + 2) < (std::int64_t{1} << 30))
        for (; i + 8 <= n; i += 8)
          if (!group8(p + 2 * i, d + i))
            for (int k = 0; k < 8; ++k) pixel(d + i + k, p[2 * (i + k) + 1], p[2 * (i + k)], true);
    }
#endif
    // Finishes the fewer than eight pixels left over, or the whole run when the vector loop did
    // not apply.
    for (; i < n; ++i) pixel(d + i * C, p[2 * i + 1], p[2 * i], true);
  }
};

// Picks the row range that goes with each border kind: inner spans for Mem, the full tile for
// Repl, outer spans for Const.
template <class T, int C>
StatusCode nearestKernel(const WarpSpec* spec, const T* src, std::int64_t srcStep, T* origin,
                         std::int64_t dstStep, std::int64_t x, std::int64_t xLast, Rows tile,
                         Rows inner, Rows outer, const T* border, std::uint8_t* pBuffer) {
  const int b = spec->borderType;
  const std::int32_t xMax = spec->srcWidth - 1, yMax = spec->srcHeight - 1;
  // A record flagged non-convex samples its outer spans with a per-pixel
  // bounds test, whatever its border word.
  if (spec->perspectiveFlag != 0) {
    // Only the alignment is needed here, not the clearing done by coordRow, since planarCoords
    // writes each value before it is read.
    double* planar = reinterpret_cast<double*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 31) &
                                               ~std::uintptr_t{31});
    return nearestNonConvex<T, C>(src, srcStep, origin, dstStep, x, xLast, outer.first, outer.last,
                                  outer.spans, spec->dstToSrc, xMax, yMax, border, planar);
  }
  // Two doubles per column plus 16 spare: a tile of 100 columns asks for 2 * 99 + 18 = 216, of
  // which 200 hold its pairs.
  double* pos = coordRow(pBuffer, 2 * (xLast - x) + 18);
  // The kind arrives as a type so that it can become a template argument of the kernel.
  const auto make = [&](auto kind) {
    constexpr Kind K = decltype(kind)::value;
    return NearestKernel<T, C, K>{src, srcStep, origin, dstStep, x, xLast, spec->dstToSrc, xMax, yMax, pos};
  };
  // The high four bits are tested first: when all are set they win over whatever border the low
  // four bits name.
  if ((b & 0xF0) == 0xF0) return make(std::integral_constant<Kind, Kind::Mem>{}).run(inner, inner);
  if ((b & 15) == BorderReplicate)
    return make(std::integral_constant<Kind, Kind::Repl>{}).run(tile, inner);
  if ((b & 15) == BorderConstant)
    return make(std::integral_constant<Kind, Kind::Const>{}).run(outer, inner);
  // Remaining border words, transparent included, write only the inner spans and leave other
  // pixels as they were.
  return make(std::integral_constant<Kind, Kind::Mem>{}).run(inner, inner);
}

// Each row kernel receives a pointer to the first row of the range it walks, not the image origin,
// so the row passed to dstRow must match the first row number passed after it.
template <class T, int C>
StatusCode linearKernel(const WarpSpec* spec, const T* src, std::int32_t srcStep, T* origin,
                        std::int32_t dstStep, std::int32_t x, std::int32_t xLast, Rows tile,
                        Rows inner, Rows outer, const T* border, std::uint8_t* pBuffer) {
  const int b = spec->borderType;
  const double* c = spec->dstToSrc;
  const std::int32_t xMax = spec->srcWidth - 1, yMax = spec->srcHeight - 1;
  const auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
  if ((b & 0xF0) != 0xF0 && (b & 15) == BorderReplicate)
    return linearRepl<T, C>(src, srcStep, dstRow(origin, dstStep, tile.first), dstStep, x, xLast,
                            i32(tile.first), i32(tile.last), i32(inner.first), i32(inner.last),
                            inner.spans, c, xMax, yMax, pBuffer);
  if ((b & 0xF0) != 0xF0 && (b & 15) == BorderConstant)
    return linearConst<T, C>(src, srcStep, dstRow(origin, dstStep, outer.first), dstStep, x, xLast,
                             i32(outer.first), i32(outer.last), outer.spans, i32(inner.first),
                             i32(inner.last), inner.spans, c, xMax, yMax, border, pBuffer);
  return linearMem<T, C>(src, srcStep, dstRow(origin, dstStep, inner.first), dstStep, x, xLast,
                         i32(inner.first), i32(inner.last), inner.spans, c, xMax, yMax, pBuffer);
}

template <class T, int C>
StatusCode cubicKernel(const WarpSpec* spec, const T* src, std::int32_t srcStep, T* origin,
                       std::int32_t dstStep, std::int32_t x, std::int32_t xLast, Rows tile,
                       Rows inner, Rows outer, const T* border, std::uint8_t* pBuffer) {
  const int b = spec->borderType;
  const double* c = spec->dstToSrc;
  const double B = spec->cubicB, Cc = spec->cubicC;
  std::int32_t xMax = spec->srcWidth - 1, yMax = spec->srcHeight - 1, xMin = 0, yMin = 0;
  // Each in-memory flag moves its own source limit out by one pixel: with a width of 640 the right
  // flag raises xMax from 639 to 640. The lowered minimums are passed to cubicTransp only.
  if (b & BorderInMemRight) ++xMax;
  if (b & BorderInMemBottom) ++yMax;
  if (b & BorderInMemLeft) xMin = -1;
  if (b & BorderInMemTop) yMin = -1;
  const auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
  if ((b & 0xF0) == 0xF0)
    return cubicMem<T, C>(src, srcStep, dstRow(origin, dstStep, inner.first), dstStep, x, xLast, B,
                          Cc, i32(inner.first), i32(inner.last), inner.spans, c, xMax, yMax,
                          pBuffer);
  if ((b & 15) == BorderReplicate)
    return cubicRepl<T, C>(src, srcStep, dstRow(origin, dstStep, tile.first), dstStep, x, xLast, B,
                           Cc, i32(tile.first), i32(tile.last), i32(inner.first), i32(inner.last),
                           inner.spans, c, xMax, yMax, pBuffer);
  if ((b & 15) == BorderTransparent)
    return cubicTransp<T, C>(src, srcStep, dstRow(origin, dstStep, outer.first), dstStep, x, xLast,
                             B, Cc, i32(outer.first), i32(outer.last), outer.spans,
                             i32(inner.first), i32(inner.last), inner.spans, c, xMin, xMax, yMin,
                             yMax, pBuffer);
  if ((b & 15) == BorderConstant)
    return cubicConst<T, C>(src, srcStep, dstRow(origin, dstStep, outer.first), dstStep, x, xLast,
                            B, Cc, i32(outer.first), i32(outer.last), outer.spans,
                            i32(inner.first), i32(inner.last), inner.spans, c, xMax, yMax, border,
                            pBuffer);
  return StatusOk;
}

// The driver of one clipped tile: row ranges cut to the tile (empty inner
// rows y, y - 1; empty outer rows yLast, y - 1), the kernel of the border
// word, then the smooth-edge pass; the cubic path runs with flush-to-zero
// and the underflow mask and gives back the caller's bits.
template <class T, int C, int kInterp>
StatusCode driver(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                  std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                  const WarpSpec* spec, const T* border, std::uint8_t* pBuffer) {
  const int b = spec->borderType;
  // An outer range of -1..-2 marks a record without outer rows. Leaving here, before the
  // floating-point control bits are changed, means there is nothing to restore.
  if (kInterp == InterpCubicParam && (b & 15) == BorderConstant && spec->outerFirstRow == -1 &&
      spec->outerLastRow == -2)
    return StatusOk;
  const std::uint32_t saved = kInterp == InterpCubicParam ? ps_set_ssx(0x8800, 0x8800) : 0;
  // pSrc addresses pixel (srcRoiX, srcRoiY); stepping back gives the pixel (0, 0) that mapped
  // coordinates count from. Rows go back in bytes, columns in elements: a region at (8, 2) with
  // step 100 and 3 channels moves 200 bytes and 24 elements.
  const T* src = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) -
                                            spec->srcRoiY * srcStep) -
                 std::int64_t{spec->srcRoiX} * C;
  // pDst addresses pixel (x, y) of the destination, so this origin may lie outside the caller's
  // memory and is only a base for rows and columns of the tile.
  T* origin = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) - y * dstStep) - x * C;
  const std::int64_t xLast = x + w - 1, yLast = y + h - 1;
  Rows inner{y > spec->innerFirstRow ? y : spec->innerFirstRow,
             yLast < spec->innerLastRow ? yLast : spec->innerLastRow, nullptr};
  // The stored spans start at innerFirstRow: if that is 10 and the tile starts at row 14, the
  // pointer moves by 4. This has to come before the next line, which overwrites inner.first when
  // the range is empty.
  inner.spans = spec->innerSpans + (inner.first - spec->innerFirstRow);
  if (inner.first > inner.last) inner.first = y, inner.last = y - 1;
  Rows outer{y > spec->outerFirstRow ? y : spec->outerFirstRow,
             yLast < spec->outerLastRow ? yLast : spec->outerLastRow, nullptr};
  // A record may have no outer spans; the pointer then stays null instead of becoming a bare
  // offset.
  if (spec->outerSpans != nullptr) outer.spans = spec->outerSpans + (outer.first - spec->outerFirstRow);
  if (outer.first > outer.last) outer.first = yLast, outer.last = y - 1;
  const Rows tile{y, yLast, nullptr};
  StatusCode st;
  if constexpr (kInterp == InterpNearest)
    st = nearestKernel<T, C>(spec, src, srcStep, origin, dstStep, x, xLast, tile, inner, outer,
                             border, pBuffer);
  else if constexpr (kInterp == InterpLinear)
    st = linearKernel<T, C>(spec, src, static_cast<std::int32_t>(srcStep), origin,
                            static_cast<std::int32_t>(dstStep), static_cast<std::int32_t>(x),
                            static_cast<std::int32_t>(xLast), tile, inner, outer, border, pBuffer);
  else
    st = cubicKernel<T, C>(spec, src, static_cast<std::int32_t>(srcStep), origin,
                           static_cast<std::int32_t>(dstStep), static_cast<std::int32_t>(x),
                           static_cast<std::int32_t>(xLast), tile, inner, outer, border, pBuffer);
  // Runs whatever status the kernel gave, and still under the cubic path's control bits.
  if (spec->smoothEdge != 0)
    smoothBorder<T, C>(origin, dstStep, spec->srcQuad, spec->srcQuadPositive, spec, x, y, xLast,
                       yLast);
  // The kernel status is held in `st` so that every path after the switch passes through this
  // restore; a return added in between would leak the changed mode to the caller.
  if (kInterp == InterpCubicParam) ps_set_ssx(saved, 0x8810);
  return st;
}

}  // namespace persp

// The order of the checks decides which status a call with several faults gets: pointers, size,
// record match, steps, offset, then the status stored in the record.
template <class T, int C, int kInterp>
StatusCode warpPerspective(const T* pSrc, int srcStep, T* pDst, int dstStep, ImagePoint offset,
                           ImageSize size, const WarpSpec* spec, std::uint8_t* pBuffer) {
  WarpSpec local;
  // `local` is handed over as storage for the record, so it must live as long as `spec` is used.
  // The null test below sees the pointer returned here.
  spec = alignedSpec(spec, local);
  if (pSrc == nullptr || pDst == nullptr || spec == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  std::int64_t w = size.width, h = size.height;
  // A zero width does not hide a bad height: 0 x -1 is a size error, while 0 x 5 is nothing to do.
  if (w == 0) return h >= 0 ? StatusNothingToDo : StatusBadSize;
  if (w < 0 || h < 0) return StatusBadSize;
  if (h == 0) return StatusNothingToDo;
  if (spec->interpolation != kInterp || spec->transformKind > 1 ||
      spec->dataType != dataTypeOf<T>() || spec->numChannels != C)
    return StatusSpecMismatch;
  if constexpr (sizeof(T) > 1) {
    const int mask = static_cast<int>(sizeof(T)) - 1;
    // OR-ing the steps tests both at once, since a low bit set in either survives. For float the
    // mask is 3: steps 8 and 6 give 14, and 14 & 3 = 2 is rejected.
    if (((srcStep | dstStep) & mask) != 0) return StatusBadStep;
  }
  const std::int64_t x = offset.x, y = offset.y;
  // Once the offset is known to be inside the destination, the clipping below leaves at least one
  // column and one row.
  if (x < 0 || y < 0 || x >= spec->dstWidth || y >= spec->dstHeight) return StatusOutOfRange;
  if (spec->storedStatus != 0) return spec->storedStatus;
  StatusCode own = StatusOk;
  // With a destination 100 wide, x = 90 and w = 30, the width becomes 10 and the call reports the
  // reduced region.
  if (w > spec->dstWidth - x) w = spec->dstWidth - x, own = StatusRegionReduced;
  if (h > spec->dstHeight - y) h = spec->dstHeight - y, own = StatusRegionReduced;
  if (spec->transformKind == 0)
    return warpAffine32<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, offset,
                                       ImageSize{static_cast<int>(w), static_cast<int>(h)}, spec,
                                       pBuffer);
  if (!acceptedBorder(spec->borderType)) return StatusBadBorderType;
  const int b = spec->borderType;
  T border[4];
  for (int c = 0; c < C; ++c) border[c] = toPixel<T>(spec->borderValues[c]);
  // The fill covers the whole clipped tile and must come before the driver, which overwrites the
  // pixels it maps; those outside the outer spans keep the border value.
  if ((b & 15) == BorderConstant && spec->finiteSrcRoi == 0) {
    T* origin = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) - y * dstStep) - x * C;
    fillBlock<T, C>(origin, dstStep, x, y, x + w - 1, y + h - 1, border);
  }
  const StatusCode st = persp::driver<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, x, y, w, h,
                                                     spec, border, pBuffer);
  // Any status from the driver other than StatusOk takes precedence over the reduced-region
  // notice.
  return st != StatusOk ? st : own;
}

}  // namespace ovk::image::warp

#endif
