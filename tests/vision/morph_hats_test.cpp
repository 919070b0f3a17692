// Top-hat, black-hat and morphological gradient: every type and layout, both
// forms, against cv::morphologyEx under symmetric masks (where the turned
// mask is the mask); the clamps and the mode flag under an asymmetric mask;
// one-bit images against the 8u results of the same 0/255 image at bit
// offsets 0 to 7; errors that write nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovkcv.h"

namespace {

using ovktest::GuardedBytes;
using ovktest::Plane;

// The numeric values matter: compareWithOpenCv adds op to a Plane argument and prints it in
// traces, so reordering the names changes the images tested and the meaning of logged numbers.
enum Op { kTop, kBlack, kGrad };

// The primary template has no body, so using a type and channel pair without an OVK_FNS line below
// is a compile error. The specializations let the templated tests reach the differently named
// library functions through the same four calls.
template <class T, int C>
struct Fns;

// bvArg is pasted as text into border() and refers to its parameter v. One-channel Border
// functions take the border value itself (v[0]), the three- and four-channel ones take the pointer
// (v). For one channel v is therefore dereferenced even under BorderReplicate, so callers of
// border() must pass a real pointer. The _L functions take the pointer for any channel count.
// border() and wide() treat any op other than kTop and kBlack as the gradient.
#define OVK_FNS(ty, ch, sfx, BV, bvArg)                                                                        \
  template <>                                                                                                  \
  struct Fns<ty, ch> {                                                                                         \
    static StatusCode size(ImageSize r, ImageSize m, int* s, int* b) { return ovkiMorphAdvGetSize_##sfx(r, m, s, b); } \
    static StatusCode init(ImageSize r, const uint8_t* k, ImageSize m, MorphAdvSpec* s, uint8_t* b) {          \
      return ovkiMorphAdvInit_##sfx(r, k, m, s, b);                                                            \
    }                                                                                                          \
    static StatusCode border(Op op, const ty* s, int ss, ty* d, int ds, ImageSize r, int b, const ty* v,       \
                             const MorphAdvSpec* sp, uint8_t* buf) {                                           \
      if (op == kTop) return ovkiMorphTophatBorder_##sfx(s, ss, d, ds, r, b, bvArg, sp, buf);                  \
      if (op == kBlack) return ovkiMorphBlackhatBorder_##sfx(s, ss, d, ds, r, b, bvArg, sp, buf);              \
      return ovkiMorphGradientBorder_##sfx(s, ss, d, ds, r, b, bvArg, sp, buf);                                \
    }                                                                                                          \
    static StatusCode wide(Op op, const ty* s, int64_t ss, ty* d, int64_t ds, ImageSizeL r, int b,             \
                           const ty* v, const MorphAdvSpec* sp, uint8_t* buf) {                                \
      if (op == kTop) return ovkiMorphTophat_##sfx##_L(s, ss, d, ds, r, b, v, sp, buf);                        \
      if (op == kBlack) return ovkiMorphBlackhat_##sfx##_L(s, ss, d, ds, r, b, v, sp, buf);                    \
      return ovkiMorphGradient_##sfx##_L(s, ss, d, ds, r, b, v, sp, buf);                                      \
    }                                                                                                          \
  };
// The suffix has to agree with the type and channel count beside it, because it alone selects the
// library function; the pointer types catch a wrong element type but not a wrong channel count.
OVK_FNS(uint8_t, 1, 8u_C1R, uint8_t, v[0])
OVK_FNS(uint8_t, 3, 8u_C3R, const uint8_t*, v)
OVK_FNS(uint8_t, 4, 8u_C4R, const uint8_t*, v)
OVK_FNS(uint16_t, 1, 16u_C1R, uint16_t, v[0])
OVK_FNS(int16_t, 1, 16s_C1R, int16_t, v[0])
OVK_FNS(float, 1, 32f_C1R, float, v[0])
OVK_FNS(float, 3, 32f_C3R, const float*, v)
OVK_FNS(float, 4, 32f_C4R, const float*, v)
#undef OVK_FNS

template <class T>
constexpr int kDepth = std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, uint16_t> ? CV_16U
                       : std::is_same_v<T, int16_t> ? CV_16S : CV_32F;
// The library's type code, needed by buildL, which takes the type at run time. The last branch
// catches everything else, so a new element type needs its own branch or it is announced as
// Type32f.
template <class T>
constexpr int kType = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, uint16_t> ? Type16u
                      : std::is_same_v<T, int16_t> ? Type16s : Type32f;

// Owns the raw bytes of a spec and of its work buffer. Tests cast spec.data() to MorphAdvSpec*, so
// a Built must outlive the pointers taken from it.
struct Built {
  std::vector<uint8_t> spec, buf;
};

// Prepares the int-sized form in the order the API needs: query both sizes, allocate, then
// initialize the spec for this region and mask. The returned pair serves all three operations, as
// the op is chosen at the call.
template <class T, int C>
Built build32(ImageSize roi, const std::vector<uint8_t>& mask, ImageSize m) {
  using F = Fns<T, C>;
  int s = 0, b = 0;
  // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions returning
  // void. After a failure here the code goes on with whatever sizes it has.
  EXPECT_EQ(F::size(roi, m, &s, &b), StatusOk);
  // Parentheses around s and b matter: they give a vector of s zero bytes, while braces would give
  // a vector with the single element s.
  Built out{std::vector<uint8_t>(s), std::vector<uint8_t>(b)};
  // Scratch for the init call alone. It is destroyed on return, so the tests rely on the spec not
  // needing it afterwards.
  std::vector<uint8_t> initBuf(16);
  EXPECT_EQ(F::init(roi, mask.data(), m, reinterpret_cast<MorphAdvSpec*>(out.spec.data()), initBuf.data()),
            StatusOk);
  return out;
}

// The 64-bit counterpart of build32. Type and channel count are run-time arguments, the two sizes
// come from separate queries, and the init call takes no scratch buffer. That is why the one-bit
// test can use it with Type1u although Fns has no one-bit specialization.
Built buildL(ImageSizeL roi, const std::vector<uint8_t>& mask, ImageSizeL m, int type, int C) {
  int64_t s = 0, b = 0;
  EXPECT_EQ(ovkiMorphGetSpecSize_L(roi, m, static_cast<DataTypeCode>(type), C, &s), StatusOk);
  EXPECT_EQ(ovkiMorphGetBufferSize_L(roi, m, static_cast<DataTypeCode>(type), C, &b), StatusOk);
  Built out{std::vector<uint8_t>(s), std::vector<uint8_t>(b)};
  EXPECT_EQ(ovkiMorphInit_L(roi, mask.data(), m, static_cast<DataTypeCode>(type), C,
                            reinterpret_cast<MorphAdvSpec*>(out.spec.data())),
            StatusOk);
  return out;
}

// A mask of w * h bytes stored row by row without padding; a non-zero byte belongs to the mask.
// Width comes first, so {1, 3, ...} is a column of three.
struct MaskCase {
  int w, h;
  std::vector<uint8_t> bytes;
};

// A full 3x3 square, a 5x5 cross and a 1x3 column. Each reads the same backwards (bytes[i] ==
// bytes[n - 1 - i]), which is what a half turn does to it. A mask added here must keep that
// property for the comparison with OpenCV to hold.
std::vector<MaskCase> symmetricMasks() {
  return {{3, 3, std::vector<uint8_t>(9, 1)},
          {5, 5, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
          {1, 3, {1, 1, 1}}};
}

// Runs both forms on the same source and demands exact equality, for float as well. That is
// possible because erosion and dilation only pick existing source values, so each result pixel
// comes from a single subtraction.
template <class T, int C>
void compareWithOpenCv() {
  using F = Fns<T, C>;
  constexpr int kW = 37, kH = 19;
  const ImageSize roi{kW, kH};
  // For int16_t the range spans 60000, more than the largest value 32767, so differences can
  // saturate and both libraries have to clamp them alike. Float falls through to 0 to 255.
  const double lo = std::is_same_v<T, int16_t> ? -30000 : 0;
  const double hi = std::is_same_v<T, int16_t> ? 30000 : std::is_same_v<T, uint16_t> ? 65535 : 255;
  for (const MaskCase& mc : symmetricMasks()) {
    for (int border : {int(BorderReplicate), int(BorderMirror)}) {
      for (Op op : {kTop, kBlack, kGrad}) {
        SCOPED_TRACE(::testing::Message() << "mask " << mc.w << "x" << mc.h << " border " << border << " op " << op);
        // 11 + op + 3 * border differs for each pair of op and border, since op stays within 0 to
        // 2.
        Plane<T> src(kW, kH, C, 0, 11 + op + 3 * border, lo, hi);
        // Wraps the mask bytes without copying. The Mat constructor wants a non-const pointer,
        // hence the cast; the kernel is just read. Rows come first here, so the height precedes
        // the width.
        cv::Mat k(mc.h, mc.w, CV_8U, const_cast<uint8_t*>(mc.bytes.data()));
        const int cvOp = op == kTop ? cv::MORPH_TOPHAT : op == kBlack ? cv::MORPH_BLACKHAT : cv::MORPH_GRADIENT;
        cv::Mat expect;
        // Point(-1, -1) puts the anchor at the mask centre, and the 1 is a single iteration. The
        // library calls get no anchor, so the comparison relies on them using the centre too.
        cv::morphologyEx(src.isolated(), expect, cvOp, k, cv::Point(-1, -1), 1, ovktest::cvBorder(border));
        // Zeros for up to four channels. The array must exist even though neither border type
        // tested is BorderConstant, because the one-channel wrapper reads v[0].
        const T value[4] = {};
        // Border form.
        Built b = build32<T, C>(roi, mc.bytes, ImageSize{mc.w, mc.h});
        // The destination is packed tightly and its step is in bytes: for three float channels 37
        // * 3 * 4 = 444.
        std::vector<T> dst(static_cast<size_t>(kW) * C * kH);
        const int dstStep = kW * C * static_cast<int>(sizeof(T));
        // A failing ASSERT leaves just this template function; the calling test still goes on to
        // the next type.
        ASSERT_EQ(F::border(op, src.roi(), src.step(), dst.data(), dstStep, roi, border, value,
                                    reinterpret_cast<const MorphAdvSpec*>(b.spec.data()), b.buf.data()),
                  StatusOk);
        cv::Mat got(kH, kW, CV_MAKETYPE(kDepth<T>, C), dst.data());
        // A maximum norm of 0 means that each channel of each pixel agrees.
        EXPECT_EQ(cv::norm(got, expect, cv::NORM_INF), 0.0) << "Border form";
        // 64-bit form.
        Built w = buildL(ImageSizeL{kW, kH}, mc.bytes, ImageSizeL{mc.w, mc.h}, kType<T>, C);
        // A fresh zeroed destination, so a call that wrote nothing could not pass on the results
        // left by the Border form.
        std::vector<T> dstL(dst.size());
        ASSERT_EQ(F::wide(op, src.roi(), src.step(), dstL.data(), dstStep, ImageSizeL{kW, kH}, border,
                                  value, reinterpret_cast<const MorphAdvSpec*>(w.spec.data()), w.buf.data()),
                  StatusOk);
        cv::Mat gotL(kH, kW, CV_MAKETYPE(kDepth<T>, C), dstL.data());
        EXPECT_EQ(cv::norm(gotL, expect, cv::NORM_INF), 0.0) << "_L form";
      }
    }
  }
}

TEST(MorphHats, MatchesOpenCvEveryTypeAndLayout) {
  compareWithOpenCv<uint8_t, 1>();
  compareWithOpenCv<uint8_t, 3>();
  compareWithOpenCv<uint8_t, 4>();
  compareWithOpenCv<uint16_t, 1>();
  compareWithOpenCv<int16_t, 1>();
  compareWithOpenCv<float, 1>();
  compareWithOpenCv<float, 3>();
  compareWithOpenCv<float, 4>();
}

// Full rectangles with replicated borders: region sizes down to one pixel,
// masks larger than the region, one-row and one-column masks.
template <class T>
void fullRectangles() {
  using F = Fns<T, 1>;
  // Region width and height, then mask width and height. For example {5, 1, 3, 3} is a single row
  // whose window reaches above and below the image, so replicated rows supply the missing pixels.
  struct Case {
    int w, h, mw, mh;
  };
  const Case cases[] = {{1, 1, 3, 3}, {2, 3, 5, 5}, {5, 1, 3, 3}, {40, 2, 7, 5}, {33, 17, 5, 5}, {3, 30, 1, 7},
                        {64, 9, 9, 1}, {1100, 3, 5, 5}, {2100, 4, 9, 3}};
  // The gradient is left out, and the choice of cvOp below maps anything but kTop to the
  // black-hat. Adding kGrad here means extending that choice as well.
  for (const Case& c : cases)
    for (Op op : {kTop, kBlack}) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " mask " << c.mw << "x" << c.mh << " op " << op);
        // Here uint16_t goes up to 30000, not to 65535 as in compareWithOpenCv, while int16_t
        // again spans 60000 and can saturate.
        const double lo = std::is_same_v<T, int16_t> ? -30000 : 0, hi = std::is_same_v<T, uint8_t> ? 255 : 30000;
        Plane<T> src(c.w, c.h, 1, 0, c.w * 7 + c.h, lo, hi);
        const std::vector<uint8_t> mask(static_cast<size_t>(c.mw) * c.mh, 1);
        cv::Mat expect;
        cv::morphologyEx(src.isolated(), expect, op == kTop ? cv::MORPH_TOPHAT : cv::MORPH_BLACKHAT,
                         cv::Mat::ones(c.mh, c.mw, CV_8U), cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
        Built b = build32<T, 1>(ImageSize{c.w, c.h}, mask, ImageSize{c.mw, c.mh});
        std::vector<T> out(static_cast<size_t>(c.w) * c.h);
        const T v = 0;
        T* d = out.data();
        // The source step doubles as the destination step. out holds exactly w * h elements and
        // got reads them as tightly packed, so this depends on the Plane having no padding after
        // its rows.
        ASSERT_EQ(F::border(op, src.roi(), src.step(), d, src.step(), ImageSize{c.w, c.h}, BorderReplicate, &v,
                            reinterpret_cast<const MorphAdvSpec*>(b.spec.data()), b.buf.data()),
                  StatusOk);
        cv::Mat got(c.h, c.w, kDepth<T>, d);
        EXPECT_EQ(cv::norm(got, expect, cv::NORM_INF), 0.0);
      }
}

TEST(MorphHats, FullRectanglesAnySize) {
  fullRectangles<uint8_t>();
  fullRectangles<uint16_t>();
  fullRectangles<int16_t>();
}

// An asymmetric mask without its anchor: the opening can exceed the source
// and the turned-mask erosion of the _L gradient can exceed the dilation.
const std::vector<uint8_t> kAsym = {1, 1, 0, 0, 0, 0, 0, 0, 0};

// Runs the same hat with two modes on one spec and derives the clamped result from the unclamped
// one, so no outside reference is needed. Under kAsym a pixel is not part of its own window, and
// that is what lets the differences go below zero.
TEST(MorphHats, FloatAndSignedClampsFollowTheModeFlag) {
  using F1 = Fns<float, 1>;
  constexpr int kW = 24, kH = 9;
  Plane<float> src(kW, kH, 1, 0, 5, -100, 100);
  std::vector<float> d0(kW * kH), d4(kW * kH), db(kW * kH);
  const float v = 0;
  // Row length in bytes, 24 * 4 = 96, used for source and destination alike; the source Plane must
  // therefore be unpadded.
  const int step = kW * 4;
  Built w = buildL(ImageSizeL{kW, kH}, kAsym, ImageSizeL{3, 3}, Type32f, 1);
  auto* spec = reinterpret_cast<MorphAdvSpec*>(w.spec.data());
  for (Op op : {kTop, kBlack}) {
    // The mode is stored in the spec and stays until it is set again. The first pass ends in mode
    // 4, so the second has to return to 0 before its clamped run.
    ASSERT_EQ(ovkiMorphSetMode_L(0, spec), StatusOk);
    ASSERT_EQ(F1::wide(op, src.roi(), step, d0.data(), step, ImageSizeL{kW, kH}, BorderReplicate, &v, spec,
                                  w.buf.data()),
              StatusOk);
    ASSERT_EQ(ovkiMorphSetMode_L(4, spec), StatusOk);
    ASSERT_EQ(F1::wide(op, src.roi(), step, d4.data(), step, ImageSizeL{kW, kH}, BorderReplicate, &v, spec,
                                  w.buf.data()),
              StatusOk);
    // Counts the pixels where the clamp matters. Without the check after the loop, an image with
    // no negative difference would pass and prove nothing.
    int negatives = 0;
    for (int i = 0; i < kW * kH; ++i) {
      negatives += d4[i] < 0;
      // Where mode 4 gives -12.5, mode 0 must give 0; where it gives 7, mode 0 must give 7 as
      // well.
      EXPECT_EQ(d0[i], d4[i] < 0 ? 0.0f : d4[i]) << i;
    }
    EXPECT_GT(negatives, 0);
  }
  // The Border hat clamps whatever the mode; the _L gradient never does.
  Built b = build32<float, 1>(ImageSize{kW, kH}, kAsym, ImageSize{3, 3});
  // Mode 4 is the one that left negative values in the _L hats above, so finding none in db shows
  // that the Border hat ignores the flag.
  ASSERT_EQ(ovkiMorphSetMode(4, reinterpret_cast<MorphAdvSpec*>(b.spec.data())), StatusOk);
  ASSERT_EQ(ovkiMorphTophatBorder_32f_C1R(src.roi(), step, db.data(), step, ImageSize{kW, kH}, BorderReplicate, 0,
                                          reinterpret_cast<const MorphAdvSpec*>(b.spec.data()), b.buf.data()),
            StatusOk);
  for (float x : db) EXPECT_GE(x, 0.0f);
  // Back to the clamping mode, since the loop left the spec in mode 4. Negative gradients under
  // mode 0 then show that the flag does not reach the gradient.
  ASSERT_EQ(ovkiMorphSetMode_L(0, spec), StatusOk);
  ASSERT_EQ(ovkiMorphGradient_32f_C1R_L(src.roi(), step, d0.data(), step, ImageSizeL{kW, kH}, BorderReplicate, &v,
                                        spec, w.buf.data()),
            StatusOk);
  int negatives = 0;
  for (float x : d0) negatives += x < 0;
  EXPECT_GT(negatives, 0);

  // 16s: the _L hat clamps after Init and not after mode 5; the Border hat
  // keeps negative differences.
  Plane<int16_t> s16(kW, kH, 1, 0, 8, -30000, 30000);
  std::vector<int16_t> e0(kW * kH), e5(kW * kH), eb(kW * kH);
  const int16_t v16 = 0;
  Built w16 = buildL(ImageSizeL{kW, kH}, kAsym, ImageSizeL{3, 3}, Type16s, 1);
  auto* spec16 = reinterpret_cast<MorphAdvSpec*>(w16.spec.data());
  // No mode is set before this call, so it shows the behaviour straight after buildL. It has to
  // run before the SetMode call below, which changes the spec for good.
  ASSERT_EQ(ovkiMorphTophat_16s_C1R_L(s16.roi(), kW * 2, e0.data(), kW * 2, ImageSizeL{kW, kH}, BorderReplicate, &v16,
                                      spec16, w16.buf.data()),
            StatusOk);
  ASSERT_EQ(ovkiMorphSetMode_L(5, spec16), StatusOk);
  ASSERT_EQ(ovkiMorphTophat_16s_C1R_L(s16.roi(), kW * 2, e5.data(), kW * 2, ImageSizeL{kW, kH}, BorderReplicate, &v16,
                                      spec16, w16.buf.data()),
            StatusOk);
  Built b16 = build32<int16_t, 1>(ImageSize{kW, kH}, kAsym, ImageSize{3, 3});
  ASSERT_EQ(ovkiMorphTophatBorder_16s_C1R(s16.roi(), kW * 2, eb.data(), kW * 2, ImageSize{kW, kH}, BorderReplicate,
                                          0, reinterpret_cast<const MorphAdvSpec*>(b16.spec.data()), b16.buf.data()),
            StatusOk);
  // neg5 and negB must both end above zero. They show that this image does produce negative
  // differences, so the e0 check is a real test of the clamp.
  int neg5 = 0, negB = 0;
  for (int i = 0; i < kW * kH; ++i) {
    EXPECT_GE(e0[i], 0);
    neg5 += e5[i] < 0;
    negB += eb[i] < 0;
  }
  EXPECT_GT(neg5, 0);
  EXPECT_GT(negB, 0);
}

TEST(MorphHats, SaturatingDifferences) {
  // 8u gradient of a step edge 10 | 200 under a full 3x3 mask: 190 on both
  // sides of the edge, 0 elsewhere. 16s: -32768 next to 32767 gives 32767.
  constexpr int kW = 8, kH = 3;
  std::vector<uint8_t> s8(kW * kH), d8(kW * kH);
  // Each row is 10 10 10 10 200 200 200 200. At x = 3 the window covers columns 2 to 4 and sees
  // both values, 200 - 10 = 190; at x = 2 it covers 1 to 3, all 10, which gives 0.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) s8[y * kW + x] = x < 4 ? 10 : 200;
  const std::vector<uint8_t> full(9, 1);
  Built b = build32<uint8_t, 1>(ImageSize{kW, kH}, full, ImageSize{3, 3});
  ASSERT_EQ(ovkiMorphGradientBorder_8u_C1R(s8.data(), kW, d8.data(), kW, ImageSize{kW, kH}, BorderReplicate, 0,
                                           reinterpret_cast<const MorphAdvSpec*>(b.spec.data()), b.buf.data()),
            StatusOk);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) EXPECT_EQ(d8[y * kW + x], (x == 3 || x == 4) ? 190 : 0);
  // With replicated borders both pixels see both values, so each difference is 32767 + 32768 =
  // 65535, which does not fit and must stop at 32767 instead of wrapping to -1. The step of 4
  // bytes is two elements.
  const int16_t s16[2] = {-32768, 32767};
  int16_t d16[2] = {};
  Built b16 = build32<int16_t, 1>(ImageSize{2, 1}, full, ImageSize{3, 3});
  ASSERT_EQ(ovkiMorphGradientBorder_16s_C1R(s16, 4, d16, 4, ImageSize{2, 1}, BorderReplicate, 0,
                                            reinterpret_cast<const MorphAdvSpec*>(b16.spec.data()), b16.buf.data()),
            StatusOk);
  EXPECT_EQ(d16[0], 32767);
  EXPECT_EQ(d16[1], 32767);
}

// One-bit images: pack the 0/255 image at a bit offset, run, unpack and
// compare with the 8u result; the bits around the region keep their values.
void pack(const std::vector<uint8_t>& img, int w, int h, std::vector<uint8_t>& bits, int step, int off) {
  // Pixels fill each byte from its lowest bit upwards. With off = 5, pixel x = 4 is bit p = 9,
  // that is bit 1 of byte 1. The caller must provide step * 8 >= off + w, or a row runs into the
  // next one.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int p = off + x;
      uint8_t& byte = bits[y * step + p / 8];
      // Sets or clears this one bit and leaves the other seven, so the fill pattern survives
      // around the image.
      byte = img[y * w + x] ? byte | (1 << (p % 8)) : byte & ~(1 << (p % 8));
    }
}

TEST(MorphHats, OneBitMatchesEightBitAtEveryOffset) {
  using F8 = Fns<uint8_t, 1>;
  constexpr int kW = 29, kH = 11;
  std::vector<uint8_t> img(kW * kH);
  // A fixed start value gives the same image on each run, and unsigned overflow wraps by
  // definition. The upper half of r is used because the low bits of such a generator repeat
  // quickly. Taking % 3 makes about two thirds of the pixels 255.
  uint32_t r = 7;
  for (auto& v : img) {
    r = r * 1103515245u + 12345u;
    v = (r >> 16) % 3 ? 255 : 0;
  }
  const std::vector<uint8_t> mask = {0, 1, 0, 1, 1, 1, 0, 1, 0};
  Built b8 = build32<uint8_t, 1>(ImageSize{kW, kH}, mask, ImageSize{3, 3});
  int s1 = 0, bb1 = 0;
  // Fns has no one-bit entry, so the size query and init are written out here instead of going
  // through build32.
  ASSERT_EQ(ovkiMorphAdvGetSize_1u_C1R(ImageSize{kW, kH}, ImageSize{3, 3}, &s1, &bb1), StatusOk);
  std::vector<uint8_t> spec1(s1), buf1(bb1), initBuf(4096);
  ASSERT_EQ(ovkiMorphAdvInit_1u_C1R(ImageSize{kW, kH}, mask.data(), ImageSize{3, 3},
                                    reinterpret_cast<MorphAdvSpec*>(spec1.data()), initBuf.data()),
            StatusOk);
  Built wl = buildL(ImageSizeL{kW, kH}, mask, ImageSizeL{3, 3}, Type1u, 1);
  // 32 bytes are 256 bits per row, while the image needs at most 7 + 29 = 36. The rest is there to
  // reveal writes beyond the region.
  const int step = 32;
  for (Op op : {kTop, kBlack, kGrad}) {
    std::vector<uint8_t> ref(kW * kH);
    const uint8_t zero = 0;
    // The 8u result does not depend on bit offsets, so it is computed once per operation and
    // reused for all offset pairs.
    ASSERT_EQ(F8::border(op, img.data(), kW, ref.data(), kW, ImageSize{kW, kH}, BorderReplicate,
                                      &zero, reinterpret_cast<const MorphAdvSpec*>(b8.spec.data()), b8.buf.data()),
              StatusOk);
    // As so runs from 0 to 7, both (so * 3) % 8 and 7 - so take each value from 0 to 7 once. That
    // covers equal offsets (0,0 and 4,4) as well as shifts in both directions without trying all
    // 64 pairs.
    for (int so = 0; so < 8; ++so)
      for (int dOff : {(so * 3) % 8, 7 - so}) {
        for (bool wide : {false, true}) {
          SCOPED_TRACE(::testing::Message() << "op " << op << " offsets " << so << "," << dOff << " wide " << wide);
          // The two fills are bitwise complements, so a background bit copied from the source to
          // the same place in the destination shows up as a change.
          std::vector<uint8_t> sb(step * kH, 0x5A), db(step * kH, 0xA5);
          pack(img, kW, kH, sb, step, so);
          const std::vector<uint8_t> before = db;
          // Holds 0, the same border value that the Border calls pass directly.
          const uint8_t one = 0;
          StatusCode st;
          if (!wide) {
            // spec1 and buf1 are reused for all offsets and operations, so a result must not
            // depend on what an earlier call left in the work buffer.
            const auto* sp = reinterpret_cast<const MorphAdvSpec*>(spec1.data());
            st = op == kTop    ? ovkiMorphTophatBorder_1u_C1R(sb.data(), step, so, db.data(), step, dOff,
                                                              ImageSize{kW, kH}, BorderReplicate, 0, sp, buf1.data())
                 : op == kBlack ? ovkiMorphBlackhatBorder_1u_C1R(sb.data(), step, so, db.data(), step, dOff,
                                                                 ImageSize{kW, kH}, BorderReplicate, 0, sp, buf1.data())
                                : ovkiMorphGradientBorder_1u_C1R(sb.data(), step, so, db.data(), step, dOff,
                                                                 ImageSize{kW, kH}, BorderReplicate, 0, sp, buf1.data());
          } else {
            const auto* sp = reinterpret_cast<const MorphAdvSpec*>(wl.spec.data());
            st = op == kTop    ? ovkiMorphTophat_1u_C1R_L(sb.data(), step, so, db.data(), step, dOff,
                                                          ImageSizeL{kW, kH}, BorderReplicate, &one, sp, wl.buf.data())
                 : op == kBlack ? ovkiMorphBlackhat_1u_C1R_L(sb.data(), step, so, db.data(), step, dOff,
                                                             ImageSizeL{kW, kH}, BorderReplicate, &one, sp, wl.buf.data())
                                : ovkiMorphGradient_1u_C1R_L(sb.data(), step, so, db.data(), step, dOff,
                                                             ImageSizeL{kW, kH}, BorderReplicate, &one, sp,
                                                             wl.buf.data());
          }
          ASSERT_EQ(st, StatusOk);
          for (int y = 0; y < kH; ++y)
            for (int p = 0; p < step * 8; ++p) {
              // Walks over all 256 bits of the row, not just the image. With dOff = 3, bits 3 to
              // 31 must match ref for x = 0 to 28, while bits 0 to 2 and 32 to 255 must still
              // equal before.
              const int bit = (db[y * step + p / 8] >> (p % 8)) & 1;
              const int x = p - dOff;
              const int want = x >= 0 && x < kW ? ref[y * kW + x] != 0 : (before[y * step + p / 8] >> (p % 8)) & 1;
              ASSERT_EQ(bit, want) << "y " << y << " bit " << p;
            }
        }
      }
  }
}

TEST(MorphHats, ErrorsWriteNothing) {
  constexpr int kW = 6, kH = 4;
  const std::vector<uint8_t> full(9, 1);
  // One spec for the Border calls and one for the _L calls. The one-bit cases borrow them although
  // they were built for other types, so they expect the border and offset checks to answer first.
  Built b = build32<float, 3>(ImageSize{kW, kH}, full, ImageSize{3, 3});
  Built w = buildL(ImageSizeL{kW, kH}, full, ImageSizeL{3, 3}, Type8u, 3);
  const auto* sp = reinterpret_cast<const MorphAdvSpec*>(b.spec.data());
  const auto* wp = reinterpret_cast<const MorphAdvSpec*>(w.spec.data());
  std::vector<float> s(kW * kH * 3, 1.0f);
  std::vector<uint8_t> s8(kW * kH * 3, 1);
  // 6 * 4 pixels of 12 bytes (three floats), enough for the float cases and shared as the
  // destination of the 8u and one-bit ones. The snapshot has to come before the table below, whose
  // initializers make the calls.
  GuardedBytes d(kW * kH * 12);
  d.snapshot();
  float* df = reinterpret_cast<float*>(d.data());
  const float fv[3] = {};
  struct Case {
    StatusCode got, want;
  };
  // The calls run in order while the array is being filled. Steps: 68 is below the 72 bytes of a
  // row, 74 is long enough but no multiple of 4, and 20 is below 10 * 3. The 2147483647 cases also
  // pass a null source and a short step, so the size check must win. A null border value is an
  // error with BorderConstant, whereas with BorderReplicate the short step is reported.
  const Case cases[] = {
      {ovkiMorphTophatBorder_32f_C3R(nullptr, kW * 12, df, kW * 12, {kW, kH}, BorderReplicate, fv, sp, b.buf.data()),
       StatusNullPointer},
      {ovkiMorphGradientBorder_32f_C3R(s.data(), kW * 12, df, kW * 12, {kW, kH}, BorderConstant, nullptr, sp,
                                       b.buf.data()),
       StatusNullPointer},
      {ovkiMorphGradientBorder_32f_C3R(s.data(), kW * 12, df, kW * 12, {0, kH}, BorderReplicate, fv, sp, b.buf.data()),
       StatusBadSize},
      {ovkiMorphGradientBorder_32f_C3R(s.data(), kW * 12 - 4, df, kW * 12, {kW, kH}, BorderReplicate, fv, sp,
                                       b.buf.data()),
       StatusBadStep},
      {ovkiMorphGradientBorder_32f_C3R(s.data(), kW * 12 + 2, df, kW * 12 + 2, {kW, kH}, BorderReplicate, fv, sp,
                                       b.buf.data()),
       StatusStepNotElementMultiple},
      {ovkiMorphGradientBorder_32f_C3R(s.data(), kW * 12, df, kW * 12, {kW, kH}, BorderNeutral, fv, sp, b.buf.data()),
       StatusBadBorderType},
      {ovkiMorphGradientBorder_32f_C3R(s.data(), kW * 12, df, kW * 12, {kW, kH}, 0x101, fv, sp, b.buf.data()),
       StatusBadBorderType},
      {ovkiMorphBlackhatBorder_32f_C3R(s.data(), kW * 12, df, kW * 12, {kW, kH}, 0x1000, fv, sp, b.buf.data()),
       StatusBadBorderType},
      {ovkiMorphTophat_8u_C3R_L(nullptr, kW * 3, d.data(), kW * 3, {2147483647, kH}, BorderReplicate, nullptr, wp,
                                w.buf.data()),
       StatusSizeBeyondIntRange},
      {ovkiMorphGradient_8u_C3R_L(nullptr, kW * 3, d.data(), kW * 3, {2147483647, kH}, BorderReplicate, nullptr, wp,
                                  w.buf.data()),
       StatusSizeBeyondIntRange},
      {ovkiMorphGradient_8u_C3R_L(s8.data(), 20, d.data(), kW * 3, {10, kH}, BorderReplicate, nullptr, wp,
                                  w.buf.data()),
       StatusBadStep},
      {ovkiMorphGradient_8u_C3R_L(s8.data(), kW * 3, d.data(), kW * 3, {kW, kH}, BorderConstant, nullptr, wp,
                                  w.buf.data()),
       StatusNullPointer},
      {ovkiMorphGradient_8u_C3R_L(s8.data(), kW * 3, d.data(), kW * 3, {kW, kH}, 0x102, nullptr, wp, w.buf.data()),
       StatusBadBorderType},
      {ovkiMorphGradientBorder_1u_C1R(s8.data(), 1, 0, d.data(), 1, 0, {kW, kH}, BorderMirror, 0, sp, b.buf.data()),
       StatusBadBorderType},
      {ovkiMorphGradientBorder_1u_C1R(s8.data(), 1, -1, d.data(), 1, 0, {kW, kH}, BorderReplicate, 0, sp,
                                      b.buf.data()),
       StatusBadSize},
      {ovkiMorphGradient_1u_C1R_L(s8.data(), 1, 0, d.data(), 1, 0, {kW, kH}, BorderMirror, nullptr, wp, w.buf.data()),
       StatusBadBorderType},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  // A single check after all the calls suffices, because each of them was given d as its
  // destination.
  EXPECT_TRUE(d.unchanged());
  // The in-place refusal of the 16s dilation reaches the gradient.
  std::vector<int16_t> x(kW * kH);
  // Outside the table because it needs a 16s spec. Source and destination are the same pointer
  // with the same step.
  Built b16 = build32<int16_t, 1>(ImageSize{kW, kH}, full, ImageSize{3, 3});
  EXPECT_EQ(ovkiMorphGradientBorder_16s_C1R(x.data(), kW * 2, x.data(), kW * 2, {kW, kH}, BorderReplicate, 0,
                                            reinterpret_cast<const MorphAdvSpec*>(b16.spec.data()), b16.buf.data()),
            StatusInPlaceRefused);
}

}  // namespace
