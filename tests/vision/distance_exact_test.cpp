// Exact Euclidean distance transform against cv::distanceTransform
// (DIST_MASK_PRECISE) and a brute-force nearest zero; fast marching on
// worked values, its fixed point and its band of negative times; the
// buffer queries and the argument checks of both.
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <queue>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "vision/distance_util.h"
#include "ovkcv.h"

namespace {

using ovktest::Img;
Img randomImg(int w, int h, uint32_t seed, int zeroPermille) {
  return ovktest::randomImg(w, h, seed, zeroPermille, 1000);
}

// The offset shifts both the destination and the work buffer, so an odd value gives misaligned
// addresses. dstPad is in bytes and must be a multiple of 4, or the step is rejected.
std::vector<float> euclid(const Img& m, int dstPad = 0, int offset = 0) {
  int size = 0;
  EXPECT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({m.w, m.h}, &size), StatusOk);
  std::vector<uint8_t> buf(size_t(size) + offset);
  const int ds = 4 * m.w + dstPad;
  std::vector<uint8_t> d(size_t(ds) * m.h + offset);
  EXPECT_EQ(ovkiTrueDistanceTransform_8u32f_C1R(m.v.data(), m.w, reinterpret_cast<float*>(&d[offset]), ds,
                                                {m.w, m.h}, &buf[offset]),
            StatusOk);
  std::vector<float> out(m.v.size());
  // The rows are copied bytewise because the floats in d may start at an odd address.
  for (int y = 0; y < m.h; ++y) std::memcpy(&out[size_t(y) * m.w], &d[offset + size_t(y) * ds], 4 * size_t(m.w));
  return out;
}

TEST(TrueDistance, AgainstOpenCVAndNearestZero) {
  for (const auto& wh : {std::pair{1, 1}, std::pair{1, 17}, std::pair{23, 1}, std::pair{9, 7}, std::pair{64, 48},
                         std::pair{101, 37}, std::pair{13, 90}})
    for (int zeros : {1, 10, 200, 700}) {
      const Img m = randomImg(wh.first, wh.second, 11u * zeros + wh.first * 3 + wh.second, zeros);
      bool any = false;
      for (uint8_t v : m.v) any |= v == 0;
      // Without a zero pixel there is no nearest zero to compare with. That case has its own check
      // in WorkedValuesAndChecks.
      if (!any) continue;
      // The zero rate also picks the layout: 1 gives 4 bytes of padding and an offset of 1, 10 and
      // 700 give 4 and 0, and 200 gives 8 and 0.
      const auto ours = euclid(m, zeros % 3 * 4, zeros % 2);
      cv::Mat src(m.h, m.w, CV_8UC1, const_cast<uint8_t*>(m.v.data())), theirs;
      cv::distanceTransform(src, theirs, cv::DIST_L2, cv::DIST_MASK_PRECISE, CV_32F);
      for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
          const float a = ours[size_t(y) * m.w + x], b = theirs.at<float>(y, x);
          // The tolerance is relative, so where OpenCV reports 0 the result must be exactly 0.
          ASSERT_LE(std::fabs(double(a) - b), 1e-6 * b) << m.w << "x" << m.h << " at " << x << "," << y;
          // The search below costs the pixel count squared. 13x90 = 1170 pixels still gets it,
          // while 64x48 and 101x37 are compared with OpenCV alone.
          if (m.w * m.h > 2000) continue;
          int64_t best = INT64_MAX;
          for (int j = 0; j < m.h; ++j)
            for (int i = 0; i < m.w; ++i)
              if (m.v[size_t(j) * m.w + i] == 0) best = std::min<int64_t>(best, (i - x) * (i - x) + (j - y) * (j - y));
          // Squared distances are small integers that float holds exactly, so the root can be
          // compared without a tolerance.
          ASSERT_EQ(a, std::sqrt(float(best))) << x << "," << y;
        }
    }
}

TEST(TrueDistance, WorkedValuesAndChecks) {
  Img m{5, 5, std::vector<uint8_t>(25, 3)};
  // Index 12 is the centre (2, 2). Indices 11 and 7 are its left and upper neighbours, and 6 is
  // the diagonal one at distance sqrt(2).
  m.v[12] = 0;
  const auto d = euclid(m);
  EXPECT_EQ(d[12], 0.0f);
  EXPECT_EQ(d[11], 1.0f);
  EXPECT_EQ(d[7], 1.0f);
  EXPECT_EQ(d[6], 1.4142135f);
  // An image without zeros has no distance to report, and each pixel gets this one large value.
  for (float v : euclid({7, 3, std::vector<uint8_t>(21, 1)})) EXPECT_EQ(v, 1.8446743e19f);
  EXPECT_EQ(euclid({1, 1, {0}})[0], 0.0f);
  EXPECT_EQ(euclid({1, 1, {9}})[0], 1.8446743e19f);

  int size = -1;
  EXPECT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({640, 480}, &size), StatusOk);
  EXPECT_EQ(size, 46804);
  EXPECT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({1, 1}, &size), StatusOk);
  EXPECT_EQ(size, 320);
  size = -1;
  EXPECT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({0, 1}, &size), StatusBadSize);
  // Squares of longer sides pass 32 bits.
  EXPECT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({65537, 1}, &size), StatusBadSize);
  EXPECT_EQ(size, -1);
  // The farthest offset within 65536 pixels is 65535, and its square, 4294836225, still fits in 32
  // unsigned bits. One pixel more makes it 65536 squared, which is 2^32.
  EXPECT_EQ(ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R({65536, 1}, &size), StatusOk);

  const std::vector<uint8_t> src(64, 1);
  std::vector<uint8_t> buf(4096);
  ovktest::Guarded<float> dst(64);
  // No distance is negative, so -2 cannot be mistaken for a result. The snapshot has to come after
  // the fill.
  dst.fill(-2.0f);
  dst.snapshot();
  // Steps are in bytes, so 8 floats need 32. A step of 28 is too short, while 34 is long enough
  // but not a multiple of 4 and gets its own status.
  struct Case {
    const uint8_t* s;
    float* d;
    uint8_t* b;
    int ss, ds;
    ImageSize size;
    StatusCode expect;
  } cases[] = {{nullptr, dst.data(), buf.data(), 8, 32, {8, 8}, StatusNullPointer},
               {src.data(), nullptr, buf.data(), 8, 32, {8, 8}, StatusNullPointer},
               {src.data(), dst.data(), nullptr, 8, 32, {8, 8}, StatusNullPointer},
               {src.data(), dst.data(), buf.data(), 8, 32, {8, -1}, StatusBadSize},
               {src.data(), dst.data(), buf.data(), 8, 32, {65537, 1}, StatusBadSize},
               {src.data(), dst.data(), buf.data(), 7, 32, {8, 8}, StatusBadStep},
               {src.data(), dst.data(), buf.data(), 8, -32, {8, 8}, StatusBadStep},
               {src.data(), dst.data(), buf.data(), 8, 28, {8, 8}, StatusBadStep},
               {src.data(), dst.data(), buf.data(), 8, 34, {8, 1}, StatusStepNotElementMultiple}};
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiTrueDistanceTransform_8u32f_C1R(c.s, c.ss, c.d, c.ds, c.size, c.b), c.expect);
    EXPECT_TRUE(dst.unchanged());
  }
}

// Fast marching.
std::vector<float> march(const Img& m, float radius, int dstPad = 0, int offset = 0) {
  int size = 0;
  EXPECT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R({m.w, m.h}, &size), StatusOk);
  // Both buffers start with nonzero junk, so a result that relied on cleared memory would come out
  // wrong.
  std::vector<uint8_t> buf(size_t(size) + offset, 0xEE);
  const int ds = 4 * m.w + dstPad;
  std::vector<uint8_t> d(size_t(ds) * m.h + offset, 0xCD);
  EXPECT_EQ(ovkiFastMarching_8u32f_C1R(m.v.data(), m.w, reinterpret_cast<float*>(&d[offset]), ds, {m.w, m.h}, radius,
                                       &buf[offset]),
            StatusOk);
  std::vector<float> out(m.v.size());
  for (int y = 0; y < m.h; ++y) std::memcpy(&out[size_t(y) * m.w], &d[offset + size_t(y) * ds], 4 * size_t(m.w));
  return out;
}

// The first-order update from two neighbours, as the solver forms it.
float update(float a, float b) {
  // Solves (t - a)^2 + (t - b)^2 = 1 for the later root. For a = b = 0 that is sqrt(2) / 2 =
  // 0.7071, for a = b = 1 it is 1.7071.
  const float d = a - b;
  // From a difference of 1 upwards, the larger neighbour arrives too late to contribute and the
  // front comes from the smaller one alone. At exactly 1 both formulas agree: a = 0 and b = 1 give
  // 1.
  if (std::fabs(d) >= 1.0f) return std::min(a, b) + 1.0f;
  // The fma forms 2 - d * d with a single rounding. With |d| below 1 the value stays above 1, so
  // the root is always real.
  return ((a + b) + std::sqrt(std::fma(-d, d, 2.0f))) * 0.5f;
}

TEST(FastMarching, WorkedValues) {
  for (float r : {0.0f, 3.0f}) {
    for (float v : march({6, 4, std::vector<uint8_t>(24, 0)}, r)) EXPECT_EQ(v, 0.0f);
    Img lone{5, 4, std::vector<uint8_t>(20, 0)};
    // Index 7 is (2, 1), an inner pixel whose four neighbours are zero, so its time is update(0,
    // 0). The radius must not change it.
    lone.v[7] = 1;
    EXPECT_EQ(march(lone, r)[7], 0.70710677f);
  }
  Img hole{9, 9, std::vector<uint8_t>(81, 1)};
  hole.v[40] = 0;
  const auto d = march(hole, 0.0f);
  // These four touch the hole. Their sideways neighbours are at 1.7071, more than 1 later than the
  // hole, so the time is 0 + 1. The diagonal pixels then get update(1, 1).
  for (int i : {31, 39, 41, 49}) EXPECT_EQ(d[i], 1.0f);
  for (int i : {30, 32, 48, 50}) EXPECT_EQ(d[i], 1.7071068f);
  EXPECT_EQ(d[40], 0.0f);
  // No zero pixel: the first pixel starts at 999999.
  for (float v : march({4, 3, std::vector<uint8_t>(12, 5)}, 0.0f)) EXPECT_GE(v, 999999.0f);
  // One row, one column: distances along it.
  EXPECT_EQ(march({6, 1, {1, 1, 0, 1, 1, 1}}, 0.0f), (std::vector<float>{2, 1, 0, 1, 2, 3}));
  EXPECT_EQ(march({1, 5, {1, 0, 1, 1, 1}}, 0.0f), (std::vector<float>{1, 0, 1, 2, 3}));
}

TEST(FastMarching, Band) {
  // A region of 3x3 in the middle of 15x15: outside times step by -1 along
  // a row from -1e-10 next to the region until the radius.
  Img m{15, 15, std::vector<uint8_t>(225, 0)};
  for (int y = 6; y < 9; ++y)
    for (int x = 6; x < 9; ++x) m.v[size_t(y) * 15 + x] = 1;
  const auto d = march(m, 2.5f);
  const auto at = [&](int x, int y) { return d[size_t(y) * 15 + x]; };
  EXPECT_EQ(at(9, 7), -1e-10f);
  EXPECT_EQ(at(10, 7), -1.0f);
  EXPECT_EQ(at(11, 7), -2.0f);
  // The next step would be -3, beyond the radius of 2.5, so the pixel keeps 0.
  EXPECT_EQ(at(12, 7), 0.0f);
  EXPECT_EQ(at(4, 7), -1.0f);
  EXPECT_EQ(at(7, 3), -2.0f);
  // The corner pixel touches the region just diagonally. Its two neighbours towards the region are
  // both at about 0, which gives update(0, 0) with the sign turned.
  EXPECT_EQ(at(9, 9), -0.70710677f);
  // The band affects outside pixels; the time at the centre of the region must match the run with
  // radius 0.
  EXPECT_EQ(at(7, 7), march(m, 0.0f)[7 * 15 + 7]);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      const float v = at(x, y);
      if (m.v[size_t(y) * 15 + x]) EXPECT_GT(v, 0.0f);
      else EXPECT_TRUE(v <= 0.0f && v >= -(2.5f + 1e-5f)) << x << "," << y << " " << v;
    }
  // A NaN radius: every limit test fails, only the boundary remains.
  const auto n = march(m, std::nanf(""));
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      if (!m.v[size_t(y) * 15 + x]) {
        EXPECT_EQ(n[size_t(y) * 15 + x], at(x, y) == -1e-10f ? -1e-10f : 0.0f);
      }
}

// Classic fast marching: accept pixels in order of arrival, each updated
// from its smallest accepted vertical and horizontal neighbours.
std::vector<float> dijkstraMarch(const Img& m) {
  // FLT_MAX stands for a pixel not reached yet. Outside and unaccepted neighbours read as this
  // value too, so they never win a minimum.
  const float inf = FLT_MAX;
  std::vector<float> t(m.v.size(), inf);
  std::vector<char> done(m.v.size(), 0);
  using Q = std::pair<float, int>;
  std::priority_queue<Q, std::vector<Q>, std::greater<Q>> q;
  for (int i = 0; i < m.w * m.h; ++i)
    if (!m.v[i]) t[i] = 0, q.push({0.0f, i});
  const auto val = [&](int x, int y) {
    const bool known = x >= 0 && y >= 0 && x < m.w && y < m.h && done[size_t(y) * m.w + x];
    return known ? t[size_t(y) * m.w + x] : inf;
  };
  while (!q.empty()) {
    const auto [d, i] = q.top();
    q.pop();
    // An improved pixel is pushed again rather than moved in the queue. Older entries with a later
    // time turn up here after the pixel is accepted and are dropped.
    if (done[i]) continue;
    done[i] = 1;
    const int x = i % m.w, y = i / m.w;
    for (const auto& o : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const int nx = x + o.first, ny = y + o.second;
      if (nx < 0 || ny < 0 || nx >= m.w || ny >= m.h || done[size_t(ny) * m.w + nx]) continue;
      const float v = std::min(val(nx, ny - 1), val(nx, ny + 1)), h = std::min(val(nx - 1, ny), val(nx + 1, ny));
      // When one direction has no accepted neighbour, the front is taken as straight and costs 1
      // from the other. At least one is known, since the pixel just accepted is a neighbour.
      const float u = v == inf || h == inf ? std::min(v, h) + 1.0f : update(v, h);
      float& cur = t[size_t(ny) * m.w + nx];
      if (u < cur) cur = u, q.push({u, ny * m.w + nx});
    }
  }
  // Without a zero pixel the queue starts empty and each time stays at FLT_MAX, so callers must
  // leave such images out.
  return t;
}

// The sweeps end at a fixed point: no inside pixel can improve from any of
// its vertical and horizontal neighbour pairs.
TEST(FastMarching, SettlesAndIgnoresLayout) {
  for (const auto& wh : {std::pair{2, 2}, std::pair{17, 9}, std::pair{40, 33}, std::pair{7, 60}})
    for (int zeros : {5, 40, 300}) {
      const Img m = randomImg(wh.first, wh.second, 7u * zeros + wh.first, zeros);
      const auto d = march(m, 0.0f);
      // Row padding and an odd start address must not change a single bit of the times.
      EXPECT_EQ(march(m, 0.0f, 12, 1), d);
      if (std::count(m.v.begin(), m.v.end(), 0) == 0) continue;
      const auto ref = dijkstraMarch(m);
      // The sweeps and the queue may round along different paths, so they agree within a relative
      // tolerance. At zero pixels the tolerance is 0.
      for (size_t i = 0; i < d.size(); ++i) ASSERT_NEAR(d[i], ref[i], 2e-6 * ref[i]) << i % m.w << "," << i / m.w;
      const auto at = [&](int x, int y) { return d[size_t(y) * m.w + x]; };
      for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
          if (!m.v[size_t(y) * m.w + x]) {
            ASSERT_EQ(at(x, y), 0.0f);
            continue;
          }
          for (int vy : {y - 1, y + 1}) {
            if (vy < 0 || vy >= m.h) continue;
            // One neighbour alone already bounds the time: the front can need at most 1 more from
            // it.
            ASSERT_LE(at(x, y), std::max(at(x, vy), 0.0f) + 1.0f);
            for (int hx : {x - 1, x + 1})
              if (hx >= 0 && hx < m.w) {
                // No tolerance here: if a neighbour pair still offered an earlier time, the sweeps
                // would have stopped too soon.
                ASSERT_LE(at(x, y), update(at(x, vy), at(hx, y))) << x << "," << y;
              }
          }
        }
    }
}

TEST(FastMarching, BufferAndChecks) {
  int size = -1;
  EXPECT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R({640, 480}, &size), StatusOk);
  EXPECT_EQ(size, 645 * 483 + 40);
  EXPECT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R({1, 1}, &size), StatusOk);
  EXPECT_EQ(size, 188);
  size = -1;
  EXPECT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R({1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R({1, 0}, &size), StatusBadSize);
  // A buffer past 2^31 - 1 bytes cannot be sized in int32.
  EXPECT_EQ(ovkiFastMarchingGetBufferSize_8u32f_C1R({65536, 40000}, &size), StatusBadSize);
  // Each of the three failing queries must leave the output at -1.
  EXPECT_EQ(size, -1);
  const std::vector<uint8_t> src(64, 1);
  std::vector<uint8_t> buf(4096);
  ovktest::Guarded<float> dst(64);
  dst.fill(-2.0f);
  dst.snapshot();
  // A destination step of 31 is both too short and not a multiple of 4 and expects StatusBadStep,
  // so the length is checked first. 33 is long enough and gets the multiple error. A negative
  // radius is refused, while the NaN in the Band test is accepted.
  struct Case {
    const uint8_t* s;
    float* d;
    uint8_t* b;
    int ss, ds;
    ImageSize size;
    float r;
    StatusCode expect;
  } cases[] = {{nullptr, dst.data(), buf.data(), 8, 32, {8, 8}, 0, StatusNullPointer},
               {src.data(), nullptr, buf.data(), 8, 32, {8, 8}, 0, StatusNullPointer},
               {src.data(), dst.data(), nullptr, 8, 32, {8, 8}, 0, StatusNullPointer},
               {src.data(), dst.data(), buf.data(), 8, 32, {0, 8}, 0, StatusBadSize},
               {src.data(), dst.data(), buf.data(), 8, 32, {65536, 40000}, 0, StatusBadSize},
               {src.data(), dst.data(), buf.data(), 7, 32, {8, 8}, 0, StatusBadStep},
               {src.data(), dst.data(), buf.data(), 8, 31, {8, 8}, 0, StatusBadStep},
               {src.data(), dst.data(), buf.data(), 8, 33, {8, 1}, 0, StatusStepNotElementMultiple},
               {src.data(), dst.data(), buf.data(), 8, 32, {8, 8}, -0.5f, StatusBadArgument}};
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiFastMarching_8u32f_C1R(c.s, c.ss, c.d, c.ds, c.size, c.r, c.b), c.expect);
    EXPECT_TRUE(dst.unchanged());
  }
}

}  // namespace
