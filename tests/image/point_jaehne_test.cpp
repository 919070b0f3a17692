// Jaehne test image: the fixed small images, exact symmetry, every type and
// layout against a plain model of the pattern (within the sine's accuracy),
// channels equal, AC4 alpha kept, and the check order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ovki.h"

namespace {

// Each generator writes into a byte buffer filled with 0x3C, and check then rebuilds the pattern
// pixel by pixel: distances from the centre give a sine, and mapped scales it to the sample type.
// The untouched fill value shows that alpha and the row padding were left alone. One test runs
// check over the functions with their channel codes, 5 standing for AC4; the other compares small
// images with stored values.
template <class T>
using Fn = StatusCode (*)(T*, int, ImageSize);

// Takes a sine in -1..1 to the sample range; 0 lands on 0.5, 0, 128 or 32768. For the unsigned
// types a sine of 1 would give 256 or 65536, one past the largest value, hence the clamp.
template <class T>
double mapped(double s) {
  if constexpr (std::is_same_v<T, float>) return 0.5 * s + 0.5;
  else if constexpr (std::is_same_v<T, int16_t>) return 16384 * s;
  else if constexpr (sizeof(T) == 1) return std::min(255.0, 128 * s + 128);
  else return std::min(65535.0, 32768 * s + 32768);
}

template <class T>
void check(Fn<T> f, int chans) {
  const int per = chans == 5 ? 4 : chans, written = chans == 5 ? 3 : chans;
  for (auto [W, H] : {std::pair{1, 1}, std::pair{4, 4}, std::pair{5, 3}, std::pair{1, 9}, std::pair{300, 7},
                      std::pair{9, 1}, std::pair{517, 4}}) {
    SCOPED_TRACE(testing::Message() << sizeof(T) << " ch " << chans << " " << W << "x" << H);
    // Five extra bytes put later rows of the wider types at addresses that are not a multiple of
    // the sample size, which is why at() copies bytes instead of dereferencing a T pointer.
    const int step = W * per * int(sizeof(T)) + 5;
    std::vector<uint8_t> buf(size_t(step) * H, 0x3C);
    const std::vector<uint8_t> b0 = buf;
    ASSERT_EQ(f(reinterpret_cast<T*>(buf.data()), step, {W, H}), StatusOk);
    auto at = [&](int x, int y, int c) {
      T v;
      std::memcpy(&v, &buf[size_t(y) * step + (size_t(x) * per + c) * sizeof(T)], sizeof(T));
      return v;
    };
    // The argument as the generator forms it in single precision; the sine
    // in double.
    const float cx = float(W - 1) * 0.5f, cy = float(H - 1) * 0.5f, P = 1.57079637050628662109375f, r = 1.0f / H;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // The far half is folded onto the near half, so mirrored pixels get identical distances.
        // For W = 5 the centre is 2 and columns 3 and 4 reuse 1 and 0, giving -2, -1, 0, -1, -2.
        const float dx = float(x < W / 2 + W % 2 ? x : W - 1 - x) - cx, dy = float(y < H / 2 + H % 2 ? y : H - 1 - y) - cy;
        // Keep the fma and the order of the products. At 300x7 the corner argument is about 5017,
        // where neighbouring floats lie about 0.0005 apart, so one different rounding can exceed
        // the float tolerance of 1e-5.
        const double s = std::sin(double((std::fma(dx, dx, dy * dy) * P) * r));
        const double tol = std::is_same_v<T, float> ? 1e-5 : 1.0;
        for (int c = 0; c < written; ++c) {
          ASSERT_NEAR(double(at(x, y, c)), mapped<T>(s), tol) << x << "," << y;
          ASSERT_EQ(at(x, y, c), at(x, y, 0));
          ASSERT_EQ(at(x, y, c), at(W - 1 - x, y, c));
          ASSERT_EQ(at(x, y, c), at(x, H - 1 - y, c));
        }
        if (chans == 5) {
          ASSERT_EQ(0, std::memcmp(&buf[size_t(y) * step + (size_t(x) * 4 + 3) * sizeof(T)],
                                   &b0[size_t(y) * step + (size_t(x) * 4 + 3) * sizeof(T)], sizeof(T)));
        }
      }
    for (int y = 0; y < H; ++y)
      for (int b = W * per * int(sizeof(T)); b < step; ++b) ASSERT_EQ(buf[size_t(y) * step + b], 0x3C);
  }
  T x[4];
  // The first two calls carry several errors at once, so they fix the order: pointer, then step,
  // then size.
  EXPECT_EQ(f(nullptr, 0, {0, 0}), StatusNullPointer);
  EXPECT_EQ(f(x, 0, {0, 0}), StatusBadStep);
  EXPECT_EQ(f(x, 16, {0, 1}), StatusBadSize);
}

TEST(Jaehne, EveryTypeAndLayout) {
  check<uint8_t>(ovkiImageJaehne_8u_C1R, 1);
  check<uint8_t>(ovkiImageJaehne_8u_C3R, 3);
  check<uint8_t>(ovkiImageJaehne_8u_C4R, 4);
  check<uint8_t>(ovkiImageJaehne_8u_AC4R, 5);
  check<uint16_t>(ovkiImageJaehne_16u_C1R, 1);
  check<uint16_t>(ovkiImageJaehne_16u_C3R, 3);
  check<uint16_t>(ovkiImageJaehne_16u_C4R, 4);
  check<uint16_t>(ovkiImageJaehne_16u_AC4R, 5);
  check<int16_t>(ovkiImageJaehne_16s_C1R, 1);
  check<int16_t>(ovkiImageJaehne_16s_C3R, 3);
  check<int16_t>(ovkiImageJaehne_16s_C4R, 4);
  check<int16_t>(ovkiImageJaehne_16s_AC4R, 5);
  check<float>(ovkiImageJaehne_32f_C1R, 1);
  check<float>(ovkiImageJaehne_32f_C3R, 3);
  check<float>(ovkiImageJaehne_32f_C4R, 4);
  check<float>(ovkiImageJaehne_32f_AC4R, 5);
}

TEST(Jaehne, FixedImages) {
  uint8_t a[16];
  ASSERT_EQ(ovkiImageJaehne_8u_C1R(a, 4, {4, 4}), StatusOk);
  // Corners: (2.25 + 2.25) * P / 4 = 1.767, whose sine 0.981 maps to 254. The inner four have 0.5
  // * P / 4 = 0.196 and map to 153.
  const uint8_t want4[16] = {254, 234, 234, 254, 234, 153, 153, 234, 234, 153, 153, 234, 254, 234, 234, 254};
  EXPECT_EQ(0, std::memcmp(a, want4, 16));
  uint8_t b[15];
  ASSERT_EQ(ovkiImageJaehne_8u_C1R(b, 5, {5, 3}), StatusOk);
  const uint8_t want53[15] = {192, 239, 192, 239, 192, 239, 192, 128, 192, 239, 192, 239, 192, 239, 192};
  EXPECT_EQ(0, std::memcmp(b, want53, 15));
  int16_t c[15];
  ASSERT_EQ(ovkiImageJaehne_16s_C1R(c, 10, {5, 3}), StatusOk);
  EXPECT_EQ(c[7], 0);
  // The corner is 2 columns and 1 row from the centre: 5 * P / 3 = 2.618, whose sine is 0.5, and
  // 16384 * 0.5 = 8192.
  EXPECT_EQ(c[0], 8192);
  EXPECT_EQ(c[1], 14189);
  float f;
  uint16_t u;
  ASSERT_EQ(ovkiImageJaehne_32f_C1R(&f, 4, {1, 1}), StatusOk);
  ASSERT_EQ(ovkiImageJaehne_16u_C1R(&u, 2, {1, 1}), StatusOk);
  // A single pixel is its own centre, so the sine is 0 and the middle of the range comes out.
  EXPECT_EQ(f, 0.5f);
  EXPECT_EQ(u, 32768);
}

}  // namespace
