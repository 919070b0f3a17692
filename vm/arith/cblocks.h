// The block driver of the two-operand complex kernels (Mul, MulByConj,
// Div): checks (length first, then the three pointers), the standard
// floating-point frame, one vector of elements per step with real and
// imaginary parts in separate vectors, and the last partial vector run
// through the same arithmetic from padded copies (idle lanes 1 + 1i, never
// special). Special lanes are recomputed in element order by the kernel's
// scalar routine from copies of the four parts; with kStatus a nonzero
// status stores the slot in pDst at once, calls the error hook and reads the
// element back, and the last nonzero status is returned. Each vector of both
// sources is loaded before its destination is stored, so the destination may
// be a source.
//
// Kernel K: using C, R; static constexpr bool kStatus;
//   HWY_INLINE static void compute(D, V ar, V ai, V br, V bi, V& re, V& im,
//                                  hn::Mask<D>& special);
//   static StatusCode rare(R ar, R ai, R br, R bi, C* result);
#ifndef OVK_VM_ARITH_CBLOCKS_H
#define OVK_VM_ARITH_CBLOCKS_H

#include <cstddef>
#include <cstring>
#include <limits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "vm/frame/fpstate.h"
#include "vm/frame/hooks.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

template <class K>
class ComplexBinaryBlocks {
 public:
  using C = typename K::C;
  using R = typename K::R;
  using D = hn::ScalableTag<R>;
  using V = hn::Vec<D>;

  static StatusCode run(const C* a, const C* b, C* r, int len) {
    if (len < 1) return StatusBadSize;
    if (a == nullptr || b == nullptr || r == nullptr) return StatusNullPointer;
    FpFrameGuard<FpFrame::Standard> fp;
    const D d;
    const std::size_t n = hn::Lanes(d);
    const std::size_t count = static_cast<std::size_t>(len);
    const Ctx ctx{a, b, r};
    StatusCode status = StatusOk;
    std::size_t i = 0;
    for (; i + n <= count; i += n) block(d, ctx, a + i, b + i, r + i, i, n, status);
    if (i < count) {
      alignas(64) C ta[kMaxLanes], tb[kMaxLanes], out[kMaxLanes];
      for (std::size_t j = 0; j < n; ++j) ta[j] = tb[j] = C{R(1), R(1)};
      std::memcpy(ta, a + i, (count - i) * sizeof(C));
      std::memcpy(tb, b + i, (count - i) * sizeof(C));
      block(d, ctx, ta, tb, out, i, count - i, status);
      std::memcpy(r + i, out, (count - i) * sizeof(C));
    }
    return status;
  }

 private:
  static constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(R);
  struct Ctx {
    const C* a;
    const C* b;
    C* r;
  };

  static HWY_INLINE void block(D d, const Ctx& ctx, const C* a, const C* b, C* out, std::size_t base,
                               std::size_t active, StatusCode& status) {
    V ar, ai, br, bi;
    hn::LoadInterleaved2(d, reinterpret_cast<const R*>(a), ar, ai);
    hn::LoadInterleaved2(d, reinterpret_cast<const R*>(b), br, bi);
    V re, im;
    hn::Mask<D> special = hn::FirstN(d, 0);
    K::compute(d, ar, ai, br, bi, re, im, special);
    if (HWY_UNLIKELY(!hn::AllFalse(d, special))) {
      fixLanes(d, ctx, base, active, ar, ai, br, bi, special, re, im, status);
    }
    hn::StoreInterleaved2(re, im, d, reinterpret_cast<R*>(out));
  }

  static HWY_NOINLINE void fixLanes(D d, const Ctx& ctx, std::size_t base, std::size_t active, V ar, V ai,
                                    V br, V bi, hn::Mask<D> special, V& re, V& im, StatusCode& status) {
    alignas(64) R sar[kMaxLanes], sai[kMaxLanes], sbr[kMaxLanes], sbi[kMaxLanes];
    alignas(64) R sre[kMaxLanes], sim[kMaxLanes], flag[kMaxLanes];
    hn::Store(ar, d, sar);
    hn::Store(ai, d, sai);
    hn::Store(br, d, sbr);
    hn::Store(bi, d, sbi);
    hn::Store(re, d, sre);
    hn::Store(im, d, sim);
    hn::Store(hn::VecFromMask(d, special), d, flag);
    for (std::size_t j = 0; j < active; ++j) {
      unsigned char probe[sizeof(R)];
      std::memcpy(probe, &flag[j], sizeof(R));
      if (probe[0] == 0) continue;
      C slot;
      const StatusCode st = K::rare(sar[j], sai[j], sbr[j], sbi[j], &slot);
      if constexpr (K::kStatus) {
        if (st != StatusOk) {
          const std::size_t idx = base + j;
          ctx.r[idx] = slot;
          HookOf<C>::fn(st, static_cast<int>(idx), ctx.a, ctx.b, ctx.r, ctx.r, kThisFuncName<K>);
          slot = ctx.r[idx];
          status = st;
        }
      } else {
        (void)st;
      }
      sre[j] = slot.re;
      sim[j] = slot.im;
    }
    re = hn::Load(d, sre);
    im = hn::Load(d, sim);
  }
};

// The same for the complex-to-real kernels (magnitude, argument): one
// complex source, one real destination, no status. Kernel K: using C, R;
//   HWY_INLINE static V compute(D, V re, V im, hn::Mask<D>& special);
//   static void rare(const C* x, R* result);
template <class K>
class ComplexReduceBlocks {
 public:
  using C = typename K::C;
  using R = typename K::R;
  using D = hn::ScalableTag<R>;
  using V = hn::Vec<D>;

  static StatusCode run(const C* src, R* dst, int len) {
    if (len < 1) return StatusBadSize;
    if (src == nullptr || dst == nullptr) return StatusNullPointer;
    FpFrameGuard<FpFrame::Standard> fp;
    const D d;
    const std::size_t n = hn::Lanes(d);
    const std::size_t count = static_cast<std::size_t>(len);
    std::size_t i = 0;
    for (; i + 2 * n <= count; i += 2 * n) {
      // Two vectors per step; both are loaded before anything is stored, as
      // the destination may overlay the source.
      V re0, im0, re1, im1;
      hn::LoadInterleaved2(d, reinterpret_cast<const R*>(src + i), re0, im0);
      hn::LoadInterleaved2(d, reinterpret_cast<const R*>(src + i + n), re1, im1);
      hn::Mask<D> s0 = hn::FirstN(d, 0), s1 = hn::FirstN(d, 0);
      V r0 = K::compute(d, re0, im0, s0);
      V r1 = K::compute(d, re1, im1, s1);
      if (HWY_UNLIKELY(!hn::AllFalse(d, hn::Or(s0, s1)))) {
        fixLanes(d, re0, im0, s0, n, r0);
        fixLanes(d, re1, im1, s1, n, r1);
      }
      hn::StoreU(r0, d, dst + i);
      hn::StoreU(r1, d, dst + i + n);
    }
    for (; i < count; i += n) {
      const std::size_t k = count - i < n ? count - i : n;
      alignas(64) C in[kMaxLanes];
      alignas(64) R out[kMaxLanes];
      for (std::size_t j = 0; j < n; ++j) in[j] = C{R(1), R(1)};
      std::memcpy(in, src + i, k * sizeof(C));
      V re, im;
      hn::LoadInterleaved2(d, reinterpret_cast<const R*>(in), re, im);
      hn::Mask<D> s = hn::FirstN(d, 0);
      V r = K::compute(d, re, im, s);
      if (HWY_UNLIKELY(!hn::AllFalse(d, s))) fixLanes(d, re, im, s, k, r);
      hn::Store(r, d, out);
      std::memcpy(dst + i, out, k * sizeof(R));
    }
    return StatusOk;
  }

 private:
  static constexpr std::size_t kMaxLanes = HWY_MAX_BYTES / sizeof(R);

  static HWY_NOINLINE void fixLanes(D d, V re, V im, hn::Mask<D> special, std::size_t active, V& r) {
    alignas(64) R sre[kMaxLanes], sim[kMaxLanes], sr[kMaxLanes], flag[kMaxLanes];
    hn::Store(re, d, sre);
    hn::Store(im, d, sim);
    hn::Store(r, d, sr);
    hn::Store(hn::VecFromMask(d, special), d, flag);
    for (std::size_t j = 0; j < active; ++j) {
      unsigned char probe[sizeof(R)];
      std::memcpy(probe, &flag[j], sizeof(R));
      if (probe[0] == 0) continue;
      const C x{sre[j], sim[j]};
      K::rare(&x, &sr[j]);
    }
    r = hn::Load(d, sr);
  }
};

// Reciprocal estimate of positive normal doubles from the single-precision
// estimate of the significand, refined once in single precision, and exact
// power-of-two scaling. Zero, denormal, infinite and NaN lanes give
// meaningless values: for callers that replace those lanes.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V recipEstimateNormal(D d, V x) {
  const hn::RebindToUnsigned<D> du;
  const hn::Rebind<float, D> df;
  const auto bits = hn::BitCast(du, x);
  const V m = hn::BitCast(d, hn::Or(hn::And(bits, hn::Set(du, 0x000FFFFFFFFFFFFFull)), hn::Set(du, 0x3FF0000000000000ull)));
  const auto mf = hn::DemoteTo(df, m);
  auto rf = hn::ApproximateReciprocal(mf);
  rf = hn::Mul(rf, hn::NegMulAdd(mf, rf, hn::Set(df, 2.0f)));
  const V r0 = hn::PromoteTo(d, rf);
  // 2^-k with k the unbiased exponent: biased field 2046 - field(x).
  const auto field = hn::ShiftRight<52>(bits);
  const V sc = hn::BitCast(d, hn::ShiftLeft<52>(hn::Sub(hn::Set(du, 2046ull), field)));
  return hn::Mul(r0, sc);
}

// The same for any positive double: 0 gives +inf, +inf gives 0.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V recipEstimate(D d, V x) {
  const hn::RebindToUnsigned<D> du;
  const hn::RebindToSigned<D> di;
  V r = recipEstimateNormal(d, x);
  r = hn::IfThenElse(hn::Eq(x, hn::Zero(d)), hn::Set(d, std::numeric_limits<double>::infinity()), r);
  const auto field = hn::BitCast(di, hn::ShiftRight<52>(hn::BitCast(du, x)));
  r = hn::IfThenElse(hn::RebindMask(d, hn::Gt(field, hn::Set(di, 2045))), hn::Zero(d), r);
  return r;
}

// A value the compiler must materialise as it stands: a rounded product
// passed through it is never fused into a following addition.
template <class T>
HWY_INLINE T opaque(T v) {
  asm("" : "+x"(v));
  return v;
}

}  // namespace ovk::vm

#endif  // OVK_VM_ARITH_CBLOCKS_H
