// Double-precision sine, lower accuracy (A50) and fast (A26).
//   Fast: |x| reduced by the nearest multiple of pi in two pieces, an odd
//     polynomial of degree 9; a vector holding a lane beyond 2^24 also runs
//     the routine of vdsin_cout_rare (quarter-turn reduction, the sine
//     rebuilt from a table of 64 angles) on whole vectors and keeps it in
//     those lanes, the reduction beyond 2^30 taken from the exact turn
//     fraction where that provably gives the routine's results (coutK); only
//     infinities and NaNs reach scalar code.
//   Lower accuracy: x reduced by the nearest multiple of pi in three pieces,
//     degree 15; a vector holding a lane beyond 2^24 (or a NaN) also runs the
//     turn-fraction reduction (integer product of the significand with 192
//     bits of 1/(2*pi)) and the 512-entry turn table on all its lanes, and
//     keeps those results in the large lanes only. Only infinities and NaNs
//     reach scalar code.
#include <cmath>
#include <cstdint>

#include "vm/frame/bits.h"
#include "vm/trig/octant.h"
#include "vm/trig/multi_vec.h"
#include "vm/trig/octant_vec.h"
#include "vm/trig/sincos_common.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_kernels.h"
#include "vm/trig/turn_table.h"

namespace ovk::vm {
namespace trig {
namespace {

constexpr std::uint64_t kAbsMask = 0x7FFFFFFFFFFFFFFFull;
constexpr std::uint64_t kSignBit = 0x8000000000000000ull;
constexpr std::uint64_t kExpMask = 0x7FF0000000000000ull;
constexpr std::uint64_t kBound = 0x4170000000000000ull;    // 2^24
constexpr std::uint64_t kInvPi = 0x3FD45F306DC9C883ull;    // 1/pi
constexpr std::uint64_t kShifter = 0x4338000000000000ull;  // 1.5 * 2^52

// Each kernel has its own vdsin_data: the fast kernel's holds pi in two
// pieces and the odd polynomial of degree 9.
namespace ep {
struct vdsin_data {
  static constexpr std::uint64_t kPiHi = 0x400921FB54442D18ull, kPiLo = 0x3CA1A62633145C06ull;
  static constexpr std::uint64_t kP3 = 0xBFC55554AD3EAF1Full, kP5 = 0x3F8110EA968A0185ull,
                                 kP7 = 0xBF29F67D9395D587ull, kP9 = 0x3EC5D4567512BBD5ull;
};
}  // namespace ep

// The lower-accuracy kernel's: pi in three pieces, q3 .. q15.
namespace la {
struct vdsin_data {
  static constexpr std::uint64_t kPi[3] = {0x400921FB54442D18ull, 0x3CA1A62633145C06ull, 0x395C1CD129024E09ull};
  static constexpr std::uint64_t kQ[7] = {0xBFC55555555554A8ull, 0x3F8111111110A573ull, 0xBF2A01A019A659DDull,
                                          0x3EC71DE3806ADD1Aull, 0xBE5AE6355AAA4A53ull, 0x3DE60E6BEE01D83Eull,
                                          0xBD69F1517E9F65F0ull};
};
}  // namespace la

// sin |x| from the turn table entry j and the remainder, then the sign of x.
template <class D, class V>
HWY_INLINE V largeSineW(D d, const V& x) {
  using C = vdsin_data_ha;
  V rHi, rLo;
  const auto j = turnReduce(d, mv::And(x, bitsConst(d, kAbsMask)), rHi, rLo);
  V f[4];
  turnEntry(d, j, f);
  const V f0 = f[0], f1 = f[1], f2 = f[2], f3 = f[3];
  const V h1 = mv::MulAdd(rHi, f1, f2);
  const V h2 = mv::MulAdd(f0, rHi, h1);
  const V e1 = mv::MulAdd(rHi, f1, mv::Sub(f2, h1));
  const V e2 = mv::MulAdd(rHi, f0, mv::Sub(h1, h2));
  const V e = mv::Add(e2, e1);
  const V z = mv::Mul(rHi, rHi);
  const V cf = mv::Add(f0, f1);
  const V sp = mv::Mul(mv::Mul(mv::MulAdd(bitsConst(d, C::kS5), z, bitsConst(d, C::kS3)), z), rHi);
  const V w = mv::MulAdd(cf, sp, e);
  V cp = mv::MulAdd(bitsConst(d, C::kC6), z, bitsConst(d, C::kC4));
  cp = mv::Mul(mv::MulAdd(cp, z, bitsConst(d, C::kC2)), z);
  const V v = mv::MulAdd(f2, cp, w);
  const V y = mv::Add(h2, mv::Add(v, mv::MulAdd(rLo, mv::NegMulAdd(rHi, f2, cf), f3)));
  return mv::Xor(y, mv::And(x, bitsConst(d, kSignBit)));
}

template <class D, class V = hn::Vec<D>>
HWY_NOINLINE V largeSine(D d, V x) {
  return largeSineW(d, x);
}

// largeSine of two vectors worked together.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void largeSine2(D d, const V* x, V* y) {
  const auto r = largeSineW(d, mv::join<2>(x));
  y[0] = r.v[0];
  y[1] = r.v[1];
}

// vdsin_cout_rare of every finite lane of K vectors, whole vectors at a time.

template <int K, class D, class V = hn::Vec<D>>
HWY_INLINE void coutSine(D d, const V* x, V* y) {
  V* const out[1] = {y};
  coutK<K, 0>(d, x, out);
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> nonFinite(D d, V x) {
  const hn::RebindToUnsigned<D> du;
  const auto e = hn::And(hn::BitCast(du, x), hn::Set(du, kExpMask));
  return hn::RebindMask(d, hn::Eq(e, hn::Set(du, kExpMask)));
}

// A block of the LA or EP kernel: each vector's ordinary path (not run when
// every lane is large, its values would all be replaced), then the large
// lanes of pairs of vectors together. Infinite and NaN lanes are always
// large, so marking them in every vector of a block with a large lane is
// what compute() does vector by vector.
template <class P, int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
HWY_INLINE void sineBlock(D d, const V* x, V* r, M* special) {
  static_assert(K % 2 == 0, "whole pairs");
  M large[K];
  M any = hn::FirstN(d, 0);
  M all = hn::Not(any);
  for (int u = 0; u < K; ++u) {
    large[u] = hn::Not(hn::Le(hn::Abs(x[u]), bitsConst(d, kBound)));
    any = hn::Or(any, large[u]);
    all = hn::And(all, large[u]);
  }
  const bool allLarge = hn::AllTrue(d, all);
  for (int u = 0; u < K; ++u) r[u] = allLarge ? x[u] : P::ordinary(d, x[u]);
  if (HWY_UNLIKELY(!hn::AllFalse(d, any))) {
    for (int g = 0; g < K; g += 2) {
      V y[2];
      P::large2(d, x + g, y);
      for (int u = 0; u < 2; ++u) {
        r[g + u] = hn::IfThenElse(large[g + u], y[u], r[g + u]);
        special[g + u] = nonFinite(d, x[g + u]);
      }
    }
  }
}

struct SinEP : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static constexpr bool kBlock = true;
  // Vectors of a block whose large lanes are evaluated side by side.
  static constexpr int kGroup = 2;

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V ordinary(D d, V x, hn::Mask<D>& large) {
    using C = ep::vdsin_data;
    const hn::RebindToUnsigned<D> du;
    const V a = hn::And(x, bitsConst(d, kAbsMask));
    const V shifter = bitsConst(d, kShifter);
    const V t = hn::MulAdd(a, bitsConst(d, kInvPi), shifter);
    const V n = hn::Sub(t, shifter);
    V r = hn::NegMulAdd(n, bitsConst(d, C::kPiHi), a);
    r = hn::NegMulAdd(n, bitsConst(d, C::kPiLo), r);
    const V z = hn::Mul(r, r);
    r = hn::Xor(r, hn::BitCast(d, hn::ShiftLeft<63>(hn::BitCast(du, t))));
    V p = hn::MulAdd(bitsConst(d, C::kP9), z, bitsConst(d, C::kP7));
    p = hn::MulAdd(p, z, bitsConst(d, C::kP5));
    p = hn::MulAdd(p, z, bitsConst(d, C::kP3));
    large = hn::Not(hn::Le(a, bitsConst(d, kBound)));
    return hn::Xor(hn::MulAdd(r, hn::Mul(p, z), r), hn::And(x, bitsConst(d, kSignBit)));
  }

  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    hn::Mask<D> large;
    V y = ordinary(d, x, large);
    if (HWY_UNLIKELY(!hn::AllFalse(d, large))) {
      V c;
      coutSine<1>(d, &x, &c);
      y = hn::IfThenElse(large, c, y);
      special = nonFinite(d, x);
    }
    return y;
  }

  // Infinite and NaN lanes are always large, so marking them in every vector
  // of a block with a large lane is what compute() does vector by vector.
  template <int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* r, V*, M* special) {
    sineBlock<SinEP, K>(d, x, r, special);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V ordinary(D d, V x) {
    hn::Mask<D> large;
    return ordinary(d, x, large);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void large2(D d, const V* x, V* y) {
    coutSine<2>(d, x, y);
  }
  static StatusCode rare(const double* x, double* r) { return vdsin_cout_rare(x, r); }
};

struct SinLA : KernelTraits<double> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToUnsigned<D> du;
    V y = ordinary(d, x);
    const hn::Mask<D> large = hn::Not(hn::Le(hn::And(x, bitsConst(d, kAbsMask)), bitsConst(d, kBound)));
    if (HWY_UNLIKELY(!hn::AllFalse(d, large))) {
      y = hn::IfThenElse(large, largeSine(d, x), y);
      const auto e = hn::And(hn::BitCast(du, x), hn::Set(du, kExpMask));
      special = hn::RebindMask(d, hn::Eq(e, hn::Set(du, kExpMask)));
    }
    return y;
  }
  static constexpr bool kBlock = true;
  template <int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* r, V*, M* special) {
    sineBlock<SinLA, K>(d, x, r, special);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void large2(D d, const V* x, V* y) {
    largeSine2(d, x, y);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V ordinary(D d, V x) {
    using C = la::vdsin_data;
    const hn::RebindToUnsigned<D> du;
    const V shifter = bitsConst(d, kShifter);
    const V t = hn::MulAdd(x, bitsConst(d, kInvPi), shifter);
    const V n = hn::Sub(t, shifter);
    V r = hn::NegMulAdd(n, bitsConst(d, C::kPi[0]), x);
    r = hn::NegMulAdd(n, bitsConst(d, C::kPi[1]), r);
    const V z = hn::Mul(r, r);
    r = hn::NegMulAdd(n, bitsConst(d, C::kPi[2]), r);
    V p = bitsConst(d, C::kQ[6]);
    for (int i = 5; i >= 0; --i) p = hn::MulAdd(p, z, bitsConst(d, C::kQ[i]));
    V y = hn::MulAdd(hn::Mul(z, r), p, r);
    // The parity of n in the sign bit; a zero argument passes its own sign on.
    const V zeroBits = hn::IfThenElseZero(hn::Eq(x, hn::Zero(d)), x);
    return hn::Xor(y, hn::Or(hn::BitCast(d, hn::ShiftLeft<63>(hn::BitCast(du, t))), zeroBits));
  }
  // Infinite and NaN lanes only.
  static StatusCode rare(const double* x, double* r) {
    if (*x != *x) {
      *r = *x * *x;
      return StatusOk;
    }
    *r = *x * 0.0;
    return StatusOutsideDomainMet;
  }
};

}  // namespace
}  // namespace trig

// Scalar sine of one element beyond 2^24: the quarter-turn reduction, then
// sin(theta + s) with theta = i*pi/32 from the table (cos theta as a + d, d a
// power of two so that d * s is exact) and short Taylor series of s.
StatusCode vdsin_cout_rare(const double* in, double* out) {
  const double x = *in;
  if ((bitsOf(x) & trig::kExpMask) == trig::kExpMask) {
    if (x != x) {
      *out = x * x;
      return StatusOk;
    }
    *out = x * 0.0;
    return StatusOutsideDomainMet;
  }
  const trig::CoutSplit c = trig::coutSplit(x);
  const std::uint64_t* e = trig::__internal_CoutTab[c.i];
  const double f0 = fromBits<double>(e[0]), f1 = fromBits<double>(e[1]), f2 = fromBits<double>(e[2]),
               f3 = fromBits<double>(e[3]);
  const double cosT = f0 + f3;
  const double s1 = f1 + f3 * c.r;
  const double s2 = s1 + f0 * c.r;
  const double e1 = f3 * c.r + (f1 - s1);
  const double e2 = f0 * c.r + (s1 - s2);
  const double g = std::fma(c.rl, std::fma(-f1, c.r, cosT), f2);
  double T = e1 + g;
  T = e2 + T;
  T = T + cosT * c.sp;
  T = T + f1 * c.cp;
  *out = s2 + T;
  return StatusOk;
}

StatusCode own_ovks_dSin_D1LAynn(const double* s, double* r, int n) { return unaryKernel<trig::SinLA>(s, r, n); }
StatusCode own_ovks_dSin_D1EPnnn(const double* s, double* r, int n) { return unaryKernel<trig::SinEP>(s, r, n); }

}  // namespace ovk::vm
