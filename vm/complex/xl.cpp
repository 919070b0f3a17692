// Sine and cosine of an extended value by one reduction, and sinh and cosh
// by one exponential.
#include "vm/complex/xl.h"

#include <cstdint>
#include <cstring>

namespace ovk::vm::xl {
namespace {

// pi/2 in three pieces of 45, 46 and 51 significant bits: j times either of
// the first two is exact for j < 2^18, and the sum holds pi/2 to 2^-150.
constexpr Ext kPio2a = 0x1921FB54442Dp-44L;
constexpr Ext kPio2b = 0x308D313198A3p-93L;
constexpr Ext kPio2c = -0x7F23E32ED6FDBp-147L;
constexpr Ext kTwoOverPi = 0.636619772367581343075535053490057448L;
// Below this the short reduction keeps the reduced argument to the 64-bit
// significand; above it (and for infinities and NaN) the C runtime reduces.
constexpr Ext kShortLimit = 131072.0L;

// Taylor series on |r| <= pi/4 (plus a rounding margin): the first left-out
// terms are below 2^-66 relative. Both are evaluated in Estrin's scheme in
// z = r^2 (the x87 unit is latency bound), which costs a few units of the
// 64-bit significand at most, far below a double's last place.
struct SinCosPoly {
  Ext s, c;
};

inline SinCosPoly sinCosPoly(Ext r) {
  const Ext z = r * r, z2 = z * z, z4 = z2 * z2;
  // sin r = r + r z (s0 + s1 z + ... + s8 z^8), s_k = (-1)^(k+1)/(2k+3)!
  const Ext s01 = -1.0L / 6.0L + (1.0L / 120.0L) * z;
  const Ext s23 = -1.0L / 5040.0L + (1.0L / 362880.0L) * z;
  const Ext s45 = -1.0L / 39916800.0L + (1.0L / 6227020800.0L) * z;
  const Ext s67 = -1.0L / 1307674368000.0L + (1.0L / 355687428096000.0L) * z;
  const Ext s8 = -1.0L / 121645100408832000.0L;
  const Ext sp = (s01 + s23 * z2) + ((s45 + s67 * z2) + s8 * z4) * z4;
  // cos r = 1 - z (c0 + c1 z + ... + c8 z^8), c_k = (-1)^k/(2k+2)!
  const Ext c01 = 0.5L - (1.0L / 24.0L) * z;
  const Ext c23 = 1.0L / 720.0L - (1.0L / 40320.0L) * z;
  const Ext c45 = 1.0L / 3628800.0L - (1.0L / 479001600.0L) * z;
  const Ext c67 = 1.0L / 87178291200.0L - (1.0L / 20922789888000.0L) * z;
  const Ext c8 = 1.0L / 6402373705728000.0L;
  const Ext cp = (c01 + c23 * z2) + ((c45 + c67 * z2) + c8 * z4) * z4;
  return {r + r * (z * sp), 1.0L - z * cp};
}

}  // namespace

void own_ovks_sincosl_scalar(Ext* s, Ext* c, Ext x) {
  const Ext a = __builtin_fabsl(x);
  if (!(a < kShortLimit)) {
    *s = __builtin_sinl(x);
    *c = __builtin_cosl(x);
    return;
  }
  // Nearest quadrant count (rounding to nearest under the callers' x87
  // state): the shifter 3 2^62 leaves it in the low significand bits, and
  // r = |x| - j pi/2.
  constexpr Ext kShifter = 0x3p62L;
  const Ext shifted = a * kTwoOverPi + kShifter;
  const Ext jf = shifted - kShifter;
  const Ext r = ((a - jf * kPio2a) - jf * kPio2b) - jf * kPio2c;
  const SinCosPoly pv = sinCosPoly(r);
  const Ext ps = pv.s, pc = pv.c;
  std::uint64_t mant;
  std::memcpy(&mant, &shifted, sizeof mant);
  const unsigned j = static_cast<unsigned>(mant) & 3;
  Ext sv = (j & 1) ? pc : ps;
  Ext cv = (j & 1) ? ps : pc;
  if (j == 1 || j == 2) cv = -cv;
  if (j >= 2) sv = -sv;
  *s = __builtin_signbit(x) ? -sv : sv;
  *c = cv;
}

void own_ovks_sinhcoshl_scalar(Ext* sh, Ext* ch, Ext x) {
  const Ext a = __builtin_fabsl(x);
  Ext s, k;
  if (a >= 64) {
    // e^-a is below 2^-184 of e^a.
    const Ext e = __builtin_expl(a);
    s = 0.5L * e;
    k = s;
  } else {
    // t = e^a - 1 keeps sinh accurate for small a.
    const Ext t = __builtin_expm1l(a);
    const Ext e = t + 1;
    const Ext inv = 1 / e;
    s = 0.5L * (t + t * inv);
    k = 0.5L * (e + inv);
  }
  if (a != a) {
    s = x;
    k = x;
  }
  *sh = __builtin_signbit(x) ? -s : s;
  *ch = k;
}

}  // namespace ovk::vm::xl
