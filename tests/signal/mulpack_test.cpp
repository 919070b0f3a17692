// Packed-spectrum products: Pack and PackConj within 2 ulp of |a||b| of
// cv::mulSpectrums on one row (whose packed row layout is Pack), Perm
// bit-equal to the product with both part products rounded, the aliased and
// in-place forms, the layouts of short lengths and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

template <class T>
struct Fns {
  StatusCode (*pack)(const T*, const T*, T*, int);
  StatusCode (*packI)(const T*, T*, int);
  StatusCode (*perm)(const T*, const T*, T*, int);
  StatusCode (*permI)(const T*, T*, int);
  StatusCode (*conjI)(const T*, T*, int);
};

// OpenCV's product of two rows; conj conjugates b.
template <class T>
std::vector<T> cvProduct(const std::vector<T>& a, const std::vector<T>& b, bool conj) {
  const int type = std::is_same_v<T, float> ? CV_32F : CV_64F;
  const int n = static_cast<int>(a.size());
  // cv::Mat takes a non-const data pointer, hence the casts; ma and mb are only inputs, and the
  // product goes into mc.
  cv::Mat ma(1, n, type, const_cast<T*>(a.data())), mb(1, n, type, const_cast<T*>(b.data())), mc;
  cv::mulSpectrums(ma, mb, mc, 0, conj);
  return std::vector<T>(mc.ptr<T>(), mc.ptr<T>() + n);
}

// |a||b| of the entry at position i of a Pack row (real or pair modulus).
template <class T>
long double modProduct(const std::vector<T>& a, const std::vector<T>& b, int i) {
  const int n = static_cast<int>(a.size());
  // Position 0 is real, and for even n so is the last one. Each stands alone, so its modulus is
  // just its absolute value.
  if (i == 0 || (!(n & 1) && i == n - 1)) return fabsl(static_cast<long double>(a[i]) * b[i]);
  // Finds the first index of the pair that holds i. Positions 1 and 2 give 1, positions 3 and 4
  // give 3.
  const int p = 1 + 2 * ((i - 1) / 2);
  return hypotl(a[p], a[p + 1]) * hypotl(b[p], b[p + 1]);
}

template <class T>
void checkPack(const Fns<T>& f) {
  // The spacing of floats and doubles just above 1. The error is measured against the modulus
  // product and not the entry itself, because re = ar*br - ai*bi can cancel to almost nothing
  // while its rounding error stays the size of the products.
  const long double eps = std::is_same_v<T, float> ? 0x1p-23L : 0x1p-52L;
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 31, 100, 1001, 4096}) {
    const auto a = ovktest::uniform<T>(n, T(-10), T(10), n), b = ovktest::uniform<T>(n, T(-10), T(10), n + 99);
    for (bool conj : {false, true}) {
      const auto want = cvProduct(a, b, conj);
      Guarded<T> d(n);
      if (conj) {
        // The conjugate product exists only in place, and it conjugates the operand being
        // overwritten, so b goes into d and a is the source.
        d.assign(b);
        ASSERT_EQ(f.conjI(a.data(), d.data(), n), StatusOk);
      } else {
        ASSERT_EQ(f.pack(a.data(), b.data(), d.data(), n), StatusOk);
      }
      for (int i = 0; i < n; ++i) {
        ASSERT_LE(fabsl(d[i] - static_cast<long double>(want[i])), 2 * eps * modProduct(a, b, i)) << n << " " << i << " conj " << conj;
      }
      // The aliasing checks below belong to the plain product.
      if (conj) continue;
      // In place and with the destination equal to either source.
      Guarded<T> e(n), g(n), h(n);
      // e and g start as b, the operand they overwrite, and h starts as a, so that each result can
      // be compared with the separate-buffer one in d.
      e.assign(b), g.assign(b), h.assign(a);
      ASSERT_EQ(f.packI(a.data(), e.data(), n), StatusOk);
      ASSERT_EQ(f.pack(a.data(), g.data(), g.data(), n), StatusOk);
      ASSERT_EQ(f.pack(h.data(), b.data(), h.data(), n), StatusOk);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(e[i], d[i]);
        ASSERT_EQ(g[i], d[i]);
        // With the destination equal to the first source, agreement is required only within the
        // same 2 ulp bound, not bit for bit as for the other two forms.
        ASSERT_LE(fabsl(h[i] - static_cast<long double>(d[i])), 2 * eps * modProduct(a, b, i));
      }
    }
  }
}

template <class T>
void checkPerm(const Fns<T>& f) {
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 100, 1001}) {
    const auto a = ovktest::randomBits<T>(n, n), b = ovktest::randomBits<T>(n, n + 5);
    std::vector<T> want(n);
    want[0] = a[0] * b[0];
    int first = 1;
    // For even n the second real value sits at index 1 and pairs begin at 2; for odd n there is no
    // such value and pairs begin at 1.
    if (!(n & 1)) want[1] = a[1] * b[1], first = 2;
    for (int i = first; i + 1 < n; i += 2) {
      // volatile keeps each product rounded on its own.
      volatile T rr = a[i] * b[i], ii = a[i + 1] * b[i + 1], ir = a[i + 1] * b[i], ri = a[i] * b[i + 1];
      want[i] = rr - ii;
      want[i + 1] = ir + ri;
    }
    Guarded<T> d(n), e(n), g(n);
    ASSERT_EQ(f.perm(a.data(), b.data(), d.data(), n), StatusOk);
    e.assign(b), g.assign(b);
    ASSERT_EQ(f.permI(a.data(), e.data(), n), StatusOk);
    ASSERT_EQ(f.perm(a.data(), g.data(), g.data(), n), StatusOk);
    for (int i = 0; i < n; ++i) {
      // A NaN result only has to be a NaN, since its sign and payload may depend on operand order.
      // Everything else is compared by bits, which also separates -0 from +0.
      const bool nan = std::isnan(want[i]);
      ASSERT_TRUE(nan ? std::isnan(d[i]) : std::memcmp(&d[i], &want[i], sizeof(T)) == 0) << n << " " << i << " " << d[i] << " " << want[i];
      ASSERT_TRUE(nan ? std::isnan(e[i]) : std::memcmp(&e[i], &want[i], sizeof(T)) == 0);
      ASSERT_TRUE(nan ? std::isnan(g[i]) : std::memcmp(&g[i], &want[i], sizeof(T)) == 0);
    }
  }
  // Odd lengths: both layouts are one real value and pairs.
  const auto a = ovktest::uniform<T>(5, T(-3), T(3), 1), b = ovktest::uniform<T>(5, T(-3), T(3), 2);
  std::vector<T> p(5), q(5);
  ASSERT_EQ(f.pack(a.data(), b.data(), p.data(), 5), StatusOk);
  ASSERT_EQ(f.perm(a.data(), b.data(), q.data(), 5), StatusOk);
  // Inputs of magnitude up to 3 keep each entry within 18. A small tolerance is used because Pack,
  // unlike Perm, is not held to bit-exact results.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(p[i], q[i], 1e-5);
}

template <class T>
void checkErrors(const Fns<T>& f) {
  Guarded<T> a(4), d(4);
  a.fill(T(1)), d.fill(T(2));
  a.snapshot(), d.snapshot();
  EXPECT_EQ(f.pack(nullptr, a.data(), d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.pack(a.data(), a.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f.perm(nullptr, nullptr, nullptr, 4), StatusNullPointer);
  // A null pointer together with length 0 reports the pointer; the size errors further down use
  // valid pointers.
  EXPECT_EQ(f.pack(nullptr, d.data(), d.data(), 0), StatusNullPointer);
  EXPECT_EQ(f.packI(nullptr, d.data(), 0), StatusNullPointer);
  EXPECT_EQ(f.permI(a.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f.conjI(nullptr, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.pack(a.data(), a.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(f.perm(a.data(), a.data(), d.data(), -1), StatusBadSize);
  EXPECT_EQ(f.permI(a.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(f.conjI(a.data(), d.data(), 0), StatusBadSize);
  EXPECT_TRUE(a.unchanged() && d.unchanged());
}

// The order must follow the fields of Fns. Pack and Perm share a signature, as do the three
// in-place forms, so swapped entries would still compile.
const Fns<float> k32{ovksMulPack_32f, ovksMulPack_32f_I, ovksMulPerm_32f, ovksMulPerm_32f_I, ovksMulPackConj_32f_I};
const Fns<double> k64{ovksMulPack_64f, ovksMulPack_64f_I, ovksMulPerm_64f, ovksMulPerm_64f_I, ovksMulPackConj_64f_I};

TEST(MulPack, PackAgainstOpenCV) {
  checkPack(k32);
  checkPack(k64);
}
TEST(MulPack, PermExact) {
  checkPerm(k32);
  checkPerm(k64);
}
TEST(MulPack, Checks) {
  checkErrors(k32);
  checkErrors(k64);
}
TEST(MulPack, ShortLayouts) {
  // Length 3 is one real value and one pair. The pair is 1 + 0i times the conjugate of 0 + 1i,
  // which is -i, so the expected entries are 0 and -1. Conjugating the source instead would give
  // +1.
  float s[3] = {1, 1, 0}, sd[3] = {1, 0, 1};
  ASSERT_EQ(ovksMulPackConj_32f_I(s, sd, 3), StatusOk);
  EXPECT_EQ(sd[0], 1.0f);
  EXPECT_EQ(sd[1], 0.0f);
  EXPECT_EQ(sd[2], -1.0f);
  // len 6: Pack reals at 0 and 5, Perm at 0 and 1.
  const float a[6] = {2, 3, 4, 5, 6, 7}, b[6] = {1, 2, 3, 4, 5, 6};
  float p[6], q[6];
  ASSERT_EQ(ovksMulPack_32f(a, b, p, 6), StatusOk);
  ASSERT_EQ(ovksMulPerm_32f(a, b, q, 6), StatusOk);
  // The pairs are (3,4)(2,3) = (-6, 17) and (5,6)(4,5) = (-10, 49), between the reals 2*1 and 7*6.
  // These are small integers, exact in float, so equality can be asked for.
  const float wp[6] = {2, 3 * 2 - 4 * 3, 3 * 3 + 4 * 2, 5 * 4 - 6 * 5, 5 * 5 + 6 * 4, 42};
  // On the same input the second real is 3*2 at index 1, and the pairs shift by one: (4,5)(3,4) =
  // (-8, 31) and (6,7)(5,6) = (-12, 71).
  const float wq[6] = {2, 6, 4 * 3 - 5 * 4, 4 * 4 + 5 * 3, 6 * 5 - 7 * 6, 6 * 6 + 7 * 5};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(p[i], wp[i]) << i;
    EXPECT_EQ(q[i], wq[i]) << i;
  }
  float r[2];
  // At length 2 both entries are real, so they are multiplied separately: 2*1 and 3*2.
  ASSERT_EQ(ovksMulPack_32f(a, b, r, 2), StatusOk);
  EXPECT_EQ(r[0], 2.0f);
  EXPECT_EQ(r[1], 6.0f);
}

}  // namespace
