// Streaming Canny of an 8u image with built-in derivatives (3x3 Sobel, 3x3
// Scharr, 5x5 Sobel) and a border word: pixels beyond a side without its
// in-memory flag are synthesised (BorderReplicate clamps the row, then the
// column, to the region; any other kind gives them the border value),
// pixels beyond in-memory sides are read. Magnitudes (L1, or the
// single-precision L2 root) with the low gate and a direction code per pixel
// are computed one row ahead of the suppression; the map holds the codes and
// then 0x80 for the maxima, with a zero frame that bounds the hysteresis.
// The edge stack has a fixed capacity: pushes beyond it are deferred to
// rescans of the edge image, so dense edges never write past the buffer.
#ifndef OVK_VISION_FEATURE_CANNY_BORDER_H
#define OVK_VISION_FEATURE_CANNY_BORDER_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::vision::feature {

struct CannyBorderWork {
  std::uint8_t* map;       // (w+2)(h+2) bytes
  float* ring;             // 4 (w+2) floats
  std::uint8_t* rows;      // 2r+1 rows of w+2r bytes: the padded source window
  std::int32_t* sums;      // 2 (w+2r) entries: column sums of the window
  std::int32_t* stack;     // pairs (y, x)
  std::int64_t stackCap;   // stack capacity in int32 elements (two per pair)
};

// Bytes the work areas need for a w x h region with derivative radius r
// (1: 3x3, 2: 5x5) and a stack of cap pairs, each area 32-byte aligned.
std::int64_t cannyBorderWorkSize(std::int64_t w, std::int64_t h, int r, std::int64_t cap);
// Carves the work areas from bytes bytes at buffer (any alignment); the
// stack takes what the other areas leave.
CannyBorderWork cannyBorderCarve(std::uint8_t* buffer, std::int64_t bytes, std::int64_t w, std::int64_t h, int r);

// Buffer bytes that the exported detector reports and carves for a w x h
// region and derivative radius r (at least cannyBorderWorkSize with a
// stack of one pair).
std::int64_t cannyBorderBufferSize(std::int64_t w, std::int64_t h, int r);

// Writes the edge image (255 edge, 0 elsewhere) of the w x h region; regions
// of fewer than four rows take the direction sectors from the arctangent of
// the gradient instead of the tangent products (the same sectors up to the
// rounding at their bounds). r is 1
// (smoothing 1 2 1, or 3 10 3 with scharr) or 2 (5x5 Sobel); needs w, h >= 1,
// kind BorderReplicate or BorderConstant unless the word is BorderInMemAll;
// l2 selects the norm.
void cannyBorderRun(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                    std::int64_t w, std::int64_t h, int r, bool scharr, float low, float high, bool l2,
                    BorderType border, std::uint8_t borderValue, const CannyBorderWork& work);

// The 5x5 path with a stack that never fills.
std::int64_t cannyBorder5x5WorkSize(std::int64_t w, std::int64_t h);
CannyBorderWork cannyBorder5x5Carve(std::uint8_t* buffer, std::int64_t w, std::int64_t h);
void cannyBorder5x5(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                    std::int64_t w, std::int64_t h, float low, float high, bool l2, BorderType border,
                    std::uint8_t borderValue, const CannyBorderWork& work);

}  // namespace ovk::vision::feature

#endif  // OVK_VISION_FEATURE_CANNY_BORDER_H
