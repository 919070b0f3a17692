// Dot-product kernels. The float and double forms fix which products meet in
// which partial sum and how the partial sums combine (the polyphase resampler
// depends on these bits); every product is fused into its partial sum except
// where noted. The integer forms are exact.
#include "signal/stats/dotprod.h"

#include <algorithm>
#include <cmath>

#include "signal/frame/fpctl.h"
#include "signal/stats/lanes.h"
#include "signal/frame/element_at.h"

namespace ovk {
namespace {

using stats::D4;
using stats::F4;
using stats::F8;
namespace hn = stats::hn;

// Lanes of the accumulation type A from a source of type S (floats widened).
template <class A>
using DA = hn::FixedTag<A, 32 / sizeof(A)>;

template <class A, class S>
HWY_INLINE hn::Vec<DA<A>> loadAs(const S* p) {
  if constexpr (sizeof(A) == sizeof(S))
    return hn::LoadU(DA<A>(), p);
  else
    return hn::PromoteTo(DA<A>(), hn::LoadU(F4(), p));
}

// `count` (< lanes) elements into a zero-padded vector, so that nothing past
// the source is read.
template <class A, class S>
HWY_INLINE hn::Vec<DA<A>> loadPartial(const S* p, int64_t count) {
  alignas(32) A buf[32 / sizeof(A)] = {};
  for (int64_t i = 0; i < count; ++i) buf[i] = static_cast<A>(p[i]);
  return hn::Load(DA<A>(), buf);
}

// Real dot product in A: blocks of 4 vectors into P0..P3, reduced as
// (P0 + P1) + (P2 + P3); then a remainder of at least kMaskedFrom elements
// through one more vector whose missing lanes are left out, else a sequential
// fused chain.
template <class A, class S, int64_t kMaskedFrom>
A dotReal(const S* a, const S* b, int64_t len) {
  const DA<A> d;
  constexpr int64_t kL = hn::MaxLanes(DA<A>());
  const int64_t m = len & ~(4 * kL - 1);
  auto p0 = hn::Zero(d), p1 = hn::Zero(d), p2 = hn::Zero(d), p3 = hn::Zero(d);
#if HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(A) == sizeof(S)) {
    // On 512-bit vectors P0 and P1 (P2 and P3) are the halves of one
    // accumulator: the same products meet in the same partial sums.
    const hn::FixedTag<A, 2 * kL> dw;
    auto q01 = hn::Zero(dw), q23 = hn::Zero(dw);
    for (int64_t i = 0; i < m; i += 4 * kL) {
      q01 = hn::MulAdd(hn::LoadU(dw, a + i), hn::LoadU(dw, b + i), q01);
      q23 = hn::MulAdd(hn::LoadU(dw, a + i + 2 * kL), hn::LoadU(dw, b + i + 2 * kL), q23);
    }
    p0 = hn::LowerHalf(d, q01);
    p1 = hn::UpperHalf(d, q01);
    p2 = hn::LowerHalf(d, q23);
    p3 = hn::UpperHalf(d, q23);
  } else
#endif
  for (int64_t i = 0; i < m; i += 4 * kL) {
    p0 = hn::MulAdd(loadAs<A>(a + i), loadAs<A>(b + i), p0);
    p1 = hn::MulAdd(loadAs<A>(a + i + kL), loadAs<A>(b + i + kL), p1);
    p2 = hn::MulAdd(loadAs<A>(a + i + 2 * kL), loadAs<A>(b + i + 2 * kL), p2);
    p3 = hn::MulAdd(loadAs<A>(a + i + 3 * kL), loadAs<A>(b + i + 3 * kL), p3);
  }
  auto reduce = [](hn::Vec<DA<A>> v) {
    if constexpr (kL == 8)
      return stats::reduce8(v);
    else
      return stats::reduce4(v);
  };
  A s = reduce(hn::Add(hn::Add(p0, p1), hn::Add(p2, p3)));
  const int64_t r = len - m;
  if (r >= kMaskedFrom) {
    auto t = hn::Zero(d);
    for (int64_t i = m; i < len; i += kL) {
      const int64_t k = std::min(kL, len - i);
      if (k == kL) {
        t = hn::MulAdd(loadAs<A>(a + i), loadAs<A>(b + i), t);
      } else {
        const auto f = hn::MulAdd(loadPartial<A>(a + i, k), loadPartial<A>(b + i, k), t);
        t = hn::IfThenElse(hn::FirstN(d, static_cast<size_t>(k)), f, t);
      }
    }
    s = s + reduce(t);
  } else {
    for (int64_t i = m; i < len; ++i) s = std::fma(static_cast<A>(loadAt(a, i)), static_cast<A>(loadAt(b, i)), s);
  }
  return s;
}

// Complex (or real-by-complex) dot product in A. The accumulators hold the
// products interleaved: acc0 has {R, I} of elements b .. b + L/2 - 1, acc1 of
// the next L/2, so lane j of the documented R and I vectors is pair j of
// (acc0, acc1). Each element is two fused steps per lane pair:
//   {R, I} += {re1, im1} * {re2, re2}, then {R, I} += {-im1, re1} * {im2, im2},
// which is R = re1 re2 + R, R = R - im1 im2, I = im1 re2 + I, I = re1 im2 + I
// in the documented order; the mixed form is {R, I} += {s1, s1} * {re2, im2}.
template <class A, bool kComplexOne, class S1, class S2>
void dotComplexLanes(const S1* x, const S2* y, int64_t blocks, A r[], A i[]) {
  const DA<A> d;
  constexpr int64_t kL = hn::MaxLanes(DA<A>());
  using TI = hwy::MakeSigned<A>;
  alignas(32) TI loIdx[kL], hiIdx[kL];
  for (int64_t j = 0; j < kL; ++j) {
    loIdx[j] = static_cast<TI>(j / 2);
    hiIdx[j] = static_cast<TI>(kL / 2 + j / 2);
  }
  const auto lo = hn::SetTableIndices(d, loIdx);
  const auto hi = hn::SetTableIndices(d, hiIdx);
  auto acc0 = hn::Zero(d), acc1 = hn::Zero(d);
  for (int64_t e = 0; e < blocks; e += kL) {
    const auto y0 = loadAs<A>(y + 2 * e);
    const auto y1 = loadAs<A>(y + 2 * e + kL);
    if constexpr (kComplexOne) {
      const auto x0 = loadAs<A>(x + 2 * e);
      const auto x1 = loadAs<A>(x + 2 * e + kL);
      acc0 = hn::MulAdd(x0, hn::DupEven(y0), acc0);
      acc1 = hn::MulAdd(x1, hn::DupEven(y1), acc1);
      const auto s0 = hn::Reverse2(d, x0), s1 = hn::Reverse2(d, x1);
      acc0 = hn::MulAdd(hn::OddEven(s0, hn::Neg(s0)), hn::DupEven(hn::Reverse2(d, y0)), acc0);
      acc1 = hn::MulAdd(hn::OddEven(s1, hn::Neg(s1)), hn::DupEven(hn::Reverse2(d, y1)), acc1);
    } else {
      const auto xs = loadAs<A>(x + e);
      acc0 = hn::MulAdd(hn::TableLookupLanes(xs, lo), y0, acc0);
      acc1 = hn::MulAdd(hn::TableLookupLanes(xs, hi), y1, acc1);
    }
  }
  alignas(32) A v[2 * kL];
  hn::Store(acc0, d, v);
  hn::Store(acc1, d, v + kL);
  for (int64_t j = 0; j < kL; ++j) {
    r[j] = v[2 * j];
    i[j] = v[2 * j + 1];
  }
}

// kFusedTail: the single-precision forms fuse every remaining step; the
// double forms round the second product of each complex part alone.
template <class A, bool kComplexOne, bool kFusedTail, class S1, class S2>
void dotComplex(const S1* x, const S2* y, int64_t len, A out[2]) {
  constexpr int64_t kL = hn::MaxLanes(DA<A>());
  const int64_t m = len & ~(kL - 1);
  A r[kL], im[kL];
  dotComplexLanes<A, kComplexOne>(x, y, m, r, im);
  A re, ii;
  if constexpr (kL == 8) {
    re = stats::reduce8(r);
    ii = stats::reduce8(im);
  } else {
    re = stats::reduce4(r);
    ii = stats::reduce4(im);
  }
  for (int64_t e = m; e < len; ++e) {
    const A re2 = static_cast<A>(loadAt(y, 2 * e)), im2 = static_cast<A>(loadAt(y, 2 * e + 1));
    if constexpr (kComplexOne) {
      const A re1 = static_cast<A>(loadAt(x, 2 * e)), im1 = static_cast<A>(loadAt(x, 2 * e + 1));
      if constexpr (kFusedTail) {
        re = std::fma(-im1, im2, std::fma(re1, re2, re));
        ii = std::fma(re1, im2, std::fma(im1, re2, ii));
      } else {
        re = std::fma(re1, re2, re) - im1 * im2;
        ii = std::fma(im1, re2, ii) + re1 * im2;
      }
    } else {
      const A s = static_cast<A>(loadAt(x, e));
      re = std::fma(s, re2, re);
      ii = std::fma(s, im2, ii);
    }
  }
  out[0] = re;
  out[1] = ii;
}

// The scalar type of a real or complex element.
template <class T>
struct ScalarOf {
  using type = T;
};
template <>
struct ScalarOf<Complex32f> {
  using type = float;
};
template <>
struct ScalarOf<Complex64f> {
  using type = double;
};

template <class A, bool kComplexOne, bool kFusedTail, class S1, class S2, class R>
void dotComplexTo(const S1* x, const S2* y, int64_t len, R* out) {
  A v[2];
  dotComplex<A, kComplexOne, kFusedTail>(reinterpret_cast<const typename ScalarOf<S1>::type*>(x),
                                         reinterpret_cast<const typename ScalarOf<S2>::type*>(y), len, v);
  store<R>(out, R{v[0], v[1]});
}

}  // namespace

float ownsDotProd_32f(const float* a, const float* b, int64_t len) { return dotReal<float, float, 11>(a, b, len); }
double ownsDotProd_32f64f(const float* a, const float* b, int64_t len) { return dotReal<double, float, 7>(a, b, len); }

double ownsDotProd_64f(const double* a, const double* b, int64_t len) {
  const D4 d;
  const int64_t m = len & ~int64_t{15};
  auto p0 = hn::Zero(d), p1 = hn::Zero(d), p2 = hn::Zero(d), p3 = hn::Zero(d);
  for (int64_t i = 0; i < m; i += 16) {
    p0 = hn::MulAdd(hn::LoadU(d, a + i), hn::LoadU(d, b + i), p0);
    p1 = hn::MulAdd(hn::LoadU(d, a + i + 4), hn::LoadU(d, b + i + 4), p1);
    p2 = hn::MulAdd(hn::LoadU(d, a + i + 8), hn::LoadU(d, b + i + 8), p2);
    p3 = hn::MulAdd(hn::LoadU(d, a + i + 12), hn::LoadU(d, b + i + 12), p3);
  }
  int64_t i = m;
  if (len & 8) {
    p0 = hn::MulAdd(hn::LoadU(d, a + i), hn::LoadU(d, b + i), p0);
    p1 = hn::MulAdd(hn::LoadU(d, a + i + 4), hn::LoadU(d, b + i + 4), p1);
    i += 8;
  }
  alignas(32) double c0[4];
  hn::Store(p0, d, c0);
  for (; i < len; ++i) c0[0] = std::fma(loadAt(a, i), loadAt(b, i), c0[0]);
  alignas(32) double c[4];
  hn::Store(hn::Add(hn::Add(hn::Add(hn::Load(d, c0), p1), p2), p3), d, c);
  return stats::reducePairs4(c);
}

void ownsDotProd_32fc(const Complex32f* a, const Complex32f* b, int64_t len, Complex32f* out) {
  dotComplexTo<float, true, true>(a, b, len, out);
}
void ownsDotProd_32f32fc(const float* a, const Complex32f* b, int64_t len, Complex32f* out) {
  dotComplexTo<float, false, true>(a, b, len, out);
}
void ownsDotProd_32fc64fc(const Complex32f* a, const Complex32f* b, int64_t len, Complex64f* out) {
  dotComplexTo<double, true, false>(a, b, len, out);
}
void ownsDotProd_32f32fc64fc(const float* a, const Complex32f* b, int64_t len, Complex64f* out) {
  dotComplexTo<double, false, false>(a, b, len, out);
}
void ownsDotProd_64fc(const Complex64f* a, const Complex64f* b, int64_t len, Complex64f* out) {
  dotComplexTo<double, true, false>(a, b, len, out);
}
void ownsDotProd_64f64fc(const double* a, const Complex64f* b, int64_t len, Complex64f* out) {
  dotComplexTo<double, false, false>(a, b, len, out);
}

// Exact integer sums: every product of two 16-bit values fits 32 bits (only a
// pair of them may not), so products are formed in 32 bits and summed in 64
// bits; the sum of at most 2^31 - 1 products of at most 2^30 cannot
// overflow.
int64_t DotProd_16s64s(const int16_t* a, const int16_t* b, int len) {
  int64_t s = 0;
  for (int i = 0; i < len; ++i) s += static_cast<int32_t>(loadAt(a, i)) * loadAt(b, i);
  return s;
}

void DotProd_16sc64sc(const Complex16s* a, const Complex16s* b, int len, Complex64s* out) {
  int64_t re = 0, im = 0;
  for (int i = 0; i < len; ++i) {
    re += static_cast<int64_t>(static_cast<int32_t>(loadAt(a, i).re) * loadAt(b, i).re) - static_cast<int32_t>(loadAt(a, i).im) * loadAt(b, i).im;
    im += static_cast<int64_t>(static_cast<int32_t>(loadAt(a, i).im) * loadAt(b, i).re) + static_cast<int32_t>(loadAt(a, i).re) * loadAt(b, i).im;
  }
  store<Complex64s>(out, Complex64s{re, im});
}

void DotProd_16s16sc64sc(const int16_t* a, const Complex16s* b, int len, Complex64s* out) {
  int64_t re = 0, im = 0;
  for (int i = 0; i < len; ++i) {
    re += static_cast<int32_t>(loadAt(a, i)) * loadAt(b, i).re;
    im += static_cast<int32_t>(loadAt(a, i)) * loadAt(b, i).im;
  }
  store<Complex64s>(out, Complex64s{re, im});
}

int32_t ownsDotProd_scaleExact(int64_t s, int sf) {
  constexpr int64_t kMax = INT32_MAX, kMin = INT32_MIN;
  if (sf > 0) {
    const int sh = std::min(sf, 31);
    s = (s + ((int64_t{1} << (sh - 1)) - 1) + ((s >> sh) & 1)) >> sh;
  } else if (sf < 0) {
    const int sh = static_cast<int>(std::min<int64_t>(-static_cast<int64_t>(sf), 31));
    if (s >= 0) return s > (kMax >> sh) ? INT32_MAX : static_cast<int32_t>(s * (int64_t{1} << sh));
    return s < -(int64_t{1} << (31 - sh)) ? INT32_MIN : static_cast<int32_t>(s * (int64_t{1} << sh));
  }
  return static_cast<int32_t>(std::clamp(s, kMin, kMax));
}

namespace {

// Double sums of 32-bit products in two 2-lane accumulators, scaled and
// rounded half to even. Runs between the caller's rounding-mode switch and
// its restore; kept out of line so that no arithmetic moves across either.
int32_t scaleToInt32(double a0, double a1, double b0, double b1, double mul) {
  const double v = ((a0 + b0) + (a1 + b1)) * mul;
  if (v > 2147483647.0) return INT32_MAX;
  if (!(v >= -2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(std::nearbyint(v));
}

}  // namespace

__attribute__((noinline)) int32_t ownsDotProd_32s_M7(const int32_t* a, const int32_t* b, int len, const double* mul) {
  double acc[2][2] = {{0, 0}, {0, 0}};  // A lanes 0, 1 and B lanes 0, 1
  auto prod = [&](int i) { return static_cast<double>(loadAt(a, i)) * static_cast<double>(loadAt(b, i)); };
  int i = 0;
  if (len >= 12) {
    const int grouped = 6 * (len / 6 - 1);
    for (; i < grouped; i += 6) {
      acc[0][0] += prod(i);
      acc[0][1] += prod(i + 1);
      acc[1][0] += prod(i + 2);
      acc[1][1] += prod(i + 3);
      acc[0][0] += prod(i + 4);
      acc[0][1] += prod(i + 5);
    }
  }
  for (; i < len; ++i) acc[0][0] += prod(i);
  return scaleToInt32(acc[0][0], acc[0][1], acc[1][0], acc[1][1], *mul);
}

__attribute__((noinline)) int32_t ownsDotProd_16s32s32s_M7(const int16_t* a, const int32_t* b, int len,
                                                           const double* mul) {
  double acc[2][2] = {{0, 0}, {0, 0}};
  auto prod = [&](int i) { return static_cast<double>(loadAt(a, i)) * static_cast<double>(loadAt(b, i)); };
  int i = 0;
  while (i < len && (reinterpret_cast<std::uintptr_t>(a + i) & 15) != 0) acc[0][0] += prod(i++);
  for (; i + 8 <= len; i += 8) {
    acc[0][0] += prod(i);
    acc[0][1] += prod(i + 1);
    acc[1][0] += prod(i + 2);
    acc[1][1] += prod(i + 3);
    acc[0][0] += prod(i + 4);
    acc[0][1] += prod(i + 5);
    acc[1][0] += prod(i + 6);
    acc[1][1] += prod(i + 7);
  }
  for (; i < len; ++i) acc[0][0] += prod(i);
  return scaleToInt32(acc[0][0], acc[0][1], acc[1][0], acc[1][1], *mul);
}

}  // namespace ovk
