// Magnitude and power spectrum of complex data, interleaved or as two part
// vectors. Float magnitudes are the correctly rounded square root of
// fma(re, re, im*im) everywhere (an infinite part gives +infinity at every
// position); integer magnitudes are decided exactly in integers; integer
// power spectra truncate.
#include <cmath>
#include <cstdint>

#include <hwy/highway.h>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/move/chunked.h"
#include "signal/frame/element_at.h"

namespace ovk::cplx {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Both parts come from separate arrays and go through three loops, each taking over where the last
// one stopped: four vectors at a time, one vector at a time, then single elements. The formula is
// the same in each loop, so parts 3 and 4 give sqrt(9 + 16) = 5 wherever they sit. The squares are
// not rescaled, so a float part of 1e20 already squares to infinity and gives infinity.
template <class T>
void magnitudeParts(const T* re, const T* im, T* d, std::int64_t len) {
  // The tag stands for the widest vector the target offers, so the loops must take their step from
  // n and must not assume a fixed lane count.
  const hn::ScalableTag<T> dt;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(dt));
  using V = hn::Vec<decltype(dt)>;
  // HWY_ATTR is needed because a lambda does not inherit target attributes from the function
  // around it. Only the square of m is rounded by itself before the fused addition.
  auto mag = [](V r, V m) HWY_ATTR { return hn::Sqrt(hn::MulAdd(r, r, hn::Mul(m, m))); };
  // The index is shared by all three loops. With 8 lanes and len 45 the first loop covers 0..31,
  // the second 32..39 and the last 40..44.
  std::int64_t i = 0;
  // Four vectors of each part loaded ahead of the four stores (d may be re
  // or im).
  for (; i + 4 * n <= len; i += 4 * n) {
    // LoadU and StoreU accept any address, so callers need not align their arrays to the vector
    // size.
    const V r0 = hn::LoadU(dt, re + i), r1 = hn::LoadU(dt, re + i + n);
    const V r2 = hn::LoadU(dt, re + i + 2 * n), r3 = hn::LoadU(dt, re + i + 3 * n);
    const V m0 = hn::LoadU(dt, im + i), m1 = hn::LoadU(dt, im + i + n);
    const V m2 = hn::LoadU(dt, im + i + 2 * n), m3 = hn::LoadU(dt, im + i + 3 * n);
    hn::StoreU(mag(r0, m0), dt, d + i);
    hn::StoreU(mag(r1, m1), dt, d + i + n);
    hn::StoreU(mag(r2, m2), dt, d + i + 2 * n);
    hn::StoreU(mag(r3, m3), dt, d + i + 3 * n);
  }
  for (; i + n <= len; i += n) hn::StoreU(mag(hn::LoadU(dt, re + i), hn::LoadU(dt, im + i)), dt, d + i);
  // The order of the fma operands matches the vector code: im is squared and rounded first, then
  // re is fused onto it. Swapping them could change the last bit of the tail elements only.
  for (; i < len; ++i) storeAt(d, i, std::sqrt(std::fma(loadAt(re, i), loadAt(re, i), loadAt(im, i) * loadAt(im, i))));
}

// C must be exactly two T values, re then im, without padding, because the array is read as a flat
// run of T. Complex element i therefore starts at p + 2 * i, while its result goes to d + i.
template <class C, class T>
void magnitudeInterleaved(const C* s, T* d, std::int64_t len) {
  const hn::ScalableTag<T> dt;
  const std::int64_t n = static_cast<std::int64_t>(hn::Lanes(dt));
  const T* p = reinterpret_cast<const T*>(s);
  std::int64_t i = 0;
  for (; i + n <= len; i += n) {
    hn::Vec<decltype(dt)> r, m;
    // Reads 2 * n consecutive values and separates them, so that r holds the real parts and m the
    // imaginary parts of elements i..i + n - 1.
    hn::LoadInterleaved2(dt, p + 2 * i, r, m);
    hn::StoreU(hn::Sqrt(hn::MulAdd(r, r, hn::Mul(m, m))), dt, d + i);
  }
  for (; i < len; ++i) storeAt(d, i, std::sqrt(std::fma(loadAt(s, i).re, loadAt(s, i).re, loadAt(s, i).im * loadAt(s, i).im)));
}

// The exact sum of squares of two 16-bit parts, 0..2^31.
inline std::int64_t sumSquares(std::int32_t re, std::int32_t im) {
  // One factor of each product is widened before multiplying, since two parts of -32768 give 2^30
  // + 2^30 = 2147483648, one more than a 32-bit int can hold.
  return static_cast<std::int64_t>(re) * re + static_cast<std::int64_t>(im) * im;
}

// floor(sqrt(x)) for x < 2^62.
inline std::uint64_t isqrt(std::uint64_t x) {
  // The double root is only an estimate, as x may need more than 53 bits; the two loops then
  // correct it in integers. For x = 2^60 - 1 the conversion rounds up to 2^60 and the estimate is
  // 2^30, whose square exceeds x, so the first loop steps down to 2^30 - 1.
  std::uint64_t r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(x)));
  while (r * r > x) --r;
  while ((r + 1) * (r + 1) <= x) ++r;
  return r;
}

// round(sqrt(s) * 2^-sf), ties to even (ties need sf >= 1), saturated to
// 32767.
inline std::int16_t magnitude16(std::int64_t s, int sf) {
  // With zero handled here, the branches below can rely on s >= 1. The early saturation for sf <=
  // -15 would otherwise turn a zero into 32767.
  if (s == 0) return 0;
  std::uint64_t q;
  if (sf <= 0) {
    // The smallest non-zero root is 1, and 1 * 2^15 already exceeds 32767. Leaving here also
    // limits the shift below to 28 bits.
    if (sf <= -15) return 32767;
    // Scaling up happens under the root, as sqrt(s) * 2^k equals sqrt(s * 4^k). Shifting the
    // finished root instead would lose its fraction bits.
    const std::uint64_t x = static_cast<std::uint64_t>(s) << (2 * -sf);  // below 2^59
    const std::uint64_t r = isqrt(x);
    // The remainder decides whether x lies above (r + 1/2)^2. For s = 3 and sf = 0, r is 1 and the
    // remainder 2 is greater than 1, giving 2 (1.73 rounded); for s = 2 the remainder is 1, giving
    // 1.
    q = x - r * r > r ? r + 1 : r;  // (r + 1/2)^2 = r^2 + r + 1/4: no ties
  } else {
    // The largest root is sqrt(2^31), about 46341, and dividing it by 2^17 gives about 0.35, which
    // rounds to 0. At sf = 16 it is about 0.71 and can still round to 1.
    if (sf >= 17) return 0;
    // u = floor(2 * sqrt(s) / 2^sf); the value is u / 2, a tie when u is odd
    // and 2 * sqrt(s) / 2^sf is exactly u.
    const std::uint64_t r = isqrt(static_cast<std::uint64_t>(s));
    const std::uint64_t u = r >> (sf - 1);
    const std::uint64_t base = u << (sf - 1);
    // Holds only when neither the integer root nor the shift dropped anything, which separates a
    // true tie from a value slightly above it.
    const bool exact = base * base == static_cast<std::uint64_t>(s);
    q = (u + 1) >> 1;
    // The line above rounds halves up; this one takes an exact tie back to the even neighbour.
    // With sf = 1, s = 25 gives u = 5 and q = 3, then 2 (2.5 to even); s = 49 gives 4 (3.5 to
    // even); s = 26 is not exact and stays at 3.
    if ((u & 1) && exact && (q & 1)) --q;
  }
  return static_cast<std::int16_t>(q > 32767 ? 32767 : q);
}

// min(32767, s * 2^-sf) with truncation.
inline std::int16_t power16(std::int64_t s, int sf) {
  std::int64_t v;
  if (sf <= -15) {
    // Any non-zero sum is at least 1, and 1 * 2^15 is past the limit, so only zero escapes
    // saturation.
    v = s ? 32767 : 0;
  } else if (sf < 0) {
    // Clamping before the shift cannot change the result, since larger sums saturate anyway, and
    // it keeps the shifted value small.
    v = (s < 32767 ? s : 32767) << -sf;
  } else {
    // Sums never exceed 2^31, so 32 or more places leave nothing; the cutoff also keeps the shift
    // count below the width of the type. For s = 25 and sf = 3 the result is 3.
    v = sf >= 32 ? 0 : s >> sf;
  }
  return static_cast<std::int16_t>(v < 32767 ? v : 32767);
}

// A null pointer is reported ahead of a bad length when both apply. Callers test the result as a
// condition, so StatusOk counts as false and lets them go on.
StatusCode check3(const void* a, const void* b, const void* c, std::int64_t len) {
  if (!a || !b || !c) return StatusNullPointer;
  return len < 1 ? StatusBadSize : StatusOk;
}
StatusCode check2(const void* a, const void* b, std::int64_t len) {
  if (!a || !b) return StatusNullPointer;
  return len < 1 ? StatusBadSize : StatusOk;
}

// The int length widens to 64 bits in the kernel call, so the index sums there cannot overflow.
// The int parameter also lets partsL use this function as its piece worker.
template <class T>
StatusCode magnParts(const T* re, const T* im, T* d, int len) {
  if (const StatusCode st = check3(re, im, d, len)) return st;
  magnitudeParts(re, im, d, len);
  return StatusOk;
}
template <class C, class T>
StatusCode magnCplx(const C* s, T* d, int len) {
  if (const StatusCode st = check2(s, d, len)) return st;
  magnitudeInterleaved(s, d, len);
  return StatusOk;
}

StatusCode magn16s32f(const std::int16_t* re, const std::int16_t* im, float* d, int len) {
  if (const StatusCode st = check3(re, im, d, len)) return st;
  // The sum is exact, but the cast to float can round it once it passes 2^24, before the root is
  // taken.
  for (int i = 0; i < len; ++i) storeAt(d, i, std::sqrt(static_cast<float>(sumSquares(loadAt(re, i), loadAt(im, i)))));
  return StatusOk;
}
StatusCode magn16sc32f(const Complex16s* s, float* d, int len) {
  if (const StatusCode st = check2(s, d, len)) return st;
  for (int i = 0; i < len; ++i) storeAt(d, i, std::sqrt(static_cast<float>(sumSquares(loadAt(s, i).re, loadAt(s, i).im))));
  return StatusOk;
}
StatusCode magn16sSfs(const std::int16_t* re, const std::int16_t* im, std::int16_t* d, int len, int sf) {
  if (const StatusCode st = check3(re, im, d, len)) return st;
  for (int i = 0; i < len; ++i) storeAt(d, i, magnitude16(sumSquares(loadAt(re, i), loadAt(im, i)), sf));
  return StatusOk;
}
StatusCode magn16scSfs(const Complex16s* s, std::int16_t* d, int len, int sf) {
  if (const StatusCode st = check2(s, d, len)) return st;
  for (int i = 0; i < len; ++i) storeAt(d, i, magnitude16(sumSquares(loadAt(s, i).re, loadAt(s, i).im), sf));
  return StatusOk;
}
// 32-bit complex: the double sum of squares (each step rounded), its
// square root, then the double-to-32s conversion with ties to even and the
// caller's factor, in blocks through a stack buffer.
StatusCode magn32scSfs(const Complex32s* s, std::int32_t* d, int len, int sf) {
  if (const StatusCode st = check2(s, d, len)) return st;
  // The roots pass through this fixed buffer, so no memory is allocated; a len of 300 is handled
  // as blocks of 128, 128 and 44.
  double buf[128];
  for (int at = 0; at < len; at += 128) {
    const int n = len - at < 128 ? len - at : 128;
    for (int i = 0; i < n; ++i) {
      const double r = loadAt(s, at + i).re, m = loadAt(s, at + i).im;
      const double rr = r * r, mm = m * m;
      buf[i] = std::sqrt(rr + mm);
    }
    ovksConvert_64f32s_Sfs(buf, d + at, n, RoundNearestEven, sf);
  }
  return StatusOk;
}

// Power spectra: 32f fuses the second square onto the first; the other
// float forms add two rounded squares.
template <class T>
StatusCode powerParts(const T* re, const T* im, T* d, int len) {
  if (const StatusCode st = check3(re, im, d, len)) return st;
  // Only the 4-byte type takes the fused path. Here the square of re is the one rounded by itself,
  // the reverse of the magnitude code.
  if constexpr (sizeof(T) == 4) {
    for (int i = 0; i < len; ++i) storeAt(d, i, std::fma(loadAt(im, i), loadAt(im, i), loadAt(re, i) * loadAt(re, i)));
  } else {
#pragma GCC ivdep
    for (int i = 0; i < len; ++i) {
      const T a = loadAt(re, i) * loadAt(re, i), b = loadAt(im, i) * loadAt(im, i);
      storeAt(d, i, a + b);
    }
  }
  return StatusOk;
}
// Interleaved input uses two rounded squares for float as well, so its last bit can differ from
// the result of powerParts on the same values.
template <class C, class T>
StatusCode powerCplx(const C* s, T* d, int len) {
  if (const StatusCode st = check2(s, d, len)) return st;
  for (int i = 0; i < len; ++i) {
    const T a = loadAt(s, i).re * loadAt(s, i).re, b = loadAt(s, i).im * loadAt(s, i).im;
    storeAt(d, i, a + b);
  }
  return StatusOk;
}
StatusCode power16s32f(const std::int16_t* re, const std::int16_t* im, float* d, int len) {
  if (const StatusCode st = check3(re, im, d, len)) return st;
  // The sum is exact in integers, so the cast to float is the only rounding.
  for (int i = 0; i < len; ++i) storeAt(d, i, static_cast<float>(sumSquares(loadAt(re, i), loadAt(im, i))));
  return StatusOk;
}
StatusCode power16sc32f(const Complex16s* s, float* d, int len) {
  if (const StatusCode st = check2(s, d, len)) return st;
  for (int i = 0; i < len; ++i) storeAt(d, i, static_cast<float>(sumSquares(loadAt(s, i).re, loadAt(s, i).im)));
  return StatusOk;
}
StatusCode power16sSfs(const std::int16_t* re, const std::int16_t* im, std::int16_t* d, int len, int sf) {
  if (const StatusCode st = check3(re, im, d, len)) return st;
  for (int i = 0; i < len; ++i) storeAt(d, i, power16(sumSquares(loadAt(re, i), loadAt(im, i)), sf));
  return StatusOk;
}
StatusCode power16scSfs(const Complex16s* s, std::int16_t* d, int len, int sf) {
  if (const StatusCode st = check2(s, d, len)) return st;
  for (int i = 0; i < len; ++i) storeAt(d, i, power16(sumSquares(loadAt(s, i).re, loadAt(s, i).im), sf));
  return StatusOk;
}

// Null stays null whatever the offset, so the worker's own pointer check still catches it in each
// piece.
template <class T>
const T* adv(const T* p, std::int64_t at) { return p ? p + at : p; }
template <class T>
T* adv(T* p, std::int64_t at) { return p ? p + at : p; }

// Workers take an int count, so a 64-bit length reaches them as an offset and an int-sized count.
// The same element offset applies to all three arrays.
template <class T, class Fn>
StatusCode partsL(const T* re, const T* im, T* d, std::int64_t len, Fn fn) {
  return inPieces<T>(len, [&](std::int64_t at, int n) { return fn(adv(re, at), adv(im, at), adv(d, at), n); });
}
template <class C, class T, class Fn>
StatusCode cplxL(const C* s, T* d, std::int64_t len, Fn fn) {
  return inPieces<C>(len, [&](std::int64_t at, int n) { return fn(adv(s, at), adv(d, at), n); });
}

}  // namespace
}  // namespace ovk::cplx

using namespace ovk::cplx;

extern "C" {

OVK_API StatusCode ovksMagnitude_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int len) { return magnParts(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksMagnitude_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int len) { return magnParts(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksMagnitude_32fc(const Complex32f* pSrc, float* pDst, int len) { return magnCplx(pSrc, pDst, len); }
// This form and its _L variant go to the vector library's absolute value instead of magnCplx, so
// changes to the kernels above do not reach them.
OVK_API StatusCode ovksMagnitude_64fc(const Complex64f* pSrc, double* pDst, int len) { return ovksAbs_64fc_A50(pSrc, pDst, len); }
OVK_API StatusCode ovksMagnitude_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int len) { return magn16s32f(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksMagnitude_16sc32f(const Complex16s* pSrc, float* pDst, int len) { return magn16sc32f(pSrc, pDst, len); }
OVK_API StatusCode ovksMagnitude_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int len, int scaleFactor) { return magn16sSfs(pSrcRe, pSrcIm, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMagnitude_16sc_Sfs(const Complex16s* pSrc, int16_t* pDst, int len, int scaleFactor) { return magn16scSfs(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMagnitude_32sc_Sfs(const Complex32s* pSrc, int32_t* pDst, int len, int scaleFactor) { return magn32scSfs(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksMagnitude_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len) { return partsL(pSrcRe, pSrcIm, pDst, len, magnParts<float>); }
OVK_API StatusCode ovksMagnitude_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len) { return partsL(pSrcRe, pSrcIm, pDst, len, magnParts<double>); }
// The template arguments are spelled out because Fn cannot be deduced from the bare name of a
// function template.
OVK_API StatusCode ovksMagnitude_32fc_L(const Complex32f* pSrc, float* pDst, int64_t len) { return cplxL(pSrc, pDst, len, magnCplx<Complex32f, float>); }
OVK_API StatusCode ovksMagnitude_64fc_L(const Complex64f* pSrc, double* pDst, int64_t len) { return cplxL(pSrc, pDst, len, ovksAbs_64fc_A50); }

OVK_API StatusCode ovksPowerSpectr_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int len) { return powerParts(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksPowerSpectr_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int len) { return powerParts(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksPowerSpectr_32fc(const Complex32f* pSrc, float* pDst, int len) { return powerCplx(pSrc, pDst, len); }
OVK_API StatusCode ovksPowerSpectr_64fc(const Complex64f* pSrc, double* pDst, int len) { return powerCplx(pSrc, pDst, len); }
OVK_API StatusCode ovksPowerSpectr_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int len) { return power16s32f(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksPowerSpectr_16sc32f(const Complex16s* pSrc, float* pDst, int len) { return power16sc32f(pSrc, pDst, len); }
OVK_API StatusCode ovksPowerSpectr_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int len, int scaleFactor) { return power16sSfs(pSrcRe, pSrcIm, pDst, len, scaleFactor); }
OVK_API StatusCode ovksPowerSpectr_16sc_Sfs(const Complex16s* pSrc, int16_t* pDst, int len, int scaleFactor) { return power16scSfs(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksPowerSpectr_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len) { return partsL(pSrcRe, pSrcIm, pDst, len, powerParts<float>); }
OVK_API StatusCode ovksPowerSpectr_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len) { return partsL(pSrcRe, pSrcIm, pDst, len, powerParts<double>); }
OVK_API StatusCode ovksPowerSpectr_32fc_L(const Complex32f* pSrc, float* pDst, int64_t len) { return cplxL(pSrc, pDst, len, powerCplx<Complex32f, float>); }
OVK_API StatusCode ovksPowerSpectr_64fc_L(const Complex64f* pSrc, double* pDst, int64_t len) { return cplxL(pSrc, pDst, len, powerCplx<Complex64f, double>); }

}  // extern "C"
