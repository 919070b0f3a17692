// Erosion and dilation with 64-bit sizes: record and buffer sizes, the
// record's layout, every type and layout bit for bit against the 32-bit
// forms (which are tested against OpenCV) and against OpenCV directly, the
// folded second flag group, exact guarded buffers, and every error with
// nothing written.
#include <gtest/gtest.h>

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
#include "vision/morph_util.h"

namespace {

using ovktest::Mask;
using ovktest::Plane;

// Resolves to one 64-bit entry point at compile time: each OVK_CASE is an if constexpr on kMax, T
// and C, so only the matching call is instantiated. The C1 forms take the border value by pointer
// here, like C3 and C4, where the 32-bit dispatcher passes v[0] for one channel.
template <bool kMax, class T, int C>
StatusCode runL(const T* s, int64_t ss, T* d, int64_t ds, ImageSizeL r, int b, const T* v, const ErodeDilateSpecL* sp,
                uint8_t* buf) {
#define OVK_CASE(op, mx, ty, ch, fn) \
  if constexpr (kMax == mx && std::is_same_v<T, ty> && C == ch) return fn(s, ss, d, ds, r, b, v, sp, buf);
  OVK_CASE(E, false, uint8_t, 1, ovkiErode_8u_C1R_L)
  OVK_CASE(E, false, uint8_t, 3, ovkiErode_8u_C3R_L)
  OVK_CASE(E, false, uint8_t, 4, ovkiErode_8u_C4R_L)
  OVK_CASE(E, false, uint16_t, 1, ovkiErode_16u_C1R_L)
  OVK_CASE(E, false, int16_t, 1, ovkiErode_16s_C1R_L)
  OVK_CASE(E, false, float, 1, ovkiErode_32f_C1R_L)
  OVK_CASE(E, false, float, 3, ovkiErode_32f_C3R_L)
  OVK_CASE(E, false, float, 4, ovkiErode_32f_C4R_L)
  OVK_CASE(D, true, uint8_t, 1, ovkiDilate_8u_C1R_L)
  OVK_CASE(D, true, uint8_t, 3, ovkiDilate_8u_C3R_L)
  OVK_CASE(D, true, uint8_t, 4, ovkiDilate_8u_C4R_L)
  OVK_CASE(D, true, uint16_t, 1, ovkiDilate_16u_C1R_L)
  OVK_CASE(D, true, int16_t, 1, ovkiDilate_16s_C1R_L)
  OVK_CASE(D, true, float, 1, ovkiDilate_32f_C1R_L)
  OVK_CASE(D, true, float, 3, ovkiDilate_32f_C3R_L)
  OVK_CASE(D, true, float, 4, ovkiDilate_32f_C4R_L)
#undef OVK_CASE
}

// Type code passed to the buffer size query. Whatever is not one of the three integer types falls
// through to Type32f, so another element type needs its own branch here.
template <class T>
constexpr int kType = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, uint16_t> ? Type16u
                                                        : std::is_same_v<T, int16_t>   ? Type16s
                                                                                       : Type32f;

// Owns one initialized record and its work buffer for the length of the calls. The record holds
// absolute addresses into its own bytes, as SizesAndLayout reads back, so the storage must stay
// where it was when Init ran.
struct BuiltL {
  ovktest::GuardedBytes spec, buf;
  const ErodeDilateSpecL* sp() { return reinterpret_cast<const ErodeDilateSpecL*>(spec.data()); }
};

// Runs the sequence a caller needs: query both sizes, allocate, then initialize the record in
// place. dilateNames picks the Dilate-named entry points; the default Erode-named ones also build
// the records that sameAs32 hands to dilations. The heap object keeps its address when the pointer
// is returned.
std::unique_ptr<BuiltL> buildL(ImageSizeL roi, const Mask& m, int type, int channels, bool dilateNames = false) {
  int64_t ss = 0, bs = 0;
  const ImageSizeL ms{m.w, m.h};
  // EXPECT rather than ASSERT, because a fatal gtest assertion can only be used in a function
  // returning void.
  EXPECT_EQ(dilateNames ? ovkiDilateGetSpecSize_L(roi, ms, &ss) : ovkiErodeGetSpecSize_L(roi, ms, &ss), StatusOk);
  EXPECT_EQ(dilateNames ? ovkiDilateGetBufferSize_L(roi, ms, type, channels, &bs)
                        : ovkiErodeGetBufferSize_L(roi, ms, type, channels, &bs),
            StatusOk);
  // Both blocks get exactly the reported byte counts with no slack, so that a size reported too
  // small can show up in the canary check of sameAs32.
  auto b = std::unique_ptr<BuiltL>(new BuiltL{ovktest::GuardedBytes(size_t(ss)), ovktest::GuardedBytes(size_t(bs))});
  auto* sp = reinterpret_cast<ErodeDilateSpecL*>(b->spec.data());
  EXPECT_EQ(dilateNames ? ovkiDilateInit_L(roi, m.bytes.data(), ms, sp) : ovkiErodeInit_L(roi, m.bytes.data(), ms, sp),
            StatusOk);
  return b;
}

// The 32-bit form of the same call.
template <bool kMax, class T, int C>
std::vector<T> run32(const T* s, int ss, int w, int h, int border, const T* v, const Mask& m) {
  // One record and buffer size serve every T and C: they are asked for 32f with four channels,
  // whose 16-byte pixel is the widest of the layouts under test.
  int specBytes = 0, bufBytes = 0;
  const ImageSize roi{w, h}, ms{m.w, m.h};
  EXPECT_EQ(ovkiMorphologyBorderGetSize_32f_C4R(roi, ms, &specBytes, &bufBytes), StatusOk);
  std::vector<uint8_t> spec(static_cast<size_t>(specBytes)), buf(static_cast<size_t>(bufBytes));
  auto* sp = reinterpret_cast<MorphologySpec*>(spec.data());
  EXPECT_EQ(ovkiMorphologyBorderInit_32f_C4R(roi, m.bytes.data(), ms, sp, buf.data()), StatusOk);
  std::vector<T> out(size_t(w) * h * C);
  // Rows are packed without padding, the same step the 64-bit call gets for its destination, so
  // the two results can be compared as whole vectors.
  const int ds = w * C * int(sizeof(T));
  const StatusCode st = ovktest::erodeDilate32<kMax, T, C>(s, ss, out.data(), ds, roi, border, v, sp, buf.data());
  EXPECT_EQ(st, StatusOk);
  return out;
}

Mask rect(int w, int h) { return {w, h, std::vector<uint8_t>(size_t(w) * h, 1)}; }
// Clears about half of the cells. The set ones get different nonzero bytes, 1 + i % 200 (cell 7
// gets 8), so a form that accepts only 1 or 255 as set would give another result.
Mask randomMask(int w, int h, uint64_t seed) {
  std::vector<double> v = ovktest::uniform<double>(size_t(w) * h, 0, 1, seed);
  Mask m{w, h, std::vector<uint8_t>(v.size())};
  for (size_t i = 0; i < v.size(); ++i) m.bytes[i] = v[i] < 0.5 ? 0 : uint8_t(1 + i % 200);
  return m;
}

// Covers a single cell, odd and even sides, a lone column, masks with holes and, last, a mask with
// no cell set. The even sides matter for the anchor, which cannot lie in the exact middle.
std::vector<Mask> masks() {
  return {rect(1, 1), rect(3, 3), rect(4, 2), rect(7, 7), rect(1, 5), randomMask(5, 5, 3), randomMask(6, 3, 4),
          Mask{3, 3, std::vector<uint8_t>(9, 0)}};
}

// Same bits as the 32-bit form for every border word, with the second flag
// group folded onto the first; the plain words also against OpenCV.
template <bool kMax, class T, int C>
void sameAs32(int w, int h, uint64_t seed) {
  for (const Mask& m : masks()) {
    // The seed moves on with each mask, so one call of sameAs32 uses eight consecutive seeds and
    // no two masks see the same data.
    Plane<T> p(w, h, C, 8, seed++, ovktest::kLo<T>, ovktest::kHi<T>);
    auto b = buildL({w, h}, m, kType<T>, C);
    T value[4];
    // Gives 20, 50, 80 and 110, a different value per channel, so a border value taken from the
    // wrong channel changes the result.
    for (int c = 0; c < C; ++c) value[c] = T(20 + 30 * c);
    // Plain kinds come first, then all sides in memory through either flag group, then mixed
    // words. The last word carries bit 0x1000, which belongs to neither group and must make no
    // difference.
    for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderNeutral),
                       int(BorderInMemAll), 0xF00, BorderReplicate | BorderInMemTop | BorderInMemRight,
                       BorderConstant | BorderInMemLeft2 | BorderInMemBottom, BorderMirror | 0x1000 | BorderInMemTop2}) {
      SCOPED_TRACE(::testing::Message() << "mask " << m.w << "x" << m.h << " border " << border);
      ovktest::Guarded<T> dst(size_t(w) * h * C);
      // The call stands in extra parentheses because the commas of its template arguments would
      // otherwise split the macro's arguments.
      ASSERT_EQ((runL<kMax, T, C>(p.roi(), p.step(), dst.data(), int64_t(w) * C * sizeof(T), {w, h}, border, value,
                                  b->sp(), b->buf.data())),
                StatusOk);
      // Moves bits 8 to 11 down onto bits 4 to 7 and keeps the low byte: 0xF00 becomes 0xF0. Bit
      // 0x1000 lands on 0x100 and is masked away, so the 32-bit form never sees it.
      const int folded = (border & 0xFF) | ((border >> 4) & 0xF0);
      EXPECT_EQ(dst.vec(), (run32<kMax, T, C>(p.roi(), p.step(), w, h, folded, value, m)));
      // OpenCV is asked only when no side is read from memory. The 1x1 mask is left out, and the
      // size test must come first because that mask has no bytes[1]. The test of bytes[1] leaves
      // out the empty mask, and also a random one whose second cell is clear.
      if ((border & 0xFF0) == 0 && m.w * m.h > 1 && m.bytes[1] != 0) {
        // The kernel header borrows the mask's bytes without copying them. The const_cast only
        // satisfies the constructor's pointer type, as the filter just reads its kernel.
        cv::Mat kernel(m.h, m.w, CV_8U, const_cast<uint8_t*>(m.bytes.data()));
        // The anchor is given explicitly because it rounds down: a 4x2 mask gets (1, 0), while
        // OpenCV's default centre would be (2, 1).
        cv::Mat out = ovktest::cvPass<T>(kMax, p.isolated(), kernel, cv::Point((m.w - 1) / 2, (m.h - 1) / 2),
                                         border & 0xF, value, C);
        // Compares bits, so 0.0 and -0.0 would differ here though the vector comparison above
        // takes them as equal. One memcmp is enough because both images are packed without row
        // padding.
        EXPECT_EQ(std::memcmp(out.ptr(), dst.data(), dst.size() * sizeof(T)), 0);
      }
      // Checked after every border word, so an overrun is reported with the mask and border of the
      // trace that caused it.
      ASSERT_TRUE(b->spec.canariesIntact() && b->buf.canariesIntact());
    }
  }
}

// Regions 3 or 4 pixels wide are narrower than the 7x7 mask, so one output pixel can need border
// on the left and the right at once.
TEST(MorphWide, EveryTypeAndLayout) {
  sameAs32<false, uint8_t, 1>(21, 13, 1);
  sameAs32<true, uint8_t, 1>(3, 20, 2);
  sameAs32<false, uint8_t, 3>(9, 6, 3);
  sameAs32<true, uint8_t, 4>(7, 5, 4);
  sameAs32<false, uint16_t, 1>(17, 9, 5);
  sameAs32<true, uint16_t, 1>(4, 4, 6);
  sameAs32<false, int16_t, 1>(17, 9, 7);
  sameAs32<true, int16_t, 1>(12, 3, 8);
  sameAs32<false, float, 1>(19, 11, 9);
  sameAs32<true, float, 1>(19, 11, 10);
  sameAs32<true, float, 3>(6, 7, 11);
  sameAs32<false, float, 4>(5, 8, 12);
}

TEST(MorphWide, SizesAndLayout) {
  struct Case {
    ImageSizeL roi, mask;
    // In the three 8u rows the record takes 16 + (5W + 4)H + 160 bytes plus the buffer size. For
    // the 3x3 mask that is 16 + 57 + 160 + 788 = 1021.
    int type, channels;
    int64_t spec, buf;
  } cases[] = {{{10, 10}, {3, 3}, Type8u, 1, 1021, 788},
               {{100, 50}, {5, 7}, Type32f, 3, 7699, 19936},
               {{4, 4}, {5, 5}, Type8u, 1, 1801, 1480},
               {{640, 480}, {1, 1}, Type8u, 1, 5353, 5168}};
  for (const Case& c : cases) {
    int64_t s = 0, b = 0, s2 = 0, b2 = 0;
    ASSERT_EQ(ovkiErodeGetSpecSize_L(c.roi, c.mask, &s), StatusOk);
    ASSERT_EQ(ovkiErodeGetBufferSize_L(c.roi, c.mask, c.type, c.channels, &b), StatusOk);
    // The Dilate-named queries must report the same numbers, which lets a record built under one
    // name serve the other operation.
    ASSERT_EQ(ovkiDilateGetSpecSize_L(c.roi, c.mask, &s2), StatusOk);
    ASSERT_EQ(ovkiDilateGetBufferSize_L(c.roi, c.mask, c.type, c.channels, &b2), StatusOk);
    EXPECT_EQ(s, c.spec);
    EXPECT_EQ(b, c.buf);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(b2, b);
  }
  // A 2x2 mask: the general record holds the padded 3x3 copy and class
  // word 0x18; the one-bit record the mask unpadded with anchor (0, 0).
  auto b = buildL({10, 10}, rect(2, 2), Type8u, 1, true);
  const uint8_t* base = b->spec.data();
  uint8_t* general = nullptr;
  uint8_t* binary = nullptr;
  // The record starts with two 8-byte pointers, to the general and the one-bit record. They are
  // copied out with memcpy, which needs neither alignment nor a matching type at that place.
  std::memcpy(&general, base, 8);
  std::memcpy(&binary, base + 8, 8);
  EXPECT_EQ(general, base + 16);
  // The general record for the padded 3x3 mask takes 19 * 3 + 160 = 217 bytes, so the one-bit
  // record begins 233 bytes from the base.
  EXPECT_EQ(binary, base + 16 + (5 * 3 + 4) * 3 + 160);
  int64_t W = 0, H = 0;
  int32_t cls = 0, ax = -1, ay = -1;
  std::memcpy(&W, general + 8, 8);
  std::memcpy(&H, general + 16, 8);
  std::memcpy(&cls, general + 56, 4);
  EXPECT_EQ(W, 3);
  EXPECT_EQ(H, 3);
  EXPECT_EQ(cls, 0x18);
  // Set cells are stored as 0xFF. The padding is a clear first row and column, which puts the 2x2
  // mask's cell (0, 0) at the centre of the 3x3 copy, the same anchor the one-bit record stores.
  const uint8_t copy[9] = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(general + 160, copy, 9), 0);
  std::memcpy(&ax, binary + 56, 4);
  std::memcpy(&ay, binary + 60, 4);
  EXPECT_EQ(ax, 0);
  EXPECT_EQ(ay, 0);
}

TEST(MorphWide, QueryAndInitErrors) {
  // The 7s are markers: a refused query must leave its output alone, which is checked before the
  // one successful query overwrites b.
  int64_t s = 7, b = 7;
  EXPECT_EQ(ovkiErodeGetSpecSize_L({4, 4}, {3, 3}, nullptr), StatusNullPointer);
  // Several arguments are bad at once, which fixes the order of the checks: the query reports the
  // range error ahead of the zero sizes. Init, further down, reports a zero mask height ahead of
  // an oversized region.
  EXPECT_EQ(ovkiErodeGetSpecSize_L({int64_t(1) << 31, 0}, {3, 0}, &s), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiErodeGetSpecSize_L({4, 4}, {3, 0}, &s), StatusBadSize);
  EXPECT_EQ(ovkiErodeGetBufferSize_L({4, 4}, {3, 3}, Type8u, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiErodeGetBufferSize_L({4, int64_t(1) << 31}, {3, 3}, Type8u, 1, &b), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiErodeGetBufferSize_L({0, 4}, {3, 3}, Type8u, 1, &b), StatusBadSize);
  EXPECT_EQ(ovkiErodeGetBufferSize_L({4, 4}, {3, 3}, Type32s, 1, &b), StatusBadDataType);
  EXPECT_EQ(ovkiErodeGetBufferSize_L({4, 4}, {3, 3}, Type8u, 9, &b), StatusBadChannelLayout);
  EXPECT_EQ(ovkiDilateGetBufferSize_L({4, 4}, {3, 3}, Type8u, 2, &b), StatusBadChannelLayout);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(ovkiErodeGetBufferSize_L({4, 4}, {3, 3}, Type1u, 1, &b), StatusOk);
  // 1021 bytes is the record size SizesAndLayout expects for a 3x3 mask on a 10x10 region. The
  // snapshot must precede the Init calls, since unchanged() compares against it.
  ovktest::GuardedBytes spec(1021);
  spec.snapshot();
  auto* sp = reinterpret_cast<ErodeDilateSpecL*>(spec.data());
  const uint8_t mask[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(ovkiErodeInit_L({4, 4}, nullptr, {3, 3}, sp), StatusNullPointer);
  EXPECT_EQ(ovkiDilateInit_L({4, 4}, mask, {3, 3}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiErodeInit_L({int64_t(1) << 31, 4}, mask, {3, 0}, sp), StatusBadSize);
  EXPECT_EQ(ovkiErodeInit_L({4, int64_t(1) << 31}, mask, {3, 3}, sp), StatusSizeBeyondIntRange);
  EXPECT_TRUE(spec.unchanged());
}

TEST(MorphWide, ErrorsWriteNothing) {
  // One record and one buffer, sized for four float channels, are passed to every type and layout
  // below.
  auto b = buildL({8, 6}, rect(3, 3), Type32f, 4);
  const ErodeDilateSpecL* sp = b->sp();
  uint8_t* buf = b->buf.data();
  ovktest::Guarded<uint8_t> src(8 * 6 * 4), dst(8 * 6 * 4);
  ovktest::Guarded<float> fsrc(8 * 6 * 4), fdst(8 * 6 * 4);
  ovktest::Guarded<int16_t> ssrc(8 * 6);
  ovktest::Guarded<uint16_t> usrc(8 * 6);
  dst.fill(9);
  fdst.fill(9);
  ssrc.fill(9);
  usrc.fill(9);
  // Snapshots come after the fills and before the table, because the calls run while the table is
  // being initialized.
  dst.snapshot();
  fdst.snapshot();
  ssrc.snapshot();
  usrc.snapshot();
  // 2^31 is the first width outside int range and INT32_MAX the last one inside. No such image is
  // allocated, so these calls have to be refused from their arguments alone.
  const ImageSizeL roi{8, 6}, huge{int64_t(1) << 31, 6}, limit{INT32_MAX, 6};
  const int64_t bigStep = int64_t(1) << 31;
  const uint8_t v = 1;
  // Rows with two bad arguments pin the order of checks: a null value wins over a zero width for
  // C3 but loses to it for C1. A step of 31 is one byte short of 8 * 4, and 17 is long enough but
  // odd for 2-byte elements. Rows offsetting the destination by one element keep clear of the
  // in-place refusal.
  struct Case {
    const char* name;
    StatusCode expect, got;
  } cases[] = {
      {"null src", StatusNullPointer, ovkiErode_8u_C1R_L(nullptr, 8, dst.data(), 8, roi, BorderReplicate, &v, sp, buf)},
      {"null buffer", StatusNullPointer, ovkiDilate_32f_C3R_L(fsrc.data(), 96, fdst.data(), 96, roi, BorderReplicate, nullptr, sp, nullptr)},
      {"C3 value before size", StatusNullPointer, ovkiErode_8u_C3R_L(src.data(), 24, dst.data(), 24, {0, 6}, BorderConstant, nullptr, sp, buf)},
      {"C1 value last", StatusBadSize, ovkiErode_8u_C1R_L(src.data(), 8, dst.data(), 8, {0, 6}, BorderConstant, nullptr, sp, buf)},
      {"C1 value after all", StatusNullPointer, ovkiDilate_16u_C1R_L(usrc.data(), 16, usrc.data(), 16, roi, BorderConstant, nullptr, sp, buf)},
      {"size", StatusBadSize, ovkiDilate_32f_C1R_L(fsrc.data(), 32, fdst.data(), 32, {8, 0}, BorderReplicate, nullptr, sp, buf)},
      {"range", StatusSizeBeyondIntRange, ovkiErode_8u_C1R_L(src.data(), 8, dst.data(), 8, huge, BorderReplicate, nullptr, sp, buf)},
      {"step", StatusBadStep, ovkiErode_8u_C4R_L(src.data(), 31, dst.data(), 32, roi, BorderReplicate, nullptr, sp, buf)},
      {"multiple", StatusStepNotElementMultiple, ovkiErode_16s_C1R_L(ssrc.data(), 17, ssrc.data() + 1, 16, roi, BorderReplicate, nullptr, sp, buf)},
      {"multiple at limit", StatusStepNotElementMultiple, ovkiDilate_32f_C1R_L(fsrc.data(), INT32_MAX, fdst.data(), 32, roi, BorderReplicate, nullptr, sp, buf)},
      {"word 0x1000", StatusBadBorderType, ovkiErode_8u_C1R_L(src.data(), 8, dst.data(), 8, roi, 0x1000, nullptr, sp, buf)},
      {"wrap", StatusBadBorderType, ovkiErode_16u_C1R_L(usrc.data(), 16, usrc.data() + 1, 16, roi, BorderWrap, nullptr, sp, buf)},
      {"kind 4", StatusBadBorderType, ovkiDilate_32f_C4R_L(fsrc.data(), 128, fdst.data(), 128, roi, 4, nullptr, sp, buf)},
      {"in place 16s dilate", StatusInPlaceRefused, ovkiDilate_16s_C1R_L(ssrc.data(), 16, ssrc.data(), 16, roi, BorderReplicate, nullptr, sp, buf)},
      {"in place 16u erode", StatusInPlaceRefused, ovkiErode_16u_C1R_L(usrc.data(), 16, usrc.data(), 16, roi, BorderReplicate, nullptr, sp, buf)},
      {"width limit 8u C1", StatusBadSize, ovkiErode_8u_C1R_L(src.data(), bigStep, dst.data(), bigStep, limit, BorderReplicate, nullptr, sp, buf)},
      {"width limit 8u C4", StatusSizeBeyondIntRange, ovkiErode_8u_C4R_L(src.data(), 4 * bigStep, dst.data(), 4 * bigStep, limit, BorderReplicate, nullptr, sp, buf)},
      {"step limit dilate 32f", StatusBadStep, ovkiDilate_32f_C1R_L(fsrc.data(), bigStep, fdst.data(), 32, roi, BorderReplicate, nullptr, sp, buf)},
      {"step limit erode 32f", StatusSizeBeyondIntRange, ovkiErode_32f_C1R_L(fsrc.data(), bigStep, fdst.data(), 32, roi, BorderReplicate, nullptr, sp, buf)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expect) << c.name;
  // Must stay ahead of the final call, which succeeds and writes to dst.
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(fdst.unchanged());
  EXPECT_TRUE(ssrc.unchanged());
  EXPECT_TRUE(usrc.unchanged());
  // A null value pointer is accepted for the other kinds, and the dilation
  // of 16u works in place on a copy-sized mask.
  EXPECT_EQ(ovkiErode_8u_C3R_L(src.data(), 24, dst.data(), 24, roi, 0x1001, nullptr, sp, buf), StatusOk);
}

}  // namespace
