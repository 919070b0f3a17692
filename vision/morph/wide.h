// Erosion and dilation with 64-bit sizes and steps.
//
// One record serves every type, layout and both operations: two pointers,
// the general record (64-bit header, the same tables as the 32-bit one) and
// the one-bit record, each built from the mask alone (the one-bit record
// also keeps the region width its work rows were sized for).
//
// Layout at the caller's pointer (no alignment): general-record pointer,
// one-bit-record pointer, the general record (SL bytes), then the one-bit
// record's region (S1 bytes).
#ifndef OVK_VISION_MORPH_WIDE_H
#define OVK_VISION_MORPH_WIDE_H

#include <cstdint>
#include <cstring>

#include "ovktypes.h"
#include "vision/morph/binary.h"
#include "vision/morph/morph.h"
#include "vision/morph/spec.h"

namespace ovk::vision::morph {

constexpr std::int64_t kIntMax = INT32_MAX;

inline std::int64_t wideGeneralBytes(std::int64_t mw, std::int64_t mh) {
  return (5 * (mw | 1) + 4) * (mh | 1) + kHeaderBytesL;
}

inline std::int64_t wideSpecBytes(ImageSizeL roi, ImageSizeL mask) {
  return wideGeneralBytes(mask.width, mask.height) + binaryBufferBytes(roi.width, mask.width, mask.height) + 16;
}

inline bool wideType(int type) {
  return type == Type1u || type == Type8u || type == Type16u || type == Type16s || type == Type32f;
}

// Masks whose sides do not fit the record's tables are refused with the
// range status.
inline bool wideMaskTooLarge(ImageSizeL mask) { return mask.width >= kIntMax || mask.height >= kIntMax; }

inline StatusCode wideGetSpecSize(ImageSizeL roi, ImageSizeL mask, std::int64_t* pSpecSize) {
  if (pSpecSize == nullptr) return StatusNullPointer;
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  if (wideMaskTooLarge(mask)) return StatusSizeBeyondIntRange;
  *pSpecSize = wideSpecBytes(roi, mask);
  return StatusOk;
}

inline StatusCode wideGetBufferSize(ImageSizeL roi, ImageSizeL mask, int type, int channels,
                                    std::int64_t* pBufferSize) {
  if (pBufferSize == nullptr) return StatusNullPointer;
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  if (!wideType(type)) return StatusBadDataType;
  if (channels != 1 && channels != 3 && channels != 4) return StatusBadChannelLayout;
  if (wideMaskTooLarge(mask)) return StatusSizeBeyondIntRange;
  std::int64_t bl = 0;
  getSizes(ImageSize{static_cast<int>(roi.width), static_cast<int>(roi.height)},
           ImageSize{static_cast<int>(mask.width), static_cast<int>(mask.height)}, type, channels, nullptr, &bl);
  const std::int64_t s1 = binaryBufferBytes(roi.width, mask.width, mask.height);
  *pBufferSize = bl > s1 ? bl : s1;
  return StatusOk;
}

inline StatusCode wideInit(ImageSizeL roi, const std::uint8_t* pMask, ImageSizeL mask, void* pSpec) {
  if (pMask == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  if (roi.width > kIntMax || roi.height > kIntMax || wideMaskTooLarge(mask)) return StatusSizeBeyondIntRange;
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  const int mw = static_cast<int>(mask.width), mh = static_cast<int>(mask.height);
  std::uint8_t* general = base + 16;
  std::uint8_t* binary = general + wideGeneralBytes(mw, mh);
  buildSpec(pMask, ImageSize{mw, mh}, general, 0, true);
  buildBinary(roi.width, pMask, mw, mh, (mw - 1) >> 1, (mh - 1) >> 1, binary, true);
  std::memcpy(base, &general, sizeof general);
  std::memcpy(base + 8, &binary, sizeof binary);
  return StatusOk;
}

inline const void* wideGeneral(const void* pSpec) {
  const void* p;
  std::memcpy(&p, pSpec, sizeof p);
  return p;
}

// Entry policies of the 64-bit-size forms: the in-place refusal and which
// status a width, height or step at the int32 limit gives.
enum WidePolicy : unsigned { kWidePlain = 0, kWideRefuseInPlace = 1, kWideLimitBadSize = 2 };

template <bool kMax, class T, int C, unsigned kPolicy>
StatusCode erodeDilateL(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImageSizeL roi,
                        int border, const T* pValue, const void* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  const bool constant = (border & 0xF) == BorderConstant;
  if (C > 1 && constant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  const std::int64_t row = roi.width * C * static_cast<std::int64_t>(sizeof(T));
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (sizeof(T) > 1 && (srcStep % sizeof(T) != 0 || dstStep % sizeof(T) != 0)) return StatusStepNotElementMultiple;
  const int folded = (border & 0xFF) | ((border >> 4) & 0xF0);
  if (folded != BorderInMemAll && !acceptedKind(border & 0xF)) return StatusBadBorderType;
  if ((kPolicy & kWideRefuseInPlace) && static_cast<const void*>(pSrc) == static_cast<const void*>(pDst))
    return StatusInPlaceRefused;
  const StatusCode limit = (kPolicy & kWideLimitBadSize) ? StatusBadSize : StatusSizeBeyondIntRange;
  if (roi.width == kIntMax || roi.height == kIntMax) return limit;
  if (srcStep >= kIntMax || dstStep >= kIntMax) return (kPolicy & kWideLimitBadSize) ? StatusBadStep : limit;
  if (C == 1 && constant && pValue == nullptr) return StatusNullPointer;
  const MaskView m = viewOfL(wideGeneral(pSpec));
  return runMorph<kMax, T, C>(pSrc, srcStep, pDst, dstStep,
                              ImageSize{static_cast<int>(roi.width), static_cast<int>(roi.height)}, folded, pValue,
                              m, pBuffer);
}

// Policies by entry.
template <bool kMax, class T, int C>
constexpr unsigned kWidePolicy =
    (std::is_same_v<T, std::int16_t> || (!kMax && std::is_same_v<T, std::uint16_t>) ? kWideRefuseInPlace : 0u) |
    ((sizeof(T) == 1 && (C == 1 || (C == 3 && !kMax))) || (kMax && C == 1 && sizeof(T) > 1) ? kWideLimitBadSize
                                                                                              : 0u);

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_WIDE_H
