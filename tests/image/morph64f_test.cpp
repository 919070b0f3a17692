// 3x3 erosion and dilation of 64f images: against cv::erode and cv::dilate
// on data without NaN; against a transcription of both kernels' pairwise
// orders (the vector form for h >= 2 and w >= 3, the scalar form otherwise)
// with NaN and signed zeros, at odd addresses and steps with the frame's
// last element at an unreadable page; argument checks in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovki.h"

namespace {

using Fn = StatusCode (*)(const double*, int, double*, int, ImageSize);

// A (w + 2) x (h + 2) frame of doubles, rows `step` bytes apart, starting
// 3 bytes into a guarded buffer whose end is the frame's last element.
struct Frame {
  int w, h, step;
  ovktest::GuardedBytes mem;
  // Holds h + 2 rows, the last without padding, so that the buffer ends right at the frame's last
  // element. The row distance is the step rounded down to whole doubles, as the functions are
  // expected to advance: with w = 1, h = 1 and step 24 the size is 3 + 48 + 24 = 75 bytes.
  Frame(int w_, int h_, int step_)
      : w(w_), h(h_), step(step_), mem(3 + size_t(h_ + 1) * (step_ / 8 * 8) + size_t(w_ + 2) * 8) {}
  uint8_t* origin() { return mem.data() + 3; }
  // Region coordinates: -1 and w or h address the surrounding frame, so at(-1, -1) is the origin.
  // The address is not aligned for a double, which is why get and set go through memcpy.
  double* at(int x, int y) { return reinterpret_cast<double*>(origin() + size_t(y + 1) * (step / 8 * 8) + (x + 1) * 8); }
  double get(int x, int y) {
    double v;
    std::memcpy(&v, at(x, y), 8);
    return v;
  }
  void set(int x, int y, double v) { std::memcpy(at(x, y), &v, 8); }
  const double* roi() { return at(0, 0); }
};

// Returns b whenever the comparison is false, that is on a tie or with NaN on either side. The
// operand order therefore matters: op(NaN, 1) is 1 but op(1, NaN) is NaN, and op(-0, +0) is +0.
template <bool kMax>
double op(double a, double b) {
  return kMax ? (a > b ? a : b) : (a < b ? a : b);
}

// The kernels' orders, written out row by row.
template <bool kMax>
std::vector<double> model(Frame& s) {
  const int w = s.w, h = s.h;
  const bool vec = h >= 2 && w >= 3;
  std::vector<double> D(size_t(w) * h);
  // Reduces the three neighbours in row y, which runs from -1 to h, to one value per column.
  auto H = [&](int y) {
    std::vector<double> t(w);
    for (int x = 0; x < w; ++x) {
      const double l = s.get(x - 1, y), c = s.get(x, y), r = s.get(x + 1, y);
      // The branches give the same value for ordinary numbers and differ only in which operand
      // survives NaN or a tie. In the vector form the row below the region switches order from
      // column 4 * (w / 4) - 4 on, for w = 9 from column 4, and an odd width swaps left and right
      // in its last column.
      if (!vec)
        t[x] = op<kMax>(op<kMax>(l, c), r);
      else if (y == h && x >= std::max(0, 4 * (w / 4) - 4))
        t[x] = op<kMax>(op<kMax>(l, r), c);
      else if (w % 2 == 1 && x == w - 1)
        t[x] = op<kMax>(c, op<kMax>(r, l));
      else
        t[x] = op<kMax>(c, op<kMax>(l, r));
    }
    return t;
  };
  auto row = [&](int y) { return &D[size_t(y) * w]; };
  auto setRow = [&](int y, const std::vector<double>& t) { std::copy(t.begin(), t.end(), row(y)); };
  auto dt = [&](int y, const std::vector<double>& t) {  // D = op(D, t)
    for (int x = 0; x < w; ++x) row(y)[x] = op<kMax>(row(y)[x], t[x]);
  };
  auto td = [&](int y, const std::vector<double>& t) {  // D = op(t, D)
    for (int x = 0; x < w; ++x) row(y)[x] = op<kMax>(t[x], row(y)[x]);
  };
  setRow(0, H(-1));
  // Each output row y collects H(y - 1), H(y) and H(y + 1), and each H is computed once and folded
  // into every row that needs it. For h = 3 the loop runs once: H(1) starts row 2, completes row 0
  // and is merged into row 1. For h = 2 it does not run. The mix of dt and td is part of the
  // expected result and cannot be made uniform.
  if (vec) {
    auto t = H(0);
    dt(0, t);
    setRow(1, t);
    for (int k = 0; k <= h - 3; ++k) {
      t = H(k + 1);
      setRow(k + 2, t);
      td(k, t);
      td(k + 1, t);
    }
    t = H(h - 1);
    dt(h - 2, t);
    dt(h - 1, t);
    dt(h - 1, H(h));
  } else {
    // Every merge here is td, which keeps the value already in D on NaN or a tie, so the row above
    // the region has the last word.
    if (h >= 2) {
      auto t = H(0);
      td(0, t);
      setRow(1, t);
      for (int k = 0; k <= h - 3; ++k) {
        t = H(k + 1);
        td(k, t);
        td(k + 1, t);
        setRow(k + 2, t);
      }
      t = H(h - 1);
      td(h - 2, t);
      td(h - 1, t);
    } else {
      td(0, H(0));
    }
    td(h - 1, H(h));
  }
  return D;
}

std::vector<double> runFn(Fn fn, Frame& s, int dstStep) {
  const int w = s.w, h = s.h;
  // The destination starts 5 bytes in, off any double boundary, and the 16 spare bytes leave at
  // least 11 behind the last element for the overrun check.
  std::vector<uint8_t> out(size_t(h) * dstStep + 16, 0xEE);
  EXPECT_EQ(fn(s.roi(), s.step, reinterpret_cast<double*>(out.data() + 5), dstStep, {w, h}), StatusOk);
  std::vector<double> r(size_t(w) * h);
  const int stride = dstStep / 8 * 8;
  for (int y = 0; y < h; ++y) std::memcpy(&r[size_t(y) * w], out.data() + 5 + size_t(y) * stride, size_t(w) * 8);
  // Nothing past the region's last row element is written.
  for (size_t b = 5 + size_t(h - 1) * stride + size_t(w) * 8; b < out.size(); ++b) EXPECT_EQ(out[b], 0xEE);
  return r;
}

TEST(Morph3x3_64f, AgainstOpenCvWithoutNan) {
  std::mt19937 rng(3);
  for (int w : {1, 2, 3, 5, 8, 13, 600})
    for (int h : {1, 2, 3, 9}) {
      Frame s(w, h, 8 * w + 16);
      // The matrix includes the frame as real pixels, so the results compared, shifted by one row
      // and column, do not depend on OpenCV's own border handling.
      cv::Mat m(h + 2, w + 2, CV_64F);
      for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x) {
          const double v = double(int(rng() % 20001) - 10000) / 16.0;
          s.set(x, y, v);
          m.at<double>(y + 1, x + 1) = v;
        }
      cv::Mat e, d;
      cv::erode(m, e, cv::Mat::ones(3, 3, CV_8U));
      cv::dilate(m, d, cv::Mat::ones(3, 3, CV_8U));
      const std::vector<double> ge = runFn(ovkiErode3x3_64f_C1R, s, 8 * w);
      const std::vector<double> gd = runFn(ovkiDilate3x3_64f_C1R, s, 8 * w);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          ASSERT_EQ(ge[size_t(y) * w + x], e.at<double>(y + 1, x + 1)) << w << "x" << h << " at " << x << "," << y;
          ASSERT_EQ(gd[size_t(y) * w + x], d.at<double>(y + 1, x + 1)) << w << "x" << h << " at " << x << "," << y;
        }
    }
}

TEST(Morph3x3_64f, NanAndSignedZerosAgainstModel) {
  std::mt19937 rng(11);
  const double nan = std::nan("");
  for (int w : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 17, 520, 1027})
    for (int h : {1, 2, 3, 4, 6})
      for (int extra : {0, 4, 11}) {
        // An extra of 4 or 11 makes the step no multiple of 8. With 4 the rows stay 8 * w + 16
        // bytes apart, with 11 they are 8 * w + 24 apart.
        Frame s(w, h, 8 * w + 16 + extra);
        for (int y = -1; y <= h; ++y)
          for (int x = -1; x <= w; ++x) {
            const unsigned r = rng() % 12;
            // Of twelve draws one is NaN, three are +0, three are -0 and five are whole numbers
            // from -2 to 2, so ties and zeros of both signs meet in nearly every window.
            s.set(x, y, r == 0 ? nan : r < 4 ? 0.0 : r < 7 ? -0.0 : double(int(rng() % 5) - 2));
          }
        for (bool dil : {false, true}) {
          const std::vector<double> got = runFn(dil ? ovkiDilate3x3_64f_C1R : ovkiErode3x3_64f_C1R, s, 8 * w + extra);
          const std::vector<double> want = dil ? model<true>(s) : model<false>(s);
          for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(std::memcmp(&got[i], &want[i], 8), 0)
                << (dil ? "dilate " : "erode ") << w << "x" << h << " +" << extra << " at " << i << ": " << got[i]
                << " want " << want[i];
        }
      }
}

// The scalar form: a NaN reaches the result only from the window's top-right
// value; erosion of zeros with -0 there gives -0.
TEST(Morph3x3_64f, ScalarFormTopRight) {
  // pos counts the window row by row, so 2 is x = 1, y = -1. That value is the second operand in H
  // and then stays second in each td, hence it survives; NaN at 0 is dropped by op(NaN, 1) = 1,
  // NaN at 8 by op(NaN, D) = D.
  for (int pos = 0; pos < 9; ++pos) {
    Frame s(1, 1, 24);
    for (int i = 0; i < 9; ++i) s.set(i % 3 - 1, i / 3 - 1, i == pos ? std::nan("") : double(i));
    std::vector<double> e = runFn(ovkiErode3x3_64f_C1R, s, 8);
    EXPECT_EQ(bool(std::isnan(e[0])), pos == 2) << pos;
    for (int i = 0; i < 9; ++i) s.set(i % 3 - 1, i / 3 - 1, i == pos ? -0.0 : 0.0);
    e = runFn(ovkiErode3x3_64f_C1R, s, 8);
    EXPECT_EQ(bool(std::signbit(e[0])), pos == 2) << pos;
  }
}

TEST(Morph3x3_64f, ChecksInOrderWriteNothing) {
  for (Fn fn : {ovkiErode3x3_64f_C1R, ovkiDilate3x3_64f_C1R}) {
    const int w = 5;
    std::vector<double> src(3 * (w + 2)), dst(40, 7.0);
    const std::vector<double> keep = dst;
    // Skips one row of w + 2 values and one column, which leaves the frame around a region one row
    // high.
    const double* s = src.data() + w + 3;
    EXPECT_EQ(fn(nullptr, 0, dst.data(), 8 * w, {w, 1}), StatusNullPointer);
    EXPECT_EQ(fn(s, 8 * w + 16, nullptr, 8 * w, {w, 1}), StatusNullPointer);
    // The width is zero as well, so this fixes that steps are checked before sizes; the call with
    // step 8 and width 0 below does the same for sizes before the row length.
    EXPECT_EQ(fn(s, 0, dst.data(), 8 * w, {0, 1}), StatusBadStep);
    EXPECT_EQ(fn(s, 8 * w + 16, dst.data(), 0, {w, 1}), StatusBadStep);
    EXPECT_EQ(fn(s, 8, dst.data(), 8, {0, 1}), StatusBadSize);
    EXPECT_EQ(fn(s, 8 * w + 16, dst.data(), 8 * w, {w, 0}), StatusBadSize);
    // A source row includes both side neighbours and needs 8 * w + 16 = 56 bytes, so 55 is
    // refused; a destination row needs only 40.
    EXPECT_EQ(fn(s, 8 * w + 15, dst.data(), 8 * w, {w, 1}), StatusStepBelowRow);
    EXPECT_EQ(fn(s, 8 * w + 16, dst.data(), 8 * w - 1, {w, 1}), StatusStepBelowRow);
    // The width is 268435455. Its row of 2147483640 bytes still fits an int, but the two
    // neighbours raise it to 2147483656, past the int range.
    EXPECT_EQ(fn(s, 0x7FFFFFFF, dst.data(), 8, {0x7FFFFFFF / 8, 1}), StatusStepBelowRow);
    EXPECT_EQ(dst, keep);
    EXPECT_EQ(fn(s, 8 * w + 16, dst.data(), 8 * w, {w, 1}), StatusOk);
  }
}

}  // namespace
