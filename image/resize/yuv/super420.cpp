// Super-sampling of one 4:2:0 tile: the Y plane as one channel on the
// super-sampling driver, then the UV plane as two interleaved channels on
// the pair kernels, both with the record's one-period tables.
//
// UV work buffer: at its first 32-byte boundary the pointers of min(th, Dy)
// accumulation rows, then the rows (32-byte aligned, twice the span width
// rounded up to 32 floats). The size the buffer query gives for the Y tile
// covers both planes.
#include <algorithm>

#include "image/frame/move.h"
#include "image/resize/spec.h"
#include "image/resize/supersample/blocks.h"
#include "image/resize/supersample/pairs.h"
#include "image/resize/supersample/super.h"
#include "image/resize/yuv/yuv420.h"

namespace ovk::image::resize::yuv {
namespace {

using super::Cols;
using super::Rows;

std::int64_t tapsOf(std::int64_t s, std::int64_t d) {
  const std::int64_t r = s % d;
  return s / d + (r == 0 ? 0 : (r == 1 ? 1 : 2));
}

struct Span {
  std::int64_t first, count;
};

// Source span of destination positions [o, o + n) on one axis.
Span spanOf(const Yuv420Axis& a, std::int64_t o, std::int64_t n) {
  const std::int64_t s = a.srcPeriod, d = a.dstPeriod, t = tapsOf(s, d);
  const std::int64_t first = (o / d) * s + a.pIndex[(o % d) * t];
  const std::int64_t e = o + n;
  const std::int64_t last = ((e - 1) / d) * s + (e % d != 0 ? a.pIndex[(e % d) * t - 1] : s - 1);
  return Span{first, last - first + 1};
}

void toAxis(ResizeAxis& r, const Yuv420Axis& a) {
  r.srcLen = static_cast<std::uint32_t>(a.srcLen);
  r.dstLen = static_cast<std::uint32_t>(a.dstLen);
  r.srcReduced = static_cast<std::uint32_t>(a.srcPeriod);
  r.dstReduced = static_cast<std::uint32_t>(a.dstPeriod);
  r.index = a.pIndex;
  r.coeffs32f = a.pWeight;
  r.taps = static_cast<std::uint32_t>(tapsOf(a.srcPeriod, a.dstPeriod));
}

// The Y tile (even offset and size) through the one-channel driver, which
// reads the plane from the tile's first source pixel; pSrc is at that
// pixel rounded down to even on both axes.
void planeY(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst, std::int64_t dstStep,
            std::int64_t ox, std::int64_t oy, std::int64_t tw, std::int64_t th, const Yuv420ResizeSpec* s,
            std::uint8_t* pBuffer) {
  alignas(64) ResizeSpec view{};
  view.specId = kSpecId;
  view.coeffType = kCoeff32f;
  view.interpolation = InterpSuper;
  view.mode = 2;
  toAxis(view.axisX, s->axisX);
  toAxis(view.axisY, s->axisY);
  const std::int64_t x0 = spanOf(s->axisX, ox, tw).first, y0 = spanOf(s->axisY, oy, th).first;
  const std::uint8_t* first = pSrc + (y0 & 1) * srcStep + (x0 & 1);
  super::driveTile<std::uint8_t, 1>(first, srcStep, pDst, dstStep, ox, oy, tw, th, &view, pBuffer);
}

std::uint8_t* at32(std::uint8_t* p) {
  return reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
}

// The UV tile; pSrc is at its first source pair.
void planeUV(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst, std::int64_t dstStep,
             std::int64_t ox, std::int64_t oy, std::int64_t tw, std::int64_t th, const Yuv420ResizeSpec* s,
             std::uint8_t* pBuffer) {
  const Yuv420Axis &ax = s->axisX, &ay = s->axisY;
  const Span spx = spanOf(ax, ox, tw), spy = spanOf(ay, oy, th);
  if (spx.count == tw && spy.count == th) {
    owniCopy8uas(pSrc, srcStep, pDst, dstStep, 2 * tw, th);
    return;
  }
  const auto sx = static_cast<std::uint32_t>(ax.srcPeriod), dx = static_cast<std::uint32_t>(ax.dstPeriod);
  const auto sy = static_cast<std::uint32_t>(ay.srcPeriod), dy = static_cast<std::uint32_t>(ay.dstPeriod);
  const std::int64_t nRows = std::min<std::int64_t>(th, dy);
  auto** ptrs = reinterpret_cast<float**>(at32(pBuffer));
  const std::int64_t rowLen = 2 * ((spx.count + 31) & ~std::int64_t{31});
  auto* accum = reinterpret_cast<float*>(at32(reinterpret_cast<std::uint8_t*>(ptrs + nRows)));
  for (std::int64_t j = 0; j < nRows; ++j) ptrs[j] = accum + j * rowLen;
  const Rows rows{dy, sy, static_cast<std::int32_t>(tapsOf(sy, dy)), ay.pIndex, ay.pWeight, accum, ptrs,
                  nRows * rowLen};
  const Cols cols{dx, sx, static_cast<std::uint32_t>(tapsOf(sx, dx)), ax.pIndex, ax.pWeight, ax.pWeight,
                  nullptr, nullptr};
  // Source pair (0, 0) of the plane.
  const std::uint8_t* origin = pSrc - spy.first * srcStep - 2 * spx.first;
  const auto x0 = static_cast<std::uint32_t>(spx.first), w = static_cast<std::uint32_t>(spx.count);
  const auto dX = static_cast<std::uint32_t>(ox), dY = static_cast<std::uint32_t>(oy);
  const auto dw = static_cast<std::uint32_t>(tw), dh = static_cast<std::uint32_t>(th);
  if (spx.count == tw) {
    super::keepWidth(origin + 2 * spx.first, srcStep, 2 * dw, pDst, dstStep, dY, dh, rows);
    return;
  }
  if (spy.count == th) {
    super::keepHeight<2>(pSrc, srcStep, x0, w, pDst, dstStep, dX, dw, dh, cols, accum, rowLen);
    return;
  }
  // 2:1 on both axes: the exact 2x2 mean, rounded as the float quarter of
  // the block sum would be.
  if (sx == 2 && dx == 1 && sy == 2 && dy == 1) {
    super::mean2x2Bytes<2>(origin + 2 * dY * srcStep + 2 * spx.first, srcStep, dw, pDst, dstStep, dh);
    return;
  }
  // dx/sx as a float constant for the ratios whose kernels scale by one.
  float k = 0.0f;
  switch (sx * 16 + dx) {
    case 5 * 16 + 3: k = 0.6f; break;
    case 7 * 16 + 3: k = 0.42857143f; break;
    case 9 * 16 + 4: k = 0.44444445f; break;
    case 10 * 16 + 7: k = 0.7f; break;
    case 8 * 16 + 3: k = 0.375f; break;
    default: break;
  }
  const float fy = static_cast<float>(sy), gy = static_cast<float>(dy);
  const float scale = k != 0.0f ? (gy * k) / fy : (static_cast<float>(dx) * gy) / (static_cast<float>(sx) * fy);
  const super::PairKernel kernel = super::pairKernelOf(sx, dx);
  if (kernel != nullptr)
    kernel(origin, srcStep, x0, w, pDst, dstStep, scale, dX, dY, dw, dh, rows, cols);
  else
    super::general<2>(origin, srcStep, x0, w, pDst, dstStep, scale, dX, dY, dw, dh, rows, cols);
}

}  // namespace

// A Lanczos record carries the same identifier; its tables would be read
// out of range here, so the interpolation field is tested as well.
StatusCode yuv420Super(const std::uint8_t* pSrcY, int srcYStep, const std::uint8_t* pSrcUV, int srcUVStep,
                       std::uint8_t* pDstY, int dstYStep, std::uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset,
                       ImageSize dstSize, const Yuv420ResizeSpec* pSpec, std::uint8_t* pBuffer) {
  ImageSize c{};
  if (const StatusCode st = checkTile(pSrcY, pSrcUV, pDstY, pDstUV, dstOffset, dstSize, pSpec, pBuffer, InterpSuper, &c);
      st != StatusOk)
    return st;
  const Yuv420ResizeSpec* s = aligned420(pSpec);
  const std::int64_t x = dstOffset.x, y = dstOffset.y, cw = c.width, ch = c.height;
  planeY(pSrcY, srcYStep, pDstY, dstYStep, x, y, cw & ~std::int64_t{1}, ch & ~std::int64_t{1}, s, pBuffer);
  planeUV(pSrcUV, srcUVStep, pDstUV, dstUVStep, x / 2, y / 2, cw / 2, ch / 2, s, pBuffer);
  return tileStatus(pSpec, dstSize);
}

}  // namespace ovk::image::resize::yuv
