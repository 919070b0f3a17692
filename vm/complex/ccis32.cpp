// Single-precision CIS, cos x + i sin x of float vectors. Both kernels
// reduce |x| by multiples of pi/2: below 2^19 with the quotient in double
// (high accuracy) or float (lower accuracy, three pieces of pi/2); from 2^19
// exactly in double against the piece of 2/pi that the exponent selects (the
// bits above it give whole turns). Cosine and sine polynomials on the
// remainder, in double rounded once to float or in float; the quadrant swaps
// them and sets the signs. Infinities give the default NaN, NaNs come back
// quiet; no status.
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "vm/complex/kernels.h"
#include "vm/frame/bits.h"
#include "vm/frame/fpstate.h"

namespace ovk::vm {
namespace {

#include "vm/complex/ccis_tables.inc"

namespace hn = hwy::HWY_NAMESPACE;
using DF = hn::ScalableTag<float>;
using DD = hn::Repartition<double, DF>;
using DH = hn::Rebind<float, DD>;
using VF = hn::Vec<DF>;
using VD = hn::Vec<DD>;

HWY_INLINE VD kd(std::uint64_t b) { return hn::Set(DD(), fromBits<double>(b)); }
HWY_INLINE VF kf(std::uint32_t b) { return hn::Set(DF(), fromBits<float>(b)); }

// Exact reduction of a (widened, |x| >= 2^19) in quarter turns: r in
// radians, the quotient's low bits in the encoding of t.
HWY_INLINE void largeReduce(DD d, VD ad, VD& r, VD& t) {
  const hn::RebindToUnsigned<DD> du;
  const hn::RebindToSigned<DD> di;
  const VD b = hn::IfThenElse(hn::Lt(ad, kd(0x4160000000000000ull)), kd(0x4160000000000000ull), ad);
  auto k = hn::ShiftRight<3>(hn::Sub(hn::ShiftRight<52>(hn::BitCast(du, b)), hn::Set(du, 0x416)));
  k = hn::Min(k, hn::Set(du, 15));  // infinities and NaNs: any entry, discarded
  const auto ki = hn::BitCast(di, k);
  const VD hi = hn::BitCast(d, hn::GatherIndex(du, kCisRT, ki));
  const VD lo = hn::BitCast(d, hn::GatherIndex(du, kCisRT + 16, ki));
  const VD P = hn::Mul(ad, hi);
  VD e = hn::MulSub(ad, hi, P);
  e = hn::MulAdd(ad, lo, e);
  const VD sh = kd(0x4338000000000000ull);
  t = hn::Add(P, sh);
  const VD N = hn::Sub(t, sh);
  r = hn::Mul(hn::Add(hn::Sub(P, N), e), kd(0x3FF921FB54442D18ull));
}

// Quadrant of a = N pi/2 + r from the low bits of n: swap on odd n, cos
// negated for n = 1, 2 (mod 4), sin for n = 2, 3 and by the sign of x.
template <class D, class V, class VU>
HWY_INLINE void quadrant(D d, VU n, V sgnx, V C, V Sn, V& re, V& im) {
  const hn::RebindToUnsigned<D> du;
  constexpr int kTop = static_cast<int>(sizeof(hn::TFromD<D>) * 8 - 1);
  const auto odd = hn::RebindMask(d, hn::Ne(hn::And(n, hn::Set(du, 1)), hn::Zero(du)));
  const V b1 = hn::BitCast(d, hn::ShiftLeft<kTop - 1>(hn::And(n, hn::Set(du, 2))));
  const V b0 = hn::BitCast(d, hn::ShiftLeft<kTop>(n));
  im = hn::Xor(hn::IfThenElse(odd, C, Sn), hn::Xor(sgnx, b1));
  re = hn::Xor(hn::IfThenElse(odd, Sn, C), hn::Xor(b1, b0));
}

// cos and sin of one half vector in double (high accuracy), before the
// quadrant: C and Sn of the remainder, and t whose low bits hold the quotient.
HWY_INLINE void halfHA(DD d, VD ad, bool anyLarge, VD& C, VD& Sn, VD& t) {
  const VD sh = kd(0x4338000000000000ull);
  t = hn::MulAdd(ad, kd(0x3FE45F306DC9C883ull), sh);
  const VD N = hn::Sub(t, sh);
  VD r = hn::MulAdd(N, kd(0xBFF921FB54442D18ull), ad);
  r = hn::MulAdd(N, kd(0xBC91A62633145C07ull), r);
  if (anyLarge) {
    VD rl, tl;
    largeReduce(d, ad, rl, tl);
    const auto large = hn::Not(hn::Lt(ad, kd(0x4120000000000000ull)));
    r = hn::IfThenElse(large, rl, r);
    t = hn::IfThenElse(large, tl, t);
  }
  const VD z = hn::Mul(r, r);
  VD q = hn::MulAdd(kd(0x3EF9906FFD58BF6Dull), z, kd(0xBF56C078624DF59Aull));
  q = hn::MulAdd(q, z, kd(0x3FA55553A875B0C5ull));
  q = hn::MulAdd(q, z, kd(0xBFDFFFFFFBDEE95Eull));
  C = hn::MulAdd(q, z, kd(0x3FEFFFFFFFF97C47ull));
  q = hn::MulAdd(kd(0xBF298FB9C157FF94ull), z, kd(0x3F8110605167BE08ull));
  q = hn::MulAdd(q, z, kd(0xBFC55553F43C228Bull));
  q = hn::MulAdd(q, z, kd(0xBE2BD0E1AA962554ull));
  Sn = hn::MulAdd(q, r, r);
}

HWY_INLINE bool anyLargeOf(DF d, VF a) { return !hn::AllFalse(d, hn::Not(hn::Lt(a, kf(0x49000000u)))); }

HWY_INLINE void finishSpecial(DF d, VF x, VF a, VF& re, VF& im) {
  const auto special = hn::Not(hn::Le(a, kf(0x7F7FFFFFu)));
  if (HWY_UNLIKELY(!hn::AllFalse(d, special))) {
    const VF v = hn::IfThenElse(hn::IsNaN(x), hn::Mul(x, x), hn::Mul(x, hn::Zero(d)));
    re = hn::IfThenElse(special, v, re);
    im = hn::IfThenElse(special, v, im);
  }
}

struct CisHA {
  HWY_INLINE static void compute(DF d, VF x, VF& re, VF& im) {
    const DD dd;
    const DH dh;
    const hn::RebindToUnsigned<DF> du;
    const VF a = hn::Abs(x);
    const bool big = anyLargeOf(d, a);
    VD c0, s0, t0, c1, s1, t1;
    halfHA(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, a)), big, c0, s0, t0);
    halfHA(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, a)), big, c1, s1, t1);
    // Rounding to float is symmetric and the quadrant only swaps and sets
    // signs, so it is applied after the rounding, on full float vectors.
    const VF C = hn::Combine(d, hn::DemoteTo(dh, c1), hn::DemoteTo(dh, c0));
    const VF Sn = hn::Combine(d, hn::DemoteTo(dh, s1), hn::DemoteTo(dh, s0));
    const auto n = hn::ConcatEven(du, hn::BitCast(du, t1), hn::BitCast(du, t0));
    quadrant(d, n, hn::And(x, hn::Set(d, -0.0f)), C, Sn, re, im);
    finishSpecial(d, x, a, re, im);
  }
};

struct CisLA {
  HWY_INLINE static void compute(DF d, VF x, VF& re, VF& im) {
    const hn::RebindToUnsigned<DF> du;
    const VF a = hn::Abs(x);
    const VF sf = kf(0x4B400000u);
    const VF t = hn::MulAdd(a, kf(0x3F22F983u), sf);
    const VF N = hn::Sub(t, sf);
    VF r = hn::MulAdd(N, kf(0xBFC90FDBu), a);
    r = hn::MulAdd(N, kf(0x333BBD2Eu), r);
    r = hn::MulAdd(N, kf(0x26F72CEDu), r);
    auto n = hn::BitCast(du, t);
    if (anyLargeOf(d, a)) {
      const DD dd;
      const DH dh;
      const hn::RebindToUnsigned<DD> dud;
      VD rl[2], tl[2];
      largeReduce(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, a)), rl[0], tl[0]);
      largeReduce(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, a)), rl[1], tl[1]);
      // The quotient's two low bits, carried as small doubles to float lanes.
      const auto q2 = [&](VD tv) { return hn::ConvertTo(dd, hn::And(hn::BitCast(dud, tv), hn::Set(dud, 3))); };
      const VF rL = hn::Combine(d, hn::DemoteTo(dh, rl[1]), hn::DemoteTo(dh, rl[0]));
      const VF nL = hn::Combine(d, hn::DemoteTo(dh, q2(tl[1])), hn::DemoteTo(dh, q2(tl[0])));
      const auto large = hn::Not(hn::Lt(a, kf(0x49000000u)));
      r = hn::IfThenElse(large, rL, r);
      n = hn::IfThenElse(hn::RebindMask(du, large), hn::BitCast(du, hn::ConvertTo(hn::RebindToSigned<DF>(), nL)), n);
    }
    const VF z = hn::Mul(r, r);
    VF q = hn::MulAdd(kf(0xBAB1FCEBu), z, kf(0x3D2A9DD3u));
    q = hn::MulAdd(q, z, kf(0xBEFFFFCBu));
    const VF C = hn::MulAdd(q, z, kf(0x3F800000u));
    q = hn::MulAdd(kf(0xB94C7DCEu), z, kf(0x3C088303u));
    q = hn::MulAdd(q, z, kf(0xBE2AAAA0u));
    q = hn::MulAdd(q, z, kf(0xB15E870Du));
    const VF Sn = hn::MulAdd(q, r, r);
    quadrant(d, n, hn::And(x, hn::Set(d, -0.0f)), C, Sn, re, im);
    finishSpecial(d, x, a, re, im);
  }
};

template <class K>
StatusCode cisKernel(const float* src, Complex32f* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::Standard> fp;
  const DF d;
  const std::size_t n = hn::Lanes(d), count = static_cast<std::size_t>(len);
  float* out = reinterpret_cast<float*>(dst);
  std::size_t i = 0;
  for (; i + n <= count; i += n) {
    VF re, im;
    K::compute(d, hn::LoadU(d, src + i), re, im);
    hn::StoreInterleaved2(re, im, d, out + 2 * i);
  }
  if (i < count) {
    alignas(64) float in[HWY_MAX_BYTES / sizeof(float)], res[2 * HWY_MAX_BYTES / sizeof(float)];
    for (std::size_t j = 0; j < n; ++j) in[j] = 0.5f;
    std::memcpy(in, src + i, (count - i) * sizeof(float));
    VF re, im;
    K::compute(d, hn::Load(d, in), re, im);
    hn::StoreInterleaved2(re, im, d, res);
    std::memcpy(out + 2 * i, res, (count - i) * sizeof(Complex32f));
  }
  return StatusOk;
}

}  // namespace

StatusCode own_ovks_cCIS_D1HAynn(const float* src, Complex32f* dst, int len) { return cisKernel<CisHA>(src, dst, len); }
StatusCode own_ovks_cCIS_D1LAynn(const float* src, Complex32f* dst, int len) { return cisKernel<CisLA>(src, dst, len); }

}  // namespace ovk::vm
