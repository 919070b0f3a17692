// One-bit reduction of 8-bit gray images into packed rows, first pixel in
// the most significant bit, each row starting dstBitOffset mod 8 bits into
// its first byte; bits outside the region keep their values. Kind 0
// compares with the threshold; kind 3 is Stucki error diffusion in integers:
// errors in eighths of a grey level, the light level counting 2047.
#ifndef OVK_COLOR_DITHER_ONEBIT_H
#define OVK_COLOR_DITHER_ONEBIT_H

#include <cstdint>
#include <cstring>

#include "color/dither/levels.h"

namespace ovk::color::dither {

// Collects a row's bits and writes each byte once, merging the partial
// bytes at both ends with their old contents.
class BitRow {
 public:
  BitRow(std::uint8_t* row, int offset) : p_(row), pos_(offset), acc_(0), mask_(0) {}
  void put(bool bit) {
    const int b = 7 - pos_;
    acc_ = static_cast<std::uint8_t>(acc_ | (bit ? 1u << b : 0u));
    mask_ = static_cast<std::uint8_t>(mask_ | (1u << b));
    if (++pos_ == 8) flush();
  }
  void flush() {
    if (mask_ != 0) *p_ = static_cast<std::uint8_t>((*p_ & ~mask_) | acc_);
    if (pos_ == 8) ++p_, pos_ = 0;
    acc_ = mask_ = 0;
  }

 private:
  std::uint8_t* p_;
  int pos_;
  std::uint8_t acc_, mask_;
};

inline StatusCode reduceBits1u(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                               int dstBitOffset, ImageSize roi, DitherKind kind, std::uint8_t threshold,
                               std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || dstBitOffset < 0) return StatusBadSize;
  if (kind == DitherDiffusionB && pBuffer == nullptr) return StatusNullPointer;
  if (kind != DitherNone && kind != DitherDiffusionB) return StatusBadDitherKind;
  const int offset = dstBitOffset & 7;
  const std::int64_t w = roi.width, len = w + 4;
  std::int32_t *twoAbove = nullptr, *above = nullptr, *cur = nullptr;
  if (kind == DitherDiffusionB) {
    std::int32_t* rows = reinterpret_cast<std::int32_t*>(alignBuffer(pBuffer));
    std::memset(rows, 0, sizeof(std::int32_t) * static_cast<std::size_t>(3 * len));
    twoAbove = rows + 2;
    above = rows + len + 2;
    cur = rows + 2 * len + 2;
  }
  const std::int32_t limit = 8192 * std::int32_t{threshold};
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* s = pSrc + y * srcStep;
    BitRow bits(pDst + y * dstStep, offset);
    if (kind == DitherNone) {
      for (std::int64_t x = 0; x < w; ++x) bits.put(s[x] > threshold);
    } else {
      const std::int32_t* A = above;
      const std::int32_t* B = twoAbove;
      for (std::int64_t x = 0; x < w; ++x) {
        const std::int32_t sum = 8 * (cur[x - 1] + A[x]) + 4 * (cur[x - 2] + A[x - 1] + A[x + 1] + B[x]) +
                                 2 * (A[x - 2] + A[x + 2] + B[x - 1] + B[x + 1]) + (B[x - 2] + B[x + 2]);
        const std::int32_t v = 8192 * std::int32_t{s[x]} + 23 * sum;
        const bool light = v > limit;
        cur[x] = (v >> 10) - (light ? 2047 : 0);
        bits.put(light);
      }
      std::int32_t* t = twoAbove;
      twoAbove = above;
      above = cur;
      cur = t;
    }
    bits.flush();
  }
  return StatusOk;
}

}  // namespace ovk::color::dither

#endif  // OVK_COLOR_DITHER_ONEBIT_H
