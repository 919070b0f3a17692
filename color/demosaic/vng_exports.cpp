// VNG demosaicing entries: the checks, the kernel on the part of the region
// at least two pixels inside the source, and the two-pixel border band
// filled with copies of the nearest computed pixel.
#include <cstdint>

#include "color/demosaic/vng.h"
#include "ovkcc.h"
#include "ovki.h"

namespace ovk::demosaic {
namespace {

// Cell arrangement at source pixel (x, y) of an image whose first cell is grid.
int gridAt(int grid, std::int64_t x, std::int64_t y) {
  // The arrangement repeats every two pixels both ways, so only the parities of x and y matter.
  // With BayerBGGR, (1, 0) holds green with blue as its right neighbour, which gives BayerGBRG.
  const Colour c00 = cellColour(grid, static_cast<int>(y & 1), static_cast<int>(x & 1));
  const Colour c01 = cellColour(grid, static_cast<int>(y & 1), static_cast<int>((x + 1) & 1));
  if (c00 == kB) return BayerBGGR;
  if (c00 == kR) return BayerRGGB;
  // A green first cell fits two arrangements, so its right neighbour decides between them.
  return c01 == kB ? BayerGBRG : BayerGRBG;
}

// pSrc addresses source pixel (0, 0) and roi is in source coordinates, while pDst addresses the
// region's own first pixel. Both steps count bytes.
template <class T>
StatusCode vngL(const T* pSrc, ImageRectL roi, ImageSizeL size, std::int64_t srcStep, const float* pScale, T* pDst,
                std::int64_t dstStep, BayerGrid grid) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roi.width > INT32_MAX || roi.height > INT32_MAX || size.width > INT32_MAX || size.height > INT32_MAX)
    return StatusSizeBeyondIntRange;
  // Five is the smallest side with an interior: columns 2 to W - 3 are 2 to 2 for W = 5 but empty
  // for W = 4. The clamps below rely on this.
  if (size.width < 5 || size.height < 5) return StatusBadSize;
  // The unsigned cast turns negative values into large ones, so one comparison rejects both ends.
  if (static_cast<std::uint32_t>(grid) > 3) return StatusBadArgument;
  // An empty region succeeds without writing, but only after the pointers, sizes and grid have
  // passed.
  if (roi.width < 1 || roi.height < 1) return StatusOk;
  constexpr std::int64_t kPixel = 4 * sizeof(T);
  const std::int64_t W = size.width, H = size.height;
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  // The step is applied to a byte pointer before the cast, so x then counts samples of T.
  const auto srcAt = [&](std::int64_t x, std::int64_t y) { return reinterpret_cast<const T*>(src + y * srcStep) + x; };
  const auto dstAt = [&](std::int64_t i, std::int64_t j) { return dst + j * dstStep + i * kPixel; };
  // Intersection of the region with the interior, both ends inclusive. For W = 10 and a region
  // covering columns 0 to 9, x0 = 2 and x1 = 7.
  const std::int64_t x0 = roi.x > 2 ? roi.x : 2, y0 = roi.y > 2 ? roi.y : 2;
  const std::int64_t x1 = roi.x + roi.width - 1 < W - 3 ? roi.x + roi.width - 1 : W - 3;
  const std::int64_t y1 = roi.y + roi.height - 1 < H - 3 ? roi.y + roi.height - 1 : H - 3;
  if (x1 < x0 || y1 < y0) {
    // The region misses the interior: each of its pixels inside the source
    // takes the kernel's value at the nearest interior pixel.
    for (std::int64_t j = 0; j < roi.height; ++j)
      for (std::int64_t i = 0; i < roi.width; ++i) {
        const std::int64_t sx = roi.x + i, sy = roi.y + j;
        // Destination pixels that lie outside the source are left as they were.
        if (sx < 0 || sy < 0 || sx >= W || sy >= H) continue;
        // With W = 10, column 0 is clamped to 2 and column 9 to 7.
        const std::int64_t cx = sx < 2 ? 2 : sx > W - 3 ? W - 3 : sx, cy = sy < 2 ? 2 : sy > H - 3 ? H - 3 : sy;
        ownCFAToBGRA_VNG_C1C4R_L(srcAt(cx, cy), srcStep, 1, 1, pScale, reinterpret_cast<T*>(dstAt(i, j)), dstStep,
                                 gridAt(grid, cx, cy));
      }
    return StatusOk;
  }
  const std::int64_t kw = x1 - x0 + 1, kh = y1 - y0 + 1;
  // The kernel starts at (x0, y0), so it needs the arrangement there, not the image's own. The
  // destination offset is relative to the region.
  ownCFAToBGRA_VNG_C1C4R_L(srcAt(x0, y0), srcStep, kw, kh, pScale,
                           reinterpret_cast<T*>(dstAt(x0 - roi.x, y0 - roi.y)), dstStep, gridAt(grid, x0, y0));
  // Widths are in bytes, so the single-channel 8-bit copy serves both sample types.
  const auto copy = [&](std::int64_t fromI, std::int64_t fromJ, std::int64_t toI, std::int64_t toJ,
                        std::int64_t bytes, std::int64_t rows) {
    ovkiCopy_8u_C1R_L(dstAt(fromI, fromJ), dstStep, dstAt(toI, toJ), dstStep, ImageSizeL{bytes, rows});
  };
  // Columns over the kernel rows, then whole rows, so corners take the
  // block's corner pixels.
  const std::int64_t jk = y0 - roi.y, last = x1 - roi.x;
  // Source column 2 is destination column 2 - roi.x. A region starting at 0 has two columns to
  // fill, one starting at 1 has one.
  if (roi.x == 0) {
    copy(2, jk, 0, jk, kPixel, kh);
    copy(2, jk, 1, jk, kPixel, kh);
  } else if (roi.x == 1) {
    copy(1, jk, 0, jk, kPixel, kh);
  }
  // A region whose exclusive end reaches W - 1 contains source column W - 2, and one reaching W
  // also contains W - 1. Both take column W - 3.
  if (roi.x + roi.width >= W - 1) copy(last, jk, last + 1, jk, kPixel, kh);
  if (roi.x + roi.width >= W) copy(last, jk, last + 2, jk, kPixel, kh);
  const std::int64_t rowBytes = roi.width * kPixel;
  // These copies read full rows, so the side columns must already be filled.
  if (roi.y == 0) {
    copy(0, 2, 0, 0, rowBytes, 1);
    copy(0, 2, 0, 1, rowBytes, 1);
  } else if (roi.y == 1) {
    copy(0, 1, 0, 0, rowBytes, 1);
  }
  const std::int64_t lastRow = y1 - roi.y;
  if (roi.y + roi.height >= H - 1) copy(0, lastRow, 0, lastRow + 1, rowBytes, 1);
  if (roi.y + roi.height >= H) copy(0, lastRow, 0, lastRow + 2, rowBytes, 1);
  return StatusOk;
}

// Widens the arguments and forwards them, so both families of entries share the same checks and
// border handling.
template <class T>
StatusCode vng(const T* pSrc, ImageRect roi, ImageSize size, int srcStep, const float* pScale, T* pDst, int dstStep,
               BayerGrid grid) {
  return vngL(pSrc, ImageRectL{roi.x, roi.y, roi.width, roi.height}, ImageSizeL{size.width, size.height}, srcStep,
              pScale, pDst, dstStep, grid);
}

}  // namespace
}  // namespace ovk::demosaic

extern "C" {

OVK_API StatusCode ovkiCFAToBGRA_VNG_8u_C1C4R_L(const uint8_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize, int64_t srcStep, const float* pScale, uint8_t* pDst, int64_t dstStep, BayerGrid grid) { return ovk::demosaic::vngL(pSrc, srcRoi, srcSize, srcStep, pScale, pDst, dstStep, grid); }
OVK_API StatusCode ovkiCFAToBGRA_VNG_16u_C1C4R_L(const uint16_t* pSrc, ImageRectL srcRoi, ImageSizeL srcSize, int64_t srcStep, const float* pScale, uint16_t* pDst, int64_t dstStep, BayerGrid grid) { return ovk::demosaic::vngL(pSrc, srcRoi, srcSize, srcStep, pScale, pDst, dstStep, grid); }
OVK_API StatusCode ovkiCFAToBGRA_VNG_8u_C1C4R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, const float* pScale, uint8_t* pDst, int dstStep, BayerGrid grid) { return ovk::demosaic::vng(pSrc, srcRoi, srcSize, srcStep, pScale, pDst, dstStep, grid); }
OVK_API StatusCode ovkiCFAToBGRA_VNG_16u_C1C4R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep, const float* pScale, uint16_t* pDst, int dstStep, BayerGrid grid) { return ovk::demosaic::vng(pSrc, srcRoi, srcSize, srcStep, pScale, pDst, dstStep, grid); }

}  // extern "C"
