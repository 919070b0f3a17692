// AHD demosaicing entries (8-bit and 16-bit) and their driver: the checks, the region clipped at the
// far image edges, an interior rectangle at least five pixels from every
// edge that starts on a red site and has even sides, and up to four border
// strips (top, bottom, left, right) around it.
#include <cstdint>

#include "color/demosaic/ahd.h"
#include "ovkcc.h"

namespace ovk::demosaic {
namespace {

// kTestBuffer: the 8-bit entry also refuses a null work buffer.
template <class T, bool kTestBuffer>
StatusCode demosaicAhd(const T* pSrc, ImageRect roi, ImageSize size, int srcStep, T* pDst, int dstStep, BayerGrid grid,
                       T* pBuffer, int bufferStep) {
  if (pSrc == nullptr || pDst == nullptr || (kTestBuffer && pBuffer == nullptr)) return StatusNullPointer;
  if (size.width < 5 || size.height < 5) return StatusBadSize;
  if (static_cast<std::uint32_t>(grid) > 3) return StatusBadArgument;
  const std::int64_t W = size.width, H = size.height;
  const std::int64_t x0 = roi.x > 0 ? roi.x : 0, y0 = roi.y > 0 ? roi.y : 0;
  const std::int64_t w = roi.width < W - x0 ? roi.width : W - x0;
  const std::int64_t h = roi.height < H - y0 ? roi.height : H - y0;
  if (w <= 0 || h <= 0) return StatusOk;
  const std::int64_t x1 = x0 + w, y1 = y0 + h;
  const std::int64_t pitch = bufferStep / static_cast<int>(sizeof(T));
  constexpr std::int64_t kPixel = 3 * sizeof(T);
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  const AhdSource<true, T> mirrored{src, srcStep, W - 1, H - 1};
  // A strip at image coordinates, written at its place in the destination.
  const auto strip = [&](std::int64_t sx, std::int64_t sy, std::int64_t sw, std::int64_t sh) {
    if (sw <= 0 || sh <= 0) return;
    AhdStrip<AhdSource<true, T>>(mirrored, grid, sx, sy, sw, sh, pBuffer, pitch)
        .run(dst + (sy - y0) * std::int64_t{dstStep} + kPixel * (sx - x0), dstStep);
  };
  // Interior candidate, normalised to start on a red site.
  std::int64_t xa = roi.x > 5 ? roi.x : 5, ya = roi.y > 5 ? roi.y : 5;
  const std::int64_t xb = x1 < W - 5 ? x1 : W - 5, yb = y1 < H - 5 ? y1 : H - 5;
  std::int64_t wa = xb - xa > 0 ? xb - xa : 0;
  if (cellColour(grid, static_cast<int>(ya & 1), static_cast<int>(xa & 1)) == kB ||
      (cellColour(grid, static_cast<int>(ya & 1), static_cast<int>(xa & 1)) == kG &&
       cellColour(grid, static_cast<int>(ya & 1), static_cast<int>((xa + 1) & 1)) == kR)) {
    ++xa;
    --wa;
  }
  const std::int64_t shift = cellColour(grid, static_cast<int>(ya & 1), static_cast<int>(xa & 1)) == kR ? 0 : 1;
  const std::int64_t ha = (yb - ya > 0 ? yb - ya : 0) - shift;
  if (wa < 2 || ha < 2) {
    strip(x0, y0, w, h);
    return StatusOk;
  }
  const std::int64_t xi = xa, yi = ya + shift, wi = wa & ~std::int64_t{1}, hi = ha & ~std::int64_t{1};
  const AhdSource<false, T> direct{src, srcStep, W - 1, H - 1};
  AhdStrip<AhdSource<false, T>>(direct, grid, xi, yi, wi, hi, pBuffer, pitch)
      .run(dst + (yi - y0) * std::int64_t{dstStep} + kPixel * (xi - x0), dstStep);
  strip(x0, y0, w, yi - y0);
  strip(x0, yi + hi, w, y1 - yi - hi);
  strip(x0, yi, xi - x0, hi);
  strip(xi + wi, yi, x1 - xi - wi, hi);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::demosaic

extern "C" {

OVK_API StatusCode ovkiDemosaicAHD_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                             uint16_t* pDst, int dstStep, BayerGrid grid, uint16_t* pBuffer,
                                             int bufferStep) {
  return ovk::demosaic::demosaicAhd<std::uint16_t, false>(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid, pBuffer,
                                                          bufferStep);
}

OVK_API StatusCode ovkiDemosaicAHD_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                            uint8_t* pDst, int dstStep, BayerGrid grid, uint8_t* pTmp, int tmpStep) {
  return ovk::demosaic::demosaicAhd<std::uint8_t, true>(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid, pTmp,
                                                        tmpStep);
}

}  // extern "C"
