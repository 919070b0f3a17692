// Float and complex Div, DivC and DivCRev: real quotients bit-equal to the
// IEEE division, DivC equal to MulC by the reciprocal, complex quotients and
// DivCRev bit-equal to a scalar model of their arithmetic (the 12-bit
// reciprocal estimate taken from rcpss, grouped by the destination's
// alignment) and within 4 ulp of a long double reference, the zero-divisor
// values and warnings, and the checks.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <immintrin.h>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// The value is copied into a zeroed 64-bit word, so a float compares directly with a 32-bit
// literal on little-endian x86. Comparing bits tells -0 from +0 and lets a NaN be matched against
// an exact pattern, which == cannot do.
template <class T>
std::uint64_t bitsOf(T v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof(T));
  return b;
}

// Distance in units in the last place between two finite values.
template <class T>
double ulps(T got, long double want) {
  // Two NaNs count as equal. If just one side is NaN, the result is NaN, and an ASSERT_LE on it
  // fails.
  if (std::isnan(got) && std::isnan(want)) return 0;
  const T w = static_cast<T>(want);
  // Equal infinities must leave here, because the step computed below would be infinity minus
  // infinity. This also covers a reference that overflows T when it is rounded.
  if (got == w) return 0;
  // The unit is the gap from w towards +infinity. For w = 1.0f it is 2^-23, so a result of 1 +
  // 2^-22 is 2 ulp away. The difference is taken against the unrounded reference, so fractions of
  // a ulp show up.
  const T u = std::nextafter(w, std::numeric_limits<T>::infinity()) - w;
  return static_cast<double>(std::fabs(static_cast<long double>(got) - want) / u);
}

// The estimate's low bits may differ between processor models, so it comes from the running CPU
// and not from a table.
float rcp12(float x) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }

// NaN payload and sign are ignored here, since they depend on operand order. Zeros must still
// agree in sign.
bool sameOrBothNaN(float x, float y) { return bitsOf(x) == bitsOf(y) || (std::isnan(x) && std::isnan(y)); }
bool sameOrBothNaN(double x, double y) { return bitsOf(x) == bitsOf(y) || (std::isnan(x) && std::isnan(y)); }

// Result for a divisor whose squared magnitude is zero. A NaN in the numerator keeps the computed
// parts, which are NaN already; any other numerator, even an infinite one, gives the positive
// quiet NaN in both parts.
template <class C>
C nanParts(C n, decltype(C::re) re, decltype(C::re) im) {
  using T = decltype(C::re);
  if (std::isnan(n.re) || std::isnan(n.im)) return C{re, im};
  const T q = std::numeric_limits<T>::quiet_NaN();
  return C{q, q};
}

// The models are kept out of the vectoriser, whose complex patterns would
// fuse their products and sums.
#define UNFUSED __attribute__((optimize("no-tree-vectorize")))

// Single precision: m = c^2 + s^2, t = r * (2 - m * r) from the estimate of
// m, parts times t; a finite m outside [2^-126, 2^125) divides the parts.
UNFUSED Complex32f model32fc(Complex32f dv, Complex32f n, bool& met) {
  const float c = dv.re, s = dv.im, a = n.re, b = n.im;
  // The square is taken in float, so a nonzero divisor can still count as zero: for c = 1e-30 and
  // s = 0 the true 1e-60 underflows to 0.
  const float m = c * c + s * s;
  const float re = c * a + s * b, im = c * b - s * a;
  if (m == 0) {
    met = true;
    return nanParts(n, re, im);
  }
  // rcpss treats a subnormal input as zero and may flush the estimate to zero for huge inputs, so
  // those magnitudes need a true division. An infinite m passes on: its estimate is 0, inf * 0 is
  // NaN, and both parts become NaN.
  if (std::isfinite(m) && !(m >= 0x1p-126f && m < 0x1p125f)) return Complex32f{re / m, im / m};
  const float r = rcp12(m);
  // One Newton step. If r = (1 - e) / m, then t = (1 - e^2) / m, which roughly doubles the 12 good
  // bits. Keep the order of operations, because the results are compared bit for bit.
  const float t = r * (2.0f - m * r);
  return Complex32f{re * t, im * t};
}

// Double precision: pairs (0, 1), (2, 3) ... share 1 / (m0 * m1) when that
// product is normal; otherwise, and for an odd last element, 1 / m each.
UNFUSED std::vector<Complex64f> model64fc(const std::vector<Complex64f>& dv, const std::vector<Complex64f>& n, bool& met) {
  // All squared magnitudes are needed before any reciprocal, because an element's last bits depend
  // on its partner's magnitude. Pairs are counted from index 0, whatever the address.
  const std::size_t len = dv.size();
  std::vector<double> m(len), t(len);
  for (std::size_t i = 0; i < len; ++i) m[i] = dv[i].re * dv[i].re + dv[i].im * dv[i].im;
  for (std::size_t i = 0; i < len; i += 2) {
    // The 0.0 given to an unpaired last element fails the range test below, as does a NaN, an
    // overflowed or a subnormal product, so all of these take the separate divisions.
    const double p = i + 1 < len ? m[i] * m[i + 1] : 0.0;
    if (i + 1 < len && p >= std::numeric_limits<double>::min() && p <= std::numeric_limits<double>::max()) {
      // One division serves two elements. For m = 4 and 25, p = 100 and q = 0.01, giving t = 25 *
      // 0.01 = 0.25 and 4 * 0.01 = 0.04. The rounding can differ from 1 / m, so the model has to
      // pair as well.
      const double q = 1.0 / p;
      t[i] = m[i + 1] * q;
      t[i + 1] = m[i] * q;
    } else {
      // A zero m yields an infinite t here, which is not used: the loop below handles m == 0
      // first.
      for (std::size_t k = i; k < i + 2 && k < len; ++k) t[k] = 1.0 / m[k];
    }
  }
  std::vector<Complex64f> r(len);
  for (std::size_t i = 0; i < len; ++i) {
    const double c = dv[i].re, s = dv[i].im, a = n[i].re, b = n[i].im;
    const double re = c * a + s * b, im = c * b - s * a;
    if (m[i] == 0) {
      met = true;
      r[i] = nanParts(n[i], re, im);
    } else {
      r[i] = Complex64f{re * t[i], im * t[i]};
    }
  }
  return r;
}

// Overloads by element type let checkComplex call one name. In single precision each element
// stands alone. The flag met is raised but not cleared, so callers start it at false.
UNFUSED std::vector<Complex32f> modelComplex(const std::vector<Complex32f>& dv, const std::vector<Complex32f>& n, bool& met) {
  std::vector<Complex32f> r(dv.size());
  for (std::size_t i = 0; i < dv.size(); ++i) r[i] = model32fc(dv[i], n[i], met);
  return r;
}
// The whole vector goes to the double model, since its quotients depend on how elements are
// paired.
std::vector<Complex64f> modelComplex(const std::vector<Complex64f>& dv, const std::vector<Complex64f>& n, bool& met) {
  return model64fc(dv, n, met);
}

// v / x: single elements up to the destination's 16-byte boundary (none when
// a pointer is not a multiple of 4 bytes), groups of four, then of two and
// one. A group with a zero divides exactly (zeros give the infinity of v's
// sign or NaN, NaN elements the quiet NaN); otherwise q0 = v*r,
// e = 1 - x*r, q = q0 + (q0 + q0*e)*e for x in [2^-126, 2^125) and finite v,
// v * r for an infinite x, and v / x for the rest.
std::vector<float> modelCRev(const std::vector<float>& s, float v, const void* src, const void* d, bool& met) {
  const int len = static_cast<int>(s.size());
  std::vector<float> out(len);
  const float qnan = std::numeric_limits<float>::quiet_NaN();
  // The infinity takes its sign from v alone, so +0 and -0 elements give the same result. A v of
  // zero or NaN fails both comparisons and yields the quiet NaN.
  const float zv = v > 0 ? INFINITY : v < 0 ? -INFINITY : qnan;
  const auto as = reinterpret_cast<std::uintptr_t>(src), ad = reinterpret_cast<std::uintptr_t>(d);
  // Elements to the next 16-byte boundary: a destination address ending in 4 gives (16 - 4) / 4 =
  // 3, an aligned one gives (16 & 15) / 4 = 0.
  int head = ((as | ad) & 3) == 0 ? static_cast<int>(((16 - (ad & 15)) & 15) / 4) : 0;
  // A short array may end before the boundary is reached.
  head = std::min(head, len);
  auto group = [&](int at, int n) {
    bool zero = false;
    // The whole group is scanned first, because a single zero changes the arithmetic of its
    // neighbours too. This is why the model must reproduce the grouping and not just the formula.
    for (int k = at; k < at + n; ++k) zero |= s[k] == 0;
    met |= zero;
    for (int k = at; k < at + n; ++k) {
      const float x = s[k];
      if (zero) {
        out[k] = x == 0 ? zv : std::isnan(x) ? qnan : v / x;
      } else if (std::isfinite(v) && std::fabs(x) >= 0x1p-126f && std::fabs(x) < 0x1p125f) {
        const float r = rcp12(x);
        // With r = (1 - e) / x the exact quotient is q0 / (1 - e) = q0 * (1 + e + e^2 + ...). The
        // next line keeps the terms up to e^2, nested in the order that the bitwise comparison
        // needs.
        const float q0 = v * r, e = 1.0f - x * r;
        out[k] = q0 + (q0 + q0 * e) * e;
      } else {
        // The estimate of an infinity is a zero of the same sign, so a finite v gives a signed
        // zero and an infinite v gives NaN.
        out[k] = std::isinf(x) ? v * rcp12(x) : v / x;
      }
    }
  };
  // Order of the groups: 301 elements with the destination 4 bytes past a boundary run as 3
  // singles, 74 fours and one pair; on the boundary they run as 75 fours and one single.
  int i = 0;
  for (; i < head; ++i) group(i, 1);
  for (; i + 4 <= len; i += 4) group(i, 4);
  // At most three elements are left after the fours, so one pair and one single finish them.
  if (i + 2 <= len) {
    group(i, 2);
    i += 2;
  }
  if (i < len) group(i, 1);
  return out;
}

// Runs one set of checks on either precision through function pointers. The first array is the
// divisor and the second the dividend, so the expected quotient is b / a. The in-place form takes
// its dividends from the destination.
template <class T>
void checkReal(StatusCode (*div)(const T*, const T*, T*, int), StatusCode (*divI)(const T*, T*, int),
               StatusCode (*divL)(const T*, const T*, T*, int64_t), StatusCode (*divC)(const T*, T, T*, int),
               StatusCode (*mulC)(const T*, T, T*, int)) {
  // 9, 17 and 33 each lie one past a power of two, leaving a single element after full blocks.
  for (int len : {1, 3, 8, 9, 17, 33, 1000}) {
    const std::vector<T> a = ovktest::randomBits<T>(len, len), b = ovktest::randomBits<T>(len, len + 1);
    std::vector<T> a2 = a;
    // Zeros of either sign become 1, since a zero divisor would turn the expected StatusOk into a
    // warning.
    for (auto& x : a2) if (x == T(0)) x = T(1);
    Guarded<T> d(len);
    ASSERT_EQ(div(a2.data(), b.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      const T q = b[i] / a2[i];
      ASSERT_TRUE(bitsOf(d[i]) == bitsOf(q) || (std::isnan(d[i]) && std::isnan(q))) << i;
    }
    d.assign(b);
    ASSERT_EQ(divI(a2.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_TRUE(bitsOf(d[i]) == bitsOf(b[i] / a2[i]) || std::isnan(d[i]));
    ASSERT_EQ(divL(a2.data(), b.data(), d.data(), len), StatusOk);
    const std::vector<T> f = ovktest::uniform<T>(len, T(-1e6), T(1e6), len + 2);
    Guarded<T> e(len);
    // The reciprocals include the extremes: 1 / denorm_min overflows to infinity and 1 / infinity
    // is 0. DivC must still match MulC in every byte, NaN bits included.
    for (T val : {T(3), T(-0.1), T(1), T(INFINITY), std::numeric_limits<T>::denorm_min(), T(NAN)}) {
      ASSERT_EQ(divC(f.data(), val, d.data(), len), StatusOk);
      ASSERT_EQ(mulC(f.data(), T(1) / val, e.data(), len), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(T)), 0) << val;
    }
  }
  // Zero divisors.
  const T inf = INFINITY;
  // Column by column: -3 / +0 and 3 / -0 give -inf, 0 / 0 and NaN / 0 give NaN, inf / 0 gives inf,
  // and 4 / 2 shows that an ordinary element beside zeros is still divided.
  const T a[6] = {T(0), T(-0.0), T(0), T(0), T(0), T(2)};
  const T b[6] = {T(-3), T(3), T(0), inf, T(NAN), T(4)};
  T d[6];
  ASSERT_EQ(div(a, b, d, 6), StatusZeroDivisorMet);
  EXPECT_EQ(d[0], -inf);
  EXPECT_EQ(d[1], -inf);
  // A NaN compares unequal to itself, so its bits are checked. This pattern is not the 0x7FC00000
  // that complex division and DivCRev produce.
  EXPECT_EQ(bitsOf(d[2]), sizeof(T) == 4 ? 0x7FBFFFFFull : 0x7FF7FFFFFFFFFFFFull);
  EXPECT_EQ(d[3], inf);
  EXPECT_EQ(bitsOf(d[4]), bitsOf(d[2]));
  EXPECT_EQ(d[5], T(2));
  Guarded<T> g(4);
  // The snapshot precedes all the refused calls, so the single check after them proves that none
  // of them wrote.
  g.snapshot();
  const T s[4] = {1, 2, 3, 4};
  EXPECT_EQ(div(nullptr, s, g.data(), 4), StatusNullPointer);
  EXPECT_EQ(div(s, nullptr, g.data(), 4), StatusNullPointer);
  EXPECT_EQ(div(s, s, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(div(s, s, g.data(), 0), StatusBadSize);
  // Null pointers together with a zero length show that the size is checked first.
  EXPECT_EQ(divL(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(divL(nullptr, s, g.data(), 4), StatusNullPointer);
  EXPECT_EQ(divC(s, T(0), g.data(), 4), StatusZeroDivision);
  EXPECT_EQ(divC(s, T(-0.0), g.data(), 4), StatusZeroDivision);
  // Both arguments are bad here and on the next line: the pointer and size errors take precedence
  // over the zero constant.
  EXPECT_EQ(divC(nullptr, T(0), g.data(), 4), StatusNullPointer);
  EXPECT_EQ(divC(s, T(0), g.data(), 0), StatusBadSize);
  EXPECT_TRUE(g.unchanged());
  // This call writes to g, so it has to follow the unchanged check. The reciprocal of infinity is
  // +0, and positive inputs times +0 stay +0.
  ASSERT_EQ(divC(s, inf, g.data(), 4), StatusOk);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(g[i] == 0 && !std::signbit(g[i]));
}

TEST(DivFloat, RealZeroDivisors) {
  const float a[5] = {0.0f, -0.0f, 0.0f, 0.0f, 2.0f}, b[5] = {1.0f, 1.0f, 0.0f, NAN, 1.0f};
  float d[5];
  // Flags are sticky, so any left by earlier code must be cleared before the call being judged.
  std::feclearexcept(FE_ALL_EXCEPT);
  ASSERT_EQ(ovksDiv_32f(a, b, d, 5), StatusZeroDivisorMet);
  // The special values are built, not divided out.
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
  EXPECT_EQ(d[0], INFINITY);
  EXPECT_EQ(d[1], -INFINITY);
  EXPECT_EQ(bitsOf(d[2]), 0x7FBFFFFFu);
  EXPECT_EQ(bitsOf(d[3]), 0x7FBFFFFFu);
  EXPECT_EQ(d[4], 0.5f);
  // The status covers just the elements passed: starting at index 4 skips the zeros and the
  // warning goes away.
  ASSERT_EQ(ovksDiv_32f(a + 4, b + 4, d, 1), StatusOk);
  // A NaN divisor is not zero.
  const double nd[2] = {NAN, -0.0}, nn[2] = {3.0, -INFINITY};
  double o[2];
  std::feclearexcept(FE_ALL_EXCEPT);
  ASSERT_EQ(ovksDiv_64f(nd, nn, o, 1), StatusOk);
  EXPECT_TRUE(std::isnan(o[0]));
  // The second element brings in the -0 divisor: -inf / -0 is +inf. The flag test below covers
  // both calls since the last clear.
  ASSERT_EQ(ovksDiv_64f(nd, nn, o, 2), StatusZeroDivisorMet);
  EXPECT_EQ(o[1], INFINITY);
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
}

// After the shared checks, the remaining variants run as a chain in which each call uses earlier
// results, so the order matters. b[1] goes 4 / 2 = 2, then 2 / 2 = 1; c[1] is 1 / 0.5 = 2, then 2
// / 0.5 = 4.
TEST(DivFloat, Real) {
  checkReal<float>(ovksDiv_32f, ovksDiv_32f_I, ovksDiv_32f_L, ovksDivC_32f, ovksMulC_32f);
  checkReal<double>(ovksDiv_64f, ovksDiv_64f_I, ovksDiv_64f_L, ovksDivC_64f, ovksMulC_64f);
  std::vector<float> a = {0, 2}, b = {1, 4}, c(2);
  EXPECT_EQ(ovksDiv_32f_I_L(a.data(), b.data(), 2), StatusZeroDivisorMet);
  EXPECT_EQ(b[1], 2.0f);
  std::vector<double> x = {4}, y(1);
  ASSERT_EQ(ovksDivC_64f_L(x.data(), 2.0, y.data(), 1), StatusOk);
  EXPECT_EQ(y[0], 2.0);
  ASSERT_EQ(ovksDivC_64f_I_L(4.0, x.data(), 1), StatusOk);
  EXPECT_EQ(x[0], 1.0);
  ASSERT_EQ(ovksDivC_32f_I(2.0f, b.data(), 2), StatusOk);
  EXPECT_EQ(b[1], 1.0f);
  ASSERT_EQ(ovksDivC_32f_L(b.data(), 0.5f, c.data(), 2), StatusOk);
  EXPECT_EQ(c[1], 2.0f);
  ASSERT_EQ(ovksDivC_32f_I_L(0.5f, c.data(), 2), StatusOk);
  EXPECT_EQ(c[1], 4.0f);
  EXPECT_EQ(ovksDivC_32f_I_L(0.0f, c.data(), 2), StatusZeroDivision);
  ASSERT_EQ(ovksDivC_64f_I(2.0, y.data(), 1), StatusOk);
  EXPECT_EQ(y[0], 1.0);
}

// Checks complex division twice: bit for bit against the scalar model, and against a long double
// quotient that does not share the model's formula. The other entry points must then reproduce the
// same bytes.
template <class C>
void checkComplex(StatusCode (*div)(const C*, const C*, C*, int), StatusCode (*divI)(const C*, C*, int),
                  StatusCode (*divL)(const C*, const C*, C*, int64_t), StatusCode (*divIL)(const C*, C*, int64_t),
                  StatusCode (*divC)(const C*, C, C*, int), StatusCode (*divCI)(C, C*, int),
                  StatusCode (*mulC)(const C*, C, C*, int)) {
  using T = decltype(C::re);
  for (int len : {1, 2, 3, 8, 9, 33, 1000}) {
    const std::vector<T> r = ovktest::uniform<T>(4 * len, T(-100), T(100), len);
    std::vector<C> a(len), b(len);
    for (int i = 0; i < len; ++i) {
      a[i] = C{r[4 * i], r[4 * i + 1]};
      b[i] = C{r[4 * i + 2], r[4 * i + 3]};
    }
    Guarded<C> d(len);
    ASSERT_EQ(div(a.data(), b.data(), d.data(), len), StatusOk);
    bool met = false;
    const std::vector<C> want = modelComplex(a, b, met);
    // Confirms that the random divisors held no zero magnitude, on which the StatusOk above
    // relies.
    ASSERT_FALSE(met);
    for (int i = 0; i < len; ++i) {
      ASSERT_TRUE(sameOrBothNaN(d[i].re, want[i].re) && sameOrBothNaN(d[i].im, want[i].im)) << len << " " << i << " " << sizeof(T) << " " << d[i].re << " " << want[i].re << " " << d[i].im << " " << want[i].im;
    }
    for (int i = 0; i < len; ++i) {
      const long double c = a[i].re, s = a[i].im, x = b[i].re, y = b[i].im;
      const long double m = c * c + s * s;
      // Parts may cancel: the bound is 4 ulp of the quotient's magnitude.
      const long double mag = std::sqrt((x * x + y * y) / m);
      const T ure = std::fabs(d[i].re - static_cast<T>((c * x + s * y) / m));
      const T uim = std::fabs(d[i].im - static_cast<T>((c * y - s * x) / m));
      const T ulpMag = std::nextafter(static_cast<T>(mag), T(INFINITY)) - static_cast<T>(mag);
      ASSERT_LE(ure, 4 * ulpMag);
      ASSERT_LE(uim, 4 * ulpMag);
    }
    Guarded<C> e(len);
    // The in-place forms read the dividends from the destination, so it is reloaded before each of
    // them.
    e.assign(b);
    ASSERT_EQ(divI(a.data(), e.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(e.data(), d.data(), len * sizeof(C)), 0);
    ASSERT_EQ(divL(a.data(), b.data(), e.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(e.data(), d.data(), len * sizeof(C)), 0);
    e.assign(b);
    ASSERT_EQ(divIL(a.data(), e.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(e.data(), d.data(), len * sizeof(C)), 0);
    for (C val : {C{T(0), T(1)}, C{T(3), T(-4)}, C{T(1e-3), T(7)}}) {
      const T m = val.re * val.re + val.im * val.im;
      const T inv = T(1) / m;
      // The reciprocal is the conjugate over m. For 3 - 4i, m = 25 and inv = 0.04, giving 0.12 +
      // 0.16i. Multiplying by inv instead of dividing by m matters for the byte comparison.
      const C rc{val.re * inv, -val.im * inv};
      ASSERT_EQ(divC(b.data(), val, d.data(), len), StatusOk);
      ASSERT_EQ(mulC(b.data(), rc, e.data(), len), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(C)), 0);
      e.assign(b);
      ASSERT_EQ(divCI(val, e.data(), len), StatusOk);
      ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(C)), 0);
    }
  }
  // Divisors of every range mixed into the vector blocks: zero, underflowing
  // and overflowing magnitudes, subnormal and huge ones, infinities, NaNs.
  {
    // In float, 1e19 squared is 1e38, finite but above 2^125, and 1e-20 squared is subnormal. In
    // double, 1e160 squared overflows and 1e-160 squared is subnormal.
    const T big = sizeof(T) == 4 ? T(1e19) : T(1e160), small = sizeof(T) == 4 ? T(1e-20) : T(1e-160);
    const T odd[] = {T(0), T(1e-30), small, big, T(2e-19), T(3e19), T(INFINITY), T(NAN), T(-3), T(5)};
    const int len = 203;
    const std::vector<T> r = ovktest::uniform<T>(4 * len, T(-100), T(100), 77);
    std::vector<C> a(len), b(len);
    for (int i = 0; i < len; ++i) {
      a[i] = C{r[4 * i], r[4 * i + 1]};
      b[i] = C{r[4 * i + 2], r[4 * i + 3]};
      // Index 0 gets a divisor of 0 + 0i, which guarantees the zero-divisor status expected below.
      if (i % 3 == 0) a[i] = C{odd[i % 10], odd[(i / 3) % 10]};
      if (i % 7 == 0) b[i] = C{odd[(i / 7) % 10], r[4 * i]};
    }
    Guarded<C> d(len);
    ASSERT_EQ(div(a.data(), b.data(), d.data(), len), StatusZeroDivisorMet);
    bool met = false;
    const std::vector<C> want = modelComplex(a, b, met);
    ASSERT_TRUE(met);
    for (int i = 0; i < len; ++i) {
      ASSERT_TRUE(sameOrBothNaN(d[i].re, want[i].re) && sameOrBothNaN(d[i].im, want[i].im)) << i;
    }
  }
  // The middle divisor is not zero, but its square underflows to zero in T, so it must behave like
  // the first. The last is (4 + 6i) / 2 = 2 + 3i.
  const C z[3] = {{0, 0}, {T(sizeof(T) == 4 ? 1e-30 : 1e-200), 0}, {2, 0}};
  const C n[3] = {{1, 1}, {1, 1}, {4, 6}};
  C o[3];
  ASSERT_EQ(div(z, n, o, 3), StatusZeroDivisorMet);
  const std::uint64_t qnan = sizeof(T) == 4 ? 0x7FC00000ull : 0x7FF8000000000000ull;
  EXPECT_TRUE(bitsOf(o[0].re) == qnan && bitsOf(o[0].im) == qnan);
  EXPECT_TRUE(bitsOf(o[1].re) == qnan && bitsOf(o[1].im) == qnan);
  EXPECT_NEAR(o[2].re, 2, 2 * std::numeric_limits<T>::epsilon());
  EXPECT_NEAR(o[2].im, 3, 4 * std::numeric_limits<T>::epsilon());
  Guarded<C> g(3);
  g.snapshot();
  EXPECT_EQ(divC(n, C{0, 0}, g.data(), 3), StatusZeroDivision);
  // DivC judges the constant by its squared magnitude too, but it refuses the call and writes
  // nothing, where Div stores NaN and warns.
  EXPECT_EQ(divC(n, C{T(sizeof(T) == 4 ? 1e-30 : 1e-200), 0}, g.data(), 3), StatusZeroDivision);
  EXPECT_EQ(divC(n, C{1, 0}, g.data(), 0), StatusBadSize);
  EXPECT_EQ(divCI(C{1, 0}, nullptr, 3), StatusNullPointer);
  EXPECT_EQ(div(n, n, nullptr, 3), StatusNullPointer);
  EXPECT_TRUE(g.unchanged());
  const C one[1] = {{1, 0}};
  // 1 / i = -i, which catches a missing conjugate. It writes to g and so comes after the unchanged
  // check.
  ASSERT_EQ(divC(one, C{0, 1}, g.data(), 1), StatusOk);
  EXPECT_EQ(g[0].re, 0);
  EXPECT_EQ(g[0].im, -1);
}

// The 64-bit-length DivC forms are not among the pointers passed to checkComplex, so they are
// called here with 2 / 2.
TEST(DivFloat, Complex) {
  checkComplex<Complex32f>(ovksDiv_32fc, ovksDiv_32fc_I, ovksDiv_32fc_L, ovksDiv_32fc_I_L, ovksDivC_32fc, ovksDivC_32fc_I, ovksMulC_32fc);
  checkComplex<Complex64f>(ovksDiv_64fc, ovksDiv_64fc_I, ovksDiv_64fc_L, ovksDiv_64fc_I_L, ovksDivC_64fc, ovksDivC_64fc_I, ovksMulC_64fc);
  std::vector<Complex32f> a = {{2, 0}}, b(1);
  ASSERT_EQ(ovksDivC_32fc_L(a.data(), Complex32f{2, 0}, b.data(), 1), StatusOk);
  EXPECT_EQ(b[0].re, 1);
  ASSERT_EQ(ovksDivC_32fc_I_L(Complex32f{2, 0}, a.data(), 1), StatusOk);
  EXPECT_EQ(a[0].re, 1);
  std::vector<Complex64f> c = {{2, 0}}, e(1);
  ASSERT_EQ(ovksDivC_64fc_L(c.data(), Complex64f{2, 0}, e.data(), 1), StatusOk);
  EXPECT_EQ(e[0].re, 1);
  ASSERT_EQ(ovksDivC_64fc_I_L(Complex64f{2, 0}, c.data(), 1), StatusOk);
  EXPECT_EQ(c[0].re, 1);
}

TEST(DivFloat, ComplexRanges) {
  // An odd length with a zero last divisor.
  const Complex64f a[3] = {{2, 0}, {1, 1}, {0, 0}}, b[3] = {{4, 6}, {2, 0}, {5, 5}};
  Complex64f o[3];
  // The first two magnitudes are 4 and 2, so they share 1 / 8 and the results 2 and 3 are exact.
  // The third has no partner.
  ASSERT_EQ(ovksDiv_64fc(a, b, o, 3), StatusZeroDivisorMet);
  EXPECT_EQ(o[0].re, 2);
  EXPECT_EQ(o[0].im, 3);
  EXPECT_TRUE(bitsOf(o[2].re) == 0x7FF8000000000000ull && bitsOf(o[2].im) == 0x7FF8000000000000ull);
  // Magnitudes whose pair product overflows or is subnormal divide alone.
  const Complex64f p[4] = {{1e100, 0}, {1e110, 0}, {1e-80, 0}, {0, 1e-81}};
  Complex64f q[4];
  // The squared magnitudes are 1e200 and 1e220, whose product overflows, then 1e-160 and 1e-162,
  // whose product of 1e-322 is subnormal. Each value is divided by itself, so the quotient is 1.
  ASSERT_EQ(ovksDiv_64fc(p, p, q, 4), StatusOk);
  for (const Complex64f& x : q) {
    EXPECT_NEAR(x.re, 1.0, 1e-15);
    EXPECT_EQ(x.im, 0.0);
  }
  // Single precision: subnormal and huge squared magnitudes (outside the
  // estimate's range) give the quotient; in a vector block and alone.
  std::vector<Complex32f> d(9, Complex32f{3, 4}), n(9, Complex32f{6, 8});
  d[1] = Complex32f{1e-20f, 0};
  n[1] = Complex32f{1e-20f, 0};
  d[2] = Complex32f{0, 1e19f};
  n[2] = Complex32f{0, 2e19f};
  // Index 8 repeats the subnormal case in the last of nine elements, behind the first eight.
  d[8] = d[1];
  n[8] = n[1];
  std::vector<Complex32f> r(9);
  ASSERT_EQ(ovksDiv_32fc(d.data(), n.data(), r.data(), 9), StatusOk);
  // Exact equality holds because numerator and squared magnitude are the same float here, and
  // differ by a factor of exactly two at index 2. The ordinary 3 + 4i elements below get a
  // tolerance, since they go through the estimate.
  EXPECT_EQ(r[1].re, 1.0f);
  EXPECT_EQ(r[2].re, 2.0f);
  EXPECT_EQ(r[8].re, 1.0f);
  EXPECT_NEAR(r[0].re, 2.0f, 4e-7f);
  // A NaN in the numerator over a zero divisor stays NaN; an infinite
  // magnitude gives NaN parts without the warning.
  const Complex32f z[2] = {{0, 0}, {INFINITY, 0}}, w[2] = {{NAN, 1}, {1, 1}};
  Complex32f zo[2];
  ASSERT_EQ(ovksDiv_32fc(z, w, zo, 2), StatusZeroDivisorMet);
  EXPECT_TRUE(std::isnan(zo[0].re) && std::isnan(zo[0].im));
  // Starting at the second element leaves the zero divisor out, so the status reflects the
  // infinite one alone.
  ASSERT_EQ(ovksDiv_32fc(z + 1, w + 1, zo + 1, 1), StatusOk);
  EXPECT_TRUE(std::isnan(zo[1].re) && std::isnan(zo[1].im));
}

TEST(DivFloat, ConstantByVectorModel) {
  // Every destination offset within 16 bytes, and pointers off 4 bytes.
  const int len = 301;
  std::vector<float> src = ovktest::uniform<float>(len, -1e4f, 1e4f, 31);
  const float odd[] = {0.0f, -0.0f, 1e-40f, 3e38f, INFINITY, -INFINITY, NAN, 1e-37f, 5e37f};
  // Every 13th element is special, cycling through the nine values, so they land at varying places
  // within the groups of four.
  for (int i = 0; i < len; i += 13) src[i] = odd[(i / 13) % 9];
  std::vector<float> clean = ovktest::uniform<float>(len, 0.5f, 1e4f, 32);
  // Each half holds 1280 bytes, enough for 301 floats plus the largest offset used. Its size is a
  // multiple of 64, so the second half is aligned as well and off alone sets the destination's
  // alignment.
  alignas(64) static unsigned char mem[2][4 * 320];
  for (const std::vector<float>* in : {&clean, &src}) {
    for (float v : {1.0f, -3.5f, 0.0f, 1e-20f, 7e30f, INFINITY, NAN}) {
      for (int off : {0, 4, 8, 12, 1, 2, 3}) {
        // Byte offsets of the destination; at 2 the source is off too.
        float* s = reinterpret_cast<float*>(mem[0] + 16 + (off == 2 ? 2 : 0));
        float* d = reinterpret_cast<float*>(mem[1] + off);
        std::memcpy(s, in->data(), len * 4);
        const StatusCode st = ovksDivCRev_32f(s, v, d, len);
        bool met = false;
        // The model reads its values from the vector but gets the addresses of the real call,
        // because those decide the grouping.
        const std::vector<float> want = modelCRev(*in, v, s, d, met);
        ASSERT_EQ(st, met ? StatusZeroDivisorMet : StatusOk);
        for (int i = 0; i < len; ++i) {
          float got;
          // Copied bytewise, since d may not be aligned for a float.
          std::memcpy(&got, reinterpret_cast<unsigned char*>(d) + 4 * i, 4);
          ASSERT_TRUE(sameOrBothNaN(got, want[i])) << v << " " << off << " " << i << " " << got << " " << want[i];
          const float x = (*in)[i];
          // Zeros, infinities and NaNs are left to the model comparison; the ulp bound needs a
          // finite, nonzero element and a finite constant.
          if (std::isfinite(v) && x != 0 && std::isfinite(x)) {
            ASSERT_LE(ulps(got, static_cast<long double>(v) / x), 4.0) << v << " " << x;
          }
        }
      }
    }
  }
}

TEST(DivFloat, ConstantByVectorEdges) {
  const float s[4] = {4.0f, 0.0f, -0.0f, 2.0f};
  float d[4];
  ASSERT_EQ(ovksDivCRev_32f(s, 1.0f, d, 4), StatusZeroDivisorMet);
  // Exact, because the zeros in the array leave no result to the estimate that rounding could
  // disturb: 1 / 4 and 1 / 2 are representable.
  EXPECT_EQ(d[0], 0.25f);
  EXPECT_EQ(d[1], INFINITY);
  // The element is -0, yet the result is +infinity: unlike Div, the zero's sign is ignored.
  EXPECT_EQ(d[2], INFINITY);
  EXPECT_EQ(d[3], 0.5f);
  ASSERT_EQ(ovksDivCRev_32f(s, -1.0f, d, 4), StatusZeroDivisorMet);
  EXPECT_EQ(d[1], -INFINITY);
  EXPECT_EQ(d[2], -INFINITY);
  ASSERT_EQ(ovksDivCRev_32f(s, 0.0f, d, 4), StatusZeroDivisorMet);
  EXPECT_EQ(bitsOf(d[1]), 0x7FC00000u);
  EXPECT_EQ(bitsOf(d[2]), 0x7FC00000u);
  // An infinite element gives zero wherever it stands.
  for (int at = 0; at < 20; ++at) {
    std::vector<float> x(20, 3.0f), y(20);
    x[at] = -INFINITY;
    ASSERT_EQ(ovksDivCRev_32f(x.data(), 1.0f, y.data(), 20), StatusOk);
    EXPECT_TRUE(y[at] == 0.0f && std::signbit(y[at])) << at;
  }
  // Subnormal and huge elements, and an infinite constant, give the
  // quotient, in vector blocks and alone.
  std::vector<float> x(16, 2.0f), y(16);
  x[3] = 1e-40f;
  x[9] = 1e38f;
  x[15] = 1e-40f;
  ASSERT_EQ(ovksDivCRev_32f(x.data(), 1e-30f, y.data(), 16), StatusOk);
  EXPECT_EQ(y[3], 1e-30f / 1e-40f);
  EXPECT_EQ(y[9], 1e-30f / 1e38f);
  EXPECT_EQ(y[15], 1e-30f / 1e-40f);
  ASSERT_EQ(ovksDivCRev_32f(x.data(), 1e30f, y.data(), 16), StatusOk);
  EXPECT_EQ(y[9], 1e30f / 1e38f);
  // Replaces the huge element before the infinite constant is tried; all elements are now positive
  // and finite, so every quotient is +infinity.
  x[9] = 4.0f;
  ASSERT_EQ(ovksDivCRev_32f(x.data(), INFINITY, y.data(), 16), StatusOk);
  for (float q : y) EXPECT_EQ(q, INFINITY);
}

// Checks accuracy alone, without the model, for the out-of-place and in-place forms, then the
// statuses and the 64-bit-length forms.
TEST(DivFloat, ConstantByVector) {
  for (int len : {1, 4, 5, 17, 1000}) {
    std::vector<float> s = ovktest::uniform<float>(len, -1e4f, 1e4f, len);
    for (float val : {2.0f, -3.5f, 1e-20f, 7e30f}) {
      Guarded<float> d(len);
      ASSERT_EQ(ovksDivCRev_32f(s.data(), val, d.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_LE(ulps(d[i], static_cast<long double>(val) / s[i]), 4.0);
      // The in-place form overwrites its divisors, so they are copied in first and the reference
      // still uses s.
      d.assign(s);
      ASSERT_EQ(ovksDivCRev_32f_I(val, d.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_LE(ulps(d[i], static_cast<long double>(val) / s[i]), 4.0);
    }
  }
  const float s[3] = {0.0f, -0.0f, 4.0f};
  float d[3];
  ASSERT_EQ(ovksDivCRev_32f(s, 2.0f, d, 3), StatusZeroDivisorMet);
  EXPECT_EQ(d[0], INFINITY);
  EXPECT_EQ(d[1], INFINITY);
  EXPECT_EQ(d[2], 0.5f);
  ASSERT_EQ(ovksDivCRev_32f(s, 0.0f, d, 1), StatusZeroDivisorMet);
  EXPECT_TRUE(std::isnan(d[0]));
  // A zero constant over a nonzero element is a plain 0 / 4 = 0 without a warning; the elements
  // decide the status, not the constant.
  ASSERT_EQ(ovksDivCRev_32f(s + 2, 0.0f, d, 1), StatusOk);
  EXPECT_EQ(d[0], 0.0f);
  std::vector<float> v = {0.0f, 8.0f};
  EXPECT_EQ(ovksDivCRev_32f_L(v.data(), -1.0f, d, 2), StatusZeroDivisorMet);
  EXPECT_EQ(d[0], -INFINITY);
  // The warning does not stop the work: the element after the zero is still computed, 16 / 8 = 2.
  EXPECT_EQ(ovksDivCRev_32f_I_L(16.0f, v.data(), 2), StatusZeroDivisorMet);
  EXPECT_EQ(v[1], 2.0f);
  EXPECT_EQ(ovksDivCRev_32f_L(nullptr, 1.0f, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksDivCRev_32f(nullptr, 1.0f, d, 1), StatusNullPointer);
  EXPECT_EQ(ovksDivCRev_32f_I(1.0f, d, 0), StatusBadSize);
}

}  // namespace
