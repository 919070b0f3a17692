// Erosion and dilation of packed one-bit images: eight pixels per byte, the
// first pixel of a byte in its least significant bit, operands given as a
// byte address, a step in bytes and a bit offset.
//
// The record keeps the caller's mask as it stands (no odd padding) with the
// anchor chosen by its builder, and two byte arrays derived from it (0xFF at
// clear cells for erosion, 0xFF at set cells for dilation). The operation
// unpacks the rows under the window into bytes of 0x00/0xFF in a ring of
// mask-height rows in the work buffer, laid out by the border rule, runs the
// byte minimum or maximum kernels of the other types over the set cells and
// packs the result into the destination bits; bits outside the region are
// never written.
#ifndef OVK_VISION_MORPH_BINARY_H
#define OVK_VISION_MORPH_BINARY_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"
#include "vision/morph/kernels.h"

namespace ovk::vision::morph {

enum MaskKind : std::int32_t { MaskKindGeneral = 0, MaskKindEmpty = 3 };

struct BinaryHeader {
  std::uint8_t* pMaskCopy;
  std::uint8_t* pErodeMask;
  std::uint8_t* pDilateMask;
  std::uint8_t* reservedPtr0;
  std::uint8_t* reservedPtr1;
  std::int32_t maskWidth;
  std::int32_t maskHeight;
  std::int32_t anchorX;
  std::int32_t anchorY;
  std::int32_t rightExtent;
  std::int32_t bottomExtent;
  std::int32_t bufferStep;
  std::int32_t reserved0;
  std::int32_t reserved1;
  std::int32_t reserved2;
  std::int32_t roiWidth;
  std::int32_t reserved3;
  std::int32_t maskKind;
};
static_assert(offsetof(BinaryHeader, maskWidth) == 40 && offsetof(BinaryHeader, bufferStep) == 64 &&
              offsetof(BinaryHeader, roiWidth) == 80 && offsetof(BinaryHeader, maskKind) == 88);
constexpr std::int64_t kBinaryHeaderBytes = 144;
static_assert(sizeof(BinaryHeader) <= kBinaryHeaderBytes);

// The 64-bit-size form: the same fields, some of them wider.
struct BinaryHeaderL {
  std::uint8_t* pMaskCopy;
  std::uint8_t* pErodeMask;
  std::uint8_t* pDilateMask;
  std::uint8_t* reservedPtr0;
  std::uint8_t* reservedPtr1;
  std::int64_t maskWidth;
  std::int64_t maskHeight;
  std::int32_t anchorX;
  std::int32_t anchorY;
  std::int32_t rightExtent;
  std::int32_t bottomExtent;
  std::int64_t bufferStep;
  std::int64_t reserved0;
  std::int32_t reserved1;
  std::int32_t reserved2;
  std::int64_t roiWidth;
  std::int64_t reserved3;
  std::int32_t maskKind;
};
static_assert(offsetof(BinaryHeaderL, maskWidth) == 40 && offsetof(BinaryHeaderL, anchorX) == 56 &&
              offsetof(BinaryHeaderL, bufferStep) == 72 && offsetof(BinaryHeaderL, roiWidth) == 96 &&
              offsetof(BinaryHeaderL, maskKind) == 112);
constexpr std::int64_t kBinaryHeaderBytesL = 160;
static_assert(sizeof(BinaryHeaderL) <= kBinaryHeaderBytesL);

// What the operation reads of either form.
struct BinaryView {
  int mw, mh, ax, ay;
  std::int32_t kind;
  const std::uint8_t* mask;  // mw * mh bytes, any byte not 0 set
};

BinaryView binaryView(const void* spec, bool wide);

inline std::int64_t round16(std::int64_t v) { return (v + 15) & ~std::int64_t{15}; }

// Record bytes of the 32-bit form.
inline std::int64_t binarySpecBytes(std::int64_t mw, std::int64_t mh) { return kBinaryHeaderBytes + 3 * round16(mw * mh); }

// Work-buffer bytes for a row width (also the one-bit share of the 64-bit
// record). Computed in 64 bits.
std::int64_t binaryBufferBytes(std::int64_t w, std::int64_t mw, std::int64_t mh);

// Builds either form for masks of sides 1 or more (an all-zero mask gives
// the empty record).
void buildBinary(std::int64_t roiWidth, const std::uint8_t* pMask, int mw, int mh, int ax, int ay, void* pSpec,
                 bool wide);

// The operation after the checks: offsets 0..7, kind BorderReplicate or
// BorderConstant (bit value 0 or 1) with flags in bits 4-7, or BorderInMemAll.
void binaryMorph(bool dilate, const std::uint8_t* src, std::int64_t srcStep, int srcOff, std::uint8_t* dst,
                 std::int64_t dstStep, int dstOff, std::int64_t w, std::int64_t h, int border, int bit,
                 const BinaryView& m, std::uint8_t* buffer);

// Copies a region bit for bit; nothing outside it is written.
void copyBits(const std::uint8_t* src, std::int64_t srcStep, int srcOff, std::uint8_t* dst, std::int64_t dstStep,
              int dstOff, std::int64_t w, std::int64_t h);

// Checks shared by the one-bit entries, up to the border kind. wide: the
// range check of the 64-bit forms. Returns StatusOk or the first failure.
inline StatusCode checkBinary(const std::uint8_t* pSrc, std::int64_t srcStep, int srcOff, const std::uint8_t* pDst,
                              std::int64_t dstStep, int dstOff, std::int64_t w, std::int64_t h, int border,
                              const void* pSpec, const std::uint8_t* pBuffer, bool wide) {
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (srcOff < 0 || dstOff < 0 || w < 1 || h < 1) return StatusBadSize;
  if (wide && (w > INT32_MAX || h > INT32_MAX)) return StatusSizeBeyondIntRange;
  const std::int64_t row = (w + 7) / 8;
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (static_cast<unsigned>(border) > 0xFFFu) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderNeutral && kind != BorderConstant)
    return StatusBadBorderType;
  return StatusOk;
}

// Reduces the offsets, resolves BorderNeutral and runs the operation.
inline StatusCode binaryRun(bool dilate, const std::uint8_t* pSrc, std::int64_t srcStep, int srcOff,
                            std::uint8_t* pDst, std::int64_t dstStep, int dstOff, std::int64_t w, std::int64_t h,
                            int border, std::uint8_t value, const void* pSpec, std::uint8_t* pBuffer, bool wide) {
  pSrc += srcOff / 8;
  pDst += dstOff / 8;
  int bit = value != 0;
  border &= 0xFF;
  if (border != BorderInMemAll && (border & 0xF) == BorderNeutral) {
    border = (border & 0xF0) | BorderConstant;
    bit = dilate ? 0 : 1;
  }
  binaryMorph(dilate, pSrc, srcStep, srcOff % 8, pDst, dstStep, dstOff % 8, w, h, border, bit,
              binaryView(pSpec, wide), pBuffer);
  return StatusOk;
}

// The 32-bit entries.
inline StatusCode binaryBorder(bool dilate, const std::uint8_t* pSrc, int srcStep, int srcOff, std::uint8_t* pDst,
                               int dstStep, int dstOff, ImageSize roi, int border, std::uint8_t value,
                               const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st = checkBinary(pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi.width, roi.height, border,
                                        pSpec, pBuffer, false);
      st != StatusOk)
    return st;
  if (pSrc == pDst) return StatusInPlaceRefused;
  return binaryRun(dilate, pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi.width, roi.height, border, value, pSpec,
                   pBuffer, false);
}

// The 64-bit-size entries: the record of ovkiErodeInit_L, whose second word
// addresses the one-bit form. Erosion tests the border-value pointer before
// the addresses, dilation after them.
inline StatusCode binaryL(bool dilate, const std::uint8_t* pSrc, std::int64_t srcStep, int srcOff, std::uint8_t* pDst,
                          std::int64_t dstStep, int dstOff, ImageSizeL roi, int border, const std::uint8_t* pValue,
                          const void* pSpec, std::uint8_t* pBuffer) {
  if (const StatusCode st = checkBinary(pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi.width, roi.height, border,
                                        pSpec, pBuffer, true);
      st != StatusOk)
    return st;
  const bool needValue = border != BorderInMemAll && (border & 0xF) == BorderConstant;
  if (!dilate && needValue && pValue == nullptr) return StatusNullPointer;
  if (pSrc == pDst) return StatusInPlaceRefused;
  if (needValue && pValue == nullptr) return StatusNullPointer;
  const void* binary;
  std::memcpy(&binary, static_cast<const std::uint8_t*>(pSpec) + 8, sizeof binary);
  return binaryRun(dilate, pSrc, srcStep, srcOff, pDst, dstStep, dstOff, roi.width, roi.height, border,
                   needValue ? *pValue : 0, binary, pBuffer, true);
}

inline StatusCode binaryGetSize(ImageSize roi, ImageSize mask, int* pSpecSize, int* pBufferSize) {
  if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  const std::int64_t spec = binarySpecBytes(mask.width, mask.height);
  const std::int64_t buffer = binaryBufferBytes(roi.width, mask.width, mask.height);
  if (spec > INT32_MAX || buffer > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(spec);
  *pBufferSize = static_cast<int>(buffer);
  return StatusOk;
}

inline StatusCode binaryInit(ImageSize roi, const std::uint8_t* pMask, ImageSize mask, void* pSpec,
                             std::uint8_t* pBuffer) {
  if (pMask == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  buildBinary(roi.width, pMask, mask.width, mask.height, (mask.width - 1) / 2, (mask.height - 1) / 2, pSpec, false);
  return StatusOk;
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_BINARY_H
