// Integer Div, DivC, DivCRev and Div_Round. The 32-bit, 32s-by-16s and
// complex forms, the 16s and complex constant forms and the reversed 16u form
// run the floating-point kernels of div_kernels.h inside their factor ranges
// (the caller's rounding mode decides their roundings); the 8- and 16-bit
// vector forms use double precision with fixed roundings, and every other
// quotient is the exact rational n * 2^-s / d rounded (ties to even, or the
// caller's RoundMode in Div_Round) in integer arithmetic, so its ties are
// always seen as ties. Saturated to the element type. A zero divisor in the
// data gets its type's fixed value and the warning StatusZeroDivisorMet once
// the whole destination is written.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/arith/div_kernels.h"
#include "signal/arith/div_round.h"
#include "signal/arith/entries.h"
#include "signal/frame/element_at.h"

namespace ovk::arith {
namespace {

using u128 = unsigned __int128;
using i128 = __int128;

enum class QRound { Zero, Even, Away };

int bitLength(u128 x) {
  const std::uint64_t hi = static_cast<std::uint64_t>(x >> 64), lo = static_cast<std::uint64_t>(x);
  if (hi) return 128 - __builtin_clzll(hi);
  return lo ? 64 - __builtin_clzll(lo) : 0;
}

// round(num / den) for num >= 0, den > 0.
template <QRound R>
u128 roundDiv(u128 num, u128 den) {
  u128 q, r;
  if ((num >> 64) == 0 && (den >> 64) == 0) {
    const std::uint64_t n64 = static_cast<std::uint64_t>(num), d64 = static_cast<std::uint64_t>(den);
    q = n64 / d64;
    r = n64 % d64;
  } else {
    q = num / den;
    r = num - q * den;
  }
  if constexpr (R == QRound::Even) {
    if (2 * r > den || (2 * r == den && (q & 1))) ++q;
  } else if constexpr (R == QRound::Away) {
    if (2 * r >= den) ++q;
  }
  return q;
}

// n * 2^-s / d rounded and clamped to [lo, hi]; d != 0; n, d span at most
// 64 bits (numerators of complex quotients included).
template <QRound R>
i128 scaledQuotient(i128 n, i128 d, int s, i128 lo, i128 hi) {
  if (n == 0) return 0;
  const bool neg = (n < 0) != (d < 0);
  const u128 un = static_cast<u128>(n < 0 ? -n : n);
  const u128 ud = static_cast<u128>(d < 0 ? -d : d);
  const i128 bound = neg ? lo : hi;
  u128 q;
  if (s >= 0) {
    if (bitLength(ud) + s > 126) return 0;  // the quotient is below 2^-60
    q = roundDiv<R>(un, ud << s);
  } else {
    const int k = -s;
    // The quotient is at least 2^(bits(n) - 1 + k - bits(d)): saturated
    // once that reaches 2^64.
    if (bitLength(un) + k - bitLength(ud) >= 65) return bound;
    q = roundDiv<R>(un << k, ud);
  }
  if (neg) return q > static_cast<u128>(-lo) ? lo : -static_cast<i128>(q);
  return q > static_cast<u128>(hi) ? hi : static_cast<i128>(q);
}

template <class T>
constexpr i128 kLo = std::numeric_limits<T>::lowest();
template <class T>
constexpr i128 kHi = std::numeric_limits<T>::max();

// The value of a zero divisor: the bound by the dividend's sign, 0 for 0.
template <class T>
T zeroDivisorValue(i128 n) {
  return static_cast<T>(n > 0 ? kHi<T> : n < 0 ? kLo<T> : 0);
}

// Two real vectors, dividend b over divisor a; D is the divisor type (16s
// in the 32s-by-16s form). Returns whether a zero divisor was met.
template <QRound R, class D, class N, class T>
bool divVectorsExact(const D* a, const N* b, T* d, int len, int s) {
  bool met = false;
  for (int i = 0; i < len; ++i) {
    const i128 n = loadAt(b, i), v = loadAt(a, i);
    if (v == 0) {
      met = true;
      storeAt(d, i, zeroDivisorValue<T>(n));
    } else {
      storeAt(d, i, static_cast<T>(scaledQuotient<R>(n, v, s, kLo<T>, kHi<T>)));
    }
  }
  return met;
}

// Double-precision rounding of an exact-enough quotient, fixed in the
// operations (truncation and the fraction test), not taken from the
// control register.
template <QRound R>
double roundQuotient(double q) {
  const double t = std::trunc(q);
  if constexpr (R == QRound::Zero) return t;
  const double f = std::fabs(q - t);
  const double one = std::copysign(1.0, q);
  if constexpr (R == QRound::Away) return f >= 0.5 ? t + one : t;
  const bool odd = std::trunc(t * 0.5) != t * 0.5;
  return f > 0.5 || (f == 0.5 && odd) ? t + one : t;
}

// 8- and 16-bit operands: n * 2^-s and d are exact doubles and their
// correctly rounded quotient lies closer to Q than any non-tie lies to a
// rounding boundary while n * 2^-s stays below 2^52 (every factor from -36
// on); below that every nonzero quotient saturates, and the factor is
// limited to -40 .. 80 without changing a result. A zero divisor is
// replaced by 1 in the division and its lane selected afterwards.
template <QRound R, class T>
bool divVectorsSmall(const T* a, const T* b, T* d, int len, int s) {
  const double m = std::ldexp(1.0, -(s < -40 ? -40 : s > 80 ? 80 : s));
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::lowest());
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  int met = 0;
#pragma GCC ivdep
  for (int i = 0; i < len; ++i) {
    const double n = static_cast<double>(loadAt(b, i));
    const bool zero = loadAt(a, i) == 0;
    const double v = zero ? 1.0 : static_cast<double>(loadAt(a, i));
    double r = roundQuotient<R>(n * m / v);
    r = zero ? (n > 0 ? hi : n < 0 ? lo : 0.0) : r;
    r = r < lo ? lo : r > hi ? hi : r;
    met |= zero;
    storeAt(d, i, static_cast<T>(static_cast<std::int32_t>(r)));
  }
  return met != 0;
}

template <QRound R, class D, class N, class T>
bool divVectors(const D* a, const N* b, T* d, int len, int s) {
  if constexpr (std::is_same_v<D, T> && std::is_same_v<N, T> && sizeof(T) <= 2) {
    return divVectorsSmall<R, T>(a, b, d, len, s);
  } else {
    return divVectorsExact<R>(a, b, d, len, s);
  }
}

// The 32-bit forms run the double-precision kernels inside their factor
// ranges; outside them every quotient is 0 or saturated (or a zero-divisor
// value) whatever the rounding, and the exact path writes those.
template <class D, class N, class T>
StatusCode divSfs(const D* a, const N* b, T* d, int len, int s) {
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  bool met;
  if constexpr (std::is_same_v<N, std::int32_t> && std::is_same_v<T, std::int32_t>) {
    met = s >= -62 && s <= 32 ? ownovksDiv_32s(a, b, d, len, s) != 0 : divVectorsExact<QRound::Even>(a, b, d, len, s);
  } else if constexpr (std::is_same_v<N, std::int32_t>) {
    met = s >= -29 && s <= 31 ? ownovksDiv_32s16s(a, b, d, len, s) != 0 : divVectorsExact<QRound::Even>(a, b, d, len, s);
  } else {
    met = divVectors<QRound::Even>(a, b, d, len, s);
  }
  return met ? StatusZeroDivisorMet : StatusOk;
}

// Complex 16-bit: each part of n * conj(d) over |d|^2 * 2^s. Below factor
// -32 every nonzero part saturates by the sign of its numerator; a (0, 0)
// divisor gives (0, 0).
bool divComplex16(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int s) {
  bool met = false;
  for (int i = 0; i < len; ++i) {
    const i128 c = loadAt(a, i).re, e = loadAt(a, i).im, x = loadAt(b, i).re, y = loadAt(b, i).im;
    const i128 m = c * c + e * e;
    if (m == 0) {
      met = true;
      storeAt(d, i, Complex16s{0, 0});
      continue;
    }
    const i128 re = x * c + y * e, im = y * c - x * e;
    if (s <= -33) {
      storeAt(d, i, Complex16s{static_cast<std::int16_t>(re > 0 ? 32767 : re < 0 ? -32768 : 0),
                        static_cast<std::int16_t>(im > 0 ? 32767 : im < 0 ? -32768 : 0)});
    } else {
      storeAt(d, i, Complex16s{static_cast<std::int16_t>(scaledQuotient<QRound::Even>(re, m, s, -32768, 32767)),
                        static_cast<std::int16_t>(scaledQuotient<QRound::Even>(im, m, s, -32768, 32767))});
    }
  }
  return met;
}

StatusCode div16sc(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int s) {
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const bool met = s >= -32 && s <= 32 ? ownovksDiv_16sc(a, b, d, len, s) != 0 : divComplex16(a, b, d, len, s);
  return met ? StatusZeroDivisorMet : StatusOk;
}

// Division by a nonzero constant.
template <class T>
StatusCode divC(const T* src, T val, T* d, int len, int s) {
  if (!src || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val == 0) return StatusZeroDivision;
  if constexpr (std::is_same_v<T, std::int16_t>) {
    if (s >= -30 && s <= 15) {
      ownovksDivC_16s(src, val, d, len, s);
      return StatusOk;
    }
  }
  for (int i = 0; i < len; ++i) storeAt(d, i, static_cast<T>(scaledQuotient<QRound::Even>(loadAt(src, i), val, s, kLo<T>, kHi<T>)));
  return StatusOk;
}

StatusCode divC16sc(const Complex16s* src, Complex16s val, Complex16s* d, int len, int s) {
  if (!src || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val.re == 0 && val.im == 0) return StatusZeroDivision;
  if (s >= -16 && s <= 15) {
    ownovksDivC_16sc(src, val, d, len, s);
    return StatusOk;
  }
  const i128 c = val.re, e = val.im, m = c * c + e * e;
  for (int i = 0; i < len; ++i) {
    const i128 x = loadAt(src, i).re, y = loadAt(src, i).im;
    storeAt(d, i, Complex16s{static_cast<std::int16_t>(scaledQuotient<QRound::Even>(x * c + y * e, m, s, -32768, 32767)),
                      static_cast<std::int16_t>(scaledQuotient<QRound::Even>(y * c - x * e, m, s, -32768, 32767))});
  }
  return StatusOk;
}

// 64-bit constant, in place, unsigned 32-bit length. A zero constant
// saturates the nonzero elements by sign and warns.
StatusCode divC64s(std::int64_t val, std::int64_t* p, std::uint32_t len, int s) {
  if (!p) return StatusNullPointer;
  if (len == 0) return StatusBadSize;
  if (val == 0) {
    for (std::uint32_t i = 0; i < len; ++i) storeAt(p, i, zeroDivisorValue<std::int64_t>(loadAt(p, i)));
    return StatusZeroDivisorMet;
  }
  for (std::uint32_t i = 0; i < len; ++i) storeAt(p, i, static_cast<std::int64_t>(scaledQuotient<QRound::Even>(loadAt(p, i), val, s, kLo<std::int64_t>, kHi<std::int64_t>)));
  return StatusOk;
}

// A nonzero constant over the vector runs the kernel (a zero element gives
// 65535); a zero constant writes zeros and warns for a zero element.
StatusCode divCRev16u(const std::uint16_t* src, std::uint16_t val, std::uint16_t* d, int len) {
  if (!src || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val != 0) return ownovksDivCRev_16u(src, val, d, len) ? StatusZeroDivisorMet : StatusOk;
  bool met = false;
  for (int i = 0; i < len; ++i) {
    met |= loadAt(src, i) == 0;
    storeAt(d, i, 0);
  }
  return met ? StatusZeroDivisorMet : StatusOk;
}

// Div_Round: the caller's rounding mode, 0..2 only. Inside the factor
// window the quotients are divided under the mode's rounding field (modes
// 0 and 1, see divround::ModeField); outside it they are compared only and
// the control register is left alone.
template <class T>
StatusCode divRound(const T* a, const T* b, T* d, int len, int mode, int s) {
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (static_cast<std::uint32_t>(mode) > 2) return StatusBadRoundMode;
  if (!divround::inWindow<T>(s))
    return divround::outsideWindowRow<T>(a, b, d, len, s) ? StatusZeroDivisorMet : StatusOk;
  const divround::ModeField field(mode);
  bool met;
  switch (mode) {
    case RoundTowardZero: met = divVectors<QRound::Zero>(a, b, d, len, s); break;
    case RoundNearestEven: met = divVectors<QRound::Even>(a, b, d, len, s); break;
    default: met = divVectors<QRound::Away>(a, b, d, len, s); break;
  }
  return met ? StatusZeroDivisorMet : StatusOk;
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksDiv_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor) { return divSfs(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor) { return divSfs(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor) { return divSfs(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor) { return divSfs(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_32s16s_Sfs(const int16_t* pSrc1, const int32_t* pSrc2, int16_t* pDst, int len, int scaleFactor) { return divSfs(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor) { return div16sc(pSrc1, pSrc2, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor) { return divSfs(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor) { return divSfs(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor) { return divSfs(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor) { return divSfs(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDiv_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor) { return div16sc(pSrc, in(pSrcDst), pSrcDst, len, scaleFactor); }

OVK_API StatusCode ovksDivC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor) { return divC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor) { return divC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor) { return divC(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor) { return divC16sc(pSrc, val, pDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor) { return divC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor) { return divC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor) { return divC(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor) { return divC16sc(in(pSrcDst), val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDivC_64s_ISfs(int64_t val, int64_t* pSrcDst, uint32_t len, int scaleFactor) { return divC64s(val, pSrcDst, len, scaleFactor); }
OVK_API StatusCode ovksDivCRev_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len) { return divCRev16u(pSrc, val, pDst, len); }
OVK_API StatusCode ovksDivCRev_16u_I(uint16_t val, uint16_t* pSrcDst, int len) { return divCRev16u(in(pSrcDst), val, pSrcDst, len); }

OVK_API StatusCode ovksDiv_Round_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return divRound(pSrc1, pSrc2, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksDiv_Round_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return divRound(pSrc1, pSrc2, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksDiv_Round_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor) { return divRound(pSrc1, pSrc2, pDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksDiv_Round_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, RoundMode rndMode, int scaleFactor) { return divRound(pSrc, in(pSrcDst), pSrcDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksDiv_Round_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, RoundMode rndMode, int scaleFactor) { return divRound(pSrc, in(pSrcDst), pSrcDst, len, rndMode, scaleFactor); }
OVK_API StatusCode ovksDiv_Round_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, RoundMode rndMode, int scaleFactor) { return divRound(pSrc, in(pSrcDst), pSrcDst, len, rndMode, scaleFactor); }

}  // extern "C"
