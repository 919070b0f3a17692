// Double-precision sine and cosine kernels: the high-accuracy sine and the
// cosines (the lower-accuracy and fast sines and the SinCos pairs have their
// own kernels).
//   HA: x reduced modulo pi/16 (three-piece constant, rounding residues carried
//       along), rebuilt from sin and cos of j*pi/16 and two short polynomials;
//       bound |x| <= 2^24.
//   LA: |x| reduced by a multiple of pi (the cosine by the nearest half-odd
//       multiple below, m = floor(|x|/pi)), one odd polynomial of degree 15, no
//       table; the cosine's bound is m <= 2^23 - 2, the sine's |x| <= 2^24. The
//       cosine serves the fast class too.
// Beyond the bounds (and for NaN) lanes take the huge-argument evaluation.
#include "vm/trig/sincos_common.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_kernels.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm {
namespace trig {
namespace {

template <class D>
HWY_INLINE hn::Vec<D> signOf(D d, hn::Vec<D> x) {
  return hn::And(x, bitsConst(d, 0x8000000000000000ull));
}

struct Level64HA {
  using T = double;
  static constexpr int kUnroll = 2;
  static constexpr std::uint64_t kSureHuge = 0x4170000000000000ull;  // 2^24

  template <Fn kFn, class D, class V = hn::Vec<D>>
  static HWY_INLINE V main(D d, V x, hn::Mask<D>& huge) {
    const hn::RebindToUnsigned<D> du;
    const V shifter = bitsConst(d, 0x4338000000000000ull);  // 1.5 * 2^52
    const V t = hn::MulAdd(x, bitsConst(d, 0x40145F306DC9C883ull), shifter);  // x * 16/pi
    const auto tb = hn::BitCast(du, t);
    const auto j = hn::And(tb, hn::Set(du, 15));  // n mod 16
    auto b4 = hn::And(tb, hn::Set(du, 16));
    const V n = hn::Sub(t, shifter);

    // x - n*pi/16 = r + rl.
    const V p1 = bitsConst(d, 0x3FC921FB54442D18ull), p2 = bitsConst(d, 0x3C61A62633000000ull),
            p3 = bitsConst(d, 0x3A645C06E0E68948ull);
    const V a = hn::NegMulAdd(n, p1, x);
    const V b = hn::NegMulAdd(n, p2, a);
    const V r = hn::NegMulAdd(n, p3, b);
    const V e2 = hn::NegMulAdd(n, p2, hn::Sub(a, b));
    const V e3 = hn::MulAdd(n, p3, hn::Sub(r, b));
    const V rl = hn::Sub(e2, e3);

    hn::Vec<decltype(du)> row[4];
    loadRows4(du, &kSixteenth[0][0], hn::ShiftLeft<2>(j), row);
    const V s = hn::BitCast(d, row[0]), c = hn::BitCast(d, row[1]);
    const auto lw = row[2];
    const V clo = hn::BitCast(d, lw);
    const V slo = hn::BitCast(d, hn::ShiftLeft<32>(lw));
    const V z = hn::Mul(r, r);
    V pc = hn::MulAdd(bitsConst(d, 0x3EF9FFD7D9D749BCull), z, bitsConst(d, 0xBF56C16C075D73F8ull));
    pc = hn::MulAdd(pc, z, bitsConst(d, 0x3FA555555554E8D6ull));
    pc = hn::MulAdd(pc, z, bitsConst(d, 0xBFDFFFFFFFFFFFFCull));
    V ps = hn::MulAdd(bitsConst(d, 0x3EC71C97D22A73DDull), z, bitsConst(d, 0xBF2A01A00ED01EDEull));
    ps = hn::MulAdd(ps, z, bitsConst(d, 0x3F8111111110E99Dull));
    ps = hn::MulAdd(ps, z, bitsConst(d, 0xBFC5555555555555ull));

    V y;
    if constexpr (kFn == Fn::Sin) {
      // sin(j*pi/16 + r + rl)
      const V h = hn::MulAdd(c, r, s);
      V e = hn::MulSub(c, r, hn::Sub(h, s));
      e = hn::MulAdd(r, clo, e);
      const V g = hn::MulAdd(rl, hn::NegMulAdd(s, r, c), slo);
      V q = hn::MulAdd(ps, hn::Mul(c, r), hn::Mul(s, pc));
      q = hn::MulAdd(z, q, hn::Add(e, g));
      y = hn::Add(h, q);
      // The formula gives +0 for -0.
      const auto negZero = hn::Set(du, 0x8000000000000000ull);
      b4 = hn::Xor(b4, hn::IfThenElseZero(hn::Eq(hn::BitCast(du, x), negZero), hn::Set(du, 16)));
    } else {
      // cos(j*pi/16 + r + rl)
      const V h = hn::NegMulAdd(s, r, c);
      const V e = hn::MulSub(s, r, hn::Sub(c, h));
      const V w = hn::MulAdd(r, slo, e);
      const V v = hn::NegMulAdd(rl, hn::MulAdd(c, r, s), clo);
      V q = hn::NegMulAdd(ps, hn::Mul(s, r), hn::Mul(c, pc));
      q = hn::MulAdd(z, q, hn::Sub(v, w));
      y = hn::Add(h, q);
    }
    // n mod 32 >= 16: half a turn further.
    y = hn::Xor(y, hn::BitCast(d, hn::ShiftLeft<59>(b4)));
    huge = hn::Not(hn::Le(hn::Abs(x), bitsConst(d, 0x4170000000000000ull)));  // 2^24
    return y;
  }
};

// Table-free levels: r = a - (multiple of pi) in three pieces, z formed before
// the last correction, then R + R^3 P(R^2) with R = +-r.
struct Level64LA {
  using T = double;
  static constexpr int kUnroll = 4;
  // 2^25: the cosine's m is beyond 2^23 - 2 there, the sine's bound is 2^24.
  static constexpr std::uint64_t kSureHuge = 0x4180000000000000ull;
  static constexpr int kTerms = 7;  // s3 .. s15
  static constexpr std::uint64_t kS[7] = {0xBFC55555555554A7ull, 0x3F8111111110A4A8ull, 0xBF2A01A019A5B87Bull,
                                          0x3EC71DE38030FEA0ull, 0xBE5AE63546002231ull, 0x3DE60E6857A2F220ull,
                                          0xBD69F0D60811AAC8ull};

  template <int kN, class D, class V = hn::Vec<D>>
  static HWY_INLINE V oddPoly(D d, V rr, V z) {
    V p = bitsConst(d, kS[kN - 1]);
    for (int i = kN - 2; i >= 0; --i) p = hn::MulAdd(p, z, bitsConst(d, kS[i]));
    return hn::MulAdd(hn::Mul(rr, z), p, rr);
  }

  // Sine: n = round(a/pi), a = n*pi + r, sin a = (-1)^n sin r.
  template <int kN, class D, class V = hn::Vec<D>>
  static HWY_INLINE V sine(D d, V x, hn::Mask<D>& huge) {
    const hn::RebindToUnsigned<D> du;
    const V a = hn::Abs(x);
    const V shifter = bitsConst(d, 0x4338000000000000ull);
    const V t = hn::MulAdd(a, bitsConst(d, 0x3FD45F306DC9C883ull), shifter);
    const V n = hn::Sub(t, shifter);
    V r = hn::NegMulAdd(n, bitsConst(d, 0x400921FB54442D18ull), a);
    r = hn::NegMulAdd(n, bitsConst(d, 0x3CA1A62633145C06ull), r);
    const V z = hn::Mul(r, r);
    r = hn::NegMulAdd(n, bitsConst(d, 0x395C1CD129024E09ull), r);
    const V rr = hn::Xor(r, hn::BitCast(d, hn::ShiftLeft<63>(hn::BitCast(du, t))));
    huge = hn::Not(hn::Le(a, bitsConst(d, 0x4170000000000000ull)));  // 2^24
    return hn::Xor(oddPoly<kN>(d, rr, z), signOf(d, x));
  }

  // Cosine: m = floor(a/pi), a = (m + 1/2)*pi - r, cos a = (-1)^m sin r.
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V cosine(D d, V x, hn::Mask<D>& huge) {
    const hn::RebindToUnsigned<D> du;
    const V a = hn::Abs(x);
    const V invPi = bitsConst(d, 0x3FD45F306DC9C883ull);
    const V two52 = bitsConst(d, 0x4330000000000000ull);
    // t = 2^52 + floor(a * invPi), the sum rounded toward zero: the rounded
    // sum less one where it rounded up (the exact remainder is negative).
    const V tn = hn::MulAdd(a, invPi, two52);
    const V below = hn::MulSub(a, invPi, hn::Sub(tn, two52));
    const V t = hn::IfThenElse(hn::Lt(below, hn::Zero(d)), hn::Sub(tn, hn::Set(d, 1.0)), tn);
    const V w = hn::Sub(t, bitsConst(d, 0x432FFFFFFFFFFFFFull));  // m + 0.5
    V r = hn::MulSub(w, bitsConst(d, 0x400921FB54442D18ull), a);
    r = hn::MulAdd(w, bitsConst(d, 0x3CA1A62633145C06ull), r);
    const V z = hn::Mul(r, r);
    r = hn::MulAdd(w, bitsConst(d, 0x395C1CD129024E09ull), r);
    const V rr = hn::Xor(r, hn::BitCast(d, hn::ShiftLeft<63>(hn::BitCast(du, t))));
    const V y = oddPoly<kTerms>(d, rr, z);
    huge = hn::Not(hn::Le(t, bitsConst(d, 0x43300000007FFFFEull)));  // m <= 2^23 - 2
    return hn::IfThenElse(hn::Lt(a, bitsConst(d, 0x3E40000000000000ull)), hn::Set(d, 1.0), y);  // 2^-27
  }

  template <Fn kFn, class D, class V = hn::Vec<D>>
  static HWY_INLINE V main(D d, V x, hn::Mask<D>& huge) {
    if constexpr (kFn == Fn::Sin) {
      return sine<kTerms>(d, x, huge);
    } else {
      return cosine(d, x, huge);
    }
  }
};

}  // namespace
}  // namespace trig

using trig::Fn;
using trig::OneFn;

StatusCode own_ovks_dSin_D1HAynn(const double* s, double* r, int n) {
  return unaryKernel<OneFn<trig::Level64HA, Fn::Sin>>(s, r, n);
}
StatusCode own_ovks_dCos_D1HAynn(const double* s, double* r, int n) {
  return unaryKernel<OneFn<trig::Level64HA, Fn::Cos>>(s, r, n);
}
StatusCode own_ovks_dCos_D1LAynn(const double* s, double* r, int n) {
  return unaryKernel<OneFn<trig::Level64LA, Fn::Cos>>(s, r, n);
}
}  // namespace ovk::vm
