// Absolute-value thresholds, symmetric around zero: LTAbs pushes small
// magnitudes out to the level keeping the sign, GTAbs clamps to
// [-level, level], LTAbsVal replaces small magnitudes by a value.
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/threshold_ops.h"

namespace ovk::stats {
namespace {

template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 8, int64_t, int32_t>;

template <class T>
inline BitsOf<T> toBits(T x) {
  BitsOf<T> b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}
template <class T>
inline T fromBits(BitsOf<T> b) {
  T x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// LTAbs. Floats work on bit patterns: the larger of |x|'s and the level's
// patterns as signed integers, with x's sign put back. So a NaN (pattern
// above every number) stays, +-0 becomes +-level and a -0 level (a negative
// pattern) changes nothing. Integers replace exactly -level < x < level.
template <class T>
inline T ltAbs(T x, T level) {
  if constexpr (std::is_floating_point_v<T>) {
    using B = BitsOf<T>;
    constexpr B kSign = std::numeric_limits<B>::min();
    const B b = toBits(x), mag = b & ~kSign, lv = toBits(level);
    return fromBits<T>((mag > lv ? mag : lv) | (b & kSign));
  } else {
    return (x > -level && x < level) ? (x < 0 ? T(-level) : level) : x;
  }
}

// GTAbs. 32f: min with the level, then max with -level, each keeping the
// element only when strictly inside, so NaN becomes +level. 64f: max of -level
// and x, then min of level and that, each taking the level only when strictly
// beyond, so NaN stays. Integers clamp exactly.
template <class T>
inline T gtAbs(T x, T level) {
  const T lo = T(-level);
  if constexpr (std::is_same_v<T, float>) {
    const T a = x < level ? x : level;
    return a > lo ? a : lo;
  } else {
    const T a = lo > x ? lo : x;
    return level < a ? level : a;
  }
}

// Magnitude saturated to the type's largest value (floats: sign cleared), so
// the most negative integer is never below a level.
template <class T>
inline T satAbs(T x) {
  if constexpr (std::is_floating_point_v<T>)
    return fromBits<T>(toBits(x) & std::numeric_limits<BitsOf<T>>::max());
  else
    return x == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : T(x < 0 ? -x : x);
}

template <class T, class F>
StatusCode absLevel(const T* src, T* dst, int64_t len, T level, F f) {
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  if (level < 0) return StatusNegativeLevel;
  mapEach(src, dst, len, [=](T x) { return f(x, level); });
  return StatusOk;
}

template <class T>
StatusCode ltAbsCall(const T* src, T* dst, int len, T level) {
  return absLevel(src, dst, len, level, ltAbs<T>);
}
template <class T>
StatusCode gtAbsCall(const T* src, T* dst, int len, T level) {
  return absLevel(src, dst, len, level, gtAbs<T>);
}

// 64-bit lengths: the length is tested first; the rule is element-wise, so
// one pass gives what chunks of the 32-bit form would.
template <class T>
StatusCode ltAbsL(const T* src, T* dst, int64_t len, T level) {
  if (len < 1) return StatusBadSize;
  return absLevel(src, dst, len, level, ltAbs<T>);
}

template <class T>
StatusCode ltAbsVal(const T* src, T* dst, int len, T level, T value) {
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  mapEach(src, dst, len, [=](T x) { return satAbs(x) < level ? value : x; });
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksThreshold_LTAbs_16s(const int16_t* src, int16_t* dst, int len, int16_t level) { return ltAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_32s(const int32_t* src, int32_t* dst, int len, int32_t level) { return ltAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_32f(const float* src, float* dst, int len, float level) { return ltAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_64f(const double* src, double* dst, int len, double level) { return ltAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_16s_I(int16_t* srcDst, int len, int16_t level) { return ltAbsCall(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_32s_I(int32_t* srcDst, int len, int32_t level) { return ltAbsCall(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_32f_I(float* srcDst, int len, float level) { return ltAbsCall(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_64f_I(double* srcDst, int len, double level) { return ltAbsCall(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_32f_L(const float* src, float* dst, int64_t len, float level) { return ltAbsL(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_64f_L(const double* src, double* dst, int64_t len, double level) { return ltAbsL(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_32f_I_L(float* srcDst, int64_t len, float level) { return ltAbsL(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTAbs_64f_I_L(double* srcDst, int64_t len, double level) { return ltAbsL(srcDst, srcDst, len, level); }

OVK_API StatusCode ovksThreshold_GTAbs_16s(const int16_t* src, int16_t* dst, int len, int16_t level) { return gtAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GTAbs_32s(const int32_t* src, int32_t* dst, int len, int32_t level) { return gtAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GTAbs_32f(const float* src, float* dst, int len, float level) { return gtAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GTAbs_64f(const double* src, double* dst, int len, double level) { return gtAbsCall(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_GTAbs_16s_I(int16_t* srcDst, int len, int16_t level) { return gtAbsCall(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_GTAbs_32s_I(int32_t* srcDst, int len, int32_t level) { return gtAbsCall(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_GTAbs_32f_I(float* srcDst, int len, float level) { return gtAbsCall(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_GTAbs_64f_I(double* srcDst, int len, double level) { return gtAbsCall(srcDst, srcDst, len, level); }

OVK_API StatusCode ovksThreshold_LTAbsVal_16s(const int16_t* src, int16_t* dst, int len, int16_t level, int16_t value) { return ltAbsVal(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTAbsVal_32s(const int32_t* src, int32_t* dst, int len, int32_t level, int32_t value) { return ltAbsVal(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTAbsVal_32f(const float* src, float* dst, int len, float level, float value) { return ltAbsVal(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTAbsVal_64f(const double* src, double* dst, int len, double level, double value) { return ltAbsVal(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTAbsVal_16s_I(int16_t* srcDst, int len, int16_t level, int16_t value) { return ltAbsVal(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTAbsVal_32s_I(int32_t* srcDst, int len, int32_t level, int32_t value) { return ltAbsVal(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTAbsVal_32f_I(float* srcDst, int len, float level, float value) { return ltAbsVal(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTAbsVal_64f_I(double* srcDst, int len, double level, double value) { return ltAbsVal(srcDst, srcDst, len, level, value); }

}  // extern "C"
