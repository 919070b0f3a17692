// Complex element-loop exports (inverse, circular and hyperbolic functions,
// base-10 logarithm, powers) against MPFR through the real formulas of each
// function, both element types; the special values and branch cuts, the
// overflow status and its exemptions, the caller's floating-point state,
// the argument checks and in-place use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- MPFR references -------------------------------------------------------

struct M {
  // The limbs behind this number are owned by the struct: the default constructor allocates them,
  // the constructor from double delegates to it, and the destructor frees them once. Copying is
  // deleted because a memberwise copy would share the limbs and free them twice.
  mpfr_t v;
  // mpfr_init2 leaves the value a NaN, so a default-constructed M has to be written before it is
  // read; a forgotten step in a reference then shows up as NaN instead of as a plausible number.
  M() { mpfr_init2(v, ovktest::kRefPrecision); }
  // Signed zeros, infinities and NaN pass through mpfr_set_d as they are, which the references
  // rely on when the sign of a zero part picks the side of a branch cut.
  explicit M(double d) : M() { mpfr_set_d(v, d, MPFR_RNDN); }
  ~M() { mpfr_clear(v); }
  M(const M&) = delete;
  M& operator=(const M&) = delete;
  // The implicit conversion lets an M stand directly as input or output of an mpfr call. Nothing
  // is copied, so a function that receives the pointer writes into the caller's M.
  operator mpfr_ptr() { return v; }
};
constexpr mpfr_rnd_t N = MPFR_RNDN;

using Ref = void (*)(mpfr_ptr re, mpfr_ptr im, double x, double y);

// A = (|z + 1| + |z - 1|) / 2 and B = x / A of the inverse-cosine family.
void hftAB(mpfr_ptr A, mpfr_ptr B, double x, double y) {
  // xp and xm become x + 1 and x - 1 in place, r and s the distances of z from -1 and 1. For z = 2
  // + 0i they are 3 and 1, so A = 2 and B = 1; refAcos then gives acos 1 = 0 and acosh 2 =
  // 1.3169...
  M xp(x), xm(x), yy(y), r, s;
  mpfr_add_ui(xp, xp, 1, N);
  mpfr_sub_ui(xm, xm, 1, N);
  mpfr_hypot(r, xp, yy, N);
  mpfr_hypot(s, xm, yy, N);
  mpfr_add(A, r, s, N);
  mpfr_div_2ui(A, A, 1, N);
  M xx(x);
  mpfr_div(B, xx, A, N);
  // In exact arithmetic |x| <= A, but the rounded quotient can land just outside [-1, 1] when z
  // lies on or next to the real axis beyond the branch points. mpfr_acos and mpfr_asin return NaN
  // there, so B is clamped to the end it overshot.
  if (mpfr_cmp_si(B, 1) > 0) mpfr_set_si(B, 1, N);
  if (mpfr_cmp_si(B, -1) < 0) mpfr_set_si(B, -1, N);
}

// The real part depends on B alone and the size of the imaginary part on A alone. acosh A is not
// negative, so the sign has to come from y: the imaginary part of the arc cosine is opposite in
// sign to y.
void refAcos(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  M A, B;
  hftAB(A, B, x, y);
  mpfr_acos(re, B, N);
  mpfr_acosh(im, A, N);
  // signbit is used and not y < 0, because on the cut |x| > 1 the sign of a zero y decides the
  // result: 2 + 0i gives -1.3169...i and 2 - 0i gives +1.3169...i.
  if (!std::signbit(y)) mpfr_neg(im, im, N);
}
// Same A and B as the arc cosine, with asin B for the real part and an imaginary part that takes
// the sign of y, a negative zero included.
void refAsin(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  M A, B;
  hftAB(A, B, x, y);
  mpfr_asin(re, B, N);
  mpfr_acosh(im, A, N);
  if (std::signbit(y)) mpfr_neg(im, im, N);
}
void refAcosh(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  M A, B;
  hftAB(A, B, x, y);
  mpfr_acosh(re, A, N);
  mpfr_acos(im, B, N);
  if (std::signbit(y)) mpfr_neg(im, im, N);
}
// asinh z = -i asin(i z).
void refAsinh(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  // With asin(iz) = a + bi, multiplying by -i gives b - ai. The outputs are therefore passed
  // swapped and the imaginary one is negated afterwards. For z = 2i the call sees -2 + 0i and
  // returns -pi/2 and acosh 2, which become acosh 2 + (pi/2)i.
  refAsin(im, re, -y, x);
  mpfr_neg(im, im, N);
}
// The real part is a quarter of log(|z + 1|^2 / |z - 1|^2), the imaginary part half of atan2(2y, 1
// - |z|^2). For z = 0.5 the ratio is 2.25 / 0.25 = 9, and log(9) / 4 = 0.5493...
void refAtanh(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  M p(x), m(x), yy(y), t, u;
  mpfr_add_ui(p, p, 1, N);
  mpfr_sub_ui(m, m, 1, N);
  mpfr_sqr(p, p, N);
  mpfr_sqr(m, m, N);
  // y squared is kept in t for both distances and again for |z|^2 further down. It has to be taken
  // here, since yy is doubled in place before the arc tangent.
  mpfr_sqr(t, yy, N);
  mpfr_add(p, p, t, N);
  mpfr_add(m, m, t, N);
  mpfr_div(p, p, m, N);
  mpfr_log(re, p, N);
  mpfr_div_2ui(re, re, 2, N);
  M xx(x), d;
  mpfr_sqr(u, xx, N);
  mpfr_add(u, u, t, N);
  mpfr_ui_sub(d, 1, u, N);
  mpfr_mul_2ui(yy, yy, 1, N);
  // atan2 keeps the quadrant once |z| > 1 makes d negative, and the sign of a zero y then picks
  // the side of the cut: for 2 + 0i it is atan2(+0, -3) = pi, halved to pi/2, and for 2 - 0i it is
  // -pi/2.
  mpfr_atan2(im, yy, d, N);
  mpfr_div_2ui(im, im, 1, N);
}
// atan z = -i atanh(i z).
void refAtan(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  // The same rotation as for asinh: the outputs go in swapped, and the part that lands in im
  // changes sign.
  refAtanh(im, re, -y, x);
  mpfr_neg(im, im, N);
}
// A product with an exact zero factor is that zero, even beside an
// overflowed cosh or sinh.
void mulZ(mpfr_ptr r, mpfr_ptr a, mpfr_ptr b) {
  if (mpfr_zero_p(a) || mpfr_zero_p(b)) {
    // The zero gets the sign an IEEE product would have, the exclusive or of the factors' signs. A
    // plain mpfr_mul of zero and infinity would return NaN. For cosh(-3 + 0i) the imaginary part
    // is sinh(-3) times +0, hence -0.
    mpfr_set_zero(r, mpfr_signbit(a) != mpfr_signbit(b) ? -1 : 1);
  } else {
    mpfr_mul(r, a, b, N);
  }
}
// cosh z = cosh x cos y + i sinh x sin y. The temporaries a and b are filled twice, so the real
// part has to be complete before the second pair of factors overwrites them.
void refCosh(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  M xx(x), yy(y), a, b;
  mpfr_cosh(a, xx, N);
  mpfr_cos(b, yy, N);
  mulZ(re, a, b);
  mpfr_sinh(a, xx, N);
  mpfr_sin(b, yy, N);
  mulZ(im, a, b);
}
// sinh z = sinh x cos y + i cosh x sin y, built like refCosh; refSin reaches it with the rotated
// argument.
void refSinh(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  M xx(x), yy(y), a, b;
  mpfr_sinh(a, xx, N);
  mpfr_cos(b, yy, N);
  mulZ(re, a, b);
  mpfr_cosh(a, xx, N);
  mpfr_sin(b, yy, N);
  mulZ(im, a, b);
}
// cos z = cosh(i z), sin z = -i sinh(i z).
void refCos(mpfr_ptr re, mpfr_ptr im, double x, double y) { refCosh(re, im, -y, x); }
// sinh(iz) = a + bi turns into b - ai, so the results are collected swapped and the imaginary part
// negated.
void refSin(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  refSinh(im, re, -y, x);
  mpfr_neg(im, im, N);
}
// tanh z = (sinh 2x + i sin 2y) / (cosh 2x + cos 2y).
void refTanh(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  // Both parts share the denominator d, and the arguments are doubled in place first, so the sinh
  // and sin taken later already work on 2x and 2y.
  M xx(x), yy(y), d, t;
  mpfr_mul_2ui(xx, xx, 1, N);
  mpfr_mul_2ui(yy, yy, 1, N);
  mpfr_cosh(d, xx, N);
  mpfr_cos(t, yy, N);
  mpfr_add(d, d, t, N);
  mpfr_sinh(re, xx, N);
  mpfr_div(re, re, d, N);
  // Once sinh 2x and cosh 2x have overflowed, their quotient is inf / inf, a NaN, so the limit is
  // put in its place. The imaginary part needs no such step: a finite sine over an infinite d is a
  // zero with the sign of sin 2y.
  if (std::fabs(x) > 1e4) mpfr_set_si(re, std::signbit(x) ? -1 : 1, N);  // 1 - e^-20000, past overflow
  mpfr_sin(im, yy, N);
  mpfr_div(im, im, d, N);
}
void refTan(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  refTanh(im, re, -y, x);
  mpfr_neg(im, im, N);
}
// The real part is log10 of the modulus, the imaginary part the angle divided by ln 10. For z = -1
// + 0i that is 0 and pi / 2.302585... = 1.364376..., the value the special table holds as
// kPiLog10e.
void refLog10(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  M xx(x), yy(y), l10, t;
  mpfr_set_ui(l10, 10, N);
  mpfr_log(l10, l10, N);
  mpfr_hypot(t, xx, yy, N);
  mpfr_log10(re, t, N);
  mpfr_atan2(im, yy, xx, N);
  mpfr_div(im, im, l10, N);
}
// e^p (cos q + i sin q).
void expParts(mpfr_ptr re, mpfr_ptr im, mpfr_ptr p, mpfr_ptr q) {
  // The order limits aliasing: p is consumed before re is written, but q is read again after that,
  // so re must not be the same number as q. The power references pass separate variables.
  M e;
  mpfr_exp(e, p, N);
  mpfr_cos(re, q, N);
  mpfr_mul(re, re, e, N);
  mpfr_sin(im, q, N);
  mpfr_mul(im, im, e, N);
}

// ---- element types and comparison ------------------------------------------

template <class C>
struct Type;
// The primary template is declared without a body, so a test function instantiated for another
// element type fails to compile. The specializations give the type of one part, which the
// templated tests use for their constants and limits.
template <>
struct Type<Complex32f> {
  using R = float;
  static constexpr int kDigits = 24;
};
template <>
struct Type<Complex64f> {
  using R = double;
  static constexpr int kDigits = 53;
};

// Error of one component in ulps; where the component cancels it may
// instead be within 2 ulps of |f(z)|.
template <class R>
double componentError(mpfr_ptr exact, mpfr_ptr mag, R got, double bound) {
  // The ordinary ulp error is returned when it already meets the bound, and also when one of the
  // values is not finite or the modulus is zero, because the second measure below has no meaning
  // then.
  const double e = ovktest::ulpError(exact, got);
  if (e <= bound || !std::isfinite(got) || !mpfr_number_p(exact) || !mpfr_number_p(mag) || mpfr_zero_p(mag)) return e;
  constexpr int p = std::numeric_limits<R>::digits;
  // The exponent of the smallest subnormal, the finest spacing the type has: -125 - 24 = -149 for
  // float and -1021 - 53 = -1074 for double. The unit used below is not allowed to go under it.
  constexpr int emin = std::numeric_limits<R>::min_exponent - p;
  M d(static_cast<double>(got));
  mpfr_sub(d, d, exact, N);
  mpfr_abs(d, d, N);
  // MPFR writes a number as a fraction in [1/2, 1) times 2^E, so one unit in the last place of the
  // modulus is 2^(E - p). For a modulus of 1, E is 1 and the unit for double is 2^-52.
  long ue = mpfr_get_exp(mag) - p;
  if (ue < emin) ue = emin;
  mpfr_div_2si(d, d, ue, N);
  const double em = mpfr_get_d(d, N);
  // The relaxed figure is returned only when it passes. Otherwise the component's own ulp error
  // goes back, so a failure message shows the strict measure.
  return em <= bound ? em : e;
}

// Collects the errors of one function over many points. check compares one element, counts
// failures and keeps the largest finite error; the destructor turns the count into a test result,
// so the object must live exactly as long as the loop that feeds it.
template <class C>
struct Tally {
  // Only the pointer is stored. The destructor still prints the name, so callers that build it in
  // a std::string declare the string before the Tally and it is destroyed after it.
  const char* name;
  double bound = 2.0;
  int fails = 0;
  double worst = 0;
  void check(mpfr_ptr re, mpfr_ptr im, C in, C got, C w = C{}) {
    using R = typename Type<C>::R;
    M mag;
    // The modulus is taken from the reference value, not from the computed one, so a wrong result
    // cannot widen its own tolerance.
    mpfr_hypot(mag, re, im, N);
    const double er = componentError<R>(re, mag, got.re, bound);
    const double ei = componentError<R>(im, mag, got.im, bound);
    const double e = er > ei ? er : ei;
    if (std::isfinite(e) && e > worst) worst = e;
    // Negating e <= bound makes a NaN in e count as a failure, which e > bound would let pass. The
    // counter rises for each failing element, but only the first five print a message.
    if (!(e <= bound) && ++fails <= 5) {
      ADD_FAILURE() << name << " z = " << std::hexfloat << double(in.re) << " + " << double(in.im) << "i (w "
                    << double(w.re) << ", " << double(w.im) << ") got " << double(got.re) << " + "
                    << double(got.im) << "i" << std::defaultfloat << " errors " << er << ", " << ei;
    }
  }
  // Reports the total once, including the failures past the fifth that printed nothing. With
  // OVK_TEST_VERBOSE set, the largest error is printed for passing functions too.
  ~Tally() {
    EXPECT_EQ(fails, 0) << name << " worst " << worst;
    if (std::getenv("OVK_TEST_VERBOSE") != nullptr) std::printf("%s: largest error %g ulp\n", name, worst);
  }
};

template <class C>
using Unary = StatusCode (*)(const C*, C*, int);

// One row for each function. The slots have a fixed meaning throughout the tests: for float 0 is
// A21, 1 is A24 and 2 is A11, for double 0 is A50, 1 is A53 and 2 is A26. The accuracy test
// measures slot 1.
struct UnaryFn {
  const char* name;
  Unary<Complex32f> f32[3];
  Unary<Complex64f> f64[3];
  Ref ref;
  // The range follows the growth of the function. Cos, Sin, Cosh and Sinh stop at 2^6, where cosh
  // 64 is about 3e27 and still fits a float; the inverse functions do not grow like that and run
  // up to 2^30.
  double lo, hi;  // range of |re| and |im| of the random points
};

// Later tests pick sample ranges by position: index 0 (Acos) for the square root, 6 (Cos) for the
// floating-point state and 12 (Log10) for the natural logarithm. New rows belong at the end, or
// those indices have to move with them.
const UnaryFn kUnary[] = {
    {"Acos", {ovksAcos_32fc_A21, ovksAcos_32fc_A24, ovksAcos_32fc_A11},
     {ovksAcos_64fc_A50, ovksAcos_64fc_A53, ovksAcos_64fc_A26}, refAcos, 0x1p-30, 0x1p30},
    {"Asin", {ovksAsin_32fc_A21, ovksAsin_32fc_A24, ovksAsin_32fc_A11},
     {ovksAsin_64fc_A50, ovksAsin_64fc_A53, ovksAsin_64fc_A26}, refAsin, 0x1p-30, 0x1p30},
    {"Atan", {ovksAtan_32fc_A21, ovksAtan_32fc_A24, ovksAtan_32fc_A11},
     {ovksAtan_64fc_A50, ovksAtan_64fc_A53, ovksAtan_64fc_A26}, refAtan, 0x1p-30, 0x1p30},
    {"Acosh", {ovksAcosh_32fc_A21, ovksAcosh_32fc_A24, ovksAcosh_32fc_A11},
     {ovksAcosh_64fc_A50, ovksAcosh_64fc_A53, ovksAcosh_64fc_A26}, refAcosh, 0x1p-30, 0x1p30},
    {"Asinh", {ovksAsinh_32fc_A21, ovksAsinh_32fc_A24, ovksAsinh_32fc_A11},
     {ovksAsinh_64fc_A50, ovksAsinh_64fc_A53, ovksAsinh_64fc_A26}, refAsinh, 0x1p-30, 0x1p30},
    {"Atanh", {ovksAtanh_32fc_A21, ovksAtanh_32fc_A24, ovksAtanh_32fc_A11},
     {ovksAtanh_64fc_A50, ovksAtanh_64fc_A53, ovksAtanh_64fc_A26}, refAtanh, 0x1p-30, 0x1p30},
    {"Cos", {ovksCos_32fc_A21, ovksCos_32fc_A24, ovksCos_32fc_A11},
     {ovksCos_64fc_A50, ovksCos_64fc_A53, ovksCos_64fc_A26}, refCos, 0x1p-30, 0x1p6},
    {"Sin", {ovksSin_32fc_A21, ovksSin_32fc_A24, ovksSin_32fc_A11},
     {ovksSin_64fc_A50, ovksSin_64fc_A53, ovksSin_64fc_A26}, refSin, 0x1p-30, 0x1p6},
    {"Tan", {ovksTan_32fc_A21, ovksTan_32fc_A24, ovksTan_32fc_A11},
     {ovksTan_64fc_A50, ovksTan_64fc_A53, ovksTan_64fc_A26}, refTan, 0x1p-30, 0x1p8},
    {"Cosh", {ovksCosh_32fc_A21, ovksCosh_32fc_A24, ovksCosh_32fc_A11},
     {ovksCosh_64fc_A50, ovksCosh_64fc_A53, ovksCosh_64fc_A26}, refCosh, 0x1p-30, 0x1p6},
    {"Sinh", {ovksSinh_32fc_A21, ovksSinh_32fc_A24, ovksSinh_32fc_A11},
     {ovksSinh_64fc_A50, ovksSinh_64fc_A53, ovksSinh_64fc_A26}, refSinh, 0x1p-30, 0x1p6},
    {"Tanh", {ovksTanh_32fc_A21, ovksTanh_32fc_A24, ovksTanh_32fc_A11},
     {ovksTanh_64fc_A50, ovksTanh_64fc_A53, ovksTanh_64fc_A26}, refTanh, 0x1p-30, 0x1p8},
    {"Log10", {ovksLog10_32fc_A21, ovksLog10_32fc_A24, ovksLog10_32fc_A11},
     {ovksLog10_64fc_A50, ovksLog10_64fc_A53, ovksLog10_64fc_A26}, refLog10, 0x1p-60, 0x1p60},
};

// Random parts, log-uniform in [lo, hi] with random signs, and the points
// of the cuts and of the unit circle.
template <class R>
std::vector<R> randomParts(std::size_t n, double lo, double hi, std::uint64_t seed) {
  // Value and sign come from one engine in turn, so a fixed seed repeats the same list with the
  // same library. Drawing anything extra in the loop would change the points that follow.
  std::mt19937_64 g(seed);
  std::uniform_real_distribution<double> e(std::log2(lo), std::log2(hi));
  std::vector<R> v(n);
  for (auto& x : v) {
    // The exponent is uniform and not the value, so small magnitudes are met as often as large
    // ones. With lo = 2^-30 and hi = 2^30 the draws lie between -30 and 30, and about half of the
    // parts are below 1.
    x = static_cast<R>(std::exp2(e(g)));
    if (g() & 1) x = -x;
  }
  return v;
}

template <class C>
std::vector<C> samplePoints(const UnaryFn& f, std::uint64_t seed) {
  using R = typename Type<C>::R;
  // The two parts come from different seeds; with the same one, the real and imaginary part of
  // each point would be equal.
  const std::vector<R> a = randomParts<R>(1500, f.lo, f.hi, seed), b = randomParts<R>(1500, f.lo, f.hi, seed + 1);
  std::vector<C> z(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) z[i] = C{a[i], b[i]};
  // Near |z| = 1, the branch points and both sides of the cuts (on the
  // axes with signed zeros).
  // (131072 and above: the long reduction of the sine and cosine.)
  const R parts[] = {R(0.5),   R(1),     R(1.5),  R(2),       R(3.75),    R(100),   R(0.9999),
                     R(1.0001), R(0.25), R(1e-3), R(131071.9), R(131072.5), R(1e6), R(1e22)};
  // Fourteen parts, two signs and ten points for each pair add 280 fixed points to the 1500 random
  // ones, 1780 in all.
  for (R p : parts) {
    for (R s : {R(1), R(-1)}) {
      // Each part is laid along both axes. The zero offsets of either sign put the point on the
      // two sides of a cut that runs along the axis, and the offsets of 1e-6 put it just beside.
      for (R t : {R(0.0), R(-0.0), R(1e-6), R(-1e-6)}) {
        z.push_back(C{s * p, t});
        z.push_back(C{t, s * p});
      }
      // 0.6 and 0.8 are the legs of a right triangle with hypotenuse 1, so these points have
      // modulus p up to rounding. With p = 1, 0.9999 and 1.0001 they lie on the unit circle and
      // close to either side of it.
      z.push_back(C{s * p * R(0.6), p * R(0.8)});
      z.push_back(C{p * R(0.8), s * p * R(0.6)});
    }
  }
  return z;
}

// Runs one kernel once over the whole sample and judges each element against the MPFR reference.
// The parts are widened to double without rounding, so the reference is evaluated at the very
// point the kernel was given.
template <class C>
void accuracyOf(const UnaryFn& f, Unary<C> fn, const char* tname, std::uint64_t seed) {
  const std::vector<C> z = samplePoints<C>(f, seed);
  const int n = static_cast<int>(z.size());
  ovktest::Guarded<C> src(n), dst(n);
  src.assign(z);
  const StatusCode st = fn(src.data(), dst.data(), n);
  // Overflow is an accepted outcome here: the fixed parts reach 1e22, where cosh and sinh leave
  // the range of both types. The elements themselves are still compared with the reference.
  EXPECT_TRUE(st == StatusOk || st == StatusOverflowMet) << f.name << tname;
  std::string name = std::string(f.name) + tname;
  Tally<C> tally{name.c_str()};
  for (int i = 0; i < n; ++i) {
    M re, im;
    f.ref(re, im, z[i].re, z[i].im);
    tally.check(re, im, z[i], dst[i]);
  }
}

// The seed advances with each call, so the functions and the two element types do not all see the
// same random points.
TEST(VmComplex, UnaryAccuracyAgainstMpfr) {
  std::uint64_t seed = 400;
  for (const UnaryFn& f : kUnary) {
    accuracyOf<Complex64f>(f, f.f64[1], "_64fc", seed++);
    accuracyOf<Complex32f>(f, f.f32[1], "_32fc", seed++);
  }
}

// The three accuracy classes run one kernel: bit-identical results.
TEST(VmComplex, AccuracyClassesShareTheKernel) {
  for (const UnaryFn& f : kUnary) {
    const std::vector<Complex64f> z = samplePoints<Complex64f>(f, 90);
    std::vector<Complex64f> r[3];
    for (int k = 0; k < 3; ++k) {
      r[k].resize(z.size());
      f.f64[k](z.data(), r[k].data(), static_cast<int>(z.size()));
    }
    const std::vector<Complex32f> zf = samplePoints<Complex32f>(f, 91);
    std::vector<Complex32f> rf[3];
    for (int k = 0; k < 3; ++k) {
      rf[k].resize(zf.size());
      f.f32[k](zf.data(), rf[k].data(), static_cast<int>(zf.size()));
    }
    for (std::size_t i = 0; i < z.size(); ++i) {
      // Slot 0 is the yardstick for the other two. Comparing bits also tells +0 from -0 and one
      // NaN from another, which == cannot do. Equality with slot 1 carries the accuracy measured
      // there over to the other two classes.
      for (int k = 1; k < 3; ++k) {
        ASSERT_EQ(bitsOf(r[k][i].re), bitsOf(r[0][i].re)) << f.name;
        ASSERT_EQ(bitsOf(r[k][i].im), bitsOf(r[0][i].im)) << f.name;
      }
    }
    for (std::size_t i = 0; i < zf.size(); ++i) {
      for (int k = 1; k < 3; ++k) {
        ASSERT_EQ(bitsOf(rf[k][i].re), bitsOf(rf[0][i].re)) << f.name;
        ASSERT_EQ(bitsOf(rf[k][i].im), bitsOf(rf[0][i].im)) << f.name;
      }
    }
  }
}

// ---- powers ------------------------------------------------------------------

// The double power is exp of w log z with log z rounded to double parts and
// the product formed in double arithmetic; the reference takes the same
// roundings and evaluates the exponential exactly. The single-precision
// results are held to the exact power.
void refPowAsComputed(mpfr_ptr re, mpfr_ptr im, double zr, double zi, double wr, double wi) {
  // Starts from log z = log|z| + i atan2(y, x). Then p = wr log|z| - wi arg z is the exponent of
  // the modulus and q = wr arg z + wi log|z| the angle.
  M lr, li, xx(zr), yy(zi);
  mpfr_hypot(lr, xx, yy, N);
  mpfr_log(lr, lr, N);
  mpfr_atan2(li, yy, xx, N);
  const double a = mpfr_get_d(lr, N), b = mpfr_get_d(li, N);
  // volatile makes each product a stored double of its own, so the compiler cannot fuse a
  // multiplication with the following sum and skip a rounding. The rounding matters: half an ulp
  // of an exponent between 8 and 16 is 2^-50, which e^p turns into about four units of 2^-52, more
  // than the tolerance of 2.
  volatile double p1 = wr * a, p2 = wi * b, q1 = wr * b, q2 = wi * a;
  M p(p1 - p2), q(q1 + q2);
  expParts(re, im, p, q);
}
void refPowExact(mpfr_ptr re, mpfr_ptr im, double zr, double zi, double wr, double wi) {
  // The same formula with no step rounded to double. t holds the second product of each sum in
  // turn. For z = i and w = i, log|z| = 0 and arg z = pi/2 give p = -pi/2 and q = 0, so the power
  // is 0.2078...
  M lr, li, xx(zr), yy(zi), p, q, t, WR(wr), WI(wi);
  mpfr_hypot(lr, xx, yy, N);
  mpfr_log(lr, lr, N);
  mpfr_atan2(li, yy, xx, N);
  mpfr_mul(p, WR, lr, N);
  mpfr_mul(t, WI, li, N);
  mpfr_sub(p, p, t, N);
  mpfr_mul(q, WR, li, N);
  mpfr_mul(t, WI, lr, N);
  mpfr_add(q, q, t, N);
  expParts(re, im, p, q);
}

template <class C>
void powAccuracy(StatusCode (*pow)(const C*, const C*, C*, int), StatusCode (*powx)(const C*, C, C*, int),
                 const char* name, std::uint64_t seed) {
  using R = typename Type<C>::R;
  // Bases between 1/16 and 16 and exponent parts below 2 keep p under about 12.6, so the power
  // stays below roughly 3e5. No element overflows even in single precision, which is why StatusOk
  // is demanded below.
  const std::vector<R> a = randomParts<R>(1500, 0x1p-4, 0x1p4, seed), b = randomParts<R>(1500, 0x1p-4, 0x1p4, seed + 1);
  const std::vector<R> c = randomParts<R>(1500, 0x1p-6, 2.0, seed + 2), d = randomParts<R>(1500, 0x1p-6, 2.0, seed + 3);
  std::vector<C> z(a.size()), w(a.size()), out(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    z[i] = C{a[i], b[i]};
    w[i] = C{c[i], d[i]};
  }
  const Ref none = nullptr;
  (void)none;
  // An element with 8-byte parts is judged by the reference that repeats the double roundings, one
  // with 4-byte parts by the exact power.
  const bool asComputed = sizeof(R) == 8;
  {
    std::string n = std::string("Pow") + name;
    Tally<C> t{n.c_str()};
    ASSERT_EQ(pow(z.data(), w.data(), out.data(), static_cast<int>(z.size())), StatusOk);
    for (std::size_t i = 0; i < z.size(); ++i) {
      M re, im;
      (asComputed ? refPowAsComputed : refPowExact)(re, im, z[i].re, z[i].im, w[i].re, w[i].im);
      t.check(re, im, z[i], out[i], w[i]);
    }
  }
  {
    std::string n = std::string("Powx") + name;
    Tally<C> t{n.c_str()};
    // The constant exponents cover a real one, a negative real part with an imaginary part, a
    // negative imaginary part and the purely imaginary i, each applied to the same bases as the
    // elementwise power.
    for (const C v : {C{R(0.5), R(0)}, C{R(-1.25), R(0.75)}, C{R(2), R(-0.5)}, C{R(0), R(1)}}) {
      ASSERT_EQ(powx(z.data(), v, out.data(), static_cast<int>(z.size())), StatusOk);
      for (std::size_t i = 0; i < z.size(); ++i) {
        M re, im;
        (asComputed ? refPowAsComputed : refPowExact)(re, im, z[i].re, z[i].im, v.re, v.im);
        t.check(re, im, z[i], out[i], v);
      }
    }
  }
}

TEST(VmComplex, PowAccuracyAgainstMpfr) {
  powAccuracy<Complex64f>(ovksPow_64fc_A53, ovksPowx_64fc_A53, "_64fc", 700);
  powAccuracy<Complex32f>(ovksPow_32fc_A24, ovksPowx_32fc_A24, "_32fc", 710);
}

// ---- special values and branch cuts ------------------------------------------

struct Special {
  // Used by two tests. The rows of the natural logarithm leave this pointer null, because that
  // test runs the same rows through two functions of its own.
  Unary<Complex64f> f;
  double x, y;
  double re, im;  // NaN: any NaN; others exact, or within 1 ulp when inexact
};

const double kAcosh2 = 1.3169578969248166;
const double kPi = 3.141592653589793, kPi2 = 1.5707963267948966, kPi4 = 0.7853981633974483,
             kPi34 = 2.356194490192345;
const double kPiLog10e = 1.3643763538418414, kPi34Log10e = 1.0232822653813811;

// Rows often come in pairs that differ only in the sign of a zero, and so fix both sides of a cut.
// Signs of zero and infinite results are traced from the formulas: Cosh at 2048 + 2i has cos 2 < 0
// and sin 2 > 0, hence -inf and +inf; Tanh at 600 + 2i has sin 4 < 0, hence an imaginary part of
// -0.
const Special kSpecials[] = {
    {ovksAcos_64fc_A53, 0.0, 0.0, kPi2, -0.0},
    {ovksAcos_64fc_A53, -kInf, kInf, kPi34, -kInf},
    {ovksAcos_64fc_A53, 2.0, 0.0, 0.0, -kAcosh2},
    {ovksAcos_64fc_A53, -2.0, -0.0, kPi, kAcosh2},
    {ovksAcos_64fc_A53, kNaN, kInf, kNaN, -kInf},
    {ovksAcos_64fc_A53, kInf, kNaN, kNaN, kInf},
    {ovksAcos_64fc_A53, 1.0, kInf, kPi2, -kInf},
    {ovksAcos_64fc_A53, kInf, -1.0, 0.0, kInf},
    {ovksAcos_64fc_A53, 0.0, kNaN, kPi2, kNaN},
    {ovksAcosh_64fc_A53, 0.0, 0.0, 0.0, kPi2},
    {ovksAcosh_64fc_A53, -kInf, -1.0, kInf, -kPi},
    {ovksAcosh_64fc_A53, kNaN, kInf, kInf, kNaN},
    {ovksAcosh_64fc_A53, -2.0, 0.0, kAcosh2, kPi},
    {ovksAcosh_64fc_A53, -2.0, -0.0, kAcosh2, -kPi},
    {ovksAcosh_64fc_A53, kInf, kInf, kInf, kPi4},
    {ovksAsinh_64fc_A53, kInf, -kInf, kInf, -kPi4},
    {ovksAsinh_64fc_A53, 0.0, 2.0, kAcosh2, kPi2},
    {ovksAsinh_64fc_A53, -0.0, 2.0, -kAcosh2, kPi2},
    {ovksAsinh_64fc_A53, -0.0, -0.0, -0.0, -0.0},
    {ovksAsinh_64fc_A53, kNaN, kInf, kInf, kNaN},
    {ovksAsin_64fc_A53, 2.0, 0.0, kPi2, kAcosh2},
    {ovksAsin_64fc_A53, 2.0, -0.0, kPi2, -kAcosh2},
    {ovksAsin_64fc_A53, -0.0, 0.0, -0.0, 0.0},
    {ovksAtanh_64fc_A53, 1.0, 0.0, kInf, 0.0},
    {ovksAtanh_64fc_A53, -1.0, -0.0, -kInf, -0.0},
    {ovksAtanh_64fc_A53, kNaN, kInf, 0.0, kPi2},
    {ovksAtanh_64fc_A53, kInf, 1.0, 0.0, kPi2},
    {ovksAtanh_64fc_A53, -kInf, -1.0, -0.0, -kPi2},
    {ovksAtanh_64fc_A53, -0.0, kNaN, -0.0, kNaN},
    {ovksAtan_64fc_A53, 0.0, 1.0, 0.0, kInf},
    {ovksAtan_64fc_A53, kInf, kNaN, kPi2, -0.0},
    {ovksCosh_64fc_A53, -3.0, 0.0, 10.067661995777765, -0.0},
    {ovksCosh_64fc_A53, 2048.0, 1.0, kInf, kInf},
    {ovksCosh_64fc_A53, 2048.0, 2.0, -kInf, kInf},
    {ovksCosh_64fc_A53, kInf, kNaN, kInf, kNaN},
    {ovksCosh_64fc_A53, kInf, 0.5, kInf, kInf},
    {ovksCosh_64fc_A53, kNaN, 0.0, kNaN, 0.0},
    {ovksSinh_64fc_A53, 2048.0, 1.0, kInf, kInf},
    {ovksSinh_64fc_A53, -2048.0, 2.0, kInf, kInf},
    {ovksSinh_64fc_A53, -kInf, 0.0, -kInf, 0.0},
    {ovksSinh_64fc_A53, 0.0, kInf, 0.0, kNaN},
    {ovksTanh_64fc_A53, 600.0, 2.0, 1.0, -0.0},
    {ovksTanh_64fc_A53, 600.0, 1.0, 1.0, 0.0},
    {ovksTanh_64fc_A53, 0.0, kInf, kNaN, kNaN},
    {ovksTanh_64fc_A53, kInf, 2.0, 1.0, -0.0},
    {ovksTanh_64fc_A53, -kInf, 0.5, -1.0, 0.0},
    {ovksTanh_64fc_A53, kNaN, -0.0, kNaN, -0.0},
    {ovksTanh_64fc_A53, -0.0, 0.0, -0.0, 0.0},
    {ovksTan_64fc_A53, 2.0, 600.0, -0.0, 1.0},
    {ovksTan_64fc_A53, 0.0, -kInf, 0.0, -1.0},
    {ovksCos_64fc_A53, 0.0, 0.0, 1.0, -0.0},
    {ovksSin_64fc_A53, -0.0, 0.0, -0.0, 0.0},
    {ovksLog10_64fc_A53, -0.0, 0.0, -kInf, kPiLog10e},
    {ovksLog10_64fc_A53, 0.0, -0.0, -kInf, -0.0},
    {ovksLog10_64fc_A53, -1.0, 0.0, 0.0, kPiLog10e},
    {ovksLog10_64fc_A53, -1.0, -0.0, 0.0, -kPiLog10e},
    {ovksLog10_64fc_A53, kInf, kNaN, kInf, kNaN},
    {ovksLog10_64fc_A53, -kInf, kInf, kInf, kPi34Log10e},
    {ovksLog10_64fc_A53, kNaN, 1.0, kNaN, kNaN},
};

// NaN matches NaN whatever its bits. Zeros and infinities have to match bit for bit, so +0 is not
// accepted for -0. Other values need the same sign and at most one step of distance.
bool sameValue(double got, double want) {
  if (std::isnan(want)) return std::isnan(got);
  if (bitsOf(got) == bitsOf(want)) return true;
  if (!std::isfinite(want) || want == 0 || std::signbit(got) != std::signbit(want)) return false;
  // Aiming nextafter at 2 * want moves away from zero for either sign, so the tolerance is the gap
  // on the outer side of want. For want = 1 it is 2^-52.
  return std::fabs(got - want) <= std::fabs(std::nextafter(want, 2 * want) - want);
}

TEST(VmComplex, SpecialValuesAndCuts) {
  for (const Special& s : kSpecials) {
    const Complex64f z{s.x, s.y};
    Complex64f r{};
    const StatusCode st = s.f(&z, &r, 1);
    // Cosh and Sinh of finite nonzero parts warn where a part overflows.
    const bool warns = std::isfinite(s.x) && std::isfinite(s.y) && s.x != 0 && s.y != 0 &&
                       (std::isinf(r.re) || std::isinf(r.im));
    // The expected status is derived from the result just computed. Atanh at 1 + 0i is infinite,
    // but its zero part exempts it; Sinh at 2048 + i has finite nonzero parts and an infinite
    // result, so it must warn.
    EXPECT_EQ(st, warns ? StatusOverflowMet : StatusOk) << s.x << " " << s.y;
    EXPECT_TRUE(sameValue(r.re, s.re) && sameValue(r.im, s.im))
        << "z = " << s.x << " + " << s.y << "i: got " << r.re << " + " << r.im << "i, want " << s.re << " + " << s.im
        << "i";
    // The single-precision kernels share the scalar routines.
  }
  // A NaN passed through keeps its sign bit in Asin, Atan and Tan.
  const double negNaN = fromBits<double>(0xFFF8000000000123ull);
  // The real part is an ordinary 1, so a NaN in both result parts shows that the imaginary NaN
  // reached them both.
  const Complex64f z{1.0, negNaN};
  Complex64f r{};
  for (auto f : {ovksAsin_64fc_A53, ovksAtan_64fc_A53, ovksTan_64fc_A53}) {
    f(&z, &r, 1);
    EXPECT_TRUE(std::isnan(r.re) && std::isnan(r.im));
    EXPECT_TRUE(std::signbit(r.re)) << "the NaN's sign is kept";
  }
  // Sin and Cos hand a NaN imaginary part on with its sign bit cleared.
  const Complex64f zn{1.0, negNaN};
  for (auto f : {ovksSin_64fc_A53, ovksCos_64fc_A53}) {
    f(&zn, &r, 1);
    EXPECT_TRUE(std::isnan(r.re) && std::isnan(r.im));
    EXPECT_FALSE(std::signbit(r.re) || std::signbit(r.im));
  }
  // Power of zero with a positive real exponent.
  const Complex64f zero{0.0, 0.0}, two{2.0, 0.0};
  // The general formula does not give this value: log|z| is -inf, so the angle 2 * 0 + 0 * (-inf)
  // is NaN. The test asks for +0 in both parts, by bits.
  ovksPow_64fc_A53(&zero, &two, &r, 1);
  EXPECT_EQ(bitsOf(r.re), 0u);
  EXPECT_EQ(bitsOf(r.im), 0u);
  // log10 near |z| = 1 is formed from the exactly computed |z|^2 - 1.
  const Complex64f near1{1.0, 1e-10};
  ovksLog10_64fc_A53(&near1, &r, 1);
  // |z|^2 - 1 is 1e-20 here and the real part half of that over ln 10, about 2.2e-21. Adding 1e-20
  // to 1 in double gives 1, whose logarithm is 0, so a quotient close to 1 can only come from the
  // separately formed difference.
  EXPECT_NEAR(r.re / (0.5e-20 / std::log(10.0)), 1.0, 1e-15);
}

// ---- overflow status -----------------------------------------------------------

TEST(VmComplex, OverflowStatusAndExemptions) {
  // cosh 100 is about 1.3e43, past the largest float of about 3.4e38. The second point reaches the
  // same size through cos(100i) = cosh 100, but has a zero real part.
  const Complex32f c100{100.0f, 1.0f}, i100{0.0f, 100.0f};
  Complex32f rf{};
  EXPECT_EQ(ovksCosh_32fc_A24(&c100, &rf, 1), StatusOverflowMet);
  EXPECT_TRUE(std::isinf(rf.re) && std::isinf(rf.im));
  EXPECT_EQ(ovksCos_32fc_A24(&i100, &rf, 1), StatusOk) << "a zero part exempts the element";
  EXPECT_TRUE(std::isinf(rf.re));
  // e^800 is about 1e347, past the largest double of about 1.8e308. The two points differ only in
  // the imaginary part, so the changed status comes from the zero.
  const Complex64f s800{800.0, 1.0}, r800{800.0, 0.0};
  Complex64f r{};
  EXPECT_EQ(ovksSinh_64fc_A53(&s800, &r, 1), StatusOverflowMet);
  EXPECT_EQ(ovksSinh_64fc_A53(&r800, &r, 1), StatusOk);
  EXPECT_TRUE(std::isinf(r.re));
  // Several overflowing elements among finite ones: every element is
  // written and the status is 12.
  const Complex64f many[] = {{1, 1}, {800, 1}, {2, 2}, {-900, 0.5}, {3, 3}};
  Complex64f out[5];
  EXPECT_EQ(ovksCosh_64fc_A50(many, out, 5), StatusOverflowMet);
  for (int i : {0, 2, 4}) EXPECT_TRUE(std::isfinite(out[i].re) && std::isfinite(out[i].im));
  for (int i : {1, 3}) EXPECT_TRUE(std::isinf(out[i].re) && std::isinf(out[i].im));
  // A real exponent never warns; a complex one with all parts finite and
  // nonzero does.
  const Complex64f big{1e300, 1e300};
  EXPECT_EQ(ovksPowx_64fc_A53(&big, Complex64f{2.0, 0.0}, &r, 1), StatusOk);
  // log|z| is about 691, doubled 1382, far over the 709.78 at which e^p overflows. The angle is 2
  // * pi/4 = pi/2, where the cosine is almost zero, so the test asks for an infinity in one part
  // without saying which.
  EXPECT_TRUE(std::isinf(r.re) || std::isinf(r.im));
  EXPECT_EQ(ovksPowx_64fc_A53(&big, Complex64f{2.0, 0.5}, &r, 1), StatusOverflowMet);
  const Complex64f w1{2.0, 0.5}, w0{2.0, 0.0};
  EXPECT_EQ(ovksPow_64fc_A53(&big, &w1, &r, 1), StatusOverflowMet);
  EXPECT_EQ(ovksPow_64fc_A53(&big, &w0, &r, 1), StatusOk);
  const Complex32f bigf{1e30f, 1e30f}, wf{2.0f, 0.5f};
  EXPECT_EQ(ovksPow_32fc_A21(&bigf, &wf, &rf, 1), StatusOverflowMet);
  EXPECT_EQ(ovksPowx_32fc_A11(&bigf, Complex32f{2.0f, 0.0f}, &rf, 1), StatusOk);
  // Functions without the test never warn.
  const Complex64f t{800.0, 1.0};
  // sinh 800 and cosh 800 both overflow, yet their quotient is 1, so a large argument alone is no
  // reason for a warning.
  EXPECT_EQ(ovksTanh_64fc_A53(&t, &r, 1), StatusOk);
}

// ---- single-precision sine, cosine, sinh, cosh: parts next to rounding points ----

// Elements whose extended product lies within a few units of a double's last
// place of a float or of the midpoint of two floats (among them products of
// small parts next to 1 or to a part), so that the rounding to double decides
// the float; their bits under the four rounding modes (to nearest, down, up,
// toward zero), pinned. They sit among ordinary elements and an overflowing
// one, in a whole vector and in a short last one.
struct HardPart {
  float re, im;
  // The first index is the rounding mode, in the order of the modes array of the test that reads
  // this table; the second is 0 for the real and 1 for the imaginary part.
  std::uint32_t want[4][2];
};

struct HardSet {
  const char* name;
  Unary<Complex32f> fn;
  Complex32f overflowing;
  HardPart parts[4];
};

// In the third Sin element, x = 0x1.68dc5ap-25 and y = 0x1.67a898p-26, the imaginary part cos x
// sinh y lies a hair under y. Rounding to nearest gives y's own bits, 32B3D44C, and rounding down
// or toward zero the float below, 32B3D44B. The real part is closer still to x and comes out as x
// in all four modes.
const HardSet kHard[] = {
    {"Sin", ovksSin_32fc_A24, {1.0f, 100.0f},
     {{-0x1.5c0d4p-2f, -0x1.ab82d8p-1f,
       {{0xBEE9BC90u, 0xBF61C61Au}, {0xBEE9BC91u, 0xBF61C61Bu}, {0xBEE9BC90u, 0xBF61C61Au}, {0xBEE9BC90u, 0xBF61C61Au}}},
      {0x1.2083ap-1f, -0x1.4a1084p+1f,
       {{0x40629095u, 0xC0B13C87u}, {0x40629094u, 0xC0B13C88u}, {0x40629095u, 0xC0B13C87u}, {0x40629094u, 0xC0B13C87u}}},
      {0x1.68dc5ap-25f, 0x1.67a898p-26f,
       {{0x33346E2Du, 0x32B3D44Cu}, {0x33346E2Du, 0x32B3D44Bu}, {0x33346E2Du, 0x32B3D44Cu}, {0x33346E2Du, 0x32B3D44Bu}}},
      {-0x1.8c5cacp-24f, 0x1.bfd72cp-25f,
       {{0xB3C62E56u, 0x335FEB96u}, {0xB3C62E56u, 0x335FEB95u}, {0xB3C62E56u, 0x335FEB96u}, {0xB3C62E56u, 0x335FEB95u}}}}},
    {"Cos", ovksCos_32fc_A24, {1.0f, 100.0f},
     {{0x1.54caa8p+0f, 0x1.c476p-6f,
       {{0x3E7314D8u, 0xBCDBCBFBu}, {0x3E7314D7u, 0xBCDBCBFBu}, {0x3E7314D8u, 0xBCDBCBFAu}, {0x3E7314D7u, 0xBCDBCBFAu}}},
      {0x1.f246p-3f, -0x1.bcb8d8p+1f,
       {{0x417ADC5Fu, 0x40789774u}, {0x417ADC5Fu, 0x40789774u}, {0x417ADC60u, 0x40789775u}, {0x417ADC5Fu, 0x40789774u}}},
      {-0x1.7a98dap-27f, 0x1.155c7ap-28f,
       {{0x3F800000u, 0x244D1814u}, {0x3F800000u, 0x244D1813u}, {0x3F800000u, 0x244D1814u}, {0x3F800000u, 0x244D1813u}}},
      {0x1.c2d152p-27f, -0x1.4d2a42p-27f,
       {{0x3F800000u, 0x2512AD2Du}, {0x3F800000u, 0x2512AD2Cu}, {0x3F800000u, 0x2512AD2Du}, {0x3F800000u, 0x2512AD2Cu}}}}},
    {"Sinh", ovksSinh_32fc_A24, {100.0f, 1.0f},
     {{0x1.ac90b8p+1f, -0x1.10632ep+1f,
       {{0xC0F06F12u, 0xC141695Bu}, {0xC0F06F13u, 0xC141695Cu}, {0xC0F06F12u, 0xC141695Bu}, {0xC0F06F12u, 0xC141695Bu}}},
      {0x1.4707e4p+1f, 0x1.f67f8cp+1f,
       {{0xC090E8DBu, 0xC0924FB9u}, {0xC090E8DCu, 0xC0924FBAu}, {0xC090E8DBu, 0xC0924FB9u}, {0xC090E8DBu, 0xC0924FB9u}}},
      {-0x1.588be6p-26f, -0x1.cf1a5cp-27f,
       {{0xB2AC45F3u, 0xB2678D2Eu}, {0xB2AC45F3u, 0xB2678D2Fu}, {0xB2AC45F3u, 0xB2678D2Eu}, {0xB2AC45F3u, 0xB2678D2Eu}}},
      {-0x1.a7ef54p-27f, -0x1.9cdc96p-26f,
       {{0xB253F7AAu, 0xB2CE6E4Bu}, {0xB253F7AAu, 0xB2CE6E4Bu}, {0xB253F7A9u, 0xB2CE6E4Bu}, {0xB253F7A9u, 0xB2CE6E4Bu}}}}},
    {"Cosh", ovksCosh_32fc_A24, {100.0f, 1.0f},
     {{-0x1.a85f3ep+1f, -0x1.2426cp-3f,
       {{0x415A51A3u, 0x3FFA312Bu}, {0x415A51A3u, 0x3FFA312Au}, {0x415A51A4u, 0x3FFA312Bu}, {0x415A51A3u, 0x3FFA312Au}}},
      {0x1.405ebcp+1f, -0x1.4732a6p+5f,
       {{0xC0C4737Bu, 0x3EB7469Au}, {0xC0C4737Bu, 0x3EB74699u}, {0xC0C4737Au, 0x3EB7469Au}, {0xC0C4737Au, 0x3EB74699u}}},
      {0x1.9d9626p-28f, 0x1.a0be5cp-27f,
       {{0x3F800000u, 0x24A851E2u}, {0x3F800000u, 0x24A851E1u}, {0x3F800000u, 0x24A851E2u}, {0x3F800000u, 0x24A851E1u}}},
      {0x1.9e0bp-28f, 0x1.6f433ap-27f,
       {{0x3F800000u, 0x24947FA0u}, {0x3F800000u, 0x24947F9Fu}, {0x3F800000u, 0x24947FA0u}, {0x3F800000u, 0x24947F9Fu}}}}},
};

TEST(VmComplex, PartsNextToRoundingPointsKeepTheirBits) {
  ovktest::FpEnvGuard env;
  // Each value masks all SIMD exceptions; bits 13 and 14 hold the rounding mode, so adding 0x2000,
  // 0x4000 and 0x6000 to 0x1F80 selects down, up and toward zero. The order has to match the first
  // index of want.
  const std::uint32_t modes[4] = {0x1F80u, 0x3F80u, 0x5F80u, 0x7F80u};
  for (const HardSet& h : kHard) {
    // 19 elements: hard parts at 1, 4, 6 and 17, the overflowing element at
    // 9, ordinary elements elsewhere; then the last 3 alone.
    std::vector<Complex32f> z(19, Complex32f{0.75f, -1.25f});
    const int at[4] = {1, 4, 6, 17};
    for (int k = 0; k < 4; ++k) z[at[k]] = Complex32f{h.parts[k].re, h.parts[k].im};
    z[9] = h.overflowing;
    for (int m = 0; m < 4; ++m) {
      // Starting at 0 gives the full 19 elements. Starting at 16 leaves elements 16 to 18, a short
      // call whose only hard part is the one at 17, with no overflowing element.
      for (int first : {0, 16}) {
        const int n = static_cast<int>(z.size()) - first;
        std::vector<Complex32f> out(n);
        ovktest::setMxcsr(modes[m]);
        const StatusCode st = h.fn(z.data() + first, out.data(), n);
        // The default mode is set again before anything is checked, so the comparisons and the
        // test framework do not run under directed rounding.
        ovktest::setMxcsr(0x1F80u);
        // (Rounding down or toward zero, a positive part that overflows
        // becomes the largest float: no status.)
        if (m == 0) {
          EXPECT_EQ(st, first == 0 ? StatusOverflowMet : StatusOk) << h.name;
        }
        for (int k = 0; k < 4; ++k) {
          // Hard parts ahead of the start are not in this call; those that are sit at their place
          // less first.
          if (at[k] < first) continue;
          const Complex32f r = out[at[k] - first];
          EXPECT_EQ(bitsOf(r.re), h.parts[k].want[m][0]) << h.name << " element " << k << " mode " << m;
          EXPECT_EQ(bitsOf(r.im), h.parts[k].want[m][1]) << h.name << " element " << k << " mode " << m;
        }
        if (first == 0 && m == 0) {
          EXPECT_TRUE(std::isinf(out[9].re) || std::isinf(out[9].im)) << h.name;
        }
        // Positions 0 and 2 hold the same ordinary value in both calls, with a hard part between
        // them at 1. Equal bits show that the special treatment of that element did not disturb
        // its neighbours.
        EXPECT_EQ(bitsOf(out[0].re), bitsOf(out[2].re)) << h.name << " ordinary elements alike";
      }
    }
  }
}

// ---- double-precision sine, cosine, sinh, cosh: parts next to midpoints ----

// Elements whose exact part lies within 2^-64 of its size of the midpoint of
// two doubles, so that the extended product's own rounding error decides the
// double (for the second Sin element it falls on the far side of the
// exact part); their bits, pinned, in a whole vector among ordinary
// elements and an overflowing one, and in a short call. The caller's SIMD
// rounding and flush modes do not change a double result.
struct HardPart64 {
  double re, im;
  // One pair of bits is enough, unlike the table for single precision, because the same result is
  // expected under every mode the test sets.
  std::uint64_t want[2];
};

struct HardSet64 {
  const char* name;
  Unary<Complex64f> fn;
  Complex64f overflowing;
  HardPart64 parts[2];
};

const HardSet64 kHard64[] = {
    {"Sin", ovksSin_64fc_A53, {1.0, 800.0},
     {{0x1.aaf076dc840ecp+0, -0x1.59fe4333c2d1p-3, {0x3FF02716861DF5A8ull, 0x3F90D2B0142C0A8Bull}},
      {-0x1.1ee3b784da1aap+1, 0x1.6f84aeb3d0c8cp+1, {0xC01BC28A060126FBull, 0xC015E04316436247ull}}}},
    {"Cos", ovksCos_64fc_A53, {1.0, 800.0},
     {{0x1.0e49a5a826b5p-2, -0x1.bfcf236cd2256p+0, {0x4006E04BE030D128ull, 0x3FE7472D286AE718ull}},
      {0x1.15f637f4909ep-3, 0x1.6035f28dd1b28p+0, {0x4000B05FAE247312ull, 0xBFD00B8960193A22ull}}}},
    {"Sinh", ovksSinh_64fc_A53, {800.0, 1.0},
     {{0x1.fdeee9347592p+1, 0x1.c85f3e1918f68p+1, {0xC0387A0FC5216886ull, 0xC02619D90F9319BFull}},
      {0x1.b29baeea4684p+0, -0x1.9aa90b72ee638p-1, {0x3FFD5B2717B9794Aull, 0xC0003A8FD34868D4ull}}}},
    {"Cosh", ovksCosh_64fc_A53, {800.0, 1.0},
     {{-0x1.0c832cbe1acbp-1, -0x1.9978790ee39dap+1, {0xBFF2389B9218956Eull, 0xBFA01E786DB983A1ull}},
      {0x1.f225f8c1a1468p+0, -0x1.048d3443cbe7p+0, {0x3FFE039EC65BFDD7ull, 0xC00756F89185F887ull}}}},
};

TEST(VmComplex, DoublePartsNextToMidpointsKeepTheirBits) {
  ovktest::FpEnvGuard env;
  // The first four are the rounding modes as above. The last, 0x9FC0, is 0x1F80 with flush-to-zero
  // (0x8000) and denormals-are-zero (0x0040), rounding to nearest.
  const std::uint32_t modes[5] = {0x1F80u, 0x3F80u, 0x5F80u, 0x7F80u, 0x9FC0u};
  for (const HardSet64& h : kHard64) {
    // 13 elements: hard parts at 2 and 9, the overflowing element at 5,
    // ordinary elements elsewhere; then the last 5 alone.
    std::vector<Complex64f> z(13, Complex64f{0.75, -1.25});
    const int at[2] = {2, 9};
    for (int k = 0; k < 2; ++k) z[at[k]] = Complex64f{h.parts[k].re, h.parts[k].im};
    z[5] = h.overflowing;
    for (const std::uint32_t mode : modes) {
      // Starting at 8 leaves elements 8 to 12: the hard part at 9 is in, the one at 2 and the
      // overflowing element at 5 are out, which is why the status expected below changes.
      for (int first : {0, 8}) {
        const int n = static_cast<int>(z.size()) - first;
        std::vector<Complex64f> out(n);
        ovktest::setMxcsr(mode);
        const StatusCode st = h.fn(z.data() + first, out.data(), n);
        ovktest::setMxcsr(0x1F80u);
        // Checked under all five modes, while the single-precision test does so only for rounding
        // to nearest: there a directed rounding can turn an overflow into the largest float.
        EXPECT_EQ(st, first == 0 ? StatusOverflowMet : StatusOk) << h.name;
        for (int k = 0; k < 2; ++k) {
          if (at[k] < first) continue;
          const Complex64f r = out[at[k] - first];
          EXPECT_EQ(bitsOf(r.re), h.parts[k].want[0]) << h.name << " element " << k << " mode " << mode;
          EXPECT_EQ(bitsOf(r.im), h.parts[k].want[1]) << h.name << " element " << k << " mode " << mode;
        }
        for (int i = 0; i < n; ++i) {
          Complex64f one{};
          // The single-element call runs under the default mode, the batch ran under the mode
          // being tested. Equality therefore shows both that position does not matter and that the
          // mode did not reach the result.
          h.fn(&z[first + i], &one, 1);
          EXPECT_EQ(bitsOf(out[i].re), bitsOf(one.re)) << h.name << " element " << first + i;
          EXPECT_EQ(bitsOf(out[i].im), bitsOf(one.im)) << h.name << " element " << first + i;
        }
      }
    }
  }
}

// ---- floating-point state --------------------------------------------------------

TEST(VmComplex, CallerStateComesBack) {
  const std::vector<Complex64f> z = samplePoints<Complex64f>(kUnary[6], 93);
  const int n = static_cast<int>(z.size());
  std::vector<Complex64f> want(z.size()), got(z.size());
  // The expected values are taken before the state is changed; computed afterwards, they could
  // share an error caused by the changed precision.
  ovksCos_64fc_A53(z.data(), want.data(), n);
  ovktest::FpEnvGuard env;
  // 53-bit x87 precision is raised to 64 bits for the call and comes back.
  ovktest::setX87Control(0x027F);
  ovksCos_64fc_A53(z.data(), got.data(), n);
  EXPECT_EQ(ovktest::getX87Control(), 0x027F);
  // The low six bits of the x87 status word are its exception flags.
  EXPECT_EQ(ovktest::getX87Status() & 0x3F, 0) << "x87 flags are cleared";
  for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(got[i].re), bitsOf(want[i].re));
  ovktest::setX87Control(0x037F);
  // An unmasked SIMD exception: the register comes back bit for bit.
  ovktest::setMxcsr((0x1F80u & ~0x0200u) | 0x0001u);
  // With 0x0200 cleared, division by zero is unmasked. In that case even the invalid flag set
  // beforehand has to be there again afterwards, unlike the all-masked case that follows.
  ovksTan_64fc_A53(z.data(), got.data(), n);
  EXPECT_EQ(ovktest::getMxcsr(), (0x1F80u & ~0x0200u) | 0x0001u);
  // All masked with invalid set: the five flags are cleared, inexact may stay.
  ovktest::setMxcsr(0x1F80u | 0x0001u);
  ovksTan_64fc_A53(z.data(), got.data(), n);
  // The mask leaves out bit 5, the inexact flag, so either state of it passes. The invalid flag
  // that was set before the call must be gone.
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFDFu, 0x1F80u);
  // Flush-to-zero stays in force for narrowing: a result part below the
  // normal floats comes out as zero, and as a subnormal without it.
  const Complex32f tiny{1e-39f, 0.5f};
  Complex32f r{};
  ovktest::setMxcsr(0x1F80u);
  ovksSinh_32fc_A24(&tiny, &r, 1);
  EXPECT_EQ(ovktest::getMxcsr() & 0x1Fu, 0u) << "the underflow flag does not survive";
  // The real part is sinh(1e-39) cos(0.5), about 8.8e-40, below the smallest normal float of about
  // 1.2e-38 but still representable as a subnormal.
  EXPECT_NE(r.re, 0.0f);
  ovktest::setMxcsr(0x1F80u | 0x8000u);
  ovksSinh_32fc_A24(&tiny, &r, 1);
  EXPECT_EQ(r.re, 0.0f);
  // The mask drops the six flags and keeps the controls, so flush-to-zero must still be on along
  // with the exception masks.
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, 0x9F80u);
}

// ---- arguments, lengths, in place ---------------------------------------------------

TEST(VmComplex, ArgumentChecksLengthsAndInPlace) {
  for (const UnaryFn& f : kUnary) {
    ovktest::Guarded<Complex64f> src(4), dst(4);
    src.fill(Complex64f{0.5, 0.25});
    dst.fill(Complex64f{7, 7});
    dst.snapshot();
    // Null pointers together with a zero length pin the order of the checks: the size is judged
    // first. They also show that a length of 0 is an error and not an empty success.
    EXPECT_EQ(f.f64[1](nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(f.f64[0](src.data(), dst.data(), -3), StatusBadSize);
    EXPECT_EQ(f.f32[2](nullptr, nullptr, -1), StatusBadSize);
    EXPECT_EQ(f.f64[1](nullptr, dst.data(), 1), StatusNullPointer);
    EXPECT_EQ(f.f64[1](src.data(), nullptr, 1), StatusNullPointer);
    // The cast lets the one guarded double buffer watch the single-precision call as well. Nothing
    // should be stored through it, since the source is null.
    EXPECT_EQ(f.f32[1](nullptr, reinterpret_cast<Complex32f*>(dst.data()), 1), StatusNullPointer);
    EXPECT_TRUE(dst.unchanged()) << f.name;
    // One element, guarded: exactly it is written; in place equals apart.
    const std::vector<Complex64f> z = samplePoints<Complex64f>(f, 94);
    ovktest::Guarded<Complex64f> one(1);
    one[0] = Complex64f{-1, -1};
    // Accepts statuses above StatusOk too, so a warning would not stop the test; what counts is
    // that the guards around the single element stay intact.
    ASSERT_GE(f.f64[1](z.data(), one.data(), 1), StatusOk);
    EXPECT_TRUE(one.canariesIntact());
    // inPlace starts as a copy of z and is both source and destination below, while apart receives
    // the results of a call with separate buffers.
    std::vector<Complex64f> apart(z.size()), inPlace = z;
    f.f64[1](z.data(), apart.data(), static_cast<int>(z.size()));
    f.f64[1](inPlace.data(), inPlace.data(), static_cast<int>(z.size()));
    for (std::size_t i = 0; i < z.size(); ++i) ASSERT_EQ(bitsOf(apart[i].im), bitsOf(inPlace[i].im)) << f.name;
    const std::vector<Complex32f> zf = samplePoints<Complex32f>(f, 95);
    std::vector<Complex32f> apartF(zf.size()), inPlaceF = zf;
    f.f32[1](zf.data(), apartF.data(), static_cast<int>(zf.size()));
    f.f32[1](inPlaceF.data(), inPlaceF.data(), static_cast<int>(zf.size()));
    for (std::size_t i = 0; i < zf.size(); ++i) ASSERT_EQ(bitsOf(apartF[i].re), bitsOf(inPlaceF[i].re)) << f.name;
  }
  ovktest::Guarded<Complex32f> a(2), b(2), d(2);
  a.fill(Complex32f{1, 1});
  b.fill(Complex32f{1, 1});
  d.fill(Complex32f{3, 3});
  d.snapshot();
  EXPECT_EQ(ovksPow_32fc_A24(nullptr, nullptr, nullptr, 0), StatusBadSize);
  // One pointer is null at a time, so each of the three has to be checked by itself; a missing
  // check could hide behind another if they were null together.
  EXPECT_EQ(ovksPow_32fc_A24(a.data(), nullptr, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(ovksPow_32fc_A24(nullptr, b.data(), d.data(), 2), StatusNullPointer);
  EXPECT_EQ(ovksPow_32fc_A24(a.data(), b.data(), nullptr, 2), StatusNullPointer);
  EXPECT_EQ(ovksPowx_64fc_A50(nullptr, Complex64f{1, 1}, nullptr, -2), StatusBadSize);
  EXPECT_EQ(ovksPowx_32fc_A24(nullptr, Complex32f{1, 1}, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(ovksPowx_32fc_A24(a.data(), Complex32f{1, 1}, nullptr, 2), StatusNullPointer);
  EXPECT_TRUE(d.unchanged());
}

// A destination that starts inside the source, past its start (by half an
// element, one and five), reads earlier results as later operands: the same
// values as one element a call, in single and in double precision.
template <class C, class R>
void expectOverlapMatchesOneElementACall(Unary<C> fn, const char* name) {
  constexpr int kLen = 37;
  // A shift of 1 is half an element, so a result straddles two later operands; 2 is one element
  // and 10 is five.
  for (int shift : {1, 2, 10}) {  // in parts
    std::vector<R> whole(2 * kLen + shift);
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // The pattern repeats seven values from -0.64 to 0.74 in steps of 0.23. None is zero, and
      // all are ordinary arguments for a start.
      whole[i] = static_cast<R>(static_cast<int>(i % 7) - 3) * R(0.23) + R(0.05);
    }
    std::vector<R> single = whole;
    fn(reinterpret_cast<const C*>(whole.data()), reinterpret_cast<C*>(whole.data() + shift), kLen);
    for (int i = 0; i < kLen; ++i) {
      // One element a call defines the expected order of reads and writes. At shift 2 the result
      // for element i is the operand of element i + 1, so the function is applied again and again
      // along the buffer. A block that loaded its operands before the earlier results were stored
      // would differ.
      fn(reinterpret_cast<const C*>(single.data() + 2 * i), reinterpret_cast<C*>(single.data() + 2 * i + shift), 1);
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
      // The whole buffer is compared, including the leading parts that the calls only read.
      ASSERT_EQ(bitsOf(whole[i]), bitsOf(single[i])) << name << " shift " << shift << " part " << i;
    }
  }
}

TEST(VmComplex, OverlappingBuffersMatchOneElementACall) {
  for (const UnaryFn& f : kUnary) {
    expectOverlapMatchesOneElementACall<Complex32f, float>(f.f32[1], f.name);
    expectOverlapMatchesOneElementACall<Complex64f, double>(f.f64[1], f.name);
  }
}

// ---- square root ------------------------------------------------------------------

void refSqrt(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  // u is the larger part of the root, sqrt((|z| + |x|) / 2), and v = |y| / (2u) the smaller. Using
  // |x| means the sum does not cancel. For -3 + 4i, |z| = 5 gives u = 2 and v = 1, and the
  // negative x swaps them to 1 + 2i.
  M xx(x), yy(y), m, u, v;
  mpfr_hypot(m, xx, yy, N);
  mpfr_abs(xx, xx, N);
  mpfr_add(u, m, xx, N);
  mpfr_div_2ui(u, u, 1, N);
  mpfr_sqrt(u, u, N);
  mpfr_abs(yy, yy, N);
  // u is zero only for z = 0, where the division would be 0 / 0; v is then simply +0.
  if (mpfr_zero_p(u)) {
    mpfr_set_zero(v, 1);
  } else {
    mpfr_div(v, yy, u, N);
    mpfr_div_2ui(v, v, 1, N);
  }
  // signbit also sends x = -0.0 this way. For a purely imaginary z, u and v are equal, so the swap
  // changes nothing; for z = 0 both are +0.
  if (std::signbit(x)) {
    mpfr_set(re, v, N);
    mpfr_set(im, u, N);
  } else {
    mpfr_set(re, u, N);
    mpfr_set(im, v, N);
  }
  // The sign of y, a negative zero included, goes to the imaginary part, so -4 + 0i gives 2i and
  // -4 - 0i gives -2i.
  if (std::signbit(y)) mpfr_neg(im, im, N);
}

template <class C>
void sqrtAccuracy(Unary<C> f, const char* name, double bound, std::uint64_t seed) {
  using R = typename Type<C>::R;
  // Near these limits |z|^2 does not fit the type: 2^120 squared is 2^240, past the float range
  // that ends at 2^128, and 2^1000 squared is past the double range that ends at 2^1024. A kernel
  // has to scale to stay within the bound.
  const double range = sizeof(R) == 4 ? 0x1p120 : 0x1p1000;
  std::vector<R> a = randomParts<R>(3000, 1.0 / range, range, seed), b = randomParts<R>(3000, 1.0 / range, range, seed + 1);
  // The wide ranges seldom give two parts of similar size. This second batch adds moderate points
  // where both parts count in the modulus.
  const std::vector<R> c = randomParts<R>(3000, 0.25, 4.0, seed + 2), d = randomParts<R>(3000, 1e-3, 1e3, seed + 3);
  a.insert(a.end(), c.begin(), c.end());
  b.insert(b.end(), d.begin(), d.end());
  std::vector<C> z(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) z[i] = C{a[i], b[i]};
  const R lim = std::numeric_limits<R>::max(), tiny = std::numeric_limits<R>::denorm_min();
  // Fixed points for exact roots, both sides of the cut, the largest and smallest magnitudes of
  // the type and parts of very unequal size. For -2 + 1e-30i the real part of the root is tiny,
  // and forming it from |z| + x would cancel to nothing.
  for (const C e : {C{R(3), R(4)}, C{R(4), R(0)}, C{R(-4), R(0)}, C{R(-4), R(-0.0)}, C{lim, lim}, C{-lim, lim},
                    C{tiny, tiny}, C{-tiny, tiny}, C{R(1), R(std::ldexp(1.0, -100))}, C{R(1e-3), R(1e30)},
                    C{R(-2), R(1e-30)}, C{R(-2), R(-1e-30)}, C{R(1e-40), R(1)}, C{R(0.0), R(2)}}) {
    z.push_back(e);
  }
  std::vector<C> out(z.size());
  ASSERT_EQ(f(z.data(), out.data(), static_cast<int>(z.size())), StatusOk);
  Tally<C> t{name, bound};
  for (std::size_t i = 0; i < z.size(); ++i) {
    M re, im;
    refSqrt(re, im, z[i].re, z[i].im);
    t.check(re, im, z[i], out[i]);
  }
}

TEST(VmComplexSqrt, AccuracyAgainstMpfr) {
  // A24 and A53 are held to 1 ulp, A21 and A50 to 4. The remaining A11 and A26 are tied to A21 and
  // A50 by a bit comparison in the next test.
  sqrtAccuracy<Complex32f>(ovksSqrt_32fc_A24, "Sqrt_32fc_A24", 1.0, 800);
  sqrtAccuracy<Complex64f>(ovksSqrt_64fc_A53, "Sqrt_64fc_A53", 1.0, 801);
  sqrtAccuracy<Complex32f>(ovksSqrt_32fc_A21, "Sqrt_32fc_A21", 4.0, 802);
  sqrtAccuracy<Complex64f>(ovksSqrt_64fc_A50, "Sqrt_64fc_A50", 4.0, 803);
}

template <class C>
void sqrtSpecials(Unary<C> f, const char* name) {
  using R = typename Type<C>::R;
  const R inf = std::numeric_limits<R>::infinity(), nan = std::numeric_limits<R>::quiet_NaN();
  struct Row {
    C z, want;
  };
  // The finite results are exact in both types, so they are compared by bits. An infinite
  // imaginary part prevails even over a NaN real part, while a NaN beside a finite part spreads to
  // both results.
  const Row rows[] = {
      {{R(3), R(4)}, {R(2), R(1)}},
      {{R(4), R(0)}, {R(2), R(0)}},
      {{R(-4), R(0)}, {R(0), R(2)}},
      {{R(-4), R(-0.0)}, {R(0), R(-2)}},
      {{R(0), R(2)}, {R(1), R(1)}},
      {{R(-0.0), R(2)}, {R(1), R(1)}},
      {{R(0), R(0)}, {R(0), R(0)}},
      {{R(-0.0), R(-0.0)}, {R(0), R(-0.0)}},
      {{-inf, R(1)}, {R(0), inf}},
      {{inf, R(-1)}, {inf, R(-0.0)}},
      {{nan, -inf}, {inf, -inf}},
      {{R(5), inf}, {inf, inf}},
      {{inf, nan}, {inf, nan}},
      {{-inf, nan}, {nan, inf}},
      {{nan, R(1)}, {nan, nan}},
      {{R(1), nan}, {nan, nan}},
  };
  for (const Row& r : rows) {
    C got{};
    ASSERT_EQ(f(&r.z, &got, 1), StatusOk) << name;
    auto same = [](R g, R w) { return std::isnan(w) ? std::isnan(g) : bitsOf(g) == bitsOf(w); };
    EXPECT_TRUE(same(got.re, r.want.re) && same(got.im, r.want.im))
        << name << " z = " << r.z.re << " + " << r.z.im << "i got " << got.re << " + " << got.im << "i";
  }
}

TEST(VmComplexSqrt, SpecialValuesCutsAndScaling) {
  sqrtSpecials<Complex32f>(ovksSqrt_32fc_A24, "A24");
  sqrtSpecials<Complex32f>(ovksSqrt_32fc_A21, "A21");
  sqrtSpecials<Complex64f>(ovksSqrt_64fc_A53, "A53");
  sqrtSpecials<Complex64f>(ovksSqrt_64fc_A50, "A50");
  // The fast slots hold the lower-accuracy kernels.
  const std::vector<Complex64f> z = samplePoints<Complex64f>(kUnary[0], 96);
  std::vector<Complex64f> a(z.size()), b(z.size());
  ovksSqrt_64fc_A50(z.data(), a.data(), static_cast<int>(z.size()));
  ovksSqrt_64fc_A26(z.data(), b.data(), static_cast<int>(z.size()));
  for (std::size_t i = 0; i < z.size(); ++i) ASSERT_EQ(bitsOf(a[i].im), bitsOf(b[i].im));
  const std::vector<Complex32f> zf = samplePoints<Complex32f>(kUnary[0], 97);
  std::vector<Complex32f> af(zf.size()), bf(zf.size());
  ovksSqrt_32fc_A21(zf.data(), af.data(), static_cast<int>(zf.size()));
  ovksSqrt_32fc_A11(zf.data(), bf.data(), static_cast<int>(zf.size()));
  for (std::size_t i = 0; i < zf.size(); ++i) ASSERT_EQ(bitsOf(af[i].re), bitsOf(bf[i].re));
  // A part smaller by more than the precision leaves |z|^2 alone.
  const Complex64f e{1.0, std::ldexp(1.0, -100)};
  Complex64f r{};
  // The root is 1 + (2^-100 / 2)i = 1 + 2^-101 i. Both parts are powers of two and are asked for
  // exactly, even though this is the class held to only 4 ulps.
  ovksSqrt_64fc_A50(&e, &r, 1);
  EXPECT_EQ(r.re, 1.0);
  EXPECT_EQ(r.im, std::ldexp(1.0, -101));
  // Here |z| + |x| would be about 2.4e308, past the largest double. The root is sqrt(1.2071e308) =
  // 1.0987e154 and 1e308 / (2 * 1.0987e154) = 4.551e153; the tolerances allow for the few digits
  // written out.
  const Complex64f big{1e308, 1e308};
  ovksSqrt_64fc_A50(&big, &r, 1);
  EXPECT_NEAR(r.re / 1.0987e154, 1.0, 1e-4);
  EXPECT_NEAR(r.im / 4.551e153, 1.0, 1e-3);
}

TEST(VmComplexSqrt, ChecksStateAndInPlace) {
  const Unary<Complex32f> f32[] = {ovksSqrt_32fc_A21, ovksSqrt_32fc_A24, ovksSqrt_32fc_A11};
  const Unary<Complex64f> f64[] = {ovksSqrt_64fc_A50, ovksSqrt_64fc_A53, ovksSqrt_64fc_A26};
  const std::vector<Complex64f> z = samplePoints<Complex64f>(kUnary[0], 98);
  const std::vector<Complex32f> zf = samplePoints<Complex32f>(kUnary[0], 99);
  for (int k = 0; k < 3; ++k) {
    ovktest::Guarded<Complex64f> d(2);
    d.fill(Complex64f{9, 9});
    d.snapshot();
    EXPECT_EQ(f64[k](nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(f64[k](z.data(), d.data(), -1), StatusBadSize);
    EXPECT_EQ(f64[k](nullptr, d.data(), 1), StatusNullPointer);
    EXPECT_EQ(f64[k](z.data(), nullptr, 1), StatusNullPointer);
    EXPECT_EQ(f32[k](nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(f32[k](zf.data(), nullptr, 1), StatusNullPointer);
    EXPECT_TRUE(d.unchanged());
    std::vector<Complex64f> apart(z.size()), inPlace = z;
    f64[k](z.data(), apart.data(), static_cast<int>(z.size()));
    {
      ovktest::FpEnvGuard env;
      ovktest::setMxcsr(0x1F80u | 0x6000u | 0x8040u);  // toward zero, FTZ, DAZ
      // This call changes two things at once, the shared buffer and the SIMD modes, while apart
      // was computed with separate buffers under the modes in force before. The equality below
      // therefore covers both.
      f64[k](inPlace.data(), inPlace.data(), static_cast<int>(z.size()));
      EXPECT_EQ(ovktest::getMxcsr() & 0xFFFFu, 0x1F80u | 0x6000u | 0x8040u) << "restored whole";
    }
    for (std::size_t i = 0; i < z.size(); ++i) {
      ASSERT_EQ(bitsOf(apart[i].re), bitsOf(inPlace[i].re)) << k << " " << i;
      ASSERT_EQ(bitsOf(apart[i].im), bitsOf(inPlace[i].im)) << k << " " << i;
    }
    std::vector<Complex32f> apartF(zf.size()), inPlaceF = zf;
    f32[k](zf.data(), apartF.data(), static_cast<int>(zf.size()));
    f32[k](inPlaceF.data(), inPlaceF.data(), static_cast<int>(zf.size()));
    for (std::size_t i = 0; i < zf.size(); ++i) ASSERT_EQ(bitsOf(apartF[i].im), bitsOf(inPlaceF[i].im));
    // Whole vectors and the padded last one compute alike: one element at a
    // time equals every length, and nothing past the end is touched.
    for (int n = 1; n <= 40; ++n) {
      ovktest::Guarded<Complex64f> gs(n), gd(n);
      gs.assign(std::vector<Complex64f>(z.begin(), z.begin() + n));
      f64[k](gs.data(), gd.data(), n);
      ovktest::Guarded<Complex32f> hs(n), hd(n);
      hs.assign(std::vector<Complex32f>(zf.begin(), zf.begin() + n));
      f32[k](hs.data(), hd.data(), n);
      for (int i = 0; i < n; ++i) {
        Complex64f one{};
        f64[k](&z[i], &one, 1);
        ASSERT_EQ(bitsOf(gd[i].re), bitsOf(one.re)) << n << " " << i;
        ASSERT_EQ(bitsOf(gd[i].im), bitsOf(one.im)) << n << " " << i;
        Complex32f onef{};
        f32[k](&zf[i], &onef, 1);
        ASSERT_EQ(bitsOf(hd[i].re), bitsOf(onef.re)) << n << " " << i;
        ASSERT_EQ(bitsOf(hd[i].im), bitsOf(onef.im)) << n << " " << i;
      }
      EXPECT_TRUE(gd.canariesIntact() && hd.canariesIntact());
    }
  }
}

// ---- natural logarithm (lower-accuracy and fast classes) ---------------------------

void refLn(mpfr_ptr re, mpfr_ptr im, double x, double y) {
  // The real part is log|z| and the imaginary part the angle in (-pi, pi], or -pi when y is -0.0
  // and x negative. It is refLog10 without the change of base.
  M xx(x), yy(y), t;
  mpfr_hypot(t, xx, yy, N);
  mpfr_log(re, t, N);
  mpfr_atan2(im, yy, xx, N);
}

TEST(VmComplexLn, AccuracyAgainstMpfr) {
  // Exponents up to 480 in size stay inside the range of ordinary elements named below, so these
  // random points do not take the path for special ones.
  std::vector<double> a = randomParts<double>(4000, 0x1p-480, 0x1p480, 820),
                      b = randomParts<double>(4000, 0x1p-480, 0x1p480, 821);
  const std::vector<double> c = randomParts<double>(4000, 0.5, 2.0, 822), d = randomParts<double>(4000, 1e-3, 1.0, 823);
  a.insert(a.end(), c.begin(), c.end());
  b.insert(b.end(), d.begin(), d.end());
  // The special-element path: parts outside [2^-500, 2^500), zeros,
  // subnormals; and |z| near 1, where |z|^2 - 1 is formed exactly.
  const double big = 0x1p600, tiny = 0x1p-600, sub = 5e-320;
  // xs and ys are read in pairs by index and must keep the same length, since the loop takes its
  // count from xs.
  const double xs[] = {1e300, 1.0, 0.0, -0.0, sub, -sub, big, 3.0, tiny, -1.0, 0.6, 1.0, 0.999999, -0.8, 1e-310, 2.0};
  const double ys[] = {1e300, sub, 1.0, -2.0, 1.0, -3.0, 3.0, tiny, tiny, 1e-200, 0.8, 1e-10, 1e-3, -0.6, 1e-310, -1e-300};
  for (std::size_t i = 0; i < sizeof xs / sizeof xs[0]; ++i) {
    a.push_back(xs[i]);
    b.push_back(ys[i]);
  }
  // Rounding leaves |z|^2 within about 1e-16 of 1 at these points, so the real part of the
  // logarithm is tiny beside an angle of up to pi. componentError may then judge it against the
  // modulus of the logarithm.
  for (double t = 0.05; t < 6.3; t += 0.05) {  // around the unit circle
    a.push_back(std::cos(t));
    b.push_back(std::sin(t));
  }
  std::vector<Complex64f> z(a.size()), out(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) z[i] = Complex64f{a[i], b[i]};
  const struct {
    Unary<Complex64f> f;
    const char* name;
    double bound;
  } cls[] = {{ovksLn_64fc_A50, "Ln_64fc_A50", 4.0}, {ovksLn_64fc_A26, "Ln_64fc_A26", 0x1p27}};
  for (const auto& c : cls) {
    ASSERT_EQ(c.f(z.data(), out.data(), static_cast<int>(z.size())), StatusOk);
    Tally<Complex64f> t{c.name, c.bound};
    for (std::size_t i = 0; i < z.size(); ++i) {
      M re, im;
      refLn(re, im, z[i].re, z[i].im);
      t.check(re, im, z[i], out[i]);
    }
  }
}

TEST(VmComplexLn, SpecialValuesCutsAndChecks) {
  const double pi = 3.141592653589793, pi2 = 1.5707963267948966, pi4 = 0.7853981633974483;
  const Special rows[] = {
      {nullptr, 1.0, 0.0, 0.0, 0.0},
      {nullptr, -1.0, 0.0, 0.0, pi},
      {nullptr, -1.0, -0.0, 0.0, -pi},
      {nullptr, 0.0, 0.0, -kInf, 0.0},
      {nullptr, -0.0, 0.0, -kInf, pi},
      {nullptr, 0.0, -0.0, -kInf, -0.0},
      {nullptr, -0.0, -0.0, -kInf, -pi},
      {nullptr, 0.0, 1.0, 0.0, pi2},
      {nullptr, kInf, 2.0, kInf, 0.0},
      {nullptr, -kInf, 2.0, kInf, pi},
      {nullptr, kInf, kInf, kInf, pi4},
      {nullptr, -kInf, -kInf, kInf, -2.356194490192345},
      {nullptr, kNaN, kInf, kInf, kNaN},
      {nullptr, kNaN, 1.0, kNaN, kNaN},
      {nullptr, 1.0, kNaN, kNaN, kNaN},
      {nullptr, kInf, kNaN, kInf, kNaN},
  };
  // Both classes run the same rows, so the lower one gets no allowance at special values: at most
  // one step of difference, and exact signs of zeros and infinities.
  for (auto f : {ovksLn_64fc_A50, ovksLn_64fc_A26}) {
    for (const Special& s : rows) {
      const Complex64f z{s.x, s.y};
      Complex64f r{};
      // The logarithm of zero is -inf and still returns StatusOk; an infinite result raises no
      // warning in these functions.
      EXPECT_EQ(f(&z, &r, 1), StatusOk);
      EXPECT_TRUE(sameValue(r.re, s.re) && sameValue(r.im, s.im))
          << "z = " << s.x << " + " << s.y << "i: got " << r.re << " + " << r.im << "i";
    }
    const Complex64f big{1e300, 1e300};
    Complex64f r{};
    f(&big, &r, 1);
    // |z|^2 would be 2e600 and overflow, while the expected logarithm is only about 691.1. For A26
    // the tolerance of 1e-12 is far tighter than 2^27 ulps, which at this size would be about
    // 1.5e-5.
    EXPECT_NEAR(r.re, std::log(std::sqrt(2.0) * 1e300), 1e-12);
    EXPECT_NEAR(r.im, pi4, 1e-15);
    // Checks, lengths and in place: one element at a time equals a whole
    // call for every length around the blocks.
    const std::vector<Complex64f> z = samplePoints<Complex64f>(kUnary[12], 120);
    ovktest::Guarded<Complex64f> d(3);
    d.fill(Complex64f{5, 5});
    d.snapshot();
    EXPECT_EQ(f(nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(f(z.data(), d.data(), -4), StatusBadSize);
    EXPECT_EQ(f(nullptr, d.data(), 1), StatusNullPointer);
    EXPECT_EQ(f(z.data(), nullptr, 1), StatusNullPointer);
    EXPECT_TRUE(d.unchanged());
    std::vector<Complex64f> one(z.size()), all(z.size()), inPlace = z;
    // The one-element results are the reference for three other calls: the whole array, the array
    // in place and the array under changed modes.
    for (std::size_t i = 0; i < z.size(); ++i) f(&z[i], &one[i], 1);
    f(z.data(), all.data(), static_cast<int>(z.size()));
    f(inPlace.data(), inPlace.data(), static_cast<int>(z.size()));
    for (std::size_t i = 0; i < z.size(); ++i) {
      ASSERT_EQ(bitsOf(all[i].re), bitsOf(one[i].re));
      ASSERT_EQ(bitsOf(all[i].im), bitsOf(one[i].im));
      ASSERT_EQ(bitsOf(inPlace[i].re), bitsOf(one[i].re));
    }
    {
      ovktest::FpEnvGuard env;
      ovktest::setMxcsr(0x1F80u | 0x6000u | 0x8040u);
      // 0x007F sets the x87 to 24-bit precision with its exceptions masked. Left in force, it
      // would cut extended intermediates to single precision, and the comparison below would show
      // it.
      ovktest::setX87Control(0x007F);
      f(z.data(), all.data(), static_cast<int>(z.size()));
      EXPECT_EQ(ovktest::getMxcsr() & 0xFFFFu, 0x1F80u | 0x6000u | 0x8040u);
      EXPECT_EQ(ovktest::getX87Control(), 0x007F);
    }
    // all was overwritten by the call under the changed modes, so this compares that run with the
    // one-element results computed before.
    for (std::size_t i = 0; i < z.size(); ++i) ASSERT_EQ(bitsOf(all[i].im), bitsOf(one[i].im)) << "modes forced";
  }
}

}  // namespace
