// Inflate tables inside the library: the fixed table equals the general build
// of the fixed lengths, and a code short enough for the one-level format
// decodes identically through general tables built from the same lengths.
#include <gtest/gtest.h>

#include <cstring>

#include "compression/corpus.h"
#include "compression/inflate/inflate.h"
#include "compression/inflate/tables.h"
#include "compression/inflate_driver.h"

namespace {

using namespace ovk::inflate;
using ovk::reverseBits;

void countsOf(const std::uint16_t* lens, int n, int* counts) { countLengths(lens, n, counts); }

TEST(InflateTables, FixedTableIsTheGeneralBuildOfTheFixedLengths) {
  std::uint16_t lens[288];
  for (int s = 0; s < 288; ++s) lens[s] = static_cast<std::uint16_t>(s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8);
  int counts[15];
  countsOf(lens, 288, counts);
  static std::uint8_t t[kGeneralBytes];
  std::memset(t, 0, sizeof t);
  ownMakeLiterTabl_na(lens, counts, t, 288);
  EXPECT_EQ(std::memcmp(t, spec_table_fixed_Huffman.bytes, kDistValue), 0);
  // Symbols 286 and 287 are invalid symbols of 8 bits; distance symbols 30
  // and 31 are unreached.
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kLitInfo + reverseBits(0xC6, 8)], 0x78);
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kLitInfo + reverseBits(0xC7, 8)], 0x78);
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kDistInfo + reverseBits(30, 5)], 0);
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kDistInfo + reverseBits(31, 5)], 0);
  // Length 10 (symbol 264, 7 bits, no extra) resolved in one entry; length 11
  // (symbol 265, one extra bit) folded into 8-bit entries.
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kLitInfo + reverseBits(264 - 256, 7)], 0x87);
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kLitValue + reverseBits(264 - 256, 7)], 7);
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kLitInfo + (reverseBits(265 - 256, 7) | 1 << 7)], 0x88);
  EXPECT_EQ(spec_table_fixed_Huffman.bytes[kLitValue + (reverseBits(265 - 256, 7) | 1 << 7)], 9);
}

TEST(InflateTables, OneLevelAndGeneralTablesAgree) {
  int streams = 0;
  for (const auto& s : ovktest::corpus()) {
    for (int level : {1, 6, 9}) {
      const auto z = ovktest::zlibDeflate(s.data, level, Z_DEFAULT_STRATEGY);
      ovktest::InflateOptions a;
      a.maxOut = s.data.size();
      a.inChunk = 13;
      a.outChunk = 101;
      ovktest::InflateOptions b = a;
      // Same lengths, general tables forced.
      b.build = [](const std::uint16_t* lens, std::uint32_t nl, std::uint32_t nd, InflateState* st) -> StatusCode {
        const StatusCode r = buildHuffTable(lens, nl, nd, st);
        if (r != StatusOk || st->tableKind != InflateTableShort) return r;
        int lc[15], dc[15];
        countLengths(lens, static_cast<int>(nl), lc);
        countLengths(lens + nl, static_cast<int>(nd), dc);
        st->tableKind = InflateTableGeneral;
        std::memset(st->tables, 0, kGeneralBytes);
        ownMakeLiterTabl_na(lens, lc, st->tables, nl);
        ownMakeOffsetTabl_na(lens + nl, dc, st->tables + kDistValue, nd);
        return StatusOk;
      };
      ovktest::InflateDriver da(z.data(), z.size(), a), db(z.data(), z.size(), b);
      const auto ra = da.run();
      const auto rb = db.run();
      ASSERT_EQ(ra.status, StatusOk) << s.name;
      ASSERT_EQ(rb.status, StatusOk) << s.name;
      ASSERT_TRUE(ra.out == s.data && rb.out == s.data) << s.name << " " << level;
      EXPECT_EQ(ra.calls, rb.calls) << s.name;  // the same stops, so the same stream positions
      streams += ra.shortTables;
    }
  }
  EXPECT_GT(streams, 0);
}

}  // namespace
