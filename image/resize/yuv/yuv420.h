// Resize of two-plane 4:2:0 images (a Y plane and an interleaved UV plane
// of half width and height): the record shared by its super-sampling and
// Lanczos kinds, the size queries and the Inits, and the super-sampling
// tile.
//
// The record sits at the caller's pointer rounded up to 64; its geometry is
// that of the Y plane with every extent rounded down to even, and the UV
// plane uses the same tables with halved offsets and sizes (halving both
// even extents keeps an axis's period). Both kinds carry one identifier;
// every reader tells them apart by `interpolation`.
#ifndef OVK_IMAGE_RESIZE_YUV_YUV420_H
#define OVK_IMAGE_RESIZE_YUV_YUV420_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ovki.h"
#include "ovktypes.h"

struct Yuv420Axis {
  std::int32_t srcLen, dstLen;        // even extents
  std::int32_t srcPeriod, dstPeriod;  // divided by their gcd
  std::int32_t* pIndex;
  float* pWeight;  // super-sampling weights or Lanczos coefficients
  std::int32_t leadingEdgeCount;   // Lanczos: positions with a tap before 0
  std::int32_t trailingEdgeCount;  // Lanczos: positions with a tap past the end (Y or UV)
};

struct Yuv420ResizeSpec {
  std::uint32_t id;
  std::int32_t interpolation;  // InterpSuper or InterpLanczos
  std::int32_t lobes, lobesAgain;
  std::int32_t flags;
  BorderWidths borderWidths;
  Yuv420Axis axisY, axisX;
};

static_assert(sizeof(Yuv420Axis) == 40, "axis layout");
static_assert(offsetof(Yuv420ResizeSpec, borderWidths) == 20 && offsetof(Yuv420ResizeSpec, axisY) == 40 &&
                  offsetof(Yuv420ResizeSpec, axisX) == 80,
              "record layout");
static_assert(sizeof(Yuv420ResizeSpec) <= 272, "the tables begin 272 bytes after the aligned start");

namespace ovk::image::resize::yuv {

constexpr std::uint32_t kYuv420Id = 0x4B61738Au;
constexpr std::size_t kTablesAt = 272;

template <class P>
inline auto aligned420(P* p) {
  using R = std::conditional_t<std::is_const_v<P>, const Yuv420ResizeSpec*, Yuv420ResizeSpec*>;
  return reinterpret_cast<R>((reinterpret_cast<std::uintptr_t>(p) + 63) & ~std::uintptr_t{63});
}

StatusCode yuv420GetSize(ImageSize src, ImageSize dst, int interpolation, int antialiasing, int* pSpecSize,
                         int* pInitBufSize);
StatusCode yuv420SuperInit(ImageSize src, ImageSize dst, Yuv420ResizeSpec* pSpec);
StatusCode yuv420LanczosInit(ImageSize src, ImageSize dst, int numLobes, Yuv420ResizeSpec* pSpec,
                             std::uint8_t* pInitBuf);
StatusCode yuv420GetBufferSize(const Yuv420ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize);
StatusCode yuv420GetBorderSize(const Yuv420ResizeSpec* pSpec, BorderWidths* pBorderSize);
StatusCode yuv420GetSrcOffset(const Yuv420ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
StatusCode yuv420GetSrcRoi(const Yuv420ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize,
                           ImagePoint* pSrcOffset, ImageSize* pSrcSize);

// Super-sampling of one tile of both planes (checks included).
StatusCode yuv420Super(const std::uint8_t* pSrcY, int srcYStep, const std::uint8_t* pSrcUV, int srcUVStep,
                       std::uint8_t* pDstY, int dstYStep, std::uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset,
                       ImageSize dstSize, const Yuv420ResizeSpec* pSpec, std::uint8_t* pBuffer);

// Lanczos resize of one tile of both planes (checks included); border
// BorderReplicate or BorderInMemAll.
StatusCode yuv420Lanczos(const std::uint8_t* pSrcY, int srcYStep, const std::uint8_t* pSrcUV, int srcUVStep,
                         std::uint8_t* pDstY, int dstYStep, std::uint8_t* pDstUV, int dstUVStep, ImagePoint dstOffset,
                         ImageSize dstSize, int border, const Yuv420ResizeSpec* pSpec, std::uint8_t* pBuffer);

// The checks the two tile resizes share, in their order; interpolation is
// the record kind the entry serves (the other kind, with the same
// identifier, is a mismatch). On success *pClipped is the tile clipped to
// the destination.
StatusCode checkTile(const void* pSrcY, const void* pSrcUV, const void* pDstY, const void* pDstUV, ImagePoint dstOffset,
                     ImageSize dstSize, const Yuv420ResizeSpec* pSpec, const void* pBuffer, int interpolation,
                     ImageSize* pClipped);
// The status of a tile that passed: StatusRegionReduced for odd extents or
// a tile larger than the destination.
StatusCode tileStatus(const Yuv420ResizeSpec* pSpec, ImageSize dstSize);

}  // namespace ovk::image::resize::yuv

#endif  // OVK_IMAGE_RESIZE_YUV_YUV420_H
