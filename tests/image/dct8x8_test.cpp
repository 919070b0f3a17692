// 8x8 DCT of 16-bit blocks: the documented fixed values, within one unit of
// a double-precision orthonormal DCT, corners, level shift and clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "../common/guarded.h"
#include "ovki.h"

namespace {

// Direct evaluation of the double sum, 64 terms for each of the 64 outputs. Forward, a and b are
// frequencies and y and x are positions; inverse, the roles swap. in and out must not overlap,
// because every output reads the whole input.
void dctRef(const double* in, double* out, bool inverse) {
  const double pi = std::acos(-1.0);
  // Together with the division by 4 this makes the transform orthonormal. The DC weight is 0.5 / 4
  // = 1/8, so a flat block of 100 gives 6400 / 8 = 800.
  auto c = [](int k) { return k == 0 ? std::sqrt(0.5) : 1.0; };
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) {
      double s = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          if (!inverse)
            s += in[y * 8 + x] * std::cos((2 * y + 1) * a * pi / 16) * std::cos((2 * x + 1) * b * pi / 16);
          else
            s += c(y) * c(x) * in[y * 8 + x] * std::cos((2 * a + 1) * y * pi / 16) * std::cos((2 * b + 1) * x * pi / 16);
        }
      out[a * 8 + b] = inverse ? s / 4 : s * c(a) * c(b) / 4;
    }
}

TEST(Dct8x8, DocumentedValues) {
  int16_t b[64], d[64];
  // A flat block of v has a DC of 8 * v and no other coefficient: 100 gives 800 and -256 gives
  // -2048. The value 511 lies beyond the -256 to 255 range used elsewhere, and its expected DC is
  // pinned at -2048, not 4088.
  for (int v : {100, 255, -256, 511}) {
    for (auto& x : b) x = int16_t(v);
    ASSERT_EQ(ovkiDCT8x8Fwd_16s_C1(b, d), StatusOk);
    EXPECT_EQ(d[0], v == 511 ? -2048 : 8 * v) << v;
    for (int i = 1; i < 64; ++i) EXPECT_EQ(d[i], 0) << v << " at " << i;
  }
  std::fill(b, b + 64, int16_t(0));
  b[0] = 800;
  ASSERT_EQ(ovkiDCT8x8Inv_16s_C1(b, d), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(d[i], 100);
  // Samples of 100 * sqrt(0.5) / 4 * cos((2x + 1) * pi / 16), rounded: 17.34, 14.70, 9.82 and 3.45
  // become 17, 15, 10 and 3, then mirror with the sign flipped.
  const int row[8] = {17, 15, 10, 3, -3, -10, -15, -17};
  std::fill(b, b + 64, int16_t(0));
  b[1] = 100;
  ASSERT_EQ(ovkiDCT8x8Inv_16s_C1(b, d), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(d[i], row[i % 8]) << i;
  std::fill(b, b + 64, int16_t(0));
  // Index 8 is the first vertical frequency, so the same values now run down the rows and i / 8
  // selects them.
  b[8] = 100;
  ASSERT_EQ(ovkiDCT8x8Inv_16s_C1(b, d), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(d[i], row[i / 8]) << i;
  // The DC is divided by 8 and then saturated: the plain inverse keeps -512 to 511, the A10 form
  // -1024 to 1023. So 4096 becomes 512, which the first cuts to 511 and the second keeps.
  struct { int16_t dc; int inv, a10; } sat[] = {{4096, 511, 512}, {8192, 511, 1023}, {-32768, -512, -1024}};
  for (auto& s : sat) {
    std::fill(b, b + 64, int16_t(0));
    b[0] = s.dc;
    ASSERT_EQ(ovkiDCT8x8Inv_16s_C1(b, d), StatusOk);
    EXPECT_EQ(d[0], s.inv);
    ASSERT_EQ(ovkiDCT8x8Inv_A10_16s_C1(b, d), StatusOk);
    EXPECT_EQ(d[0], s.a10);
  }
}

TEST(Dct8x8, WithinOneOfDoubleAndForms) {
  std::mt19937 g(3);
  std::uniform_int_distribution<int> px(-256, 255);
  for (int it = 0; it < 300; ++it) {
    int16_t b[64], d[64], e[64];
    double in[64], ref[64];
    // One assignment fills both the 16-bit input and its double copy, so the library and the
    // reference see identical numbers.
    for (int i = 0; i < 64; ++i) in[i] = b[i] = int16_t(px(g));
    dctRef(in, ref, false);
    ASSERT_EQ(ovkiDCT8x8Fwd_16s_C1(b, d), StatusOk);
    for (int i = 0; i < 64; ++i) ASSERT_LE(std::fabs(d[i] - ref[i]), 1.0) << i;
    std::copy(b, b + 64, e);
    ASSERT_EQ(ovkiDCT8x8Fwd_16s_C1I(e), StatusOk);
    ASSERT_TRUE(std::equal(d, d + 64, e));
    // Strided sources give the same coefficients.
    std::vector<int16_t> strided(8 * 11);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) strided[y * 11 + x] = b[y * 8 + x];
    ASSERT_EQ(ovkiDCT8x8Fwd_16s_C1R(strided.data(), 22, e), StatusOk);
    ASSERT_TRUE(std::equal(d, d + 64, e));
    // Inverse of the coefficients of a pixel block within one of the double
    // inverse (pixels in range, so no intermediate stage saturates).
    for (int i = 0; i < 64; ++i) in[i] = b[i] = d[i];
    dctRef(in, ref, true);
    ASSERT_EQ(ovkiDCT8x8Inv_16s_C1(b, d), StatusOk);
    // The reference is clamped to the output range of the plain inverse before comparing. The A10
    // check below needs no clamp, as pixels from -256 to 255 stay well inside its range.
    for (int i = 0; i < 64; ++i) ASSERT_LE(std::fabs(d[i] - std::fmax(-512, std::fmin(511, ref[i]))), 1.0) << i;
    ASSERT_EQ(ovkiDCT8x8Inv_A10_16s_C1(b, e), StatusOk);
    for (int i = 0; i < 64; ++i) ASSERT_LE(std::fabs(e[i] - ref[i]), 1.0) << i;
    std::copy(b, b + 64, e);
    ASSERT_EQ(ovkiDCT8x8Inv_16s_C1I(e), StatusOk);
    ASSERT_TRUE(std::equal(d, d + 64, e));
    // Each row has 9 elements, 18 bytes, and the last one holds 77 to reveal a write past the
    // eighth column.
    std::vector<int16_t> dst(8 * 9, 77);
    ASSERT_EQ(ovkiDCT8x8Inv_16s_C1R(b, dst.data(), 18), StatusOk);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) ASSERT_EQ(dst[y * 9 + x], d[y * 8 + x]);
      ASSERT_EQ(dst[y * 9 + 8], 77);
    }
    uint8_t p8[8 * 10];
    ASSERT_EQ(ovkiDCT8x8Inv_16s8u_C1R(b, p8, 10), StatusOk);
    // The 8-bit form must match the 16-bit result clipped to 0 to 255 exactly, with no extra
    // rounding difference allowed.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(p8[y * 10 + x], std::clamp<int>(d[y * 8 + x], 0, 255));
    // Corner inverses: equal to the full inverse of the zero-filled corner,
    // whatever lies outside it.
    for (int corner : {2, 4}) {
      int16_t z[64] = {}, full[64], got[64];
      for (int r = 0; r < corner; ++r)
        for (int c = 0; c < corner; ++c) z[r * 8 + c] = b[r * 8 + c];
      ASSERT_EQ(ovkiDCT8x8Inv_16s_C1(z, full), StatusOk);
      // The corner inverse gets the full coefficient block b, while the reference result came from
      // z with everything outside the corner zeroed. Equality shows that the other coefficients
      // have no influence.
      ASSERT_EQ((corner == 2 ? ovkiDCT8x8Inv_2x2_16s_C1 : ovkiDCT8x8Inv_4x4_16s_C1)(b, got), StatusOk);
      ASSERT_TRUE(std::equal(full, full + 64, got));
      std::copy(b, b + 64, got);
      ASSERT_EQ((corner == 2 ? ovkiDCT8x8Inv_2x2_16s_C1I : ovkiDCT8x8Inv_4x4_16s_C1I)(got), StatusOk);
      ASSERT_TRUE(std::equal(full, full + 64, got));
    }
  }
}

TEST(Dct8x8, LevelShiftAndClip) {
  uint8_t p[64];
  std::fill(p, p + 64, uint8_t(128));
  int16_t d[64];
  // Adding -128 to a flat 128 block leaves zeros, so even the DC vanishes. Without the shift the
  // DC is 128 * 8 = 1024.
  ASSERT_EQ(ovkiDCT8x8FwdLS_8u16s_C1R(p, 8, d, -128), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(d[i], 0);
  ASSERT_EQ(ovkiDCT8x8Fwd_8u16s_C1R(p, 8, d), StatusOk);
  EXPECT_EQ(d[0], 1024);
  for (int i = 1; i < 64; ++i) EXPECT_EQ(d[i], 0);
  int16_t c[64] = {};
  uint8_t o[64];
  ASSERT_EQ(ovkiDCT8x8InvLSClip_16s8u_C1R(c, o, 8, 128, 16, 235), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(o[i], 128);
  // A DC of -1200 is a flat -150, which the clip raises to the lower bound 16.
  c[0] = -1200;
  ASSERT_EQ(ovkiDCT8x8InvLSClip_16s8u_C1R(c, o, 8, 0, 16, 235), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(o[i], 16);
  // With the bounds crossed, -150 + 128 = -22 is first raised to 200 and then lowered to 100. The
  // expected 100 therefore pins the upper bound as the one applied last.
  ASSERT_EQ(ovkiDCT8x8InvLSClip_16s8u_C1R(c, o, 8, 128, 200, 100), StatusOk);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(o[i], 100);
}

TEST(Dct8x8, Errors) {
  ovktest::Guarded<int16_t> d(64);
  ovktest::Guarded<uint8_t> d8(64);
  d.fill(9);
  d8.fill(9);
  d.snapshot();
  d8.snapshot();
  int16_t s[64] = {};
  uint8_t p[64] = {};
  EXPECT_EQ(ovkiDCT8x8Fwd_16s_C1(nullptr, d.data()), StatusNullPointer);
  EXPECT_EQ(ovkiDCT8x8Fwd_16s_C1I(nullptr), StatusNullPointer);
  // Both arguments are bad here, and the null pointer is reported ahead of the zero step.
  EXPECT_EQ(ovkiDCT8x8Fwd_16s_C1R(nullptr, 0, d.data()), StatusNullPointer);
  EXPECT_EQ(ovkiDCT8x8Fwd_16s_C1R(s, 0, d.data()), StatusBadStep);
  EXPECT_EQ(ovkiDCT8x8Fwd_8u16s_C1R(p, -16, d.data()), StatusBadStep);
  EXPECT_EQ(ovkiDCT8x8FwdLS_8u16s_C1R(p, 0, d.data(), 1), StatusBadStep);
  EXPECT_EQ(ovkiDCT8x8Inv_16s_C1R(s, d.data(), 0), StatusBadStep);
  EXPECT_EQ(ovkiDCT8x8Inv_16s8u_C1R(s, nullptr, 8), StatusNullPointer);
  EXPECT_EQ(ovkiDCT8x8InvLSClip_16s8u_C1R(s, d8.data(), 0, 0, 0, 255), StatusBadStep);
  EXPECT_EQ(ovkiDCT8x8Inv_A10_16s_C1(s, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiDCT8x8Inv_2x2_16s_C1(nullptr, d.data()), StatusNullPointer);
  EXPECT_EQ(ovkiDCT8x8Inv_4x4_16s_C1I(nullptr), StatusNullPointer);
  EXPECT_TRUE(d.unchanged());
  EXPECT_TRUE(d8.unchanged());
  // A positive step shorter than a row is accepted, and the rows then overlap. This call writes to
  // d, so it has to come after the unchanged checks.
  EXPECT_EQ(ovkiDCT8x8Fwd_8u16s_C1R(p, 1, d.data()), StatusOk);
}

TEST(Dct8x8, SinglePrecisionAgainstDouble) {
  std::mt19937 g(8);
  std::uniform_real_distribution<float> px(-300, 300);
  for (int it = 0; it < 200; ++it) {
    float b[64], d[64], e[64], back[64];
    double in[64], ref[64], refI[64];
    for (int i = 0; i < 64; ++i) in[i] = b[i] = px(g);
    dctRef(in, ref, false);
    ASSERT_EQ(ovkiDCT8x8Fwd_32f_C1(b, d), StatusOk);
    // The tolerance scales with the largest possible coefficient: a flat block of 300 has a DC of
    // 2400, which allows 0.024. The inverse below scales with the pixel range instead and allows
    // 0.003.
    for (int i = 0; i < 64; ++i) ASSERT_NEAR(d[i], ref[i], 1e-5 * 2400) << i;
    std::copy(b, b + 64, e);
    ASSERT_EQ(ovkiDCT8x8Fwd_32f_C1I(e), StatusOk);
    ASSERT_EQ(0, std::memcmp(d, e, sizeof d));
    // The reference inverse starts from the library's own single-precision coefficients, so the
    // forward error is not counted again.
    for (int i = 0; i < 64; ++i) in[i] = d[i];
    dctRef(in, refI, true);
    ASSERT_EQ(ovkiDCT8x8Inv_32f_C1(d, back), StatusOk);
    for (int i = 0; i < 64; ++i) ASSERT_NEAR(back[i], refI[i], 1e-5 * 300) << i;
    // This overwrites the coefficients in d, so it has to follow every use of them.
    ASSERT_EQ(ovkiDCT8x8Inv_32f_C1I(d), StatusOk);
    ASSERT_EQ(0, std::memcmp(d, back, sizeof d));
  }
  float z[64] = {};
  EXPECT_EQ(ovkiDCT8x8Fwd_32f_C1(nullptr, z), StatusNullPointer);
  EXPECT_EQ(ovkiDCT8x8Inv_32f_C1I(nullptr), StatusNullPointer);
}

// Downscaled inverses: means of the neighbourhoods of the double inverse,
// within two units (the averaging is folded into fixed-point coefficients).
TEST(Dct8x8, DownscalingInverses) {
  std::mt19937 g(21);
  // Inputs of up to 200 in magnitude keep the block means inside the -256 to 255 output range of
  // the 2x2 form, so the reference needs no clamp.
  std::uniform_int_distribution<int> px(-200, 200);
  for (int it = 0; it < 300; ++it) {
    int16_t b[64], c[64], o[16];
    double in[64], ref[64];
    for (int i = 0; i < 64; ++i) b[i] = int16_t(px(g));
    ASSERT_EQ(ovkiDCT8x8Fwd_16s_C1(b, c), StatusOk);
    for (int i = 0; i < 64; ++i) in[i] = c[i];
    dctRef(in, ref, true);
    // f is the reduction factor: 2 gives a 4x4 picture and 4 gives a 2x2 one.
    for (int f : {2, 4}) {
      const int n = 8 / f;  // output side
      ASSERT_EQ((f == 4 ? ovkiDCT8x8To2x2Inv_16s_C1 : ovkiDCT8x8To4x4Inv_16s_C1)(c, o), StatusOk);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          // Each output pixel is compared with the mean of its f x f area in the full-size
          // reference. For f = 4, output (1, 0) covers rows 4 to 7 and columns 0 to 3.
          double m = 0;
          for (int dy = 0; dy < f; ++dy)
            for (int dx = 0; dx < f; ++dx) m += ref[(y * f + dy) * 8 + x * f + dx];
          m /= f * f;
          ASSERT_LE(std::fabs(o[y * n + x] - m), 2.0) << f << " " << y << " " << x;
        }
      int16_t ip[64];
      std::copy(c, c + 64, ip);
      ASSERT_EQ((f == 4 ? ovkiDCT8x8To2x2Inv_16s_C1I : ovkiDCT8x8To4x4Inv_16s_C1I)(ip), StatusOk);
      // The in-place form packs its n * n results at the start of the block, not at a stride of 8.
      ASSERT_TRUE(std::equal(o, o + n * n, ip));
    }
  }
  // Only the first element is 800, the rest are zero, so every reduced pixel is 800 / 8 = 100.
  int16_t dc[64] = {800}, o[16];
  ASSERT_EQ(ovkiDCT8x8To2x2Inv_16s_C1(dc, o), StatusOk);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(o[i], 100);
  ASSERT_EQ(ovkiDCT8x8To4x4Inv_16s_C1(dc, o), StatusOk);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(o[i], 100);
  EXPECT_EQ(ovkiDCT8x8To2x2Inv_16s_C1(dc, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiDCT8x8To4x4Inv_16s_C1I(nullptr), StatusNullPointer);
}

// Single-coefficient blocks with known reduced pictures, the saturation of
// the shifted outputs, the rows and columns each inverse never reads, and the
// in-place forms leaving the rest of the block alone.
TEST(Dct8x8, DownscalingInverseFixedPoints) {
  auto run2 = [](const int16_t* c, int16_t* o) { return ovkiDCT8x8To2x2Inv_16s_C1(c, o); };
  auto run4 = [](const int16_t* c, int16_t* o) { return ovkiDCT8x8To4x4Inv_16s_C1(c, o); };
  // The expected values are means of the full-size picture. For coefficient 1 at 100, the first
  // four samples average 11.33, giving 11 in the 2x2 picture, and the first pairs average 16.02
  // and 6.63, giving 16 and 7 in the 4x4 one. The saturation limits differ as well: 4096 ends at
  // 255 in two[] but at 511 in four[].
  struct Case { int idx, value; int16_t two[4]; int16_t four[4]; bool rows; };
  // four[] is one row (X(0, v)) or one column (X(u, 0)) of the 4x4 block.
  const Case cases[] = {{0, 800, {100, 100, 100, 100}, {100, 100, 100, 100}, true},
                        {1, 100, {11, -11, 11, -11}, {16, 7, -7, -16}, true},
                        {8, 100, {11, 11, -11, -11}, {16, 7, -7, -16}, false},
                        {0, 4096, {255, 255, 255, 255}, {511, 511, 511, 511}, true},
                        {0, 32767, {255, 255, 255, 255}, {511, 511, 511, 511}, true},
                        {0, -32768, {-256, -256, -256, -256}, {-512, -512, -512, -512}, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.idx << " " << k.value);
    int16_t c[64] = {}, o[16];
    c[k.idx] = int16_t(k.value);
    ASSERT_EQ(run2(c, o), StatusOk);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(o[i], k.two[i]) << i;
    ASSERT_EQ(run4(c, o), StatusOk);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(o[y * 4 + x], k.four[k.rows ? x : y]) << y << " " << x;
  }
  std::mt19937 g(4);
  std::uniform_int_distribution<int> v(-400, 400);
  for (int it = 0; it < 50; ++it) {
    int16_t c[64], d[64], a[16], b[16];
    for (auto& x : c) x = int16_t(v(g));
    std::copy(c, c + 64, d);
    for (int i = 0; i < 8; ++i) {
      // Replaces rows and columns 2, 4 and 6 with new random values; the 2x2 result must not
      // change.
      for (int j : {2, 4, 6}) d[8 * j + i] = int16_t(v(g)), d[8 * i + j] = int16_t(v(g));
    }
    ASSERT_EQ(run2(c, a), StatusOk);
    ASSERT_EQ(run2(d, b), StatusOk);
    EXPECT_TRUE(std::equal(a, a + 4, b));
    std::copy(c, c + 64, d);
    // The 4x4 inverse ignores only row 4 and column 4, so d starts again from c before these are
    // replaced.
    for (int i = 0; i < 8; ++i) d[32 + i] = int16_t(v(g)), d[8 * i + 4] = int16_t(v(g));
    ASSERT_EQ(run4(c, a), StatusOk);
    ASSERT_EQ(run4(d, b), StatusOk);
    EXPECT_TRUE(std::equal(a, a + 16, b));
    // In place: only the first 4 or 16 elements change.
    std::copy(c, c + 64, d);
    // At this point a holds the 4x4 result for c, so the in-place output can be compared with it
    // directly.
    ASSERT_EQ(ovkiDCT8x8To4x4Inv_16s_C1I(d), StatusOk);
    EXPECT_TRUE(std::equal(a, a + 16, d));
    EXPECT_TRUE(std::equal(c + 16, c + 64, d + 16));
    std::copy(c, c + 64, d);
    ASSERT_EQ(ovkiDCT8x8To2x2Inv_16s_C1I(d), StatusOk);
    // Only the tail is compared here, since run4 has already overwritten the 2x2 result in a.
    EXPECT_TRUE(std::equal(c + 4, c + 64, d + 4));
  }
}

}  // namespace
