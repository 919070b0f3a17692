// Gray to packed 1-bit images and back: every type and bit offset 0 to 9
// against a bit-by-bit model, bits outside the rows untouched, round trips;
// the contract's examples; the check order with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "image/byte_image.h"
#include "ovki.h"

namespace {

// Runs one pair of conversions: gray to bits with threshold thr, then those bits back to gray with
// the values clear and set.
template <class T, class G, class B>
void check(const char* name, G toBin, B toGray, T thr, T clear, T set) {
  for (int off : {0, 1, 5, 7, 8, 9})
    for (int w : {1, 3, 8, 10, 31, 64, 100, 333}) {
      // Whole bytes for the leading bits and the row, plus 2 spare bytes that must stay unchanged.
      // Offset 9 with width 10 gives 18 / 8 = 2, plus 2.
      const int h = 3, bytes = ((off & 7) + w + 7) / 8 + 2;
      ovktest::ByteImage<T> s(w, h, w * int(sizeof(T)) + 3, 1);
      uint64_t x = w * 7 + off;
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < w; ++e) {
          // A fixed generator seeded by width and offset, so a failing case repeats. Values come
          // from its upper bits.
          x = x * 6364136223846793005ull + 1442695040888963407ull;
          T v = T(x >> 40);
          // About one float in 16 is NaN, the others are whole numbers from -100 to 99.
          if constexpr (std::is_floating_point_v<T>) v = (x >> 60) == 0 ? NAN : float(int64_t(x >> 40) % 200 - 100);
          // About a fifth of the pixels equal the threshold, where a strict comparison matters.
          if ((x >> 20) % 5 == 0) v = thr;
          s.set(r, e, v);
        }
      ovktest::ByteImage<uint8_t> bin(bytes, h, bytes + 1, 2);
      auto want = bin.bytes();
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < w; ++e) {
          // Whole bytes in the offset are dropped: 8 acts as 0 and 9 as 1.
          const int p = (off & 7) + e;
          uint8_t& byte = want[bin.pos(r, p / 8)];
          // Replaces one bit, lowest first, and keeps the rest of the byte. NaN compares false and
          // gives 0.
          byte = uint8_t((byte & ~(1 << (p % 8))) | ((s.get(r, e) > thr ? 1 : 0) << (p % 8)));
        }
      ASSERT_EQ(toBin(s.data(), s.step(), bin.data(), bin.step(), off, ImageSize{w, h}, thr), StatusOk);
      ASSERT_EQ(bin.bytes(), want) << name << " offset " << off << " w " << w;
      ovktest::ByteImage<T> g(w, h, w * int(sizeof(T)) + 5, 3);
      auto wantG = g.bytes();
      for (int r = 0; r < h; ++r)
        for (int e = 0; e < w; ++e) {
          // Taken from the source pixels, not from the bits, so this checks the round trip.
          const T v = s.get(r, e) > thr ? set : clear;
          std::memcpy(wantG.data() + g.pos(r, e), &v, sizeof(T));
        }
      ASSERT_EQ(toGray(bin.data(), bin.step(), off, g.data(), g.step(), ImageSize{w, h}, clear, set), StatusOk);
      ASSERT_EQ(g.bytes(), wantG) << name << " back, offset " << off << " w " << w;
    }
}

TEST(ImageBinary, EveryTypeAndOffset) {
  check<uint8_t>("8u", ovkiGrayToBin_8u1u_C1R, ovkiBinToGray_1u8u_C1R, uint8_t(100), uint8_t(0), uint8_t(255));
  // No 8-bit value exceeds 255, so every bit is 0 and each pixel comes back as 3.
  check<uint8_t>("8u 255", ovkiGrayToBin_8u1u_C1R, ovkiBinToGray_1u8u_C1R, uint8_t(255), uint8_t(3), uint8_t(9));
  check<uint16_t>("16u", ovkiGrayToBin_16u1u_C1R, ovkiBinToGray_1u16u_C1R, uint16_t(32767), uint16_t(1), uint16_t(65535));
  check<int16_t>("16s", ovkiGrayToBin_16s1u_C1R, ovkiBinToGray_1u16s_C1R, int16_t(-1), int16_t(-7), int16_t(7));
  check<float>("32f", ovkiGrayToBin_32f1u_C1R, ovkiBinToGray_1u32f_C1R, 0.0f, -1.5f, 2.5f);
}

TEST(ImageBinary, ContractExamples) {
  const uint8_t px[3] = {200, 200, 0};
  uint8_t bits[2] = {0x00, 0xFF};
  ASSERT_EQ(ovkiGrayToBin_8u1u_C1R(px, 3, bits, 2, 6, ImageSize{3, 1}, 100), StatusOk);
  // Offset 6 puts the two bright pixels in bits 6 and 7; the dark one clears bit 0 of the next
  // byte, turning 0xFF into 0xFE.
  EXPECT_EQ(bits[0], 0xC0);
  EXPECT_EQ(bits[1], 0xFE);
  const uint8_t one = 0x01;
  uint8_t g[8];
  ASSERT_EQ(ovkiBinToGray_1u8u_C1R(&one, 1, 0, g, 8, ImageSize{8, 1}, 0, 9), StatusOk);
  EXPECT_EQ(g[0], 9);
  EXPECT_EQ(g[7], 0);
  ASSERT_EQ(ovkiBinToGray_1u8u_C1R(&one, 1, 1, g, 8, ImageSize{7, 1}, 0, 9), StatusOk);
  // Starting at bit 1 skips the only set bit.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g[i], 0);
  const int16_t s[2] = {0, -1};
  uint8_t b = 0;
  ASSERT_EQ(ovkiGrayToBin_16s1u_C1R(s, 4, &b, 1, 0, ImageSize{2, 1}, -1), StatusOk);
  // 0 is above -1 and sets bit 0, while -1 equals the threshold and leaves bit 1 clear.
  EXPECT_EQ(b, 0x01);
}

TEST(ImageBinary, ChecksInOrderWriteNothing) {
  ovktest::Guarded<uint8_t> s(16), d(16);
  for (int i = 0; i < 16; ++i) s[i] = 200, d[i] = 0x5A;
  const auto before = d.vec();
  // Several arguments are wrong at once, and the status shows which is checked first: pointer,
  // then size, then step, then bit offset.
  EXPECT_EQ(ovkiGrayToBin_8u1u_C1R(nullptr, 0, d.data(), 0, -1, ImageSize{0, 0}, 1), StatusNullPointer);
  EXPECT_EQ(ovkiGrayToBin_8u1u_C1R(s.data(), 0, d.data(), 0, -1, ImageSize{0, 1}, 1), StatusBadSize);
  EXPECT_EQ(ovkiGrayToBin_8u1u_C1R(s.data(), 0, d.data(), 1, -1, ImageSize{4, 1}, 1), StatusBadStep);
  // With both steps valid, the negative offset is what remains, and it is reported as a bad size.
  EXPECT_EQ(ovkiGrayToBin_8u1u_C1R(s.data(), 4, d.data(), 1, -1, ImageSize{4, 1}, 1), StatusBadSize);
  EXPECT_EQ(ovkiBinToGray_1u8u_C1R(s.data(), 1, -3, d.data(), 4, ImageSize{4, 1}, 0, 1), StatusBadSize);
  EXPECT_EQ(ovkiBinToGray_1u8u_C1R(s.data(), 1, 0, d.data(), 0, ImageSize{4, 1}, 0, 1), StatusBadStep);
  EXPECT_EQ(d.vec(), before);
}

}  // namespace
