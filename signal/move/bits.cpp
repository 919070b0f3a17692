// Bit-string copy between arbitrary bit offsets: CopyLE numbers the bits of
// a byte from the most significant (bit 0 is 0x80), CopyBE from the least
// significant (bit 0 is 0x01). Only the offsets modulo 8 count. Destination
// bits outside the run keep their values; only the bytes the run touches are
// written, and only the source bytes the run covers are read.
#include <cstdint>
#include <cstring>

#include "ovks.h"

namespace ovk::move {
namespace {

// Bit k of a byte (k = 0..7) as a mask, and the 8 bits that start at bit r
// of byte lo and continue into byte hi, as a byte in the same numbering.
struct MsbFirst {
  static unsigned mask(int k) { return 0x80u >> k; }
  static unsigned window(unsigned lo, unsigned hi, int r) { return ((lo << 8 | hi) >> (8 - r)) & 0xFFu; }
};
struct LsbFirst {
  static unsigned mask(int k) { return 1u << k; }
  static unsigned window(unsigned lo, unsigned hi, int r) { return ((hi << 8 | lo) >> r) & 0xFFu; }
};

// Mask of bits [from, to) of one byte, 0 <= from < to <= 8.
template <class Order>
unsigned spanMask(int from, int to) {
  unsigned m = 0;
  for (int k = from; k < to; ++k) m |= Order::mask(k);
  return m;
}

template <class Order>
StatusCode copyBits(const std::uint8_t* src, int srcOffset, std::uint8_t* dst, int dstOffset, int len) {
  if (!src || !dst) return StatusNullPointer;
  if (srcOffset < 0 || dstOffset < 0 || len < 1) return StatusBadSize;
  const int so = srcOffset & 7;
  const int dof = dstOffset & 7;
  const std::int64_t srcEnd = so + static_cast<std::int64_t>(len);  // one past the last source bit
  const std::int64_t dstEnd = dof + static_cast<std::int64_t>(len);
  const std::int64_t srcBytes = (srcEnd + 7) >> 3;
  const std::int64_t dstBytes = (dstEnd + 7) >> 3;
  // Destination bit b takes source bit b + delta; delta lies in -7..7.
  const int delta = so - dof;
  // Source byte i, zero outside the run's bytes (those bits are masked off).
  auto srcByte = [&](std::int64_t i) -> unsigned { return i >= 0 && i < srcBytes ? src[i] : 0u; };
  // 8 source bits for destination byte j: start bit 8j + delta.
  auto gather = [&](std::int64_t j) -> unsigned {
    const std::int64_t p = 8 * j + delta;
    const std::int64_t i = p >> 3;  // arithmetic: floor for p >= -7
    const int r = static_cast<int>(p & 7);
    if (r == 0) return srcByte(i);
    return Order::window(srcByte(i), srcByte(i + 1), r);
  };
  auto merge = [&](std::int64_t j, unsigned m) { dst[j] = static_cast<std::uint8_t>((dst[j] & ~m) | (gather(j) & m)); };

  if (dstBytes == 1) {
    merge(0, spanMask<Order>(dof, static_cast<int>(dstEnd)));
    return StatusOk;
  }
  merge(0, spanMask<Order>(dof, 8));
  // Whole destination bytes 1 .. dstBytes - 2 (or - 1 when the run ends on
  // a byte boundary). The source bytes they read lie inside the run except
  // possibly the last one, so the fast loop stops where byte i + 1 would
  // leave the source run.
  const bool lastWhole = (dstEnd & 7) == 0;
  const std::int64_t wholeEnd = lastWhole ? dstBytes : dstBytes - 1;
  std::int64_t j = 1;
  if (delta == 0) {
    if (wholeEnd > 1) std::memcpy(dst + 1, src + 1, static_cast<std::size_t>(wholeEnd - 1));
    j = wholeEnd;
  } else {
    const int r = delta & 7;
    const std::int64_t base = delta < 0 ? -1 : 0;  // source byte of dst byte j is j + base
    std::int64_t fastEnd = srcBytes - 1 - base;   // needs byte j + base + 1 < srcBytes
    if (fastEnd > wholeEnd) fastEnd = wholeEnd;
    for (; j < fastEnd; ++j) dst[j] = static_cast<std::uint8_t>(Order::window(src[j + base], src[j + base + 1], r));
  }
  for (; j < wholeEnd; ++j) dst[j] = static_cast<std::uint8_t>(gather(j));
  if (!lastWhole) merge(dstBytes - 1, spanMask<Order>(0, static_cast<int>(dstEnd & 7)));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::move

using namespace ovk::move;

extern "C" {

OVK_API StatusCode ovksCopyLE_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int len) { return copyBits<MsbFirst>(pSrc, srcBitOffset, pDst, dstBitOffset, len); }
OVK_API StatusCode ovksCopyBE_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int len) { return copyBits<LsbFirst>(pSrc, srcBitOffset, pDst, dstBitOffset, len); }

}  // extern "C"
