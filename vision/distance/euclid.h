// Exact Euclidean distance transform: for every pixel the distance to the
// nearest zero pixel of the 8-bit source, in single precision. Separable:
// squared distances along every column (integers, exact), then along every
// row the lower envelope of the parabolas f(q) + (x - q)^2 over them, then
// a square root of every value. The envelope arithmetic is single
// precision in a fixed order (two sums, a difference, a product by a
// tabulated 0.5 / distance), so results are reproducible to the bit.
//
// The work buffer holds, for the column pass, the running distance of
// every column; for the row pass the square and inverse tables, a copy of
// the row and the envelope's vertices and boundaries. The destination holds
// the column pass's distances to the next zero below between the scans.
#ifndef OVK_VISION_DISTANCE_EUCLID_H
#define OVK_VISION_DISTANCE_EUCLID_H

#include <cstdint>
#include <limits>

#include "ovks.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::distance {

// Work bytes for a w x h image, 32 bytes of alignment slack included.
constexpr std::int32_t euclidBufferSize(std::int32_t w, std::int32_t h) {
  const std::int32_t m = w > h ? w : h;
  return 52 * ((m + 3) / 4 * 4) + 28 * h + 84;
}

inline void euclidTransform(const std::uint8_t* src, std::int64_t srcStep, std::uint8_t* dst, std::int64_t dstStep,
                            std::int64_t w, std::int64_t h, std::uint8_t* buffer) {
  constexpr float kFmax = std::numeric_limits<float>::max();
  std::uint8_t* work = buffer + ((32 - reinterpret_cast<std::uintptr_t>(buffer) % 32) % 32);
  const auto row = [&](std::int64_t y) { return dst + y * dstStep; };

  // Column pass. Upward: down(y), the distance to the nearest zero at or
  // below row y (at least h where there is none), stored in the destination.
  for (std::int64_t y = h - 1; y >= 0; --y) {
    const std::uint8_t* s = src + y * srcStep;
    std::uint8_t* d = row(y);
    if (y == h - 1) {
      for (std::int64_t x = 0; x < w; ++x) store<std::int32_t>(d + 4 * x, s[x] == 0 ? 0 : std::int32_t(h));
    } else {
      const std::uint8_t* below = row(y + 1);
      for (std::int64_t x = 0; x < w; ++x)
        store<std::int32_t>(d + 4 * x, s[x] == 0 ? 0 : load<std::int32_t>(below + 4 * x) + 1);
    }
  }
  // Downward: dist = min(dist + 1, down(y)), squared, Fmax where the column
  // has no zero.
  {
    std::int32_t* dist = reinterpret_cast<std::int32_t*>(work);
    for (std::int64_t x = 0; x < w; ++x) dist[x] = std::int32_t(h - 1);
    const std::int32_t last = std::int32_t(h - 1);
    for (std::int64_t y = 0; y < h; ++y) {
      std::uint8_t* d = row(y);
      for (std::int64_t x = 0; x < w; ++x) {
        const std::int32_t down = load<std::int32_t>(d + 4 * x), up = dist[x] + 1;
        const std::int32_t v = up < down ? up : down;
        dist[x] = v;
        const std::uint32_t sq = std::uint32_t(v) * std::uint32_t(v);
        store<float>(d + 4 * x, v <= last ? float(sq) : kFmax);
      }
    }
  }

  // Row pass.
  float* sq = reinterpret_cast<float*>(work);
  float* inv = sq + w;
  float* f = inv + w;
  float* z = f + w;
  std::int32_t* v = reinterpret_cast<std::int32_t*>(z + w + 1);
  for (std::int64_t i = 0; i < w; ++i) {
    sq[i] = float(std::uint32_t(i) * std::uint32_t(i));
    inv[i] = i == 0 ? 0.0f : float(0.5 / double(i));
  }
  for (std::int64_t y = 0; y < h; ++y) {
    std::uint8_t* d = row(y);
    for (std::int64_t q = 0; q < w; ++q) f[q] = load<float>(d + 4 * q);
    std::int64_t k = 0;
    v[0] = 0;
    z[0] = -kFmax;
    z[1] = kFmax;
    for (std::int64_t q = 1; q < w; ++q) {
      float s;
      for (;;) {
        const std::int32_t p = v[k];
        s = ((f[q] + sq[q]) - (f[p] + sq[p])) * inv[q - p];
        // The boundary never falls below -Fmax / 2, so k stays above 0 here.
        if (s > z[k] || k == 0) break;
        --k;
      }
      ++k;
      v[k] = std::int32_t(q);
      z[k] = s;
      z[k + 1] = kFmax;
    }
    k = 0;
    for (std::int64_t q = 0; q < w; ++q) {
      while (z[k + 1] < float(q)) ++k;
      const std::int64_t p = v[k], dq = q > p ? q - p : p - q;
      store<float>(d + 4 * q, f[p] + sq[dq]);
    }
  }
  for (std::int64_t y = 0; y < h; ++y) {
    float* d = reinterpret_cast<float*>(row(y));
    ovksSqrt_32f(d, d, std::int32_t(w));
  }
}

}  // namespace ovk::vision::distance

#endif  // OVK_VISION_DISTANCE_EUCLID_H
