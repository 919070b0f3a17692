// Short-vector exponentials and powers: every width against a scalar model of
// its algorithm (bits equal), the special values, and the largest error
// against MPFR over the filters' argument ranges.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/ulp.h"
#include "image/bilateral/short_exp.h"

namespace {

namespace bl = ovk::image::bilateral;
using bl::Lanes;

double asD(uint64_t u) { return ovktest::fromBits<double>(u); }
float asF(uint32_t u) { return ovktest::fromBits<float>(u); }
uint64_t bitsD(double d) { return ovktest::bitsOf(d); }
uint32_t bitsF(float f) { return ovktest::bitsOf(f); }
// Bit equality, except that any NaN matches any other. It tells -0 from +0, which == would not.
template <class T>
bool same(T a, T b) {
  if (a != a) return b != b;
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// a b + c rounded toward zero once, by MPFR.
template <class T>
T fmaTowardZero(T a, T b, T c) {
  // The precision equals that of T, so the operands load exactly and mpfr_fma rounds just once. A
  // std::fma in the default mode would round to nearest and could move the table index the callers
  // read from the low bits.
  constexpr int kPrec = sizeof(T) == 4 ? 24 : 53;
  mpfr_t x, y, z, r;
  mpfr_inits2(kPrec, x, y, z, r, (mpfr_ptr)0);
  mpfr_set_d(x, a, MPFR_RNDN);
  mpfr_set_d(y, b, MPFR_RNDN);
  mpfr_set_d(z, c, MPFR_RNDN);
  mpfr_fma(r, x, y, z, MPFR_RNDZ);
  const T out = sizeof(T) == 4 ? T(mpfr_get_flt(r, MPFR_RNDZ)) : T(mpfr_get_d(r, MPFR_RNDZ));
  mpfr_clears(x, y, z, r, (mpfr_ptr)0);
  return out;
}

// Multiplies v by 2^k for a whole k. NaN is returned before the conversion to int, which would be
// undefined for it. The clamp to 2000 does the same for infinite and huge k, and is still far
// enough to overflow or underflow a double when v is near 1.
template <class T>
T scaleModel(T v, T k) {
  if (k != k) return k;
  const T kc = std::fmin(std::fmax(k, T(-2000)), T(2000));
  return std::ldexp(v, static_cast<int>(kc));
}

// Model of the 2-lane and 4-lane double exponentials: split x into k steps of ln 2 / 1024 plus a
// small remainder r, evaluate a cubic in r, and combine it with a table entry and a power of two.
double modelA(double x) {
  const uint32_t hi = static_cast<uint32_t>(bitsD(x) >> 32) & 0x7FFFFFFF;
  // Compares the high word without its sign, so large magnitudes of either sign, infinities and
  // NaN all leave the main path here. NaN fails both comparisons below and reaches the scalar
  // routine.
  if (hi > 0x4086232A) {
    if (x > 709.782712893384) return HUGE_VAL;
    if (x < -745.1332191019411) return 0.0;
    double r;
    bl::__bxwq4ovk_dexp_cout_rare(&x, &r);
    return r;
  }
  // Doubles near 6755399441055744 are spaced 1 apart, so adding the constant rounds the product to
  // an integer and subtracting it again yields k. For x = 1 the product 1477.32 gives k = 1477.
  const double s = std::fma(x, 1477.3197218702985, 6755399441055744.0);
  const double k = s - 6755399441055744.0;
  // The step is subtracted in two parts, a leading one and a small correction, which keeps r
  // accurate when k is large.
  double r = std::fma(-k, 0.0006769015431018488, x);
  r = std::fma(-k, 4.137227896298129e-13, r);
  const double p = std::fma(r, std::fma(r, std::fma(r, 0.16666666666666669, 0.5000000035796539), 1.0), 1.0);
  const int64_t ki = static_cast<int64_t>(k);
  // The low ten bits of k pick the table entry and the rest is the exponent: 1477 gives entry 453
  // and exponent 1. The mask and the arithmetic shift also fit negative k, as -1 gives entry 1023
  // and exponent -1.
  return std::ldexp(asD(bl::__bxwq4ovk_dexp_data[ki & 1023]) * p, static_cast<int>(ki >> 10));
}

// Model of the 8-lane double exponential. It has no branch for special inputs: the masking of r
// and the clamp in scaleModel carry infinities and NaN through.
double modelB(double x) {
  const double sh = asD(0x42F8000000003FF0ull);
  // Doubles near sh are spaced 1/16 apart, so t holds x / ln 2 cut down to sixteenths. The sum is
  // positive, so rounding toward zero rounds down for negative x too. For x = 1, 1.4427 becomes n
  // = 1.4375.
  const double t = fmaTowardZero(x, 1.4426950408889634, sh);
  const double n = t - sh;
  double r = std::fma(-n, 0.6931471805599453, x);
  r = std::fma(-n, 2.3190468138462996e-17, r);
  // Clears the top exponent bit. Magnitudes below 2 are unchanged, while the NaN that an infinite
  // x leaves in r becomes finite, so the scaling below can still produce infinity or zero.
  r = asD(bitsD(r) & 0xBFFFFFFFFFFFFFFFull);
  const double c3 = 0.16666666637508337, c4 = 0.041666695348322125, c5 = 0.008332058899382488,
               c6 = 0.0014149452874381984;
  const double q = std::fma(r * r * r, std::fma(std::fma(std::fma(c6, r, c5), r, c4), r, c3),
                            std::fma(0.5000000000010838, r * r, r));
  // The low four bits of t are the sixteenths of n: 1.4375 selects entry 7, and floor(n) = 1 is
  // the exponent.
  const double tj = asD(bl::__bxwq4ovk_z0_dexpla_data[bitsD(t) & 15]);
  return scaleModel(std::fma(tj, q, tj), std::floor(n));
}

// Model of the 4-lane and 8-lane float exponentials: k is the nearest integer to x / ln 2 and a
// quintic covers the remainder. Magnitudes above about 87.34, infinities and NaN go to the scalar
// routine.
float modelC(float x) {
  if ((bitsF(x) & 0x7FFFFFFF) > 0x42AEAC4F) {
    float r;
    bl::__bxwq4ovk_sexp_cout_rare(&x, &r);
    return r;
  }
  // Floats near 12582912 are spaced 1 apart, so this sum rounds to a whole k and also leaves k in
  // the low bits of t.
  const float t = std::fma(x, 1.4426950216293335f, 12582912.0f);
  const float k = t - 12582912.0f;
  float r = std::fma(-k, 0.693145751953125f, x);
  r = std::fma(-k, 1.428606765330187e-06f, r);
  float p = 0.008291719481348991f;
  for (float c : {0.041873522102832794f, 0.16667431592941284f, 0.4999939203262329f, 0.9999998807907104f, 1.0f})
    p = std::fma(p, r, c);
  // The shift moves the low bits of t into the exponent field, so the integer addition multiplies
  // p by 2^k. For x = 1, k is 1 and p, about 1.359, doubles to 2.718. Negative k works through
  // wraparound.
  return asF(bitsF(p) + (bitsF(t) << 23));
}

// Model of the 16-lane float exponential, with two small tables and a first-degree step in place
// of a longer polynomial.
float modelD(float x) {
  // Floats near 12288 are spaced 1/1024 apart, so the low ten bits of t are the fraction of n. For
  // x = 1 they are 453, which the next lines split into 14 for the upper table half and 5 for the
  // lower.
  const float t = fmaTowardZero(x, 1.4426950216293335f, 12288.0f);
  const uint32_t m = bitsF(t) & 1023;
  const float n = t - 12288.0f;
  const float t2 = asF(bl::__bxwq4ovk_z0_sexpla_data[32 + (m >> 5)]);
  // For zero the lower table is left out. As r is zero too, the result is the upper entry alone,
  // which SpecialPoints requires to give exactly 1.
  const float a = x == 0.0f ? t2 : asF(bl::__bxwq4ovk_z0_sexpla_data[m & 31]) * t2;
  float r = std::fma(-n, 0.6931471824645996f, x);
  r = std::fma(-n, -1.9046542121259336e-09f, r);
  // The negated test also catches NaN, so out-of-range inputs continue with a finite r and
  // scaleModel decides the result.
  if (!(std::fabs(r) < 0.5f)) r = 0.5f;
  return scaleModel(std::fma(r, a, a), std::floor(n));
}

// Model of the 4-lane and 8-lane powers: x^y as exp(y * ln x), worked in double and rounded to
// float at the end.
float modelE(float x, float y) {
  const double xd = x, yd = y;
  float special;
  // The negated range test sends zero, negative, subnormal, infinite and NaN bases to the scalar
  // routine, together with any y that is not finite.
  if (!(xd >= 1.1754943508222875e-38 && xd < 3.4028234663852886e38) || !std::isfinite(y)) {
    bl::__bxwq_spow_cout_rare_internal(x, y, &special);
    return special;
  }
  const uint64_t xb = bitsD(xd);
  // Replaces the exponent of x, which leaves mp in [2^-10, 2^-9). Its rounded reciprocal c is then
  // a whole number from 512 to 1024 and serves as the table index.
  const double mp = asD((xb & 0x000FFFFFFFFFFFFFull) | (uint64_t(1013) << 52));
  const double c = std::nearbyint(1.0f / static_cast<float>(mp));
  // For c up to 724 the exponent is raised by one. With x = 1.5, c is 683 and e is 1, so x is
  // treated as 2 * 0.75. A base just below 1 gets c = 512 and e = 0, so no multiple of ln 2 has to
  // cancel.
  const int64_t e = static_cast<int64_t>(xb >> 52) - (c > 724 ? 1023 : 1022);
  const double r = std::fma(c, mp, -1.0);
  const double q = std::fma(r * r, std::fma(0.33333333333308374, r, -0.49999999999988803), r);
  const double ln =
      std::fma(double(e), 0.6931471805599453, asD(bl::__bxwq_spow_data_internal_y8[int64_t(c) - 512])) + q;
  const double t = yd * ln;
  // Products beyond about 104 in magnitude go to the scalar routine. Smaller ones may still leave
  // the float range, which the final cast handles.
  if ((static_cast<uint32_t>(bitsD(t) >> 32) & 0x7FFFFFFF) > 0x4059FE36) {
    bl::__bxwq_spow_cout_rare_internal(x, y, &special);
    return special;
  }
  const double v = t * 2954.639443740597;
  // Subtracting a half before rounding to an integer makes nn close to floor(v). For v = 3000.2,
  // nn is 3000: the low eleven bits give 952, so entry 1465 is read, and the exponent is 1.
  const double s = (v - 0.5) + 6755399441055744.0;
  const double nn = s - 6755399441055744.0;
  const double ex = asD(bl::__bxwq_spow_data_internal_y8[513 + (bitsD(s) & 2047)]);
  const double w = std::fma(ex, (v - nn) * 0.00033850805268231294, ex);
  return static_cast<float>(std::ldexp(w, static_cast<int>(int64_t(nn) >> 11)));
}

// Model of the 16-lane power in float arithmetic. The base-2 logarithm and its product with y are
// each kept as a leading value plus a small error term, since float alone would lose too many bits
// before the exponential.
float modelF(float x, float y) {
  if (!(x > 0.0f && x < HUGE_VALF) || !std::isfinite(y)) {
    float special;
    bl::__bxwq_spow_cout_rare_internal(x, y, &special);
    return special;
  }
  int e;
  // frexp normalizes subnormal bases as well, so unlike modelE this path accepts them.
  const float m = std::frexp(x, &e);  // x = m 2^e, m in [0.5, 1)
  e -= 1;                              // floor(log2 x)
  // c approximates 1 / m in steps of 1/32. For x = 1.5, m is 0.75, 32 / m is 42.67 and c is 43/32,
  // so j is 11. A c of exactly 2 wraps to entry 0.
  const float c = std::nearbyint(32.0f / m) / 32.0f;
  const int j = static_cast<int>(c * 32.0f - 32.0f) & 31;
  // Raises the exponent for the smaller reciprocals, so that 1.5 is handled as 2 * 0.75. The limit
  // must match the table, because lh is added to e.
  if (c < 1.5f) e += 1;
  const float lh = asF(bl::__bxwq_spow_data_internal_avx512[j]), ll = asF(bl::__bxwq_spow_data_internal_avx512[32 + j]);
  const float r = std::fma(c, m, -1.0f);
  const float h0 = float(e) + lh, ih = 1.4426950216293335f;
  const float p = std::fma(r, ih, h0);
  // Recovers the rounding error of p; this relies on the order of operations as written, which
  // algebraic simplification would cancel to zero.
  const float eP = std::fma(r, ih, h0 - p);
  float poly = 0.2886277735233307f;
  for (float k : {-0.36074772477149963f, 0.48089835047721863f, -0.7213475108146667f, 1.9259822181538766e-08f})
    poly = std::fma(poly, r, k);
  const float q = std::fma(poly, r, ll);
  // bb and eH form an error-free addition: h + eH equals p + q exactly. l collects the low parts
  // of the logarithm.
  const float h = p + q, bb = h - p, eH = (p - (h - bb)) + (q - bb), l = eP + eH;
  const float t0 = y * h;
  // The inner fma yields the exact rounding error of y * h, and the outer one adds the share of l.
  const float tt = std::fma(y, l, std::fma(y, h, -t0));
  // Keeps the conversion to int below in range. Results beyond 2^1000 or below 2^-1000 overflow or
  // vanish in float anyway.
  const float t = std::fmin(std::fmax(t0, -1000.0f), 1000.0f);
  // Splits t into sixteenths, rounding down. For t = -1.3, fl is -21; its low four bits give entry
  // 11, and the shift gives exponent -2, as -2 + 11/16 = -1.3125.
  const float fl = std::floor(t * 16.0f);
  const float f = t - fl * 0.0625f;
  const int fi = static_cast<int>(fl);
  // Clearing the top exponent bit leaves normal remainders alone and forces huge, infinite or NaN
  // ones below 2, so the scaling decides the result.
  const float g = asF(bitsF(f + tt) & 0xBFFFFFFFu);
  const float e16 = asF(bl::__bxwq_spow_data_internal_avx512[64 + (fi & 15)]);
  const float pg = std::fma(std::fma(0.05672148987650871f, g, 0.24017876386642456f), g, 0.6931477785110474f);
  return scaleModel(std::fma(e16 * g, pg, e16), float(fi >> 4));
}

// Feeds consecutive values through an N-lane function and compares each lane with the scalar
// model. An incomplete last group is dropped, so callers supply a multiple of N. All mismatches
// are counted, but only the first five are printed.
template <class T, size_t N, class F, class M>
void expectModel(const std::vector<T>& xs, F f, M model, const char* name) {
  int bad = 0;
  for (size_t i = 0; i + N <= xs.size(); i += N) {
    Lanes<T, N> in;
    for (size_t k = 0; k < N; ++k) in.v[k] = xs[i + k];
    const Lanes<T, N> out = f(in);
    for (size_t k = 0; k < N; ++k)
      if (!same(out.v[k], model(in.v[k])) && bad++ < 5)
        ADD_FAILURE() << name << "(" << in.v[k] << ") = " << out.v[k] << ", model " << model(in.v[k]);
  }
  EXPECT_EQ(bad, 0) << name;
}

// The two-argument form of expectModel, with ys at least as long as xs.
template <size_t N, class F, class M>
void expectModel2(const std::vector<float>& xs, const std::vector<float>& ys, F f, M model, const char* name) {
  int bad = 0;
  for (size_t i = 0; i + N <= xs.size(); i += N) {
    Lanes<float, N> a, b;
    for (size_t k = 0; k < N; ++k) a.v[k] = xs[i + k], b.v[k] = ys[i + k];
    const Lanes<float, N> out = f(a, b);
    for (size_t k = 0; k < N; ++k)
      if (!same(out.v[k], model(a.v[k], b.v[k])) && bad++ < 5)
        ADD_FAILURE() << name << "(" << a.v[k] << ", " << b.v[k] << ") = " << out.v[k] << ", model "
                      << model(a.v[k], b.v[k]);
  }
  EXPECT_EQ(bad, 0) << name;
}

// n uniform random arguments followed by special values and points around the range limits.
// Padding to a multiple of 16 keeps the widest vectors from dropping the last specials: 40000 + 23
// values grow to 40032.
template <class T>
std::vector<T> expArgs(T lo, T hi, size_t n) {
  std::vector<T> v;
  std::mt19937_64 g(68);
  std::uniform_real_distribution<double> u(lo, hi);
  for (size_t i = 0; i < n; ++i) v.push_back(T(u(g)));
  const T inf = std::numeric_limits<T>::infinity();
  for (T s : {T(0), T(-0.0), inf, -inf, std::numeric_limits<T>::quiet_NaN(), T(1e-30), T(-1e-30), T(88), T(89),
              T(-87.4), T(-100), T(-104), T(700), T(709.782712893384), T(709.79), T(-740), T(-745), T(-746),
              T(-708.4), T(1e30), T(-1e30), T(-25), T(-35)})
    v.push_back(s);
  while (v.size() % 16) v.push_back(T(0.5));
  return v;
}

// Largest error in units of the last place against MPFR's e^x or x^y.
template <class T>
double ulpErr(T got, mpfr_t exact) {
  constexpr int kPrec = sizeof(T) == 4 ? 24 : 53;
  constexpr int kMinExp = sizeof(T) == 4 ? -149 : -1074;
  if (mpfr_zero_p(exact)) return got == 0 ? 0.0 : 1e9;
  const T near = sizeof(T) == 4 ? T(mpfr_get_flt(exact, MPFR_RNDN)) : T(mpfr_get_d(exact, MPFR_RNDN));
  if (std::isinf(near)) return got == near ? 0.0 : 1e9;
  const long ex = mpfr_get_exp(exact);  // exact = m 2^ex, m in [0.5, 1)
  // The spacing of T at the exact value, held at the smallest subnormal. For exact = 1, ex is 1
  // and a double's unit is 2^-52.
  const long ulpExp = std::max<long>(ex - kPrec, kMinExp);
  mpfr_t d;
  mpfr_init2(d, 200);
  mpfr_set_d(d, got, MPFR_RNDN);
  mpfr_sub(d, d, exact, MPFR_RNDN);
  mpfr_mul_2si(d, d, -ulpExp, MPFR_RNDN);
  const double e = std::fabs(mpfr_get_d(d, MPFR_RNDN));
  mpfr_clear(d);
  return e;
}

// Measures only the random arguments; the specials that expArgs appends lie beyond the loop's
// limit. The 200-bit reference makes its own rounding negligible.
template <class T, size_t N, class F>
double maxExpErr(F f, T lo, T hi) {
  mpfr_t a;
  mpfr_init2(a, 200);
  double worst = 0;
  const std::vector<T> xs = expArgs<T>(lo, hi, 20000);
  for (size_t i = 0; i + N <= 20000; i += N) {
    Lanes<T, N> in;
    for (size_t k = 0; k < N; ++k) in.v[k] = xs[i + k];
    const Lanes<T, N> out = f(in);
    for (size_t k = 0; k < N; ++k) {
      mpfr_set_d(a, in.v[k], MPFR_RNDN);
      mpfr_exp(a, a, MPFR_RNDN);
      worst = std::max(worst, ulpErr(out.v[k], a));
    }
  }
  mpfr_clear(a);
  return worst;
}

// The range reaches past both ends of the finite results, so overflow, subnormal results and
// underflow all occur. exp2 and exp4 must agree bit for bit, as they share a model.
TEST(ShortExp, DoubleMatchesModels) {
  const auto xs = expArgs<double>(-745.5, 709.9, 40000);
  expectModel<double, 2>(xs, bl::__bxwq4ovk_exp2, modelA, "exp2");
  expectModel<double, 4>(xs, bl::__bxwq4ovk_exp4, modelA, "exp4");
  expectModel<double, 8>(xs, bl::__bxwq4ovk_exp8, modelB, "exp8");
}

TEST(ShortExp, FloatMatchesModels) {
  // The second range puts as many samples into a much narrower interval of negative arguments.
  for (auto [lo, hi] : {std::pair{-104.0f, 89.0f}, std::pair{-35.0f, 0.0f}}) {
    const auto xs = expArgs<float>(lo, hi, 40000);
    expectModel<float, 4>(xs, bl::__bxwq4ovk_expf4, modelC, "expf4");
    expectModel<float, 8>(xs, bl::__bxwq4ovk_expf8, modelC, "expf8");
    expectModel<float, 16>(xs, bl::__bxwq4ovk_expf16, modelD, "expf16");
  }
}

TEST(ShortExp, SpecialPoints) {
  const double inf = HUGE_VAL;
  // These helpers read back one lane. The float ones surround x with zeros, so a special lane sits
  // among ordinary ones.
  auto d2 = [](double x) { return bl::__bxwq4ovk_exp2({{x, x}}).v[0]; };
  auto d4 = [](double x) { return bl::__bxwq4ovk_exp4({{x, x, x, x}}).v[3]; };
  auto d8 = [](double x) { return bl::__bxwq4ovk_exp8({{x, x, x, x, x, x, x, x}}).v[7]; };
  auto f4 = [](float x) { return bl::__bxwq4ovk_expf4({{x, 0, 0, x}}).v[3]; };
  auto f8 = [](float x) { return bl::__bxwq4ovk_expf8({{0, 0, 0, 0, 0, 0, 0, x}}).v[7]; };
  auto f16 = [](float x) { Lanes<float, 16> v{}; v.v[15] = x; return bl::__bxwq4ovk_expf16(v).v[15]; };
  for (double z : {0.0, -0.0}) {
    EXPECT_EQ(d2(z), 1.0);
    EXPECT_EQ(d4(z), 1.0);
    EXPECT_EQ(d8(z), 1.0);
    EXPECT_EQ(f4(float(z)), 1.0f);
    EXPECT_EQ(f8(float(z)), 1.0f);
    EXPECT_EQ(f16(float(z)), 1.0f);
  }
  // The largest finite result, through the scalar routine; just above: +inf.
  EXPECT_EQ(d4(709.782712893384), std::exp(709.782712893384));
  EXPECT_TRUE(std::isfinite(d4(709.782712893384)));
  EXPECT_EQ(d4(709.7827128933841), inf);
  EXPECT_GT(d2(-740.0), 0.0);
  EXPECT_LT(d2(-740.0), 2.2250738585072014e-308);
  EXPECT_EQ(d2(-740.0), std::exp(-740.0));
  // Comparing bits demands +0; a plain comparison would accept -0.
  EXPECT_EQ(bitsD(d2(-746.0)), 0u);
  EXPECT_EQ(bitsD(d8(-746.0)), 0u);
  EXPECT_EQ(d8(710.0), inf);
  EXPECT_TRUE(std::isnan(d8(NAN)));
  EXPECT_EQ(d8(inf), inf);
  EXPECT_EQ(d8(-inf), 0.0);
  EXPECT_TRUE(std::isfinite(f4(88.0f)));
  EXPECT_NEAR(f4(88.0f), std::exp(88.0), std::exp(88.0) * 3e-7);
  EXPECT_EQ(f4(89.0f), HUGE_VALF);
  EXPECT_EQ(f16(HUGE_VALF), HUGE_VALF);
  EXPECT_EQ(bitsF(f16(-HUGE_VALF)), 0u);
  EXPECT_TRUE(std::isnan(f16(NAN)));
  float r;
  float big = 89.0f, tiny = -105.0f, mid = -90.0f;
  // The routine returns 3 on overflow and 4 on underflow. For -90 it returns 4 although the result
  // is a positive subnormal, which the check of r after the last call confirms.
  EXPECT_EQ(bl::__bxwq4ovk_sexp_cout_rare(&big, &r), 3);
  EXPECT_EQ(bl::__bxwq4ovk_sexp_cout_rare(&tiny, &r), 4);
  EXPECT_EQ(bl::__bxwq4ovk_sexp_cout_rare(&mid, &r), 4);
  EXPECT_GT(r, 0.0f);
  double dr, dbig = 710.0, dtiny = -746.0;
  EXPECT_EQ(bl::__bxwq4ovk_dexp_cout_rare(&dbig, &dr), 3);
  EXPECT_EQ(bl::__bxwq4ovk_dexp_cout_rare(&dtiny, &dr), 4);
}

TEST(ShortExp, ScalarRoutinesCorrectlyRoundedOrClose) {
  // The scalar double routine over its whole range, subnormal results
  // included (they round once).
  mpfr_t a;
  mpfr_init2(a, 200);
  double worstD = 0, worstF = 0;
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> u(-745.13, 709.78);
  for (int i = 0; i < 20000; ++i) {
    // The first 2000 steps walk from -708.4 to about -745.1, where results are subnormal and
    // random draws would be sparse.
    double x = i < 2000 ? -708.4 - 36.7 * i / 2000.0 : u(g), r;
    bl::__bxwq4ovk_dexp_cout_rare(&x, &r);
    mpfr_set_d(a, x, MPFR_RNDN);
    mpfr_exp(a, a, MPFR_RNDN);
    worstD = std::max(worstD, ulpErr(r, a));
    float xf = float(-103.9 + 192.6 * (i / 20000.0)), rf;
    bl::__bxwq4ovk_sexp_cout_rare(&xf, &rf);
    mpfr_set_d(a, xf, MPFR_RNDN);
    mpfr_exp(a, a, MPFR_RNDN);
    worstF = std::max(worstF, ulpErr(rf, a));
  }
  mpfr_clear(a);
  std::printf("scalar exp: double %.3f ulp, float %.3f ulp\n", worstD, worstF);
  EXPECT_LT(worstD, 1.0);
  EXPECT_LT(worstF, 3.0);
}

// exp4 and expf8 are not measured here; the model tests tie them bit for bit to exp2 and expf4.
TEST(ShortExp, AccuracyAgainstMpfr) {
  const double a2 = maxExpErr<double, 2>(bl::__bxwq4ovk_exp2, -745.5, 709.9);
  const double a8 = maxExpErr<double, 8>(bl::__bxwq4ovk_exp8, -745.5, 709.9);
  const double c4 = maxExpErr<float, 4>(bl::__bxwq4ovk_expf4, -104.0f, 89.0f);
  const double d16 = maxExpErr<float, 16>(bl::__bxwq4ovk_expf16, -104.0f, 89.0f);
  std::printf("largest error (ulp): exp2/4 %.3f, exp8 %.3f, expf4/8 %.3f, expf16 %.3f\n", a2, a8, c4, d16);
  // The algorithms' own bounds: a cubic on |r| < 2^-11 (exp2/4), a quintic
  // (expf4/8), a first-degree step on two tables (expf16).
  EXPECT_LT(a2, 3.0);
  EXPECT_LT(a8, 2.0);
  EXPECT_LT(c4, 3.0);
  EXPECT_LT(d16, 4.0);
}

// Bases from 2^-40 to 2^41 with evenly spread exponents. With |y| up to 3 the results stay within
// about 2^123, inside the normal float range.
std::vector<float> powXs(size_t n) {
  std::vector<float> v;
  std::mt19937_64 g(9);
  std::uniform_real_distribution<double> e(-40, 40), m(0, 1);
  for (size_t i = 0; i < n; ++i) v.push_back(float(std::exp2(e(g)) * (1 + m(g))));
  return v;
}

TEST(ShortPow, MatchesModelsAndMpfr) {
  const size_t n = 32000;
  auto xs = powXs(n);
  std::vector<float> ys;
  std::mt19937_64 g(11);
  std::uniform_real_distribution<double> u(-3, 3);
  for (size_t i = 0; i < n; ++i) ys.push_back(float(u(g)));
  // Specials and flagged lanes mixed into full vectors.
  const float inf = HUGE_VALF, nan = std::numeric_limits<float>::quiet_NaN();
  const float sx[] = {1, nan, -8, -2, -0.0f, -1, 0.5f, 0, 1e-40f, -3, 2, 3e38f, inf, -inf, 2, 0.5f};
  const float sy[] = {nan, 0, 1.0f / 3, 3, -1, inf, -inf, 2, 0.5f, 2, 200, 2, -1, 3, -200, 1e30f};
  // Overwrites the first 16 pairs, so the 4-lane and 8-lane runs also meet special lanes beside
  // ordinary ones. The accuracy loop starts at 16 to leave them out.
  for (int i = 0; i < 16; ++i) xs[i] = sx[i], ys[i] = sy[i];
  expectModel2<4>(xs, ys, bl::__bxwq4ovk_powf4, modelE, "powf4");
  expectModel2<8>(xs, ys, bl::__bxwq4ovk_powf8, modelE, "powf8");
  expectModel2<16>(xs, ys, bl::__bxwq4ovk_powf16, modelF, "powf16");
  mpfr_t a, b;
  mpfr_inits2(200, a, b, (mpfr_ptr)0);
  double wE = 0, wF = 0;
  for (size_t i = 16; i + 16 <= n; i += 16) {
    Lanes<float, 16> x, y;
    for (int k = 0; k < 16; ++k) x.v[k] = xs[i + k], y.v[k] = ys[i + k];
    Lanes<float, 4> x4, y4;
    for (int k = 0; k < 4; ++k) x4.v[k] = x.v[k], y4.v[k] = y.v[k];
    const auto o16 = bl::__bxwq4ovk_powf16(x, y);
    // The narrow function is measured on the first four lanes only, and powf8 is covered through
    // the model it shares.
    const auto o4 = bl::__bxwq4ovk_powf4(x4, y4);
    for (int k = 0; k < 16; ++k) {
      mpfr_set_d(a, x.v[k], MPFR_RNDN);
      mpfr_set_d(b, y.v[k], MPFR_RNDN);
      mpfr_pow(a, a, b, MPFR_RNDN);
      wF = std::max(wF, ulpErr(o16.v[k], a));
      if (k < 4) wE = std::max(wE, ulpErr(o4.v[k], a));
    }
  }
  mpfr_clears(a, b, (mpfr_ptr)0);
  std::printf("largest error (ulp): powf4/8 %.3f, powf16 %.3f\n", wE, wF);
  EXPECT_LT(wE, 2.0);
  EXPECT_LT(wF, 2.0);
}

// Each case occupies one lane while the others compute 2^1, so handling a special lane is tested
// inside a vector. same() makes the sign of zero count, as in (-inf)^-3 = -0.
TEST(ShortPow, SpecialCases) {
  const float inf = HUGE_VALF, nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x, y, want;
  } cases[] = {{1, nan, 1},     {nan, 0, 1},      {-2, 3, -8},     {-0.0f, -1, -inf}, {0.0f, -1, inf},
               {-0.0f, 3, -0.0f}, {0.0f, 2, 0},   {-1, inf, 1},    {-1, 3, -1},       {0.5f, -inf, inf},
               {0.5f, inf, 0},  {2, inf, inf},    {2, -inf, 0},    {-inf, 3, -inf},   {-inf, -3, -0.0f},
               {inf, -2, 0},    {4, 0.5f, 2},     {2, 10, 1024},   {2, 200, inf},     {2, -200, 0}};
  for (const Case& c : cases) {
    Lanes<float, 4> x4{{c.x, 2, 2, 2}}, y4{{c.y, 1, 1, 1}};
    Lanes<float, 16> x16{}, y16{};
    for (int k = 0; k < 16; ++k) x16.v[k] = 2, y16.v[k] = 1;
    x16.v[5] = c.x, y16.v[5] = c.y;
    EXPECT_TRUE(same(bl::__bxwq4ovk_powf4(x4, y4).v[0], c.want)) << c.x << "^" << c.y;
    EXPECT_TRUE(same(bl::__bxwq4ovk_powf16(x16, y16).v[5], c.want)) << c.x << "^" << c.y;
  }
  // A negative base with a non-integer exponent has no real result, so NaN is required.
  Lanes<float, 4> x4{{-8, 2, 2, 2}}, y4{{1.0f / 3, 1, 1, 1}};
  EXPECT_TRUE(std::isnan(bl::__bxwq4ovk_powf4(x4, y4).v[0]));
}

}  // namespace
