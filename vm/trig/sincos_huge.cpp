// Huge-argument evaluation, one lane at a time. The path is taken only by
// vectors holding an argument beyond the kernels' main-path bounds, so it is
// written for clarity of the exact integer arithmetic rather than for width;
// every lane follows the same operations, rounding for rounding.
#include "vm/trig/sincos_huge.h"

#include <cmath>
#include <cstring>

#include "vm/trig/multi_vec.h"
#include "vm/trig/sincos_data.h"
#include "vm/trig/sincos_rows.h"

namespace ovk::vm::trig {
namespace {

template <class To, class From>
inline To bitCast(From v) {
  static_assert(sizeof(To) == sizeof(From), "sizes");
  To r;
  std::memcpy(&r, &v, sizeof r);
  return r;
}
inline float f32(std::uint32_t b) { return bitCast<float>(b); }
inline std::uint32_t b32(float f) { return bitCast<std::uint32_t>(f); }
inline double f64(std::uint64_t b) { return bitCast<double>(b); }
inline std::uint64_t b64(double f) { return bitCast<std::uint64_t>(f); }

// Single precision. The fraction of a turn F = frac(|x| / (2*pi)) comes from
// the 24 x 96-bit product of the significand and the exponent's window, in
// 16-bit columns so that every partial product fits 32 bits; the lowest
// partial products are dropped (F is at most 3 units of 2^-64 short).
float hugeLane32(std::uint32_t b, Fn fn) {
  const std::uint32_t* t = kReduction32[(b >> 23) & 0xFF];
  const std::uint32_t mh = 0x80 | ((b >> 16) & 0x7F);
  const std::uint32_t ml = b & 0xFFFF;
  const std::uint32_t t0h = t[0] >> 16, t0l = t[0] & 0xFFFF;
  const std::uint32_t t1h = t[1] >> 16, t1l = t[1] & 0xFFFF;
  const std::uint32_t t2h = t[2] >> 16, t2l = t[2] & 0xFFFF;
  auto hi = [](std::uint32_t p) { return p >> 16; };
  auto lo = [](std::uint32_t p) { return p & 0xFFFF; };
  const std::uint32_t c2 = lo(ml * t1l) + mh * t2h + hi(ml * t2h) + hi(mh * t2l);
  const std::uint32_t c3 = hi(ml * t1l) + mh * t1l + lo(ml * t1h) + (c2 >> 16);
  const std::uint32_t c4 = hi(ml * t1h) + lo(ml * t0l) + mh * t1h + (c3 >> 16);
  const std::uint32_t w0 = ((mh * t0l + ml * t0h + hi(ml * t0l)) << 16) + c4;
  const std::uint32_t w1 = (lo(c3) << 16) | lo(c2);

  // F in three exact single pieces carrying the sign of x: the angle is -F
  // turns for negative x, so odd and even symmetry hold bit for bit.
  const std::uint32_t sgn = b & 0x80000000u;
  const float a = f32(sgn | 0x3F800000u | (w0 >> 9));
  const float pb = f32(sgn | 0x34000000u | ((w0 & 0x1FF) << 14) | (w1 >> 18)) - f32(sgn | 0x34000000u);
  const float pc = f32(sgn | 0x28800000u | ((w1 & 0x3FFFF) << 5)) - f32(sgn | 0x28800000u);

  // 1/256-turn index and remainder.
  const float kIndexShifter = 49152.0f;  // 1.5 * 2^15: rounds to multiples of 2^-8
  const float q = a + kIndexShifter;
  const std::uint32_t jj = (b32(q) + (fn == Fn::Cos ? 64u : 0u)) & 0xFF;
  const float sh = a - (q - kIndexShifter);
  const float s = sh + pb;
  const float eps = pb + (sh - s);
  const float tt = eps + pc;

  // Remainder in radians as rhi + rlo.
  const float kTwoPiHi = f32(0x40C90FDBu), kTwoPiLo = f32(0xB43BBD2Eu);
  const float rhi = s * kTwoPiHi;
  float rlo = std::fma(s, kTwoPiHi, -rhi);
  rlo = std::fma(s, kTwoPiLo, rlo);
  rlo = std::fma(tt, kTwoPiHi, rlo);

  // f(a + r) = Vhi + Vlo + D * r + Vhi * (cos r - 1) + D * (sin r - r), the
  // power-of-two Dhi making Dhi * rhi exact and the two steps of Vhi + D * rhi
  // error-free.
  const std::uint32_t* e = kSinTable32[jj];
  const float dlo = f32(e[0]), vhi = f32(e[1]), vlo = f32(e[2]), dhi = f32(e[3]);
  const float kS1 = f32(0xBE2AAAABu), kS2 = f32(0x3C08885Cu);
  const float kK1 = -0.5f, kK2 = f32(0x3D2AAA7Cu);
  const float z = rhi * rhi;
  const float dd = dlo + dhi;
  const float dp = std::fma(-vhi, rhi, dd);
  float l = std::fma(rlo, dp, vlo);
  float pcos = std::fma(kK2, z, kK1);
  pcos = pcos * z;
  l = std::fma(vhi, pcos, l);
  const float h1 = std::fma(dhi, rhi, vhi);
  const float d1 = vhi - h1;
  const float e1 = std::fma(dhi, rhi, d1);
  const float h2 = std::fma(dlo, rhi, h1);
  const float d2 = h1 - h2;
  const float e2 = std::fma(dlo, rhi, d2);
  const float ee = e2 + e1;
  float ps = std::fma(kS2, z, kS1);
  ps = ps * z;
  ps = ps * rhi;
  const float m = std::fma(ps, dp, ee);
  return h2 + (l + m);
}

// Double precision. The fraction of a turn is the top 128 bits of the
// 53 x 192-bit product of the significand and the exponent's window, formed
// exactly.
double hugeLane64(std::uint64_t bits, Fn fn) {
  const std::uint64_t u = fn == Fn::Sin ? bits & 0x7FFFFFFFFFFFFFFFull : bits;
  const std::uint64_t s = u & 0x8000000000000000ull;
  const std::uint64_t* w = kReduction64[(u >> 52) & 0x7FF];
  const std::uint64_t mant = (u & 0xFFFFFFFFFFFFFull) | 0x10000000000000ull;
  using U128 = unsigned __int128;
  const U128 p2 = static_cast<U128>(mant) * w[2];
  const U128 p1 = static_cast<U128>(mant) * w[1];
  const U128 p0 = static_cast<U128>(mant) * w[0];
  const U128 mid = (p2 >> 64) + static_cast<std::uint64_t>(p1);
  const std::uint64_t d1 = static_cast<std::uint64_t>(mid);
  const std::uint64_t d0 =
      static_cast<std::uint64_t>(mid >> 64) + static_cast<std::uint64_t>(p1 >> 64) + static_cast<std::uint64_t>(p0);

  // Three exact pieces of the signed fraction: V - (+-1), flo, f3.
  const double v = f64(s | 0x3FF0000000000000ull | (d0 >> 12));
  const double flo = f64(s | 0x3CB0000000000000ull | (((d0 & 0xFFF) << 40) | (d1 >> 24))) -
                     f64(s | 0x3CB0000000000000ull);
  const double f3 = f64(s | 0x3970000000000000ull | ((d1 & 0xFFFFFF) << 28)) - f64(s | 0x3970000000000000ull);

  // Row of 512ths of a turn and the remainder.
  const double kRowShifter = f64(0x42A8000000000000ull);  // 1.5 * 2^43
  const double tau = v + kRowShifter;
  std::uint32_t k = static_cast<std::uint32_t>(b64(tau)) & 511;
  const double t1 = v - (tau - kRowShifter);
  const double thi = t1 + flo;
  const double tlo = ((t1 - thi) + flo) + f3;
  const double kTwoPiHi = f64(0x401921FB54442D18ull), kTwoPiLo = f64(0x3CB1A62633145C07ull);
  double r = thi * kTwoPiHi;
  double rl = std::fma(thi, kTwoPiHi, -r);
  rl = std::fma(thi, kTwoPiLo, rl);
  rl = std::fma(tlo, kTwoPiHi, rl);

  const double operand = f64(u);
  if (std::isnan(operand)) {
    r = 0.0;
    rl = 0.0;
  } else if (std::fabs(operand) <= f64(0x3EB0000000000000ull)) {  // 2^-20: no reduction needed
    r = operand;
    rl = 0.0;
    k = 0;
  }

  // G(a_k + R) = F2 * cos R + (F0 + F1) * sin R, R = r + rl.
  const std::uint64_t* row = kSinTable64[(k + (fn == Fn::Cos ? 128u : 0u)) & 511];
  const double f0 = f64(row[0]), f1 = f64(row[1]), f2 = f64(row[2]), f3r = f64(row[3]);
  const double kS3 = f64(0xBFC5555555554448ull), kS5 = f64(0x3F81110FABB3551Cull);
  const double kC2 = -0.5, kC4 = f64(0x3FA5555555554CCFull), kC6 = f64(0xBF56C16AB163B2D7ull);
  const double z = r * r;
  const double y1 = std::fma(r, f1, f2);
  const double hi = std::fma(r, f0, y1);
  const double e1 = std::fma(r, f1, f2 - y1);
  const double e2 = std::fma(r, f0, y1 - hi);
  const double e = e2 + e1;
  const double d = f0 + f1;
  const double ps = std::fma(kS5, z, kS3) * z;
  const double uu = std::fma(ps * r, d, e);
  const double pc = std::fma(std::fma(kC6, z, kC4), z, kC2) * z;
  const double ww = std::fma(pc, f2, uu);
  const double g = std::fma(rl, std::fma(-r, f2, d), f3r);
  const double y = hi + (ww + g);
  if (fn == Fn::Sin) return f64(b64(y) ^ (bits & 0x8000000000000000ull));
  return y;
}

// The same single-precision evaluation on whole vectors, operation for
// operation; the reduction is the shared vector one.
template <class D, class V>
HWY_INLINE V hugeVector32(D d, const V& x, Fn fn) {
  const hn::RebindToUnsigned<D> du;
  using VU = decltype(mv::BitCast(du, x));
  V rhi, rlo;
  const VU q = turnReduce32(d, mv::BitCast(du, x), rhi, rlo);
  const VU j = mv::And(mv::Add(q, hn::Set(du, fn == Fn::Cos ? 64u : 0u)), hn::Set(du, 0xFF));

  VU entry[4];
  mv::rows4(du, &kSinTable32[0][0], mv::ShiftLeft<2>(j), entry);
  const V dlo = mv::BitCast(d, entry[0]), vhi = mv::BitCast(d, entry[1]);
  const V vlo = mv::BitCast(d, entry[2]), dhi = mv::BitCast(d, entry[3]);
  const V z = mv::Mul(rhi, rhi);
  const V dp = mv::NegMulAdd(vhi, rhi, mv::Add(dlo, dhi));
  V l = mv::MulAdd(rlo, dp, vlo);
  const V pcos = mv::Mul(mv::MulAdd(hn::Set(d, f32(0x3D2AAA7Cu)), z, hn::Set(d, -0.5f)), z);
  l = mv::MulAdd(vhi, pcos, l);
  const V h1 = mv::MulAdd(dhi, rhi, vhi);
  const V e1 = mv::MulAdd(dhi, rhi, mv::Sub(vhi, h1));
  const V h2 = mv::MulAdd(dlo, rhi, h1);
  const V e2 = mv::MulAdd(dlo, rhi, mv::Sub(h1, h2));
  const V ps = mv::Mul(mv::Mul(mv::MulAdd(hn::Set(d, f32(0x3C08885Cu)), z, hn::Set(d, f32(0xBE2AAAABu))), z), rhi);
  const V m = mv::MulAdd(ps, dp, mv::Add(e2, e1));
  return mv::Add(h2, mv::Add(l, m));
}

// The same double-precision evaluation on whole vectors. The exact product
// is formed from 32-bit limbs: every partial product of the 21- and 32-bit
// halves of the significand with a 32-bit limb of the window is a lane
// multiply to 64 bits, split into the two 32-bit columns it straddles.
// kLargeOnly: only lanes beyond 2^20 that are finite matter (the kernels
// replace the others), so NaN and small lanes keep the reduction's values.
template <bool kLargeOnly = false, class D, class V>
HWY_INLINE V hugeVector64(D d, const V& x, Fn fn) {
  const hn::RebindToUnsigned<D> du;
  using VU = decltype(mv::BitCast(du, x));
  const VU bits = mv::BitCast(du, x);
  const VU u = fn == Fn::Sin ? mv::And(bits, hn::Set(du, 0x7FFFFFFFFFFFFFFFull)) : bits;
  const VU sgn = mv::And(u, hn::Set(du, 0x8000000000000000ull));
  const auto m32 = hn::Set(du, 0xFFFFFFFFull);
  // As in single precision, four words from one before the row (entries 0
  // and 1 are zero).
  const VU ex = mv::And(mv::ShiftRight<52>(u), hn::Set(du, 0x7FF));
  const VU row = mv::Add(ex, mv::ShiftLeft<1>(ex));  // 3 words per row
  VU words[4];
  const auto one = hn::Set(du, 1);
  mv::rows4(du, &kReduction64[0][0], mv::IfThenElse(mv::Lt(row, one), row, mv::Sub(row, one)), words);
  const VU wt0 = words[1], wt1 = words[2], wt2 = words[3];
  const VU mant = mv::Or(mv::And(u, hn::Set(du, 0xFFFFFFFFFFFFFull)), hn::Set(du, 0x10000000000000ull));
  // The multiplies read the low 32 bits of each lane only, so the low halves
  // (ml, and the even limbs) need no mask.
  const VU mh = mv::ShiftRight<32>(mant), ml = mant;
  // Limb i of the window (weight 2^(32i) from the bottom) in the low half.
  const auto limb = [&](int i) {
    const VU& t = i < 2 ? wt2 : i < 4 ? wt1 : wt0;
    return i % 2 == 0 ? t : mv::ShiftRight<32>(t);
  };
  auto mul = [&](const VU& a, const VU& b) { return mv::MulLow32(du, a, b); };
  // col[k] sums what has weight 2^(32k): the low half of ml * limb k, the
  // high half of ml * limb k-1, the whole of mh * limb k-1 (below 2^53) and
  // the carry out of col[k-1] (its bits above 32); its low 32 bits are then
  // word k of the product. The sums are exact integers below 2^54.
  VU col[6];
  VU pl, ph;
  for (int k = 0; k < 6; ++k) {
    const VU w = limb(k);
    const VU plk = mul(ml, w);
    VU c = mv::And(plk, m32);
    if (k >= 1) c = mv::Add(mv::Add(c, ph), mv::Add(mv::ShiftRight<32>(pl), mv::ShiftRight<32>(col[k - 1])));
    col[k] = c;
    pl = plk;
    if (k < 5) ph = mul(mh, w);
  }
  const VU d0 = mv::Or(mv::ShiftLeft<32>(col[5]), mv::And(col[4], m32));
  const VU d1 = mv::Or(mv::ShiftLeft<32>(col[3]), mv::And(col[2], m32));

  const VU e1 = mv::Or(sgn, hn::Set(du, 0x3CB0000000000000ull)), e2 = mv::Or(sgn, hn::Set(du, 0x3970000000000000ull));
  const V v = mv::BitCast(d, mv::Or(mv::Or(sgn, hn::Set(du, 0x3FF0000000000000ull)), mv::ShiftRight<12>(d0)));
  const V flo = mv::Sub(
      mv::BitCast(d, mv::Or(e1, mv::Or(mv::ShiftLeft<40>(mv::And(d0, hn::Set(du, 0xFFF))), mv::ShiftRight<24>(d1)))),
      mv::BitCast(d, e1));
  const V f3 = mv::Sub(mv::BitCast(d, mv::Or(e2, mv::ShiftLeft<28>(mv::And(d1, hn::Set(du, 0xFFFFFF))))),
                       mv::BitCast(d, e2));

  const auto shifter = hn::Set(d, f64(0x42A8000000000000ull));
  const V tau = mv::Add(v, shifter);
  VU k = mv::And(mv::BitCast(du, tau), hn::Set(du, 511));
  const V t1 = mv::Sub(v, mv::Sub(tau, shifter));
  const V thi = mv::Add(t1, flo);
  const V tlo = mv::Add(mv::Add(mv::Sub(t1, thi), flo), f3);
  const auto twoPiHi = hn::Set(d, f64(0x401921FB54442D18ull)), twoPiLo = hn::Set(d, f64(0x3CB1A62633145C07ull));
  V r = mv::Mul(thi, twoPiHi);
  V rl = mv::MulSub(thi, twoPiHi, r);
  rl = mv::MulAdd(thi, twoPiLo, rl);
  rl = mv::MulAdd(tlo, twoPiHi, rl);

  if constexpr (!kLargeOnly) {
    const V operand = mv::BitCast(d, u);
    const auto nan = mv::IsNaN(operand);
    const auto tiny = mv::Le(mv::Abs(operand), hn::Set(d, f64(0x3EB0000000000000ull)));
    r = mv::IfThenZeroElse(nan, mv::IfThenElse(tiny, operand, r));
    rl = mv::IfThenZeroElse(mv::Or(nan, tiny), rl);
    k = mv::IfThenZeroElse(mv::RebindMask(du, tiny), k);
  }

  const VU ri = mv::ShiftLeft<2>(mv::And(mv::Add(k, hn::Set(du, fn == Fn::Cos ? 128u : 0u)), hn::Set(du, 511)));
  VU entry[4];
  mv::rows4(du, &kSinTable64[0][0], ri, entry);
  const V f0 = mv::BitCast(d, entry[0]), f1 = mv::BitCast(d, entry[1]);
  const V f2 = mv::BitCast(d, entry[2]), f3r = mv::BitCast(d, entry[3]);
  const V z = mv::Mul(r, r);
  const V y1 = mv::MulAdd(r, f1, f2);
  const V hi = mv::MulAdd(r, f0, y1);
  const V ea = mv::MulAdd(r, f1, mv::Sub(f2, y1));
  const V eb = mv::MulAdd(r, f0, mv::Sub(y1, hi));
  const V e = mv::Add(eb, ea);
  const V dd = mv::Add(f0, f1);
  const V ps = mv::Mul(mv::MulAdd(hn::Set(d, f64(0x3F81110FABB3551Cull)), z, hn::Set(d, f64(0xBFC5555555554448ull))), z);
  const V uu = mv::MulAdd(mv::Mul(ps, r), dd, e);
  const V pcos = mv::Mul(
      mv::MulAdd(mv::MulAdd(hn::Set(d, f64(0xBF56C16AB163B2D7ull)), z, hn::Set(d, f64(0x3FA5555555554CCFull))), z,
                 hn::Set(d, -0.5)),
      z);
  const V ww = mv::MulAdd(pcos, f2, uu);
  const V g = mv::MulAdd(rl, mv::NegMulAdd(r, f2, dd), f3r);
  const V y = mv::Add(hi, mv::Add(ww, g));
  if (fn == Fn::Sin) return mv::BitCast(d, mv::Xor(mv::BitCast(du, y), mv::And(bits, hn::Set(du, 0x8000000000000000ull))));
  return y;
}

// Either precision's vector and lane evaluation.
template <bool kLargeOnly, class D, class V>
HWY_INLINE V hugeVector(D d, const V& x, Fn fn) {
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    return hugeVector32(d, x, fn);
  } else {
    return hugeVector64<kLargeOnly>(d, x, fn);
  }
}
inline float hugeLane(float x, Fn fn) { return hugeLane32(b32(x), fn); }
inline double hugeLane(double x, Fn fn) { return hugeLane64(b64(x), fn); }

// Pairs of vectors worked together, then a last whole vector, then single
// lanes.
template <class T, bool kLargeOnly = false>
void evalRun(const T* x, T* r, std::size_t n, Fn fn) {
  const hn::ScalableTag<T> d;
  const std::size_t L = hn::Lanes(d);
  std::size_t i = 0;
  for (; i + 2 * L <= n; i += 2 * L) {
    const mv::Multi<2, hn::Vec<decltype(d)>> v = {{hn::LoadU(d, x + i), hn::LoadU(d, x + i + L)}};
    const auto y = hugeVector<kLargeOnly>(d, v, fn);
    hn::StoreU(y.v[0], d, r + i);
    hn::StoreU(y.v[1], d, r + i + L);
  }
  for (; i + L <= n; i += L) hn::StoreU(hugeVector<kLargeOnly>(d, hn::LoadU(d, x + i), fn), d, r + i);
  for (; i < n; ++i) r[i] = hugeLane(x[i], fn);
}

}  // namespace

void own_ovks_sHugeArgEval(const float* x, float* r, std::size_t n, Fn fn) { evalRun(x, r, n, fn); }
void own_ovks_dHugeArgEval(const double* x, double* r, std::size_t n, Fn fn) { evalRun(x, r, n, fn); }
void own_ovks_dHugeArgEvalLarge(const double* x, double* r, std::size_t n, Fn fn) {
  evalRun<double, true>(x, r, n, fn);
}

}  // namespace ovk::vm::trig
