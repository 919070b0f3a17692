// Bartlett and Hamming windows: the size query, the fixed 3 x 3 case, the
// Hamming floor, exact symmetry, 8u and 16u against the 32f weights, in
// place equal to out of place, the separable product, and the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ovki.h"

namespace {

using Fn32 = StatusCode (*)(const float*, int, float*, int, ImageSize, uint8_t*);
using FnI32 = StatusCode (*)(float*, int, ImageSize, uint8_t*);

// Applies a window to an image of ones, so the output is the weight table itself. The Bartlett
// size query serves whichever window is passed, so the tests rely on that size being enough for
// all of them.
std::vector<float> weights(Fn32 f, int w, int h) {
  int size = 0;
  EXPECT_EQ(ovkiWinBartlettGetBufferSize(Type32f, {w, h}, &size), StatusOk);
  std::vector<uint8_t> buf(size + 1);
  // The output starts at -1, which lies outside the 0 to 1 range of a weight, so a pixel left
  // unwritten fails the range checks.
  std::vector<float> ones(size_t(w) * h, 1.0f), out(ones.size(), -1.0f);
  // The work buffer starts one byte in, so a window may not assume an aligned buffer.
  EXPECT_EQ(f(ones.data(), 4 * w, out.data(), 4 * w, {w, h}, buf.data() + 1), StatusOk);
  return out;
}

TEST(Windows, SizeQueryAndChecks) {
  int s = 5;
  EXPECT_EQ(ovkiWinHammingSepGetBufferSize(Type8u, {5, 3}, &s), StatusOk);
  EXPECT_EQ(s, 112);
  // The value is reset to 5 so that the later comparison shows the refused queries left it alone.
  s = 5;
  EXPECT_EQ(ovkiWinBartlettGetBufferSize(Type16s, {5, 3}, &s), StatusBadDataType);
  EXPECT_EQ(ovkiWinHammingGetBufferSize(Type32f, {2, 3}, &s), StatusBadSize);
  EXPECT_EQ(ovkiWinBartlettSepGetBufferSize(Type32f, {3, 3}, nullptr), StatusNullPointer);
  EXPECT_EQ(s, 5);
  // Source and destination share this array in the out-of-place calls, and its value 7 is checked
  // afterwards for stray writes.
  uint8_t img[16] = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, buf[256];
  EXPECT_EQ(ovkiWinHamming_8u_C1R(img, 4, img, 4, {4, 4}, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiWinHamming_8u_C1R(img, 4, img, 4, {2, 4}, buf), StatusBadSize);
  EXPECT_EQ(ovkiWinBartlettSep_8u_C1IR(img, 0, {4, 4}, buf), StatusBadStep);
  float f[4] = {2, 2, 2, 2};
  EXPECT_EQ(ovkiWinBartlett_32f_C1IR(f, 0, {2, 2}, buf), StatusBadStep);  // sizes from 1 accepted here
  // The same 2 x 2 region that passed the size check in place is refused out of place.
  EXPECT_EQ(ovkiWinBartlett_32f_C1R(f, 8, f, 8, {2, 2}, buf), StatusBadSize);
  for (uint8_t v : img) EXPECT_EQ(v, 7);
  EXPECT_EQ(f[0], 2.0f);
}

TEST(Windows, FixedCasesAndSymmetry) {
  const auto b3 = weights(ovkiWinBartlett_32f_C1R, 3, 3);
  const std::vector<float> want = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  EXPECT_EQ(b3, want);
  for (auto f : {ovkiWinBartlett_32f_C1R, ovkiWinHamming_32f_C1R, ovkiWinBartlettSep_32f_C1R, ovkiWinHammingSep_32f_C1R})
    for (auto [w, h] : {std::pair{16, 9}, std::pair{7, 12}, std::pair{3, 5}, std::pair{33, 33}}) {
      const auto v = weights(f, w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const float a = v[size_t(y) * w + x];
          // Mirror images must match exactly, not within a tolerance, so both halves have to come
          // from the same weights.
          ASSERT_EQ(a, v[size_t(y) * w + (w - 1 - x)]);
          ASSERT_EQ(a, v[size_t(h - 1 - y) * w + x]);
          ASSERT_GE(a, 0.0f);
          ASSERT_LE(a, 1.0f);
          // The floor applies to the radial form; a separable product of two end weights of 0.08
          // can fall to about 0.0064.
          if (f == ovkiWinHamming_32f_C1R) {
            ASSERT_GE(a, 0.08f - 1e-7f);
          }
        }
    }
  // Outside the ellipse the radial Hamming weight is its floor.
  const auto h16 = weights(ovkiWinHamming_32f_C1R, 16, 16);
  EXPECT_EQ(h16[0], 0.08000004f);
  // The centre of a radial window is near 1 and falls off along the axes.
  const auto b = weights(ovkiWinBartlett_32f_C1R, 33, 33);
  // Element 16 of row 16 is the middle of a 33 x 33 window; columns 10 and 5 on that row lie
  // progressively farther out.
  EXPECT_GT(b[16 * 33 + 16], 0.9f);
  EXPECT_GT(b[16 * 33 + 10], b[16 * 33 + 5]);
}

TEST(Windows, IntegerAndInPlaceForms) {
  const int w = 23, h = 11;
  int size = 0;
  ASSERT_EQ(ovkiWinHammingGetBufferSize(Type8u, {w, h}, &size), StatusOk);
  // One buffer, sized by the Hamming 8u query, serves every window and type. Seven spare bytes
  // leave room for starting it at offsets 3 and 5.
  std::vector<uint8_t> buf(size + 7);
  std::vector<uint8_t> s8(w * h), d8(w * h);
  std::vector<uint16_t> s16(w * h), d16(w * h), i16;
  std::vector<float> sf(w * h), df(w * h), iff;
  // The integer products wrap, which spreads pixels over the type's range; the floats run from -3
  // to 13, so negative pixels are weighted too.
  for (int i = 0; i < w * h; ++i) s8[i] = uint8_t(i * 37), s16[i] = uint16_t(i * 997), sf[i] = float(i % 17) - 3;
  // One row per window kind. Members are filled by position and the rows have identical types, so
  // a name in the wrong row would compile.
  struct Forms {
    StatusCode (*f8)(const uint8_t*, int, uint8_t*, int, ImageSize, uint8_t*);
    StatusCode (*f16)(const uint16_t*, int, uint16_t*, int, ImageSize, uint8_t*);
    StatusCode (*f16i)(uint16_t*, int, ImageSize, uint8_t*);
    Fn32 f32;
    FnI32 f32i;
  } forms[] = {
      {ovkiWinBartlett_8u_C1R, ovkiWinBartlett_16u_C1R, ovkiWinBartlett_16u_C1IR, ovkiWinBartlett_32f_C1R, ovkiWinBartlett_32f_C1IR},
      {ovkiWinHamming_8u_C1R, ovkiWinHamming_16u_C1R, ovkiWinHamming_16u_C1IR, ovkiWinHamming_32f_C1R, ovkiWinHamming_32f_C1IR},
      {ovkiWinBartlettSep_8u_C1R, ovkiWinBartlettSep_16u_C1R, ovkiWinBartlettSep_16u_C1IR, ovkiWinBartlettSep_32f_C1R, ovkiWinBartlettSep_32f_C1IR},
      {ovkiWinHammingSep_8u_C1R, ovkiWinHammingSep_16u_C1R, ovkiWinHammingSep_16u_C1IR, ovkiWinHammingSep_32f_C1R, ovkiWinHammingSep_32f_C1IR}};
  for (const Forms& fm : forms) {
    // The 32f weights are the reference for every other form in this pass.
    const auto wt = weights(fm.f32, w, h);
    ASSERT_EQ(fm.f8(s8.data(), w, d8.data(), w, {w, h}, buf.data() + 3), StatusOk);
    ASSERT_EQ(fm.f16(s16.data(), 2 * w, d16.data(), 2 * w, {w, h}, buf.data() + 5), StatusOk);
    i16 = s16;
    ASSERT_EQ(fm.f16i(i16.data(), 2 * w, {w, h}, buf.data()), StatusOk);
    EXPECT_EQ(i16, d16);
    ASSERT_EQ(fm.f32(sf.data(), 4 * w, df.data(), 4 * w, {w, h}, buf.data()), StatusOk);
    iff = sf;
    ASSERT_EQ(fm.f32i(iff.data(), 4 * w, {w, h}, buf.data()), StatusOk);
    EXPECT_EQ(0, std::memcmp(iff.data(), df.data(), 4 * df.size()));
    for (int i = 0; i < w * h; ++i) {
      // Rounding to the nearest integer accounts for 0.5; the rest allows for float error in the
      // weight. That error is multiplied by the pixel, so 16u needs more slack than 8u.
      ASSERT_NEAR(d8[i], s8[i] * double(wt[i]), 0.5 + 1e-3) << i;
      ASSERT_NEAR(d16[i], s16[i] * double(wt[i]), 0.5 + 0.02) << i;
      // The tolerance grows with the pixel, while the added 1 keeps it above zero for a pixel of
      // 0.
      ASSERT_NEAR(df[i], sf[i] * double(wt[i]), 3e-7 * (1 + std::fabs(sf[i]))) << i;
    }
  }
}

}  // namespace
