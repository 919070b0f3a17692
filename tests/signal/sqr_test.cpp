// Sqr: integer squares exact against a 128-bit model of the scale-factor rule
// (8u, 16u, 16s exhaustively, 16sc over random and extreme pairs, factors
// -70 .. 70), float squares bit-equal to the IEEE product (complex: the
// fused real part, single precision unfused in the last len mod 8), the
// 64-bit-length forms and the checks.
#include <gtest/gtest.h>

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

// v * 2^-f rounded half to even (f > 0) or v * 2^-f exactly, then saturated.
template <class T>
T model(__int128 v, int f) {
  // The bounds are widened to 128 bits so the scaled value can be compared with them before it is
  // narrowed to T.
  const __int128 hi = std::numeric_limits<T>::max(), lo = std::numeric_limits<T>::min();
  __int128 r;
  if (f > 0) {
    // The squares tested here stay below 2^33, so dividing by more than 2^100 rounds to 0. Leaving
    // early also keeps the shift and 2 * rem inside 128 bits.
    if (f > 100) return 0;
    const __int128 p = __int128{1} << f;
    // C++ division truncates toward zero, so negative v needs its own form to get the floor. For v
    // = -3, f = 1 this gives q = -2 and rem = 1, which keeps rem in 0 .. p - 1 for either sign.
    __int128 q = v >= 0 ? v / p : -((-v + p - 1) / p);  // floor
    const __int128 rem = v - q * p;
    // A tie moves up only from an odd q: v = 3, f = 1 has q = 1, rem = 1 and becomes 2, while v =
    // 5 has q = 2 and stays 2.
    if (2 * rem > p || (2 * rem == p && (q & 1))) ++q;
    r = q;
  } else {
    // Capping the left shift at 60 keeps the product inside 128 bits. By then a nonzero value has
    // passed the limits of these 8- and 16-bit types, so a larger shift would saturate the same
    // way, and zero stays zero.
    const int n = -f > 60 ? 60 : -f;
    r = v * (__int128{1} << n);
  }
  return static_cast<T>(r > hi ? hi : (r < lo ? lo : r));
}

// Runs the out-of-place and in-place forms over each value of T for each factor. The first is
// checked against model, the second byte for byte against the first, so a mismatch tells which
// form differs.
template <class T>
void exhaustive(StatusCode (*sqr)(const T*, T*, int, int), StatusCode (*sqrI)(T*, int, int)) {
  const int n = 1 << (8 * sizeof(T));
  std::vector<T> src(n);
  // For int16_t the cast wraps i from 32768 upward to the negative values, so one loop from 0
  // covers signed and unsigned types alike.
  for (int i = 0; i < n; ++i) src[i] = static_cast<T>(i);
  Guarded<T> d(n), e(n);
  for (int f = -70; f <= 70; ++f) {
    ASSERT_EQ(sqr(src.data(), d.data(), n, f), StatusOk);
    // The in-place call overwrote e with the results of the previous factor, so the source has to
    // be loaded again each time.
    e.assign(src);
    ASSERT_EQ(sqrI(e.data(), n, f), StatusOk);
    for (int i = 0; i < n; ++i) {
      // Only the first operand needs the cast, and it makes the multiplication 128-bit. In plain
      // int, 65535 * 65535 would overflow.
      const __int128 v = static_cast<__int128>(src[i]) * src[i];
      ASSERT_EQ(d[i], model<T>(v, f)) << "x " << +src[i] << " f " << f;
    }
    ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(T)), 0) << f;
  }
}

TEST(Sqr, IntegersExhaustive) {
  exhaustive<uint8_t>(ovksSqr_8u_Sfs, ovksSqr_8u_ISfs);
  exhaustive<uint16_t>(ovksSqr_16u_Sfs, ovksSqr_16u_ISfs);
  exhaustive<int16_t>(ovksSqr_16s_Sfs, ovksSqr_16s_ISfs);
}

TEST(Sqr, ComplexInteger) {
  std::vector<Complex16s> v;
  // 181 is the largest integer whose square, 32761, still fits int16_t. The two negative extremes
  // give the largest products.
  const int16_t ext[] = {-32768, -32767, -1, 0, 1, 2, 3, 181, 32767};
  for (int16_t a : ext)
    for (int16_t b : ext) v.push_back({a, b});
  const auto r = ovktest::uniform<int16_t>(4000, -32768, 32767, 7);
  for (size_t i = 0; i + 1 < r.size(); i += 2) v.push_back({r[i], r[i + 1]});
  const int n = static_cast<int>(v.size());
  Guarded<Complex16s> d(n), e(n);
  for (int f = -70; f <= 70; ++f) {
    ASSERT_EQ(ovksSqr_16sc_Sfs(v.data(), d.data(), n, f), StatusOk);
    e.assign(v);
    ASSERT_EQ(ovksSqr_16sc_ISfs(e.data(), n, f), StatusOk);
    for (int i = 0; i < n; ++i) {
      const __int128 a = v[i].re, b = v[i].im;
      // The difference is formed exactly and rounded once. Rounding a * a and b * b separately
      // would give other results on ties.
      ASSERT_EQ(d[i].re, model<int16_t>(a * a - b * b, f)) << v[i].re << "," << v[i].im << " f " << f;
      ASSERT_EQ(d[i].im, model<int16_t>(2 * a * b, f)) << v[i].re << "," << v[i].im << " f " << f;
    }
    ASSERT_EQ(std::memcmp(d.data(), e.data(), n * sizeof(Complex16s)), 0);
  }
  struct Case { Complex16s x; int f; Complex16s want; };
  // The square of (-32768, -32768) is (0, 2^31): it saturates at factor 0, is exactly 1 at 31, and
  // is the tie 0.5 at 32, which goes to 0. For (1, -1) the imaginary part -2 * 2^15 saturates low,
  // and (3, 1) squares to (8, 6), halved to (4, 3).
  for (const Case& c : {Case{{-32768, -32768}, 0, {0, 32767}}, Case{{-32768, -32768}, 31, {0, 1}},
                        Case{{-32768, -32768}, 32, {0, 0}}, Case{{1, -1}, -15, {0, -32768}}, Case{{3, 1}, 1, {4, 3}}}) {
    Complex16s o;
    ASSERT_EQ(ovksSqr_16sc_Sfs(&c.x, &o, 1, c.f), StatusOk);
    EXPECT_EQ(o.re, c.want.re);
    EXPECT_EQ(o.im, c.want.im);
  }
}

// Comparing bytes tells -0.0 from +0.0, which == would not. Two NaNs count as equal whatever their
// sign and payload.
template <class T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0 || (std::isnan(a) && std::isnan(b));
}

template <class T>
void realFloat(StatusCode (*sqr)(const T*, T*, int), StatusCode (*sqrI)(T*, int), StatusCode (*sqrL)(const T*, T*, int64_t),
               StatusCode (*sqrIL)(T*, int64_t)) {
  for (int len : {1, 7, 8, 9, 31, 1000}) {
    const auto src = ovktest::randomBits<T>(len, len);
    Guarded<T> d(len), e(len), l(len), il(len);
    ASSERT_EQ(sqr(src.data(), d.data(), len), StatusOk);
    e.assign(src), il.assign(src);
    ASSERT_EQ(sqrI(e.data(), len), StatusOk);
    ASSERT_EQ(sqrL(src.data(), l.data(), len), StatusOk);
    ASSERT_EQ(sqrIL(il.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      ASSERT_TRUE(sameBits(d[i], T(src[i] * src[i]))) << i;
      // Since d was just matched to the product, comparing the other three forms with d ties them
      // to the same reference.
      ASSERT_TRUE(sameBits(e[i], d[i]) && sameBits(l[i], d[i]) && sameBits(il[i], d[i]));
    }
  }
}

template <class C>
void cplxFloat(StatusCode (*sqr)(const C*, C*, int), StatusCode (*sqrI)(C*, int), StatusCode (*sqrL)(const C*, C*, int64_t),
               StatusCode (*sqrIL)(C*, int64_t), bool unfusedTail) {
  using P = decltype(C::re);
  for (int len : {1, 7, 8, 9, 15, 16, 17, 1001}) {
    const auto parts = ovktest::uniform<P>(2 * len, P(-1e3), P(1e3), len);
    std::vector<C> src(len);
    // Fills the complex array from a flat run of 2 * len parts, so parts[2 * i] becomes re and
    // parts[2 * i + 1] becomes im of element i.
    std::memcpy(static_cast<void*>(src.data()), parts.data(), parts.size() * sizeof(P));
    Guarded<C> d(len), e(len), l(len), il(len);
    ASSERT_EQ(sqr(src.data(), d.data(), len), StatusOk);
    e.assign(src), il.assign(src);
    ASSERT_EQ(sqrI(e.data(), len), StatusOk);
    ASSERT_EQ(sqrL(src.data(), l.data(), len), StatusOk);
    ASSERT_EQ(sqrIL(il.data(), len), StatusOk);
    ASSERT_EQ(std::memcmp(d.data(), e.data(), len * sizeof(C)), 0);
    ASSERT_EQ(std::memcmp(d.data(), l.data(), len * sizeof(C)), 0);
    ASSERT_EQ(std::memcmp(d.data(), il.data(), len * sizeof(C)), 0);
    for (int i = 0; i < len; ++i) {
      const P a = src[i].re, b = src[i].im;
      // len & ~7 is the start of the last incomplete group of eight: for 17 only index 16 is tail,
      // for 7 the whole array is, and for 8 or 16 nothing is.
      const bool tail = unfusedTail && i >= (len & ~7);
      // volatile stops the compiler from contracting a product and the subtraction into one fused
      // step, which would erase the difference between the two cases below.
      volatile P bb = b * b, aa = a * a;  // each product rounded on its own
      const P re = tail ? P(aa - bb) : std::fma(a, a, -bb);
      ASSERT_TRUE(sameBits(d[i].re, re)) << len << " " << i;
      ASSERT_TRUE(sameBits(d[i].im, P(a * (2 * b)))) << len << " " << i;
    }
  }
}

TEST(Sqr, Floats) {
  realFloat<float>(ovksSqr_32f, ovksSqr_32f_I, ovksSqr_32f_L, ovksSqr_32f_I_L);
  realFloat<double>(ovksSqr_64f, ovksSqr_64f_I, ovksSqr_64f_L, ovksSqr_64f_I_L);
  cplxFloat<Complex32f>(ovksSqr_32fc, ovksSqr_32fc_I, ovksSqr_32fc_L, ovksSqr_32fc_I_L, true);
  cplxFloat<Complex64f>(ovksSqr_64fc, ovksSqr_64fc_I, ovksSqr_64fc_L, ovksSqr_64fc_I_L, false);
}

TEST(Sqr, Checks) {
  Guarded<int16_t> a(4), b(4);
  a.fill(3), b.fill(5);
  a.snapshot(), b.snapshot();
  EXPECT_EQ(ovksSqr_16s_Sfs(nullptr, b.data(), 4, 0), StatusNullPointer);
  // A null pointer is reported ahead of a bad length when both are wrong.
  EXPECT_EQ(ovksSqr_16s_Sfs(a.data(), nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqr_16s_Sfs(a.data(), b.data(), 0, 0), StatusBadSize);
  EXPECT_EQ(ovksSqr_16s_ISfs(b.data(), -3, 5), StatusBadSize);
  EXPECT_EQ(ovksSqr_8u_Sfs(nullptr, nullptr, 0, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqr_16u_ISfs(nullptr, 1, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqr_16sc_Sfs(reinterpret_cast<Complex16s*>(a.data()), nullptr, 1, 0), StatusNullPointer);
  EXPECT_TRUE(a.unchanged() && b.unchanged());
  Guarded<double> f(4);
  f.fill(2);
  f.snapshot();
  EXPECT_EQ(ovksSqr_64f(nullptr, f.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksSqr_64f(f.data(), f.data(), 0), StatusBadSize);
  // The 64-bit-length form tests the length first, so the same arguments that give
  // StatusNullPointer in ovksSqr_64f on the next line give StatusBadSize here.
  EXPECT_EQ(ovksSqr_64f_L(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksSqr_64f(nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksSqr_64f_L(nullptr, f.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksSqr_32fc_I_L(nullptr, -1), StatusBadSize);
  EXPECT_EQ(ovksSqr_64fc_I(nullptr, 2), StatusNullPointer);
  EXPECT_TRUE(f.unchanged());
}

}  // namespace
