// The inflater against zlib: every zlib level and strategy decodes, split at
// every small input and output chunk, with history in the destination or in
// the ring; the table builder's checks; the resumable stops; corrupt and
// truncated input inside guarded buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "compression/inflate_driver.h"
#include "ovkdc.h"

namespace {

using ovktest::inflateStream;
using ovktest::InflateOptions;

// Least-significant-first writer of test streams; Huffman codes are given
// most-significant bit first, as the format defines them.
struct BitWriter {
  std::vector<std::uint8_t> bytes;
  std::uint32_t acc = 0, n = 0;
  void put(std::uint32_t v, std::uint32_t w) {
    for (std::uint32_t i = 0; i < w; ++i) {
      acc |= ((v >> i) & 1u) << n;
      if (++n == 8) {
        bytes.push_back(static_cast<std::uint8_t>(acc));
        acc = n = 0;
      }
    }
  }
  void code(std::uint32_t c, std::uint32_t len) {
    for (std::uint32_t i = len; i-- > 0;) put((c >> i) & 1u, 1);
  }
  // Fixed-code symbols.
  void literal(int b) { b < 144 ? code(0x30 + b, 8) : code(0x190 + b - 144, 9); }
  void endOfBlock() { code(0, 7); }
  void lengthSymbol(int s) { s < 280 ? code(s - 256, 7) : code(0xC0 + s - 280, 8); }
  void distSymbol(int d) { code(d, 5); }
  std::vector<std::uint8_t> finish() {
    if (n) bytes.push_back(static_cast<std::uint8_t>(acc));
    acc = n = 0;
    return bytes;
  }
};

struct Call {
  std::vector<std::uint8_t> in;
  std::uint8_t* src;
  std::int32_t srcLen;
  std::uint32_t code = 0, bits = 0;
  std::int32_t mode = InflateBlockDone;
  explicit Call(std::vector<std::uint8_t> v) : in(std::move(v)), src(in.data()), srcLen(static_cast<std::int32_t>(in.size())) {}
  StatusCode run(std::uint8_t*& dst, std::int32_t& room, std::uint32_t dstIdx, InflateState& st, std::uint32_t winIdx = 0) {
    return ovksInflate_8u(&src, &srcLen, &code, &bits, winIdx, &dst, &room, dstIdx, &mode, &st);
  }
};

InflateState fixedState() {
  InflateState st;
  std::memset(&st, 0, sizeof st);
  st.tableKind = InflateTableFixed;
  return st;
}

const int kStrategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};

TEST(Inflate, DecodesZlibAtEveryLevelAndStrategy) {
  int shortTables = 0, generalTables = 0;
  for (const auto& s : ovktest::corpus()) {
    for (int level = 0; level <= 9; ++level) {
      for (int strategy : kStrategies) {
        const auto z = ovktest::zlibDeflate(s.data, level, strategy, level == 9 ? 9 : 8);
        InflateOptions o;
        o.maxOut = s.data.size();
        const auto r = inflateStream(z, o);
        ASSERT_EQ(r.status, StatusOk) << s.name << " level " << level << " strategy " << strategy;
        ASSERT_TRUE(r.out == s.data) << s.name << " level " << level << " strategy " << strategy;
        shortTables += r.shortTables;
        generalTables += r.generalTables;
      }
    }
  }
  // Both table formats met real streams.
  EXPECT_GT(shortTables, 0);
  EXPECT_GT(generalTables, 0);
}

TEST(Inflate, SplitAtEveryChunkSize) {
  const std::vector<std::uint8_t> data = [] {
    auto t = ovktest::textData(6000, 11);
    auto r = ovktest::runData(3000, 12);
    auto b = ovktest::randomData(700, 13);
    t.insert(t.end(), r.begin(), r.end());
    t.insert(t.end(), b.begin(), b.end());
    return t;
  }();
  for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED}) {
    const auto z = ovktest::zlibDeflate(data, 6, strategy);
    for (std::size_t chunk = 1; chunk <= 80; ++chunk) {
      for (int which = 0; which < 3; ++which) {
        InflateOptions o;
        o.maxOut = data.size();
        if (which != 1) o.inChunk = chunk;
        if (which != 0) o.outChunk = chunk;
        o.ring = (chunk % 2) == 1;
        const auto r = inflateStream(z, o);
        ASSERT_EQ(r.status, StatusOk) << "chunk " << chunk << " which " << which;
        ASSERT_TRUE(r.out == data) << "chunk " << chunk << " which " << which << " ring " << o.ring;
      }
    }
  }
}

TEST(Inflate, HistoryFromTheRing) {
  // Matches reach back up to 32768 bytes, across the ring's wrap point, from
  // small destinations that hold no history of their own.
  const auto data = ovktest::farRepeats(150000);
  const auto z = ovktest::zlibDeflate(data, 9, Z_DEFAULT_STRATEGY);
  for (std::size_t out : {1u, 7u, 300u, 4096u, 40000u}) {
    InflateOptions o;
    o.maxOut = data.size();
    o.ring = true;
    o.outChunk = out;
    o.inChunk = 997;
    const auto r = inflateStream(z, o);
    ASSERT_EQ(r.status, StatusOk) << out;
    ASSERT_TRUE(r.out == data) << out;
  }
}

TEST(InflateBuildHuffTable, ChecksArgumentsAndCodeSpace) {
  InflateState st;
  std::memset(&st, 0, sizeof st);
  std::uint16_t lens[320] = {};
  EXPECT_EQ(ovksInflateBuildHuffTable(nullptr, 257, 1, &st), StatusNullPointer);
  EXPECT_EQ(ovksInflateBuildHuffTable(lens, 257, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksInflateBuildHuffTable(lens, 289, 1, &st), StatusBadSize);
  EXPECT_EQ(ovksInflateBuildHuffTable(lens, 257, 31, &st), StatusBadSize);
  EXPECT_EQ(ovksInflateBuildHuffTable(lens, 257, 1, &st), StatusBadCodeLengths);  // no code at all

  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> lit;  // symbol, length (others 0)
    std::vector<int> dist;                 // lengths of distance symbols 0..
    StatusCode status;
    int kind;
  };
  const std::vector<Case> cases = {
      {"one code of length 1", {{256, 1}}, {}, StatusOk, InflateTableShort},
      {"two codes of length 1", {{65, 1}, {256, 1}}, {1, 1}, StatusOk, InflateTableShort},
      {"three codes of length 2", {{65, 2}, {66, 2}, {256, 2}}, {}, StatusBadCodeLengths, -1},
      {"oversubscribed", {{65, 1}, {66, 1}, {256, 1}}, {}, StatusBadCodeLengths, -1},
      {"length above 15", {{65, 16}, {256, 1}}, {}, StatusBadCodeLengths, -1},
      {"incomplete distances", {{65, 1}, {256, 1}}, {2, 2, 2}, StatusBadCodeLengths, -1},
      {"one distance code", {{65, 1}, {256, 1}}, {1}, StatusOk, InflateTableShort},
  };
  for (const auto& c : cases) {
    std::uint16_t l[320] = {};
    for (auto [s, len] : c.lit) l[s] = static_cast<std::uint16_t>(len);
    const std::uint32_t nd = c.dist.empty() ? 1 : static_cast<std::uint32_t>(c.dist.size());
    for (std::size_t i = 0; i < c.dist.size(); ++i) l[286 + i] = static_cast<std::uint16_t>(c.dist[i]);
    // Lengths are laid out as 286 literal/length values then the distances.
    st.tableKind = 99;
    EXPECT_EQ(ovksInflateBuildHuffTable(l, 286, nd, &st), c.status) << c.name;
    if (c.kind >= 0) {
      EXPECT_EQ(st.tableKind, static_cast<std::uint32_t>(c.kind)) << c.name;
    }
  }
}

// Lengths of a complete code whose longest literal/length code has `litMax`
// bits and longest distance code `distMax` bits.
std::vector<std::uint16_t> skewedLengths(int litMax, int distMax) {
  std::vector<std::uint16_t> l(286 + 30, 0);
  // Literal/length: lengths 1, 2, ..., litMax - 1, litMax, litMax over symbols
  // 0.., with end of block among them.
  int s = 0;
  for (int len = 1; len < litMax; ++len) l[s++] = static_cast<std::uint16_t>(len);
  l[s++] = static_cast<std::uint16_t>(litMax);
  l[256] = static_cast<std::uint16_t>(litMax);
  for (int len = 1; len < distMax; ++len) l[286 + len - 1] = static_cast<std::uint16_t>(len);
  l[286 + distMax - 1] = static_cast<std::uint16_t>(distMax);
  l[286 + distMax] = static_cast<std::uint16_t>(distMax);
  return l;
}

TEST(InflateBuildHuffTable, ChoosesTheTableFormat) {
  const struct {
    int lit, dist;
    std::uint32_t kind;
  } cases[] = {{11, 10, InflateTableShort}, {12, 10, InflateTableGeneral}, {11, 11, InflateTableGeneral},
               {15, 15, InflateTableGeneral}, {2, 1, InflateTableShort}};
  for (const auto& c : cases) {
    auto l = skewedLengths(c.lit, c.dist);
    InflateState st;
    std::memset(&st, 0, sizeof st);
    ASSERT_EQ(ovksInflateBuildHuffTable(l.data(), 286, 30, &st), StatusOk) << c.lit << " " << c.dist;
    EXPECT_EQ(st.tableKind, c.kind) << c.lit << " " << c.dist;
  }
  // The fixed distance lengths form an incomplete code: fixed blocks use the
  // constant table instead.
  std::vector<std::uint16_t> fixed(288 + 30);
  for (int s = 0; s < 288; ++s) fixed[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
  for (int s = 0; s < 30; ++s) fixed[288 + s] = 5;
  InflateState st;
  EXPECT_EQ(ovksInflateBuildHuffTable(fixed.data(), 288, 30, &st), StatusBadCodeLengths);
  EXPECT_EQ(ovksInflateBuildHuffTable(fixed.data(), 288, 0, &st), StatusOk);
}

TEST(Inflate, StopsAndResumes) {
  // End of block first: nothing written.
  {
    BitWriter w;
    w.endOfBlock();
    Call c(w.finish());
    InflateState st = fixedState();
    std::uint8_t out[4];
    std::uint8_t* dst = out;
    std::int32_t room = 4;
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateBlockDone);
    EXPECT_EQ(dst, out);
    EXPECT_EQ(c.bits, 1u);  // the byte's last bit stays in the buffer
  }
  // Input ending inside a 9-bit literal code: all input taken into the bit
  // buffer, AtSymbol; the rest continues.
  {
    BitWriter w;
    w.literal(200);
    w.endOfBlock();
    auto bytes = w.finish();
    Call c({bytes[0]});
    InflateState st = fixedState();
    std::uint8_t out[4];
    std::uint8_t* dst = out;
    std::int32_t room = 4;
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateAtSymbol);
    EXPECT_EQ(c.srcLen, 0);
    EXPECT_EQ(c.bits, 8u);
    c.in.assign(bytes.begin() + 1, bytes.end());
    c.src = c.in.data();
    c.srcLen = static_cast<std::int32_t>(c.in.size());
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateBlockDone);
    ASSERT_EQ(dst - out, 1);
    EXPECT_EQ(out[0], 200);
  }
  // No room with a literal next: its bits are consumed and it is written by
  // the next call.
  {
    BitWriter w;
    w.literal('A');
    w.endOfBlock();
    Call c(w.finish());
    InflateState st = fixedState();
    std::uint8_t out[4] = {};
    std::uint8_t* dst = out;
    std::int32_t room = 0;
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateInSymbol);
    EXPECT_EQ(st.resumeState, 6);
    EXPECT_EQ(st.resumeValue, 'A');
    room = 4;
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateBlockDone);
    EXPECT_EQ(out[0], 'A');
    EXPECT_EQ(room, 3);
  }
  // A 258-byte match with room for 100: ResumeCopy with 158 left.
  {
    BitWriter w;
    w.literal('x');
    w.lengthSymbol(285);
    w.distSymbol(0);
    w.endOfBlock();
    Call c(w.finish());
    InflateState st = fixedState();
    std::vector<std::uint8_t> out(300, 0);
    std::uint8_t* dst = out.data();
    std::int32_t room = 101;
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateInSymbol);
    EXPECT_EQ(st.resumeState, 5);
    EXPECT_EQ(st.resumeValue, 158);
    EXPECT_EQ(st.resumeDistance, 1);
    room = 199;
    ASSERT_EQ(c.run(dst, room, 101, st), StatusOk);
    EXPECT_EQ(c.mode, InflateBlockDone);
    EXPECT_EQ(dst - out.data(), 259);
    for (int i = 0; i < 259; ++i) ASSERT_EQ(out[i], 'x') << i;
  }
}

// Canonical codes of a set of code lengths, most-significant bit first.
std::vector<std::uint32_t> canonicalCodes(const std::vector<std::uint16_t>& len) {
  std::uint32_t count[16] = {}, next[16] = {};
  for (auto l : len) ++count[l];
  count[0] = 0;
  for (int b = 1, c = 0; b < 16; ++b) next[b] = c = (c + count[b - 1]) << 1;
  std::vector<std::uint32_t> codes(len.size());
  for (std::size_t s = 0; s < len.size(); ++s)
    if (len[s]) codes[s] = next[len[s]]++;
  return codes;
}

// Bits are taken from the input one byte at a time and only when needed: at
// least 11 before a lookup of the general (and fixed) tables, more than the
// longest code before a one-level lookup, so a call that stops hands back
// the input and bit counts that split the stream there.
TEST(Inflate, BuffersOnlyTheBitsItNeeds) {
  const char* text = "abcdefgh";
  // Fixed code: three header bits already used, five pending; nine input
  // bytes, room for two literals. The third literal is decoded (room 0, its
  // bits consumed): three bytes read, five bits left.
  {
    BitWriter w;
    w.put(3, 3);
    for (const char* c = text; *c; ++c) w.literal(*c);
    w.endOfBlock();
    auto bytes = w.finish();
    ASSERT_EQ(bytes.size(), 10u);
    Call c(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.end()));
    c.code = bytes[0] >> 3;
    c.bits = 5;
    InflateState st = fixedState();
    std::uint8_t out[8] = {};
    std::uint8_t* dst = out;
    std::int32_t room = 2;
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateInSymbol);
    EXPECT_EQ(9 - c.srcLen, 3);
    EXPECT_EQ(c.bits, 5u);
    room = 6;
    ASSERT_EQ(c.run(dst, room, 2, st), StatusOk);
    EXPECT_EQ(c.mode, InflateBlockDone);
    EXPECT_EQ(std::memcmp(out, text, 8), 0);
  }
  // One-level tables with 8-bit literal codes and a longest code of 9 bits:
  // one bit pending, nine input bytes, room for two: four bytes read, nine
  // bits left.
  {
    std::vector<std::uint16_t> len(258 + 2, 0);
    for (int sym = 0; sym < 254; ++sym) len[sym] = 8;
    for (int sym = 254; sym < 258; ++sym) len[sym] = 9;
    len[258] = len[259] = 1;
    InflateState st;
    std::memset(&st, 0, sizeof st);
    ASSERT_EQ(ovksInflateBuildHuffTable(len.data(), 258, 2, &st), StatusOk);
    ASSERT_EQ(st.tableKind, InflateTableShort);
    ASSERT_EQ(st.maxLitLen, 9);
    const std::vector<std::uint16_t> lit(len.begin(), len.begin() + 258);
    const auto codes = canonicalCodes(lit);
    BitWriter w;
    w.put(0, 7);
    for (const char* c = text; *c; ++c) w.code(codes[static_cast<unsigned char>(*c)], 8);
    w.code(codes[256], 9);
    auto bytes = w.finish();
    ASSERT_EQ(bytes.size(), 10u);
    Call c(std::vector<std::uint8_t>(bytes.begin() + 1, bytes.end()));
    c.code = bytes[0] >> 7;
    c.bits = 1;
    std::uint8_t out[8] = {};
    std::uint8_t* dst = out;
    std::int32_t room = 2;
    ASSERT_EQ(c.run(dst, room, 0, st), StatusOk);
    EXPECT_EQ(c.mode, InflateInSymbol);
    EXPECT_EQ(9 - c.srcLen, 4);
    EXPECT_EQ(c.bits, 9u);
    room = 6;
    ASSERT_EQ(c.run(dst, room, 2, st), StatusOk);
    EXPECT_EQ(c.mode, InflateBlockDone);
    EXPECT_EQ(std::memcmp(out, text, 8), 0);
  }
}

TEST(Inflate, MatchAcrossTheRingWrap) {
  // Ring of 16 bytes, newest byte at index 3: a distance of 10 with 2 bytes of
  // destination history reaches ring bytes 12..15 and 0..3, then the
  // destination.
  std::uint8_t ring[16];
  for (int i = 0; i < 16; ++i) ring[i] = static_cast<std::uint8_t>(0xA0 + i);
  BitWriter w;
  w.literal('p');
  w.literal('q');
  w.lengthSymbol(257 + 7);  // length 10
  w.distSymbol(6);          // distances 9..12, 2 extra bits
  w.put(1, 2);              // distance 10
  w.endOfBlock();
  Call c(w.finish());
  InflateState st = fixedState();
  st.window = ring;
  st.windowSize = 16;
  std::uint8_t out[16] = {};
  std::uint8_t* dst = out;
  std::int32_t room = 16;
  ASSERT_EQ(c.run(dst, room, 0, st, 4), StatusOk);
  ASSERT_EQ(c.mode, InflateBlockDone);
  const std::uint8_t expect[12] = {'p', 'q', 0xAC, 0xAD, 0xAE, 0xAF, 0xA0, 0xA1, 0xA2, 0xA3, 'p', 'q'};
  ASSERT_EQ(dst - out, 12);
  EXPECT_EQ(std::memcmp(out, expect, 12), 0);
}

TEST(Inflate, ArgumentChecks) {
  InflateState st = fixedState();
  std::uint8_t in[4] = {}, out[4];
  std::uint8_t* src = in;
  std::uint8_t* dst = out;
  std::int32_t srcLen = 4, room = 4, mode = 0;
  std::uint32_t code = 0, bits = 0;
  EXPECT_EQ(ovksInflate_8u(nullptr, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, &st), StatusNullPointer);
  EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, nullptr), StatusNullPointer);
  std::uint8_t* none = nullptr;
  EXPECT_EQ(ovksInflate_8u(&none, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, &st), StatusNullPointer);
  EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 0, &none, &room, 0, &mode, &st), StatusNullPointer);
  bits = 33;
  EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, &st), StatusBadSize);
  bits = 0;
  st.windowSize = 16;
  EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 17, &dst, &room, 0, &mode, &st), StatusBadSize);
  st.tableKind = 3;
  EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, &st), StatusBadCodeLengths);
  // A resume state outside 1..6 is corrupt.
  st.tableKind = InflateTableFixed;
  st.resumeState = 9;
  mode = InflateInSymbol;
  EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, &st), StatusBadCodeLengths);
  // One-level sizes beyond the tables area are corrupt.
  st.tableKind = InflateTableShort;
  st.maxLitLen = 15;
  mode = 0;
  EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, &st), StatusBadCodeLengths);
  EXPECT_EQ(src, in);
  EXPECT_EQ(dst, out);
}

TEST(Inflate, CorruptDataStatuses) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> stream;
    bool window;
  };
  BitWriter far;  // distance 2 with one byte of history, no ring
  far.literal('a');
  far.lengthSymbol(257);
  far.distSymbol(1);
  far.endOfBlock();
  BitWriter sym286;
  sym286.code(0xC0 + 6, 8);  // literal/length symbol 286
  BitWriter dist30;
  dist30.literal('a');
  dist30.lengthSymbol(257);
  dist30.distSymbol(30);
  BitWriter ringFar;  // distance 40 with a 16-byte ring
  ringFar.literal('a');
  ringFar.lengthSymbol(257);
  ringFar.distSymbol(10);
  ringFar.put(7, 4);
  const Case cases[] = {{"distance beyond history", far.finish(), false},
                        {"symbol 286", sym286.finish(), false},
                        {"distance symbol 30", dist30.finish(), false},
                        {"distance beyond ring", ringFar.finish(), true}};
  for (const auto& c : cases) {
    ovktest::Guarded<std::uint8_t> in(c.stream.size());
    in.assign(c.stream);
    ovktest::Guarded<std::uint8_t> out(64);
    std::uint8_t ring[16] = {};
    InflateState st = fixedState();
    if (c.window) {
      st.window = ring;
      st.windowSize = 16;
    }
    std::uint8_t* src = in.data();
    std::uint8_t* dst = out.data();
    std::int32_t srcLen = static_cast<std::int32_t>(in.size()), room = 64, mode = 0;
    std::uint32_t code = 0, bits = 0;
    EXPECT_EQ(ovksInflate_8u(&src, &srcLen, &code, &bits, 0, &dst, &room, 0, &mode, &st), StatusBadCodeLengths)
        << c.name;
    EXPECT_LE(dst - out.data(), 1) << c.name;
  }
}

// Matches of every short distance and of lengths around the block widths,
// in one fixed-code block, decoded into destinations of the exact size and a
// little more or less: the whole-block copies must stay inside the room and
// give what a byte-by-byte copy gives.
TEST(Inflate, MatchesOfEveryShortDistanceAtEveryRoom) {
  static const int lenBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static const int lenExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  static const int distBase[14] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97};
  static const int distExtra[14] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
  BitWriter w;
  w.put(1, 1);  // final block
  w.put(1, 2);  // fixed codes
  std::vector<std::uint8_t> want;
  std::mt19937 g(9);
  for (int i = 0; i < 40; ++i) {
    const int b = static_cast<int>(g() % 256);
    w.literal(b);
    want.push_back(static_cast<std::uint8_t>(b));
  }
  for (int d = 1; d <= 40; ++d) {
    for (int len : {3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 18, 24, 31, 32, 33, 47, 48, 49, 100, 258}) {
      int ls = 28;
      while (lenBase[ls] > len) --ls;
      w.lengthSymbol(257 + ls);
      w.put(static_cast<std::uint32_t>(len - lenBase[ls]), static_cast<std::uint32_t>(lenExtra[ls]));
      int ds = 13;
      while (distBase[ds] > d) --ds;
      w.distSymbol(ds);
      w.put(static_cast<std::uint32_t>(d - distBase[ds]), static_cast<std::uint32_t>(distExtra[ds]));
      for (int i = 0; i < len; ++i) want.push_back(want[want.size() - static_cast<std::size_t>(d)]);
      if (len == 7) {  // a literal between matches
        w.literal(d);
        want.push_back(static_cast<std::uint8_t>(d));
      }
    }
  }
  w.endOfBlock();
  const std::vector<std::uint8_t> stream = w.finish();
  std::vector<std::uint8_t> ref(want.size());
  uLongf refLen = static_cast<uLongf>(ref.size());
  z_stream zs{};
  ASSERT_EQ(inflateInit2(&zs, -15), Z_OK);
  zs.next_in = const_cast<Bytef*>(stream.data());
  zs.avail_in = static_cast<uInt>(stream.size());
  zs.next_out = ref.data();
  zs.avail_out = static_cast<uInt>(refLen);
  ASSERT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END);
  inflateEnd(&zs);
  ASSERT_EQ(ref, want);

  const std::size_t total = want.size();
  for (std::size_t room = total - 20; room <= total + 20; ++room) {
    ovktest::Guarded<std::uint8_t> in(stream.size());
    in.assign(stream);
    ovktest::Guarded<std::uint8_t> out(room);
    InflateState st = fixedState();
    // The block header's three bits are read by the caller: the other five
    // of the first byte enter through the bit buffer.
    Call c(stream);
    c.code = in.data()[0] >> 3;
    c.bits = 5;
    c.src = in.data() + 1;
    c.srcLen = static_cast<std::int32_t>(stream.size() - 1);
    std::uint8_t* dst = out.data();
    std::int32_t left = static_cast<std::int32_t>(room);
    ASSERT_EQ(c.run(dst, left, 0, st), StatusOk) << room;
    const std::size_t got = static_cast<std::size_t>(dst - out.data());
    ASSERT_EQ(got + static_cast<std::size_t>(left), room);
    ASSERT_EQ(c.mode, room >= total ? InflateBlockDone : InflateInSymbol) << room;
    ASSERT_EQ(got, room >= total ? total : room);
    ASSERT_TRUE(std::equal(out.data(), out.data() + got, want.begin())) << room;
    ASSERT_TRUE(out.canariesIntact()) << room;
  }
}

TEST(Inflate, TruncatedAndDamagedStreamsStayInBounds) {
  const auto data = ovktest::textData(20000, 21);
  std::mt19937 g(5);
  for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY}) {
    const auto z = ovktest::zlibDeflate(data, 6, strategy);
    // Every truncation point of the stream's first and last part.
    for (std::size_t cut = 0; cut < z.size(); cut += (cut < 300 || cut + 300 > z.size()) ? 1 : 97) {
      ovktest::Guarded<std::uint8_t> in(cut);
      std::memcpy(in.data(), z.data(), cut);
      ovktest::Guarded<std::uint8_t> out(data.size());
      InflateOptions o;
      o.maxOut = data.size();
      o.outBuf = out.data();
      o.inChunk = 1 + cut % 50;
      ovktest::InflateDriver d(in.data(), cut, o);
      const auto r = d.run();
      ASSERT_EQ(r.status, StatusInputExhausted) << cut;
      ASSERT_TRUE(std::equal(r.out.begin(), r.out.end(), data.begin())) << cut;
    }
    // Random damage: any status, never outside the buffers; a too small
    // destination stops with a full output.
    for (int trial = 0; trial < 400; ++trial) {
      std::vector<std::uint8_t> bad = z;
      const int flips = 1 + static_cast<int>(g() % 4);
      for (int f = 0; f < flips; ++f) bad[g() % bad.size()] ^= static_cast<std::uint8_t>(1u << (g() % 8));
      ovktest::Guarded<std::uint8_t> in(bad.size());
      in.assign(bad);
      const std::size_t cap = trial % 3 == 0 ? data.size() / 2 : data.size() + 100;
      ovktest::Guarded<std::uint8_t> out(cap);
      InflateOptions o;
      o.maxOut = cap;
      o.outBuf = out.data();
      o.ring = trial % 2 == 1;
      o.outChunk = trial % 5 == 0 ? 37 : 1 << 30;
      ovktest::InflateDriver d(in.data(), bad.size(), o);
      const auto r = d.run();
      ASSERT_TRUE(out.canariesIntact());
      ASSERT_LE(r.out.size(), cap);
    }
  }
}

}  // namespace
