// Palette lookup: every export against palette[element AND mask] at odd
// offsets and padded rows, alpha kept; cv::LUT for full 8-bit palettes; the
// check order with nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "image/byte_image.h"
#include "ovki.h"

namespace {

// Fills a table from a 64-bit linear congruential sequence that wraps on overflow; the shift by 33
// takes the upper bits, and the cast keeps what fits E. One-byte tables get three times the
// entries, so the same buffer can serve as three-byte entries. A plain 8-bit lookup reaches only
// the first third.
template <class E>
std::vector<E> palette(int entries, int seed) {
  std::vector<E> p(entries * (sizeof(E) == 1 ? 3 : 1));
  uint64_t x = seed;
  for (E& e : p) e = E((x = x * 6364136223846793005ull + 1442695040888963407ull) >> 33);
  return p;
}

// elems, mapped: pixel layout; bytes3: three-byte entries.
template <class S, class D, class F>
void check(const char* name, F fn, int elems, int mapped, int maxBits, bool bytes3 = false) {
  for (int bits : {1, 4, maxBits})
    for (int w : {1, 17, 45}) {
      // ne counts source elements per row and de destination elements per pixel. With bytes3 one
      // index yields three bytes, so w = 17 reads 17 elements and writes 51.
      const int h = 3, ne = w * elems, de = bytes3 ? 3 : elems;
      std::vector<std::vector<D>> pals;
      std::vector<const D*> ptr;
      // Each channel's palette has its own seed, so using the wrong channel's table changes the
      // result.
      for (int c = 0; c < mapped; ++c) pals.push_back(palette<D>(1 << bits, bits * 10 + c));
      for (auto& p : pals) ptr.push_back(p.data());
      ovktest::ByteImage<S> s(ne, h, ne * int(sizeof(S)) + 3, 1);
      ovktest::ByteImage<D> d(w * de, h, w * de * int(sizeof(D)) + 1, 3);
      // The expectation starts as the destination's prior bytes and only mapped elements are
      // replaced, so the final comparison also catches writes to alpha or row padding.
      auto want = d.bytes();
      const int mask = (1 << bits) - 1;
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x)
          for (int c = 0; c < (bytes3 ? 3 : mapped); ++c) {
            // Source values may exceed the palette, so the mask picks the entry: with 4 bits,
            // 0x1234 selects entry 4.
            const int i = s.get(r, x * elems + (bytes3 ? 0 : c)) & mask;
            const D v = bytes3 ? pals[0][3 * i + c] : pals[c][i];
            // Copied as bytes because the position need not be aligned for D.
            std::memcpy(want.data() + d.pos(r, x * de + c), &v, sizeof(D));
          }
      ASSERT_EQ(fn(s.data(), s.step(), d.data(), d.step(), ImageSize{w, h}, ptr.data(), bits), StatusOk) << name;
      ASSERT_EQ(d.bytes(), want) << name << " bits " << bits << " w " << w;
    }
}

// Adapts exports taking a single palette to the pointer-array signature that check calls; the
// trailing arguments are elems, mapped, maxBits and optionally bytes3.
#define ONE(name, S, D, ...)                                                                                   \
  check<S, D>(#name, [](const S* s, int ss, D* d, int ds, ImageSize r, const D* const* p, int b) {           \
    return ovkiLUTPalette_##name(s, ss, d, ds, r, p[0], b); }, __VA_ARGS__)
#define MULTI(name, S, D, ...)                                                                                 \
  check<S, D>(#name, [](const S* s, int ss, D* d, int ds, ImageSize r, const D* const* p, int b) {           \
    return ovkiLUTPalette_##name(s, ss, d, ds, r, p, b); }, __VA_ARGS__)

TEST(ImageLutPalette, EveryExport) {
  ONE(8u_C1R, uint8_t, uint8_t, 1, 1, 8);
  MULTI(8u_C3R, uint8_t, uint8_t, 3, 3, 8);
  MULTI(8u_C4R, uint8_t, uint8_t, 4, 4, 8);
  // Four elements per pixel but three palettes: the fourth element must keep its old value.
  MULTI(8u_AC4R, uint8_t, uint8_t, 4, 3, 8);
  ONE(8u32u_C1R, uint8_t, uint32_t, 1, 1, 8);
  ONE(8u24u_C1R, uint8_t, uint8_t, 1, 1, 8, true);
  ONE(16u_C1R, uint16_t, uint16_t, 1, 1, 16);
  MULTI(16u_C3R, uint16_t, uint16_t, 3, 3, 16);
  MULTI(16u_C4R, uint16_t, uint16_t, 4, 4, 16);
  MULTI(16u_AC4R, uint16_t, uint16_t, 4, 3, 16);
  ONE(16u8u_C1R, uint16_t, uint8_t, 1, 1, 16);
  ONE(16u32u_C1R, uint16_t, uint32_t, 1, 1, 16);
  ONE(16u24u_C1R, uint16_t, uint8_t, 1, 1, 16, true);
}

// With 8 bits the mask is 255 and changes no index, so cv::LUT must agree exactly. Its one table
// serves all channels, hence the same pointer three times in p3.
TEST(ImageLutPalette, EqualsOpenCvLut) {
  const auto pal = palette<uint8_t>(256, 5);
  cv::Mat table(1, 256, CV_8U, const_cast<uint8_t*>(pal.data()));
  for (int ch : {1, 3}) {
    cv::Mat a(9, 101, CV_8UC(ch)), want, got(a.size(), a.type());
    cv::randu(a, 0, 256);
    cv::LUT(a, table, want);
    const uint8_t* p3[3] = {pal.data(), pal.data(), pal.data()};
    const StatusCode st = ch == 1 ? ovkiLUTPalette_8u_C1R(a.data, int(a.step), got.data, int(got.step), ImageSize{a.cols, a.rows}, pal.data(), 8)
                                  : ovkiLUTPalette_8u_C3R(a.data, int(a.step), got.data, int(got.step), ImageSize{a.cols, a.rows}, p3, 8);
    ASSERT_EQ(st, StatusOk);
    EXPECT_EQ(cv::norm(want, got, cv::NORM_INF), 0.0);
  }
}

TEST(ImageLutPalette, ChecksInOrderWriteNothing) {
  ovktest::Guarded<uint16_t> s(32), d(32);
  for (int i = 0; i < 32; ++i) s[i] = 0x1234, d[i] = 7;
  const auto before = d.vec();
  std::vector<uint16_t> pal(65536);
  for (int i = 0; i < 65536; ++i) pal[i] = uint16_t(i * 3);
  const uint16_t* p3[3] = {pal.data(), nullptr, pal.data()};
  const ImageSize ok{4, 2};
  EXPECT_EQ(ovkiLUTPalette_16u_C1R(s.data(), 8, d.data(), 8, ok, nullptr, 4), StatusNullPointer);
  // The size is also wrong here, and it is reported ahead of the null entry in p3.
  EXPECT_EQ(ovkiLUTPalette_16u_C3R(s.data(), 24, d.data(), 24, ImageSize{0, 1}, p3, 4), StatusBadSize);
  EXPECT_EQ(ovkiLUTPalette_16u_C3R(s.data(), 24, d.data(), 24, ImageSize{1, 1}, p3, 4), StatusNullPointer);
  // Step 7 is too short for four 16-bit pixels, yet the bit count of 17 is reported first.
  EXPECT_EQ(ovkiLUTPalette_16u_C1R(s.data(), 7, d.data(), 8, ok, pal.data(), 17), StatusOutOfRange);
  EXPECT_EQ(ovkiLUTPalette_16u_C1R(s.data(), 8, d.data(), 8, ok, pal.data(), 0), StatusOutOfRange);
  EXPECT_EQ(ovkiLUTPalette_16u_C1R(s.data(), 7, d.data(), 8, ok, pal.data(), 4), StatusBadStep);
  EXPECT_EQ(ovkiLUTPalette_16u_C1R(s.data(), 8, d.data(), -8, ok, pal.data(), 4), StatusBadStep);
  EXPECT_EQ(ovkiLUTPalette_8u_C1R(reinterpret_cast<uint8_t*>(s.data()), 8, reinterpret_cast<uint8_t*>(d.data()), 8, ok,
                                  reinterpret_cast<const uint8_t*>(pal.data()), 9),
            StatusOutOfRange);
  // Compared only after all the failing calls, so a write by any of them shows.
  EXPECT_EQ(d.vec(), before);
  EXPECT_EQ(ovkiLUTPalette_16u_C1R(s.data(), 8, d.data(), 8, ok, pal.data(), 4), StatusOk);
  EXPECT_EQ(d[0], 12);  // 0x1234 & 15 = 4
  const uint8_t rgb[3] = {10, 20, 30};
  const uint8_t idx[2] = {0, 0};
  uint8_t out[6];
  // Both indices are 0, so both pixels take entry 0; out[3] to out[5] are the second pixel, which
  // checks the three-byte advance.
  ASSERT_EQ(ovkiLUTPalette_8u24u_C1R(idx, 2, out, 6, ImageSize{2, 1}, rgb, 1), StatusOk);
  EXPECT_EQ(out[3], 10);
  EXPECT_EQ(out[5], 30);
}

}  // namespace
