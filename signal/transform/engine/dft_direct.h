// Direct complex DFT of any length n over the roots of a direct table,
// folded into pair sums and differences (half the multiplications). The fold
// records go to buf (n complex values); the whole source is read before the
// first output is written, so src may equal dst. Unnormalised.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_DFT_DIRECT_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_DFT_DIRECT_H

#include "signal/transform/core/cores.h"

namespace ovk::engine {

template <class T, bool kInv>
void ownscDft_Dir(const Cplx<T>* src, Cplx<T>* dst, int n, const void* table, Cplx<T>* buf);

// Real DFT of odd n over the roots and index array of a direct table of
// length n. Forward: n reals to the Perm layout; inverse: Perm to n reals.
// buf holds n - 1 values of T (the (n - 1)/2 fold records of two values);
// src and dst may be the same and may sit at any byte address. Unnormalised.
template <class T>
void ownsrDftFwd_Dir(const T* src, T* dst, int n, const void* table, T* buf);
template <class T>
void ownsrDftInv_Dir(const T* src, T* dst, int n, const void* table, T* buf);

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_DFT_DIRECT_H
