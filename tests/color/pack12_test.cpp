// 12-bit packing: the stream format, round trips at widths around the
// block sizes with guarded row ends, samples above 4095, and the errors.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ovkcc.h"

namespace {

// Samples ABC and 123 run together high bits first as AB C1 23, so the middle byte holds the low
// four bits of the first and the high four of the second. The 0xFF bytes behind them catch a write
// past the row.
TEST(Pack12, Format) {
  const uint16_t s[3] = {0x0ABC, 0x0123, 0x0ABC};
  uint8_t d[5] = {0, 0, 0, 0xFF, 0xFF};
  ASSERT_EQ(ovkiPack_16u12u_C1R(s, 6, d, 5, {2, 1}), StatusOk);
  EXPECT_EQ(d[0], 0xAB);
  EXPECT_EQ(d[1], 0xC1);
  EXPECT_EQ(d[2], 0x23);
  EXPECT_EQ(d[3], 0xFF);
  uint16_t u[3] = {0, 0, 0xEEEE};
  ASSERT_EQ(ovkiUnpack_12u16u_C1R(d, 3, u, 4, {2, 1}), StatusOk);
  EXPECT_EQ(u[0], 0x0ABC);
  EXPECT_EQ(u[1], 0x0123);
  EXPECT_EQ(u[2], 0xEEEE);
  // An odd count ends in half a byte: one sample gives AB C0 with the low four bits cleared, and
  // the 23 left by the first call must survive.
  ASSERT_EQ(ovkiPack_16u12u_C1R(s, 6, d, 5, {1, 1}), StatusOk);
  EXPECT_EQ(d[0], 0xAB);
  EXPECT_EQ(d[1], 0xC0);
  EXPECT_EQ(d[2], 0x23);  // untouched
  std::memset(d, 0x77, sizeof d);
  ASSERT_EQ(ovkiPack_16u12u_C1R(s, 6, d, 5, {3, 1}), StatusOk);
  EXPECT_EQ(d[3], 0xAB);
  EXPECT_EQ(d[4], 0xC0);
  // Bits above the twelfth never reach the stream.
  const uint16_t hi[2] = {0xFABC, 0xF123};
  uint8_t h[3];
  ASSERT_EQ(ovkiPack_16u12u_C1R(hi, 4, h, 3, {2, 1}), StatusOk);
  EXPECT_EQ(h[0], 0xAB);
  EXPECT_EQ(h[1], 0xC1);
  EXPECT_EQ(h[2], 0x23);
}

TEST(Pack12, RoundTripsTouchOnlyTheirRows) {
  for (int w : {1, 2, 3, 31, 32, 33, 63, 64, 65, 96, 97}) {
    const int h = 3, pb = (3 * w + 1) / 2, ps = pb + 5, us = 2 * w + 6;
    std::vector<uint8_t> src(size_t(us) * h), packed(size_t(ps) * h, 0x5C), back(size_t(us) * h, 0x3D);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint16_t v = uint16_t((x * 2897 + y * 131) & 0xFFF);
        std::memcpy(&src[y * us + 2 * x], &v, 2);
      }
    ASSERT_EQ(ovkiPack_16u12u_C1R(reinterpret_cast<uint16_t*>(src.data()), us, packed.data(), ps, {w, h}), StatusOk);
    ASSERT_EQ(ovkiUnpack_12u16u_C1R(packed.data(), ps, reinterpret_cast<uint16_t*>(back.data()), us, {w, h}), StatusOk);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint16_t v;
        std::memcpy(&v, &src[y * us + 2 * x], 2);
        // Decodes the stream without the unpacker, so an error shared by both directions cannot
        // cancel out. Sample 1 starts at bit 12, byte 1 with remainder 4: its top four bits are
        // the low half of byte 1, the rest is byte 2.
        const int bit = 12 * x, byte = bit / 8;
        const int got = bit % 8 == 0 ? (packed[y * ps + byte] << 4) | (packed[y * ps + byte + 1] >> 4)
                                     : ((packed[y * ps + byte] & 15) << 8) | packed[y * ps + byte + 1];
        ASSERT_EQ(got, v) << w << " " << x;
      }
      ASSERT_EQ(std::memcmp(&back[y * us], &src[y * us], 2 * w), 0) << w;
      for (int b = pb; b < ps; ++b) ASSERT_EQ(packed[y * ps + b], 0x5C);
      for (int b = 2 * w; b < us; ++b) ASSERT_EQ(back[y * us + b], 0x3D);
      // The 0x5C fill has a nonzero low half, so a zero here proves that the packer wrote the
      // unused four bits.
      if (w % 2) {
        ASSERT_EQ(packed[y * ps + pb - 1] & 15, 0);
      }
    }
  }
}

TEST(Pack12, ArgumentErrorsWriteNothing) {
  uint16_t s[2] = {1, 2};
  uint8_t d[3] = {9, 9, 9};
  // The statuses fix the order of the checks: a null pointer outranks a zero width, and a zero
  // width outranks a bad step.
  EXPECT_EQ(ovkiPack_16u12u_C1R(nullptr, 4, d, 3, {0, 1}), StatusNullPointer);
  EXPECT_EQ(ovkiPack_16u12u_C1R(s, 0, d, 3, {0, 1}), StatusBadSize);
  EXPECT_EQ(ovkiPack_16u12u_C1R(s, 0, d, 3, {2, 1}), StatusBadStep);
  EXPECT_EQ(ovkiUnpack_12u16u_C1R(d, 3, s, -4, {2, 1}), StatusBadStep);
  EXPECT_EQ(ovkiUnpack_12u16u_C1R(d, 3, nullptr, 4, {2, 1}), StatusNullPointer);
  EXPECT_EQ(d[0], 9);
  EXPECT_EQ(s[0], 1);
}

}  // namespace
