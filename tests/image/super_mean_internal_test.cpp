// The exact 2x2 byte means: the 16-bit quarter rounding against its scalar
// rule over every sum it can meet (and the sixteenth rounding of the 4:1
// boxes likewise, with their tiles in every rounding mode), and the one- and four-channel 2:1 tiles
// against the exact block sums for every destination width up to 70 (vector
// blocks and scalar ends), odd source and destination addresses and steps,
// sums from 0 to 1020 with every residue, and the four rounding modes of
// the four-channel form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/fpenv.h"
#include "image/resize/supersample/kernels.h"
#include "ovki.h"

namespace {

using ovk::image::resize::super::quarterEven;
using ovk::image::resize::super::sixteenthEven;

int quarterRule(int s, std::uint32_t mode) {
  if (mode == 0) return (s + 1 + ((s >> 2) & 1)) >> 2;
  return mode == 0x4000u ? (s + 3) >> 2 : s >> 2;
}

// One whole-image tile of a super-sampling record.
StatusCode resize8u(int c, const std::uint8_t* src, int srcStep, ImageSize s, std::uint8_t* dst, int dstStep,
                    ImageSize d) {
  int specSize = 0, initSize = 0, bufSize = 0;
  if (ovkiResizeGetSize_8u(s, d, InterpSuper, 0, &specSize, &initSize) != StatusOk) return StatusFailed;
  std::vector<std::uint8_t> spec(static_cast<size_t>(specSize));
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  if (ovkiResizeSuperInit_8u(s, d, p) != StatusOk || ovkiResizeGetBufferSize_8u(p, d, c, &bufSize) != StatusOk)
    return StatusFailed;
  std::vector<std::uint8_t> buf(static_cast<size_t>(bufSize));
  return (c == 1 ? ovkiResizeSuper_8u_C1R : ovkiResizeSuper_8u_C4R)(src, srcStep, dst, dstStep, {0, 0}, d, p,
                                                                     buf.data());
}

// Resizes the whole sx:1 by sy:1 image of dw x dh destination pixels
// (source at off, srcStep) in the rounding mode and checks each pixel
// against rule(block sum, mode) and the bytes behind each row untouched.
template <class Rule>
::testing::AssertionResult boxesMatch(int c, int sx, int sy, std::uint32_t mode, const std::vector<std::uint8_t>& src,
                                      int off, int srcStep, int dw, int dh, Rule rule) {
  const int dstStep = dw * c + 5;
  std::vector<std::uint8_t> dst(static_cast<size_t>(off + dh * dstStep), 0xA5);
  StatusCode st;
  {
    ovktest::FpEnvGuard guard;
    ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | mode);
    st = resize8u(c, src.data() + off, srcStep, {sx * dw, sy * dh}, dst.data() + off, dstStep, {dw, dh});
  }
  if (st != StatusOk) return ::testing::AssertionFailure() << "status " << st;
  for (int y = 0; y < dh; ++y)
    for (int e = 0; e < dw * c; ++e) {
      const int x = e / c, ch = e % c;
      int s = 0;
      for (int k = 0; k < sy; ++k)
        for (int q = 0; q < sx; ++q) s += src[static_cast<size_t>(off + (sy * y + k) * srcStep + (sx * x + q) * c + ch)];
      const int got = dst[static_cast<size_t>(off + y * dstStep + e)];
      if (got != rule(s, mode))
        return ::testing::AssertionFailure() << "C" << c << " " << sx << ":" << sy << " mode " << mode << " width " << dw
                                             << " row " << y << " element " << e << ": " << got << " for sum " << s;
    }
  for (int y = 0; y < dh; ++y)
    for (int e = dw * c; e < dstStep && off + y * dstStep + e < static_cast<int>(dst.size()); ++e)
      if (dst[static_cast<size_t>(off + y * dstStep + e)] != 0xA5)
        return ::testing::AssertionFailure() << "written behind row " << y << " of width " << dw;
  return ::testing::AssertionSuccess();
}

TEST(ResizeSuperMean, QuarterEvenEverySum) {
  alignas(32) std::int16_t in[16], out[16];
  for (int base = 0; base < 32766; base += 16) {
    for (int k = 0; k < 16; ++k) in[k] = static_cast<std::int16_t>(base + k < 32766 ? base + k : 0);
    _mm256_store_si256(reinterpret_cast<__m256i*>(out),
                       quarterEven(_mm256_load_si256(reinterpret_cast<const __m256i*>(in))));
    for (int k = 0; k < 16; ++k) ASSERT_EQ(out[k], quarterRule(in[k], 0)) << in[k];
  }
}

// Every sum the 4:1 byte boxes meet (up to 16 times 255) and beyond: the
// integer rule, and the float path it stands in for (an exact sum times 1/16
// converted in the nearest-even mode).
TEST(ResizeSuperMean, SixteenthEvenEverySum) {
  alignas(32) std::int16_t in[16], out[16];
  for (int base = 0; base < 32752; base += 16) {
    for (int k = 0; k < 16; ++k) in[k] = static_cast<std::int16_t>(base + k);
    _mm256_store_si256(reinterpret_cast<__m256i*>(out),
                       sixteenthEven(_mm256_load_si256(reinterpret_cast<const __m256i*>(in))));
    for (int k = 0; k < 16; ++k) {
      const int s = in[k];
      ASSERT_EQ(out[k], (s + 7 + ((s >> 4) & 1)) >> 4) << s;
      ASSERT_EQ(out[k], _mm_cvtss_si32(_mm_set_ss(0.0625f * static_cast<float>(s)))) << s;
    }
  }
}

// 4:1 on both axes, one and four channels, in the four rounding modes: the
// nearest-even mode rounds the 16-bit sums in integers, the others keep the
// float conversion; both give the block sum over 16 rounded in the mode.
// Widths up to 70 reach the 32- and 8-pixel steps and their scalar ends.
TEST(ResizeSuperMean, Bytes4to1RoundingModes) {
  auto rule = [](int s, std::uint32_t mode) {
    if (mode == 0) return (s + 7 + ((s >> 4) & 1)) >> 4;
    return mode == 0x4000u ? (s + 15) >> 4 : s >> 4;
  };
  std::uint32_t seed = 12345;
  for (int c : {1, 4})
    for (std::uint32_t mode : {0x0000u, 0x2000u, 0x4000u, 0x6000u})
      for (int dw = 1; dw <= 70; dw += (dw < 40 ? 1 : 5)) {
        const int dh = 3, sw = 4 * dw, sh = 4 * dh;
        const int off = dw % 4 + 1, srcStep = sw * c + 3;
        std::vector<std::uint8_t> src(static_cast<size_t>(off + sh * srcStep));
        for (auto& v : src) v = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
        // Saturated blocks, and in the second block row blocks whose sums are
        // the ties 8, 24, 40 and 56 (one sample each).
        for (int x = 0; x < sw * c && x < 32; ++x)
          for (int k = 0; k < 4; ++k) src[static_cast<size_t>(off + k * srcStep + x)] = 255;
        for (int x = 0; x < sw * c && x < 256; ++x) {
          const int px = x / c;
          for (int k = 0; k < 4; ++k)
            src[static_cast<size_t>(off + (4 + k) * srcStep + x)] =
                static_cast<std::uint8_t>(k == 0 && px % 4 == 0 ? 8 + 16 * (px / 4 % 4) : 0);
        }
        ASSERT_TRUE(boxesMatch(c, 4, 4, mode, src, off, srcStep, dw, dh, rule));
      }
}

TEST(ResizeSuperMean, Bytes2to1EveryWidth) {
  for (int c : {1, 4}) {
    for (std::uint32_t mode : {0x0000u, 0x2000u, 0x4000u, 0x6000u}) {
      if (c == 1 && mode != 0) continue;  // one channel rounds half to even in every mode
      for (int dw = 1; dw <= 70; ++dw) {
        const int sw = 2 * dw, sh = 6, dh = 3;
        const int off = dw % 4 + 1, srcStep = sw * c + 3;
        std::vector<std::uint8_t> src(static_cast<size_t>(off + sh * srcStep));
        for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>((i * 37 + dw) % 256);
        // A run of saturated and empty blocks.
        for (int x = 0; x < sw * c && x < 16; ++x) src[off + x] = src[off + srcStep + x] = 255;
        for (int x = 0; x < sw * c && x < 16; ++x) src[off + 2 * srcStep + x] = src[off + 3 * srcStep + x] = 0;
        ASSERT_TRUE(boxesMatch(c, 2, 2, mode, src, off, srcStep, dw, dh, quarterRule));
      }
    }
  }
}

// One and four channels at 2:1 to 5:1 across and 2:1 to 5:1 down (2:1
// both ways excepted; one channel 4:1 also 64:1 down): the exact block sum times the single-precision reciprocal of
// the block area, rounded to nearest even.
TEST(ResizeSuperMean, BytesWholeRatios) {
  for (int c : {1, 4})
  for (int sx = 2; sx <= 5; ++sx)
    for (int sy = 2; sy <= (c == 1 && sx == 4 ? 64 : 5); sy += (sy < 5 ? 1 : 59)) {
      if (sx == 2 && sy == 2) continue;
      const float scale = 1.0f / (static_cast<float>(sy) * static_cast<float>(sx));
      for (int dw = 1; dw <= 70; dw += (dw < 20 ? 1 : 7)) {
        const int dh = 2, sw = sx * dw, sh = sy * dh;
        const int off = dw % 4 + 1, srcStep = sw * c + 3;
        std::vector<std::uint8_t> src(static_cast<size_t>(off + sh * srcStep));
        for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>((i * 37 + dw + sx) % 256);
        for (int x = 0; x < sw * c && x < 24; ++x)
          for (int k = 0; k < sy; ++k) src[static_cast<size_t>(off + k * srcStep + x)] = 255;
        ASSERT_TRUE(boxesMatch(c, sx, sy, 0, src, off, srcStep, dw, dh, [&](int s, std::uint32_t) {
          return static_cast<int>(std::nearbyint(scale * static_cast<float>(s)));
        }));
      }
    }
}

}  // namespace
