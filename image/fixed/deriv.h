// Derivative filters from 8u to 16s: Sobel (first and second derivatives,
// 3x3 and 5x5), Scharr and Prewitt (3x3) as separable integer masks, and the
// two Roberts diagonal differences; the work-buffer sizes of the whole
// derivative family.
//
// Every result is the mask summed over the bordered source: rows resolved
// first, then columns; a side marked in memory is read from the caller's
// image, the others follow the kind (replicate, mirror without repeating the
// edge, or the constant). Under the mirror a reflection that lands beyond the
// opposite side stands when that side is in memory; otherwise it is folded
// back, and an extent of 1 maps to 0. Sums wrap in 16 bits, which is exact
// because every result lies in the int16 range.
//
// Small regions (narrower than 17 or one row high for 3x3; narrower than 21
// or under 5 rows for 5x5) go pixel by pixel through that resolver. Larger
// ones resolve each window row once (a memory row, or a row of the constant
// on the stack) and run the columns whose footprint lies inside the region
// in vectors straight from those rows; the R columns at each end go
// through the resolver. Within a row only the bytes the results need are
// read. The caller's work buffer is never touched.
#ifndef OVK_IMAGE_FIXED_DERIV_H
#define OVK_IMAGE_FIXED_DERIV_H

#include <hwy/highway.h>

#include <cstdint>

#include "image/arith/region.h"
#include "image/filter/engine.h"
#include "ovktypes.h"

namespace ovk::image::deriv {

namespace hn = hwy::HWY_NAMESPACE;

// A mask col (top to bottom) x row (left to right), side 3 or 5.
struct SepMask {
  int side;
  int col[5];
  int row[5];
};

enum Filter {
  kSobelHoriz,
  kSobelVert,
  kSobelNegVert,
  kSobelVertSecond,
  kSobelHorizSecond,
  kScharrVert,
  kScharrHoriz,
  kPrewittVert,
  kPrewittHoriz,
  kFilterCount
};

// Horizontal filters difference the rows (below minus above) and smooth
// along the row; vertical ones smooth the columns and difference across
// them (left minus right, except the vertical Scharr and the negated Sobel).
constexpr SepMask kMasks3[kFilterCount] = {
    {3, {-1, 0, 1}, {1, 2, 1}},  {3, {1, 2, 1}, {1, 0, -1}},  {3, {1, 2, 1}, {-1, 0, 1}},
    {3, {1, 2, 1}, {1, -2, 1}},  {3, {1, -2, 1}, {1, 2, 1}},  {3, {3, 10, 3}, {-1, 0, 1}},
    {3, {-1, 0, 1}, {3, 10, 3}}, {3, {1, 1, 1}, {1, 0, -1}},  {3, {-1, 0, 1}, {1, 1, 1}},
};
constexpr SepMask kMasks5[kFilterCount] = {
    {5, {-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}}, {5, {1, 4, 6, 4, 1}, {1, 2, 0, -2, -1}},
    {5, {1, 4, 6, 4, 1}, {-1, -2, 0, 2, 1}}, {5, {1, 4, 6, 4, 1}, {1, 0, -2, 0, 1}},
    {5, {1, 0, -2, 0, 1}, {1, 4, 6, 4, 1}},  {},
    {},                                      {},
    {},
};

// Replicate or mirror for a position outside both the extent and memory.
inline std::int64_t resolveRule(std::int64_t s, std::int64_t n, int kind, bool memLow, bool memHigh) {
  if (kind == BorderReplicate) return s < 0 ? 0 : n - 1;
  std::int64_t r = s < 0 ? -s : 2 * n - 2 - s;
  if ((s < 0 && memHigh) || (s >= n && memLow)) return r;
  if (n == 1) return 0;
  while (r < 0 || r >= n) r = r < 0 ? -r : 2 * n - 2 - r;
  return r;
}

template <int kSide, int kF>
struct MaskOf {
  static constexpr SepMask m = kSide == 3 ? kMasks3[kF] : kMasks5[kF];
};

// Position s along an extent n: the index to read, or false for the
// constant.
inline bool resolve(std::int64_t& s, std::int64_t n, int kind, bool memLow, bool memHigh) {
  if ((s >= 0 && s < n) || (s < 0 && memLow) || (s >= n && memHigh)) return true;
  if (kind == BorderConstant) return false;
  s = resolveRule(s, n, kind, memLow, memHigh);
  return true;
}

// The bordered source at (x, y) of the region; F the in-memory flags.
inline int pixelAt(const std::uint8_t* src, int srcStep, ImageSize roi, std::int64_t x, std::int64_t y, int kind,
                   unsigned F, int v) {
  if (F != BorderInMemAll) {
    if (!resolve(y, roi.height, kind, F & BorderInMemTop, F & BorderInMemBottom)) return v;
    if (!resolve(x, roi.width, kind, F & BorderInMemLeft, F & BorderInMemRight)) return v;
  }
  return src[y * srcStep + x];
}

template <int c, class D, class V>
HWY_INLINE V mulAdd(D d, V acc, V v) {
  if constexpr (c == 0)
    return acc;
  else if constexpr (c == 1)
    return hn::Add(acc, v);
  else if constexpr (c == -1)
    return hn::Sub(acc, v);
  else if constexpr (c == 2)
    return hn::Add(acc, hn::Add(v, v));
  else if constexpr (c == -2)
    return hn::Sub(acc, hn::Add(v, v));
  else
    return hn::Add(acc, hn::Mul(v, hn::Set(d, static_cast<std::int16_t>(c))));
}

// Sum over taps j < side of w[j] x tap(j), in 16-bit lanes.
template <class M, bool kCol, class D, class Tap>
HWY_INLINE hn::Vec<D> weigh(D d, Tap&& tap) {
  auto acc = hn::Zero(d);
  auto step = [&](auto j) {
    constexpr int k = decltype(j)::value;
    if constexpr (k < M::m.side) {
      constexpr int c = kCol ? M::m.col[k] : M::m.row[k];
      if constexpr (c != 0) acc = mulAdd<c>(d, acc, tap(k));
    }
  };
  step(std::integral_constant<int, 0>{});
  step(std::integral_constant<int, 1>{});
  step(std::integral_constant<int, 2>{});
  step(std::integral_constant<int, 3>{});
  step(std::integral_constant<int, 4>{});
  return acc;
}

template <class M>
inline int weighScalar(bool col, const int* v) {
  int s = 0;
  for (int j = 0; j < M::m.side; ++j) s += (col ? M::m.col[j] : M::m.row[j]) * v[j];
  return s;
}

// Outputs [0, n) of one row from the side rows of the window, each starting
// at the footprint's left column: column sums over a chunk of the span,
// then the row weights across them.
template <class M>
void derivRow(const std::uint8_t* const* rows, std::int16_t* dst, int n) {
  constexpr int K = M::m.side;
  constexpr int kChunk = 1024;
  const hn::ScalableTag<std::int16_t> d;
  const hn::Rebind<std::uint8_t, decltype(d)> d8;
  const int L = static_cast<int>(hn::Lanes(d));
  alignas(64) std::int16_t col[kChunk + 8];
  for (int e0 = 0; e0 < n; e0 += kChunk) {
    const int m = n - e0 < kChunk ? n - e0 : kChunk;
    const int span = m + K - 1;
    if (span < L) {
      for (int i = 0; i < span; ++i) {
        int t[5];
        for (int j = 0; j < K; ++j) t[j] = rows[j][e0 + i];
        col[i] = static_cast<std::int16_t>(weighScalar<M>(true, t));
      }
    } else {
      for (int i = 0;; i += L) {
        if (i > span - L) i = span - L;
        const auto v =
            weigh<M, true>(d, [&](int j) { return hn::PromoteTo(d, hn::LoadU(d8, rows[j] + e0 + i)); });
        hn::StoreU(v, d, col + i);
        if (i == span - L) break;
      }
    }
    std::int16_t* out = dst + e0;
    if (m < L) {
      for (int x = 0; x < m; ++x) {
        int t[5];
        for (int j = 0; j < K; ++j) t[j] = col[x + j];
        region::st(out, x, static_cast<std::int16_t>(weighScalar<M>(false, t)));
      }
    } else {
      for (int x = 0;; x += L) {
        if (x > m - L) x = m - L;
        hn::StoreU(weigh<M, false>(d, [&](int j) { return hn::LoadU(d, col + x + j); }), d, out + x);
        if (x == m - L) break;
      }
    }
  }
}

// derivRow with the column weights formed again at each row offset instead
// of through a stored column row: more arithmetic, no store and reload.
template <class M>
void derivRowFused(const std::uint8_t* const* rows, std::int16_t* dst, int n) {
  const hn::ScalableTag<std::int16_t> d;
  const hn::Rebind<std::uint8_t, decltype(d)> d8;
  const int L = static_cast<int>(hn::Lanes(d));
  if (n < L) {
    derivRow<M>(rows, dst, n);
    return;
  }
  for (int x = 0;; x += L) {
    if (x > n - L) x = n - L;
    auto acc = hn::Zero(d);
    auto offset = [&](auto ic) {
      constexpr int i = decltype(ic)::value;
      if constexpr (i < M::m.side && M::m.row[i] != 0) {
        const auto col =
            weigh<M, true>(d, [&](int j) { return hn::PromoteTo(d, hn::LoadU(d8, rows[j] + x + i)); });
        acc = mulAdd<M::m.row[i]>(d, acc, col);
      }
    };
    offset(std::integral_constant<int, 0>{});
    offset(std::integral_constant<int, 1>{});
    offset(std::integral_constant<int, 2>{});
    offset(std::integral_constant<int, 3>{});
    offset(std::integral_constant<int, 4>{});
    hn::StoreU(acc, d, dst + x);
    if (x == n - L) break;
  }
}

template <class M>
void derivFilter(const std::uint8_t* pSrc, int srcStep, std::int16_t* pDst, int dstStep, ImageSize roi, int border,
                 std::uint8_t value) {
  constexpr int K = M::m.side, R = K / 2;
  const unsigned F = static_cast<unsigned>(border) & BorderInMemAll;
  const int kind = border & 0xF;
  const bool small = K == 3 ? (roi.width < 17 || roi.height < 2) : (roi.width < 21 || roi.height < 5);
  if (small) {
    for (int y = 0; y < roi.height; ++y) {
      std::int16_t* out = window::rowPtr(pDst, dstStep, y);
      for (int x = 0; x < roi.width; ++x) {
        int s = 0;
        for (int j = 0; j < K; ++j)
          for (int i = 0; i < K; ++i)
            if (M::m.col[j] * M::m.row[i] != 0)
              s += M::m.col[j] * M::m.row[i] * pixelAt(pSrc, srcStep, roi, x + i - R, y + j - R, kind, F, value);
        region::st(out, x, static_cast<std::int16_t>(s));
      }
    }
    return;
  }
  // Every other row from K row pointers: each row of the window is a memory
  // row (inside the region or on a side in memory) or, under the constant,
  // a row of the value. The columns whose footprint lies inside [0, w) come
  // from those rows in pieces; the R columns at each end from the resolver.
  constexpr int kPiece = 4096;
  alignas(64) std::uint8_t constRow[kPiece + 8];
  for (int i = 0; i < kPiece + 8; ++i) constRow[i] = value;
  const int w = roi.width;
  auto edge = [&](std::int16_t* out, int y, int x) {
    int s = 0;
    for (int j = 0; j < K; ++j)
      for (int i = 0; i < K; ++i)
        if (M::m.col[j] * M::m.row[i] != 0)
          s += M::m.col[j] * M::m.row[i] * pixelAt(pSrc, srcStep, roi, x + i - R, y + j - R, kind, F, value);
    region::st(out, x, static_cast<std::int16_t>(s));
  };
  for (int y = 0; y < roi.height; ++y) {
    const std::uint8_t* rows[K];
    bool mem[K];
    for (int j = 0; j < K; ++j) {
      std::int64_t yy = y + j - R;
      mem[j] = F == BorderInMemAll || resolve(yy, roi.height, kind, F & BorderInMemTop, F & BorderInMemBottom);
      rows[j] = mem[j] ? window::rowPtr(pSrc, srcStep, yy) : nullptr;
    }
    std::int16_t* out = window::rowPtr(pDst, dstStep, y);
    for (int x = 0; x < R; ++x) {
      edge(out, y, x);
      edge(out, y, w - 1 - x);
    }
    for (int x0 = R; x0 < w - R; x0 += kPiece) {
      const int n = w - R - x0 < kPiece ? w - R - x0 : kPiece;
      const std::uint8_t* at[K];
      for (int j = 0; j < K; ++j) at[j] = mem[j] ? rows[j] + x0 - R : constRow;
      if constexpr (K == 3)
        derivRowFused<M>(at, out + x0, n);
      else
        derivRow<M>(at, out + x0, n);
    }
  }
}

// Argument checks shared by every derivative filter; steps must be
// multiples of the source and destination element sizes.
inline StatusCode checkArgs(const void* pSrc, int srcStep, int srcElem, const void* pDst, int dstStep, int dstElem,
                            ImageSize roi, int mask, bool has5, int border, const void* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep % srcElem != 0 || dstStep % dstElem != 0) return StatusStepNotElementMultiple;
  if (mask != Mask3x3 && !(has5 && mask == Mask5x5)) return StatusBadMaskSize;
  if (static_cast<unsigned>(border) >= 256) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderMirror && kind != BorderConstant)
    return StatusBadBorderType;
  return StatusOk;
}

template <Filter kF>
StatusCode derivBorder(const std::uint8_t* pSrc, int srcStep, std::int16_t* pDst, int dstStep, ImageSize roi,
                       int mask, int border, std::uint8_t value, std::uint8_t* pBuffer) {
  constexpr bool has5 = kMasks5[kF].side == 5;
  const StatusCode st = checkArgs(pSrc, srcStep, 1, pDst, dstStep, 2, roi, mask, has5, border, pBuffer);
  if (st != StatusOk) return st;
  if (mask == Mask3x3)
    derivFilter<MaskOf<3, kF>>(pSrc, srcStep, pDst, dstStep, roi, border, value);
  else if constexpr (has5)
    derivFilter<MaskOf<5, kF>>(pSrc, srcStep, pDst, dstStep, roi, border, value);
  return StatusOk;
}

// Roberts: D(x, y) = P(x, y) - P(x - 1, y - 1) (down) or P(x + 1, y - 1)
// (up). Only the top flag and the flag of the neighbour's side count unless
// all four are set; row -1 under the mirror is row 1 (row 0 when h is 1);
// under the constant all of row -1 is the value. Rows whose destination
// bytes could overlap the source bytes they read go one pixel at a time in
// order, so overlapping regions give the pixel-by-pixel result.
template <bool kUp>
StatusCode roberts(const std::uint8_t* pSrc, int srcStep, std::int16_t* pDst, int dstStep, ImageSize roi, int mask,
                   int border, std::uint8_t value, std::uint8_t* pBuffer) {
  const StatusCode st = checkArgs(pSrc, srcStep, 1, pDst, dstStep, 2, roi, mask, false, border, pBuffer);
  if (st != StatusOk) return st;
  const int w = roi.width, h = roi.height, kind = border & 0xF;
  const bool all = (border & BorderInMemAll) == BorderInMemAll;
  const bool top = all || (border & BorderInMemTop);
  const bool side = all || (border & (kUp ? BorderInMemRight : BorderInMemLeft));
  const int dx = kUp ? 1 : -1;
  const int edge = kUp ? w - 1 : 0;  // the result whose neighbour column lies outside
  // Column of the neighbour of the edge result when the side is not in memory.
  const int sideCol = kind == BorderMirror && w >= 2 ? (kUp ? w - 2 : 1) : (kUp ? w - 1 : 0);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* cur = window::rowPtr(pSrc, srcStep, y);
    std::int16_t* out = window::rowPtr(pDst, dstStep, y);
    const bool constRow = y == 0 && !top && kind == BorderConstant;
    const int above = y > 0 || top ? y - 1 : (kind == BorderMirror && h >= 2 ? 1 : 0);
    const std::uint8_t* up = window::rowPtr(pSrc, srcStep, above);
    // The neighbour of result x.
    auto nb = [&](int x) -> int {
      if (constRow) return value;
      if (x == edge && !side) return kind == BorderConstant ? value : up[sideCol];
      return up[x + dx];
    };
    const auto ob = reinterpret_cast<std::uintptr_t>(out);
    const auto uc = reinterpret_cast<std::uintptr_t>(cur), uu = reinterpret_cast<std::uintptr_t>(up);
    const std::uintptr_t lo = (uc < uu ? uc : uu) - 1, hi = (uc < uu ? uu : uc) + w + 1;
    const bool overlap = ob < hi && ob + 2 * static_cast<std::uintptr_t>(w) > lo;
    if (overlap || (y == 0 && !top && !constRow)) {
      for (int x = 0; x < w; ++x) region::st(out, x, static_cast<std::int16_t>(cur[x] - nb(x)));
      continue;
    }
    // Results whose neighbour is a plain memory pixel, then the edge one.
    const int b = kUp ? 0 : (side ? 0 : 1), e = kUp ? (side ? w : w - 1) : w;
    if (constRow) {
      for (int x = 0; x < w; ++x) region::st(out, x, static_cast<std::int16_t>(cur[x] - value));
      continue;
    }
    for (int x = b; x < e; ++x) region::st(out, x, static_cast<std::int16_t>(cur[x] - up[x + dx]));
    if (!side) region::st(out, edge, static_cast<std::int16_t>(cur[edge] - nb(edge)));
  }
  return StatusOk;
}

// Work-buffer sizes of the derivative family. own: 0 none, 1 refuses a 16s
// source, 2 accepts the 3x3 mask only; roberts selects the Roberts sizes.
inline StatusCode derivSize(ImageSize roi, int mask, DataTypeCode src, DataTypeCode dst, int channels, int* pSize,
                            int own, bool isRoberts) {
  if (own == 1 && src == Type16s) return StatusBadDataType;
  if (own == 2 && mask != Mask3x3) return StatusBadMaskSize;
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && (isRoberts || mask != Mask5x5)) return StatusBadMaskSize;
  const bool ok = dst == Type32f ? src == Type32f : dst == Type16s && (src == Type8u || src == Type16s);
  if (!ok) return StatusBadDataType;
  if (channels != 1) return StatusBadChannelNumber;
  const std::int64_t r16 = (static_cast<std::int64_t>(roi.width) + 15) & ~std::int64_t{15};
  std::int64_t size;
  if (isRoberts)
    size = src == Type8u ? 64 : 64 + r16 * (src == Type16s ? 4 : 8);
  else
    size = src == Type8u ? 32 : 32 + r16 * (mask == Mask3x3 ? 12 : 20);
  if (size >= (std::int64_t{1} << 31)) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

}  // namespace ovk::image::deriv

#endif  // OVK_IMAGE_FIXED_DERIV_H
