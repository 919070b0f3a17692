// Fastest deflate against zlib: the one-pass parse with the fixed code and
// with counted dynamic codes behind a precomputed header, streamed with input
// pieces and output rooms from one byte, decodes with zlib's raw inflate and
// never writes at or past the room; the code builders' worked values, the
// header's run-length records, the header copy, and the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// The window is as long as the farthest deflate distance, 32768. Position tables in these tests
// start filled with -32768, which is exactly one window before position 0.
constexpr std::uint32_t kWin = 32768;
// Default number of entries in a hash table; compressFastest takes another size as its last
// argument, and the vector it allocates and the size it passes must be the same number.
constexpr std::uint32_t kHash = 65536;

// Deflate gives codes to 286 literal/length and 30 distance symbols, and the builder writes into
// these vectors, so they are sized before the call. The status travels along so that the test can
// assert it.
struct Tables {
  std::vector<DeflateHuffCode> lit = std::vector<DeflateHuffCode>(286), dist = std::vector<DeflateHuffCode>(30);
  StatusCode status = StatusOk;
};

// The count vectors must hold 286 and 30 entries, because the builder receives bare pointers and
// no sizes.
Tables tablesFrom(const std::vector<std::uint32_t>& litStat, const std::vector<std::uint32_t>& distStat) {
  Tables t;
  t.status = ovksDeflateLZ77FastestGenHuffTable_8u(litStat.data(), distStat.data(), t.lit.data(), t.dist.data());
  return t;
}

std::vector<int> lengthsOf(const std::vector<DeflateHuffCode>& t) {
  std::vector<int> l;
  for (const auto& c : t) l.push_back(c.length);
  return l;
}

// Kraft sum scaled by 2^15: 32768 for a complete code.
long kraft(const std::vector<DeflateHuffCode>& t) {
  // A code of length L takes 2^(15 - L) of the 32768 slots, so a sum above 32768 means too many
  // codes and a sum below it means unused bit patterns. With 226 codes of 8 bits and 60 of 9 the
  // sum is 226 * 128 + 60 * 64 = 32768.
  long k = 0;
  for (const auto& c : t)
    if (c.length) k += 1L << (15 - c.length);
  return k;
}

// Canonical codes, bit-reversed, of the table's lengths.
bool canonical(const std::vector<DeflateHuffCode>& t) {
  // Lengths index these arrays, so they must lie in 0 to 15.
  int count[16] = {}, next[16] = {};
  for (const auto& c : t) count[c.length]++;
  // Symbols without a code must not push the first code of length 1 upwards, so their count is
  // cleared before the starts are computed.
  count[0] = 0;
  int code = 0;
  // The first code of each length follows the last code of the length before it, with a zero bit
  // appended. Lengths 1, 2, 2 give next[1] = 0 and next[2] = (0 + 1) << 1 = 2, hence the codes 0,
  // 10 and 11.
  for (int b = 1; b < 16; ++b) next[b] = code = (code + count[b - 1]) << 1;
  for (const auto& c : t) {
    if (!c.length) continue;
    const int v = next[c.length]++;
    // Deflate packs bits from the low end but sends a Huffman code from its top bit, so the tables
    // hold codes mirrored. A 3-bit code 110 must be stored as 011.
    int r = 0;
    for (int i = 0; i < c.length; ++i) r |= ((v >> i) & 1) << (c.length - 1 - i);
    if (r != c.code) return false;
  }
  return true;
}

TEST(DeflateFastest, CodeTablesWorkedValuesAndLimits) {
  // With all counts zero every symbol still gets a code, and the tree is balanced. Of 286 leaves,
  // 512 - 286 = 226 sit at depth 8 and the other 60 at depth 9; of 30 leaves, 32 - 30 = 2 sit at
  // depth 4 and 28 at depth 5.
  const Tables zero = tablesFrom(std::vector<std::uint32_t>(286, 0), std::vector<std::uint32_t>(30, 0));
  ASSERT_EQ(zero.status, StatusOk);
  const auto ll = lengthsOf(zero.lit), dl = lengthsOf(zero.dist);
  EXPECT_EQ(std::count(ll.begin(), ll.end(), 8), 226);
  EXPECT_EQ(std::count(ll.begin(), ll.end(), 9), 60);
  EXPECT_EQ(std::count(dl.begin(), dl.end(), 4), 2);
  EXPECT_EQ(std::count(dl.begin(), dl.end(), 5), 28);

  // Two extremes: a single symbol that occurs, and Fibonacci counts, which drive a plain Huffman
  // tree into a long chain and so force the length limits to act.
  std::vector<std::uint32_t> one(286, 0), fib(286, 0), dfib(30, 0);
  one[65] = 1000;
  std::uint32_t a = 1, b = 1;
  for (int i = 0; i < 286; ++i) {
    // The first 25 entries are Fibonacci numbers up to 75025; the next one, 121393, is over the
    // cap, so entry 25 and those after it are 100000.
    fib[i] = a;
    const std::uint32_t c = a + b > 100000 ? 100000 : a + b;  // skewed, but within reach of the bias
    a = b;
    b = c;
    if (i < 30) dfib[i] = fib[i];
  }
  for (const auto& stats : {std::make_pair(one, std::vector<std::uint32_t>(30, 0)), std::make_pair(fib, dfib)}) {
    const Tables t = tablesFrom(stats.first, stats.second);
    EXPECT_EQ(t.status, StatusOk);
    const auto l = lengthsOf(t.lit), d = lengthsOf(t.dist);
    // Symbols that were not counted must have a code too. The end-of-block symbol relies on this
    // in compressFastest, where the statistics pass does not count it.
    EXPECT_GE(*std::min_element(l.begin(), l.end()), 1);
    EXPECT_LE(*std::max_element(l.begin(), l.end()), 15);
    // The distance code is held to 9 bits, tighter than the 15 that the format allows.
    EXPECT_LE(*std::max_element(d.begin(), d.end()), 9);
    // The code must also be complete after limiting, since zlib's inflate refuses a literal/length
    // set that leaves bit patterns unused.
    EXPECT_EQ(kraft(t.lit), 32768);
    EXPECT_EQ(kraft(t.dist), 32768);
    EXPECT_TRUE(canonical(t.lit));
    EXPECT_TRUE(canonical(t.dist));
  }
  std::vector<DeflateHuffCode> tab(286);
  EXPECT_EQ(ovksDeflateLZ77FastestGenHuffTable_8u(nullptr, dfib.data(), tab.data(), tab.data()), StatusNullPointer);
  EXPECT_EQ(ovksDeflateLZ77FastestGenHuffTable_8u(fib.data(), dfib.data(), tab.data(), nullptr), StatusNullPointer);
}

// Reads a dynamic block header: the records of both tables and the lengths.
struct Header {
  // Raw field values: 29 in hlit stands for 286 literal/length codes, 29 in hdist for 30 distance
  // codes, and hclen is four less than the number of code-length lengths sent.
  int hlit = 0, hdist = 0, hclen = 0;
  // The extra value is kept as read, without the base of its record, so a repeat of four is {16,
  // 1}.
  std::vector<std::pair<int, int>> records;  // symbol, extra value
  std::vector<int> lengths;                  // 286 + 30
  // Bit position after the last record, counted from the start of the block and so including its
  // three type bits.
  int bits = 0;
};

// Parses the header independently of the library: first the fixed fields, then the code-length
// code, then records until both tables are filled. The buffer must contain the whole header,
// because the bit reader does not check its end.
Header readHeader(const Bytes& h) {
  Header r;
  int pos = 0;
  // Reads n bits from the low end of each byte upwards, the first bit read becoming the lowest bit
  // of the result. That suits plain fields; Huffman codes are fetched one bit at a time instead.
  auto get = [&](int n) {
    int v = 0;
    for (int i = 0; i < n; ++i, ++pos) v |= ((h[pos >> 3] >> (pos & 7)) & 1) << i;
    return v;
  };
  EXPECT_EQ(get(3), 5);  // BFINAL 1, BTYPE 2
  r.hlit = get(5);
  r.hdist = get(5);
  r.hclen = get(4);
  // Lengths arrive in this order, so a sender can drop unused symbols at the tail; those not sent
  // stay zero in clen.
  static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  int clen[19] = {};
  for (int j = 0; j < r.hclen + 4; ++j) clen[order[j]] = get(3);
  // Canonical decode, code bits most significant first.
  std::map<std::pair<int, int>, int> dec;
  // Code-length lengths are 3-bit fields, so none exceeds 7 and eight entries are enough.
  int count[8] = {}, next[8] = {};
  for (int s = 0; s < 19; ++s) count[clen[s]]++;
  count[0] = 0;
  int code = 0;
  for (int b = 1; b < 8; ++b) next[b] = code = (code + count[b - 1]) << 1;
  for (int s = 0; s < 19; ++s)
    if (clen[s]) dec[{clen[s], next[clen[s]]++}] = s;
  // Both tables form one run of lengths, and a repeat record may reach from the literal part into
  // the distance part. That is why the loop counts the total and not each table.
  const int total = r.hlit + 257 + r.hdist + 1;
  while (static_cast<int>(r.lengths.size()) < total) {
    int v = 0, n = 0, sym = -1;
    while (sym < 0 && n < 8) {
      // The code grows by one bit at its low end until the pair of length and value is known.
      // Matching on the length as well keeps 0 and 00 apart.
      v = (v << 1) | get(1);
      ++n;
      auto it = dec.find({n, v});
      if (it != dec.end()) sym = it->second;
    }
    if (sym < 0) {
      ADD_FAILURE() << "undecodable record";
      return r;
    }
    int extra = 0;
    if (sym == 16) {
      extra = get(2);
      // Record 16 copies the previous length 3 to 6 times, so it needs a length before it. Records
      // 17 and 18 write zeros instead, 3 to 10 and 11 to 138 of them.
      for (int k = 0; k < extra + 3; ++k) r.lengths.push_back(r.lengths.back());
    } else if (sym == 17) {
      extra = get(3);
      r.lengths.insert(r.lengths.end(), extra + 3, 0);
    } else if (sym == 18) {
      extra = get(7);
      r.lengths.insert(r.lengths.end(), extra + 11, 0);
    } else {
      r.lengths.push_back(sym);
    }
    r.records.push_back({sym, extra});
  }
  r.bits = pos;
  return r;
}

// Runs the header builder and trims its output to the reported size. The byte count must be the
// bit count rounded up, for example 13 bytes for 100 bits. The bits argument may be left null.
Bytes header(const std::vector<DeflateHuffCode>& lit, const std::vector<DeflateHuffCode>& dist, int* bits = nullptr) {
  Bytes h(563, 0xEE);
  std::int32_t len = 0, lenBits = 0;
  EXPECT_EQ(ovksDeflateLZ77FastestGenHeader_8u(lit.data(), dist.data(), h.data(), &len, &lenBits), StatusOk);
  EXPECT_EQ(len, (lenBits + 7) / 8);
  h.resize(static_cast<std::size_t>(len));
  // The buffer was filled with 0xEE, so stray bits in the last byte would show up here. With a bit
  // count divisible by 8 there are none to check, and a shift by 0 would test the header's own
  // bits.
  if (lenBits % 8) {
    EXPECT_EQ(h.back() >> (lenBits % 8), 0) << "bits above the header are zero";
  }
  if (bits) *bits = lenBits;
  return h;
}

// Only the lengths are set and the code values remain zero, so the tests that use these tables
// hold the header to depend on lengths alone.
std::vector<DeflateHuffCode> withLengths(const std::vector<int>& l) {
  std::vector<DeflateHuffCode> t(l.size());
  for (std::size_t i = 0; i < l.size(); ++i) t[i].length = static_cast<std::uint16_t>(l[i]);
  return t;
}

TEST(DeflateFastest, HeaderRecords) {
  std::vector<int> lit(286, 8), dist(30, 0);
  int bits = 0;
  const Bytes h = header(withLengths(lit), withLengths(dist), &bits);
  const Header r = readHeader(h);
  EXPECT_EQ(r.bits, bits);
  EXPECT_EQ(r.hlit, 29);
  EXPECT_EQ(r.hdist, 29);
  // After the first 8 there are 285 more: 47 repeats of 6 make 282 and one repeat of 3 completes
  // them. The 30 zero distance lengths fit in a single record 18, with 30 - 11 = 19 as its extra
  // value.
  std::vector<std::pair<int, int>> want = {{8, 0}};
  for (int i = 0; i < 47; ++i) want.push_back({16, 3});
  want.push_back({16, 0});
  want.push_back({18, 19});
  EXPECT_EQ(r.records, want);

  // A literal and a repeat of four after a different length, two equal
  // lengths as literals, zero runs of 1, 2, 3, 10, 11 and 138.
  std::vector<int> l2(286, 0), d2(30, 7);
  int i = 0;
  // The five 5s become one literal and a repeat of 4, while a pair such as 9, 9 is too short for
  // record 16, whose least repeat is 3.
  for (int v : {3, 5, 5, 5, 5, 5, 9, 9, 0, 4, 0, 0, 4}) l2[i++] = v;
  for (int k = 0; k < 10; ++k) l2[i++] = 0;
  l2[i++] = 6;
  for (int k = 0; k < 11; ++k) l2[i++] = 0;
  l2[i++] = 6;
  const Bytes h2 = header(withLengths(l2), withLengths(d2));
  const Header r2 = readHeader(h2);
  // These 36 leading entries leave 250 zeros in the literal table, so the first record of that run
  // is a full 138, written as {18, 127}. The list stops there and only this prefix is compared.
  const std::vector<std::pair<int, int>> head2 = {{3, 0}, {5, 0},  {16, 1}, {9, 0}, {9, 0},  {0, 0},
                                                  {4, 0}, {0, 0},  {0, 0},  {4, 0}, {17, 7}, {6, 0},
                                                  {18, 0}, {6, 0}, {18, 127}};
  // This has to be an assertion that ends the test, because std::equal below would otherwise read
  // past a shorter record list.
  ASSERT_GE(r2.records.size(), head2.size());
  EXPECT_TRUE(std::equal(head2.begin(), head2.end(), r2.records.begin()));
  std::vector<int> all = l2;
  all.insert(all.end(), d2.begin(), d2.end());
  EXPECT_EQ(r2.lengths, all);
  EXPECT_EQ(h2[0] & 7, 5);

  std::int32_t n = 0, nb = 0;
  Bytes room(563);
  EXPECT_EQ(ovksDeflateLZ77FastestGenHeader_8u(nullptr, withLengths(d2).data(), room.data(), &n, &nb),
            StatusNullPointer);
  EXPECT_EQ(ovksDeflateLZ77FastestGenHeader_8u(withLengths(l2).data(), withLengths(d2).data(), room.data(), &n,
                                               nullptr),
            StatusNullPointer);
}

// A caller of the fastest entries: one block over the whole input, in pieces
// of `piece` input bytes and rooms of `room` output bytes per call, history
// and input in one buffer.
struct Coded {
  Bytes stream;
  // Cleared when a call fails, when no progress is made or when the output is full; the stream is
  // then left empty.
  bool ok = true;
};

// Drives the coder as a streaming caller would: bit state, positions and hash table are carried
// from call to call, and the caller itself appends the end-of-block code. The dynamic variant
// first makes a statistics pass over the whole input, then builds the codes and the header.
Coded compressFastest(const Bytes& data, bool dynamic, std::size_t piece, std::uint32_t room, std::uint32_t hashSize = kHash) {
  Coded res;
  std::vector<std::int32_t> head(hashSize, -32768);
  Tables t;
  Bytes hdr;
  int hdrBits = 0;
  if (dynamic) {
    // The statistics pass has a hash table of its own, so the coding pass begins with an empty one
    // and does not meet positions entered earlier.
    std::vector<std::int32_t> statHead(hashSize, -32768);
    std::vector<std::uint32_t> ls(286), ds(30);
    // An empty vector may return a null data pointer, which the entry could reject, so a non-null
    // pointer stands in for it.
    const std::uint8_t* src = data.empty() ? reinterpret_cast<const std::uint8_t*>("") : data.data();
    std::uint32_t len = static_cast<std::uint32_t>(data.size()), idx = 0;
    EXPECT_EQ(ovksDeflateLZ77FastestGetStat_8u(&src, &len, &idx, src, kWin, statHead.data(), hashSize, ls.data(),
                                               ds.data(), DeflateFlushFinal),
              StatusOk);
    EXPECT_EQ(len, 0u);
    t = tablesFrom(ls, ds);
    EXPECT_EQ(t.status, StatusOk);
    hdr = header(t.lit, t.dist, &hdrBits);
  }
  // The longest fixed literal code has 9 bits, so literals alone cost at most 9/8 of the input.
  // The added 1024 bytes leave space for the header and the end of the block.
  const std::size_t cap = data.size() * 9 / 8 + 1024;
  ovktest::GuardedBytes out(cap);
  // Three bits are pending before the first call, lowest bit first: final block with type 1 gives
  // 1 + 2 = 3, and with type 2 gives 1 + 4 = 5.
  std::uint16_t code = dynamic ? 5 : 3;  // BFINAL, BTYPE
  std::uint32_t nbits = 3, dstIdx = 0, srcIdx = 0;
  std::size_t fed = 0;
  int calls = 0;
  while (true) {
    // A dynamic block's first call copies the header, so it must consume
    // input: it gets at least 259 bytes (or all of them).
    const std::size_t take = dynamic && calls == 0 ? std::max<std::size_t>(piece, 259) : piece;
    // The visible end moves on in every call, even if the last call consumed nothing. With pieces
    // of one byte the look-ahead therefore keeps growing until the coder can work or the final
    // flag is due.
    fed = std::min(data.size(), std::max(fed, static_cast<std::size_t>(srcIdx)) + take);
    const bool final = fed == data.size();
    const std::uint8_t* src = data.empty() ? out.data() : data.data() + srcIdx;
    std::uint32_t srcLen = static_cast<std::uint32_t>(fed - srcIdx);
    // The limit is an index from the start of the output, although the pointer passed with it is
    // already advanced by dstIdx. A room of 5 at dstIdx 40 therefore gives a limit of 45.
    const std::uint32_t limit = static_cast<std::uint32_t>(std::min<std::size_t>(cap, dstIdx + room));
    StatusCode st;
    if (!dynamic) {
      st = ovksDeflateLZ77Fastest_8u(&src, &srcLen, &srcIdx, src, kWin, head.data(), hashSize, &code, &nbits,
                                     out.data() + dstIdx, limit, &dstIdx, nullptr, nullptr,
                                     final ? DeflateFlushFinal : DeflateFlushNone);
    } else if (srcIdx == 0 && calls == 0) {
      st = ovksDeflateLZ77FastestPrecompHeader_8u(&src, &srcLen, &srcIdx, src, kWin, head.data(), hashSize, &code,
                                                  &nbits, out.data() + dstIdx, limit, &dstIdx, t.lit.data(),
                                                  t.dist.data(), hdr.data(), hdrBits,
                                                  final ? DeflateFlushFinal : DeflateFlushNone);
    } else {
      st = ovksDeflateLZ77Fastest_8u(&src, &srcLen, &srcIdx, src, kWin, head.data(), hashSize, &code, &nbits,
                                     out.data() + dstIdx, limit, &dstIdx, t.lit.data(), t.dist.data(),
                                     final ? DeflateFlushFinal : DeflateFlushNone);
    }
    ++calls;
    // Pending bits live in a 16-bit word, so more than 16 cannot be valid, and an index beyond the
    // limit means that the room was overrun.
    if (st != StatusOk || nbits > 16 || dstIdx > limit) {
      ADD_FAILURE() << "status " << st << " pending " << nbits;
      res.ok = false;
      return res;
    }
    // Having shown all the input is not enough: with a small room, final calls are repeated until
    // the position reaches the end.
    if (final && srcIdx == data.size()) break;
    // Turns a coder that stalls into a failed test instead of an endless loop.
    if (calls > 50000000) {
      ADD_FAILURE() << "no progress";
      res.ok = false;
      return res;
    }
  }
  // End of block, then the last partial byte.
  const DeflateHuffCode eob = dynamic ? t.lit[256] : DeflateHuffCode{0, 7};
  // Up to 16 pending bits and a code of up to 15 do not fit the 16-bit word, so they are joined in
  // a wider one.
  std::uint64_t acc = code | (static_cast<std::uint64_t>(eob.code) << nbits);
  nbits += eob.length;
  while (true) {
    if (dstIdx >= cap) {
      res.ok = false;
      return res;
    }
    out.data()[dstIdx++] = static_cast<std::uint8_t>(acc);
    acc >>= 8;
    // The byte just written held the last bits if 8 or fewer were left. For example 13 bits take
    // two bytes: one leaves 5, and the second ends the loop with zero padding.
    if (nbits <= 8) break;
    nbits -= 8;
  }
  EXPECT_TRUE(out.canariesIntact());
  res.stream.assign(out.data(), out.data() + dstIdx);
  return res;
}

TEST(DeflateFastest, ZlibDecodesFixedAndDynamicBlocks) {
  for (const auto& s : ovktest::corpus()) {
    for (bool dynamic : {false, true}) {
      const Coded r = compressFastest(s.data, dynamic, 1u << 30, 1u << 30);
      ASSERT_TRUE(r.ok) << s.name;
      Bytes back;
      ASSERT_TRUE(ovktest::zlibInflate(r.stream, back, s.data.size())) << s.name << " dynamic " << dynamic;
      EXPECT_TRUE(back == s.data) << s.name << " dynamic " << dynamic;
    }
  }
}

TEST(DeflateFastest, PiecesAndRoomsFromOneByte) {
  const Bytes text = ovktest::textData(6000), runs = ovktest::runData(5000);
  // The last piece and the last room exceed any input here, so that combination is a single call;
  // the others split the work at the input, the output or both.
  const std::size_t pieces[] = {1, 7, 300, 5000, 1u << 30};
  const std::uint32_t rooms[] = {1, 2, 5, 8, 9, 17, 64, 1u << 30};
  for (const Bytes* d : {&text, &runs})
    for (std::size_t piece : pieces)
      for (std::uint32_t room : rooms)
        for (bool dynamic : {false, true}) {
          // The first dynamic call must hold the header copy.
          if (dynamic && room < 600) continue;
          // A hash table of 1024 entries makes different strings share entries much more often
          // than the default size, and the result must decode all the same.
          const Coded r = compressFastest(*d, dynamic, piece, room, 1024);
          ASSERT_TRUE(r.ok);
          Bytes back;
          ASSERT_TRUE(ovktest::zlibInflate(r.stream, back, d->size())) << piece << " " << room << " " << dynamic;
          EXPECT_TRUE(back == *d);
        }
}

TEST(DeflateFastest, ParseEdges) {
  std::vector<std::int32_t> head(1024, -32768);
  // A final call over an empty input writes out the whole pending bytes only.
  Bytes out(16, 0xEE);
  const std::uint8_t one = 0;
  const std::uint8_t* src = &one;
  // The word 0x1ABC has 13 valid bits. The low 8, 0xBC, leave as a byte and the upper 5, 0x1A,
  // stay pending.
  std::uint32_t srcLen = 0, srcIdx = 0, dstIdx = 0, nbits = 13;
  std::uint16_t code = 0x1ABC;
  ASSERT_EQ(ovksDeflateLZ77Fastest_8u(&src, &srcLen, &srcIdx, src, kWin, head.data(), 1024, &code, &nbits, out.data(),
                                      16, &dstIdx, nullptr, nullptr, DeflateFlushFinal),
            StatusOk);
  EXPECT_EQ(dstIdx, 1u);
  EXPECT_EQ(out[0], 0xBC);
  EXPECT_EQ(nbits, 5u);
  EXPECT_EQ(code & 0x1F, 0x1A);

  // Without the final flag the last 258 bytes stay for the next call.
  const Bytes text = ovktest::textData(2000);
  Bytes big(4096);
  src = text.data();
  srcLen = 2000;
  srcIdx = dstIdx = nbits = 0;
  ASSERT_EQ(ovksDeflateLZ77Fastest_8u(&src, &srcLen, &srcIdx, src, kWin, head.data(), 1024, &code, &nbits, big.data(),
                                      4096, &dstIdx, nullptr, nullptr, DeflateFlushNone),
            StatusOk);
  EXPECT_GE(srcLen, 1u);
  EXPECT_LE(srcLen, 258u);
  EXPECT_EQ(srcIdx, 2000u - srcLen);

  // Statistics: fewer than 259 bytes without the final flag consume nothing;
  // with it, abcdabcd is four literals and a match of 4 at distance 4.
  std::vector<std::uint32_t> ls(286), ds(30);
  const Bytes abcd = {'a', 'b', 'c', 'd', 'a', 'b', 'c', 'd'};
  // The previous call entered positions of another text, so the table must be reset before a new
  // input starts at position 0.
  std::fill(head.begin(), head.end(), -32768);
  src = abcd.data();
  srcLen = 8;
  srcIdx = 0;
  // Since this call consumes nothing, pointer, length and position are still those of the start,
  // and the final call below can continue with them.
  ASSERT_EQ(ovksDeflateLZ77FastestGetStat_8u(&src, &srcLen, &srcIdx, src, kWin, head.data(), 1024, ls.data(),
                                             ds.data(), DeflateFlushNone),
            StatusOk);
  EXPECT_EQ(srcLen, 8u);
  ASSERT_EQ(ovksDeflateLZ77FastestGetStat_8u(&src, &srcLen, &srcIdx, src, kWin, head.data(), 1024, ls.data(),
                                             ds.data(), DeflateFlushFinal),
            StatusOk);
  EXPECT_EQ(srcLen, 0u);
  EXPECT_EQ(srcIdx, 8u);
  for (int c : {'a', 'b', 'c', 'd'}) EXPECT_EQ(ls[c], 1u);
  // A length of 4 is symbol 258, as symbol 257 stands for 3, and distance 4 is distance symbol 3.
  EXPECT_EQ(ls[258], 1u);
  EXPECT_EQ(ds[3], 1u);
  // Four literals and one length make five, so the end-of-block symbol is not among the counts.
  EXPECT_EQ(std::accumulate(ls.begin(), ls.end(), 0u), 5u);
}

TEST(DeflateFastest, HeaderCopyAndChecks) {
  std::vector<std::int32_t> head(1024, -32768);
  const Tables t = tablesFrom(std::vector<std::uint32_t>(286, 0), std::vector<std::uint32_t>(30, 0));
  // Five pending bits and a 100-bit header: 102 bits, 13 bytes of room, 12
  // whole bytes, 6 bits pending.
  Bytes hdr(13);
  // Multiplying by an odd number gives 13 different byte values, so a shifted or misplaced header
  // byte is noticed.
  for (int i = 0; i < 13; ++i) hdr[i] = static_cast<std::uint8_t>(0x5B * (i + 1));
  const std::uint8_t one = 0;
  // The header's first 3 bits are not copied, hence 5 + 100 - 3 = 102 bits. The room has to cover
  // the partial thirteenth byte as well, although only 12 bytes are written.
  for (std::uint32_t room : {13u, 12u}) {
    ovktest::GuardedBytes out(room);
    std::memset(out.data(), 0xEE, room);
    out.snapshot();
    const std::uint8_t* src = &one;
    std::uint32_t srcLen = 0, srcIdx = 0, dstIdx = 0, nbits = 5;
    std::uint16_t code = 0x15;
    const StatusCode st = ovksDeflateLZ77FastestPrecompHeader_8u(
        &src, &srcLen, &srcIdx, src, kWin, head.data(), 1024, &code, &nbits, out.data(), room, &dstIdx, t.lit.data(),
        t.dist.data(), hdr.data(), 100, DeflateFlushFinal);
    // The refusal must come before any write: neither the output nor the index may have moved.
    if (room == 12) {
      EXPECT_EQ(st, StatusBadSize);
      EXPECT_TRUE(out.unchanged());
      EXPECT_EQ(dstIdx, 0u);
      continue;
    }
    ASSERT_EQ(st, StatusOk);
    EXPECT_EQ(dstIdx, 12u);
    EXPECT_EQ(nbits, 6u);
    // Expected bits: 5 pending, then header bits 3..99.
    auto bit = [&](const std::uint8_t* p, int i) { return (p[i >> 3] >> (i & 7)) & 1; };
    for (int i = 0; i < 102; ++i) {
      // The header's own type bits are skipped because the caller already holds them as pending
      // bits. Output bit 5 is therefore header bit 3, and bit 101 is header bit 99.
      const int want = i < 5 ? (0x15 >> i) & 1 : bit(hdr.data(), i - 5 + 3);
      // The 96 bits of the 12 whole bytes come from the output, the last 6 from the pending word.
      const int got = i < 96 ? bit(out.data(), i) : (code >> (i - 96)) & 1;
      ASSERT_EQ(got, want) << i;
    }
  }
  // Checks: one table null, tables without a header at position 0, header
  // lengths below 3 (also where no copy is made), the room, the sizes.
  Bytes out(64, 0xEE);
  const Bytes before = out;
  // Input, position and bit state are created anew in each call, so one check cannot influence the
  // next.
  auto call = [&](const DeflateHuffCode* l, const DeflateHuffCode* d, const std::uint8_t* h, std::int32_t hb,
                  std::uint32_t idx, std::uint32_t dstIdx, std::uint32_t win = kWin) {
    const std::uint8_t* src = &one;
    std::uint32_t srcLen = 0, srcIdx = idx, nbits = 3;
    std::uint16_t code = 5;
    return ovksDeflateLZ77FastestPrecompHeader_8u(&src, &srcLen, &srcIdx, src, win, head.data(), 1024, &code, &nbits,
                                                  out.data(), 64, &dstIdx, l, d, h, hb, DeflateFlushFinal);
  };
  EXPECT_EQ(call(t.lit.data(), nullptr, hdr.data(), 100, 0, 0), StatusNullPointer);
  EXPECT_EQ(call(nullptr, t.dist.data(), hdr.data(), 100, 0, 0), StatusNullPointer);
  EXPECT_EQ(call(t.lit.data(), t.dist.data(), nullptr, 0, 0, 0), StatusNullPointer);
  EXPECT_EQ(call(t.lit.data(), t.dist.data(), hdr.data(), 0, 5, 0), StatusBadSize);
  EXPECT_EQ(call(t.lit.data(), t.dist.data(), hdr.data(), 2, 0, 0), StatusBadSize);
  EXPECT_EQ(call(t.lit.data(), t.dist.data(), hdr.data(), 100, 0, 64), StatusBadSize);
  EXPECT_EQ(call(t.lit.data(), t.dist.data(), hdr.data(), 100, 0, 0, 128), StatusBadSize);
  EXPECT_EQ(out, before);
  // Both tables null: the fixed-code kernel, whatever the header says.
  EXPECT_EQ(call(nullptr, nullptr, nullptr, -7, 0, 0), StatusOk);
  // The header arguments are ignored without tables, but the room is still checked: index 64 in a
  // room of 64 leaves nothing.
  EXPECT_EQ(call(nullptr, nullptr, nullptr, -7, 0, 64), StatusBadSize);

  std::uint32_t len = 0, idx = 0, nbits = 0, dstIdx = 0;
  std::uint16_t code = 0;
  const std::uint8_t* src = &one;
  const std::uint8_t* nul = nullptr;
  std::vector<std::uint32_t> ls(286), ds(30);
  // Here the pointer to the source pointer is valid and the source pointer it refers to is null.
  EXPECT_EQ(ovksDeflateLZ77Fastest_8u(&nul, &len, &idx, src, kWin, head.data(), 1024, &code, &nbits, out.data(), 64,
                                      &dstIdx, nullptr, nullptr, 2),
            StatusNullPointer);
  EXPECT_EQ(ovksDeflateLZ77Fastest_8u(&src, &len, &idx, src, kWin, nullptr, 1024, &code, &nbits, out.data(), 64,
                                      &dstIdx, nullptr, nullptr, 2),
            StatusNullPointer);
  EXPECT_EQ(ovksDeflateLZ77Fastest_8u(&src, &len, &idx, src, kWin, head.data(), 128, &code, &nbits, out.data(), 64,
                                      &dstIdx, nullptr, nullptr, 2),
            StatusBadSize);
  EXPECT_EQ(ovksDeflateLZ77FastestGetStat_8u(&src, &len, &idx, src, kWin, head.data(), 1024, nullptr, ds.data(), 2),
            StatusNullPointer);
  EXPECT_EQ(ovksDeflateLZ77FastestGetStat_8u(&src, &len, &idx, src, 100, head.data(), 1024, ls.data(), ds.data(), 2),
            StatusBadSize);
  // The successful call above had only 3 pending bits and no input, so it had no whole byte to
  // write and the buffer must still be untouched.
  EXPECT_EQ(out, before);
}

// The level searches coded with counted dynamic tables and their header.
TEST(DeflateFastest, LevelSearchesWithBuiltCodes) {
  const Bytes data = ovktest::textData(1 << 20);
  for (int level = 1; level <= 9; ++level) {
    std::vector<std::int32_t> head(kHash, -32768), chain(kWin, -32768);
    std::vector<DeflateFreqEntry> lf(286), df(30);
    std::vector<std::uint8_t> lits(data.size() + 1);
    std::vector<std::uint16_t> dists(data.size() + 1);
    const std::uint8_t* src = data.data();
    std::uint32_t srcLen = static_cast<std::uint32_t>(data.size()), idx = 0;
    // On entry this is the capacity of the pair arrays, on return the entries left, which is why
    // the pairs are counted by subtraction below.
    std::uint32_t outLen = static_cast<std::uint32_t>(lits.size());
    ASSERT_EQ(ovksDeflateLZ77_8u(&src, &srcLen, &idx, src, kWin, head.data(), chain.data(), kHash, lf.data(),
                                 df.data(), lits.data(), dists.data(), &outLen, level, DeflateFlushFinal),
              StatusOk);
    ASSERT_EQ(srcLen, 0u);
    const std::uint32_t pairs = static_cast<std::uint32_t>(lits.size()) - outLen;
    // Exact counts from the pairs (the search's own counters wrap at 2^16).
    std::vector<std::uint32_t> ls(286), ds(30);
    static const int lenBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int distBase[30] = {1,   2,   3,    4,    5,    7,    9,    13,    17,    25,
                                     33,  49,  65,   97,   129,  193,  257,  385,   513,   769,
                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    for (std::uint32_t i = 0; i < pairs; ++i) {
      // Distance 0 marks a literal; otherwise the byte holds the match length minus 3.
      if (dists[i] == 0) {
        ls[lits[i]]++;
        continue;
      }
      const int L = lits[i] + 3;
      // Walks down to the largest base not above the length: 257 stops at 227, index 27, symbol
      // 284, while 258 has an entry of its own at index 28, symbol 285.
      int k = 28;
      while (lenBase[k] > L) --k;
      ls[257 + k]++;
      int c = 29;
      while (distBase[c] > dists[i]) --c;
      ds[c]++;
    }
    // The search does not emit an end-of-block symbol, yet one is written per block, so it is
    // counted here by hand.
    ls[256] = 1;
    const Tables t = tablesFrom(ls, ds);
    ASSERT_EQ(t.status, StatusOk);
    int hbits = 0;
    const Bytes hdr = header(t.lit, t.dist, &hbits);
    Bytes out(data.size() + 1024);
    std::memcpy(out.data(), hdr.data(), hdr.size());
    // The header rarely ends on a byte boundary. For 100 bits the 12 whole bytes stay in the
    // output and the other 4 bits become the coder's pending bits, so the partial byte copied
    // above is written again.
    std::uint32_t dstIdx = static_cast<std::uint32_t>(hbits / 8), nbits = static_cast<std::uint32_t>(hbits % 8);
    // The trimmed header ends with the partial byte, so its low bits are the ones to carry over.
    // If the bit count is a multiple of 8, that last byte is complete and nothing is pending.
    std::uint16_t code = hbits % 8 ? static_cast<std::uint16_t>(hdr.back() & ((1 << (hbits % 8)) - 1)) : 0;
    ASSERT_EQ(ovksDeflateHuff_8u(lits.data(), dists.data(), pairs, &code, &nbits, t.lit.data(), t.dist.data(),
                                 out.data(), &dstIdx),
              StatusOk);
    std::uint64_t acc = code | (static_cast<std::uint64_t>(t.lit[256].code) << nbits);
    nbits += t.lit[256].length;
    // Writes the pending bits and the end-of-block code; the last byte may be partly filled and
    // ends with zeros.
    while (nbits > 0) {
      out[dstIdx++] = static_cast<std::uint8_t>(acc);
      acc >>= 8;
      nbits = nbits > 8 ? nbits - 8 : 0;
    }
    out.resize(dstIdx);
    Bytes back;
    ASSERT_TRUE(ovktest::zlibInflate(out, back, data.size())) << level;
    EXPECT_TRUE(back == data) << level;
    const std::size_t zsize = ovktest::zlibDeflate(data, level, Z_DEFAULT_STRATEGY).size();
    // The codes are fitted to the counts; what remains of the difference is
    // the search of each level.
    EXPECT_LE(out.size(), zsize * 110 / 100) << "level " << level;
    std::printf("level %d: %zu bytes, zlib %zu (%.4f)\n", level, out.size(), zsize,
                static_cast<double>(out.size()) / static_cast<double>(zsize));
  }
}

}  // namespace
