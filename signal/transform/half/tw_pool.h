// The pool of complex half-precision constants that the long codelets share
// (it follows the pair -i, +i in read-only data): 78 roots of unity, +i and
// a few scaled sines, each part the nearest half of its exact value. A root
// whose exponent shares a factor with its order is filed under the reduced
// root (w30^10 is the pool's w3^1); twPoolRoot<M>(e) finds it so.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_TW_POOL_H
#define OVK_SIGNAL_TRANSFORM_HALF_TW_POOL_H

#include "signal/transform/half/roots.h"

namespace ovk::half {

// An entry: the root w_M^k, or (M = 0) a constant given by its two parts.
struct TwPoolEntry {
  int M, k;
  float re, im;
};

constexpr float kPoolSin60 = roundToHalf(0.866025403784438646763723170752936183L);
constexpr float kPoolSin72 = roundToHalf(0.951056516295153572116439333379382143L);
constexpr float kPoolSin144 = roundToHalf(0.587785252292473129168705954639072769L);

template <int M>
constexpr TwPoolEntry twPoolRootEntry(int k) {
  return {M, k, kRoots<M>.re[k], kRoots<M>.im[k]};
}

constexpr TwPoolEntry kTwSharedPool[78] = {
    {0, 0, -kPoolSin60, kPoolSin60},
    twPoolRootEntry<3>(1),
    {0, 0, 0.0f, 1.0f},  // +i
    twPoolRootEntry<3>(2),
    {0, 0, 0.0f, -kPoolSin72},
    {0, 0, 0.0f, -kPoolSin144},
    {0, 0, 0.0f, -kPoolSin60},
    twPoolRootEntry<6>(1),
    twPoolRootEntry<6>(5),
    twPoolRootEntry<9>(1),
    twPoolRootEntry<9>(2),
    twPoolRootEntry<9>(4),
    twPoolRootEntry<9>(8),
    twPoolRootEntry<9>(7),
    twPoolRootEntry<9>(5),
    {4, 1, 0.0f, -1.0f},  // -i
    twPoolRootEntry<5>(1),
    twPoolRootEntry<5>(2),
    twPoolRootEntry<5>(3),
    twPoolRootEntry<5>(4),
    twPoolRootEntry<27>(1),
    twPoolRootEntry<27>(2),
    twPoolRootEntry<27>(4),
    twPoolRootEntry<27>(8),
    twPoolRootEntry<27>(5),
    twPoolRootEntry<27>(10),
    twPoolRootEntry<27>(7),
    twPoolRootEntry<27>(14),
    twPoolRootEntry<27>(16),
    twPoolRootEntry<15>(1),
    twPoolRootEntry<15>(2),
    twPoolRootEntry<15>(4),
    twPoolRootEntry<15>(8),
    twPoolRootEntry<15>(14),
    twPoolRootEntry<15>(13),
    twPoolRootEntry<15>(11),
    twPoolRootEntry<15>(7),
    twPoolRootEntry<45>(1),
    twPoolRootEntry<45>(2),
    twPoolRootEntry<45>(4),
    twPoolRootEntry<45>(8),
    twPoolRootEntry<45>(16),
    twPoolRootEntry<45>(7),
    twPoolRootEntry<45>(14),
    twPoolRootEntry<45>(28),
    twPoolRootEntry<45>(32),
    twPoolRootEntry<40>(1),
    twPoolRootEntry<40>(2),
    twPoolRootEntry<40>(3),
    twPoolRootEntry<40>(4),
    twPoolRootEntry<40>(6),
    twPoolRootEntry<40>(9),
    twPoolRootEntry<40>(12),
    twPoolRootEntry<8>(1),
    {8, 2, -0.0f, -1.0f},
    twPoolRootEntry<8>(3),
    {8, 4, -1.0f, 0.0f},
    twPoolRootEntry<40>(18),
    twPoolRootEntry<40>(7),
    twPoolRootEntry<40>(14),
    twPoolRootEntry<40>(21),
    twPoolRootEntry<40>(28),
    twPoolRootEntry<30>(1),
    twPoolRootEntry<30>(7),
    twPoolRootEntry<30>(11),
    twPoolRootEntry<30>(13),
    twPoolRootEntry<32>(1),
    twPoolRootEntry<32>(2),
    twPoolRootEntry<32>(3),
    twPoolRootEntry<32>(6),
    twPoolRootEntry<32>(9),
    twPoolRootEntry<32>(5),
    twPoolRootEntry<32>(10),
    twPoolRootEntry<32>(15),
    twPoolRootEntry<32>(18),
    twPoolRootEntry<32>(7),
    twPoolRootEntry<32>(14),
    twPoolRootEntry<32>(21),
};

// The index of the pool entry that holds w_M^e, 0 < e < M, or -1.
constexpr int twPoolIndex(int M, int e) {
  for (int i = 0; i < 78; ++i) {
    const TwPoolEntry& p = kTwSharedPool[i];
    if (p.M > 0 && static_cast<long long>(p.k) * M == static_cast<long long>(e) * p.M) return i;
  }
  return -1;
}

// The pool's entries w_M^e for e = 0 .. M-1 (index -1 where the pool has no
// entry; e = 0 never has one).
template <int M>
struct TwPoolRoots {
  int index[M];
};
template <int M>
constexpr TwPoolRoots<M> makeTwPoolRoots() {
  TwPoolRoots<M> r{};
  r.index[0] = -1;
  for (int e = 1; e < M; ++e) r.index[e] = twPoolIndex(M, e);
  return r;
}
template <int M>
constexpr TwPoolRoots<M> kTwPoolRoots = makeTwPoolRoots<M>();

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_TW_POOL_H
