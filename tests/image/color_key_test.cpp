// Color keys: CompColorKey (8u, 16u, 16s; C1, C3, C4) against the plain
// rule, and AlphaCompColorKey (8u AC4, the six plain operations) against a
// model of its integer Over and single-precision others; the worked
// values and the check orders, nothing written on failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "image/image_util.h"
#include "ovki.h"

namespace {

// Images whose pixels often equal the key: each pixel is the key or a copy
// of it with one sample changed, or random.
template <class T>
std::vector<T> keyed(int pixels, int ch, int pad, int rows, const T* key, uint64_t seed) {
  // The same seed gives the same image, so a failure reported with its width can be reproduced.
  std::mt19937_64 g(seed);
  const int stride = pixels * ch + pad;
  // Value-initialised, and the loops below write pixels only, so the `pad` samples ending each row
  // stay 0.
  std::vector<T> v(static_cast<size_t>(stride) * rows);
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < pixels; ++x) {
      // One draw decides the pixel's kind by its remainder modulo 3: 0 keeps the key, 1 redraws at
      // most one sample, 2 redraws them all. A redrawn sample can still land on the key's value,
      // so callers must test for a match rather than assume one from the kind.
      const uint64_t b = g();
      for (int c = 0; c < ch; ++c) {
        T s = key[c];
        if (b % 3 == 2 || (b % 3 == 1 && c == static_cast<int>(b >> 8) % ch)) s = static_cast<T>(g());
        v[r * stride + x * ch + c] = s;
      }
    }
  return v;
}

// Runs fn over padded three-row images and compares each sample with the rule applied to the
// inputs. `key` must hold kCh entries, since both the generator and the match test read a whole
// pixel from it.
template <class T, int kCh, class F>
void checkRule(F fn, std::vector<T> key) {
  for (int w : {1, 2, 5, 16, 33}) {
    // `stride` counts samples and indexes the vectors, while `step` counts bytes for the call:
    // five uint16_t C3 pixels give stride 17 and step 34.
    const int h = 3, pad = 2, stride = w * kCh + pad, step = stride * static_cast<int>(sizeof(T));
    // Separate seeds make the three images differ, so a sample taken from the wrong one shows up.
    // `d0` is copied before the call and keeps the old destination.
    auto a = keyed<T>(w, kCh, pad, h, key.data(), w), b = keyed<T>(w, kCh, pad, h, key.data(), w + 50),
         d = keyed<T>(w, kCh, pad, h, key.data(), w + 99), d0 = d;
    ASSERT_EQ(fn(a.data(), step, b.data(), step, d.data(), step, ImageSize{w, h}, key.data()), StatusOk);
    for (int r = 0; r < h; ++r) {
      for (int x = 0; x < w; ++x) {
        const int i = r * stride + x * kCh;
        const bool match = std::equal(key.begin(), key.end(), a.begin() + i);
        for (int c = 0; c < kCh; ++c) ASSERT_EQ(d[i + c], match ? b[i + c] : a[i + c]) << "w=" << w << " x=" << x;
      }
      for (int e = w * kCh; e < stride; ++e) ASSERT_EQ(d[r * stride + e], d0[r * stride + e]);
    }
  }
}

// The C1 exports take the key by value, the others by pointer; this wrapper passes key[0] so that
// checkRule can call both alike. T is named explicitly because only F can be deduced.
template <class T, class F>
auto c1(F f) {
  return [f](const T* a, int as, const T* b, int bs, T* d, int ds, ImageSize roi, const T* key) {
    return f(a, as, b, bs, d, ds, roi, key[0]);
  };
}

TEST(ImageCompColorKey, EveryTypeAndLayout) {
  checkRule<uint8_t, 1>(c1<uint8_t>(ovkiCompColorKey_8u_C1R), {200});
  checkRule<uint8_t, 3>(ovkiCompColorKey_8u_C3R, {0, 0, 255});
  checkRule<uint8_t, 4>(ovkiCompColorKey_8u_C4R, {10, 20, 30, 0});
  checkRule<uint16_t, 1>(c1<uint16_t>(ovkiCompColorKey_16u_C1R), {65535});
  checkRule<uint16_t, 3>(ovkiCompColorKey_16u_C3R, {1, 2, 3});
  checkRule<uint16_t, 4>(ovkiCompColorKey_16u_C4R, {7, 7, 7, 40000});
  checkRule<int16_t, 1>(c1<int16_t>(ovkiCompColorKey_16s_C1R), {-1});
  checkRule<int16_t, 3>(ovkiCompColorKey_16s_C3R, {-5, 0, 32767});
  checkRule<int16_t, 4>(ovkiCompColorKey_16s_C4R, {-32768, 1, -1, 2});
}

TEST(ImageCompColorKey, WorkedValuesAndChecks) {
  const uint8_t key[4] = {10, 20, 30, 0};
  // The first pixel agrees with the key in three samples but has 255 against 0 in the fourth, so
  // it is kept; the second agrees in all four and becomes 5, 6, 7, 8.
  uint8_t a[8] = {10, 20, 30, 255, 10, 20, 30, 0}, b[8] = {1, 2, 3, 4, 5, 6, 7, 8}, d[8];
  ASSERT_EQ(ovkiCompColorKey_8u_C4R(a, 8, b, 8, d, 8, ImageSize{2, 1}, key), StatusOk);
  EXPECT_EQ(std::vector<uint8_t>(d, d + 8), (std::vector<uint8_t>{10, 20, 30, 255, 5, 6, 7, 8}));
  int16_t s[3] = {-1, 1, -2}, t[3] = {9, 9, 9}, o[3];
  ASSERT_EQ(ovkiCompColorKey_16s_C1R(s, 6, t, 6, o, 6, ImageSize{3, 1}, -1), StatusOk);
  EXPECT_EQ(std::vector<int16_t>(o, o + 3), (std::vector<int16_t>{9, 1, -2}));

  ovktest::TestImage<uint8_t> x(16, 2), y(16, 2);
  // Taken before the failing calls, so the check at the end covers all of them together.
  y.buf.snapshot();
  const ImageSize roi{4, 2};
  // Width 0 and destination step 0 are wrong here too, yet the null pointer is what gets reported.
  EXPECT_EQ(ovkiCompColorKey_8u_C4R(x.data(), 16, x.data(), 16, nullptr, 0, ImageSize{0, 2}, key), StatusNullPointer);
  EXPECT_EQ(ovkiCompColorKey_8u_C4R(x.data(), 16, x.data(), 16, y.data(), 16, roi, nullptr), StatusNullPointer);
  // Both a zero step and a zero width are present: size is reported ahead of step.
  EXPECT_EQ(ovkiCompColorKey_8u_C3R(x.data(), 0, x.data(), 16, y.data(), 16, ImageSize{0, 2}, key), StatusBadSize);
  EXPECT_EQ(ovkiCompColorKey_8u_C1R(x.data(), 16, x.data(), 0, y.data(), 16, roi, 3), StatusBadStep);
  EXPECT_EQ(ovkiCompColorKey_8u_C1R(x.data(), 16, x.data(), 16, y.data(), -16, roi, 3), StatusBadStep);
  EXPECT_EQ(ovkiCompColorKey_16u_C3R(nullptr, 16, nullptr, 16, nullptr, 16, roi, nullptr), StatusNullPointer);
  EXPECT_TRUE(y.buf.unchanged());
}

// ---- AlphaCompColorKey -----------------------------------------------------

float fl(uint32_t b) {
  float f;
  std::memcpy(&f, &b, 4);
  return f;
}

// Expected value of one colour sample in a pixel that misses the key. The case numbers must agree
// with the export's operation numbers, because EveryOperation passes the same `op` to both.
uint8_t blend(int op, uint32_t s1, uint32_t s2, uint32_t a1, uint32_t a2) {
  if (op == 0) {
    // Adding half the divisor before dividing rounds n / 255 to nearest; 255 is odd, so no half
    // can occur. For s1 100, s2 200, a1 128, a2 64, b is 1625600 / 255, rounded to 6375, and the
    // result is 19175 / 255, rounded to 75. The largest product, 2 * 255^3, fits 32 bits.
    const uint32_t b = (2 * s2 * a2 * (255 - a1) + 255) / 510;  // nearest, no ties
    return static_cast<uint8_t>((2 * (s1 * a1 + b) + 255) / 510);
  }
  // Built from bit patterns, so the exact float is fixed. The grouping of the products below
  // matters as well: each float operation rounds, and std::fma rounds once for its product and
  // sum, so regrouping can change a result near a half.
  const float K = fl(0x37810182), H = fl(0x3b808081);  // nearest 1/65025, 1/255
  const float A1 = a1, A2 = a2, S1 = s1, S2 = s2;
  float t = 0;
  switch (op) {
    case 1: t = S1 * ((A1 * K) * A2); break;
    case 2: t = S1 * ((A1 * K) * (255 - A2)); break;
    case 3: t = std::fma(255 - A1, S2, S1 * A1) * (A2 * K); break;
    case 4: t = std::fma((255 - A1) * A2, S2, S1 * ((255 - A2) * A1)) * K; break;
    default: t = std::fma(A2, S2, S1 * A1) * H;
  }
  // The cap matters for the default case, whose sum can pass 255: two samples of 200 with both
  // alphas 255 give about 400.
  return static_cast<uint8_t>(std::min<long>(std::lrint(t), 255));
}

TEST(ImageAlphaCompColorKey, EveryOperation) {
  const uint8_t key[4] = {9, 8, 7, 6};
  // The 0 and 255 entries make whole terms vanish, and {0, 0} brings every blended sample to 0 in
  // all six operations.
  const uint8_t alphas[][2] = {{128, 64}, {255, 255}, {0, 255}, {0, 0}, {255, 0}, {17, 240}};
  for (int op = 0; op < 6; ++op)
    for (int w : {1, 2, 3, 4, 5, 11, 40})
      for (const auto& al : alphas) {
        // Three bytes of padding make the stride odd, so the second row does not start on a
        // multiple of four.
        const int h = 2, stride = 4 * w + 3;
        auto a = keyed<uint8_t>(w, 4, 3, h, key, op * 7 + w), b = keyed<uint8_t>(w, 4, 3, h, key, op * 7 + w + 1),
             d = keyed<uint8_t>(w, 4, 3, h, key, w + 2), d0 = d;
        ASSERT_EQ(ovkiAlphaCompColorKey_8u_AC4R(a.data(), stride, al[0], b.data(), stride, al[1], d.data(), stride,
                                                ImageSize{w, h}, key, op),
                  StatusOk);
        for (int r = 0; r < h; ++r)
          for (int e = 0; e < stride; ++e) {
            // `px` is the first byte of the pixel holding byte e: e = 6 gives 4.
            const int i = r * stride + e, px = r * stride + e / 4 * 4;
            // Row padding and the destination's fourth byte must survive, even in pixels that
            // match the key.
            if (e >= 4 * w || e % 4 == 3) {
              ASSERT_EQ(d[i], d0[i]);
              continue;
            }
            // The source's fourth byte takes part in the match although it is never written. A
            // match takes the second source's sample as it is, with neither alpha applied.
            const bool match = e < 4 * w && std::equal(key, key + 4, a.begin() + px);
            ASSERT_EQ(d[i], match ? b[i] : blend(op, a[i], b[i], al[0], al[1])) << "op=" << op << " w=" << w << " e=" << e;
          }
      }
}

TEST(ImageAlphaCompColorKey, WorkedValuesAndChecks) {
  const uint8_t key[4] = {1, 1, 1, 1};
  // Blends one grey pixel and returns its first sample. The sources' fourth byte is 0 against the
  // key's 1, so the key never matches and the blend always runs; 42 shows that the fourth
  // destination byte is left alone.
  auto one = [&](int op, uint8_t s1, uint8_t s2, uint8_t a1, uint8_t a2) {
    uint8_t p[4] = {s1, s1, s1, 0}, q[4] = {s2, s2, s2, 0}, d[4] = {0, 0, 0, 42};
    EXPECT_EQ(ovkiAlphaCompColorKey_8u_AC4R(p, 4, a1, q, 4, a2, d, 4, ImageSize{1, 1}, key, op), StatusOk);
    EXPECT_EQ(d[3], 42);
    return d[0];
  };
  EXPECT_EQ(one(AlphaOver, 0, 255, 128, 255), 127);
  EXPECT_EQ(one(AlphaOver, 100, 200, 128, 64), 75);
  EXPECT_EQ(one(AlphaOver, 100, 200, 255, 64), 100);
  EXPECT_EQ(one(AlphaOver, 100, 200, 0, 255), 200);
  EXPECT_EQ(one(AlphaOver, 100, 200, 0, 0), 0);
  // 100 * 128 * 64 / 65025 is about 12.6, hence 13.
  EXPECT_EQ(one(AlphaIn, 100, 200, 128, 64), 13);
  EXPECT_EQ(one(AlphaOut, 100, 200, 128, 64), 38);
  EXPECT_EQ(one(AlphaAtop, 100, 200, 128, 64), 38);
  // (127 * 64 * 200 + 191 * 128 * 100) / 65025 is about 62.6, hence 63.
  EXPECT_EQ(one(AlphaXor, 100, 200, 128, 64), 63);
  EXPECT_EQ(one(AlphaPlus, 100, 200, 128, 64), 100);
  EXPECT_EQ(one(AlphaPlus, 200, 200, 255, 255), 255);
  // With both alphas at 255 each term has a zero factor.
  EXPECT_EQ(one(AlphaXor, 100, 200, 255, 255), 0);
  EXPECT_EQ(one(AlphaAtop, 100, 200, 255, 255), 100);

  ovktest::TestImage<uint8_t> x(16, 2), y(16, 2);
  y.buf.snapshot();
  const ImageSize roi{4, 2};
  EXPECT_EQ(ovkiAlphaCompColorKey_8u_AC4R(x.data(), 16, 1, x.data(), 16, 2, y.data(), 16, roi, key, AlphaOverPremul), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompColorKey_8u_AC4R(x.data(), 16, 1, x.data(), 16, 2, y.data(), 16, roi, key, -1), StatusBadAlphaOperation);
  EXPECT_EQ(ovkiAlphaCompColorKey_8u_AC4R(x.data(), 16, 1, x.data(), 16, 2, y.data(), 16, roi, nullptr, 0), StatusNullPointer);
  // The zero height is reported even though op 9 lies outside the six operations modelled above.
  EXPECT_EQ(ovkiAlphaCompColorKey_8u_AC4R(x.data(), 16, 1, x.data(), 16, 2, y.data(), 16, ImageSize{4, 0}, key, 9), StatusBadSize);
  EXPECT_TRUE(y.buf.unchanged());
}

}  // namespace
