// Bodies of the 8-bit conversions between RGB or BGR and BT.601 studio-range
// YCbCr 4:2:2 (packed pairs in the three byte orders, or three planes):
// argument tests in each family's order, then one plan over pair_rows.h.
#ifndef OVK_COLOR_YUV_YCC422_H
#define OVK_COLOR_YUV_YCC422_H

#include <cstdint>

#include "color/yuv/pair_rows.h"

namespace ovk::color::ycc422 {

using namespace pairs;

// RGB to YCbCr 4:2:2: the multiply-high pair form over the block part (every
// pair, 2 fl(n / 2) pairs, or 8 fl(n / 8)), then the pair-product tails.
using ToFull1 = PairPlan<PairFc2, PairFc2, LoneFc1<8192>, Split::kAll>;
using ToFull2 = PairPlan<PairFc2, PairFc2, LoneFc1<32768>, Split::kAll>;
using ToPartialC2 = PairPlan<PairFc2, PairFc1<65536>, LoneFc1<32768>, Split::k2>;
using ToPartialP3 = PairPlan<PairFc2, PairFc1<16384>, LoneLumaFc1, Split::k2>;
using ToSixteensP3 = PairPlan<PairFc2, PairFc1<16384>, LoneLumaFc1, Split::k8>;
// Packed YCbCr 4:2:2 to RGB: IC1 (IC2) over 16 fl(w / 16) pixels (32, 8),
// IC4 after.
template <class Block, Split kS, Alpha kA>
using FromPacked = PairPlan<Block, IC4, IC4, kS, kA>;
// Planar 4:2:2 to RGB: IC1 over 32 (16) fl(w / 32 (16)) pixels, the biased
// tail after, an odd last pixel left unwritten; packed to planar: IC3 over
// 4 fl(w / 4) pixels, the biased tail for the rest.
template <Split kS>
using FromPlanes = PairPlan<IC1, IC6Biased, void, kS>;
using PackedToPlanes = PairPlan<IC3, IC6Biased, IC6Biased, Split::k2>;

// Smallest width kMinW (1 or 2) tested as a size of at least one unit.
template <int kMinW>
inline ImageSize tested(ImageSize s) {
  return kMinW == 2 ? ImageSize{s.width / 2, s.height} : s;
}

// Interleaved source to packed pairs.
template <class P, int kMinW, int kStride, bool kSwap>
StatusCode packedToPairs(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size,
                         PairOrder o) {
  if (const StatusCode st = checkPacked(pSrc, pDst, tested<kMinW>(size)); st != StatusOk) return st;
  forward422<P>(PackedIn<kStride, kSwap>{pSrc, srcStep}, PackedPairsOut{pDst, dstStep, o}, size);
  return StatusOk;
}

// Three planes to packed pairs: the size before the planes.
template <class P>
StatusCode planesToPairs(const std::uint8_t* const* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                         ImageSize size, PairOrder o) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, none, 0, size); st != StatusOk) return st;
  forward422<P>(PlanarIn{pSrc[0], pSrc[1], pSrc[2], srcStep}, PackedPairsOut{pDst, dstStep, o}, size);
  return StatusOk;
}

// Interleaved source to Y, Cb, Cr planes: the planes before the size.
template <class P, int kStride, bool kSwap>
StatusCode packedToPlanes(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, const int* dstStep,
                          ImageSize size) {
  const std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(false, pSrc, none, 0, pDst, pDst, 3, tested<2>(size)); st != StatusOk)
    return st;
  forward422<P>(PackedIn<kStride, kSwap>{pSrc, srcStep},
                subOut(pDst, dstStep), size);
  return StatusOk;
}

// Packed pairs to interleaved RGB or BGR (kStride 4: the alpha argument in
// every pixel); kOwnBoth: an odd last pixel's chroma byte serves as both.
template <class P, int kMinW, int kStride, bool kSwap, bool kOwnBoth = false>
StatusCode pairsToPacked(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, ImageSize size,
                         PairOrder o, std::uint8_t alpha = 0) {
  if (const StatusCode st = checkPacked(pSrc, pDst, tested<kMinW>(size)); st != StatusOk) return st;
  inverse422<P>(PackedPairsIn{{pSrc, srcStep, o}, kOwnBoth}, PackedOut<kStride, kSwap>{pDst, dstStep, alpha}, size);
  return StatusOk;
}

// Y, Cb, Cr planes to interleaved RGB or BGR: every pointer before the
// size, width at least 2.
template <class P, bool kSwap>
StatusCode planesToPacked(const std::uint8_t* const* pSrc, const int* srcStep, std::uint8_t* pDst, int dstStep,
                          ImageSize size) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(false, pSrc, pSrc, 3, pDst, none, 0, tested<2>(size)); st != StatusOk)
    return st;
  inverse422<P>(subIn(pSrc, srcStep),
                PackedOut<3, kSwap>{pDst, dstStep}, size);
  return StatusOk;
}

// Packed pairs to R, G, B planes: the size before the planes.
inline StatusCode pairsToPlanes(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, int dstStep,
                                ImageSize size, PairOrder o) {
  const std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(true, pSrc, none, 0, pDst, pDst, 3, size); st != StatusOk) return st;
  inverse422<PackedToPlanes>(PackedPairsIn{{pSrc, srcStep, o}}, PlanarOut{pDst[0], pDst[1], pDst[2], dstStep}, size);
  return StatusOk;
}

}  // namespace ovk::color::ycc422

#endif  // OVK_COLOR_YUV_YCC422_H
