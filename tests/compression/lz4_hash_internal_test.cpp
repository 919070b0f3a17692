// The position hash of the LZ4 table: one CRC-32C step over the first four
// bytes starting from the fifth, low 12 bits.
#include <gtest/gtest.h>

#include <cstdint>

#include "compression/lz4/lz4.h"

namespace {

TEST(LZ4Hash, WorkedValues) {
  const std::uint8_t abcde[5] = {0x61, 0x62, 0x63, 0x64, 0x65};
  EXPECT_EQ(ovk::lz4::positionHash(abcde), 0x1D1u);
  const std::uint8_t zeros[5] = {};
  EXPECT_EQ(ovk::lz4::positionHash(zeros), 0u);
}

}  // namespace
