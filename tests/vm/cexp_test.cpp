// Single-precision complex exponential exports against MPFR (each part
// within its class bound, a part that cancels measured against |e^z|), the
// vector-range borders, the special-value table, the overflow status and
// its exemptions, the classes' shared kernel, lengths, odd addresses, in
// place, the caller's floating-point state and the argument checks.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "ovkvm.h"
#include "vm/complex_lanes.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using Fn = StatusCode (*)(const Complex32f*, Complex32f*, int);
constexpr float kInf = std::numeric_limits<float>::infinity();
// The double tests use this float NaN too; widening it gives a quiet double NaN.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Owns one MPFR number and clears it on scope exit, also when a failed assertion returns early.
// The conversion lets it stand wherever MPFR takes an mpfr_ptr. Do not copy it: a copy would share
// the same limbs, and both destructors would free them.
struct M {
  mpfr_t v;
  M() { mpfr_init2(v, ovktest::kRefPrecision); }
  ~M() { mpfr_clear(v); }
  operator mpfr_ptr() { return v; }
};

// Error of one part in ulps of the part, or of |e^z| where that is smaller
// (a part that cancels near a zero of the cosine or sine).
template <class R>
double partError(mpfr_ptr exact, mpfr_ptr mag, R got) {
  constexpr long kDigits = std::numeric_limits<R>::digits;
  constexpr long kTiny = std::numeric_limits<R>::min_exponent - kDigits;  // the smallest subnormal
  const double own = ovktest::ulpError(exact, got);
  // An infinite or NaN result has no meaningful difference from the exact value, so the verdict is
  // left to ulpError.
  if (!std::isfinite(got)) return own;
  M diff;
  mpfr_sub_d(diff, exact, static_cast<double>(got), MPFR_RNDN);
  const long e = mpfr_get_exp(mag);  // |e^z| in [2^(e-1), 2^e)
  // For float, a magnitude of 1 has e = 1 and gives an ulp of 2^(1-24) = 2^-23. The lower limit is
  // -125 - 24 = -149, the exponent of the smallest float subnormal, because the grid gets no finer
  // for smaller magnitudes.
  const double ulp = std::ldexp(1.0, static_cast<int>(std::max(e - kDigits, kTiny)));
  return std::min(own, std::fabs(mpfr_get_d(diff, MPFR_RNDN)) / ulp);
}

template <class C>
double worstError(StatusCode (*f)(const C*, C*, int), const std::vector<C>& z) {
  std::vector<C> r(z.size());
  f(z.data(), r.data(), static_cast<int>(z.size()));
  double worst = 0;
  M x, y, mag, c, s;
  for (std::size_t i = 0; i < z.size(); ++i) {
    mpfr_set_d(x, z[i].re, MPFR_RNDN);
    mpfr_set_d(y, z[i].im, MPFR_RNDN);
    mpfr_exp(mag, x, MPFR_RNDN);
    mpfr_sin_cos(s, c, y, MPFR_RNDN);
    mpfr_mul(c, c, mag, MPFR_RNDN);
    mpfr_mul(s, s, mag, MPFR_RNDN);
    worst = std::max(worst, std::max(partError(c, mag, r[i].re), partError(s, mag, r[i].im)));
  }
  return worst;
}

std::vector<Complex32f> sample(float x0, float x1, float y0, float y1, int n, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<float> ux(x0, x1), uy(y0, y1);
  std::vector<Complex32f> z(n);
  // Braces evaluate from left to right, so the real part is drawn first and a given seed yields
  // the same points on repeated runs.
  for (auto& v : z) v = Complex32f{ux(rng), uy(rng)};
  return z;
}

TEST(VmComplexExp32, AccuracyAgainstMpfr) {
  const float up10k = std::nextafter(10000.0f, kInf);
  // The spans sit on both sides of the places where the method changes: 10000 in the imaginary
  // part, and about 87.3365 in the real part. Others cover results in the float subnormal range
  // near x = -103 and arguments so small that the result is close to 1.
  struct {
    float x0, x1, y0, y1;
  } spans[] = {{-2, 2, -4, 4},          {-103, 88, -10, 10},      {-80, 80, -10000, 10000},
               {-1, 1, 9990, 10000},    {-1, 1, up10k, 1e5f},     {-1, 1, 131000, 132000},
               {-1, 1, 8388600, 8388620}, {-1, 1, 1e9f, 1e20f},   {86, 87.3365f, -3, 3},
               {87.34f, 88.7f, -3, 3},  {-103.9f, -87, -3, 3},    {-1e-30f, 1e-30f, -1e-30f, 1e-30f}};
  const struct {
    const char* name;
    Fn f;
    double bound;
  } classes[] = {{"A24", ovksExp_32fc_A24, 1.0}, {"A21", ovksExp_32fc_A21, 4.0}};
  for (const auto& k : classes) {
    double worst = 0;
    // Restarts for the second class, so both classes are measured on identical points.
    int seed = 1;
    for (const auto& s : spans) {
      const double e = worstError(k.f, sample(s.x0, s.x1, s.y0, s.y1, 3000, seed++));
      EXPECT_LE(e, k.bound) << k.name << " x in [" << s.x0 << ", " << s.x1 << "], y in [" << s.y0 << ", " << s.y1
                            << "]";
      worst = std::max(worst, e);
    }
    std::printf("Exp_32fc %s max error %.3f ulp\n", k.name, worst);
  }
}

// Compares bits, so 0 and -0 differ and two NaNs with the same pattern are equal.
bool same(Complex32f a, Complex32f b) { return bitsOf(a.re) == bitsOf(b.re) && bitsOf(a.im) == bitsOf(b.im); }

TEST(VmComplexExp32, SpecialValuesAndStatus) {
  // Two pairs of adjacent floats. The first, near 708.4, is where the high accuracy class starts
  // to report overflow; the second, near 87.3365, is where the vector range ends.
  const float x708 = fromBits<float>(0x44311957u), x708up = fromBits<float>(0x44311958u);
  const float x87 = fromBits<float>(0x42AEAC4Fu), x87up = fromBits<float>(0x42AEAC50u);
  const float snan = fromBits<float>(0x7F800001u);
  // {z, want (both classes), HA status, LA status}; a NaN part is checked
  // for NaN only.
  struct {
    Complex32f z, w;
    StatusCode ha, la;
  } rows[] = {
      {{0, 0}, {1, 0}, StatusOk, StatusOk},
      {{-0.0f, -0.0f}, {1, -0.0f}, StatusOk, StatusOk},
      {{100, 1}, {kInf, kInf}, StatusOk, StatusOverflowMet},
      {{100, 0}, {kInf, 0}, StatusOk, StatusOk},
      {{100, -0.0f}, {kInf, -0.0f}, StatusOk, StatusOk},
      {{x708, 1}, {kInf, kInf}, StatusOk, StatusOverflowMet},
      {{x708up, 1}, {kInf, kInf}, StatusOverflowMet, StatusOverflowMet},
      {{x708up, -2}, {-kInf, -kInf}, StatusOverflowMet, StatusOverflowMet},
      {{-x708up, 2}, {-0.0f, 0}, StatusOk, StatusOk},
      {{kInf, 1}, {kInf, kInf}, StatusOk, StatusOk},
      {{-kInf, 1}, {0, 0}, StatusOk, StatusOk},
      {{-kInf, -1}, {0, -0.0f}, StatusOk, StatusOk},
      {{kInf, kInf}, {kInf, kNaN}, StatusOk, StatusOk},
      {{-kInf, -kInf}, {0, -0.0f}, StatusOk, StatusOk},
      {{-kInf, kNaN}, {0, 0}, StatusOk, StatusOk},
      {{1, kInf}, {kNaN, kNaN}, StatusOk, StatusOk},
      {{kNaN, 0}, {kNaN, 0}, StatusOk, StatusOk},
      {{0, kNaN}, {kNaN, kNaN}, StatusOk, StatusOk},
      {{snan, 1}, {kNaN, kNaN}, StatusOk, StatusOk},
      {{kNaN, -kInf}, {kNaN, kNaN}, StatusOk, StatusOk},
      {{-200, 1}, {0, 0}, StatusOk, StatusOk},
      {{-200, -2}, {-0.0f, -0.0f}, StatusOk, StatusOk},
  };
  // The two classes give the same values but not the same status. At x = 100 both return
  // infinities, yet only the lower class reports; the high accuracy class stays at StatusOk up to
  // x708. With a zero imaginary part neither reports. Underflowing results keep the signs of the
  // cosine and sine: for z = (-200, -2) both are negative, so both parts are -0.
  for (const auto& r : rows) {
    for (int c = 0; c < 2; ++c) {
      Complex32f out{};
      const StatusCode st = (c ? ovksExp_32fc_A21 : ovksExp_32fc_A24)(&r.z, &out, 1);
      EXPECT_EQ(st, c ? r.la : r.ha) << r.z.re << " " << r.z.im << " class " << c;
      for (int p = 0; p < 2; ++p) {
        const float g = p ? out.im : out.re, w = p ? r.w.im : r.w.re;
        if (std::isnan(w)) {
          // A NaN's payload is left open, but its quiet bit must be set, also when the input was
          // signaling.
          EXPECT_TRUE(std::isnan(g) && (bitsOf(g) & 0x00400000u)) << r.z.re << " " << r.z.im << " part " << p;
        } else {
          EXPECT_EQ(bitsOf(g), bitsOf(w)) << r.z.re << " " << r.z.im << " part " << p << " class " << c;
        }
      }
    }
  }
  // Borders: the last inputs of the vector range and the first beyond it.
  for (Fn f : {ovksExp_32fc_A24, ovksExp_32fc_A21}) {
    const Complex32f z[] = {{x87, 0.5f}, {x87up, 0.5f}, {-100, 1}, {0.5f, 10000}, {0.5f, std::nextafter(10000.0f, kInf)}};
    Complex32f out[5];
    EXPECT_EQ(f(z, out, 5), StatusOk);
    // Recomputes the five points against the reference with the bound of the class under test, so
    // the values just beyond the vector range are held to the same accuracy as those inside.
    EXPECT_LE(worstError(f, std::vector<Complex32f>(z, z + 5)), f == ovksExp_32fc_A24 ? 1.0 : 4.0);
    EXPECT_TRUE(std::isfinite(out[0].re) && std::isfinite(out[1].re));
    EXPECT_NE(out[2].re, 0.0f) << "e^-100 is a float subnormal";
    EXPECT_LT(std::fabs(out[2].re), 1e-38f);
  }
  // The last reporting element's status, every element written.
  const Complex32f many[] = {{1, 1}, {800, 1}, {2, 2}, {-900, 0.5f}, {3, 3}, {kInf, 1}};
  Complex32f out[6];
  EXPECT_EQ(ovksExp_32fc_A24(many, out, 6), StatusOverflowMet);
  EXPECT_TRUE(std::isinf(out[1].re) && std::isinf(out[1].im));
  EXPECT_EQ(bitsOf(out[3].re), 0u);
  for (int i : {0, 2, 4}) EXPECT_TRUE(std::isfinite(out[i].re) && std::isfinite(out[i].im));
}

TEST(VmComplexExp32, ClassesLengthsAddressesAndState) {
  std::vector<Complex32f> z = sample(-90, 90, -12000, 12000, 200, 7);
  // Plants one element for each kind of special handling among ordinary ones. The real part 800
  // lies above 708.4, so the high accuracy class reports overflow as well; at the 90 where the
  // random samples end it would not.
  z[5] = Complex32f{kNaN, 1};
  z[40] = Complex32f{1, 1e20f};
  z[77] = Complex32f{800, -3};
  const int n = static_cast<int>(z.size());
  std::vector<Complex32f> la(n), fast(n), ha(n);
  EXPECT_EQ(ovksExp_32fc_A21(z.data(), la.data(), n), StatusOverflowMet);
  EXPECT_EQ(ovksExp_32fc_A11(z.data(), fast.data(), n), StatusOverflowMet);
  EXPECT_EQ(ovksExp_32fc_A24(z.data(), ha.data(), n), StatusOverflowMet);
  // The low and fast classes must agree bit for bit, the NaN element included.
  for (int i = 0; i < n; ++i) ASSERT_TRUE(same(la[i], fast[i])) << i;
  // Every element equals its own one-element call: the special lanes leave
  // their neighbours alone and the tail computes as the blocks do.
  for (Fn f : {ovksExp_32fc_A21, ovksExp_32fc_A24}) {
    std::vector<Complex32f> all(n);
    f(z.data(), all.data(), n);
    for (int i = 0; i < n; ++i) {
      Complex32f one;
      f(&z[i], &one, 1);
      ASSERT_TRUE(same(one, all[i])) << i;
    }
    // The lengths lie at and around 8, 16 and 32, so calls with a full block, a partial one and a
    // remainder all occur.
    for (int len : {1, 7, 9, 15, 16, 17, 31, 32, 33}) {
      for (std::size_t shift : {0, 1, 3}) {
        // Source and destination at odd byte addresses, the end on a guard.
        ovktest::GuardedBytes src(len * sizeof(Complex32f) + shift), dst(len * sizeof(Complex32f) + shift);
        // Copies from element 3, so elements take other lanes than in the full run; the results
        // must still match all[3 + i].
        std::memcpy(src.data() + shift, z.data() + 3, len * sizeof(Complex32f));
        auto* s = reinterpret_cast<const Complex32f*>(src.data() + shift);
        auto* d = reinterpret_cast<Complex32f*>(dst.data() + shift);
        f(s, d, len);
        EXPECT_TRUE(dst.canariesIntact());
        for (int i = 0; i < len; ++i) {
          Complex32f got;
          // The address may be misaligned for a float, so the result is read through memcpy rather
          // than through the pointer.
          std::memcpy(&got, dst.data() + shift + i * sizeof(Complex32f), sizeof(got));
          ASSERT_TRUE(same(got, all[3 + i])) << len << " " << shift << " " << i;
        }
        // In place equals apart.
        f(reinterpret_cast<Complex32f*>(src.data() + shift), reinterpret_cast<Complex32f*>(src.data() + shift), len);
        ASSERT_EQ(std::memcmp(src.data() + shift, dst.data() + shift, len * sizeof(Complex32f)), 0) << len;
      }
    }
    // The caller's state comes back; toward-zero rounding and flush-to-zero
    // do not reach the computation.
    ovktest::FpEnvGuard env;
    // 0x1F80 is the default with all exceptions masked, 0x6000 selects rounding toward zero, and
    // 0x8040 turns on flush-to-zero and denormals-are-zero. The results must still equal those
    // computed under the default state.
    ovktest::setMxcsr(0x1F80u | 0x6000u | 0x8040u);
    std::vector<Complex32f> again(n);
    f(z.data(), again.data(), n);
    // The mask covers the six sticky flag bits too, so the call must not leave exception flags
    // behind in the caller's register.
    EXPECT_EQ(ovktest::getMxcsr() & 0xFFFFu, 0x1F80u | 0x6000u | 0x8040u);
    ovktest::setMxcsr(0x1F80u);
    for (int i = 0; i < n; ++i) ASSERT_TRUE(same(again[i], all[i])) << i;
    // This control word sets 53-bit precision and unmasks invalid, zero-divide and overflow, so an
    // x87 instruction raising one of these under it would trap. The word must come back unchanged;
    // 0x037F afterwards is the x87 default.
    ovktest::setX87Control(0x0272);
    f(z.data(), again.data(), n);
    EXPECT_EQ(ovktest::getX87Control(), 0x0272);
    ovktest::setX87Control(0x037F);
  }
}

TEST(VmComplexExp32, ArgumentChecks) {
  for (Fn f : {ovksExp_32fc_A21, ovksExp_32fc_A24, ovksExp_32fc_A11}) {
    ovktest::Guarded<Complex32f> src(4), dst(4);
    src.fill(Complex32f{0.5f, 0.25f});
    dst.fill(Complex32f{7, 7});
    dst.snapshot();
    // Null pointers with length 0 give StatusBadSize, which fixes the order of the checks: length
    // first, then pointers.
    EXPECT_EQ(f(nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(f(src.data(), dst.data(), -3), StatusBadSize);
    EXPECT_EQ(f(nullptr, dst.data(), 1), StatusNullPointer);
    EXPECT_EQ(f(src.data(), nullptr, 1), StatusNullPointer);
    // The snapshot was taken before the calls, so this proves that a rejected call writes nothing
    // to the destination.
    EXPECT_TRUE(dst.unchanged());
  }
}

// ---- double precision, high accuracy -----------------------------------------------

TEST(VmComplexExp64, HighAccuracyAgainstMpfr) {
  const double pi = 3.141592653589793;
  // The span around pi/2 makes the real part almost vanish, which is where partError switches to
  // the ulp of |e^z|. The pairs of spans around 512 cross that limit in either part, and those
  // near -745 and 709.78 reach subnormal results and the largest finite ones.
  struct {
    double x0, x1, y0, y1;
  } spans[] = {{-2, 2, -4, 4},          {-511.99, 511.99, -511.99, 511.99}, {-1, 1, pi / 2 - 1e-6, pi / 2 + 1e-6},
               {-1, 1, 511, 513},       {511, 513, -3, 3},                  {-513, -511, -3, 3},
               {-745, -700, -3, 3},     {700, 709.78, -3, 3},               {-1, 1, 1e5, 1e300},
               {-1e-300, 1e-300, -1e-300, 1e-300}};
  std::mt19937_64 rng(53);
  double worst = 0;
  for (const auto& sp : spans) {
    std::uniform_real_distribution<double> ux(sp.x0, sp.x1), uy(sp.y0, sp.y1);
    std::vector<Complex64f> z(3000);
    for (auto& v : z) v = Complex64f{ux(rng), uy(rng)};
    const double e = worstError(ovksExp_64fc_A53, z);
    EXPECT_LE(e, 1.0) << "x in [" << sp.x0 << ", " << sp.x1 << "], y in [" << sp.y0 << ", " << sp.y1 << "]";
    worst = std::max(worst, e);
  }
  std::printf("Exp_64fc A53 max error %.3f ulp\n", worst);
}

TEST(VmComplexExp64, ValuesSignsStatusAndLengths) {
  const double pi = 3.141592653589793, tiny = std::numeric_limits<double>::denorm_min();
  const double inf = std::numeric_limits<double>::infinity();
  // The row with y = pi expects about 2.02e-16 rather than 0: the double nearest pi is off by
  // about 1.22e-16, and that sine is multiplied by e^0.5 = 1.6487. In the first row the exact
  // product 7.389 times the smallest subnormal rounds to 7 times it.
  struct {
    Complex64f z, w;
  } rows[] = {{{2, tiny}, {7.38905609893065, 7 * tiny}},
              {{0.5, pi}, {-1.6487212707001282, 2.0191012268490687e-16}},
              {{0.5, -pi / 2}, {1.0095506134245343e-16, -1.6487212707001282}},
              {{-511, 1e-300}, {1.189925434026365e-222, 0.0}},
              {{0, 0}, {1, 0}},
              {{-0.0, -0.0}, {1, -0.0}},
              {{1, 0}, {2.718281828459045, 0}},
              {{1, -0.0}, {2.718281828459045, -0.0}},
              {{-300, -0.0}, {std::exp(-300.0), -0.0}},
              // With y = -0 the imaginary part is -0 times the tail of e^x
              // summed after -0 times its head: a positive or zero tail
              // keeps -0, but a negative x too small to move e^x off 1
              // leaves the tail negative (x itself) and the ordered sum
              // gives +0.
              {{tiny, -0.0}, {1, -0.0}},
              {{1e-310, -0.0}, {1, -0.0}},
              {{-tiny, -0.0}, {1, 0.0}},
              {{-1e-310, -0.0}, {1, 0.0}},
              {{-1e-17, -0.0}, {1, 0.0}},
              {{-0x1p-53, -0.0}, {1 - 0x1p-53, -0.0}},
              {{710, 0}, {inf, 0}}};
  for (const auto& r : rows) {
    Complex64f out{};
    EXPECT_EQ(ovksExp_64fc_A53(&r.z, &out, 1), StatusOk);
    // Infinity needs its own branch, since the difference of two infinities is NaN and EXPECT_NEAR
    // would fail.
    if (std::isinf(r.w.re)) {
      EXPECT_EQ(out.re, r.w.re);
    } else {
      // The relative tolerance is tight: for an expected 1 it accepts the double below, 1.1e-16
      // away, but not the one above, 2.2e-16 away.
      EXPECT_NEAR(out.re, r.w.re, std::fabs(r.w.re) * 2e-16) << r.z.re << " " << r.z.im;
    }
    EXPECT_EQ(out.im, r.w.im) << r.z.re << " " << r.z.im;
    // The equality check before this one treats 0 and -0 as equal, so the sign is compared
    // separately.
    EXPECT_EQ(std::signbit(out.im), std::signbit(r.w.im)) << r.z.re << " " << r.z.im;
  }
  // The calls below take slices of this array. Element 0 overflows in its real part only: e^1000
  // is about 2e434, and multiplied by 1e-300 the imaginary part is still finite. One overflowing
  // part is enough for the status.
  const Complex64f warn[] = {{1000, 1e-300}, {711, 1}, {1, 1}, {kNaN, 1}, {1, kNaN}, {800, 0}};
  Complex64f out[6];
  EXPECT_EQ(ovksExp_64fc_A53(warn, out, 1), StatusOverflowMet);
  EXPECT_EQ(ovksExp_64fc_A53(warn + 1, out, 1), StatusOverflowMet);
  EXPECT_EQ(ovksExp_64fc_A53(warn + 2, out, 4), StatusOk) << "NaNs and a zero part never warn";
  EXPECT_EQ(ovksExp_64fc_A53(warn, out, 6), StatusOverflowMet);
  EXPECT_TRUE(std::isinf(out[0].re) && std::isinf(out[1].im) && std::isnan(out[3].re) && std::isinf(out[5].re));
  // Each element equals its one-element call, at odd addresses, in place.
  std::mt19937_64 rng(9);
  // Real parts up to 600 in magnitude pass 512 but stay below the overflow point near 709.78, so
  // both ranges occur among finite results.
  std::uniform_real_distribution<double> u(-600, 600);
  std::vector<Complex64f> z(40);
  for (auto& v : z) v = Complex64f{u(rng), u(rng)};
  z[4] = Complex64f{kNaN, 1};
  std::vector<Complex64f> all(z.size());
  ovksExp_64fc_A53(z.data(), all.data(), static_cast<int>(z.size()));
  for (std::size_t i = 0; i < z.size(); ++i) {
    Complex64f one;
    ovksExp_64fc_A53(&z[i], &one, 1);
    ASSERT_EQ(std::memcmp(&one, &all[i], sizeof(one)), 0) << i;
  }
  for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33}) {
    for (std::size_t shift : {0, 1, 5}) {
      ovktest::GuardedBytes src(len * sizeof(Complex64f) + shift), dst(len * sizeof(Complex64f) + shift);
      std::memcpy(src.data() + shift, z.data() + 2, len * sizeof(Complex64f));
      ovksExp_64fc_A53(reinterpret_cast<const Complex64f*>(src.data() + shift),
                       reinterpret_cast<Complex64f*>(dst.data() + shift), len);
      EXPECT_TRUE(dst.canariesIntact());
      ASSERT_EQ(std::memcmp(dst.data() + shift, all.data() + 2, len * sizeof(Complex64f)), 0) << len << " " << shift;
      auto* in = reinterpret_cast<Complex64f*>(src.data() + shift);
      ovksExp_64fc_A53(in, in, len);
      ASSERT_EQ(std::memcmp(src.data() + shift, dst.data() + shift, len * sizeof(Complex64f)), 0) << len;
    }
  }
  // The caller's registers come back; the x87 unit runs at 64 bits inside.
  {
    ovktest::FpEnvGuard env;
    // 0x027F limits the x87 unit to 53-bit precision, so the routine has to raise the precision
    // for its own work and put the caller's word back.
    ovktest::setX87Control(0x027F);
    // Clears the overflow mask bit, so an SSE overflow raised under the caller's settings would
    // trap. The samples keep e^x below about e^600, which a double can hold.
    ovktest::setMxcsr(0x1F80u & ~0x0400u);
    std::vector<Complex64f> again(z.size());
    ovksExp_64fc_A53(z.data(), again.data(), static_cast<int>(z.size()));
    EXPECT_EQ(ovktest::getX87Control(), 0x027F);
    // The mask leaves out the six sticky flags: the call may raise flags here, but must restore
    // the rounding, mask and flush bits.
    EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, 0x1F80u & ~0x0400u);
  }
  ovktest::Guarded<Complex64f> s4(4), d4(4);
  s4.fill(Complex64f{0.5, 0.25});
  d4.fill(Complex64f{7, 7});
  d4.snapshot();
  EXPECT_EQ(ovksExp_64fc_A53(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksExp_64fc_A53(s4.data(), d4.data(), -1), StatusBadSize);
  EXPECT_EQ(ovksExp_64fc_A53(nullptr, d4.data(), 1), StatusNullPointer);
  EXPECT_EQ(ovksExp_64fc_A53(s4.data(), nullptr, 1), StatusNullPointer);
  EXPECT_TRUE(d4.unchanged());
}

// ---- double precision, lower accuracy and fast (one kernel) --------------------------

using Fn64 = StatusCode (*)(const Complex64f*, Complex64f*, int);

TEST(VmComplexExp64, LowerAccuracyAgainstMpfr) {
  const double xb = fromBits<double>(0x4086232AFFFFFFFFull);  // the last x of the vector range
  // The spans meet at the limits of the vector range: xb for the real part, and a point near
  // 65536.0034 for the imaginary part. Beyond these the other code paths take over and are held to
  // the same 4 ulp. The last two spans use arguments so small that the result is close to 1.
  struct {
    double x0, x1, y0, y1;
  } spans[] = {{-2, 2, -4, 4},           {-708, 708, -65536, 65536}, {-1, 1, 65530, 65536.0034},
               {-1, 1, 65536.0035, 70000}, {-1, 1, 1e5, 1e300},      {-1, 1, 8388600, 8388620},
               {xb - 1, xb, -3, 3},      {708.396, 709.78, -3, 3},   {-745, -708.396, -3, 3},
               {-1e-300, 1e-300, -1e-300, 1e-300}, {-1, 1, 0x1p-1000, 0x1p-1000 * 3}};
  std::mt19937_64 rng(50);
  double worst = 0;
  for (const auto& sp : spans) {
    std::uniform_real_distribution<double> ux(sp.x0, sp.x1), uy(sp.y0, sp.y1);
    std::vector<Complex64f> z(3000);
    for (auto& v : z) v = Complex64f{ux(rng), uy(rng)};
    const double e = worstError(ovksExp_64fc_A50, z);
    EXPECT_LE(e, 4.0) << "x in [" << sp.x0 << ", " << sp.x1 << "], y in [" << sp.y0 << ", " << sp.y1 << "]";
    worst = std::max(worst, e);
  }
  std::printf("Exp_64fc A50 max error %.3f ulp\n", worst);
}

TEST(VmComplexExp64, LowerAccuracyValuesAndStatus) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  const double snan = fromBits<double>(0x7FF0000000000001ull), dmax = std::numeric_limits<double>::max();
  const double xb = fromBits<double>(0x4086232AFFFFFFFFull);
  // {z, want, status}; a NaN part is checked for a quiet NaN, a finite
  // nonzero part within 4 ulps.
  struct {
    Complex64f z, w;
    StatusCode st;
  } rows[] = {
      {{0, 0}, {1, 0}, StatusOk},
      {{0, -0.0}, {1, -0.0}, StatusOk},
      {{-0.0, -0.0}, {1, -0.0}, StatusOk},
      {{710, 0}, {inf, 0}, StatusOk},
      {{710, -0.0}, {inf, -0.0}, StatusOk},
      {{711, 1}, {inf, inf}, StatusOverflowMet},
      {{711, -2}, {-inf, -inf}, StatusOverflowMet},
      {{3000, 1}, {inf, inf}, StatusOverflowMet},
      {{-3000, 1}, {0, 0}, StatusOk},
      {{inf, 1}, {inf, inf}, StatusOk},
      {{inf, -2}, {-inf, -inf}, StatusOk},
      {{-inf, 1}, {0, 0}, StatusOk},
      {{-inf, -1}, {0, -0.0}, StatusOk},
      {{inf, inf}, {inf, nan}, StatusOk},
      {{-inf, -inf}, {0, -0.0}, StatusOk},
      {{-inf, inf}, {0, 0}, StatusOk},
      {{-inf, nan}, {0, 0}, StatusOk},
      {{1, inf}, {nan, nan}, StatusOk},
      {{1, nan}, {nan, nan}, StatusOk},
      {{0, inf}, {nan, nan}, StatusOk},
      {{nan, 0}, {nan, 0}, StatusOk},
      {{nan, -0.0}, {nan, -0.0}, StatusOk},
      {{nan, 1}, {nan, nan}, StatusOk},
      {{snan, 1}, {nan, nan}, StatusOk},
      {{1, snan}, {nan, nan}, StatusOk},
      {{snan, 0}, {nan, 0}, StatusOk},
  };
  for (Fn64 f : {ovksExp_64fc_A50, ovksExp_64fc_A26}) {
    // Overflow is reported for finite z only: (711, 1) reports it, while (inf, 1) returns the same
    // infinities with StatusOk. A real part of minus infinity gives zeros even when the imaginary
    // part is NaN or infinite, and a zero imaginary part survives a NaN real part with its sign.
    for (const auto& r : rows) {
      Complex64f out{};
      EXPECT_EQ(f(&r.z, &out, 1), r.st) << r.z.re << " " << r.z.im;
      for (int p = 0; p < 2; ++p) {
        const double g = p ? out.im : out.re, w = p ? r.w.im : r.w.re;
        if (std::isnan(w)) {
          EXPECT_TRUE(std::isnan(g) && (bitsOf(g) & 0x0008000000000000ull)) << r.z.re << " " << r.z.im << " " << p;
        } else {
          // Bits can be compared here because the finite parts in the table are only 1 and zeros
          // of either sign, which both functions return exactly.
          EXPECT_EQ(bitsOf(g), bitsOf(w)) << r.z.re << " " << r.z.im << " part " << p;
        }
      }
    }
    // Both sides of the vector range in x: finite, no status; subnormal
    // parts at -740; huge y reduced exactly.
    const Complex64f edge[] = {{xb, 1}, {708.39599609375, 1}, {-740, 1}, {0.5, 1e300}, {0.5, dmax}, {0.5, -65537}};
    Complex64f out[6];
    EXPECT_EQ(f(edge, out, 6), StatusOk);
    EXPECT_TRUE(std::isfinite(out[0].re) && std::isfinite(out[1].re) && std::isfinite(out[1].im));
    // e^-740 is about 4e-322, far below the smallest normal double 2^-1022, so a kernel that
    // flushed subnormals to zero would fail.
    EXPECT_TRUE(out[2].re != 0 && std::fabs(out[2].re) < 0x1p-1022);
    EXPECT_LE(worstError(f, std::vector<Complex64f>(edge, edge + 6)), 4.0);
  }
  // Status of the last reporting element, every element written.
  const Complex64f many[] = {{1, 1}, {800, 1}, {2, 2}, {-900, 0.5}, {3, 3}, {inf, 1}, {710, 0}};
  Complex64f out[7];
  // Element 1 is the only one that reports. The second call starts behind it and must return
  // StatusOk, although it still contains an infinite input and (710, 0), whose real part overflows
  // beside an exact zero.
  EXPECT_EQ(ovksExp_64fc_A50(many, out, 7), StatusOverflowMet);
  EXPECT_EQ(ovksExp_64fc_A50(many + 2, out, 5), StatusOk);
}

TEST(VmComplexExp64, LowerAccuracyLanesLengthsAddressesAndState) {
  std::mt19937_64 rng(26);
  // The ranges are wider than the vector range in both parts, about 708.4 and 65536, so ordinary
  // and special lanes mix at random. The elements planted below add the cases that uniform samples
  // do not produce.
  std::uniform_real_distribution<double> ux(-750, 750), uy(-70000, 70000);
  std::vector<Complex64f> z(120);
  for (auto& v : z) v = Complex64f{ux(rng), uy(rng)};
  z[5] = Complex64f{kNaN, 1};
  z[17] = Complex64f{1, 1e300};  // sends its vector through the exact reduction
  z[18] = Complex64f{0.25, 65536};
  z[40] = Complex64f{1, -std::numeric_limits<double>::infinity()};
  z[77] = Complex64f{800, -3};
  const int n = static_cast<int>(z.size());
  std::vector<Complex64f> la(n), fast(n);
  EXPECT_EQ(ovksExp_64fc_A50(z.data(), la.data(), n), StatusOverflowMet);
  EXPECT_EQ(ovksExp_64fc_A26(z.data(), fast.data(), n), StatusOverflowMet);
  // Both classes must produce identical bytes, NaN patterns included.
  ASSERT_EQ(std::memcmp(la.data(), fast.data(), n * sizeof(Complex64f)), 0);
  // Passes the overflow status because element 77, with a real part of 800, reports it in a run
  // over the whole array.
  for (Fn64 f : {ovksExp_64fc_A50, ovksExp_64fc_A26})
    ovktest::complexLanesLengthsAddressesAndState<Complex64f, double>(f, z, StatusOverflowMet);
}

}  // namespace
