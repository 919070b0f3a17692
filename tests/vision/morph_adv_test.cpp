// Opening and closing with borders: every type and layout against OpenCV's
// erode then dilate (or the reverse) with the point-reflected mask in the
// second pass, the intermediate isolated and bordered by the kind; the mode
// switch; in place; regions of several column strips; sizes; errors that
// write nothing. Specs and buffers are guarded at exactly the queried sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "vision/morph_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Built;
using ovktest::cvPass;
using ovktest::Mask;
using ovktest::Plane;

// Picks the library function for an operation, pixel type and channel count. One-channel functions
// take the border value itself, so v must point to at least one element; the others take the
// pointer. No branch catches the rest, so instantiate just the combinations listed: 8u and 32f
// with 1, 3 or 4 channels, 16u and 16s with 1.
template <bool kClose, class T, int C>
StatusCode run(const T* s, int ss, T* d, int ds, ImageSize r, int b, const T* v, const MorphAdvSpec* spec,
               uint8_t* buf) {
  if constexpr (kClose == false && std::is_same_v<T, uint8_t> && C == 1)
    return ovkiMorphOpenBorder_8u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == false && std::is_same_v<T, uint8_t> && C == 3)
    return ovkiMorphOpenBorder_8u_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kClose == false && std::is_same_v<T, uint8_t> && C == 4)
    return ovkiMorphOpenBorder_8u_C4R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kClose == false && std::is_same_v<T, uint16_t> && C == 1)
    return ovkiMorphOpenBorder_16u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == false && std::is_same_v<T, int16_t> && C == 1)
    return ovkiMorphOpenBorder_16s_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == false && std::is_same_v<T, float> && C == 1)
    return ovkiMorphOpenBorder_32f_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == false && std::is_same_v<T, float> && C == 3)
    return ovkiMorphOpenBorder_32f_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kClose == false && std::is_same_v<T, float> && C == 4)
    return ovkiMorphOpenBorder_32f_C4R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, uint8_t> && C == 1)
    return ovkiMorphCloseBorder_8u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, uint8_t> && C == 3)
    return ovkiMorphCloseBorder_8u_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, uint8_t> && C == 4)
    return ovkiMorphCloseBorder_8u_C4R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, uint16_t> && C == 1)
    return ovkiMorphCloseBorder_16u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, int16_t> && C == 1)
    return ovkiMorphCloseBorder_16s_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, float> && C == 1)
    return ovkiMorphCloseBorder_32f_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, float> && C == 3)
    return ovkiMorphCloseBorder_32f_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kClose == true && std::is_same_v<T, float> && C == 4)
    return ovkiMorphCloseBorder_32f_C4R(s, ss, d, ds, r, b, v, spec, buf);
}

// Yields through ps and pb the byte counts of the spec and the work buffer, which build allocates
// exactly. Covers the same combinations as run.
template <class T, int C>
StatusCode getSize(ImageSize r, ImageSize m, int* ps, int* pb) {
  if constexpr (std::is_same_v<T, uint8_t> && C == 1) return ovkiMorphAdvGetSize_8u_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, uint8_t> && C == 3) return ovkiMorphAdvGetSize_8u_C3R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, uint8_t> && C == 4) return ovkiMorphAdvGetSize_8u_C4R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, uint16_t> && C == 1) return ovkiMorphAdvGetSize_16u_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, int16_t> && C == 1) return ovkiMorphAdvGetSize_16s_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, float> && C == 1) return ovkiMorphAdvGetSize_32f_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, float> && C == 3) return ovkiMorphAdvGetSize_32f_C3R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, float> && C == 4) return ovkiMorphAdvGetSize_32f_C4R(r, m, ps, pb);
}

template <class T, int C>
StatusCode initSpec(ImageSize r, const uint8_t* mask, ImageSize m, MorphAdvSpec* spec, uint8_t* buf) {
  if constexpr (std::is_same_v<T, uint8_t> && C == 1) return ovkiMorphAdvInit_8u_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, uint8_t> && C == 3) return ovkiMorphAdvInit_8u_C3R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, uint8_t> && C == 4) return ovkiMorphAdvInit_8u_C4R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, uint16_t> && C == 1) return ovkiMorphAdvInit_16u_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, int16_t> && C == 1) return ovkiMorphAdvInit_16s_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, float> && C == 1) return ovkiMorphAdvInit_32f_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, float> && C == 3) return ovkiMorphAdvInit_32f_C3R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, float> && C == 4) return ovkiMorphAdvInit_32f_C4R(r, mask, m, spec, buf);
}

// Mixes full rectangles, some with even sides, with irregular shapes. In the latter two a mask and
// its half turn can differ in anchor or pattern, so a second pass that forgets the reflection is
// caught.
std::vector<Mask> masks() {
  std::vector<Mask> out;
  for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {2, 2}, {4, 1}, {5, 4}, {7, 7}}) out.push_back({w, h, std::vector<uint8_t>(size_t(w) * h, 1)});
  for (int k = 0; k < 5; ++k) {
    // k from 0 to 4 gives masks of 2x5, 3x5, 4x4, 5x4 and 6x3. About 60 percent of the bytes are
    // set, and the first is forced to 1 so that no mask is empty.
    const int w = 2 + k, h = 5 - k / 2;
    std::vector<double> v = ovktest::uniform<double>(size_t(w) * h, 0, 1, 90 + k);
    Mask m{w, h, std::vector<uint8_t>(v.size())};
    for (size_t i = 0; i < v.size(); ++i) m.bytes[i] = v[i] < 0.4 ? 0 : 1;
    m.bytes[0] = 1;
    out.push_back(m);
  }
  out.push_back({5, 5, {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0}});
  return out;
}

// Queries the sizes, allocates guarded blocks of just those sizes and initialises the spec. The
// caller must keep the returned object alive while it uses the spec or buffer pointers. EXPECT is
// used because ASSERT cannot appear in a function that returns a value.
template <class T, int C>
std::unique_ptr<Built> build(ImageSize roi, const Mask& m) {
  int ss = 0, bs = 0;
  EXPECT_EQ((getSize<T, C>(roi, ImageSize{m.w, m.h}, &ss, &bs)), StatusOk);
  auto b = std::unique_ptr<Built>(new Built{ovktest::GuardedBytes(ss), ovktest::GuardedBytes(bs)});
  // One byte is all the initialisation gets, and it is gone when build returns, so the spec must
  // not depend on it afterwards.
  ovktest::GuardedBytes initBuf(1);
  const StatusCode st = initSpec<T, C>(roi, m.bytes.data(), ImageSize{m.w, m.h},
                                       reinterpret_cast<MorphAdvSpec*>(b->spec.data()), initBuf.data());
  EXPECT_EQ(st, StatusOk);
  return b;
}

// Computes the expected pixels: one OpenCV pass chosen by kClose, then the opposite one on its
// output. With reflected set, the second pass uses the mask turned by 180 degrees and the anchor
// moved with it; otherwise both stay as they were. The rows come back tightly packed.
template <bool kClose, class T, int C>
std::vector<T> reference(Plane<T>& p, const Mask& m, int border, const T* value, bool reflected) {
  cv::Mat k(m.h, m.w, CV_8U, const_cast<uint8_t*>(m.bytes.data()));
  const cv::Point a((m.w - 1) / 2, (m.h - 1) / 2);
  cv::Mat kr;
  cv::flip(k, kr, -1);
  // The anchor follows its mask cell through the turn. For width 4 it goes from 1 to 4 - 1 - 1 =
  // 2, while for width 5 it stays at 2, so a mistake here shows on even sides.
  const cv::Point ar(m.w - 1 - a.x, m.h - 1 - a.y);
  cv::Mat src = border == BorderInMemAll ? p.view() : p.isolated();
  cv::Mat mid = cvPass<T>(kClose, src, k, a, border, value, C);
  // The intermediate image has no real neighbours in memory, so BorderInMemAll cannot carry over
  // to the second pass and BorderNeutral takes its place. Other borders keep their low four bits.
  const int second = border == BorderInMemAll ? BorderNeutral : border & 0xF;
  cv::Mat out = reflected ? cvPass<T>(!kClose, mid, kr, ar, second, value, C) : cvPass<T>(!kClose, mid, k, a, second, value, C);
  std::vector<T> v(size_t(p.w) * p.h * C);
  std::memcpy(v.data(), out.ptr(), v.size() * sizeof(T));
  return v;
}

// For each mask, one spec and one buffer serve all the calls: five border kinds, then the other
// mode, then in place. Whatever one call leaves in the buffer must therefore not affect the next.
// The seed advances with each mask, so the pixels change too.
template <bool kClose, class T, int C>
void againstOpenCv(int w, int h, uint64_t seed) {
  for (const Mask& m : masks()) {
    Plane<T> p(w, h, C, 8, seed++, ovktest::kLo<T>, ovktest::kHi<T>);
    const ImageSize roi{w, h};
    auto b = build<T, C>(roi, m);
    const auto* spec = reinterpret_cast<const MorphAdvSpec*>(b->spec.data());
    T value[4];
    // Gives up to four channels 60, 90, 120 and 150, which fit in 8 bits and differ, so a border
    // value applied to the wrong channel shows.
    for (int c = 0; c < C; ++c) value[c] = T(60 + 30 * c);
    for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderNeutral), int(BorderInMemAll)}) {
      SCOPED_TRACE(::testing::Message() << "mask " << m.w << "x" << m.h << " border " << border);
      ovktest::Guarded<T> dst(size_t(w) * h * C);
      ASSERT_EQ((run<kClose, T, C>(p.roi(), p.step(), dst.data(), w * C * int(sizeof(T)), roi, border, value, spec, b->buf.data())), StatusOk);
      ASSERT_EQ(dst.vec(), (reference<kClose, T, C>(p, m, border, value, true)));
    }
    // Mode 1: the second pass uses the mask unturned; mode 0 restores.
    auto* mspec = reinterpret_cast<MorphAdvSpec*>(b->spec.data());
    ASSERT_EQ(ovkiMorphSetMode(1, mspec), StatusOk);
    ovktest::Guarded<T> dst(size_t(w) * h * C);
    ASSERT_EQ((run<kClose, T, C>(p.roi(), p.step(), dst.data(), w * C * int(sizeof(T)), roi, BorderReplicate, value, spec, b->buf.data())), StatusOk);
    EXPECT_EQ(dst.vec(), (reference<kClose, T, C>(p, m, BorderReplicate, value, false)));
    // The in-place comparison uses the reflected reference, so mode 0 must be back first.
    ASSERT_EQ(ovkiMorphSetMode(0, mspec), StatusOk);
    // In place equals separate images.
    std::vector<T> expect = reference<kClose, T, C>(p, m, BorderMirror, value, true);
    cv::Mat iso = p.isolated();
    // Source and destination share pointer and step, so the output replaces the input; expect was
    // computed before that. The memcmp compares bits, which for floats also tells 0 from -0.
    ASSERT_EQ((run<kClose, T, C>(iso.ptr<T>(), int(iso.step), iso.ptr<T>(), int(iso.step), roi, BorderMirror, value, spec, b->buf.data())), StatusOk);
    EXPECT_EQ(std::memcmp(iso.ptr(), expect.data(), expect.size() * sizeof(T)), 0);
  }
}

TEST(MorphOpenClose, Bytes) {
  againstOpenCv<false, uint8_t, 1>(17, 13, 1);
  againstOpenCv<true, uint8_t, 1>(17, 13, 2);
  againstOpenCv<false, uint8_t, 3>(6, 5, 3);
  // The region is narrower than the 7-wide mask: with the anchor at 3, the middle of the three
  // columns reaches past both sides at once.
  againstOpenCv<true, uint8_t, 4>(3, 9, 4);
}
TEST(MorphOpenClose, Integers16) {
  againstOpenCv<false, uint16_t, 1>(11, 9, 5);
  againstOpenCv<true, uint16_t, 1>(11, 9, 6);
  againstOpenCv<false, int16_t, 1>(11, 9, 7);
  againstOpenCv<true, int16_t, 1>(4, 3, 8);
}
TEST(MorphOpenClose, Floats) {
  againstOpenCv<false, float, 1>(13, 7, 9);
  againstOpenCv<true, float, 1>(13, 7, 10);
  againstOpenCv<true, float, 3>(5, 6, 11);
  againstOpenCv<false, float, 4>(8, 4, 12);
}

// Regions wider than one column strip of the streamed integer forms
// (replicated borders, full rectangles), and the same calls in place.
TEST(MorphOpenClose, WideRegions) {
  againstOpenCv<false, uint8_t, 1>(1100, 12, 21);
  againstOpenCv<true, uint8_t, 3>(700, 9, 22);
  againstOpenCv<true, uint16_t, 1>(600, 10, 23);
  // These calls compare the library with itself, in place against separate images; agreement with
  // OpenCV is covered by the calls above. The 37 by 9 region is the narrow counterpart of 1100 by
  // 12.
  for (const ImageSize roi : {ImageSize{1100, 12}, ImageSize{37, 9}}) {
    const Mask m{5, 5, std::vector<uint8_t>(25, 1)};
    Plane<uint8_t> p(roi.width, roi.height, 1, 0, 24);
    auto b = build<uint8_t, 1>(roi, m);
    const auto* spec = reinterpret_cast<const MorphAdvSpec*>(b->spec.data());
    for (int close : {0, 1}) {
      auto fn = close ? ovkiMorphCloseBorder_8u_C1R : ovkiMorphOpenBorder_8u_C1R;
      std::vector<uint8_t> apart(size_t(roi.width) * roi.height);
      ASSERT_EQ(fn(p.roi(), p.step(), apart.data(), roi.width, roi, BorderReplicate, 0, spec, b->buf.data()), StatusOk);
      cv::Mat iso = p.isolated();
      ASSERT_EQ(fn(iso.ptr(), int(iso.step), iso.ptr(), int(iso.step), roi, BorderReplicate, 0, spec, b->buf.data()), StatusOk);
      EXPECT_EQ(std::memcmp(iso.ptr(), apart.data(), apart.size()), 0) << "close " << close << " width " << roi.width;
    }
  }
}

// Opening an opened image again changes nothing, even sides included.
TEST(MorphOpenClose, Idempotent) {
  // Idempotence needs the second pass to use the turned mask with the matching anchor. With this
  // uneven mask and its even sides, an unturned second pass could change the image again.
  const Mask m{4, 2, {1, 1, 0, 1, 0, 1, 1, 1}};
  Plane<uint8_t> p(20, 15, 1, 0, 31);
  auto b = build<uint8_t, 1>({20, 15}, m);
  const auto* spec = reinterpret_cast<const MorphAdvSpec*>(b->spec.data());
  std::vector<uint8_t> once(300), twice(300);
  ASSERT_EQ(ovkiMorphOpenBorder_8u_C1R(p.roi(), p.step(), once.data(), 20, {20, 15}, BorderNeutral, 0, spec, b->buf.data()), StatusOk);
  ASSERT_EQ(ovkiMorphOpenBorder_8u_C1R(once.data(), 20, twice.data(), 20, {20, 15}, BorderNeutral, 0, spec, b->buf.data()), StatusOk);
  EXPECT_EQ(once, twice);
  ASSERT_EQ(ovkiMorphCloseBorder_8u_C1R(p.roi(), p.step(), once.data(), 20, {20, 15}, BorderNeutral, 0, spec, b->buf.data()), StatusOk);
  ASSERT_EQ(ovkiMorphCloseBorder_8u_C1R(once.data(), 20, twice.data(), 20, {20, 15}, BorderNeutral, 0, spec, b->buf.data()), StatusOk);
  EXPECT_EQ(once, twice);
}

TEST(MorphOpenClose, SizesModesAndErrors) {
  int s = 0, bsz = 0, eb = 0, es = 0;
  ASSERT_EQ(ovkiMorphAdvGetSize_8u_C1R({10, 10}, {3, 3}, &s, &bsz), StatusOk);
  ASSERT_EQ(ovkiMorphologyBorderGetSize_8u_C1R({10, 10}, {3, 3}, &es, &eb), StatusOk);
  // The spec size is pinned here and repeated in the allocation below, so a layout change has to
  // touch both. The work buffer is tied to the single-pass query: twice its buffer plus 384 bytes.
  EXPECT_EQ(s, 459);
  EXPECT_EQ(bsz, 2 * eb + 32 * 12);
  EXPECT_EQ(ovkiMorphAdvGetSize_16s_C1R({10, 10}, {3, 3}, nullptr, &bsz), StatusNullPointer);
  EXPECT_EQ(ovkiMorphAdvGetSize_32f_C4R({10, 0}, {3, 3}, &s, &bsz), StatusBadSize);
  ovktest::GuardedBytes spec(459), ibuf(1);
  const uint8_t mask[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  auto* sp = reinterpret_cast<MorphAdvSpec*>(spec.data());
  // Neither failing initialisation, with a null buffer or a zero mask width, may write to the
  // spec.
  spec.snapshot();
  EXPECT_EQ(ovkiMorphAdvInit_8u_C1R({10, 10}, mask, {3, 3}, sp, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMorphAdvInit_8u_C3R({10, 10}, mask, {0, 3}, sp, ibuf.data()), StatusBadSize);
  EXPECT_TRUE(spec.unchanged());
  ASSERT_EQ(ovkiMorphAdvInit_8u_C1R({10, 10}, mask, {3, 3}, sp, ibuf.data()), StatusOk);
  spec.snapshot();
  for (int mode : {2, 3, 6, -1}) EXPECT_EQ(ovkiMorphSetMode(mode, sp), StatusUnsupportedMode);
  EXPECT_EQ(ovkiMorphSetMode(0, nullptr), StatusNullPointer);
  EXPECT_TRUE(spec.unchanged());
  ASSERT_EQ(ovkiMorphSetMode(5, sp), StatusOk);
  // Mode 5 is accepted and stored as 1, although 2, 3, 6 and -1 are refused. The flag is read at
  // byte 24 of the spec, so this check depends on the layout.
  int32_t flag;
  std::memcpy(&flag, spec.data() + 24, 4);
  EXPECT_EQ(flag, 1);
  // Going back to mode 0 must restore the spec byte for byte as initialised, so setting a mode may
  // leave no other trace.
  ASSERT_EQ(ovkiMorphSetMode(0, sp), StatusOk);
  EXPECT_TRUE(spec.unchanged());

  ovktest::GuardedBytes buf(bsz);
  ovktest::Guarded<uint8_t> src(300), dst(300);
  ovktest::Guarded<float> fdst(300);
  // Known contents and a snapshot taken before the calls make a stray write visible.
  dst.fill(5);
  fdst.fill(5);
  dst.snapshot();
  fdst.snapshot();
  buf.snapshot();
  const ImageSize roi{10, 10};
  // The calls run while the array is initialised, in the order listed, and the loop below compares
  // the stored statuses. The null value case also has a width of 0, so the null check must come
  // before the size check. In the step multiple case 42 covers the 40-byte row of ten floats but
  // is not divisible by 4.
  struct Case {
    const char* name;
    StatusCode expect, got;
  } cases[] = {
      {"null dst", StatusNullPointer, ovkiMorphOpenBorder_8u_C1R(src.data(), 10, nullptr, 10, roi, BorderReplicate, 0, sp, buf.data())},
      {"null buffer", StatusNullPointer, ovkiMorphCloseBorder_8u_C1R(src.data(), 10, dst.data(), 10, roi, BorderReplicate, 0, sp, nullptr)},
      {"null value", StatusNullPointer, ovkiMorphOpenBorder_8u_C3R(src.data(), 30, dst.data(), 30, {0, 1}, BorderConstant, nullptr, sp, buf.data())},
      {"size", StatusBadSize, ovkiMorphCloseBorder_8u_C1R(src.data(), 10, dst.data(), 10, {10, 0}, BorderReplicate, 0, sp, buf.data())},
      {"step", StatusBadStep, ovkiMorphOpenBorder_8u_C1R(src.data(), 9, dst.data(), 10, roi, BorderReplicate, 0, sp, buf.data())},
      {"step multiple", StatusStepNotElementMultiple, ovkiMorphOpenBorder_32f_C1R(reinterpret_cast<float*>(src.data()), 42, fdst.data(), 40, {10, 5}, BorderReplicate, 0, sp, buf.data())},
      {"word", StatusBadBorderType, ovkiMorphOpenBorder_8u_C1R(src.data(), 10, dst.data(), 10, roi, 0x1001, 0, sp, buf.data())},
      {"kind", StatusBadBorderType, ovkiMorphCloseBorder_8u_C1R(src.data(), 10, dst.data(), 10, roi, BorderWrap | 0x70, 0, sp, buf.data())},
      {"kind refused by the pass", StatusBadBorderType, ovkiMorphCloseBorder_8u_C1R(src.data(), 10, dst.data(), 10, roi, BorderWrap | 0xF0, 0, sp, buf.data())},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expect) << c.name;
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(fdst.unchanged());
}

}  // namespace
