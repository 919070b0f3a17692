// bzip2 run-length stage against a plain reference of the format: encoding in
// chunks of every size with output rooms of every size, decoding with small
// rooms, the in-use table, the worked examples, and the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "compression/bz2_ref.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Written from the format alone: each run is cut into pieces of at most 259 bytes, which is four
// literals plus the largest count byte, 255. Pieces shorter than four bytes get no count.
Bytes refEncode(const Bytes& in) {
  Bytes out;
  for (std::size_t i = 0; i < in.size();) {
    std::size_t j = i;
    while (j < in.size() && in[j] == in[i]) ++j;
    // A run longer than 259 leaves a rest that is coded like a fresh run: 260 bytes give a full
    // piece and one literal, 300 give pieces of 259 and 41.
    for (std::size_t left = j - i; left > 0;) {
      const std::size_t chunk = std::min<std::size_t>(left, 259);
      if (chunk >= 4) {
        out.insert(out.end(), 4, in[i]);
        out.push_back(static_cast<std::uint8_t>(chunk - 4));
      } else {
        out.insert(out.end(), chunk, in[i]);
      }
      left -= chunk;
    }
    i = j;
  }
  return out;
}

// Feeds the input in pieces of inChunk with output rooms of outChunk, so runs get cut at both ends
// and the state has to carry them over. The state belongs to the caller, who can read the in-use
// table from it afterwards.
Bytes encodeChunks(const Bytes& in, std::size_t inChunk, std::size_t outChunk, Bz2RleState& st) {
  EXPECT_EQ(ovksEncodeRLEInit_BZ2_8u(&st), StatusOk);
  Bytes out;
  Bytes room(outChunk);
  for (std::size_t pos = 0; pos < in.size();) {
    const std::size_t take = std::min(inChunk, in.size() - pos);
    const std::uint8_t* src = in.data() + pos;
    std::int32_t left = static_cast<std::int32_t>(take);
    while (left > 0) {
      // len is the room on entry and the bytes written on return, so it is set again for each
      // call.
      std::int32_t len = static_cast<std::int32_t>(outChunk);
      const StatusCode r = ovksEncodeRLE_BZ2_8u(&src, &left, room.data(), &len, &st);
      // The two statuses are told apart by the input alone: a full room is reported exactly when
      // bytes are left over.
      EXPECT_EQ(r, left > 0 ? StatusOutputFull : StatusOk);
      out.insert(out.end(), room.data(), room.data() + len);
    }
    pos += take;
  }
  std::int32_t len = static_cast<std::int32_t>(outChunk);
  // A room of one byte is enough here, since the flush has at most the count byte of the last run
  // to write.
  EXPECT_EQ(ovksEncodeRLEFlush_BZ2_8u(room.data(), &len, &st), StatusOk);
  out.insert(out.end(), room.data(), room.data() + len);
  return out;
}

// Decodes with a fixed room; dst moves forward with the output, so room.data() to dst is what one
// call produced. Input may run out while copies are still pending, hence the separate flush loop.
Bytes decodeRooms(const Bytes& z, std::size_t roomSize) {
  Bz2RleState st;
  EXPECT_EQ(ovksDecodeRLEStateInit_BZ2_8u(&st), StatusOk);
  Bytes out;
  ovktest::GuardedBytes room(roomSize);
  const std::uint8_t* src = z.data();
  std::int32_t left = static_cast<std::int32_t>(z.size());
  while (left > 0) {
    std::uint8_t* dst = room.data();
    std::int32_t len = static_cast<std::int32_t>(roomSize);
    const StatusCode r = ovksDecodeRLEState_BZ2_8u(&src, &left, &dst, &len, &st);
    // With small rooms both statuses are expected, even in the middle of a run.
    EXPECT_TRUE(r == StatusOk || r == StatusOutputFull);
    out.insert(out.end(), room.data(), dst);
  }
  for (;;) {
    std::uint8_t* dst = room.data();
    std::int32_t len = static_cast<std::int32_t>(roomSize);
    const StatusCode r = ovksDecodeRLEStateFlush_BZ2_8u(&st, &dst, &len);
    out.insert(out.end(), room.data(), dst);
    if (r == StatusOk) break;
    EXPECT_EQ(r, StatusOutputFull);
  }
  return out;
}

// Runs of 1 to 600 bytes from a fixed seed, so many pass the limit of 259 and need splitting. Just
// the values 0 to 3 occur, so neighbouring runs can merge, and literals can equal count bytes.
Bytes longRuns(std::size_t n) {
  Bytes v;
  std::uint32_t x = 7;
  while (v.size() < n) {
    x = x * 1103515245u + 12345u;
    const std::size_t len = (x >> 16) % 600 + 1;
    v.insert(v.end(), len, static_cast<std::uint8_t>(x >> 8 & 3));
  }
  v.resize(n);
  return v;
}

TEST(Bz2Rle, MatchesReferenceInChunks) {
  const std::vector<Bytes> inputs = {longRuns(20000), ovktest::runData(20000), ovktest::textData(5000),
                                     Bytes(300, 0x41), Bytes(1, 9)};
  for (const Bytes& in : inputs) {
    const Bytes ref = refEncode(in);
    // 258 and 260 lie on either side of the longest coded run of 259, so chunk borders fall just
    // before and just after the point where a run is closed.
    for (std::size_t ic : {std::size_t{1}, std::size_t{3}, std::size_t{258}, std::size_t{260}, in.size()}) {
      // Rooms of 1 and 2 split the five bytes of a coded run, 5 holds exactly one, and the last
      // size takes the whole output at once.
      for (std::size_t oc : {std::size_t{1}, std::size_t{2}, std::size_t{5}, ref.size() + 1}) {
        Bz2RleState st;
        ASSERT_EQ(encodeChunks(in, ic, oc, st), ref) << ic << "/" << oc;
        std::uint8_t use[256];
        ASSERT_EQ(ovksRLEGetInUseTable_8u(use, &st), StatusOk);
        // The table has to match the encoded output, count bytes included, because the later
        // stages work on that output.
        for (int v = 0; v < 256; ++v)
          ASSERT_EQ(use[v] != 0, std::find(ref.begin(), ref.end(), v) != ref.end()) << v;
      }
    }
    for (std::size_t room : {std::size_t{1}, std::size_t{4}, std::size_t{5}, std::size_t{300}, in.size() + 1})
      ASSERT_EQ(decodeRooms(ref, room), in) << room;
  }
  // Arbitrary bytes decode as the format says.
  const Bytes junk = longRuns(3000);
  Bytes mixed = junk;
  for (std::size_t i = 0; i < mixed.size(); i += 7) mixed[i] = static_cast<std::uint8_t>(i);
  for (const Bytes* z : {&junk, static_cast<const Bytes*>(&mixed)}) {
    const Bytes expect = ovktest::bz2RleDecodeRef(*z);
    ASSERT_EQ(decodeRooms(*z, 1), expect);
    ASSERT_EQ(decodeRooms(*z, 97), expect);
    ASSERT_EQ(decodeRooms(*z, expect.size() + 1), expect);
  }
}

TEST(Bz2Rle, WorkedExamples) {
  Bz2RleState st;
  // Exactly four equal bytes still need a count of 0, or the decoder would take the next byte as
  // the count.
  EXPECT_EQ(encodeChunks(Bytes(4, 0x41), 100, 100, st), (Bytes{0x41, 0x41, 0x41, 0x41, 0}));
  EXPECT_EQ(encodeChunks(Bytes(5, 0x41), 100, 100, st), (Bytes{0x41, 0x41, 0x41, 0x41, 1}));
  Bytes b259(4, 0x41);
  b259.push_back(255);
  // 259 = 4 + 255 is the longest run that one count byte covers; the 260th byte starts a new run
  // and stays a plain literal.
  EXPECT_EQ(encodeChunks(Bytes(259, 0x41), 1000, 1000, st), b259);
  b259.push_back(0x41);
  EXPECT_EQ(encodeChunks(Bytes(260, 0x41), 1000, 1000, st), b259);
  // 300 splits into 259 and 41, and 41 - 4 leaves a count of 37.
  Bytes b300 = {0x41, 0x41, 0x41, 0x41, 255, 0x41, 0x41, 0x41, 0x41, 37};
  EXPECT_EQ(encodeChunks(Bytes(300, 0x41), 1000, 1000, st), b300);
  encodeChunks(Bytes{0x41, 0x41, 0x41, 0x41, 0x42}, 100, 100, st);
  std::uint8_t use[256];
  ovksRLEGetInUseTable_8u(use, &st);
  // The value 0 is in use although the input has none: it is the count byte after the four 0x41.
  for (int v = 0; v < 256; ++v) EXPECT_EQ(use[v], v == 0 || v == 0x41 || v == 0x42 ? 1 : 0) << v;
  // Flush with a run below four writes nothing.
  ovksEncodeRLEInit_BZ2_8u(&st);
  const Bytes three(3, 7);
  const std::uint8_t* src = three.data();
  std::int32_t left = 3;
  std::uint8_t out[8];
  std::int32_t len = 8;
  EXPECT_EQ(ovksEncodeRLE_BZ2_8u(&src, &left, out, &len, &st), StatusOk);
  len = 8;
  EXPECT_EQ(ovksEncodeRLEFlush_BZ2_8u(out, &len, &st), StatusOk);
  EXPECT_EQ(len, 0);

  // Decoding a run of 7 into a room of 5 keeps two copies pending.
  Bz2RleState d;
  ovksDecodeRLEStateInit_BZ2_8u(&d);
  const Bytes z{0x41, 0x41, 0x41, 0x41, 3};
  // Four literals and a count of 3. The room of 5 takes the literals and one copy, and the other
  // two wait in runLength.
  src = z.data();
  left = 5;
  std::uint8_t* dst = out;
  len = 5;
  EXPECT_EQ(ovksDecodeRLEState_BZ2_8u(&src, &left, &dst, &len, &d), StatusOutputFull);
  EXPECT_EQ(dst - out, 5);
  EXPECT_EQ(d.runLength, 2);
  dst = out;
  // Flushing with no room while copies are pending reports a full output and keeps them; the next
  // call with room writes both.
  std::int32_t zero = 0;
  EXPECT_EQ(ovksDecodeRLEStateFlush_BZ2_8u(&d, &dst, &zero), StatusOutputFull);
  len = 8;
  EXPECT_EQ(ovksDecodeRLEStateFlush_BZ2_8u(&d, &dst, &len), StatusOk);
  EXPECT_EQ(dst - out, 2);
  // After the flush the state remembers no previous byte, so a following block cannot continue
  // this run.
  EXPECT_EQ(d.lastByte, -1);
  // Short inputs are literals.
  for (std::int32_t n = 1; n <= 3; ++n) EXPECT_EQ(decodeRooms(Bytes(static_cast<std::size_t>(n), 5), 8).size(), n);
  // Without a count byte after them the four stay literals, and the flush adds nothing.
  EXPECT_EQ(decodeRooms(Bytes(4, 5), 8), Bytes(4, 5));
}

TEST(Bz2Rle, Arguments) {
  std::int32_t size = 0;
  EXPECT_EQ(ovksRLEGetSize_BZ2_8u(&size), StatusOk);
  EXPECT_EQ(size, 264);
  EXPECT_EQ(ovksRLEGetSize_BZ2_8u(nullptr), StatusNullPointer);
  Bz2RleState st;
  ovksEncodeRLEInit_BZ2_8u(&st);
  const std::uint8_t in[4] = {1, 2, 3, 4};
  const std::uint8_t* src = in;
  // A pointer to a null pointer tests the inner pointer separately from the outer one.
  const std::uint8_t* nul = nullptr;
  ovktest::GuardedBytes out(4);
  out.snapshot();
  std::int32_t len = 4, left = 4;
  EXPECT_EQ(ovksEncodeRLE_BZ2_8u(nullptr, &left, out.data(), &len, &st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeRLE_BZ2_8u(&src, &left, nullptr, &len, &st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeRLE_BZ2_8u(&nul, &left, out.data(), &len, &st), StatusNullPointer);
  EXPECT_EQ(ovksEncodeRLE_BZ2_8u(&src, &left, out.data(), &len, nullptr), StatusNullPointer);
  left = 0;
  // Empty input is refused as a bad size, not treated as a call with nothing to do.
  EXPECT_EQ(ovksEncodeRLE_BZ2_8u(&src, &left, out.data(), &len, &st), StatusBadSize);
  left = 4;
  len = 0;
  EXPECT_EQ(ovksEncodeRLE_BZ2_8u(&src, &left, out.data(), &len, &st), StatusBadSize);
  // len is still 0 here, so the encoder's flush refuses an empty room as a bad size, while the
  // decoder's flush with copies pending reports a full output instead.
  EXPECT_EQ(ovksEncodeRLEFlush_BZ2_8u(out.data(), &len, &st), StatusBadSize);
  EXPECT_EQ(ovksRLEGetInUseTable_8u(nullptr, &st), StatusNullPointer);
  std::uint8_t* dst = out.data();
  std::uint8_t* dnul = nullptr;
  // Room is restored so that the refusals below come from the pointers and the zero input length.
  len = 4;
  EXPECT_EQ(ovksDecodeRLEState_BZ2_8u(&src, &left, &dnul, &len, &st), StatusNullPointer);
  EXPECT_EQ(ovksDecodeRLEState_BZ2_8u(&nul, &left, &dst, &len, &st), StatusNullPointer);
  left = 0;
  EXPECT_EQ(ovksDecodeRLEState_BZ2_8u(&src, &left, &dst, &len, &st), StatusBadSize);
  EXPECT_EQ(ovksDecodeRLEStateFlush_BZ2_8u(nullptr, &dst, &len), StatusNullPointer);
  EXPECT_EQ(ovksDecodeRLEStateFlush_BZ2_8u(&st, &dnul, &len), StatusNullPointer);
  // Refused calls must leave both the output and the caller's source pointer where they were, so a
  // caller can correct the argument and try again.
  EXPECT_TRUE(out.unchanged());
  EXPECT_EQ(src, in);
}

}  // namespace
