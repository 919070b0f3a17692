// Prime-factor DFT internals: the first-stage kernels of every dedicated
// length and the generic one against their defining sums on every path
// (gather, contiguous with one and with several index entries), bit-equal
// results whichever path computes a transform; the generic radix stage; the
// root and direct tables; the factoriser's refusals and the stage geometry
// and block index of accepted plans.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "common/random.h"
#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/engine/engine_dft.h"
#include "signal/transform/engine/prime_plan.h"
#include "signal/transform/prime/prime.h"

namespace {

using namespace ovk;
using cl = std::complex<long double>;

template <class T>
std::vector<Cplx<T>> randomData(size_t n, uint64_t seed) {
  const auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<Cplx<T>> x(n);
  for (size_t i = 0; i < n; ++i) x[i] = {T(v[2 * i]), T(v[2 * i + 1])};
  return x;
}

// The defining sum of one transform of length P.
template <class T>
std::vector<cl> sum(const std::vector<Cplx<T>>& src, int64_t base, int64_t step, int P, bool inv) {
  std::vector<cl> y(P);
  for (int r = 0; r < P; ++r) {
    cl s = 0;
    for (int q = 0; q < P; ++q) {
      const long double a = (inv ? 2 : -2) * 3.141592653589793238462643383279502884L *
                            ((int64_t(r) * q) % P) / P;
      const auto& v = src[base + q * step];
      s += cl(v.re, v.im) * cl(std::cos(a), std::sin(a));
    }
    y[r] = s;
  }
  return y;
}

struct Geometry {
  uint32_t stride, m, count;
  std::vector<int32_t> index;
};

// A table of calls: breadth-first (count = stride, a permutation), one
// transform group (count 1, stride 1; 10 and 15 transforms are the fixed
// geometries of lengths 6 and 8), gathers below the stride with any entries
// (the last group partial).
std::vector<Geometry> geometries() {
  return {{6, 3, 6, {0, 2, 4, 1, 3, 5}},
          {1, 13, 1, {0}},
          {1, 1, 1, {0}},
          {1, 10, 1, {0}},
          {1, 15, 1, {0}},
          {9, 2, 9, {0, 3, 6, 1, 4, 7, 2, 5, 8}},
          {12, 5, 3, {0, 4, 8}},
          {20, 2, 1, {7}},
          {30, 3, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 29}},
          {5, 9, 5, {0, 3, 1, 4, 2}},
          {25, 5, 25, {0, 5, 10, 15, 20, 1, 6, 11, 16, 21, 2, 7, 12, 17, 22, 3, 8, 13, 18, 23, 4, 9, 14, 19, 24}},
          {3, 1, 3, {0, 2, 1}},
          {8, 3, 8, {0, 4, 2, 6, 1, 5, 3, 7}}};
}

template <class T, bool kInv>
void checkFirst(int P) {
  PrimeFirstFn<T> fn = primeFirstKernel<T, kInv>(P);
  ASSERT_NE(fn, nullptr) << P;
  for (const Geometry& g : geometries()) {
    const int64_t span = int64_t(g.m) * g.stride * P + 32;
    const auto src = randomData<T>(span, P * 100 + g.stride);
    std::vector<Cplx<T>> dst(size_t(g.count) * g.m * P + 1, Cplx<T>{7, 7});
    fn(src.data(), g.stride, dst.data(), g.m, g.count, g.index.data());
    const bool noIndex = g.count >= g.stride && g.count == 1;
    for (uint32_t j = 0; j < g.count; ++j)
      for (uint32_t i = 0; i < g.m; ++i) {
        const int64_t base = (noIndex ? 0 : g.index[j]) + int64_t(i) * g.stride;
        const auto want = sum<T>(src, base, int64_t(g.m) * g.stride, P, kInv);
        for (int r = 0; r < P; ++r) {
          const auto& v = dst[(size_t(j) * g.m + i) * P + r];
          EXPECT_NEAR(double(v.re), double(want[r].real()), 8 * P * std::numeric_limits<T>::epsilon())
              << P << " j " << j << " i " << i << " r " << r;
          EXPECT_NEAR(double(v.im), double(want[r].imag()), 8 * P * std::numeric_limits<T>::epsilon());
        }
        // the same transform alone, as the one entry of a gather, is bit-equal
        std::vector<Cplx<T>> one(P);
        const int32_t at = int32_t(base);
        fn(src.data(), g.stride * g.m, one.data(), 1, 1, &at);
        EXPECT_EQ(std::memcmp(one.data(), &dst[(size_t(j) * g.m + i) * P], P * sizeof(Cplx<T>)), 0);
      }
    EXPECT_EQ(dst.back().re, T(7)) << "written past the outputs";
  }
}

TEST(PrimeFirst, DedicatedKernels) {
  // dedicated kernels and the lengths served by the radix butterflies
  for (int P : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}) {
    checkFirst<float, false>(P);
    checkFirst<float, true>(P);
    checkFirst<double, false>(P);
    checkFirst<double, true>(P);
  }
  EXPECT_EQ((primeFirstKernel<float, false>(15)), nullptr);  // through the direct table
  EXPECT_EQ((primeFirstKernel<double, false>(15)), nullptr);
}

// Exactness of the butterflies where the result is exact: ones and impulses.
template <class T, int P, bool kInv>
void checkExact() {
  PrimeFirstFn<T> fn = primeFirstKernel<T, kInv>(P);
  std::vector<Cplx<T>> x(P, Cplx<T>{1, 1}), y(P);
  const int32_t zero = 0;
  fn(x.data(), 1, y.data(), 1, 1, &zero);
  EXPECT_EQ(y[0].re, T(P));
  for (int r = 1; r < P; ++r) {
    EXPECT_NEAR(double(y[r].re), 0, 4 * std::numeric_limits<T>::epsilon()) << P;
    EXPECT_NEAR(double(y[r].im), 0, 4 * std::numeric_limits<T>::epsilon()) << P;
  }
  std::vector<Cplx<T>> imp(P, Cplx<T>{0, 0});
  imp[0] = {T(0.75), T(-0.5)};
  fn(imp.data(), 1, y.data(), 1, 1, &zero);
  for (int r = 0; r < P; ++r) EXPECT_TRUE(y[r].re == T(0.75) && y[r].im == T(-0.5)) << P << " " << r;
}
TEST(PrimeFirst, ExactCases) {
  checkExact<float, 3, false>();
  checkExact<float, 5, true>();
  checkExact<float, 8, false>();
  checkExact<float, 8, true>();
  checkExact<double, 3, true>();
  checkExact<double, 5, false>();
  checkExact<double, 7, false>();
  checkExact<double, 7, true>();
  checkExact<float, 9, false>();
  checkExact<float, 9, true>();
  checkExact<float, 12, false>();
  checkExact<float, 12, true>();
  checkExact<float, 13, false>();
  checkExact<float, 13, true>();
  checkExact<float, 6, false>();
  checkExact<float, 6, true>();
  checkExact<float, 7, false>();
  checkExact<float, 7, true>();
  checkExact<float, 14, false>();
  checkExact<float, 14, true>();
  checkExact<float, 16, false>();
  checkExact<float, 16, true>();
  checkExact<double, 6, false>();
  checkExact<double, 8, true>();
  checkExact<double, 9, false>();
  checkExact<double, 9, true>();
  checkExact<double, 11, false>();
  checkExact<double, 12, true>();
  checkExact<double, 13, false>();
  checkExact<double, 14, true>();
  checkExact<double, 16, false>();
}

// Lengths 6, 7, 13, 14 and 16 in single precision, 6, 8, 11 to 14 and 16
// in double: the forward output r is the
// inverse output P - r bit for bit.
template <int P, class T = float>
void mirrored(bool row0 = true) {
  const int32_t zero = 0;
  const auto x = randomData<T>(P, 1300 + P);
  std::vector<Cplx<T>> f(P), i(P);
  ownscDftPrimeN<T, P, false>(x.data(), 1, f.data(), 1, 1, &zero);
  ownscDftPrimeN<T, P, true>(x.data(), 1, i.data(), 1, 1, &zero);
  for (int r = row0 ? 0 : 1; r < P; ++r)
    EXPECT_EQ(std::memcmp(&i[r], &f[(P - r) % P], sizeof(Cplx<T>)), 0) << P << " " << r;
}
TEST(PrimeFirst, InverseMirrorsForward) {
  mirrored<6>();
  mirrored<7>();
  mirrored<13>();
  mirrored<14>();
  mirrored<16>();
  mirrored<11, double>(false);  // output 0 is summed in two orders
  mirrored<13, double>();
  mirrored<6, double>();
  mirrored<8, double>();
  mirrored<12, double>();
  mirrored<14, double>();
  mirrored<16, double>();
}

// Worked value: the unit impulse at input 1 of the 16-point double kernel,
// sin(pi/8) formed as cos(pi/8) tan(pi/8) rounded once.
TEST(PrimeFirst, SixteenDoubleImpulse) {
  const int32_t zero = 0;
  std::vector<Complex64f> x(16, {0, 0}), y(16);
  x[1] = {1, 0};
  ownscDftPrimeN<double, 16, false>(x.data(), 1, y.data(), 1, 1, &zero);
  EXPECT_TRUE(y[1].re == 0.9238795325112867 && y[1].im == -0.3826834323650897);
  EXPECT_TRUE(y[2].re == 0.7071067811865476 && y[2].im == -0.7071067811865476);
  EXPECT_TRUE(y[4].re == 0 && y[4].im == -1);
  EXPECT_TRUE(y[8].re == -1 && y[8].im == 0);
}

// Length 12 (both ways) and 9 (inverse), single precision: the impulse at
// input 1 gives exact values where the roots are exact, the inverse 12 is
// the conjugate of the forward on conjugated input bit for bit, and real
// input gives exactly conjugate output pairs.
TEST(PrimeFirst, TwelveAndNine) {
  const int32_t zero = 0;
  std::vector<Complex32f> imp(12, {0, 0}), y(12), z(12);
  imp[1] = {1, 0};
  ownscDftPrimeN<float, 12, false>(imp.data(), 1, y.data(), 1, 1, &zero);
  EXPECT_TRUE(y[1].re == 0.866025388f && y[1].im == -0.5f);
  EXPECT_TRUE(y[3].re == 0 && y[3].im == -1);
  EXPECT_TRUE(y[6].re == -1 && y[6].im == 0);
  EXPECT_TRUE(y[9].re == 0 && y[9].im == 1);
  std::vector<Complex32f> i9(9, {0, 0}), y9(9);
  i9[1] = {1, 0};
  ownscDftPrimeN<float, 9, true>(i9.data(), 1, y9.data(), 1, 1, &zero);
  EXPECT_TRUE(y9[3].re == -0.5f && y9[3].im == 0.866025388f);
  EXPECT_TRUE(y9[6].re == -0.5f && y9[6].im == -0.866025388f);
  for (int r = 0; r < 9; ++r) {
    EXPECT_NEAR(y9[r].re, std::cos(2 * M_PI * r / 9), 1.2e-7) << r;
    EXPECT_NEAR(y9[r].im, std::sin(2 * M_PI * r / 9), 1.2e-7) << r;
  }
  auto x = randomData<float>(12, 121), xc = x;
  for (auto& v : xc) v.im = -v.im;
  ownscDftPrimeN<float, 12, false>(xc.data(), 1, y.data(), 1, 1, &zero);
  ownscDftPrimeN<float, 12, true>(x.data(), 1, z.data(), 1, 1, &zero);
  for (int r = 0; r < 12; ++r) EXPECT_TRUE(z[r].re == y[r].re && z[r].im == -y[r].im) << r;
  for (int P : {9, 12}) {
    auto re = randomData<float>(P, 7 + P);
    for (auto& v : re) v.im = 0;
    std::vector<Complex32f> out(P);
    (P == 9 ? ownscDftPrimeN<float, 9, true> : ownscDftPrimeN<float, 12, false>)(re.data(), 1, out.data(), 1, 1, &zero);
    for (int r = 1; r < P; ++r) EXPECT_TRUE(out[r].re == out[P - r].re && out[r].im == -out[P - r].im) << P << " " << r;
  }
}

// The single-precision 5-point inverse is the forward with mirrored outputs,
// bit for bit.
TEST(PrimeFirst, FiveInverseMirrorsForward) {
  const auto x = randomData<float>(5, 55);
  std::vector<Complex32f> f(5), i(5);
  const int32_t zero = 0;
  ownscDftPrimeN<float, 5, false>(x.data(), 1, f.data(), 1, 1, &zero);
  ownscDftPrimeN<float, 5, true>(x.data(), 1, i.data(), 1, 1, &zero);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(std::memcmp(&i[r], &f[(5 - r) % 5], sizeof(Complex32f)), 0);
}

template <class T>
void checkGeneric(int P) {
  std::vector<uint8_t> rootMem(engine::tabDftBaseBytes<T>(P) + 64), dir(engine::tabDftDirBytes<T>(P) + 64 + 64);
  engine::initTabDftBase<T>(P, rootMem.data());
  const auto* root = engine::align64<const Cplx<T>>(rootMem.data());
  uint8_t* tab = engine::align64<uint8_t>(dir.data());
  engine::initTabDftDir<T>(P, root, P, tab);
  const int stride = 3, m = 2;
  const auto src = randomData<T>(size_t(P) * m * stride + 8, P);
  for (bool inv : {false, true}) {
    std::vector<Cplx<T>> dst(size_t(P) * m + 1, Cplx<T>{7, 7});
    (inv ? ownscDftPrime<T, true> : ownscDftPrime<T, false>)(src.data() + 1, stride, dst.data(), P, m, tab);
    for (int i = 0; i < m; ++i) {
      const auto want = sum<T>(src, 1 + i * stride, int64_t(m) * stride, P, inv);
      for (int r = 0; r < P; ++r) {
        EXPECT_NEAR(double(dst[i * P + r].re), double(want[r].real()), 4 * P * std::numeric_limits<T>::epsilon());
        EXPECT_NEAR(double(dst[i * P + r].im), double(want[r].imag()), 4 * P * std::numeric_limits<T>::epsilon());
      }
    }
    EXPECT_EQ(dst.back().re, T(7));
  }
}
TEST(PrimeGeneric, AgainstTheSum) {
  for (int P : {4, 15, 17, 23, 33, 47, 149}) {
    checkGeneric<float>(P);
    checkGeneric<double>(P);
  }
}

// The generic radix stage: twiddle, then an R-point DFT down every column.
TEST(PrimeGeneric, RadixStage) {
  const int R = 17, m = 6;
  std::vector<uint8_t> rootMem(engine::tabDftBaseBytes<double>(R * m) + 64), dir(engine::tabDftDirBytes<double>(R) + 128);
  engine::initTabDftBase<double>(R * m, rootMem.data());
  const auto* root = engine::align64<const Complex64f>(rootMem.data());
  uint8_t* tab = engine::align64<uint8_t>(dir.data());
  engine::initTabDftDir<double>(R, root, R * m, tab);
  std::vector<Complex64f> tw(R * m);
  for (int k = 0; k < m; ++k)
    for (int r = 0; r < R; ++r) tw[k * R + r] = root[(r * k) % (R * m)];
  const auto x = randomData<double>(R * m, 17);
  for (bool inv : {false, true}) {
    std::vector<Complex64f> y(R * m), scratch(R);
    (inv ? ownscDftFact<double, true> : ownscDftFact<double, false>)(x.data(), y.data(), R, m, tab, tw.data(), scratch.data());
    for (int k = 0; k < m; ++k)
      for (int q = 0; q < R; ++q) {
        cl s = 0;
        for (int r = 0; r < R; ++r) {
          const long double a = (inv ? 2 : -2) * 3.141592653589793238462643383279502884L * (r * (k + m * q)) / (R * m);
          s += cl(x[r * m + k].re, x[r * m + k].im) * cl(std::cos(a), std::sin(a));
        }
        EXPECT_NEAR(y[q * m + k].re, double(s.real()), 1e-14);
        EXPECT_NEAR(y[q * m + k].im, double(s.imag()), 1e-14);
      }
  }
}

TEST(DftTables, RootsAndDirect) {
  EXPECT_EQ(engine::tabDftBaseBytes<float>(17), 192);
  EXPECT_EQ(engine::tabDftBaseBytes<double>(17), 320);
  EXPECT_EQ(engine::tabDftDirBytes<float>(17), 2624);
  EXPECT_EQ(engine::tabDftDirBytes<double>(17), 5056);
  for (int N : {6, 8, 9, 34, 1000}) {
    std::vector<uint8_t> mem(engine::tabDftBaseBytes<float>(N) + 64);
    uint8_t* end = engine::initTabDftBase<float>(N, mem.data());
    const auto* r = engine::align64<const Complex32f>(mem.data());
    EXPECT_EQ(end, reinterpret_cast<const uint8_t*>(r + N));
    EXPECT_EQ(r[0].re, 1.0f);
    EXPECT_TRUE(std::signbit(r[0].im));
    for (int k = 1; k < N; ++k) {
      EXPECT_EQ(r[N - k].re, r[k].re) << N;
      EXPECT_EQ(r[N - k].im, -r[k].im) << N;
      const double a = -2 * M_PI * k / N;
      EXPECT_NEAR(r[k].re, std::cos(a), 1e-7);
      EXPECT_NEAR(r[k].im, std::sin(a), 1e-7);
    }
  }
  // direct table of 17 over the root table of order 34: every second root
  std::vector<uint8_t> rm(engine::tabDftBaseBytes<double>(34) + 64), dm(engine::tabDftDirBytes<double>(17) + 64);
  engine::initTabDftBase<double>(34, rm.data());
  const auto* r = engine::align64<const Complex64f>(rm.data());
  uint8_t* end = engine::initTabDftDir<double>(17, r, 34, dm.data());
  const auto* d = engine::align64<const Complex64f>(dm.data());
  EXPECT_EQ(end - reinterpret_cast<const uint8_t*>(d), 16 * 17 * 17 + 24 * 17);
  const auto* idx = reinterpret_cast<const int32_t*>(d + 17);
  for (int k = 0; k < 17; ++k) {
    EXPECT_EQ(std::memcmp(&d[k], &r[2 * k], sizeof(Complex64f)), 0);
    EXPECT_EQ(idx[k], 2 * k);
    EXPECT_EQ(idx[k + 17], 2 * k);
  }
}

// Radices of the prepared plans, the refusals of plans whose kernels this
// build lacks, stage geometry and block index.
TEST(PrimePlan, Factoriser) {
  int32_t r[20];
  int c = 0;
  ASSERT_TRUE(engine::pfAccepts<float>(3000, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{5, 3, 5, 5, 8}));
  ASSERT_TRUE(engine::pfAccepts<double>(106, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{2, 53}));
  EXPECT_FALSE(engine::pfAccepts<float>(106, false, r, &c));  // 53 above 50
  ASSERT_TRUE(engine::pfAccepts<double>(298, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{2, 149}));
  EXPECT_FALSE(engine::pfAccepts<double>(302, false, r, &c));  // 2 x 151
  EXPECT_FALSE(engine::pfAccepts<double>(237, false, r, &c));  // 3 x 79
  EXPECT_FALSE(engine::pfAccepts<double>(97, false, r, &c));   // prime
  EXPECT_FALSE(engine::pfAccepts<double>(2 * 79 * 83, false, r, &c));
  ASSERT_TRUE(engine::pfAccepts<double>(1001, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{7, 11, 13}));
  ASSERT_TRUE(engine::pfAccepts<double>(120, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{15, 8}));
  ASSERT_TRUE(engine::pfAccepts<float>(2000, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{5, 5, 5, 16}));
  ASSERT_TRUE(engine::pfAccepts<double>(1000, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{5, 5, 5, 8}));
  ASSERT_TRUE(engine::pfAccepts<float>(18, false, r, &c));
  EXPECT_EQ(std::vector<int32_t>(r, r + c), (std::vector<int32_t>{6, 3}));
}

// The planned method's table bytes and work size (1001 double: 7, 11, 13).
TEST(PrimePlan, Sizes) {
  EngineDftSpec s;
  std::memset(static_cast<void*>(&s), 0, sizeof(s));
  ASSERT_TRUE(engine::ownsTestDftPrimeFact<double>(&s.plan, 1001));
  EXPECT_EQ(engine::pfGetSize<double>(&s, 1001), 19008);
  EXPECT_EQ(s.workBytes, 16144);
}

TEST(PrimePlan, GeometryAndIndex) {
  engine::PrimeFactorPlan probe{};
  ASSERT_TRUE(engine::ownsTestDftPrimeFact<float>(&probe, 3000));
  EngineDftSpec spec;
  std::memset(static_cast<void*>(&spec), 0, sizeof(spec));
  spec.plan = probe;
  const int64_t bytes = engine::pfGetSize<float>(&spec, 3000);
  EXPECT_GT(bytes, 0);
  const auto& p = spec.plan;
  ASSERT_EQ(p.lastStage, 3);
  const int H[] = {1, 1, 3, 15}, M[] = {600, 200, 40, 8}, L[] = {1, 5, 15, 75};
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(p.stages[j].blockCount, H[j]) << j;
    EXPECT_EQ(p.stages[j].columnCount, M[j]) << j;
    EXPECT_EQ(p.stages[j].stride, L[j]) << j;
  }
  EXPECT_EQ(spec.workBytes, 3000 * 8 + 128);
  // build and read the block index
  std::vector<uint8_t> root(engine::tabDftBaseBytes<float>(3000) + 64), tables(bytes + 256);
  engine::initTabDftBase<float>(3000, root.data());
  spec.plan = probe;
  engine::pfInit<float>(&spec, 3000, engine::align64<const Complex32f>(root.data()), 3000,
                        engine::align64<uint8_t>(tables.data()));
  const int want[15] = {0, 15, 30, 45, 60, 5, 20, 35, 50, 65, 10, 25, 40, 55, 70};
  for (int b = 0; b < 15; ++b) EXPECT_EQ(spec.plan.blockIndex[b], want[b]) << b;
}

// The depth-first walk with the first stage of all leaves in one pass gives
// the bits of the walk that runs it inside each leaf: lengths above the
// breadth-first span with every last radix, both precisions and directions,
// out of place and in place, on random values and on values with signed
// zeros, subnormals and huge parts (the order of operations shows in the
// signs of zeros). fused counts the plans whose leaf pass also takes the
// radix-9 record of three columns over a first stage of 3; those also keep
// the signs of NaNs (inputs with NaNs of both signs and infinities), where
// other leaf kernels' interleaved butterflies may differ from the walk's.
template <class T>
void leafPassMatches(int n, bool inv, int* engaged, int* fused) {
  engine::PrimeFactorPlan probe{};
  if (!engine::ownsTestDftPrimeFact<T>(&probe, n)) return;
  EngineDftSpec spec;
  std::memset(static_cast<void*>(&spec), 0, sizeof(spec));
  spec.plan = probe;
  const int64_t bytes = engine::pfGetSize<T>(&spec, n);
  std::vector<uint8_t> root(engine::tabDftBaseBytes<T>(n) + 64), tables(bytes + 256);
  engine::initTabDftBase<T>(n, root.data());
  spec.plan = probe;
  engine::pfInit<T>(&spec, n, engine::align64<const Cplx<T>>(root.data()), n,
                    engine::align64<uint8_t>(tables.data()));
  const auto& p = spec.plan;
  const int P = p.stages[p.lastStage + 1].radix;
  if (p.lastStage >= 1 && n > engine::kPfSplitLen &&
      (inv ? primeLeavesKernel<T, true>(P) : primeLeavesKernel<T, false>(P)))
    ++*engaged;
  const bool threeNine = p.lastStage >= 1 && n > engine::kPfSplitLen && P == 3 &&
                         p.stages[p.lastStage].radix == 9 && p.stages[p.lastStage].columnCount == 3;
  if (threeNine) ++*fused;
  std::vector<uint8_t> work(spec.workBytes + 64);
  uint8_t* w = engine::align64<uint8_t>(work.data());
  auto run = [&](const Cplx<T>* src, Cplx<T>* dst, bool leaf) {
    if (inv) engine::ownscDftPrimeFactWith<T, true>(&spec, src, dst, w, leaf);
    else engine::ownscDftPrimeFactWith<T, false>(&spec, src, dst, w, leaf);
  };
  using L = std::numeric_limits<T>;
  const T small[] = {T(0), -T(0), L::denorm_min(), -L::min() / T(3), L::max() / T(4)};
  const T nonFinite[] = {L::quiet_NaN(), -L::quiet_NaN(), L::infinity(), -L::infinity()};
  for (int kind = 0; kind < (threeNine ? 3 : 2); ++kind) {
    auto x = randomData<T>(n, 61 + n);
    T* part = reinterpret_cast<T*>(x.data());
    if (kind == 1)
      for (int64_t i = 0; i < 2 * int64_t(n); i += 3) part[i] = small[i % 5];
    if (kind == 2)
      for (int64_t i = 0; i < 2 * int64_t(n); i += 997) part[i] = nonFinite[i % 4];
    std::vector<Cplx<T>> a(n), b(n), c = x;
    run(x.data(), a.data(), false);
    run(x.data(), b.data(), true);
    run(c.data(), c.data(), true);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), sizeof(Cplx<T>) * n), 0) << n << " inv " << inv << " kind " << kind;
    EXPECT_EQ(std::memcmp(a.data(), c.data(), sizeof(Cplx<T>) * n), 0)
        << n << " inv " << inv << " kind " << kind << " in place";
  }
}

TEST(PrimePlan, LeafPassKeepsTheBits) {
  const int lengths[] = {2002,  2160,  2187,  2400,  2500,  3000,  3072,  3125,  3600,  4116,
                         4374,  5000,  6000,  6144,  6561,  7203,  7776,  8640,  9216,  10206,
                         10935, 12288, 14112, 15625, 16807, 17280, 18432, 20736, 24576, 26000,
                         27648, 30720, 35721, 41472, 46656, 50625, 59049, 61440, 69984, 78125,
                         82944, 98304, 110592, 117649, 131220, 248832};
  int engaged[2] = {0, 0}, fused[2] = {0, 0};
  for (int n : lengths)
    for (bool inv : {false, true}) {
      leafPassMatches<float>(n, inv, &engaged[0], &fused[0]);
      leafPassMatches<double>(n, inv, &engaged[1], &fused[1]);
    }
  EXPECT_GE(engaged[0], 20);
  EXPECT_GE(engaged[1], 20);
  EXPECT_GE(fused[0], 4);
  EXPECT_GE(fused[1], 4);
}

}  // namespace
// Worked value: all-ones input to the 7-point kernel leaves the same
// rounding residue in every output but 0.
TEST(PrimeFirst, SevenOnesResidue) {
  const int32_t zero = 0;
  std::vector<Complex32f> x(7, {1, 1}), y(7);
  ovk::ownscDftPrimeN<float, 7, false>(x.data(), 1, y.data(), 1, 1, &zero);
  EXPECT_TRUE(y[0].re == 7 && y[0].im == 7);
  for (int r = 1; r < 7; ++r) EXPECT_TRUE(y[r].re == 6.8901187e-08f && y[r].im == 6.8901187e-08f) << r;
}

// Real odd lengths without a prime-factor plan up to 49 (single) and 89
// (double): the engine's sizes for the direct table, and the DFT record holds
// the table and a work size of n values plus the 64 bytes of slack.
TEST(EngineDft, RealOddDirectSpec) {
  struct Row {
    int n;
    bool single;
    int spec, init, work;
  };
  for (const Row& r : {Row{17, true, 3520, 256, 192}, Row{47, true, 19328, 448, 256},
                       Row{17, false, 5952, 384, 256}, Row{89, false, 129792, 1536, 832}}) {
    int s = -1, i = -1, w = -1;
    const auto getSize = r.single ? engine::dftGetSize<engine::FftType::R32f>
                                  : engine::dftGetSize<engine::FftType::R64f>;
    ASSERT_EQ(getSize(r.n, FftNoDivision, HintNone, &s, &i, &w), StatusOk) << r.n;
    EXPECT_EQ(s, r.spec) << r.n;
    EXPECT_EQ(i, r.init) << r.n;
    EXPECT_EQ(w, r.work) << r.n;
    std::vector<uint8_t> spec(s + 64), init(i);
    auto* e = engine::align64<EngineDftSpec>(spec.data());
    const auto init2 = r.single ? engine::dftInit<engine::FftType::R32f>
                                : engine::dftInit<engine::FftType::R64f>;
    ASSERT_EQ(init2(r.n, FftNoDivision, HintNone, e, init.data()), StatusOk) << r.n;
    EXPECT_NE(e->direct, nullptr) << r.n;
    EXPECT_EQ(e->realPlan, nullptr) << r.n;
    EXPECT_EQ(e->primeFact, 0) << r.n;
    EXPECT_EQ(e->workBytes, (r.single ? 4 : 8) * r.n + 64) << r.n;
  }
}

// Plans of one twiddled record whose first stage and stage have copies of
// fixed geometry run through one direct entry of each direction: Init sets
// it for exactly 50, 60, 90, 140, 160 (10 x P) and 120 (15 x 8), and the
// interleaved entry then gives the bits of the general straight schedule and
// of the plan walk, out of place and in place. Scaled directions keep the
// general schedule (its scaling after it).
template <class T, engine::FftType kT>
void fixedEntries(std::vector<int>* fixedLengths) {
  for (int n = 17; n <= 512; ++n) {
    for (int flag : {int(FftNoDivision), int(FftDivFwdByN)}) {
      int s = 0, i = 0, w = 0;
      ASSERT_EQ(engine::dftGetSize<kT>(n, flag, HintNone, &s, &i, &w), StatusOk) << n;
      std::vector<uint8_t> specMem(s + 64), init(i + 64), work(w + 64);
      auto* e = engine::align64<EngineDftSpec>(specMem.data());
      ASSERT_EQ(engine::dftInit<kT>(n, flag, HintNone, e, init.data()), StatusOk) << n;
      EXPECT_EQ(e->straightFixed[0] == nullptr, e->straightFixed[1] == nullptr) << n;
      if (!e->straightFixed[0]) continue;
      EXPECT_TRUE(e->straight) << n;
      if (flag == FftNoDivision) fixedLengths->push_back(n);
      uint8_t* aligned = engine::align64<uint8_t>(work.data());
      const auto x = randomData<T>(n, 71 + n);
      for (bool inv : {false, true}) {
        if (inv ? e->invScaled : e->fwdScaled) continue;
        std::vector<Cplx<T>> got(n), inPlace = x, straight(n), walk(n);
        const auto entry = inv ? engine::dftComplex<T, true> : engine::dftComplex<T, false>;
        ASSERT_EQ(entry(x.data(), got.data(), e, work.data()), StatusOk) << n;
        ASSERT_EQ(entry(inPlace.data(), inPlace.data(), e, work.data()), StatusOk) << n;
        if (inv) {
          engine::ownscDftPrimeFactStraight<T, true>(e, x.data(), straight.data(), aligned);
          engine::ownscDftPrimeFactWith<T, true>(e, x.data(), walk.data(), aligned, false);
        } else {
          engine::ownscDftPrimeFactStraight<T, false>(e, x.data(), straight.data(), aligned);
          engine::ownscDftPrimeFactWith<T, false>(e, x.data(), walk.data(), aligned, false);
        }
        const size_t bytes = sizeof(Cplx<T>) * n;
        EXPECT_EQ(std::memcmp(got.data(), straight.data(), bytes), 0) << n << " inv " << inv;
        EXPECT_EQ(std::memcmp(got.data(), walk.data(), bytes), 0) << n << " inv " << inv;
        EXPECT_EQ(std::memcmp(got.data(), inPlace.data(), bytes), 0) << n << " inv " << inv << " in place";
      }
    }
  }
}

TEST(PrimePlan, FixedGeometryEntries) {
  const std::vector<int> want = {50, 60, 90, 120, 140, 160};
  std::vector<int> single, dbl;
  fixedEntries<float, engine::FftType::C32fc>(&single);
  fixedEntries<double, engine::FftType::C64fc>(&dbl);
  EXPECT_EQ(single, want);
  EXPECT_EQ(dbl, want);
}
