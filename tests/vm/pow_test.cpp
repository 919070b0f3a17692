// Power exports: x^y over the whole plane and x^c for every exponent route,
// against MPFR, with the special pairs, statuses, tails and aliasing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "common/random.h"
#include "common/vm_accuracy.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;
using L = std::numeric_limits<float>;

constexpr float kInf = L::infinity();

struct PowCase {
  ovktest::VmBinary<float> f;
  double maxUlp;  // the fast class: about 2^-11 relative
};
const PowCase kPow[] = {{ovksPow_32f_A24, 1.0}, {ovksPow_32f_A21, 4.0}, {ovksPow_32f_A11, 4096.0}};

// Pairs over the plane: bases of every magnitude (subnormals included) with
// exponents that keep x^y mostly in range, plus raw bit patterns of both.
void planeSamples(std::vector<float>& a, std::vector<float>& b) {
  std::mt19937_64 g(5);
  const std::vector<float> xa = ovktest::logUniform<float>(12000, L::denorm_min(), L::max(), false, 1);
  for (std::size_t i = 0; i < xa.size(); ++i) {
    const double lx = std::fabs(std::log2(static_cast<double>(xa[i])));
    std::uniform_real_distribution<double> u(-140.0 / (lx + 1e-3), 140.0 / (lx + 1e-3));
    a.push_back(xa[i]);
    b.push_back(static_cast<float>(std::max(-1e30, std::min(1e30, u(g)))));
  }
  const std::vector<float> ra = ovktest::randomBits<float>(4000, 2), rb = ovktest::randomBits<float>(4000, 3);
  a.insert(a.end(), ra.begin(), ra.end());
  b.insert(b.end(), rb.begin(), rb.end());
  // Negative bases with integer exponents, odd and even, small and huge.
  const std::vector<float> na = ovktest::logUniform<float>(4000, 1e-6f, 1e6f, false, 4);
  std::uniform_int_distribution<int> k(-40, 40);
  for (float x : na) {
    a.push_back(-x);
    b.push_back(static_cast<float>(k(g)));
  }
  const float bigInts[] = {16777216.0f, 16777218.0f, 8388609.0f, -8388609.0f, 1e20f, -3.0f, 5.0f};
  for (float y : bigInts) {
    for (float x : {-1.0f, -1.0000001f, -0.9999999f, -2.0f}) {
      a.push_back(x);
      b.push_back(y);
    }
  }
}

TEST(VmPow, AccuracyOverThePlane) {
  std::vector<float> a, b;
  planeSamples(a, b);
  for (const PowCase& c : kPow) {
    std::size_t worst = 0;
    const double e = ovktest::maxUlpBinary(c.f, mpfr_pow, a, b, &worst);
    EXPECT_LE(e, c.maxUlp) << "at " << a[worst] << " ^ " << b[worst];
  }
}

struct Special {
  float x, y, want;
  StatusCode st;
};

const float kNan = L::quiet_NaN();
const Special kSpecials[] = {
    {1, kNan, 1, StatusOk},          {kNan, -0.0f, 1, StatusOk},       {-1, kNan, kNan, StatusOk},
    {-0.0f, 3, -0.0f, StatusOk},     {-0.0f, 2, 0.0f, StatusOk},       {-0.0f, -3, -kInf, StatusOutsideDomainMet},
    {0.0f, -2, kInf, StatusOutsideDomainMet}, {-0.0f, -kInf, kInf, StatusOutsideDomainMet}, {0.0f, kInf, 0.0f, StatusOk},
    {-1, kInf, 1, StatusOk},         {-1, -kInf, 1, StatusOk},         {-1, 5, -1, StatusOk},
    {-1, 0.5f, kNan, StatusOutsideDomainMet}, {-8, 1.0f / 3, kNan, StatusOutsideDomainMet},
    {0.5f, kInf, 0, StatusOk},       {0.5f, -kInf, kInf, StatusOk},    {2, -kInf, 0, StatusOk},
    {-2, kInf, kInf, StatusOk},      {-kInf, 3, -kInf, StatusOk},      {-kInf, -3, -0.0f, StatusOk},
    {-kInf, 2.5f, kInf, StatusOk},   {kInf, -2, 0, StatusOk},          {-2, 3, -8, StatusOk},
    {-2, 2, 4, StatusOk},            {-2, 16777216.0f, kInf, StatusOk}, {2, 128, kInf, StatusOk},
    {2, -151, 0, StatusOk},          {-2, -151, -0.0f, StatusOk},      {2, -149, L::denorm_min(), StatusOk},
    {1.00000012f, 0x1p-40f, 1, StatusOk},
};

TEST(VmPow, SpecialPairsAndStatuses) {
  for (const PowCase& c : kPow) {
    for (const Special& s : kSpecials) {
      float r = 123;
      EXPECT_EQ(c.f(&s.x, &s.y, &r, 1), s.st) << s.x << " ^ " << s.y;
      if (std::isnan(s.want)) {
        EXPECT_TRUE(std::isnan(r)) << s.x << " ^ " << s.y;
      } else {
        EXPECT_EQ(bitsOf(r), bitsOf(s.want)) << s.x << " ^ " << s.y << " gave " << r;
      }
    }
  }
}

TEST(VmPow, LastReportingElementWinsAndOthersAreComputed) {
  std::vector<float> a(70, 2.0f), b(70, 3.0f), y(70);
  a[3] = -2;
  b[3] = 0.5f;
  a[40] = 0;
  b[40] = -1;
  for (const PowCase& c : kPow) {
    EXPECT_EQ(c.f(a.data(), b.data(), y.data(), 70), StatusOutsideDomainMet);
    EXPECT_TRUE(std::isnan(y[3]));
    EXPECT_EQ(y[40], kInf);
    EXPECT_NEAR(y[0], 8.0f, 8.0f * 0x1p-11f);
    EXPECT_NEAR(y[69], 8.0f, 8.0f * 0x1p-11f);
  }
}

TEST(VmPow, BadArgumentsTailsAndAliasing) {
  std::vector<float> a = ovktest::logUniform<float>(70, 1e-3f, 1e3f, false, 9), b = ovktest::uniform<float>(70, -5, 5, 10);
  a[10] = -3;
  b[10] = 2;
  a[33] = 0;
  for (const PowCase& c : kPow) {
    ovktest::expectBadArgsBinary(c.f);
    std::vector<float> full(70);
    c.f(a.data(), b.data(), full.data(), 70);
    for (int len : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65}) {
      ovktest::Guarded<float> ga(len), gb(len), gy(len);
      std::memcpy(ga.data(), a.data(), 4 * len);
      std::memcpy(gb.data(), b.data(), 4 * len);
      c.f(ga.data(), gb.data(), gy.data(), len);
      for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(gy[i]), bitsOf(full[i])) << len << " " << i;
      c.f(ga.data(), gb.data(), ga.data(), len);  // result over the bases
      c.f(gb.data(), gb.data(), gb.data(), len);  // over the exponents, which are also the bases
      for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(ga[i]), bitsOf(full[i])) << len << " " << i;
    }
  }
}

// ---- Powx ----

using PowxFn = StatusCode (*)(const float*, float, float*, int);
struct PowxClass {
  PowxFn f;
  double maxUlp;
};
const PowxClass kPowx[] = {{ovksPowx_32f_A24, 1.0}, {ovksPowx_32f_A21, 1.0}, {ovksPowx_32f_A11, 4096.0}};

double maxUlpPowx(PowxFn f, float c, const std::vector<float>& x) {
  std::vector<float> y(x.size());
  f(x.data(), c, y.data(), static_cast<int>(x.size()));
  double m = 0;
  for (std::size_t i = 0; i < x.size(); ++i) m = std::max(m, ovktest::ulpErrorBinary(mpfr_pow, x[i], c, y[i]));
  return m;
}

TEST(VmPowx, EveryExponentRouteAgainstMpfr) {
  const float exps[] = {0.0f, -0.0f, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2, -3, -4, 0.5f, -0.5f, 1.5f,
                        fromBits<float>(0x3EAAAAABu), fromBits<float>(0xBEAAAAABu), fromBits<float>(0x3F2AAAABu),
                        fromBits<float>(0x3EAAAAAAu), 0.3f, -2.7f, 3.5f, 10, -11, 2.2f, 1.0f / 2.2f, 100, -0.01f};
  std::vector<float> x = ovktest::logUniform<float>(3000, L::denorm_min(), L::max(), true, 11);
  const std::vector<float> extra = {0.0f, -0.0f, kInf, -kInf, 1, -1, L::max(), fromBits<float>(0x7F7FFFFEu), L::min()};
  x.insert(x.end(), extra.begin(), extra.end());
  for (const PowxClass& k : kPowx) {
    for (float c : exps) {
      // Roots of negative bases are NaN for pow, but the cube-root routes
      // and x^(2/3) are defined there: compare those on positive bases.
      std::vector<float> xs = x;
      const std::uint32_t cb = bitsOf(c);
      if (k.f == ovksPowx_32f_A11 && (cb == 0x3EAAAAABu || cb == 0xBEAAAAABu || cb == 0x3F2AAAABu)) {
        for (float& v : xs) v = std::fabs(v);
      }
      // The root routes follow the root functions at -0 and -inf (sqrt(-0)
      // is -0, sqrt(-inf) NaN), where pow has +0 and +inf.
      if (c == 0.5f || c == -0.5f || c == 1.5f) {
        for (float& v : xs) {
          if (v == 0 || v == -kInf) v = 1;
        }
      }
      // The fast negative integers invert the rounded power: near the ends
      // of the range that power has already lost its bits.
      if (k.f == ovksPowx_32f_A11 && (c == -2 || c == -3 || c == -4)) {
        for (float& v : xs) v = std::fabs(v) < 1e-9f || std::fabs(v) > 1e9f ? 3 : v;
      }
      EXPECT_LE(maxUlpPowx(k.f, c, xs), k.maxUlp) << "c " << c;
    }
  }
}

TEST(VmPowx, DirectPathsAndDelegatedStatuses) {
  const float in[] = {fromBits<float>(0xFF800123u), -0.0f, 3.0f, kNan, -kInf};
  float out[5];
  for (const PowxClass& k : kPowx) {
    ASSERT_EQ(k.f(in, 1.0f, out, 5), StatusOk);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bitsOf(out[i]), bitsOf(in[i]));  // bit-exact copy
    ASSERT_EQ(k.f(in, -0.0f, out, 5), StatusOk);
    for (float v : out) EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(k.f(in, 0.0f, nullptr, 5), StatusNullPointer);
    EXPECT_EQ(k.f(nullptr, 0.0f, out, 0), StatusBadSize);
    const float z = 0, neg = -4;
    float r;
    EXPECT_EQ(k.f(&z, -1.0f, &r, 1), StatusPoleMet);
    EXPECT_EQ(r, kInf);
    EXPECT_EQ(k.f(&z, -0.5f, &r, 1), StatusPoleMet);
    EXPECT_EQ(k.f(&neg, -0.5f, &r, 1), StatusOutsideDomainMet);
    EXPECT_EQ(k.f(&neg, 0.5f, &r, 1), StatusOutsideDomainMet);
    EXPECT_EQ(k.f(&neg, 1.5f, &r, 1), StatusOutsideDomainMet);
    EXPECT_EQ(k.f(&neg, 0.25f, &r, 1), StatusOutsideDomainMet);
    EXPECT_TRUE(std::isnan(r));
    const float mz = -0.0f;
    EXPECT_EQ(k.f(&mz, 0.5f, &r, 1), StatusOk);
    EXPECT_EQ(bitsOf(r), 0x80000000u);
    const float one = 1;
    EXPECT_EQ(k.f(&one, kNan, &r, 1), StatusOk);
    EXPECT_EQ(r, 1.0f);
    ovktest::expectBadArgsUnary<float>([](const float* s, float* d, int n) { return ovksPowx_32f_A24(s, 0.3f, d, n); });
  }
  // Fast negative integers: the product first, then the reciprocal.
  const float big = 1e20f;
  float r;
  EXPECT_EQ(ovksPowx_32f_A11(&big, -2.0f, &r, 1), StatusOk);
  EXPECT_EQ(bitsOf(r), 0u);
  const float z = 0;
  EXPECT_EQ(ovksPowx_32f_A11(&z, -2.0f, &r, 1), StatusPoleMet);
  EXPECT_EQ(r, kInf);
  // Fast cube-root routes on negative bases and zeros.
  const float m27 = -27;
  EXPECT_EQ(ovksPowx_32f_A11(&m27, fromBits<float>(0x3EAAAAABu), &r, 1), StatusOk);
  EXPECT_NEAR(r, -3.0f, 3e-6f);
  EXPECT_EQ(ovksPowx_32f_A11(&m27, fromBits<float>(0x3F2AAAABu), &r, 1), StatusOk);
  EXPECT_NEAR(r, 9.0f, 9.0f * 0x1p-11f);  // the fast class
  EXPECT_EQ(ovksPowx_32f_A11(&z, fromBits<float>(0xBEAAAAABu), &r, 1), StatusPoleMet);
  // The high-accuracy square: 2^70 overflows, -3 gives 9.
  const float sq[] = {0x1p70f, -3.0f};
  float sqr[2];
  EXPECT_EQ(ovksPowx_32f_A24(sq, 2.0f, sqr, 2), StatusOk);
  EXPECT_EQ(sqr[0], kInf);
  EXPECT_EQ(sqr[1], 9.0f);
}

// The high-accuracy x^c is the two-vector evaluation with c in every lane.
// Exponents up to 1.17 in magnitude keep |c ln x| below the range bound for
// every positive normal x, so that both finish every such lane in their
// vector code: exponents on either side of 1.125, where x^c stops testing
// the range lane by lane, give the same bits.
TEST(VmPowx, SmallExponentsMatchTheTwoVectorPowerBitForBit) {
  std::vector<float> x = ovktest::logUniform<float>(4000, L::min(), fromBits<float>(0x7F7FFFFEu), false, 13);
  const std::vector<float> ends = {L::min(), fromBits<float>(0x00800001u), fromBits<float>(0x7F7FFFFEu), 1.0f,
                                   fromBits<float>(0x3F7FFFFFu), fromBits<float>(0x3F800001u)};
  x.insert(x.end(), ends.begin(), ends.end());
  const int n = static_cast<int>(x.size());
  std::vector<float> y1(n), y2(n), cs(n);
  for (float c : {1.125f, -1.125f, fromBits<float>(0x3F900001u), fromBits<float>(0xBF900001u), 0.45f, -0.7f, 1.17f}) {
    cs.assign(n, c);
    ASSERT_EQ(ovksPowx_32f_A24(x.data(), c, y1.data(), n), StatusOk);
    ASSERT_EQ(ovksPow_32f_A24(x.data(), cs.data(), y2.data(), n), StatusOk);
    for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(y1[i]), bitsOf(y2[i])) << c << " " << x[i];
  }
}

TEST(VmPowx, LowerAndHighAccuracyAgreeAndTailsAreConsistent) {
  std::vector<float> x = ovktest::logUniform<float>(200, 1e-30f, 1e30f, true, 12);
  std::vector<float> y1(200), y2(200);
  for (float c : {0.3f, 2.0f, -1.0f, 7.5f}) {
    EXPECT_EQ(ovksPowx_32f_A21(x.data(), c, y1.data(), 200), ovksPowx_32f_A24(x.data(), c, y2.data(), 200));
    for (int i = 0; i < 200; ++i) ASSERT_EQ(bitsOf(y1[i]), bitsOf(y2[i]));
  }
  for (float c : {0.3f, 3.0f, -3.0f, 0.5f, fromBits<float>(0x3EAAAAABu), 1.5f}) {
    std::vector<float> full(200);
    ovksPowx_32f_A11(x.data(), c, full.data(), 200);
    for (int len : {1, 15, 16, 17, 31, 32, 33, 70}) {
      ovktest::Guarded<float> g(len);
      std::memcpy(g.data(), x.data(), 4 * len);
      ovksPowx_32f_A11(g.data(), c, g.data(), len);
      for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(g[i]), bitsOf(full[i])) << c << " " << len << " " << i;
    }
  }
}

}  // namespace
