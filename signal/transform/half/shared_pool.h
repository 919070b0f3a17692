// The pool of complex half-precision constants that the long codelets share
// (it follows the pair -i, +i in read-only data): 78 roots of unity, +i and
// a few scaled sines, each part the nearest half of its exact value. A root
// whose exponent shares a factor with its order is filed under the reduced
// root (w30^10 is the pool's w3^1); poolRoot<M>(e) finds it so.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_SHARED_POOL_H
#define OVK_SIGNAL_TRANSFORM_HALF_SHARED_POOL_H

#include "signal/transform/half/roots.h"

namespace ovk::half {

// An entry: the root w_M^k, or (M = 0) a constant given by its two parts.
struct PoolEntry {
  int M, k;
  float re, im;
};

constexpr float kS60 = roundToHalf(0.866025403784438646763723170752936183L);
constexpr float kS72 = roundToHalf(0.951056516295153572116439333379382143L);
constexpr float kS144 = roundToHalf(0.587785252292473129168705954639072769L);

template <int M>
constexpr PoolEntry poolRootEntry(int k) {
  return {M, k, kRoots<M>.re[k], kRoots<M>.im[k]};
}

constexpr PoolEntry kSharedPool[78] = {
    {0, 0, -kS60, kS60},
    poolRootEntry<3>(1),
    {0, 0, 0.0f, 1.0f},  // +i
    poolRootEntry<3>(2),
    {0, 0, 0.0f, -kS72},
    {0, 0, 0.0f, -kS144},
    {0, 0, 0.0f, -kS60},
    poolRootEntry<6>(1),
    poolRootEntry<6>(5),
    poolRootEntry<9>(1),
    poolRootEntry<9>(2),
    poolRootEntry<9>(4),
    poolRootEntry<9>(8),
    poolRootEntry<9>(7),
    poolRootEntry<9>(5),
    {4, 1, 0.0f, -1.0f},  // -i
    poolRootEntry<5>(1),
    poolRootEntry<5>(2),
    poolRootEntry<5>(3),
    poolRootEntry<5>(4),
    poolRootEntry<27>(1),
    poolRootEntry<27>(2),
    poolRootEntry<27>(4),
    poolRootEntry<27>(8),
    poolRootEntry<27>(5),
    poolRootEntry<27>(10),
    poolRootEntry<27>(7),
    poolRootEntry<27>(14),
    poolRootEntry<27>(16),
    poolRootEntry<15>(1),
    poolRootEntry<15>(2),
    poolRootEntry<15>(4),
    poolRootEntry<15>(8),
    poolRootEntry<15>(14),
    poolRootEntry<15>(13),
    poolRootEntry<15>(11),
    poolRootEntry<15>(7),
    poolRootEntry<45>(1),
    poolRootEntry<45>(2),
    poolRootEntry<45>(4),
    poolRootEntry<45>(8),
    poolRootEntry<45>(16),
    poolRootEntry<45>(7),
    poolRootEntry<45>(14),
    poolRootEntry<45>(28),
    poolRootEntry<45>(32),
    poolRootEntry<40>(1),
    poolRootEntry<40>(2),
    poolRootEntry<40>(3),
    poolRootEntry<40>(4),
    poolRootEntry<40>(6),
    poolRootEntry<40>(9),
    poolRootEntry<40>(12),
    poolRootEntry<8>(1),
    {8, 2, -0.0f, -1.0f},
    poolRootEntry<8>(3),
    {8, 4, -1.0f, 0.0f},
    poolRootEntry<40>(18),
    poolRootEntry<40>(7),
    poolRootEntry<40>(14),
    poolRootEntry<40>(21),
    poolRootEntry<40>(28),
    poolRootEntry<30>(1),
    poolRootEntry<30>(7),
    poolRootEntry<30>(11),
    poolRootEntry<30>(13),
    poolRootEntry<32>(1),
    poolRootEntry<32>(2),
    poolRootEntry<32>(3),
    poolRootEntry<32>(6),
    poolRootEntry<32>(9),
    poolRootEntry<32>(5),
    poolRootEntry<32>(10),
    poolRootEntry<32>(15),
    poolRootEntry<32>(18),
    poolRootEntry<32>(7),
    poolRootEntry<32>(14),
    poolRootEntry<32>(21),
};

// The index of the pool entry that holds w_M^e, 0 < e < M, or -1.
constexpr int poolIndex(int M, int e) {
  for (int i = 0; i < 78; ++i) {
    const PoolEntry& p = kSharedPool[i];
    if (p.M > 0 && static_cast<long long>(p.k) * M == static_cast<long long>(e) * p.M) return i;
  }
  return -1;
}

// The pool's entries w_M^e for e = 0 .. M-1 (index -1 where the pool has no
// entry; e = 0 never has one).
template <int M>
struct PoolRoots {
  int index[M];
};
template <int M>
constexpr PoolRoots<M> makePoolRoots() {
  PoolRoots<M> r{};
  r.index[0] = -1;
  for (int e = 1; e < M; ++e) r.index[e] = poolIndex(M, e);
  return r;
}
template <int M>
constexpr PoolRoots<M> kPoolRoots = makePoolRoots<M>();

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_SHARED_POOL_H
