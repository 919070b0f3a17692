// Overlap of a source and a destination region, for the whole-image
// converters that must give the in-order result (each pixel converted after
// the one before it) however the two regions overlap.
#ifndef OVK_COLOR_FRAME_OVERLAP_H
#define OVK_COLOR_FRAME_OVERLAP_H

#include <cstdint>

namespace ovk::color {

// The bytes a region may touch: rows `step` bytes apart (negative steps run
// towards lower addresses), the first `rowBytes` bytes of each.
struct Span {
  std::intptr_t first, last;
};
inline Span regionSpan(const void* p, std::int64_t step, std::int64_t rowBytes, std::int64_t rows) {
  const std::intptr_t a = reinterpret_cast<std::intptr_t>(p);
  const std::int64_t reach = step * (rows - 1);
  return {a + (reach < 0 ? reach : 0), a + (reach > 0 ? reach : 0) + rowBytes - 1};
}

// True when the two regions share a byte without being the same region (same
// address, same step): such a pair needs the pixel-by-pixel walk. The same
// region converts in place on any walk, since every pixel is read before it
// is written and no other pixel's results reach it.
inline bool overlapsUnequal(const void* src, std::int64_t srcStep, std::int64_t srcRowBytes, const void* dst,
                            std::int64_t dstStep, std::int64_t dstRowBytes, std::int64_t rows) {
  if (src == dst && srcStep == dstStep) return false;
  const Span s = regionSpan(src, srcStep, srcRowBytes, rows), d = regionSpan(dst, dstStep, dstRowBytes, rows);
  return !(s.last < d.first || d.last < s.first);
}

}  // namespace ovk::color

#endif  // OVK_COLOR_FRAME_OVERLAP_H
