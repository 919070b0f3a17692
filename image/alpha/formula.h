// Alpha compositing of 16s, 32s, 32u and 32f images: per-pixel alpha (AC4,
// alpha-only AC1) and one constant opacity per source (C1). Each of the
// twelve AlphaOp codes has a formula of its own per layout (the
// premultiplied codes are not the plain ones with another flag), and the
// alpha-only rows give code k and k + 6 the same result. Full opacity:
// 32767 (16s), 2^31 - 1 (32s), 2^32 - 1 (32u), 1.0 (32f).
//
// Rounding: 16s works in single precision (each product rounded as formed,
// fused multiply-adds where written) or exact 32-bit integers with the
// Fold15 division; 32s and 32u in double precision rounded once to an
// integer, or exact 64-bit integers with their rounded divisions; 32f in
// single precision S(...) or double precision D(...) rounded once to float.
// Conversions to integers follow the caller's rounding mode (MXCSR is
// neither set nor restored); a rounded 32-bit value out of range is -2^31
// (the conversion instruction's answer, no undefined C++ conversion).
#ifndef OVK_IMAGE_ALPHA_FORMULA_H
#define OVK_IMAGE_ALPHA_FORMULA_H

#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "image/alpha/alpha.h"
#include "signal/frame/element_at.h"

namespace ovk::image::alpha::formula {

using I32 = std::int32_t;
using I64 = std::int64_t;
using U64 = std::uint64_t;

// Rounded conversions in the caller's mode; out of range gives -2^31.
inline I32 rne(float v) { return _mm_cvtss_si32(_mm_set_ss(v)); }
inline I32 rnd(double v) { return _mm_cvtsd_si32(_mm_set_sd(v)); }
// Cuts toward zero in any rounding mode. Callers add 16384.0f beforehand, so the half is already
// in the value when fold15 divides it.
inline I32 trunc(float v) { return _mm_cvttss_si32(_mm_set_ss(v)); }

// ---------------------------------------------------------------- 16s ----
struct S16 {
  using T = std::int16_t;
  using A = std::int16_t;
  static constexpr I32 M = 32767;
  // Tells rowAC4 that ac4 gives codes 4 and 10 a different operation order for pixels done alone.
  static constexpr bool kSplitsXor = true;
  static float k1() { return bits(0x38000100u); }  // nearest 1/32767
  static float k2() { return bits(0x30800200u); }  // nearest 1/32767^2
  // Copies the bit pattern instead of casting a pointer, which would break the aliasing rules.
  static float bits(std::uint32_t b) {
    float f;
    std::memcpy(&f, &b, 4);
    return f;
  }
  // Adds as unsigned so that overflow wraps instead of being undefined. fold15 needs this: trunc
  // can return -2^31, and adding its own shifted value to that leaves the 32-bit range.
  static I32 wrapAdd(I32 a, I32 b) { return static_cast<I32>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); }
  // Divides by 32767 with two shifts: t / 32768 is slightly too small, and adding t >> 15 first
  // makes up the difference. The rounding half must already be in t.
  static I32 fold15(I32 t) { return wrapAdd(t, t >> 15) >> 15; }
  // Adds the half, then folds. p = 16383 gives t = 32767 and result 0; p = 16384 gives t = 32768,
  // then 32769 >> 15 = 1. At full scale 32767 * 32767 comes back as 32767.
  static I32 div(I32 p) { return fold15(wrapAdd(p, 16384)); }
  // Keeps the low 16 bits, so 32768 becomes -32768 and the -2^31 of a failed conversion becomes 0.
  // Use sat16 or satF where a sum can pass full scale.
  static T low16(I32 v) { return static_cast<T>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(v))); }
  static T sat16(I32 v) { return static_cast<T>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
  // sat16(rne(v)): clamped in float first, so a huge v saturates.
  static T satF(float v) { return static_cast<T>(rne(v < -32768.0f ? -32768.0f : v > 32767.0f ? 32767.0f : v)); }
  static float f(I32 v) { return static_cast<float>(v); }

  template <int kOp>
  static T ac1(I32 a1, I32 a2) {
    // The products fit 32 bits even for negative alphas, since M - a1 is at most 65535. Half over
    // half: 16383 * 16384 divides to 8192, and 16384 + 8192 = 24576, three quarters of full
    // opacity.
    if constexpr (kOp == kOver) return low16(a1 + div((M - a1) * a2));
    if constexpr (kOp == kIn) return low16(div(a1 * a2));
    if constexpr (kOp == kOut) return low16(div(a1 * (M - a2)));
    if constexpr (kOp == kAtop) return static_cast<T>(a2);
    // The inner fused step already adds the rounding half, so this calls fold15 directly; going
    // through div would add it twice.
    if constexpr (kOp == kXor) return low16(fold15(trunc(std::fma(f(a1), f(M - a2), std::fma(f(M - a1), f(a2), 16384.0f)))));
    if constexpr (kOp == kPlus) return sat16(a1 + a2);
  }

  // single: the pixel is done one at a time (the last width mod 8 pixels,
  // or every pixel of an overlapping Xor row).
  template <int kCode>
  static void ac4(const I32 x1[4], const I32 x2[4], T d[4], bool single) {
    // Sample 3 is the alpha. Codes 0 to 5 weight a colour by its own alpha, while codes 6 to 11
    // take colours as already multiplied by it.
    const I32 a1 = x1[3], a2 = x2[3];
    const float K1 = k1(), K2 = k2();
    // w is the share of source 2 scaled by M^2, and k brings it back to scale M. With both alphas
    // 16384 and both colours 32767, k is about 8191.75, the sum over M is 24575.75, and nearest
    // rounding stores 24576. The colour is not divided by the result alpha.
    if constexpr (kCode == 0) {
      const float w = f((M - a1) * a2), k = w * K1;
      for (int c = 0; c < 3; ++c) d[c] = low16(rne(std::fma(k, f(x2[c]), f(a1 * x1[c])) * K1));
      // Reuses the float w, already rounded to 24 significant bits, so this is not interchangeable
      // with the exact integer division in ac1.
      d[3] = low16(a1 + fold15(trunc(w + 16384.0f)));
    }
    // Source 2 contributes just its alpha here. w has scale M^2, so colours multiply by w / M^2
    // while the alpha needs one division by M.
    if constexpr (kCode == 1 || kCode == 2) {
      const float w = kCode == 1 ? f(a2 * a1) : f((M - a2) * a1), s = w * K2;
      for (int c = 0; c < 3; ++c) d[c] = low16(rne(f(x1[c]) * s));
      d[3] = low16(fold15(trunc(w + 16384.0f)));
    }
    // The blend inside the brackets has scale M^2 after its products; s supplies the weight a2
    // together with the division by M^2.
    if constexpr (kCode == 3) {
      const float s = f(a2) * K2;
      for (int c = 0; c < 3; ++c) d[c] = low16(rne(s * std::fma(f(M - a1), f(x2[c]), f(a1 * x1[c]))));
      d[3] = static_cast<T>(a2);
    }
    if constexpr (kCode == 4) {
      const float w1 = f(a1 * (M - a2)), w2 = f(a2 * (M - a1));
      for (int c = 0; c < 3; ++c) {
        // Alone, both products are rounded before the addition; in a group the first product
        // enters the sum unrounded. The two can differ in the last bits, so don't merge the
        // branches.
        const float v = single ? w1 * f(x1[c]) + w2 * f(x2[c]) : std::fma(w1, f(x1[c]), w2 * f(x2[c]));
        d[c] = low16(rne(v * K2));
      }
      // The two weights have scale M^2, so one factor of 1/M turns their sum into an alpha.
      d[3] = low16(rne((w1 + w2) * K1));
    }
    // Two opaque sources can add up to twice full scale, so colours and alpha both clamp: 20000 +
    // 20000 gives 32767.
    if constexpr (kCode == 5) {
      for (int c = 0; c < 3; ++c) d[c] = satF(std::fma(f(a2), f(x2[c]), f(a1 * x1[c])) * K1);
      d[3] = sat16(a1 + a2);
    }
    // Exact integers throughout. The colour saturates because x1 may be larger than its alpha
    // allows: x1 = 30000, a1 = 16384, x2 = 32767 adds 16383 and would reach 46383. With
    // non-negative alphas the alpha sum cannot pass 32767, so low16 suffices.
    if constexpr (kCode == 6) {
      for (int c = 0; c < 3; ++c) d[c] = sat16(x1[c] + div((M - a1) * x2[c]));
      d[3] = low16(a1 + div((M - a1) * a2));
    }
    // The loop runs over the alpha too, since premultiplied colours and alpha scale by the same
    // factor.
    if constexpr (kCode == 7)
      for (int c = 0; c < 4; ++c) d[c] = low16(div(x1[c] * a2));
    if constexpr (kCode == 8)
      for (int c = 0; c < 4; ++c) d[c] = low16(div(x1[c] * (M - a2)));
    if constexpr (kCode == 9) {
      for (int c = 0; c < 3; ++c) d[c] = satF(std::fma(f(a2), f(x1[c]), f((M - a1) * x2[c])) * K1);
      d[3] = static_cast<T>(a2);
    }
    if constexpr (kCode == 10) {
      for (int c = 0; c < 3; ++c) {
        // For a lone pixel, channel 1 swaps which product is fused and which is rounded first;
        // channels 0 and 2 keep the grouped order. Keep the asymmetry, as it decides the last
        // bits.
        const float v = single && c == 1 ? std::fma(f(M - a1), f(x2[c]), f((M - a2) * x1[c]))
                                         : std::fma(f(M - a2), f(x1[c]), f((M - a1) * x2[c]));
        d[c] = satF(v * K1);
      }
      // Needs no clamp for alphas in 0..M, where a1 * (M - a2) + a2 * (M - a1) stays within M^2.
      d[3] = low16(rne(std::fma(f(M - a2), f(a1), f((M - a1) * a2)) * K1));
    }
    if constexpr (kCode == 11)
      for (int c = 0; c < 4; ++c) d[c] = sat16(x1[c] + x2[c]);
  }

  // Row function object for constant opacities: the constructor works out what depends on a1 and
  // a2 alone, and operator() then handles one sample at a time. Its formulas round in a different
  // order from those in ac4, so the two can't share code.
  template <int kCode>
  struct Const {
    I32 a1, a2;
    float k = 0, w1 = 0, w2 = 0;
    Const(A x, A y) : a1(x), a2(y) {
      const float K1 = k1(), K2 = k2();
      // Forms 1 - a1 / M in one fused step and then multiplies by a2, where ac4 multiplies the
      // integers first. a1 = 0 gives k = a2, full opacity nearly zero.
      if constexpr (kCode == 0) k = std::fma(f(a1), -K1, 1.0f) * f(a2);
      if constexpr (kCode == 1) k = (f(a1) * K2) * f(a2);
      if constexpr (kCode == 2) k = (f(a1) * K2) * f(M - a2);
      if constexpr (kCode == 3) k = f(a2) * K2;
      // Both weights keep scale M^2; operator() divides after adding the weighted samples.
      if constexpr (kCode == 4) {
        w1 = f((M - a2) * a1);
        w2 = f((M - a1) * a2);
      }
    }
    // For codes 1, 2, 7 and 8 the caller passes s2 = 0 and the formulas ignore it. Code 4 fuses
    // the source 2 product, the opposite of a grouped pixel in ac4. Codes 6 to 11 do not scale s1
    // by a1, and code 11 uses neither opacity.
    T operator()(I32 s1, I32 s2) const {
      const float K1 = k1(), K2 = k2();
      if constexpr (kCode == 0) return low16(rne(std::fma(k, f(s2), f(a1 * s1)) * K1));
      if constexpr (kCode == 1 || kCode == 2) return low16(rne(f(s1) * k));
      if constexpr (kCode == 3) return low16(rne(std::fma(f(M - a1), f(s2), f(a1 * s1)) * k));
      if constexpr (kCode == 4) return low16(rne(std::fma(w2, f(s2), w1 * f(s1)) * K2));
      if constexpr (kCode == 5) return satF(std::fma(f(a2), f(s2), f(a1 * s1)) * K1);
      if constexpr (kCode == 6) return sat16(s1 + div((M - a1) * s2));
      if constexpr (kCode == 7) return low16(div(s1 * a2));
      if constexpr (kCode == 8) return low16(div(s1 * (M - a2)));
      if constexpr (kCode == 9) return satF(std::fma(f(M - a1), f(s2), f(s1 * a2)) * K1);
      if constexpr (kCode == 10) return satF(std::fma(f(M - a1), f(s2), f((M - a2) * s1)) * K1);
      if constexpr (kCode == 11) return sat16(s1 + s2);
    }
  };
};

// ------------------------------------------------------------ 32s, 32u ----
// kSigned: 32s (M = 2^31 - 1, Fold31 division, results wrap or saturate
// in the signed range); else 32u (N = 2^32 - 1, the exact quotient
// floor((P + 2^31) / N), results limited to 0..N).
template <bool kSigned>
struct W32 {
  using T = std::conditional_t<kSigned, std::int32_t, std::uint32_t>;
  using A = T;
  // The formulas here don't depend on grouping, so rowAC4 skips its overlap test and ac4 leaves
  // its last parameter unnamed.
  static constexpr bool kSplitsXor = false;
  // Both limits are below 2^53 and therefore exact as doubles; Mi is the same value for the
  // integer forms.
  static constexpr double M = kSigned ? 2147483647.0 : 4294967295.0;
  static constexpr I64 Mi = kSigned ? 2147483647 : 4294967295LL;
  // 1/M and 1/M^2 correctly rounded (M^2 itself is not a double).
  static double k1() { return kSigned ? 0x1.00000002p-31 : 0x1.00000001p-32; }
  static double kSq() { return kSigned ? 0x1.00000004p-62 : 0x1.00000002p-64; }

  // The rounded division by M of an exact product.
  static I64 div(I64 p) {
    if constexpr (kSigned) {
      // Same two-shift division as fold15, with 31 bits: p = 2147483647 gives t = 3221225471, t >>
      // 31 = 1, result 1. The largest product, (2^32 - 1) * (2^31 - 1), still leaves room in I64
      // for both additions. Negative p takes a real division, which truncates toward zero after
      // the bias is added, where a shift would round down.
      if (p >= 0) {
        const I64 t = p + (I64{1} << 30);
        return (t + (t >> 31)) >> 31;
      }
      return (p + (I64{1} << 30)) / 2147483647;
    } else {
      // Divides by 2^32 - 1 without a division instruction. The + 1 matters when y is an exact
      // multiple: p = 2147483647 gives y = 2^32 - 1, and without it the shift would return 0
      // instead of 1.
      const U64 y = static_cast<U64>(p) + (U64{1} << 31);
      return static_cast<I64>((y + 1 + (y >> 32)) >> 32);
    }
  }
  static U64 divU(U64 p) {  // 32u products reach (2^32 - 1)^2, past I64
    // Even the largest product, (2^32 - 1)^2, leaves room in 64 bits for the half and the
    // correction, and its quotient comes out as 2^32 - 1.
    const U64 y = p + (U64{1} << 31);
    return (y + 1 + (y >> 32)) >> 32;
  }
  // Goes through unsigned types to keep the low 32 bits with defined behaviour for negative
  // values.
  static T wrap(I64 v) { return static_cast<T>(static_cast<std::uint32_t>(static_cast<U64>(v))); }
  // Takes the sum in 64 bits, where two 32-bit samples cannot overflow, and limits it before
  // narrowing.
  static T sat(I64 v) {
    const I64 lo = kSigned ? -2147483648LL : 0, hi = Mi;
    return static_cast<T>(v < lo ? lo : v > hi ? hi : v);
  }
  // The rounded double: 32s the conversion (out of range -2^31), 32u
  // rounded in the caller's mode and limited to 0..N.
  static T round(double v) {
    if constexpr (kSigned) {
      return rnd(v);
    } else {
      const double r = std::nearbyint(v);
      // The limits are tested on the double before the cast, because converting an out-of-range
      // double to an integer is undefined. A NaN fails the first test and yields 0.
      return r > 0 ? (r < 4294967295.0 ? static_cast<T>(r) : 4294967295u) : 0u;
    }
  }
  // Clamp before rounding (32s: first to M, then to -2^31).
  static T clampRound(double v) {
    // Without this, a 32s sum above M would convert to -2^31, turning the brightest values into
    // the lowest. 32u needs nothing extra, since round already limits it.
    if constexpr (kSigned) {
      if (v > 2147483647.0) v = 2147483647.0;
      if (v < -2147483648.0) v = -2147483648.0;
    }
    return round(v);
  }
  static double d(I64 v) { return static_cast<double>(v); }

  // Exact forms, 32u in unsigned 64 bits, 32s in signed.
  static T exactOverAlpha(I64 a1, I64 a2) {
    // For 32u the quotient is at most N - a1, so the sum cannot exceed N and needs neither
    // wrapping nor clamping.
    if constexpr (kSigned) return wrap(a1 + div((Mi - a1) * a2));
    else return static_cast<T>(static_cast<U64>(a1) + divU(static_cast<U64>(Mi - a1) * static_cast<U64>(a2)));
  }
  static I64 divProd(I64 x, I64 y) {  // rounded x * y / M, x, y >= 0 for 32u
    if constexpr (kSigned) return div(x * y);
    else return static_cast<I64>(divU(static_cast<U64>(x) * static_cast<U64>(y)));
  }
  // 32s, the division of an integer-valued double product: converted by
  // truncation, a value beyond the 64-bit range (alpha-only Xor of negative
  // alphas reaches -2^64) as -2^63 rather than by an undefined conversion.
  static T divDouble(double p) { return wrap(div(_mm_cvttsd_si64(_mm_set_sd(p)))); }

  template <int kOp>
  static T ac1(I64 a1, I64 a2) {
    if constexpr (kOp == kOver) return exactOverAlpha(a1, a2);
    if constexpr (kOp == kIn) return wrap(divProd(a1, a2));
    if constexpr (kOp == kOut) return wrap(divProd(a1, Mi - a2));
    if constexpr (kOp == kAtop) return static_cast<T>(a2);
    if constexpr (kOp == kXor) {
      // The products are rounded to 53 bits before they are added. 32s then returns to integer
      // division, while 32u stays in double and multiplies by the reciprocal.
      const double p = d(Mi - a1) * d(a2) + d(a1) * d(Mi - a2);
      if constexpr (kSigned) return divDouble(p);
      else return round(p * k1());
    }
    if constexpr (kOp == kPlus) return sat(a1 + a2);
  }

  template <int kCode>
  static void ac4(const I64 x1[4], const I64 x2[4], T o[4], bool) {
    const I64 a1 = x1[3], a2 = x2[3];
    const double K1 = k1(), K2 = kSq();
    // The complements are taken in 64-bit integers, where they are exact, and reach 2^32 - 1 for a
    // 32s alpha of -2^31.
    const double da1 = d(a1), da2 = d(a2), n1 = d(Mi - a1), n2 = d(Mi - a2);
    if constexpr (kCode == 0) {
      if constexpr (kSigned) {
        // p serves the colours and the alpha. It is a rounded double by the time it becomes an
        // integer again, so the alpha is not replaceable by exactOverAlpha.
        const double p = n1 * da2;
        for (int c = 0; c < 3; ++c) o[c] = round((da1 * d(x1[c]) + (p * K1) * d(x2[c])) * K1);
        o[3] = wrap(a1 + div(_mm_cvttsd_si64(_mm_set_sd(p))));
      } else {
        // Here a2 is scaled before the multiplication, not after as for 32s, and the alpha comes
        // from exact integers. Reordering the factors changes the rounding.
        const double q = n1 * (da2 * K1);
        for (int c = 0; c < 3; ++c) o[c] = round((da1 * d(x1[c]) + q * d(x2[c])) * K1);
        o[3] = exactOverAlpha(a1, a2);
      }
    }
    if constexpr (kCode == 1 || kCode == 2) {
      const double wa = kCode == 1 ? da2 : n2;  // the factor of source 2
      if constexpr (kSigned) {
        const double p = kCode == 1 ? da1 * da2 : n2 * da1;
        for (int c = 0; c < 3; ++c) o[c] = round(d(x1[c]) * (p * K2));
        o[3] = divDouble(p);
      } else {
        // The factor is built from source 2's weight first, then 1/M^2, then a1; the 32s branch
        // multiplies the alphas first so that it can reuse p for the alpha.
        const double fct = (wa * K2) * da1;
        for (int c = 0; c < 3; ++c) o[c] = round(d(x1[c]) * fct);
        o[3] = wrap(divProd(a1, kCode == 1 ? a2 : Mi - a2));
      }
    }
    if constexpr (kCode == 3) {
      if constexpr (kSigned) {
        const double s = da2 * K2;
        for (int c = 0; c < 3; ++c) o[c] = round(s * (da1 * d(x1[c]) + n1 * d(x2[c])));
      } else {
        // 32u spreads a2 over both terms and scales once at the end, while 32s puts a2 into the
        // common factor s.
        const double u = da1 * da2, w = n1 * da2;
        for (int c = 0; c < 3; ++c) o[c] = round((u * d(x1[c]) + w * d(x2[c])) * K2);
      }
      o[3] = static_cast<T>(a2);
    }
    if constexpr (kCode == 4) {
      // Weights of scale M^2: colours add one more factor M and lose two through K2, the alpha is
      // A + B over M.
      const double A = n2 * da1, B = n1 * da2;
      for (int c = 0; c < 3; ++c) o[c] = round((A * d(x1[c]) + B * d(x2[c])) * K2);
      o[3] = round((A + B) * K1);
    }
    if constexpr (kCode == 5) {
      for (int c = 0; c < 3; ++c) o[c] = clampRound((da1 * d(x1[c]) + da2 * d(x2[c])) * K1);
      o[3] = sat(a1 + a2);
    }
    if constexpr (kCode == 6) {
      // The division is exact and the sum is limited afterwards, so a colour above its alpha
      // saturates instead of wrapping.
      for (int c = 0; c < 3; ++c) o[c] = sat(x1[c] + divProd(Mi - a1, x2[c]));
      o[3] = exactOverAlpha(a1, a2);
    }
    if constexpr (kCode == 7)
      for (int c = 0; c < 4; ++c) o[c] = wrap(divProd(x1[c], a2));
    if constexpr (kCode == 8)
      for (int c = 0; c < 4; ++c) o[c] = wrap(divProd(x1[c], Mi - a2));
    if constexpr (kCode == 9) {
      // Unlike codes 5 and 10 this goes straight to round: a 32s sum above M therefore stores
      // -2^31, while a 32u sum stops at 2^32 - 1.
      for (int c = 0; c < 3; ++c) o[c] = round((n1 * d(x2[c]) + da2 * d(x1[c])) * K1);
      o[3] = static_cast<T>(a2);
    }
    if constexpr (kCode == 10) {
      for (int c = 0; c < 3; ++c) o[c] = clampRound((n2 * d(x1[c]) + n1 * d(x2[c])) * K1);
      o[3] = kSigned ? round((n2 * da1 + n1 * da2) * K1) : clampRound((n2 * da1 + n1 * da2) * K1);
    }
    if constexpr (kCode == 11)
      for (int c = 0; c < 4; ++c) o[c] = sat(x1[c] + x2[c]);
  }

  // Same split as in S16: factors once in the constructor, samples in operator().
  template <int kCode>
  struct Const {
    I64 a1, a2;
    double f1 = 0, f2 = 0;  // per-call factors
    Const(A x, A y) : a1(x), a2(y) {
      const double K1 = k1(), K2 = kSq(), da1 = d(a1), da2 = d(a2), n1 = d(Mi - a1), n2 = d(Mi - a2);
      // 32s subtracts a1 / M from 1.0, while 32u scales the exact complement. They agree
      // mathematically but can differ in the last bit.
      if constexpr (kCode == 0) f1 = kSigned ? (1.0 - da1 * K1) * da2 : (n1 * K1) * da2;
      if constexpr (kCode == 1) f1 = (da1 * K2) * da2;
      if constexpr (kCode == 2) f1 = (da1 * K2) * n2;
      if constexpr (kCode == 3) f1 = da2 * K2;
      if constexpr (kCode == 4) {
        f1 = n2 * da1;
        f2 = n1 * da2;
      }
    }
    // What f1 means depends on the code: a scale-M weight in code 0, a complete factor including
    // 1/M^2 in codes 1 and 2, a2 / M^2 in code 3, and an unscaled weight beside f2 in code 4.
    T operator()(I64 s1, I64 s2) const {
      const double K1 = k1(), K2 = kSq(), da1 = d(a1), da2 = d(a2), n1 = d(Mi - a1), n2 = d(Mi - a2);
      const double x = d(s1), y = d(s2);
      if constexpr (kCode == 0) return round((da1 * x + f1 * y) * K1);
      if constexpr (kCode == 1 || kCode == 2) return round(x * f1);
      if constexpr (kCode == 3) return round(f1 * (da1 * x + n1 * y));
      if constexpr (kCode == 4) return round((f1 * x + f2 * y) * K2);
      if constexpr (kCode == 5) return clampRound((da1 * x + da2 * y) * K1);
      if constexpr (kCode == 6) return sat(s1 + divProd(Mi - a1, s2));
      if constexpr (kCode == 7) return wrap(divProd(s1, a2));
      if constexpr (kCode == 8) return wrap(divProd(s1, Mi - a2));
      if constexpr (kCode == 9) return round((da2 * x + n1 * y) * K1);
      if constexpr (kCode == 10) return clampRound((n2 * x + n1 * y) * K1);
      if constexpr (kCode == 11) return sat(s1 + s2);
    }
  };
};

// ---------------------------------------------------------------- 32f ----
struct F32 {
  using T = float;
  using A = float;
  static constexpr bool kSplitsXor = false;
  // Widening is exact, so a formula kept in double until nd is rounded to float once at the end.
  static double d(float v) { return static_cast<double>(v); }
  static float nd(double v) { return static_cast<float>(v); }

  template <int kOp>
  static float ac1(float a1, float a2) {
    if constexpr (kOp == kOver) return nd(d(a1) + (1.0 - d(a1)) * d(a2));
    if constexpr (kOp == kIn) return a1 * a2;
    if constexpr (kOp == kOut) return nd((1.0 - d(a2)) * d(a1));
    if constexpr (kOp == kAtop) return a2;
    // Expanded form of a1 * (1 - a2) + a2 * (1 - a1). Two alphas of 0.5 give 0.5 + 0.5 * 0 = 0.5.
    if constexpr (kOp == kXor) return nd(d(a1) + d(a2) * (1.0 - 2.0 * d(a1)));
    // Floats are not clamped: 0.75 + 0.75 stores 1.5.
    if constexpr (kOp == kPlus) return a1 + a2;
  }

  template <int kCode>
  static void ac4(const float x1[4], const float x2[4], float o[4], bool) {
    const float a1 = x1[3], a2 = x2[3];
    if constexpr (kCode == 0) {
      // The weight of source 2 is rounded to float once, then shared by colours and alpha. Alphas
      // 0.5 and 0.5 give w = 0.25, so colours 1.0 and 0.5 make 0.625 with alpha 0.75.
      const float w = nd((1.0 - d(a1)) * d(a2));
      for (int c = 0; c < 3; ++c) o[c] = a1 * x1[c] + w * x2[c];
      o[3] = a1 + w;
    }
    if constexpr (kCode == 1 || kCode == 2) {
      const float w = kCode == 1 ? a1 * a2 : nd((1.0 - d(a2)) * d(a1));
      for (int c = 0; c < 3; ++c) o[c] = w * x1[c];
      o[3] = w;
    }
    if constexpr (kCode == 3) {
      // o[3] stays unset here and in code 9. rowAC4 takes three samples from o for these codes and
      // copies the alpha from source 2 itself.
      const float u = a1 * a2, w = nd((1.0 - d(a1)) * d(a2));
      for (int c = 0; c < 3; ++c) o[c] = std::fma(w, x2[c], u * x1[c]);
    }
    if constexpr (kCode == 4) {
      const float u = nd((1.0 - d(a2)) * d(a1)), w = nd((1.0 - d(a1)) * d(a2));
      for (int c = 0; c < 3; ++c) o[c] = u * x1[c] + w * x2[c];
      o[3] = u + w;
    }
    if constexpr (kCode == 5) {
      for (int c = 0; c < 3; ++c) o[c] = std::fma(a2, x2[c], a1 * x1[c]);
      o[3] = a1 + a2;
    }
    // Computed in double with a single rounding, alpha included; the loop works for channel 3
    // because Over treats premultiplied alpha like a colour.
    if constexpr (kCode == 6)
      for (int c = 0; c < 4; ++c) o[c] = nd(d(x1[c]) + (1.0 - d(a1)) * d(x2[c]));
    if constexpr (kCode == 7) {
      for (int c = 0; c < 3; ++c) o[c] = a2 * x1[c];
      o[3] = a2 * a1;
    }
    if constexpr (kCode == 8) {
      // The complement is rounded in single precision, as in code 10, whereas code 2 forms it in
      // double.
      const float c2 = 1.0f - a2;
      for (int c = 0; c < 4; ++c) o[c] = c2 * x1[c];
    }
    if constexpr (kCode == 9)
      for (int c = 0; c < 3; ++c) o[c] = nd((1.0 - d(a1)) * d(x2[c]) + d(a2 * x1[c]));
    if constexpr (kCode == 10) {
      const float c1 = 1.0f - a1, c2 = 1.0f - a2;
      for (int c = 0; c < 4; ++c) o[c] = std::fma(c2, x1[c], c1 * x2[c]);
    }
    if constexpr (kCode == 11)
      for (int c = 0; c < 4; ++c) o[c] = x1[c] + x2[c];
  }

  template <int kCode>
  struct Const {
    // u is the float product of both opacities, used by codes 1 and 3; n1 and n2 are the
    // complements, kept in double.
    float a1, a2, u;
    double n1, n2;
    Const(float x, float y) : a1(x), a2(y), u(x * y), n1(1.0 - d(x)), n2(1.0 - d(y)) {}
    float operator()(float s1, float s2) const {
      // Products of opacity and sample are rounded to float before widening, so d(a2 * s2) is not
      // the same as d(a2) * d(s2).
      if constexpr (kCode == 0) return nd(n1 * d(a2 * s2) + d(a1 * s1));
      if constexpr (kCode == 1) return u * s1;
      if constexpr (kCode == 2) return nd(n2 * d(a1 * s1));
      if constexpr (kCode == 3) return nd(n1 * d(a2 * s2) + d(u * s1));
      if constexpr (kCode == 4) return nd(n1 * d(a2 * s2) + n2 * d(a1 * s1));
      if constexpr (kCode == 5) return std::fma(a2, s2, a1 * s1);
      if constexpr (kCode == 6) return nd(d(s1) + n1 * d(s2));
      if constexpr (kCode == 7) return a2 * s1;
      if constexpr (kCode == 8) return nd(n2 * d(s1));
      if constexpr (kCode == 9) return nd(n1 * d(s2) + d(a2 * s1));
      if constexpr (kCode == 10) return nd(n1 * d(s2) + n2 * d(s1));
      if constexpr (kCode == 11) return s1 + s2;
    }
  };
};

// Lane type of the arithmetic: 32-bit for 16s, 64-bit for 32s and 32u,
// the sample itself for 32f.
template <class Mo>
using Wide = std::conditional_t<std::is_same_v<typename Mo::T, float>, float,
                                std::conditional_t<sizeof(typename Mo::T) == 2, I32, I64>>;

// Tests two ranges of equal length as integers, since ordering pointers into unrelated arrays is
// unspecified. Ranges that merely touch do not overlap: starts 0 and 16 with 16 bytes give false.
// Equal pointers do, so an in-place row counts as overlapping.
inline bool overlaps(const void* a, const void* b, std::int64_t bytes) {
  const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
  return x < y + static_cast<std::uintptr_t>(bytes) && y < x + static_cast<std::uintptr_t>(bytes);
}

// Interleaved rows. Where the model's Xor rounds pixels in groups of eight
// and alone differently, the last width mod 8 pixels are alone, and so is
// every pixel of a row whose destination overlaps a source row.
template <class Mo, int kCode>
void rowAC4(const typename Mo::T* s1, const typename Mo::T* s2, typename Mo::T* d, std::int64_t width) {
  using T = typename Mo::T;
  using W = Wide<Mo>;
  const std::int64_t bytes = 4 * width * static_cast<std::int64_t>(sizeof(T));
  const bool allAlone = Mo::kSplitsXor && (kCode == 4 || kCode == 10) && (overlaps(d, s1, bytes) || overlaps(d, s2, bytes));
  // Width 19 gives 16: pixels 0 to 15 are grouped, 16 to 18 are alone.
  const std::int64_t grouped = width - width % 8;
  for (std::int64_t x = 0; x < width; ++x) {
    // The whole pixel is read from both sources before anything is stored, so a destination equal
    // to a source works.
    W p[4], q[4];
    T o[4];
    for (int c = 0; c < 4; ++c) {
      p[c] = static_cast<W>(loadAt(s1, 4 * x + c));
      q[c] = static_cast<W>(loadAt(s2, 4 * x + c));
    }
    Mo::template ac4<kCode>(p, q, o, allAlone || x >= grouped);
    if constexpr (kCode == 3 || kCode == 9) {
      // The alpha of source 2, copied bit for bit.
      std::memcpy(static_cast<void*>(d + 4 * x), o, 3 * sizeof(T));
      // Source 2 and the destination may be the same address, which memmove permits. The three
      // colours stored just before leave this alpha untouched when the rows coincide.
      std::memmove(static_cast<void*>(d + 4 * x + 3), static_cast<const void*>(s2 + 4 * x + 3), sizeof(T));
    } else {
      std::memcpy(static_cast<void*>(d + 4 * x), o, 4 * sizeof(T));
    }
  }
}

template <class Mo, int kOp>
void rowAC1(const typename Mo::T* s1, const typename Mo::T* s2, typename Mo::T* d, std::int64_t len) {
  using W = Wide<Mo>;
  // Atop keeps the alpha of source 2, so the row is a plain copy that doesn't depend on s1.
  if constexpr (kOp == kAtop)
    std::memmove(static_cast<void*>(d), static_cast<const void*>(s2), static_cast<std::size_t>(len) * sizeof(*d));
  else
    for (std::int64_t i = 0; i < len; ++i)
      storeAt(d, i, Mo::template ac1<kOp>(static_cast<W>(loadAt(s1, i)), static_cast<W>(loadAt(s2, i))));
}

template <class Mo, int kCode>
void rowC1(const typename Mo::T* s1, typename Mo::A a1, const typename Mo::T* s2, typename Mo::A a2,
           typename Mo::T* d, std::int64_t len) {
  using W = Wide<Mo>;
  // These codes don't use source 2's samples, so its row is not loaded, although c1 still requires
  // a non-null pointer.
  constexpr bool kReads2 = !(kCode == 1 || kCode == 2 || kCode == 7 || kCode == 8);
  // Built once per row, ahead of the loop, so the opacity factors are not recomputed for each
  // sample.
  const typename Mo::template Const<kCode> f(a1, a2);
  for (std::int64_t i = 0; i < len; ++i)
    storeAt(d, i, f(static_cast<W>(loadAt(s1, i)), kReads2 ? static_cast<W>(loadAt(s2, i)) : W(0)));
}

// Needs its own pointer type because the opacities are passed along with the rows.
template <class Mo>
using RowC = void (*)(const typename Mo::T*, typename Mo::A, const typename Mo::T*, typename Mo::A, typename Mo::T*,
                      std::int64_t);

template <class Mo>
struct Tables {
  using T = typename Mo::T;
  // The position is the operator code, so entry k must be instantiated with k.
  static constexpr RowPix<T> ac4[12] = {rowAC4<Mo, 0>, rowAC4<Mo, 1>, rowAC4<Mo, 2>,  rowAC4<Mo, 3>,
                                        rowAC4<Mo, 4>, rowAC4<Mo, 5>, rowAC4<Mo, 6>,  rowAC4<Mo, 7>,
                                        rowAC4<Mo, 8>, rowAC4<Mo, 9>, rowAC4<Mo, 10>, rowAC4<Mo, 11>};
  // The second half repeats the first: without colours there is nothing that premultiplication
  // could change.
  static constexpr RowPix<T> ac1[12] = {rowAC1<Mo, kOver>, rowAC1<Mo, kIn>,   rowAC1<Mo, kOut>,
                                        rowAC1<Mo, kAtop>, rowAC1<Mo, kXor>,  rowAC1<Mo, kPlus>,
                                        rowAC1<Mo, kOver>, rowAC1<Mo, kIn>,   rowAC1<Mo, kOut>,
                                        rowAC1<Mo, kAtop>, rowAC1<Mo, kXor>,  rowAC1<Mo, kPlus>};
  static constexpr RowC<Mo> c1[12] = {rowC1<Mo, 0>, rowC1<Mo, 1>, rowC1<Mo, 2>,  rowC1<Mo, 3>,
                                      rowC1<Mo, 4>, rowC1<Mo, 5>, rowC1<Mo, 6>,  rowC1<Mo, 7>,
                                      rowC1<Mo, 8>, rowC1<Mo, 9>, rowC1<Mo, 10>, rowC1<Mo, 11>};
};

template <class Mo>
StatusCode ac4(const typename Mo::T* s1, int s1Step, const typename Mo::T* s2, int s2Step, typename Mo::T* d,
               int dStep, ImageSize roi, AlphaOp op) {
  return images(Tables<Mo>::ac4, s1, s1Step, s2, s2Step, d, dStep, roi, op);
}
template <class Mo>
StatusCode ac1(const typename Mo::T* s1, int s1Step, const typename Mo::T* s2, int s2Step, typename Mo::T* d,
               int dStep, ImageSize roi, AlphaOp op) {
  return images(Tables<Mo>::ac1, s1, s1Step, s2, s2Step, d, dStep, roi, op);
}
template <class Mo>
StatusCode c1(const typename Mo::T* s1, int s1Step, typename Mo::A a1, const typename Mo::T* s2, int s2Step,
              typename Mo::A a2, typename Mo::T* d, int dStep, ImageSize roi, AlphaOp op) {
  // Must come before the lookup below, as op indexes a table of twelve entries. On failure the
  // status is returned with no row written.
  const StatusCode st = check(s1 && s2 && d, roi, op);
  if (st != StatusOk) return st;
  const RowC<Mo> row = Tables<Mo>::c1[op];
  for (std::int64_t y = 0; y < roi.height; ++y)
    row(rowAt(s1, s1Step, y), a1, rowAt(s2, s2Step, y), a2, rowAt(d, dStep, y), roi.width);
  return StatusOk;
}

}  // namespace ovk::image::alpha::formula

#endif  // OVK_IMAGE_ALPHA_FORMULA_H
