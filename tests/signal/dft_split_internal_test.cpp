// Split-format prime-factor DFT: the factoriser and the plan (stage order,
// geometry, counts, index tables, direct-table sharing, twiddle layouts,
// table and work sizes) on worked lengths, the sizes the engine reports, and
// the transform against FFTW in long double on the breadth-first /
// depth-first borders and on long plans, with linearity, impulse and shift
// checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dft_check.h"
#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/engine/engine_dft.h"
#include "signal/transform/split/split.h"

namespace {

using namespace ovk;
using namespace dftcheck;

struct PlanCase {
  int n;
  std::vector<int> radices;  // stages 0 .. L, then P
  std::vector<int> counts;
  std::vector<int> index;    // leading entries of the index table
  int64_t work;              // the header's work size, 0: not checked
  int64_t tables;            // table bytes, 0: not checked
};

// Builds the plan of n in a heap buffer; tables bytes and the header back.
struct Built {
  std::vector<uint8_t> mem, roots;
  EngineDftSpec* spec = nullptr;
  int32_t tableBytes = 0;
};
bool build(int n, Built& b) {
  engine::PrimeFactorPlan probe;
  if (!split::ownsFactorDft_32f(&probe, n)) return false;
  EngineDftSpec scratch;
  std::memset(static_cast<void*>(&scratch), 0, sizeof(scratch));
  scratch.plan = probe;
  int32_t extra = -1;
  EXPECT_EQ(split::ownsGetSizeDftPrimeFact_AVX2_32f_32f(&scratch, n, n, &b.tableBytes, &extra),
            StatusOk);
  EXPECT_EQ(extra, 0);
  b.mem.assign(size_t(engine::kDftHeaderBytes) + b.tableBytes + 64, 0xEE);
  b.roots.resize(size_t(engine::tabDftBaseBytes<float>(n)) + 64);
  engine::initTabDftBase<float>(n, b.roots.data());
  b.spec = engine::align64<EngineDftSpec>(b.mem.data());
  std::memset(static_cast<void*>(b.spec), 0, sizeof(EngineDftSpec));
  b.spec->plan = probe;
  uint8_t* cursor = reinterpret_cast<uint8_t*>(b.spec) + engine::kDftHeaderBytes;
  uint8_t* initCursor = nullptr;
  split::ownsInitDftPrimeFact_AVX2_32f_32f(
      b.spec, n, engine::align64<const Complex32f>(b.roots.data()), n, &cursor, &initCursor);
  EXPECT_LE(cursor, b.mem.data() + b.mem.size()) << n;
  EXPECT_EQ(b.spec->workBytes, scratch.workBytes) << n;
  return true;
}

TEST(SplitPlan, WorkedLengths) {
  const PlanCase cases[] = {
      {15504, {19, 3, 17, 16}, {1, 1, 3}, {0, 19, 38}, 124768, 138624},
      {480, {5, 4, 3, 8}, {1, 5, 20}, {0, 5, 10, 15, 1, 6, 11, 16, 2, 7, 12, 17}, 0, 0},
      {1155, {3, 5, 7, 11}, {1, 3, 15}, {0, 3, 6, 9, 12, 1, 4, 7, 10, 13, 2, 5, 8, 11, 14}, 0, 0},
      {15015, {3, 5, 7, 11, 13}, {1, 1, 1, 7}, {0, 15, 30, 45, 60, 75, 90}, 0, 0},
      {14739, {3, 17, 17, 17}, {1, 1, 1}, {0}, 0, 0},
      {70, {7, 5, 2}, {1, 7}, {0, 1, 2, 3, 4, 5, 6}, 8 * 70 + 128, 0},
      {2000, {5, 5, 5, 16}, {1, 5, 25}, {0, 5, 10, 15, 20, 1}, 16128, 0},
      {2001, {3, 23, 29}, {1, 1}, {0}, 0, 0},
      {34, {17, 2}, {1}, {0}, 8 * 34 + 8 * 17 + 128, 0},
  };
  for (const PlanCase& c : cases) {
    Built b;
    ASSERT_TRUE(build(c.n, b)) << c.n;
    const auto& p = b.spec->plan;
    const int L = p.lastStage;
    ASSERT_EQ(L + 2, int(c.radices.size())) << c.n;
    int64_t m = c.n, S = 1;
    for (int k = 0; k <= L + 1; ++k) EXPECT_EQ(p.stages[k].radix, c.radices[k]) << c.n << " " << k;
    for (int k = 0; k <= L; ++k) {
      m /= p.stages[k].radix;
      EXPECT_EQ(p.stages[k].columnCount, m) << c.n;
      EXPECT_EQ(p.stages[k].stride, S) << c.n;
      EXPECT_EQ(p.stages[k].blockCount, c.counts[k]) << c.n << " stage " << k;
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p.stages[k].twiddleTable) % 64, 0u);
      S *= p.stages[k].radix;
    }
    EXPECT_EQ(p.stages[L].columnCount, p.stages[L + 1].radix);
    for (size_t e = 0; e < c.index.size(); ++e) EXPECT_EQ(p.blockIndex[e], c.index[e]) << c.n;
    if (c.work) {
      EXPECT_EQ(b.spec->workBytes, c.work) << c.n;
    }
    if (c.tables) {
      EXPECT_EQ(b.tableBytes, c.tables) << c.n;
    }
  }
}

// Direct tables: odd lengths of 15 or more, consecutive equal lengths share.
TEST(SplitPlan, ThreeCubed) {
  engine::PrimeFactorPlan plan{};
  ASSERT_TRUE(split::ownsFactorDft_32f(&plan, 27));
  EXPECT_EQ(plan.lastStage, 1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(plan.stages[k].radix, 3) << k;
}

TEST(SplitPlan, DirectTables) {
  Built b;
  ASSERT_TRUE(build(14739, b));
  const auto& s = b.spec->plan.stages;
  EXPECT_EQ(s[0].directTable, nullptr);
  ASSERT_NE(s[1].directTable, nullptr);
  EXPECT_EQ(s[2].directTable, s[1].directTable);
  EXPECT_EQ(s[3].directTable, s[1].directTable);
  Built c;
  ASSERT_TRUE(build(15504, c));
  const auto& t = c.spec->plan.stages;
  ASSERT_NE(t[0].directTable, nullptr);
  EXPECT_EQ(t[1].directTable, nullptr);
  ASSERT_NE(t[2].directTable, nullptr);
  EXPECT_NE(t[2].directTable, t[0].directTable);
  EXPECT_EQ(t[3].directTable, nullptr);
  const auto* r = static_cast<const Complex32f*>(t[2].directTable);
  const auto* idx = reinterpret_cast<const int32_t*>(r + 17);
  for (int k = 0; k < 34; ++k) EXPECT_EQ(idx[k], 2 * (k % 17));
}

// Twiddle layouts: blocked groups of four (r - 1 or r entries per group),
// column pairs with a lone column 0 for odd m, one column per r entries for
// the long radices.
TEST(SplitPlan, TwiddleLayouts) {
  for (int n : {15504, 1155, 70, 2001, 480}) {
    Built b;
    ASSERT_TRUE(build(n, b));
    const auto& p = b.spec->plan;
    int64_t S = 1;
    for (int k = 0; k <= p.lastStage; ++k) {
      const auto& s = p.stages[k];
      const int r = s.radix, m = s.columnCount;
      const int64_t H = int64_t(r) * m;
      const auto* tw = static_cast<const float*>(s.twiddleTable);
      const bool lone = m % 4 != 0 && (m & 1) && r <= 13;
      for (int j = lone ? 1 : 0; j < m; ++j)
        for (int q = r <= 13 ? 1 : 0; q < r; ++q) {
          const long double a = -2 * 3.141592653589793238462643383279502884L * (q * j % H) / H;
          const int64_t at = split::splitTwiddleAt(r, m, q, j);
          ASSERT_NEAR(tw[at], std::cos(a), 2e-7) << n << " " << k << " " << q << " " << j;
          ASSERT_NEAR(tw[at + split::splitImStep(m)], std::sin(a), 2e-7);
        }
      S *= r;
    }
  }
}

TEST(SplitPlan, Refusals) {
  engine::PrimeFactorPlan p;
  // primes, cofactors above 50 (not a multiple of 4) or 150, a divisor above
  // 48 that does not divide
  for (int n : {17, 53, 9973, 2 * 53, 3 * 59, 4 * 151, 53 * 59 * 3, 53 * 53 * 4}) EXPECT_FALSE(split::ownsFactorDft_32f(&p, n)) << n;
  for (int n : {4 * 149, 18, 3 * 47, 47 * 47 * 4, 2 * 3 * 5 * 7 * 11 * 13}) EXPECT_TRUE(split::ownsFactorDft_32f(&p, n)) << n;
}

// Sizes the engine reports for a split plan: header + tables + 64, the root
// table + 64, the header's work size rounded to 64, + 64.
TEST(SplitPlan, ReportedSizes) {
  int s = 0, i = 0, w = 0;
  ASSERT_EQ((engine::dftGetSize<engine::FftType::C32f>(15504, FftNoDivision, HintNone, &s, &i, &w)),
            StatusOk);
  EXPECT_EQ(s, engine::kDftHeaderBytes + 138624 + 64);
  EXPECT_EQ(i, 8 * 15504 + 64);
  EXPECT_EQ(w, 124800 + 64);
}

// The borders of breadth-first and depth-first processing and long plans
// (recursion over several stages, shared direct tables, blocked generic
// middle stages), every normalisation on the first.
TEST(SplitDft, LongPlans) {
  // 1048575 = 3 * 5^2 * 11 * 31 * 41
  for (int n : {2000, 2001, 4004, 15504, 15015, 14739, 248832, 1048575, 255255}) {
    const Case cs = makeCase(n, n);
    checkSplit<float>(n, kFlags[n % 4], cs);
  }
}

// Linearity, impulse and shift on the largest lengths.
TEST(SplitDft, LinearityImpulseShift) {
  for (int n : {255255, 248832, 1048575}) {
    auto b = makeSpec(ovksDFTGetSize_C_32f, ovksDFTInit_C_32f, n, FftNoDivision);
    const auto* spec = reinterpret_cast<const DftSpec*>(b->s());
    auto run = [&](const std::vector<float>& re, const std::vector<float>& im,
                   std::vector<float>& oR, std::vector<float>& oI) {
      oR.resize(n), oI.resize(n);
      ASSERT_EQ(ovksDFTFwd_CToC_32f(re.data(), im.data(), oR.data(), oI.data(), spec, b->w()),
                StatusOk);
    };
    const auto u = ovktest::uniform<double>(4 * size_t(n), -1.0, 1.0, n);
    std::vector<float> ar(n), ai(n), br(n), bi(n), sr(n), si(n);
    for (int k = 0; k < n; ++k) {
      ar[k] = float(u[k]), ai[k] = float(u[n + k]), br[k] = float(u[2 * n + k]),
      bi[k] = float(u[3 * n + k]);
      sr[k] = ar[k] + br[k], si[k] = ai[k] + bi[k];
    }
    std::vector<float> Ar, Ai, Br, Bi, Sr, Si;
    run(ar, ai, Ar, Ai);
    run(br, bi, Br, Bi);
    run(sr, si, Sr, Si);
    long double e = 0, t = 0;
    for (int k = 0; k < n; ++k) {
      const long double dr = (long double)Sr[k] - Ar[k] - Br[k], di = (long double)Si[k] - Ai[k] - Bi[k];
      e += dr * dr + di * di;
      t += (long double)Sr[k] * Sr[k] + (long double)Si[k] * Si[k];
    }
    EXPECT_LE(std::sqrt(e / t), bound<float>(n)) << "linearity " << n;
    // impulse at 1: X[k] = exp(-2 pi i k / n)
    std::vector<float> zr(n, 0.0f), zi(n, 0.0f), Ir, Ii;
    zr[1] = 1.0f;
    run(zr, zi, Ir, Ii);
    e = 0;
    for (int k = 0; k < n; ++k) {
      const long double a = -2 * 3.141592653589793238462643383279502884L * k / n;
      e += std::pow(Ir[k] - std::cos(a), 2) + std::pow(Ii[k] - std::sin(a), 2);
    }
    EXPECT_LE(std::sqrt(e / n), bound<float>(n)) << "impulse " << n;
    // shift by one: X'[k] = X[k] exp(-2 pi i k / n)
    std::vector<float> hr(n), hi(n), Hr, Hi;
    for (int k = 0; k < n; ++k) hr[(k + 1) % n] = ar[k], hi[(k + 1) % n] = ai[k];
    run(hr, hi, Hr, Hi);
    e = 0, t = 0;
    for (int k = 0; k < n; ++k) {
      const long double a = -2 * 3.141592653589793238462643383279502884L * k / n;
      const cl want = cl(Ar[k], Ai[k]) * cl(std::cos(a), std::sin(a));
      e += std::norm(cl(Hr[k], Hi[k]) - want);
      t += std::norm(want);
    }
    EXPECT_LE(std::sqrt(e / t), bound<float>(n)) << "shift " << n;
  }
}

}  // namespace
