// Double-precision complex exponential, lower accuracy (also the fast
// class): everything in double.
//   e^x: N = round(64 x / ln 2), r = x - N ln2/64 in two fused steps, a
//        quintic for e^r - 1 and 2^(j/64) = hi + lo from the 64-row table,
//        the power 2^floor(N/64) added to the encoding.
//   cos y, sin y: |y| <= 65536.0035 is reduced by the nearest multiple of
//        pi/256 in three pieces; a vector holding a larger |y| (or a NaN)
//        takes the exact turn-fraction reduction for those lanes. Both
//        functions come from the 512-angle turn table (entry i for the sine,
//        i + 128 for the cosine) and two short polynomials, the sine's
//        leading products rounded apart, the cosine's fused.
// Elements with |x| >= 708.39599609375 (infinities and NaNs included) or an
// infinite or NaN y are recomputed by vzexp_cout_rare in extended
// precision; it alone reports 12 (finite nonzero parts, infinite result
// part), each through the hook. Underflow is silent.
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "vm/complex/cexp.h"
#include "vm/complex/classify.h"
#include "vm/complex/hook_blocks.h"
#include "vm/complex/kernels.h"
#include "vm/complex/xl.h"
#include "vm/frame/bits.h"
#include "vm/frame/lanes.h"
#include "vm/frame/rows.h"
#include "vm/hyper/half_exp.h"
#include "vm/trig/turn_table.h"

namespace ovk::vm {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using DU = hn::RebindToUnsigned<D>;
using DI = hn::RebindToSigned<D>;
using VU = hn::Vec<DU>;

// vzexp_data_dexp: the constants of e^x (the 2^(j/64) pairs are the shared
// exponential table).
struct vzexp_data_dexp {
  static constexpr std::uint64_t kK = 0x40571547652B82FEull;  // 64 / ln 2
  static constexpr std::uint64_t kShifter = 0x4338000000000000ull;
  static constexpr std::uint64_t kL1 = 0x3F862E42FEFA0000ull, kL2 = 0x3D1CF79ABC9E3B3Aull;
  static constexpr std::uint64_t kC2 = 0x3FDFFFFFFFFFDB3Bull, kC3 = 0x3FC555555555653Eull,
                                 kC4 = 0x3FA555573F218B93ull, kC5 = 0x3F8111112D9F549Bull;
  static constexpr std::int32_t kXMax = 0x4086232A;  // upper word of 708.39599609375, less one
};

// vzexp_data_zexp_dsincos_ha: the constants of the ordinary reduction and
// the polynomials (the angle table is the turn table).
struct vzexp_data_zexp_dsincos_ha {
  static constexpr std::uint64_t kYMax = 0x40F000000E4DB24Cull;  // 65536.00349206588
  static constexpr std::uint64_t kKS = 0x40545F306DC9C883ull;    // 256 / pi
  static constexpr std::uint64_t kQ1 = 0x3F8921FB54400000ull, kQ2 = 0x3D60B4611A600000ull,
                                 kQ3 = 0x3B33198A2E037073ull;  // pi/256 in three pieces
  static constexpr std::uint64_t kS1 = 0xBFC5555555554448ull, kS2 = 0x3F81110FABB3551Cull;
  static constexpr std::uint64_t kC1 = 0xBFE0000000000000ull, kC2 = 0x3FA5555555554CCFull,
                                 kC3 = 0xBF56C16AB163B2D7ull;
};

HWY_INLINE V k(std::uint64_t b) { return hn::Set(D(), fromBits<double>(b)); }

// e^x for |x| < 708.396 (other lanes give meaningless values and read
// inside the table).
HWY_INLINE V expPart(V x) {
  using C = vzexp_data_dexp;
  const D d;
  const DU du;
  const DI di;
  const V sh = k(C::kShifter);
  const V s = hn::MulAdd(x, k(C::kK), sh);
  const V n = hn::Sub(s, sh);
  const VU bs = hn::BitCast(du, s);
  V r = hn::NegMulAdd(n, k(C::kL1), x);
  r = hn::NegMulAdd(n, k(C::kL2), r);
  V q = hn::MulAdd(k(C::kC5), r, k(C::kC4));
  q = hn::MulAdd(q, r, k(C::kC3));
  q = hn::MulAdd(q, r, k(C::kC2));
  const V p = hn::MulAdd(q, hn::Mul(r, r), r);
  const auto j2 = hn::BitCast(di, hn::ShiftLeft<1>(hn::And(bs, hn::Set(du, 63))));
  const double* t = &hyper::kCoutTab[0][0];
  V hi, lo;
  loadPairs(d, t, j2, hi, lo);
  const V e = hn::Add(hn::MulAdd(hi, p, lo), hi);
  // floor(N/64) 2^52 from the encoding of s: its bits above the index, the
  // exponent field of s shifted out.
  return hn::BitCast(d, hn::Add(hn::BitCast(du, e), hn::ShiftLeft<46>(hn::AndNot(hn::Set(du, 63), bs))));
}

// sin(i pi/256 + rh + rl) from turn-table entry i {c_rem, c_hi, s_hi,
// s_lo}: the head s_hi + c_hi rh + c_rem rh with its two rounding errors,
// the tail from the polynomials ps ~ sin r - r and pc ~ cos r - 1.
template <bool kFused>
HWY_INLINE V tableValue(const VU& i, V rh, V rl, V ps, V pc) {
  const D d;
  V f[4];
  trig::turnEntry(d, i, f);
  const V c = hn::Add(f[0], f[1]);
  V u1, u2, e1, e2;
  if constexpr (kFused) {
    u1 = hn::MulAdd(f[1], rh, f[2]);
    u2 = hn::MulAdd(f[0], rh, u1);
    e1 = hn::MulAdd(f[1], rh, hn::Sub(f[2], u1));
    e2 = hn::MulAdd(f[0], rh, hn::Sub(u1, u2));
  } else {
    const V p1 = hn::Mul(f[1], rh), p2 = hn::Mul(f[0], rh);
    u1 = hn::Add(f[2], p1);
    u2 = hn::Add(u1, p2);
    e1 = hn::Add(hn::Sub(f[2], u1), p1);
    e2 = hn::Add(hn::Sub(u1, u2), p2);
  }
  V t = hn::MulAdd(hn::NegMulAdd(f[2], rh, c), rl, f[3]);
  t = hn::MulAdd(c, ps, t);
  t = hn::Add(hn::Add(t, e2), e1);
  t = hn::MulAdd(f[2], pc, t);
  return hn::Add(u2, t);
}

struct ExpLA64 {
  using C = Complex64f;
  using R = double;

  HWY_INLINE static void compute(D d, V x, V y, V& outRe, V& outIm, hn::Mask<D>& special) {
    using T = vzexp_data_zexp_dsincos_ha;
    const DU du;
    const DI di;
    const auto ux = shiftedBits<32>(di, hn::Abs(x));
    special = hn::RebindMask(d, hn::Gt(ux, hn::Set(di, vzexp_data_dexp::kXMax)));
    const V e = expPart(x);

    const V ay = hn::Abs(y);
    const V sh = k(vzexp_data_dexp::kShifter);
    const V t = hn::MulAdd(ay, k(T::kKS), sh);
    const V n = hn::Sub(t, sh);
    VU i = hn::And(hn::BitCast(du, t), hn::Set(du, 0x1FF));
    const V a = hn::NegMulAdd(n, k(T::kQ1), ay);
    const V nq2 = hn::Mul(n, k(T::kQ2));
    V rh = hn::Sub(a, nq2);
    V rl = hn::NegMulAdd(n, k(T::kQ3), hn::Sub(hn::Sub(a, rh), nq2));
    const auto large = hn::Not(hn::Le(ay, k(T::kYMax)));
    if (HWY_UNLIKELY(!hn::AllFalse(d, large))) {
      V bh, bl;
      const VU bi = trig::turnReduce(d, ay, bh, bl);
      i = hn::IfThenElse(hn::RebindMask(du, large), hn::And(bi, hn::Set(du, 0x1FF)), i);
      rh = hn::IfThenElse(large, bh, rh);
      rl = hn::IfThenElse(large, bl, rl);
      const VU ey = hn::And(hn::BitCast(du, y), hn::Set(du, 0x7FF0000000000000ull));
      special = hn::Or(special, hn::RebindMask(d, hn::Eq(ey, hn::Set(du, 0x7FF0000000000000ull))));
    }
    const V r2 = hn::Mul(rh, rh);
    const V ps = hn::Mul(hn::Mul(hn::MulAdd(k(T::kS2), r2, k(T::kS1)), r2), rh);
    const V pc = hn::Mul(hn::Add(hn::Mul(hn::MulAdd(k(T::kC3), r2, k(T::kC2)), r2), k(T::kC1)), r2);
    const V sy = hn::Xor(tableValue<false>(i, rh, rl, ps, pc), hn::And(y, hn::Set(d, -0.0)));
    const VU ic = hn::And(hn::Add(i, hn::Set(du, 128)), hn::Set(du, 0x1FF));
    const V cy = tableValue<true>(ic, rh, rl, ps, pc);
    outRe = hn::Mul(e, cy);
    outIm = hn::Mul(e, sy);
  }

  static StatusCode rare(const C* z, C* r);
};

// _BIG_SMALL: 2^16383 and 2^-16382, whose squares are +inf and +0, by the
// sign bit of x.
const xl::Ext kBigSmall[2] = {0x1p16383L, 0x1p-16382L};

xl::Ext expl(double x) { return expl_scalar(static_cast<xl::Ext>(x)); }

// e^z of one element in extended precision, each part rounded once to
// double. Returns 12 for finite nonzero parts with an infinite result part.
StatusCode vzexp_cout_rare(const Complex64f* src, Complex64f* dst) {
  using namespace cplx;
  double x, y;
  std::memcpy(&x, src, sizeof x);
  std::memcpy(&y, reinterpret_cast<const unsigned char*>(src) + sizeof x, sizeof y);
  const bool xFin = !isNan(x) && !isInf(x), yFin = !isNan(y) && !isInf(y);
  const bool mayReport = xFin && yFin && !isZero(x) && !isZero(y);
  X87Precision64 precision;
  double re, im;
  if (yFin && !isZero(y)) {
    Ext s, c;
    sincosl_scalar(static_cast<Ext>(y), &s, &c);
    Ext E;
    if (mayReport && ((bitsOf(x) >> 52) & 0x7FF) >= 0x40A) {
      const Ext b = kBigSmall[bitsOf(x) >> 63];
      E = b * b;
    } else {
      E = expl(x);
    }
    re = static_cast<double>(E * c);
    im = static_cast<double>(E * s);
  } else if (isZero(y)) {
    re = static_cast<double>(expl(x));
    im = y;
  } else if (xFin) {
    re = im = y * -0.0;
  } else if (isNan(x)) {
    re = im = x * x;
  } else if (!signOf(x)) {
    re = static_cast<double>(expl(x));
    im = y - y;
  } else {
    re = 0.0;
    im = (isInf(y) && signOf(y)) ? -0.0 : 0.0;
  }
  const Complex64f out{re, im};
  std::memcpy(dst, &out, sizeof out);
  return mayReport && (isInf(re) || isInf(im)) ? StatusOverflowMet : StatusOk;
}

StatusCode ExpLA64::rare(const C* z, C* r) { return vzexp_cout_rare(z, r); }

}  // namespace

StatusCode own_ovks_zExp_D1LAynn(const Complex64f* src, Complex64f* dst, int len) {
  return ComplexHookBlocks<ExpLA64>::run(src, dst, len);
}

}  // namespace ovk::vm
