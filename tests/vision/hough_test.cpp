// Hough line transforms: the standard and windowed transforms exactly
// against a plain accumulator over the whole (angle, distance) plane with
// the same quantisation, peak rule and order; strong lines as
// cv::HoughLines finds them; votes beyond the distance bins dropped inside a
// buffer of the reported size; the probabilistic transform on drawn
// segments (ends, gaps, determinism, a full output) and its record; the
// size queries and argument checks with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

// A peak of the accumulator: the distance cell, the angle index and the vote count. The cell still
// includes the offset that keeps negative distances in range.
struct Line {
  int bin, angle, votes;
};

// The plain model: every angle of the (possibly windowed) range votes into
// a full accumulator; peaks by the strict/non-strict rule with zeros
// outside; the strongest maxLineCount in order of votes, then angle, then bin.
std::vector<PolarPoint> model(const cv::Mat& img, PolarPoint d, int threshold, int maxLines,
                              const PolarPoint* window = nullptr) {
  const int W = img.cols, H = img.rows;
  // The number of whole angle steps in 3.14159, truncated: a step of 0.1 gives 31, so angles 0 to
  // 31 are used. A quotient too large for int ends in an empty result instead of an invalid
  // conversion.
  const double q = 3.14159 / double(d.theta);
  const int nT = q < 2147483648.0 ? int(q) : -1;
  // Cells cover distances from -(W + H) to W + H, with off as the cell of distance 0. A 100x1
  // image with rho step 60 gives 203 / 60, so 3 cells and off = 1.
  const int nR = int(float(2 * (W + H) + 1) / d.rho), off = (nR - 1) / 2;
  if (nT < 0) return {};
  std::vector<int> cq(nT + 1), sq(nT + 1);
  // Sines and cosines are stored as integers in units of 1/1024 cell, already divided by the rho
  // step.
  const double s = double(1.0f / d.rho) * 1024.0;
  float th = 0.0f;
  // The angle is a running float sum, while the window test and the output use index times step.
  // The two round differently, and an exact comparison depends on keeping each where it is.
  for (int i = 0; i <= nT; ++i, th += d.theta) cq[i] = int(std::cos(double(th)) * s), sq[i] = int(std::sin(double(th)) * s);
  int lo = 0, hi = nR - 1;
  if (window) {
    // Turns the window's distances into cells, truncated towards zero. For a 64x48 image with rho
    // step 1, off is 112, so -20 to 40 becomes cells 92 to 152.
    lo = int(std::fma(window[0].rho, 1.0f / d.rho, float(off)));
    hi = int(std::fma(window[1].rho, 1.0f / d.rho, float(off)));
  }
  // Both ends of the angle window are included; without a window every angle takes part.
  auto inWin = [&](int t) {
    const float a = float(t) * d.theta;
    return !window || (window[0].theta <= a && a <= window[1].theta);
  };
  std::vector<int> acc(size_t(nT + 1) * nR, 0);
  for (int t = 0; t <= nT; ++t) {
    if (!inWin(t)) continue;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (!img.at<uint8_t>(y, x)) continue;
        int b;
        if (window) {
          // The windowed form sums in wrapping 32-bit integers, adds 512 to round to the nearest
          // cell and shifts out the 10 fraction bits. Unsigned arithmetic keeps negative products
          // defined until the conversion back to int.
          b = int((uint32_t(x) * uint32_t(cq[t]) + uint32_t(y) * uint32_t(sq[t]) + 512u)) >> 10;
          b += off;
          if (b < lo || b > hi) continue;
        } else {
          // The full form sums in float and rounds to an integer before the same 512 and shift.
          // Large sums may lose low bits in float, so the two forms are modelled separately.
          const float v = float(x) * float(cq[t]) + float(y) * float(sq[t]);
          b = ((int(std::nearbyint(v)) + 512) >> 10) + off;
        }
        // A vote can fall outside the cells. With width 100 and rho step 60, the cosine entry at
        // angle 0 is 17; x = 99 gives 1683 + 512 = 2195, shifted to 2, plus off makes 3, one past
        // the last cell.
        if (b >= 0 && b < nR) ++acc[size_t(t) * nR + b];
      }
  }
  // Cells outside the plane read as 0, so peaks on its rim need no special case.
  auto at = [&](int t, int b) { return t < 0 || t > nT || b < 0 || b >= nR ? 0 : acc[size_t(t) * nR + b]; };
  std::vector<Line> c;
  for (int t = 0; t <= nT; ++t) {
    if (!inWin(t)) continue;
    for (int b = 0; b < nR; ++b) {
      const int v = at(t, b);
      // Strict against the lower neighbours and non-strict against the upper ones, so a tie gives
      // one peak: with 5 votes in cells 10 and 11, cell 10 passes 5 >= 5 and cell 11 fails 5 > 5.
      if (v > threshold && v > at(t, b - 1) && v >= at(t, b + 1) && v >= at(t + 1, b) && v > at(t - 1, b))
        c.push_back({b, t, v});
    }
  }
  // Candidates were collected by angle and then by cell, and a stable sort keeps that order among
  // equal votes. An unstable one would make the exact comparison depend on the sort.
  std::stable_sort(c.begin(), c.end(), [](const Line& a, const Line& b) { return a.votes > b.votes; });
  std::vector<PolarPoint> out;
  for (size_t i = 0; i < c.size() && int(i) < maxLines; ++i)
    out.push_back({float(c[i].bin - off) * d.rho, float(c[i].angle) * d.theta});
  return out;
}

// Draws lines with values from 1 to 255 and single noise pixels of 9, since any nonzero pixel has
// to count as a feature. Noise may hit a pixel twice, so its count is an upper bound.
cv::Mat lines(int w, int h, uint32_t seed, int count, int noise) {
  std::mt19937 g(seed);
  cv::Mat m(h, w, CV_8UC1, cv::Scalar(0));
  for (int i = 0; i < count; ++i)
    cv::line(m, {int(g() % w), int(g() % h)}, {int(g() % w), int(g() % h)}, cv::Scalar(1 + g() % 255));
  for (int i = 0; i < noise; ++i) m.at<uint8_t>(int(g() % h), int(g() % w)) = 9;
  return m;
}

// Calls the windowed form when a window is given, otherwise the full one. Without st the call must
// succeed; with it the status is handed back for the caller to check. The window is not const
// because the call may clamp it in place.
std::vector<PolarPoint> ours(const cv::Mat& img, PolarPoint d, int threshold, int maxLines, PolarPoint* window,
                             StatusCode* st = nullptr) {
  int size = 0;
  EXPECT_EQ(ovkiHoughLineGetSize_8u_C1R({img.cols, img.rows}, d, maxLines, &size), StatusOk);
  ovktest::GuardedBytes buf{size_t(size)};
  std::vector<PolarPoint> out(size_t(maxLines), PolarPoint{-1, -1});
  int n = -1;
  const StatusCode s =
      window ? ovkiHoughLine_Region_8u32f_C1R(img.data, int(img.step), {img.cols, img.rows}, d, out.data(), window,
                                              maxLines, &n, threshold, buf.data())
             : ovkiHoughLine_8u32f_C1R(img.data, int(img.step), {img.cols, img.rows}, d, threshold, out.data(),
                                       maxLines, &n, buf.data());
  if (st) *st = s;
  else EXPECT_EQ(s, StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  // The count starts at -1 and can stay so after a refused call, which is why it is raised to 0
  // before the resize.
  out.resize(size_t(std::max(n, 0)));
  return out;
}

void expectSame(const std::vector<PolarPoint>& got, const std::vector<PolarPoint>& want, const char* what) {
  // Unequal sizes must stop here, because the loop indexes both lists by the same counter. The
  // values are compared exactly, without tolerance.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].rho, want[i].rho) << what << " " << i;
    EXPECT_EQ(got[i].theta, want[i].theta) << what << " " << i;
  }
}

TEST(HoughLine, MatchesPlainAccumulator) {
  struct Case {
    int w, h, count, noise;
    PolarPoint d;
    int threshold, maxLines;
  };
  const Case cases[] = {
      {64, 48, 5, 40, {1.0f, 3.14159f / 180}, 20, 10},  {120, 90, 8, 300, {1.0f, 3.14159f / 180}, 30, 50},
      {97, 33, 6, 100, {2.5f, 0.05f}, 15, 7},           {40, 130, 4, 20, {0.7f, 0.013f}, 12, 200},
      {30, 20, 3, 10, {49.0f, 0.3f}, 1, 5},              {100, 1, 1, 30, {60.0f, 0.2f}, 1, 4},
      // Every pixel a feature: no room beyond the point lists.
      {60, 2, 1, 2000, {1.0f, 0.1f}, 1, 30},
  };
  uint32_t seed = 1;
  for (const Case& c : cases) {
    const cv::Mat img = lines(c.w, c.h, seed++, c.count, c.noise);
    expectSame(ours(img, c.d, c.threshold, c.maxLines, nullptr), model(img, c.d, c.threshold, c.maxLines), "full");
    PolarPoint win[2] = {{-20.0f, 0.3f}, {40.0f, 2.2f}};
    // The model gets its own copy of the window, taken before the library call can change the
    // original.
    const PolarPoint want[2] = {win[0], win[1]};
    expectSame(ours(img, c.d, c.threshold, c.maxLines, win), model(img, c.d, c.threshold, c.maxLines, want),
               "window");
  }
}

// A 100 x 1 row with drho 60: nR = 3, and the points near the right end
// vote at theta 0 for bin 3 = nR, past the last cell (and near theta = pi for
// bin -1): dropped, in a guarded buffer of the reported size.
TEST(HoughLine, VotesBeyondTheBinsDropped) {
  const cv::Mat row(1, 100, CV_8UC1, cv::Scalar(1));
  const PolarPoint d{60.0f, 0.1f};
  const auto got = ours(row, d, 1, 20, nullptr);
  expectSame(got, model(row, d, 1, 20), "row");
  for (const PolarPoint& l : got) EXPECT_LE(std::fabs(l.rho), 60.0f);
  // The window asks for angles up to 4, but the model is given 3.14159, the end to which the call
  // clamps it.
  PolarPoint win[2] = {{-1000.0f, 0.0f}, {1000.0f, 4.0f}};
  const PolarPoint want[2] = {{-1000.0f, 0.0f}, {1000.0f, float(3.14159)}};
  expectSame(ours(row, d, 1, 20, win), model(row, d, 1, 20, want), "row window");
}

TEST(HoughLine, StrongLinesAsOpenCv) {
  cv::Mat img(200, 240, CV_8UC1, cv::Scalar(0));
  cv::line(img, {10, 5}, {10, 190}, cv::Scalar(255));
  cv::line(img, {0, 150}, {239, 60}, cv::Scalar(255));
  cv::line(img, {30, 0}, {230, 199}, cv::Scalar(255));
  const PolarPoint d{1.0f, float(CV_PI / 180)};
  std::vector<cv::Vec2f> want;
  // The third and fourth arguments repeat the steps in d, and both transforms use a threshold of
  // 100 votes, so the same three long lines should lead both lists.
  cv::HoughLines(img, want, 1, CV_PI / 180, 100);
  const auto got = ours(img, d, 100, 10, nullptr);
  ASSERT_GE(got.size(), 3u);
  ASSERT_GE(want.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    bool found = false;
    // The order of the three may differ between the libraries, so each reference line may match
    // any of our first three, within 1.5 pixels and 0.02 radians.
    for (int j = 0; j < 3; ++j)
      found |= std::fabs(got[j].rho - want[i][0]) <= 1.5f && std::fabs(got[j].theta - want[i][1]) <= 0.02f;
    EXPECT_TRUE(found) << want[i][0] << " " << want[i][1];
  }
  // A vertical line at x = 10: rho 10, theta 0 first.
  cv::Mat v(100, 30, CV_8UC1, cv::Scalar(0));
  v.col(10).setTo(1);
  const auto l = ours(v, {1.0f, 3.14159f / 180}, 50, 3, nullptr);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l[0].rho, 10.0f);
  EXPECT_EQ(l[0].theta, 0.0f);
  // Empty image: no line; one line asked: the strongest.
  EXPECT_TRUE(ours(cv::Mat(20, 20, CV_8UC1, cv::Scalar(0)), d, 1, 4, nullptr).empty());
  // Asking for a single line must return the first of the ten found before: the limit applies
  // after the ordering by votes, not during the search.
  const auto one = ours(img, d, 100, 1, nullptr);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].rho, got[0].rho);
  EXPECT_EQ(one[0].theta, got[0].theta);
}

TEST(HoughLine, WindowClampAndErrors) {
  const cv::Mat img = lines(50, 40, 3, 4, 0);
  const PolarPoint d{1.0f, 0.02f};
  // Both angles lie outside the valid range, and the call must write the clamped ones back. The
  // distances of +-100 exceed W + H = 90, so after clamping the window covers the whole plane and
  // has to match the full model.
  PolarPoint win[2] = {{-100.0f, -1.0f}, {100.0f, 4.0f}};
  const auto got = ours(img, d, 5, 20, win);
  EXPECT_EQ(win[0].theta, 0.0f);
  EXPECT_EQ(win[1].theta, float(3.14159));
  expectSame(got, model(img, d, 5, 20), "clamped window covers all");
  // With an angle step of 0.5 the angles near this window are 2.5 and 3.0, so none falls inside
  // and the result is empty without an error.
  PolarPoint none[2] = {{-100.0f, 2.6f}, {100.0f, 2.9f}};
  EXPECT_TRUE(ours(img, {1.0f, 0.5f}, 1, 5, none).empty());
  // The distance range runs backwards, from 5 to 4, and must be refused.
  PolarPoint bad[2] = {{5.0f, 0.0f}, {4.0f, 1.0f}};
  StatusCode st;
  ours(img, d, 5, 5, bad, &st);
  EXPECT_EQ(st, StatusBadRange);

  int size = -1;
  EXPECT_EQ(ovkiHoughLineGetSize_8u_C1R({10, 10}, d, 5, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiHoughLineGetSize_8u_C1R({0, 10}, d, 5, &size), StatusBadSize);
  EXPECT_EQ(ovkiHoughLineGetSize_8u_C1R({10, 10}, {0.0f, 0.1f}, 5, &size), StatusBadArgument);
  EXPECT_EQ(size, -1);
  // 1.6 billion pixels push the buffer size past what an int can hold, and the query must say so
  // instead of wrapping.
  EXPECT_EQ(ovkiHoughLineGetSize_8u_C1R({40000, 40000}, d, 5, &size), StatusOverflowMet);

  ASSERT_EQ(ovkiHoughLineGetSize_8u_C1R({50, 40}, d, 5, &size), StatusOk);
  ovktest::GuardedBytes buf{size_t(size)};
  ovktest::Guarded<PolarPoint> out(5);
  buf.snapshot(), out.snapshot();
  int n = -7;
  const uint8_t* s = img.data;
  PolarPoint* o = out.data();
  uint8_t* b = buf.data();
  // One call per row: the wanted status and then the arguments. The same rows drive both entry
  // points, which take threshold, output and window in a different order.
  struct C {
    StatusCode want;
    const uint8_t* s;
    int step;
    ImageSize r;
    PolarPoint d;
    int threshold;
    PolarPoint* o;
    int max;
    int* n;
    uint8_t* b;
  };
  // Each row has one fault. A rho step of 91 exceeds W + H = 90, and an angle step of 3.14159 is
  // refused as well as 0. NaN has to be caught too, though ordinary comparisons with it are false.
  const C cases[] = {
      {StatusNullPointer, nullptr, 50, {50, 40}, d, 5, o, 5, &n, b},
      {StatusNullPointer, s, 50, {50, 40}, d, 5, nullptr, 5, &n, b},
      {StatusNullPointer, s, 50, {50, 40}, d, 5, o, 5, nullptr, b},
      {StatusNullPointer, s, 50, {50, 40}, d, 5, o, 5, &n, nullptr},
      {StatusBadStep, s, 0, {50, 40}, d, 5, o, 5, &n, b},
      {StatusBadSize, s, 50, {0, 40}, d, 5, o, 5, &n, b},
      {StatusBadSize, s, 50, {50, 40}, d, 5, o, 0, &n, b},
      {StatusBadArgument, s, 50, {50, 40}, {0.0f, 0.02f}, 5, o, 5, &n, b},
      {StatusBadArgument, s, 50, {50, 40}, {91.0f, 0.02f}, 5, o, 5, &n, b},
      {StatusBadArgument, s, 50, {50, 40}, {NAN, 0.02f}, 5, o, 5, &n, b},
      {StatusBadArgument, s, 50, {50, 40}, {1.0f, 0.0f}, 5, o, 5, &n, b},
      {StatusBadArgument, s, 50, {50, 40}, {1.0f, float(3.14159)}, 5, o, 5, &n, b},
      {StatusBadArgument, s, 50, {50, 40}, d, 0, o, 5, &n, b},
  };
  for (const C& c : cases) {
    EXPECT_EQ(ovkiHoughLine_8u32f_C1R(c.s, c.step, c.r, c.d, c.threshold, c.o, c.max, c.n, c.b), c.want);
    // The window is valid and made anew for each row, so only the row's own fault can decide the
    // status and no clamping carries over.
    PolarPoint w2[2] = {{-1, 0}, {1, 1}};
    EXPECT_EQ(ovkiHoughLine_Region_8u32f_C1R(c.s, c.step, c.r, c.d, c.o, w2, c.max, c.n, c.threshold, c.b), c.want);
    EXPECT_TRUE(buf.unchanged() && out.unchanged());
  }
  // A refused call may not write the line count either, so the -7 must still be there after both
  // loops of calls.
  EXPECT_EQ(n, -7);
  EXPECT_EQ(ovkiHoughLine_Region_8u32f_C1R(s, 50, {50, 40}, d, o, nullptr, 5, &n, 5, b), StatusNullPointer);
}

// The status and the segments found, each as x1, y1, x2, y2.
struct Prob {
  StatusCode st;
  std::vector<cv::Vec4i> segs;
};

// Follows the required order: query both sizes, initialise the record for this image size and
// these steps, then run with a work buffer of the reported size.
Prob prob(const cv::Mat& img, PolarPoint d, int threshold, int len, int gap, int maxLines) {
  int specSize = 0, bufSize = 0;
  EXPECT_EQ(ovkiHoughProbLineGetSize_8u_C1R({img.cols, img.rows}, d, &specSize, &bufSize), StatusOk);
  std::vector<uint8_t> spec(size_t(specSize) + 1);
  // The record needs no alignment.
  HoughProbSpec* sp = reinterpret_cast<HoughProbSpec*>(spec.data() + 1);
  EXPECT_EQ(ovkiHoughProbLineInit_8u32f_C1R({img.cols, img.rows}, d, 0, sp), StatusOk);
  ovktest::GuardedBytes buf{size_t(bufSize)};
  // Each segment takes two points, so the output has room for 2 * maxLines.
  std::vector<ImagePoint> out(size_t(2 * std::max(maxLines, 1)));
  int n = -1;
  Prob p;
  p.st = ovkiHoughProbLine_8u32f_C1R(img.data, int(img.step), {img.cols, img.rows}, threshold, len, gap, out.data(),
                                     maxLines, &n, buf.data(), sp);
  EXPECT_TRUE(buf.canariesIntact());
  // With n still at -1 after a refused call, the loop does not run and the list stays empty.
  for (int i = 0; i < n; ++i) p.segs.push_back({out[2 * i].x, out[2 * i].y, out[2 * i + 1].x, out[2 * i + 1].y});
  return p;
}

TEST(HoughProbLine, DrawnSegments) {
  cv::Mat img(120, 160, CV_8UC1, cv::Scalar(0));
  cv::line(img, {10, 20}, {140, 20}, cv::Scalar(255));
  cv::line(img, {30, 10}, {30, 110}, cv::Scalar(7));
  const PolarPoint d{1.0f, float(CV_PI / 180)};
  const Prob p = prob(img, d, 30, 50, 3, 10);
  ASSERT_EQ(p.st, StatusOk);
  ASSERT_EQ(p.segs.size(), 2u);
  bool h = false, v = false;
  for (const cv::Vec4i& s : p.segs) {
    // A segment may be reported from either end, so its coordinates are sorted first. The checks
    // then allow two pixels to be missing at each end.
    const int x1 = std::min(s[0], s[2]), x2 = std::max(s[0], s[2]), y1 = std::min(s[1], s[3]), y2 = std::max(s[1], s[3]);
    h |= y1 == 20 && y2 == 20 && x1 <= 12 && x2 >= 138;
    v |= x1 == 30 && x2 == 30 && y1 <= 12 && y2 >= 108;
  }
  EXPECT_TRUE(h && v);
  // Same inputs, same segments in the same order.
  EXPECT_EQ(prob(img, d, 30, 50, 3, 10).segs, p.segs);
  // One place only: the first accepted segment, then StatusOutputFull.
  const Prob full = prob(img, d, 30, 50, 3, 1);
  EXPECT_EQ(full.st, StatusOutputFull);
  ASSERT_EQ(full.segs.size(), 1u);
  EXPECT_EQ(full.segs[0], p.segs[0]);
  // A broken line: a gap of 4 pixels ends it with lineGap 3, not with 4.
  cv::Mat broken(40, 100, CV_8UC1, cv::Scalar(0));
  // The two pieces leave the pixels 46 to 49 unset, a gap of four. Bridged, the segment runs from
  // 5 to 95, a length of 90; unbridged, the pieces are 40 and 45 long, both below the minimum of
  // 80.
  cv::line(broken, {5, 20}, {45, 20}, cv::Scalar(1));
  cv::line(broken, {50, 20}, {95, 20}, cv::Scalar(1));
  const Prob wide = prob(broken, d, 20, 80, 4, 5);
  ASSERT_EQ(wide.segs.size(), 1u);
  EXPECT_EQ(std::abs(wide.segs[0][0] - wide.segs[0][2]), 90);
  EXPECT_TRUE(prob(broken, d, 20, 80, 3, 5).segs.empty());
  EXPECT_TRUE(prob(cv::Mat(30, 30, CV_8UC1, cv::Scalar(0)), d, 1, 0, 0, 5).segs.empty());
}

TEST(HoughProbLine, RecordSizesAndErrors) {
  int spec = -1, buf = -1;
  ASSERT_EQ(ovkiHoughProbLineGetSize_8u_C1R({10, 10}, {1.0f, 0.5f}, &spec, &buf), StatusOk);
  // A head of 12 bytes and a pair of floats per angle: 3.14159 / 0.5 truncates to 6, so there are
  // 7 angles and 12 + 7 * 8 = 68 bytes.
  EXPECT_EQ(spec, 68);
  // Two bytes for each of the 10 rows, then 4-byte entries: one per pixel and one per accumulator
  // cell, with 7 angles of 2 * (10 + 10) + 1 = 41 cells. That is 20 + 4 * 387 = 1568 bytes.
  EXPECT_EQ(buf, (10 / 8 + 1) * 10 + 4 * (100 + 7 * 41));
  // The record is placed at offset 3, so it is not aligned for float, and the bytes before it stay
  // 0xEE to reveal a write in front.
  std::vector<uint8_t> rec(68 + 3, 0xEE);
  ASSERT_EQ(ovkiHoughProbLineInit_8u32f_C1R({10, 10}, {1.0f, 0.5f}, 9, reinterpret_cast<HoughProbSpec*>(rec.data() + 3)),
            StatusOk);
  float head[2], pair[2];
  std::memcpy(head, rec.data() + 3, 8);
  EXPECT_EQ(head[0], 1.0f);
  EXPECT_EQ(head[1], 0.5f);
  // Pair 6 is the last one, at 12 + 48 = 60 bytes into the record, and begins with the cosine of
  // 3.0. Copying with memcpy avoids an unaligned float read.
  std::memcpy(pair, rec.data() + 3 + 12 + 8 * 6, 8);
  EXPECT_EQ(pair[0], float(std::cos(double(0.5f * 6))));
  EXPECT_EQ(rec[2], 0xEE);
  spec = buf = -1;
  EXPECT_EQ(ovkiHoughProbLineGetSize_8u_C1R({10, 10}, {1.0f, 0.5f}, nullptr, &buf), StatusNullPointer);
  EXPECT_EQ(ovkiHoughProbLineGetSize_8u_C1R({10, 0}, {1.0f, 0.5f}, &spec, &buf), StatusBadSize);
  EXPECT_EQ(ovkiHoughProbLineGetSize_8u_C1R({10, 10}, {1.0f, -0.5f}, &spec, &buf), StatusBadArgument);
  EXPECT_EQ(spec, -1);
  std::vector<uint8_t> r2(68, 0x11), keep = r2;
  HoughProbSpec* p2 = reinterpret_cast<HoughProbSpec*>(r2.data());
  // The null record is a second fault here: a bad size must be reported before the pointer is
  // looked at.
  EXPECT_EQ(ovkiHoughProbLineInit_8u32f_C1R({0, 10}, {1.0f, 0.5f}, 0, nullptr), StatusBadSize);
  EXPECT_EQ(ovkiHoughProbLineInit_8u32f_C1R({10, 10}, {0.0f, 0.5f}, 0, p2), StatusBadArgument);
  EXPECT_EQ(ovkiHoughProbLineInit_8u32f_C1R({10, 10}, {1.0f, 0.5f}, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(r2, keep);

  // From here the record is valid, so the refusals below come from the other arguments. The 4096
  // work bytes are more than the 1568 this size needs.
  ASSERT_EQ(ovkiHoughProbLineInit_8u32f_C1R({10, 10}, {1.0f, 0.5f}, 0, p2), StatusOk);
  std::vector<uint8_t> img(100, 1), work(4096);
  std::vector<ImagePoint> out(4, ImagePoint{-3, -3});
  int n = -7;
  EXPECT_EQ(ovkiHoughProbLine_8u32f_C1R(nullptr, 10, {10, 10}, 1, 0, 0, out.data(), 2, &n, work.data(), p2),
            StatusNullPointer);
  EXPECT_EQ(ovkiHoughProbLine_8u32f_C1R(img.data(), 10, {10, 10}, 1, 0, 0, out.data(), 2, &n, work.data(), nullptr),
            StatusNullPointer);
  EXPECT_EQ(ovkiHoughProbLine_8u32f_C1R(img.data(), 10, {0, 10}, 1, 0, 0, out.data(), 2, &n, work.data(), p2),
            StatusBadSize);
  // The step of 10 is also far too short for this width, yet the size is what has to be reported.
  EXPECT_EQ(ovkiHoughProbLine_8u32f_C1R(img.data(), 10, {65537, 1}, 1, 0, 0, out.data(), 2, &n, work.data(), p2),
            StatusBadSize);
  EXPECT_EQ(ovkiHoughProbLine_8u32f_C1R(img.data(), 10, {10, 10}, 1, -1, 0, out.data(), 2, &n, work.data(), p2),
            StatusBadArgument);
  EXPECT_EQ(ovkiHoughProbLine_8u32f_C1R(img.data(), 10, {10, 10}, 1, 0, -1, out.data(), 2, &n, work.data(), p2),
            StatusBadArgument);
  EXPECT_EQ(ovkiHoughProbLine_8u32f_C1R(img.data(), 10, {10, 10}, 0, 0, 0, out.data(), 2, &n, work.data(), p2),
            StatusBadArgument);
  // After all refusals the count and the first output point must still hold their starting values.
  EXPECT_EQ(n, -7);
  EXPECT_EQ(out[0].x, -3);
}

}  // namespace
