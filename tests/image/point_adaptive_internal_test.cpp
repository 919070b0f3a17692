// Adaptive threshold engine: box thresholds exact against the integer rule
// on a bordered model image (every path: all sides in memory, the whole
// copy, tiles with any in-memory flags, in place, narrow and wide), the
// single-precision members and the Gaussian members within rounding of the
// threshold, the members' fixed cases, and the table's members agreeing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/random.h"
#include "opencv2/imgproc.hpp"
#include "image/point/adaptive.h"

namespace {

using ovk::owniThresholdAdaptive;

// An image with a frame of `pad` readable pixels around the region.
struct Framed {
  int w, h, pad, step;
  std::vector<std::uint8_t> mem;
  Framed(int w_, int h_, int pad_, std::uint64_t seed, int lo = 0, int hi = 255)
      : w(w_), h(h_), pad(pad_), step(w_ + 2 * pad_ + 3), mem(ovktest::uniform<std::uint8_t>(
                                                               static_cast<size_t>(step) * (h_ + 2 * pad_), lo, hi, seed)) {}
  std::uint8_t* roi() { return mem.data() + static_cast<size_t>(pad) * step + pad; }
  int at(int x, int y) const { return mem[static_cast<size_t>(y + pad) * step + x + pad]; }
};

// Pixel (x, y) of the window as the engine's border rule gives it.
int borderPixel(const Framed& f, int x, int y, int r, int border, int value) {
  const int flags = border & 0xF0;
  const int x0 = flags & 0x40 ? -r : 0, x1 = flags & 0x80 ? f.w - 1 + r : f.w - 1;
  const int y0 = flags & 0x10 ? -r : 0, y1 = flags & 0x20 ? f.h - 1 + r : f.h - 1;
  if (x >= x0 && x <= x1 && y >= y0 && y <= y1) return f.at(x, y);
  if ((border & 0xF) == 6 && flags != 0xF0) return value;
  return f.at(std::clamp(x, x0, x1), std::clamp(y, y0, y1));
}

std::vector<std::uint8_t> boxModel(const Framed& f, int m, float delta, int border, int value) {
  const int r = m / 2, n = m * m;
  const float d = static_cast<float>(n) * delta;
  const int c = static_cast<int>(std::ceil(d));
  std::vector<std::uint8_t> out(static_cast<size_t>(f.w) * f.h);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      int s = 0;
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i) s += borderPixel(f, x + i, y + j, r, border, value);
      out[static_cast<size_t>(y) * f.w + x] = n * f.at(x, y) > s - c ? 255 : 7;
    }
  return out;
}

// Distance of p from its threshold in the model (box: in units of N).
std::vector<double> margin(const Framed& f, int m, float delta, int border, int value, const float* wt) {
  const int r = m / 2;
  std::vector<double> out(static_cast<size_t>(f.w) * f.h);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      double t = 0;
      for (int j = -r; j <= r; ++j)
        for (int i = -r; i <= r; ++i)
          t += (wt ? double(wt[j + r]) * wt[i + r] : 1.0 / (m * m)) * borderPixel(f, x + i, y + j, r, border, value);
      out[static_cast<size_t>(y) * f.w + x] = f.at(x, y) - (t - delta);
    }
  return out;
}

std::vector<float> gaussWeights(int m) {
  std::vector<float> w(m);
  double s = 0;
  const double sigma = 0.3 * ((m - 1) * 0.5 - 1) + 0.8;
  for (int i = 0; i < m; ++i) s += std::exp(-(i - m / 2) * (i - m / 2) / (2 * sigma * sigma));
  for (int i = 0; i < m; ++i) w[i] = static_cast<float>(std::exp(-(i - m / 2) * (i - m / 2) / (2 * sigma * sigma)) / s);
  for (int i = 0; i < m / 2; ++i) w[m - 1 - i] = w[i];
  return w;
}

// Runs the engine on a copy (separate destination or in place) and
// returns the region.
std::vector<std::uint8_t> runEngine(Framed f, int m, float delta, int border, std::uint8_t value, const float* wt,
                                    bool inPlace) {
  const int mode = (inPlace ? 0 : 1) | (wt ? 2 : 0);
  std::vector<std::uint8_t> buf(static_cast<size_t>(ovk::thresholdAdaptiveBufferSize({f.w, f.h}, m)) + 1);
  std::vector<std::uint8_t> dst(static_cast<size_t>(f.w + 5) * f.h, 0xCC);
  std::uint8_t* d = inPlace ? f.roi() : dst.data();
  const int dStep = inPlace ? f.step : f.w + 5;
  owniThresholdAdaptive(f.roi(), f.step, d, dStep, {f.w, f.h}, m, delta, 255, 7, border, &value, wt, buf.data() + 1,
                        mode);
  std::vector<std::uint8_t> out(static_cast<size_t>(f.w) * f.h);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) out[static_cast<size_t>(y) * f.w + x] = d[static_cast<size_t>(y) * dStep + x];
  if (!inPlace) {
    for (int y = 0; y < f.h; ++y) EXPECT_EQ(dst[static_cast<size_t>(y) * (f.w + 5) + f.w], 0xCC);
  }
  return out;
}

const int kBorders[] = {0xF0, 0xF6, 1, 6, 0x10 | 1, 0x20 | 6, 0x40 | 1, 0x80 | 6, 0x50 | 1, 0xA0 | 6, 0x30 | 1, 0xC0 | 6};

TEST(PointAdaptiveInternal, BoxExactEverywhere) {
  const int sizes[][2] = {{1, 1}, {3, 3}, {2, 10}, {31, 9}, {32, 9}, {40, 23}, {7, 40}, {65, 12}};
  std::uint64_t seed = 1;
  for (int m : {3, 5, 7, 9, 11})
    for (const auto& z : sizes)
      for (int border : kBorders)
        for (float delta : {0.0f, 3.3f, -7.5f}) {
          const Framed f(z[0], z[1], m / 2, seed++);
          const auto want = boxModel(f, m, delta, border, 40);
          for (bool inPlace : {false, true}) {
            const auto got = runEngine(f, m, delta, border, 40, nullptr, inPlace);
            ASSERT_EQ(got, want) << "m " << m << " " << z[0] << "x" << z[1] << " border 0x" << std::hex << border
                                 << std::dec << " delta " << delta << (inPlace ? " in place" : "");
          }
        }
}

TEST(PointAdaptiveInternal, RoundingMembersWithinRounding) {
  // Box radius 6 and more (wide), and the narrow in-place general member,
  // decide in single precision; Gaussian members everywhere.
  std::uint64_t seed = 500;
  for (int m : {3, 5, 7, 13, 15})
    for (const auto& z : {std::pair{20, 17}, std::pair{45, 20}})
      for (int border : {1, 6, 0x50 | 6, 0xF0})
        for (bool gauss : {false, true})
          for (bool inPlace : {false, true}) {
            const Framed f(z.first, z.second, m / 2, seed++);
            const auto wt = gaussWeights(m);
            const float* w = gauss ? wt.data() : nullptr;
            const auto got = runEngine(f, m, 2.25f, border, 90, w, inPlace);
            const auto mg = margin(f, m, 2.25f, border, 90, w);
            for (size_t i = 0; i < got.size(); ++i)
              if (std::fabs(mg[i]) > 1e-3) {
                ASSERT_EQ(got[i], mg[i] > 0 ? 255 : 7) << "m " << m << " at " << i;
              }
          }
}

TEST(PointAdaptiveInternal, MemberCases) {
  using ovk::owniThresholdAdaptive_InMem_Tabl;
  // Kernels straight from the table on a framed image (all sides in memory).
  auto kernel = [](int index, Framed f, int r, float delta, const float* w) {
    std::vector<std::uint8_t> work(static_cast<size_t>(ovk::thresholdAdaptiveBufferSize({f.w, f.h}, 2 * r + 1)));
    std::vector<std::uint8_t> out(static_cast<size_t>(f.w) * f.h);
    owniThresholdAdaptive_InMem_Tabl[index](f.roi(), f.step, out.data(), f.w, {f.w, f.h}, r, delta, 255, 7, w,
                                            work.data());
    return out;
  };
  auto all = [](const std::vector<std::uint8_t>& v, int want) {
    return std::all_of(v.begin(), v.end(), [&](std::uint8_t b) { return b == want; });
  };
  const float w3[3] = {0.25f, 0.5f, 0.25f};
  for (int index = 0; index < 32; ++index) {
    const bool gauss = (index & 8) != 0;
    const int cls = index & 3, r = cls == 3 ? 4 : cls + 1;
    if (gauss && r > 1) continue;
    const Framed c100(37, 9, r, 1, 100, 100), c80(37, 9, 1, 1, 80, 80), c255(37, 9, 5, 1, 255, 255);
    if (!gauss) {
      EXPECT_TRUE(all(kernel(index, c100, r, 0.0f, nullptr), 7)) << index;
      // r = 5, delta -254, all 255: S - c saturates, nothing above.
      EXPECT_TRUE(all(kernel(index | (cls == 3 ? 0 : 3), c255, 5, -254.0f, nullptr), 7)) << index;
    } else {
      EXPECT_TRUE(all(kernel(index, c80, 1, 0.0f, w3), 7)) << index;
      EXPECT_TRUE(all(kernel(index, c80, 1, 0.5f, w3), 255)) << index;
    }
  }
  // delta 0.01, r 1: d = 0.09, c = 1, a pixel equal to its mean is above;
  // delta -0.5: d = -4.5, c = -4, above only when 9p > S + 4.
  const Framed flat(36, 3, 1, 9, 50, 50);
  Framed f = flat;
  f.mem[static_cast<size_t>(1 + 1) * f.step + 1 + 10] = 51;  // S = 451 around (10, 1), p = 51
  for (int index : {0, 4, 16, 20}) {
    EXPECT_TRUE(all(kernel(index, flat, 1, 0.01f, nullptr), 255)) << index;
    const auto minus = kernel(index, f, 1, -0.5f, nullptr);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 36; ++x) EXPECT_EQ(minus[y * 36 + x], x == 10 && y == 1 ? 255 : 7) << x << "," << y;
  }
  // Exact box members agree with one another for r 1 to 5, wide and narrow.
  for (int r = 1; r <= 5; ++r) {
    const Framed g(40, 12, r, 77 + r);
    const int cls = (r < 4 ? r : 4) - 1;
    const auto wide = kernel(4 + cls, g, r, 1.75f, nullptr);
    EXPECT_EQ(kernel(20 + cls, g, r, 1.75f, nullptr), wide) << r;
    EXPECT_EQ(kernel(cls, g, r, 1.75f, nullptr), wide) << r;
    if (r <= 2) {
      EXPECT_EQ(kernel(16 + cls, g, r, 1.75f, nullptr), wide) << r;
    }
  }
}

TEST(PointAdaptiveInternal, ConstantBorderMarksEdges) {
  // Constant 10, border value 0, delta 0: windows reaching outside the
  // readable region have a mean below 10 (above); all others are not.
  for (int border : {6, 0x10 | 6, 0xA0 | 6}) {
    const Framed f(40, 30, 2, 3, 10, 10);
    const auto got = runEngine(f, 5, 0.0f, border, 0, nullptr, true);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool out = (!(border & 0x40) && x < 2) || (!(border & 0x80) && x > 37) || (!(border & 0x10) && y < 2) ||
                         (!(border & 0x20) && y > 27);
        ASSERT_EQ(got[y * 40 + x], out ? 255 : 7) << x << "," << y << " border " << border;
      }
  }
}

// OpenCV rounds the local mean to 8 bits before comparing (and keeps the
// delta integral), so the two agree wherever p is more than half a level
// away from mean - delta.
TEST(PointAdaptiveInternal, AgreesWithOpenCvAwayFromTies) {
  cv::setNumThreads(1);
  for (int m : {3, 7, 15})
    for (bool gauss : {false, true}) {
      const Framed f(97, 41, m / 2, 11 + m);
      cv::Mat src(f.h, f.w, CV_8U), ref;
      for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) src.at<std::uint8_t>(y, x) = static_cast<std::uint8_t>(f.at(x, y));
      cv::adaptiveThreshold(src, ref, 255, gauss ? cv::ADAPTIVE_THRESH_GAUSSIAN_C : cv::ADAPTIVE_THRESH_MEAN_C,
                            cv::THRESH_BINARY, m, 4.0);
      const cv::Mat k = cv::getGaussianKernel(m, 0, CV_32F);
      std::vector<float> wt(k.begin<float>(), k.end<float>());
      const float* w = gauss ? wt.data() : nullptr;
      const auto got = runEngine(f, m, 4.0f, 1, 0, w, false);
      const auto mg = margin(f, m, 4.0f, 1, 0, w);
      for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x)
          if (std::fabs(mg[static_cast<size_t>(y) * f.w + x]) > 0.6) {
            ASSERT_EQ(got[static_cast<size_t>(y) * f.w + x] == 255, ref.at<std::uint8_t>(y, x) == 255)
                << "m " << m << " gauss " << gauss << " at " << x << "," << y;
          }
    }
}

}  // namespace
