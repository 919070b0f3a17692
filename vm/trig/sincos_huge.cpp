// Huge-argument evaluation, one lane at a time. The path is taken only by
// vectors holding an argument beyond the kernels' main-path bounds, so it is
// written for clarity of the exact integer arithmetic rather than for width;
// every lane follows the same operations, rounding for rounding.
#include "vm/trig/sincos_huge.h"

#include <cmath>
#include <cstring>

#include "vm/trig/huge_vec64.h"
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
// the 24 x 96-bit product of the significand and the exponent's window; the
// 16 x 16-bit partial products of the window's third word that fall below
// bit 32 are dropped (F is at most 3 units of 2^-64 short).
float hugeLane32(std::uint32_t b, Fn fn) {
  const std::uint32_t* t = kReduction32[(b >> 23) & 0xFF];
  const std::uint32_t sig = (b & 0x7FFFFF) | 0x800000;
  const std::uint32_t mh = sig >> 16, ml = sig & 0xFFFF, t2h = t[2] >> 16;
  const std::uint32_t y = mh * t2h + ((mh * (t[2] & 0xFFFF)) >> 16) + ((ml * t2h) >> 16);
  const std::uint64_t w =
      static_cast<std::uint64_t>(sig) * t[1] + y + (static_cast<std::uint64_t>(sig * t[0]) << 32);
  const std::uint32_t w0 = static_cast<std::uint32_t>(w >> 32), w1 = static_cast<std::uint32_t>(w);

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
