// Window standard deviations read from an integral image and its squared
// integral image, for upright and 45-degree windows at every position.
//
// Float outputs form the mean and variance in double from the window sums
// (the square of the mean fused into the subtraction), round the variance
// to single precision and take its square root. The integer output does the
// same in single precision and rounds the scaled deviation by adding 0.5
// before truncating, so halves go up.
#ifndef OVK_VISION_INTEGRAL_STDDEV_H
#define OVK_VISION_INTEGRAL_STDDEV_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovktypes.h"
#include "vision/integral/integral.h"

namespace ovk::vision::integral {

// Window sum of four corner elements, (a - b) - (c - d): wrapping for int32,
// single or double precision for floats.
template <class T>
inline T cornerSum(T a, T b, T c, T d) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    const auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
    return static_cast<std::int32_t>((u(a) - u(b)) - (u(c) - u(d)));
  } else {
    return (a - b) - (c - d);
  }
}

// 2^-scaleFactor in single precision: 1/2^sf for sf >= 0 (0 once 2^sf
// overflows), 2^-sf otherwise (infinity once it overflows).
inline float scaleOf(std::int32_t sf) {
  if (sf >= 0) return sf >= 128 ? 0.0f : 1.0f / std::ldexp(1.0f, sf);
  return sf <= -128 ? HUGE_VALF : std::ldexp(1.0f, -sf);
}

// Truncation toward zero into int32, saturating where the value has no
// int32 image (only reachable with a negative scale factor).
inline std::int32_t truncSat(float v) {
  if (!(v < 2147483648.0f)) return v != v ? 0 : INT32_MAX;
  if (v < -2147483648.0f) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

template <class I, class Q, class D, bool kTilted>
StatusCode rectStdDev(const I* pSrc, std::int32_t srcStep, const Q* pSqr, std::int32_t sqrStep, D* pDst,
                      std::int32_t dstStep, ImageSize roi, ImageRect rect, std::int32_t scaleFactor) {
  if (pSrc == nullptr || pDst == nullptr || pSqr == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  constexpr std::int64_t kE = sizeof(Q);
  const std::int64_t len = kTilted ? std::int64_t(rect.x) + rect.y + roi.width + rect.width + rect.height - 1
                                   : std::int64_t(rect.x) + roi.width + rect.width;
  if (srcStep < 4 * len || dstStep < 4 * std::int64_t(roi.width) || sqrStep < kE * len) return StatusBadStep;
  if (srcStep % 4 != 0 || dstStep % 4 != 0 || sqrStep % kE != 0) return StatusStepNotElementMultiple;
  if (rect.x < 0 || rect.y < 0 || rect.width < 1 || rect.height < 1) return StatusBadSize;

  const std::int32_t w = rect.width, h = rect.height;
  const std::uint32_t nu = static_cast<std::uint32_t>(w) * static_cast<std::uint32_t>(h) * (kTilted ? 2u : 1u);
  const std::int32_t n = static_cast<std::int32_t>(nu);
  // Corner offsets (row, column) of the window of position (0, 0), in the
  // order of the sum: first, second, third, fourth.
  std::int64_t r[4], c[4];
  if constexpr (kTilted) {
    const std::int64_t r0 = std::int64_t(rect.x) + rect.y, c0 = std::int64_t(rect.x) - rect.y;
    r[0] = r0, c[0] = c0;
    r[1] = r0 + h, c[1] = c0 - h;
    r[2] = r0 + w, c[2] = c0 + w;
    r[3] = r0 + w + h, c[3] = c0 + w - h;
  } else {
    const std::int64_t r0 = rect.y, c0 = rect.x;
    r[0] = r0, c[0] = c0;
    r[1] = r0, c[1] = c0 + w;
    r[2] = r0 + h, c[2] = c0;
    r[3] = r0 + h, c[3] = c0 + w;
  }
  const double invD = 1.0 / static_cast<double>(n);
  const float invF = 1.0f / static_cast<float>(n);
  const float scale = scaleOf(scaleFactor);
  for (std::int32_t j = 0; j < roi.height; ++j) {
    const I* ip[4];
    const Q* qp[4];
    for (int k = 0; k < 4; ++k) {
      ip[k] = rowAt(pSrc, srcStep, r[k] + j) + c[k];
      qp[k] = rowAt(pSqr, sqrStep, r[k] + j) + c[k];
    }
    D* out = rowAt(pDst, dstStep, j);
    for (std::int32_t i = 0; i < roi.width; ++i) {
      const I s =
          cornerSum(ovk::load<I>(ip[0] + i), ovk::load<I>(ip[1] + i), ovk::load<I>(ip[2] + i), ovk::load<I>(ip[3] + i));
      const Q sq =
          cornerSum(ovk::load<Q>(qp[0] + i), ovk::load<Q>(qp[1] + i), ovk::load<Q>(qp[2] + i), ovk::load<Q>(qp[3] + i));
      if constexpr (std::is_same_v<D, float>) {
        const double m = invD * static_cast<double>(s);
        const float v = static_cast<float>(std::fma(-m, m, invD * static_cast<double>(sq)));
        ovk::store<D>(out + i, std::sqrt(v > 0.0f ? v : 0.0f));
      } else {
        const float m = invF * static_cast<float>(s);
        const float v = std::fma(-m, m, invF * static_cast<float>(sq));
        const float d = std::sqrt(v > 0.0f ? v : 0.0f);
        ovk::store<D>(out + i, truncSat(std::fma(d, scale, 0.5f)));
      }
    }
  }
  return StatusOk;
}

}  // namespace ovk::vision::integral

#endif  // OVK_VISION_INTEGRAL_STDDEV_H
