// Resize of packed 4:2:2 images (pairs Y0, U, Y1, V) tile by tile through a
// record of its own: the size queries, both Inits, the tile queries and the
// nearest-neighbour and linear resizes. The record sits at the caller's pointer rounded
// up to 64, its tables 128 bytes after that start; table entries are byte
// offsets from the source image's origin (row 0, pixel 0).
#ifndef OVK_IMAGE_RESIZE_YUV_YUV422_H
#define OVK_IMAGE_RESIZE_YUV_YUV422_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ovki.h"
#include "ovktypes.h"

struct Yuv422ResizeSpec {
  std::uint32_t id;
  std::int32_t interpolation;  // InterpNearest or InterpLinear
  std::int32_t linearWords[2];
  BorderWidths borderWidths;
  std::int32_t srcH, dstH, srcHr, dstHr;  // heights and their gcd-reduced pair
  std::int32_t* rowIndex;                 // source row per destination row (linear: the upper)
  float* rowFraction;                     // linear: weight of the lower row
  std::int32_t topCount, bottomCount;
  std::int32_t srcW, dstW, srcWr, dstWr;
  std::int32_t* columnOffset;  // 2 x source pixel per destination pixel
  std::int32_t* pairOffset;    // 4 x source pair per destination pair
  float* lumaFraction;
  float* chromaFraction;
  std::int32_t leftCount, rightCount;
};

static_assert(offsetof(Yuv422ResizeSpec, srcH) == 32 && offsetof(Yuv422ResizeSpec, rowIndex) == 48 &&
                  offsetof(Yuv422ResizeSpec, srcW) == 72 && offsetof(Yuv422ResizeSpec, columnOffset) == 88 &&
                  offsetof(Yuv422ResizeSpec, leftCount) == 120,
              "record layout");
static_assert(sizeof(Yuv422ResizeSpec) == 128, "the tables begin 128 bytes after the aligned start");

namespace ovk::image::resize::yuv {

constexpr std::uint32_t kYuv422Id = 0x4B61738Bu;

template <class P>
inline auto aligned422(P* p) {
  using R = std::conditional_t<std::is_const_v<P>, const Yuv422ResizeSpec*, Yuv422ResizeSpec*>;
  return reinterpret_cast<R>((reinterpret_cast<std::uintptr_t>(p) + 63) & ~std::uintptr_t{63});
}

StatusCode yuv422GetSize(ImageSize src, ImageSize dst, int interpolation, int antialiasing, int* pSpecSize,
                         int* pInitBufSize);
StatusCode yuv422Init(ImageSize src, ImageSize dst, Yuv422ResizeSpec* pSpec, bool linear);
StatusCode yuv422GetBufSize(const Yuv422ResizeSpec* pSpec, ImageSize dstSize, int* pBufSize);
StatusCode yuv422GetBorderSize(const Yuv422ResizeSpec* pSpec, BorderWidths* pBorderSize);
StatusCode yuv422GetSrcOffset(const Yuv422ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset);
StatusCode yuv422GetSrcRoi(const Yuv422ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize,
                           ImagePoint* pSrcOffset, ImageSize* pSrcSize);
StatusCode yuv422Nearest(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImagePoint dstOffset,
                         ImageSize dstSize, const Yuv422ResizeSpec* pSpec, std::uint8_t* pBuffer);

// Linear resize of one tile; border BorderReplicate or BorderInMemAll.
StatusCode yuv422Linear(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImagePoint dstOffset,
                        ImageSize dstSize, int border, const Yuv422ResizeSpec* pSpec, std::uint8_t* pBuffer);

// One-call resize of a packed 4:2:2 region into a whole destination, any of the
// nearest, linear, cubic, Catmull-Rom and Lanczos kinds, and its work-buffer size.
StatusCode ycbcr422Resize(const std::uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi,
                          std::uint8_t* pDst, int dstStep, ImageSize dstSize, int interpolation,
                          std::uint8_t* pBuffer);
StatusCode ycbcr422GetBufSize(ImageRect srcRoi, ImageSize dstSize, int interpolation, int* pBufSize);

}  // namespace ovk::image::resize::yuv

#endif  // OVK_IMAGE_RESIZE_YUV_YUV422_H
