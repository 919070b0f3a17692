// The tangent node tables: the fields fixed by rule (pole distances, weights,
// the power-of-two split of the linear coefficient), the symmetries of the
// double table, and every record's accuracy against MPFR over its interval.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "vm/trig/tan_data.h"

namespace {

using ovk::vm::trig::vdtan_node_table;
using ovk::vm::trig::vstan_node_table;

// Copying the bytes reads the bit pattern as a number without breaking the aliasing rules.
double d64(std::uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}
float f32(std::uint32_t b) {
  float x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// Field positions shared by both tables. A record stands for w / (pHi + pLo - R) + c0Hi + c0Lo +
// (c1Pow2 + c1Rest) R + ..., and the coefficient of R^i for i from 2 up sits at kC2 + i - 2.
constexpr int kPHi = 0, kPLo = 1, kW = 2, kC0Hi = 3, kC0Lo = 4, kC1Pow2 = 5, kC1Rest = 6, kC2 = 7;

TEST(VmTanInternal, SingleTableRules) {
  // Row j belongs to the angle j pi/128, and its pole distance is pi/2 minus that angle: pi/2 at
  // row 0, zero at row 64 and negative at row 96.
  const struct {
    int j;
    std::uint32_t pHi, pLo, w, c1Pow2;
  } rows[] = {{0, 0x3FC90FDBu, 0xB33BBD2Eu, 0, 0x3F800000u},
              {1, 0x3FC5EB9Bu, 0x32DE638Cu, 0, 0x3F800000u},
              {32, 0x3F490FDBu, 0xB2BBBD2Eu, 0x3F800000u, 0x3F000000u},
              {64, 0, 0, 0x3F800000u, 0x3E800000u},
              {96, 0xBF490FDBu, 0x32BBBD2Eu, 0, 0x40000000u}};
  for (const auto& r : rows) {
    const std::uint32_t* t = vstan_node_table[r.j];
    EXPECT_EQ(t[kPHi], r.pHi) << r.j;
    EXPECT_EQ(t[kPLo], r.pLo) << r.j;
    EXPECT_EQ(t[kW], r.w) << r.j;
    EXPECT_EQ(t[kC1Pow2], r.c1Pow2) << r.j;
  }
  // At the pole, tan(pi/2 + R) is -1/R + R/3 + ..., so the linear coefficient is 1/3. With 1/4 as
  // its power of two, the rest is 1/12.
  EXPECT_EQ(vstan_node_table[64][kC1Rest], 0x3DAAAAABu);
  EXPECT_EQ(vstan_node_table[96][kC0Hi], 0xBF800000u);
  EXPECT_NEAR(f32(vstan_node_table[0][kC2 + 1]), 0.3333500921726227, 1e-6);
  // The pole term is on from pi/4 up to but not including 3 pi/4, rows 32 to 95.
  for (int j = 0; j < 128; ++j) EXPECT_EQ(f32(vstan_node_table[j][kW]), j >= 32 && j < 96 ? 1.0f : 0.0f) << j;
}

TEST(VmTanInternal, DoubleTableRulesAndMirror) {
  for (int j = 0; j < 256; ++j) {
    const std::uint64_t* t = vdtan_node_table[j];
    EXPECT_EQ(d64(t[kW]), j >= 64 && j < 192 ? 1.0 : 0.0) << j;
    // The power of two is 1 up to row 50, 2 for rows 51 to 63, 0.5 for 64 to 66 and 0.25 from 67
    // to 189, then the steps run back in reverse.
    const double pow2 = j <= 50 || j >= 206 ? 1.0 : j <= 63 || j >= 192 ? 2.0 : j <= 66 || j >= 190 ? 0.5 : 0.25;
    EXPECT_EQ(d64(t[kC1Pow2]), pow2) << j;
    // Row 0 would pair with index 256, past the end, and row 128 with itself. Rows 64 and 192 pair
    // with each other but fall on different sides of the weight rule, 1 against 0.
    if (j == 0 || j == 64 || j == 128 || j == 192) continue;
    const std::uint64_t* m = vdtan_node_table[256 - j];
    const std::uint64_t sign = 0x8000000000000000ull;
    // From tan(pi - x) = -tan(x), replacing R by -R and negating the sum flips the pole distance,
    // the constant and the even powers, while the weight and the odd powers stay.
    for (int f : {kPHi, kPLo, kC0Hi, kC2}) EXPECT_EQ(m[f], t[f] ^ sign) << j << " field " << f;
    for (int f : {kW, kC1Pow2, kC1Rest, kC2 + 1}) EXPECT_EQ(m[f], t[f]) << j << " field " << f;
  }
  const struct {
    int j;
    std::uint64_t pHi, pLo, c0Hi, c1Rest;
  } rows[] = {{0, 0x3FF921FB54442D18ull, 0x3C91A62633145C07ull, 0, 0},
              {64, 0x3FE921FB54442D18ull, 0x3C81A62633145C07ull, 0xBFD17CC1B727220Bull, 0xBFBF02F6222C71FBull},
              {128, 0, 0, 0, 0x3FB5555555555555ull},
              {192, 0xBFE921FB54442D18ull, 0xBC81A62633145C07ull, 0xBFF0000000000000ull, 0}};
  for (const auto& r : rows) {
    const std::uint64_t* t = vdtan_node_table[r.j];
    EXPECT_EQ(t[kPHi], r.pHi) << r.j;
    EXPECT_EQ(t[kPLo], r.pLo) << r.j;
    EXPECT_EQ(t[kC0Hi], r.c0Hi) << r.j;
    EXPECT_EQ(t[kC1Rest], r.c1Rest) << r.j;
  }
  // The odd records have no even terms.
  for (int j : {0, 128}) {
    // Around 0 and pi/2 the tangent is odd in R, so the constant and the R^2, R^4 and R^6
    // coefficients vanish. The check is on bits, so a negative zero would fail.
    for (int f : {kC0Hi, kC0Lo, kC2, kC2 + 2, kC2 + 4}) EXPECT_EQ(vdtan_node_table[j][f], 0u) << j << " " << f;
  }
}

// Largest relative error of w/(P - R) + c0 + c1 R + ... against tan(a_j + R)
// over |R| <= half (41 points), all in 256-bit arithmetic.
template <class Get>
double recordError(int j, int count, double half, int degree, Get field) {
  mpfr_t pi, a, r, t, v, term, x;
  for (mpfr_ptr p : {pi, a, r, t, v, term, x}) mpfr_init2(p, 256);
  mpfr_const_pi(pi, MPFR_RNDN);
  double worst = 0;
  for (int k = -20; k <= 20; ++k) {
    const double R = half * k / 20;
    mpfr_set_d(r, R, MPFR_RNDN);
    mpfr_mul_ui(a, pi, j, MPFR_RNDN);
    mpfr_div_ui(a, a, count, MPFR_RNDN);
    mpfr_add(x, a, r, MPFR_RNDN);
    mpfr_tan(t, x, MPFR_RNDN);
    // Pole term.
    mpfr_set_d(v, 0, MPFR_RNDN);
    if (field(kW) != 0) {
      mpfr_set_d(term, field(kPHi), MPFR_RNDN);
      mpfr_add_d(term, term, field(kPLo), MPFR_RNDN);
      mpfr_sub(term, term, r, MPFR_RNDN);
      // At the pole row with R = 0 the distance is zero and the tangent has no finite value, so
      // the point is skipped.
      if (mpfr_zero_p(term)) continue;
      mpfr_ui_div(v, 1, term, MPFR_RNDN);
    }
    mpfr_add_d(v, v, field(kC0Hi), MPFR_RNDN);
    mpfr_add_d(v, v, field(kC0Lo), MPFR_RNDN);
    mpfr_set_d(term, field(kC1Pow2), MPFR_RNDN);
    mpfr_add_d(term, term, field(kC1Rest), MPFR_RNDN);
    mpfr_mul(term, term, r, MPFR_RNDN);
    mpfr_add(v, v, term, MPFR_RNDN);
    for (int i = 2; i <= degree; ++i) {
      mpfr_pow_ui(term, r, i, MPFR_RNDN);
      mpfr_mul_d(term, term, field(kC2 + i - 2), MPFR_RNDN);
      mpfr_add(v, v, term, MPFR_RNDN);
    }
    mpfr_sub(v, v, t, MPFR_RNDN);
    mpfr_div(v, v, t, MPFR_RNDN);
    // In row 0 of the double table, R = 0 makes both the sum and the tangent zero, and the
    // quotient is a NaN. fmax returns its other operand then, so the point drops out instead of
    // spoiling the maximum.
    worst = std::fmax(worst, std::fabs(mpfr_get_d(v, MPFR_RNDN)));
  }
  for (mpfr_ptr p : {pi, a, r, t, v, term, x}) mpfr_clear(p);
  return worst;
}

TEST(VmTanInternal, EveryRecordFitsItsInterval) {
  double worst32 = 0, worst64 = 0;
  for (int j = 0; j < 128; ++j) {
    // Nodes are pi/128 apart, so a half width of pi/256 makes neighbouring intervals meet without
    // a gap. The double table halves both numbers.
    worst32 = std::fmax(worst32, recordError(j, 128, M_PI / 256, 4, [&](int f) {
                          return static_cast<double>(f32(vstan_node_table[j][f]));
                        }));
  }
  for (int j = 0; j < 256; ++j) {
    worst64 = std::fmax(worst64, recordError(j, 256, M_PI / 512, 7, [&](int f) { return d64(vdtan_node_table[j][f]); }));
  }
  // These limits cover the fit alone, with no working-precision rounding in it, and lie well below
  // the rounding units of 2^-24 and 2^-53.
  EXPECT_LT(worst32, std::ldexp(1.0, -30));
  EXPECT_LT(worst64, std::ldexp(1.0, -58));
}

}  // namespace
