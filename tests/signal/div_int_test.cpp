// Integer Div, DivC, DivCRev and Div_Round against a 128-bit model of the
// rule (the exact quotient scaled, rounded by the mode, saturated): 8u over
// all pairs, the wider types over boundary and random operands, factors from
// -70 to 70, the zero-divisor values and warnings, and the checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using i128 = __int128;

// round(n * 2^-s / d), mode 0 toward zero, 1 ties to even, 2 ties away;
// clamped. |s| <= 70 keeps every product inside 128 bits for operands of up
// to 50 bits.
i128 model(i128 n, i128 d, int s, int mode, i128 lo, i128 hi) {
  i128 num = n, den = d;
  if (s >= 0) {
    den *= i128{1} << s;
  } else {
    num *= i128{1} << -s;
  }
  if (den < 0) {
    num = -num;
    den = -den;
  }
  i128 q = num / den;
  const i128 r = num - q * den;
  const i128 twice = 2 * (r < 0 ? -r : r);
  const int sgn = num < 0 ? -1 : 1;
  if (mode == 1 && (twice > den || (twice == den && (q & 1)))) q += sgn;
  if (mode == 2 && twice >= den) q += sgn;
  return q < lo ? lo : q > hi ? hi : q;
}

template <class T>
i128 zeroValue(i128 n) {
  return n > 0 ? i128{std::numeric_limits<T>::max()} : n < 0 ? i128{std::numeric_limits<T>::lowest()} : 0;
}

template <class T>
std::vector<T> operands(std::uint64_t seed, int count) {
  std::vector<T> v;
  if constexpr (sizeof(T) == 1) {
    for (int x = 0; x < 256; ++x) v.push_back(static_cast<T>(x));
  } else {
    v = ovktest::uniform<T>(count, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), seed);
    for (T x : {T(0), T(1), T(2), T(3), T(7), T(14), std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest(),
                static_cast<T>(std::numeric_limits<T>::max() - 1)}) {
      v.push_back(x);
      if (std::is_signed_v<T>) {
        using U = std::make_unsigned_t<T>;
        v.push_back(static_cast<T>(static_cast<U>(U(0) - static_cast<U>(x))));
      }
    }
  }
  return v;
}

// Every pair of the operand lists, as two vectors.
template <class A, class B>
void pairs(const std::vector<A>& as, const std::vector<B>& bs, std::vector<A>& a, std::vector<B>& b) {
  for (A x : as) {
    for (B y : bs) {
      a.push_back(x);
      b.push_back(y);
    }
  }
}

template <class D, class N, class T>
void checkDiv(StatusCode (*f)(const D*, const N*, T*, int, int), int sfLo, int sfHi) {
  std::vector<D> a;
  std::vector<N> b;
  pairs(operands<D>(1, 60), operands<N>(2, 60), a, b);
  const int n = static_cast<int>(a.size());
  Guarded<T> d(n);
  for (int s = sfLo; s <= sfHi; ++s) {
    ASSERT_EQ(f(a.data(), b.data(), d.data(), n, s), StatusZeroDivisorMet);
    for (int i = 0; i < n; ++i) {
      const i128 want = a[i] == 0 ? zeroValue<T>(b[i]) : model(b[i], a[i], s, 1, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
      ASSERT_EQ(static_cast<i128>(d[i]), want) << "s " << s << " " << static_cast<long long>(b[i]) << " / " << static_cast<long long>(a[i]);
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

template <class T>
void checkDivC(StatusCode (*f)(const T*, T, T*, int, int), StatusCode (*fi)(T, T*, int, int), int sfLo, int sfHi) {
  const std::vector<T> src = operands<T>(3, 400);
  const std::vector<T> vals = operands<T>(4, 30);
  const int n = static_cast<int>(src.size());
  Guarded<T> d(n);
  for (T v : vals) {
    if (v == 0) continue;
    for (int s = sfLo; s <= sfHi; ++s) {
      ASSERT_EQ(f(src.data(), v, d.data(), n, s), StatusOk);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(static_cast<i128>(d[i]), model(src[i], v, s, 1, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()))
            << "s " << s << " " << static_cast<long long>(src[i]) << " / " << static_cast<long long>(v);
      }
    }
  }
  d.assign(src);
  ASSERT_EQ(fi(3, d.data(), n, 1), StatusOk);
  for (int i = 0; i < n; ++i) ASSERT_EQ(static_cast<i128>(d[i]), model(src[i], 3, 1, 1, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
  d.snapshot();
  EXPECT_EQ(f(src.data(), 0, d.data(), n, 0), StatusZeroDivision);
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
  ASSERT_EQ(ovksDivC_8u_Sfs(s, 14, d, 2, 0), StatusOk);
  EXPECT_EQ(d[0], 6);
  EXPECT_EQ(d[1], 14);
}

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
        const i128 nr = x * c + y * e, ni = y * c - x * e;
        if (s <= -33) {
          wr = nr > 0 ? 32767 : nr < 0 ? -32768 : 0;
          wi = ni > 0 ? 32767 : ni < 0 ? -32768 : 0;
        } else {
          wr = model(nr, m, s, 1, -32768, 32767);
          wi = model(ni, m, s, 1, -32768, 32767);
        }
      }
      ASSERT_EQ(d[i].re, wr) << s << " " << i;
      ASSERT_EQ(d[i].im, wi) << s << " " << i;
    }
    const Complex16s val = b[7].re || b[7].im ? b[7] : Complex16s{3, -4};
    ASSERT_EQ(ovksDivC_16sc_Sfs(b.data(), val, d.data(), n, s), StatusOk);
    const i128 c = val.re, e = val.im, m = c * c + e * e;
    for (int i = 0; i < n; ++i) {
      const i128 x = b[i].re, y = b[i].im;
      ASSERT_EQ(d[i].re, model(x * c + y * e, m, s, 1, -32768, 32767)) << s;
      ASSERT_EQ(d[i].im, model(y * c - x * e, m, s, 1, -32768, 32767)) << s;
    }
  }
  std::vector<Complex16s> io = b;
  ASSERT_EQ(ovksDiv_16sc_ISfs(a.data(), io.data(), n, 0), StatusZeroDivisorMet);
  ASSERT_EQ(ovksDiv_16sc_Sfs(a.data(), b.data(), d.data(), n, 0), StatusZeroDivisorMet);
  for (int i = 0; i < n; ++i) ASSERT_TRUE(io[i].re == d[i].re && io[i].im == d[i].im);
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
  ASSERT_EQ(ovksDivC_64s_ISfs(0, d.data(), 3, 0), StatusZeroDivisorMet);
  EXPECT_EQ(d, (std::vector<std::int64_t>{INT64_MAX, INT64_MIN, 0}));
  EXPECT_EQ(ovksDivC_64s_ISfs(0, d.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksDivC_64s_ISfs(1, nullptr, 3, 0), StatusNullPointer);
  // Far factors: saturation and zeros.
  d = {1, -1, 0};
  ASSERT_EQ(ovksDivC_64s_ISfs(INT64_MIN, d.data(), 3, -200), StatusOk);
  EXPECT_EQ(d, (std::vector<std::int64_t>{INT64_MIN, INT64_MAX, 0}));
  d = {INT64_MAX, INT64_MIN, 5};
  ASSERT_EQ(ovksDivC_64s_ISfs(1, d.data(), 3, 200), StatusOk);
  EXPECT_EQ(d, (std::vector<std::int64_t>{0, 0, 0}));
}

TEST(DivInt, ReverseConstant) {
  std::vector<std::uint16_t> s;
  for (int x = 0; x < 65536; x += 3) s.push_back(static_cast<std::uint16_t>(x));
  const int n = static_cast<int>(s.size());
  Guarded<std::uint16_t> d(n);
  for (std::uint16_t v : {std::uint16_t{100}, std::uint16_t{65535}, std::uint16_t{1}, std::uint16_t{40001}}) {
    ASSERT_EQ(ovksDivCRev_16u(s.data(), v, d.data(), n), StatusZeroDivisorMet);
    for (int i = 0; i < n; ++i) ASSERT_EQ(d[i], s[i] == 0 ? 65535 : static_cast<std::uint16_t>(model(v, s[i], 0, 1, 0, 65535)));
  }
  const std::uint16_t z[2] = {0, 3};
  std::uint16_t o[2];
  ASSERT_EQ(ovksDivCRev_16u(z, 100, o, 2), StatusZeroDivisorMet);
  EXPECT_EQ(o[0], 65535);
  EXPECT_EQ(o[1], 33);
  ASSERT_EQ(ovksDivCRev_16u(z, 0, o, 2), StatusZeroDivisorMet);
  EXPECT_EQ(o[0], 0);
  EXPECT_EQ(o[1], 0);
  std::vector<std::uint16_t> io = {4, 0};
  ASSERT_EQ(ovksDivCRev_16u_I(10, io.data(), 2), StatusZeroDivisorMet);
  EXPECT_EQ(io[0], 2);
  EXPECT_EQ(ovksDivCRev_16u(nullptr, 1, o, 1), StatusNullPointer);
  EXPECT_EQ(ovksDivCRev_16u_I(1, o, 0), StatusBadSize);
}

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
    ASSERT_EQ(ovksDiv_Round_16s_Sfs(a, b, d, 1, mode, 16), StatusOk);
    EXPECT_EQ(d[0], want[mode]);
  }
}

TEST(DivInt, WorkedAndChecks) {
  const std::uint8_t d3[1] = {3}, n10[1] = {10}, n11[1] = {11}, one[1] = {1}, n250[1] = {250}, zero[1] = {0}, n9[1] = {9};
  std::uint8_t o[1];
  ASSERT_EQ(ovksDiv_8u_Sfs(d3, n10, o, 1, 0), StatusOk);
  EXPECT_EQ(o[0], 3);
  ASSERT_EQ(ovksDiv_8u_Sfs(d3, n11, o, 1, 0), StatusOk);
  EXPECT_EQ(o[0], 4);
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
  ASSERT_EQ(ovksDiv_32s_ISfs(m1, w.data(), 1, 0), StatusOk);
  EXPECT_EQ(w[0], INT32_MAX);
}

}  // namespace
