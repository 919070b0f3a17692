// Square of every element. Integer forms: the exact square (complex: the pair
// a^2 - b^2, 2ab) times 2^-scaleFactor, rounded half to even and saturated;
// the factor picks one loop per call and the factors at which every result is
// a constant need no arithmetic. Float forms square in the element's
// precision; the complex real part is one fused a*a - (b*b), except the last
// len mod 8 single-precision elements, which round both products first.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk::math {
namespace {

template <class T>
constexpr std::int64_t kHi = std::numeric_limits<T>::max();
template <class T>
constexpr std::int64_t kLo = std::numeric_limits<T>::min();

template <class T>
T sat(std::int64_t v) {
  return static_cast<T>(v > kHi<T> ? kHi<T> : (v < kLo<T> ? kLo<T> : v));
}

// Exact value before scaling of a real element: its square in 64 bits.
template <class T>
std::int64_t square(T x) {
  return static_cast<std::int64_t>(x) * x;
}

// The three factor classes over one part value v (f > 0 rounds, f = 0
// saturates, f < 0 shifts left by n, clamped so that any nonzero value
// saturates).
struct RoundPos {
  int f;
  std::int64_t operator()(std::int64_t v) const {
    return (v + (std::int64_t{1} << (f - 1)) - 1 + ((v >> f) & 1)) >> f;
  }
};
struct Exact {
  std::int64_t operator()(std::int64_t v) const { return v; }
};
struct ShiftLeft {
  int n;
  std::int64_t operator()(std::int64_t v) const { return v * (std::int64_t{1} << n); }
};

// Larger factors than kFar give 0 for every exact value of every type
// (|v| <= 2^32), and a left shift by kFarLeft saturates every nonzero value.
constexpr int kFar = 34;
constexpr int kFarLeft = 16;

template <class T, class Scale>
void realLoop(const T* s, T* d, int len, Scale sc) {
  for (int i = 0; i < len; ++i) storeAt(d, i, sat<T>(sc(square(loadAt(s, i)))));
}

template <class Scale>
void cplxLoop(const Complex16s* s, Complex16s* d, int len, Scale sc) {
  for (int i = 0; i < len; ++i) {
    const std::int64_t a = loadAt(s, i).re, b = loadAt(s, i).im;
    const std::int64_t re = a * a - b * b, im = 2 * a * b;
    storeAt(d, i, Complex16s{sat<std::int16_t>(sc(re)), sat<std::int16_t>(sc(im))});
  }
}

template <class T, class Fn>
void byFactor(int f, Fn&& run) {
  if (f > 0) {
    run(RoundPos{f > kFar ? kFar : f});
  } else if (f == 0) {
    run(Exact{});
  } else {
    run(ShiftLeft{-f > kFarLeft ? kFarLeft : -f});
  }
}

template <class T>
StatusCode sqrInt(const T* s, T* d, int len, int f) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (std::is_same_v<T, Complex16s>) {
    byFactor<T>(f, [&](auto sc) { cplxLoop(s, d, len, sc); });
  } else {
    byFactor<T>(f, [&](auto sc) { realLoop(s, d, len, sc); });
  }
  return StatusOk;
}

template <class T>
StatusCode sqrReal(const T* s, T* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  for (int i = 0; i < len; ++i) storeAt(d, i, loadAt(s, i) * loadAt(s, i));
  return StatusOk;
}

template <class C>
C sqrFused(C x) {
  return C{std::fma(x.re, x.re, -(x.im * x.im)), x.re * (2 * x.im)};
}

template <class C>
StatusCode sqrCplx(const C* s, C* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (std::is_same_v<C, Complex64f>) {
    for (int i = 0; i < len; ++i) storeAt(d, i, sqrFused(loadAt(s, i)));
  } else {
    const int body = len & ~7;
    for (int i = 0; i < body; ++i) storeAt(d, i, sqrFused(loadAt(s, i)));
    for (int i = body; i < len; ++i) {
      const float a = loadAt(s, i).re, b = loadAt(s, i).im;
      const float aa = a * a, bb = b * b;
      storeAt(d, i, Complex32f{aa - bb, a * (2 * b)});
    }
  }
  return StatusOk;
}

template <class T>
StatusCode sqrAny(const T* s, T* d, int len) {
  if constexpr (std::is_floating_point_v<T>) {
    return sqrReal(s, d, len);
  } else {
    return sqrCplx(s, d, len);
  }
}

// 64-bit lengths: pieces whose byte size stays below 2^31.
template <class T>
StatusCode sqrL(const T* s, T* d, std::int64_t len) {
  if (len < 1) return StatusBadSize;
  constexpr std::int64_t kPiece = 2147483647 / static_cast<std::int64_t>(sizeof(T));
  StatusCode st = StatusOk;
  for (std::int64_t done = 0; done < len; done += kPiece) {
    const int n = static_cast<int>(len - done < kPiece ? len - done : kPiece);
    st = sqrAny(s ? s + done : nullptr, d ? d + done : nullptr, n);
    if (st < 0) return st;
  }
  return st;
}

}  // namespace
}  // namespace ovk::math

using ovk::math::sqrAny;
using ovk::math::sqrInt;
using ovk::math::sqrL;

extern "C" {
StatusCode ovksSqr_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int len, int scaleFactor) { return sqrInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqr_8u_ISfs(uint8_t* pSrcDst, int len, int scaleFactor) { return sqrInt(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqr_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int len, int scaleFactor) { return sqrInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqr_16u_ISfs(uint16_t* pSrcDst, int len, int scaleFactor) { return sqrInt(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqr_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor) { return sqrInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqr_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor) { return sqrInt(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqr_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, int scaleFactor) { return sqrInt(pSrc, pDst, len, scaleFactor); }
StatusCode ovksSqr_16sc_ISfs(Complex16s* pSrcDst, int len, int scaleFactor) { return sqrInt(pSrcDst, pSrcDst, len, scaleFactor); }
StatusCode ovksSqr_32f(const float* pSrc, float* pDst, int len) { return sqrAny(pSrc, pDst, len); }
StatusCode ovksSqr_32f_I(float* pSrcDst, int len) { return sqrAny(pSrcDst, pSrcDst, len); }
StatusCode ovksSqr_64f(const double* pSrc, double* pDst, int len) { return sqrAny(pSrc, pDst, len); }
StatusCode ovksSqr_64f_I(double* pSrcDst, int len) { return sqrAny(pSrcDst, pSrcDst, len); }
StatusCode ovksSqr_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return sqrAny(pSrc, pDst, len); }
StatusCode ovksSqr_32fc_I(Complex32f* pSrcDst, int len) { return sqrAny(pSrcDst, pSrcDst, len); }
StatusCode ovksSqr_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return sqrAny(pSrc, pDst, len); }
StatusCode ovksSqr_64fc_I(Complex64f* pSrcDst, int len) { return sqrAny(pSrcDst, pSrcDst, len); }
StatusCode ovksSqr_32f_L(const float* pSrc, float* pDst, int64_t len) { return sqrL(pSrc, pDst, len); }
StatusCode ovksSqr_32f_I_L(float* pSrcDst, int64_t len) { return sqrL(pSrcDst, pSrcDst, len); }
StatusCode ovksSqr_64f_L(const double* pSrc, double* pDst, int64_t len) { return sqrL(pSrc, pDst, len); }
StatusCode ovksSqr_64f_I_L(double* pSrcDst, int64_t len) { return sqrL(pSrcDst, pSrcDst, len); }
StatusCode ovksSqr_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len) { return sqrL(pSrc, pDst, len); }
StatusCode ovksSqr_32fc_I_L(Complex32f* pSrcDst, int64_t len) { return sqrL(pSrcDst, pSrcDst, len); }
StatusCode ovksSqr_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len) { return sqrL(pSrc, pDst, len); }
StatusCode ovksSqr_64fc_I_L(Complex64f* pSrcDst, int64_t len) { return sqrL(pSrcDst, pSrcDst, len); }
}
