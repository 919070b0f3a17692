// Double-precision tangent kernels.
//   HA: every lane from the node table: |x| = k pi/256 + R + Rlo (a
//       three-part pi/256 up to 65536.00349206588), node j = k mod 256, the
//       record evaluated with its pole term and the low parts carried.
//   LA, EP: |x| = k pi/2 + r (three- and two-part pi/2 up to 128000), a
//       rational N/D on [-pi/4, pi/4] (degree 7/6 and 5/4), D/N for odd k.
// Quotients and reciprocals divide: at this vector width there is no double
// reciprocal estimate, and its emulation through float (with the fused
// refinement steps) is slower than the division and no more accurate; the
// pole term's head reciprocal is still cut to 26 bits so that its product
// with the head is exact.
// Lanes beyond the bound (and NaNs) take the turn-fraction reduction (the
// significand times 192 bits of 1/(2*pi)) and the node table, computed only
// for a vector that holds one: HA on |x| with the sign put back, LA and EP on
// the signed value (a negative input reads the mirrored record, so the
// large-argument results need not be exactly odd). Infinities give the
// default NaN with 19, NaNs come back quietened; both are settled in line.
#include <cstdint>
#include <type_traits>

#include "vm/frame/kernel.h"
#include "vm/trig/multi_vec.h"
#include "vm/trig/tan_data.h"
#include "vm/trig/tan_kernels.h"
#include "vm/trig/turn_table.h"

namespace ovk::vm {
namespace {

using trig::bitsConst;
namespace mv = trig::mv;

enum Acc { kLow, kHigh, kFast };

struct vdtan_data {
  static constexpr std::uint64_t kShifter = 0x4338000000000000ull;  // 1.5 * 2^52
  // High accuracy: node reduction.
  static constexpr std::uint64_t k256OverPi = 0x40545F306DC9C883ull;
  static constexpr std::uint64_t kPi256[3] = {0x3F8921FB54400000ull, 0x3D60B4611A600000ull, 0x3B33198A2E037073ull};
  static constexpr std::uint64_t kBoundHigh = 0x40F000000E4DB24Cull;  // 65536.00349206588
  // Lower and fast: quadrant reduction and the rational functions.
  static constexpr std::uint64_t kTwoOverPi = 0x3FE45F306DC9C883ull;
  static constexpr std::uint64_t kPi2[3] = {0x3FF921FB54442D18ull, 0x3C91A62633145C06ull, 0x394C1CD129024E09ull};
  static constexpr std::uint64_t kBound = 0x40FF400000000000ull;  // 128000
  static constexpr std::uint64_t kLaP[3] = {0xBFC06B97BE36D389ull, 0x3F66FC6FDCE5D301ull, 0xBEDF637DCE2A3800ull};
  static constexpr std::uint64_t kLaQ[3] = {0xBFDD8B213470BEEEull, 0x3F97E7B68AC28A56ull, 0xBF2B525B03BC92A6ull};
  static constexpr std::uint64_t kEpA[3] = {0x3FF27E949512AA02ull, 0xBFC079FF5BF6A4DFull, 0x3F545C936ED9193Aull};
  static constexpr std::uint64_t kEpB[3] = {0x3FF27E949510E8DEull, 0xBFE072E2E400EC37ull, 0x3F92E825CC67D220ull};
  static constexpr std::uint64_t kSplit = 0xFFFFFFFFF8000000ull;  // 26 significant bits
};

// Node record j of every lane (one vector or several side by side), read
// four fields at a time where they are needed (fewer live registers).
template <class VU>
struct Node {
  using DU = hn::ScalableTag<std::uint64_t>;
  template <class D>
  HWY_INLINE Node(D, const VU& j) : rows(DU(), &trig::vdtan_node_table[0][0], mv::ShiftLeft<4>(j)) {}
  // Fields 4k .. 4k + 3.
  template <int kGroup, class D, class W>
  HWY_INLINE void group(D d, W f[4]) const {
    VU w[4];
    rows.template read<4 * kGroup>(DU(), w);
    for (int i = 0; i < 4; ++i) f[i] = mv::BitCast(d, w[i]);
  }
  mv::Rows<DU, VU> rows;
};

// c1_rest + c2 R + ... + c7 R^6 in pairs joined by R^2 and R^4; g1 holds
// fields 4-7 (c0_lo, c1_pow2, c1_rest, c2); c3 .. c7 are read here.
template <class D, class VU, class W>
HWY_INLINE W nodeTail(D d, const Node<VU>& n, const W* g1, const W& R) {
  W g2[4], g3[4];
  n.template group<2>(d, g2);
  n.template group<3>(d, g3);
  const W q1 = mv::MulAdd(R, g1[3], g1[2]);
  W q2 = mv::MulAdd(R, g2[1], g2[0]);
  W q3 = mv::MulAdd(R, g2[3], g2[2]);
  const W R2 = mv::Mul(R, R);
  q3 = mv::MulAdd(R2, g3[0], q3);
  q2 = mv::MulAdd(R2, q2, q1);
  return mv::MulAdd(mv::Mul(R2, R2), q3, q2);
}

// tan(a_j + R + Rlo) with the pole denominator and its reciprocal carried as
// a 26-bit head and a tail, the head sum's rounding error kept.
template <class D, class VU, class W>
HWY_INLINE W evalPrecise(D d, const Node<VU>& n, const W& R, const W& Rlo) {
  W c[4], g1[4];
  n.template group<0>(d, c);
  n.template group<1>(d, g1);
  enum { kPHi, kPLo, kW, kC0Hi };
  enum { kC0Lo, kC1Pow2, kC1Rest };
  const auto one = hn::Set(d, 1.0);
  const auto split = bitsConst(d, vdtan_data::kSplit);
  const W Dv = mv::Sub(c[kPHi], R);
  const W Dhi = mv::And(Dv, split);
  const W Dlo = mv::Add(mv::Sub(mv::Sub(mv::Sub(c[kPHi], Dv), R), Rlo), mv::Add(mv::Sub(Dv, Dhi), c[kPLo]));
  // The head's reciprocal: the quotient serves as the refined one, its cut
  // to 26 bits as the head (so that y0 Dhi is exact).
  const W Y = mv::Div(one, Dhi);
  const W y0 = mv::And(Y, split);
  const W eps = mv::NegMulAdd(y0, Dhi, one);
  const W del = mv::Mul(Dlo, Y);
  const W rho = mv::Mul(mv::MulAdd(del, del, mv::Neg(mv::Sub(del, eps))), Y);
  const W H = mv::MulAdd(g1[kC1Pow2], R, c[kC0Hi]);
  const W h = mv::MulAdd(g1[kC1Pow2], R, mv::Sub(c[kC0Hi], H));
  const W S = mv::MulAdd(c[kW], y0, H);
  const W h2 = mv::Add(mv::MulSub(c[kW], y0, S), H);
  // The small terms are summed apart from the pole's correction, which
  // comes last (shorter dependency chain).
  W L = mv::MulAdd(Rlo, mv::Add(g1[kC1Pow2], g1[kC1Rest]), mv::Add(h, h2));
  L = mv::Add(g1[kC0Lo], L);
  L = mv::MulAdd(R, nodeTail(d, n, g1, R), L);
  L = mv::MulAdd(c[kW], rho, L);
  return mv::Add(S, L);
}

// tan(a_j + R) without low parts.
template <class D, class VU, class V = hn::Vec<D>>
HWY_INLINE V evalShort(D d, const Node<VU>& n, V R) {
  V c[4], g1[4];
  n.template group<0>(d, c);
  n.template group<1>(d, g1);
  enum { kPHi, kPLo, kW, kC0Hi };
  const V Y = hn::Div(hn::Set(d, 1.0), hn::Sub(c[kPHi], R));
  V v = hn::MulAdd(R, g1[1], c[kC0Hi]);  // c1_pow2
  v = hn::MulAdd(c[kW], Y, v);
  return hn::MulAdd(R, nodeTail(d, n, g1, R), v);
}

// High accuracy on lanes within the bound: |x| = a (one vector or several)
// reduced by pi/256, the node record evaluated, the sign sx put back.
template <class D, class W>
HWY_INLINE W tanHighOrdinary(D d, const W& a, const W& sx) {
  using C = vdtan_data;
  const hn::RebindToUnsigned<D> du;
  const auto shifter = bitsConst(d, C::kShifter);
  const W t = mv::MulAdd(a, bitsConst(d, C::k256OverPi), shifter);
  const W k = mv::Sub(t, shifter);
  const auto j = mv::And(mv::BitCast(du, t), hn::Set(du, 0xFFull));
  const W r1 = mv::NegMulAdd(k, bitsConst(d, C::kPi256[0]), a);
  const W r2 = mv::NegMulAdd(k, bitsConst(d, C::kPi256[1]), r1);
  W e = mv::NegMulAdd(k, bitsConst(d, C::kPi256[1]), mv::Sub(r1, r2));
  e = mv::NegMulAdd(k, bitsConst(d, C::kPi256[2]), e);
  const W R = mv::Add(r2, e);
  const W Rlo = mv::Add(mv::Sub(r2, R), e);
  return mv::Xor(evalPrecise(d, Node<std::remove_const_t<decltype(j)>>(d, j), R, Rlo), sx);
}

// Node index (mod 256) and remainder of |x| by whole turns of 2*pi.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Vec<hn::RebindToUnsigned<D>> reduceLarge(D d, V a, V& rHi, V& rLo) {
  const hn::RebindToUnsigned<D> du;
  return hn::And(trig::turnReduce(d, a, rHi, rLo), hn::Set(du, 0xFFull));
}

template <int kAcc>
struct TanDK : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  // High accuracy on 256-bit vectors: two vectors side by side while no
  // lane is beyond the bound (or NaN), otherwise vector by vector. One
  // vector's chain (reduction, node reads, division, pole correction) is
  // too long for the core to overlap steps on its own.
  static constexpr bool kBlock = kAcc == kHigh && HWY_TARGET > HWY_AVX3;
  static constexpr int kUnroll = kBlock ? 2 : 1;

  template <int K, class D, class V = hn::Vec<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* y, V*, hn::Mask<D>* special) {
    const auto xw = mv::join<K>(x);
    const auto a = mv::Abs(xw);
    if (HWY_UNLIKELY(!mv::AllTrue(d, mv::Le(a, bitsConst(d, vdtan_data::kBoundHigh))))) {
#pragma GCC unroll 4
      for (int u = 0; u < K; ++u) y[u] = compute(d, x[u], special[u]);
      return;
    }
    const auto r = tanHighOrdinary(d, a, mv::And(xw, hn::Set(d, -0.0)));
    for (int u = 0; u < K; ++u) y[u] = r.v[u];
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    using C = vdtan_data;
    const V a = hn::Abs(x);
    const V sx = hn::And(x, hn::Set(d, -0.0));
    const auto large = hn::Not(hn::Le(a, bitsConst(d, kAcc == kHigh ? C::kBoundHigh : C::kBound)));
    if (HWY_UNLIKELY(hn::AllTrue(d, large))) {
      // Nothing for the ordinary path.
      return largeArgument(d, x, a, sx, hn::Zero(d), large, special);
    }
    V y;
    if constexpr (kAcc == kHigh) {
      y = tanHighOrdinary(d, a, sx);
    } else {
      const hn::RebindToUnsigned<D> du;
      const V shifter = bitsConst(d, C::kShifter);
      const V t = hn::MulAdd(a, bitsConst(d, C::kTwoOverPi), shifter);
      const V k = hn::Sub(t, shifter);
      V r = hn::NegMulAdd(k, bitsConst(d, C::kPi2[0]), a);
      r = hn::NegMulAdd(k, bitsConst(d, C::kPi2[1]), r);
      if constexpr (kAcc == kLow) r = hn::NegMulAdd(k, bitsConst(d, C::kPi2[2]), r);
      const V z = hn::Mul(r, r);
      V N, Dv;
      if constexpr (kAcc == kLow) {
        V u = hn::MulAdd(z, bitsConst(d, C::kLaP[2]), bitsConst(d, C::kLaP[1]));
        u = hn::Mul(hn::MulAdd(z, u, bitsConst(d, C::kLaP[0])), z);
        N = hn::MulAdd(r, u, r);
        V v = hn::MulAdd(z, bitsConst(d, C::kLaQ[2]), bitsConst(d, C::kLaQ[1]));
        v = hn::MulAdd(z, v, bitsConst(d, C::kLaQ[0]));
        Dv = hn::MulAdd(z, v, hn::Set(d, 1.0));
      } else {
        V u = hn::MulAdd(z, bitsConst(d, C::kEpA[2]), bitsConst(d, C::kEpA[1]));
        N = hn::Mul(hn::MulAdd(z, u, bitsConst(d, C::kEpA[0])), r);
        const V v = hn::MulAdd(z, bitsConst(d, C::kEpB[2]), bitsConst(d, C::kEpB[1]));
        Dv = hn::MulAdd(z, v, bitsConst(d, C::kEpB[0]));
      }
      // Odd k: -D/N (the sign from the parity below).
      const auto oddBit = hn::ShiftLeft<63>(hn::BitCast(du, t));
      const auto odd = hn::RebindMask(d, hn::Ne(oddBit, hn::Zero(du)));
      const V num = hn::IfThenElse(odd, Dv, N);
      const V den = hn::IfThenElse(odd, N, Dv);
      const V q = hn::Div(num, den);
      y = hn::Xor(hn::Xor(q, hn::BitCast(d, oddBit)), sx);
    }
    if (HWY_UNLIKELY(!hn::AllFalse(d, large))) y = largeArgument(d, x, a, sx, y, large, special);
    return y;
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_NOINLINE V largeArgument(D d, V x, V a, V sx, V y, hn::Mask<D> large, hn::Mask<D>& special) {
    V rHi, rLo;
    auto j = reduceLarge(d, a, rHi, rLo);
    V big;
    if constexpr (kAcc == kHigh) {
      big = hn::Xor(evalPrecise(d, Node<decltype(j)>(d, j), rHi, rLo), sx);
    } else {
      // The signed reduction: -x gives node (256 - j) mod 256 and -R.
      const hn::RebindToUnsigned<D> du;
      const auto neg = hn::RebindMask(du, hn::Lt(hn::BitCast(hn::RebindToSigned<D>(), x), hn::Zero(hn::RebindToSigned<D>())));
      j = hn::IfThenElse(neg, hn::And(hn::Sub(hn::Set(du, 256ull), j), hn::Set(du, 0xFFull)), j);
      const V R = hn::Xor(hn::Add(rHi, rLo), sx);
      big = evalShort(d, Node<decltype(j)>(d, j), R);
    }
    y = hn::IfThenElse(large, big, y);
    // Infinities: x * 0, the default NaN, reported; NaNs: x * x, quietened.
    const auto nonFinite = hn::Not(hn::IsFinite(x));
    if (HWY_UNLIKELY(!hn::AllFalse(d, nonFinite))) {
      y = hn::IfThenElse(nonFinite, hn::Mul(x, hn::IfThenElseZero(hn::IsNaN(x), x)), y);
      special = hn::IsInf(x);
    }
    return y;
  }

  // The value is already in place; only the status remains.
  static StatusCode rare(const double*, double*) { return StatusOutsideDomainMet; }
};

}  // namespace

StatusCode own_ovks_dTan_D1LAynn(const double* s, double* d, int n) { return unaryKernel<TanDK<kLow>>(s, d, n); }
StatusCode own_ovks_dTan_D1HAynn(const double* s, double* d, int n) { return unaryKernel<TanDK<kHigh>>(s, d, n); }
StatusCode own_ovks_dTan_D1EPnnn(const double* s, double* d, int n) { return unaryKernel<TanDK<kFast>>(s, d, n); }

}  // namespace ovk::vm
