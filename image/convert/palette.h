// Palette lookup: d = palette_c[s AND (2^indexBits - 1)], one palette per
// mapped channel; the one-channel forms may widen (to 32-bit entries or
// three-byte entries) or narrow (16u indices to 8u entries). AC4 never
// writes the destination alpha. Palettes are caller memory read unaligned.
// Checks: null pointers, the size, the palette pointers of C3, C4 and AC4,
// indexBits (1..8 for 8u, 1..16 for 16u sources: StatusOutOfRange), then
// steps below the row sizes (StatusBadStep).
#ifndef OVK_IMAGE_CONVERT_PALETTE_H
#define OVK_IMAGE_CONVERT_PALETTE_H

#include <cstdint>
#include <cstring>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::palette {

using region::ld;
using region::st;

// S source element, E palette entry, kLayout 1, 3, 4 or 9 (AC4); kBytes3:
// one-channel three-byte entries (E is uint8_t, three per index).
template <class S, class E, int kLayout, bool kBytes3 = false>
StatusCode lookup(const S* s, int sStep, void* dst, int dStep, ImageSize roi, const E* const* tables, int indexBits) {
  if (s == nullptr || dst == nullptr || tables == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int kMapped = kLayout == 9 ? 3 : kLayout;
  constexpr int kElems = kLayout == 9 ? 4 : kLayout;
  const E* pal[4] = {};
  if constexpr (kLayout == 1) {
    pal[0] = reinterpret_cast<const E*>(tables);
  } else {
    for (int c = 0; c < kMapped; ++c) {
      pal[c] = ld(tables, c);
      if (pal[c] == nullptr) return StatusNullPointer;
    }
  }
  constexpr int kMaxBits = sizeof(S) == 1 ? 8 : 16;
  if (indexBits < 1 || indexBits > kMaxBits) return StatusOutOfRange;
  constexpr std::int64_t kDstElem = kBytes3 ? 3 : static_cast<std::int64_t>(sizeof(E));
  const std::int64_t w = roi.width;
  if (sStep < w * kElems * static_cast<std::int64_t>(sizeof(S)) || dStep < w * kElems * kDstElem) return StatusBadStep;
  const std::uint32_t mask = (1u << indexBits) - 1;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const S* rs = rowAt(s, sStep, y);
    auto* rd = rowAt(static_cast<std::uint8_t*>(dst), dStep, y);
    if constexpr (kBytes3) {
      for (std::int64_t x = 0; x < w; ++x) std::memcpy(rd + 3 * x, pal[0] + 3 * (ld(rs, x) & mask), 3);
    } else {
      E* d = reinterpret_cast<E*>(rd);  // accessed through st, never dereferenced
      for (std::int64_t x = 0; x < w * kElems; x += kElems)
        for (int c = 0; c < kMapped; ++c) st(d, x + c, ld(pal[c], ld(rs, x + c) & mask));
    }
  }
  return StatusOk;
}

}  // namespace ovk::image::palette

#endif  // OVK_IMAGE_CONVERT_PALETTE_H
