// Compile-time tables of the first radix-8 pass of the interleaved cores.
#ifndef OVK_SIGNAL_TRANSFORM_CORE_FIRST_PASS_H
#define OVK_SIGNAL_TRANSFORM_CORE_FIRST_PASS_H

#include <hwy/highway.h>

#include <cstddef>

#include "signal/transform/core/const_fma.h"
#include "signal/transform/core/fixed_table.h"
#include "signal/transform/core/stockham.h"
#include "signal/transform/core/twiddle.h"

namespace ovk::fft {

// The twiddles of firstTwiddles8 in the layout a policy loads, all seven
// powers read instead of five formed: for each block of kK butterflies and
// j = 1..7, the real parts of w_j, each written kDup times, then the
// imaginary parts likewise (2 kDup kK values); kDup is 2 for the interleaved
// policy, 1 for the split one. The powers are the same products of w1 and w3
// (conjugated first with kConj, as the split policy's inverse loads them) in
// the same order, so the same values.
template <class T>
constexpr T fusedMulAdd(T a, T b, T c) {
#if defined(__clang__)
  // clang does not evaluate __builtin_fma in constant expressions.
  if (__builtin_is_constant_evaluated()) return constFusedMulAdd(a, b, c);
#endif
  if constexpr (sizeof(T) == 4) return __builtin_fmaf(a, b, c);
  else return __builtin_fma(a, b, c);
}
template <class T, size_t kK, size_t kDup, bool kConj>
constexpr void buildFirstPass8(const T* tw, size_t m, T* dst) {
  struct C {
    T r, i;
  };
  const auto square = [](C a) {
    const T ri = a.r * a.i;
    return C{fusedMulAdd(a.r, a.r, -(a.i * a.i)), ri + ri};
  };
  const auto times = [](C a, C b) {
    return C{fusedMulAdd(a.r, b.r, -(a.i * b.i)), fusedMulAdd(a.r, b.i, a.i * b.r)};
  };
  for (size_t p = 0; p < m; ++p) {
    C w[8] = {};
    w[1] = {tw[2 * p], kConj ? -tw[2 * m + 2 * p] : tw[2 * m + 2 * p]};
    w[3] = {tw[4 * m + 2 * p], kConj ? -tw[6 * m + 2 * p] : tw[6 * m + 2 * p]};
    w[2] = square(w[1]);
    w[4] = times(w[1], w[3]);
    w[5] = times(w[2], w[3]);
    w[6] = square(w[3]);
    w[7] = times(w[3], w[4]);
    T* block = dst + 14 * kDup * kK * (p / kK);
    const size_t lane = kDup * (p % kK);
    for (int j = 1; j < 8; ++j) {
      T* run = block + 2 * kDup * kK * (j - 1);
      for (size_t d = 0; d < kDup; ++d) {
        run[lane + d] = w[j].r;
        run[kDup * kK + lane + d] = w[j].i;
      }
    }
  }
}

// Up to order 10 the core table is a function of the fixed quarter wave, so
// the seven first-pass twiddles that the first pass would form from it are
// compile-time constants.
template <class T, int kOrder, size_t kK, size_t kDup, bool kConj>
struct FirstPassTable {
  alignas(64) T v[14 * kDup * ((size_t(1) << kOrder) / 8)];
  constexpr FirstPassTable() : v{} {
    T core[2 * coreTwiddlePairs(kOrder) + 2] = {};
    buildCoreTwiddles<T>(kOrder, fixedSine<T>(), 10, core);
    buildFirstPass8<T, kK, kDup, kConj>(core, (size_t(1) << kOrder) / 8, v);
  }
};
// For the interleaved policy (both directions) and the split one of
// FullWidthPolicies (per direction).
template <class T, int kOrder>
inline constexpr FirstPassTable<T, kOrder, IlvPolicy<VecTag<T>>::K, 2, false>
    kFirstPass{};
template <class T, int kOrder, bool kInv>
inline constexpr FirstPassTable<T, kOrder, FullWidthPolicies<T>::First::K, 1, kInv>
    kSplitFirstPass{};

}  // namespace ovk::fft

#endif  // OVK_SIGNAL_TRANSFORM_CORE_FIRST_PASS_H
