// The double-precision huge-argument evaluation on whole vectors (one or
// several worked together), for own_ovks_dHugeArgEval and for the kernels'
// blocks, which inline it.
#ifndef OVK_VM_TRIG_HUGE_VEC64_H
#define OVK_VM_TRIG_HUGE_VEC64_H

#include <cstdint>

#include <hwy/highway.h>

#include "vm/trig/multi_vec.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_huge.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm::trig {

namespace hn = hwy::HWY_NAMESPACE;

template <class D>
HWY_INLINE hn::Vec<D> hugeConst(D d, std::uint64_t bits) {
  const hn::RebindToUnsigned<D> du;
  return hn::BitCast(d, hn::Set(du, bits));
}

// The same double-precision evaluation on whole vectors. The exact product
// is formed from 32-bit limbs: every partial product of the 21- and 32-bit
// halves of the significand with a 32-bit limb of the window is a lane
// multiply to 64 bits, split into the two 32-bit columns it straddles.
// kLargeOnly: only lanes beyond 2^20 that are finite matter (the kernels
// replace the others), so NaN and small lanes keep the reduction's values.
template <bool kLargeOnly = false, class D, class V>
HWY_INLINE V hugeVector64(D d, const V& x, Fn fn) {
  const hn::RebindToUnsigned<D> du;
  using VU = decltype(mv::BitCast(du, x));
  const VU bits = mv::BitCast(du, x);
  const VU u = fn == Fn::Sin ? mv::And(bits, hn::Set(du, 0x7FFFFFFFFFFFFFFFull)) : bits;
  const VU sgn = mv::And(u, hn::Set(du, 0x8000000000000000ull));
  const auto m32 = hn::Set(du, 0xFFFFFFFFull);
  // As in single precision, four words from one before the row (entries 0
  // and 1 are zero).
  const VU ex = mv::And(mv::ShiftRight<52>(u), hn::Set(du, 0x7FF));
  const VU row = mv::Add(ex, mv::ShiftLeft<1>(ex));  // 3 words per row
  VU words[4];
  const auto one = hn::Set(du, 1);
  mv::rows4(du, &kReduction64[0][0], mv::IfThenElse(mv::Lt(row, one), row, mv::Sub(row, one)), words);
  const VU wt0 = words[1], wt1 = words[2], wt2 = words[3];
  const VU mant = mv::Or(mv::And(u, hn::Set(du, 0xFFFFFFFFFFFFFull)), hn::Set(du, 0x10000000000000ull));
  // The multiplies read the low 32 bits of each lane only, so the low halves
  // (ml, and the even limbs) need no mask.
  const VU mh = mv::ShiftRight<32>(mant), ml = mant;
  // Limb i of the window (weight 2^(32i) from the bottom) in the low half.
  const auto limb = [&](int i) {
    const VU& t = i < 2 ? wt2 : i < 4 ? wt1 : wt0;
    return i % 2 == 0 ? t : mv::ShiftRight<32>(t);
  };
  auto mul = [&](const VU& a, const VU& b) { return mv::MulLow32(du, a, b); };
  // col[k] sums what has weight 2^(32k): the low half of ml * limb k, the
  // high half of ml * limb k-1, the whole of mh * limb k-1 (below 2^53) and
  // the carry out of col[k-1] (its bits above 32); its low 32 bits are then
  // word k of the product. The sums are exact integers below 2^54.
  VU col[6];
  VU pl, ph;
  for (int k = 0; k < 6; ++k) {
    const VU w = limb(k);
    const VU plk = mul(ml, w);
    VU c = mv::And(plk, m32);
    if (k >= 1) c = mv::Add(mv::Add(c, ph), mv::Add(mv::ShiftRight<32>(pl), mv::ShiftRight<32>(col[k - 1])));
    col[k] = c;
    pl = plk;
    if (k < 5) ph = mul(mh, w);
  }
  const VU d0 = mv::Or(mv::ShiftLeft<32>(col[5]), mv::And(col[4], m32));
  const VU d1 = mv::Or(mv::ShiftLeft<32>(col[3]), mv::And(col[2], m32));

  const VU e1 = mv::Or(sgn, hn::Set(du, 0x3CB0000000000000ull)), e2 = mv::Or(sgn, hn::Set(du, 0x3970000000000000ull));
  const V v = mv::BitCast(d, mv::Or(mv::Or(sgn, hn::Set(du, 0x3FF0000000000000ull)), mv::ShiftRight<12>(d0)));
  const V flo = mv::Sub(
      mv::BitCast(d, mv::Or(e1, mv::Or(mv::ShiftLeft<40>(mv::And(d0, hn::Set(du, 0xFFF))), mv::ShiftRight<24>(d1)))),
      mv::BitCast(d, e1));
  const V f3 = mv::Sub(mv::BitCast(d, mv::Or(e2, mv::ShiftLeft<28>(mv::And(d1, hn::Set(du, 0xFFFFFF))))),
                       mv::BitCast(d, e2));

  const auto shifter = hugeConst(d, 0x42A8000000000000ull);
  const V tau = mv::Add(v, shifter);
  VU k = mv::And(mv::BitCast(du, tau), hn::Set(du, 511));
  const V t1 = mv::Sub(v, mv::Sub(tau, shifter));
  const V thi = mv::Add(t1, flo);
  const V tlo = mv::Add(mv::Add(mv::Sub(t1, thi), flo), f3);
  const auto twoPiHi = hugeConst(d, 0x401921FB54442D18ull), twoPiLo = hugeConst(d, 0x3CB1A62633145C07ull);
  V r = mv::Mul(thi, twoPiHi);
  V rl = mv::MulSub(thi, twoPiHi, r);
  rl = mv::MulAdd(thi, twoPiLo, rl);
  rl = mv::MulAdd(tlo, twoPiHi, rl);

  if constexpr (!kLargeOnly) {
    const V operand = mv::BitCast(d, u);
    const auto nan = mv::IsNaN(operand);
    const auto tiny = mv::Le(mv::Abs(operand), hugeConst(d, 0x3EB0000000000000ull));
    r = mv::IfThenZeroElse(nan, mv::IfThenElse(tiny, operand, r));
    rl = mv::IfThenZeroElse(mv::Or(nan, tiny), rl);
    k = mv::IfThenZeroElse(mv::RebindMask(du, tiny), k);
  }

  const VU ri = mv::ShiftLeft<2>(mv::And(mv::Add(k, hn::Set(du, fn == Fn::Cos ? 128u : 0u)), hn::Set(du, 511)));
  VU entry[4];
  mv::rows4(du, &kSinTable64[0][0], ri, entry);
  const V f0 = mv::BitCast(d, entry[0]), f1 = mv::BitCast(d, entry[1]);
  const V f2 = mv::BitCast(d, entry[2]), f3r = mv::BitCast(d, entry[3]);
  const V z = mv::Mul(r, r);
  const V y1 = mv::MulAdd(r, f1, f2);
  const V hi = mv::MulAdd(r, f0, y1);
  const V ea = mv::MulAdd(r, f1, mv::Sub(f2, y1));
  const V eb = mv::MulAdd(r, f0, mv::Sub(y1, hi));
  const V e = mv::Add(eb, ea);
  const V dd = mv::Add(f0, f1);
  const V ps = mv::Mul(mv::MulAdd(hugeConst(d, 0x3F81110FABB3551Cull), z, hugeConst(d, 0xBFC5555555554448ull)), z);
  const V uu = mv::MulAdd(mv::Mul(ps, r), dd, e);
  const V pcos = mv::Mul(
      mv::MulAdd(mv::MulAdd(hugeConst(d, 0xBF56C16AB163B2D7ull), z, hugeConst(d, 0x3FA5555555554CCFull)), z,
                 hn::Set(d, -0.5)),
      z);
  const V ww = mv::MulAdd(pcos, f2, uu);
  const V g = mv::MulAdd(rl, mv::NegMulAdd(r, f2, dd), f3r);
  const V y = mv::Add(hi, mv::Add(ww, g));
  if (fn == Fn::Sin) return mv::BitCast(d, mv::Xor(mv::BitCast(du, y), mv::And(bits, hn::Set(du, 0x8000000000000000ull))));
  return y;
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_HUGE_VEC64_H
