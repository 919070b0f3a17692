// Arcsine and arccosine exports, single and double precision: accuracy per
// class against MPFR over the domain (tiny, near 1/2, near 1), the values
// the small range fixes bit for bit, the domain rule and its status, NaNs,
// argument checks, tails, in-place use and the caller's modes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/vm_accuracy.h"
#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using ovktest::VmUnaryCase;

// Index 0 is the high accuracy variant, 1 the low and 2 the fast one. The tests below pair a row's
// ha, la and ep with these indices, so the order matters in all four tables.
const VmUnaryCase<float> kAsin32[] = {{"Asin_32f_A24", ovksAsin_32f_A24, mpfr_asin, AccuracyHigh},
                                      {"Asin_32f_A21", ovksAsin_32f_A21, mpfr_asin, AccuracyLow},
                                      {"Asin_32f_A11", ovksAsin_32f_A11, mpfr_asin, AccuracyFast}};
const VmUnaryCase<float> kAcos32[] = {{"Acos_32f_A24", ovksAcos_32f_A24, mpfr_acos, AccuracyHigh},
                                      {"Acos_32f_A21", ovksAcos_32f_A21, mpfr_acos, AccuracyLow},
                                      {"Acos_32f_A11", ovksAcos_32f_A11, mpfr_acos, AccuracyFast}};
const VmUnaryCase<double> kAsin64[] = {{"Asin_64f_A53", ovksAsin_64f_A53, mpfr_asin, AccuracyHigh},
                                       {"Asin_64f_A50", ovksAsin_64f_A50, mpfr_asin, AccuracyLow},
                                       {"Asin_64f_A26", ovksAsin_64f_A26, mpfr_asin, AccuracyFast}};
const VmUnaryCase<double> kAcos64[] = {{"Acos_64f_A53", ovksAcos_64f_A53, mpfr_acos, AccuracyHigh},
                                       {"Acos_64f_A50", ovksAcos_64f_A50, mpfr_acos, AccuracyLow},
                                       {"Acos_64f_A26", ovksAcos_64f_A26, mpfr_acos, AccuracyFast}};

// Points of [-1, 1]: random bit patterns folded into the domain, log-uniform
// magnitudes, subnormals, both sides of 1/2 and the last values below 1.
template <class T>
std::vector<T> domainPoints(std::uint64_t seed) {
  std::vector<T> x = ovktest::randomBits<T>(6000, seed);
  for (T& v : x) {
    // The negated comparison also catches NaNs, which fail every ordering test. fmod keeps the
    // fraction, and the lowest bit of the pattern supplies a new sign: 2.75f has an even pattern
    // and becomes +0.75.
    if (!(std::fabs(v) <= 1)) v = std::fmod(std::fabs(v), T(1)) * (bitsOf(v) & 1 ? T(-1) : T(1));
    // fmod of an infinity is NaN, so both infinities and NaNs end up here and become 0.25. No NaN
    // may remain, because this set is meant for measuring errors.
    if (std::isnan(v)) v = T(0.25);
  }
  const std::vector<T> u = ovktest::logUniform<T>(8000, std::numeric_limits<T>::denorm_min(), T(1), true, seed + 1);
  x.insert(x.end(), u.begin(), u.end());
  const std::vector<T> w = ovktest::uniform<T>(4000, T(-1), T(1), seed + 2);
  x.insert(x.end(), w.begin(), w.end());
  for (T m : {T(1), T(-1)}) {
    // For 1/2, 1 and 0, in both signs, this walks 40 values toward zero starting at the centre
    // itself. At centre 0 the walk stands still and just repeats the zero.
    for (T c : {T(0.5), T(1), T(0)}) {
      T v = c;
      for (int k = 0; k < 40; ++k) {
        x.push_back(m * v);
        v = std::nextafter(v, T(0));
      }
      v = c;
      // The upward walk is skipped for centre 1, since it would leave the domain. It steps before
      // it stores, so the centre is not added again; from 0 it yields the 40 smallest subnormals.
      for (int k = 0; k < 40 && c < 1; ++k) {
        v = std::nextafter(v, T(2));
        x.push_back(m * v);
      }
    }
  }
  x.push_back(T(-0.0));
  x.push_back(std::numeric_limits<T>::min());
  x.push_back(-std::numeric_limits<T>::denorm_min());
  return x;
}

template <class T, std::size_t N>
void expectClassesOver(const VmUnaryCase<T> (&cases)[N], const std::vector<T>& x) {
  for (const auto& c : cases) ovktest::expectWithinClass(c, x);
}

TEST(VmAsinAcos, AccuracyPerClass32f) {
  const std::vector<float> x = domainPoints<float>(44);
  expectClassesOver(kAsin32, x);
  expectClassesOver(kAcos32, x);
}

TEST(VmAsinAcos, AccuracyPerClass64f) {
  const std::vector<double> x = domainPoints<double>(46);
  expectClassesOver(kAsin64, x);
  expectClassesOver(kAcos64, x);
}

// Below 1/2 the results do not depend on the estimate: exact bits per class
// (HA, LA, EP).
TEST(VmAsinAcos, SmallRangeBits32f) {
  // In the fast class even tiny inputs are not returned unchanged: for 2^-12 it gives 0x3980010B,
  // 267 ulps above the input. The cubic term of the series is too small there to move the other
  // two classes off x.
  const struct {
    std::uint32_t x, ha, la, ep;
  } asinRows[] = {
      {0x3E800000u, 0x3E815F4Eu, 0x3E815F4Eu, 0x3E815E45u},  // 0.25
      {0xBE99999Au, 0xBE9C00ADu, 0xBE9C00ADu, 0xBE9BFFAAu},  // -0.3
      {0x39800000u, 0x39800000u, 0x39800000u, 0x3980010Bu},  // 2^-12
      {0x2EDBE6FFu, 0x2EDBE6FFu, 0x2EDBE6FFu, 0x2EDBE8C9u},  // 1e-10
      {0x00400000u, 0x00400000u, 0x00400000u, 0x00400085u},  // a denormal
      {0x00000001u, 0x00000001u, 0x00000001u, 0x00000001u},
      {0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u},
      {0x80000000u, 0x80000000u, 0x80000000u, 0x80000000u},
      {0x3F800000u, 0x3FC90FDBu, 0x3FC90FDBu, 0x3FC90FDBu},  // +-1: pi/2 rounded
      {0xBF800000u, 0xBFC90FDBu, 0xBFC90FDBu, 0xBFC90FDBu},
  };
  for (const auto& r : asinRows) {
    // The order of this array has to follow the order of the case table, as k indexes both.
    const std::uint32_t want[3] = {r.ha, r.la, r.ep};
    for (int k = 0; k < 3; ++k) ovktest::expectOne(kAsin32[k], fromBits<float>(r.x), fromBits<float>(want[k]), StatusOk);
  }
  // Both zeros give pi/2, so the sign of a zero input does not reach the arccosine, unlike the
  // arcsine rows above where -0 stays -0.
  const struct {
    float x, ha, la, ep;
  } acosRows[] = {
      {0.25f, 1.3181161f, 1.3181162f, 1.318124f},
      {-0.1f, 1.6709638f, 1.6709638f, 1.6709651f},
      {-0.3f, 1.875489f, 1.875489f, 1.8754814f},
      {0.49999997f, 1.0471976f, 1.0471976f, 1.0472136f},
      {0.0f, 1.5707964f, 1.5707964f, 1.5707964f},
      {-0.0f, 1.5707964f, 1.5707964f, 1.5707964f},
      {fromBits<float>(0x00400000u), 1.5707964f, 1.5707964f, 1.5707964f},
      {1.0f, 0.0f, 0.0f, 0.0f},
      {-1.0f, 3.1415927f, 3.1415927f, 3.1415927f},
  };
  for (const auto& r : acosRows) {
    const float want[3] = {r.ha, r.la, r.ep};
    for (int k = 0; k < 3; ++k) ovktest::expectOne(kAcos32[k], r.x, want[k], StatusOk);
  }
}

TEST(VmAsinAcos, SmallRangeBits64f) {
  // This is the largest double below 1/2, 0.5 - 2^-54, and so the last input for which the pinned
  // values do not depend on the estimate.
  const double last = 0.49999999999999994;
  const struct {
    double x, ha, la, ep;
  } asinRows[] = {
      {0.25, 0.25268025514207865, 0.25268025514207865, 0.25268025511493336},
      {-0.3, -0.30469265401539747, -0.30469265401539747, -0.3046926538695844},
      {last, 0.5235987755982988, 0.5235987755982988, 0.5235987753375528},
      {1e-300, 1e-300, 1e-300, 1e-300},
      {-0.0, -0.0, -0.0, -0.0},
      {1.0, 1.5707963267948966, 1.5707963267948966, 1.5707963267948966},
      {-1.0, -1.5707963267948966, -1.5707963267948966, -1.5707963267948966},
  };
  for (const auto& r : asinRows) {
    const double want[3] = {r.ha, r.la, r.ep};
    for (int k = 0; k < 3; ++k) ovktest::expectOne(kAsin64[k], r.x, want[k], StatusOk);
  }
  // The high and low classes differ by one unit in the last place at -0.1, so these rows also
  // notice two exports wired to the wrong accuracy.
  const struct {
    double x, ha, la, ep;
  } acosRows[] = {
      {0.25, 1.318116071652818, 1.318116071652818, 1.3181160716799631},
      {-0.1, 1.6709637479564565, 1.6709637479564563, 1.6709637479060393},
      {last, 1.0471975511965979, 1.0471975511965979, 1.0471975514573437},
      {0.0, 1.5707963267948966, 1.5707963267948966, 1.5707963267948966},
      {-0.0, 1.5707963267948966, 1.5707963267948966, 1.5707963267948966},
      {4.9e-324, 1.5707963267948966, 1.5707963267948966, 1.5707963267948966},
      {1.0, 0.0, 0.0, 0.0},
      {-1.0, 3.141592653589793, 3.141592653589793, 3.141592653589793},
  };
  for (const auto& r : acosRows) {
    const double want[3] = {r.ha, r.la, r.ep};
    for (int k = 0; k < 3; ++k) ovktest::expectOne(kAcos64[k], r.x, want[k], StatusOk);
  }
}

// Outside [-1, 1]: the default NaN and 19, wherever the element sits; the
// other elements are as without it.
template <class T, std::size_t N>
void expectDomainRule(const VmUnaryCase<T> (&cases)[N], T big) {
  constexpr T kInf = std::numeric_limits<T>::infinity();
  // The default NaN is negative and quiet with an empty payload. Both arms compile for either
  // type, and the size of T picks the one that fits.
  const T defaultNaN = fromBits<T>(sizeof(T) == 4 ? ovktest::BitsOf<T>(0xFFC00000u)
                                                  : ovktest::BitsOf<T>(0xFFF8000000000000ull));
  // The first two values are the nearest ones outside the domain, so a bound test that is off by a
  // single ulp fails here.
  const T outside[] = {std::nextafter(T(1), T(2)), std::nextafter(T(-1), T(-2)), T(-3), big, kInf, -kInf};
  for (const auto& c : cases) {
    for (T v : outside) ovktest::expectOne(c, v, defaultNaN, StatusOutsideDomainMet);
    const std::vector<T> base = ovktest::uniform<T>(100, T(-1), T(1), 61);
    std::vector<T> want(100), got(100);
    // The clean run supplies the expected bits of the undisturbed elements. It must return
    // StatusOk, which holds because the inputs stay within [-1, 1].
    ASSERT_EQ(c.fn(base.data(), want.data(), 100), StatusOk);
    // The positions include the first element, the last lanes of blocks (31, 63, 95) and 99, which
    // lies in the tail of four left after 96 elements.
    for (int at : {0, 3, 31, 40, 63, 95, 99}) {
      std::vector<T> in = base;
      in[at] = outside[at % 6];
      // A second bad element sits 37 places on, wrapping at 100: 0 pairs with 37 and 99 with 36.
      // The two are more than 32 apart, so they fall into different blocks and the status has to
      // survive from either one.
      in[(at + 37) % 100] = T(1.5);
      EXPECT_EQ(c.fn(in.data(), got.data(), 100), StatusOutsideDomainMet) << c.name;
      for (int i = 0; i < 100; ++i) {
        if (i == at || i == (at + 37) % 100) {
          EXPECT_EQ(bitsOf(got[i]), bitsOf(defaultNaN)) << c.name << " " << i;
        } else {
          // The neighbours must match bit for bit, so handling a bad lane may not recompute or
          // disturb the others by even one ulp.
          ASSERT_EQ(bitsOf(got[i]), bitsOf(want[i])) << c.name << " " << i;
        }
      }
    }
  }
}

TEST(VmAsinAcos, OutsideTheDomain) {
  expectDomainRule(kAsin32, 1e30f);
  expectDomainRule(kAcos32, 1e30f);
  expectDomainRule(kAsin64, 1e300);
  expectDomainRule(kAcos64, 1e300);
}

// NaNs pass without a status. The single arcsine keeps the payload in LA and
// EP and drops its low 13 bits in HA; the arccosines give the input quietened.
TEST(VmAsinAcos, NaNs) {
  // The second and fourth inputs are signalling. 0xFFA12345 becomes 0xFFE12345 once the quiet bit
  // is set, and clearing the low 13 bits then gives 0xFFE12000 for the high accuracy arcsine.
  const std::uint32_t in32[] = {0x7FC00001u, 0x7F800001u, 0xFFC00000u, 0xFFA12345u};
  const std::uint32_t asinHa[] = {0x7FC00000u, 0x7FC00000u, 0xFFC00000u, 0xFFE12000u};
  const std::uint32_t quiet32[] = {0x7FC00001u, 0x7FC00001u, 0xFFC00000u, 0xFFE12345u};
  for (int i = 0; i < 4; ++i) {
    const float x = fromBits<float>(in32[i]);
    ovktest::expectOne(kAsin32[0], x, fromBits<float>(asinHa[i]), StatusOk);
    ovktest::expectOne(kAsin32[1], x, fromBits<float>(quiet32[i]), StatusOk);
    ovktest::expectOne(kAsin32[2], x, fromBits<float>(quiet32[i]), StatusOk);
    for (const auto& c : kAcos32) ovktest::expectOne(c, x, fromBits<float>(quiet32[i]), StatusOk);
  }
  const std::uint64_t in64[] = {0x7FF8000000000001ull, 0x7FF0000000000001ull, 0xFFF8000000000000ull};
  const std::uint64_t quiet64[] = {0x7FF8000000000001ull, 0x7FF8000000000001ull, 0xFFF8000000000000ull};
  for (int i = 0; i < 3; ++i) {
    const double x = fromBits<double>(in64[i]);
    for (const auto& c : kAcos64) ovktest::expectOne(c, x, fromBits<double>(quiet64[i]), StatusOk);
    // For the double arcsine the test fixes the status and that the result is a NaN, but not its
    // payload.
    for (const auto& c : kAsin64) {
      double y = 0;
      EXPECT_EQ(c.fn(&x, &y, 1), StatusOk) << c.name;
      EXPECT_TRUE(std::isnan(y)) << c.name;
    }
  }
}

template <class T, std::size_t N>
void expectFrame(const VmUnaryCase<T> (&cases)[N]) {
  // The inputs are kept inside the domain so that the domain status does not mix with the checks
  // of lengths, aliasing and modes.
  const std::vector<T> x = ovktest::uniform<T>(200, T(-1), T(1), 71);
  for (const auto& c : cases) {
    ovktest::expectArgumentChecks(c);
    ovktest::expectLengthsAndInPlace(c, T(-1), T(1));
    ovktest::expectCallerStateKept(c, x);
  }
}

TEST(VmAsinAcos, ChecksTailsInPlaceAndModes) {
  expectFrame(kAsin32);
  expectFrame(kAcos32);
  expectFrame(kAsin64);
  expectFrame(kAcos64);
}

}  // namespace
