// WarpAffine tiles: the entry checks, the constant pre-fill, the copy road of
// an integral shift and the general road over the record's span tables.
#ifndef OVK_IMAGE_WARP_AFFINE_WARP_H
#define OVK_IMAGE_WARP_AFFINE_WARP_H

#include <cstdint>
#include <cstring>

#include "image/warp/affine/simple_paths.h"
#include "image/warp/affine/smooth.h"
#include "image/warp/kernels/affine_rows.h"
#include "image/warp/kernels/cubic_rows.h"
#include "image/warp/kernels/cubic_wide.h"
#include "image/warp/kernels/nearest_rows.h"
#include "signal/frame/fpctl.h"
#include "image/warp/spec.h"

namespace ovk::image::warp {

// Carries a warp request through to the pixels of one destination tile. Both entry templates
// obtain the spec through alignedSpec, test its identifier and call warpAffine, which rejects bad
// arguments, clips the tile, converts the border value and picks a path. Linear and cubic specs
// with a scale-and-shift record go to the separable code; the rest go to driver, which copies for
// an integral shift or runs row kernels bounded by the span tables. Tiles, spans and the shift
// record share absolute, inclusive destination coordinates, reached through `origin`, the address
// pixel (0, 0) would have. Order matters: the border fill comes first because kernels overwrite
// it, and edge smoothing comes last because it reads what they wrote.
template <class T>
constexpr int dataTypeOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  if constexpr (std::is_same_v<T, float>) return Type32f;
  // Reached by double and by every other type not listed above, so a new pixel type needs its own
  // line or it will match 64f specs.
  return Type64f;
}

// Both corners are inclusive and absolute, so x1 = x0 - 1 or y1 = y0 - 1 is an empty block that
// writes nothing. shiftCopy relies on this when its block touches a side of the tile.
template <class T, int C>
void fillBlock(T* origin, std::int64_t dstStep, std::int64_t x0, std::int64_t y0, std::int64_t x1,
               std::int64_t y1, const T* value) {
  for (std::int64_t Y = y0; Y <= y1; ++Y) {
    T* d = dstRow(origin, dstStep, Y) + x0 * C;
    for (std::int64_t X = x0; X <= x1; ++X, d += C)
      for (int c = 0; c < C; ++c) region::st(d, c, value[c]);
  }
}

// Copy road: the record's block is the shifted source; the rest of the tile
// is the border value (word exactly 6), the clamped shifted source (exactly
// 1) or left alone.
template <class T, int C>
StatusCode shiftCopy(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                     std::int64_t x, std::int64_t y, std::int64_t xLast, std::int64_t yLast,
                     const WarpSpec* spec, const T* border) {
  // Dereferenced without a test: driver calls this function only when the record is present.
  const QuarterTurnRecord& q = *spec->quarterTurn;
  // The tile cut to the record's rectangle. Tile columns 10..29 against a record of 0..19 give ix0
  // = 10 and ix1 = 19; with no overlap the end falls below the start.
  const std::int64_t ix0 = x > q.left ? x : q.left, ix1 = xLast < q.right ? xLast : q.right;
  const std::int64_t iy0 = y > q.top ? y : q.top, iy1 = yLast < q.bottom ? yLast : q.bottom;
  const int word = spec->borderType & 0xFF;
  const bool empty = ix1 < ix0 || iy1 < iy0;
  if (word == BorderConstant) {
    // The empty case must leave before the four bands are formed. For tile rows 0..9 and a record
    // starting at row 20, iy0 is 20 and the top band would run to row 19, past the end of the
    // tile.
    if (empty) {
      fillBlock<T, C>(origin, dstStep, x, y, xLast, yLast, border);
      return StatusOk;
    }
    // Four disjoint bands surround the block: full-width rows above and below, and the left and
    // right parts of the rows between. With tile rows 0..9 and block rows 2..6 the top band is
    // 0..1 and the bottom one 7..9. warpAffine does no pre-fill for a shift spec, so the border is
    // written here.
    fillBlock<T, C>(origin, dstStep, x, y, xLast, iy0 - 1, border);
    fillBlock<T, C>(origin, dstStep, x, iy0, ix0 - 1, iy1, border);
    fillBlock<T, C>(origin, dstStep, ix1 + 1, iy0, xLast, iy1, border);
    fillBlock<T, C>(origin, dstStep, x, iy1 + 1, xLast, yLast, border);
  } else if (word == BorderReplicate) {
    // Replicate walks the whole tile, block included, because clamping leaves in-range coordinates
    // unchanged; hence it returns without reaching the row copy below.
    for (std::int64_t Y = y; Y <= yLast; ++Y) {
      std::int64_t sy = Y + q.backShiftY;
      // Clamped to 0..srcLastY: with srcLastY = 99, row -3 reads row 0 and row 104 reads row 99.
      sy = sy < 0 ? 0 : (sy > q.srcLastY ? q.srcLastY : sy);
      T* d = dstRow(origin, dstStep, Y);
      for (std::int64_t X = x; X <= xLast; ++X) {
        std::int64_t sx = X + q.backShiftX;
        sx = sx < 0 ? 0 : (sx > q.srcLastX ? q.srcLastX : sx);
        const T* s = srcPixel(pSrc, srcStep, sx, sy, C);
        for (int c = 0; c < C; ++c) region::st(d, X * C + c, region::ld(s, c));
      }
    }
    return StatusOk;
  } else if (empty) {
    // Nothing was written and there is no border to write. warpAffine decides by interpolation and
    // data type whether the caller sees this status.
    return StatusNoDestinationOverlap;
  }
  // Subtracting the shift leads back to the source: with shiftX = 3, destination column 3 reads
  // source column 0. The count is ix1 - ix0 + 1 pixels because both ends are inclusive, and memcpy
  // requires that source and destination rows do not overlap.
  for (std::int64_t Y = iy0; Y <= iy1; ++Y)
    std::memcpy(dstRow(origin, dstStep, Y) + ix0 * C,
                srcPixel(pSrc, srcStep, ix0 - q.shiftX, Y - q.shiftY, C),
                static_cast<std::size_t>(ix1 - ix0 + 1) * C * sizeof(T));
  return StatusOk;
}

// The nearest kernels of one clipped tile, by border kind, with the row
// bands the kernels take: rows outside a table's range are passed as an
// empty band at the tile's first row (the outer band as one at its last).
template <class T, int C, bool kWide>
StatusCode nearestRoad(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                       std::int64_t x, std::int64_t y, std::int64_t xLast, std::int64_t yLast,
                       const WarpSpec* spec) {
  // The nearest kernels only move pixels, so they are chosen by pixel size in bytes, not by type:
  // 8u with four channels and 32f with one channel both use P = 4.
  constexpr int P = static_cast<int>(sizeof(T)) * C;
  // The kernels take 32-bit coordinates, so the tile's corners must fit in 32 bits.
  const std::int32_t x0 = static_cast<std::int32_t>(x), x1 = static_cast<std::int32_t>(xLast);
  const std::int32_t y0 = static_cast<std::int32_t>(y), y1 = static_cast<std::int32_t>(yLast);
  std::int32_t bandStart = y0 > spec->innerFirstRow ? y0 : spec->innerFirstRow;
  std::int32_t bandEnd = y1 < spec->innerLastRow ? y1 : spec->innerLastRow;
  // Brings each empty intersection to one form. Tile rows 10..19 against a table of rows 30..40
  // first give 30..19, which becomes 10..9, so rowAt(bandStart) still names a row of the tile.
  if (bandStart > bandEnd) bandStart = y0, bandEnd = y0 - 1;
  const std::int32_t xMax = spec->srcWidth - 1, yMax = spec->srcHeight - 1;
  const double* m = spec->dstToSrc;
  const int b = spec->borderType;
  const auto rowAt = [&](std::int32_t r) {
    return reinterpret_cast<std::uint8_t*>(dstRow(origin, dstStep, r));
  };
  // Table entries are formed only for rows the kernels read.
  const auto innerAt = [&](std::int32_t r) {
    return bandStart <= bandEnd ? spec->innerSpans + (r - spec->innerFirstRow) : spec->innerSpans;
  };
  // Tested before the border kinds, so a word with all four flag bits set comes here whatever its
  // low nibble says. Only rows of the inner band are walked.
  if ((b & 0xF0) == 0xF0 || (b & 15) == BorderTransparent)
    return nearestMem<P, kWide>(pSrc, srcStep, rowAt(bandStart), dstStep, x0, x1, bandStart,
                                bandEnd, innerAt(bandStart), m, xMax,
                                yMax);
  if ((b & 15) == BorderReplicate) {
    const std::int32_t from = bandStart > y0 ? bandStart : y0;
    // Replicate gives every pixel a value, so the row range is the whole tile; the inner band is
    // passed along separately.
    return nearestRepl<P, kWide>(pSrc, srcStep, rowAt(y0), dstStep, x0, x1, y0, y1, bandStart,
                                 bandEnd, innerAt(from), m, xMax, yMax);
  }
  if ((b & 15) != BorderConstant) return StatusBadBorderType;
  std::int32_t yMin = y0 > spec->outerFirstRow ? y0 : spec->outerFirstRow;
  std::int32_t yMaxRow = y1 < spec->outerLastRow ? y1 : spec->outerLastRow;
  // y1 is always above y0 - 1, so this range is empty even for a one-row tile: y0 = y1 = 5 gives
  // 5..4. A null outer table takes the same route, which keeps the call below from offsetting a
  // null pointer.
  if (yMin > yMaxRow || spec->outerSpans == nullptr) yMin = y1, yMaxRow = y0 - 1;
  // The inner table pointer passed below belongs to row `from`, the later of the two band starts,
  // and not always to bandStart. Keep the two in step when changing either band.
  const std::int32_t from = bandStart > yMin ? bandStart : yMin;
  return nearestConst<P, kWide>(pSrc, srcStep, rowAt(yMin), dstStep, x0, x1, yMin, yMaxRow,
                                yMin <= yMaxRow ? spec->outerSpans + (yMin - spec->outerFirstRow)
                                                : spec->outerSpans,
                                bandStart,
                                bandEnd, innerAt(from), m, xMax, yMax);
}

// Cuts both span tables to the tile's rows, then maps the border word to the edge mode of
// affineRows. Each table pointer is moved to the entry of the first row passed with it. kWide
// matters only to the nearest kernels.
template <class T, int C, int kInterp, bool kWide>
StatusCode generalRoad(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                       std::int64_t x, std::int64_t y, std::int64_t xLast, std::int64_t yLast,
                       const WarpSpec* spec, const T* border) {
  std::int64_t iFirst = y > spec->innerFirstRow ? y : spec->innerFirstRow;
  std::int64_t iLast = yLast < spec->innerLastRow ? yLast : spec->innerLastRow;
  // An empty inner band becomes y..y - 1, and the pointer below then stays at the table's start
  // instead of being moved by a row outside the table.
  if (iFirst > iLast) iFirst = y, iLast = y - 1;
  const RowSpan* inner =
      iFirst <= iLast ? spec->innerSpans + (iFirst - spec->innerFirstRow) : spec->innerSpans;
  const int b = spec->borderType;
  const std::int32_t x0 = static_cast<std::int32_t>(x), x1 = static_cast<std::int32_t>(xLast);
  const std::int32_t xMax = spec->srcWidth - 1, yMax = spec->srcHeight - 1;
  const double* m = spec->dstToSrc;
  if constexpr (kInterp == InterpNearest)
    return nearestRoad<T, C, kWide>(pSrc, srcStep, origin, dstStep, x, y, xLast, yLast, spec);
  // The inner band is passed as the outer one too, so no row outside the inner table is walked.
  if ((b & 0xF0) == 0xF0 || (b & 15) == BorderTransparent)
    return affineRows<T, C, Edge::Mem>(pSrc, srcStep, origin, dstStep, x0, x1, iFirst, iLast,
                                       inner, iFirst, iLast, inner, m, xMax, yMax, border);
  // Every tile row is walked with no outer table, since clamped sampling gives each pixel a value.
  if ((b & 15) == BorderReplicate)
    return affineRows<T, C, Edge::Repl>(pSrc, srcStep, origin, dstStep, x0, x1, y, yLast,
                                        nullptr, iFirst, iLast, inner, m, xMax, yMax, border);
  if ((b & 15) != BorderConstant) return StatusBadBorderType;
  std::int64_t oFirst = y > spec->outerFirstRow ? y : spec->outerFirstRow;
  std::int64_t oLast = yLast < spec->outerLastRow ? yLast : spec->outerLastRow;
  // A missing outer table is treated like an empty one: the range yLast..y - 1 holds no rows, and
  // the pointer below is then passed without an offset.
  if (oFirst > oLast || spec->outerSpans == nullptr) oFirst = yLast, oLast = y - 1;
  const RowSpan* outer =
      oFirst <= oLast ? spec->outerSpans + (oFirst - spec->outerFirstRow) : spec->outerSpans;
  return affineRows<T, C, Edge::Const>(pSrc, srcStep, origin, dstStep, x0, x1, oFirst, oLast,
                                       outer, iFirst, iLast, inner, m, xMax, yMax, border);
}

// The cubic rows of one tile with the step width's kernels.
template <class T, int C, CubicEdge kEdge, class... A>
StatusCode cubicRowsFor(bool wide, A... args) {
  // The width is chosen at run time here, while generalRoad receives it as a template argument.
  // Both kernels are therefore instantiated for each edge mode used and must accept the same
  // argument list.
  return wide ? cubicRowsWide<T, C, kEdge>(args...) : cubicRows<T, C, kEdge>(args...);
}

// The cubic counterpart of generalRoad. Besides the two row bands it builds the coordinate limits,
// which the in-memory flags of the border word widen side by side, and it passes the source size
// and the two cubic parameters on to the kernels.
template <class T, int C>
StatusCode cubicRoad(const T* pSrc, std::int64_t srcStep, T* origin, std::int64_t dstStep,
                     std::int64_t x, std::int64_t y, std::int64_t xLast, std::int64_t yLast,
                     const WarpSpec* spec, const T* border, bool wide) {
  std::int64_t iFirst = y > spec->innerFirstRow ? y : spec->innerFirstRow;
  std::int64_t iLast = yLast < spec->innerLastRow ? yLast : spec->innerLastRow;
  const RowSpan* inner = spec->innerSpans + (iFirst - spec->innerFirstRow);
  if (iFirst > iLast) iFirst = y, iLast = y - 1;
  std::int64_t oFirst = y > spec->outerFirstRow ? y : spec->outerFirstRow;
  std::int64_t oLast = yLast < spec->outerLastRow ? yLast : spec->outerLastRow;
  const RowSpan* outer = spec->outerSpans + (oFirst - spec->outerFirstRow);
  if (oFirst > oLast) oFirst = yLast, oLast = y - 1;
  const int b = spec->borderType;
  // An in-memory flag on the right or bottom raises that upper limit by one: a source 100 columns
  // wide has a limit of 99, or 100 with the flag set. The lower limits start at 0 and are adjusted
  // per border kind.
  CubicLimits lim{0, spec->srcWidth - 1 + ((b & BorderInMemRight) ? 1 : 0), 0,
                  spec->srcHeight - 1 + ((b & BorderInMemBottom) ? 1 : 0)};
  const std::int32_t x0 = static_cast<std::int32_t>(x), x1 = static_cast<std::int32_t>(xLast);
  const double* m = spec->dstToSrc;
  const double B = spec->cubicB, Cc = spec->cubicC;
  const double sw = spec->srcWidth, sh = spec->srcHeight;
  if ((b & 0xF0) == 0xF0) {
    // With all four flag bits set both lower limits move to -1. This must be tested ahead of the
    // switch, which looks only at the low nibble.
    lim.xMin = lim.yMin = -1;
    return cubicRowsFor<T, C, CubicEdge::Mem>(wide, pSrc, srcStep, origin, dstStep, x0, x1, iFirst, iLast,
                                           nullptr, iFirst, iLast, inner, m, lim, B, Cc, border,
                                           sw, sh);
  }
  switch (b & 15) {
    case BorderTransparent:
      // Left and top are opened one by one here, so a word with only the left flag gets limits of
      // -1 across and 0 down.
      lim.xMin = (b & BorderInMemLeft) ? -1 : 0;
      lim.yMin = (b & BorderInMemTop) ? -1 : 0;
      return cubicRowsFor<T, C, CubicEdge::Transp>(wide, pSrc, srcStep, origin, dstStep, x0, x1, oFirst,
                                                oLast, outer, iFirst, iLast, inner, m, lim, B, Cc,
                                                border, sw, sh);
    case BorderConstant:
      // Constant words with in-memory flags have no outer table: every tile
      // row is walked and positions are tested one by one.
      if (spec->outerSpans == nullptr)
        return cubicRowsFor<T, C, CubicEdge::Const>(wide, pSrc, srcStep, origin, dstStep, x0, x1, y, yLast,
                                                 nullptr, iFirst, iLast, inner, m, lim, B, Cc,
                                                 border, sw, sh);
      return cubicRowsFor<T, C, CubicEdge::Const>(wide, pSrc, srcStep, origin, dstStep, x0, x1, oFirst,
                                               oLast, outer, iFirst, iLast, inner, m, lim, B, Cc,
                                               border, sw, sh);
    case BorderReplicate:
      // All tile rows are passed, without an outer table, as in the replicate case of generalRoad.
      return cubicRowsFor<T, C, CubicEdge::Repl>(wide, pSrc, srcStep, origin, dstStep, x0, x1, y, yLast,
                                              nullptr, iFirst, iLast, inner, m, lim, B, Cc, border,
                                              sw, sh);
    default:
      // Writes nothing and reports success, whereas generalRoad answers StatusBadBorderType for a
      // low nibble it does not know.
      return StatusOk;
  }
}

// The per-type driver of one clipped tile.
template <class T, int C, int kInterp>
StatusCode driver(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                  std::int64_t x, std::int64_t y, ImageSizeL size, const WarpSpec* spec,
                  const T* border) {
  // Takes the magnitude in unsigned arithmetic, because negating the smallest 64-bit step as a
  // signed value would overflow. A step of -4096 gives 4096.
  const auto mag = [](std::int64_t s) {
    return s < 0 ? 0 - static_cast<std::uint64_t>(s) : static_cast<std::uint64_t>(s);
  };
  // A step of exactly 2147483647 bytes still uses the narrow kernels; one byte more, in either
  // direction, selects the wide ones.
  const bool wide = mag(srcStep) > 2147483647u || mag(dstStep) > 2147483647u;
  // Steps are in bytes, so the row offset is removed through a byte pointer and the column offset
  // in elements. For one-channel 32f at offset (5, 2) with a step of 400, origin lies 800 + 20
  // bytes before pDst.
  T* origin = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) - y * dstStep) - x * C;
  const std::int64_t xLast = x + size.width - 1, yLast = y + size.height - 1;
  if constexpr (kInterp == InterpCubicParam) {
    // Flush-to-zero with underflow masked while the sums run; the caller's
    // bits and underflow flag come back on every road.
    const std::uint32_t saved = ps_set_ssx(0x8800, 0x8800);
    // An integral shift is copied without resampling, and it also returns without the smoothing
    // pass.
    if (spec->quarterTurn != nullptr) {
      const StatusCode st =
          shiftCopy<T, C>(pSrc, srcStep, origin, dstStep, x, y, xLast, yLast, spec, border);
      // Has to run before every return of the cubic branch, or the caller would go on computing
      // with flush-to-zero set.
      ps_set_ssx(saved, 0x8810);
      return st;
    }
    const StatusCode st =
        cubicRoad<T, C>(pSrc, srcStep, origin, dstStep, x, y, xLast, yLast, spec, border, wide);
    // Restored before the smoothing pass, so smoothBorder blends under the caller's own
    // floating-point mode.
    ps_set_ssx(saved, 0x8810);
    if (spec->smoothEdge != 0)
      smoothBorder<T, C>(origin, dstStep, spec->srcQuad, spec->srcQuadPositive, spec, x, y, xLast,
                         yLast);
    return st;
  }
  if (spec->quarterTurn != nullptr)
    return shiftCopy<T, C>(pSrc, srcStep, origin, dstStep, x, y, xLast, yLast, spec, border);
  // The step width becomes a template argument here, so both variants are instantiated and one
  // runtime test per tile chooses between them.
  const StatusCode st =
      wide ? generalRoad<T, C, kInterp, true>(pSrc, srcStep, origin, dstStep, x, y, xLast, yLast,
                                              spec, border)
           : generalRoad<T, C, kInterp, false>(pSrc, srcStep, origin, dstStep, x, y, xLast,
                                               yLast, spec, border);
  // The edge pass follows the kernel whatever it reported.
  if (spec->smoothEdge != 0)
    smoothBorder<T, C>(origin, dstStep, spec->srcQuad, spec->srcQuadPositive, spec, x, y, xLast,
                       yLast);
  return st;
}

// The cubic scale-and-shift tile: the part inside the record's rectangle
// separably when it is at least 33 x 33 pixels, the rim (or the whole tile)
// by the per-pixel driver, whose values stand on the columns both write.
template <class T, int C>
StatusCode simpleCubicTile(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                           std::int64_t x, std::int64_t y, ImageSizeL size, const WarpSpec* spec,
                           std::uint8_t* buf, const T* border) {
  const WarpSimpleSpec* rec = static_cast<const WarpSimpleSpec*>(spec->simpleSpec);
  Rect64 inner;
  std::int64_t offs[4][2], sizes[4][2];
  // n is 0 when the tile misses the record's rectangle; otherwise it is one more than the number
  // of rim tiles stored in offs and sizes.
  const int n = simpleTiles(x, y, size.width, size.height, rec, &inner, offs, sizes);
  // The corners are inclusive, so a difference of 32 means 33 pixels: columns 10..42 pass, while
  // 10..41 send the whole tile to the driver.
  if (n <= 0 || inner.x1 - inner.x0 < 32 || inner.y1 - inner.y0 < 32)
    return driver<T, C, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, x, y, size, spec, border);
  // pDst addresses pixel (x, y) of the destination, so absolute coordinates are made relative to
  // the tile before stepping.
  const auto at = [&](std::int64_t X, std::int64_t Y) {
    return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) + (Y - y) * dstStep) +
           (X - x) * C;
  };
  const std::int64_t es = static_cast<std::int64_t>(sizeof(T));
  // cubicRegion counts steps in elements; the division is exact because warpAffine has refused
  // steps that are not multiples of the element size. This call must precede the rim tiles, since
  // the driver's values have to win wherever both write.
  simple::cubicRegion<T, C>(pSrc, srcStep / es, at(inner.x0, inner.y0), dstStep / es, rec, buf,
                            inner);
  // The inner part is included in n, so n = 3 means rim tiles 0 and 1.
  for (int k = 0; k + 1 < n; ++k) {
    const StatusCode st =
        driver<T, C, InterpCubicParam>(pSrc, srcStep, at(offs[k][0], offs[k][1]), dstStep,
                                       offs[k][0], offs[k][1], ImageSizeL{sizes[k][0], sizes[k][1]},
                                       spec, border);
    // Only a negative status stops the loop. A positive one from a rim tile is dropped, and the
    // function still ends with StatusOk.
    if (st < 0) return st;
  }
  return StatusOk;
}

// Whether the outer spans hold every pixel of the tile.
inline bool outerCovers(const WarpSpec* spec, std::int64_t x, std::int64_t y, std::int64_t w,
                        std::int64_t h) {
  // The row range is checked first because it also keeps the table index in the loop within
  // bounds.
  if (spec->outerSpans == nullptr || y < spec->outerFirstRow || y + h - 1 > spec->outerLastRow)
    return false;
  for (std::int64_t Y = y; Y < y + h; ++Y) {
    const RowSpan s = spec->outerSpans[Y - spec->outerFirstRow];
    // Tile columns x..x + w - 1 must all lie in the span: for x = 10 and w = 20 it has to start at
    // 10 or before and end at 29 or after.
    if (s.first > x || s.last < x + w - 1) return false;
  }
  return true;
}

// Everything of an entry after the identifier test of its form.
template <class T, int C, int kInterp>
StatusCode warpAffine(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                      ImagePointL offset, ImageSizeL size, const WarpSpec* spec,
                      const std::uint8_t* pBuffer) {
  // The work buffer is required for every interpolation, even though the nearest path does not use
  // it.
  if (pSrc == nullptr || pDst == nullptr || spec == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  std::int64_t w = size.width, h = size.height;
  // A zero extent is answered before the spec is compared, so it wins over a mismatch. A zero
  // paired with a negative extent, such as 0 x -1, is not caught here and ends as StatusBadSize if
  // the spec matches.
  if ((w == 0 && h >= 0) || (w > 0 && h == 0)) return StatusNothingToDo;
  if (spec->interpolation != kInterp || spec->transformKind != 0 ||
      spec->dataType != dataTypeOf<T>() || spec->numChannels != C)
    return StatusSpecMismatch;
  if (w < 1 || h < 1) return StatusBadSize;
  // Later code divides steps by the element size and steps typed pointers by them, so a remainder
  // cannot be carried. Negative multiples pass.
  if (srcStep % static_cast<std::int64_t>(sizeof(T)) != 0 ||
      dstStep % static_cast<std::int64_t>(sizeof(T)) != 0)
    return StatusBadStep;
  const std::int64_t x = offset.x, y = offset.y;
  // With the offset inside the destination, the clipping below always leaves at least one row and
  // one column.
  if (x < 0 || y < 0 || x >= spec->dstWidth || y >= spec->dstHeight) return StatusOutOfRange;
  StatusCode own = StatusOk;
  // Comparing with dstWidth - x avoids forming x + w, which could overflow. A tile 20 wide at x =
  // 90 of a 100-wide destination is cut to 10, and the reduction is remembered as the status to
  // return.
  if (w > spec->dstWidth - x) w = spec->dstWidth - x, own = StatusRegionReduced;
  if (h > spec->dstHeight - y) h = spec->dstHeight - y, own = StatusRegionReduced;
  // A nonzero status kept in the spec ends the call before any pixel is written and takes
  // precedence over the reduction warning.
  if (spec->storedStatus != 0) return spec->storedStatus;
  if (!acceptedBorder(spec->borderType)) return StatusBadBorderType;
  const std::uint32_t b = static_cast<std::uint32_t>(spec->borderType);
  // The border value is converted to the pixel type once, for all paths. Only the first C entries
  // are set, and C may not exceed 4.
  T border[4];
  for (int c = 0; c < C; ++c) border[c] = toPixel<T>(spec->borderValues[c]);
  T* origin = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) - y * dstStep) - x * C;
  // A scale-and-shift record is ignored for nearest, which has no separable path.
  const bool simplePath = spec->simpleSpec != nullptr && kInterp != InterpNearest;
  // The linear scale-and-shift path fills its own border bands; the linear
  // rows write every pixel of the outer spans, so a tile they cover needs
  // no fill.
  if ((b & 15) == BorderConstant && spec->quarterTurn == nullptr &&
      !(simplePath && kInterp == InterpLinear) &&
      !(kInterp == InterpLinear && b == BorderConstant && outerCovers(spec, x, y, w, h)))
    fillBlock<T, C>(origin, dstStep, x, y, x + w - 1, y + h - 1, border);
  // The separable paths write their index tables and filtered rows into this buffer. The parameter
  // is const here, but both entry templates receive it as writable memory.
  std::uint8_t* buf = const_cast<std::uint8_t*>(pBuffer);
  StatusCode st;
  if constexpr (kInterp == InterpLinear) {
    st = simplePath ? simple::linearTile<T, C>(pSrc, srcStep, pDst, dstStep, x, y,
                                               ImageSizeL{w, h}, spec, buf, border)
                    : driver<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, x, y, ImageSizeL{w, h},
                                            spec, border);
  } else if constexpr (kInterp == InterpCubicParam) {
    st = simplePath ? simpleCubicTile<T, C>(pSrc, srcStep, pDst, dstStep, x, y, ImageSizeL{w, h},
                                            spec, buf, border)
                    : driver<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, x, y, ImageSizeL{w, h},
                                            spec, border);
  } else {
    (void)buf;
    st = driver<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, x, y, ImageSizeL{w, h}, spec, border);
  }
  // The cubic and the linear 16u, 16s and 32f members pass the driver's
  // warning on.
  constexpr bool kPassOn = kInterp == InterpCubicParam ||
                           (kInterp == InterpLinear && (dataTypeOf<T>() == Type16u ||
                                                        dataTypeOf<T>() == Type16s ||
                                                        dataTypeOf<T>() == Type32f));
  // For the other members, such as nearest and 8u linear, the kernel's status is discarded: a
  // transparent shift that misses the tile returns StatusOk or StatusRegionReduced, not
  // StatusNoDestinationOverlap. Where the status is passed on, it outranks the reduction warning.
  if (kPassOn && st != StatusOk) return st;
  return own;
}

// Entry for specs carrying the 32-bit identifier. Steps, offset and size are widened to 64 bits,
// so both entry forms share warpAffine and its checks.
template <class T, int C, int kInterp>
StatusCode warpAffine32(const T* pSrc, int srcStep, T* pDst, int dstStep, ImagePoint offset,
                        ImageSize size, const WarpSpec* spec, std::uint8_t* pBuffer) {
  // Declared in this frame so that it lasts for the whole warp, in case the pointer returned by
  // alignedSpec refers to it.
  WarpSpec local;
  spec = alignedSpec(spec, local);
  // A null spec is let through, so that warpAffine reports StatusNullPointer. A wrong identifier
  // is reported even when an image pointer is null, because this test comes first.
  if (spec != nullptr && spec->id != kSpecId32) return StatusSpecMismatch;
  return warpAffine<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, ImagePointL{offset.x, offset.y},
                                   ImageSizeL{size.width, size.height}, spec, pBuffer);
}

// The 64-bit form follows the same sequence as warpAffine32 but accepts only kSpecIdL, so a spec
// made for one form is refused by the other.
template <class T, int C, int kInterp>
StatusCode warpAffineL(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                       ImagePointL offset, ImageSizeL size, const WarpSpec* spec,
                       std::uint8_t* pBuffer) {
  WarpSpec local;
  spec = alignedSpec(spec, local);
  if (spec != nullptr && spec->id != kSpecIdL) return StatusSpecMismatch;
  return warpAffine<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, offset, size, spec, pBuffer);
}

}  // namespace ovk::image::warp

#endif
