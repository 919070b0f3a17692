// Bitwise operations on images: every type, layout and operation against a
// per-element reference over padded, contiguous and misaligned rows;
// against OpenCV's bitwise functions; alpha kept; the check order.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <opencv2/core.hpp>
#include <vector>

#include "image/binary_check.h"
#include "image/image_util.h"
#include "ovki.h"

namespace {

using ovktest::BinaryCase;
using ovktest::ByteImage;

// The operands are promoted to int, so the result is cast back to T. The unnamed int is ignored;
// it is there to fit the reference slot of BinaryCase, as in refOr and refXor.
template <class T>
T refAnd(T x, T y, int) { return static_cast<T>(x & y); }
template <class T>
T refOr(T x, T y, int) { return static_cast<T>(x | y); }
template <class T>
T refXor(T x, T y, int) { return static_cast<T>(x ^ y); }

// Pastes the function names from the parts: And, 8u and C1 give ovkiAnd_8u_C1R and the in-place
// ovkiAnd_8u_C1IR. e is the number of elements per pixel and c how many of them are computed.
#define LOGIC_IMG(op, ref, t, T, L, e, c)                                                             \
  ovktest::checkBinary<T>(BinaryCase<T>{#op " " #t " " #L, e, c, ovktest::noSf<T>(ovki##op##_##t##_##L##R), \
                                        ovktest::noSfI<T>(ovki##op##_##t##_##L##IR), {0}, ref<T>})
// AC4 passes 4 and 3: pixels are four elements apart, but the fourth is alpha and has to keep its
// old value.
#define LOGIC_TYPE(op, ref, t, T)          \
  LOGIC_IMG(op, ref, t, T, C1, 1, 1);      \
  LOGIC_IMG(op, ref, t, T, C3, 3, 3);      \
  LOGIC_IMG(op, ref, t, T, C4, 4, 4);      \
  LOGIC_IMG(op, ref, t, T, AC4, 4, 3)

TEST(ImageLogic, TwoImagesEveryTypeAndLayout) {
  LOGIC_TYPE(And, refAnd, 8u, uint8_t);
  LOGIC_TYPE(And, refAnd, 16u, uint16_t);
  LOGIC_TYPE(And, refAnd, 32s, int32_t);
  LOGIC_TYPE(Or, refOr, 8u, uint8_t);
  LOGIC_TYPE(Or, refOr, 16u, uint16_t);
  LOGIC_TYPE(Or, refOr, 32s, int32_t);
  LOGIC_TYPE(Xor, refXor, 8u, uint8_t);
  LOGIC_TYPE(Xor, refXor, 16u, uint16_t);
  LOGIC_TYPE(Xor, refXor, 32s, int32_t);
}

// Constant forms: fn(src, srcStep, values, dst, dstStep, roi) and the
// in-place fnI(values, srcDst, step, roi).
template <class T>
using CFn = std::function<StatusCode(const T*, int, const T*, T*, int, ImageSize)>;
template <class T>
using CIFn = std::function<StatusCode(const T*, T*, int, ImageSize)>;

// Runs fn into a separate image and fnI in place, and compares whole buffers with the expected
// bytes. values needs at least as many entries as the pixel has computed elements, since ref is
// given values[e % elems].
template <class T>
void checkConst(const char* name, int elems, int computed, CFn<T> fn, CIFn<T> fnI, std::function<T(T, T)> ref,
                std::vector<T> values) {
  for (const ovktest::Geometry& g : ovktest::geometries())
    for (int w : {g.w, g.w * 3 + 1}) {
      const int n = w * elems, rowBytes = n * static_cast<int>(sizeof(T));
      // The destination gets twice the padding and an offset one further (mod 4), so source and
      // destination rows differ in alignment, and also in step when there is padding.
      ByteImage<T> s(n, g.h, rowBytes + g.padBytes, g.offset), d(n, g.h, rowBytes + 2 * g.padBytes, (g.offset + 1) % 4);
      // The in-place copy has the step and offset of s, so the raw bytes can be copied across and
      // wantS, laid out by s.pos, also describes s2.
      ByteImage<T> s2(n, g.h, s.step(), g.offset);
      s2.buf.assign(s.bytes());
      // The expectation starts from the bytes already there. Only computed elements are
      // overwritten below, so a write to row padding or alpha shows up as a difference.
      std::vector<uint8_t> wantD = d.bytes(), wantS = s.bytes();
      for (int r = 0; r < g.h; ++r)
        for (int e = 0; e < n; ++e) {
          // For AC4, element 7 has 7 % 4 = 3, which is not below 3, so the alpha of the second
          // pixel keeps its old bytes.
          if (e % elems >= computed) continue;
          const T v = ref(s.get(r, e), values[e % elems]);
          // memcpy because the position may not be aligned for T, where a direct store through a T
          // pointer would be undefined.
          std::memcpy(wantD.data() + d.pos(r, e), &v, sizeof(T));
          std::memcpy(wantS.data() + s.pos(r, e), &v, sizeof(T));
        }
      ASSERT_EQ(fn(s.data(), s.step(), values.data(), d.data(), d.step(), ImageSize{w, g.h}), StatusOk) << name;
      ASSERT_EQ(d.bytes(), wantD) << name << " w=" << w << " h=" << g.h;
      ASSERT_EQ(fnI(values.data(), s2.data(), s2.step(), ImageSize{w, g.h}), StatusOk) << name;
      ASSERT_EQ(s2.bytes(), wantS) << name << " in place w=" << w;
    }
}

// The one-channel functions take the constant by value, while CFn passes a pointer; the adapter
// hands over the first value. c1I does the same for the in-place form.
template <class T, class F>
CFn<T> c1(F f) {
  return [f](const T* s, int ss, const T* v, T* d, int ds, ImageSize r) { return f(s, ss, *v, d, ds, r); };
}
template <class T, class F>
CIFn<T> c1I(F f) {
  return [f](const T* v, T* d, int ds, ImageSize r) { return f(*v, d, ds, r); };
}

// sym is the C++ operator that the reference lambda applies. The last case repeats vals[1] in all
// three channels, so equal constants are covered as well as differing ones. The do/while makes the
// expansion a single statement that ends with the caller's semicolon.
#define LOGIC_C(op, sym, t, T, vals)                                                                                    \
  do {                                                                                                                  \
    auto ref = [](T x, T c) { return static_cast<T>(x sym c); };                                                       \
    checkConst<T>(#op "C " #t " C1", 1, 1, c1<T>(ovki##op##C_##t##_C1R), c1I<T>(ovki##op##C_##t##_C1IR), ref, {vals[0]}); \
    checkConst<T>(#op "C " #t " C3", 3, 3, ovki##op##C_##t##_C3R, ovki##op##C_##t##_C3IR, ref, {vals[0], vals[1], vals[2]}); \
    checkConst<T>(#op "C " #t " C4", 4, 4, ovki##op##C_##t##_C4R, ovki##op##C_##t##_C4IR, ref,                       \
                  {vals[0], vals[1], vals[2], vals[3]});                                                              \
    checkConst<T>(#op "C " #t " AC4", 4, 3, ovki##op##C_##t##_AC4R, ovki##op##C_##t##_AC4IR, ref,                    \
                  {vals[0], vals[1], vals[2], vals[3]});                                                              \
    checkConst<T>(#op "C " #t " C3 equal", 3, 3, ovki##op##C_##t##_C3R, ovki##op##C_##t##_C3IR, ref,                 \
                  {vals[1], vals[1], vals[1]});                                                                       \
  } while (0)

TEST(ImageLogic, ConstantsEveryTypeAndLayout) {
  // The sets mix ordinary patterns with extremes: 0x00 clears a channel under And and leaves it as
  // it is under Or and Xor, and the -1 in v32 sets every bit under Or and inverts under Xor.
  const uint8_t v8[4] = {0x5A, 0x00, 0xF3, 0x81};
  const uint16_t v16[4] = {0x1234, 0xFF00, 0x0000, 0xBEEF};
  const int32_t v32[4] = {0x12345678, -1, 0x0F0F0F0F, INT32_MIN};
  LOGIC_C(And, &, 8u, uint8_t, v8);
  LOGIC_C(And, &, 16u, uint16_t, v16);
  LOGIC_C(And, &, 32s, int32_t, v32);
  LOGIC_C(Or, |, 8u, uint8_t, v8);
  LOGIC_C(Or, |, 16u, uint16_t, v16);
  LOGIC_C(Or, |, 32s, int32_t, v32);
  LOGIC_C(Xor, ^, 8u, uint8_t, v8);
  LOGIC_C(Xor, ^, 16u, uint16_t, v16);
  LOGIC_C(Xor, ^, 32s, int32_t, v32);
}

TEST(ImageLogic, NotEveryLayout) {
  // ~x is computed as int, so the cast is needed to return to a byte: 0x05 gives -6, which becomes
  // 0xFA.
  auto ref = [](uint8_t x, uint8_t) { return static_cast<uint8_t>(~x); };
  // Not has no constant, so the wrappers drop the values argument and let it run through
  // checkConst.
  auto wrap = [](auto f) {
    return CFn<uint8_t>([f](const uint8_t* s, int ss, const uint8_t*, uint8_t* d, int ds, ImageSize r) { return f(s, ss, d, ds, r); });
  };
  auto wrapI = [](auto f) { return CIFn<uint8_t>([f](const uint8_t*, uint8_t* d, int ds, ImageSize r) { return f(d, ds, r); }); };
  // The values are ignored by the reference, but checkConst still indexes them by channel, so the
  // vector must not be empty.
  const std::vector<uint8_t> none = {0, 0, 0, 0};
  checkConst<uint8_t>("Not C1", 1, 1, wrap(ovkiNot_8u_C1R), wrapI(ovkiNot_8u_C1IR), ref, none);
  checkConst<uint8_t>("Not C3", 3, 3, wrap(ovkiNot_8u_C3R), wrapI(ovkiNot_8u_C3IR), ref, none);
  checkConst<uint8_t>("Not C4", 4, 4, wrap(ovkiNot_8u_C4R), wrapI(ovkiNot_8u_C4IR), ref, none);
  checkConst<uint8_t>("Not AC4", 4, 3, wrap(ovkiNot_8u_AC4R), wrapI(ovkiNot_8u_AC4IR), ref, none);
}

TEST(ImageLogic, MatchesOpenCv) {
  const int w = 301, h = 13;
  ovktest::TestImage<uint8_t> a(w * 3, h, 7), b(w * 3, h, 1), d(w * 3, h, 2);
  // These headers use the memory of a and b without copying it, so both libraries read the same
  // pixels; md gets its own storage from OpenCV.
  cv::Mat ma(h, w, CV_8UC3, a.data(), a.step()), mb(h, w, CV_8UC3, b.data(), b.step()), md;
  // Captures d by reference, so each call sees the result of the latest ovki function. Only the w
  // * 3 elements of a row are compared, not the padding.
  auto same = [&](const cv::Mat& m) {
    for (int r = 0; r < h; ++r)
      for (int e = 0; e < w * 3; ++e)
        if (d.at(r, e) != m.ptr<uint8_t>(r)[e]) return false;
    return true;
  };
  const ImageSize roi{w, h};
  cv::bitwise_and(ma, mb, md);
  ASSERT_EQ(ovkiAnd_8u_C3R(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), roi), StatusOk);
  EXPECT_TRUE(same(md));
  cv::bitwise_or(ma, mb, md);
  ASSERT_EQ(ovkiOr_8u_C3R(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), roi), StatusOk);
  EXPECT_TRUE(same(md));
  cv::bitwise_xor(ma, mb, md);
  ASSERT_EQ(ovkiXor_8u_C3R(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), roi), StatusOk);
  EXPECT_TRUE(same(md));
  cv::bitwise_not(ma, md);
  ASSERT_EQ(ovkiNot_8u_C3R(a.data(), a.step(), d.data(), d.step(), roi), StatusOk);
  EXPECT_TRUE(same(md));
  const uint8_t v[3] = {0x0F, 0xF0, 0x3C};
  // The scalar holds one value per channel, matching the three entries of v that the C3 constant
  // form reads.
  cv::bitwise_and(ma, cv::Scalar(v[0], v[1], v[2]), md);
  ASSERT_EQ(ovkiAndC_8u_C3R(a.data(), a.step(), v, d.data(), d.step(), roi), StatusOk);
  EXPECT_TRUE(same(md));
}

// Null pointers, then steps below 1, then sizes; nothing written.
TEST(ImageLogic, CheckOrderWritesNothing) {
  ovktest::TestImage<uint16_t> a(16, 2), d(16, 2);
  d.buf.snapshot();
  const uint16_t v[4] = {1, 2, 3, 4};
  // Pointer, steps and size are all bad here, so the status shows which check comes first; the
  // next call, with a zero step and a zero width, does the same for step against size.
  EXPECT_EQ(ovkiAnd_16u_C4R(a.data(), 0, nullptr, 0, d.data(), 0, ImageSize{0, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiAnd_16u_C4R(a.data(), 0, a.data(), 32, d.data(), 32, ImageSize{0, 2}), StatusBadStep);
  EXPECT_EQ(ovkiOr_16u_C1IR(a.data(), 32, d.data(), -32, ImageSize{4, 2}), StatusBadStep);
  EXPECT_EQ(ovkiXor_16u_AC4R(a.data(), 32, a.data(), 32, d.data(), 32, ImageSize{4, 0}), StatusBadSize);
  // The constants array is a pointer argument too and is checked for null like the images.
  EXPECT_EQ(ovkiAndC_16u_C3R(a.data(), 32, nullptr, d.data(), 32, ImageSize{4, 2}), StatusNullPointer);
  EXPECT_EQ(ovkiOrC_16u_AC4IR(v, d.data(), 0, ImageSize{4, 2}), StatusBadStep);
  EXPECT_EQ(ovkiXorC_16u_C1R(a.data(), 32, 7, d.data(), 32, ImageSize{-1, 2}), StatusBadSize);
  EXPECT_EQ(ovkiNot_8u_C1IR(nullptr, 0, ImageSize{0, 0}), StatusNullPointer);
  EXPECT_EQ(ovkiNot_8u_AC4R(reinterpret_cast<uint8_t*>(a.data()), 1, reinterpret_cast<uint8_t*>(d.data()), 0, ImageSize{1, 1}),
            StatusBadStep);
  EXPECT_TRUE(d.buf.unchanged());
  // A step below the row is accepted: rows overlap, the last write wins.
  uint8_t s[8] = {1, 2, 3, 4, 5, 6, 7, 8}, o[8] = {};
  // With a step of 1 the second row reads s[1] to s[4] and writes o[1] to o[4]. Only that row
  // reaches o[4], from s[4] = 5, giving 5 ^ 0xFF = 250.
  EXPECT_EQ(ovkiXorC_8u_C1R(s, 1, 0xFF, o, 1, ImageSize{4, 2}), StatusOk);
  EXPECT_EQ(o[4], static_cast<uint8_t>(~5));
}

}  // namespace
