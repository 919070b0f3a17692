// Complex square roots: the principal root u + i w with u >= 0 and w
// carrying the sign bit of im, so the sign of a zero imaginary part picks
// the side of the cut along the negative real axis. From the magnitudes
// u = sqrt((|z| + |re|)/2) and v = |im|/(2u) the result is u + i v when the
// sign bit of re is clear and v + i u when it is set, v then taking the
// sign of im.
//
// The high-accuracy single-precision kernel works in double (no scaling
// needed, one rounding per part); the lower-accuracy kernels stay in their
// own precision and scale both parts by a common power of two 2^(-2k) (k
// the half exponent of the larger part; a part smaller by more than the
// precision is left out of |z|^2), taking u and v from one refined
// reciprocal square root. Zeros, subnormals, infinities and NaNs go to the
// special-element routines (the high-accuracy kernel handles all but an
// infinite or NaN imaginary part and 0 + 0i itself). No status after the
// checks.
#include <cmath>
#include <cstdint>

#include "vm/complex/classify.h"
#include "vm/complex/kernels.h"
#include "vm/complex/xl.h"
#include "vm/frame/bits.h"
#include "vm/frame/fpstate.h"

namespace ovk::vm {
namespace {

using cplx::Ext;

template <class R>
inline R pow2(int e) {
  if constexpr (sizeof(R) == 4) {
    return fromBits<float>(static_cast<std::uint32_t>(e + 127) << 23);
  } else {
    return fromBits<double>(static_cast<std::uint64_t>(e + 1023) << 52);
  }
}

template <class C, class R = decltype(C::re)>
inline C compose(R u, R v, R re, R im) {
  const bool neg = std::signbit(re);
  return C{neg ? v : u, std::copysign(neg ? u : v, im)};
}

template <class R>
struct Bits {
  static constexpr int kMant = sizeof(R) == 4 ? 23 : 52;
  static constexpr int kBias = sizeof(R) == 4 ? 127 : 1023;
  static constexpr int kExpMax = sizeof(R) == 4 ? 255 : 2047;
  static int exponent(R x) { return static_cast<int>((bitsOf(x) >> kMant) & kExpMax); }
  // Zero, subnormal, infinite or NaN.
  static bool unusual(R x) { return exponent(x) == 0 || exponent(x) == kExpMax; }
};

// ---- special elements ---------------------------------------------------------

// The one table of cases of both element types; `root` gives the square root
// of a non-negative part and `full` the general case (subnormal parts).
template <class C, class Root, class Full, class R = decltype(C::re)>
C specialSqrt(C z, Root root, Full full) {
  const R re = z.re * R(1), im = z.im * R(1);  // quiets signalling NaNs
  const R inf = std::numeric_limits<R>::infinity();
  if (std::isinf(im)) return C{inf, im};
  if (std::isnan(re)) return C{re * im, re * im};
  if (std::isinf(re)) {
    if (std::isnan(im)) return re > 0 ? C{inf, im * im} : C{im * im, inf};
    return re > 0 ? C{inf, std::copysign(R(0), im)} : C{R(0), std::copysign(inf, im)};
  }
  if (std::isnan(im)) return C{re * im, re * im};
  if (re == 0) {
    if (im == 0) return C{R(0), im};
    const R s = root(std::fabs(im), true);
    return C{s, std::copysign(s, im)};
  }
  if (im == 0) {
    if (re > 0) return C{root(re, false), im};
    return C{R(0), std::copysign(root(-re, false), im)};
  }
  return full(re, im);
}

// Single precision: the roots in double, rounded to float.
Complex32f vcsqrt_cout_rare(Complex32f z) {
  auto root = [](float a, bool half) { return static_cast<float>(std::sqrt(half ? 0.5 * a : double(a))); };
  auto full = [](float re, float im) {
    const double s = std::fma(double(re), double(re), double(im) * double(im));
    const double m = std::sqrt(s);
    const double u = std::sqrt((std::fabs(double(re)) + m) * 0.5);
    const double v = (0.5 * std::fabs(double(im))) / u;
    return compose<Complex32f>(static_cast<float>(u), static_cast<float>(v), re, im);
  };
  return specialSqrt(z, root, full);
}

// Double precision: the roots in extended precision, at 64-bit x87
// precision for the computation (the caller's word comes back after it).
Complex64f vzsqrt_cout_rare(Complex64f z) {
  cplx::X87Precision64 precision;
  auto root = [](double a, bool half) {
    return static_cast<double>(xl::own_ovks_sqrtl_scalar(half ? static_cast<Ext>(a) * 0.5L : static_cast<Ext>(a)));
  };
  auto full = [](double re, double im) {
    const Ext X = re, Y = im;
    const Ext m = xl::own_ovks_sqrtl_scalar(X * X + Y * Y);
    const Ext u = xl::own_ovks_sqrtl_scalar((m + __builtin_fabsl(X)) * 0.5L);
    const Ext v = (__builtin_fabsl(Y) * 0.5L) / u;
    return compose<Complex64f>(static_cast<double>(u), static_cast<double>(v), re, im);
  };
  return specialSqrt(z, root, full);
}

// ---- the element arithmetic ------------------------------------------------------

// Square root refined from a reciprocal-square-root estimate: S < 0.5 is
// scaled by 2^108 first; zeros, infinities and NaNs give the IEEE root.
inline double refinedSqrt(double s) {
  if (s == 0 || !std::isfinite(s)) return std::sqrt(s);
  const bool small = s < 0.5;
  const double t = small ? s * 0x1p108 : s;
  const double r = 1.0 / std::sqrt(t);
  double y = t * r, h = 0.5 * r;
  const double e = std::fma(-y, h, 0.5);
  y = std::fma(y, e, y);
  h = std::fma(h, e, h);
  const double d = std::fma(-y, y, t);
  const double out = std::fma(h, d, y);
  return small ? out * 0x1p-54 : out;
}

Complex32f sqrtHa32(Complex32f z) {
  if (std::isinf(z.im) || std::isnan(z.im) || (z.re == 0 && z.im == 0)) return vcsqrt_cout_rare(z);
  const double re = z.re, im = z.im;
  const double m = refinedSqrt(std::fma(im, im, re * re));
  const double u = refinedSqrt((m + std::fabs(re)) * 0.5);
  const double v = std::isinf(u) ? 0.0 : (0.5 * std::fabs(im)) / u;
  return compose<Complex32f>(static_cast<float>(u), static_cast<float>(v), z.re, z.im);
}

// Half exponents, the common scale k and the scaled parts of the
// lower-accuracy kernels; kGap is the exponent gap beyond which the smaller
// part is left out of |z|^2.
template <class R, int kGap>
struct Scaled {
  R re, im;
  int k;
  explicit Scaled(R x, R y) {
    const int hr = (Bits<R>::exponent(x) - Bits<R>::kBias) >> 1;
    const int hi = (Bits<R>::exponent(y) - Bits<R>::kBias) >> 1;
    const int d = hr - hi;
    k = d >= -kGap ? hr : hi;
    const R s = pow2<R>(-2 * k);
    re = d < -kGap ? R(0) : std::fabs(x) * s;
    im = d > kGap ? R(0) : std::fabs(y) * s;
  }
};

Complex32f sqrtLa32(Complex32f z) {
  if (Bits<float>::unusual(z.re) || Bits<float>::unusual(z.im)) return vcsqrt_cout_rare(z);
  const Scaled<float, 17> s(z.re, z.im);
  const float m = std::sqrt(std::fma(s.im, s.im, s.re * s.re));
  float t = (m + s.re) * 0.5f;
  const bool small = t < 0.5f;
  if (small) t *= 0x1p108f;
  const float r = 1.0f / std::sqrt(t);
  const float e = std::fma(-(t * r), 0.5f * r, 0.5f);
  float r1 = std::fma(r, e, r);
  if (small) {
    t *= 0x1p-108f;
    r1 *= 0x1p54f;
  }
  const float u = (t * r1) * pow2<float>(s.k);
  const float v = std::fabs(z.im) * ((0.5f * r1) * pow2<float>(-s.k));
  return compose<Complex32f>(u, v, z.re, z.im);
}

Complex64f sqrtLa64(Complex64f z) {
  if (Bits<double>::unusual(z.re) || Bits<double>::unusual(z.im)) return vzsqrt_cout_rare(z);
  const Scaled<double, 31> s(z.re, z.im);
  const double m = refinedSqrt(std::fma(s.im, s.im, s.re * s.re));
  double t = (m + s.re) * 0.5;
  const bool small = t < 0.5;
  if (small) t *= 0x1p108;
  const double r = 1.0 / std::sqrt(t);
  const double y = t * r;
  const double eps = std::fma(r, t, -y);
  double e = std::fma(-r, y, 1.0);
  e = std::fma(-r, eps, e);
  double r1 = std::fma(r * e, std::fma(e, std::fma(0.312500005500625, e, 0.37500000407453626), 0.5), r);
  if (small) {
    t *= 0x1p-108;
    r1 *= 0x1p54;
  }
  const double u = (t * r1) * pow2<double>(s.k);
  const double v = std::fabs(z.im) * ((0.5 * r1) * pow2<double>(-s.k));
  return compose<Complex64f>(u, v, z.re, z.im);
}

template <class C, C (*kElement)(C)>
StatusCode sqrtLoop(const C* src, C* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::Standard> fp;
  for (int i = 0; i < len; ++i) dst[i] = kElement(src[i]);
  return StatusOk;
}

}  // namespace

StatusCode own_ovks_cSqrt_D1HAynn(const Complex32f* s, Complex32f* d, int n) { return sqrtLoop<Complex32f, sqrtHa32>(s, d, n); }
StatusCode own_ovks_cSqrt_D1LAynn(const Complex32f* s, Complex32f* d, int n) { return sqrtLoop<Complex32f, sqrtLa32>(s, d, n); }
StatusCode own_ovks_zSqrt_D1LAynn(const Complex64f* s, Complex64f* d, int n) { return sqrtLoop<Complex64f, sqrtLa64>(s, d, n); }

}  // namespace ovk::vm
