// Dot products: bit-exact against scalar models of the documented partial
// sums and fused steps; exact integer references; rounding-mode handling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Comparing the representation as an integer of the same width makes the tests strict about the
// last bit and about the sign of zero.
template <class T>
auto bits(T v) {
  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t> b;
  std::memcpy(&b, &v, sizeof v);
  return b;
}

// Folds the upper half onto the lower, then adds lanes 0 + 2 and 1 + 3. Float addition is not
// associative, so this order is part of the expected result.
float red8(const float* c) {
  float d[4];
  for (int j = 0; j < 4; ++j) d[j] = c[j] + c[j + 4];
  return (d[0] + d[2]) + (d[1] + d[3]);
}
double red4(const double* c) { return (c[0] + c[2]) + (c[1] + c[3]); }

// Real forms: L lanes, 4 partial vectors, masked vector from kMasked leftovers.
template <class A, class S, int L, int kMasked>
A modelReal(const S* a, const S* b, int64_t n) {
  // One array holds the four partial vectors side by side: lane j of vector v is p[v * L + j].
  A p[4 * L] = {};
  // Rounds n down to whole blocks of four vectors. With L = 8, n = 43 gives m = 32 and 11
  // leftovers.
  const int64_t m = n / (4 * L) * (4 * L);
  for (int64_t i = 0; i < m; i += 4 * L)
    for (int k = 0; k < 4 * L; ++k) p[k] = std::fma(A(a[i + k]), A(b[i + k]), p[k]);
  A c[L];
  // Adds the vectors in pairs, first + second and third + fourth, lane by lane before the lanes
  // are reduced.
  for (int j = 0; j < L; ++j) c[j] = (p[j] + p[L + j]) + (p[2 * L + j] + p[3 * L + j]);
  // Both branches are compiled for either type, so the casts are there to make the call that is
  // not taken type-check. L decides which one runs on its real type.
  A s = L == 8 ? A(red8(reinterpret_cast<float*>(c))) : A(red4(reinterpret_cast<double*>(c)));
  // Enough leftovers are summed in fresh lanes, reduced and added once to s. Fewer are chained
  // onto s one by one. With kMasked = 11, n = 43 takes the first way and n = 42, with 10
  // leftovers, the second; the roundings differ.
  if (n - m >= kMasked) {
    A t[L] = {};
    for (int64_t i = m; i < n; ++i) t[(i - m) % L] = std::fma(A(a[i]), A(b[i]), t[(i - m) % L]);
    s = s + (L == 8 ? A(red8(reinterpret_cast<float*>(t))) : A(red4(reinterpret_cast<double*>(t))));
  } else {
    for (int64_t i = m; i < n; ++i) s = std::fma(A(a[i]), A(b[i]), s);
  }
  return s;
}

// Sixteen partial sums stand for four vectors of four lanes. Unlike modelReal, the leftovers enter
// the partial sums before the reduction, and the lanes are finally added as 0 + 1 and 2 + 3.
double model64f(const double* a, const double* b, int64_t n) {
  double p[16] = {};
  int64_t i = 0;
  for (; i + 16 <= n; i += 16)
    for (int k = 0; k < 16; ++k) p[k] = std::fma(a[i + k], b[i + k], p[k]);
  // i is a multiple of 16 here, so bit 3 of n tells whether another eight elements remain. They go
  // to the first two vectors only: n = 31 is 16, then 8, then 7 single steps.
  if (n & 8) {
    for (int k = 0; k < 8; ++k) p[k] = std::fma(a[i + k], b[i + k], p[k]);
    i += 8;
  }
  // The last elements, at most seven, are chained into lane 0 of the first vector.
  for (; i < n; ++i) p[0] = std::fma(a[i], b[i], p[0]);
  double c[4];
  // The four vectors are added from left to right, not in pairs as in modelReal.
  for (int j = 0; j < 4; ++j) c[j] = ((p[j] + p[4 + j]) + p[8 + j]) + p[12 + j];
  return (c[0] + c[1]) + (c[2] + c[3]);
}

// Complex forms; x is real when !cplx1. fusedTail: single-precision forms.
template <class A, int L, bool cplx1, bool fusedTail, class S>
void modelComplex(const S* x, const S* y, int64_t n, A out[2]) {
  // Real and imaginary sums have their own L lanes, and element e goes to lane e % L.
  A r[L] = {}, im[L] = {};
  const int64_t m = n / L * L;
  for (int64_t e = 0; e < m; ++e) {
    const int j = int(e % L);
    const A re2 = A(y[2 * e]), im2 = A(y[2 * e + 1]);
    if (cplx1) {
      const A re1 = A(x[2 * e]), im1 = A(x[2 * e + 1]);
      // Each product is its own fused step, so each sum rounds twice per element. The order of the
      // two steps matters: re1 * re2 comes before the im1 * im2 term, and im1 * re2 before re1 *
      // im2.
      r[j] = std::fma(re1, re2, r[j]);
      r[j] = std::fma(-im1, im2, r[j]);
      im[j] = std::fma(im1, re2, im[j]);
      im[j] = std::fma(re1, im2, im[j]);
    } else {
      r[j] = std::fma(A(x[e]), re2, r[j]);
      im[j] = std::fma(A(x[e]), im2, im[j]);
    }
  }
  A re, ii;
  // red8 takes floats and red4 doubles, so the branch is chosen at compile time; the other would
  // not compile for this A.
  if constexpr (L == 8) {
    re = red8(r);
    ii = red8(im);
  } else {
    re = red4(r);
    ii = red4(im);
  }
  for (int64_t e = m; e < n; ++e) {
    const A re2 = A(y[2 * e]), im2 = A(y[2 * e + 1]);
    if (cplx1) {
      const A re1 = A(x[2 * e]), im1 = A(x[2 * e + 1]);
      if (fusedTail) {
        re = std::fma(re1, re2, re);
        re = std::fma(-im1, im2, re);
        ii = std::fma(im1, re2, ii);
        ii = std::fma(re1, im2, ii);
      } else {
        // Here the second product is rounded by itself and then added or subtracted, against the
        // fused step above. It can change bits for double input only: two floats widened to double
        // have a product of at most 48 bits, which is already exact.
        const A p1 = im1 * im2, p2 = re1 * im2;
        re = std::fma(re1, re2, re) - p1;
        ii = std::fma(im1, re2, ii) + p2;
      }
    } else {
      // With a real x each sum gets one product per element, so there is no fused and unfused
      // variant to tell apart.
      re = std::fma(A(x[e]), re2, re);
      ii = std::fma(A(x[e]), im2, ii);
    }
  }
  out[0] = re;
  out[1] = ii;
}

// The lengths sit on both sides of the switch points. For blocks of 32, 42 and 43 leave 10 and 11
// elements; for blocks of 16, 22 and 23 leave 6 and 7. The rest surround multiples of the vector
// and block sizes.
const int64_t kLengths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 22, 23, 31, 32, 33, 42, 43,
                            47, 48, 63, 64, 65, 100, 1000, 1001, 4099};

// Scaling uniform values by 2^-20 .. 2^20 mixes magnitudes so widely that partial sums round
// often, and a different order of additions is likely to show in the bits.
template <class T>
std::vector<T> awkward(size_t n, uint64_t seed) {
  auto v = ovktest::uniform<T>(n, T(-1), T(1), seed);
  auto e = ovktest::uniform<int>(n, -20, 20, seed + 1);
  for (size_t i = 0; i < n; ++i) v[i] = std::ldexp(v[i], e[i]);
  return v;
}

TEST(DotProdReal, MatchesTheDocumentedOrders) {
  const auto fa = awkward<float>(8200, 1), fb = awkward<float>(8200, 2);
  const auto da = awkward<double>(8200, 3), db = awkward<double>(8200, 4);
  for (int off : {0, 1, 3})
    for (int64_t n : kLengths) {
      // The two inputs start at different offsets, so that their alignments differ and the result
      // must not depend on them. The 8200 values leave room for the longest length, 4099, plus the
      // largest offset.
      const float *a = fa.data() + off, *b = fb.data() + 2 * off;
      float r32 = -1;
      ASSERT_EQ(ovksDotProd_32f(a, b, int(n), &r32), StatusOk);
      EXPECT_EQ(bits(r32), bits(modelReal<float, float, 8, 11>(a, b, n))) << n;
      double r64 = -1;
      ASSERT_EQ(ovksDotProd_32f64f(a, b, int(n), &r64), StatusOk);
      EXPECT_EQ(bits(r64), bits(modelReal<double, float, 4, 7>(a, b, n))) << n;
      // The 64-bit-length form is held to the same model, so it must agree with the int form bit
      // for bit.
      ASSERT_EQ(ovksDotProd_32f64f_L(a, b, n, &r64), StatusOk);
      EXPECT_EQ(bits(r64), bits(modelReal<double, float, 4, 7>(a, b, n))) << n;
      const double *x = da.data() + off, *y = db.data() + off;
      ASSERT_EQ(ovksDotProd_64f(x, y, int(n), &r64), StatusOk);
      EXPECT_EQ(bits(r64), bits(model64f(x, y, n))) << n;
      ASSERT_EQ(ovksDotProd_64f_L(x, y, n, &r64), StatusOk);
      EXPECT_EQ(bits(r64), bits(model64f(x, y, n))) << n;
    }
}

TEST(DotProdReal, ShortLengthsTakeTheSequentialChain) {
  // Length 10 is one fused chain from 0: a rounding difference from any
  // vector grouping shows with cancelling terms.
  std::vector<float> a(33), b(33, 1.0f);
  // Floats near 1e8 are 8 apart, so a term of 1 or -1 is lost next to them but survives once they
  // have cancelled. The sum therefore depends on the grouping.
  for (int i = 0; i < 33; ++i) a[i] = (i % 2 ? -1.0f : 1.0f) * (i % 3 ? 1e8f : 1.0f);
  for (int n : {10, 11, 32, 33}) {
    float r;
    ovksDotProd_32f(a.data(), b.data(), n, &r);
    EXPECT_EQ(bits(r), bits(modelReal<float, float, 8, 11>(a.data(), b.data(), n))) << n;
  }
  const float one = 3.0f, third = 1.0f / 3.0f;
  float r;
  ovksDotProd_32f(&one, &third, 1, &r);
  EXPECT_EQ(r, std::fma(one, third, 0.0f));
}

TEST(DotProdComplex, MatchesTheDocumentedOrders) {
  const auto fa = awkward<float>(2 * 4200, 5), fb = awkward<float>(2 * 4200, 6);
  const auto da = awkward<double>(2 * 4200, 7), db = awkward<double>(2 * 4200, 8);
  for (int off : {0, 1})
    for (int64_t n : kLengths) {
      // The offsets count scalars, not complex elements. The library and the model read the same
      // flat run from the same start, so a shift by one float merely pairs the values differently.
      const float *a = fa.data() + off, *b = fb.data() + 2 * off;
      const auto* ca = reinterpret_cast<const Complex32f*>(a);
      const auto* cb = reinterpret_cast<const Complex32f*>(b);
      float wf[2];
      double wd[2];
      Complex32f r32;
      Complex64f r64;
      ASSERT_EQ(ovksDotProd_32fc(ca, cb, int(n), &r32), StatusOk);
      modelComplex<float, 8, true, true>(a, b, n, wf);
      EXPECT_EQ(bits(r32.re), bits(wf[0])) << n;
      EXPECT_EQ(bits(r32.im), bits(wf[1])) << n;
      ASSERT_EQ(ovksDotProd_32f32fc(a, cb, int(n), &r32), StatusOk);
      modelComplex<float, 8, false, true>(a, b, n, wf);
      EXPECT_EQ(bits(r32.re), bits(wf[0])) << n;
      EXPECT_EQ(bits(r32.im), bits(wf[1])) << n;
      // The inputs stay float and the model widens them before multiplying, so this expects double
      // accumulation and not a float result converted at the end.
      modelComplex<double, 4, true, false>(a, b, n, wd);
      // Runs the int-length form and then the 64-bit one against the same expected pair.
      for (bool wide : {false, true}) {
        ASSERT_EQ(wide ? ovksDotProd_32fc64fc_L(ca, cb, n, &r64) : ovksDotProd_32fc64fc(ca, cb, int(n), &r64),
                  StatusOk);
        EXPECT_EQ(bits(r64.re), bits(wd[0])) << n;
        EXPECT_EQ(bits(r64.im), bits(wd[1])) << n;
      }
      modelComplex<double, 4, false, false>(a, b, n, wd);
      for (bool wide : {false, true}) {
        ASSERT_EQ(wide ? ovksDotProd_32f32fc64fc_L(a, cb, n, &r64) : ovksDotProd_32f32fc64fc(a, cb, int(n), &r64),
                  StatusOk);
        EXPECT_EQ(bits(r64.re), bits(wd[0])) << n;
        EXPECT_EQ(bits(r64.im), bits(wd[1])) << n;
      }
      const double *x = da.data() + off, *y = db.data() + 2 * off;
      const auto* cx = reinterpret_cast<const Complex64f*>(x);
      const auto* cy = reinterpret_cast<const Complex64f*>(y);
      modelComplex<double, 4, true, false>(x, y, n, wd);
      for (bool wide : {false, true}) {
        ASSERT_EQ(wide ? ovksDotProd_64fc_L(cx, cy, n, &r64) : ovksDotProd_64fc(cx, cy, int(n), &r64), StatusOk);
        EXPECT_EQ(bits(r64.re), bits(wd[0])) << n;
        EXPECT_EQ(bits(r64.im), bits(wd[1])) << n;
      }
      modelComplex<double, 4, false, false>(x, y, n, wd);
      for (bool wide : {false, true}) {
        ASSERT_EQ(wide ? ovksDotProd_64f64fc_L(x, cy, n, &r64) : ovksDotProd_64f64fc(x, cy, int(n), &r64), StatusOk);
        EXPECT_EQ(bits(r64.re), bits(wd[0])) << n;
        EXPECT_EQ(bits(r64.im), bits(wd[1])) << n;
      }
    }
}

TEST(DotProdInteger, ExactSums) {
  const auto a = ovktest::uniform<int16_t>(5000, -32768, 32767, 9);
  const auto b = ovktest::uniform<int16_t>(10000, -32768, 32767, 10);
  for (int n : {1, 2, 7, 255, 256, 257, 1000, 5000}) {
    int64_t s = 0, re = 0, im = 0, mre = 0, mim = 0;
    // One factor is widened first so that product and sum are both 64-bit, which holds the exact
    // total for these lengths.
    for (int i = 0; i < n; ++i) s += int64_t(a[i]) * b[i];
    int64_t got;
    ASSERT_EQ(ovksDotProd_16s64s(a.data(), b.data(), n, &got), StatusOk);
    EXPECT_EQ(got, s);
    float gf;
    ASSERT_EQ(ovksDotProd_16s32f(a.data(), b.data(), n, &gf), StatusOk);
    // The float result must equal the exact integer sum rounded once; accumulating in float would
    // round along the way.
    EXPECT_EQ(gf, float(s));
    const auto* ca = reinterpret_cast<const Complex16s*>(a.data());
    const auto* cb = reinterpret_cast<const Complex16s*>(b.data());
    // The same arrays serve as n / 2 complex pairs. The mixed form takes its real factor from a[i]
    // directly, so it uses just the first n / 2 values of a.
    for (int i = 0; i < n / 2; ++i) {
      re += int64_t(ca[i].re) * cb[i].re - int64_t(ca[i].im) * cb[i].im;
      im += int64_t(ca[i].im) * cb[i].re + int64_t(ca[i].re) * cb[i].im;
      mre += int64_t(a[i]) * cb[i].re;
      mim += int64_t(a[i]) * cb[i].im;
    }
    // n = 1 leaves no whole complex pair, and a length of 0 is an error, not an empty sum.
    if (n / 2 >= 1) {
      Complex64s c;
      ASSERT_EQ(ovksDotProd_16sc64sc(ca, cb, n / 2, &c), StatusOk);
      EXPECT_EQ(c.re, re);
      EXPECT_EQ(c.im, im);
      ASSERT_EQ(ovksDotProd_16s16sc64sc(a.data(), cb, n / 2, &c), StatusOk);
      EXPECT_EQ(c.re, mre);
      EXPECT_EQ(c.im, mim);
    }
  }
  const int n = 1000;
  // Each product of two -32768 is 2^30, the largest magnitude possible. For complex elements the
  // real terms cancel to 0, and the imaginary part gains 2^31 per element, beyond 32 bits from the
  // first one.
  std::vector<int16_t> m(2 * n, -32768);
  int64_t got;
  ovksDotProd_16s64s(m.data(), m.data(), n, &got);
  EXPECT_EQ(got, int64_t(n) << 30);
  Complex64s c;
  ovksDotProd_16sc64sc(reinterpret_cast<Complex16s*>(m.data()), reinterpret_cast<Complex16s*>(m.data()), n, &c);
  EXPECT_EQ(c.re, 0);
  EXPECT_EQ(c.im, int64_t(n) << 31);
  ovksDotProd_16s16sc64sc(m.data(), reinterpret_cast<Complex16s*>(m.data()), n, &c);
  EXPECT_EQ(c.re, int64_t(n) << 30);
  EXPECT_EQ(c.im, int64_t(n) << 30);
  // Even the shorter sum is 256 * 2^30 = 2^38, far above the 32-bit maximum, so both must
  // saturate.
  for (int len : {256, 257}) {
    int32_t r;
    ovksDotProd_16s32s_Sfs(m.data(), m.data(), len, &r, 0);
    EXPECT_EQ(r, INT32_MAX);
  }
}

// Scales the exact sum by 2^-sf and saturates to 32 bits. The shift is limited to 31 in both
// directions, so factors of 32 .. 40 are expected to act like 31.
int64_t refShift(int64_t s, int sf) {
  if (sf > 0) {
    const int sh = std::min(sf, 31);
    // nearbyint follows the current rounding mode, which is half to even by default, and the sums
    // used here fit a long double exactly.
    const long double q = std::nearbyint(std::ldexp((long double)s, -sh));
    s = int64_t(q);
  } else if (sf < 0) {
    // The shift is done in 128 bits so that a large sum reaches the clamp with its true value.
    const __int128 w = __int128(s) << std::min(-sf, 31);
    return int64_t(std::clamp<__int128>(w, INT32_MIN, INT32_MAX));
  }
  return std::clamp<int64_t>(s, INT32_MIN, INT32_MAX);
}

TEST(DotProdInteger, ScaledExactSumRoundsHalfToEven) {
  // Sums 3, 5, -3, -1 at sf 1 -> 2, 2, -2, 0.
  const int16_t one = 1;
  for (auto [v, want] : {std::pair<int16_t, int32_t>{3, 2}, {5, 2}, {-3, -2}, {-1, 0}}) {
    int32_t r;
    ovksDotProd_16s32s_Sfs(&one, &v, 1, &r, 1);
    EXPECT_EQ(r, want) << v;
  }
  const auto a = ovktest::uniform<int16_t>(3000, -32768, 32767, 11);
  const auto b = ovktest::uniform<int16_t>(3000, -32768, 32767, 12);
  for (int n : {1, 3, 256, 257, 3000}) {
    int64_t s = 0;
    for (int i = 0; i < n; ++i) s += int64_t(a[i]) * b[i];
    for (int sf = -40; sf <= 40; ++sf) {
      int32_t r;
      ASSERT_EQ(ovksDotProd_16s32s_Sfs(a.data(), b.data(), n, &r, sf), StatusOk);
      EXPECT_EQ(r, refShift(s, sf)) << n << " sf " << sf;
    }
  }
  // Factor -4 multiplies 2^28 by 16 to 2^32, so the saturation comes from the scaling and not from
  // the sum.
  const int16_t big = 16384;  // 2^28 = 16384 * 16384
  int32_t r;
  ovksDotProd_16s32s_Sfs(&big, &big, 1, &r, -4);
  EXPECT_EQ(r, INT32_MAX);
}

// Model of the double-accumulating 32s forms: `lanes` maps each element to
// 0 (A0), 1 (A1), 2 (B0), 3 (B1).
int32_t modelScaled(const std::vector<double>& prods, const std::vector<int>& lanes, int sf) {
  double acc[4] = {};
  for (size_t i = 0; i < prods.size(); ++i) acc[lanes[i]] += prods[i];
  // The lanes are reduced as (A0 + B0) + (A1 + B1) before a single scaling. The clamp makes a
  // factor of 200 act like 93 and -50 like -31.
  const double v = ((acc[0] + acc[2]) + (acc[1] + acc[3])) * std::ldexp(1.0, -std::clamp(sf, -31, 93));
  if (v > 2147483647.0) return INT32_MAX;
  // Range checks come before the conversion, because converting an out-of-range double to int32_t
  // is undefined. The negated test also sends NaN to INT32_MIN.
  if (!(v >= -2147483648.0)) return INT32_MIN;
  return int32_t(std::nearbyint(v));
}

TEST(DotProdInteger, DoubleAccumulatedScaledForms) {
  const auto a32 = ovktest::uniform<int32_t>(600, INT32_MIN, INT32_MAX, 13);
  const auto b32 = ovktest::uniform<int32_t>(600, INT32_MIN, INT32_MAX, 14);
  // The 620 values cover the longest length, 599, from each start offset 0 .. 7 used below.
  std::vector<int16_t> raw16(620);
  const auto r16 = ovktest::uniform<int16_t>(620, -32768, 32767, 15);
  std::copy(r16.begin(), r16.end(), raw16.begin());
  for (int n : {1, 5, 11, 12, 13, 17, 18, 100, 599}) {
    std::vector<double> p(n);
    std::vector<int> lanes(n, 0);
    // A product of two 32-bit values can need 62 bits and so may already round in double. The
    // exact integer sum would be the wrong reference, which is why the model keeps lanes.
    for (int i = 0; i < n; ++i) p[i] = double(a32[i]) * double(b32[i]);
    // From 12 elements on, the first 6 * (n / 6 - 1) go to lanes 0, 1, 2, 3, 0, 1 in turn and the
    // rest stay in lane 0. For n = 13 that is six spread elements and seven in lane 0; below 12
    // lane 0 takes them all.
    if (n >= 12)
      for (int i = 0; i < 6 * (n / 6 - 1); ++i) lanes[i] = (i % 6 == 2 || i % 6 == 3) ? 2 + i % 2 : i % 2;
    // The factors lie inside, at and beyond the limits -31 and 93.
    for (int sf : {-50, -31, -3, 0, 1, 17, 40, 62, 93, 200}) {
      int32_t r;
      ASSERT_EQ(ovksDotProd_32s_Sfs(a32.data(), b32.data(), n, &r, sf), StatusOk);
      EXPECT_EQ(r, modelScaled(p, lanes, sf)) << n << " sf " << sf;
    }
    for (int off = 0; off < 8; ++off) {
      const int16_t* a = raw16.data() + off;
      // Counts the elements before the first 16-byte boundary of a. They are summed in lane 0, so
      // the grouping depends on the address of the 16-bit input, and the eight offsets step
      // through its possible alignments.
      int head = 0;
      while (head < n && (reinterpret_cast<std::uintptr_t>(a + head) & 15)) ++head;
      // Whole blocks of eight after the head go to lanes 0, 1, 2, 3 twice over. The head and the
      // elements after the last whole block keep lane 0.
      std::vector<int> l16(n, 0);
      for (int i = head; i + 8 <= n; i += 8)
        for (int k = 0; k < 8; ++k) l16[i + k] = (k % 4 < 2 ? 0 : 2) + k % 2;
      for (int i = 0; i < n; ++i) p[i] = double(a[i]) * double(b32[i]);
      for (int sf : {-31, 0, 3, 93}) {
        int32_t r;
        ASSERT_EQ(ovksDotProd_16s32s32s_Sfs(a, b32.data(), n, &r, sf), StatusOk);
        EXPECT_EQ(r, modelScaled(p, l16, sf)) << n << " off " << off << " sf " << sf;
      }
    }
  }
}

TEST(DotProdInteger, ForcesRoundToNearestAndRestoresTheCallersMode) {
  const int32_t a[] = {3, 5};
  const int32_t b[] = {1, 1};
  const uint32_t before = ovktest::getMxcsr();
  // 0x6000 covers the two rounding-control bits of MXCSR; the other bits are kept. Under
  // truncation 1.5 would become 1, so the expected 2 shows that the call rounds to nearest, and
  // 2.5 giving 2 shows that ties go to even.
  ovktest::setMxcsr((before & ~0x6000u) | 0x6000u);  // toward zero
  int32_t r1, r2;
  ovksDotProd_32s_Sfs(a, b, 1, &r1, 1);      // 1.5 -> 2
  ovksDotProd_32s_Sfs(a + 1, b, 1, &r2, 1);  // 2.5 -> 2
  // The mode is read before the test restores it, since afterwards nothing would show what the
  // calls had left. The comparisons wait until the usual mode is back.
  const uint32_t during = ovktest::getMxcsr();
  ovktest::setMxcsr(before);
  EXPECT_EQ(r1, 2);
  EXPECT_EQ(r2, 2);
  EXPECT_EQ(during & 0x6000u, 0x6000u);
}

TEST(DotProd, ArgumentErrorsWriteNothing) {
  // Two doubles are enough for the largest result type used here, so one buffer can stand in for
  // each output and one comparison at the end covers all the calls.
  Guarded<double> out(2);
  out.snapshot();
  const float f[2] = {1, 2};
  const double d[2] = {1, 2};
  const int16_t s[4] = {1, 2, 3, 4};
  const int32_t i32[2] = {1, 2};
  auto* o32 = reinterpret_cast<float*>(out.data());
  auto* oc = reinterpret_cast<Complex32f*>(out.data());
  auto* ocd = reinterpret_cast<Complex64f*>(out.data());
  auto* cf = reinterpret_cast<const Complex32f*>(f);
  auto* cd = reinterpret_cast<const Complex64f*>(d);
  auto* cs = reinterpret_cast<const Complex16s*>(s);
  for (int len : {0, -5}) {
    EXPECT_EQ(ovksDotProd_32f(f, f, len, o32), StatusBadSize);
    EXPECT_EQ(ovksDotProd_32f64f(f, f, len, out.data()), StatusBadSize);
    EXPECT_EQ(ovksDotProd_64f(d, d, len, out.data()), StatusBadSize);
    EXPECT_EQ(ovksDotProd_32fc(cf, cf, len, oc), StatusBadSize);
    EXPECT_EQ(ovksDotProd_32f32fc(f, cf, len, oc), StatusBadSize);
    EXPECT_EQ(ovksDotProd_64fc(cd, cd, len, ocd), StatusBadSize);
    EXPECT_EQ(ovksDotProd_64f64fc(d, cd, len, ocd), StatusBadSize);
    EXPECT_EQ(ovksDotProd_16s64s(s, s, len, reinterpret_cast<int64_t*>(out.data())), StatusBadSize);
    EXPECT_EQ(ovksDotProd_16sc64sc(cs, cs, len, reinterpret_cast<Complex64s*>(out.data())), StatusBadSize);
    EXPECT_EQ(ovksDotProd_16s32s_Sfs(s, s, len, reinterpret_cast<int32_t*>(out.data()), 0), StatusBadSize);
    EXPECT_EQ(ovksDotProd_32s_Sfs(i32, i32, len, reinterpret_cast<int32_t*>(out.data()), 0), StatusBadSize);
  }
  EXPECT_EQ(ovksDotProd_64f(d, d, -1, out.data()), StatusBadSize);
  // The low 32 bits of this length are zero, so its sign is visible only when the full 64-bit
  // value is examined.
  EXPECT_EQ(ovksDotProd_64f_L(d, d, -(int64_t{1} << 35), out.data()), StatusBadSize);
  // The null result pointer is reported although the length is wrong too.
  EXPECT_EQ(ovksDotProd_32f(f, f, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32f(nullptr, f, 2, o32), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32f(f, nullptr, 2, o32), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32f64f_L(f, nullptr, 2, out.data()), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32fc64fc(cf, cf, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32fc64fc_L(nullptr, cf, 1, ocd), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32f32fc64fc(f, nullptr, 1, ocd), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32f32fc64fc_L(nullptr, cf, 1, ocd), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_64fc_L(cd, nullptr, 1, ocd), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_64f64fc_L(d, cd, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_16s32f(s, s, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_16s16sc64sc(nullptr, cs, 1, reinterpret_cast<Complex64s*>(out.data())), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_16s32s32s_Sfs(s, nullptr, 1, reinterpret_cast<int32_t*>(out.data()), 0), StatusNullPointer);
  EXPECT_EQ(ovksDotProd_32s_Sfs(i32, i32, -3, nullptr, 0), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
}

// The buffers are sized to exactly n elements, with lengths that are no multiple of 4 or 8, so the
// tail code has to stop at the last element.
TEST(DotProd, GuardedEndsAreNotReadPast) {
  for (int n : {1, 7, 13, 31, 45}) {
    Guarded<float> a(n), b(n);
    Guarded<Complex64f> c(n);
    Guarded<double> d(n);
    for (int i = 0; i < n; ++i) {
      a[i] = 1.0f;
      b[i] = 2.0f;
      c[i] = {1.0, 3.0};
      d[i] = 2.0;
    }
    float r;
    ovksDotProd_32f(a.data(), b.data(), n, &r);
    // The terms are small integers, so the sums are exact in any order and no model is needed.
    EXPECT_EQ(r, 2.0f * n);
    double r64;
    ovksDotProd_32f64f(a.data(), b.data(), n, &r64);
    EXPECT_EQ(r64, 2.0 * n);
    Complex64f rc;
    ovksDotProd_64f64fc(d.data(), c.data(), n, &rc);
    EXPECT_EQ(rc.re, 2.0 * n);
    EXPECT_EQ(rc.im, 6.0 * n);
  }
}

}  // namespace
