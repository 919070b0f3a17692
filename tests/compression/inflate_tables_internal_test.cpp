// Inflate tables inside the library: the fixed table equals the general build
// of the fixed lengths, a code short enough for the one-level format decodes
// identically through general tables built from the same lengths, and codes
// of up to 15 bits get their sub-tables at the group offsets and decode every
// symbol through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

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

// ------------------------------------------------- sub-tables of long codes

// A random complete prefix code of k codes no longer than 15 bits, spread over
// n symbols (the others get length 0): leaves are split until there are k,
// preferring deep leaves so that the longest lengths occur.
std::vector<std::uint16_t> randomCode(int n, int k, std::mt19937& rng) {
  std::vector<int> leaves{1, 1};
  while (static_cast<int>(leaves.size()) < k) {
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(leaves.size()); ++i)
      if (leaves[i] < 15) open.push_back(i);
    const int deepest = *std::max_element(open.begin(), open.end(), [&](int a, int b) { return leaves[a] < leaves[b]; });
    const int pick = rng() % 3 == 0 ? open[rng() % open.size()] : deepest;
    const int len = ++leaves[pick];
    leaves.push_back(len);
  }
  std::vector<int> syms(n);
  for (int i = 0; i < n; ++i) syms[i] = i;
  std::shuffle(syms.begin(), syms.end(), rng);
  std::vector<std::uint16_t> lens(n, 0);
  for (int i = 0; i < k; ++i) lens[syms[i]] = static_cast<std::uint16_t>(leaves[i]);
  return lens;
}

// The layout rule, written out per code: n_L codes of length L; group offsets
// off(11) = 0, off(L+1) = off(L) + n_L (literal/length: rounded up to even) +
// 2^(L+1-10); the sub-table of prefix p whose longest code has length Lmax
// starts at off(Lmax) + (p << (Lmax-10)) - (first code of length Lmax with its
// low Lmax-10 bits cleared). Checks the link entries, every secondary byte
// (zero where no code lands), and that walking the tables as the decoder does
// reaches each code's own entry.
void checkLongCodes(bool lit, const std::uint16_t* lens, int n, const std::uint8_t* t, const char* what) {
  int count[16] = {};
  for (int s = 0; s < n; ++s) count[lens[s]]++;
  count[0] = 0;
  std::uint32_t first[16] = {}, next[16] = {};
  for (std::uint32_t code = 0, len = 1; len < 16; ++len) {
    code = (code + static_cast<std::uint32_t>(count[len - 1])) << 1;
    first[len] = next[len] = code;
  }
  std::vector<std::uint32_t> code(n);
  for (int s = 0; s < n; ++s)
    if (lens[s] != 0) code[s] = next[lens[s]]++;
  int off[17] = {};
  for (int len = 11; len < 16; ++len) {
    const int grown = off[len] + count[len];
    off[len + 1] = (lit ? grown + (grown & 1) : grown) + (1 << (len + 1 - 10));
  }
  const int subEntries = lit ? 512 : 256;
  const int value2 = lit ? kLitValue2 : kDistValue2, info2 = lit ? kLitInfo2 : kDistInfo2;
  const int value1 = lit ? kLitValue : kDistValue, info1 = lit ? kLitInfo : kDistInfo;
  std::vector<int> wantInfo(subEntries, 0), wantValue(subEntries, 0);
  auto valueAt = [&](int base, int i) { return lit ? t[base + i] : t[base + 2 * i] | t[base + 2 * i + 1] << 8; };
  int longCodes = 0;
  for (int s = 0; s < n; ++s) {
    const int len = lens[s];
    if (len <= 10) continue;
    ++longCodes;
    const std::uint32_t p = code[s] >> (len - 10);
    int lmax = len;
    for (int l = len + 1; l < 16; ++l)
      if (count[l] != 0 && first[l] >> (l - 10) == p) lmax = l;
    const int start = off[lmax] + static_cast<int>(p << (lmax - 10)) -
                      static_cast<int>(first[lmax] & ~((1u << (lmax - 10)) - 1));
    ASSERT_GE(start, 0) << what;
    ASSERT_LE(start + (1 << (lmax - 10)), subEntries) << what;
    const int prim = static_cast<int>(reverseBits(p, 10));
    ASSERT_EQ(t[info1 + prim], lmax) << what << " symbol " << s;
    ASSERT_EQ(valueAt(value1, prim), lit ? start / 2 : start) << what << " symbol " << s;
    const SymbolEntry e = lit ? literalEntry(s) : distanceEntry(s);
    const int at = start + static_cast<int>((code[s] & ((1u << (len - 10)) - 1)) << (lmax - len));
    for (int q = 0; q < 1 << (lmax - len); ++q) {
      wantInfo[at + q] = static_cast<int>(e.cls | e.extra << 4 | static_cast<std::uint32_t>(len));
      wantValue[at + q] = static_cast<int>(lit ? e.value & 0xFF : e.value);
    }
    // The decoder's walk: the next 10 stream bits, then the following
    // lmax - 10 bits read first-bit-most-significant.
    const std::uint32_t stream = reverseBits(code[s], static_cast<unsigned>(len));
    const int sub = static_cast<int>(reverseBits(stream >> 10, static_cast<unsigned>(len - 10)) << (lmax - len));
    const int i = (lit ? 2 * valueAt(value1, prim) : valueAt(value1, prim)) + sub;
    EXPECT_EQ(t[info2 + i] & 15, len) << what << " symbol " << s;
  }
  for (int i = 0; i < subEntries; ++i) {
    ASSERT_EQ(t[info2 + i], wantInfo[i]) << what << " secondary " << i;
    ASSERT_EQ(valueAt(value2, i), wantValue[i]) << what << " secondary " << i;
  }
  EXPECT_GT(longCodes, 0) << what;
}

TEST(InflateTables, LongCodesAtTheGroupOffsets) {
  std::mt19937 rng(12);
  for (int round = 0; round < 40; ++round) {
    const int litCodes = 40 + static_cast<int>(rng() % 249);
    const int distCodes = 12 + static_cast<int>(rng() % 19);
    std::vector<std::uint16_t> lens = randomCode(288, litCodes, rng);
    // The end-of-block symbol always has a code.
    if (lens[256] == 0) std::swap(lens[256], *std::find_if(lens.begin(), lens.end(), [](auto l) { return l != 0; }));
    const std::vector<std::uint16_t> dist = randomCode(30, distCodes, rng);
    lens.insert(lens.end(), dist.begin(), dist.end());
    static InflateState st;
    std::memset(&st, 0, sizeof st);
    ASSERT_EQ(buildHuffTable(lens.data(), 288, 30, &st), StatusOk) << round;
    ASSERT_EQ(st.tableKind, InflateTableGeneral) << round;
    checkLongCodes(true, lens.data(), 288, st.tables, "literal/length");
    if (*std::max_element(dist.begin(), dist.end()) > 10) checkLongCodes(false, lens.data() + 288, 30, st.tables, "distance");
  }
}

// A stream whose literal frequencies grow like the Fibonacci numbers gets
// 15-bit codes; it decodes through the general tables, and every general
// table it builds has the layout above.
TEST(InflateTables, FifteenBitCodesDecode) {
  std::vector<std::uint8_t> data;
  std::uint32_t a = 1, b = 1;
  for (int k = 0; k < 24; ++k) {
    data.insert(data.end(), a, static_cast<std::uint8_t>(k * 7));
    const std::uint32_t c = a + b;
    a = b;
    b = c;
  }
  std::shuffle(data.begin(), data.end(), std::mt19937(5));
  const auto z = ovktest::zlibDeflate(data, 9, Z_HUFFMAN_ONLY, 9);
  int longest = 0;
  ovktest::InflateOptions o;
  o.maxOut = data.size();
  o.inChunk = 4099;
  o.build = [&](const std::uint16_t* lens, std::uint32_t nl, std::uint32_t nd, InflateState* st) -> StatusCode {
    const StatusCode r = buildHuffTable(lens, nl, nd, st);
    if (r == StatusOk && st->tableKind == InflateTableGeneral) {
      const int lmax = *std::max_element(lens, lens + nl);
      longest = std::max(longest, lmax);
      if (lmax > 10) checkLongCodes(true, lens, static_cast<int>(nl), st->tables, "stream literal/length");
    }
    return r;
  };
  ovktest::InflateDriver d(z.data(), z.size(), o);
  const auto r = d.run();
  ASSERT_EQ(r.status, StatusOk);
  EXPECT_TRUE(r.out == data);
  EXPECT_GT(r.generalTables, 0);
  EXPECT_EQ(longest, 15);
}

}  // namespace
