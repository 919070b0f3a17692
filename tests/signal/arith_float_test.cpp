// Float and complex multiplication and subtraction: the IEEE operation per
// element (bit-exact against the same operation in the test), the fused
// complex product, constant shortcuts, operand order, in-place and 64-bit
// length forms, errors with nothing written.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "common/guarded.h"
#include "common/memory.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Compares representations, so +0 and -0 differ and two NaNs match only with the same payload.
template <class T>
bool sameBits(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
// Like sameBits, but one NaN equals another: the payload an operation leaves is not pinned down
// here, while the sign of a zero still is.
template <class T>
bool sameValue(T a, T b) {
  return sameBits(a, b) || (std::isnan(a) && std::isnan(b));
}
// Each part is judged on its own, so a NaN in one part does not excuse a difference in the other.
bool sameValue(Complex32f a, Complex32f b) { return sameValue(a.re, b.re) && sameValue(a.im, b.im); }
bool sameValue(Complex64f a, Complex64f b) { return sameValue(a.re, b.re) && sameValue(a.im, b.im); }

// Makes operands that mix ordinary numbers with special ones. A real vector holds infinity, -0 and
// NaN at indexes 1 to 3, and n / 4 raw random bit patterns at indexes 0, 4, 8 and so on; a complex
// vector is the same kind of sequence of 2 * n reals taken in pairs.
template <class T>
std::vector<T> data(std::size_t n, std::uint64_t seed) {
  if constexpr (std::is_arithmetic_v<T>) {
    // At least four elements are made so that the writes to indexes 1 to 3 stay in range for n
    // below 4; the resize at the end cuts the vector back.
    std::vector<T> v = ovktest::uniform<T>(n < 4 ? 4 : n, T(-100), T(100), seed);
    const auto bits = ovktest::randomBits<T>(n / 4, seed + 1);
    for (std::size_t i = 0; i < bits.size(); ++i) v[i * 4] = bits[i];
    v[1] = std::numeric_limits<T>::infinity(), v[2] = -0.0, v[3] = std::numeric_limits<T>::quiet_NaN();
    v.resize(n);
    return v;
  } else {
    using P = decltype(T::re);
    const auto p = data<P>(2 * n, seed);
    std::vector<T> v(n);
    // The copy relies on T being two P values with no padding.
    std::memcpy(v.data(), p.data(), n * sizeof(T));
    return v;
  }
}

// The second product of each part is rounded and the first is fused with it. The imaginary part is
// therefore not symmetric: swapping x and y changes which product is rounded, so callers must keep
// the operand order.
template <class T>
T mulRef(T x, T y) {
  if constexpr (std::is_arithmetic_v<T>) {
    return x * y;
  } else {
    return T{std::fma(x.re, y.re, -(x.im * y.im)), std::fma(x.re, y.im, x.im * y.re)};
  }
}
template <class T>
T addRef(T a, T b) {
  if constexpr (std::is_arithmetic_v<T>) {
    return a + b;
  } else {
    return T{a.re + b.re, a.im + b.im};
  }
}
template <class T>
T subRef(T a, T b) {  // b - a
  if constexpr (std::is_arithmetic_v<T>) {
    return b - a;
  } else {
    return T{b.re - a.re, b.im - a.im};
  }
}

// Holds the function pointers of one element type so that the checks can be written once.
// OVK_FAMILY fills the fields by position and many of them share a signature, so a change of order
// here must be made there too; a mismatch can compile and call the wrong function.
template <class T>
struct Family {
  StatusCode (*add)(const T*, const T*, T*, int);
  StatusCode (*addI)(const T*, T*, int);
  StatusCode (*addC)(const T*, T, T*, int);
  StatusCode (*addCI)(T, T*, int);
  StatusCode (*addL)(const T*, const T*, T*, int64_t);
  StatusCode (*addIL)(const T*, T*, int64_t);
  StatusCode (*addCL)(const T*, T, T*, int64_t);
  StatusCode (*addCIL)(T, T*, int64_t);
  StatusCode (*mul)(const T*, const T*, T*, int);
  StatusCode (*mulI)(const T*, T*, int);
  StatusCode (*mulC)(const T*, T, T*, int);
  StatusCode (*mulCI)(T, T*, int);
  StatusCode (*mulL)(const T*, const T*, T*, int64_t);
  StatusCode (*mulIL)(const T*, T*, int64_t);
  StatusCode (*mulCL)(const T*, T, T*, int64_t);
  StatusCode (*mulCIL)(T, T*, int64_t);
  StatusCode (*sub)(const T*, const T*, T*, int);
  StatusCode (*subI)(const T*, T*, int);
  StatusCode (*subC)(const T*, T, T*, int);
  StatusCode (*subCI)(T, T*, int);
  // The Rev forms compute constant minus element; subC and its variants compute element minus
  // constant.
  StatusCode (*subCRev)(const T*, T, T*, int);
  StatusCode (*subCRevI)(T, T*, int);
  StatusCode (*subL)(const T*, const T*, T*, int64_t);
  StatusCode (*subIL)(const T*, T*, int64_t);
  StatusCode (*subCL)(const T*, T, T*, int64_t);
  StatusCode (*subCIL)(T, T*, int64_t);
  StatusCode (*subCRevL)(const T*, T, T*, int64_t);
  StatusCode (*subCRevIL)(T, T*, int64_t);
};

// The names are pasted from the suffix s, in exactly the field order of Family.
#define OVK_FAMILY(T, s)                                                                                            \
  Family<T> {                                                                                                       \
    ovksAdd_##s, ovksAdd_##s##_I, ovksAddC_##s, ovksAddC_##s##_I, ovksAdd_##s##_L, ovksAdd_##s##_I_L,               \
        ovksAddC_##s##_L, ovksAddC_##s##_I_L, ovksMul_##s, ovksMul_##s##_I, ovksMulC_##s, ovksMulC_##s##_I, ovksMul_##s##_L, ovksMul_##s##_I_L,               \
        ovksMulC_##s##_L, ovksMulC_##s##_I_L, ovksSub_##s, ovksSub_##s##_I, ovksSubC_##s, ovksSubC_##s##_I,         \
        ovksSubCRev_##s, ovksSubCRev_##s##_I, ovksSub_##s##_L, ovksSub_##s##_I_L, ovksSubC_##s##_L,                 \
        ovksSubC_##s##_I_L, ovksSubCRev_##s##_L, ovksSubCRev_##s##_I_L                                              \
  }

// Every form against the reference at lengths that cover vector tails; the
// constants avoid the real shortcuts (tested separately).
template <class T>
void checkFamily(const Family<T>& f) {
  for (int len : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 33, 100, 1001}) {
    const std::vector<T> a = data<T>(len, 10 + len), b = data<T>(len, 20 + len);
    // Raw random bits from a fixed seed for a real type; for a complex type the imaginary part is
    // the infinity that data() puts at index 1, so the complex constant forms are run with
    // non-finite values.
    const T c = data<T>(4, 99)[0];
    Guarded<T> d(len);
    // A failed ASSERT returns from the lambda only, so the forms after it still run.
    auto check = [&](const char* what, auto ref) {
      for (int i = 0; i < len; ++i) ASSERT_TRUE(sameValue(d[i], ref(i))) << what << " len " << len << " i " << i;
    };
    auto checkVec = [&](const char* what, const std::vector<T>& v, auto ref) {
      for (int i = 0; i < len; ++i) ASSERT_TRUE(sameValue(v[i], ref(i))) << what << " len " << len << " i " << i;
    };
    auto mulAB = [&](int i) { return mulRef(a[i], b[i]); };
    // The constant is the first factor here, because mulRef can round differently when complex
    // operands are swapped.
    auto mulCA = [&](int i) { return mulRef(c, a[i]); };
    // subRef takes the subtrahend first: subAB is b - a, subCA is a - c and subAC is c - a.
    auto subAB = [&](int i) { return subRef(a[i], b[i]); };
    auto subCA = [&](int i) { return subRef(c, a[i]); };
    auto subAC = [&](int i) { return subRef(a[i], c); };
    auto addAB = [&](int i) { return addRef(a[i], b[i]); };
    auto addAC = [&](int i) { return addRef(a[i], c); };
    ASSERT_EQ(f.add(a.data(), b.data(), d.data(), len), StatusOk);
    check("Add", addAB);
    ASSERT_EQ(f.addL(a.data(), b.data(), d.data(), len), StatusOk);
    check("Add_L", addAB);
    // In-place vector forms take their second operand from the destination, so b is copied for
    // each call; the in-place constant forms below start from a copy of a instead.
    std::vector<T> w = b;
    ASSERT_EQ(f.addI(a.data(), w.data(), len), StatusOk);
    checkVec("Add_I", w, addAB);
    w = b;
    ASSERT_EQ(f.addIL(a.data(), w.data(), len), StatusOk);
    checkVec("Add_I_L", w, addAB);
    ASSERT_EQ(f.addC(a.data(), c, d.data(), len), StatusOk);
    check("AddC", addAC);
    ASSERT_EQ(f.addCL(a.data(), c, d.data(), len), StatusOk);
    check("AddC_L", addAC);
    w = a;
    ASSERT_EQ(f.addCI(c, w.data(), len), StatusOk);
    checkVec("AddC_I", w, addAC);
    w = a;
    ASSERT_EQ(f.addCIL(c, w.data(), len), StatusOk);
    checkVec("AddC_I_L", w, addAC);
    ASSERT_EQ(f.mul(a.data(), b.data(), d.data(), len), StatusOk);
    check("Mul", mulAB);
    ASSERT_EQ(f.mulL(a.data(), b.data(), d.data(), len), StatusOk);
    check("Mul_L", mulAB);
    std::vector<T> v = b;
    ASSERT_EQ(f.mulI(a.data(), v.data(), len), StatusOk);
    checkVec("Mul_I", v, mulAB);
    v = b;
    ASSERT_EQ(f.mulIL(a.data(), v.data(), len), StatusOk);
    checkVec("Mul_I_L", v, mulAB);
    ASSERT_EQ(f.mulC(a.data(), c, d.data(), len), StatusOk);
    check("MulC", mulCA);
    ASSERT_EQ(f.mulCL(a.data(), c, d.data(), len), StatusOk);
    check("MulC_L", mulCA);
    v = a;
    ASSERT_EQ(f.mulCI(c, v.data(), len), StatusOk);
    checkVec("MulC_I", v, mulCA);
    v = a;
    ASSERT_EQ(f.mulCIL(c, v.data(), len), StatusOk);
    checkVec("MulC_I_L", v, mulCA);
    ASSERT_EQ(f.sub(a.data(), b.data(), d.data(), len), StatusOk);
    check("Sub", subAB);
    ASSERT_EQ(f.subL(a.data(), b.data(), d.data(), len), StatusOk);
    check("Sub_L", subAB);
    v = b;
    ASSERT_EQ(f.subI(a.data(), v.data(), len), StatusOk);
    checkVec("Sub_I", v, subAB);
    v = b;
    ASSERT_EQ(f.subIL(a.data(), v.data(), len), StatusOk);
    checkVec("Sub_I_L", v, subAB);
    ASSERT_EQ(f.subC(a.data(), c, d.data(), len), StatusOk);
    check("SubC", subCA);
    ASSERT_EQ(f.subCL(a.data(), c, d.data(), len), StatusOk);
    check("SubC_L", subCA);
    v = a;
    ASSERT_EQ(f.subCI(c, v.data(), len), StatusOk);
    checkVec("SubC_I", v, subCA);
    v = a;
    ASSERT_EQ(f.subCIL(c, v.data(), len), StatusOk);
    checkVec("SubC_I_L", v, subCA);
    ASSERT_EQ(f.subCRev(a.data(), c, d.data(), len), StatusOk);
    check("SubCRev", subAC);
    ASSERT_EQ(f.subCRevL(a.data(), c, d.data(), len), StatusOk);
    check("SubCRev_L", subAC);
    v = a;
    ASSERT_EQ(f.subCRevI(c, v.data(), len), StatusOk);
    checkVec("SubCRev_I", v, subAC);
    v = a;
    ASSERT_EQ(f.subCRevIL(c, v.data(), len), StatusOk);
    checkVec("SubCRev_I_L", v, subAC);
  }
}

TEST(FloatArith, EveryFormEveryType) {
  checkFamily(OVK_FAMILY(float, 32f));
  checkFamily(OVK_FAMILY(double, 64f));
  checkFamily(OVK_FAMILY(Complex32f, 32fc));
  checkFamily(OVK_FAMILY(Complex64f, 64fc));
}

// Every status with nothing written; the two-vector _L forms and complex Sub
// test the length before the pointers, the others the pointers first.
template <class T>
void checkErrors(const Family<T>& f) {
  Guarded<T> d(4);
  d.fill(T{});
  d.snapshot();
  const T a[4] = {};
  const T one{};
  EXPECT_EQ(f.add(a, nullptr, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.addI(a, d.data(), 0), StatusBadSize);
  // A null pointer and a length of 0 together show the order of the tests: the pointer is
  // reported.
  EXPECT_EQ(f.addC(nullptr, one, d.data(), 0), StatusNullPointer);
  EXPECT_EQ(f.addCI(one, nullptr, 1), StatusNullPointer);
  // Here the length is reported although the pointers are null too.
  EXPECT_EQ(f.addL(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(f.addIL(nullptr, d.data(), 3), StatusNullPointer);
  // AddC_L also reports the length first, unlike MulC_L below, which reports the null source at
  // length 0.
  EXPECT_EQ(f.addCL(nullptr, one, nullptr, -1), StatusBadSize);
  EXPECT_EQ(f.addCIL(one, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(f.mul(nullptr, a, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(f.mul(a, a, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(f.mul(a, a, d.data(), 0), StatusBadSize);
  EXPECT_EQ(f.mulI(a, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(f.mulC(nullptr, one, d.data(), 0), StatusNullPointer);
  EXPECT_EQ(f.mulCI(one, d.data(), -1), StatusBadSize);
  EXPECT_EQ(f.mulL(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(f.mulL(nullptr, a, d.data(), 1), StatusNullPointer);
  EXPECT_EQ(f.mulIL(a, nullptr, 2), StatusNullPointer);
  EXPECT_EQ(f.mulCL(nullptr, one, d.data(), 0), StatusNullPointer);
  EXPECT_EQ(f.mulCIL(one, d.data(), 0), StatusBadSize);
  // Sub is given one error at a time, since its real and complex forms rank them differently; the
  // Errors test tries the combination on each kind.
  EXPECT_EQ(f.sub(a, nullptr, d.data(), 3), StatusNullPointer);
  EXPECT_EQ(f.sub(a, a, d.data(), -3), StatusBadSize);
  EXPECT_EQ(f.subI(nullptr, d.data(), 3), StatusNullPointer);
  EXPECT_EQ(f.subC(a, one, nullptr, 3), StatusNullPointer);
  EXPECT_EQ(f.subCI(one, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(f.subCRev(a, one, d.data(), 0), StatusBadSize);
  EXPECT_EQ(f.subCRevI(one, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(f.subL(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(f.subIL(nullptr, d.data(), 5), StatusNullPointer);
  // SubC_L and, below, SubCRev_I_L put the length ahead of the null pointer as well.
  EXPECT_EQ(f.subCL(nullptr, one, nullptr, 0), StatusBadSize);
  EXPECT_EQ(f.subCIL(one, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(f.subCRevL(a, one, nullptr, 1), StatusNullPointer);
  EXPECT_EQ(f.subCRevIL(one, nullptr, -1), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(FloatArith, Errors) {
  checkErrors(OVK_FAMILY(float, 32f));
  checkErrors(OVK_FAMILY(double, 64f));
  checkErrors(OVK_FAMILY(Complex32f, 32fc));
  checkErrors(OVK_FAMILY(Complex64f, 64fc));
  // With both errors present the complex forms report the length and the real form reports the
  // pointer.
  EXPECT_EQ(ovksSub_32fc(nullptr, nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksSub_64fc_I(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksSub_32f(nullptr, nullptr, nullptr, 0), StatusNullPointer);
  Complex32f c[3] = {};
  EXPECT_EQ(ovksSub_32fc(c, nullptr, c, 3), StatusNullPointer);
  EXPECT_EQ(ovksMul_32f32fc(nullptr, c, c, 1), StatusNullPointer);
  // The casts only supply non-null pointers of the right type; the length of 0 must be rejected
  // before any element is used.
  EXPECT_EQ(ovksMul_32f32fc_I(reinterpret_cast<float*>(c), c, 0), StatusBadSize);
  EXPECT_EQ(ovksSub_16s32f(nullptr, nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(ovksSub_16s32f(reinterpret_cast<int16_t*>(c), reinterpret_cast<int16_t*>(c), reinterpret_cast<float*>(c), 0), StatusBadSize);
}

TEST(FloatArith, RealConstantShortcuts) {
  const float nanPayload = ovktest::fromBits<float>(0x7FA00001u);  // signalling NaN
  // The elements are chosen because arithmetic would alter or expose them: infinity or NaN times
  // zero is NaN, an operation on a signalling NaN quiets it, and -0 can turn into +0.
  const std::vector<float> src = {-1.0f, std::numeric_limits<float>::infinity(), nanPayload, -0.0f, 1e-45f};
  std::vector<float> d(5);
  // A constant of -0 counts as zero and the result is +0 for each element, including infinity and
  // NaN, so the source values play no part.
  ASSERT_EQ(ovksMulC_32f(src.data(), -0.0f, d.data(), 5), StatusOk);
  for (float x : d) EXPECT_EQ(ovktest::bitsOf(x), 0u);
  // Times one must be a copy: a real multiplication would return the signalling NaN quieted.
  ASSERT_EQ(ovksMulC_32f(src.data(), 1.0f, d.data(), 5), StatusOk);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(sameBits(d[i], src[i]));
  std::vector<float> v = src;
  ASSERT_EQ(ovksMulC_32f_I(0.0f, v.data(), 5), StatusOk);
  for (float x : v) EXPECT_EQ(ovktest::bitsOf(x), 0u);
  v = src;
  ASSERT_EQ(ovksMulC_32f_I_L(1.0f, v.data(), 5), StatusOk);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(sameBits(v[i], src[i]));
  std::vector<double> dv = {1.0, std::nan("")};
  ASSERT_EQ(ovksMulC_64f_L(dv.data(), -0.0, dv.data(), 2), StatusOk);
  EXPECT_EQ(ovktest::bitsOf(dv[1]), 0u);
  // Arithmetic would give -0 - (-0) = +0; the bit comparison requires the -0 to survive, so a zero
  // constant of either sign must copy.
  ASSERT_EQ(ovksSubC_32f(src.data(), -0.0f, d.data(), 5), StatusOk);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(sameBits(d[i], src[i]));
  // A NaN constant must not be taken for zero and copied.
  ASSERT_EQ(ovksSubC_32f(src.data(), std::nanf(""), d.data(), 5), StatusOk);
  for (float x : d) EXPECT_TRUE(std::isnan(x));
  const double sn = ovktest::fromBits<double>(0x7FF0000000000001ull);
  std::vector<double> w = {sn, -0.0};
  ASSERT_EQ(ovksSubC_64f_I(0.0, w.data(), 2), StatusOk);
  EXPECT_EQ(ovktest::bitsOf(w[0]), 0x7FF0000000000001ull);
  EXPECT_TRUE(std::signbit(w[1]));
  std::vector<double> r = {0.0, 1.0}, rd(2);
  // 0 - 0 must give +0, whereas flipping the sign of the source would give -0.
  ASSERT_EQ(ovksSubCRev_64f(r.data(), 0.0, rd.data(), 2), StatusOk);
  EXPECT_FALSE(std::signbit(rd[0]));
  EXPECT_EQ(rd[1], -1.0);
}

TEST(FloatArith, ComplexAndMixed) {
  // With e = 2^-12, (1 - e)^2 is exact in float but (1 + e)^2 = 1 + 2^-11 + 2^-24 is not. The
  // fused step keeps that last term and yields 4e = 2^-10; rounding the square first would lose
  // 2^-24.
  const float e = std::ldexp(1.0f, -12);
  const Complex32f x = {1 + e, 1 - e};
  Complex32f p;
  ASSERT_EQ(ovksMul_32fc(&x, &x, &p, 1), StatusOk);
  EXPECT_EQ(p.re, std::ldexp(1.0f, -10));  // fused: the plain form gives 2^-10 - 2^-24
  const Complex32f s = {std::numeric_limits<float>::infinity(), 0};
  // Multiplying by 1 + 0i is not a copy for complex data: the imaginary part contains infinity *
  // 0, which is NaN.
  ASSERT_EQ(ovksMulC_32fc(&s, Complex32f{1, 0}, &p, 1), StatusOk);
  EXPECT_EQ(p.re, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(p.im));
  Complex32f z = {0, 0};
  ASSERT_EQ(ovksSubC_32fc(&z, Complex32f{1, -1}, &p, 1), StatusOk);
  EXPECT_EQ(p.re, -1.0f);
  EXPECT_EQ(p.im, 1.0f);
  const float a[2] = {1, 2}, b[2] = {5, 5};
  float d[2];
  ASSERT_EQ(ovksSub_32f(a, b, d, 2), StatusOk);
  EXPECT_EQ(d[0], 4.0f);
  EXPECT_EQ(d[1], 3.0f);
  const std::vector<float> re = ovktest::uniform<float>(37, -3, 3, 4);
  const std::vector<Complex32f> c = data<Complex32f>(37, 5);
  std::vector<Complex32f> out(37), in = c;
  ASSERT_EQ(ovksMul_32f32fc(re.data(), c.data(), out.data(), 37), StatusOk);
  ASSERT_EQ(ovksMul_32f32fc_I(re.data(), in.data(), 37), StatusOk);
  for (int i = 0; i < 37; ++i) {
    EXPECT_TRUE(sameValue(out[i], Complex32f{re[i] * c[i].re, re[i] * c[i].im}));
    EXPECT_TRUE(sameValue(in[i], out[i]));
  }
  const int16_t s1[3] = {-32768, 5, 32767}, s2[3] = {32767, -7, -32768};
  float f[3];
  const int16_t m1[1] = {-32768};
  ASSERT_EQ(ovksAdd_16s32f(m1, m1, f, 1), StatusOk);
  EXPECT_EQ(f[0], -65536.0f);
  Complex32f nz = {-0.0f, -0.0f};
  // The complex form adds even a zero constant, and -0 + 0 is +0; the real form below copies and
  // keeps the -0.
  ASSERT_EQ(ovksAddC_32fc(&nz, Complex32f{0, 0}, &p, 1), StatusOk);
  EXPECT_FALSE(std::signbit(p.re));
  const std::vector<float> mz = {-0.0f};
  std::vector<float> o(1);
  ASSERT_EQ(ovksAddC_32f(mz.data(), 0.0f, o.data(), 1), StatusOk);
  EXPECT_TRUE(std::signbit(o[0]));
  // Second minus first: 32767 + 32768 = 65535, -7 - 5 = -12 and -32768 - 32767 = -65535.
  ASSERT_EQ(ovksSub_16s32f(s1, s2, f, 3), StatusOk);
  EXPECT_EQ(f[0], 65535.0f);
  EXPECT_EQ(f[1], -12.0f);
  EXPECT_EQ(f[2], -65535.0f);
}


// 2^29 + 9 floats: the in-place zero constant clears one byte block of
// 536870904 elements and then 17 more; Mul_L runs two chunks.
TEST(FloatArith, LongLengthsCrossTheSplit) {
  // bytes is 2147483684, just past the largest 32-bit int.
  const std::size_t n = (std::size_t{1} << 29) + 9, bytes = n * 4;
  if (ovktest::availableBytes() < static_cast<std::int64_t>(2 * bytes)) GTEST_SKIP() << "not enough memory";
  // Anonymous pages start as zeros, so only the elements set to 3 below can show that something
  // was computed or cleared.
  void* m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(m, MAP_FAILED);
  float* v = static_cast<float*>(m);
  for (std::size_t i : {std::size_t{0}, std::size_t{536870903}, std::size_t{536870904}, n - 1}) v[i] = 3.0f;
  // The three vector arguments are the same, so each probe becomes 9; the zero constant then has
  // to turn the 9s into 0.
  ASSERT_EQ(ovksMul_32f_L(v, v, v, static_cast<std::int64_t>(n)), StatusOk);
  EXPECT_EQ(v[536870904], 9.0f);
  EXPECT_EQ(v[n - 1], 9.0f);
  ASSERT_EQ(ovksMulC_32f_I_L(0.0f, v, static_cast<std::int64_t>(n)), StatusOk);
  EXPECT_EQ(v[0], 0.0f);
  EXPECT_EQ(v[536870903], 0.0f);
  EXPECT_EQ(v[536870904], 0.0f);
  EXPECT_EQ(v[n - 1], 0.0f);
  munmap(m, bytes);
}

}  // namespace
