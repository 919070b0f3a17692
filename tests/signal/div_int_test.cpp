// Integer Div, DivC, DivCRev and Div_Round against a 128-bit model of the
// rule (the exact quotient scaled, rounded by the mode, saturated): 8u over
// all pairs, the wider types over boundary and random operands, factors from
// -70 to 70, the zero-divisor values and warnings, and the checks. The
// 32-bit, 32s-by-16s, complex, 16s-constant, complex-constant and reversed
// 16u forms compute in floating point inside their factor ranges: there they
// are bit-equal to a scalar model of that arithmetic (rounded in the current
// mode, grouped by the destination's alignment) and differ from the exact
// rule only by one, where the exact quotient lies next to a half-integer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <immintrin.h>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/mode_field.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using i128 = __int128;

// round(n * 2^-s / d), mode 0 toward zero, 1 ties to even, 2 ties away;
// clamped. |s| <= 70 keeps every product inside 128 bits for operands of up
// to 50 bits.
i128 model(i128 n, i128 d, int s, int mode, i128 lo, i128 hi) {
  // The power of two goes into the denominator for s >= 0 and into the numerator otherwise, so no
  // bits are lost before the single integer division. For 250 / 1 with s = 2 this gives 250 / 4.
  i128 num = n, den = d;
  if (s >= 0) {
    den *= i128{1} << s;
  } else {
    num *= i128{1} << -s;
  }
  // The sign is moved into the numerator, which leaves den positive and lets the doubled remainder
  // be compared with it directly.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Integer division truncates, so q is already the answer for mode 0, and the other modes need at
  // most one step away from zero.
  i128 q = num / den;
  const i128 r = num - q * den;
  const i128 twice = 2 * (r < 0 ? -r : r);
  // The direction comes from num because q can be 0 and carry no sign. For -32768 / 1 with s = 16,
  // q is 0 and twice equals den: mode 2 steps to -1, while mode 1 stays at the even 0.
  const int sgn = num < 0 ? -1 : 1;
  if (mode == 1 && (twice > den || (twice == den && (q & 1)))) q += sgn;
  if (mode == 2 && twice >= den) q += sgn;
  // Clamping comes after rounding, on the full-width value: INT32_MIN / -1 is 2147483648 here and
  // becomes INT32_MAX for a 32s range.
  return q < lo ? lo : q > hi ? hi : q;
}

// The expected result for a zero divisor in the real-valued forms: the limit of T on the
// dividend's side, and 0 for 0 / 0. The scale factor plays no part. For an unsigned T the negative
// branch is not reached.
template <class T>
i128 zeroValue(i128 n) {
  return n > 0 ? i128{std::numeric_limits<T>::max()} : n < 0 ? i128{std::numeric_limits<T>::lowest()} : 0;
}

// A result of the floating-point kernels may differ from the exact rule by
// one only where n * 2^-s / d lies within a small relative distance of a
// half-integer (the arithmetic's own rounding decides there).
bool nearHalf(i128 n, i128 d, int s) {
  // The magnitude is enough, because distance to a half-integer is the same on both sides of zero.
  // The divisor must be nonzero, so callers filter out zero divisors first.
  const long double q = std::fabs(static_cast<long double>(n) / static_cast<long double>(d) * std::ldexp(1.0L, -s));
  const long double f = q - std::floor(q);
  // The tolerance grows with the quotient, since a relative error in the arithmetic moves a large
  // quotient further. At q = 32767 it is 32768 * 2^-19 = 1/16, while at q = 3.5 it is under
  // 0.00001.
  return std::fabs(f - 0.5L) <= (q + 1) * 0x1p-19L;
}

// Accepts the kernel's value if it equals the ties-to-even rule, or if it is one off and the
// quotient is close to a half. It applies only when the kernel ran in round-to-nearest. A failed
// assertion here returns from this helper alone; the caller's loop goes on.
template <class T>
void expectNearExact(i128 got, i128 n, i128 d, int s) {
  const i128 exact = model(n, d, s, 1, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
  if (got == exact) return;
  ASSERT_TRUE((got - exact == 1 || exact - got == 1) && nearHalf(n, d, s))
      << static_cast<long long>(n) << " / " << static_cast<long long>(d) << " s " << s << " got " << static_cast<long long>(got);
}

template <class T, class F>
i128 clampRound(F v) {
  const F lo = static_cast<F>(std::numeric_limits<T>::lowest()), hi = static_cast<F>(std::numeric_limits<T>::max());
  return static_cast<i128>(std::nearbyint(std::min(std::max(v, lo), hi)));
}

// The bits of this estimate differ between processors, so the model takes them from the same
// instruction instead of from a table or a computed 1 / x.
float rcp12(float x) { return _mm_cvtss_f32(_mm_rcp_ss(_mm_set_ss(x))); }

// 32s: (n * 2^-s) / d in double for s in -62..32.
i128 model32s(i128 n, i128 d, int s) {
  if (d == 0) return zeroValue<std::int32_t>(n);
  // Outside these factors no rounding question is left. At s = 33 the largest magnitude is 2^31 /
  // 2^33 = 0.25, which gives 0; at s = -63 the smallest nonzero one is 2^63 / 2^31 = 2^32, which
  // saturates.
  if (s < -62 || s > 32) return model(n, d, s, 1, INT32_MIN, INT32_MAX);
  // Scaling n by a power of two is exact in double, so only the division rounds before the final
  // rounding to an integer.
  return clampRound<std::int32_t>(static_cast<double>(n) * std::ldexp(1.0, -s) / static_cast<double>(d));
}

// 32s by 16s for s in -29..31: single elements (n / d) * 2^-s up to the
// destination's 8-byte boundary and after the last group of four; in a
// group, elements k and k + 2 share R = 2^-s / (d_k * d_(k+2)) (a zero d
// taken as 1) and q_k = n_k * (d_(k+2) * R).
std::vector<i128> model32s16s(const std::vector<std::int16_t>& a, const std::vector<std::int32_t>& b, int s, const void* dst) {
  const int len = static_cast<int>(a.size());
  std::vector<i128> r(len);
  // Beyond these factors each result is zero or a limit of the 16-bit range: at s = 32 the largest
  // quotient is 2^31 / 2^32 = 0.5, a tie that goes to 0. The exact rule therefore serves, and the
  // destination's alignment stops mattering.
  if (s < -29 || s > 31) {
    for (int i = 0; i < len; ++i) r[i] = a[i] == 0 ? zeroValue<std::int16_t>(b[i]) : model(b[i], a[i], s, 1, -32768, 32767);
    return r;
  }
  const double scale = std::ldexp(1.0, -s);
  const auto ad = reinterpret_cast<std::uintptr_t>(dst);
  // The number of elements before the next 8-byte boundary. An address ending in 2 is 6 bytes
  // short, so 3 elements go singly. An odd address can never reach the boundary in 2-byte steps
  // and gets no head. The cap at len covers vectors that end earlier.
  const int head = std::min(len, (ad & 1) ? 0 : static_cast<int>(((8 - (ad & 7)) & 7) / 2));
  // Divides first and scales second. This rounds differently from the grouped formula below, so
  // the same operands can give different values near a half depending on where they lie.
  auto single = [&](int k) {
    r[k] = a[k] == 0 ? zeroValue<std::int16_t>(b[k]) : clampRound<std::int16_t>(static_cast<double>(b[k]) / a[k] * scale);
  };
  int i = 0;
  for (; i < head; ++i) single(i);
  for (; i + 4 <= len; i += 4) {
    for (int k = i; k < i + 4; ++k) {
      // The partner index is computed relative to the group's start, because i need not be a
      // multiple of four after the head. With i = 3 and k = 4 the offset 1 becomes 3, so p is 6.
      const int p = i + ((k - i) ^ 2);
      // Replacing a zero divisor by 1 keeps the shared reciprocal finite, so the partner still
      // gets its proper quotient. For divisors 0 and 2, the element dividing by 2 uses scale / (2
      // * 1).
      const double e = a[k] == 0 ? 1.0 : a[k], ep = a[p] == 0 ? 1.0 : a[p];
      const double rr = scale / (e * ep);
      // The brackets matter: ep * rr is rounded before it multiplies the dividend, and another
      // order could give different last bits and break the bit-equal comparison.
      r[k] = a[k] == 0 ? zeroValue<std::int16_t>(b[k]) : clampRound<std::int16_t>(static_cast<double>(b[k]) * (ep * rr));
    }
  }
  for (; i < len; ++i) single(i);
  return r;
}

// 16s by a constant for s in -30..15: float(n) * (2^-s / val) in single
// precision.
i128 modelC16s(std::int16_t n, std::int16_t v, int s) {
  // The constant v must be nonzero here. Past these limits the result is fixed by size alone: at s
  // = 16 the largest magnitude is 2^15 / 2^16 = 0.5, which ties to 0, and at s = -31 the smallest
  // nonzero one is 2^31 / 2^15 = 65536, which saturates.
  if (s < -30 || s > 15) return model(n, v, s, 1, -32768, 32767);
  // One factor serves the whole vector, so its rounding error is shared by all elements, and the
  // product with n then rounds a second time.
  const float r = std::ldexp(1.0f, -s) / static_cast<float>(v);
  return clampRound<std::int16_t>(static_cast<float>(n) * r);
}

// Complex parts: the exact numerator times 2^-s / m in double precision.
i128 modelPart16sc(i128 num, i128 m, int s) {
  // The numerator is at most 2^31 in magnitude and converts to double exactly. The factor is
  // rounded before the product, so this is not the same as dividing num by m directly. m must be
  // nonzero.
  return clampRound<std::int16_t>(static_cast<double>(num) * (std::ldexp(1.0, -s) / static_cast<double>(m)));
}

// v / x: single elements exact in single precision up to the destination's
// 16-byte boundary and after the last block of eight; blocks use the
// estimate r: q0 = v*r, e = 1 - x*r, q1 = q0 + e*q0, q = q1 + q1*(e*e).
std::vector<i128> modelCRev16u(const std::vector<std::uint16_t>& x, std::uint16_t val, const void* dst) {
  const int len = static_cast<int>(x.size());
  std::vector<i128> r(len);
  const float v = val;
  const auto ad = reinterpret_cast<std::uintptr_t>(dst);
  // The same head count as for the 32s-by-16s model, but to a 16-byte boundary, so it is at most 7
  // elements.
  const int head = std::min(len, (ad & 1) ? 0 : static_cast<int>(((16 - (ad & 15)) & 15) / 2));
  // A zero divisor gives 65535 whatever val is, so the model holds for a nonzero val only; 0 / 0
  // is checked by hand in the test.
  auto single = [&](int k) { r[k] = x[k] == 0 ? 65535 : clampRound<std::uint16_t>(v / static_cast<float>(x[k])); };
  int i = 0;
  for (; i < head; ++i) single(i);
  for (; i + 8 <= len; i += 8) {
    for (int k = i; k < i + 8; ++k) {
      const float f = x[k], rc = rcp12(f);
      // With 1 / x = r / (1 - e), this product equals v * r * (1 + e + e^2 + e^3), so the
      // estimate's own error falls to the order of e^4 and single-precision rounding dominates.
      // The operations must stay in this order to remain bit-equal.
      const float q0 = v * rc, e = 1.0f - f * rc, q1 = q0 + e * q0, q = q1 + q1 * (e * e);
      // For x = 0 the estimate is infinite and e is NaN. Testing x first discards q before it
      // reaches clampRound.
      r[k] = x[k] == 0 ? 65535 : clampRound<std::uint16_t>(q);
    }
  }
  for (; i < len; ++i) single(i);
  return r;
}

// Builds a list of test operands. Zero is in the list for each type, and the checks rely on that
// when they expect StatusZeroDivisorMet from each call.
template <class T>
std::vector<T> operands(std::uint64_t seed, int count) {
  std::vector<T> v;
  if constexpr (sizeof(T) == 1) {
    // One-byte types take all 256 values and ignore seed and count, so a pair of lists covers
    // 65536 combinations.
    for (int x = 0; x < 256; ++x) v.push_back(static_cast<T>(x));
  } else {
    v = ovktest::uniform<T>(count, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), seed);
    for (T x : {T(0), T(1), T(2), T(3), T(7), T(14), std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest(),
                static_cast<T>(std::numeric_limits<T>::max() - 1)}) {
      v.push_back(x);
      if (std::is_signed_v<T>) {
        using U = std::make_unsigned_t<T>;
        // Negation is done in the unsigned type because the lowest value has no positive
        // counterpart: it wraps back to itself instead of overflowing.
        v.push_back(static_cast<T>(static_cast<U>(U(0) - static_cast<U>(x))));
      }
    }
  }
  return v;
}

// Every pair of the operand lists, as two vectors.
template <class A, class B>
void pairs(const std::vector<A>& as, const std::vector<B>& bs, std::vector<A>& a, std::vector<B>& b) {
  // The first list varies slowest, so one divisor stays fixed over a run of dividends. Results are
  // appended, and the callers pass empty vectors.
  for (A x : as) {
    for (B y : bs) {
      a.push_back(x);
      b.push_back(y);
    }
  }
}

// Runs one two-vector function over all operand pairs and factors. D is the divisor type and comes
// first in the argument list, N is the dividend and T the result; the type combination selects the
// model.
template <class D, class N, class T>
void checkDiv(StatusCode (*f)(const D*, const N*, T*, int, int), int sfLo, int sfHi) {
  std::vector<D> a;
  std::vector<N> b;
  pairs(operands<D>(1, 60), operands<N>(2, 60), a, b);
  const int n = static_cast<int>(a.size());
  Guarded<T> d(n);
  constexpr bool k32s = std::is_same_v<T, std::int32_t>, k32s16s = std::is_same_v<N, std::int32_t> && std::is_same_v<T, std::int16_t>;
  for (int s = sfLo; s <= sfHi; ++s) {
    ASSERT_EQ(f(a.data(), b.data(), d.data(), n, s), StatusZeroDivisorMet);
    std::vector<i128> grouped;
    // The whole vector is modelled at once, with the real destination pointer, because an
    // element's formula depends on its place relative to the 8-byte boundary.
    if constexpr (k32s16s) grouped = model32s16s(a, b, s, d.data());
    for (int i = 0; i < n; ++i) {
      i128 want;
      if constexpr (k32s) {
        want = model32s(b[i], a[i], s);
      } else if constexpr (k32s16s) {
        want = grouped[i];
      } else {
        want = a[i] == 0 ? zeroValue<T>(b[i]) : model(b[i], a[i], s, 1, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
      }
      ASSERT_EQ(static_cast<i128>(d[i]), want) << "s " << s << " " << static_cast<long long>(b[i]) << " / " << static_cast<long long>(a[i]);
      // Being bit-equal to the floating-point model does not bound the error, so the result is
      // also held against the exact rule. Zero divisors are left out because that rule would
      // divide by zero.
      if ((k32s || k32s16s) && a[i] != 0) expectNearExact<T>(d[i], b[i], a[i], s);
    }
  }
}

TEST(DivInt, TwoVectorsEveryFactor) {
  checkDiv<std::uint8_t, std::uint8_t, std::uint8_t>(ovksDiv_8u_Sfs, -70, 70);
  checkDiv<std::int16_t, std::int16_t, std::int16_t>(ovksDiv_16s_Sfs, -70, 70);
  checkDiv<std::uint16_t, std::uint16_t, std::uint16_t>(ovksDiv_16u_Sfs, -70, 70);
  checkDiv<std::int32_t, std::int32_t, std::int32_t>(ovksDiv_32s_Sfs, -70, 70);
  checkDiv<std::int16_t, std::int32_t, std::int16_t>(ovksDiv_32s16s_Sfs, -70, 70);
}

// In place (the dividend or the divisor overwritten) the 32-bit quotients
// take another path than out of place; over every pair of the operand lists,
// with runs whose quotients fail the single-precision test, they agree.
TEST(DivInt, InPlace32sMatchesTwoVectors) {
  // The first list supplies the divisors. Both in-place directions start from a fresh copy for
  // each factor, since the call destroys its input.
  std::vector<std::int32_t> a, b;
  pairs(operands<std::int32_t>(1, 60), operands<std::int32_t>(2, 60), a, b);
  const int n = static_cast<int>(a.size());
  std::vector<std::int32_t> want(n);
  for (int s = -3; s <= 34; ++s) {
    ASSERT_EQ(ovksDiv_32s_Sfs(a.data(), b.data(), want.data(), n, s), StatusZeroDivisorMet);
    std::vector<std::int32_t> io = b;
    ASSERT_EQ(ovksDiv_32s_ISfs(a.data(), io.data(), n, s), StatusZeroDivisorMet);
    EXPECT_EQ(io, want) << "dividend overwritten, s " << s;
    io = a;
    // Here the destination is the divisor array, which the in-place function cannot express, so
    // the three-pointer form is called with aliased arguments.
    ASSERT_EQ(ovksDiv_32s_Sfs(io.data(), b.data(), io.data(), n, s), StatusZeroDivisorMet);
    EXPECT_EQ(io, want) << "divisor overwritten, s " << s;
  }
}

// Checks one constant form, first out of place over all factors, then in place at a single point,
// then the argument errors.
template <class T>
void checkDivC(StatusCode (*f)(const T*, T, T*, int, int), StatusCode (*fi)(T, T*, int, int), int sfLo, int sfHi) {
  const std::vector<T> src = operands<T>(3, 400);
  const std::vector<T> vals = operands<T>(4, 30);
  const int n = static_cast<int>(src.size());
  Guarded<T> d(n);
  for (T v : vals) {
    // A zero constant fails the whole call with StatusZeroDivision instead of warning per element,
    // so it is tested separately below.
    if (v == 0) continue;
    for (int s = sfLo; s <= sfHi; ++s) {
      ASSERT_EQ(f(src.data(), v, d.data(), n, s), StatusOk);
      for (int i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<T, std::int16_t>) {
          ASSERT_EQ(static_cast<i128>(d[i]), modelC16s(src[i], v, s)) << "s " << s << " " << src[i] << " / " << v;
          expectNearExact<T>(d[i], src[i], v, s);
        } else {
          ASSERT_EQ(static_cast<i128>(d[i]), model(src[i], v, s, 1, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()))
              << "s " << s << " " << static_cast<long long>(src[i]) << " / " << static_cast<long long>(v);
        }
      }
    }
  }
  d.assign(src);
  ASSERT_EQ(fi(3, d.data(), n, 1), StatusOk);
  for (int i = 0; i < n; ++i) ASSERT_EQ(static_cast<i128>(d[i]), model(src[i], 3, 1, 1, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  // The contents are recorded before the failing calls, so the last check shows that none of them
  // wrote to the destination.
  d.snapshot();
  EXPECT_EQ(f(src.data(), 0, d.data(), n, 0), StatusZeroDivision);
  // Several arguments are bad at once here and in the next call, which fixes the order of the
  // checks: null pointer first, then size, then zero constant.
  EXPECT_EQ(f(src.data(), 0, d.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(f(nullptr, 0, d.data(), 0, 0), StatusNullPointer);
  EXPECT_EQ(f(src.data(), 1, nullptr, 1, 0), StatusNullPointer);
  EXPECT_EQ(fi(0, d.data(), n, 0), StatusZeroDivision);
  EXPECT_EQ(fi(1, nullptr, n, 0), StatusNullPointer);
  EXPECT_EQ(fi(1, d.data(), -1, 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(DivInt, ConstantsEveryFactor) {
  checkDivC<std::uint8_t>(ovksDivC_8u_Sfs, ovksDivC_8u_ISfs, -70, 70);
  checkDivC<std::int16_t>(ovksDivC_16s_Sfs, ovksDivC_16s_ISfs, -70, 70);
  checkDivC<std::uint16_t>(ovksDivC_16u_Sfs, ovksDivC_16u_ISfs, -70, 70);
  // The worked ties.
  const std::uint8_t s[2] = {91, 203};
  std::uint8_t d[2];
  // 91 / 14 is 6.5 and 203 / 14 is 14.5. Both go down to the even neighbour, where rounding ties
  // away would give 7 and 15.
  ASSERT_EQ(ovksDivC_8u_Sfs(s, 14, d, 2, 0), StatusOk);
  EXPECT_EQ(d[0], 6);
  EXPECT_EQ(d[1], 14);
}

// Compares both parts of complex quotients with models built from exact integer numerators, for a
// vector divisor and for a constant one.
TEST(DivInt, Complex16) {
  std::vector<Complex16s> a, b;
  const std::vector<std::int16_t> r = ovktest::uniform<std::int16_t>(800, -32768, 32767, 5);
  const std::int16_t edge[] = {0, 1, -1, 32767, -32768, 3};
  for (std::int16_t x : edge) {
    for (std::int16_t y : edge) {
      for (std::int16_t z : edge) {
        a.push_back(Complex16s{x, y});
        b.push_back(Complex16s{z, static_cast<std::int16_t>(x ^ z)});
      }
    }
  }
  for (int i = 0; i < 200; ++i) {
    a.push_back(Complex16s{r[4 * i], r[4 * i + 1]});
    b.push_back(Complex16s{r[4 * i + 2], r[4 * i + 3]});
    // The remainder by 8 gives divisor parts from -7 to 7, so the same dividends also meet small
    // divisors and large quotients.
    a.push_back(Complex16s{static_cast<std::int16_t>(r[4 * i] % 8), static_cast<std::int16_t>(r[4 * i + 1] % 8)});
    b.push_back(Complex16s{r[4 * i + 2], r[4 * i + 3]});
  }
  const int n = static_cast<int>(a.size());
  Guarded<Complex16s> d(n);
  for (int s = -40; s <= 40; ++s) {
    ASSERT_EQ(ovksDiv_16sc_Sfs(a.data(), b.data(), d.data(), n, s), StatusZeroDivisorMet);
    for (int i = 0; i < n; ++i) {
      const i128 c = a[i].re, e = a[i].im, x = b[i].re, y = b[i].im, m = c * c + e * e;
      i128 wr = 0, wi = 0;
      if (m != 0) {
        // The dividend is multiplied by the divisor's conjugate, which leaves the real number m =
        // c^2 + e^2 as the denominator. m can reach 2^31, one more than a signed 32-bit integer
        // holds.
        const i128 nr = x * c + y * e, ni = y * c - x * e;
        // From here down the expected part depends only on the numerator's sign, so no comparison
        // with the exact rule is made.
        if (s <= -33) {
          wr = nr > 0 ? 32767 : nr < 0 ? -32768 : 0;
          wi = ni > 0 ? 32767 : ni < 0 ? -32768 : 0;
        } else if (s > 32) {
          wr = model(nr, m, s, 1, -32768, 32767);
          wi = model(ni, m, s, 1, -32768, 32767);
        } else {
          wr = modelPart16sc(nr, m, s);
          wi = modelPart16sc(ni, m, s);
          expectNearExact<std::int16_t>(d[i].re, nr, m, s);
          expectNearExact<std::int16_t>(d[i].im, ni, m, s);
        }
      }
      ASSERT_EQ(d[i].re, wr) << s << " " << i;
      ASSERT_EQ(d[i].im, wi) << s << " " << i;
    }
    // The fallback keeps the constant from being (0, 0), which would turn the expected StatusOk
    // into an error.
    const Complex16s val = b[7].re || b[7].im ? b[7] : Complex16s{3, -4};
    ASSERT_EQ(ovksDivC_16sc_Sfs(b.data(), val, d.data(), n, s), StatusOk);
    const i128 c = val.re, e = val.im, m = c * c + e * e;
    // The constant form has a narrower floating-point range than the vector form; outside it the
    // exact rule is expected.
    const bool kernel = s >= -16 && s <= 15;
    for (int i = 0; i < n; ++i) {
      const i128 x = b[i].re, y = b[i].im, nr = x * c + y * e, ni = y * c - x * e;
      ASSERT_EQ(d[i].re, kernel ? modelPart16sc(nr, m, s) : model(nr, m, s, 1, -32768, 32767)) << s;
      ASSERT_EQ(d[i].im, kernel ? modelPart16sc(ni, m, s) : model(ni, m, s, 1, -32768, 32767)) << s;
      if (kernel) {
        expectNearExact<std::int16_t>(d[i].re, nr, m, s);
        expectNearExact<std::int16_t>(d[i].im, ni, m, s);
      }
    }
  }
  std::vector<Complex16s> io = b;
  ASSERT_EQ(ovksDiv_16sc_ISfs(a.data(), io.data(), n, 0), StatusZeroDivisorMet);
  ASSERT_EQ(ovksDiv_16sc_Sfs(a.data(), b.data(), d.data(), n, 0), StatusZeroDivisorMet);
  for (int i = 0; i < n; ++i) ASSERT_TRUE(io[i].re == d[i].re && io[i].im == d[i].im);
  // A constant with one zero part is a valid divisor; only (0, 0) on the next line is refused.
  ASSERT_EQ(ovksDivC_16sc_ISfs(Complex16s{0, 1}, io.data(), 1, 0), StatusOk);
  EXPECT_EQ(ovksDivC_16sc_Sfs(b.data(), Complex16s{0, 0}, d.data(), n, 0), StatusZeroDivision);
  // Above the range every element is zero; the warning only for a (0, 0).
  const Complex16s one[1] = {{1, 1}};
  Complex16s o[1];
  ASSERT_EQ(ovksDiv_16sc_Sfs(one, one, o, 1, 40), StatusOk);
  EXPECT_EQ(o[0].re, 0);
}

TEST(DivInt, SixtyFourBitConstant) {
  std::vector<std::int64_t> src = ovktest::uniform<std::int64_t>(300, INT64_MIN, INT64_MAX, 9);
  for (std::int64_t x : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{7}, INT64_MAX, INT64_MIN, std::int64_t{1} << 40}) src.push_back(x);
  const int n = static_cast<int>(src.size());
  for (std::int64_t v : {std::int64_t{3}, std::int64_t{-1}, std::int64_t{1}, std::int64_t{-7}, INT64_MAX, INT64_MIN, std::int64_t{1} << 20, std::int64_t{1000003}}) {
    // The factors stop at 60 because operands have 64 bits here: 2^63 * 2^60 is 2^123, and the
    // model's doubled remainder still fits in 128 bits.
    for (int s = -60; s <= 60; ++s) {
      std::vector<std::int64_t> d = src;
      ASSERT_EQ(ovksDivC_64s_ISfs(v, d.data(), n, s), StatusOk);
      for (int i = 0; i < n; ++i) ASSERT_EQ(static_cast<i128>(d[i]), model(src[i], v, s, 1, INT64_MIN, INT64_MAX)) << v << " " << s << " " << src[i];
    }
  }
  std::vector<std::int64_t> d = {7, -7, 0};
  ASSERT_EQ(ovksDivC_64s_ISfs(3, d.data(), 1, 0), StatusOk);
  EXPECT_EQ(d[0], 2);
  d = {7, -7, 0};
  // Unlike the other constant forms tested here, this one treats a zero constant as a warning and
  // fills in the zero-divisor values by sign.
  ASSERT_EQ(ovksDivC_64s_ISfs(0, d.data(), 3, 0), StatusZeroDivisorMet);
  EXPECT_EQ(d, (std::vector<std::int64_t>{INT64_MAX, INT64_MIN, 0}));
  EXPECT_EQ(ovksDivC_64s_ISfs(0, d.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksDivC_64s_ISfs(1, nullptr, 3, 0), StatusNullPointer);
  // Far factors: saturation and zeros.
  d = {1, -1, 0};
  // 2^200 does not fit the 128-bit model, so these results are written out by hand. 1 * 2^200 /
  // -2^63 is -2^137, hence INT64_MIN, and -1 gives the opposite limit.
  ASSERT_EQ(ovksDivC_64s_ISfs(INT64_MIN, d.data(), 3, -200), StatusOk);
  EXPECT_EQ(d, (std::vector<std::int64_t>{INT64_MIN, INT64_MAX, 0}));
  d = {INT64_MAX, INT64_MIN, 5};
  ASSERT_EQ(ovksDivC_64s_ISfs(1, d.data(), 3, 200), StatusOk);
  EXPECT_EQ(d, (std::vector<std::int64_t>{0, 0, 0}));
}

TEST(DivInt, ReverseConstant) {
  std::vector<std::uint16_t> s;
  // Steps of 3 include both ends of the range, 0 and 65535 = 3 * 21845, so the zero-divisor
  // warning is expected for each constant.
  for (int x = 0; x < 65536; x += 3) s.push_back(static_cast<std::uint16_t>(x));
  const int n = static_cast<int>(s.size());
  Guarded<std::uint16_t> d(n);
  for (std::uint16_t v : {std::uint16_t{100}, std::uint16_t{65535}, std::uint16_t{1}, std::uint16_t{40001}, std::uint16_t{7}}) {
    ASSERT_EQ(ovksDivCRev_16u(s.data(), v, d.data(), n), StatusZeroDivisorMet);
    const std::vector<i128> want = modelCRev16u(s, v, d.data());
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(d[i], want[i]) << v << " / " << s[i];
      if (s[i] != 0) expectNearExact<std::uint16_t>(d[i], v, s[i], 0);
    }
    // Every destination offset: the single elements move with it.
    std::vector<std::uint16_t> buf(80), part(s.begin(), s.begin() + 61);
    // Offsets 0 to 7 give all eight positions of a 2-byte element within 16 bytes, and 8 repeats
    // the first. The last write ends at element 69 of 80.
    for (int off = 0; off < 9; ++off) {
      ASSERT_EQ(ovksDivCRev_16u(part.data(), v, buf.data() + off, 61), StatusZeroDivisorMet);
      const std::vector<i128> w = modelCRev16u(part, v, buf.data() + off);
      for (int i = 0; i < 61; ++i) ASSERT_EQ(buf[off + i], w[i]) << off << " " << i;
    }
  }
  // Worked values: 60000 over 1, 0 and 3; 7 / 2 alone rounds the exact 3.5
  // to even.
  const std::uint16_t w3[3] = {1, 0, 3}, two[1] = {2};
  std::uint16_t o3[3];
  // Three elements cannot fill a block of eight, so these go through the single-element division.
  ASSERT_EQ(ovksDivCRev_16u(w3, 60000, o3, 3), StatusZeroDivisorMet);
  EXPECT_EQ(o3[0], 60000);
  EXPECT_EQ(o3[1], 65535);
  EXPECT_EQ(o3[2], 20000);
  ASSERT_EQ(ovksDivCRev_16u(two, 7, o3, 1), StatusOk);
  EXPECT_EQ(o3[0], 4);
  std::vector<std::uint16_t> ones(40, 1), big(40);
  // Forty elements leave room for several blocks after any head, so the refined estimate for x = 1
  // must give back 60001 exactly.
  ASSERT_EQ(ovksDivCRev_16u(ones.data(), 60001, big.data(), 40), StatusOk);
  for (std::uint16_t q : big) EXPECT_EQ(q, 60001);
  const std::uint16_t z[2] = {0, 3};
  std::uint16_t o[2];
  ASSERT_EQ(ovksDivCRev_16u(z, 100, o, 2), StatusZeroDivisorMet);
  EXPECT_EQ(o[0], 65535);
  EXPECT_EQ(o[1], 33);
  // With a zero constant, 0 / 0 is 0 instead of 65535, but the zero divisor is still reported.
  ASSERT_EQ(ovksDivCRev_16u(z, 0, o, 2), StatusZeroDivisorMet);
  EXPECT_EQ(o[0], 0);
  EXPECT_EQ(o[1], 0);
  std::vector<std::uint16_t> io = {4, 0};
  ASSERT_EQ(ovksDivCRev_16u_I(10, io.data(), 2), StatusZeroDivisorMet);
  EXPECT_EQ(io[0], 2);
  EXPECT_EQ(ovksDivCRev_16u(nullptr, 1, o, 1), StatusNullPointer);
  EXPECT_EQ(ovksDivCRev_16u_I(1, o, 0), StatusBadSize);
}

// Checks one Div_Round form against the exact rule in all three modes, with no allowance near a
// half. It then compares in place with out of place and tests the argument errors.
template <class T>
void checkRound(StatusCode (*f)(const T*, const T*, T*, int, RoundMode, int), StatusCode (*fi)(const T*, T*, int, RoundMode, int),
                int sfLo, int sfHi) {
  std::vector<T> a, b;
  pairs(operands<T>(6, 50), operands<T>(7, 50), a, b);
  const int n = static_cast<int>(a.size());
  Guarded<T> d(n);
  for (int mode = 0; mode < 3; ++mode) {
    for (int s = sfLo; s <= sfHi; ++s) {
      ASSERT_EQ(f(a.data(), b.data(), d.data(), n, mode, s), StatusZeroDivisorMet);
      for (int i = 0; i < n; ++i) {
        // The dividend is tested first, so 0 / 0 is 0 in each mode; a zero divisor under a nonzero
        // dividend saturates by sign.
        const i128 want = b[i] == 0 ? 0 : a[i] == 0 ? zeroValue<T>(b[i]) : model(b[i], a[i], s, mode, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
        ASSERT_EQ(static_cast<i128>(d[i]), want) << mode << " " << s << " " << static_cast<long long>(b[i]) << " / " << static_cast<long long>(a[i]);
      }
    }
  }
  Guarded<T> e(n);
  e.assign(b);
  ASSERT_EQ(fi(a.data(), e.data(), n, 2, 1), StatusZeroDivisorMet);
  ASSERT_EQ(f(a.data(), b.data(), d.data(), n, 2, 1), StatusZeroDivisorMet);
  ASSERT_EQ(e.vec(), d.vec());
  d.snapshot();
  EXPECT_EQ(f(nullptr, b.data(), d.data(), 0, 0, 0), StatusNullPointer);
  // Mode 3 is invalid too, so this shows that the size is checked before the rounding mode.
  EXPECT_EQ(f(a.data(), b.data(), d.data(), 0, 3, 0), StatusBadSize);
  for (int bad : {3, 0x10, -1}) EXPECT_EQ(f(a.data(), b.data(), d.data(), n, bad, 0), StatusBadRoundMode);
  EXPECT_EQ(fi(a.data(), nullptr, n, 0, 0), StatusNullPointer);
  EXPECT_EQ(fi(a.data(), d.data(), n, 5, 0), StatusBadRoundMode);
  EXPECT_TRUE(d.unchanged());
}

TEST(DivInt, RoundModes) {
  checkRound<std::uint8_t>(ovksDiv_Round_8u_Sfs, ovksDiv_Round_8u_ISfs, -70, 70);
  checkRound<std::uint16_t>(ovksDiv_Round_16u_Sfs, ovksDiv_Round_16u_ISfs, -70, 70);
  checkRound<std::int16_t>(ovksDiv_Round_16s_Sfs, ovksDiv_Round_16s_ISfs, -70, 70);
  const std::int16_t a[1] = {1}, b[1] = {-32768};
  std::int16_t d[1];
  const int want[3] = {0, 0, -1};
  for (int mode = 0; mode < 3; ++mode) {
    // The quotient is -32768 / 65536 = -0.5: truncation and ties-to-even give 0, and ties-away
    // gives -1.
    ASSERT_EQ(ovksDiv_Round_16s_Sfs(a, b, d, 1, mode, 16), StatusOk);
    EXPECT_EQ(d[0], want[mode]);
  }
}

// The caller's MXCSR after Div_Round: each mode under each rounding field
// of the caller (flags clear or partly set on entry), vectors with and
// without zero divisors, long and short, at factors that divide and beyond
// the division window on either side, which only compare.
template <class T>
void roundWordsAfter(StatusCode (*f)(const T*, const T*, T*, int, RoundMode, int),
                     StatusCode (*fi)(const T*, T*, int, RoundMode, int), int lo, int hi, const char* name) {
  ovktest::FpEnvGuard guard;
  for (int len : {5, 67})
    for (bool zeros : {false, true}) {
      std::vector<T> a(len), b(len), d(len);
      for (int i = 0; i < len; ++i) {
        // Index 1 is the first zero divisor, so even the vector of 5 contains one when zeros is
        // set.
        a[i] = static_cast<T>(zeros && i % 4 == 1 ? 0 : 3 + i % 7);  // quotients such as 1 / 3: inexact
        b[i] = static_cast<T>(1 + i % 101);
      }
      std::vector<T> io;
      ovktest::checkWordsAfter(lo, hi, zeros ? StatusZeroDivisorMet : StatusOk,
                               std::string(name) + (zeros ? " zeros" : "") + " len " + std::to_string(len),
                               [&](int s, int mode, bool in) {
                                 // The dividends are reloaded on each call, because an in-place
                                 // run has replaced them with quotients.
                                 io = b;
                                 return in ? fi(a.data(), io.data(), len, mode, s)
                                           : f(a.data(), b.data(), d.data(), len, mode, s);
                               });
    }
}

TEST(DivInt, RoundCallersRegisterWord) {
  // The bounds are the last factors that still need a division. For 8u, factor -15 can give 32768
  // / 255 = 128.5, but at -16 the smallest nonzero quotient is 65536 / 255 = 257 and saturates. At
  // 9 the largest is 255 / 512, below a half.
  roundWordsAfter<std::uint8_t>(ovksDiv_Round_8u_Sfs, ovksDiv_Round_8u_ISfs, -15, 8, "8u");
  roundWordsAfter<std::uint16_t>(ovksDiv_Round_16u_Sfs, ovksDiv_Round_16u_ISfs, -31, 16, "16u");
  roundWordsAfter<std::int16_t>(ovksDiv_Round_16s_Sfs, ovksDiv_Round_16s_ISfs, -30, 16, "16s");
}

// Small cases worked by hand, independent of the models, followed by argument checks that must
// leave the destination unchanged.
TEST(DivInt, WorkedAndChecks) {
  const std::uint8_t d3[1] = {3}, n10[1] = {10}, n11[1] = {11}, one[1] = {1}, n250[1] = {250}, zero[1] = {0}, n9[1] = {9};
  std::uint8_t o[1];
  ASSERT_EQ(ovksDiv_8u_Sfs(d3, n10, o, 1, 0), StatusOk);
  EXPECT_EQ(o[0], 3);
  ASSERT_EQ(ovksDiv_8u_Sfs(d3, n11, o, 1, 0), StatusOk);
  EXPECT_EQ(o[0], 4);
  // A negative factor multiplies: 10 * 4 / 3 = 13.33 gives 13. The next call divides instead, and
  // 250 / 4 = 62.5 ties to the even 62.
  ASSERT_EQ(ovksDiv_8u_Sfs(d3, n10, o, 1, -2), StatusOk);
  EXPECT_EQ(o[0], 13);
  ASSERT_EQ(ovksDiv_8u_Sfs(one, n250, o, 1, 2), StatusOk);
  EXPECT_EQ(o[0], 62);
  ASSERT_EQ(ovksDiv_8u_Sfs(zero, n9, o, 1, 0), StatusZeroDivisorMet);
  EXPECT_EQ(o[0], 255);
  Guarded<std::int16_t> g(2);
  g.snapshot();
  const std::int16_t s[2] = {1, 2};
  EXPECT_EQ(ovksDiv_16s_Sfs(nullptr, s, g.data(), 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksDiv_16s_Sfs(s, nullptr, g.data(), 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksDiv_16s_Sfs(s, s, nullptr, 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksDiv_16s_Sfs(s, s, g.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksDiv_16s_ISfs(s, nullptr, 2, 0), StatusNullPointer);
  EXPECT_EQ(ovksDiv_16s_ISfs(s, g.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksDiv_16sc_Sfs(nullptr, nullptr, nullptr, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksDiv_32s16s_Sfs(s, nullptr, g.data(), 1, 0), StatusNullPointer);
  EXPECT_TRUE(g.unchanged());
  std::vector<std::uint8_t> io = {10, 20};
  const std::uint8_t dv[2] = {3, 0};
  ASSERT_EQ(ovksDiv_8u_ISfs(dv, io.data(), 2, 0), StatusZeroDivisorMet);
  EXPECT_EQ(io[0], 3);
  EXPECT_EQ(io[1], 255);
  std::vector<std::uint16_t> u = {10};
  const std::uint16_t u3[1] = {3};
  ASSERT_EQ(ovksDiv_16u_ISfs(u3, u.data(), 1, 0), StatusOk);
  EXPECT_EQ(u[0], 3);
  std::vector<std::int32_t> w = {INT32_MIN};
  const std::int32_t m1[1] = {-1};
  // The one 32-bit quotient that overflows without scaling: -2^31 / -1 = 2^31 is clamped to
  // INT32_MAX.
  ASSERT_EQ(ovksDiv_32s_ISfs(m1, w.data(), 1, 0), StatusOk);
  EXPECT_EQ(w[0], INT32_MAX);
}

TEST(DivInt, FloatingKernelsWorked) {
  const std::int32_t dv[7] = {2, 2, 2, 0, 0, 0, -1}, dn[7] = {7, 5, -7, 1, -1, 0, INT32_MIN};
  std::int32_t q[7];
  ASSERT_EQ(ovksDiv_32s_Sfs(dv, dn, q, 7, 0), StatusZeroDivisorMet);
  // The first three are the ties 3.5, 2.5 and -3.5, which go to 4, 2 and -4; the next three are
  // zero divisors under a positive, a negative and a zero dividend.
  EXPECT_EQ(std::vector<std::int32_t>(q, q + 6), (std::vector<std::int32_t>{4, 2, -4, INT32_MAX, INT32_MIN, 0}));
  ASSERT_EQ(ovksDiv_32s_Sfs(dv + 6, dn + 6, q, 1, -1), StatusOk);
  EXPECT_EQ(q[0], INT32_MAX);
  const Complex16s z[3] = {{0, 0}, {-32768, -32768}, {-1, 0}}, zn[3] = {{5, 5}, {-32768, -32768}, {-32768, 0}};
  Complex16s c[3];
  ASSERT_EQ(ovksDiv_16sc_Sfs(z, zn, c, 2, 0), StatusZeroDivisorMet);
  // A (0, 0) divisor gives (0, 0) even for the nonzero dividend (5, 5), where the real forms would
  // saturate.
  EXPECT_TRUE(c[0].re == 0 && c[0].im == 0);
  // The divisor equals the dividend, with both parts -32768. Numerator and denominator are both
  // 2^31, so the result must be exactly 1.
  EXPECT_TRUE(c[1].re == 1 && c[1].im == 0);
  ASSERT_EQ(ovksDiv_16sc_Sfs(z + 2, zn + 2, c, 1, -16), StatusOk);
  EXPECT_EQ(c[0].re, 32767);
  const std::int16_t hd[3] = {2, 3, 0};
  const std::int32_t hn[3] = {100000, -100000, 9};
  std::int16_t h[3];
  ASSERT_EQ(ovksDiv_32s16s_Sfs(hd, hn, h, 3, 0), StatusZeroDivisorMet);
  // 50000 and -33333.3 saturate to the 16-bit limits, and 9 / 0 gives the positive one.
  EXPECT_EQ(std::vector<std::int16_t>(h, h + 3), (std::vector<std::int16_t>{32767, -32768, 32767}));
  const std::int16_t cs[4] = {3, 5, -3, -32768};
  std::int16_t co[4];
  ASSERT_EQ(ovksDivC_16s_Sfs(cs, 2, co, 3, 0), StatusOk);
  EXPECT_EQ(std::vector<std::int16_t>(co, co + 3), (std::vector<std::int16_t>{2, 2, -2}));
  ASSERT_EQ(ovksDivC_16s_Sfs(cs + 3, -1, co, 1, -16), StatusOk);
  EXPECT_EQ(co[0], 32767);
  const Complex16s x[1] = {{3, 4}};
  ASSERT_EQ(ovksDivC_16sc_Sfs(x, Complex16s{0, 1}, c, 1, 0), StatusOk);
  // Dividing by i multiplies by -i: (3 + 4i) * -i = 4 - 3i. This catches a swapped part or a wrong
  // sign in the conjugate.
  EXPECT_TRUE(c[0].re == 4 && c[0].im == -3);
}

// The kernels round in the caller's mode and leave it as they found it.
TEST(DivInt, CurrentRoundingMode) {
  ovktest::FpEnvGuard guard;
  const std::int32_t dv[2] = {2, 2}, dn[2] = {7, -7};
  const std::int16_t cs[2] = {5, -5};
  const std::uint16_t two[1] = {2};
  const int modes[3] = {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};
  // The quotients are 3.5 and -3.5, so each of the three modes gives a different pair of integers.
  const std::int32_t want32[3][2] = {{3, -4}, {4, -3}, {3, -3}};
  const std::int16_t want16[3][2] = {{2, -3}, {3, -2}, {2, -2}};
  const std::uint16_t wantRev[3] = {3, 4, 3};
  for (int k = 0; k < 3; ++k) {
    ASSERT_EQ(std::fesetround(modes[k]), 0);
    // Read after the mode is set, so the later comparison shows that the three calls left the
    // register, including this mode, as it was.
    const std::uint32_t before = ovktest::getMxcsr();
    std::int32_t q[2];
    std::int16_t h[2];
    std::uint16_t u[1];
    ASSERT_EQ(ovksDiv_32s_Sfs(dv, dn, q, 2, 0), StatusOk);
    ASSERT_EQ(ovksDivC_16s_Sfs(cs, 2, h, 2, 0), StatusOk);
    ASSERT_EQ(ovksDivCRev_16u(two, 7, u, 1), StatusOk);
    EXPECT_EQ(ovktest::getMxcsr(), before);
    EXPECT_TRUE(q[0] == want32[k][0] && q[1] == want32[k][1]) << k;
    EXPECT_TRUE(h[0] == want16[k][0] && h[1] == want16[k][1]) << k;
    EXPECT_EQ(u[0], wantRev[k]) << k;
    // The models follow the same mode.
    std::vector<std::int32_t> a(37), b(37);
    for (int i = 0; i < 37; ++i) {
      a[i] = 3 + i;
      b[i] = -1000003 * (i + 1);
    }
    std::vector<std::int32_t> o(37);
    ASSERT_EQ(ovksDiv_32s_Sfs(a.data(), b.data(), o.data(), 37, -3), StatusOk);
    // The model's division and its nearbyint both run in the mode set above, so it needs no mode
    // argument. This test makes no comparison with the exact rule, which assumes ties to even.
    for (int i = 0; i < 37; ++i) ASSERT_EQ(o[i], model32s(b[i], a[i], -3)) << k << " " << i;
  }
}

}  // namespace
