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
#include "vision/morph/binary.h"
#include "vision/morph/morph.h"
#include "vision/morph/spec.h"
#include "vision/morph/wide.h"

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


// One-bit members of the 32-bit form: the records keep the mask unpadded,
// the turned one with the anchor mirrored, which gives the same point
// reflection as the padding of the other types.
inline StatusCode advGetSize1u(ImageSize roi, ImageSize mask, int* pSpecSize, int* pBufferSize) {
  if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  const std::int64_t S = binarySpecBytes(mask.width, mask.height);
  const std::int64_t B = binaryBufferBytes(roi.width, mask.width, mask.height);
  const std::int64_t spec = 2 * S + std::int64_t{mask.width | 1} * (mask.height | 1) + kAdvHeaderBytes;
  const std::int64_t R = align32L(roi.width + 2 * std::int64_t{mask.width / 2});
  const std::int64_t buffer = 2 * B + R * (roi.height + 2 * std::int64_t{mask.height / 2});
  if (spec > INT32_MAX || buffer > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(spec);
  *pBufferSize = static_cast<int>(buffer);
  return StatusOk;
}

inline StatusCode advInit1u(ImageSize roi, const std::uint8_t* pMask, ImageSize mask, void* pSpec,
                            std::uint8_t* pBuffer) {
  if (pMask == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  const int W = mask.width, H = mask.height, ax = (W - 1) / 2, ay = (H - 1) / 2;
  const std::int64_t S = binarySpecBytes(W, H);
  AdvHeader h{};
  h.firstSpec = base + kAdvHeaderBytes;
  h.reflectedSpec = h.secondSpec = base + kAdvHeaderBytes + S;
  buildBinary(std::int64_t{roi.width} + W - 1, pMask, W, H, ax, ay, h.firstSpec, false);
  std::uint8_t* turned = base + kAdvHeaderBytes + 2 * S;
  const std::uint8_t* copy = binaryView(h.firstSpec, false).mask;
  const std::int64_t n = std::int64_t{W} * H;
  for (std::int64_t k = 0; k < n; ++k) turned[k] = copy[n - 1 - k];
  buildBinary(roi.width, turned, W, H, W - 1 - ax, H - 1 - ay, h.reflectedSpec, false);
  std::memcpy(base, &h, sizeof h);
  return StatusOk;
}

// kClose false: opening. The close entry tests the bit offsets after the
// steps, the open entry before them.
template <bool kClose>
StatusCode openClose1u(const std::uint8_t* pSrc, int srcStep, int srcOff, std::uint8_t* pDst, int dstStep,
                       int dstOff, ImageSize roi, int border, std::uint8_t value, const void* pSpec,
                       std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (!kClose && (srcOff < 0 || dstOff < 0)) return StatusBadSize;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const int row = (roi.width + 7) / 8;
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (kClose && (srcOff < 0 || dstOff < 0)) return StatusBadSize;
  if (static_cast<unsigned>(border) > 0xFFFu) return StatusBadBorderType;
  const int kind = border & 0xF;
  const bool validKind = kind == BorderReplicate || kind == BorderNeutral || kind == BorderConstant;
  if (!validKind && ((border & 0xF0) != 0xF0 || kind == BorderMirror)) return StatusBadBorderType;
  const int second = validKind ? kind : BorderNeutral;

  const AdvHeader h = readAdv(pSpec);
  const BinaryView first = binaryView(h.firstSpec, false);
  const std::int64_t B = binaryBufferBytes(roi.width, first.mw, first.mh);
  std::uint8_t* mid = pBuffer + 2 * B;
  const int midStep = static_cast<int>(align32L(roi.width));
  const StatusCode st =
      binaryBorder(kClose, pSrc, srcStep, srcOff, mid, midStep, 0, roi, border, value, h.firstSpec, pBuffer);
  if (st != StatusOk) return st;
  return binaryBorder(!kClose, mid, midStep, 0, pDst, dstStep, dstOff, roi, second, value, h.secondSpec, pBuffer);
}

// The 64-bit form: the erosion records of ovkiErodeInit_L, built for the
// mask with both sides forced odd. An even-sided mask gets the padding of
// the 32-bit form (a zero row on top, a zero column on the left), the turned
// record the point reflection of that odd array.
inline StatusCode advBuildL(ImageSizeL roi, const std::uint8_t* pMask, ImageSizeL mask, std::int64_t grow,
                            void* pSpec, bool writeMode) {
  const ImageSizeL odd{mask.width | 1, mask.height | 1};
  const ImageSizeL E{roi.width + grow * (mask.width & ~std::int64_t{1}),
                     roi.height + grow * (mask.height & ~std::int64_t{1})};
  std::int64_t S = 0;
  if (const StatusCode st = wideGetSpecSize(E, odd, &S); st != StatusOk) return st;
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  std::uint8_t* turned = base + kAdvHeaderBytes + 2 * S;
  const std::int64_t dy = odd.height - mask.height, dx = odd.width - mask.width;
  std::memset(turned, 0, static_cast<std::size_t>(odd.width * odd.height));
  for (std::int64_t y = 0; y < mask.height; ++y)
    std::memcpy(turned + (y + dy) * odd.width + dx, pMask + y * mask.width, static_cast<std::size_t>(mask.width));
  if (const StatusCode st = wideInit(E, turned, odd, base + kAdvHeaderBytes); st != StatusOk) return st;
  const std::int64_t n = odd.width * odd.height;
  for (std::int64_t k = 0; k < n / 2; ++k) {
    const std::uint8_t t = turned[k];
    turned[k] = turned[n - 1 - k];
    turned[n - 1 - k] = t;
  }
  if (const StatusCode st = wideInit(E, turned, odd, base + kAdvHeaderBytes + S); st != StatusOk) return st;
  AdvHeader h = readAdv(pSpec);
  h.firstSpec = base + kAdvHeaderBytes;
  h.reflectedSpec = h.secondSpec = base + kAdvHeaderBytes + S;
  if (writeMode) h.modeFlag = 0;
  std::memcpy(base, &h, sizeof h);
  return StatusOk;
}

inline StatusCode advChecksL(ImageSizeL roi, ImageSizeL mask, int type, int channels) {
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  if (!wideType(type)) return StatusBadDataType;
  if (channels != 1 && channels != 3 && channels != 4) return StatusBadChannelLayout;
  return StatusOk;
}

inline StatusCode advGetSpecSizeL(ImageSizeL roi, ImageSizeL mask, int type, int channels, std::int64_t* pSpecSize) {
  if (pSpecSize == nullptr) return StatusNullPointer;
  if (const StatusCode st = advChecksL(roi, mask, type, channels); st != StatusOk) return st;
  const ImageSizeL odd{mask.width | 1, mask.height | 1};
  std::int64_t S = 0;
  if (const StatusCode st = wideGetSpecSize(ImageSizeL{roi.width + 4 * (mask.width / 2), roi.height + 4 * (mask.height / 2)},
                                            odd, &S);
      st != StatusOk)
    return st;
  *pSpecSize = 2 * S + odd.width * odd.height + kAdvHeaderBytes;
  return StatusOk;
}

inline StatusCode advGetBufferSizeL(ImageSizeL roi, ImageSizeL mask, int type, int channels,
                                    std::int64_t* pBufferSize) {
  if (pBufferSize == nullptr) return StatusNullPointer;
  if (const StatusCode st = advChecksL(roi, mask, type, channels); st != StatusOk) return st;
  // The operations size their erosion areas for the records' odd sides, so
  // the query does too (the same for odd masks).
  const std::int64_t fw = mask.width / 2, fh = mask.height / 2;
  const ImageSizeL odd{mask.width | 1, mask.height | 1};
  std::int64_t most = 0;
  for (int k = 0; k < 3; ++k) {
    std::int64_t b = 0;
    if (wideGetBufferSize(ImageSizeL{roi.width + 2 * k * fw, roi.height + 2 * k * fh}, odd, type, channels, &b) !=
        StatusOk)
      b = 0;
    most = b > most ? b : most;
  }
  const std::int64_t e = type == Type1u ? 1 : elemSize(type);
  const std::int64_t R = align32L(e * channels * (roi.width + 4 * fw));
  *pBufferSize = (roi.height + 4 * fh) * R + 2 * most;
  return StatusOk;
}

inline StatusCode advInitL(ImageSizeL roi, const std::uint8_t* pMask, ImageSizeL mask, int type, int channels,
                           void* pSpec) {
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  if (pMask == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  if (!wideType(type)) return StatusBadDataType;
  if (channels != 1 && channels != 3 && channels != 4) return StatusBadChannelLayout;
  if (const StatusCode st = advBuildL(roi, pMask, mask, 2, pSpec, true); st != StatusOk) return st;
  return advBuildL(roi, pMask, mask, 1, pSpec, false);
}

// The border word of the 64-bit opening and closing: kind, the first
// in-memory group and the second-group sides not already in the first.
struct ParsedBorder {
  int kind, group1, group2;
};

inline StatusCode parseBorder(int border, ParsedBorder& out) {
  const unsigned b = static_cast<unsigned>(border);
  if (b >= 0x1000u) return StatusBadBorderType;
  out.kind = static_cast<int>(b & 0xF);
  out.group1 = static_cast<int>(b & 0xF0);
  out.group2 = static_cast<int>(b & 0xF00 & ~(b << 4));
  if (acceptedKind(out.kind)) return StatusOk;
  if (out.group2 != 0 || out.group1 != 0xF0) return StatusBadBorderType;
  out.kind = BorderNeutral;
  return StatusOk;
}

template <bool kMax, class T, int C>
StatusCode passL(const T* s, std::int64_t ss, T* d, std::int64_t ds, ImageSizeL roi, int border, const T* value,
                 const void* spec, std::uint8_t* buf) {
  return erodeDilateL<kMax, T, C, kWidePolicy<kMax, T, C>>(s, ss, d, ds, roi, border, value, spec, buf);
}

// Reach of a general record beyond each side: left, right, top, bottom.
inline void reachOf(const MaskView& m, std::int64_t r[4]) {
  r[0] = (m.W - 1) / 2;
  r[1] = m.W - 1 - r[0];
  r[2] = (m.H - 1) / 2;
  r[3] = m.H - 1 - r[2];
}

template <bool kClose, class T, int C>
StatusCode openCloseL(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, ImageSizeL roi,
                      int border, const T* pValue, const void* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if ((border & 0xF) == BorderConstant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  const std::int64_t p = C * static_cast<std::int64_t>(sizeof(T));
  if (srcStep < p * roi.width || dstStep < p * roi.width) return StatusBadStep;
  if (sizeof(T) > 1 && (srcStep % sizeof(T) != 0 || dstStep % sizeof(T) != 0)) return StatusStepNotElementMultiple;
  ParsedBorder pb{};
  if (const StatusCode st = parseBorder(border, pb); st != StatusOk) return st;
  if (roi.width == kIntMax || roi.height == kIntMax) return StatusSizeBeyondIntRange;

  constexpr int type = sizeof(T) == 1 ? Type8u : sizeof(T) == 2 ? Type16s : Type32f;
  const AdvHeader h = readAdv(pSpec);
  const MaskView first = viewOfL(wideGeneral(h.firstSpec));
  std::int64_t B = 0;
  wideGetBufferSize(roi, ImageSizeL{first.W, first.H}, type, C, &B);
  if (pb.group1 == 0 && pb.group2 == 0) {
    T* mid = reinterpret_cast<T*>(pBuffer + 2 * B);
    const std::int64_t R = align32L(p * roi.width);
    const StatusCode st = passL<kClose, T, C>(pSrc, srcStep, mid, R, roi, border, pValue, h.firstSpec, pBuffer);
    if (st != StatusOk) return st;
    return passL<!kClose, T, C>(mid, R, pDst, dstStep, roi, pb.kind, pValue, h.secondSpec, pBuffer);
  }
  // Sides in memory: the intermediate reaches beyond the region by the
  // second pass's reach there, so that pass reads true values. It starts
  // past the first pass's work area for the widened region.
  std::int64_t reach[4];
  reachOf(viewOfL(wideGeneral(h.secondSpec)), reach);
  const std::int64_t left = (pb.group1 & BorderInMemLeft) ? reach[0] : 0;
  const std::int64_t right = (pb.group1 & BorderInMemRight) ? reach[1] : 0;
  const std::int64_t top = (pb.group1 & BorderInMemTop) ? reach[2] : 0;
  const std::int64_t bottom = (pb.group1 & BorderInMemBottom) ? reach[3] : 0;
  const ImageSizeL wide{roi.width + left + right, roi.height + top + bottom};
  std::int64_t Bw = 0;
  wideGetBufferSize(wide, ImageSizeL{first.W, first.H}, type, C, &Bw);
  T* mid = reinterpret_cast<T*>(pBuffer + (2 * B > Bw ? 2 * B : Bw));
  const std::int64_t R = p * wide.width;
  const T* s = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) - top * srcStep) - left * C;
  const StatusCode st = passL<kClose, T, C>(s, srcStep, mid, R, wide, pb.kind | pb.group1 | pb.group2, pValue,
                                            h.firstSpec, pBuffer);
  if (st != StatusOk) return st;
  const T* m = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(mid) + top * R) + left * C;
  return passL<!kClose, T, C>(m, R, pDst, dstStep, roi, pb.kind | pb.group1, pValue, h.secondSpec, pBuffer);
}

// One-bit members of the 64-bit form. Steps are tested against one byte per
// pixel.
template <bool kClose>
StatusCode openCloseL1u(const std::uint8_t* pSrc, std::int64_t srcStep, int srcOff, std::uint8_t* pDst,
                        std::int64_t dstStep, int dstOff, ImageSizeL roi, int border, const std::uint8_t* pValue,
                        const void* pSpec, std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if ((border & 0xF) == BorderConstant && pValue == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (roi.width > kIntMax || roi.height > kIntMax) return StatusSizeBeyondIntRange;
  if (srcStep < roi.width || dstStep < roi.width) return StatusBadStep;
  ParsedBorder pb{};
  if (const StatusCode st = parseBorder(border, pb); st != StatusOk) return st;
  if (roi.width == kIntMax || roi.height == kIntMax) return StatusSizeBeyondIntRange;

  auto binaryOf = [](const void* erodeSpec) {
    const void* b;
    std::memcpy(&b, static_cast<const std::uint8_t*>(erodeSpec) + 8, sizeof b);
    return binaryView(b, true);
  };
  const AdvHeader h = readAdv(pSpec);
  const BinaryView first = binaryOf(h.firstSpec);
  std::int64_t B = 0;
  wideGetBufferSize(roi, ImageSizeL{first.mw, first.mh}, Type1u, 1, &B);
  std::uint8_t* mid = pBuffer + 2 * B;
  if (pb.group1 == 0 && pb.group2 == 0) {
    const std::int64_t R = align32L(roi.width);
    const StatusCode st = binaryL(kClose, pSrc, srcStep, srcOff, mid, R, 0, roi, border, pValue, h.firstSpec, pBuffer);
    if (st != StatusOk) return st;
    return binaryL(!kClose, mid, R, 0, pDst, dstStep, dstOff, roi, pb.kind, pValue, h.secondSpec, pBuffer);
  }
  const BinaryView second = binaryOf(h.secondSpec);
  const std::int64_t left = (pb.group1 & BorderInMemLeft) ? second.ax : 0;
  const std::int64_t right = (pb.group1 & BorderInMemRight) ? second.mw - second.ax - 1 : 0;
  const std::int64_t top = (pb.group1 & BorderInMemTop) ? second.ay : 0;
  const std::int64_t bottom = (pb.group1 & BorderInMemBottom) ? second.mh - second.ay - 1 : 0;
  const ImageSizeL wide{roi.width + left + right, roi.height + top + bottom};
  const std::int64_t R = wide.width;
  const std::int64_t q = srcOff - left;
  const std::uint8_t* s = pSrc - top * srcStep + (q >> 3);
  const int firstWord = pb.kind | pb.group1 | (pb.group2 != 0 ? 0xF0 : 0);
  const StatusCode st = binaryL(kClose, s, srcStep, static_cast<int>(q & 7), mid, R, 0, wide, firstWord, pValue,
                                h.firstSpec, pBuffer);
  if (st != StatusOk) return st;
  return binaryL(!kClose, mid + top * R + left / 8, R, static_cast<int>(left % 8), pDst, dstStep, dstOff, roi,
                 pb.kind | pb.group1, pValue, h.secondSpec, pBuffer);
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_ADV_H
