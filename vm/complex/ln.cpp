// Double-precision complex logarithm ln|z| + i arg z, arg in (-pi, pi], at
// the lower-accuracy and fast levels. Elements with both parts in
// [2^-500, 2^500) take the main arithmetic: ln(A^2 + B^2) from a table of
// reciprocals of 1 + j/64 (double-double |z|^2, degree-7 polynomial) or of
// 1 + j/256 (one double, degree 3), with an expansion of |z|^2 - 1 carried
// exactly where |z| is near 1; the angle from the octant-reduced quotient
// and an odd polynomial. Every other element (a zero, subnormal, huge,
// infinite or NaN part) goes to the special-element routine, which works in
// extended precision and takes its angle from the double-double arctangent.
// No status after the checks.
#include <cmath>
#include <cstdint>

#include "vm/complex/classify.h"
#include "vm/complex/kernels.h"
#include "vm/complex/xl.h"
#include "vm/frame/bits.h"
#include "vm/frame/fpstate.h"

namespace ovk::vm {
namespace {

using cplx::Ext;
constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }

#include "vm/complex/ln_tables.inc"

constexpr double kPi = 3.141592653589793;
constexpr double kPiLo = 1.2246467991473532e-16;
constexpr double kPi2 = 1.5707963267948966;

inline std::uint32_t upper(double x) { return static_cast<std::uint32_t>(bitsOf(x) >> 32); }
inline int expField(double x) { return static_cast<int>((bitsOf(x) >> 52) & 0x7FF); }
inline double pow2(int e) { return fromBits<double>(static_cast<std::uint64_t>(e + 1023) << 52); }
// Dekker's high part: the low 27 significand bits cleared.
inline double highPart(double x) { return fromBits<double>(bitsOf(x) & 0xFFFFFFFFF8000000ull); }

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

// Four-quadrant arctangent of y/x to about half an ulp: double-double
// quotients and a table of atan(b_j) for the reduction N = (Y - bX)/(X + bY).
double atan2_scalar(double y, double x) {
  using namespace cplx;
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

// ---- the special-element routine -------------------------------------------------

// ln(A^2 + B^2)/2 in extended precision; near |z| = 1 from |z|^2 - 1 formed
// exactly (31-bit heads) and a degree-8 series of ln(1 + P)/P.
double halfLogNorm(double re, double im) {
  cplx::X87Precision64 precision;
  const Ext ar = std::fabs(re), ai = std::fabs(im);
  const Ext A = ar > ai ? ar : ai, B = ar > ai ? ai : ar;
  const Ext A2 = A * A, B2 = B * B;
  const Ext F = A2 + B2;
  const Ext G = F - 1;
  if (__builtin_fabsl(G) <= static_cast<Ext>(0.03)) {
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
  return static_cast<double>(0.5L * xl::own_ovks_logl_scalar(F));
}

Complex64f vzln_cout_rare(Complex64f z) {
  using namespace cplx;
  const double re = z.re * 1.0, im = z.im * 1.0;
  if (isNan(re)) return isInf(im) ? pair(kInf, re * re) : pair(re * im, re * im);
  if (isInf(re)) return isNan(im) ? pair(kInf, im * im) : pair(kInf, atan2_scalar(im, re));
  if (isInf(im)) return pair(kInf, atan2_scalar(im, re));
  if (isNan(im)) return pair(re * im, re * im);
  const double l = halfLogNorm(re, im);
  return pair(l, atan2_scalar(im, re));
}

// ---- the main arithmetic ----------------------------------------------------------

// Both parts in [2^-500, 2^500).
inline bool special(double re, double im) {
  const std::int32_t ur = static_cast<std::int32_t>(upper(std::fabs(re)) + 0x5F500000u);
  const std::int32_t ui = static_cast<std::int32_t>(upper(std::fabs(im)) + 0x5F500000u);
  return std::max(ur, ui) > static_cast<std::int32_t>(0xBE7FFFFFu);
}

// A^2 + B^2 - 1 as a double-double for |z| near 1: A and B in three pieces
// each, every product of pieces exact or small.
Dd normMinusOne(double A, double B) {
  const double Ah = highPart(A), Al = A - Ah, Alh = highPart(Al), All = Al - Alh;
  const double Bh = highPart(B), Bl = B - Bh, Blh = highPart(Bl), Bll = Bl - Blh;
  const Dd s1 = fastTwoSum(Ah * Ah, Bh * Bh);
  const Dd s2 = fastTwoSum(2 * Ah * Alh, 2 * Ah * All + Alh * Alh);
  const Dd s3 = fastTwoSum(2 * Bh * Blh, 2 * Bh * Bll + Blh * Blh);
  const Dd u1 = twoSum(s1.hi - 1, s1.lo);
  const Dd u2 = twoSum(u1.hi, s2.hi);
  const Dd t = twoSum(u2.hi, s3.hi);
  const double lo = (((u1.lo + u2.lo) + t.lo) + (s2.lo + (2 * Alh * All + All * All))) +
                    (s3.lo + (2 * Blh * Bll + Bll * Bll));
  return {t.hi, lo};
}

inline bool nearOne(double A, double B) {
  return A > 0.6846531968814576 && A <= 1.0307764064044151 && std::fabs(std::fma(B, B, std::fma(A, A, -1.0))) <= 0.0625;
}

// E, M in [1, 2) and 2^-E of a positive normal double.
struct Split {
  int E;
  double M, inv;
};
inline Split splitExp(double s) {
  const int b = expField(s);
  return {b - 1023, fromBits<double>((bitsOf(s) & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull),
          fromBits<double>(static_cast<std::uint64_t>(2046 - b) << 52)};
}

double lnNormLa(double A, double B) {
  if (nearOne(A, B)) {
    const Dd t = normMinusOne(A, B);
    double p = -0.10089486309142254;
    p = std::fma(p, t.hi, 0.11200555611907916);
    p = std::fma(p, t.hi, -0.1249965269924019);
    p = std::fma(p, t.hi, 0.14285407396380942);
    p = std::fma(p, t.hi, -0.16666667253937745);
    p = std::fma(p, t.hi, 0.200000004293863);
    p = std::fma(p, t.hi, -0.2499999999959678);
    p = std::fma(p, t.hi, 0.3333333333312314);
    p = std::fma(p, t.hi, -0.5000000000000008);
    return t.hi + std::fma(t.hi * t.hi, p, t.lo);
  }
  const double Ah = highPart(A), Al = A - Ah, Bh = highPart(B), Bl = B - Bh;
  const double a2lo = std::fma(Al, A, Ah * Al), b2lo = std::fma(Bl, B, Bh * Bl);
  const Dd s1 = fastTwoSum(Ah * Ah, Bh * Bh);
  const Dd s2 = fastTwoSum(s1.hi, a2lo);
  const Dd s3 = fastTwoSum(s2.hi, b2lo);
  const double sLo = s1.lo + (s2.lo + s3.lo);
  const Split sp = splitExp(s3.hi);
  const int j = static_cast<int>(std::nearbyint((sp.M - 1) * 64));
  const double Mh = (sp.M + 0x1p21) - 0x1p21;
  const double Ml = std::fma(sLo, sp.inv, sp.M - Mh);
  const double r = kZlnLaTab[j][0];
  const double Rhi = std::fma(r, Mh, -1.0);
  const double R = std::fma(r, Ml, Rhi);
  double p = 0.13871134284597175;
  p = std::fma(p, R, -0.16661224430955382);
  p = std::fma(p, R, 0.19999964749660223);
  p = std::fma(p, R, -0.24999999884426233);
  p = std::fma(p, R, 0.33333333333159015);
  p = std::fma(p, R, -0.4999999999999991);
  const double E = sp.E;
  constexpr double kLn2Hi = fromBitsC(0x3FE62E42FEFA3800ull), kLn2Lo = 5.497923018708371e-14;
  const double low = std::fma(R * R, p, std::fma(r, Ml, std::fma(E, kLn2Lo, kZlnLaTab[j][2])));
  const double high = std::fma(E, kLn2Hi, kZlnLaTab[j][1]) + Rhi;
  return high + low;
}

double lnNormEp(double A, double B) {
  if (nearOne(A, B)) {
    const Dd t = normMinusOne(A, B);
    double p = -0.16750876082345773;
    p = std::fma(p, t.hi, 0.2008417135890568);
    p = std::fma(p, t.hi, -0.24999840130221515);
    p = std::fma(p, t.hi, 0.3333320964322065);
    p = std::fma(p, t.hi, -0.5000000007406807);
    return t.hi + std::fma(t.hi * t.hi, p, t.lo);
  }
  const double S = std::fma(B, B, A * A);
  const Split sp = splitExp(S);
  const int f9 = static_cast<int>((bitsOf(S) >> 43) & 0x1FF);
  const int j = (f9 + 1) >> 1;
  const double g = 1.0 + j / 256.0;
  const double R = (sp.M - g) * kZlnEpTab[j][1];
  const double q = std::fma(std::fma(0.33333405002209304, R, -0.5000007166884665), R, 0.9999999999997261);
  return std::fma(R, q, std::fma(static_cast<double>(sp.E), 0.6931471805599453, kZlnEpTab[j][0]));
}

// The angle in [0, pi/2] of (|re|, |im|) from the octant-reduced quotient.
double angleLa(double N, double D) {
  const Split sn = splitExp(std::fabs(N)), sd = splitExp(D);
  const double mN = std::copysign(sn.M, N), mD = sd.M;
  const double r0 = 1.0 / mD;
  const double e = std::fma(-mD, r0, 1.0);
  const double r1 = std::fma(r0, std::fma(e, e, e), r0);
  const double q0 = mN * r0;
  const double q = std::fma(r1, std::fma(-q0, mD, mN), q0) * pow2(sn.E - sd.E);
  static constexpr double a[20] = {0,
                                   -0.3333333333333111,
                                   0.19999999999696316,
                                   -0.14285714269196445,
                                   0.11111110634359174,
                                   -0.09090900647684413,
                                   0.076922076093376,
                                   -0.06665825857290697,
                                   0.05877142369044074,
                                   -0.052386340991051356,
                                   0.04672288106685626,
                                   -0.040890779973668384,
                                   0.03400874285883992,
                                   -0.025751168869183702,
                                   0.016904062013301985,
                                   -0.009130331732910191,
                                   0.0038271503181785626,
                                   -0.0011535851065971401,
                                   0.00022068738617221664,
                                   -2.001862183482302e-05};
  const double u = q * q, u2 = u * u, u4 = u2 * u2;
  const double c1 = std::fma(std::fma(std::fma(std::fma(a[17], u4, a[13]), u4, a[9]), u4, a[5]), u4, a[1]);
  const double c2 = std::fma(std::fma(std::fma(std::fma(a[18], u4, a[14]), u4, a[10]), u4, a[6]), u4, a[2]);
  const double c3 = std::fma(std::fma(std::fma(std::fma(a[19], u4, a[15]), u4, a[11]), u4, a[7]), u4, a[3]);
  const double c0 = std::fma(std::fma(std::fma(a[16], u4, a[12]), u4, a[8]), u4, a[4]);
  const double Q = std::fma(std::fma(c3, u, c2), u2, std::fma(c1, u, c0 * u4));
  return std::fma(q, Q, q);
}

double angleEp(double N, double D, double offset) {
  const double r0 = 1.0 / D;
  const double e = std::fma(r0, D, -1.0);
  const double r1 = std::fma(r0, std::fma(e, e, -e), r0);
  const double q = N * r1;
  const double u = q * q, v = u * u;
  const double ev = std::fma(
      std::fma(std::fma(std::fma(0.010687668252723471, v, 0.05748661919552888), v, 0.1094087900142272), v,
               0.1999824773672677),
      v, 0.9999999975964405);
  const double od = std::fma(
      std::fma(std::fma(std::fma(-0.001744677935340833, v, -0.03073538896825735), v, -0.08373722167114864), v,
               -0.14261727144416822),
      v, -0.3333328302138168);
  return std::fma(std::fma(od, u, ev), q, offset);
}

template <bool kLa>
Complex64f lnElement(Complex64f z) {
  if (special(z.re, z.im)) return vzln_cout_rare(z);
  const double ar = std::fabs(z.re), ai = std::fabs(z.im);
  const double A = ar > ai ? ar : ai, B = ar > ai ? ai : ar;
  const double real = 0.5 * (kLa ? lnNormLa(A, B) : lnNormEp(A, B));
  const bool swap = ai >= ar;
  const double N = swap ? -ar : ai, D = swap ? ai : ar, offset = swap ? kPi2 : 0.0;
  double theta = kLa ? angleLa(N, D) + offset : angleEp(N, D, offset);
  if (z.re < 0) theta = -theta + kPi;
  return Complex64f{real, std::copysign(theta, z.im)};
}

template <bool kLa>
StatusCode lnLoop(const Complex64f* src, Complex64f* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::Standard> fp;
  for (int i = 0; i < len; ++i) dst[i] = lnElement<kLa>(src[i]);
  return StatusOk;
}

}  // namespace

StatusCode own_ovks_zLn_D1LAynn(const Complex64f* s, Complex64f* d, int n) { return lnLoop<true>(s, d, n); }
StatusCode own_ovks_zLn_D1EPnnn(const Complex64f* s, Complex64f* d, int n) { return lnLoop<false>(s, d, n); }

}  // namespace ovk::vm
