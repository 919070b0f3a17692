// 12-bit samples two in three bytes, most significant bit first: a pair
// (a, b) is a >> 4, (a & 15) << 4 | b >> 8, b & 255; an odd row's last
// sample takes two bytes, the low nibble of the second 0. Samples are taken
// modulo 4096 (bits 15 to 12 never reach the stream). Each row reads and
// writes exactly its own 2 w or ceil(3 w / 2) bytes.
#ifndef OVK_COLOR_SAMPLING_PACK12_H
#define OVK_COLOR_SAMPLING_PACK12_H

#include <cstdint>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::sampling {

inline void ownPack_16u12u_C1R(const std::uint16_t* s, std::uint8_t* d, int w) {
  int i = 0;
  for (; i + 2 <= w; i += 2, d += 3) {
    const unsigned a = ovk::load<std::uint16_t>(s + i) & 0xFFFu, b = ovk::load<std::uint16_t>(s + i + 1) & 0xFFFu;
    d[0] = static_cast<std::uint8_t>(a >> 4);
    d[1] = static_cast<std::uint8_t>(((a & 15u) << 4) | (b >> 8));
    d[2] = static_cast<std::uint8_t>(b);
  }
  if (i < w) {
    const unsigned a = ovk::load<std::uint16_t>(s + i) & 0xFFFu;
    d[0] = static_cast<std::uint8_t>(a >> 4);
    d[1] = static_cast<std::uint8_t>((a & 15u) << 4);
  }
}

inline void ownUnpack_12u16u_C1R(const std::uint8_t* s, std::uint16_t* d, int w) {
  int i = 0;
  for (; i + 2 <= w; i += 2, s += 3) {
    ovk::store<std::uint16_t>(d + i, static_cast<std::uint16_t>((s[0] << 4) | (s[1] >> 4)));
    ovk::store<std::uint16_t>(d + i + 1, static_cast<std::uint16_t>(((s[1] & 15) << 8) | s[2]));
  }
  if (i < w) ovk::store<std::uint16_t>(d + i, static_cast<std::uint16_t>((s[0] << 4) | (s[1] >> 4)));
}

// Pointers, size, then steps below 1.
template <class S, class D, void (*kRow)(const S*, D*, int)>
StatusCode pack12Rows(const S* pSrc, int srcStep, D* pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const auto* sb = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* db = reinterpret_cast<std::uint8_t*>(pDst);
  for (std::int64_t y = 0; y < size.height; ++y)
    kRow(reinterpret_cast<const S*>(sb + y * srcStep), reinterpret_cast<D*>(db + y * dstStep), size.width);
  return StatusOk;
}

}  // namespace ovk::color::sampling

#endif  // OVK_COLOR_SAMPLING_PACK12_H
