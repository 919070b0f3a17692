// Image addition and subtraction against an exact integer reference: every
// type, layout, in-place form and scale-factor class; alpha kept; errors
// write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "image/image_util.h"
#include "ovki.h"

namespace {

using ovktest::TestImage;

// s * 2^-f rounded half to even, saturated to T; computed by division.
template <class T>
T refScale(int64_t s, int f) {
  // Works in 64-bit integers, so the sum handed in is exact and the only rounding is the one done
  // here. The result is narrowed to T at the very end, after the clamp.
  int64_t v;
  if (f <= 0) {
    // Negating in 64 bits keeps the smallest int factor from overflowing. The cap at 40 leaves
    // results unchanged for the 8- and 16-bit types, since a nonzero s times 2^40 is already far
    // out of range. It also keeps the product in range: the largest sum, 131070, times 2^40 stays
    // below 2^57.
    const int64_t n = std::min<int64_t>(-static_cast<int64_t>(f), 40);
    v = s * (int64_t{1} << n);
  } else if (f >= 40) {
    // Sums here stay within 131070 in magnitude, so dividing by 2^40 or more gives less than one
    // half and rounds to zero.
    v = 0;
  } else {
    const int64_t d = int64_t{1} << f;
    // C++ division truncates towards zero, so negative sums need their own floor form. With the
    // floor, the remainder r is in 0..d-1 for either sign and one rounding rule is enough. For s =
    // -3, f = 1: q = -2 and r = 1.
    int64_t q = s >= 0 ? s / d : -((-s + d - 1) / d);  // floor
    const int64_t r = s - q * d;
    // Above half goes up, and an exact tie goes up only from an odd q. For f = 1, s = 5 gives q =
    // 2 with a tie and stays 2, s = 3 gives q = 1 with a tie and becomes 2, and s = -1 gives q =
    // -1 with a tie and becomes 0.
    if (2 * r > d || (2 * r == d && (q & 1))) ++q;
    v = q;
  }
  // The limits are widened to 64 bits so that the clamp compares before anything is cut off.
  // Narrowing first would wrap 300 to 44 in uint8_t instead of giving 255.
  const int64_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  return static_cast<T>(std::clamp(v, lo, hi));
}

// The values sit around points where results change class. At 9 the largest 8u sum, 510, still
// rounds to 1, and at 10 it rounds to 0. For 16u sums the same happens at 17 and 18. At -8 and -16
// a result of 1 already exceeds the 8u and 16u range. The first entry is written as a subtraction
// because 2147483648 does not fit in an int literal.
const int kFactors[] = {-2147483647 - 1, -100, -16, -15, -8, -7, -3, -1, 0, 1, 2, 5, 8, 9, 10, 16, 17, 18, 1000};

// Common call shape for two sources and a separate destination, each pointer followed by its step,
// then the size and the scale factor. Functions without a factor are wrapped by noSf to fit it.
template <class T>
using Img2Fn = std::function<StatusCode(const T*, int, const T*, int, T*, int, ImageSize, int)>;
// In-place shape: the second pointer is both the second operand and the destination.
template <class T>
using Img2IFn = std::function<StatusCode(const T*, int, T*, int, ImageSize, int)>;

// One layout of one operation: out of place (into a third image and into
// the second source itself) and in place give the reference.
template <class T>
void checkImages(bool add, int elems, int computed, bool c34, Img2Fn<T> fn, Img2IFn<T> fnI, const char* name) {
  // elems is the number of interleaved values per pixel and computed is how many of them, from the
  // first, the operation writes. They differ for AC4 (4 and 3). c34 only selects the status
  // expected when several arguments are bad at once.
  const bool fl = std::is_floating_point_v<T>;
  for (int f : kFactors) {
    // The float wrappers drop the factor, so other values would only repeat the same call.
    if (fl && f != 0) continue;
    for (int w : {1, 7, 33}) {
      const int h = 3;
      const int pad = w == 7 ? 0 : 1;  // contiguous operands at w = 7
      // The images ask for 3, 2 and 1 times the padding, so a step taken from the wrong image
      // leads to wrong pixels whenever pad is not zero.
      TestImage<T> a(w * elems, h, 3 * pad), b(w * elems, h, 2 * pad), d(w * elems, h, pad);
      // Floats get a fixed pattern of fractional values of both signs, about -9 to 9 in a and -20
      // to 23 in b. Integer images keep the contents TestImage gives them.
      if constexpr (std::is_floating_point_v<T>) {
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < w * elems; ++e) {
            a.at(r, e) = static_cast<T>((r * 31 + e * 7) % 50) * 0.37f - 9.0f;
            b.at(r, e) = static_cast<T>((r * 13 + e * 3) % 40) * 1.11f - 20.0f;
          }
      }
      // Subtraction is second minus first: x = 3 and y = 10 give 7. Integer operands are widened
      // first, so the opposite case reaches refScale as -7 and is clamped to 0 for unsigned types
      // instead of wrapping.
      auto ref = [&](T x, T y) -> T {  // x first operand, y second
        if constexpr (std::is_floating_point_v<T>) {
          return add ? T(y + x) : T(y - x);
        } else {
          return refScale<T>(add ? int64_t{y} + x : int64_t{y} - x, f);
        }
      };
      // Both copies must be taken before the calls. dBefore gives the expected value of elements
      // that must stay untouched, and bBefore keeps the second operand, which the in-place call
      // overwrites.
      std::vector<T> dBefore = d.all(), bBefore = b.all();
      // This call has to come before the in-place one, because it reads b while b still holds its
      // original pixels.
      ASSERT_EQ(fn(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), ImageSize{w, h}, f), StatusOk);
      ASSERT_EQ(fnI(a.data(), a.step(), b.data(), b.step(), ImageSize{w, h}, f), StatusOk);
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < d.stride; ++e) {
          // Offsets are formed per image because the strides differ. bBefore[iB] is read only for
          // elements inside the row or after the test against b.stride.
          const size_t iD = static_cast<size_t>(r) * d.stride + e, iB = static_cast<size_t>(r) * b.stride + e;
          // False for row padding and for alpha, both of which must keep their old value. In AC4,
          // e = 7 is the alpha of the second pixel, as 7 % 4 = 3 is not below 3.
          const bool inside = e < w * elems && e % elems < computed;
          const T want = inside ? ref(a.at(r, e), bBefore[iB]) : dBefore[iD];
          // A failed assertion returns from this function only, so the calling test goes on with
          // its next layout. The unary plus promotes uint8_t to int, which makes the message show
          // a number and not a character.
          ASSERT_TRUE(ovktest::sameBits(d.at(r, e), want))
              << name << " f=" << f << " w=" << w << " r=" << r << " e=" << e << " got " << +d.at(r, e)
              << " want " << +want;
          if (e < b.stride) {
            const T wantI = inside ? want : bBefore[iB];
            ASSERT_TRUE(ovktest::sameBits(b.at(r, e), wantI)) << name << " in place f=" << f;
          }
        }
    }
  }
  // Errors: nothing written; C3/C4 test the width before the pointers.
  const bool sizeFirst = c34 && std::is_same_v<T, uint16_t>;  // 16u C3/C4 test the height first too
  // One image can stand in for both sources, since the calls below are all expected to fail before
  // writing.
  TestImage<T> a(4 * elems, 2), d(4 * elems, 2);
  // The snapshot must precede the failing calls. The final unchanged() check covers them together,
  // so a call added in between must not succeed.
  d.buf.snapshot();
  EXPECT_EQ(fn(nullptr, a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(fn(a.data(), a.step(), a.data(), a.step(), nullptr, d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  // Pointer and width are both bad here, so the status reveals which one is tested first.
  EXPECT_EQ(fn(nullptr, a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{0, 2}, 0),
            c34 ? StatusBadSize : StatusNullPointer);
  // The same probe for the height. Of the types and layouts checked, only 16u C3 and C4 report the
  // size before the null pointer.
  EXPECT_EQ(fn(nullptr, a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{1, 0}, 0),
            sizeFirst ? StatusBadSize : StatusNullPointer);
  EXPECT_EQ(fn(a.data(), a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{4, 0}, 0), StatusBadSize);
  // For the integer types, factor 1000 would turn any sum into zero. A negative width must be
  // reported even then.
  EXPECT_EQ(fn(a.data(), a.step(), a.data(), a.step(), d.data(), d.step(), ImageSize{-1, 2}, 1000), StatusBadSize);
  EXPECT_EQ(fnI(nullptr, a.step(), d.data(), d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(fnI(a.data(), a.step(), d.data(), d.step(), ImageSize{4, 0}, 0), StatusBadSize);
  EXPECT_TRUE(d.buf.unchanged());
}

#define IMG_SFS(op, t, T, L, e, c, c34)                                                                       \
  checkImages<T>(op == 0, e, c, c34, ovki##op##_##t##_##L##RSfs, ovki##op##_##t##_##L##IRSfs, #op " " #t " " #L)

// Adapts a function without a scale factor to the common shape by ignoring the last argument. T is
// named by the caller and F is deduced; f is captured by value, so the wrapper can outlive this
// call.
template <class T, class F>
Img2Fn<T> noSf(F f) {
  return [f](const T* a, int as, const T* b, int bs, T* d, int ds, ImageSize r, int) { return f(a, as, b, bs, d, ds, r); };
}
template <class T, class F>
Img2IFn<T> noSfI(F f) {
  return [f](const T* a, int as, T* b, int bs, ImageSize r, int) { return f(a, as, b, bs, r); };
}

// Pastes the operation name into the function names and the failure labels. isAdd must agree with
// op, since the reference result follows the flag and not the name. The last call has no
// semicolon; the place of use supplies it.
#define ALL_LAYOUTS(op, isAdd)                                                                                  \
  checkImages<uint8_t>(isAdd, 1, 1, false, ovki##op##_8u_C1RSfs, ovki##op##_8u_C1IRSfs, #op " 8u C1");        \
  checkImages<uint8_t>(isAdd, 3, 3, true, ovki##op##_8u_C3RSfs, ovki##op##_8u_C3IRSfs, #op " 8u C3");         \
  checkImages<uint8_t>(isAdd, 4, 4, true, ovki##op##_8u_C4RSfs, ovki##op##_8u_C4IRSfs, #op " 8u C4");         \
  checkImages<uint8_t>(isAdd, 4, 3, false, ovki##op##_8u_AC4RSfs, ovki##op##_8u_AC4IRSfs, #op " 8u AC4");     \
  checkImages<uint16_t>(isAdd, 1, 1, false, ovki##op##_16u_C1RSfs, ovki##op##_16u_C1IRSfs, #op " 16u C1");    \
  checkImages<uint16_t>(isAdd, 3, 3, true, ovki##op##_16u_C3RSfs, ovki##op##_16u_C3IRSfs, #op " 16u C3");     \
  checkImages<uint16_t>(isAdd, 4, 4, true, ovki##op##_16u_C4RSfs, ovki##op##_16u_C4IRSfs, #op " 16u C4");     \
  checkImages<uint16_t>(isAdd, 4, 3, false, ovki##op##_16u_AC4RSfs, ovki##op##_16u_AC4IRSfs, #op " 16u AC4"); \
  checkImages<int16_t>(isAdd, 1, 1, false, ovki##op##_16s_C1RSfs, ovki##op##_16s_C1IRSfs, #op " 16s C1");     \
  checkImages<int16_t>(isAdd, 3, 3, true, ovki##op##_16s_C3RSfs, ovki##op##_16s_C3IRSfs, #op " 16s C3");      \
  checkImages<int16_t>(isAdd, 4, 4, true, ovki##op##_16s_C4RSfs, ovki##op##_16s_C4IRSfs, #op " 16s C4");      \
  checkImages<int16_t>(isAdd, 4, 3, false, ovki##op##_16s_AC4RSfs, ovki##op##_16s_AC4IRSfs, #op " 16s AC4");  \
  checkImages<float>(isAdd, 1, 1, false, noSf<float>(ovki##op##_32f_C1R), noSfI<float>(ovki##op##_32f_C1IR),   \
                     #op " 32f C1");                                                                          \
  checkImages<float>(isAdd, 3, 3, true, noSf<float>(ovki##op##_32f_C3R), noSfI<float>(ovki##op##_32f_C3IR),    \
                     #op " 32f C3");                                                                          \
  checkImages<float>(isAdd, 4, 4, true, noSf<float>(ovki##op##_32f_C4R), noSfI<float>(ovki##op##_32f_C4IR),    \
                     #op " 32f C4");                                                                          \
  checkImages<float>(isAdd, 4, 3, false, noSf<float>(ovki##op##_32f_AC4R), noSfI<float>(ovki##op##_32f_AC4IR), \
                     #op " 32f AC4")

TEST(ImageAdd, EveryTypeLayoutAndFactor) { ALL_LAYOUTS(Add, true); }
TEST(ImageSub, EveryTypeLayoutAndFactor) { ALL_LAYOUTS(Sub, false); }

// Spot values named by the contract.
TEST(ImageAdd, RoundingAndSaturationExamples) {
  // Returns an int through the unary plus, so failures print as numbers. The steps are in bytes,
  // hence 1 here and 2 in the 16-bit helper.
  auto add8 = [](uint8_t x, uint8_t y, int f) {
    uint8_t d = 0;
    EXPECT_EQ(ovkiAdd_8u_C1RSfs(&x, 1, &y, 1, &d, 1, ImageSize{1, 1}, f), StatusOk);
    return +d;
  };
  EXPECT_EQ(add8(200, 100, 0), 255);
  // The next three are ties at factor 1: 1.5 goes to 2, 0.5 to 0 and 2.5 to 2.
  EXPECT_EQ(add8(1, 2, 1), 2);
  EXPECT_EQ(add8(1, 0, 1), 0);
  EXPECT_EQ(add8(2, 3, 1), 2);
  // 510 / 512 is just under 1 and rounds up, while 510 / 1024 is just under one half and rounds to
  // 0.
  EXPECT_EQ(add8(255, 255, 9), 1);
  EXPECT_EQ(add8(255, 255, 10), 0);
  EXPECT_EQ(add8(50, 10, -1), 120);
  EXPECT_EQ(add8(0, 1, -8), 255);
  auto add16 = [](int16_t x, int16_t y, int f) {
    int16_t d = 0;
    EXPECT_EQ(ovkiAdd_16s_C1RSfs(&x, 2, &y, 2, &d, 2, ImageSize{1, 1}, f), StatusOk);
    return d;
  };
  // The sum -65536 does not fit in 16 bits, so -1 comes out only if the addition is wider than the
  // pixel type. Saturating it first would give -32768 / 65536, a tie that rounds to 0.
  EXPECT_EQ(add16(-32768, -32768, 16), -1);
  EXPECT_EQ(add16(32767, 32767, 16), 1);
  EXPECT_EQ(add16(-1, 0, -16), -32768);
  // 6e38 is above the largest float, so the sum becomes infinity. Floats are not saturated, and
  // the call still reports success.
  float p = 3e38f, q = 3e38f, r = 0;
  EXPECT_EQ(ovkiAdd_32f_C1R(&p, 4, &q, 4, &r, 4, ImageSize{1, 1}), StatusOk);
  EXPECT_TRUE(std::isinf(r));
  p = INFINITY, q = -INFINITY;
  EXPECT_EQ(ovkiAdd_32f_C1R(&p, 4, &q, 4, &r, 4, ImageSize{1, 1}), StatusOk);
  EXPECT_TRUE(std::isnan(r));
}

// 16u C1 at the zero-fill factor tests only the sources before the fill.
TEST(ImageAdd, Unsigned16ZeroFillChecks) {
  uint16_t a[4] = {1, 2, 3, 4}, d[4] = {9, 9, 9, 9};
  // At factor 18 the largest sum gives 131070 / 262144, just under one half, so each pixel is zero
  // whatever the sources hold. A null source is still an error.
  EXPECT_EQ(ovkiAdd_16u_C1RSfs(nullptr, 8, a, 8, d, 8, ImageSize{4, 1}, 18), StatusNullPointer);
  EXPECT_EQ(ovkiAdd_16u_C1RSfs(a, 8, a, 8, nullptr, 8, ImageSize{4, 1}, 18), StatusNullPointer);
  EXPECT_EQ(ovkiAdd_16u_C1RSfs(a, 8, a, 8, d, 8, ImageSize{4, 1}, 18), StatusOk);
  EXPECT_EQ(d[3], 0);
  // The same bad height with a null source gives different statuses: 16u C3 reports the size
  // first, 8u C3 the pointer.
  EXPECT_EQ(ovkiSub_16u_C3RSfs(nullptr, 8, a, 8, d, 8, ImageSize{1, 0}, 0), StatusBadSize);
  EXPECT_EQ(ovkiSub_8u_C3RSfs(nullptr, 8, nullptr, 8, nullptr, 8, ImageSize{1, 0}, 0), StatusNullPointer);
}

// Constants always arrive through a pointer in this shape, even for one channel; c1 and f1 turn it
// into the by-value argument of the C1 functions.
template <class T>
using ConstFn = std::function<StatusCode(const T*, int, const T*, T*, int, ImageSize, int)>;
template <class T>
using ConstIFn = std::function<StatusCode(const T*, T*, int, ImageSize, int)>;

// Counterpart of checkImages for one image and one constant per channel, with the same meaning of
// elems and computed. The out-of-place call runs first because the in-place call overwrites its
// source.
template <class T>
void checkConst(bool add, int elems, int computed, ConstFn<T> fn, ConstIFn<T> fnI, const char* name) {
  const bool fl = std::is_floating_point_v<T>;
  T v[4];
  // Distinct constants make a mix-up of channels visible: 3, 43, 83 and 123 for integers, which
  // fit each pixel type, and 0.25 to 1.0 for floats. With AC4 the fourth one must have no effect.
  for (int c = 0; c < 4; ++c) v[c] = fl ? T(0.25f * (c + 1)) : T(40 * c + 3);
  for (int f : kFactors) {
    if (fl && f != 0) continue;
    for (int w : {1, 36, 37, 38, 1601}) {
      const int h = 3;
      const int pad = w == 37 ? 0 : 1;
      TestImage<T> s(w * elems, h, 2 * pad), d(w * elems, h, pad);
      if constexpr (std::is_floating_point_v<T>)
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < w * elems; ++e) s.at(r, e) = static_cast<T>((r * 7 + e) % 30) * 0.5f - 3.0f;
      // The constant is the right operand here, image minus constant, whereas in checkImages the
      // first image is subtracted from the second.
      auto ref = [&](T x, T c) -> T {
        if constexpr (std::is_floating_point_v<T>)
          return add ? T(x + c) : T(x - c);
        else
          return refScale<T>(add ? int64_t{x} + c : int64_t{x} - c, f);
      };
      // sBefore is needed because the comparison runs after the in-place call has replaced the
      // pixels of s.
      std::vector<T> dBefore = d.all(), sBefore = s.all();
      ASSERT_EQ(fn(s.data(), s.step(), v, d.data(), d.step(), ImageSize{w, h}, f), StatusOk);
      ASSERT_EQ(fnI(v, s.data(), s.step(), ImageSize{w, h}, f), StatusOk);
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < d.stride; ++e) {
          const size_t iD = static_cast<size_t>(r) * d.stride + e, iS = static_cast<size_t>(r) * s.stride + e;
          const bool inside = e < w * elems && e % elems < computed;
          // The position within the pixel selects the constant: in a C3 image e = 4 is channel 1
          // of the second pixel and uses v[1].
          const T want = inside ? ref(sBefore[iS], v[e % elems]) : dBefore[iD];
          ASSERT_TRUE(ovktest::sameBits(d.at(r, e), want)) << name << " f=" << f << " w=" << w << " e=" << e;
          if (e < s.stride) {
            ASSERT_TRUE(ovktest::sameBits(s.at(r, e), inside ? want : sBefore[iS])) << name;
          }
        }
    }
  }
  TestImage<T> s(4 * elems, 2), d(4 * elems, 2);
  d.buf.snapshot();
  // A null source wins over a zero width in each layout, C3 and C4 included, unlike in the
  // two-image functions.
  EXPECT_EQ(fn(nullptr, s.step(), v, d.data(), d.step(), ImageSize{0, 2}, 0), StatusNullPointer);
  // Skipped for one channel because c1 and f1 dereference the pointer themselves, so a null would
  // crash in the wrapper before the call under test.
  if (elems > 1) {
    EXPECT_EQ(fn(s.data(), s.step(), nullptr, d.data(), d.step(), ImageSize{0, 0}, 0), StatusNullPointer);
  }
  // Factor 20 scales any 8- or 16-bit result to zero, and the empty size must still be reported.
  EXPECT_EQ(fn(s.data(), s.step(), v, d.data(), d.step(), ImageSize{4, 0}, 20), StatusBadSize);
  EXPECT_EQ(fnI(v, nullptr, d.step(), ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(fnI(v, d.data(), d.step(), ImageSize{0, 2}, 20), StatusBadSize);
  EXPECT_TRUE(d.buf.unchanged());
}

// Reads the single constant from v and passes it by value, so v must not be null. The scale factor
// is passed on.
template <class T, class F>
ConstFn<T> c1(F f) {
  return [f](const T* s, int ss, const T* v, T* d, int ds, ImageSize r, int sf) { return f(s, ss, *v, d, ds, r, sf); };
}
template <class T, class F>
ConstIFn<T> c1I(F f) {
  return [f](const T* v, T* d, int ds, ImageSize r, int sf) { return f(*v, d, ds, r, sf); };
}
// For one-channel float functions: passes the constant by value and drops the factor.
template <class T, class F>
ConstFn<T> f1(F f) {
  return [f](const T* s, int ss, const T* v, T* d, int ds, ImageSize r, int) { return f(s, ss, *v, d, ds, r); };
}
template <class T, class F>
ConstIFn<T> f1I(F f) {
  return [f](const T* v, T* d, int ds, ImageSize r, int) { return f(*v, d, ds, r); };
}
// For float functions with several channels: the constant pointer goes through as it is and only
// the factor is dropped.
template <class T, class F>
ConstFn<T> fN(F f) {
  return [f](const T* s, int ss, const T* v, T* d, int ds, ImageSize r, int) { return f(s, ss, v, d, ds, r); };
}
template <class T, class F>
ConstIFn<T> fNI(F f) {
  return [f](const T* v, T* d, int ds, ImageSize r, int) { return f(v, d, ds, r); };
}

// Only C1 needs an adapter; the other integer functions already match ConstFn and ConstIFn. As in
// ALL_LAYOUTS, isAdd must agree with op.
#define CONST_INT(op, isAdd, t, T)                                                                         \
  checkConst<T>(isAdd, 1, 1, c1<T>(ovki##op##_##t##_C1RSfs), c1I<T>(ovki##op##_##t##_C1IRSfs), #op " " #t " C1"); \
  checkConst<T>(isAdd, 3, 3, ovki##op##_##t##_C3RSfs, ovki##op##_##t##_C3IRSfs, #op " " #t " C3");              \
  checkConst<T>(isAdd, 4, 4, ovki##op##_##t##_C4RSfs, ovki##op##_##t##_C4IRSfs, #op " " #t " C4");              \
  checkConst<T>(isAdd, 4, 3, ovki##op##_##t##_AC4RSfs, ovki##op##_##t##_AC4IRSfs, #op " " #t " AC4")
#define CONST_FLOAT(op, isAdd)                                                                               \
  checkConst<float>(isAdd, 1, 1, f1<float>(ovki##op##_32f_C1R), f1I<float>(ovki##op##_32f_C1IR), #op " 32f C1");   \
  checkConst<float>(isAdd, 3, 3, fN<float>(ovki##op##_32f_C3R), fNI<float>(ovki##op##_32f_C3IR), #op " 32f C3");   \
  checkConst<float>(isAdd, 4, 4, fN<float>(ovki##op##_32f_C4R), fNI<float>(ovki##op##_32f_C4IR), #op " 32f C4");   \
  checkConst<float>(isAdd, 4, 3, fN<float>(ovki##op##_32f_AC4R), fNI<float>(ovki##op##_32f_AC4IR), #op " 32f AC4")

TEST(ImageSubC, EveryTypeLayoutAndFactor) {
  CONST_INT(SubC, false, 8u, uint8_t);
  CONST_INT(SubC, false, 16u, uint16_t);
  CONST_INT(SubC, false, 16s, int16_t);
  CONST_FLOAT(SubC, false);
}

TEST(ImageAddC, EveryTypeLayoutAndFactor) {
  CONST_INT(AddC, true, 8u, uint8_t);
  CONST_INT(AddC, true, 16u, uint16_t);
  CONST_INT(AddC, true, 16s, int16_t);
  CONST_FLOAT(AddC, true);
}

// 16u one-channel shortcuts come before the usual checks.
TEST(ImageAddC, Unsigned16Shortcuts) {
  uint16_t s[4] = {0, 1, 2, 3}, d[4] = {7, 7, 7, 7};
  EXPECT_EQ(ovkiAddC_16u_C1RSfs(nullptr, 8, 5, d, 8, ImageSize{4, 1}, 18), StatusNullPointer);
  // Times 65536, even the smallest sum here, 0 + 5, saturates. With constant 0 below, a zero pixel
  // stays 0 and a pixel of 1 becomes 65535.
  EXPECT_EQ(ovkiAddC_16u_C1RSfs(s, 8, 5, d, 8, ImageSize{4, 1}, -16), StatusOk);
  EXPECT_EQ(d[0], 65535);
  EXPECT_EQ(ovkiAddC_16u_C1RSfs(s, 8, 0, d, 8, ImageSize{4, 1}, -16), StatusOk);
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[1], 65535);
  EXPECT_EQ(ovkiAddC_16u_C1IRSfs(5, nullptr, 8, ImageSize{4, 1}, 18), StatusNullPointer);  // from the fill
  EXPECT_EQ(ovkiAddC_16u_C1IRSfs(5, d, 8, ImageSize{0, 1}, 18), StatusBadSize);
  // One less than the factor used for addition is enough: a 16u difference is at most 65535 in
  // magnitude, under half of 131072. Here d[3] is 65535 from the call before, and 65530 / 131072
  // rounds to 0.
  EXPECT_EQ(ovkiSubC_16u_C1IRSfs(5, d, 8, ImageSize{4, 1}, 17), StatusOk);
  EXPECT_EQ(d[3], 0);
  // 8u, factor -8: a nonzero constant saturates everything; zero keeps zeros.
  uint8_t b[3] = {0, 4, 0}, e[3] = {};
  EXPECT_EQ(ovkiAddC_8u_C1RSfs(b, 3, 1, e, 3, ImageSize{3, 1}, -8), StatusOk);
  EXPECT_EQ(e[0], 255);
  EXPECT_EQ(ovkiAddC_8u_C1RSfs(b, 3, 0, e, 3, ImageSize{3, 1}, -8), StatusOk);
  EXPECT_EQ(e[0], 0);
  EXPECT_EQ(e[1], 255);
}

// A zero constant at factor 0 copies (out of place) or leaves the image as it is.
TEST(ImageSubC, ZeroConstantShortcuts) {
  TestImage<uint8_t> s(9, 2), d(9, 2);
  ASSERT_EQ(ovkiSubC_8u_C1RSfs(s.data(), s.step(), 0, d.data(), d.step(), ImageSize{9, 2}, 0), StatusOk);
  EXPECT_EQ(s.all(), d.all());
  std::vector<uint8_t> before = s.all();
  ASSERT_EQ(ovkiSubC_8u_C1IRSfs(0, s.data(), s.step(), ImageSize{9, 2}, 0), StatusOk);
  EXPECT_EQ(s.all(), before);
  // A zero constant leaves the image alone only when the factor is 0 too. At -9 a pixel of 1
  // becomes 512 and saturates to 255, while 0 stays 0.
  ASSERT_EQ(ovkiSubC_8u_C1IRSfs(0, s.data(), s.step(), ImageSize{9, 2}, -9), StatusOk);
  for (int e = 0; e < 9; ++e) EXPECT_EQ(s.at(0, e), before[e] ? 255 : 0);
}

}  // namespace

namespace {

// 64-bit-size forms: the narrow path (the 32-bit form) and the wide path
// (a step beyond 32 bits; one row so no second row is touched) give the
// 32-bit form's pixels.
TEST(ImageArithL, NarrowAndWidePathsMatch) {
  const int w = 37;
  // 2^33 does not fit in a 32-bit step. With a single row the step is never needed to reach
  // another row, so no memory that far away is touched.
  const int64_t huge = int64_t{1} << 33;
  {
    TestImage<uint8_t> a(w, 1), b(w, 1), d0(w, 1), d1(w, 1), d2(w, 1);
    ASSERT_EQ(ovkiAdd_8u_C1RSfs(a.data(), w, b.data(), w, d0.data(), w, ImageSize{w, 1}, 1), StatusOk);
    ASSERT_EQ(ovkiAdd_8u_C1RSfs_L(a.data(), w, b.data(), w, d1.data(), w, ImageSizeL{w, 1}, 1), StatusOk);
    // One oversized step among the three is enough to select the wide path.
    ASSERT_EQ(ovkiAdd_8u_C1RSfs_L(a.data(), huge, b.data(), w, d2.data(), w, ImageSizeL{w, 1}, 1), StatusOk);
    EXPECT_EQ(d0.all(), d1.all());
    EXPECT_EQ(d0.all(), d2.all());
    // Empty regions: the narrow path reports the size, the wide one succeeds.
    EXPECT_EQ(ovkiAdd_8u_C1RSfs_L(nullptr, w, b.data(), w, d1.data(), w, ImageSizeL{0, 1}, 0), StatusNullPointer);
    EXPECT_EQ(ovkiAdd_8u_C1RSfs_L(a.data(), w, b.data(), w, d1.data(), w, ImageSizeL{0, 1}, 0), StatusBadSize);
    EXPECT_EQ(ovkiAdd_8u_C1RSfs_L(nullptr, huge, nullptr, w, nullptr, w, ImageSizeL{0, 1}, 0), StatusOk);
    // With a region that is not empty, the wide path does report the null source.
    EXPECT_EQ(ovkiAdd_8u_C1RSfs_L(nullptr, huge, b.data(), w, d1.data(), w, ImageSizeL{3, 1}, 0), StatusNullPointer);
  }
  {
    // Three constants suffice for AC4, as alpha takes no part. 60000 makes many differences
    // negative, which must clamp to 0.
    const uint16_t v[3] = {100, 60000, 7};
    TestImage<uint16_t> s0(w * 4, 1), s1(w * 4, 1);
    // Both runs work in place, so they need identical pixels to start from.
    for (int e = 0; e < w * 4; ++e) s1.at(0, e) = s0.at(0, e);
    ASSERT_EQ(ovkiSubC_16u_AC4IRSfs(v, s0.data(), s0.step(), ImageSize{w, 1}, 2), StatusOk);
    ASSERT_EQ(ovkiSubC_16u_AC4IRSfs_L(v, s1.data(), huge, ImageSizeL{w, 1}, 2), StatusOk);
    EXPECT_EQ(s0.all(), s1.all());
    EXPECT_EQ(ovkiSubC_16u_AC4IRSfs_L(nullptr, s1.data(), huge, ImageSizeL{w, 1}, 2), StatusNullPointer);
  }
  {
    // Ordinary steps and sizes keep this on the narrow path, so two rows can be used and the row
    // step is exercised as well.
    TestImage<float> a(w * 3, 2), b0(w * 3, 2), b1(w * 3, 2);
    for (int r = 0; r < 2; ++r)
      for (int e = 0; e < w * 3; ++e) {
        a.at(r, e) = 0.5f * e;
        b0.at(r, e) = b1.at(r, e) = 3.0f - e;
      }
    ASSERT_EQ(ovkiSub_32f_C3IR(a.data(), a.step(), b0.data(), b0.step(), ImageSize{w, 2}), StatusOk);
    ASSERT_EQ(ovkiSub_32f_C3IR_L(a.data(), a.step(), b1.data(), b1.step(), ImageSizeL{w, 2}), StatusOk);
    EXPECT_EQ(b0.all(), b1.all());
  }
  {
    // The constants include both ends of the 16-bit range and factor -3 multiplies by 8, so sums
    // leave the range on both sides while small ones stay inside: 0 - 5 gives -40.
    const int16_t v[4] = {-5, 300, 32767, -32768};
    TestImage<int16_t> s(w * 4, 1), d0(w * 4, 1), d1(w * 4, 1);
    ASSERT_EQ(ovkiAddC_16s_C4RSfs(s.data(), s.step(), v, d0.data(), d0.step(), ImageSize{w, 1}, -3), StatusOk);
    // A large negative step also lies outside 32 bits and takes the wide path.
    ASSERT_EQ(ovkiAddC_16s_C4RSfs_L(s.data(), -huge, v, d1.data(), d1.step(), ImageSizeL{w, 1}, -3), StatusOk);
    EXPECT_EQ(d0.all(), d1.all());
  }
}

}  // namespace
