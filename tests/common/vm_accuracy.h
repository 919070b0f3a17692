// Shared checks for vector-math exports: ULP bounds against MPFR over sampled
// bit patterns, special values and tail lengths, and the bad-argument rule.
#ifndef OVK_TESTS_COMMON_VM_ACCURACY_H
#define OVK_TESTS_COMMON_VM_ACCURACY_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/ulp.h"
#include "ovktypes.h"

namespace ovktest {

template <class T>
using VmUnary = StatusCode (*)(const T*, T*, int);
template <class T>
using VmBinary = StatusCode (*)(const T*, const T*, T*, int);

// Random bit patterns restricted to |x| in [lo, hi] (both positive), with a
// random sign when `bothSigns`; log-uniform over the range.
template <class T>
std::vector<T> logUniform(std::size_t n, T lo, T hi, bool bothSigns, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  const BitsOf<T> blo = bitsOf(lo), bhi = bitsOf(hi);
  std::uniform_int_distribution<std::uint64_t> dist(blo, bhi);
  std::vector<T> v(n);
  for (auto& x : v) {
    x = fromBits<T>(static_cast<BitsOf<T>>(dist(g)));
    if (bothSigns && (g() & 1)) x = -x;
  }
  return v;
}

// Maximum ULP error of f over x against the MPFR function, with all inputs
// in one call (through a guarded destination).
template <class T>
double maxUlpUnary(VmUnary<T> f, MpfrUnary ref, const std::vector<T>& x, T* worst = nullptr) {
  const int n = static_cast<int>(x.size());
  Guarded<T> gx(n), gy(n);
  gx.assign(x);
  f(gx.data(), gy.data(), n);
  double m = 0;
  for (int i = 0; i < n; ++i) {
    const double e = ulpErrorUnary(ref, x[i], gy[i]);
    if (e > m) {
      m = e;
      if (worst) *worst = x[i];
    }
  }
  return m;
}

template <class T>
double maxUlpBinary(VmBinary<T> f, MpfrBinary ref, const std::vector<T>& a, const std::vector<T>& b,
                    std::size_t* worst = nullptr) {
  const int n = static_cast<int>(a.size());
  Guarded<T> ga(n), gb(n), gy(n);
  ga.assign(a);
  gb.assign(b);
  f(ga.data(), gb.data(), gy.data(), n);
  double m = 0;
  for (int i = 0; i < n; ++i) {
    const double e = ulpErrorBinary(ref, a[i], b[i], gy[i]);
    if (e > m) {
      m = e;
      if (worst) *worst = static_cast<std::size_t>(i);
    }
  }
  return m;
}

// Length below 1 is StatusBadSize whatever the pointers; then null pointers
// are StatusNullPointer; nothing is written in any of these calls.
template <class T>
void expectBadArgsUnary(VmUnary<T> f) {
  Guarded<T> x(4), y(4);
  x.fill(static_cast<T>(0.5));
  y.fill(static_cast<T>(7));
  y.snapshot();
  EXPECT_EQ(f(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(f(x.data(), y.data(), 0), StatusBadSize);
  EXPECT_EQ(f(x.data(), y.data(), -3), StatusBadSize);
  EXPECT_EQ(f(nullptr, y.data(), 4), StatusNullPointer);
  EXPECT_EQ(f(x.data(), nullptr, 4), StatusNullPointer);
  EXPECT_TRUE(y.unchanged());
}

template <class T>
void expectBadArgsBinary(VmBinary<T> f) {
  Guarded<T> a(4), b(4), y(4);
  a.fill(static_cast<T>(0.5));
  b.fill(static_cast<T>(0.5));
  y.fill(static_cast<T>(7));
  y.snapshot();
  EXPECT_EQ(f(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(f(a.data(), b.data(), y.data(), -1), StatusBadSize);
  EXPECT_EQ(f(nullptr, b.data(), y.data(), 4), StatusNullPointer);
  EXPECT_EQ(f(a.data(), nullptr, y.data(), 4), StatusNullPointer);
  EXPECT_EQ(f(a.data(), b.data(), nullptr, 4), StatusNullPointer);
  EXPECT_TRUE(y.unchanged());
}

// Every length from 1 to maxLen gives the same element results as one long
// call, in and out of place (tail handling and aliasing).
template <class T>
void expectLengthsConsistent(VmUnary<T> f, const std::vector<T>& x, int maxLen) {
  const int n = static_cast<int>(x.size());
  std::vector<T> full(n);
  f(x.data(), full.data(), n);
  for (int len = 1; len <= maxLen && len <= n; ++len) {
    Guarded<T> gx(len), gy(len);
    std::memcpy(gx.data(), x.data(), sizeof(T) * len);
    f(gx.data(), gy.data(), len);
    f(gx.data(), gx.data(), len);
    for (int i = 0; i < len; ++i) {
      ASSERT_EQ(bitsOf(gy[i]), bitsOf(full[i])) << "len " << len << " i " << i;
      ASSERT_EQ(bitsOf(gx[i]), bitsOf(full[i])) << "in place, len " << len << " i " << i;
    }
  }
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_VM_ACCURACY_H
