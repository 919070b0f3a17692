// Box filter of 64f images without a border: bit-exact against a model of the
// filter's sums (horizontal sums per mask width, one running vertical sum),
// within 1e-13 relative of OpenCV's boxFilter, odd addresses and steps,
// anchors outside the mask, and errors that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "common/random.h"
#include "ovki.h"

namespace {

// A double image at any byte offset with any byte step; (0, 0) of the region
// sits `top` rows and `left` columns into the buffer.
struct Image {
  // The buffer is rows * stepBytes plus 64 spare bytes, which take up the starting offset held in
  // base. step keeps the unrounded value, because that is what the tests hand to the filter.
  Image(int cols, int rows, int stepBytes, int misalign)
      : cols(cols), rows(rows), step(stepBytes), bytes(std::size_t(rows) * stepBytes + 64), base(misalign) {}
  // Rows lie step / 8 * 8 bytes apart, so a step of 8 * cols + 5 advances 8 * cols bytes. The
  // address need not be a multiple of 8, hence memcpy instead of a double pointer. set and ptr
  // repeat this layout and must change with it.
  double at(int c, int r) const {
    double v;
    std::memcpy(&v, bytes.data() + base + std::size_t(r) * (step / 8 * 8) + std::size_t(c) * 8, 8);
    return v;
  }
  void set(int c, int r, double v) {
    std::memcpy(bytes.data() + base + std::size_t(r) * (step / 8 * 8) + std::size_t(c) * 8, &v, 8);
  }
  uint8_t* ptr(int c, int r) { return bytes.data() + base + std::ptrdiff_t(r) * (step / 8 * 8) + std::ptrdiff_t(c) * 8; }
  int cols, rows, step;
  std::vector<uint8_t> bytes;
  int base;
};

// Horizontal sums of one window row s[0 .. w + mw - 2] as the filter forms
// them, written from the definition of each mask width.
std::vector<double> horizontal(const std::vector<double>& s, int w, int mw, int mh, bool lastRow) {
  std::vector<double> h(w);
  // The test compares bits, so the parentheses are part of the result: regrouping these additions
  // could change the last bit. Widths 3 and 5 sum each window afresh and carry no rounding from
  // one output to the next.
  if (mh >= 2 && mw == 3) {
    for (int x = 0; x < w; ++x) h[x] = (s[x] + s[x + 1]) + s[x + 2];
  } else if (mh >= 2 && mw == 5) {
    for (int x = 0; x < w; ++x) h[x] = ((s[x] + s[x + 1]) + (s[x + 2] + s[x + 3])) + s[x + 4];
  } else if (mh >= 2 && (mw == 4 || mw >= 6)) {
    // Two independent running sums, one for even x and one for odd x, each moving two pixels at a
    // time.
    for (int l = 0; l < 2 && l < w; ++l) {
      double q;
      if (!lastRow) {
        q = s[l];
        // q becomes the window without its last element: for mw = 6, s0 + (s1 + s2) + (s3 + s4).
        // An odd width has one more unpaired element, added below.
        for (int i = 1; i <= (mw - 2) / 2; ++i) q += s[l + 2 * i - 1] + s[l + 2 * i];
        if (mw % 2) q += s[l + mw - 2];
      } else {
        int i0 = mw % 2 ? 1 : 0;
        q = mw % 2 ? s[l] : 0.0;
        bool first = mw % 2 == 0;
        // On the last row q lacks the last two elements: mw = 7 gives s0 + (s1 + s2) + (s3 + s4),
        // with s5 + s6 added as a pair later.
        for (int i = i0; i + 1 <= mw - 3; i += 2) {
          // The first pair is assigned, not added to 0.0, since 0.0 + -0.0 would lose the sign of
          // a negative zero.
          if (first) q = s[l + i] + s[l + i + 1], first = false;
          else q += s[l + i] + s[l + i + 1];
        }
      }
      for (int c = l; c < w; c += 2) {
        if (!lastRow) {
          h[c] = q + s[c + mw - 1];
          // Adds one entering element and drops two, which leaves the window at c + 2 without its
          // last element again. The guard also keeps s[c + mw] inside the row.
          if (c + 2 < w) q = (h[c] + s[c + mw]) - (s[c] + s[c + 1]);
        } else {
          h[c] = q + (s[c + mw - 2] + s[c + mw - 1]);
          if (c + 2 < w) q = h[c] - (s[c] + s[c + 1]);
        }
      }
    }
  } else {
    // Reached by one-row masks of any width and by taller masks 1 or 2 wide. p is the window sum
    // without its last element, so it stays 0 before the first output when mw is 1.
    double p = 0;
    if (mw >= 2) {
      p = s[0];
      const int n = mw - 2;
      int b = 0;
      // The n middle elements of a one-row mask go in blocks of 16, then in four lanes if at least
      // 9 remain, else one by one. Width 27 has n = 25: one block and 9 in lanes. Width 40 has n =
      // 38: two blocks and 6 singly.
      if (mh == 1 && n >= 16) {
        b = n / 16 * 16;
        double a[4][4] = {};
        for (int i = 0; i < b; ++i) a[(i % 16) / 4][i % 4] += s[1 + i];
        double c[4];
        for (int l = 0; l < 4; ++l) c[l] = (a[0][l] + a[1][l]) + (a[2][l] + a[3][l]);
        p = s[0] + ((c[0] + c[2]) + (c[1] + c[3]));
      }
      if (mh == 1 && n - b >= 9) {
        double d[4] = {};
        for (int i = b; i < n; ++i) d[(i - b) % 4] += s[1 + i];
        p += (d[0] + d[2]) + (d[1] + d[3]);
      } else {
        for (int i = b; i < n; ++i) p += s[1 + i];
      }
    }
    for (int x = 0; x < w; ++x) {
      // Add the entering element, store, then subtract the leaving one; the rounding of each step
      // carries on to the next x.
      p += s[x + mw - 1];
      h[x] = p;
      p -= s[x];
    }
  }
  return h;
}

// The whole filter: S_0 = h_0 + ... + h_{mh-2} left to right, then per output
// row T = S + entering, out = f T, S = T - leaving.
std::vector<double> model(const Image& src, int ox, int oy, int w, int h, int mw, int mh, int ax, int ay) {
  // The factor is rounded in the same steps as the filter's: for widths 3 and 5 a rounded third or
  // fifth is divided by mh, otherwise the area is inverted once.
  double f = mw == 3 && mh >= 2 ? (1.0 / 3.0) / mh : mw == 5 && mh >= 2 ? 0.2 / mh : 1.0 / (double(mh) * mw);
  std::vector<std::vector<double>> hs;
  for (int j = 0; j < h + mh - 1; ++j) {
    std::vector<double> s(w + mw - 1);
    for (int k = 0; k < w + mw - 1; ++k) s[k] = src.at(ox + k - ax, oy + j - ay);
    // Only the bottom source row of the whole call takes the lastRow form, whatever the mask
    // height.
    hs.push_back(horizontal(s, w, mw, mh, j == h + mh - 2));
  }
  std::vector<double> out(std::size_t(w) * h);
  for (int x = 0; x < w; ++x) {
    if (mh == 1) {
      for (int y = 0; y < h; ++y) out[std::size_t(y) * w + x] = f * hs[y][x];
      continue;
    }
    // For mh = 3 this starts at h0 + h1; the first output uses T = S + h2 and leaves S = T - h0.
    // With mh = 2 the loop below adds nothing.
    double s = hs[0][x];
    for (int j = 1; j <= mh - 2; ++j) s += hs[j][x];
    for (int y = 0; y < h; ++y) {
      const double t = s + hs[y + mh - 1][x];
      out[std::size_t(y) * w + x] = f * t;
      s = t - hs[y][x];
    }
  }
  return out;
}

// Region size, mask size and anchor. The anchor may be negative or lie beyond the mask.
struct Case {
  int w, h, mw, mh, ax, ay;
};

TEST(FilterBox64f, MatchesModelAndOpenCV) {
  const Case cases[] = {
      {17, 5, 1, 1, 0, 0},   {9, 4, 2, 1, 1, 0},    {13, 3, 7, 1, 3, 0},   {21, 3, 20, 1, 5, 0},
      {11, 2, 27, 1, 13, 0}, {7, 2, 40, 1, 0, 0},   {9, 6, 1, 3, 0, 1},    {10, 7, 2, 4, 1, 2},
      {15, 9, 3, 2, 1, 0},   {300, 8, 3, 5, 1, 2},  {33, 7, 5, 3, 2, 1},   {1, 5, 5, 5, 2, 2},
      {12, 6, 4, 3, 1, 1},   {11, 6, 6, 2, 2, 0},   {13, 9, 7, 4, 3, 1},   {270, 20, 15, 15, 7, 7},
      {31, 4, 3, 9, 1, 4},   {1, 3, 6, 7, 2, 3},    {2, 1, 8, 5, 3, 2},    {5, 1, 3, 2, 0, 0},
      {6, 3, 9, 3, -2, 5},   {7, 4, 4, 3, 6, -3},   {5, 2, 5, 5, 5, 5},    {9, 5, 16, 3, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " mask " << c.mw << "x" << c.mh << " anchor " << c.ax
                                      << "," << c.ay);
    // Margins hold the window wherever the anchor puts it.
    const int mx = c.mw + std::abs(c.ax) + 1, my = c.mh + std::abs(c.ay) + 1;
    const int cols = c.w + 2 * mx, rows = c.h + 2 * my;
    // Both the step and the starting offset are odd, so the doubles are misaligned for source and
    // destination alike.
    Image src(cols, rows, cols * 8 + 5, 3);
    auto v = ovktest::uniform<double>(std::size_t(cols) * rows, -1.0, 1.0, 7 + c.w * 31 + c.mw);
    cv::Mat m(rows, cols, CV_64F);
    for (int r = 0; r < rows; ++r)
      for (int k = 0; k < cols; ++k) {
        src.set(k, r, v[std::size_t(r) * cols + k]);
        m.at<double>(r, k) = v[std::size_t(r) * cols + k];
      }
    Image dst(c.w, c.h, c.w * 8 + 3, 1);
    ASSERT_EQ(ovkiFilterBox_64f_C1R(reinterpret_cast<const double*>(src.ptr(mx, my)), src.step,
                                    reinterpret_cast<double*>(dst.ptr(0, 0)), dst.step, {c.w, c.h}, {c.mw, c.mh},
                                    {c.ax, c.ay}),
              StatusOk);
    const auto want = model(src, mx, my, c.w, c.h, c.mw, c.mh, c.ax, c.ay);
    // OpenCV takes anchors inside the mask only.
    const bool cvAnchor = c.ax >= 0 && c.ax < c.mw && c.ay >= 0 && c.ay < c.mh;
    cv::Mat ref;
    // OpenCV filters the image with its margins, and the result is read at (mx + x, my + y). Those
    // windows lie wholly inside the image, so the border mode has no influence on them.
    if (cvAnchor)
      cv::boxFilter(m, ref, CV_64F, cv::Size(c.mw, c.mh), cv::Point(c.ax, c.ay), true, cv::BORDER_REPLICATE);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const double got = dst.at(x, y);
        // memcmp also tells -0.0 from 0.0, which a comparison of values would not.
        ASSERT_EQ(std::memcmp(&got, &want[std::size_t(y) * c.w + x], 8), 0) << x << "," << y << " " << got;
        if (cvAnchor) {
          const double r = ref.at<double>(my + y, mx + x);
          ASSERT_LE(std::abs(got - r), 1e-13 * std::max(1.0, std::abs(r))) << x << "," << y;
        }
      }
  }
}

TEST(FilterBox64f, OneByOneCopiesAndClearsNegativeZero) {
  // The running sum starts at 0.0, and 0.0 + -0.0 is +0.0, so only the sign of the zero changes;
  // the other values must come back exactly.
  const double src[4] = {-0.0, 1.5, -2.25, 1e300};
  double dst[4];
  ASSERT_EQ(ovkiFilterBox_64f_C1R(src, 32, dst, 32, {4, 1}, {1, 1}, {0, 0}), StatusOk);
  EXPECT_FALSE(std::signbit(dst[0]));
  for (int i = 1; i < 4; ++i) EXPECT_EQ(dst[i], src[i]);
}

TEST(FilterBox64f, FactorsAreTheThirdAndFifthOverTheHeight) {
  // A constant 1 makes every sum exact, so each output is the factor times
  // the area: (1/3)/mh differs from 1/(3 mh) for some mh.
  for (int mw : {3, 5}) {
    for (int mh = 2; mh <= 40; ++mh) {
      // The source is exactly one mask in size and yields one output, with the anchor at its
      // corner.
      std::vector<double> src(std::size_t(mw) * mh, 1.0);
      double out;
      ASSERT_EQ(ovkiFilterBox_64f_C1R(src.data(), mw * 8, &out, 8, {1, 1}, {mw, mh}, {0, 0}), StatusOk);
      const double f = mw == 3 ? (1.0 / 3.0) / mh : 0.2 / mh;
      EXPECT_EQ(out, f * (double(mw) * mh)) << mw << "x" << mh;
    }
  }
}

TEST(FilterBox64f, ErrorsWriteNothing) {
  std::vector<double> src(400, 1.0), dst(100, 7.0);
  // Null pointers are reported before bad sizes, and sizes before steps. A source row needs (4 + 3
  // - 1) * 8 = 48 bytes and a destination row 32, so 47 and 31 are the largest steps that fail.
  struct Bad {
    const double* s;
    double* d;
    int ss, ds;
    ImageSize roi, mask;
    StatusCode want;
  } bad[] = {
      {nullptr, dst.data(), 80, 80, {4, 4}, {3, 3}, StatusNullPointer},
      {src.data(), nullptr, 80, 80, {4, 4}, {3, 3}, StatusNullPointer},
      {nullptr, dst.data(), 0, 0, {0, 4}, {3, 3}, StatusNullPointer},
      {src.data(), dst.data(), 0, 0, {0, 4}, {3, 3}, StatusBadSize},
      {src.data(), dst.data(), 80, 80, {4, 0}, {3, 3}, StatusBadSize},
      {src.data(), dst.data(), 80, 80, {4, 4}, {0, 3}, StatusBadSize},
      {src.data(), dst.data(), 80, 80, {4, 4}, {3, -1}, StatusBadSize},
      {src.data(), dst.data(), 47, 80, {4, 4}, {3, 3}, StatusBadStep},
      {src.data(), dst.data(), 48, 31, {4, 4}, {3, 3}, StatusBadStep},
      {src.data(), dst.data(), -48, 32, {4, 4}, {3, 3}, StatusBadStep},
  };
  for (const Bad& b : bad) {
    EXPECT_EQ(ovkiFilterBox_64f_C1R(b.s, b.ss, b.d, b.ds, b.roi, b.mask, {1, 1}), b.want);
    // dst is shared by all the cases, so a write by one call shows up at once.
    for (double v : dst) ASSERT_EQ(v, 7.0);
  }
}

}  // namespace
