// The block driver of the complex vector kernels that report a status:
// checks (length first), the floating-point frame F (standard unless the
// kernel's scalar routine needs the extended unit), whole vectors
// of interleaved elements and a last partial vector from a padded copy (its
// idle lanes hold 1 + 1i, never special, never stored). After a vector is
// computed, its flagged lanes are recomputed in element order by the
// kernel's special routine from a private copy of the input; a nonzero
// status stores the element to the destination, calls the error hook with
// the array base pointers and reads the element back. The status of the
// last reporting element is returned. Each vector is loaded whole before it
// is stored, so the source may be the destination; caller memory is reached
// only by unaligned vector operations and byte copies.
//
// Kernel K: using C, R as in blocks.h;
//   HWY_INLINE static void compute(D, V re, V im, V& outRe, V& outIm,
//                                  hn::Mask<D>& special);
//   static StatusCode rare(const C* z, C* r);
#ifndef OVK_VM_COMPLEX_HOOK_BLOCKS_H
#define OVK_VM_COMPLEX_HOOK_BLOCKS_H

#include <cstddef>
#include <cstring>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "vm/frame/fpstate.h"
#include "vm/frame/hooks.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class K, FpFrame F = FpFrame::Standard>
class ComplexHookBlocks {
 public:
  using C = typename K::C;
  using R = typename K::R;
  using D = hn::ScalableTag<R>;
  using V = hn::Vec<D>;

  static StatusCode run(const C* src, C* dst, int len) {
    if (len < 1) return StatusBadSize;
    if (src == nullptr || dst == nullptr) return StatusNullPointer;
    FpFrameGuard<F> fp;
    const D d;
    const std::size_t n = hn::Lanes(d);
    const std::size_t count = static_cast<std::size_t>(len);
    const R* in = reinterpret_cast<const R*>(src);
    R* out = reinterpret_cast<R*>(dst);
    StatusCode status = StatusOk;
    std::size_t i = 0;
    for (; i + n <= count; i += n) {
      V re, im;
      hn::LoadInterleaved2(d, in + 2 * i, re, im);
      V outRe, outIm;
      hn::Mask<D> special = hn::FirstN(d, 0);
      K::compute(d, re, im, outRe, outIm, special);
      if (HWY_UNLIKELY(!hn::AllFalse(d, special)))
        fixLanes(d, src, dst, i, n, re, im, special, outRe, outIm, status);
      hn::StoreInterleaved2(outRe, outIm, d, out + 2 * i);
    }
    if (i < count) {
      const std::size_t rest = count - i;
      alignas(64) R pad[2 * kMaxLanes], res[2 * kMaxLanes];
      for (std::size_t j = 0; j < 2 * n; ++j) pad[j] = R(1);
      std::memcpy(pad, in + 2 * i, rest * sizeof(C));
      V re, im;
      hn::LoadInterleaved2(d, pad, re, im);
      V outRe, outIm;
      hn::Mask<D> special = hn::FirstN(d, 0);
      K::compute(d, re, im, outRe, outIm, special);
      special = hn::And(special, hn::FirstN(d, rest));
      if (HWY_UNLIKELY(!hn::AllFalse(d, special)))
        fixLanes(d, src, dst, i, rest, re, im, special, outRe, outIm, status);
      hn::StoreInterleaved2(outRe, outIm, d, res);
      std::memcpy(out + 2 * i, res, rest * sizeof(C));
    }
    return status;
  }

 private:
  static constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(R);

  static HWY_NOINLINE void fixLanes(D d, const C* src, C* dst, std::size_t base, std::size_t active, V re,
                                    V im, hn::Mask<D> special, V& outRe, V& outIm, StatusCode& status) {
    alignas(64) R x[2 * kMaxLanes], r[2 * kMaxLanes], flag[kMaxLanes];
    hn::StoreInterleaved2(re, im, d, x);
    hn::StoreInterleaved2(outRe, outIm, d, r);
    hn::Store(hn::VecFromMask(d, special), d, flag);
    for (std::size_t j = 0; j < active; ++j) {
      unsigned char probe[sizeof(R)];
      std::memcpy(probe, &flag[j], sizeof(R));
      if (probe[0] == 0) continue;
      C z, w;
      std::memcpy(&z, x + 2 * j, sizeof(C));
      const StatusCode st = K::rare(&z, &w);
      if (st != StatusOk) {
        status = st;
        unsigned char* slot = reinterpret_cast<unsigned char*>(dst) + (base + j) * sizeof(C);
        std::memcpy(slot, &w, sizeof(C));
        HookOf<C>::fn(st, static_cast<int>(base + j), src, src, dst, dst, kThisFuncName<K>);
        std::memcpy(&w, slot, sizeof(C));
      }
      std::memcpy(r + 2 * j, &w, sizeof(C));
    }
    hn::LoadInterleaved2(d, r, outRe, outIm);
  }
};

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_HOOK_BLOCKS_H
