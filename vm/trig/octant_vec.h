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

#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm::trig {

namespace hn = hwy::HWY_NAMESPACE;

// The vector form of CoutSplit: i (0..63 in 64-bit lanes), r, rl, sp, cp.
template <class D>
struct CoutSplitV {
  hn::Vec<hn::RebindToUnsigned<D>> i;
  hn::Vec<D> r, rl, sp, cp;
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
HWY_INLINE hn::Vec<D> toDouble(D d, VU n) {
  const hn::RebindToUnsigned<D> du;
  const hn::Vec<D> two52 = konst(d, 0x4330000000000000ull);
  const hn::Vec<D> lo = hn::Sub(hn::BitCast(d, hn::Or(hn::And(n, hn::Set(du, 0xFFFFFFFFull)), hn::BitCast(du, two52))), two52);
  const hn::Vec<D> hi32 = hn::Sub(hn::BitCast(d, hn::Or(hn::ShiftRight<32>(n), hn::BitCast(du, two52))), two52);
  return hn::MulAdd(hi32, konst(d, 0x41F0000000000000ull), lo);  // hi * 2^32 exact, one rounding
}

}  // namespace octv

// octantReduce and coutSplit on every lane, in stages, so that a caller with
// several vectors can run each stage on all of them in turn: the stages of
// one vector form a long dependency chain, and placing the chains of several
// vectors side by side lets them overlap.
template <class D>
struct QuarterTurn {
  using V = hn::Vec<D>;
  using VU = hn::Vec<hn::RebindToUnsigned<D>>;
  using MU = hn::Mask<hn::RebindToUnsigned<D>>;
  V a, sg, oHi, oLo;
  VU sBit, e, q;
  MU medium;
  bool allMedium;
  // Huge-branch intermediates.
  V Xh, Xl, c[12], E, S3, G, H;

  // Sign, exponent and the medium branch (x finite with |x| > 2^23 and
  // |x| < 2^30: n the even neighbour of floor(a * 4/pi), a - n * pi/4 with
  // pi/4 in five pieces).
  HWY_INLINE void medium1(D d, V x) {
    using octv::tabV;
    const hn::RebindToUnsigned<D> du;
    const hn::RebindToSigned<D> di;
    const VU bx = hn::BitCast(du, x);
    sBit = hn::ShiftRight<63>(bx);
    a = hn::BitCast(d, hn::And(bx, hn::Set(du, 0x7FFFFFFFFFFFFFFFull)));
    e = hn::And(hn::ShiftRight<52>(bx), hn::Set(du, 0x7FF));
    sg = hn::IfThenElse(hn::RebindMask(d, hn::Eq(sBit, hn::Zero(du))), tabV(d, 2), tabV(d, 3));
    medium = hn::RebindMask(du, hn::Lt(hn::BitCast(di, e), hn::Set(di, 1053)));
    allMedium = hn::AllTrue(du, medium);
    oHi = a;
    oLo = a;
    q = e;
    if (hn::AllFalse(du, medium)) return;
    const V v = hn::Mul(a, tabV(d, 8));
    const VU bv = hn::BitCast(du, v);
    const VU ev = hn::ShiftRight<52>(bv);
    const VU sig32 = hn::Or(hn::And(hn::ShiftRight<21>(bv), hn::Set(du, 0xFFFFFFFFull)), hn::Set(du, 0x80000000ull));
    // Lanes of the other branch shift by 64 or more and give 0.
    const VU nf = hn::Shr(sig32, hn::Sub(hn::Set(du, 1054), ev));
    const VU n = hn::And(hn::Add(nf, hn::And(nf, hn::Set(du, 1))), hn::Set(du, 0xFFFFFFFFull));
    q = hn::ShiftRight<1>(hn::And(hn::Add(nf, hn::Set(du, 1)), hn::Set(du, 0xFFFFFFFFull)));
    const V N = octv::toDouble(d, n);
    const V t1 = hn::Sub(a, hn::Mul(N, tabV(d, 14)));
    V p = hn::Mul(N, tabV(d, 15));
    const V t2 = hn::Sub(t1, p);
    V err = hn::Sub(hn::Sub(t1, t2), p);
    p = hn::Mul(N, tabV(d, 16));
    const V t3 = hn::Sub(t2, p);
    err = hn::Add(err, hn::Sub(hn::Sub(t2, t3), p));
    const V t = hn::Add(err, t3);
    err = hn::Add(err, hn::Sub(t3, t));
    p = hn::Mul(N, tabV(d, 17));
    const V t4 = hn::Sub(t, p);
    err = hn::Add(err, hn::Sub(hn::Sub(t, t4), p));
    const V last = hn::Mul(N, tabV(d, 18));
    const V hi = hn::Mul(t4, sg);
    const V lo = hn::Mul(hn::Sub(err, last), sg);
    oHi = hn::Add(lo, hi);
    oLo = hn::Add(lo, hn::Sub(hi, oHi));
  }

  // Huge branch, first part: X = a * 2^-200 in 26 and 27 bits times the
  // window of nine chunks of 4/pi that the exponent selects, up to the sum
  // whose floor is the whole count.
  HWY_INLINE void huge1(D d) {
    if (allMedium) return;
    const hn::RebindToUnsigned<D> du;
    const V X = hn::BitCast(d, hn::Sub(hn::BitCast(du, a), hn::Set(du, 200ull << 52)));
    Xh = hn::BitCast(d, hn::And(hn::BitCast(du, X), hn::Set(du, ~((1ull << 27) - 1))));
    Xl = hn::Sub(X, Xh);
    VU j = hn::ShiftRight<21>(
        hn::And(hn::Add(hn::Mul(e, hn::Set(du, 83886u)), hn::Set(du, 4206719224u)), hn::Set(du, 0xFFFFFFFFull)));
    j = hn::IfThenZeroElse(medium, j);
    // Chunks j .. j + 8 of the window as rows of four (j + 11 still inside
    // the table).
    {
      TableRows<decltype(du)> rows(du, &__internal_ReductionTab[20], j);
      VU w[4];
      rows.template read<0>(du, w);
      for (int k = 0; k < 4; ++k) c[k] = hn::BitCast(d, w[k]);
      rows.template read<4>(du, w);
      for (int k = 0; k < 4; ++k) c[4 + k] = hn::BitCast(d, w[k]);
      rows.template read<8>(du, w);
      for (int k = 0; k < 4; ++k) c[8 + k] = hn::BitCast(d, w[k]);
    }
    const V A = hn::Mul(Xl, c[0]);
    const V B = hn::Mul(c[1], Xh);
    V S = hn::Add(B, A);
    const V e1 = hn::Add(B, hn::Sub(A, S));
    const V T = hn::Add(e1, S);
    const VU sh = hn::And(hn::Sub(hn::Add(hn::Mul(j, hn::Set(du, 25)), hn::Set(du, 66)), e), hn::Set(du, 63));
    const V Tc = hn::BitCast(d, hn::And(hn::BitCast(du, T), hn::Shl(hn::Set(du, ~0ull), sh)));
    S = hn::Sub(S, Tc);
    const V Dt = hn::Mul(Xl, c[1]);
    const V S2 = hn::Add(Dt, S);
    E = hn::Add(e1, hn::Add(Dt, hn::Sub(S, S2)));
    const V F = hn::Mul(c[2], Xh);
    S3 = hn::Add(F, S2);
    E = hn::Add(E, hn::Add(F, hn::Sub(S2, S3)));
    G = hn::Mul(Xl, c[2]);
    H = hn::Mul(c[3], Xh);
  }

  // Huge branch, second part: the whole count taken off, the remaining
  // products summed with their errors tracked, then times pi/4.
  HWY_INLINE void huge2(D d) {
    using octv::tabV;
    if (allMedium) return;
    const hn::RebindToUnsigned<D> du;
    const V Vv = hn::Add(H, hn::Add(G, hn::Add(E, S3)));
    // floor of a positive double below 2^52 from its bits, shifted as the
    // scalar shift instruction does (count taken modulo 64).
    const VU bV = hn::BitCast(du, Vv);
    const VU eV = hn::ShiftRight<52>(bV);
    const VU sig = hn::Or(hn::And(bV, hn::Set(du, 0x000FFFFFFFFFFFFFull)), hn::Set(du, 0x0010000000000000ull));
    const VU n = hn::Shr(sig, hn::And(hn::Sub(hn::Set(du, 1075), eV), hn::Set(du, 63)));
    S3 = hn::Sub(S3, octv::toDouble(d, n));
    const V S4 = hn::Add(E, S3);
    E = hn::Add(E, hn::Sub(S3, S4));
    V Sk = hn::Add(S4, hn::IfThenElse(hn::RebindMask(d, hn::Eq(hn::And(n, hn::Set(du, 1)), hn::Zero(du))),
                                      tabV(d, 0), tabV(d, 1)));
    const VU hq = hn::ShiftRight<1>(hn::And(hn::Add(n, hn::Set(du, 1)), hn::Set(du, 0xFFFFFFFFull)));
    const V terms[8] = {G,
                        H,
                        hn::Mul(Xl, c[3]),
                        hn::Mul(c[4], Xh),
                        hn::Mul(Xl, c[4]),
                        hn::Mul(c[5], Xh),
                        hn::MulAdd(Xl, c[5], hn::Mul(c[6], Xh)),
                        hn::MulAdd(Xl, c[6], hn::Mul(c[7], Xh))};
    for (const V& term : terms) {
      const V sum = hn::Add(term, Sk);
      E = hn::Add(E, hn::Add(term, hn::Sub(Sk, sum)));
      Sk = sum;
    }
    const V O = hn::MulAdd(Xl, c[7], hn::Mul(c[8], Xh));
    const V S14 = hn::Add(O, Sk);
    const V t = hn::Mul(S14, tabV(d, 4));
    const V hi = hn::Sub(hn::Add(t, S14), t);
    const V lo = hn::Add(E, hn::Add(O, hn::Sub(Sk, hi)));
    const V f = hn::Add(lo, hi);
    const V yl = hn::MulAdd(lo, tabV(d, 6), hn::Mul(f, tabV(d, 7)));
    const V ph = hn::Mul(hi, tabV(d, 6));
    const V y = hn::Add(yl, ph);
    const V hLo = hn::Mul(hn::Add(yl, hn::Sub(ph, y)), sg);
    const V hHi = hn::Mul(y, sg);
    const auto md = hn::RebindMask(d, medium);
    oHi = hn::IfThenElse(md, oHi, hHi);
    oLo = hn::IfThenElse(md, oLo, hLo);
    q = hn::IfThenElse(medium, q, hq);
  }

  // q of a negative argument negated (only q mod 4 is used), then the split
  // for the 64-angle table.
  HWY_INLINE CoutSplitV<D> split(D d) const {
    using octv::konst;
    const hn::RebindToUnsigned<D> du;
    const VU qs = hn::IfThenElse(hn::Eq(sBit, hn::Zero(du)), q, hn::Sub(hn::Zero(du), q));
    const V shifter = konst(d, 0x4338000000000000ull);
    const V zk = hn::Add(hn::Mul(oHi, konst(d, 0x40245F306DC9C883ull)), shifter);
    const V K = hn::Sub(zk, shifter);
    CoutSplitV<D> cs;
    cs.i = hn::And(hn::Add(hn::BitCast(du, zk), hn::ShiftLeft<4>(qs)), hn::Set(du, 63));
    const V t0 = hn::Sub(oHi, hn::Mul(K, konst(d, 0x3FB921FB54400000ull)));
    const V p = hn::Mul(K, konst(d, 0x3D90B4611A600000ull));
    cs.r = hn::Sub(t0, p);
    cs.rl = hn::Add(oLo, hn::Sub(hn::Sub(hn::Sub(t0, cs.r), p), hn::Mul(K, konst(d, 0x3B63198A2E037073ull))));
    const V v = hn::Mul(cs.r, cs.r);
    V sq = hn::MulAdd(konst(d, 0x3EC71DE3A556C734ull), v, konst(d, 0xBF2A01A01A01A01Aull));
    sq = hn::MulAdd(sq, v, konst(d, 0x3F81111111111111ull));
    sq = hn::MulAdd(sq, v, konst(d, 0xBFC5555555555555ull));
    V cq = hn::MulAdd(konst(d, 0x3EFA01A01A01A01Aull), v, konst(d, 0xBF56C16C16C16C17ull));
    cq = hn::MulAdd(cq, v, konst(d, 0x3FA5555555555555ull));
    cq = hn::MulAdd(cq, v, konst(d, 0xBFE0000000000000ull));
    cs.sp = hn::Mul(cs.r, hn::Mul(v, sq));
    cs.cp = hn::Mul(v, cq);
    return cs;
  }
};

// coutSplit on every lane of K vectors, stage by stage.
template <int K, class D, class V = hn::Vec<D>>
HWY_INLINE void coutSplitK(D d, const V* x, CoutSplitV<D>* out) {
  QuarterTurn<D> s[K];
  for (int u = 0; u < K; ++u) s[u].medium1(d, x[u]);
  for (int u = 0; u < K; ++u) s[u].huge1(d);
  for (int u = 0; u < K; ++u) s[u].huge2(d);
  for (int u = 0; u < K; ++u) out[u] = s[u].split(d);
}

// sin(theta_i + r + rl) from the 64-angle table entry i of every lane (the
// cosine is entry i + 16).
template <class D, class VU, class V = hn::Vec<D>>
HWY_INLINE V coutEntryV(D d, VU i, const CoutSplitV<D>& c) {
  const hn::RebindToUnsigned<D> du;
  VU w[4];
  loadRows4(du, &__internal_CoutTab[0][0], hn::ShiftLeft<2>(i), w);
  const V f0 = hn::BitCast(d, w[0]), f1 = hn::BitCast(d, w[1]), f2 = hn::BitCast(d, w[2]), f3 = hn::BitCast(d, w[3]);
  const V cf = hn::Add(f0, f3);
  const V f3r = hn::Mul(f3, c.r), f0r = hn::Mul(f0, c.r);
  const V h1 = hn::Add(f1, f3r);
  const V h2 = hn::Add(h1, f0r);
  V acc = hn::MulAdd(c.rl, hn::NegMulAdd(f1, c.r, cf), f2);
  acc = hn::Add(hn::Add(f3r, hn::Sub(f1, h1)), acc);
  acc = hn::Add(hn::Add(f0r, hn::Sub(h1, h2)), acc);
  acc = hn::Add(acc, hn::Mul(cf, c.sp));
  acc = hn::Add(acc, hn::Mul(f1, c.cp));
  return hn::Add(h2, acc);
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_OCTANT_VEC_H
