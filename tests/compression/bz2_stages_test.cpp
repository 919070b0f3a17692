// Move-to-front, dictionary reduction and Z1Z2 coding: against plain list
// and run references, in pieces, chained with the run-length stage and back,
// the worked examples and the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Symbols = std::vector<std::uint16_t>;

// Keeps the 256 byte values in a list ordered by latest use and emits each byte's position before
// moving it to the front. From the starting order 0, 1, 2, ... the input {1, 1, 0, 1} gives 1,
// then 0, then 1 (the list now starts 1, 0), then 1.
Bytes refMtf(const Bytes& in) {
  std::list<std::uint8_t> l;
  for (int i = 0; i < 256; ++i) l.push_back(static_cast<std::uint8_t>(i));
  Bytes out;
  for (std::uint8_t c : in) {
    auto it = std::find(l.begin(), l.end(), c);
    out.push_back(static_cast<std::uint8_t>(std::distance(l.begin(), it)));
    // The distance has to be taken before this erase, which invalidates the iterator. Erasing and
    // re-adding the same value keeps each of the 256 values in the list once, so the search always
    // finds its byte.
    l.erase(it);
    l.push_front(c);
  }
  return out;
}

// Writes a run of zeros as digits, lowest first: symbol 0 stands for 1 and symbol 1 for 2, and
// each place is worth twice the one before. A run of five gives 0 (r becomes 2), then 1 (r becomes
// 0): 1*1 + 2*2 = 5. A nonzero byte b becomes b + 1, which keeps 0 and 1 free for digits and makes
// 256 the largest symbol.
Symbols refZ1Z2(const Bytes& in) {
  Symbols out;
  std::size_t run = 0;
  auto flush = [&]() {
    for (std::size_t r = run; r > 0;) {
      if (r & 1) {
        out.push_back(0);
        r = (r - 1) / 2;
      } else {
        out.push_back(1);
        r = (r - 2) / 2;
      }
    }
    run = 0;
  };
  for (std::uint8_t b : in) {
    if (b == 0) {
      ++run;
    } else {
      flush();
      out.push_back(static_cast<std::uint16_t>(b + 1));
    }
  }
  // A run that reaches the end of the input has no nonzero byte after it to flush it.
  flush();
  return out;
}

// One state serves all the pieces, so the list order carries over and the result must not depend
// on `piece`. A piece of 0 would never advance the loop.
Bytes mtf(const Bytes& in, bool fwd, std::size_t piece) {
  MtfState st;
  EXPECT_EQ(ovksMTFInit_8u(&st), StatusOk);
  Bytes out(in.size());
  for (std::size_t p = 0; p < in.size(); p += piece) {
    const auto n = static_cast<std::int32_t>(std::min(piece, in.size() - p));
    EXPECT_EQ(fwd ? ovksMTFFwd_8u(in.data() + p, out.data() + p, n, &st)
                  : ovksMTFInv_8u(in.data() + p, out.data() + p, n, &st),
              StatusOk);
  }
  return out;
}

// Z1Z2 over a room of `room` symbols at a time, continuing after OutputFull.
Symbols encodeZ(const Bytes& in, std::int32_t room, std::vector<std::int32_t>& freq) {
  Symbols out;
  const std::uint8_t* src = in.data();
  std::int32_t left = static_cast<std::int32_t>(in.size());
  Symbols buf(static_cast<std::size_t>(room));
  // Each call moves src and left past what it consumed and turns len from the room offered into
  // the count written. The counts in freq add up over the calls.
  while (left > 0) {
    std::int32_t len = room;
    const StatusCode r = ovksEncodeZ1Z2_BZ2_8u16u(&src, &left, buf.data(), &len, freq.data());
    EXPECT_EQ(r, left > 0 ? StatusOutputFull : StatusOk);
    out.insert(out.end(), buf.begin(), buf.begin() + len);
    // Nothing written means the next run does not fit this room, and another call would stall in
    // the same way. The caller then gets only the start of the code.
    if (len == 0) break;
  }
  return out;
}

Bytes decodeZ(const Symbols& z, std::int32_t room) {
  Bytes out;
  const std::uint16_t* src = z.data();
  std::int32_t left = static_cast<std::int32_t>(z.size());
  ovktest::GuardedBytes buf(static_cast<std::size_t>(room));
  // Mirrors encodeZ: the call must report OutputFull exactly when symbols remain, and a call that
  // writes nothing ends the loop because the next run is longer than the room.
  while (left > 0) {
    std::int32_t len = room;
    const StatusCode r = ovksDecodeZ1Z2_BZ2_16u8u(&src, &left, buf.data(), &len);
    EXPECT_EQ(r, left > 0 ? StatusOutputFull : StatusOk);
    out.insert(out.end(), buf.data(), buf.data() + len);
    if (len == 0) break;
  }
  return out;
}

TEST(Bz2Stages, MoveToFront) {
  const Bytes text = ovktest::textData(20000);
  const Bytes rnd = ovktest::randomData(5000);
  for (const Bytes* in : {&text, &rnd}) {
    const Bytes ref = refMtf(*in);
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{333}, in->size()}) {
      ASSERT_EQ(mtf(*in, true, piece), ref) << piece;
      // The inverse is fed the reference output, not that of the forward kernel, so an error
      // shared by both directions cannot cancel out.
      ASSERT_EQ(mtf(ref, false, piece), *in) << piece;
    }
  }
  EXPECT_EQ(mtf(Bytes{1, 1, 0, 1}, true, 4), (Bytes{1, 0, 1, 1}));
  EXPECT_EQ(mtf(Bytes{1, 0, 1, 1}, false, 4), (Bytes{1, 1, 0, 1}));
  // In a fresh list each value sits at its own index, so 255 has to come out as 255.
  EXPECT_EQ(mtf(Bytes{255}, true, 1), (Bytes{255}));
  std::int32_t size = 0;
  EXPECT_EQ(ovksMTFGetSize_8u(&size), StatusOk);
  EXPECT_EQ(size, 256);
  MtfState st;
  std::uint8_t b[2] = {};
  ovksMTFInit_8u(&st);
  // Snapshot for the memcmp at the end: refused calls must leave the list as it was.
  const MtfState before = st;
  EXPECT_EQ(ovksMTFGetSize_8u(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMTFInit_8u(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMTFFwd_8u(nullptr, b, 1, &st), StatusNullPointer);
  EXPECT_EQ(ovksMTFInv_8u(b, nullptr, 1, &st), StatusNullPointer);
  EXPECT_EQ(ovksMTFFwd_8u(b, b, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksMTFFwd_8u(b, b, 0, &st), StatusBadSize);
  EXPECT_EQ(0, std::memcmp(&st, &before, sizeof st));
}

TEST(Bz2Stages, Z1Z2) {
  std::vector<std::int32_t> freq(257, 0);
  EXPECT_EQ(encodeZ(Bytes(1, 0), 8, freq), (Symbols{0}));
  EXPECT_EQ(encodeZ(Bytes(2, 0), 8, freq), (Symbols{1}));
  EXPECT_EQ(encodeZ(Bytes(3, 0), 8, freq), (Symbols{0, 0}));
  EXPECT_EQ(encodeZ(Bytes(4, 0), 8, freq), (Symbols{1, 0}));
  EXPECT_EQ(encodeZ(Bytes(5, 0), 8, freq), (Symbols{0, 1}));
  // The calls above all added to the same counters, so they are cleared before exact counts are
  // checked.
  std::fill(freq.begin(), freq.end(), 0);
  // Two zeros become the single digit 1 and the byte 3 becomes 4. Only those two of the 257
  // counters move, which leaves 255 at zero.
  EXPECT_EQ(encodeZ(Bytes{0, 0, 3}, 8, freq), (Symbols{1, 4}));
  EXPECT_EQ(freq[1], 1);
  EXPECT_EQ(freq[4], 1);
  EXPECT_EQ(std::count(freq.begin(), freq.end(), 0), 255);
  EXPECT_EQ(decodeZ(Symbols{0, 0}, 8), Bytes(3, 0));
  // A run of five into a room of four: nothing written, both digits kept.
  const Symbols five{0, 1};
  const std::uint16_t* src = five.data();
  std::int32_t left = 2, len = 4;
  std::uint8_t out[8];
  EXPECT_EQ(ovksDecodeZ1Z2_BZ2_16u8u(&src, &left, out, &len), StatusOutputFull);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(left, 2);

  // Against the reference, with rooms of every small size.
  Bytes mixed = ovktest::runData(6000);
  // Maps 0..159 to 0 and 160..255 to 1..96, which gives many zero runs between nonzero bytes.
  for (auto& b : mixed) b = b < 160 ? 0 : static_cast<std::uint8_t>(b - 159);
  // One run of 100000 zeros takes 16 digits, since 16 digits cover runs from 65535 to 131070.
  Bytes zeros(100000, 0);
  for (const Bytes* in : {static_cast<const Bytes*>(&mixed), static_cast<const Bytes*>(&zeros)}) {
    const Symbols ref = refZ1Z2(*in);
    for (std::int32_t room : {1, 2, 3, 17, 40, static_cast<std::int32_t>(in->size())}) {
      std::vector<std::int32_t> f(257, 0);
      const Symbols z = encodeZ(*in, room, f);
      if (room < 17) {
        // A room smaller than a run's code and its next symbol stalls
        // before that run; what was written is the reference's start.
        ASSERT_LE(z.size(), ref.size());
        ASSERT_TRUE(std::equal(z.begin(), z.end(), ref.begin())) << room;
        // A stalled encode has counted only its prefix, so the full comparisons below do not apply
        // to it.
        if (z.size() < ref.size()) continue;
      }
      ASSERT_EQ(z, ref) << room;
      for (std::size_t s = 0; s < 257; ++s)
        ASSERT_EQ(f[s], std::count(ref.begin(), ref.end(), static_cast<std::uint16_t>(s)));
    }
    // Decoding rooms must hold the longest run (under 1000 zeros in mixed).
    for (std::int32_t room : {1000, 1001, static_cast<std::int32_t>(in->size())}) {
      // The zeros are a single run, and a run is not split between calls, so only a room of the
      // full size can take it.
      if (in == &zeros && room < 100000) continue;
      ASSERT_EQ(decodeZ(ref, room), *in) << room;
    }
  }
  // A long run of digits saturates: never fits, nothing written.
  const Symbols huge(64, 1);
  // Sixty-four digits of value 2 would mean 2 * (2^64 - 1) zeros, more than a 64-bit count can
  // hold.
  src = huge.data();
  left = 64;
  len = 8;
  EXPECT_EQ(ovksDecodeZ1Z2_BZ2_16u8u(&src, &left, out, &len), StatusOutputFull);
  EXPECT_EQ(len, 0);
}

TEST(Bz2Stages, DictionaryAndChain) {
  std::uint8_t inUse[256] = {};
  // Values in use are numbered in ascending order, so 0x41 becomes 0 and 0x61 becomes 1.
  inUse[0x41] = inUse[0x61] = 1;
  Bytes v{0x41, 0x61, 0x61, 0x41};
  std::int32_t dict = 0;
  ASSERT_EQ(ovksReduceDictionary_8u_I(inUse, v.data(), 4, &dict), StatusOk);
  EXPECT_EQ(dict, 2);
  EXPECT_EQ(v, (Bytes{0, 1, 1, 0}));
  // A size of 3 disagrees with the two flags set in inUse. The call must fail before it changes
  // any byte of v.
  EXPECT_EQ(ovksExpandDictionary_8u_I(inUse, v.data(), 4, 3), StatusGeneralFailure);
  EXPECT_EQ(v, (Bytes{0, 1, 1, 0}));
  ASSERT_EQ(ovksExpandDictionary_8u_I(inUse, v.data(), 4, 2), StatusOk);
  EXPECT_EQ(v, (Bytes{0x41, 0x61, 0x61, 0x41}));
  EXPECT_EQ(ovksReduceDictionary_8u_I(nullptr, v.data(), 4, &dict), StatusNullPointer);
  EXPECT_EQ(ovksReduceDictionary_8u_I(inUse, v.data(), 0, &dict), StatusBadSize);
  EXPECT_EQ(ovksExpandDictionary_8u_I(inUse, v.data(), 4, 0), StatusBadSize);
  EXPECT_EQ(ovksExpandDictionary_8u_I(inUse, nullptr, 4, 2), StatusNullPointer);

  // Run-length stage, reduction, move-to-front and Z1Z2, then back.
  const Bytes in = ovktest::textData(50000, 4);
  Bz2RleState rs;
  ovksEncodeRLEInit_BZ2_8u(&rs);
  Bytes rle(in.size() * 2);
  const std::uint8_t* src = in.data();
  std::int32_t left = static_cast<std::int32_t>(in.size());
  std::int32_t len = static_cast<std::int32_t>(rle.size());
  ASSERT_EQ(ovksEncodeRLE_BZ2_8u(&src, &left, rle.data(), &len, &rs), StatusOk);
  // len now holds the bytes written, so the flush gets the rest of the buffer. It turns tail into
  // its own count, and the two together give the final size.
  std::int32_t tail = static_cast<std::int32_t>(rle.size()) - len;
  ASSERT_EQ(ovksEncodeRLEFlush_BZ2_8u(rle.data() + len, &tail, &rs), StatusOk);
  rle.resize(static_cast<std::size_t>(len + tail));
  std::uint8_t use[256];
  ovksRLEGetInUseTable_8u(use, &rs);
  Bytes work = rle;
  ASSERT_EQ(ovksReduceDictionary_8u_I(use, work.data(), static_cast<std::int32_t>(work.size()), &dict), StatusOk);
  const Bytes m = mtf(work, true, work.size());
  std::vector<std::int32_t> freq(257, 0);
  const Symbols z = encodeZ(m, static_cast<std::int32_t>(m.size()), freq);
  Bytes back = decodeZ(z, static_cast<std::int32_t>(m.size()));
  back = mtf(back, false, back.size());
  ASSERT_EQ(ovksExpandDictionary_8u_I(use, back.data(), static_cast<std::int32_t>(back.size()), dict), StatusOk);
  // The way back ends at the run-length output, so the comparison is with rle and not with `in`.
  ASSERT_EQ(back, rle);
}

TEST(Bz2Stages, Z1Z2Arguments) {
  std::vector<std::int32_t> freq(257, 0);
  const std::uint8_t in[2] = {1, 0};
  const std::uint8_t* src = in;
  // A valid address that holds a null source is a separate case from a null address.
  const std::uint8_t* nul = nullptr;
  std::uint16_t out[4] = {9, 9, 9, 9};
  std::int32_t left = 2, len = 4;
  EXPECT_EQ(ovksEncodeZ1Z2_BZ2_8u16u(nullptr, &left, out, &len, freq.data()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZ1Z2_BZ2_8u16u(&nul, &left, out, &len, freq.data()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZ1Z2_BZ2_8u16u(&src, &left, out, &len, nullptr), StatusNullPointer);
  left = 0;
  EXPECT_EQ(ovksEncodeZ1Z2_BZ2_8u16u(&src, &left, out, &len, freq.data()), StatusBadSize);
  left = 2;
  // No room at all is a bad size, not OutputFull.
  len = 0;
  EXPECT_EQ(ovksEncodeZ1Z2_BZ2_8u16u(&src, &left, out, &len, freq.data()), StatusBadSize);
  EXPECT_EQ(out[0], 9);
  const std::uint16_t* s16 = out;
  std::uint8_t b[4];
  len = 4;
  EXPECT_EQ(ovksDecodeZ1Z2_BZ2_16u8u(&s16, &left, nullptr, &len), StatusNullPointer);
  left = 0;
  EXPECT_EQ(ovksDecodeZ1Z2_BZ2_16u8u(&s16, &left, b, &len), StatusBadSize);
  // None of the refused calls may have counted a symbol.
  EXPECT_EQ(std::count(freq.begin(), freq.end(), 0), 257);
}

}  // namespace
