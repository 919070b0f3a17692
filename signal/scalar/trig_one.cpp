// Scalar sine, cosine and tangent. The common range (|x| < 90112 for the
// sine and cosine, |x| < 12800 for the tangent) reduces by multiples of
// pi/64 with a three-part pi and evaluates around the nearest table angle;
// larger finite arguments are reduced exactly against the bits of 2/pi in
// integer arithmetic (no precision change of any floating-point unit) and
// then take the same kernel on the double-double remainder. The tangent is
// the double-double quotient of the two kernels' unrounded results.
#include "signal/scalar/trig_one.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ovk {
namespace {

#include "signal/scalar/trig_tables.inc"

using u128 = unsigned __int128;

// A value as an unrounded sum hi + lo.
struct Pair {
  double hi, lo;
};

std::uint64_t bitsOf(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, 8);
  return b;
}

constexpr double kInvPi = 0.3183098861837907;
constexpr double kShifter = 105553116266496.0;  // 1.5 * 2^46: ulp 1/64
constexpr double kP1 = 3.141592653589793;
constexpr double kP2 = 1.224646798818428e-16;
constexpr double kP3 = 3.2892513872648515e-26;

// x = k*pi + r + e with k a multiple of 1/64 and |r| <= pi/128; j = 64k mod
// 128 picks the table angle congruent to k*pi modulo 2*pi. el is a low part
// of the argument that joins e.
struct Reduced {
  double r, e;
  int j;
};
Reduced reduce(double x, double el) {
  const double t = std::fma(x, kInvPi, kShifter);
  const int j = static_cast<int>(bitsOf(t) & 127);
  const double k = t - kShifter;
  const double rh = std::fma(-k, kP1, x);
  const double r1 = rh - k * kP2;
  const double r = r1 - k * kP3;
  const double e = ((rh - r1) - k * kP2) + ((r1 - r) - k * kP3) + el;
  return {r, e, j};
}

constexpr double kS1 = -0.16666666666666652, kS2 = 0.008333333332083356, kS3 = -0.00019840937837243923;
constexpr double kC1 = -0.49999999999999867, kC2 = 0.0416666666554169, kC3 = -0.001388859008578828;

// sin and cos of x + el as unrounded pairs, |x| < 2^20.
Pair sinPair(double x, double el) {
  const Reduced d = reduce(x, el);
  const double r = d.r, e = d.e, u = r * r;
  const double* t = kSinCosTable[d.j];
  const double c = t[0], s = t[1], sLo = t[2], cLo = t[3];
  const double ps = kS1 + u * (kS2 + u * kS3);
  const double pc = kC1 + u * (kC2 + u * kC3);
  const double h = std::fma(c, r, s);
  const double tail = std::fma(r, cLo, std::fma(c - s * r, e, sLo)) + std::fma(r, c, s - h);
  return {h, std::fma(s * pc + (r * c) * ps, u, tail)};
}
Pair cosPair(double x, double el) {
  const Reduced d = reduce(x, el);
  const double r = d.r, e = d.e, u = r * r;
  const double* t = kSinCosTable[d.j];
  const double c = t[0], s = t[1], sLo = t[2], cLo = t[3];
  const double ps = kS1 + u * (kS2 + u * kS3);
  const double pc = kC1 + u * (kC2 + u * kC3);
  const double h = std::fma(-s, r, c);
  const double tail = cLo - (c * r + s) * e - r * sLo - ((h - c) + s * r);
  return {h, tail - ((s * r) * ps - c * pc) * u};
}

// Exact reduction of a finite |x| >= 2^13 modulo pi/2: a = q*pi/2 + r with
// |r| <= pi/4 as a double-double; returns q mod 4.
int reduceHuge(double a, Pair& r) {
  const std::uint64_t b = bitsOf(a);
  const int ex = static_cast<int>(b >> 52) - 1075;  // a = m * 2^ex
  const std::uint64_t m = (b & 0xFFFFFFFFFFFFFull) | (std::uint64_t{1} << 52);
  // Words before w only add multiples of 4 to a * 2/pi.
  const int w = ex - 2 > 0 ? (ex - 2) / 32 : 0;
  constexpr int kWords = 8;
  // P = m * V, V the window of words w .. w + 7; a * 2/pi = P * 2^-sh mod 4.
  std::uint32_t p[kWords + 2] = {};
  u128 carry = 0;
  for (int k = kWords - 1; k >= 0; --k) {
    carry += static_cast<u128>(m) * kTwoOverPi[w + k];
    p[k + 2] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  p[1] = static_cast<std::uint32_t>(carry);
  p[0] = static_cast<std::uint32_t>(carry >> 32);
  // Bit i of P (from its least significant end) is word p[kWords + 1 - i/32].
  const int sh = 32 * (w + kWords) - ex;
  auto word = [&](int i) -> u128 {  // 32-bit word i of P from its least significant end
    const int k = kWords + 1 - i;
    return k >= 0 && k < kWords + 2 ? p[k] : 0u;
  };
  auto bitsAt = [&](int lo, int count) {  // count <= 64 bits of P from bit lo >= 0
    const int i = lo / 32, off = lo % 32;
    const u128 v = (word(i) | word(i + 1) << 32 | word(i + 2) << 64) >> off;
    return static_cast<std::uint64_t>(count == 64 ? v : v & ((u128{1} << count) - 1));
  };
  int q = static_cast<int>(bitsAt(sh, 2));
  u128 f = (static_cast<u128>(bitsAt(sh - 64, 64)) << 64) | bitsAt(sh - 128, 64);
  bool neg = false;
  if (f >> 127) {  // fraction >= 1/2: take the next quadrant, a negative remainder
    q = (q + 1) & 3;
    f = ~f + 1;
    neg = true;
  }
  const std::uint64_t top = static_cast<std::uint64_t>(f >> 64), bot = static_cast<std::uint64_t>(f);
  const double th = static_cast<double>(top);
  const double d1 = static_cast<double>(static_cast<std::int64_t>(top - static_cast<std::uint64_t>(th)));
  double fh = std::ldexp(th, -64);
  double fl = std::ldexp(d1 + std::ldexp(static_cast<double>(bot), -64), -64);
  const double s = fh + fl;
  fl = fl - (s - fh);
  fh = s;
  // r = f * pi/2 in double-double.
  double rh = fh * kPiOver2Hi;
  double rl = std::fma(fh, kPiOver2Hi, -rh) + (fh * kPiOver2Lo + fl * kPiOver2Hi);
  const double t = rh + rl;
  rl = rl - (t - rh);
  rh = t;
  r = neg ? Pair{-rh, -rl} : Pair{rh, rl};
  return q;
}

double sum(Pair p) { return p.hi + p.lo; }
Pair neg(Pair p) { return {-p.hi, -p.lo}; }

// sin (want = 0) or cos (want = 1) of a huge finite |x|.
Pair sinCosHuge(double a, int want) {
  Pair r;
  const int q = reduceHuge(a, r);
  const int k = (q + want) & 3;  // cos a = sin(a + pi/2)
  switch (k) {
    case 0: return sinPair(r.hi, r.lo);
    case 1: return cosPair(r.hi, r.lo);
    case 2: return neg(sinPair(r.hi, r.lo));
    default: return neg(cosPair(r.hi, r.lo));
  }
}

// n / d for two pairs, rounded once.
double divide(Pair n, Pair d) {
  const double dh = d.hi + d.lo, dl = d.lo - (dh - d.hi);
  const double nh = n.hi + n.lo, nl = n.lo - (nh - n.hi);
  const double q = nh / dh;
  const double rem = std::fma(-q, dh, nh) + nl - q * dl;
  return q + rem / dh;
}

bool tiny(double a, double bound) { return a < bound; }

}  // namespace

double ovksSinOne(double x) {
  const double a = std::fabs(x);
  if (!(a < 90112.0)) {
    if (!std::isfinite(x)) return x * -0.0;
    const double s = sum(sinCosHuge(a, 0));
    return std::signbit(x) ? -s : s;
  }
  if (tiny(a, 0x1p-32)) return std::copysign(x - x * 0x1p-64, x);
  return sum(sinPair(x, 0.0));
}

double ovksCosOne(double x) {
  const double a = std::fabs(x);
  if (!(a < 90112.0)) {
    if (!std::isfinite(x)) return x * -0.0;
    return sum(sinCosHuge(a, 1));
  }
  if (tiny(a, 0x1p-32)) return std::fma(-x, x, 1.0);
  return sum(cosPair(x, 0.0));
}

double ovksTanOne(double x) {
  const double a = std::fabs(x);
  if (!std::isfinite(x)) return x - x;
  if (tiny(a, 0x1p-29)) return x;
  double t;
  if (a < 12800.0) {
    t = divide(sinPair(a, 0.0), cosPair(a, 0.0));
  } else {
    Pair r;
    const int q = reduceHuge(a, r);
    const Pair s = sinPair(r.hi, r.lo), c = cosPair(r.hi, r.lo);
    t = (q & 1) ? -divide(c, s) : divide(s, c);
  }
  return std::signbit(x) ? -t : t;
}

}  // namespace ovk
