// Square roots. Float forms: the exactly rounded square root of each element,
// NaN for a negative one (reported by StatusNegativeSqrtMet); complex forms:
// the principal root ((|u| + |z|) / 2)^(1/2) with the smaller part taken as
// |v| / (2 s), free of cancellation, single precision evaluated in double (no
// overflow or underflow of the modulus), double precision rescaled by a power
// of four where the squares would leave the range. Integer forms: the root
// times 2^-scaleFactor rounded in the current rounding mode (half to even by
// default) and saturated; the double root of a 32-bit integer, scaled by a
// power of two, lies far enough from every rounding boundary that this is the
// exactly rounded result of the rule.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk::math {

namespace hn = hwy::HWY_NAMESPACE;

// Exactly rounded roots of len elements (src may equal dst); nonzero when an
// element below 0 was met.
template <class T>
int ownovksSqrtReal(const T* s, T* d, int len) {
  const hn::ScalableTag<T> t;
  const int lanes = static_cast<int>(hn::Lanes(t));
  const auto zero = hn::Zero(t);
  auto neg = zero;  // all-ones lanes where an element below 0 was met
  int i = 0;
  for (; i + lanes <= len; i += lanes) {
    const auto v = hn::LoadU(t, s + i);
    neg = hn::Or(neg, hn::VecFromMask(t, hn::Lt(v, zero)));
    hn::StoreU(hn::Sqrt(v), t, d + i);
  }
  bool tailNeg = false;
  for (; i < len; ++i) {
    const auto v = hn::Set(t, loadAt(s, i));
    tailNeg |= loadAt(s, i) < 0;
    storeAt(d, i, hn::GetLane(hn::Sqrt(v)));
  }
  return (!hn::AllFalse(t, hn::MaskFromVec(neg)) || tailNeg) ? 1 : 0;
}

int ownovksSqrt_32f(const float* s, float* d, int len) { return ownovksSqrtReal(s, d, len); }
int ownovksSqrt_64f(const double* s, double* d, int len) { return ownovksSqrtReal(s, d, len); }

namespace {

template <class T>
StatusCode sqrtFloat(const T* s, T* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return ownovksSqrtReal(s, d, len) ? StatusNegativeSqrtMet : StatusOk;
}

// Principal root of u + iv in double; the caller's parts need no rescaling
// when their squares stay in range (single-precision parts always do).
struct Root { double re, im; };
inline Root rootOf(double u, double v) {
  const double a = u * 0.5, b = v * 0.5;
  const double m = std::sqrt(a * a + b * b);
  const double t = std::fabs(a) + m;
  const double s = std::sqrt(t);
  const double w = t == 0 ? 0.0 : std::fabs(b) / s;
  const double sg = v < 0 ? -1.0 : 1.0;
  if (a < 0) return {w, sg * s};
  return {s, sg * w};
}

void ownovksSqrt_32fc(const Complex32f* s, Complex32f* d, int len) {
  for (int i = 0; i < len; ++i) {
    const Root r = rootOf(loadAt(s, i).re, loadAt(s, i).im);
    storeAt(d, i, Complex32f{static_cast<float>(r.re), static_cast<float>(r.im)});
  }
}

void ownovksSqrt_64fc(const Complex64f* s, Complex64f* d, int len) {
  constexpr double kBig = 0x1p+500, kSmall = 0x1p-500;
  for (int i = 0; i < len; ++i) {
    const double u = loadAt(s, i).re, v = loadAt(s, i).im;
    const double big = std::fmax(std::fabs(u), std::fabs(v));
    Root r;
    if (big > kBig && big <= std::numeric_limits<double>::max()) {
      r = rootOf(u * 0x1p-600, v * 0x1p-600);
      r.re *= 0x1p+300, r.im *= 0x1p+300;
    } else if (big < kSmall && big > 0) {
      r = rootOf(u * 0x1p+600, v * 0x1p+600);
      r.re *= 0x1p-300, r.im *= 0x1p-300;
    } else {
      r = rootOf(u, v);
    }
    storeAt(d, i, Complex64f{r.re, r.im});
  }
}

template <class C>
StatusCode sqrtCplx(const C* s, C* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (std::is_same_v<C, Complex32f>) {
    ownovksSqrt_32fc(s, d, len);
  } else {
    ownovksSqrt_64fc(s, d, len);
  }
  return StatusOk;
}

// Integer roots: round(sqrt(max(x, 0)) * 2^-f), saturated to D. Factors far
// outside the range where results vary are clamped (their results are
// constants: 0, or the limit for every nonzero input).
template <class S, class D>
int rootScaled(const S* s, D* d, int len, int f) {
  constexpr double kHi = std::numeric_limits<D>::max();
  if (f > 40) f = 40;
  if (f < -40) f = -40;
  const double scale = std::ldexp(1.0, -f);
  int neg = 0;
  constexpr int kBlock = 256;
  double buf[kBlock];
  for (int i = 0; i < len; i += kBlock) {
    const int n = len - i < kBlock ? len - i : kBlock;
    for (int k = 0; k < n; ++k) {
      const S x = loadAt(s, i + k);
      if constexpr (std::is_signed_v<S>) neg |= x < 0;
      buf[k] = x > 0 ? static_cast<double>(x) : 0.0;
    }
    ownovksSqrtReal(buf, buf, n);
    for (int k = 0; k < n; ++k) {
      const double r = std::nearbyint(buf[k] * scale);
      storeAt(d, i + k, static_cast<D>(r > kHi ? kHi : r));
    }
  }
  return neg;
}

template <class S, class D>
StatusCode sqrtInt(const S* s, D* d, int len, int f) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return rootScaled(s, d, len, f) ? StatusNegativeSqrtMet : StatusOk;
}

// 16sc: factor 0 rounds the modulus to an integer M first and takes
// (sqrt((M + a) / 2), +-sqrt((M - a) / 2)) in single precision; other factors
// work in double with c = 2^-2f / 2. The real part is never negative, the
// imaginary part takes the sign of b (b = 0 counts as positive).
void ownovksSqrt_16sc(const Complex16s* s, Complex16s* d, int len, int f) {
  if (f < -60) f = -60;
  const double c = std::ldexp(1.0, -2 * f) * 0.5;
  for (int i = 0; i < len; ++i) {
    const int a = loadAt(s, i).re, b = loadAt(s, i).im;
    const std::int64_t q = static_cast<std::int64_t>(a) * a + static_cast<std::int64_t>(b) * b;
    float re, im;
    if (f == 0) {
      const double M = std::nearbyint(std::sqrt(static_cast<double>(q)));
      re = std::nearbyint(std::sqrt(static_cast<float>(M + a) * 0.5f));
      im = std::nearbyint(std::sqrt(static_cast<float>(M - a) * 0.5f));
      if (im > 32767) im = 32767;
    } else {
      const double m = std::sqrt(static_cast<double>(q));
      const double pr = m + a, pi = m - a;
      re = pr == 0 ? 0.0f : static_cast<float>(std::nearbyint(std::fmin(std::sqrt(c * pr), 32767.0)));
      im = pi == 0 ? 0.0f : static_cast<float>(std::nearbyint(std::fmin(std::sqrt(c * pi), 32768.0)));
    }
    if (b < 0) {
      im = -im;
    } else if (im > 32767) {
      im = 32767;
    }
    storeAt(d, i, Complex16s{static_cast<std::int16_t>(re), static_cast<std::int16_t>(im)});
  }
}

StatusCode sqrt16sc(const Complex16s* s, Complex16s* d, int len, int f) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (f >= 9) return ovksZero_16sc(d, len);
  ownovksSqrt_16sc(s, d, len, f);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::math

using ovk::math::sqrt16sc;
using ovk::math::sqrtCplx;
using ovk::math::sqrtFloat;
using ovk::math::sqrtInt;

extern "C" {
StatusCode ovksSqrt_32f(const float* pSrc, float* pDst, int len) { return sqrtFloat(pSrc, pDst, len); }
StatusCode ovksSqrt_32f_I(float* pSrcDst, int len) { return sqrtFloat(pSrcDst, pSrcDst, len); }
StatusCode ovksSqrt_64f(const double* pSrc, double* pDst, int len) { return sqrtFloat(pSrc, pDst, len); }
StatusCode ovksSqrt_64f_I(double* pSrcDst, int len) { return sqrtFloat(pSrcDst, pSrcDst, len); }
StatusCode ovksSqrt_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return sqrtCplx(pSrc, pDst, len); }
StatusCode ovksSqrt_32fc_I(Complex32f* pSrcDst, int len) { return sqrtCplx(pSrcDst, pSrcDst, len); }
StatusCode ovksSqrt_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return sqrtCplx(pSrc, pDst, len); }
StatusCode ovksSqrt_64fc_I(Complex64f* pSrcDst, int len) { return sqrtCplx(pSrcDst, pSrcDst, len); }
StatusCode ovksSqrt_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int len, int scaleFactor) { return sqrtInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqrt_8u_ISfs(uint8_t* pSrcDst, int len, int scaleFactor) { return sqrtInt(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqrt_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int len, int scaleFactor) { return sqrtInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqrt_16u_ISfs(uint16_t* pSrcDst, int len, int scaleFactor) { return sqrtInt(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqrt_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor) { return sqrtInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqrt_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor) { return sqrtInt(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqrt_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, int scaleFactor) { return sqrt16sc(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqrt_16sc_ISfs(Complex16s* pSrcDst, int len, int scaleFactor) { return sqrt16sc(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int len, int scaleFactor) { return sqrtInt(pSrc, pDst, len, scaleFactor); }
}
