// LZSS: round trips with input and output handed over in pieces of every
// size from one byte, the token-level worked examples, the flush rules, and
// the argument checks with guarded buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Owns the bytes for one LZSS state. Both accessors cast the start of the same buffer, so one
// object serves either an encoder or a decoder, and initialising one overwrites the other. The
// 0xA5 fill keeps the tests from leaning on zeroed memory: whatever the coder relies on must come
// from its Init call.
struct State {
  std::vector<std::uint8_t> mem;
  explicit State() {
    std::int32_t size = 0;
    EXPECT_EQ(ovksLZSSGetSize_8u(&size), StatusOk);
    EXPECT_EQ(size, 327744);
    mem.assign(static_cast<std::size_t>(size), 0xA5);
  }
  LzssEncodeState* enc() { return reinterpret_cast<LzssEncodeState*>(mem.data()); }
  LzssDecodeState* dec() { return reinterpret_cast<LzssDecodeState*>(mem.data()); }
};

// Encodes with input pieces of inChunk bytes and output rooms of outChunk.
Bytes encodePieces(const Bytes& in, std::size_t inChunk, std::size_t outChunk) {
  // Both chunk sizes must be at least 1. With inChunk 0, pos would never advance, and with
  // outChunk 0 the encoder would keep answering StatusOutputFull without taking input.
  State s;
  EXPECT_EQ(ovksEncodeLZSSInit_8u(s.enc()), StatusOk);
  Bytes out;
  std::size_t pos = 0;
  Bytes room(outChunk);
  while (pos < in.size()) {
    const std::size_t take = std::min(inChunk, in.size() - pos);
    const std::uint8_t* src = in.data() + pos;
    std::int32_t srcLen = static_cast<std::int32_t>(take);
    // The encoder moves src and lowers srcLen itself, so after StatusOutputFull the next call goes
    // on with the rest of the piece and an emptied room. Bits still held when srcLen reaches 0
    // come out with the next piece or the flush.
    while (srcLen > 0) {
      std::uint8_t* dst = room.data();
      std::int32_t dstLen = static_cast<std::int32_t>(outChunk);
      const StatusCode r = ovksEncodeLZSS_8u(&src, &srcLen, &dst, &dstLen, s.enc());
      EXPECT_TRUE(r == StatusOk || r == StatusOutputFull);
      // dst has been moved past the last byte written, so this range is just what the call
      // produced.
      out.insert(out.end(), room.data(), dst);
      if (r == StatusOk) {
        EXPECT_EQ(srcLen, 0);
      }
    }
    pos += take;
  }
  // A flush can report StatusOutputFull even when its last byte fitted, so it is repeated until
  // StatusOk; that final call may add nothing.
  for (;;) {
    std::uint8_t* dst = room.data();
    std::int32_t dstLen = static_cast<std::int32_t>(outChunk);
    const StatusCode r = ovksEncodeLZSSFlush_8u(&dst, &dstLen, s.enc());
    out.insert(out.end(), room.data(), dst);
    if (r == StatusOk) break;
    EXPECT_EQ(r, StatusOutputFull);
  }
  return out;
}

// Decodes z in pieces of inChunk bytes with rooms of outChunk. The parameter expect is not
// compared here; it only bounds how much output is accepted before giving up.
Bytes decodePieces(const Bytes& z, std::size_t inChunk, std::size_t outChunk, std::size_t expect) {
  State s;
  EXPECT_EQ(ovksDecodeLZSSInit_8u(s.dec()), StatusOk);
  Bytes out;
  std::size_t pos = 0;
  ovktest::GuardedBytes room(outChunk);
  // A flag rather than a test of pos at the top, so that an empty stream still gets one decode
  // call.
  bool more = true;
  while (more) {
    const std::size_t take = std::min(inChunk, z.size() - pos);
    Bytes piece(z.begin() + static_cast<std::ptrdiff_t>(pos), z.begin() + static_cast<std::ptrdiff_t>(pos + take));
    piece.push_back(0);  // keeps data() valid for an empty piece
    const std::uint8_t* src = piece.data();
    std::int32_t srcLen = static_cast<std::int32_t>(take);
    // Using up the input is not enough to stop: a match longer than the room leaves output pending
    // in the state, and only StatusOk says that nothing more is waiting.
    for (;;) {
      std::uint8_t* dst = room.data();
      std::int32_t dstLen = static_cast<std::int32_t>(outChunk);
      const StatusCode r = ovksDecodeLZSS_8u(&src, &srcLen, &dst, &dstLen, s.dec());
      out.insert(out.end(), room.data(), dst);
      if (r == StatusOk) break;
      EXPECT_EQ(r, StatusOutputFull);
      // Stops a decoder that never finishes. The surplus bytes are returned, so the caller's
      // comparison fails instead of the test hanging.
      if (out.size() > expect + 1000) return out;
    }
    // The piece goes away after this round, so a token cut at its end must already be held in the
    // state rather than left unread.
    EXPECT_EQ(srcLen, 0);
    pos += take;
    more = pos < z.size();
  }
  // The same room served every call, so one check at the end covers a stray write by any of them.
  EXPECT_TRUE(room.canariesIntact());
  return out;
}

TEST(Lzss, RoundTripsInPieces) {
  const Bytes text = ovktest::textData(70000, 3);
  const Bytes far = ovktest::farRepeats(100000);
  const Bytes runs = ovktest::runData(40000, 4);
  const Bytes rnd = ovktest::randomData(5000, 5);
  struct Case {
    const Bytes* data;
    std::size_t inChunk, outChunk;
  };
  // A piece size of 1 << 30 is larger than any input here, so std::min hands over the whole input
  // in one call.
  const Case cases[] = {{&text, 1 << 30, 1 << 20}, {&text, 1, 1 << 20}, {&text, 7, 1}, {&text, 3000, 2},
                        {&far, 1 << 30, 3},        {&far, 40000, 977},  {&runs, 258, 5}, {&runs, 259, 1 << 20},
                        {&rnd, 1 << 30, 1},       {&rnd, 2, 13},        {&runs, 1 << 30, 1}};
  for (const Case& c : cases) {
    const Bytes z = encodePieces(*c.data, c.inChunk, c.outChunk);
    // Decode in pieces of several sizes from one byte.
    for (std::size_t di : {std::size_t{1}, std::size_t{2}, std::size_t{5}, z.size()}) {
      for (std::size_t dout : {std::size_t{1}, std::size_t{3}, std::size_t{4096}, c.data->size()}) {
        // For the two inputs above 50000 bytes this leaves pieces of 5 and z.size() with rooms of
        // 3, 4096 and the full size, six combinations out of sixteen. The shorter inputs run all
        // sixteen.
        if (c.data->size() > 50000 && (di < 5 || dout < 3)) continue;  // keep the test fast
        ASSERT_EQ(decodePieces(z, di, dout, c.data->size()), *c.data)
            << c.inChunk << "/" << c.outChunk << " decoded " << di << "/" << dout;
      }
    }
  }
  // Small inputs and every room size from 1.
  const Bytes small = ovktest::textData(600, 9);
  for (std::size_t room = 1; room <= 64; ++room) {
    const Bytes z = encodePieces(small, 1 << 30, room);
    // The room size may only decide where the output is cut, never which tokens are chosen, so
    // each stream must equal the one made with 65536 bytes of room.
    ASSERT_EQ(z, encodePieces(small, 1 << 30, 1 << 16));
    ASSERT_EQ(decodePieces(z, room, room, small.size()), small) << room;
  }
}

TEST(Lzss, TenEqualBytes) {
  State s;
  ASSERT_EQ(ovksEncodeLZSSInit_8u(s.enc()), StatusOk);
  const Bytes in(10, 0x61);
  Bytes out(16, 0);
  const std::uint8_t* src = in.data();
  std::int32_t srcLen = 10;
  std::uint8_t* dst = out.data();
  std::int32_t dstLen = 16;
  ASSERT_EQ(ovksEncodeLZSS_8u(&src, &srcLen, &dst, &dstLen, s.enc()), StatusOk);
  // Six whole bytes carry 48 of the 51 bits; the other three wait in the state for the flush.
  EXPECT_EQ(dst - out.data(), 6);  // 51 bits: 9 + 24 + 18
  EXPECT_EQ(srcLen, 0);
  ASSERT_EQ(ovksEncodeLZSSFlush_8u(&dst, &dstLen, s.enc()), StatusOk);
  EXPECT_EQ(dst - out.data(), 7);
  // Literal 'a', match distance 1 length 7, two literals.
  const Bytes expect{0xB0, 0x80, 0x00, 0x82, 0x58, 0x6C, 0x20};
  // Bit by bit: 1 01100001 is the literal, 0 000000000000001 00000100 the match, then 1 01100001
  // twice. The last three bits, 001, are padded with five zeros to 0x20.
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 7), expect);

  // Decoding with a room of 4 leaves a match of 4 pending.
  State d;
  ASSERT_EQ(ovksDecodeLZSSInit_8u(d.dec()), StatusOk);
  const std::uint8_t* zs = expect.data();
  std::int32_t zl = 7;
  Bytes back(10, 0);
  std::uint8_t* bp = back.data();
  std::int32_t room = 4;
  EXPECT_EQ(ovksDecodeLZSS_8u(&zs, &zl, &bp, &room, d.dec()), StatusOutputFull);
  // One literal and three bytes of the match of 7 fill the room.
  EXPECT_EQ(bp - back.data(), 4);
  room = 6;  // the last literal uses the room up
  // Four pending match bytes and two literals make exactly 6. The status is StatusOutputFull
  // because the room is used up, although no output is missing.
  EXPECT_EQ(ovksDecodeLZSS_8u(&zs, &zl, &bp, &room, d.dec()), StatusOutputFull);
  EXPECT_EQ(back, in);
  EXPECT_EQ(zl, 0);
}

TEST(Lzss, SmallInputsAndFlush) {
  State s;
  ASSERT_EQ(ovksEncodeLZSSInit_8u(s.enc()), StatusOk);
  std::uint8_t out[8] = {};
  std::uint8_t* dst = out;
  std::int32_t room = 8;
  // Flush with nothing pending writes nothing; with no room it is BadSize.
  EXPECT_EQ(ovksEncodeLZSSFlush_8u(&dst, &room, s.enc()), StatusOk);
  EXPECT_EQ(dst, out);
  std::int32_t zero = 0;
  // Nothing is pending at this point, so the status depends on the room alone.
  EXPECT_EQ(ovksEncodeLZSSFlush_8u(&dst, &zero, s.enc()), StatusBadSize);
  // Two bytes: 18 bits, two bytes now and one at the flush.
  const std::uint8_t two[2] = {1, 2};
  const std::uint8_t* src = two;
  std::int32_t srcLen = 2;
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &srcLen, &dst, &room, s.enc()), StatusOk);
  EXPECT_EQ(dst - out, 2);
  // Flush into one byte: StatusOutputFull although it was the last byte.
  std::int32_t one = 1;
  EXPECT_EQ(ovksEncodeLZSSFlush_8u(&dst, &one, s.enc()), StatusOutputFull);
  // The third byte is already out, so this call only confirms the end and dst stays at 3.
  EXPECT_EQ(ovksEncodeLZSSFlush_8u(&dst, &room, s.enc()), StatusOk);
  EXPECT_EQ(dst - out, 3);

  // A room of one byte: the first token fills it.
  State t;
  ASSERT_EQ(ovksEncodeLZSSInit_8u(t.enc()), StatusOk);
  const Bytes in = ovktest::textData(100, 1);
  src = in.data();
  srcLen = 100;
  dst = out;
  one = 1;
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &srcLen, &dst, &one, t.enc()), StatusOutputFull);
  // The first byte has no history to match and becomes a 9-bit literal: eight bits fill the room,
  // one stays in the state and 99 bytes remain.
  EXPECT_EQ(srcLen, 99);
  EXPECT_EQ(one, 0);
  // The room is now 0, so the call must take no input.
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &srcLen, &dst, &one, t.enc()), StatusOutputFull);
  EXPECT_EQ(srcLen, 99);

  // One-byte pieces give literals only: 9 bits a byte.
  const Bytes z = encodePieces(ovktest::textData(800, 2), 1, 64);
  // 800 literals make 7200 bits, exactly 900 bytes; the + 7 rounds up for counts that do not end
  // on a byte.
  EXPECT_EQ(z.size(), (800 * 9 + 7) / 8);

  // Padding alone decodes to nothing.
  State d;
  ASSERT_EQ(ovksDecodeLZSSInit_8u(d.dec()), StatusOk);
  // A 0 bit opens a match token, which needs 24 bits. Eight zero bits never complete one, so the
  // decoder takes the byte and writes nothing, which is why zero padding after a flush does no
  // harm.
  const std::uint8_t pad[1] = {0};
  const std::uint8_t* ps = pad;
  std::int32_t pl = 1;
  dst = out;
  room = 8;
  EXPECT_EQ(ovksDecodeLZSS_8u(&ps, &pl, &dst, &room, d.dec()), StatusOk);
  EXPECT_EQ(dst, out);
  EXPECT_EQ(pl, 0);
}

TEST(Lzss, ArgumentsAndHostileDistances) {
  State s;
  EXPECT_EQ(ovksLZSSGetSize_8u(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZSSInit_8u(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeLZSSInit_8u(nullptr), StatusNullPointer);
  ASSERT_EQ(ovksEncodeLZSSInit_8u(s.enc()), StatusOk);
  // One buffer can serve as source and destination because none of the calls that use it gets as
  // far as writing output.
  std::uint8_t buf[4] = {};
  const std::uint8_t* src = buf;
  std::uint8_t* dst = buf;
  std::int32_t len = 4, room = 4;
  EXPECT_EQ(ovksEncodeLZSS_8u(nullptr, &len, &dst, &room, s.enc()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, nullptr, &dst, &room, s.enc()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &len, nullptr, &room, s.enc()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &len, &dst, nullptr, s.enc()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &len, &dst, &room, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZSSFlush_8u(nullptr, &room, s.enc()), StatusNullPointer);
  room = 0;
  // An encoder without room reports StatusOutputFull and leaves the input alone, while the decoder
  // further down answers StatusBadSize to the same situation.
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &len, &dst, &room, s.enc()), StatusOutputFull);
  EXPECT_EQ(len, 4);
  room = 4;
  len = 0;
  // Empty input is valid and must not use any of the room.
  EXPECT_EQ(ovksEncodeLZSS_8u(&src, &len, &dst, &room, s.enc()), StatusOk);
  EXPECT_EQ(room, 4);

  State d;
  ASSERT_EQ(ovksDecodeLZSSInit_8u(d.dec()), StatusOk);
  EXPECT_EQ(ovksDecodeLZSS_8u(&src, &len, &dst, &room, nullptr), StatusNullPointer);
  room = 0;
  len = 4;
  EXPECT_EQ(ovksDecodeLZSS_8u(&src, &len, &dst, &room, d.dec()), StatusBadSize);
  // The refused call took no input, so the decoder is still fresh for the tokens below.
  EXPECT_EQ(len, 4);
  // Matches at the largest distance and distance 0 as the first tokens:
  // whatever they produce, they stay in the window and the room.
  const Bytes hostile{0x7F, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x7F, 0xFF, 0xFF};
  ovktest::GuardedBytes out(700);
  const std::uint8_t* hs = hostile.data();
  std::int32_t hl = static_cast<std::int32_t>(hostile.size());
  std::uint8_t* op = out.data();
  std::int32_t orm = 700;
  const StatusCode r = ovksDecodeLZSS_8u(&hs, &hl, &op, &orm, d.dec());
  // The bytes and the exact status are left open; the test only demands that no error is returned
  // and that the guards around the room survive.
  EXPECT_TRUE(r == StatusOk || r == StatusOutputFull);
  EXPECT_TRUE(out.canariesIntact());
}

}  // namespace
