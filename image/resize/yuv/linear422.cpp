// Linear resize of one packed 4:2:2 tile.
//
// Inside, each source row a destination row needs is interpolated along x
// once into float rows (luma a + f (b - a), chroma between a pair and the
// next, fused), and two such rows are combined with the row fraction as
// upper + f (lower - upper), the difference rounded first. With the
// replicated border the rows above row 0 and from the last row on, and the
// pixels and pairs left of column 0 or reaching the last column or pair,
// are computed one by one first: bands by horizontal interpolation in the
// edge row, chroma strips by vertical interpolation in the edge pair, luma
// strips vertically in the edge column where their own position is outside
// and bilinearly (t = a + fx (b - a); w = (c - t) + fx (d - c); t + fy w)
// where it is inside. Results convert in the current rounding mode and
// saturate.
//
// The edge counts are taken from the tile's table entries (a row index
// below 0 or at the last row, a column offset below 0 or at the last
// column, a pair offset below 0 or at the last whole pair), so with an odd
// source width no tap reaches the incomplete last pair.
//
// Work buffer: six float rows, each at the next 32-byte boundary: luma of
// two source rows (W floats), Cb and Cr of two source rows (W / 2 floats).
#include <immintrin.h>

#include <algorithm>
#include <cmath>

#include "image/resize/yuv/yuv422.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::yuv {
namespace {

inline std::uint8_t toByte(float v) {
  const std::int32_t i = _mm_cvtss_si32(_mm_set_ss(v));
  return static_cast<std::uint8_t>(i < 0 ? 0 : (i > 255 ? 255 : i));
}

inline float lerp(float a, float b, float f) { return std::fma(f, b - a, a); }

std::uint8_t* at32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

struct Tile {
  const std::uint8_t* origin;  // source row 0, byte 0
  std::int64_t srcStep;
  std::uint8_t* dst;
  std::int64_t dstStep;
  std::int64_t x, y, w, h;  // w even
  const Yuv422ResizeSpec* s;
};

// One source row along x: luma of w pixels from column j0, Cb and Cr of
// w / 2 pairs from pair j0 / 2.
void rowPass(const Tile& t, const std::uint8_t* row, std::int64_t j0, std::int64_t w, float* luma, float* cb,
             float* cr) {
  const std::int32_t* col = t.s->columnOffset + t.x + j0;
  const float* fl = t.s->lumaFraction + t.x + j0;
  for (std::int64_t j = 0; j < w; ++j) luma[j] = lerp(row[col[j]], row[col[j] + 2], fl[j]);
  const std::int32_t* pr = t.s->pairOffset + (t.x + j0) / 2;
  const float* fc = t.s->chromaFraction + (t.x + j0) / 2;
  for (std::int64_t k = 0; k < w / 2; ++k) {
    cb[k] = lerp(row[pr[k] + 1], row[pr[k] + 5], fc[k]);
    cr[k] = lerp(row[pr[k] + 3], row[pr[k] + 7], fc[k]);
  }
}

// Rows [i0, i1) and pixels [j0, j0 + w) of the tile, every tap in memory.
void interior(const Tile& t, std::int64_t i0, std::int64_t i1, std::int64_t j0, std::int64_t w, std::uint8_t* buf) {
  float* rows[6];
  std::uint8_t* at = buf;
  for (int k = 0; k < 6; ++k) {
    rows[k] = reinterpret_cast<float*>(at32(at));
    at = reinterpret_cast<std::uint8_t*>(rows[k] + (k < 2 ? w : w / 2));
  }
  // Sets 0 and 1 each hold one interpolated source row.
  float* luma[2] = {rows[0], rows[1]};
  float* cb[2] = {rows[2], rows[3]};
  float* cr[2] = {rows[4], rows[5]};
  std::int64_t key[2] = {INT64_MIN, INT64_MIN};
  auto setOf = [&](std::int64_t r, int avoid) {
    for (int q = 0; q < 2; ++q)
      if (key[q] == r) return q;
    const int q = avoid == 0 ? 1 : 0;
    rowPass(t, t.origin + r * t.srcStep, j0, w, luma[q], cb[q], cr[q]);
    key[q] = r;
    return q;
  };
  for (std::int64_t i = i0; i < i1; ++i) {
    const std::int64_t r = t.s->rowIndex[t.y + i];
    const int up = setOf(r, -1);
    const int lo = setOf(r + 1, up);
    const float f = t.s->rowFraction[t.y + i];
    std::uint8_t* d = t.dst + i * t.dstStep + 2 * j0;
    for (std::int64_t k = 0; k < w / 2; ++k) {
      d[4 * k] = toByte(lerp(luma[up][2 * k], luma[lo][2 * k], f));
      d[4 * k + 1] = toByte(lerp(cb[up][k], cb[lo][k], f));
      d[4 * k + 2] = toByte(lerp(luma[up][2 * k + 1], luma[lo][2 * k + 1], f));
      d[4 * k + 3] = toByte(lerp(cr[up][k], cr[lo][k], f));
    }
  }
}

// The replicated frame: bands of the first top and last bottom rows, and in
// the rows between the first leftPairs and last rightPairs pairs.
void borderPass(const Tile& t, std::int64_t top, std::int64_t bottom, std::int64_t leftLuma, std::int64_t rightLuma,
                std::int64_t leftPairs, std::int64_t rightPairs) {
  const Yuv422ResizeSpec* s = t.s;
  const std::int64_t Ws = s->srcW, Hs = s->srcH, lastCol = Ws - 1, lastPair = 4 * (Ws / 2 - 1);
  auto row = [&](std::int64_t r) { return t.origin + r * t.srcStep; };
  const std::int32_t* col = s->columnOffset + t.x;
  const std::int32_t* pr = s->pairOffset + t.x / 2;
  const float* fl = s->lumaFraction + t.x;
  const float* fc = s->chromaFraction + t.x / 2;
  // A band row: horizontal taps in source row r, clamped to the edges.
  auto band = [&](std::int64_t i, std::int64_t r) {
    const std::uint8_t* src = row(r);
    std::uint8_t* d = t.dst + i * t.dstStep;
    for (std::int64_t j = 0; j < t.w; ++j) {
      const std::int64_t c = col[j];
      const std::int64_t a = c < 0 ? 0 : (c >= 2 * lastCol ? lastCol : c / 2);
      const std::int64_t b = c < 0 ? 0 : (c >= 2 * lastCol ? lastCol : c / 2 + 1);
      d[2 * j] = toByte(lerp(src[2 * a], src[2 * b], fl[j]));
    }
    for (std::int64_t k = 0; k < t.w / 2; ++k) {
      const std::int64_t o = pr[k];
      const std::int64_t a = o < 0 ? 0 : (o >= lastPair ? lastPair : o), b = o < 0 ? 0 : (o >= lastPair ? lastPair : o + 4);
      d[4 * k + 1] = toByte(lerp(src[a + 1], src[b + 1], fc[k]));
      d[4 * k + 3] = toByte(lerp(src[a + 3], src[b + 3], fc[k]));
    }
  };
  for (std::int64_t i = 0; i < top; ++i) band(i, 0);
  const std::int64_t mid = t.h - bottom;
  const std::int64_t leftStrip = 2 * leftPairs, rightStrip = 2 * rightPairs;
  for (std::int64_t i = top; i < mid; ++i) {
    const std::int64_t r = s->rowIndex[t.y + i];
    const float fy = s->rowFraction[t.y + i];
    const std::uint8_t *r0 = row(r), *r1 = row(r + 1);
    std::uint8_t* d = t.dst + i * t.dstStep;
    auto vertical = [&](std::int64_t j, std::int64_t c) { d[2 * j] = toByte(lerp(r0[2 * c], r1[2 * c], fy)); };
    auto bilinear = [&](std::int64_t j) {
      const std::int64_t c = col[j];
      const float fx = fl[j];
      const float tv = lerp(r0[c], r0[c + 2], fx);
      const float c2 = r1[c], dv = r1[c + 2];
      const float w = std::fma(fx, dv - c2, c2 - tv);
      d[2 * j] = toByte(std::fma(fy, w, tv));
    };
    auto chroma = [&](std::int64_t k, std::int64_t o) {
      d[4 * k + 1] = toByte(lerp(r0[o + 1], r1[o + 1], fy));
      d[4 * k + 3] = toByte(lerp(r0[o + 3], r1[o + 3], fy));
    };
    for (std::int64_t j = 0; j < leftLuma; ++j) vertical(j, 0);
    for (std::int64_t j = leftLuma; j < leftStrip; ++j) bilinear(j);
    for (std::int64_t j = t.w - rightStrip; j < t.w - rightLuma; ++j) bilinear(j);
    for (std::int64_t j = t.w - rightLuma; j < t.w; ++j) vertical(j, lastCol);
    for (std::int64_t k = 0; k < leftPairs; ++k) chroma(k, 0);
    for (std::int64_t k = t.w / 2 - rightPairs; k < t.w / 2; ++k) chroma(k, lastPair);
  }
  for (std::int64_t i = std::max(mid, top); i < t.h; ++i) band(i, Hs - 1);
}

}  // namespace

// A nearest record carries the same identifier but no fraction tables or
// counts, so the interpolation field is tested as well.
StatusCode yuv422Linear(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImagePoint dstOffset,
                        ImageSize dstSize, int border, const Yuv422ResizeSpec* pSpec, std::uint8_t* pBuffer) {
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  if (dstSize.width < 2 || dstSize.height < 1) return StatusBadSize;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  const Yuv422ResizeSpec* s = aligned422(pSpec);
  if (s->id != kYuv422Id || s->interpolation != InterpLinear) return StatusSpecMismatch;
  if (dstOffset.x < 0 || dstOffset.y < 0 || dstOffset.x >= s->dstW || dstOffset.y >= s->dstH) return StatusOutOfRange;
  if ((dstOffset.x & 1) != 0) return StatusOddChromaGeometry;
  if (border != BorderReplicate && border != BorderInMemAll) return StatusBadBorderType;
  const std::int64_t x = dstOffset.x, y = dstOffset.y;
  auto clip = [](std::int64_t o, std::int64_t n, std::int64_t len) {
    return static_cast<std::uint32_t>(o + n) <= static_cast<std::uint32_t>(len) ? n : len - o;
  };
  const std::int64_t w = clip(x, dstSize.width, s->dstW) & ~std::int64_t{1}, h = clip(y, dstSize.height, s->dstH);
  const auto srcOf = [](std::int64_t v, std::int32_t sr, std::int32_t dr) {
    return static_cast<std::int64_t>(
        ovksFloorOne(static_cast<double>(v) * static_cast<double>(sr) / static_cast<double>(dr)));
  };
  const std::int64_t srcY = srcOf(y, s->srcHr, s->dstHr), srcByteX = (2 * srcOf(x, s->srcWr, s->dstWr)) & ~std::int64_t{3};
  const Tile t{pSrc - srcY * srcStep - srcByteX, srcStep, pDst, dstStep, x, y, w, h, s};
  const bool reduced = (dstSize.width & 1) != 0 || dstSize.width > s->dstW || dstSize.height > s->dstH;
  if (w == 0) return reduced ? StatusRegionReduced : StatusOk;
  if ((border & BorderInMemAll) == BorderInMemAll) {
    interior(t, 0, h, 0, w, pBuffer);
    return reduced ? StatusRegionReduced : StatusOk;
  }
  auto lead = [](std::int64_t n, auto outside) {
    std::int64_t c = 0;
    while (c < n && outside(c)) ++c;
    return c;
  };
  auto trail = [](std::int64_t n, std::int64_t limit, auto outside) {
    std::int64_t c = 0;
    while (c < n - limit && outside(n - 1 - c)) ++c;
    return c;
  };
  const std::int32_t* rowIdx = s->rowIndex + y;
  const std::int32_t* col = s->columnOffset + x;
  const std::int32_t* pr = s->pairOffset + x / 2;
  const std::int64_t Ws = s->srcW, lastPair = 4 * (Ws / 2 - 1);
  const std::int64_t top = lead(h, [&](std::int64_t i) { return rowIdx[i] < 0; });
  const std::int64_t bottom = trail(h, top, [&](std::int64_t i) { return rowIdx[i] >= s->srcH - 1; });
  const std::int64_t leftLuma = lead(w, [&](std::int64_t j) { return col[j] < 0; });
  const std::int64_t rightLuma = trail(w, leftLuma, [&](std::int64_t j) { return col[j] >= 2 * (Ws - 1); });
  const std::int64_t leftPairs = lead(w / 2, [&](std::int64_t k) { return pr[k] < 0; });
  const std::int64_t rightPairs = trail(w / 2, leftPairs, [&](std::int64_t k) { return pr[k] >= lastPair; });
  borderPass(t, top, bottom, leftLuma, rightLuma, leftPairs, rightPairs);
  const std::int64_t i0 = top, i1 = h - bottom, k0 = leftPairs, k1 = w / 2 - rightPairs;
  if (i1 > i0 && k1 > k0) interior(t, i0, i1, 2 * k0, 2 * (k1 - k0), pBuffer);
  return reduced ? StatusRegionReduced : StatusOk;
}

}  // namespace ovk::image::resize::yuv
