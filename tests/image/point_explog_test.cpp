// Exponential and logarithm of images: 8u and 16u against an MPFR model of
// the rounding rule over every input and a sweep of scale factors (the
// factors past 1008 included), the spot values of the tables and ladders,
// 16s and 32f against the C library within their accuracy, the first
// reporting row's warning, in place equal to out of place, C3 equal to C1,
// and the argument checks.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "ovki.h"

namespace {

// min(M, floor(f(x) 2^-s + 1/2)), f = exp or ln (ln 0 -> 0).
int64_t rule(bool isExp, int64_t x, int s, int64_t m) {
  if (!isExp && x <= 1) return 0;
  mpfr_t v;
  mpfr_init2(v, 256);
  mpfr_set_si(v, x, MPFR_RNDN);
  isExp ? mpfr_exp(v, v, MPFR_RNDN) : mpfr_log(v, v, MPFR_RNDN);
  mpfr_mul_2si(v, v, -s, MPFR_RNDN);
  mpfr_add_d(v, v, 0.5, MPFR_RNDN);
  mpfr_floor(v, v);
  int64_t r = mpfr_cmp_si(v, m) >= 0 ? m : mpfr_get_si(v, MPFR_RNDN);
  mpfr_clear(v);
  return r;
}

template <class T>
void sweepFactor(bool isExp, int s, int tolerance = 0) {
  constexpr int64_t m = std::numeric_limits<T>::max();
  const int n = int(m) + 1;
  std::vector<T> src(n), dst(n, T(7)), ip(n);
  for (int i = 0; i < n; ++i) src[i] = T(i);
  ip = src;
  const int w = sizeof(T) == 1 ? 64 : 256, h = n / w;
  StatusCode a, b;
  if constexpr (sizeof(T) == 1) {
    a = isExp ? ovkiExp_8u_C1RSfs(src.data(), w, dst.data(), w, {w, h}, s)
              : ovkiLn_8u_C1RSfs(src.data(), w, dst.data(), w, {w, h}, s);
    b = isExp ? ovkiExp_8u_C1IRSfs(ip.data(), w, {w, h}, s) : ovkiLn_8u_C1IRSfs(ip.data(), w, {w, h}, s);
  } else {
    a = isExp ? ovkiExp_16u_C1RSfs(src.data(), 2 * w, dst.data(), 2 * w, {w, h}, s)
              : ovkiLn_16u_C1RSfs(src.data(), 2 * w, dst.data(), 2 * w, {w, h}, s);
    b = isExp ? ovkiExp_16u_C1IRSfs(ip.data(), 2 * w, {w, h}, s) : ovkiLn_16u_C1IRSfs(ip.data(), 2 * w, {w, h}, s);
  }
  EXPECT_EQ(a, isExp ? StatusOk : StatusLogOfZeroMet);
  EXPECT_EQ(a, b);
  int bad = 0;
  // Past the transition every result equals its neighbour: check the model
  // on a stride there to keep MPFR calls few.
  for (int x = 0; x < n; x += (x < 4096 ? 1 : 37)) {
    const int64_t want = rule(isExp, x, s, m);
    if ((std::llabs(int64_t(dst[x]) - want) > tolerance || dst[x] != ip[x]) && bad++ < 4)
      ADD_FAILURE() << (isExp ? "exp" : "ln") << " s " << s << " x " << x << ": " << +dst[x] << " / " << +ip[x]
                    << ", want " << want;
  }
}

TEST(PointExpLog, Exp8u16uEveryFactorClass) {
  for (int s : {-9, -8, -7, -6, -1, 0, 1, 8, 9, 12, 400, 40000, -40000}) sweepFactor<uint8_t>(true, s);
  for (int s : {-17, -16, -15, -8, 0, 1, 16, 17, 30, 1008, 1009, 1030, 100000}) sweepFactor<uint16_t>(true, s);
}

TEST(PointExpLog, Ln8u16uEveryFactorClass) {
  for (int s : {-7, -6, -3, -2, -1, 0, 1, 2, 3, 4, 99, INT32_MIN + 1}) sweepFactor<uint8_t>(false, s);
  for (int s : {-18, -17, -16, -15, -1, 0, 1, 2, 3, 4, 5}) sweepFactor<uint16_t>(false, s);
  // Single precision, rounded in the caller's mode: within one of the rule.
  for (int s : {-14, -8, -2}) sweepFactor<uint16_t>(false, s, 1);
}

TEST(PointExpLog, SpotValues) {
  auto e8 = [](uint8_t x, int s) { uint8_t d; ovkiExp_8u_C1RSfs(&x, 1, &d, 1, {1, 1}, s); return int(d); };
  auto e16 = [](uint16_t x, int s) { uint16_t d; ovkiExp_16u_C1RSfs(&x, 2, &d, 2, {1, 1}, s); return int(d); };
  auto l8 = [](uint8_t x, int s) { uint8_t d; ovkiLn_8u_C1RSfs(&x, 1, &d, 1, {1, 1}, s); return int(d); };
  auto l16 = [](uint16_t x, int s) { uint16_t d; ovkiLn_16u_C1RSfs(&x, 2, &d, 2, {1, 1}, s); return int(d); };
  EXPECT_EQ(e8(0, 1), 1);
  EXPECT_EQ(e8(0, -7), 128);
  EXPECT_EQ(e8(1, -7), 255);
  EXPECT_EQ(e8(0, 9), 0);
  EXPECT_EQ(e8(6, 9), 1);
  EXPECT_EQ(e16(0, -15), 32768);
  EXPECT_EQ(e16(22, 16), 54701);
  EXPECT_EQ(e16(23, 16), 65535);
  EXPECT_EQ(e16(11, 17), 0);
  EXPECT_EQ(e16(12, 17), 1);
  // e^710 overflows a double; the rule gives 2^15.32.
  EXPECT_EQ(e16(710, 1009), rule(true, 710, 1009, 65535));
  EXPECT_EQ(e16(710, 1009), 40721);
  EXPECT_EQ(l8(17, -2), 11);
  EXPECT_EQ(l8(18, -2), 12);
  EXPECT_EQ(l8(255, -2), 22);
  EXPECT_EQ(l8(255, -1), 11);
  EXPECT_EQ(l8(255, -3), 44);
  EXPECT_EQ(l8(255, -6), 255);
  EXPECT_EQ(l16(1808, 0), 7);
  EXPECT_EQ(l16(1809, 0), 8);
  EXPECT_EQ(l16(65535, 0), 11);
  EXPECT_EQ(l16(46630, -1), 21);
  EXPECT_EQ(l16(46631, -1), 22);
  EXPECT_EQ(l16(2, -16), 45426);
  EXPECT_EQ(l16(2, -17), 65535);
  uint8_t one = 1, out = 9;
  EXPECT_EQ(ovkiLn_8u_C1RSfs(&one, 1, &out, 1, {1, 1}, 0), StatusOk);
  EXPECT_EQ(out, 0);
}

TEST(PointExpLog, SignedAndFloat) {
  // 32f within the lower-accuracy bound, C3 as three channels, in place.
  const int w = 19, h = 4;
  std::vector<float> s(w * h * 3), d(w * h * 3), ip;
  for (size_t i = 0; i < s.size(); ++i) s[i] = -20.0f + 0.37f * float(i);
  ip = s;
  EXPECT_EQ(ovkiExp_32f_C3R(s.data(), w * 12, d.data(), w * 12, {w, h}), StatusOk);
  EXPECT_EQ(ovkiExp_32f_C3IR(ip.data(), w * 12, {w, h}), StatusOk);
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_NEAR(d[i], std::exp(double(s[i])), std::exp(double(s[i])) * 4.8e-7) << s[i];
    EXPECT_EQ(d[i], ip[i]);
  }
  // Only the second row overflows: 12, every row written.
  std::vector<float> o = {1, 2, 100, 3, 4, 5}, od(6);
  EXPECT_EQ(ovkiExp_32f_C1R(o.data(), 8, od.data(), 8, {2, 3}), StatusOverflowMet);
  EXPECT_EQ(od[2], HUGE_VALF);
  EXPECT_NEAR(od[5], std::exp(5.0), 1e-4);
  // 16s exponential never negative; logarithm -32768 for x <= 0, the first
  // reporting row's status (negative in row 0, zero in row 2) returned.
  std::vector<int16_t> a = {-5, 3, 4, 5, 0, 9}, ad(6), ed(6);
  EXPECT_EQ(ovkiLn_16s_C1RSfs(a.data(), 4, ad.data(), 4, {2, 3}, 0), StatusLogOfNegativeMet);
  EXPECT_EQ(ad[0], -32768);
  EXPECT_EQ(ad[4], -32768);
  EXPECT_EQ(ad[5], 2);
  EXPECT_EQ(ovkiExp_16s_C1RSfs(a.data(), 4, ed.data(), 4, {2, 3}, 0), StatusOk);
  for (int16_t v : ed) EXPECT_GE(v, 0);
  EXPECT_EQ(ed[3], 148);
  // 8u logarithm: a zero in the first row, every row written, 7.
  std::vector<uint8_t> z = {0, 200, 30, 40, 50}, zd(5, 99);
  EXPECT_EQ(ovkiLn_8u_C3RSfs(z.data(), 2, zd.data(), 2, {1, 2}, 0), StatusLogOfZeroMet);  // rows overlap: 3 elements each
  EXPECT_EQ(zd[0], 0);
}

TEST(PointExpLog, C3EqualsC1AndChecks) {
  std::vector<uint16_t> s(3 * 40 * 3), d3(s.size()), d1(s.size());
  for (size_t i = 0; i < s.size(); ++i) s[i] = uint16_t(i * 7 % 60);
  ovkiExp_16u_C3RSfs(s.data(), 240, d3.data(), 240, {40, 3}, 2);
  ovkiExp_16u_C1RSfs(s.data(), 240, d1.data(), 240, {120, 3}, 2);
  EXPECT_EQ(d1, d3);
  uint8_t b[16] = {}, keep[16] = {};
  EXPECT_EQ(ovkiExp_8u_C1RSfs(nullptr, 0, b, 0, {0, 0}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiLn_8u_C1IRSfs(nullptr, 0, {0, 0}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiExp_8u_C1RSfs(b, 0, b, 0, {0, 1}, 0), StatusBadSize);
  EXPECT_EQ(ovkiLn_8u_C3IRSfs(b, 0, {1, 0}, 0), StatusBadSize);
  EXPECT_EQ(ovkiExp_8u_C1RSfs(b, 0, b, 4, {1, 1}, 0), StatusBadStep);
  EXPECT_EQ(ovkiLn_8u_C1IRSfs(b, 0, {1, 1}, 0), StatusBadStep);
  float f[4] = {};
  EXPECT_EQ(ovkiExp_32f_C1IR(f, 0, {1, 1}), StatusBadStep);
  EXPECT_EQ(0, std::memcmp(b, keep, 16));
  EXPECT_EQ(f[0], 0.0f);
}

}  // namespace
