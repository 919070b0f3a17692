// Flood fills with gradient (floating) and range (fixed) tolerances:
// pixels, area and bounding box against cv::floodFill (floating range, and
// FLOODFILL_FIXED_RANGE) for every type, layout and connectivity with equal
// deltas on both sides; worked cases of unequal deltas, band clamping, NaN,
// the runs the record's cases name, a new value inside the band, guarded
// buffers of the reported size, and the checks with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

using ovktest::Guarded;

// One entry point per (kind, type, channels): run(grad, eight, ...).
template <class T, int C>
struct Tol;
#define OVK_TOL(T, C, G4, G8, R4, R8, V, LO, HI)                                                               \
  template <>                                                                                                  \
  struct Tol<T, C> {                                                                                           \
    static StatusCode run(bool grad, bool eight, T* p, int step, ImageSize s, ImagePoint seed, const T* v,     \
                          const T* lo, const T* hi, ConnectedComponent* r, uint8_t* b) {                       \
      if (grad) return eight ? G8(p, step, s, seed, V, LO, HI, r, b) : G4(p, step, s, seed, V, LO, HI, r, b);  \
      return eight ? R8(p, step, s, seed, V, LO, HI, r, b) : R4(p, step, s, seed, V, LO, HI, r, b);            \
    }                                                                                                          \
  };
OVK_TOL(uint8_t, 1, ovkiFloodFill_Grad4Con_8u_C1IR, ovkiFloodFill_Grad8Con_8u_C1IR, ovkiFloodFill_Range4Con_8u_C1IR,
        ovkiFloodFill_Range8Con_8u_C1IR, *v, *lo, *hi)
OVK_TOL(uint16_t, 1, ovkiFloodFill_Grad4Con_16u_C1IR, ovkiFloodFill_Grad8Con_16u_C1IR,
        ovkiFloodFill_Range4Con_16u_C1IR, ovkiFloodFill_Range8Con_16u_C1IR, *v, *lo, *hi)
OVK_TOL(float, 1, ovkiFloodFill_Grad4Con_32f_C1IR, ovkiFloodFill_Grad8Con_32f_C1IR, ovkiFloodFill_Range4Con_32f_C1IR,
        ovkiFloodFill_Range8Con_32f_C1IR, *v, *lo, *hi)
OVK_TOL(uint8_t, 3, ovkiFloodFill_Grad4Con_8u_C3IR, ovkiFloodFill_Grad8Con_8u_C3IR, ovkiFloodFill_Range4Con_8u_C3IR,
        ovkiFloodFill_Range8Con_8u_C3IR, v, lo, hi)
OVK_TOL(uint16_t, 3, ovkiFloodFill_Grad4Con_16u_C3IR, ovkiFloodFill_Grad8Con_16u_C3IR,
        ovkiFloodFill_Range4Con_16u_C3IR, ovkiFloodFill_Range8Con_16u_C3IR, v, lo, hi)
OVK_TOL(float, 3, ovkiFloodFill_Grad4Con_32f_C3IR, ovkiFloodFill_Grad8Con_32f_C3IR, ovkiFloodFill_Range4Con_32f_C3IR,
        ovkiFloodFill_Range8Con_32f_C3IR, v, lo, hi)
#undef OVK_TOL

int bufferSize(bool grad, ImageSize s) {
  int n = 0;
  if (grad) {
    EXPECT_EQ(ovkiFloodFillGetSize_Grad(s, &n), StatusOk);
    EXPECT_EQ(n, (s.width + 2) * (s.height + 2) + 16 * s.width * s.height + 64);
  } else {
    EXPECT_EQ(ovkiFloodFillGetSize(s, &n), StatusOk);
  }
  return n;
}

template <class T>
constexpr int cvDepth() {
  return std::is_same_v<T, uint8_t> ? CV_8U : std::is_same_v<T, float> ? CV_32F : CV_32S;
}

// Smooth random images (a slow ramp plus noise) so that tolerances make
// winding regions; the same deltas on both sides.
template <class T, int C>
void checkAgainstOpenCv(bool grad, bool eight, int w, int h, int delta, uint32_t seed) {
  std::mt19937 g(seed);
  const int pad = 2, rowElems = w * C + pad;
  std::vector<T> img(size_t(rowElems) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * C; ++x) img[size_t(y) * rowElems + x] = T((x / C + y) / 3 + g() % 6);
  const ImagePoint sp{int(g() % w), int(g() % h)};
  T nv[3] = {T(250), T(251), T(252)};
  T lo[3] = {T(delta), T(delta), T(delta)}, hi[3] = {T(delta), T(delta), T(delta)};
  using R = std::conditional_t<std::is_same_v<T, uint16_t>, int32_t, T>;
  cv::Mat ref(h, w, CV_MAKETYPE(cvDepth<R>(), C));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * C; ++x) ref.ptr<R>(y)[x] = R(img[size_t(y) * rowElems + x]);
  cv::Rect rr;
  const cv::Scalar nvs{double(nv[0]), double(nv[1]), double(nv[2])};
  const int area = cv::floodFill(ref, cv::Point(sp.x, sp.y), C == 1 ? cv::Scalar(double(nv[0])) : nvs, &rr,
                                 cv::Scalar::all(delta), cv::Scalar::all(delta),
                                 (eight ? 8 : 4) | (grad ? 0 : cv::FLOODFILL_FIXED_RANGE));
  const ImageSize s{w, h};
  Guarded<uint8_t> buf(bufferSize(grad, s));
  ConnectedComponent cc{};
  ASSERT_EQ((Tol<T, C>::run(grad, eight, img.data(), rowElems * int(sizeof(T)), s, sp, nv, lo, hi, &cc, buf.data())),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  const auto tag = ::testing::Message() << (grad ? "grad" : "range") << " w " << w << " h " << h << " C " << C
                                        << " eight " << eight << " delta " << delta;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * C; ++x) ASSERT_EQ(double(img[size_t(y) * rowElems + x]), double(ref.ptr<R>(y)[x])) << tag;
  EXPECT_EQ(cc.area, area) << tag;
  EXPECT_EQ(cc.rect.x, rr.x) << tag;
  EXPECT_EQ(cc.rect.y, rr.y) << tag;
  EXPECT_EQ(cc.rect.width, rr.width) << tag;
  EXPECT_EQ(cc.rect.height, rr.height) << tag;
}

template <class T, int C>
void sweep() {
  uint32_t seed = 3;
  const int sizes[][2] = {{1, 1}, {17, 1}, {1, 13}, {2, 2}, {3, 3}, {40, 30}, {97, 53}};
  for (bool grad : {false, true})
    for (bool eight : {false, true})
      for (const auto& sz : sizes)
        for (int delta : {0, 1, 2, 4}) checkAgainstOpenCv<T, C>(grad, eight, sz[0], sz[1], delta, seed++);
}

TEST(FloodTolerance, MatchesOpenCv8u) { sweep<uint8_t, 1>(); sweep<uint8_t, 3>(); }
TEST(FloodTolerance, MatchesOpenCv16u) { sweep<uint16_t, 1>(); sweep<uint16_t, 3>(); }
TEST(FloodTolerance, MatchesOpenCv32f) { sweep<float, 1>(); sweep<float, 3>(); }

ConnectedComponent fill8u(bool grad, std::vector<uint8_t>& img, int w, int h, ImagePoint sp, uint8_t nv, uint8_t lo,
                          uint8_t hi, StatusCode want = StatusOk) {
  Guarded<uint8_t> buf(bufferSize(grad, {w, h}));
  ConnectedComponent cc{};
  EXPECT_EQ((Tol<uint8_t, 1>::run(grad, false, img.data(), w, {w, h}, sp, &nv, &lo, &hi, &cc, buf.data())), want);
  EXPECT_TRUE(buf.canariesIntact());
  return cc;
}

TEST(FloodTolerance, GradientWorkedCases) {
  // Row 10, 12, 10 from column 0 with deltas 0 and 2: column 1 joins
  // (12 <= 10 + 2), column 2 not (10 < 12 - 0).
  std::vector<uint8_t> row = {10, 12, 10};
  ConnectedComponent cc = fill8u(true, row, 3, 1, {0, 0}, 99, 0, 2);
  EXPECT_EQ(cc.area, 2);
  EXPECT_EQ(row, (std::vector<uint8_t>{99, 99, 10}));
  // A 1x1 region and a seed that already holds the new value still fill.
  std::vector<uint8_t> one = {7};
  cc = fill8u(true, one, 1, 1, {0, 0}, 7, 0, 0);
  EXPECT_EQ(cc.area, 1);
  EXPECT_EQ(cc.rect.width, 1);
  // The band moves with the region: a ramp of steps of 1 fills whole.
  std::vector<uint8_t> ramp(64);
  for (int i = 0; i < 64; ++i) ramp[i] = uint8_t(i % 8 + i / 8);
  cc = fill8u(true, ramp, 8, 8, {0, 0}, 200, 1, 1);
  EXPECT_EQ(cc.area, 64);
  // Float: deltas 0 join exact equals only; a negative delta is refused.
  std::vector<float> f = {1.0f, 1.0f, 1.5f, 1.0f};
  float nv = 9, z = 0, neg = -1;
  Guarded<uint8_t> buf(bufferSize(true, {4, 1}));
  ASSERT_EQ(ovkiFloodFill_Grad4Con_32f_C1IR(f.data(), 16, {4, 1}, {0, 0}, nv, z, z, &cc, buf.data()), StatusOk);
  EXPECT_EQ(cc.area, 2);
  const std::vector<float> before = f;
  EXPECT_EQ(ovkiFloodFill_Grad4Con_32f_C1IR(f.data(), 16, {4, 1}, {0, 0}, nv, z, neg, &cc, buf.data()),
            StatusOutOfRange);
  EXPECT_EQ(f, before);
  // Three channels: within the band in two channels only does not join.
  std::vector<uint8_t> c3 = {10, 10, 10, 11, 11, 30};
  const uint8_t nv3[3] = {0, 0, 0}, d3[3] = {1, 1, 1};
  Guarded<uint8_t> b3(bufferSize(true, {2, 1}));
  ASSERT_EQ(ovkiFloodFill_Grad8Con_8u_C3IR(c3.data(), 6, {2, 1}, {0, 0}, nv3, d3, d3, &cc, b3.data()), StatusOk);
  EXPECT_EQ(cc.area, 1);
}

TEST(FloodTolerance, RangeWorkedCases) {
  // Seed 250 with maxDelta 10: the band ends at 255; 0 with minDelta 0 at 0.
  std::vector<uint8_t> img = {250, 255, 240, 0};
  ConnectedComponent cc = fill8u(false, img, 4, 1, {0, 0}, 1, 0, 10);
  EXPECT_EQ(cc.area, 2);
  // 127 and 128 in any mix, band 127..128, new value 0: everything joined.
  std::mt19937 g(1);
  std::vector<uint8_t> mix(40 * 6);
  for (auto& v : mix) v = uint8_t(127 + g() % 2);
  mix[0] = 127;
  cc = fill8u(false, mix, 40, 6, {0, 0}, 0, 0, 1);
  EXPECT_EQ(cc.area, 240);
  // Float with minDelta -1, maxDelta 0: an empty band; the seed alone.
  std::vector<float> f(12, 5.0f);
  float nv = 9, lo = -1, hi = 0;
  Guarded<uint8_t> buf(bufferSize(false, {4, 3}));
  ASSERT_EQ(ovkiFloodFill_Range8Con_32f_C1IR(f.data(), 16, {4, 3}, {2, 1}, nv, lo, hi, &cc, buf.data()), StatusOk);
  EXPECT_EQ(cc.area, 1);
  EXPECT_EQ(cc.rect.x, 2);
  EXPECT_EQ(cc.rect.y, 1);
  // A NaN pixel is never filled; a NaN seed fills itself alone.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> n = {1, nan, 1, 1};
  lo = hi = 1;
  ASSERT_EQ(ovkiFloodFill_Range4Con_32f_C1IR(n.data(), 16, {4, 1}, {0, 0}, nv, lo, hi, &cc, buf.data()), StatusOk);
  EXPECT_EQ(cc.area, 1);
  EXPECT_TRUE(std::isnan(n[1]));
  n = {nan, 1, 1, 1};
  ASSERT_EQ(ovkiFloodFill_Range4Con_32f_C1IR(n.data(), 16, {4, 1}, {0, 0}, nv, lo, hi, &cc, buf.data()), StatusOk);
  EXPECT_EQ(cc.area, 1);
  // A seed holding the new value: nothing written, not even the record.
  std::vector<uint8_t> same = {5, 5};
  ConnectedComponent keep{};
  keep.area = -7;
  Guarded<uint8_t> b2(bufferSize(false, {2, 1}));
  const uint8_t five = 5, z = 0;
  ASSERT_EQ(ovkiFloodFill_Range4Con_8u_C1IR(same.data(), 2, {2, 1}, {0, 0}, five, z, z, &keep, b2.data()), StatusOk);
  EXPECT_EQ(keep.area, -7);
}

TEST(FloodTolerance, RangeKeepsEveryRunAndEnds) {
  // Small regions of equal values: every run is filled and scanned on
  // (2x2: all four pixels; 3x3: all nine with the whole box), within a
  // guarded buffer of the reported size; 1x3 columns seeded in the middle.
  struct Case {
    int w, h;
    ImagePoint seed;
  };
  for (const Case& c : {Case{2, 2, {0, 0}}, Case{3, 3, {1, 1}}, Case{1, 3, {0, 1}}, Case{1, 2, {0, 1}}, Case{2, 3, {1, 2}}})
    for (bool eight : {false, true}) {
      std::vector<uint8_t> img(size_t(c.w) * c.h, 40);
      Guarded<uint8_t> buf(bufferSize(false, {c.w, c.h}));
      ConnectedComponent cc{};
      const uint8_t nv = 200, d = 3;
      const auto f = eight ? ovkiFloodFill_Range8Con_8u_C1IR : ovkiFloodFill_Range4Con_8u_C1IR;
      ASSERT_EQ(f(img.data(), c.w, {c.w, c.h}, c.seed, nv, d, d, &cc, buf.data()), StatusOk);
      EXPECT_TRUE(buf.canariesIntact());
      EXPECT_EQ(cc.area, c.w * c.h) << c.w << "x" << c.h;
      EXPECT_EQ(cc.rect.width, c.w);
      EXPECT_EQ(cc.rect.height, c.h);
      for (uint8_t v : img) EXPECT_EQ(v, 200);
    }
  // A new value inside the band: every pixel of the component once.
  std::vector<uint8_t> img(30 * 20, 100);
  for (int x = 0; x < 30; ++x) img[10 * 30 + x] = 0;  // a wall
  ConnectedComponent cc = fill8u(false, img, 30, 20, {3, 3}, 101, 5, 5);
  EXPECT_EQ(cc.area, 300);
  EXPECT_EQ(cc.rect.height, 10);
  EXPECT_EQ(img[3 * 30], 101);
  EXPECT_EQ(img[15 * 30], 100);
}

TEST(FloodTolerance, ChecksWriteNothing) {
  const ImageSize s{8, 5};
  Guarded<float> img(8 * 5 * 3);
  for (size_t i = 0; i < img.size(); ++i) img[i] = float(i % 3);
  Guarded<uint8_t> buf(bufferSize(true, s));
  Guarded<ConnectedComponent> rec(1);
  std::memset(rec.data(), 0x7F, sizeof(ConnectedComponent));
  img.snapshot();
  buf.snapshot();
  rec.snapshot();
  const float d3[3] = {1, 1, 1}, n3[3] = {9, 9, 9}, bad3[3] = {1, 1, -1};
  const int step = 8 * 4;
  for (bool grad : {false, true}) {
    const auto f3 = grad ? ovkiFloodFill_Grad4Con_32f_C3IR : ovkiFloodFill_Range4Con_32f_C3IR;
    const auto f1 = grad ? ovkiFloodFill_Grad8Con_32f_C1IR : ovkiFloodFill_Range8Con_32f_C1IR;
    EXPECT_EQ(f3(img.data(), 3 * step, s, {0, 0}, n3, nullptr, d3, rec.data(), buf.data()), StatusNullPointer);
    EXPECT_EQ(f3(img.data(), 3 * step, s, {0, 0}, n3, d3, nullptr, rec.data(), buf.data()), StatusNullPointer);
    EXPECT_EQ(f3(img.data(), 3 * step, s, {0, 0}, nullptr, d3, d3, rec.data(), buf.data()), StatusNullPointer);
    EXPECT_EQ(f1(nullptr, step, s, {0, 0}, 9, 1, 1, rec.data(), buf.data()), StatusNullPointer);
    EXPECT_EQ(f1(img.data(), step, s, {0, 0}, 9, 1, 1, rec.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(f1(img.data(), step, {0, 5}, {0, 0}, 9, 1, 1, rec.data(), buf.data()), StatusBadSize);
    EXPECT_EQ(f1(img.data(), step - 4, s, {0, 0}, 9, 1, 1, rec.data(), buf.data()), StatusBadStep);
    EXPECT_EQ(f1(img.data(), step + 2, s, {0, 0}, 9, 1, 1, rec.data(), buf.data()), StatusStepNotElementMultiple);
    EXPECT_EQ(f1(img.data(), step, s, {8, 0}, 9, 1, 1, rec.data(), buf.data()), StatusOutOfRange);
    if (grad) {
      EXPECT_EQ(f3(img.data(), 3 * step, s, {0, 0}, n3, d3, bad3, rec.data(), buf.data()), StatusOutOfRange);
      EXPECT_EQ(f1(img.data(), step, s, {0, 0}, 9, -0.5f, 1, rec.data(), buf.data()), StatusOutOfRange);
    }
  }
  EXPECT_TRUE(img.unchanged());
  EXPECT_TRUE(buf.unchanged());
  EXPECT_TRUE(rec.unchanged());
  int n = -1;
  EXPECT_EQ(ovkiFloodFillGetSize_Grad(s, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiFloodFillGetSize_Grad({0, 1}, &n), StatusBadSize);
  EXPECT_EQ(ovkiFloodFillGetSize_Grad({20000, 20000}, &n), StatusSizeBeyondIntRange);
  EXPECT_EQ(n, -1);
}

}  // namespace
