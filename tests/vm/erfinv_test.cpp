// Single-precision erfinv, erfcinv and normal-quantile exports against MPFR (Newton on erf
// and erfc): the bound of each accuracy class over the pieces, both ends and
// the far tail, the listed values, poles and domain errors with their
// statuses, NaN handling, the argument checks, tails with special values in
// every lane, in-place use and the caller's state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "common/mpfr_inverse.h"
#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;
constexpr float kInf = L::infinity();

// The row order matters: the tests pick classes by index, 0 for high, 1 for low and 2 for fast.
// The other case tables in this file keep the same order.
const ovktest::VmUnaryCase<float> kErfInv[] = {
    {"ovksErfInv_32f_A24", ovksErfInv_32f_A24, ovktest::mpfrErfInv, AccuracyHigh},
    {"ovksErfInv_32f_A21", ovksErfInv_32f_A21, ovktest::mpfrErfInv, AccuracyLow},
    {"ovksErfInv_32f_A11", ovksErfInv_32f_A11, ovktest::mpfrErfInv, AccuracyFast},
};
const ovktest::VmUnaryCase<float> kErfcInv[] = {
    {"ovksErfcInv_32f_A24", ovksErfcInv_32f_A24, ovktest::mpfrErfcInv, AccuracyHigh},
    {"ovksErfcInv_32f_A21", ovksErfcInv_32f_A21, ovktest::mpfrErfcInv, AccuracyLow},
    {"ovksErfcInv_32f_A11", ovksErfcInv_32f_A11, ovktest::mpfrErfcInv, AccuracyFast},
};

const ovktest::VmUnaryCase<float> kCdfNormInv[] = {
    {"ovksCdfNormInv_32f_A24", ovksCdfNormInv_32f_A24, ovktest::mpfrCdfNormInv, AccuracyHigh},
    {"ovksCdfNormInv_32f_A21", ovksCdfNormInv_32f_A21, ovktest::mpfrCdfNormInv, AccuracyLow},
    {"ovksCdfNormInv_32f_A11", ovksCdfNormInv_32f_A11, ovktest::mpfrCdfNormInv, AccuracyFast},
};

// Checks all three classes of one function on the same points, with one
// MPFR evaluation per point: HA 1 ulp, LA 4 ulp, EP 2^-11 relative (or 1 ulp).
template <class T, int N>
void expectClasses(const ovktest::VmUnaryCase<T> (&cases)[N], const std::vector<T>& x) {
  // Each class runs once over the whole vector before the reference loop starts, so results come
  // from long calls and not from one-element ones.
  std::vector<T> y[N];
  for (int k = 0; k < N; ++k) {
    y[k].resize(x.size());
    cases[k].fn(x.data(), y[k].data(), static_cast<int>(x.size()));
  }
  mpfr_t e, d;
  mpfr_init2(e, ovktest::kRefPrecision);
  mpfr_init2(d, ovktest::kRefPrecision);
  int fails = 0;
  double worst[N] = {};
  for (std::size_t i = 0; i < x.size(); ++i) {
    // d holds the input only until the reference is computed. The fast-class check below then
    // reuses it as scratch space, so the reference must come first.
    mpfr_set_d(d, x[i], MPFR_RNDN);
    // The reference of the first row serves every class, so all rows of a table must name the same
    // function.
    cases[0].ref(e, d, MPFR_RNDN);
    for (int k = 0; k < N; ++k) {
      double err = ovktest::ulpError(e, y[k][i]);
      // The fast class first gets the chance to pass at 1 ulp. That matters for subnormal results,
      // where a single rounding step can be a large relative error: erfinv of the smallest
      // subnormal gives that subnormal back, about 13% too large but well within 1 ulp.
      bool ok = cases[k].cls == AccuracyHigh ? err <= 1.0 : cases[k].cls == AccuracyLow ? err <= 4.0 : err <= 1.0;
      // Falls back to the relative error, which needs a finite, nonzero reference to divide by. At
      // x = 0.5 the fast erfinv gives 0.476904571 against 0.476936281. That is over 1000 float
      // ulps but only about 6.6e-5 relative, below 2^-11, which is about 4.9e-4.
      if (!ok && cases[k].cls == AccuracyFast && mpfr_number_p(e) && !mpfr_zero_p(e)) {
        mpfr_set_d(d, y[k][i], MPFR_RNDN);
        mpfr_sub(d, d, e, MPFR_RNDN);
        mpfr_div(d, d, e, MPFR_RNDN);
        err = std::fabs(mpfr_get_d(d, MPFR_RNDN));
        ok = err <= (sizeof(T) == 4 ? 0x1p-11 : 0x1p-26);
      }
      // An infinite or NaN error is kept out of the printed maximum. It can still count as a
      // failure through ok.
      if (std::isfinite(err) && err > worst[k]) worst[k] = err;
      // Every failure is counted, but only the first eight over all classes are printed, so a
      // broken kernel does not flood the log.
      if (!ok && ++fails <= 8) {
        ADD_FAILURE() << cases[k].name << " x=" << std::hexfloat << x[i] << " got " << y[k][i] << std::defaultfloat
                      << " err " << err;
      }
    }
  }
  // MPFR numbers own memory that must be released by hand. The loop uses only non-fatal checks, so
  // control always gets here.
  mpfr_clear(e);
  mpfr_clear(d);
  EXPECT_EQ(fails, 0);
  if (std::getenv("OVK_TEST_VERBOSE") != nullptr) {
    for (int k = 0; k < N; ++k) std::printf("%s: largest error %g\n", cases[k].name, worst[k]);
  }
}

const ovktest::VmUnaryCase<double> kErfInv64[] = {
    {"ovksErfInv_64f_A53", ovksErfInv_64f_A53, ovktest::mpfrErfInv, AccuracyHigh},
    {"ovksErfInv_64f_A50", ovksErfInv_64f_A50, ovktest::mpfrErfInv, AccuracyLow},
    {"ovksErfInv_64f_A26", ovksErfInv_64f_A26, ovktest::mpfrErfInv, AccuracyFast},
};

// The start and the middle of every piece of y = 1 - |x| in (2^-24, 1)
// (8 pieces per binade) and their neighbours.
std::vector<float> pieceEdges() {
  std::vector<float> y;
  // Even s gives the start of a piece and odd s its middle. With b = 1, s = 2 gives 0.5625 and s =
  // 3 gives 0.59375, the middle of the piece that ends at 0.625. The neighbours on both sides
  // catch a wrong choice of piece. The list has 24 * 16 * 3 = 1152 points.
  for (int b = 1; b <= 24; ++b) {
    for (int s = 0; s < 16; ++s) {
      const float v = std::ldexp(1.0f + s / 16.0f, -b);
      y.push_back(v);
      y.push_back(std::nextafter(v, 0.0f));
      y.push_back(std::nextafter(v, 1.0f));
    }
  }
  return y;
}

TEST(VmErfInv, AccuracyPerClass) {
  std::vector<float> x = ovktest::uniform<float>(3000, -1.0f, 1.0f, 491);
  for (float y : pieceEdges()) {
    const float a = 1.0f - y;  // exact for y >= 2^-24 near 1, rounded elsewhere: still a sample
    x.push_back(a);
    x.push_back(-a);
  }
  // Covers the small arguments one binade at a time. The lowest, 1.3 * 2^-150, rounds to the
  // smallest subnormal, 2^-149.
  for (int e = -150; e <= 0; ++e) x.push_back(std::ldexp(1.3f, e));
  const float extra[] = {0.5f, -0.5f, 0x1p-24f, 0x1.000002p-24f, std::nextafter(0x1p-24f, 0.0f), 1e-30f, L::min(),
                         L::denorm_min(), std::nextafter(1.0f, 0.0f), 0.0625f, 0.9375f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  expectClasses(kErfInv, x);
}

TEST(VmErfInv, ErfcInvAccuracyPerClass) {
  std::vector<float> x = ovktest::uniform<float>(3000, 0.0f, 2.0f, 492);
  // Uses each piece edge at both ends of (0, 2), since erfcinv(2 - y) = -erfcinv(y).
  for (float y : pieceEdges()) {
    x.push_back(y);
    x.push_back(2.0f - y);
  }
  // Four significands per binade, down to the subnormals, where they collapse onto few values: at
  // e = -149 they round to one or two units of the smallest subnormal. At e = 0 they are still
  // below 2.
  for (int e = -149; e <= 0; ++e) {
    for (float m : {1.0f, 1.03f, 1.5f, 1.97f}) x.push_back(std::ldexp(m, e));
  }
  const float extra[] = {0.5f, 1.5f, 1.0f, std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 2.0f), 0x1p-24f,
                         0x1.000002p-24f, std::nextafter(2.0f, 0.0f), 1e-30f, L::min(), L::denorm_min()};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  expectClasses(kErfcInv, x);
}

TEST(VmErfInv, CdfNormInvAccuracyPerClass) {
  std::vector<float> x = ovktest::uniform<float>(3000, 0.0f, 1.0f, 498);
  // The quantile of p is -sqrt(2) erfcinv(2p), so halving t puts 2p on the same piece edges. The
  // second point is its mirror image about 0.5.
  for (float t : pieceEdges()) {
    x.push_back(0.5f * t);
    x.push_back(1.0f - 0.5f * t);
  }
  for (int e = -149; e <= -1; ++e) {
    for (float m : {1.0f, 1.2f, 1.9f}) x.push_back(std::ldexp(m, e));
  }
  const float extra[] = {0.5f, 0.25f, 0.75f, std::nextafter(0.5f, 0.0f), std::nextafter(0.5f, 1.0f),
                         std::nextafter(1.0f, 0.0f), 0x1p-24f, 0x1.000002p-24f, 1e-10f, L::denorm_min()};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  expectClasses(kCdfNormInv, x);
}

// Values that depend on the fast class's own fit are not listed.
constexpr float kNoValue = L::quiet_NaN();

TEST(VmErfInv, DoubleAccuracyPerClass) {
  std::vector<double> x = ovktest::uniform<double>(3000, -1.0, 1.0, 502);
  // Grid points of both halves, their neighbours and points between.
  for (int e = -53; e <= -1; ++e) {
    // Every fifth of the 128 grid steps gives 26 grid points per binade. Each also brings its two
    // neighbours and a point g/512 further on.
    for (int k = 0; k < 128; k += 5) {
      const double g = std::ldexp(1.0 + k / 128.0, e);
      for (double v : {g, std::nextafter(g, 0.0), std::nextafter(g, 1.0), g * (1 + 1.0 / 512)}) {
        // v samples the lower half directly, and -(1 - v) samples the negative side up to the end:
        // v = 2^-53 gives the double next to -1.
        if (v < 0.5) x.push_back(v);
        x.push_back(-(1.0 - v));
        // Also lets in the values from 0.5 up, which the first test leaves out.
        if (e >= -35 && v >= 0x1p-35) x.push_back(v);
      }
    }
  }
  // Sparse sampling of the tiny arguments below 2^-35, one in every seventh binade. The first,
  // 1.37 * 2^-1074, rounds to the smallest subnormal.
  for (int e = -1074; e <= -35; e += 7) x.push_back(std::ldexp(1.37, e));
  const double extra[] = {0.5, std::nextafter(0.5, 0.0), 0x1p-35, std::nextafter(0x1p-35, 0.0), 1 - 0x1p-53,
                          0.25, 0.75, 0.999, 0.9999999, 1e-10, 0.1, 2.2250738585072014e-308, 4.9e-324};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  expectClasses(kErfInv64, x);
}

TEST(VmErfInv, DoubleValuesAndStatuses) {
  // Results are listed as bit patterns so that a difference of one ulp shows. The two classes
  // differ only at 0.9999999, where the low class is one ulp higher.
  struct V64 {
    double x;
    std::uint64_t ha, la;
  };
  const V64 v[] = {
      {0.5, 0x3FDE861FBB24C00Aull, 0x3FDE861FBB24C00Aull},
      {-0.5, 0xBFDE861FBB24C00Aull, 0xBFDE861FBB24C00Aull},
      {fromBits<double>(0x3FDFFFFFFFFFFFFFull), 0x3FDE861FBB24C009ull, 0x3FDE861FBB24C009ull},
      {0x1p-35, 0x3DBC5BF891B4EF6Bull, 0x3DBC5BF891B4EF6Bull},
      {fromBits<double>(0x3DBFFFFFFFFFFFFFull), 0x3DBC5BF891B4EF6Aull, 0x3DBC5BF891B4EF6Aull},
      {1 - 0x1p-53, 0x4017744F8F74E94Aull, 0x4017744F8F74E94Aull},
      {0.25, 0x3FCCD70681D5FF70ull, 0x3FCCD70681D5FF70ull},
      {0.75, 0x3FEA07890F6B2BA1ull, 0x3FEA07890F6B2BA1ull},
      {0.999, 0x40029D311405CDB4ull, 0x40029D311405CDB4ull},
      {0.9999999, 0x400E21EB9013CBE7ull, 0x400E21EB9013CBE8ull},
      {fromBits<double>(1), 1, 1},
      {fromBits<double>(0x000FFFFFFFFFFFFFull), 0x000E2DFC48DA77B4ull, 0x000E2DFC48DA77B4ull},
      {0x1p-1022, 0x000E2DFC48DA77B5ull, 0x000E2DFC48DA77B5ull},
      {-5 * fromBits<double>(1), 0x8000000000000004ull, 0x8000000000000004ull},
      {0.0, 0, 0},
      {-0.0, 0x8000000000000000ull, 0x8000000000000000ull},
  };
  // For an argument this small the result is just x * sqrt(pi)/2, as the next term of the series
  // is far below an ulp.
  for (int k = 0; k < 2; ++k) ovktest::expectOne(kErfInv64[k], 1e-300, 8.86226925452758e-301, StatusOk);
  for (const auto& e : v) {
    ovktest::expectOne(kErfInv64[0], e.x, fromBits<double>(e.ha), StatusOk);
    ovktest::expectOne(kErfInv64[1], e.x, fromBits<double>(e.la), StatusOk);
  }
  // The fast class: zeros keep their sign, denormals are multiplied by
  // 0.886226925452758 and rounded once.
  ovktest::expectOne(kErfInv64[2], 0.0, 0.0, StatusOk);
  // The sign of a zero argument must survive, as erfinv is odd.
  ovktest::expectOne(kErfInv64[2], -0.0, -0.0, StatusOk);
  for (double x : {fromBits<double>(1), -5 * fromBits<double>(1), fromBits<double>(0x000FFFFFFFFFFFFFull), 1e-300}) {
    // The expected value is a single double multiplication. For minus five units of the smallest
    // subnormal the product is -4.43 units, which rounds to -4, matching the table above.
    ovktest::expectOne(kErfInv64[2], x, x * fromBits<double>(0x3FEC5BF891B4EF6Bull), StatusOk);
  }
  {
    const double in[] = {1.0, 0.5};
    double out[2];
    // The ordinary element after the pole must not reset the status to StatusOk.
    EXPECT_EQ(ovksErfInv_64f_A26(in, out, 2), StatusPoleMet);
    EXPECT_EQ(out[0], std::numeric_limits<double>::infinity());
  }
  const double inf = std::numeric_limits<double>::infinity();
  // The sign bit is clear here, unlike the 0xFFC00000 that the float tests in this file pass for
  // domain errors.
  const double nan64 = fromBits<double>(0x7FF8000000000000ull);
  for (const auto& c : kErfInv64) {
    ovktest::expectOne(c, 1.0, inf, StatusPoleMet);
    ovktest::expectOne(c, -1.0, -inf, StatusPoleMet);
    for (double x : {1 + 0x1p-52, -2.0, inf, -inf}) ovktest::expectOne(c, x, nan64, StatusOutsideDomainMet);
    ovktest::expectOne(c, fromBits<double>(0x7FF0000000000001ull), fromBits<double>(0x7FF8000000000001ull), StatusOk);
    ovktest::expectOne(c, fromBits<double>(0xFFF8000000000123ull), fromBits<double>(0xFFF8000000000123ull), StatusOk);
    // The same two errors in both orders: the later one decides the status, so a pole reported
    // first is replaced by a domain error and the other way round.
    const double a[] = {1.0, 2.0}, b[] = {2.0, 1.0};
    double r[2];
    EXPECT_EQ(c.fn(a, r, 2), StatusOutsideDomainMet) << c.name;
    EXPECT_EQ(c.fn(b, r, 2), StatusPoleMet) << c.name;
    EXPECT_EQ(r[1], inf);
    std::vector<double> big = ovktest::uniform<double>(33, -0.9, 0.9, 503);
    // 33 elements leave one after the first 32. The pole sits in that last place, so its status
    // and its infinity must both come through from the end of the array.
    big[32] = 1.0;
    std::vector<double> out(33);
    EXPECT_EQ(c.fn(big.data(), out.data(), 33), StatusPoleMet) << c.name;
    EXPECT_EQ(out[32], inf);
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -0.999, 0.999);
    ovktest::expectCallerStateKept(c, ovktest::samplePoints<double>(300, -1.0, 1.0, 504));
  }
}

// One listed input with the expected results of the high, low and fast classes.
struct Value {
  float x;
  float ha, la, ep;
};

TEST(VmErfInv, ListedValues) {
  // From just below 2^-24 down, all three classes list the same value, while at 2^-24 itself the
  // fast class still shows its own fit: 5.28215516e-08 against 5.28232427e-08. The two adjacent
  // rows pin that switch.
  const Value inv[] = {
      {0.5f, 0.476936281f, 0.476936221f, 0.476904571f},
      {-0.5f, -0.476936281f, -0.476936221f, -0.476904571f},
      {std::nextafter(1.0f, 0.0f), 3.8325069f, 3.83250666f, 3.83247876f},
      {0x1p-24f, 5.28232427e-08f, 5.28232427e-08f, 5.28215516e-08f},
      {std::nextafter(0x1p-24f, 0.0f), 5.28232391e-08f, 5.28232391e-08f, 5.28232391e-08f},
      {1e-30f, 8.86226914e-31f, 8.86226914e-31f, 8.86226914e-31f},
      {L::min(), 1.04175471e-38f, 1.04175471e-38f, 1.04175471e-38f},
      {L::denorm_min(), L::denorm_min(), L::denorm_min(), L::denorm_min()},
  };
  for (const auto& v : inv) {
    ovktest::expectOne(kErfInv[0], v.x, v.ha, StatusOk);
    ovktest::expectOne(kErfInv[1], v.x, v.la, StatusOk);
    ovktest::expectOne(kErfInv[2], v.x, v.ep, StatusOk);
  }
  // The same switch seen from the other end: at 2^-24 and below the classes agree, and one float
  // higher they do not. The row for the float below 1 repeats erfinv(2^-24), because erfcinv(1 -
  // z) = erfinv(z).
  const Value cinv[] = {
      {0.5f, 0.476936281f, 0.476936221f, 0.476904571f},
      {1.5f, -0.476936281f, -0.476936221f, -0.476904571f},
      {std::nextafter(1.0f, 0.0f), 5.28232427e-08f, 5.28232427e-08f, 5.28215516e-08f},
      {0x1.000002p-24f, 3.83250690f, 3.83250666f, 3.83247876f},
      {0x1p-24f, 3.83250690f, 3.83250690f, 3.83250690f},
      {1e-30f, 8.14861584f, 8.14861584f, 8.14861584f},
      {L::min(), 9.19454956f, 9.19454956f, 9.19454956f},
      {L::denorm_min(), 10.0198345f, 10.0198345f, 10.0198345f},
  };
  for (const auto& v : cinv) {
    ovktest::expectOne(kErfcInv[0], v.x, v.ha, StatusOk);
    ovktest::expectOne(kErfcInv[1], v.x, v.la, StatusOk);
    ovktest::expectOne(kErfcInv[2], v.x, v.ep, StatusOk);
  }
  // The float above 1 is 2^-23 away, twice as far as the one below, so the result is about twice
  // the 5.28e-08 listed there and negative.
  ovktest::expectOne(kErfcInv[0], std::nextafter(1.0f, 2.0f), -1.05646485e-07f, StatusOk);
  ovktest::expectOne(kErfcInv[1], std::nextafter(1.0f, 2.0f), -1.05646485e-07f, StatusOk);
  // The largest float below 2 is 2^-23 from the pole, not 2^-24. The magnitude is therefore
  // smaller than the 3.8325 reached at the low end.
  ovktest::expectOne(kErfcInv[0], std::nextafter(2.0f, 0.0f), -3.74392128f, StatusOk);
  ovktest::expectOne(kErfcInv[1], std::nextafter(2.0f, 0.0f), -3.74392128f, StatusOk);
  // The results for x and 2 - x are exact negations wherever 2 - x is a float.
  for (const auto& c : kErfcInv) {
    const std::vector<float> x = ovktest::uniform<float>(2000, 0x1p-22f, 1.0f, 493);
    for (float v : x) {
      // Rounds v to a multiple of 2^-23, the spacing of floats in [1, 2). Without this, 2 - w
      // could round, and the two results would belong to different points.
      const float w = std::ldexp(std::nearbyint(std::ldexp(v, 23)), -23);
      if (!(w > 0x1p-24f)) continue;
      const float w2 = 2.0f - w;
      float r1, r2;
      c.fn(&w, &r1, 1);
      c.fn(&w2, &r2, 1);
      // Compares bits after flipping the sign of r2, so both halves must round identically,
      // whatever the accuracy class.
      ASSERT_EQ(bitsOf(r1), bitsOf(-r2)) << c.name << " x " << w;
    }
  }
}

TEST(VmErfInv, CdfNormInvValues) {
  const Value v[] = {
      {0.25f, -0.674489737f, -0.674489677f, kNoValue},
      {0.75f, 0.674489737f, 0.674489677f, kNoValue},
      {std::nextafter(1.0f, 0.0f), 5.29470396f, 5.29470396f, 5.29466343f},
      {0x1p-24f, -5.29470396f, -5.29470396f, -5.29470396f},
      {1e-10f, -6.361341f, -6.361341f, -6.361341f},
      {L::denorm_min(), -14.1214266f, -14.1214266f, -14.1214266f},
  };
  for (const auto& e : v) {
    ovktest::expectOne(kCdfNormInv[0], e.x, e.ha, StatusOk);
    ovktest::expectOne(kCdfNormInv[1], e.x, e.la, StatusOk);
    // A NaN in ep marks a row without a listed value for the fast class. It has to be skipped, not
    // compared.
    if (!std::isnan(e.ep)) ovktest::expectOne(kCdfNormInv[2], e.x, e.ep, StatusOk);
  }
  for (int k = 0; k < 2; ++k) {
    // The float below 0.5 is 2^-25 away and the one above 2^-24. The results are these distances
    // times sqrt(2 pi), about 2.5066, so the second is twice the first with the opposite sign.
    ovktest::expectOne(kCdfNormInv[k], std::nextafter(0.5f, 0.0f), -7.4703344e-08f, StatusOk);
    ovktest::expectOne(kCdfNormInv[k], std::nextafter(0.5f, 1.0f), 1.49406688e-07f, StatusOk);
    ovktest::expectOne(kCdfNormInv[k], 0x1.000002p-24f, -5.29470396f, StatusOk);
  }
  // The fast class is about 3e-5 relative off the value above, well within 2^-11.
  ovktest::expectOne(kCdfNormInv[2], std::nextafter(0.5f, 0.0f), -7.47009494e-08f, StatusOk);
  const float nanBits = fromBits<float>(0xFFC00000u);
  for (const auto& c : kCdfNormInv) {
    ovktest::expectOne(c, 0.5f, 0.0f, StatusOk);
    ovktest::expectOne(c, 0.0f, -kInf, StatusPoleMet);
    ovktest::expectOne(c, -0.0f, -kInf, StatusPoleMet);
    ovktest::expectOne(c, 1.0f, kInf, StatusPoleMet);
    // The first and third values are the closest floats outside [0, 1]. The infinities are domain
    // errors as well.
    for (float x : {-L::denorm_min(), -0.5f, 1.0000001f, 2.0f, kInf, -kInf}) {
      ovktest::expectOne(c, x, nanBits, StatusOutsideDomainMet);
    }
    ovktest::expectOne(c, fromBits<float>(0xFF801234u), fromBits<float>(0xFFC01234u), StatusOk);
    // x and 1 - x give exact negatives where both are floats.
    for (float x : ovktest::uniform<float>(1000, 0x1p-20f, 0.5f, 499)) {
      // Rounds x to a multiple of 2^-24, the spacing of floats in [0.5, 1), so that 1 - w is exact
      // and both calls see true mirror images.
      const float w = std::ldexp(std::nearbyint(std::ldexp(x, 24)), -24);
      const float w2 = 1.0f - w;
      float r1, r2;
      c.fn(&w, &r1, 1);
      c.fn(&w2, &r2, 1);
      ASSERT_EQ(bitsOf(r1), bitsOf(-r2)) << c.name << " x " << w;
    }
  }
  const float in[] = {0.3f, 0.0f, 0.7f, 2.0f, fromBits<float>(0x7FC00005u)};
  float out[5];
  // The pole at index 1 is followed by a domain error at index 3, which decides the status. The
  // quiet NaN at the end keeps its payload and reports nothing.
  EXPECT_EQ(ovksCdfNormInv_32f_A24(in, out, 5), StatusOutsideDomainMet);
  EXPECT_EQ(out[0], -0.524400473f);
  EXPECT_EQ(out[1], -kInf);
  EXPECT_EQ(out[2], 0.524400473f);
  EXPECT_EQ(bitsOf(out[3]), 0xFFC00000u);
  EXPECT_EQ(bitsOf(out[4]), 0x7FC00005u);
}

TEST(VmErfInv, PolesDomainAndNaN) {
  const float nanBits = fromBits<float>(0xFFC00000u);
  // qnan must come back bit for bit. snan has its quiet bit clear, and the result sets it:
  // 0xFF801234 becomes 0xFFC01234.
  const float qnan = fromBits<float>(0x7FC01234u), snan = fromBits<float>(0xFF801234u);
  for (const auto& c : kErfInv) {
    ovktest::expectOne(c, 0.0f, 0.0f, StatusOk);
    ovktest::expectOne(c, -0.0f, -0.0f, StatusOk);
    ovktest::expectOne(c, 1.0f, kInf, StatusPoleMet);
    ovktest::expectOne(c, -1.0f, -kInf, StatusPoleMet);
    for (float v : {1.0000001f, -1.0000001f, 2.0f, kInf, -kInf, L::max()}) {
      ovktest::expectOne(c, v, nanBits, StatusOutsideDomainMet);
    }
    ovktest::expectOne(c, qnan, qnan, StatusOk);
    ovktest::expectOne(c, snan, fromBits<float>(0xFFC01234u), StatusOk);
    // Both orders of a pole and a domain error. Each output keeps its own value, and only the
    // status follows the later element.
    const float a[] = {1.0f, 2.0f}, b[] = {2.0f, 1.0f};
    float r[2];
    EXPECT_EQ(c.fn(a, r, 2), StatusOutsideDomainMet) << c.name;
    EXPECT_EQ(r[0], kInf);
    EXPECT_EQ(bitsOf(r[1]), 0xFFC00000u);
    EXPECT_EQ(c.fn(b, r, 2), StatusPoleMet) << c.name;
    EXPECT_EQ(bitsOf(r[0]), 0xFFC00000u);
    EXPECT_EQ(r[1], kInf);
    const float mix[] = {0.5f, 1.0f, -1.0f, 2.0f, qnan};
    float m[5];
    // Two poles come before the domain error, and a NaN follows it without changing the status.
    EXPECT_EQ(c.fn(mix, m, 5), StatusOutsideDomainMet) << c.name;
  }
  for (const auto& c : kErfcInv) {
    ovktest::expectOne(c, 1.0f, 0.0f, StatusOk);
    ovktest::expectOne(c, 0.0f, kInf, StatusPoleMet);
    ovktest::expectOne(c, -0.0f, kInf, StatusPoleMet);
    ovktest::expectOne(c, 2.0f, -kInf, StatusPoleMet);
    for (float v : {-L::denorm_min(), -1.0f, std::nextafter(2.0f, 3.0f), 3.0f, kInf, -kInf}) {
      ovktest::expectOne(c, v, nanBits, StatusOutsideDomainMet);
    }
    ovktest::expectOne(c, qnan, qnan, StatusOk);
    ovktest::expectOne(c, snan, fromBits<float>(0xFFC01234u), StatusOk);
    ovktest::expectOne(c, fromBits<float>(0x7F800001u), fromBits<float>(0x7FC00001u), StatusOk);
    const float a[] = {0.0f, 3.0f}, b[] = {3.0f, 0.0f};
    float r[2];
    EXPECT_EQ(c.fn(a, r, 2), StatusOutsideDomainMet) << c.name;
    EXPECT_EQ(r[0], kInf);
    EXPECT_EQ(c.fn(b, r, 2), StatusPoleMet) << c.name;
    EXPECT_EQ(bitsOf(r[0]), 0xFFC00000u);
    EXPECT_EQ(r[1], kInf);
  }
}

// Special values at every lane index of every length: each element equals
// its one-element result, the status is that of the last reporting element,
// nothing past the end is touched, and in place gives the same.
template <class T>
void expectSpecialLanes(const ovktest::VmUnaryCase<T>& c, const std::vector<T>& pool, const std::vector<T>& specials) {
  // The lengths lie on, just below or just above multiples of 8, 16 and 32, so specials land in
  // full blocks and in short remainders. The pool must hold at least 65 elements.
  for (int n : {1, 7, 8, 17, 31, 32, 33, 49, 63, 64, 65}) {
    for (T sv : specials) {
      for (int p = 0; p < n; ++p) {
        std::vector<T> v(pool.begin(), pool.begin() + n);
        v[p] = sv;
        T one;
        // The pool values lie strictly inside the domain and report nothing, so the status of the
        // whole array must equal that of the special value alone, wherever it stands.
        const StatusCode want = c.fn(&sv, &one, 1);
        ovktest::Guarded<T> src(n), dst(n);
        src.assign(v);
        // A known fill makes an element that is never written stand out.
        dst.fill(T(0.75));
        ASSERT_EQ(c.fn(src.data(), dst.data(), n), want) << c.name << " n " << n << " p " << p;
        for (int i = 0; i < n; ++i) {
          T e;
          // The expected value comes from the same function called on one element, not from MPFR.
          // This checks that lanes do not affect each other; accuracy is checked elsewhere.
          c.fn(&v[i], &e, 1);
          ASSERT_EQ(bitsOf(dst[i]), bitsOf(e)) << c.name << " n " << n << " p " << p << " i " << i;
        }
        ASSERT_TRUE(dst.canariesIntact()) << c.name;
        // The in-place call comes last because it overwrites src. dst still holds the earlier
        // results to compare against.
        ASSERT_EQ(c.fn(src.data(), src.data(), n), want) << c.name;
        for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(src[i]), bitsOf(dst[i])) << c.name << " in place";
      }
    }
  }
}

TEST(VmErfInv, SpecialLanesAtEveryIndex) {
  const std::vector<float> pool = ovktest::uniform<float>(80, -0.99f, 0.99f, 494);
  const std::vector<float> cpool = ovktest::uniform<float>(80, 0.01f, 1.99f, 495);
  // A negative signalling NaN with a small payload, so every lane has to set the quiet bit and
  // keep the rest.
  const float nan = fromBits<float>(0xFF800077u);
  // 1e-30 reports nothing. It is there to put an argument far below 2^-24 among ordinary
  // neighbours.
  for (const auto& c : kErfInv) expectSpecialLanes(c, pool, {nan, kInf, -kInf, 1.0f, 1e-30f});
  for (const auto& c : kErfcInv) expectSpecialLanes(c, cpool, {nan, kInf, -kInf, 0.0f, 2.0f, 1e-30f});
  const std::vector<float> qpool = ovktest::uniform<float>(80, 0.001f, 0.999f, 500);
  // 0.5 is added here because the quantile is exactly zero there.
  for (const auto& c : kCdfNormInv) expectSpecialLanes(c, qpool, {nan, kInf, -kInf, 0.0f, 1.0f, 1e-30f, 0.5f});
  const std::vector<double> dpool = ovktest::uniform<double>(80, -0.999, 0.999, 505);
  const double dinf = std::numeric_limits<double>::infinity();
  for (const auto& c : kErfInv64) {
    expectSpecialLanes<double>(c, dpool, {fromBits<double>(0xFFF0000000000077ull), dinf, -dinf, 1.0, 1e-30, 0.0});
  }
}

TEST(VmErfInv, ChecksTailsInPlaceAndCallerState) {
  const std::vector<float> x = ovktest::samplePoints<float>(300, -1.0f, 1.0f, 496);
  for (const auto& c : kErfInv) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, -0.999f, 0.999f);
    ovktest::expectCallerStateKept(c, x);
  }
  const std::vector<float> cx = ovktest::samplePoints<float>(300, 0.0f, 2.0f, 497);
  for (const auto& c : kErfcInv) {
    ovktest::expectArgumentChecks(c);
    // The lower bound keeps clear of the pole at 0 but still reaches small arguments. The quantile
    // below uses the same one.
    ovktest::expectLengthsAndInPlace(c, 1e-6f, 1.999f);
    ovktest::expectCallerStateKept(c, cx);
  }
  const std::vector<float> qx = ovktest::samplePoints<float>(300, 0.0f, 1.0f, 501);
  for (const auto& c : kCdfNormInv) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, 1e-6f, 0.999f);
    ovktest::expectCallerStateKept(c, qx);
  }
}

}  // namespace
