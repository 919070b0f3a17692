// Shared checks of one-source vector-math exports: accuracy against MPFR by
// class, the argument checks, lengths around the vector widths, in-place
// use and the caller's floating-point state.
#ifndef OVK_TESTS_COMMON_VM_UNARY_H
#define OVK_TESTS_COMMON_VM_UNARY_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovktypes.h"

namespace ovktest {

template <class T>
using VmUnary = StatusCode (*)(const T*, T*, int);

// One export under test: its accuracy class decides the bound (HA 1 ulp,
// LA 4 ulp, EP a relative error of 2^-11 for floats and 2^-26 for doubles,
// or 1 ulp where the result is denormal and the relative bound cannot hold).
template <class T>
struct VmUnaryCase {
  const char* name;
  VmUnary<T> fn;
  MpfrUnary ref;
  MathAccuracy cls;
};

template <class T>
inline bool withinClass(MathAccuracy cls, MpfrUnary ref, T x, T got, double* errOut) {
  const double ulp = ulpErrorUnary(ref, x, got);
  *errOut = ulp;
  // An infinite result is right wherever the correctly rounded one is.
  if (std::isinf(got) && roundedUnary(ref, x) == got) {
    *errOut = 0;
    return true;
  }
  if (cls == AccuracyHigh) return ulp <= 1.0;
  if (cls == AccuracyLow) return ulp <= 4.0;
  if (ulp <= 1.0) return true;
  const double rel = relativeErrorUnary(ref, static_cast<double>(x), static_cast<double>(got));
  *errOut = rel;
  return rel <= (sizeof(T) == 4 ? std::ldexp(1.0, -11) : std::ldexp(1.0, -26));
}

// Sample points: random bit patterns (every binade, both signs, specials)
// mixed with uniform points of [lo, hi].
template <class T>
std::vector<T> samplePoints(std::size_t n, T lo, T hi, std::uint64_t seed) {
  std::vector<T> v = randomBits<T>(n, seed);
  const std::vector<T> u = uniform<T>(n, lo, hi, seed + 1);
  for (std::size_t i = 0; i < n; i += 2) v[i] = u[i];
  return v;
}

// Runs the export over all points in one call and checks every result
// against MPFR; reports the first few failures and the largest error.
template <class T>
void expectWithinClass(const VmUnaryCase<T>& c, const std::vector<T>& x) {
  std::vector<T> y(x.size());
  c.fn(x.data(), y.data(), static_cast<int>(x.size()));
  int fails = 0;
  double worst = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    double err = 0;
    const bool ok = withinClass(c.cls, c.ref, x[i], y[i], &err);
    if (err > worst && std::isfinite(err)) worst = err;
    if (!ok && ++fails <= 5) {
      ADD_FAILURE() << c.name << " x=" << std::hexfloat << x[i] << " got " << y[i] << std::defaultfloat
                    << " err " << err;
    }
  }
  EXPECT_EQ(fails, 0) << c.name << " worst " << worst;
  if (std::getenv("OVK_TEST_VERBOSE") != nullptr) std::printf("%s: largest error %g\n", c.name, worst);
}

// Bad arguments: the length first (even with null pointers), then each
// pointer; nothing written in any case.
template <class T>
void expectArgumentChecks(const VmUnaryCase<T>& c) {
  Guarded<T> src(4), dst(4);
  src.fill(T(1));
  dst.fill(T(7));
  dst.snapshot();
  EXPECT_EQ(c.fn(nullptr, nullptr, 0), StatusBadSize) << c.name;
  EXPECT_EQ(c.fn(src.data(), dst.data(), 0), StatusBadSize) << c.name;
  EXPECT_EQ(c.fn(src.data(), dst.data(), -5), StatusBadSize) << c.name;
  EXPECT_EQ(c.fn(nullptr, dst.data(), 1), StatusNullPointer) << c.name;
  EXPECT_EQ(c.fn(src.data(), nullptr, 1), StatusNullPointer) << c.name;
  EXPECT_TRUE(dst.unchanged()) << c.name;
}

// Every length near the block and vector widths computes the same values as
// one element at a time, touches nothing past the end, and works in place.
template <class T>
void expectLengthsAndInPlace(const VmUnaryCase<T>& c, T lo, T hi) {
  const std::vector<T> all = uniform<T>(80, lo, hi, 77);
  std::vector<T> one(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) c.fn(&all[i], &one[i], 1);
  for (int n = 1; n <= 72; ++n) {
    Guarded<T> src(n), dst(n);
    src.assign(std::vector<T>(all.begin(), all.begin() + n));
    c.fn(src.data(), dst.data(), n);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(bitsOf(dst[i]), bitsOf(one[i])) << c.name << " n " << n << " i " << i;
    }
    EXPECT_TRUE(dst.canariesIntact()) << c.name;
    c.fn(src.data(), src.data(), n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(bitsOf(src[i]), bitsOf(one[i])) << c.name << " in place n " << n;
  }
}

// The caller's modes (round toward zero, flush-to-zero, denormals-are-zero,
// an unmasked exception, an x87 word with a cleared mask) do not change the
// results and are back after the call.
template <class T>
void expectCallerStateKept(const VmUnaryCase<T>& c, const std::vector<T>& x) {
  std::vector<T> want(x.size()), got(x.size());
  c.fn(x.data(), want.data(), static_cast<int>(x.size()));
  FpEnvGuard env;
  const std::uint32_t mx = 0x1F80u & ~0x0200u;  // divide-by-zero unmasked
  const std::uint32_t modes = mx | 0x6000u | 0x8000u | 0x0040u;
  setMxcsr(modes);
  const std::uint16_t cw = static_cast<std::uint16_t>(getX87Control() & ~0x0004u);
  setX87Control(cw);
  c.fn(x.data(), got.data(), static_cast<int>(x.size()));
  const std::uint32_t after = getMxcsr();
  const std::uint16_t cwAfter = getX87Control();
  clearX87();
  setX87Control(static_cast<std::uint16_t>(cw | 0x3F));
  EXPECT_EQ(after & 0xFFC0u, modes & 0xFFC0u) << c.name;
  EXPECT_EQ(after & 0x1Fu, 0u) << c.name << ": no exception flag raised by the call stays set";
  EXPECT_EQ(cwAfter, cw) << c.name;
  for (std::size_t i = 0; i < x.size(); ++i) {
    ASSERT_EQ(bitsOf(got[i]), bitsOf(want[i])) << c.name << " x " << x[i];
  }
}

// A NaN, +inf and -inf in every lane of every length up to 64 (inside whole
// blocks and in tail chunks) among ordinary inputs of [lo, hi]: each element
// equals the one-element result, the status equals that of the last reporting
// element run alone, and nothing past the end is touched.
template <class T>
void expectSpecialsInEveryLane(const VmUnaryCase<T>& c, T lo, T hi) {
  const std::vector<T> base = uniform<T>(64, lo, hi, 91);
  const T specials[] = {std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::infinity(),
                        -std::numeric_limits<T>::infinity()};
  for (T sp : specials) {
    T one = T(0);
    const StatusCode spStatus = c.fn(&sp, &one, 1);
    std::vector<T> ref(base.size());
    std::vector<StatusCode> refStatus(base.size());
    for (std::size_t i = 0; i < base.size(); ++i) refStatus[i] = c.fn(&base[i], &ref[i], 1);
    for (int n : {1, 7, 8, 16, 17, 31, 32, 33, 49, 63, 64}) {
      for (int k = 0; k < n; ++k) {
        Guarded<T> src(n), dst(n);
        std::vector<T> in(base.begin(), base.begin() + n);
        in[k] = sp;
        src.assign(in);
        const StatusCode st = c.fn(src.data(), dst.data(), n);
        StatusCode want = StatusOk;
        for (int i = 0; i < n; ++i) {
          const StatusCode si = i == k ? spStatus : refStatus[i];
          if (si != StatusOk) want = si;
          const T w = i == k ? one : ref[i];
          ASSERT_EQ(bitsOf(dst[i]), bitsOf(w)) << c.name << " n " << n << " lane " << k << " i " << i;
        }
        ASSERT_EQ(st, want) << c.name << " n " << n << " lane " << k;
        ASSERT_TRUE(dst.canariesIntact()) << c.name;
      }
    }
  }
}

// One element: the result's bits (any NaN matching a quiet NaN with the
// given bits' sign where `want` is NaN) and the status.
template <class T>
void expectOne(const VmUnaryCase<T>& c, T x, T want, StatusCode status) {
  T y = T(0);
  EXPECT_EQ(c.fn(&x, &y, 1), status) << c.name << " x " << std::hexfloat << x;
  if (std::isnan(want)) {
    EXPECT_TRUE(std::isnan(y)) << c.name << " x " << x;
    EXPECT_EQ(bitsOf(y), bitsOf(want)) << c.name << " x " << std::hexfloat << x;
  } else {
    EXPECT_EQ(bitsOf(y), bitsOf(want)) << c.name << " x " << std::hexfloat << x << " got " << y << " want "
                                       << want;
  }
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_VM_UNARY_H
