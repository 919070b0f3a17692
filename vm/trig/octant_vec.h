// The quarter-turn reduction, the split for the 64-angle table and the
// table reconstruction of octant.cpp and the fast double sine routines, on
// whole vectors: every lane follows the scalar operations one for one (fma
// exactly where the scalar code has one), so each lane's result is the scalar
// routine's bit for bit. Lanes that are not finite beyond 2^23 give
// meaningless values, and every lane reads inside the tables whatever its
// value.
#ifndef OVK_VM_TRIG_OCTANT_VEC_H
#define OVK_VM_TRIG_OCTANT_VEC_H

#include <cstdint>

#include <hwy/highway.h>

#include "vm/trig/multi_vec.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_rows.h"
#include "vm/trig/turn_table.h"

namespace ovk::vm::trig {

namespace hn = hwy::HWY_NAMESPACE;

// The vector form of CoutSplit: i (0..63 in 64-bit lanes), r, rl, sp, cp;
// for K > 0 those of K vectors worked together.
template <class D, int K = 0>
struct CoutSplitV {
  mv::Wide<K, hn::Vec<hn::RebindToUnsigned<D>>> i;
  mv::Wide<K, hn::Vec<D>> r, rl, sp, cp;
};

namespace octv {

template <class D>
HWY_INLINE hn::Vec<D> konst(D d, std::uint64_t bits) {
  const hn::RebindToUnsigned<D> du;
  return hn::BitCast(d, hn::Set(du, bits));
}

template <class D>
HWY_INLINE hn::Vec<D> tabV(D d, int i) {
  return konst(d, __internal_ReductionTab[i]);
}

// Exact conversion of any 64-bit unsigned lane to the nearest double: the
// high half scaled exactly, the sum rounded once.
template <class D, class VU>
HWY_INLINE auto toDouble(D d, const VU& n) {
  const hn::RebindToUnsigned<D> du;
  const hn::Vec<D> two52 = konst(d, 0x4330000000000000ull);
  const auto lo = mv::Sub(mv::BitCast(d, mv::Or(mv::And(n, hn::Set(du, 0xFFFFFFFFull)), hn::BitCast(du, two52))), two52);
  const auto hi32 = mv::Sub(mv::BitCast(d, mv::Or(mv::ShiftRight<32>(n), hn::BitCast(du, two52))), two52);
  return mv::MulAdd(hi32, konst(d, 0x41F0000000000000ull), lo);  // hi * 2^32 exact, one rounding
}

}  // namespace octv

// octantReduce and coutSplit on every lane of one vector (K = 0) or of K
// vectors worked together (their dependency chains interleaved instruction
// by instruction), in stages.
template <class D, int K = 0>
struct QuarterTurn {
  using V = mv::Wide<K, hn::Vec<D>>;
  using VU = mv::Wide<K, hn::Vec<hn::RebindToUnsigned<D>>>;
  using MU = mv::Wide<K, hn::Mask<hn::RebindToUnsigned<D>>>;
  V a, sg, oHi, oLo;
  VU e, q;
  MU medium;
  bool allMedium;
  // Huge-branch intermediates.
  V Xh, Xl, c[9], E, S3, G, H;

  // Sign, exponent and the medium branch (x finite with |x| > 2^23 and
  // |x| < 2^30: n the even neighbour of floor(a * 4/pi), a - n * pi/4 with
  // pi/4 in five pieces).
  HWY_INLINE void medium1(D d, const V& x) {
    using octv::konst;
    using octv::tabV;
    const hn::RebindToUnsigned<D> du;
    const VU bx = mv::BitCast(du, x);
    a = mv::BitCast(d, mv::And(bx, hn::Set(du, 0x7FFFFFFFFFFFFFFFull)));
    e = mv::And(mv::ShiftRight<52>(bx), hn::Set(du, 0x7FF));
    // +1 or -1 (tabV 2 and 3) with the sign of x.
    sg = mv::BitCast(d, mv::Or(mv::And(bx, hn::Set(du, 0x8000000000000000ull)), hn::BitCast(du, tabV(d, 2))));
    // Exponent below 1053: |x| below 2^30 (not NaN).
    medium = mv::RebindMask(du, mv::Lt(a, konst(d, 0x41D0000000000000ull)));
    allMedium = mv::AllTrue(du, medium);
    oHi = a;
    oLo = a;
    q = e;
    if (mv::AllFalse(du, medium)) return;
    const V v = mv::Mul(a, tabV(d, 8));
    const VU bv = mv::BitCast(du, v);
    const VU ev = mv::ShiftRight<52>(bv);
    const VU sig32 = mv::Or(mv::And(mv::ShiftRight<21>(bv), hn::Set(du, 0xFFFFFFFFull)), hn::Set(du, 0x80000000ull));
    // Lanes of the other branch shift by 64 or more and give 0.
    const VU nf = mv::Shr(sig32, mv::Sub(hn::Set(du, 1054), ev));
    const VU n = mv::And(mv::Add(nf, mv::And(nf, hn::Set(du, 1))), hn::Set(du, 0xFFFFFFFFull));
    q = mv::ShiftRight<1>(mv::And(mv::Add(nf, hn::Set(du, 1)), hn::Set(du, 0xFFFFFFFFull)));
    const V N = octv::toDouble(d, n);
    const V t1 = mv::Sub(a, mv::Mul(N, tabV(d, 14)));
    V p = mv::Mul(N, tabV(d, 15));
    const V t2 = mv::Sub(t1, p);
    V err = mv::Sub(mv::Sub(t1, t2), p);
    p = mv::Mul(N, tabV(d, 16));
    const V t3 = mv::Sub(t2, p);
    err = mv::Add(err, mv::Sub(mv::Sub(t2, t3), p));
    const V t = mv::Add(err, t3);
    err = mv::Add(err, mv::Sub(t3, t));
    p = mv::Mul(N, tabV(d, 17));
    const V t4 = mv::Sub(t, p);
    err = mv::Add(err, mv::Sub(mv::Sub(t, t4), p));
    const V last = mv::Mul(N, tabV(d, 18));
    const V hi = mv::Mul(t4, sg);
    const V lo = mv::Mul(mv::Sub(err, last), sg);
    oHi = mv::Add(lo, hi);
    oLo = mv::Add(lo, mv::Sub(hi, oHi));
  }

  // Huge branch, first part: X = a * 2^-200 in 26 and 27 bits times the
  // window of nine chunks of 4/pi that the exponent selects, up to the sum
  // whose floor is the whole count.
  HWY_INLINE void huge1(D d) {
    if (allMedium) return;
    const hn::RebindToUnsigned<D> du;
    const V X = mv::BitCast(d, mv::Sub(mv::BitCast(du, a), hn::Set(du, 200ull << 52)));
    Xh = mv::BitCast(d, mv::And(mv::BitCast(du, X), hn::Set(du, ~((1ull << 27) - 1))));
    Xl = mv::Sub(X, Xh);
    VU j = mv::ShiftRight<21>(
        mv::And(mv::Add(mv::Mul(e, hn::Set(du, 83886u)), hn::Set(du, 4206719224u)), hn::Set(du, 0xFFFFFFFFull)));
    j = mv::IfThenZeroElse(medium, j);
    // Chunks j .. j + 8 of the window as rows of four. Chunk j + 8 comes from
    // the row at j + 5: the table ends at chunk j + 8 of the largest window,
    // so no read may pass it.
    {
      mv::Rows<decltype(du), VU> rows(du, &__internal_ReductionTab[20], j);
      VU w[4];
      rows.template read<0>(du, w);
      for (int k = 0; k < 4; ++k) c[k] = mv::BitCast(d, w[k]);
      rows.template read<4>(du, w);
      for (int k = 0; k < 4; ++k) c[4 + k] = mv::BitCast(d, w[k]);
      rows.template read<5>(du, w);
      c[8] = mv::BitCast(d, w[3]);
    }
    const V A = mv::Mul(Xl, c[0]);
    const V B = mv::Mul(c[1], Xh);
    V S = mv::Add(B, A);
    const V e1 = mv::Add(B, mv::Sub(A, S));
    const V T = mv::Add(e1, S);
    const VU sh = mv::And(mv::Sub(mv::Add(mv::Mul(j, hn::Set(du, 25)), hn::Set(du, 66)), e), hn::Set(du, 63));
    const V Tc = mv::BitCast(d, mv::And(mv::BitCast(du, T), mv::Shl(hn::Set(du, ~0ull), sh)));
    S = mv::Sub(S, Tc);
    const V Dt = mv::Mul(Xl, c[1]);
    const V S2 = mv::Add(Dt, S);
    E = mv::Add(e1, mv::Add(Dt, mv::Sub(S, S2)));
    const V F = mv::Mul(c[2], Xh);
    S3 = mv::Add(F, S2);
    E = mv::Add(E, mv::Add(F, mv::Sub(S2, S3)));
    G = mv::Mul(Xl, c[2]);
    H = mv::Mul(c[3], Xh);
  }

  // Huge branch, second part: the whole count taken off, the remaining
  // products summed with their errors tracked, then times pi/4.
  HWY_INLINE void huge2(D d) {
    using octv::tabV;
    if (allMedium) return;
    const hn::RebindToUnsigned<D> du;
    const V Vv = mv::Add(H, mv::Add(G, mv::Add(E, S3)));
    // floor of a positive double below 2^52 from its bits, shifted as the
    // scalar shift instruction does (count taken modulo 64).
    const VU bV = mv::BitCast(du, Vv);
    const VU eV = mv::ShiftRight<52>(bV);
    const VU sig = mv::Or(mv::And(bV, hn::Set(du, 0x000FFFFFFFFFFFFFull)), hn::Set(du, 0x0010000000000000ull));
    const VU n = mv::Shr(sig, mv::And(mv::Sub(hn::Set(du, 1075), eV), hn::Set(du, 63)));
    S3 = mv::Sub(S3, octv::toDouble(d, n));
    const V S4 = mv::Add(E, S3);
    E = mv::Add(E, mv::Sub(S3, S4));
    V Sk = mv::Add(S4, mv::IfThenElse(mv::RebindMask(d, mv::Eq(mv::And(n, hn::Set(du, 1)), hn::Zero(du))),
                                      tabV(d, 0), tabV(d, 1)));
    const VU hq = mv::ShiftRight<1>(mv::And(mv::Add(n, hn::Set(du, 1)), hn::Set(du, 0xFFFFFFFFull)));
    // Each term formed just before it is added (fewer live registers).
    const auto add = [&](const V& term) {
      const V sum = mv::Add(term, Sk);
      E = mv::Add(E, mv::Add(term, mv::Sub(Sk, sum)));
      Sk = sum;
    };
    add(G);
    add(H);
    add(mv::Mul(Xl, c[3]));
    add(mv::Mul(c[4], Xh));
    add(mv::Mul(Xl, c[4]));
    add(mv::Mul(c[5], Xh));
    add(mv::MulAdd(Xl, c[5], mv::Mul(c[6], Xh)));
    add(mv::MulAdd(Xl, c[6], mv::Mul(c[7], Xh)));
    const V O = mv::MulAdd(Xl, c[7], mv::Mul(c[8], Xh));
    const V S14 = mv::Add(O, Sk);
    const V t = mv::Mul(S14, tabV(d, 4));
    const V hi = mv::Sub(mv::Add(t, S14), t);
    const V lo = mv::Add(E, mv::Add(O, mv::Sub(Sk, hi)));
    const V f = mv::Add(lo, hi);
    const V yl = mv::MulAdd(lo, tabV(d, 6), mv::Mul(f, tabV(d, 7)));
    const V ph = mv::Mul(hi, tabV(d, 6));
    const V y = mv::Add(yl, ph);
    const V hLo = mv::Mul(mv::Add(yl, mv::Sub(ph, y)), sg);
    const V hHi = mv::Mul(y, sg);
    const auto md = mv::RebindMask(d, medium);
    oHi = mv::IfThenElse(md, oHi, hHi);
    oLo = mv::IfThenElse(md, oLo, hLo);
    q = mv::IfThenElse(medium, q, hq);
  }

  // q of a negative argument (sg = -1) negated (only q mod 4 is used), then
  // the split for the 64-angle table.
  // rest: what the split adds to oLo to form rl.
  HWY_INLINE CoutSplitV<D, K> split(D d, V& rest) const {
    using octv::konst;
    const hn::RebindToUnsigned<D> du;
    const hn::RebindToSigned<D> di;
    const VU qs = mv::BitCast(du, mv::IfNegativeThenElse(mv::BitCast(di, sg), mv::BitCast(di, mv::Sub(hn::Zero(du), q)),
                                                         mv::BitCast(di, q)));
    const hn::Vec<D> shifter = konst(d, 0x4338000000000000ull);
    const V zk = mv::Add(mv::Mul(oHi, konst(d, 0x40245F306DC9C883ull)), shifter);
    const V K0 = mv::Sub(zk, shifter);
    CoutSplitV<D, K> cs;
    cs.i = mv::And(mv::Add(mv::BitCast(du, zk), mv::ShiftLeft<4>(qs)), hn::Set(du, 63));
    const V t0 = mv::Sub(oHi, mv::Mul(K0, konst(d, 0x3FB921FB54400000ull)));
    const V p = mv::Mul(K0, konst(d, 0x3D90B4611A600000ull));
    cs.r = mv::Sub(t0, p);
    rest = mv::Sub(mv::Sub(mv::Sub(t0, cs.r), p), mv::Mul(K0, konst(d, 0x3B63198A2E037073ull)));
    cs.rl = mv::Add(oLo, rest);
    const V v = mv::Mul(cs.r, cs.r);
    V sq = mv::MulAdd(konst(d, 0x3EC71DE3A556C734ull), v, konst(d, 0xBF2A01A01A01A01Aull));
    sq = mv::MulAdd(sq, v, konst(d, 0x3F81111111111111ull));
    sq = mv::MulAdd(sq, v, konst(d, 0xBFC5555555555555ull));
    V cq = mv::MulAdd(konst(d, 0x3EFA01A01A01A01Aull), v, konst(d, 0xBF56C16C16C16C17ull));
    cq = mv::MulAdd(cq, v, konst(d, 0x3FA5555555555555ull));
    cq = mv::MulAdd(cq, v, konst(d, 0xBFE0000000000000ull));
    cs.sp = mv::Mul(cs.r, mv::Mul(v, sq));
    cs.cp = mv::Mul(v, cq);
    return cs;
  }

  HWY_INLINE CoutSplitV<D, K> split(D d) const {
    V rest;
    return split(d, rest);
  }

  HWY_INLINE CoutSplitV<D, K> run(D d, const V& x) {
    medium1(d, x);
    huge1(d);
    huge2(d);
    return split(d);
  }
};

// The quarter-turn reduction of lanes beyond 2^30 from the exact fraction of
// a turn instead of the chunk sums: the octant count modulo 8 and the
// fraction F in [-1, 1) come from the turn fraction's bits, the angle
// A = F * pi/4 in two words (relative error below 2^-100). The chunk sums
// round their hi + lo within 2^-75.7 |A| of the exact angle (their own pi/4 in
// two pieces and three rounded terms; measured over 30 million arguments of
// every exponent), so with a bound D = 2^-68 |A| + 2^-70 on the distance
// between the two:
// - the count (a floor of a sum within 2^-18.4 of the exact count) is the
//   exact one whenever the fraction lies at least 2^-14 from an octant
//   boundary;
// - hi, the rounding of that sum, is the rounding of every value within D of
//   A when the ends A - D and A + D round alike;
// - lo, the rounding of the sum minus hi, lies between the roundings of
//   A - hi - D and A - hi + D (rounding is monotonic).
// Lanes where the first two fail are not sure; the caller evaluates the rest
// at both ends of lo (the evaluation is monotonic in lo) and keeps lanes whose
// two results agree. Lanes below 2^30 take the scalar routine's own
// five-piece reduction, exactly.
template <class D, int K = 0>
struct QuarterTurnExact {
  using V = mv::Wide<K, hn::Vec<D>>;
  using VU = mv::Wide<K, hn::Vec<hn::RebindToUnsigned<D>>>;
  using MU = mv::Wide<K, hn::Mask<hn::RebindToUnsigned<D>>>;
  QuarterTurn<D, K> base;
  V loB;    // the other end of lo (base.oLo holds one end)
  MU sure;  // lanes whose hi and count are the scalar routine's

  HWY_INLINE void reduce(D d, const V& x) {
    using octv::konst;
    const hn::RebindToUnsigned<D> du;
    base.medium1(d, x);
    loB = base.oLo;
    sure = mv::map([du](const auto&) { return hn::FirstN(du, hn::Lanes(du)); }, base.e);
    if (base.allMedium) return;
    VU p0, q;
    turnFraction(du, base.a, p0, q);
    // The octant count modulo 8 and the fraction's bits u (2^-64) and v (2^-128).
    const VU n8 = mv::ShiftRight<61>(p0);
    const VU u = mv::Or(mv::ShiftLeft<3>(p0), mv::ShiftRight<61>(q));
    const VU v = mv::ShiftLeft<3>(q);
    // The top 14 bits of u all 0 or all 1 (within 2^-14 of an octant
    // boundary): no two neighbours among them differ.
    const MU edge = mv::Eq(mv::ShiftRight<51>(mv::Xor(u, mv::ShiftLeft<1>(u))), hn::Zero(du));
    // The masks and exponents below as double operands: GCC takes those from
    // memory, integer ones it builds in a general register each time.
    // F as three exact terms, 1 taken off the leading one for an odd count:
    // with y in [1, 2) from the top bits, the leading term is y - 1 or y - 2
    // (bit 61 of p0, the count's lowest, moved to the sign), exact either way.
    const hn::RebindToSigned<D> di;
    const hn::Vec<D> one = konst(d, 0x3FF0000000000000ull);
    const V oneOrTwo = mv::BitCast(d, mv::IfNegativeThenElse(mv::BitCast(di, mv::ShiftLeft<2>(p0)),
                                                             hn::BitCast(di, konst(d, 0x4000000000000000ull)),
                                                             hn::BitCast(di, one)));
    const V tHi = mv::Sub(mv::Or(mv::BitCast(d, mv::ShiftRight<12>(u)), one), oneOrTwo);
    const V mid = mv::And(mv::BitCast(d, mv::Or(mv::ShiftLeft<40>(u), mv::ShiftRight<24>(v))),
                          konst(d, 0x000FFFFFFFFFFFFFull));
    const hn::Vec<D> eMid = konst(d, 0x3CB0000000000000ull), eLow = konst(d, 0x3970000000000000ull);
    const V tMid = mv::Sub(mv::Or(mid, eMid), eMid);
    const V low = mv::And(mv::BitCast(d, mv::ShiftLeft<28>(v)), konst(d, 0x000FFFFFF0000000ull));
    const V tLow = mv::Sub(mv::Or(low, eLow), eLow);
    const V s = mv::Add(tHi, tMid);
    const V tLo = mv::Add(mv::Add(mv::Sub(tHi, s), tMid), tLow);
    // A = ah + al with pi/4 in two words.
    const hn::Vec<D> p0h = konst(d, 0x3FE921FB54442D18ull), p0l = konst(d, 0x3C81A62633145C07ull);
    const V ah = mv::Mul(s, p0h);
    V al = mv::MulSub(p0h, s, ah);
    al = mv::MulAdd(p0l, s, al);
    al = mv::MulAdd(p0h, tLo, al);
    const V y = mv::Add(ah, al);
    // 2^-68 |A| + 2^-70: the absolute part covers rounding errors of the
    // chunk sums at the magnitude of the whole count (below 2^32, their
    // errors tracked to about 2^-72), should they not cancel.
    const V bound = mv::MulAdd(mv::Abs(y), konst(d, 0x3BB0000000000000ull), konst(d, 0x3B90000000000000ull));
    const auto same = mv::Eq(mv::Add(ah, mv::Sub(al, bound)), mv::Add(ah, mv::Add(al, bound)));
    const V rest = mv::Sub(al, mv::Sub(y, ah));  // A - y, rounded
    const V loA = mv::Mul(mv::Sub(rest, bound), base.sg);
    const V loHi = mv::Mul(mv::Add(rest, bound), base.sg);
    const VU hq = mv::ShiftRight<1>(mv::And(mv::Add(n8, hn::Set(du, 1)), hn::Set(du, 7)));
    const auto md = mv::RebindMask(d, base.medium);
    base.oHi = mv::IfThenElse(md, base.oHi, mv::Mul(y, base.sg));
    base.oLo = mv::IfThenElse(md, base.oLo, loA);
    loB = mv::IfThenElse(md, loB, loHi);
    base.q = mv::IfThenElse(base.medium, base.q, hq);
    sure = mv::Or(base.medium, mv::AndNot(edge, mv::RebindMask(du, same)));
  }
};

// sin(theta_i + r + rl) at the entries i + kOffset (0 for the sine, 16 for
// the cosine) of every lane of K vectors, by the exact quarter-turn reduction;
// out[k][u] the result of offset k for vector u. Returns false when a finite
// lane beyond 2^30 could not be proven to give the scalar routine's result
// (then out holds meaningless values in that lane).
template <int K, unsigned... kOffset, class D, class V = hn::Vec<D>>
HWY_INLINE bool coutExactK(D d, const V* x, V* const* out) {
  constexpr int kW = K == 1 ? 0 : K;
  constexpr unsigned kOff[] = {kOffset...};
  const hn::RebindToUnsigned<D> du;
  QuarterTurnExact<D, kW> qt;
  qt.reduce(d, mv::join<kW>(x));
  typename QuarterTurn<D, kW>::V rest;
  const CoutSplitV<D, kW> c = qt.base.split(d, rest);
  const auto rlB = mv::Add(qt.loB, rest);
  // Lanes that must be proven: finite beyond 2^30 (the others follow the
  // scalar routine's own operations, or the caller replaces them).
  const auto huge = mv::AndNot(mv::RebindMask(du, qt.base.medium),
                               mv::Not(mv::Eq(qt.base.e, hn::Set(du, 0x7FF))));
  auto ok = mv::Or(mv::Not(huge), qt.sure);
  for (int k = 0; k < static_cast<int>(sizeof...(kOffset)); ++k) {
    const auto idx = mv::And(mv::Add(c.i, hn::Set(du, kOff[k])), hn::Set(du, 63));
    const auto parts = coutEntryParts(d, idx, c);
    const auto ya = parts.finish(c, c.rl);
    const auto yb = parts.finish(c, rlB);
    ok = mv::And(ok, mv::Or(mv::Not(huge), mv::RebindMask(du, mv::Eq(ya, yb))));
    for (int u = 0; u < K; ++u) out[k][u] = mv::part(ya, u);
  }
  return mv::AllTrue(du, ok);
}

// The same by the chunk sums, operation for operation as the scalar routine.
template <int K, unsigned... kOffset, class D, class V = hn::Vec<D>>
HWY_INLINE void coutChunksK(D d, const V* x, V* const* out) {
  constexpr int kW = K == 1 ? 0 : K;
  constexpr unsigned kOff[] = {kOffset...};
  const hn::RebindToUnsigned<D> du;
  QuarterTurn<D, kW> qt;
  const CoutSplitV<D, kW> c = qt.run(d, mv::join<kW>(x));
  for (int k = 0; k < static_cast<int>(sizeof...(kOffset)); ++k) {
    const auto y = coutEntryW(d, mv::And(mv::Add(c.i, hn::Set(du, kOff[k])), hn::Set(du, 63)), c);
    for (int u = 0; u < K; ++u) out[k][u] = mv::part(y, u);
  }
}

template <int K, unsigned... kOffset, class D, class V = hn::Vec<D>>
HWY_NOINLINE void coutChunksOutOfLine(D d, const V* x, V* const* out) {
  coutChunksK<K, kOffset...>(d, x, out);
}

// The exact reduction where it is proven, the chunk sums (out of line) for
// the whole K vectors where it is not (rare: lanes within 2^-14 of an octant
// boundary or close to a rounding boundary).
template <int K, unsigned... kOffset, class D, class V = hn::Vec<D>>
HWY_INLINE void coutK(D d, const V* x, V* const* out) {
  const bool proven = coutExactK<K, kOffset...>(d, x, out);
  if (HWY_LIKELY(proven)) return;
  coutChunksOutOfLine<K, kOffset...>(d, x, out);
}

// coutSplit on every lane of K vectors worked together.
template <int K, class D, class V = hn::Vec<D>>
HWY_INLINE CoutSplitV<D, K == 1 ? 0 : K> coutSplitW(D d, const V* x) {
  constexpr int kW = K == 1 ? 0 : K;
  QuarterTurn<D, kW> s;
  return s.run(d, mv::join<kW>(x));
}

// Part u of a split of several vectors.
template <class D, int K>
HWY_INLINE CoutSplitV<D> splitPart(const CoutSplitV<D, K>& c, int u) {
  return {mv::part(c.i, u), mv::part(c.r, u), mv::part(c.rl, u), mv::part(c.sp, u), mv::part(c.cp, u)};
}

// coutSplit on every lane of K vectors.
template <int K, class D, class V = hn::Vec<D>>
HWY_INLINE void coutSplitK(D d, const V* x, CoutSplitV<D>* out) {
  const auto c = coutSplitW<K>(d, x);
  for (int u = 0; u < K; ++u) out[u] = splitPart(c, u);
}

// The parts of sin(theta_i + r + rl) that do not depend on rl, from the
// entry's words f0 .. f3.
template <class D, int K>
struct CoutEntryParts {
  using V = mv::Wide<K, hn::Vec<D>>;
  V f1, f2, cf, f3r, f0r, h1, h2;
  HWY_INLINE CoutEntryParts(const V& f0, const V& f1in, const V& f2in, const V& f3, const CoutSplitV<D, K>& c)
      : f1(f1in), f2(f2in) {
    cf = mv::Add(f0, f3);
    f3r = mv::Mul(f3, c.r);
    f0r = mv::Mul(f0, c.r);
    h1 = mv::Add(f1, f3r);
    h2 = mv::Add(h1, f0r);
  }
  // The sum for a given rl; every step is non-decreasing in the previous one,
  // and the first is monotonic in rl, so the result is monotonic in rl.
  HWY_INLINE V finish(const CoutSplitV<D, K>& c, const V& rl) const {
    V acc = mv::MulAdd(rl, mv::NegMulAdd(f1, c.r, cf), f2);
    acc = mv::Add(mv::Add(f3r, mv::Sub(f1, h1)), acc);
    acc = mv::Add(mv::Add(f0r, mv::Sub(h1, h2)), acc);
    acc = mv::Add(acc, mv::Mul(cf, c.sp));
    acc = mv::Add(acc, mv::Mul(f1, c.cp));
    return mv::Add(h2, acc);
  }
};

template <class D, int K, class VU>
HWY_INLINE CoutEntryParts<D, K> coutEntryParts(D d, const VU& i, const CoutSplitV<D, K>& c) {
  const hn::RebindToUnsigned<D> du;
  VU w[4];
  mv::rows4(du, &__internal_CoutTab[0][0], mv::ShiftLeft<2>(i), w);
  return CoutEntryParts<D, K>(mv::BitCast(d, w[0]), mv::BitCast(d, w[1]), mv::BitCast(d, w[2]),
                              mv::BitCast(d, w[3]), c);
}

// sin(theta_i + r + rl) from the 64-angle table entry i of every lane (the
// cosine is entry i + 16), on one vector or K worked together.
template <class D, int K, class VU>
HWY_INLINE mv::Wide<K, hn::Vec<D>> coutEntryW(D d, const VU& i, const CoutSplitV<D, K>& c) {
  return coutEntryParts(d, i, c).finish(c, c.rl);
}

template <class D, class VU, class V = hn::Vec<D>>
HWY_INLINE V coutEntryV(D d, VU i, const CoutSplitV<D>& c) {
  return coutEntryW<D, 0>(d, i, c);
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_OCTANT_VEC_H
