// Half-precision arithmetic without native half instructions: every value is
// a binary16 number held in a float, and every operation (sum, product,
// fused multiply-add, each component of a complex product or complex
// multiply-add) is evaluated exactly and rounded once to the nearest half,
// ties to even, whatever rounding mode, flush-to-zero or denormals-are-zero
// setting MXCSR holds (zero signs included). The exact value is formed in binary128, which holds any sum
// of three products of halves without loss; it is rounded to odd in double
// precision and then to half, which rounds once.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_HALF_OPS_H
#define OVK_SIGNAL_TRANSFORM_HALF_HALF_OPS_H

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ovk::half {

using Q = __float128;

// Conversions through the F16C instructions: half to float is exact, float
// to half rounds once to nearest, ties to even, whatever MXCSR holds.
inline float toFloat(uint16_t bits) { return _cvtsh_ss(bits); }
inline uint16_t toBits(float v) { return static_cast<uint16_t>(_cvtss_sh(v, _MM_FROUND_TO_NEAREST_INT)); }

// A double rounded once to half: first to float rounding to odd (float keeps
// more than two bits beyond half's, so the second rounding is the only one),
// then to half.
inline float doubleToHalf(double d) {
  float f = static_cast<float>(d);
  if (static_cast<double>(f) != d && std::isfinite(f)) {
    if (std::fabs(static_cast<double>(f)) > std::fabs(d)) f = std::nextafter(f, 0.0f);
    uint32_t u;
    std::memcpy(&u, &f, 4);
    u |= 1u;
    std::memcpy(&f, &u, 4);
  }
  return toFloat(toBits(f));
}

// The sign rounding to nearest gives an exact zero result: a sum is -0 only
// when every term is -0 (a difference a - b counts -b), so that no result
// depends on the rounding mode MXCSR holds (the sums below are exact, their
// roundings explicit).
inline bool negZero(double v) { return v == 0 && std::signbit(v); }
inline float zeroNearest(bool negative) { return negative ? -0.0f : 0.0f; }

// The exact value rounded once to half, returned as a float.
inline float rh(Q exact) {
  double d = static_cast<double>(exact);
  const Q rest = exact - static_cast<Q>(d);
  if (rest != 0) {
    uint64_t u;
    std::memcpy(&u, &d, 8);
    if ((u & 1) == 0) d = std::nextafter(d, rest > 0 ? INFINITY : -INFINITY);
  }
  return doubleToHalf(d);
}

// a + b rounded once to half, for a and b halves or products of two halves
// (held exactly in double): the double sum is exact unless one operand lies
// far below the other, and then the difference back shows it (both operands
// carry at most 22 significant bits); that case, and infinities and NaN, take
// the binary128 path.
inline float rh2(double a, double b) {
  const double s = a + b;
  if (s - a == b && s - b == a) return s != 0 ? doubleToHalf(s) : zeroNearest(negZero(a) && negZero(b));
  return rh(Q(a) + Q(b));
}

struct H {
  float re, im;
};

inline H add(H a, H b) { return {rh2(a.re, b.re), rh2(a.im, b.im)}; }
inline H sub(H a, H b) { return {rh2(a.re, -double(b.re)), rh2(a.im, -double(b.im))}; }
// c*x
inline H mul(float c, H x) { return {doubleToHalf(double(c) * x.re), doubleToHalf(double(c) * x.im)}; }
// c*x + y and c*x - y, one rounding
inline H fma(float c, H x, H y) { return {rh2(double(c) * x.re, y.re), rh2(double(c) * x.im, y.im)}; }
inline H fms(float c, H x, H y) { return {rh2(double(c) * x.re, -double(y.re)), rh2(double(c) * x.im, -double(y.im))}; }
// y - c*x
inline H fnma(float c, H x, H y) { return {rh2(y.re, -(double(c) * x.re)), rh2(y.im, -(double(c) * x.im))}; }
// p + i*q and p - i*q (the complex multiply-add with the constant i)
inline H addI(H p, H q) { return {rh2(p.re, -double(q.im)), rh2(p.im, q.re)}; }
inline H subI(H p, H q) { return {rh2(p.re, q.im), rh2(p.im, -double(q.re))}; }
// complex product a*w, and with conj(w)
inline H cmul(H a, H w) {
  const Q re = Q(a.re) * w.re - Q(a.im) * w.im, im = Q(a.re) * w.im + Q(a.im) * w.re;
  const double rr = double(a.re) * w.re, ri = double(a.im) * w.im, ir = double(a.re) * w.im, ii = double(a.im) * w.re;
  return {re != 0 ? rh(re) : zeroNearest(negZero(rr) && ri == 0 && !std::signbit(ri)),
          im != 0 ? rh(im) : zeroNearest(negZero(ir) && negZero(ii))};
}
inline H conj(H w) { return {w.re, -w.im}; }
// complex multiply-add c + b*w
inline H cfma(H b, H w, H c) {
  const Q re = Q(b.re) * w.re - Q(b.im) * w.im + c.re, im = Q(b.re) * w.im + Q(b.im) * w.re + c.im;
  const double rr = double(b.re) * w.re, ri = double(b.im) * w.im, ir = double(b.re) * w.im, ii = double(b.im) * w.re;
  return {re != 0 ? rh(re) : zeroNearest(negZero(rr) && ri == 0 && !std::signbit(ri) && negZero(c.re)),
          im != 0 ? rh(im) : zeroNearest(negZero(ir) && negZero(ii) && negZero(c.im))};
}

// The complex product a*w in two rounded steps: the products with w.re
// rounded first, then the products with w.im fused onto them (a*conj(w) is
// cmulSplit(a, conj(w))).
inline H cmulSplit(H a, H w) {
  const float tr = doubleToHalf(double(a.re) * w.re), ti = doubleToHalf(double(a.im) * w.re);
  return {rh2(tr, -(double(a.im) * w.im)), rh2(ti, double(a.re) * w.im)};
}
// The complex multiply-add c + a*w in two rounded steps: c plus the products
// with w.re, then the products with w.im fused onto them.
inline H cfmaSplit(H a, H w, H c) {
  const float tr = rh2(c.re, double(a.re) * w.re), ti = rh2(c.im, double(a.im) * w.re);
  return {rh2(tr, -(double(a.im) * w.im)), rh2(ti, double(a.re) * w.im)};
}

// c + i*a and c - i*a as complex multiply-adds of a with i = (+0, +1) and
// with conj(i) = (+0, -1) onto c, in their two rounded steps: the products
// with the zero real part of i first (an infinite part of a turns that part
// into NaN, as the native complex instructions do), then those with its
// imaginary part, so a finite rotation costs no rounding of its own.
inline H cmaPlusI(H c, H a) { return cfmaSplit(a, H{0.0f, 1.0f}, c); }
inline H cmaMinusI(H c, H a) { return cfmaSplit(a, H{0.0f, -1.0f}, c); }
// The forward form's c + i*a and c - i*a; the inverse form exchanges them.
template <bool kInv>
inline H rotFwdPlusI(H c, H a) {
  return kInv ? cmaMinusI(c, a) : cmaPlusI(c, a);
}
template <bool kInv>
inline H rotFwdMinusI(H c, H a) {
  return kInv ? cmaPlusI(c, a) : cmaMinusI(c, a);
}

inline H load(const uint16_t* p) { return {toFloat(p[0]), toFloat(p[1])}; }
inline void store(uint16_t* p, H v) {
  p[0] = toBits(v.re);
  p[1] = toBits(v.im);
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_HALF_OPS_H
