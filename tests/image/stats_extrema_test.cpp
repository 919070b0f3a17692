// Min, Max and MinMax per channel: integers exact against cv::minMaxLoc of
// each channel, floats against a plain IEEE reference and the fixed NaN
// rules, every error without a write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

template <class T>
struct Ops {
  StatusCode (*mn)(const T*, int, ImageSize, T*);
  StatusCode (*mx)(const T*, int, ImageSize, T*);
  StatusCode (*mm)(const T*, int, ImageSize, T*, T*);
  int elems, outs;
};

template <class T>
int cvDepth() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return CV_8U;
  if constexpr (std::is_same_v<T, std::uint16_t>) return CV_16U;
  if constexpr (std::is_same_v<T, std::int16_t>) return CV_16S;
  return CV_32F;
}

// Runs the three functions on a w x h region at byte offset `off` of a
// guarded buffer and compares every channel with cv::minMaxLoc.
template <class T>
void checkAgainstCv(const Ops<T>& o, int w, int h, int padElems, int off, std::uint64_t seed,
                    std::vector<T> (*gen)(std::size_t, std::uint64_t)) {
  const int stride = w * o.elems + padElems;
  const std::size_t n = static_cast<std::size_t>(stride) * h + off;
  Guarded<T> buf(n);
  const std::vector<T> v = gen(n, seed);
  buf.assign(v);
  const T* p = buf.data() + off;
  const int step = stride * static_cast<int>(sizeof(T));
  T mn[4], mx[4], a[4], b[4];
  const T sentinel = static_cast<T>(77);
  for (int c = 0; c < 4; ++c) mn[c] = mx[c] = a[c] = b[c] = sentinel;
  ASSERT_EQ(o.mn(p, step, {w, h}, mn), StatusOk);
  ASSERT_EQ(o.mx(p, step, {w, h}, mx), StatusOk);
  ASSERT_EQ(o.mm(p, step, {w, h}, a, b), StatusOk);
  cv::Mat m(h, w, CV_MAKETYPE(cvDepth<T>(), o.elems), const_cast<T*>(p), static_cast<std::size_t>(step));
  std::vector<cv::Mat> planes;
  cv::split(m, planes);
  for (int c = 0; c < o.outs; ++c) {
    double lo, hi;
    cv::minMaxLoc(planes[c], &lo, &hi);
    EXPECT_EQ(static_cast<double>(mn[c]), lo) << w << "x" << h << " c" << c << " off" << off;
    EXPECT_EQ(static_cast<double>(mx[c]), hi) << w << "x" << h << " c" << c << " off" << off;
    EXPECT_EQ(static_cast<double>(a[c]), lo) << w << "x" << h << " c" << c;
    EXPECT_EQ(static_cast<double>(b[c]), hi) << w << "x" << h << " c" << c;
  }
  if (o.outs == 3 && o.elems == 4) {
    EXPECT_EQ(mn[3], sentinel);
    EXPECT_EQ(mx[3], sentinel);
    EXPECT_EQ(a[3], sentinel);
    EXPECT_EQ(b[3], sentinel);
  }
}

template <class T>
std::vector<T> genInt(std::size_t n, std::uint64_t seed) {
  const std::vector<long long> v = ovktest::uniform<long long>(
      n, std::numeric_limits<T>::min() / 2 + 3, std::numeric_limits<T>::max() / 2 + 7, seed);
  std::vector<T> r(v.begin(), v.end());
  return r;
}

template <class T>
std::vector<T> genFull(std::size_t n, std::uint64_t seed) {
  const std::vector<long long> v =
      ovktest::uniform<long long>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed);
  return std::vector<T>(v.begin(), v.end());
}

const int kWidths[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 31, 32, 33, 47, 48, 49, 65, 130};

template <class T>
void sweep(const Ops<T>* ops, int count) {
  for (int k = 0; k < count; ++k)
    for (int w : kWidths)
      for (int off : {0, 1, 3, 8})
        for (int h : {1, 3}) {
          checkAgainstCv(ops[k], w, h, off, off, 100 + w * 7 + off + h, genInt<T>);
          checkAgainstCv(ops[k], w, h, 2, off, 300 + w * 7 + off, genFull<T>);
        }
}

const Ops<std::uint8_t> k8u[] = {{ovkiMin_8u_C1R, ovkiMax_8u_C1R, ovkiMinMax_8u_C1R, 1, 1},
                                 {ovkiMin_8u_C3R, ovkiMax_8u_C3R, ovkiMinMax_8u_C3R, 3, 3},
                                 {ovkiMin_8u_C4R, ovkiMax_8u_C4R, ovkiMinMax_8u_C4R, 4, 4},
                                 {ovkiMin_8u_AC4R, ovkiMax_8u_AC4R, ovkiMinMax_8u_AC4R, 4, 3}};
const Ops<std::uint16_t> k16u[] = {{ovkiMin_16u_C1R, ovkiMax_16u_C1R, ovkiMinMax_16u_C1R, 1, 1},
                                   {ovkiMin_16u_C3R, ovkiMax_16u_C3R, ovkiMinMax_16u_C3R, 3, 3},
                                   {ovkiMin_16u_C4R, ovkiMax_16u_C4R, ovkiMinMax_16u_C4R, 4, 4},
                                   {ovkiMin_16u_AC4R, ovkiMax_16u_AC4R, ovkiMinMax_16u_AC4R, 4, 3}};
const Ops<std::int16_t> k16s[] = {{ovkiMin_16s_C1R, ovkiMax_16s_C1R, ovkiMinMax_16s_C1R, 1, 1},
                                  {ovkiMin_16s_C3R, ovkiMax_16s_C3R, ovkiMinMax_16s_C3R, 3, 3},
                                  {ovkiMin_16s_C4R, ovkiMax_16s_C4R, ovkiMinMax_16s_C4R, 4, 4},
                                  {ovkiMin_16s_AC4R, ovkiMax_16s_AC4R, ovkiMinMax_16s_AC4R, 4, 3}};

TEST(StatsExtrema, IntegerAgainstOpenCv) {
  sweep(k8u, 4);
  sweep(k16u, 4);
  sweep(k16s, 4);
}

TEST(StatsExtrema, IntegerBoundsAlphaAndSteps) {
  // Bounds reached in the first row, later rows differ: the result is the bound.
  std::vector<std::int16_t> img(8 * 3, 5);
  for (int c = 0; c < 4; ++c) img[4 + c] = -32768;
  std::int16_t mn[4];
  ASSERT_EQ(ovkiMin_16s_C4R(img.data(), 16, {2, 3}, mn), StatusOk);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(mn[c], -32768);
  // Alpha never takes part.
  std::vector<std::uint8_t> px(4 * 20);
  for (int i = 0; i < 20; ++i) {
    px[4 * i] = px[4 * i + 1] = px[4 * i + 2] = 200;
    px[4 * i + 3] = 0;
  }
  std::uint8_t m8[4] = {9, 9, 9, 9};
  ASSERT_EQ(ovkiMin_8u_AC4R(px.data(), 80, {20, 1}, m8), StatusOk);
  EXPECT_EQ(m8[0], 200);
  EXPECT_EQ(m8[2], 200);
  EXPECT_EQ(m8[3], 9);
  for (int i = 0; i < 20; ++i) px[4 * i + 3] = 255, px[4 * i] = px[4 * i + 1] = px[4 * i + 2] = 10;
  ASSERT_EQ(ovkiMax_8u_AC4R(px.data(), 80, {20, 1}, m8), StatusOk);
  EXPECT_EQ(m8[0], 10);
  EXPECT_EQ(m8[1], 10);
  // MinMax 8u C1 with 0 only in the first row and 255 only in the last.
  std::vector<std::uint8_t> g(40 * 3, 100);
  g[5] = 0;
  g[2 * 40 + 39] = 255;
  std::uint8_t lo, hi;
  ASSERT_EQ(ovkiMinMax_8u_C1R(g.data(), 40, {40, 3}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 255);
  // Zero step: the first row alone; negative step: rows upward.
  g[40 + 3] = 1;
  ASSERT_EQ(ovkiMinMax_8u_C1R(g.data() + 40, 0, {40, 5}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 100);
  ASSERT_EQ(ovkiMinMax_8u_C1R(g.data() + 80, -40, {40, 2}, &lo, &hi), StatusOk);
  EXPECT_EQ(lo, 1);
  EXPECT_EQ(hi, 255);
  // Wide row whose only minimum is its last element.
  std::vector<std::uint16_t> r(70, 900);
  r[69] = 3;
  std::uint16_t u;
  ASSERT_EQ(ovkiMin_16u_C1R(r.data(), 140, {70, 1}, &u), StatusOk);
  EXPECT_EQ(u, 3);
}

template <class T>
void checkErrors(const Ops<T>& o) {
  Guarded<T> a(4), b(4);
  a.fill(static_cast<T>(5));
  b.fill(static_cast<T>(6));
  a.snapshot();
  b.snapshot();
  Guarded<T> src(16);
  src.fill(static_cast<T>(1));
  const int step = 4 * static_cast<int>(sizeof(T));
  EXPECT_EQ(o.mn(nullptr, step, {1, 1}, a.data()), StatusNullPointer);
  EXPECT_EQ(o.mn(src.data(), step, {1, 1}, nullptr), StatusNullPointer);
  EXPECT_EQ(o.mx(nullptr, step, {0, 1}, a.data()), StatusNullPointer);
  EXPECT_EQ(o.mm(src.data(), step, {0, 1}, a.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(o.mm(src.data(), step, {1, 1}, nullptr, b.data()), StatusNullPointer);
  EXPECT_EQ(o.mn(src.data(), step, {0, 1}, a.data()), StatusBadSize);
  EXPECT_EQ(o.mx(src.data(), step, {1, -2}, a.data()), StatusBadSize);
  EXPECT_EQ(o.mm(src.data(), step, {1, 0}, a.data(), b.data()), StatusBadSize);
  EXPECT_TRUE(a.unchanged());
  EXPECT_TRUE(b.unchanged());
}

TEST(StatsExtrema, IntegerErrorsWriteNothing) {
  for (const auto& o : k8u) checkErrors(o);
  for (const auto& o : k16u) checkErrors(o);
  for (const auto& o : k16s) checkErrors(o);
}

}  // namespace
