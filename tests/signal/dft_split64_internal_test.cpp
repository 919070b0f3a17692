// Double-precision split-format prime-factor DFT: list order, geometry,
// counts, index tables, direct-table sharing, twiddle layouts, table and work
// sizes on worked lengths, the sizes the engine reports, and the transform
// against FFTW in long double on every driver path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "dft_check.h"
#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/engine/engine_dft.h"
#include "signal/transform/split/split.h"
#include "signal/transform/split/split64.h"

namespace {

using namespace ovk;
using namespace dftcheck;

struct Built {
  std::vector<uint8_t> mem, roots;
  EngineDftSpec* spec = nullptr;
  int32_t tableBytes = 0;
};
bool build(int n, Built& b) {
  engine::PrimeFactorPlan probe;
  if (!split::ownsFactorDft_64f(&probe, n)) return false;
  EngineDftSpec scratch;
  std::memset(static_cast<void*>(&scratch), 0, sizeof(scratch));
  scratch.plan = probe;
  int32_t extra = -1;
  EXPECT_EQ(split::ownsGetSizeDftPrimeFact_AVX2_64f_64f(&scratch, n, n, &b.tableBytes, &extra),
            StatusOk);
  EXPECT_EQ(extra, 0);
  b.mem.assign(size_t(engine::kDftHeaderBytes) + b.tableBytes + 64, 0xEE);
  b.roots.resize(size_t(engine::tabDftBaseBytes<double>(n)) + 64);
  engine::initTabDftBase<double>(n, b.roots.data());
  b.spec = engine::align64<EngineDftSpec>(b.mem.data());
  std::memset(static_cast<void*>(b.spec), 0, sizeof(EngineDftSpec));
  b.spec->plan = probe;
  uint8_t* cursor = reinterpret_cast<uint8_t*>(b.spec) + engine::kDftHeaderBytes;
  uint8_t* initCursor = nullptr;
  split::ownsInitDftPrimeFact_AVX2_64f_64f(
      b.spec, n, engine::align64<const Complex64f>(b.roots.data()), n, &cursor, &initCursor);
  EXPECT_LE(cursor, b.mem.data() + b.mem.size()) << n;
  EXPECT_EQ(initCursor, nullptr);
  EXPECT_EQ(b.spec->workBytes, scratch.workBytes) << n;
  return true;
}

struct PlanCase {
  int n;
  std::vector<int> radices;  // stages 0 .. L, then the innermost length
  std::vector<int> counts;
  std::vector<int> index;    // leading entries of the index table
  int64_t work;              // 0: not checked
  int64_t tables;            // 0: not checked
};

TEST(Split64Plan, WorkedLengths) {
  const PlanCase cases[] = {
      {5814, {19, 3, 17, 6}, {1, 1, 3}, {0, 19, 38}, 93760, 111040},
      {640, {5, 4, 4, 8}, {1, 1, 4}, {0, 5, 10, 15}, (640 + 0) * 16 + 128, 0},
      {168, {7, 3, 8}, {1, 7}, {0, 1, 2, 3, 4, 5, 6}, 168 * 16 + 128, 0},
      {154, {11, 7, 2}, {1, 11}, {0, 1, 2}, 0, 0},
      {105, {3, 5, 7}, {1, 3}, {0, 1, 2}, 105 * 16 + 128, 0},
      {68, {17, 4}, {1}, {0}, (68 + 34) * 16 + 128, 0},
      {1121, {19, 59}, {1}, {0}, (1121 + 59) * 16 + 128, 0},
      {500, {5, 5, 5, 4}, {1, 5, 25}, {0, 5, 10, 15, 20, 1}, 0, 0},
      {504, {7, 3, 3, 8}, {1, 1, 3}, {0, 7, 14}, 0, 0},
      {1472, {23, 4, 16}, {1, 1}, {0}, (1472 + 46) * 16 + 128, 0},
      {27, {3, 3, 3}, {1, 3}, {0, 1, 2}, 0, 0},
  };
  for (const PlanCase& c : cases) {
    Built b;
    ASSERT_TRUE(build(c.n, b)) << c.n;
    const auto& p = b.spec->plan;
    const int L = p.lastStage;
    ASSERT_EQ(L + 2, int(c.radices.size())) << c.n;
    for (int k = 0; k <= L + 1; ++k) EXPECT_EQ(p.stages[k].radix, c.radices[k]) << c.n << " " << k;
    int64_t m = c.n, S = 1;
    for (int k = 0; k <= L; ++k) {
      m /= p.stages[k].radix;
      EXPECT_EQ(p.stages[k].columnCount, m) << c.n;
      EXPECT_EQ(p.stages[k].stride, S) << c.n;
      EXPECT_EQ(p.stages[k].blockCount, c.counts[k]) << c.n << " stage " << k;
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p.stages[k].twiddleTable) % 64, 0u);
      S *= p.stages[k].radix;
    }
    for (size_t e = 0; e < c.index.size(); ++e) EXPECT_EQ(p.blockIndex[e], c.index[e]) << c.n;
    if (c.work) {
      EXPECT_EQ(b.spec->workBytes, c.work) << c.n;
    }
    if (c.tables) {
      EXPECT_EQ(b.tableBytes, c.tables) << c.n;
    }
  }
}

// Consecutive equal generic radices share a direct table, another generic
// radix between them takes a second one; every twiddle of the dedicated and
// generic layouts is the root it stands for, column 0 and row 0 exact ones.
TEST(Split64Plan, DirectTablesAndTwiddles) {
  Built b;
  ASSERT_TRUE(build(17 * 17 * 19 * 2, b));
  const auto& p = b.spec->plan;
  ASSERT_EQ(p.lastStage, 2);
  EXPECT_EQ(p.stages[0].radix, 19);
  EXPECT_EQ(p.stages[1].radix, 17);
  EXPECT_EQ(p.stages[2].radix, 17);
  EXPECT_NE(p.stages[0].directTable, p.stages[1].directTable);
  EXPECT_EQ(p.stages[1].directTable, p.stages[2].directTable);
  for (int n : {17 * 17 * 19 * 2, 7 * 11 * 13 * 4, 3 * 5 * 7 * 11 * 13}) {
    Built t;
    ASSERT_TRUE(build(n, t));
    const auto& q = t.spec->plan;
    for (int k = 0; k <= q.lastStage; ++k) {
      const auto& s = q.stages[k];
      const auto* tw = static_cast<const double*>(s.twiddleTable);
      const int im = split::splitIm64(s.columnCount % 2 == 0);
      const long double h = 2 * 3.14159265358979323846264338327950288L / (int64_t(s.radix) * s.columnCount);
      for (int m = 0; m < s.columnCount; ++m)
        for (int r = s.radix <= 13 ? 1 : 0; r < s.radix; ++r) {
          const int64_t at = split::splitTwiddleAt64(s.radix, s.columnCount, r, m);
          const long double a = h * r * m;
          ASSERT_NEAR(tw[at], double(std::cos(a)), 4.5e-16) << n << " " << k << " " << r << " " << m;
          ASSERT_NEAR(tw[at + im], double(-std::sin(a)), 4.5e-16) << n << " " << k;
          if (m == 0 || r == 0) {
            ASSERT_EQ(tw[at], 1.0);
            ASSERT_EQ(tw[at + im], 0.0);
          }
        }
    }
  }
}

// The engine reports the header, the tables and 64 bytes; the work size
// rounded up to 64 and 64 bytes more.
TEST(Split64Plan, ReportedSizes) {
  int s = 0, i = 0, w = 0;
  ASSERT_EQ((engine::dftGetSize<engine::FftType::C64f>(5814, FftNoDivision, HintNone, &s, &i, &w)),
            StatusOk);
  EXPECT_EQ(s, engine::kDftHeaderBytes + 111040 + 64);
  EXPECT_EQ(i, engine::tabDftBaseBytes<double>(5814) + 64);
  EXPECT_EQ(w, 93760 + 64);
}

// Every driver path: one stage pair (small and above 500), stage by stage,
// depth first with passes and down to the innermost stage, generic first
// and last stages, blocked and interleaved rows; every normalisation.
TEST(Split64Dft, DriverPaths) {
  int f = 0;
  for (int n : {27, 68, 34, 105, 154, 168, 500, 501, 504, 640, 1121, 1155, 1472, 5814, 17 * 17 * 19 * 2,
                3 * 5 * 7 * 11 * 13, 7 * 11 * 13 * 16, 2 * 3 * 5 * 7 * 11 * 13 * 4, 1048575}) {
    const Case cs = makeCase(n, n);
    checkSplit<double>(n, kFlags[f++ % 4], cs);
  }
}

// The inverse of x equals, bit for bit up to the sign of zero, the conjugate
// of the forward transform of the conjugate of x, on every driver path.
TEST(Split64Dft, DirectionIdentity) {
  for (int n : {27, 68, 154, 500, 504, 1121, 1155, 1472, 5814}) {
    auto b = makeSpec(ovksDFTGetSize_C_64f, ovksDFTInit_C_64f, n, FftNoDivision);
    const auto* spec = reinterpret_cast<const DftSpec*>(b->s());
    const auto u = ovktest::uniform<double>(2 * size_t(n), -1.0, 1.0, n);
    std::vector<double> re(u.begin(), u.begin() + n), im(u.begin() + n, u.end()), nim(n);
    for (int k = 0; k < n; ++k) nim[k] = -im[k];
    std::vector<double> fr(n), fi(n), ir(n), ii(n);
    ASSERT_EQ(ovksDFTFwd_CToC_64f(re.data(), nim.data(), fr.data(), fi.data(), spec, b->w()), StatusOk);
    ASSERT_EQ(ovksDFTInv_CToC_64f(re.data(), im.data(), ir.data(), ii.data(), spec, b->w()), StatusOk);
    for (int k = 0; k < n; ++k) {
      ASSERT_EQ(ir[k], fr[k]) << n << " " << k;
      ASSERT_EQ(ii[k], -fi[k]) << n << " " << k;
    }
  }
}

}  // namespace
