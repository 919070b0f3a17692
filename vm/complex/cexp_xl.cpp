// The extended-precision exponential, sine and cosine of the double complex
// exponential's special-element routine. Both run on the x87 unit with
// 64-bit significands (the caller sets that precision: the rounding shifters
// below round to integers only under it) and keep more precision than the
// double products the routine forms from them.
//   expl_scalar: short series below 2^-5; below 64, x = (256 m + j) ln2/256
//     + r with ln 2/256 in two pieces, r cut into an 11-bit head and a tail,
//     e^r - 1 from a series, 2^(j/256) from the 257-row table as a 32-bit
//     head and a tail, the head product and its error summed apart; beyond,
//     the same with the scale in two factors (2^(m -+ 8192) and 2^(+-8192))
//     and subnormal results summed in two pieces so that one addition
//     rounds; overflow and total underflow from the range bounds.
//   sincosl_scalar: short series below 2^-5; below 2^30 the nearest even
//     multiple n of pi/4 taken off with pi/4 in three (below 2^17) or five
//     pieces, each step's error carried; beyond, the exact quarter-turn
//     fraction (128 bits of it) times pi/2 as a double-double. The reduced
//     r = h + l (h of about 11 bits) goes through two degree-8 series whose
//     lowest terms have short heads, so that the leading products are exact
//     and are added with their errors.
#include <cstdint>
#include <cstring>

#include "vm/complex/cexp.h"
#include "vm/complex/xl.h"

namespace ovk::vm {
namespace {

using xl::Ext;
constexpr double fromBitsC(std::uint64_t b) { return __builtin_bit_cast(double, b); }

#include "vm/complex/cexp_xl_tables.inc"

inline int biasedExp(Ext x) {
  std::uint16_t se;
  std::memcpy(&se, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof se);
  return se & 0x7FFF;
}
inline bool negative(Ext x) { return __builtin_signbit(x) != 0; }
inline std::uint64_t significand(Ext x) {
  std::uint64_t m;
  std::memcpy(&m, &x, sizeof m);
  return m;
}
inline Ext fromFields(std::uint64_t mant, std::uint16_t se) {
  Ext x = 0;
  std::memcpy(&x, &mant, sizeof mant);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &se, sizeof se);
  return x;
}

// The table method: N = round(256 x / ln 2), j = N mod 256 in -128..127;
// S + tail = 2^(j/256) e^r with S the head sum.
struct ExpCore {
  std::int32_t N, j;
  Ext S, tail;
};
ExpCore expCore(Ext x) {
  const Ext shifter = fromBitsC(0x43E8000000000000ull);  // 1.5 2^63
  const Ext s = x * fromBitsC(0x40771547652B82FEull) + shifter;
  const Ext N = s - shifter;
  ExpCore c;
  c.N = static_cast<std::int32_t>(static_cast<std::uint32_t>(significand(s)));
  c.j = static_cast<std::int8_t>(static_cast<std::uint8_t>(c.N));
  const Ext L2 = fromBitsC(0xBD4718432A1B0E26ull);
  const Ext a = x - N * fromBitsC(0x3F662E42FF000000ull);
  const Ext r0 = a - N * L2;
  const Ext sh32 = fromBitsC(0x41F8000000000000ull);  // 1.5 2^32
  const Ext sum = r0 + sh32;
  const Ext rh = sum - sh32;
  const Ext rl = (a - rh) - N * L2;
  const Ext r = rh + rl, r2 = r * r;
  const Ext q = (0.5L * r2 + r2 * r * (0xAAAAAAAAAAA0293Ep-66L + 0x88888B443E6BDC82p-70L * r2)) +
                r2 * r2 * (0xAAAAAAAAAAA0E910p-68L + 0xB60B6439B9331BC1p-73L * r2);
  const Ext w = rl + q;
  const Ext hi = kExplTab[c.j + 128][0], lo = kExplTab[c.j + 128][1];
  const Ext t = rh * hi;
  c.S = hi + t;
  const Ext f = t + (hi - c.S);
  c.tail = ((rh + w) * lo + w * hi) + (f + lo);
  return c;
}

}  // namespace

Ext expl_scalar(Ext x) {
  const int E = biasedExp(x);
  if (E <= 0x3FBB) return 1 + x;
  const Ext x2 = x * x;
  if (E <= 0x3FE4) return 1 + (x + 0x8000000000000001p-64L * x2);
  if (E <= 0x3FEC) return 1 + (x + x2 * (0x8000000000555555p-64L + 0xAAAAAAAAAB333333p-66L * x));
  if (E <= 0x3FF9) {
    const Ext u = 1 + x, e = x - (u - 1);
    Ext v;
    if (E <= 0x3FF3) {
      v = (x * (0xFFFFFFFFFFFFFE94p-65L + 0xAAAAAAC16C16C2EEp-68L * x2) +
           x2 * (0xAAAAAAAAAAAAA90Bp-66L + 0x8888889C09C09C28p-70L * x2)) *
          x;
    } else {
      v = x2 * (0.5L + x2 * (0xAAAAAAAAAAAAF4A4p-68L + x2 * (0xB60B60B55270F231p-73L + x2 * 0xD00E28B5D143466Bp-79L))) +
          x2 * x * (0xAAAAAAAAAAAAAAABp-66L + x2 * (0x888888888888D282p-70L + x2 * (0xD00D00CF285A5521p-76L +
                                                                                 x2 * 0xB8F02A2A5CBBD47Ap-82L)));
    }
    return u + (e + v);
  }
  if (E <= 0x4004) {
    const ExpCore c = expCore(x);
    const std::uint32_t fb = ((static_cast<std::uint32_t>(c.N - c.j) << 15) & 0xFF800000u) + 0x3F800000u;
    float F;
    std::memcpy(&F, &fb, sizeof F);
    return (c.S + c.tail) * static_cast<Ext>(F);
  }
  const bool neg = negative(x);
  // The magnitudes from which e^x overflows (x > 0) or underflows entirely.
  static constexpr Ext kRanges[2] = {0xB17217F7D1CF79ACp-50L, 0xB220C44769C201E8p-50L};
  if (__builtin_fabsl(x) >= kRanges[neg] || E == 0x7FFF) {
    if (x != x) return x * 1.0L;
    if (E == 0x7FFF) return neg ? 0.0L : x;
    const Ext t = neg ? 0x1p-10000L : 0x1p10000L;
    return t * t;
  }
  const ExpCore c = expCore(x);
  const std::uint32_t m = static_cast<std::uint32_t>(c.N - c.j) >> 8;
  const Ext G = fromFields(0x8000000000000000ull, static_cast<std::uint16_t>((m + (neg ? 0x5FFFu : 0x1FFFu)) & 0x7FFF));
  const Ext back = neg ? 0x1p-8192L : 0x1p8192L;
  if (neg && static_cast<std::uint32_t>(c.N) + 0x40097Fu <= 0xBFEu && x < -0xB16C8C671210EB2Fp-50L) {
    const Ext v = c.S + c.tail;
    const Ext k = v * fromBitsC(0x40B8000000000000ull);
    const Ext sum = v + k;
    const Ext h = sum - k;
    const Ext l = (c.S - h) + c.tail;
    return (h * G) * back + (l * G) * back;
  }
  return ((c.S + c.tail) * G) * back;
}

namespace {

// Fast2Sum in extended precision, |a| >= |b|.
struct ExtPair {
  Ext hi, lo;
};
inline ExtPair fastTwoSum(Ext a, Ext b) {
  const Ext s = a + b;
  return {s, b - (s - a)};
}

// v = h + l with h holding about the top `bits` bits: h = (v + c) - c,
// c = v * shifter.
inline Ext headOf(Ext v, double shifter) {
  const Ext c = v * static_cast<Ext>(shifter);
  const Ext sum = v + c;
  return sum - c;
}

// |x| = k pi/2 + h + l, |h + l| <= pi/4 (plus a rounding margin).
struct Reduced {
  unsigned k;
  Ext h, l;
};

Reduced reduce(Ext a, int E) {
  Reduced r;
  const Ext y = a * fromBitsC(0x3FF45F306DC9C883ull);  // 4/pi
  if (y < 1) {
    r.k = 0;
    r.h = headOf(a, 0x1.8p52);
    r.l = a - r.h;
    return r;
  }
  if (E <= 0x401C) {
    const std::uint32_t f = static_cast<std::uint32_t>(static_cast<std::uint64_t>(y));
    const std::uint32_t n = (f + 1) & ~1u;
    r.k = n >> 1;
    const Ext N = static_cast<Ext>(n);
    static constexpr std::uint64_t kThree[3] = {0x3FE921FB54442D00ull, 0x3CE8469898CC5180ull, 0xB9DFC8F8CBB5BF6Cull};
    static constexpr std::uint64_t kFive[5] = {0x3FE921FB54400000ull, 0x3DC0B4611A600000ull, 0x3B93198A2E000000ull,
                                               0x396B839A25200000ull, 0x37027044533E63A0ull};
    const std::uint64_t* parts = E <= 0x400F ? kThree : kFive;
    const int count = E <= 0x400F ? 3 : 5;
    const Ext v = a - N * fromBitsC(parts[0]);
    Ext head = headOf(v, 0x1.8p32), tail = v - head;
    for (int i = 1; i < count; ++i) {
      const Ext p = N * fromBitsC(parts[i]);
      const Ext nh = head - p;
      tail += (head - nh) - p;
      head = nh;
    }
    const Ext s = head + tail;
    r.h = headOf(s, 0x1.8p52);
    r.l = (head - r.h) + tail;
    return r;
  }
  // The quarter-turn fraction f (128 bits) times pi/2 = P + p, the head
  // product exact through 32-bit halves.
  const xl::QuarterTurns q = xl::quarterTurns(a);
  r.k = q.j;
  const Ext fh = static_cast<Ext>(q.hi) * 0x1p-64L;
  const Ext fl = static_cast<Ext>(q.lo) * 0x1p-128L;
  constexpr Ext kP = 0xC90FDAA22168C235p-63L;    // pi/2 to 64 bits, rounded up
  constexpr Ext kPl = -0xECE675D1FC8F8CBBp-129L;  // the rest
  constexpr Ext kSplit = 4294967297.0L;          // 2^32 + 1
  const Ext fk = fh * kSplit, fhh = fk - (fk - fh), fhl = fh - fhh;
  const Ext pk = kP * kSplit, ph = pk - (pk - kP), pl = kP - ph;
  const Ext prod = fh * kP;
  const Ext err = ((fhh * ph - prod) + fhh * pl + fhl * ph) + fhl * pl;
  Ext hi = prod, lo = err + (fh * kPl + fl * kP);
  if (q.negative) {
    hi = -hi;
    lo = -lo;
  }
  const ExtPair s = fastTwoSum(hi, lo);
  r.h = headOf(s.hi, 0x1.8p52);
  r.l = (s.hi - r.h) + s.lo;
  return r;
}

// sin r and cos r for r = h + l: the products of the short heads with
// powers of h are exact and are added with their errors.
void core(Ext h, Ext l, Ext& s, Ext& c) {
  const Ext h2 = h * h, d = l * (2 * h + l);  // r^2 = h2 + d
  const Ext z = h2 + d;
  static constexpr Ext kPS[9] = {-0x967BC63B3FE9053Cp-120L, 0xCA949FED3A4F8A69p-112L, -0xD73F9DF8B7A1CEF7p-104L,
                                 0xB092309CA8E0B798p-96L,   -0xD7322B3FA9C82DF0p-89L, 0xB8EF1D2AB6397771p-82L,
                                 -0xD00D00D00D00CFFBp-76L,  0x8888888888888884p-78L,  -0xAAAAAAAAAAAAAAABp-78L};
  static constexpr Ext kPC[9] = {-0xB28DFB9BA5869F05p-116L, 0xD73D83472C35360Ap-108L, -0xC9CBA3A10E36FE20p-100L,
                                 0x8F76C77EFC0FC2CAp-92L,   -0x93F27DBBC47E5D08p-85L, 0xD00D00D00D006EDCp-79L,
                                 -0xB60B60B60B60B5DDp-73L,  0xAAAAAAAAAAAAAAA5p-74L,  0xABEC40714050C9AFp-140L};
  Ext ps = kPS[0], pc = kPC[0];
  for (int i = 1; i < 9; ++i) {
    ps = ps * z + kPS[i];
    pc = pc * z + kPC[i];
  }
  constexpr Ext kS1 = -0.1666259765625L, kS2 = 0.00830078125L, kC2 = 0.041015625L;
  // sin r = r + r^3 (S1 + S2 z) + r^3 PS(z).
  const Ext h3 = h2 * h;
  const Ext d3 = l * (3 * h2 + l * (3 * h + l));  // r^3 - h^3
  const Ext r3 = h3 + d3;
  const ExtPair a = fastTwoSum(h, kS1 * h3);
  s = a.hi + (((a.lo + l) + kS1 * d3) + r3 * (kS2 * z + ps));
  // cos r = 1 - z/2 + C2 z^2 + z PC(z).
  const Ext h4 = h2 * h2;
  const ExtPair b = fastTwoSum(1.0L, -0.5L * h2);
  const ExtPair e = fastTwoSum(b.hi, kC2 * h4);
  c = e.hi + (((b.lo + e.lo) - 0.5L * d) + (kC2 * (d * (z + h2)) + z * pc));
}

}  // namespace

void sincosl_scalar(Ext x, Ext* sinOut, Ext* cosOut) {
  const int E = biasedExp(x);
  if (E == 0x7FFF) {
    *sinOut = *cosOut = (x != x) ? x * 1.0L : 0.0L * x;
    return;
  }
  if (E <= 0x3FB3) {  // zeros, subnormals and |x| < 2^-75
    if (x == 0) {
      *sinOut = x;
      *cosOut = 1;
      return;
    }
    *sinOut = (x * 0x1p75L - x) * 0x1p-75L;
    *cosOut = 1 - 0x1p-10000L;
    return;
  }
  const Ext x2 = x * x;
  if (E <= 0x3FEB) {
    *sinOut = x + -0xAAAAAAAAAA884444p-66L * (x2 * x);
    *cosOut = 1 + fromBitsC(0xBFDFFFFFFFFFF540ull) * x2;
    return;
  }
  if (E <= 0x3FF3) {
    *sinOut = x + x2 * x * (-0xAAAAAAAAAAAAA8CAp-66L + 0x88888874E04E0633p-70L * x2);
    *cosOut = 1 + x2 * (-0xFFFFFFFFFFFFF96Fp-65L + 0xAAAAAA884444473Ep-68L * x2);
    return;
  }
  if (E <= 0x3FF9) {
    *sinOut = x + x2 * x *
                      (-0xAAAAAAAAAAAAAAAAp-66L +
                       x2 * (0x88888888888830E6p-70L + x2 * (-0xD00D00CF1CE4A850p-76L + x2 * 0xB8EE0E12BDEADA13p-82L)));
    *cosOut = 1 + x2 * (-0xFFFFFFFFFFFFFFFFp-65L +
                        x2 * (0xAAAAAAAAAAA9B9ADp-68L + x2 * (-0xB60B60B4C13A3733p-73L + x2 * 0xD00B8C0F465D9116p-79L)));
    return;
  }
  const Reduced r = reduce(__builtin_fabsl(x), E);
  Ext s, c;
  core(r.h, r.l, s, c);
  const Ext sv = (r.k & 1) ? c : s, cv = (r.k & 1) ? s : c;
  static constexpr Ext kOnes[2] = {1.0L, -1.0L};
  *sinOut = sv * kOnes[((r.k >> 1) & 1) ^ (negative(x) ? 1u : 0u)];
  *cosOut = cv * kOnes[((r.k + 1) >> 1) & 1];
}

}  // namespace ovk::vm
