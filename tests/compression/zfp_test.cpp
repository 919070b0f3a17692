// Block float coder: streams byte-identical to libzfp's block coder and
// decoded floats bit-identical to its decoder under the four parameters,
// the record's worked examples, padding and budget edges, running out of
// room or stream inside guarded buffers, and the argument checks.
#include <gtest/gtest.h>
#include <zfp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovkdc.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Block = std::vector<float>;  // 64 values, x fastest, then y, then z

// The order is that of the arguments of the set functions of both coders, so a brace list can be
// read as such a call.
struct Params {
  std::int32_t minBits, maxBits, maxPrec, minExp;
};
constexpr Params kDefault{0, 4171, 64, -10740};

// Record memory; offset 1 keeps the record unaligned.
struct Record {
  // 576 bytes of record, one for the offset and eight spare ones behind it. The 0x5A fill makes an
  // uninitialised record recognisable as such, and comparing mem as a whole also shows writes to
  // the bytes around the record.
  std::vector<std::uint8_t> mem = std::vector<std::uint8_t>(577 + 8, 0x5A);
  ZfpState* get() { return reinterpret_cast<ZfpState*>(mem.data() + 1); }
  template <class T>
  T field(std::size_t offset) {
    T v;
    // Copied rather than read through a pointer, because the odd start of the record leaves its
    // fields unaligned.
    std::memcpy(&v, mem.data() + 1 + offset, sizeof v);
    return v;
  }
};

// Blocks of several kinds: wide random magnitudes, smooth fields, sparse,
// one sign, tiny and huge exponents, all zero.
std::vector<Block> testBlocks() {
  // A fixed seed makes the blocks the same on each run with a given standard library. The draws
  // share one generator, so adding or reordering a kind changes the blocks that come after it.
  std::mt19937_64 g(20261219);
  std::vector<Block> out;
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  // The widest kind multiplies values below 1 by up to 2^11, so with exponent 115 magnitudes stay
  // below 2^126, inside the float range. At the other end, exponent -90 reaches down to 2^-102 and
  // lower.
  const int exps[] = {0, -20, 20, -90, 100, 115, -60};  // all finite
  for (int e : exps) {
    for (int kind = 0; kind < 6; ++kind) {
      Block b(64);
      for (int i = 0; i < 64; ++i) {
        // Splits the index into coordinates, i = x + 4y + 16z. The lone value at i = 37 below sits
        // at x = 1, y = 1, z = 2, away from the corners.
        const int x = i & 3, y = (i >> 2) & 3, z = i >> 4;
        float v = 0;
        switch (kind) {
          case 0: v = u(g); break;
          case 1: v = std::sin(0.3f * x + 0.2f * y - 0.5f * z + e); break;
          case 2: v = (g() % 7 == 0) ? u(g) : 0.0f; break;
          case 3: v = std::fabs(u(g)) + 0.5f; break;
          case 4: v = u(g) * std::ldexp(1.0f, static_cast<int>(g() % 24) - 12); break;
          case 5: v = i == 37 ? -0.75f : 0.0f; break;
        }
        b[i] = std::ldexp(v, e);
      }
      out.push_back(b);
    }
  }
  out.push_back(Block(64, 0.0f));
  out.push_back(Block(64, 1.0f));
  Block big(64);
  // Alternating signs near the largest float: the factor falls from 1 at i = 0 to 1 - 63/128,
  // about 0.51, at i = 63, so the values stay finite while neighbours differ by almost the full
  // range.
  for (int i = 0; i < 64; ++i) big[i] = (i % 2 ? -1 : 1) * 3.4028234e38f * (1.0f - i / 128.0f);
  out.push_back(big);
  out.push_back(Block(64, 0.0f));
  return out;
}

struct Encoded {
  Bytes bytes;
  // Running totals, not sizes of single blocks: with a fixed rate of 64 the entries are 64, 128,
  // 192 and so on. The truncation test uses them to tell which blocks a shortened stream still
  // holds.
  std::vector<std::int64_t> bitsAfter;  // bit size after each block
  StatusCode status = StatusOk;
};

// The default room of 65536 bytes is ample: the 46 test blocks at 4171 bits each need just under
// 24000 bytes. If a block fails, the result comes back at once with that status, the totals so far
// and no bytes.
Encoded encodeOurs(const std::vector<Block>& blocks, const Params& p, std::size_t room = 1 << 16) {
  Encoded e;
  Record r;
  Bytes buf(room);
  EXPECT_EQ(ovksEncodeZfpInit_32f(buf.data(), static_cast<std::int32_t>(room), r.get()), StatusOk);
  EXPECT_EQ(ovksEncodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, r.get()), StatusOk);
  for (const Block& b : blocks) {
    e.status = ovksEncodeZfp444_32f(b.data(), 16, 64, r.get());
    if (e.status != StatusOk) return e;
    std::int64_t bits = -1;
    EXPECT_EQ(ovksEncodeZfpGetCompressedBitSize_32f(r.get(), &bits), StatusOk);
    e.bitsAfter.push_back(bits);
  }
  // The flush has to come before the size is read, since bits still held in the record reach the
  // buffer here.
  e.status = ovksEncodeZfpFlush_32f(r.get());
  std::int64_t size = -1;
  EXPECT_EQ(ovksEncodeZfpGetCompressedSizeLong_32f(r.get(), &size), StatusOk);
  e.bytes.assign(buf.begin(), buf.begin() + size);
  return e;
}

// The reference reads a minimum exponent below -1074 as its lossless mode;
// for blocks of floats -1074 already codes every plane, as ours does.
zfp_stream* refStream(bitstream* bs, const Params& p) {
  // The caller owns both objects and must close the zfp stream and the bit stream separately;
  // closing the first does not free the second.
  zfp_stream* zs = zfp_stream_open(bs);
  EXPECT_TRUE(zfp_stream_set_params(zs, static_cast<unsigned>(p.minBits), static_cast<unsigned>(p.maxBits),
                                    static_cast<unsigned>(p.maxPrec), p.minExp < -1074 ? -1074 : p.minExp));
  return zs;
}

Bytes encodeRef(const std::vector<Block>& blocks, const Params& p) {
  std::vector<std::uint64_t> words(1 << 13);
  bitstream* bs = stream_open(words.data(), words.size() * 8);
  zfp_stream* zs = refStream(bs, p);
  // The reference counts its strides in floats, 1, 4 and 16, while the library under test takes
  // bytes. 4 and 16 floats are the 16 and 64 passed there, so both read the same layout.
  for (const Block& b : blocks) zfp_encode_block_strided_float_3(zs, b.data(), 1, 4, 16);
  zfp_stream_flush(zs);
  // Has to be read after the flush, to include the last bits, and before the close, which destroys
  // the stream object.
  const std::size_t size = zfp_stream_compressed_size(zs);
  zfp_stream_close(zs);
  stream_close(bs);
  Bytes out(size);
  std::memcpy(out.data(), words.data(), size);
  return out;
}

std::vector<Block> decodeRef(const Bytes& stream, std::size_t count, const Params& p) {
  // Whole 64-bit words with at least one zero word behind the data, so the reference can read
  // ahead at the end. A stream of 24 bytes gets 24 / 8 + 2 = 5 words.
  std::vector<std::uint64_t> words(stream.size() / 8 + 2, 0);
  std::memcpy(words.data(), stream.data(), stream.size());
  bitstream* bs = stream_open(words.data(), words.size() * 8);
  zfp_stream* zs = refStream(bs, p);
  std::vector<Block> out(count, Block(64));
  for (Block& b : out) zfp_decode_block_strided_float_3(zs, b.data(), 1, 4, 16);
  zfp_stream_close(zs);
  stream_close(bs);
  return out;
}

// The decoder is told the exact stream length and must return StatusOk for all the blocks asked
// for, so it is meant for complete streams. The truncation test runs its own loop instead.
std::vector<Block> decodeOurs(const Bytes& stream, std::size_t count, const Params& p) {
  Record r;
  EXPECT_EQ(ovksDecodeZfpInit_32f(stream.data(), static_cast<std::int32_t>(stream.size()), r.get()), StatusOk);
  EXPECT_EQ(ovksDecodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, r.get()), StatusOk);
  std::vector<Block> out(count, Block(64));
  for (Block& b : out) EXPECT_EQ(ovksDecodeZfp444_32f(r.get(), b.data(), 16, 64), StatusOk);
  return out;
}

// Compares representations, not values: 0.0 and -0.0 count as different, and equal NaN patterns
// count as the same, which == on floats would judge the other way round.
bool sameBits(const Block& a, const Block& b) { return std::memcmp(a.data(), b.data(), 64 * sizeof(float)) == 0; }

// Equal minBits and maxBits give a fixed rate: {64, 64} spends 64 bits on each block, 368 bytes
// for the 46 test blocks. {9, 9} leaves no bits after the 9-bit block header, and {0, 10} leaves
// one.
const Params kParamTable[] = {
    kDefault,
    // fixed rates
    {64, 64, 64, -1074},
    {100, 100, 64, -1074},
    {512, 512, 64, -1074},
    {1024, 1024, 64, -1074},
    {2048, 2048, 64, -1074},
    // fixed precisions
    {1, 4171, 1, -1074},
    {1, 4171, 8, -1074},
    {1, 4171, 17, -1074},
    {1, 4171, 32, -1074},
    {1, 4171, 40, -1074},
    // accuracies (minExp of 1e-3, 1e-6, 0.5)
    {1, 4171, 64, -10},
    {1, 4171, 64, -20},
    {1, 4171, 64, -1},
    // mixed: a budget with padding and a plane limit
    {300, 700, 20, -30},
    {0, 10, 64, -1074},
    {9, 9, 64, -1074},
};

TEST(Zfp, StreamsAndDecodesMatchTheReferenceCoder) {
  const std::vector<Block> blocks = testBlocks();
  for (const Params& p : kParamTable) {
    SCOPED_TRACE(::testing::Message() << "params " << p.minBits << " " << p.maxBits << " " << p.maxPrec << " "
                                      << p.minExp);
    const Encoded ours = encodeOurs(blocks, p);
    ASSERT_EQ(ours.status, StatusOk);
    const Bytes ref = encodeRef(blocks, p);
    // The reference flushes to whole bytes, ours to a whole word.
    ASSERT_EQ(ours.bytes.size(), (ref.size() + 7) / 8 * 8);
    EXPECT_TRUE(std::equal(ref.begin(), ref.end(), ours.bytes.begin()));
    EXPECT_TRUE(std::all_of(ours.bytes.begin() + ref.size(), ours.bytes.end(), [](std::uint8_t b) { return b == 0; }));
    // Both decoders read the stream of the tested encoder. It was just shown to agree with the
    // reference stream, so a mismatch below comes from the decoding side.
    const auto want = decodeRef(ours.bytes, blocks.size(), p);
    const auto got = decodeOurs(ours.bytes, blocks.size(), p);
    for (std::size_t i = 0; i < blocks.size(); ++i) EXPECT_TRUE(sameBits(got[i], want[i])) << "block " << i;
  }
}

TEST(Zfp, RecordDefaultsSizesAndFlush) {
  for (auto getSize : {ovksEncodeZfpGetStateSize_32f, ovksDecodeZfpGetStateSize_32f}) {
    std::int32_t size = 0;
    EXPECT_EQ(getSize(&size), StatusOk);
    EXPECT_EQ(size, 576);
  }
  Record r;
  Bytes buf(64);
  ASSERT_EQ(ovksEncodeZfpInit_32f(buf.data(), 64, r.get()), StatusOk);
  // The fields are read at fixed offsets: the identifier at 0, maxBits at 8 and minExp at 16.
  // Initialisation alone must already give the values of kDefault, without a call to the set
  // function.
  EXPECT_EQ(r.field<std::uint32_t>(0), 0x4B617398u);
  EXPECT_EQ(r.field<std::int32_t>(8), 4171);
  EXPECT_EQ(r.field<std::int32_t>(16), -10740);
  std::int64_t bits = -1;
  std::int32_t bytes = -1;
  EXPECT_EQ(ovksEncodeZfpGetCompressedBitSize_32f(r.get(), &bits), StatusOk);
  EXPECT_EQ(bits, 0);
  // With no bits pending the flush adds nothing, so the size stays 0. After the zero block below,
  // a single pending bit is enough to make it a whole 8-byte word.
  EXPECT_EQ(ovksEncodeZfpFlush_32f(r.get()), StatusOk);
  EXPECT_EQ(ovksEncodeZfpGetCompressedSize_32f(r.get(), &bytes), StatusOk);
  EXPECT_EQ(bytes, 0);
  const Block zero(64, 0.0f);
  ASSERT_EQ(ovksEncodeZfp444_32f(zero.data(), 16, 64, r.get()), StatusOk);
  EXPECT_EQ(ovksEncodeZfpGetCompressedBitSize_32f(r.get(), &bits), StatusOk);
  EXPECT_EQ(bits, 1);
  EXPECT_EQ(ovksEncodeZfpFlush_32f(r.get()), StatusOk);
  EXPECT_EQ(ovksEncodeZfpGetCompressedSize_32f(r.get(), &bytes), StatusOk);
  EXPECT_EQ(bytes, 8);

  // A 5-byte buffer has no room for a word: the flush stores one byte.
  ovktest::GuardedBytes small(5);
  ASSERT_EQ(ovksEncodeZfpInit_32f(small.data(), 5, r.get()), StatusOk);
  ASSERT_EQ(ovksEncodeZfp444_32f(zero.data(), 16, 64, r.get()), StatusOk);
  EXPECT_EQ(ovksEncodeZfpFlush_32f(r.get()), StatusOk);
  EXPECT_EQ(ovksEncodeZfpGetCompressedSize_32f(r.get(), &bytes), StatusOk);
  EXPECT_EQ(bytes, 1);

  // The safe end: the block budget in whole words before the end.
  ASSERT_EQ(ovksEncodeZfpInit_32f(buf.data(), 64, r.get()), StatusOk);
  const auto end = r.field<std::uintptr_t>(48);
  // The default budget of 4171 bits needs 66 words of 64 bits, which is 528 bytes. That is more
  // than the 64-byte buffer, so this safe end lies before the start of the buffer; the addresses
  // are compared as integers.
  EXPECT_EQ(r.field<std::uintptr_t>(56), end - 528);
  ASSERT_EQ(ovksEncodeZfpSet_32f(0, 64, 64, -1074, r.get()), StatusOk);
  EXPECT_EQ(r.field<std::uintptr_t>(56), end - 8);
  // One bit more than a word needs a second word, so the distance doubles from 8 to 16 bytes. This
  // shows that the budget is rounded up, not down.
  ASSERT_EQ(ovksEncodeZfpSet_32f(0, 65, 64, -1074, r.get()), StatusOk);
  EXPECT_EQ(r.field<std::uintptr_t>(56), end - 16);

  // The expected exponent is the largest power of two not above the accuracy: 2^-10 is about
  // 0.00098, just below 1e-3. Zero, negative and NaN accuracies give the default -10740. 1e-310 is
  // subnormal, its exponent field is 0, and 0 - 1023 gives -1023.
  const struct {
    double accuracy;
    std::int32_t minExp;
  } acc[] = {{1e-3, -10}, {0.5, -1}, {1.0, 0}, {0.0, -10740}, {-1.0, -10740}, {NAN, -10740}, {1e-310, -1023}};
  for (const auto& a : acc) {
    ASSERT_EQ(ovksDecodeZfpSetAccuracy_32f(a.accuracy, r.get()), StatusOk);
    EXPECT_EQ(r.field<std::int32_t>(16), a.minExp) << a.accuracy;
    // 65 is the budget set a few lines earlier, so setting an accuracy must leave maxBits alone.
    // The record was initialised by the encoder, and the decoder's setter accepts it.
    EXPECT_EQ(r.field<std::int32_t>(8), 65);
  }
}

// Reads the first n bits of a stream, first bit first.
std::vector<int> firstBits(const Bytes& s, int n) {
  std::vector<int> out;
  // Bits are numbered from the low end of each byte: bit 8 of the stream is the lowest bit of
  // s[1]. The stream must hold at least n bits, as nothing is checked here.
  for (int i = 0; i < n; ++i) out.push_back((s[i / 8] >> (i % 8)) & 1);
  return out;
}

TEST(Zfp, BlockLayoutEdges) {
  // Largest magnitude 1.0: exponent 1, header value 257.
  const Encoded one = encodeOurs({Block(64, 1.0f)}, kDefault);
  // The header value is 2 * (exponent + 127) + 1 = 2 * 128 + 1 = 257, which is 256 + 1. Written
  // low bit first it is a one, seven zeros and a one; the leading one also marks the block as not
  // all zero.
  EXPECT_EQ(firstBits(one.bytes, 9), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_TRUE(sameBits(decodeOurs(one.bytes, 1, kDefault)[0], Block(64, 1.0f)));

  Block ramp(64);
  // The largest value is 63.25, which lies below 2^6, so the block exponent is 6. With a minimum
  // exponent of 15 the number of planes in three dimensions is 6 - 15 + 8 = -1, so none is left to
  // code.
  for (int i = 0; i < 64; ++i) ramp[i] = 0.25f + i;
  // No plane to code: one 0 bit, like an all-zero block.
  for (const Params& p : {Params{0, 4171, 0, -1074}, Params{0, 4171, 64, 7 + 8}}) {
    const Encoded e = encodeOurs({ramp}, p);
    EXPECT_EQ(e.bitsAfter, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(sameBits(decodeOurs(e.bytes, 1, p)[0], Block(64, 0.0f)));
  }
  // Padding: minBits 100 on a zero block, and minBits above maxBits.
  EXPECT_EQ(encodeOurs({Block(64, 0.0f)}, {100, 4171, 64, -1074}).bitsAfter, (std::vector<std::int64_t>{100}));
  const Params over{200, 50, 64, -1074};
  const Encoded padded = encodeOurs({ramp, Block(64, 0.0f), ramp}, over);
  // minBits wins over the smaller maxBits: each block, zero or not, ends up 200 bits long.
  EXPECT_EQ(padded.bitsAfter, (std::vector<std::int64_t>{200, 400, 600}));
  // A budget of 9 bits or less leaves the header only.
  for (std::int32_t maxBits : {9, 5, 0, -40}) {
    const Params p{0, maxBits, 64, -1074};
    const Encoded e = encodeOurs({ramp, ramp}, p);
    // The header is written whole even for a budget of 0 or below, so two blocks always end at 9
    // and 18 bits.
    EXPECT_EQ(e.bitsAfter, (std::vector<std::int64_t>{9, 18})) << maxBits;
    const auto d = decodeOurs(e.bytes, 2, p);
    // Looking at the second block also checks the position: the decoder finds it only if it
    // consumed the same 9 bits for the first one as the encoder wrote.
    EXPECT_TRUE(sameBits(d[1], Block(64, 0.0f)));
  }
  // Fixed rate 64 with zero blocks between, budgets ending inside zero runs.
  const Params rate{64, 64, 64, -1074};
  Block sparse(64, 0.0f);
  // The two nonzero values sit at opposite corners of the block and have opposite signs, with
  // zeros everywhere between them.
  sparse[0] = 1.0f;
  sparse[63] = -1.0f;
  const std::vector<Block> seq = {ramp, Block(64, 0.0f), sparse, Block(64, 0.0f), sparse, ramp};
  const Encoded fr = encodeOurs(seq, rate);
  EXPECT_EQ(fr.bitsAfter, (std::vector<std::int64_t>{64, 128, 192, 256, 320, 384}));
  const auto want = decodeRef(fr.bytes, seq.size(), rate);
  const auto got = decodeOurs(fr.bytes, seq.size(), rate);
  for (std::size_t i = 0; i < seq.size(); ++i) EXPECT_TRUE(sameBits(got[i], want[i])) << i;

  // Magnitudes below 2^-97 decode to zeros; [2^-97, 2^-96) with scale 2^-126.
  const Encoded tiny = encodeOurs({Block(64, std::ldexp(1.0f, -100)), Block(64, std::ldexp(1.5f, -97))}, kDefault);
  const auto t = decodeOurs(tiny.bytes, 2, kDefault);
  EXPECT_TRUE(sameBits(t[0], Block(64, 0.0f)));
  // The scale is 2^(exponent - 30). For 1.5 * 2^-97 the exponent is -96 and the scale 2^-126, the
  // smallest normal float, so the value returns exactly. For 2^-100 the exponent is -99 and the
  // scale would be 2^-129, below the normal range, hence the zeros above.
  EXPECT_EQ(t[1][0], std::ldexp(1.5f, -97));
}

TEST(Zfp, NegativeStepsAndNonFiniteBlocks) {
  // Rows and planes stored in reverse order.
  const std::vector<Block> blocks = testBlocks();
  // Block 3 is the first one-sign block, with values between 0.5 and 1.5 and exponent 0, so no
  // value is zero and a swapped row or plane would show.
  const Block& b = blocks[3];
  std::vector<float> rev(64);
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) rev[16 * (3 - z) + 4 * (3 - y) + x] = b[16 * z + 4 * y + x];
  Record r;
  Bytes buf(4096);
  ASSERT_EQ(ovksEncodeZfpInit_32f(buf.data(), 4096, r.get()), StatusOk);
  // Element 60 is the start of the last row in the last plane. The steps are in bytes: -16 goes
  // back one row of four floats, -64 one plane of sixteen. Walking rev this way visits the values
  // in the order of b, so the stream must equal the forward one.
  ASSERT_EQ(ovksEncodeZfp444_32f(rev.data() + 60, -16, -64, r.get()), StatusOk);
  ASSERT_EQ(ovksEncodeZfpFlush_32f(r.get()), StatusOk);
  std::int32_t size = 0;
  ASSERT_EQ(ovksEncodeZfpGetCompressedSize_32f(r.get(), &size), StatusOk);
  const Encoded fwd = encodeOurs({b}, kDefault);
  ASSERT_EQ(static_cast<std::size_t>(size), fwd.bytes.size());
  EXPECT_TRUE(std::equal(fwd.bytes.begin(), fwd.bytes.end(), buf.begin()));
  ASSERT_EQ(ovksDecodeZfpInit_32f(buf.data(), size, r.get()), StatusOk);
  std::vector<float> out(64);
  ASSERT_EQ(ovksDecodeZfp444_32f(r.get(), out.data() + 60, -16, -64), StatusOk);
  const Block want = decodeOurs(fwd.bytes, 1, kDefault)[0];
  for (int z = 0; z < 4; ++z)
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(out[16 * (3 - z) + 4 * (3 - y) + x], want[16 * z + 4 * y + x]);

  // Infinities and NaNs code and decode without fault.
  Block odd(64, 1.0f);
  odd[5] = INFINITY;
  odd[9] = -NAN;
  const Encoded e = encodeOurs({odd, Block(64, 2.0f)}, kDefault);
  ASSERT_EQ(e.status, StatusOk);
  // No expectation is set for the values of the odd block itself. What counts is that the ordinary
  // block after it decodes exactly, which requires encoder and decoder to agree on the length of
  // the odd one.
  EXPECT_EQ(decodeOurs(e.bytes, 2, kDefault)[1], Block(64, 2.0f));
}

TEST(Zfp, RunningOutOfRoomAndStream) {
  const std::vector<Block> blocks = testBlocks();
  // The last two have a minBits above maxBits, so their blocks are mostly padding. Running out of
  // room or stream then also happens inside the padding, not just inside coded planes.
  const Params cases[] = {kDefault, {512, 512, 64, -1074}, {3000, 200, 64, -1074}, {40, -16, 64, -1074}};
  for (const Params& p : cases) {
    const Encoded full = encodeOurs(blocks, p);
    ASSERT_EQ(full.status, StatusOk);
    // Every buffer shorter than the stream: StatusNoRoom, no byte outside,
    // and the whole words stored equal the stream's.
    for (std::size_t room = 1; room < full.bytes.size(); room += (room < 80 ? 1 : 37)) {
      ovktest::GuardedBytes buf(room);
      Record r;
      ASSERT_EQ(ovksEncodeZfpInitLong_32f(buf.data(), static_cast<std::int64_t>(room), r.get()), StatusOk);
      ASSERT_EQ(ovksEncodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, r.get()), StatusOk);
      StatusCode st = StatusOk;
      for (const Block& b : blocks)
        if ((st = ovksEncodeZfp444_32f(b.data(), 16, 64, r.get())) != StatusOk) break;
      // The blocks may all be accepted while their last bits are still pending, in which case the
      // missing room has to show up here at the latest. After a failed block the flush is skipped,
      // so that its status is not overwritten.
      if (st == StatusOk) st = ovksEncodeZfpFlush_32f(r.get());
      EXPECT_EQ(st, StatusNoRoom) << room;
      EXPECT_TRUE(buf.canariesIntact());
      std::int64_t stored = 0;
      ASSERT_EQ(ovksEncodeZfpGetCompressedSizeLong_32f(r.get(), &stored), StatusOk);
      ASSERT_LE(static_cast<std::size_t>(stored), room);
      EXPECT_TRUE(std::equal(buf.data(), buf.data() + stored, full.bytes.begin())) << room;
    }
    // Every stream cut short: the blocks it still holds decode, the block
    // it cuts gives StatusNoRoom and leaves a nonzero block's destination.
    for (std::size_t len = 1; len < full.bytes.size(); len += (len < 80 ? 1 : 29)) {
      ovktest::GuardedBytes src(len);
      std::memcpy(src.data(), full.bytes.data(), len);
      Record r;
      ASSERT_EQ(ovksDecodeZfpInit_32f(src.data(), static_cast<std::int32_t>(len), r.get()), StatusOk);
      ASSERT_EQ(ovksDecodeZfpSet_32f(p.minBits, p.maxBits, p.maxPrec, p.minExp, r.get()), StatusOk);
      std::size_t i = 0;
      StatusCode st = StatusOk;
      Block out(64);
      for (; i < blocks.size(); ++i) {
        // Refilled before each block, so that an untouched destination can be told from one that
        // still holds the previous block.
        std::fill(out.begin(), out.end(), 7.0f);
        if ((st = ovksDecodeZfp444_32f(r.get(), out.data(), 16, 64)) != StatusOk) break;
      }
      std::size_t cut = 0;  // the first block the stream does not hold whole
      while (cut < blocks.size() && full.bitsAfter[cut] <= static_cast<std::int64_t>(8 * len)) ++cut;
      ASSERT_EQ(i, cut) << len;
      // The full stream ends in a whole word, so a cut may remove nothing but the filling behind
      // the last block. All blocks then decode and there is no failure to look at.
      if (cut == blocks.size()) continue;
      EXPECT_EQ(st, StatusNoRoom);
      const bool zeroBlock = std::all_of(blocks[i].begin(), blocks[i].end(), [](float v) { return v == 0; });
      if (!zeroBlock) {
        EXPECT_EQ(out, Block(64, 7.0f)) << len;
      }
    }
  }
}

TEST(Zfp, ArgumentChecks) {
  Record r;
  Bytes buf(64);
  float block[64] = {};
  // The value 11 is a marker: the failing queries below must leave both outputs as they are, which
  // is checked after them.
  std::int32_t s32 = 11;
  std::int64_t s64 = 11;
  EXPECT_EQ(ovksEncodeZfpGetStateSize_32f(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeZfpGetStateSize_32f(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfpInit_32f(nullptr, 64, r.get()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfpInit_32f(buf.data(), 64, nullptr), StatusNullPointer);
  // A null buffer together with a size of 0 must give the null pointer status, so the pointer
  // check comes before the size check.
  EXPECT_EQ(ovksDecodeZfpInit_32f(nullptr, 0, r.get()), StatusNullPointer);
  // Snapshot of the still uninitialised record. Neither a bad size, a wrong identifier nor a null
  // pointer may change a byte of it, and it is compared after each of these groups.
  const auto before = r.mem;
  EXPECT_EQ(ovksEncodeZfpInit_32f(buf.data(), 0, r.get()), StatusBadSize);
  EXPECT_EQ(ovksDecodeZfpInit_32f(buf.data(), -1, r.get()), StatusBadSize);
  EXPECT_EQ(ovksEncodeZfpInitLong_32f(buf.data(), 0, r.get()), StatusBadSize);
  EXPECT_EQ(ovksDecodeZfpInitLong_32f(buf.data(), -5, r.get()), StatusBadSize);
  EXPECT_EQ(r.mem, before);
  // A record never initialised has the wrong identifier.
  EXPECT_EQ(ovksEncodeZfpSet_32f(0, 64, 64, 0, r.get()), StatusSpecMismatch);
  EXPECT_EQ(ovksDecodeZfpSet_32f(0, 64, 64, 0, r.get()), StatusSpecMismatch);
  EXPECT_EQ(ovksEncodeZfpSetAccuracy_32f(1, r.get()), StatusSpecMismatch);
  EXPECT_EQ(ovksDecodeZfpSetAccuracy_32f(1, r.get()), StatusSpecMismatch);
  EXPECT_EQ(ovksEncodeZfpGetCompressedSize_32f(r.get(), &s32), StatusSpecMismatch);
  EXPECT_EQ(ovksEncodeZfpGetCompressedSizeLong_32f(r.get(), &s64), StatusSpecMismatch);
  EXPECT_EQ(ovksEncodeZfpGetCompressedBitSize_32f(r.get(), &s64), StatusSpecMismatch);
  EXPECT_EQ(ovksDecodeZfpGetDecompressedSize_32f(r.get(), &s32), StatusSpecMismatch);
  EXPECT_EQ(ovksDecodeZfpGetDecompressedSizeLong_32f(r.get(), &s64), StatusSpecMismatch);
  EXPECT_EQ(ovksEncodeZfpFlush_32f(r.get()), StatusSpecMismatch);
  // The remaining arguments are valid here, so the identifier is the one thing that can cause the
  // refusal.
  EXPECT_EQ(ovksEncodeZfp444_32f(block, 16, 64, r.get()), StatusSpecMismatch);
  EXPECT_EQ(ovksDecodeZfp444_32f(r.get(), block, 16, 64), StatusSpecMismatch);
  EXPECT_EQ(s32, 11);
  EXPECT_EQ(s64, 11);
  EXPECT_EQ(r.mem, before);
  EXPECT_EQ(ovksEncodeZfpSet_32f(0, 64, 64, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeZfpSet_32f(0, 64, 64, 0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfpSetAccuracy_32f(1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeZfpSetAccuracy_32f(1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfpGetCompressedSize_32f(nullptr, &s32), StatusNullPointer);
  // The record is still uninitialised, yet the expected status is the null pointer one: a missing
  // output pointer is reported ahead of a wrong identifier.
  EXPECT_EQ(ovksEncodeZfpGetCompressedSize_32f(r.get(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfpGetCompressedSizeLong_32f(r.get(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfpGetCompressedBitSize_32f(r.get(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeZfpGetDecompressedSize_32f(nullptr, &s32), StatusNullPointer);
  EXPECT_EQ(ovksDecodeZfpGetDecompressedSizeLong_32f(r.get(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfpFlush_32f(nullptr), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfp444_32f(nullptr, 16, 64, r.get()), StatusNullPointer);
  EXPECT_EQ(ovksEncodeZfp444_32f(block, 16, 64, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDecodeZfp444_32f(r.get(), nullptr, 16, 64), StatusNullPointer);
  EXPECT_EQ(ovksDecodeZfp444_32f(nullptr, block, 16, 64), StatusNullPointer);
  EXPECT_EQ(r.mem, before);
}

}  // namespace
