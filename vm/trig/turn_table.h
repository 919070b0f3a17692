// Large double arguments by turns: the turn-fraction reduction (the 53-bit
// significand times the 192 bits of 1/(2*pi) that its exponent selects, in
// 32 x 32-bit integer products, so the cost does not depend on the exponent)
// and the turn table of sin and cos at every 1/512 of a turn. The kernels run
// them on whole vectors that hold a large lane and keep the results in those
// lanes only; every lane reads inside the tables whatever its value.
#ifndef OVK_VM_TRIG_TURN_TABLE_H
#define OVK_VM_TRIG_TURN_TABLE_H

#include <cstdint>

#include <hwy/highway.h>

#include "vm/trig/multi_vec.h"
#include "vm/trig/sincos_common.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm::trig {

// Constants of the turn-table paths that follow the turn table (kSinTable64)
// in the kernels' large-argument data; every kernel that uses them holds the
// same values.
struct vdsin_data_ha {
  static constexpr std::uint64_t kS3 = 0xBFC5555555554448ull, kS5 = 0x3F81110FABB3551Cull;
  static constexpr std::uint64_t kC2 = 0xBFE0000000000000ull, kC4 = 0x3FA5555555554CCFull,
                                 kC6 = 0xBF56C16AB163B2D7ull;
  static constexpr std::uint64_t kTwoPiHi = 0x401921FB54442D18ull, kTwoPiLo = 0x3CB1A62633145C07ull;
  static constexpr std::uint64_t kTurnShifter = 0x42A8000000000000ull;  // 1.5 * 2^43
};

// The first 128 bits of the fraction of a turn of a = |x| (any finite value;
// other lanes give meaningless bits and read inside the table): the exact
// product of the 53-bit significand and the 192 bits of 1/(2*pi) that its
// exponent selects, the lowest partial products left out, so at most a few
// units of 2^-128 short. p0 holds the top 64 bits, q the next 64.
template <class D, class V, class VU>
HWY_INLINE void turnFraction(D du, const V& a, VU& p0, VU& q) {
  const auto lo32 = hn::Set(du, 0xFFFFFFFFull);
  // 32 x 32 -> 64-bit product of the low halves.
  const auto mul = [&](const VU& p, const VU& r) { return mv::MulLow32(du, p, r); };
  const VU ab = mv::BitCast(du, a);
  // Four words from one before the row, 3 words per row: never past the end
  // of the table. Rows 0 and 1 are zero, so exponent 0 may read as 1.
  const hn::Repartition<std::uint32_t, D> d32;
  const VU e = mv::BitCast(du, mv::Max(mv::BitCast(d32, mv::ShiftRight<52>(ab)), hn::BitCast(d32, hn::Set(du, 1ull))));
  VU words[4];
  mv::rows4(du, &kReduction64[0][0], mv::Sub(mv::Add(e, mv::ShiftLeft<1>(e)), hn::Set(du, 1ull)), words);
  const VU w0 = words[1], w1 = words[2], w2 = words[3];
  const VU mh = mv::Or(mv::And(mv::ShiftRight<32>(ab), hn::Set(du, 0x000FFFFFull)), hn::Set(du, 0x00100000ull));
  const VU ml = ab;  // the multiplies read its low 32 bits only
  // Each column summed as soon as its products are formed (fewer live
  // registers).
  const VU w2h = mv::ShiftRight<32>(w2), w1h = mv::ShiftRight<32>(w1);
  const VU lw1l = mul(ml, w1);
  const VU l3 = mv::Add(mv::Add(mv::And(lw1l, lo32), mul(mh, w2h)),
                        mv::Add(mv::ShiftRight<32>(mul(ml, w2h)), mv::ShiftRight<32>(mul(mh, w2))));
  const VU lw1h = mul(ml, w1h);
  const VU l2 =
      mv::Add(mv::Add(mv::And(lw1h, lo32), mv::ShiftRight<32>(lw1l)), mv::Add(mul(mh, w1), mv::ShiftRight<32>(l3)));
  const VU lw0l = mul(ml, w0);
  const VU l1 =
      mv::Add(mv::Add(mv::And(lw0l, lo32), mul(mh, w1h)), mv::Add(mv::ShiftRight<32>(lw1h), mv::ShiftRight<32>(l2)));
  // Low 32 bits of Mh * W0 + W0h * bits(a): only the low halves take part.
  const VU top = mv::Add(mul(mh, w0), mul(mv::ShiftRight<32>(w0), ml));
  p0 = mv::Add(mv::AndNot(lo32, mv::Add(mv::ShiftLeft<32>(top), lw0l)), l1);
  q = mv::Or(mv::ShiftLeft<32>(l2), mv::And(l3, lo32));
}

// Turn-fraction reduction of a = |x| (any finite value; other lanes give
// meaningless values and read inside the table): a = 2*pi*(whole turns) +
// 2*pi*j/512 + rHi + rLo.
template <class D, class V>
HWY_INLINE auto turnReduce(D d, const V& a, V& rHi, V& rLo) {
  using C = vdsin_data_ha;
  const hn::RebindToUnsigned<D> du;
  using VU = decltype(mv::BitCast(du, a));
  VU p0, q;
  turnFraction(du, a, p0, q);
  // The fraction of a turn in three pieces; the leading piece rounded to the
  // nearest 1/512 gives the table index.
  const V y = mv::BitCast(d, mv::Or(hn::Set(du, 0x3FF0000000000000ull), mv::ShiftRight<12>(p0)));
  const auto sh = bitsConst(d, C::kTurnShifter);
  const V z = mv::Add(y, sh);
  const VU j = mv::And(mv::BitCast(du, z), hn::Set(du, 0x1FFull));
  const V tHi = mv::Sub(y, mv::Sub(z, sh));
  const VU m = mv::And(mv::Or(mv::ShiftLeft<40>(p0), mv::ShiftRight<24>(q)), hn::Set(du, 0x000FFFFFFFFFFFFFull));
  const V tMid = mv::Sub(mv::BitCast(d, mv::Or(hn::Set(du, 0x3CB0000000000000ull), m)),
                         bitsConst(d, 0x3CB0000000000000ull));
  const VU lowBits = mv::And(mv::ShiftLeft<28>(q), hn::Set(du, 0x000FFFFFF0000000ull));
  const V tLow = mv::Sub(mv::BitCast(d, mv::Or(hn::Set(du, 0x3970000000000000ull), lowBits)),
                         bitsConst(d, 0x3970000000000000ull));
  const V s = mv::Add(tHi, tMid);
  const V tLo = mv::Add(mv::Add(mv::Sub(tHi, s), tMid), tLow);
  // To radians with 2*pi in two pieces.
  const auto pHi = bitsConst(d, C::kTwoPiHi);
  rHi = mv::Mul(s, pHi);
  V r = mv::MulSub(pHi, s, rHi);
  r = mv::MulAdd(bitsConst(d, C::kTwoPiLo), s, r);
  rLo = mv::MulAdd(pHi, tLo, r);
  return j;
}

// The entry (f0, f1, f2, f3) = {cos - f1, f1, sin, sin low} of turn j.
template <class D, class VU, class V>
HWY_INLINE void turnEntry(D d, const VU& j, V f[4]) {
  const hn::RebindToUnsigned<D> du;
  VU w[4];
  mv::rows4(du, &kSinTable64[0][0], mv::ShiftLeft<2>(j), w);
  for (int k = 0; k < 4; ++k) f[k] = mv::BitCast(d, w[k]);
}

// sin(2*pi*j/512 + rHi + rLo) from entry j; the cosine of the same angle is
// this with entry (j + 128) mod 512. Each step rounds once, fma where written.
template <class D, class VU, class V>
HWY_INLINE V turnTableSine(D d, const VU& j, const V& rHi, const V& rLo) {
  using C = vdsin_data_ha;
  V f[4];
  turnEntry(d, j, f);
  const V r2 = mv::Mul(rHi, rHi);
  const V sp = mv::Mul(mv::Mul(mv::MulAdd(bitsConst(d, C::kS5), r2, bitsConst(d, C::kS3)), r2), rHi);
  const V cp = mv::Mul(mv::Add(mv::Mul(mv::MulAdd(bitsConst(d, C::kC6), r2, bitsConst(d, C::kC4)), r2),
                               bitsConst(d, C::kC2)),
                       r2);
  const V cf = mv::Add(f[0], f[1]);
  V acc = mv::MulAdd(rLo, mv::NegMulAdd(rHi, f[2], cf), f[3]);
  acc = mv::MulAdd(sp, cf, acc);
  const V h1 = mv::MulAdd(rHi, f[1], f[2]);
  const V h2 = mv::MulAdd(f[0], rHi, h1);
  const V e2 = mv::MulAdd(rHi, f[0], mv::Sub(h1, h2));
  const V e1 = mv::MulAdd(rHi, f[1], mv::Sub(f[2], h1));
  acc = mv::Add(acc, e2);
  acc = mv::MulAdd(cp, f[2], acc);
  return mv::Add(h2, mv::Add(acc, e1));
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_TURN_TABLE_H
