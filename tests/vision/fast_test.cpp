// FAST corners: the corner set against cv::FAST without suppression (radius
// 3 arc 9, radius 2 arc 7, radius 1 arc 5), every radius, arc, option and
// region against a plain model in this file (corner bytes, scores,
// suppression, orientation bins), on flat, smooth and steep scenes, region
// clipping, spec copies and the argument checks with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/features2d.hpp>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// Grey image stored row after row without padding, so w also serves as the step in bytes when
// detect() hands the pixels to the library.
struct Img {
  int w, h;
  std::vector<uint8_t> v;
  // Returns int so that callers can subtract two pixels and keep the sign. There is no bounds
  // check, so x and y must already lie inside the image.
  int at(int x, int y) const { return v[size_t(y) * w + x]; }
};

// Flat rectangles of random levels with noise: plenty of corners of both
// classes, runs across the circle's start, and ties of scores.
Img testImage(int w, int h, uint32_t seed, int noise) {
  // The standard fixes the output sequence of mt19937, so a seed names the same scene on each
  // platform. Adding or reordering a draw changes the scenes that follow from it.
  std::mt19937 g(seed);
  Img m{w, h, std::vector<uint8_t>(size_t(w) * h, uint8_t(g() % 256))};
  // One rectangle for each 40 pixels, with sides of 1 to 12, so later ones overlap earlier ones. A
  // 64x48 image gets 3072 / 40 = 76 of them.
  for (int k = 0; k < w * h / 40; ++k) {
    const int x = g() % w, y = g() % h, rw = 1 + g() % 12, rh = 1 + g() % 12, lv = g() % 256;
    for (int yy = y; yy < std::min(h, y + rh); ++yy)
      for (int xx = x; xx < std::min(w, x + rw); ++xx) m.v[size_t(yy) * w + xx] = uint8_t(lv);
  }
  // Each pixel moves by a value from -noise to +noise and is clamped to a byte. With noise 0
  // nothing is drawn and the rectangles stay flat, which leaves many equal differences.
  if (noise > 0)
    for (auto& p : m.v) p = uint8_t(std::clamp(int(p) + int(g() % (2 * noise + 1)) - noise, 0, 255));
  return m;
}

// Circles in point order, point 0 below the centre, through the left side.
std::vector<std::pair<int, int>> circle(int r) {
  // One quarter of each circle, indexed by radius. A quarter stops before the point that starts
  // the next one, so the four turns give no duplicates: 4 points at radius 3 make 16, 13 at radius
  // 9 make 52. Radii with an empty entry give an empty circle, which model() cannot handle because
  // it takes indices modulo the point count.
  static const std::vector<std::pair<int, int>> quarter[10] = {
      {}, {{0, 1}, {-1, 1}},
      {{0, 2}, {-1, 2}, {-2, 1}},
      {{0, 3}, {-1, 3}, {-2, 2}, {-3, 1}},
      {}, {{0, 5}, {-1, 5}, {-2, 5}, {-3, 4}, {-4, 3}, {-5, 2}, {-5, 1}},
      {}, {{0, 7}, {-1, 7}, {-2, 7}, {-3, 6}, {-4, 6}, {-5, 5}, {-6, 4}, {-6, 3}, {-7, 2}, {-7, 1}},
      {}, {{0, 9}, {-1, 9}, {-2, 9}, {-3, 9}, {-4, 8}, {-5, 8}, {-6, 7}, {-7, 6}, {-8, 5}, {-8, 4}, {-9, 3}, {-9, 2}, {-9, 1}}};
  // Each quarter turn maps (dx, dy) to (-dy, dx): below -> left -> top -> right.
  std::vector<std::pair<int, int>> c;
  // The bindings dx and dy are copies, so turning them leaves the static table as it is.
  for (int q = 0; q < 4; ++q)
    for (auto [dx, dy] : quarter[r]) {
      // Applies the quarter turn q times. For radius 3 the point (0, 3) becomes (-3, 0), then (0,
      // -3), then (3, 0), which are points 0, 4, 8 and 12.
      for (int k = 0; k < q; ++k) std::tie(dx, dy) = std::make_pair(-dy, dx);
      c.push_back({dx, dy});
    }
  return c;
}

// The eight-lane arctangent's polynomial, for arguments of moderate size.
float polyAtan2(float y, float x) {
  // An argument of exactly zero goes to the library function, which gives exact axis angles and
  // also avoids 0 / 0 when both are zero.
  if (y == 0.0f || x == 0.0f) return std::atan2(y, x);
  const float ay = std::fabs(y), ax = std::fabs(x);
  const bool swap = ay >= ax;
  // Reduces the argument to a ratio of magnitude at most 1. When ay >= ax the angle is pi / 2 -
  // atan(ax / ay), so the ratio is negated here and pi / 2 is added below.
  const float t = swap ? -ax / ay : ay / ax, s = t * t, s2 = s * s;
  const float p[9] = {1.0f,         -0.33333042f, 0.19991921f,  -0.14197528f, 0.10614863f,
                      -0.074444123f, 0.041934505f, -0.015573070f, 0.0027187318f};
  // The polynomial in s is split into even coefficients here and odd ones in the next line, both
  // evaluated in s * s and joined as e + o * s. Each fma rounds once, so regrouping the terms can
  // change the last bit and push an angle across a bin edge.
  const float e = std::fma(std::fma(std::fma(std::fma(p[8], s2, p[6]), s2, p[4]), s2, p[2]), s2, p[0]);
  const float o = std::fma(std::fma(std::fma(p[7], s2, p[5]), s2, p[3]), s2, p[1]);
  float r = std::fma(std::fma(o, s, e), t, swap ? 1.57079637f : 0.0f);
  // Restores the quadrant from the signs. For y = 1, x = -1 the ratio is -1 and r is about pi / 4,
  // so the result is pi - pi / 4 = 3 pi / 4. A negative y then mirrors the angle.
  if (x < 0) r = 3.14159274f - r;
  return y < 0 ? -r : r;
}

// One detector setup: circle radius, arc length in points, orientation bins, option bits and
// threshold. The same values go to the library through makeSpec() and to model(), which ignores
// opt; expected() applies the options afterwards.
struct Params {
  int r, n, bins, opt;
  float thr;
};

// Plain model of the detector over the whole source: class and score of
// every pixel (0 where no corner or no room for the circle).
struct Model {
  // Three arrays parallel to the source pixels: class 0, 0x40 (brighter) or 0x80 (darker), score,
  // and orientation bin. The bin is filled for each corner whatever the options say.
  std::vector<int> cls, score, bin;
};

// Tries each arc start at each pixel by brute force, with no early exit or screening, so that it
// shares no shortcut with the code under test.
Model model(const Img& m, const Params& p) {
  const auto c = circle(p.r);
  // Cutting the threshold to an integer changes no decision, because the differences are integers:
  // d > 30.7 and d > 30 both first hold at 31.
  const int cnt = int(c.size()), t = int(p.thr);
  Model o{std::vector<int>(m.v.size()), std::vector<int>(m.v.size()), std::vector<int>(m.v.size())};
  // Pixels closer than the radius to a border have no complete circle and keep class and score 0.
  // An image smaller than 2 * r + 1 in either direction skips the loop body.
  for (int y = p.r; y < m.h - p.r; ++y)
    for (int x = p.r; x < m.w - p.r; ++x) {
      const int v = m.at(x, y);
      std::vector<int> d(cnt);
      for (int i = 0; i < cnt; ++i) d[i] = m.at(x + c[i].first, y + c[i].second) - v;
      // Multiplying by -1 turns the darker test into the brighter one. The tests use arcs longer
      // than half the circle, so two opposite arcs cannot both fit and at most one sign succeeds.
      for (int sgn : {1, -1}) {
        int best = 0;
        // An arc is as strong as its weakest point, and the score is the strongest arc over all
        // starts, wrapping past the last point. If the best arc has differences of 25, 19 and
        // more, the score is 19, and the pixel would stay a corner at thresholds up to 18.
        for (int s = 0; s < cnt; ++s) {
          int mn = 1 << 30;
          for (int i = 0; i < p.n; ++i) mn = std::min(mn, sgn * d[(s + i) % cnt]);
          if (mn > t) best = std::max(best, mn);
        }
        // A passing minimum exceeds t, which is not negative, so it is at least 1 and 0 can stand
        // for no corner.
        if (best == 0) continue;
        const size_t k = size_t(y) * m.w + x;
        o.cls[k] = sgn > 0 ? 0x40 : 0x80;
        o.score[k] = best;
        float th;
        // Radius 3 with arc 9 has its own arithmetic. The exact angle is the same in both
        // branches, but rounding differs, and the bin must agree with the detector even next to a
        // bin edge.
        if (p.r == 3 && p.n == 9) {
          // Opposite-point differences, fused sums, the polynomial arctangent.
          const auto q = [&](int dx, int dy) { return m.at(x + dx, y + dy); };
          // The cosine sum weights point i by cos(i * 22.5 degrees). Points with equal or opposite
          // weights are first combined as integers, which is exact and cancels the centre value,
          // so raw pixels can be used in place of differences.
          const float a0 = float(q(0, 3) - q(0, -3)), a1 = float(q(-1, 3) + q(1, 3) - q(-1, -3) - q(1, -3));
          const float a2 = float(q(-2, 2) + q(2, 2) - q(-2, -2) - q(2, -2));
          const float a3 = float(q(-3, 1) + q(3, 1) - q(-3, -1) - q(3, -1));
          // The same grouping for the sine sum, where points on the left count positive and those
          // on the right negative.
          const float b0 = float(q(-3, 0) - q(3, 0)), b1 = float(q(-1, 3) + q(-1, -3) - q(1, -3) - q(1, 3));
          const float b2 = float(q(-2, 2) + q(-2, -2) - q(2, -2) - q(2, 2));
          const float b3 = float(q(-3, 1) + q(-3, -1) - q(3, -1) - q(3, 1));
          const float cy = std::fma(a3, 0.38268343f, std::fma(a2, 0.70710677f, std::fma(a1, 0.92387950f, a0)));
          // The small offset keeps the second argument of the arctangent from being zero when left
          // and right balance, so a uniform circle yields angle 0. The order of additions matters
          // for the rounding.
          const float sx = std::fma(b3, 0.92387950f, std::fma(b2, 0.70710677f, b1 * 0.38268343f)) + b0 + 0.000001f;
          th = polyAtan2(cy, sx);
          if (th < 0) th += 6.2831855f;
        } else {
          // The general case multiplies in double, narrows each product to float and adds in point
          // order. Summing in double or in another order could round to a different bin.
          float cy = 0, sx = 0;
          for (int i = 0; i < cnt; ++i) {
            const double a = float(i) * (6.2831855f / float(cnt));
            cy += float(d[i] * std::cos(a));
            sx += float(d[i] * std::sin(a));
          }
          th = float(std::atan2(double(cy), double(sx)));
          // The arctangent ends at pi, so negative angles move up by a full turn to make the bin
          // index non-negative.
          if (th < 0) th = float(th + 2 * M_PI);
        }
        // Truncation picks the bin. The mask folds a result of 64, possible with 64 bins when the
        // angle rounds up to a full turn, back to 0, and keeps the bin clear of the class bits
        // 0x40 and 0x80.
        o.bin[k] = int(th * float(p.bins * (1.0 / (2 * M_PI)))) & 63;
      }
    }
  return o;
}

// Result of one detector call, or the prediction for it. Both images are packed to the region's
// width, so vectors from detect() and expected() can be compared directly.
struct Out {
  int status, count;
  std::vector<uint8_t> corner, score;
};

// Builds the detector record at byte offset shift inside the returned block, so callers must add
// the same shift to data(). Returning the vector keeps its storage address, which matters because
// the record's first byte depends on the address.
std::vector<uint8_t> makeSpec(const Img& m, const Params& p, size_t shift = 0) {
  int size = 0;
  // EXPECT is used here because the ASSERT macros need a function returning void.
  EXPECT_EQ(ovkiFastNGetSize({m.w, m.h}, p.r, p.n, p.bins, p.opt, Type8u, 1, &size), StatusOk);
  // The size depends on the circle's point count alone: radius 3 gives 8 * 16 + 68 = 196 bytes.
  EXPECT_EQ(size, 8 * int(circle(p.r).size()) + 68);
  std::vector<uint8_t> block(size + shift);
  EXPECT_EQ(ovkiFastNInit({m.w, m.h}, p.r, p.n, p.bins, p.opt, p.thr, Type8u, 1, block.data() + shift), StatusOk);
  return block;
}

// Runs the detector once with images and work buffer of exactly the needed size, each between
// guards. The work buffer is sized for the region as requested, before clipping.
Out detect(const Img& m, const Params& p, ImagePoint org, ImageSize roi, const uint8_t* spec) {
  int bufSize = 0;
  EXPECT_EQ(ovkiFastNGetBufferSize(spec, roi, &bufSize), StatusOk);
  Guarded<uint8_t> buf(bufSize), corner(size_t(roi.width) * roi.height), score(size_t(roi.width) * roi.height);
  // A non-zero work buffer exposes code that expects it cleared. The values 0x11 and 0x22 mark
  // output bytes that were not written, and expected() starts from the same two values.
  buf.fill(0xA5);
  corner.fill(0x11);
  score.fill(0x22);
  Out o;
  // The count starts at -1, a value no successful call gives, so a call that leaves it alone can
  // be recognised.
  o.count = -1;
  // Without the score option the score pointer is null, so these runs also show that the detector
  // does not need the image then.
  o.status = ovkiFastN_8u_C1R(m.v.data(), m.w, corner.data(), roi.width, (p.opt & FastNScore) ? score.data() : nullptr,
                              roi.width, &o.count, org, roi, spec, buf.data());
  EXPECT_TRUE(corner.canariesIntact() && score.canariesIntact() && buf.canariesIntact());
  o.corner = corner.vec();
  o.score = score.vec();
  return o;
}

TEST(FastN, CornerSetMatchesOpenCv) {
  const struct { int r, n, type; } cases[] = {{3, 9, cv::FastFeatureDetector::TYPE_9_16},
                                              {2, 7, cv::FastFeatureDetector::TYPE_7_12},
                                              {1, 5, cv::FastFeatureDetector::TYPE_5_8}};
  for (const auto& cs : cases)
    for (int thr : {0, 1, 12, 40, 100})
      for (int noise : {0, 6}) {
        const Img m = testImage(97, 61, 7 * thr + cs.r + noise, noise);
        const Params p{cs.r, cs.n, 1, FastNCircle, float(thr)};
        const auto spec = makeSpec(m, p);
        const Out o = detect(m, p, {0, 0}, {m.w, m.h}, spec.data());
        ASSERT_EQ(o.status, StatusOk);
        std::set<std::pair<int, int>> ours, theirs;
        int nonzero = 0;
        for (int y = 0; y < m.h; ++y)
          for (int x = 0; x < m.w; ++x) {
            const uint8_t b = o.corner[size_t(y) * m.w + x];
            // With the circle option alone a corner byte holds the class and no bin bits, hence
            // the three allowed values below.
            nonzero += b != 0;
            ASSERT_TRUE(b == 0 || b == 0x40 || b == 0x80);
            // The peer leaves a 3-pixel border for every circle.
            if (b && x >= 3 && y >= 3 && x < m.w - 3 && y < m.h - 3) ours.insert({x, y});
          }
        // The count covers the whole region, including corners of the small circles that lie
        // within 3 pixels of the border and are left out of the set.
        EXPECT_EQ(o.count, nonzero);
        // The Mat wraps the existing pixels without copying. The cast is needed because its
        // constructor takes a non-const pointer, and FAST reads its input without changing it.
        cv::Mat img(m.h, m.w, CV_8UC1, const_cast<uint8_t*>(m.v.data()));
        std::vector<cv::KeyPoint> kps;
        cv::FAST(img, kps, thr, false, static_cast<cv::FastFeatureDetector::DetectorType>(cs.type));
        for (const auto& k : kps) theirs.insert({int(k.pt.x), int(k.pt.y)});
        if (cs.r == 3) {
          EXPECT_EQ(ours, theirs) << "thr " << thr << " noise " << noise;
        } else {
          // The peer's pre-test for the 12- and 8-point circles probes the
          // points of the 16-point scheme (0 and 8, 2 and 10, ...), which
          // are no opposite pairs there, and so drops some corners: its set
          // must lie within ours (which the model test confirms exactly).
          for (const auto& q : theirs) EXPECT_TRUE(ours.count(q)) << "r " << cs.r << " thr " << thr;
          EXPECT_GE(ours.size(), theirs.size());
        }
        // Guards against two empty sets agreeing. Higher thresholds are exempt, since a scene may
        // have no corner there.
        if (thr <= 12 && cs.r == 3) {
          EXPECT_GT(theirs.size(), 0u) << "r " << cs.r << " thr " << thr << " noise " << noise;
        }
      }
}

// Expected outputs of a region from the model, with suppression.
Out expected(const Img& m, const Params& p, const Model& md, ImagePoint org, ImageSize roi) {
  // Starts from the fill values of detect(), so output bytes outside the clipped region must come
  // back unchanged.
  Out e{StatusOk, 0, std::vector<uint8_t>(size_t(roi.width) * roi.height, 0x11),
        std::vector<uint8_t>(size_t(roi.width) * roi.height, 0x22)};
  int x0 = org.x, y0 = org.y, w = roi.width, h = roi.height;
  // An origin at or past the right or bottom edge leaves nothing to process: the status reports a
  // reduced region while count and images stay untouched.
  if (x0 >= m.w || y0 >= m.h) return {StatusRegionReduced, -1, e.corner, e.score};
  bool cut = false;
  // A negative origin shortens the region from the left or top, and results are still written from
  // the first output pixel. Origin (-2, 0) with a 10x7 region leaves width 8: output columns 0 to
  // 7 hold source columns 0 to 7, and columns 8 and 9 keep their fill value.
  if (x0 < 0) w += x0, x0 = 0, cut = true;
  if (y0 < 0) h += y0, y0 = 0, cut = true;
  if (w < 1 || h < 1) return {StatusRegionReduced, -1, e.corner, e.score};
  // This cut must follow the shift of the origin. For origin -3 and width 80 over 64 columns, the
  // width becomes 77 first and then 64.
  if (w > m.w - x0) w = m.w - x0, cut = true;
  if (h > m.h - y0) h = m.h - y0, cut = true;
  e.status = cut ? StatusRegionReduced : StatusOk;
  // Neighbours outside the source count as score 0, but those outside the region and inside the
  // source keep their real score. Suppression therefore gives the same answer at a region's edge
  // as it does in the full image.
  const auto sc = [&](int x, int y) {
    return x < 0 || y < 0 || x >= m.w || y >= m.h ? 0 : md.score[size_t(y) * m.w + x];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t k = size_t(y) * roi.width + x;
      const int sx = x0 + x, sy = y0 + y;
      const size_t s = size_t(sy) * m.w + sx;
      e.corner[k] = 0;
      if (p.opt & FastNScore) e.score[k] = 0;
      if (!md.cls[s]) continue;
      if (p.opt & FastNSuppression) {
        bool keep = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) keep &= sc(sx + dx, sy + dy) <= md.score[s];
        if (!keep) continue;
      }
      // Class and bin share one byte: a darker corner in bin 5 is 0x80 | 5 = 0x85.
      e.corner[k] = uint8_t(md.cls[s] | ((p.opt & FastNOrientation) ? md.bin[s] : 0));
      if (p.opt & FastNScore) e.score[k] = uint8_t(md.score[s]);
      ++e.count;
    }
  return e;
}

TEST(FastN, MatchesModelEveryRadiusOptionAndRegion) {
  const int radii[] = {1, 2, 3, 5, 7, 9};
  // 0x06 is left out because SizeQueryErrors expects it to be rejected: suppression needs the
  // score option.
  const int opts[] = {0x04, 0x05, 0x24, 0x25, 0x26, 0x27};
  const ImagePoint orgs[] = {{0, 0}, {5, 4}, {-3, -2}, {30, 20}, {-2, 0}};
  const ImageSize rois[] = {{64, 48}, {21, 13}, {80, 60}, {1, 1}, {10, 7}};
  int seed = 1;
  for (int r : radii) {
    const int cnt = int(circle(r).size());
    // The shortest arc accepted, three quarters of the circle and the full circle. Radius 3 gives
    // 9, 12 and 16.
    for (int n : {cnt / 2 + 1, (3 * cnt) / 4, cnt})
      for (float thr : {0.5f, 9.0f, 30.7f, 255.0f}) {
        // The seed advances once for each scene, and the bin count and record offset below derive
        // from it. Over the 72 scenes this takes in each bin count from 1 to 64 and each offset
        // from 0 to 7.
        const Img m = testImage(64, 48, 100 + seed++, 3);
        for (int opt : opts) {
          const Params p{r, n, 1 + seed % 64, opt, thr};
          const Model md = model(m, p);
          const auto spec = makeSpec(m, p, seed % 8);
          // Origins and regions are paired by index, not crossed. Pairs 2 and 4 stick out of the
          // source and expect the reduced status.
          for (size_t q = 0; q < std::size(orgs); ++q) {
            const Out o = detect(m, p, orgs[q], rois[q], spec.data() + seed % 8);
            const Out e = expected(m, p, md, orgs[q], rois[q]);
            const auto tag = ::testing::Message() << "r " << r << " n " << n << " thr " << thr << " opt " << opt
                                                  << " roi " << q;
            ASSERT_EQ(o.status, e.status) << tag;
            ASSERT_EQ(o.count, e.count) << tag;
            ASSERT_EQ(o.corner, e.corner) << tag;
            if (opt & FastNScore) {
              for (size_t i = 0; i < o.score.size(); ++i) ASSERT_EQ(int(o.score[i]), int(e.score[i])) << tag << " at " << i;
            }
            // Two bytes differ by at most 255, which is not above this threshold, so no corner can
            // exist.
            if (thr >= 255.0f) {
              ASSERT_EQ(o.count, 0);
            }
          }
        }
      }
  }
}

// A smooth pattern of sines under +-noise: few corners, but lanes of every
// vector block near the threshold in the quarter-point screen, pairs of
// blocks passing it on one side only, and ties of byte sums at 0 and 255.
Img smoothImage(int w, int h, uint32_t seed, int noise) {
  std::mt19937 g(seed);
  Img m{w, h, std::vector<uint8_t>(size_t(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The three amplitudes add up to 190 around 128, so the sum can leave the byte range, and
      // clamping then produces flat areas at 0 and 255.
      const double v = 128 + 90 * std::sin(x / 5.0) + 60 * std::sin(y / 4.0) + 40 * std::sin((x + 2 * y) / 9.0);
      m.v[size_t(y) * w + x] = uint8_t(std::clamp(int(std::lround(v)) + int(g() % (2 * noise + 1)) - noise, 0, 255));
    }
  return m;
}

// The vector screens against the model on wide scenes (pairs of the widest
// blocks, then every narrower block width and the scalar tail): smooth ones
// and flat rectangles with many corners and differences equal to the
// threshold, the source at an odd address with an odd step.
TEST(FastN, MatchesModelOnWideScenes) {
  int seed = 7;
  for (int r : {2, 3})
    for (int scene : {0, 1, 2})
      for (float thr : {0.0f, 6.0f, 20.0f, 41.5f}) {
        const Img m = scene == 2 ? testImage(203, 41, 500 + seed++, 3) : smoothImage(203, 41, 500 + seed++, scene ? 7 : 2);
        const int cnt = int(circle(r).size());
        for (int opt : {0x04, 0x24, 0x26, 0x27}) {
          // The arc alternates with the seed. At radius 3 it is 9 or 10, so both orientation
          // formulas of the model are exercised.
          const Params p{r, cnt / 2 + 1 + seed % 2, 16, opt, thr};
          const Model md = model(m, p);
          const auto spec = makeSpec(m, p);
          // The same image at an odd address with an odd step.
          const int step = m.w + 3;
          // Rows start one byte into the buffer and are followed by zero bytes that are not part
          // of the image, so a read past a row's end sees different data than the next row would
          // give.
          std::vector<uint8_t> odd(size_t(step) * m.h + 1);
          for (int y = 0; y < m.h; ++y) std::memcpy(odd.data() + 1 + size_t(y) * step, m.v.data() + size_t(y) * m.w, m.w);
          // These regions lie wholly inside the source, so none is clipped. Some start away from
          // the left edge, which shifts the vector blocks against the scene and leaves real pixels
          // outside the region for the circles to read.
          for (const auto& [org, roi] : {std::pair<ImagePoint, ImageSize>{{0, 0}, {203, 41}},
                                         {{1, 2}, {200, 37}}, {{9, 0}, {131, 41}}, {{4, 5}, {77, 9}}}) {
            const Out e = expected(m, p, md, org, roi);
            int bufSize = 0;
            ASSERT_EQ(ovkiFastNGetBufferSize(spec.data(), roi, &bufSize), StatusOk);
            std::vector<uint8_t> buf(bufSize), corner(size_t(roi.width) * roi.height, 0x11),
                score(size_t(roi.width) * roi.height, 0x22);
            int n = -1;
            ASSERT_EQ(ovkiFastN_8u_C1R(odd.data() + 1, step, corner.data(), roi.width,
                                       (opt & FastNScore) ? score.data() : nullptr, roi.width, &n, org, roi,
                                       spec.data(), buf.data()),
                      e.status);
            const auto tag = ::testing::Message() << "r " << r << " scene " << scene << " thr " << thr << " opt "
                                                  << opt << " roi " << roi.width << "x" << roi.height;
            ASSERT_EQ(n, e.count) << tag;
            ASSERT_EQ(corner, e.corner) << tag;
            if (opt & FastNScore) {
              ASSERT_EQ(score, e.score) << tag;
            }
          }
        }
      }
}

// The benchmark's sines with every frequency 2.5 times higher under +-7
// noise: steep slopes that pass the first screens almost everywhere and few
// corners (none from threshold 20 on), against the model at thresholds 2,
// 10, 20 and 40 and arcs 9, 12 and 16, in rows wide enough for groups of the widest vectors and the
// overlapping last vector, the source at an odd address with an odd step.
TEST(FastN, MatchesModelOnSteepSines) {
  const int w = 397, h = 48, step = w + 5;
  std::mt19937 g(77);
  Img m{w, h, std::vector<uint8_t>(size_t(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double v = 128 + 50 * std::sin(2.5 * x / 23.0) + 40 * std::sin(2.5 * y / 17.0) +
                       30 * std::sin(2.5 * (x + 2 * y) / 41.0);
      m.v[size_t(y) * w + x] = uint8_t(std::clamp(int(std::lround(v)) + int(g() % 15) - 7, 0, 255));
    }
  std::vector<uint8_t> odd(size_t(step) * h + 1);
  for (int y = 0; y < h; ++y) std::memcpy(odd.data() + 1 + size_t(y) * step, m.v.data() + size_t(y) * w, w);
  // Arc 9 goes through the polynomial arctangent in the model, arcs 12 and 16 through the general
  // sum.
  for (int n : {9, 12, 16})
    for (float thr : {2.0f, 10.0f, 20.0f, 40.0f})
      for (int opt : {0x04, 0x24, 0x27}) {
        const Params p{3, n, 32, opt, thr};
        const Model md = model(m, p);
        const auto spec = makeSpec(m, p);
        for (const auto& [org, roi] : {std::pair<ImagePoint, ImageSize>{{0, 0}, {w, h}}, {{6, 3}, {w - 11, h - 5}}}) {
          const Out e = expected(m, p, md, org, roi);
          int bufSize = 0;
          ASSERT_EQ(ovkiFastNGetBufferSize(spec.data(), roi, &bufSize), StatusOk);
          Guarded<uint8_t> buf(bufSize), corner(size_t(roi.width) * roi.height), score(size_t(roi.width) * roi.height);
          corner.fill(0x11);
          score.fill(0x22);
          int count = -1;
          ASSERT_EQ(ovkiFastN_8u_C1R(odd.data() + 1, step, corner.data(), roi.width,
                                     (opt & FastNScore) ? score.data() : nullptr, roi.width, &count, org, roi,
                                     spec.data(), buf.data()),
                    e.status);
          const auto tag = ::testing::Message() << "n " << n << " thr " << thr << " opt " << opt << " roi "
                                                << roi.width;
          EXPECT_TRUE(corner.canariesIntact() && score.canariesIntact() && buf.canariesIntact()) << tag;
          ASSERT_EQ(count, e.count) << tag;
          ASSERT_EQ(corner.vec(), e.corner) << tag;
          // This holds without the score option too: the detector gets a null pointer then, so
          // both images keep the fill value 0x22.
          ASSERT_EQ(score.vec(), e.score) << tag;
        }
      }
}

// A lone corner on a flat scene, at every column of a wide row so that it
// falls in each lane of each block width and in the scalar tail: its arc
// differs from the centre by exactly the threshold plus one (a corner) or by
// the threshold (none), brighter and darker, at levels near 0 and 255.
TEST(FastN, LoneCornerAtEveryColumn) {
  const int w = 203, h = 9, y = 4;
  for (int r : {2, 3}) {
    const auto c = circle(r);
    // The shortest arc that still counts, so losing a single point would lose the corner.
    const int cnt = int(c.size()), arc = cnt / 2 + 1;
    for (int t : {0, 20, 240})
      for (int sgn : {1, -1})
        for (int over : {0, 1}) {
          // The level is chosen so that the arc lands exactly on 255 or 0. For t = 20, brighter,
          // over = 1, the scene is 234 and the arc 255, a difference of 21. With over = 0 the
          // scene is 235 and the difference 20, which is no corner.
          const int flat = sgn > 0 ? 255 - t - over : t + over;
          for (int x = r; x < w - r; ++x) {
            Img m{w, h, std::vector<uint8_t>(size_t(w) * h, uint8_t(flat))};
            const int centre = flat, arcLevel = centre + sgn * (t + over);
            // The arc starts at point 2 and ends before the last point, so it does not wrap:
            // points 2 to 10 at radius 3, 2 to 8 at radius 2.
            for (int i = 0; i < cnt; ++i)
              m.v[size_t(y + c[i].second) * w + x + c[i].first] = uint8_t(i >= 2 && i < 2 + arc ? arcLevel : centre);
            const Params p{r, arc, 16, 0x24, float(t)};
            const auto spec = makeSpec(m, p);
            const Out o = detect(m, p, {0, 0}, {w, h}, spec.data());
            const Out e = expected(m, p, model(m, p), {0, 0}, {w, h});
            const auto tag = ::testing::Message() << "r " << r << " t " << t << " sgn " << sgn << " over " << over
                                                  << " x " << x;
            ASSERT_EQ(o.corner[size_t(y) * w + x] != 0, over == 1) << tag;
            // The count is taken from the model because pixels of the arc can be corners
            // themselves: seen from the arc's leftmost pixel at radius 3, the whole circle is flat
            // scene and so differs with the opposite sign.
            ASSERT_EQ(o.count, e.count) << tag;
            ASSERT_EQ(o.corner, e.corner) << tag;
            ASSERT_EQ(o.score, e.score) << tag;
          }
        }
  }
}

// One radius-3 candidate with a dark centre and circle levels by side: the
// moment's quadrant angles give exact bins (a zero cosine sum is an exact
// zero, the sine sum is offset by 0.000001).
TEST(FastN, OrientationOfSymmetricCircles) {
  // The last field is the angle in quarter turns. Angle 0 points left and grows through below,
  // right and above, since the sine sum is the arctangent's second argument.
  const struct { int below, above, left, right, num; } cases[] = {
      {100, 100, 100, 100, 0},  // uniform: angle 0
      {200, 100, 150, 150, 1},  // brighter below: pi / 2
      {100, 100, 100, 200, 2},  // brighter on the right: pi
      {50, 100, 75, 75, 3},     // darker below: 3 pi / 2
  };
  for (int bins : {8, 64})
    for (const auto& c : cases) {
      // In a 7x7 image the centre, index 24, is the one pixel with room for a radius-3 circle.
      Img m{7, 7, std::vector<uint8_t>(49, 0)};
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
          const int dx = x - 3, dy = y - 3;
          int v = dy > 0 ? c.below : dy < 0 ? c.above : dx < 0 ? c.left : c.right;
          // When the sides differ they override the rows everywhere except in the middle column,
          // which keeps top and bottom equal and the cosine sum exactly zero.
          if (c.left != c.right && dx != 0) v = dx < 0 ? c.left : c.right;
          m.v[size_t(y) * 7 + x] = uint8_t(v);
        }
      // A centre of 0 makes each circle point brighter by at least 50, well above the threshold of
      // 10, so the class is 0x40 in all four cases.
      m.v[24] = 0;
      const Params p{3, 9, bins, 0x05, 10.0f};
      const auto spec = makeSpec(m, p);
      const Out o = detect(m, p, {0, 0}, {7, 7}, spec.data());
      ASSERT_EQ(o.count, 1);
      // For 64 bins a quarter turn is bin 16 and the byte 0x50. For 8 bins three quarters give bin
      // 6 and 0x46.
      EXPECT_EQ(o.corner[24], 0x40 | (bins * c.num / 4)) << "bins " << bins << " case " << c.num;
    }
}

TEST(FastN, RegionBeyondSourceWritesNothing) {
  const Img m = testImage(40, 30, 3, 2);
  const Params p{3, 9, 16, 0x27, 5.0f};
  const auto spec = makeSpec(m, p);
  // The first two origins start just past the right and bottom edges. The other two end exactly
  // where the source begins, so clipping leaves a width or height of 0.
  for (ImagePoint org : {ImagePoint{40, 0}, ImagePoint{0, 30}, ImagePoint{-10, 0}, ImagePoint{0, -5}}) {
    const ImageSize roi{10, 5};
    const Out o = detect(m, p, org, roi, spec.data());
    EXPECT_EQ(o.status, StatusRegionReduced);
    EXPECT_EQ(o.count, -1);
    EXPECT_EQ(o.corner, std::vector<uint8_t>(50, 0x11));
    EXPECT_EQ(o.score, std::vector<uint8_t>(50, 0x22));
  }
  // A region inside the source but within the radius of its border: all 0.
  const Out o = detect(m, p, {0, 0}, {3, 30}, spec.data());
  // Unlike the empty regions above, this one is processed: columns 0 to 2 have no room for a
  // radius-3 circle, so zeros are written and the status is Ok.
  EXPECT_EQ(o.status, StatusOk);
  EXPECT_EQ(o.count, 0);
  EXPECT_EQ(o.corner, std::vector<uint8_t>(90, 0));
}

TEST(FastN, SpecCopiedToAnotherAddress) {
  const Img m = testImage(50, 40, 9, 4);
  const Params p{5, 17, 32, 0x25, 8.0f};
  for (size_t shift = 0; shift < 8; ++shift) {
    const auto spec = makeSpec(m, p, shift);
    // The first byte holds the distance to the next multiple of 8, from 1 to 8: an address with
    // remainder 3 gives 5, an aligned one gives 8.
    EXPECT_EQ(spec[shift], 8 - (reinterpret_cast<uintptr_t>(spec.data() + shift) % 8));
    const Out ref = detect(m, p, {0, 0}, {50, 40}, spec.data() + shift);
    for (size_t to = 0; to < 8; ++to) {
      std::vector<uint8_t> copy(spec.size() - shift + 8);
      // The copy carries the distance byte along, so the record is still found after the move
      // although it may no longer be aligned. The detector must accept this with unchanged
      // results.
      std::memcpy(copy.data() + to, spec.data() + shift, spec.size() - shift);
      const Out o = detect(m, p, {0, 0}, {50, 40}, copy.data() + to);
      EXPECT_EQ(o.count, ref.count);
      EXPECT_EQ(o.corner, ref.corner);
      EXPECT_EQ(o.score, ref.score);
    }
  }
}

TEST(FastN, SizeQueryErrors) {
  int size = -7;
  // The accepted arc runs from half the points plus one up to all of them: 9 to 16 at radius 3,
  // and at least 27 of 52 at radius 9.
  const struct { ImageSize s; int r, n, bins, opt, type, ch; int status; } cases[] = {
      {{0, 5}, 3, 9, 1, 4, Type8u, 1, StatusBadSize},     {{5, 0}, 3, 9, 1, 4, Type8u, 1, StatusBadSize},
      {{5, 5}, 3, 9, 1, 4, Type8u + 1, 1, StatusBadDataType}, {{5, 5}, 3, 9, 1, 4, Type8u, 3, StatusBadChannelNumber},
      {{5, 5}, 3, 9, 1, 0x00, Type8u, 1, StatusBadArgument}, {{5, 5}, 3, 9, 1, 0x22, Type8u, 1, StatusBadArgument},
      {{5, 5}, 3, 9, 1, 0x06, Type8u, 1, StatusBadArgument}, {{5, 5}, 3, 9, 1, 0x0C, Type8u, 1, StatusBadArgument},
      {{5, 5}, 3, 9, 0, 0x05, Type8u, 1, StatusOutOfRange},  {{5, 5}, 3, 9, 65, 0x25, Type8u, 1, StatusOutOfRange},
      {{5, 5}, 4, 9, 1, 4, Type8u, 1, StatusBadArgument},    {{5, 5}, 0, 9, 1, 4, Type8u, 1, StatusBadArgument},
      {{5, 5}, 3, 8, 1, 4, Type8u, 1, StatusOutOfRange},     {{5, 5}, 3, 17, 1, 4, Type8u, 1, StatusOutOfRange},
      {{5, 5}, 9, 26, 0, 4, Type8u, 1, StatusOutOfRange},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ovkiFastNGetSize(c.s, c.r, c.n, c.bins, c.opt, c.type, c.ch, &size), c.status);
    EXPECT_EQ(size, -7);
    // Larger than the biggest record, 8 * 52 + 68 = 484 bytes, so even an unwanted write of a
    // whole record would stay inside the block and show up as a change.
    Guarded<uint8_t> block(600);
    block.fill(0x5A);
    block.snapshot();
    // The Init tests the threshold after the size.
    EXPECT_EQ(ovkiFastNInit(c.s, c.r, c.n, c.bins, c.opt, 1.0f, c.type, c.ch, block.data()), c.status);
    EXPECT_TRUE(block.unchanged());
  }
  EXPECT_EQ(ovkiFastNGetSize({5, 5}, 3, 9, 1, 4, Type8u, 1, nullptr), StatusNullPointer);
  // Bins are not tested without the orientation bit.
  EXPECT_EQ(ovkiFastNGetSize({5, 5}, 9, 27, 0, 0x24, Type8u, 1, &size), StatusOk);
  EXPECT_EQ(size, 8 * 52 + 68);
  Guarded<uint8_t> block(size);
  block.snapshot();
  EXPECT_EQ(ovkiFastNInit({5, 5}, 3, 9, 1, 4, 1.0f, Type8u, 1, nullptr), StatusNullPointer);
  // Two wrong arguments in one call pin the order of the checks: the threshold comes before the
  // data type here, and the size before the threshold in the next call.
  EXPECT_EQ(ovkiFastNInit({5, 5}, 3, 9, 1, 4, -0.5f, Type8u + 1, 1, block.data()), StatusBadThresholds);
  EXPECT_EQ(ovkiFastNInit({0, 5}, 3, 9, 1, 4, -0.5f, Type8u, 1, block.data()), StatusBadSize);
  EXPECT_TRUE(block.unchanged());
  // This must come after the check for an unchanged block. It writes the record that the buffer
  // queries below rely on.
  EXPECT_EQ(ovkiFastNInit({5, 5}, 9, 27, 0, 0x24, 0.0f, Type8u, 1, block.data()), StatusOk);

  int buf = -7;
  EXPECT_EQ(ovkiFastNGetBufferSize(nullptr, {4, 4}, &buf), StatusNullPointer);
  EXPECT_EQ(ovkiFastNGetBufferSize(block.data(), {4, 4}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFastNGetBufferSize(block.data(), {0, 4}, &buf), StatusBadSize);
  EXPECT_EQ(ovkiFastNGetBufferSize(block.data(), {4, 0}, &buf), StatusBadSize);
  // Six bytes for each column would exceed the int range, so the query has to fail and leave the
  // result alone.
  EXPECT_EQ(ovkiFastNGetBufferSize(block.data(), {INT32_MAX, 1}, &buf), StatusSizeBeyondIntRange);
  EXPECT_EQ(buf, -7);
  EXPECT_EQ(ovkiFastNGetBufferSize(block.data(), {100, 3}, &buf), StatusOk);
  // The buffer grows with the region's width; here it is 1236 bytes. The region is wider than the
  // 5x5 size given to the Init, and the query still accepts it.
  EXPECT_EQ(buf, 6 * 100 + 636);
}

TEST(FastN, DetectErrorsWriteNothing) {
  const Img m = testImage(20, 20, 5, 3);
  const Params p{3, 9, 8, 0x25, 4.0f};
  const auto good = makeSpec(m, p);
  Guarded<uint8_t> corner(400), score(400), buf(6 * 20 + 636);
  corner.fill(1);
  score.fill(2);
  // The snapshots follow the fills, because they are the state that the final checks compare with.
  corner.snapshot();
  score.snapshot();
  const ImageSize roi{20, 20};
  int count = -7;
  // Fixes steps and origin so that each call below differs from a valid one in a single argument.
  const auto call = [&](const uint8_t* src, uint8_t* c, uint8_t* s, int* n, ImageSize r, const uint8_t* spec,
                        uint8_t* b) {
    return ovkiFastN_8u_C1R(src, 20, c, 20, s, 20, n, {0, 0}, r, spec, b);
  };
  EXPECT_EQ(call(nullptr, corner.data(), score.data(), &count, roi, good.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(call(m.v.data(), nullptr, score.data(), &count, roi, good.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(call(m.v.data(), corner.data(), score.data(), nullptr, roi, good.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(call(m.v.data(), corner.data(), score.data(), &count, roi, nullptr, buf.data()), StatusNullPointer);
  EXPECT_EQ(call(m.v.data(), corner.data(), score.data(), &count, roi, good.data(), nullptr), StatusNullPointer);
  // The record was built with the score option, which makes the score image mandatory.
  EXPECT_EQ(call(m.v.data(), corner.data(), nullptr, &count, roi, good.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(call(m.v.data(), corner.data(), score.data(), &count, {0, 20}, good.data(), buf.data()), StatusBadSize);
  EXPECT_EQ(call(m.v.data(), corner.data(), score.data(), &count, {20, 0}, good.data(), buf.data()), StatusBadSize);
  // Damaged records, field by field (offsets from the record start).
  const struct { size_t field; int32_t value; int status; } damage[] = {
      {0, 0x4B617391, StatusSpecMismatch}, {4, 2, StatusBadDataType},   {8, 3, StatusBadChannelNumber},
      {12, 0, StatusBadSize},              {16, -1, StatusBadSize},     {32, 0x26 & ~0x20, StatusBadArgument},
      {28, 65, StatusOutOfRange},          {20, 4, StatusBadArgument},  {24, 17, StatusOutOfRange},
      {24, 8, StatusOutOfRange},
  };
  for (const auto& d : damage) {
    // A fresh copy for each entry keeps the damage to one field.
    std::vector<uint8_t> bad = good;
    // The first byte leads to the record, which may be unaligned in this copy, so the field is
    // written with memcpy.
    std::memcpy(bad.data() + bad[0] + d.field, &d.value, 4);
    EXPECT_EQ(call(m.v.data(), corner.data(), score.data(), &count, roi, bad.data(), buf.data()), d.status)
        << d.field;
  }
  std::vector<uint8_t> bad = good;
  // Valid distances are 1 to 8, so 9 must be refused before the record is read as one.
  bad[0] = 9;
  EXPECT_EQ(call(m.v.data(), corner.data(), score.data(), &count, roi, bad.data(), buf.data()), StatusSpecMismatch);
  EXPECT_EQ(count, -7);
  EXPECT_TRUE(corner.unchanged());
  EXPECT_TRUE(score.unchanged());
  // Without the score option the score image may be null.
  const auto plain = makeSpec(m, {3, 9, 8, 0x05, 4.0f});
  // Placed after the checks for unchanged images, since this call succeeds and writes the corner
  // image.
  EXPECT_EQ(call(m.v.data(), corner.data(), nullptr, &count, roi, plain.data(), buf.data()), StatusOk);
  EXPECT_GT(count, 0);
}

// Corner records: every form of the detector record against the detector's images read
// back in raster order, the maximum cutting the writes but not the count.
TEST(FastN, CornerListMatchesImages) {
  const Img m = testImage(70, 50, 21, 3);
  for (const int opt : {0x04, 0x05, 0x24, 0x25, 0x27}) {
    const Params p{3, 9, 12, opt, 6.0f};
    const auto spec = makeSpec(m, p);
    const Out o = detect(m, p, {0, 0}, {70, 50}, spec.data());
    // More than 40 corners ensure that the limits 0, 1 and 33 below really cut the list.
    ASSERT_GT(o.count, 40);
    const bool orient = opt & FastNOrientation, score = opt & FastNScore;
    std::vector<FastNCorner> want;
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 70; ++x) {
        const uint8_t b = o.corner[size_t(y) * 70 + x];
        if (b == 0) continue;
        // The shift turns class 0x80 into type 1 and 0x40 into 0. With 12 bins each bin spans 30
        // degrees, so bin 5 is 150. Fields whose option is off hold -1.
        want.push_back({x, y, b >> 7, orient ? b & 63 : -1, orient ? float(b & 63) * (360.0f / 12.0f) : -1.0f,
                        score ? float(o.score[size_t(y) * 70 + x]) : -1.0f});
      }
    }
    for (const int maxLen : {0, 1, 33, int(want.size()), int(want.size()) + 5}) {
      // At least one record is allocated, so the pointer is valid even for a maximum of 0.
      Guarded<FastNCorner> out(size_t(std::max(maxLen, 1)));
      std::memset(out.data(), 0x77, out.size() * sizeof(FastNCorner));
      int count = -1;
      ASSERT_EQ(ovkiFastN2DToVec_8u(o.corner.data(), 70, score ? o.score.data() : nullptr, 70, out.data(), {70, 50},
                                    maxLen, &count, spec.data()),
                StatusOk);
      // The count reports all corners found, not those written, so a caller can tell that its
      // array was too short.
      EXPECT_EQ(count, int(want.size()));
      const size_t n = std::min(size_t(maxLen), want.size());
      // Compares raw bytes, so the float fields must match bit for bit.
      ASSERT_EQ(std::memcmp(out.data(), want.data(), n * sizeof(FastNCorner)), 0) << opt << " " << maxLen;
      // The first byte after the written records must still hold the fill value. When the array is
      // full there is no such record, and the guards cover the end.
      if (n < out.size()) {
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(out.data() + n)[0], 0x77);
      }
      EXPECT_TRUE(out.canariesIntact());
    }
  }
}

TEST(FastN, CornerListByteFieldsAndErrors) {
  // The image serves here just to give makeSpec() a size; the corner and score images are filled
  // in by hand.
  const Img m = testImage(16, 16, 1, 0);
  const auto withBins = makeSpec(m, {3, 9, 8, 0x05, 4.0f}), plain = makeSpec(m, {3, 9, 8, 0x24, 4.0f});
  std::vector<uint8_t> corner(16 * 16, 0), score(16 * 16, 0);
  // 0x85 is class 0x80 with bin 5, which for 8 bins means 5 * 360 / 8 = 225 degrees.
  corner[3 * 16 + 5] = 0x85;
  score[3 * 16 + 5] = 77;
  FastNCorner c{};
  int count = -1;
  // A null score image with step 0 is accepted because this record lacks the score option.
  ASSERT_EQ(ovkiFastN2DToVec_8u(corner.data(), 16, nullptr, 0, &c, {16, 16}, 1, &count, withBins.data()), StatusOk);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(c.x, 5);
  EXPECT_EQ(c.y, 3);
  EXPECT_EQ(c.cornerType, 1);
  EXPECT_EQ(c.orientation, 5);
  EXPECT_EQ(c.angle, 225.0f);
  EXPECT_EQ(c.score, -1.0f);
  ASSERT_EQ(ovkiFastN2DToVec_8u(corner.data(), 16, score.data(), 16, &c, {16, 16}, 1, &count, plain.data()), StatusOk);
  EXPECT_EQ(c.cornerType, 1);
  // The byte still contains bin 5, but the record has no orientation option, so the bits must be
  // ignored.
  EXPECT_EQ(c.orientation, -1);
  EXPECT_EQ(c.angle, -1.0f);
  EXPECT_EQ(c.score, 77.0f);

  Guarded<FastNCorner> out(4);
  out.snapshot();
  count = -7;
  const auto call = [&](const uint8_t* cr, const uint8_t* sc, FastNCorner* d, ImageSize r, int maxLen, int* n,
                        const uint8_t* spec) { return ovkiFastN2DToVec_8u(cr, 16, sc, 16, d, r, maxLen, n, spec); };
  EXPECT_EQ(call(nullptr, score.data(), out.data(), {16, 16}, 4, &count, plain.data()), StatusNullPointer);
  EXPECT_EQ(call(corner.data(), score.data(), nullptr, {16, 16}, 4, &count, plain.data()), StatusNullPointer);
  EXPECT_EQ(call(corner.data(), score.data(), out.data(), {16, 16}, 4, nullptr, plain.data()), StatusNullPointer);
  EXPECT_EQ(call(corner.data(), score.data(), out.data(), {16, 16}, 4, &count, nullptr), StatusNullPointer);
  EXPECT_EQ(call(corner.data(), score.data(), out.data(), {0, 16}, 4, &count, plain.data()), StatusBadSize);
  // A negative maximum is an error, while 0 is valid, as the test above shows.
  EXPECT_EQ(call(corner.data(), score.data(), out.data(), {16, 16}, -1, &count, plain.data()), StatusBadSize);
  const struct { size_t field; int32_t value; int status; } damage[] = {
      {0, 0x4B617391, StatusSpecMismatch}, {4, 2, StatusBadDataType}, {8, 3, StatusBadChannelNumber},
      {32, 0x26 & ~0x20, StatusBadArgument}, {28, 65, StatusOutOfRange},
  };
  for (const auto& d : damage) {
    std::vector<uint8_t> bad = withBins;
    // The bins and options entries start from a record with both orientation and score, so that
    // the damaged field alone decides the status.
    if (d.field == 32 || d.field == 28) {
      bad = makeSpec(m, {3, 9, 8, 0x25, 4.0f});
    }
    std::memcpy(bad.data() + bad[0] + d.field, &d.value, 4);
    EXPECT_EQ(call(corner.data(), score.data(), out.data(), {16, 16}, 4, &count, bad.data()), d.status) << d.field;
  }
  // Here the record asks for scores, so the missing image is an error. It comes before the final
  // checks, which cover all the failed calls at once.
  EXPECT_EQ(call(corner.data(), nullptr, out.data(), {16, 16}, 4, &count, plain.data()), StatusNullPointer);
  EXPECT_EQ(count, -7);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
