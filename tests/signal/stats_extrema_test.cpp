// Extrema: exact against a scalar search for every type, length and offset;
// magnitude saturation; the comparison rule on signed zeros and infinities;
// 64-bit lengths across the chunk boundary; argument errors.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Maps an element type to its five search functions so that checkType can be written once. The
// primary template is left undefined, so a type without a specialization fails to compile.
template <class T>
struct Api;
template <>
struct Api<int16_t> {
  static constexpr auto min = ovksMin_16s;
  static constexpr auto max = ovksMax_16s;
  static constexpr auto minAbs = ovksMinAbs_16s;
  static constexpr auto maxAbs = ovksMaxAbs_16s;
  static constexpr auto minMax = ovksMinMax_16s;
};
template <>
struct Api<int32_t> {
  static constexpr auto min = ovksMin_32s;
  static constexpr auto max = ovksMax_32s;
  static constexpr auto minAbs = ovksMinAbs_32s;
  static constexpr auto maxAbs = ovksMaxAbs_32s;
  static constexpr auto minMax = ovksMinMax_32s;
};
template <>
struct Api<float> {
  static constexpr auto min = ovksMin_32f;
  static constexpr auto max = ovksMax_32f;
  static constexpr auto minAbs = ovksMinAbs_32f;
  static constexpr auto maxAbs = ovksMaxAbs_32f;
  static constexpr auto minMax = ovksMinMax_32f;
};
template <>
struct Api<double> {
  static constexpr auto min = ovksMin_64f;
  static constexpr auto max = ovksMax_64f;
  static constexpr auto minAbs = ovksMinAbs_64f;
  static constexpr auto maxAbs = ovksMaxAbs_64f;
  static constexpr auto minMax = ovksMinMax_64f;
};

// The magnitude is taken in long double, where 32768 and 2147483648, the magnitudes of the most
// negative int16_t and int32_t, are exact and nothing overflows.
template <class T>
long double mag(T v) {
  return std::fabs(static_cast<long double>(v));
}
// Brings a magnitude back to T, limited to its largest value: 32768 becomes 32767 for int16_t,
// while 32767 and below pass unchanged.
template <class T>
T satMag(long double m) {
  return static_cast<T>(std::min<long double>(m, static_cast<long double>(std::numeric_limits<T>::max())));
}

// Most lengths sit at, just below or just above a power of two, where a blocked loop changes
// between whole blocks and leftovers.
const int kLens[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129, 200, 1000};

template <class T>
void checkType() {
  // The 1100 elements cover the longest window used, offset 4 plus length 1000. The offset selects
  // different data; the values are then copied to the start of a guarded buffer of exactly n
  // elements.
  std::vector<T> data;
  if constexpr (std::is_floating_point_v<T>)
    data = ovktest::uniform<T>(1100, T(-1e6), T(1e6), 21);
  else
    data = ovktest::uniform<T>(1100, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), 21);
  for (int off = 0; off < 5; ++off)
    for (int n : kLens)
      for (int where : {0, 1, 2}) {  // extremes planted at the start, middle, end
        std::vector<T> v(data.begin() + off, data.begin() + off + n);
        const int pos = where == 0 ? 0 : where == 1 ? n / 2 : n - 1;
        // For the floating-point types this is far outside the random range of plus or minus 1e6,
        // so it is the minimum and, for n above 1, also the largest magnitude. For int16_t it is
        // -16384, which random data may exceed, so the expected values are searched in v after the
        // planting instead of being assumed.
        v[pos] = std::numeric_limits<T>::lowest() / 2;
        Guarded<T> g(n);
        g.assign(v);
        const T* x = g.data();
        T mn = *std::min_element(v.begin(), v.end()), mx = *std::max_element(v.begin(), v.end());
        // The smallest and largest magnitudes are kept unsaturated and limited only when compared,
        // which gives the same result because saturation preserves order.
        long double lo = mag(v[0]), hi = mag(v[0]);
        for (T e : v) {
          lo = std::min(lo, mag(e));
          hi = std::max(hi, mag(e));
        }
        T r, r2;
        ASSERT_EQ(Api<T>::min(x, n, &r), StatusOk);
        EXPECT_EQ(r, mn) << n;
        ASSERT_EQ(Api<T>::max(x, n, &r), StatusOk);
        EXPECT_EQ(r, mx) << n;
        ASSERT_EQ(Api<T>::minMax(x, n, &r, &r2), StatusOk);
        EXPECT_EQ(r, mn);
        EXPECT_EQ(r2, mx);
        ASSERT_EQ(Api<T>::minAbs(x, n, &r), StatusOk);
        EXPECT_EQ(r, satMag<T>(lo)) << n;
        ASSERT_EQ(Api<T>::maxAbs(x, n, &r), StatusOk);
        EXPECT_EQ(r, satMag<T>(hi)) << n;
      }
}

TEST(Extrema, Int16) { checkType<int16_t>(); }
TEST(Extrema, Int32) { checkType<int32_t>(); }
TEST(Extrema, Float) { checkType<float>(); }
TEST(Extrema, Double) { checkType<double>(); }

// Serves the unsigned types, for which only the combined form is tested; lowest() / 2 would be 0
// for them, so no extreme is planted and the full-range random data is used as it is.
template <class T, class F>
void checkMinMaxOnly(F fn) {
  const auto data =
      ovktest::uniform<T>(1100, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), 22);
  for (int off = 0; off < 5; ++off)
    for (int n : kLens) {
      Guarded<T> g(n);
      g.assign(std::vector<T>(data.begin() + off, data.begin() + off + n));
      T mn, mx;
      ASSERT_EQ(fn(g.data(), n, &mn, &mx), StatusOk);
      EXPECT_EQ(mn, *std::min_element(g.data(), g.data() + n));
      EXPECT_EQ(mx, *std::max_element(g.data(), g.data() + n));
    }
  // In a constant run minimum and maximum coincide, and the length 77 is not a multiple of a power
  // of two above 1, so whole blocks leave a remainder.
  std::vector<T> c(77, T(5));
  T mn, mx;
  fn(c.data(), 77, &mn, &mx);
  EXPECT_EQ(mn, T(5));
  EXPECT_EQ(mx, T(5));
}

TEST(Extrema, UnsignedMinMax) {
  checkMinMaxOnly<uint8_t>(ovksMinMax_8u);
  checkMinMaxOnly<uint16_t>(ovksMinMax_16u);
  checkMinMaxOnly<uint32_t>(ovksMinMax_32u);
  // Interpreted as signed, 4294967295 would be -1 and become the minimum, so these expectations
  // require an unsigned comparison.
  const uint32_t v[] = {0, 4294967295u, 7};
  uint32_t mn, mx;
  ovksMinMax_32u(v, 3, &mn, &mx);
  EXPECT_EQ(mn, 0u);
  EXPECT_EQ(mx, 4294967295u);
}

TEST(Extrema, MagnitudesOfTheMostNegativeIntegersSaturate) {
  for (int n : {1, 5, 40, 300}) {
    // Each magnitude is 32768, one more than int16_t can hold, so both the smallest and the
    // largest magnitude must come out as 32767 instead of wrapping to -32768.
    std::vector<int16_t> s(n, -32768);
    int16_t r;
    ovksMinAbs_16s(s.data(), n, &r);
    EXPECT_EQ(r, 32767);
    ovksMaxAbs_16s(s.data(), n, &r);
    EXPECT_EQ(r, 32767);
    std::vector<int32_t> w(n, 3);
    // For n = 1 this replaces the only 3, so the smallest magnitude is the saturated INT32_MAX;
    // for longer runs some 3 remains and wins.
    w[n / 2] = INT32_MIN;
    int32_t r32;
    ovksMaxAbs_32s(w.data(), n, &r32);
    EXPECT_EQ(r32, INT32_MAX);
    ovksMinAbs_32s(w.data(), n, &r32);
    EXPECT_EQ(r32, n == 1 ? INT32_MAX : 3);
  }
}

TEST(Extrema, InfinitiesAndZeros) {
  const float inf = std::numeric_limits<float>::infinity();
  for (int n : {1, 3, 8, 17, 70})
    for (int off = 0; off < 8; ++off) {
      // A search that started from the largest finite value would return that value here instead
      // of infinity; the negative infinities below check the maximum in the same way. The eight
      // spare elements leave room for offsets up to 7.
      std::vector<float> buf(n + 8, inf);
      float r;
      ovksMin_32f(buf.data() + off, n, &r);
      EXPECT_EQ(r, inf);
      std::fill(buf.begin(), buf.end(), -inf);
      ovksMax_32f(buf.data() + off, n, &r);
      EXPECT_EQ(r, -inf);
      ovksMaxAbs_32f(buf.data() + off, n, &r);
      EXPECT_EQ(r, inf);
      // Taking a magnitude must clear the sign of -0. Since -0 == 0 holds, the comparison alone
      // would not notice, so signbit is tested as well.
      std::fill(buf.begin(), buf.end(), -0.0f);
      ovksMaxAbs_32f(buf.data() + off, n, &r);
      EXPECT_EQ(std::signbit(r), false);
      EXPECT_EQ(r, 0.0f);
      std::vector<double> d(n + 4, -0.0);
      double rd;
      // The remainder keeps the start within the four spare doubles.
      ovksMinAbs_64f(d.data() + off % 4, n, &rd);
      EXPECT_FALSE(std::signbit(rd));
    }
  // Length 1 at an address that is an odd multiple of 8.
  alignas(16) double two[2] = {1.0, -42.5};
  double r;
  ovksMin_64f(two + 1, 1, &r);
  EXPECT_EQ(r, -42.5);
}

TEST(Extrema, NaNGivesANaNOrAnElement) {
  const auto v = ovktest::uniform<float>(100, -1, 1, 23);
  for (int pos : {0, 1, 50, 99}) {
    std::vector<float> x = v;
    x[pos] = std::nanf("");
    float mn, mx;
    ASSERT_EQ(ovksMinMax_32f(x.data(), 100, &mn, &mx), StatusOk);
    // The test does not fix which result a NaN leads to, but a number that is neither NaN nor in
    // the input, such as a leftover starting value, fails. The isnan test is needed because
    // std::find compares with == and never matches a NaN.
    for (float r : {mn, mx}) EXPECT_TRUE(std::isnan(r) || std::find(x.begin(), x.end(), r) != x.end());
  }
}

// The 64-bit-length forms split at 2^31 bytes: the extreme placed beyond the
// first chunk must still be found. Untouched anonymous pages read as zeros
// and cost no memory.
TEST(Extrema, LongLengthsCrossTheChunkBoundary) {
  const size_t bytes = (size_t{1} << 31) + 4096;
  void* m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  // A failed mapping says nothing about the searches, so the test is skipped rather than failed.
  if (m == MAP_FAILED) GTEST_SKIP() << "no address space for 2 GiB";
  float* f = static_cast<float*>(m);
  // 536870911 floats take 2147483644 bytes, the most whole floats that stay below 2^31 bytes. With
  // three more, the last two elements start at bytes 2^31 and 2^31 + 4, still inside the extra
  // 4096 bytes mapped.
  const int64_t nf = int64_t{536870911} + 3;
  f[nf - 1] = -3.0f;
  f[nf - 2] = 7.0f;
  float mn, mx;
  ASSERT_EQ(ovksMinMax_32f_L(f, nf, &mn, &mx), StatusOk);
  EXPECT_EQ(mn, -3.0f);
  EXPECT_EQ(mx, 7.0f);
  ASSERT_EQ(ovksMaxAbs_32f_L(f, nf, &mx), StatusOk);
  EXPECT_EQ(mx, 7.0f);
  f[nf - 1] = f[nf - 2] = 0;
  double* d = static_cast<double*>(m);
  // Likewise 268435455 doubles take 2147483640 bytes, and the last of the two added elements
  // starts exactly at byte 2^31, on the eight bytes the two floats occupied. The rest of the range
  // is zero, so the maximum is 0 and the largest magnitude is 9.
  const int64_t nd = int64_t{268435455} + 2;
  d[nd - 1] = -9.0;
  double dn, dx;
  ASSERT_EQ(ovksMinMax_64f_L(d, nd, &dn, &dx), StatusOk);
  EXPECT_EQ(dn, -9.0);
  EXPECT_EQ(dx, 0.0);
  ASSERT_EQ(ovksMaxAbs_64f_L(d, nd, &dx), StatusOk);
  EXPECT_EQ(dx, 9.0);
  munmap(m, bytes);
}

TEST(Extrema, ShortLongFormsMatchThe32BitForms) {
  const auto v = ovktest::uniform<double>(300, -5, 5, 24);
  const auto f = ovktest::uniform<float>(300, -5, 5, 25);
  // These lengths are far below the chunk limit, so the two forms should agree exactly, and the
  // results are compared without a tolerance.
  for (int n : {1, 2, 33, 300}) {
    double a, b, c, e;
    ovksMinAbs_64f(v.data(), n, &a);
    ovksMinAbs_64f_L(v.data(), n, &b);
    EXPECT_EQ(a, b);
    ovksMinMax_64f(v.data(), n, &a, &c);
    ovksMinMax_64f_L(v.data(), n, &b, &e);
    EXPECT_EQ(a, b);
    EXPECT_EQ(c, e);
    float x, y;
    ovksMax_32f(f.data(), n, &x);
    ovksMax_32f_L(f.data(), n, &y);
    EXPECT_EQ(x, y);
  }
  // A single negative element still has to go through the magnitude step: the result is 2.5, not
  // the element itself.
  const float neg = -2.5f;
  float r;
  ovksMaxAbs_32f_L(&neg, 1, &r);
  EXPECT_EQ(r, 2.5f);
}

TEST(Extrema, ArgumentErrorsWriteNothing) {
  Guarded<double> out(2);
  out.snapshot();
  // These pointers are typed views of one 16-byte guarded buffer, so a single snapshot covers the
  // outputs of all the calls below. Second outputs are placed one element further on.
  auto* o16 = reinterpret_cast<int16_t*>(out.data());
  auto* o32 = reinterpret_cast<int32_t*>(out.data());
  auto* of = reinterpret_cast<float*>(out.data());
  auto* o8 = reinterpret_cast<uint8_t*>(out.data());
  const int16_t s16[2] = {};
  const float f[2] = {};
  const double d[2] = {};
  const uint8_t u8[2] = {};
  for (int len : {0, -1}) {
    EXPECT_EQ(ovksMin_16s(s16, len, o16), StatusBadSize);
    EXPECT_EQ(ovksMax_32f(f, len, of), StatusBadSize);
    EXPECT_EQ(ovksMinMax_8u(u8, len, o8, o8 + 1), StatusBadSize);
    EXPECT_EQ(ovksMinAbs_64f(d, len, out.data()), StatusBadSize);
    // The float array only supplies a non-null pointer here; the length is rejected, so its
    // contents do not matter.
    EXPECT_EQ(ovksMaxAbs_32s(reinterpret_cast<const int32_t*>(f), len, o32), StatusBadSize);
    EXPECT_EQ(ovksMin_64f_L(d, len, out.data()), StatusBadSize);
    EXPECT_EQ(ovksMinMax_32f_L(f, len, of, of + 1), StatusBadSize);
  }
  // A negative length beyond the 32-bit range must be rejected by the 64-bit form as well.
  EXPECT_EQ(ovksMaxAbs_64f_L(d, -(int64_t{1} << 40), out.data()), StatusBadSize);
  // With a null source and a zero length the null pointer is reported, so pointers are checked
  // before the length; the int16_t call with length -4 below expects the same order.
  EXPECT_EQ(ovksMin_32f(nullptr, 0, of), StatusNullPointer);
  EXPECT_EQ(ovksMin_32f(f, 2, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMinMax_16u(nullptr, 2, nullptr, nullptr), StatusNullPointer);
  // The combined forms need both outputs, so one missing pointer is enough for the error, and the
  // output that was supplied must stay unwritten.
  EXPECT_EQ(ovksMinMax_32s(reinterpret_cast<const int32_t*>(f), 2, o32, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMinMax_64f_L(d, 2, nullptr, out.data()), StatusNullPointer);
  EXPECT_EQ(ovksMaxAbs_16s(nullptr, -4, o16), StatusNullPointer);
  EXPECT_EQ(ovksMinAbs_32f_L(f, 2, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMax_64f_L(nullptr, 2, out.data()), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
