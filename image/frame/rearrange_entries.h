// Checks and routing of the exported masked copies and sets, channel and
// plane copies, duplications, swaps, transposes and mirrors. Each helper
// tests in the order its family fixes and returns before anything is written.
#ifndef OVK_IMAGE_FRAME_REARRANGE_ENTRIES_H
#define OVK_IMAGE_FRAME_REARRANGE_ENTRIES_H

#include <algorithm>
#include <cstdint>

#include "image/frame/mirror.h"
#include "image/frame/rearrange.h"

namespace ovk::image {

inline const std::uint8_t* bytes(const void* p) { return static_cast<const std::uint8_t*>(p); }
inline std::uint8_t* bytes(void* p) { return static_cast<std::uint8_t*>(p); }

// ---- Masked copy and set (P pixel bytes, W of them written).
template <int P, int W>
inline StatusCode copyMasked(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize,
                             const std::uint8_t* pMask, int maskStep) {
  return maskedCopy(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep, P, W);
}
template <int P, int W>
inline StatusCode setMasked(const void* pValue, void* pDst, int dstStep, ImageSize roiSize, const std::uint8_t* pMask,
                            int maskStep) {
  return maskedSet(pValue, pDst, dstStep, roiSize, pMask, maskStep, P, W);
}
template <class T>
inline StatusCode setMaskedC1(T value, void* pDst, int dstStep, ImageSize roiSize, const std::uint8_t* pMask,
                              int maskStep) {
  return maskedSet(&value, pDst, dstStep, roiSize, pMask, maskStep, sizeof(T), sizeof(T));
}

// ---- Channel copies and duplication: E element bytes, CS source and CD
// destination channels, the destination channel map, and the widest
// element whose kept channels blend (rewritten with the values just read by
// whole vectors); wider elements, and maps with blendUpTo 0, never write a
// kept channel. One channel into three and three into AC4 blend for 8u (and
// 16-bit for AC4); channel-of-interest copies, one into four and the 32-bit
// forms never write what they keep.
struct ChannelMap {
  int cs, cd, map[4];
  int blendUpTo = 0;
};
constexpr ChannelMap kC3C1{3, 1, {0}};
constexpr ChannelMap kC4C1{4, 1, {0}};
constexpr ChannelMap kC1C3{1, 3, {0, kMapKeep, kMapKeep}, 1};
constexpr ChannelMap kC1C4{1, 4, {0, kMapKeep, kMapKeep, kMapKeep}};
constexpr ChannelMap kC3CR{3, 3, {0, kMapKeep, kMapKeep}};
constexpr ChannelMap kC4CR{4, 4, {0, kMapKeep, kMapKeep, kMapKeep}};
constexpr ChannelMap kC3AC4{3, 4, {0, 1, 2, kMapKeep}, 2};
constexpr ChannelMap kAC4C3{4, 3, {0, 1, 2}};
constexpr ChannelMap kDupC3{1, 3, {0, 0, 0}};
constexpr ChannelMap kDupC4{1, 4, {0, 0, 0, 0}};

// Byte range [lo, hi) that a region of rows spans, for negative steps too.
inline void span(const void* p, std::int64_t step, std::int64_t rowBytes, std::int64_t height, std::uintptr_t* lo,
                 std::uintptr_t* hi) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  const std::int64_t last = (height - 1) * step;
  *lo = a + static_cast<std::uintptr_t>(std::min<std::int64_t>(0, last));
  *hi = a + static_cast<std::uintptr_t>(std::max<std::int64_t>(0, last) + rowBytes);
}

template <int E, const ChannelMap& M>
inline StatusCode copyChannels(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  if constexpr (M.cs == M.cd && M.cs != 1) {
    // Channel of interest to channel of interest: a forward copy whatever
    // the overlap.
    std::uintptr_t sLo, sHi, dLo, dHi;
    span(pSrc, srcStep, std::int64_t{roiSize.width} * M.cs * E, roiSize.height, &sLo, &sHi);
    span(pDst, dstStep, std::int64_t{roiSize.width} * M.cd * E, roiSize.height, &dLo, &dHi);
    if (sLo < dHi && dLo < sHi) {
      mapChannelsForward(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, E, M.cs, M.cd, M.map, nullptr);
      return StatusOk;
    }
  }
  constexpr simd::Keep kRule = E <= M.blendUpTo ? simd::Keep::kBlend : simd::Keep::kNoWrite;
  mapChannels(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, E, M.cs, M.cd, M.map, nullptr, kRule);
  return StatusOk;
}

// ---- Plane copies.
template <int E, int C>
inline StatusCode copyToPlanes(const void* pSrc, int srcStep, void* const* pDst, int dstStep, ImageSize roiSize) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  for (int c = 0; c < C; ++c)
    if (pDst[c] == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  splitPlanes(pSrc, srcStep, pDst, dstStep, roiSize, E, C);
  return StatusOk;
}
template <int E, int C>
inline StatusCode copyFromPlanes(const void* const* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  for (int c = 0; c < C; ++c)
    if (pSrc[c] == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  mergePlanes(pSrc, srcStep, pDst, dstStep, roiSize, E, C);
  return StatusOk;
}

// ---- Channel swaps. Orders of checks: A (null pointers and order, size,
// zero step, entries), B (image pointers, zero step, size, order pointer,
// entries), C (in-place four channels: pointer and order, zero step, size,
// entries). `limit` is the largest accepted entry (tested as unsigned); -1
// accepts every entry of 0 or more (three to four channels).
enum class SwapChecks { A, B, C };

template <SwapChecks kOrder>
inline StatusCode swapChecks(const void* pSrc, int srcStep, const void* pDst, int dstStep, ImageSize roiSize,
                             const int* order, int entries, int limit) {
  const bool badSize = roiSize.width < 1 || roiSize.height < 1;
  const bool zeroStep = srcStep == 0 || dstStep == 0;
  if constexpr (kOrder == SwapChecks::A) {
    if (pSrc == nullptr || pDst == nullptr || order == nullptr) return StatusNullPointer;
    if (badSize) return StatusBadSize;
    if (zeroStep) return StatusBadStep;
  } else if constexpr (kOrder == SwapChecks::B) {
    if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
    if (zeroStep) return StatusBadStep;
    if (badSize) return StatusBadSize;
    if (order == nullptr) return StatusNullPointer;
  } else {
    if (pSrc == nullptr || order == nullptr) return StatusNullPointer;
    if (zeroStep) return StatusBadStep;
    if (badSize) return StatusBadSize;
  }
  for (int i = 0; i < entries; ++i) {
    if (limit < 0 ? order[i] < 0 : static_cast<unsigned>(order[i]) > static_cast<unsigned>(limit))
      return StatusBadChannelOrder;
  }
  return StatusOk;
}

// CS source, CD destination channels; kAlpha keeps the destination's
// channel 3 (AC4). Three-to-four maps entry 3 to the value and 4 or more to
// the destination's own channel. Kept channels blend: vector blocks rewrite
// them with the values just read.
template <int E, int CS, int CD, bool kAlpha, SwapChecks kOrder>
inline StatusCode swapChannels(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize,
                               const int* dstOrder, const void* value = nullptr) {
  constexpr int kEntries = kAlpha ? 3 : CD;
  constexpr int kLimit = CS < CD ? -1 : CS - 1 - (kAlpha ? 1 : 0);
  const StatusCode st = swapChecks<kOrder>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, kEntries, kLimit);
  if (st != StatusOk) return st;
  int map[4] = {kMapKeep, kMapKeep, kMapKeep, kMapKeep};
  for (int i = 0; i < kEntries; ++i) {
    const int e = dstOrder[i];
    map[i] = CS < CD ? (e < 3 ? e : (e == 3 ? kMapValue : kMapKeep)) : e;
  }
  mapChannels(pSrc, srcStep, pDst, dstStep, roiSize.width, roiSize.height, E, CS, CD, map, value,
              simd::Keep::kBlend);
  return StatusOk;
}

// In place: every block and pixel is read whole before it is written.
template <int C, SwapChecks kOrder>
inline StatusCode swapChannelsInPlace(void* p, int step, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<1, C, C, false, kOrder>(p, step, p, step, roiSize, dstOrder);
}

// 8u three channels: order A, and equal pointers run in place with dstStep.
inline StatusCode swapChannels8uC3(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize,
                                   const int* dstOrder) {
  if (pSrc == pDst && pSrc != nullptr) {
    const StatusCode st =
        swapChecks<SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, 3, 2);
    if (st != StatusOk) return st;
    return swapChannels<1, 3, 3, false, SwapChecks::A>(pDst, dstStep, pDst, dstStep, roiSize, dstOrder);
  }
  return swapChannels<1, 3, 3, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}

// ---- Transposes (P pixel bytes).
template <int P>
inline StatusCode transposeSquare(void* p, int step, ImageSize roiSize) {
  if (p == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1 || roiSize.width != roiSize.height) return StatusBadSize;
  transposeInPlace(bytes(p), step, roiSize.width, P);
  return StatusOk;
}

// kOneChannel: equal pointers alone route to the in-place form with the
// destination step; otherwise equal pointers and equal steps do. kNoRoute:
// never in place (complex). Large 8-, 12- and 16-byte pixels may stream.
enum class TransposeRoute { OneChannel, Multi, Never };

template <int P, TransposeRoute kRoute>
inline StatusCode transpose(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize) {
  if constexpr (kRoute == TransposeRoute::OneChannel) {
    if (pSrc == pDst) return transposeSquare<P>(pDst, dstStep, roiSize);
  } else if constexpr (kRoute == TransposeRoute::Multi) {
    if (pSrc == pDst && srcStep == dstStep) return transposeSquare<P>(pDst, srcStep, roiSize);
  }
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  if constexpr (kRoute == TransposeRoute::Multi && (P == 8 || P == 12 || P == 16)) {
    if (transposeStreaming(bytes(pSrc), srcStep, bytes(pDst), dstStep, roiSize.width, roiSize.height, P))
      return StatusOk;
  }
  transposeRegion(bytes(pSrc), srcStep, bytes(pDst), dstStep, roiSize.width, roiSize.height, P);
  return StatusOk;
}

// ---- Mirrors (P pixel bytes, W written).
template <int P, int W>
inline StatusCode mirrorSelf(void* p, int step, ImageSize roiSize, int flip) {
  if (p == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  if (static_cast<unsigned>(flip) > MirrorBoth) return StatusBadMirrorAxis;
  mirrorInPlace(bytes(p), step, roiSize.width, roiSize.height, flip, P, W);
  return StatusOk;
}

template <int P, int W>
inline StatusCode mirror(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize, int flip) {
  if (pSrc == pDst && srcStep == dstStep) return mirrorSelf<P, W>(pDst, srcStep, roiSize, flip);
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  if (static_cast<unsigned>(flip) > MirrorBoth) return StatusBadMirrorAxis;
  mirrorCopy(bytes(pSrc), srcStep, bytes(pDst), dstStep, roiSize.width, roiSize.height, flip, P, W);
  return StatusOk;
}

// One channel: the diagonal axes read an h-wide, w-tall source and refuse
// bad steps and overlapping regions; the other axes as above.
template <int P>
inline StatusCode mirrorC1(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize, int flip) {
  if (flip == MirrorMainDiagonal || flip == MirrorAntiDiagonal) {
    if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
    if (srcStep < 1 || dstStep < 1 || srcStep % P != 0 || dstStep % P != 0) return StatusBadStep;
    if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
    const ImageSize source{roiSize.height, roiSize.width};
    if (isOverlappedRoi(P, bytes(pSrc), srcStep, source, bytes(pDst), dstStep, roiSize) != 0 ||
        isOverlappedRoi(P, bytes(pDst), dstStep, roiSize, bytes(pSrc), srcStep, source) != 0)
      return StatusUnsupportedMode;
    if (flip == MirrorMainDiagonal)
      transposeRegion(bytes(pSrc), srcStep, bytes(pDst), dstStep, source.width, source.height, P);
    else
      transposeAnti(bytes(pSrc), srcStep, bytes(pDst), dstStep, source.width, source.height, P);
    return StatusOk;
  }
  return mirror<P, P>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}

// 8u four channels: columns and half turns are the 32-bit one-channel
// mirror of the same bytes; only flip 0 is its own.
inline StatusCode mirror8uC4(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize, int flip) {
  if (pSrc == pDst && srcStep == dstStep) return mirrorSelf<4, 4>(pDst, srcStep, roiSize, flip);
  if (flip == MirrorColumns || flip == MirrorBoth) return mirrorC1<4>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  if (flip != MirrorRows) return StatusBadMirrorAxis;
  mirrorCopy(bytes(pSrc), srcStep, bytes(pDst), dstStep, roiSize.width, roiSize.height, flip, 4, 4);
  return StatusOk;
}

}  // namespace ovk::image

#endif  // OVK_IMAGE_FRAME_REARRANGE_ENTRIES_H
