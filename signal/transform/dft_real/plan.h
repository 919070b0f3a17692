// The prime-factor plan of a real DFT of odd length N >= 17 whose prime
// factors are at most 47 and which is not prime itself: N = r_0 * ... * r_K * L
// with the radices r_m the prime factors in nondecreasing order and the last
// factor L the largest one. The engine DFT Init builds it once inside the
// caller's record memory; the drivers only read it.
//
// Stage m (0..K): radix r_m, sub-length M_m = N / (r_0 ... r_m), stride
// s_m = r_0 ... r_(m-1), block count c_m (1 at m = 0 and below a split level,
// where N_(m-1) = r_(m-1) * M_(m-1) >= 2001; else c_(m-1) * r_(m-1)), the
// direct table of r_m (radices outside 3, 5, 7, 11, 13) and the stage's
// twiddles in the layout its kernel reads. Stage K+1 holds L and its direct
// table. The index table gives, for each of the c_K groups of one unsplit
// sub-transform, the offset of its first sample (digit-reversed order).
#ifndef OVK_SIGNAL_TRANSFORM_DFT_REAL_PLAN_H
#define OVK_SIGNAL_TRANSFORM_DFT_REAL_PLAN_H

#include <cstddef>
#include <cstdint>

#include "signal/transform/core/cores.h"

namespace ovk {

// Sub-transforms longer than this are split depth-first.
constexpr int kRealPfSplitLen = 2000;
// Largest prime factor a plan accepts.
constexpr int kRealPfMaxPrime = 47;
// Stages of the longest chain: 3^19 is the largest power of 3 in 32 bits.
constexpr int kRealPfMaxStages = 21;

template <class T>
struct RealPfStage {
  int32_t radix, subLen, stride, blocks;
  const Cplx<T>* direct;
  const Cplx<T>* twiddle;
};

template <class T>
struct RealPfPlan {
  int32_t K;
  int32_t workBytes;  // work buffer the drivers need, before alignment to 64
  const int32_t* index;
  RealPfStage<T> stage[kRealPfMaxStages + 1];
};

// Bytes of the plan record and its tables for length n (64-byte aligned
// memory), or 0 when n has no prime-factor plan.
template <class T>
size_t realPfPlanBytes(int n);

// Builds the plan of length n at the 64-byte aligned mem of realPfPlanBytes
// bytes and returns it (null when n has no plan).
template <class T>
const RealPfPlan<T>* realPfPlanInit(int n, void* mem);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_DFT_REAL_PLAN_H
