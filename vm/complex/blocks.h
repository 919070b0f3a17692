// The block driver of the complex vector kernels: checks (length first),
// the standard floating-point frame (masks, round to nearest, FTZ and DAZ
// off), whole vectors of interleaved elements, and a last partial vector
// run through the same arithmetic from a padded copy (its idle lanes hold
// 1 + 1i). Lanes the vector arithmetic cannot finish are recomputed one by
// one in element order by the kernel's special-element routine before the
// vector is stored. No status, no hook. Each vector is loaded whole before
// it is stored, so the source may be the destination.
//
// Kernel K: using C (Complex32f or Complex64f), R (its part type);
//   HWY_INLINE static void compute(D, V re, V im, V& outRe, V& outIm,
//                                  hn::Mask<D>& special);
//   static C rare(C z);
#ifndef OVK_VM_COMPLEX_BLOCKS_H
#define OVK_VM_COMPLEX_BLOCKS_H

#include <cstddef>
#include <cstring>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "vm/frame/fpstate.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class K>
class ComplexBlocks {
 public:
  using C = typename K::C;
  using R = typename K::R;
  using D = hn::ScalableTag<R>;
  using V = hn::Vec<D>;

  static StatusCode run(const C* src, C* dst, int len) {
    if (len < 1) return StatusBadSize;
    if (src == nullptr || dst == nullptr) return StatusNullPointer;
    FpFrameGuard<FpFrame::Standard> fp;
    const D d;
    const std::size_t n = hn::Lanes(d);
    const std::size_t count = static_cast<std::size_t>(len);
    std::size_t i = 0;
    for (; i + n <= count; i += n) block(d, src + i, dst + i);
    if (i < count) {
      alignas(64) C in[kMaxLanes], out[kMaxLanes];
      for (std::size_t j = 0; j < n; ++j) in[j] = C{R(1), R(1)};
      std::memcpy(in, src + i, (count - i) * sizeof(C));
      block(d, in, out);
      std::memcpy(dst + i, out, (count - i) * sizeof(C));
    }
    return StatusOk;
  }

 private:
  static constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(R);

  static HWY_INLINE void block(D d, const C* src, C* dst) {
    V re, im;
    hn::LoadInterleaved2(d, reinterpret_cast<const R*>(src), re, im);
    V outRe, outIm;
    hn::Mask<D> special = hn::FirstN(d, 0);
    K::compute(d, re, im, outRe, outIm, special);
    if (HWY_UNLIKELY(!hn::AllFalse(d, special))) fixLanes(d, src, special, outRe, outIm);
    hn::StoreInterleaved2(outRe, outIm, d, reinterpret_cast<R*>(dst));
  }

  static HWY_NOINLINE void fixLanes(D d, const C* src, hn::Mask<D> special, V& outRe, V& outIm) {
    alignas(64) R re[kMaxLanes], im[kMaxLanes], flag[kMaxLanes];
    hn::Store(outRe, d, re);
    hn::Store(outIm, d, im);
    hn::Store(hn::VecFromMask(d, special), d, flag);
    for (std::size_t j = 0; j < hn::Lanes(d); ++j) {
      unsigned char probe[sizeof(R)];
      std::memcpy(probe, &flag[j], sizeof(R));
      if (probe[0] == 0) continue;
      const C r = K::rare(src[j]);
      re[j] = r.re;
      im[j] = r.im;
    }
    outRe = hn::Load(d, re);
    outIm = hn::Load(d, im);
  }
};

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_BLOCKS_H
