// Abs: saturated integer absolute values, float max(-x, x) keeping -0 and
// NaN bits, in place and 64-bit lengths, errors with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Runs the two-buffer form f and the in-place form fi on the same prefix of src and holds both to
// one expected value per element.
template <class T>
void checkInt(StatusCode (*f)(const T*, T*, int), StatusCode (*fi)(T*, int)) {
  std::vector<T> src = ovktest::uniform<T>(97, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), 3);
  // The minimum has no positive counterpart in T and must saturate, while minimum + 1 maps exactly
  // to the maximum. Being first, the minimum is covered even at length 1.
  src[0] = std::numeric_limits<T>::min(), src[1] = std::numeric_limits<T>::min() + 1, src[2] = 0, src[3] = -1;
  for (int len : {1, 2, 7, 16, 17, 97}) {
    Guarded<T> d(len);
    ASSERT_EQ(f(src.data(), d.data(), len), StatusOk);
    std::vector<T> v(src.begin(), src.begin() + len);
    ASSERT_EQ(fi(v.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      // Widening first keeps the magnitude of the minimum representable: for 16 bits, -32768 gives
      // 32768, which the next line clamps to 32767.
      const long long a = std::llabs(static_cast<long long>(src[i]));
      const T want = static_cast<T>(a > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max() : a);
      ASSERT_EQ(d[i], want) << +src[i];
      ASSERT_EQ(v[i], want);
    }
  }
}

TEST(Abs, IntegersSaturate) {
  checkInt<std::int16_t>(ovksAbs_16s, ovksAbs_16s_I);
  checkInt<std::int32_t>(ovksAbs_32s, ovksAbs_32s_I);
}

template <class T>
void checkFloat(StatusCode (*f)(const T*, T*, int), StatusCode (*fi)(T*, int), StatusCode (*fl)(const T*, T*, int64_t),
                StatusCode (*fil)(T*, int64_t)) {
  std::vector<T> src = ovktest::randomBits<T>(101, 9);
  // -0.0 has only the sign bit set, so the OR yields a quiet NaN with its sign set.
  const T negNan = ovktest::fromBits<T>(ovktest::bitsOf(std::numeric_limits<T>::quiet_NaN()) | ovktest::bitsOf(T(-0.0)));
  src[0] = -0.0, src[1] = 0.0, src[2] = -std::numeric_limits<T>::infinity(), src[3] = negNan, src[4] = -1;
  const int len = static_cast<int>(src.size());
  std::vector<T> d(len), dl(len), v = src, vl = src;
  ASSERT_EQ(f(src.data(), d.data(), len), StatusOk);
  ASSERT_EQ(fl(src.data(), dl.data(), len), StatusOk);
  ASSERT_EQ(fi(v.data(), len), StatusOk);
  ASSERT_EQ(fil(vl.data(), len), StatusOk);
  for (int i = 0; i < len; ++i) {
    const T x = src[i];
    // fabs would clear the sign of -0 and of a negative NaN, so zeros and NaNs are expected back
    // untouched.
    const T want = (std::isnan(x) || x == 0) ? x : std::fabs(x);
    // Bits are compared because == treats -0 and 0 as equal and a NaN as unequal to itself.
    for (T got : {d[i], dl[i], v[i], vl[i]}) ASSERT_EQ(ovktest::bitsOf(got), ovktest::bitsOf(want)) << i;
  }
  EXPECT_TRUE(std::signbit(d[0]));
  EXPECT_EQ(ovktest::bitsOf(d[3]), ovktest::bitsOf(negNan));
}

TEST(Abs, FloatsKeepNegativeZeroAndNaN) {
  checkFloat<float>(ovksAbs_32f, ovksAbs_32f_I, ovksAbs_32f_L, ovksAbs_32f_I_L);
  checkFloat<double>(ovksAbs_64f, ovksAbs_64f_I, ovksAbs_64f_L, ovksAbs_64f_I_L);
}

// Calls with two faults at once pin the order of the checks: the int-length forms report the null
// pointer before the bad size, the 64-bit-length forms the bad size first.
TEST(Abs, Errors) {
  Guarded<float> d(2);
  d.fill(-1);
  d.snapshot();
  EXPECT_EQ(ovksAbs_32f(nullptr, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(ovksAbs_32f(d.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksAbs_32f_I(nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksAbs_32f_L(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksAbs_32f_L(nullptr, d.data(), 1), StatusNullPointer);
  EXPECT_EQ(ovksAbs_64f_I_L(nullptr, -1), StatusBadSize);
  EXPECT_EQ(ovksAbs_16s(nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksAbs_32s_I(reinterpret_cast<int32_t*>(d.data()), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

}  // namespace
