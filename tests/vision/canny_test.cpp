// Canny from derivative images: edge maps against cv::Canny(dx, dy, ...) on
// Sobel derivatives of smoothed random images (L1 and L2), 32f derivatives
// holding the same integers, the tie, gate and threshold rules on small
// fixtures, the size queries, and every argument check with guarded memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkcv.h"

namespace {

// Both planes are stored row by row without padding, w * h elements each. The helpers below rely
// on that when they use a row step of w elements.
struct Deriv {
  int w, h;
  std::vector<int16_t> dx, dy;
};

// Sobel derivatives of a smoothed random image (aperture 3 or 5).
Deriv sobelOf(int w, int h, int aperture, uint32_t seed) {
  std::mt19937 g(seed);
  cv::Mat img(h, w, CV_8UC1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.at<uint8_t>(y, x) = uint8_t(g() % 256);
  cv::GaussianBlur(img, img, cv::Size(5, 5), 1.2, 1.2, cv::BORDER_REPLICATE);
  cv::Mat dx, dy;
  cv::Sobel(img, dx, CV_16S, 1, 0, aperture, 1, 0, cv::BORDER_REPLICATE);
  cv::Sobel(img, dy, CV_16S, 0, 1, aperture, 1, 0, cv::BORDER_REPLICATE);
  Deriv d{w, h, std::vector<int16_t>(size_t(w) * h), std::vector<int16_t>(size_t(w) * h)};
  // A single copy is enough because the image that cv::Sobel allocates here is continuous, with no
  // padding between rows.
  std::memcpy(d.dx.data(), dx.data, d.dx.size() * 2);
  std::memcpy(d.dy.data(), dy.data, d.dy.size() * 2);
  return d;
}

std::vector<uint8_t> cvEdges(const Deriv& d, double low, double high, bool l2) {
  // The headers wrap the vectors without copying. The const_cast is needed because the cv::Mat
  // constructor takes a non-const pointer; cv::Canny just reads its derivative inputs.
  cv::Mat dx(d.h, d.w, CV_16SC1, const_cast<int16_t*>(d.dx.data()));
  cv::Mat dy(d.h, d.w, CV_16SC1, const_cast<int16_t*>(d.dy.data()));
  cv::Mat e;
  cv::Canny(dx, dy, e, low, high, l2);
  return std::vector<uint8_t>(e.data, e.data + size_t(d.w) * d.h);
}

std::vector<uint8_t> buffer(int w, int h) {
  // The buffer has exactly the size the 64-bit query reports, and run() passes it to the
  // 32-bit-size forms as well.
  int64_t s = 0;
  EXPECT_EQ(ovkiCannyGetSize_L({w, h}, &s), StatusOk);
  return std::vector<uint8_t>(size_t(s));
}

// Runs one form; form 0: 32-bit sizes, 1: _L. Derivatives as T.
template <class T>
std::vector<uint8_t> run(const Deriv& d, float low, float high, int form, NormKind norm, int edgePad = 0) {
  // The integer derivatives convert to float without loss, since 16-bit values are exact there.
  // Both element types therefore see the same gradients.
  std::vector<T> dx(d.dx.begin(), d.dx.end()), dy(d.dy.begin(), d.dy.end());
  const int es = d.w + edgePad;
  // The edge image starts at 7, a value that is neither 0 nor 255, so skipped pixels and writes
  // into the row padding can both be told apart.
  std::vector<uint8_t> e(size_t(es) * d.h, 7), buf = buffer(d.w, d.h);
  StatusCode st;
  const int ds = int(sizeof(T)) * d.w;
  // The 32-bit-size forms have no norm parameter, so norm is ignored when form is 0. The callers
  // compare those results with L1 maps.
  if constexpr (std::is_same_v<T, int16_t>) {
    st = form == 0 ? ovkiCanny_16s8u_C1R(dx.data(), ds, dy.data(), ds, e.data(), es, {d.w, d.h}, low, high, buf.data())
                   : ovkiCanny_16s8u_C1R_L(dx.data(), ds, dy.data(), ds, e.data(), es, {d.w, d.h}, low, high, norm,
                                           buf.data());
  } else {
    st = form == 0 ? ovkiCanny_32f8u_C1R(dx.data(), ds, dy.data(), ds, e.data(), es, {d.w, d.h}, low, high, buf.data())
                   : ovkiCanny_32f8u_C1R_L(dx.data(), ds, dy.data(), ds, e.data(), es, {d.w, d.h}, low, high, norm,
                                           buf.data());
  }
  EXPECT_EQ(st, StatusOk);
  std::vector<uint8_t> out(size_t(d.w) * d.h);
  // Packs the rows into a w * h result and checks that the edgePad bytes behind each row still
  // hold 7.
  for (int y = 0; y < d.h; ++y) {
    std::memcpy(&out[size_t(y) * d.w], &e[size_t(y) * es], size_t(d.w));
    for (int x = d.w; x < es; ++x) EXPECT_EQ(e[size_t(y) * es + x], 7) << "outside the region";
  }
  return out;
}

size_t diff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t n = 0;
  // Walks the length of a, so b must be at least as long.
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

struct Case {
  int w, h, aperture;
  float low, high;
};
// The aperture 5 rows carry larger thresholds because that kernel has larger weights. One row has
// equal thresholds and one has a low threshold of 0.
const Case kCases[] = {{1, 1, 3, 10, 30},   {3, 2, 3, 10, 30},    {7, 5, 3, 20, 60},    {8, 9, 3, 20, 60},
                       {9, 8, 3, 5, 80},    {17, 13, 3, 30, 90},  {64, 48, 3, 40, 120}, {123, 77, 3, 25, 75},
                       {200, 150, 3, 60, 60}, {97, 61, 5, 200, 600}, {160, 90, 5, 400, 1200}, {31, 200, 3, 0, 50}};

TEST(Canny, MatchesOpenCvL1AndL2) {
  uint32_t seed = 1;
  for (const Case& c : kCases) {
    const Deriv d = sobelOf(c.w, c.h, c.aperture, seed++);
    for (bool l2 : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " aperture " << c.aperture << " l2 " << l2);
      const auto want = cvEdges(d, c.low, c.high, l2);
      EXPECT_EQ(diff(run<int16_t>(d, c.low, c.high, 1, l2 ? NormL2 : NormL1), want), 0u);
      // The padding of 3 bytes makes the edge step wider than the row, so a form that confused
      // step with width would fail here.
      EXPECT_EQ(diff(run<float>(d, c.low, c.high, 1, l2 ? NormL2 : NormL1, 3), want), 0u);
      if (!l2) {
        EXPECT_EQ(diff(run<int16_t>(d, c.low, c.high, 0, 0, 5), want), 0u);
        // The 32f int32-size form keeps a magnitude equal to low: a half step above
        // the integer thresholds gives the same map.
        if (c.low < c.high) {
          // L1 magnitudes are integers here, so keeping values at or above low + 0.5 is the same
          // as keeping values above low: with low = 10, 10 is dropped and 11 is kept either way.
          // Rows with equal thresholds are left out, since 60.5 over 60 would be rejected as a bad
          // argument.
          EXPECT_EQ(diff(run<float>(d, c.low + 0.5f, c.high, 0, 0), want), 0u);
        }
      }
    }
  }
}

TEST(Canny, Large16sDerivativesMatchOpenCv) {
  // Full-range random derivatives (far from Sobel output) exercise the
  // saturation and the direction sectors over the whole int16 range.
  std::mt19937 g(7);
  Deriv d{256, 128, {}, {}};
  d.dx.resize(size_t(d.w) * d.h), d.dy.resize(d.dx.size());
  // Each derivative lies between -10000 and 10000, so L1 magnitudes reach 20000 and straddle both
  // thresholds.
  for (size_t i = 0; i < d.dx.size(); ++i) d.dx[i] = int16_t(g() % 20001) - 10000, d.dy[i] = int16_t(g() % 20001) - 10000;
  const auto want = cvEdges(d, 3000, 9000, false);
  EXPECT_EQ(diff(run<int16_t>(d, 3000, 9000, 1, NormL1), want), 0u);
  EXPECT_EQ(diff(run<int16_t>(d, 3000, 9000, 0, 0), want), 0u);
  const auto want2 = cvEdges(d, 3000, 9000, true);
  EXPECT_EQ(diff(run<int16_t>(d, 3000, 9000, 1, NormL2), want2), 0u);
}

// Takes int lists so the tests can write plain literals. The values are row by row and must fit in
// 16 bits.
Deriv fixture(int w, int h, std::vector<int> dx, std::vector<int> dy) {
  Deriv d{w, h, std::vector<int16_t>(dx.begin(), dx.end()), std::vector<int16_t>(dy.begin(), dy.end())};
  return d;
}

TEST(Canny, SinglePixelAndThresholdRules) {
  const Deriv one = fixture(1, 1, {10}, {0});
  // The magnitude is 10. It passes a high threshold of 8 but not one of 10, because a seed must be
  // strictly above it. A lone pixel has no neighbours in the region that could suppress it.
  EXPECT_EQ(run<int16_t>(one, 5, 8, 0, 0)[0], 255);
  EXPECT_EQ(run<int16_t>(one, 5, 10, 0, 0)[0], 0);
  EXPECT_EQ(run<float>(one, 5, 8, 1, NormL1)[0], 255);
  // Magnitude equal to low: dropped by 16s and by the 32f _L form, kept by the 32f int32-size form.
  EXPECT_EQ(run<int16_t>(one, 10, 10, 0, 0)[0], 0);
  EXPECT_EQ(run<float>(one, 10, 10, 1, NormL1)[0], 0);
  const Deriv two = fixture(2, 1, {0, 10}, {0, 0});  // neighbour of the strong pixel at magnitude 0
  // The pixel of magnitude 10 equals the low threshold and would qualify in this form, but its
  // right neighbour along the gradient has 12, so suppression removes it.
  EXPECT_EQ(run<float>(fixture(2, 1, {10, 12}, {0, 0}), 10, 11, 0, 0), (std::vector<uint8_t>{0, 255}));
  // The left pixel has magnitude 0, which is not above a low threshold of 0, so the strong pixel
  // beside it does not pull it in.
  EXPECT_EQ(run<int16_t>(two, 0, 5, 0, 0), (std::vector<uint8_t>{0, 255}));
  // L2 squares the thresholds: 3-4-5 gradient has squared magnitude 25.
  const Deriv tri = fixture(1, 1, {3}, {4});
  // 4.9 squared is 24.01, below 25, so the pixel is an edge. With a threshold of 5 the comparison
  // is 25 against 25 and fails.
  EXPECT_EQ(run<int16_t>(tri, 4.9f, 4.9f, 1, NormL2)[0], 255);
  EXPECT_EQ(run<int16_t>(tri, 5, 5, 1, NormL2)[0], 0);
  EXPECT_EQ(run<float>(tri, 4.9f, 4.9f, 1, NormL2)[0], 255);
  // A high threshold beyond every L2 magnitude.
  const Deriv big = fixture(2, 2, {-32768, 32767, -32768, 100}, {-32768, 32767, 0, 5});
  // The largest L2 magnitude of 16-bit derivatives is 32768 * sqrt(2), about 46341, so nothing can
  // reach 50000. Its square, 2500000000, is beyond the int32 range and must not wrap to a small
  // threshold.
  EXPECT_EQ(run<int16_t>(big, 0, 50000, 1, NormL2), std::vector<uint8_t>(4, 0));
  // L1 saturates at 65535.
  EXPECT_EQ(run<int16_t>(fixture(1, 1, {-32768}, {-32768}), 0, 65534, 0, 0)[0], 255);
  // The true sum is 65536. Saturated to 65535 it merely equals this threshold, so no seed arises;
  // without saturation the pixel would be an edge.
  EXPECT_EQ(run<int16_t>(fixture(1, 1, {-32768}, {-32768}), 0, 65535, 0, 0)[0], 0);
}

// The magnitudes are 20 and 10 or 20 against a high threshold of 5, so thresholds remove none of
// these gradient pixels. The expected maps amount to this: a pixel must exceed its left or upper
// neighbour and at least equal the right or lower one, while on a diagonal it must exceed both.
TEST(Canny, SuppressionTies) {
  // Horizontal gradient, equal magnitudes side by side: only the left one.
  EXPECT_EQ(run<int16_t>(fixture(3, 1, {20, 20, 20}, {0, 0, 0}), 1, 5, 0, 0), (std::vector<uint8_t>{255, 0, 0}));
  // Vertical gradient, equal magnitudes one above the other: only the upper one.
  EXPECT_EQ(run<float>(fixture(1, 3, {0, 0, 0}, {20, 20, 20}), 1, 5, 0, 0), (std::vector<uint8_t>{255, 0, 0}));
  // Diagonal gradient along its own diagonal with equal magnitudes: neither.
  EXPECT_EQ(run<int16_t>(fixture(2, 2, {10, 0, 0, 10}, {10, 0, 0, 10}), 1, 5, 0, 0), std::vector<uint8_t>(4, 0));
  // Derivatives of opposite sign point along the other diagonal, which is where the two equal
  // pixels sit, so they suppress each other as well.
  EXPECT_EQ(run<float>(fixture(2, 2, {0, 10, -10, 0}, {0, -10, 10, 0}), 1, 5, 1, NormL1), std::vector<uint8_t>(4, 0));
}

TEST(Canny, HysteresisFollowsEightConnectedCandidates) {
  // Horizontal gradient maxima in column 1 of rows 0..2, a strong pixel only in
  // row 0, a diagonal step to column 2 in row 3; a weak chain with no strong
  // pixel in column 4 stays 0.
  const int w = 6, h = 4;
  std::vector<int> dx(w * h, 0), dy(w * h, 0);
  // Sets dx alone. With dy at 0 the gradient is horizontal and the magnitude is simply v.
  auto set = [&](int x, int y, int v) { dx[y * w + x] = v; };
  set(1, 0, 50), set(1, 1, 20), set(1, 2, 20), set(2, 3, 20), set(4, 0, 20), set(4, 1, 20);
  // With thresholds 10 and 40, the 50 is a seed and each 20 is a candidate that needs a connection
  // to it.
  const auto e = run<int16_t>(fixture(w, h, dx, dy), 10, 40, 1, NormL1);
  std::vector<uint8_t> want(w * h, 0);
  // The path runs from the seed (1, 0) down to (1, 1) and (1, 2), then diagonally to (2, 3). The
  // pair in column 4 is two columns away from that chain, so it is not reached.
  want[0 * w + 1] = want[1 * w + 1] = want[2 * w + 1] = want[3 * w + 2] = 255;
  EXPECT_EQ(e, want);
}

TEST(Canny, WideRegionUsesInt32Coordinates) {
  // One pixel wider than the 65532 used in SizeQueries, where the formula still counts 5 bytes per
  // padded pixel. Here it counts 9.
  const int w = 65533;
  std::vector<int> dx(w, 0), dy(w, 0);
  // The set pixels are 977 apart and have no set neighbour, so nothing suppresses them and each
  // must seed itself. A truncated column index would put an edge in the wrong place.
  for (int x = 100; x < w; x += 977) dx[x] = 40;
  // The last column tests the largest coordinate. Its magnitude of 30 is still above the high
  // threshold of 20.
  dx[w - 1] = 30;
  const Deriv d = fixture(w, 1, dx, dy);
  const auto e = run<int16_t>(d, 10, 20, 0, 0);
  for (int x = 0; x < w; ++x) ASSERT_EQ(e[x], dx[x] ? 255 : 0) << x;
  int s = 0;
  ASSERT_EQ(ovkiCannyGetSize({w, 1}, &s), StatusOk);
  // The sum is 1048528 + 160 + 65535 * 27 = 2818133 bytes.
  EXPECT_EQ(s, 16 * w + 160 + (w + 2) * 3 * 9);
}

TEST(Canny, SizeQueries) {
  int s = -1;
  int64_t sl = -1;
  EXPECT_EQ(ovkiCannyGetSize({100, 100}, &s), StatusOk);
  // The region is padded by one pixel on each side: 1600 + 160 + 10404 * 5 = 53780 bytes.
  EXPECT_EQ(s, 16 * 100 + 160 + 102 * 102 * 5);
  EXPECT_EQ(ovkiCannyGetSize_L({100, 100}, &sl), StatusOk);
  EXPECT_EQ(sl, 16 * 100 + 160 + 102 * 102 * 5);
  EXPECT_EQ(ovkiCannyGetSize_L({65532, 3}, &sl), StatusOk);
  EXPECT_EQ(sl, 16 * 65532 + 160 + int64_t{65534} * 5 * 5);
  // Both sides fit in int32, but the padded area times the bytes per pixel is above 2 * 10^19 and
  // does not fit even in int64.
  EXPECT_EQ(ovkiCannyGetSize_L({2147483647, 2147483647}, &sl), StatusSizeBeyondIntRange);
  s = -1, sl = -1;
  EXPECT_EQ(ovkiCannyGetSize({100, 100}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiCannyGetSize({0, 100}, &s), StatusBadSize);
  EXPECT_EQ(ovkiCannyGetSize({100, -1}, &s), StatusBadSize);
  // The padded area alone still fits in int32 at 40002 * 40002 = 1600160004. Multiplied by the
  // bytes per pixel it does not.
  EXPECT_EQ(ovkiCannyGetSize({40000, 40000}, &s), StatusSizeBeyondIntRange);
  // Failing queries leave the output as it was; -1 was stored just before them.
  EXPECT_EQ(s, -1);
  EXPECT_EQ(ovkiCannyGetSize_L({100, 100}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiCannyGetSize_L({2147483648LL, 1}, &sl), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovkiCannyGetSize_L({-5, 1}, &sl), StatusBadSize);
  EXPECT_EQ(sl, -1);
}

// Guarded derivative planes of exactly w x h elements with step w, an edge
// image of exactly w x h bytes and a buffer of exactly the queried size.
template <class T>
struct Setup {
  // The sides must stay declared before the guarded arrays. Members are initialised in declaration
  // order, and the array sizes read w and h.
  int w = 13, h = 7;
  ovktest::Guarded<T> dx{size_t(w * h)}, dy{size_t(w * h)};
  ovktest::Guarded<uint8_t> e{size_t(w * h)};
  // Repeats the size formula instead of calling the query: 208 + 160 + 15 * 9 * 5 = 1043 bytes.
  ovktest::GuardedBytes buf{size_t(16 * w + 160 + (w + 2) * (h + 2) * 5)};
  Setup() {
    // The values run from -100 to 99 and have both signs, so the valid calls at the end have real
    // gradients to work on.
    for (int i = 0; i < w * h; ++i) dx[i] = T((i * 37) % 200 - 100), dy[i] = T((i * 53) % 200 - 100);
    e.fill(3);
    e.snapshot(), buf.snapshot();
  }
  bool untouched() { return e.unchanged() && buf.unchanged(); }
};

// Runs one table of bad arguments through the 32-bit-size form and the _L form of the same element
// type, so both must report the same status. Cases that need 64-bit values or a norm follow
// separately.
template <class T>
void checkErrors() {
  Setup<T> s;
  const int ds = int(sizeof(T)) * s.w;
  const ImageSize r{s.w, s.h};
  const ImageSizeL rl{s.w, s.h};
  // The 32 and 64 in the two lambda names refer to the width of the size and step arguments. The
  // pixel type comes from T.
  auto f32 = [&](const T* dx, int dxs, const T* dy, int dys, uint8_t* e, int es, ImageSize roi, float lo, float hi,
                 uint8_t* b) {
    if constexpr (std::is_same_v<T, int16_t>) return ovkiCanny_16s8u_C1R(dx, dxs, dy, dys, e, es, roi, lo, hi, b);
    else return ovkiCanny_32f8u_C1R(dx, dxs, dy, dys, e, es, roi, lo, hi, b);
  };
  auto f64 = [&](const T* dx, int64_t dxs, const T* dy, int64_t dys, uint8_t* e, int64_t es, ImageSizeL roi, float lo,
                 float hi, NormKind n, uint8_t* b) {
    if constexpr (std::is_same_v<T, int16_t>) return ovkiCanny_16s8u_C1R_L(dx, dxs, dy, dys, e, es, roi, lo, hi, n, b);
    else return ovkiCanny_32f8u_C1R_L(dx, dxs, dy, dys, e, es, roi, lo, hi, n, b);
  };
  T* dx = s.dx.data();
  T* dy = s.dy.data();
  uint8_t* e = s.e.data();
  uint8_t* b = s.buf.data();
  const int w = s.w;
  // A step that is long enough for a row but not a multiple of the element size: 27 bytes for 16s,
  // 54 for 32f. The cases that use it have one row, so the check must apply even when no second
  // row is addressed.
  const int odd = std::is_same_v<T, int16_t> ? ds + 1 : ds + 2;
  struct E32 {
    StatusCode want;
    const T *dx, *dy;
    uint8_t *e, *b;
    int dxs, dys, es;
    ImageSize roi;
    float lo, hi;
  };
  const E32 cases[] = {
      {StatusNullPointer, nullptr, dy, e, b, ds, ds, w, r, 1, 2},
      {StatusNullPointer, dx, nullptr, e, b, ds, ds, w, r, 1, 2},
      {StatusNullPointer, dx, dy, nullptr, b, ds, ds, w, r, 1, 2},
      {StatusNullPointer, dx, dy, e, nullptr, ds, ds, w, r, 1, 2},
      {StatusBadSize, dx, dy, e, b, ds, ds, w, {0, 7}, 1, 2},
      {StatusBadSize, dx, dy, e, b, ds, ds, w, {13, -1}, 1, 2},
      {StatusBadStep, dx, dy, e, b, ds - int(sizeof(T)), ds, w, r, 1, 2},
      {StatusBadStep, dx, dy, e, b, ds, -ds, w, r, 1, 2},
      {StatusBadStep, dx, dy, e, b, ds, ds, w - 1, r, 1, 2},
      {StatusStepNotElementMultiple, dx, dy, e, b, odd, ds, w, {13, 1}, 1, 2},
      {StatusStepNotElementMultiple, dx, dy, e, b, ds, odd, w, {13, 1}, 1, 2},
      {StatusBadArgument, dx, dy, e, b, ds, ds, w, r, -1, 2},
      {StatusBadArgument, dx, dy, e, b, ds, ds, w, r, 3, 2},
  };
  for (const E32& c : cases) {
    EXPECT_EQ(f32(c.dx, c.dxs, c.dy, c.dys, c.e, c.es, c.roi, c.lo, c.hi, c.b), c.want);
    EXPECT_EQ(f64(c.dx, c.dxs, c.dy, c.dys, c.e, c.es, {c.roi.width, c.roi.height}, c.lo, c.hi, NormL1, c.b), c.want);
    EXPECT_TRUE(s.untouched());
  }
  // This is 2^31, one above the largest int32. It is tried in turn as each side of the region and
  // as each step.
  const int64_t big = 2147483648LL;
  EXPECT_EQ(f64(dx, ds, dy, ds, e, w, {big, 7}, 1, 2, NormL1, b), StatusSizeBeyondIntRange);
  EXPECT_EQ(f64(dx, ds, dy, ds, e, w, {13, big}, 1, 2, NormL1, b), StatusSizeBeyondIntRange);
  EXPECT_EQ(f64(dx, big, dy, ds, e, w, rl, 1, 2, NormL1, b), StatusSizeBeyondIntRange);
  EXPECT_EQ(f64(dx, ds, dy, big, e, w, rl, 1, 2, NormL1, b), StatusSizeBeyondIntRange);
  EXPECT_EQ(f64(dx, ds, dy, ds, e, big, rl, 1, 2, NormL1, b), StatusSizeBeyondIntRange);
  EXPECT_EQ(f64(dx, ds, dy, ds, e, w, {-3, 7}, 1, 2, NormL1, b), StatusBadSize);
  EXPECT_EQ(f64(dx, ds, dy, ds, e, w, rl, -1, 2, NormL2, b), StatusBadArgument);
  EXPECT_EQ(f64(dx, ds, dy, ds, e, w, rl, 3, 2, NormKindOne, b), StatusBadArgument);  // thresholds first
  // The _L forms take NormL1 and NormL2; the values listed here must be refused.
  for (NormKind n : {NormKind{NormKindOne}, NormKind{0}, NormKind{3}, NormKind{8}})
    EXPECT_EQ(f64(dx, ds, dy, ds, e, w, rl, 1, 2, n, b), StatusBadNormKind);
  // Has to come before the valid calls below, which write to both the edge image and the buffer.
  EXPECT_TRUE(s.untouched());
  // Exactly sized memory suffices, equal thresholds are accepted.
  EXPECT_EQ(f32(dx, ds, dy, ds, e, w, r, 20, 20, b), StatusOk);
  EXPECT_EQ(f64(dx, ds, dy, ds, e, w, rl, 20, 20, NormL2, b), StatusOk);
  // These calls succeed, so the contents may change. What is checked now is that nothing was
  // written outside the exactly sized memory.
  EXPECT_TRUE(s.e.canariesIntact() && s.buf.canariesIntact());
}

TEST(Canny, ArgumentErrors16s) { checkErrors<int16_t>(); }
TEST(Canny, ArgumentErrors32f) { checkErrors<float>(); }

}  // namespace
