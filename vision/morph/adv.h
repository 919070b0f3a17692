// Opening (erosion, then dilation) and closing (dilation, then erosion)
// through an intermediate image in the work buffer.
//
// The advanced-morphology spec holds two erosion specs: one of the caller's
// mask and one of the mask turned by 180 degrees, built with the padding of
// an even side on the opposite edge, so that the second pass reads exactly
// the point reflection of the first pass's neighbourhood. The mode switch
// can make the second pass use the caller's mask unturned instead.
//
// Layout at the caller's pointer (no alignment): a 64-byte header, the first
// erosion spec, the turned one, then the turned mask bytes.
#ifndef OVK_VISION_MORPH_ADV_H
#define OVK_VISION_MORPH_ADV_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"
#include "vision/morph/morph.h"
#include "vision/morph/spec.h"

namespace ovk::vision::morph {

struct AdvHeader {
  std::uint8_t* firstSpec;      // spec of the caller's mask: first pass
  std::uint8_t* secondSpec;     // spec of the second pass
  std::uint8_t* reflectedSpec;  // spec of the turned mask
  std::int32_t modeFlag;        // 1 after modes 4 and 5
};
static_assert(offsetof(AdvHeader, modeFlag) == 24);
constexpr std::int64_t kAdvHeaderBytes = 64;
static_assert(sizeof(AdvHeader) <= kAdvHeaderBytes);

inline AdvHeader readAdv(const void* p) {
  AdvHeader h;
  std::memcpy(&h, p, sizeof h);
  return h;
}

inline std::int64_t align32L(std::int64_t v) { return (v + 31) & ~std::int64_t{31}; }

inline StatusCode advGetSize(ImageSize roi, ImageSize mask, int type, int channels, int* pSpecSize, int* pBufferSize) {
  if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  std::int64_t S = 0, B = 0;
  getSizes(roi, mask, type, channels, &S, &B);
  const std::int64_t p = std::int64_t{elemSize(type)} * channels;
  const std::int64_t spec = 2 * S + std::int64_t{mask.width | 1} * (mask.height | 1) + kAdvHeaderBytes;
  const std::int64_t R = align32L(p * (roi.width + 2 * std::int64_t{mask.width / 2}));
  const std::int64_t buffer = 2 * B + R * (roi.height + 2 * std::int64_t{mask.height / 2});
  if (spec > INT32_MAX || buffer > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(spec);
  *pBufferSize = static_cast<int>(buffer);
  return StatusOk;
}

inline StatusCode advInit(ImageSize roi, const std::uint8_t* pMask, ImageSize mask, void* pSpec,
                          std::uint8_t* pBuffer) {
  if (pMask == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  std::int64_t S = 0;
  getSizes(roi, mask, Type8u, 1, &S, nullptr);
  AdvHeader h{};
  h.firstSpec = base + kAdvHeaderBytes;
  h.reflectedSpec = h.secondSpec = base + kAdvHeaderBytes + S;
  buildSpec(pMask, mask, h.firstSpec, 0);
  std::uint8_t* turned = base + kAdvHeaderBytes + 2 * S;
  const std::int64_t n = std::int64_t{mask.width} * mask.height;
  for (std::int64_t k = 0; k < n; ++k) turned[k] = pMask[n - 1 - k];
  buildSpec(turned, mask, h.reflectedSpec, 1);
  std::memcpy(base, &h, sizeof h);
  return StatusOk;
}

inline StatusCode advSetMode(int mode, void* pSpec) {
  if (pSpec == nullptr) return StatusNullPointer;
  if (mode != 0 && mode != 1 && mode != 4 && mode != 5) return StatusUnsupportedMode;
  AdvHeader h = readAdv(pSpec);
  h.secondSpec = (mode & 1) != 0 ? h.firstSpec : h.reflectedSpec;
  h.modeFlag = (mode & 4) != 0 ? 1 : 0;
  std::memcpy(pSpec, &h, sizeof h);
  return StatusOk;
}

// Entry policy of a pass: the erosion and dilation entries that refuse in
// place or fold the second in-memory group.
template <bool kMax, class T, int C>
constexpr unsigned kPassPolicy =
    (kMax && sizeof(T) == 1 && C == 1)                       ? kFoldSecondGroup
    : (!kMax && sizeof(T) == 2) || (kMax && std::is_same_v<T, std::int16_t>) ? kRefuseInPlace
                                                                             : kPlain;

template <bool kMax, class T, int C>
StatusCode pass(const T* s, int ss, T* d, int ds, ImageSize roi, int border, const T* value, const void* spec,
                std::uint8_t* buf) {
  return erodeDilate<kMax, T, C, kPassPolicy<kMax, T, C>>(s, ss, d, ds, roi, border, value, spec, buf);
}

// kClose false: opening. The in-memory flags reach the source only; the
// intermediate ends at the region and is bordered by the kind (or by the
// neutral value when the word names all four sides and no valid kind).
template <bool kClose, class T, int C>
StatusCode openClose(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border, const T* pValue,
                     const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st = checkImages<T, C>(pSrc, srcStep, pDst, dstStep, roi, border, pValue, pSpec, pBuffer);
      st != StatusOk)
    return st;
  const int kind = border & 0xF;
  const bool validKind = acceptedKind(kind);
  if (!validKind && (border & 0xF0) != 0xF0) return StatusBadBorderType;
  const int second = validKind ? kind : BorderNeutral;

  const AdvHeader h = readAdv(pSpec);
  const SpecHeader first = readHeader(h.firstSpec);
  std::int64_t B = 0;
  getSizes(roi, ImageSize{first.maskWidth, first.maskHeight}, sizeof(T) == 1 ? Type8u : sizeof(T) == 2 ? Type16s : Type32f,
           C, nullptr, &B);
  T* mid = reinterpret_cast<T*>(pBuffer + 2 * B);
  const int midStep = static_cast<int>(align32L(std::int64_t{roi.width} * C * sizeof(T)));
  const StatusCode st = pass<kClose, T, C>(pSrc, srcStep, mid, midStep, roi, border, pValue, h.firstSpec, pBuffer);
  if (st != StatusOk) return st;
  return pass<!kClose, T, C>(mid, midStep, pDst, dstStep, roi, second, pValue, h.secondSpec, pBuffer);
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_ADV_H
