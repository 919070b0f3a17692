// Scale-and-shift tiles: the separable linear path (16u, 16s, 32f) with its
// constant-border bands, and the separable cubic path (8u, 16u, 16s, 32f)
// with the per-pixel driver on the rim. All arithmetic is single precision;
// integer results are rounded in the caller's rounding mode and saturated.
#ifndef OVK_IMAGE_WARP_AFFINE_SIMPLE_PATHS_H
#define OVK_IMAGE_WARP_AFFINE_SIMPLE_PATHS_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/warp/affine/simple.h"
#include "image/warp/kernels/affine_rows.h"
#include "image/warp/spec.h"

namespace ovk::image::warp {

namespace simple {

template <class P>
inline P* next32(void* p) {
  const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
  return reinterpret_cast<P*>((a + 31) & ~std::uintptr_t{31});
}

// b - a in single precision: exact for the integer types, rounded for 32f.
template <class T>
inline float diff(T b, T a) {
  if constexpr (std::is_floating_point_v<T>)
    return b - a;
  else
    return static_cast<float>(static_cast<std::int32_t>(b) - static_cast<std::int32_t>(a));
}

template <class T>
inline T store(float v) {
  return toPixel<T, float>(v);
}

template <class T>
inline const T* row(const T* p, std::int64_t step, std::int64_t y) {
  return p + y * step;
}

// ---- linear ----

// One source row interpolated across: s0 + w (s1 - s0) per channel.
template <class T, int C>
void linearAcross(const T* src, std::int32_t W, const std::int32_t* off, const float* cw,
                  float* out) {
  for (std::int32_t i = 0; i < W; ++i)
    for (int c = 0; c < C; ++c) {
      const T s0 = region::ld(src, off[i] + c), s1 = region::ld(src, off[i] + C + c);
      out[C * i + c] = std::fma(region::ld(cw, i), diff(s1, s0), static_cast<float>(s0));
    }
}

// linearProcess for one-channel 32f rows at the halving phase (offsets
// stepping by two, every column weight one half): the even and odd source
// elements are the taps of consecutive outputs, and both source rows of a
// destination row are blended across and down in registers, eight outputs
// at a time with the same fused blends.
inline void linearHalfRows(const float* src, float* dst, std::int64_t srcStep,
                           std::int64_t dstStep, std::int32_t W, std::int32_t H,
                           const std::int32_t* rowIdx, const std::int32_t* off, const float* rw) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::FixedTag<float, 8> d;
  const auto half = hn::Set(d, 0.5f);
  const std::int32_t o0 = region::ld(off, 0);
  for (std::int32_t r = 0; r < H; ++r) {
    const std::int64_t y = region::ld(rowIdx, r);
    const float* s0 = row(src, srcStep, y) + o0;
    const float* s1 = row(src, srcStep, y + 1) + o0;
    float* o = dst + r * dstStep;
    const float t = region::ld(rw, r);
    const auto vt = hn::Set(d, t);
    const auto across = [&](const float* s, std::int32_t i) {
      const auto v0 = hn::LoadU(d, s + 2 * i), v1 = hn::LoadU(d, s + 2 * i + 8);
      const auto e = hn::ConcatEven(d, v1, v0), od = hn::ConcatOdd(d, v1, v0);
      return hn::MulAdd(half, hn::Sub(od, e), e);
    };
    std::int32_t i = 0;
    for (; i + 8 <= W; i += 8) {
      const auto a = across(s0, i), c = across(s1, i);
      hn::StoreU(hn::MulAdd(vt, hn::Sub(c, a), a), d, o + i);
    }
    for (; i < W; ++i) {
      const float p0 = region::ld(s0, 2 * i), p1 = region::ld(s0, 2 * i + 1);
      const float q0 = region::ld(s1, 2 * i), q1 = region::ld(s1, 2 * i + 1);
      const float a = std::fma(0.5f, p1 - p0, p0), c = std::fma(0.5f, q1 - q0, q0);
      region::st(o, i, std::fma(t, c - a, a));
    }
  }
}

// Whether every column weight is 1/2 and the column offsets step by 2 from
// the first: the columns of an exact halving.
inline bool halvingColumns(std::int32_t W, const std::int32_t* off, const float* cw) {
  const std::int32_t o0 = region::ld(off, 0);
  for (std::int32_t i = 0; i < W; ++i)
    if (region::ld(cw, i) != 0.5f || region::ld(off, i) != o0 + 2 * i) return false;
  return W > 0;
}

// Interior of a separable linear resize: each needed source row is
// interpolated once into one of two rows; destination row r blends rows
// index and index + 1 of the source with its row weight.
template <class T, int C>
void linearProcess(const T* src, T* dst, std::int64_t srcStep, std::int64_t dstStep,
                   std::int32_t W, std::int32_t H, const std::int32_t* rowIdx,
                   const std::int32_t* off, const float* rw, const float* cw, float* buf0,
                   float* buf1) {
  float* b[2] = {buf0, buf1};
  std::int64_t tag[2] = {std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::min()};
  // Row y into a buffer, keeping the one that holds row `keep`.
  const auto get = [&](std::int64_t y, std::int64_t keep) -> float* {
    for (int k = 0; k < 2; ++k)
      if (tag[k] == y) return b[k];
    const int k = tag[0] == keep ? 1 : 0;
    linearAcross<T, C>(row(src, srcStep, y), W, off, cw, b[k]);
    tag[k] = y;
    return b[k];
  };
  if constexpr (std::is_same_v<T, float> && C == 1) {
    if (halvingColumns(W, off, cw)) {
      linearHalfRows(src, dst, srcStep, dstStep, W, H, rowIdx, off, rw);
      return;
    }
  }
  const std::int32_t n = W * C;
  for (std::int32_t r = 0; r < H; ++r) {
    const std::int64_t y = region::ld(rowIdx, r);
    float* a = get(y, y + 1);
    float* c = get(y + 1, y);
    T* d = dst + r * dstStep;
    const float t = region::ld(rw, r);
    for (std::int32_t e = 0; e < n; ++e) region::st(d, e, store<T>(std::fma(t, c[e] - a[e], a[e])));
  }
}

// The bands of a constant-border region whose taps touch the border value:
// `top` and `bottom` rows in full, and the `left` and `right` columns of the
// rows between. Rows of the bands have index -1 or srcH - 1, side columns
// -1 or srcW - 1; a tap outside the source is the border value b.
template <class T, int C>
void linearBands(const T* src, T* dst, std::int64_t srcStep, std::int64_t dstStep,
                 std::int32_t srcW, std::int32_t srcH, std::int32_t W, std::int32_t H,
                 const std::int32_t* rowIdx, const std::int32_t* off, const float* rw,
                 const float* cw, std::int32_t top, std::int32_t bottom, std::int32_t left,
                 std::int32_t right, const T* border) {
  const auto along = [&](const T* s, std::int32_t k, int c) {
    const std::int32_t j = off[k] / C;
    const float wx = region::ld(cw, k);
    const T b = border[c];
    if (j == -1) return std::fma(wx, diff(region::ld(s, c), b), static_cast<float>(b));
    if (j == srcW - 1) {
      const T e = region::ld(s, (srcW - 1) * C + c);
      return std::fma(wx, diff(b, e), static_cast<float>(e));
    }
    const T s0 = region::ld(s, j * C + c), s1 = region::ld(s, (j + 1) * C + c);
    return std::fma(wx, diff(s1, s0), static_cast<float>(s0));
  };
  for (std::int32_t r = 0; r < H; ++r) {
    const bool isTop = r < top, isBottom = r >= H - bottom;
    const std::int32_t i = region::ld(rowIdx, r);
    const float w = region::ld(rw, r);
    T* d = dst + r * dstStep;
    if (isTop || isBottom) {
      const T* s = row(src, srcStep, i == -1 ? 0 : srcH - 1);
      for (std::int32_t k = 0; k < W; ++k)
        for (int c = 0; c < C; ++c) {
          const float h = along(s, k, c), b = static_cast<float>(border[c]);
          if (isTop) {
            const float wIn = i == -1 ? w : 1.0f - w;
            region::st(d, k * C + c, store<T>(std::fma(wIn, h - b, b)));
          } else {
            const float wOut = i == -1 ? 1.0f - w : w;
            region::st(d, k * C + c, store<T>(std::fma(wOut, b - h, h)));
          }
        }
      continue;
    }
    const T* s0 = row(src, srcStep, i);
    const T* s1 = row(src, srcStep, i + 1);
    for (std::int32_t k = 0; k < W; ++k) {
      if (k >= left && k < W - right) continue;
      const std::int32_t j = off[k] / C;
      const std::int32_t jIn = j == -1 ? 0 : srcW - 1;
      for (int c = 0; c < C; ++c) {
        const T a = region::ld(s0, jIn * C + c), e = region::ld(s1, jIn * C + c);
        const float v = std::fma(w, diff(e, a), static_cast<float>(a));
        const float b = static_cast<float>(border[c]);
        region::st(d, k * C + c,
                   store<T>(j == -1 ? std::fma(region::ld(cw, k), v - b, b) : std::fma(region::ld(cw, k), b - v, v)));
      }
    }
  }
}

// Bands of one axis of a region [p0, p1]: the axis' leading and trailing
// border counts cut to the region, or, when they cover it whole, the split
// by the sign of the index (offsets count as indices times C).
inline void bandSizes(const WarpSimpleAxis& a, std::int64_t p0, std::int64_t p1, std::int32_t n,
                      const std::int32_t* idx, std::int32_t* lead, std::int32_t* trail) {
  std::int64_t l = a.leadBorderCount - (p0 - a.firstDst);
  std::int64_t t = a.trailBorderCount - (a.lastDst - p1);
  l = l < 0 ? 0 : (l > n ? n : l);
  t = t < 0 ? 0 : (t > n ? n : t);
  if (l + t >= n) {
    std::int32_t neg = 0;
    for (std::int32_t k = 0; k < n; ++k) neg += region::ld(idx, k) < 0;
    l = a.invScale > 0 ? neg : n - neg;
    t = n - l;
  }
  *lead = static_cast<std::int32_t>(l);
  *trail = static_cast<std::int32_t>(t);
}

template <class T, int C>
void linearRegion(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, int word,
                  const T* border, Rect64 g, const WarpSimpleSpec* rec, std::uint8_t* buf) {
  const std::int32_t W = static_cast<std::int32_t>(g.x1 - g.x0 + 1);
  const std::int32_t H = static_cast<std::int32_t>(g.y1 - g.y0 + 1);
  const WarpSimpleAxis &ra = rec->rowAxis, &ca = rec->colAxis;
  // The work buffer may sit at any byte; its 64 bytes of slack take the
  // offsets to a 4-byte boundary.
  std::int32_t* off = reinterpret_cast<std::int32_t*>((reinterpret_cast<std::uintptr_t>(buf) + 3) & ~std::uintptr_t{3});
  for (std::int32_t k = 0; k < W; ++k) off[k] = C * region::ld(ca.srcIndex, g.x0 - ca.firstDst + k);
  float* b0 = next32<float>(off + W);
  float* b1 = next32<float>(b0 + static_cast<std::int64_t>(W) * C);
  const std::int32_t* rowIdx = ra.srcIndex + (g.y0 - ra.firstDst);
  const float* rw = ra.weights + (g.y0 - ra.firstDst);
  const float* cw = ca.weights + (g.x0 - ca.firstDst);
  if ((ra.leadBorderCount | ra.trailBorderCount | ca.leadBorderCount | ca.trailBorderCount) == 0 ||
      word == BorderInMemAll) {
    linearProcess<T, C>(pSrc, pDst, srcStep, dstStep, W, H, rowIdx, off, rw, cw, b0, b1);
    return;
  }
  std::int32_t top, bottom, left, right;
  bandSizes(ra, g.y0, g.y1, H, rowIdx, &top, &bottom);
  bandSizes(ca, g.x0, g.x1, W, off, &left, &right);
  if ((word & 15) == BorderConstant)
    linearBands<T, C>(pSrc, pDst, srcStep, dstStep, ca.srcLength, ra.srcLength, W, H, rowIdx, off, rw, cw, top, bottom, left, right, border);
  const std::int32_t iw = W - left - right, ih = H - top - bottom;
  if (ih > 0 && iw > 0)
    linearProcess<T, C>(pSrc, pDst + top * dstStep + left * C, srcStep, dstStep, iw, ih,
                        rowIdx + top, off + left, rw + top, cw + left, b0, b1);
}

template <class T, int C>
void fillRect(T* origin, std::int64_t step, std::int64_t x0, std::int64_t y0, std::int64_t x1,
              std::int64_t y1, const T* v) {
  for (std::int64_t y = y0; y <= y1; ++y) {
    T* d = origin + y * step;
    for (std::int64_t x = x0; x <= x1; ++x)
      for (int c = 0; c < C; ++c) region::st(d, x * C + c, v[c]);
  }
}

// The linear tile: the region the span table (or, for replicate, the whole
// tile) gives, with the constant border filled around it.
template <class T, int C>
StatusCode linearTile(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                      std::int64_t x, std::int64_t y, ImageSizeL size, const WarpSpec* spec,
                      std::uint8_t* buf, const T* border) {
  const std::int64_t ss = srcStep / static_cast<std::int64_t>(sizeof(T));
  const std::int64_t ds = dstStep / static_cast<std::int64_t>(sizeof(T));
  T* origin = pDst - y * ds - x * C;
  const std::int64_t xl = x + size.width - 1, yl = y + size.height - 1;
  const int word = spec->borderType;
  Rect64 g{x, y, xl, yl};
  if (word != BorderReplicate) {
    const RowSpan* t = spec->outerSpans;
    std::int64_t f = spec->outerFirstRow, l = spec->outerLastRow;
    if (t == nullptr) t = spec->innerSpans, f = spec->innerFirstRow, l = spec->innerLastRow;
    g.x0 = x > t[0].first ? x : t[0].first;
    g.x1 = xl < t[0].last ? xl : t[0].last;
    g.y0 = y > f ? y : f;
    g.y1 = yl < l ? yl : l;
    const bool constant = word == BorderConstant;
    if (g.x0 > g.x1 || g.y0 > g.y1) {
      if (constant) fillRect<T, C>(origin, ds, x, y, xl, yl, border);
      return StatusOk;
    }
    if (constant) {
      fillRect<T, C>(origin, ds, x, y, xl, g.y0 - 1, border);
      fillRect<T, C>(origin, ds, x, g.y0, g.x0 - 1, g.y1, border);
      fillRect<T, C>(origin, ds, g.x1 + 1, g.y0, xl, g.y1, border);
      fillRect<T, C>(origin, ds, x, g.y1 + 1, xl, yl, border);
    }
  }
  linearRegion<T, C>(pSrc, ss, origin + g.y0 * ds + g.x0 * C, ds, word, border, g,
                     static_cast<const WarpSimpleSpec*>(spec->simpleSpec), buf);
  return StatusOk;
}

// ---- cubic ----

template <class T, int C>
void cubicAcross(const T* src, std::int32_t W, const std::int32_t* off, const float* cw,
                 float* out) {
  const std::int32_t lead = (W / 4) * 4;
  for (std::int32_t i = 0; i < W; ++i) {
    const float* w = cw + 4 * i;
    const bool inLead = i < lead;
    for (int c = 0; c < C; ++c) {
      const T* s = src + off[i] + c;
      const float v0 = static_cast<float>(region::ld(s, -C)), v1 = static_cast<float>(region::ld(s, 0));
      const float v2 = static_cast<float>(region::ld(s, C)), v3 = static_cast<float>(region::ld(s, 2 * C));
      const float p0 = w[0] * v0, p1 = w[1] * v1, p2 = w[2] * v2, p3 = w[3] * v3;
      float r;
      if constexpr (C == 1) {
        r = inLead ? (p0 + p1) + (p2 + p3) : (p0 + p2) + (p1 + p3);
      } else if constexpr (C == 3 && std::is_same_v<T, std::uint8_t>) {
        r = inLead ? std::fma(v0, w[0], p1) + std::fma(v2, w[2], p3)
                   : std::fma(v0, w[0], p3) + std::fma(v1, w[1], p2);
      } else if constexpr (C == 4 && std::is_same_v<T, std::uint8_t>) {
        r = inLead ? std::fma(v2, w[2], p0) + std::fma(v3, w[3], p1)
                   : std::fma(v0, w[0], p3) + std::fma(v1, w[1], p2);
      } else {
        r = std::fma(v0, w[0], p3) + std::fma(v1, w[1], p2);
      }
      out[C * i + c] = r;
    }
  }
}

template <class T>
void cubicDown(T* d, std::int32_t n, const float* w, const float* r0, const float* r1,
               const float* r2, const float* r3) {
  const std::int32_t lead = std::is_same_v<T, float> ? (n / 4) * 4 : n;
  for (std::int32_t e = 0; e < n; ++e) {
    const float hi = std::fma(w[2], r2[e], w[3] * r3[e]);
    const float lo = e < lead ? std::fma(w[0], r0[e], w[1] * r1[e])
                              : std::fma(w[1], r1[e], w[0] * r0[e]);
    region::st(d, e, store<T>(lo + hi));
  }
}

// Separable four-tap processor: each source row a destination row needs is
// filtered across once into a ring of four rows and reused.
template <class T, int C>
void cubicProcess(const T* src, T* dst, std::int64_t srcStep, std::int64_t dstStep,
                  std::int32_t W, std::int32_t H, const std::int32_t* rowIdx,
                  const std::int32_t* off, const float* rw, const float* cw, float* ring[4]) {
  std::int64_t tag[4];
  for (auto& t : tag) t = std::numeric_limits<std::int64_t>::min();
  const auto get = [&](std::int64_t y, std::int64_t lo, std::int64_t hi) -> float* {
    for (int k = 0; k < 4; ++k)
      if (tag[k] == y) return ring[k];
    int k = 0;
    while (tag[k] >= lo && tag[k] <= hi) ++k;
    cubicAcross<T, C>(row(src, srcStep, y), W, off, cw, ring[k]);
    tag[k] = y;
    return ring[k];
  };
  for (std::int32_t r = 0; r < H; ++r) {
    const std::int64_t y = region::ld(rowIdx, r);
    float* q[4];
    for (int k = 0; k < 4; ++k) q[k] = get(y - 1 + k, y - 1, y + 2);
    cubicDown<T>(dst + r * dstStep, W * C, rw + 4 * r, q[0], q[1], q[2], q[3]);
  }
}

template <class T, int C>
void cubicRegion(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep,
                 const WarpSimpleSpec* rec, std::uint8_t* buf, Rect64 g) {
  const std::int32_t W = static_cast<std::int32_t>(g.x1 - g.x0 + 1);
  const std::int32_t H = static_cast<std::int32_t>(g.y1 - g.y0 + 1);
  const WarpSimpleAxis &ra = rec->rowAxis, &ca = rec->colAxis;
  std::int32_t* off = next32<std::int32_t>(buf);
  for (std::int32_t k = 0; k < W; ++k) off[k] = C * region::ld(ca.srcIndex, g.x0 - ca.firstDst + k);
  std::int32_t* rows = next32<std::int32_t>(off + W);
  for (std::int32_t k = 0; k < H; ++k) rows[k] = region::ld(ra.srcIndex, g.y0 - ra.firstDst + k);
  float* ring[4];
  ring[0] = next32<float>(rows + H);
  for (int k = 1; k < 4; ++k) ring[k] = next32<float>(ring[k - 1] + static_cast<std::int64_t>(W) * C);
  cubicProcess<T, C>(pSrc, pDst, srcStep, dstStep, W, H, rows, off,
                     ra.weights + 4 * (g.y0 - ra.firstDst), ca.weights + 4 * (g.x0 - ca.firstDst),
                     ring);
}

}  // namespace simple

}  // namespace ovk::image::warp

#endif
