// Reduced-precision 16s row pipelines, one and three channels: outputs
// whose window lies inside the row by the 16-bit-sum rule, the row ends by
// the 32-bit-sum rule (see columns_low.h). Five symmetric taps over 16 with
// anchor 2 and plain replicate borders on rows of 11 pixels or more give
// the wrapped sum shifted right by 4 at every output.
#ifndef OVK_VISION_PIPELINE_ROWS_LOW_H
#define OVK_VISION_PIPELINE_ROWS_LOW_H

#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/columns_low.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

template <int C>
StatusCode rowPipelineLow16s(const std::int16_t* src, int srcStep, std::int16_t* const* dstRows, ImageSize roi,
                             const std::int16_t* kernel, int K, int A, int border, const std::int16_t* value,
                             int divisor, std::uint8_t* buffer) {
  if (const StatusCode st = checkRow<std::int16_t, C>(src, srcStep, dstRows, roi, kernel, K, A, border, value,
                                                      divisor, DivisorTest::kNonZeroBefore, buffer);
      st != StatusOk)
    return st;
  const std::int16_t F = lowScale(divisor);
  const bool one = divisor == 1;
  const std::int64_t W = roi.width, step = srcStep / 2;
  const bool shift4 = C == 1 && K == 5 && border == BorderReplicate && A == 2 && kernel[0] == kernel[4] &&
                      kernel[1] == kernel[3] && W >= 11 && divisor == 16;
  const int R = K - 1 - A;
  // The row ends at the buffer start: at most 3 (K - 1) pixels.
  auto* strip = reinterpret_cast<std::int16_t*>(buffer);
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const std::int16_t* s = src + y * step;
    std::int16_t* d = dstRows[y];
    const std::int64_t r0 = buildEndsC<C>(
        [&](std::int64_t p, int c) { return borderPixel<std::int16_t, C>(s, W, border, value, p, c); }, W, K, A,
        strip);
    auto ends = [&](const std::int16_t* in, std::int16_t* out, std::int64_t n) {
      if (n > 0) lowRange([in](int k) { return in + C * k; }, out, C * n, 0, kernel, K, F, one, shift4);
    };
    ends(strip, d, A < W ? A : W);
    if (W >= K) {
      const std::int64_t n = C * (W - K + 1);
      lowRange([s](int k) { return s + C * k; }, d + C * A, n, n, kernel, K, F, one, shift4);
      ends(strip + C * r0, d + C * (W - R), R);
    } else {
      ends(strip + C * r0, d + C * A, R < W - A ? R : W - A);
    }
  }
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_ROWS_LOW_H
