// Complex addition, subtraction and conjugation kernels and their exports.
//
// Add and Sub work on the interleaved parts as one real vector. The
// high-accuracy kernels look at every block for an infinite result part and
// hand such elements to a scalar path, which reports 12 (overflow) when the
// infinity came from operands with no infinite part; the fast kernels compute
// the same values without looking. Conj flips the sign bit of every
// imaginary part and does no arithmetic, so it keeps the caller's rounding,
// flush-to-zero and denormals-are-zero settings.
#include <hwy/highway.h>

#include <cmath>
#include <cstddef>

#include "ovkvm.h"
#include "signal/frame/unaligned.h"
#include "vm/frame/fpstate.h"
#include "vm/frame/hooks.h"
#include "vm/frame/table.h"

namespace ovk::vm {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Adds, subtracts and conjugates arrays of complex numbers, with each export going through a table
// slot to a thin wrapper around addSub or conj. addSub takes four vectors at a time and finishes
// element by element with the same operation from AddOp or SubOp. In the detecting form an
// infinite result goes through reportOne, which recomputes it with rareAddSub and, on overflow,
// lets the hook see and change the destination. Since the destination may be a source, operands
// are copied before their block is written. conj has no error path beyond its argument checks.
template <class C>
struct PartOf;
template <>
struct PartOf<Complex32f> {
  using T = float;
};
template <>
struct PartOf<Complex64f> {
  using T = double;
};

// Pairs the vector form with the scalar form of one operation. Both must compute the same thing,
// because the position of an element decides which of them handles it.
struct AddOp {
  template <class V>
  static HWY_INLINE V vec(V a, V b) {
    return hn::Add(a, b);
  }
  template <class T>
  static T one(T a, T b) {
    return a + b;
  }
};
struct SubOp {
  template <class V>
  static HWY_INLINE V vec(V a, V b) {
    return hn::Sub(a, b);
  }
  template <class T>
  static T one(T a, T b) {
    return a - b;
  }
};

// The scalar path: r = a op b part by part; 12 when a result part is
// infinite and no operand part is.
template <class C, class Op>
StatusCode rareAddSub(const C* a, const C* b, C* r) {
  r->re = Op::one(a->re, b->re);
  r->im = Op::one(a->im, b->im);
  const bool resInf = std::isinf(r->re) || std::isinf(r->im);
  // Looks at all four operand parts together, so an infinite imaginary operand also suppresses the
  // report for a real part that overflowed from finite values.
  const bool opInf = std::isinf(a->re) || std::isinf(a->im) || std::isinf(b->re) || std::isinf(b->im);
  return resInf && !opInf ? StatusOverflowMet : StatusOk;
}

// Recomputes one element into slot and reports it if it overflowed. a and b must be copies and not
// point into the destination, which is written before the hook runs.
template <class C, class Op>
StatusCode reportOne(const C* a, const C* b, C* slot, const C* pSrc1, const C* pSrc2, C* pDst,
                     std::size_t idx) {
  const StatusCode st = rareAddSub<C, Op>(a, b, slot);
  if (st == StatusOk) return st;
  // The hook gets the arrays and an index, so the result has to be in place before the call.
  // Reading it back afterwards carries a value changed by the hook into slot, which the caller
  // stores later.
  store<C>(pDst + idx, *slot);
  HookOf<C>::fn(st, static_cast<int>(idx), pSrc1, pSrc2, pDst, pDst, kThisFuncName<Op>);
  *slot = load<C>(pDst + idx);
  return st;
}

// Add and Sub over interleaved parts; kDetect selects the high-accuracy
// form with the overflow report.
template <class C, class Op, bool kDetect>
StatusCode addSub(const C* pSrc1, const C* pSrc2, C* pDst, int len) {
  // The length is tested first, so a length of 0 with null pointers gives StatusBadSize.
  if (len < 1) return StatusBadSize;
  if (!pSrc1 || !pSrc2 || !pDst) return StatusNullPointer;
  using T = typename PartOf<C>::T;
  using D = hn::ScalableTag<T>;
  const D d;
  const std::size_t n = hn::Lanes(d);
  constexpr std::size_t kVecs = 4;
  FpFrameGuard<FpFrame::Standard> guard;
  const T* a = reinterpret_cast<const T*>(pSrc1);
  const T* b = reinterpret_cast<const T*>(pSrc2);
  T* r = reinterpret_cast<T*>(pDst);
  // The cast comes before the use as a count, so doubling a large len cannot overflow int.
  const std::size_t total = 2 * static_cast<std::size_t>(len);
  const std::size_t block = kVecs * n;  // parts per block, an even count
  StatusCode status = StatusOk;
  std::size_t i = 0;
  // i stays a multiple of an even block, so i / 2 is an element index. With 8 float lanes a block
  // is 32 parts or 16 elements: len = 20 takes one block and leaves elements 16 to 19 to the
  // scalar loop.
  for (; i + block <= total; i += block) {
    hn::Vec<D> v[kVecs];
    for (std::size_t u = 0; u < kVecs; ++u) {
      // All four results are computed before any is stored, so the destination may be the same
      // array as a source.
      v[u] = Op::vec(hn::LoadU(d, a + i + u * n), hn::LoadU(d, b + i + u * n));
    }
    if constexpr (kDetect) {
      // The masks are merged so that a block without infinities costs a single branch.
      auto inf = hn::IsInf(v[0]);
      for (std::size_t u = 1; u < kVecs; ++u) inf = hn::Or(inf, hn::IsInf(v[u]));
      if (HWY_UNLIKELY(!hn::AllFalse(d, inf))) {
        // Copies of the block's operands and results: the destination may be
        // a source.
        constexpr std::size_t kMax = kVecs * HWY_MAX_BYTES / sizeof(C);
        // Sized for the largest vector the library supports; elems is the count really used.
        C ca[kMax], cb[kMax], cr[kMax];
        const std::size_t elems = block / 2;
        for (std::size_t u = 0; u < kVecs; ++u) {
          hn::StoreU(v[u], d, reinterpret_cast<T*>(cr) + u * n);
        }
        // Both sources are copied for the whole block first, because reportOne and the hook can
        // write to the destination while later elements still need their operands.
        for (std::size_t e = 0; e < elems; ++e) {
          ca[e] = load<C>(pSrc1 + i / 2 + e);
          cb[e] = load<C>(pSrc2 + i / 2 + e);
        }
        // Goes through the block in index order. While the hook runs for one element, ordinary
        // results of this block have not been stored yet.
        for (std::size_t e = 0; e < elems; ++e) {
          if (!std::isinf(cr[e].re) && !std::isinf(cr[e].im)) continue;
          const StatusCode st = reportOne<C, Op>(&ca[e], &cb[e], &cr[e], pSrc1, pSrc2, pDst, i / 2 + e);
          // A later success does not clear an earlier report.
          if (st != StatusOk) status = st;
        }
        // Writes the whole block from the copies, including values the hook replaced. The continue
        // then skips the plain store below, which would put the original vector results back over
        // them.
        for (std::size_t e = 0; e < elems; ++e) store<C>(pDst + i / 2 + e, cr[e]);
        continue;
      }
    }
    for (std::size_t u = 0; u < kVecs; ++u) hn::StoreU(v[u], d, r + i + u * n);
  }
  // The remaining elements, fewer than one block, are loaded by value, so storing z cannot disturb
  // the operands that reportOne needs.
  for (std::size_t e = i / 2; e < static_cast<std::size_t>(len); ++e) {
    const C x = load<C>(pSrc1 + e), y = load<C>(pSrc2 + e);
    C z{Op::one(x.re, y.re), Op::one(x.im, y.im)};
    if constexpr (kDetect) {
      if (std::isinf(z.re) || std::isinf(z.im)) {
        const StatusCode st = reportOne<C, Op>(&x, &y, &z, pSrc1, pSrc2, pDst, e);
        if (st != StatusOk) status = st;
      }
    }
    // After a report z holds what the hook left in the destination, so this store keeps it.
    store<C>(pDst + e, z);
  }
  return status;
}

// Conjugation: exclusive or with a sign bit in every imaginary lane; a
// masked vector for the remainder.
template <class C>
StatusCode conj(const C* pSrc, C* pDst, int len) {
  if (len < 1) return StatusBadSize;
  if (!pSrc || !pDst) return StatusNullPointer;
  using T = typename PartOf<C>::T;
  using D = hn::ScalableTag<T>;
  const D d;
  const std::size_t n = hn::Lanes(d);
  FpFrameGuard<FpFrame::MasksOnly> guard;
  // hn::Load needs aligned memory, unlike the LoadU calls used on the caller's arrays.
  alignas(64) T maskRow[HWY_MAX_BYTES / sizeof(T)];
  // -0.0 has only the sign bit set and 0.0 has no bits set, so the exclusive or flips odd lanes,
  // the imaginary parts, and leaves real parts alone. Zeros and NaNs have their sign flipped too.
  for (std::size_t j = 0; j < n; ++j) maskRow[j] = (j & 1) ? static_cast<T>(-0.0) : static_cast<T>(0.0);
  const auto mask = hn::Load(d, maskRow);
  const T* s = reinterpret_cast<const T*>(pSrc);
  T* r = reinterpret_cast<T*>(pDst);
  const std::size_t total = 2 * static_cast<std::size_t>(len);
  std::size_t i = 0;
  // All four loads come before the first store, which allows conjugation in place.
  for (; i + 4 * n <= total; i += 4 * n) {
    const auto v0 = hn::LoadU(d, s + i);
    const auto v1 = hn::LoadU(d, s + i + n);
    const auto v2 = hn::LoadU(d, s + i + 2 * n);
    const auto v3 = hn::LoadU(d, s + i + 3 * n);
    hn::StoreU(hn::Xor(v0, mask), d, r + i);
    hn::StoreU(hn::Xor(v1, mask), d, r + i + n);
    hn::StoreU(hn::Xor(v2, mask), d, r + i + 2 * n);
    hn::StoreU(hn::Xor(v3, mask), d, r + i + 3 * n);
  }
  // Takes one vector at a time, the last one possibly partial. With 8 lanes and len = 21 there are
  // 42 parts: the main loop does 32, then k is 8 and finally 2. The masked store leaves memory
  // behind the last part untouched.
  for (; i < total; i += n) {
    const std::size_t k = total - i < n ? total - i : n;
    const auto active = hn::FirstN(d, k);
    hn::BlendedStore(hn::Xor(hn::MaskedLoad(active, d, s + i), mask), active, d, r + i);
  }
  return StatusOk;
}

template <class C>
using CBin = StatusCode (*)(const C*, const C*, C*, int);
template <class C>
using CUn = StatusCode (*)(const C*, C*, int);

StatusCode own_ovks_cAdd_D1HAynn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) {
  return addSub<Complex32f, AddOp, true>(a, b, r, n);
}
StatusCode own_ovks_cAdd_D1EPnnn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) {
  return addSub<Complex32f, AddOp, false>(a, b, r, n);
}
StatusCode own_ovks_zAdd_D1HAynn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) {
  return addSub<Complex64f, AddOp, true>(a, b, r, n);
}
StatusCode own_ovks_zAdd_D1EPnnn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) {
  return addSub<Complex64f, AddOp, false>(a, b, r, n);
}
StatusCode own_ovks_cSub_D1HAynn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) {
  return addSub<Complex32f, SubOp, true>(a, b, r, n);
}
StatusCode own_ovks_cSub_D1EPnnn(const Complex32f* a, const Complex32f* b, Complex32f* r, int n) {
  return addSub<Complex32f, SubOp, false>(a, b, r, n);
}
StatusCode own_ovks_zSub_D1HAynn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) {
  return addSub<Complex64f, SubOp, true>(a, b, r, n);
}
StatusCode own_ovks_zSub_D1EPnnn(const Complex64f* a, const Complex64f* b, Complex64f* r, int n) {
  return addSub<Complex64f, SubOp, false>(a, b, r, n);
}
StatusCode own_ovks_cConj_D1HAynn(const Complex32f* s, Complex32f* r, int n) { return conj(s, r, n); }
StatusCode own_ovks_zConj_D1HAynn(const Complex64f* s, Complex64f* r, int n) { return conj(s, r, n); }

// The first two slots share the detecting kernel and the third holds the one without detection.
// The Add and Sub tables are all built this way.
constexpr MathKernelTable<CBin<Complex32f>> own_ovks_cAdd_D1_ttab = {
    {own_ovks_cAdd_D1HAynn, own_ovks_cAdd_D1HAynn, own_ovks_cAdd_D1EPnnn}};
constexpr MathKernelTable<CBin<Complex64f>> own_ovks_zAdd_D1_ttab = {
    {own_ovks_zAdd_D1HAynn, own_ovks_zAdd_D1HAynn, own_ovks_zAdd_D1EPnnn}};
constexpr MathKernelTable<CBin<Complex32f>> own_ovks_cSub_D1_ttab = {
    {own_ovks_cSub_D1HAynn, own_ovks_cSub_D1HAynn, own_ovks_cSub_D1EPnnn}};
constexpr MathKernelTable<CBin<Complex64f>> own_ovks_zSub_D1_ttab = {
    {own_ovks_zSub_D1HAynn, own_ovks_zSub_D1HAynn, own_ovks_zSub_D1EPnnn}};
// Flipping a sign bit is exact, so one kernel serves all three slots.
constexpr MathKernelTable<CUn<Complex32f>> own_ovks_cConj_D1_ttab = {
    {own_ovks_cConj_D1HAynn, own_ovks_cConj_D1HAynn, own_ovks_cConj_D1HAynn}};
constexpr MathKernelTable<CUn<Complex64f>> own_ovks_zConj_D1_ttab = {
    {own_ovks_zConj_D1HAynn, own_ovks_zConj_D1HAynn, own_ovks_zConj_D1HAynn}};

}  // namespace
}  // namespace ovk::vm

using namespace ovk::vm;

extern "C" {

// The exports select the AccuracyHigh slot, so Add and Sub return the overflow status as well as
// the argument errors.
OVK_API StatusCode ovksAdd_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cAdd_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zAdd_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return own_ovks_cSub_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return own_ovks_zSub_D1_ttab.slot[AccuracyHigh](pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksConj_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len) { return own_ovks_cConj_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }
OVK_API StatusCode ovksConj_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len) { return own_ovks_zConj_D1_ttab.slot[AccuracyHigh](pSrc, pDst, len); }

}  // extern "C"
