// Single-precision complex exponential, e^x (cos y + i sin y).
//
// Both kernels reduce y by multiples of pi with the quotient rounded in
// float and the remainder and its odd polynomial in double; cos r comes from
// the same polynomial at r - pi/2 (sign of r). The high-accuracy kernel takes
// e^x in double (1024-entry table times a cubic whose scale the table
// cancels) and rounds each double product once to float; the lower-accuracy
// kernel takes e^x in float from a 128-entry head/remainder table and rounds
// the sine and cosine to float before its float products.
//
// Vector range: |y| <= 10000 and |x| < 708.396 (high accuracy; beyond 88.72
// the products overflow to infinities without a status) or |x| <= 87.3365
// (lower accuracy). Every other element, NaNs and infinities included, goes
// to vcexp_cout_rare, a double routine over the exact scalar sine and cosine;
// it alone reports 12 (finite nonzero parts, infinite result part). Its
// elements with a finite |y| > 10000 and -512 < x <= 88 (no overflow, no
// status) are computed on whole vectors by the routine's own operations, one
// for one, so that they keep its bits.
#include <cmath>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "vm/complex/cexp.h"
#include "vm/complex/hook_blocks.h"
#include "vm/complex/kernels.h"
#include "vm/exp/scalar_exp.h"
#include "vm/frame/bits.h"
#include "vm/trig/octant.h"
#include "vm/trig/octant_vec.h"

namespace ovk::vm {
namespace {

#include "vm/complex/cexp_tables.inc"

namespace hn = hwy::HWY_NAMESPACE;

inline double f64(std::uint64_t b) { return fromBits<double>(b); }
inline float f32(std::uint32_t b) { return fromBits<float>(b); }

using DF = hn::ScalableTag<float>;
using DD = hn::Repartition<double, DF>;
using DH = hn::Rebind<float, DD>;
using VF = hn::Vec<DF>;
using VD = hn::Vec<DD>;

// sin r = r + r^3 (S1 + r^2 (S2 + r^2 (S3 + r^2 S4))), every step fused.
HWY_INLINE VD sinPoly(DD d, VD r) {
  const VD r2 = hn::Mul(r, r);
  VD q = hn::MulAdd(hn::Set(d, f64(0x3EC5DBDF0E4C7DEEull)), r2, hn::Set(d, f64(0xBF29F6FFEEA73463ull)));
  q = hn::MulAdd(q, r2, hn::Set(d, f64(0x3F8110ED3804CA96ull)));
  q = hn::MulAdd(q, r2, hn::Set(d, f64(0xBFC55554BC836587ull)));
  q = hn::Mul(q, r2);
  return hn::MulAdd(q, r, r);
}

// sin and cos of the remainder r = ay - n pi of half a vector.
HWY_INLINE void sinCosRem(DD d, VD ay, VD nf, VD& s, VD& c) {
  VD r = hn::NegMulAdd(nf, hn::Set(d, f64(0x400921FB54440000ull)), ay);
  r = hn::NegMulAdd(nf, hn::Set(d, f64(0x3D968C234C4C6629ull)), r);
  const VD sr = hn::And(r, hn::Set(d, -0.0));
  const VD rp = hn::Sub(r, hn::Or(hn::Set(d, f64(0x3FF921FB54442D18ull)), sr));
  s = sinPoly(d, r);
  c = hn::Xor(sinPoly(d, rp), hn::Xor(sr, hn::Set(d, -0.0)));
}

// The float-side quotient: n = round(|y|/pi) (ties to even) in the low bits
// of `n`, its parity as a sign mask; `nf` the integer as a float.
struct Quotient {
  VF ay, nf, parity;
};
HWY_INLINE Quotient quotient(DF d, VF y) {
  const hn::RebindToUnsigned<DF> du;
  const VF sf = hn::Set(d, f32(0x4B400000u));
  Quotient q;
  q.ay = hn::Abs(y);
  const VF n = hn::MulAdd(q.ay, hn::Set(d, f32(0x3EA2F983u)), sf);
  q.parity = hn::BitCast(d, hn::ShiftLeft<31>(hn::BitCast(du, n)));
  q.nf = hn::Sub(n, sf);
  return q;
}

HWY_INLINE hn::Mask<DF> yOut(DF d, VF y) { return hn::Not(hn::Le(hn::Abs(y), hn::Set(d, 10000.0f))); }

HWY_INLINE hn::Mask<DF> absBitsAbove(DF d, VF x, std::int32_t bound) {
  const hn::RebindToSigned<DF> di;
  return hn::RebindMask(d, hn::Gt(hn::BitCast(di, hn::Abs(x)), hn::Set(di, bound)));
}

// e^X of half a vector in double: X = (N + r) ln 2/1024, T[j] p(r) scaled by
// 2^floor(N/1024) in the exponent field.
HWY_INLINE VD expHA(DD d, VD X) {
  const hn::RebindToUnsigned<DD> du;
  const hn::RebindToSigned<DD> di;
  const VD sh = hn::Set(d, f64(0x4338000000000000ull));
  const VD s = hn::MulAdd(X, hn::Set(d, f64(0x40971547652B82FEull)), sh);
  const VD N = hn::Sub(s, sh);
  const auto bs = hn::BitCast(du, s);
  VD r = hn::NegMulAdd(N, hn::Set(d, f64(0x3F462E42FEC00000ull)), X);
  r = hn::NegMulAdd(N, hn::Set(d, f64(0x3D5D1CF79ABC9E3Bull)), r);
  VD p = hn::Add(r, hn::Set(d, f64(0x4008000002503ECDull)));
  p = hn::MulAdd(p, r, hn::Set(d, f64(0x4017FFFFFE3CA7B0ull)));
  p = hn::MulAdd(p, r, hn::Set(d, f64(0x4017FFFFFE3CA7AFull)));
  const auto j = hn::BitCast(di, hn::And(bs, hn::Set(du, 0x3FF)));
  const VD t = hn::BitCast(d, hn::GatherIndex(du, kCexpHA, j));
  const VD e = hn::Mul(t, p);
  return hn::BitCast(d, hn::Add(hn::BitCast(du, e), hn::ShiftLeft<52>(hn::ShiftRight<10>(bs))));
}

struct HA {
  HWY_INLINE static void compute(DF d, VF x, VF y, VF& outRe, VF& outIm, hn::Mask<DF>& special) {
    const DD dd;
    const DH dh;
    special = hn::Or(absBitsAbove(d, x, 0x44311957), yOut(d, y));
    const Quotient q = quotient(d, y);
    VD s[2], c[2];
    sinCosRem(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, q.ay)), hn::PromoteTo(dd, hn::LowerHalf(dh, q.nf)), s[0], c[0]);
    sinCosRem(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, q.ay)), hn::PromoteTo(dd, hn::UpperHalf(dh, q.nf)), s[1], c[1]);
    const VD e0 = expHA(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, x)));
    const VD e1 = expHA(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, x)));
    const VF re = hn::Combine(d, hn::DemoteTo(dh, hn::Mul(e1, c[1])), hn::DemoteTo(dh, hn::Mul(e0, c[0])));
    const VF im = hn::Combine(d, hn::DemoteTo(dh, hn::Mul(e1, s[1])), hn::DemoteTo(dh, hn::Mul(e0, s[0])));
    // Rounding is symmetric, so the signs may go on after the products.
    outRe = hn::Xor(re, q.parity);
    outIm = hn::Xor(im, hn::Xor(q.parity, hn::And(y, hn::Set(d, -0.0f))));
  }
};

struct LA {
  HWY_INLINE static void compute(DF d, VF x, VF y, VF& outRe, VF& outIm, hn::Mask<DF>& special) {
    const DD dd;
    const DH dh;
    const hn::RebindToUnsigned<DF> du;
    const hn::RebindToSigned<DF> di;
    special = hn::Or(absBitsAbove(d, x, 0x42AEAC4F), yOut(d, y));
    const Quotient q = quotient(d, y);
    VD s[2], c[2];
    sinCosRem(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, q.ay)), hn::PromoteTo(dd, hn::LowerHalf(dh, q.nf)), s[0], c[0]);
    sinCosRem(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, q.ay)), hn::PromoteTo(dd, hn::UpperHalf(dh, q.nf)), s[1], c[1]);
    const VF sy = hn::Combine(d, hn::DemoteTo(dh, s[1]), hn::DemoteTo(dh, s[0]));
    const VF cy = hn::Combine(d, hn::DemoteTo(dh, c[1]), hn::DemoteTo(dh, c[0]));
    // e^x = 2^k (T[j] (1 + p)) with x = (128k + j + r 128/ln 2) ln 2/128.
    const VF sf = hn::Set(d, f32(0x4B400000u));
    const VF sv = hn::MulAdd(x, hn::Set(d, f32(0x4338AA3Bu)), sf);
    const VF N = hn::Sub(sv, sf);
    const auto bs = hn::BitCast(du, sv);
    VF r = hn::NegMulAdd(N, hn::Set(d, f32(0x3BB18000u)), x);
    r = hn::NegMulAdd(N, hn::Set(d, f32(0xB5DE8083u)), r);
    const VF p = hn::MulAdd(hn::Mul(r, r), hn::Set(d, 0.5f), r);
    const auto j2 = hn::BitCast(di, hn::ShiftLeft<1>(hn::And(bs, hn::Set(du, 0x7F))));
    const VF thi = hn::BitCast(d, hn::GatherIndex(du, kCexpLA, j2));
    const VF tlo = hn::BitCast(d, hn::GatherIndex(du, kCexpLA + 1, j2));
    const VF scale =
        hn::BitCast(d, hn::And(hn::ShiftLeft<16>(hn::Add(bs, hn::Set(du, 0x3F80))), hn::Set(du, 0x7F800000u)));
    const VF e = hn::Mul(hn::Add(hn::MulAdd(thi, p, tlo), thi), scale);
    outRe = hn::Mul(e, hn::Xor(cy, q.parity));
    outIm = hn::Mul(e, hn::Xor(sy, hn::Xor(q.parity, hn::And(y, hn::Set(d, -0.0f)))));
  }
};

const double kBigSmall[2] = {f64(0x7FE0000000000000ull), f64(0x0010000000000000ull)};

double exp_scalar(double x) {
  double r;
  (void)vdexp_cout_rare(x, &r);
  return r;
}

}  // namespace

StatusCode vcexp_cout_rare(const Complex32f* src, Complex32f* dst) {
  float xf, yf;
  std::memcpy(&xf, reinterpret_cast<const unsigned char*>(src), sizeof(float));
  std::memcpy(&yf, reinterpret_cast<const unsigned char*>(src) + sizeof(float), sizeof(float));
  const double x = static_cast<double>(xf * 1.0f), y = static_cast<double>(yf * 1.0f);
  const bool xFin = std::isfinite(x), yFin = std::isfinite(y);
  const bool mayReport = xFin && yFin && x != 0.0 && y != 0.0;
  float re, im;
  if (yFin && y != 0.0) {
    double s, c;
    trig::sincos_scalar(y, &s, &c);
    double e;
    if (mayReport && ((bitsOf(xf) >> 23) & 0xFF) >= 0x88) {
      const double b = kBigSmall[bitsOf(xf) >> 31];
      e = b * b;
    } else {
      e = exp_scalar(x);
    }
    re = static_cast<float>(e * c);
    im = static_cast<float>(e * s);
  } else if (y == 0.0) {
    re = static_cast<float>(exp_scalar(x));
    im = static_cast<float>(y);
  } else if (xFin) {
    re = im = static_cast<float>(y * 0.0);
  } else if (std::isnan(x)) {
    re = static_cast<float>(x * x);
    im = static_cast<float>(x * (x * x));
  } else if (x > 0) {
    re = static_cast<float>(exp_scalar(x));
    im = static_cast<float>(y - y);
  } else {
    re = 0.0f;
    im = std::signbit(y) && std::isinf(y) ? -0.0f : 0.0f;
  }
  const Complex32f out{re, im};
  std::memcpy(dst, &out, sizeof(out));
  return mayReport && (std::isinf(re) || std::isinf(im)) ? StatusOverflowMet : StatusOk;
}

namespace {

// e^x of exp_scalar (the double exponential's special routine) for
// -512 < x <= 88, operation for operation: every product and sum rounded on
// its own, fma where the routine has one.
HWY_INLINE VD expScalarV(DD d, VD x) {
  const hn::RebindToUnsigned<DD> du;
  const hn::RebindToSigned<DD> di;
  const ExpHATab& t = _fmzdExpHATab;
  const VD sh = hn::Set(d, t.shifter);
  const VD u = hn::Add(hn::Mul(x, hn::Set(d, t.k64ByLn2)), sh);
  const VD n = hn::Sub(u, sh);
  const VD r = hn::Add(hn::Add(x, hn::Mul(n, hn::Set(d, -t.absA))), hn::Mul(n, hn::Set(d, -t.absB)));
  const auto ni = hn::BitCast(di, hn::Sub(hn::BitCast(du, u), hn::BitCast(du, sh)));
  const auto j2 = hn::BitCast(di, hn::ShiftLeft<1>(hn::And(hn::BitCast(du, u), hn::Set(du, 63))));
  VD w = hn::MulAdd(r, hn::Set(d, t.w[4]), hn::Set(d, t.w[3]));
  w = hn::MulAdd(r, w, hn::Set(d, t.w[2]));
  w = hn::MulAdd(r, w, hn::Set(d, t.w[1]));
  w = hn::MulAdd(r, w, hn::Set(d, t.w[0]));
  const VD p = hn::MulAdd(r, hn::Mul(r, w), r);
  const VD hi = hn::BitCast(d, hn::GatherIndex(du, &t.tab[0].hi, j2));
  const VD lo = hn::BitCast(d, hn::GatherIndex(du, &t.tab[0].lo, j2));
  const VD s = hn::Add(hi, hn::Mul(hi, hn::Add(p, lo)));
  const VD scale = hn::BitCast(d, hn::ShiftLeft<52>(hn::Add(hn::ShiftRight<6>(ni), hn::Set(di, 1023))));
  return hn::Mul(s, scale);
}

// sin y and cos y of sincos_scalar for finite |y| >= 2^-252 (here > 10000):
// unreduced below 2^17, pi/4 in four pieces below 2^23, the octant
// reduction beyond, then the 64-angle table, each step as the routine.
HWY_INLINE void sinCosScalarV(DD d, VD y, VD& s, VD& c) {
  using trig::octv::tabV;
  const hn::RebindToUnsigned<DD> du;
  trig::QuarterTurn<DD> qt;
  qt.medium1(d, y);
  qt.huge1(d);
  qt.huge2(d);
  const auto small = hn::Lt(qt.a, hn::Set(d, 0x1p17));
  const auto mid = hn::AndNot(small, hn::Lt(qt.a, hn::Set(d, 0x1p23)));
  if (!hn::AllFalse(d, mid)) {
    const auto bv = hn::BitCast(du, hn::Mul(qt.a, tabV(d, 8)));
    const auto sig32 = hn::Or(hn::And(hn::ShiftRight<21>(bv), hn::Set(du, 0xFFFFFFFFull)), hn::Set(du, 0x80000000ull));
    const auto nf = hn::Shr(sig32, hn::Sub(hn::Set(du, 1054), hn::ShiftRight<52>(bv)));
    const auto k = hn::ShiftRight<1>(hn::And(hn::Add(nf, hn::Set(du, 1)), hn::Set(du, 0xFFFFFFFFull)));
    const VD N = trig::octv::toDouble(d, hn::ShiftLeft<1>(k));
    const VD t1 = hn::Sub(qt.a, hn::Mul(N, tabV(d, 10)));
    VD p = hn::Mul(N, tabV(d, 11));
    const VD t2 = hn::Sub(t1, p);
    VD err = hn::Sub(hn::Sub(t1, t2), p);
    p = hn::Mul(N, tabV(d, 12));
    const VD t3 = hn::Sub(t2, p);
    err = hn::Add(err, hn::Sub(hn::Sub(t2, t3), p));
    err = hn::Sub(err, hn::Mul(N, tabV(d, 13)));
    const VD hi = hn::Mul(t3, qt.sg), lo = hn::Mul(err, qt.sg);
    const VD oHi = hn::Add(hi, lo);
    qt.oHi = hn::IfThenElse(mid, oHi, qt.oHi);
    qt.oLo = hn::IfThenElse(mid, hn::Add(hn::Sub(hi, oHi), lo), qt.oLo);
    qt.q = hn::IfThenElse(hn::RebindMask(du, mid), k, qt.q);
  }
  qt.oHi = hn::IfThenElse(small, y, qt.oHi);
  qt.oLo = hn::IfThenZeroElse(small, qt.oLo);
  qt.q = hn::IfThenZeroElse(hn::RebindMask(du, small), qt.q);
  const trig::CoutSplitV<DD> cs = qt.split(d);
  s = trig::coutEntryV(d, cs.i, cs);
  c = trig::coutEntryV(d, hn::And(hn::Add(cs.i, hn::Set(du, 16)), hn::Set(du, 63)), cs);
}

// vcexp_cout_rare's result on lanes with a finite |y| > 10000 and
// -512 < x <= 88, whole vectors at a time; those lanes leave `special`.
HWY_NOINLINE void hugeImaginary(DF d, VF x, VF y, VF& outRe, VF& outIm, hn::Mask<DF>& special) {
  const DD dd;
  const DH dh;
  const auto take = hn::And(special, hn::And(hn::And(hn::Gt(hn::Abs(y), hn::Set(d, 10000.0f)), hn::IsFinite(y)),
                                             hn::And(hn::Gt(x, hn::Set(d, -512.0f)), hn::Le(x, hn::Set(d, 88.0f)))));
  if (hn::AllFalse(d, take)) return;
  VD re[2], im[2];
  for (int h = 0; h < 2; ++h) {
    const VD X = hn::PromoteTo(dd, h ? hn::UpperHalf(dh, x) : hn::LowerHalf(dh, x));
    const VD Y = hn::PromoteTo(dd, h ? hn::UpperHalf(dh, y) : hn::LowerHalf(dh, y));
    VD sn, cs;
    sinCosScalarV(dd, Y, sn, cs);
    const VD e = expScalarV(dd, X);
    re[h] = hn::Mul(e, cs);
    im[h] = hn::Mul(e, sn);
  }
  const VF vr = hn::Combine(d, hn::DemoteTo(dh, re[1]), hn::DemoteTo(dh, re[0]));
  const VF vi = hn::Combine(d, hn::DemoteTo(dh, im[1]), hn::DemoteTo(dh, im[0]));
  outRe = hn::IfThenElse(take, vr, outRe);
  outIm = hn::IfThenElse(take, vi, outIm);
  special = hn::AndNot(take, special);
}

template <class K>
struct Exp32 {
  using C = Complex32f;
  using R = float;
  HWY_INLINE static void compute(DF d, VF re, VF im, VF& outRe, VF& outIm, hn::Mask<DF>& special) {
    K::compute(d, re, im, outRe, outIm, special);
    if (HWY_UNLIKELY(!hn::AllFalse(d, special))) hugeImaginary(d, re, im, outRe, outIm, special);
  }
  static StatusCode rare(const C* z, C* r) { return vcexp_cout_rare(z, r); }
};

}  // namespace

StatusCode own_ovks_cExp_D1HAynn(const Complex32f* src, Complex32f* dst, int len) {
  return ComplexHookBlocks<Exp32<HA>>::run(src, dst, len);
}
StatusCode own_ovks_cExp_D1LAynn(const Complex32f* src, Complex32f* dst, int len) {
  return ComplexHookBlocks<Exp32<LA>>::run(src, dst, len);
}

}  // namespace ovk::vm
