// Double-precision complex magnitude and two-argument arctangent: MPFR
// within the A50 class (4 ulp), the special values, and the checks (length
// first, then pointers).
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <vector>

#include "common/guarded.h"
#include "common/mpfr_ref.h"
#include "common/random.h"
#include "ovkvm.h"

namespace {

using ovktest::Guarded;

// Uniform values within ±1000 whose leading slots are overwritten by the special values. The i < n
// bound lets short arrays take just the first ones, so length 1 tests 0.0 alone.
std::vector<double> values(int n, std::uint64_t seed) {
  std::vector<double> v = ovktest::uniform<double>(n, -1e3, 1e3, seed);
  const double sp[] = {0.0, -0.0, 3, 4, 1e-310, 1e300, -1e300, INFINITY, -INFINITY, NAN, 5e-324, 1e-160};
  for (int i = 0; i < 12 && i < n; ++i) v[i] = sp[i];
  return v;
}

TEST(Abs64fc, AgainstMpfr) {
  for (int len : {1, 7, 8, 9, 300, 1000}) {
    const std::vector<double> a = values(len, len), b = values(len, len + 1);
    std::vector<Complex64f> c(len);
    // The stride of 5 stops equal special values from meeting only each other: at length 9, index
    // 7 pairs INFINITY with b[35 % 9] = b[8], which is -INFINITY.
    for (int i = 0; i < len; ++i) c[i] = Complex64f{a[i], b[(i * 5) % len]};
    Guarded<double> d(len);
    ASSERT_EQ(ovksAbs_64fc_A50(c.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      // Infinity is tested before NaN because an infinite part next to a NaN still gives an
      // infinite magnitude.
      if (std::isinf(c[i].re) || std::isinf(c[i].im)) {
        ASSERT_EQ(d[i], INFINITY);
      } else if (std::isnan(c[i].re) || std::isnan(c[i].im)) {
        ASSERT_TRUE(std::isnan(d[i]));
      } else {
        ASSERT_LE(ovktest::ulpErrorBinary(mpfr_hypot, c[i].re, c[i].im, d[i]), 4.0) << c[i].re << " " << c[i].im;
      }
    }
  }
  const Complex64f w[4] = {{3, 4}, {-0.0, -0.0}, {INFINITY, NAN}, {NAN, 1}};
  double o[4];
  ASSERT_EQ(ovksAbs_64fc_A50(w, o, 4), StatusOk);
  EXPECT_EQ(o[0], 5.0);
  // -0.0 == 0 is true, so the sign needs its own check.
  EXPECT_TRUE(o[1] == 0 && !std::signbit(o[1]));
  EXPECT_EQ(o[2], INFINITY);
  EXPECT_TRUE(std::isnan(o[3]));
  EXPECT_EQ(ovksAbs_64fc_A50(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksAbs_64fc_A50(w, nullptr, 1), StatusNullPointer);
}

TEST(Atan264f, AgainstMpfr) {
  for (int len : {1, 9, 1000}) {
    // Without a stride the special values meet at the same index: index 7 gives atan2(INFINITY,
    // INFINITY), pi/4, and index 1 gives atan2(-0.0, -0.0), -pi.
    const std::vector<double> y = values(len, len + 2), x = values(len, len + 3);
    Guarded<double> d(len);
    ASSERT_EQ(ovksAtan2_64f_A50(y.data(), x.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      if (std::isnan(y[i]) || std::isnan(x[i])) {
        ASSERT_TRUE(std::isnan(d[i]));
        continue;
      }
      ASSERT_LE(ovktest::ulpErrorBinary(mpfr_atan2, y[i], x[i], d[i]), 4.0) << y[i] << " " << x[i];
      // The arctangent takes its sign from y, zeros and infinities included.
      ASSERT_EQ(std::signbit(d[i]), std::signbit(y[i]));
    }
  }
  const double y[4] = {INFINITY, 0.0, -0.0, 1.0}, x[4] = {-INFINITY, -0.0, 1.0, 0.0};
  double o[4];
  ASSERT_EQ(ovksAtan2_64f_A50(y, x, o, 4), StatusOk);
  EXPECT_EQ(o[0], 3 * M_PI / 4);
  EXPECT_EQ(o[1], M_PI);
  EXPECT_TRUE(o[2] == 0 && std::signbit(o[2]));
  EXPECT_EQ(o[3], M_PI / 2);
  // The pointers are null too, so StatusBadSize proves that the length is tested first.
  EXPECT_EQ(ovksAtan2_64f_A50(nullptr, nullptr, nullptr, -1), StatusBadSize);
  EXPECT_EQ(ovksAtan2_64f_A50(y, nullptr, o, 1), StatusNullPointer);
}

}  // namespace
