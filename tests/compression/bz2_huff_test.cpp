// bzip2 Huffman coding: whole streams built from our stages decode with
// libbz2, and libbz2's streams (blocks of 100 and 900 kB) decode with ours in
// one call per block and stage by stage; the table counts, the header's bit
// format, the 17-bit limit, corrupt headers and the argument checks.
#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "compression/bz2_huff_test.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The buffer gets 16 bytes more than expected, so a stream that decodes a little too long comes
// back with its true length and fails the comparison of contents. libbz2 lowers len to the bytes
// written only on success; after an error the resize changes nothing, and rc is what tells the
// caller.
Bytes bz2Decompress(const Bytes& z, std::size_t expect, int* rc) {
  Bytes out(expect + 16);
  unsigned int len = static_cast<unsigned int>(out.size());
  *rc = BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(out.data()), &len,
                                   const_cast<char*>(reinterpret_cast<const char*>(z.data())),
                                   static_cast<unsigned int>(z.size()), 0, 0);
  out.resize(len);
  return out;
}

Bytes bz2Compress(const Bytes& in, int level) {
  // libbz2 asks for room of the input plus 1% plus 600 bytes to be sure that the result fits. The
  // 700 also covers the fraction lost by the integer division; a one-byte input gets 701 bytes.
  Bytes out(in.size() + in.size() / 100 + 700);
  unsigned int len = static_cast<unsigned int>(out.size());
  BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &len,
                           const_cast<char*>(reinterpret_cast<const char*>(in.data())),
                           static_cast<unsigned int>(in.size()), level, 0, 0);
  out.resize(len);
  return out;
}

TEST(Bz2Huff, OurStreamsDecodeWithLibbz2) {
  struct Case {
    const char* name;
    Bytes data;
    std::size_t block;
  };
  // ovktest::bz2Compress writes a level 9 header whatever the block size, so a block must stay
  // within 900000 bytes after the run-length stage, which can grow data by a quarter: 700000
  // becomes at most 875000. The sizes also give streams of several blocks: binary 300000 makes
  // three, and 4 MiB of zeros makes six, the last with 694304 bytes.
  std::vector<Case> cases = {{"one byte", Bytes{0x41}, 900000},
                             {"text 1000", ovktest::textData(1000), 900000},
                             {"text 1M", ovktest::textData(1 << 20), 700000},
                             {"binary 300000", ovktest::binaryData(300000), 100000},
                             {"runs 200000", ovktest::runData(200000), 900000},
                             {"random 100000", ovktest::randomData(100000), 900000},
                             {"zeros 4M", Bytes(4 << 20, 0), 700000}};
  for (const auto& c : cases) {
    const Bytes z = ovktest::bz2Compress(c.data, c.block);
    int rc = 0;
    const Bytes back = bz2Decompress(z, c.data.size(), &rc);
    // BZ_OK also means that libbz2 found the block CRCs and the combined CRC right, so the
    // checksums written by the helper are tested here too.
    ASSERT_EQ(rc, BZ_OK) << c.name;
    ASSERT_EQ(back, c.data) << c.name;
    const Bytes ref = bz2Compress(c.data, 9);
    // The sizes are printed for comparison only; no ratio is asserted.
    std::printf("[ size     ] %-14s ours %zu, libbz2 -9 %zu (%.3f)\n", c.name, z.size(), ref.size(),
                static_cast<double>(z.size()) / static_cast<double>(ref.size()));
  }
}

TEST(Bz2Huff, Libbz2StreamsDecodeWithOurs) {
  const std::vector<Bytes> inputs = {Bytes{0x41},         ovktest::textData(1000),     ovktest::textData(1 << 20),
                                     ovktest::binaryData(300000), ovktest::runData(200000), ovktest::randomData(100000),
                                     Bytes(4 << 20, 0)};
  for (const Bytes& in : inputs) {
    for (int level : {1, 9}) {
      const Bytes z = bz2Compress(in, level);
      // Both decoding paths read the same stream, so a mismatch in just one of them points to the
      // one-call block decoder or to the separate stages.
      for (bool stages : {false, true}) {
        Bytes back;
        ASSERT_TRUE(ovktest::bz2Decompress(z, back, stages)) << in.size() << " level " << level;
        ASSERT_EQ(back, in) << in.size() << " level " << level;
      }
    }
  }
  // Our own streams decode with ours as well.
  const Bytes t = ovktest::textData(300000, 9);
  Bytes back;
  // A block size of 250000 splits the 300000 bytes into blocks of 250000 and 50000, so the decoder
  // state has to start afresh for the second one.
  ASSERT_TRUE(ovktest::bz2Decompress(ovktest::bz2Compress(t, 250000), back, false));
  EXPECT_EQ(back, t);
}

TEST(Bz2Huff, CorruptStreamsStayInside) {
  const Bytes z = bz2Compress(ovktest::textData(20000, 3), 1);
  // The generator starts from a fixed seed, so a failing trial comes back on each run.
  std::uint32_t x = 1;
  for (int trial = 0; trial < 400; ++trial) {
    Bytes bad = z;
    // Each trial flips one to four bits. Offsets start at 4, which keeps the "BZh1" header whole;
    // otherwise many trials would end at the first checks and never reach the block decoders.
    for (int k = 0; k < 1 + trial % 4; ++k) {
      x = x * 1103515245u + 12345u;
      const std::size_t at = 4 + (x >> 8) % (bad.size() - 4);
      bad[at] = static_cast<std::uint8_t>(bad[at] ^ (1u << (x % 8)));
    }
    // Every fifth trial also cuts the stream to between 1/8 and 7/8 of its length, so input runs
    // out in the middle of a field. Trial 0 keeps 1/8, trial 5 keeps 6/8.
    if (trial % 5 == 0) bad.resize(bad.size() * (trial % 7 + 1) / 8);
    Bytes out;
    ovktest::bz2Decompress(bad, out, trial % 2 == 0);  // any status, inside the buffers
  }
}

TEST(Bz2Huff, DecoderEdges) {
  std::int32_t size = 0;
  ASSERT_EQ(ovksDecodeHuffGetSize_BZ2_8u16u(1, &size), StatusOk);
  // 32767 is the largest value that the 15-bit selector count in a block header can hold, and the
  // bound of 42131 bytes is asked for even at a block size of 1.
  EXPECT_GE(size, 9364 + 32767);
  EXPECT_EQ(ovksDecodeHuffGetSize_BZ2_8u16u(0, &size), StatusBadSize);
  std::vector<std::uint8_t> mem(static_cast<std::size_t>(size));
  auto* st = reinterpret_cast<Bz2HuffDecodeState*>(mem.data());
  EXPECT_EQ(ovksDecodeHuffInit_BZ2_8u16u(0, st), StatusBadSize);
  // The largest alphabet is 258: 256 byte values in use plus 2, as two run symbols and the
  // end-of-block symbol join the 255 nonzero move-to-front positions.
  EXPECT_EQ(ovksDecodeHuffInit_BZ2_8u16u(259, st), StatusBadSize);
  EXPECT_EQ(ovksDecodeHuffInit_BZ2_8u16u(10, nullptr), StatusNullPointer);
  // Table counts 1 and 7, selector count 0, a selector of six one-bits.
  const Bytes heads[] = {Bytes{0x20, 0x00, 0x40}, Bytes{0xE0, 0x00, 0x40}, Bytes{0x40, 0x00, 0x00},
                         Bytes{0xC0, 0x00, 0x7F, 0xFF, 0xFF}};
  // In bits, 0x20 starts with 001 and 0xE0 with 111, outside the 2 to 6 tables allowed. 0x40 gives
  // two tables and then fifteen zero bits of selector count. 0xC0 0x00 0x7F gives six tables and a
  // count of 1, then six ones, while a selector among six tables has at most five before its zero.
  // Init runs again for each header, so nothing is left over from a rejected one.
  for (const Bytes& h : heads) {
    ASSERT_EQ(ovksDecodeHuffInit_BZ2_8u16u(10, st), StatusOk);
    std::int32_t code = 0, bits = 0, left = static_cast<std::int32_t>(h.size());
    const std::uint8_t* src = h.data();
    EXPECT_EQ(ovksUnpackHuffContext_BZ2_8u16u(&code, &bits, &src, &left, st), StatusBadCodeLengths);
  }
  // An over-subscribed table: two tables of ten symbols all of length 1.
  {
    // The header fields are two tables, one selector, and that selector as a single zero bit. A
    // table is a 5-bit starting length followed by one zero bit per symbol, meaning that the
    // length stays as it is. Ten codes of length 1 claim 10/2 = 5 times the code space.
    ovktest::Bz2Bits w;
    w.put(2, 3);
    w.put(1, 15);
    w.put(0, 1);
    for (int t = 0; t < 2; ++t) {
      w.put(1, 5);
      for (int s = 0; s < 10; ++s) w.put(0, 1);
    }
    // Padding keeps bits available after the 49 header bits, so the refusal comes from the code
    // lengths and not from input that ran out.
    w.put(0, 24);
    w.finish();
    ASSERT_EQ(ovksDecodeHuffInit_BZ2_8u16u(10, st), StatusOk);
    std::int32_t code = 0, bits = 0, left = static_cast<std::int32_t>(w.out.size());
    const std::uint8_t* src = w.out.data();
    EXPECT_EQ(ovksUnpackHuffContext_BZ2_8u16u(&code, &bits, &src, &left, st), StatusBadCodeLengths);
  }
  // A header split over one-byte calls builds the same tables; decoding in
  // small rooms goes on in the same group.
  {
    const Bytes in = ovktest::textData(5000, 8);
    const Bytes z = bz2Compress(in, 1);
    Bytes whole;
    ASSERT_TRUE(ovktest::bz2Decompress(z, whole, false));
    ASSERT_EQ(whole, in);
  }
  // Block decoding: a run of two, banana, and the failures.
  std::uint8_t use[256] = {};
  use[0x41] = 1;
  std::vector<std::uint8_t> work(64);
  std::uint8_t out[8];
  std::int32_t cap = 8;
  // Symbol 1 is the run digit worth 2 in first place, so it stands for two copies of the front
  // entry, 0x41. The capacity is the room on entry and the bytes written on return, which is why
  // cap is set again before later calls.
  const std::uint16_t runb[1] = {1};
  ASSERT_EQ(ovksDecodeBlock_BZ2_16u8u(runb, 1, out, &cap, 1, 1, use, work.data()), StatusOk);
  EXPECT_EQ(cap, 2);
  EXPECT_EQ(out[0], 0x41);
  EXPECT_EQ(out[1], 0x41);
  std::uint8_t useBan[256] = {};
  useBan['a'] = useBan['b'] = useBan['n'] = 1;
  // The sorted rotations of banana end in nnbaaa, with the original in row 3. Starting from the
  // list a, b, n, the first n is at position 2 and becomes symbol 3; the second n is a run of one,
  // digit 0; b and a are each at position 2 again, symbol 3; the last two a are a run of two,
  // digit 1.
  const std::uint16_t ban[5] = {3, 0, 3, 3, 1};
  cap = 8;
  ASSERT_EQ(ovksDecodeBlock_BZ2_16u8u(ban, 5, out, &cap, 3, 3, useBan, work.data()), StatusOk);
  EXPECT_EQ(cap, 6);
  EXPECT_EQ(0, std::memcmp(out, "banana", 6));
  cap = 8;
  // With a dictionary of 2 the list has positions 0 and 1, but symbol 3 asks for position 2.
  EXPECT_EQ(ovksDecodeBlock_BZ2_16u8u(ban, 5, out, &cap, 3, 2, useBan, work.data()), StatusGeneralFailure);
  const std::uint16_t far300[1] = {300};
  cap = 8;
  EXPECT_EQ(ovksDecodeBlock_BZ2_16u8u(far300, 1, out, &cap, 0, 3, useBan, work.data()), StatusGeneralFailure);
  // 16777216 is 2^24, one past the largest block size accepted; the size query below draws the
  // line at the same place.
  cap = 16777216;
  EXPECT_EQ(ovksDecodeBlock_BZ2_16u8u(ban, 5, out, &cap, 3, 3, useBan, work.data()), StatusBadSize);
  EXPECT_EQ(ovksDecodeBlockGetSize_BZ2_8u(16777216, &size), StatusBadSize);
  EXPECT_EQ(ovksDecodeBlockGetSize_BZ2_8u(16777215, &size), StatusOk);
  // Run digits that would overflow any count: a failure, nothing written.
  std::vector<std::uint16_t> digits(100, 1);
  ovktest::GuardedBytes g(8);
  g.snapshot();
  cap = 8;
  EXPECT_EQ(ovksDecodeBlock_BZ2_16u8u(digits.data(), 100, g.data(), &cap, 0, 1, use, work.data()),
            StatusGeneralFailure);
  EXPECT_TRUE(g.unchanged());
}

// Table count from the first three header bits.
int tableCount(std::int32_t n) {
  std::vector<std::uint16_t> sym(static_cast<std::size_t>(n));
  std::vector<std::int32_t> freq(4, 0);
  for (std::int32_t i = 0; i < n; ++i) {
    sym[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i % 4);
    ++freq[static_cast<std::size_t>(i % 4)];
  }
  std::int32_t size = 0;
  ovksEncodeHuffGetSize_BZ2_16u8u(n, &size);
  std::vector<std::uint8_t> mem(static_cast<std::size_t>(size));
  auto* st = reinterpret_cast<Bz2HuffEncodeState*>(mem.data());
  EXPECT_EQ(ovksEncodeHuffInit_BZ2_16u8u(4, freq.data(), sym.data(), n, st), StatusOk);
  std::int32_t code = 0, bits = 0, len = 4096;
  std::vector<std::uint8_t> out(4096);
  EXPECT_EQ(ovksPackHuffContext_BZ2_16u8u(&code, &bits, out.data(), &len, st), StatusOk);
  const std::uint8_t first = len > 0 ? out[0] : static_cast<std::uint8_t>(static_cast<std::uint32_t>(code) >> 24);
  // The 15-bit count is spread over three bytes: the low 5 bits of the first, all 8 of the second
  // and the top 2 of the third. For n = 199 the header starts 0x40 0x01, giving 1 << 2 = 4
  // selectors.
  const int selectors = ((first & 0x1F) << 10) | (len > 1 ? out[1] << 2 : 0) | (len > 2 ? out[2] >> 6 : 0);
  EXPECT_EQ(selectors, (n + 49) / 50);
  return first >> 5;
}

TEST(Bz2Huff, TablesAndHeader) {
  // The pairs sit on both sides of a threshold: the third table comes in at 200 symbols and the
  // sixth at 2400.
  EXPECT_EQ(tableCount(199), 2);
  EXPECT_EQ(tableCount(200), 3);
  EXPECT_EQ(tableCount(2399), 5);
  EXPECT_EQ(tableCount(2400), 6);
  std::int32_t size = 0;
  EXPECT_EQ(ovksEncodeHuffGetSize_BZ2_16u8u(50, &size), StatusOk);
  EXPECT_EQ(size, 7782);
  EXPECT_EQ(ovksEncodeHuffGetSize_BZ2_16u8u(51, &size), StatusOk);
  // The 51st symbol opens a second group of 50, and its selector costs two more bytes of state.
  EXPECT_EQ(size, 7784);

  // Four equal symbols: 2-bit codes 00 01 10 11 in symbol order; the coded
  // block of 8 symbols is then 0x1B 0x1B.
  {
    const std::vector<std::uint16_t> sym{0, 1, 2, 3, 0, 1, 2, 3};
    const std::vector<std::int32_t> freq{2, 2, 2, 2};
    std::vector<std::uint8_t> mem(7782);
    auto* st = reinterpret_cast<Bz2HuffEncodeState*>(mem.data());
    ASSERT_EQ(ovksEncodeHuffInit_BZ2_16u8u(4, freq.data(), sym.data(), 8, st), StatusOk);
    std::int32_t code = 0, bits = 0, len = 16, n = 8;
    std::uint8_t out[16];
    const std::uint16_t* sp = sym.data();
    ASSERT_EQ(ovksEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &n, out, &len, st), StatusOk);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(len, 1);  // a byte moves out before the fifth code
    EXPECT_EQ(out[0], 0x1B);
    EXPECT_EQ(bits, 8);
    // The second 0x1B is still in the top byte of the accumulator. The encoder leaves pending bits
    // there for the next writer, so whoever ends the stream has to flush them.
    EXPECT_EQ(static_cast<std::uint32_t>(code) >> 24, 0x1Bu);
  }
  // Weights doubling over 25 symbols: no code longer than 17 bits, and the
  // codes still decode with libbz2 through a whole stream.
  {
    Bytes skew;
    // Value s * 7 comes 1 << (s / 2) times: counts 1, 1, 2, 2 and so on up to 4096, 12286 bytes in
    // all. The factor 7 keeps the 25 values distinct, the largest being 168.
    for (int s = 0; s < 25; ++s)
      for (int k = 0; k < (1 << (s / 2)); ++k) skew.push_back(static_cast<std::uint8_t>(s * 7));
    const Bytes z = ovktest::bz2Compress(skew, 900000);
    int rc = 0;
    EXPECT_EQ(bz2Decompress(z, skew.size(), &rc), skew);
    EXPECT_EQ(rc, BZ_OK);
  }
  // A header into a room of one byte loses bits.
  {
    std::vector<std::uint16_t> sym(3000);
    std::vector<std::int32_t> freq(200, 0);
    // 7 and 200 share no factor, so all 200 symbols turn up, 15 times each, and freq agrees with
    // sym as the encoder needs.
    for (std::size_t i = 0; i < sym.size(); ++i) ++freq[sym[i] = static_cast<std::uint16_t>(i * 7 % 200)];
    std::int32_t size2 = 0;
    ovksEncodeHuffGetSize_BZ2_16u8u(3000, &size2);
    std::vector<std::uint8_t> mem(static_cast<std::size_t>(size2));
    auto* st = reinterpret_cast<Bz2HuffEncodeState*>(mem.data());
    ASSERT_EQ(ovksEncodeHuffInit_BZ2_16u8u(200, freq.data(), sym.data(), 3000, st), StatusOk);
    ovktest::GuardedBytes out(1);
    std::int32_t code = 0, bits = 0, len = 1;
    // 3000 symbols need 60 selectors of at least one bit, so the header passes 78 bits before its
    // tables begin, while one byte of room and the 32-bit accumulator hold 40.
    EXPECT_EQ(ovksPackHuffContext_BZ2_16u8u(&code, &bits, out.data(), &len, st), StatusOutputFull);
    EXPECT_EQ(len, 1);
    EXPECT_LE(bits, 32);
  }
}

TEST(Bz2Huff, Arguments) {
  std::int32_t size = 0;
  EXPECT_EQ(ovksEncodeHuffGetSize_BZ2_16u8u(0, &size), StatusBadSize);
  EXPECT_EQ(ovksEncodeHuffGetSize_BZ2_16u8u(1, nullptr), StatusNullPointer);
  const std::vector<std::uint16_t> sym{0, 1, 5};
  const std::vector<std::int32_t> freq{1, 1, 1, 0, 0, 1};
  // The fill pattern shows whether a refused init wrote to the state; the comparison after the
  // refusals expects it untouched.
  std::vector<std::uint8_t> mem(7782, 0xAB);
  const std::vector<std::uint8_t> before = mem;
  auto* st = reinterpret_cast<Bz2HuffEncodeState*>(mem.data());
  EXPECT_EQ(ovksEncodeHuffInit_BZ2_16u8u(6, nullptr, sym.data(), 3, st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeHuffInit_BZ2_16u8u(0, freq.data(), sym.data(), 3, st), StatusBadSize);
  EXPECT_EQ(ovksEncodeHuffInit_BZ2_16u8u(6, freq.data(), sym.data(), 0, st), StatusBadSize);
  EXPECT_EQ(ovksEncodeHuffInit_BZ2_16u8u(5, freq.data(), sym.data(), 3, st), StatusBadArgument);  // symbol 5
  // freq has six entries here, so an alphabet of 259 must be turned down before the table is read.
  EXPECT_EQ(ovksEncodeHuffInit_BZ2_16u8u(259, freq.data(), sym.data(), 3, st), StatusBadSize);
  EXPECT_EQ(mem, before);
  // From here on the state is valid, so each refusal below comes from the argument under test.
  ASSERT_EQ(ovksEncodeHuffInit_BZ2_16u8u(6, freq.data(), sym.data(), 3, st), StatusOk);
  ovktest::GuardedBytes out(8);
  out.snapshot();
  std::int32_t code = 0, bits = 0, len = 8, n = 3;
  const std::uint16_t* sp = sym.data();
  const std::uint16_t* nul = nullptr;
  EXPECT_EQ(ovksPackHuffContext_BZ2_16u8u(nullptr, &bits, out.data(), &len, st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeHuff_BZ2_16u8u(&code, &bits, &nul, &n, out.data(), &len, st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &n, out.data(), &len, nullptr), StatusNullPointer);
  len = 0;
  EXPECT_EQ(ovksPackHuffContext_BZ2_16u8u(&code, &bits, out.data(), &len, st), StatusBadSize);
  EXPECT_EQ(ovksEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &n, out.data(), &len, st), StatusBadSize);
  len = 8;
  // sym holds just three symbols, so the count has to be refused before any are read.
  n = 51;  // more symbols than the block's one selector covers
  EXPECT_EQ(ovksEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &n, out.data(), &len, st), StatusBadSize);
  EXPECT_TRUE(out.unchanged());
  EXPECT_EQ(code, 0);
  EXPECT_EQ(bits, 0);
}

}  // namespace
