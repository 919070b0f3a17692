// Wiener filter against a double model of the rule
//   dst = m + (x - m) (V' - v) / V',  V' = max(V, v),
// m and V the neighbourhood's mean and scatter (sum of squared deviations),
// v = noise x full scale x mask area (or, estimated, the mean scatter of the
// region). Sources are exactly the neighbourhood rectangle of the region in
// guarded memory (rows end at a page that faults), the work buffer exactly
// the queried size at a guard page. Integers within 1 of the model, 32f
// within 1e-5 relative; one-channel 8u rows narrower than 8 pixels are
// computed by division and match a float model of the same arithmetic bit
// for bit, over tall regions too (the 8u window sums are exact integers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

enum Lay { C1 = 1, C3 = 3, C4 = 4, AC4 = 9 };
constexpr int elemsOf(Lay l) { return l == AC4 ? 4 : l; }
constexpr int outsOf(Lay l) { return l == AC4 ? 3 : l; }

template <class T>
using WienerFn = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, ImagePoint, float*, std::uint8_t*);

template <class T>
struct Entry {
  const char* name;
  WienerFn<T> f;
  Lay lay;
};

template <class T>
std::vector<Entry<T>> entriesOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return {{"8u_C1R", ovkiFilterWiener_8u_C1R, C1},
            {"8u_C3R", ovkiFilterWiener_8u_C3R, C3},
            {"8u_C4R", ovkiFilterWiener_8u_C4R, C4},
            {"8u_AC4R", ovkiFilterWiener_8u_AC4R, AC4}};
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    return {{"16s_C1R", ovkiFilterWiener_16s_C1R, C1},
            {"16s_C3R", ovkiFilterWiener_16s_C3R, C3},
            {"16s_C4R", ovkiFilterWiener_16s_C4R, C4},
            {"16s_AC4R", ovkiFilterWiener_16s_AC4R, AC4}};
  } else {
    return {{"32f_C1R", ovkiFilterWiener_32f_C1R, C1},
            {"32f_C3R", ovkiFilterWiener_32f_C3R, C3},
            {"32f_C4R", ovkiFilterWiener_32f_C4R, C4},
            {"32f_AC4R", ovkiFilterWiener_32f_AC4R, AC4}};
  }
}

struct Geo {
  int w, h, mw, mh, ax, ay;
};

int bufferSize(Geo g, Lay lay) {
  int n = -1;
  EXPECT_EQ(ovkiFilterWienerGetBufferSize({g.w, g.h}, {g.mw, g.mh}, elemsOf(lay), &n), StatusOk);
  return n;
}

constexpr std::uint8_t kAlphaFill = 0x5A;

// One call's memory: the neighbourhood rectangle (rows packed, the last one
// ending at the guard page), a packed destination and the work buffer.
template <class T>
struct Problem {
  Problem(Geo g, Lay lay, const std::vector<T>& px)
      : g(g),
        lay(lay),
        ch(elemsOf(lay)),
        rw(g.w + g.mw - 1),
        rh(g.h + g.mh - 1),
        rect(static_cast<std::size_t>(rw) * ch * rh),
        dst(static_cast<std::size_t>(g.w) * ch * g.h),
        buf(static_cast<std::size_t>(bufferSize(g, lay))) {
    rect.assign(px);
    std::memset(dst.data(), kAlphaFill, dst.size() * sizeof(T));
  }
  const T* src() const { return rect.data() + ((g.mh - 1 - g.ay) * rw + (g.mw - 1 - g.ax)) * ch; }
  int srcStep() const { return rw * ch * static_cast<int>(sizeof(T)); }
  int dstStep() const { return g.w * ch * static_cast<int>(sizeof(T)); }
  T x(int r, int c, int k) const {
    return rect[(static_cast<std::size_t>(r + g.mh - 1 - g.ay) * rw + (c + g.mw - 1 - g.ax)) * ch + k];
  }
  T out(int r, int c, int k) const { return dst[(static_cast<std::size_t>(r) * g.w + c) * ch + k]; }
  StatusCode run(WienerFn<T> f, float* noise) {
    return f(src(), srcStep(), dst.data(), dstStep(), {g.w, g.h}, {g.mw, g.mh}, {g.ax, g.ay}, noise, buf.data());
  }
  Geo g;
  Lay lay;
  int ch, rw, rh;
  Guarded<T> rect, dst;
  Guarded<std::uint8_t> buf;
};

template <class T>
std::vector<T> randomPixels(std::size_t n, std::uint64_t seed, double lo, double hi) {
  const auto d = ovktest::uniform<double>(n, lo, hi, seed);
  std::vector<T> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = std::is_integral_v<T> ? static_cast<T>(std::floor(d[i])) : T(d[i]);
  return v;
}

// Window sums of region pixel (r, c), channel k, in double.
template <class T>
void windowSums(const Problem<T>& p, int r, int c, int k, double& s1, double& s2) {
  s1 = s2 = 0;
  for (int i = 0; i < p.g.mh; ++i)
    for (int j = 0; j < p.g.mw; ++j) {
      const double x = p.rect[(static_cast<std::size_t>(r + i) * p.rw + c + j) * p.ch + k];
      s1 += x;
      s2 += x * x;
    }
}

// Squared full scale of the data: fixed for integers, the range of the
// rectangle (colour channels for AC4) for 32f.
template <class T>
double fullScale(const Problem<T>& p) {
  if constexpr (std::is_same_v<T, std::uint8_t>) return 65025.0;
  if constexpr (std::is_same_v<T, std::int16_t>) return 4294836224.0;
  double lo = INFINITY, hi = -INFINITY;
  for (std::size_t i = 0; i < p.rect.size(); ++i) {
    if (p.lay == AC4 && i % 4 == 3) continue;
    lo = std::min<double>(lo, p.rect[i]);
    hi = std::max<double>(hi, p.rect[i]);
  }
  return (hi - lo) * (hi - lo);
}

// Mean scatter of the region per channel: the estimated noise level.
template <class T>
std::vector<double> meanScatter(const Problem<T>& p) {
  std::vector<double> v(4, 0.0);
  const double n = double(p.g.mw) * p.g.mh;
  for (int k = 0; k < outsOf(p.lay); ++k) {
    for (int r = 0; r < p.g.h; ++r)
      for (int c = 0; c < p.g.w; ++c) {
        double s1, s2;
        windowSums(p, r, c, k, s1, s2);
        v[k] += std::max(0.0, s2 - s1 * s1 / n);
      }
    v[k] /= double(p.g.w) * p.g.h;
  }
  return v;
}

// The model's destination for scaled noise levels v.
template <class T>
void expectModel(const Problem<T>& p, const std::vector<double>& v, const std::string& what) {
  SCOPED_TRACE(what);
  const double n = double(p.g.mw) * p.g.mh;
  int bad = 0;
  for (int r = 0; r < p.g.h && bad < 5; ++r)
    for (int c = 0; c < p.g.w && bad < 5; ++c)
      for (int k = 0; k < p.ch; ++k) {
        const T got = p.out(r, c, k);
        if (k >= outsOf(p.lay)) {
          std::uint8_t b[sizeof(T)];
          std::memcpy(b, &got, sizeof(T));
          EXPECT_TRUE(std::all_of(b, b + sizeof(T), [](std::uint8_t q) { return q == kAlphaFill; }))
              << "alpha changed at " << r << "," << c;
          continue;
        }
        double s1, s2;
        windowSums(p, r, c, k, s1, s2);
        const double m = s1 / n, var = s2 - s1 * s1 / n, vp = std::max(var, v[k]);
        const double want = m + (double(p.x(r, c, k)) - m) * (vp - v[k]) / vp;
        const bool ok = std::is_integral_v<T> ? std::fabs(double(got) - std::nearbyint(want)) <= 1.0
                                              : std::fabs(double(got) - want) <= 1e-5 * std::max(1.0, std::fabs(want));
        if (!ok) {
          ++bad;
          ADD_FAILURE() << "pixel (" << r << ", " << c << ") channel " << k << ": got " << double(got) << ", model "
                        << want;
        }
      }
}

const Geo kGeos[] = {
    {1, 1, 2, 2, 0, 0},   {1, 5, 3, 3, 1, 1},  {7, 3, 3, 3, 0, 0},   {8, 4, 5, 3, 4, 2},   {9, 6, 3, 5, 2, 4},
    {13, 7, 4, 4, 3, 0},  {17, 5, 5, 5, 2, 2}, {37, 9, 7, 2, 0, 1},  {21, 11, 2, 6, 1, 5}, {31, 3, 6, 3, 5, 0},
    {64, 16, 3, 3, 1, 1}, {35, 8, 5, 5, 0, 4}, {70, 12, 9, 7, 4, 3},
};

template <class T>
std::pair<double, double> dataRange() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return {0, 256};
  if constexpr (std::is_same_v<T, std::int16_t>) return {-32768, 32768};
  return {-4, 4};
}

template <class T>
void givenAndEstimated() {
  std::uint64_t seed = 11;
  for (const Entry<T>& e : entriesOf<T>())
    for (const Geo& g : kGeos) {
      const std::string where = std::string(e.name) + " " + std::to_string(g.w) + "x" + std::to_string(g.h) + " mask " +
                                std::to_string(g.mw) + "x" + std::to_string(g.mh) + " anchor " + std::to_string(g.ax) +
                                "," + std::to_string(g.ay);
      const auto [lo, hi] = dataRange<T>();
      const int ch = elemsOf(e.lay);
      const auto px = randomPixels<T>(std::size_t(g.w + g.mw - 1) * ch * (g.h + g.mh - 1), ++seed, lo, hi);
      const double n = double(g.mw) * g.mh;
      {
        Problem<T> p(g, e.lay, px);
        float noise[4] = {0.01f, 0.03f, 0.002f, 0.05f};
        ASSERT_EQ(p.run(e.f, noise), StatusOk) << where;
        const double f = fullScale(p);
        std::vector<double> v(4);
        for (int k = 0; k < 4; ++k) v[k] = double(noise[k]) * f * n;
        expectModel(p, v, where + " given");
      }
      {
        // One channel below 2^-23: every channel is estimated and written back.
        Problem<T> p(g, e.lay, px);
        float noise[4] = {0.01f, 0.03f, 0.002f, 0.05f};
        noise[outsOf(e.lay) - 1] = 1e-8f;
        ASSERT_EQ(p.run(e.f, noise), StatusOk) << where;
        const std::vector<double> v = meanScatter(p);
        const double f = fullScale(p);
        for (int k = 0; k < outsOf(e.lay); ++k) {
          EXPECT_NEAR(noise[k], v[k] / (f * n), 1e-4 * v[k] / (f * n) + 1e-12) << where << " channel " << k;
        }
        if (e.lay != C4) {
          EXPECT_EQ(noise[3], 0.05f) << where;
        }
        expectModel(p, v, where + " estimated");
      }
    }
}

TEST(FilterWiener, Given8uAndEstimated) { givenAndEstimated<std::uint8_t>(); }
TEST(FilterWiener, Given16sAndEstimated) { givenAndEstimated<std::int16_t>(); }
TEST(FilterWiener, Given32fAndEstimated) { givenAndEstimated<float>(); }

// One-channel 8u rows below 8 pixels take the exact division: a float model
// of the statistics from exact integer sums, bit for bit, row after row, in
// the thread's rounding mode (which the filter leaves as it finds it).
TEST(FilterWiener, Narrow8uRowsMatchFloatArithmetic) {
  for (const int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const Geo g :
         {Geo{7, 200, 3, 3, 1, 1}, Geo{5, 90, 6, 4, 0, 3}, Geo{1, 64, 2, 9, 1, 0}, Geo{3, 40, 11, 2, 10, 1}})
      for (const Lay lay : {C1, C3}) {
        const int ch = elemsOf(lay);
        const auto px = randomPixels<std::uint8_t>(std::size_t(g.w + g.mw - 1) * ch * (g.h + g.mh - 1), 77, 0, 256);
        Problem<std::uint8_t> p(g, lay, px);
        float noise[3] = {0.004f, 0.02f, 0.06f};
        ASSERT_EQ(p.run(lay == C1 ? ovkiFilterWiener_8u_C1R : ovkiFilterWiener_8u_C3R, noise), StatusOk);
        const float invN = 1.0f / float(g.mw * g.mh);
        for (int r = 0; r < g.h; ++r)
          for (int c = 0; c < g.w; ++c)
            for (int k = 0; k < ch; ++k) {
              double d1, d2;
              windowSums(p, r, c, k, d1, d2);
              const float s1 = float(d1), s2 = float(d2);
              const float v = ((float(g.mw) * 65025.0f) * float(g.mh)) * noise[k];
              const float var = s2 - (s1 * s1) * invN, m = s1 * invN;
              const float vp = var > v ? var : v;
              const float y = m + (float(p.x(r, c, k)) - m) * ((vp - v) / vp);
              ASSERT_EQ(p.out(r, c, k), std::uint8_t(std::nearbyint(y))) << r << "," << c << "," << k;
            }
        EXPECT_EQ(std::fegetround(), mode);
      }
  }
  std::fesetround(FE_TONEAREST);
}

// A neighbourhood that varies no more than the noise gives its mean: exact
// where the estimate is refined or divided, within 1 for the three-channel
// 8u vector form.
TEST(FilterWiener, QuietNeighbourhoodGivesLocalMean) {
  const Geo g{29, 6, 3, 4, 1, 2};
  for (const Entry<std::uint8_t>& e : entriesOf<std::uint8_t>()) {
    const int ch = elemsOf(e.lay);
    const auto px = randomPixels<std::uint8_t>(std::size_t(g.w + g.mw - 1) * ch * (g.h + g.mh - 1), 5, 100, 111);
    Problem<std::uint8_t> p(g, e.lay, px);
    float noise[4] = {0.999f, 0.999f, 0.999f, 0.999f};
    ASSERT_EQ(p.run(e.f, noise), StatusOk);
    const float invN = 1.0f / float(g.mw * g.mh);
    for (int r = 0; r < g.h; ++r)
      for (int c = 0; c < g.w; ++c)
        for (int k = 0; k < outsOf(e.lay); ++k) {
          double s1, s2;
          windowSums(p, r, c, k, s1, s2);
          const int want = int(std::nearbyint(float(s1) * invN));
          if (e.lay == C3 && c < g.w - g.w % 4) {
            EXPECT_NEAR(p.out(r, c, k), want, 1) << e.name;
          } else {
            EXPECT_EQ(p.out(r, c, k), want) << e.name << " " << r << "," << c << "," << k;
          }
        }
  }
}

// A constant 8u source with a 3 x 3 mask and estimated noise: scatters of
// exactly 0, a noise of 0 written back, and a copy (alpha kept for AC4).
TEST(FilterWiener, Constant8uIsCopied) {
  const Geo g{12, 5, 3, 3, 1, 1};
  for (const Entry<std::uint8_t>& e : entriesOf<std::uint8_t>()) {
    const int ch = elemsOf(e.lay);
    Problem<std::uint8_t> p(g, e.lay, std::vector<std::uint8_t>(std::size_t(g.w + 2) * ch * (g.h + 2), 100));
    float noise[4] = {0.0f, 0.2f, 0.3f, 0.4f};
    ASSERT_EQ(p.run(e.f, noise), StatusOk) << e.name;
    for (int k = 0; k < outsOf(e.lay); ++k) EXPECT_EQ(noise[k], 0.0f) << e.name;
    for (int r = 0; r < g.h; ++r)
      for (int c = 0; c < g.w; ++c)
        for (int k = 0; k < ch; ++k) EXPECT_EQ(p.out(r, c, k), k < outsOf(e.lay) ? 100 : kAlphaFill) << e.name;
  }
}

// A constant float neighbourhood has no range: a copy, and a noise of 0
// written back when estimated.
TEST(FilterWiener, ConstantFloatIsCopied) {
  const Geo g{10, 4, 3, 2, 0, 0};
  for (const Entry<float>& e : entriesOf<float>())
    for (const float given : {0.0f, 0.25f}) {
      const int ch = elemsOf(e.lay);
      Problem<float> p(g, e.lay, std::vector<float>(std::size_t(g.w + 2) * ch * (g.h + 1), -3.5f));
      float noise[4] = {given, given, given, given};
      ASSERT_EQ(p.run(e.f, noise), StatusOk) << e.name;
      for (int k = 0; k < outsOf(e.lay); ++k) EXPECT_EQ(noise[k], given) << e.name;
      for (int r = 0; r < g.h; ++r)
        for (int c = 0; c < g.w; ++c)
          for (int k = 0; k < outsOf(e.lay); ++k) EXPECT_EQ(p.out(r, c, k), -3.5f) << e.name;
    }
}

TEST(FilterWiener, BufferSize) {
  struct Case {
    ImageSize roi, mask;
    int ch, want;
  };
  const Case cases[] = {
      {{3, 2}, {3, 3}, 1, 207}, {{3, 2}, {3, 3}, 4, 271},      {{1, 1}, {2, 2}, 1, 143},
      {{1, 1}, {2, 2}, 3, 143}, {{1920, 1}, {5, 5}, 3, 92239}, {{5, 9}, {40, 2}, 1, 783},
  };
  for (const Case& c : cases) {
    int n = -1;
    EXPECT_EQ(ovkiFilterWienerGetBufferSize(c.roi, c.mask, c.ch, &n), StatusOk);
    EXPECT_EQ(n, c.want) << c.roi.width << " " << c.ch;
  }
  struct Bad {
    ImageSize roi, mask;
    int ch;
    bool null;
    StatusCode want;
  };
  const Bad bad[] = {
      {{0, 0}, {1, 1}, 2, true, StatusNullPointer},
      {{0, 5}, {1, 1}, 2, false, StatusBadSize},
      {{5, 0}, {3, 3}, 1, false, StatusBadSize},
      {{5, 5}, {1, 1}, 2, false, StatusBadChannelNumber},
      {{5, 5}, {3, 3}, 0, false, StatusBadChannelNumber},
      {{5, 5}, {1, 3}, 4, false, StatusBadMaskSize},
      {{5, 5}, {3, 1}, 3, false, StatusBadMaskSize},
      // 16 x 4 x 40000000 bytes: past the int range instead of wrapping.
      {{40000000, 1}, {3, 3}, 4, false, StatusSizeBeyondIntRange},
      {{134217720, 1}, {2, 2}, 1, false, StatusSizeBeyondIntRange},
  };
  for (const Bad& b : bad) {
    int n = -7;
    EXPECT_EQ(ovkiFilterWienerGetBufferSize(b.roi, b.mask, b.ch, b.null ? nullptr : &n), b.want);
    EXPECT_EQ(n, -7);
  }
  int n = 0;
  EXPECT_EQ(ovkiFilterWienerGetBufferSize({134217719, 1}, {2, 2}, 1, &n), StatusOk);
  EXPECT_EQ(n, 2147483599);
}

// Argument checks in their order; nothing is written on a failure, the
// noise array included.
template <class T>
void errorsInOrder() {
  const Geo g{9, 4, 3, 3, 1, 1};
  // Steps of kValid are the packed rows' steps.
  constexpr int kValid = 1 << 30;
  struct Case {
    const char* what;
    bool nullSrc, nullDst, nullNoise, nullBuf;
    ImageSize roi, mask;
    ImagePoint anchor;
    int srcStep, dstStep;
    float noise;
    StatusCode want;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const ImageSize roi{g.w, g.h}, m33{3, 3};
  const Case cases[] = {
      {"null source", true, false, false, false, {0, 0}, {1, 1}, {5, 5}, 0, 0, nan, StatusNullPointer},
      {"null destination", false, true, false, false, roi, m33, {1, 1}, kValid, kValid, 0.1f, StatusNullPointer},
      {"null noise", false, false, true, false, roi, m33, {1, 1}, kValid, kValid, 0.1f, StatusNullPointer},
      {"null buffer", false, false, false, true, roi, m33, {1, 1}, kValid, kValid, 0.1f, StatusNullPointer},
      {"width 0", false, false, false, false, {0, 4}, {1, 1}, {5, 5}, 0, 0, nan, StatusBadSize},
      {"height -1", false, false, false, false, {9, -1}, {3, 1}, {5, 5}, 0, 0, nan, StatusBadSize},
      {"mask 1 wide", false, false, false, false, roi, {1, 3}, {5, 5}, 0, 0, nan, StatusBadMaskSize},
      {"mask 1 high", false, false, false, false, roi, {3, 1}, {0, 0}, 0, 0, nan, StatusBadMaskSize},
      {"anchor x = mw", false, false, false, false, roi, m33, {3, 1}, 0, 0, nan, StatusAnchorOutsideMask},
      {"anchor y = mh", false, false, false, false, roi, m33, {1, 3}, 0, 0, nan, StatusAnchorOutsideMask},
      {"anchor x < 0", false, false, false, false, roi, m33, {-1, 0}, 0, 0, nan, StatusAnchorOutsideMask},
      {"anchor y < 0", false, false, false, false, roi, m33, {0, -1}, kValid, kValid, 0.1f, StatusAnchorOutsideMask},
      {"source step 0", false, false, false, false, roi, m33, {1, 1}, 0, kValid, nan, StatusBadStep},
      {"destination step -5", false, false, false, false, roi, m33, {1, 1}, kValid, -5, -1.f, StatusBadStep},
      {"noise -0.1", false, false, false, false, roi, m33, {1, 1}, kValid, kValid, -0.1f, StatusBadNoiseLevel},
      {"noise 1.0", false, false, false, false, roi, m33, {1, 1}, kValid, kValid, 1.0f, StatusBadNoiseLevel},
      {"noise NaN", false, false, false, false, roi, m33, {1, 1}, kValid, kValid, nan, StatusBadNoiseLevel},
      {"noise -inf", false, false, false, false, roi, m33, {1, 1}, kValid, kValid, -INFINITY, StatusBadNoiseLevel},
  };
  for (const Entry<T>& e : entriesOf<T>())
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(e.name) + ": " + c.what);
      const int ch = elemsOf(e.lay);
      Problem<T> p(g, e.lay, randomPixels<T>(std::size_t(g.w + 2) * ch * (g.h + 2), 3, 0, 100));
      // The last channel carries the faulty value; the others are valid.
      Guarded<float> noise(4);
      for (int k = 0; k < 4; ++k) noise[k] = 0.05f;
      noise[outsOf(e.lay) - 1] = c.noise;
      p.dst.snapshot();
      p.buf.snapshot();
      noise.snapshot();
      const StatusCode s =
          e.f(c.nullSrc ? nullptr : p.src(), c.srcStep == kValid ? p.srcStep() : c.srcStep,
              c.nullDst ? nullptr : p.dst.data(), c.dstStep == kValid ? p.dstStep() : c.dstStep, c.roi, c.mask,
              c.anchor, c.nullNoise ? nullptr : noise.data(), c.nullBuf ? nullptr : p.buf.data());
      EXPECT_EQ(s, c.want);
      EXPECT_TRUE(p.dst.unchanged());
      EXPECT_TRUE(p.buf.unchanged());
      EXPECT_TRUE(noise.unchanged());
    }
}

TEST(FilterWiener, Errors8u) { errorsInOrder<std::uint8_t>(); }
TEST(FilterWiener, Errors16s) { errorsInOrder<std::int16_t>(); }
TEST(FilterWiener, Errors32f) { errorsInOrder<float>(); }

// 0.999 is a valid level; the region's rows may lie anywhere in memory.
TEST(FilterWiener, HighestNoiseAndOddSteps) {
  const Geo g{19, 7, 4, 3, 2, 1};
  const int pad = 3;
  const int rw = g.w + g.mw - 1, rh = g.h + g.mh - 1;
  const auto px = randomPixels<std::int16_t>(std::size_t(rw) * 3 * rh, 9, -2000, 2000);
  Problem<std::int16_t> packed(g, C3, px);
  float n1[3] = {0.999f, 0.5f, 0.001f};
  ASSERT_EQ(packed.run(ovkiFilterWiener_16s_C3R, n1), StatusOk);
  // The same pixels at a byte offset of 1 and rows pad bytes longer.
  const int step = rw * 6 + pad, dstStep = g.w * 6 + pad;
  std::vector<std::uint8_t> srcMem(std::size_t(step) * rh + 1), dstMem(std::size_t(dstStep) * g.h + 1);
  for (int r = 0; r < rh; ++r)
    std::memcpy(srcMem.data() + 1 + std::size_t(r) * step, px.data() + std::size_t(r) * rw * 3, rw * 6);
  const auto* src = reinterpret_cast<const std::int16_t*>(srcMem.data() + 1 + std::size_t(g.mh - 1 - g.ay) * step +
                                                          (g.mw - 1 - g.ax) * 6);
  auto* dst = reinterpret_cast<std::int16_t*>(dstMem.data() + 1);
  std::vector<std::uint8_t> buf(std::size_t(bufferSize(g, C3)) + 1);
  float n2[3] = {0.999f, 0.5f, 0.001f};
  ASSERT_EQ(
      ovkiFilterWiener_16s_C3R(src, step, dst, dstStep, {g.w, g.h}, {g.mw, g.mh}, {g.ax, g.ay}, n2, buf.data() + 1),
      StatusOk);
  for (int r = 0; r < g.h; ++r)
    EXPECT_EQ(std::memcmp(dstMem.data() + 1 + std::size_t(r) * dstStep, packed.dst.data() + std::size_t(r) * g.w * 3,
                          g.w * 6),
              0)
        << "row " << r;
}

}  // namespace
