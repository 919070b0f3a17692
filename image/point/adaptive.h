// Engine of the adaptive thresholds of one-channel 8u images: every pixel p
// is compared with the mean of its m x m neighbourhood (m = 2r + 1; box:
// plain mean, Gaussian: separable weighted sum) minus delta, aboveValue
// where p is greater, otherValue elsewhere. The engine picks a row kernel
// from a table by radius class, width class and mode, and supplies the
// pixels beyond the region from memory (border flags) or from small
// bordered tiles in the caller's buffer: r-deep strips on the sides that
// are not in memory, the centre in place in the caller's images, the strip
// results copied last, so in-place calls read only unwritten pixels.
#ifndef OVK_IMAGE_POINT_ADAPTIVE_H
#define OVK_IMAGE_POINT_ADAPTIVE_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk {

// Row kernel: reads columns -r .. w-1+r and rows -r .. h-1+r around the
// region, writes exactly w x h destination bytes. pWork: at least
// m (ru32(w + 2r) + 8) + (m + 1) ru32(4w) bytes (ru32: rounded up to 32),
// any alignment.
using AdaptiveKernel = void (*)(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size,
                                int r, float delta, std::uint8_t aboveValue, std::uint8_t otherValue,
                                const float* pWeights, std::uint8_t* pWork);

// Index: radius class (min(r, 4) - 1) + 4 * mode, plus 16 for the narrow
// members; mode bit 0 a separate destination, bit 1 Gaussian weights.
extern const AdaptiveKernel owniThresholdAdaptive_InMem_Tabl[32];

// Callers validate everything: maskSize odd >= 3, delta in (-255, 255],
// borderType 0xF0 or kind 1 (replicate) / 6 (constant *pBorderValue) with
// in-memory flags 0x10 top, 0x20 bottom, 0x40 left, 0x80 right; pWeights
// the m symmetric Gaussian weights (null for box); pBuffer as large as the
// size query of the entries reports.
void owniThresholdAdaptive(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize roiSize,
                           int maskSize, float delta, std::uint8_t aboveValue, std::uint8_t otherValue, int borderType,
                           const std::uint8_t* pBorderValue, const float* pWeights, std::uint8_t* pBuffer, int mode);

// Work-buffer bytes of owniThresholdAdaptive for a region and mask side
// (covers both the tiled and the whole-copy layouts).
std::int64_t thresholdAdaptiveBufferSize(ImageSize roiSize, int maskSize);

// Bordered tiles for a (2r+1)-square window (kind 1 replicate, 3 mirror,
// 6 constant *pBorderValue or 0 for null; other kinds build nothing).
StatusCode owniGetRectComBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, ImageSize srcSize, std::uint8_t* pDst,
                                   ImageSize dstSize, int top, int left, int kind, const std::uint8_t* pBorderValue);
StatusCode owniGetRectTopBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize, int r,
                                   const std::uint8_t* pBorderValue, int inMemFlags, int kind);
StatusCode owniGetRectBottomBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize,
                                      int r, const std::uint8_t* pBorderValue, int inMemFlags, int kind);
StatusCode owniGetRectLeftBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize,
                                    int r, const std::uint8_t* pBorderValue, int inMemFlags, int kind);
StatusCode owniGetRectRightBF_8u_C1R(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pTile, ImageSize roiSize,
                                     int r, const std::uint8_t* pBorderValue, int inMemFlags, int kind);

}  // namespace ovk

#endif
