// Exact Euclidean distance transform: for every pixel the distance to the
// nearest zero pixel of the 8-bit source, in single precision. Separable:
// squared distances along every column (integers, exact), then along every
// row the lower envelope of the parabolas f(q) + (x - q)^2 over them, then
// a square root of every value. The envelope arithmetic is single
// precision in a fixed order (two sums, a difference, a product by a
// tabulated 0.5 / distance), so results are reproducible to the bit.
//
// The destination holds the column distances (int32) between the passes;
// the work buffer holds the row pass's square and inverse tables, the row's
// squared distances and the envelope's vertices and boundaries.
#ifndef OVK_VISION_DISTANCE_EUCLID_H
#define OVK_VISION_DISTANCE_EUCLID_H

#include <cstdint>
#include <limits>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::distance {

// Work bytes for a w x h image, 32 bytes of alignment slack included.
constexpr std::int32_t euclidBufferSize(std::int32_t w, std::int32_t h) {
  const std::int32_t m = w > h ? w : h;
  return 52 * ((m + 3) / 4 * 4) + 28 * h + 84;
}

namespace hn = hwy::HWY_NAMESPACE;

// f = the squares of the row's column distances (Fmax above last), fs =
// f + sq. float(c) is exact, so the float product is the square rounded
// once, as the 32-bit integer square converted to float.
inline void squares(const std::uint8_t* d, float* f, float* fs, const float* sq, std::int64_t w, std::int32_t last) {
  constexpr float kFmax = std::numeric_limits<float>::max();
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const std::int64_t N = std::int64_t(hn::Lanes(df));
  const auto lastV = hn::Set(di, last);
  const auto fmax = hn::Set(df, kFmax);
  std::int64_t q = 0;
  for (; q + N <= w; q += N) {
    const auto c = hn::LoadU(di, reinterpret_cast<const std::int32_t*>(d + 4 * q));
    const auto fc = hn::ConvertTo(df, c);
    const auto fv = hn::IfThenElse(hn::RebindMask(df, hn::Gt(c, lastV)), fmax, hn::Mul(fc, fc));
    hn::StoreU(fv, df, f + q);
    hn::StoreU(hn::Add(fv, hn::LoadU(df, sq + q)), df, fs + q);
  }
  for (; q < w; ++q) {
    const std::int32_t c = load<std::int32_t>(d + 4 * q);
    const float fc = float(c);
    f[q] = c <= last ? fc * fc : kFmax;
    fs[q] = f[q] + sq[q];
  }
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
  // Downward, in place: dist(y) = min(dist(y - 1) + 1, down(y)) from
  // dist(-1) = h - 1. A distance above h - 1 means the column has no zero;
  // the row pass squares the distances as it reads them.
  for (std::int64_t y = 0; y < h; ++y) {
    std::uint8_t* d = row(y);
    const std::uint8_t* up = y > 0 ? row(y - 1) : nullptr;
    for (std::int64_t x = 0; x < w; ++x) {
      const std::int32_t u = up ? load<std::int32_t>(up + 4 * x) + 1 : std::int32_t(h);
      const std::int32_t down = load<std::int32_t>(d + 4 * x);
      store<std::int32_t>(d + 4 * x, u < down ? u : down);
    }
  }

  // Row pass: f is the row of squared column distances (Fmax for a column
  // without zero), fs = f + sq, the parabolas' values at the origin.
  const std::int32_t last = std::int32_t(h - 1);
  float* sq = reinterpret_cast<float*>(work);
  float* inv = sq + w;
  float* f = inv + w;
  float* fs = f + w;
  float* z = fs + w;
  // Envelope vertices with their parabolas' origin values, side by side so
  // that a pop reads both at once.
  struct Vertex {
    float fs;
    std::int32_t v;
  };
  Vertex* v = reinterpret_cast<Vertex*>(z + w + 1);
  for (std::int64_t i = 0; i < w; ++i) {
    // float(i) is exact, so the float product is the square rounded once,
    // as the 32-bit integer square converted to float.
    sq[i] = float(i) * float(i);
    inv[i] = i == 0 ? 0.0f : float(0.5 / double(i));
  }
  for (std::int64_t y = 0; y < h; ++y) {
    std::uint8_t* d = row(y);
    squares(d, f, fs, sq, w, last);
    std::int64_t k = 0;
    v[0] = {fs[0], 0};
    z[0] = -kFmax;
    z[1] = kFmax;
    float top = fs[0];  // the last vertex's fs
    std::int32_t at = 0;  // and its position
    for (std::int64_t q = 1; q < w; ++q) {
      const float fq = fs[q];
      float s;
      for (;;) {
        s = (fq - top) * inv[q - at];
        // s is never below -Fmax / 2 (every f is at most Fmax and every sum
        // finite), so z[0] = -Fmax ends the loop before k falls below 0.
        if (s > z[k]) break;
        --k;
        top = v[k].fs, at = v[k].v;
      }
      ++k;
      v[k] = {fq, std::int32_t(q)};
      z[k] = s;
      z[k + 1] = kFmax;
      top = fq, at = std::int32_t(q);
    }
    // Parabola j covers the q with z[j] < q <= z[j + 1]; sq[|q - p|] is
    // the product float(q - p) squared.
    std::int64_t q = 0;
    for (std::int64_t j = 0; q < w; ++j) {
      const std::int64_t p = v[j].v;
      const float fp = f[p], end = z[j + 1];
      const std::int64_t e = !(end < float(w - 1)) ? w : end < 0.0f ? 0 : std::int64_t(end) + 1;
      for (; q < e; ++q) {
        const float dq = float(q - p);
        store<float>(d + 4 * q, fp + dq * dq);
      }
    }
  }
  for (std::int64_t y = 0; y < h; ++y) {
    float* d = reinterpret_cast<float*>(row(y));
    ovksSqrt_32f(d, d, std::int32_t(w));
  }
}

}  // namespace ovk::vision::distance

#endif  // OVK_VISION_DISTANCE_EUCLID_H
