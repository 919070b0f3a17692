// The math kernel frame. A kernel is a policy that supplies its block
// computation and its special-element routine; the frame does everything
// else: the length check (before the pointers), the pointer checks, the
// floating-point state, the vector loop with a masked tail, the special
// lanes, the error hook and the status of the last reporting element.
//
// Policy P:
//   using T = float | double;
//   static constexpr int kSrc = 1 | 2, kDst = 1 | 2;   (kSrc == 2 implies kDst == 1)
//   static constexpr FpFrame kFrame;                    (Standard unless noted)
//   static constexpr Special kSpecial;
//   static constexpr T kFill;                           (inactive tail lanes; 0.75 as a rule)
//   static constexpr int kUnroll;                       (vectors per loop step, 1..4)
//   static constexpr bool kScalarArg;                   (optional, default false)
//   Block computation, HWY_INLINE, for D = hn::ScalableTag<T>, V = hn::Vec<D>,
//   M = hn::Mask<D>; `special` comes in all-false and marks the lanes the
//   special routine must finish:
//     kSrc 1, kDst 1:  V compute(D, V x, M& special)
//     kSrc 2, kDst 1:  V compute(D, V a, V b, M& special)
//     kSrc 1, kDst 2:  V compute(D, V x, V& r2, M& special)      (returns r1)
//   Special routine (kSpecial != None), for one lane: reads the lane's source
//   value(s), may overwrite the lane's result slot(s), returns 0 or a warning:
//     StatusCode rare(const T* x, T* r)
//     StatusCode rare(const T* a, const T* b, T* r)
//     StatusCode rare(const T* x, T* r1, T* r2)
//   A kernel whose vector code already produced the special lanes' values
//   (the inline-status form) simply leaves the slots alone and returns the
//   status.
//   A policy with kBlock (optional, default false) computes a main-loop
//   step of kUnroll vectors in one call, each lane as compute() gives it, so
//   that work the vectors share (a rare slow path) can run on all of them at
//   once; the other loops and the recomputation of a block with special lanes
//   use compute():
//     template <int K> void computeBlock(D, const V* x, V* r1, V* r2, M* special)
//   and with two sources (or a scalar operand, broadcast in b):
//     template <int K> void computeBlock(D, const V* a, const V* b, V* r, M* special)
//   A policy with kStaged (default false; one result, kUnroll 1, no kBlock,
//   no scalar operand) splits compute() into a front and a back half: the
//   front returns what the back needs (any copyable record of vectors),
//     C front(D, V x, M& special)          C front(D, V a, V b, M& special)
//     V back(D, V x, const C&)             V back(D, V a, V b, const C&)
//   and compute() is the back of the front. The main loop then runs the front
//   of the next vector before the back of the current one, so that a long
//   dependency chain of one vector overlaps the other's and the out-of-order
//   window holds twice the ready work; the other loops use compute().
//   A policy with kScalarArg (kSrc 1, kDst 1) takes a second operand that is
//   one scalar passed by value, as the constant-exponent power does: compute
//   and rare have the two-source forms and see the scalar broadcast in every
//   lane; the hook is told about the one source twice.
#ifndef OVK_VM_FRAME_KERNEL_H
#define OVK_VM_FRAME_KERNEL_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vm/frame/fpstate.h"
#include "vm/frame/hooks.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

enum class Special {
  WithStatus,     // special lanes through rare(); nonzero statuses reach the hook
  WithoutStatus,  // special lanes through rare(); statuses ignored, no hook
  None,           // pure vector code, status always 0
};

template <class P, class = void>
struct ScalarArgOf {
  static constexpr bool value = false;
};
template <class P>
struct ScalarArgOf<P, std::void_t<decltype(P::kScalarArg)>> {
  static constexpr bool value = P::kScalarArg;
};

template <class P, class = void>
struct BlockOf {
  static constexpr bool value = false;
};
template <class P>
struct BlockOf<P, std::void_t<decltype(P::kBlock)>> {
  static constexpr bool value = P::kBlock;
};

template <class P>
class KernelFrame {
 public:
  using T = typename P::T;
  using D = hn::ScalableTag<T>;
  using V = hn::Vec<D>;
  using M = hn::Mask<D>;
  static constexpr int kSrc = P::kSrc;
  static constexpr int kDst = P::kDst;
  static constexpr int kUnroll = P::kUnroll;
  static constexpr bool kScalar = ScalarArgOf<P>::value;
  static constexpr bool kBlock = BlockOf<P>::value;
  static constexpr bool kStaged = P::kStaged;
  static_assert(kSrc == 1 || kSrc == 2, "one or two sources");
  static_assert(kDst == 1 || kDst == 2, "one or two destinations");
  static_assert(!(kSrc == 2 && kDst == 2), "two sources and two destinations");
  static_assert(kUnroll >= 1 && kUnroll <= 4, "unroll");
  static_assert(!kScalar || (kSrc == 1 && kDst == 1), "a scalar operand goes with one source and one result");
  static_assert(!kBlock || kDst == 1 || (kSrc == 1 && !kScalar), "block computation with two results from one source");
  static_assert(!kStaged || (kDst == 1 && kUnroll == 1 && !kBlock && !kScalar), "staged computation");

  struct Args {
    const T* s0;
    const T* s1;
    T* d0;
    T* d1;
    T c = 0;  // the scalar operand of a kScalarArg policy
  };

  static StatusCode run(const Args& a, int len) {
    if (len < 1) return StatusBadSize;
    if (a.s0 == nullptr || (kSrc == 2 && a.s1 == nullptr) || a.d0 == nullptr ||
        (kDst == 2 && a.d1 == nullptr)) {
      return StatusNullPointer;
    }
    FpFrameGuard<P::kFrame> guard;
    return loop(a, static_cast<std::size_t>(len));
  }

 private:
  static constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(T);

  static HWY_INLINE V compute(D d, V x0, V x1, V& r1, M& m) {
    if constexpr (kSrc == 2 || kScalar) {
      return P::compute(d, x0, x1, m);
    } else if constexpr (kDst == 2) {
      return P::compute(d, x0, r1, m);
    } else {
      (void)x1;
      (void)r1;
      return P::compute(d, x0, m);
    }
  }

  static HWY_INLINE StatusCode callRare(const T* x0, const T* x1, T* r0, T* r1) {
    if constexpr (kSrc == 2 || kScalar) {
      return P::rare(x0, x1, r0);
    } else if constexpr (kDst == 2) {
      return P::rare(x0, r0, r1);
    } else {
      (void)x1;
      (void)r1;
      return P::rare(x0, r0);
    }
  }

  // Finishes the special lanes of one vector that starts at element `base`
  // and has `count` active lanes, in increasing lane order.
  static HWY_NOINLINE void fixLanes(D d, const Args& a, std::size_t base, V x0, V x1, V& r0, V& r1,
                                    M m, StatusCode& status) {
    alignas(64) T sx0[kMaxLanes];
    alignas(64) T sx1[kMaxLanes];
    alignas(64) T sr0[kMaxLanes];
    alignas(64) T sr1[kMaxLanes];
    alignas(64) T sm[kMaxLanes];
    hn::Store(x0, d, sx0);
    hn::Store(x1, d, sx1);
    hn::Store(r0, d, sr0);
    hn::Store(r1, d, sr1);
    hn::Store(hn::VecFromMask(d, m), d, sm);
    const std::size_t n = hn::Lanes(d);
    for (std::size_t j = 0; j < n; ++j) {
      unsigned char probe[sizeof(T)];
      std::memcpy(probe, &sm[j], sizeof(T));
      if (probe[0] == 0) continue;
      const StatusCode st = callRare(&sx0[j], &sx1[j], &sr0[j], &sr1[j]);
      if constexpr (P::kSpecial == Special::WithStatus) {
        if (st != StatusOk) {
          status = st;
          const std::size_t idx = base + j;
          store<T>(a.d0 + idx, sr0[j]);
          if constexpr (kDst == 2) store<T>(a.d1 + idx, sr1[j]);
          T* d1 = kDst == 2 ? a.d1 : a.d0;
          const T* s1 = kSrc == 2 ? a.s1 : a.s0;
          HookOf<T>::fn(st, static_cast<int>(idx), a.s0, s1, a.d0, d1, kThisFuncName<P>);
          sr0[j] = load<T>(a.d0 + idx);
          if constexpr (kDst == 2) sr1[j] = load<T>(a.d1 + idx);
        }
      } else {
        (void)st;
      }
    }
    r0 = hn::Load(d, sr0);
    if constexpr (kDst == 2) r1 = hn::Load(d, sr1);
  }

  // A main-loop block with special lanes: recomputed vector by vector (the
  // computation is deterministic), its special lanes finished in element
  // order, then stored.
  static HWY_NOINLINE void finishBlock(const Args& a, std::size_t i, StatusCode& status) {
    const D d;
    const std::size_t n = hn::Lanes(d);
    const V cv = hn::Set(d, a.c);
    for (int u = 0; u < kUnroll; ++u) {
      const std::size_t at = i + u * n;
      const V x0 = hn::LoadU(d, a.s0 + at);
      const V x1 = kSrc == 2 ? hn::LoadU(d, a.s1 + at) : kScalar ? cv : x0;
      M m = hn::FirstN(d, 0);
      V r1 = x0;
      V r0 = compute(d, x0, x1, r1, m);
      if (!hn::AllFalse(d, m)) fixLanes(d, a, at, x0, x1, r0, r1, m, status);
      storeFull(d, a.d0, a.d1, at, r0, r1);
    }
  }

  static HWY_INLINE void storeFull(D d, T* d0, T* d1, std::size_t i, V r0, V r1) {
    hn::StoreU(r0, d, d0 + i);
    if constexpr (kDst == 2) hn::StoreU(r1, d, d1 + i);
  }

  // A staged vector with special lanes, recomputed and finished; the record
  // is built here, off the main loop.
  static HWY_NOINLINE void finishStaged(const T* s0, const T* s1, T* d0, std::size_t i, StatusCode& status) {
    finishBlock(Args{s0, s1, d0, nullptr}, i, status);
  }

  static HWY_INLINE auto front(D d, const T* s0, const T* s1, std::size_t i, M& m) {
    if constexpr (kSrc == 2) {
      return P::front(d, hn::LoadU(d, s0 + i), hn::LoadU(d, s1 + i), m);
    } else {
      (void)s1;
      return P::front(d, hn::LoadU(d, s0 + i), m);
    }
  }

  // The back half of the staged vector at element i and its store.
  template <class C>
  static HWY_INLINE void backStaged(D d, const T* s0, const T* s1, T* d0, std::size_t i, const C& carry,
                                    bool special, StatusCode& status) {
    if (HWY_UNLIKELY(special)) {
      finishStaged(s0, s1, d0, i, status);
    } else if constexpr (kSrc == 2) {
      hn::StoreU(P::back(d, hn::LoadU(d, s0 + i), hn::LoadU(d, s1 + i), carry), d, d0 + i);
    } else {
      hn::StoreU(P::back(d, hn::LoadU(d, s0 + i), carry), d, d0 + i);
    }
  }

  static StatusCode loop(const Args& args, std::size_t len) {
    // Pointers live in registers for the whole loop; the record is rebuilt
    // only for the special-lane path, so stores through the destinations
    // never force them to be reloaded.
    const T* const s0 = args.s0;
    const T* const s1 = args.s1;
    T* const d0 = args.d0;
    T* const d1 = args.d1;
    const T c = args.c;
    const V cv = hn::Set(D(), c);
    const D d;
    const std::size_t n = hn::Lanes(d);
    // Each nonzero status overwrites the accumulator: the last reporting
    // element wins.
    StatusCode status = StatusOk;
    std::size_t i = 0;
    if constexpr (kStaged) {
      // Every full vector, the front one vector ahead of the back. A vector
      // with special lanes is recomputed whole and finished out of line.
      if (len >= n) {
        M m = hn::FirstN(d, 0);
        auto carry = front(d, s0, s1, 0, m);
        bool special = !hn::AllFalse(d, m);
        for (; i + 2 * n <= len; i += n) {
          M mNext = hn::FirstN(d, 0);
          const auto next = front(d, s0, s1, i + n, mNext);
          const bool specialNext = !hn::AllFalse(d, mNext);
          backStaged(d, s0, s1, d0, i, carry, special, status);
          carry = next;
          special = specialNext;
        }
        backStaged(d, s0, s1, d0, i, carry, special, status);
        i += n;
      }
    } else if (len >= kUnroll * n) {
      for (; i + kUnroll * n <= len; i += kUnroll * n) {
        V x0[kUnroll], x1[kUnroll], r0[kUnroll], r1[kUnroll];
        M m[kUnroll];
        if constexpr (kBlock) {
          for (int u = 0; u < kUnroll; ++u) {
            x0[u] = hn::LoadU(d, s0 + i + u * n);
            x1[u] = kSrc == 2 ? hn::LoadU(d, s1 + i + u * n) : kScalar ? cv : x0[u];
            m[u] = hn::FirstN(d, 0);
            r1[u] = x0[u];
          }
          if constexpr (kSrc == 2 || kScalar) {
            P::template computeBlock<kUnroll>(d, x0, x1, r0, m);
          } else {
            P::template computeBlock<kUnroll>(d, x0, r0, r1, m);
          }
        } else {
          for (int u = 0; u < kUnroll; ++u) {
            x0[u] = hn::LoadU(d, s0 + i + u * n);
            x1[u] = kSrc == 2 ? hn::LoadU(d, s1 + i + u * n) : kScalar ? cv : x0[u];
            m[u] = hn::FirstN(d, 0);
            r1[u] = x0[u];
            r0[u] = compute(d, x0[u], x1[u], r1[u], m[u]);
          }
        }
        if constexpr (P::kSpecial != Special::None) {
          M any = m[0];
          for (int u = 1; u < kUnroll; ++u) any = hn::Or(any, m[u]);
          if (HWY_UNLIKELY(!hn::AllFalse(d, any))) {
            // Out of line, so that the block's vectors stay in registers on
            // the common path: nothing of the block is stored yet.
            finishBlock(Args{s0, s1, d0, d1, c}, i, status);
            continue;
          }
        }
        for (int u = 0; u < kUnroll; ++u) storeFull(d, d0, d1, i + u * n, r0[u], r1[u]);
      }
    }
    for (; i + n <= len; i += n) {
      const V x0 = hn::LoadU(d, s0 + i);
      const V x1 = kSrc == 2 ? hn::LoadU(d, s1 + i) : kScalar ? cv : x0;
      M m = hn::FirstN(d, 0);
      V r1 = x0;
      V r0 = compute(d, x0, x1, r1, m);
      if constexpr (P::kSpecial != Special::None) {
        if (HWY_UNLIKELY(!hn::AllFalse(d, m))) fixLanes(d, Args{s0, s1, d0, d1, c}, i, x0, x1, r0, r1, m, status);
      }
      storeFull(d, d0, d1, i, r0, r1);
    }
    if (i < len) {
      // Masked tail: inactive lanes hold the fill value, are never reported
      // and never stored; nothing past the last element is touched.
      const M active = hn::FirstN(d, len - i);
      const V fill = hn::Set(d, P::kFill);
      const V x0 = hn::IfThenElse(active, hn::MaskedLoad(active, d, s0 + i), fill);
      const V x1 = kSrc == 2 ? hn::IfThenElse(active, hn::MaskedLoad(active, d, s1 + i), fill) : kScalar ? cv : x0;
      M m = hn::FirstN(d, 0);
      V r1 = x0;
      V r0 = compute(d, x0, x1, r1, m);
      if constexpr (P::kSpecial != Special::None) {
        m = hn::And(m, active);
        if (HWY_UNLIKELY(!hn::AllFalse(d, m))) fixLanes(d, Args{s0, s1, d0, d1, c}, i, x0, x1, r0, r1, m, status);
      }
      hn::BlendedStore(r0, active, d, d0 + i);
      if constexpr (kDst == 2) hn::BlendedStore(r1, active, d, d1 + i);
    }
    return status;
  }
};

// Entry shapes of the kernels.
template <class P>
inline StatusCode unaryKernel(const typename P::T* pSrc, typename P::T* pDst, int len) {
  return KernelFrame<P>::run({pSrc, nullptr, pDst, nullptr}, len);
}

template <class P>
inline StatusCode binaryKernel(const typename P::T* pSrc1, const typename P::T* pSrc2, typename P::T* pDst,
                               int len) {
  return KernelFrame<P>::run({pSrc1, pSrc2, pDst, nullptr}, len);
}

template <class P>
inline StatusCode twoDstKernel(const typename P::T* pSrc, typename P::T* pDst1, typename P::T* pDst2, int len) {
  return KernelFrame<P>::run({pSrc, nullptr, pDst1, pDst2}, len);
}

template <class P>
inline StatusCode scalarArgKernel(const typename P::T* pSrc, typename P::T c, typename P::T* pDst, int len) {
  return KernelFrame<P>::run({pSrc, nullptr, pDst, nullptr, c}, len);
}

// Defaults a policy can inherit.
template <class TT, int kS = 1, int kD = 1>
struct KernelTraits {
  using T = TT;
  static constexpr int kSrc = kS;
  static constexpr int kDst = kD;
  static constexpr FpFrame kFrame = FpFrame::Standard;
  static constexpr Special kSpecial = Special::None;
  static constexpr T kFill = static_cast<T>(0.75);
  static constexpr int kUnroll = 2;
  static constexpr bool kStaged = false;
};

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_KERNEL_H
