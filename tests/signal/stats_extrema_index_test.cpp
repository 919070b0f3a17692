// Extrema with positions: exact against a first-occurrence reference at every
// length and alignment, NaN and tie rules, the hand-over without a position
// pointer, chunked 64-bit forms, and argument errors with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// The most negative integer has no positive counterpart in T, so it maps to the largest value:
// -32768 gives 32767 for int16_t. Testing for it first also avoids the signed overflow of negating
// INT32_MIN.
template <class T>
T mag(T v) {
  if constexpr (std::is_floating_point_v<T>) return std::fabs(v);
  else return v == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : T(v < 0 ? -v : v);
}

// First-occurrence reference: kind 0 min, 1 max, 2 min magnitude, 3 max magnitude.
template <class T>
std::pair<T, int> ref(const T* x, int n, int kind) {
  // The kind encodes two choices, magnitude from 2 upward and minimum when even, so function
  // tables used with this reference must follow the order 0 to 3.
  const bool abs = kind >= 2, isMin = kind % 2 == 0;
  T cur;
  int pos = 0, from = 1;
  // Floating-point magnitude searches start from infinity or zero and also examine element 0, so a
  // NaN is skipped wherever it stands: {NaN, -5, 2} with kind 3 gives 5 at position 1. If nothing
  // beats the starting value, position 0 is reported. The other searches start from element 0
  // itself, and a NaN there stays, because no comparison with it is true.
  if (abs && std::is_floating_point_v<T>) cur = isMin ? std::numeric_limits<T>::infinity() : T(0), from = 0;
  else cur = abs ? mag(x[0]) : x[0];
  for (int i = from; i < n; ++i) {
    T v = abs ? mag(x[i]) : x[i];
    // The strict comparison keeps the earliest of equal values and passes over a NaN that comes
    // after the start.
    if (isMin ? v < cur : v > cur) cur = v, pos = i;
  }
  return {cur, pos};
}

// The byte comparison accepts identical NaNs, which == would reject, while == accepts zeros of
// opposite sign. Tests that care about the sign of a zero check signbit separately.
template <class T>
bool same(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (a == b);
}

// The index into fns is passed to ref as the kind, so the array must be ordered min, max, min
// magnitude, max magnitude.
template <class T, class F>
void checkAll(F fns[4], std::mt19937& g, bool withNaN) {
  std::uniform_int_distribution<int> d(-6, 6);
  // Each length up to 70 is tried, then steps of 13, which still vary the remainder left after
  // whole blocks.
  for (int n = 1; n <= 300; n += (n < 70 ? 1 : 13)) {
    std::vector<T> buf(n + 8);
    for (int off = 0; off < 4; ++off) {
      T* x = buf.data() + off;
      // Thirteen possible values make repeats common, so a search that returns a later occurrence
      // is caught.
      for (int i = 0; i < n; ++i) x[i] = T(d(g));
      if (withNaN && n > 3) {
        x[g() % n] = std::numeric_limits<T>::quiet_NaN();
        // About one round in four also gets a leading NaN, the case in which the plain and the
        // magnitude forms follow different rules.
        if (g() % 4 == 0) x[0] = std::numeric_limits<T>::quiet_NaN();
      }
      for (int k = 0; k < 4; ++k) {
        T v;
        // No valid position is -1, so a call that leaves the position unwritten fails the
        // comparison below.
        int p = -1;
        ASSERT_EQ(fns[k](x, n, &v, &p), 0);
        auto [rv, rp] = ref(x, n, k);
        EXPECT_TRUE(same(v, rv)) << k << " n=" << n << " off=" << off;
        EXPECT_EQ(p, rp) << k << " n=" << n << " off=" << off;
      }
    }
  }
}

// Extremes deep in long runs, repeated later, and zeros of both signs: the
// value is the first extreme's own bits.
TEST(StatsExtremaIndex, FirstOccurrenceFarAndSignedZeros) {
  std::mt19937 g(29);
  for (int n : {70, 129, 700, 5000}) {
    std::uniform_int_distribution<int> at(0, n - 1);
    std::vector<float> x(n, 2.0f);
    // The -5 writes come after the 5 writes and may land on them, when p equals q or when indices
    // are clamped to n - 1. The expected positions are therefore searched with ref rather than
    // taken from p and q.
    const int p = at(g), q = at(g);
    x[p] = 5;
    x[std::min(n - 1, p + 3)] = 5;
    x[q] = -5;
    x[std::min(n - 1, q + 5)] = -5;
    float v;
    int pos;
    ASSERT_EQ(ovksMaxIndx_32f(x.data(), n, &v, &pos), 0);
    EXPECT_EQ(pos, ref(x.data(), n, 1).second) << n;
    ASSERT_EQ(ovksMinIndx_32f(x.data(), n, &v, &pos), 0);
    EXPECT_EQ(pos, ref(x.data(), n, 0).second) << n;
    std::vector<int32_t> y(x.begin(), x.end());
    int32_t w;
    ASSERT_EQ(ovksMaxIndx_32s(y.data(), n, &w, &pos), 0);
    EXPECT_EQ(pos, ref(y.data(), n, 1).second) << n;
    // Against a background of -1, the negative zero at p is the first maximum. The later +0
    // compares equal and must not replace it, so both the position p and the negative sign are
    // expected.
    std::vector<float> z(n, -1.0f);
    z[p] = -0.0f;
    // The second zero lies 1 to 50 places after p, clamped to the end. With n = 70 and p = 68 it
    // goes to 69; with p = 69 there is no room, and the guard keeps the clamp from overwriting
    // z[p].
    if (p + 1 < n) z[std::min(n - 1, p + 1 + at(g) % 50)] = 0.0f;
    ASSERT_EQ(ovksMaxIndx_32f(z.data(), n, &v, &pos), 0);
    EXPECT_EQ(pos, p);
    EXPECT_TRUE(std::signbit(v)) << n;
    double dv;
    std::vector<double> zd(z.begin(), z.end());
    ASSERT_EQ(ovksMaxIndx_64f(zd.data(), n, &dv, &pos), 0);
    EXPECT_EQ(pos, p);
    EXPECT_TRUE(std::signbit(dv)) << n;
  }
}

TEST(StatsExtremaIndex, FirstOccurrenceEveryType) {
  std::mt19937 g(23);
  using F16 = StatusCode (*)(const int16_t*, int, int16_t*, int*);
  using F32 = StatusCode (*)(const int32_t*, int, int32_t*, int*);
  using Ff = StatusCode (*)(const float*, int, float*, int*);
  using Fd = StatusCode (*)(const double*, int, double*, int*);
  // The order in each table matches the kinds 0 to 3 of ref, because checkAll uses one index for
  // both.
  F16 f16[4] = {ovksMinIndx_16s, ovksMaxIndx_16s, ovksMinAbsIndx_16s, ovksMaxAbsIndx_16s};
  F32 f32[4] = {ovksMinIndx_32s, ovksMaxIndx_32s, ovksMinAbsIndx_32s, ovksMaxAbsIndx_32s};
  Ff ff[4] = {ovksMinIndx_32f, ovksMaxIndx_32f, ovksMinAbsIndx_32f, ovksMaxAbsIndx_32f};
  Fd fd[4] = {ovksMinIndx_64f, ovksMaxIndx_64f, ovksMinAbsIndx_64f, ovksMaxAbsIndx_64f};
  checkAll<int16_t>(f16, g, false);
  checkAll<int32_t>(f32, g, false);
  checkAll<float>(ff, g, false);
  checkAll<double>(fd, g, false);
  checkAll<float>(ff, g, true);
  checkAll<double>(fd, g, true);
}

template <class T, class F>
void checkMinMax(F f, std::mt19937& g) {
  // Values from 0 to 9 fit the unsigned types as well as the signed ones, and repeat often enough
  // to exercise the first-occurrence rule.
  std::uniform_int_distribution<int> d(0, 9);
  for (int n = 1; n <= 700; n += (n < 40 ? 1 : 17)) {
    std::vector<T> x(n);
    for (auto& v : x) v = T(d(g));
    T mn, mx;
    int pmn, pmx;
    ASSERT_EQ(f(x.data(), n, &mn, &pmn, &mx, &pmx), 0);
    auto a = ref(x.data(), n, 0), b = ref(x.data(), n, 1);
    EXPECT_EQ(mn, a.first);
    EXPECT_EQ(pmn, a.second);
    EXPECT_EQ(mx, b.first);
    EXPECT_EQ(pmx, b.second);
    // Extremes anywhere in a long run of equal values, each repeated later.
    std::uniform_int_distribution<int> at(0, n - 1);
    std::fill(x.begin(), x.end(), T(5));
    // Second copies are clamped to the last index, and the ones are written after the nines, so
    // either may overwrite a nine. For n = 1 the single element ends as 1 and is both minimum and
    // maximum. Running ref again on the final contents keeps the expectation right in those cases.
    const int p0 = at(g), p1 = at(g);
    x[p0] = T(9);
    x[std::min(n - 1, p0 + 1 + at(g) % 40)] = T(9);
    x[p1] = T(1);
    x[std::min(n - 1, p1 + 1 + at(g) % 40)] = T(1);
    ASSERT_EQ(f(x.data(), n, &mn, &pmn, &mx, &pmx), 0);
    a = ref(x.data(), n, 0), b = ref(x.data(), n, 1);
    EXPECT_EQ(pmn, a.second) << n;
    EXPECT_EQ(pmx, b.second) << n;
  }
}

TEST(StatsExtremaIndex, MinMaxIndxEveryType) {
  std::mt19937 g(29);
  checkMinMax<uint8_t>(ovksMinMaxIndx_8u, g);
  checkMinMax<uint16_t>(ovksMinMaxIndx_16u, g);
  checkMinMax<int16_t>(ovksMinMaxIndx_16s, g);
  checkMinMax<uint32_t>(ovksMinMaxIndx_32u, g);
  checkMinMax<int32_t>(ovksMinMaxIndx_32s, g);
  checkMinMax<float>(ovksMinMaxIndx_32f, g);
  checkMinMax<double>(ovksMinMaxIndx_64f, g);
  std::vector<float> x(100, 3.f);
  // Each extreme appears twice, and the 64-bit-length forms must report the earlier copy, 40 for
  // the minimum and 50 for the maximum.
  x[40] = -1, x[70] = -1, x[50] = 9, x[90] = 9;
  float mn, mx;
  int64_t pmn, pmx;
  ASSERT_EQ(ovksMinMaxIndx_32f_L(x.data(), 100, &mn, &pmn, &mx, &pmx), 0);
  EXPECT_EQ(mn, -1.f);
  EXPECT_EQ(pmn, 40);
  EXPECT_EQ(mx, 9.f);
  EXPECT_EQ(pmx, 50);
  std::vector<double> y(x.begin(), x.end());
  double dmn, dmx;
  ASSERT_EQ(ovksMinMaxIndx_64f_L(y.data(), 100, &dmn, &pmn, &dmx, &pmx), 0);
  EXPECT_EQ(pmn, 40);
  EXPECT_EQ(pmx, 50);
  // With all elements equal nothing beats the first one, so both positions are 0.
  const int32_t c[5] = {4, 4, 4, 4, 4};
  int32_t a, b;
  int pa, pb;
  ovksMinMaxIndx_32s(c, 5, &a, &pa, &b, &pb);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(pa, 0);
  EXPECT_EQ(pb, 0);
}

TEST(StatsExtremaIndex, DocumentedCases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // In a the leading NaN is the starting value and stays. In b the search starts at 3, passes the
  // NaN and takes 1 at position 2.
  const float a[3] = {nan, 1, 2}, b[3] = {3, nan, 1};
  float v;
  int p;
  ovksMinIndx_32f(a, 3, &v, &p);
  EXPECT_TRUE(std::isnan(v));
  EXPECT_EQ(p, 0);
  ovksMinIndx_32f(b, 3, &v, &p);
  EXPECT_EQ(v, 1.f);
  EXPECT_EQ(p, 2);
  // The magnitude of -32768 saturates to 32767, which only ties with the first element, so
  // position 0 is kept.
  const int16_t s[2] = {32767, -32768};
  int16_t sv;
  ovksMaxAbsIndx_16s(s, 2, &sv, &p);
  EXPECT_EQ(sv, 32767);
  EXPECT_EQ(p, 0);
  const int32_t m = INT32_MIN;
  int32_t iv;
  ovksMinAbsIndx_32s(&m, 1, &iv, &p);
  EXPECT_EQ(iv, INT32_MAX);
  EXPECT_EQ(p, 0);
  const float z[4] = {0, -0.f, 0, 0};
  ovksMaxAbsIndx_32f(z, 4, &v, &p);
  EXPECT_EQ(v, 0.f);
  EXPECT_EQ(p, 0);
  // All three magnitudes are infinite, so none is below the infinite starting value and position 0
  // remains.
  const double inf[3] = {INFINITY, -INFINITY, INFINITY};
  double dv;
  ovksMinAbsIndx_64f(inf, 3, &dv, &p);
  EXPECT_EQ(dv, INFINITY);
  EXPECT_EQ(p, 0);
  const int16_t t[9] = {5, 5, 5, 1, 5, 1, 5, 5, 5};
  ovksMinIndx_16s(t, 9, &sv, &p);
  EXPECT_EQ(p, 3);
  // Without a position pointer: the plain extremum.
  ASSERT_EQ(ovksMinIndx_32f(b, 3, &v, nullptr), 0);
  EXPECT_EQ(v, 1.f);
  int64_t pl;
  ASSERT_EQ(ovksMaxAbsIndx_64f_L(inf, 3, &dv, nullptr), 0);
  EXPECT_EQ(dv, INFINITY);
  // 64-bit forms: a NaN first element is kept by MinIndx and skipped by the
  // magnitude forms, as in the 32-bit forms.
  const float c[3] = {nan, -5, 2};
  ovksMinIndx_32f_L(c, 3, &v, &pl);
  EXPECT_TRUE(std::isnan(v));
  EXPECT_EQ(pl, 0);
  ovksMaxAbsIndx_32f_L(c, 3, &v, &pl);
  EXPECT_EQ(v, 5.f);
  EXPECT_EQ(pl, 1);
  ovksMinAbsIndx_32f_L(c, 3, &v, &pl);
  EXPECT_EQ(v, 2.f);
  EXPECT_EQ(pl, 2);
  std::vector<double> w(300);
  for (int i = 0; i < 300; ++i) w[i] = std::sin(i);
  auto rmin = ref(w.data(), 300, 0), rmax = ref(w.data(), 300, 3);
  ovksMinIndx_64f_L(w.data(), 300, &dv, &pl);
  EXPECT_EQ(dv, rmin.first);
  EXPECT_EQ(pl, rmin.second);
  ovksMaxAbsIndx_64f_L(w.data(), 300, &dv, &pl);
  EXPECT_EQ(pl, rmax.second);
}

TEST(StatsExtremaIndex, ArgumentErrorsWriteNothing) {
  Guarded<int64_t> out(4);
  out.fill(-5);
  out.snapshot();
  // The typed pointers below all alias the guarded buffer, so a write through one of them would
  // change the snapshot compared at the end.
  auto* o = out.data();
  auto* of = reinterpret_cast<float*>(o);
  auto* oi = reinterpret_cast<int*>(o + 1);
  const float f[2] = {1, 2};
  const double d[2] = {1, 2};
  const int16_t h[2] = {1, 2};
  EXPECT_EQ(ovksMinIndx_32f(nullptr, 2, of, oi), StatusNullPointer);
  EXPECT_EQ(ovksMinIndx_32f(f, 2, nullptr, oi), StatusNullPointer);
  EXPECT_EQ(ovksMinIndx_32f(f, 0, of, oi), StatusBadSize);
  // Since the position is optional here, a null one does not hide the length error and the size
  // status is returned.
  EXPECT_EQ(ovksMinIndx_32f(f, 0, of, nullptr), StatusBadSize);
  EXPECT_EQ(ovksMaxAbsIndx_16s(h, -1, reinterpret_cast<int16_t*>(o), oi), StatusBadSize);
  EXPECT_EQ(ovksMaxIndx_64f_L(d, 0, reinterpret_cast<double*>(o), o + 1), StatusBadSize);
  EXPECT_EQ(ovksMinAbsIndx_64f_L(nullptr, 2, reinterpret_cast<double*>(o), o + 1), StatusNullPointer);
  EXPECT_EQ(ovksMinAbsIndx_64f_L(d, 0, reinterpret_cast<double*>(o), nullptr), StatusBadSize);
  // The combined form does require its position pointers. The outputs used here and in the next
  // call begin at bytes 0, 8, 16 and 24 of the buffer, so they do not overlap.
  EXPECT_EQ(ovksMinMaxIndx_32f(f, 2, of, oi, of + 4, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMinMaxIndx_32f(f, 0, of, oi, of + 4, oi + 4), StatusBadSize);
  EXPECT_EQ(ovksMinMaxIndx_64f_L(d, 0, reinterpret_cast<double*>(o), o + 1, reinterpret_cast<double*>(o + 2), o + 3), StatusBadSize);
  EXPECT_EQ(ovksMinMaxIndx_8u(nullptr, 2, nullptr, nullptr, nullptr, nullptr), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
