// Opening and closing of one-bit images and with 64-bit sizes: one-bit
// members equal the 8u opening and closing of the unpacked image (bits
// outside the region unchanged), the 64-bit forms give the bits of the
// 32-bit forms for plain border words, and with in-memory sides they read
// true intermediate values (against OpenCV's erode then dilate with the
// point-reflected mask on the whole image); sizes, Init, modes and errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"
#include "vision/bit_util.h"
#include "vision/morph_util.h"

namespace {

using ovktest::BitDest;
using ovktest::BitImage;
using ovktest::Mask;
using ovktest::Plane;

Mask rect(int w, int h) { return {w, h, std::vector<uint8_t>(size_t(w) * h, 1)}; }
// A cell is 0 where its draw falls below 0.4 and 1 otherwise, so roughly two cells in five are
// empty. The first cell is then forced to 1, so no mask from here is ever without a set cell,
// whatever the draws were.
Mask randomMask(int w, int h, uint64_t seed) {
  std::vector<double> v = ovktest::uniform<double>(size_t(w) * h, 0, 1, seed);
  Mask m{w, h, std::vector<uint8_t>(v.size())};
  for (size_t i = 0; i < v.size(); ++i) m.bytes[i] = v[i] < 0.4 ? 0 : 1;
  m.bytes[0] = 1;
  return m;
}
// Even sides (2x2, 4x1, 5x4, 4x3) matter here because they have no centre cell, so the code must
// settle where the anchor lies. The random masks are there because a full rectangle with odd sides
// looks the same after point reflection and would not show whether the second pass turns the mask.
std::vector<Mask> masks() {
  return {rect(1, 1), rect(3, 3), rect(2, 2), rect(4, 1), rect(5, 4), randomMask(3, 5, 1), randomMask(5, 5, 2),
          randomMask(4, 3, 3)};
}

// Holds one opening or closing record and its work buffer, each in a guarded block whose canaries
// the tests check after the calls. sp() only views the bytes as the record type; the Spec object
// owns them and must outlive each pointer taken from it.
struct Spec {
  ovktest::GuardedBytes spec, buf;
  MorphAdvSpec* sp() { return reinterpret_cast<MorphAdvSpec*>(spec.data()); }
};

// Asks for both sizes first and allocates exactly that many bytes, so a write past the reported
// size lands on a canary. Init takes no work buffer in the 64-bit family; the buffer is only
// handed to the later calls. The checks are EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::unique_ptr<Spec> buildL(ImageSizeL roi, const Mask& m, int type, int channels) {
  int64_t ss = 0, bs = 0;
  EXPECT_EQ(ovkiMorphGetSpecSize_L(roi, {m.w, m.h}, type, channels, &ss), StatusOk);
  EXPECT_EQ(ovkiMorphGetBufferSize_L(roi, {m.w, m.h}, type, channels, &bs), StatusOk);
  std::unique_ptr<Spec> s(new Spec{ovktest::GuardedBytes(size_t(ss)), ovktest::GuardedBytes(size_t(bs))});
  EXPECT_EQ(ovkiMorphInit_L(roi, m.bytes.data(), {m.w, m.h}, type, channels, s->sp()), StatusOk);
  return s;
}

// Picks the 64-bit function at compile time from the operation, pixel type and channel count.
// Exactly one case line survives for a listed combination, and the discarded ones are not
// instantiated, so their pointer types need not match T. A new combination needs its own line here
// and in run32 before wideForms can use it.
template <bool kClose, class T, int C>
StatusCode runL(const T* s, int64_t ss, T* d, int64_t ds, ImageSizeL r, int b, const T* v, const MorphAdvSpec* sp,
                uint8_t* buf) {
// The condition has to be if constexpr: with a plain if, each call would be compiled for every T,
// and passing a float pointer to an 8u function would not compile.
#define OVK_CASE(cl, ty, ch, fn) \
  if constexpr (kClose == cl && std::is_same_v<T, ty> && C == ch) return fn(s, ss, d, ds, r, b, v, sp, buf);
  OVK_CASE(false, uint8_t, 1, ovkiMorphOpen_8u_C1R_L)
  OVK_CASE(false, uint8_t, 3, ovkiMorphOpen_8u_C3R_L)
  OVK_CASE(false, uint8_t, 4, ovkiMorphOpen_8u_C4R_L)
  OVK_CASE(false, uint16_t, 1, ovkiMorphOpen_16u_C1R_L)
  OVK_CASE(false, int16_t, 1, ovkiMorphOpen_16s_C1R_L)
  OVK_CASE(false, float, 1, ovkiMorphOpen_32f_C1R_L)
  OVK_CASE(false, float, 3, ovkiMorphOpen_32f_C3R_L)
  OVK_CASE(false, float, 4, ovkiMorphOpen_32f_C4R_L)
  OVK_CASE(true, uint8_t, 1, ovkiMorphClose_8u_C1R_L)
  OVK_CASE(true, uint8_t, 3, ovkiMorphClose_8u_C3R_L)
  OVK_CASE(true, uint8_t, 4, ovkiMorphClose_8u_C4R_L)
  OVK_CASE(true, uint16_t, 1, ovkiMorphClose_16u_C1R_L)
  OVK_CASE(true, int16_t, 1, ovkiMorphClose_16s_C1R_L)
  OVK_CASE(true, float, 1, ovkiMorphClose_32f_C1R_L)
  OVK_CASE(true, float, 3, ovkiMorphClose_32f_C3R_L)
  OVK_CASE(true, float, 4, ovkiMorphClose_32f_C4R_L)
#undef OVK_CASE
}

// The 32-bit opening or closing (tested against OpenCV) with the same mask.
template <bool kClose, class T, int C>
std::vector<T> run32(const T* s, int ss, int w, int h, int border, const T* v, const Mask& m) {
  // The four-channel 32f size and Init functions serve every type here, the 8u and 16-bit calls
  // included. That layout has the largest pixel of those tested, 4 * 4 = 16 bytes.
  int specBytes = 0, bufBytes = 0;
  const ImageSize roi{w, h}, ms{m.w, m.h};
  EXPECT_EQ(ovkiMorphAdvGetSize_32f_C4R(roi, ms, &specBytes, &bufBytes), StatusOk);
  std::vector<uint8_t> spec(static_cast<size_t>(specBytes)), buf(static_cast<size_t>(bufBytes));
  auto* sp = reinterpret_cast<MorphAdvSpec*>(spec.data());
  EXPECT_EQ(ovkiMorphAdvInit_32f_C4R(roi, m.bytes.data(), ms, sp, buf.data()), StatusOk);
  std::vector<T> out(size_t(w) * h * C);
  // The output is packed, with no gap between rows, so the vector can be compared directly with
  // the packed result of the 64-bit call.
  const int ds = w * C * int(sizeof(T));
  StatusCode st = StatusOk;
// The extra parameter covers a difference in signatures: the one-channel 32-bit functions take the
// border value itself, v[0], while the three- and four-channel ones take a pointer to one value
// per channel.
#define OVK_CASE(cl, ty, ch, fn, val) \
  if constexpr (kClose == cl && std::is_same_v<T, ty> && C == ch) st = fn(s, ss, out.data(), ds, roi, border, val, sp, buf.data());
  OVK_CASE(false, uint8_t, 1, ovkiMorphOpenBorder_8u_C1R, v[0])
  OVK_CASE(false, uint8_t, 3, ovkiMorphOpenBorder_8u_C3R, v)
  OVK_CASE(false, uint8_t, 4, ovkiMorphOpenBorder_8u_C4R, v)
  OVK_CASE(false, uint16_t, 1, ovkiMorphOpenBorder_16u_C1R, v[0])
  OVK_CASE(false, int16_t, 1, ovkiMorphOpenBorder_16s_C1R, v[0])
  OVK_CASE(false, float, 1, ovkiMorphOpenBorder_32f_C1R, v[0])
  OVK_CASE(false, float, 3, ovkiMorphOpenBorder_32f_C3R, v)
  OVK_CASE(false, float, 4, ovkiMorphOpenBorder_32f_C4R, v)
  OVK_CASE(true, uint8_t, 1, ovkiMorphCloseBorder_8u_C1R, v[0])
  OVK_CASE(true, uint8_t, 3, ovkiMorphCloseBorder_8u_C3R, v)
  OVK_CASE(true, uint8_t, 4, ovkiMorphCloseBorder_8u_C4R, v)
  OVK_CASE(true, uint16_t, 1, ovkiMorphCloseBorder_16u_C1R, v[0])
  OVK_CASE(true, int16_t, 1, ovkiMorphCloseBorder_16s_C1R, v[0])
  OVK_CASE(true, float, 1, ovkiMorphCloseBorder_32f_C1R, v[0])
  OVK_CASE(true, float, 3, ovkiMorphCloseBorder_32f_C3R, v)
  OVK_CASE(true, float, 4, ovkiMorphCloseBorder_32f_C4R, v)
#undef OVK_CASE
  EXPECT_EQ(st, StatusOk);
  return out;
}

// One 32-bit erosion (kMax false) or dilation with the mask padded to odd
// sides as the records hold it, or with its point reflection. The result
// has rows of w pixels.
template <bool kMax, class T, int C>
std::vector<T> run32Pass(const T* s, int ss, int w, int h, int border, const T* v, const Mask& m, bool reflect) {
  // Setting the lowest bit rounds an even side up and keeps an odd one: 4 becomes 5, 3 stays 3.
  const int W = m.w | 1, H = m.h | 1;
  std::vector<uint8_t> odd(size_t(W) * H, 0);
  // The added zero column goes on the left and the added zero row on top. For a 4x3 mask W is 5,
  // so cell x moves to x + 1; the centre of the padded mask, column 2, is then column 1 of the
  // original, which is (4 - 1) / 2. Padding on the other side would move the anchor.
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) odd[(y + H - m.h) * W + x + W - m.w] = m.bytes[y * m.w + x];
  // Reversing a row-major array sends cell (x, y) to (W - 1 - x, H - 1 - y), which is the point
  // reflection. It has to follow the padding: with odd sides the centre cell stays in place,
  // whereas an even mask reversed before padding would come out shifted by one cell.
  if (reflect) std::reverse(odd.begin(), odd.end());
  int specBytes = 0, bufBytes = 0;
  const ImageSize roi{w, h}, ms{W, H};
  EXPECT_EQ(ovkiMorphologyBorderGetSize_32f_C4R(roi, ms, &specBytes, &bufBytes), StatusOk);
  std::vector<uint8_t> spec(static_cast<size_t>(specBytes)), buf(static_cast<size_t>(bufBytes));
  auto* sp = reinterpret_cast<MorphologySpec*>(spec.data());
  EXPECT_EQ(ovkiMorphologyBorderInit_32f_C4R(roi, odd.data(), ms, sp, buf.data()), StatusOk);
  std::vector<T> out(size_t(w) * h * C);
  const int ds = w * C * int(sizeof(T));
  const StatusCode st = ovktest::erodeDilate32<kMax, T, C>(s, ss, out.data(), ds, roi, border, v, sp, buf.data());
  EXPECT_EQ(st, StatusOk);
  return out;
}

// Erosion (or dilation) then the other pass with the point-reflected mask
// over the whole image (margin included), cut to the region; with
// secondKind > 0 the intermediate is cut first and bordered by that kind.
template <bool kClose, class T>
std::vector<T> wholeImage(Plane<T>& p, const Mask& m, int secondKind, const T* value) {
  // Same padding as in run32Pass, so both references place the anchor alike.
  const int W = m.w | 1, H = m.h | 1;
  std::vector<uint8_t> padded(size_t(W) * H, 0);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) padded[(y + H - m.h) * W + x + W - m.w] = m.bytes[y * m.w + x];
  cv::Mat k(H, W, CV_8U, padded.data()), kr;
  // Flip code -1 mirrors about both axes, which is the point reflection again.
  cv::flip(k, kr, -1);
  const cv::Point a(W / 2, H / 2);
  // The first pass runs over the margin too, so the intermediate has true values around the
  // region. Replication can only distort pixels near the outer edge of the whole image. With the
  // 5x5 mask each pass reaches 2 pixels, so a margin of 4 or more keeps that distortion out of the
  // region.
  cv::Mat mid = ovktest::cvPass<T>(kClose, p.whole(), k, a, BorderReplicate, value, p.c);
  cv::Mat out;
  if (secondKind > 0) {
    // The clone cuts the intermediate loose from its surroundings. OpenCV filters given a plain
    // sub-matrix may read the parent's pixels beyond the edge, which would defeat the border kind
    // that the second pass is meant to apply.
    cv::Mat cut = mid(cv::Rect(p.m, p.m, p.w, p.h)).clone();
    out = ovktest::cvPass<T>(!kClose, cut, kr, a, secondKind, value, p.c);
  } else {
    // Here the cut comes after the second pass, so that pass reads intermediate values from the
    // margin. The clone also closes the gaps between rows, which the single memcpy below depends
    // on.
    out = ovktest::cvPass<T>(!kClose, mid, kr, a, BorderReplicate, value, p.c)(cv::Rect(p.m, p.m, p.w, p.h)).clone();
  }
  std::vector<T> v(size_t(p.w) * p.h * p.c);
  std::memcpy(v.data(), out.ptr(), v.size() * sizeof(T));
  return v;
}

// Runs every mask against every border word and chooses the reference by the word's bits: the
// 32-bit function for plain kinds, OpenCV on the whole image where all sides are in memory for the
// first pass, and two separate 32-bit passes where only some sides are. The in-place check at the
// end runs once per mask.
template <bool kClose, class T, int C>
void wideForms(int w, int h, uint64_t seed) {
  for (const Mask& m : masks()) {
    Plane<T> p(w, h, C, 8, seed++, ovktest::kLo<T>, ovktest::kHi<T>);
    // Both 16-bit types build their record with Type16s; the signed and unsigned calls then share
    // that kind of record.
    auto s = buildL({w, h}, m, std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, float> ? Type32f : Type16s, C);
    T value[4];
    // The channels get 60, 90, 120 and 150, so a border value applied to the wrong channel changes
    // the result.
    for (int c = 0; c < C; ++c) value[c] = T(60 + 30 * c);
    const int64_t ds = int64_t(w) * C * sizeof(T);
    for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderNeutral), int(BorderInMemAll),
                       0xF2, 0xF0 | BorderMirror, 0xF00 | BorderReplicate, 0xF00 | BorderNeutral,
                       BorderReplicate | BorderInMemLeft | BorderInMemBottom}) {
      SCOPED_TRACE(::testing::Message() << "mask " << m.w << "x" << m.h << " border " << border);
      ovktest::Guarded<T> dst(size_t(w) * h * C);
      ASSERT_EQ((runL<kClose, T, C>(p.roi(), p.step(), dst.data(), ds, {w, h}, border, value, s->sp(), s->buf.data())), StatusOk);
      std::vector<T> expect;
      // Bits 4 to 7 mark sides in memory for the source, and bits 8 to 11 form a second group. A
      // word with neither is a plain kind, which the 32-bit function can answer.
      if ((border & 0xFF0) == 0) {
        expect = run32<kClose, T, C>(p.roi(), p.step(), w, h, border, value, m);
      } else if ((border & 0xF0) == 0xF0) {
        // With all four source sides in memory, the low digit does not affect the expected result:
        // 0xF2 is held to the same image as BorderInMemAll, true intermediate values included.
        expect = wholeImage<kClose>(p, m, 0, value);
      } else if ((border & 0xF0) == 0) {
        // With only the second group set, the source is still read beyond the region, but the
        // intermediate is not: it is cut to the region and bordered by the kind in the low digit.
        expect = wholeImage<kClose>(p, m, border & 0xF, value);
      } else {
        // One side pair in memory: the 32-bit passes over the region widened
        // by the second pass's reach on those sides.
        const int rl = (m.w | 1) / 2, rb = (m.h | 1) / 2;
        // Only the left and bottom sides are in memory, so only they are widened. For the 5x4 mask
        // on a 17x13 region both reaches are 2, giving a 19x15 first pass that starts 2 pixels
        // further left and on the same top row.
        const int ww = w + rl, wh = h + rb;
        std::vector<T> mid = run32Pass<kClose, T, C>(p.roi() - rl * C, p.step(), ww, wh, border, value, m, false);
        // Starting rl pixels into each intermediate row returns to the region's own first column.
        // The second pass then finds real intermediate values to the left and below, and makes up
        // the top and right from the border kind.
        std::vector<T> out = run32Pass<!kClose, T, C>(mid.data() + rl * C, ww * C * int(sizeof(T)), w, h, border, value, m, true);
        expect = out;
      }
      ASSERT_EQ(dst.vec(), expect);
      ASSERT_TRUE(s->spec.canariesIntact() && s->buf.canariesIntact());
    }
    // In place equals separate images.
    cv::Mat iso = p.isolated();
    // The reference is taken before the in-place call, since that call overwrites its own source.
    std::vector<T> expect = run32<kClose, T, C>(p.roi(), p.step(), w, h, BorderReplicate, value, m);
    ASSERT_EQ((runL<kClose, T, C>(iso.ptr<T>(), int64_t(iso.step), iso.ptr<T>(), int64_t(iso.step), {w, h}, BorderReplicate,
                                  value, s->sp(), s->buf.data())),
              StatusOk);
    EXPECT_EQ(std::memcmp(iso.ptr(), expect.data(), expect.size() * sizeof(T)), 0);
  }
}

// Some regions are smaller than the 5-cell mask sides. In the 4x11 region no position of a 5-wide
// mask lies wholly inside, so every output pixel there depends on the border handling.
TEST(MorphOpenCloseWide, EveryTypeAndLayout) {
  wideForms<false, uint8_t, 1>(17, 13, 1);
  wideForms<true, uint8_t, 1>(4, 11, 2);
  wideForms<false, uint8_t, 3>(6, 5, 3);
  wideForms<true, uint8_t, 4>(7, 4, 4);
  wideForms<false, uint16_t, 1>(11, 9, 5);
  wideForms<true, int16_t, 1>(11, 9, 6);
  wideForms<false, float, 1>(13, 7, 7);
  wideForms<true, float, 1>(13, 7, 8);
  wideForms<true, float, 3>(5, 6, 9);
  wideForms<false, float, 4>(8, 4, 10);
}

// One-bit members against the 8u opening and closing of the unpacked image.
std::vector<uint8_t> open8u(bool close, BitImage& img, const Mask& m, int border, uint8_t value) {
  int ss = 0, bs = 0;
  const ImageSize roi{img.w, img.h}, ms{m.w, m.h};
  EXPECT_EQ(ovkiMorphAdvGetSize_8u_C1R(roi, ms, &ss, &bs), StatusOk);
  std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs)), out(size_t(img.w) * img.h);
  auto* sp = reinterpret_cast<MorphAdvSpec*>(spec.data());
  EXPECT_EQ(ovkiMorphAdvInit_8u_C1R(roi, m.bytes.data(), ms, sp, buf.data()), StatusOk);
  const StatusCode st = close ? ovkiMorphCloseBorder_8u_C1R(img.roi8m(), img.pw, out.data(), img.w, roi, border, value, sp, buf.data())
                              : ovkiMorphOpenBorder_8u_C1R(img.roi8m(), img.pw, out.data(), img.w, roi, border, value, sp, buf.data());
  EXPECT_EQ(st, StatusOk);
  return out;
}

// The 8u 64-bit-size form on the unpacked image, for in-memory words.
std::vector<uint8_t> open8uL(bool close, BitImage& img, const Mask& m, int border, uint8_t value) {
  auto s = buildL({img.w, img.h}, m, Type8u, 1);
  std::vector<uint8_t> out(size_t(img.w) * img.h);
  const StatusCode st = close ? ovkiMorphClose_8u_C1R_L(img.roi8m(), img.pw, out.data(), img.w, {img.w, img.h}, border, &value, s->sp(), s->buf.data())
                              : ovkiMorphOpen_8u_C1R_L(img.roi8m(), img.pw, out.data(), img.w, {img.w, img.h}, border, &value, s->sp(), s->buf.data());
  EXPECT_EQ(st, StatusOk);
  return out;
}

// For each region, mask, border word and operation, the one-bit result must match the byte
// reference after packing. The 32-bit form is tried only with words it shares with the 8u
// function; the 64-bit form is tried with the rest as well.
TEST(MorphOpenCloseBit, AgainstBytes) {
  uint64_t seed = 1;
  for (auto [w, h] : {std::pair{29, 9}, {3, 12}, {10, 2}}) {
    for (const Mask& m : masks()) {
      int ss = 0, bs = 0;
      ASSERT_EQ(ovkiMorphAdvGetSize_1u_C1R({w, h}, {m.w, m.h}, &ss, &bs), StatusOk);
      // Init works in ibuf while the calls work in buf, so a record that relied on something Init
      // left in its work buffer would show up as a wrong result.
      ovktest::GuardedBytes spec{size_t(ss)}, buf{size_t(bs)}, ibuf{size_t(bs)};
      auto* sp = reinterpret_cast<MorphAdvSpec*>(spec.data());
      ASSERT_EQ(ovkiMorphAdvInit_1u_C1R({w, h}, m.bytes.data(), {m.w, m.h}, sp, ibuf.data()), StatusOk);
      auto sl = buildL({w, h}, m, Type1u, 1);
      for (int border : {int(BorderReplicate), int(BorderConstant), int(BorderNeutral), int(BorderInMemAll), 0xF00 | BorderReplicate,
                         BorderNeutral | BorderInMemTop | BorderInMemRight}) {
        for (bool close : {false, true}) {
          // Both offsets come from the running seed. Since 3 and 8 share no factor, eight seeds in
          // a row take each of the two through all values 0 to 7, in different orders: seed 1
          // gives 1 and 4, seed 2 gives 2 and 7.
          const int so = int(seed % 8), dof = int((seed * 3 + 1) % 8);
          const uint8_t value = seed % 2 ? 9 : 0;
          ++seed;
          SCOPED_TRACE(::testing::Message() << "mask " << m.w << "x" << m.h << " border " << border << " close " << close
                                            << " roi " << w << "x" << h << " offsets " << so << "," << dof);
          BitImage img(w, h, so, seed);
          // A one-bit border value counts as set when it is nonzero, so 9 corresponds to a byte of
          // 255 in the unpacked image.
          const uint8_t v8 = value != 0 ? 255 : 0;
          if ((border & 0xFF0) == 0 || border == BorderInMemAll) {
            const std::vector<uint8_t> want = open8u(close, img, m, border, v8);
            BitDest d(w, h, dof, seed + 5);
            const StatusCode st = close ? ovkiMorphCloseBorder_1u_C1R(img.roiBits(), img.step, so, d.roi(), d.step, dof, {w, h}, border, value, sp, buf.data())
                                        : ovkiMorphOpenBorder_1u_C1R(img.roiBits(), img.step, so, d.roi(), d.step, dof, {w, h}, border, value, sp, buf.data());
            ASSERT_EQ(st, StatusOk);
            EXPECT_EQ(d.bits, d.expect(want));
          }
          if (border == BorderInMemAll) continue;  // the 32-bit meaning differs from the 64-bit one
          // The 64-bit form: steps of at least a byte per pixel.
          const std::vector<uint8_t> want = (border & 0xFF0) == 0 ? open8u(close, img, m, border, v8) : open8uL(close, img, m, border, v8);
          BitDest d(w, h, dof, seed + 6);
          // The 64-bit form refuses a step below the region width in bytes, although the packed
          // bits need far less. A 29-pixel row therefore gets at least 29 bytes, and the packed
          // rows are copied in at that wider spacing.
          const int64_t bigStep = std::max<int64_t>(w, d.step);
          std::vector<uint8_t> wideDst(size_t(bigStep) * h);
          for (int y = 0; y < h; ++y) std::memcpy(wideDst.data() + y * bigStep, d.bits.data() + y * d.step, size_t(d.step));
          // All ph rows are respaced, not only those of the region, because the in-memory words
          // read the rows above and below it.
          std::vector<uint8_t> srcWide(size_t(std::max(img.step, w)) * img.ph);
          const int sstep = std::max(img.step, w);
          for (int y = 0; y < img.ph; ++y) std::memcpy(srcWide.data() + size_t(y) * sstep, img.packed.data() + size_t(y) * img.step, size_t(img.step));
          // Skips the margin rows and the leading bytes of a row to reach the byte from which the
          // offset so is counted.
          const uint8_t* s = srcWide.data() + size_t(ovktest::kMargin) * sstep + ovktest::kLead;
          const StatusCode st = close ? ovkiMorphClose_1u_C1R_L(s, sstep, so, wideDst.data() + 1, bigStep, dof, {w, h}, border, &value, sl->sp(), sl->buf.data())
                                      : ovkiMorphOpen_1u_C1R_L(s, sstep, so, wideDst.data() + 1, bigStep, dof, {w, h}, border, &value, sl->sp(), sl->buf.data());
          ASSERT_EQ(st, StatusOk);
          std::vector<uint8_t> got(d.bits.size());
          // Brings the rows back to the packed spacing, so the bits around the region can be
          // compared along with the result.
          for (int y = 0; y < h; ++y) std::memcpy(got.data() + y * d.step, wideDst.data() + y * bigStep, size_t(d.step));
          EXPECT_EQ(got, d.expect(want));
          ASSERT_TRUE(sl->buf.canariesIntact() && buf.canariesIntact());
        }
      }
    }
  }
}

// Mode 1: the second pass uses the mask itself, not its reflection; mode 0
// restores the reflection.
TEST(MorphOpenCloseWide, ModeSwitchChangesTheSecondPass) {
  // This diagonal equals its own point reflection as a 4x3 array, so the two modes differ only
  // through the padding. Padded to 5x3 its rows are 01100, 00110, 00011; reversed they are 11000,
  // 01100, 00110, the same shape one column to the left.
  const Mask m{4, 3, {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1}};
  Plane<uint8_t> p(19, 11, 1, 8, 5);
  auto s = buildL({19, 11}, m, Type8u, 1);
  const uint8_t v = 0;
  // Mode 1 comes first and mode 0 second on one record, so the second round also shows that the
  // switch can be undone without a new Init.
  for (int mode : {1, 0}) {
    ASSERT_EQ(ovkiMorphSetMode_L(mode, s->sp()), StatusOk);
    std::vector<uint8_t> got(19 * 11);
    ASSERT_EQ(ovkiMorphOpen_8u_C1R_L(p.roi(), p.step(), got.data(), 19, {19, 11}, BorderReplicate, &v, s->sp(), s->buf.data()),
              StatusOk);
    const std::vector<uint8_t> mid = run32Pass<false, uint8_t, 1>(p.roi(), p.step(), 19, 11, BorderReplicate, &v, m, false);
    const std::vector<uint8_t> want = run32Pass<true, uint8_t, 1>(mid.data(), 19, 19, 11, BorderReplicate, &v, m, mode == 0);
    EXPECT_EQ(got, want) << mode;
  }
}

TEST(MorphOpenCloseWide, SizesInitAndModes) {
  int64_t s = 0, e = 0, b = 0;
  ASSERT_EQ(ovkiMorphGetSpecSize_L({10, 10}, {3, 3}, Type8u, 1, &s), StatusOk);
  ASSERT_EQ(ovkiErodeGetSpecSize_L({14, 14}, {3, 3}, &e), StatusOk);
  // The size is a 64-byte head, two erosion records for the region widened by 4, and 9 bytes for
  // the 3x3 mask.
  EXPECT_EQ(s, 2 * e + 9 + 64);
  ASSERT_EQ(ovkiMorphGetBufferSize_L({10, 10}, {3, 3}, Type32f, 3, &b), StatusOk);
  int64_t b1 = 0, b2 = 0, b3 = 0;
  ovkiErodeGetBufferSize_L({10, 10}, {3, 3}, Type32f, 3, &b1);
  ovkiErodeGetBufferSize_L({12, 12}, {3, 3}, Type32f, 3, &b2);
  ovkiErodeGetBufferSize_L({14, 14}, {3, 3}, Type32f, 3, &b3);
  // The buffer holds an intermediate image of 14 rows and two copies of the largest erosion
  // buffer. A row of 14 pixels at 12 bytes is 168 bytes, rounded up to a multiple of 32, which
  // gives 192.
  EXPECT_EQ(b, 14 * ((12 * 14 + 31) / 32 * 32) + 2 * std::max({b1, b2, b3}));
  EXPECT_EQ(ovkiMorphGetSpecSize_L({10, 10}, {3, 3}, Type8u, 1, nullptr), StatusNullPointer);
  // The type 2 is refused as well, as the buffer call below shows, so this fixes the order: size
  // before type.
  EXPECT_EQ(ovkiMorphGetSpecSize_L({10, 0}, {3, 3}, 2, 1, &s), StatusBadSize);
  EXPECT_EQ(ovkiMorphGetSpecSize_L({INT32_MAX, 4}, {3, 3}, Type8u, 1, &s), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiMorphGetBufferSize_L({10, 10}, {3, 3}, 2, 1, &b), StatusBadDataType);
  EXPECT_EQ(ovkiMorphGetBufferSize_L({10, 10}, {3, 3}, Type8u, 2, &b), StatusBadChannelLayout);
  ovktest::GuardedBytes spec(size_t(2 * e + 9 + 64));
  auto* sp = reinterpret_cast<MorphAdvSpec*>(spec.data());
  const uint8_t mask[9] = {1, 2, 0, 0, 1, 0, 0, 3, 1};
  spec.snapshot();
  // The mask is null here too, yet the range error wins; the next line gives the null error once
  // the region is in range.
  EXPECT_EQ(ovkiMorphInit_L({int64_t(1) << 31, 10}, nullptr, {3, 3}, Type8u, 1, sp), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiMorphInit_L({10, 10}, nullptr, {3, 3}, Type8u, 1, sp), StatusNullPointer);
  EXPECT_EQ(ovkiMorphInit_L({10, 10}, mask, {3, 0}, Type8u, 1, sp), StatusBadSize);
  EXPECT_EQ(ovkiMorphInit_L({10, 10}, mask, {3, 3}, 2, 1, sp), StatusBadDataType);
  EXPECT_EQ(ovkiMorphInit_L({10, 10}, mask, {3, 3}, Type8u, 2, sp), StatusBadChannelLayout);
  EXPECT_TRUE(spec.unchanged());
  ASSERT_EQ(ovkiMorphInit_L({10, 10}, mask, {3, 3}, Type16s, 4, sp), StatusOk);
  ASSERT_TRUE(spec.canariesIntact());
  // The turned mask after the two records.
  int64_t s2 = 0;
  ovkiErodeGetSpecSize_L({12, 12}, {3, 3}, &s2);
  // The mask bytes in reverse order. The 2 and the 3 change places and keep their values, so the
  // bytes are stored as given and not reduced to 0 and 1.
  const uint8_t turned[9] = {1, 3, 0, 0, 1, 0, 0, 2, 1};
  EXPECT_EQ(std::memcmp(spec.data() + 64 + 2 * s2, turned, 9), 0);
  spec.snapshot();
  for (int mode : {2, 3, 6}) EXPECT_EQ(ovkiMorphSetMode_L(mode, sp), StatusUnsupportedMode);
  EXPECT_EQ(ovkiMorphSetMode_L(0, nullptr), StatusNullPointer);
  EXPECT_TRUE(spec.unchanged());
  // Mode 5 is accepted and stores the flag 1, which sits right after three 8-byte pointers, at
  // byte 24. The second pointer then equals the first. Mode 0 must put both back, so that the
  // record matches the snapshot taken after Init byte for byte.
  ASSERT_EQ(ovkiMorphSetMode_L(5, sp), StatusOk);
  int32_t flag = 0;
  std::memcpy(&flag, spec.data() + 24, 4);
  EXPECT_EQ(flag, 1);
  uint8_t* ptr[3];
  std::memcpy(ptr, spec.data(), sizeof ptr);
  EXPECT_EQ(ptr[1], ptr[0]);
  ASSERT_EQ(ovkiMorphSetMode_L(0, sp), StatusOk);
  EXPECT_TRUE(spec.unchanged());
}

TEST(MorphOpenCloseWide, ErrorsWriteNothing) {
  // One 32f four-channel record serves the 8u, 32f and one-bit calls below, since each of them has
  // to be refused because of its arguments.
  auto s = buildL({10, 10}, rect(3, 3), Type32f, 4);
  const MorphAdvSpec* sp = s->sp();
  uint8_t* buf = s->buf.data();
  ovktest::Guarded<uint8_t> src(640), dst(640);
  ovktest::Guarded<float> fsrc(100), fdst(100);
  dst.fill(5);
  fdst.fill(5);
  dst.snapshot();
  fdst.snapshot();
  const ImageSizeL roi{10, 10};
  const uint8_t v = 1;
  // The calls run while this array is being filled, so by the time the loop starts all of them
  // have been made and one check of the destinations covers them all. Several cases break two
  // rules at once to fix which is reported: a null value beats a zero size, and with offset -1 and
  // a short step the 32-bit one-bit opening reports the offset while the closing reports the step.
  struct Case {
    const char* name;
    StatusCode expect, got;
  } cases[] = {
      {"null", StatusNullPointer, ovkiMorphOpen_8u_C1R_L(src.data(), 10, nullptr, 10, roi, BorderReplicate, &v, sp, buf)},
      {"value before size", StatusNullPointer, ovkiMorphClose_8u_C1R_L(src.data(), 10, dst.data(), 10, {0, 0}, BorderConstant, nullptr, sp, buf)},
      {"size", StatusBadSize, ovkiMorphOpen_32f_C1R_L(fsrc.data(), 40, fdst.data(), 40, {10, 0}, BorderReplicate, nullptr, sp, buf)},
      {"range", StatusSizeBeyondIntRange, ovkiMorphOpen_8u_C1R_L(src.data(), 1, dst.data(), 1, {int64_t(1) << 31, 1}, BorderReplicate, nullptr, sp, buf)},
      {"step", StatusBadStep, ovkiMorphOpen_8u_C3R_L(src.data(), 29, dst.data(), 30, roi, BorderReplicate, nullptr, sp, buf)},
      {"multiple", StatusStepNotElementMultiple, ovkiMorphClose_32f_C1R_L(fsrc.data(), 42, fdst.data(), 40, {10, 2}, BorderReplicate, nullptr, sp, buf)},
      {"word", StatusBadBorderType, ovkiMorphOpen_8u_C1R_L(src.data(), 10, dst.data(), 10, roi, 0x1001, nullptr, sp, buf)},
      {"kind", StatusBadBorderType, ovkiMorphOpen_8u_C1R_L(src.data(), 10, dst.data(), 10, roi, 0xB2, nullptr, sp, buf)},
      {"kind with group2", StatusBadBorderType, ovkiMorphOpen_8u_C1R_L(src.data(), 10, dst.data(), 10, roi, 0x1F2 & ~0x10, nullptr, sp, buf)},
      {"limit", StatusSizeBeyondIntRange, ovkiMorphClose_8u_C1R_L(src.data(), INT32_MAX, dst.data(), INT32_MAX, {INT32_MAX, 1}, BorderReplicate, nullptr, sp, buf)},
      {"1u null value", StatusNullPointer, ovkiMorphOpen_1u_C1R_L(src.data(), 10, 0, dst.data(), 10, 0, {0, 1}, BorderConstant, nullptr, sp, buf)},
      {"1u step a byte per pixel", StatusBadStep, ovkiMorphOpen_1u_C1R_L(src.data(), 9, 0, dst.data(), 10, 0, roi, BorderReplicate, nullptr, sp, buf)},
      {"1u wrap", StatusBadBorderType, ovkiMorphClose_1u_C1R_L(src.data(), 10, 0, dst.data(), 10, 0, roi, BorderWrap, nullptr, sp, buf)},
      {"1u mirror in the pass", StatusBadBorderType, ovkiMorphClose_1u_C1R_L(src.data(), 10, 0, dst.data(), 10, 0, roi, BorderMirror, nullptr, sp, buf)},
      {"1u 32-bit open offset first", StatusBadSize, ovkiMorphOpenBorder_1u_C1R(src.data(), 1, -1, dst.data(), 2, 0, {10, 10}, BorderReplicate, 0, sp, buf)},
      {"1u 32-bit close step first", StatusBadStep, ovkiMorphCloseBorder_1u_C1R(src.data(), 1, -1, dst.data(), 2, 0, {10, 10}, BorderReplicate, 0, sp, buf)},
      {"1u 32-bit mirror", StatusBadBorderType, ovkiMorphOpenBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, {10, 10}, BorderMirror | 0xF0, 0, sp, buf)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expect) << c.name;
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(fdst.unchanged());
  int ss = 0, bs = 0;
  EXPECT_EQ(ovkiMorphAdvGetSize_1u_C1R({10, 10}, {3, 3}, nullptr, &bs), StatusNullPointer);
  EXPECT_EQ(ovkiMorphAdvGetSize_1u_C1R({10, 0}, {3, 3}, &ss, &bs), StatusBadSize);
  // The destination stands in as the record, so the check after it proves that a refused Init
  // wrote nothing.
  EXPECT_EQ(ovkiMorphAdvInit_1u_C1R({10, 10}, nullptr, {3, 3}, reinterpret_cast<MorphAdvSpec*>(dst.data()), buf), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
}

}  // namespace
