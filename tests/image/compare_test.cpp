// Comparison into masks: every type, layout and CmpOp against OpenCV's
// compare per channel with the deciding channels ANDed; NaN rules; the
// tolerance forms; rows off the element alignment; the check order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <opencv2/core.hpp>
#include <vector>

#include "image/byte_image.h"
#include "image/image_util.h"
#include "ovki.h"

namespace {

using ovktest::TestImage;

// Checks the ovkiCompare family, which turns two images, or an image and a constant, into a mask
// of 255 where the relation holds and 0 where it fails. The broad test fills images from a small
// set of samples, calls a function through a common signature and compares the mask with one built
// from cv::compare. The other tests use small hand-made inputs for signedness, NaN, tolerances and
// argument errors. Loops pass plain integers 0 to 4 as the operation, so they depend on the
// numeric order less, less-or-equal, equal, greater-or-equal, greater.
template <class T>
constexpr int cvDepth() {
  if constexpr (std::is_same_v<T, uint8_t>) return CV_8U;
  if constexpr (std::is_same_v<T, uint16_t>) return CV_16U;
  if constexpr (std::is_same_v<T, int16_t>) return CV_16S;
  return CV_32F;
}

// Indexed by the operation number, so the entries must stay in the order of the CmpOp values;
// swapping two would make the reference test a different relation.
const int kCvOps[5] = {cv::CMP_LT, cv::CMP_LE, cv::CMP_EQ, cv::CMP_GE, cv::CMP_GT};

// Values from a small set so that equal samples are common; for 16-bit
// types the set straddles the sign bit.
template <class T>
T sample(uint32_t r) {
  // The five values of k give 0, 63, 126, 189, 252 for 8u and 32766 to 32770 for 16u. For 16s they
  // give -1, 0, 1, 2 and -32768. For float, k = 1 gives +0 and k = 4 gives -0, which must compare
  // equal.
  const int k = static_cast<int>(r % 5);
  if constexpr (std::is_same_v<T, uint8_t>) return static_cast<T>(k * 63);
  if constexpr (std::is_same_v<T, uint16_t>) return static_cast<T>(32766 + k);
  if constexpr (std::is_same_v<T, int16_t>) return static_cast<T>(k == 4 ? -32768 : k - 1);
  if constexpr (std::is_same_v<T, float>) return k == 4 ? -0.0f : static_cast<float>(k) - 1.0f;
}

// The reference mask: OpenCV per element, ANDed over the deciding channels.
template <class T>
std::vector<uint8_t> cvMask(TestImage<T>& a, TestImage<T>& b, int w, int h, int elems, int decide, int op) {
  // Each matrix is declared single-channel and w * elems wide, so OpenCV yields one mask byte per
  // sample instead of per pixel, and the channels can be combined by hand below.
  cv::Mat ma(h, w * elems, cvDepth<T>(), a.data(), a.step()), mb(h, w * elems, cvDepth<T>(), b.data(), b.step()), m;
  cv::compare(ma, mb, m, kCvOps[op]);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      uint8_t all = 255;
      // Only the first decide samples of a pixel count. With elems = 4 and decide = 3 the fourth
      // sample is stepped over but never read, which is the AC4 rule.
      for (int c = 0; c < decide; ++c) all &= m.ptr<uint8_t>(r)[x * elems + c];
      out[static_cast<size_t>(r) * w + x] = all;
    }
  return out;
}

// The operation is the last argument and steps are in bytes; the constant form below takes a
// pointer to one value per channel in place of the second image and its step.
template <class T>
using CmpFn = std::function<StatusCode(const T*, int, const T*, int, uint8_t*, int, ImageSize, CmpOp)>;
template <class T>
using CmpCFn = std::function<StatusCode(const T*, int, const T*, uint8_t*, int, ImageSize, CmpOp)>;

// Runs one type and layout over eight sizes and five operations. A fatal assertion leaves only
// this helper, so the checks the caller starts after it still run.
template <class T>
void checkCompare(const char* name, int elems, int decide, CmpFn<T> fn, CmpCFn<T> fnC) {
  uint32_t seed = 1;
  // The low bits of a generator modulo 2^32 repeat with short periods, so they are shifted out
  // before sample() takes the remainder by 5.
  auto next = [&] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
  for (int w : {1, 5, 37, 70})
    for (int h : {1, 3}) {
      TestImage<T> a(w * elems, h, 1), b(w * elems, h, 3), kimg(w * elems, h, 0);
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < w * elems; ++e) a.at(r, e) = sample<T>(next()), b.at(r, e) = sample<T>(next());
      T vals[4];
      for (int c = 0; c < 4; ++c) vals[c] = sample<T>(c + 1);
      // An image repeating the constants pixel by pixel lets cvMask serve the constant form too.
      // For three channels, element 4 gets vals[1].
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < w * elems; ++e) kimg.at(r, e) = vals[e % elems];
      for (int op = 0; op < 5; ++op) {
        TestImage<uint8_t> d(w, h, 2);
        // Taken before the call so that the elements between w and the stride can be shown to be
        // untouched afterwards.
        const std::vector<uint8_t> before = d.all();
        ASSERT_EQ(fn(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), ImageSize{w, h}, op), StatusOk);
        const std::vector<uint8_t> want = cvMask(a, b, w, h, elems, decide, op);
        for (int r = 0; r < h; ++r) {
          for (int x = 0; x < w; ++x) ASSERT_EQ(d.at(r, x), want[static_cast<size_t>(r) * w + x]) << name << " op=" << op << " w=" << w;
          for (int x = w; x < d.stride; ++x) ASSERT_EQ(d.at(r, x), before[static_cast<size_t>(r) * d.stride + x]);
        }
        // Writes over the mask of the two-image call, so that mask has to be checked before this
        // point.
        ASSERT_EQ(fnC(a.data(), a.step(), vals, d.data(), d.step(), ImageSize{w, h}, op), StatusOk);
        const std::vector<uint8_t> wantC = cvMask(a, kimg, w, h, elems, decide, op);
        for (int r = 0; r < h; ++r)
          for (int x = 0; x < w; ++x) ASSERT_EQ(d.at(r, x), wantC[static_cast<size_t>(r) * w + x]) << name << " C op=" << op;
      }
      // Rows one byte off the element alignment give the same masks.
      const int n = w * elems, rb = n * static_cast<int>(sizeof(T));
      // For 2- and 4-byte types rb is even, so rb + 3 and rb + 5 are odd. The two sources also
      // differ in these sizes, so they don't share one layout.
      ovktest::ByteImage<T> ua(n, h, rb + 3, 1), ub(n, h, rb + 5, 1);
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < n; ++e) ua.set(r, e, a.at(r, e)), ub.set(r, e, b.at(r, e));
      for (int op = 0; op < 5; ++op) {
        TestImage<uint8_t> d0(w, h), d1(w, h);
        fn(a.data(), a.step(), b.data(), b.step(), d0.data(), d0.step(), ImageSize{w, h}, op);
        fn(ua.data(), ua.step(), ub.data(), ub.step(), d1.data(), d1.step(), ImageSize{w, h}, op);
        // The aligned mask can act as the reference here because the same inputs and operation
        // were compared with OpenCV above.
        ASSERT_EQ(d0.all(), d1.all()) << name << " misaligned op=" << op;
      }
    }
}

// One-channel constant functions take the constant by value. This wrapper reads the first entry of
// the array, matching the reference image, which holds only vals[0] when elems is 1.
template <class T, class F>
CmpCFn<T> c1(F f) {
  return [f](const T* s, int ss, const T* v, uint8_t* d, int ds, ImageSize r, CmpOp op) { return f(s, ss, *v, d, ds, r, op); };
}

#define CMP_TYPE(t, T)                                                                                       \
  checkCompare<T>("Compare " #t " C1", 1, 1, ovkiCompare_##t##_C1R, c1<T>(ovkiCompareC_##t##_C1R));          \
  checkCompare<T>("Compare " #t " C3", 3, 3, ovkiCompare_##t##_C3R, ovkiCompareC_##t##_C3R);                 \
  checkCompare<T>("Compare " #t " C4", 4, 4, ovkiCompare_##t##_C4R, ovkiCompareC_##t##_C4R);                 \
  checkCompare<T>("Compare " #t " AC4", 4, 3, ovkiCompare_##t##_AC4R, ovkiCompareC_##t##_AC4R)

TEST(ImageCompare, EveryTypeLayoutAndOpMatchesOpenCv) {
  CMP_TYPE(8u, uint8_t);
  CMP_TYPE(16u, uint16_t);
  CMP_TYPE(16s, int16_t);
  CMP_TYPE(32f, float);
}

TEST(ImageCompare, ContractExamples) {
  uint8_t m[40];
  // Read as signed, 32768 would be -32768 and the result would be 0; the 16s pair below is the
  // opposite case.
  const uint16_t u1 = 32768, u2 = 32767;
  EXPECT_EQ(ovkiCompare_16u_C1R(&u1, 2, &u2, 2, m, 1, ImageSize{1, 1}, CmpGreater), StatusOk);
  EXPECT_EQ(m[0], 255);
  const int16_t s1 = -32768, s2 = 32767;
  EXPECT_EQ(ovkiCompare_16s_C1R(&s1, 2, &s2, 2, m, 1, ImageSize{1, 1}, CmpGreater), StatusOk);
  EXPECT_EQ(m[0], 0);
  // The channels are equal, less and greater in turn, so each operation fails in at least one:
  // less-or-equal fails on 5 against 4, greater-or-equal on 5 against 6. Presetting the mask to 7
  // shows that the 0 was really written.
  const uint16_t p[3] = {5, 5, 5}, q[3] = {5, 6, 4};
  for (int op = 0; op < 5; ++op) {
    m[0] = 7;
    EXPECT_EQ(ovkiCompare_16u_C3R(p, 6, q, 6, m, 1, ImageSize{1, 1}, op), StatusOk);
    EXPECT_EQ(m[0], 0) << op;
  }
  const uint16_t x[4] = {1, 2, 3, 4}, y[4] = {1, 2, 3, 9};
  EXPECT_EQ(ovkiCompare_16u_AC4R(x, 8, y, 8, m, 1, ImageSize{1, 1}, CmpEq), StatusOk);
  EXPECT_EQ(m[0], 255);
  uint8_t img[40];
  for (int i = 0; i < 40; ++i) img[i] = static_cast<uint8_t>(i % 3);
  EXPECT_EQ(ovkiCompareC_8u_C1R(img, 40, 1, m, 40, ImageSize{40, 1}, CmpLess), StatusOk);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(m[i], img[i] == 0 ? 255 : 0);
  // 255 is the top of the 8u range: nothing is greater and everything is less or equal. An
  // implementation that compared against the constant plus one would wrap to 0 here.
  EXPECT_EQ(ovkiCompareC_8u_C1R(img, 40, 255, m, 40, ImageSize{40, 1}, CmpGreater), StatusOk);
  EXPECT_EQ(m[39], 0);
  EXPECT_EQ(ovkiCompareC_8u_C1R(img, 40, 255, m, 40, ImageSize{40, 1}, CmpLessEq), StatusOk);
  EXPECT_EQ(m[39], 255);
  const int16_t neg[3] = {-1, -1, -1}, zero[3] = {0, 0, 0};
  EXPECT_EQ(ovkiCompareC_16s_C3R(neg, 6, zero, m, 1, ImageSize{1, 1}, CmpLess), StatusOk);
  EXPECT_EQ(m[0], 255);
  EXPECT_EQ(ovkiCompareC_16s_C3R(neg, 6, zero, m, 1, ImageSize{1, 1}, CmpGreater), StatusOk);
  EXPECT_EQ(m[0], 0);
}

// 32f NaN: every relation with a NaN operand fails, so a NaN sample or a
// NaN constant gives 0 for every CmpOp, in the one-channel constant forms
// too (the greater relations are ordered, not "not less"); the
// multi-channel forms fail the NaN channel.
TEST(ImageCompare, NaNRules) {
  std::vector<float> a(40, 1.0f), b(40, 1.0f);
  // The NaNs lie in either operand, and one is the last of the 40 samples, where a loop working in
  // blocks would end.
  a[3] = NAN, b[17] = NAN, a[39] = NAN;
  uint8_t m[40];
  for (int op = 0; op < 5; ++op) {
    ASSERT_EQ(ovkiCompare_32f_C1R(a.data(), 160, b.data(), 160, m, 40, ImageSize{40, 1}, op), StatusOk);
    EXPECT_EQ(m[3], 0);
    EXPECT_EQ(m[17], 0);
    EXPECT_EQ(m[39], 0);
    ASSERT_EQ(ovkiCompareC_32f_C1R(a.data(), 160, 2.0f, m, 40, ImageSize{40, 1}, op), StatusOk);
    EXPECT_EQ(m[3], 0) << op;
    EXPECT_EQ(m[39], 0) << op;
    EXPECT_EQ(m[0], op <= CmpLessEq ? 255 : 0) << op;
    ASSERT_EQ(ovkiCompareC_32f_C1R(a.data(), 160, 0.5f, m, 40, ImageSize{40, 1}, op), StatusOk);
    EXPECT_EQ(m[3], 0) << op;
    EXPECT_EQ(m[39], 0) << op;
    EXPECT_EQ(m[0], op >= CmpGreaterEq ? 255 : 0) << op;
    ASSERT_EQ(ovkiCompareC_32f_C1R(b.data(), 160, NAN, m, 40, ImageSize{40, 1}, op), StatusOk);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(m[i], 0) << op << " " << i;
  }
  // For the greater relations the other three channels pass (1 against 0), so the NaN channel
  // alone forces the 0.
  const float px[4] = {1, NAN, 1, 1}, k[4] = {0, 0, 0, 0};
  for (int op = 0; op < 5; ++op) {
    ASSERT_EQ(ovkiCompareC_32f_C4R(px, 16, k, m, 1, ImageSize{1, 1}, op), StatusOk);
    EXPECT_EQ(m[0], 0);
  }
  // The NaN is in the fourth channel, which AC4 does not look at, so the pixel still counts as
  // equal.
  const float alphaNan[4] = {1, 1, 1, NAN}, one[4] = {1, 1, 1, 1};
  ASSERT_EQ(ovkiCompare_32f_AC4R(alphaNan, 16, one, 16, m, 1, ImageSize{1, 1}, CmpEq), StatusOk);
  EXPECT_EQ(m[0], 255);
}

TEST(ImageCompare, EqualEps) {
  const int w = 37;
  for (int elems : {1, 3, 4}) {
    for (bool ac4 : {false, true}) {
      if (ac4 && elems != 4) continue;
      const int decide = ac4 ? 3 : elems;
      std::vector<float> a(w * elems), b(w * elems), c = {0.5f, -1.0f, 2.0f, 7.0f};
      for (int i = 0; i < w * elems; ++i) {
        a[i] = static_cast<float>(i % 7) * 0.25f;
        // Offsets run through about -0.2, -0.1, 0, 0.1 and 0.2; with a tolerance of 0.15 the
        // middle three pass and the outer two fail.
        b[i] = a[i] + static_cast<float>(i % 5) * 0.1f - 0.2f;
        // Sample 11 would otherwise pass with an offset of -0.1, so in one channel the NaN alone
        // fails pixel 11. In four channels it is the last channel of pixel 2, which AC4 ignores.
        if (i == 11) b[i] = NAN;
      }
      const float eps = 0.15f;
      std::vector<uint8_t> m(w), mc(w);
      const int st = w * elems * 4;
      StatusCode s1, s2;
      if (elems == 1) {
        s1 = ovkiCompareEqualEps_32f_C1R(a.data(), st, b.data(), st, m.data(), w, ImageSize{w, 1}, eps);
        s2 = ovkiCompareEqualEpsC_32f_C1R(a.data(), st, c[0], mc.data(), w, ImageSize{w, 1}, eps);
      } else if (elems == 3) {
        s1 = ovkiCompareEqualEps_32f_C3R(a.data(), st, b.data(), st, m.data(), w, ImageSize{w, 1}, eps);
        s2 = ovkiCompareEqualEpsC_32f_C3R(a.data(), st, c.data(), mc.data(), w, ImageSize{w, 1}, eps);
      } else if (!ac4) {
        s1 = ovkiCompareEqualEps_32f_C4R(a.data(), st, b.data(), st, m.data(), w, ImageSize{w, 1}, eps);
        s2 = ovkiCompareEqualEpsC_32f_C4R(a.data(), st, c.data(), mc.data(), w, ImageSize{w, 1}, eps);
      } else {
        s1 = ovkiCompareEqualEps_32f_AC4R(a.data(), st, b.data(), st, m.data(), w, ImageSize{w, 1}, eps);
        s2 = ovkiCompareEqualEpsC_32f_AC4R(a.data(), st, c.data(), mc.data(), w, ImageSize{w, 1}, eps);
      }
      ASSERT_EQ(s1, StatusOk);
      ASSERT_EQ(s2, StatusOk);
      for (int x = 0; x < w; ++x) {
        bool all = true, allC = true;
        for (int k = 0; k < decide; ++k) {
          // A NaN difference makes <= false, so the reference needs no separate NaN case.
          all &= std::fabs(a[x * elems + k] - b[x * elems + k]) <= eps;
          allC &= std::fabs(a[x * elems + k] - c[k]) <= eps;
        }
        EXPECT_EQ(m[x], all ? 255 : 0) << elems << " x=" << x;
        EXPECT_EQ(mc[x], allC ? 255 : 0) << elems << " x=" << x;
      }
    }
  }
  // -0 passes and marks exactly the equal samples; a negative tolerance fails.
  const float p[3] = {1.0f, 2.0f, 3.0f}, q[3] = {1.0f, 2.5f, 3.0f};
  uint8_t m[3] = {9, 9, 9};
  EXPECT_EQ(ovkiCompareEqualEps_32f_C1R(p, 12, q, 12, m, 3, ImageSize{3, 1}, -0.0f), StatusOk);
  EXPECT_EQ(m[0], 255);
  EXPECT_EQ(m[1], 0);
  m[0] = 9;
  EXPECT_EQ(ovkiCompareEqualEps_32f_C1R(p, 12, q, 12, m, 3, ImageSize{3, 1}, -1.0f), StatusNegativeTolerance);
  EXPECT_EQ(ovkiCompareEqualEpsC_32f_C1R(p, 12, 1.0f, m, 3, ImageSize{3, 1}, -1e-30f), StatusNegativeTolerance);
  // Both the width and the tolerance are bad; the size error shows that size is checked first.
  EXPECT_EQ(ovkiCompareEqualEpsC_32f_C1R(p, 12, 1.0f, m, 3, ImageSize{0, 1}, -1.0f), StatusBadSize);
  EXPECT_EQ(m[0], 9);
  // NaN is not below zero, so the tolerance is accepted, but no difference is <= NaN and even
  // equal samples give 0.
  EXPECT_EQ(ovkiCompareEqualEps_32f_C1R(p, 12, q, 12, m, 3, ImageSize{3, 1}, NAN), StatusOk);
  EXPECT_EQ(m[0], 0);
}

// Null pointers, then steps, then size, then the operation; nothing written.
TEST(ImageCompare, CheckOrderWritesNothing) {
  TestImage<uint8_t> a(16, 2), d(16, 2);
  // Must precede the calls, as the final check compares the destination with this state.
  d.buf.snapshot();
  const uint8_t v[4] = {1, 2, 3, 4};
  // Steps and size are wrong as well, so the status shows that the null pointer is tested first.
  // The next call pairs a zero step with a zero width in the same way.
  EXPECT_EQ(ovkiCompare_8u_C1R(a.data(), 0, a.data(), 0, nullptr, 0, ImageSize{0, 0}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiCompare_8u_C3R(a.data(), 16, a.data(), 0, d.data(), 16, ImageSize{0, 2}, 0), StatusBadStep);
  EXPECT_EQ(ovkiCompare_32f_C1R(reinterpret_cast<float*>(a.data()), 16, reinterpret_cast<float*>(a.data()), 16,
                                d.data(), 16, ImageSize{4, 0}, 0),
            StatusBadSize);
  // An operation outside 0 to 4 is not an error: the call returns StatusOk and leaves the
  // destination alone, as the final check confirms for 5, -1 and 99.
  EXPECT_EQ(ovkiCompare_8u_C1R(a.data(), 16, a.data(), 16, d.data(), 16, ImageSize{16, 2}, 5), StatusOk);
  EXPECT_EQ(ovkiCompare_8u_C1R(a.data(), 16, a.data(), 16, d.data(), 16, ImageSize{16, 2}, -1), StatusOk);
  EXPECT_EQ(ovkiCompareC_8u_C4R(a.data(), 16, nullptr, d.data(), 16, ImageSize{4, 2}, 0), StatusNullPointer);
  EXPECT_EQ(ovkiCompareC_8u_C1R(a.data(), 16, 3, d.data(), -16, ImageSize{4, 2}, 0), StatusBadStep);
  EXPECT_EQ(ovkiCompareC_8u_AC4R(a.data(), 16, v, d.data(), 16, ImageSize{4, 2}, 99), StatusOk);
  EXPECT_TRUE(d.buf.unchanged());
}

}  // namespace
