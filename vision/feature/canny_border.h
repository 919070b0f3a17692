// Streaming Canny of an 8u image with 5x5 Sobel derivatives and a border
// word: pixels beyond a side without its in-memory flag are synthesised
// (BorderReplicate clamps the row, then the column, to the region; any
// other kind gives them the border value), pixels beyond in-memory sides
// are read. Magnitudes (L1, or the single-precision L2 root) with the low
// gate and a direction code per pixel are computed one row ahead of the
// suppression; the map holds the codes and then 0x80 for the maxima, with
// a zero frame that bounds the hysteresis.
#ifndef OVK_VISION_FEATURE_CANNY_BORDER_H
#define OVK_VISION_FEATURE_CANNY_BORDER_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::vision::feature {

struct CannyBorderWork {
  std::uint8_t* map;    // (w+2)(h+2) bytes
  float* ring;          // 4 (w+2) floats
  std::int32_t* stack;  // 2 (w+2)(h+2) entries
  std::uint8_t* rows;   // 5 (w+4) bytes: the padded source window
  std::int32_t* sums;   // 2 (w+4) entries: column sums of the window
};

// Bytes of the work areas for a w x h region, each area 32-byte aligned.
std::int64_t cannyBorder5x5WorkSize(std::int64_t w, std::int64_t h);
// Carves the work areas from buffer (any alignment).
CannyBorderWork cannyBorder5x5Carve(std::uint8_t* buffer, std::int64_t w, std::int64_t h);

// Writes the edge image (255 edge, 0 elsewhere) of the w x h region. Needs
// w, h >= 1 wherever a side is synthesised, kind BorderReplicate or
// BorderConstant unless the word is BorderInMemAll; l2 selects the norm.
void cannyBorder5x5(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                    std::int64_t w, std::int64_t h, float low, float high, bool l2, BorderType border,
                    std::uint8_t borderValue, const CannyBorderWork& work);

}  // namespace ovk::vision::feature

#endif  // OVK_VISION_FEATURE_CANNY_BORDER_H
