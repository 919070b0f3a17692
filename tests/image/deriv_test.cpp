// Derivative filters from 8u to 16s: the horizontal Sobel against cv::Sobel,
// every separable filter against cv::filter2D with its mask (constant
// borders through cv::copyMakeBorder), in-memory sides and small regions
// against a plain reference of the bordered source, Roberts against a plain
// reference, reads that end at the last needed byte, the family's buffer
// sizes, and argument checks in order with nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/guarded.h"
#include "image/window_util.h"
#include "ovki.h"

namespace {

using ovktest::Plane;
using Fn = StatusCode (*)(const uint8_t*, int, int16_t*, int, ImageSize, MaskSizeCode, BorderType, uint8_t, uint8_t*);

// One separable filter. The expected mask is the outer product of col and row, applied without
// flipping: entry (j, i) multiplies the pixel j - r rows down and i - r columns right of the
// centre.
struct Case {
  const char* name;
  Fn fn;
  // False where the filter takes only the 3x3 mask; col5 and row5 are then zeros, and the tests
  // skip side 5.
  bool has5;
  int col3[3], row3[3];  // mask = col (top to bottom) x row (left to right)
  int col5[5], row5[5];
};

// The order matters: entry 0 is the one compared with cv::Sobel, and the argument checks treat the
// first five entries as those with a 5x5 mask. New filters without one belong after them.
const Case kCases[] = {
    {"SobelHoriz", ovkiFilterSobelHorizBorder_8u16s_C1R, true, {-1, 0, 1}, {1, 2, 1}, {-1, -2, 0, 2, 1}, {1, 4, 6, 4, 1}},
    {"SobelVert", ovkiFilterSobelVertBorder_8u16s_C1R, true, {1, 2, 1}, {1, 0, -1}, {1, 4, 6, 4, 1}, {1, 2, 0, -2, -1}},
    {"SobelNegVert", ovkiFilterSobelNegVertBorder_8u16s_C1R, true, {1, 2, 1}, {-1, 0, 1}, {1, 4, 6, 4, 1},
     {-1, -2, 0, 2, 1}},
    {"SobelVertSecond", ovkiFilterSobelVertSecondBorder_8u16s_C1R, true, {1, 2, 1}, {1, -2, 1}, {1, 4, 6, 4, 1},
     {1, 0, -2, 0, 1}},
    {"SobelHorizSecond", ovkiFilterSobelHorizSecondBorder_8u16s_C1R, true, {1, -2, 1}, {1, 2, 1}, {1, 0, -2, 0, 1},
     {1, 4, 6, 4, 1}},
    {"ScharrVert", ovkiFilterScharrVertMaskBorder_8u16s_C1R, false, {3, 10, 3}, {-1, 0, 1}, {}, {}},
    {"ScharrHoriz", ovkiFilterScharrHorizMaskBorder_8u16s_C1R, false, {-1, 0, 1}, {3, 10, 3}, {}, {}},
    {"PrewittVert", ovkiFilterPrewittVertBorder_8u16s_C1R, false, {1, 1, 1}, {1, 0, -1}, {}, {}},
    {"PrewittHoriz", ovkiFilterPrewittHorizBorder_8u16s_C1R, false, {-1, 0, 1}, {1, 1, 1}, {}, {}},
};

// The value a filter must see at (x, y), which may lie outside the region. The low four bits of
// border are the kind, the next four mark sides whose outside pixels are read from memory.
int sourceRef(const Plane<uint8_t>& p, int x, int y, int border, int v) {
  // With all four sides in memory the kind plays no part, so 0xF0 with kind 0 works here too.
  if ((border & 0xF0) == 0xF0) return p.at(x, y, 0);
  bool c;
  y = ovktest::resolveInMem(y, p.h, border & 0xF, border & BorderInMemTop, border & BorderInMemBottom, c);
  // A constant on either axis decides the pixel: at a corner where only one side is in memory, the
  // other side still makes it v.
  if (c) return v;
  x = ovktest::resolveInMem(x, p.w, border & 0xF, border & BorderInMemLeft, border & BorderInMemRight, c);
  if (c) return v;
  return p.at(x, y, 0);
}

// Direct double sum over the mask, with no separate row and column passes. The largest 5x5 sum is
// 255 * 3 * 16 = 12240 in magnitude, so the cast to 16 bits loses nothing.
std::vector<int16_t> plainRef(const Case& k, int side, const Plane<uint8_t>& p, int border, int v) {
  const int* col = side == 3 ? k.col3 : k.col5;
  const int* row = side == 3 ? k.row3 : k.row5;
  const int r = side / 2;
  std::vector<int16_t> out(size_t(p.w) * p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      int s = 0;
      for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) s += col[j] * row[i] * sourceRef(p, x + i - r, y + j - r, border, v);
      out[size_t(y) * p.w + x] = int16_t(s);
    }
  return out;
}

// Common call for the comparisons: runs fn on the plane's region, checks the status and the guards
// around the output, and returns the rows packed without padding.
std::vector<int16_t> run(Fn fn, Plane<uint8_t>& p, int mask, int border, uint8_t v) {
  ovktest::Guarded<int16_t> dst(size_t(p.w) * p.h);
  dst.fill(int16_t(0x5A5A));
  uint8_t buf[64];
  // EXPECT is used here because gtest's ASSERT macros need a function that returns void.
  EXPECT_EQ(fn(p.roi(), p.step(), dst.data(), p.w * 2, {p.w, p.h}, mask, border, v, buf), StatusOk);
  EXPECT_TRUE(dst.canariesIntact());
  // The guarded buffer ends with this function, so the results are copied out.
  std::vector<int16_t> out(dst.data(), dst.data() + size_t(p.w) * p.h);
  return out;
}

// OpenCV over the isolated region, constants through an explicit frame.
cv::Mat cvRef(const Case& k, int side, Plane<uint8_t>& p, int border, int v, bool sobel) {
  const int r = side / 2;
  cv::Mat src = p.isolated(), out;
  int cvb = ovktest::cvBorder(border);
  // cv::Sobel and cv::filter2D take no border value, so the constant becomes r real pixels around
  // the image. Windows centred on the original pixels then never pass the frame, and the border
  // mode chosen below affects only results that are cropped away.
  if ((border & 0xF) == BorderConstant) {
    cv::Mat framed;
    cv::copyMakeBorder(src, framed, r, r, r, r, cv::BORDER_CONSTANT, cv::Scalar(v));
    src = framed;
    cvb = cv::BORDER_REPLICATE;
  }
  if (sobel) {
    cv::Sobel(src, out, CV_16S, 0, 1, side, 1, 0, cvb);
  } else {
    const int* col = side == 3 ? k.col3 : k.col5;
    const int* row = side == 3 ? k.row3 : k.row5;
    cv::Mat kern(side, side, CV_32F);
    // cv::filter2D correlates and does not flip the kernel, so the outer product goes in as it
    // stands.
    for (int j = 0; j < side; ++j)
      for (int i = 0; i < side; ++i) kern.at<float>(j, i) = float(col[j] * row[i]);
    cv::filter2D(src, out, CV_16S, kern, cv::Point(r, r), 0, cvb);
  }
  // Cuts the frame off again: for a 5x4 region and side 3, the 7x6 result is cropped to columns 1
  // to 5 and rows 1 to 4.
  if ((border & 0xF) == BorderConstant) out = out(cv::Rect(r, r, p.w, p.h)).clone();
  return out;
}

// Several regions are smaller than a mask, so a window can pass two opposite sides at once: a 5x5
// window on 1x1 has 24 of its 25 pixels outside.
const ImageSize kRois[] = {{1, 1}, {2, 2}, {5, 4}, {16, 2}, {17, 1}, {17, 2}, {20, 4}, {21, 5}, {40, 9}, {301, 7}};

TEST(DerivBorder, SobelHorizontalAgainstCvSobel) {
  int seed = 0;
  for (int side : {3, 5})
    for (ImageSize r : kRois)
      for (int b : {BorderReplicate, BorderMirror, BorderConstant})
        for (int v : {0, 255, 77}) {
          // v has an effect only with a constant border, so the other kinds run once. That makes 2
          // * 10 * 5 = 100 planes with seeds 1 to 100, and the next test goes on from 101.
          if (b != BorderConstant && v != 0) continue;
          Plane<uint8_t> p(r.width, r.height, 1, 3, ++seed);
          const std::vector<int16_t> got = run(kCases[0].fn, p, side == 3 ? Mask3x3 : Mask5x5, b, uint8_t(v));
          const cv::Mat want = cvRef(kCases[0], side, p, b, v, true);
          for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
              ASSERT_EQ(got[size_t(y) * r.width + x], want.at<int16_t>(y, x))
                  << side << " " << r.width << "x" << r.height << " b " << b << " at " << x << "," << y;
        }
}

TEST(DerivBorder, EveryMaskAgainstFilter2D) {
  int seed = 100;
  for (const Case& k : kCases)
    for (int side : {3, 5}) {
      if (side == 5 && !k.has5) continue;
      for (ImageSize r : kRois)
        for (int b : {BorderReplicate, BorderMirror, BorderConstant}) {
          Plane<uint8_t> p(r.width, r.height, 1, 3, ++seed);
          // 200 is passed for every kind, so a replicate or mirror path that used the constant by
          // mistake would differ from OpenCV.
          const std::vector<int16_t> got = run(k.fn, p, side == 3 ? Mask3x3 : Mask5x5, b, 200);
          const cv::Mat want = cvRef(k, side, p, b, 200, false);
          for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
              ASSERT_EQ(got[size_t(y) * r.width + x], want.at<int16_t>(y, x))
                  << k.name << " " << side << " " << r.width << "x" << r.height << " b " << b;
        }
    }
}

// In-memory sides (one flag, pairs, all four with any kind) and the small
// regions where a mirrored row or column lands in memory beyond the
// opposite side.
TEST(DerivBorder, InMemorySidesAgainstPlainReference) {
  // The high digit holds the side flags, the low digit the kind. 0xF0 has no kind at all, which is
  // valid only because no side needs one.
  const int words[] = {0x16, 0x21, 0x43, 0x86, 0xC1, 0x33, 0x36, 0xF0, 0xF3, 0xF6, 0x73, 0xB1};
  const ImageSize rois[] = {{1, 1}, {1, 3}, {2, 1}, {3, 2}, {16, 1}, {17, 2}, {20, 5}, {21, 5}, {37, 6}, {70, 3}};
  int seed = 500;
  for (const Case& k : kCases)
    for (int side : {3, 5}) {
      if (side == 5 && !k.has5) continue;
      for (ImageSize r : rois)
        for (int b : words) {
          Plane<uint8_t> p(r.width, r.height, 1, 4, ++seed);
          const std::vector<int16_t> got = run(k.fn, p, side == 3 ? Mask3x3 : Mask5x5, b, 9);
          // Compares whole vectors, so a failure names the case but not the pixel.
          ASSERT_EQ(got, plainRef(k, side, p, b, 9)) << k.name << " " << side << " " << r.width << "x" << r.height
                                                     << " b " << std::hex << b;
        }
    }
}

TEST(DerivBorder, WorkedValues) {
  // Constant 255 over zeros: first row of the horizontal Sobel -1020 inside
  // and 255 - 1020 at the corners, last row the negation.
  Plane<uint8_t> z(32, 8, 1, 0, 1, 0, 0);
  // In the corner, the lower row adds the 255 left of the image with weight 1 to the -1020 from
  // the row above.
  std::vector<int16_t> g = run(ovkiFilterSobelHorizBorder_8u16s_C1R, z, Mask3x3, BorderConstant, 255);
  EXPECT_EQ(g[0], -765);
  EXPECT_EQ(g[5], -1020);
  EXPECT_EQ(g[7 * 32 + 5], 1020);
  EXPECT_EQ(g[3 * 32 + 5], 0);
  // In row 0 the two rows above weigh -1 and -2: -3 * 16 * 255 = -12240. In row 1 only the
  // outermost tap is outside: -16 * 255 = -4080.
  g = run(ovkiFilterSobelHorizBorder_8u16s_C1R, z, Mask5x5, BorderConstant, 255);
  EXPECT_EQ(g[5], -12240);
  EXPECT_EQ(g[32 + 5], -4080);
  EXPECT_EQ(g[6 * 32 + 5], 4080);
  EXPECT_EQ(g[7 * 32 + 5], 12240);
  // Left minus right: the corner has 4 * 255 = 1020 from the left column, less 255 for the top
  // right pixel. One row down the full 1020 remains.
  g = run(ovkiFilterSobelVertBorder_8u16s_C1R, z, Mask3x3, BorderConstant, 255);
  EXPECT_EQ(g[0], 765);
  EXPECT_EQ(g[32], 1020);
  EXPECT_EQ(g[32 + 31], -1020);
  // Weights 3, 10, 3: -16 * 255 = -4080 along the top, and the corner gets back 3 * 255 = 765 from
  // the lower left pixel.
  g = run(ovkiFilterScharrHorizMaskBorder_8u16s_C1R, z, Mask3x3, BorderConstant, 255);
  EXPECT_EQ(g[0], -3315);
  EXPECT_EQ(g[1], -4080);
  // Mirror: the horizontal filters give zeros in the first and last rows.
  Plane<uint8_t> p(40, 6, 1, 0, 7);
  g = run(ovkiFilterPrewittHorizBorder_8u16s_C1R, p, Mask3x3, BorderMirror, 0);
  // The bitwise or is 0 only when both rows are 0 at x. There the rows above and below mirror to
  // the same row and cancel.
  for (int x = 0; x < 40; ++x) EXPECT_EQ(g[x] | g[5 * 40 + x], 0);
}

// A source whose last row ends at an unreadable page: no flag reads past
// the last byte the results need, for every width.
TEST(DerivBorder, ReadsEndAtLastNeededByte) {
  for (int side : {3, 5})
    for (int w = 1; w <= 50; ++w)
      for (int h : {1, 2, 5, 6}) {
        // The step equals the width, so the rows are packed and the last pixel of the last row is
        // the last byte of the buffer.
        ovktest::Guarded<uint8_t> src(size_t(w) * h);
        for (int i = 0; i < w * h; ++i) src[i] = uint8_t(i * 37);
        std::vector<int16_t> dst(size_t(w) * h);
        uint8_t buf[32];
        for (const Case& k : kCases) {
          if (side == 5 && !k.has5) continue;
          // Only the status is checked. What matters is that the call returns at all, since a wide
          // load past the end would fault.
          ASSERT_EQ(k.fn(src.data(), w, dst.data(), w * 2, {w, h}, side == 3 ? Mask3x3 : Mask5x5, BorderMirror, 0,
                         buf),
                    StatusOk);
        }
        // The upper-right neighbour of column w - 1 lies past the row; replicate must resolve it
        // to column w - 1 without touching the byte beyond.
        ASSERT_EQ(ovkiFilterRobertsUpBorder_8u16s_C1R(src.data(), w, dst.data(), w * 2, {w, h}, Mask3x3,
                                                      BorderReplicate, 0, buf),
                  StatusOk);
      }
}

// Roberts: P(x, y) minus its upper-left (down) or upper-right (up)
// neighbour; only the top flag and the neighbour's side flag count.
int robertsRef(const Plane<uint8_t>& p, int x, int y, bool up, int border, int v) {
  const int kind = border & 0xF;
  const bool all = (border & 0xF0) == 0xF0;
  const bool top = all || (border & BorderInMemTop);
  const bool side = all || (border & (up ? BorderInMemRight : BorderInMemLeft));
  int ry = y - 1;
  // Above the image on a side that is not in memory, the constant replaces the neighbour at once,
  // whatever the side flag says.
  if (ry < 0 && !top) {
    if (kind == BorderConstant) return p.at(x, y, 0) - v;
    // Mirror maps row -1 to row 1; with a single row there is none, so it falls back to row 0 as
    // replicate does.
    ry = kind == BorderMirror && p.h >= 2 ? 1 : 0;
  }
  int rx = x + (up ? 1 : -1);
  if ((rx < 0 || rx >= p.w) && !side) {
    if (kind == BorderConstant) return p.at(x, y, 0) - v;
    // Past the right side mirror gives w - 2 and replicate w - 1; past the left side 1 and 0. For
    // w = 1 both give column 0.
    rx = kind == BorderMirror && p.w >= 2 ? (up ? p.w - 2 : 1) : (up ? p.w - 1 : 0);
  }
  // With a flag set, rx or ry may still be outside here and reads the plane's own pixels around
  // the region.
  return p.at(x, y, 0) - p.at(rx, ry, 0);
}

TEST(DerivBorder, RobertsAgainstPlainReference) {
  const int words[] = {0x01, 0x03, 0x06, 0x16, 0x13, 0x41, 0x83, 0x46, 0x86, 0x21, 0xF0, 0xF6, 0xD3, 0x73};
  const ImageSize rois[] = {{1, 1}, {1, 4}, {2, 1}, {5, 3}, {16, 2}, {33, 17}, {100, 3}};
  int seed = 900;
  for (bool up : {false, true})
    for (ImageSize r : rois)
      for (int b : words) {
        Plane<uint8_t> p(r.width, r.height, 1, 2, ++seed);
        // The mask is always 3x3, the one size these filters accept, though they look at two
        // pixels only.
        const std::vector<int16_t> got =
            run(up ? ovkiFilterRobertsUpBorder_8u16s_C1R : ovkiFilterRobertsDownBorder_8u16s_C1R, p, Mask3x3, b, 31);
        for (int y = 0; y < r.height; ++y)
          for (int x = 0; x < r.width; ++x)
            ASSERT_EQ(got[size_t(y) * r.width + x], robertsRef(p, x, y, up, b, 31))
                << up << " " << r.width << "x" << r.height << " b " << std::hex << b << " at " << x << "," << y;
      }
}

// Each filter against the OpenCV form that computes it: cv::Sobel (the
// vertical filter as dx 1 negated, the negated vertical as dx 1, the second
// derivatives as dx 2 and dy 2), cv::Scharr, cv::filter2D with the Prewitt
// and the 2-tap Roberts masks; constants through an explicit frame.
cv::Mat cvForm(int idx, int side, Plane<uint8_t>& p, int border, int v) {
  // idx follows the order of fns in the test below; the two must change together.
  const int r = side / 2;
  cv::Mat src = p.isolated(), out;
  int cvb = ovktest::cvBorder(border);
  if ((border & 0xF) == BorderConstant) {
    cv::copyMakeBorder(src, src, r, r, r, r, cv::BORDER_CONSTANT, cv::Scalar(v));
    cvb = cv::BORDER_REPLICATE;
  }
  auto fir = [&](cv::Mat kern, cv::Point anchor) { cv::filter2D(src, out, CV_16S, kern, anchor, 0, cvb); };
  switch (idx) {
    case 0: cv::Sobel(src, out, CV_16S, 0, 1, side, 1, 0, cvb); break;
    // cv::Sobel takes right minus left, so the scale of -1 turns it into this filter's left minus
    // right.
    case 1: cv::Sobel(src, out, CV_16S, 1, 0, side, -1, 0, cvb); break;
    case 2: cv::Sobel(src, out, CV_16S, 1, 0, side, 1, 0, cvb); break;
    case 3: cv::Sobel(src, out, CV_16S, 2, 0, side, 1, 0, cvb); break;
    case 4: cv::Sobel(src, out, CV_16S, 0, 2, side, 1, 0, cvb); break;
    // cv::Scharr has a fixed 3x3 mask, so side matters only for the width of the constant frame.
    case 5: cv::Scharr(src, out, CV_16S, 1, 0, 1, 0, cvb); break;
    case 6: cv::Scharr(src, out, CV_16S, 0, 1, 1, 0, cvb); break;
    case 7: fir((cv::Mat_<float>(3, 3) << 1, 0, -1, 1, 0, -1, 1, 0, -1), {1, 1}); break;
    case 8: fir((cv::Mat_<float>(3, 3) << -1, -1, -1, 0, 0, 0, 1, 1, 1), {1, 1}); break;
    // Two rows by three columns with the anchor at column 1, row 1: the +1 lies on the pixel
    // itself and the -1 one row up and one column right.
    case 9: fir((cv::Mat_<float>(2, 3) << 0, 0, -1, 0, 1, 0), {1, 1}); break;  // Roberts up
    // The anchor is the lower right entry, so the -1 lands on the upper-left neighbour.
    default: fir((cv::Mat_<float>(2, 2) << -1, 0, 0, 1), {1, 1}); break;       // Roberts down
  }
  if ((border & 0xF) == BorderConstant) out = out(cv::Rect(r, r, p.w, p.h)).clone();
  return out;
}

// Unlike the filter2D comparison, which builds its kernels from kCases, this one does not depend
// on that table, so a wrong mask entry there cannot hide a wrong filter.
TEST(DerivBorder, EveryFilterAgainstItsOpenCvForm) {
  const Fn fns[] = {ovkiFilterSobelHorizBorder_8u16s_C1R,      ovkiFilterSobelVertBorder_8u16s_C1R,
                    ovkiFilterSobelNegVertBorder_8u16s_C1R,    ovkiFilterSobelVertSecondBorder_8u16s_C1R,
                    ovkiFilterSobelHorizSecondBorder_8u16s_C1R, ovkiFilterScharrVertMaskBorder_8u16s_C1R,
                    ovkiFilterScharrHorizMaskBorder_8u16s_C1R, ovkiFilterPrewittVertBorder_8u16s_C1R,
                    ovkiFilterPrewittHorizBorder_8u16s_C1R,    ovkiFilterRobertsUpBorder_8u16s_C1R,
                    ovkiFilterRobertsDownBorder_8u16s_C1R};
  const ImageSize rois[] = {{1, 1}, {3, 2}, {16, 1}, {16, 3}, {17, 2}, {20, 4}, {20, 5}, {21, 4},
                            {21, 5}, {22, 6}, {47, 13}, {130, 9}};
  int seed = 1300;
  for (int idx = 0; idx < 11; ++idx)
    for (int side : {3, 5}) {
      // Indices 0 to 4 are the Sobel filters, which also take 5x5.
      if (side == 5 && idx >= 5) continue;
      for (ImageSize r : rois)
        for (int b : {BorderReplicate, BorderMirror, BorderConstant}) {
          Plane<uint8_t> p(r.width, r.height, 1, 3, ++seed);
          const std::vector<int16_t> got = run(fns[idx], p, side == 3 ? Mask3x3 : Mask5x5, b, 161);
          const cv::Mat want = cvForm(idx, side, p, b, 161);
          for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
              ASSERT_EQ(got[size_t(y) * r.width + x], want.at<int16_t>(y, x))
                  << idx << " " << side << " " << r.width << "x" << r.height << " b " << b << " at " << x << "," << y;
        }
    }
}

// Every combination of the four side flags with each kind, on both sides of
// the path thresholds (per-pixel, bordered with row-by-row or whole middle
// rows, all in memory), against the plain bordered source.
TEST(DerivBorder, EveryFlagCombinationAgainstPlainReference) {
  const ImageSize rois[] = {{16, 2}, {17, 1}, {17, 3}, {20, 5}, {21, 4}, {21, 5}, {38, 7}};
  int seed = 2100;
  for (const Case& k : kCases)
    for (int side : {3, 5}) {
      if (side == 5 && !k.has5) continue;
      for (ImageSize r : rois)
        for (int kind : {BorderReplicate, BorderMirror, BorderConstant})
          for (int f = 0; f < 16; ++f) {
            // The shift binds tighter than the or, so f = 5 with kind 1 gives 0x51. For f = 15 all
            // sides are in memory, and the three kinds must all match a reference that ignores the
            // kind.
            const int b = kind | f << 4;
            Plane<uint8_t> p(r.width, r.height, 1, 3, ++seed);
            ASSERT_EQ(run(k.fn, p, side == 3 ? Mask3x3 : Mask5x5, b, 201), plainRef(k, side, p, b, 201))
                << k.name << " " << side << " " << r.width << "x" << r.height << " b " << std::hex << b;
          }
    }
}

// Constant 255 around zeros: the Prewitt and Scharr edges, the 5x5 second
// derivatives' rows; rows and columns past the first and last stay 0.
TEST(DerivBorder, ConstantFrameValues) {
  Plane<uint8_t> z(32, 8, 1, 0, 1, 0, 0);
  // Weights 1, 1, 1: 3 * 255 = 765 along the edges, less 255 in the corners, where one border
  // pixel of the opposite row counts with the other sign.
  auto g = run(ovkiFilterPrewittHorizBorder_8u16s_C1R, z, Mask3x3, BorderConstant, 255);
  EXPECT_EQ(g[0], -510);
  EXPECT_EQ(g[15], -765);
  EXPECT_EQ(g[31], -510);
  EXPECT_EQ(g[7 * 32], 510);
  EXPECT_EQ(g[7 * 32 + 9], 765);
  EXPECT_EQ(g[3 * 32 + 9], 0);
  // Left minus right, so positive at the left side; the corners again lose 255, giving 510.
  g = run(ovkiFilterPrewittVertBorder_8u16s_C1R, z, Mask3x3, BorderConstant, 255);
  EXPECT_EQ(g[0], 510);
  EXPECT_EQ(g[31], -510);
  EXPECT_EQ(g[3 * 32], 765);
  EXPECT_EQ(g[3 * 32 + 31], -765);
  EXPECT_EQ(g[3 * 32 + 5], 0);
  // Right minus left: the left side is -16 * 255 = -4080, and the corners lose 3 * 255 = 765 in
  // magnitude.
  g = run(ovkiFilterScharrVertMaskBorder_8u16s_C1R, z, Mask3x3, BorderConstant, 255);
  EXPECT_EQ(g[0], -3315);
  EXPECT_EQ(g[7 * 32 + 31], 3315);
  EXPECT_EQ(g[4 * 32], -4080);
  EXPECT_EQ(g[4 * 32 + 31], 4080);
  g = run(ovkiFilterScharrHorizMaskBorder_8u16s_C1R, z, Mask3x3, BorderConstant, 255);
  EXPECT_EQ(g[7 * 32 + 31], 3315);
  EXPECT_EQ(g[7 * 32 + 20], 4080);
  for (Fn f : {ovkiFilterSobelHorizBorder_8u16s_C1R, ovkiFilterSobelVertSecondBorder_8u16s_C1R,
               ovkiFilterSobelHorizSecondBorder_8u16s_C1R}) {
    g = run(f, z, Mask5x5, BorderConstant, 255);
    int s = 0;
    // Centres in rows 3 and 4 and columns 5 to 26 have 5x5 windows wholly inside the zeros. Or-ing
    // the results leaves a nonzero s if one of them is not 0.
    for (int x = 5; x < 27; ++x) s |= g[3 * 32 + x] | g[4 * 32 + x];
    EXPECT_EQ(s, 0);
  }
  g = run(ovkiFilterSobelHorizBorder_8u16s_C1R, z, Mask5x5, BorderConstant, 255);
  // One value per row: -3 * 16 * 255, then -16 * 255, zeros while the window stays inside, and the
  // negated values in reverse order at the bottom.
  const int rows[] = {-12240, -4080, 0, 0, 0, 0, 4080, 12240};
  for (int y = 0; y < 8; ++y) EXPECT_EQ(g[y * 32 + 11], rows[y]) << y;
}

// A source whose last needed byte (row h - 1, or h with the bottom in
// memory; column w - 1, or up to w + 1 with the right side in memory) ends
// at an unreadable page, for every width up to 50 and flag combination.
TEST(DerivBorder, FlaggedReadsEndAtLastNeededByte) {
  for (int side : {3, 5})
    for (int w = 1; w <= 50; ++w)
      for (int h : {1, 2, 5, 6})
        for (int b : {0x21, 0xA3, 0x86, 0xF0, 0x71, 0xE6}) {
          // The margin m equals the mask radius, so the buffer holds no more around the region
          // than a flagged side may read.
          const int r = side / 2, m = r, stride = w + 2 * m;
          // A flagged side lets the window reach r further; otherwise the last row or column of
          // the region is the limit.
          const int lastRow = (b & BorderInMemBottom) ? h - 1 + r : h - 1;
          const int lastCol = (b & BorderInMemRight) ? w - 1 + r : w - 1;
          // Index of the last needed byte plus one. For side 3, w = h = 1 and 0xF0 the step is 3
          // and n = 2 * 3 + 2 + 1 = 9, the full 3x3 block; without the bottom and right flags it
          // would be 3 + 1 + 1 = 5.
          const size_t n = size_t(lastRow + m) * stride + size_t(lastCol + m) + 1;
          ovktest::Guarded<uint8_t> src(n);
          for (size_t i = 0; i < n; ++i) src[i] = uint8_t(i * 29 + 3);
          const uint8_t* roi = src.data() + size_t(m) * stride + m;
          std::vector<int16_t> dst(size_t(w) * h);
          uint8_t buf[32];
          for (const Case& k : kCases) {
            if (side == 5 && !k.has5) continue;
            ASSERT_EQ(k.fn(roi, stride, dst.data(), w * 2, {w, h}, side == 3 ? Mask3x3 : Mask5x5, b, 0, buf),
                      StatusOk);
          }
          // The Roberts filters reach one pixel, so they run only with the 3x3 layout, whose
          // margin is also one.
          if (side == 3) {
            for (Fn f : {ovkiFilterRobertsUpBorder_8u16s_C1R, ovkiFilterRobertsDownBorder_8u16s_C1R})
              ASSERT_EQ(f(roi, stride, dst.data(), w * 2, {w, h}, Mask3x3, b, 0, buf), StatusOk);
          }
        }
}

TEST(DerivBorder, ChecksInOrderWriteNothing) {
  Plane<uint8_t> p(20, 6, 1, 0, 3);
  ovktest::Guarded<int16_t> dst(120);
  dst.fill(7);
  // Taken after the fill, so that the later unchanged() covers all the failing calls of the loop
  // at once.
  dst.snapshot();
  uint8_t buf[32];
  const uint8_t* s = p.roi();
  int16_t* d = dst.data();
  std::vector<Fn> fns;
  for (const Case& k : kCases) fns.push_back(k.fn);
  fns.push_back(ovkiFilterRobertsUpBorder_8u16s_C1R);
  fns.push_back(ovkiFilterRobertsDownBorder_8u16s_C1R);
  for (size_t i = 0; i < fns.size(); ++i) {
    Fn f = fns[i];
    // Follows from the order of kCases, with the two Roberts filters appended last.
    const bool has5 = i < 5;
    EXPECT_EQ(f(nullptr, 20, d, 40, {20, 6}, Mask3x3, BorderReplicate, 0, buf), StatusNullPointer);
    // Each call from here on may carry several errors, and the expected status shows which check
    // comes first: here the null pointer before the zero width.
    EXPECT_EQ(f(s, 20, nullptr, 40, {0, 6}, Mask3x3, BorderReplicate, 0, buf), StatusNullPointer);
    EXPECT_EQ(f(s, 20, d, 40, {20, 6}, Mask3x3, BorderReplicate, 0, nullptr), StatusNullPointer);
    // Destination step 41 is no multiple of the 2-byte element, yet the size is reported first.
    EXPECT_EQ(f(s, 20, d, 41, {0, 6}, Mask3x3, BorderReplicate, 0, buf), StatusBadSize);
    EXPECT_EQ(f(s, 20, d, 40, {20, -1}, 44, 2, 0, buf), StatusBadSize);
    // Step, mask and border are all wrong: the step comes before the mask, and the next call puts
    // the mask before the border.
    EXPECT_EQ(f(s, 20, d, 41, {20, 6}, 44, 2, 0, buf), StatusStepNotElementMultiple);
    EXPECT_EQ(f(s, 20, d, 40, {20, 6}, 44, 2, 0, buf), StatusBadMaskSize);
    if (!has5) {
      EXPECT_EQ(f(s, 20, d, 40, {20, 6}, Mask5x5, BorderReplicate, 0, buf), StatusBadMaskSize);
    }
    // Unknown kinds, kind 0 without all four flags, and words with bits above the low eight are
    // refused.
    for (int b : {0x02, 0x04, 0x05, 0x07, 0x00, 0x10, 0x14, 0x100, -1, 0x108})
      EXPECT_EQ(f(s, 20, d, 40, {20, 6}, Mask3x3, b, 0, buf), StatusBadBorderType) << i << " " << b;
  }
  EXPECT_TRUE(dst.unchanged());
  // Any source step passes the checks; words with valid kinds are accepted.
  Plane<uint8_t> q(20, 6, 1, 3, 4);
  for (Fn f : fns)
    for (int b : {0xF0, 0xF1, 0xF6, 0x31, 0xC3})
      EXPECT_EQ(f(q.roi(), q.step(), d, 40, {20, 1}, Mask3x3, b, 0, buf), StatusOk);
  // A source step of 0 reads the same row again and again, so it stays inside the plane.
  EXPECT_EQ(ovkiFilterSobelHorizBorder_8u16s_C1R(s, 0, d, 40, {20, 6}, Mask3x3, BorderReplicate, 0, buf), StatusOk);
  // With one row and replicate every window row resolves to row 0, so the negative step leads
  // nowhere outside.
  EXPECT_EQ(ovkiFilterSobelVertBorder_8u16s_C1R(s, -20, d, 40, {20, 1}, Mask5x5, BorderReplicate, 0, buf), StatusOk);
}

TEST(DerivBorder, BufferSizes) {
  using Q = StatusCode (*)(ImageSize, MaskSizeCode, DataTypeCode, DataTypeCode, int, int*);
  const Q common[] = {ovkiFilterSobelVertBorderGetBufferSize,      ovkiFilterSobelHorizBorderGetBufferSize,
                      ovkiFilterSobelNegVertBorderGetBufferSize,   ovkiFilterSobelVertSecondBorderGetBufferSize,
                      ovkiFilterSobelHorizSecondBorderGetBufferSize};
  const Q only3[] = {ovkiFilterScharrVertMaskBorderGetBufferSize, ovkiFilterScharrHorizMaskBorderGetBufferSize,
                     ovkiFilterPrewittVertBorderGetBufferSize, ovkiFilterPrewittHorizBorderGetBufferSize};
  int n = -1;
  for (Q q : common) {
    EXPECT_EQ(q({1, 1}, Mask3x3, Type8u, Type16s, 1, &n), StatusOk);
    EXPECT_EQ(n, 32);
    EXPECT_EQ(q({16, 9}, Mask5x5, Type32f, Type32f, 1, &n), StatusOk);
    // 352 = 32 + 16 * 4 * 5: sixteen floats for each of the five mask rows.
    EXPECT_EQ(n, 352);
  }
  for (Q q : only3) {
    EXPECT_EQ(q({17, 3}, Mask3x3, Type32f, Type32f, 1, &n), StatusOk);
    // Width 17 counts as 32 columns, at 12 bytes for three rows of floats.
    EXPECT_EQ(n, 32 + 32 * 12);
    // The mask is refused before the null result pointer is noticed.
    EXPECT_EQ(q({17, 3}, Mask5x5, Type8u, Type16s, 1, nullptr), StatusBadMaskSize);
  }
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({17, 2}, Mask3x3, Type16s, Type16s, 1, &n), StatusOk);
  // The same 32 + 32 * 12 as for floats, although the elements are 16-bit.
  EXPECT_EQ(n, 416);
  EXPECT_EQ(ovkiFilterSobelHorizBorderGetBufferSize({17, 2}, Mask3x3, Type16s, Type16s, 1, &n), StatusOk);
  // These three do not take 16-bit sources, and they say so before looking at the bad mask or the
  // null pointer.
  for (Q q : {ovkiFilterSobelNegVertBorderGetBufferSize, ovkiFilterSobelVertSecondBorderGetBufferSize,
              ovkiFilterSobelHorizSecondBorderGetBufferSize})
    EXPECT_EQ(q({17, 2}, 44, Type16s, Type16s, 1, nullptr), StatusBadDataType);
  EXPECT_EQ(ovkiFilterRobertsDownBorderGetBufferSize({5, 5}, Mask3x3, Type8u, Type16s, 1, &n), StatusOk);
  EXPECT_EQ(n, 64);
  EXPECT_EQ(ovkiFilterRobertsUpBorderGetBufferSize({17, 5}, Mask3x3, Type16s, Type16s, 1, &n), StatusOk);
  // 192 = 64 + 2 * 32 * 2 and, below, 320 = 64 + 2 * 32 * 4: two rows of 32 elements on top of 64
  // bytes.
  EXPECT_EQ(n, 192);
  EXPECT_EQ(ovkiFilterRobertsDownBorderGetBufferSize({17, 5}, Mask3x3, Type32f, Type32f, 1, &n), StatusOk);
  EXPECT_EQ(n, 320);
  // Reset so that the checks for -1 further down prove that a failing query leaves the result
  // alone.
  n = -1;
  EXPECT_EQ(ovkiFilterRobertsDownBorderGetBufferSize({17, 5}, Mask5x5, Type8u, Type16s, 1, &n), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({17, 5}, Mask3x3, Type8u, Type16s, 1, nullptr), StatusNullPointer);
  // From here the errors overlap to fix the order for this query: size, mask, data type, then
  // channels.
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({0, 5}, 44, Type8u, Type16s, 1, &n), StatusBadSize);
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({4, 5}, 44, Type8u, Type8u, 3, &n), StatusBadMaskSize);
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({4, 5}, Mask3x3, Type8u, Type32f, 3, &n), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({4, 5}, Mask3x3, Type32f, Type16s, 1, &n), StatusBadDataType);
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({4, 5}, Mask3x3, Type8u, Type16s, 3, &n), StatusBadChannelNumber);
  EXPECT_EQ(n, -1);
  // Three rows of 200000000 floats take 2400000000 bytes, more than the 2147483647 an int can
  // hold.
  EXPECT_EQ(ovkiFilterSobelVertBorderGetBufferSize({200000000, 5}, Mask3x3, Type32f, Type32f, 1, &n),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -1);
}

}  // namespace
