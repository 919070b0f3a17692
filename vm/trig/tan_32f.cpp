// Single-precision tangent kernels. Ordinary path up to a bound (10000 in
// HA, 8256 in LA and EP): k = |x| 2/pi rounded (in float), r = |x| - k pi/2
// with pi/2 in parts, and tan r ~ r (A0 + A1 r^2) / (B0 + B1 r^2 + B2 r^4),
// the reciprocal of that (negated) for odd k.
//   HA: the reduction and the rational function in double (pi/2 in two
//       doubles);
//   LA: in float, pi/2 in three floats;
//   EP: in float, pi/2 in two floats.
// The quotients divide: at this vector width the division is quicker than
// the reciprocal estimate with its corrections, and exact.
// Vectors holding a lane beyond the bound (or a NaN) also run the large-
// argument path: the turn-fraction reduction shared with the sine (x =
// 2 pi (turns + j/256) + R), then node j mod 128 of the table, whose records
// near the pole carry it as w / (P - R); HA with R and the sums as float
// pairs, LA with one float R and a refined pole reciprocal, EP the shortest
// form. Only those lanes take its value. Infinities give the default NaN and
// 19, NaNs come back quietened (vstan_cout_rare). Odd bit for bit.
#include <cstdint>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"
#include "vm/root/estimate.h"
#include "vm/trig/sincos_huge.h"
#include "vm/trig/sincos_rows.h"
#include "vm/trig/tan_data.h"
#include "vm/trig/tan_kernels.h"

namespace ovk::vm {
namespace {

enum Acc { kLow, kHigh, kFast };

struct vstan_data {
  static constexpr std::uint32_t kBoundHigh = 0x461C4000u, kBound = 0x46010000u;  // 10000, 8256
  static constexpr std::uint32_t kTwoOverPi = 0x3F22F983u;
  static constexpr std::uint32_t kShifter = 0x4B400000u;  // 1.5 * 2^23
  static constexpr std::uint64_t kPiHalfD[2] = {0x3FF921FB54440000ull, 0x3D868C234C4C6629ull};
  static constexpr std::uint32_t kPiHalf[3] = {0x3FC90FDBu, 0xB33BBD2Eu, 0xA6F72CEDu};
  static constexpr std::uint64_t kA1D = 0xBFB8867706ED6612ull, kB1D = 0xBFDB76F5E7F08C11ull,
                                 kB2D = 0x3F83E66EA6AA37F2ull;
  static constexpr std::uint32_t kA0 = 0x3F7FFFFCu, kA1 = 0xBDC433B4u, kB0 = 0x3F7FFFFCu, kB1 = 0xBEDBB7ABu,
                                 kB2 = 0x3C1F336Bu;
  static constexpr std::uint32_t kSplit = 0xFFFFF000u;  // sign, exponent, 12 fraction bits
};

template <class D>
HWY_INLINE hn::Vec<D> kc(D d, BitsOfT<hn::TFromD<D>> bits) {
  return hn::Set(d, fromBits<hn::TFromD<D>>(bits));
}

// The ten fields of node record j in every lane (of one vector or of a
// group of vectors).
template <class V>
struct Node32 {
  enum Field { kPHi, kPLo, kW, kC0Hi, kC0Lo, kC1Pow2, kC1Rest, kC2, kC3, kC4 };
  template <class D, class VU>
  HWY_INLINE Node32(D d, VU j) {
    const hn::RebindToUnsigned<D> du;
    const trig::mv::Rows<decltype(du), VU> rows(du, &trig::vstan_node_table[0][0],
                                                trig::mv::Mul(j, hn::Set(du, 12u)));
    VU w[4];
    rows.template read<0>(du, w);
    for (int i = 0; i < 4; ++i) f[i] = trig::mv::BitCast(d, w[i]);
    rows.template read<4>(du, w);
    for (int i = 0; i < 4; ++i) f[4 + i] = trig::mv::BitCast(d, w[i]);
    rows.template read<8>(du, w);
    for (int i = 0; i < 2; ++i) f[8 + i] = trig::mv::BitCast(d, w[i]);
  }
  V f[10];
};

// tan(a_j + R) for |x| beyond the bound, without the sign of x, for one
// vector or a group of vectors worked together.
template <int kAcc, class D, class V>
HWY_INLINE V largeArgument(D d, V ax) {
  namespace mv = trig::mv;
  using N = Node32<V>;
  const hn::RebindToUnsigned<D> du;
  V rHi, rLo;
  const auto j = mv::And(trig::turnReduce32(d, mv::BitCast(du, ax), rHi, rLo), hn::Set(du, 0x7Fu));
  const N n(d, j);
  const V* c = n.f;
  const auto one = hn::Set(d, 1.0f);
  if constexpr (kAcc == kFast) {
    const V R = mv::Add(rHi, rLo);
    const V Q = mv::MulAdd(mv::MulAdd(R, c[N::kC4], c[N::kC3]), mv::Mul(R, R), mv::MulAdd(R, c[N::kC2], c[N::kC1Rest]));
    V H = mv::MulAdd(R, c[N::kC1Pow2], c[N::kC0Hi]);
    H = mv::MulAdd(R, Q, H);
    return mv::Add(H, mv::Div(c[N::kW], mv::Sub(c[N::kPHi], R)));
  } else {
    const V R = kAcc == kHigh ? rHi : mv::Add(rHi, rLo);
    const auto split = kc(d, vstan_data::kSplit);
    const V Q = mv::MulAdd(mv::MulAdd(R, c[N::kC4], c[N::kC3]), mv::Mul(R, R), mv::MulAdd(R, c[N::kC2], c[N::kC1Rest]));
    const V dv = mv::Sub(c[N::kPHi], R);
    const V Dhi = mv::And(dv, split);
    V Dlo = mv::Sub(mv::Sub(c[N::kPHi], dv), R);
    if constexpr (kAcc == kHigh) Dlo = mv::Sub(Dlo, rLo);
    Dlo = mv::Add(Dlo, mv::Add(mv::Sub(dv, Dhi), c[N::kPLo]));
    // The quotient serves as the refined reciprocal, its cut to 12 bits as
    // the head (so that y Dhi is exact).
    const V Y = mv::Div(one, Dhi);
    const V y = mv::And(Y, split);
    const V eps = mv::NegMulAdd(Dhi, y, one);
    const V u = mv::Mul(Dlo, Y);
    const V rho = mv::Mul(mv::MulAdd(u, u, mv::Neg(mv::Sub(u, eps))), Y);
    const V Nv = mv::MulAdd(c[N::kC1Pow2], R, c[N::kC0Hi]);
    const V e1 = mv::MulAdd(c[N::kC1Pow2], R, mv::Sub(c[N::kC0Hi], Nv));
    const V S = mv::MulAdd(y, c[N::kW], Nv);
    const V e2 = mv::Add(mv::MulSub(c[N::kW], y, S), Nv);
    // The pole's correction is added last (shorter dependency chain).
    V L = mv::Add(e2, e1);
    if constexpr (kAcc == kHigh) L = mv::MulAdd(mv::Add(c[N::kC1Pow2], c[N::kC1Rest]), rLo, L);
    L = mv::Add(c[N::kC0Lo], L);
    L = mv::MulAdd(R, Q, L);
    L = mv::MulAdd(c[N::kW], rho, L);
    return mv::Add(S, L);
  }
}

template <int kAcc>
struct TanK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;

  // tan r or -cot r for one half of the lanes, in double; the sign of the
  // odd lanes comes from `oddBits` (the parity in bit 63).
  template <class DD, class VD = hn::Vec<DD>, class VU = hn::Vec<hn::RebindToUnsigned<DD>>>
  static HWY_INLINE VD ordinaryHigh(DD dd, VD X, VD K, VU oddBits) {
    using C = vstan_data;
    VD r = hn::NegMulAdd(K, kc(dd, C::kPiHalfD[0]), X);
    r = hn::NegMulAdd(K, kc(dd, C::kPiHalfD[1]), r);
    const VD r2 = hn::Mul(r, r);
    const VD one = hn::Set(dd, 1.0);
    const VD N = hn::MulAdd(r2, hn::Mul(r, kc(dd, C::kA1D)), r);
    const VD Dv = hn::MulAdd(hn::MulAdd(r2, kc(dd, C::kB2D), kc(dd, C::kB1D)), r2, one);
    const auto odd = hn::RebindMask(dd, hn::Ne(oddBits, hn::Zero(hn::RebindToUnsigned<DD>())));
    const VD num = hn::IfThenElse(odd, Dv, N), den = hn::IfThenElse(odd, N, Dv);
    return hn::Div(num, den);
  }

  // Out of line, so that the ordinary path of a step stays short.
  template <class D, class V = hn::Vec<D>>
  static HWY_NOINLINE V largeOutOfLine(D d, V ax) {
    return largeArgument<kAcc>(d, ax);
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    using C = vstan_data;
    const hn::RebindToUnsigned<D> du;
    const V ax = hn::Abs(x);
    const V sx = hn::And(x, hn::Set(d, -0.0f));
    const auto large = hn::Not(hn::Le(ax, kc(d, kAcc == kHigh ? C::kBoundHigh : C::kBound)));
    if (HWY_UNLIKELY(hn::AllTrue(d, large))) {
      // Nothing for the ordinary path.
      special = hn::Not(hn::IsFinite(x));
      return hn::Xor(largeOutOfLine(d, ax), sx);
    }
    const V shifter = kc(d, C::kShifter);
    const V ks = hn::MulAdd(ax, kc(d, C::kTwoOverPi), shifter);
    const V k = hn::Sub(ks, shifter);
    const auto oddBit = hn::ShiftLeft<31>(hn::BitCast(du, ks));
    V q;
    if constexpr (kAcc == kHigh) {
      const hn::Half<D> dh;
      const hn::Half<decltype(du)> duh;
      const hn::Rebind<double, decltype(dh)> dd;
      const hn::Rebind<std::uint64_t, decltype(duh)> dud;
      const auto half = [&](auto axh, auto kh, auto oddh) {
        const auto bits = hn::ShiftLeft<32>(hn::PromoteTo(dud, oddh));
        return hn::DemoteTo(dh, ordinaryHigh(dd, hn::PromoteTo(dd, axh), hn::PromoteTo(dd, kh), bits));
      };
      const auto lo = half(hn::LowerHalf(dh, ax), hn::LowerHalf(dh, k), hn::LowerHalf(duh, oddBit));
      const auto hi = half(hn::UpperHalf(dh, ax), hn::UpperHalf(dh, k), hn::UpperHalf(duh, oddBit));
      q = hn::Combine(d, hi, lo);
    } else {
      V r = hn::NegMulAdd(k, kc(d, C::kPiHalf[0]), ax);
      r = hn::NegMulAdd(k, kc(d, C::kPiHalf[1]), r);
      if constexpr (kAcc == kLow) r = hn::NegMulAdd(k, kc(d, C::kPiHalf[2]), r);
      const V r2 = hn::Mul(r, r);
      const V N = hn::Mul(hn::MulAdd(r2, kc(d, C::kA1), kc(d, C::kA0)), r);
      const V Dv = hn::MulAdd(r2, hn::MulAdd(r2, kc(d, C::kB2), kc(d, C::kB1)), kc(d, C::kB0));
      const auto odd = hn::RebindMask(d, hn::Ne(oddBit, hn::Zero(du)));
      const V num = hn::IfThenElse(odd, Dv, N), den = hn::IfThenElse(odd, N, Dv);
      q = hn::Div(num, den);
    }
    V y = hn::Xor(q, hn::BitCast(d, oddBit));
    if (HWY_UNLIKELY(!hn::AllFalse(d, large))) {
      y = hn::IfThenElse(large, largeOutOfLine(d, ax), y);
      special = hn::Not(hn::IsFinite(x));
    }
    return hn::Xor(y, sx);
  }

  // A step of K vectors: when every lane of all of them is beyond the bound,
  // their large-argument evaluations run interleaved (one such evaluation is
  // a long dependency chain); otherwise vector by vector.
  static constexpr bool kBlock = true;
  template <int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* r, V*, M* special) {
    using C = vstan_data;
    const V bound = kc(d, kAcc == kHigh ? C::kBoundHigh : C::kBound);
    M all = hn::Not(hn::FirstN(d, 0));
    for (int u = 0; u < K; ++u) all = hn::AndNot(hn::Le(hn::Abs(x[u]), bound), all);
    if (HWY_UNLIKELY(hn::AllTrue(d, all))) {
      trig::mv::Multi<K, V> ax;
      for (int u = 0; u < K; ++u) ax.v[u] = hn::Abs(x[u]);
      const auto y = largeArgument<kAcc>(d, ax);
      for (int u = 0; u < K; ++u) {
        special[u] = hn::Not(hn::IsFinite(x[u]));
        r[u] = hn::Xor(y.v[u], hn::And(x[u], hn::Set(d, -0.0f)));
      }
      return;
    }
    for (int u = 0; u < K; ++u) r[u] = compute(d, x[u], special[u]);
  }

  static StatusCode rare(const float* x, float* r) { return vstan_cout_rare(x, r); }
};

}  // namespace

StatusCode vstan_cout_rare(const float* px, float* r) {
  const float x = *px;
  const std::uint32_t b = bitsOf(x);
  if ((b & 0x7F800000u) != 0x7F800000u) return StatusOk;
  if ((b & 0x007FFFFFu) == 0) {
    *r = x * 0.0f;
    return StatusOutsideDomainMet;
  }
  *r = x * x;
  return StatusOk;
}

StatusCode own_ovks_sTan_D1LAynn(const float* s, float* d, int n) { return unaryKernel<TanK<kLow>>(s, d, n); }
StatusCode own_ovks_sTan_D1HAynn(const float* s, float* d, int n) { return unaryKernel<TanK<kHigh>>(s, d, n); }
StatusCode own_ovks_sTan_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<TanK<kFast>>(s, d, n); }

}  // namespace ovk::vm
