// Bodies of the 8-bit conversions between RGB and BT.601 YUV with 4:2:2 and
// 4:2:0 chroma: argument tests, the choice between the aligned and the
// general kernel, the whole-image forms, and the plans over pair_rows.h.
#ifndef OVK_COLOR_YUV_YUV42X_H
#define OVK_COLOR_YUV_YUV42X_H

#include <cstdint>

#include "color/yuv/pair_rows.h"

namespace ovk::color::yuv42x {

using namespace pairs;

// RGB to YUV 4:2:2: the block part is 16 fl(w / 16) pixels, 8 fl(n / 8) pairs.
using ToC3P3General = PairPlan<PairHalves<false>, PairQ16<false, 65535>, LoneQ15<16383, 32767>, Split::k8>;
using ToC3P3Aligned = PairPlan<PairSixtyFourths, PairHalves<false>, LoneQ15<16383, 32767>, Split::k8>;
using ToP3 = PairPlan<PairExpanded, PairQ16<false, 65535>, LoneQ15<0, 0>, Split::k8>;
using ToC2 = PairPlan<PairHalves<true>, PairQ16<true, 32768>, LoneQ16, Split::k8>;
// RGB to YUV 4:2:0 (no lone pixel).
using To420P3 = PairPlan<BlockQ16, BlockQ16, void, Split::kNone>;
using To420C3General = PairPlan<BlockSixtyFourths, BlockQ14<2>, void, Split::k4>;
using To420C3Aligned = PairPlan<BlockSixtyFourths, BlockQ14<0>, void, Split::k4>;
using To420Bgra = PairPlan<BlockExpanded, BlockQ16, void, Split::k8>;
// YUV 4:2:2 to RGB.
using From422P3 = PairPlan<M1, M3<0>, M4, Split::k8>;
using From422C3 = PairPlan<M1, M3<0>, M3<0>, Split::k8>;
using From422AC4 = PairPlan<M2, M3<0>, M3<0>, Split::k2, Alpha::kZero>;
using From422C2 = PairPlan<M1, M3<32768>, M3<32768>, Split::k8>;
// YUV 4:2:0 to RGB.
using From420P3 = PairPlan<M3<0>, M3<0>, M3<0>, Split::kAll>;
using From420C3 = PairPlan<M1, M1, M1, Split::kAll>;
using From420AC4 = PairPlan<M2, M3<32768>, M3<32768>, Split::k2, Alpha::kZero>;
using From420Bgr = PairPlan<M1Bgr, M1Bgr, M1Bgr, Split::kAll>;

inline StatusCode oddWarning(ImageSize s) {
  return ((s.width | s.height) & 1) ? StatusSizeNotSubsamplingMultiple : StatusOk;
}
// Whole-image 4:2:2 exports take the image as one row when the width is even
// and it holds at least 256 pixels; the count is formed in 64 bits.
inline bool oneRow(ImageSize s) {
  return (s.width & 1) == 0 && static_cast<std::int64_t>(s.width) * s.height >= 256;
}

// ---- RGB to YUV ------------------------------------------------------------

// Interleaved RGB (kStride 3) or BGR with alpha (4, kSwap) to three planes;
// the aligned plan runs when the source, the planes and all steps are
// multiples of 16 (PA == PG when the export has one kernel).
template <bool k420, class PG, class PA, int kStride = 3, bool kSwap = false>
StatusCode packedToSub(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, const int* dstStep,
                       ImageSize size) {
  const std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(true, pSrc, none, 0, pDst, pDst, 3, size); st != StatusOk) return st;
  const PackedIn<kStride, kSwap> s{pSrc, srcStep};
  const SubPlanesOut d = subOut(pDst, dstStep);
  const bool al = aligned16(pSrc) && aligned16(pDst[0]) && aligned16(pDst[1]) && aligned16(pDst[2]) &&
                  ((srcStep | dstStep[0] | dstStep[1] | dstStep[2]) & 15) == 0;
  if constexpr (k420) {
    if (al)
      forward420<PA>(s, d, size);
    else
      forward420<PG>(s, d, size);
    return oddWarning(size);
  } else {
    if (al)
      forward422<PA>(s, d, size);
    else
      forward422<PG>(s, d, size);
    return StatusOk;
  }
}

template <bool k420, class P>
StatusCode planesToSub(const std::uint8_t* const* pSrc, int srcStep, std::uint8_t* const* pDst, const int* dstStep,
                       ImageSize size) {
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, pDst, 3, size); st != StatusOk) return st;
  const PlanarIn s{pSrc[0], pSrc[1], pSrc[2], srcStep};
  const SubPlanesOut d = subOut(pDst, dstStep);
  if constexpr (k420) {
    forward420<P>(s, d, size);
    return oddWarning(size);
  } else {
    forward422<P>(s, d, size);
    return StatusOk;
  }
}

StatusCode rgbToYuv422C3C2(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size);
StatusCode rgbToYuv422C3P3(const std::uint8_t* pSrc, std::uint8_t* const* pDst, ImageSize size);
StatusCode rgbToYuv422P3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size);
StatusCode rgbToYuv420P3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size);
StatusCode rgbToYuv420C3P3(const std::uint8_t* pSrc, std::uint8_t* const* pDst, ImageSize size);

// ---- YUV to RGB ------------------------------------------------------------

// Three subsampled planes to a 4:4:4 destination D (interleaved or planar,
// nDst plane pointers to test). kBlockSize: 4:2:0 exports that refuse a
// width or height below 2 instead of converting nothing.
template <bool k420, class P, class D, bool kBlockSize = false, class Dst>
StatusCode subToRgb(const std::uint8_t* const* pSrc, const int* srcStep, Dst pDst, const D& d, int nDst,
                    ImageSize size) {
  std::uint8_t* const* dstPlanes = nullptr;
  if constexpr (!std::is_same_v<Dst, std::uint8_t*>) dstPlanes = pDst;
  const ImageSize tested = kBlockSize ? ImageSize{size.width / 2, size.height / 2} : size;
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, dstPlanes, nDst, tested); st != StatusOk)
    return st;
  const SubPlanesIn s = subIn(pSrc, srcStep);
  if constexpr (k420) {
    inverse420<P>(s, d, size);
    return oddWarning(size);
  } else {
    inverse422<P>(s, d, size);
    return StatusOk;
  }
}

StatusCode yuv422C2ToRgb(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size);
StatusCode yuv422ToRgbP3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size);
StatusCode yuv422ToRgbP3C3(const std::uint8_t* const* pSrc, std::uint8_t* pDst, ImageSize size);
StatusCode yuv420ToRgbP3(const std::uint8_t* const* pSrc, std::uint8_t* const* pDst, ImageSize size);
StatusCode yuv420ToRgbP3C3(const std::uint8_t* const* pSrc, std::uint8_t* pDst, ImageSize size);

}  // namespace ovk::color::yuv42x

#endif  // OVK_COLOR_YUV_YUV42X_H
