// Single-precision complex logarithm ln|z| + i arg z, arg in [-pi, pi].
//
// The modulus is never formed: x and y are widened to double, where
// S = x^2 + y^2 neither overflows nor underflows for any pair of floats (the
// squares are exact, the sum rounds once), and ln|z| = ln(S)/2.
//   Real part, HA and LA: S = 2^E m; m rounded to 1 + j/64 picks r_j ~
//     1/m from the 65-row float table; ln m = -ln r_j + ln(1 + (r_j m - 1))
//     with a cubic, in float, the head r_j m_hi - 1 exact. Where
//     |S - 1| <= 0.03, t = S - 1 = (max(x^2, y^2) - 1) + min(x^2, y^2) and a
//     quartic in t: in double (HA) or in float (LA).
//   Real part, EP: no table, m reduced to [sqrt(2)/2, sqrt(2)) and a quintic
//     in m - 1; near one a quadratic in t.
//   Angle, HA: |y|/|x| placed in one of five intervals with reference angles
//     0, atan 1/2, pi/4, atan 2, pi/2 (split into high and low parts), the
//     reduced quotient formed in double from a reciprocal estimate and
//     carried to float with its residue, an odd degree-9 polynomial.
//   Angle, LA and EP: the smaller of |x|, |y| over the larger (from the
//     significands in LA, one Newton step in EP) and an odd polynomial of
//     degree 17 (LA) or 7 (EP).
// Elements with a component below 2^-125 or at least 2^123 in magnitude
// (zeros, subnormals, infinities, NaNs included) go to vcln_cout_rare,
// which works in double over the double-double arctangent. No status, no
// hook.
//
// The reciprocal estimates are the processor's (14 bits with 512-bit
// vectors, 12 bits with 256-bit ones); the refinements keep every class
// within its bound with either.
#include <cmath>
#include <cstdint>

#include <hwy/highway.h>

#include "vm/complex/blocks.h"
#include "vm/complex/kernels.h"
#include "vm/complex/ln.h"
#include "vm/frame/bits.h"

namespace ovk::vm {
namespace {

constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }

#include "vm/complex/cln_tables.inc"

namespace hn = hwy::HWY_NAMESPACE;
using DF = hn::ScalableTag<float>;
using DD = hn::Repartition<double, DF>;
using DH = hn::Rebind<float, DD>;
using VF = hn::Vec<DF>;
using VD = hn::Vec<DD>;
using DFI = hn::RebindToSigned<DF>;
using DFU = hn::RebindToUnsigned<DF>;
using DDU = hn::RebindToUnsigned<DD>;

inline float f32(std::uint32_t b) { return fromBits<float>(b); }
inline double f64(std::uint64_t b) { return fromBits<double>(b); }
HWY_INLINE VF kf(std::uint32_t b) { return hn::Set(DF(), f32(b)); }
HWY_INLINE VD kd(std::uint64_t b) { return hn::Set(DD(), f64(b)); }

// Scalar constants of the kernels: the near-one band and its quartic
// (double), ln 2 in two parts and the cubic of the table path, pi/2 and pi.
constexpr std::uint64_t kNear = 0x3F9EB851EB851EB8ull;  // 0.03
constexpr std::uint64_t kC1 = 0x3FEFFFFFF513801Bull, kC2 = 0xBFDFFFFFD7F0886Aull, kC3 = 0x3FD5584A45EEEF6Full,
                        kC4 = 0xBFD002F5040E29D7ull;  // near-one quartic, double
constexpr std::uint32_t kLnHi = 0x3F314000u, kLnLo = 0x3A485FDFu;
constexpr std::uint32_t kP1 = 0xBF000000u, kP2 = 0x3EAAAAABu, kP3 = 0xBE800000u;
constexpr std::uint32_t kPi2 = 0x3FC90FDBu, kPi = 0x40490FDBu;

template <class F>
HWY_INLINE VF byHalves(DF d, const F& f, VF a, VF b) {
  const DD dd;
  const DH dh;
  const VD lo = f(hn::PromoteTo(dd, hn::LowerHalf(dh, a)), hn::PromoteTo(dd, hn::LowerHalf(dh, b)));
  const VD hi = f(hn::PromoteTo(dd, hn::UpperHalf(dh, a)), hn::PromoteTo(dd, hn::UpperHalf(dh, b)));
  return hn::Combine(d, hn::DemoteTo(dh, hi), hn::DemoteTo(dh, lo));
}

// The double stage of the real part, both halves of the vectors, narrowed
// to float (exactly where the float arithmetic needs it).
struct Norm {
  VF S_near;  // 1 where |S - 1| <= 0.03
  VF nearL;   // HA: the near-one logarithm; LA, EP: t = S - 1 rounded to float
  VF E, mHi, mLo;  // HA, LA: S = 2^E (mHi + mLo); EP: E', and mf in mHi
};

template <int kClass>
HWY_INLINE Norm norm(DF d, VF x, VF y) {
  const DD dd;
  const DDU du;
  Norm n;
  const auto sq = [](VD X, VD Y) { return hn::MulAdd(X, X, hn::Mul(Y, Y)); };
  const auto nearMask = [&](VD X, VD Y) {
    const VD S = sq(X, Y);
    return hn::IfThenElseZero(hn::Le(hn::Abs(hn::Sub(S, hn::Set(dd, 1.0))), kd(kNear)), hn::Set(dd, 1.0));
  };
  n.S_near = byHalves(d, nearMask, x, y);
  n.nearL = byHalves(
      d,
      [&](VD X, VD Y) {
        const VD X2 = hn::Mul(X, X), Y2 = hn::Mul(Y, Y);
        const VD t = hn::Add(hn::Sub(hn::Max(X2, Y2), hn::Set(dd, 1.0)), hn::Min(X2, Y2));
        if constexpr (kClass != 0) return t;
        VD p = hn::MulAdd(kd(kC4), t, kd(kC3));
        p = hn::MulAdd(p, t, kd(kC2));
        p = hn::MulAdd(p, t, kd(kC1));
        return hn::Mul(t, p);
      },
      x, y);
  // The unbiased exponent as a double: the biased field plus 2^52, less
  // 2^52 + 1023.
  const auto expOf = [&](hn::Vec<DDU> field) {
    return hn::Sub(hn::BitCast(dd, hn::Add(field, hn::Set(du, 0x4330000000000000ull))), hn::Set(dd, 0x1p52 + 1023));
  };
  if constexpr (kClass != 2) {
    n.E = byHalves(d, [&](VD X, VD Y) { return expOf(hn::ShiftRight<52>(hn::BitCast(du, sq(X, Y)))); }, x, y);
    const auto mant = [&](VD X, VD Y) {
      return hn::Or(hn::And(hn::BitCast(du, sq(X, Y)), hn::Set(du, 0x000FFFFFFFFFFFFFull)),
                    hn::Set(du, 0x3FF0000000000000ull));
    };
    n.mHi = byHalves(
        d, [&](VD X, VD Y) { return hn::BitCast(dd, hn::And(mant(X, Y), hn::Set(du, ~0xFFFFFFFFFFFull))); }, x, y);
    n.mLo = byHalves(
        d,
        [&](VD X, VD Y) {
          const auto m = mant(X, Y);
          return hn::Sub(hn::BitCast(dd, m), hn::BitCast(dd, hn::And(m, hn::Set(du, ~0xFFFFFFFFFFFull))));
        },
        x, y);
  } else {
    // F = the top 20 fraction bits of S; c = 1 from F >= 0x6A09F (m at
    // least sqrt 2), which halves m and raises E.
    const auto split = [&](VD X, VD Y, bool wantMant) {
      const auto b = hn::BitCast(du, sq(X, Y));
      const auto F = hn::And(hn::ShiftRight<32>(b), hn::Set(du, 0xFFFFFull));
      const auto c = hn::ShiftRight<20>(hn::Add(F, hn::Set(du, 0x95F61ull)));
      if (wantMant)
        return hn::BitCast(dd, hn::Or(hn::ShiftLeft<52>(hn::Sub(hn::Set(du, 1023), c)), hn::ShiftLeft<32>(F)));
      const VD cd = hn::Sub(hn::BitCast(dd, hn::Add(c, hn::Set(du, 0x4330000000000000ull))), hn::Set(dd, 0x1p52));
      return hn::Add(expOf(hn::ShiftRight<52>(b)), cd);
    };
    n.E = byHalves(d, [&](VD X, VD Y) { return split(X, Y, false); }, x, y);
    n.mHi = byHalves(d, [&](VD X, VD Y) { return split(X, Y, true); }, x, y);
  }
  return n;
}

// ln S from the 65-row table (HA and LA).
HWY_INLINE VF lnTable(DF d, const Norm& n) {
  const DFU du;
  const DFI di;
  const auto top7 = hn::And(hn::ShiftRight<16>(hn::BitCast(du, n.mHi)), hn::Set(du, 0x7F));
  const auto j = hn::ShiftRight<1>(hn::Add(top7, hn::Set(du, 1)));
  const auto idx = hn::BitCast(di, hn::Mul(j, hn::Set(du, 3)));
  const VF tHi = hn::BitCast(d, hn::GatherIndex(du, kLnFloatTab, idx));
  const VF tLo = hn::BitCast(d, hn::GatherIndex(du, kLnFloatTab + 1, idx));
  const VF r = hn::BitCast(d, hn::GatherIndex(du, kLnFloatTab + 2, idx));
  const VF h = hn::MulAdd(r, n.mHi, hn::Set(d, -1.0f));
  const VF u = hn::MulAdd(n.mLo, r, h);
  const VF p = hn::MulAdd(u, hn::MulAdd(kf(kP3), u, kf(kP2)), kf(kP1));
  const VF hi = hn::MulAdd(n.E, kf(kLnHi), hn::Add(h, tHi));
  const VF lo = hn::MulAdd(n.mLo, r, hn::MulAdd(p, hn::Mul(u, u), hn::MulAdd(n.E, kf(kLnLo), tLo)));
  return hn::Add(lo, hi);
}

template <int kClass>
HWY_INLINE VF realPart(DF d, VF x, VF y) {
  const Norm n = norm<kClass>(d, x, y);
  VF far, near;
  if constexpr (kClass == 2) {
    const VF v = hn::Sub(n.mHi, hn::Set(d, 1.0f));
    VF q = hn::MulAdd(kf(0x3E3623C0u), v, kf(0xBE8B912Bu));
    q = hn::MulAdd(q, v, kf(0x3EAC4F2Au));
    q = hn::MulAdd(q, v, kf(0xBEFFACF8u));
    q = hn::MulAdd(q, v, kf(0x3F7FFD83u));
    far = hn::MulAdd(v, q, hn::Mul(n.E, kf(0x3F317218u)));
    const VF t = n.nearL;
    near = hn::Mul(t, hn::MulAdd(kf(0xBF0009DBu), t, kf(0x3F8004EDu)));
  } else {
    far = lnTable(d, n);
    if constexpr (kClass == 0) {
      near = n.nearL;
    } else {
      const VF t = n.nearL;
      VF p = hn::MulAdd(kf(0xBE8017A8u), t, kf(0x3EAAC252u));
      p = hn::MulAdd(p, t, kf(0xBEFFFFFFu));
      p = hn::MulAdd(p, t, hn::Set(d, 1.0f));
      near = hn::Mul(t, p);
    }
  }
  const VF l = hn::IfThenElse(hn::Ne(n.S_near, hn::Zero(d)), near, far);
  return hn::Mul(hn::Set(d, 0.5f), l);
}

// atan(b/a) in [0, pi/2], high accuracy: five intervals of b/a.
HWY_INLINE VF angleHA(DF d, VF a, VF b, hn::Mask<DF> xNeg) {
  const DD dd;
  const VF ab1 = hn::Mul(a, kf(0x3EC00000u)), ab2 = hn::Mul(a, kf(0x3F3851ECu));
  const VF ab3 = hn::Mul(a, kf(0x3FE00000u)), ab4 = hn::Mul(a, kf(0x402C0000u));
  const auto i1 = hn::Ge(b, ab1), i2 = hn::Ge(b, ab2), i3 = hn::Ge(b, ab3), i4 = hn::Gt(b, ab4);
  VF c = hn::IfThenElseZero(i1, hn::Set(d, 0.5f));
  c = hn::IfThenElse(i2, hn::Set(d, 1.0f), c);
  c = hn::IfThenElse(i3, hn::Set(d, 2.0f), c);
  VF aHi = hn::IfThenElseZero(i1, kf(0x3EED6338u)), aLo = hn::IfThenElseZero(i1, kf(0x31AC3768u));
  aHi = hn::IfThenElse(i2, kf(0x3F490FD8u), aHi);
  aLo = hn::IfThenElse(i2, kf(0x34288858u), aLo);
  aHi = hn::IfThenElse(i3, kf(0x3F8DB710u), aHi);
  aLo = hn::IfThenElse(i3, kf(0xB4DA2880u), aLo);
  aHi = hn::IfThenElse(i4, kf(0x3FC90FD8u), aHi);
  aLo = hn::IfThenElse(i4, kf(0x34A88858u), aLo);
  const VF N = hn::IfThenElse(i4, hn::Neg(a), hn::NegMulAdd(c, a, b));
  const VF Dn = hn::IfThenElse(i4, b, hn::MulAdd(c, b, a));
  const VF g = hn::ApproximateReciprocal(Dn);
  // Q = N/D to about 2^-46: the estimate g times (2 - gD)(1 + (1 - gD)^2).
  const auto quotient = [&](VD G, VD D, VD Nn) {
    const VD P = hn::Mul(G, D);
    const VD H = hn::NegMulAdd(G, D, hn::Set(dd, 2.0));
    const VD K = hn::Add(hn::Mul(P, P), hn::NegMulAdd(G, D, H));
    return hn::Mul(hn::Mul(hn::Mul(K, H), G), Nn);
  };
  const DH dh;
  VD Q[2];
  Q[0] = quotient(hn::PromoteTo(dd, hn::LowerHalf(dh, g)), hn::PromoteTo(dd, hn::LowerHalf(dh, Dn)),
                  hn::PromoteTo(dd, hn::LowerHalf(dh, N)));
  Q[1] = quotient(hn::PromoteTo(dd, hn::UpperHalf(dh, g)), hn::PromoteTo(dd, hn::UpperHalf(dh, Dn)),
                  hn::PromoteTo(dd, hn::UpperHalf(dh, N)));
  const auto q0 = hn::DemoteTo(dh, Q[0]), q1 = hn::DemoteTo(dh, Q[1]);
  const VF q = hn::Combine(d, q1, q0);
  const VF qr = hn::Combine(d, hn::DemoteTo(dh, hn::Sub(Q[1], hn::PromoteTo(dd, q1))),
                            hn::DemoteTo(dh, hn::Sub(Q[0], hn::PromoteTo(dd, q0))));
  const VF z = hn::Mul(q, q), z2 = hn::Mul(z, z);
  const VF R = hn::MulAdd(hn::MulAdd(kf(0x3DAE1329u), z2, kf(0x3E4CAA3Bu)), z2,
                          hn::Mul(hn::MulAdd(kf(0xBE0F4E4Eu), z2, kf(0xBEAAAA6Cu)), z));
  VF s = hn::Add(aLo, qr);
  s = hn::Add(s, hn::IfThenElseZero(xNeg, kf(0x35ABBBD3u)));  // -PI_lo
  s = hn::MulAdd(q, R, s);
  s = hn::Add(s, q);
  s = hn::Add(s, aHi);
  return hn::IfThenElse(xNeg, hn::Add(hn::Or(s, hn::Set(d, -0.0f)), kf(0x40490FE0u)), s);
}

// atan(b/a) in [0, pi/2] by the quotient of the smaller over the larger,
// lower accuracy (kEp false) or fast, then moved to [0, pi] for x < 0.
template <bool kEp>
HWY_INLINE VF angleLA(DF d, VF a, VF b, hn::Mask<DF> xNeg) {
  const DFI di;
  const auto swap = hn::Gt(b, a);
  const VF N = hn::IfThenElse(swap, hn::Neg(a), b), Dn = hn::IfThenElse(swap, b, a);
  VF w;
  if constexpr (kEp) {
    const VF g = hn::ApproximateReciprocal(Dn);
    w = hn::Mul(N, hn::Mul(g, hn::NegMulAdd(g, Dn, hn::Set(d, 2.0f))));
  } else {
    const auto mantOf = [&](VF v) {
      return hn::BitCast(d, hn::Or(hn::And(hn::BitCast(di, v), hn::Set(di, static_cast<std::int32_t>(0x807FFFFF))),
                                   hn::Set(di, 0x3F800000)));
    };
    const VF mN = mantOf(N), mD = mantOf(Dn);
    const auto eN = hn::And(hn::ShiftRight<23>(hn::BitCast(di, N)), hn::Set(di, 0xFF));
    const auto eD = hn::ShiftRight<23>(hn::BitCast(di, Dn));
    const VF g = hn::ApproximateReciprocal(mD);
    const VF q0 = hn::Mul(mN, g);
    const VF w0 = hn::MulAdd(g, hn::NegMulAdd(q0, mD, mN), q0);
    // 2^(eN - eD) in two exact factors (the difference may reach -248).
    const auto k = hn::Sub(eN, eD);
    const auto k1 = hn::ShiftRight<1>(k), k2 = hn::Sub(k, k1);
    const VF s1 = hn::BitCast(d, hn::ShiftLeft<23>(hn::Add(k1, hn::Set(di, 127))));
    const VF s2 = hn::BitCast(d, hn::ShiftLeft<23>(hn::Add(k2, hn::Set(di, 127))));
    w = hn::Mul(hn::Mul(w0, s1), s2);
  }
  const VF w2 = hn::Mul(w, w), w4 = hn::Mul(w2, w2);
  VF R;
  if constexpr (kEp) {
    R = hn::MulAdd(w2, hn::MulAdd(kf(0xBD324820u), w4, kf(0xBEA6A8A3u)),
                   hn::MulAdd(kf(0x3E1E481Bu), w4, kf(0x3F7FF145u)));
  } else {
    VF U = hn::MulAdd(kf(0x3B322CC0u), w4, kf(0x3D2BC384u));
    U = hn::MulAdd(U, w4, kf(0x3DD96474u));
    U = hn::MulAdd(U, w4, kf(0x3E4CB79Fu));
    U = hn::MulAdd(U, w4, hn::Set(d, 1.0f));
    VF V = hn::MulAdd(kf(0xBC7F2631u), w4, kf(0xBD987629u));
    V = hn::MulAdd(V, w4, kf(0xBE1161F8u));
    V = hn::MulAdd(V, w4, kf(0xBEAAAA49u));
    R = hn::MulAdd(w2, V, U);
  }
  const VF theta = hn::MulAdd(w, R, hn::IfThenElseZero(swap, kf(kPi2)));
  return hn::MulAdd(theta, hn::IfThenElse(xNeg, hn::Set(d, -1.0f), hn::Set(d, 1.0f)),
                    hn::IfThenElseZero(xNeg, kf(kPi)));
}

// Components below 2^-125 or at least 2^123 in magnitude.
HWY_INLINE hn::Mask<DF> specialLanes(DF d, VF x, VF y) {
  const DFI di;
  const auto off = hn::Set(di, static_cast<std::int32_t>(0x81000000u));
  const auto vx = hn::Sub(hn::BitCast(di, hn::Abs(x)), off), vy = hn::Sub(hn::BitCast(di, hn::Abs(y)), off);
  return hn::RebindMask(d, hn::Gt(hn::Max(vx, vy), hn::Set(di, static_cast<std::int32_t>(0xFBFFFFFFu))));
}

// ln z of one element in double over the double arithmetic of the
// 65-row double table and the scalar arctangent.
// Every NaN result comes out of an arithmetic operation, which quiets a
// signalling NaN (a multiplication by 1 would be folded away).
Complex32f vcln_cout_rare(Complex32f z) {
  const float x = z.re, y = z.im;
  const float inf = __builtin_inff();
  const bool xNan = x != x, yNan = y != y, xInf = std::fabs(x) == inf, yInf = std::fabs(y) == inf;
  if (xNan) return yInf ? Complex32f{inf, x + 0.0f} : Complex32f{x + y, x + y};
  if (xInf) return yNan ? Complex32f{inf, y + 0.0f} : Complex32f{inf, atan2f_scalar(y, x)};
  if (yNan) return Complex32f{x + y, x + y};
  if (yInf) return Complex32f{inf, atan2f_scalar(y, x)};
  const double X = x, Y = y;
  const double X2 = X * X, Y2 = Y * Y;
  const double S = X2 + Y2;
  float re;
  if (std::fabs(S - 1.0) <= f64(kNear)) {
    const double t = (std::max(X2, Y2) - 1.0) + std::min(X2, Y2);
    double p = std::fma(f64(kC4), t, f64(kC3));
    p = std::fma(p, t, f64(kC2));
    p = std::fma(p, t, f64(kC1));
    re = static_cast<float>(t * (0.5 * p));
  } else if (S == 0) {
    re = -inf;
  } else {
    const std::uint64_t b = bitsOf(S);
    const double E = static_cast<double>(static_cast<int>(b >> 52) - 1023);
    const double m = fromBits<double>((b & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    const unsigned j = static_cast<unsigned>(bitsOf(m + f64(0x42D0000000000040ull))) & 0x7F;
    const double r = kLnHaTab[j][0], tHi = kLnHaTab[j][1], tLo = kLnHaTab[j][2];
    const double mHi = (m + 0x1p21) - 0x1p21, mLo = m - mHi;
    const double h = std::fma(r, mHi, -1.0), l = r * mLo, u = h + l;
    double Q = std::fma(f64(0xBFC000B405A2836Dull), u, f64(0x3FC249C02481059Dull));
    Q = std::fma(Q, u, f64(0xBFC555555228B38Full));
    Q = std::fma(Q, u, f64(0x3FC9999997B36C81ull));
    Q = std::fma(Q, u, f64(0xBFD0000000000262ull));
    Q = std::fma(Q, u, f64(0x3FD5555555555613ull));
    Q = std::fma(Q, u, -0.5);
    const double lnS = ((E * kLnHaTab[64][1] + tHi) + h) + (((E * kLnHaTab[64][2] + tLo) + l) + u * (u * Q));
    re = static_cast<float>(0.5 * lnS);
  }
  return Complex32f{re, atan2f_scalar(y, x)};
}

template <int kClass>
struct Ln32 {
  using C = Complex32f;
  using R = float;
  HWY_INLINE static void compute(DF d, VF x, VF y, VF& outRe, VF& outIm, hn::Mask<DF>& special) {
    special = specialLanes(d, x, y);
    outRe = realPart<kClass>(d, x, y);
    const VF a = hn::Abs(x), b = hn::Abs(y);
    const auto xNeg = hn::Lt(x, hn::Zero(d));
    const VF s = kClass == 0 ? angleHA(d, a, b, xNeg) : angleLA<kClass == 2>(d, a, b, xNeg);
    outIm = hn::Or(s, hn::And(y, hn::Set(d, -0.0f)));
  }
  static C rare(C z) { return vcln_cout_rare(z); }
};

}  // namespace

StatusCode own_ovks_cLn_D1HAynn(const Complex32f* src, Complex32f* dst, int len) {
  return ComplexBlocks<Ln32<0>>::run(src, dst, len);
}
StatusCode own_ovks_cLn_D1LAynn(const Complex32f* src, Complex32f* dst, int len) {
  return ComplexBlocks<Ln32<1>>::run(src, dst, len);
}
StatusCode own_ovks_cLn_D1EPnnn(const Complex32f* src, Complex32f* dst, int len) {
  return ComplexBlocks<Ln32<2>>::run(src, dst, len);
}

}  // namespace ovk::vm
