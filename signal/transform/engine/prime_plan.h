// Prime-factor plan of the complex interleaved DFT: factoriser, size query,
// builder, and the breadth-first / depth-first drivers that run it.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_PRIME_PLAN_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_PRIME_PLAN_H

#include "signal/transform/engine/engine_dft.h"

namespace ovk::engine {

// Sub-transforms longer than this run depth-first.
constexpr int kPfSplitLen = 2000;

// Writes the radices of length n (mode: interleaved, also for the half of a
// real even length) into plan->stages[].radix and plan->lastStage; false when
// the method does not serve n with the kernels this build carries.
template <class T>
bool ownsTestDftPrimeFact(PrimeFactorPlan* plan, int n);

// Prepares the radices and records; table bytes of the plan for length n.
template <class T>
int64_t pfGetSize(EngineDftSpec* spec, int n);
// Builds the plan over the root table of order baseLength at the cursor and
// returns the cursor after it.
template <class T>
uint8_t* pfInit(EngineDftSpec* spec, int n, const Cplx<T>* root, int baseLength, uint8_t* cursor);

// True when the built plan runs breadth-first with a dedicated first-stage
// kernel and dedicated twiddled stages: ownscDftPrimeFactStraight serves it.
// Then those kernels are recorded in straightFirst and straightStage.
template <class T>
bool pfStraight(EngineDftSpec* spec, int n);
// The breadth-first schedule of ownscDftPrimeFact without the plan walk:
// the same kernels on the same arguments (the plan must pass pfStraight).
// Returns StatusOk, so that an unscaled transform ends in a jump to it.
template <class T, bool kInv>
StatusCode ownscDftPrimeFactStraight(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst,
                                     uint8_t* work);

// The same for a plan whose straightFixed entries are set (pfStraight):
// those copies called directly, the same bits.
template <class T, bool kInv>
StatusCode ownscDftPrimeFactFixed(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst, uint8_t* work);

template <class T, bool kInv>
void ownscDftPrimeFact(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst,
                       uint8_t* work);
// The same transform; leafPass false keeps the depth-first walk's first
// stage inside each leaf (the schedule the leaf pass is checked against).
template <class T, bool kInv>
void ownscDftPrimeFactWith(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst,
                           uint8_t* work, bool leafPass);

// The single-precision complex transform of half-precision input, each part
// widened exactly inside the first stage: the bits the two drivers above give
// on the widened array (src and dst apart, the work buffer aligned). False,
// with nothing written, where the plan's first stage has no half-reading
// kernel. With half non-null and a dedicated radix stage last (other than a
// lone record's copy of fixed geometry), that stage writes the result to half
// instead of dst (each part multiplied by scale, then rounded to half: the
// bits of scaling dst and rounding it after).
template <bool kInv>
HalfRun ownscDftPrimeFactHalf(const EngineDftSpec* spec, const Complex16f* src, Complex32f* dst,
                              uint8_t* work, Complex16f* half, float scale);

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_PRIME_PLAN_H
