// Value, absolute, inverse and complex thresholds: every entry against a
// plain element-wise reference of its rule, with the NaN, signed-zero and
// status behaviour of each entry, the documented examples, and argument
// errors that write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

const int kLens[] = {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 33, 100, 257};

// Compares the object's bytes, so equal NaN patterns match and -0 differs from +0. It also serves
// the complex structs, comparing both components at once.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Mixes random elements with the values on which the threshold rules differ: the level itself, its
// negative, NaN, both zeros and negative infinity, or the type's minimum for integers.
template <class T>
std::vector<T> realSample(int n, uint64_t seed, T level) {
  std::vector<T> v;
  if constexpr (std::is_floating_point_v<T>) {
    v = ovktest::uniform<T>(n, T(-8), T(8), seed);
    for (int i = 0; i < n; i += 5) v[i] = level;
    for (int i = 1; i < n; i += 6) v[i] = -level;
    for (int i = 2; i < n; i += 7) v[i] = std::numeric_limits<T>::quiet_NaN();
    // The loops overwrite one another, so the last one to hit an index wins: index 30 is set to
    // the level, then to NaN, and ends as -0.
    for (int i = 3; i < n; i += 9) v[i] = -T(0);
    for (int i = 4; i < n; i += 11) v[i] = T(0);
    for (int i = 6; i < n; i += 13) v[i] = -std::numeric_limits<T>::infinity();
  } else {
    v = ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
    // Full-range integers rarely land near the small levels used here. The remainder keeps the
    // sign, so these elements lie between -15 and 15.
    for (int i = 0; i < n; i += 3) v[i] = T(v[i] % 16);
    for (int i = 1; i < n; i += 5) v[i] = level;
    // The minimum has no positive counterpart in its type, which makes it the critical element for
    // the absolute-value forms.
    for (int i = 2; i < n; i += 7) v[i] = std::numeric_limits<T>::min();
  }
  return v;
}

// Runs a copy entry and its in-place twin over sample data and compares
// every element bit for bit with ref(x).
template <class T, class Copy, class InPlace, class Ref>
void checkMap(const char* name, Copy copy, InPlace inPlace, T level, Ref ref) {
  for (int n : kLens) {
    // Passing the level through makes ties appear in the data, and the seed depends on n alone.
    const auto src = realSample<T>(n, 900 + n, level);
    Guarded<T> s(n), d(n);
    s.assign(src);
    ASSERT_EQ(copy(s.data(), d.data(), n), StatusOk) << name;
    for (int i = 0; i < n; ++i) ASSERT_TRUE(sameBits(d[i], ref(src[i]))) << name << " n " << n << " i " << i;
    // Uses s as left by the copy call, so a copy entry that altered its source would also be
    // likely to show up here as a mismatch.
    ASSERT_EQ(inPlace(s.data(), n), StatusOk) << name;
    for (int i = 0; i < n; ++i) ASSERT_TRUE(sameBits(s[i], ref(src[i]))) << name << " in place, n " << n << " i " << i;
  }
}

// The three flags state whether NaN is replaced by the value: ltNan covers LTVal in both forms,
// gtNan the GTVal copy form, and gtINan the GTVal in-place form, which is why that one is checked
// separately.
template <class T>
void checkValueReal(StatusCode (*lt)(const T*, T*, int, T, T), StatusCode (*ltI)(T*, int, T, T),
                    StatusCode (*gt)(const T*, T*, int, T, T), StatusCode (*gtI)(T*, int, T, T), bool ltNan,
                    bool gtNan, bool gtINan) {
  for (T level : {T(0), T(3), T(-2)}) {
    // Lies outside the range of -8 to 8 that the floating samples are drawn from, so a replaced
    // element cannot be mistaken for a drawn one.
    const T value = T(77);
    // Returns the reference for one direction and one NaN rule. The inner lambda copies both
    // flags, so it stays valid after ref returns.
    auto ref = [&](bool greater, bool nanHit) {
      return [=](T x) {
        if constexpr (std::is_floating_point_v<T>)
          if (std::isnan(x)) return nanHit ? value : x;
        // The comparison is strict, so an element equal to the level is kept in both directions.
        return (greater ? x > level : x < level) ? value : x;
      };
    };
    checkMap<T>("LTVal", [&](const T* s, T* d, int n) { return lt(s, d, n, level, value); },
                [&](T* x, int n) { return ltI(x, n, level, value); }, level, ref(false, ltNan));
    // The in-place slot gets the copy entry with source and destination the same, not gtI, because
    // checkMap applies a single reference to both calls. This also covers full aliasing of the
    // copy entry.
    checkMap<T>("GTVal", [&](const T* s, T* d, int n) { return gt(s, d, n, level, value); },
                [&](T* x, int n) { return gt(x, x, n, level, value); }, level, ref(true, gtNan));
    // The in-place GT form on its own (its NaN rule may differ).
    for (int n : kLens) {
      // The call overwrites v, so src keeps the input that the reference is applied to.
      auto v = realSample<T>(n, 77 + n, level);
      const auto src = v;
      ASSERT_EQ(gtI(v.data(), n, level, value), StatusOk);
      const auto r = ref(true, gtINan);
      for (int i = 0; i < n; ++i) ASSERT_TRUE(sameBits(v[i], r(src[i]))) << "GTVal_I n " << n << " i " << i;
    }
  }
}

TEST(ThresholdValue, Real) {
  // Integers have no NaN, so the three flags have no effect here.
  checkValueReal<int16_t>(ovksThreshold_LTVal_16s, ovksThreshold_LTVal_16s_I, ovksThreshold_GTVal_16s,
                          ovksThreshold_GTVal_16s_I, false, false, false);
  // Float replaces NaN in LTVal and in the GTVal copy form, but keeps it in GTVal in place.
  checkValueReal<float>(ovksThreshold_LTVal_32f, ovksThreshold_LTVal_32f_I, ovksThreshold_GTVal_32f,
                        ovksThreshold_GTVal_32f_I, true, true, false);
  // Double replaces NaN in LTVal only; both GTVal forms keep it.
  checkValueReal<double>(ovksThreshold_LTVal_64f, ovksThreshold_LTVal_64f_I, ovksThreshold_GTVal_64f,
                         ovksThreshold_GTVal_64f_I, true, false, false);
}

template <class T>
void checkBoth(StatusCode (*f)(const T*, T*, int, T, T, T, T), StatusCode (*fI)(T*, int, T, T, T, T)) {
  // With equal levels, as in (2, 2), only elements equal to 2 survive. With (0, 0) both signed
  // zeros survive, as neither is strictly beyond the level.
  for (auto [lo, hi] : {std::pair<T, T>{T(-3), T(4)}, {T(2), T(2)}, {T(0), T(0)}}) {
    const T vlo = T(-99), vhi = T(99);
    auto ref = [=](T x) {
      // NaN counts as below the low level and gets vlo. It needs its own test, since both
      // comparisons in the next return are false for it.
      if constexpr (std::is_floating_point_v<T>)
        if (std::isnan(x)) return vlo;
      return x < lo ? vlo : (x > hi ? vhi : x);
    };
    // The sample level is hi, so the data contains ties at hi and, for floating types, the element
    // -hi.
    checkMap<T>("LTValGTVal", [&](const T* s, T* d, int n) { return f(s, d, n, lo, vlo, hi, vhi); },
                [&](T* x, int n) { return fI(x, n, lo, vlo, hi, vhi); }, hi, ref);
  }
}

TEST(ThresholdValue, BothSides) {
  checkBoth<int16_t>(ovksThreshold_LTValGTVal_16s, ovksThreshold_LTValGTVal_16s_I);
  checkBoth<int32_t>(ovksThreshold_LTValGTVal_32s, ovksThreshold_LTValGTVal_32s_I);
  checkBoth<float>(ovksThreshold_LTValGTVal_32f, ovksThreshold_LTValGTVal_32f_I);
  checkBoth<double>(ovksThreshold_LTValGTVal_64f, ovksThreshold_LTValGTVal_64f_I);

  const int32_t s[] = {5, 10, 15, 20, 25};
  int32_t d[5];
  // The arguments after the length are low level, low value, high level, high value. So 5 becomes
  // 0 and 25 becomes 99, while 10 and 20 equal their levels and stay.
  ASSERT_EQ(ovksThreshold_LTValGTVal_32s(s, d, 5, 10, 0, 20, 99), StatusOk);
  EXPECT_EQ(std::vector<int32_t>(d, d + 5), (std::vector<int32_t>{0, 10, 15, 20, 99}));
  Guarded<int32_t> g(5);
  g.assign(std::vector<int32_t>(s, s + 5));
  g.snapshot();
  // A low level of 21 above a high level of 20 must be refused before anything is written.
  EXPECT_EQ(ovksThreshold_LTValGTVal_32s_I(g.data(), 5, 21, 0, 20, 99), StatusBadThresholds);
  EXPECT_TRUE(g.unchanged());
  const float nan = std::nanf("");
  // A comparison with NaN is false, so a NaN low level is not found to exceed the high one. Only
  // the status is checked; d merely provides room for the single result.
  EXPECT_EQ(ovksThreshold_LTValGTVal_32f(&nan, reinterpret_cast<float*>(d), 1, nan, 1.0f, 0.0f, 2.0f), StatusOk)
      << "a NaN level passes the ordered test";
}

// Seeds the random elements with {3, 4}, whose magnitude is exactly 5, so that a level of 5 gives
// an exact tie, and with zeros that have no direction to scale along.
template <class C>
std::vector<C> complexSample(int n, uint64_t seed) {
  using T = decltype(C::re);
  std::vector<C> v(n);
  if constexpr (std::is_integral_v<T>) {
    const auto r = ovktest::uniform<T>(2 * n, T(-9), T(9), seed);
    for (int i = 0; i < n; ++i) v[i] = {r[2 * i], r[2 * i + 1]};
    for (int i = 0; i < n; i += 4) v[i] = {3, 4};
    // The squared magnitude is 2 * 2^30 = 2^31, one more than a signed 32-bit integer can hold.
    for (int i = 3; i < n; i += 7) v[i] = {-32768, -32768};
    for (int i = 5; i < n; i += 9) v[i] = {0, 0};
  } else {
    const auto r = ovktest::uniform<T>(2 * n, T(-9), T(9), seed);
    for (int i = 0; i < n; ++i) v[i] = {r[2 * i], r[2 * i + 1]};
    for (int i = 0; i < n; i += 4) v[i] = {T(3), T(4)};
    // NaN is placed in the real part only, which is why the callers test just re to find these
    // elements.
    for (int i = 2; i < n; i += 7) v[i] = {std::numeric_limits<T>::quiet_NaN(), T(1)};
    // The negative zero in the imaginary part lets bitwise checks notice when a sign is lost.
    for (int i = 5; i < n; i += 9) v[i] = {T(0), -T(0)};
  }
  return v;
}

template <class C>
void checkValueComplex(StatusCode (*lt)(const C*, C*, int, decltype(C::re), C),
                       StatusCode (*ltI)(C*, int, decltype(C::re), C),
                       StatusCode (*gt)(const C*, C*, int, decltype(C::re), C),
                       StatusCode (*gtI)(C*, int, decltype(C::re), C)) {
  using T = decltype(C::re);
  const C value{T(9), T(-9)};
  // Level 5 ties with {3, 4}. At level 0 nothing is below the threshold, and every element with a
  // non-zero magnitude is above it.
  for (T level : {T(0), T(5), T(7)}) {
    for (bool greater : {false, true}) {
      for (int n : kLens) {
        const auto src = complexSample<C>(n, 300 + n);
        std::vector<C> d(n), x = src;
        ASSERT_EQ((greater ? gt : lt)(src.data(), d.data(), n, level, value), StatusOk);
        ASSERT_EQ((greater ? gtI : ltI)(x.data(), n, level, value), StatusOk);
        for (int i = 0; i < n; ++i) {
          // Comparing squares avoids the rounding of a square root, and long double holds the
          // 16-bit sums exactly.
          const long double m = (long double)src[i].re * src[i].re + (long double)src[i].im * src[i].im;
          const long double l2 = (long double)level * level;
          bool hit = greater ? m > l2 : m < l2;
          // A NaN magnitude makes both comparisons false, so the expected outcome has to be set by
          // hand for each direction.
          if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(src[i].re)) hit = greater;  // replaced by GTVal, kept by LTVal
          const C want = hit ? value : src[i];
          ASSERT_TRUE(sameBits(d[i], want)) << greater << " level " << double(level) << " n " << n << " i " << i;
          ASSERT_TRUE(sameBits(x[i], want)) << "in place";
        }
      }
    }
  }
}

TEST(ThresholdValue, Complex) {
  checkValueComplex<Complex16s>(ovksThreshold_LTVal_16sc, ovksThreshold_LTVal_16sc_I, ovksThreshold_GTVal_16sc,
                                ovksThreshold_GTVal_16sc_I);
  checkValueComplex<Complex32f>(ovksThreshold_LTVal_32fc, ovksThreshold_LTVal_32fc_I, ovksThreshold_GTVal_32fc,
                                ovksThreshold_GTVal_32fc_I);
  checkValueComplex<Complex64f>(ovksThreshold_LTVal_64fc, ovksThreshold_LTVal_64fc_I, ovksThreshold_GTVal_64fc,
                                ovksThreshold_GTVal_64fc_I);
  // Documented examples.
  const Complex16s a[] = {{3, 4}, {3, 3}, {4, 4}, {-32768, -32768}};
  Complex16s o[4];
  // Level 5 means a squared level of 25: {3, 4} ties and stays, {3, 3} gives 18 and is replaced,
  // {4, 4} gives 32 and stays.
  ovksThreshold_LTVal_16sc(a, o, 4, 5, {9, 9});
  EXPECT_TRUE(o[0].re == 3 && o[0].im == 4 && o[1].re == 9 && o[2].re == 4 && o[3].re == -32768);
  // Even the largest level, squared to 1073676289, is below the 2147483648 of {-32768, -32768}, so
  // that element is replaced.
  ovksThreshold_GTVal_16sc(a, o, 4, 32767, {9, 9});
  EXPECT_TRUE(o[0].re == 3 && o[3].re == 9 && o[3].im == 9);
  const Complex64f p[] = {{0.5, 0}, {3, 0}};
  Complex64f q[2];
  ovksThreshold_LTVal_64fc(p, q, 2, 1.0, {7, 7});
  EXPECT_TRUE(q[0].re == 7 && q[1].re == 3);
}

TEST(ThresholdAbs, Rules) {
  // Pushes elements out of the open interval (-level, level) to its nearer end, with zero going to
  // the end given by its sign bit, or to +level for integers.
  auto ltAbsRef = [](auto x, auto level) -> decltype(x) {
    using T = decltype(x);
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(x) || std::signbit(level)) return x;
      // copysign preserves the side of the element, so at level 2 an input of -0 becomes -2 and +0
      // becomes 2.
      return std::fabs(x) < level || (std::fabs(x) == T(0) && level == T(0)) ? std::copysign(level, x) : x;
    } else {
      // Compares against -level and does not take |x|, because negating the type's minimum would
      // overflow. The minimum fails the first test and is kept.
      return (x > -level && x < level) ? T(x < 0 ? -level : level) : x;
    }
  };
  // Clips to [-level, level] with the sign preserved. The NaN outcome depends on the type: run
  // passes true for float only, and the level then comes back positive whatever the NaN's sign.
  auto gtAbsRef = [](auto x, auto level, bool nanToLevel) -> decltype(x) {
    using T = decltype(x);
    if constexpr (std::is_floating_point_v<T>)
      if (std::isnan(x)) return nanToLevel ? level : x;
    return x > level ? level : (x < -level ? T(-level) : x);
  };
  auto absValRef = [](auto x, auto level, auto value) -> decltype(x) {
    using T = decltype(x);
    // Taking the magnitude in long double avoids the overflow that abs has on the type's minimum.
    long double m = std::fabs((long double)x);
    // The minimum counts as the type's maximum, so -32768 has magnitude 32767. No level of the
    // type is greater than that, so the element is kept.
    if constexpr (std::is_integral_v<T>) m = std::min<long double>(m, std::numeric_limits<T>::max());
    // NaN makes the comparison false and is kept, and a negative level selects nothing because no
    // magnitude is below it.
    return m < level ? value : x;
  };
  // The value of tag is unused; it only carries the element type into the generic lambda.
  auto run = [&](auto tag, auto ltAbs, auto ltAbsI, auto gtAbs, auto gtAbsI, auto absVal, auto absValI) {
    using T = decltype(tag);
    for (T level : {T(0), T(2), T(5)}) {
      checkMap<T>("LTAbs", [&](const T* s, T* d, int n) { return ltAbs(s, d, n, level); },
                  [&](T* x, int n) { return ltAbsI(x, n, level); }, level, [&](T x) { return ltAbsRef(x, level); });
      if (level != T(0))
        checkMap<T>("GTAbs", [&](const T* s, T* d, int n) { return gtAbs(s, d, n, level); },
                    [&](T* x, int n) { return gtAbsI(x, n, level); }, level,
                    [&](T x) { return gtAbsRef(x, level, std::is_same_v<T, float>); });
      // LTAbsVal accepts the negative level -3 with StatusOk and leaves every element unchanged,
      // while LTAbs reports StatusNegativeLevel for a negative level.
      for (T lv : {level, T(-3)})
        checkMap<T>("LTAbsVal", [&](const T* s, T* d, int n) { return absVal(s, d, n, lv, T(99)); },
                    [&](T* x, int n) { return absValI(x, n, lv, T(99)); }, lv,
                    [&](T x) { return absValRef(x, lv, T(99)); });
    }
  };
  run(int16_t{}, ovksThreshold_LTAbs_16s, ovksThreshold_LTAbs_16s_I, ovksThreshold_GTAbs_16s,
      ovksThreshold_GTAbs_16s_I, ovksThreshold_LTAbsVal_16s, ovksThreshold_LTAbsVal_16s_I);
  run(int32_t{}, ovksThreshold_LTAbs_32s, ovksThreshold_LTAbs_32s_I, ovksThreshold_GTAbs_32s,
      ovksThreshold_GTAbs_32s_I, ovksThreshold_LTAbsVal_32s, ovksThreshold_LTAbsVal_32s_I);
  run(float{}, ovksThreshold_LTAbs_32f, ovksThreshold_LTAbs_32f_I, ovksThreshold_GTAbs_32f,
      ovksThreshold_GTAbs_32f_I, ovksThreshold_LTAbsVal_32f, ovksThreshold_LTAbsVal_32f_I);
  run(double{}, ovksThreshold_LTAbs_64f, ovksThreshold_LTAbs_64f_I, ovksThreshold_GTAbs_64f,
      ovksThreshold_GTAbs_64f_I, ovksThreshold_LTAbsVal_64f, ovksThreshold_LTAbsVal_64f_I);
  // The _L entries take a 64-bit length, hence the explicit int64_t. They must follow the same
  // element rule as the int forms.
  auto runL = [&](auto tag, auto f, auto fI) {
    using T = decltype(tag);
    checkMap<T>("LTAbs_L", [&](const T* s, T* d, int n) { return f(s, d, int64_t{n}, T(2)); },
                [&](T* x, int n) { return fI(x, int64_t{n}, T(2)); }, T(2), [&](T x) { return ltAbsRef(x, T(2)); });
  };
  runL(float{}, ovksThreshold_LTAbs_32f_L, ovksThreshold_LTAbs_32f_I_L);
  runL(double{}, ovksThreshold_LTAbs_64f_L, ovksThreshold_LTAbs_64f_I_L);
}

TEST(ThresholdAbs, DocumentedCases) {
  const int32_t a[] = {-7, -5, -3, 0, 3, 5, 7, INT32_MIN};
  int32_t b[8];
  // -3 moves to -5 and both 0 and 3 move to 5. The ties at -5 and 5 stay, as does INT32_MIN, whose
  // magnitude does not fit in 32 bits.
  ovksThreshold_LTAbs_32s(a, b, 8, 5);
  EXPECT_EQ(std::vector<int32_t>(b, b + 8), (std::vector<int32_t>{-7, -5, -5, 5, 5, 5, 7, INT32_MIN}));
  const int16_t c[] = {-32768, -2, 0, 2, 32767};
  int16_t e[5];
  ovksThreshold_LTAbs_16s(c, e, 5, 3);
  EXPECT_EQ(std::vector<int16_t>(e, e + 5), (std::vector<int16_t>{-32768, -3, 3, 3, 32767}));
  // At level 0 no integer lies strictly between -0 and 0, so the call is a plain copy.
  ovksThreshold_LTAbs_16s(c, e, 5, 0);
  EXPECT_EQ(std::vector<int16_t>(e, e + 5), std::vector<int16_t>(c, c + 5));
  const int16_t g[] = {-32768, -101, 100, 101};
  ovksThreshold_GTAbs_16s(g, e, 4, 100);
  EXPECT_EQ(std::vector<int16_t>(e, e + 4), (std::vector<int16_t>{-100, -100, 100, 100}));
  const float f[] = {-0.0f, 0.0f, -1.0f, 2.0f};
  float h[4];
  // The sign bit alone separates the first two elements: -0 goes to -2 and +0 to 2.
  ovksThreshold_LTAbs_32f(f, h, 4, 2.0f);
  EXPECT_EQ(std::vector<float>(h, h + 4), (std::vector<float>{-2, 2, -2, 2}));
  const float nan = std::nanf("");
  float r;
  // Float GTAbs turns NaN into the positive level, while the double call below keeps it.
  ovksThreshold_GTAbs_32f(&nan, &r, 1, 3.0f);
  EXPECT_EQ(r, 3.0f);
  double nd = std::nan(""), rd;
  ovksThreshold_GTAbs_64f(&nd, &rd, 1, 3.0);
  EXPECT_TRUE(std::isnan(rd));
  const int16_t v[] = {-32768, -9, -10, 9, 10};
  // Magnitude 9 is below 10 and is replaced on both sides; magnitude 10 ties and stays, and -32768
  // is kept as a large magnitude.
  ovksThreshold_LTAbsVal_16s(v, e, 5, 10, 99);
  EXPECT_EQ(std::vector<int16_t>(e, e + 5), (std::vector<int16_t>{-32768, 99, -10, 99, 10}));
}

// Ulps between two finite values of the same sign (or both zero).
template <class T>
double ulpDiff(T got, long double want) {
  // 1e30 stands for failure, being beyond any tolerance in use. An expected infinity must be
  // matched by one of the same sign, since subtracting infinities would give NaN.
  if (std::isinf(want)) return std::isinf(got) && std::signbit(got) == std::signbit((T)want) ? 0 : 1e30;
  const T w = static_cast<T>(want);
  // Zero has no meaningful relative error, so only a zero result is accepted. Its sign is not
  // looked at here; checkInvReal compares the signs itself.
  if (w == T(0)) return got == T(0) ? 0 : 1e30;
  // The divisor is the gap between |w| and the next larger T, so the quotient counts the error in
  // units of the result's last place.
  return std::fabs((long double)got - want) / (std::nextafter(std::fabs(w), std::numeric_limits<T>::infinity()) - std::fabs(w));
}

// Expects the reciprocal of each element after its magnitude has been raised to at least the
// level, with the sign kept.
template <class T>
void checkInvReal(StatusCode (*f)(const T*, T*, int, T), StatusCode (*fI)(T*, int, T)) {
  for (T level : {T(0), T(0.5), T(3)}) {
    for (int n : kLens) {
      auto src = realSample<T>(n, 500 + n, level);
      bool zero = false;
      for (auto& x : src) {
        // At level 0 the NaN elements are swapped for 0.25, so that case is checked on numbers and
        // -infinity only. For positive levels NaN stays in the data and is expected to act as a
        // small magnitude.
        if (std::isnan(x) && level == T(0)) x = T(0.25);
        // Negative zero also compares equal to 0 and so counts as a zero element.
        zero |= x == T(0);
      }
      Guarded<T> s(n), d(n);
      s.assign(src);
      // A positive level keeps every divisor away from zero, so the special status is due only
      // when the level is 0 and the data has a zero.
      const StatusCode want = level == T(0) && zero ? StatusZeroReciprocalMet : StatusOk;
      ASSERT_EQ(f(s.data(), d.data(), n, level), want);
      ASSERT_EQ(fI(s.data(), n, level), want);
      for (int i = 0; i < n; ++i) {
        const T x = src[i];
        const long double a = std::isnan(x) ? -1.0L : std::fabs((long double)x);
        const long double y = a > level ? a : (long double)level;
        // signbit separates the zeros, so -0 at level 0.5 gives -2. For -infinity the quotient is
        // -0, which is why the sign is also checked below.
        const long double r = std::signbit(x) ? -1.0L / y : 1.0L / y;
        ASSERT_LE(ulpDiff(d[i], r), 4.0) << "level " << level << " x " << x << " got " << d[i];
        ASSERT_EQ(std::signbit(d[i]), std::signbit(x));
        ASSERT_TRUE(sameBits(s[i], d[i]));
      }
    }
  }
}

TEST(ThresholdInv, Real) {
  checkInvReal<float>(ovksThreshold_LTInv_32f, ovksThreshold_LTInv_32f_I);
  checkInvReal<double>(ovksThreshold_LTInv_64f, ovksThreshold_LTInv_64f_I);
  // At level 0.5, -0.25 is raised to -0.5 and gives -2, and the two zeros give 2 and -2. 4 and 2
  // are above the level and are simply inverted.
  const float f[] = {4, -0.25f, 0, -0.0f, 2};
  float g[5];
  ASSERT_EQ(ovksThreshold_LTInv_32f(f, g, 5, 0.5f), StatusOk);
  EXPECT_EQ(std::vector<float>(g, g + 5), (std::vector<float>{0.25f, -2, 2, -2, 0.5f}));
  const double a[] = {2, 0, -0.0, 4};
  double b[4];
  // The status does not stop the work: the zeros give infinities of their own sign, and the
  // element after them is still inverted.
  ASSERT_EQ(ovksThreshold_LTInv_64f(a, b, 4, 0.0), StatusZeroReciprocalMet);
  EXPECT_EQ(b[0], 0.5);
  EXPECT_EQ(b[1], std::numeric_limits<double>::infinity());
  EXPECT_EQ(b[2], -std::numeric_limits<double>::infinity());
  EXPECT_EQ(b[3], 0.25);
}

// Checks conj(z)/|z|^2 with the magnitude of z raised to the level but its direction kept. The
// tolerance tol is relative to the magnitude of the exact result.
template <class C>
void checkInvComplex(StatusCode (*f)(const C*, C*, int, decltype(C::re)), StatusCode (*fI)(C*, int, decltype(C::re)),
                     double tol) {
  using T = decltype(C::re);
  // Level 6 lies above the magnitude 5 of {3, 4} and level 2 below it, so that element takes both
  // branches.
  for (T level : {T(0), T(2), T(6)}) {
    for (int n : kLens) {
      auto src = complexSample<C>(n, 700 + n);
      bool zero = false;
      for (auto& z : src) zero |= z.re == 0 && z.im == 0;
      std::vector<C> d(n), x = src;
      const StatusCode want = level == T(0) && zero ? StatusZeroReciprocalMet : StatusOk;
      ASSERT_EQ(f(src.data(), d.data(), n, level), want);
      ASSERT_EQ(fI(x.data(), n, level), want);
      for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(sameBits(x[i], d[i]));
        const C z = src[i];
        // NaN may reach either component through the arithmetic, so one NaN in the result is
        // enough.
        if (std::isnan(z.re)) {
          EXPECT_TRUE(std::isnan(d[i].re) || std::isnan(d[i].im));
          continue;
        }
        const long double m = (long double)z.re * z.re + (long double)z.im * z.im;
        // Zero has no direction, so the result is expected on the real axis: infinite at level 0,
        // otherwise of magnitude 1 / level. Either sign of the real part is accepted.
        if (m == 0) {
          if (level == T(0)) {
            EXPECT_TRUE(std::isinf(d[i].re));
          } else {
            EXPECT_EQ(std::fabs(d[i].re), T(1) / level);
          }
          EXPECT_EQ(d[i].im, T(0));
          continue;
        }
        // Below the level the divisor is |z| * level, which gives the result the magnitude 1 /
        // level. {0, 1} at level 2 yields s = 2 and hence {0, -0.5}; {3, 4} yields s = 25 and
        // {0.12, -0.16}.
        const long double s = m >= (long double)level * level ? m : std::sqrt(m) * level;
        const long double wr = z.re / s, wi = -z.im / s, mag = std::hypot(wr, wi);
        // The error is measured against the whole magnitude, because a component much smaller than
        // the other cannot be held to the same relative accuracy.
        EXPECT_LE(std::fabs(d[i].re - wr), tol * mag) << "level " << level << " i " << i;
        EXPECT_LE(std::fabs(d[i].im - wi), tol * mag);
      }
    }
  }
}

TEST(ThresholdInv, Complex) {
  // The tolerances are four times the unit roundoff of float and double respectively.
  checkInvComplex<Complex32f>(ovksThreshold_LTInv_32fc, ovksThreshold_LTInv_32fc_I, 4 * 0x1p-24);
  checkInvComplex<Complex64f>(ovksThreshold_LTInv_64fc, ovksThreshold_LTInv_64fc_I, 4 * 0x1p-53);
  const Complex64f a[] = {{0, 1}, {3, 4}, {0, 0}};
  Complex64f b[3];
  ASSERT_EQ(ovksThreshold_LTInv_64fc(a, b, 3, 2.0), StatusOk);
  EXPECT_TRUE(b[0].re == 0 && b[0].im == -0.5);
  EXPECT_NEAR(b[1].re, 0.12, 1e-16);
  EXPECT_NEAR(b[1].im, -0.16, 1e-16);
  EXPECT_TRUE(b[2].re == 0.5 && b[2].im == 0);
}

TEST(ThresholdComplex, Int16Examples) {
  struct Case {
    int16_t level;
    bool gt;
    Complex16s in, out;
  };
  // GT results round toward zero and LT results away from it. {3, 4} at level 2 scales to 1.2 and
  // 1.6 and gives {1, 1}; {-1, 2} at level 10 scales to about -4.47 and 8.94 and gives {-5, 9}. A
  // zero element below the level becomes {level, 0}, and ties such as {3, 4} at level 5 are
  // unchanged.
  const Case cases[] = {
      {2, true, {3, 4}, {1, 1}},           {100, true, {300, -400}, {60, -80}}, {3, false, {1, 1}, {3, 3}},
      {3, false, {0, 0}, {3, 0}},          {10, false, {-1, 2}, {-5, 9}},       {10, false, {3, -4}, {6, -8}},
      {32767, true, {-32768, -32768}, {-23169, -23169}}, {5, true, {3, 4}, {3, 4}}, {5, false, {3, 4}, {3, 4}},
      {0, true, {3, 4}, {0, 0}},           {0, false, {3, 4}, {3, 4}},
  };
  for (const Case& c : cases) {
    // x holds a second copy of the input, because the named in-place form overwrites it. It must
    // agree with the general copy form.
    Complex16s o{}, x = c.in;
    ASSERT_EQ(ovksThreshold_16sc(&c.in, &o, 1, c.level, c.gt ? CmpGreater : CmpLess), StatusOk);
    EXPECT_TRUE(o.re == c.out.re && o.im == c.out.im) << c.level << " " << o.re << "," << o.im;
    ASSERT_EQ((c.gt ? ovksThreshold_GT_16sc_I : ovksThreshold_LT_16sc_I)(&x, 1, c.level), StatusOk);
    EXPECT_TRUE(x.re == c.out.re && x.im == c.out.im);
  }
}

// 16sc over every small element: unselected elements exact, GT results never
// outside the disc and LT ones never inside, each within one step of the
// exact scaled component.
TEST(ThresholdComplex, Int16Bounds) {
  std::vector<Complex16s> src;
  // Real parts step by 3 and imaginary parts by 2, which mixes signs and directions. The grid also
  // has exact ties, such as {-7, 24} at level 25.
  for (int re = -40; re <= 40; re += 3)
    for (int im = -40; im <= 40; im += 2) src.push_back({int16_t(re), int16_t(im)});
  const int n = int(src.size());
  for (int16_t level : {1, 7, 25}) {
    const int64_t l2 = int64_t{level} * level;
    for (bool gt : {false, true}) {
      std::vector<Complex16s> d(n);
      ASSERT_EQ((gt ? ovksThreshold_GT_16sc : ovksThreshold_LT_16sc)(src.data(), d.data(), n, level), StatusOk);
      for (int i = 0; i < n; ++i) {
        const Complex16s z = src[i];
        // Squared magnitudes are exact in 64-bit integers, so selection and the disc check involve
        // no rounding.
        const int64_t m = int64_t{z.re} * z.re + int64_t{z.im} * z.im;
        const int64_t dm = int64_t{d[i].re} * d[i].re + int64_t{d[i].im} * d[i].im;
        if (!(gt ? m > l2 : m < l2)) {
          EXPECT_TRUE(d[i].re == z.re && d[i].im == z.im);
          continue;
        }
        if (m == 0) {
          EXPECT_TRUE(d[i].re == level && d[i].im == 0);
          continue;
        }
        // Multiplying by level / |z| moves the element onto the circle of radius level without
        // turning it.
        const double f = level / std::sqrt(double(m));
        EXPECT_LE(std::fabs(d[i].re - z.re * f), 1.0);
        EXPECT_LE(std::fabs(d[i].im - z.im * f), 1.0);
        // The side is exact and not a tolerance: {8, 8} at level 7 scales to about 4.95 per
        // component, so GT must give {4, 4} with 32 <= 49, as {5, 5} with 50 would already lie
        // outside.
        if (gt) EXPECT_LE(dm, l2); else EXPECT_GE(dm, l2);
      }
    }
  }
}

// Clips the magnitude and keeps the direction; the copy and in-place results must agree bit for
// bit before the copy is compared with the reference.
template <class C>
void checkClipFloat(StatusCode (*f)(const C*, C*, int, decltype(C::re), CmpOp),
                    StatusCode (*fI)(C*, int, decltype(C::re), CmpOp), double tol) {
  using T = decltype(C::re);
  for (T level : {T(0), T(2.5), T(5)}) {
    for (CmpOp op : {CmpLess, CmpGreater}) {
      for (int n : kLens) {
        const auto src = complexSample<C>(n, 1100 + n);
        std::vector<C> d(n), x = src;
        ASSERT_EQ(f(src.data(), d.data(), n, level, op), StatusOk);
        ASSERT_EQ(fI(x.data(), n, level, op), StatusOk);
        for (int i = 0; i < n; ++i) {
          ASSERT_TRUE(sameBits(x[i], d[i]));
          const C z = src[i];
          // At level 0 CmpGreater collapses everything to zero, NaN elements included, while
          // CmpLess changes nothing. Handling it first also keeps the NaN rule below to positive
          // levels.
          if (level == T(0)) {
            if (op == CmpGreater) EXPECT_TRUE(d[i].re == 0 && d[i].im == 0);
            else EXPECT_TRUE(sameBits(d[i], z));
            continue;
          }
          if (std::isnan(z.re)) {
            EXPECT_TRUE(std::isnan(d[i].re));
            continue;
          }
          // The selection is made in T, unlike the long double scale factor below, so elements
          // near the level are classed with the rounding of T.
          const T m = z.re * z.re + z.im * z.im;
          if (!(op == CmpGreater ? m > level * level : m < level * level)) {
            EXPECT_TRUE(sameBits(d[i], z));
            continue;
          }
          // Only CmpLess gets here, since zero never exceeds a positive level. The real part
          // becomes the level and the imaginary part keeps its bits, so {0, -0} gives {level, -0}.
          if (m == 0) {
            EXPECT_TRUE(d[i].re == level && sameBits(d[i].im, z.im));
            continue;
          }
          const long double k = level / std::sqrt((long double)z.re * z.re + (long double)z.im * z.im);
          // A clipped element has magnitude level, so the allowed error scales with the level and
          // not with the single component.
          EXPECT_LE(std::fabs(d[i].re - z.re * k), tol * level) << i;
          EXPECT_LE(std::fabs(d[i].im - z.im * k), tol * level) << i;
        }
      }
    }
  }
  const C a{T(3), T(4)};
  C b;
  // The magnitude is 5 and the level 2.5, so both components are halved.
  f(&a, &b, 1, T(2.5), CmpGreater);
  EXPECT_NEAR(b.re, 1.5, tol * 2.5);
  EXPECT_NEAR(b.im, 2.0, tol * 2.5);
}

TEST(ThresholdComplex, Float) {
  checkClipFloat<Complex32f>(ovksThreshold_32fc, ovksThreshold_32fc_I, 0x1p-21);
  checkClipFloat<Complex64f>(ovksThreshold_64fc, ovksThreshold_64fc_I, 0x1p-50);
}

// Both buffers are snapshotted before any call and compared only after the whole table has run.
TEST(ThresholdFamilies, ArgumentErrorsWriteNothing) {
  Guarded<double> s(8), d(8);
  s.fill(-1.0);
  d.fill(9.0);
  s.snapshot();
  d.snapshot();
  // Eight doubles make 64 bytes, enough for eight Complex32f, sixteen floats or four Complex64f,
  // so the lengths in the table stay inside the buffers for every cast.
  auto* cs = reinterpret_cast<Complex32f*>(s.data());
  auto* cd = reinterpret_cast<Complex32f*>(d.data());
  auto* fs = reinterpret_cast<float*>(s.data());
  auto* fd = reinterpret_cast<float*>(d.data());
  auto* is = reinterpret_cast<int16_t*>(s.data());
  auto* id = reinterpret_cast<int16_t*>(d.data());
  const Complex32f v{1, 1};
  // Entries with several wrong arguments fix the order of validation: null pointer before length,
  // length before level or operation, and operation before level. The _L entry with a null source
  // and length 0 is the exception, reporting StatusBadSize; with length 1 it reports the null
  // pointer. The lambdas capture by reference and run only in the loop below.
  const std::vector<std::pair<StatusCode, std::function<StatusCode()>>> cases = {
      {StatusNullPointer, [&] { return ovksThreshold_LTVal_32f(nullptr, fd, 4, 0, 1); }},
      {StatusNullPointer, [&] { return ovksThreshold_GTVal_16s_I(nullptr, 0, 0, 1); }},
      {StatusBadSize, [&] { return ovksThreshold_GTVal_64f(s.data(), d.data(), 0, 0, 1); }},
      {StatusNullPointer, [&] { return ovksThreshold_LTVal_32fc(cs, nullptr, 4, -1.0f, v); }},
      {StatusBadSize, [&] { return ovksThreshold_LTVal_32fc(cs, cd, 0, -1.0f, v); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_GTVal_32fc_I(cs, 4, -1.0f, v); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_LTVal_16sc_I(reinterpret_cast<Complex16s*>(is), 4, -1, {}); }},
      {StatusBadSize, [&] { return ovksThreshold_LTValGTVal_16s(is, id, -1, 5, 0, 1, 0); }},
      {StatusBadThresholds, [&] { return ovksThreshold_LTValGTVal_64f(s.data(), d.data(), 8, 5, 0, 1, 0); }},
      {StatusBadThresholds, [&] { return ovksThreshold_LTValGTVal_32f_I(fs, 8, 5, 0, 1, 0); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_LTAbs_32f(fs, fd, 8, -1.0f); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_GTAbs_16s_I(is, 8, -1); }},
      {StatusBadSize, [&] { return ovksThreshold_GTAbs_64f(s.data(), d.data(), 0, -1.0); }},
      {StatusBadSize, [&] { return ovksThreshold_LTAbs_32f_L(nullptr, fd, 0, 1.0f); }},
      {StatusNullPointer, [&] { return ovksThreshold_LTAbs_32f_L(nullptr, fd, 1, 1.0f); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_LTAbs_64f_I_L(s.data(), 8, -1.0); }},
      {StatusNullPointer, [&] { return ovksThreshold_LTAbsVal_32s(nullptr, nullptr, 4, 1, 1); }},
      {StatusBadSize, [&] { return ovksThreshold_LTAbsVal_64f_I(s.data(), 0, 1, 1); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_LTInv_64f(s.data(), d.data(), 8, -1.0); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_LTInv_32fc_I(cs, 4, -0.5f); }},
      {StatusBadSize, [&] { return ovksThreshold_LTInv_32f(fs, fd, 0, -1.0f); }},
      {StatusNullPointer, [&] { return ovksThreshold_LTInv_64fc(nullptr, nullptr, 4, 1.0); }},
      {StatusBadArgument, [&] { return ovksThreshold_32fc(cs, cd, 4, -1.0f, CmpOp(1)); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_32fc(cs, cd, 4, -1.0f, CmpLess); }},
      {StatusNegativeLevel, [&] { return ovksThreshold_GT_64fc_I(reinterpret_cast<Complex64f*>(s.data()), 4, -1.0); }},
      {StatusNullPointer, [&] { return ovksThreshold_16sc(nullptr, nullptr, 4, -1, CmpOp(1)); }},
      {StatusBadSize, [&] { return ovksThreshold_LT_16sc_I(reinterpret_cast<Complex16s*>(is), 0, -1); }},
      {StatusBadArgument, [&] { return ovksThreshold_64fc_I(reinterpret_cast<Complex64f*>(s.data()), 4, 1.0, CmpOp(5)); }},
  };
  // The zero-based index k is the only label a failing entry has, so inserting a row shifts the
  // numbers of those after it.
  for (std::size_t k = 0; k < cases.size(); ++k) EXPECT_EQ(cases[k].second(), cases[k].first) << "case " << k;
  EXPECT_TRUE(s.unchanged());
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
