// Internals of the single-precision complex exponential: the exact scalar
// sine and cosine against MPFR over every reduction branch and its values at
// the branch borders, and the generated exponential tables' sample rows.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "vm/trig/octant.h"

namespace tables {
#include "vm/complex/cexp_tables.inc"
#include "vm/complex/ccis_tables.inc"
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
    std::uniform_real_distribution<double> u(std::log2(s[0]), std::log2(s[1]));
    for (int k = 0; k < 4000; ++k) {
      double x = std::exp2(u(rng));
      if (k & 1) x = -x;
      if (k < 8) x = std::nextafter(k & 2 ? s[0] : s[1], k & 4 ? 0.0 : 2 * s[1]) * (k & 1 ? -1 : 1);
      double sn, cs;
      ovk::vm::trig::sincos_scalar(x, &sn, &cs);
      const double es = ovktest::ulpErrorUnary(mpfr_sin, x, sn), ec = ovktest::ulpErrorUnary(mpfr_cos, x, cs);
      worst = std::max(worst, std::max(es, ec));
      ASSERT_LE(std::max(es, ec), 0.52) << x;
    }
  }
  std::printf("sincos_scalar max error %.4f ulp\n", worst);
}

TEST(VmSinCosScalar, BordersAndSpecialValues) {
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
    EXPECT_NE(bitsOf(s) & 0x0008000000000000ull, 0u) << "quiet";
  }
}

TEST(VmComplexExp32Tables, SampleRows) {
  EXPECT_EQ(tables::kCexpHA[0], 0x3FC5555556E68764ull);
  EXPECT_EQ(tables::kCexpHA[1], 0x3FC55908096AAE03ull);
  EXPECT_EQ(tables::kCexpHA[512], 0x3FCE2B7DE0365AB3ull);
  EXPECT_EQ(tables::kCexpHA[1023], 0x3FD551A348610137ull);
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
  for (const auto& r : rows) {
    EXPECT_EQ(tables::kCisRT[r[0]], r[1]);
    EXPECT_EQ(tables::kCisRT[16 + r[0]], r[2]);
  }
  EXPECT_EQ(tables::kCisRT[15], 0x387C0DB6295993C4ull);
}

}  // namespace
