// Bodies of the 8-bit BT.709 conversions between BGR and YCbCr (HDTV and
// CSC models): argument tests, then a plan over pair_rows.h or, for the
// 4:4:4 planes, over pixel_rows.h. The plane-array exports test their step
// array with the other pointers.
#ifndef OVK_COLOR_YUV_YUV709_H
#define OVK_COLOR_YUV_YUV709_H

#include <cstdint>

#include "color/yuv/bt709.h"
#include "color/yuv/pair_rows.h"
#include "color/yuv/ycc420.h"

namespace ovk::color::yuv709 {

using namespace bt709;
using ycc420::oddWarning;
using ycc420::planesOf;

// BGR to 4:2:0: block form over 16 fl(W / 16) (kS k8) or 8 fl(W / 8) (k4)
// columns, tail form after.
template <class M, Split kS, bool kDiff, std::int32_t kC0 = M::c0>
using To420 = PairPlan<Block420<M, kDiff, kC0>, Tail420<M>, void, kS>;
using To422Hdtv = PairPlan<Pair422<Hdtv>, Pair422<Hdtv>, LoneHdtv, Split::kAll>;
template <class Block, class Tail, Split kS, Alpha kA = Alpha::kKeep>
using From = PairPlan<Block, Tail, Tail, kS, kA>;

// BGR (C3 or AC4) to three planes, at least 2 x 2; kCrCb exchanges planes
// 1 and 2.
template <class P, int kStride, bool kCrCb>
StatusCode bgrToPlanes(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, const int* dstStep,
                       ImageSize size) {
  const std::uint8_t* const* none = nullptr;
  if (dstStep == nullptr) return StatusNullPointer;
  if (const StatusCode st = checkPlanes(false, pSrc, none, 0, pDst, pDst, 3, {size.width / 2, size.height / 2});
      st != StatusOk)
    return st;
  const ycc420::Three<std::uint8_t> d = planesOf(pDst, dstStep, kCrCb);
  forward420<P>(PackedIn<kStride, true>{pSrc, srcStep}, subOut(d.p, d.s), size);
  return oddWarning(size);
}

template <class P, int kStride>
StatusCode bgrToPairs(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pY, int yStep, std::uint8_t* pC, int cStep,
                      ImageSize size) {
  if (pSrc == nullptr || pY == nullptr || pC == nullptr) return StatusNullPointer;
  if (size.width < 2 || size.height < 2) return StatusBadSize;
  forward420<P>(PackedIn<kStride, true>{pSrc, srcStep}, ChromaPairsOut<false>{{pY, yStep, pC, cStep}}, size);
  return oddWarning(size);
}

template <int kStride>
StatusCode bgrToCbYCr(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  forward422<To422Hdtv>(PackedIn<kStride, true>{pSrc, srcStep}, PackedPairsOut{pDst, dstStep, sampling::kCbYCr}, size);
  return StatusOk;
}

// 4:2:0 planes to BGR: the plane array, the step array and the destination,
// then the size, then the planes.
template <class P, int kStride>
StatusCode planes420ToBgr(const std::uint8_t* const* pSrc, const int* srcStep, std::uint8_t* pDst, int dstStep,
                          ImageSize size, std::uint8_t alpha = 0) {
  std::uint8_t* const* none = nullptr;
  if (srcStep == nullptr && pSrc != nullptr && pDst != nullptr) return StatusNullPointer;
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, none, 0, size); st != StatusOk) return st;
  inverse420<P>(subIn(pSrc, srcStep), PackedOut<kStride, true>{pDst, dstStep, alpha}, size);
  return oddWarning(size);
}

template <class P, int kStride>
StatusCode cbYCrToBgr(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size,
                      std::uint8_t alpha = 0) {
  if (const StatusCode st = checkPacked(pSrc, pDst, size); st != StatusOk) return st;
  inverse422<P>(PackedPairsIn{{pSrc, srcStep, sampling::kCbYCr}}, PackedOut<kStride, true>{pDst, dstStep, alpha}, size);
  return StatusOk;
}

}  // namespace ovk::color::yuv709

#endif  // OVK_COLOR_YUV_YUV709_H
