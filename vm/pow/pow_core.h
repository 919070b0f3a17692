// Vector cores of the single-precision power kernels, shared by x^y and
// x^c. Each takes eight (or sixteen) bases a and exponents b, returns the
// float results and marks the lanes whose product z = b * ln a lies outside
// the class's range (NaN z included); the caller adds its own input tests.
// The bases of unmarked lanes are positive normal floats.
#ifndef OVK_VM_POW_POW_CORE_H
#define OVK_VM_POW_POW_CORE_H

#include <hwy/highway.h>

#include "vm/pow/tables.h"
#include "vm/root/estimate.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {

namespace hn = hwy::HWY_NAMESPACE;

// Lanes whose base is not a positive normal float below the largest one, or
// whose exponent is infinite or NaN.
template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> powInputSpecial(D d, V a, V b) {
  const hn::RebindToSigned<D> di;
  const auto ta = hn::Sub(hn::BitCast(di, a), hn::Set(di, static_cast<int32_t>(0x80800000u)));
  const auto tb = hn::And(hn::BitCast(di, b), hn::Set(di, 0x7FFFFFFF));
  return hn::RebindMask(d, hn::Or(hn::Gt(ta, hn::Set(di, -16777218)), hn::Gt(tb, hn::Set(di, 0x7F7FFFFF))));
}

// e^z in double for |z| below about 700, from 2^(j/2048) (scaled table) and
// a linear interpolation: relative error within about 7.2e-9, enough for
// float results rounded once. The double power passes the table whose entry
// 0 is exactly 1.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD expByTable(DD dd, VD z, const double* table = powtab::kPowExpTab) {
  const hn::RebindToSigned<DD> di;
  using namespace powtab;
  const VD W = hn::Mul(z, hn::Set(dd, fromBitsC(0x40A71547652B82FEull)));
  const VD shifter = hn::Set(dd, fromBitsC(0x4338000000000000ull));
  const VD S = hn::Add(hn::Sub(W, hn::Set(dd, 0.5)), shifter);
  const VD k = hn::Sub(S, shifter);
  const auto sb = hn::BitCast(di, S);
  const auto j = hn::And(sb, hn::Set(di, 0x7FF));
  const VD Ej = hn::GatherIndex(dd, table, j);
  const VD V = hn::MulAdd(hn::Mul(hn::Sub(W, k), hn::Set(dd, fromBitsC(0x3F362F3904051FA1ull))), Ej, Ej);
  const auto scale = hn::And(hn::ShiftLeft<41>(sb), hn::Set(di, static_cast<int64_t>(0xFFF0000000000000ull)));
  return hn::BitCast(dd, hn::Add(hn::BitCast(di, V), scale));
}

// ln w for positive normal doubles w, by the same table as the power kernels'
// high-accuracy logarithm: absolute error about 2^-38 (the cubic in
// t = m r / 1024 - 1, |t| < 2^-9), so meant for float results of functions
// whose logarithm stays away from zero.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD lnByTable(DD dd, VD w) {
  using namespace powtab;
  const hn::RebindToSigned<DD> di;
  const auto bits = hn::BitCast(di, w);
  const VD two52 = hn::Set(dd, 4503599627370496.0);
  const VD eb = hn::Sub(hn::BitCast(dd, hn::Or(hn::ShiftRight<52>(bits), hn::BitCast(di, two52))), two52);
  const auto frac = hn::And(bits, hn::Set(di, 0x000FFFFFFFFFFFFFll));
  const VD M = hn::BitCast(dd, hn::Or(frac, hn::Set(di, 0x3F50000000000000ll)));
  const VD m = hn::BitCast(dd, hn::Or(frac, hn::Set(di, 0x3FF0000000000000ll)));
  const hn::Rebind<float, DD> df;
  const VD r = hn::Round(hn::Mul(hn::PromoteTo(dd, rcpEstimate14(df, hn::DemoteTo(df, m))), hn::Set(dd, 1024.0)));
  const VD e = hn::Sub(eb, hn::IfThenElse(hn::Gt(r, hn::Set(dd, 724.0)), hn::Set(dd, 1023.0), hn::Set(dd, 1022.0)));
  const auto idx = hn::And(hn::BitCast(di, hn::Add(r, hn::Set(dd, 4503599627370496.0 - 512.0))), hn::Set(di, 0x3FF));
  const VD t = hn::MulSub(M, r, hn::Set(dd, 1.0));
  VD L = hn::Add(t, hn::Mul(hn::MulAdd(t, hn::Set(dd, fromBitsC(0x3FD55555555543C5ull)),
                                       hn::Set(dd, fromBitsC(0xBFDFFFFFFFFFF81Full))),
                            hn::Mul(t, t)));
  L = hn::Add(L, hn::GatherIndex(dd, kPowLnTab, idx));
  return hn::Add(L, hn::Mul(e, hn::Set(dd, fromBitsC(0x3FE62E42FEFA39EFull))));
}

// High accuracy: ln a in double from the rounded reciprocal r of the
// significand (a 513-entry table and a cubic in m * r - 1), the product with
// b in double, and 2^(z / ln 2) by linear interpolation in a 2048-entry table
// scaled so that the interpolation error is centred.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD powHaHalf(DD dd, VD A, VD B, VD R, VD E, hn::Vec<hn::RebindToSigned<DD>> idx, VD& z) {
  const hn::RebindToSigned<DD> di;
  using namespace powtab;
  const VD M = hn::BitCast(dd, hn::Or(hn::And(hn::BitCast(di, A), hn::Set(di, 0x000FFFFFFFFFFFFFll)),
                                      hn::Set(di, 0x3F50000000000000ll)));
  const VD t = hn::MulSub(M, R, hn::Set(dd, 1.0));
  VD L = hn::Add(t, hn::Mul(hn::MulAdd(t, hn::Set(dd, fromBitsC(0x3FD55555555543C5ull)),
                                       hn::Set(dd, fromBitsC(0xBFDFFFFFFFFFF81Full))),
                            hn::Mul(t, t)));
  L = hn::Add(L, hn::GatherIndex(dd, kPowLnTab, idx));
  L = hn::Add(L, hn::Mul(E, hn::Set(dd, fromBitsC(0x3FE62E42FEFA39EFull))));
  z = hn::Mul(L, B);
  return expByTable(dd, z);
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V powHaCore(D d, V a, V b, hn::Mask<D>& outOfRange) {
  const hn::RebindToSigned<D> di;
  const auto ab = hn::BitCast(di, a);
  // r = 1024 / m rounded to an integer in 512..1024 from an estimate within
  // 2^-14, so that |m * r / 1024 - 1| < 2^-9.
  const V mf = hn::BitCast(d, hn::Or(hn::And(ab, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F800000)));
  const V rf = hn::Round(hn::Mul(rcpEstimate14(d, mf), hn::Set(d, 1024.0f)));
  const auto ri = hn::ConvertTo(di, rf);
  const auto big = hn::Gt(ri, hn::Set(di, 724));
  const auto ei = hn::Sub(hn::And(hn::ShiftRight<23>(ab), hn::Set(di, 0xFF)),
                          hn::IfThenElse(big, hn::Set(di, 127), hn::Set(di, 126)));
  const V ef = hn::ConvertTo(d, ei);
  const auto idx = hn::Sub(ri, hn::Set(di, 512));

  const hn::Half<D> dh;
  const hn::Half<decltype(di)> dih;
  const hn::Rebind<double, decltype(dh)> dd;
  const hn::Rebind<int64_t, decltype(dh)> di64;
  hn::Vec<decltype(dd)> zl, zh;
  const auto rl = powHaHalf(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, a)), hn::PromoteTo(dd, hn::LowerHalf(dh, b)),
                            hn::PromoteTo(dd, hn::LowerHalf(dh, rf)), hn::PromoteTo(dd, hn::LowerHalf(dh, ef)),
                            hn::PromoteTo(di64, hn::LowerHalf(dih, idx)), zl);
  const auto rh = powHaHalf(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, a)), hn::PromoteTo(dd, hn::UpperHalf(dh, b)),
                            hn::PromoteTo(dd, hn::UpperHalf(dh, rf)), hn::PromoteTo(dd, hn::UpperHalf(dh, ef)),
                            hn::PromoteTo(di64, hn::UpperHalf(dih, idx)), zh);
  // |z| >= 103.97210693359375 (upper word above 0x4059FE36) or NaN.
  const auto bound = hn::Set(dd, powtab::fromBitsC(0x4059FE3700000000ull));
  const auto one = hn::Set(dd, 1.0);
  const auto fl = hn::IfThenZeroElse(hn::Lt(hn::Abs(zl), bound), one);
  const auto fh = hn::IfThenZeroElse(hn::Lt(hn::Abs(zh), bound), one);
  const V flags = hn::Combine(d, hn::DemoteTo(dh, fh), hn::DemoteTo(dh, fl));
  outOfRange = hn::Gt(flags, hn::Zero(d));
  return hn::Combine(d, hn::DemoteTo(dh, rh), hn::DemoteTo(dh, rl));
}

// 2^k * p from the shifted k and the polynomial value: integer addition on
// the exponent field.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V scaleByShifted(D d, V kf, V p) {
  const hn::RebindToSigned<D> di;
  return hn::BitCast(d, hn::Add(hn::ShiftLeft<23>(hn::BitCast(di, kf)), hn::BitCast(di, p)));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> magnitudeAbove(D d, V z, int32_t boundBits) {
  const hn::RebindToSigned<D> di;
  return hn::RebindMask(d, hn::Gt(hn::BitCast(di, hn::Abs(z)), hn::Set(di, boundBits)));
}

// Lower accuracy: ln a as a float pair from a 65-entry reciprocal table and a
// cubic, the product with b in float pairs, and a quintic exponential.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V powLaCore(D d, V a, V b, hn::Mask<D>& outOfRange) {
  using namespace powtab;
  const hn::RebindToSigned<D> di;
  const auto ab = hn::BitCast(di, a);
  const auto i = hn::ShiftRight<17>(hn::Add(hn::And(ab, hn::Set(di, 0x007F0000)), hn::Set(di, 0x00010000)));
  // One row {Th, Tl, rc, 0} per lane, loaded whole and transposed.
  const hn::RebindToUnsigned<D> du;
  hn::Vec<decltype(du)> w[4];
  trig::loadRows4(du, reinterpret_cast<const std::uint32_t*>(&kPowLaRcpTab[0][0]), hn::BitCast(du, hn::ShiftLeft<2>(i)), w);
  const V Th = hn::BitCast(d, w[0]);
  const V Tl = hn::BitCast(d, w[1]);
  const V rc = hn::BitCast(d, w[2]);
  const V m = hn::BitCast(d, hn::Or(hn::And(ab, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F800000)));
  const V e = hn::ConvertTo(d, hn::Sub(hn::ShiftRight<23>(ab), hn::Set(di, 127)));
  const V mh = hn::BitCast(d, hn::And(hn::BitCast(di, m), hn::Set(di, 0x7FFFFF00)));
  const V ml = hn::Sub(m, mh);
  const V one = hn::Set(d, 1.0f);
  const V th = hn::MulSub(mh, rc, one);
  const V tl = hn::Mul(ml, rc);
  const V t = hn::Add(th, tl);
  const V q = hn::Mul(hn::MulAdd(hn::MulAdd(t, hn::Set(d, -0.25f), hn::Set(d, fromBitsCF(0x3EAAAAABu))), t,
                                 hn::Set(d, -0.5f)),
                      hn::Mul(t, t));
  const V u = hn::MulAdd(e, hn::Set(d, fromBitsCF(0x3F317000u)), Th);
  const V S = hn::Add(u, th);
  const V s1 = hn::Sub(th, hn::Sub(S, u));
  V acc = hn::Add(hn::Add(q, hn::Add(hn::Mul(e, hn::Set(d, fromBitsCF(0x3805FDF4u))), Tl)), s1);
  const V S2 = hn::Add(S, tl);
  const V s2 = hn::Sub(tl, hn::Sub(S2, S));
  acc = hn::Add(acc, s2);
  const V H = hn::Add(S2, acc);
  const V split = hn::Set(d, 4097.0f);
  const V g = hn::Mul(H, split);
  const V Lh = hn::Sub(hn::Add(H, g), g);
  const V Ll = hn::Add(acc, hn::Sub(S2, Lh));
  const V gb = hn::Mul(b, split);
  const V bh = hn::Sub(gb, hn::Sub(gb, b));
  const V bl = hn::Sub(b, bh);
  V pl = hn::Mul(Ll, bl);
  pl = hn::MulAdd(Lh, bl, pl);
  pl = hn::MulAdd(Ll, bh, pl);
  const V ph = hn::Mul(Lh, bh);
  const V z = hn::Add(ph, pl);
  const V zl = hn::Add(pl, hn::Sub(ph, z));
  const V shifter = hn::Set(d, fromBitsCF(0x4B400000u));
  const V kf = hn::MulAdd(hn::Set(d, fromBitsCF(0x3FB8AA3Bu)), z, shifter);
  const V k = hn::Sub(kf, shifter);
  V R = hn::NegMulAdd(k, hn::Set(d, fromBitsCF(0x3F317200u)), z);
  R = hn::NegMulAdd(hn::Set(d, fromBitsCF(0x35BFBE8Eu)), k, R);
  R = hn::Add(R, zl);
  V p = hn::MulAdd(R, hn::Set(d, fromBitsCF(0x3C07D9FEu)), hn::Set(d, fromBitsCF(0x3D2B8392u)));
  p = hn::MulAdd(p, R, hn::Set(d, fromBitsCF(0x3E2AACACu)));
  p = hn::MulAdd(p, R, hn::Set(d, fromBitsCF(0x3EFFFF34u)));
  p = hn::MulAdd(p, R, hn::Set(d, fromBitsCF(0x3F7FFFFEu)));
  p = hn::MulAdd(p, R, one);
  outOfRange = magnitudeAbove(d, z, 0x42819F00);
  return scaleByShifted(d, kf, p);
}

// Fast cores: ln a from the significand reduced to [2/3, 4/3) and a
// polynomial around 1, then a cubic exponential.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void reduceAroundOne(D d, V a, V& e, V& f) {
  const hn::RebindToSigned<D> di;
  const auto dd = hn::Sub(hn::BitCast(di, a), hn::Set(di, 0x3F2AAAAB));
  e = hn::ConvertTo(d, hn::ShiftRight<23>(dd));
  const V m = hn::BitCast(d, hn::Add(hn::And(dd, hn::Set(di, 0x007FFFFF)), hn::Set(di, 0x3F2AAAAB)));
  f = hn::Sub(m, hn::Set(d, 1.0f));
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V fastExp(D d, V z) {
  using powtab::fromBitsCF;
  const V shifter = hn::Set(d, fromBitsCF(0x4B400000u));
  const V kf = hn::MulAdd(hn::Set(d, fromBitsCF(0x3FB8AA3Bu)), z, shifter);
  const V k = hn::Sub(kf, shifter);
  const V R = hn::NegMulAdd(k, hn::Set(d, fromBitsCF(0x3F317218u)), z);
  const V p = hn::MulAdd(hn::MulAdd(hn::MulAdd(R, hn::Set(d, fromBitsCF(0x3E2963ACu)), hn::Set(d, fromBitsCF(0x3F00F2D6u))),
                                    R, hn::Set(d, fromBitsCF(0x3F8003DEu))),
                         R, hn::Set(d, 1.0f));
  return scaleByShifted(d, kf, p);
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE V powEpCore(D d, V a, V b, hn::Mask<D>& outOfRange) {
  using powtab::fromBitsCF;
  V e, f;
  reduceAroundOne(d, a, e, f);
  V P = hn::MulAdd(f, hn::Set(d, fromBitsCF(0xBE1B6A22u)), hn::Set(d, fromBitsCF(0x3E2DB86Bu)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0xBE289358u)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0x3E4AFB81u)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0xBE80061Du)));
  P = hn::MulAdd(P, f, hn::Set(d, fromBitsCF(0x3EAAAEE7u)));
  P = hn::MulAdd(P, f, hn::Set(d, -0.5f));
  P = hn::Mul(P, f);
  V L = hn::MulAdd(P, f, f);
  L = hn::MulAdd(e, hn::Set(d, fromBitsCF(0x35BFBE8Eu)), L);
  L = hn::MulAdd(hn::Set(d, fromBitsCF(0x3F317200u)), e, L);
  const V z = hn::Mul(L, b);
  outOfRange = magnitudeAbove(d, z, 0x42AE9A00);
  return fastExp(d, z);
}

// The constant-exponent fast core: a quintic log in u = m - 1.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V powxEpCore(D d, V a, V c, hn::Mask<D>& outOfRange) {
  using powtab::fromBitsCF;
  V e, u;
  reduceAroundOne(d, a, e, u);
  V q = hn::MulAdd(hn::Set(d, fromBitsCF(0x3E2B350Cu)), u, hn::Set(d, fromBitsCF(0xBE424B46u)));
  q = hn::MulAdd(q, u, hn::Set(d, fromBitsCF(0x3E4B62C0u)));
  q = hn::MulAdd(q, u, hn::Set(d, fromBitsCF(0xBE7F0F0Fu)));
  q = hn::MulAdd(q, u, hn::Set(d, fromBitsCF(0x3EAAAD03u)));
  q = hn::MulAdd(q, u, hn::Set(d, -0.5f));
  q = hn::Mul(q, u);
  const V P = hn::MulAdd(q, u, u);
  const V L = hn::Add(hn::Mul(e, hn::Set(d, fromBitsCF(0x3F317200u))), hn::MulAdd(e, hn::Set(d, fromBitsCF(0x35BFBE8Eu)), P));
  const V y = hn::Mul(L, c);
  outOfRange = magnitudeAbove(d, y, 0x42AE9A00);
  return fastExp(d, y);
}

}  // namespace ovk::vm

#endif  // OVK_VM_POW_POW_CORE_H
