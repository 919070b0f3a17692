// Alpha compositing of 16s, 32s, 32u and 32f images (AC4, AC1 with
// per-pixel alpha; C1 with constant opacities): every AlphaOp bit for bit
// against a plain model of each code's formula, the 16s Xor grouping (eight
// pixels together, the rest and overlapping rows alone), in place, the
// worked values and the check order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "image/image_util.h"
#include "ovki.h"

namespace {

using i64 = int64_t;
using u64 = uint64_t;

// Builds a float from its exact bit pattern, so a constant or a NaN payload reaches the test
// without passing through decimal conversion. The memcpy copies the four bytes as they are; a cast
// would convert the integer's value instead.
float fl(uint32_t b) {
  float f;
  std::memcpy(&f, &b, 4);
  return f;
}

// ---- 16s -------------------------------------------------------------------
namespace s16 {
const int M = 32767;
// K1 is 2^-15 * (1 + 2^-15), the float next to 1/32767, and K2 is 2^-30 * (1 + 2^-14), next to
// 1/32767^2. They are given as bits because the comparisons are bitwise, and a neighbouring float
// would move results that lie near a rounding tie.
const float K1 = fl(0x38000100), K2 = fl(0x30800200);
// Adds through uint32_t so that an overflow wraps instead of being undefined. Full-range alphas do
// reach it: with a1 = a2 = -32768, (M - a1) * a2 is -2147450880, and the sum inside fold comes to
// -2147500031, below the int32_t range.
int32_t wadd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
// Divides by 32767 using shifts only: adding t >> 15 before the final shift makes up for dividing
// by 32768. The caller has to add the rounding half of 16384 first, as div does.
int32_t fold(int32_t t) { return wadd(t, t >> 15) >> 15; }
// Rounded p / 32767. For p = 16383, t is 32767, t >> 15 is 0 and the result is 0; for p = 16384, t
// is 32768, the correction is 1 and the result is 1. The full product 32767 * 32767 gives 32767.
int32_t div(int32_t p) { return fold(wadd(p, 16384)); }
// Keeps the low 16 bits, so an out-of-range result wraps. Which codes wrap with low and which
// clamp with sat is part of the expected behaviour, so the two can't be swapped.
int16_t low(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
int16_t sat(int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }
// Rounds to nearest with ties to even, as nearbyint does in the default rounding mode. The negated
// range test also catches NaN; such values give INT32_MIN, whose low 16 bits are 0, so low(rne(v))
// turns an out-of-range float into 0.
int32_t rne(float v) {
  if (!(v >= -2147483648.0f && v < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::nearbyint(v));
}
// Clamps before rounding, so a large value ends at the type's limit and not at the 0 that
// low(rne(v)) would give.
int16_t satr(float v) { return static_cast<int16_t>(rne(std::clamp(v, -32768.0f, 32767.0f))); }
float f(int32_t v) { return static_cast<float>(v); }

// Alpha-only model for codes 0 to 5; the caller reduces the premultiplied codes to these with op %
// 6. Code 5 is the one that saturates, the computed codes 0, 1, 2 and 4 wrap, and code 3 returns
// alpha 2 unchanged.
int16_t ac1(int k, int32_t a1, int32_t a2) {
  switch (k) {
    case 0: return low(a1 + div((M - a1) * a2));
    case 1: return low(div(a1 * a2));
    case 2: return low(div(a1 * (M - a2)));
    case 3: return static_cast<int16_t>(a2);
    // The inner fma forms (M - a1) * a2 + 16384, rounded once to float; the outer one adds a1 * (M
    // - a2) with one more rounding. The sum is then truncated and folded, so changing the nesting
    // can change the low bits.
    case 4: return low(fold(static_cast<int32_t>(std::trunc(std::fma(f(a1), f(M - a2), std::fma(f(M - a1), f(a2), 16384.0f))))));
    default: return sat(a1 + a2);
  }
}

// Channel c of the AC4 result (c = 3 the alpha); alone: pixel done singly.
int16_t ac4(int op, const int16_t* p, const int16_t* q, int c, bool alone) {
  // p is the pixel of source 1 and q that of source 2, alpha last. Codes 0 to 5 weight the colours
  // by their own alpha, while 6 to 11 take them as already multiplied.
  const int32_t a1 = p[3], a2 = q[3];
  const bool al = c == 3;
  const int32_t x1 = p[c], x2 = q[c];
  switch (op) {
    case 0: {
      // The integer product is rounded to a 24-bit float before use. Alpha here goes through that
      // float and a truncation, whereas code 6 divides the exact integer, so the two alpha paths
      // must stay separate even though the formula is the same.
      const float w = f((M - a1) * a2);
      return al ? low(a1 + fold(static_cast<int32_t>(std::trunc(w + 16384.0f))))
                : low(rne(std::fma(w * K1, f(x2), f(a1 * x1)) * K1));
    }
    case 1:
    case 2: {
      const float w = op == 1 ? f(a2 * a1) : f((M - a2) * a1);
      // The weight is scaled by K2 before it meets the colour. Writing (f(x1) * w) * K2 is equal
      // on paper but rounds at other places and would fail the bitwise comparison.
      return al ? low(fold(static_cast<int32_t>(std::trunc(w + 16384.0f)))) : low(rne(f(x1) * (w * K2)));
    }
    case 3: return al ? static_cast<int16_t>(a2) : low(rne((f(a2) * K2) * std::fma(f(M - a1), f(x2), f(a1 * x1))));
    case 4: {
      const float w1 = f(a1 * (M - a2)), w2 = f(a2 * (M - a1));
      if (al) return low(rne((w1 + w2) * K1));
      // A lone pixel rounds both products and then adds them; a grouped one keeps w1 * x1 exact
      // inside the fma. That last-bit difference decides cases near a tie, as the 7191 and 7190 in
      // WorkedValues16s show.
      const float v = alone ? w1 * f(x1) + w2 * f(x2) : std::fma(w1, f(x1), w2 * f(x2));
      return low(rne(v * K2));
    }
    case 5: return al ? sat(a1 + a2) : satr(std::fma(f(a2), f(x2), f(a1 * x1)) * K1);
    // The same source-over sum is finished in two ways: alpha wraps, while a colour saturates,
    // because a premultiplied colour may exceed what its alpha allows and push the sum past 32767.
    case 6: return al ? low(a1 + div((M - a1) * a2)) : sat(x1 + div((M - a1) * x2));
    case 7: return low(div(x1 * a2));
    case 8: return low(div(x1 * (M - a2)));
    case 9: return al ? static_cast<int16_t>(a2) : satr(std::fma(f(a2), f(x1), f((M - a1) * x2)) * K1);
    case 10: {
      if (al) return low(rne(std::fma(f(M - a2), f(a1), f((M - a1) * a2)) * K1));
      // For a lone pixel channel 1 alone swaps its operands: the source 2 product stays exact in
      // the fma and the source 1 product is rounded first. Channels 0 and 2 keep the grouped form.
      const float v = alone && c == 1 ? std::fma(f(M - a1), f(x2), f((M - a2) * x1))
                                      : std::fma(f(M - a2), f(x1), f((M - a1) * x2));
      return satr(v * K1);
    }
    default: return sat(x1 + x2);
  }
}

// Model for one channel with constant opacities a1 and a2 and samples s1 and s2. The formulas
// match the colour branches of ac4, but several group their factors differently, so neither
// function can be written in terms of the other.
int16_t c1(int op, int32_t a1, int32_t a2, int32_t s1, int32_t s2) {
  switch (op) {
    case 0: {
      // The fma computes 1 - a1 * K1 with one rounding. For a1 = 32767 this leaves 2^-30 and not
      // 0, because K1 is slightly off 1/32767; the remainder is too small to disturb the opaque
      // case, where the result is still s1.
      const float k = std::fma(f(a1), -K1, 1.0f) * f(a2);
      return low(rne(std::fma(k, f(s2), f(a1 * s1)) * K1));
    }
    case 1: return low(rne(f(s1) * ((f(a1) * K2) * f(a2))));
    case 2: return low(rne(f(s1) * ((f(a1) * K2) * f(M - a2))));
    case 3: return low(rne(std::fma(f(M - a1), f(s2), f(a1 * s1)) * (f(a2) * K2)));
    case 4: return low(rne(std::fma(f((M - a1) * a2), f(s2), f((M - a2) * a1) * f(s1)) * K2));
    case 5: return satr(std::fma(f(a2), f(s2), f(a1 * s1)) * K1);
    // Codes 6 and 11 use a1 alone or no opacity at all, and 7 and 8 use only a2, so the tests can
    // pass arbitrary values for the opacity that is not used.
    case 6: return sat(s1 + div((M - a1) * s2));
    case 7: return low(div(s1 * a2));
    case 8: return low(div(s1 * (M - a2)));
    case 9: return satr(std::fma(f(M - a1), f(s2), f(s1 * a2)) * K1);
    case 10: return satr(std::fma(f(M - a1), f(s2), f((M - a2) * s1)) * K1);
    default: return sat(s1 + s2);
  }
}
}  // namespace s16

// ---- 32s and 32u -----------------------------------------------------------
namespace w32 {
// Both maxima are exact in double. Products of two samples can need about 64 bits, more than the
// 53 a double holds, so the order of the multiplications below affects the result.
const double Ms = 2147483647.0, Mu = 4294967295.0;
const double k1s = 1.0 / Ms, k1u = 1.0 / Mu;
const double k2s = 0x1.00000004p-62, k2u = 0x1.00000002p-64;  // 1/M^2 correctly rounded
// Division by 2^31 - 1 that treats the signs differently. Non-negative input is rounded with the
// shift-style correction of s16::fold. Negative input gets the same positive half and is then
// truncated toward zero, so exact quotients move up by one: p = -M gives -1073741823 / M = 0, and
// p = -2^31 * M gives -2147483647.
i64 divS(i64 p) {
  if (p >= 0) {
    const i64 t = p + (i64{1} << 30);
    return (t + t / (i64{1} << 31)) / (i64{1} << 31);
  }
  return (p + (i64{1} << 30)) / 2147483647;
}
u64 divU(u64 p) {
  // floor((P + 2^31) / N), as a 128-bit quotient.
  return static_cast<u64>((static_cast<unsigned __int128>(p) + (u64{1} << 31)) / 4294967295u);
}
int32_t wrap(i64 v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
int32_t sat(i64 v) { return static_cast<int32_t>(std::clamp<i64>(v, INT32_MIN, INT32_MAX)); }
uint32_t satU(i64 v) { return static_cast<uint32_t>(std::clamp<i64>(v, 0, 4294967295LL)); }
// Out-of-range values and NaN become INT32_MIN, with the range tested after rounding. Codes that
// use rnd and not rndC therefore jump to the lowest value on a positive overflow instead of
// stopping at the maximum.
int32_t rnd(double v) {
  const double r = std::nearbyint(v);
  return r >= -2147483648.0 && r <= 2147483647.0 ? static_cast<int32_t>(r) : INT32_MIN;
}
// Clamps first, so overflow ends at the nearer limit. Among the colour formulas below, codes 5 and
// 10 use it.
int32_t rndC(double v) { return rnd(std::max(std::min(v, Ms), -2147483648.0)); }
// Unsigned results clamp at both ends, which also keeps the final cast within the range of
// uint32_t.
uint32_t rndU(double v) {
  const double r = std::nearbyint(v);
  return r <= 0 ? 0u : r >= Mu ? 4294967295u : static_cast<uint32_t>(r);
}
double d(i64 v) { return static_cast<double>(v); }

// One channel of the 32s AC4 result. Alphas may be negative, so M - a1 can reach 2^32 - 1 and is
// held in 64 bits before it becomes a double.
int32_t ac4s(int op, const int32_t* p, const int32_t* q, int c) {
  const i64 a1 = p[3], a2 = q[3], M = 2147483647;
  const bool al = c == 3;
  const i64 x1 = p[c], x2 = q[c];
  const double n1 = d(M - a1), n2 = d(M - a2);
  switch (op) {
    case 0: {
      const double P = n1 * d(a2);
      // Alpha divides the product after its trip through double, so bits beyond 53 are lost; code
      // 6 divides the exact 64-bit product and can differ in the last place.
      return al ? wrap(a1 + divS(static_cast<i64>(P))) : rnd((d(a1) * d(x1) + (P * k1s) * d(x2)) * k1s);
    }
    case 1:
    case 2: {
      const double P = op == 1 ? d(a1) * d(a2) : n2 * d(a1);
      return al ? wrap(divS(static_cast<i64>(P))) : rnd(d(x1) * (P * k2s));
    }
    case 3: return al ? static_cast<int32_t>(a2) : rnd((d(a2) * k2s) * (d(a1) * d(x1) + n1 * d(x2)));
    case 4: {
      const double A = n2 * d(a1), B = n1 * d(a2);
      return al ? rnd((A + B) * k1s) : rnd((A * d(x1) + B * d(x2)) * k2s);
    }
    case 5: return al ? sat(a1 + a2) : rndC((d(a1) * d(x1) + d(a2) * d(x2)) * k1s);
    case 6: return al ? wrap(a1 + divS((M - a1) * a2)) : sat(x1 + divS((M - a1) * x2));
    case 7: return wrap(divS(x1 * a2));
    case 8: return wrap(divS(x1 * (M - a2)));
    // Code 9 rounds without clamping here, while the 16s model clamps the same code with satr;
    // code 10 on the next line does clamp.
    case 9: return al ? static_cast<int32_t>(a2) : rnd((n1 * d(x2) + d(a2) * d(x1)) * k1s);
    case 10: return al ? rnd((n2 * d(a1) + n1 * d(a2)) * k1s) : rndC((n2 * d(x1) + n1 * d(x2)) * k1s);
    default: return sat(x1 + x2);
  }
}
int32_t ac1s(int k, i64 a1, i64 a2) {
  const i64 M = 2147483647;
  switch (k) {
    case 0: return wrap(a1 + divS((M - a1) * a2));
    case 1: return wrap(divS(a1 * a2));
    case 2: return wrap(divS(a1 * (M - a2)));
    case 3: return static_cast<int32_t>(a2);
    case 4: {
      // Below -2^63 (negative alphas) the product converts as -2^63.
      const double p = d(M - a1) * d(a2) + d(a1) * d(M - a2);
      return wrap(divS(p < -0x1p63 ? INT64_MIN : static_cast<i64>(p)));
    }
    default: return sat(a1 + a2);
  }
}
// Constant-opacity 32s model. Code 0 scales a1 before subtracting it from 1, and code 1 scales a1
// by k2s before multiplying by a2, whereas ac4s multiplies the alphas first; each order rounds in
// its own way.
int32_t c1s(int op, i64 a1, i64 a2, i64 s1, i64 s2) {
  const i64 M = 2147483647;
  const double n1 = d(M - a1), n2 = d(M - a2), x = d(s1), y = d(s2);
  switch (op) {
    case 0: return rnd((d(a1) * x + ((1.0 - d(a1) * k1s) * d(a2)) * y) * k1s);
    case 1: return rnd(x * ((d(a1) * k2s) * d(a2)));
    case 2: return rnd(x * ((d(a1) * k2s) * n2));
    case 3: return rnd((d(a2) * k2s) * (d(a1) * x + n1 * y));
    case 4: return rnd(((n2 * d(a1)) * x + (n1 * d(a2)) * y) * k2s);
    case 5: return rndC((d(a1) * x + d(a2) * y) * k1s);
    case 6: return sat(s1 + divS((M - a1) * s2));
    case 7: return wrap(divS(s1 * a2));
    case 8: return wrap(divS(s1 * (M - a2)));
    case 9: return rnd((d(a2) * x + n1 * y) * k1s);
    case 10: return rndC((n2 * x + n1 * y) * k1s);
    default: return sat(s1 + s2);
  }
}

// One channel of the 32u AC4 result. Alphas cannot exceed N, so N - a1 never goes below zero.
// Alpha of codes 0, 1 and 2 is exact integer arithmetic here, unlike ac4s, which passes the
// product through double.
uint32_t ac4u(int op, const uint32_t* p, const uint32_t* q, int c) {
  const u64 a1 = p[3], a2 = q[3], N = 4294967295u;
  const bool al = c == 3;
  const u64 x1 = p[c], x2 = q[c];
  const double da1 = static_cast<double>(a1), da2 = static_cast<double>(a2), n1 = static_cast<double>(N - a1),
               n2 = static_cast<double>(N - a2), y1 = static_cast<double>(x1), y2 = static_cast<double>(x2);
  switch (op) {
    case 0: return al ? static_cast<uint32_t>(a1 + divU((N - a1) * a2)) : rndU((da1 * y1 + (n1 * (da2 * k1u)) * y2) * k1u);
    case 1: return al ? static_cast<uint32_t>(divU(a1 * a2)) : rndU(y1 * ((da2 * k2u) * da1));
    case 2: return al ? static_cast<uint32_t>(divU(a1 * (N - a2))) : rndU(y1 * ((n2 * k2u) * da1));
    case 3: return al ? static_cast<uint32_t>(a2) : rndU(((da1 * da2) * y1 + (n1 * da2) * y2) * k2u);
    case 4: {
      const double A = n2 * da1, B = n1 * da2;
      return al ? rndU((A + B) * k1u) : rndU((A * y1 + B * y2) * k2u);
    }
    case 5: return al ? satU(static_cast<i64>(a1 + a2)) : rndU((da1 * y1 + da2 * y2) * k1u);
    // The sum can reach 2N, about 2^33, so it is formed in 64 bits and clamped afterwards; the
    // cast to i64 loses nothing at that size.
    case 6: return al ? static_cast<uint32_t>(a1 + divU((N - a1) * a2)) : satU(static_cast<i64>(x1 + divU((N - a1) * x2)));
    case 7: return static_cast<uint32_t>(divU(x1 * a2));
    case 8: return static_cast<uint32_t>(divU(x1 * (N - a2)));
    case 9: return al ? static_cast<uint32_t>(a2) : rndU((n1 * y2 + da2 * y1) * k1u);
    // No separate alpha branch is needed: for c = 3, y1 and y2 are the alphas themselves and the
    // formula becomes the alpha Xor.
    case 10: return rndU((n2 * y1 + n1 * y2) * k1u);
    default: return satU(static_cast<i64>(x1 + x2));
  }
}
uint32_t ac1u(int k, u64 a1, u64 a2) {
  const u64 N = 4294967295u;
  switch (k) {
    case 0: return static_cast<uint32_t>(a1 + divU((N - a1) * a2));
    case 1: return static_cast<uint32_t>(divU(a1 * a2));
    case 2: return static_cast<uint32_t>(divU(a1 * (N - a2)));
    case 3: return static_cast<uint32_t>(a2);
    // Xor goes through double and clamps, where ac1s converts the double sum to an integer and
    // uses divS.
    case 4: return rndU((static_cast<double>(N - a1) * static_cast<double>(a2) + static_cast<double>(a1) * static_cast<double>(N - a2)) * k1u);
    default: return satU(static_cast<i64>(a1 + a2));
  }
}
uint32_t c1u(int op, u64 a1, u64 a2, u64 s1, u64 s2) {
  const u64 N = 4294967295u;
  const double da1 = static_cast<double>(a1), da2 = static_cast<double>(a2), n1 = static_cast<double>(N - a1),
               n2 = static_cast<double>(N - a2), x = static_cast<double>(s1), y = static_cast<double>(s2);
  switch (op) {
    // The factor n1 is scaled first and then multiplied by da2; ac4u scales da2 instead. The
    // values are equal on paper but not in their last bits.
    case 0: return rndU((da1 * x + ((n1 * k1u) * da2) * y) * k1u);
    case 1: return rndU(x * ((da1 * k2u) * da2));
    case 2: return rndU(x * ((da1 * k2u) * n2));
    case 3: return rndU((da2 * k2u) * (da1 * x + n1 * y));
    case 4: return rndU(((n2 * da1) * x + (n1 * da2) * y) * k2u);
    case 5: return rndU((da1 * x + da2 * y) * k1u);
    case 6: return satU(static_cast<i64>(s1 + divU((N - a1) * s2)));
    case 7: return static_cast<uint32_t>(divU(s1 * a2));
    case 8: return static_cast<uint32_t>(divU(s1 * (N - a2)));
    case 9: return rndU((da2 * x + n1 * y) * k1u);
    case 10: return rndU((n2 * x + n1 * y) * k1u);
    default: return satU(static_cast<i64>(s1 + s2));
  }
}
}  // namespace w32

// ---- 32f -------------------------------------------------------------------
namespace f32 {
// D and S mark where a step is done in double and where it is rounded back to float. Their
// placement is part of each formula, since every S is one rounding.
double D(float v) { return v; }
float S(double v) { return static_cast<float>(v); }
// The float model neither clamps nor rounds to integers, so results above 1, negative zeros and
// NaNs pass through. The complement 1 - a is taken in double for some codes and in float for codes
// 8 and 10.
float ac4(int op, const float* p, const float* q, int c) {
  const float a1 = p[3], a2 = q[3];
  const bool al = c == 3;
  const float s1 = p[c], s2 = q[c];
  switch (op) {
    case 0: {
      const float w = S((1.0 - D(a1)) * D(a2));
      return al ? a1 + w : a1 * s1 + w * s2;
    }
    case 1: return al ? a1 * a2 : (a1 * a2) * s1;
    case 2: {
      const float w = S((1.0 - D(a2)) * D(a1));
      return al ? w : w * s1;
    }
    case 3: return al ? a2 : std::fma(S((1.0 - D(a1)) * D(a2)), s2, (a1 * a2) * s1);
    case 4: {
      const float u = S((1.0 - D(a2)) * D(a1)), w = S((1.0 - D(a1)) * D(a2));
      return al ? u + w : u * s1 + w * s2;
    }
    case 5: return al ? a1 + a2 : std::fma(a2, s2, a1 * s1);
    // Alpha needs no branch, as s1 and s2 are the alphas when c is 3. The whole sum stays in
    // double and is rounded once, while code 0 rounds w to float before adding it.
    case 6: return S(D(s1) + (1.0 - D(a1)) * D(s2));
    case 7: return al ? a2 * a1 : a2 * s1;
    case 8: return (1.0f - a2) * s1;
    case 9: return al ? a2 : S((1.0 - D(a1)) * D(s2) + D(a2 * s1));
    case 10: return std::fma(1.0f - a2, s1, (1.0f - a1) * s2);
    default: return s1 + s2;
  }
}
float ac1(int k, float a1, float a2) {
  switch (k) {
    case 0: return S(D(a1) + (1.0 - D(a1)) * D(a2));
    case 1: return a1 * a2;
    case 2: return S((1.0 - D(a2)) * D(a1));
    case 3: return a2;
    // Algebraically a1 * (1 - a2) + a2 * (1 - a1), rearranged to a1 + a2 * (1 - 2 * a1). For a1 =
    // a2 = 0.5 it gives 0.5.
    case 4: return S(D(a1) + D(a2) * (1.0 - 2.0 * D(a1)));
    default: return a1 + a2;
  }
}
float c1(int op, float a1, float a2, float s1, float s2) {
  // The complements stay in double for the whole formula, but products such as a2 * s2 are formed
  // in float before being widened, which rounds them once more.
  const double n1 = 1.0 - D(a1), n2 = 1.0 - D(a2);
  switch (op) {
    case 0: return S(n1 * D(a2 * s2) + D(a1 * s1));
    case 1: return (a1 * a2) * s1;
    case 2: return S(n2 * D(a1 * s1));
    case 3: return S(n1 * D(a2 * s2) + D((a1 * a2) * s1));
    case 4: return S(n1 * D(a2 * s2) + n2 * D(a1 * s1));
    case 5: return std::fma(a2, s2, a1 * s1);
    case 6: return S(D(s1) + n1 * D(s2));
    case 7: return a2 * s1;
    case 8: return S(n2 * D(s1));
    case 9: return S(n1 * D(s2) + D(a2 * s1));
    case 10: return S(n1 * D(s2) + n2 * D(s1));
    default: return s1 + s2;
  }
}
}  // namespace f32

// Samples of every class: the opacity range with its ends, and the whole
// type range (16s, 32s, 32u); 32f opacities in [0, 1] and beyond.
template <class T>
std::vector<T> samples(size_t n, uint64_t seed) {
  // A fixed seed makes the data repeatable. The low three bits choose the class: one in eight each
  // for zero, the maximum and the wide range, and the other five for the normal opacity range.
  std::mt19937_64 g(seed);
  std::vector<T> v(n);
  for (auto& x : v) {
    const uint64_t b = g();
    if constexpr (std::is_same_v<T, float>) {
      // The top 24 bits times 2^-24 give a value in [0, 1) without rounding; 3 * u - 1 stretches
      // it over about -1 to 2.
      const float u = static_cast<float>(b >> 40) * 0x1p-24f;
      x = b % 8 == 0 ? 0.0f : b % 8 == 1 ? 1.0f : b % 8 == 2 ? 3.0f * u - 1.0f : u;
    } else {
      const T top = std::is_same_v<T, int16_t> ? T(32767) : std::is_same_v<T, int32_t> ? T(2147483647) : T(4294967295u);
      if (b % 8 == 0) x = 0;
      else if (b % 8 == 1) x = top;
      else if (b % 8 == 2) x = static_cast<T>(b >> 7);  // any bits, negatives included
      else x = static_cast<T>((b >> 8) % (static_cast<u64>(top) + 1));
    }
  }
  return v;
}

template <class T>
bool same(T a, T b) {
  // Compares bytes, so 0.0f and -0.0f differ and a NaN equals itself only with the same payload.
  // The == operator would get both of these the other way round.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Ties the five entry points for one sample type to the three models that predict them, so
// everyOperation can be written once. The in-place forms, ac4i and c1i, take source 2 as the
// destination.
template <class T>
struct Type {
  StatusCode (*ac4)(const T*, int, const T*, int, T*, int, ImageSize, AlphaOp);
  StatusCode (*ac4i)(const T*, int, T*, int, ImageSize, AlphaOp);
  StatusCode (*ac1)(const T*, int, const T*, int, T*, int, ImageSize, AlphaOp);
  StatusCode (*c1)(const T*, int, T, const T*, int, T, T*, int, ImageSize, AlphaOp);
  StatusCode (*c1i)(const T*, int, T, T*, int, T, ImageSize, AlphaOp);
  // Model arguments are the operation, the two pixels, the channel and the lone-pixel flag. Only
  // the 16s model reads the flag; the lambdas for the other types drop it.
  T (*mAC4)(int, const T*, const T*, int, bool);
  T (*mAC1)(int, T, T);
  T (*mC1)(int, T, T, T, T);
};

const Type<int16_t> kS16 = {ovkiAlphaComp_16s_AC4R, ovkiAlphaComp_16s_AC4IR, ovkiAlphaComp_16s_AC1R, ovkiAlphaCompC_16s_C1R,
                            ovkiAlphaCompC_16s_C1IR, s16::ac4,
                            [](int k, int16_t a, int16_t b) { return s16::ac1(k, a, b); },
                            [](int op, int16_t a1, int16_t a2, int16_t x, int16_t y) { return s16::c1(op, a1, a2, x, y); }};
const Type<int32_t> kS32 = {ovkiAlphaComp_32s_AC4R, ovkiAlphaComp_32s_AC4IR, ovkiAlphaComp_32s_AC1R, ovkiAlphaCompC_32s_C1R,
                            ovkiAlphaCompC_32s_C1IR,
                            [](int op, const int32_t* p, const int32_t* q, int c, bool) { return w32::ac4s(op, p, q, c); },
                            [](int k, int32_t a, int32_t b) { return w32::ac1s(k, a, b); },
                            [](int op, int32_t a1, int32_t a2, int32_t x, int32_t y) { return w32::c1s(op, a1, a2, x, y); }};
const Type<uint32_t> kU32 = {ovkiAlphaComp_32u_AC4R, ovkiAlphaComp_32u_AC4IR, ovkiAlphaComp_32u_AC1R, ovkiAlphaCompC_32u_C1R,
                             ovkiAlphaCompC_32u_C1IR,
                             [](int op, const uint32_t* p, const uint32_t* q, int c, bool) { return w32::ac4u(op, p, q, c); },
                             [](int k, uint32_t a, uint32_t b) { return w32::ac1u(k, a, b); },
                             [](int op, uint32_t a1, uint32_t a2, uint32_t x, uint32_t y) { return w32::c1u(op, a1, a2, x, y); }};
const Type<float> kF32 = {ovkiAlphaComp_32f_AC4R, ovkiAlphaComp_32f_AC4IR, ovkiAlphaComp_32f_AC1R, ovkiAlphaCompC_32f_C1R,
                          ovkiAlphaCompC_32f_C1IR,
                          [](int op, const float* p, const float* q, int c, bool) { return f32::ac4(op, p, q, c); },
                          f32::ac1, f32::c1};

template <class T>
void everyOperation(const Type<T>& t, bool splitsXor) {
  // Covers the twelve operations with widths on either side of the group of eight: 7 has only
  // leftovers, 8 has none, 17 leaves one and 26 leaves two.
  for (int op = 0; op < 12; ++op)
    for (int w : {1, 7, 8, 9, 17, 26}) {
      // Each row has one element more than its 4 * w samples. The extra one is filled with 77 and
      // shows a write past the end of the row; steps are passed in bytes.
      const int h = 2, stepE = 4 * w + 1, step = stepE * static_cast<int>(sizeof(T));
      const ImageSize roi{w, h};
      auto a = samples<T>(stepE * h, op * 50 + w), b = samples<T>(stepE * h, op * 50 + w + 9), bi = b;
      std::vector<T> d(stepE * h, T(77));
      ASSERT_EQ(t.ac4(a.data(), step, b.data(), step, d.data(), step, roi, op), StatusOk);
      ASSERT_EQ(t.ac4i(a.data(), step, bi.data(), step, roi, op), StatusOk);
      const bool xorCode = op == 4 || op == 10;
      for (int r = 0; r < h; ++r) {
        for (int x = 0; x < w; ++x)
          for (int c = 0; c < 4; ++c) {
            const int i = r * stepE + 4 * x;
            // Pixels from the last multiple of eight onward are done singly: for w = 26 these are
            // x = 24 and 25, and for w = 7 the whole row. The flag changes only codes 4 and 10 in
            // the model.
            const bool alone = splitsXor && x >= w - w % 8;
            ASSERT_TRUE(same(d[i + c], t.mAC4(op, &a[i], &b[i], c, alone))) << "AC4 op=" << op << " w=" << w << " x=" << x << " c=" << c;
            // In place: overlapping rows make every Xor pixel alone.
            ASSERT_TRUE(same(bi[i + c], t.mAC4(op, &a[i], &b[i], c, alone || (splitsXor && xorCode)))) << "in place op=" << op;
          }
        ASSERT_TRUE(same(d[r * stepE + 4 * w], T(77)));
      }
      // Alpha-only rows: code k and k + 6 alike.
      std::vector<T> m(stepE * h, T(77));
      // The same buffers are read as one-channel rows 4 * w wide, so former colour samples now
      // serve as alphas too.
      ASSERT_EQ(t.ac1(a.data(), step, b.data(), step, m.data(), step, ImageSize{4 * w, h}, op), StatusOk);
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < 4 * w; ++x) {
          const int i = r * stepE + x;
          ASSERT_TRUE(same(m[i], t.mAC1(op % 6, a[i], b[i]))) << "AC1 op=" << op << " x=" << x;
        }
      // Constant opacities: alphas from the samples.
      for (int trial = 0; trial < 3; ++trial) {
        // The remainder keeps the index inside the smallest buffer: at w = 1 there are 10
        // elements, and trial 2 asks for 13 and 15, which become 3 and 5.
        const T a1 = a[(trial * 5 + 3) % a.size()], a2 = b[(trial * 7 + 1) % b.size()];
        std::vector<T> e(stepE * h, T(77));
        // A fresh copy for each trial, because the in-place call overwrites source 2 and the
        // expected values are computed from the original b.
        auto ei = b;
        ASSERT_EQ(t.c1(a.data(), step, a1, b.data(), step, a2, e.data(), step, ImageSize{4 * w, h}, op), StatusOk);
        ASSERT_EQ(t.c1i(a.data(), step, a1, ei.data(), step, a2, ImageSize{4 * w, h}, op), StatusOk);
        for (int r = 0; r < h; ++r)
          for (int x = 0; x < 4 * w; ++x) {
            const int i = r * stepE + x;
            const T want = t.mC1(op, a1, a2, a[i], b[i]);
            ASSERT_TRUE(same(e[i], want)) << "C1 op=" << op << " x=" << x << " got " << +e[i] << " want " << +want;
            ASSERT_TRUE(same(ei[i], want));
          }
      }
    }
}

TEST(ImageAlphaCompWide, EveryOperation16s) { everyOperation(kS16, true); }
TEST(ImageAlphaCompWide, EveryOperation32s) { everyOperation(kS32, false); }
TEST(ImageAlphaCompWide, EveryOperation32u) { everyOperation(kU32, false); }
TEST(ImageAlphaCompWide, EveryOperation32f) { everyOperation(kF32, false); }

template <class T>
T ac4One(StatusCode (*fn)(const T*, int, const T*, int, T*, int, ImageSize, AlphaOp), std::vector<T> p, std::vector<T> q,
         int op, int c) {
  // The steps of 16 bytes hold one pixel of four 4-byte samples, so this helper fits 32s, 32u and
  // 32f but not 16s. It uses EXPECT because a gtest ASSERT cannot be used in a function that
  // returns a value.
  std::vector<T> d(4);
  EXPECT_EQ(fn(p.data(), 16, q.data(), 16, d.data(), 16, ImageSize{1, 1}, op), StatusOk);
  return d[c];
}

TEST(ImageAlphaCompWide, WorkedValues16s) {
  int16_t a1 = 16384, a2 = 32767, o = 0;
  // (32767 - 16384) * 32767 divides to 16383, and 16384 + 16383 = 32767: an opaque source 2 makes
  // the result opaque.
  ASSERT_EQ(ovkiAlphaComp_16s_AC1R(&a1, 2, &a2, 2, &o, 2, ImageSize{1, 1}, AlphaOver), StatusOk);
  EXPECT_EQ(o, 32767);
  int16_t p30 = 30000, p10 = 10000, n30 = -30000, n10 = -10000;
  ASSERT_EQ(ovkiAlphaComp_16s_AC1R(&p30, 2, &p10, 2, &o, 2, ImageSize{1, 1}, AlphaPlus), StatusOk);
  EXPECT_EQ(o, 32767);
  ASSERT_EQ(ovkiAlphaComp_16s_AC1R(&n30, 2, &n10, 2, &o, 2, ImageSize{1, 1}, AlphaPlusPremul), StatusOk);
  EXPECT_EQ(o, -32768);
  int16_t m = -32767, f = 32767;
  ASSERT_EQ(ovkiAlphaComp_16s_AC1R(&m, 2, &f, 2, &o, 2, ImageSize{1, 1}, AlphaIn), StatusOk);
  EXPECT_EQ(o, -32767);
  // Premultiplied Plus: (20000, 20000, 20000, 20000) + (20000, 1, -40, 20000).
  std::vector<int16_t> p = {20000, 20000, 20000, 20000}, q = {20000, 1, -40, 20000}, d(4);
  ASSERT_EQ(ovkiAlphaComp_16s_AC4R(p.data(), 8, q.data(), 8, d.data(), 8, ImageSize{1, 1}, AlphaPlusPremul), StatusOk);
  EXPECT_EQ(d, (std::vector<int16_t>{32767, 20001, 19960, 32767}));
  // Xor: 7191 in a group of eight, 7190 alone (the tie of 7190.5 to even).
  std::vector<int16_t> x1(9 * 4), x2(9 * 4), xd(9 * 4);
  for (int i = 0; i < 9; ++i) {
    x1[4 * i] = x1[4 * i + 1] = x1[4 * i + 2] = 9543, x1[4 * i + 3] = 27640;
    x2[4 * i] = x2[4 * i + 1] = x2[4 * i + 2] = 2144, x2[4 * i + 3] = 3650;
  }
  // Nine pixels make one group of eight and one left over, so xd[0] comes from the group and
  // xd[32], the first channel of pixel 8, is done alone. The exact quotient is about 7190.50046,
  // within one float step of the tie, so the extra rounding decides the result.
  ASSERT_EQ(ovkiAlphaComp_16s_AC4R(x1.data(), 72, x2.data(), 72, xd.data(), 72, ImageSize{9, 1}, AlphaXor), StatusOk);
  EXPECT_EQ(xd[0], 7191);
  EXPECT_EQ(xd[32], 7190);
  ASSERT_EQ(ovkiAlphaComp_16s_AC4IR(x1.data(), 72, x2.data(), 72, ImageSize{9, 1}, AlphaXor), StatusOk);
  EXPECT_EQ(x2[0], 7190);
  // Constant forms.
  int16_t s = 20000, t = 20000;
  // Premultiplied Over with opacity 0 adds source 2 in full: 20000 + 20000 saturates, and the
  // second opacity, 9, has no effect.
  ASSERT_EQ(ovkiAlphaCompC_16s_C1R(&s, 2, 0, &t, 2, 9, &o, 2, ImageSize{1, 1}, AlphaOverPremul), StatusOk);
  EXPECT_EQ(o, 32767);
  int16_t big = 32767;
  ASSERT_EQ(ovkiAlphaCompC_16s_C1R(&big, 2, 5, &t, 2, -32767, &o, 2, ImageSize{1, 1}, AlphaInPremul), StatusOk);
  EXPECT_EQ(o, -32767);
  for (int v : {0, 1, 12345, 32767}) {
    int16_t sv = static_cast<int16_t>(v);
    // Opaque source 1 must come back unchanged for any sample, even though the factor left for
    // source 2 in the model is 2^-30 and not 0.
    ASSERT_EQ(ovkiAlphaCompC_16s_C1R(&sv, 2, 32767, &t, 2, 100, &o, 2, ImageSize{1, 1}, AlphaOver), StatusOk);
    EXPECT_EQ(o, v);
  }
}

TEST(ImageAlphaCompWide, WorkedValues32) {
  const int32_t M = 2147483647;
  // AC4 Plus of opaque M colours clamps; In with a1 = a2 = -2^31 leaves the range: -2^31.
  EXPECT_EQ(ac4One<int32_t>(ovkiAlphaComp_32s_AC4R, {M, M, M, M}, {M, M, M, M}, AlphaPlus, 0), M);
  EXPECT_EQ(ac4One<int32_t>(ovkiAlphaComp_32s_AC4R, {M, 0, 0, INT32_MIN}, {0, 0, 0, INT32_MIN}, AlphaIn, 0), INT32_MIN);
  EXPECT_EQ(ac4One<int32_t>(ovkiAlphaComp_32s_AC4R, {-1, 0, 0, 5}, {0, 0, 0, M}, AlphaInPremul, 0), 0);
  EXPECT_EQ(ac4One<int32_t>(ovkiAlphaComp_32s_AC4R, {INT32_MIN, 0, 0, 5}, {0, 0, 0, M}, AlphaInPremul, 0), INT32_MIN + 1);
  // Alpha-only Xor of two -2^31 alphas: the double sum -2 (2^32 - 1) 2^31
  // leaves the 64-bit range and divides as -2^63.
  int32_t lo = INT32_MIN, o = 0;
  ASSERT_EQ(ovkiAlphaComp_32s_AC1R(&lo, 4, &lo, 4, &o, 4, ImageSize{1, 1}, AlphaXor), StatusOk);
  // The quotient is -4294967297, which does not fit 32 bits; keeping the low 32 bits gives -1.
  EXPECT_EQ(o, static_cast<int32_t>(static_cast<uint32_t>((INT64_MIN + (int64_t{1} << 30)) / 2147483647)));
  int32_t a = M, b = 1;
  ASSERT_EQ(ovkiAlphaComp_32s_AC1R(&a, 4, &b, 4, &o, 4, ImageSize{1, 1}, AlphaPlus), StatusOk);
  EXPECT_EQ(o, M);
  a = 0, b = 123456789;
  ASSERT_EQ(ovkiAlphaComp_32s_AC1R(&a, 4, &b, 4, &o, 4, ImageSize{1, 1}, AlphaOver), StatusOk);
  EXPECT_EQ(o, 123456789);
  const uint32_t N = 4294967295u;
  EXPECT_EQ(ac4One<uint32_t>(ovkiAlphaComp_32u_AC4R, {3000000000u, 0, 0, N}, {5, 5, 5, 5}, AlphaOver, 0), 3000000000u);
  EXPECT_EQ(ac4One<uint32_t>(ovkiAlphaComp_32u_AC4R, {N, N, N, N}, {N, N, N, N}, AlphaPlus, 3), N);
  EXPECT_EQ(ac4One<uint32_t>(ovkiAlphaComp_32u_AC4R, {N, N, N, N}, {N, N, N, N}, AlphaPlus, 0), N);
  EXPECT_EQ(ac4One<uint32_t>(ovkiAlphaComp_32u_AC4R, {17, 4000000000u, 0, 9}, {0, 0, 0, N}, AlphaInPremul, 1), 4000000000u);
  uint32_t s = N, t = N, r = 0;
  // With both opacities 0 each source has full weight, so the sum is 2N and clamps to N.
  ASSERT_EQ(ovkiAlphaCompC_32u_C1R(&s, 4, 0, &t, 4, 0, &r, 4, ImageSize{1, 1}, AlphaXorPremul), StatusOk);
  EXPECT_EQ(r, N);
  s = 2999999999u;
  ASSERT_EQ(ovkiAlphaCompC_32u_C1R(&s, 4, N, &t, 4, 77, &r, 4, ImageSize{1, 1}, AlphaOver), StatusOk);
  EXPECT_EQ(r, 2999999999u);
}

TEST(ImageAlphaCompWide, WorkedValues32f) {
  // Float Plus is not clamped: 0.75 + 0.5 stays 1.25, and the alpha of two opaque pixels is 2.
  EXPECT_EQ(ac4One<float>(ovkiAlphaComp_32f_AC4R, {0.75f, 0, 0, 1}, {0.5f, 0, 0, 1}, AlphaPlus, 0), 1.25f);
  EXPECT_EQ(ac4One<float>(ovkiAlphaComp_32f_AC4R, {0.75f, 0, 0, 1}, {0.5f, 0, 0, 1}, AlphaPlus, 3), 2.0f);
  EXPECT_EQ(ac4One<float>(ovkiAlphaComp_32f_AC4R, {0.3f, 0, 0, 1}, {0.5f, 0, 0, 1}, AlphaOver, 0), 0.3f);
  const float nan = fl(0x7fc00123);
  // Atop copies alpha 2, so the NaN has to arrive with its payload intact. The next line relies on
  // the bitwise comparison as well: -0.3 * (1 - 1) has to be -0.0.
  EXPECT_TRUE(same(ac4One<float>(ovkiAlphaComp_32f_AC4R, {0.3f, 0, 0, 0.5f}, {0.5f, 0, 0, nan}, AlphaAtop, 3), nan));
  EXPECT_TRUE(same(ac4One<float>(ovkiAlphaComp_32f_AC4R, {-0.3f, 0, 0, 0.5f}, {0.5f, 0, 0, 1}, AlphaOutPremul, 0), -0.0f));
}

// Pointers, size, operation; nothing written. The constant forms test
// source 2 although In and Out never read it.
TEST(ImageAlphaCompWide, CheckOrder) {
  ovktest::TestImage<float> a(16, 2), d(16, 2);
  d.buf.snapshot();
  const ImageSize roi{4, 2};
  EXPECT_EQ(ovkiAlphaComp_32f_AC4R(a.data(), 64, a.data(), 64, d.data(), 64, roi, 12), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaComp_32f_AC4R(a.data(), 64, a.data(), 64, d.data(), 64, roi, 255), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaComp_32f_AC1R(a.data(), 64, a.data(), 64, d.data(), 64, roi, -1), StatusBadAlphaOperation);
  // Both the size and the operation are invalid here, and the size error has to win.
  EXPECT_EQ(ovkiAlphaComp_32f_AC4R(a.data(), 64, a.data(), 64, d.data(), 64, ImageSize{0, 2}, 99), StatusBadSize);
  EXPECT_EQ(ovkiAlphaCompC_32f_C1R(a.data(), 64, 1, nullptr, 64, 1, d.data(), 64, roi, AlphaIn), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaCompC_32f_C1IR(a.data(), 64, 1, d.data(), 64, 1, roi, -5), StatusBadAlphaOperation);
  // The integer and 16s calls reuse the same float buffers, so the single unchanged() check at the
  // end covers the destination of every call in this test.
  int32_t* di = reinterpret_cast<int32_t*>(d.data());
  const int32_t* ai = reinterpret_cast<const int32_t*>(a.data());
  EXPECT_EQ(ovkiAlphaComp_32s_AC4IR(ai, 64, di, 64, roi, 12), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompC_32s_C1R(ai, 64, 1, nullptr, 64, 1, di, 64, roi, AlphaIn), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_32s_AC1R(ai, 64, ai, 64, di, 64, ImageSize{0, 1}, 99), StatusBadSize);
  uint32_t* du = reinterpret_cast<uint32_t*>(d.data());
  const uint32_t* au = reinterpret_cast<const uint32_t*>(a.data());
  EXPECT_EQ(ovkiAlphaComp_32u_AC4R(au, 64, au, 64, du, 64, roi, -1), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompC_32u_C1R(au, 64, 1, nullptr, 64, 1, du, 64, roi, AlphaIn), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaCompC_32u_C1IR(au, 64, 1, du, 64, 1, ImageSize{3, 0}, 99), StatusBadSize);
  int16_t* ds = reinterpret_cast<int16_t*>(d.data());
  const int16_t* as = reinterpret_cast<const int16_t*>(a.data());
  // This call has a null destination, a zero width and a bad operation. The next two calls correct
  // one fault at a time, and the reported status moves from pointer to size to operation.
  EXPECT_EQ(ovkiAlphaComp_16s_AC4R(as, 64, as, 64, nullptr, 64, ImageSize{0, 2}, 12), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaComp_16s_AC4R(as, 64, as, 64, ds, 64, ImageSize{0, 2}, 12), StatusBadSize);
  EXPECT_EQ(ovkiAlphaComp_16s_AC1R(as, 64, as, 64, ds, 64, roi, -1), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompC_16s_C1R(as, 64, 1, nullptr, 64, 1, ds, 64, roi, AlphaOut), StatusNullPointer);
  EXPECT_EQ(ovkiAlphaCompC_16s_C1IR(as, 64, 1, ds, 64, 1, roi, 12), StatusBadAlphaOperation);
  EXPECT_TRUE(d.buf.unchanged());
}

}  // namespace
