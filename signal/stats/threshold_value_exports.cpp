// Value thresholds: elements beyond a level are replaced by a caller value.
// Comparisons are strict; whether a NaN element counts as beyond the level is
// fixed per entry (kNanHit), as the public header lists.
#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/threshold_ops.h"

namespace ovk::stats {
namespace {

// True when x lies beyond the level; with kNanHit an unordered x does too.
template <bool kGreater, bool kNanHit, class T>
inline bool beyond(T x, T level) {
  // A comparison with NaN is false, so negating the opposite comparison makes NaN count as beyond:
  // for GT and level 5, NaN <= 5 is false and the result is true. Ordered values give the same
  // answer as the plain form, so for integer elements the flag changes nothing. A NaN level makes
  // every element beyond.
  if constexpr (kNanHit) return kGreater ? !(x <= level) : !(x >= level);
  // Reached only without kNanHit. An unordered pair compares false here, so a NaN element is kept,
  // and an element equal to the level is kept as well.
  return kGreater ? x > level : x < level;
}

// The value is not compared with the level, so it may lie on either side of it. For LT with level
// 0 and value -1, the elements -5, 0, 3 become -1, 0, 3.
template <bool kGreater, bool kNanHit, class T>
StatusCode valueReal(const T* src, T* dst, int len, T level, T value) {
  // The level needs no test of its own here, since negative levels are meaningful for signed real
  // elements.
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  // mapEach loads an element before storing its result at the same index, which is what lets the
  // _I entries pass one pointer as both src and dst.
  mapEach(src, dst, len, [=](T x) { return beyond<kGreater, kNanHit>(x, level) ? value : x; });
  return StatusOk;
}

// Complex forms compare re^2 + im^2 with level^2 and replace whole elements.
template <bool kGreater, bool kNanHit, class C>
StatusCode valueComplex(const C* src, C* dst, int len, PartOf<C> level, C value) {
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  // Squaring would lose the sign: a level of -3 would act like 3, both giving 9. A NaN level is
  // not below zero and passes this test.
  if (level < 0) return StatusNegativeLevel;
  // Squared once outside the loop, and comparing squares avoids a root per element. With level 5
  // the element (3, 4) gives 25 against 25 and is kept in both directions; (3, 5) gives 34 and is
  // replaced by GT only.
  const auto l2 = sqLevel<C>(level);
  // The caller's value goes in as it is, so the element's phase is not kept. A NaN in either
  // component makes the squared magnitude NaN, and kNanHit then decides for the whole element.
  mapEach(src, dst, len, [=](C z) { return beyond<kGreater, kNanHit>(sqMag(z), l2) ? value : z; });
  return StatusOk;
}

// Both sides at once; a NaN element takes valueLT.
template <class T>
StatusCode valueBoth(const T* src, T* dst, int len, T levelLT, T valueLT, T levelGT, T valueGT) {
  // Returns before the levels are looked at, so a bad vector is reported ahead of badly ordered
  // levels.
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  // Ordered levels guarantee that no element is beyond both at once. Equal levels are accepted and
  // keep just the elements equal to them.
  if (levelLT > levelGT) return StatusBadThresholds;
  // The negated form catches NaN in the first test; written as x < levelLT, NaN would fail both
  // tests and pass through. With levels 10 and 20, the element 4 becomes valueLT, 15 stays and 25
  // becomes valueGT. Both tests look at the source element, so a valueLT above levelGT is stored
  // unchanged.
  mapEach(src, dst, len, [=](T x) { return !(x >= levelLT) ? valueLT : (x > levelGT ? valueGT : x); });
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

// The second template argument is the NaN rule. It has no effect for 16s; the 32f and 64f LT
// entries set it, so NaN is replaced both in place and out of place.
OVK_API StatusCode ovksThreshold_LTVal_16s(const int16_t* src, int16_t* dst, int len, int16_t level, int16_t value) { return valueReal<false, false>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_32f(const float* src, float* dst, int len, float level, float value) { return valueReal<false, true>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_64f(const double* src, double* dst, int len, double level, double value) { return valueReal<false, true>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_16s_I(int16_t* srcDst, int len, int16_t level, int16_t value) { return valueReal<false, false>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_32f_I(float* srcDst, int len, float level, float value) { return valueReal<false, true>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_64f_I(double* srcDst, int len, double level, double value) { return valueReal<false, true>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_16s(const int16_t* src, int16_t* dst, int len, int16_t level, int16_t value) { return valueReal<true, false>(src, dst, len, level, value); }
// Among the real GT entries only this one replaces NaN. The 64f forms and the in-place 32f form
// keep it, so this entry and its _I twin give different results for NaN input.
OVK_API StatusCode ovksThreshold_GTVal_32f(const float* src, float* dst, int len, float level, float value) { return valueReal<true, true>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_64f(const double* src, double* dst, int len, double level, double value) { return valueReal<true, false>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_16s_I(int16_t* srcDst, int len, int16_t level, int16_t value) { return valueReal<true, false>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_32f_I(float* srcDst, int len, float level, float value) { return valueReal<true, false>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_64f_I(double* srcDst, int len, double level, double value) { return valueReal<true, false>(srcDst, srcDst, len, level, value); }

// Complex LT keeps elements with a NaN component, the reverse of the real LT entries. The element
// type comes from the pointers and value, and the level takes its component type.
OVK_API StatusCode ovksThreshold_LTVal_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level, Complex16s value) { return valueComplex<false, false>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_32fc(const Complex32f* src, Complex32f* dst, int len, float level, Complex32f value) { return valueComplex<false, false>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_64fc(const Complex64f* src, Complex64f* dst, int len, double level, Complex64f value) { return valueComplex<false, false>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_16sc_I(Complex16s* srcDst, int len, int16_t level, Complex16s value) { return valueComplex<false, false>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_32fc_I(Complex32f* srcDst, int len, float level, Complex32f value) { return valueComplex<false, false>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_LTVal_64fc_I(Complex64f* srcDst, int len, double level, Complex64f value) { return valueComplex<false, false>(srcDst, srcDst, len, level, value); }
// Complex GT replaces NaN elements in both the two-pointer and the in-place forms.
OVK_API StatusCode ovksThreshold_GTVal_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level, Complex16s value) { return valueComplex<true, true>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_32fc(const Complex32f* src, Complex32f* dst, int len, float level, Complex32f value) { return valueComplex<true, true>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_64fc(const Complex64f* src, Complex64f* dst, int len, double level, Complex64f value) { return valueComplex<true, true>(src, dst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_16sc_I(Complex16s* srcDst, int len, int16_t level, Complex16s value) { return valueComplex<true, true>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_32fc_I(Complex32f* srcDst, int len, float level, Complex32f value) { return valueComplex<true, true>(srcDst, srcDst, len, level, value); }
OVK_API StatusCode ovksThreshold_GTVal_64fc_I(Complex64f* srcDst, int len, double level, Complex64f value) { return valueComplex<true, true>(srcDst, srcDst, len, level, value); }

// Each level is followed by its own replacement, LT pair first. All four share one type, so the
// compiler will not notice swapped arguments.
OVK_API StatusCode ovksThreshold_LTValGTVal_16s(const int16_t* src, int16_t* dst, int len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT) { return valueBoth(src, dst, len, levelLT, valueLT, levelGT, valueGT); }
OVK_API StatusCode ovksThreshold_LTValGTVal_32s(const int32_t* src, int32_t* dst, int len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT) { return valueBoth(src, dst, len, levelLT, valueLT, levelGT, valueGT); }
OVK_API StatusCode ovksThreshold_LTValGTVal_32f(const float* src, float* dst, int len, float levelLT, float valueLT, float levelGT, float valueGT) { return valueBoth(src, dst, len, levelLT, valueLT, levelGT, valueGT); }
OVK_API StatusCode ovksThreshold_LTValGTVal_64f(const double* src, double* dst, int len, double levelLT, double valueLT, double levelGT, double valueGT) { return valueBoth(src, dst, len, levelLT, valueLT, levelGT, valueGT); }
// In-place forms pass the one vector twice and follow the same NaN and level-order rules.
OVK_API StatusCode ovksThreshold_LTValGTVal_16s_I(int16_t* srcDst, int len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT) { return valueBoth(srcDst, srcDst, len, levelLT, valueLT, levelGT, valueGT); }
OVK_API StatusCode ovksThreshold_LTValGTVal_32s_I(int32_t* srcDst, int len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT) { return valueBoth(srcDst, srcDst, len, levelLT, valueLT, levelGT, valueGT); }
OVK_API StatusCode ovksThreshold_LTValGTVal_32f_I(float* srcDst, int len, float levelLT, float valueLT, float levelGT, float valueGT) { return valueBoth(srcDst, srcDst, len, levelLT, valueLT, levelGT, valueGT); }
OVK_API StatusCode ovksThreshold_LTValGTVal_64f_I(double* srcDst, int len, double levelLT, double valueLT, double levelGT, double valueGT) { return valueBoth(srcDst, srcDst, len, levelLT, valueLT, levelGT, valueGT); }

}  // extern "C"
