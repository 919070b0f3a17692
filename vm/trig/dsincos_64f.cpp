// Double-precision SinCos kernels: one reduction per element feeds both the
// sine and the cosine.
//   HA: x reduced modulo pi/16 (three-piece constant, rounding residues carried
//       along), both functions rebuilt from sin and cos of j*pi/16 and two
//       short polynomials; bound |x| <= 2^24.
//   LA: |x| reduced by the nearest multiple of pi in three pieces; the cosine's
//       remainder is the sine's moved by half a step of pi towards zero, so
//       both come from one odd polynomial of degree 15; bound |x| <= 2^23.
//   EP: the lower-accuracy path with pi in two pieces and degree 9.
// HA and LA run a vector holding a lane beyond the bound (or a NaN) also
// through the turn-fraction reduction and the 512-entry turn table (entry j
// for the sine, j + 128 for the cosine) and keep those results in the large
// lanes; only infinities and NaNs reach scalar code. EP runs the routine of
// vdsincos_cout_rare (quarter-turn reduction and the 64-angle table) on whole
// vectors holding a large lane and keeps it in those lanes, the reduction
// beyond 2^30 taken from the exact turn fraction where that provably gives
// the routine's results (coutK); its infinities and NaNs go to that routine
// one by one.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "vm/complex/kernels.h"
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
constexpr std::uint64_t kShifter = 0x4338000000000000ull;  // 1.5 * 2^52
constexpr std::uint64_t kOne = 0x3FF0000000000000ull;

// Each kernel's own vdsincos_data.
namespace ha {
struct vdsincos_data {
  static constexpr std::uint64_t kBound = 0x4170000000000000ull;   // 2^24
  static constexpr std::uint64_t kSixteenOverPi = 0x40145F306DC9C883ull;
  static constexpr std::uint64_t kP1 = 0x3FC921FB54442D18ull, kP2 = 0x3C61A62633000000ull,
                                 kP3 = 0x3A645C06E0E68948ull;  // pi/16 in three pieces
  static constexpr std::uint64_t kC8 = 0x3EF9FFD7D9D749BCull, kC6 = 0xBF56C16C075D73F8ull,
                                 kC4 = 0x3FA555555554E8D6ull, kC2 = 0xBFDFFFFFFFFFFFFCull;
  static constexpr std::uint64_t kS9 = 0x3EC71C97D22A73DDull, kS7 = 0xBF2A01A00ED01EDEull,
                                 kS5 = 0x3F8111111110E99Dull, kS3 = 0xBFC5555555555555ull;
};
}  // namespace ha

namespace la {
struct vdsincos_data {
  static constexpr std::uint64_t kBound = 0x4160000000000000ull;  // 2^23
  static constexpr std::uint64_t kInvPi = 0x3FD45F306DC9C883ull;
  static constexpr std::uint64_t kPi[3] = {0x400921FB54442D18ull, 0x3CA1A62633145C06ull, 0x395C1CD129024E09ull};
  static constexpr int kPiPieces = 3;
  static constexpr int kTerms = 7;  // a3 .. a15
  static constexpr std::uint64_t kA[7] = {0xBFC55555555554A7ull, 0x3F8111111110A4A6ull, 0xBF2A01A019A5B86Dull,
                                          0x3EC71DE38030FEA0ull, 0xBE5AE63546002231ull, 0x3DE60E6857A2F220ull,
                                          0xBD69F0D60811AAC8ull};
};
}  // namespace la

namespace ep {
struct vdsincos_data {
  static constexpr std::uint64_t kBound = 0x4160000000000000ull;  // 2^23
  static constexpr std::uint64_t kInvPi = 0x3FD45F306DC9C883ull;
  static constexpr std::uint64_t kPi[3] = {0x400921FB54442D18ull, 0x3CA1A62633145C06ull, 0};
  static constexpr int kPiPieces = 2;
  static constexpr int kTerms = 4;  // b3 .. b9
  static constexpr std::uint64_t kA[4] = {0xBFC55554AD3EAF1Full, 0x3F8110EA968A0185ull, 0xBF29F67D9395D587ull,
                                          0x3EC5D4567512BBD5ull};
};
}  // namespace ep

// Sine of |x| (entry j) and cosine (entry j + 128) from the turn table; the
// sine then takes the sign of x.
template <class D, class V = hn::Vec<D>>
HWY_NOINLINE void largeSinCos(D d, V x, V& s, V& c) {
  const hn::RebindToUnsigned<D> du;
  V rHi, rLo;
  const auto j = turnReduce(d, hn::And(x, bitsConst(d, kAbsMask)), rHi, rLo);
  const auto jc = hn::And(hn::Add(j, hn::Set(du, 128)), hn::Set(du, 511));
  s = hn::Xor(turnTableSine(d, j, rHi, rLo), hn::And(x, bitsConst(d, kSignBit)));
  c = turnTableSine(d, jc, rHi, rLo);
}

// Infinite and NaN lanes of the HA and LA kernels.
StatusCode nonFiniteLane(const double* x, double* rs, double* rc) {
  if (*x != *x) {
    *rs = *rc = *x * *x;
    return StatusOk;
  }
  *rs = *rc = *x * 0.0;
  return StatusOutsideDomainMet;
}

// Shared large-argument step of HA and LA: lanes above the bound (NaN
// included) take the turn-table results; infinities and NaNs become special.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void largeLanes(D d, V x, V a, V bound, V& s, V& c, hn::Mask<D>& special) {
  const hn::Mask<D> large = hn::Not(hn::Le(a, bound));
  if (HWY_UNLIKELY(!hn::AllFalse(d, large))) {
    V ls, lc;
    largeSinCos(d, x, ls, lc);
    s = hn::IfThenElse(large, ls, s);
    c = hn::IfThenElse(large, lc, c);
    const hn::RebindToUnsigned<D> du;
    const auto e = hn::And(hn::BitCast(du, x), hn::Set(du, kExpMask));
    special = hn::RebindMask(d, hn::Eq(e, hn::Set(du, kExpMask)));
  }
}

template <class D, class V = hn::Vec<D>>
HWY_INLINE hn::Mask<D> nonFinite(D d, V x) {
  const hn::RebindToUnsigned<D> du;
  const auto e = hn::And(hn::BitCast(du, x), hn::Set(du, kExpMask));
  return hn::RebindMask(d, hn::Eq(e, hn::Set(du, kExpMask)));
}

// largeSinCos of two vectors worked together.
template <class D, class V = hn::Vec<D>>
HWY_INLINE void largeSinCos2(D d, const V* x, V* s, V* c) {
  const hn::RebindToUnsigned<D> du;
  const auto xw = mv::join<2>(x);
  mv::Wide<2, V> rHi, rLo;
  const auto j = turnReduce(d, mv::And(xw, bitsConst(d, kAbsMask)), rHi, rLo);
  const auto jc = mv::And(mv::Add(j, hn::Set(du, 128)), hn::Set(du, 511));
  const auto ys = mv::Xor(turnTableSine(d, j, rHi, rLo), mv::And(xw, bitsConst(d, kSignBit)));
  const auto yc = turnTableSine(d, jc, rHi, rLo);
  for (int u = 0; u < 2; ++u) {
    s[u] = ys.v[u];
    c[u] = yc.v[u];
  }
}

// A block of the HA or LA kernel: each vector's ordinary path (not run when
// every lane is large, its values would all be replaced), then the large
// lanes of pairs of vectors together. Infinite and NaN lanes are always
// large, so marking them in every vector of a block with a large lane is
// what compute() does vector by vector.
template <class P, int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
HWY_INLINE void sinCosBlock(D d, const V* x, V* rs, V* rc, M* special) {
  static_assert(K % 2 == 0, "whole pairs");
  M large[K];
  M any = hn::FirstN(d, 0);
  M all = hn::Not(any);
  for (int u = 0; u < K; ++u) {
    large[u] = hn::Not(hn::Le(hn::Abs(x[u]), bitsConst(d, P::kBound)));
    any = hn::Or(any, large[u]);
    all = hn::And(all, large[u]);
  }
  const bool allLarge = hn::AllTrue(d, all);
  for (int u = 0; u < K; ++u) {
    if (allLarge) {
      rs[u] = rc[u] = x[u];
    } else {
      rs[u] = P::ordinary(d, x[u], rc[u]);
    }
  }
  if (HWY_UNLIKELY(!hn::AllFalse(d, any))) {
    // Unrolled: the next pair's reduction overlaps this pair's table
    // evaluations.
#pragma GCC unroll 2
    for (int g = 0; g < K; g += 2) {
      V ls[2], lc[2];
      P::large2(d, x + g, ls, lc);
      for (int u = 0; u < 2; ++u) {
        rs[g + u] = hn::IfThenElse(large[g + u], ls[u], rs[g + u]);
        rc[g + u] = hn::IfThenElse(large[g + u], lc[u], rc[g + u]);
        special[g + u] = nonFinite(d, x[g + u]);
      }
    }
  }
}

struct SinCosHA : KernelTraits<double, 1, 2> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 2;
  static constexpr std::uint64_t kBound = ha::vdsincos_data::kBound;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V& rc, hn::Mask<D>& special) {
    V s = ordinary(d, x, rc);
    largeLanes(d, x, hn::And(x, bitsConst(d, kAbsMask)), bitsConst(d, kBound), s, rc, special);
    return s;
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V ordinary(D d, V x, V& rc) {
    using C = ha::vdsincos_data;
    const hn::RebindToUnsigned<D> du;
    const V shifter = bitsConst(d, kShifter);
    const V z = hn::MulAdd(x, bitsConst(d, C::kSixteenOverPi), shifter);
    const auto zb = hn::BitCast(du, z);
    const V n = hn::Sub(z, shifter);
    // x - n*pi/16 = r + rl.
    const V r1 = hn::NegMulAdd(n, bitsConst(d, C::kP1), x);
    const V r2 = hn::NegMulAdd(n, bitsConst(d, C::kP2), r1);
    const V r = hn::NegMulAdd(n, bitsConst(d, C::kP3), r2);
    const V e1 = hn::NegMulAdd(n, bitsConst(d, C::kP2), hn::Sub(r1, r2));
    const V e2 = hn::MulAdd(n, bitsConst(d, C::kP3), hn::Sub(r, r2));
    const V rl = hn::Sub(e1, e2);

    hn::Vec<decltype(du)> row[4];
    loadRows4(du, &kSixteenth[0][0], hn::ShiftLeft<2>(hn::And(zb, hn::Set(du, 15))), row);
    const V S = hn::BitCast(d, row[0]), Cc = hn::BitCast(d, row[1]);
    const V cl = hn::BitCast(d, row[2]);
    const V sl = hn::BitCast(d, hn::ShiftLeft<32>(row[2]));

    const V t = hn::Mul(r, r);
    V pc = hn::MulAdd(bitsConst(d, C::kC8), t, bitsConst(d, C::kC6));
    pc = hn::MulAdd(pc, t, bitsConst(d, C::kC4));
    pc = hn::MulAdd(pc, t, bitsConst(d, C::kC2));
    V ps = hn::MulAdd(bitsConst(d, C::kS9), t, bitsConst(d, C::kS7));
    ps = hn::MulAdd(ps, t, bitsConst(d, C::kS5));
    ps = hn::MulAdd(ps, t, bitsConst(d, C::kS3));

    const V as = hn::MulAdd(ps, hn::Mul(r, Cc), hn::Mul(S, pc));
    const V ac = hn::NegMulAdd(ps, hn::Mul(r, S), hn::Mul(Cc, pc));
    const V hs = hn::MulAdd(r, Cc, S);
    const V hc = hn::NegMulAdd(S, r, Cc);
    V es = hn::MulSub(Cc, r, hn::Sub(hs, S));
    V ec = hn::MulSub(S, r, hn::Sub(Cc, hc));
    es = hn::MulAdd(cl, r, es);
    ec = hn::MulAdd(sl, r, ec);
    const V ls = hn::Add(es, hn::MulAdd(rl, hc, sl));
    const V lc = hn::Sub(hn::NegMulAdd(rl, hs, cl), ec);
    V s = hn::Add(hs, hn::MulAdd(t, as, ls));
    V c = hn::Add(hc, hn::MulAdd(t, ac, lc));
    // The sine of a zero is that zero; n mod 32 >= 16 is half a turn further.
    const V sign = bitsConst(d, kSignBit);
    s = hn::IfThenElse(hn::Eq(x, hn::Zero(d)), hn::Or(hn::AndNot(sign, s), hn::And(x, sign)), s);
    const V half = hn::BitCast(d, hn::ShiftLeft<59>(hn::And(zb, hn::Set(du, 16))));
    s = hn::Xor(s, half);
    c = hn::Xor(c, half);
    rc = c;
    return s;
  }
  static constexpr bool kBlock = true;
  template <int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* rs, V* rc, M* special) {
    sinCosBlock<SinCosHA, K>(d, x, rs, rc, special);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void large2(D d, const V* x, V* s, V* c) {
    largeSinCos2(d, x, s, c);
  }
  static StatusCode rare(const double* x, double* rs, double* rc) { return nonFiniteLane(x, rs, rc); }
};

// LA and EP main path on a = |x|: a = N*pi + r, and rc = a - (N +- 1/2)*pi
// with the half step taken towards r's side, so that sin a = (-1)^N sin r and
// cos a = -+(-1)^N sin rc.
template <class C, class D, class V = hn::Vec<D>>
HWY_INLINE V sinCosByPi(D d, V x, V& rc, V& a) {
  const hn::RebindToUnsigned<D> du;
  a = hn::And(x, bitsConst(d, kAbsMask));
  const V shifter = bitsConst(d, kShifter);
  const V z = hn::MulAdd(a, bitsConst(d, C::kInvPi), shifter);
  const V n = hn::Sub(z, shifter);
  const V pi1 = bitsConst(d, C::kPi[0]), pi2 = bitsConst(d, C::kPi[1]);
  V r = hn::NegMulAdd(n, pi1, a);
  r = hn::NegMulAdd(n, pi2, r);
  const V sigma = hn::And(r, bitsConst(d, kSignBit));
  const V nc = hn::Add(n, hn::Or(hn::Set(d, 0.5), sigma));
  V r2 = hn::NegMulAdd(nc, pi1, a);
  r2 = hn::NegMulAdd(nc, pi2, r2);
  if constexpr (C::kPiPieces == 3) {
    const V pi3 = bitsConst(d, C::kPi[2]);
    r = hn::NegMulAdd(n, pi3, r);
    r2 = hn::NegMulAdd(nc, pi3, r2);
  }
  const auto poly = [&](V u) {
    const V v = hn::Mul(u, u);
    V q = bitsConst(d, C::kA[C::kTerms - 1]);
    for (int i = C::kTerms - 2; i >= 0; --i) q = hn::MulAdd(q, v, bitsConst(d, C::kA[i]));
    return hn::MulAdd(u, hn::Mul(v, q), u);
  };
  const V parity = hn::BitCast(d, hn::ShiftLeft<63>(hn::BitCast(du, z)));
  const V sign = bitsConst(d, kSignBit);
  const V s = hn::Xor(poly(r), hn::Xor(hn::And(x, sign), parity));
  const V c = hn::Xor(poly(r2), hn::Xor(hn::Xor(sign, sigma), parity));
  rc = hn::IfThenElse(hn::Eq(x, hn::Zero(d)), bitsConst(d, kOne), c);
  return s;
}

struct SinCosLA : KernelTraits<double, 1, 2> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static constexpr std::uint64_t kBound = la::vdsincos_data::kBound;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V& rc, hn::Mask<D>& special) {
    V s = ordinary(d, x, rc);
    largeLanes(d, x, hn::And(x, bitsConst(d, kAbsMask)), bitsConst(d, kBound), s, rc, special);
    return s;
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V ordinary(D d, V x, V& rc) {
    V a;
    return sinCosByPi<la::vdsincos_data>(d, x, rc, a);
  }
  static constexpr bool kBlock = true;
  template <int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* rs, V* rc, M* special) {
    sinCosBlock<SinCosLA, K>(d, x, rs, rc, special);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void large2(D d, const V* x, V* s, V* c) {
    largeSinCos2(d, x, s, c);
  }
  static StatusCode rare(const double* x, double* rs, double* rc) { return nonFiniteLane(x, rs, rc); }
};

// vdsincos_cout_rare of every finite lane of K vectors, whole vectors at a
// time.
template <int K, class D, class V = hn::Vec<D>>
HWY_INLINE void coutSinCos(D d, const V* x, V* rs, V* rc) {
  V* const out[2] = {rs, rc};
  coutK<K, 0, 16>(d, x, out);
}

struct SinCosEP : KernelTraits<double, 1, 2> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = 4;
  static constexpr bool kBlock = true;
  static constexpr std::uint64_t kBound = ep::vdsincos_data::kBound;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, V& rc, hn::Mask<D>& special) {
    using C = ep::vdsincos_data;
    V a;
    V s = sinCosByPi<C>(d, x, rc, a);
    const hn::Mask<D> large = hn::Not(hn::Le(a, bitsConst(d, C::kBound)));
    if (HWY_UNLIKELY(!hn::AllFalse(d, large))) {
      V ls, lc;
      coutSinCos<1>(d, &x, &ls, &lc);
      s = hn::IfThenElse(large, ls, s);
      rc = hn::IfThenElse(large, lc, rc);
      special = nonFinite(d, x);
    }
    return s;
  }
  template <int K, class D, class V = hn::Vec<D>, class M = hn::Mask<D>>
  static HWY_INLINE void computeBlock(D d, const V* x, V* rs, V* rc, M* special) {
    sinCosBlock<SinCosEP, K>(d, x, rs, rc, special);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V ordinary(D d, V x, V& rc) {
    V a;
    return sinCosByPi<ep::vdsincos_data>(d, x, rc, a);
  }
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE void large2(D d, const V* x, V* s, V* c) {
    coutSinCos<2>(d, x, s, c);
  }
  static StatusCode rare(const double* x, double* rs, double* rc) { return vdsincos_cout_rare(x, rs, rc); }
};

// sin(theta + r + rl) for the table entry {cos - D, sin, sin low, D} of
// theta; every product and sum rounded, fma only where written.
}  // namespace
}  // namespace trig

// One element of the fast SinCos kernel: infinities and NaNs, and finite
// arguments beyond 2^23 reduced by quarter turns, then theta = i*pi/32 from the
// 64-angle table with short Taylor series of the rest.
StatusCode vdsincos_cout_rare(const double* in, double* rs, double* rc) {
  if ((bitsOf(*in) & trig::kExpMask) == trig::kExpMask) return trig::nonFiniteLane(in, rs, rc);
  const trig::CoutSplit c = trig::coutSplit(*in);
  *rs = trig::coutEntry(trig::__internal_CoutTab[c.i], c);
  *rc = trig::coutEntry(trig::__internal_CoutTab[(c.i + 16u) & 63u], c);
  return StatusOk;
}

namespace {

// cos x + i sin x of a real vector: the SinCos policies' blocks, their
// infinite and NaN lanes finished in the vector (x*0 for infinities, x*x for
// NaNs) with no status, the two results interleaved. A last partial vector
// runs from a padded copy (idle lanes 0.5). No hook; status 0 after the
// checks. Caller memory is reached by unaligned vector operations and byte
// copies only.
HWY_INLINE void cisFinish(hn::ScalableTag<double> d, hn::Vec<decltype(d)> x, hn::Vec<decltype(d)>& s,
                          hn::Vec<decltype(d)>& c, hn::Mask<decltype(d)> special) {
  if (HWY_UNLIKELY(!hn::AllFalse(d, special))) {
    const auto nan = hn::IfThenElse(hn::IsNaN(x), hn::Mul(x, x), hn::Mul(x, hn::Zero(d)));
    s = hn::IfThenElse(special, nan, s);
    c = hn::IfThenElse(special, nan, c);
  }
}

template <class P>
StatusCode cisKernel(const double* src, Complex64f* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::Standard> fp;
  using D = hn::ScalableTag<double>;
  using V = hn::Vec<D>;
  const D d;
  const std::size_t n = hn::Lanes(d), count = static_cast<std::size_t>(len);
  double* out = reinterpret_cast<double*>(dst);
  constexpr int K = 2;
  std::size_t i = 0;
  for (; i + K * n <= count; i += K * n) {
    V x[K], s[K], c[K];
    hn::Mask<D> special[K];
    for (int u = 0; u < K; ++u) {
      x[u] = hn::LoadU(d, src + i + u * n);
      special[u] = hn::FirstN(d, 0);
    }
    P::template computeBlock<K>(d, x, s, c, special);
    for (int u = 0; u < K; ++u) {
      cisFinish(d, x[u], s[u], c[u], special[u]);
      hn::StoreInterleaved2(c[u], s[u], d, out + 2 * (i + u * n));
    }
  }
  for (; i < count; i += n) {
    const std::size_t k = count - i < n ? count - i : n;
    alignas(64) double in[HWY_MAX_BYTES / sizeof(double)], res[2 * HWY_MAX_BYTES / sizeof(double)];
    for (std::size_t j = 0; j < n; ++j) in[j] = 0.5;
    std::memcpy(in, src + i, k * sizeof(double));
    const V x = hn::Load(d, in);
    hn::Mask<D> special = hn::FirstN(d, 0);
    V c;
    V s = P::compute(d, x, c, special);
    cisFinish(d, x, s, c, special);
    hn::StoreInterleaved2(c, s, d, res);
    std::memcpy(out + 2 * i, res, k * sizeof(Complex64f));
  }
  return StatusOk;
}

}  // namespace

StatusCode own_ovks_zCIS_D1HAynn(const double* src, Complex64f* dst, int len) {
  return cisKernel<trig::SinCosHA>(src, dst, len);
}
StatusCode own_ovks_zCIS_D1LAynn(const double* src, Complex64f* dst, int len) {
  return cisKernel<trig::SinCosLA>(src, dst, len);
}
StatusCode own_ovks_zCIS_D1EPnnn(const double* src, Complex64f* dst, int len) {
  return cisKernel<trig::SinCosEP>(src, dst, len);
}

StatusCode own_ovks_dSinCos_D1HAynn(const double* s, double* rs, double* rc, int n) {
  return twoDstKernel<trig::SinCosHA>(s, rs, rc, n);
}
StatusCode own_ovks_dSinCos_D1LAynn(const double* s, double* rs, double* rc, int n) {
  return twoDstKernel<trig::SinCosLA>(s, rs, rc, n);
}
StatusCode own_ovks_dSinCos_D1EPnnn(const double* s, double* rs, double* rc, int n) {
  return twoDstKernel<trig::SinCosEP>(s, rs, rc, n);
}

}  // namespace ovk::vm
