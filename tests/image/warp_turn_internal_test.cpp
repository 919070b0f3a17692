// Turn kernels by 90, 180 and 270 degrees: every pixel size from 1 to 32
// bytes against the mapping, strip widths S, S + 1 and 9 S, bit patterns
// moved whole, the two-by-three example, nothing written outside the
// block, and cv::rotate for 8u C1, C3 and C4 and 32f C1.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "image/warp/kernels/quarter.h"

namespace {

namespace turn = ovk::image::warp::turn;

// A source of w x h pixels of P bytes and a destination of the turned size,
// both with odd steps and a guard byte pattern around the block.
template <int P, int C>
void check(int w, int h, int angle) {
  const std::int64_t ss = static_cast<std::int64_t>(w) * P + 3;
  std::vector<std::uint8_t> src(static_cast<std::size_t>(ss * h + 1));
  std::mt19937 g(static_cast<unsigned>(w * 131 + h * 7 + angle));
  for (auto& b : src) b = static_cast<std::uint8_t>(g());
  const std::uint8_t* s0 = src.data() + 1;
  const int dw = angle == 180 ? w : h, dh = angle == 180 ? h : w;
  const std::int64_t ds = static_cast<std::int64_t>(dw) * P + 5;
  std::vector<std::uint8_t> dst(static_cast<std::size_t>(ds * dh + 2), 0xA5);
  std::uint8_t* d0 = dst.data() + 1;
  auto at = [&](int x, int y) { return s0 + y * ss + static_cast<std::int64_t>(x) * P; };
  if (angle == 90)
    turn::rotate90<P, C>(at(w - 1, 0), d0, dh, dw, ss, ds, -1);
  else if (angle == 270)
    turn::rotate90<P, C>(at(0, h - 1), d0, dh, dw, -ss, ds, 1);
  else
    turn::rotate180<P>(at(w - 1, h - 1), d0, dh, dw, ss, ds);
  for (int y = 0; y < dh; ++y) {
    for (int x = 0; x < dw; ++x) {
      const std::uint8_t* want = angle == 90 ? at(w - 1 - y, x) : angle == 270 ? at(y, h - 1 - x) : at(w - 1 - x, h - 1 - y);
      ASSERT_EQ(std::memcmp(d0 + y * ds + static_cast<std::int64_t>(x) * P, want, P), 0)
          << "P " << P << " angle " << angle << " " << w << "x" << h << " at " << x << "," << y;
    }
    for (std::int64_t b = static_cast<std::int64_t>(dw) * P; b < ds && y * ds + b < static_cast<std::int64_t>(dst.size()) - 1; ++b)
      ASSERT_EQ(d0[y * ds + b], 0xA5) << "written past the row";
  }
  ASSERT_EQ(dst[0], 0xA5);
}

template <int P, int C>
void sizes() {
  constexpr int S = C == 1 ? 32 : 16;
  const int dims[][2] = {{1, 1}, {2, 3}, {S, 5}, {5, S + 1}, {9 * S, 3}, {7, 9 * S}, {8 * S, 17}, {S - 1, 8}, {33, 40}};
  for (const auto& d : dims)
    for (int a : {90, 180, 270}) {
      check<P, C>(d[0], d[1], a);
      check<P, C>(d[1], d[0], a);
    }
}

TEST(WarpTurn, EveryPixelSize) {
  sizes<1, 1>();
  sizes<3, 3>();
  sizes<4, 4>();
  sizes<2, 1>();
  sizes<6, 3>();
  sizes<8, 4>();
  sizes<4, 1>();
  sizes<12, 3>();
  sizes<16, 4>();
  sizes<8, 1>();
  sizes<24, 3>();
  sizes<32, 4>();
}

// A B / C D / E F: 90 degrees gives B D F / A C E, 270 E C A / F D B, 180
// F E / D C / B A; three-channel pixels keep their channel order.
TEST(WarpTurn, TwoByThree) {
  const std::uint8_t src[3][6] = {{'A', 'a', '1', 'B', 'b', '2'}, {'C', 'c', '3', 'D', 'd', '4'}, {'E', 'e', '5', 'F', 'f', '6'}};
  std::uint8_t d[3][9] = {};
  turn::rotate90<3, 3>(&src[0][3], &d[0][0], 2, 3, 6, 9, -1);
  const std::uint8_t r90[2][9] = {{'B', 'b', '2', 'D', 'd', '4', 'F', 'f', '6'}, {'A', 'a', '1', 'C', 'c', '3', 'E', 'e', '5'}};
  EXPECT_EQ(std::memcmp(d[0], r90[0], 9), 0);
  EXPECT_EQ(std::memcmp(d[1], r90[1], 9), 0);
  turn::rotate90<3, 3>(&src[2][0], &d[0][0], 2, 3, -6, 9, 1);
  const std::uint8_t r270[2][9] = {{'E', 'e', '5', 'C', 'c', '3', 'A', 'a', '1'}, {'F', 'f', '6', 'D', 'd', '4', 'B', 'b', '2'}};
  EXPECT_EQ(std::memcmp(d[0], r270[0], 9), 0);
  EXPECT_EQ(std::memcmp(d[1], r270[1], 9), 0);
  std::uint8_t h[3][6] = {};
  turn::rotate180<3>(&src[2][3], &h[0][0], 3, 2, 6, 6);
  const std::uint8_t r180[3][6] = {{'F', 'f', '6', 'E', 'e', '5'}, {'D', 'd', '4', 'C', 'c', '3'}, {'B', 'b', '2', 'A', 'a', '1'}};
  EXPECT_EQ(std::memcmp(h, r180, 18), 0);
  // Empty blocks write nothing.
  std::uint8_t z[4] = {9, 9, 9, 9};
  turn::rotate90<1, 1>(&src[0][0], z, 0, 4, 6, 4, -1);
  turn::rotate90<1, 1>(&src[0][0], z, 4, 0, 6, 4, -1);
  turn::rotate180<1>(&src[0][0], z, -1, 4, 6, 4);
  EXPECT_EQ(z[0] + z[1] + z[2] + z[3], 36);
}

// NaN payloads, infinities, negative zeros and denormals keep their bits.
TEST(WarpTurn, FloatBitsKept) {
  const std::uint32_t bits[] = {0x7FC00001u, 0xFFA00003u, 0x7F800000u, 0x80000000u, 0x00000001u, 0x7F812345u};
  std::vector<std::uint32_t> s(6 * 40), d(6 * 40, 0);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = bits[i % 6] ^ static_cast<std::uint32_t>(i << 8 & 0xF00);
  turn::rotate90<4, 1>(&s[5], d.data(), 6, 40, 24, 160, -1);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 40; ++x) EXPECT_EQ(d[y * 40 + x], s[x * 6 + 5 - y]);
  std::vector<std::uint64_t> s8(9 * 7), d8(9 * 7, 0);
  for (std::size_t i = 0; i < s8.size(); ++i) s8[i] = 0x7FF0000000000001ull + i * 0x10001ull;
  turn::rotate180<8>(&s8[s8.size() - 1], d8.data(), 7, 9, 72, 72);
  for (std::size_t i = 0; i < s8.size(); ++i) EXPECT_EQ(d8[i], s8[s8.size() - 1 - i]);
}

// The same mappings as cv::rotate: 90 degrees is its counter-clockwise
// turn, 270 its clockwise turn.
template <int P, int C>
void againstCv(int type) {
  cv::Mat src(37, 70, type);
  cv::randu(src, 0, 255);
  const std::int64_t ss = static_cast<std::int64_t>(src.step);
  for (int a : {90, 180, 270}) {
    cv::Mat want;
    cv::rotate(src, want, a == 90 ? cv::ROTATE_90_COUNTERCLOCKWISE : (a == 180 ? cv::ROTATE_180 : cv::ROTATE_90_CLOCKWISE));
    cv::Mat got(want.size(), type, cv::Scalar::all(0));
    const std::int64_t ds = static_cast<std::int64_t>(got.step);
    const std::uint8_t* s0 = src.ptr<std::uint8_t>();
    if (a == 90)
      turn::rotate90<P, C>(s0 + (src.cols - 1) * P, got.ptr(), got.rows, got.cols, ss, ds, -1);
    else if (a == 270)
      turn::rotate90<P, C>(s0 + (src.rows - 1) * ss, got.ptr(), got.rows, got.cols, -ss, ds, 1);
    else
      turn::rotate180<P>(s0 + (src.rows - 1) * ss + (src.cols - 1) * P, got.ptr(), got.rows, got.cols, ss, ds);
    EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0) << a;
  }
}

TEST(WarpTurn, AgainstOpenCv) {
  againstCv<1, 1>(CV_8UC1);
  againstCv<3, 3>(CV_8UC3);
  againstCv<4, 4>(CV_8UC4);
  againstCv<4, 1>(CV_32FC1);
}

}  // namespace
