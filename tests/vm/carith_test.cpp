// Complex Add, Sub and Conj exports: exact part-by-part results, the overflow
// report, tails in guarded buffers, in place, the checks and the control
// state each kernel keeps or replaces.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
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

// Any NaN matches any other NaN, since payloads may differ between scalar and vector code.
// Everything else must agree in each bit, the sign of zero included.
template <class T>
bool same(T want, T got) {
  if (std::isnan(want)) return std::isnan(got);
  return bitsOf(want) == bitsOf(got);
}

// Ties a complex type to its part type and its three kernels, so one test template serves both
// precisions. The primary template has no definition, so another type fails to compile.
template <class C>
struct Api;
template <>
struct Api<Complex32f> {
  using T = float;
  static constexpr auto add = ovksAdd_32fc_A24;
  static constexpr auto sub = ovksSub_32fc_A24;
  static constexpr auto conj = ovksConj_32fc_A24;
};
template <>
struct Api<Complex64f> {
  using T = double;
  static constexpr auto add = ovksAdd_64fc_A53;
  static constexpr auto sub = ovksSub_64fc_A53;
  static constexpr auto conj = ovksConj_64fc_A53;
};

// Mixes raw bit patterns with moderate values: the real part is raw at every third index and the
// imaginary part at every fifth, so index 0 has both and index 3 only a raw real part. The two
// arrays hold 2 * n scalars, read as pairs at 2 * i and 2 * i + 1.
template <class C>
std::vector<C> randomComplex(int n, std::uint64_t seed) {
  using T = typename Api<C>::T;
  auto bits = ovktest::randomBits<T>(2 * n, seed);
  auto u = ovktest::uniform<T>(2 * n, -1e3, 1e3, seed + 1);
  std::vector<C> v(n);
  for (int i = 0; i < n; ++i) {
    v[i].re = (i % 3 == 0) ? bits[2 * i] : u[2 * i];
    v[i].im = (i % 5 == 0) ? bits[2 * i + 1] : u[2 * i + 1];
  }
  return v;
}

template <class C>
void checkAddSubConj() {
  using A = Api<C>;
  // Short lengths run one by one or nearly so, and longer ones sit on and beside 8, 16 and 32, so
  // that full blocks and remainders of several sizes occur.
  const int lens[] = {1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 23, 29, 31, 32, 33, 50, 100, 257};
  for (int n : lens) {
    // The expected values come from these plain vectors, while the kernels read the guarded
    // copies.
    auto a = randomComplex<C>(n, 7 + n);
    auto b = randomComplex<C>(n, 71 + n);
    ovktest::Guarded<C> ga(n), gb(n), gr(n);
    ga.assign(a);
    gb.assign(b);
    for (int op = 0; op < 2; ++op) {
      const StatusCode st = (op == 0 ? A::add : A::sub)(ga.data(), gb.data(), gr.data(), n);
      bool overflow = false;
      for (int i = 0; i < n; ++i) {
        const auto wr = op == 0 ? a[i].re + b[i].re : a[i].re - b[i].re;
        const auto wi = op == 0 ? a[i].im + b[i].im : a[i].im - b[i].im;
        ASSERT_TRUE(same(wr, gr[i].re) && same(wi, gr[i].im)) << "op " << op << " n " << n << " i " << i;
        // An element counts as an overflow only if all four input parts are free of infinities and
        // a result part is infinite. An infinity in one part therefore also excuses an overflow in
        // the other part of the same element.
        const bool opInf = std::isinf(a[i].re) || std::isinf(a[i].im) || std::isinf(b[i].re) || std::isinf(b[i].im);
        if (!opInf && (std::isinf(wr) || std::isinf(wi))) overflow = true;
      }
      // A single counted element sets the status for the whole call, yet all results must still be
      // written.
      EXPECT_EQ(st, overflow ? StatusOverflowMet : StatusOk) << "op " << op << " n " << n;
    }
    ASSERT_EQ(A::conj(ga.data(), gr.data(), n), StatusOk);
    for (int i = 0; i < n; ++i) {
      // Bits are compared even for NaN, because Conj may only flip the sign of the imaginary part
      // and must not alter a payload.
      ASSERT_EQ(bitsOf(gr[i].re), bitsOf(a[i].re)) << n << " " << i;
      ASSERT_EQ(bitsOf(gr[i].im), bitsOf(-a[i].im)) << n << " " << i;
    }
    // gr serves Add, Sub and Conj in turn, so this one check covers the writes of all three.
    EXPECT_TRUE(gr.canariesIntact());
  }
}

TEST(VmComplexArith, AddSubConjExact32fc) { checkAddSubConj<Complex32f>(); }
TEST(VmComplexArith, AddSubConjExact64fc) { checkAddSubConj<Complex64f>(); }

TEST(VmComplexArith, OverflowReports) {
  const float inf = std::numeric_limits<float>::infinity();
  Complex32f a{3.0e38f, 1}, b{3.0e38f, 2}, r{};
  // 3e38 + 3e38 = 6e38 exceeds the float maximum of about 3.4e38. The imaginary sum 1 + 2 = 3 is
  // still delivered.
  ASSERT_EQ(ovksAdd_32fc_A24(&a, &b, &r, 1), StatusOverflowMet);
  EXPECT_EQ(r.re, inf);
  EXPECT_EQ(r.im, 3.0f);
  a.im = inf;
  // The real parts overflow as before, but a.im is now infinite, so the element is not reported.
  ASSERT_EQ(ovksAdd_32fc_A24(&a, &b, &r, 1), StatusOk);
  EXPECT_EQ(r.re, inf);
  EXPECT_EQ(r.im, inf);
  Complex32f p{inf, 0}, q{-inf, 0};
  // Opposite infinities add to NaN, which is not an overflow.
  ASSERT_EQ(ovksAdd_32fc_A24(&p, &q, &r, 1), StatusOk);
  EXPECT_TRUE(std::isnan(r.re));
  EXPECT_EQ(r.im, 0.0f);
  Complex64f x{-1.7e308, 0}, y{1.7e308, 0}, z{};
  ASSERT_EQ(ovksSub_64fc_A53(&x, &y, &z, 1), StatusOverflowMet);
  EXPECT_EQ(z.re, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(z.im, 0.0);
}

TEST(VmComplexArith, OverflowInBlockAndTail) {
  // Elements 2 (a full block) and 49 (the remainder) overflow; the rest hold
  // plain sums, also when the destination is the first source.
  const int n = 50;
  std::vector<Complex32f> a(n), b(n);
  for (int i = 0; i < n; ++i) {
    a[i] = {static_cast<float>(i), 1.5f};
    // The values depend on the index, so a result stored in the wrong place would show up.
    b[i] = {0.25f, static_cast<float>(-i)};
  }
  a[2] = {1, 3.0e38f};
  b[2] = {1, 3.0e38f};
  a[49] = {-3.0e38f, 0};
  b[49] = {-3.0e38f, 0};
  // The kernel overwrites r, so a stays untouched as the source of the expected sums.
  std::vector<Complex32f> r = a;
  ASSERT_EQ(ovksAdd_32fc_A24(r.data(), b.data(), r.data(), n), StatusOverflowMet);
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(same(a[i].re + b[i].re, r[i].re) && same(a[i].im + b[i].im, r[i].im)) << i;
  }
  EXPECT_EQ(r[2].im, std::numeric_limits<float>::infinity());
  EXPECT_EQ(r[49].re, -std::numeric_limits<float>::infinity());
  // In place on the second source, 64fc, overflow in a block.
  std::vector<Complex64f> c(20, Complex64f{1e308, -2}), d(20, Complex64f{-1e308, 5});
  c[5] = {1.5e308, 0};
  d[5] = {-1.5e308, 0};
  ASSERT_EQ(ovksSub_64fc_A53(c.data(), d.data(), d.data(), 20), StatusOverflowMet);
  EXPECT_EQ(d[5].re, std::numeric_limits<double>::infinity());
  // 1e308 - (-1e308) = 2e308 is already above the double maximum of about 1.8e308, so element 0
  // overflows just as element 5 does, while its imaginary part is the plain -2 - 5.
  EXPECT_EQ(d[0].re, std::numeric_limits<double>::infinity());
  EXPECT_EQ(d[0].im, -7.0);
}

TEST(VmComplexArith, ConjKeepsBitsAndCallerModes) {
  ovktest::FpEnvGuard env;
  const std::uint32_t mode = 0x1F80 | 0x8000 | 0x6000;  // flush to zero, toward zero
  ovktest::setMxcsr(mode);
  // 0x7F800001 is a signaling NaN. Arithmetic on it would set the quiet bit and give 0x7FC00001,
  // so it must pass through as plain bits.
  const Complex32f in[2] = {{1, -0.0f}, {fromBits<float>(0x7F800001u), 2}};
  Complex32f out[2];
  ASSERT_EQ(ovksConj_32fc_A24(in, out, 2), StatusOk);
  // The mask drops the six low bits, which are sticky exception flags that a kernel may raise; the
  // rounding, flushing and exception mask bits must be unchanged.
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, mode & 0xFFC0u);
  EXPECT_EQ(bitsOf(out[0].im), 0u);
  EXPECT_EQ(bitsOf(out[1].re), 0x7F800001u);
  EXPECT_EQ(out[1].im, -2.0f);
  const Complex64f dn{std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()};
  Complex64f dr;
  ASSERT_EQ(ovksConj_64fc_A53(&dn, &dr, 1), StatusOk);
  // The smallest subnormal has the bit pattern 1. It must survive the flushing mode, and its
  // conjugate differs only in the sign bit.
  EXPECT_EQ(bitsOf(dr.re), 1u);
  EXPECT_EQ(bitsOf(dr.im), 0x8000000000000001ull);
  // Add and Sub round to nearest without flushing under the same modes.
  const Complex32f one{1, std::numeric_limits<float>::min()}, eps{std::ldexp(1.0f, -24) * 3, -std::numeric_limits<float>::min() / 2};
  Complex32f s;
  ASSERT_EQ(ovksAdd_32fc_A24(&one, &eps, &s, 1), StatusOk);
  // 1 + 3 * 2^-24 lies halfway between 1 + 2^-23 and 1 + 2^-22. Rounding to nearest picks the even
  // neighbour, 1 + 2^-22, while the caller's mode would cut it to 1 + 2^-23.
  EXPECT_EQ(s.re, 1.0f + std::ldexp(1.0f, -22));
  // 2^-126 - 2^-127 = 2^-127 is subnormal, with bits 0x00400000; flushing would turn it into 0.
  EXPECT_EQ(bitsOf(s.im), 0x00400000u);
  // Having worked under its own modes, Add must put the caller's control bits back before it
  // returns.
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, mode & 0xFFC0u);
}

TEST(VmComplexArith, InPlaceConj) {
  auto a = randomComplex<Complex64f>(37, 5);
  // The copy is conjugated in place and a keeps the originals for comparison.
  auto r = a;
  ASSERT_EQ(ovksConj_64fc_A53(r.data(), r.data(), 37), StatusOk);
  for (int i = 0; i < 37; ++i) {
    EXPECT_EQ(bitsOf(r[i].re), bitsOf(a[i].re));
    EXPECT_EQ(bitsOf(r[i].im), bitsOf(-a[i].im));
  }
}

// Each precision has its own recorded destination, and both are compared once after all the
// failing calls. The pointer rows null one argument at a time, so each check is hit on its own.
TEST(VmComplexArith, ChecksFirstNothingWritten) {
  ovktest::Guarded<Complex32f> dst(4);
  dst.fill(Complex32f{7, 7});
  dst.snapshot();
  ovktest::Guarded<Complex64f> ddst(4);
  ddst.fill(Complex64f{7, 7});
  ddst.snapshot();
  Complex32f s[4] = {};
  Complex64f ds[4] = {};
  EXPECT_EQ(ovksAdd_32fc_A24(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksSub_32fc_A24(s, s, dst.data(), -3), StatusBadSize);
  EXPECT_EQ(ovksConj_32fc_A24(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksAdd_64fc_A53(nullptr, ds, ddst.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksSub_64fc_A53(ds, nullptr, ddst.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksAdd_32fc_A24(s, s, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksConj_64fc_A53(nullptr, ddst.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksConj_32fc_A24(s, nullptr, 4), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(ddst.unchanged());
}

}  // namespace
