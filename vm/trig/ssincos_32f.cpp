// Single-precision SinCos: sine and cosine from one reduction by quarter
// turns, x = n * pi/2 + r, then sin r and cos r side by side and a quadrant
// swap and sign flips on the bit patterns.
//   HA: reduction and both polynomials in double precision, each result
//     rounded to float once.
//   LA and fast (one kernel body, bit-identical results): reduction by pi/2
//     in three float pieces and float polynomials.
// Lanes of 2^19 and above (NaN too) are reduced in double precision by a row
// of 2/pi chosen by the exponent, with the bits that only add whole turns
// removed, so every finite float reduces exactly enough; a vector holding such
// a lane runs that reduction on all lanes and keeps it only in those lanes.
// Infinities and NaNs go to vssincos_cout_rare.
#include <cstdint>

#include "vm/trig/sincos_common.h"
#include "vm/trig/sincos_kernels.h"

namespace ovk::vm {
namespace trig {
namespace {

// The constants of vssincos_data_avx2 (both tables hold the same reduction
// rows; the rest by kernel).
struct vssincos_data_avx2 {
  // Row j: 2/pi less every bit of weight 2^(2 - 8j) and above, as H[j] + L[j];
  // it serves magnitudes with an ulp of at least 2^(8j), for which the
  // removed bits add multiples of 4 to |x| * 2/pi.
  static constexpr std::uint64_t kH[16] = {
      0x3FE45F306DC9C883ull, 0x3F87CC1B727220A9ull, 0x3EF836E4E44152A0ull, 0x3E8B727220A94FE1ull,
      0x3E027220A94FE13Bull, 0x3D8220A94FE13ABFull, 0x3CB529FC2757D1F5ull, 0x3C729FC2757D1F53ull,
      0x3BFFC2757D1F534Eull, 0x3B43ABE8FA9A6EE0ull, 0x3B0ABE8FA9A6EE07ull, 0x3A8E8FA9A6EE06DBull,
      0x39FF534DDC0DB629ull, 0x39734DDC0DB6295Aull, 0x38EBB81B6C52B328ull, 0x387C0DB6295993C4ull};
  static constexpr std::uint64_t kL[16] = {
      0xBC86B01EC5417056ull, 0x3C23F84EAFA3EA6Aull, 0xBB8EC54170565912ull, 0x3B1D5F47D4D37703ull,
      0xBAA05C1596447E49ull, 0xBA2C1596447E493Bull, 0x394A6EE06DB14ACDull, 0x391377036D8A5665ull,
      0xB881F924EB53361Eull, 0x37EB6C52B3278872ull, 0xB79275A99B0EF1BFull, 0x3704ACC9E21C8210ull,
      0x369664F10E41080Eull, 0xB61B0EF1BEF7FAC6ull, 0xB58DE37DEFFF0ECEull, 0x350C820FF0D954BBull};
  static constexpr std::uint32_t kAbsMask = 0x7FFFFFFFu, kSignMask = 0x80000000u;
  static constexpr std::uint32_t kMaxFloat = 0x7F7FFFFFu;  // beyond it: infinity or NaN
  static constexpr std::uint32_t kHugeBound = 0x49000000u;  // 2^19
  static constexpr std::uint64_t kShifter = 0x4338000000000000ull;  // 1.5 * 2^52
  static constexpr std::uint64_t kRowFloor = 0x4160000000000000ull;  // 2^23: row 0 below 2^31
  static constexpr std::uint64_t kRowBias = 1046;                    // biased exponent of 2^23
  static constexpr std::uint64_t kHalfPi = 0x3FF921FB54442D18ull;
  // Double-precision kernel: 2/pi, -pi/2 in two pieces, cos in c0..c4, sin
  // as r + r * (s1 + s2 r^2 + s3 r^4 + s4 r^6).
  static constexpr std::uint64_t kTwoOverPi = 0x3FE45F306DC9C883ull;
  static constexpr std::uint64_t kQ1 = 0xBFF921FB54442D18ull, kQ2 = 0xBC91A62633145C07ull;
  static constexpr std::uint64_t kC[5] = {0x3FEFFFFFFFF97C47ull, 0xBFDFFFFFFBDEE95Eull, 0x3FA55553A875B0C5ull,
                                          0xBF56C078624DF59Aull, 0x3EF9906FFD58BF6Dull};
  static constexpr std::uint64_t kS[4] = {0xBE2BD0E1AA962554ull, 0xBFC55553F43C228Bull, 0x3F8110605167BE08ull,
                                          0xBF298FB9C157FF94ull};
  // Single-precision kernels: 1.5 * 2^23, 2/pi, -pi/2 in three pieces, cos
  // in c0..c3, sin with the double coefficients rounded to float.
  static constexpr std::uint32_t kShifterF = 0x4B400000u, kTwoOverPiF = 0x3F22F983u;
  static constexpr std::uint32_t kP[3] = {0xBFC90FDBu, 0x333BBD2Eu, 0x26F72CEDu};
  static constexpr std::uint32_t kCF[4] = {0x3F800000u, 0xBEFFFFCBu, 0x3D2A9DD3u, 0xBAB1FCEBu};
  static constexpr std::uint32_t kSF[4] = {0xB15E870Du, 0xBE2AAAA0u, 0x3C088303u, 0xB94C7DCEu};
};
using K = vssincos_data_avx2;

enum class Prec { Double, Single };

template <class D, class V = hn::Vec<D>>
HWY_INLINE V sinPoly(D d, V r, V r2, const std::uint64_t* s) {
  V u = hn::MulAdd(bitsConst(d, s[3]), r2, bitsConst(d, s[2]));
  u = hn::MulAdd(u, r2, bitsConst(d, s[1]));
  u = hn::MulAdd(u, r2, bitsConst(d, s[0]));
  return hn::MulAdd(u, r, r);
}

// Reduced argument of one half of the lanes in double precision: the
// ordinary reduction (double kernel) or the huge-argument one, with n's low
// 32 bits in each 64-bit lane.
template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD ordinaryDouble(DD dd, VD a, hn::Vec<hn::RebindToUnsigned<DD>>& n) {
  const VD shifter = bitsConst(dd, K::kShifter);
  const VD t = hn::MulAdd(a, bitsConst(dd, K::kTwoOverPi), shifter);
  const VD N = hn::Sub(t, shifter);
  n = hn::BitCast(hn::RebindToUnsigned<DD>(), t);
  const VD r = hn::MulAdd(N, bitsConst(dd, K::kQ1), a);
  return hn::MulAdd(N, bitsConst(dd, K::kQ2), r);
}

template <class DD, class VD = hn::Vec<DD>>
HWY_INLINE VD hugeDouble(DD dd, VD a, hn::Vec<hn::RebindToUnsigned<DD>>& n) {
  const hn::RebindToUnsigned<DD> du;
  const hn::RebindToSigned<DD> di;
  const auto e = hn::ShiftRight<52>(hn::BitCast(du, hn::Max(a, bitsConst(dd, K::kRowFloor))));
  // Infinities (and NaNs) would index past row 15; their results are
  // replaced, so any row inside the table serves.
  const auto j = hn::Min(hn::ShiftRight<3>(hn::Sub(e, hn::Set(du, K::kRowBias))), hn::Set(du, 15));
  const auto ji = hn::BitCast(di, j);
  const VD h = hn::BitCast(dd, hn::GatherIndex(du, K::kH, ji));
  const VD l = hn::BitCast(dd, hn::GatherIndex(du, K::kL, ji));
  const VD p = hn::Mul(a, h);
  VD err = hn::MulSub(a, h, p);
  err = hn::MulAdd(a, l, err);
  const VD shifter = bitsConst(dd, K::kShifter);
  const VD t = hn::Add(p, shifter);
  const VD m = hn::Sub(t, shifter);
  n = hn::BitCast(du, t);
  const VD f = hn::Add(hn::Sub(p, m), err);
  return hn::Mul(f, bitsConst(dd, K::kHalfPi));
}

template <Prec kPrec>
struct SinCos32 : KernelTraits<float, 1, 2> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = kPrec == Prec::Double ? 1 : 4;  // blocks of 8 and 32 elements

  // Quadrant swap and signs on the float results.
  template <class D, class V = hn::Vec<D>, class VU = hn::Vec<hn::RebindToUnsigned<D>>>
  static HWY_INLINE V rebuild(D d, V x, VU n, V s, V c, V& cosOut) {
    const hn::RebindToUnsigned<D> du;
    // The parity of n in the sign bit selects the swap and flips the cosine.
    const VU odd = hn::ShiftLeft<31>(n);
    const VU half = hn::ShiftLeft<30>(hn::And(n, hn::Set(du, 2u)));
    const VU sp = hn::BitCast(du, hn::IfNegativeThenElse(hn::BitCast(d, odd), c, s));
    const VU cp = hn::BitCast(du, hn::IfNegativeThenElse(hn::BitCast(d, odd), s, c));
    const VU sx = hn::And(hn::BitCast(du, x), hn::Set(du, K::kSignMask));
    cosOut = hn::BitCast(d, hn::Xor(cp, hn::Xor(odd, half)));
    return hn::BitCast(d, hn::Xor(sp, hn::Xor(sx, half)));
  }

  // One half of the lanes of the double kernel, from a and its huge choice.
  template <class DD, class VD = hn::Vec<DD>>
  static HWY_INLINE void halfDouble(DD dd, VD a, bool anyHuge, VD& s, VD& c, hn::Vec<hn::RebindToUnsigned<DD>>& n) {
    VD r = ordinaryDouble(dd, a, n);
    if (anyHuge) {
      hn::Vec<hn::RebindToUnsigned<DD>> nh;
      const VD rh = hugeDouble(dd, a, nh);
      const auto huge = hn::Not(hn::Lt(a, hn::Set(dd, 524288.0)));  // 2^19, NaN included
      r = hn::IfThenElse(huge, rh, r);
      n = hn::IfThenElse(hn::RebindMask(hn::RebindToUnsigned<DD>(), huge), nh, n);
    }
    const VD r2 = hn::Mul(r, r);
    s = sinPoly(dd, r, r2, K::kS);
    VD v = hn::MulAdd(bitsConst(dd, K::kC[4]), r2, bitsConst(dd, K::kC[3]));
    v = hn::MulAdd(v, r2, bitsConst(dd, K::kC[2]));
    v = hn::MulAdd(v, r2, bitsConst(dd, K::kC[1]));
    c = hn::MulAdd(v, r2, bitsConst(dd, K::kC[0]));
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V& cosOut, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    const hn::Half<D> dh;
    const hn::Half<decltype(du)> duh;
    const hn::Repartition<double, D> dd;
    using VU = hn::Vec<decltype(du)>;
    const V a = hn::And(x, bitsConst(d, K::kAbsMask));
    // 2^19 and above, NaN included: one integer compare on the magnitude bits.
    const hn::RebindToSigned<D> di;
    const auto hugeLane = hn::RebindMask(
        d, hn::Gt(hn::BitCast(di, a), hn::Set(di, static_cast<std::int32_t>(K::kHugeBound - 1))));
    const bool anyHuge = !hn::AllFalse(d, hugeLane);
    if (HWY_UNLIKELY(anyHuge)) special = hn::Not(hn::Le(a, bitsConst(d, K::kMaxFloat)));
    const auto aLo = hn::PromoteTo(dd, hn::LowerHalf(dh, a));
    const auto aHi = hn::PromoteTo(dd, hn::UpperHalf(dh, a));
    VU n;
    V s, c;
    if constexpr (kPrec == Prec::Double) {
      hn::Vec<decltype(dd)> sLo, cLo, sHi, cHi;
      hn::Vec<hn::RebindToUnsigned<decltype(dd)>> nLo, nHi;
      halfDouble(dd, aLo, anyHuge, sLo, cLo, nLo);
      halfDouble(dd, aHi, anyHuge, sHi, cHi, nHi);
      s = hn::Combine(d, hn::DemoteTo(dh, sHi), hn::DemoteTo(dh, sLo));
      c = hn::Combine(d, hn::DemoteTo(dh, cHi), hn::DemoteTo(dh, cLo));
      // The low words of n's 64-bit lanes, in lane order.
      n = hn::ConcatEven(du, hn::BitCast(du, nHi), hn::BitCast(du, nLo));
    } else {
      const V shifter = bitsConst(d, K::kShifterF);
      const V t = hn::MulAdd(a, bitsConst(d, K::kTwoOverPiF), shifter);
      const V N = hn::Sub(t, shifter);
      n = hn::BitCast(du, t);
      V r = hn::MulAdd(N, bitsConst(d, K::kP[0]), a);
      r = hn::MulAdd(N, bitsConst(d, K::kP[1]), r);
      r = hn::MulAdd(N, bitsConst(d, K::kP[2]), r);
      if (HWY_UNLIKELY(anyHuge)) {
        hn::Vec<hn::RebindToUnsigned<decltype(dd)>> nLo, nHi;
        const auto rLo = hugeDouble(dd, aLo, nLo);
        const auto rHi = hugeDouble(dd, aHi, nHi);
        const V rh = hn::Combine(d, hn::DemoteTo(dh, rHi), hn::DemoteTo(dh, rLo));
        const VU nh = hn::Combine(du, hn::TruncateTo(duh, nHi), hn::TruncateTo(duh, nLo));
        r = hn::IfThenElse(hugeLane, rh, r);
        n = hn::IfThenElse(hn::RebindMask(du, hugeLane), nh, n);
      }
      const V r2 = hn::Mul(r, r);
      V u = hn::MulAdd(bitsConst(d, K::kSF[3]), r2, bitsConst(d, K::kSF[2]));
      u = hn::MulAdd(u, r2, bitsConst(d, K::kSF[1]));
      u = hn::MulAdd(u, r2, bitsConst(d, K::kSF[0]));
      s = hn::MulAdd(u, r, r);
      V v = hn::MulAdd(bitsConst(d, K::kCF[3]), r2, bitsConst(d, K::kCF[2]));
      v = hn::MulAdd(v, r2, bitsConst(d, K::kCF[1]));
      c = hn::MulAdd(v, r2, bitsConst(d, K::kCF[0]));
    }
    return rebuild(d, x, n, s, c, cosOut);
  }
  static StatusCode rare(const float* x, float* rs, float* rc) { return vssincos_cout_rare(x, rs, rc); }
};

}  // namespace
}  // namespace trig

StatusCode own_ovks_sSinCos_D1HAynn(const float* s, float* rs, float* rc, int n) {
  return twoDstKernel<trig::SinCos32<trig::Prec::Double>>(s, rs, rc, n);
}
StatusCode own_ovks_sSinCos_D1LAynn(const float* s, float* rs, float* rc, int n) {
  return twoDstKernel<trig::SinCos32<trig::Prec::Single>>(s, rs, rc, n);
}
// The fast class runs the lower-accuracy algorithm with the same constants.
StatusCode own_ovks_sSinCos_D1EPnnn(const float* s, float* rs, float* rc, int n) {
  return twoDstKernel<trig::SinCos32<trig::Prec::Single>>(s, rs, rc, n);
}

}  // namespace ovk::vm
