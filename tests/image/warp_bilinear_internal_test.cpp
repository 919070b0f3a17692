// Backward bilinear row kernels of the two tables: coordinates evaluated
// incrementally (fused starts, added steps, row terms carried by addition)
// and converted to single precision, one sampler call per row. Bit for bit
// against a model that forms the coordinates the same way and calls the
// samplers itself; worked values of exact maps; clip rectangles and empty
// rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "image/remap/rows.h"
#include "image/warp/bilinear/tables.h"
#include "image/warp_images.h"

namespace {

using ovktest::Img;
using ovktest::randomImage;

// Coordinates of row i of the rectangle, as the kernels form them.
void modelRow(const double* c, int x0, int y0, int i, int w, std::vector<float>& xs, std::vector<float>& ys) {
  double ax = std::fma(c[0], y0, c[1]), ay = std::fma(c[4], y0, c[5]);
  double bx = std::fma(c[2], y0, c[3]), by = std::fma(c[6], y0, c[7]);
  for (int r = 0; r < i; ++r) ax += c[0], ay += c[4], bx += c[2], by += c[6];
  double X = std::fma(ax, x0, bx), Y = std::fma(ay, x0, by);
  xs.resize(w), ys.resize(w);
  for (int j = 0; j < w; ++j) {
    xs[j] = static_cast<float>(X), ys[j] = static_cast<float>(Y);
    X += ax, Y += ay;
  }
}

int slot(int type, int layout, int interp) { return 18 * type + 3 * layout + interp; }

template <class T, int N>
void sampleModel(int interp, bool clip, const Img<T>& s, T* d, const std::vector<float>& xs,
                 const std::vector<float>& ys, int w, const int box[4]) {
  namespace r = ovk::image::remap;
  const int xl = s.w - 1, yl = s.h - 1;
  if (!clip && interp == 1) r::linearRun<T, N, N>(s.px.data(), s.step(), d, xs.data(), ys.data(), w, xl, yl);
  if (!clip && interp == 2)
    r::cubicClipRun<T, N>(s.px.data(), s.step(), d, xs.data(), ys.data(), w, -1, -1, xl + 1, yl + 1, xl, yl);
  if (clip && interp == 0) r::nearestClipRun<T, N, N>(s.px.data(), s.step(), d, xs.data(), ys.data(), w, box[0], box[1], box[2], box[3]);
  if (clip && interp == 1) r::linearClipRun<T, N, N>(s.px.data(), s.step(), d, xs.data(), ys.data(), w, box[0], box[1], box[2], box[3]);
  if (clip && interp == 2)
    r::cubicClipRun<T, N>(s.px.data(), s.step(), d, xs.data(), ys.data(), w, box[0], box[1], box[2], box[3], xl, yl);
}

template <class T, int N>
void checkKernels(int type, int layout) {
  SCOPED_TRACE(testing::Message() << "type " << type << " layout " << layout);
  const Img<T> src = randomImage<T>(23, 19, N, 5u + N);
  // A mild bilinear map into the source, with an xy term on both axes.
  const double c[8] = {0.0011, 0.83, 0.07, 1.3, -0.0009, 0.05, 0.79, 2.1};
  const int x0 = 3, y0 = 2, w = 17, h = 13;
  const int box[4] = {2, 3, 17, 14};
  for (int clip = 0; clip < 2; ++clip)
    for (int interp = clip ? 0 : 1; interp < 3; ++interp) {
      SCOPED_TRACE(testing::Message() << "clip " << clip << " interp " << interp);
      Img<T> got = randomImage<T>(24, 18, N, 9u), want = got;
      std::vector<float> work(2 * w + 16);
      T* gd = &got.at(x0, y0, 0);
      if (clip)
        ovk::ownpi_WarpBilinearBackClipFunc[slot(type, layout, interp)](src.px.data(), gd, src.step(), got.step(), x0, y0, w, h, c,
                                                                        box[0], box[1], box[2], box[3], src.w - 1, src.h - 1, work.data());
      else
        ovk::ownpi_WarpBilinearBackRowFunc[slot(type, layout, interp)](src.px.data(), gd, src.step(), got.step(), x0, y0, w, h, c,
                                                                       src.w - 1, src.h - 1, work.data());
      std::vector<float> xs, ys;
      for (int i = 0; i < h; ++i) {
        modelRow(c, x0, y0, i, w, xs, ys);
        sampleModel<T, N>(interp, clip, src, &want.at(x0, y0 + i, 0), xs, ys, w, box);
      }
      ASSERT_EQ(std::memcmp(got.px.data(), want.px.data(), got.px.size() * sizeof(T)), 0);
    }
}

TEST(WarpBilinearBackRows, EveryKernelMatchesTheModel) {
  checkKernels<std::uint8_t, 1>(0, 0);
  checkKernels<std::uint8_t, 3>(0, 1);
  checkKernels<std::uint8_t, 4>(0, 4);
  checkKernels<float, 1>(1, 0);
  checkKernels<float, 3>(1, 1);
  checkKernels<float, 4>(1, 4);
  checkKernels<std::uint16_t, 1>(2, 0);
  checkKernels<std::uint16_t, 3>(2, 1);
  checkKernels<std::uint16_t, 4>(2, 4);
  // The other layout positions are empty.
  for (int t = 0; t < 3; ++t)
    for (int l : {2, 3, 5})
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ovk::ownpi_WarpBilinearBackRowFunc[slot(t, l, i)], nullptr);
        EXPECT_EQ(ovk::ownpi_WarpBilinearBackClipFunc[slot(t, l, i)], nullptr);
      }
}

TEST(WarpBilinearBackRows, ExactMapsAndEmptyRectangles) {
  Img<std::uint8_t> src(64, 8, 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 64; ++x) src.at(x, y, 0) = static_cast<std::uint8_t>(x + 7 * y);
  std::vector<float> work(64);
  // xs = x y + x, ys = y: pixel ((1 + y) x, y) exactly, nearest and linear.
  {
    const double c[8] = {1, 1, 0, 0, 0, 0, 1, 0};
    for (int interp : {0, 1}) {
      Img<std::uint8_t> d(8, 8, 1);
      if (interp == 0)
        ovk::ownpi_WarpBilinearBackClipFunc[0](src.px.data(), d.px.data(), src.step(), d.step(), 0, 0, 8, 8, c, 0, 0, 63, 7, 63, 7, work.data());
      else
        ovk::ownpi_WarpBilinearBackRowFunc[1](src.px.data(), d.px.data(), src.step(), d.step(), 0, 0, 8, 8, c, 63, 7, work.data());
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(d.at(x, y, 0), src.at((1 + y) * x, y, 0)) << interp << " " << x << "," << y;
    }
  }
  // Row 0, xs = x + 0.5: ties go to the even column (0, 2, 2, 4, 4); the
  // origin enters the map (x0 = 1 samples 2, 2, 4, 4, 6).
  {
    const double c[8] = {0, 1, 0, 0.5, 0, 0, 0, 0};
    for (int x0 : {0, 1}) {
      std::uint8_t d[5] = {};
      ovk::ownpi_WarpBilinearBackClipFunc[0](src.px.data(), d, src.step(), 5, x0, 0, 5, 1, c, 0, 0, 63, 7, 63, 7, work.data());
      const int want[2][5] = {{0, 2, 2, 4, 4}, {2, 2, 4, 4, 6}};
      for (int j = 0; j < 5; ++j) EXPECT_EQ(d[j], want[x0][j]) << x0 << " " << j;
    }
  }
  // The column step changes from row to row with an xy term; clip pixels
  // outside [xMin, xMax] keep their values, those on xMax are written.
  {
    const double c[8] = {1, 1, 0, 0, 0, 0, 1, 0};
    Img<std::uint8_t> d(8, 3, 1);
    std::memset(d.px.data(), 200, d.px.size());
    ovk::ownpi_WarpBilinearBackClipFunc[1](src.px.data(), d.px.data(), src.step(), d.step(), 0, 0, 8, 3, c, 1, 0, 6, 7, 63, 7, work.data());
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 8; ++x) {
        const int xs = (1 + y) * x;
        EXPECT_EQ(d.at(x, y, 0), xs >= 1 && xs <= 6 ? src.at(xs, y, 0) : 200) << x << "," << y;
      }
  }
  // Height 0 and width 0 write nothing.
  {
    const double c[8] = {0, 1, 0, 0, 0, 0, 1, 0};
    std::uint8_t d[16];
    std::memset(d, 9, sizeof d);
    for (int i = 0; i < 3; ++i) {
      ovk::ownpi_WarpBilinearBackClipFunc[i](src.px.data(), d, src.step(), 4, 0, 0, 4, 0, c, 0, 0, 63, 7, 63, 7, work.data());
      ovk::ownpi_WarpBilinearBackClipFunc[i](src.px.data(), d, src.step(), 4, 0, 0, 0, 4, c, 0, 0, 63, 7, 63, 7, work.data());
    }
    ovk::ownpi_WarpBilinearBackRowFunc[2](src.px.data(), d, src.step(), 4, 0, 0, 0, 4, c, 63, 7, work.data());
    for (std::uint8_t v : d) EXPECT_EQ(v, 9);
  }
}

}  // namespace
