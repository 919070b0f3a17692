// Bodies of the 8-bit conversions between RGB or BGR and BT.601 studio-range
// YCbCr 4:2:0 (three planes, or luma plus interleaved chroma pairs) and
// 4:1:1 (three planes): argument tests in each family's order, then one plan
// over pair_rows.h.
#ifndef OVK_COLOR_YUV_YCC420_H
#define OVK_COLOR_YUV_YCC420_H

#include <cstdint>

#include "color/yuv/pair_rows.h"

namespace ovk::color::ycc420 {

using namespace pairs;

// RGB to three planes: multiply-high over 16 fl(w / 16) pixels, 16.16 after.
using ToPlanes = PairPlan<BlockFc2, BlockFc1, void, Split::k8>;
using ToPlanes411 = PairPlan<BlockFc2, BlockFc1, void, Split::k4>;
// RGB to luma and chroma pairs.
using ToPairsQ14 = PairPlan<BlockQ14Ycc, BlockQ14Ycc, void, Split::kAll>;
template <Split kS>
using ToPairs = PairPlan<BlockRounded, BlockFc1, void, kS>;
// Three planes or chroma pairs to RGB: IC1 (IC2) over the leading samples,
// IC5 after.
template <class Block, Split kS, Alpha kA = Alpha::kKeep>
using FromSub = PairPlan<Block, IC5, void, kS, kA>;

inline StatusCode oddWarning(ImageSize s) {
  return ((s.width | s.height) & 1) ? StatusSizeNotSubsamplingMultiple : StatusOk;
}

// Plane arrays in the caller's order, or with entries 1 and 2 exchanged
// (YCrCb: Cb goes to the caller's third plane with the third step).
template <class T>
struct Three {
  T* p[3];
  int s[3];
};
template <class T>
inline Three<T> planesOf(T* const* p, const int* s, bool swap) {
  const int a = swap ? 2 : 1, b = swap ? 1 : 2;
  return {{p[0], p[a], p[b]}, {s[0], s[a], s[b]}};
}

// Interleaved source to three planes. kMin2: 2x2 smallest size with every
// pointer tested first; otherwise 1x1 with the planes after the size.
template <class P, int kStride, bool kSwapIn, bool kMin2, bool kCrCb = false>
StatusCode packedToPlanes(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, const int* dstStep,
                          ImageSize size) {
  const std::uint8_t* const* none = nullptr;
  const ImageSize tested = kMin2 ? ImageSize{size.width / 2, size.height / 2} : size;
  if (const StatusCode st = checkPlanes(!kMin2, pSrc, none, 0, pDst, pDst, 3, tested); st != StatusOk) return st;
  const Three<std::uint8_t> d = planesOf(pDst, dstStep, kCrCb);
  forward420<P>(PackedIn<kStride, kSwapIn>{pSrc, srcStep}, subOut(d.p, d.s), size);
  return oddWarning(size);
}

// 4:1:1: at least 4 x 1, every pointer first; warning when w mod 4 is not 0.
template <int kStride>
StatusCode packedTo411(const std::uint8_t* pSrc, int srcStep, std::uint8_t* const* pDst, const int* dstStep,
                       ImageSize size) {
  const std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(false, pSrc, none, 0, pDst, pDst, 3, ImageSize{size.width / 4, size.height});
      st != StatusOk)
    return st;
  forward411<ToPlanes411>(PackedIn<kStride, true>{pSrc, srcStep}, subOut(pDst, dstStep), size);
  return (size.width & 3) ? StatusSizeNotSubsamplingMultiple : StatusOk;
}

template <class P, int kStride, bool kSwapIn>
StatusCode packedToPairs(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pY, int yStep, std::uint8_t* pC,
                         int cStep, ImageSize size) {
  if (pSrc == nullptr || pY == nullptr || pC == nullptr) return StatusNullPointer;
  if (badSize(size)) return StatusBadSize;
  forward420<P>(PackedIn<kStride, kSwapIn>{pSrc, srcStep}, ChromaPairsOut<false>{{pY, yStep, pC, cStep}}, size);
  return oddWarning(size);
}

// Three planes (kCrCb: the second plane holds Cr) to interleaved pixels.
template <class P, int kStride, bool kSwapOut, bool kCrCb = false>
StatusCode planesToPacked(const std::uint8_t* const* pSrc, const int* srcStep, std::uint8_t* pDst, int dstStep,
                          ImageSize size, std::uint8_t alpha = 0) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(true, pSrc, pSrc, 3, pDst, none, 0, size); st != StatusOk) return st;
  const Three<const std::uint8_t> s = planesOf(pSrc, srcStep, kCrCb);
  inverse420<P>(subIn(s.p, s.s), PackedOut<kStride, kSwapOut>{pDst, dstStep, alpha}, size);
  return oddWarning(size);
}

// Luma and chroma pairs to interleaved pixels; kSizeFirst tests the size
// before the pointers.
template <class P, int kStride, bool kSwapOut, bool kCrFirst, bool kSizeFirst = false>
StatusCode pairsToPacked(const std::uint8_t* pY, int yStep, const std::uint8_t* pC, int cStep, std::uint8_t* pDst,
                         int dstStep, ImageSize size, std::uint8_t alpha = 0) {
  const bool null = pY == nullptr || pC == nullptr || pDst == nullptr;
  if (kSizeFirst && badSize(size)) return StatusBadSize;
  if (null) return StatusNullPointer;
  if (badSize(size)) return StatusBadSize;
  inverse420<P>(ChromaPairsIn<kCrFirst>{{pY, yStep, pC, cStep}}, PackedOut<kStride, kSwapOut>{pDst, dstStep, alpha},
                size);
  return oddWarning(size);
}

// 4:1:1 planes to BGR: IC1 over every whole run of four, and the 1 to 3
// pixels after the last run by the wide IC5 with that run's chroma.
template <int kStride>
StatusCode planes411ToBgr(const std::uint8_t* const* pSrc, const int* srcStep, std::uint8_t* pDst, int dstStep,
                          ImageSize size, std::uint8_t alpha = 0) {
  std::uint8_t* const* none = nullptr;
  if (const StatusCode st = checkPlanes(false, pSrc, pSrc, 3, pDst, none, 0, ImageSize{size.width / 4, size.height});
      st != StatusOk)
    return st;
  constexpr Alpha kA = kStride == 4 ? Alpha::kValue : Alpha::kKeep;
  const PackedOut<kStride, true> d{pDst, dstStep, alpha};
  const int n = size.width / 4;
  for (std::int64_t y = 0; y < size.height; ++y) {
    const std::uint8_t* ly = pSrc[0] + y * srcStep[0];
    const std::uint8_t* cb = pSrc[1] + y * srcStep[1];
    const std::uint8_t* cr = pSrc[2] + y * srcStep[2];
    const auto row = d.row(y);
    for (int i = 0; i < 4 * n; ++i) row.template put<kA>(i, IC1::apply(Pix{ly[i], cb[i >> 2], cr[i >> 2]}));
    for (int i = 4 * n; i < size.width; ++i) row.template put<kA>(i, IC5Wide::apply(Pix{ly[i], cb[n - 1], cr[n - 1]}));
  }
  return StatusOk;
}

}  // namespace ovk::color::ycc420

#endif  // OVK_COLOR_YUV_YCC420_H
