// High-compression LZ4: blocks at every level decode with liblz4 and ours at
// exact capacity and compress about as well as LZ4_compress_HC; streams with
// history before the block or in a separate dictionary; running out of
// output cuts back to whole sequences that a continuation completes; worked
// values and the argument checks.
#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ovktest::GuardedBytes;

// The encoder's working memory for one stream: a 131072-byte head table and a 262144-byte chain
// table, handed over as the pointer pair t. Calls of hc that share a Tables see the positions
// stored by earlier calls, so an independent block needs a fresh one. t points into this object's
// own vectors; a copied Tables would still write to the buffers of the one it came from.
struct Tables {
  Bytes head = Bytes(131072 + 1), chain = Bytes(262144 + 1);
  std::uint8_t* t[2];
  Tables() {
    // Off by one byte: the tables need no alignment.
    t[0] = head.data() + 1;
    t[1] = chain.data() + 1;
    EXPECT_EQ(ovksEncodeLZ4HCHashTableInit_8u(t), StatusOk);
  }
};

struct Block {
  Bytes bytes;
  StatusCode status;
  std::int32_t consumed;
};

// Runs one encode call into a guarded buffer and checks that its borders stayed intact. len goes
// in as the source size and comes back as the bytes consumed; dl goes in as the capacity and comes
// back as the block size.
Block hc(Tables& tb, const std::uint8_t* src, std::int32_t srcIdx, std::size_t n, std::size_t cap, int level,
         const std::uint8_t* dict = nullptr, std::int32_t dictSize = 0) {
  // A capacity of 0 still gets a one-byte buffer, so the output pointer is real while dl tells the
  // encoder 0.
  GuardedBytes out(cap == 0 ? 1 : cap);
  std::int32_t len = static_cast<std::int32_t>(n), dl = static_cast<std::int32_t>(cap);
  const StatusCode st = ovksEncodeLZ4HC_8u(src, srcIdx, &len, out.data(), &dl, tb.t, dict, dictSize, level);
  EXPECT_TRUE(out.canariesIntact());
  // A negative status drops both lengths: the caller gets an empty block and a consumed count of
  // 0.
  if (st < 0) return {{}, st, 0};
  EXPECT_LE(static_cast<std::size_t>(dl), cap);
  return {Bytes(out.data(), out.data() + dl), st, len};
}

// Worst-case block size: the source as literals, one length byte per 255 of them, and 16 bytes for
// the rest, for example 1000 + 3 + 16 = 1019.
std::size_t bound(std::size_t n) { return n + n / 255 + 16; }

// Decodes the block with liblz4 and with ovksDecodeLZ4Dict_8u, both into exactly n bytes, and
// compares each result with want. The history is laid directly before the output in both buffers,
// which is where matches reaching past the block's start look for it.
void expectDecodes(const Bytes& block, const Bytes& history, const std::uint8_t* want, std::size_t n) {
  Bytes joined = history;
  joined.resize(history.size() + n);
  const int r = LZ4_decompress_safe_usingDict(
      reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(joined.data() + history.size()),
      static_cast<int>(block.size()), static_cast<int>(n), reinterpret_cast<const char*>(history.data()),
      static_cast<int>(history.size()));
  ASSERT_EQ(r, static_cast<int>(n));
  EXPECT_EQ(std::memcmp(joined.data() + history.size(), want, n), 0);
  GuardedBytes out(history.size() + n);
  // An empty vector may hand out a null pointer, which memcpy must not get even for 0 bytes.
  if (!history.empty()) std::memcpy(out.data(), history.data(), history.size());
  std::int32_t dl = static_cast<std::int32_t>(n), sl = static_cast<std::int32_t>(block.size());
  const auto h = static_cast<std::int32_t>(history.size());
  // The output starts at index h of the buffer and the dictionary is the h bytes at its front, so
  // the two are adjacent. Without history the dictionary is null with size 0.
  ASSERT_EQ(ovksDecodeLZ4Dict_8u(block.data(), &sl, out.data(), h, &dl, h ? out.data() : nullptr, h), StatusOk);
  ASSERT_EQ(dl, static_cast<std::int32_t>(n));
  EXPECT_EQ(std::memcmp(out.data() + history.size(), want, n), 0);
}

TEST(LZ4HC, WorkedBlocks) {
  const Bytes t = ovktest::textData(15);
  {
    Tables tb;
    const Block b = hc(tb, t.data(), 0, 14, 64, 9);
    EXPECT_EQ(b.status, StatusOk);
    // 14 literals still fit the upper four bits of the token: 0xE0 and 14 bytes, 15 in all.
    ASSERT_EQ(b.bytes.size(), 15u);
    EXPECT_EQ(b.bytes[0], 0xE0);
  }
  {
    Tables tb;
    const Block b = hc(tb, t.data(), 0, 15, 64, 9);
    // A count of 15 fills those four bits, so a length byte must follow even though it adds 0: 1 +
    // 1 + 15 = 17.
    ASSERT_EQ(b.bytes.size(), 17u);
    EXPECT_EQ(b.bytes[0], 0xF0);
    EXPECT_EQ(b.bytes[1], 0);
  }
  const Bytes same(64, 0x41);
  for (int level : {-3, 0, 1, 5, 9, 12}) {
    Tables tb;
    const Block b = hc(tb, same.data(), 0, 64, 100, level);
    EXPECT_EQ(b.status, StatusOk);
    // 0x2F starts two literals and a match at offset 1 of 4 + 15 + 0x26 = 57 bytes; 0x50 starts
    // the five closing literals. 2 + 57 + 5 = 64.
    EXPECT_EQ(b.bytes, (Bytes{0x2F, 0x41, 0x41, 0x01, 0x00, 0x26, 0x50, 0x41, 0x41, 0x41, 0x41, 0x41})) << level;
  }
  // Level 0 and 12 are level 9, -3 is level 1.
  const Bytes text = ovktest::textData(100000, 4);
  // Fresh tables for each level, so that a difference between two blocks can come from the level
  // alone.
  auto at = [&](int level) {
    Tables tb;
    return hc(tb, text.data(), 0, text.size(), bound(text.size()), level).bytes;
  };
  EXPECT_EQ(at(0), at(9));
  EXPECT_EQ(at(12), at(9));
  EXPECT_EQ(at(-3), at(1));
  // Without this difference the equalities above would also hold for an encoder that ignores its
  // level.
  EXPECT_NE(at(1), at(9));
}

TEST(LZ4HC, EveryLevelDecodes) {
  std::vector<Bytes> samples;
  for (std::size_t n : {15, 16, 100, 1000, 65535, 65536, 300000}) {
    samples.push_back(ovktest::textData(n, static_cast<std::uint32_t>(n)));
    samples.push_back(ovktest::binaryData(n, static_cast<std::uint32_t>(n + 1)));
  }
  samples.push_back(ovktest::runData(80000));
  samples.push_back(ovktest::farRepeats(200000));
  samples.push_back(Bytes(70000, 0));
  samples.push_back(ovktest::randomData(20000));
  for (const Bytes& s : samples) {
    // Samples above 100000 bytes run at levels 1, 5 and 9, the smaller ones at all nine.
    for (int level = 1; level <= 9; level += (s.size() > 100000 ? 4 : 1)) {
      Tables tb;
      const Block b = hc(tb, s.data(), 0, s.size(), bound(s.size()), level);
      ASSERT_EQ(b.status, StatusOk) << s.size() << " level " << level;
      expectDecodes(b.bytes, {}, s.data(), s.size());
    }
  }
  // About as small as the reference coder at level 9.
  const Bytes text = ovktest::textData(1 << 20, 8);
  Tables tb;
  const Block b = hc(tb, text.data(), 0, text.size(), bound(text.size()), 9);
  Bytes ref(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(text.size()))));
  const int rl = LZ4_compress_HC(reinterpret_cast<const char*>(text.data()), reinterpret_cast<char*>(ref.data()),
                                 static_cast<int>(text.size()), static_cast<int>(ref.size()), 9);
  std::printf("level 9: %zu bytes, LZ4_compress_HC 9: %d\n", b.bytes.size(), rl);
  // Allows 3 percent over the reference, in integer arithmetic: 1000 bytes there permit 1030 here.
  EXPECT_LE(b.bytes.size(), static_cast<std::size_t>(rl) * 103 / 100);
}

TEST(LZ4HC, StreamsWithHistory) {
  const Bytes data = ovktest::farRepeats(300000);
  for (std::size_t block : {5000u, 65536u}) {
    // Blocks of one buffer, each reaching back into the ones before.
    Tables tb;
    for (std::size_t pos = 0; pos < data.size(); pos += block) {
      const std::size_t n = std::min(block, data.size() - pos);
      // pos is the block's index in the stream. The tables hold indices of earlier blocks, so
      // those blocks must still lie right before the source in the same buffer.
      const Block b = hc(tb, data.data() + pos, static_cast<std::int32_t>(pos), n, bound(n), 6);
      ASSERT_EQ(b.status, StatusOk);
      // An LZ4 offset has 16 bits and reaches back 65535 bytes at most, so 64 KiB of history are
      // enough to decode.
      const std::size_t h = std::min<std::size_t>(pos, 65536);
      expectDecodes(b.bytes, Bytes(data.begin() + (pos - h), data.begin() + pos), data.data() + pos, n);
    }
  }
  // A separate dictionary: its bytes were encoded at their indices by an
  // earlier call; the block then reads them from a copy elsewhere. The same
  // dictionary right before the block is the no-dictionary call.
  const std::size_t d = 40000, n = 30000;
  // An encode call changes its tables, so each variant below gets its own set, brought to the same
  // state by the same first call.
  Tables t1, t2, t3;
  hc(t1, data.data(), 0, d, bound(d), 9);
  hc(t2, data.data(), 0, d, bound(d), 9);
  hc(t3, data.data(), 0, d, bound(d), 9);
  const Bytes dict(data.begin(), data.begin() + d);
  const Block sep = hc(t1, data.data() + d, static_cast<std::int32_t>(d), n, bound(n), 9, dict.data(),
                       static_cast<std::int32_t>(d));
  ASSERT_EQ(sep.status, StatusOk);
  expectDecodes(sep.bytes, dict, data.data() + d, n);
  const Block adjacent = hc(t2, data.data() + d, static_cast<std::int32_t>(d), n, bound(n), 9, data.data(),
                            static_cast<std::int32_t>(d));
  const Block plain = hc(t3, data.data() + d, static_cast<std::int32_t>(d), n, bound(n), 9);
  EXPECT_EQ(adjacent.bytes, plain.bytes);
  // Explicit limits: indices 10000..39999 from a buffer holding them.
  Tables t4;
  hc(t4, data.data(), 0, d, bound(d), 9);
  Bytes lim(data.begin(), data.begin() + d);
  GuardedBytes out(bound(n));
  std::int32_t len = static_cast<std::int32_t>(n), dl = static_cast<std::int32_t>(out.size());
  ASSERT_EQ(ovksEncodeLZ4HCDictLimit_8u(data.data() + d, static_cast<std::int32_t>(d), &len, out.data(), &dl, t4.t,
                                        lim.data(), static_cast<std::int32_t>(d), 9, 10000),
            StatusOk);
  // The history handed over starts at index 10000. A match to a lower index would reach before it
  // and fail to decode, which is how the limit is checked.
  expectDecodes(Bytes(out.data(), out.data() + dl), Bytes(lim.begin() + 10000, lim.end()), data.data() + d, n);
}

TEST(LZ4HC, OutputRunsOut) {
  const Bytes data = ovktest::textData(20000, 6);
  const std::size_t full = [&] {
    Tables tb;
    return hc(tb, data.data(), 0, data.size(), bound(data.size()), 9).bytes.size();
  }();
  // Every capacity from 0 to 100, then steps of 97; full itself is tested only when a step lands
  // on it.
  for (std::size_t cap = 0; cap <= full; cap += cap < 100 ? 1 : 97) {
    Tables tb;
    const Block b = hc(tb, data.data(), 0, data.size(), cap, 9);
    if (cap >= full) {
      EXPECT_EQ(b.status, StatusOk);
      continue;
    }
    ASSERT_EQ(b.status, StatusRegionReduced) << cap;
    ASSERT_LT(b.consumed, static_cast<std::int32_t>(data.size()));
    // Continue from the reported point with the same tables; the two parts
    // form one block of the whole source.
    const Block rest = hc(tb, data.data() + b.consumed, b.consumed, data.size() - b.consumed,
                          bound(data.size() - b.consumed), 9);
    ASSERT_EQ(rest.status, StatusOk);
    // Plain concatenation gives a valid block because the cut part ends after a whole sequence, so
    // the next token starts exactly at its end.
    Bytes joined = b.bytes;
    joined.insert(joined.end(), rest.bytes.begin(), rest.bytes.end());
    expectDecodes(joined, {}, data.data(), data.size());
  }
  // Capacity 0: nothing to write but literals, or a match found.
  Tables tb;
  // These 14 bytes code as literals alone and give StatusOutputFull, while the 64 equal bytes
  // below contain a match and give StatusRegionReduced. Neither call consumes anything.
  const Block none = hc(tb, data.data(), 0, 14, 0, 9);
  EXPECT_EQ(none.status, StatusOutputFull);
  EXPECT_EQ(none.consumed, 0);
  const Bytes same(64, 1);
  Tables tb2;
  const Block some = hc(tb2, same.data(), 0, 64, 0, 9);
  EXPECT_EQ(some.status, StatusRegionReduced);
  EXPECT_EQ(some.consumed, 0);
  EXPECT_TRUE(some.bytes.empty());
}

TEST(LZ4HC, ArgumentChecks) {
  std::int32_t a = 5, b = 6;
  // The null second pointer fails the call before the first size is stored, so a keeps its 5.
  EXPECT_EQ(ovksEncodeLZ4HCHashTableGetSize_8u(&a, nullptr), StatusNullPointer);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(ovksEncodeLZ4HCHashTableGetSize_8u(&a, &b), StatusOk);
  EXPECT_EQ(a, 131072);
  EXPECT_EQ(b, 262144);
  Bytes head(131072, 7);
  // The head table is cleared before the missing chain table stops the call, so a failed init has
  // already changed memory.
  std::uint8_t* half[2] = {head.data(), nullptr};
  EXPECT_EQ(ovksEncodeLZ4HCHashTableInit_8u(half), StatusNullPointer);
  EXPECT_TRUE(std::all_of(head.begin(), head.end(), [](std::uint8_t v) { return v == 0; }));
  EXPECT_EQ(ovksEncodeLZ4HCHashTableInit_8u(nullptr), StatusNullPointer);

  Tables tb;
  const Bytes src = ovktest::textData(1000);
  Bytes out(2000, 0xEE);
  const Bytes before = out;
  std::int32_t len = 1000, dl = 2000;
  EXPECT_EQ(ovksEncodeLZ4HC_8u(src.data(), 0, &len, out.data(), &dl, tb.t, src.data(), -1, 9), StatusBadSize);
  EXPECT_EQ(ovksEncodeLZ4HC_8u(nullptr, 0, &len, out.data(), &dl, tb.t, nullptr, 0, 9), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4HC_8u(src.data(), 0, &len, out.data(), &dl, half, nullptr, 0, 9), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4HC_8u(src.data(), -1, &len, out.data(), &dl, tb.t, nullptr, 0, 9), StatusBadArgument);
  len = 0;
  EXPECT_EQ(ovksEncodeLZ4HC_8u(src.data(), 0, &len, out.data(), &dl, tb.t, nullptr, 0, 9), StatusBadSize);
  len = 1000;
  EXPECT_EQ(ovksEncodeLZ4HCDictLimit_8u(src.data(), 0, &len, out.data(), &dl, tb.t, src.data(), -2, 9, 0),
            StatusBadSize);
  EXPECT_EQ(ovksEncodeLZ4HCDictLimit_8u(src.data(), 0, &len, out.data(), &dl, nullptr, src.data(), 5, 9, 1),
            StatusNullPointer);
  // The calls on this buffer all failed, so the 0xEE fill and both in/out lengths must be as they
  // were set.
  EXPECT_EQ(out, before);
  EXPECT_EQ(len, 1000);
  EXPECT_EQ(dl, 2000);
}

}  // namespace
