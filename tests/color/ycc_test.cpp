// RGB and YCC: the worked values of every element type, the 8u fixed point
// against a plain model over the RGB cube (every column of a row), alpha
// rules, in-place conversion, the rounding mode of 16s and the errors.
#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "ovkcc.h"

namespace {

// Calls the conversion functions through one shared pointer shape (source, byte step, destination,
// byte step, size) and checks their output against fixed numbers or against fwd8 and inv8, integer
// models built on shifts that round down. Tables of single pixels go through expectPixels, which
// uses run to convert a one-row image; tests of alpha, in-place calls and errors set up their own
// buffers. Where a test must tell a written sample from an untouched one, the destination starts
// out with a marker value. The tests share no data, but the 16s one changes the floating-point
// rounding mode while it runs.
template <class T>
using Fn = StatusCode (*)(const T*, int, T*, int, ImageSize);

// Treats src as one row of size / kCh pixels and passes the whole vector's byte length as both
// steps. A bad status is only recorded, so the caller still gets dst back, holding fill wherever
// nothing was written.
template <class T, int kCh = 3>
std::vector<T> run(Fn<T> f, const std::vector<T>& src, T fill = T(0)) {
  const int w = static_cast<int>(src.size() / kCh);
  std::vector<T> dst(src.size(), fill);
  EXPECT_EQ(f(src.data(), int(src.size() * sizeof(T)), dst.data(), int(dst.size() * sizeof(T)), {w, 1}), StatusOk);
  return dst;
}

// Each case holds three input samples followed by the three expected outputs.
template <class T>
void expectPixels(Fn<T> f, std::vector<std::array<T, 6>> cases) {
  for (const auto& c : cases) {
    const auto d = run<T>(f, {c[0], c[1], c[2]});
    EXPECT_EQ(d[0], c[3]);
    EXPECT_EQ(d[1], c[4]);
    // Unary plus promotes uint8_t to int, so a failure prints numbers instead of characters.
    EXPECT_EQ(d[2], c[5]) << +c[0] << " " << +c[1] << " " << +c[2];
  }
}

int fl(int a, int n) { return a >> n; }  // arithmetic shift = floor
// The shift must floor, not truncate. For red (255, 0, 0), s is -1248990 >> 10 = -1220, then -1220
// * 1789 >> 16 = -34, and adding 156 gives the 122 listed in WorkedValues. No clamp is needed,
// because 8-bit input keeps all three results within 0 to 255.
std::array<int, 3> fwd8(int r, int g, int b) {
  const int t = fl(4898 * r + 9617 * g + 1867 * b, 10), s = fl(14517 * b - 4898 * r - 9617 * g, 10),
            u = fl(11486 * r - 9617 * g - 1867 * b, 10);
  return {fl(t * 2921, 16), fl(s * 1789, 16) + 156, fl(u * 2178, 16) + 137};
}
int cl(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
// The constants cancel at neutral chroma: 7460 * 137 = 1022020 and 9084 * 156 = 1417104. So (181,
// 156, 137) leaves 5564 * 181 >> 12 = 245 in r and b, and green agrees because 89024 is 16 * 5564.
std::array<int, 3> inv8(int y, int c1, int c2) {
  const int r = fl(5564 * y + 7460 * c2 - 1022020, 12), b = fl(5564 * y + 9084 * c1 - 1417104, 12);
  // Green takes its chroma terms already floored to 8 fewer bits, so folding p and q into one
  // exact sum could change the result. For (0, 0, 0), p = -3993 and q = -5536, which gives
  // 12716996 >> 16 = 194.
  const int p = fl(7460 * c2 - 1022020, 8), q = fl(9084 * c1 - 1417104, 8);
  return {cl(r), cl(fl(89024 * y - 2084 * p - 794 * q, 16)), cl(b)};
}

TEST(Ycc, WorkedValues) {
  expectPixels<uint8_t>(ovkiRGBToYCC_8u_C3R, {{0, 0, 0, 0, 156, 137},
                                              {255, 255, 255, 181, 156, 137},
                                              {255, 0, 0, 54, 122, 232},
                                              {0, 255, 0, 106, 90, 57},
                                              {0, 0, 255, 20, 254, 121}});
  expectPixels<uint8_t>(ovkiYCCToRGB_8u_C3R, {{181, 156, 137, 245, 245, 245},
                                              {0, 156, 137, 0, 0, 0},
                                              {0, 0, 0, 0, 194, 0},
                                              {255, 255, 255, 255, 194, 255}});
  expectPixels<uint16_t>(ovkiRGBToYCC_16u_C3R, {{65535, 65535, 65535, 46744, 40092, 35209}, {0, 0, 0, 0, 40092, 35209}});
  expectPixels<uint16_t>(ovkiYCCToRGB_16u_C3R,
                         {{46744, 40092, 35209, 63497, 63497, 63497}, {0, 40092, 35209, 0, 0, 0}, {0, 0, 0, 0, 49894, 0}});
  expectPixels<int16_t>(ovkiRGBToYCC_16s_C3R, {{-32768, -32768, -32768, -32768, 7324, 2441},
                                               {0, 0, 0, -9396, 7324, 2441},
                                               {32767, 32767, 32767, 13976, 7324, 2441}});
  expectPixels<int16_t>(ovkiYCCToRGB_16s_C3R, {{13976, 7324, 2441, 30729, 30729, 30729}});
  // Inputs outside 0 to 1 go in on purpose; the third result, 1.5649, shows that the forward float
  // conversion does not saturate at 1.
  const auto f = run<float>(ovkiRGBToYCC_32f_C3R, {2.0f, -1.0f, 0.5f});
  EXPECT_NEAR(f[0], 0.0485, 1e-4);
  EXPECT_NEAR(f[1], 0.8005, 1e-4);
  EXPECT_NEAR(f[2], 1.5649, 1e-4);
  // Three pixels: the first must hit exactly 1 in two channels, the second exactly 0 in its first,
  // and a NaN in the first channel must come out as NaN, not as a bound.
  const auto g = run<float>(ovkiYCCToRGB_32f_C3R, {1, 1, 1, 0, 0, 0, NAN, 0.5f, 0.5f});
  EXPECT_EQ(g[0], 1.0f);
  EXPECT_NEAR(g[1], 0.7623, 1e-4);
  EXPECT_EQ(g[2], 1.0f);
  EXPECT_EQ(g[3], 0.0f);
  EXPECT_NEAR(g[4], 0.7613, 1e-4);
  EXPECT_TRUE(std::isnan(g[6]));
}

// Every RGB triple in every column of a 37-pixel row (the vector runs and
// the single pixels), both directions, C3 and AC4.
TEST(Ycc, EightBitMatchesThePlainModelOnTheCube) {
  const int w = 37;
  std::vector<uint8_t> s3(3 * w), s4(4 * w), d3(3 * w), d4(4 * w);
  for (int dir = 0; dir < 2; ++dir) {
    // 2^24 is not a multiple of 37, so the last row starts at 16777206, holds the final 10 triples
    // and is filled up by the mask with triples from 0 onwards.
    for (int v = 0; v < (1 << 24); v += w) {
      for (int i = 0; i < w; ++i) {
        const int x = (v + i) & 0xFFFFFF;
        for (int c = 0; c < 3; ++c) s3[3 * i + c] = s4[4 * i + c] = uint8_t(x >> (8 * c));
        // Source alpha 77 and destination fill 9 are both nonzero, so the 0 expected below can be
        // neither a copied nor an untouched byte.
        s4[4 * i + 3] = 77;
      }
      std::memset(d4.data(), 9, d4.size());
      if (dir == 0) {
        ASSERT_EQ(ovkiRGBToYCC_8u_C3R(s3.data(), 3 * w, d3.data(), 3 * w, {w, 1}), StatusOk);
        ASSERT_EQ(ovkiRGBToYCC_8u_AC4R(s4.data(), 4 * w, d4.data(), 4 * w, {w, 1}), StatusOk);
      } else {
        ASSERT_EQ(ovkiYCCToRGB_8u_C3R(s3.data(), 3 * w, d3.data(), 3 * w, {w, 1}), StatusOk);
        ASSERT_EQ(ovkiYCCToRGB_8u_AC4R(s4.data(), 4 * w, d4.data(), 4 * w, {w, 1}), StatusOk);
      }
      for (int i = 0; i < w; ++i) {
        const auto e = dir == 0 ? fwd8(s3[3 * i], s3[3 * i + 1], s3[3 * i + 2]) : inv8(s3[3 * i], s3[3 * i + 1], s3[3 * i + 2]);
        for (int c = 0; c < 3; ++c) {
          ASSERT_EQ(d3[3 * i + c], e[c]) << dir << " " << v + i;
          ASSERT_EQ(d4[4 * i + c], e[c]);
        }
        ASSERT_EQ(d4[4 * i + 3], 0);
      }
    }
  }
}

// AC4: which exports zero the fourth channel and which keep it; in place
// equals out of place.
TEST(Ycc, AlphaAndInPlace) {
  const int w = 9;
  std::vector<uint16_t> s16(4 * w);
  std::vector<float> sf(4 * w);
  // The products pass 65535 from i = 29 on and wrap. Values above 32767, from i = 15, turn
  // negative when check16s copies them to int16_t, so both signs get tested.
  for (int i = 0; i < 4 * w; ++i) s16[i] = uint16_t(i * 2311 + 17), sf[i] = float(i % 7) / 7.0f;
  auto check16 = [&](auto f, bool zero) {
    using T = std::remove_const_t<std::remove_pointer_t<decltype(&*s16.begin())>>;
    std::vector<T> d(4 * w, 1234);
    ASSERT_EQ(f(reinterpret_cast<const decltype(d.data())>(s16.data()), 8 * w, d.data(), 8 * w, ImageSize{w, 1}), StatusOk);
    std::vector<T> ip(s16.begin(), s16.end());
    ASSERT_EQ(f(ip.data(), 8 * w, ip.data(), 8 * w, ImageSize{w, 1}), StatusOk);
    for (int i = 0; i < w; ++i) {
      EXPECT_EQ(d[4 * i + 3], zero ? 0 : 1234);
      // Alpha is left out, since a function that keeps the fourth channel leaves 1234 in d but the
      // source value in ip.
      for (int c = 0; c < 3; ++c) EXPECT_EQ(ip[4 * i + c], d[4 * i + c]);
    }
  };
  check16(ovkiRGBToYCC_16u_AC4R, true);
  check16(ovkiYCCToRGB_16u_AC4R, true);
  auto check16s = [&](Fn<int16_t> f, bool zero) {
    std::vector<int16_t> src(s16.begin(), s16.end()), d(4 * w, 1234);
    ASSERT_EQ(f(src.data(), 8 * w, d.data(), 8 * w, {w, 1}), StatusOk);
    std::vector<int16_t> ip = src;
    ASSERT_EQ(f(ip.data(), 8 * w, ip.data(), 8 * w, {w, 1}), StatusOk);
    for (int i = 0; i < w; ++i) {
      EXPECT_EQ(d[4 * i + 3], zero ? 0 : 1234);
      for (int c = 0; c < 3; ++c) EXPECT_EQ(ip[4 * i + c], d[4 * i + c]);
    }
  };
  // The two 16s directions differ: forward keeps the destination's alpha, inverse zeroes it.
  check16s(ovkiRGBToYCC_16s_AC4R, false);
  check16s(ovkiYCCToRGB_16s_AC4R, true);
  for (auto f : {ovkiRGBToYCC_32f_AC4R, ovkiYCCToRGB_32f_AC4R}) {
    std::vector<float> d(4 * w, 5.0f);
    ASSERT_EQ(f(sf.data(), 16 * w, d.data(), 16 * w, {w, 1}), StatusOk);
    for (int i = 0; i < w; ++i) EXPECT_EQ(d[4 * i + 3], 5.0f);
  }
  std::vector<uint8_t> b(4 * 40);
  for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(i * 37);
  for (auto f : {ovkiRGBToYCC_8u_AC4R, ovkiYCCToRGB_8u_AC4R, ovkiRGBToYCC_8u_C3R, ovkiYCCToRGB_8u_C3R}) {
    std::vector<uint8_t> d(b.size()), ip = b;
    // The 160 bytes hold 40 four-channel pixels or 53 three-channel ones, which is 159 bytes.
    ASSERT_EQ(f(b.data(), 160, d.data(), 160, {40 * 4 / (f == ovkiRGBToYCC_8u_C3R || f == ovkiYCCToRGB_8u_C3R ? 3 : 4), 1}), StatusOk);
    ASSERT_EQ(f(ip.data(), 160, ip.data(), 160, {40 * 4 / (f == ovkiRGBToYCC_8u_C3R || f == ovkiYCCToRGB_8u_C3R ? 3 : 4), 1}), StatusOk);
    // Stops at 159 because the C3 calls do not cover the last byte, which stays 0 in d and 251 in
    // ip.
    EXPECT_EQ(std::memcmp(d.data(), ip.data(), 159), 0);
  }
}

// 16s forward: one rule for every column, the caller's rounding mode; the
// mode is left as the caller set it.
TEST(Ycc, SixteenSignedFollowsTheCallersModeInEveryColumn) {
  // Declared before the first fesetround so that its lifetime spans every mode change; the loop
  // itself never puts the mode back.
  ovktest::FpEnvGuard guard;
  const std::vector<int16_t> px = {1000, -2000, 3000};
  for (int mode : {FE_TONEAREST, FE_TOWARDZERO, FE_UPWARD}) {
    std::fesetround(mode);
    // Read after fesetround, so the later comparison is against the mode just set.
    const uint32_t before = ovktest::getMxcsr();
    std::vector<int16_t> src;
    for (int i = 0; i < 7; ++i) src.insert(src.end(), px.begin(), px.end());
    const auto d = run<int16_t>(ovkiRGBToYCC_16s_C3R, src);
    EXPECT_EQ(ovktest::getMxcsr(), before);
    // Column 0 is the reference. The seven pixels are identical, so any difference comes from the
    // column alone.
    for (int i = 1; i < 7; ++i)
      for (int c = 0; c < 3; ++c) EXPECT_EQ(d[3 * i + c], d[c]) << mode << " col " << i;
  }
}

TEST(Ycc, ArgumentErrorsWriteNothing) {
  uint8_t s[12] = {}, d[12];
  std::memset(d, 0x5A, sizeof d);
  // Null pointer and zero width together must report the null pointer, which fixes the order of
  // the two checks.
  EXPECT_EQ(ovkiRGBToYCC_8u_C3R(nullptr, 3, d, 3, {0, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiYCCToRGB_8u_AC4R(s, 4, nullptr, 4, {1, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiRGBToYCC_8u_C3R(s, 3, d, 3, {1, 0}), StatusBadSize);
  EXPECT_EQ(ovkiYCCToRGB_8u_C3R(s, 3, d, 3, {-1, 1}), StatusBadSize);
  float f[3] = {};
  EXPECT_EQ(ovkiRGBToYCC_32f_C3R(f, 12, reinterpret_cast<float*>(d), 12, {0, 0}), StatusBadSize);
  // Covers all 12 bytes, including those beyond the single pixel that most of the calls describe.
  for (uint8_t v : d) EXPECT_EQ(v, 0x5A);
}

}  // namespace
