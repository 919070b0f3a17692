// YCoCg, plain and reversible, 8-bit and signed 16-bit: the stated values,
// the exact round trips of the reversible model (every 8-bit pixel, the
// 16-bit extremes and random 16-bit pixels through both plane widths), the
// 16-bit rules applied to every pixel of a row alike (saturated +32768 of
// the plain forward, wrapped lifting steps), C4 samples, odd addresses,
// errors and empty regions.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovkcc.h"

namespace {

// Three planes of w elements of T and one interleaved row, at an odd address.
template <class T>
struct Planes3 {
  // The three planes lie back to back from byte 1, so they end at byte 3 * sizeof(T) * w and 7 of
  // the 8 extra bytes stay free behind them.
  std::vector<std::uint8_t> buf;
  int w;
  explicit Planes3(int width) : buf(3 * sizeof(T) * width + 8), w(width) {}
  // Plane i begins i * w elements after byte 1; for 16-bit T and w = 5, plane 1 begins at byte 11.
  // The pointer is misaligned for T, so it goes to the library calls and is not dereferenced in
  // the tests.
  T* p(int i) { return reinterpret_cast<T*>(buf.data() + 1 + i * sizeof(T) * w); }
  T get(int i, int x) {
    T v;
    // The copy goes through memcpy because a plain load of T from an odd address would be
    // undefined behaviour.
    std::memcpy(&v, buf.data() + 1 + (i * w + x) * sizeof(T), sizeof(T));
    return v;
  }
  void set(int i, int x, T v) { std::memcpy(buf.data() + 1 + (i * w + x) * sizeof(T), &v, sizeof(T)); }
};

TEST(YCoCg, StatedValues8u) {
  const std::uint8_t px[5][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}};
  // Chroma is stored with a bias of 128. Red has Y = 255 / 4, rounded to 64, Co = 127.5 above the
  // bias, which saturates at 255, and Cg = -63.75, which gives 128 - 64 = 64.
  const int planes[5][3] = {{64, 255, 64}, {128, 128, 255}, {64, 1, 64}, {255, 128, 128}, {0, 128, 128}};
  // The 8-bit planes lose a little, so the way back is not exact. Red returns from Y 64, Co 127,
  // Cg -64 as R = 64 + 127 + 64 = 255, G = 64 - 64 = 0 and B = 64 - 127 + 64 = 1.
  const int back[5][3] = {{255, 0, 1}, {1, 255, 1}, {1, 0, 255}, {255, 255, 255}, {0, 0, 0}};
  std::uint8_t y[5], co[5], cg[5], out[15];
  std::uint8_t* d[3] = {y, co, cg};
  ASSERT_EQ(ovkiRGBToYCoCg_8u_C3P3R(&px[0][0], 15, d, 5, {5, 1}), StatusOk);
  const std::uint8_t* s[3] = {y, co, cg};
  ASSERT_EQ(ovkiYCoCgToRGB_8u_P3C3R(s, 5, out, 15, {5, 1}), StatusOk);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(y[i], planes[i][0]) << i;
    EXPECT_EQ(co[i], planes[i][1]) << i;
    EXPECT_EQ(cg[i], planes[i][2]) << i;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(out[3 * i + c], back[i][c]) << i;
  }
  // BGR bytes of pure red: plain 16s planes (64, 128, -64), reversible
  // (63, 255, -127).
  const std::uint8_t red[3] = {0, 0, 255};
  std::int16_t a[3], b[3];
  std::int16_t* pa[3] = {&a[0], &a[1], &a[2]};
  std::int16_t* pb[3] = {&b[0], &b[1], &b[2]};
  ASSERT_EQ(ovkiBGRToYCoCg_8u16s_C3P3R(red, 3, pa, 2, {1, 1}), StatusOk);
  // The reversible form lifts in steps: Co = R - B = 255, t = B + (Co >> 1) = 127, Cg = G - t =
  // -127, Y = t + (Cg >> 1) = 127 - 64 = 63. The shift of the negative Cg has to floor, otherwise
  // Y would be 64.
  ASSERT_EQ(ovkiBGRToYCoCg_Rev_8u16s_C3P3R(red, 3, pb, 2, {1, 1}), StatusOk);
  EXPECT_EQ(a[0], 64);
  EXPECT_EQ(a[1], 128);
  EXPECT_EQ(a[2], -64);
  EXPECT_EQ(b[0], 63);
  EXPECT_EQ(b[1], 255);
  EXPECT_EQ(b[2], -127);
}

// Every 8-bit pixel through the reversible 16s planes and back, C3 and C4.
TEST(YCoCg, ReversibleRoundTripAll8u) {
  // 4096 * 4096 is 2^24, one pixel for each 8-bit colour. One row at a time is converted and
  // checked, so the buffers stay one row long, and steps of 0 are enough for calls of height 1.
  constexpr int kW = 4096, kH = 4096;
  for (const int ch : {3, 4}) {
    std::vector<std::uint8_t> src(std::size_t(ch) * kW), back(std::size_t(ch) * kW);
    Planes3<std::int16_t> pl(kW);
    std::int16_t* d[3] = {pl.p(0), pl.p(1), pl.p(2)};
    const std::int16_t* s[3] = {pl.p(0), pl.p(1), pl.p(2)};
    for (int r = 0; r < kH; ++r) {
      for (int x = 0; x < kW; ++x) {
        // The running pixel number is the colour itself, split into three bytes; its largest
        // value, 2^24 - 1, fits an int.
        const int v = r * kW + x;
        src[ch * x] = std::uint8_t(v), src[ch * x + 1] = std::uint8_t(v >> 8), src[ch * x + 2] = std::uint8_t(v >> 16);
        if (ch == 4) src[ch * x + 3] = std::uint8_t(x);
      }
      if (ch == 3) {
        ASSERT_EQ(ovkiBGRToYCoCg_Rev_8u16s_C3P3R(src.data(), 0, d, 0, {kW, 1}), StatusOk);
        ASSERT_EQ(ovkiYCoCgToBGR_Rev_16s8u_P3C3R(s, 0, back.data(), 0, {kW, 1}), StatusOk);
      } else {
        ASSERT_EQ(ovkiBGRToYCoCg_Rev_8u16s_C4P3R(src.data(), 0, d, 0, {kW, 1}), StatusOk);
        // The fourth destination byte must be the constant 9 given here, whatever fourth byte the
        // source pixel had.
        ASSERT_EQ(ovkiYCoCgToBGR_Rev_16s8u_P3C4R(s, 0, back.data(), 0, {kW, 1}, 9), StatusOk);
      }
      for (int x = 0; x < kW; ++x) {
        for (int c = 0; c < 3; ++c) ASSERT_EQ(back[ch * x + c], src[ch * x + c]) << r << " " << x;
        if (ch == 4) {
          ASSERT_EQ(back[4 * x + 3], 9);
        }
      }
    }
  }
}

TEST(YCoCg, Signed16Values) {
  // (R, G, B) as BGR samples.
  auto bgr = [](int r, int g, int b) { return std::array<std::int16_t, 4>{std::int16_t(b), std::int16_t(g), std::int16_t(r), 77}; };
  {
    // The widest red-blue distance: R - B = 65535, so plain Co is 32767.5, rounded to 32768. That
    // value needs the 32-bit planes, as it is one above the 16-bit maximum.
    const auto p = bgr(32767, -32768, -32768);
    std::int32_t y, co, cg;
    std::int32_t* d[3] = {&y, &co, &cg};
    ASSERT_EQ(ovkiSBGRToYCoCg_16s32s_C3P3R(p.data(), 6, d, 4, {1, 1}), StatusOk);
    EXPECT_EQ(y, -16384);
    EXPECT_EQ(co, 32768);
    EXPECT_EQ(cg, -16384);
    // The lifting steps here are Co = 65535, t = -32768 + 32767 = -1, Cg = -32768 + 1 = -32767 and
    // Y = -1 - 16384 = -16385. Nothing wraps in 32 bits, and the inverse below must return the
    // source exactly.
    ASSERT_EQ(ovkiSBGRToYCoCg_Rev_16s32s_C3P3R(p.data(), 6, d, 4, {1, 1}), StatusOk);
    EXPECT_EQ(y, -16385);
    EXPECT_EQ(co, 65535);
    EXPECT_EQ(cg, -32767);
    const std::int32_t* s[3] = {&y, &co, &cg};
    std::int16_t out[3];
    ASSERT_EQ(ovkiYCoCgToSBGR_Rev_32s16s_P3C3R(s, 4, out, 6, {1, 1}), StatusOk);
    EXPECT_EQ(out[0], -32768);
    EXPECT_EQ(out[1], -32768);
    EXPECT_EQ(out[2], 32767);
  }
  {
    // Wrapped lifting: (32767, 0, -32768) gives (16383, -1, -32767), both C3
    // and C4, and returns unchanged.
    const auto p = bgr(32767, 0, -32768);
    for (const int ch : {3, 4}) {
      std::int16_t y, co, cg, out[4] = {};
      std::int16_t* d[3] = {&y, &co, &cg};
      // In 16 bits Co = 65535 wraps to -1, t = -32768 - 1 wraps to 32767, Cg = 0 - 32767 and Y =
      // 32767 - 16384 = 16383. The inverse undoes the same steps modulo 2^16, so the wraps cancel.
      ASSERT_EQ(ch == 3 ? ovkiSBGRToYCoCg_Rev_16s_C3P3R(p.data(), 6, d, 2, {1, 1})
                        : ovkiSBGRToYCoCg_Rev_16s_C4P3R(p.data(), 8, d, 2, {1, 1}),
                StatusOk);
      EXPECT_EQ(y, 16383);
      EXPECT_EQ(co, -1);
      EXPECT_EQ(cg, -32767);
      const std::int16_t* s[3] = {&y, &co, &cg};
      ASSERT_EQ(ch == 3 ? ovkiYCoCgToSBGR_Rev_16s_P3C3R(s, 2, out, 6, {1, 1})
                        : ovkiYCoCgToSBGR_Rev_16s_P3C4R(s, 2, out, 8, {1, 1}, -5),
                StatusOk);
      for (int c = 0; c < 3; ++c) EXPECT_EQ(out[c], p[c]);
      if (ch == 4) {
        EXPECT_EQ(out[3], -5);
      }
    }
  }
  {
    // Plain inverse sums wrap: (32767, 1, 0) gives R -32768, G 32767, B 32766;
    // 32s planes (0, 40000, 0) give R -25536, G 0, B 25536.
    std::int16_t y = 32767, co = 1, cg = 0, out[3];
    const std::int16_t* s[3] = {&y, &co, &cg};
    ASSERT_EQ(ovkiYCoCgToSBGR_16s_P3C3R(s, 2, out, 6, {1, 1}), StatusOk);
    EXPECT_EQ(out[2], -32768);
    EXPECT_EQ(out[1], 32767);
    EXPECT_EQ(out[0], 32766);
    // The sums keep their low 16 bits instead of saturating: 40000 - 65536 = -25536 for R, and
    // -40000 + 65536 = 25536 for B.
    std::int32_t Y = 0, Co = 40000, Cg = 0;
    const std::int32_t* s32[3] = {&Y, &Co, &Cg};
    ASSERT_EQ(ovkiYCoCgToSBGR_32s16s_P3C3R(s32, 4, out, 6, {1, 1}), StatusOk);
    EXPECT_EQ(out[2], -25536);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[0], 25536);
  }
}

// The one unrepresentable plain chroma (+32768) saturates to 32767 at every
// position of a row; the wrapped lifting round trip holds at every position.
TEST(YCoCg, Signed16RowsTreatEveryPixelAlike) {
  for (int w = 1; w <= 12; ++w) {
    std::vector<std::int16_t> src(4 * w);
    // B is the minimum and R the maximum in each pixel, which makes Co 32768 everywhere. G
    // alternates between the extremes, but Co does not depend on it.
    for (int x = 0; x < w; ++x) src[4 * x] = -32768, src[4 * x + 1] = std::int16_t(x & 1 ? 32767 : -32768), src[4 * x + 2] = 32767;
    Planes3<std::int16_t> pl(w);
    std::int16_t* d[3] = {pl.p(0), pl.p(1), pl.p(2)};
    ASSERT_EQ(ovkiSBGRToYCoCg_16s_C4P3R(src.data(), 8 * w, d, 2 * w, {w, 1}), StatusOk);
    for (int x = 0; x < w; ++x) EXPECT_EQ(pl.get(1, x), 32767) << w << " " << x;
  }
  const auto v = ovktest::uniform<int>(3 * 40 * 3, -32768, 32767, 3);
  for (int w = 1; w <= 40; ++w)
    for (const int ch : {3, 4}) {
      std::vector<std::int16_t> src(std::size_t(ch) * w), back(std::size_t(ch) * w);
      // Adding w to the index gives each width a different stretch of the random samples. The
      // highest index used is 3 * 39 + 2 + 40 = 159, well inside the 360 values.
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) src[ch * x + c] = std::int16_t(v[3 * x + c + w]);
      Planes3<std::int16_t> p16(w);
      Planes3<std::int32_t> p32(w);
      std::int16_t* d16[3] = {p16.p(0), p16.p(1), p16.p(2)};
      std::int32_t* d32[3] = {p32.p(0), p32.p(1), p32.p(2)};
      const std::int16_t* s16[3] = {p16.p(0), p16.p(1), p16.p(2)};
      const std::int32_t* s32[3] = {p32.p(0), p32.p(1), p32.p(2)};
      // Steps are in bytes, so a row of w pixels with ch 16-bit samples takes 2 * ch * w.
      const int ps = 2 * ch * w;
      if (ch == 3) {
        ASSERT_EQ(ovkiSBGRToYCoCg_Rev_16s_C3P3R(src.data(), ps, d16, 0, {w, 1}), StatusOk);
        ASSERT_EQ(ovkiYCoCgToSBGR_Rev_16s_P3C3R(s16, 0, back.data(), ps, {w, 1}), StatusOk);
      } else {
        ASSERT_EQ(ovkiSBGRToYCoCg_Rev_16s_C4P3R(src.data(), ps, d16, 0, {w, 1}), StatusOk);
        ASSERT_EQ(ovkiYCoCgToSBGR_Rev_16s_P3C4R(s16, 0, back.data(), ps, {w, 1}, 0), StatusOk);
      }
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(back[ch * x + c], src[ch * x + c]) << "16s " << w << " " << x;
      if (ch == 3) {
        ASSERT_EQ(ovkiSBGRToYCoCg_Rev_16s32s_C3P3R(src.data(), ps, d32, 0, {w, 1}), StatusOk);
        ASSERT_EQ(ovkiYCoCgToSBGR_Rev_32s16s_P3C3R(s32, 0, back.data(), ps, {w, 1}), StatusOk);
      } else {
        ASSERT_EQ(ovkiSBGRToYCoCg_Rev_16s32s_C4P3R(src.data(), ps, d32, 0, {w, 1}), StatusOk);
        ASSERT_EQ(ovkiYCoCgToSBGR_Rev_32s16s_P3C4R(s32, 0, back.data(), ps, {w, 1}, 0), StatusOk);
      }
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(back[ch * x + c], src[ch * x + c]) << "32s " << w << " " << x;
    }
}

TEST(YCoCg, ErrorsAndEmptyRegions) {
  ovktest::Guarded<std::uint8_t> g(64);
  g.fill(3);
  // The snapshot has to follow the fill and precede the calls, since the last check compares
  // against it.
  g.snapshot();
  std::uint8_t* p8[3] = {g.data(), g.data() + 8, g.data() + 16};
  std::uint8_t* n8[3] = {g.data(), g.data() + 8, nullptr};
  auto* q = reinterpret_cast<std::int16_t*>(g.data());
  std::int16_t* p16[3] = {q, q + 4, q + 8};
  std::int16_t* n16[3] = {q, q + 4, nullptr};
  const std::int16_t* c16[3] = {q, q + 4, q + 8};
  const std::uint8_t src[16] = {};
  // The answer to an empty region depends on the export: the 16s32s forward accepts {0, 1} from C4
  // and refuses it from C3. In the second entry a null plane is reported although the size is bad
  // too.
  const StatusCode got[] = {
      ovkiRGBToYCoCg_8u_C3P3R(src, 3, p8, 1, {0, 1}),
      ovkiRGBToYCoCg_8u_C3P3R(src, 3, n8, 1, {0, 1}),
      ovkiYCoCgToRGB_8u_P3C3R(nullptr, 1, g.data(), 3, {1, 1}),
      ovkiYCoCgToRGB_8u_P3C3R(const_cast<const std::uint8_t* const*>(p8), 1, g.data(), 3, {0, 1}),
      ovkiBGRToYCoCg_8u16s_C4P3R(src, 4, n16, 2, {1, 1}),
      ovkiYCoCgToBGR_Rev_16s8u_P3C4R(c16, 2, g.data(), 4, {-1, 3}, 0),
      ovkiSBGRToYCoCg_16s32s_C4P3R(q, 8, reinterpret_cast<std::int32_t* const*>(p16), 4, {0, 1}),
      ovkiSBGRToYCoCg_16s32s_C3P3R(q, 6, reinterpret_cast<std::int32_t* const*>(p16), 4, {0, 1}),
      ovkiYCoCgToSBGR_16s_P3C4R(c16, 2, q, 8, {1, 0}, 0),
      ovkiYCoCgToSBGR_Rev_16s_P3C3R(c16, 2, nullptr, 6, {1, 1}),
  };
  const StatusCode want[] = {StatusBadSize, StatusNullPointer, StatusNullPointer, StatusOk,      StatusNullPointer,
                             StatusOk,      StatusOk,          StatusBadSize,     StatusBadSize, StatusNullPointer};
  // Both arrays hold the same element type, so equal sizes mean that each call has its expected
  // code.
  static_assert(sizeof(got) == sizeof(want));
  for (std::size_t i = 0; i < sizeof(got) / sizeof(got[0]); ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_TRUE(g.unchanged());
}

}  // namespace
