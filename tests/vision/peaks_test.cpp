// 3x3 peak finding against a brute-force scan of the neighbourhood (both
// neighbourhoods, int32 and float, plateaus, thresholds and caps), the
// buffer sizes, and errors that write nothing (the count included).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace {

// The pixel type picks the entry point at compile time. The branch not taken is discarded, so a
// float pointer never has to convert to an int32 pointer or the other way round.
template <class T>
StatusCode find(const T* s, int ss, ImageSize r, T t, ImagePoint* p, int maxP, int* c, int norm, int b, uint8_t* buf) {
  if constexpr (std::is_same_v<T, float>) return ovkiFindPeaks3x3_32f_C1R(s, ss, r, t, p, maxP, c, norm, b, buf);
  else return ovkiFindPeaks3x3_32s_C1R(s, ss, r, t, p, maxP, c, norm, b, buf);
}

// Expected peaks come out row by row and left to right, because the test compares positions one by
// one. The stride counts elements, and b must be at least 1 so that the neighbour reads stay
// inside the image. A b that leaves no pixel to search gives an empty list.
template <class T>
std::vector<std::pair<int, int>> model(const std::vector<T>& img, int stride, int W, int H, T t, int norm, int b,
                                       int maxP) {
  std::vector<std::pair<int, int>> out;
  for (int y = b; y < H - b; ++y)
    for (int x = b; x < W - b; ++x) {
      const T v = img[y * stride + x];
      // The magnitude must be strictly above the threshold. Widening to 64 bits before llabs lets
      // INT32_MIN become 2^31, which an int could not hold. A NaN pixel or threshold compares
      // false, so the pixel is skipped.
      const bool mag = std::is_floating_point_v<T> ? std::fabs(double(v)) > double(t)
                                                   : std::llabs(static_cast<long long>(v)) > static_cast<long long>(t);
      if (!mag) continue;
      bool ok = true;
      for (int dy = -1; dy <= 1 && ok; ++dy)
        for (int dx = -1; dx <= 1 && ok; ++dx) {
          if (norm == NeighbourNormL1 && dx != 0 && dy != 0) continue;
          const T u = img[(y + dy) * stride + x + dx];
          // A positive pixel is tested as a maximum, a zero or negative one as a minimum. Equal
          // neighbours do not rule each other out, so the pixels of a plateau can all be peaks.
          // Floats also accept a neighbour that is ahead by as much as FLT_MIN.
          if constexpr (std::is_floating_point_v<T>)
            ok = v > 0 ? !(u - v > FLT_MIN) : !(v - u > FLT_MIN);
          else
            ok = v > 0 ? u <= v : u >= v;
        }
      if (ok) out.push_back({x, y});
      // Stopping here keeps the first maxP peaks in scan order, which is what a capped call has to
      // return.
      if (static_cast<int>(out.size()) == maxP) return out;
    }
  return out;
}

template <class T>
void againstModel() {
  uint64_t seed = 5;
  for (int W : {2, 5, 6, 31, 100})
    for (int H : {2, 3, 9})
      for (int norm : {0, 1})
        for (int b : {1, 2})
          for (int maxP : {3, 1000}) {
            // Twice b equal to the width or height stays in: W 2 with b 1 has no pixel to search,
            // and the call must still succeed with a count of 0.
            if (b * 2 > W || b * 2 > H) continue;
            const int stride = W + 3;
            // Small integers make plateaus and ties.
            std::vector<double> v = ovktest::uniform<double>(static_cast<size_t>(stride) * H, -4, 4, ++seed);
            std::vector<T> img(v.size());
            for (size_t i = 0; i < v.size(); ++i) img[i] = static_cast<T>(std::lround(v[i]));
            const T t = 1;
            int size = 0;
            const StatusCode qs = std::is_same_v<T, float> ? ovkiFindPeaks3x3GetBufferSize_32f_C1R(W, &size)
                                                           : ovkiFindPeaks3x3GetBufferSize_32s_C1R(W, &size);
            ASSERT_EQ(qs, StatusOk);
            ovktest::GuardedBytes buf(size);
            std::vector<ImagePoint> pts(maxP);
            int count = -1;
            // The step is in bytes. The factor 4 holds for both instantiations, since int32_t and
            // float are four bytes wide.
            ASSERT_EQ(find<T>(img.data(), stride * 4, {W, H}, t, pts.data(), maxP, &count, norm, b, buf.data()),
                      StatusOk);
            const auto want = model<T>(img, stride, W, H, t, norm, b, maxP);
            ASSERT_EQ(count, static_cast<int>(want.size())) << W << "x" << H << " norm " << norm << " b " << b;
            for (int i = 0; i < count; ++i) {
              EXPECT_EQ(pts[i].x, want[i].first);
              EXPECT_EQ(pts[i].y, want[i].second);
            }
          }
}

TEST(FindPeaks, MatchesBruteForce) {
  againstModel<int32_t>();
  againstModel<float>();
}

TEST(FindPeaks, SpecialValues) {
  const int W = 5, H = 5;
  int size = 0;
  ASSERT_EQ(ovkiFindPeaks3x3GetBufferSize_32f_C1R(W, &size), StatusOk);
  std::vector<uint8_t> buf(size);
  std::vector<ImagePoint> pts(32);
  int count = 0;
  // NaN pixels and a NaN threshold report nothing; a value just below its
  // neighbour by 2^-126 still counts as that maximum.
  std::vector<float> f(W * H, 1.0f);
  // Index 12 is the centre (2, 2) of the 5x5 image, and with a border of 2 it is the one pixel
  // searched.
  f[12] = std::numeric_limits<float>::quiet_NaN();
  ASSERT_EQ(ovkiFindPeaks3x3_32f_C1R(f.data(), W * 4, {W, H}, 0.5f, pts.data(), 32, &count, 0, 2, buf.data()),
            StatusOk);
  EXPECT_EQ(count, 0);
  f[12] = 1.0f;
  ASSERT_EQ(ovkiFindPeaks3x3_32f_C1R(f.data(), W * 4, {W, H}, std::numeric_limits<float>::quiet_NaN(), pts.data(), 32,
                                     &count, 0, 1, buf.data()),
            StatusOk);
  EXPECT_EQ(count, 0);
  std::vector<float> tiny(W * H, 0.0f);
  tiny[12] = 2 * FLT_MIN;
  // The right neighbour is ahead by exactly FLT_MIN, which is not more than the tolerance, so the
  // smaller centre still passes.
  tiny[13] = 3 * FLT_MIN;
  ASSERT_EQ(ovkiFindPeaks3x3_32f_C1R(tiny.data(), W * 4, {W, H}, 0.0f, pts.data(), 32, &count, 1, 2, buf.data()),
            StatusOk);
  EXPECT_EQ(count, 1);
  // The most negative int32 is a minimum of magnitude 2^31.
  std::vector<int32_t> s(W * H, INT32_MIN);
  // 2^31 is one more than the INT32_MAX threshold. Border 1 leaves a 3x3 search area, and its nine
  // equal pixels are all reported.
  ASSERT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), W * 4, {W, H}, INT32_MAX, pts.data(), 32, &count, 0, 1, buf.data()),
            StatusOk);
  EXPECT_EQ(count, 9);
  // A diagonal greater neighbour: a peak of the cross, not of the square.
  std::vector<int32_t> d(W * H, 0);
  d[12] = 10;
  // Index 18 is (3, 3), diagonal to the centre, so it counts in the square neighbourhood but is
  // skipped in the cross.
  d[18] = 11;
  ASSERT_EQ(ovkiFindPeaks3x3_32s_C1R(d.data(), W * 4, {W, H}, 5, pts.data(), 32, &count, 1, 2, buf.data()), StatusOk);
  EXPECT_EQ(count, 1);
  ASSERT_EQ(ovkiFindPeaks3x3_32s_C1R(d.data(), W * 4, {W, H}, 5, pts.data(), 32, &count, 0, 2, buf.data()), StatusOk);
  EXPECT_EQ(count, 0);
}

TEST(FindPeaks, BufferSizesAndErrors) {
  int size = -1;
  EXPECT_EQ(ovkiFindPeaks3x3GetBufferSize_32s_C1R(1, &size), StatusOk);
  EXPECT_EQ(size, 160);
  EXPECT_EQ(ovkiFindPeaks3x3GetBufferSize_32f_C1R(100, &size), StatusOk);
  EXPECT_EQ(size, 3360);
  EXPECT_EQ(ovkiFindPeaks3x3GetBufferSize_32f_C1R(7, &size), StatusOk);
  EXPECT_EQ(size, 416);
  EXPECT_EQ(ovkiFindPeaks3x3GetBufferSize_32f_C1R(67108858, &size), StatusOk);
  // The last accepted width was 67108858. From here size has to keep its -1 through three failing
  // calls.
  size = -1;
  EXPECT_EQ(ovkiFindPeaks3x3GetBufferSize_32f_C1R(67108859, &size), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiFindPeaks3x3GetBufferSize_32s_C1R(0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFindPeaks3x3GetBufferSize_32s_C1R(0, &size), StatusBadSize);
  EXPECT_EQ(size, -1);

  std::vector<int32_t> s(5 * 5, 9);
  std::vector<uint8_t> buf(416);
  ovktest::Guarded<ImagePoint> pts(4);
  pts.snapshot();
  int count = 77;
  const ImageSize r{5, 5};
  // Width 0 and a null buffer are wrong together, which pins the order: the null pointer is
  // reported first.
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 20, {0, 5}, 1, pts.data(), 4, &count, 0, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 20, r, 1, pts.data(), 0, &count, 0, 1, buf.data()), StatusBadSize);
  // A border of 3 on both sides needs 6 pixels, more than the 5 present.
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 20, r, 1, pts.data(), 4, &count, 0, 3, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 19, r, 1, pts.data(), 4, &count, 0, 2, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 0, r, 1, pts.data(), 4, &count, 0, 2, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 22, r, 1, pts.data(), 4, &count, 0, 2, buf.data()),
            StatusStepNotElementMultiple);
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 20, r, 1, pts.data(), 4, &count, 2, 2, buf.data()), StatusBadArgument);
  EXPECT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 20, r, 1, pts.data(), 4, &count, -1, 2, buf.data()), StatusBadArgument);
  EXPECT_EQ(count, 77);
  EXPECT_TRUE(pts.unchanged());
  // A constant bright region: the first three of the search area.
  ASSERT_EQ(ovkiFindPeaks3x3_32s_C1R(s.data(), 20, r, 1, pts.data(), 3, &count, 0, 1, buf.data()), StatusOk);
  // With border 1 the scan order is (1, 1), (2, 1), (3, 1), so the cap of 3 ends the list at (3,
  // 1).
  EXPECT_EQ(count, 3);
  EXPECT_EQ(pts[2].x, 3);
  EXPECT_EQ(pts[2].y, 1);
}

}  // namespace
