// Rounding exports against the C library's ceil, floor, trunc, rint (to
// nearest) and round: signed zeros, ties, denormals, NaNs, tails in guarded
// buffers, in place, the caller's modes and the checks.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;

// One pointer type per element width lets a single checker loop over all six exports of that
// width: source, destination, length.
template <class T>
using Fn = StatusCode (*)(const T*, T*, int);

template <class T>
struct Mode {
  const char* name;
  Fn<T> fn;
  T (*ref)(T);
};

// Halves go to the even neighbour here, 2.5 to 2 and 3.5 to 4, because nearbyint follows the
// current rounding mode. The reference is only right while that mode stays at its default.
template <class T>
T refRint(T x) {
  return std::nearbyint(x);  // the tests run in round-to-nearest
}

const Mode<float> kModes32[] = {
    {"ceil", ovksCeil_32f, [](float x) { return std::ceil(x); }},
    {"floor", ovksFloor_32f, [](float x) { return std::floor(x); }},
    {"trunc", ovksTrunc_32f, [](float x) { return std::trunc(x); }},
    {"rint", ovksRint_32f, refRint<float>},
    {"nearbyint", ovksNearbyInt_32f, refRint<float>},
    {"round", ovksRound_32f, [](float x) { return std::round(x); }},
};
const Mode<double> kModes64[] = {
    {"ceil", ovksCeil_64f, [](double x) { return std::ceil(x); }},
    {"floor", ovksFloor_64f, [](double x) { return std::floor(x); }},
    {"trunc", ovksTrunc_64f, [](double x) { return std::trunc(x); }},
    {"rint", ovksRint_64f, refRint<double>},
    {"nearbyint", ovksNearbyInt_64f, refRint<double>},
    {"round", ovksRound_64f, [](double x) { return std::round(x); }},
};

template <class T>
std::vector<T> edgeValues() {
  using L = std::numeric_limits<T>;
  // A float has 24 significand digits, so big is 2^23. From there on every value is an integer and
  // must come back unchanged, while big - 0.5 is the largest value that still has a fraction.
  const T big = std::ldexp(T(1), L::digits - 1);  // 2^23 or 2^52
  // The neighbour just below 0.5 catches a round done as floor(x + 0.5): in float that sum rounds
  // up to 1, though the right answer is 0.
  std::vector<T> v = {T(0), -T(0), T(0.5), -T(0.5), T(1.5), -T(1.5), T(2.5), -T(2.5), T(3.5), T(-0.4), T(0.7),
                      T(-0.7), std::nextafter(T(0.5), T(0)), -std::nextafter(T(0.5), T(0)), big - T(0.5),
                      big - T(1.5), big, -big, big + 1, T(2) * big, L::max(), -L::max(), L::min(), -L::min(),
                      L::denorm_min(), -L::denorm_min(), L::infinity(), -L::infinity(), L::quiet_NaN(),
                      -L::quiet_NaN(), T(123456.5), T(-98765.25), T(1e10), T(-3.75)};
  return v;
}

// Comparing bits rather than values tells -0 from +0, which == would not: ceil(-0.4) has to be -0.
// For NaNs just the sign is compared, since the payload need not match the C library's.
template <class T>
bool same(T want, T got) {
  if (std::isnan(want)) return std::isnan(got) && std::signbit(want) == std::signbit(got);
  return bitsOf(want) == bitsOf(got);
}

template <class T, std::size_t K>
void checkModes(const Mode<T> (&modes)[K]) {
  std::vector<T> edge = edgeValues<T>();
  // Lengths sit just below, at and just above 16 and 32, so that whole blocks and leftovers both
  // occur.
  const int lens[] = {1, 7, 15, 16, 17, 31, 32, 33, 63, 64, 100, 1000};
  for (const auto& m : modes) {
    for (int n : lens) {
      // The seeds depend on the length alone, so every mode sees the same input for a given n.
      auto x = ovktest::uniform<T>(n, T(-1e4), T(1e4), 3 + n);
      auto bits = ovktest::randomBits<T>(n, 9 + n);
      for (int i = 0; i < n; ++i) {
        if (i % 4 == 1) x[i] = bits[i];
        // Adding n shifts the starting edge value, so short lengths differ in what they meet: with
        // n = 7, slots 2 and 6 take entries 7 and 8, which are -2.5 and 3.5.
        if (i % 4 == 2) x[i] = edge[(i / 4 + n) % edge.size()];
        // Doubling, rounding and halving lands on a multiple of one half: 3.3 becomes 6.6, 7, then
        // 3.5. A value such as 3.1 ends on the integer 3 instead.
        if (i % 8 == 3) x[i] = std::ldexp(std::round(std::ldexp(x[i], 1)), -1);  // a tie
      }
      ovktest::Guarded<T> gs(n), gd(n);
      gs.assign(x);
      ASSERT_EQ(m.fn(gs.data(), gd.data(), n), StatusOk);
      for (int i = 0; i < n; ++i) {
        // Random bit patterns include NaNs, whose exact result bits are pinned down by a separate
        // test.
        if (std::isnan(x[i])) {
          ASSERT_TRUE(std::isnan(gd[i])) << m.name;
          continue;
        }
        ASSERT_TRUE(same(m.ref(x[i]), gd[i])) << m.name << " n " << n << " x " << x[i] << " got " << gd[i];
      }
      EXPECT_TRUE(gd.canariesIntact());
      // In place gives the same.
      std::vector<T> inplace = x;
      ASSERT_EQ(m.fn(inplace.data(), inplace.data(), n), StatusOk);
      for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(inplace[i]), bitsOf(gd[i]));
    }
    // Each edge value also goes through a call of length one, with no neighbouring elements.
    for (T e : edge) {
      T r;
      ASSERT_EQ(m.fn(&e, &r, 1), StatusOk);
      if (!std::isnan(e)) {
        ASSERT_TRUE(same(m.ref(e), r)) << m.name << " " << e;
      }
    }
  }
}

TEST(VmRound, MatchesLibm32f) { checkModes(kModes32); }
TEST(VmRound, MatchesLibm64f) { checkModes(kModes64); }

TEST(VmRound, NanQuietenedWithSignAndPayload) {
  // The first pattern is signalling: setting its quiet bit, 0x00400000, turns 0x7F800123 into
  // 0x7FC00123. The second is already quiet and must pass through untouched.
  const float s[2] = {fromBits<float>(0x7F800123u), fromBits<float>(0xFFC00042u)};
  for (auto fn : {ovksCeil_32f, ovksFloor_32f, ovksTrunc_32f, ovksRint_32f, ovksNearbyInt_32f, ovksRound_32f}) {
    float r[2];
    ASSERT_EQ(fn(s, r, 2), StatusOk);
    EXPECT_EQ(bitsOf(r[0]), 0x7FC00123u);
    EXPECT_EQ(bitsOf(r[1]), 0xFFC00042u);
  }
  const double d = fromBits<double>(0xFFF0000000000007ull);
  double r;
  ASSERT_EQ(ovksRound_64f(&d, &r, 1), StatusOk);
  EXPECT_EQ(bitsOf(r), 0xFFF8000000000007ull);
}

TEST(VmRound, NearestWhateverTheCallersModeAndNoFlags) {
  ovktest::FpEnvGuard env;
  // 0x1F80 masks all exceptions with no flag raised; 0x6000 sets both rounding-control bits, which
  // selects truncation.
  const std::uint32_t towardZero = 0x1F80 | 0x6000;
  ovktest::setMxcsr(towardZero);
  const float x[3] = {2.7f, -2.5f, 0.5f};
  float r[3];
  ASSERT_EQ(ovksRint_32f(x, r, 3), StatusOk);
  // The register also holds the sticky exception flags, so equality shows both that the mode was
  // put back and that no flag was added.
  EXPECT_EQ(ovktest::getMxcsr(), towardZero);
  // Truncation would give 2 here, so 3 shows that the caller's mode was not used. The next value,
  // -2.5, tells ties to even from ties away from zero.
  EXPECT_EQ(r[0], 3.0f);
  EXPECT_EQ(r[1], -2.0f);
  EXPECT_EQ(bitsOf(r[2]), 0u);
  const double dx = 2.7;
  double dr;
  ASSERT_EQ(ovksNearbyInt_64f(&dx, &dr, 1), StatusOk);
  EXPECT_EQ(dr, 3.0);
  EXPECT_EQ(ovktest::getMxcsr(), towardZero);
  // With the register already right, no flag is left behind.
  ovktest::setMxcsr(0x1F80);
  const double v[4] = {0.3, 2.5, -7.75, 1e300};
  double o[4];
  ASSERT_EQ(ovksRound_64f(v, o, 4), StatusOk);
  EXPECT_EQ(ovktest::getMxcsr(), 0x1F80u);
  EXPECT_EQ(o[0], 0.0);
  // round takes ties away from zero, so 2.5 gives 3 where rint would give 2.
  EXPECT_EQ(o[1], 3.0);
  EXPECT_EQ(o[2], -8.0);
}

TEST(VmRound, ChecksFirstNothingWritten) {
  ovktest::Guarded<float> dst(4);
  dst.fill(7.0f);
  dst.snapshot();
  float s[4] = {1, 2, 3, 4};
  // Size is tested before the pointers: with both null and length 0 the answer is the size error.
  // A length of zero is therefore an error, not an empty success.
  EXPECT_EQ(ovksFloor_32f(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksCeil_32f(s, dst.data(), -1), StatusBadSize);
  EXPECT_EQ(ovksRound_32f(nullptr, dst.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksTrunc_64f(nullptr, nullptr, 2), StatusNullPointer);
  EXPECT_EQ(ovksRint_32f(s, nullptr, 4), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
