// Binary16 arithmetic on two complex halves at once, for processors without
// half-precision vector instructions: a Pair holds (re0, im0, re1, im1) as
// doubles in one AVX2 register, every value a binary16 number, and every
// operation gives the bits of half_ops.h (the exact result rounded once to
// the nearest half, ties to even, subnormals and overflow included).
//
// Sums and differences of two halves and products of two halves are exact
// in double, and so is a fused step p + y (p such a product, y a half)
// wherever its rounding to half can depend on it: the exact sum needs more
// than double's 53 bits only when the smaller term lies below 2^-31 of the
// larger (or beyond the half range), far from moving the result across a
// half-way point. Every result is then rounded once to half by scaling with
// the power of two of the half quantum at its exponent and rounding to an
// integer with an explicit nearest-even rounding. Flush-to-zero and
// denormals-are-zero do not act (no double here is subnormal), and every
// sum gives an exact zero the sign rounding to nearest gives it (-0 only
// for -0 + -0), so no result depends on the rounding mode MXCSR holds.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_HALF_PAIR_H
#define OVK_SIGNAL_TRANSFORM_HALF_HALF_PAIR_H

#include <immintrin.h>

#include <cstdint>

#include "signal/transform/half/half_ops.h"

namespace ovk::half {

struct Pair {
  __m256d v;
};

namespace pair {

inline __m256d signMask() { return _mm256_set1_pd(-0.0); }

// x, an exact result in double, rounded once to half.
inline __m256d roundHalf(__m256d x) {
  const __m256d sign = _mm256_and_pd(x, signMask());
  const __m256d a = _mm256_andnot_pd(signMask(), x);
  // the exponent of a, at least -14 (the subnormal quantum 2^-24 below);
  // infinities and NaNs pass the scaling unchanged
  const __m256i bits = _mm256_castpd_si256(a);
  const __m256i e = _mm256_max_epi32(_mm256_srli_epi64(bits, 52), _mm256_set1_epi64x(1023 - 14));
  // 2^(10 - e) and 2^(e - 10)
  const __m256d up = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_sub_epi64(_mm256_set1_epi64x(2 * 1023 + 10), e), 52));
  const __m256d down = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_sub_epi64(e, _mm256_set1_epi64x(10)), 52));
  __m256d r = _mm256_mul_pd(_mm256_round_pd(_mm256_mul_pd(a, up), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC),
                            down);
  // beyond the largest half (65504 and the half-way 65520 rounding up): infinity
  r = _mm256_blendv_pd(r, _mm256_set1_pd(__builtin_inf()), _mm256_cmp_pd(r, _mm256_set1_pd(65504.0), _CMP_GT_OQ));
  return _mm256_or_pd(r, sign);
}

// a + b (exact here), an exact zero signed as rounding to nearest signs it.
inline __m256d sumNearest(__m256d a, __m256d b) {
  const __m256d s = _mm256_add_pd(a, b);
  const __m256d zero = _mm256_cmp_pd(s, _mm256_setzero_pd(), _CMP_EQ_OQ);
  return _mm256_blendv_pd(s, _mm256_and_pd(_mm256_and_pd(a, b), signMask()), zero);
}
inline __m256d diffNearest(__m256d a, __m256d b) {
  const __m256d s = _mm256_sub_pd(a, b);
  const __m256d zero = _mm256_cmp_pd(s, _mm256_setzero_pd(), _CMP_EQ_OQ);
  return _mm256_blendv_pd(s, _mm256_and_pd(_mm256_andnot_pd(b, a), signMask()), zero);
}

// p + y rounded once to half, p a product of two halves (or a half) and y
// a half.
inline __m256d fusedSum(__m256d p, __m256d y) { return roundHalf(sumNearest(p, y)); }

// (re, im) pairs exchanged: (im0, re0, im1, re1)
inline __m256d swapParts(__m256d x) { return _mm256_permute_pd(x, 0x5); }
// the sign of the real parts flipped
inline __m256d negRe(__m256d x) { return _mm256_xor_pd(x, _mm256_setr_pd(-0.0, 0.0, -0.0, 0.0)); }
inline __m256d negIm(__m256d x) { return _mm256_xor_pd(x, _mm256_setr_pd(0.0, -0.0, 0.0, -0.0)); }

// The complex product a*w in its two rounded steps, wr = (w.re, w.re, ...)
// and wi = (w.im, w.im, ...).
inline __m256d cmul(__m256d a, __m256d wr, __m256d wi) {
  const __m256d t = roundHalf(_mm256_mul_pd(a, wr));
  return fusedSum(_mm256_mul_pd(negRe(swapParts(a)), wi), t);
}
// c + a*w in its two rounded steps.
inline __m256d cfma(__m256d a, __m256d wr, __m256d wi, __m256d c) {
  const __m256d t = fusedSum(_mm256_mul_pd(a, wr), c);
  return fusedSum(_mm256_mul_pd(negRe(swapParts(a)), wi), t);
}

}  // namespace pair

inline Pair add(Pair a, Pair b) { return {pair::roundHalf(pair::sumNearest(a.v, b.v))}; }
inline Pair sub(Pair a, Pair b) { return {pair::roundHalf(pair::diffNearest(a.v, b.v))}; }
// c*x, c*x + y, c*x - y, y - c*x
inline Pair mul(float c, Pair x) { return {pair::roundHalf(_mm256_mul_pd(_mm256_set1_pd(c), x.v))}; }
inline Pair fma(float c, Pair x, Pair y) { return {pair::fusedSum(_mm256_mul_pd(_mm256_set1_pd(c), x.v), y.v)}; }
inline Pair fms(float c, Pair x, Pair y) {
  return {pair::fusedSum(_mm256_mul_pd(_mm256_set1_pd(c), x.v), _mm256_xor_pd(y.v, pair::signMask()))};
}
inline Pair fnma(float c, Pair x, Pair y) { return {pair::fusedSum(_mm256_mul_pd(_mm256_set1_pd(-c), x.v), y.v)}; }
// p + i*q and p - i*q
inline Pair addI(Pair p, Pair q) { return {pair::roundHalf(pair::sumNearest(p.v, pair::negRe(pair::swapParts(q.v))))}; }
inline Pair subI(Pair p, Pair q) { return {pair::roundHalf(pair::diffNearest(p.v, pair::negRe(pair::swapParts(q.v))))}; }
// products and multiply-adds with one complex constant w in both lanes
inline Pair cmulSplit(Pair a, H w) { return {pair::cmul(a.v, _mm256_set1_pd(w.re), _mm256_set1_pd(w.im))}; }
inline Pair cfmaSplit(Pair a, H w, Pair c) {
  return {pair::cfma(a.v, _mm256_set1_pd(w.re), _mm256_set1_pd(w.im), c.v)};
}
// c + i*a and c - i*a as complex multiply-adds of a with i = (+0, +1) and
// with (+0, -1) onto c, in the two rounded steps of cmaPlusI / cmaMinusI of
// half_ops.h (an infinite part of a meets the zero part and gives NaN)
inline Pair cmaPlusI(Pair c, Pair a) { return cfmaSplit(a, H{0.0f, 1.0f}, c); }
inline Pair cmaMinusI(Pair c, Pair a) { return cfmaSplit(a, H{0.0f, -1.0f}, c); }
// products with a complex factor per lane, w = (w0.re, w0.im, w1.re, w1.im)
inline Pair cmulSplit(Pair a, Pair w) {
  return {pair::cmul(a.v, _mm256_permute_pd(w.v, 0x0), _mm256_permute_pd(w.v, 0xF))};
}
inline Pair conj(Pair w) { return {pair::negIm(w.v)}; }

// Two factors as one Pair.
inline Pair pairOf(H w0, H w1) { return {_mm256_setr_pd(w0.re, w0.im, w1.re, w1.im)}; }

// Two consecutive Complex16f from p, and to p.
inline Pair loadPair(const uint16_t* p) {
  return {_mm256_cvtps_pd(_mm_cvtph_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))))};
}
inline void storePair(uint16_t* p, Pair x) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_cvtps_ph(_mm256_cvtpd_ps(x.v), _MM_FROUND_TO_NEAREST_INT));
}
// The first complex value of x to p.
inline void storeFirst(uint16_t* p, Pair x) {
  _mm_storeu_si32(p, _mm_cvtps_ph(_mm256_cvtpd_ps(x.v), _MM_FROUND_TO_NEAREST_INT));
}
// Two complex values kept as their binary16 bits, as the codelets' scratch
// arrays hold them (every value there is a half, so nothing is rounded).
struct PairBits {
  uint16_t bits[4];
  PairBits& operator=(Pair p) {
    storePair(bits, p);
    return *this;
  }
  operator Pair() const { return loadPair(bits); }
};

// Lane 0 of a and of b, and lane 1 of each: the 2 x 2 transposition.
inline Pair lowOf(Pair a, Pair b) { return {_mm256_permute2f128_pd(a.v, b.v, 0x20)}; }
inline Pair highOf(Pair a, Pair b) { return {_mm256_permute2f128_pd(a.v, b.v, 0x31)}; }

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_HALF_PAIR_H
