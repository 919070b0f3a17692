// Sine and cosine of an extended value by one reduction, and sinh and cosh
// by one exponential.
#include "vm/complex/xl.h"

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
// terms are below 2^-66 relative.
inline Ext sinPoly(Ext r) {
  const Ext r2 = r * r;
  Ext p = -1.0L / 121645100408832000.0L;       // -1/19!
  p = p * r2 + 1.0L / 355687428096000.0L;       // 1/17!
  p = p * r2 - 1.0L / 1307674368000.0L;         // -1/15!
  p = p * r2 + 1.0L / 6227020800.0L;            // 1/13!
  p = p * r2 - 1.0L / 39916800.0L;              // -1/11!
  p = p * r2 + 1.0L / 362880.0L;                // 1/9!
  p = p * r2 - 1.0L / 5040.0L;                  // -1/7!
  p = p * r2 + 1.0L / 120.0L;                   // 1/5!
  p = p * r2 - 1.0L / 6.0L;                     // -1/3!
  return r + r * (r2 * p);
}

inline Ext cosPoly(Ext r) {
  const Ext r2 = r * r;
  Ext p = 1.0L / 6402373705728000.0L;           // 1/18!
  p = p * r2 - 1.0L / 20922789888000.0L;        // -1/16!
  p = p * r2 + 1.0L / 87178291200.0L;           // 1/14!
  p = p * r2 - 1.0L / 479001600.0L;             // -1/12!
  p = p * r2 + 1.0L / 3628800.0L;               // 1/10!
  p = p * r2 - 1.0L / 40320.0L;                 // -1/8!
  p = p * r2 + 1.0L / 720.0L;                   // 1/6!
  p = p * r2 - 1.0L / 24.0L;                    // -1/4!
  p = p * r2 + 0.5L;                            // 1/2!
  return 1.0L - r2 * p;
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
  // state) and r = |x| - j pi/2.
  const Ext jf = __builtin_rintl(a * kTwoOverPi);
  const Ext r = ((a - jf * kPio2a) - jf * kPio2b) - jf * kPio2c;
  const Ext ps = sinPoly(r), pc = cosPoly(r);
  const long j = static_cast<long>(jf) & 3;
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
    s = 0.5L * (t + t / e);
    k = 0.5L * (e + 1 / e);
  }
  if (a != a) {
    s = x;
    k = x;
  }
  *sh = __builtin_signbit(x) ? -s : s;
  *ch = k;
}

}  // namespace ovk::vm::xl
