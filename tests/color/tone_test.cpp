// Tone maps: worked values, the two scales against a plain model over rows
// of every tail length, negative and NaN samples, cleared and untouched
// destinations, in place, and the errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "ovkcc.h"

namespace {

using Fn = StatusCode (*)(const float*, int, uint8_t*, int, ImageSize);

std::vector<uint8_t> map(Fn f, const std::vector<float>& s, int w, StatusCode want = StatusOk, uint8_t fill = 0xAA) {
  const int h = int(s.size()) / w;
  std::vector<uint8_t> d(s.size(), fill);
  EXPECT_EQ(f(s.data(), 4 * w, d.data(), w, {w, h}), want);
  return d;
}

TEST(ToneMap, WorkedValues) {
  EXPECT_EQ(map(ovkiToneMapLinear_32f8u_C1R, {0, 40}, 2)[1], 255);
  EXPECT_EQ(map(ovkiToneMapLinear_32f8u_C1R, {0, 41}, 2)[1], 254);
  EXPECT_EQ(map(ovkiToneMapLinear_32f8u_C1R, {50, 100}, 2)[0], 127);
  EXPECT_EQ(map(ovkiToneMapMean_32f8u_C1R, {1, 1, 1}, 3), (std::vector<uint8_t>{127, 127, 127}));
  EXPECT_EQ(map(ovkiToneMapMean_32f8u_C1R, {0, 1}, 2), (std::vector<uint8_t>{0, 255}));
  // Ten times the mean saturates; a negative sample under a positive mean
  // gives 0, in both maps (the linear map bounds it too).
  EXPECT_EQ(map(ovkiToneMapMean_32f8u_C1R, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10)[0], 255);
  EXPECT_EQ(map(ovkiToneMapMean_32f8u_C1R, {-1, 3}, 2)[0], 0);
  EXPECT_EQ(map(ovkiToneMapLinear_32f8u_C1R, {-1, 3}, 2)[0], 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(map(ovkiToneMapLinear_32f8u_C1R, {nan, 2, 1}, 3)[0], 0);
  EXPECT_EQ(map(ovkiToneMapMean_32f8u_C1R, {1, 2, 3, nan, 1, 1, 1, 1, 1}, 9)[3], 0);
  // An infinite maximum: k = 0, every sample 0.
  EXPECT_EQ(map(ovkiToneMapLinear_32f8u_C1R, {INFINITY, 2, 1}, 3), (std::vector<uint8_t>{0, 0, 0}));
}

TEST(ToneMap, ClearedOrUntouched) {
  for (Fn f : {ovkiToneMapLinear_32f8u_C1R, ovkiToneMapMean_32f8u_C1R}) {
    EXPECT_EQ(map(f, {0, 0, 0, 0}, 2), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(map(f, {1e-39f, 0, 0, 0}, 2), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(map(f, {-1, -2, -3, -4}, 2, StatusNothingToDo), std::vector<uint8_t>(4, 0xAA));
  }
  // A negative mean with a positive maximum: only the mean map declines.
  EXPECT_EQ(map(ovkiToneMapMean_32f8u_C1R, {-5, 1}, 2, StatusNothingToDo), std::vector<uint8_t>(2, 0xAA));
}

// Rows of every length around the vector step, an odd destination step,
// against the model; in place gives the same bytes.
TEST(ToneMap, RowsMatchTheModel) {
  for (int w = 1; w <= 19; ++w) {
    const int h = 3, n = w * h;
    std::vector<float> s(n);
    for (int i = 0; i < n; ++i) s[i] = float((i * 37) % 101) * 0.173f - 1.0f;
    float mx = s[0];
    double sum = 0;
    for (float v : s) mx = std::max(mx, v), sum += v;
    const float k = 1.0f / mx;
    const float km = float(127.5 / (sum / n));
    const int ds = w + 3;
    for (int which = 0; which < 2; ++which) {
      std::vector<uint8_t> d(size_t(ds) * h, 0xEE);
      Fn f = which ? ovkiToneMapMean_32f8u_C1R : ovkiToneMapLinear_32f8u_C1R;
      ASSERT_EQ(f(s.data(), 4 * w, d.data(), ds, {w, h}), StatusOk);
      std::vector<float> ip = s;
      ASSERT_EQ(f(ip.data(), 4 * w, reinterpret_cast<uint8_t*>(ip.data()), 4 * w, {w, h}), StatusOk);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const float v = which ? s[y * w + x] * km : (s[y * w + x] * 255.0f) * k;
          const int e = v > 0 ? int(std::min(v, 255.0f)) : 0;
          ASSERT_EQ(d[y * ds + x], e) << which << " w " << w << " " << x;
          ASSERT_EQ(reinterpret_cast<uint8_t*>(ip.data())[y * 4 * w + x], e);
        }
        for (int x = w; x < ds; ++x) ASSERT_EQ(d[y * ds + x], 0xEE);
      }
    }
  }
}

TEST(ToneMap, ArgumentErrorsWriteNothing) {
  float s[2] = {1, 2};
  uint8_t d[2] = {7, 7};
  for (Fn f : {ovkiToneMapLinear_32f8u_C1R, ovkiToneMapMean_32f8u_C1R}) {
    EXPECT_EQ(f(nullptr, 8, d, 2, {0, 1}), StatusNullPointer);
    EXPECT_EQ(f(s, 8, nullptr, 2, {2, 1}), StatusNullPointer);
    EXPECT_EQ(f(s, 8, d, 2, {2, 0}), StatusBadSize);
    EXPECT_EQ(f(s, 8, d, 2, {-1, 1}), StatusBadSize);
  }
  EXPECT_EQ(d[0], 7);
  EXPECT_EQ(d[1], 7);
}

}  // namespace
