// Shared shape of the sine, cosine and sine-cosine kernels. A level (one
// accuracy class of one element type) supplies its main path per function:
//   template <Fn kFn, class D> static V main(D d, V x, M& huge)
// which computes every lane and marks in `huge` the lanes beyond its own
// bound (NaN included). The policies below add the huge-argument path for
// vectors holding such a lane and hand infinite and NaN lanes to the special
// routine (a NaN result, status 19 and one hook call per infinity; a quiet NaN
// and status 0 for a NaN).
#ifndef OVK_VM_TRIG_SINCOS_COMMON_H
#define OVK_VM_TRIG_SINCOS_COMMON_H

#include <cstdint>

#include "vm/frame/kernel.h"
#include "vm/trig/huge_vec64.h"
#include "vm/trig/sincos_huge.h"

namespace ovk::vm {

// Special routines: nothing written and 0 for a finite element; x * 0 (the
// default NaN) and StatusOutsideDomainMet for an infinity; x * x (the NaN made
// quiet) and 0 for a NaN.
StatusCode vssin_cout_rare(float x, float* r);
StatusCode vscos_cout_rare(const float* a, float* r);
StatusCode vssincos_cout_rare(const float* a, float* rs, float* rc);
// The double sine's routine also computes every finite element beyond 2^24,
// the double SinCos routine every one beyond 2^23.
StatusCode vdsin_cout_rare(const double* in, double* out);
StatusCode vdcos_cout_rare(const double* a, double* r);
StatusCode vdsincos_cout_rare(const double* a, double* rs, double* rc);

namespace trig {

// A vector of equal lanes from a bit pattern.
template <class D>
HWY_INLINE hn::Vec<D> bitsConst(D d, std::uint64_t bits) {
  const hn::RebindToUnsigned<D> du;
  return hn::BitCast(d, hn::Set(du, static_cast<hn::TFromD<decltype(du)>>(bits)));
}

// Huge lanes take the huge-argument result; infinite and NaN lanes (always
// huge too) become special for the routine.
template <Fn kFn, class D, class V = hn::Vec<D>>
HWY_INLINE V finish(D d, V x, V y, hn::Mask<D> huge, hn::Mask<D>& special) {
  if (HWY_UNLIKELY(!hn::AllFalse(d, huge))) {
    y = hugeBlend<kFn>(d, x, y, huge);
    special = hn::Or(special, hn::Not(hn::IsFinite(x)));
  }
  return y;
}

template <Fn kFn, int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
HWY_NOINLINE void hugeBlendBlock(D d, const V* x, V* r, const M* huge, M* special) {
  using T = hn::TFromD<D>;
  constexpr std::size_t kMax = HWY_MAX_BYTES / sizeof(T);
  const std::size_t n = hn::Lanes(d);
  if constexpr (sizeof(T) == 8 && K % 2 == 0) {
    // Pairs of vectors, inline (what hugeArgEval computes for them).
    (void)kMax;
    (void)n;
    for (int g = 0; g < K; g += 2) {
      const mv::Multi<2, V> v = {{x[g], x[g + 1]}};
      const auto y = hugeVector64<true>(d, v, kFn);
      for (int u = 0; u < 2; ++u) r[g + u] = hn::IfThenElse(huge[g + u], y.v[u], r[g + u]);
    }
    for (int u = 0; u < K; ++u) special[u] = hn::Or(special[u], hn::Not(hn::IsFinite(x[u])));
  } else {
    alignas(64) T xs[K * kMax];
    alignas(64) T rs[K * kMax];
    for (int u = 0; u < K; ++u) hn::Store(x[u], d, xs + u * n);
    hugeArgEval(xs, rs, K * n, kFn);
    for (int u = 0; u < K; ++u) {
      r[u] = hn::IfThenElse(huge[u], hn::Load(d, rs + u * n), r[u]);
      special[u] = hn::Or(special[u], hn::Not(hn::IsFinite(x[u])));
    }
  }
}

template <class T>
struct Rare;
template <>
struct Rare<float> {
  static StatusCode sin(const float* x, float* r) { return vssin_cout_rare(*x, r); }
  static StatusCode cos(const float* x, float* r) { return vscos_cout_rare(x, r); }
  static StatusCode both(const float* x, float* rs, float* rc) { return vssincos_cout_rare(x, rs, rc); }
};
template <>
struct Rare<double> {
  static StatusCode sin(const double* x, double* r) { return vdsin_cout_rare(x, r); }
  static StatusCode cos(const double* x, double* r) { return vdcos_cout_rare(x, r); }
  static StatusCode both(const double* x, double* rs, double* rc) { return vdsincos_cout_rare(x, rs, rc); }
};

// Sin or Cos of one level.
template <class Level, Fn kFn>
struct OneFn : KernelTraits<typename Level::T> {
  using T = typename Level::T;
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = Level::kUnroll;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    // Every lane beyond the level's bound for sure: the main path's values
    // would all be replaced, so it is not run.
    if (HWY_UNLIKELY(hn::AllTrue(d, hn::Gt(hn::Abs(x), bitsConst(d, Level::kSureHuge))))) {
      special = hn::Or(special, hn::Not(hn::IsFinite(x)));
      return hugeBlend<kFn>(d, x, x, hn::Not(hn::FirstN(d, 0)));
    }
    hn::Mask<D> huge;
    const V y = Level::template main<kFn>(d, x, huge);
    return finish<kFn>(d, x, y, huge, special);
  }
  // A step of K vectors: the huge-argument evaluation, when any lane needs
  // it, runs once over all of them. Infinite and NaN lanes are always huge,
  // so marking them in every vector is what compute() does vector by vector.
  static constexpr bool kBlock = true;
  template <int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* r, V*, M* special) {
    M any = hn::FirstN(d, 0);
    M huge[K];
    M sure = hn::Not(any);
    for (int u = 0; u < K; ++u) sure = hn::And(sure, hn::Gt(hn::Abs(x[u]), bitsConst(d, Level::kSureHuge)));
    if (HWY_UNLIKELY(hn::AllTrue(d, sure))) {
      // As in compute(): the main path's values would all be replaced.
      for (int u = 0; u < K; ++u) {
        r[u] = x[u];
        huge[u] = hn::Not(any);
      }
      any = hn::Not(any);
    } else {
      for (int u = 0; u < K; ++u) {
        r[u] = Level::template main<kFn>(d, x[u], huge[u]);
        any = hn::Or(any, huge[u]);
      }
    }
    if (HWY_UNLIKELY(!hn::AllFalse(d, any))) hugeBlendBlock<kFn, K>(d, x, r, huge, special);
  }
  static StatusCode rare(const T* x, T* r) { return kFn == Fn::Sin ? Rare<T>::sin(x, r) : Rare<T>::cos(x, r); }
};

// SinCos of one level: the level's sine and cosine of every element, each
// with its own bound and huge-argument flavour.
template <class SinLevel, class CosLevel = SinLevel>
struct BothFn : KernelTraits<typename SinLevel::T, 1, 2> {
  using T = typename SinLevel::T;
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = SinLevel::kUnroll > 2 ? 2 : SinLevel::kUnroll;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V& rc, hn::Mask<D>& special) {
    hn::Mask<D> hs, hc;
    V ys = SinLevel::template main<Fn::Sin>(d, x, hs);
    V yc = CosLevel::template main<Fn::Cos>(d, x, hc);
    ys = finish<Fn::Sin>(d, x, ys, hs, special);
    rc = finish<Fn::Cos>(d, x, yc, hc, special);
    return ys;
  }
  static StatusCode rare(const T* x, T* rs, T* rc) { return Rare<T>::both(x, rs, rc); }
};

}  // namespace trig
}  // namespace ovk::vm

#endif  // OVK_VM_TRIG_SINCOS_COMMON_H
