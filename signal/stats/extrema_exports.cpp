// Extrema entries. The 64-bit-length forms run the 32-bit search over chunks
// and fold each chunk's result into the output under the same comparison rule.
#include <algorithm>
#include <limits>

#include "ovks.h"
#include "signal/stats/extrema.h"
#include "signal/stats/lanes.h"
#include "signal/frame/unaligned.h"

namespace ovk::stats {
namespace {

// Magnitudes of signed integers saturate: 32768 is written as 32767.
template <class T, class U>
T toResult(U v) {
  // Plain searches and float magnitudes have T equal to U and pass straight through. Only integer
  // magnitudes reach the clamp, which must run in the unsigned type before the cast: 32768
  // narrowed directly to int16_t would come out as -32768.
  if constexpr (std::is_same_v<T, U>)
    return v;
  else
    return static_cast<T>(std::min<U>(v, static_cast<U>(std::numeric_limits<T>::max())));
}

// T is deduced from the pointers, so callers name only the mapping and the direction. The result
// stays in a local until the whole input has been read.
template <template <class> class Map, class Op, class T>
StatusCode extremum(const T* x, int len, T* r) {
  // MiniMax loads x[0] before it looks at the length, so a nonzero status has to leave here first.
  if (const StatusCode st = checkVec(len, x, r)) return st;
  typename Map<T>::U v;
  // NoStep leaves the second partial at its start value, and the null pointer keeps it from being
  // stored.
  MiniMax<T, Map<T>, Op, NoStep>(x, len, &v, nullptr);
  store<T>(r, toResult<T>(v));
  return StatusOk;
}

// Both extremes come from one pass. Plain compares in T itself, so MiniMax writes the outputs
// directly, the minimum before the maximum.
template <class T>
StatusCode minMax(const T* x, int len, T* mn, T* mx) {
  if (const StatusCode st = checkVec(len, x, mn, mx)) return st;
  MiniMax<T, Plain<T>, MinStep, MaxStep>(x, len, mn, mx);
  return StatusOk;
}

// Largest chunk the 32-bit searches take: 2^31 bytes less one element.
template <class T>
constexpr int64_t kChunk = (int64_t{1} << 31) / static_cast<int64_t>(sizeof(T)) - 1;

// The output is seeded from the first element, and each chunk's result is folded in as the second
// operand.
template <template <class> class Map, class Op, class T>
StatusCode extremumL(const T* x, int64_t len, T* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  const T x0 = load<T>(x);
  T out = x0;
  // The seed must be a magnitude too, or a negative first element would win every minimum: x0 = -3
  // gives 3. Negating x0 in its own type suits float and double, the types the _L entries use.
  if constexpr (std::is_same_v<Map<T>, Magnitude<T>>) out = MaxStep::one(x0, -x0);
  // For float a chunk is 536870911 elements, so 600000000 elements run as 536870911 and then
  // 63129089. The last count is at least 1 because pos < len.
  for (int64_t pos = 0; pos < len; pos += kChunk<T>) {
    T c;
    extremum<Map, Op>(x + pos, static_cast<int>(std::min(kChunk<T>, len - pos)), &c);
    // A tie or a NaN on either side takes the chunk's value. The seed still counts after a NaN:
    // for 1, NaN, 5 the chunk minimum is 5, and folding it with the seed 1 gives 1.
    out = Op::one(out, c);
  }
  store<T>(r, out);
  return StatusOk;
}

// Same chunk walk as extremumL, with both running values seeded from the first element and no
// mapping.
template <class T>
StatusCode minMaxL(const T* x, int64_t len, T* mn, T* mx) {
  if (const StatusCode st = checkVec(len, x, mn, mx)) return st;
  T lo = load<T>(x), hi = lo;
  for (int64_t pos = 0; pos < len; pos += kChunk<T>) {
    T cl, ch;
    minMax(x + pos, static_cast<int>(std::min(kChunk<T>, len - pos)), &cl, &ch);
    lo = MinStep::one(lo, cl);
    hi = MaxStep::one(hi, ch);
  }
  // Outputs are written only after the last chunk has been read.
  store<T>(mn, lo);
  store<T>(mx, hi);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk;
using stats::extremum;
using stats::extremumL;
using stats::minMax;
using stats::minMaxL;

extern "C" {

OVK_API StatusCode ovksMin_16s(const int16_t* src, int len, int16_t* min) { return extremum<Plain, MinStep>(src, len, min); }
OVK_API StatusCode ovksMin_32s(const int32_t* src, int len, int32_t* min) { return extremum<Plain, MinStep>(src, len, min); }
// NaN is not skipped: 1, NaN gives NaN, while 1, NaN, 5 gives 5 because the comparison with NaN
// keeps the later value.
OVK_API StatusCode ovksMin_32f(const float* src, int len, float* min) { return extremum<Plain, MinStep>(src, len, min); }
OVK_API StatusCode ovksMin_64f(const double* src, int len, double* min) { return extremum<Plain, MinStep>(src, len, min); }
OVK_API StatusCode ovksMin_32f_L(const float* src, int64_t len, float* min) { return extremumL<Plain, MinStep>(src, len, min); }
OVK_API StatusCode ovksMin_64f_L(const double* src, int64_t len, double* min) { return extremumL<Plain, MinStep>(src, len, min); }

OVK_API StatusCode ovksMax_16s(const int16_t* src, int len, int16_t* max) { return extremum<Plain, MaxStep>(src, len, max); }
OVK_API StatusCode ovksMax_32s(const int32_t* src, int len, int32_t* max) { return extremum<Plain, MaxStep>(src, len, max); }
// Zeros tie, so for the two elements +0, -0 the result is -0.
OVK_API StatusCode ovksMax_32f(const float* src, int len, float* max) { return extremum<Plain, MaxStep>(src, len, max); }
OVK_API StatusCode ovksMax_64f(const double* src, int len, double* max) { return extremum<Plain, MaxStep>(src, len, max); }
OVK_API StatusCode ovksMax_32f_L(const float* src, int64_t len, float* max) { return extremumL<Plain, MaxStep>(src, len, max); }
OVK_API StatusCode ovksMax_64f_L(const double* src, int64_t len, double* max) { return extremumL<Plain, MaxStep>(src, len, max); }

// Unsigned elements compare as unsigned, so a byte of 255 is the largest value.
OVK_API StatusCode ovksMinMax_8u(const uint8_t* src, int len, uint8_t* min, uint8_t* max) { return minMax(src, len, min, max); }
OVK_API StatusCode ovksMinMax_16u(const uint16_t* src, int len, uint16_t* min, uint16_t* max) { return minMax(src, len, min, max); }
OVK_API StatusCode ovksMinMax_16s(const int16_t* src, int len, int16_t* min, int16_t* max) { return minMax(src, len, min, max); }
OVK_API StatusCode ovksMinMax_32u(const uint32_t* src, int len, uint32_t* min, uint32_t* max) { return minMax(src, len, min, max); }
OVK_API StatusCode ovksMinMax_32s(const int32_t* src, int len, int32_t* min, int32_t* max) { return minMax(src, len, min, max); }
OVK_API StatusCode ovksMinMax_32f(const float* src, int len, float* min, float* max) { return minMax(src, len, min, max); }
OVK_API StatusCode ovksMinMax_64f(const double* src, int len, double* min, double* max) { return minMax(src, len, min, max); }
OVK_API StatusCode ovksMinMax_32f_L(const float* src, int64_t len, float* min, float* max) { return minMaxL(src, len, min, max); }
OVK_API StatusCode ovksMinMax_64f_L(const double* src, int64_t len, double* min, double* max) { return minMaxL(src, len, min, max); }

// The clamp follows the search, so -32768, -5 gives 5, and 32767 appears only when no element has
// a smaller magnitude.
OVK_API StatusCode ovksMinAbs_16s(const int16_t* src, int len, int16_t* minAbs) { return extremum<Magnitude, MinStep>(src, len, minAbs); }
OVK_API StatusCode ovksMinAbs_32s(const int32_t* src, int len, int32_t* minAbs) { return extremum<Magnitude, MinStep>(src, len, minAbs); }
OVK_API StatusCode ovksMinAbs_32f(const float* src, int len, float* minAbs) { return extremum<Magnitude, MinStep>(src, len, minAbs); }
OVK_API StatusCode ovksMinAbs_64f(const double* src, int len, double* minAbs) { return extremum<Magnitude, MinStep>(src, len, minAbs); }
OVK_API StatusCode ovksMinAbs_32f_L(const float* src, int64_t len, float* minAbs) { return extremumL<Magnitude, MinStep>(src, len, minAbs); }
OVK_API StatusCode ovksMinAbs_64f_L(const double* src, int64_t len, double* minAbs) { return extremumL<Magnitude, MinStep>(src, len, minAbs); }

// -32768, 100 compares as 32768 against 100 and is stored as 32767.
OVK_API StatusCode ovksMaxAbs_16s(const int16_t* src, int len, int16_t* maxAbs) { return extremum<Magnitude, MaxStep>(src, len, maxAbs); }
OVK_API StatusCode ovksMaxAbs_32s(const int32_t* src, int len, int32_t* maxAbs) { return extremum<Magnitude, MaxStep>(src, len, maxAbs); }
OVK_API StatusCode ovksMaxAbs_32f(const float* src, int len, float* maxAbs) { return extremum<Magnitude, MaxStep>(src, len, maxAbs); }
OVK_API StatusCode ovksMaxAbs_64f(const double* src, int len, double* maxAbs) { return extremum<Magnitude, MaxStep>(src, len, maxAbs); }
OVK_API StatusCode ovksMaxAbs_32f_L(const float* src, int64_t len, float* maxAbs) { return extremumL<Magnitude, MaxStep>(src, len, maxAbs); }
OVK_API StatusCode ovksMaxAbs_64f_L(const double* src, int64_t len, double* maxAbs) { return extremumL<Magnitude, MaxStep>(src, len, maxAbs); }

}  // extern "C"
