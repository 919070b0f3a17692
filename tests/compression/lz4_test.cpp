// LZ4 blocks: our encoder's blocks decode with liblz4 and with every mode of
// our decoders at exact capacity; liblz4's blocks (fast, accelerated, HC,
// streams with a prefix or a separate dictionary) decode with ours; worked
// values; decoder statuses at the block's limits; argument errors leave
// everything untouched; truncated and corrupted blocks stay inside guarded
// buffers.
#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>

#include <cstring>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "compression/corpus.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ovktest::GuardedBytes;

// Encodes one independent block and checks it against the worst-case size. The table starts one
// byte into its storage, which shows that the encoder needs no aligned table.
Bytes encode(const Bytes& in) {
  std::vector<std::uint8_t> table(16384 + 1);
  GuardedBytes out(in.size() + in.size() / 255 + 16);
  std::int32_t len = -7;
  EXPECT_EQ(ovksEncodeLZ4_8u(in.data(), static_cast<std::int32_t>(in.size()), out.data(), &len, table.data() + 1),
            StatusOk);
  EXPECT_TRUE(out.canariesIntact());
  // Tighter than the buffer: at most three bytes beyond the literals and their length bytes. For
  // 1000 bytes that is 1006, where the buffer has 1019.
  EXPECT_LE(static_cast<std::size_t>(len), in.size() + in.size() / 255 + 3);
  return Bytes(out.data(), out.data() + len);
}

std::vector<Bytes> samples() {
  std::vector<Bytes> v;
  // 65535 is the last length for which the encoder clears half of its table; from 65536 on it
  // clears all 16384 bytes, so both sides are sampled.
  for (std::size_t n : {1, 2, 13, 45, 46, 47, 100, 1000, 65535, 65536, 300000}) {
    v.push_back(ovktest::textData(n, static_cast<std::uint32_t>(n)));
    v.push_back(ovktest::binaryData(n, static_cast<std::uint32_t>(n + 1)));
  }
  v.push_back(ovktest::randomData(70000));
  v.push_back(ovktest::runData(80000));
  v.push_back(ovktest::farRepeats(200000));
  v.push_back(Bytes(70000, 0));
  v.push_back(Bytes(65535, 7));
  // 4 MiB, far longer than the 64 KiB a match can reach back.
  v.push_back(ovktest::textData(4 << 20, 11));
  return v;
}

// Decodes `block` with every mode of ours into guarded buffers of exactly
// `expect.size()` bytes and compares.
void decodeAllModes(const Bytes& block, const Bytes& expect) {
  // Four decodes of the same block: the plain call, then the dictionary call with no dictionary,
  // with a prefix, and with a separate dictionary. Use it for blocks that stand alone, as the
  // bytes offered as history are unrelated.
  const std::int32_t n = static_cast<std::int32_t>(expect.size());
  GuardedBytes in(block.size());
  std::memcpy(in.data(), block.data(), block.size());
  const std::int32_t srcLen = static_cast<std::int32_t>(block.size());
  {
    GuardedBytes out(expect.size());
    std::int32_t len = n;
    ASSERT_EQ(ovksDecodeLZ4_8u(in.data(), srcLen, out.data(), &len), StatusOk);
    ASSERT_EQ(len, n);
    EXPECT_EQ(std::memcmp(out.data(), expect.data(), expect.size()), 0);
  }
  {
    // No dictionary, output at an index.
    GuardedBytes out(expect.size() + 5);
    // Both are in/out: len turns from capacity into bytes written, sl from input size into bytes
    // consumed. They are set anew for each mode because the call overwrites them.
    std::int32_t len = n, sl = srcLen;
    ASSERT_EQ(ovksDecodeLZ4Dict_8u(in.data(), &sl, out.data(), 5, &len, nullptr, 0), StatusOk);
    ASSERT_EQ(len, n);
    EXPECT_EQ(sl, srcLen);
    EXPECT_EQ(std::memcmp(out.data() + 5, expect.data(), expect.size()), 0);
  }
  {
    // An unrelated prefix before the output: the block never reaches it.
    GuardedBytes out(expect.size() + 100);
    std::memset(out.data(), 0xEE, 100);
    std::int32_t len = n, sl = srcLen;
    ASSERT_EQ(ovksDecodeLZ4Dict_8u(in.data(), &sl, out.data(), 100, &len, out.data(), 100), StatusOk);
    ASSERT_EQ(len, n);
    EXPECT_EQ(std::memcmp(out.data() + 100, expect.data(), expect.size()), 0);
  }
  {
    // A separate dictionary needs 12 bytes of room after the last match.
    Bytes dict(64, 0x33);
    GuardedBytes out(expect.size() + 64 + 12);
    // The capacity includes the 12 spare bytes, but len must come back as n, the bytes decoded.
    std::int32_t len = n + 12, sl = srcLen;
    ASSERT_EQ(ovksDecodeLZ4Dict_8u(in.data(), &sl, out.data(), 64, &len, dict.data(), 64), StatusOk);
    ASSERT_EQ(len, n);
    EXPECT_EQ(std::memcmp(out.data() + 64, expect.data(), expect.size()), 0);
  }
}

TEST(LZ4, WorkedBlocks) {
  // A lone byte is a token with literal count 1 in its upper half, followed by the byte.
  EXPECT_EQ(encode(Bytes{0x78}), (Bytes{0x10, 0x78}));
  Bytes a(100, 0x61);
  // One literal, a match at offset 1 of 4 + 15 + 0x4B = 94 bytes, then five literals: 1 + 94 + 5 =
  // 100.
  EXPECT_EQ(encode(a), (Bytes{0x1F, 0x61, 0x01, 0x00, 0x4B, 0x50, 0x61, 0x61, 0x61, 0x61, 0x61}));
  const Bytes t = ovktest::textData(45);
  // 45 literals: 15 in the token and 0x1E = 30 in the length byte, with no match.
  Bytes want{0xF0, 0x1E};
  want.insert(want.end(), t.begin(), t.end());
  EXPECT_EQ(encode(t), want);
}

TEST(LZ4, OursDecodeWithLibAndOurs) {
  for (const Bytes& s : samples()) {
    SCOPED_TRACE(s.size());
    const Bytes block = encode(s);
    Bytes out(s.size());
    // The capacity is the exact source size, so a block that decodes to even one byte more is
    // refused.
    ASSERT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(out.data()),
                                  static_cast<int>(block.size()), static_cast<int>(s.size())),
              static_cast<int>(s.size()));
    EXPECT_EQ(out, s);
    decodeAllModes(block, s);
  }
}

TEST(LZ4, LibBlocksDecodeWithOurs) {
  for (const Bytes& s : samples()) {
    SCOPED_TRACE(s.size());
    const int n = static_cast<int>(s.size());
    Bytes block(static_cast<std::size_t>(LZ4_compressBound(n)));
    const char* src = reinterpret_cast<const char*>(s.data());
    char* dst = reinterpret_cast<char*>(block.data());
    const int cap = static_cast<int>(block.size());
    // Higher accelerations search fewer positions, which gives blocks with longer literal runs and
    // other match placements than our encoder makes.
    for (int accel : {1, 2, 64}) {
      const int len = LZ4_compress_fast(src, dst, n, cap, accel);
      ASSERT_GT(len, 0);
      // The buffer has worst-case size, so the block is cut to its real length before it is passed
      // on; the decoder expects the input to end with the last sequence.
      decodeAllModes(Bytes(block.begin(), block.begin() + len), s);
    }
    if (s.size() > 400000) continue;  // HC on the 4 MB sample is slow
    for (int level : {1, 4, 9, 12}) {
      const int len = LZ4_compress_HC(src, dst, n, cap, level);
      ASSERT_GT(len, 0);
      decodeAllModes(Bytes(block.begin(), block.begin() + len), s);
    }
  }
}

// Matches at every short distance and at lengths around the register and
// pattern-step sizes, three to a block and at the block's end: the pattern
// each writes is the byte-by-byte copy, in every mode, and liblz4 agrees.
TEST(LZ4, ShortDistanceMatches) {
  // A fixed seed repeats the same literals on every run, so a failure can be reproduced from its
  // trace.
  std::mt19937 rng(17);
  // Writes a length extension: bytes of 255 until the rest is below 255, then that rest. The last
  // byte must be written even when it is 0; 255 becomes 255, 0.
  auto putLen = [](Bytes& b, std::size_t v) {
    for (; v >= 255; v -= 255) b.push_back(255);
    b.push_back(static_cast<std::uint8_t>(v));
  };
  for (std::size_t dist = 1; dist <= 33; ++dist) {
    for (std::size_t ml : {4, 5, 7, 8, 9, 15, 16, 17, 18, 19, 20, 31, 32, 33, 47, 300}) {
      SCOPED_TRACE(testing::Message() << "distance " << dist << " length " << ml);
      Bytes block, expect;
      for (int seq = 0; seq < 3; ++seq) {
        // As many literals as the distance: the first match then starts its copy exactly at the
        // first output byte, the farthest it may reach.
        const std::size_t ll = dist;
        // Upper half: literal count; lower half: match length minus 4; 15 means that extension
        // bytes follow. Distance 17 with length 20 gives 0xFF, literal extension 17 - 15 = 2 and
        // match extension 20 - 4 - 15 = 1.
        block.push_back(static_cast<std::uint8_t>((ll < 15 ? ll : 15) << 4 | (ml - 4 < 15 ? ml - 4 : 15)));
        if (ll >= 15) putLen(block, ll - 15);
        for (std::size_t i = 0; i < ll; ++i) {
          const auto c = static_cast<std::uint8_t>(rng());
          block.push_back(c);
          expect.push_back(c);
        }
        // The offset is stored low byte first, after the literals and before the match length
        // extension.
        block.push_back(static_cast<std::uint8_t>(dist));
        block.push_back(static_cast<std::uint8_t>(dist >> 8));
        if (ml - 4 >= 15) putLen(block, ml - 4 - 15);
        // Appending one byte at a time lets a match longer than its distance read bytes it has
        // just produced, which is what repeats the pattern.
        for (std::size_t i = 0; i < ml; ++i) expect.push_back(expect[expect.size() - dist]);
      }
      // Twelve closing literals meet the LZ4 end rules, which want the last five bytes as literals
      // and the last match to start at least 12 bytes before the end. They also give the 12 bytes
      // of room the separate-dictionary mode needs.
      block.push_back(0xC0);
      for (int i = 0; i < 12; ++i) {
        block.push_back(static_cast<std::uint8_t>(i));
        expect.push_back(static_cast<std::uint8_t>(i));
      }
      Bytes out(expect.size());
      ASSERT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(out.data()),
                                    static_cast<int>(block.size()), static_cast<int>(out.size())),
                static_cast<int>(out.size()));
      ASSERT_EQ(out, expect);
      decodeAllModes(block, expect);
    }
  }
}

// Streams of liblz4 against history: the second block refers to the first.
TEST(LZ4, LibStreamsDecodeWithHistory) {
  const Bytes first = ovktest::textData(40000, 5);
  Bytes second = ovktest::textData(30000, 5);  // same generator: long matches into the first
  const int cap = LZ4_compressBound(static_cast<int>(second.size()));
  for (bool hc : {false, true}) {
    SCOPED_TRACE(hc);
    Bytes blockA(static_cast<std::size_t>(LZ4_compressBound(40000))), blockB(static_cast<std::size_t>(cap));
    int lenB = 0;
    if (hc) {
      LZ4_streamHC_t* st = LZ4_createStreamHC();
      LZ4_resetStreamHC_fast(st, 9);
      // The first block is compressed to put its bytes into the stream's history; blockA itself is
      // not decoded. first must stay in place until the second call, because the stream refers to
      // it and does not copy it.
      ASSERT_GT(LZ4_compress_HC_continue(st, reinterpret_cast<const char*>(first.data()),
                                         reinterpret_cast<char*>(blockA.data()), 40000,
                                         static_cast<int>(blockA.size())),
                0);
      lenB = LZ4_compress_HC_continue(st, reinterpret_cast<const char*>(second.data()),
                                      reinterpret_cast<char*>(blockB.data()), static_cast<int>(second.size()), cap);
      LZ4_freeStreamHC(st);
    } else {
      LZ4_stream_t* st = LZ4_createStream();
      ASSERT_GT(LZ4_compress_fast_continue(st, reinterpret_cast<const char*>(first.data()),
                                           reinterpret_cast<char*>(blockA.data()), 40000,
                                           static_cast<int>(blockA.size()), 1),
                0);
      lenB = LZ4_compress_fast_continue(st, reinterpret_cast<const char*>(second.data()),
                                        reinterpret_cast<char*>(blockB.data()), static_cast<int>(second.size()), cap,
                                        1);
      LZ4_freeStream(st);
    }
    ASSERT_GT(lenB, 0);
    const std::int32_t n = static_cast<std::int32_t>(second.size());
    // Prefix: the first block's bytes directly before the output.
    {
      GuardedBytes out(first.size() + second.size());
      std::memcpy(out.data(), first.data(), first.size());
      std::int32_t sl = lenB, len = n;
      // Index 40000 places the output right behind the copied first text, so an offset past the
      // block's start lands in it.
      ASSERT_EQ(ovksDecodeLZ4Dict_8u(blockB.data(), &sl, out.data(), 40000, &len, out.data(), 40000), StatusOk);
      EXPECT_EQ(len, n);
      EXPECT_EQ(sl, lenB);
      EXPECT_EQ(std::memcmp(out.data() + 40000, second.data(), second.size()), 0);
    }
    // Separate dictionary with dstIdx equal to its size.
    {
      GuardedBytes out(first.size() + second.size() + 12);
      // Here the first 40000 bytes of out are left without the first text; the history can come
      // only from the dictionary argument. The capacity has the 12 extra bytes this mode asks for.
      std::int32_t sl = lenB, len = n + 12;
      ASSERT_EQ(ovksDecodeLZ4Dict_8u(blockB.data(), &sl, out.data(), 40000, &len, first.data(), 40000), StatusOk);
      EXPECT_EQ(len, n);
      EXPECT_EQ(std::memcmp(out.data() + 40000, second.data(), second.size()), 0);
    }
    // Without the history the block refers before the output.
    {
      GuardedBytes out(second.size());
      std::int32_t len = n;
      // The block is intact but its matches point before the buffer, so the decoder must report a
      // failure and leave the capacity in len as it was.
      EXPECT_EQ(ovksDecodeLZ4_8u(blockB.data(), lenB, out.data(), &len), StatusGeneralFailure);
      EXPECT_EQ(len, n);
    }
    // Our output matches liblz4's own decoder of the dictionary stream.
    Bytes ref(second.size());
    ASSERT_EQ(LZ4_decompress_safe_usingDict(reinterpret_cast<const char*>(blockB.data()),
                                            reinterpret_cast<char*>(ref.data()), lenB, n,
                                            reinterpret_cast<const char*>(first.data()), 40000),
              n);
    EXPECT_EQ(ref, second);
  }
}

struct Decoded {
  StatusCode status;
  std::int32_t consumed, written;
};

// Decodes without dictionary at index 0 and returns the two lengths as the call left them. When
// the decoder fails without updating them, they are still the input size and the capacity, so
// written is meaningful only together with the status.
Decoded decodeNoHistory(const Bytes& block, std::int32_t cap, Bytes* out = nullptr) {
  GuardedBytes in(block.size()), dst(static_cast<std::size_t>(cap));
  std::memcpy(in.data(), block.data(), block.size());
  std::int32_t sl = static_cast<std::int32_t>(block.size()), len = cap;
  const StatusCode s = ovksDecodeLZ4Dict_8u(in.data(), &sl, dst.data(), 0, &len, nullptr, 0);
  EXPECT_TRUE(dst.canariesIntact());
  if (out) out->assign(dst.data(), dst.data() + len);
  return {s, sl, len};
}

TEST(LZ4, DecoderStatusesAtTheLimits) {
  // One byte: nothing decoded.
  Decoded d = decodeNoHistory(Bytes{0x10}, 10);
  EXPECT_EQ(d.status, StatusInputExhausted);
  EXPECT_EQ(d.consumed, 0);
  EXPECT_EQ(d.written, 0);
  // A single byte left at the start of a sequence is not read; a run ending
  // one byte before the input end is a truncated sequence.
  d = decodeNoHistory(Bytes{0x2F, 1, 2, 1, 0, 255, 255, 255, 255, 255, 0, 0x55}, 1300);
  EXPECT_EQ(d.status, StatusOk);
  EXPECT_EQ(d.consumed, 11);
  EXPECT_EQ(d.written, 2 + 19 + 5 * 255);
  // After the two literals one byte is left where a two-byte offset is needed. Token and literals
  // still count: 3 consumed, 2 written.
  d = decodeNoHistory(Bytes{0x20, 1, 2, 0x55}, 10);
  EXPECT_EQ(d.status, StatusInputExhausted);
  EXPECT_EQ(d.consumed, 3);
  EXPECT_EQ(d.written, 2);
  // A run that fills the output while more sequences follow.
  d = decodeNoHistory(Bytes{0x24, 1, 2, 1, 0, 0x10, 3, 0, 0, 0, 0, 0x50, 1, 2, 3, 4, 5}, 2);
  EXPECT_EQ(d.status, StatusOk);
  EXPECT_EQ(d.consumed, 3);
  EXPECT_EQ(d.written, 2);
  // Literals ending 1 to 7 bytes before the input end: truncated.
  for (int k = 1; k <= 7; ++k) {
    Bytes b{0x30, 1, 2, 3};
    b.insert(b.end(), static_cast<std::size_t>(k), 0);
    d = decodeNoHistory(b, 100);
    EXPECT_EQ(d.status, StatusInputExhausted);
    EXPECT_EQ(d.consumed, 4);
    EXPECT_EQ(d.written, 3);
  }
  // Offset 1, match length 100: 100 copies; capacity short of it fills up.
  Bytes run{0x1F, 0x61, 0x01, 0x00, 81, 0x50, 1, 2, 3, 4, 5};
  Bytes out;
  d = decodeNoHistory(run, 106, &out);
  EXPECT_EQ(d.status, StatusOk);
  ASSERT_EQ(out.size(), 106u);
  for (int i = 0; i < 101; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], 0x61);
  // The match is cut after 49 of its 100 bytes, yet all five bytes of its sequence count as
  // consumed.
  d = decodeNoHistory(run, 50, &out);
  EXPECT_EQ(d.status, StatusOutputFull);
  EXPECT_EQ(d.written, 50);
  EXPECT_EQ(d.consumed, 5);
  // Offsets 2 to 15 with long matches.
  for (std::uint8_t off = 2; off <= 15; ++off) {
    // Builds the head of a sequence with off literals and a long match: 0xFF and an extension of 0
    // for 15, otherwise off in the upper half with no extension, so the second byte is dropped.
    Bytes b{static_cast<std::uint8_t>(0xFF), static_cast<std::uint8_t>(off - 15 + 0)};
    b.resize(2);
    b[0] = static_cast<std::uint8_t>(0xF0 | 15);
    b[1] = static_cast<std::uint8_t>(off >= 15 ? off - 15 : 0);
    if (off < 15) b[0] = static_cast<std::uint8_t>(off << 4 | 15), b.pop_back();
    for (int i = 0; i < off; ++i) b.push_back(static_cast<std::uint8_t>(i * 7 + 1));
    // The extension byte 200 makes the match 4 + 15 + 200 = 219 bytes long, so the literals and
    // the match together repeat one pattern over off + 219 bytes.
    b.insert(b.end(), {off, 0, 200, 0x50, 9, 9, 9, 9, 9});
    Bytes expect;
    for (int i = 0; i < off + 219; ++i) expect.push_back(static_cast<std::uint8_t>((i % off) * 7 + 1));
    expect.insert(expect.end(), 5, 9);
    d = decodeNoHistory(b, static_cast<std::int32_t>(expect.size()), &out);
    EXPECT_EQ(d.status, StatusOk) << int(off);
    EXPECT_EQ(out, expect) << int(off);
  }
  // A match before the output start: failure, counts untouched.
  {
    // One literal has been written when offset 2 asks for the byte before the first one.
    const Bytes b{0x10, 0x41, 0x02, 0x00, 0x50, 1, 2, 3, 4, 5};
    std::int32_t sl = 10, len = 64;
    Bytes dst(64);
    EXPECT_EQ(ovksDecodeLZ4Dict_8u(b.data(), &sl, dst.data(), 0, &len, nullptr, 0), StatusGeneralFailure);
    EXPECT_EQ(sl, 10);
    EXPECT_EQ(len, 64);
  }
  // Offset 0 names no earlier byte: a corrupt block in every mode.
  {
    // Three literals precede the match, so the offset itself is the error here and not a lack of
    // earlier output.
    const Bytes b{0x30, 0x41, 0x42, 0x43, 0x00, 0x00, 0x50, 1, 2, 3, 4, 5};
    std::int32_t len = 64;
    Bytes dst(128), dict(16, 7);
    EXPECT_EQ(ovksDecodeLZ4_8u(b.data(), 12, dst.data(), &len), StatusGeneralFailure);
    std::int32_t sl = 12;
    len = 64;
    EXPECT_EQ(ovksDecodeLZ4Dict_8u(b.data(), &sl, dst.data(), 64, &len, dst.data(), 64), StatusGeneralFailure);
    sl = 12;
    len = 64;
    EXPECT_EQ(ovksDecodeLZ4Dict_8u(b.data(), &sl, dst.data(), 16, &len, dict.data(), 16), StatusGeneralFailure);
  }
  // An overlong match length.
  {
    Bytes b{0x1F, 0x41, 0x01, 0x00};
    // 8421505 bytes of 255 add up to 2147483775, just above the largest 32-bit signed value of
    // 2147483647. The length must be refused and must not wrap into a small or negative one.
    b.insert(b.end(), (std::size_t{1} << 31) / 255 + 1, 255);
    b.insert(b.end(), {0, 0x50, 1, 2, 3, 4, 5});
    std::int32_t sl = static_cast<std::int32_t>(b.size()), len = 64;
    Bytes dst(64);
    EXPECT_EQ(ovksDecodeLZ4Dict_8u(b.data(), &sl, dst.data(), 0, &len, nullptr, 0), StatusBadSize);
    EXPECT_EQ(len, 64);
  }
  // Separate dictionary: a last match fewer than 12 bytes before the end
  // needs 12 bytes of room after its literals.
  {
    const Bytes dict{10, 11, 12, 13, 14, 15, 16, 17};
    const Bytes b{0x00, 0x08, 0x00, 0x50, 1, 2, 3, 4, 5};  // 4 bytes from the dictionary, then 5 literals
    const Bytes expect{10, 11, 12, 13, 1, 2, 3, 4, 5};
    // The result has 9 bytes. A capacity of exactly 9 leaves no spare room and is refused; 21 is 9
    // + 12 and succeeds.
    for (std::int32_t cap : {9, 21}) {
      GuardedBytes dst(8 + 21);
      std::int32_t sl = static_cast<std::int32_t>(b.size()), len = cap;
      const StatusCode s = ovksDecodeLZ4Dict_8u(b.data(), &sl, dst.data(), 8, &len, dict.data(), 8);
      if (cap == 9) {
        EXPECT_EQ(s, StatusInputExhausted);
      } else {
        EXPECT_EQ(s, StatusOk);
        EXPECT_EQ(len, 9);
        EXPECT_EQ(Bytes(dst.data() + 8, dst.data() + 17), expect);
      }
    }
  }
  // Input ending inside a length extension is never read past.
  for (const Bytes& b : {Bytes{0xF0, 255, 255}, Bytes{0x0F, 0x01, 0x00, 255, 255}}) {
    // The first block ends within a literal count and the second within a match length, both still
    // waiting for a byte below 255.
    d = decodeNoHistory(b, 64);
    EXPECT_NE(d.status, StatusOk);
  }
}

TEST(LZ4, ArgumentErrorsWriteNothing) {
  const Bytes block = encode(ovktest::textData(1000));
  GuardedBytes dst(1000);
  std::memset(dst.data(), 0xA5, 1000);
  // Keeps the 0xA5 fill as the reference for the unchanged checks that follow the decoder calls
  // and the encoder calls.
  dst.snapshot();
  std::int32_t len = 1000, sl = static_cast<std::int32_t>(block.size());
  EXPECT_EQ(ovksDecodeLZ4_8u(nullptr, sl, dst.data(), &len), StatusNullPointer);
  EXPECT_EQ(ovksDecodeLZ4_8u(block.data(), sl, nullptr, &len), StatusNullPointer);
  EXPECT_EQ(ovksDecodeLZ4_8u(block.data(), sl, dst.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeLZ4_8u(block.data(), 0, dst.data(), &len), StatusBadSize);
  len = 0;
  EXPECT_EQ(ovksDecodeLZ4_8u(block.data(), sl, dst.data(), &len), StatusBadSize);
  EXPECT_EQ(len, 0);
  len = 1000;
  EXPECT_EQ(ovksDecodeLZ4Dict_8u(block.data(), nullptr, dst.data(), 0, &len, nullptr, 0), StatusNullPointer);
  std::int32_t zero = 0;
  EXPECT_EQ(ovksDecodeLZ4Dict_8u(block.data(), &zero, dst.data(), 0, &len, nullptr, 0), StatusBadSize);
  const Bytes dict(10, 1);
  EXPECT_EQ(ovksDecodeLZ4Dict_8u(block.data(), &sl, dst.data(), 0, &len, dict.data(), -1), StatusBadSize);
  // With size -1 this dictionary would end at dst + 100, exactly where the output starts, and so
  // look like a prefix; the negative size must be refused all the same.
  EXPECT_EQ(ovksDecodeLZ4Dict_8u(block.data(), &sl, dst.data(), 100, &len, dst.data() + 101, -1), StatusBadSize);
  EXPECT_EQ(sl, static_cast<std::int32_t>(block.size()));
  EXPECT_EQ(len, 1000);
  EXPECT_TRUE(dst.unchanged());

  // Encoder: the table is cleared before the checks.
  std::vector<std::uint8_t> table(16384, 0xCC);
  const Bytes src(10, 1);
  // A length below 65536 clears the first 8192 bytes alone, and this happens even though the
  // length of 0 is then refused.
  EXPECT_EQ(ovksEncodeLZ4_8u(src.data(), 0, dst.data(), &len, table.data()), StatusBadSize);
  EXPECT_EQ(table[8191], 0);
  EXPECT_EQ(table[8192], 0xCC);
  // The length 70000 selects the full clear, which takes place before the null source is reported.
  EXPECT_EQ(ovksEncodeLZ4_8u(nullptr, 70000, dst.data(), &len, table.data()), StatusNullPointer);
  EXPECT_EQ(table[16383], 0);
  EXPECT_EQ(ovksEncodeLZ4_8u(src.data(), 10, dst.data(), &len, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4_8u(src.data(), 10, nullptr, &len, table.data()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4_8u(src.data(), 10, dst.data(), nullptr, table.data()), StatusNullPointer);
  EXPECT_EQ(len, 1000);
  EXPECT_TRUE(dst.unchanged());

  // Hash table size and clearing.
  std::int32_t size = 0;
  EXPECT_EQ(ovksEncodeLZ4HashTableGetSize_8u(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4HashTableGetSize_8u(&size), StatusOk);
  EXPECT_EQ(size, 16384);
  for (std::int32_t n : {65535, 65536}) {
    std::fill(table.begin(), table.end(), 0xCC);
    EXPECT_EQ(ovksEncodeLZ4HashTableInit_8u(table.data(), n), StatusOk);
    EXPECT_EQ(table[8191], 0);
    // The switch lies exactly between the two lengths: 65535 leaves the upper half as it was,
    // 65536 clears it too.
    EXPECT_EQ(table[8192], n == 65535 ? 0xCC : 0);
  }
  std::fill(table.begin(), table.end(), 0xCC);
  EXPECT_EQ(ovksEncodeLZ4HashTableInit_8u(nullptr, 5), StatusNullPointer);
  // Unlike the encoder, the two init calls check the size first, so the table keeps its fill.
  EXPECT_EQ(ovksEncodeLZ4HashTableInit_8u(table.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksEncodeLZ4DictHashTableInit_8u(table.data(), 0), StatusBadSize);
  EXPECT_EQ(table[0], 0xCC);
  // The dictionary table is cleared in full even for a size of 1, since its entries are stream
  // positions and do not depend on the length of one block.
  EXPECT_EQ(ovksEncodeLZ4DictHashTableInit_8u(table.data(), 1), StatusOk);
  EXPECT_EQ(table[16383], 0);
}

struct SafeResult {
  StatusCode status;
  std::int32_t covered;
  Bytes block;
};

// Encodes with a capacity and returns how much of the input the block covers. For statuses other
// than StatusOk and StatusOutputFull the block is left empty, because len may then hold an invalid
// capacity such as -3.
SafeResult encodeSafe(const Bytes& in, std::int32_t cap) {
  std::vector<std::uint8_t> table(16384);
  // Invalid capacities still get a real one-byte buffer, so the call is refused for its size and
  // not for its pointer.
  GuardedBytes out(cap > 0 ? static_cast<std::size_t>(cap) : 1);
  std::int32_t sl = static_cast<std::int32_t>(in.size()), len = cap;
  const StatusCode s = ovksEncodeLZ4Safe_8u(in.data(), &sl, out.data(), &len, table.data());
  EXPECT_TRUE(out.canariesIntact());
  if (s != StatusOk && s != StatusOutputFull) return {s, sl, {}};
  EXPECT_LE(len, cap);
  return {s, sl, Bytes(out.data(), out.data() + len)};
}

TEST(LZ4, SafeWorkedBlocks) {
  const Bytes a(100, 0x61);
  SafeResult r = encodeSafe(a, 11);
  EXPECT_EQ(r.status, StatusOk);
  EXPECT_EQ(r.covered, 100);
  EXPECT_EQ(r.block, (Bytes{0x1F, 0x61, 0x01, 0x00, 0x4B, 0x50, 0x61, 0x61, 0x61, 0x61, 0x61}));
  // One byte short of the 11 the full block needs. The result is a single literal run that fills
  // the space: token 0x90 and nine bytes.
  r = encodeSafe(a, 10);
  EXPECT_EQ(r.status, StatusOutputFull);
  EXPECT_EQ(r.covered, 9);
  Bytes want{0x90};
  want.insert(want.end(), 9, 0x61);
  EXPECT_EQ(r.block, want);
  const Bytes noise = ovktest::randomData(300, 17);
  r = encodeSafe(noise, 300);
  EXPECT_EQ(r.status, StatusOutputFull);
  // The token and two length bytes leave 297 of the 300 bytes for literals; the count is 15 + 255
  // + 27.
  EXPECT_EQ(r.covered, 297);
  ASSERT_EQ(r.block.size(), 300u);
  EXPECT_EQ(r.block[0], 0xF0);
  EXPECT_EQ(r.block[1], 255);
  EXPECT_EQ(r.block[2], 297 - 15 - 255);
  r = encodeSafe(noise, 1);
  EXPECT_EQ(r.status, StatusOutputFull);
  EXPECT_EQ(r.covered, 0);
  // Braces make this a vector of one byte with value 0, the token of an empty run, and not an
  // empty vector.
  EXPECT_EQ(r.block, Bytes{0});
  EXPECT_EQ(encodeSafe(noise, 0).status, StatusBadSize);
  EXPECT_EQ(encodeSafe(noise, -3).status, StatusBadSize);
  // Enough room: the same block as the unchecked encoder.
  for (const Bytes& s : samples()) {
    r = encodeSafe(s, static_cast<std::int32_t>(s.size() + s.size() / 255 + 16));
    EXPECT_EQ(r.status, StatusOk);
    // Checking the capacity must not change a choice the encoder makes, so the blocks are equal
    // byte for byte.
    EXPECT_EQ(r.block, encode(s));
  }
}

// Each capacity from 1 to the bound: nothing written past it, and the block
// decodes (ours and liblz4) to the prefix it claims.
TEST(LZ4, SafeEveryCapacity) {
  const Bytes sources[] = {ovktest::textData(700, 21), ovktest::binaryData(600, 22), ovktest::runData(900, 23),
                           Bytes(800, 0x61), ovktest::textData(70000, 24)};
  for (const Bytes& s : sources) {
    const std::int32_t bound = static_cast<std::int32_t>(s.size() + s.size() / 255 + 16);
    // The 70000-byte source takes steps of 997 once past 40; the short ones go through every
    // capacity.
    const std::int32_t step = s.size() > 10000 ? 997 : 1;
    for (std::int32_t cap = 1; cap <= bound; cap += cap < 40 ? 1 : step) {
      SCOPED_TRACE(cap);
      const SafeResult r = encodeSafe(s, cap);
      ASSERT_TRUE(r.status == StatusOk || r.status == StatusOutputFull);
      // StatusOk and full coverage must come together; a caller can rely on either one to see that
      // nothing is left.
      EXPECT_EQ(r.status == StatusOk, r.covered == static_cast<std::int32_t>(s.size()));
      const Bytes prefix(s.begin(), s.begin() + r.covered);
      // A block of one empty token has no prefix to decode, and the decoders refuse an output
      // capacity of 0.
      if (r.covered == 0) continue;
      // A cut block may end its last match close to the end: liblz4 wants 12
      // bytes of spare room for it.
      const int spare = r.status == StatusOk ? 0 : 12;
      Bytes out(prefix.size() + static_cast<std::size_t>(spare));
      EXPECT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(r.block.data()), reinterpret_cast<char*>(out.data()),
                                    static_cast<int>(r.block.size()), r.covered + spare),
                r.covered);
      out.resize(prefix.size());
      EXPECT_EQ(out, prefix);
      decodeAllModes(r.block, prefix);
    }
  }
}

TEST(LZ4, SafeArgumentErrors) {
  std::vector<std::uint8_t> table(16384, 0xCC);
  const Bytes src(70000, 1);
  GuardedBytes dst(64);
  dst.snapshot();
  std::int32_t sl = 70000, len = 64;
  EXPECT_EQ(ovksEncodeLZ4Safe_8u(src.data(), nullptr, dst.data(), &len, table.data()), StatusNullPointer);
  // The length decides how much of the table is cleared, so with a null length pointer the table
  // must stay untouched.
  EXPECT_EQ(table[0], 0xCC);
  EXPECT_EQ(ovksEncodeLZ4Safe_8u(src.data(), &sl, dst.data(), &len, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4Safe_8u(nullptr, &sl, dst.data(), &len, table.data()), StatusNullPointer);
  EXPECT_EQ(table[16383], 0);  // cleared first, wide entries for this length
  EXPECT_EQ(ovksEncodeLZ4Safe_8u(src.data(), &sl, nullptr, &len, table.data()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeLZ4Safe_8u(src.data(), &sl, dst.data(), nullptr, table.data()), StatusNullPointer);
  std::int32_t zero = 0;
  EXPECT_EQ(ovksEncodeLZ4Safe_8u(src.data(), &zero, dst.data(), &len, table.data()), StatusBadSize);
  len = 0;
  // len holds the capacity, so 0 is refused as a size; the checks below show that the failed calls
  // stored nothing in the lengths.
  EXPECT_EQ(ovksEncodeLZ4Safe_8u(src.data(), &sl, dst.data(), &len, table.data()), StatusBadSize);
  EXPECT_EQ(sl, 70000);
  EXPECT_EQ(len, 0);
  EXPECT_EQ(zero, 0);
  EXPECT_TRUE(dst.unchanged());
}

// Every truncation and random corruptions of real blocks, in all modes and
// at random capacities, stay inside guarded input, output and dictionary.
TEST(LZ4, CorruptBlocksStayInBounds) {
  std::mt19937 rng(99);
  const Bytes sources[] = {ovktest::textData(3000, 3), ovktest::binaryData(2000, 4), ovktest::runData(2500, 5)};
  for (const Bytes& s : sources) {
    const Bytes block = encode(s);
    // Decodes one damaged block in four modes: plain, no dictionary, prefix, and separate
    // dictionary. A result may be any of the listed statuses, as damage can still leave a valid
    // block; what counts is that borders stay intact and lengths stay in range.
    auto run = [&](const Bytes& b) {
      GuardedBytes in(b.size() ? b.size() : 1);
      std::memcpy(in.data(), b.data(), b.size());
      const std::int32_t sl0 = static_cast<std::int32_t>(b.size());
      if (sl0 < 1) return;
      // From 1 byte up to 40 more than the source, drawn once per block so that the four modes
      // share it.
      const std::int32_t cap = 1 + static_cast<std::int32_t>(rng() % (s.size() + 40));
      GuardedBytes dict(300);
      std::memset(dict.data(), 0x42, 300);
      for (int mode = 0; mode < 4; ++mode) {
        // The two modes with history place the output behind 300 bytes, equal to the dictionary
        // size.
        const std::int32_t idx = mode >= 2 ? 300 : 0;
        GuardedBytes out(static_cast<std::size_t>(cap + idx));
        std::int32_t sl = sl0, len = cap;
        StatusCode st;
        if (mode == 0) {
          st = ovksDecodeLZ4_8u(in.data(), sl0, out.data(), &len);
        } else if (mode == 1) {
          st = ovksDecodeLZ4Dict_8u(in.data(), &sl, out.data(), 0, &len, nullptr, 0);
        } else if (mode == 2) {
          // The prefix must be filled here because it is part of the output buffer, which is new
          // for each mode.
          std::memset(out.data(), 0x42, 300);
          st = ovksDecodeLZ4Dict_8u(in.data(), &sl, out.data(), idx, &len, out.data(), 300);
        } else {
          st = ovksDecodeLZ4Dict_8u(in.data(), &sl, out.data(), idx, &len, dict.data(), 300);
        }
        EXPECT_TRUE(st == StatusOk || st == StatusInputExhausted || st == StatusOutputFull ||
                    st == StatusGeneralFailure || st == StatusBadSize);
        EXPECT_TRUE(out.canariesIntact());
        EXPECT_TRUE(in.canariesIntact());
        // Holds for failed calls too: a length is either left as passed in or lowered.
        EXPECT_LE(len, cap);
        EXPECT_LE(sl, sl0);
      }
    };
    // Cuts at every length up to 64 and then in growing steps, 2 at first, which keeps long blocks
    // affordable.
    for (std::size_t cut = 1; cut < block.size(); cut += 1 + cut / 64) run(Bytes(block.begin(), block.begin() + cut));
    for (int i = 0; i < 300; ++i) {
      Bytes b = block;
      const int flips = 1 + static_cast<int>(rng() % 4);
      // The position may repeat and the new byte may equal the old one, so up to four bytes change
      // and now and then none.
      for (int f = 0; f < flips; ++f) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
      run(b);
    }
    for (int i = 0; i < 100; ++i) {
      // Pure noise of 1 to 200 bytes, which reaches tokens and offsets that a slightly damaged
      // real block seldom has.
      Bytes b(1 + rng() % 200);
      for (auto& x : b) x = static_cast<std::uint8_t>(rng());
      run(b);
    }
  }
}

}  // namespace
