// Clipping thresholds: exact against an element-wise reference for every form,
// the two NaN and signed-zero rules (copy forms vs. the masked in-place 32f
// form), CmpOp validation and argument errors.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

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

// Reinterprets the elements as unsigned integers of equal width, so that comparing vectors treats
// identical NaNs as equal and tells -0 from +0, which == on floating values would not.
template <class T>
auto bitsOf(const std::vector<T>& v) {
  std::vector<std::conditional_t<sizeof(T) == 8, uint64_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint16_t>>>
      b(v.size());
  std::memcpy(b.data(), v.data(), v.size() * sizeof(T));
  return b;
}

// Reference of the copy forms: the element when strictly beyond the level.
template <class T>
T refCopy(T x, T level, bool gt) {
  // Any comparison with NaN is false, so a NaN element falls through to the level, and a NaN level
  // is returned for every element. Ties also return the level: x = -0 with level +0 yields +0.
  return gt ? (x < level ? x : level) : (x > level ? x : level);
}
// Reference of the masked in-place forms.
template <class T>
T refMasked(T x, T level, bool gt) {
  // Here the test asks whether to replace, so a false comparison keeps x. NaN elements, ties such
  // as -0 against +0, and everything under a NaN level stay as they are.
  return (gt ? x > level : x < level) ? level : x;
}

// Left undefined on purpose of the specialisations below: using a type without one fails to
// compile. Each maps the entry points of one element type to common names for checkType.
template <class T>
struct Api;
template <>
struct Api<int16_t> {
  static constexpr auto op = ovksThreshold_16s;
  static constexpr auto opI = ovksThreshold_16s_I;
  static constexpr auto lt = ovksThreshold_LT_16s;
  static constexpr auto ltI = ovksThreshold_LT_16s_I;
  static constexpr auto gt = ovksThreshold_GT_16s;
  static constexpr auto gtI = ovksThreshold_GT_16s_I;
  // For integers the copy and masked references give the same value, because ties are identical
  // and there is no NaN, so this flag only changes expectations for floating types.
  static constexpr bool kMaskedInPlace = false;
};
// Has no op or opI member, which is why checkType must skip the CmpOp calls for int32_t.
template <>
struct Api<int32_t> {
  static constexpr auto lt = ovksThreshold_LT_32s;
  static constexpr auto ltI = ovksThreshold_LT_32s_I;
  static constexpr auto gt = ovksThreshold_GT_32s;
  static constexpr auto gtI = ovksThreshold_GT_32s_I;
  static constexpr bool kMaskedInPlace = true;
};
template <>
struct Api<float> {
  static constexpr auto op = ovksThreshold_32f;
  static constexpr auto opI = ovksThreshold_32f_I;
  static constexpr auto lt = ovksThreshold_LT_32f;
  static constexpr auto ltI = ovksThreshold_LT_32f_I;
  static constexpr auto gt = ovksThreshold_GT_32f;
  static constexpr auto gtI = ovksThreshold_GT_32f_I;
  // Float in place keeps NaN and -0, whereas its copy form replaces them with the level.
  static constexpr bool kMaskedInPlace = true;
};
template <>
struct Api<double> {
  static constexpr auto op = ovksThreshold_64f;
  static constexpr auto opI = ovksThreshold_64f_I;
  static constexpr auto lt = ovksThreshold_LT_64f;
  static constexpr auto ltI = ovksThreshold_LT_64f_I;
  static constexpr auto gt = ovksThreshold_GT_64f;
  static constexpr auto gtI = ovksThreshold_GT_64f_I;
  // Double in place follows the copy rule, so a NaN element becomes the level there too.
  static constexpr bool kMaskedInPlace = false;
};

template <class T>
std::vector<T> sample(int n, uint64_t seed) {
  std::vector<T> v;
  if constexpr (std::is_floating_point_v<T>) {
    v = ovktest::uniform<T>(n, T(-10), T(10), seed);
    for (int i = 0; i < n; i += 5) v[i] = T(1);  // equal to the level used below
    // Later loops overwrite earlier ones: index 30 is first set to 1 and then to NaN, and index 25
    // goes from 1 to -0.
    for (int i = 2; i < n; i += 7) v[i] = std::numeric_limits<T>::quiet_NaN();
    for (int i = 3; i < n; i += 11) v[i] = -T(0);
  } else {
    v = ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
    for (int i = 0; i < n; i += 5) v[i] = T(1);
  }
  return v;
}

template <class T>
void checkType() {
  for (int n : {1, 2, 3, 7, 8, 9, 15, 16, 17, 33, 100})
    for (T level : {T(1), T(0), T(-3)})
      for (bool gt : {false, true}) {
        // The seed depends on n alone, so all levels and both directions of one length see the
        // same elements.
        const auto src = sample<T>(n, 50 + n);
        std::vector<T> wantCopy(n), wantI(n);
        for (int i = 0; i < n; ++i) {
          wantCopy[i] = refCopy(src[i], level, gt);
          // Only the in-place expectation depends on the type's rule; the copy expectation is
          // refCopy throughout.
          wantI[i] = Api<T>::kMaskedInPlace ? refMasked(src[i], level, gt) : wantCopy[i];
        }
        Guarded<T> s(n), d(n);
        s.assign(src);
        ASSERT_EQ((gt ? Api<T>::gt : Api<T>::lt)(s.data(), d.data(), n, level), StatusOk);
        EXPECT_EQ(bitsOf(d.vec()), bitsOf(wantCopy)) << n;
        // Confirms that the copy form left its source alone. The in-place call below then reuses s
        // as its input, so it relies on this as well.
        EXPECT_EQ(bitsOf(s.vec()), bitsOf(src));
        ASSERT_EQ((gt ? Api<T>::gtI : Api<T>::ltI)(s.data(), n, level), StatusOk);
        EXPECT_EQ(bitsOf(s.vec()), bitsOf(wantI)) << n;
        // This has to be a compile-time condition, since Api<int32_t>::op does not exist and a
        // plain if would not compile.
        if constexpr (!std::is_same_v<T, int32_t>) {
          const CmpOp op = gt ? CmpGreater : CmpLess;
          // The in-place call above has clipped s, so the source must be loaded again before the
          // CmpOp forms run.
          s.assign(src);
          ASSERT_EQ(Api<T>::op(s.data(), d.data(), n, level, op), StatusOk);
          EXPECT_EQ(bitsOf(d.vec()), bitsOf(wantCopy));
          ASSERT_EQ(Api<T>::opI(s.data(), n, level, op), StatusOk);
          EXPECT_EQ(bitsOf(s.vec()), bitsOf(wantI));
        }
      }
}

TEST(Threshold, Int16) { checkType<int16_t>(); }
TEST(Threshold, Int32) { checkType<int32_t>(); }
TEST(Threshold, Float) { checkType<float>(); }
TEST(Threshold, Double) { checkType<double>(); }

TEST(Threshold, DocumentedCases) {
  const int16_t s[] = {-32768, -1, 0, 32767};
  int16_t d[4];
  ovksThreshold_LT_16s(s, d, 4, 0);
  EXPECT_EQ(std::vector<int16_t>(d, d + 4), (std::vector<int16_t>{0, 0, 0, 32767}));
  ovksThreshold_GT_16s(s, d, 4, 0);
  EXPECT_EQ(std::vector<int16_t>(d, d + 4), (std::vector<int16_t>{-32768, -1, 0, 0}));

  const float nan = std::nanf("");
  const float f[] = {nan, 2.0f, 0.5f};
  float out[3];
  ovksThreshold_32f(f, out, 3, 1.0f, CmpGreater);
  // The copy form turns the NaN into the level 1, lowers 2 to 1 and leaves 0.5, so the result
  // holds no NaN and can be compared with ==.
  EXPECT_EQ(std::vector<float>(out, out + 3), (std::vector<float>{1.0f, 1.0f, 0.5f}));
  float inPlace[] = {nan, 2.0f, 0.5f};
  ovksThreshold_32f_I(inPlace, 3, 1.0f, CmpGreater);
  EXPECT_TRUE(std::isnan(inPlace[0]));
  EXPECT_EQ(inPlace[1], 1.0f);
  double d64[] = {std::nan(""), 2.0, 0.5};
  // In contrast to the float call just above, the double in-place form replaces the NaN.
  ovksThreshold_64f_I(d64, 3, 1.0, CmpGreater);
  EXPECT_EQ(std::vector<double>(d64, d64 + 3), (std::vector<double>{1.0, 1.0, 0.5}));

  // NaN at every position of short 64f vectors becomes the level.
  for (int n : {1, 2, 3})
    for (int p = 0; p < n; ++p) {
      std::vector<double> x(n, 5.0), y(n);
      x[p] = std::nan("");
      // With CmpLess the other elements, 5, already exceed the level 1, so only position p is of
      // interest.
      ovksThreshold_64f(x.data(), y.data(), n, 1.0, CmpLess);
      EXPECT_EQ(y[p], 1.0);
    }

  // -0 meeting a +0 level: copy forms write the level, 32f in place keeps -0.
  const float mz = -0.0f;
  // -0 equals +0 in comparisons, so neither direction counts the element as beyond the level; only
  // the tie rule decides which sign is left.
  for (CmpOp op : {CmpLess, CmpGreater}) {
    float r;
    ovksThreshold_32f(&mz, &r, 1, 0.0f, op);
    EXPECT_FALSE(std::signbit(r));
    double rd, mzd = -0.0;
    ovksThreshold_64f(&mzd, &rd, 1, 0.0, op);
    EXPECT_FALSE(std::signbit(rd));
    float keep = -0.0f;
    ovksThreshold_32f_I(&keep, 1, 0.0f, op);
    EXPECT_TRUE(std::signbit(keep));
  }

  // A NaN level: NaN everywhere from the copy forms, nothing changed in place.
  std::vector<float> v = {1, -2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::vector<float> o(v.size());
  ovksThreshold_LT_32f(v.data(), o.data(), int(v.size()), nan);
  for (float e : o) EXPECT_TRUE(std::isnan(e));
  std::vector<float> w = v;
  ovksThreshold_GT_32f_I(w.data(), int(w.size()), nan);
  // The vector holds no NaN, so == is enough to show that no value changed.
  EXPECT_EQ(w, v);
}

TEST(Threshold, ArgumentErrorsWriteNothing) {
  Guarded<float> s(8), d(8);
  s.fill(-1.0f);
  d.fill(9.0f);
  s.snapshot();
  d.snapshot();
  // None of these is an accepted operation, so with valid pointers and length each call must fail
  // on the operation alone.
  for (CmpOp bad : {1, 2, 3, 5, -1}) {
    EXPECT_EQ(ovksThreshold_32f(s.data(), d.data(), 8, 0.0f, bad), StatusBadArgument);
    EXPECT_EQ(ovksThreshold_32f_I(s.data(), 8, 0.0f, bad), StatusBadArgument);
    // Eight floats occupy the space of four doubles, hence the length 4 in the casts to double.
    EXPECT_EQ(ovksThreshold_64f(reinterpret_cast<double*>(s.data()), reinterpret_cast<double*>(d.data()), 4, 0.0, bad),
              StatusBadArgument);
    EXPECT_EQ(ovksThreshold_64f_I(reinterpret_cast<double*>(s.data()), 4, 0.0, bad), StatusBadArgument);
    EXPECT_EQ(ovksThreshold_16s(reinterpret_cast<int16_t*>(s.data()), reinterpret_cast<int16_t*>(d.data()), 8, 0, bad),
              StatusBadArgument);
    EXPECT_EQ(ovksThreshold_16s_I(reinterpret_cast<int16_t*>(s.data()), 8, 0, bad), StatusBadArgument);
    // A null pointer and a zero length each outrank the bad operation, so these two calls pin the
    // validation order.
    EXPECT_EQ(ovksThreshold_32f(nullptr, d.data(), 8, 0.0f, bad), StatusNullPointer);
    EXPECT_EQ(ovksThreshold_32f(s.data(), d.data(), 0, 0.0f, bad), StatusBadSize);
  }
  for (int len : {0, -3}) {
    EXPECT_EQ(ovksThreshold_LT_32f(s.data(), d.data(), len, 0.0f), StatusBadSize);
    EXPECT_EQ(ovksThreshold_GT_32s_I(reinterpret_cast<int32_t*>(s.data()), len, 0), StatusBadSize);
    EXPECT_EQ(ovksThreshold_LT_16s_I(reinterpret_cast<int16_t*>(s.data()), len, 0), StatusBadSize);
    EXPECT_EQ(ovksThreshold_GT_64f(reinterpret_cast<double*>(s.data()), reinterpret_cast<double*>(d.data()), len, 0.0),
              StatusBadSize);
    EXPECT_EQ(ovksThreshold_64f_I(reinterpret_cast<double*>(s.data()), len, 0.0, CmpLess), StatusBadSize);
  }
  EXPECT_EQ(ovksThreshold_LT_32s(nullptr, reinterpret_cast<int32_t*>(d.data()), 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksThreshold_GT_16s(reinterpret_cast<int16_t*>(s.data()), nullptr, 4, 0), StatusNullPointer);
  EXPECT_EQ(ovksThreshold_LT_64f_I(nullptr, 4, 0.0), StatusNullPointer);
  EXPECT_EQ(ovksThreshold_GT_32f_I(nullptr, 4, 0.0f), StatusNullPointer);
  // Pointer, length and operation are all wrong at once; the null pointer must be the one
  // reported.
  EXPECT_EQ(ovksThreshold_16s_I(nullptr, 0, 0, 7), StatusNullPointer);
  // Checked once after all calls, so a write by any one of them is caught here.
  EXPECT_TRUE(s.unchanged());
  EXPECT_TRUE(d.unchanged());
}


// The masked in-place 32-bit forms write only the elements that change: a
// vector whose first element ends one page and whose rest lies on a
// read-only page is clipped without touching that page.
TEST(Threshold, InPlaceWritesOnlyChangedElements) {
  // Protection applies to whole pages, so the layout is built from the page size of the running
  // system.
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  auto* map = static_cast<std::uint8_t*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(map, MAP_FAILED);
  constexpr int n = 37;
  // Places x[0] in the last four bytes of the first page and x[1] at the start of the second. The
  // remaining 36 elements take 144 bytes, well within one page.
  float* x = reinterpret_cast<float*>(map + page) - 1;
  // int32_t has the same width as float, so the integer form sees the same split between the
  // pages.
  int32_t* xi = reinterpret_cast<int32_t*>(x);
  // The three callbacks capture the shared buffer by reference; fill must run while the second
  // page is writable, and call while it is not.
  struct Case {
    const char* name;
    std::function<StatusCode()> call;
    std::function<void()> fill;
    std::function<bool()> firstChanged;
  };
  // Each fill puts only element 0 beyond the level. In the first case x[0] = -1 rises to 0 while
  // x[1] = 2 and later stay above it; in the last, xi[0] = -7 rises to 5 and xi[1] = 6 stays.
  // Storing an unchanged value back would still count as a write.
  const Case cases[] = {
      {"LT_32f_I", [&] { return ovksThreshold_LT_32f_I(x, n, 0.0f); },
       [&] { for (int i = 0; i < n; ++i) x[i] = i == 0 ? -1.0f : 1.0f + i; }, [&] { return x[0] == 0.0f; }},
      {"GT_32f_I", [&] { return ovksThreshold_GT_32f_I(x, n, 10.0f); },
       [&] { for (int i = 0; i < n; ++i) x[i] = i == 0 ? 99.0f : -1.0f * i; }, [&] { return x[0] == 10.0f; }},
      {"32f_I less", [&] { return ovksThreshold_32f_I(x, n, 0.5f, CmpLess); },
       [&] { for (int i = 0; i < n; ++i) x[i] = i == 0 ? 0.25f : 1.0f; }, [&] { return x[0] == 0.5f; }},
      {"LT_32s_I", [&] { return ovksThreshold_LT_32s_I(xi, n, 5); },
       [&] { for (int i = 0; i < n; ++i) xi[i] = i == 0 ? -7 : 5 + i; }, [&] { return xi[0] == 5; }},
  };
  for (const Case& c : cases) {
    // The previous case left this page read-only, so it has to be opened again or fill itself
    // would fault.
    ASSERT_EQ(mprotect(map + page, page, PROT_READ | PROT_WRITE), 0);
    c.fill();
    ASSERT_EQ(mprotect(map + page, page, PROT_READ), 0);
    // A write to the protected page raises a signal that ends the test program, so a regression
    // shows up as a crash here and not as a failed expectation.
    EXPECT_EQ(c.call(), StatusOk) << c.name;
    EXPECT_TRUE(c.firstChanged()) << c.name;
  }
  munmap(map, 2 * page);
}

}  // namespace
