// Erosion and dilation with borders: every type and layout against
// OpenCV's erode and dilate with the same mask, anchor and border (explicit
// values, the default morphology value for BorderNeutral), views inside a
// larger image for the in-memory flags (partial sides against a plain
// reference), spec and buffer sizes and class words, and errors that write
// nothing. Specs and buffers are guarded at exactly the queried sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <thread>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "vision/morph_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Built;
using ovktest::Mask;
using ovktest::Plane;

// Maps the template arguments to one library entry point at compile time. One-channel functions
// take the border value itself, so v[0] is read here and v must not be null; the three- and
// four-channel ones take the pointer. A new type or layout needs its own branch, since a
// combination that matches none has no return statement.
template <bool kMax, class T, int C>
StatusCode run(const T* s, int ss, T* d, int ds, ImageSize r, int b, const T* v, const MorphologySpec* spec,
               uint8_t* buf) {
  if constexpr (kMax == false && std::is_same_v<T, uint8_t> && C == 1)
    return ovkiErodeBorder_8u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == false && std::is_same_v<T, uint8_t> && C == 3)
    return ovkiErodeBorder_8u_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kMax == false && std::is_same_v<T, uint8_t> && C == 4)
    return ovkiErodeBorder_8u_C4R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kMax == false && std::is_same_v<T, uint16_t> && C == 1)
    return ovkiErodeBorder_16u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == false && std::is_same_v<T, int16_t> && C == 1)
    return ovkiErodeBorder_16s_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == false && std::is_same_v<T, float> && C == 1)
    return ovkiErodeBorder_32f_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == false && std::is_same_v<T, float> && C == 3)
    return ovkiErodeBorder_32f_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kMax == false && std::is_same_v<T, float> && C == 4)
    return ovkiErodeBorder_32f_C4R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, uint8_t> && C == 1)
    return ovkiDilateBorder_8u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, uint8_t> && C == 3)
    return ovkiDilateBorder_8u_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, uint8_t> && C == 4)
    return ovkiDilateBorder_8u_C4R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, uint16_t> && C == 1)
    return ovkiDilateBorder_16u_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, int16_t> && C == 1)
    return ovkiDilateBorder_16s_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, float> && C == 1)
    return ovkiDilateBorder_32f_C1R(s, ss, d, ds, r, b, v[0], spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, float> && C == 3)
    return ovkiDilateBorder_32f_C3R(s, ss, d, ds, r, b, v, spec, buf);
  if constexpr (kMax == true && std::is_same_v<T, float> && C == 4)
    return ovkiDilateBorder_32f_C4R(s, ss, d, ds, r, b, v, spec, buf);
}

// There is no kMax parameter because the size query is the same for erosion and dilation; only the
// element type and channel count choose the function.
template <class T, int C>
StatusCode getSize(ImageSize r, ImageSize m, int* ps, int* pb) {
  if constexpr (std::is_same_v<T, uint8_t> && C == 1) return ovkiMorphologyBorderGetSize_8u_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, uint8_t> && C == 3) return ovkiMorphologyBorderGetSize_8u_C3R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, uint8_t> && C == 4) return ovkiMorphologyBorderGetSize_8u_C4R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, uint16_t> && C == 1) return ovkiMorphologyBorderGetSize_16u_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, int16_t> && C == 1) return ovkiMorphologyBorderGetSize_16s_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, float> && C == 1) return ovkiMorphologyBorderGetSize_32f_C1R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, float> && C == 3) return ovkiMorphologyBorderGetSize_32f_C3R(r, m, ps, pb);
  if constexpr (std::is_same_v<T, float> && C == 4) return ovkiMorphologyBorderGetSize_32f_C4R(r, m, ps, pb);
}

// Fills a spec whose storage the caller has already sized with getSize for the same T, C, region
// and mask. The one spec then serves both erosion and dilation.
template <class T, int C>
StatusCode initSpec(ImageSize r, const uint8_t* mask, ImageSize m, MorphologySpec* spec, uint8_t* buf) {
  if constexpr (std::is_same_v<T, uint8_t> && C == 1) return ovkiMorphologyBorderInit_8u_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, uint8_t> && C == 3) return ovkiMorphologyBorderInit_8u_C3R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, uint8_t> && C == 4) return ovkiMorphologyBorderInit_8u_C4R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, uint16_t> && C == 1) return ovkiMorphologyBorderInit_16u_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, int16_t> && C == 1) return ovkiMorphologyBorderInit_16s_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, float> && C == 1) return ovkiMorphologyBorderInit_32f_C1R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, float> && C == 3) return ovkiMorphologyBorderInit_32f_C3R(r, mask, m, spec, buf);
  if constexpr (std::is_same_v<T, float> && C == 4) return ovkiMorphologyBorderInit_32f_C4R(r, mask, m, spec, buf);
}

Mask rect(int w, int h) { return {w, h, std::vector<uint8_t>(size_t(w) * h, 1)}; }
Mask cross(int w, int h) {
  Mask m{w, h, std::vector<uint8_t>(size_t(w) * h, 0)};
  // The arms meet at the cell ((w - 1) / 2, (h - 1) / 2), the anchor used throughout these tests,
  // so a 4 x 6 cross has its arms in column 1 and row 2. The set cells hold 7 rather than 1,
  // because a cell counts as set when it is not zero, whatever its value.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) m.bytes[y * w + x] = (x == (w - 1) / 2 || y == (h - 1) / 2) ? 7 : 0;
  return m;
}
Mask randomMask(int w, int h, uint64_t seed) {
  std::vector<double> v = ovktest::uniform<double>(size_t(w) * h, 0, 1, seed);
  Mask m{w, h, std::vector<uint8_t>(v.size())};
  // About half the cells are set. Their values run from 1 to 200 with the index and can never be
  // zero, so a cell meant to be set stays set.
  for (size_t i = 0; i < v.size(); ++i) m.bytes[i] = v[i] < 0.5 ? 0 : uint8_t(1 + i % 200);
  return m;
}

// The shapes cover squares, single rows and columns, even sizes, crosses, irregular cells, an
// empty mask and a very dense one. The last entry is also read through masks().back() by
// SizesAndClassWords, so new masks go before it.
std::vector<Mask> masks() {
  std::vector<Mask> out;
  for (int s : {1, 2, 3, 4, 5, 7, 8, 15}) out.push_back(rect(s, s));
  out.push_back(rect(1, 5));
  out.push_back(rect(5, 1));
  out.push_back(rect(6, 3));
  out.push_back(rect(2, 9));
  out.push_back(cross(3, 3));
  out.push_back(cross(5, 5));
  out.push_back(cross(4, 6));
  // Sizes grow from 1 x 2 and 3 x 3 up to 11 x 7, with seeds 40 to 45 so that the patterns are the
  // same in each run.
  for (int k = 0; k < 6; ++k) out.push_back(randomMask(1 + k * 2, 2 + k, 40 + k));
  // No cell is set, which reaches the case where the region is copied instead of reduced.
  out.push_back({3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}});
  Mask big = rect(35, 35);  // more set cells than the kernels list at once
  // Clearing one corner leaves 1224 of 1225 cells set, so the mask is no longer a full rectangle
  // and can't be handled as one.
  big.bytes[0] = 0;
  out.push_back(big);
  // One set cell in the top-left corner: each output pixel is its upper-left neighbour, so a
  // mirrored mask or a wrong anchor shows at once.
  out.push_back({3, 3, {1, 0, 0, 0, 0, 0, 0, 0, 0}});
  out.push_back({7, 7, {0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1,
                        1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0}});
  return out;
}

// Runs the query and then the initialisation, with blocks of exactly the reported sizes so that a
// write past either end touches a canary. The checks are EXPECT, since ASSERT can't be used in a
// function that returns a value. The returned object owns both the spec and the work buffer, so it
// has to outlive any pointer taken from it.
template <class T, int C>
std::unique_ptr<Built> build(ImageSize roi, const Mask& m) {
  int ss = 0, bs = 0;
  EXPECT_EQ((getSize<T, C>(roi, ImageSize{m.w, m.h}, &ss, &bs)), StatusOk);
  auto b = std::unique_ptr<Built>(new Built{ovktest::GuardedBytes(ss), ovktest::GuardedBytes(bs)});
  const StatusCode st = initSpec<T, C>(roi, m.bytes.data(), ImageSize{m.w, m.h},
                                       reinterpret_cast<MorphologySpec*>(b->spec.data()), b->buf.data());
  EXPECT_EQ(st, StatusOk);
  return b;
}

template <class T>
T borderValueFor(int ch) {
  // Each channel gets its own value, 40, 90, 140 and 190 for integers and 17.5 to 20.5 for floats,
  // so a border value applied to the wrong channel changes the result. 190 still fits in a byte.
  return std::is_floating_point_v<T> ? T(17.5 + ch) : T(40 + 50 * ch);
}

// Plain reference: extreme over the set cells of the bordered pixels.
template <bool kMax, class T>
std::vector<T> plainRef(const Plane<T>& p, const Mask& m, int border, const T* value) {
  // An even side is widened to the next odd one by an empty column on the left or an empty row at
  // the top, and dx and dy skip it. For width 2, W = 3, dx = 1 and ax = 1, so cells 0 and 1 read x
  // and x + 1. For width 4 they read x - 1 to x + 2. This is the same placement as an anchor of (w
  // - 1) / 2.
  const int W = m.w | 1, H = m.h | 1, dx = W - m.w, dy = H - m.h, ax = (W - 1) / 2, ay = (H - 1) / 2;
  std::vector<T> out(size_t(p.w) * p.h * p.c);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      for (int ch = 0; ch < p.c; ++ch) {
        // The first set cell starts the extreme, so no type-specific start value is needed. A mask
        // with no set cell would give zero here rather than a copy, which is why againstOpenCv
        // handles that mask before it gets to this reference.
        bool first = true;
        T acc{};
        for (int i = 0; i < m.h; ++i)
          for (int j = 0; j < m.w; ++j) {
            if (m.bytes[i * m.w + j] == 0) continue;
            const T v = ovktest::bordered(p, x - ax + j + dx, y - ay + i + dy, ch, border, value);
            if (first || (kMax ? v > acc : v < acc)) acc = v;
            first = false;
          }
        out[(size_t(y) * p.w + x) * p.c + ch] = acc;
      }
  return out;
}

// For each mask and border word, runs the library once and picks one of three sources for the
// expected pixels: a plain copy for an empty mask, OpenCV where it can express the border, and
// plainRef for regions with only some sides in memory.
template <bool kMax, class T, int C>
void againstOpenCv(int w, int h, uint64_t seed) {
  for (const Mask& m : masks()) {
    // The seed moves on with each mask, so a failure depends on the position of the mask in the
    // list as well as on the seed given by the test.
    Plane<T> p(w, h, C, 8, seed++, ovktest::kLo<T>, ovktest::kHi<T>);
    const ImageSize roi{w, h};
    auto b = build<T, C>(roi, m);
    // The matrix header shares the mask's bytes without copying them, and its constructor takes a
    // non-const pointer, hence the cast. The mask must stay alive as long as the kernel is used.
    cv::Mat kernel(m.h, m.w, CV_8U, const_cast<uint8_t*>(m.bytes.data()));
    // The anchor is passed explicitly because OpenCV's default centre is w / 2, which differs for
    // even sizes: for width 4 it would be 2, while the library's placement corresponds to 1.
    const cv::Point anchor((m.w - 1) / 2, (m.h - 1) / 2);
    T value[4];
    for (int c = 0; c < C; ++c) value[c] = borderValueFor<T>(c);
    for (int border : {int(BorderReplicate), int(BorderMirror), int(BorderConstant), int(BorderNeutral),
                       int(BorderInMemAll), BorderReplicate | BorderInMemTop | BorderInMemRight,
                       BorderConstant | BorderInMemLeft | BorderInMemBottom}) {
      // The bits in 0xF0 mark sides whose neighbours are read from memory, so only those words
      // limit the mask size. The plain border kinds run with every mask, including those larger
      // than the region.
      if ((border & 0xF0) != 0 && (m.w > 2 * p.m || m.h > 2 * p.m)) continue;  // beyond the margin
      SCOPED_TRACE(::testing::Message() << "mask " << m.w << "x" << m.h << " cells " << std::count_if(m.bytes.begin(), m.bytes.end(), [](uint8_t b) { return b != 0; }) << " border " << border << " roi " << w << "x"
                                        << h);
      // The rows are packed with no padding and the block has exactly the size of the result, so
      // the output can be compared as one flat vector and a write past the last row is caught by
      // the guard.
      ovktest::Guarded<T> dst(size_t(w) * h * C);
      const StatusCode st = run<kMax, T, C>(p.roi(), p.step(), dst.data(), w * C * int(sizeof(T)), roi, border, value,
                                            reinterpret_cast<const MorphologySpec*>(b->spec.data()), b->buf.data());
      ASSERT_EQ(st, StatusOk);
      std::vector<T> expect;
      // Has to be decided first, since neither reference below gives a copy of the region for an
      // empty mask on its own terms.
      const bool empty = std::all_of(m.bytes.begin(), m.bytes.end(), [](uint8_t b) { return b == 0; });
      if (empty) {
        // A mask with no set cell copies the region.
        cv::Mat iso = p.isolated();
        expect.resize(dst.size());
        std::memcpy(expect.data(), iso.ptr(), dst.size() * sizeof(T));
      } else if ((border & 0xF0) == 0 || border == BorderInMemAll) {
        // OpenCV reads the real neighbours when a matrix is a view into a larger one, so the view
        // serves the case with all sides in memory and the isolated copy serves the case with
        // none. It has no way to mix the two by side, so partial flags go to plainRef.
        cv::Mat src = border == BorderInMemAll ? p.view() : p.isolated();
        cv::Mat out = ovktest::cvPass<T>(kMax, src, kernel, anchor, border, value, C);
        // The flat copy below is valid only for a matrix without gaps between rows. total() counts
        // pixels, so it is multiplied by the channels to match the element count of dst.
        ASSERT_TRUE(out.isContinuous() && out.total() * C == dst.size());
        expect.resize(dst.size());
        std::memcpy(expect.data(), out.ptr(), dst.size() * sizeof(T));
      } else {
        expect = plainRef<kMax>(p, m, border, value);
      }
      ASSERT_EQ(dst.vec(), expect);
      // Checked after each call so that the trace names the mask and border that overran. The same
      // spec and buffer serve all border words of a mask, which also shows that a call leaves them
      // fit for the next one.
      ASSERT_TRUE(b->spec.canariesIntact() && b->buf.canariesIntact());
    }
  }
}

TEST(MorphBorder, Erode8u) {
  // The region sizes are chosen against the masks: 23 x 17 has an interior for most of them, while
  // 4 x 3 and 2 x 40 are narrower than many masks, so a single window crosses opposite borders.
  againstOpenCv<false, uint8_t, 1>(23, 17, 1);
  againstOpenCv<false, uint8_t, 3>(9, 6, 2);
  againstOpenCv<false, uint8_t, 4>(4, 3, 3);
  againstOpenCv<false, uint8_t, 1>(2, 40, 4);
}
TEST(MorphBorder, Dilate8u) {
  againstOpenCv<true, uint8_t, 1>(23, 17, 5);
  againstOpenCv<true, uint8_t, 3>(9, 6, 6);
  againstOpenCv<true, uint8_t, 4>(4, 3, 7);
  againstOpenCv<true, uint8_t, 1>(40, 2, 8);
}
TEST(MorphBorder, Integers16) {
  againstOpenCv<false, uint16_t, 1>(21, 13, 9);
  againstOpenCv<true, uint16_t, 1>(5, 4, 10);
  againstOpenCv<false, int16_t, 1>(21, 13, 11);
  againstOpenCv<true, int16_t, 1>(5, 4, 12);
}
TEST(MorphBorder, Floats) {
  againstOpenCv<false, float, 1>(19, 11, 13);
  againstOpenCv<true, float, 1>(19, 11, 14);
  againstOpenCv<false, float, 3>(7, 5, 15);
  againstOpenCv<true, float, 4>(6, 9, 16);
}

// Rows too long for the ring to hold bordered copies of them in the
// first-level cache: the masks that read the rows in place run in column
// pieces.
TEST(MorphBorder, LongRows) {
  // A row here is 7000 bytes, and the float row below is 700 * 4 * 4 = 11200 bytes.
  againstOpenCv<false, uint8_t, 1>(7000, 4, 17);
  againstOpenCv<true, float, 4>(700, 5, 18);
}

// Four-channel byte rows wide enough that full rectangles take the min/max
// schedule's output vectors straight from the column extremes.
TEST(MorphBorder, WideFourChannelBytes) {
  againstOpenCv<false, uint8_t, 4>(300, 5, 19);
  againstOpenCv<true, uint8_t, 4>(150, 6, 20);
}

// The second flag group reaches only the 8u one-channel dilation.
TEST(MorphBorder, SecondFlagGroup) {
  const Mask m = rect(3, 3);
  Plane<uint8_t> p(12, 9, 1, 4, 77);
  auto b = build<uint8_t, 1>({12, 9}, m);
  const uint8_t v = 3;
  // The three words cover one flag of the second group, two flags with the neutral border, and all
  // four bits of the group at once.
  for (int border : {BorderReplicate | BorderInMemTop2, BorderNeutral | BorderInMemLeft2 | BorderInMemRight2,
                     BorderMirror | 0xF00}) {
    std::vector<uint8_t> d1(12 * 9), d2(12 * 9);
    const auto* spec = reinterpret_cast<const MorphologySpec*>(b->spec.data());
    ASSERT_EQ(ovkiDilateBorder_8u_C1R(p.roi(), p.step(), d1.data(), 12, {12, 9}, border, v, spec, b->buf.data()),
              StatusOk);
    // Moves bits 8 to 11 onto bits 4 to 7, where the first group lives, and keeps the low byte.
    // For BorderMirror | 0xF00 the shift gives 0xF0, so the reference reads all four sides from
    // memory.
    const int folded = ((border >> 4) & 0xF0) | (border & 0xFF);
    // The neutral border is modelled as a constant that can't win. For a byte maximum that is 0,
    // and the 3 x 3 mask has its centre on a real pixel, so the border never decides the result.
    const int kind = (folded & 0xF) == BorderNeutral ? BorderConstant : folded & 0xF;
    const uint8_t value = (folded & 0xF) == BorderNeutral ? 0 : v;
    EXPECT_EQ(d1, plainRef<true>(p, m, (folded & 0xF0) | kind, &value)) << border;
    // Erosion ignores the group.
    ASSERT_EQ(ovkiErodeBorder_8u_C1R(p.roi(), p.step(), d2.data(), 12, {12, 9}, border, v, spec, b->buf.data()),
              StatusOk);
    // For a minimum the value that can't win is 255. The kind is taken from the low four bits
    // alone, so the expected erosion treats every side as a border.
    const uint8_t evalue = 255;
    const int ekind = (border & 0xF) == BorderNeutral ? BorderConstant : border & 0xF;
    EXPECT_EQ(d2, plainRef<false>(p, m, ekind, &evalue)) << border;
  }
}

// Reads the 32-bit word at byte 48 of the spec, copied out with memcpy so that alignment and
// aliasing don't matter. This offset, like 136 further down, ties the test to the spec's layout,
// and both must follow if the layout changes.
int32_t classWord(const Built& b) {
  int32_t w;
  std::memcpy(&w, b.spec.data() + 48, 4);
  return w;
}

TEST(MorphSpec, SizesAndClassWords) {
  struct Case {
    ImageSize roi, mask;
    // The sizes are exact expectations, not upper bounds. The 4 x 4 mask expects the same 281 and
    // 336 bytes as the 5 x 5 one, in keeping with even masks being stored at the next odd size.
    int type, channels, spec, buf;
  } cases[] = {{{10, 10}, {3, 3}, 1, 1, 193, 272},
               {{100, 50}, {5, 7}, 13, 3, 339, 19936},
               {{4, 4}, {5, 5}, 1, 1, 281, 336},
               {{4, 4}, {4, 4}, 1, 1, 281, 336},
               {{640, 480}, {1, 1}, 1, 1, 145, 752}};
  for (const Case& c : cases) {
    int s = 0, b = 0;
    // Type 1 goes to the one-channel byte query and any other value to the three-channel float
    // query, so a case of another type needs its own branch here.
    if (c.type == 1)
      ASSERT_EQ(ovkiMorphologyBorderGetSize_8u_C1R(c.roi, c.mask, &s, &b), StatusOk);
    else
      ASSERT_EQ(ovkiMorphologyBorderGetSize_32f_C3R(c.roi, c.mask, &s, &b), StatusOk);
    EXPECT_EQ(s, c.spec);
    EXPECT_EQ(b, c.buf);
  }
  Mask plus5{5, 5, std::vector<uint8_t>(25, 0)};
  // Sets row 2 and column 2 of the 5 x 5 mask, a plus with arms of two cells.
  for (int i = 0; i < 5; ++i) plus5.bytes[2 * 5 + i] = plus5.bytes[i * 5 + 2] = 1;
  Mask plus53{5, 3, {0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0}};
  // Whole words are compared, so a change to any bit counts. The 1 x 1 and 3 x 3 rectangles share
  // 0x12, while the even 2 x 2 rectangle has 0x18 and the single unset cell 0x1C.
  const std::pair<Mask, int32_t> words[] = {{rect(1, 1), 0x12},
                                            {Mask{1, 1, std::vector<uint8_t>(1, 0)}, 0x1C},
                                            {rect(3, 3), 0x12},
                                            {cross(3, 3), 0x130},
                                            {{5, 5, {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0}}, 0x310},
                                            {masks().back(), 0x510},
                                            {plus5, 0x30},
                                            {rect(2, 2), 0x18}};
  for (const auto& [m, word] : words) {
    auto b = build<uint8_t, 1>({8, 8}, m);
    EXPECT_EQ(classWord(*b), word) << m.w << "x" << m.h;
  }
  auto b = build<uint8_t, 1>({8, 8}, plus53);
  // Only the bit 0x20 is checked. It is set for the square pluses above, in 0x130 and 0x30, and
  // must be clear for this plus, which is 5 wide but 3 high.
  EXPECT_EQ(classWord(*b) & 0x20, 0);
  // The 2x2 mask lands in the bottom-right corner of the 3x3 copy.
  auto b2 = build<uint8_t, 1>({8, 8}, rect(2, 2));
  // Set cells are stored as 0xFF although the mask passed in holds 1. The empty first row and
  // column are the ones that plainRef skips with dx and dy.
  const uint8_t expectCopy[9] = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF};
  EXPECT_EQ(std::memcmp(b2->spec.data() + 136, expectCopy, 9), 0);
}

// Each call has one bad argument among good ones, so the status can only come from that argument.
TEST(MorphSpec, QueryAndInitErrors) {
  int s = 0, b = 0;
  EXPECT_EQ(ovkiMorphologyBorderGetSize_8u_C1R({4, 4}, {3, 3}, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovkiMorphologyBorderGetSize_16s_C1R({4, 0}, {3, 3}, &s, &b), StatusBadSize);
  EXPECT_EQ(ovkiMorphologyBorderGetSize_32f_C1R({4, 4}, {3, 0}, &s, &b), StatusBadSize);
  // Both outputs started at zero and every query so far was refused, so zero here means that a
  // refused query stores nothing, not even in the output whose partner was null.
  EXPECT_EQ(s, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(ovkiMorphologyBorderGetSize_8u_C4R({1 << 20, 1 << 20}, {2001, 2001}, &s, &b), StatusSizeBeyondIntRange);
  ovktest::GuardedBytes spec(193), buf(272);
  // The snapshot is taken before the failing calls and compared after all of them, so one check
  // covers a write by any of the four.
  spec.snapshot();
  const uint8_t mask[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  auto* sp = reinterpret_cast<MorphologySpec*>(spec.data());
  EXPECT_EQ(ovkiMorphologyBorderInit_8u_C1R({4, 4}, mask, {3, 3}, sp, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiMorphologyBorderInit_8u_C1R({4, 4}, nullptr, {3, 3}, sp, buf.data()), StatusNullPointer);
  EXPECT_EQ(ovkiMorphologyBorderInit_16u_C1R({0, 4}, mask, {3, 3}, sp, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiMorphologyBorderInit_32f_C4R({4, 4}, mask, {0, 3}, sp, buf.data()), StatusBadSize);
  EXPECT_TRUE(spec.unchanged());
}

// Calls every function with a bad argument and checks both the status and that no destination
// changed. Several cases break two rules at once to fix which check comes first: a null border
// value wins over a zero width, and a step of 95 bytes for 96-byte rows is reported as too short
// rather than as no multiple of four.
TEST(MorphBorder, ErrorsWriteNothing) {
  const ImageSize roi{8, 6};
  auto b8 = build<uint8_t, 3>(roi, rect(3, 3));
  const auto* sp = reinterpret_cast<const MorphologySpec*>(b8->spec.data());
  uint8_t* buf = b8->buf.data();
  // Room for four channels of 8 x 6, so the same blocks serve the one-, three- and four-channel
  // calls.
  ovktest::Guarded<uint8_t> src(8 * 6 * 4), dst(8 * 6 * 4);
  ovktest::Guarded<float> fsrc(8 * 6 * 4), fdst(8 * 6 * 4);
  ovktest::Guarded<int16_t> ssrc(8 * 6), sdst(8 * 6);
  ovktest::Guarded<uint16_t> usrc(8 * 6);
  // The destinations get known contents before their snapshots. The 16-bit blocks also act as
  // source and destination together in the in-place cases, which is why usrc is filled and watched
  // like a destination.
  dst.fill(9);
  fdst.fill(9);
  sdst.fill(9);
  usrc.fill(9);
  dst.snapshot();
  fdst.snapshot();
  sdst.snapshot();
  usrc.snapshot();
  const uint8_t v3[3] = {1, 2, 3};
  // The calls run while this array is being built, in the order written, so all of them are
  // finished before the first status is compared. The name labels the failing case, as the status
  // alone would not identify it.
  struct Case {
    const char* name;
    StatusCode expect;
    StatusCode got;
  } cases[] = {
      {"null src", StatusNullPointer, ovkiErodeBorder_8u_C3R(nullptr, 24, dst.data(), 24, roi, BorderReplicate, v3, sp, buf)},
      {"null spec", StatusNullPointer, ovkiDilateBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, BorderReplicate, 0, nullptr, buf)},
      {"null buffer", StatusNullPointer, ovkiErodeBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, BorderReplicate, 0, sp, nullptr)},
      {"null value before size", StatusNullPointer, ovkiErodeBorder_8u_C3R(src.data(), 24, dst.data(), 24, {0, 6}, BorderConstant, nullptr, sp, buf)},
      {"null value 32f C4", StatusNullPointer, ovkiDilateBorder_32f_C4R(fsrc.data(), 128, fdst.data(), 128, roi, BorderConstant | BorderInMemTop, nullptr, sp, buf)},
      {"width", StatusBadSize, ovkiErodeBorder_8u_C1R(src.data(), 8, dst.data(), 8, {0, 6}, BorderReplicate, 0, sp, buf)},
      {"height", StatusBadSize, ovkiDilateBorder_32f_C1R(fsrc.data(), 32, fdst.data(), 32, {8, -1}, BorderReplicate, 0, sp, buf)},
      {"src step", StatusBadStep, ovkiErodeBorder_8u_C3R(src.data(), 23, dst.data(), 24, roi, BorderReplicate, nullptr, sp, buf)},
      {"dst step", StatusBadStep, ovkiErodeBorder_32f_C3R(fsrc.data(), 96, fdst.data(), 95, roi, BorderReplicate, nullptr, sp, buf)},
      {"step multiple", StatusStepNotElementMultiple, ovkiErodeBorder_32f_C1R(fsrc.data(), 34, fdst.data(), 32, roi, BorderReplicate, 0, sp, buf)},
      {"step multiple 16s", StatusStepNotElementMultiple, ovkiDilateBorder_16s_C1R(ssrc.data(), 16, sdst.data(), 17, roi, BorderReplicate, 0, sp, buf)},
      {"word 0x1000", StatusBadBorderType, ovkiErodeBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, 0x1000 | BorderReplicate, 0, sp, buf)},
      {"negative word", StatusBadBorderType, ovkiErodeBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, -1, 0, sp, buf)},
      {"kind 0", StatusBadBorderType, ovkiErodeBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, 0x100, 0, sp, buf)},
      {"0x1F0", StatusBadBorderType, ovkiDilateBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, 0x1F0, 0, sp, buf)},
      {"wrap", StatusBadBorderType, ovkiErodeBorder_16s_C1R(ssrc.data(), 16, sdst.data(), 16, roi, BorderWrap, 0, sp, buf)},
      {"mirror repeat", StatusBadBorderType, ovkiDilateBorder_32f_C1R(fsrc.data(), 32, fdst.data(), 32, roi, BorderMirrorRepeat, 0, sp, buf)},
      {"in place 16s erode", StatusInPlaceRefused, ovkiErodeBorder_16s_C1R(sdst.data(), 16, sdst.data(), 16, roi, BorderReplicate, 0, sp, buf)},
      {"in place 16s dilate", StatusInPlaceRefused, ovkiDilateBorder_16s_C1R(sdst.data(), 16, sdst.data(), 16, roi, BorderInMemAll, 0, sp, buf)},
      {"in place 16u erode", StatusInPlaceRefused, ovkiErodeBorder_16u_C1R(usrc.data(), 16, usrc.data(), 16, roi, BorderMirror, 0, sp, buf)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expect) << c.name;
  // One comparison for each block after all the cases. It must come before the final call, which
  // succeeds and writes to dst.
  EXPECT_TRUE(dst.unchanged());
  EXPECT_TRUE(fdst.unchanged());
  EXPECT_TRUE(sdst.unchanged());
  EXPECT_TRUE(usrc.unchanged());
  // A null value pointer is accepted for the other kinds.
  EXPECT_EQ(ovkiErodeBorder_8u_C3R(src.data(), 24, dst.data(), 24, roi, BorderReplicate, nullptr, sp, buf), StatusOk);
}

}  // namespace

namespace {

// One spec serves concurrent calls, each with its own work buffer.
TEST(MorphBorder, SharedSpecAcrossThreads) {
  // The threads share the source, the const spec and nothing that is written: each has its own
  // output and work buffer.
  const Mask m = cross(5, 5);
  Plane<uint8_t> p(64, 48, 1, 0, 123);
  auto b = build<uint8_t, 1>({64, 48}, m);
  const auto* spec = reinterpret_cast<const MorphologySpec*>(b->spec.data());
  const uint8_t v = 0;
  const std::vector<uint8_t> expect = plainRef<false>(p, m, BorderReplicate, &v);
  std::vector<std::vector<uint8_t>> out(4, std::vector<uint8_t>(64 * 48));
  // These buffers start as zeros and never pass through the initialisation, so the test also
  // relies on the spec alone carrying the prepared state. They have the size the query reported.
  std::vector<std::vector<uint8_t>> bufs(4, std::vector<uint8_t>(b->buf.size()));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      // Repeating the call makes it likely that the threads overlap; one short call each could
      // finish before the next thread starts.
      for (int r = 0; r < 20; ++r)
        ovkiErodeBorder_8u_C1R(p.roi(), p.step(), out[t].data(), 64, {64, 48}, BorderReplicate, 0, spec, bufs[t].data());
    });
  // The outputs may be read only after the joins, and a std::thread destroyed while still joinable
  // would end the program. The comparison then runs on the main thread, with t naming the thread
  // that differs.
  for (auto& th : threads) th.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(out[t], expect) << t;
}

}  // namespace
