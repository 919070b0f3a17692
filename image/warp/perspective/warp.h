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
#include "image/warp/kernels/cubic_rows.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::warp {

namespace persp {

// Positions of columns xFirst..xLast for the linear and cubic kernels:
// sixteen columns per step, the reciprocals of columns i and i + 8 of a
// step from one division of their product; a last partial step pads the
// missing denominators with 1.
inline void positions16(std::int32_t xFirst, std::int32_t xLast, double* out, const double nb[2],
                        const double ns[2], const double db[2], double ds) {
  const std::int64_t n = std::int64_t{xLast} - xFirst + 1;
  if (n <= 0) return;
  const double x0 = xFirst;
  double N[16][2], D[16];
  for (int l = 0; l < 2; ++l) {
    N[0][l] = std::fma(ns[l], x0, nb[l]);
    N[1][l] = N[0][l] + ns[l];
    N[2][l] = N[0][l] + 2 * ns[l], N[3][l] = N[1][l] + 2 * ns[l];
    for (int i = 0; i < 4; ++i) N[4 + i][l] = N[i][l] + 4 * ns[l];
    for (int i = 0; i < 4; ++i) N[8 + i][l] = N[i][l] + 8 * ns[l];
    for (int i = 0; i < 4; ++i) N[12 + i][l] = N[4 + i][l] + 8 * ns[l];
  }
  D[0] = std::fma(x0, ds, db[0]), D[1] = std::fma(x0, ds, db[1]);
  D[2] = D[0] + 2 * ds, D[3] = D[1] + 2 * ds;
  for (int i = 0; i < 4; ++i) D[4 + i] = D[i] + 4 * ds;
  for (int i = 0; i < 8; ++i) D[8 + i] = D[i] + 8 * ds;
  for (std::int64_t done = 0; done < n; done += 16) {
    const std::int64_t m = n - done < 16 ? n - done : 16;
    double den[16], rec[16];
    for (int i = 0; i < 16; ++i) den[i] = i < m ? D[i] : 1.0;
    for (int i = 0; i < 8; ++i) {
      const double r = 1.0 / (den[i] * den[i + 8]);
      rec[i] = den[i + 8] * r;
      rec[i + 8] = den[i] * r;
    }
    for (std::int64_t i = 0; i < m; ++i) {
      out[2 * (done + i)] = N[i][0] * rec[i];
      out[2 * (done + i) + 1] = N[i][1] * rec[i];
    }
    for (int i = 0; i < 16; ++i) {
      N[i][0] += 16 * ns[0], N[i][1] += 16 * ns[1];
      D[i] += 16 * ds;
    }
  }
}

// Positions for the nearest kernels: four columns per step, the first step
// by true division, later steps sharing one division between columns k and
// k + 2; the last one to four columns in pairs and a single one.
inline void positions4(std::int32_t xFirst, std::int32_t xLast, double* out, const double nb[2],
                       const double ns[2], const double db[2], double ds) {
  const std::int64_t n = std::int64_t{xLast} - xFirst + 1;
  if (n <= 0) return;
  const double x0 = xFirst;
  double N[4][2], D[4];
  for (int l = 0; l < 2; ++l) {
    N[0][l] = std::fma(ns[l], x0, nb[l]);
    N[1][l] = ns[l] + N[0][l];
    N[2][l] = 2 * ns[l] + N[0][l];
    N[3][l] = 2 * ns[l] + N[1][l];
  }
  D[0] = std::fma(x0, ds, db[0]), D[1] = std::fma(x0, ds, db[1]);
  D[2] = D[0] + 2 * ds, D[3] = D[1] + 2 * ds;
  const auto put = [&](std::int64_t col, const double* num, double r) {
    out[2 * col] = num[0] * r;
    out[2 * col + 1] = num[1] * r;
  };
  const auto advance = [&](double k) {
    for (int i = 0; i < 4; ++i) {
      N[i][0] += k * ns[0], N[i][1] += k * ns[1];
      D[i] += k * ds;
    }
  };
  const std::int64_t g = (n - 1) / 4 * 4;
  std::int64_t col = 0;
  for (; col < g; col += 4) {
    if (col == 0) {
      for (int k = 0; k < 4; ++k) put(col + k, N[k], 1.0 / D[k]);
    } else {
      for (int k = 0; k < 2; ++k) {
        const double r = 1.0 / (D[k] * D[k + 2]);
        put(col + k, N[k], D[k + 2] * r);
        put(col + k + 2, N[k + 2], D[k] * r);
      }
    }
    advance(4);
  }
  for (; n - col >= 2; col += 2) {
    put(col, N[0], 1.0 / D[0]);
    put(col + 1, N[1], 1.0 / D[1]);
    advance(2);
  }
  if (col < n) put(col, N[0], 1.0 / D[0]);
}

// Nearest index: s + 0.5 truncated to a 32-bit integer; out of range or
// not a number gives the lowest integer.
inline std::int64_t nearestIndex(double s) {
  const double v = s + 0.5;
  if (!(v > -2147483649.0 && v < 2147483648.0)) return -2147483648LL;
  return static_cast<std::int64_t>(static_cast<std::int32_t>(v));
}

enum class Kind { Mem, Const, Repl, Transp };

struct Rows {
  std::int64_t first, last;
  const RowSpan* spans;
};

template <class T, int C, int kInterp, Kind kKind>
struct Kernel {
  const T* src;  // source image origin
  std::int64_t srcStep;
  T* dst;  // destination image origin
  std::int64_t dstStep;
  std::int64_t x0, x1;
  const double* m;
  std::int32_t xMin, xMax, yMin, yMax;
  const T* border;
  double* pos;  // one (sy, sx) pair per column of the run
  const CubicMatrix<CubicWork<T>>* cm;

  void pixel(T* d, double xs, double ys, bool inner) const {
    if constexpr (kInterp == InterpNearest) {
      std::int64_t ix = nearestIndex(xs), iy = nearestIndex(ys);
      if (!inner) {
        ix = ix < 0 ? 0 : (ix > xMax ? xMax : ix);
        iy = iy < 0 ? 0 : (iy > yMax ? yMax : iy);
      }
      const T* s = srcPixel(src, srcStep, ix, iy, C);
      for (int c = 0; c < C; ++c) d[c] = s[c];
    } else if constexpr (kInterp == InterpLinear) {
      constexpr Edge e = kKind == Kind::Const ? Edge::Const
                                              : (kKind == Kind::Repl ? Edge::Repl : Edge::Mem);
      linearSample<T, C, e>(src, srcStep, d, xs, ys, xMax, yMax, border);
    } else {
      constexpr CubicEdge e = kKind == Kind::Const    ? CubicEdge::Const
                              : kKind == Kind::Repl   ? CubicEdge::Repl
                              : kKind == Kind::Transp ? CubicEdge::Transp
                                                      : CubicEdge::Mem;
      const CubicLimits lim{xMin, xMax, yMin, yMax};
      CubicRow<T, C, e> k{src, srcStep, m, lim, cm, border, 1, 1, true};
      if constexpr (e == CubicEdge::Mem) {
        k.directLoX = k.directLoY = 0;
      } else if constexpr (e == CubicEdge::Transp) {
        k.directLoX = xMin + 1, k.directLoY = yMin + 1;
      }
      if (inner && xMax - 2 >= k.directLoX && yMax - 2 >= k.directLoY)
        k.directPixel(d, xs, ys);
      else
        k.borderPixel(d, xs, ys);
    }
  }

  // Rows of `rows` (spans bound the run unless Repl, which takes every tile
  // column); pixels inside the inner spans take the inner form.
  StatusCode run(Rows rows, Rows inner) const {
    const double* c = m;
    const double f = static_cast<double>(rows.first);
    double Xr = std::fma(c[1], f, c[2]), Yr = std::fma(c[4], f, c[5]), Wr = std::fma(c[7], f, c[8]);
    bool wrote = false;
    for (std::int64_t Y = rows.first; Y <= rows.last; ++Y) {
      std::int64_t r0 = x0, r1 = x1;
      if (kKind != Kind::Repl) {
        const RowSpan s = rows.spans[Y - rows.first];
        if (s.first > r0) r0 = s.first;
        if (s.last < r1) r1 = s.last;
      }
      std::int64_t i0 = r1 + 1, i1 = r1;
      if (Y >= inner.first && Y <= inner.last) {
        const RowSpan s = inner.spans[Y - inner.first];
        i0 = s.first > r0 ? s.first : r0;
        i1 = s.last < r1 ? s.last : r1;
      }
      if (r0 <= r1) {
        wrote = true;
        const double nb[2] = {Yr, Xr}, ns[2] = {c[3], c[0]}, db[2] = {Wr, Wr + c[6]};
        const std::int32_t a = static_cast<std::int32_t>(r0), b = static_cast<std::int32_t>(r1);
        if constexpr (kInterp == InterpNearest)
          positions4(a, b, pos, nb, ns, db, c[6]);
        else
          positions16(a, b, pos, nb, ns, db, c[6]);
        T* row = dstRow(dst, dstStep, Y);
        for (std::int64_t X = r0; X <= r1; ++X) {
          const double* p = pos + 2 * (X - r0);
          pixel(row + X * C, p[1], p[0], kKind == Kind::Mem || (X >= i0 && X <= i1));
        }
      }
      Xr += c[1], Yr += c[4], Wr += c[7];
    }
    return (kKind == Kind::Mem || (kKind == Kind::Transp && kInterp == InterpCubicParam)) &&
                   !wrote
               ? StatusNoDestinationOverlap
               : StatusOk;
  }
};

template <class T, int C, int kInterp, Kind kKind>
StatusCode runKernel(Kernel<T, C, kInterp, kKind> k, Rows rows, Rows inner) {
  return k.run(rows, inner);
}

// The driver of one clipped tile.
template <class T, int C, int kInterp>
StatusCode driver(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                  std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                  const WarpSpec* spec, const T* border, std::uint8_t* pBuffer) {
  const int b = spec->borderType;
  if (kInterp == InterpCubicParam && (b & 15) == BorderConstant && spec->outerFirstRow == -1 &&
      spec->outerLastRow == -2)
    return StatusOk;
  const std::uint32_t saved = kInterp == InterpCubicParam ? ps_set_ssx(0x8800, 0x8800) : 0;
  const T* src = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) -
                                            spec->srcRoiY * srcStep) -
                 std::int64_t{spec->srcRoiX} * C;
  T* origin = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) - y * dstStep) - x * C;
  const std::int64_t xLast = x + w - 1, yLast = y + h - 1;
  Rows inner{y > spec->innerFirstRow ? y : spec->innerFirstRow,
             yLast < spec->innerLastRow ? yLast : spec->innerLastRow, nullptr};
  inner.spans = spec->innerSpans + (inner.first - spec->innerFirstRow);
  if (inner.first > inner.last) inner.first = y, inner.last = y - 1;
  Rows outer{y > spec->outerFirstRow ? y : spec->outerFirstRow,
             yLast < spec->outerLastRow ? yLast : spec->outerLastRow, nullptr};
  if (spec->outerSpans != nullptr) outer.spans = spec->outerSpans + (outer.first - spec->outerFirstRow);
  if (outer.first > outer.last) outer.first = yLast, outer.last = y - 1;
  const Rows tile{y, yLast, nullptr};
  std::int32_t xMax = spec->srcWidth - 1, yMax = spec->srcHeight - 1, xMin = 0, yMin = 0;
  if (kInterp == InterpCubicParam) {
    if (b & BorderInMemRight) ++xMax;
    if (b & BorderInMemBottom) ++yMax;
    if (b & BorderInMemLeft) xMin = -1;
    if (b & BorderInMemTop) yMin = -1;
  }
  double* pos = reinterpret_cast<double*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 31) &
                                          ~std::uintptr_t{31});
  std::memset(pos, 0, sizeof(double) * static_cast<std::size_t>(2 * w + 16));
  const CubicMatrix<CubicWork<T>> cm(spec->cubicB, spec->cubicC);
  const auto make = [&](auto kind) {
    constexpr Kind K = decltype(kind)::value;
    return Kernel<T, C, kInterp, K>{src,  srcStep, origin, dstStep, x,      xLast, spec->dstToSrc,
                                    xMin, xMax,    yMin,   yMax,    border, pos,   &cm};
  };
  using MemK = std::integral_constant<Kind, Kind::Mem>;
  using ReplK = std::integral_constant<Kind, Kind::Repl>;
  using ConstK = std::integral_constant<Kind, Kind::Const>;
  using TranspK = std::integral_constant<Kind, Kind::Transp>;
  StatusCode st;
  if ((b & 0xF0) == 0xF0) {
    st = runKernel(make(MemK{}), inner, inner);
  } else if ((b & 15) == BorderReplicate) {
    st = runKernel(make(ReplK{}), tile, inner);
  } else if ((b & 15) == BorderConstant) {
    st = runKernel(make(ConstK{}), outer, inner);
  } else if (kInterp == InterpCubicParam) {
    st = runKernel(make(TranspK{}), outer, inner);
  } else {
    st = runKernel(make(MemK{}), inner, inner);
  }
  if (spec->smoothEdge != 0)
    smoothBorder<T, C>(origin, dstStep, spec->srcQuad, spec->srcQuadPositive, spec, x, y, xLast,
                       yLast);
  if (kInterp == InterpCubicParam) ps_set_ssx(saved, 0x8810);
  return st;
}

}  // namespace persp

template <class T, int C, int kInterp>
StatusCode warpPerspective(const T* pSrc, int srcStep, T* pDst, int dstStep, ImagePoint offset,
                           ImageSize size, const WarpSpec* spec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || spec == nullptr || pBuffer == nullptr)
    return StatusNullPointer;
  std::int64_t w = size.width, h = size.height;
  if (w == 0) return h >= 0 ? StatusNothingToDo : StatusBadSize;
  if (w < 0 || h < 0) return StatusBadSize;
  if (h == 0) return StatusNothingToDo;
  if (spec->interpolation != kInterp || spec->transformKind > 1 ||
      spec->dataType != dataTypeOf<T>() || spec->numChannels != C)
    return StatusSpecMismatch;
  if constexpr (sizeof(T) > 1) {
    const int mask = static_cast<int>(sizeof(T)) - 1;
    if (((srcStep | dstStep) & mask) != 0) return StatusBadStep;
  }
  const std::int64_t x = offset.x, y = offset.y;
  if (x < 0 || y < 0 || x >= spec->dstWidth || y >= spec->dstHeight) return StatusOutOfRange;
  if (spec->storedStatus != 0) return spec->storedStatus;
  StatusCode own = StatusOk;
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
  if ((b & 15) == BorderConstant && spec->finiteSrcRoi == 0) {
    T* origin = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) - y * dstStep) - x * C;
    fillBlock<T, C>(origin, dstStep, x, y, x + w - 1, y + h - 1, border);
  }
  const StatusCode st = persp::driver<T, C, kInterp>(pSrc, srcStep, pDst, dstStep, x, y, w, h,
                                                     spec, border, pBuffer);
  return st != StatusOk ? st : own;
}

}  // namespace ovk::image::warp

#endif
