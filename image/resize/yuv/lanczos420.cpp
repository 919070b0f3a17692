// Lanczos resize of one 4:2:0 tile (2 or 3 lobes, T = 2L taps): the Y plane
// as one channel, then the UV plane as two interleaved channels, both on the
// record's whole-image tables (the UV plane uses their first halves against
// a source of half the size).
//
// The interior, whose windows lie in memory, runs on the separable K-tap
// processor of cubic/tile.h. With the replicated border the tile's frame
// (top and bottom rows, left and right columns of the rows between, sized
// by the record's edge counts) is computed pixel by pixel first, every tap
// row and column clamped to the plane: per tap row h = fma(w0, s0, w1 s1)
// followed by fused taps 2 .. T-1, p = h wy rounded, and the total
// ((p0 + p2) + (p1 + p3)) + (p4 + p5) (six taps) or (p0 + p2) + (p1 + p3).
//
// Work buffer: the tile's column offsets (tw int32, element offsets from
// pSrc), its row offsets (th int32), then T rows of C x width floats, each at
// the next 32-byte boundary.
#include <immintrin.h>

#include <algorithm>
#include <cstring>

#include "image/resize/cubic/tile.h"
#include "image/resize/yuv/yuv420.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::yuv {
namespace {

std::uint8_t* at32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

inline std::uint8_t toByte(float v) {
  const std::int32_t i = _mm_cvtss_si32(_mm_set_ss(v));  // current rounding mode
  return static_cast<std::uint8_t>(i < 0 ? 0 : (i > 255 ? 255 : i));
}

struct Plane {
  const std::uint8_t* src;  // source pixel (bx, by) of the plane
  std::int64_t srcStep;
  std::uint8_t* dst;  // the tile's first pixel
  std::int64_t dstStep;
  std::int64_t bx, by;          // source origin of the tile
  std::int64_t srcW, srcH;      // plane source extents
  std::int64_t ox, oy, tw, th;  // the tile in the plane's destination
  const std::int32_t *xLocal, *yLocal;
};

// The replicate-border frame of the tile.
template <int C, int T>
void borderPass(const Plane& p, const Yuv420ResizeSpec* s, std::int64_t top, std::int64_t bottom, std::int64_t left,
                std::int64_t right) {
  constexpr int L = T / 2 - 1;
  auto pixel = [&](std::int64_t i, std::int64_t j) {
    const std::int64_t n = p.by + p.yLocal[i], m = (C * p.bx + p.xLocal[j]) / C;
    const float* wy = s->axisY.pWeight + T * (p.oy + i);
    const float* wx = s->axisX.pWeight + T * (p.ox + j);
    const std::uint8_t* rows[T];
    std::int64_t cols[T];
    for (int k = 0; k < T; ++k) {
      const std::int64_t r = std::min(std::max<std::int64_t>(n - L + k, 0), p.srcH - 1);
      const std::int64_t q = std::min(std::max<std::int64_t>(m - L + k, 0), p.srcW - 1);
      rows[k] = p.src + (r - p.by) * p.srcStep;
      cols[k] = C * (q - p.bx);
    }
    std::uint8_t* d = p.dst + i * p.dstStep + C * j;
    for (int c = 0; c < C; ++c) {
      float pk[T];
      for (int k = 0; k < T; ++k) {
        auto S = [&](int t) { return static_cast<float>(rows[k][cols[t] + c]); };
        float h = std::fma(wx[0], S(0), wx[1] * S(1));
        for (int t = 2; t < T; ++t) h = std::fma(wx[t], S(t), h);
        pk[k] = h * wy[k];
      }
      float total = (pk[0] + pk[2]) + (pk[1] + pk[3]);
      if constexpr (T == 6) total = total + (pk[4] + pk[5]);
      d[c] = toByte(total);
    }
  };
  const std::int64_t mid = p.th - bottom;
  for (std::int64_t i = 0; i < top; ++i)
    for (std::int64_t j = 0; j < p.tw; ++j) pixel(i, j);
  if (top < mid) {
    for (std::int64_t i = top; i < mid; ++i)
      for (std::int64_t j = 0; j < left; ++j) pixel(i, j);
    for (std::int64_t i = top; i < mid; ++i)
      for (std::int64_t j = p.tw - right; j < p.tw; ++j) pixel(i, j);
  }
  for (std::int64_t i = std::max(mid, top); i < p.th; ++i)
    for (std::int64_t j = 0; j < p.tw; ++j) pixel(i, j);
}

template <int C, int T>
void plane(const Plane& p, const Yuv420ResizeSpec* s, int border, std::uint8_t* rowsAt, std::int64_t dstW,
           std::int64_t dstH) {
  auto interior = [&](std::int64_t top, std::int64_t left, std::int64_t w, std::int64_t h) {
    float* rows[T];
    std::uint8_t* at = rowsAt;
    for (int k = 0; k < T; ++k) {
      rows[k] = reinterpret_cast<float*>(at32(at));
      at = reinterpret_cast<std::uint8_t*>(rows[k] + C * w);
    }
    taps::interior<std::uint8_t, C, T, false>(p.src, p.srcStep, p.dst + top * p.dstStep + C * left, p.dstStep,
                                               static_cast<int>(w), static_cast<int>(h), p.yLocal + top,
                                               p.xLocal + left, s->axisY.pWeight + T * (p.oy + top),
                                               s->axisX.pWeight + T * (p.ox + left), rows);
  };
  if ((border & BorderInMemAll) == BorderInMemAll) {
    interior(0, 0, p.tw, p.th);
    return;
  }
  auto count = [](std::int64_t edge, std::int64_t before, std::int64_t extent) {
    return std::min(extent, std::max<std::int64_t>(0, edge - before));
  };
  const std::int64_t top = count(s->axisY.leadingEdgeCount, p.oy, p.th);
  const std::int64_t left = count(s->axisX.leadingEdgeCount, p.ox, p.tw);
  const std::int64_t bottom = count(s->axisY.trailingEdgeCount, dstH - p.oy - p.th, p.th);
  const std::int64_t right = count(s->axisX.trailingEdgeCount, dstW - p.ox - p.tw, p.tw);
  borderPass<C, T>(p, s, top, bottom, left, right);
  const std::int64_t iw = p.tw - left - right, ih = p.th - top - bottom;
  if (iw > 0 && ih > 0) interior(top, left, iw, ih);
}

// One plane of c channels: the tile (ox, oy, tw, th) in the plane's pixels.
void planeOf(int c, const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst, std::int64_t dstStep,
             std::int64_t ox, std::int64_t oy, std::int64_t tw, std::int64_t th, const Yuv420ResizeSpec* s, int border,
             std::uint8_t* pBuffer) {
  if (tw <= 0 || th <= 0) return;
  const Yuv420Axis &ax = s->axisX, &ay = s->axisY;
  std::int64_t bx = static_cast<std::int64_t>(
      ovksFloorOne(static_cast<double>(ox) * static_cast<double>(ax.srcPeriod) / static_cast<double>(ax.dstPeriod)));
  std::int64_t by = static_cast<std::int64_t>(
      ovksFloorOne(static_cast<double>(oy) * static_cast<double>(ay.srcPeriod) / static_cast<double>(ay.dstPeriod)));
  if (c == 1) bx &= ~std::int64_t{1}, by &= ~std::int64_t{1};
  // The slices start at the buffer's first 32-byte boundary (the size query
  // leaves room for it).
  auto* xLocal = reinterpret_cast<std::int32_t*>(at32(pBuffer));
  auto* yLocal = xLocal + tw;
  for (std::int64_t i = 0; i < tw; ++i) xLocal[i] = static_cast<std::int32_t>(c * (ax.pIndex[ox + i] - bx));
  for (std::int64_t j = 0; j < th; ++j) yLocal[j] = static_cast<std::int32_t>(ay.pIndex[oy + j] - by);
  const Plane p{pSrc, srcStep, pDst, dstStep, bx, by, c == 1 ? ax.srcLen : ax.srcLen / 2,
                c == 1 ? ay.srcLen : ay.srcLen / 2, ox, oy, tw, th, xLocal, yLocal};
  const std::int64_t dstW = c == 1 ? ax.dstLen : ax.dstLen / 2, dstH = c == 1 ? ay.dstLen : ay.dstLen / 2;
  auto* rowsAt = reinterpret_cast<std::uint8_t*>(yLocal + th);
  if (s->lobes == 3) {
    if (c == 1) plane<1, 6>(p, s, border, rowsAt, dstW, dstH);
    else plane<2, 6>(p, s, border, rowsAt, dstW, dstH);
  } else {
    if (c == 1) plane<1, 4>(p, s, border, rowsAt, dstW, dstH);
    else plane<2, 4>(p, s, border, rowsAt, dstW, dstH);
  }
}

}  // namespace

// A super-sampling record carries the same identifier; its tables would be
// read out of range here, so the interpolation field is tested as well.
StatusCode yuv420Lanczos(const std::uint8_t* pSrcY, int srcYStep, const std::uint8_t* pSrcUV, int srcUVStep,
                         std::uint8_t* pDstY, int dstYStep, std::uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset,
                         ImageSize dstSize, int border, const Yuv420ResizeSpec* pSpec, std::uint8_t* pBuffer) {
  ImageSize c{};
  if (const StatusCode st =
          checkTile(pSrcY, pSrcUV, pDstY, pDstUV, dstOffset, dstSize, pSpec, pBuffer, InterpLanczos, &c);
      st != StatusOk)
    return st;
  if (border != BorderReplicate && border != BorderInMemAll) return StatusBadBorderType;
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  const std::int64_t x = dstOffset.x, y = dstOffset.y, cw = c.width, ch = c.height;
  planeOf(1, pSrcY, srcYStep, pDstY, dstYStep, x, y, cw & ~std::int64_t{1}, ch & ~std::int64_t{1}, s, border,
          pBuffer);
  planeOf(2, pSrcUV, srcUVStep, pDstUV, dstUVStep, x / 2, y / 2, cw / 2, ch / 2, s, border, pBuffer);
  return tileStatus(pSpec, dstSize);
}

}  // namespace ovk::image::resize::yuv
