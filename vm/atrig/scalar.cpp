// Scalar arctangents of the rare lanes. The one-argument routine only meets
// zeros, denormals, the smallest normals, huge values, infinities and NaNs,
// each settled by a short rule. The two-argument routine works in
// double-double arithmetic on the widened pair: atan(q) = atan(b) +
// atan((q - b) / (1 + q b)) about a tabulated breakpoint b (or directly for
// q < 1/8), on operands scaled by a common power of two into a safe range,
// and the float result is rounded once from the final double-double sum.
#include <cmath>
#include <cstdint>

#include "vm/atrig/kernels.h"
#include "vm/frame/bits.h"

namespace ovk::vm {
namespace {

constexpr std::uint64_t kAtanTable[114][2] = {
#include "vm/atrig/atan2_table.inc"
};

constexpr double kSplitter = 134217729.0;  // 2^27 + 1
constexpr double kPi = 3.141592653589793;
constexpr double kPiLo = 1.2246467991473532e-16;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kHalfPiLo = 6.123233995736766e-17;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kThreeQuarterPi = 2.356194490192345;

// atan(t) ~ t + t s P(s), s = t^2, for |t| below about 1/8.
constexpr double kA[7] = {
    -0.3333333333333333,  0.19999999999994408, -0.1428571428262597, 0.11111110301985087,
    -0.0909079559611586,  0.07683539769703819, -0.06313688776899645,
};

struct Dd {
  double hi, lo;
};

// Veltkamp split: hi keeps at most 26 significant bits, hi + lo == a.
Dd split(double a) {
  const double p = a * kSplitter;
  const double h = p - (p - a);
  return {h, a - h};
}

// s + err == a + b exactly; which operand is a matters for the rounding.
Dd twoSum(double a, double b) {
  const double s = a + b;
  const double t = b - s;
  const double v = s + t;
  return {s, (a + t) + (b - v)};
}

// As twoSum for |big| >= |small|.
Dd fastTwoSum(double big, double small) {
  const double s = small + big;
  return {s, small + (big - s)};
}

double poly(double s) {
  double p = kA[6];
  for (int i = 5; i >= 0; --i) p = p * s + kA[i];
  return s * p;
}

// Reciprocal of d = dh + dl as a double-double.
Dd reciprocal(double dh, double dl) {
  const double rh = split(1 / dh).hi;
  const double e = (1 - dh * rh) - dl * rh;
  return {rh, ((1 + e) * e) * rh};
}

// n / d as a double-double, for n = nh + nl and the reciprocal r of d.
Dd quotient(double nh, double nl, Dd r) {
  const double t = nh * r.hi;
  const double u = std::fma(nl, r.hi, std::fma(nh, r.lo, nl * r.lo));
  return fastTwoSum(t, u);
}

// t + t s P(s) for the double-double t = th + tl, given u = s P(s):
// hi in .hi, and the low terms not yet summed returned through lowSum.
double seriesHigh(Dd t, double u, double* lowSum) {
  const Dd th = split(t.hi);
  const double low = th.lo + t.lo;
  const Dd uu = split(u);
  const double m = th.hi * uu.hi;
  const double ml = std::fma(th.hi, uu.lo, std::fma(low, uu.hi, low * uu.lo));
  const Dd v = twoSum(th.hi, m);
  *lowSum = ml + (low + v.lo);
  return v.hi;
}

double withSignOf(double v, bool negative) { return negative ? -std::fabs(v) : std::fabs(v); }

int exponentField(double v) { return static_cast<int>((bitsOf(v) >> 52) & 0x7FF); }

// atan2(y, x) for finite nonzero doubles y, x of biased exponents within 53
// of each other, as a double (the sign of y applied by the caller).
double atan2Core(double y, double x, int ey) {
  const bool xneg = std::signbit(x);
  const double ph = xneg ? kPi : 0.0;
  const double pl = xneg ? kPiLo : 0.0;
  const double ay = std::fabs(y), ax = std::fabs(x);
  const double q = ay / ax;
  double Y, X;
  if (ey == 0) {
    Y = ay * 0x1p1022;
    X = ax * 0x1p1022;
  } else if (ey >= 2046) {
    Y = ay * 0x1p-1022;
    X = ax * 0x1p-1022;
  } else {
    Y = fromBits<double>((bitsOf(ay) & 0x800FFFFFFFFFFFFFull) | (std::uint64_t{1023} << 52));
    X = ax * fromBits<double>(static_cast<std::uint64_t>(2046 - ey) << 52);
  }
  double rh, rl;
  if (q < 0.125) {
    const Dd ys = split(Y), xs = split(X);
    const Dd t = quotient(ys.hi, ys.lo, reciprocal(xs.hi, xs.lo));
    rh = seriesHigh(t, poly(q * q), &rl);
  } else {
    const std::uint64_t qb = bitsOf(q);
    int k = static_cast<std::int32_t>(static_cast<std::uint32_t>(qb >> 32) - 0x3FC00000u) >> 19;
    if (k > 113) k = 113;
    const double b = fromBits<double>((qb & 0x7FF8000000000000ull) | 0x0004000000000000ull);
    // Numerator Y - b X and denominator X + b Y, each as a double-double.
    const Dd xs = split(X);
    const Dd p = fastTwoSum(-b * xs.hi, -b * xs.lo);
    const Dd sn = twoSum(p.hi, Y);
    const Dd ns = split(sn.hi);
    const double nl = ns.lo + (p.lo + sn.lo);
    const Dd ys = split(Y);
    const Dd qq = fastTwoSum(b * ys.hi, b * ys.lo);
    const Dd sd = twoSum(qq.hi, X);
    const Dd ds = split(sd.hi);
    const double dl = ds.lo + (qq.lo + sd.lo);
    const Dd t = quotient(ns.hi, nl, reciprocal(ds.hi, dl));
    double low;
    const double v = seriesHigh(t, poly(t.hi * t.hi), &low);
    const Dd w = twoSum(fromBits<double>(kAtanTable[k][0]), v);
    rh = w.hi;
    rl = (low + w.lo) + fromBits<double>(kAtanTable[k][1]);
  }
  if (xneg) {
    rh = -rh;
    rl = -rl;
  }
  const Dd f = twoSum(ph, rh);
  return f.hi + (pl + (rl + f.lo));
}

// atan2 of finite-or-infinite non-NaN doubles; kFloat: the operands are
// widened floats and the result is rounded to float afterwards, which
// decides how a tiny quotient is formed.
template <bool kFloat>
double atan2Of(double y, double x) {
  const bool yneg = std::signbit(y), xneg = std::signbit(x);
  if (std::isinf(y)) return withSignOf(std::isinf(x) ? (xneg ? kThreeQuarterPi : kQuarterPi) : kHalfPi, yneg);
  if (std::isinf(x)) return withSignOf(xneg ? kPi : 0.0, yneg);
  if (y == 0) return withSignOf(xneg ? kPi : 0.0, yneg);
  if (x == 0) return withSignOf(kHalfPi, yneg);
  const int ey = exponentField(y);
  const int d = ey - exponentField(x);
  if (d < -53) {
    if (xneg) return withSignOf(kPi, yneg);
    const double q = std::fabs(y) / std::fabs(x);
    // The quotient itself, rounded once; a subnormal quotient keeps its
    // rounding to the grid of the result type.
    if constexpr (kFloat) {
      const float f = static_cast<float>(q);
      const double v = (f == 0 || std::fabs(f) < 0x1p-126f) ? q + static_cast<double>(f * f) : q * (q + 1);
      return withSignOf(v, yneg);
    } else {
      const double v = (q == 0 || q < 0x1p-1022) ? q + q * q : q * (q + 1);
      return withSignOf(v, yneg);
    }
  }
  if (d > 73) return withSignOf(kHalfPi, yneg);
  if (d > 53) return withSignOf((kHalfPiLo - x / std::fabs(y)) + kHalfPi, yneg);
  return withSignOf(atan2Core(y, x, ey), yneg);
}

}  // namespace

void vsatan_cout_rare(const float* in, float* out) {
  const float x = *in;
  if (std::isnan(x)) {
    *out = x + x;
    return;
  }
  const double a = std::fabs(static_cast<double>(x));
  double r;
  if (std::isinf(x) || a >= 0x1p54) {
    r = kHalfPi;
  } else if (a < 0x1p-126) {
    r = a + static_cast<double>(x * x);  // zero or denormal: a itself
  } else if (a < 0x1p-53) {
    r = a * (a + 1);
  } else {
    // The kernels never pass a value between 2^-53 and 2^54; a direct call
    // gets the two-argument routine's atan(a / 1).
    r = atan2Of<true>(a, 1.0);
  }
  *out = static_cast<float>(withSignOf(r, std::signbit(x)));
}

void vsatan2_cout_rare(float yf, float xf, float* out) {
  if (std::isnan(yf) || std::isnan(xf)) {
    *out = yf + xf;
    return;
  }
  *out = static_cast<float>(atan2Of<true>(yf, xf));
}

void vdatan2_cout_rare(double y, double x, double* out) {
  if (std::isnan(y) || std::isnan(x)) {
    *out = y + x;
    return;
  }
  *out = atan2Of<false>(y, x);
}

}  // namespace ovk::vm
