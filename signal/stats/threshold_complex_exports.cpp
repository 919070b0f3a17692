// Complex clipping thresholds: the magnitude is limited from one side and the
// phase kept. GT scales elements with re^2 + im^2 > level^2 down onto the
// circle of radius level, LT scales those below it up (a zero element goes to
// (level, im)); an element on the circle, and a NaN element, stay as they are.
#include <cmath>
#include <type_traits>

#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/threshold_ops.h"

namespace ovk::stats {
namespace {

// 16sc: f = sqrt(level^2 / m) in double, each component sign(c) trunc(|c| f
// + K) saturated, with K a hair above zero for GT (truncation, so the result
// never leaves the disc) and a hair below one for LT (rounding up, so it
// never falls inside it).
inline int16_t scale16(int16_t c, double f, bool greater) {
  const double k = greater ? 1.25e-11 : 0.9999999999582077;
  const double t = std::trunc(std::fabs(double(c)) * f + k);
  const double v = c < 0 ? -t : t;
  return static_cast<int16_t>(v > 32767.0 ? 32767.0 : (v < -32768.0 ? -32768.0 : v));
}

template <class C>
inline C scaleTo(const C& z, PartOf<C> level, bool greater) {
  using T = PartOf<C>;
  const auto m = sqMag(z);
  if (!greater && m == 0) return {level, z.im};
  if constexpr (std::is_integral_v<T>) {
    const double f = std::sqrt(double(sqLevel<C>(level)) / double(m));
    return {scale16(z.re, f, greater), scale16(z.im, f, greater)};
  } else if constexpr (std::is_same_v<T, float>) {
    const float f = level / std::sqrt(m);
    return {z.re * f, z.im * f};
  } else {
    const double f = std::sqrt(level * level / m);
    return {z.re * f, z.im * f};
  }
}

template <bool kGreater, class C>
void clipComplex(const C* src, C* dst, int64_t len, PartOf<C> level) {
  if (level == 0) {
    if constexpr (kGreater)
      mapEach(src, dst, len, [](C) { return C{}; });
    else if (src != dst)
      mapEach(src, dst, len, [](C z) { return z; });
    return;
  }
  const auto l2 = sqLevel<C>(level);
  mapEach(src, dst, len, [=](C z) {
    const auto m = sqMag(z);
    return (kGreater ? m > l2 : m < l2) ? scaleTo(z, level, kGreater) : z;
  });
}

template <class C>
StatusCode clipC(const C* src, C* dst, int len, PartOf<C> level, CmpOp op) {
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  if (op != CmpLess && op != CmpGreater) return StatusBadArgument;
  if (level < 0) return StatusNegativeLevel;
  if (op == CmpGreater)
    clipComplex<true>(src, dst, len, level);
  else
    clipComplex<false>(src, dst, len, level);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksThreshold_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level, CmpOp relOp) { return clipC(src, dst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_32fc(const Complex32f* src, Complex32f* dst, int len, float level, CmpOp relOp) { return clipC(src, dst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_64fc(const Complex64f* src, Complex64f* dst, int len, double level, CmpOp relOp) { return clipC(src, dst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_16sc_I(Complex16s* srcDst, int len, int16_t level, CmpOp relOp) { return clipC(srcDst, srcDst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_32fc_I(Complex32f* srcDst, int len, float level, CmpOp relOp) { return clipC(srcDst, srcDst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_64fc_I(Complex64f* srcDst, int len, double level, CmpOp relOp) { return clipC(srcDst, srcDst, len, level, relOp); }
OVK_API StatusCode ovksThreshold_LT_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level) { return clipC(src, dst, len, level, CmpLess); }
OVK_API StatusCode ovksThreshold_LT_32fc(const Complex32f* src, Complex32f* dst, int len, float level) { return clipC(src, dst, len, level, CmpLess); }
OVK_API StatusCode ovksThreshold_LT_64fc(const Complex64f* src, Complex64f* dst, int len, double level) { return clipC(src, dst, len, level, CmpLess); }
OVK_API StatusCode ovksThreshold_LT_16sc_I(Complex16s* srcDst, int len, int16_t level) { return clipC(srcDst, srcDst, len, level, CmpLess); }
OVK_API StatusCode ovksThreshold_LT_32fc_I(Complex32f* srcDst, int len, float level) { return clipC(srcDst, srcDst, len, level, CmpLess); }
OVK_API StatusCode ovksThreshold_LT_64fc_I(Complex64f* srcDst, int len, double level) { return clipC(srcDst, srcDst, len, level, CmpLess); }
OVK_API StatusCode ovksThreshold_GT_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level) { return clipC(src, dst, len, level, CmpGreater); }
OVK_API StatusCode ovksThreshold_GT_32fc(const Complex32f* src, Complex32f* dst, int len, float level) { return clipC(src, dst, len, level, CmpGreater); }
OVK_API StatusCode ovksThreshold_GT_64fc(const Complex64f* src, Complex64f* dst, int len, double level) { return clipC(src, dst, len, level, CmpGreater); }
OVK_API StatusCode ovksThreshold_GT_16sc_I(Complex16s* srcDst, int len, int16_t level) { return clipC(srcDst, srcDst, len, level, CmpGreater); }
OVK_API StatusCode ovksThreshold_GT_32fc_I(Complex32f* srcDst, int len, float level) { return clipC(srcDst, srcDst, len, level, CmpGreater); }
OVK_API StatusCode ovksThreshold_GT_64fc_I(Complex64f* srcDst, int len, double level) { return clipC(srcDst, srcDst, len, level, CmpGreater); }

}  // extern "C"
