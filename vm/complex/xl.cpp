// Sine and cosine of an extended value by one reduction, sinh and cosh by
// one exponential, the logarithm and the two-argument arctangent.
#include "vm/complex/xl.h"

#include <cstdint>
#include <cstring>

namespace ovk::vm::xl {
namespace {

constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }

#include "vm/complex/xl_tables.inc"

// An extended constant as two doubles whose sum it is exactly (a 64-bit
// significand is a 53-bit head and a tail of at most 11 bits): two double
// loads and one exact addition cost far less than an 80-bit load, and the
// value is the same. The constant is formed at its use, inside the asm
// (which also keeps the compiler from folding the pair back into one 80-bit
// constant or from forming all constants early and spilling them); the asm
// takes one stack slot of its own, kept free by the st(7) clobber.
struct ExtPair {
  double hi, lo;
};
constexpr ExtPair split(Ext c) {
  const double hi = static_cast<double>(c);
  return {hi, static_cast<double>(c - hi)};
}
constexpr bool exactPair(ExtPair p, Ext c) { return static_cast<Ext>(p.hi) + static_cast<Ext>(p.lo) == c; }
// The constant itself.
inline Ext joined(const ExtPair& p) {
  Ext c;
  __asm__("fldl %1\n\tfaddl %2" : "=t"(c) : "m"(p.hi), "m"(p.lo));
  return c;
}
// t times the constant, t plus the constant.
inline Ext mulC(const ExtPair& p, Ext t) {
  __asm__("fldl %1\n\tfaddl %2\n\tfmulp" : "+t"(t) : "m"(p.hi), "m"(p.lo) : "st(7)");
  return t;
}
inline Ext addC(const ExtPair& p, Ext t) {
  __asm__("fldl %1\n\tfaddl %2\n\tfaddp" : "+t"(t) : "m"(p.hi), "m"(p.lo) : "st(7)");
  return t;
}
#define OVK_XL_CONST(name, value)           \
  constexpr ExtPair name = split(value);    \
  static_assert(exactPair(name, value), #name)

// The 80-bit tables split the same way.
template <std::size_t N>
struct SplitTable {
  ExtPair v[N];
};
template <std::size_t N>
constexpr SplitTable<N> splitTable(const Ext (&t)[N]) {
  SplitTable<N> r{};
  for (std::size_t i = 0; i < N; ++i) r.v[i] = split(t[i]);
  return r;
}
template <std::size_t N>
constexpr bool exactTable(const SplitTable<N>& s, const Ext (&t)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (!exactPair(s.v[i], t[i])) return false;
  return true;
}
alignas(64) constexpr SplitTable<257> kExp2GridPairs = splitTable(kExp2Grid);
alignas(64) constexpr SplitTable<128> kExp2GridM1Pairs = splitTable(kExp2GridM1);
static_assert(exactTable(kExp2GridPairs, kExp2Grid) && exactTable(kExp2GridM1Pairs, kExp2GridM1));

// The 80-bit layout: 64-bit significand with its integer bit, then sign
// and biased exponent.
struct Parts {
  std::uint64_t mant;
  std::uint16_t se;
};
inline Parts partsOf(Ext x) {
  Parts p;
  std::memcpy(&p.mant, &x, 8);
  std::memcpy(&p.se, reinterpret_cast<const char*>(&x) + 8, 2);
  return p;
}
inline Ext fromParts(std::uint64_t mant, std::uint16_t se) {
  Ext x = 0;
  std::memcpy(&x, &mant, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &se, 2);
  return x;
}

// pi/2 in three pieces of 45, 46 and 51 significant bits: j times either of
// the first two is exact for j < 2^18, and the sum holds pi/2 to 2^-150.
constexpr Ext kPio2a = 0x1921FB54442Dp-44L;
constexpr Ext kPio2b = 0x308D313198A3p-93L;
constexpr Ext kPio2c = -0x7F23E32ED6FDBp-147L;
OVK_XL_CONST(kTwoOverPi, 0.636619772367581343075535053490057448L);
// Below this the short reduction keeps the reduced argument to the 64-bit
// significand; above it the reduction is exact, by the bits of 2/pi.
constexpr Ext kShortLimit = 131072.0L;

// Taylor series on |r| <= pi/4 (plus a rounding margin): the first left-out
// terms are below 2^-66 relative. Both are evaluated in Estrin's scheme in
// z = r^2 (the x87 unit is latency bound), which costs a few units of the
// 64-bit significand at most, far below a double's last place.
struct SinCosPoly {
  Ext s, c;
};

// sin r = r + r z (s0 + s1 z + ... + s8 z^8), s_k = (-1)^(k+1)/(2k+3)!
OVK_XL_CONST(kS0, -1.0L / 6.0L);
OVK_XL_CONST(kS1, 1.0L / 120.0L);
OVK_XL_CONST(kS2, -1.0L / 5040.0L);
OVK_XL_CONST(kS3, 1.0L / 362880.0L);
OVK_XL_CONST(kS4, -1.0L / 39916800.0L);
OVK_XL_CONST(kS5, 1.0L / 6227020800.0L);
OVK_XL_CONST(kS6, -1.0L / 1307674368000.0L);
OVK_XL_CONST(kS7, 1.0L / 355687428096000.0L);
OVK_XL_CONST(kS8, -1.0L / 121645100408832000.0L);
// cos r = 1 - z (c0 + c1 z + ... + c8 z^8), c_k = (-1)^k/(2k+2)!
OVK_XL_CONST(kC1, 1.0L / 24.0L);
OVK_XL_CONST(kC2, 1.0L / 720.0L);
OVK_XL_CONST(kC3, 1.0L / 40320.0L);
OVK_XL_CONST(kC4, 1.0L / 3628800.0L);
OVK_XL_CONST(kC5, 1.0L / 479001600.0L);
OVK_XL_CONST(kC6, 1.0L / 87178291200.0L);
OVK_XL_CONST(kC7, 1.0L / 20922789888000.0L);
OVK_XL_CONST(kC8, 1.0L / 6402373705728000.0L);

inline SinCosPoly sinCosPoly(Ext r) {
  const Ext z = r * r, z2 = z * z, z4 = z2 * z2;
  // Each polynomial whole before the next and each pair of terms summed at
  // once, so that few values are live on the x87 stack; c - t is formed as
  // c + (-t), the same value, zeros included.
  const Ext sLo = addC(kS0, mulC(kS1, z)) + addC(kS2, mulC(kS3, z)) * z2;
  const Ext sHi = (addC(kS4, mulC(kS5, z)) + addC(kS6, mulC(kS7, z)) * z2) + mulC(kS8, z4);
  const Ext sp = sLo + sHi * z4;
  const Ext sv = r + r * (z * sp);
  const Ext cLo = (0.5L - mulC(kC1, z)) + addC(kC2, -mulC(kC3, z)) * z2;
  const Ext cHi = (addC(kC4, -mulC(kC5, z)) + addC(kC6, -mulC(kC7, z)) * z2) + mulC(kC8, z4);
  const Ext cp = cLo + cHi * z4;
  return {sv, 1.0L - z * cp};
}

}  // namespace

namespace {

// Bits i .. i + 63 of 2/pi (bit 1 is the first after the point); bits
// before the point are zero.
inline std::uint64_t twoOverPiWindow(long i) {
  auto bit0 = [](long k) -> std::uint64_t {  // word holding bits k .. k + 63, k >= 1, k = 64 w + 1
    const long w = (k - 1) / 64;
    return w < 260 ? kTwoOverPiBits[w] : 0;
  };
  if (i + 63 < 1) return 0;
  if (i < 1) return bit0(1) >> (1 - i);
  const long off = (i - 1) % 64;
  const std::uint64_t hi = bit0(i - off);
  if (off == 0) return hi;
  return (hi << off) | (bit0(i - off + 64) >> (64 - off));
}

}  // namespace

// Exact reduction of a large finite a = M 2^e (M the 64-bit significand):
// a 2/pi mod 4 from the 192 bits of 2/pi that can reach the two integer
// bits and the first 190 fraction bits of the product (the earlier bits
// give multiples of 4); j the nearest quadrant, |f| <= 1/2 the signed
// fraction from the top 128 fraction bits.
QuarterTurns quarterTurns(Ext a) {
  using U128 = unsigned __int128;
  const Parts pa = partsOf(a);
  const std::uint64_t M = pa.mant;
  const long s = static_cast<long>(pa.se & 0x7FFF) - 16383 - 63;
  const std::uint64_t w0 = twoOverPiWindow(s - 1), w1 = twoOverPiWindow(s + 63), w2 = twoOverPiWindow(s + 127);
  // P = M (w0 w1 w2), 256 bits p3 p2 p1 p0; bit 190 is the units bit.
  const U128 q2 = static_cast<U128>(M) * w2, q1 = static_cast<U128>(M) * w1, q0 = static_cast<U128>(M) * w0;
  const std::uint64_t p0 = static_cast<std::uint64_t>(q2);
  U128 t = (q2 >> 64) + static_cast<std::uint64_t>(q1);
  const std::uint64_t p1 = static_cast<std::uint64_t>(t);
  t = (t >> 64) + (q1 >> 64) + static_cast<std::uint64_t>(q0);
  const std::uint64_t p2 = static_cast<std::uint64_t>(t);
  QuarterTurns r;
  r.j = static_cast<unsigned>(p2 >> 62) & 3;
  // The fraction: bits 189 .. 62 of P as a 128-bit fixed-point number.
  U128 frac = (static_cast<U128>((p2 << 2) | (p1 >> 62)) << 64) | ((p1 << 2) | (p0 >> 62));
  r.negative = false;
  if (frac >> 127) {  // at or above one half: the next quadrant, f - 1
    r.j = (r.j + 1) & 3;
    frac = ~frac + 1;
    r.negative = true;
  }
  r.hi = static_cast<std::uint64_t>(frac >> 64);
  r.lo = static_cast<std::uint64_t>(frac);
  return r;
}

namespace {

// Out of line: the rare path of the inlined sincos.
__attribute__((noinline)) void reduceHuge(Ext a, unsigned& j, Ext& r) {
  const QuarterTurns q = quarterTurns(a);
  j = q.j;
  const Ext f = static_cast<Ext>(q.hi) * 0x1p-64L + static_cast<Ext>(q.lo) * 0x1p-128L;
  constexpr Ext kPio2 = 1.570796326794896619231321691639751442L;
  r = q.negative ? -(f * kPio2) : f * kPio2;
}

// The bodies of sincos and sinh/cosh, inlined into the exported forms and
// into the complex products below, where their arguments and results stay
// in registers.
inline void sinCos(Ext x, Ext& s, Ext& c) {
  const Ext a = __builtin_fabsl(x);
  if (a != a || a == __builtin_infl()) {
    s = x - x;  // NaN stays, infinities give the default NaN
    c = s;
    return;
  }
  unsigned j;
  Ext r;
  if (a < kShortLimit) {
    // Nearest quadrant count (rounding to nearest under the callers' x87
    // state): the shifter 3 2^62 leaves it in the low significand bits, and
    // r = |x| - j pi/2.
    constexpr Ext kShifter = 0x3p62L;
    // jf is a whole number: its conversion is exact.
    const Ext shifted = mulC(kTwoOverPi, a) + kShifter;
    const Ext jf = shifted - kShifter;
    r = ((a - jf * kPio2a) - jf * kPio2b) - jf * kPio2c;
    j = static_cast<unsigned>(static_cast<std::int64_t>(jf)) & 3;
  } else {
    reduceHuge(a, j, r);
  }
  const SinCosPoly pv = sinCosPoly(r);
  const Ext ps = pv.s, pc = pv.c;
  Ext sv = (j & 1) ? pc : ps;
  Ext cv = (j & 1) ? ps : pc;
  if (j == 1 || j == 2) cv = -cv;
  if (j >= 2) sv = -sv;
  s = __builtin_signbit(x) ? -sv : sv;
  c = cv;
}

// ln 2 / 256 as a 29-bit head (N times it exact for |N| < 2^24) and a tail.
constexpr Ext kLn2o256Hi = 0.0027076061742263846, kLn2o256Lo = -1.6409824502660487e-13;
OVK_XL_CONST(k256OverLn2, 369.329930467574632284140718336484387L);
constexpr Ext kShifter62 = 0x3p62L;

// x = N ln2/256 + r, |r| <= ln2/512, N the nearest integer.
struct ExpReduced {
  std::int64_t N;
  Ext r;
};
// Nf is a whole number: its conversion is exact.
inline ExpReduced expReduce(Ext x) {
  const Ext shifted = mulC(k256OverLn2, x) + kShifter62;
  const Ext Nf = shifted - kShifter62;
  return {static_cast<std::int64_t>(Nf), (x - Nf * kLn2o256Hi) - Nf * kLn2o256Lo};
}

// e^r - 1 for |r| <= ln2/512: the series to r^6 (the rest is below 2^-66
// relative).
OVK_XL_CONST(kE3, 1.0L / 6);
OVK_XL_CONST(kE4, 1.0L / 24);
OVK_XL_CONST(kE5, 1.0L / 120);
OVK_XL_CONST(kE6, 1.0L / 720);
inline Ext expm1Poly(Ext r) {
  return r + r * r * (0.5L + r * addC(kE3, r * addC(kE4, r * addC(kE5, mulC(kE6, r)))));
}

// 2^e for any e the extended range holds (two factors where one is not
// enough); within the double range the factor is a double.
inline Ext scaleBy(Ext v, std::int64_t e) {
  if (e >= -1022 && e <= 1023) return v * fromBitsC(static_cast<std::uint64_t>(e + 1023) << 52);
  while (e > 16383) {
    v *= fromParts(1ull << 63, 32766);
    e -= 16383;
  }
  while (e < -16382) {
    v *= fromParts(1ull << 63, 1);
    e += 16382;
  }
  return v * fromParts(1ull << 63, static_cast<std::uint16_t>(e + 16383));
}

// e^x 2^k: N = round(256 x / ln 2), x = N ln2/256 + r, e^x = 2^(N >> 8)
// 2^(j/256) e^r with j = N mod 256 in -128..127.
OVK_XL_CONST(kExpOverflow, 11357.3L);
inline Ext expTimes2k(Ext x, int k) {
  if (x != x) return x;
  if (x > joined(kExpOverflow)) return __builtin_infl();
  if (x < -11420.0L) return 0.0L;
  const ExpReduced e = expReduce(x);
  const std::int64_t j = ((e.N + 128) & 255) - 128;
  const std::int64_t n = (e.N - j) >> 8;
  const Ext T = joined(kExp2GridPairs.v[j + 128]);
  return scaleBy(T + T * expm1Poly(e.r), n + k);
}

// sinh and cosh of a = |x| from one exponential: below 0.34 from e^a - 1
// (2^(j/256) - 1 from its own table, so nothing cancels), from 64 on as
// e^a / 2 alone.
OVK_XL_CONST(kSmallHyper, 0.34L);
inline void sinhCosh(Ext x, Ext& sh, Ext& ch) {
  const Ext a = __builtin_fabsl(x);
  Ext s, k;
  if (a != a) {
    s = x;
    k = x;
  } else if (a >= 64) {
    s = expTimes2k(a, -1);
    k = s;
  } else if (a >= joined(kSmallHyper)) {
    const Ext e = expTimes2k(a, 0);
    const Ext inv = 1 / e;
    s = 0.5L * (e - inv);
    k = 0.5L * (e + inv);
  } else {
    const ExpReduced r = expReduce(a);  // N in 0..126
    const Ext tm1 = joined(kExp2GridM1Pairs.v[r.N]);
    const Ext p = expm1Poly(r.r);
    const Ext t = tm1 + (p + tm1 * p);
    const Ext e = t + 1;
    const Ext inv = 1 / e;
    s = 0.5L * (t + t * inv);
    k = 0.5L * (e + inv);
  }
  sh = __builtin_signbit(x) ? -s : s;
  ch = k;
}

}  // namespace

Ext own_ovks_expl_scalar(Ext x) { return expTimes2k(x, 0); }

void own_ovks_sincosl_scalar(Ext* s, Ext* c, Ext x) { sinCos(x, *s, *c); }
void own_ovks_sinhcoshl_scalar(Ext* sh, Ext* ch, Ext x) { sinhCosh(x, *sh, *ch); }

// Both products of the finite path of the complex hyperbolic sine and
// cosine, each formed in extended and rounded once to double.
__attribute__((flatten)) Complex64f own_ovks_hyperProducts_scalar(double x, double y, bool sinhForm) {
  Ext s, c, sh, ch;
  sinCos(y, s, c);
  sinhCosh(x, sh, ch);
  if (sinhForm) return Complex64f{static_cast<double>(sh * c), static_cast<double>(ch * s)};
  return Complex64f{static_cast<double>(ch * c), static_cast<double>(sh * s)};
}

namespace {

// ln(1 + f) for |f| < 1/16: the series to f^16 (the rest is below 2^-68
// relative).
inline Ext log1pSeries(Ext f) {
  Ext p = -1.0L / 16;
  for (int k = 15; k >= 2; --k) p = p * f + ((k & 1) ? 1.0L : -1.0L) / k;
  return f + f * f * p;
}

constexpr Ext kLn2L = 0.693147180559945309417232121458176568L;

}  // namespace

// ln x. Near 1 (0.9375 < x < 1.0625) the series of ln(1 + f) in f = x - 1
// (exact) to f^16; elsewhere x = 2^k m, u = r m - 1 with r a short
// reciprocal of m's leading bits (r m formed exactly from a 32-bit head
// and its tail) and ln x = k ln 2 - ln r + ln(1 + u), the head terms summed
// first and the small ones after.
Ext own_ovks_logl_scalar(Ext x) {
  if (!(x > 0)) {
    if (x == 0) return -__builtin_infl();
    return x != x ? x : __builtin_nanl("");
  }
  if (x == __builtin_infl()) return x;
  if (x > 0.9375L && x < 1.0625L) return log1pSeries(x - 1);
  int k = 0;
  Parts pa = partsOf(x);
  if ((pa.se & 0x7FFF) == 0) {  // subnormal
    x *= 0x1p75L;
    k = -75;
    pa = partsOf(x);
  }
  k += (pa.se & 0x7FFF) - 16383;
  const Ext m = fromParts(pa.mant, 16383);
  const int j = static_cast<int>((pa.mant >> 55) & 0xFF);
  const Ext mh = fromParts(pa.mant & 0xFFFFFFFF00000000ull, 16383);
  const Ext mt = m - mh;
  const Ext r = kLogRcp[j];
  const Ext a = r * mh - 1;  // exact
  const Ext b = r * mt;      // exact
  const Ext u = a + b;
  const Ext p = u * u * (-0.5L + u * (1.0L / 3 + u * (-0.25L + u * (0.2L + u * (-1.0L / 6 + u * (1.0L / 7))))));
  // ln 2 as a 29-bit head (k ln2 exact) and a tail, both doubles.
  constexpr Ext kLn2Hi = 0.6931471806019545, kLn2Lo = -4.2009150726810846e-11;
  const Ext K = k;
  return ((K * kLn2Hi + kLogNegLnRcp[j][0]) + a) + (K * kLn2Lo + kLogNegLnRcp[j][1] + (b + p));
}

namespace {

// atan q for 0 <= q <= 1: the nearest grid point c = n/128, z = (q - c) /
// (1 + q c) with |z| <= 1/256, and an odd polynomial to z^9.
Ext atanUnit(Ext q) {
  constexpr Ext kShifter = 0x3p62L;
  const Ext shifted = q * 128 + kShifter;
  const Ext nf = shifted - kShifter;
  std::uint64_t mant;
  std::memcpy(&mant, &shifted, sizeof mant);
  const int n = static_cast<int>(mant & 0xFF);
  const Ext c = nf * (1.0L / 128);
  const Ext z = (q - c) / (1 + q * c);
  const Ext z2 = z * z;
  const Ext p = z2 * (-1.0L / 3 + z2 * (0.2L + z2 * (-1.0L / 7 + z2 * (1.0L / 9))));
  return kAtanGrid[n] + (z + z * p);
}

}  // namespace

// The angle of (x, y) in [-pi, pi] from the ratio of the smaller to the
// larger magnitude; signed zeros and infinities as in the C library.
Ext own_ovks_atan2l_scalar(Ext y, Ext x) {
  constexpr Ext kPiL = 3.141592653589793238462643383279502884L;
  constexpr Ext kPio2L = 1.570796326794896619231321691639751442L;
  if (x != x || y != y) return x + y;
  const Ext ay = __builtin_fabsl(y), ax = __builtin_fabsl(x);
  const bool xneg = __builtin_signbit(x) != 0;
  Ext a;
  if (ay == 0) {
    a = xneg ? kPiL : 0.0L;
  } else if (ax == 0) {
    a = kPio2L;
  } else if (ay == __builtin_infl() || ax == __builtin_infl()) {
    if (ay == ax) {
      a = xneg ? 0.75L * kPiL : 0.25L * kPiL;
    } else {
      a = ay == __builtin_infl() ? kPio2L : (xneg ? kPiL : 0.0L);
    }
  } else {
    const bool swap = ay > ax;
    const Ext t = atanUnit(swap ? ax / ay : ay / ax);
    a = swap ? kPio2L - t : t;
    if (xneg) a = kPiL - a;
  }
  return __builtin_signbit(y) ? -a : a;
}

// ln(1 + x): the series for |x| < 1/16, otherwise ln u for u = 1 + x
// rounded plus the first-order correction (x - (u - 1))/u of that rounding.
Ext own_ovks_log1pl_scalar(Ext x) {
  if (x != x || x == __builtin_infl()) return x;
  if (x <= -1) return x == -1 ? -__builtin_infl() : __builtin_nanl("");
  if (__builtin_fabsl(x) < 0.0625L) return log1pSeries(x);
  const Ext u = 1 + x;
  return own_ovks_logl_scalar(u) + (x - (u - 1)) / u;
}

// asinh |x| = log1p(a + a^2 / (1 + sqrt(1 + a^2))), ln(2a) from 2^32 on; odd.
Ext own_ovks_asinhl_scalar(Ext x) {
  const Ext a = __builtin_fabsl(x);
  if (a != a || a == __builtin_infl() || a < 0x1p-32L) return x;
  const Ext r = a > 0x1p32L ? own_ovks_logl_scalar(a) + kLn2L
                            : own_ovks_log1pl_scalar(a + a * a / (1 + own_ovks_sqrtl_scalar(1 + a * a)));
  return __builtin_signbit(x) ? -r : r;
}

// acosh x = log1p(t + sqrt(2t + t^2)) with t = x - 1 (exact), ln(2x) from
// 2^32 on; x < 1 gives the default NaN.
Ext own_ovks_acoshl_scalar(Ext x) {
  if (x != x || x == __builtin_infl()) return x;
  if (x < 1) return __builtin_nanl("");
  if (x > 0x1p32L) return own_ovks_logl_scalar(x) + kLn2L;
  const Ext t = x - 1;
  return own_ovks_log1pl_scalar(t + own_ovks_sqrtl_scalar(2 * t + t * t));
}

// atanh x = log1p(2a / (1 - a)) / 2 with the sign of x; +-1 give +-inf,
// |x| > 1 the default NaN.
Ext own_ovks_atanhl_scalar(Ext x) {
  const Ext a = __builtin_fabsl(x);
  if (a != a) return x;
  if (a > 1) return __builtin_nanl("");
  const Ext r = a == 1 ? __builtin_infl() : 0.5L * own_ovks_log1pl_scalar(2 * a / (1 - a));
  return __builtin_signbit(x) ? -r : r;
}

}  // namespace ovk::vm::xl
