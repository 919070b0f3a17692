// Single-precision tangent exports against MPFR over sampled bit patterns
// (huge arguments included), with the special values, statuses and tails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "common/random.h"
#include "common/vm_accuracy.h"
#include "common/vm_unary.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using L = std::numeric_limits<float>;

// Largest error allowed for each export, in units in the last place.
const struct {
  ovktest::VmUnary<float> f;
  double maxUlp;
} kTan[] = {{ovksTan_32f_A24, 1}, {ovksTan_32f_A21, 4}, {ovksTan_32f_A11, 8192}};

TEST(VmTan, AccuracyOverEveryMagnitude) {
  // Random bit patterns spread over all exponents, so few land at ordinary sizes; the log-uniform
  // set that follows fills in 1e-6 to 1e6.
  std::vector<float> x = ovktest::randomBits<float>(12000, 101);
  const std::vector<float> u = ovktest::logUniform<float>(12000, 1e-6f, 1e6f, true, 102);
  x.insert(x.end(), u.begin(), u.end());
  // The hand-picked points include 2^20 with its lower neighbour, and floats next to pi/2 and pi,
  // where the tangent is very large or nearly zero.
  const float extra[] = {0x1p20f, std::nextafter(0x1p20f, 0.0f), 1.5707964f, -1.5707964f, 3.1415927f, L::max(),
                         -L::max(), L::denorm_min(), 0.7853982f, 1e38f, 8.9e8f, 3.2e7f};
  x.insert(x.end(), std::begin(extra), std::end(extra));
  for (float& v : x) {
    // The tangent of an infinity has no finite reference value, so an ulp error would mean
    // nothing.
    if (std::isinf(v)) v = 1;  // infinities are checked below
  }
  for (const auto& c : kTan) {
    float worst = 0;
    EXPECT_LE(ovktest::maxUlpUnary(c.f, mpfr_tan, x, &worst), c.maxUlp) << "at " << worst;
  }
}

TEST(VmTan, SpecialValuesStatusesAndTails) {
  for (const auto& c : kTan) {
    const float in[] = {0.0f, -0.0f, L::infinity(), 1.0f, -L::infinity(), L::quiet_NaN()};
    float out[6];
    // One infinity is enough to set the status of the whole call, even with valid elements after
    // it.
    EXPECT_EQ(c.f(in, out, 6), StatusOutsideDomainMet);
    EXPECT_EQ(bitsOf(out[0]), 0u);
    // Compared as bits because -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(bitsOf(out[1]), 0x80000000u);
    EXPECT_TRUE(std::isnan(out[2]) && std::isnan(out[4]) && std::isnan(out[5]));
    // The NaN on its own returns StatusOk: only infinities count as outside the domain.
    EXPECT_EQ(c.f(in + 5, out, 1), StatusOk);
    ovktest::expectBadArgsUnary(c.f);
    std::vector<float> t = ovktest::logUniform<float>(80, 1e-3f, 1e30f, true, 103);
    t[31] = L::infinity();
    t[5] = 0;
    ovktest::expectLengthsConsistent(c.f, t, 70);
  }
}

}  // namespace

namespace {

using ovktest::fromBits;
using ovktest::VmUnaryCase;

// The order matters: the position in this array is the class index used for TanBounds and for the
// exceptions in expectOdd and expectSpecials, so high, low and fast must stay in that order.
const VmUnaryCase<float> kTan32[] = {{"Tan_32f_A24", ovksTan_32f_A24, mpfr_tan, AccuracyHigh},
                                     {"Tan_32f_A21", ovksTan_32f_A21, mpfr_tan, AccuracyLow},
                                     {"Tan_32f_A11", ovksTan_32f_A11, mpfr_tan, AccuracyFast}};
const VmUnaryCase<double> kTan64[] = {{"Tan_64f_A53", ovksTan_64f_A53, mpfr_tan, AccuracyHigh},
                                      {"Tan_64f_A50", ovksTan_64f_A50, mpfr_tan, AccuracyLow},
                                      {"Tan_64f_A26", ovksTan_64f_A26, mpfr_tan, AccuracyFast}};

// Ordinary-path bounds per class (HA, LA, EP).
template <class T>
struct TanBounds;
template <>
struct TanBounds<float> {
  // Indexed by class. The last two entries are equal, which is why tanPoints takes only the first
  // two as points to probe.
  static constexpr float kBound[3] = {10000.0f, 8256.0f, 8256.0f};
};
template <>
struct TanBounds<double> {
  static constexpr double kBound[3] = {65536.00349206588, 128000.0, 128000.0};
};

// Finite points of every magnitude, the neighbours of the bounds, of the
// multiples of pi/4 and pi/2 (node and pole edges) and of the largest value.
template <class T>
std::vector<T> tanPoints() {
  using L = std::numeric_limits<T>;
  std::vector<T> x = ovktest::randomBits<T>(8000, 201);
  // NaNs and infinities are swapped for 0.5, so that the callers can count on finite input and
  // leave special values to their own test.
  for (T& v : x) {
    if (!std::isfinite(v)) v = T(0.5);
  }
  const T huge = sizeof(T) == 4 ? T(1e38f) : T(1e300);
  // The three ranges cover all normal magnitudes up to huge, the ordinary sizes on both sides of
  // the bounds, and arguments large enough to need the long reduction.
  for (auto [lo, hi] : {std::pair<T, T>{L::min(), huge}, std::pair<T, T>{T(1e-3), T(2e5)}, std::pair<T, T>{T(1e5), T(1e22)}}) {
    const std::vector<T> u = ovktest::logUniform<T>(6000, lo, hi, true, 202);
    x.insert(x.end(), u.begin(), u.end());
  }
  for (T c : {TanBounds<T>::kBound[0], TanBounds<T>::kBound[1], T(9000), L::max(), L::min(), huge, T(1e22)}) {
    T v = c;
    // Pushes c itself and the seven values below it. Starting from L::min() this steps into the
    // subnormals.
    for (int k = 0; k < 8; ++k, v = std::nextafter(v, T(0))) x.push_back(v);
    v = c;
    // Pushes the eight values above c. The largest finite value is left out, since its upper
    // neighbour is infinity.
    for (int k = 0; k < 8 && c < L::max(); ++k) x.push_back(v = std::nextafter(v, L::infinity()));
  }
  // A step of 3 visits odd and even k alike: 1, 4, 7, 10 and so on. Odd k lie midway between a
  // zero and a pole, k = 10 is the pole at 5 pi/2, and k = 4 is the zero at pi.
  for (int k = 1; k < 4000; k += 3) {
    const T m = static_cast<T>(k * 0.78539816339744830962L);  // k pi/4
    x.push_back(m);
    x.push_back(std::nextafter(m, T(0)));
    // The points stay below about 3140, so moving toward 1e9 means moving up. The negation puts
    // this neighbour on the negative side.
    x.push_back(-std::nextafter(m, T(1e9)));
  }
  x.push_back(static_cast<T>(1.57079632679489661923L));  // next to pi/2: large
  x.push_back(T(1));
  x.push_back(T(0.75));
  x.push_back(L::denorm_min());
  x.push_back(-L::denorm_min() * 3);
  return x;
}

template <class T, std::size_t N>
void expectAccuracy(const VmUnaryCase<T> (&cases)[N]) {
  const std::vector<T> x = tanPoints<T>();
  for (const auto& c : cases) ovktest::expectWithinClass(c, x);
}

TEST(VmTanAll, AccuracyPerClass) {
  expectAccuracy(kTan32);
  expectAccuracy(kTan64);
}

// Every class is odd bit for bit, except the double LA and EP beyond their
// bound (the mirrored node records are fitted on their own).
template <class T, std::size_t N>
void expectOdd(const VmUnaryCase<T> (&cases)[N]) {
  const std::vector<T> x = tanPoints<T>();
  std::vector<T> nx(x.size()), y(x.size()), ny(x.size());
  // Negation flips only the sign bit, so both runs see exactly the same magnitudes and any
  // difference in the results comes from the handling of sign.
  for (std::size_t i = 0; i < x.size(); ++i) nx[i] = -x[i];
  for (std::size_t k = 0; k < N; ++k) {
    const auto& c = cases[k];
    const int n = static_cast<int>(x.size());
    c.fn(x.data(), y.data(), n);
    c.fn(nx.data(), ny.data(), n);
    for (std::size_t i = 0; i < x.size(); ++i) {
      // k is the class index. At x = 2e5 the double high-accuracy class is still compared, while
      // the other two are skipped because their bound is 128000.
      if (sizeof(T) == 8 && k != 0 && std::fabs(x[i]) > TanBounds<T>::kBound[k]) continue;
      ASSERT_EQ(bitsOf(ny[i]), bitsOf(T(-y[i]))) << c.name << " x " << x[i];
    }
  }
}

TEST(VmTanAll, OddSymmetry) {
  expectOdd(kTan32);
  expectOdd(kTan64);
}

template <class T, std::size_t N>
void expectSpecials(const VmUnaryCase<T> (&cases)[N]) {
  using L = std::numeric_limits<T>;
  using B = ovktest::BitsOf<T>;
  const bool f = sizeof(T) == 4;
  // The negative quiet NaN with an empty payload is what x86 arithmetic produces for an invalid
  // operation.
  const T defaultNaN = fromBits<T>(f ? B(0xFFC00000u) : B(0xFFF8000000000000ull));
  // A quiet NaN has to come back bit for bit; in double it carries the payload 0x123, so a result
  // replaced by the default NaN would show.
  const T quiet = fromBits<T>(f ? B(0x7FC00000u) : B(0x7FF8000000000123ull));
  // Quieting sets the top fraction bit and keeps the sign and payload, so 0xFF800001 becomes
  // 0xFFC00001.
  const T signalling = fromBits<T>(f ? B(0xFF800001u) : B(0xFFF0000000000001ull));
  const T quieted = fromBits<T>(f ? B(0xFFC00001u) : B(0xFFF8000000000001ull));
  for (const auto& c : cases) {
    ovktest::expectOne(c, T(0), T(0), StatusOk);
    ovktest::expectOne(c, T(-0.0), T(-0.0), StatusOk);
    ovktest::expectOne(c, L::infinity(), defaultNaN, StatusOutsideDomainMet);
    ovktest::expectOne(c, -L::infinity(), defaultNaN, StatusOutsideDomainMet);
    ovktest::expectOne(c, quiet, quiet, StatusOk);
    ovktest::expectOne(c, signalling, quieted, StatusOk);
    // The largest finite arguments need the longest reduction. Only finiteness and the status are
    // asked for here; the accuracy test has these points too.
    for (T v : {L::max(), -L::max()}) {
      T y = 0;
      EXPECT_EQ(c.fn(&v, &y, 1), StatusOk);
      EXPECT_TRUE(std::isfinite(y)) << c.name;
    }
    // Whole vectors of large arguments with infinities and NaNs among them.
    std::vector<T> big = ovktest::logUniform<T>(40, T(1e6), L::max(), true, 206), by(40), one(40);
    // Runs before the special values are stored, so each element is first computed alone as an
    // ordinary large argument. The entries at 3, 17 and 39 are not used later.
    for (int i = 0; i < 40; ++i) c.fn(&big[i], &one[i], 1);
    big[3] = L::infinity();
    big[17] = quiet;
    big[39] = -L::infinity();
    EXPECT_EQ(c.fn(big.data(), by.data(), 40), StatusOutsideDomainMet) << c.name;
    for (int i = 0; i < 40; ++i) {
      // The two infinities give the default NaN, the quiet NaN passes through, and the remaining
      // lanes must match the results they had alone.
      const T want = i == 3 || i == 39 ? defaultNaN : i == 17 ? quiet : one[i];
      ASSERT_EQ(bitsOf(by[i]), bitsOf(want)) << c.name << " " << i;
    }
    // An infinity as the last element, in the tail block of a 33-element call.
    std::vector<T> v = ovktest::uniform<T>(33, T(-2), T(2), 205), y(33);
    v[32] = L::infinity();
    EXPECT_EQ(c.fn(v.data(), y.data(), 33), StatusOutsideDomainMet) << c.name;
    EXPECT_EQ(bitsOf(y[32]), bitsOf(defaultNaN)) << c.name;
  }
  // A subnormal comes back itself in HA (and in the double LA).
  for (std::size_t k = 0; k < (f ? 1u : 2u); ++k) {
    ovktest::expectOne(cases[k], L::denorm_min(), L::denorm_min(), StatusOk);
    ovktest::expectOne(cases[k], -L::denorm_min() * 3, -L::denorm_min() * 3, StatusOk);
  }
}

TEST(VmTanAll, SpecialValues) {
  expectSpecials(kTan32);
  expectSpecials(kTan64);
  // The double nearest pi/2 is about 1.633e16 away from the pole.
  for (const auto& c : kTan64) {
    double y = 0;
    // This double lies about 6.12e-17 below pi/2, and the tangent is close to the reciprocal of
    // that distance. A reduction that knew pi/2 only to double precision would find a distance of
    // zero.
    const double nearPole = 1.5707963267948966;
    c.fn(&nearPole, &y, 1);
    EXPECT_GT(y, 1.6e16) << c.name;
    EXPECT_LT(y, 1.7e16) << c.name;
  }
}

// Lanes beside a large argument, an infinity or a NaN keep the bits they get
// without it, wherever it sits (passes and tail blocks); every infinity is
// reported.
template <class T, std::size_t N>
void expectNeighboursKept(const VmUnaryCase<T> (&cases)[N]) {
  using L = std::numeric_limits<T>;
  // 75 elements are two runs of 32 plus 11 left over. The values stay within 100, far inside the
  // bounds of all classes.
  const std::vector<T> base = ovktest::uniform<T>(75, T(-100), T(100), 203);
  // 3e5 is the mildest of these, yet it is above every entry of TanBounds for both widths.
  const T bigs[] = {T(1e30f), T(-1e30f), T(3e5), L::infinity(), L::quiet_NaN()};
  for (const auto& c : cases) {
    std::vector<T> want(base.size()), got(base.size());
    ASSERT_EQ(c.fn(base.data(), want.data(), 75), StatusOk);
    // The positions take in the first and last elements, both sides of index 32, and two places
    // among the final 11.
    for (int at : {0, 5, 31, 32, 40, 67, 74}) {
      for (T v : bigs) {
        std::vector<T> in = base;
        // Each run starts from a fresh copy, so exactly one element differs from the reference
        // run.
        in[at] = v;
        const StatusCode st = c.fn(in.data(), got.data(), 75);
        // Large finite values and NaNs leave the status at StatusOk, while an infinity must be
        // reported from any position.
        EXPECT_EQ(st, std::isinf(v) ? StatusOutsideDomainMet : StatusOk) << c.name;
        for (int i = 0; i < 75; ++i) {
          if (i == at) continue;
          ASSERT_EQ(bitsOf(got[i]), bitsOf(want[i])) << c.name << " " << at << " " << i;
        }
      }
    }
  }
}

TEST(VmTanAll, NeighboursOfLargeLanesKeepTheirBits) {
  expectNeighboursKept(kTan32);
  expectNeighboursKept(kTan64);
}

template <class T, std::size_t N>
void expectFrame(const VmUnaryCase<T> (&cases)[N]) {
  // Magnitudes up to 1e30 put ordinary and large arguments into the same call, so the caller's
  // state is checked with both kinds present.
  const std::vector<T> x = ovktest::logUniform<T>(200, T(1e-3), T(1e30f), true, 204);
  for (const auto& c : cases) {
    ovktest::expectArgumentChecks(c);
    // A range of 2e5 either way reaches past the bounds of all classes, 128000 being the largest,
    // so ordinary and large arguments can both occur.
    ovktest::expectLengthsAndInPlace(c, T(-2e5), T(2e5));
    ovktest::expectCallerStateKept(c, x);
  }
}

TEST(VmTanAll, ChecksTailsInPlaceAndModes) {
  expectFrame(kTan32);
  expectFrame(kTan64);
}

}  // namespace
