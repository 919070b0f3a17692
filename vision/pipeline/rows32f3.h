// Three-channel float row pipeline. Channels are filtered apart with the
// same taps; the order of each sum is fixed by the output's place in the
// row. Three and five taps: row ends and the interior after its vector
// blocks as a product chain (three) or a sum of two pairs with the fifth
// tap fused (five), the blocks with the second tap first. Other lengths:
// the interior in steps of sixteen and one of eight outputs as a product
// chain, the last 1 to 8 interior outputs and the left end by lane sums
// over blocks of sixteen taps with a rest of eight or more folded, the
// right end the same with a rest of seven or more folded.
#ifndef OVK_VISION_PIPELINE_ROWS32F3_H
#define OVK_VISION_PIPELINE_ROWS32F3_H

#include <cstdint>

#include "ovktypes.h"
#include "vision/pipeline/pipeline.h"

namespace ovk::vision::pipeline {

// Pixels [x0, x1) of out, pixel x from in[3 (x + k) + c] under tap k.
template <int F>
void pixels3(const float* in, float* out, std::int64_t x0, std::int64_t x1, const float* taps, int K) {
  runForm<F>([&](int k) { return in + 3 * k; }, out, 3 * x0, 3 * x1, taps, K);
}

// Interior outputs before which the vector blocks of the three- and
// five-tap stages end.
inline std::int64_t blockEnd3(std::int64_t w, int K) {
  const std::int64_t lo = K == 3 ? 19 : 21, off = K == 3 ? 18 : 20, room = K == 3 ? 10 : 12;
  const std::int64_t p16 = w >= lo ? 16 * ((w - off + 15) / 16) : 0;
  return p16 < w - room ? p16 + 8 : p16;
}

template <int Left, int Right, class Interior>
void rows32f3(const float* src, std::int64_t step, float* const* dstRows, float* scratch, ImageSize roi,
              const float* taps, int K, int A, int border, const float* value, const Interior& interior) {
  const std::int64_t W = roi.width;
  const int R = K - 1 - A;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const float* s = src + y * step;
    float* d = dstRows[y];
    const FloatBorder<3> b(s, W, K, border, value);
    const std::int64_t r0 = buildEndsC<3>([&](std::int64_t p, int c) { return b.ext(p, c); }, W, K, A, scratch);
    pixels3<Left>(scratch, d, 0, A < W ? A : W, taps, K);
    if (W >= K) {
      interior(s, d + 3 * A, W - K + 1);
      pixels3<Right>(scratch + 3 * r0, d + 3 * (W - R), 0, R, taps, K);
    } else {
      const std::int64_t room = W - A;
      pixels3<Right>(scratch + 3 * r0, d + 3 * A, 0, R < room ? R : room, taps, K);
    }
  }
}

inline StatusCode rowPipeline32fC3(const float* src, int srcStep, float* const* dstRows, ImageSize roi,
                                   const float* kernel, int K, int A, int border, const float* value,
                                   std::uint8_t* buffer) {
  if (const StatusCode st =
          checkRow<float, 3>(src, srcStep, dstRows, roi, kernel, K, A, border, value, 0, DivisorTest::kNone, buffer);
      st != StatusOk)
    return st;
  float* taps = buildTapTable(kernel, K, buffer);
  float* scratch = taps + 24 * K;
  const std::int64_t step = srcStep / 4;
  const std::int64_t W = roi.width;
  if (K == 3 || K == 5) {
    const std::int64_t p8 = blockEnd3(W, K);
    auto interior = [&](const float* s, float* d, std::int64_t N) {
      pixels3<kSecondFirst>(s, d, 0, p8, taps, K);
      if (K == 3)
        pixels3<kProdChain>(s, d, p8, N, taps, K);
      else
        pixels3<kQuadThen5>(s, d, p8, N, taps, K);
    };
    if (K == 3)
      rows32f3<kProdChain, kProdChain>(src, step, dstRows, scratch, roi, taps, K, A, border, value, interior);
    else
      rows32f3<kQuadThen5, kQuadThen5>(src, step, dstRows, scratch, roi, taps, K, A, border, value, interior);
  } else {
    auto interior = [&](const float* s, float* d, std::int64_t N) {
      const std::int64_t n = N - 1;
      const std::int64_t chained = n / 16 * 16 + (n % 16 >= 8 ? 8 : 0);
      pixels3<kProdChain>(s, d, 0, chained, taps, K);
      pixels3<kLanes8>(s, d, chained, N, taps, K);
    };
    rows32f3<kLanes8, kLanes7>(src, step, dstRows, scratch, roi, taps, K, A, border, value, interior);
  }
  return StatusOk;
}

}  // namespace ovk::vision::pipeline

#endif  // OVK_VISION_PIPELINE_ROWS32F3_H
