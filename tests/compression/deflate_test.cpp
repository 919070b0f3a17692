// The deflate building blocks against zlib: the LZ77 search at every level,
// streamed in pieces, coded by the Huffman stage with the fixed code and with
// a caller-built dynamic code, decodes with zlib's raw inflate (and with our
// inflater); the edge cases of the search, the hash tables and the coder.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "compression/inflate_driver.h"
#include "ovkdc.h"

namespace {

// Window size given to the search and length of the chain table. The streams checked in compress
// also keep their distances at or below kWin - 1.
constexpr std::uint32_t kWin = 32768;
constexpr std::uint32_t kHash = 32768;

// Canonical codes, bit-reversed, from lengths.
std::vector<DeflateHuffCode> codesFromLengths(const std::vector<int>& lens) {
  // Lengths serve as indices, so they must be in 0 to 15. The arrays first hold the number of
  // codes per length and then the next free code of each length.
  int count[16] = {}, next[16] = {};
  for (int l : lens) count[l]++;
  count[0] = 0;
  int code = 0;
  for (int b = 1; b < 16; ++b) {
    // With the fixed lengths, 24 codes have 7 bits and start at 0, so the 8-bit codes start at (0
    // + 24) << 1 = 48.
    code = (code + count[b - 1]) << 1;
    next[b] = code;
  }
  std::vector<DeflateHuffCode> out(lens.size());
  for (std::size_t s = 0; s < lens.size(); ++s) {
    const int l = lens[s];
    // Such a symbol keeps the zero code and zero length it was created with, and does not use up a
    // code value.
    if (l == 0) continue;
    int c = next[l]++, r = 0;
    // Mirrors the code for a writer that starts at the low bit. Literal 0 has the fixed code
    // 00110000 and is stored as 00001100, or 0x0C.
    for (int i = 0; i < l; ++i) r |= ((c >> i) & 1) << (l - 1 - i);
    out[s] = DeflateHuffCode{static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(l)};
  }
  return out;
}

// All 288 lengths are needed although symbols 286 and 287 are never sent. Without them there would
// be 150 codes of 8 bits instead of 152, and every 9-bit code would start at 396 instead of 400.
std::vector<int> fixedLitLengths() {
  std::vector<int> l(288);
  for (int s = 0; s < 288; ++s) l[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
  return l;
}

// Pending-bit writer on the same state the Huffman stage continues.
struct Bits {
  // The writer does not check the size of this buffer; compress enlarges it before each Huffman
  // call.
  std::vector<std::uint8_t> out = std::vector<std::uint8_t>(1 << 24);
  // The members code, n and idx are passed by address to the Huffman stage, so header bits, coded
  // pairs and the end-of-block code continue one another without alignment in between.
  std::uint16_t code = 0;
  std::uint32_t n = 0, idx = 0;
  // Appends the low w bits of v, lowest first. It needs n below 8 on entry, because a byte is
  // released only at the moment the count reaches exactly 8.
  void put(std::uint32_t v, std::uint32_t w) {
    for (std::uint32_t i = 0; i < w; ++i) {
      code = static_cast<std::uint16_t>(code | (((v >> i) & 1u) << n));
      if (++n == 8) {
        out[idx++] = static_cast<std::uint8_t>(code);
        code = 0;
        n = 0;
      }
    }
  }
  void putCode(const DeflateHuffCode& c) { put(c.code, c.length); }
  std::vector<std::uint8_t> finish() {
    // Fills the last byte with zero bits, which also makes put release it. If the stream already
    // ends on a byte boundary, nothing is added.
    if (n) put(0, 8 - n);
    return std::vector<std::uint8_t>(out.begin(), out.begin() + idx);
  }
};

enum class Code { Fixed, Dynamic };

// A complete dynamic code that does not depend on the data: literal/length
// lengths 8 and 9, distance lengths 4 and 5, sent with a code-length code of
// four 2-bit codes.
void writeDynamicHeader(Bits& b, std::vector<int>& lit, std::vector<int>& dist) {
  // 226 codes of 8 bits and 60 of 9 fill the code space exactly, as do 2 codes of 4 bits and 28 of
  // 5 for the distances. Changing one count alone would make the code incomplete or
  // oversubscribed.
  lit.assign(286, 9);
  for (int s = 0; s < 226; ++s) lit[s] = 8;
  dist.assign(30, 5);
  dist[0] = dist[1] = 4;
  // The three block type bits are not written here; the caller must have put them first. The count
  // fields hold offsets, so 257 + 29 = 286 and 1 + 29 = 30.
  b.put(29, 5);  // HLIT 286
  b.put(29, 5);  // HDIST 30
  b.put(8, 4);   // 12 code-length code lengths: up to symbol 4 in the order
  const int order[12] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4};
  // Only the lengths 4, 5, 8 and 9 occur in the tables, and four codes of 2 bits are a complete
  // set for them. The list can end at symbol 4 because the symbols after it in the transmission
  // order are unused.
  for (int s : order) b.put((s == 4 || s == 5 || s == 8 || s == 9) ? 2 : 0, 3);
  const std::vector<int> cl = {0, 0, 0, 0, 2, 2, 0, 0, 2, 2};
  const auto clc = codesFromLengths(cl);
  // Each length is sent by itself, without repeat records, so the tables take (286 + 30) * 2 = 632
  // bits.
  for (int l : lit) b.putCode(clc[l]);
  for (int l : dist) b.putCode(clc[l]);
}

struct Compressed {
  std::vector<std::uint8_t> stream;
  std::size_t calls = 0;
  // Counted by the test from the pairs, in 32 bits, as a reference for the counters that the
  // search keeps.
  std::vector<std::uint32_t> litCount = std::vector<std::uint32_t>(286), distCount = std::vector<std::uint32_t>(30);
  // Copies of the search's own counters, taken after the last call.
  std::vector<std::uint16_t> litFreq, distFreq;
  // The search's position counter at the end. It can be lower than the start value when positions
  // were moved down on the way.
  std::uint32_t lastIdx = 0;
};

// One block with the whole input, the input made available in pieces of
// `chunk` bytes, pairs coded after every call.
Compressed compress(const std::vector<std::uint8_t>& data, int level, std::size_t chunk, Code code,
                    std::uint32_t capacity = 4096, std::uint32_t firstIdx = 0) {
  std::vector<std::int32_t> head(kHash, -32768), chain(kWin, -32768);
  // Created once per stream, so the counts add up over all the calls.
  std::vector<DeflateFreqEntry> litFreq(286), distFreq(30);
  std::vector<std::uint8_t> lits(capacity);
  std::vector<std::uint16_t> dists(capacity);
  Bits b;
  b.put(1, 1);
  std::vector<DeflateHuffCode> litCodes, distCodes;
  if (code == Code::Fixed) {
    b.put(1, 2);
    litCodes = codesFromLengths(fixedLitLengths());
    distCodes = codesFromLengths(std::vector<int>(30, 5));
  } else {
    b.put(2, 2);
    std::vector<int> ll, dl;
    writeDynamicHeader(b, ll, dl);
    litCodes = codesFromLengths(ll);
    distCodes = codesFromLengths(dl);
  }
  Compressed res;
  const std::uint8_t* src = data.data();
  static const std::uint8_t none = 0;
  // The search gets a readable address even if the vector is empty and has no storage.
  if (data.empty()) src = &none;
  std::uint32_t idx = firstIdx;
  std::size_t fed = 0, consumed = 0;
  // The condition is tested at the end so that an empty input also gets its one final call.
  do {
    fed = std::min(data.size(), fed + chunk);
    const std::int32_t flush = fed == data.size() ? DeflateFlushFinal : DeflateFlushNone;
    // Includes the bytes that the previous round left as look-ahead, not just the new piece.
    std::uint32_t srcLen = static_cast<std::uint32_t>(fed - consumed);
    for (;;) {
      // The search overwrites this with the number of free entries, so it has to be set to the
      // full capacity before each call.
      std::uint32_t outLen = capacity;
      const std::uint32_t before = srcLen;
      const StatusCode st = ovksDeflateLZ77_8u(&src, &srcLen, &idx, src, kWin, head.data(), chain.data(), kHash,
                                               litFreq.data(), distFreq.data(), lits.data(), dists.data(), &outLen,
                                               level, flush);
      EXPECT_EQ(st, StatusOk);
      consumed += before - srcLen;
      ++res.calls;
      const std::uint32_t pairs = capacity - outLen;
      for (std::uint32_t i = 0; i < pairs; ++i) {
        if (dists[i] == 0) {
          res.litCount[lits[i]]++;
        } else {
          EXPECT_LE(dists[i], kWin - 1);
          // Lengths are only told apart as 258, with the stored byte 255 and symbol 285, and all
          // others, which are gathered under 257. The exact length symbols are not needed by the
          // tests that read this.
          res.litCount[257 + (lits[i] == 255 ? 28 : 0)]++;
        }
      }
      // The Huffman call takes no output size, so the space is made beforehand. A pair needs at
      // most 15 + 5 + 15 + 13 = 48 bits, which is 6 bytes, and the buffer only grows.
      b.out.resize(std::max<std::size_t>(b.out.size(), b.idx + 6 * pairs + 16));
      EXPECT_EQ(ovksDeflateHuff_8u(lits.data(), dists.data(), pairs, &b.code, &b.n, litCodes.data(),
                                   distCodes.data(), b.out.data(), &b.idx),
                StatusOk);
      // Fewer than 8 pending bits is also what Bits::put requires, so the end-of-block code can
      // follow directly.
      EXPECT_LT(b.n, 8u);
      // With small pair arrays one piece takes several calls. The loop ends when the piece is used
      // up or when the search yields nothing more, as happens when only look-ahead is left.
      if (pairs == 0 || srcLen == 0) break;
    }
    if (flush == DeflateFlushFinal) {
      EXPECT_EQ(srcLen, 0u) << "a final call consumes everything";
    }
  } while (fed < data.size());
  b.putCode(litCodes[256]);
  res.stream = b.finish();
  res.lastIdx = idx;
  for (int s = 0; s < 286; ++s) res.litFreq.push_back(litFreq[s].count);
  for (int s = 0; s < 30; ++s) res.distFreq.push_back(distFreq[s].count);
  return res;
}

TEST(Deflate, ZlibDecodesEveryLevel) {
  for (const auto& s : ovktest::corpus()) {
    for (int level = 0; level < 30; ++level) {
      // A chunk of 1 << 30 hands over the whole input at once. Odd levels use the dynamic code and
      // even ones the fixed code, so both header kinds are covered without doubling the runs.
      const auto c = compress(s.data, level, 1 << 30, level % 2 ? Code::Dynamic : Code::Fixed);
      std::vector<std::uint8_t> back;
      ASSERT_TRUE(ovktest::zlibInflate(c.stream, back, s.data.size())) << s.name << " level " << level;
      ASSERT_TRUE(back == s.data) << s.name << " level " << level;
      // The project's own inflater decodes just these two levels; zlib has already checked the
      // stream by then.
      if (level == 6 || level == 0) {
        ovktest::InflateOptions o;
        o.maxOut = s.data.size();
        const auto r = ovktest::inflateStream(c.stream, o);
        ASSERT_EQ(r.status, StatusOk) << s.name;
        ASSERT_TRUE(r.out == s.data) << s.name;
      }
    }
  }
}

TEST(Deflate, StreamedInPiecesAndSmallPairArrays) {
  auto data = ovktest::textData(30000, 31);
  const auto runs = ovktest::runData(20000, 32);
  data.insert(data.end(), runs.begin(), runs.end());
  for (int level : {0, 1, 4, 6, 9, 19, 25}) {
    // The sizes 260, 261 and 262 lie around the look-ahead of the hash-chain search, and 33000 is
    // longer than the window.
    for (std::size_t chunk : {1u, 2u, 3u, 7u, 100u, 260u, 261u, 262u, 1000u, 33000u}) {
      // One call or more per tiny chunk is slow on 50000 bytes, so chunks below 100 run at three
      // levels only, and below with a single capacity.
      if (chunk < 100 && level != 6 && level != 1 && level != 0) continue;
      for (std::uint32_t capacity : {1u, 2u, 3u, 500u}) {
        if (capacity < 500 && chunk < 100) continue;
        const auto c = compress(data, level, chunk, Code::Fixed, capacity);
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(ovktest::zlibInflate(c.stream, back, data.size())) << level << " " << chunk << " " << capacity;
        ASSERT_TRUE(back == data) << level << " chunk " << chunk << " capacity " << capacity;
      }
    }
  }
}

TEST(Deflate, PositionsRebaseNearTheTopOfTheRange) {
  // A stream whose positions start just below 2^31: the tables and the
  // position counter move down by the same amount and the output still
  // decodes.
  const auto data = ovktest::textData(200000, 34);
  for (int level : {0, 3, 6}) {
    // The start is 65536 below 2^31, so 200000 bytes would carry the position past the range of
    // the signed 32-bit table entries.
    const auto c = compress(data, level, 9000, Code::Fixed, 4096, 0x7FFF0000u);
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(ovktest::zlibInflate(c.stream, back, data.size())) << level;
    ASSERT_TRUE(back == data) << level;
    // Without a move the counter would end 200000 above its start, so a lower value shows that the
    // rebase took place.
    EXPECT_LT(c.lastIdx, 0x7FFF0000u) << level;
  }
}

TEST(Deflate, FrequenciesCountTheSymbols) {
  const auto data = ovktest::binaryData(40000, 33);
  for (int level : {0, 3, 7}) {
    const auto c = compress(data, level, 5000, Code::Fixed);
    std::uint64_t lits = 0, matches = 0, dists = 0;
    for (int s = 0; s < 256; ++s) {
      // The search counts in 16 bits and the test in 32, so just the low 16 bits can be compared.
      EXPECT_EQ(c.litFreq[s], c.litCount[s] & 0xFFFF) << s;
      lits += c.litFreq[s];
    }
    EXPECT_EQ(c.litFreq[256], 0);
    for (int s = 257; s < 286; ++s) matches += c.litFreq[s];
    for (int s = 0; s < 30; ++s) dists += c.distFreq[s];
    // Each match adds one length symbol and one distance symbol. The sums are exact, because 40000
    // bytes cannot make a 16-bit counter wrap.
    EXPECT_EQ(matches, dists);
    EXPECT_GT(matches, 0u);
  }
}

// Fresh search state for tests that make single calls. The pair arrays hold 1000 entries, so no
// test may announce a larger capacity with them.
struct Tables {
  std::vector<std::int32_t> head = std::vector<std::int32_t>(kHash, -32768);
  std::vector<std::int32_t> chain = std::vector<std::int32_t>(kWin, -32768);
  std::vector<DeflateFreqEntry> lf = std::vector<DeflateFreqEntry>(286), df = std::vector<DeflateFreqEntry>(30);
  std::vector<std::uint8_t> lits = std::vector<std::uint8_t>(1000);
  std::vector<std::uint16_t> dists = std::vector<std::uint16_t>(1000);
};

TEST(DeflateLZ77, ArgumentChecks) {
  Tables t;
  const std::uint8_t buf[8] = {};
  const std::uint8_t* src = buf;
  std::uint32_t len = 8, idx = 0, out = 10;
  // All pointers are null here and the result is still the size error, so the level is checked
  // before them. Levels run from 0 to 29, and the values just outside are tried.
  EXPECT_EQ(ovksDeflateLZ77_8u(nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                               nullptr, nullptr, 30, 0),
            StatusBadSize);
  EXPECT_EQ(ovksDeflateLZ77_8u(nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                               nullptr, nullptr, -1, 0),
            StatusBadSize);
  // Both lambdas work on the same source pointer, length, position and free count by reference, so
  // a call that succeeds changes what the next one starts with.
  auto fast = [&](const DeflateMatchParams* m, std::uint32_t win = kWin) {
    return ovksDeflateLZ77Fast_8u(&src, &len, &idx, src, win, t.head.data(), t.chain.data(), kHash, t.lf.data(),
                                  t.df.data(), t.lits.data(), t.dists.data(), &out, m, 0);
  };
  auto slow = [&](const DeflateMatchParams* m) {
    return ovksDeflateLZ77Slow_8u(&src, &len, &idx, src, kWin, t.head.data(), t.chain.data(), kHash, t.lf.data(),
                                  t.df.data(), t.lits.data(), t.dists.data(), &out, m, 0);
  };
  const DeflateMatchParams zero{0, 0, 0, 0}, neg{-1, 8, 8, 8}, small{4, 3, 8, 8}, ok{4, 8, 8, 8};
  EXPECT_EQ(fast(nullptr), StatusNullPointer);
  EXPECT_EQ(fast(&ok, 128), StatusBadSize);
  EXPECT_EQ(fast(&ok, 65536), StatusBadSize);
  // All-zero parameters are where the two searches differ: the fast one accepts them and the slow
  // one does not.
  EXPECT_EQ(fast(&zero), StatusOk);
  EXPECT_EQ(slow(&zero), StatusBadArgument);
  EXPECT_EQ(fast(&neg), StatusBadArgument);
  EXPECT_EQ(fast(&small), StatusBadArgument);
  EXPECT_EQ(slow(&small), StatusBadArgument);
  EXPECT_EQ(fast(&ok), StatusOk);
}

// Runs one search call over `data` from position 0.
struct OneCall {
  std::uint32_t consumed, pairs, idx;
  std::vector<std::pair<int, int>> out;  // (lit or length, distance)
};
// The capacity must not exceed the 1000 entries of the pair arrays.
OneCall oneCall(const std::vector<std::uint8_t>& data, int level, std::int32_t flush, std::uint32_t capacity = 1000) {
  Tables t;
  const std::uint8_t* src = data.data();
  std::uint32_t len = static_cast<std::uint32_t>(data.size()), idx = 0, out = capacity;
  EXPECT_EQ(ovksDeflateLZ77_8u(&src, &len, &idx, src, kWin, t.head.data(), t.chain.data(), kHash, t.lf.data(),
                               t.df.data(), t.lits.data(), t.dists.data(), &out, level, flush),
            StatusOk);
  // Consumption is measured by the movement of the source pointer and then compared with the drop
  // in the remaining length, as the call has to keep both in step.
  OneCall r{static_cast<std::uint32_t>(src - data.data()), capacity - out, idx, {}};
  EXPECT_EQ(r.consumed, static_cast<std::uint32_t>(data.size()) - len);
  for (std::uint32_t i = 0; i < r.pairs; ++i) {
    // Stored lengths are 3 too small, so they are restored here, while literals are taken as they
    // are.
    r.out.push_back({t.dists[i] ? t.lits[i] + 3 : t.lits[i], t.dists[i]});
  }
  return r;
}

TEST(DeflateLZ77, LookAheadAndTails) {
  const auto data = ovktest::textData(300, 41);
  // Greedy hash-chain mode without flush: pairs start only below end - 261.
  const auto a = oneCall(data, 4, DeflateFlushNone);
  ASSERT_GT(a.pairs, 0u);
  EXPECT_EQ(a.idx, a.consumed);
  std::uint32_t p = 0;
  for (auto [v, d] : a.out) {
    // The limit is 300 - 261 = 39, and p is the input position at which each pair begins.
    EXPECT_LT(p, 39u);
    p += d ? v : 1;
  }
  // 261 bytes are just enough for one pair without the flush; 200 bytes yield none and stay with
  // the caller.
  EXPECT_EQ(oneCall(std::vector<std::uint8_t>(data.begin(), data.begin() + 261), 4, DeflateFlushNone).pairs, 1u);
  const auto none = oneCall(std::vector<std::uint8_t>(data.begin(), data.begin() + 200), 4, DeflateFlushNone);
  EXPECT_EQ(none.pairs, 0u);
  EXPECT_EQ(none.consumed, 0u);
  // abc four times: a b c, a match of 6 at distance 3 (the tail stops it at
  // end - 3), a b c.
  const std::vector<std::uint8_t> abc = {'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c'};
  // The match covers positions 3 to 8 and ends at 9, which is 12 - 3. Its distance of 3 is shorter
  // than its length of 6, so it copies bytes that it produces itself.
  const std::vector<std::pair<int, int>> expect = {{'a', 0}, {'b', 0}, {'c', 0}, {6, 3},
                                                   {'a', 0}, {'b', 0}, {'c', 0}};
  for (int level : {1, 6}) {
    const auto r = oneCall(abc, level, DeflateFlushFinal);
    EXPECT_EQ(r.out, expect) << level;
    EXPECT_EQ(r.consumed, 12u);
  }
  // Final calls consume everything; the last three bytes (two in the
  // single-candidate mode) are literals.
  const auto runs = std::vector<std::uint8_t>(1000, 'z');
  for (int level : {0, 2, 5, 9}) {
    const auto r = oneCall(runs, level, DeflateFlushFinal);
    EXPECT_EQ(r.consumed, 1000u) << level;
    const int tail = level == 0 ? 2 : 3;
    // Looks at the pairs from the end backwards; distance 0 identifies a literal.
    for (int i = 0; i < tail; ++i) EXPECT_EQ(r.out[r.out.size() - 1 - i].second, 0) << level;
  }
  // A capacity of 1 makes the lazy search code greedily.
  EXPECT_EQ(oneCall(data, 6, DeflateFlushFinal, 1).pairs, 1u);
}

TEST(DeflateLZ77, ReadsNothingPastTheInput) {
  // Inputs that end at a guard page, of every length around the look-ahead
  // bounds, in both flush modes and every search mode; then the pairs must
  // rebuild the input.
  const auto runs = ovktest::runData(5000, 71);
  const auto text = ovktest::textData(5000, 72);
  for (const auto* src : {&runs, &text}) {
    // Each length up to 300 is tried, which includes the look-ahead bounds, and then steps of 37
    // suffice for the rest.
    for (std::size_t n = 1; n < 700; n += (n < 300 ? 1 : 37)) {
      for (int level : {0, 1, 4, 5, 9, 14, 29}) {
        for (std::int32_t flush : {DeflateFlushNone, DeflateFlushFinal}) {
          // The buffer is exactly n bytes long and ends at the guard page, so a read of even one
          // byte too far stops the test.
          ovktest::Guarded<std::uint8_t> in(n);
          std::memcpy(in.data(), src->data(), n);
          Tables t;
          const std::uint8_t* p = in.data();
          // 1000 pairs cannot run out for fewer than 700 bytes, so an incomplete result is due to
          // the flush mode and not to the arrays.
          std::uint32_t len = static_cast<std::uint32_t>(n), idx = 0, out = 1000;
          ASSERT_EQ(ovksDeflateLZ77_8u(&p, &len, &idx, p, kWin, t.head.data(), t.chain.data(), kHash, t.lf.data(),
                                       t.df.data(), t.lits.data(), t.dists.data(), &out, level, flush),
                    StatusOk);
          std::vector<std::uint8_t> back;
          for (std::uint32_t i = 0; i < 1000 - out; ++i) {
            if (t.dists[i] == 0) {
              back.push_back(t.lits[i]);
              continue;
            }
            // A distance may not reach behind the first byte, because these runs have no history
            // before position 0.
            ASSERT_LE(t.dists[i], back.size());
            // Copied byte by byte because a match may overlap its own output: with distance 1 each
            // new byte repeats the one just appended.
            for (int k = 0; k < t.lits[i] + 3; ++k) back.push_back(back[back.size() - t.dists[i]]);
          }
          // Without the final flag some bytes may remain, so the rebuilt size has to equal the
          // part that was consumed.
          ASSERT_EQ(back.size(), n - len) << n << " " << level << " " << flush;
          ASSERT_TRUE(back.empty() || std::memcmp(back.data(), in.data(), back.size()) == 0) << n << " " << level;
          if (flush == DeflateFlushFinal) {
            ASSERT_EQ(len, 0u) << n << " " << level;
          }
        }
      }
    }
  }
}

TEST(DeflateHash, UpdateAndDictionary) {
  Tables t;
  const auto data = ovktest::textData(40000, 51);
  EXPECT_EQ(ovksDeflateUpdateHash_8u(data.data(), 0, 10, t.head.data(), kHash, nullptr, kWin, 0), StatusNullPointer);
  EXPECT_EQ(ovksDeflateUpdateHash_8u(data.data(), 0, 10, t.head.data(), 128, t.chain.data(), kWin, 0), StatusBadSize);
  // The comparison copy is taken after the two refused calls and before the first one that is
  // expected to succeed.
  const auto before = t.head;
  // With 3 as third argument nothing is entered when the last argument is 1, while the call below
  // with 0 enters exactly one position.
  EXPECT_EQ(ovksDeflateUpdateHash_8u(data.data(), 0, 3, t.head.data(), kHash, t.chain.data(), kWin, 1), StatusOk);
  EXPECT_EQ(t.head, before);
  EXPECT_EQ(ovksDeflateUpdateHash_8u(data.data(), 5, 3, t.head.data(), kHash, t.chain.data(), kWin, 0), StatusOk);
  int entered = 0;
  for (std::size_t i = 0; i < t.head.size(); ++i) entered += t.head[i] != before[i];
  EXPECT_EQ(entered, 1);

  std::vector<std::uint8_t> window(kWin + 100, 0);
  Tables d;
  EXPECT_EQ(ovksDeflateDictionarySet_8u(data.data(), 40000, d.head.data(), kHash, d.chain.data(), window.data(), kWin,
                                        1),
            StatusOk);
  // From a dictionary longer than the window only the last 32768 bytes are kept, which here begin
  // at offset 40000 - 32768 = 7232.
  EXPECT_EQ(std::memcmp(window.data(), data.data() + 40000 - kWin, kWin), 0);
  std::int32_t maxPos = -1;
  for (auto e : d.head) maxPos = std::max(maxPos, e);
  // The highest entered position stays 258 short of the window's end, 32768 - 258 = 32510.
  EXPECT_LE(maxPos, 32510);
  EXPECT_GE(maxPos, 32000);
  Tables e;
  std::vector<std::uint8_t> w2(300, 0);
  EXPECT_EQ(ovksDeflateDictionarySet_8u(data.data(), 200, e.head.data(), kHash, e.chain.data(), w2.data(), kWin, 1),
            StatusOk);
  EXPECT_EQ(std::memcmp(w2.data(), data.data(), 200), 0);
  // The 200 bytes are copied to the window, but they are too few for any position to be entered in
  // the hash table.
  EXPECT_EQ(e.head, std::vector<std::int32_t>(kHash, -32768));
}

TEST(Deflate, PresetDictionaryRoundTrip) {
  // Dictionary then input in one window buffer; zlib decodes with the same
  // dictionary.
  const auto dict = ovktest::textData(20000, 61);
  const auto data = ovktest::textData(5000, 62);
  Tables t;
  // Dictionary and input must adjoin, since matches in the input refer back across the border by
  // distance.
  std::vector<std::uint8_t> buf(dict.size() + data.size());
  ASSERT_EQ(ovksDeflateDictionarySet_8u(dict.data(), static_cast<std::uint32_t>(dict.size()), t.head.data(), kHash,
                                        t.chain.data(), buf.data(), kWin, 1),
            StatusOk);
  std::memcpy(buf.data() + dict.size(), data.data(), data.size());
  const std::uint8_t* src = buf.data() + dict.size();
  // The position starts at the dictionary's length, which is the offset of the input in the
  // buffer. It has to agree with the positions entered for the dictionary, or the distances would
  // be wrong.
  std::uint32_t len = static_cast<std::uint32_t>(data.size()), idx = static_cast<std::uint32_t>(dict.size());
  const auto litCodes = codesFromLengths(fixedLitLengths());
  const auto distCodes = codesFromLengths(std::vector<int>(30, 5));
  Bits b;
  // Three bits with the value 3 make a final block with the fixed code: 1 for the final flag and 1
  // << 1 for the type.
  b.put(3, 3);
  std::vector<std::uint8_t> lits(8000);
  std::vector<std::uint16_t> dists(8000);
  std::uint32_t out = 8000;
  ASSERT_EQ(ovksDeflateLZ77_8u(&src, &len, &idx, src, kWin, t.head.data(), t.chain.data(), kHash, t.lf.data(),
                               t.df.data(), lits.data(), dists.data(), &out, 6, DeflateFlushFinal),
            StatusOk);
  ASSERT_EQ(len, 0u);
  ovksDeflateHuff_8u(lits.data(), dists.data(), 8000 - out, &b.code, &b.n, litCodes.data(), distCodes.data(),
                     b.out.data(), &b.idx);
  b.putCode(litCodes[256]);
  const auto stream = b.finish();
  EXPECT_LT(stream.size(), data.size() / 3);  // the dictionary was used
  z_stream s{};
  inflateInit2(&s, -15);
  // A raw stream carries no dictionary identifier, so inflate cannot ask for one and the
  // dictionary is set before the first call.
  inflateSetDictionary(&s, dict.data(), static_cast<uInt>(dict.size()));
  // The 10 spare bytes let an output that is too long show itself in total_out.
  std::vector<std::uint8_t> back(data.size() + 10);
  s.next_in = const_cast<Bytef*>(stream.data());
  s.avail_in = static_cast<uInt>(stream.size());
  s.next_out = back.data();
  s.avail_out = static_cast<uInt>(back.size());
  ASSERT_EQ(inflate(&s, Z_FINISH), Z_STREAM_END);
  back.resize(s.total_out);
  inflateEnd(&s);
  EXPECT_TRUE(back == data);
}

TEST(DeflateHuff, PendingBitsAndCodes) {
  const auto litCodes = codesFromLengths(fixedLitLengths());
  const auto distCodes = codesFromLengths(std::vector<int>(30, 5));
  std::uint8_t lit = 0;
  std::uint16_t dist = 0;
  ovktest::Guarded<std::uint8_t> out(16);
  // No pairs, 13 pending bits: one byte out, 5 pending.
  std::uint16_t code = 0x1ABC & 0x1FFF;
  std::uint32_t n = 13, idx = 0;
  ASSERT_EQ(ovksDeflateHuff_8u(&lit, &dist, 0, &code, &n, litCodes.data(), distCodes.data(), out.data(), &idx),
            StatusOk);
  EXPECT_EQ(idx, 1u);
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(out[0], 0xBC);
  // The whole word is compared, so the bits above the 5 pending ones have to be zero.
  EXPECT_EQ(code, 0x1ABC >> 8 & 0x1F);
  EXPECT_EQ(ovksDeflateHuff_8u(nullptr, &dist, 0, &code, &n, litCodes.data(), distCodes.data(), out.data(), &idx),
            StatusNullPointer);
  // Fields against a bit-by-bit reference: lengths 258 and 257, distances 1
  // and 32768, literals.
  const std::vector<std::pair<int, int>> pairs = {{'A', 0}, {255, 1}, {254, 32768}, {0, 0}, {7, 300}, {200, 0}};
  std::vector<std::uint8_t> ls;
  std::vector<std::uint16_t> ds;
  Bits ref;
  for (auto [l, d] : pairs) {
    ls.push_back(static_cast<std::uint8_t>(l));
    ds.push_back(static_cast<std::uint16_t>(d));
    if (d == 0) {
      ref.putCode(litCodes[l]);
      continue;
    }
    const int len = l + 3;
    static const int lbase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int lext[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int dbase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                  193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int lc = 28;
    while (lbase[lc] > len) --lc;
    ref.putCode(litCodes[257 + lc]);
    ref.put(static_cast<std::uint32_t>(len - lbase[lc]), static_cast<std::uint32_t>(lext[lc]));
    int dc = 29;
    while (dbase[dc] > d) --dc;
    // Codes are stored mirrored and extra bits are not, yet both go through the same low-bit-first
    // writer.
    ref.putCode(distCodes[dc]);
    // From distance symbol 4 on, the extra bits grow by one every two symbols. Distance 300 is
    // symbol 16 with 300 - 257 = 43 in 7 bits, and 32768 is symbol 29 with 8191, all ones, in 13
    // bits.
    ref.put(static_cast<std::uint32_t>(d - dbase[dc]), static_cast<std::uint32_t>(dc < 4 ? 0 : (dc - 2) / 2));
  }
  Bits ours;
  ASSERT_EQ(ovksDeflateHuff_8u(ls.data(), ds.data(), static_cast<std::uint32_t>(ls.size()), &ours.code, &ours.n,
                               litCodes.data(), distCodes.data(), ours.out.data(), &ours.idx),
            StatusOk);
  // Bytes written, pending count and pending bits are compared along with the data, because the
  // next call would continue from them.
  EXPECT_EQ(ours.idx, ref.idx);
  EXPECT_EQ(ours.n, ref.n);
  EXPECT_EQ(ours.code, ref.code);
  EXPECT_EQ(std::memcmp(ours.out.data(), ref.out.data(), ref.idx), 0);
}

}  // namespace
