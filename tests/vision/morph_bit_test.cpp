// Erosion and dilation of one-bit images: for source and destination bit
// offsets 0 to 7, every border word the family accepts and masks of many
// shapes (short and narrow regions included), the 32-bit and 64-bit-size
// forms equal the 8u erosion and dilation of the unpacked image, and leave
// every destination bit outside the region unchanged. Record sizes and
// fields, exact guarded buffers, errors with nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"
#include "vision/bit_util.h"

namespace {

using ovktest::BitDest;
using ovktest::BitImage;
using ovktest::kLead;
using ovktest::kMargin;

// Cells are stored row by row, w to a row; a nonzero byte is a set cell.
struct Mask {
  int w, h;
  std::vector<uint8_t> bytes;
};

Mask rect(int w, int h) { return {w, h, std::vector<uint8_t>(size_t(w) * h, 1)}; }
// Set cells get values from 1 to 250 instead of plain 1, so code that tests for one particular
// value or bit would fail. The i % 250 keeps the sum within a byte, so a set cell cannot wrap
// round to 0. No cell is forced, unlike a full rectangle.
Mask randomMask(int w, int h, uint64_t seed) {
  std::vector<double> v = ovktest::uniform<double>(size_t(w) * h, 0, 1, seed);
  Mask m{w, h, std::vector<uint8_t>(v.size())};
  for (size_t i = 0; i < v.size(); ++i) m.bytes[i] = v[i] < 0.5 ? 0 : uint8_t(1 + i % 250);
  return m;
}

// The reference result: one byte per pixel, rows packed at img.w bytes, computed by the 8u
// function from the unpacked form of the same image.
std::vector<uint8_t> morph8u(bool dilate, const BitImage& img, const Mask& m, int border, uint8_t value) {
  int ss = 0, bs = 0;
  const ImageSize roi{img.w, img.h}, ms{m.w, m.h};
  EXPECT_EQ(ovkiMorphologyBorderGetSize_8u_C1R(roi, ms, &ss, &bs), StatusOk);
  std::vector<uint8_t> spec(static_cast<size_t>(ss)), buf(static_cast<size_t>(bs)), out(size_t(img.w) * img.h);
  auto* sp = reinterpret_cast<MorphologySpec*>(spec.data());
  EXPECT_EQ(ovkiMorphologyBorderInit_8u_C1R(roi, m.bytes.data(), ms, sp, buf.data()), StatusOk);
  const StatusCode st = dilate ? ovkiDilateBorder_8u_C1R(img.roi8(), img.pw, out.data(), img.w, roi, border, value, sp, buf.data())
                               : ovkiErodeBorder_8u_C1R(img.roi8(), img.pw, out.data(), img.w, roi, border, value, sp, buf.data());
  EXPECT_EQ(st, StatusOk);
  return out;
}

// Owns a record and a work buffer of exactly the reported sizes. Both build32 and buildL return
// it, so the record inside may be of either family; the caller casts the bytes to the matching
// type.
struct Bit32 {
  ovktest::GuardedBytes spec, buf;
};

// The caller owns the returned object; each use puts it straight into a unique_ptr.
Bit32* build32(ImageSize roi, const Mask& m) {
  int ss = 0, bs = 0;
  EXPECT_EQ(ovkiMorphologyBorderGetSize_1u_C1R(roi, {m.w, m.h}, &ss, &bs), StatusOk);
  auto* b = new Bit32{ovktest::GuardedBytes(size_t(ss)), ovktest::GuardedBytes(size_t(bs))};
  EXPECT_EQ(ovkiMorphologyBorderInit_1u_C1R(roi, m.bytes.data(), {m.w, m.h},
                                            reinterpret_cast<BinaryMorphologySpec*>(b->spec.data()), b->buf.data()),
            StatusOk);
  return b;
}

// The 64-bit Init takes no work buffer, so the buffer here is first touched by the erosion or
// dilation call.
Bit32* buildL(ImageSizeL roi, const Mask& m) {
  int64_t ss = 0, bs = 0;
  EXPECT_EQ(ovkiErodeGetSpecSize_L(roi, {m.w, m.h}, &ss), StatusOk);
  EXPECT_EQ(ovkiErodeGetBufferSize_L(roi, {m.w, m.h}, Type1u, 1, &bs), StatusOk);
  auto* b = new Bit32{ovktest::GuardedBytes(size_t(ss)), ovktest::GuardedBytes(size_t(bs))};
  EXPECT_EQ(ovkiErodeInit_L(roi, m.bytes.data(), {m.w, m.h}, reinterpret_cast<ErodeDilateSpecL*>(b->spec.data())),
            StatusOk);
  return b;
}

// Runs both forms over each mask, border word and operation. One record per form is built for a
// mask and reused for all its calls, erosion and dilation alike, so a call that altered its record
// would upset those after it.
void check(int w, int h, const std::vector<Mask>& ms, uint64_t seed) {
  const int borders[] = {BorderReplicate, BorderConstant, BorderNeutral, BorderInMemAll, 0xF1,
                         BorderReplicate | BorderInMemTop | BorderInMemLeft, BorderConstant | BorderInMemRight | BorderInMemBottom,
                         0x206, 0x401};
  for (const Mask& m : ms) {
    std::unique_ptr<Bit32> b32(build32({w, h}, m));
    std::unique_ptr<Bit32> bl(buildL({w, h}, m));
    for (int border : borders) {
      const uint8_t value = uint8_t(seed % 3 == 0 ? 0 : 7);
      for (bool dilate : {false, true}) {
        // Each step of the seed moves the source offset by 1 and the destination offset by 5,
        // modulo 8, so eight steps visit all values of both. Seed 1 gives 1 and 0, seed 2 gives 2
        // and 5.
        const int so = int(seed % 8), dof = int((seed * 5 + 3) % 8);
        ++seed;
        SCOPED_TRACE(::testing::Message() << "mask " << m.w << "x" << m.h << " border " << border << " dilate " << dilate
                                          << " offsets " << so << "," << dof << " roi " << w << "x" << h);
        BitImage img(w, h, so, seed);
        // Translates the word for the 8u function. Bits above the low byte are dropped, so 0x206
        // becomes 6 and 0x401 becomes 1, and 0xF1 becomes BorderInMemAll because with every side
        // in memory the kind has no effect.
        const int kind8 = (border & 0xFF) == 0xF1 ? BorderInMemAll : border & 0xFF;
        const std::vector<uint8_t> want = morph8u(dilate, img, m, kind8, value != 0 ? 255 : 0);
        // The two destinations start from different seeds.
        BitDest d32(w, h, dof, seed + 7), dl(w, h, dof, seed + 9);
        const auto* sp = reinterpret_cast<const BinaryMorphologySpec*>(b32->spec.data());
        const StatusCode s1 = dilate ? ovkiDilateBorder_1u_C1R(img.roiBits(), img.step, so, d32.roi(), d32.step, dof, {w, h}, border, value, sp, b32->buf.data())
                                     : ovkiErodeBorder_1u_C1R(img.roiBits(), img.step, so, d32.roi(), d32.step, dof, {w, h}, border, value, sp, b32->buf.data());
        ASSERT_EQ(s1, StatusOk);
        EXPECT_EQ(d32.bits, d32.expect(want));
        // The 64-bit form, with the offset given past the byte: the pointer
        // one byte back and offset + 8.
        const auto* spl = reinterpret_cast<const ErodeDilateSpecL*>(bl->spec.data());
        const StatusCode s2 = dilate ? ovkiDilate_1u_C1R_L(img.roiBits() - 1, img.step, so + 8, dl.roi(), dl.step, dof, {w, h}, border, &value, spl, bl->buf.data())
                                     : ovkiErode_1u_C1R_L(img.roiBits() - 1, img.step, so + 8, dl.roi(), dl.step, dof, {w, h}, border, &value, spl, bl->buf.data());
        ASSERT_EQ(s2, StatusOk);
        EXPECT_EQ(dl.bits, dl.expect(want));
        ASSERT_TRUE(b32->buf.canariesIntact() && bl->buf.canariesIntact() && b32->spec.canariesIntact());
      }
    }
  }
}

// The 9- and 11-wide rectangles span more than one byte of packed bits at any offset. The last
// mask has no set cell, a case that the record marks with a kind of its own.
std::vector<Mask> masks() {
  return {rect(1, 1), rect(3, 3), rect(2, 2), rect(4, 5), rect(1, 4), rect(9, 1), rect(11, 3), randomMask(5, 5, 1),
          randomMask(6, 4, 2), randomMask(3, 7, 3), Mask{3, 3, std::vector<uint8_t>(9, 0)}};
}

TEST(MorphBit, RegularShortAndNarrowRegions) {
  check(37, 11, masks(), 1);
  check(9, 2, masks(), 100);   // short: fewer rows than most masks
  check(3, 14, masks(), 200);  // narrow
  // With a single pixel, every other cell of the mask falls on the border.
  check(1, 1, {rect(3, 3), rect(2, 1)}, 300);
  // Masks 16 and 17 wide cover two whole bytes and more.
  check(70, 5, {rect(16, 3), randomMask(17, 2, 9)}, 400);
}

TEST(MorphBit, RecordSizesAndFields) {
  struct Case {
    ImageSize roi, mask;
    int spec, buf;
  } cases[] = {{{1, 1}, {1, 1}, 192, 274}, {{64, 10}, {3, 3}, 192, 1648}, {{640, 480}, {5, 5}, 240, 25936},
               {{100, 100}, {1, 7}, 192, 7288}};
  for (const Case& c : cases) {
    int s = 0, b = 0;
    ASSERT_EQ(ovkiMorphologyBorderGetSize_1u_C1R(c.roi, c.mask, &s, &b), StatusOk);
    EXPECT_EQ(s, c.spec);
    EXPECT_EQ(b, c.buf);
  }
  // Uneven values in an even-sided mask, so the anchor, the extents and the stored mask bytes can
  // each be told apart.
  std::unique_ptr<Bit32> b(build32({20, 3}, Mask{4, 2, {0, 2, 0, 255, 1, 0, 0, 0}}));
  const uint8_t* r = b->spec.data();
  int32_t f[13];
  std::memcpy(f, r + 40, sizeof f);
  EXPECT_EQ(f[0], 4);   // width
  EXPECT_EQ(f[1], 2);   // height
  // The anchor is (side - 1) / 2 rounded down: 3 / 2 = 1 across and 1 / 2 = 0 down. The extents
  // are what remains beyond it, 4 - 1 - 1 = 2 to the right and 2 - 0 - 1 = 1 below.
  EXPECT_EQ(f[2], 1);   // anchor x
  EXPECT_EQ(f[3], 0);   // anchor y
  EXPECT_EQ(f[4], 2);   // right extent
  EXPECT_EQ(f[5], 1);   // bottom extent
  EXPECT_EQ(f[6], 32);  // band row step
  EXPECT_EQ(f[10], 20);
  // Field 12 lies at byte 40 + 12 * 4 = 88, the same place that is read as kind for the empty mask
  // below; it is 0 for a mask with set cells.
  EXPECT_EQ(f[12], 0);
  // Every nonzero mask byte is stored as 0xFF, in the order given. Reversed, the row would start
  // with three zeros, so the comparison also fixes the direction.
  const uint8_t dil[8] = {0, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0};
  EXPECT_EQ(std::memcmp(r + 144 + 32, dil, 8), 0);
  std::unique_ptr<Bit32> e(build32({20, 3}, Mask{2, 2, {0, 0, 0, 0}}));
  int32_t kind = 0;
  std::memcpy(&kind, e->spec.data() + 88, 4);
  EXPECT_EQ(kind, 3);
}

TEST(MorphBit, ErrorsWriteNothing) {
  std::unique_ptr<Bit32> b(build32({9, 4}, rect(3, 3)));
  std::unique_ptr<Bit32> bl(buildL({9, 4}, rect(3, 3)));
  const auto* sp = reinterpret_cast<const BinaryMorphologySpec*>(b->spec.data());
  const auto* spl = reinterpret_cast<const ErodeDilateSpecL*>(bl->spec.data());
  uint8_t* buf = b->buf.data();
  ovktest::Guarded<uint8_t> src(16), dst(16);
  // A known fill and a snapshot make any write by a refused call visible.
  dst.fill(0x5A);
  dst.snapshot();
  src.snapshot();
  const ImageSize roi{9, 4};
  const ImageSizeL roil{9, 4};
  const uint8_t v = 1;
  // The results are collected while the array is built, then compared by name. A 9-pixel row needs
  // 2 bytes, which is why a step of 1 is refused. With the same image on both sides and a null
  // border value, the 64-bit erosion reports the null pointer, while the dilation reports the
  // in-place use.
  struct Case {
    const char* name;
    StatusCode expect, got;
  } cases[] = {
      {"null", StatusNullPointer, ovkiErodeBorder_1u_C1R(nullptr, 2, 0, dst.data(), 2, 0, roi, BorderReplicate, 0, sp, buf)},
      {"offset", StatusBadSize, ovkiDilateBorder_1u_C1R(src.data(), 2, -1, dst.data(), 2, 0, roi, BorderReplicate, 0, sp, buf)},
      {"width", StatusBadSize, ovkiErodeBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, {0, 4}, BorderReplicate, 0, sp, buf)},
      {"step", StatusBadStep, ovkiErodeBorder_1u_C1R(src.data(), 1, 0, dst.data(), 2, 0, roi, BorderReplicate, 0, sp, buf)},
      {"4096", StatusBadBorderType, ovkiErodeBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, roi, 4096, 0, sp, buf)},
      {"mirror", StatusBadBorderType, ovkiDilateBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, roi, BorderMirror, 0, sp, buf)},
      {"flags alone", StatusBadBorderType, ovkiDilateBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, roi, 0x40, 0, sp, buf)},
      {"0x1F0", StatusBadBorderType, ovkiErodeBorder_1u_C1R(src.data(), 2, 0, dst.data(), 2, 0, roi, 0x1F0, 0, sp, buf)},
      {"in place", StatusInPlaceRefused, ovkiErodeBorder_1u_C1R(dst.data(), 2, 0, dst.data(), 2, 3, roi, BorderInMemAll, 0, sp, buf)},
      {"L range", StatusSizeBeyondIntRange, ovkiErode_1u_C1R_L(src.data(), 2, 0, dst.data(), 2, 0, {int64_t(1) << 31, 4}, BorderReplicate, &v, spl, buf)},
      {"L step", StatusBadStep, ovkiDilate_1u_C1R_L(src.data(), 2, 0, dst.data(), 1, 0, roil, BorderReplicate, &v, spl, buf)},
      {"L erode value", StatusNullPointer, ovkiErode_1u_C1R_L(dst.data(), 2, 0, dst.data(), 2, 0, roil, BorderConstant, nullptr, spl, buf)},
      {"L dilate in place", StatusInPlaceRefused, ovkiDilate_1u_C1R_L(dst.data(), 2, 0, dst.data(), 2, 0, roil, BorderConstant, nullptr, spl, buf)},
      {"L dilate value", StatusNullPointer, ovkiDilate_1u_C1R_L(src.data(), 2, 0, dst.data(), 2, 0, roil, BorderConstant, nullptr, spl, buf)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expect) << c.name;
  EXPECT_TRUE(dst.unchanged());
  // A null value is fine for the other kinds.
  EXPECT_EQ(ovkiErode_1u_C1R_L(src.data(), 2, 0, dst.data(), 2, 0, roil, BorderNeutral, nullptr, spl, bl->buf.data()), StatusOk);
  int s = 0, bb = 0;
  EXPECT_EQ(ovkiMorphologyBorderGetSize_1u_C1R({0, 1}, {1, 1}, nullptr, &bb), StatusNullPointer);
  EXPECT_EQ(ovkiMorphologyBorderGetSize_1u_C1R({1, 1}, {1, 0}, &s, &bb), StatusBadSize);
  ovktest::GuardedBytes spec(192);
  spec.snapshot();
  EXPECT_EQ(ovkiMorphologyBorderInit_1u_C1R({4, 4}, nullptr, {3, 3}, reinterpret_cast<BinaryMorphologySpec*>(spec.data()), buf), StatusNullPointer);
  // The record's own bytes serve as a non-null mask, so the zero height is the only thing left to
  // refuse.
  EXPECT_EQ(ovkiMorphologyBorderInit_1u_C1R({4, 0}, spec.data(), {3, 3}, reinterpret_cast<BinaryMorphologySpec*>(spec.data()), buf), StatusBadSize);
  EXPECT_TRUE(spec.unchanged());
}

}  // namespace
