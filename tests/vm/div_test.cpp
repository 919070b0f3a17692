// Real division exports in three accuracy classes against the IEEE quotient
// (correctly rounded): random and edge operands, zero divisors with their
// status, NaN divisors, exponent-edge divisors, tails in guarded buffers, in
// place and the checks.
#include <gtest/gtest.h>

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
using ovktest::ulpDistance;

// The dividend array comes first, then the divisor array, the destination and the element count.
template <class T>
using Fn = StatusCode (*)(const T*, const T*, T*, int);

template <class T>
struct Cls {
  const char* name;
  Fn<T> fn;
  std::uint64_t maxUlp;  // within the normal range
  double maxRel;         // 0: use maxUlp
};

// The zero maxUlp in the last row does not ask for exact results, because a nonzero maxRel takes
// its place in within. checkEdges also compares maxUlp with 1 to pick the classes for its bit
// test, so editing a bound here can change what is tested there.
const Cls<float> k32[] = {{"A24", ovksDiv_32f_A24, 1, 0}, {"A21", ovksDiv_32f_A21, 4, 0}, {"A11", ovksDiv_32f_A11, 0, 0x1p-11}};
const Cls<double> k64[] = {{"A53", ovksDiv_64f_A53, 1, 0}, {"A50", ovksDiv_64f_A50, 4, 0}, {"A26", ovksDiv_64f_A26, 0, 0x1p-26}};

template <class T>
std::vector<T> logUniform(int n, std::uint64_t seed) {
  auto mant = ovktest::uniform<T>(n, T(1), T(2), seed);
  // For float the exponents run from -145 to 128. The cast below truncates, so a draw under 128
  // gives at most 127 and a finite value. At the low end 2^-145 is denormal but still above
  // 2^-149, the smallest step, so no zero arises.
  auto ex = ovktest::uniform<double>(n, std::numeric_limits<T>::min_exponent - 20, std::numeric_limits<T>::max_exponent, seed + 7);
  std::vector<T> v(n);
  for (int i = 0; i < n; ++i) v[i] = std::ldexp(mant[i], static_cast<int>(ex[i])) * ((i & 2) ? T(-1) : T(1));
  return v;
}

// The order of the tests matters: NaN compares false with everything, and infinities and zeros
// must match in sign as well, so these leave before any error is computed.
template <class T>
bool within(const Cls<T>& c, T want, T got) {
  if (std::isnan(want)) return std::isnan(got);
  if (std::isinf(want) || want == 0) return bitsOf(want) == bitsOf(got);
  // Steps have a fixed size down here, so a purely relative bound would be too strict. For float
  // the base allowance is 2 * 2^-149, to which the fast class adds its relative share.
  if (std::fabs(want) < std::numeric_limits<T>::min()) {
    // Denormal quotients: a few of the smallest steps.
    return std::fabs(double(want) - double(got)) <= 2 * double(std::numeric_limits<T>::denorm_min()) +
                                                         std::fabs(double(want)) * (c.maxRel > 0 ? c.maxRel : 0);
  }
  // The 1e-3 used here is looser than 2^-11, about 4.9e-4, so it covers each class in the tables.
  if (std::fabs(want) > std::numeric_limits<T>::max() / 2) {
    // Near overflow the estimate may round either way.
    return std::isinf(got) ? true : std::fabs(double(want) - double(got)) <= std::fabs(double(want)) * 1e-3;
  }
  // A zero quotient has already returned, so dividing by want is defined.
  if (c.maxRel > 0) return std::fabs((double(got) - double(want)) / double(want)) <= c.maxRel;
  return ulpDistance(want, got) <= c.maxUlp;
}

template <class T, std::size_t K>
void checkRandom(const Cls<T> (&cls)[K]) {
  // Lengths just below, at and just above 8, 16 and 32 leave different remainders after whole
  // vectors.
  const int lens[] = {1, 3, 7, 8, 15, 16, 17, 31, 32, 33, 63, 100, 1000, 4099};
  for (const auto& c : cls) {
    for (int n : lens) {
      auto a = logUniform<T>(n, 1 + n);
      auto b = logUniform<T>(n, 5 + n);
      auto u = ovktest::uniform<T>(n, T(-4), T(4), 9 + n);
      // Every third divisor becomes a moderate one, so ordinary and extreme exponents sit side by
      // side in one call.
      for (int i = 0; i < n; i += 3) b[i] = u[i];
      ovktest::Guarded<T> ga(n), gb(n), gr(n);
      ga.assign(a);
      gb.assign(b);
      // StatusOk holds only while no divisor is zero; checkZeroDivisors expects StatusPoleMet for
      // those.
      ASSERT_EQ(c.fn(ga.data(), gb.data(), gr.data(), n), StatusOk) << c.name;
      for (int i = 0; i < n; ++i) {
        const T want = a[i] / b[i];
        ASSERT_TRUE(within(c, want, gr[i])) << c.name << " " << a[i] << " / " << b[i] << " = " << want << " got " << gr[i];
      }
      EXPECT_TRUE(gr.canariesIntact());
    }
  }
}

TEST(VmDiv, Accuracy32f) { checkRandom(k32); }
TEST(VmDiv, Accuracy64f) { checkRandom(k64); }

template <class T>
std::vector<T> edgeDivisors() {
  using L = std::numeric_limits<T>;
  // For float, 2^126 is where checkEdges starts to call a divisor an edge, and 1.5 * 2^125 lies
  // just under it. Zero is absent because the caller expects StatusOk.
  return {L::denorm_min(), -L::denorm_min(), L::min() / 3, L::min(), L::min() * 2, -L::min() * 3,
          std::ldexp(T(1), L::max_exponent - 2), std::ldexp(T(1.5), L::max_exponent - 3), L::max(), -L::max(),
          L::infinity(), -L::infinity(), T(1), T(-3), T(0.1)};
}

template <class T>
std::vector<T> edgeDividends() {
  using L = std::numeric_limits<T>;
  return {T(1), T(-7), L::max(), -L::max() / 4, L::min(), L::denorm_min(), T(0), -T(0), L::infinity(), -L::infinity(),
          L::quiet_NaN(), T(1e-3), std::ldexp(T(1), L::max_exponent - 10)};
}

// Quotients the vector paths may not get to the last bit are held to the
// class bound; exact IEEE results are asked for everywhere else.
template <class T, std::size_t K>
void checkEdges(const Cls<T> (&cls)[K]) {
  const auto bs = edgeDivisors<T>();
  const auto as = edgeDividends<T>();
  std::vector<T> a, b;
  // This gives 13 * 15 = 195 pairs. As 15 is odd, a given divisor shifts its position within a
  // vector from one dividend to the next.
  for (T x : as)
    for (T y : bs) a.push_back(x), b.push_back(y);
  const int n = static_cast<int>(a.size());
  for (const auto& c : cls) {
    std::vector<T> r(n);
    ASSERT_EQ(c.fn(a.data(), b.data(), r.data(), n), StatusOk) << c.name;
    for (int i = 0; i < n; ++i) {
      const T want = a[i] / b[i];
      ASSERT_TRUE(within(c, want, r[i])) << c.name << " " << a[i] << " / " << b[i] << " = " << want << " got " << r[i];
      // The scalar path (edge divisors of the low classes, non-finite
      // operands everywhere) is the IEEE quotient itself.
      const bool edge = std::fabs(b[i]) < std::numeric_limits<T>::min() || !std::isfinite(b[i]) ||
                        std::fabs(b[i]) >= std::ldexp(T(1), std::numeric_limits<T>::max_exponent - 2);
      // Only A24 and A53 have maxUlp 1, so the other two classes of each type get the bit test.
      // NaN quotients are left to within, which ignores their bits.
      if (edge && c.maxUlp != 1 && !std::isnan(want)) {
        ASSERT_EQ(bitsOf(want), bitsOf(r[i])) << c.name << " " << a[i] << " / " << b[i];
      }
    }
  }
}

TEST(VmDiv, EdgeOperands32f) { checkEdges(k32); }
TEST(VmDiv, EdgeOperands64f) { checkEdges(k64); }

template <class T, std::size_t K>
void checkZeroDivisors(const Cls<T> (&cls)[K]) {
  const T inf = std::numeric_limits<T>::infinity();
  const int n = 45;
  for (const auto& c : cls) {
    std::vector<T> a(n, T(6)), b(n, T(3));
    b[0] = T(0);                       // 6 / +0
    a[5] = T(-1), b[5] = T(0);         // -1 / +0
    a[17] = T(0), b[17] = T(0);        // 0 / 0
    a[31] = T(1), b[31] = -T(0);       // 1 / -0
    a[44] = inf, b[44] = -T(0);        // inf / -0, in the tail
    b[20] = std::numeric_limits<T>::quiet_NaN();
    ovktest::Guarded<T> ga(n), gb(n), gr(n);
    ga.assign(a);
    gb.assign(b);
    // One status covers the whole call, yet the elements around the poles must still be computed,
    // as 6 / 3 at index 1 shows.
    ASSERT_EQ(c.fn(ga.data(), gb.data(), gr.data(), n), StatusPoleMet) << c.name;
    EXPECT_EQ(gr[0], inf);
    EXPECT_EQ(gr[5], -inf);
    EXPECT_TRUE(std::isnan(gr[17]));
    EXPECT_EQ(gr[31], -inf);
    EXPECT_EQ(gr[44], -inf);
    EXPECT_TRUE(std::isnan(gr[20]));
    EXPECT_TRUE(within(c, T(2), gr[1]));
    // A NaN divisor alone reports nothing.
    const T x = T(1), y = std::numeric_limits<T>::quiet_NaN();
    T r;
    EXPECT_EQ(c.fn(&x, &y, &r, 1), StatusOk);
    EXPECT_TRUE(std::isnan(r));
    // First divided by second.
    const T six = T(6), three = T(3);
    // Swapped operands would give 0.5, far outside every class bound.
    ASSERT_EQ(c.fn(&six, &three, &r, 1), StatusOk);
    EXPECT_TRUE(within(c, T(2), r));
  }
}

TEST(VmDiv, ZeroDivisors32f) { checkZeroDivisors(k32); }
TEST(VmDiv, ZeroDivisors64f) { checkZeroDivisors(k64); }

TEST(VmDiv, InPlaceOnEitherSource) {
  for (const auto& c : k64) {
    auto a = logUniform<double>(77, 3), b = logUniform<double>(77, 4);
    b[10] = 0;
    // The copies are taken after b[10] is zeroed, so all three calls see the same pole.
    std::vector<double> sep(77), in1 = a, in2 = b;
    ASSERT_EQ(c.fn(a.data(), b.data(), sep.data(), 77), StatusPoleMet);
    ASSERT_EQ(c.fn(in1.data(), b.data(), in1.data(), 77), StatusPoleMet);
    ASSERT_EQ(c.fn(a.data(), in2.data(), in2.data(), 77), StatusPoleMet);
    for (int i = 0; i < 77; ++i) {
      // Bits are compared even for the low classes: overlap must not change the result, however
      // loose the bound.
      ASSERT_EQ(bitsOf(sep[i]), bitsOf(in1[i])) << c.name << i;
      ASSERT_EQ(bitsOf(sep[i]), bitsOf(in2[i])) << c.name << i;
    }
  }
}

TEST(VmDiv, NearestWhateverTheCallersMode) {
  ovktest::FpEnvGuard env;
  const std::uint32_t mode = 0x1F80 | 0x6000 | 0x8040;  // toward zero, FTZ, DAZ
  ovktest::setMxcsr(mode);
  const float a[2] = {1.0f, std::numeric_limits<float>::min()}, b[2] = {3.0f, 4.0f};
  float r[2];
  ASSERT_EQ(ovksDiv_32f_A24(a, b, r, 2), StatusOk);
  // Read straight after the call, before other arithmetic can raise flags. The mode has its
  // exception flags clear, so equality also means that the inexact 1 / 3 left none behind.
  const std::uint32_t after = ovktest::getMxcsr();
  EXPECT_EQ(after, mode);
  // Rounding toward zero would end in AA instead of AB.
  EXPECT_EQ(bitsOf(r[0]), 0x3EAAAAABu);  // 1/3 rounded to nearest
  // 2^-126 / 4 is 2^-128, or 2^21 steps of 2^-149, hence 0x00200000; flushing would give 0.
  EXPECT_EQ(bitsOf(r[1]), 0x00200000u);  // denormal kept
}

TEST(VmDiv, ChecksFirstNothingWritten) {
  ovktest::Guarded<double> dst(4);
  dst.fill(7.0);
  dst.snapshot();
  double s[4] = {1, 2, 3, 4};
  for (const auto& c : k64) {
    // The size is checked before the pointers, and zero counts as a bad size.
    EXPECT_EQ(c.fn(nullptr, nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(c.fn(s, s, dst.data(), -2), StatusBadSize);
    EXPECT_EQ(c.fn(nullptr, s, dst.data(), 4), StatusNullPointer);
    EXPECT_EQ(c.fn(s, nullptr, dst.data(), 4), StatusNullPointer);
    EXPECT_EQ(c.fn(s, s, nullptr, 1), StatusNullPointer);
  }
  float fs[2] = {1, 2};
  for (const auto& c : k32) {
    EXPECT_EQ(c.fn(nullptr, nullptr, nullptr, 0), StatusBadSize);
    EXPECT_EQ(c.fn(fs, fs, nullptr, 2), StatusNullPointer);
  }
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
