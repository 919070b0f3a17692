// Double-precision complex logarithm ln|z| + i arg z, arg in [-pi, pi], in
// the three classes. Elements with both parts in [2^-500, 2^500) take the
// main arithmetic: ln(A^2 + B^2) from a table of reciprocals of 1 + j/64
// (double-double |z|^2; degree 7, or 8 at high accuracy with its own table
// heads) or of 1 + j/256 (fast: one double, degree 3), with an expansion of
// |z|^2 - 1 carried exactly where |z| is near 1; the angle from the
// octant-reduced quotient and an odd polynomial (lower accuracy and fast) or
// from five reference angles and a double-double quotient (high accuracy).
// Every other element (a zero, subnormal, huge, infinite or NaN part) goes
// to the special-element routine, which works in extended precision and
// takes its angle from the double-double arctangent. No status after the
// checks.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "vm/complex/blocks.h"
#include "vm/complex/classify.h"
#include "vm/complex/ddvec.h"
#include "vm/complex/kernels.h"
#include "vm/complex/ln.h"
#include "vm/complex/xl.h"
#include "vm/frame/bits.h"
#include "vm/frame/fpstate.h"
#include "vm/frame/lanes.h"
#include "vm/frame/rows.h"

namespace ovk::vm {
namespace {

using cplx::Ext;
constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }

#include "vm/complex/ln_tables.inc"
#include "vm/complex/cln_tables.inc"
#include "vm/complex/xl_tables.inc"

constexpr double kPi = 3.141592653589793;
constexpr double kPiLo = 1.2246467991473532e-16;
constexpr double kPi2 = 1.5707963267948966;

inline std::uint32_t upper(double x) { return static_cast<std::uint32_t>(bitsOf(x) >> 32); }
inline int expField(double x) { return static_cast<int>((bitsOf(x) >> 52) & 0x7FF); }
inline double pow2(int e) { return fromBits<double>(static_cast<std::uint64_t>(e + 1023) << 52); }

struct Dd {
  double hi, lo;
};
inline Dd fastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}
inline Dd twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// ---- the scalar arctangent ----------------------------------------------------

double atanPoly(double z) {
  double p = -0.06313688776899645;
  p = std::fma(p, z, 0.07683539769703819);
  p = std::fma(p, z, -0.0909079559611586);
  p = std::fma(p, z, 0.11111110301985087);
  p = std::fma(p, z, -0.1428571428262597);
  p = std::fma(p, z, 0.19999999999994408);
  p = std::fma(p, z, -0.3333333333333333);
  return p;
}

}  // namespace

// Four-quadrant arctangent of y/x to about half an ulp: double-double
// quotients and a table of atan(b_j) for the reduction N = (Y - bX)/(X + bY).
double atan2_scalar(double y, double x) {
  using cplx::isInf, cplx::isNan, cplx::isSubnormal, cplx::isZero, cplx::signOf, cplx::withSign;
  if (isNan(y) || isNan(x)) return y + x;
  if (isInf(y)) {
    const double a = isInf(x) ? (signOf(x) ? 2.356194490192345 : 0.7853981633974483) : kPi2;
    return withSign(a, y);
  }
  if (isInf(x)) return withSign(signOf(x) ? kPi : 0.0, y);
  if (isZero(y)) return withSign(signOf(x) ? kPi : 0.0, y);
  if (isZero(x)) return withSign(kPi2, y);
  const int k = expField(y) - expField(x);
  const double w = std::fabs(y) / std::fabs(x);
  if (k < -53) {
    if (signOf(x)) return withSign(kPi, y);
    const double v = isSubnormal(w) || w == 0 ? w + w * w : w * (w + 1);
    return withSign(v, y);
  }
  if (k > 73) return withSign(kPi2, y);
  if (k > 53) return withSign((6.123233995736766e-17 - x / std::fabs(y)) + kPi2, y);
  const int ey = expField(y);
  const double c = ey == 0 ? 0x1p1022 : ey > 0x7FD ? 0x1p-1022 : pow2(1023 - ey);
  const double Y = std::fabs(y) * c, X = std::fabs(x) * c;
  Dd a;
  if (w < 0.125) {
    const double qh = Y / X;
    const double ql = std::fma(-qh, X, Y) / X;
    const double z = qh * qh;
    a = fastTwoSum(qh, ql + qh * (z * atanPoly(z)));
  } else {
    const int j = static_cast<int>(std::min<std::uint32_t>(113u, (upper(w) - 0x3FC00000u) >> 19));
    const double b = fromBits<double>((bitsOf(w) & 0xFFF8000000000000ull) | 0x0004000000000000ull);
    const double pb = b * X, pe = std::fma(b, X, -pb);
    const Dd n0 = twoSum(Y, -pb);
    const Dd n = fastTwoSum(n0.hi, n0.lo - pe);
    const double qb = b * Y, qe = std::fma(b, Y, -qb);
    const Dd d0 = twoSum(X, qb);
    const Dd d = fastTwoSum(d0.hi, d0.lo + qe);
    const double nh = n.hi / d.hi;
    const double nl = (std::fma(-nh, d.hi, n.hi) + n.lo - nh * d.lo) / d.hi;
    const double z = nh * nh;
    const Dd s = twoSum(kAtan2Tab[j][0], nh);
    a = fastTwoSum(s.hi, s.lo + (kAtan2Tab[j][1] + nl + nh * (z * atanPoly(z))));
  }
  if (signOf(x)) {
    const Dd s = twoSum(kPi, -a.hi);
    a = fastTwoSum(s.hi, s.lo + (kPiLo - a.lo));
  }
  return withSign(a.hi + a.lo, y);
}

// Every float is a normal double, so the double routine applies unscaled;
// its result rounds once more, to float.
float atan2f_scalar(float y, float x) {
  return static_cast<float>(atan2_scalar(static_cast<double>(y), static_cast<double>(x)));
}

namespace {

// ---- the special-element routine -------------------------------------------------

// ln(M^2 + m^2)/2 in extended precision (no scaling: the sum of the squares
// of two doubles neither overflows nor underflows there), rounded once to
// double. Near |z| = 1 from |z|^2 - 1 formed exactly (31-bit heads) and a
// degree-9 series; for 0.96875 <= S < 1 + 2049/2^15 outside that from a
// series in t = S - 1 whose leading terms are formed on an 11-bit head of t;
// otherwise from the 256 reciprocals of 1 + (k + 1/2)/256 and a degree-7
// series.
double halfLogNorm(double re, double im) {
  cplx::X87Precision64 precision;
  const Ext ar = std::fabs(re), ai = std::fabs(im);
  const Ext A = ar > ai ? ar : ai, B = ar > ai ? ai : ar;
  const Ext A2 = A * A, B2 = B * B;
  const Ext F = A2 + B2;
  const Ext G = F - 1;
  if (__builtin_fabsl(G) <= static_cast<Ext>(fromBitsC(0x3F9EB851EB851EB8ull))) {
    const Ext errA = cplx::squareError(A, A2), errB = cplx::squareError(B, B2);
    const Ext v = F - A2;
    const Ext e1 = (A2 - (F - v)) + (B2 - v);
    const Ext P = (F - 1) + ((e1 + errA) + errB);
    Ext g = 0.111314270763783934446L;
    g = g * P - 0.125203138388284928155L;
    g = g * P + 0.142856984564013624441L;
    g = g * P - 0.166666529221288426210L;
    g = g * P + 0.200000000050098128204L;
    g = g * P - 0.250000000034436689286L;
    g = g * P + 0.333333333333327826436L;
    g = g * P - 0.499999999999997670592L;
    g = g * P + (1.0L + 0x1p-63L);
    return static_cast<double>((0.5L * g) * P);
  }
  if (F == 0) return -cplx::kInf;
  std::uint64_t mant;
  std::uint16_t se;
  std::memcpy(&mant, &F, sizeof mant);
  std::memcpy(&se, reinterpret_cast<const unsigned char*>(&F) + 8, sizeof se);
  const int E = static_cast<int>(se & 0x7FFF) - 16383;
  const unsigned top15 = static_cast<unsigned>(mant >> 48) & 0x7FFF;
  if ((E == 0 && top15 <= 0x800) || (E == -1 && top15 >= 0x7800)) {
    const Ext t = G;
    const Ext ts = t * static_cast<Ext>(0x1.8p52f);
    const Ext v = t + ts;
    const Ext th = v - ts, tl = t - th;
    const Ext D2 = t * tl + tl * th;
    const Ext t2 = D2 + th * th;
    static constexpr Ext kD[14] = {-0x9F28EA2D2DF7E646p-138L, 0xAAAAAAAAAAAAADC6p-77L,  -0xFFFFFFFFFFFFFFEAp-66L,
                                   0xCCCCCCCCCCCCC236p-66L,  -0xAAAAAAAAAAAB8F55p-66L, 0x9249249249A4A0C4p-66L,
                                   -0xFFFFFFFFFF0A3715p-67L, 0xE38E38DDBC1754F0p-67L,  -0xCCCCCC8103D7E06Ep-67L,
                                   0xBA2E9A1CE811D305p-67L,  -0xAAAC2BCE12338B18p-67L, 0x9D86222D7A648AC4p-67L,
                                   -0x9033450A5189D630p-67L, 0xDA3EB73F2509BDB7p-68L};  // d2 .. d15
    Ext odd = kD[13], even = kD[12];
    for (int i = 11; i >= 1; i -= 2) {
      odd = kD[i] + t2 * odd;
      even = kD[i - 1] + t2 * even;
    }
    constexpr Ext kK3 = static_cast<Ext>(0x1.554p-2f);
    const Ext R1 = t * even + t2 * odd;
    const Ext A1 = kK3 * (th * th) + (-0.5L) * th;
    const Ext R3 = (R1 + kK3 * D2) + (-0.5L) * tl;
    const Ext R5 = ((A1 + R3) * tl + R3 * th) + tl;
    const Ext H = th + A1 * th;
    const Ext e = (th - H) + A1 * th;
    return static_cast<double>(0.5L * (H + (R5 + e)));
  }
  Ext m;  // F with the exponent of 1
  const std::uint16_t one = 0x3FFF;
  std::memcpy(&m, &mant, sizeof mant);
  std::memcpy(reinterpret_cast<unsigned char*>(&m) + 8, &one, sizeof one);
  const unsigned k = static_cast<unsigned>(mant >> 55) & 0xFF;
  const Ext r = kLogRcp[k];
  constexpr Ext kSh32 = 0x1.8p32L;
  const Ext mHi = (m + kSh32) - kSh32, mLo = m - mHi;
  const Ext h = r * mHi - 1, l = r * mLo, u = l + h, w = u * u;
  const Ext pa = ((0x92497ECBBF12A224p-66L * w + 0xCCCCCCCCB4796149p-66L) * w + 0xAAAAAAAAAAAAABEAp-65L) * w;
  const Ext pb = (-0xAAAAFBDE6BC3DEDDp-66L * w + -0xFFFFFFFFEFE6E52Ep-66L) * w + -0x8000000000000041p-64L;
  const Ext L = l + (u * pa + w * pb);
  const Ext Ld = L + (static_cast<Ext>(E) * fromBitsC(0xBDC718432A1B0E26ull) + kLnRareTab[k][1]);
  const Ext Hd = h + (static_cast<Ext>(E) * fromBitsC(0x3FE62E42FF000000ull) + kLnRareTab[k][0]);
  return static_cast<double>(0.5L * (Hd + Ld));
}

}  // namespace

Complex64f vzln_cout_rare(Complex64f z) {
  using cplx::isInf, cplx::isNan, cplx::kInf, cplx::pair;
  const double re = z.re * 1.0, im = z.im * 1.0;
  if (isNan(re)) return isInf(im) ? pair(kInf, re * re) : pair(re * im, re * im);
  if (isInf(re)) return isNan(im) ? pair(kInf, im * im) : pair(kInf, atan2_scalar(im, re));
  if (isInf(im)) return pair(kInf, atan2_scalar(im, re));
  if (isNan(im)) return pair(re * im, re * im);
  const double l = halfLogNorm(re, im);
  return pair(l, atan2_scalar(im, re));
}

namespace {

// ---- the vector arithmetic ----------------------------------------------------------

using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using DI = hn::RebindToSigned<D>;
using VI = hn::Vec<DI>;

HWY_INLINE VI bitsV(V x) { return hn::BitCast(DI(), x); }
HWY_INLINE V fromBitsV(VI b) { return hn::BitCast(D(), b); }
HWY_INLINE V setV(double v) { return hn::Set(D(), v); }
// Dekker's high part: the low 27 significand bits cleared.
HWY_INLINE V highPartV(V x) { return fromBitsV(hn::And(bitsV(x), hn::Set(DI(), static_cast<std::int64_t>(0xFFFFFFFFF8000000ull)))); }

using DdV = ddvec::DdV<V>;
using ddvec::fastTwoSumV;
using ddvec::twoSumV;

// Exponent E (as a double), significand M in [1, 2) and 2^-E of positive
// normal doubles.
struct SplitV {
  V E, M, inv;
};
HWY_INLINE SplitV splitExpV(V s) {
  const DI di;
  const VI b = hn::ShiftRight<52>(bitsV(s));
  const V M = fromBitsV(hn::Or(hn::And(bitsV(s), hn::Set(di, 0x000FFFFFFFFFFFFFll)), hn::Set(di, 0x3FF0000000000000ll)));
  const V inv = fromBitsV(hn::ShiftLeft<52>(hn::Sub(hn::Set(di, 2046), b)));
  // b + 2^52 exactly, less 2^52 + 1023.
  const V E = hn::Sub(fromBitsV(hn::Add(b, hn::Set(di, 0x4330000000000000ll))), setV(0x1p52 + 1023));
  return {E, M, inv};
}

// Parts outside [2^-500, 2^500) (zeros, subnormals, huge values,
// infinities, NaNs) in either component.
HWY_INLINE hn::Mask<D> specialV(V ar, V ai) {
  const DI di;
  const VI ur = hn::ShiftRight<32>(bitsV(ar)), ui = hn::ShiftRight<32>(bitsV(ai));
  const VI lo = hn::Set(di, 0x20B00000), hmax = hn::Set(di, 0x5F2FFFFF);
  const auto m = hn::Or(hn::Or(hn::Lt(ur, lo), hn::Gt(ur, hmax)), hn::Or(hn::Lt(ui, lo), hn::Gt(ui, hmax)));
  return hn::RebindMask(D(), m);
}

// A^2 + B^2 - 1 as a double-double for |z| near 1: A and B in three pieces
// each, every product of pieces exact or small.
HWY_INLINE DdV normMinusOneV(V A, V B) {
  const V Ah = highPartV(A), Al = hn::Sub(A, Ah), Alh = highPartV(Al), All = hn::Sub(Al, Alh);
  const V Bh = highPartV(B), Bl = hn::Sub(B, Bh), Blh = highPartV(Bl), Bll = hn::Sub(Bl, Blh);
  const V two = setV(2.0);
  const DdV s1 = fastTwoSumV(hn::Mul(Ah, Ah), hn::Mul(Bh, Bh));
  const DdV s2 = fastTwoSumV(hn::Mul(hn::Mul(two, Ah), Alh), hn::MulAdd(hn::Mul(two, Ah), All, hn::Mul(Alh, Alh)));
  const DdV s3 = fastTwoSumV(hn::Mul(hn::Mul(two, Bh), Blh), hn::MulAdd(hn::Mul(two, Bh), Bll, hn::Mul(Blh, Blh)));
  const DdV u1 = twoSumV(hn::Sub(s1.hi, setV(1.0)), s1.lo);
  const DdV u2 = twoSumV(u1.hi, s2.hi);
  const DdV t = twoSumV(u2.hi, s3.hi);
  const V ra = hn::MulAdd(hn::Mul(two, Alh), All, hn::Mul(All, All));
  const V rb = hn::MulAdd(hn::Mul(two, Blh), Bll, hn::Mul(Bll, Bll));
  const V lo = hn::Add(hn::Add(hn::Add(hn::Add(u1.lo, u2.lo), t.lo), hn::Add(s2.lo, ra)), hn::Add(s3.lo, rb));
  return {t.hi, lo};
}

HWY_INLINE hn::Mask<D> nearOneV(V A, V B) {
  const V t = hn::Abs(hn::MulAdd(B, B, hn::MulAdd(A, A, setV(-1.0))));
  return hn::And(hn::And(hn::Gt(A, setV(0.6846531968814576)), hn::Le(A, setV(1.0307764064044151))),
                 hn::Le(t, setV(0.0625)));
}

template <std::size_t kN>
HWY_INLINE V hornerV(V x, const double (&c)[kN]) {
  V p = setV(c[0]);
  for (std::size_t i = 1; i < kN; ++i) p = hn::MulAdd(p, x, setV(c[i]));
  return p;
}

// Polynomials and tables of the double-double |z|^2 logarithm: lower
// accuracy (degree-7 table series, degree-10 near-one series) and high
// accuracy (degree 8 and 11, the table heads on the 2^-42 grid).
struct NormLa {
  static constexpr const double (&kTab)[65][3] = kZlnLaTab;
  static constexpr double kQ[] = {0.13871134284597175, -0.16661224430955382, 0.19999964749660223,
                                  -0.24999999884426233, 0.33333333333159015, -0.4999999999999991};
  static constexpr double kP[] = {-0.10089486309142254, 0.11200555611907916, -0.1249965269924019,
                                  0.14285407396380942,  -0.16666667253937745, 0.200000004293863,
                                  -0.2499999999959678,  0.3333333333312314,  -0.5000000000000008};
  static HWY_INLINE hn::Mask<D> near(V A, V B) { return nearOneV(A, B); }
};
struct NormHa {
  static constexpr const double (&kTab)[65][3] = kLnHaTab;
  static constexpr double kQ[] = {fromBitsC(0xBFC000B405A2836Dull), fromBitsC(0x3FC249C02481059Dull),
                                  fromBitsC(0xBFC555555228B38Full), fromBitsC(0x3FC9999997B36C81ull),
                                  fromBitsC(0xBFD0000000000262ull), fromBitsC(0x3FD5555555555613ull), -0.5};
  static constexpr double kP[] = {fromBitsC(0x3FB7820E9766E2B0ull), fromBitsC(0xBFB9D5CF64C0CD03ull),
                                  fromBitsC(0x3FBC71826BA0DDF7ull), fromBitsC(0xBFBFFFC27495CE53ull),
                                  fromBitsC(0x3FC24924A446D630ull), fromBitsC(0xBFC555556314A98Eull),
                                  fromBitsC(0x3FC9999999955B1Dull), fromBitsC(0xBFCFFFFFFFFD7E87ull),
                                  fromBitsC(0x3FD5555555555584ull), fromBitsC(0xBFE0000000000008ull)};
  // The window on the larger part and |M^2 - 1 + m^2| <= 1/16, the square
  // of the smaller rounded apart.
  static HWY_INLINE hn::Mask<D> near(V A, V B) {
    const V t = hn::Abs(hn::Add(hn::MulAdd(A, A, setV(-1.0)), hn::Mul(B, B)));
    return hn::And(hn::And(hn::Gt(A, setV(0.6846531968814576)), hn::Le(A, setV(1.0307764064044151))),
                   hn::Le(t, setV(0.0625)));
  }
};

// ln(A^2 + B^2), A >= B: double-double |z|^2 and the 65-row table, or the
// series in the exact |z|^2 - 1 near the unit circle.
template <class K>
HWY_INLINE V lnNormDdV(V A, V B) {
  const DI di;
  const V Ah = highPartV(A), Al = hn::Sub(A, Ah), Bh = highPartV(B), Bl = hn::Sub(B, Bh);
  const V a2lo = hn::MulAdd(Al, A, hn::Mul(Ah, Al)), b2lo = hn::MulAdd(Bl, B, hn::Mul(Bh, Bl));
  const DdV s1 = fastTwoSumV(hn::Mul(Ah, Ah), hn::Mul(Bh, Bh));
  const DdV s2 = fastTwoSumV(s1.hi, a2lo);
  const DdV s3 = fastTwoSumV(s2.hi, b2lo);
  const V sLo = hn::Add(s1.lo, hn::Add(s2.lo, s3.lo));
  const SplitV sp = splitExpV(s3.hi);
  // round(64 (M - 1)) from the low bits of M + 2^46 + 1.
  const VI j = hn::And(bitsV(hn::Add(sp.M, setV(0x1p46 + 1))), hn::Set(di, 0x7F));
  const V Mh = hn::Sub(hn::Add(sp.M, setV(0x1p21)), setV(0x1p21));
  const V Ml = hn::MulAdd(sLo, sp.inv, hn::Sub(sp.M, Mh));
  const VI row = hn::Add(hn::Add(j, j), j);  // 3j: no 64-bit multiply below AVX-512
  const double* tab = &K::kTab[0][0];
  V r, thi;
  loadPairs(D(), tab, row, r, thi);
  const V tlo = loadLanes(D(), tab + 2, row);
  const V Rhi = hn::MulSub(r, Mh, setV(1.0));
  const V R = hn::MulAdd(r, Ml, Rhi);
  const V p = hornerV(R, K::kQ);
  constexpr double kLn2Hi = fromBitsC(0x3FE62E42FEFA3800ull), kLn2Lo = 5.497923018708371e-14;
  const V low = hn::MulAdd(hn::Mul(R, R), p, hn::MulAdd(r, Ml, hn::MulAdd(sp.E, setV(kLn2Lo), tlo)));
  const V high = hn::Add(hn::MulAdd(sp.E, setV(kLn2Hi), thi), Rhi);
  const V table = hn::Add(high, low);
  const auto near = K::near(A, B);
  if (HWY_LIKELY(hn::AllFalse(D(), near))) return table;
  const DdV t = normMinusOneV(A, B);
  const V n1 = hn::Add(t.hi, hn::MulAdd(hn::Mul(t.hi, t.hi), hornerV(t.hi, K::kP), t.lo));
  return hn::IfThenElse(near, n1, table);
}

// ln(A^2 + B^2), fast: |z|^2 as one double and the 257-row table.
HWY_INLINE V lnNormEpV(V A, V B) {
  const DI di;
  const V S = hn::MulAdd(B, B, hn::Mul(A, A));
  const SplitV sp = splitExpV(S);
  const VI f9 = hn::And(shiftedBits<43>(di, bitsV(S)), hn::Set(di, 0x1FF));
  const VI j = hn::ShiftRight<1>(hn::Add(f9, hn::Set(di, 1)));
  const V g = fromBitsV(hn::Add(hn::Set(di, 0x3FF0000000000000ll), hn::ShiftLeft<44>(j)));  // 1 + j/256
  const VI row = hn::Add(j, j);
  const double* tab = &kZlnEpTab[0][0];
  V tj, rj;
  loadPairs(D(), tab, row, tj, rj);
  const V R = hn::Mul(hn::Sub(sp.M, g), rj);
  const V q = hn::MulAdd(hn::MulAdd(setV(0.33333405002209304), R, setV(-0.5000007166884665)), R, setV(0.9999999999997261));
  const V table = hn::MulAdd(R, q, hn::MulAdd(sp.E, setV(0.6931471805599453), tj));
  const auto near = nearOneV(A, B);
  if (HWY_LIKELY(hn::AllFalse(D(), near))) return table;
  const DdV t = normMinusOneV(A, B);
  static constexpr double kP1[] = {-0.16750876082345773, 0.2008417135890568, -0.24999840130221515,
                                   0.3333320964322065, -0.5000000007406807};
  const V n1 = hn::Add(t.hi, hn::MulAdd(hn::Mul(t.hi, t.hi), hornerV(t.hi, kP1), t.lo));
  return hn::IfThenElse(near, n1, table);
}

// atan(N/D), lower accuracy: the quotient of the significands refined to
// full precision and scaled, then an odd polynomial of degree 39 in four
// chains of u^4 (chain m holds the coefficients a_k with k = m modulo 4).
HWY_INLINE V angleLaV(V N, V Dn) {
  const DI di;
  const SplitV sn = splitExpV(hn::Abs(N)), sd = splitExpV(Dn);
  const V mN = hn::CopySign(sn.M, N), mD = sd.M;
  const V one = setV(1.0);
  const V r0 = hn::Div(one, mD);
  const V e = hn::NegMulAdd(mD, r0, one);
  const V r1 = hn::MulAdd(r0, hn::MulAdd(e, e, e), r0);
  const V q0 = hn::Mul(mN, r0);
  const VI en = hn::ShiftRight<52>(bitsV(hn::Abs(N))), ed = hn::ShiftRight<52>(bitsV(Dn));
  const V scale = fromBitsV(hn::ShiftLeft<52>(hn::Add(hn::Sub(en, ed), hn::Set(di, 1023))));
  const V q = hn::Mul(hn::MulAdd(r1, hn::NegMulAdd(q0, mD, mN), q0), scale);
  static constexpr double kChain1[] = {-0.0011535851065971401, -0.025751168869183702, -0.052386340991051356, -0.09090900647684413, -0.3333333333333111};
  static constexpr double kChain2[] = {0.00022068738617221664, 0.016904062013301985, 0.04672288106685626, 0.076922076093376, 0.19999999999696316};
  static constexpr double kChain3[] = {-2.001862183482302e-05, -0.009130331732910191, -0.040890779973668384, -0.06665825857290697, -0.14285714269196445};
  static constexpr double kChain0[] = {0.0038271503181785626, 0.03400874285883992, 0.05877142369044074, 0.11111110634359174};
  const V u = hn::Mul(q, q), u2 = hn::Mul(u, u), u4 = hn::Mul(u2, u2);
  const V c1 = hornerV(u4, kChain1), c2 = hornerV(u4, kChain2);
  const V c3 = hornerV(u4, kChain3), c0 = hornerV(u4, kChain0);
  const V Q = hn::MulAdd(hn::MulAdd(c3, u, c2), u2, hn::MulAdd(c1, u, hn::Mul(c0, u4)));
  return hn::MulAdd(q, Q, q);
}

// atan(N/D) + offset, fast: one refinement of the reciprocal and a
// polynomial of degree 19 in two chains of u^2.
HWY_INLINE V angleEpV(V N, V Dn, V offset) {
  const V r0 = hn::Div(setV(1.0), Dn);
  const V e = hn::MulSub(r0, Dn, setV(1.0));
  const V r1 = hn::MulAdd(r0, hn::MulSub(e, e, e), r0);
  const V q = hn::Mul(N, r1);
  const V u = hn::Mul(q, q), v = hn::Mul(u, u);
  static constexpr double kEven[] = {0.010687668252723471, 0.05748661919552888, 0.1094087900142272,
                                     0.1999824773672677, 0.9999999975964405};
  static constexpr double kOdd[] = {-0.001744677935340833, -0.03073538896825735, -0.08373722167114864,
                                    -0.14261727144416822, -0.3333328302138168};
  const V Q = hn::MulAdd(hornerV(v, kOdd), u, hornerV(v, kEven));
  return hn::MulAdd(Q, q, offset);
}

template <bool kLa>
struct LnK {
  using C = Complex64f;
  using R = double;
  template <class DD>
  static HWY_INLINE void compute(DD, V re, V im, V& outRe, V& outIm, hn::Mask<D>& special) {
    const V ar = hn::Abs(re), ai = hn::Abs(im);
    special = specialV(ar, ai);
    const V A = hn::Max(ar, ai), B = hn::Min(ar, ai);
    outRe = hn::Mul(setV(0.5), kLa ? lnNormDdV<NormLa>(A, B) : lnNormEpV(A, B));
    const auto swap = hn::Ge(ai, ar);
    const V N = hn::IfThenElse(swap, hn::Neg(ar), ai), Dn = hn::IfThenElse(swap, ai, ar);
    const V offset = hn::IfThenElseZero(swap, setV(kPi2));
    V theta = kLa ? hn::Add(angleLaV(N, Dn), offset) : angleEpV(N, Dn, offset);
    theta = hn::IfThenElse(hn::Lt(re, hn::Zero(D())), hn::Add(hn::Neg(theta), setV(kPi)), theta);
    outIm = hn::CopySign(theta, im);
  }
  static C rare(C z) { return vzln_cout_rare(z); }
};

// atan(b/a) in [0, pi] (pi - atan for x < 0), high accuracy: the upper
// words of b and K_i a (K = 7/16, 11/16, 19/16, 39/16) pick the reference
// angle c_k; the reduced quotient (b - c a)/(a + c b), or -a/b above 39/16,
// comes from a reciprocal estimate with one cubic and one Newton step and is
// carried with its remainder into an odd series of degree 25.
HWY_INLINE V angleHaV(V a, V b, hn::Mask<D> xNeg) {
  const D d;
  const hn::Rebind<std::uint32_t, D> du32;
  const hn::Rebind<float, D> df;
  const hn::RebindToUnsigned<D> du;
  const auto upperOf = [&](V v) { return hn::ShiftRight<32>(bitsV(v)); };
  const VI ub = upperOf(b);
  const auto above = [&](double k) { return hn::RebindMask(d, hn::Gt(ub, upperOf(hn::Mul(setV(k), a)))); };
  const auto g1 = above(0.4375), g2 = above(0.6875), g3 = above(1.1875), g4 = above(2.4375);
  V c = hn::IfThenElseZero(g1, setV(0.5));
  c = hn::IfThenElse(g2, setV(1.0), c);
  c = hn::IfThenElse(g3, setV(1.5), c);
  c = hn::IfThenElse(g4, setV(1.0), c);
  V aHi = hn::IfThenElseZero(g1, setV(fromBitsC(0x3FDDAC670561BB4Full)));
  V aLo = hn::IfThenElseZero(g1, setV(fromBitsC(0x3C7A2B7F222F65E2ull)));
  aHi = hn::IfThenElse(g2, setV(fromBitsC(0x3FE921FB54442D18ull)), aHi);
  aLo = hn::IfThenElse(g2, setV(fromBitsC(0x3C81A62633145C07ull)), aLo);
  aHi = hn::IfThenElse(g3, setV(fromBitsC(0x3FEF730BD281F69Bull)), aHi);
  aLo = hn::IfThenElse(g3, setV(fromBitsC(0x3C7007887AF0CBBDull)), aLo);
  aHi = hn::IfThenElse(g4, setV(fromBitsC(0x3FF921FB54442D18ull)), aHi);
  aLo = hn::IfThenElse(g4, setV(fromBitsC(0x3C91A62633145C07ull)), aLo);
  const V N = hn::NegMulAdd(c, a, hn::IfThenZeroElse(g4, b));
  const V Dn = hn::MulAdd(c, b, hn::IfThenZeroElse(g4, a));
  // 1/D: the float estimate of D's significand (20 fraction bits), its
  // exponent replaced by integer operations, then refined to a double.
  const auto uD = hn::BitCast(du, upperOf(Dn));
  const auto fBits = hn::Or(hn::And(hn::ShiftLeft<3>(uD), hn::Set(du, 0x7FFFFFull)), hn::Set(du, 0x3F800000ull));
  const auto g = hn::ApproximateReciprocal(hn::BitCast(df, hn::TruncateTo(du32, fBits)));
  const auto gBits = hn::PromoteTo(du, hn::BitCast(du32, g));
  const auto up = hn::Add(hn::Sub(hn::ShiftRight<3>(gBits), hn::Set(du, 0x07F00000ull)),
                          hn::Sub(hn::Set(du, 0x7FE00000ull), hn::And(uD, hn::Set(du, 0xFFF00000ull))));
  const V r0 = hn::BitCast(d, hn::ShiftLeft<32>(up));
  const V one = setV(1.0);
  const V e = hn::NegMulAdd(Dn, r0, one);
  const V r1 = hn::MulAdd(r0, hn::MulAdd(e, e, e), r0);
  const V r2 = hn::MulAdd(r1, hn::NegMulAdd(Dn, r1, one), r1);
  const V q = hn::Mul(N, r2);
  const V qLo = hn::Mul(hn::NegMulAdd(q, Dn, N), r2);
  static constexpr double kOdd[] = {fromBitsC(0x3F8BE4FBE6733718ull), fromBitsC(0x3FA6AD5558FE19C9ull),
                                    fromBitsC(0x3FAE12F1EDF7C393ull), fromBitsC(0x3FB3B132B731E73Aull),
                                    fromBitsC(0x3FBC71C719F99F96ull), fromBitsC(0x3FC9999999998F43ull)};
  static constexpr double kEven[] = {fromBitsC(0xBFA04CD71F92185Eull), fromBitsC(0xBFAA9E755CA13D23ull),
                                     fromBitsC(0xBFB1108D326C68EDull), fromBitsC(0xBFB745D119677A4Full),
                                     fromBitsC(0xBFC2492492441A21ull), fromBitsC(0xBFD5555555555552ull)};
  const V z = hn::Mul(q, q), z2 = hn::Mul(z, z);
  const V W = hn::MulAdd(z, hornerV(z2, kOdd), hornerV(z2, kEven));
  const V zW = hn::Mul(z, W);
  V acc = hn::Add(hn::Add(qLo, aLo), hn::IfThenElseZero(xNeg, setV(-fromBitsC(0x3CA1A64000000000ull))));
  acc = hn::MulAdd(q, zW, acc);
  const V s = hn::Add(hn::Add(q, acc), aHi);
  return hn::IfThenElse(xNeg, hn::Add(hn::Neg(s), setV(kPi)), s);
}

struct LnHa {
  using C = Complex64f;
  using R = double;
  static HWY_INLINE void compute(D, V re, V im, V& outRe, V& outIm, hn::Mask<D>& special) {
    const V ar = hn::Abs(re), ai = hn::Abs(im);
    special = specialV(ar, ai);
    // Every lane's vector result would be replaced.
    if (HWY_UNLIKELY(hn::AllTrue(D(), special))) {
      outRe = outIm = hn::Zero(D());
      return;
    }
    outRe = hn::Mul(setV(0.5), lnNormDdV<NormHa>(hn::Max(ar, ai), hn::Min(ar, ai)));
    const V s = angleHaV(ar, ai, hn::Lt(re, hn::Zero(D())));
    outIm = hn::Or(s, hn::And(im, setV(-0.0)));
  }
  static C rare(C z) { return vzln_cout_rare(z); }
};

}  // namespace

StatusCode own_ovks_zLn_D1LAynn(const Complex64f* s, Complex64f* d, int n) { return ComplexBlocks<LnK<true>>::run(s, d, n); }
StatusCode own_ovks_zLn_D1EPnnn(const Complex64f* s, Complex64f* d, int n) { return ComplexBlocks<LnK<false>>::run(s, d, n); }
StatusCode own_ovks_zLn_D1HAynn(const Complex64f* s, Complex64f* d, int n) { return ComplexBlocks<LnHa>::run(s, d, n); }

}  // namespace ovk::vm
