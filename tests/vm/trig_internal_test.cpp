// Internals of the sine and cosine kernels: the generated tables (sample
// rows and the symmetries the odd/even results rely on), the vector form of
// the single-precision huge-argument evaluation against its lane form, and
// the scalar quarter-turn reduction against MPFR.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "common/mpfr_ref.h"
#include "common/random.h"
#include "ovkvm.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/octant.h"
#include "vm/trig/multi_vec.h"
#include "vm/trig/octant_vec.h"
#include "vm/trig/sincos_common.h"
#include "vm/trig/sincos_huge.h"
#include "vm/trig/turn_table.h"

namespace {

using namespace ovk::vm::trig;

TEST(VmTrigInternal, ReductionWindows) {
  struct {
    int e;
    std::uint32_t w[3];
  } rows32[] = {{56, {0, 0, 0}},
                {57, {0, 0, 1}},
                {127, {0x00000051, 0x7CC1B727, 0x220A94FE}},
                {146, {0x028BE60D, 0xB9391054, 0xA7F09D5F}},
                {200, {0x1529FC27, 0x57D1F534, 0xDDC0DB62}},
                {255, {0x9A6EE06D, 0xB14ACC9E, 0x21C820FF}}};
  for (auto& r : rows32)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(kReduction32[r.e][k], r.w[k]) << r.e;
  struct {
    int e;
    std::uint64_t w[3];
  } rows64[] = {{885, {0, 0, 0}},
                {886, {0, 0, 1}},
                {1023, {0x000000000000028Bull, 0xE60DB9391054A7F0ull, 0x9D5F47D4D377036Dull}},
                {1075, {0x28BE60DB9391054Aull, 0x7F09D5F47D4D3770ull, 0x36D8A5664F10E410ull}},
                {2047, {0x9EEB1FAF97C5ECF4ull, 0x1CE7DE294A4BA9AFull, 0xED7EC47E35742158ull}}};
  for (auto& r : rows64)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(kReduction64[r.e][k], r.w[k]) << r.e;
}

TEST(VmTrigInternal, FunctionTables) {
  // Single: {cos - Dhi, sin, sin low, Dhi}; 1/sqrt(2) takes Dhi = 1.
  const std::uint32_t e1[4] = {0xB99DE7DF, 0x3CC90AB0, 0xB005C998, 0x3F800000};
  const std::uint32_t e63[4] = {0xBBDBD541, 0x3F7FEC43, 0x3084CD0D, 0x3D000000};
  EXPECT_EQ(std::memcmp(kSinTable32[1], e1, 16), 0);
  EXPECT_EQ(std::memcmp(kSinTable32[63], e63, 16), 0);
  for (int j : {32, 96, 160, 224}) EXPECT_EQ(kSinTable32[j][3] & 0x7FFFFFFFu, 0x3F800000u) << j;
  // sin(-a) = -sin(a) and cos(-a) = cos(a) entry by entry.
  for (int j = 1; j < 256; ++j) {
    const std::uint32_t* p = kSinTable32[j];
    const std::uint32_t* m = kSinTable32[256 - j];
    EXPECT_EQ(p[0], m[0]) << j;
    EXPECT_EQ(p[3], m[3]) << j;
    EXPECT_EQ(p[1] ^ m[1], p[1] == 0 ? 0u : 0x80000000u) << j;
  }
  // Double: {cos - F1, F1, sin, sin low cut to 24 bits}; the cosine table is
  // the sine table a quarter turn on.
  const std::uint64_t s1[4] = {0xBF13BD2C8DA49511ull, 0x3FF0000000000000ull, 0x3F8921D1FCDEC784ull,
                               0x3C29878EA0000000ull};
  const std::uint64_t c300[4] = {0x3F8CE1E648BFFB66ull, 0x3FE0000000000000ull, 0xBFEB728345196E3Eull,
                                 0x3C8BC69F20000000ull};
  const std::uint64_t c1[4] = {0x3F6B78B80C84E1EEull, 0xBF90000000000000ull, 0x3FEFFF62169B92DBull,
                               0x3C85DDA3C0000000ull};
  EXPECT_EQ(std::memcmp(kSinTable64[1], s1, 32), 0);
  EXPECT_EQ(std::memcmp(kSinTable64[(300 + 128) % 512], c300, 32), 0);
  EXPECT_EQ(std::memcmp(kSinTable64[129], c1, 32), 0);
  for (int k = 1; k < 512; ++k) {
    EXPECT_EQ(kSinTable64[k][0], kSinTable64[512 - k][0]) << k;
    EXPECT_EQ(kSinTable64[k][1], kSinTable64[512 - k][1]) << k;
  }
  EXPECT_EQ(kSixteenth[1][0], 0x3FC8F8B83C69A60Bull);
  EXPECT_EQ(kSixteenth[1][1], 0x3FEF6297CFF75CB0ull);
  EXPECT_EQ(kSixteenth[1][2], 0x3C756217BC626D19ull);
  EXPECT_EQ(kSixteenth[4][2], 0xBC8BDD34BC8BDD34ull);
  EXPECT_EQ(kSixteenth[9][2], 0x3C626D193C756217ull);
  EXPECT_EQ(kSixteenth[9][1], 0xBFC8F8B83C69A60Bull);
}

// Whole vectors and single lanes of the huge-argument evaluation agree bit
// for bit over every exponent.
TEST(VmTrigInternal, SingleHugeVectorMatchesLanes) {
  auto xs = ovktest::randomBits<float>(4096, 17);
  xs[0] = 1.0e10f;
  xs[1] = -1.0e10f;
  std::vector<float> vec(xs.size()), lane(xs.size());
  for (Fn fn : {Fn::Sin, Fn::Cos}) {
    own_ovks_sHugeArgEval(xs.data(), vec.data(), xs.size(), fn);
    for (std::size_t i = 0; i < xs.size(); ++i) own_ovks_sHugeArgEval(&xs[i], &lane[i], 1, fn);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (xs[i] != xs[i] || std::isinf(xs[i])) continue;  // meaningless there
      std::uint32_t a, b;
      std::memcpy(&a, &vec[i], 4);
      std::memcpy(&b, &lane[i], 4);
      ASSERT_EQ(a, b) << xs[i];
    }
  }
}

TEST(VmTrigInternal, DoubleHugeVectorMatchesLanes) {
  auto xs = ovktest::randomBits<double>(4096, 19);
  xs[0] = 1e22;
  xs[1] = -1e300;
  xs[2] = 1e-300;  // tiny lanes take the operand itself
  xs[3] = -3e-7;
  std::vector<double> vec(xs.size()), lane(xs.size()), large(xs.size());
  for (Fn fn : {Fn::Sin, Fn::Cos}) {
    own_ovks_dHugeArgEval(xs.data(), vec.data(), xs.size(), fn);
    own_ovks_dHugeArgEvalLarge(xs.data(), large.data(), xs.size(), fn);
    for (std::size_t i = 0; i < xs.size(); ++i) own_ovks_dHugeArgEval(&xs[i], &lane[i], 1, fn);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (xs[i] != xs[i] || std::isinf(xs[i])) continue;
      std::uint64_t a, b;
      std::memcpy(&a, &vec[i], 8);
      std::memcpy(&b, &lane[i], 8);
      ASSERT_EQ(a, b) << xs[i];
      // The kernels' variant agrees wherever its lanes matter.
      std::memcpy(&b, &large[i], 8);
      if (std::fabs(xs[i]) > 0x1p20) {
        ASSERT_EQ(a, b) << xs[i];
      }
    }
  }
}

// The scalar routine's tables: sample entries of the 64-angle table and of
// the 4/pi chunks, and every chunk a 25-bit integer at its weight.
TEST(VmTrigInternal, ScalarRoutineTables) {
  const std::uint64_t e1[4] = {0xBF73B92E176D6D31ull, 0x3FB917A6BC29B42Cull, 0xBC3E2718E0000000ull,
                               0x3FF0000000000000ull};
  const std::uint64_t e8[4] = {0x3FCA827999FCEF32ull, 0x3FE6A09E667F3BCDull, 0xBC8BDD3420000000ull,
                               0x3FE0000000000000ull};
  const std::uint64_t e0[4] = {0, 0, 0, 0x3FF0000000000000ull};
  const std::uint64_t e16[4] = {0, 0x3FF0000000000000ull, 0, 0x8000000000000000ull};
  const std::uint64_t e32[4] = {0, 0, 0, 0xBFF0000000000000ull};
  const std::uint64_t e48[4] = {0x8000000000000000ull, 0xBFF0000000000000ull, 0, 0x8000000000000000ull};
  EXPECT_EQ(std::memcmp(__internal_CoutTab[0], e0, 32), 0);
  EXPECT_EQ(std::memcmp(__internal_CoutTab[1], e1, 32), 0);
  EXPECT_EQ(std::memcmp(__internal_CoutTab[8], e8, 32), 0);
  EXPECT_EQ(std::memcmp(__internal_CoutTab[16], e16, 32), 0);
  EXPECT_EQ(std::memcmp(__internal_CoutTab[32], e32, 32), 0);
  EXPECT_EQ(std::memcmp(__internal_CoutTab[48], e48, 32), 0);
  EXPECT_EQ(__internal_ReductionTab[21], 0x4C745F3060000000ull);
  EXPECT_EQ(__internal_ReductionTab[22], 0x4AEB939100000000ull);
  EXPECT_EQ(__internal_ReductionTab[69], 0x016AEAFC20000000ull);
  EXPECT_EQ(__internal_ReductionTab[20], 0u);
  for (int k = 0; k < 49; ++k) {
    double c;
    std::memcpy(&c, &__internal_ReductionTab[21 + k], 8);
    const double m = std::ldexp(c, -(176 - 25 * k));
    EXPECT_EQ(m, std::floor(m)) << k;
    EXPECT_LT(m, 33554432.0) << k;
  }
}

// x - q*pi/2 - (hi + lo) is a multiple of 2*pi to far below a double's
// precision, relative to the remainder; |hi| stays near pi/4 or below; the sign of x only mirrors.
TEST(VmTrigInternal, OctantReduction) {
  std::vector<double> xs = {16777216.0 + 2,          8388610.0, std::nextafter(1073741824.0, 0.0), 1073741824.0,
                            1e22,                    5.319372648326541416e+255,
                            6381956970095103.0 * std::ldexp(1.0, 797), 1.7976931348623157e308,
                            std::ldexp(1.9999, 1023)};
  for (double x : ovktest::randomBits<double>(2000, 23)) {
    const double a = std::fabs(x);
    if (a > 8388608.0 && std::isfinite(a)) xs.push_back(x);
  }
  for (double x : ovktest::uniform<double>(500, 8.4e6, 1.1e9, 29)) xs.push_back(x);
  mpfr_t r, t, twoPi, y;
  mpfr_inits2(1400, r, t, twoPi, y, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(twoPi, MPFR_RNDN);
  mpfr_mul_2ui(twoPi, twoPi, 1, MPFR_RNDN);
  for (double x : xs) {
    for (double sx : {x, -x}) {
      const Octant o = octantReduce(sx);
      mpfr_const_pi(t, MPFR_RNDN);
      mpfr_mul_si(t, t, o.q, MPFR_RNDN);
      mpfr_div_2ui(t, t, 1, MPFR_RNDN);
      mpfr_set_d(r, sx, MPFR_RNDN);
      mpfr_sub(r, r, t, MPFR_RNDN);
      mpfr_set_d(y, o.hi, MPFR_RNDN);
      mpfr_add_d(y, y, o.lo, MPFR_RNDN);
      mpfr_sub(r, r, y, MPFR_RNDN);
      mpfr_remainder(r, r, twoPi, MPFR_RNDN);
      // pi/4 in two pieces bounds the error relative to the remainder.
      EXPECT_LT(std::fabs(mpfr_get_d(r, MPFR_RNDN)), 1e-22 * std::fabs(o.hi)) << sx;
      EXPECT_LE(std::fabs(o.hi), 0.7854) << sx;
      const Octant m = octantReduce(-sx);
      EXPECT_EQ(m.hi, -o.hi) << sx;
      EXPECT_EQ(m.q, -o.q) << sx;
    }
  }
  mpfr_clears(r, t, twoPi, y, static_cast<mpfr_ptr>(nullptr));
}

// The turn-fraction reduction and the turn-table reconstruction give sine
// and cosine (entry j and entry j + 128) within about half an ulp for every
// finite magnitude from 1 on (the kernels use them beyond 2^24; far below 1
// the fixed window of 1/(2*pi) runs out of bits), whole vectors at a time.
TEST(VmTrigInternal, TurnTableSineAndCosine) {
  using D = hn::ScalableTag<double>;
  const D d;
  const hn::RebindToUnsigned<D> du;
  const std::size_t n = hn::Lanes(d);
  std::vector<double> xs = {1e22, 1.7976931348623157e308, std::ldexp(1.9999, 1023), 6.283185307179586 * 1048576,
                            6381956970095103.0 * std::ldexp(1.0, 797), 16777217.0, 0.75, 1.0};
  for (double x : ovktest::randomBits<double>(4000, 31))
    if (std::isfinite(x) && std::fabs(x) >= 1.0) xs.push_back(std::fabs(x));
  while (xs.size() % n) xs.push_back(3.0);
  double worst = 0;
  for (std::size_t i = 0; i < xs.size(); i += n) {
    hn::Vec<D> rHi, rLo;
    const auto j = turnReduce(d, hn::LoadU(d, &xs[i]), rHi, rLo);
    const auto jc = hn::And(hn::Add(j, hn::Set(du, 128)), hn::Set(du, 511));
    alignas(64) double s[8], c[8];
    hn::Store(turnTableSine(d, j, rHi, rLo), d, s);
    hn::Store(turnTableSine(d, jc, rHi, rLo), d, c);
    for (std::size_t k = 0; k < n; ++k) {
      const double es = ovktest::ulpErrorUnary(mpfr_sin, xs[i + k], s[k]);
      const double ec = ovktest::ulpErrorUnary(mpfr_cos, xs[i + k], c[k]);
      EXPECT_LT(es, 0.53) << xs[i + k];
      EXPECT_LT(ec, 0.53) << xs[i + k];
      worst = std::max(worst, std::max(es, ec));
    }
  }
  ::testing::Test::RecordProperty("worst_ulp", std::to_string(worst));
}

// The vector quarter-turn routine of the fast double kernels against the
// scalar routines on the same arguments, bit for bit: every exponent beyond
// 2^23, both sides of the 2^30 branch point, runs of neighbouring doubles
// and arguments next to large multiples of pi/2.
TEST(VmTrigInternal, QuarterTurnVectorMatchesScalar) {
  using D = hn::ScalableTag<double>;
  const D d;
  const std::size_t n = hn::Lanes(d);
  std::vector<double> xs;
  std::mt19937_64 g(31);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t e = 1046 + g() % 1001;  // 2^23 .. the largest finite
    const std::uint64_t bits = (g() & 0x800FFFFFFFFFFFFFull) | (e << 52);
    double x;
    std::memcpy(&x, &bits, 8);
    xs.push_back(x);
  }
  for (double c : {8388608.0, 16777216.0, 1073741824.0, 1e15, 1e22, 1.7976931348623157e308}) {
    double lo = c, hi = c;
    for (int k = 0; k < 300; ++k) {
      xs.push_back(lo);
      if (std::isfinite(hi)) xs.push_back(-hi);
      lo = std::nextafter(lo, 0.0);
      hi = std::nextafter(hi, INFINITY);
    }
  }
  for (int k = 1; k < 4000; ++k) {
    // Near k * 2^22 * pi/2: the remainder cancels most of its bits.
    const double m = std::ldexp(static_cast<double>(k) * 1.5707963267948966, 22 + k % 8);
    for (double x = std::nextafter(m, 0.0), u = 0; u < 3; ++u, x = std::nextafter(x, INFINITY)) xs.push_back(x);
  }
  while (xs.size() % (4 * n) != 0) xs.push_back(1e10);
  const hn::RebindToUnsigned<D> du;
  // One vector at a time and four side by side.
  std::vector<CoutSplitV<D>> one, four(4);
  for (std::size_t i = 0; i < xs.size(); i += n) {
    hn::Vec<D> x = hn::LoadU(d, &xs[i]);
    CoutSplitV<D> c;
    coutSplitK<1>(d, &x, &c);
    one.push_back(c);
  }
  for (std::size_t i = 0; i < xs.size(); i += n) {
    const std::size_t v = i / n;
    if (v % 4 == 0) {
      hn::Vec<D> x[4];
      for (int u = 0; u < 4; ++u) x[u] = hn::LoadU(d, &xs[i + u * n]);
      coutSplitK<4>(d, x, four.data());
    }
    for (const CoutSplitV<D>& c : {one[v], four[v % 4]}) {
    alignas(64) double s[8], co[8];
    hn::Store(coutEntryV(d, c.i, c), d, s);
    hn::Store(coutEntryV(d, hn::And(hn::Add(c.i, hn::Set(du, 16)), hn::Set(du, 63)), c), d, co);
    for (std::size_t j = 0; j < n; ++j) {
      double rs = 0, rsc = 0, rc = 0;
      ASSERT_EQ(ovk::vm::vdsin_cout_rare(&xs[i + j], &rs), StatusOk);
      ASSERT_EQ(ovk::vm::vdsincos_cout_rare(&xs[i + j], &rsc, &rc), StatusOk);
      std::uint64_t a, b;
      std::memcpy(&a, &s[j], 8);
      std::memcpy(&b, &rs, 8);
      ASSERT_EQ(a, b) << "sine " << xs[i + j];
      std::memcpy(&b, &rsc, 8);
      ASSERT_EQ(a, b) << "sincos sine " << xs[i + j];
      std::memcpy(&a, &co[j], 8);
      std::memcpy(&b, &rc, 8);
      ASSERT_EQ(a, b) << "cosine " << xs[i + j];
    }
    }
  }
}

// Arguments for the checks of several vectors worked together: groups of
// four lanes each all huge, all small, or a mix of huge, small, bound
// neighbours, zeros, subnormals, infinities and NaNs.
template <class T>
std::vector<T> mixedHuge(std::size_t n, std::uint64_t seed) {
  using U = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
  constexpr int kMant = sizeof(T) == 8 ? 52 : 23;
  constexpr U kSign = U(1) << (sizeof(T) * 8 - 1);
  const int bias = sizeof(T) == 8 ? 1023 : 127, maxE = sizeof(T) == 8 ? 2046 : 254;
  const T specials[] = {std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
                        std::numeric_limits<T>::quiet_NaN(), T(0), -T(0), std::numeric_limits<T>::denorm_min(),
                        T(8388608), T(16777216), std::nextafter(T(8388608), T(1e30)), T(1073741824), T(524288)};
  std::mt19937_64 g(seed);
  auto pick = [&](int kind) {
    const U m = static_cast<U>(g()) & ((U(1) << kMant) - 1);
    const U sign = (g() & 1) ? kSign : 0;
    int e;
    switch (kind) {
      case 0:  // beyond every main-path bound
        e = bias + 24 + static_cast<int>(g() % static_cast<unsigned>(maxE - bias - 24 + 1));
        break;
      case 1:  // ordinary
        e = bias - 3 + static_cast<int>(g() % 10);
        break;
      default:
        return specials[g() % (sizeof(specials) / sizeof(specials[0]))];
    }
    const U bits = sign | (static_cast<U>(e) << kMant) | m;
    T x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
  };
  std::vector<T> xs(n);
  for (std::size_t i = 0; i < n; i += 4) {
    const int mode = static_cast<int>(g() % 4);
    for (std::size_t k = i; k < i + 4 && k < n; ++k) xs[k] = pick(mode == 0 ? 0 : mode == 1 ? 1 : static_cast<int>(g() % 3));
  }
  return xs;
}

template <class T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The turn-fraction reduction and the turn table on two vectors worked
// together against one vector at a time, on the same arguments.
TEST(VmTrigInternal, TurnTableWorkedTogetherMatchesOneVector) {
  using D = hn::ScalableTag<double>;
  using V = hn::Vec<D>;
  const D d;
  const hn::RebindToUnsigned<D> du;
  const std::size_t n = hn::Lanes(d);
  auto xs = mixedHuge<double>(64000, 41);
  for (double& x : xs) x = std::fabs(x);
  for (std::size_t i = 0; i + 2 * n <= xs.size(); i += 2 * n) {
    const V x[2] = {hn::LoadU(d, &xs[i]), hn::LoadU(d, &xs[i + n])};
    mv::Multi<2, V> rHi2, rLo2;
    const auto j2 = turnReduce(d, mv::join<2>(x), rHi2, rLo2);
    const auto s2 = turnTableSine(d, j2, rHi2, rLo2);
    for (int u = 0; u < 2; ++u) {
      V rHi, rLo;
      const auto j = turnReduce(d, x[u], rHi, rLo);
      const V s = turnTableSine(d, j, rHi, rLo);
      ASSERT_TRUE(hn::AllTrue(du, hn::Eq(j, j2.v[u])));
      alignas(64) double a[8], b[8];
      hn::Store(s, d, a);
      hn::Store(s2.v[u], d, b);
      for (std::size_t k = 0; k < n; ++k) {
        if (!std::isfinite(xs[i + u * n + k])) continue;  // meaningless there
        ASSERT_TRUE(sameBits(a[k], b[k])) << xs[i + u * n + k];
      }
    }
  }
}

// Every sine, cosine and SinCos kernel over long runs of huge arguments and
// of groups mixing huge, ordinary and special lanes (the block paths, where
// several vectors' large lanes are evaluated together and blocks whose lanes
// are all large skip the ordinary path) against each element computed alone;
// the fast double kernels' large lanes also against their scalar routines.
template <class T, class F1, class F2>
void checkAgainstAlone(const char* name, F1 one, F2 both) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    auto xs = mixedHuge<T>(seed == 1 ? 16384 : 4099, 100 + seed);
    if (seed == 3) {
      for (T& x : xs) x = std::fabs(x) > T(1e6) ? x : T(3e7);
    }
    const int n = static_cast<int>(xs.size());
    std::vector<T> r(n), s(n), c(n);
    const StatusCode st = one(xs.data(), r.data(), n);
    const StatusCode stb = both(xs.data(), s.data(), c.data(), n);
    bool anyInf = false;
    for (int i = 0; i < n; ++i) {
      anyInf = anyInf || std::isinf(xs[i]);
      T a, bs, bc;
      const StatusCode sa = one(&xs[i], &a, 1);
      const StatusCode sb = both(&xs[i], &bs, &bc, 1);
      ASSERT_TRUE(sameBits(a, r[i])) << name << " " << xs[i];
      ASSERT_TRUE(sameBits(bs, s[i])) << name << " sincos " << xs[i];
      ASSERT_TRUE(sameBits(bc, c[i])) << name << " sincos " << xs[i];
      ASSERT_EQ(sa, std::isinf(xs[i]) ? StatusOutsideDomainMet : StatusOk);
      ASSERT_EQ(sb, sa);
    }
    ASSERT_EQ(st, anyInf ? StatusOutsideDomainMet : StatusOk) << name;
    ASSERT_EQ(stb, st) << name;
  }
}

TEST(VmTrigInternal, BlocksOfHugeArgumentsMatchOneElement) {
  checkAgainstAlone<float>("sin A24", ovksSin_32f_A24, ovksSinCos_32f_A24);
  checkAgainstAlone<float>("cos A24", ovksCos_32f_A24, ovksSinCos_32f_A24);
  checkAgainstAlone<float>("sin A21", ovksSin_32f_A21, ovksSinCos_32f_A21);
  checkAgainstAlone<float>("cos A21", ovksCos_32f_A21, ovksSinCos_32f_A21);
  checkAgainstAlone<float>("sin A11", ovksSin_32f_A11, ovksSinCos_32f_A11);
  checkAgainstAlone<float>("cos A11", ovksCos_32f_A11, ovksSinCos_32f_A11);
  checkAgainstAlone<double>("sin A53", ovksSin_64f_A53, ovksSinCos_64f_A53);
  checkAgainstAlone<double>("cos A53", ovksCos_64f_A53, ovksSinCos_64f_A53);
  checkAgainstAlone<double>("sin A50", ovksSin_64f_A50, ovksSinCos_64f_A50);
  checkAgainstAlone<double>("cos A50", ovksCos_64f_A50, ovksSinCos_64f_A50);
  checkAgainstAlone<double>("sin A26", ovksSin_64f_A26, ovksSinCos_64f_A26);
  checkAgainstAlone<double>("cos A26", ovksCos_64f_A26, ovksSinCos_64f_A26);

  auto xs = mixedHuge<double>(8192, 77);
  const int n = static_cast<int>(xs.size());
  std::vector<double> r(n), s(n), c(n);
  ovksSin_64f_A26(xs.data(), r.data(), n);
  ovksSinCos_64f_A26(xs.data(), s.data(), c.data(), n);
  for (int i = 0; i < n; ++i) {
    if (!(std::fabs(xs[i]) > 16777216.0)) continue;
    double a, bs, bc;
    ovk::vm::vdsin_cout_rare(&xs[i], &a);
    ASSERT_TRUE(sameBits(a, r[i])) << xs[i];
    ovk::vm::vdsincos_cout_rare(&xs[i], &bs, &bc);
    ASSERT_TRUE(sameBits(bs, s[i])) << xs[i];
    ASSERT_TRUE(sameBits(bc, c[i])) << xs[i];
  }
}

// The octant fraction of |x| (exact product of the significand and the
// exponent's window), as a signed distance to the nearest octant boundary.
double octantOffset(std::uint64_t mant, int e) {
  using U128 = unsigned __int128;
  const std::uint64_t* w = kReduction64[e];
  const U128 p2 = static_cast<U128>(mant) * w[2], p1 = static_cast<U128>(mant) * w[1];
  const U128 mid = (p2 >> 64) + static_cast<std::uint64_t>(p1);
  const std::uint64_t top = static_cast<std::uint64_t>(mid >> 64) + static_cast<std::uint64_t>(p1 >> 64) + mant * w[0];
  const std::uint64_t u = (top << 3) | (static_cast<std::uint64_t>(mid) >> 61);
  return static_cast<double>(static_cast<std::int64_t>(u)) * 0x1p-64;
}

// The reduction from the exact turn fraction against the chunk sums, both
// entries, two vectors side by side: where it reports its lanes proven they
// hold the chunk sums' bits, and the combined routine always does. Arguments
// of every exponent, mixed with medium, small and special lanes, and
// arguments within 2^-30 of octant boundaries (found in the lattice of
// significands), whose lanes it must leave to the chunk sums.
TEST(VmTrigInternal, ExactQuarterTurnMatchesChunkSums) {
  using D = hn::ScalableTag<double>;
  const D d;
  const std::size_t n = hn::Lanes(d);
  std::mt19937_64 g(43);
  const auto fromBits = [](std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, 8);
    return x;
  };
  std::vector<double> xs;
  for (int i = 0; i < 150000; ++i) {
    const std::uint64_t e = 1053 + g() % 994;
    xs.push_back(fromBits((g() & 0x800FFFFFFFFFFFFFull) | (e << 52)));
  }
  const std::size_t randomEnd = xs.size();
  const double others[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, 1e-310, 3.0, 16777216.0, 16777218.0,
                           1073741823.0, -1073741824.0, 5e8, 1.7976931348623157e308};
  for (int i = 0; i < 20000; ++i) {
    const int c = static_cast<int>(g() % 3);
    const std::uint64_t e = c == 0 ? 1053 + g() % 994 : 1047 + g() % 6;
    xs.push_back(c == 2 ? others[g() % 13] : fromBits((g() & 0x800FFFFFFFFFFFFFull) | (e << 52)));
  }
  const std::size_t nearBegin = xs.size();
  for (int it = 0; it < 120; ++it) {
    const int e = 1053 + static_cast<int>(g() % 994);
    std::uint64_t step = 1;
    double best = 1;
    for (std::uint64_t k = 1; k < (1u << 16); ++k) {
      const double f = std::fabs(octantOffset(k, e));
      if (f < best && f > 0) best = f, step = k;
    }
    const std::uint64_t m0 = (1ull << 52) | (g() & 0xFFFFFFFFFFFFFull);
    const long long j = std::llround(-octantOffset(m0, e) / octantOffset(step, e));
    for (long long dj = -2; dj <= 2; ++dj) {
      const std::uint64_t m = m0 + static_cast<std::uint64_t>((j + dj) * static_cast<long long>(step));
      if (m < (1ull << 52) || m >= (1ull << 53)) continue;
      const double x = fromBits((static_cast<std::uint64_t>(e) << 52) | (m & 0xFFFFFFFFFFFFFull));
      for (double v : {x, std::nextafter(x, 0.0), -std::nextafter(x, INFINITY)}) xs.push_back(v);
    }
  }
  // Two whose chunk sums take the count one off (the fraction 1e-6 from an
  // odd octant boundary).
  for (double x : {0x1.caee618ddd17dp+554, 0x1.a7e248e92eecfp+979}) xs.insert(xs.end(), {x, -x});
  const std::size_t nearEnd = xs.size();
  while (xs.size() % (2 * n) != 0) xs.push_back(1e10);
  std::size_t proven = 0, randomProven = 0, randomGroups = 0, nearLeft = 0;
  for (std::size_t i = 0; i < xs.size(); i += 2 * n) {
    hn::Vec<D> x[2] = {hn::LoadU(d, &xs[i]), hn::LoadU(d, &xs[i + n])};
    hn::Vec<D> es[2], ec[2], cs[2], cc[2], ks[2], kc[2];
    hn::Vec<D>* const exact[2] = {es, ec};
    hn::Vec<D>* const chunks[2] = {cs, cc};
    hn::Vec<D>* const both[2] = {ks, kc};
    const bool ok = coutExactK<2, 0, 16>(d, x, exact);
    coutChunksK<2, 0, 16>(d, x, chunks);
    coutK<2, 0, 16>(d, x, both);
    proven += ok;
    if (i + 2 * n <= randomEnd) randomGroups += 1, randomProven += ok;
    if (i >= nearBegin && i + 2 * n <= nearEnd) nearLeft += !ok;
    for (int u = 0; u < 2; ++u) {
      alignas(64) double a[4][8], b[4][8];
      hn::Store(es[u], d, a[0]);
      hn::Store(ec[u], d, a[1]);
      hn::Store(ks[u], d, a[2]);
      hn::Store(kc[u], d, a[3]);
      hn::Store(cs[u], d, b[0]);
      hn::Store(cc[u], d, b[1]);
      for (std::size_t l = 0; l < n; ++l) {
        const double xv = xs[i + u * n + l];
        if (!std::isfinite(xv)) continue;
        for (int k = 0; k < 2; ++k) {
          if (ok) {
            ASSERT_TRUE(sameBits(a[k][l], b[k][l])) << "exact, entry " << 16 * k << ", x " << xv;
          }
          ASSERT_TRUE(sameBits(a[2 + k][l], b[k][l])) << "combined, entry " << 16 * k << ", x " << xv;
        }
      }
    }
  }
  // Nearly every random pair is proven (a group falls back when any of its
  // 2n lanes does, so the allowance grows with the vector width: 0.5% for
  // 8 lanes); the boundary cases fall back.
  EXPECT_GT(randomProven * 1000, randomGroups * (1000 - 5 * (2 * n) / 8));
  EXPECT_GT(nearLeft, 100u);
  EXPECT_GT(proven, 0u);
}

}  // namespace
