// Adaptive threshold engine: kernel choice, bordered tiles and strips.
#include "image/point/adaptive.h"

#include "ovki.h"

namespace ovk {

namespace {

// Thresholds an 8-bit image against local means by splitting the region into strips, whose missing
// neighbours are built in small tiles, and a centre that the kernel reads straight from the
// source. The top and bottom strips are done first, then left and right on the rows that remain,
// then the centre. Strip results wait in the caller's buffer until the centre is finished, and
// only then reach the destination. Regions too small for that split are copied whole with their
// border instead. The size query and the pointer layout in the engine rest on the same rounding
// helpers, so they have to change together.
inline std::int64_t ru32(std::int64_t v) { return (v + 31) & ~std::int64_t(31); }
inline std::int64_t ru64(std::int64_t v) { return (v + 63) & ~std::int64_t(63); }

// y and x may be negative, which is how the tile builders reach pixels before the region. The step
// is widened first so that the product is formed in 64 bits.
inline const std::uint8_t* at(const std::uint8_t* p, int step, std::int64_t y, std::int64_t x) {
  return p + static_cast<std::int64_t>(step) * y + x;
}
inline std::uint8_t* at(std::uint8_t* p, int step, std::int64_t y, std::int64_t x) {
  return p + static_cast<std::int64_t>(step) * y + x;
}

// Scratch bytes for one kernel call on width w. With w = 100 and m = 5: 5 * (128 + 8) + 6 * 416 =
// 3176, rounded up to 3200.
std::int64_t kernelWork(int w, int m) { return ru32(m * (ru32(w + m - 1) + 8) + (m + 1) * ru32(4 * std::int64_t(w))); }

}  // namespace

// The destination is packed, its step being dstSize.width, so callers must address the tile with
// that same width. top and left count the border rows and columns made before the source; whatever
// dstSize leaves over is made after it.
StatusCode owniGetRectComBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, ImageSize srcSize, std::uint8_t* pDst,
                                   ImageSize dstSize, int top, int left, int kind, const std::uint8_t* pBorderValue) {
  const int step = dstSize.width;
  switch (kind) {
    case BorderConstant:
      return ovkiCopyConstBorder_8u_C1R(pSrc, srcStep, srcSize, pDst, step, dstSize, top, left,
                                        pBorderValue ? *pBorderValue : 0);
    case BorderMirror:
      return ovkiCopyMirrorBorder_8u_C1R(pSrc, srcStep, srcSize, pDst, step, dstSize, top, left);
    case BorderReplicate:
      return ovkiCopyReplicateBorder_8u_C1R(pSrc, srcStep, srcSize, pDst, step, dstSize, top, left);
    // Nothing is written here, yet the status is StatusOk. The engine returns before building
    // tiles when all four sides are in memory, so a border type without a kind does not get this
    // far.
    default:
      return StatusOk;
  }
}

namespace {

// Top or bottom tile: (w + 2r) x 3r, the 2r region rows next to the border
// side, widened into memory on the flagged sides.
StatusCode rowTile(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roi, int r,
                   const std::uint8_t* pBorderValue, int flags, int kind, bool bottom) {
  // A side in memory widens the source by r real columns; otherwise the copy makes them. With
  // width 100, r = 2 and only the left in memory, the source is 102 x 4 from column -2 and the
  // tile 104 x 6, its last two columns being border.
  const bool inL = flags & BorderInMemLeft, inR = flags & BorderInMemRight;
  // An r-deep strip needs r rows on each side, 3r in all, of which 2r are real. For the bottom
  // tile y0 may be negative once the top strip has been cut off; it then points at rows of that
  // strip, which still hold source pixels.
  const int y0 = bottom ? roi.height - 2 * r : 0;
  const ImageSize src{roi.width + (inL ? r : 0) + (inR ? r : 0), 2 * r};
  return owniGetRectComBF_8u_C1R(at(pSrc, srcStep, y0, inL ? -r : 0), srcStep, src, pTile, {roi.width + 2 * r, 3 * r},
                                 bottom ? 0 : r, inL ? 0 : r, kind, pBorderValue);
}

// Left or right tile: 3r x (h + 2r), the 2r region columns next to the
// border side of rows -r .. h-1+r (all in memory).
StatusCode colTile(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roi, int r,
                   const std::uint8_t* pBorderValue, int kind, bool right) {
  // Works only after the top and bottom strips have been taken off or found in memory, because
  // rows -r to h-1+r are read directly from the source.
  const int x0 = right ? roi.width - 2 * r : 0;
  return owniGetRectComBF_8u_C1R(at(pSrc, srcStep, -r, x0), srcStep, {2 * r, roi.height + 2 * r}, pTile,
                                 {3 * r, roi.height + 2 * r}, 0, right ? 0 : r, kind, pBorderValue);
}

}  // namespace

StatusCode owniGetRectTopBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize, int r,
                                   const std::uint8_t* pBorderValue, int inMemFlags, int kind) {
  return rowTile(pSrc, srcStep, pTile, roiSize, r, pBorderValue, inMemFlags, kind, false);
}
StatusCode owniGetRectBottomBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize,
                                      int r, const std::uint8_t* pBorderValue, int inMemFlags, int kind) {
  return rowTile(pSrc, srcStep, pTile, roiSize, r, pBorderValue, inMemFlags, kind, true);
}
StatusCode owniGetRectLeftBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize,
                                    int r, const std::uint8_t* pBorderValue, int, int kind) {
  return colTile(pSrc, srcStep, pTile, roiSize, r, pBorderValue, kind, false);
}
StatusCode owniGetRectRightBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize,
                                     int r, const std::uint8_t* pBorderValue, int, int kind) {
  return colTile(pSrc, srcStep, pTile, roiSize, r, pBorderValue, kind, true);
}

// Returns the larger of the two layouts, so either branch of the engine fits. ru64(2 * r * w)
// equals the two separately rounded strips: for r = 2 and w = 100, 448 = 2 * 224. One tile area
// serves all four sides in turn, hence the longer side in its size.
std::int64_t thresholdAdaptiveBufferSize(ImageSize roi, int maskSize) {
  const std::int64_t w = roi.width, h = roi.height, m = maskSize, r = (m - 1) / 2;
  const std::int64_t k = kernelWork(roi.width, maskSize);
  const std::int64_t tiles = k + ru64(2 * r * w) + ru64(2 * r * h) + ru32(3 * r * ((w > h ? w : h) + 2 * r));
  const std::int64_t whole = ru32((w + m - 1) * (h + m - 1)) + k;
  return tiles > whole ? tiles : whole;
}

void owniThresholdAdaptive(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize roiSize,
                           int maskSize, float delta, std::uint8_t aboveValue, std::uint8_t otherValue, int borderType,
                           const std::uint8_t* pBorderValue, const float* pWeights, std::uint8_t* pBuffer, int mode) {
  const int W = roiSize.width, H = roiSize.height, r = maskSize / 2, m = maskSize;
  const int cls = (r < 4 ? r : 4) - 1;
  // Bits 0-1 hold the radius class, bit 2 a separate destination, bit 3 Gaussian weights, bit 4
  // the narrow kernels. With m = 5, mode 3 and W = 20: 1 + 12 + 16 = 29.
  int index = cls + 4 * mode;
  if (W < 32) index += 16;
  const AdaptiveKernel mainK = owniThresholdAdaptive_InMem_Tabl[index];
  // Strips go from a tile to the buffer, so their kernels need the separate-destination bit even
  // when the call itself is in place.
  const AdaptiveKernel sepK = owniThresholdAdaptive_InMem_Tabl[index | 4];
  const AdaptiveKernel narrowK = owniThresholdAdaptive_InMem_Tabl[index | 4 | 16];
  const int kind = borderType & 0xF, flags = borderType & 0xF0;
  const bool inT = flags & BorderInMemTop, inB = flags & BorderInMemBottom, inL = flags & BorderInMemLeft,
             inR = flags & BorderInMemRight;

  if (flags == BorderInMemAll) {
    mainK(pSrc, srcStep, pDst, dstStep, roiSize, r, delta, aboveValue, otherValue, pWeights, pBuffer);
    return;
  }
  // The strips need a centre of at least one pixel: W = 4 with r = 2 would leave W - 2r = 0. The
  // whole bordered copy also makes an in-place call read only from the buffer.
  if (m > W || m > H) {
    const int cw = W + 2 * r, chh = H + 2 * r;
    const ImageSize src{W + (inL ? r : 0) + (inR ? r : 0), H + (inT ? r : 0) + (inB ? r : 0)};
    owniGetRectComBF_8u_C1R(at(pSrc, srcStep, inT ? -r : 0, inL ? -r : 0), srcStep, src, pBuffer, {cw, chh},
                            inT ? 0 : r, inL ? 0 : r, kind, pBorderValue);
    narrowK(pBuffer + static_cast<std::int64_t>(r) * cw + r, cw, pDst, dstStep, roiSize, r, delta, aboveValue,
            otherValue, pWeights, pBuffer + ru32(static_cast<std::int64_t>(cw) * chh));
    return;
  }

  const std::int64_t K = kernelWork(W, m), T1 = ru32(static_cast<std::int64_t>(r) * W),
                     T2 = ru32(static_cast<std::int64_t>(r) * H);
  // Buffer order: kernel scratch, top, bottom, left and right results, then the shared tile. The
  // sizes must stay within what the size query reports.
  std::uint8_t* work = pBuffer;
  std::uint8_t* topRes = pBuffer + K;
  std::uint8_t* botRes = topRes + T1;
  std::uint8_t* leftRes = botRes + T1;
  std::uint8_t* rightRes = leftRes + T2;
  std::uint8_t* tile = rightRes + T2;
  const std::uint8_t* src = pSrc;
  std::uint8_t* dst = pDst;
  int w = W, h = H;
  const int rowTileStep = W + 2 * r;
  if (!inT) {
    owniGetRectTopBF_8u_C1R(pSrc, srcStep, tile, roiSize, r, pBorderValue, flags, kind);
    sepK(tile + static_cast<std::int64_t>(r) * rowTileStep + r, rowTileStep, topRes, W, {W, r}, r, delta, aboveValue,
         otherValue, pWeights, work);
    // After this shift the r rows above src are real pixels, so the later tiles and the centre can
    // read them as neighbours.
    src = at(src, srcStep, r, 0);
    dst = at(dst, dstStep, r, 0);
    h -= r;
  }
  if (!inB) {
    owniGetRectBottomBF_8u_C1R(src, srcStep, tile, {W, h}, r, pBorderValue, flags, kind);
    sepK(tile + static_cast<std::int64_t>(r) * rowTileStep + r, rowTileStep, botRes, W, {W, r}, r, delta, aboveValue,
         otherValue, pWeights, work);
    h -= r;
  }
  // Kept before the left strip moves dst, since the side results cover only these middle rows and
  // are placed relative to the full width.
  std::uint8_t* midDst = dst;
  const int midH = h;
  if (!inL) {
    owniGetRectLeftBF_8u_C1R(src, srcStep, tile, {w, h}, r, pBorderValue, flags, kind);
    narrowK(tile + static_cast<std::int64_t>(r) * 3 * r + r, 3 * r, leftRes, r, {r, h}, r, delta, aboveValue,
            otherValue, pWeights, work);
    src += r;
    dst += r;
    w -= r;
  }
  if (!inR) {
    owniGetRectRightBF_8u_C1R(src, srcStep, tile, {w, h}, r, pBorderValue, flags, kind);
    narrowK(tile + static_cast<std::int64_t>(r) * 3 * r + r, 3 * r, rightRes, r, {r, h}, r, delta, aboveValue,
            otherValue, pWeights, work);
    w -= r;
  }
  // The centre reads up to r pixels into the strips. In an in-place call these must still hold
  // source values, which is why the strip results are copied only afterwards.
  mainK(src, srcStep, dst, dstStep, {w, h}, r, delta, aboveValue, otherValue, pWeights, work);
  if (!inT) ovkiCopy_8u_C1R(topRes, W, pDst, dstStep, {W, r});
  if (!inB) ovkiCopy_8u_C1R(botRes, W, at(pDst, dstStep, H - r, 0), dstStep, {W, r});
  if (!inL) ovkiCopy_8u_C1R(leftRes, r, midDst, dstStep, {r, midH});
  if (!inR) ovkiCopy_8u_C1R(rightRes, r, midDst + (W - r), dstStep, {r, midH});
}

}  // namespace ovk
