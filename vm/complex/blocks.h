// The block driver of the complex vector kernels that report no status:
// the status-reporting driver of hook_blocks.h (checks, the standard
// floating-point frame, whole vectors and a padded last vector, special
// lanes recomputed in element order from a private copy of the input,
// caller memory reached only by unaligned vector operations and byte
// copies) over a special-element routine of one value that cannot fail,
// so the hook is never called and the result is 0 after the checks.
//
// Kernel K: using C (Complex32f or Complex64f), R (its part type);
//   HWY_INLINE static void compute(D, V re, V im, V& outRe, V& outIm,
//                                  hn::Mask<D>& special);
//   static C rare(C z);
#ifndef OVK_VM_COMPLEX_BLOCKS_H
#define OVK_VM_COMPLEX_BLOCKS_H

#include <cstring>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "vm/complex/hook_blocks.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class K>
struct StatuslessKernel {
  using C = typename K::C;
  using R = typename K::R;
  template <class D, class V>
  HWY_INLINE static void compute(D d, V re, V im, V& outRe, V& outIm, hn::Mask<D>& special) {
    K::compute(d, re, im, outRe, outIm, special);
  }
  static StatusCode rare(const C* z, C* r) {
    C v;
    std::memcpy(&v, z, sizeof v);
    v = K::rare(v);
    std::memcpy(r, &v, sizeof v);
    return StatusOk;
  }
};

template <class K>
using ComplexBlocks = ComplexHookBlocks<StatuslessKernel<K>>;

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_BLOCKS_H
