// Quality index against a double-precision model of the formula, the
// undefined NaN with its status after every write, the buffer sizes (and a
// guarded buffer of exactly that size), and the checks in order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovki.h"

namespace {

// Checks the image quality index, which yields one float per colour channel, for 8u, 16u and 32f
// images in the C1, C3 and AC4 layouts. checkRandom() queries the buffer size, runs the function
// on generated images and compares each channel with model(), a two-pass double computation of the
// same formula. Separate tests build images whose index is known in advance (-1, 0 or undefined),
// pin the buffer sizes, and confirm that rejected calls leave their outputs alone.
template <class T>
using QiFn = StatusCode (*)(const T*, int, const T*, int, ImageSize, float*, uint8_t*);

template <class T>
constexpr DataTypeCode typeOf() {
  // Chosen by element size alone, which is enough for the three types used here: 1 byte is 8u, 2
  // bytes 16u, anything else 32f.
  return sizeof(T) == 1 ? Type8u : sizeof(T) == 2 ? Type16u : Type32f;
}

// A NaN never compares equal, not even to itself, so the tests compare bit patterns where the
// exact NaN matters.
std::uint32_t bitsOf(float v) {
  std::uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Per channel of a layout with e elements a pixel and c channels used.
template <class T>
std::vector<double> model(const std::vector<T>& a, const std::vector<T>& b, int w, int h, int e, int c) {
  // e is the stride between pixels and c the number of channels evaluated. For AC4 these are 4 and
  // 3, so the alpha element is stepped over.
  std::vector<double> q(c);
  for (int ch = 0; ch < c; ++ch) {
    double m1 = 0, m2 = 0;
    for (int i = 0; i < w * h; ++i) m1 += a[i * e + ch], m2 += b[i * e + ch];
    m1 /= w * h, m2 /= w * h;
    double cov = 0, s1 = 0, s2 = 0;
    // The second pass works on deviations from the finished means, which avoids subtracting two
    // large, nearly equal sums of squares.
    for (int i = 0; i < w * h; ++i) {
      const double x = a[i * e + ch] - m1, y = b[i * e + ch] - m2;
      cov += x * y, s1 += x * x, s2 += y * y;
    }
    // Plain sums serve instead of averages, since the divisor would cancel between cov and s1 +
    // s2. For identical images cov = s1 = s2 and m1 = m2, which gives 4 / (2 * 2) = 1.
    q[ch] = 4 * cov * m1 * m2 / ((s1 + s2) * (m1 * m1 + m2 * m2));
  }
  return q;
}

// Ties a channel code to the number of elements stored per pixel and the number that get an index.
struct Layout {
  ChannelCode code;
  int elems, chans;
};
constexpr Layout kC1{ChannelsC1, 1, 1}, kC3{ChannelsC3, 3, 3}, kAC4{ChannelsAC4, 4, 3};

template <class T>
void checkRandom(QiFn<T> f, Layout l, T lo, T hi) {
  const int sizes[][2] = {{1, 2}, {16, 3}, {17, 64}, {33, 65}, {130, 7}};
  std::uint64_t seed = 5 + l.elems;
  for (const auto& z : sizes) {
    const int w = z[0], h = z[1], n = w * h * l.elems;
    auto a = ovktest::uniform<T>(n, lo, hi, seed++);
    auto b = a;
    // Image 2: image 1 plus noise, so the index is near but below 1.
    const auto noise = ovktest::uniform<T>(n, lo, hi, seed++);
    for (int i = 0; i < n; ++i) b[i] = static_cast<T>(i % 3 ? a[i] : noise[i]);
    int bytes = 0;
    ASSERT_EQ(ovkiQualityIndexGetBufferSize(typeOf<T>(), l.code, {w, h}, &bytes), StatusOk);
    ovktest::GuardedBytes buf(bytes);
    const int step = w * l.elems * static_cast<int>(sizeof(T));
    // The -9 marks entries that were not written: a one-channel call must leave q[1] as it is.
    float q[3] = {-9, -9, -9};
    ASSERT_EQ(f(a.data(), step, b.data(), step, {w, h}, q, buf.data()), StatusOk) << w << "x" << h;
    const auto want = model(a, b, w, h, l.elems, l.chans);
    for (int c = 0; c < l.chans; ++c) EXPECT_NEAR(q[c], want[c], 1e-5) << w << "x" << h << " ch" << c;
    if (l.chans == 1) {
      EXPECT_EQ(q[1], -9.0f);
    }
    // Identical images: 1.
    ASSERT_EQ(f(a.data(), step, a.data(), step, {w, h}, q, buf.data()), StatusOk);
    for (int c = 0; c < l.chans; ++c) EXPECT_NEAR(q[c], 1.0, 1e-5);
    // The alpha channel takes no part.
    if (l.elems == 4) {
      // Alpha changes in the first image only, and the results must then match bit for bit, not
      // just within the tolerance.
      auto a2 = a;
      for (int i = 3; i < n; i += 4) a2[i] = hi;
      float q2[3];
      ASSERT_EQ(f(a2.data(), step, b.data(), step, {w, h}, q2, buf.data()), StatusOk);
      ASSERT_EQ(f(a.data(), step, b.data(), step, {w, h}, q, buf.data()), StatusOk);
      for (int c = 0; c < 3; ++c) EXPECT_EQ(bitsOf(q[c]), bitsOf(q2[c]));
    }
    EXPECT_TRUE(buf.canariesIntact());
  }
}

TEST(NormQuality, MatchesModel) {
  checkRandom<std::uint8_t>(ovkiQualityIndex_8u32f_C1R, kC1, 0, 255);
  checkRandom<std::uint16_t>(ovkiQualityIndex_16u32f_C1R, kC1, 0, 65535);
  checkRandom<float>(ovkiQualityIndex_32f_C1R, kC1, -3.0f, 5.0f);
  checkRandom<std::uint8_t>(ovkiQualityIndex_8u32f_C3R, kC3, 0, 255);
  checkRandom<std::uint16_t>(ovkiQualityIndex_16u32f_C3R, kC3, 0, 65535);
  checkRandom<float>(ovkiQualityIndex_32f_C3R, kC3, -3.0f, 5.0f);
  checkRandom<std::uint8_t>(ovkiQualityIndex_8u32f_AC4R, kAC4, 0, 255);
  checkRandom<std::uint16_t>(ovkiQualityIndex_16u32f_AC4R, kAC4, 0, 65535);
  checkRandom<float>(ovkiQualityIndex_32f_AC4R, kAC4, -3.0f, 5.0f);
}

TEST(NormQuality, MirrorAndZeroCovariance) {
  const int w = 23, h = 9;
  auto a = ovktest::uniform<float>(w * h, 1.0f, 9.0f, 3);
  double mu = 0;
  for (float v : a) mu += v;
  mu /= w * h;
  std::vector<float> b(a.size()), k(a.size(), 4.0f);
  // Mirroring about the mean keeps the mean and turns each deviation around, so cov = -s1 and s2 =
  // s1, and the index is -1. The values lie between 1 and 9, so the mean is not 0.
  for (size_t i = 0; i < a.size(); ++i) b[i] = static_cast<float>(2 * mu - a[i]);
  std::vector<uint8_t> buf(8 * 32 + 64);
  float q = 0;
  ASSERT_EQ(ovkiQualityIndex_32f_C1R(a.data(), 4 * w, b.data(), 4 * w, {w, h}, &q, buf.data()), StatusOk);
  EXPECT_NEAR(q, -1.0, 1e-5);
  // Constant in one image only: cov 0, denominator positive.
  ASSERT_EQ(ovkiQualityIndex_32f_C1R(a.data(), 4 * w, k.data(), 4 * w, {w, h}, &q, buf.data()), StatusOk);
  EXPECT_NEAR(q, 0.0, 1e-6);
}

TEST(NormQuality, UndefinedChannels) {
  const int w = 5, h = 4;
  // Sized by hand as 27 units times the width 5 rounded up to 16, plus 64. That also covers the
  // one-channel 16u call below, which needs only 8 units.
  std::vector<uint8_t> buf(27 * 16 + 64);
  // C3 with channel 1 constant in both images: NaN there, status -210, the
  // other channels hold their index.
  auto a = ovktest::uniform<std::uint8_t>(w * h * 3, 0, 255, 8);
  auto b = ovktest::uniform<std::uint8_t>(w * h * 3, 0, 255, 9);
  // With both images constant in channel 1, s1 + s2 is 0 and so is cov, which leaves 0/0.
  for (int i = 0; i < w * h; ++i) a[i * 3 + 1] = 7, b[i * 3 + 1] = 7;
  float q[3] = {};
  ASSERT_EQ(ovkiQualityIndex_8u32f_C3R(a.data(), 3 * w, b.data(), 3 * w, {w, h}, q, buf.data()), StatusQualityUndefined);
  const auto want = model(a, b, w, h, 3, 3);
  EXPECT_NEAR(q[0], want[0], 1e-5);
  // 0xFFC00000 is the quiet NaN with its sign bit set, the one x86 arithmetic produces for an
  // invalid operation such as 0/0.
  EXPECT_EQ(bitsOf(q[1]), 0xFFC00000u);
  EXPECT_NEAR(q[2], want[2], 1e-5);
  // All zero: D = 0.
  std::vector<std::uint16_t> z(w * h, 0);
  float one = 0;
  ASSERT_EQ(ovkiQualityIndex_16u32f_C1R(z.data(), 2 * w, z.data(), 2 * w, {w, h}, &one, buf.data()), StatusQualityUndefined);
  EXPECT_EQ(bitsOf(one), 0xFFC00000u);
}

TEST(NormQuality, BufferSizes) {
  int n = 0;
  ASSERT_EQ(ovkiQualityIndexGetBufferSize(Type8u, ChannelsC1, {16, 1}, &n), StatusOk);
  EXPECT_EQ(n, 192);
  const struct {
    DataTypeCode t;
    ChannelCode c;
    int units;
  } rows[] = {{Type8u, ChannelsC1, 8},  {Type16u, ChannelsC1, 8},  {Type32f, ChannelsC1, 8},
              {Type8u, ChannelsC3, 27}, {Type16u, ChannelsAC4, 30}, {Type32f, ChannelsC3, 24}};
  // Width 17 counts as 32, where width 16 above counted as 16. For 8u C3 the size is 27 * 32 + 64
  // = 928 bytes.
  for (const auto& r : rows) {
    ASSERT_EQ(ovkiQualityIndexGetBufferSize(r.t, r.c, {17, 3}, &n), StatusOk);
    EXPECT_EQ(n, r.units * 32 + 64);
  }
  n = -1;
  EXPECT_EQ(ovkiQualityIndexGetBufferSize(Type8u, ChannelsC1, {16, 1}, nullptr), StatusNullPointer);
  // The type and the channel code are wrong here too, yet the zero width is reported first; the
  // next call shows the type being checked before the channel code.
  EXPECT_EQ(ovkiQualityIndexGetBufferSize(Type16s, 99, {0, 1}, &n), StatusBadSize);
  EXPECT_EQ(ovkiQualityIndexGetBufferSize(Type16s, 99, {1, 1}, &n), StatusBadDataType);
  EXPECT_EQ(ovkiQualityIndexGetBufferSize(Type8u, ChannelsC4, {1, 1}, &n), StatusBadChannelLayout);
  EXPECT_EQ(n, -1);
}

TEST(NormQuality, ChecksWriteNothing) {
  std::vector<uint8_t> a(64, 1), buf(1024);
  float q[3] = {5, 5, 5};
  EXPECT_EQ(ovkiQualityIndex_8u32f_C3R(a.data(), 12, a.data(), 12, {4, 4}, q, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiQualityIndex_8u32f_C3R(nullptr, 12, a.data(), 12, {4, 4}, q, buf.data()), StatusNullPointer);
  // Both the step and the width are 0: the size is checked before the step.
  EXPECT_EQ(ovkiQualityIndex_8u32f_C1R(a.data(), 0, a.data(), 4, {0, 4}, q, buf.data()), StatusBadSize);
  EXPECT_EQ(ovkiQualityIndex_8u32f_C1R(a.data(), 4, a.data(), 0, {4, 4}, q, buf.data()), StatusBadStep);
  EXPECT_EQ(ovkiQualityIndex_8u32f_C1R(a.data(), 0, a.data(), 4, {4, 4}, q, buf.data()), StatusBadStep);
  for (float v : q) EXPECT_EQ(v, 5.0f);
}

}  // namespace
