// Every state, table and work buffer of the compression library holds at
// exactly the size its query (or, for the caller-sized deflate tables, its
// interface) gives: each family runs with its buffers ending on a guard page,
// starting right behind one, and at an odd address, and must produce what it
// produces with roomy buffers, writing nothing outside them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/placed.h"
#include "compression/corpus.h"
#include "compression/inflate_driver.h"
#include "ovkdc.h"

namespace {

using ovktest::BufferAsk;
using ovktest::holdsAtExactSize;
using ovktest::keep;
using ovktest::keepStatus;
using Bytes = std::vector<uint8_t>;
using Ptrs = std::vector<uint8_t*>;


// Inputs of every kind at the lengths that matter to the coders: empty, one
// byte, the short inputs below their minimum match, vector tails, window and
// block boundaries.
std::vector<ovktest::Sample> inputs() {
  std::vector<ovktest::Sample> v;
  // Three kinds of data are built per length, and the number passed with the length differs by
  // kind and by n: for n = 100 it is 111 for text, 113 for random bytes and 117 for runs. The
  // sample name carries kind and length, so a failure message tells which input to rebuild.
  for (std::size_t n : {1, 2, 3, 4, 5, 7, 8, 12, 13, 16, 17, 31, 64, 100, 255, 1000, 4096, 65535, 65536, 65537}) {
    v.push_back({"text " + std::to_string(n), ovktest::textData(n, 11 + unsigned(n))});
    v.push_back({"random " + std::to_string(n), ovktest::randomData(n, 13 + unsigned(n))});
    v.push_back({"runs " + std::to_string(n), ovktest::runData(n, 17 + unsigned(n))});
  }
  // At exactly 70000 bytes this sample still passes the "size() > 70000" filter of the slower
  // families below, so they cover an input longer than 65536. The far repeats sample is the one
  // that filter drops.
  v.push_back({"zeros 70000", std::vector<uint8_t>(70000, 0)});
  v.push_back({"binary 50000", ovktest::binaryData(50000)});
  v.push_back({"far repeats 120000", ovktest::farRepeats(120000)});
  return v;
}

// ---------------------------------------------------------------- LZO

TEST(WorkBufferExact, Lzo) {
  for (LzoMethod method : {LzoMethodStandard, LzoMethodStandardAlias, LzoMethodFast}) {
    // The state is sized for maxIn, but all inputs run against all sizes, so 120000 bytes also
    // meet a maxIn of 0 or 1. Whatever status comes back is recorded rather than asserted: a
    // refusal is as good a result as a success, provided it is the same in each placement.
    for (uint32_t maxIn : {0u, 1u, 100u, 65536u, 1u << 24}) {
      uint32_t s = 0;
      ASSERT_EQ(ovksEncodeLZOGetSize(method, maxIn, &s), StatusOk);
      for (const auto& in : inputs()) {
        const uint32_t n = uint32_t(in.data.size());
        // The pattern of all the tests here: the callable gets one pointer per requested buffer,
        // in the order of the list given to holdsAtExactSize, does the whole job from
        // initialisation on, and returns what it observed as one byte string. It must depend on
        // nothing but its inputs, because the strings of several runs are compared with each
        // other.
        auto run = [&](Ptrs& p) {
          Bytes out;
          auto* st = reinterpret_cast<LzoEncodeState*>(p[0]);
          keepStatus(out, ovksEncodeLZOInit_8u(method, maxIn, st));
          // For n = 100 the rooms are 116 and 51. The second is too small for data that does not
          // compress to about half, which drives the encoder through its out-of-room path. The
          // state is not initialised again between the two calls.
          for (uint32_t room : {n + n / 128 + 16, n / 2 + 1}) {
            std::vector<uint8_t> z(room);
            uint32_t zl = room;
            // A reported length above the room is recorded as zero bytes, since z holds just room
            // bytes and reading zl of them would run past its end.
            keep(out, ovksEncodeLZO_8u(in.data.data(), n, z.data(), &zl, st), z.data(), zl <= room ? zl : 0);
          }
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{s, 1, "state"}}, run)) << "LZO method " << method << " " << in.name;
      }
    }
  }
}

// ---------------------------------------------------------------- LZ4

TEST(WorkBufferExact, Lz4) {
  int32_t s = 0;
  ASSERT_EQ(ovksEncodeLZ4HashTableGetSize_8u(&s), StatusOk);
  for (const auto& in : inputs()) {
    const int32_t n = int32_t(in.data.size());
    // The usual LZ4 worst case: one extra length byte per 255 literals plus a small constant. For
    // n = 1000 that is 1000 + 3 + 16 = 1019, so calls given the full cap have room even for random
    // data.
    const int32_t cap = n + n / 255 + 16;
    auto run = [&](Ptrs& p) {
      Bytes out;
      std::vector<uint8_t> z(cap);
      int32_t zl = cap;
      keepStatus(out, ovksEncodeLZ4HashTableInit_8u(p[0], n));
      keep(out, ovksEncodeLZ4_8u(in.data.data(), n, z.data(), &zl, p[0]), z.data(), zl);
      // Both lengths go in as limits and come back changed, so they are set afresh for each room.
      // For n = 1000 the rooms are 1019, 334 and 1. The table is deliberately the one the previous
      // call left, not a fresh one.
      for (int32_t room : {cap, n / 3 + 1, 1}) {
        int32_t sl = n, dl = room;
        keep(out, ovksEncodeLZ4Safe_8u(in.data.data(), &sl, z.data(), &dl, p[0]), z.data(), dl);
      }
      for (int32_t acc : {1, 2, 7, 100}) {
        zl = cap;
        keep(out, ovksEncodeLZ4Fast_8u(in.data.data(), n, z.data(), &zl, p[0], acc), z.data(), zl);
      }
      // Block by block with the history before each block.
      keepStatus(out, ovksEncodeLZ4DictHashTableInit_8u(p[0], n));
      // For n = 1 half is 0; the first call then takes the whole input and the second block is
      // skipped.
      const int32_t half = n / 2;
      zl = cap;
      keep(out, ovksEncodeLZ4Dict_8u(in.data.data(), 0, half > 0 ? half : n, z.data(), &zl, p[0], nullptr, 0),
           z.data(), zl);
      if (half > 0 && n - half > 0) {
        zl = cap;
        // The source pointer and the position both advance by half, so the positions the first
        // call stored in the table still name the right bytes and matches may reach back into the
        // first block.
        keep(out,
             ovksEncodeLZ4Dict_8u(in.data.data() + half, half, n - half, z.data(), &zl, p[0], nullptr, 0), z.data(),
             zl);
        // The second block once more, now with a room of about half its size (251 bytes for n =
        // 1000) and with the first block also passed explicitly as the dictionary.
        int32_t sl = n - half, dl = (n - half) / 2 + 1;
        keep(out,
             ovksEncodeLZ4DictSafe_8u(in.data.data() + half, half, &sl, z.data(), &dl, p[0], in.data.data(), half),
             z.data(), dl);
      }
      // A separate dictionary loaded into a fresh table.
      keepStatus(out, ovksEncodeLZ4DictHashTableInit_8u(p[0], n));
      // The dictionary is the input itself, so the encode that follows can find its data there
      // from the first byte on. The table had to be initialised again first, because it still held
      // positions of the two-block run.
      keepStatus(out, ovksEncodeLZ4LoadDict_8u(p[0], in.data.data(), n));
      zl = cap;
      keep(out, ovksEncodeLZ4Dict_8u(in.data.data(), 0, n, z.data(), &zl, p[0], in.data.data(), n), z.data(), zl);
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "hash table"}}, run)) << "LZ4 " << in.name;
  }
}

TEST(WorkBufferExact, Lz4Hc) {
  int32_t head = 0, chain = 0;
  ASSERT_EQ(ovksEncodeLZ4HCHashTableGetSize_8u(&head, &chain), StatusOk);
  for (const auto& in : inputs()) {
    // Drops the far repeats sample; the six levels below multiply the cost of each input.
    if (in.data.size() > 70000) continue;
    const int32_t n = int32_t(in.data.size());
    const int32_t cap = n + n / 255 + 16;
    for (int level : {0, 1, 2, 5, 9, 12}) {
      auto run = [&](Ptrs& p) {
        Bytes out;
        // The interface takes the two tables as an array of pointers, head first and then chain,
        // in the same order as the two requests at the end of the test.
        uint8_t* tables[2] = {p[0], p[1]};
        keepStatus(out, ovksEncodeLZ4HCHashTableInit_8u(tables));
        std::vector<uint8_t> z(cap);
        const int32_t half = n / 2;
        // sl and dl are in-out: the input offered and the room on entry, the amounts actually used
        // on return. An input of one byte goes in whole, as half is 0.
        int32_t sl = half > 0 ? half : n, dl = cap;
        keep(out, ovksEncodeLZ4HC_8u(in.data.data(), 0, &sl, z.data(), &dl, tables, nullptr, 0, level), z.data(), dl);
        if (half > 0) {
          sl = n - half, dl = cap;
          keep(out, ovksEncodeLZ4HC_8u(in.data.data() + half, half, &sl, z.data(), &dl, tables, nullptr, 0, level),
               z.data(), dl);
        }
        // The short-room case, 251 bytes for n = 1000. It starts at position 0 again, so the
        // tables are initialised first; entries of the two-block run would otherwise refer to
        // positions that are still ahead.
        sl = n, dl = n / 4 + 1;
        keepStatus(out, ovksEncodeLZ4HCHashTableInit_8u(tables));
        keep(out, ovksEncodeLZ4HC_8u(in.data.data(), 0, &sl, z.data(), &dl, tables, nullptr, 0, level), z.data(), dl);
        keepStatus(out, ovksEncodeLZ4HCHashTableInit_8u(tables));
        sl = n, dl = cap;
        // Same input and position through the entry point that also takes a dictionary; its length
        // here is 0, so the pointer given for it contributes no bytes.
        keep(out, ovksEncodeLZ4HCDictLimit_8u(in.data.data(), 0, &sl, z.data(), &dl, tables, in.data.data(), 0, level, 0),
             z.data(), dl);
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(head), 1, "head table"}, {std::size_t(chain), 1, "chain table"}}, run))
          << "LZ4HC level " << level << " " << in.name;
    }
  }
}

// ---------------------------------------------------------------- LZSS

TEST(WorkBufferExact, Lzss) {
  // One query serves both directions: the encoder and the decoder state are each requested at this
  // size.
  int32_t s = 0;
  ASSERT_EQ(ovksLZSSGetSize_8u(&s), StatusOk);
  for (const auto& in : inputs()) {
    const int32_t n = int32_t(in.data.size());
    for (int32_t piece : {1, 7, 4096, 1 << 30}) {
      // Pieces of 1 and 7 bytes mean one encoder call per piece, so they are limited to inputs of
      // at most 5000 bytes. A piece of 1 << 30 exceeds any input here and so hands it over in a
      // single call.
      if (piece < 100 && n > 5000) continue;
      auto run = [&](Ptrs& p) {
        Bytes out;
        auto* enc = reinterpret_cast<LzssEncodeState*>(p[0]);
        auto* dec = reinterpret_cast<LzssDecodeState*>(p[1]);
        keepStatus(out, ovksEncodeLZSSInit_8u(enc));
        // Room for nine bits per input byte, a flag bit plus the literal itself, and some slack
        // for the flush. For n = 1000 that is 1125 + 64 = 1189 bytes.
        std::vector<uint8_t> z(std::size_t(n) * 9 / 8 + 64);
        uint8_t* dst = z.data();
        int32_t room = int32_t(z.size());
        for (int32_t pos = 0; pos < n;) {
          const uint8_t* src = in.data.data() + pos;
          int32_t len = std::min(piece, n - pos);
          // The encoder lowers len by what it consumed, so given - len is the progress of this
          // call. src is rebuilt from pos on each round, which keeps the pointer and the count in
          // step.
          const int32_t given = len;
          keepStatus(out, ovksEncodeLZSS_8u(&src, &len, &dst, &room, enc));
          pos += given - len;
          // No input consumed means the next round would repeat the same call for ever, so the
          // loop ends here and leaves the recorded status to tell the difference.
          if (given == len) break;
        }
        keepStatus(out, ovksEncodeLZSSFlush_8u(&dst, &room, enc));
        // The encoder advances dst as it writes, over all the pieces and the flush, so the
        // distance from the start is the total stream length. It has to be taken after the flush,
        // which may still write held-back bits.
        const int32_t zn = int32_t(dst - z.data());
        keep(out, StatusOk, z.data(), std::size_t(zn));
        keepStatus(out, ovksDecodeLZSSInit_8u(dec));
        std::vector<uint8_t> back(std::size_t(n) + 16);
        uint8_t* bd = back.data();
        int32_t broom = int32_t(back.size());
        const uint8_t* zs = z.data();
        int32_t zl = zn;
        keepStatus(out, ovksDecodeLZSS_8u(&zs, &zl, &bd, &broom, dec));
        keep(out, StatusOk, back.data(), std::size_t(bd - back.data()));
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "encoder state"}, {std::size_t(s), 1, "decoder state"}}, run))
          << "LZSS piece " << piece << " " << in.name;
    }
  }
}

// ---------------------------------------------------------------- bzip2 stages

TEST(WorkBufferExact, Bz2RunLength) {
  int32_t s = 0;
  ASSERT_EQ(ovksRLEGetSize_BZ2_8u(&s), StatusOk);
  for (const auto& in : inputs()) {
    const int32_t n = int32_t(in.data.size());
    auto run = [&](Ptrs& p) {
      Bytes out;
      auto* st = reinterpret_cast<Bz2RleState*>(p[0]);
      keepStatus(out, ovksEncodeRLEInit_BZ2_8u(st));
      // The first bzip2 stage turns a run of four equal bytes into those four and a count, so the
      // worst growth is five bytes for four. For n = 1000 this gives 1250 + 8 = 1258.
      std::vector<uint8_t> z(std::size_t(n) * 5 / 4 + 8);
      const uint8_t* src = in.data.data();
      int32_t left = n, len = int32_t(z.size());
      keepStatus(out, ovksEncodeRLE_BZ2_8u(&src, &left, z.data(), &len, st));
      // On return len is the number of bytes written, no longer the room. The flush continues
      // right behind them with what is left, and its own tail then comes back as the number of
      // bytes it added.
      int32_t tail = int32_t(z.size()) - len;
      keepStatus(out, ovksEncodeRLEFlush_BZ2_8u(z.data() + len, &tail, st));
      keep(out, StatusOk, z.data(), std::size_t(len + tail));
      uint8_t use[256];
      // The table of used byte values is read out of the encoder state, so this must come before
      // the decoder initialisation below, which reuses the same memory.
      keep(out, ovksRLEGetInUseTable_8u(use, st), use, 256);
      keepStatus(out, ovksDecodeRLEStateInit_BZ2_8u(st));
      std::vector<uint8_t> back(std::size_t(n) + 300);
      const uint8_t* zs = z.data();
      int32_t zl = len + tail;
      uint8_t* bd = back.data();
      // The first decoder call gets room for about half the output, and at least one byte, so that
      // it has to stop part way, possibly inside a run, and resume from what the state remembers.
      int32_t room = std::max(1, n / 2);
      keepStatus(out, ovksDecodeRLEState_BZ2_8u(&zs, &zl, &bd, &room, st));
      // Measured from where bd now stands, so the second call and the flush may use the rest of
      // back but nothing beyond it.
      room = int32_t(back.size()) - int32_t(bd - back.data());
      if (zl > 0) keepStatus(out, ovksDecodeRLEState_BZ2_8u(&zs, &zl, &bd, &room, st));
      keepStatus(out, ovksDecodeRLEStateFlush_BZ2_8u(st, &bd, &room));
      keep(out, StatusOk, back.data(), std::size_t(bd - back.data()));
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run)) << "bzip2 RLE " << in.name;
  }
}

TEST(WorkBufferExact, Bwt) {
  auto blocks = inputs();
  // The largest bzip2 block, of text and of runs.
  blocks.push_back({"text 900000", ovktest::textData(900000, 41)});
  // These two go into a copy of the common inputs, so the other tests do not pay for blocks of
  // 900000 bytes.
  blocks.push_back({"runs 900000", ovktest::runData(900000, 43)});
  for (const auto& in : blocks) {
    const int32_t n = int32_t(in.data.size());
    int32_t fs = 0, is = 0;
    ASSERT_EQ(ovksBWTFwdGetSize_8u(n, &fs), StatusOk);
    ASSERT_EQ(ovksBWTInvGetSize_8u(n, &is), StatusOk);
    auto run = [&](Ptrs& p) {
      Bytes out;
      std::vector<uint8_t> l(n), back(n);
      int32_t index = -1;
      // The forward transform's index is not recorded by itself; it reaches the recorded bytes
      // through the inverse, which needs it to know where to start. Each direction has its own
      // work buffer, sized by its own query for this n.
      keep(out, ovksBWTFwd_8u(in.data.data(), l.data(), n, &index, p[0]), l.data(), l.size());
      keep(out, ovksBWTInv_8u(l.data(), back.data(), n, index, p[1]), back.data(), back.size());
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(fs), 1, "forward work"}, {std::size_t(is), 1, "inverse work"}}, run))
        << "BWT " << in.name;
    for (BwtSortHint hint : {BwtSortLimited, BwtSortUnlimited, BwtSortSuffix, BwtSortAuto}) {
      uint32_t ss = 0;
      // The size depends on the sorting hint as well as on n, so it is queried anew for each hint
      // and the buffer is placed at just that size.
      ASSERT_EQ(ovksBWTFwdGetBufSize_SelectSort_8u(uint32_t(n), &ss, hint), StatusOk);
      auto runSel = [&](Ptrs& p) {
        Bytes out;
        std::vector<uint8_t> l(n);
        uint32_t index = 0;
        keep(out, ovksBWTFwd_SelectSort_8u(in.data.data(), l.data(), uint32_t(n), &index, p[0], hint), l.data(),
             l.size());
        // No inverse runs here, so the index has to be recorded explicitly; otherwise a placement
        // that changed it but not the bytes would pass unnoticed.
        keep(out, StatusOk, &index, 1);
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{std::size_t(ss), 1, "work"}}, runSel)) << "BWT select " << hint << " " << in.name;
    }
  }
}

TEST(WorkBufferExact, MoveToFront) {
  int32_t s = 0;
  ASSERT_EQ(ovksMTFGetSize_8u(&s), StatusOk);
  for (const auto& in : inputs()) {
    const int32_t n = int32_t(in.data.size());
    auto run = [&](Ptrs& p) {
      Bytes out;
      auto* st = reinterpret_cast<MtfState*>(p[0]);
      std::vector<uint8_t> m(n), back(n);
      keepStatus(out, ovksMTFInit_8u(st));
      keep(out, ovksMTFFwd_8u(in.data.data(), m.data(), n, st), m.data(), m.size());
      // The forward pass leaves the list in the order of the last symbols it saw. The inverse must
      // start from the same initial order as the forward pass did, hence the second
      // initialisation.
      keepStatus(out, ovksMTFInit_8u(st));
      keep(out, ovksMTFInv_8u(m.data(), back.data(), n, st), back.data(), back.size());
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "state"}}, run)) << "MTF " << in.name;
  }
}

// The symbols of one bzip2 block (after RLE, BWT, reduction, MTF and Z1Z2),
// with the end-of-block symbol, and what the block decoder needs.
struct Bz2Block {
  std::vector<uint16_t> sym;
  std::vector<int32_t> freq;
  // alpha is dict + 2: dict distinct byte values give dict - 1 nonzero move-to-front ranks, and
  // two run symbols and the end-of-block symbol are added. With all 256 values in use that is 258,
  // the length freq is given.
  int32_t alpha = 0, dict = 0, origPtr = 0, rleLen = 0;
  uint8_t use[256] = {};
};

// The earlier stages run once per input in ordinary memory to build the symbols. Just the Huffman
// encoder, the Huffman decoder and the block decoder then run in placed buffers, so a difference
// between placements points at one of those three.
TEST(WorkBufferExact, Bz2Huffman) {
  for (const auto& in : inputs()) {
    if (in.data.size() > 70000) continue;
    Bz2Block b;
    {
      Bz2RleState rs;
      ovksEncodeRLEInit_BZ2_8u(&rs);
      std::vector<uint8_t> rle(in.data.size() * 5 / 4 + 8);
      const uint8_t* src = in.data.data();
      int32_t left = int32_t(in.data.size()), len = int32_t(rle.size());
      ovksEncodeRLE_BZ2_8u(&src, &left, rle.data(), &len, &rs);
      int32_t tail = int32_t(rle.size()) - len;
      ovksEncodeRLEFlush_BZ2_8u(rle.data() + len, &tail, &rs);
      rle.resize(std::size_t(len + tail));
      ovksRLEGetInUseTable_8u(b.use, &rs);
      const int32_t m = int32_t(rle.size());
      b.rleLen = m;
      int32_t size = 0;
      ovksBWTFwdGetSize_8u(m, &size);
      std::vector<uint8_t> work(std::size_t(size) + 1), l(rle.size());
      ovksBWTFwd_8u(rle.data(), l.data(), m, &b.origPtr, work.data());
      // Works in place: the bytes of l are replaced by their rank among the values in use, and
      // dict receives how many there are. The move-to-front stage after it therefore sees a
      // compact alphabet.
      ovksReduceDictionary_8u_I(b.use, l.data(), m, &b.dict);
      MtfState mtf;
      ovksMTFInit_8u(&mtf);
      std::vector<uint8_t> mt(rle.size());
      ovksMTFFwd_8u(l.data(), mt.data(), m, &mtf);
      b.freq.assign(258, 0);
      b.sym.resize(rle.size() + 1);
      const uint8_t* ms = mt.data();
      int32_t mleft = m, count = int32_t(b.sym.size());
      // count goes in as the capacity of sym and comes back as the number of symbols written; the
      // vector is cut to that length before the end symbol is added.
      ASSERT_EQ(ovksEncodeZ1Z2_BZ2_8u16u(&ms, &mleft, b.sym.data(), &count, b.freq.data()), StatusOk);
      b.alpha = b.dict + 2;
      b.sym.resize(std::size_t(count));
      // The end-of-block symbol is the last one of the alphabet, 257 when all 256 byte values
      // occur. Its frequency is raised too, because the Huffman code is built from freq and this
      // symbol needs a code like the others.
      b.sym.push_back(uint16_t(b.alpha - 1));
      ++b.freq[std::size_t(b.alpha - 1)];
    }
    const int32_t count = int32_t(b.sym.size());
    int32_t es = 0, ds = 0, bs = 0;
    ASSERT_EQ(ovksEncodeHuffGetSize_BZ2_16u8u(count, &es), StatusOk);
    // The decoder state has room for any selector count a header names,
    // whatever block size it was asked for.
    ASSERT_EQ(ovksDecodeHuffGetSize_BZ2_8u16u(1, &ds), StatusOk);
    ASSERT_EQ(ovksDecodeBlockGetSize_BZ2_8u(b.rleLen, &bs), StatusOk);
    auto run = [&](Ptrs& p) {
      Bytes out;
      auto* enc = reinterpret_cast<Bz2HuffEncodeState*>(p[0]);
      keepStatus(out, ovksEncodeHuffInit_BZ2_16u8u(b.alpha, b.freq.data(), b.sym.data(), count, enc));
      // A bzip2 code has at most 20 bits, so three bytes per symbol are enough; the 64 KiB on top
      // are for the code tables and selectors written ahead of the symbols.
      std::vector<uint8_t> z(std::size_t(count) * 3 + 64 * 1024);
      int32_t code = 0, bits = 0, room = int32_t(z.size());
      // code and bits hold the bits that do not yet fill a whole unit, and they pass from this
      // call to the next one. Resetting them in between would lose the end of the header. room
      // comes back as the number of bytes written.
      keepStatus(out, ovksPackHuffContext_BZ2_16u8u(&code, &bits, z.data(), &room, enc));
      int32_t used = room;
      const uint16_t* sp = b.sym.data();
      int32_t left = count;
      room = int32_t(z.size()) - used;
      keepStatus(out, ovksEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &left, z.data() + used, &room, enc));
      used += room;
      // The pending bits, then the 20 bits the decoder may look ahead.
      while (bits > 0) {
        // Pending bits sit at the top of code, so the high byte goes out first and the rest moves
        // up. With 11 bits pending two bytes are written, and bits goes 11, 3, -5; the low 5 bits
        // of the last byte are padding.
        z[std::size_t(used++)] = uint8_t(uint32_t(code) >> 24);
        code = int32_t(uint32_t(code) << 8);
        bits -= 8;
      }
      // z was zero-filled, so advancing by four bytes appends 32 zero bits, which covers the
      // look-ahead.
      used += 4;
      keep(out, StatusOk, z.data(), std::size_t(used));
      auto* dec = reinterpret_cast<Bz2HuffDecodeState*>(p[1]);
      keepStatus(out, ovksDecodeHuffInit_BZ2_8u16u(b.alpha, dec));
      code = 0, bits = 0;
      const uint8_t* zs = z.data();
      int32_t zl = used;
      keepStatus(out, ovksUnpackHuffContext_BZ2_8u16u(&code, &bits, &zs, &zl, dec));
      std::vector<uint16_t> sym(std::size_t(count) + 2);
      int32_t n = int32_t(sym.size());
      keep(out, ovksDecodeHuff_BZ2_8u16u(&code, &bits, &zs, &zl, sym.data(), &n, dec), sym.data(), sym.size());
      std::vector<uint8_t> block(std::size_t(b.rleLen) + 1);
      int32_t blen = b.rleLen;
      // The block decoder gets the original symbols, not the ones just decoded, so a fault in the
      // Huffman stage does not blur its result. count - 1 leaves out the end-of-block symbol.
      keep(out,
           ovksDecodeBlock_BZ2_16u8u(b.sym.data(), count - 1, block.data(), &blen, b.origPtr, b.dict, b.use, p[2]),
           block.data(), block.size());
      return out;
    };
    EXPECT_TRUE(holdsAtExactSize({{std::size_t(es), 1, "encoder state"},
                                  {std::size_t(ds), 1, "decoder state"},
                                  {std::size_t(bs), 1, "block work"}},
                                 run))
        << "bzip2 Huffman " << in.name;
  }
}

// ---------------------------------------------------------------- ZFP

TEST(WorkBufferExact, Zfp) {
  int32_t es = 0, ds = 0;
  ASSERT_EQ(ovksEncodeZfpGetStateSize_32f(&es), StatusOk);
  ASSERT_EQ(ovksDecodeZfpGetStateSize_32f(&ds), StatusOk);
  const auto v = ovktest::randomData(64 * 4 * 8, 31);
  std::vector<float> blocks(64 * 8);
  // Bytes become values from -128 to 127, and every seventh one is scaled down by a thousand, so
  // that a block mixes large and small magnitudes.
  for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = float(int(v[i]) - 128) * (i % 7 == 0 ? 1e-3f : 1.f);
  struct Mode {
    int minBits, maxBits, maxPrec, minExp;
    // A positive accuracy selects the accuracy setter and the four other parameters are then not
    // used; -1 selects the setter that takes them.
    double accuracy;
  };
  for (const Mode m : {Mode{0, 4171, 64, -10740, -1}, Mode{64, 64, 64, -10740, -1}, Mode{0, 4171, 12, -10740, -1},
                       Mode{0, 4171, 64, -10740, 1e-3}, Mode{9, 200, 20, -20, -1}}) {
    for (int nBlocks : {1, 2, 8}) {
      // Eight bytes hold a single 64-bit word, so most modes run out of room there. The mode with
      // 64 bits per block fills a room of 64 exactly with eight blocks. Failures are recorded as
      // statuses and the run goes on.
      for (int32_t room : {8, 64, 4096}) {
        auto run = [&](Ptrs& p) {
          Bytes out;
          auto* st = reinterpret_cast<ZfpState*>(p[0]);
          std::vector<uint8_t> z(static_cast<std::size_t>(room));
          keepStatus(out, ovksEncodeZfpInit_32f(z.data(), room, st));
          keepStatus(out, m.accuracy > 0 ? ovksEncodeZfpSetAccuracy_32f(m.accuracy, st)
                                         : ovksEncodeZfpSet_32f(m.minBits, m.maxBits, m.maxPrec, m.minExp, st));
          for (int k = 0; k < nBlocks; ++k)
            keepStatus(out, ovksEncodeZfp444_32f(blocks.data() + 64 * k, 16, 64, st));
          keepStatus(out, ovksEncodeZfpFlush_32f(st));
          int32_t zn = 0;
          keep(out, ovksEncodeZfpGetCompressedSize_32f(st, &zn), &zn, 1);
          // The whole buffer is recorded, not just the compressed size, so bytes stored behind the
          // reported end would also show up as a difference.
          keep(out, StatusOk, z.data(), z.size());
          auto* dt = reinterpret_cast<ZfpState*>(p[1]);
          keepStatus(out, ovksDecodeZfpInit_32f(z.data(), room, dt));
          keepStatus(out, m.accuracy > 0 ? ovksDecodeZfpSetAccuracy_32f(m.accuracy, dt)
                                         : ovksDecodeZfpSet_32f(m.minBits, m.maxBits, m.maxPrec, m.minExp, dt));
          std::vector<float> back(64 * std::size_t(nBlocks));
          for (int k = 0; k < nBlocks; ++k)
            keep(out, ovksDecodeZfp444_32f(dt, back.data() + 64 * k, 16, 64), back.data() + 64 * k, 64);
          int32_t dn = 0;
          keep(out, ovksDecodeZfpGetDecompressedSize_32f(dt, &dn), &dn, 1);
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(es), 1, "encoder state"}, {std::size_t(ds), 1, "decoder state"}},
                                     run))
            << "ZFP blocks " << nBlocks << " room " << room << " maxBits " << m.maxBits;
      }
    }
  }
}

// ---------------------------------------------------------------- deflate and inflate

// The LZ77 stages with their head and chain tables, frequency tables and pair
// arrays at exactly the sizes the interface gives them.
TEST(WorkBufferExact, DeflateTables) {
  for (const auto& in : inputs()) {
    if (in.data.size() > 70000) continue;
    const uint32_t n = uint32_t(in.data.size());
    for (uint32_t hashSize : {256u, 4096u, 65536u}) {
      for (uint32_t winSize : {256u, 32768u}) {
        for (int level : {1, 4, 6, 9, 19, 29}) {
          // Room for 1024 pairs per call, fewer than the longer random inputs need, so the loop
          // below has to call the encoder repeatedly with the tables carried over.
          const uint32_t pairs = 1024;
          auto run = [&](Ptrs& p) {
            Bytes out;
            auto* head = reinterpret_cast<int32_t*>(p[0]);
            auto* chain = reinterpret_cast<int32_t*>(p[1]);
            auto* lit = reinterpret_cast<DeflateFreqEntry*>(p[2]);
            auto* dist = reinterpret_cast<DeflateFreqEntry*>(p[3]);
            auto* litLen = p[4];
            auto* distOut = reinterpret_cast<uint16_t*>(p[5]);
            // Copied as bytes, so that filling the table makes no demand on the alignment of its
            // address. The head and the chain table get the same starting entry.
            for (uint32_t i = 0; i < hashSize; ++i) std::memcpy(p[0] + 4 * i, "\x00\x80\xff\xff", 4);
            for (uint32_t i = 0; i < winSize; ++i) std::memcpy(p[1] + 4 * i, "\x00\x80\xff\xff", 4);
            // Deflate has 286 literal/length symbols and 30 distance symbols, hence the sizes of
            // both frequency tables. They start at zero because the encoder adds to them over all
            // the calls.
            std::memset(p[2], 0, 286 * sizeof(DeflateFreqEntry));
            std::memset(p[3], 0, 30 * sizeof(DeflateFreqEntry));
            const uint8_t* src = in.data.data();
            uint32_t left = n, idx = 0;
            // Ends when the input is used up; the guard bounds the number of rounds should an
            // encoder keep reporting pairs without consuming input.
            for (int guard = 0; left > 0 && guard < 10000; ++guard) {
              uint32_t room = pairs;
              const StatusCode st = ovksDeflateLZ77_8u(&src, &left, &idx, src, winSize, head, chain,
                                                       hashSize, lit, dist, litLen, distOut, &room, level,
                                                       DeflateFlushFinal);
              // room comes back as the unused part, so pairs - room is the number of pairs
              // produced, in both arrays. If 24 of 1024 places are left, 1000 are recorded.
              keep(out, st, litLen, pairs - room);
              keep(out, StatusOk, distOut, pairs - room);
              if (st < 0 || room == pairs) break;
            }
            keep(out, StatusOk, p[2], 286 * sizeof(DeflateFreqEntry));
            keep(out, StatusOk, p[3], 30 * sizeof(DeflateFreqEntry));
            // Runs the hash update over the same tables after the encoder is done, and records the
            // head table it leaves. level & 1 varies its last argument: 0 for levels 4 and 6, 1
            // for 1, 9, 19 and 29.
            keep(out, ovksDeflateUpdateHash_8u(in.data.data(), 0, n, head, hashSize, chain, winSize, level & 1),
                 p[0], 4 * std::size_t(hashSize));
            return out;
          };
          EXPECT_TRUE(holdsAtExactSize({{4 * std::size_t(hashSize), 4, "head table"},
                                        {4 * std::size_t(winSize), 4, "chain table"},
                                        {286 * sizeof(DeflateFreqEntry), 2, "literal frequencies"},
                                        {30 * sizeof(DeflateFreqEntry), 2, "distance frequencies"},
                                        {pairs, 1, "literal/length pairs"},
                                        {2 * std::size_t(pairs), 2, "distance pairs"}},
                                       run))
              << "deflate LZ77 level " << level << " hash " << hashSize << " window " << winSize << " " << in.name;
        }
      }
    }
  }
}

// Three passes over the same input share one head table: gather symbol counts and derive codes and
// a header from them, encode with those, then encode without tables. Each pass starts at position
// 0, so the table is refilled before it; leftover positions would otherwise be taken for earlier
// data.
TEST(WorkBufferExact, DeflateFastest) {
  for (const auto& in : inputs()) {
    if (in.data.size() > 70000) continue;
    const uint32_t n = uint32_t(in.data.size());
    for (uint32_t hashSize : {256u, 65536u}) {
      auto run = [&](Ptrs& p) {
        Bytes out;
        auto* head = reinterpret_cast<int32_t*>(p[0]);
        auto* litStat = reinterpret_cast<DeflateSymbolCounts*>(p[1]);
        auto* distStat = reinterpret_cast<DeflateSymbolCounts*>(p[2]);
        auto* litCode = reinterpret_cast<DeflateHuffCode*>(p[3]);
        auto* distCode = reinterpret_cast<DeflateHuffCode*>(p[4]);
        for (uint32_t i = 0; i < hashSize; ++i) std::memcpy(p[0] + 4 * i, "\x00\x80\xff\xff", 4);
        std::memset(p[1], 0, 286 * 4);
        std::memset(p[2], 0, 30 * 4);
        const uint8_t* src = in.data.data();
        uint32_t left = n, idx = 0;
        keepStatus(out, ovksDeflateLZ77FastestGetStat_8u(&src, &left, &idx, in.data.data(), 32768, head, hashSize,
                                                         litStat, distStat, DeflateFlushFinal));
        keep(out, StatusOk, p[1], 286 * 4);
        keep(out, ovksDeflateLZ77FastestGenHuffTable_8u(litStat, distStat, litCode, distCode), p[3], 286 * 4);
        keep(out, StatusOk, p[4], 30 * 4);
        std::vector<uint8_t> header(563);
        int32_t hl = 0, hbits = 0;
        // The header and its bit count are produced here and used by the encoding pass below,
        // together with the two code tables, which must stay unchanged until then.
        keep(out, ovksDeflateLZ77FastestGenHeader_8u(litCode, distCode, header.data(), &hl, &hbits), header.data(),
             header.size());
        for (uint32_t i = 0; i < hashSize; ++i) std::memcpy(p[0] + 4 * i, "\x00\x80\xff\xff", 4);
        std::vector<uint8_t> z(std::size_t(n) * 2 + 1024);
        src = in.data.data(), left = n, idx = 0;
        uint16_t code = 0;
        uint32_t bits = 0, di = 0;
        keepStatus(out, ovksDeflateLZ77FastestPrecompHeader_8u(&src, &left, &idx, in.data.data(), 32768, head,
                                                               hashSize, &code, &bits, z.data(), uint32_t(z.size()),
                                                               &di, litCode, distCode, header.data(), hbits,
                                                               DeflateFlushFinal));
        keep(out, StatusOk, z.data(), di);
        for (uint32_t i = 0; i < hashSize; ++i) std::memcpy(p[0] + 4 * i, "\x00\x80\xff\xff", 4);
        // The output restarts at the front of z, over the bytes of the previous pass. Recording
        // just di bytes afterwards keeps those leftovers out of the result.
        src = in.data.data(), left = n, idx = 0, code = 0, bits = 0, di = 0;
        keepStatus(out, ovksDeflateLZ77Fastest_8u(&src, &left, &idx, in.data.data(), 32768, head, hashSize, &code,
                                                  &bits, z.data(), uint32_t(z.size()), &di, nullptr, nullptr,
                                                  DeflateFlushFinal));
        keep(out, StatusOk, z.data(), di);
        return out;
      };
      EXPECT_TRUE(holdsAtExactSize({{4 * std::size_t(hashSize), 4, "head table"},
                                    {286 * 4, 4, "literal counts"},
                                    {30 * 4, 4, "distance counts"},
                                    {286 * sizeof(DeflateHuffCode), 2, "literal codes"},
                                    {30 * sizeof(DeflateHuffCode), 2, "distance codes"}},
                                   run))
          << "deflate fastest hash " << hashSize << " " << in.name;
    }
  }
}

// The inflate record at exactly its size: every call gets the driver's record
// copied into the placed one and back.
TEST(WorkBufferExact, Inflate) {
  for (const auto& in : inputs()) {
    if (in.data.size() > 70000) continue;
    for (int level : {0, 1, 6, 9}) {
      // With zlib these settings reach the different block kinds: level 0 gives stored blocks,
      // Z_FIXED prevents dynamic codes, and Z_HUFFMAN_ONLY produces literals without matches.
      for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY}) {
        const auto z = ovktest::zlibDeflate(in.data, level, strategy);
        for (bool ring : {false, true}) {
          auto run = [&](Ptrs& p) {
            auto* placed = reinterpret_cast<InflateState*>(p[0]);
            ovktest::InflateOptions opt;
            opt.ring = ring;
            opt.outChunk = ring ? 5000 : opt.outChunk;
            // The driver owns the record and does not know about the placed copy. Copying in
            // before the call and back after it lets the library work on exactly
            // sizeof(InflateState) bytes at the tested address, while the state still carries from
            // call to call. Leaving out the copy back would lose the tables just built.
            opt.build = [placed](const uint16_t* lens, uint32_t hl, uint32_t hd, InflateState* st) {
              std::memcpy(placed, st, sizeof(InflateState));
              const StatusCode r = ovksInflateBuildHuffTable(lens, hl, hd, placed);
              std::memcpy(st, placed, sizeof(InflateState));
              return r;
            };
            opt.inflate = [placed](uint8_t** s, int32_t* sl, uint32_t* c, uint32_t* cb, uint32_t w, uint8_t** d,
                                   int32_t* dl, uint32_t di, int32_t* mode, InflateState* st) {
              std::memcpy(placed, st, sizeof(InflateState));
              const StatusCode r = ovksInflate_8u(s, sl, c, cb, w, d, dl, di, mode, placed);
              std::memcpy(st, placed, sizeof(InflateState));
              return r;
            };
            ovktest::InflateDriver drv(z.data(), z.size(), opt);
            const auto res = drv.run();
            Bytes out;
            keep(out, res.status, res.out.data(), res.out.size());
            return out;
          };
          EXPECT_TRUE(holdsAtExactSize({{sizeof(InflateState), 1, "record"}}, run))
              << "inflate level " << level << " strategy " << strategy << " ring " << ring << " " << in.name;
        }
      }
    }
  }
}

}  // namespace
