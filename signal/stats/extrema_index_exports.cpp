// Extrema with the position of their first occurrence. A running extreme and
// its position change together, only when an element compares strictly
// beyond it, so NaN elements never win and ties keep the earlier position.
// Without a position pointer the single-extreme forms are the plain extrema.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/stats/extrema.h"
#include "signal/stats/lanes.h"
#include "signal/frame/unaligned.h"

namespace ovk::stats {
namespace {

struct Below {
  template <class U>
  static bool beyond(U v, U cur) {
    return v < cur;
  }
};
struct Above {
  template <class U>
  static bool beyond(U v, U cur) {
    return v > cur;
  }
};

// Magnitudes: float sign bit cleared; integers saturated to the type's
// largest value.
template <class T>
T magnitude(T v) {
  if constexpr (std::is_floating_point_v<T>)
    return std::fabs(v);
  else
    return v == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : static_cast<T>(v < 0 ? -v : v);
}

// The running extreme over [first, len) starting from (cur, pos).
template <class Cmp, bool Abs, class T, class I>
void scanFrom(const T* x, I first, I len, T* cur, I* pos) {
  T c = load<T>(cur);
  I p = load<I>(pos);
  for (I i = first; i < len; ++i) {
    const T e = load<T>(x + i);
    const T v = Abs ? magnitude(e) : e;
    if (Cmp::beyond(v, c)) c = v, p = i;
  }
  store<T>(cur, c);
  store<I>(pos, p);
}

// Start value: the first element (its saturated magnitude for integers);
// float magnitudes start from +infinity (minimum) or 0 (maximum), so NaN
// elements are skipped wherever they stand.
template <class Cmp, bool Abs, class T>
T startValue(const T* x) {
  if constexpr (Abs && std::is_floating_point_v<T>)
    return std::is_same_v<Cmp, Below> ? std::numeric_limits<T>::infinity() : T(0);
  else
    return Abs ? magnitude(load<T>(x)) : load<T>(x);
}

template <class T, class I>
I firstEqual(const T* x, I len, T v);

// The extreme of x in the scan's sense (NaN elements never win) by vector
// lanes that each keep their running extreme, for a first element that is
// not NaN; equal to the scan's final value as a comparison, not always in
// its bits (zeros of both signs), whatever the vector width. A lane takes v
// only when v compares beyond it: on x86 MINPS / MAXPS with v first, one
// instruction on the lane's dependency chain (a compare and a blend through a
// mask register are slower with AVX-512).
template <class Cmp, class T, class I>
T extremeByLanes(const T* x, I len) {
  const hn::ScalableTag<T> d;
  constexpr I N = static_cast<I>(hn::MaxLanes(d));
  auto pick = [](auto v, auto c) {
#if HWY_ARCH_X86 && HWY_TARGET != HWY_EMU128 && HWY_TARGET != HWY_SCALAR
    if constexpr (std::is_same_v<Cmp, Below>)
      return hn::Min(v, c);
    else
      return hn::Max(v, c);
#else
    if constexpr (std::is_same_v<Cmp, Below>)
      return hn::IfThenElse(hn::Lt(v, c), v, c);
    else
      return hn::IfThenElse(hn::Gt(v, c), v, c);
#endif
  };
  auto c0 = hn::Set(d, load<T>(x)), c1 = c0, c2 = c0, c3 = c0;
  I i = 0;
  for (; len - i >= 4 * N; i += 4 * N) {
    c0 = pick(hn::LoadU(d, x + i), c0);
    c1 = pick(hn::LoadU(d, x + i + N), c1);
    c2 = pick(hn::LoadU(d, x + i + 2 * N), c2);
    c3 = pick(hn::LoadU(d, x + i + 3 * N), c3);
  }
  alignas(64) T lanes[N];
  hn::Store(pick(pick(c0, c1), pick(c2, c3)), d, lanes);
  T c = lanes[0];
  for (I l = 1; l < N; ++l)
    if (Cmp::beyond(lanes[l], c)) c = lanes[l];
  for (; i < len; ++i)
    if (Cmp::beyond(load<T>(x + i), c)) c = load<T>(x + i);
  return c;
}

template <class Cmp, bool Abs, class T, class I>
void findIndx(const T* x, I len, T* v, I* pos) {
  if constexpr (!Abs) {
    // The scan ends at the first element equal to the extreme: every one
    // before it is beyond nothing it meets. A NaN first element stays.
    const T first = load<T>(x);
    if (first == first) {
      const I f = firstEqual(x, len, extremeByLanes<Cmp>(x, len));
      store<T>(v, load<T>(x + f));
      store<I>(pos, f);
      return;
    }
  }
  constexpr bool fromStart = Abs && std::is_floating_point_v<T>;
  store<T>(v, startValue<Cmp, Abs>(x));
  store<I>(pos, I{0});
  scanFrom<Cmp, Abs>(x, I{fromStart ? 0 : 1}, len, v, pos);
}

template <class Cmp, bool Abs, class T, class Plain>
StatusCode extremumIndx(const T* x, int len, T* v, int* pos, Plain plain) {
  if (x == nullptr || v == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (pos == nullptr) return plain(x, len, v);
  findIndx<Cmp, Abs>(x, len, v, pos);
  return StatusOk;
}

// Largest chunk the 32-bit forms take.
template <class T>
constexpr int64_t kIndxChunk = sizeof(T) == 4 ? 536870911 : 268435455;

template <class Cmp, bool Abs, class T, class Plain>
StatusCode extremumIndxL(const T* x, int64_t len, T* v, int64_t* pos, Plain plain) {
  if (pos == nullptr) return plain(x, len, v);
  if (x == nullptr || v == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // Magnitude forms start from their start value, not the first element, so
  // a NaN first element is skipped as in the 32-bit forms.
  T cur = startValue<Cmp, Abs>(x);
  int64_t at = 0;
  for (int64_t b = 0; b < len; b += kIndxChunk<T>) {
    const int n = static_cast<int>(std::min(len - b, kIndxChunk<T>));
    T cv;
    int cp;
    findIndx<Cmp, Abs>(x + b, n, &cv, &cp);
    if (Cmp::beyond(cv, cur)) cur = cv, at = b + cp;
  }
  store<T>(v, cur);
  store<int64_t>(pos, at);
  return StatusOk;
}

// First position of an element equal to v, or 0 when none is (v NaN).
// Four vectors a step, their comparisons merged so that one predictable
// branch covers them; the step holding the first match is searched again
// vector by vector. Full-width vectors: with AVX-512 the comparisons land in
// mask registers, whose few ports favour fewer, wider compares.
template <class T, class I>
I firstEqual(const T* x, I len, T v) {
  const hn::ScalableTag<T> d;
  constexpr I N = static_cast<I>(hn::MaxLanes(d));
  const auto V = hn::Set(d, v);
  I i = 0;
  for (; len - i >= 4 * N; i += 4 * N) {
    const auto m0 = hn::Eq(hn::LoadU(d, x + i), V), m1 = hn::Eq(hn::LoadU(d, x + i + N), V);
    const auto m2 = hn::Eq(hn::LoadU(d, x + i + 2 * N), V), m3 = hn::Eq(hn::LoadU(d, x + i + 3 * N), V);
    if (hn::AllFalse(d, hn::Or(hn::Or(m0, m1), hn::Or(m2, m3)))) continue;
    for (const auto& m : {m0, m1, m2, m3}) {
      if (!hn::AllFalse(d, m)) return i + static_cast<I>(hn::FindFirstTrue(d, m));
      i += N;
    }
  }
  for (; i < len; ++i)
    if (load<T>(x + i) == v) return i;
  return 0;
}

template <class T, class I>
StatusCode minMaxIndx(const T* x, I len, T* mn, I* mnPos, T* mx, I* mxPos) {
  if (x == nullptr || mn == nullptr || mnPos == nullptr || mx == nullptr || mxPos == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  T lo, hi;
  MiniMax<T, Plain<T>, MinStep, MaxStep>(x, len, &lo, &hi);
  store<T>(mn, lo);
  store<T>(mx, hi);
  store<I>(mnPos, firstEqual(x, len, lo));
  store<I>(mxPos, firstEqual(x, len, hi));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {
StatusCode ovksMinIndx_16s(const int16_t* src, int len, int16_t* min, int* indx) { return extremumIndx<Below, false>(src, len, min, indx, ovksMin_16s); }
StatusCode ovksMinIndx_32s(const int32_t* src, int len, int32_t* min, int* indx) { return extremumIndx<Below, false>(src, len, min, indx, ovksMin_32s); }
StatusCode ovksMinIndx_32f(const float* src, int len, float* min, int* indx) { return extremumIndx<Below, false>(src, len, min, indx, ovksMin_32f); }
StatusCode ovksMinIndx_64f(const double* src, int len, double* min, int* indx) { return extremumIndx<Below, false>(src, len, min, indx, ovksMin_64f); }
StatusCode ovksMinIndx_32f_L(const float* src, int64_t len, float* min, int64_t* indx) { return extremumIndxL<Below, false>(src, len, min, indx, ovksMin_32f_L); }
StatusCode ovksMinIndx_64f_L(const double* src, int64_t len, double* min, int64_t* indx) { return extremumIndxL<Below, false>(src, len, min, indx, ovksMin_64f_L); }
StatusCode ovksMaxIndx_16s(const int16_t* src, int len, int16_t* max, int* indx) { return extremumIndx<Above, false>(src, len, max, indx, ovksMax_16s); }
StatusCode ovksMaxIndx_32s(const int32_t* src, int len, int32_t* max, int* indx) { return extremumIndx<Above, false>(src, len, max, indx, ovksMax_32s); }
StatusCode ovksMaxIndx_32f(const float* src, int len, float* max, int* indx) { return extremumIndx<Above, false>(src, len, max, indx, ovksMax_32f); }
StatusCode ovksMaxIndx_64f(const double* src, int len, double* max, int* indx) { return extremumIndx<Above, false>(src, len, max, indx, ovksMax_64f); }
StatusCode ovksMaxIndx_32f_L(const float* src, int64_t len, float* max, int64_t* indx) { return extremumIndxL<Above, false>(src, len, max, indx, ovksMax_32f_L); }
StatusCode ovksMaxIndx_64f_L(const double* src, int64_t len, double* max, int64_t* indx) { return extremumIndxL<Above, false>(src, len, max, indx, ovksMax_64f_L); }
StatusCode ovksMinAbsIndx_16s(const int16_t* src, int len, int16_t* minAbs, int* indx) { return extremumIndx<Below, true>(src, len, minAbs, indx, ovksMinAbs_16s); }
StatusCode ovksMinAbsIndx_32s(const int32_t* src, int len, int32_t* minAbs, int* indx) { return extremumIndx<Below, true>(src, len, minAbs, indx, ovksMinAbs_32s); }
StatusCode ovksMinAbsIndx_32f(const float* src, int len, float* minAbs, int* indx) { return extremumIndx<Below, true>(src, len, minAbs, indx, ovksMinAbs_32f); }
StatusCode ovksMinAbsIndx_64f(const double* src, int len, double* minAbs, int* indx) { return extremumIndx<Below, true>(src, len, minAbs, indx, ovksMinAbs_64f); }
StatusCode ovksMinAbsIndx_32f_L(const float* src, int64_t len, float* minAbs, int64_t* indx) { return extremumIndxL<Below, true>(src, len, minAbs, indx, ovksMinAbs_32f_L); }
StatusCode ovksMinAbsIndx_64f_L(const double* src, int64_t len, double* minAbs, int64_t* indx) { return extremumIndxL<Below, true>(src, len, minAbs, indx, ovksMinAbs_64f_L); }
StatusCode ovksMaxAbsIndx_16s(const int16_t* src, int len, int16_t* maxAbs, int* indx) { return extremumIndx<Above, true>(src, len, maxAbs, indx, ovksMaxAbs_16s); }
StatusCode ovksMaxAbsIndx_32s(const int32_t* src, int len, int32_t* maxAbs, int* indx) { return extremumIndx<Above, true>(src, len, maxAbs, indx, ovksMaxAbs_32s); }
StatusCode ovksMaxAbsIndx_32f(const float* src, int len, float* maxAbs, int* indx) { return extremumIndx<Above, true>(src, len, maxAbs, indx, ovksMaxAbs_32f); }
StatusCode ovksMaxAbsIndx_64f(const double* src, int len, double* maxAbs, int* indx) { return extremumIndx<Above, true>(src, len, maxAbs, indx, ovksMaxAbs_64f); }
StatusCode ovksMaxAbsIndx_32f_L(const float* src, int64_t len, float* maxAbs, int64_t* indx) { return extremumIndxL<Above, true>(src, len, maxAbs, indx, ovksMaxAbs_32f_L); }
StatusCode ovksMaxAbsIndx_64f_L(const double* src, int64_t len, double* maxAbs, int64_t* indx) { return extremumIndxL<Above, true>(src, len, maxAbs, indx, ovksMaxAbs_64f_L); }
StatusCode ovksMinMaxIndx_8u(const uint8_t* src, int len, uint8_t* min, int* minIndx, uint8_t* max, int* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_16u(const uint16_t* src, int len, uint16_t* min, int* minIndx, uint16_t* max, int* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_16s(const int16_t* src, int len, int16_t* min, int* minIndx, int16_t* max, int* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_32u(const uint32_t* src, int len, uint32_t* min, int* minIndx, uint32_t* max, int* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_32s(const int32_t* src, int len, int32_t* min, int* minIndx, int32_t* max, int* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_32f(const float* src, int len, float* min, int* minIndx, float* max, int* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_64f(const double* src, int len, double* min, int* minIndx, double* max, int* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_32f_L(const float* src, int64_t len, float* min, int64_t* minIndx, float* max, int64_t* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
StatusCode ovksMinMaxIndx_64f_L(const double* src, int64_t len, double* min, int64_t* minIndx, double* max, int64_t* maxIndx) { return minMaxIndx(src, len, min, minIndx, max, maxIndx); }
}
