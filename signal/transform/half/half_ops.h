// Half-precision arithmetic without native half instructions: every value is
// a binary16 number held in a float, and every operation (sum, product,
// fused multiply-add, each component of a complex product or complex
// multiply-add) is evaluated exactly and rounded once to the nearest half,
// ties to even. The exact value is formed in binary128, which holds any sum
// of three products of halves without loss; it is rounded to odd in double
// precision and then to half, which rounds once.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_HALF_OPS_H
#define OVK_SIGNAL_TRANSFORM_HALF_HALF_OPS_H

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ovk::half {

using Q = __float128;

inline float toFloat(uint16_t bits) {
  _Float16 h;
  std::memcpy(&h, &bits, 2);
  return static_cast<float>(h);
}
inline uint16_t toBits(float v) {
  const _Float16 h = static_cast<_Float16>(v);
  uint16_t bits;
  std::memcpy(&bits, &h, 2);
  return bits;
}

// The exact value rounded once to half, returned as a float.
inline float rh(Q exact) {
  double d = static_cast<double>(exact);
  const Q rest = exact - static_cast<Q>(d);
  if (rest != 0) {
    uint64_t u;
    std::memcpy(&u, &d, 8);
    if ((u & 1) == 0) d = std::nextafter(d, rest > 0 ? INFINITY : -INFINITY);
  }
  return static_cast<float>(static_cast<_Float16>(d));
}

struct H {
  float re, im;
};

inline H add(H a, H b) { return {rh(Q(a.re) + b.re), rh(Q(a.im) + b.im)}; }
inline H sub(H a, H b) { return {rh(Q(a.re) - b.re), rh(Q(a.im) - b.im)}; }
// c*x
inline H mul(float c, H x) { return {rh(Q(c) * x.re), rh(Q(c) * x.im)}; }
// c*x + y and c*x - y, one rounding
inline H fma(float c, H x, H y) { return {rh(Q(c) * x.re + y.re), rh(Q(c) * x.im + y.im)}; }
inline H fms(float c, H x, H y) { return {rh(Q(c) * x.re - y.re), rh(Q(c) * x.im - y.im)}; }
// y - c*x
inline H fnma(float c, H x, H y) { return {rh(Q(y.re) - Q(c) * x.re), rh(Q(y.im) - Q(c) * x.im)}; }
// p + i*q and p - i*q (the complex multiply-add with the constant i)
inline H addI(H p, H q) { return {rh(Q(p.re) - q.im), rh(Q(p.im) + q.re)}; }
inline H subI(H p, H q) { return {rh(Q(p.re) + q.im), rh(Q(p.im) - q.re)}; }
// complex product a*w, and with conj(w)
inline H cmul(H a, H w) {
  return {rh(Q(a.re) * w.re - Q(a.im) * w.im), rh(Q(a.re) * w.im + Q(a.im) * w.re)};
}
inline H conj(H w) { return {w.re, -w.im}; }
// complex multiply-add c + b*w
inline H cfma(H b, H w, H c) {
  return {rh(Q(b.re) * w.re - Q(b.im) * w.im + c.re), rh(Q(b.re) * w.im + Q(b.im) * w.re + c.im)};
}

inline H load(const uint16_t* p) { return {toFloat(p[0]), toFloat(p[1])}; }

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_HALF_OPS_H
