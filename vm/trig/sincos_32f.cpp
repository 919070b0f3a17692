// Single-precision sine and cosine kernels (SinCos has kernels of its own). All three levels reduce |x| by
// the nearest multiple of pi (the cosine through cos a = sin(a + pi/2), with
// a half-integer multiple) and evaluate an odd polynomial; the sign comes from
// the parity of the multiple and, for the sine, the sign of x. They differ in
// the arithmetic of the main path:
//   HA: reduction and polynomial in double precision, bound 2^19;
//   LA: single precision, three-piece pi, degree 9, bound 2^19;
//   EP: single precision, two-piece pi, degree 5, bound 10000.
// Beyond the bound (and for NaN) the lanes take the huge-argument evaluation,
// which is the same at all levels.
#include "vm/trig/sincos_common.h"
#include "vm/trig/sincos_kernels.h"

namespace ovk::vm {
namespace trig {
namespace {

constexpr std::uint32_t kInvPi = 0x3EA2F983u;     // 1/pi
constexpr std::uint32_t kShifter = 0x4B400000u;   // 1.5 * 2^23: rounds to an integer in the low bits
constexpr std::uint32_t kHalfPi = 0x3FC90FDBu;    // pi/2
constexpr std::uint32_t kHuge = 0x49000000u;      // 2^19
constexpr std::uint32_t kFastHuge = 0x461C4000u;  // 10000

// Shared front of the three levels: a = |x|, the rounded multiple as
// k = n + Shifter (its lowest bit the parity of n) and N = n (sine) or
// n - 1/2 (cosine, n from a + pi/2).
template <Fn kFn, class D, class V = hn::Vec<D>>
HWY_INLINE V reduceFront(D d, V x, V& a, V& k) {
  a = hn::Abs(x);
  const V shifter = bitsConst(d, kShifter);
  const V t = kFn == Fn::Cos ? hn::Add(a, bitsConst(d, kHalfPi)) : a;
  k = hn::MulAdd(t, bitsConst(d, kInvPi), shifter);
  const V n = hn::Sub(k, shifter);
  return kFn == Fn::Cos ? hn::Sub(n, hn::Set(d, 0.5f)) : n;
}

// Sign of the result: flipped by the parity of n, and for the sine by the
// sign of x.
template <Fn kFn, class D, class V = hn::Vec<D>>
HWY_INLINE hn::Vec<hn::RebindToUnsigned<D>> signFlip(D, V x, V k) {
  const hn::RebindToUnsigned<D> du;
  auto flip = hn::ShiftLeft<31>(hn::BitCast(du, k));
  if constexpr (kFn == Fn::Sin) flip = hn::Xor(flip, hn::And(hn::BitCast(du, x), hn::Set(du, 0x80000000u)));
  return flip;
}

template <class D>
HWY_INLINE hn::Mask<D> beyond(D d, hn::Vec<D> a, std::uint32_t bound) {
  return hn::Not(hn::Le(a, bitsConst(d, bound)));  // NaN compares false: huge
}

struct Level32HA {
  using T = float;
  static constexpr int kUnroll = 4;
  static constexpr std::uint32_t kSureHuge = kHuge;

  // Reduction and polynomial in f64 on one half of the lanes.
  template <class DD, class VD = hn::Vec<DD>>
  static HWY_INLINE VD poly(DD dd, VD a, VD n) {
    VD r = hn::NegMulAdd(n, bitsConst(dd, 0x400921FB54440000ull), a);  // pi cut to 35 bits
    r = hn::NegMulAdd(n, bitsConst(dd, 0x3D968C234C4C6629ull), r);     // pi - high part
    const VD z = hn::Mul(r, r);
    VD p = hn::MulAdd(bitsConst(dd, 0x3EC5DBDF0E4C7DEEull), z, bitsConst(dd, 0xBF29F6FFEEA73463ull));
    p = hn::MulAdd(p, z, bitsConst(dd, 0x3F8110ED3804CA96ull));
    p = hn::MulAdd(p, z, bitsConst(dd, 0xBFC55554BC836587ull));
    const VD q = hn::Mul(p, z);
    return hn::MulAdd(q, r, r);
  }

  template <Fn kFn, class D, class V = hn::Vec<D>>
  static HWY_INLINE V main(D d, V x, hn::Mask<D>& huge) {
    V a, k;
    const V n = reduceFront<kFn>(d, x, a, k);
    const hn::Half<D> dh;
    const hn::Repartition<double, D> dd;
    const auto ylo = poly(dd, hn::PromoteTo(dd, hn::LowerHalf(dh, a)), hn::PromoteTo(dd, hn::LowerHalf(dh, n)));
    const auto yhi = poly(dd, hn::PromoteTo(dd, hn::UpperHalf(dh, a)), hn::PromoteTo(dd, hn::UpperHalf(dh, n)));
    const V y = hn::Combine(d, hn::DemoteTo(dh, yhi), hn::DemoteTo(dh, ylo));
    const hn::RebindToUnsigned<D> du;
    huge = beyond(d, a, kHuge);
    return hn::BitCast(d, hn::Xor(hn::BitCast(du, y), signFlip<kFn>(d, x, k)));
  }
};

// Single-precision reduction: r = a - N*pi, N times each piece of pi taken
// off in one fused step.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V reduceSingle(D d, V a, V n, const std::uint32_t* pi, int pieces) {
  V r = a;
  for (int i = 0; i < pieces; ++i) r = hn::NegMulAdd(n, bitsConst(d, pi[i]), r);
  return r;
}

// Cosine: 1.0 where a + pi/2 rounds to pi/2 (|x| < 2^-24, zeros included).
template <class D, class V = hn::Vec<D>>
HWY_INLINE V tinyCosOne(D d, V a, V y) {
  const V halfPi = bitsConst(d, kHalfPi);
  return hn::IfThenElse(hn::Eq(hn::Add(a, halfPi), halfPi), hn::Set(d, 1.0f), y);
}

// The single-precision levels share their front and sign rules; a Poly gives
// the pi pieces, the bound and the two polynomial forms in r2 = r*r and the
// signed reduced argument rs.
template <class Poly>
struct Level32Single {
  using T = float;
  static constexpr int kUnroll = 4;
  static constexpr std::uint32_t kSureHuge = Poly::kBound;

  template <Fn kFn, class D, class V = hn::Vec<D>>
  static HWY_INLINE V main(D d, V x, hn::Mask<D>& huge) {
    const hn::RebindToUnsigned<D> du;
    V a, k;
    const V n = reduceFront<kFn>(d, x, a, k);
    const V r = reduceSingle(d, a, n, Poly::kPi, Poly::kPieces);
    const V r2 = hn::Mul(r, r);
    const V rs = hn::BitCast(d, hn::Xor(hn::BitCast(du, r), hn::ShiftLeft<31>(hn::BitCast(du, k))));
    huge = beyond(d, a, Poly::kBound);
    if constexpr (kFn == Fn::Sin) {
      const V v = Poly::sine(d, r2, rs);
      return hn::BitCast(d, hn::Xor(hn::BitCast(du, v), hn::And(hn::BitCast(du, x), hn::Set(du, 0x80000000u))));
    } else {
      return tinyCosOne(d, a, Poly::cosine(d, r2, rs));
    }
  }
};

// Lower accuracy: three-piece pi, r + r^3 (c1 + c2 r^2 + c3 r^4 + c4 r^6) with
// a coefficient set per function.
struct PolyLA {
  static constexpr int kPieces = 3;
  static constexpr std::uint32_t kPi[3] = {0x40490FDBu, 0xB3BBBD2Eu, 0xA7772CEDu};
  static constexpr std::uint32_t kBound = kHuge;
  static constexpr std::uint32_t kSinC[4] = {0xBE2AAAA6u, 0x3C088766u, 0xB94FB7FFu, 0x362EDEF8u};
  static constexpr std::uint32_t kCosC[4] = {0xBE2AAAA6u, 0x3C088764u, 0xB94FB6CFu, 0x362EC335u};

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V horner(D d, V r2, const std::uint32_t* c) {
    V p = hn::MulAdd(bitsConst(d, c[3]), r2, bitsConst(d, c[2]));
    p = hn::MulAdd(p, r2, bitsConst(d, c[1]));
    return hn::MulAdd(p, r2, bitsConst(d, c[0]));
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V sine(D d, V r2, V rs) {
    return hn::MulAdd(hn::Mul(horner(d, r2, kSinC), r2), rs, rs);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V cosine(D d, V r2, V rs) {
    return hn::MulAdd(horner(d, r2, kCosC), hn::Mul(r2, rs), rs);
  }
};

// Fast: two-piece pi, c1 rs + c3 rs^3 + c5 rs^5 (c1 below 1), bound 10000.
struct PolyEP {
  static constexpr int kPieces = 2;
  static constexpr std::uint32_t kPi[2] = {0x40490FDBu, 0xB3BBBD2Eu};
  static constexpr std::uint32_t kBound = kFastHuge;
  static constexpr std::uint32_t kC1 = 0x3F7FF87Cu, kC5 = 0x3BF84524u;
  static constexpr std::uint32_t kSinC3 = 0xBE29E72Fu, kCosC3 = 0xBE29E73Fu;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V sine(D d, V r2, V rs) {
    const V p = hn::MulAdd(r2, bitsConst(d, kC5), bitsConst(d, kSinC3));
    return hn::MulAdd(hn::Mul(p, r2), rs, hn::Mul(rs, bitsConst(d, kC1)));
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V cosine(D d, V r2, V rs) {
    const V p = hn::MulAdd(r2, bitsConst(d, kC5), bitsConst(d, kCosC3));
    return hn::MulAdd(p, hn::Mul(rs, r2), hn::Mul(rs, bitsConst(d, kC1)));
  }
};

using Level32LA = Level32Single<PolyLA>;
using Level32EP = Level32Single<PolyEP>;

}  // namespace
}  // namespace trig

using trig::Fn;
using trig::OneFn;

StatusCode own_ovks_sSin_D1HAynn(const float* s, float* r, int n) {
  return unaryKernel<OneFn<trig::Level32HA, Fn::Sin>>(s, r, n);
}
StatusCode own_ovks_sCos_D1HAynn(const float* s, float* r, int n) {
  return unaryKernel<OneFn<trig::Level32HA, Fn::Cos>>(s, r, n);
}
StatusCode own_ovks_sSin_D1LAynn(const float* s, float* r, int n) {
  return unaryKernel<OneFn<trig::Level32LA, Fn::Sin>>(s, r, n);
}
StatusCode own_ovks_sCos_D1LAynn(const float* s, float* r, int n) {
  return unaryKernel<OneFn<trig::Level32LA, Fn::Cos>>(s, r, n);
}
StatusCode own_ovks_sSin_D1EPnnn(const float* s, float* r, int n) {
  return unaryKernel<OneFn<trig::Level32EP, Fn::Sin>>(s, r, n);
}
StatusCode own_ovks_sCos_D1EPnnn(const float* s, float* r, int n) {
  return unaryKernel<OneFn<trig::Level32EP, Fn::Cos>>(s, r, n);
}

}  // namespace ovk::vm
