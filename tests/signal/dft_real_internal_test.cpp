// Real prime-factor DFT of odd lengths: the small real kernels, the prime and
// factor stages (dedicated against generic and against a long double DFT),
// and the drivers against FFTW, with the depth-first split above 2000 values,
// in place, inverse after forward, and exactly sized guarded work buffers.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "signal/transform/dft_real/plan.h"
#include "signal/transform/dft_real/prime_fact.h"
#include "signal/transform/dft_real/stages.h"
#include "signal/transform/dft_small/real_small.h"

namespace {

using ovk::Cplx;
using ld = long double;
constexpr ld kPi = 3.141592653589793238462643383279502884L;

template <class T>
std::vector<T> randomReal(int n, uint64_t seed) {
  const auto r = ovktest::uniform<double>(n, -1.0, 1.0, seed);
  return std::vector<T>(r.begin(), r.end());
}

// Perm spectrum of x (length n, samples step apart) by a long double DFT.
template <class T>
std::vector<ld> permRef(const T* x, int n, int64_t step = 1) {
  std::vector<ld> out(n);
  for (int k = 0; k <= n / 2; ++k) {
    ld re = 0, im = 0;
    for (int q = 0; q < n; ++q) {
      const ld a = -2 * kPi * ((int64_t(q) * k) % n) / n;
      re += ld(x[q * step]) * cosl(a);
      im += ld(x[q * step]) * sinl(a);
    }
    if (k == 0) {
      out[0] = re;
    } else if (2 * k == n) {
      out[1] = re;
    } else {
      const int at = n % 2 ? 2 * k - 1 : 2 * k;
      out[at] = re;
      out[at + 1] = im;
    }
  }
  return out;
}

// Whether Perm position i of length n holds a real part.
bool permIsRe(int n, int i) { return i == 0 || (n % 2 ? i % 2 == 1 : (i == 1 || i % 2 == 0)); }

// Perm spectrum through FFTW in double.
std::vector<ld> permFftw(const std::vector<double>& x) {
  const int n = int(x.size());
  std::vector<double> in(x);
  std::vector<std::complex<double>> out(n / 2 + 1);
  fftw_plan p = fftw_plan_dft_r2c_1d(n, in.data(), reinterpret_cast<fftw_complex*>(out.data()),
                                     FFTW_ESTIMATE);
  fftw_execute(p);
  fftw_destroy_plan(p);
  std::vector<ld> perm(n);
  perm[0] = out[0].real();
  for (int k = 1; k <= (n - 1) / 2; ++k) {
    perm[2 * k - 1] = out[k].real();
    perm[2 * k] = out[k].imag();
  }
  return perm;
}

template <class T>
double relRms(const T* got, const std::vector<ld>& ref) {
  ld e = 0, r = 0;
  for (size_t i = 0; i < ref.size(); ++i) {
    e += (ld(got[i]) - ref[i]) * (ld(got[i]) - ref[i]);
    r += ref[i] * ref[i];
  }
  return double(sqrtl(e / r));
}

template <class T>
double bound(int n) {
  return 1.5 * std::log2(double(n)) * std::numeric_limits<T>::epsilon();
}

template <class T>
std::vector<ld> scaled(const std::vector<T>& x, ld s) {
  std::vector<ld> r(x.size());
  for (size_t i = 0; i < x.size(); ++i) r[i] = ld(x[i]) * s;
  return r;
}

// ---------------------------------------------------------------- small

// Every slot of the small real DFT tables, lengths 1 to 16.
template <class T>
void checkSmall() {
  using Tab = ovk::SmallRealDftTables<T>;
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    const auto fwd = Tab::tbl_rDFTfwd_small[n - 1], inv = Tab::tbl_rDFTinv_small[n - 1];
    const auto fwdS = Tab::tbl_rDFTfwd_small_scale[n - 1];
    const auto invS = Tab::tbl_rDFTinv_small_scale[n - 1];
    const auto x = randomReal<T>(n, 40 + n);
    ovktest::Guarded<T> y(n), z(n);
    fwd(x.data(), y.data());
    EXPECT_LT(relRms(y.data(), permRef(x.data(), n)), bound<T>(n + 1));
    // inverse after forward: n times the input
    inv(y.data(), z.data());
    EXPECT_LT(relRms(z.data(), scaled(x, n)), bound<T>(n + 1));
    // in place gives the same bits
    std::vector<T> ip(x);
    fwd(ip.data(), ip.data());
    EXPECT_EQ(0, std::memcmp(ip.data(), y.data(), n * sizeof(T)));
    inv(ip.data(), ip.data());
    EXPECT_EQ(0, std::memcmp(ip.data(), z.data(), n * sizeof(T)));
    // scaled forms: 1/n on the inverse returns the input; scale 1 = unscaled
    std::vector<T> s(n), u(n);
    invS(y.data(), s.data(), T(1) / T(n));
    EXPECT_LT(relRms(s.data(), scaled(x, 1)), bound<T>(n + 1));
    fwdS(x.data(), u.data(), T(0.25));
    EXPECT_LT(relRms(u.data(), scaled(y.vec(), 0.25)), bound<T>(n + 1));
    fwdS(x.data(), u.data(), T(1));
    EXPECT_LT(relRms(u.data(), scaled(y.vec(), 1)), bound<T>(n + 1));
    // impulse: every stored real part 1, every imaginary part 0 (exact);
    // its inverse: all ones
    std::vector<T> imp(n, T(0)), out(n);
    imp[0] = 1;
    fwd(imp.data(), out.data());
    for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], permIsRe(n, i) ? T(1) : T(0)) << i;
    inv(imp.data(), out.data());
    for (int i = 0; i < n; ++i) EXPECT_EQ(out[i], T(1)) << i;
    // constant input: [n c, 0, ...]
    std::vector<T> cst(n, T(0.5));
    fwd(cst.data(), out.data());
    for (int i = 0; i < n; ++i)
      EXPECT_NEAR(out[i], i == 0 ? T(0.5) * n : T(0), 4 * n * std::numeric_limits<T>::epsilon());
    if (n % 2 == 0 && n > 1) {
      // alternating signs: only position 1, and its inverse
      std::vector<T> alt(n);
      for (int i = 0; i < n; ++i) alt[i] = i % 2 ? T(-1) : T(1);
      fwd(alt.data(), out.data());
      for (int i = 0; i < n; ++i)
        EXPECT_NEAR(out[i], i == 1 ? T(n) : T(0), 4 * n * std::numeric_limits<T>::epsilon());
      std::vector<T> only1(n, T(0));
      only1[1] = 1;
      inv(only1.data(), out.data());
      for (int i = 0; i < n; ++i)
        EXPECT_NEAR(out[i], alt[i], 4 * n * std::numeric_limits<T>::epsilon());
    }
  }
}

TEST(RealSmallDft, TableSlotsFloat) { checkSmall<float>(); }
TEST(RealSmallDft, TableSlotsDouble) { checkSmall<double>(); }

// ---------------------------------------------------------------- stages

template <class T>
std::vector<Cplx<T>> directTable(int n) {
  std::vector<Cplx<T>> d(n);
  for (int q = 0; q < n; ++q) d[q] = {T(cosl(2 * kPi * q / n)), T(-sinl(2 * kPi * q / n))};
  return d;
}

template <class T>
using PrimeFn = void (*)(const T*, int, T*, int, int, const int32_t*);
template <class T>
struct PrimePair {
  int L;
  PrimeFn<T> fwd, inv;
};

// Prime stages on groups selected through an index table: gather formula,
// dedicated against generic, inverse after forward, untouched positions.
template <class T>
void checkPrimeStages() {
  const PrimePair<T> ks[] = {
      {3, ovk::ownsrDftFwd_PrimeR<T, 3>, ovk::ownsrDftInv_PrimeR<T, 3>},
      {5, ovk::ownsrDftFwd_PrimeR<T, 5>, ovk::ownsrDftInv_PrimeR<T, 5>},
      {7, ovk::ownsrDftFwd_PrimeR<T, 7>, ovk::ownsrDftInv_PrimeR<T, 7>},
      {11, ovk::ownsrDftFwd_PrimeR<T, 11>, ovk::ownsrDftInv_PrimeR<T, 11>},
      {13, ovk::ownsrDftFwd_PrimeR<T, 13>, ovk::ownsrDftInv_PrimeR<T, 13>},
      {17, nullptr, nullptr}};
  struct Geo {
    int s, r, c;
  };
  // c = s = 15 with a permutation index table, c = 45 groups, a single column
  const Geo geos[] = {{15, 5, 15}, {45, 3, 45}, {1, 1, 1}, {7, 3, 1}};
  for (const auto& k : ks) {
    for (const auto& g : geos) {
      SCOPED_TRACE(testing::Message() << "L " << k.L << " s " << g.s << " c " << g.c);
      const int L = k.L, span = g.r * g.s * L;
      std::vector<int32_t> P(g.c);
      for (int j = 0; j < g.c; ++j) P[j] = int32_t((int64_t(4) * j) % std::max(g.c, 1));
      if (g.c < g.s)
        for (int j = 0; j < g.c; ++j) P[j] = j;
      // the samples hold a sentinel where no column reads
      std::vector<T> src = randomReal<T>(span + 8, 7 * L + g.s);
      const int nspec = g.c * g.r * L;
      ovktest::Guarded<T> spec(nspec), gen(nspec);
      spec.fill(T(-99));
      if (k.fwd) k.fwd(src.data(), g.s, spec.data(), g.r, g.c, P.data());
      const auto D = directTable<T>(L);
      std::vector<T> scratch(L - 1);
      for (int j = 0; j < g.c; ++j)
        ovk::ownsrDftFwd_Prime(src.data() + P[j], g.s, gen.data() + int64_t(j) * g.r * L, L, g.r,
                               D.data(), scratch.data());
      if (!k.fwd) std::memcpy(spec.data(), gen.data(), nspec * sizeof(T));
      for (int j = 0; j < g.c; ++j)
        for (int i = 0; i < g.r; ++i) {
          const int64_t at = (int64_t(j) * g.r + i) * L;
          const auto ref = permRef(src.data() + P[j] + int64_t(i) * g.s, L, int64_t(g.r) * g.s);
          ASSERT_LT(relRms(spec.data() + at, ref), bound<T>(L));
          ASSERT_LT(relRms(gen.data() + at, ref), bound<T>(L));
        }
      // inverse scatters L times the samples it read and nothing else
      std::vector<T> back(span + 8, T(-7)), backGen(span + 8, T(-7));
      if (k.inv) k.inv(spec.data(), g.s, back.data(), g.r, g.c, P.data());
      if (k.fwd && g.c > 1) {
        // one group per call takes the gather strategy: the same values,
        // bit for bit, as the whole call (position table for 3 and 5)
        std::vector<T> one(nspec), oneBack(span + 8, T(-7));
        for (int j = 0; j < g.c; ++j) {
          k.fwd(src.data(), g.s, one.data() + int64_t(j) * g.r * L, g.r, 1, &P[j]);
          k.inv(spec.data() + int64_t(j) * g.r * L, g.s, oneBack.data(), g.r, 1, &P[j]);
        }
        EXPECT_EQ(0, std::memcmp(one.data(), spec.data(), nspec * sizeof(T)));
        EXPECT_EQ(0, std::memcmp(oneBack.data(), back.data(), (span + 8) * sizeof(T)));
      }
      for (int j = 0; j < g.c; ++j)
        ovk::ownsrDftInv_Prime(gen.data() + int64_t(j) * g.r * L, g.s, backGen.data() + P[j], L,
                               g.r, D.data(), scratch.data());
      if (!k.inv) back = backGen;
      std::vector<bool> hit(span + 8, false);
      for (int j = 0; j < g.c; ++j)
        for (int i = 0; i < g.r; ++i)
          for (int q = 0; q < L; ++q) hit[P[j] + int64_t(i) * g.s + int64_t(q) * g.r * g.s] = true;
      for (int t = 0; t < span + 8; ++t) {
        if (!hit[t]) {
          ASSERT_EQ(back[t], T(-7)) << t;
          continue;
        }
        const double tol = 4 * L * std::numeric_limits<T>::epsilon();
        ASSERT_NEAR(back[t], L * src[t], tol) << t;
        ASSERT_NEAR(backGen[t], L * src[t], tol) << t;
      }
    }
  }
}

TEST(RealPrimeStage, DedicatedAndGenericFloat) { checkPrimeStages<float>(); }
TEST(RealPrimeStage, DedicatedAndGenericDouble) { checkPrimeStages<double>(); }

template <class T>
using FactFn = void (*)(const T*, T*, int, int, const Cplx<T>*);
template <class T>
struct FactPair {
  int R;
  FactFn<T> fwd, inv;
};

// Twiddles of a stage in the layout of its radix (generic: rows of r).
template <class T>
std::vector<Cplx<T>> stageTwiddles(int R, int m, bool generic) {
  const int G = ovk::kTwRowCols<T>;
  const bool rows = !generic && (R == 3 || R == 5);
  std::vector<Cplx<T>> tw(rows ? ((m + G - 1) / G) * R * G : size_t(R) * m, Cplx<T>{0, 0});
  for (int j = 0; j < m; ++j)
    for (int p = generic ? 0 : 1; p < R; ++p) {
      const ld a = -2 * kPi * ((int64_t(p) * j) % (R * m)) / (R * m);
      const size_t at = generic ? size_t(j) * R + p
                        : rows  ? size_t(R - 1) * G * (j / G) + size_t(p - 1) * G + j % G
                                : size_t(R - 1) * j + (p - 1);
      tw[at] = {T(cosl(a)), T(sinl(a))};
    }
  return tw;
}

// Factor stages on the Perm spectra of the sub-sequences x[R*n + p] of two
// blocks: the joined spectrum, the dedicated kernel against the generic one,
// and the inverse after the forward (R times the split spectra).
template <class T>
void checkFactorStages() {
  const FactPair<T> ks[] = {{3, ovk::ownsrDftFwd_FactR<T, 3>, ovk::ownsrDftInv_FactR<T, 3>},
                            {5, ovk::ownsrDftFwd_FactR<T, 5>, ovk::ownsrDftInv_FactR<T, 5>},
                            {7, ovk::ownsrDftFwd_FactR<T, 7>, ovk::ownsrDftInv_FactR<T, 7>},
                            {11, ovk::ownsrDftFwd_FactR<T, 11>, ovk::ownsrDftInv_FactR<T, 11>},
                            {13, ovk::ownsrDftFwd_FactR<T, 13>, ovk::ownsrDftInv_FactR<T, 13>},
                            {19, nullptr, nullptr}};
  const int ms[] = {1, 3, 7, 9, 15, 17, 31, 33};
  constexpr int kBlocks = 2;
  for (const auto& k : ks)
    for (int m : ms) {
      SCOPED_TRACE(testing::Message() << "R " << k.R << " m " << m);
      const int R = k.R, n = R * m;
      const auto x = randomReal<T>(kBlocks * n, 100 * R + m);
      // split side: Perm spectra of the decimated sub-sequences
      std::vector<T> split(kBlocks * n);
      for (int b = 0; b < kBlocks; ++b)
        for (int p = 0; p < R; ++p) {
          const auto s = permRef(x.data() + b * n + p, m, R);
          for (int t = 0; t < m; ++t) split[b * n + p * m + t] = T(s[t]);
        }
      const auto twG = stageTwiddles<T>(R, m, true);
      const auto D = directTable<T>(R);
      std::vector<T> scratch(2 * (R - 1));
      ovktest::Guarded<T> joined(kBlocks * n), gen(kBlocks * n);
      joined.fill(T(-5));
      for (int b = 0; b < kBlocks; ++b)
        ovk::ownsrDftFwd_Fact(split.data() + b * n, gen.data() + b * n, R, m, D.data(),
                              twG.data(), scratch.data());
      if (k.fwd) {
        const auto tw = stageTwiddles<T>(R, m, false);
        k.fwd(split.data(), joined.data(), m, kBlocks, tw.data());
      } else {
        std::memcpy(joined.data(), gen.data(), kBlocks * n * sizeof(T));
      }
      for (int b = 0; b < kBlocks; ++b) {
        const auto ref = permRef(x.data() + b * n, n);
        ASSERT_LT(relRms(joined.data() + b * n, ref), bound<T>(n));
        ASSERT_LT(relRms(gen.data() + b * n, ref), bound<T>(n));
      }
      std::vector<T> back(kBlocks * n, T(-3)), backGen(kBlocks * n);
      for (int b = 0; b < kBlocks; ++b)
        ovk::ownsrDftInv_Fact(gen.data() + b * n, backGen.data() + b * n, R, m, D.data(),
                              twG.data(), scratch.data());
      if (k.inv) {
        const auto tw = stageTwiddles<T>(R, m, false);
        k.inv(joined.data(), back.data(), m, kBlocks, tw.data());
      } else {
        back = backGen;
      }
      std::vector<ld> ref(kBlocks * n);
      for (int i = 0; i < kBlocks * n; ++i) ref[i] = ld(R) * split[i];
      ASSERT_LT(relRms(back.data(), ref), bound<T>(n));
      ASSERT_LT(relRms(backGen.data(), ref), bound<T>(n));
      // count 0 writes nothing
      if (k.fwd) {
        joined.snapshot();
        k.fwd(split.data(), joined.data(), m, 0, nullptr);
        EXPECT_TRUE(joined.unchanged());
      }
    }
}

TEST(RealFactorStage, DedicatedAndGenericFloat) { checkFactorStages<float>(); }
TEST(RealFactorStage, DedicatedAndGenericDouble) { checkFactorStages<double>(); }

// ---------------------------------------------------------------- drivers

// Odd lengths with prime factors up to 47: two-pass plans (K = 0) short and
// long, generic prime and factor stages, even and odd K, the split at the
// top level (2001 and up) and below it, lengths of dedicated kernels only.
constexpr int kLengths[] = {21,  25,   27,   45,   105,  323,  969,  1155, 1995,
                            2001, 2025, 2187, 2209, 3375, 4199, 15015, 3 * 43 * 47};

template <class T>
void checkDriver(int n) {
  SCOPED_TRACE(n);
  const size_t bytes = ovk::realPfPlanBytes<T>(n);
  ASSERT_GT(bytes, 0u);
  void* mem = std::aligned_alloc(64, (bytes + 63) & ~size_t(63));
  const ovk::RealPfPlan<T>* plan = ovk::realPfPlanInit<T>(n, mem);
  ASSERT_NE(plan, nullptr);
  const int workN = int(plan->workBytes / sizeof(T));
  const auto xd = ovktest::uniform<double>(n, -1.0, 1.0, 900 + n);
  const std::vector<T> x(xd.begin(), xd.end());
  const std::vector<ld> ref = permFftw(std::vector<double>(x.begin(), x.end()));

  ovktest::Guarded<T> src(n), dst(n), work(workN);
  src.assign(x);
  src.snapshot();
  ovk::ownsrDftFwd_PrimeFact(plan, src.data(), dst.data(), work.data());
  EXPECT_TRUE(src.unchanged());
  EXPECT_LT(relRms(dst.data(), ref), bound<T>(n));
  const std::vector<T> spec = dst.vec();

  // in place: the same spectrum
  ovktest::Guarded<T> io(n);
  io.assign(x);
  ovk::ownsrDftFwd_PrimeFact(plan, io.data(), io.data(), work.data());
  EXPECT_EQ(0, std::memcmp(io.data(), spec.data(), n * sizeof(T)));

  // inverse after forward: n times the input, out of place and in place
  ovktest::Guarded<T> back(n);
  dst.snapshot();
  ovk::ownsrDftInv_PrimeFact(plan, dst.data(), back.data(), work.data());
  EXPECT_TRUE(dst.unchanged());
  EXPECT_LT(relRms(back.data(), scaled(x, n)), bound<T>(n));
  ovk::ownsrDftInv_PrimeFact(plan, io.data(), io.data(), work.data());
  EXPECT_EQ(0, std::memcmp(io.data(), back.data(), n * sizeof(T)));
  EXPECT_TRUE(work.canariesIntact());
  std::free(mem);
}

TEST(RealPrimeFactDft, LengthsFloat) {
  for (int n : kLengths) checkDriver<float>(n);
}
TEST(RealPrimeFactDft, LengthsDouble) {
  for (int n : kLengths) checkDriver<double>(n);
}

// The plan: its chain, block counts restarting below a split level, the
// index table as a permutation when no level splits, and no plan for even,
// prime or too-large-factor lengths.
TEST(RealPrimeFactPlan, Chain) {
  for (int n : {16, 17, 19, 53 * 3, 2 * 3 * 5 * 7, 47, 1}) EXPECT_EQ(ovk::realPfPlanBytes<float>(n), 0u) << n;
  for (int n : kLengths) {
    SCOPED_TRACE(n);
    const size_t bytes = ovk::realPfPlanBytes<double>(n);
    void* mem = std::aligned_alloc(64, (bytes + 63) & ~size_t(63));
    const auto* p = ovk::realPfPlanInit<double>(n, mem);
    int prod = 1, prevLen = n;
    for (int m = 0; m <= p->K; ++m) {
      const auto& st = p->stage[m];
      EXPECT_EQ(st.stride, prod);
      prod *= st.radix;
      EXPECT_EQ(st.subLen, n / prod);
      if (m > 0) {
        const auto& pr = p->stage[m - 1];
        EXPECT_EQ(st.blocks, prevLen >= 2001 ? 1 : pr.blocks * pr.radix);
        EXPECT_LE(pr.radix, st.radix);
      } else {
        EXPECT_EQ(st.blocks, 1);
      }
      prevLen = st.radix * st.subLen;
    }
    EXPECT_EQ(prod * p->stage[p->K + 1].radix, n);
    const int c = p->stage[p->K].blocks, s = p->stage[p->K].stride;
    if (c >= s) {
      std::vector<int> seen(c, 0);
      for (int j = 0; j < c; ++j) ++seen[p->index[j]];
      for (int j = 0; j < c; ++j) EXPECT_EQ(seen[j], 1) << j;
    }
    EXPECT_EQ(p->index[0], 0);
    std::free(mem);
  }
}

}  // namespace
