// A three-channel gradient image reduced to one channel by a norm across
// the channels of each pixel: GradNormInf the largest channel (32f: of the
// magnitudes), GradNormL1 the rounded mean in fixed point (8u: (s * 1365 +
// 2048) >> 12, 16u: (s * 5461 + 8192) >> 14; 32f: the plain sum of the
// magnitudes, left to right), GradNormL2 the root mean square: the exact
// integer sum of squares (32f: (c0 c0 + c1 c1) + c2 c2 for the pixels in
// whole groups of eight from the row start, fused multiply-adds for the
// rest and for every pixel of a destination row that overlaps its source
// row) converted to float, times 0.33333334f, its single-precision square
// root, and for the integer types rounded to nearest even and saturated.
#ifndef OVK_VISION_FIXED_COLOR_GRADIENT_H
#define OVK_VISION_FIXED_COLOR_GRADIENT_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::fixed {

namespace hn = hwy::HWY_NAMESPACE;

constexpr float kThird = 0.33333334f;

// Square roots of n floats in place, rounded to nearest even, saturated
// into T (integers) or stored as they are (float).
template <class T>
inline void rootsOut(float* q, T* d, int n) {
  const hn::ScalableTag<float> df;
  const int L = static_cast<int>(hn::Lanes(df));
  int i = 0;
  for (; i + L <= n; i += L) hn::StoreU(hn::Sqrt(hn::LoadU(df, q + i)), df, q + i);
  for (; i < n; ++i) q[i] = std::sqrt(q[i]);
  if constexpr (std::is_floating_point_v<T>) {
    for (int k = 0; k < n; ++k) ovk::store<T>(d + k, q[k]);
  } else {
    constexpr float kHi = std::is_same_v<T, std::uint8_t> ? 255.0f : 65535.0f;
    i = 0;
    for (; i + L <= n; i += L) hn::StoreU(hn::Round(hn::LoadU(df, q + i)), df, q + i);
    for (; i < n; ++i) {
      // Nearest, ties to even, whatever the caller's rounding mode.
      float r = std::floor(q[i]);
      const float f = q[i] - r;
      if (f > 0.5f || (f == 0.5f && std::fmod(r, 2.0f) != 0.0f)) r += 1.0f;
      q[i] = r;
    }
    for (int k = 0; k < n; ++k) ovk::store<T>(d + k, static_cast<T>(q[k] > kHi ? kHi : q[k]));
  }
}

template <class T>
void gradientRow(const T* s, T* d, int w, int norm, bool overlap) {
  auto c = [&](int x, int ch) { return ovk::load<T>(s + 3 * std::int64_t{x} + ch); };
  if constexpr (std::is_floating_point_v<T>) {
    if (norm == 0) {
      for (int x = 0; x < w; ++x) {
        float m = std::fabs(c(x, 0));
        const float b = std::fabs(c(x, 1)), e = std::fabs(c(x, 2));
        m = b > m ? b : m;
        m = e > m ? e : m;
        ovk::store<float>(d + x, m);
      }
    } else if (norm == 1) {
      for (int x = 0; x < w; ++x) ovk::store<float>(d + x, (std::fabs(c(x, 0)) + std::fabs(c(x, 1))) + std::fabs(c(x, 2)));
    } else {
      constexpr int kBlock = 256;
      float q[kBlock];
      const int plain = overlap ? 0 : w / 8 * 8;
      for (int x0 = 0; x0 < w; x0 += kBlock) {
        const int n = w - x0 < kBlock ? w - x0 : kBlock;
        for (int k = 0; k < n; ++k) {
          const int x = x0 + k;
          const float a = c(x, 0), b = c(x, 1), e = c(x, 2);
          const float sq = x < plain ? (a * a + b * b) + e * e : std::fma(e, e, std::fma(b, b, a * a));
          q[k] = sq * kThird;
        }
        rootsOut<float>(q, d + x0, n);
      }
    }
  } else {
    if (norm == 0) {
      for (int x = 0; x < w; ++x) {
        T m = c(x, 0);
        m = c(x, 1) > m ? c(x, 1) : m;
        m = c(x, 2) > m ? c(x, 2) : m;
        ovk::store<T>(d + x, m);
      }
    } else if (norm == 1) {
      constexpr std::uint32_t kMul = sizeof(T) == 1 ? 1365 : 5461, kRound = sizeof(T) == 1 ? 2048 : 8192;
      constexpr int kShift = sizeof(T) == 1 ? 12 : 14;
      for (int x = 0; x < w; ++x) {
        const std::uint32_t sum = std::uint32_t{c(x, 0)} + c(x, 1) + c(x, 2);
        ovk::store<T>(d + x, static_cast<T>((sum * kMul + kRound) >> kShift));
      }
    } else {
      constexpr int kBlock = 256;
      float q[kBlock];
      for (int x0 = 0; x0 < w; x0 += kBlock) {
        const int n = w - x0 < kBlock ? w - x0 : kBlock;
        for (int k = 0; k < n; ++k) {
          const int x = x0 + k;
          const std::uint64_t a = c(x, 0), b = c(x, 1), e = c(x, 2);
          q[k] = static_cast<float>(a * a + b * b + e * e) * kThird;
        }
        rootsOut<T>(q, d + x0, n);
      }
    }
  }
}

template <class T>
StatusCode gradientColorToGray(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int norm) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr int e = static_cast<int>(sizeof(T));
  if (srcStep < std::int64_t{3} * roi.width * e || dstStep < std::int64_t{roi.width} * e) return StatusBadStep;
  if (e > 1 && (srcStep % e != 0 || dstStep % e != 0)) return StatusStepNotElementMultiple;
  if (static_cast<unsigned>(norm) > 2u) return StatusBadArgument;
  for (int y = 0; y < roi.height; ++y) {
    const T* s = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) + std::int64_t{y} * srcStep);
    T* d = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) + std::int64_t{y} * dstStep);
    const auto sb = reinterpret_cast<std::uintptr_t>(s), db = reinterpret_cast<std::uintptr_t>(d);
    const bool overlap = db < sb + std::uintptr_t(3) * roi.width * e && sb < db + std::uintptr_t(roi.width) * e;
    gradientRow<T>(s, d, roi.width, norm, overlap);
  }
  return StatusOk;
}

}  // namespace ovk::vision::fixed

#endif  // OVK_VISION_FIXED_COLOR_GRADIENT_H
