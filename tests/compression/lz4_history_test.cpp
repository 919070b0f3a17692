// LZ4 encoders beyond the plain block: the accelerated search, blocks of a
// stream against the bytes before them or a separate (loaded) dictionary,
// and their capacity-checked forms. Blocks decode with liblz4 (with the same
// history) and with ours at exact capacity; checked blocks never pass their
// capacity and cover a prefix; worked values and argument checks.
#include <gtest/gtest.h>
#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ovktest::GuardedBytes;

// Worst-case block size, 1019 for 1000 bytes. The unchecked encoders are not told a capacity, so
// their output buffers must be at least this large.
std::size_t bound(std::size_t n) { return n + n / 255 + 16; }

// Decodes a block with liblz4 and with ours against `history` bytes that
// precede the output (a prefix in one buffer for liblz4, and for ours both
// as a prefix and as a separate dictionary).
void expectDecodes(const Bytes& block, const Bytes& history, const Bytes& want) {
  const int n = static_cast<int>(want.size());
  Bytes joined = history;
  // The output area is appended to the history in one buffer; the pointers are taken after this
  // insert because it may move the storage.
  joined.insert(joined.end(), want.size(), 0);
  const int r = LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(block.data()),
                                              reinterpret_cast<char*>(joined.data() + history.size()),
                                              static_cast<int>(block.size()), n,
                                              reinterpret_cast<const char*>(history.data()),
                                              static_cast<int>(history.size()));
  // n is also the capacity passed in, so a block that decodes to more or fewer bytes fails here.
  ASSERT_EQ(r, n);
  EXPECT_EQ(std::memcmp(joined.data() + history.size(), want.data(), want.size()), 0);
  // Ours, prefix mode, exact capacity.
  GuardedBytes out(history.size() + want.size());
  // Skipped for empty history, because memcpy must not get the null pointer an empty vector may
  // return.
  if (!history.empty()) std::memcpy(out.data(), history.data(), history.size());
  std::int32_t len = n, sl = static_cast<std::int32_t>(block.size());
  const auto h = static_cast<std::int32_t>(history.size());
  // The output index and the dictionary size are both h, which makes the front of out the bytes
  // directly before the output.
  ASSERT_EQ(ovksDecodeLZ4Dict_8u(block.data(), &sl, out.data(), h, &len, history.empty() ? nullptr : out.data(), h),
            StatusOk);
  ASSERT_EQ(len, n);
  EXPECT_EQ(std::memcmp(out.data() + history.size(), want.data(), want.size()), 0);
}

std::vector<Bytes> samples() {
  std::vector<Bytes> v;
  // 45 bytes come out as a single literal run, so the sizes around it cover the shortest inputs
  // worth searching; 65535 and 65536 lie on the two sides of 64 KiB.
  for (std::size_t n : {1, 45, 46, 47, 1000, 65535, 65536, 300000}) {
    v.push_back(ovktest::textData(n, static_cast<std::uint32_t>(n)));
    v.push_back(ovktest::binaryData(n, static_cast<std::uint32_t>(n + 1)));
  }
  v.push_back(ovktest::runData(80000));
  v.push_back(Bytes(70000, 0));
  v.push_back(ovktest::randomData(5000));
  return v;
}

// Encodes a whole input as an independent block: the table is new and zeroed on each call, so
// results for different accelerations can be compared.
Bytes fast(const Bytes& in, std::int32_t accel) {
  Bytes table(16384);
  GuardedBytes out(bound(in.size()));
  // Only a result here, since this form takes no capacity; it starts at -1 and not at the buffer
  // size.
  std::int32_t len = -1;
  EXPECT_EQ(ovksEncodeLZ4Fast_8u(in.data(), static_cast<std::int32_t>(in.size()), out.data(), &len, table.data(),
                                 accel),
            StatusOk);
  return Bytes(out.data(), out.data() + len);
}

TEST(LZ4History, AcceleratedBlocks) {
  for (const Bytes& s : samples()) {
    Bytes table(16384);
    Bytes plain(bound(s.size()));
    std::int32_t len = 0;
    ASSERT_EQ(ovksEncodeLZ4_8u(s.data(), static_cast<std::int32_t>(s.size()), plain.data(), &len, table.data()),
              StatusOk);
    plain.resize(static_cast<std::size_t>(len));
    // Acceleration 1 must match the plain encoder byte for byte, not merely decode to the same
    // data.
    EXPECT_EQ(fast(s, 1), plain);
    // The last two values are large enough to overflow a 32-bit search step if it were multiplied
    // or summed carelessly; the blocks must still decode.
    for (std::int32_t accel : {2, 7, 64, 1 << 25, INT32_MAX}) {
      SCOPED_TRACE(::testing::Message() << s.size() << " bytes, acceleration " << accel);
      expectDecodes(fast(s, accel), {}, s);
    }
  }
  // 45 bytes: one literal-only sequence; five equal bytes first: a literal
  // and a match at offset 1, found by the start test.
  Bytes t45 = ovktest::textData(45);
  Bytes b45 = fast(t45, 3);
  // One token, one length byte and 45 literals. The count is 15 from the token plus 30 from the
  // length byte.
  ASSERT_EQ(b45.size(), 47u);
  EXPECT_EQ(b45[0], 0xF0);
  EXPECT_EQ(b45[1], 30);
  Bytes five(100, 'z');
  // From index 5 on the bytes differ from 'z' at first (the sixth is 35), so the run ends after
  // five.
  for (int i = 5; i < 100; ++i) five[i] = static_cast<std::uint8_t>(i * 7);
  const Bytes b5 = fast(five, 2);
  // One literal 'z', then offset 1 stored low byte first. The match covers the other four, which
  // is the shortest length LZ4 can code.
  EXPECT_EQ(b5[0] >> 4, 1);
  EXPECT_EQ(b5[1], 'z');
  EXPECT_EQ(b5[2], 1);
  EXPECT_EQ(b5[3], 0);

  Bytes table(16384), out(64);
  std::int32_t len = 5;
  // These calls fix the order of the checks: with several bad arguments a null pointer is reported
  // before a bad size, and a bad size before a bad acceleration.
  EXPECT_EQ(ovksEncodeLZ4Fast_8u(five.data(), 100, out.data(), &len, table.data(), 0), StatusBadStep);
  EXPECT_EQ(ovksEncodeLZ4Fast_8u(five.data(), 0, out.data(), &len, table.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksEncodeLZ4Fast_8u(nullptr, 100, out.data(), &len, table.data(), -3), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4Fast_8u(five.data(), 100, out.data(), &len, nullptr, 2), StatusNullPointer);
  EXPECT_EQ(len, 5);
}

TEST(LZ4History, LoadDictPositions) {
  const Bytes dict = ovktest::textData(12);
  // 4096 entries of four bytes make up the 16384-byte table. The fill of -1 marks unused slots,
  // since 0 is a real position.
  std::vector<std::int32_t> table(4096, -1);
  auto* t = reinterpret_cast<std::uint8_t*>(table.data());
  // Collects the entries a load has written. The slot of a position depends on its hash, so the
  // values are sorted before comparing.
  auto stored = [&] {
    std::vector<std::int32_t> v;
    for (std::int32_t e : table)
      if (e != -1) v.push_back(e);
    std::sort(v.begin(), v.end());
    return v;
  };
  // 8 bytes are accepted but too short to store a position. The surviving -1 entries also show
  // that loading does not clear the table.
  EXPECT_EQ(ovksEncodeLZ4LoadDict_8u(t, dict.data(), 8), StatusOk);
  EXPECT_TRUE(stored().empty());
  EXPECT_EQ(ovksEncodeLZ4LoadDict_8u(t, dict.data(), 9), StatusOk);
  EXPECT_EQ(stored(), (std::vector<std::int32_t>{0}));
  std::fill(table.begin(), table.end(), -1);
  EXPECT_EQ(ovksEncodeLZ4LoadDict_8u(t, dict.data(), 12), StatusOk);
  // Positions are taken in steps of 3, and in these cases a position is stored when at least 9
  // bytes start there: 0 + 9 and 3 + 9 both fit in 12.
  EXPECT_EQ(stored(), (std::vector<std::int32_t>{0, 3}));
  EXPECT_EQ(ovksEncodeLZ4LoadDict_8u(t, dict.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksEncodeLZ4LoadDict_8u(nullptr, dict.data(), 12), StatusNullPointer);
}

// A stream of blocks, each against everything before it in one buffer, or
// against a separate copy of the previous 64 KiB; unchecked or checked.
enum class Mode { Prefix, Separate };

// Encodes data block by block with one table for the whole run and decodes every block against the
// up to 64 KiB before it. The table carries positions from block to block, so the blocks must be
// encoded in order and pos must count from the start of the data.
void streamBlocks(const Bytes& data, std::size_t block, Mode mode, bool safe, bool loadDict) {
  Bytes table(16384);
  ASSERT_EQ(ovksEncodeLZ4DictHashTableInit_8u(table.data(), 1), StatusOk);
  std::size_t start = 0;
  if (loadDict) {
    // The first 20000 bytes form a dictionary loaded into the table.
    start = 20000;
    ASSERT_EQ(ovksEncodeLZ4LoadDict_8u(table.data(), data.data(), 20000), StatusOk);
  }
  for (std::size_t pos = start; pos < data.size(); pos += block) {
    const std::size_t n = std::min(block, data.size() - pos);
    const Bytes want(data.begin() + pos, data.begin() + pos + n);
    // Offsets reach back 65535 bytes at most, so older bytes can be left out of the history.
    const std::size_t histLen = std::min<std::size_t>(pos, 65536);
    const Bytes history(data.begin() + (pos - histLen), data.begin() + pos);
    GuardedBytes out(bound(n));
    // For the checked form len goes in as the capacity and srcLen comes back as the bytes covered;
    // the unchecked form takes srcLen by value.
    std::int32_t len = static_cast<std::int32_t>(out.size()), srcLen = static_cast<std::int32_t>(n);
    const std::uint8_t* dict = nullptr;
    std::int32_t dictSize = 0, srcIdx = static_cast<std::int32_t>(pos);
    if (mode == Mode::Separate) {
      // history is a copy, so its bytes do not lie before the source. On the first block of a
      // stream without a loaded dictionary it is empty and dictSize is 0.
      dict = history.data();
      dictSize = static_cast<std::int32_t>(history.size());
      if (pos == start && loadDict) srcIdx = dictSize;
    }
    StatusCode st;
    if (safe) {
      st = ovksEncodeLZ4DictSafe_8u(data.data() + pos, srcIdx, &srcLen, out.data(), &len, table.data(), dict,
                                    dictSize);
      // The output has worst-case size, so the checked form must cover the whole block here.
      EXPECT_EQ(srcLen, static_cast<std::int32_t>(n));
    } else {
      st = ovksEncodeLZ4Dict_8u(data.data() + pos, srcIdx, srcLen, out.data(), &len, table.data(), dict, dictSize);
    }
    ASSERT_EQ(st, StatusOk);
    EXPECT_TRUE(out.canariesIntact());
    expectDecodes(Bytes(out.data(), out.data() + len), history, want);
    if (mode == Mode::Separate && pos == start && loadDict) {
      // Later blocks keep stream positions from the dictionary on.
      break;
    }
  }
}

TEST(LZ4History, StreamsWithPrefixAndSeparateDictionaries) {
  const Bytes text = ovktest::textData(400000, 5), reps = ovktest::farRepeats(300000);
  for (const Bytes* d : {&text, &reps})
    for (std::size_t block : {4096u, 65536u, 100000u})
      for (Mode mode : {Mode::Prefix, Mode::Separate})
        for (bool safe : {false, true}) {
          SCOPED_TRACE(::testing::Message() << "block " << block << " separate " << (mode == Mode::Separate)
                                            << " safe " << safe);
          // Two inputs, three block sizes, two modes and two forms, each without and with a loaded
          // dictionary, give 48 streams.
          streamBlocks(*d, block, mode, safe, false);
          streamBlocks(*d, block, mode, safe, true);
        }
}

TEST(LZ4History, DictionaryMatchesReachBack) {
  // A block repeating the end of a separate dictionary codes as matches
  // into it; the same block without history does not compress.
  const Bytes dict = ovktest::randomData(10000, 3);
  // Byte i of the block equals dictionary byte 6000 + i. With the block placed at index 10000,
  // every such pair is 4000 apart.
  const Bytes block(dict.end() - 4000, dict.end());
  for (bool safe : {false, true}) {
    Bytes table(16384, 0), out(bound(block.size()));
    ASSERT_EQ(ovksEncodeLZ4LoadDict_8u(table.data(), dict.data(), 10000), StatusOk);
    std::int32_t len = static_cast<std::int32_t>(out.size()), srcLen = 4000;
    ASSERT_EQ(safe ? ovksEncodeLZ4DictSafe_8u(block.data(), 10000, &srcLen, out.data(), &len, table.data(),
                                              dict.data(), 10000)
                   : ovksEncodeLZ4Dict_8u(block.data(), 10000, 4000, out.data(), &len, table.data(), dict.data(),
                                          10000),
              StatusOk);
    // As literals the block would take more than 4000 bytes, so a size under 100 proves matches
    // into the dictionary. A match of nearly 4000 bytes needs only about 16 length bytes.
    EXPECT_LT(len, 100);
    out.resize(static_cast<std::size_t>(len));
    expectDecodes(out, dict, block);
    // Separate decoding with the dictionary elsewhere.
    GuardedBytes dst(10000 + 4000);
    std::int32_t dl = 4000, sl = len;
    ASSERT_EQ(ovksDecodeLZ4Dict_8u(out.data(), &sl, dst.data(), 10000, &dl, dict.data(), 10000), StatusOk);
    EXPECT_EQ(std::memcmp(dst.data() + 10000, block.data(), 4000), 0);
  }
}

TEST(LZ4History, CheckedBlocksAtEveryCapacity) {
  const Bytes data = ovktest::textData(6000, 9);
  const Bytes dict(data.begin(), data.begin() + 3000);
  const Bytes src(data.begin() + 3000, data.end());
  for (bool separate : {false, true}) {
    // Every capacity up to 64, then steps of 17.
    for (std::size_t cap = 1; cap <= bound(src.size()); cap += cap < 64 ? 1 : 17) {
      Bytes table(16384, 0);
      GuardedBytes out(cap);
      std::int32_t len = static_cast<std::int32_t>(cap), srcLen = static_cast<std::int32_t>(src.size());
      // The separate form gets copies of both parts; the other reads the source inside data, where
      // the first 3000 bytes lie right before it.
      const StatusCode st =
          separate ? ovksEncodeLZ4DictSafe_8u(src.data(), 3000, &srcLen, out.data(), &len, table.data(), dict.data(),
                                              3000)
                   : ovksEncodeLZ4DictSafe_8u(data.data() + 3000, 3000, &srcLen, out.data(), &len, table.data(),
                                              nullptr, 0);
      ASSERT_TRUE(st == StatusOk || st == StatusOutputFull) << cap;
      // StatusOk must mean the whole source was covered, and a shorter prefix must be reported as
      // StatusOutputFull.
      EXPECT_EQ(st == StatusOk, srcLen == static_cast<std::int32_t>(src.size()));
      ASSERT_LE(static_cast<std::size_t>(len), cap);
      EXPECT_TRUE(out.canariesIntact());
      if (cap == 1) {
        // One byte has room for just a token of 0, a run of no literals, so nothing of the source
        // is covered.
        EXPECT_EQ(len, 1);
        EXPECT_EQ(out.data()[0], 0);
        EXPECT_EQ(srcLen, 0);
      }
      if (srcLen > 0)
        expectDecodes(Bytes(out.data(), out.data() + len), dict, Bytes(src.begin(), src.begin() + srcLen));
    }
  }
}

TEST(LZ4History, ArgumentChecks) {
  const Bytes data = ovktest::textData(1000);
  std::vector<std::int32_t> table(4096, 77);
  auto* t = reinterpret_cast<std::uint8_t*>(table.data());
  Bytes out(2000, 0xEE);
  const Bytes before = out;
  std::int32_t len = 2000, srcLen = 500;
  // A negative srcIdx clears the table, then fails.
  EXPECT_EQ(ovksEncodeLZ4Dict_8u(data.data() + 500, -1, 500, out.data(), &len, t, nullptr, 0), StatusBadArgument);
  EXPECT_EQ(table[5], 0);
  EXPECT_EQ(ovksEncodeLZ4DictSafe_8u(data.data() + 500, -1, &srcLen, out.data(), &len, t, data.data(), 10),
            StatusBadArgument);
  // Above 0 the entries past the stream position are lowered: srcIdx - 1
  // for the unchecked form, srcIdx for the checked one.
  std::fill(table.begin(), table.end(), 900);
  // The size of 0 is refused only after the table was adjusted: 900 has become 500 - 1 = 499.
  EXPECT_EQ(ovksEncodeLZ4Dict_8u(data.data() + 500, 500, 0, out.data(), &len, t, nullptr, 0), StatusBadSize);
  EXPECT_EQ(table[9], 499);
  std::fill(table.begin(), table.end(), 900);
  EXPECT_EQ(ovksEncodeLZ4DictSafe_8u(data.data() + 500, 500, &srcLen, out.data(), &len, t, data.data(), -4),
            StatusBadSize);
  EXPECT_EQ(table[9], 500);
  EXPECT_EQ(ovksEncodeLZ4Dict_8u(nullptr, 0, 500, out.data(), &len, t, data.data(), 10), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4Dict_8u(data.data(), 0, 500, out.data(), &len, nullptr, nullptr, 0), StatusNullPointer);
  std::int32_t zero = 0;
  // The output length is the capacity of the checked form, so 0 is a bad size and not an empty
  // result.
  EXPECT_EQ(ovksEncodeLZ4DictSafe_8u(data.data(), 10, &srcLen, out.data(), &zero, t, data.data(), 10),
            StatusBadSize);
  EXPECT_EQ(ovksEncodeLZ4DictSafe_8u(data.data(), 10, nullptr, out.data(), &len, t, data.data(), 10),
            StatusNullPointer);
  // The table may change on a failed call, but the output and both lengths must not.
  EXPECT_EQ(out, before);
  EXPECT_EQ(len, 2000);
  EXPECT_EQ(srcLen, 500);
}

}  // namespace
