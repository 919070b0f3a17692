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

// Turn-fraction reduction of a = |x| (any finite value; other lanes give
// meaningless values and read inside the table): a = 2*pi*(whole turns) +
// 2*pi*j/512 + rHi + rLo.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Vec<hn::RebindToUnsigned<D>> turnReduce(D d, V a, V& rHi, V& rLo) {
  using C = vdsin_data_ha;
  const hn::RebindToUnsigned<D> du;
  const hn::Repartition<std::uint32_t, D> d32;
  using VU = hn::Vec<decltype(du)>;
  const VU lo32 = hn::Set(du, 0xFFFFFFFFull);
  // 32 x 32 -> 64-bit product of the low halves.
  const auto mul = [&](VU p, VU q) { return hn::MulEven(hn::BitCast(d32, p), hn::BitCast(d32, q)); };
  const VU ab = hn::BitCast(du, a);
  const VU e = hn::ShiftRight<52>(ab);
  const VU row = hn::Add(e, hn::ShiftLeft<1>(e));  // 3 words per row
  // Four words from one before the row (the low rows are zero, so row 0 may
  // start at word 0): never past the end of the table.
  const VU one = hn::Set(du, 1ull);
  VU words[4];
  loadRows4(du, &kReduction64[0][0], hn::IfThenElse(hn::Lt(row, one), row, hn::Sub(row, one)), words);
  const VU w0 = words[1], w1 = words[2], w2 = words[3];
  const VU w0h = hn::ShiftRight<32>(w0), w1h = hn::ShiftRight<32>(w1), w2h = hn::ShiftRight<32>(w2);
  const VU mh = hn::Or(hn::And(hn::ShiftRight<32>(ab), hn::Set(du, 0x000FFFFFull)), hn::Set(du, 0x00100000ull));
  const VU ml = hn::And(ab, lo32);
  const VU lw0l = mul(ml, w0);
  const VU hw1h = mul(mh, w1h), hw1l = mul(mh, w1), lw1h = mul(ml, w1h), lw1l = mul(ml, w1);
  const VU hw2h = mul(mh, w2h), hw2l = mul(mh, w2), lw2h = mul(ml, w2h);
  // Low 32 bits of Mh * W0 + W0h * bits(a): only the low halves take part.
  const VU top = hn::Add(mul(mh, w0), mul(w0h, ml));
  const VU l3 =
      hn::Add(hn::Add(hn::And(lw1l, lo32), hw2h), hn::Add(hn::ShiftRight<32>(lw2h), hn::ShiftRight<32>(hw2l)));
  const VU l2 =
      hn::Add(hn::Add(hn::And(lw1h, lo32), hn::ShiftRight<32>(lw1l)), hn::Add(hw1l, hn::ShiftRight<32>(l3)));
  const VU l1 =
      hn::Add(hn::Add(hn::And(lw0l, lo32), hw1h), hn::Add(hn::ShiftRight<32>(lw1h), hn::ShiftRight<32>(l2)));
  const VU p0 = hn::Add(hn::AndNot(lo32, hn::Add(hn::ShiftLeft<32>(top), lw0l)), l1);
  const VU q = hn::Or(hn::ShiftLeft<32>(l2), hn::And(l3, lo32));
  // The fraction of a turn in three pieces; the leading piece rounded to the
  // nearest 1/512 gives the table index.
  const V y = hn::BitCast(d, hn::Or(hn::Set(du, 0x3FF0000000000000ull), hn::ShiftRight<12>(p0)));
  const V sh = bitsConst(d, C::kTurnShifter);
  const V z = hn::Add(y, sh);
  const VU j = hn::And(hn::BitCast(du, z), hn::Set(du, 0x1FFull));
  const V tHi = hn::Sub(y, hn::Sub(z, sh));
  const VU m = hn::And(hn::Or(hn::ShiftLeft<40>(p0), hn::ShiftRight<24>(q)), hn::Set(du, 0x000FFFFFFFFFFFFFull));
  const V tMid = hn::Sub(hn::BitCast(d, hn::Or(hn::Set(du, 0x3CB0000000000000ull), m)),
                         bitsConst(d, 0x3CB0000000000000ull));
  const VU lowBits = hn::And(hn::ShiftLeft<28>(l3), hn::Set(du, 0x000FFFFFF0000000ull));
  const V tLow = hn::Sub(hn::BitCast(d, hn::Or(hn::Set(du, 0x3970000000000000ull), lowBits)),
                         bitsConst(d, 0x3970000000000000ull));
  const V s = hn::Add(tHi, tMid);
  const V tLo = hn::Add(hn::Add(hn::Sub(tHi, s), tMid), tLow);
  // To radians with 2*pi in two pieces.
  const V pHi = bitsConst(d, C::kTwoPiHi);
  rHi = hn::Mul(s, pHi);
  V r = hn::MulSub(pHi, s, rHi);
  r = hn::MulAdd(bitsConst(d, C::kTwoPiLo), s, r);
  rLo = hn::MulAdd(pHi, tLo, r);
  return j;
}

// The entry (f0, f1, f2, f3) = {cos - f1, f1, sin, sin low} of turn j.
template <class D, class VU, class V = hn::Vec<D>>
HWY_INLINE void turnEntry(D d, VU j, V f[4]) {
  const hn::RebindToUnsigned<D> du;
  VU w[4];
  loadRows4(du, &kSinTable64[0][0], hn::ShiftLeft<2>(j), w);
  for (int k = 0; k < 4; ++k) f[k] = hn::BitCast(d, w[k]);
}

// sin(2*pi*j/512 + rHi + rLo) from entry j; the cosine of the same angle is
// this with entry (j + 128) mod 512. Each step rounds once, fma where written.
template <class D, class VU, class V = hn::Vec<D>>
HWY_INLINE V turnTableSine(D d, VU j, V rHi, V rLo) {
  using C = vdsin_data_ha;
  V f[4];
  turnEntry(d, j, f);
  const V r2 = hn::Mul(rHi, rHi);
  const V sp = hn::Mul(hn::Mul(hn::MulAdd(bitsConst(d, C::kS5), r2, bitsConst(d, C::kS3)), r2), rHi);
  const V cp = hn::Mul(hn::Add(hn::Mul(hn::MulAdd(bitsConst(d, C::kC6), r2, bitsConst(d, C::kC4)), r2),
                               bitsConst(d, C::kC2)),
                       r2);
  const V cf = hn::Add(f[0], f[1]);
  V acc = hn::MulAdd(rLo, hn::NegMulAdd(rHi, f[2], cf), f[3]);
  acc = hn::MulAdd(sp, cf, acc);
  const V h1 = hn::MulAdd(rHi, f[1], f[2]);
  const V h2 = hn::MulAdd(f[0], rHi, h1);
  const V e2 = hn::MulAdd(rHi, f[0], hn::Sub(h1, h2));
  const V e1 = hn::MulAdd(rHi, f[1], hn::Sub(f[2], h1));
  acc = hn::Add(acc, e2);
  acc = hn::MulAdd(cp, f[2], acc);
  return hn::Add(h2, hn::Add(acc, e1));
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_TURN_TABLE_H
