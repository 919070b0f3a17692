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

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_DFT_DIRECT_H
