// Complex Mul, MulByConj and Div against MPFR: every part within the class's
// bound over operands spread across the exponent range (tiny, subnormal,
// huge, cancelling), the fixed special values and statuses, tails in guarded
// buffers, in place, and the checks.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;

// Maps a complex element type to the type of its parts. The primary template is only declared, so
// using it with a type that has no specialization fails to compile.
template <class C>
struct Part;
template <>
struct Part<Complex32f> {
  using T = float;
};
template <>
struct Part<Complex64f> {
  using T = double;
};

// The shared signature (two sources, destination, element count) lets one table and one checker
// drive all three operations.
template <class C>
using Fn = StatusCode (*)(const C*, const C*, C*, int);

enum class Op { Mul, MulByConj, Div };

// One row of a test table. `name` only labels failures, and `op` tells exact() which formula to
// use as the reference.
template <class C>
struct Kernel {
  const char* name;
  Fn<C> fn;
  Op op;
  // Switches checkAccuracy to the looser rules: error relative to the magnitude of the whole
  // result, only the ranges marked fastToo, and StatusOk as the sole accepted status.
  bool fast;
};

const Kernel<Complex32f> k32[] = {
    {"Mul A21", ovksMul_32fc_A21, Op::Mul, false},       {"Mul A24", ovksMul_32fc_A24, Op::Mul, false},
    {"Mul A11", ovksMul_32fc_A11, Op::Mul, true},        {"MulByConj A21", ovksMulByConj_32fc_A21, Op::MulByConj, false},
    {"MulByConj A24", ovksMulByConj_32fc_A24, Op::MulByConj, false},
    {"MulByConj A11", ovksMulByConj_32fc_A11, Op::MulByConj, true},
    {"Div A21", ovksDiv_32fc_A21, Op::Div, false},       {"Div A24", ovksDiv_32fc_A24, Op::Div, false},
    {"Div A11", ovksDiv_32fc_A11, Op::Div, true},
};
const Kernel<Complex64f> k64[] = {
    {"Mul A50", ovksMul_64fc_A50, Op::Mul, false},       {"Mul A53", ovksMul_64fc_A53, Op::Mul, false},
    {"Mul A26", ovksMul_64fc_A26, Op::Mul, true},        {"MulByConj A50", ovksMulByConj_64fc_A50, Op::MulByConj, false},
    {"MulByConj A53", ovksMulByConj_64fc_A53, Op::MulByConj, false},
    {"MulByConj A26", ovksMulByConj_64fc_A26, Op::MulByConj, true},
    {"Div A50", ovksDiv_64fc_A50, Op::Div, false},       {"Div A53", ovksDiv_64fc_A53, Op::Div, false},
    {"Div A26", ovksDiv_64fc_A26, Op::Div, true},
};

// Owns one MPFR number for a scope, so an early return from a failed ASSERT still frees it. Pass
// it by reference: a member-wise copy would share the limb storage and clear it twice.
struct Mp {
  mpfr_t v;
  Mp() { mpfr_init2(v, 2600); }
  ~Mp() { mpfr_clear(v); }
  // Lets an Mp be passed straight to the mpfr_* calls.
  operator mpfr_ptr() { return v; }
};

// The exact parts of the result (products and sums exact at this
// precision, the quotient correct far beyond the element precision).
void exact(Op op, double ar, double ai, double br, double bi, Mp& re, Mp& im) {
  Mp a, b, c, d, t, u, den;
  mpfr_set_d(a, ar, MPFR_RNDN);
  mpfr_set_d(b, ai, MPFR_RNDN);
  mpfr_set_d(c, br, MPFR_RNDN);
  mpfr_set_d(d, bi, MPFR_RNDN);
  // Division shares the numerator of MulByConj, since a / b = a * conj(b) / |b|^2. For (1+2i) /
  // (3+4i) the parts are 3+8 = 11 and 6-4 = 2, and dividing by 9+16 = 25 gives 0.44 and 0.08.
  const bool conj = op != Op::Mul;
  mpfr_mul(t, a, c, MPFR_RNDN);
  mpfr_mul(u, b, d, MPFR_RNDN);
  if (conj) {
    mpfr_add(re, t, u, MPFR_RNDN);
  } else {
    mpfr_sub(re, t, u, MPFR_RNDN);
  }
  // t and u can be reused here because the real part is already stored in re.
  mpfr_mul(t, b, c, MPFR_RNDN);
  mpfr_mul(u, a, d, MPFR_RNDN);
  if (conj) {
    mpfr_sub(im, t, u, MPFR_RNDN);
  } else {
    mpfr_add(im, t, u, MPFR_RNDN);
  }
  if (op == Op::Div) {
    mpfr_mul(t, c, c, MPFR_RNDN);
    mpfr_mul(u, d, d, MPFR_RNDN);
    mpfr_add(den, t, u, MPFR_RNDN);
    mpfr_div(re, re, den, MPFR_RNDN);
    mpfr_div(im, im, den, MPFR_RNDN);
  }
}

// Error of `got` in units of the last place of the exact part, or, for the
// fast classes, relative to the magnitude of the whole result.
template <class T>
double partError(mpfr_ptr exactPart, mpfr_ptr mag, T got, bool relToMag) {
  // A NaN or infinite result has no useful difference from the exact value, so it goes to ulpError
  // even for the fast kernels.
  if (!relToMag || !std::isfinite(got)) return ovktest::ulpError(exactPart, got);
  Mp diff;
  mpfr_set_d(diff, static_cast<double>(got), MPFR_RNDN);
  mpfr_sub(diff, diff, exactPart, MPFR_RNDN);
  mpfr_abs(diff, diff, MPFR_RNDN);
  // With a zero magnitude there is nothing to divide by: an exact match counts as no error, and
  // anything else becomes infinite so that it fails whatever the tolerance.
  if (mpfr_zero_p(mag)) return mpfr_zero_p(diff) ? 0.0 : INFINITY;
  mpfr_div(diff, diff, mag, MPFR_RNDN);
  return mpfr_get_d(diff, MPFR_RNDN);
}

// Draws the exponent uniformly and the significand from [1, 2), so small binades are hit as often
// as large ones. The value is built in double and then narrowed to T, which rounds it to a
// subnormal when the exponent is low enough.
template <class T>
T randomPart(std::mt19937_64& g, int emin, int emax) {
  std::uniform_real_distribution<double> m(1.0, 2.0);
  std::uniform_int_distribution<int> e(emin, emax);
  const T v = static_cast<T>(std::ldexp(m(g), e(g)));
  return (g() & 1) ? -v : v;
}

// Operand sets: (exponent range of a, of b); the accurate classes must hold
// everywhere, the fast ones where |b|^2 and the products stay in range.
struct Range {
  int aLo, aHi, bLo, bHi;
  bool fastToo;
};

template <class C>
void checkAccuracy(const Kernel<C>* ks, std::size_t nk) {
  using T = typename Part<C>::T;
  constexpr bool kSingle = sizeof(T) == 4;
  // In the second single row the parts of b stay below 2^61, so |b|^2 stays below 2^123 and fits
  // in a float; at the low end it is at least 2^-120, still normal. The later rows leave that
  // comfort zone, and the last one spans all exponents from the smallest subnormal to the top
  // binade.
  const std::vector<Range> ranges =
      kSingle ? std::vector<Range>{{-4, 4, -4, 4, true},
                                   {-60, 60, -60, 60, true},
                                   {-149, -120, -10, 10, false},
                                   {100, 127, -20, 20, false},
                                   {-20, 20, 100, 127, false},
                                   {-20, 20, -149, -100, false},
                                   {-149, 127, -149, 127, false}}
              : std::vector<Range>{{-4, 4, -4, 4, true},
                                   {-400, 400, -200, 200, true},
                                   {-1074, -900, -10, 10, false},
                                   {600, 1023, -20, 20, false},
                                   {-20, 20, 600, 1023, false},
                                   {-20, 20, -1074, -600, false},
                                   {-1074, 1023, -1074, 1023, false}};
  // The fixed seed makes runs repeatable. One generator serves all kernels and ranges, so adding
  // or reordering rows changes the operands of those that follow.
  std::mt19937_64 g(77);
  for (std::size_t k = 0; k < nk; ++k) {
    const Kernel<C>& kern = ks[k];
    for (const Range& r : ranges) {
      if (kern.fast && !r.fastToo) continue;
      // An odd count that is no multiple of a vector width, so a tail remains after the full
      // blocks: 301 = 37 * 8 + 5.
      const int n = 301;
      std::vector<C> a(n), b(n);
      for (int i = 0; i < n; ++i) {
        a[i] = {randomPart<T>(g, r.aLo, r.aHi), randomPart<T>(g, r.aLo, r.aHi)};
        b[i] = {randomPart<T>(g, r.bLo, r.bHi), randomPart<T>(g, r.bLo, r.bHi)};
        if (i % 11 == 5) {  // near cancellation
          // Solves a.re * b.im + a.im * b.re = 0 for a.im, so the imaginary part of a * b nearly
          // vanishes. With a.re = 2 and b = (4, 6), v is -3 and the sum is 12 - 12. The product
          // inside v can overflow or underflow in T, hence the tests before it is used.
          const T v = -a[i].re * b[i].im / b[i].re;
          if (std::isfinite(v) && v != 0 && std::fabs(v) < std::ldexp(T(1), r.aHi + 2)) a[i].im = v;
        }
        if (i % 13 == 6) a[i].im = 0;            // purely real operand
        if (i % 17 == 8) b[i].re = 0;            // purely imaginary divisor
        // Has to come last, because it copies a[i] after the edits above. It also overrides the
        // zeroed divisor part: i = 59 meets both conditions and ends with b equal to a.
        if (i % 7 == 3) b[i] = a[i];             // MulByConj of x with x, Div x/x
      }
      ovktest::Guarded<C> ga(n), gb(n), gr(n);
      ga.assign(a);
      gb.assign(b);
      const StatusCode st = kern.fn(ga.data(), gb.data(), gr.data(), n);
      // The wide ranges do overflow, so the accurate kernels may report it; a fast kernel must
      // return StatusOk.
      ASSERT_TRUE(st == StatusOk || (!kern.fast && st == StatusOverflowMet)) << kern.name << " " << st;
      EXPECT_TRUE(gr.canariesIntact());
      // One ulp per part for the accurate kernels; for the fast ones, a fraction of the magnitude
      // of the result.
      const double tol = kern.fast ? (kSingle ? std::ldexp(1.0, -11) : std::ldexp(1.0, -26)) : 1.0;
      const bool rel = kern.fast;
      for (int i = 0; i < n; ++i) {
        Mp re, im, mag, t;
        exact(kern.op, a[i].re, a[i].im, b[i].re, b[i].im, re, im);
        mpfr_hypot(mag, re, im, MPFR_RNDN);
        // An exact result part below the smallest normal is judged in
        // subnormal ulps; a part that underflows a fast kernel's
        // intermediate is judged against the magnitude.
        const double er = partError<T>(re, mag, gr[i].re, rel);
        const double ei = partError<T>(im, mag, gr[i].im, rel);
        ASSERT_LE(er, tol) << kern.name << " i " << i << " a " << a[i].re << "," << a[i].im << " b " << b[i].re
                           << "," << b[i].im << " got " << gr[i].re << "," << gr[i].im;
        ASSERT_LE(ei, tol) << kern.name << " i " << i << " a " << a[i].re << "," << a[i].im << " b " << b[i].re
                           << "," << b[i].im << " got " << gr[i].re << "," << gr[i].im;
        // For x * conj(x) the two imaginary products are equal and must cancel to +0, not merely
        // to something tiny. The bit comparison rejects -0 too. Overflowed elements are left out.
        if (kern.op == Op::MulByConj && i % 7 == 3 && std::isfinite(gr[i].re)) {
          ASSERT_EQ(bitsOf(gr[i].im), bitsOf(T(0))) << kern.name;
        }
      }
      // In place over either source gives the same.
      std::vector<C> x = a, y = b;
      kern.fn(x.data(), b.data(), x.data(), n);
      kern.fn(a.data(), y.data(), y.data(), n);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(bitsOf(x[i].re), bitsOf(gr[i].re));
        ASSERT_EQ(bitsOf(y[i].im), bitsOf(gr[i].im));
      }
    }
  }
}

TEST(VmComplexMulDiv, Accuracy32fc) { checkAccuracy(k32, std::size(k32)); }
TEST(VmComplexMulDiv, Accuracy64fc) { checkAccuracy(k64, std::size(k64)); }

// Runs a kernel on a single element, which exercises the shortest possible length. The status is
// stored only if the caller passes st.
template <class C>
C one(Fn<C> fn, C a, C b, StatusCode* st = nullptr) {
  C r{};
  const StatusCode s = fn(&a, &b, &r, 1);
  if (st) *st = s;
  return r;
}

// Accepts any NaN where a NaN is wanted, whatever its sign or payload; other values must match bit
// for bit, so +0 and -0 are different.
template <class T>
bool is(T got, T want) {
  if (std::isnan(want)) return std::isnan(got);
  return bitsOf(got) == bitsOf(want);
}

template <class C>
void checkSpecial(Fn<C> mul, Fn<C> div) {
  using T = typename Part<C>::T;
  const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN();
  struct Case {
    C a, b, want;
    bool isDiv;
  };
  // Some rows differ from the plain formula. (inf, nan) * (1, 1) would give NaN in both parts, yet
  // infinities are expected, while (inf, 0) * (nan, 1) stays NaN. For (1, 0) / (-0, 0) the sign of
  // the zero carries through: 1 / -0 is -inf and 0 / -0 is NaN. One infinite divisor part is
  // enough for a zero quotient, even beside a NaN.
  const Case cases[] = {
      {{inf, 0}, {1, 0}, {inf, nan}, false},
      {{inf, nan}, {1, 1}, {inf, inf}, false},
      {{1, 1}, {inf, inf}, {nan, inf}, false},
      {{inf, 0}, {nan, 1}, {nan, nan}, false},
      {{0, 0}, {inf, 1}, {nan, nan}, false},
      {{nan, 0}, {1, 0}, {nan, nan}, false},
      {{1, 2}, {0, 0}, {inf, inf}, true},
      {{1, 0}, {-T(0), 0}, {-inf, nan}, true},
      {{0, 0}, {0, 0}, {nan, nan}, true},
      {{inf, 1}, {1, 1}, {inf, -inf}, true},
      {{inf, 0}, {0, 1}, {nan, -inf}, true},
      {{1, 1}, {inf, inf}, {0, 0}, true},
      {{1, 1}, {inf, nan}, {0, 0}, true},
      {{inf, 1}, {nan, 0}, {nan, nan}, true},
      {{T(3e38), T(3e38)}, {inf, inf}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    StatusCode st;
    const C r = one(c.isDiv ? div : mul, c.a, c.b, &st);
    // Infinities that come from an infinite operand or a zero divisor are not overflow, so the
    // status stays StatusOk.
    EXPECT_EQ(st, StatusOk);
    EXPECT_TRUE(is(r.re, c.want.re) && is(r.im, c.want.im))
        << (c.isDiv ? "div " : "mul ") << c.a.re << "," << c.a.im << " by " << c.b.re << "," << c.b.im << " got "
        << r.re << "," << r.im;
  }
}

TEST(VmComplexMulDiv, SpecialValuesAccurate) {
  checkSpecial<Complex32f>(ovksMul_32fc_A24, ovksDiv_32fc_A24);
  checkSpecial<Complex64f>(ovksMul_64fc_A53, ovksDiv_64fc_A53);
  StatusCode st;
  // Double counterpart of the 3e38 row: adding the two numerator parts would overflow, but the
  // infinite divisor must still give +0.
  const Complex64f r = one<Complex64f>(ovksDiv_64fc_A53, {1e308, 1e308}, {INFINITY, INFINITY}, &st);
  EXPECT_EQ(bitsOf(r.re), 0u);
  EXPECT_EQ(bitsOf(r.im), 0u);
}

TEST(VmComplexMulDiv, SpecialValuesFastMul) {
  const float inf = INFINITY;
  // Here the plain formula shows: inf*1 - 0*0 is inf, and inf*0 + 0*1 is NaN.
  const Complex32f r = one<Complex32f>(ovksMul_32fc_A11, {inf, 0}, {1, 0});
  EXPECT_TRUE(std::isinf(r.re) && std::isnan(r.im));
  const Complex64f z = one<Complex64f>(ovksMul_64fc_A26, {1, 1}, {INFINITY, INFINITY});
  EXPECT_TRUE(std::isnan(z.re) && std::isinf(z.im));
}

TEST(VmComplexMulDiv, OverflowStatusAndScaling) {
  StatusCode st;
  // Single: 1e30 squared overflows; the fast kernel says nothing.
  Complex32f r = one<Complex32f>(ovksMul_32fc_A24, {1e30f, 0}, {1e30f, 0}, &st);
  EXPECT_EQ(st, StatusOverflowMet);
  EXPECT_TRUE(std::isinf(r.re) && r.re > 0 && bitsOf(r.im) == 0u);
  r = one<Complex32f>(ovksMul_32fc_A11, {1e30f, 0}, {1e30f, 0}, &st);
  EXPECT_EQ(st, StatusOk);
  const float p64 = std::ldexp(1.0f, 64);
  // Each product is 2^128, just past the float range. The real part must still come out as 0, so
  // the products cannot be rounded to float before the subtraction, which would give inf - inf =
  // NaN. The imaginary part, 2^129, overflows without a status.
  r = one<Complex32f>(ovksMul_32fc_A11, {p64, p64}, {p64, p64}, &st);
  EXPECT_EQ(st, StatusOk);
  EXPECT_EQ(bitsOf(r.re), 0u);
  EXPECT_TRUE(std::isinf(r.im));
  r = one<Complex32f>(ovksDiv_32fc_A24, {1e38f, 0}, {1e-30f, 0}, &st);
  EXPECT_EQ(st, StatusOverflowMet);
  EXPECT_TRUE(std::isinf(r.re) && bitsOf(r.im) == 0u);
  // Double: no intermediate overflow, exact results.
  const double h = std::ldexp(1.0, 600), l = std::ldexp(1.0, -600);
  Complex64f z = one<Complex64f>(ovksMul_64fc_A53, {h, h}, {l, 0}, &st);
  EXPECT_EQ(st, StatusOk);
  EXPECT_EQ(z.re, 1.0);
  EXPECT_EQ(z.im, 1.0);
  z = one<Complex64f>(ovksMul_64fc_A53, {h, h}, {l, l}, &st);
  EXPECT_EQ(st, StatusOk);
  EXPECT_EQ(bitsOf(z.re), 0u);
  EXPECT_EQ(z.im, 2.0);
  // The product 2^-1080 lies under half the smallest subnormal, 2^-1074, so it rounds to zero;
  // underflow is not reported.
  z = one<Complex64f>(ovksMul_64fc_A53, {std::ldexp(1.0, -540), 0}, {std::ldexp(1.0, -540), 0}, &st);
  EXPECT_EQ(st, StatusOk);
  EXPECT_EQ(bitsOf(z.re), 0u);
  z = one<Complex64f>(ovksMul_64fc_A53, {1e200, 0}, {1e200, 0}, &st);
  EXPECT_EQ(st, StatusOverflowMet);
  EXPECT_TRUE(std::isinf(z.re));
  z = one<Complex64f>(ovksMul_64fc_A53, {3, 0}, {-2, 0}, &st);
  EXPECT_EQ(z.re, -6.0);
  z = one<Complex64f>(ovksDiv_64fc_A53, {1, 0}, {2, 0}, &st);
  EXPECT_EQ(st, StatusOk);
  EXPECT_EQ(z.re, 0.5);
  EXPECT_EQ(bitsOf(z.im), 0u);
  // The quotient is 1e600 with a zero imaginary part. |b|^2 would underflow to zero in double, so
  // the zero part survives only if the kernel scales.
  z = one<Complex64f>(ovksDiv_64fc_A53, {1e300, 1e300}, {1e-300, 1e-300}, &st);
  EXPECT_EQ(st, StatusOverflowMet);
  EXPECT_TRUE(std::isinf(z.re) && z.im == 0);
  // Fast division by zero gives NaNs without a status.
  z = one<Complex64f>(ovksDiv_64fc_A26, {1, 2}, {0, 0}, &st);
  EXPECT_EQ(st, StatusOk);
  EXPECT_TRUE(std::isnan(z.re) && std::isnan(z.im));
  r = one<Complex32f>(ovksDiv_32fc_A11, {1, 2}, {0, 0}, &st);
  EXPECT_TRUE(std::isnan(r.re) && std::isnan(r.im));
}

TEST(VmComplexMulDiv, OverflowInBlockAndTailKeepsNeighbours) {
  // Lengths on both sides of 8 and 16 move the overflowing last element between the end of a full
  // group of eight and a short remainder.
  for (int n : {1, 7, 8, 9, 16, 17, 33}) {
    std::vector<Complex32f> a(n, Complex32f{1.5f, -2}), b(n, Complex32f{0.25f, 3});
    a[n - 1] = {1e30f, 0};
    b[n - 1] = {1e30f, 0};
    ovktest::Guarded<Complex32f> gr(n);
    EXPECT_EQ(ovksMul_32fc_A21(a.data(), b.data(), gr.data(), n), StatusOverflowMet);
    for (int i = 0; i + 1 < n; ++i) {
      // (1.5 - 2i)(0.25 + 3i) = (0.375 + 6) + (4.5 - 0.5)i, exact in float, so equality is safe to
      // demand.
      EXPECT_EQ(gr[i].re, 6.375f);
      EXPECT_EQ(gr[i].im, 4.0f);
    }
    EXPECT_TRUE(std::isinf(gr[n - 1].re));
    EXPECT_TRUE(gr.canariesIntact());
  }
}

TEST(VmComplexMulDiv, ChecksFirstNothingWritten) {
  ovktest::Guarded<Complex64f> dst(4);
  dst.fill(Complex64f{7, 7});
  // The snapshot must follow the fill, as it is the state that unchanged() compares with after all
  // the rejected calls.
  dst.snapshot();
  const Complex64f s[4] = {};
  for (auto fn : {ovksMul_64fc_A53, ovksMulByConj_64fc_A26, ovksDiv_64fc_A50}) {
    // With both faults present the size error wins, which fixes the order of the checks.
    EXPECT_EQ(fn(nullptr, nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(fn(s, s, dst.data(), -1), StatusBadSize);
    EXPECT_EQ(fn(nullptr, s, dst.data(), 4), StatusNullPointer);
    EXPECT_EQ(fn(s, nullptr, dst.data(), 4), StatusNullPointer);
    EXPECT_EQ(fn(s, s, nullptr, 4), StatusNullPointer);
  }
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
