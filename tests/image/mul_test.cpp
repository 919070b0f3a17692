// Image multiplication against an exact 64-bit reference over the whole
// scale-factor range, against OpenCV for 8u and 32f, alpha kept, rows off
// the element alignment, the 64-bit-size paths, and errors that write
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <opencv2/core.hpp>
#include <vector>

#include "image/binary_check.h"
#include "image/image_util.h"
#include "ovki.h"

namespace {

using ovktest::BinaryCase;
using ovktest::TestImage;

// s * 2^-f rounded half to even, saturated to T (s first clamped to 2^20 in magnitude
// for left shifts: the result saturates anyway).
template <class T>
T refScale(int64_t s, int f) {
  int64_t v;
  if (f <= 0) {
    // Negating in 64 bits keeps f = INT32_MIN defined. With s held to 2^20 and the shift to 40,
    // the product is at most 2^60, so it cannot overflow.
    const int64_t n = std::min<int64_t>(-static_cast<int64_t>(f), 40);
    v = std::clamp<int64_t>(s, -(int64_t{1} << 20), int64_t{1} << 20) * (int64_t{1} << n);
  } else if (f >= 62) {
    // The products tested here stay below 2^32 in magnitude, far under half of 2^62, so they round
    // to zero. Leaving early also keeps the shift and the doubling of r below within int64_t.
    v = 0;
  } else {
    const int64_t d = int64_t{1} << f;
    // Integer division truncates toward zero, so negatives are rounded up in magnitude to get the
    // floor. This makes r run from 0 to d - 1 for both signs, and one rounding rule then serves
    // both.
    int64_t q = s >= 0 ? s / d : -((-s + d - 1) / d);  // floor
    const int64_t r = s - q * d;
    // A tie moves up only from an odd quotient. For s = -3, f = 1 the floor is -2 with r = 1, a
    // tie on an even q, so -2 stays; for s = -1 the floor is -1, odd, so the result is 0.
    if (2 * r > d || (2 * r == d && (q & 1))) ++q;
    v = q;
  }
  return static_cast<T>(std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The list brackets the points where behaviour changes. For 8u the largest product is 65025, which
// gives 1 at factor 16 and 0 at 17, while at -8 any nonzero product saturates. For 16s the largest
// is 2^30, giving 1 at 30 and a tie to 0 at 31. The extreme values check that an oversized shift
// count is handled.
const std::vector<int> kFactors = {INT32_MIN, -100, -16, -15, -14, -8, -7, -3, -1, 0, 1, 2, 5,
                                   8,         9,    15,  16,  17,  29, 30, 31, 1000};

// Widening x first makes the product exact, since 65535 * 65535 would overflow int. The float
// branch ignores f, which exists there so that both kinds share one signature.
template <class T>
T refMul(T x, T y, int f) {
  if constexpr (std::is_floating_point_v<T>)
    return x * y;
  else
    return refScale<T>(int64_t{x} * y, f);
}

// Data filler handed to the float cases. For integer T the body compiles to nothing and the images
// stay as they were.
template <class T>
void floatData(ovktest::ByteImage<T>& a, ovktest::ByteImage<T>& b) {
  if constexpr (std::is_floating_point_v<T>) {
    // Both value sets are sized from a, so b must have at least the same rows and row elements.
    // The ranges keep products within about 900 in magnitude, far from float overflow.
    auto va = ovktest::uniform<float>(static_cast<size_t>(a.rowElems) * a.rows, -300.0f, 300.0f, 5);
    auto vb = ovktest::uniform<float>(static_cast<size_t>(a.rowElems) * a.rows, -3.0f, 3.0f, 6);
    for (int r = 0; r < a.rows; ++r)
      for (int e = 0; e < a.rowElems; ++e) {
        a.set(r, e, va[static_cast<size_t>(r) * a.rowElems + e]);
        b.set(r, e, vb[static_cast<size_t>(r) * a.rowElems + e]);
      }
  }
}

// t and L are pasted into the function names, so they must match the library's spelling exactly. e
// is the number of elements stored per pixel and c the number that take part in the
// multiplication; they differ for AC4 (4 and 3), where alpha is left out.
#define MUL_INT(t, T, L, e, c)                                                                              \
  ovktest::checkBinary<T>(BinaryCase<T>{"Mul " #t " " #L, e, c, ovkiMul_##t##_##L##RSfs, ovkiMul_##t##_##L##IRSfs, \
                                        kFactors, refMul<T>})
// The float functions take no scale factor, so noSf and noSfI adapt them to the signature with
// one. The single factor 0 is a placeholder that refMul ignores.
#define MUL_FLT(L, e, c)                                                                                        \
  ovktest::checkBinary<float>(BinaryCase<float>{"Mul 32f " #L, e, c, ovktest::noSf<float>(ovkiMul_32f_##L##R), \
                                                ovktest::noSfI<float>(ovkiMul_32f_##L##IR), {0}, refMul<float>,   \
                                                floatData<float>})

TEST(ImageMul, EveryTypeLayoutAndFactor) {
  MUL_INT(8u, uint8_t, C1, 1, 1);
  MUL_INT(8u, uint8_t, C3, 3, 3);
  MUL_INT(8u, uint8_t, C4, 4, 4);
  MUL_INT(8u, uint8_t, AC4, 4, 3);
  MUL_INT(16s, int16_t, C1, 1, 1);
  MUL_INT(16s, int16_t, C3, 3, 3);
  MUL_INT(16s, int16_t, C4, 4, 4);
  MUL_INT(16s, int16_t, AC4, 4, 3);
  MUL_FLT(C1, 1, 1);
  MUL_FLT(C3, 3, 3);
  MUL_FLT(C4, 4, 4);
  MUL_FLT(AC4, 4, 3);
}

// Every pair of bytes at every scale-factor class boundary, through the vector
// rows (a 256-pixel row per first factor, the second factor running along
// it): C1, and AC4 with alpha kept, out of place and in place, the rows one
// byte off the vector alignment.
TEST(ImageMul, EveryBytePair8u) {
  constexpr int kN = 256 * 256;
  // Sized for the four-channel pass and shared with the C1 pass. The extra leading byte lets every
  // image start at index 1.
  std::vector<uint8_t> a(kN * 4 + 1), b(kN * 4 + 1), d(kN * 4 + 1), alpha(kN);
  // 37 is odd, so the 256 pixels of a row carry 256 different alpha values, and an alpha written
  // to the wrong pixel of the row shows up.
  for (int i = 0; i < kN; ++i) alpha[i] = static_cast<uint8_t>(i * 37 + 11);
  for (int f : {-9, -8, -7, -3, -1, 0, 1, 2, 8, 9, 10, 13, 15, 16, 17}) {
    // Refilled for each factor because the AC4 pass below overwrites both sources.
    for (int i = 0; i < kN; ++i) {
      a[1 + i] = static_cast<uint8_t>(i >> 8);
      b[1 + i] = static_cast<uint8_t>(i);
    }
    ASSERT_EQ(ovkiMul_8u_C1RSfs(a.data() + 1, 256, b.data() + 1, 256, d.data() + 1, 256, ImageSize{256, 256}, f),
              StatusOk);
    for (int i = 0; i < kN; ++i)
      ASSERT_EQ(d[1 + i], refMul<uint8_t>(a[1 + i], b[1 + i], f)) << "C1 f " << f << " " << (i >> 8) << "*" << (i & 255);
    // AC4: pixel i multiplies (x, y, y ^ 0x5A) by (y, x, x); alpha kept.
    for (int i = 0; i < kN; ++i) {
      const uint8_t x = static_cast<uint8_t>(i >> 8), y = static_cast<uint8_t>(i);
      // The XOR only permutes the values of y, so the third channel also meets every byte pair,
      // but in another order than the first two; a mix-up between channels is then visible. The
      // source alphas 1 and 2 differ so that the origin of a wrong alpha can be told.
      const uint8_t pa[4] = {x, y, static_cast<uint8_t>(y ^ 0x5A), 1}, pb[4] = {y, x, x, 2};
      std::memcpy(&a[1 + 4 * i], pa, 4);
      std::memcpy(&b[1 + 4 * i], pb, 4);
      // The destination alpha is set beforehand because the call must leave it as it finds it.
      const uint8_t pd[4] = {3, 4, 5, alpha[i]};
      std::memcpy(&d[1 + 4 * i], pd, 4);
    }
    // The in-place call overwrites its second operand, so it works on a copy and b stays available
    // for computing the expected values.
    std::vector<uint8_t> inPlace = b;
    ASSERT_EQ(ovkiMul_8u_AC4RSfs(a.data() + 1, 1024, b.data() + 1, 1024, d.data() + 1, 1024, ImageSize{256, 256}, f),
              StatusOk);
    ASSERT_EQ(ovkiMul_8u_AC4IRSfs(a.data() + 1, 1024, inPlace.data() + 1, 1024, ImageSize{256, 256}, f), StatusOk);
    for (int i = 0; i < kN; ++i) {
      for (int c = 0; c < 3; ++c) {
        const uint8_t want = refMul<uint8_t>(a[1 + 4 * i + c], b[1 + 4 * i + c], f);
        ASSERT_EQ(d[1 + 4 * i + c], want) << "AC4 f " << f << " pixel " << i << " channel " << c;
        ASSERT_EQ(inPlace[1 + 4 * i + c], want) << "AC4 in place f " << f << " pixel " << i;
      }
      ASSERT_EQ(d[1 + 4 * i + 3], alpha[i]);
      // In place, the kept alpha is the second operand's, which pb set to 2.
      ASSERT_EQ(inPlace[1 + 4 * i + 3], 2);
    }
    // The byte just before the image still has its initial zero, so no row write began too early.
    ASSERT_EQ(d[0], 0);
  }
}

TEST(ImageMul, ContractExamples) {
  auto m8 = [](uint8_t x, uint8_t y, int f) {
    // Starting at 7, which no expectation below uses, exposes a call that returns StatusOk without
    // writing.
    uint8_t d = 7;
    EXPECT_EQ(ovkiMul_8u_C1RSfs(&x, 1, &y, 1, &d, 1, ImageSize{1, 1}, f), StatusOk);
    // The unary plus promotes to int, so a failure prints a number and not a character.
    return +d;
  };
  EXPECT_EQ(m8(16, 16, 0), 255);
  // 3 / 2 = 1.5 and 5 / 2 = 2.5 are both ties and both go to the even 2.
  EXPECT_EQ(m8(3, 1, 1), 2);
  EXPECT_EQ(m8(5, 1, 1), 2);
  EXPECT_EQ(m8(255, 255, 16), 1);
  // 255 * 128 = 32640 lies just below half of 65536 and gives 0; 255 * 129 = 32895 lies just above
  // and gives 1.
  EXPECT_EQ(m8(255, 128, 16), 0);
  EXPECT_EQ(m8(255, 129, 16), 1);
  EXPECT_EQ(m8(255, 255, 17), 0);
  // 1 * 128 still fits, while 2 * 128 = 256 saturates to 255.
  EXPECT_EQ(m8(1, 1, -7), 128);
  EXPECT_EQ(m8(2, 1, -7), 255);
  EXPECT_EQ(m8(1, 1, -8), 255);
  // Zero must stay zero even at a factor where every nonzero product saturates.
  EXPECT_EQ(m8(0, 200, -8), 0);
  auto m16 = [](int16_t x, int16_t y, int f) {
    int16_t d = 7;
    EXPECT_EQ(ovkiMul_16s_C1RSfs(&x, 2, &y, 2, &d, 2, ImageSize{1, 1}, f), StatusOk);
    return d;
  };
  // The product 32768 is one past the int16_t maximum, so it saturates.
  EXPECT_EQ(m16(-32768, -1, 0), 32767);
  // The product is exactly 2^30: factor 30 gives 1, and factor 31 gives the tie 0.5, which goes to
  // the even 0.
  EXPECT_EQ(m16(-32768, -32768, 30), 1);
  EXPECT_EQ(m16(-32768, -32768, 31), 0);
  EXPECT_EQ(m16(1, 1, -15), 32767);
  EXPECT_EQ(m16(-1, 1, -15), -32768);
  EXPECT_EQ(m16(0, 5, -15), 0);
  // -1.5 is a tie and goes to the even -2, so negative values follow the same rule.
  EXPECT_EQ(m16(-3, 1, 1), -2);
  // The zero fill of AC4 keeps alpha; 32f AC4 in place leaves a NaN alpha.
  uint8_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, d[8] = {9, 9, 9, 200, 9, 9, 9, 201};
  // At factor 17 every 8u product rounds to zero, so the colour channels must be cleared from 9
  // while 200 and 201 survive.
  EXPECT_EQ(ovkiMul_8u_AC4RSfs(a, 8, a, 8, d, 8, ImageSize{2, 1}, 17), StatusOk);
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[3], 200);
  EXPECT_EQ(d[7], 201);
  float s[4] = {2, 3, 4, 5}, v[4] = {1, 1, 1, NAN};
  EXPECT_EQ(ovkiMul_32f_AC4IR(s, 16, v, 16, ImageSize{1, 1}), StatusOk);
  EXPECT_EQ(v[2], 4.0f);
  EXPECT_TRUE(std::isnan(v[3]));
}

// 32f AC4 in place multiplies alpha by 1.0: a signalling NaN comes out
// quiet with its payload, other values stay; out of place alpha is not read.
TEST(ImageMul, FloatAC4AlphaTimesOne) {
  // NaNs never compare equal as floats, so alpha is compared through its bit pattern.
  auto bitsOf = [](float x) {
    uint32_t u;
    std::memcpy(&u, &x, 4);
    return u;
  };
  auto fromBits = [](uint32_t u) {
    float x;
    std::memcpy(&x, &u, 4);
    return x;
  };
  // The signalling NaN has the quiet bit 0x00400000 clear, the quiet one has it set. Quieting adds
  // that bit and leaves the payload, hence 0x7FC00001 below.
  const uint32_t sNaN = 0x7F800001u, qNaN = 0x7FC00005u;
  // Running through the widths covers rows that end at different places within a vector, where
  // leftover pixels need their own handling.
  for (int w = 1; w <= 17; ++w) {
    std::vector<float> s(4 * w), v(4 * w), d(4 * w, -9.0f);
    for (int i = 0; i < 4 * w; ++i) {
      s[i] = static_cast<float>(i % 7) - 2.5f;
      // Alpha sits at i = 3, 7, 11, where i % 3 is 0, 1, 2, so successive pixels cycle through
      // signalling NaN, quiet NaN and an ordinary number.
      v[i] = i % 4 != 3 ? static_cast<float>(i % 5) * 0.75f : fromBits(i % 3 == 0 ? sNaN : i % 3 == 1 ? qNaN : 0x40200000u);
    }
    // Keeps the second operand as it was before the in-place call, for the expected products and
    // alphas.
    std::vector<float> v0 = v;
    ASSERT_EQ(ovkiMul_32f_AC4R(s.data(), 16 * w, v.data(), 16 * w, d.data(), 16 * w, ImageSize{w, 1}), StatusOk);
    ASSERT_EQ(ovkiMul_32f_AC4IR(s.data(), 16 * w, v.data(), 16 * w, ImageSize{w, 1}), StatusOk);
    for (int i = 0; i < 4 * w; ++i) {
      if (i % 4 != 3) {
        EXPECT_EQ(v[i], s[i] * v0[i]) << w << " " << i;
        EXPECT_EQ(d[i], s[i] * v0[i]) << w << " " << i;
        continue;
      }
      // Out of place the destination alpha must still hold its initial -9.
      EXPECT_EQ(bitsOf(d[i]), bitsOf(-9.0f));
      const uint32_t was = bitsOf(v0[i]);
      EXPECT_EQ(bitsOf(v[i]), was == sNaN ? 0x7FC00001u : was) << "w=" << w << " pixel " << i / 4;
    }
  }
}

// OpenCV's multiply with the scale 2^-f rounds half to even and saturates
// like the integer forms.
TEST(ImageMul, MatchesOpenCv) {
  const int w = 123, h = 11;
  for (int ch : {1, 3}) {
    TestImage<uint8_t> a(w * ch, h), b(w * ch, h), d(w * ch, h);
    // The matrices wrap the images' own memory with their row steps, so OpenCV and the tested
    // function read the same pixels. md is allocated by OpenCV.
    cv::Mat ma(h, w, CV_8UC(ch), a.data(), a.step()), mb(h, w, CV_8UC(ch), b.data(), b.step()), md;
    for (int f : {0, 1, 3, 8, 12, 16, -1, -4}) {
      // ldexp gives the exact power of two: factor 3 becomes 0.125 and factor -4 becomes 16.
      cv::multiply(ma, mb, md, std::ldexp(1.0, -f));
      const auto fn = ch == 1 ? ovkiMul_8u_C1RSfs : ovkiMul_8u_C3RSfs;
      ASSERT_EQ(fn(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), ImageSize{w, h}, f), StatusOk);
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < w * ch; ++e) ASSERT_EQ(d.at(r, e), md.ptr<uint8_t>(r)[e]) << "f=" << f << " ch=" << ch;
    }
  }
  TestImage<float> a(w, h), b(w, h), d(w, h);
  for (int r = 0; r < h; ++r)
    for (int e = 0; e < w; ++e) {
      // The two formulas give both signs and many inexact products, so a difference in rounding
      // would show.
      a.at(r, e) = static_cast<float>(r * w + e) * 0.731f - 400.0f;
      b.at(r, e) = static_cast<float>(e % 17) * 1.37f - 9.1f;
    }
  cv::Mat ma(h, w, CV_32F, a.data(), a.step()), mb(h, w, CV_32F, b.data(), b.step()), md;
  cv::multiply(ma, mb, md);
  ASSERT_EQ(ovkiMul_32f_C1R(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), ImageSize{w, h}), StatusOk);
  for (int r = 0; r < h; ++r)
    for (int e = 0; e < w; ++e) ASSERT_TRUE(ovktest::sameBits(d.at(r, e), md.ptr<float>(r)[e]));
}

// Works for integer forms and for adapted float forms, both called with a factor. widthFirst tells
// which status is due when a null source meets a zero width, and elems is the number of elements
// per pixel.
template <class T, class F, class FI>
void checkErrors(F fn, FI fnI, bool widthFirst, int elems) {
  TestImage<T> a(4 * elems, 2), d(4 * elems, 2);
  // The snapshot must come before the first call, since the final check compares the destination
  // with it.
  d.buf.snapshot();
  EXPECT_EQ(fn(nullptr, a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(fn(a.data(), a.step(), nullptr, a.step(), d.data(), d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(fn(a.data(), a.step(), a.data(), a.step(), nullptr, d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  // Two errors at once reveal the check order: forms with widthFirst report the size, the others
  // the pointer.
  EXPECT_EQ(fn(nullptr, a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{0, 2}, 0),
            widthFirst ? StatusBadSize : StatusNullPointer);
  EXPECT_EQ(fn(a.data(), a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{4, 0}, 0), StatusBadSize);
  // The factor 1000 would reduce any product to zero, yet the bad width must still be reported.
  EXPECT_EQ(fn(a.data(), a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{-1, 2}, 1000), StatusBadSize);
  EXPECT_EQ(fnI(nullptr, a.step(), d.data(), d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(fnI(a.data(), a.step(), d.data(), d.step(), ImageSize{4, 0}, 0), StatusBadSize);
  EXPECT_TRUE(d.buf.unchanged());
}

// Among the forms listed, C3 and C4 test the width before the pointers; C1 and AC4 test the
// pointers first.
TEST(ImageMul, ErrorsWriteNothing) {
  checkErrors<uint8_t>(ovkiMul_8u_C1RSfs, ovkiMul_8u_C1IRSfs, false, 1);
  checkErrors<uint8_t>(ovkiMul_8u_C3RSfs, ovkiMul_8u_C3IRSfs, true, 3);
  checkErrors<uint8_t>(ovkiMul_8u_C4RSfs, ovkiMul_8u_C4IRSfs, true, 4);
  checkErrors<uint8_t>(ovkiMul_8u_AC4RSfs, ovkiMul_8u_AC4IRSfs, false, 4);
  checkErrors<int16_t>(ovkiMul_16s_C1RSfs, ovkiMul_16s_C1IRSfs, false, 1);
  checkErrors<int16_t>(ovkiMul_16s_C3RSfs, ovkiMul_16s_C3IRSfs, true, 3);
  checkErrors<int16_t>(ovkiMul_16s_AC4RSfs, ovkiMul_16s_AC4IRSfs, false, 4);
  checkErrors<float>(ovktest::noSf<float>(ovkiMul_32f_C1R), ovktest::noSfI<float>(ovkiMul_32f_C1IR), false, 1);
  checkErrors<float>(ovktest::noSf<float>(ovkiMul_32f_C4R), ovktest::noSfI<float>(ovkiMul_32f_C4IR), true, 4);
  checkErrors<float>(ovktest::noSf<float>(ovkiMul_32f_AC4R), ovktest::noSfI<float>(ovkiMul_32f_AC4IR), false, 4);
}

// 64-bit sizes: the narrowed call keeps the 32-bit statuses; a step beyond
// 32 bits takes the wide path (one row, so only row 0 is touched).
TEST(ImageMul, SixtyFourBitForms) {
  const int w = 45;
  // 2^33 does not fit a 32-bit step. The buffers hold one row, so the step must never be used to
  // reach a second one.
  const int64_t huge = int64_t{1} << 33;
  TestImage<int16_t> a(w * 3, 1), b(w * 3, 1), d0(w * 3, 1), d1(w * 3, 1), d2(w * 3, 1);
  ASSERT_EQ(ovkiMul_16s_C3RSfs(a.data(), a.step(), b.data(), b.step(), d0.data(), d0.step(), ImageSize{w, 1}, 3), StatusOk);
  ASSERT_EQ(ovkiMul_16s_C3RSfs_L(a.data(), a.step(), b.data(), b.step(), d1.data(), d1.step(), ImageSizeL{w, 1}, 3), StatusOk);
  ASSERT_EQ(ovkiMul_16s_C3RSfs_L(a.data(), huge, b.data(), huge, d2.data(), huge, ImageSizeL{w, 1}, 3), StatusOk);
  EXPECT_EQ(d0.all(), d1.all());
  EXPECT_EQ(d0.all(), d2.all());
  d2.buf.snapshot();
  // The same empty region gives StatusBadSize with ordinary steps, but StatusOk once a huge step
  // selects the wide path.
  EXPECT_EQ(ovkiMul_16s_C3RSfs_L(a.data(), a.step(), b.data(), b.step(), d2.data(), d2.step(), ImageSizeL{w, 0}, 0), StatusBadSize);
  EXPECT_EQ(ovkiMul_16s_C3RSfs_L(a.data(), huge, b.data(), huge, d2.data(), huge, ImageSizeL{w, 0}, 0), StatusOk);
  EXPECT_EQ(ovkiMul_16s_C3RSfs_L(a.data(), huge, b.data(), huge, nullptr, huge, ImageSizeL{w, 1}, 0), StatusNullPointer);
  // On the wide path an empty region wins over null pointers, while the non-empty call above
  // reports the null.
  EXPECT_EQ(ovkiMul_32f_AC4IR_L(nullptr, huge, nullptr, huge, ImageSizeL{0, 5}), StatusOk);
  EXPECT_TRUE(d2.buf.unchanged());
  uint8_t x[4] = {1, 2, 3, 4}, y[4] = {5, 6, 7, 8};
  ASSERT_EQ(ovkiMul_8u_AC4IRSfs_L(x, huge, y, huge, ImageSizeL{1, 1}, 0), StatusOk);
  // 3 * 7 = 21, and the alpha 8 stays from y, the in-place operand.
  EXPECT_EQ(y[2], 21);
  EXPECT_EQ(y[3], 8);
}

}  // namespace

namespace {

using ovktest::ConstCase;

template <class T>
T refMulC(T x, T c, int f) {
  return refMul<T>(x, c, f);
}

// For forms that take their constants through a pointer. Each inner vector of vals is one set of
// per-channel constants.
#define MULC_INT(t, T, L, e, c, vals)                                                                     \
  ovktest::checkConstant<T>(ConstCase<T>{"MulC " #t " " #L, e, c, ovkiMulC_##t##_##L##RSfs,                \
                                         ovkiMulC_##t##_##L##IRSfs, kFactors, vals, refMulC<T>})

TEST(ImageMulC, EveryTypeLayoutAndFactor) {
  const std::vector<std::vector<uint8_t>> v8 = {{0}, {1}, {2}, {255}};
  // Sets have four entries so that C3, C4 and AC4 can share them. They mix equal channels with
  // differing ones, and include 0 and 1, where a multiplication can be replaced by a fill or a
  // copy.
  const std::vector<std::vector<uint8_t>> v8n = {{0, 1, 2, 255}, {7, 7, 7, 7}, {200, 3, 1, 0}};
  const std::vector<std::vector<int16_t>> v16 = {{0}, {1}, {-1}, {-32768}, {1234}};
  const std::vector<std::vector<int16_t>> v16n = {{0, 1, -2, 32767}, {-32768, 5, 0, -1}};
  // C1 functions take the constant by value, so byValue and byValueI adapt them to the form
  // checkConstant expects.
  auto c1 = [](auto fn) { return ovktest::byValue<uint8_t>(fn); };
  auto c1I = [](auto fn) { return ovktest::byValueI<uint8_t>(fn); };
  ovktest::checkConstant<uint8_t>(
      ConstCase<uint8_t>{"MulC 8u C1", 1, 1, c1(ovkiMulC_8u_C1RSfs), c1I(ovkiMulC_8u_C1IRSfs), kFactors, v8, refMulC<uint8_t>});
  ovktest::checkConstant<int16_t>(ConstCase<int16_t>{"MulC 16s C1", 1, 1, ovktest::byValue<int16_t>(ovkiMulC_16s_C1RSfs),
                                                     ovktest::byValueI<int16_t>(ovkiMulC_16s_C1IRSfs), kFactors, v16,
                                                     refMulC<int16_t>});
  MULC_INT(8u, uint8_t, C3, 3, 3, v8n);
  MULC_INT(8u, uint8_t, C4, 4, 4, v8n);
  MULC_INT(8u, uint8_t, AC4, 4, 3, v8n);
  MULC_INT(16s, int16_t, C3, 3, 3, v16n);
  MULC_INT(16s, int16_t, C4, 4, 4, v16n);
  MULC_INT(16s, int16_t, AC4, 4, 3, v16n);
  const std::vector<std::vector<float>> vf = {{0.0f, -1.5f, INFINITY, 3.25f}, {1.0f, 1.0f, 1.0f, 1.0f}};
  const std::vector<std::vector<float>> vf1 = {{0.0f}, {-2.75f}};
  ovktest::checkConstant<float>(ConstCase<float>{"MulC 32f C1", 1, 1, ovktest::byValueNoSf<float>(ovkiMulC_32f_C1R),
                                                 ovktest::byValueNoSfI<float>(ovkiMulC_32f_C1IR), {0}, vf1, refMulC<float>});
  ovktest::checkConstant<float>(ConstCase<float>{"MulC 32f C3", 3, 3, ovktest::constNoSf<float>(ovkiMulC_32f_C3R),
                                                 ovktest::constNoSfI<float>(ovkiMulC_32f_C3IR), {0}, vf, refMulC<float>});
  ovktest::checkConstant<float>(ConstCase<float>{"MulC 32f C4", 4, 4, ovktest::constNoSf<float>(ovkiMulC_32f_C4R),
                                                 ovktest::constNoSfI<float>(ovkiMulC_32f_C4IR), {0}, vf, refMulC<float>});
  ovktest::checkConstant<float>(ConstCase<float>{"MulC 32f AC4", 4, 3, ovktest::constNoSf<float>(ovkiMulC_32f_AC4R),
                                                 ovktest::constNoSfI<float>(ovkiMulC_32f_AC4IR), {0}, vf, refMulC<float>});
}

TEST(ImageMulC, ShortcutsAndErrors) {
  TestImage<uint8_t> s(9, 2), d(9, 2);
  // Multiplying by 1 at factor 0 must reproduce the source exactly.
  ASSERT_EQ(ovkiMulC_8u_C1RSfs(s.data(), s.step(), 1, d.data(), d.step(), ImageSize{9, 2}, 0), StatusOk);
  EXPECT_EQ(s.all(), d.all());
  // A zero constant gives zero even at factor -20, where any nonzero product would saturate.
  ASSERT_EQ(ovkiMulC_8u_C1RSfs(s.data(), s.step(), 0, d.data(), d.step(), ImageSize{9, 2}, -20), StatusOk);
  EXPECT_EQ(d.at(1, 8), 0);
  uint8_t b[2] = {1, 0}, e[2] = {};
  // 1 * 2 * 256 = 512 saturates to 255, while the zero pixel beside it stays 0.
  ASSERT_EQ(ovkiMulC_8u_C1RSfs(b, 2, 2, e, 2, ImageSize{2, 1}, -8), StatusOk);
  EXPECT_EQ(e[0], 255);
  EXPECT_EQ(e[1], 0);
  d.buf.snapshot();
  const uint8_t v[3] = {1, 2, 3};
  // Null constants are reported ahead of the empty size.
  EXPECT_EQ(ovkiMulC_8u_C3RSfs(s.data(), s.step(), nullptr, d.data(), d.step(), ImageSize{0, 0}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiMulC_8u_AC4IRSfs(v, nullptr, 8, ImageSize{1, 1}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiMulC_8u_C3RSfs(s.data(), s.step(), v, d.data(), d.step(), ImageSize{3, 0}, 0), StatusBadSize);
  EXPECT_EQ(ovkiMulC_8u_C1IRSfs(0, d.data(), d.step(), ImageSize{0, 1}, 0), StatusBadSize);
  const int64_t huge = int64_t{1} << 32;
  // With no rows, a step of 2^32 gives StatusOk and a step of 9 gives StatusBadSize, as for the
  // image forms.
  EXPECT_EQ(ovkiMulC_8u_C3RSfs_L(s.data(), huge, v, d.data(), huge, ImageSizeL{3, 0}, 0), StatusOk);
  EXPECT_EQ(ovkiMulC_8u_C3RSfs_L(s.data(), 9, v, d.data(), 9, ImageSizeL{3, 0}, 0), StatusBadSize);
  EXPECT_EQ(ovkiMulC_8u_C3RSfs_L(nullptr, huge, v, d.data(), huge, ImageSizeL{3, 1}, 0), StatusNullPointer);
  EXPECT_TRUE(d.buf.unchanged());
  int16_t x[3] = {100, -7, 0}, y[3] = {};
  const int16_t c[3] = {300, 300, 300};
  ASSERT_EQ(ovkiMulC_16s_C3RSfs_L(x, huge, c, y, huge, ImageSizeL{1, 1}, 2), StatusOk);
  // 100 * 300 / 4 = 7500 and -7 * 300 / 4 = -525, both exact.
  EXPECT_EQ(y[0], 7500);
  EXPECT_EQ(y[1], -525);
}

}  // namespace

namespace {

using ovktest::BinaryCase;
using ovktest::ConstCase;

// The largest 16u product, 65535 * 65535, is just under 2^32, so it gives 1 at factor 32 and 0 at
// 33. On the left-shift side 1 becomes 32768 at -15 and saturates at -16.
const std::vector<int> kFactors16u = {INT32_MIN, -100, -17, -16, -15, -8, -1, 0, 1, 2,
                                      15,        16,   17,  20,  31,  32, 33, 40, 1000};

#define MUL16U(L, e, c)                                                                                         \
  ovktest::checkBinary<uint16_t>(BinaryCase<uint16_t>{"Mul 16u " #L, e, c, ovkiMul_16u_##L##RSfs,                 \
                                                      ovkiMul_16u_##L##IRSfs, kFactors16u, refMul<uint16_t>})
// refMul serves directly as the reference here, since the constant is simply its second operand.
#define MULC16U(L, e, c, vals)                                                                                   \
  ovktest::checkConstant<uint16_t>(ConstCase<uint16_t>{"MulC 16u " #L, e, c, ovkiMulC_16u_##L##RSfs,              \
                                                       ovkiMulC_16u_##L##IRSfs, kFactors16u, vals, refMul<uint16_t>})

TEST(ImageMul16u, EveryLayoutAndFactor) {
  MUL16U(C1, 1, 1);
  MUL16U(C3, 3, 3);
  MUL16U(C4, 4, 4);
  MUL16U(AC4, 4, 3);
  const std::vector<std::vector<uint16_t>> v1 = {{0}, {1}, {2}, {65535}, {40000}};
  const std::vector<std::vector<uint16_t>> vn = {{0, 1, 2, 65535}, {5, 5, 5, 5}, {1, 1, 1, 2}, {49152, 3, 0, 1}};
  ovktest::checkConstant<uint16_t>(ConstCase<uint16_t>{"MulC 16u C1", 1, 1, ovktest::byValue<uint16_t>(ovkiMulC_16u_C1RSfs),
                                                       ovktest::byValueI<uint16_t>(ovkiMulC_16u_C1IRSfs), kFactors16u, v1,
                                                       refMul<uint16_t>});
  MULC16U(C3, 3, 3, vn);
  MULC16U(C4, 4, 4, vn);
  MULC16U(AC4, 4, 3, vn);
}

TEST(ImageMul16u, ContractExamples) {
  auto m = [](uint16_t x, uint16_t y, int f) {
    uint16_t d = 7;
    EXPECT_EQ(ovkiMul_16u_C1RSfs(&x, 2, &y, 2, &d, 2, ImageSize{1, 1}, f), StatusOk);
    return +d;
  };
  EXPECT_EQ(m(300, 300, 0), 65535);
  // 65280 fits uint16_t but not int16_t, so a signed saturation would be noticed.
  EXPECT_EQ(m(256, 255, 0), 65280);
  EXPECT_EQ(m(5, 1, 1), 2);
  EXPECT_EQ(m(7, 1, 1), 4);
  // 65535 * 65535 / 65536 is slightly above 65534 and rounds down to it, just short of saturation.
  EXPECT_EQ(m(65535, 65535, 16), 65534);
  // 32768 / 65536 = 0.5 goes to the even 0, and 98304 / 65536 = 1.5 to the even 2.
  EXPECT_EQ(m(256, 128, 16), 0);
  EXPECT_EQ(m(256, 384, 16), 2);
  EXPECT_EQ(m(65535, 65535, 31), 2);
  // 2147516415 is just above 2^31, half the divisor, and gives 1; the next product, 2147441940, is
  // just below and gives 0.
  EXPECT_EQ(m(65535, 32769, 32), 1);
  EXPECT_EQ(m(46341, 46340, 32), 0);
  EXPECT_EQ(m(65535, 65535, 33), 0);
  EXPECT_EQ(m(1, 1, -15), 32768);
  EXPECT_EQ(m(1, 2, -15), 65535);
  EXPECT_EQ(m(0, 65535, -15), 0);
  EXPECT_EQ(m(1, 1, -16), 65535);
  auto c = [](uint16_t x, uint16_t k, int f) {
    uint16_t d = 7;
    EXPECT_EQ(ovkiMulC_16u_C1RSfs(&x, 2, k, &d, 2, ImageSize{1, 1}, f), StatusOk);
    return +d;
  };
  // 196608 / 131072 = 1.5 is a tie and goes to 2; 65536 / 131072 = 0.5 goes to 0.
  EXPECT_EQ(c(49152, 4, 17), 2);
  EXPECT_EQ(c(16384, 4, 17), 0);
  EXPECT_EQ(c(65535, 4, 17), 2);
  // 196605 / 131072 is a little under 1.5, so it rounds down to 1.
  EXPECT_EQ(c(65535, 3, 17), 1);
  EXPECT_EQ(c(3, 2, 1), 3);
  EXPECT_EQ(c(65535, 65535, 16), 65534);
  EXPECT_EQ(c(65535, 0, 40), 0);
  EXPECT_EQ(c(65535, 0, -20), 0);
  // Check order: a width below 1 first for the multi-channel image forms.
  uint16_t v[4] = {1, 2, 3, 4};
  EXPECT_EQ(ovkiMul_16u_C3RSfs(nullptr, 6, v, 6, v, 6, ImageSize{0, 1}, 0), StatusBadSize);
  EXPECT_EQ(ovkiMul_16u_C1RSfs(nullptr, 6, v, 6, v, 6, ImageSize{0, 1}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiMul_16u_AC4RSfs(nullptr, 8, v, 8, v, 8, ImageSize{0, 1}, 0), StatusNullPointer);
  // The constant form reports the null constants even though the width is also below 1, unlike the
  // C3 image form above.
  EXPECT_EQ(ovkiMulC_16u_C3RSfs(v, 6, nullptr, v, 6, ImageSize{0, 0}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiMulC_16u_C1RSfs(nullptr, 2, 1, v, 2, ImageSize{1, 1}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiMulC_16u_C1IRSfs(0, nullptr, 2, ImageSize{1, 1}, 0), StatusNullPointer);
  // v was the destination of the failing calls, so its values must be intact.
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[3], 4);
  // 64-bit sizes: the wide path (a step beyond 32 bits, one row) and the
  // narrowed one agree; an empty region on the wide path is StatusOk.
  const int64_t huge = int64_t{1} << 33;
  const int w = 37;
  TestImage<uint16_t> a(w * 4, 1), b(w * 4, 1), d0(w * 4, 1), d1(w * 4, 1);
  ASSERT_EQ(ovkiMul_16u_AC4RSfs(a.data(), a.step(), b.data(), b.step(), d0.data(), d0.step(), ImageSize{w, 1}, 20), StatusOk);
  ASSERT_EQ(ovkiMul_16u_AC4RSfs_L(a.data(), huge, b.data(), huge, d1.data(), huge, ImageSizeL{w, 1}, 20), StatusOk);
  // Alpha is skipped because each destination keeps its own earlier value there, and the two need
  // not agree.
  for (int e = 0; e < w * 4; ++e)
    if (e % 4 != 3) {
      EXPECT_EQ(d0.at(0, e), d1.at(0, e)) << e;
    }
  // Zero width on the wide path returns StatusOk despite the null destination; the narrowed call
  // below reports its zero height.
  EXPECT_EQ(ovkiMulC_16u_C4RSfs_L(a.data(), huge, v, nullptr, huge, ImageSizeL{0, 3}, 0), StatusOk);
  EXPECT_EQ(ovkiMul_16u_C1RSfs_L(a.data(), a.step(), b.data(), b.step(), d0.data(), d0.step(), ImageSizeL{w, 0}, 0), StatusBadSize);
}

}  // namespace
