// Bodies of the 8-bit 4:4:4 YUV and YCbCr conversions: argument tests in the
// export's order, then the plan (or the byte-product plan, when it differs
// and the processor reports the feature) over the whole region.
#ifndef OVK_COLOR_YUV_YUV444_H
#define OVK_COLOR_YUV_YUV444_H

#include <cstdint>
#include <type_traits>

#include "color/frame/overlap.h"
#include "color/yuv/pixel_rows.h"

namespace ovk::color {

template <class PV, class PP, class S, class D>
inline void runPlans(const S& s, const D& d, ImageSize size) {
  if constexpr (std::is_same_v<PV, PP>)
    convertImage<PP>(s, d, size);
  else
    dispatchImage<PV, PP>(s, d, size);
}

// Interleaved to interleaved (test order 1).
template <class PV, class PP, int kSi, int kSo, bool kSwapOut = false>
StatusCode packedToPacked(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size,
                          std::uint8_t alpha = 0) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  runPlans<PV, PP>(PackedIn<kSi>{pSrc, srcStep}, PackedOut<kSo, kSwapOut>{pDst, dstStep, alpha}, size);
  return StatusOk;
}

// Whole-image converters, interleaved to interleaved (test order 1): a
// source and destination that overlap without being the same region go
// pixel after pixel, anything else through the plan's rows.
template <class P, int kSi, int kSo>
StatusCode packedWholeImage(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  const PackedIn<kSi> s{pSrc, srcStep};
  const PackedOut<kSo> d{pDst, dstStep};
  if (overlapsUnequal(pSrc, srcStep, std::int64_t{kSi} * size.width, pDst, dstStep, std::int64_t{kSo} * size.width,
                      size.height))
    convertPixels<P>(s, d, size);
  else
    convertImage<P>(s, d, size);
  return StatusOk;
}

// Interleaved to three planes; kPlanesAfterSize picks test order 2 or 3.
template <class P, int kSi, bool kPlanesAfterSize>
StatusCode packedToPlanes(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, int dstStep,
                          ImageSize size) {
  const std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(kPlanesAfterSize, pSrc, none, 0, pDst, pDst, 3, size); st != StatusOk)
    return st;
  convertImage<P>(PackedIn<kSi>{pSrc, srcStep}, PlanarOut{pDst[0], pDst[1], pDst[2], dstStep}, size);
  return StatusOk;
}

// Three planes to interleaved.
template <class P, int kSo, bool kSwapOut, bool kPlanesAfterSize>
StatusCode planesToPacked(const std::uint8_t* const* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                          ImageSize size, std::uint8_t alpha = 0) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(kPlanesAfterSize, pSrc, pSrc, 3, pDst, none, 0, size); st != StatusOk)
    return st;
  convertImage<P>(PlanarIn{pSrc[0], pSrc[1], pSrc[2], srcStep}, PackedOut<kSo, kSwapOut>{pDst, dstStep, alpha},
                  size);
  return StatusOk;
}

// Three planes to three planes (test order 2).
template <class P>
StatusCode planesToPlanes(const std::uint8_t* const* pSrc, int srcStep, std::uint8_t* const* pDst, int dstStep,
                          ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, pDst, 3, size); st != StatusOk) return st;
  convertImage<P>(PlanarIn{pSrc[0], pSrc[1], pSrc[2], srcStep}, PlanarOut{pDst[0], pDst[1], pDst[2], dstStep},
                  size);
  return StatusOk;
}

// Four-byte source to Y, U, V and alpha planes: each row's alpha bytes go to
// the fourth plane first, then the row converts (FY5 in blocks of 8, FY4
// rounding for the rest).
StatusCode rgbToYuvAC4P4(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, int dstStep,
                         ImageSize size);

// Planar RGB to planar YCbCr: FC3 throughout when every plane pointer, both
// steps and the width are multiples of 16, FC1 throughout otherwise.
StatusCode rgbToYCbCrP3(const std::uint8_t* const* pSrc, int srcStep, std::uint8_t* const* pDst, int dstStep,
                        ImageSize size);

}  // namespace ovk::color

#endif  // OVK_COLOR_YUV_YUV444_H
