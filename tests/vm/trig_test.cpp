// Sine, cosine and sine-cosine exports: accuracy against MPFR per class over
// sampled bit patterns, ranges around every path bound and special values;
// symmetry, statuses, tails, aliasing, bad input and the control-state rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovkvm.h"

namespace {

using ovktest::bitsOf;
using ovktest::fromBits;

enum class Acc { High, Low, Fast };

template <class T>
using Un = StatusCode (*)(const T*, T*, int);
template <class T>
using Two = StatusCode (*)(const T*, T*, T*, int);

template <class T>
struct Class {
  const char* name;
  Acc acc;
  Un<T> sin, cos;
  Two<T> sincos;
};

const Class<float> kClasses32[] = {
    {"A24", Acc::High, ovksSin_32f_A24, ovksCos_32f_A24, ovksSinCos_32f_A24},
    {"A21", Acc::Low, ovksSin_32f_A21, ovksCos_32f_A21, ovksSinCos_32f_A21},
    {"A11", Acc::Fast, ovksSin_32f_A11, ovksCos_32f_A11, ovksSinCos_32f_A11},
};
const Class<double> kClasses64[] = {
    {"A53", Acc::High, ovksSin_64f_A53, ovksCos_64f_A53, ovksSinCos_64f_A53},
    {"A50", Acc::Low, ovksSin_64f_A50, ovksCos_64f_A50, ovksSinCos_64f_A50},
    {"A26", Acc::Fast, ovksSin_64f_A26, ovksCos_64f_A26, ovksSinCos_64f_A26},
};

// The class bound: HA within 1 ulp, LA within 4 ulp, fast within the relative
// error its suffix names.
template <class T>
bool withinClass(Acc acc, ovktest::MpfrUnary f, T x, T got, double* err) {
  if (acc == Acc::Fast) {
    *err = ovktest::relativeErrorUnary(f, static_cast<double>(x), static_cast<double>(got));
    return *err <= std::ldexp(1.0, sizeof(T) == 4 ? -11 : -26);
  }
  *err = ovktest::ulpErrorUnary(f, x, got);
  return *err <= (acc == Acc::High ? 1.0 : 4.0);
}

template <class T>
std::vector<T> samples(std::uint64_t seed) {
  // Bit patterns over the whole range, then ranges around the path bounds:
  // the fast bound 10000, the single-precision bound 2^19, the double bounds
  // 2^24 and floor(|x|/pi) = 2^23 - 1.
  std::vector<T> v = ovktest::randomBits<T>(6000, seed);
  const double ranges[][2] = {{-7, 7}, {-2e4, 2e4}, {-1.1e6, 1.1e6}, {-3e7, 3e7}, {-1e12, 1e12}};
  for (auto& r : ranges) {
    auto u = ovktest::uniform<double>(1500, r[0], r[1], seed + static_cast<std::uint64_t>(r[1]));
    for (double x : u) v.push_back(static_cast<T>(x));
  }
  // Tiny magnitudes down to the denormals.
  auto e = ovktest::uniform<double>(500, sizeof(T) == 4 ? -149 : -1074, 0, seed + 7);
  for (double k : e) v.push_back(static_cast<T>(std::ldexp(1.0, static_cast<int>(k)) * 1.3));
  return v;
}

// Values next to multiples of pi/2, where the results are smallest or the
// reduction changes its multiple, at ordinary and huge magnitudes.
template <class T>
std::vector<T> nearHalfPiMultiples() {
  std::vector<T> v;
  const double hp = 1.5707963267948966192;
  const double ks[] = {1, 2, 3, 4, 100, 1001, 6366, 333333, 10680707, 16777215, 1e9, 3.1e12, 6.4e18};
  for (double k : ks) {
    T x = static_cast<T>(k * hp);
    for (int i = 0; i < 3; ++i) {
      v.push_back(x);
      v.push_back(-x);
      x = std::nextafter(x, std::numeric_limits<T>::infinity());
    }
  }
  if constexpr (sizeof(T) == 8) {
    // Known hard cases of the exact reduction.
    for (double x : {6381956970095103.0 * std::ldexp(1.0, 797), 5.319372648326541416e+255, 1e22, 1e300, -1e300})
      v.push_back(x);
  } else {
    for (float x : {1.0e10f, -1.0e10f, 16367173.0f * 33554432.0f, 1.9962e36f}) v.push_back(x);
  }
  v.push_back(std::numeric_limits<T>::max());
  v.push_back(-std::numeric_limits<T>::max());
  return v;
}

template <class T>
void checkAccuracy(const Class<T>& c, const std::vector<T>& xs) {
  const int n = static_cast<int>(xs.size());
  std::vector<T> s(n), co(n), ss(n), sc(n);
  ASSERT_EQ(c.sin(xs.data(), s.data(), n), StatusOk);
  ASSERT_EQ(c.cos(xs.data(), co.data(), n), StatusOk);
  ASSERT_EQ(c.sincos(xs.data(), ss.data(), sc.data(), n), StatusOk);
  double worstS = 0, worstC = 0;
  for (int i = 0; i < n; ++i) {
    double e;
    if (!withinClass(c.acc, mpfr_sin, xs[i], s[i], &e))
      ADD_FAILURE() << c.name << " sin(" << xs[i] << " 0x" << std::hex << bitsOf(xs[i]) << std::dec << ") = " << s[i] << " err " << e;
    worstS = std::max(worstS, e);
    if (!withinClass(c.acc, mpfr_cos, xs[i], co[i], &e))
      ADD_FAILURE() << c.name << " cos(" << xs[i] << " 0x" << std::hex << bitsOf(xs[i]) << std::dec << ") = " << co[i] << " err " << e;
    worstC = std::max(worstC, e);
    // SinCos has kernels of its own, held to the same class bound.
    if (!withinClass(c.acc, mpfr_sin, xs[i], ss[i], &e))
      ADD_FAILURE() << c.name << " sincos sin(" << xs[i] << " 0x" << std::hex << bitsOf(xs[i]) << std::dec << ") = " << ss[i] << " err " << e;
    if (!withinClass(c.acc, mpfr_cos, xs[i], sc[i], &e))
      ADD_FAILURE() << c.name << " sincos cos(" << xs[i] << " 0x" << std::hex << bitsOf(xs[i]) << std::dec << ") = " << sc[i] << " err " << e;
  }
  ::testing::Test::RecordProperty(std::string(c.name) + "_worst_sin", std::to_string(worstS));
  ::testing::Test::RecordProperty(std::string(c.name) + "_worst_cos", std::to_string(worstC));
  if (std::getenv("OVK_TEST_VERBOSE")) std::printf("%s worst sin %g cos %g\n", c.name, worstS, worstC);
}

template <class T>
std::vector<T> finiteOnly(std::vector<T> v) {
  for (auto& x : v)
    if (!std::isfinite(x)) x = static_cast<T>(0.5);
  return v;
}

TEST(VmTrig, Accuracy32f) {
  const auto xs = finiteOnly(samples<float>(31));
  const auto hard = nearHalfPiMultiples<float>();
  for (const auto& c : kClasses32) {
    checkAccuracy(c, xs);
    checkAccuracy(c, hard);
  }
}

TEST(VmTrig, Accuracy64f) {
  const auto xs = finiteOnly(samples<double>(63));
  const auto hard = nearHalfPiMultiples<double>();
  for (const auto& c : kClasses64) {
    checkAccuracy(c, xs);
    checkAccuracy(c, hard);
  }
}

// sin(-x) = -sin(x) and cos(-x) = cos(x) bit for bit, on every path.
template <class T, size_t N>
void checkSymmetry(const Class<T> (&classes)[N], std::uint64_t seed) {
  auto xs = finiteOnly(samples<T>(seed));
  for (auto& x : xs) x = std::fabs(x);
  std::vector<T> neg(xs.size());
  for (size_t i = 0; i < xs.size(); ++i) neg[i] = -xs[i];
  const int n = static_cast<int>(xs.size());
  std::vector<T> a(n), b(n);
  for (const auto& c : classes) {
    ASSERT_EQ(c.sin(xs.data(), a.data(), n), StatusOk);
    ASSERT_EQ(c.sin(neg.data(), b.data(), n), StatusOk);
    for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(a[i]), bitsOf(-b[i])) << c.name << " sin " << xs[i];
    ASSERT_EQ(c.cos(xs.data(), a.data(), n), StatusOk);
    ASSERT_EQ(c.cos(neg.data(), b.data(), n), StatusOk);
    for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(a[i]), bitsOf(b[i])) << c.name << " cos " << xs[i];
  }
}

TEST(VmTrig, OddSineEvenCosine) {
  checkSymmetry(kClasses32, 5);
  checkSymmetry(kClasses64, 6);
}

// Zeros, denormals and the smallest magnitudes: sin(x) = x and cos(x) = 1
// (the fast single sine scales by its leading coefficient, within its bound).
template <class T, size_t N>
void checkZerosAndDenormals(const Class<T> (&classes)[N]) {
  ovktest::FpEnvGuard env;
  const T dmin = std::numeric_limits<T>::denorm_min();
  const std::vector<T> xs = {T(0), -T(0), dmin, -dmin, 5 * dmin, std::numeric_limits<T>::min() / 3,
                             -std::numeric_limits<T>::min()};
  const int n = static_cast<int>(xs.size());
  std::vector<T> s(n), c(n);
  for (const auto& k : classes) {
    // A caller running flush-to-zero and denormals-are-zero still gets the
    // denormal results, and finds its register as it was.
    ovktest::setMxcsr(0x1F80 | 0x8040);
    const StatusCode st = k.sincos(xs.data(), s.data(), c.data(), n);
    const std::uint32_t after = ovktest::getMxcsr();
    ovktest::setMxcsr(0x1F80);
    ASSERT_EQ(st, StatusOk);
    EXPECT_EQ(after, 0x1F80u | 0x8040u);
    EXPECT_EQ(bitsOf(s[0]), bitsOf(T(0))) << k.name;
    EXPECT_EQ(bitsOf(s[1]), bitsOf(-T(0))) << k.name;
    for (int i = 0; i < n; ++i) {
      if (sizeof(T) == 8 && k.acc != Acc::High && xs[i] != 0) {
        // The double pairs below high accuracy take the cosine from the sine
        // of x - pi/2: a little below 1 even for the tiniest x.
        EXPECT_EQ(c[i], k.acc == Acc::Low ? T(0.9999999999999999) : T(0.9999999999999982)) << k.name;
      } else {
        EXPECT_EQ(c[i], T(1)) << k.name << " " << xs[i];
      }
      if (k.acc != Acc::Fast || sizeof(T) == 8) {
        EXPECT_EQ(bitsOf(s[i]), bitsOf(xs[i])) << k.name << " " << xs[i];
      } else {
        EXPECT_LE(std::fabs(s[i] - xs[i]), std::fabs(xs[i]) * 2e-4) << k.name;
        EXPECT_EQ(std::signbit(s[i]), std::signbit(xs[i]));
      }
    }
  }
}

TEST(VmTrig, ZerosAndDenormals) {
  checkZerosAndDenormals(kClasses32);
  checkZerosAndDenormals(kClasses64);
}

// Infinities give NaN and 19, NaNs give a quiet NaN and 0; other elements of
// the same passes are untouched by their neighbours.
template <class T, size_t N>
void checkSpecialElements(const Class<T> (&classes)[N]) {
  const T inf = std::numeric_limits<T>::infinity();
  const T snan = fromBits<T>(sizeof(T) == 4 ? 0x7F800123u : static_cast<ovktest::BitsOf<T>>(0x7FF0000000000123ull));
  for (const auto& k : classes) {
    for (int len : {5, 17, 41, 70}) {
      auto xs = ovktest::uniform<T>(len, -100, 100, 3 + len);
      std::vector<T> ref(len), got(len), gs(len), gc(len), refs(len), refc(len);
      ASSERT_EQ(k.sin(xs.data(), ref.data(), len), StatusOk);
      ASSERT_EQ(k.sincos(xs.data(), refs.data(), refc.data(), len), StatusOk);
      auto mixed = xs;
      mixed[3] = inf;
      mixed[len - 1] = -inf;
      mixed[1] = snan;
      if (len > 40) mixed[40] = std::numeric_limits<T>::quiet_NaN();
      EXPECT_EQ(k.sin(mixed.data(), got.data(), len), StatusOutsideDomainMet) << k.name;
      EXPECT_EQ(k.sincos(mixed.data(), gs.data(), gc.data(), len), StatusOutsideDomainMet) << k.name;
      for (int i = 0; i < len; ++i) {
        if (!std::isfinite(mixed[i])) {
          EXPECT_TRUE(std::isnan(got[i]) && std::isnan(gs[i]) && std::isnan(gc[i])) << k.name << " " << i;
        } else {
          EXPECT_EQ(bitsOf(got[i]), bitsOf(ref[i])) << k.name << " " << i;
          EXPECT_EQ(bitsOf(gs[i]), bitsOf(refs[i])) << k.name << " " << i;
          EXPECT_EQ(bitsOf(gc[i]), bitsOf(refc[i])) << k.name << " " << i;
        }
      }
      // The signalling NaN comes back quiet with its payload.
      EXPECT_EQ(bitsOf(got[1]), bitsOf(snan) | (sizeof(T) == 4 ? 0x00400000u : 0x0008000000000000ull));
      // NaNs alone report nothing.
      mixed[3] = mixed[len - 1] = std::numeric_limits<T>::quiet_NaN();
      EXPECT_EQ(k.cos(mixed.data(), got.data(), len), StatusOk) << k.name;
      EXPECT_TRUE(std::isnan(got[3]) && std::isnan(got[1]));
    }
  }
}

TEST(VmTrig, InfinitiesAndNans) {
  checkSpecialElements(kClasses32);
  checkSpecialElements(kClasses64);
}

// Every length of the tails and blocks gives the long-vector results, reads
// and writes nothing outside the vectors, and works in place.
template <class T, size_t N>
void checkLengths(const Class<T> (&classes)[N]) {
  const int lens[] = {1, 2, 7, 8, 15, 16, 17, 31, 32, 33, 63, 64, 65};
  auto all = ovktest::uniform<T>(65, -1e6, 1e6, 99);
  all[20] = static_cast<T>(3e30);  // a huge lane in some passes
  for (const auto& k : classes) {
    std::vector<T> rs(65), rc(65), rcos(65);
    ASSERT_EQ(k.sincos(all.data(), rs.data(), rc.data(), 65), StatusOk);
    ASSERT_EQ(k.cos(all.data(), rcos.data(), 65), StatusOk);
    for (int len : lens) {
      ovktest::Guarded<T> src(len), d1(len), d2(len);
      const int off = 65 - len;
      src.assign(std::vector<T>(all.begin() + off, all.end()));
      ASSERT_EQ(k.sincos(src.data(), d1.data(), d2.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) {
        ASSERT_EQ(bitsOf(d1[i]), bitsOf(rs[off + i])) << k.name << " len " << len << " i " << i;
        ASSERT_EQ(bitsOf(d2[i]), bitsOf(rc[off + i])) << k.name << " len " << len << " i " << i;
      }
      EXPECT_TRUE(d1.canariesIntact() && d2.canariesIntact());
      ASSERT_EQ(k.cos(src.data(), src.data(), len), StatusOk);
      for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(src[i]), bitsOf(rcos[off + i])) << k.name << " in place";
    }
  }
}

TEST(VmTrig, LengthsTailsAndAliasing) {
  checkLengths(kClasses32);
  checkLengths(kClasses64);
}

// len < 1 first (even with null pointers), then each null pointer; nothing
// written and the control words untouched.
template <class T, size_t N>
void checkBadInput(const Class<T> (&classes)[N]) {
  ovktest::FpEnvGuard env;
  ovktest::setMxcsr(0x1F80 | 0x6000 | 0x1);
  const std::uint32_t mx = ovktest::getMxcsr();
  const std::uint16_t cw = ovktest::getX87Control();
  ovktest::Guarded<T> src(4), d1(4), d2(4);
  src.fill(T(1));
  d1.fill(T(7));
  d2.fill(T(7));
  d1.snapshot();
  d2.snapshot();
  for (const auto& k : classes) {
    for (int len : {0, -1, std::numeric_limits<int>::min()}) {
      EXPECT_EQ(k.sin(nullptr, nullptr, len), StatusBadSize);
      EXPECT_EQ(k.cos(src.data(), d1.data(), len), StatusBadSize);
      EXPECT_EQ(k.sincos(nullptr, nullptr, nullptr, len), StatusBadSize);
      EXPECT_EQ(k.sincos(src.data(), d1.data(), d2.data(), len), StatusBadSize);
    }
    EXPECT_EQ(k.sin(nullptr, d1.data(), 4), StatusNullPointer);
    EXPECT_EQ(k.sin(src.data(), nullptr, 4), StatusNullPointer);
    EXPECT_EQ(k.cos(nullptr, d1.data(), 1), StatusNullPointer);
    EXPECT_EQ(k.cos(src.data(), nullptr, 1), StatusNullPointer);
    EXPECT_EQ(k.sincos(nullptr, d1.data(), d2.data(), 4), StatusNullPointer);
    EXPECT_EQ(k.sincos(src.data(), nullptr, d2.data(), 4), StatusNullPointer);
    EXPECT_EQ(k.sincos(src.data(), d1.data(), nullptr, 4), StatusNullPointer);
  }
  EXPECT_TRUE(d1.unchanged());
  EXPECT_TRUE(d2.unchanged());
  EXPECT_EQ(ovktest::getMxcsr(), mx);
  EXPECT_EQ(ovktest::getX87Control(), cw);
}

TEST(VmTrig, BadInputWritesNothing) {
  checkBadInput(kClasses32);
  checkBadInput(kClasses64);
}

// The control-state rule: a replaced MXCSR comes back whole; a kept one
// loses flags 0-4 and keeps inexact; the x87 word comes back and its
// exceptions are cleared.
TEST(VmTrig, ControlStateRestored) {
  ovktest::FpEnvGuard env;
  const float inf = std::numeric_limits<float>::infinity();
  const float xs[3] = {1.0f, inf, 1e20f};
  float r[3];
  ovktest::setMxcsr(0x1F80 | 0x08 | 0x20);  // overflow and inexact flags pending
  EXPECT_EQ(ovksSin_32f_A24(xs, r, 3), StatusOutsideDomainMet);
  EXPECT_EQ(ovktest::getMxcsr() & 0x3Fu, 0x20u);
  EXPECT_EQ(ovktest::getMxcsr() & 0xFFC0u, 0x1F80u);

  const std::uint32_t towardZero = 0x1F80 | 0x6000 | 0x01;
  ovktest::setMxcsr(towardZero);
  const double dx[2] = {2.5, -std::numeric_limits<double>::infinity()};
  double dr[2], rn;
  EXPECT_EQ(ovksCos_64f_A53(dx, dr, 2), StatusOutsideDomainMet);
  EXPECT_EQ(ovktest::getMxcsr(), towardZero);
  ovktest::setMxcsr(0x1F80);
  ASSERT_EQ(ovksCos_64f_A53(dx, &rn, 1), StatusOk);
  EXPECT_EQ(bitsOf(dr[0]), bitsOf(rn));  // round to nearest whatever the caller's mode

  const std::uint16_t unmasked = static_cast<std::uint16_t>(ovktest::getX87Control() & ~0x1);  // invalid unmasked
  ovktest::setX87Control(unmasked);
  EXPECT_EQ(ovksSinCos_64f_A50(dx, dr, dr, 2), StatusOutsideDomainMet);
  EXPECT_EQ(ovktest::getX87Control(), unmasked);
  EXPECT_EQ(ovktest::getX87Status() & 0x3F, 0);
}

// Bit-exact results of the fast single sine and cosine kernels, their
// tiny-argument rule and the huge-argument path just above their bound.
TEST(VmTrig, FastSingleWorkedValues) {
  struct {
    float x;
    std::uint32_t sin, cos;
  } cases[] = {
      {1.0f, 0x3F576F3Au, 0x3F0A534Cu},
      {0.5f, 0x3EF57912u, 0x3F60AC08u},
      {10000.0f, 0xBE9C7778u, 0xBF73BB58u},
      {10000.0009765625f, 0xBE9CF359u, 0xBF73ACDDu},
  };
  for (auto& c : cases) {
    float s, co;
    ASSERT_EQ(ovksSin_32f_A11(&c.x, &s, 1), StatusOk);
    ASSERT_EQ(ovksCos_32f_A11(&c.x, &co, 1), StatusOk);
    EXPECT_EQ(bitsOf(s), c.sin) << c.x;
    EXPECT_EQ(bitsOf(co), c.cos) << c.x;
  }
  const float tiny[2] = {std::ldexp(1.0f, -24), std::nextafter(std::ldexp(1.0f, -24), 0.0f)};
  float r[2];
  ASSERT_EQ(ovksCos_32f_A11(tiny, r, 2), StatusOk);
  EXPECT_EQ(bitsOf(r[0]), 0x3F7FFFD3u);
  EXPECT_EQ(r[1], 1.0f);
}

// Both sides of every main-path bound agree with MPFR and the levels agree
// beyond the single-precision bound (one huge-argument path for all).
TEST(VmTrig, PathBounds) {
  const float b19 = 524288.0f, above = std::nextafter(b19, 1e9f);
  const float xs[4] = {b19, above, -above, 1e30f};
  float h[4], l[4], f[4];
  ASSERT_EQ(ovksSin_32f_A24(xs, h, 4), StatusOk);
  ASSERT_EQ(ovksSin_32f_A21(xs, l, 4), StatusOk);
  ASSERT_EQ(ovksSin_32f_A11(xs, f, 4), StatusOk);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(bitsOf(h[i]), bitsOf(l[i]));
    EXPECT_EQ(bitsOf(h[i]), bitsOf(f[i]));
  }
  ASSERT_EQ(ovksCos_32f_A24(xs, h, 4), StatusOk);
  ASSERT_EQ(ovksCos_32f_A21(xs, l, 4), StatusOk);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(bitsOf(h[i]), bitsOf(l[i]));

  const double d24 = 16777216.0;
  const double m = 26353586.0;  // floor(x/pi) crosses 2^23 - 1 just above
  const double dx[] = {d24, std::nextafter(d24, 1e300), m, std::nextafter(m, 0.0), 26353587.0,
                       std::numeric_limits<double>::max()};
  const int n = 6;
  double r[n];
  for (const auto& k : kClasses64) {
    ASSERT_EQ(k.sin(dx, r, n), StatusOk);
    for (int i = 0; i < n; ++i) {
      double e;
      EXPECT_TRUE(withinClass(k.acc, mpfr_sin, dx[i], r[i], &e)) << k.name << " " << dx[i] << " " << e;
    }
    ASSERT_EQ(k.cos(dx, r, n), StatusOk);
    for (int i = 0; i < n; ++i) {
      double e;
      EXPECT_TRUE(withinClass(k.acc, mpfr_cos, dx[i], r[i], &e)) << k.name << " " << dx[i] << " " << e;
    }
  }
  // The double cosine's fast class is its lower-accuracy kernel.
  auto xs64 = finiteOnly(samples<double>(77));
  std::vector<double> a(xs64.size()), b(xs64.size());
  ASSERT_EQ(ovksCos_64f_A50(xs64.data(), a.data(), static_cast<int>(a.size())), StatusOk);
  ASSERT_EQ(ovksCos_64f_A26(xs64.data(), b.data(), static_cast<int>(b.size())), StatusOk);
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0);
}

}  // namespace

namespace {

// The double sine's lower-accuracy and fast kernels: worked values, both
// sides of the 2^24 bound (vector path, then the large-argument block path or
// the scalar routine), and a large lane that leaves its block's other lanes
// as they are.
TEST(VmTrig, DoubleSineWorkedValues) {
  const double big = std::numeric_limits<double>::max();
  const double xs[] = {16777217.0, 1e22, big, -big};
  double la[4], ep[4];
  ASSERT_EQ(ovksSin_64f_A50(xs, la, 4), StatusOk);
  ASSERT_EQ(ovksSin_64f_A26(xs, ep, 4), StatusOk);
  EXPECT_EQ(la[0], 0.10583256734754364);
  EXPECT_EQ(ep[0], 0.10583256734754364);
  EXPECT_EQ(la[1], -0.8522008497671888);
  for (int i = 2; i < 4; ++i) {
    double e;
    EXPECT_TRUE(withinClass(Acc::Low, mpfr_sin, xs[i], la[i], &e)) << e;
    EXPECT_TRUE(withinClass(Acc::Fast, mpfr_sin, xs[i], ep[i], &e)) << e;
  }
  EXPECT_EQ(bitsOf(la[3]), bitsOf(-la[2]));
  EXPECT_EQ(bitsOf(ep[3]), bitsOf(-ep[2]));

  // Zeros keep their sign and subnormals come back unchanged.
  const double dmin = std::numeric_limits<double>::denorm_min();
  const double tiny[] = {0.0, -0.0, dmin, -dmin, std::numeric_limits<double>::min() / 7, -1e-300};
  for (auto f : {ovksSin_64f_A50, ovksSin_64f_A26}) {
    double r[6];
    ASSERT_EQ(f(tiny, r, 6), StatusOk);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bitsOf(r[i]), bitsOf(tiny[i])) << tiny[i];
  }

  // Tails of every shape, with and without large lanes, give the results of
  // one long call.
  auto mixed = ovktest::uniform<double>(70, -1e9, 1e9, 5);
  mixed[12] = 1e200;
  mixed[40] = -3e17;
  for (auto f : {ovksSin_64f_A50, ovksSin_64f_A26}) {
    std::vector<double> all(70);
    ASSERT_EQ(f(mixed.data(), all.data(), 70), StatusOk);
    for (int len : {1, 3, 4, 5, 31, 32, 33, 65}) {
      for (int off : {0, 70 - len}) {
        ovktest::Guarded<double> src(len), dst(len);
        src.assign(std::vector<double>(mixed.begin() + off, mixed.begin() + off + len));
        ASSERT_EQ(f(src.data(), dst.data(), len), StatusOk);
        for (int i = 0; i < len; ++i) ASSERT_EQ(bitsOf(dst[i]), bitsOf(all[off + i])) << len << " " << off << " " << i;
      }
    }
  }

  // 2^24 and its neighbours, alone and in every lane position of a block of
  // 32 small arguments.
  const double b24 = 16777216.0;
  const double edge[] = {std::nextafter(b24, 0.0), b24, std::nextafter(b24, 1e300), 1e300, 3.5e15, 1e22};
  const auto small = ovktest::uniform<double>(32, -50, 50, 21);
  for (auto f : {ovksSin_64f_A50, ovksSin_64f_A26}) {
    const Acc acc = f == ovksSin_64f_A50 ? Acc::Low : Acc::Fast;
    std::vector<double> ref(32), got(32);
    ASSERT_EQ(f(small.data(), ref.data(), 32), StatusOk);
    for (double x : edge) {
      double alone;
      ASSERT_EQ(f(&x, &alone, 1), StatusOk);
      double e;
      EXPECT_TRUE(withinClass(acc, mpfr_sin, x, alone, &e)) << x << " " << e;
      for (int pos : {0, 5, 31}) {
        auto v = small;
        v[pos] = x;
        ASSERT_EQ(f(v.data(), got.data(), 32), StatusOk);
        for (int i = 0; i < 32; ++i) {
          ASSERT_EQ(bitsOf(got[i]), bitsOf(i == pos ? alone : ref[i])) << x << " at " << pos << " i " << i;
        }
      }
    }
  }
}

}  // namespace

namespace {

// Single-precision SinCos: the worked values on both sides of the 2^19
// reduction bound and at the largest float, tiny arguments, the special
// elements, neighbours of huge and infinite lanes, aliasing, and the fast
// class equal to the lower-accuracy one bit for bit.
TEST(VmTrig, SingleSinCosKernels) {
  const Two<float> kernels[] = {ovksSinCos_32f_A24, ovksSinCos_32f_A21, ovksSinCos_32f_A11};
  const float xs[] = {fromBits<float>(0x48FFFFFFu), 524288.0f, std::numeric_limits<float>::max(),
                      -std::numeric_limits<float>::max()};
  const double sinRef[] = {0, 0.1676180, -0.5218765, 0.5218765};
  const double cosRef[] = {0, 0.9858520, 0.8530210, 0.8530210};
  const float tiny[] = {0.0f, -0.0f, fromBits<float>(0x00000001u), fromBits<float>(0x00800000u), -1e-30f};
  for (auto f : kernels) {
    float s[4], c[4];
    ASSERT_EQ(f(xs, s, c, 4), StatusOk);
    for (int i = 1; i < 4; ++i) {
      EXPECT_NEAR(s[i], sinRef[i], 1.5e-7) << xs[i];  // the digits are cut, not rounded
      EXPECT_NEAR(c[i], cosRef[i], 1.5e-7) << xs[i];
    }
    double e;
    EXPECT_TRUE(withinClass(f == ovksSinCos_32f_A24 ? Acc::High : Acc::Low, mpfr_sin, xs[0], s[0], &e)) << e;
    float ts[5], tc[5];
    ASSERT_EQ(f(tiny, ts, tc, 5), StatusOk);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(bitsOf(ts[i]), bitsOf(tiny[i])) << tiny[i];
      EXPECT_EQ(tc[i], 1.0f) << tiny[i];
    }
  }

  // Infinities: the default NaN in both outputs and 19; NaNs: quiet, 0. The
  // other lanes of the vector keep their own results.
  const float inf = std::numeric_limits<float>::infinity();
  auto base = ovktest::uniform<float>(40, -20, 20, 8);
  for (auto f : kernels) {
    std::vector<float> rs(40), rc(40), gs(40), gc(40);
    ASSERT_EQ(f(base.data(), rs.data(), rc.data(), 40), StatusOk);
    auto v = base;
    v[2] = inf;
    v[17] = -inf;
    v[33] = 3e38f;
    ASSERT_EQ(f(v.data(), gs.data(), gc.data(), 40), StatusOutsideDomainMet);
    EXPECT_EQ(bitsOf(gs[2]), 0xFFC00000u);
    EXPECT_EQ(bitsOf(gc[17]), 0xFFC00000u);
    for (int i = 0; i < 40; ++i) {
      if (i == 2 || i == 17 || i == 33) continue;
      ASSERT_EQ(bitsOf(gs[i]), bitsOf(rs[i])) << i;
      ASSERT_EQ(bitsOf(gc[i]), bitsOf(rc[i])) << i;
    }
    v[2] = v[17] = fromBits<float>(0xFF800001u);
    ASSERT_EQ(f(v.data(), gs.data(), gc.data(), 40), StatusOk);
    EXPECT_EQ(bitsOf(gs[2]), 0xFFC00001u);
    EXPECT_EQ(bitsOf(gc[17]), 0xFFC00001u);
  }

  // The fast class is the lower-accuracy algorithm; the high-accuracy one is
  // within 1 ulp and so at most that far from it.
  const auto wide = finiteOnly(samples<float>(12));
  const int n = static_cast<int>(wide.size());
  std::vector<float> ls(n), lc(n), fs(n), fc(n);
  ASSERT_EQ(ovksSinCos_32f_A21(wide.data(), ls.data(), lc.data(), n), StatusOk);
  ASSERT_EQ(ovksSinCos_32f_A11(wide.data(), fs.data(), fc.data(), n), StatusOk);
  EXPECT_EQ(std::memcmp(ls.data(), fs.data(), n * sizeof(float)), 0);
  EXPECT_EQ(std::memcmp(lc.data(), fc.data(), n * sizeof(float)), 0);

  // The source may be either destination.
  for (auto f : kernels) {
    for (int which = 0; which < 2; ++which) {
      for (int len : {15, 16, 17, 31, 32, 33}) {
        std::vector<float> rs(len), rc(len);
        ASSERT_EQ(f(wide.data(), rs.data(), rc.data(), len), StatusOk);
        std::vector<float> buf(wide.begin(), wide.begin() + len), other(len);
        if (which == 0) {
          ASSERT_EQ(f(buf.data(), buf.data(), other.data(), len), StatusOk);
          EXPECT_EQ(std::memcmp(buf.data(), rs.data(), len * sizeof(float)), 0) << len;
          EXPECT_EQ(std::memcmp(other.data(), rc.data(), len * sizeof(float)), 0) << len;
        } else {
          ASSERT_EQ(f(buf.data(), other.data(), buf.data(), len), StatusOk);
          EXPECT_EQ(std::memcmp(other.data(), rs.data(), len * sizeof(float)), 0) << len;
          EXPECT_EQ(std::memcmp(buf.data(), rc.data(), len * sizeof(float)), 0) << len;
        }
      }
    }
  }
}

}  // namespace

namespace {

// Double SinCos: the worked values in every class, tiny arguments, the main
// path bounds (2^24 high accuracy, 2^23 below it) with a large lane that
// leaves the other lanes of its block as they were, infinities and NaNs
// beside ordinary lanes, and the lower-accuracy class within about 3 ulp.
TEST(VmTrig, DoubleSinCosKernels) {
  const Two<double> kernels[] = {ovksSinCos_64f_A53, ovksSinCos_64f_A50, ovksSinCos_64f_A26};
  const Acc accs[] = {Acc::High, Acc::Low, Acc::Fast};
  const double xs[] = {1e22, -1e22, 1e-300, -0.0, 0.0};
  for (auto f : kernels) {
    double s[5], c[5];
    ASSERT_EQ(f(xs, s, c, 5), StatusOk);
    EXPECT_EQ(s[0], -0.8522008497671888);
    EXPECT_EQ(c[0], 0.523214785395139);
    EXPECT_EQ(s[1], 0.8522008497671888);
    EXPECT_EQ(c[1], 0.523214785395139);
    EXPECT_EQ(s[2], 1e-300);
    EXPECT_EQ(bitsOf(s[3]), bitsOf(-0.0));
    EXPECT_EQ(bitsOf(s[4]), bitsOf(0.0));
    EXPECT_EQ(c[3], 1.0);
    EXPECT_EQ(c[4], 1.0);
  }
  double s1, c1;
  ASSERT_EQ(ovksSinCos_64f_A53(&xs[2], &s1, &c1, 1), StatusOk);
  EXPECT_EQ(c1, 1.0);

  // The lower-accuracy pair stays within about 3 ulp (3.05 is the worst
  // seen, for remainders near pi/2 at the end of the polynomial's range).
  const auto wide = finiteOnly(samples<double>(91));
  const int n = static_cast<int>(wide.size());
  std::vector<double> ws(n), wc(n);
  ASSERT_EQ(ovksSinCos_64f_A50(wide.data(), ws.data(), wc.data(), n), StatusOk);
  for (int i = 0; i < n; ++i) {
    EXPECT_LE(ovktest::ulpErrorUnary(mpfr_sin, wide[i], ws[i]), 3.25) << wide[i];
    EXPECT_LE(ovktest::ulpErrorUnary(mpfr_cos, wide[i], wc[i]), 3.25) << wide[i];
  }

  // Each bound and its neighbours, alone and in several lane positions of a
  // block of 32 small arguments (a full block and a tail).
  const auto small = ovktest::uniform<double>(40, -50, 50, 23);
  for (int k = 0; k < 3; ++k) {
    const auto f = kernels[k];
    const double b = k == 0 ? 16777216.0 : 8388608.0;
    const double edge[] = {std::nextafter(b, 0.0), b, b + 2, -(b + 2), 1e300, 3.5e15, 1e22,
                           std::numeric_limits<double>::max()};
    std::vector<double> rs(40), rc(40), gs(40), gc(40);
    ASSERT_EQ(f(small.data(), rs.data(), rc.data(), 40), StatusOk);
    for (double x : edge) {
      double as, ac, e;
      ASSERT_EQ(f(&x, &as, &ac, 1), StatusOk);
      EXPECT_TRUE(withinClass(accs[k], mpfr_sin, x, as, &e)) << k << " " << x << " " << e;
      EXPECT_TRUE(withinClass(accs[k], mpfr_cos, x, ac, &e)) << k << " " << x << " " << e;
      for (int pos : {0, 5, 15, 31, 33, 39}) {
        auto v = small;
        v[pos] = x;
        ASSERT_EQ(f(v.data(), gs.data(), gc.data(), 40), StatusOk);
        for (int i = 0; i < 40; ++i) {
          ASSERT_EQ(bitsOf(gs[i]), bitsOf(i == pos ? as : rs[i])) << k << " " << x << " at " << pos << " i " << i;
          ASSERT_EQ(bitsOf(gc[i]), bitsOf(i == pos ? ac : rc[i])) << k << " " << x << " at " << pos << " i " << i;
        }
      }
    }

    // Infinities: the default NaN in both outputs and 19; NaNs quiet and 0.
    const double inf = std::numeric_limits<double>::infinity();
    auto v = small;
    v[2] = inf;
    v[17] = -inf;
    v[33] = 1e200;
    ASSERT_EQ(f(v.data(), gs.data(), gc.data(), 40), StatusOutsideDomainMet);
    EXPECT_EQ(bitsOf(gs[2]), 0xFFF8000000000000ull);
    EXPECT_EQ(bitsOf(gc[2]), 0xFFF8000000000000ull);
    EXPECT_EQ(bitsOf(gs[17]), 0xFFF8000000000000ull);
    for (int i = 0; i < 40; ++i) {
      if (i == 2 || i == 17 || i == 33) continue;
      ASSERT_EQ(bitsOf(gs[i]), bitsOf(rs[i])) << i;
      ASSERT_EQ(bitsOf(gc[i]), bitsOf(rc[i])) << i;
    }
    v[2] = v[17] = fromBits<double>(0xFFF0000000000001ull);
    ASSERT_EQ(f(v.data(), gs.data(), gc.data(), 40), StatusOk);
    EXPECT_EQ(bitsOf(gs[2]), 0xFFF8000000000001ull);
    EXPECT_EQ(bitsOf(gc[17]), 0xFFF8000000000001ull);
  }
}

}  // namespace
