// Scalar octant reduction. Both branches keep the remainder as an unevaluated
// sum and carry every rounding error along, so the result is good to far
// beyond double precision for every finite argument.
#include "vm/trig/octant.h"

#include <cmath>
#include <cstdint>

#include "vm/frame/bits.h"
#include "vm/trig/sincos_data.h"

namespace ovk::vm::trig {
namespace {

double tab(int i) { return fromBits<double>(__internal_ReductionTab[i]); }

// floor(v) of a positive double v below 2^52 from its bit pattern.
std::uint64_t floorOf(double v) {
  const std::uint64_t b = bitsOf(v);
  const int e = static_cast<int>(b >> 52);
  return ((b & 0x000FFFFFFFFFFFFFull) | 0x0010000000000000ull) >> (1075 - e);
}

// floor(a * 4/pi) for 2^17 <= a < 2^30, from the top 32 bits of the rounded
// product's significand.
std::uint32_t floorQuarterPi(double a) {
  const std::uint64_t bv = bitsOf(a * tab(8));
  const int ev = static_cast<int>(bv >> 52);
  const std::uint32_t sig32 = static_cast<std::uint32_t>(bv >> 21) | 0x80000000u;
  return sig32 >> (1054 - ev);
}

// sum = b + a with its rounding error added to err.
double addTracked(double b, double a, double& err) {
  const double sum = b + a;
  err = err + (b + (a - sum));
  return sum;
}

}  // namespace

Octant octantReduce(double x) {
  const std::uint64_t bx = bitsOf(x);
  const int s = static_cast<int>(bx >> 63);
  const double a = fromBits<double>(bx & 0x7FFFFFFFFFFFFFFFull);
  const int e = static_cast<int>((bx >> 52) & 0x7FF);
  const double sg = tab(2 + s);
  Octant r;
  if (e <= 1052) {
    // Medium: n the even neighbour of floor(a * 4/pi), a - n * pi/4 with pi/4
    // in five pieces, the first product exact.
    const std::uint32_t nf = floorQuarterPi(a);
    const std::uint32_t n = nf + (nf & 1);
    const std::int32_t q = static_cast<std::int32_t>((nf + 1) >> 1);
    const double N = static_cast<double>(n);
    const double t1 = a - N * tab(14);
    double p = N * tab(15);
    const double t2 = t1 - p;
    double err = (t1 - t2) - p;
    p = N * tab(16);
    const double t3 = t2 - p;
    err = err + ((t2 - t3) - p);
    const double t = err + t3;
    err = err + (t3 - t);
    p = N * tab(17);
    const double t4 = t - p;
    err = err + ((t - t4) - p);
    const double last = N * tab(18);
    const double hi = t4 * sg;
    const double lo = (err - last) * sg;
    r.hi = lo + hi;
    r.lo = lo + (hi - r.hi);
    r.q = s ? -q : q;
    return r;
  }
  // Huge: X = a * 2^-200 split into 26 and 27 bits, multiplied by the window
  // of nine chunks of 4/pi that the exponent selects; whole multiples of 8
  // are dropped on the way.
  const double X = fromBits<double>(bitsOf(a) - (200ull << 52));
  const double Xh = fromBits<double>(bitsOf(X) & ~((1ull << 27) - 1));
  const double Xl = X - Xh;
  const std::uint32_t j = (static_cast<std::uint32_t>(e) * 83886u + 4206719224u) >> 21;
  double c[9];
  for (int i = 0; i < 9; ++i) c[i] = tab(20 + static_cast<int>(j) + i);
  const double A = Xl * c[0];
  const double B = c[1] * Xh;
  double S = B + A;
  const double e1 = B + (A - S);
  const double T = e1 + S;
  const int sh = (25 * static_cast<int>(j) - e + 66) & 63;
  const double Tc = fromBits<double>(bitsOf(T) & ~((1ull << sh) - 1));
  S = S - Tc;
  const double Dt = Xl * c[1];
  const double S2 = Dt + S;
  double E = e1 + (Dt + (S - S2));
  const double F = c[2] * Xh;
  double S3 = F + S2;
  E = E + (F + (S2 - S3));
  const double G = Xl * c[2];
  const double H = c[3] * Xh;
  const double V = H + (G + (E + S3));
  const std::uint64_t n = floorOf(V);
  S3 = S3 - static_cast<double>(n);
  const double S4 = E + S3;
  E = E + (S3 - S4);
  double Sk = S4 + tab(static_cast<int>(n & 1));
  const std::int32_t q = static_cast<std::int32_t>(static_cast<std::uint32_t>(n + 1) >> 1);
  const double terms[8] = {G,      H,  Xl * c[3], c[4] * Xh, Xl * c[4], c[5] * Xh, std::fma(Xl, c[5], c[6] * Xh),
                           std::fma(Xl, c[6], c[7] * Xh)};
  for (double term : terms) Sk = addTracked(term, Sk, E);
  const double O = std::fma(Xl, c[7], c[8] * Xh);
  const double S14 = O + Sk;
  const double t = S14 * tab(4);
  const double hi = (t + S14) - t;
  const double lo = E + (O + (Sk - hi));
  const double f = lo + hi;
  const double yl = std::fma(lo, tab(6), f * tab(7));
  const double ph = hi * tab(6);
  const double y = yl + ph;
  r.lo = (yl + (ph - y)) * sg;
  r.hi = y * sg;
  r.q = s ? -q : q;
  return r;
}

CoutSplit coutSplit(double x) { return coutSplitOf(octantReduce(x)); }

CoutSplit coutSplitOf(const Octant& o) {
  const double shifter = fromBits<double>(0x4338000000000000ull);  // 1.5 * 2^52
  const double zk = o.hi * fromBits<double>(0x40245F306DC9C883ull) + shifter;  // 32/pi
  const std::uint32_t k = static_cast<std::uint32_t>(bitsOf(zk));
  const double K = zk - shifter;
  CoutSplit c;
  c.i = (k + 16u * static_cast<std::uint32_t>(o.q)) & 63u;
  // pi/32 in three pieces, the first two short enough for exact products.
  const double t0 = o.hi - K * fromBits<double>(0x3FB921FB54400000ull);
  const double p = K * fromBits<double>(0x3D90B4611A600000ull);
  c.r = t0 - p;
  c.rl = o.lo + (((t0 - c.r) - p) - K * fromBits<double>(0x3B63198A2E037073ull));
  const double v = c.r * c.r;
  double sq = std::fma(fromBits<double>(0x3EC71DE3A556C734ull), v, fromBits<double>(0xBF2A01A01A01A01Aull));
  sq = std::fma(sq, v, fromBits<double>(0x3F81111111111111ull));
  sq = std::fma(sq, v, fromBits<double>(0xBFC5555555555555ull));
  double cq = std::fma(fromBits<double>(0x3EFA01A01A01A01Aull), v, fromBits<double>(0xBF56C16C16C16C17ull));
  cq = std::fma(cq, v, fromBits<double>(0x3FA5555555555555ull));
  cq = std::fma(cq, v, fromBits<double>(0xBFE0000000000000ull));
  c.sp = c.r * (v * sq);
  c.cp = v * cq;
  return c;
}

double coutEntry(const std::uint64_t* e, const CoutSplit& c) {
  const double r = c.r, rl = c.rl, sp = c.sp, cp = c.cp;
  const double f0 = fromBits<double>(e[0]), f1 = fromBits<double>(e[1]), f2 = fromBits<double>(e[2]),
               f3 = fromBits<double>(e[3]);
  const double cf = f0 + f3;
  const double h1 = f1 + f3 * r;
  const double h2 = f0 * r + h1;
  double acc = std::fma(rl, std::fma(-f1, r, cf), f2);
  acc = ((f1 - h1) + f3 * r) + acc;
  acc = ((h1 - h2) + f0 * r) + acc;
  acc = cf * sp + acc;
  acc = f1 * cp + acc;
  return h2 + acc;
}

namespace {

// 2^17 <= |x| < 2^23: n the even neighbour of floor(|x| * 4/pi), |x| - n*pi/4
// with pi/4 in four pieces (the first three products exact), every error
// carried into the low word.
Octant octantMedium4(double x) {
  const std::uint64_t bx = bitsOf(x);
  const int s = static_cast<int>(bx >> 63);
  const double a = fromBits<double>(bx & 0x7FFFFFFFFFFFFFFFull);
  const std::uint32_t k = (floorQuarterPi(a) + 1) >> 1;
  const double N = static_cast<double>(2 * k);
  const double t1 = a - N * tab(10);
  double p = N * tab(11);
  const double t2 = t1 - p;
  double err = (t1 - t2) - p;
  p = N * tab(12);
  const double t3 = t2 - p;
  err = err + ((t2 - t3) - p);
  err = err - N * tab(13);
  const double sg = tab(2 + s);
  const double hi = t3 * sg;
  const double lo = err * sg;
  Octant r;
  r.hi = hi + lo;
  r.lo = (hi - r.hi) + lo;
  r.q = s ? -static_cast<std::int32_t>(k) : static_cast<std::int32_t>(k);
  return r;
}

}  // namespace

void sincos_scalar(double x, double* sin_out, double* cos_out) {
  const std::uint64_t bx = bitsOf(x);
  const int e = static_cast<int>((bx >> 52) & 0x7FF);
  if (e == 0x7FF) {
    const double r = (bx & 0x000FFFFFFFFFFFFFull) == 0 ? x * 0.0 : x * x;
    *sin_out = r;
    *cos_out = r;
    return;
  }
  if (e < 0x303) {
    if ((bx << 1) == 0) {
      *sin_out = x;
      *cos_out = 1.0;
    } else {
      // x*(1 - 2^-55) rounds back to x, raising inexact as a sine would.
      *sin_out = std::fma(x, 0x1p55, -x) * 0x1p-55;
      *cos_out = 1.0 - std::fabs(x);
    }
    return;
  }
  Octant o;
  if (e < 0x410) {
    o.hi = x;
    o.lo = 0.0;
    o.q = 0;
  } else if (e < 0x416) {
    o = octantMedium4(x);
  } else {
    o = octantReduce(x);
  }
  const CoutSplit c = coutSplitOf(o);
  *sin_out = coutEntry(__internal_CoutTab[c.i], c);
  *cos_out = coutEntry(__internal_CoutTab[(c.i + 16u) & 63u], c);
}

}  // namespace ovk::vm::trig
