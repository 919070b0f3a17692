// Single-precision complex sine, cosine and their hyperbolic forms:
//   sin(x + iy)  = cosh y sin x + i sinh y cos x,
//   cos(x + iy)  = cosh y cos x - i sinh y sin x,
//   sinh(x + iy) = sinh x cos y + i cosh x sin y,
//   cosh(x + iy) = cosh x cos y + i sinh x sin y.
// Every result is fixed by the element loop over the extended scalar
// routines (each part one extended product, rounded to double and then to
// float under the caller's rounding mode). These kernels reach the same
// floats through double arithmetic on whole vectors:
//   - the circular argument t (0 < |t| < 2^17) is reduced by pi/2 in three
//     pieces, sin and cos of the remainder are Taylor polynomials;
//   - the hyperbolic argument h (0 < |h| <= 90) gives e^|h| = 2^k e^r, sinh
//     and cosh from e and 1/e, sinh below 1/2 from its own series;
//   - the double product A of each part is within 2^-50 of the extended
//     product, relative (over every float argument of the ranges);
//   - a part is kept only where A lies in [2^-126, 2^127) and at least
//     kMargin units of the double's last place away from every float and
//     every midpoint of two floats, i.e. from every point where a rounding
//     to float changes. The extended product and its rounding to double lie
//     then between the same two such points as A, so A rounds to the same
//     float in every mode; the result is normal and finite (no underflow
//     signal, no overflow status) and inexact, as the element loop's.
// The double arithmetic runs rounding to nearest (the SIMD word switched for
// each vector under another mode), the narrowing under the caller's mode.
// An element with a part outside the ranges (zeros, subnormals, infinities,
// NaNs included) or a product too close to a rounding point takes the
// element loop's own path. A vector that needs it is redone element by
// element in order, with the SIMD status flags as the element loop would
// have left them before the vector, so statuses, hook calls and flags are
// the element loop's.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <hwy/highway.h>

#include "vm/complex/element_loop.h"
#include "vm/complex/kernels.h"

namespace ovk::vm {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using namespace eloop;

using C32 = Complex32f;
using DF = hn::ScalableTag<float>;
using DD = hn::Repartition<double, DF>;
using DH = hn::Rebind<float, DD>;
using DU = hn::RebindToUnsigned<DD>;
using DI = hn::RebindToSigned<DD>;
using VF = hn::Vec<DF>;
using VD = hn::Vec<DD>;
using MD = hn::Mask<DD>;

inline double f64(std::uint64_t b) { return fromBits<double>(b); }

// 1/n! (the factorials up to 18! are exact), one rounding.
constexpr double invFactorial(int n) {
  double f = 1;
  for (int k = 2; k <= n; ++k) f *= k;
  return 1.0 / f;
}

// The Taylor coefficients, highest power first: sin r = r + r z S(z), cos r
// = C(z) with z = r^2; e^r = E(r); sinh a = a + a z H(z) with z = a^2.
constexpr double kSin[] = {-invFactorial(15), invFactorial(13), -invFactorial(11), invFactorial(9),
                           -invFactorial(7),  invFactorial(5),  -invFactorial(3)};
constexpr double kCos[] = {invFactorial(16), -invFactorial(14), invFactorial(12), -invFactorial(10), invFactorial(8),
                           -invFactorial(6), invFactorial(4),   -invFactorial(2), 1.0};
constexpr double kExp[] = {invFactorial(13), invFactorial(12), invFactorial(11), invFactorial(10), invFactorial(9),
                           invFactorial(8),  invFactorial(7),  invFactorial(6),  invFactorial(5),  invFactorial(4),
                           invFactorial(3),  invFactorial(2),  invFactorial(1),  invFactorial(0)};
constexpr double kSinh[] = {invFactorial(13), invFactorial(11), invFactorial(9),
                            invFactorial(7),  invFactorial(5),  invFactorial(3)};

// c[0] x^(N-1) + ... + c[N-1], every step fused.
template <std::size_t N>
HWY_INLINE VD horner(DD d, VD x, const double (&c)[N]) {
  VD p = hn::Set(d, c[0]);
  for (std::size_t i = 1; i < N; ++i) p = hn::MulAdd(p, x, hn::Set(d, c[i]));
  return p;
}

// Distance, in units of the last place of a double, that a kept product
// keeps from every rounding point of float (one in 2^16 products is redone).
constexpr std::int64_t kMargin = 2048;
constexpr std::int64_t kHalfUlpF = std::int64_t{1} << 28;  // half a float ulp in double ulps

// sin |t| and cos |t|: j = round(|t| 2/pi) (to nearest in any mode), r = |t|
// - j pi/2 (the first step exact), Taylor polynomials of sin r to r^15 and
// of cos r to r^16, and the quadrant j mod 4.
HWY_INLINE void sinCosAbs(DD d, VD a, VD& s, VD& c) {
  const DU du;
  const VD j = hn::Round(hn::Mul(a, hn::Set(d, f64(0x3FE45F306DC9C883ull))));
  VD r = hn::NegMulAdd(j, hn::Set(d, f64(0x3FF921FB54442D18ull)), a);
  r = hn::NegMulAdd(j, hn::Set(d, f64(0x3C91A62633145C07ull)), r);
  r = hn::NegMulAdd(j, hn::Set(d, f64(0xB91F1976B7ED8FBCull)), r);
  const VD z = hn::Mul(r, r);
  const VD sr = hn::MulAdd(hn::Mul(horner(d, z, kSin), z), r, r);
  const VD cr = horner(d, z, kCos);
  // j + 2^52 holds j in its low bits (exact for 0 <= j < 2^52).
  const auto q = hn::BitCast(du, hn::Add(j, hn::Set(d, 4503599627370496.0)));
  const auto one = hn::Set(du, 1);
  const MD odd = hn::RebindMask(d, hn::Eq(hn::And(q, one), one));
  const auto sign = hn::Set(du, 0x8000000000000000ull);
  const auto flipS = hn::And(hn::ShiftLeft<62>(q), sign);             // j mod 4 in {2, 3}
  const auto flipC = hn::And(hn::ShiftLeft<62>(hn::Add(q, one)), sign);  // j mod 4 in {1, 2}
  s = hn::Xor(hn::IfThenElse(odd, cr, sr), hn::BitCast(d, flipS));
  c = hn::Xor(hn::IfThenElse(odd, sr, cr), hn::BitCast(d, flipC));
}

// sinh |h| and cosh |h|: k = round(|h| / ln 2), r = |h| - k ln 2 (the first
// step exact), e = 2^k e^r with the Taylor polynomial of e^r to r^13,
// cosh = (e + 1/e) / 2 and sinh = (e - 1/e) / 2, sinh below 1/2 from its
// series to h^13.
HWY_INLINE void sinhCoshAbs(DD d, VD a, VD& sh, VD& ch) {
  const DU du;
  const VD k = hn::Round(hn::Mul(a, hn::Set(d, f64(0x3FF71547652B82FEull))));
  VD r = hn::NegMulAdd(k, hn::Set(d, f64(0x3FE62E42FEE00000ull)), a);
  r = hn::NegMulAdd(k, hn::Set(d, f64(0x3DEA39EF35793C76ull)), r);
  const VD p = horner(d, r, kExp);
  // 2^k from the low bits of k + 2^52 (0 <= k <= 130); the shifter's own
  // bits leave through the top.
  const auto kb = hn::BitCast(du, hn::Add(k, hn::Set(d, 4503599627370496.0)));
  const VD scale = hn::BitCast(d, hn::ShiftLeft<52>(hn::Add(kb, hn::Set(du, 1023))));
  const VD e = hn::Mul(p, scale);
  const VD inv = hn::Div(hn::Set(d, 1.0), e);
  const VD half = hn::Set(d, 0.5);
  ch = hn::Mul(half, hn::Add(e, inv));
  const VD z = hn::Mul(a, a);
  const VD small = hn::MulAdd(hn::Mul(horner(d, z, kSinh), z), a, a);
  sh = hn::IfThenElse(hn::Lt(a, half), small, hn::Mul(half, hn::Sub(e, inv)));
}

// A part that rounds to float as the extended product does: in [2^-126,
// 2^127) and more than kMargin double ulps from a multiple of half a float
// ulp.
HWY_INLINE MD keepsRounding(DD d, VD v) {
  const DI di;
  const auto b = hn::BitCast(di, hn::Abs(v));
  const auto u = hn::And(b, hn::Set(di, kHalfUlpF - 1));
  const auto inRange = hn::And(hn::Gt(b, hn::Set(di, (std::int64_t{1023 - 126} << 52) - 1)),
                               hn::Lt(b, hn::Set(di, std::int64_t{1023 + 127} << 52)));
  const auto clear = hn::And(hn::Gt(u, hn::Set(di, kMargin)), hn::Lt(u, hn::Set(di, kHalfUlpF - kMargin)));
  return hn::RebindMask(d, hn::And(inRange, clear));
}

enum class Kind { Sin, Cos, Sinh, Cosh };

// One half of a vector of elements, as doubles: the two parts of each
// result and the lanes whose results stand.
template <Kind kKind>
HWY_INLINE MD evalHalf(DD d, VD xr, VD xi, VD& re, VD& im) {
  constexpr bool kTrigFromRe = kKind == Kind::Sin || kKind == Kind::Cos;
  const VD t = kTrigFromRe ? xr : xi;
  const VD h = kTrigFromRe ? xi : xr;
  const VD at = hn::Abs(t), ah = hn::Abs(h);
  const VD tiny = hn::Set(d, 0x1p-126);
  const MD args = hn::And(hn::And(hn::Ge(at, tiny), hn::Lt(at, hn::Set(d, 131072.0))),
                          hn::And(hn::Ge(ah, tiny), hn::Le(ah, hn::Set(d, 90.0))));
  VD s, c, sh, ch;
  sinCosAbs(d, at, s, c);
  sinhCoshAbs(d, ah, sh, ch);
  const VD sign = hn::Set(d, -0.0);
  s = hn::Xor(s, hn::And(t, sign));
  sh = hn::Xor(sh, hn::And(h, sign));
  if constexpr (kKind == Kind::Sin) {
    re = hn::Mul(ch, s);
    im = hn::Mul(sh, c);
  } else if constexpr (kKind == Kind::Cos) {
    re = hn::Mul(ch, c);
    im = hn::Neg(hn::Mul(sh, s));
  } else if constexpr (kKind == Kind::Sinh) {
    re = hn::Mul(sh, c);
    im = hn::Mul(ch, s);
  } else {
    re = hn::Mul(ch, c);
    im = hn::Mul(sh, s);
  }
  return hn::And(args, hn::And(keepsRounding(d, re), keepsRounding(d, im)));
}

constexpr std::size_t kMaxF = HWY_MAX_BYTES / sizeof(float);
constexpr std::uint32_t kInexact = 0x20;            // MXCSR precision flag
constexpr std::uint32_t kRoundingControl = 0x6000;  // MXCSR rounding bits

template <Kind kKind, ComplexUnaryScalar kFn>
struct Blocks {
  static StatusCode run(const C32* src, C32* dst, int len) {
    if (len < 1) return StatusBadSize;
    if (src == nullptr || dst == nullptr) return StatusNullPointer;
    if (overlapsUnequally(src, dst, len)) return unaryLoop<C32, true, kFn>(src, dst, len);
    FpFrameGuard<FpFrame::ExtendedX87> fp;
    const std::uint32_t word = ps_get_ssx();
    Blocks b{{src, src, dst}, word, (word & kRoundingControl) != 0};
    const DF df;
    const std::size_t n = hn::Lanes(df);
    const std::size_t count = static_cast<std::size_t>(len);
    const float* in = reinterpret_cast<const float*>(src);
    float* out = reinterpret_cast<float*>(dst);
    std::size_t i = 0;
    for (; i + n <= count; i += n) {
      VF xr, xi;
      hn::LoadInterleaved2(df, in + 2 * i, xr, xi);
      b.block(i, n, xr, xi, out + 2 * i);
    }
    if (i < count) {
      const std::size_t rest = count - i;
      alignas(64) float pad[2 * kMaxF], res[2 * kMaxF];
      for (std::size_t j = 0; j < 2 * n; ++j) pad[j] = 1.0f;
      std::memcpy(pad, in + 2 * i, rest * sizeof(C32));
      VF xr, xi;
      hn::LoadInterleaved2(df, pad, xr, xi);
      if (b.block(i, rest, xr, xi, res)) std::memcpy(out + 2 * i, res, rest * sizeof(C32));
    }
    return b.loop.status;
  }

  Loop<C32, true, UnaryTag<C32, kFn>> loop;
  // The SIMD control and status word as the element loop would have it
  // before the current vector: every element of a kept vector sets the
  // inexact flag and no other.
  std::uint32_t csr;
  bool directed;  // the caller rounds other than to nearest

  // One vector of elements base .. base + active - 1 loaded as xr, xi;
  // true when the whole vector stands and is left in `to` (n elements).
  HWY_INLINE bool block(std::size_t base, std::size_t active, VF xr, VF xi, float* to) {
    const DF df;
    const DD dd;
    const DH dh;
    const hn::Half<DF> dhf;
    VD reLo, imLo, reHi, imHi;
    if (directed) loadMxcsr(csr & ~kRoundingControl);
    const MD okLo = evalHalf<kKind>(dd, hn::PromoteTo(dd, hn::LowerHalf(dhf, xr)),
                                    hn::PromoteTo(dd, hn::LowerHalf(dhf, xi)), reLo, imLo);
    const MD okHi = evalHalf<kKind>(dd, hn::PromoteTo(dd, hn::UpperHalf(dhf, xr)),
                                    hn::PromoteTo(dd, hn::UpperHalf(dhf, xi)), reHi, imHi);
    if (directed) loadMxcsr(csr);
    if (HWY_LIKELY(hn::AllTrue(dd, hn::And(okLo, okHi)))) {
      const VF oRe = hn::Combine(df, hn::DemoteTo(dh, reHi), hn::DemoteTo(dh, reLo));
      const VF oIm = hn::Combine(df, hn::DemoteTo(dh, imHi), hn::DemoteTo(dh, imLo));
      hn::StoreInterleaved2(oRe, oIm, df, to);
      csr |= kInexact;
      return true;
    }
    redo(base, active, xr, xi, okLo, okHi, reLo, imLo, reHi, imHi);
    return false;
  }

  // Element by element in order: a kept element is narrowed from its double
  // parts, every other takes the scalar function.
  HWY_NOINLINE void redo(std::size_t base, std::size_t active, VF xr, VF xi, MD okLo, MD okHi, VD reLo, VD imLo,
                         VD reHi, VD imHi) {
    const DF df;
    const DD dd;
    const std::size_t h = hn::Lanes(dd);
    alignas(64) float x[2 * kMaxF];
    alignas(64) double re[kMaxF], im[kMaxF], ok[kMaxF];
    hn::StoreInterleaved2(xr, xi, df, x);
    hn::Store(reLo, dd, re);
    hn::Store(reHi, dd, re + h);
    hn::Store(imLo, dd, im);
    hn::Store(imHi, dd, im + h);
    hn::Store(hn::VecFromMask(dd, okLo), dd, ok);
    hn::Store(hn::VecFromMask(dd, okHi), dd, ok + h);
    loadMxcsr(csr);
    for (std::size_t j = 0; j < active; ++j) {
      const int e = static_cast<int>(base + j);
      if (bitsOf(ok[j]) != 0) {
        loop.store(e, Complex64f{re[j], im[j]}, false);
      } else {
        const C32 z{x[2 * j], x[2 * j + 1]};
        loop.store(e, kFn(Io<C32>::widen(z.re), Io<C32>::widen(z.im)), specialPair(z));
      }
    }
    csr = ps_get_ssx();
  }
};

}  // namespace

StatusCode own_ovks_cCos_EXHAynn(const C32* s, C32* d, int n) {
  return Blocks<Kind::Cos, own_ovks_ccos_scalar>::run(s, d, n);
}
StatusCode own_ovks_cCosh_EXHAynn(const C32* s, C32* d, int n) {
  return Blocks<Kind::Cosh, own_ovks_ccosh_scalar>::run(s, d, n);
}
StatusCode own_ovks_cSin_EXHAynn(const C32* s, C32* d, int n) {
  return Blocks<Kind::Sin, own_ovks_csin_scalar>::run(s, d, n);
}
StatusCode own_ovks_cSinh_EXHAynn(const C32* s, C32* d, int n) {
  return Blocks<Kind::Sinh, own_ovks_csinh_scalar>::run(s, d, n);
}

}  // namespace ovk::vm
