// Shared pieces of the exact-size buffer tests of the signal library: the
// flag and hint sets of the transforms, the representative transform
// lengths, and seeded data of every element type.
#ifndef OVK_TESTS_SIGNAL_WORK_BUFFER_CASES_H
#define OVK_TESTS_SIGNAL_WORK_BUFFER_CASES_H

#include <xmmintrin.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "common/placed.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "ovkcore.h"
#include "ovks.h"

namespace wbcases {

using ovktest::BufferAsk;
using ovktest::holdsAtExactSize;
using ovktest::keep;
using ovktest::keepStatus;
using Bytes = std::vector<uint8_t>;
using Ptrs = std::vector<uint8_t*>;

constexpr int kFlags[] = {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision};
constexpr AlgorithmHint kHints[] = {HintNone, HintFast, HintAccurate};

// What a failure names: the family, the length or order, flag and hint.
inline std::string label(const char* what, long long n, int flag, AlgorithmHint hint) {
  return std::string(what) + " n=" + std::to_string(n) + " flag=" + std::to_string(flag) +
         " hint=" + std::to_string(hint);
}

// Flag and hint pairs: all twelve up to `allUpTo`, else four that between
// them take every flag and hint, and past 70000 two.
template <class F>
void forFlagsAndHints(long long n, long long allUpTo, F&& f) {
  if (n <= allUpTo) {
    for (int flag : kFlags)
      for (AlgorithmHint hint : kHints) f(flag, hint);
  } else if (n <= 70000) {
    f(FftDivFwdByN, HintNone);
    f(FftDivBySqrtN, HintFast);
    f(FftNoDivision, HintAccurate);
    f(FftDivInvByN, HintAccurate);
  } else {
    // The largest lengths and orders: two plans' worth.
    f(FftDivFwdByN, HintNone);
    f(FftNoDivision, HintAccurate);
  }
}

// Restores the thread's MXCSR, which the half-precision FFT Init changes.
struct KeepCsr {
  unsigned csr = _mm_getcsr();
  ~KeepCsr() { _mm_setcsr(csr); }
};

// Runs f(native) with the native half-precision feature hidden (everything
// through single precision), then forced on; the features and the thread's
// MXCSR are restored afterwards.
template <class F>
void withHalfFeatureHiddenThenForced(F&& f) {
  KeepCsr keepCsr;
  for (bool native : {false, true}) {
    if (native)
      ovkCoreForceFeatures(OVK_FEATURE_FP16);
    else
      ovkCoreMaskFeatures(OVK_FEATURE_FP16);
    f(native);
    ovkCoreForceFeatures(0);
    ovkCoreMaskFeatures(0);
  }
}

// n half-precision complex values, both parts drawn from [-1, 1).
inline std::vector<Complex16f> halfData(int n, uint64_t seed) {
  const auto v = ovktest::uniform<float>(2 * std::size_t(n), -1.f, 1.f, seed);
  std::vector<Complex16f> x(n);
  for (int k = 0; k < n; ++k) x[k] = {ovktest::f2h(v[2 * k]), ovktest::f2h(v[2 * k + 1])};
  return x;
}

// Primes, composites, powers of two, the prime-factor, Bluestein and split
// plans' lengths, and the vector tails around them.
// The lengths around the direct DFT's limits (50 and 75), the bufferless real
// lengths (even up to 33) and the DCT's direct method (below 36 and 46) too.
constexpr int kDftLengths[] = {1,   2,   3,   4,   5,   6,   7,   8,    9,    11,   12,   13,   15,   16,  17,
                               24,  25,  30,  31,  32,  33,  34,  35,  36,   37,   45,   46,   47,   49,  50,
                               51,  60,  64,  74,  75,  76,  97,  100, 127,  128,  210,  240,  243,
                               256, 360, 509, 720, 1000, 1024, 1031, 1200, 2048, 2187, 4096, 4099, 6000, 8192, 10007,
                               16384, 30030, 65536, 65537, 78125, 131074, 177147, 262144, 524288, 1048576,
                               1000003};

// Seeded data of every element type.
// The scalar type and count of an element's parts: complex records (those
// with a re field) have two.
template <class T, class = void>
struct Parts {
  using S = T;
  static constexpr int n = 1;
};
template <class T>
struct Parts<T, std::void_t<decltype(T::re)>> {
  using S = decltype(T::re);
  static constexpr int n = 2;
};

// n elements of T with every part drawn from [-scale, scale] (integers:
// [-1000, 1000]).
template <class T>
std::vector<T> drawn(std::size_t n, uint64_t seed, double scale = 1.0) {
  using S = typename Parts<T>::S;
  std::vector<T> v(n);
  auto* s = reinterpret_cast<S*>(v.data());
  const std::size_t parts = n * Parts<T>::n;
  if constexpr (std::is_floating_point_v<S>) {
    const auto d = ovktest::uniform<double>(parts, -scale, scale, seed);
    for (std::size_t i = 0; i < parts; ++i) s[i] = S(d[i]);
  } else {
    const auto d = ovktest::uniform<int>(parts, -1000, 1000, seed);
    for (std::size_t i = 0; i < parts; ++i) s[i] = S(d[i]);
  }
  return v;
}

template <class T>
void setOne(T& t) {
  using S = typename Parts<T>::S;
  auto* s = reinterpret_cast<S*>(&t);
  s[0] = S(1);
  if (Parts<T>::n == 2) s[1] = S(0);
}

}  // namespace wbcases

#endif  // OVK_TESTS_SIGNAL_WORK_BUFFER_CASES_H
