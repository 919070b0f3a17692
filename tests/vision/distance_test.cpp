// Chamfer distance transforms into float: the standard masks, results
// against cv::distanceTransform (exact for the chessboard and city-block
// masks), against shortest chains of mask steps
// found by Dijkstra's method in this file (integer-valued weights, where
// every sum is exact), the worked values, and the argument checks.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <opencv2/imgproc.hpp>
#include <queue>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "vision/distance_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Img;
using ovktest::randomImg;

std::vector<float> run(const Img& m, int size, const float* weights) {
  // No distance is negative, so a pixel left at -1 shows that it was not written.
  std::vector<float> d(size_t(m.w) * m.h, -1.0f);
  const auto fn = size == 3 ? ovkiDistanceTransform_3x3_8u32f_C1R : ovkiDistanceTransform_5x5_8u32f_C1R;
  EXPECT_EQ(fn(m.v.data(), m.w, d.data(), 4 * m.w, {m.w, m.h}, weights), StatusOk);
  return d;
}

// Shortest chains of steps (dx, dy, weight) inside the image.
struct StepW {
  // Stored for one quadrant; the search tries both signs of each part.
  int dx, dy;
  double w;
};
// Distance of each pixel to its nearest zero pixel, over chains that never leave the image. Pixels
// that no chain reaches keep DBL_MAX. With integer weights the double sums are exact, so results
// can be compared for equality.
std::vector<double> dijkstra(const Img& m, const std::vector<StepW>& steps) {
  std::vector<double> d(size_t(m.w) * m.h, DBL_MAX);
  using Q = std::pair<double, int>;
  std::priority_queue<Q, std::vector<Q>, std::greater<Q>> q;
  for (int i = 0; i < m.w * m.h; ++i)
    if (m.v[i] == 0) d[i] = 0, q.push({0.0, i});
  while (!q.empty()) {
    auto [dist, i] = q.top();
    q.pop();
    // An entry is outdated once its pixel has been reached more cheaply, and expanding it again
    // could not improve anything.
    if (dist > d[i]) continue;
    const int x = i % m.w, y = i / m.w;
    for (const StepW& s : steps)
      for (int sx : {1, -1})
        for (int sy : {1, -1}) {
          const int nx = x + sx * s.dx, ny = y + sy * s.dy;
          if (nx < 0 || ny < 0 || nx >= m.w || ny >= m.h) continue;
          const int j = ny * m.w + nx;
          if (dist + s.w < d[j]) d[j] = dist + s.w, q.push({d[j], j});
        }
  }
  return d;
}
// Builds the step set for the search. A c of zero leaves out the knight steps, which gives the 3x3
// mask. A double costs the same as its two single steps, and its midpoint is inside the image
// whenever both ends are.
std::vector<StepW> stepsOf(double a, double b, double c, bool doubles) {
  std::vector<StepW> s = {{1, 0, a}, {0, 1, a}, {1, 1, b}};
  if (c > 0) s.push_back({1, 2, c}), s.push_back({2, 1, c});
  if (doubles) s.push_back({2, 0, a + a}), s.push_back({0, 2, a + a}), s.push_back({2, 2, b + b});
  return s;
}

// Requires the transform to match the shortest chains at every pixel. The weights may hold only
// two values for size 3, so w[2] is read for size 5 alone.
void expectChains(const Img& m, int size, std::vector<float> w, bool doubles = false) {
  const double b1 = size == 5 ? std::min<double>(2 * w[0], w[1]) : w[1];
  const auto want = dijkstra(m, stepsOf(w[0], b1, size == 5 ? w[2] : 0, doubles));
  const auto got = run(m, size, w.data());
  for (size_t i = 0; i < got.size(); ++i) {
    // The search and the transform mark unreachable pixels differently, so DBL_MAX is translated
    // to FLT_MAX before comparing.
    const double e = want[i] == DBL_MAX ? double(FLT_MAX) : want[i];
    ASSERT_EQ(double(got[i]), e) << m.w << "x" << m.h << " size " << size << " w " << w[0] << "," << w[1]
                                 << " pixel " << i % m.w << "," << i / m.w;
  }
}

TEST(DistanceMask, StandardWeightsAndErrors) {
  // The -1 fill shows which elements are written: a 3x3 mask has two weights and must leave the
  // third as it was.
  int32_t i3[3] = {-1, -1, -1};
  float f3[3] = {-1, -1, -1};
  EXPECT_EQ(ovkiGetDistanceTransformMask_32s(5, DistNormL2, i3), StatusOk);
  // The weights 5, 7, 11 are folded into one number, 500 + 70 + 11 = 581.
  EXPECT_EQ(i3[0] * 100 + i3[1] * 10 + i3[2], 5 * 100 + 70 + 11);
  EXPECT_EQ(ovkiGetDistanceTransformMask_32f(3, DistNormL2, f3), StatusOk);
  EXPECT_EQ(f3[0], 0.955f);
  EXPECT_EQ(f3[1], 1.3693f);
  EXPECT_EQ(f3[2], -1.0f);
  // The single-number form takes the mask size in the tens and the norm in the units, so 52 gives
  // the 5x5 Euclidean weights.
  EXPECT_EQ(ovkiGetDistanceTransformMask(52, f3), StatusOk);
  EXPECT_EQ(f3[0], 1.0f);
  EXPECT_EQ(f3[1], 1.4f);
  EXPECT_EQ(f3[2], 2.1969f);
  // Size, norm and pointer are all bad here, and the null pointer is the error reported.
  EXPECT_EQ(ovkiGetDistanceTransformMask_32s(4, 7, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiGetDistanceTransformMask_32s(4, 0, i3), StatusBadSize);
  EXPECT_EQ(ovkiGetDistanceTransformMask_32s(3, -1, i3), StatusBadArgument);
  EXPECT_EQ(ovkiGetDistanceTransformMask_32f(3, 3, f3), StatusBadArgument);
  // In the single-number form a bad norm is reported ahead of the null pointer, while the null
  // pointer is reported ahead of a bad size, as the calls with 42 show.
  EXPECT_EQ(ovkiGetDistanceTransformMask(35, nullptr), StatusBadArgument);
  EXPECT_EQ(ovkiGetDistanceTransformMask(42, f3), StatusBadSize);
  EXPECT_EQ(ovkiGetDistanceTransformMask(42, nullptr), StatusNullPointer);
  // C++ division truncates towards zero, so -31 splits into -3 and -1, a bad norm, while -30
  // splits into -3 and 0, which leaves only the size to refuse.
  EXPECT_EQ(ovkiGetDistanceTransformMask(-31, f3), StatusBadArgument);
  EXPECT_EQ(ovkiGetDistanceTransformMask(-30, f3), StatusBadSize);
}

TEST(Distance, AgainstOpenCV) {
  struct Case {
    int type, mask, size, norm;
  } cases[] = {{cv::DIST_C, 3, 3, DistNormInf}, {cv::DIST_L1, 3, 3, DistNormL1}, {cv::DIST_L2, 3, 3, DistNormL2},
               {cv::DIST_L2, 5, 5, DistNormL2}, {cv::DIST_C, 5, 5, DistNormInf}, {cv::DIST_L1, 5, 5, DistNormL1}};
  for (const Case& c : cases)
    for (const auto& wh : {std::pair{1, 1}, std::pair{7, 3}, std::pair{33, 21}, std::pair{64, 48}})
      for (int zeros : {1, 5, 30}) {
        const Img m = randomImg(wh.first, wh.second, 3u * zeros + wh.first, zeros);
        bool anyZero = false;
        for (uint8_t x : m.v) anyZero |= x == 0;
        // Without a zero pixel there is no distance to compare; the far value has its own check in
        // WorkedValues.
        if (!anyZero) continue;
        float w[3];
        // The weights come from the library's own mask function, so a wrong standard weight would
        // also show up as a difference from OpenCV.
        ASSERT_EQ(ovkiGetDistanceTransformMask_32f(c.size, c.norm, w), StatusOk);
        const auto ours = run(m, c.size, w);
        // The matrix wraps the pixels without copying them. Its constructor takes a non-const
        // pointer, hence the cast; the transform only reads its source.
        cv::Mat src(m.h, m.w, CV_8UC1, const_cast<uint8_t*>(m.v.data())), theirs;
        cv::distanceTransform(src, theirs, c.type, c.mask, CV_32F);
        int differ = 0;
        double worst = 0;
        for (int y = 0; y < m.h; ++y)
          for (int x = 0; x < m.w; ++x) {
            const float a = ours[size_t(y) * m.w + x], b = theirs.at<float>(y, x);
            // The error is relative to OpenCV's value. The floor of 1e-30 avoids dividing by zero
            // at zero pixels, where any nonzero result of ours then gives a huge error and fails.
            if (a != b) ++differ, worst = std::max(worst, std::abs(double(a) - b) / std::max(double(b), 1e-30));
          }
        // Chessboard and city-block agree exactly; OpenCV's Euclidean masks
        // run in 16.16 fixed point, 5.2e-6 relative at most from the float
        // weights (measured).
        if (c.type == cv::DIST_L2) {
          // The bound leaves about a factor of two above the measured difference.
          EXPECT_LE(worst, 1e-5) << c.mask << " " << m.w << "x" << m.h;
        } else {
          EXPECT_EQ(differ, 0) << c.type << " " << c.mask << " " << m.w << "x" << m.h;
        }
      }
}

TEST(Distance, ShortestChainsWithIntegerWeights) {
  // The last two pairs have a diagonal cheaper than a straight step, so a chain may step away from
  // a row and come back to it: with 2 and 1, two columns cost 2 and not 4.
  const std::vector<std::vector<float>> w3 = {{1, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {2, 1}, {3, 2}};
  // Only 5, 7, 11 has a knight step cheaper than a straight plus a diagonal step; in the other
  // sets c equals a + b.
  const std::vector<std::vector<float>> w5 = {{5, 7, 11}, {2, 3, 5}, {1, 2, 3}, {1, 1, 2}, {3, 4, 7}};
  for (const auto& wh : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}, std::pair{2, 2}, std::pair{3, 2},
                         std::pair{4, 4}, std::pair{5, 7}, std::pair{13, 6}, std::pair{37, 29}})
    for (int zeros : {0, 2, 10, 40}) {
      const Img m = randomImg(wh.first, wh.second, 17u + zeros * 31 + wh.second, zeros);
      for (const auto& w : w3) expectChains(m, 3, w);
      for (const auto& w : w5) expectChains(m, 5, w);
    }
  // Small images with irregular weights settle to the shortest chains of
  // every 5x5 step, straight and diagonal doubles included.
  for (const auto& wh : {std::pair{3, 10}, std::pair{10, 3}, std::pair{2, 7}, std::pair{3, 3}})
    for (int zeros : {2, 10}) {
      const Img m = randomImg(wh.first, wh.second, 5u + zeros, zeros);
      expectChains(m, 5, {4, 3, 6}, true);
      expectChains(m, 5, {10, 14, 3}, true);
    }
}

TEST(Distance, WorkedValues) {
  const float F = FLT_MAX;
  const float l1[3] = {1, 2, 3};
  // One column of three rows: the braces give the width first, then the height.
  EXPECT_EQ(run({1, 3, {0, 7, 7}}, 3, l1), (std::vector<float>{0, 1, 2}));
  EXPECT_EQ(run({4, 1, {7, 0, 7, 7}}, 3, l1), (std::vector<float>{1, 0, 1, 2}));
  EXPECT_EQ(run({1, 1, {5}}, 3, l1), (std::vector<float>{F}));
  EXPECT_EQ(run({1, 1, {0}}, 5, l1), (std::vector<float>{0}));
  const float l2[2] = {0.955f, 1.3693f};
  EXPECT_EQ(run({3, 3, {1, 1, 1, 1, 0, 1, 1, 1, 1}}, 3, l2),
            (std::vector<float>{1.3693f, 0.955f, 1.3693f, 0.955f, 0, 0.955f, 1.3693f, 0.955f, 1.3693f}));
  const float half[2] = {1, 0.5f};
  // The zero is at (0, 1). Pixel (2, 1) gets 1.0 from two diagonals through (1, 0), where straight
  // steps would cost 2, and (2, 0) gets 0.5 + 1 through the same pixel.
  EXPECT_EQ(run({3, 2, {1, 1, 1, 0, 1, 1}}, 3, half), (std::vector<float>{1.0f, 0.5f, 1.5f, 0, 1.0f, 1.0f}));
  // Knight offset from the only zero with the regular Euclidean 5x5 weights.
  {
    Img m{8, 8, std::vector<uint8_t>(64, 9)};
    m.v[3 * 8 + 3] = 0;
    const float w[3] = {1.0f, 1.4f, 2.1969f};
    // The pixel lies two columns right and one row down from the zero; a straight plus a diagonal
    // step would cost 2.4.
    EXPECT_EQ(run(m, 5, w)[4 * 8 + 5], 2.1969f);
  }
  // Irregular weights.
  {
    Img m{10, 3, std::vector<uint8_t>(30, 9)};
    m.v[0] = 0;
    const float w[3] = {1, 0.9f, 1.5f};
    const auto d = run(m, 5, w);
    EXPECT_EQ(d[1 * 10 + 2], 1.5f);
    // Two knight steps reach (4, 2) for 3.0, against 3.8 for two diagonals and two straight steps.
    EXPECT_EQ(d[2 * 10 + 4], 3.0f);
    Img big{10, 10, std::vector<uint8_t>(100, 9)};
    big.v[0] = 0;
    EXPECT_EQ(run(big, 5, w)[11], 0.9f);
    const float w2[3] = {10, 14, 3};
    // Two knight steps would need (2, -1) or (-1, 2), which are outside the image when the zero is
    // in the corner. Four that stay inside, through (1, 2), (3, 1) and (2, 3), cost 12, less than
    // the diagonal at 14 or a knight and a straight step at 13.
    EXPECT_EQ(run(big, 5, w2)[11], 12.0f);
  }
  // No zero pixel: the far value everywhere; all zeros: zeros.
  for (int size : {3, 5}) {
    const float w[3] = {1.0f, 1.4f, 2.1969f};
    for (float v : run({9, 6, std::vector<uint8_t>(54, 3)}, size, w)) EXPECT_EQ(v, F);
    for (float v : run({9, 6, std::vector<uint8_t>(54, 0)}, size, w)) EXPECT_EQ(v, 0.0f);
  }
}

TEST(Distance, BadArgumentsWriteNothing) {
  const std::vector<uint8_t> src(64, 1);
  // Holds 8 x 8 floats with no row padding, which matches the 32-byte step used in the cases.
  ovktest::Guarded<float> dst(64);
  dst.fill(-2.0f);
  dst.snapshot();
  const float good[3] = {1, 2, 3}, zero[3] = {1, 0, 3}, neg[3] = {-1, 2, 3}, knight0[3] = {1, 2, 0};
  struct Case {
    const uint8_t* s;
    float* d;
    int ss, ds;
    ImageSize size;
    const float* w;
    int kernel;
    StatusCode expect;
  } cases[] = {{nullptr, dst.data(), 8, 32, {8, 8}, good, 3, StatusNullPointer},
               {src.data(), nullptr, 8, 32, {8, 8}, good, 3, StatusNullPointer},
               {src.data(), dst.data(), 8, 32, {8, 8}, nullptr, 5, StatusNullPointer},
               {src.data(), dst.data(), 8, 32, {0, 8}, good, 3, StatusBadSize},
               {src.data(), dst.data(), 7, 32, {8, 8}, good, 3, StatusBadStep},
               {src.data(), dst.data(), 8, 28, {8, 8}, good, 5, StatusBadStep},
               {src.data(), dst.data(), 8, 34, {8, 1}, good, 3, StatusStepNotElementMultiple},
               {src.data(), dst.data(), 8, 32, {8, 8}, zero, 3, StatusSingularCoefficients},
               {src.data(), dst.data(), 8, 32, {8, 8}, neg, 5, StatusSingularCoefficients},
               {src.data(), dst.data(), 8, 32, {8, 8}, knight0, 5, StatusSingularCoefficients}};
  for (const Case& c : cases) {
    const auto fn = c.kernel == 3 ? ovkiDistanceTransform_3x3_8u32f_C1R : ovkiDistanceTransform_5x5_8u32f_C1R;
    EXPECT_EQ(fn(c.s, c.ss, c.d, c.ds, c.size, c.w), c.expect);
    EXPECT_TRUE(dst.unchanged());
  }
  // The zero third weight that the 5x5 form refuses is accepted here, since the 3x3 mask has no
  // knight step.
  EXPECT_EQ(ovkiDistanceTransform_3x3_8u32f_C1R(src.data(), 8, dst.data(), 32, {8, 8}, knight0), StatusOk);
}

}  // namespace
