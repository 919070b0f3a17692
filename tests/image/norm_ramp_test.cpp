// Ramp images: the horizontal rows equal the slope generator's row in every
// row, vertical and product values their fused formula with the conversion
// (halves away from zero, saturation), layouts and alpha, element-rounded
// steps, the AC4 runs, an unknown axis, and the checks in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ovki.h"
#include "ovks.h"

namespace {

template <class T>
using RampFn = StatusCode (*)(T*, int, ImageSize, float, float, RampAxis);

template <class T>
T modelConvert(float v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    if (v >= 32766.5f) return 32767;
    if (v < -32768.0f) return -32768;
    return static_cast<T>(std::trunc(v > 0 ? v + 0.5f : v - 0.5f));
  } else {
    const float top = sizeof(T) == 1 ? 254.5f : 65534.5f;
    if (v >= top) return sizeof(T) == 1 ? 255 : 65535;
    if (v < 0) return 0;
    return static_cast<T>(std::trunc(v + 0.5f));
  }
}

void slope(std::uint8_t* p, int n, float o, float s) { ovksVectorSlope_8u(p, n, o, s); }
void slope(std::uint16_t* p, int n, float o, float s) { ovksVectorSlope_16u(p, n, o, s); }
void slope(std::int16_t* p, int n, float o, float s) { ovksVectorSlope_16s(p, n, o, s); }
void slope(float* p, int n, float o, float s) { ovksVectorSlope_32f(p, n, o, s); }

template <class T>
bool same(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// elems: elements per pixel; written: elements receiving the value.
template <class T>
void check(RampFn<T> f, int elems, int written) {
  const int w = 300, h = 5, extraBytes = static_cast<int>(sizeof(T)) + 3;  // step not a multiple of the size
  const int step = w * elems * static_cast<int>(sizeof(T)) + extraBytes;
  const int rowElems = step / static_cast<int>(sizeof(T));
  for (RampAxis axis : {RampHorizontal, RampVertical, RampBoth})
    for (auto [o, s] : {std::pair{1.25f, 0.75f}, std::pair{-3.0f, 0.1f}, std::pair{200.0f, -1.5f}}) {
      std::vector<T> img(static_cast<size_t>(rowElems) * h + 1, static_cast<T>(77));
      ASSERT_EQ(f(img.data(), step, {w, h}, o, s, axis), StatusOk);
      std::vector<T> gen(w);
      slope(gen.data(), w, o, s);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          T want;
          if (axis == RampHorizontal) {
            if (elems == 4 && written == 3 && x >= 256) {
              // AC4 runs of 256 32f (512 16-bit, 1024 8u) elements restart the generator.
              const int run = 1024 / static_cast<int>(sizeof(T));
              std::vector<T> g2(w);
              slope(g2.data(), w - x / run * run, std::fma(s, static_cast<float>(x / run * run), o), s);
              want = x >= run ? g2[x - x / run * run] : gen[x];
            } else {
              want = gen[x];
            }
          } else {
            const float p = axis == RampVertical ? static_cast<float>(y) : static_cast<float>(static_cast<std::uint32_t>(x) * y);
            want = modelConvert<T>(std::fma(s, p, o));
          }
          for (int c = 0; c < elems; ++c) {
            const T got = img[static_cast<size_t>(y) * rowElems + x * elems + c];
            ASSERT_TRUE(same(got, c < written ? want : static_cast<T>(77)))
                << "axis " << axis << " " << x << "," << y << " ch " << c << " got " << double(got) << " want " << double(want);
          }
        }
    }
  // Unknown axis: nothing written, 0.
  std::vector<T> img(static_cast<size_t>(rowElems) * h, static_cast<T>(5));
  EXPECT_EQ(f(img.data(), step, {w, h}, 1.0f, 1.0f, 3), StatusOk);
  EXPECT_EQ(f(img.data(), step, {w, h}, 1.0f, 1.0f, -1), StatusOk);
  for (T v : img) ASSERT_EQ(v, static_cast<T>(5));
  // Checks: null first, step before size, nothing written.
  EXPECT_EQ(f(nullptr, 0, {0, 0}, 0, 0, 0), StatusNullPointer);
  EXPECT_EQ(f(img.data(), 0, {0, 1}, 0, 0, 0), StatusBadStep);
  EXPECT_EQ(f(img.data(), step, {w, 0}, 0, 0, 0), StatusBadSize);
  EXPECT_EQ(f(img.data(), step, {0, h}, 0, 0, 0), StatusBadSize);
  for (T v : img) ASSERT_EQ(v, static_cast<T>(5));
  // One-row horizontal ramp: row 0 only (AC4 still returns 0).
  EXPECT_EQ(f(img.data(), step, {w, 1}, 1.0f, 1.0f, RampHorizontal), StatusOk);
  EXPECT_EQ(img[rowElems], static_cast<T>(5));
}

TEST(NormRamp, AllMembers) {
  check<std::uint8_t>(ovkiImageRamp_8u_C1R, 1, 1);
  check<std::uint8_t>(ovkiImageRamp_8u_C3R, 3, 3);
  check<std::uint8_t>(ovkiImageRamp_8u_C4R, 4, 4);
  check<std::uint8_t>(ovkiImageRamp_8u_AC4R, 4, 3);
  check<std::uint16_t>(ovkiImageRamp_16u_C1R, 1, 1);
  check<std::uint16_t>(ovkiImageRamp_16u_C3R, 3, 3);
  check<std::uint16_t>(ovkiImageRamp_16u_C4R, 4, 4);
  check<std::uint16_t>(ovkiImageRamp_16u_AC4R, 4, 3);
  check<std::int16_t>(ovkiImageRamp_16s_C1R, 1, 1);
  check<std::int16_t>(ovkiImageRamp_16s_C3R, 3, 3);
  check<std::int16_t>(ovkiImageRamp_16s_C4R, 4, 4);
  check<std::int16_t>(ovkiImageRamp_16s_AC4R, 4, 3);
  check<float>(ovkiImageRamp_32f_C1R, 1, 1);
  check<float>(ovkiImageRamp_32f_C3R, 3, 3);
  check<float>(ovkiImageRamp_32f_C4R, 4, 4);
  check<float>(ovkiImageRamp_32f_AC4R, 4, 3);
}

TEST(NormRamp, FixedValues) {
  // 8u, offset 0.5, slope 1: horizontal ties to even, vertical halves up.
  std::uint8_t row[6], col[6];
  ASSERT_EQ(ovkiImageRamp_8u_C1R(row, 6, {6, 1}, 0.5f, 1.0f, RampHorizontal), StatusOk);
  ASSERT_EQ(ovkiImageRamp_8u_C1R(col, 1, {1, 6}, 0.5f, 1.0f, RampVertical), StatusOk);
  const std::uint8_t h[6] = {0, 2, 2, 4, 4, 6}, v[6] = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(row[i], h[i]);
    EXPECT_EQ(col[i], v[i]);
  }
  // Slope 0, vertical: the conversion table.
  const struct {
    float o;
    int want;
  } b8[] = {{254.5f, 255}, {254.4f, 254}, {-0.3f, 0}, {300.0f, 255}}, s16[] = {{2.5f, 3}, {-2.5f, -3}, {-32768.7f, -32768}, {40000.0f, 32767}},
    u16[] = {{65534.5f, 65535}, {-1.0f, 0}};
  for (auto c : b8) {
    std::uint8_t d = 9;
    ovkiImageRamp_8u_C1R(&d, 1, {1, 1}, c.o, 0.0f, RampVertical);
    EXPECT_EQ(d, c.want) << c.o;
  }
  for (auto c : s16) {
    std::int16_t d = 9;
    ovkiImageRamp_16s_C1R(&d, 2, {1, 1}, c.o, 0.0f, RampVertical);
    EXPECT_EQ(d, c.want) << c.o;
  }
  for (auto c : u16) {
    std::uint16_t d = 9;
    ovkiImageRamp_16u_C1R(&d, 2, {1, 1}, c.o, 0.0f, RampVertical);
    EXPECT_EQ(d, c.want) << c.o;
  }
  // Slope 0 horizontal 8u: the generator's constant fill rounds halves away.
  std::uint8_t ones[5];
  ovkiImageRamp_8u_C1R(ones, 5, {5, 1}, 0.5f, 0.0f, RampHorizontal);
  for (auto o : ones) EXPECT_EQ(o, 1);
}

}  // namespace
