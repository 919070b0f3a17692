// Double-precision complex sine, cosine and their hyperbolic forms (the
// products as in csinh32.cpp). Every result is fixed by the element loop
// over the extended scalar routines: each part one extended product of
// extended sin/cos and sinh/cosh values, rounded once to double, to nearest
// (the x87 unit's rounding, whatever the caller's SIMD mode). These kernels
// reach the same doubles on whole vectors in double-double arithmetic:
//   - the circular argument t (|t| < 2^10) is reduced by pi/2 in three
//     pieces with exact products, |r| >= 2^-20 (nearer a multiple of pi/2
//     the element takes the element loop); sin r and cos r are Taylor
//     polynomials, their leading terms in double-double, the terms below
//     2^-18 of the value in double;
//   - the hyperbolic argument h (2^-20 <= |h| <= 60) gives e^|h| = 2^k e^r
//     (r reduced by ln 2 in three pieces, the Taylor polynomial of e^r),
//     1/e by one corrected division, cosh = (e + 1/e) / 2 and sinh = (e -
//     1/e) / 2, sinh below 1/2 from its own series;
//   - the double-double product D of each part is within 2^-66 of the exact
//     part, relative (2^-69.4 the largest seen over 16 million arguments);
//     the extended product within 2^-60.2: sinh from one exponential and
//     its reciprocal within 2^-61 (the cancellation of e - 1/e is worst at
//     0.34), sin and cos within 2^-61.7, the rounding of the product
//     (bounded term by term; 2^-61.3 the largest seen over 24 million
//     arguments, many of them next to 0.34, ln 2 / 2, 1/2 and multiples of
//     pi/2, against a 256-bit reference);
//   - a part is kept only where its head is normal, not a power of two, and
//     its tail lies more than 2^-59 of the head inside half a unit of the
//     head's last place: the exact part and the extended product then round
//     to that head.
// Kept elements are finite and nonzero: no status, no hook call, and the
// element loop sets no SIMD flag for them. The double-double arithmetic
// needs rounding to nearest without flushing: the SIMD word is switched
// for the arithmetic of each vector and restored before anything is
// stored. A vector with a part outside the ranges or too near a rounding
// point is redone element by element in order (kept elements stored as
// computed, the others by the element loop's own path), so statuses, hook
// calls and flags are the element loop's. The last partial vector and a
// destination that overlaps the source without being it take the element
// loop.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "vm/complex/ddvec.h"
#include "vm/complex/element_loop.h"
#include "vm/complex/kernels.h"

namespace ovk::vm {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using namespace eloop;

// The exact products and sums below rest on fused multiply-adds.
static_assert(HWY_NATIVE_FMA, "double-double arithmetic needs a fused multiply-add");

using C64 = Complex64f;
using DD = hn::ScalableTag<double>;
using DU = hn::RebindToUnsigned<DD>;
using DI = hn::RebindToSigned<DD>;
using VD = hn::Vec<DD>;
using MD = hn::Mask<DD>;

HWY_INLINE VD k(double v) { return hn::Set(DD(), v); }

using Dd = ddvec::DdV<VD>;
using ddvec::fastTwoSumV;
using ddvec::twoSumV;

// a b exactly.
HWY_INLINE Dd twoProd(VD a, VD b) {
  const VD p = hn::Mul(a, b);
  return {p, hn::MulSub(a, b, p)};
}
HWY_INLINE Dd add(Dd a, Dd b) {
  const Dd s = twoSumV(a.hi, b.hi);
  return fastTwoSumV(s.hi, hn::Add(s.lo, hn::Add(a.lo, b.lo)));
}
HWY_INLINE Dd mul(Dd a, Dd b) {
  const Dd p = twoProd(a.hi, b.hi);
  return fastTwoSumV(p.hi, hn::Add(p.lo, hn::MulAdd(a.hi, b.lo, hn::Mul(a.lo, b.hi))));
}
HWY_INLINE Dd mul(Dd a, VD b) {
  const Dd p = twoProd(a.hi, b);
  return fastTwoSumV(p.hi, hn::MulAdd(a.lo, b, p.lo));
}
HWY_INLINE Dd konst(double h, double l) { return {k(h), k(l)}; }

// c[0] x^(N-1) + ... + c[N-1] in double, every step fused.
template <std::size_t N>
HWY_INLINE VD horner(VD x, const double (&c)[N]) {
  VD p = k(c[0]);
  for (std::size_t i = 1; i < N; ++i) p = hn::MulAdd(p, x, k(c[i]));
  return p;
}

// Taylor coefficients (highest power first) of the double tails: sin r =
// r + r z (S1 + z (S2 + z (S3 + z kSinTail(z)))), 1/9! .. -1/21! in the
// tail; cos r = 1 + z (-1/2 + z (C2 + z (C3 + z kCosTail(z)))), 1/8! ..
// 1/20!; e^r = 1 + r (1 + r (1/2 + r (E3 + r (E4 + r (E5 + r
// kExpTail(r)))))), 1/6! .. 1/17!; sinh a = a + a z (E3 + z (E5 + z
// kSinhTail(z))), 1/7! .. 1/19!.
constexpr double kSinTail[] = {0x1.71b8ef6dcf572p-66,  -0x1.2f49b46814157p-57, 0x1.952c77030ad4ap-49,
                               -0x1.ae7f3e733b81fp-41, 0x1.6124613a86d09p-33,  -0x1.ae64567f544e4p-26,
                               0x1.71de3a556c734p-19};
constexpr double kCosTail[] = {0x1.e542ba4020225p-62,  -0x1.6827863b97d97p-53, 0x1.ae7f3e733b81fp-45,
                               -0x1.93974a8c07c9dp-37, 0x1.1eed8eff8d898p-29,  -0x1.27e4fb7789f5cp-22,
                               0x1.a01a01a01a01ap-16};
constexpr double kExpTail[] = {0x1.952c77030ad4ap-49, 0x1.ae7f3e733b81fp-45, 0x1.ae7f3e733b81fp-41,
                               0x1.93974a8c07c9dp-37, 0x1.6124613a86d09p-33, 0x1.1eed8eff8d898p-29,
                               0x1.ae64567f544e4p-26, 0x1.27e4fb7789f5cp-22, 0x1.71de3a556c734p-19,
                               0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-13, 0x1.6c16c16c16c17p-10};
constexpr double kSinhTail[] = {0x1.2f49b46814157p-57, 0x1.952c77030ad4ap-49, 0x1.ae7f3e733b81fp-41,
                                0x1.6124613a86d09p-33, 0x1.ae64567f544e4p-26, 0x1.71de3a556c734p-19,
                                0x1.a01a01a01a01ap-13};
// Double-double coefficients: -1/6, 1/120, -1/5040, 1/24, -1/720, 1/6.
constexpr double kS1h = -0x1.5555555555555p-3, kS1l = -0x1.5555555555555p-57;
constexpr double kS2h = 0x1.1111111111111p-7, kS2l = 0x1.1111111111111p-63;
constexpr double kS3h = -0x1.a01a01a01a01ap-13, kS3l = -0x1.a01a01a01a01ap-73;
constexpr double kC2h = 0x1.5555555555555p-5, kC2l = 0x1.5555555555555p-59;
constexpr double kC3h = -0x1.6c16c16c16c17p-10, kC3l = 0x1.f49f49f49f49fp-65;
constexpr double kE3h = 0x1.5555555555555p-3, kE3l = 0x1.5555555555555p-57;

// pi/2 in three pieces (to 2^-150) and ln 2 in three pieces (to 2^-157).
constexpr double kPio2a = 0x1.921fb54442d00p+0, kPio2b = 0x1.8469898cc5180p-48, kPio2c = -0x1.fc8f8cbb5bf6cp-97;
constexpr double kLn2a = 0x1.62e42fefa3900p-1, kLn2b = 0x1.de6af278ece60p-46, kLn2c = 0x1.f97b57a079a19p-103;

// 2^52 + 2^51: adding it to a whole number below 2^51 in magnitude leaves
// the number in the low bits.
constexpr double kShifter = 0x1.8p52;

// |t| = j pi/2 + r for 0 <= |t| < 2^10: sin |t| and cos |t|, and the lanes
// with |r| >= 2^-20. j pi/2 is formed as j a + j b + j c with each product
// exact; |t| - j a is exact (j a lies within a factor 2 of |t| for j >= 1).
HWY_INLINE MD sinCosAbs(VD a, Dd& s, Dd& c) {
  const DU du;
  const VD j = hn::Round(hn::Mul(a, k(0x1.45f306dc9c883p-1)));
  const Dd pa = twoProd(j, k(kPio2a));
  const Dd pb = twoProd(j, k(kPio2b));
  const Dd r0 = twoSumV(hn::Sub(a, pa.hi), hn::Neg(pb.hi));
  const VD tail = hn::Sub(hn::Sub(hn::Sub(r0.lo, pa.lo), pb.lo), hn::Mul(j, k(kPio2c)));
  const Dd r = fastTwoSumV(r0.hi, tail);
  const MD far = hn::Ge(hn::Abs(r.hi), k(0x1p-20));
  const Dd z = fastTwoSumV(hn::Mul(r.hi, r.hi), hn::MulAdd(hn::Add(r.hi, r.hi), r.lo, hn::MulSub(r.hi, r.hi, hn::Mul(r.hi, r.hi))));
  // sin r
  Dd q = add(konst(kS3h, kS3l), twoProd(z.hi, horner(z.hi, kSinTail)));
  q = add(konst(kS2h, kS2l), mul(z, q));
  q = add(konst(kS1h, kS1l), mul(z, q));
  const Dd sr = add(r, mul(mul(r, z), q));
  // cos r
  Dd p = add(konst(kC3h, kC3l), twoProd(z.hi, horner(z.hi, kCosTail)));
  p = add(konst(kC2h, kC2l), mul(z, p));
  p = add(konst(-0.5, 0.0), mul(z, p));
  const Dd cr = add(konst(1.0, 0.0), mul(z, p));
  // The quadrant j mod 4 from the low bits of j + 2^52 + 2^51.
  const auto qd = hn::BitCast(du, hn::Add(j, k(kShifter)));
  const auto one = hn::Set(du, 1);
  const MD odd = hn::RebindMask(DD(), hn::Eq(hn::And(qd, one), one));
  const auto sign = hn::Set(du, 0x8000000000000000ull);
  const VD flipS = hn::BitCast(DD(), hn::And(hn::ShiftLeft<62>(qd), sign));
  const VD flipC = hn::BitCast(DD(), hn::And(hn::ShiftLeft<62>(hn::Add(qd, one)), sign));
  s = {hn::Xor(hn::IfThenElse(odd, cr.hi, sr.hi), flipS), hn::Xor(hn::IfThenElse(odd, cr.lo, sr.lo), flipS)};
  c = {hn::Xor(hn::IfThenElse(odd, sr.hi, cr.hi), flipC), hn::Xor(hn::IfThenElse(odd, sr.lo, cr.lo), flipC)};
  return far;
}

// sinh a and cosh a for 0 < a <= 60.
HWY_INLINE void sinhCoshAbs(VD a, Dd& sh, Dd& ch) {
  const DU du;
  const VD kf = hn::Round(hn::Mul(a, k(0x1.71547652b82fep+0)));
  // kf ln2a is exact (45 + 7 bits); a - kf ln2a is exact (Sterbenz).
  const Dd pb = twoProd(kf, k(kLn2b));
  const Dd r0 = twoSumV(hn::NegMulAdd(kf, k(kLn2a), a), hn::Neg(pb.hi));
  const Dd r = fastTwoSumV(r0.hi, hn::Sub(hn::Sub(r0.lo, pb.lo), hn::Mul(kf, k(kLn2c))));
  Dd e = add(konst(0x1.1111111111111p-7, 0x1.1111111111111p-63), twoProd(r.hi, horner(r.hi, kExpTail)));
  e = add(konst(0x1.5555555555555p-5, 0x1.5555555555555p-59), mul(r, e));
  e = add(konst(kE3h, kE3l), mul(r, e));
  e = add(konst(0.5, 0.0), mul(r, e));
  e = add(konst(1.0, 0.0), mul(r, e));
  e = add(konst(1.0, 0.0), mul(r, e));
  // 2^k from the low bits of k + 2^52 + 2^51 (0 <= k <= 87).
  const auto kb = hn::BitCast(du, hn::Add(kf, k(kShifter)));
  const VD scale =
      hn::BitCast(DD(), hn::ShiftLeft<52>(hn::Add(hn::And(kb, hn::Set(du, 0xFFF)), hn::Set(du, 1023))));
  e = {hn::Mul(e.hi, scale), hn::Mul(e.lo, scale)};
  // 1/e: q = 1/e.hi, the residual 1 - e q exactly from the fused step.
  const VD q = hn::Div(k(1.0), e.hi);
  const VD rem = hn::NegMulAdd(e.lo, q, hn::NegMulAdd(e.hi, q, k(1.0)));
  const Dd inv = fastTwoSumV(q, hn::Mul(rem, q));
  const Dd sum = add(e, inv);
  const Dd dif = add(e, {hn::Neg(inv.hi), hn::Neg(inv.lo)});
  ch = {hn::Mul(sum.hi, k(0.5)), hn::Mul(sum.lo, k(0.5))};
  // sinh a below 1/2: a + a z (1/6 + z (1/120 + z tail)).
  const Dd z = twoProd(a, a);
  Dd p = add(konst(0x1.1111111111111p-7, 0x1.1111111111111p-63), twoProd(z.hi, horner(z.hi, kSinhTail)));
  p = add(konst(kE3h, kE3l), mul(z, p));
  const Dd small = add({a, k(0.0)}, mul(mul(z, a), p));
  const MD lo = hn::Lt(a, k(0.5));
  sh = {hn::IfThenElse(lo, small.hi, hn::Mul(dif.hi, k(0.5))), hn::IfThenElse(lo, small.lo, hn::Mul(dif.lo, k(0.5)))};
}

// A part whose head is the double that the exact part and the extended
// product round to: head normal and below 2^1023, not a power of two, and
// |tail| < (2^-53 - 2^-58) 2^E for 2^E <= |head| < 2^(E+1) (the product
// and D differ by less than 2^-59 |head|).
HWY_INLINE MD keepsRounding(Dd v) {
  const DU du;
  const DI di;
  const auto b = hn::BitCast(di, hn::Abs(v.hi));
  const auto inRange = hn::And(hn::Gt(b, hn::Set(di, (std::int64_t{1} << 52) - 1)),
                               hn::Lt(b, hn::Set(di, std::int64_t{2046} << 52)));
  const auto notPow2 = hn::Ne(hn::And(b, hn::Set(di, (std::int64_t{1} << 52) - 1)), hn::Zero(di));
  const VD pow = hn::BitCast(DD(), hn::And(hn::BitCast(du, v.hi), hn::Set(du, 0x7FF0000000000000ull)));
  const MD clear = hn::Lt(hn::Abs(v.lo), hn::Mul(pow, k(31 * 0x1p-58)));
  return hn::And(hn::RebindMask(DD(), hn::And(inRange, notPow2)), clear);
}

enum class Kind { Sin, Cos, Sinh, Cosh };

// One vector of elements: the heads of both parts and the lanes whose
// results stand.
template <Kind kKind>
HWY_INLINE MD evalVec(VD xr, VD xi, VD& re, VD& im) {
  constexpr bool kTrigFromRe = kKind == Kind::Sin || kKind == Kind::Cos;
  const VD t = kTrigFromRe ? xr : xi;
  const VD h = kTrigFromRe ? xi : xr;
  const VD at = hn::Abs(t), ah = hn::Abs(h);
  const MD args = hn::And(hn::Lt(at, k(1024.0)), hn::And(hn::Ge(ah, k(0x1p-20)), hn::Le(ah, k(60.0))));
  Dd s, c, sh, ch;
  const MD far = sinCosAbs(at, s, c);
  sinhCoshAbs(ah, sh, ch);
  const VD sign = k(-0.0);
  const VD st = hn::And(t, sign), sgh = hn::And(h, sign);
  s = {hn::Xor(s.hi, st), hn::Xor(s.lo, st)};
  sh = {hn::Xor(sh.hi, sgh), hn::Xor(sh.lo, sgh)};
  Dd a, b;
  if constexpr (kKind == Kind::Sin) {
    a = mul(ch, s);
    b = mul(sh, c);
  } else if constexpr (kKind == Kind::Cos) {
    a = mul(ch, c);
    b = mul(sh, s);
    b = {hn::Neg(b.hi), hn::Neg(b.lo)};
  } else if constexpr (kKind == Kind::Sinh) {
    a = mul(sh, c);
    b = mul(ch, s);
  } else {
    a = mul(ch, c);
    b = mul(sh, s);
  }
  re = a.hi;
  im = b.hi;
  return hn::And(hn::And(args, far), hn::And(keepsRounding(a), keepsRounding(b)));
}

constexpr std::size_t kMaxD = HWY_MAX_BYTES / sizeof(double);
// Rounding to nearest, no flushing, every exception masked.
constexpr std::uint32_t kModeBits = 0xFFC0;
constexpr std::uint32_t kNearestMasked = 0x1F80;

template <Kind kKind, ComplexUnaryScalar kFn>
struct Blocks {
  static StatusCode run(const C64* src, C64* dst, int len) {
    if (len < 1) return StatusBadSize;
    if (src == nullptr || dst == nullptr) return StatusNullPointer;
    if (overlapsUnequally(src, dst, len)) return unaryLoop<C64, true, kFn>(src, dst, len);
    FpFrameGuard<FpFrame::ExtendedX87> fp;
    Blocks b{{src, src, dst}};
    const DD d;
    const std::size_t n = hn::Lanes(d);
    const std::size_t count = static_cast<std::size_t>(len);
    const double* in = reinterpret_cast<const double*>(src);
    double* out = reinterpret_cast<double*>(dst);
    std::size_t i = 0;
    for (; i + n <= count; i += n) b.block(i, in + 2 * i, out + 2 * i);
    for (; i < count; ++i) b.element(i, load<C64>(src + i));
    return b.loop.status;
  }

  Loop<C64, true, UnaryTag<C64, kFn>> loop;

  void element(std::size_t i, C64 z) { loop.store(static_cast<int>(i), kFn(z.re, z.im), specialPair(z)); }

  HWY_INLINE void block(std::size_t base, const double* from, double* to) {
    const DD d;
    VD xr, xi, re, im;
    hn::LoadInterleaved2(d, from, xr, xi);
    const std::uint32_t csr = ps_get_ssx();
    if ((csr & kModeBits) != kNearestMasked) loadMxcsr((csr & ~kModeBits) | kNearestMasked);
    const MD ok = evalVec<kKind>(xr, xi, re, im);
    // Back to the caller's word: the flags the arithmetic raised go with it.
    loadMxcsr(csr);
    if (HWY_LIKELY(hn::AllTrue(d, ok))) {
      hn::StoreInterleaved2(re, im, d, to);
      return;
    }
    redo(base, xr, xi, ok, re, im);
  }

  // Element by element in order: a kept element is stored from its heads,
  // every other takes the scalar function.
  HWY_NOINLINE void redo(std::size_t base, VD xr, VD xi, MD ok, VD re, VD im) {
    const DD d;
    alignas(64) double x[2 * kMaxD], r[2 * kMaxD], keep[kMaxD];
    hn::StoreInterleaved2(xr, xi, d, x);
    hn::StoreInterleaved2(re, im, d, r);
    hn::Store(hn::VecFromMask(d, ok), d, keep);
    for (std::size_t j = 0; j < hn::Lanes(d); ++j) {
      if (bitsOf(keep[j]) != 0) {
        loop.store(static_cast<int>(base + j), Complex64f{r[2 * j], r[2 * j + 1]}, false);
      } else {
        element(base + j, C64{x[2 * j], x[2 * j + 1]});
      }
    }
  }
};

}  // namespace

StatusCode own_ovks_zCos_EXHAynn(const C64* s, C64* d, int n) {
  return Blocks<Kind::Cos, own_ovks_ccos_scalar>::run(s, d, n);
}
StatusCode own_ovks_zCosh_EXHAynn(const C64* s, C64* d, int n) {
  return Blocks<Kind::Cosh, own_ovks_ccosh_scalar>::run(s, d, n);
}
StatusCode own_ovks_zSin_EXHAynn(const C64* s, C64* d, int n) {
  return Blocks<Kind::Sin, own_ovks_csin_scalar>::run(s, d, n);
}
StatusCode own_ovks_zSinh_EXHAynn(const C64* s, C64* d, int n) {
  return Blocks<Kind::Sinh, own_ovks_csinh_scalar>::run(s, d, n);
}

}  // namespace ovk::vm
