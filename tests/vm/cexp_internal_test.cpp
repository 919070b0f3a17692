// Internals of the complex exponentials: the exact scalar sine and cosine
// against MPFR over every reduction branch and its values at the branch
// borders; the extended exponential, sine and cosine of the double routine
// against MPFR on every branch, at the range bounds and the special values;
// and the generated tables' sample rows.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "vm/complex/cexp.h"
#include "vm/complex/kernels.h"
#include "vm/trig/octant.h"

namespace tables {
// Declared ahead of the includes so that the table text placed in this namespace can use it. The
// builtin works in constant expressions, where a memcpy would not.
constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }
#include "vm/complex/cexp_tables.inc"
#include "vm/complex/ccis_tables.inc"
#include "vm/complex/cexp_xl_tables.inc"
}

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;

TEST(VmSinCosScalar, AgainstMpfrOnEveryBranch) {
  std::mt19937_64 rng(78);
  double worst = 0;
  // Unreduced, four-part, five-part and chunked reduction, with their borders.
  const double spans[][2] = {{0x1p-40, 1.0},     {1.0, 0x1p17},    {0x1p17, 0x1p23},   {0x1p23, 0x1p30},
                             {0x1p30, 0x1p60},   {0x1p60, 0x1p500}, {0x1p500, 0x1p1023}, {0x1p-1000, 0x1p-250}};
  for (const auto& s : spans) {
    // Draws the base-2 logarithm uniformly, so a span such as 2^60 to 2^500 is covered across its
    // binades. A uniform draw of x itself would put nearly all points in the top few.
    std::uniform_real_distribution<double> u(std::log2(s[0]), std::log2(s[1]));
    for (int k = 0; k < 4000; ++k) {
      double x = std::exp2(u(rng));
      if (k & 1) x = -x;
      // The first eight points are the neighbours of the span's borders: bit 1 of k picks the
      // lower or upper end, bit 2 the direction, bit 0 the sign. For k = 5 in the span from 1 to
      // 2^17 this is the double just below 2^17, negated. At 2^1023 the upward target overflows to
      // infinity, which nextafter accepts as a direction.
      if (k < 8) x = std::nextafter(k & 2 ? s[0] : s[1], k & 4 ? 0.0 : 2 * s[1]) * (k & 1 ? -1 : 1);
      double sn, cs;
      ovk::vm::trig::sincos_scalar(x, &sn, &cs);
      const double es = ovktest::ulpErrorUnary(mpfr_sin, x, sn), ec = ovktest::ulpErrorUnary(mpfr_cos, x, cs);
      worst = std::max(worst, std::max(es, ec));
      // Half an ulp is the limit for a correctly rounded result, so 0.52 leaves only 0.02 ulp for
      // the routine's own error before its final rounding.
      ASSERT_LE(std::max(es, ec), 0.52) << x;
    }
  }
  std::printf("sincos_scalar max error %.4f ulp\n", worst);
}

TEST(VmSinCosScalar, BordersAndSpecialValues) {
  // Compared for equality, not closeness. The arguments sit at reduction borders, 2^23 + 1, 2^30 -
  // 1 and 2^30, and the pair of 1e300 with both signs shows that the cosine is even and the sine
  // odd.
  struct {
    double x, c, s;
  } rows[] = {{8388609.0, -0.8509444499937001, -0.5252556929962008},
              {1073741824.0, 0.7867071229411882, -0.6173264150460421},
              {1.0e300, -0.5753861119575491, -0.8178819121159085},
              {-1.0e300, -0.5753861119575491, 0.8178819121159085},
              {1073741823.0, -0.09440259384870735, -0.9955341030193974}};
  for (const auto& r : rows) {
    double s, c;
    ovk::vm::trig::sincos_scalar(r.x, &s, &c);
    EXPECT_EQ(c, r.c) << r.x;
    EXPECT_EQ(s, r.s) << r.x;
  }
  const double sub = 0x1p-1070;
  // For such tiny arguments the sine is x itself. Comparing bits proves that -0 keeps its sign and
  // that subnormals are not flushed.
  for (double x : {0.0, -0.0, sub, -sub, 0x1p-260}) {
    double s, c;
    ovk::vm::trig::sincos_scalar(x, &s, &c);
    EXPECT_EQ(bitsOf(s), bitsOf(x));
    EXPECT_EQ(c, 1.0);
  }
  const double inf = std::numeric_limits<double>::infinity();
  const double snan = fromBits<double>(0x7FF0000000000123ull);
  for (double x : {inf, -inf, snan}) {
    double s, c;
    ovk::vm::trig::sincos_scalar(x, &s, &c);
    EXPECT_TRUE(std::isnan(s) && std::isnan(c));
    // Tests the quiet bit, since a signaling NaN passed through unchanged would also satisfy
    // isnan.
    EXPECT_NE(bitsOf(s) & 0x0008000000000000ull, 0u) << "quiet";
  }
}

TEST(VmComplexExp32Tables, SampleRows) {
  EXPECT_EQ(tables::kCexpHA[0], 0x3FC5555556E68764ull);
  EXPECT_EQ(tables::kCexpHA[1], 0x3FC55908096AAE03ull);
  EXPECT_EQ(tables::kCexpHA[512], 0x3FCE2B7DE0365AB3ull);
  EXPECT_EQ(tables::kCexpHA[1023], 0x3FD551A348610137ull);
  // Columns are the row number and its two words. Rows are stored interleaved, so row r occupies
  // elements 2r and 2r + 1.
  const std::uint32_t la[][3] = {{0, 0x3F800000u, 0x00000000u},
                                 {1, 0x3F80B1EDu, 0x331FB333u},
                                 {2, 0x3F8164D2u, 0xB1C43FD0u},
                                 {127, 0x3FFE9E11u, 0x3338F71Fu}};
  for (const auto& r : la) {
    EXPECT_EQ(tables::kCexpLA[2 * r[0]], r[1]) << r[0];
    EXPECT_EQ(tables::kCexpLA[2 * r[0] + 1], r[2]) << r[0];
  }
}

TEST(VmComplexCisTables, PiecesOfTwoOverPi) {
  // {k, head, remainder}: 2/pi itself and with its top bits removed.
  const std::uint64_t rows[][3] = {{0, 0x3FE45F306DC9C883ull, 0xBC86B01EC5417056ull},
                                   {1, 0x3F87CC1B727220A9ull, 0x3C23F84EAFA3EA6Aull}};
  // Heads and remainders lie in separate halves of the table: the remainder of piece k is 16
  // elements after its head. The check of element 15 below covers the last head.
  for (const auto& r : rows) {
    EXPECT_EQ(tables::kCisRT[r[0]], r[1]);
    EXPECT_EQ(tables::kCisRT[16 + r[0]], r[2]);
  }
  EXPECT_EQ(tables::kCisRT[15], 0x387C0DB6295993C4ull);
}

// Error of an extended result in units of the 64-bit significand at the
// exact value.
double extUlps(mpfr_ptr exact, long double got) {
  if (mpfr_zero_p(exact)) return got == 0 ? 0 : INFINITY;
  mpfr_t d;
  mpfr_init2(d, ovktest::kRefPrecision);
  mpfr_set_ld(d, got, MPFR_RNDN);
  mpfr_sub(d, d, exact, MPFR_RNDN);
  mpfr_abs(d, d, MPFR_RNDN);
  mpfr_mul_2si(d, d, 64 - mpfr_get_exp(exact), MPFR_RNDN);
  const double e = mpfr_get_d(d, MPFR_RNDN);
  mpfr_clear(d);
  return e;
}

TEST(VmComplexExp64Extended, ExponentialAgainstMpfr) {
  std::mt19937_64 rng(110);
  // The series branches, the table below 64, the scaled table, the
  // subnormal re-split and the top of the range.
  const long double spans[][2] = {{0x1p-80L, 0x1p-67L}, {0x1p-67L, 0x1p-26L}, {0x1p-26L, 0x1p-18L},
                                  {0x1p-18L, 0x1p-11L}, {0x1p-11L, 0x1p-5L},  {0x1p-5L, 64},
                                  {64, 11356},          {11355.2L, 11355.9L}, {11356, 11356.5L}};
  double worst = 0;
  mpfr_t x, y;
  // The argument list is variadic and ends at a null mpfr_ptr; the cast gives the terminator that
  // type.
  mpfr_inits2(ovktest::kRefPrecision, x, y, static_cast<mpfr_ptr>(nullptr));
  for (const auto& s : spans) {
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 3000; ++k) {
      const long double t = u(rng), v = s[0] + (s[1] - s[0]) * t;
      long double a = (k & 1) ? -v : v;
      // Signs alternate by default. Only in the 11355.2 to 11355.9 span does this line change
      // anything: its even points are made negative too, so all of them reach the re-split branch.
      if (v >= 11355 && !(k & 1)) a = s[1] == 11355.9L ? -v : v;  // the re-split band is negative
      mpfr_set_ld(x, a, MPFR_RNDN);
      mpfr_exp(y, x, MPFR_RNDN);
      const long double got = ovk::vm::expl_scalar(a);
      // The smallest normal extended value, 2^-16382, has MPFR exponent -16381, so the test admits
      // normal results only. Below that the significand is shorter than 64 bits and the unit would
      // be too strict; the loop further down measures those results in absolute terms.
      const double e = mpfr_get_exp(y) > -16382 ? extUlps(y, got) : 0;
      EXPECT_LE(e, 2.0) << static_cast<double>(a);
      worst = std::max(worst, e);
    }
  }
  // Subnormal results: within one unit of the smallest subnormal's
  // precision step.
  for (long double a : {-11356.0L, -11370.0L, -11390.0L, -11398.0L}) {
    mpfr_set_ld(x, a, MPFR_RNDN);
    mpfr_exp(y, x, MPFR_RNDN);
    const long double got = ovk::vm::expl_scalar(a);
    EXPECT_GT(got, 0.0L) << static_cast<double>(a);
    EXPECT_LT(got, 0x1p-16382L);
    mpfr_t g;
    mpfr_init2(g, ovktest::kRefPrecision);
    mpfr_set_ld(g, got, MPFR_RNDN);
    mpfr_sub(g, g, y, MPFR_RNDN);
    // The smallest extended subnormal is 2^-16445, so scaling by 2^16445 expresses the error in
    // steps of the subnormal grid.
    mpfr_mul_2si(g, g, 16445, MPFR_RNDN);
    EXPECT_LE(std::fabs(mpfr_get_d(g, MPFR_RNDN)), 1.0) << static_cast<double>(a);
    mpfr_clear(g);
  }
  mpfr_clears(x, y, static_cast<mpfr_ptr>(nullptr));
  std::printf("expl_scalar max error %.3f units of the 64-bit significand\n", worst);
  // The first argument that overflows. The checks below need infinity at exactly this value and a
  // finite result one step under it.
  const long double bound = 0xB17217F7D1CF79ACp-50L;  // 11356.523406294144
  EXPECT_EQ(ovk::vm::expl_scalar(0.0L), 1.0L);
  EXPECT_EQ(ovk::vm::expl_scalar(bound), __builtin_infl());
  EXPECT_TRUE(std::isfinite(ovk::vm::expl_scalar(std::nextafter(bound, 0.0L))));
  EXPECT_EQ(ovk::vm::expl_scalar(-0xB220C44769C201E8p-50L), 0.0L);
  EXPECT_EQ(ovk::vm::expl_scalar(__builtin_infl()), __builtin_infl());
  EXPECT_EQ(ovk::vm::expl_scalar(-__builtin_infl()), 0.0L);
  EXPECT_TRUE(std::isnan(ovk::vm::expl_scalar(__builtin_nanl(""))));
}

TEST(VmComplexExp64Extended, SineCosineAgainstMpfr) {
  std::mt19937_64 rng(111);
  const long double spans[][2] = {{0x1p-90L, 0x1p-75L}, {0x1p-75L, 0x1p-19L}, {0x1p-19L, 0x1p-11L},
                                  {0x1p-11L, 0x1p-5L},  {0x1p-5L, 0.78L},     {0.78L, 0x1p17L},
                                  {0x1p17L, 0x1p30L},   {0x1p30L, 0x1p64L},   {0x1p64L, 0x1p1023L},
                                  {0x1p1023L, 0x1p13000L}};
  double worst = 0;
  mpfr_t x, s, c;
  mpfr_inits2(ovktest::kRefPrecision, x, s, c, static_cast<mpfr_ptr>(nullptr));
  for (const auto& sp : spans) {
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 3000; ++k) {
      // The logarithms are taken in extended precision because the last span ends at 2^13000,
      // which a double cannot hold.
      const long double lo = std::log2(sp[0]), hi = std::log2(sp[1]);
      long double a = std::exp2(lo + (hi - lo) * static_cast<long double>(u(rng)));
      if (k & 1) a = -a;
      mpfr_set_ld(x, a, MPFR_RNDN);
      mpfr_sin_cos(s, c, x, MPFR_RNDN);
      long double gs, gc;
      ovk::vm::sincosl_scalar(a, &gs, &gc);
      // Against the larger of |sin|, |cos| where one of them nearly
      // vanishes: the reduction's absolute error.
      const double es = std::min(extUlps(s, gs), extUlps(s, gs) * std::ldexp(1.0, static_cast<int>(mpfr_get_exp(s))));
      const double ec = std::min(extUlps(c, gc), extUlps(c, gc) * std::ldexp(1.0, static_cast<int>(mpfr_get_exp(c))));
      EXPECT_LE(std::max(es, ec), 2.0) << static_cast<double>(a);
      worst = std::max(worst, std::max(es, ec));
    }
  }
  mpfr_clears(x, s, c, static_cast<mpfr_ptr>(nullptr));
  std::printf("sincosl_scalar max error %.3f units of the 64-bit significand\n", worst);
  long double gs, gc;
  ovk::vm::sincosl_scalar(-0.0L, &gs, &gc);
  EXPECT_TRUE(gs == 0 && std::signbit(gs) && gc == 1);
  // The identity sin^2 + cos^2 = 1 checks an argument beyond the spans above without a reference
  // value.
  ovk::vm::sincosl_scalar(1e4000L, &gs, &gc);
  EXPECT_NEAR(static_cast<double>(gs * gs + gc * gc), 1.0, 1e-15);
  ovk::vm::sincosl_scalar(__builtin_infl(), &gs, &gc);
  EXPECT_TRUE(std::isnan(gs) && std::isnan(gc));
  ovk::vm::sincosl_scalar(__builtin_nanl(""), &gs, &gc);
  EXPECT_TRUE(std::isnan(gs) && std::isnan(gc));
}

TEST(VmComplexExp64Extended, ExponentialTableRows) {
  // Columns are the row, its head and its correction. Rows 0 and 256 differ only by one in the
  // exponent fields, so 256 steps double the value, and row 128 is exactly 1 with no correction.
  const std::uint64_t rows[][3] = {{0, 0x3FE6A09E66800000ull, 0xBD98866DEE9A09D9ull},
                                   {127, 0x3FEFE9D96B400000ull, 0xBDE5DC26EB59FC8Cull},
                                   {128, 0x3FF0000000000000ull, 0},
                                   {129, 0x3FF00B1AFA600000ull, 0xBDD50D04A7B5953Bull},
                                   {255, 0x3FF690F4B1C00000ull, 0xBE00B563E7FB4265ull},
                                   {256, 0x3FF6A09E66800000ull, 0xBDA8866DEE9A09D9ull}};
  for (const auto& r : rows) {
    EXPECT_EQ(bitsOf(tables::kExplTab[r[0]][0]), r[1]) << r[0];
    EXPECT_EQ(bitsOf(tables::kExplTab[r[0]][1]), r[2]) << r[0];
  }
}

// Elements with a huge imaginary part run on whole vectors by the special
// routine's own operations: every one keeps the routine's bits, in both
// classes, among ordinary and special neighbours.
TEST(VmComplexExp32, HugeImaginaryPartsKeepTheRoutineBits) {
  std::mt19937_64 rng(104);
  const double spans[][2] = {{10000, 0x1p17}, {0x1p17, 0x1p23}, {0x1p23, 0x1p30}, {0x1p30, 0x1p60}, {0x1p60, 3.4e38}};
  std::vector<Complex32f> z;
  for (const auto& sp : spans) {
    std::uniform_real_distribution<double> ly(std::log2(sp[0]), std::log2(sp[1])), ux(-520, 95);
    for (int k = 0; k < 4000; ++k) {
      const float y = static_cast<float>(std::exp2(ly(rng)));
      z.push_back(Complex32f{static_cast<float>(ux(rng)), k & 1 ? -y : y});
      // An ordinary element after one in seven huge ones mixes both kinds within a vector and
      // shifts the lanes in which the huge ones land.
      if (k % 7 == 0) z.push_back(Complex32f{0.5f, 3.0f});
    }
  }
  const float up = std::nextafter(10000.0f, 2e4f);
  // Pairs a border with its neighbour just below it, so both sides of a reduction branch are run.
  // The first value is the smallest float above 10000, the limit used by the comparison loop.
  for (float y : {up, 131072.0f, std::nextafter(131072.0f, 0.0f), 8388608.0f, std::nextafter(8388608.0f, 0.0f),
                  1073741824.0f, std::nextafter(1073741824.0f, 0.0f), 3.4028235e38f}) {
    for (float x : {0.0f, -0.0f, 88.0f, std::nextafter(88.0f, 100.0f), -511.9f, -512.0f, 1.0f}) {
      z.push_back(Complex32f{x, y});
      z.push_back(Complex32f{x, -y});
    }
  }
  const int n = static_cast<int>(z.size());
  for (auto k : {ovk::vm::own_ovks_cExp_D1HAynn, ovk::vm::own_ovks_cExp_D1LAynn}) {
    std::vector<Complex32f> out(n);
    k(z.data(), out.data(), n);
    int bad = 0;
    for (int i = 0; i < n; ++i) {
      // Ordinary elements are not compared: the rule that the kernel repeats the scalar routine's
      // bits is tested only for imaginary parts above 10000 in magnitude.
      if (!(std::fabs(z[i].im) > 10000.0f)) continue;
      Complex32f want;
      ovk::vm::vcexp_cout_rare(&z[i], &want);
      // Compares bytes, so the sign of a zero counts as well.
      if (std::memcmp(&want, &out[i], sizeof want) != 0 && ++bad <= 5)
        ADD_FAILURE() << std::hexfloat << z[i].re << " " << z[i].im << ": " << out[i].re << " " << out[i].im
                      << " want " << want.re << " " << want.im;
    }
    EXPECT_EQ(bad, 0);
  }
}

}  // namespace
