// Real-input prime-factor DFT drivers of odd lengths: forward from N real
// samples to the Perm spectrum, inverse from the Perm spectrum back,
// unnormalised. They walk the plan's chain (one prime stage, K+1 factor
// stages) and split sub-transforms longer than 2000 values depth-first.
// src may equal dst; work holds plan.workBytes bytes (no alignment needed).
#ifndef OVK_SIGNAL_TRANSFORM_DFT_REAL_PRIME_FACT_H
#define OVK_SIGNAL_TRANSFORM_DFT_REAL_PRIME_FACT_H

#include "signal/transform/dft_real/plan.h"

namespace ovk {

template <class T>
void ownsrDftFwd_PrimeFact(const RealPfPlan<T>* spec, const T* src, T* dst, T* work);
template <class T>
void ownsrDftInv_PrimeFact(const RealPfPlan<T>* spec, const T* src, T* dst, T* work);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_DFT_REAL_PRIME_FACT_H
