// The erosion/dilation spec: a normalised copy of the caller's mask (sides
// forced odd, bytes 0x00 or 0xFF), per-row tables of its set cells and a
// class word that tells the drivers which path fits the mask. The record
// sits at the caller's pointer with no alignment, so the header is moved in
// and out with memcpy. It does not depend on the region, the type or the
// channel count; once built it is only read.
#ifndef OVK_VISION_MORPH_SPEC_H
#define OVK_VISION_MORPH_SPEC_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"

namespace ovk::vision::morph {

enum MaskClass : std::int32_t {
  MaskClassFull = 0x2,
  MaskClassEmpty = 0x4,
  MaskClassEdgeGap = 0x8,
  MaskClassRowRuns = 0x10,
  MaskClassPlus = 0x20,
  MaskShapePlus3x3 = 0x100,
  MaskShapeDiamond5x5 = 0x300,
  MaskShapeDisk7x7 = 0x500,
};

struct SpecHeader {
  std::uint8_t* mask;           // record + kHeaderBytes
  std::int32_t maskWidth;       // odd
  std::int32_t maskHeight;      // odd
  std::int32_t anchorX;         // caller's width >> 1
  std::int32_t anchorY;         // caller's height >> 1
  std::int16_t* rowIndexLists;  // H entries of W + 1: count, then columns
  std::int32_t rowsSingleRun;
  std::int16_t* rowRuns;  // H entries {run length, first column}
  std::int32_t maskClass;
  std::int32_t plusShape;
  std::int32_t fixedShape;
};
static_assert(offsetof(SpecHeader, maskWidth) == 8 && offsetof(SpecHeader, rowIndexLists) == 24 &&
              offsetof(SpecHeader, rowRuns) == 40 && offsetof(SpecHeader, maskClass) == 48 &&
              offsetof(SpecHeader, fixedShape) == 56);

constexpr std::int32_t kHeaderBytes = 136;
static_assert(sizeof(SpecHeader) <= kHeaderBytes);

// The same record for the 64-bit-size functions: wider extents and a longer
// header, the same variable part behind it.
struct SpecHeaderL {
  std::uint8_t* mask;  // record + kHeaderBytesL
  std::int64_t maskWidth;
  std::int64_t maskHeight;
  std::int32_t anchorX;
  std::int32_t anchorY;
  std::int16_t* rowIndexLists;
  std::int32_t rowsSingleRun;
  std::int16_t* rowRuns;
  std::int32_t maskClass;
  std::int32_t plusShape;
  std::int32_t fixedShape;
};
static_assert(offsetof(SpecHeaderL, maskWidth) == 8 && offsetof(SpecHeaderL, maskHeight) == 16 &&
              offsetof(SpecHeaderL, anchorX) == 24 && offsetof(SpecHeaderL, rowIndexLists) == 32 &&
              offsetof(SpecHeaderL, rowRuns) == 48 && offsetof(SpecHeaderL, maskClass) == 56 &&
              offsetof(SpecHeaderL, fixedShape) == 64);

constexpr std::int32_t kHeaderBytesL = 160;
static_assert(sizeof(SpecHeaderL) <= kHeaderBytesL);

// What the drivers read of either record: the odd sides, the class word and
// the row index lists (H lists of W + 1 int16: count, then columns).
struct MaskView {
  int W, H;
  std::int32_t maskClass;
  const std::uint8_t* lists;
};

inline MaskView viewOf(const void* spec) {
  SpecHeader h;
  std::memcpy(&h, spec, sizeof h);
  return MaskView{h.maskWidth, h.maskHeight, h.maskClass,
                  static_cast<const std::uint8_t*>(spec) + kHeaderBytes + h.maskWidth * h.maskHeight};
}

inline MaskView viewOfL(const void* spec) {
  SpecHeaderL h;
  std::memcpy(&h, spec, sizeof h);
  const int W = static_cast<int>(h.maskWidth), H = static_cast<int>(h.maskHeight);
  return MaskView{W, H, h.maskClass, static_cast<const std::uint8_t*>(spec) + kHeaderBytesL + std::int64_t{W} * H};
}

inline SpecHeader readHeader(const void* spec) {
  SpecHeader h;
  std::memcpy(&h, spec, sizeof h);
  return h;
}

inline std::int32_t align32(std::int32_t v) { return (v + 31) & ~31; }

inline int elemSize(int type) { return type == Type16u || type == Type16s ? 2 : type == Type32f ? 4 : 1; }

// Work area of the row passes at the start of the buffer.
std::int32_t calcWorkArea(ImageSize roi, ImageSize odd, int type, int channels);

// Spec and buffer bytes; either pointer may be null (the buffer size is
// skipped then). Sizes in 64 bits so that a caller can refuse what leaves
// the int32 range.
void getSizes(ImageSize roi, ImageSize mask, int type, int channels, std::int64_t* specBytes,
              std::int64_t* bufferBytes);

// Builds the record. padAfter 0 puts an even-sided mask into the
// bottom-right corner of the odd array (the padding row on top, the padding
// column on the left); otherwise into the top-left corner, for masks that
// the caller has rotated by 180 degrees. wide selects the 64-bit-size
// header.
void buildSpec(const std::uint8_t* pMask, ImageSize mask, void* pSpec, int padAfter, bool wide = false);

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_SPEC_H
