// Inverse threshold: the reciprocal of every element after lifting elements
// smaller in magnitude than the level onto it (sign or phase kept). A zero
// level is the plain reciprocal and reports a zero element with
// StatusZeroReciprocalMet once the whole vector is done. Reciprocals are IEEE
// divisions, correctly rounded per operation.
#include <cmath>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/threshold_ops.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

// Real elements: 1 / max(|x|, level) with x's sign; the maximum keeps |x| only
// when it compares above the level, so a NaN gives +-1/level by its sign bit.
template <class T>
bool invReal(const T* src, T* dst, int64_t len, T level) {
  if (level == T(0)) {
    bool zero = false;
    for (int64_t i = 0; i < len; ++i) zero |= loadAt(src, i) == T(0);
    mapEach(src, dst, len, [](T x) { return T(1) / x; });
    return zero;
  }
  mapEach(src, dst, len, [=](T x) {
    const T a = std::fabs(x);
    return std::copysign(T(1) / (a > level ? a : level), x);
  });
  return false;
}

// Complex elements: (re, -im) / m with m = re^2 + im^2 when m is not below
// level^2, else (re, -im) / (|z| level); a zero element gives 1/level on the
// real axis (32fc with the sign of its real part), at level zero an infinite
// real part and the warning.
template <class C>
bool invComplex(const C* src, C* dst, int64_t len, PartOf<C> level) {
  using T = PartOf<C>;
  constexpr bool kSignedZero = std::is_same_v<T, float>;
  const T l2 = level * level;
  bool zero = false;
  for (int64_t i = 0; i < len; ++i) {
    const C z = loadAt(src, i);
    const T m = sqMag(z);
    C r;
    if (m == T(0)) {
      zero |= level == T(0);
      const T v = level == T(0) ? std::numeric_limits<T>::infinity() : T(1) / level;
      r = {kSignedZero ? std::copysign(v, z.re) : v, T(0)};
    } else if (!(m < l2)) {
      r = {z.re / m, -z.im / m};
    } else {
      const T s = std::sqrt(m) * level;
      r = {z.re / s, -z.im / s};
    }
    storeAt(dst, i, r);
  }
  return zero;
}

template <class T, class L, class K>
StatusCode invCall(const T* src, T* dst, int len, L level, K kernel) {
  if (const StatusCode st = checkVec(len, src, dst)) return st;
  if (level < 0) return StatusNegativeLevel;
  return kernel(src, dst, len, level) ? StatusZeroReciprocalMet : StatusOk;
}

template <class T>
StatusCode inv(const T* src, T* dst, int len, T level) {
  return invCall(src, dst, len, level, invReal<T>);
}
template <class C>
StatusCode invC(const C* src, C* dst, int len, PartOf<C> level) {
  return invCall(src, dst, len, level, invComplex<C>);
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksThreshold_LTInv_32f(const float* src, float* dst, int len, float level) { return inv(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTInv_64f(const double* src, double* dst, int len, double level) { return inv(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTInv_32fc(const Complex32f* src, Complex32f* dst, int len, float level) { return invC(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTInv_64fc(const Complex64f* src, Complex64f* dst, int len, double level) { return invC(src, dst, len, level); }
OVK_API StatusCode ovksThreshold_LTInv_32f_I(float* srcDst, int len, float level) { return inv(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTInv_64f_I(double* srcDst, int len, double level) { return inv(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTInv_32fc_I(Complex32f* srcDst, int len, float level) { return invC(srcDst, srcDst, len, level); }
OVK_API StatusCode ovksThreshold_LTInv_64fc_I(Complex64f* srcDst, int len, double level) { return invC(srcDst, srcDst, len, level); }

}  // extern "C"
