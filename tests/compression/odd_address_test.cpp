// Compression entries at odd addresses: sources, destinations, checksum
// values, hash tables, work buffers and the records the header allows at any
// address, each at its own byte offset from a 64-byte boundary, give the
// statuses and bytes of the aligned call (length and index outputs stay
// aligned to their type).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/odd_args.h"
#include "ovkdc.h"

namespace {

using ovktest::OddBlock;
using Bytes = std::vector<std::uint8_t>;

// Compressible input: short repeats, runs and a drifting byte sequence.
constexpr std::size_t kSrcLen = 3001;
// The content depends on the index alone, so every offset gets identical input. Each stretch of
// 300 opens with 40 bytes of 'a'. After that, i = 40 gives 40 % 37 = 3, below 20, hence 40 % 11 =
// 7, while i = 60 gives 23 and so 420 >> 3 = 52.
Bytes sourceBytes() {
  Bytes b(kSrcLen);
  for (std::size_t i = 0; i < kSrcLen; ++i)
    b[i] = static_cast<std::uint8_t>(i % 300 < 40 ? 'a' : (i % 37 < 20 ? i % 11 : (i * 7) >> 3));
  return b;
}

// Builds a new block on each call, so a case that damaged its source could not affect the next
// one.
OddBlock sourceAt(std::size_t off) {
  OddBlock src(kSrcLen, off);
  const Bytes b = sourceBytes();
  std::memcpy(src.get(), b.data(), b.size());
  return src;
}

// Goes through memcpy because the block may start at an address that is not aligned for T, where a
// plain dereference is undefined. The block must hold at least sizeof(T) bytes.
template <class T>
T load(OddBlock& b) {
  T v;
  std::memcpy(&v, b.get(), sizeof(T));
  return v;
}

// The counterpart of load, with the same reason for memcpy.
template <class T>
void store(OddBlock& b, T v) {
  std::memcpy(b.get(), &v, sizeof(T));
}

// Appends statuses and the bytes of blocks to one record of the call.
struct Trace {
  // Everything observed in one run, in call order. Addresses must stay out of it, because they
  // differ between offsets and would make equal results compare unequal.
  Bytes all;
  // Errors fail the case: it must reach every entry.
  Trace& status(StatusCode s) {
    EXPECT_GE(s, 0) << "status";
    // The status goes in as four bytes, lowest first. Non-negative statuses other than StatusOk
    // pass the check above, but they must still be the same at every offset.
    for (int i = 0; i < 4; ++i) all.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(s) >> (8 * i)));
    return *this;
  }
  // Takes the whole block and not just the length a call reported, so a stray write elsewhere in
  // it shows up too. The block is passed by reference, so in a chain its bytes are read after the
  // preceding call has filled it.
  Trace& bytes(const OddBlock& b) {
    const Bytes v = b.bytes();
    all.insert(all.end(), v.begin(), v.end());
    return *this;
  }
};

// The shifts rotate with off, so over the eight runs each block visits every offset from 0 to 7,
// while blocks with different shifts never share one. With off = 6 the source is at 6 and the four
// values at 7, 0, 1 and 3.
Bytes checksums(std::size_t off) {
  OddBlock src = sourceAt(off);
  OddBlock crc(4, (off + 1) % 8), adler(4, (off + 2) % 8), crcc(4, (off + 3) % 8), bz2(4, (off + 5) % 8);
  // The start values must be stored before the calls, since each value goes in through the same
  // pointer that brings the result back. Adler-32 starts from 1, and the bzip2 CRC from all ones.
  store<std::uint32_t>(crc, 0);
  store<std::uint32_t>(adler, 1);
  store<std::uint32_t>(crcc, 0);
  store<std::uint32_t>(bz2, 0xFFFFFFFFu);
  Trace t;
  t.status(ovksCRC32_8u(src.get(), kSrcLen, crc.as<std::uint32_t>()))
      .status(ovksAdler32_8u(src.get(), kSrcLen, adler.as<std::uint32_t>()))
      .status(ovksCRC32C_8u(src.get(), kSrcLen, crcc.as<std::uint32_t>()))
      .status(ovksCRC32_BZ2_8u(src.get(), kSrcLen, bz2.as<std::uint32_t>()));
  return t.bytes(crc).bytes(adler).bytes(crcc).bytes(bz2).all;
}

// Every LZ4 encoder, then the block decoded without and with history.
Bytes lz4(std::size_t off) {
  OddBlock src = sourceAt(off);
  // LZ4's worst case for data that does not compress: 3001 + 11 + 16 = 3028 bytes.
  const std::size_t cap = kSrcLen + kSrcLen / 255 + 16;
  std::int32_t tableBytes = 0, head = 0, chain = 0;
  ovksEncodeLZ4HashTableGetSize_8u(&tableBytes);
  ovksEncodeLZ4HCHashTableGetSize_8u(&head, &chain);
  OddBlock table(static_cast<std::size_t>(tableBytes), (off + 1) % 8), dst(cap, (off + 2) % 8),
      len(4, 0), back(kSrcLen + 200, (off + 5) % 8), headTable(static_cast<std::size_t>(head), (off + 6) % 8),
      chainTable(static_cast<std::size_t>(chain), (off + 7) % 8), srcLen(4, 0);
  Trace t;
  t.status(ovksEncodeLZ4_8u(src.get(), kSrcLen, dst.get(), len.as<std::int32_t>(), table.get())).bytes(dst).bytes(len);
  t.status(ovksEncodeLZ4Fast_8u(src.get(), kSrcLen, dst.get(), len.as<std::int32_t>(), table.get(), 3))
      .bytes(dst)
      .bytes(len);
  store<std::int32_t>(srcLen, kSrcLen);
  // Gives this encoder 1000 bytes instead of the full 3028, so that the limit matters. The source
  // length is passed by pointer as well and therefore traced.
  store<std::int32_t>(len, 1000);
  t.status(ovksEncodeLZ4Safe_8u(src.get(), srcLen.as<std::int32_t>(), dst.get(), len.as<std::int32_t>(), table.get()))
      .bytes(dst)
      .bytes(len)
      .bytes(srcLen);
  t.status(ovksEncodeLZ4DictHashTableInit_8u(table.get(), kSrcLen));
  // The first 200 source bytes become the dictionary, which leaves 2801 to encode. The table is
  // initialised and loaded first, because the encoder finds dictionary matches through it.
  t.status(ovksEncodeLZ4LoadDict_8u(table.get(), src.get(), 200));
  t.status(ovksEncodeLZ4Dict_8u(src.get() + 200, 200, kSrcLen - 200, dst.get(), len.as<std::int32_t>(), table.get(),
                                src.get(), 200))
      .bytes(dst)
      .bytes(len);
  // The order must be head table, then chain table, as the sizes were returned above.
  std::uint8_t* tables[2] = {headTable.get(), chainTable.get()};
  t.status(ovksEncodeLZ4HCHashTableInit_8u(tables));
  // Both lengths were in and out arguments of earlier calls, so they are set again. The stream
  // written next replaces the earlier ones in dst and is the one both decoders read.
  store<std::int32_t>(srcLen, kSrcLen);
  store<std::int32_t>(len, static_cast<std::int32_t>(cap));
  t.status(ovksEncodeLZ4HC_8u(src.get(), 0, srcLen.as<std::int32_t>(), dst.get(), len.as<std::int32_t>(), tables,
                              nullptr, 0, 9))
      .bytes(dst)
      .bytes(len);
  // Saved now because the same variable is about to become the decoder's output room.
  const std::int32_t blockLen = load<std::int32_t>(len);
  store<std::int32_t>(len, kSrcLen + 64);
  t.status(ovksDecodeLZ4_8u(dst.get(), blockLen, back.get(), len.as<std::int32_t>())).bytes(back).bytes(len);
  // With the first 100 source bytes as a separate dictionary before the
  // output.
  store<std::int32_t>(srcLen, blockLen);
  store<std::int32_t>(len, kSrcLen + 64);
  // The output starts at index 100 of back, whose 3201 bytes cover 100 plus the room of 3065.
  t.status(ovksDecodeLZ4Dict_8u(dst.get(), srcLen.as<std::int32_t>(), back.get(), 100, len.as<std::int32_t>(),
                                src.get(), 100))
      .bytes(back)
      .bytes(len);
  return t.all;
}

Bytes lzo(std::size_t off) {
  OddBlock src = sourceAt(off);
  const std::size_t cap = kSrcLen + kSrcLen / 128 + 16;
  Trace t;
  // The state size depends on the method, so every block is created afresh for each one.
  for (LzoMethod m : {LzoMethodStandard, LzoMethodFast}) {
    std::uint32_t stateBytes = 0;
    ovksEncodeLZOGetSize(m, kSrcLen, &stateBytes);
    OddBlock state(stateBytes, (off + 1) % 8), dst(cap, (off + 2) % 8), len(4, 0),
        back(kSrcLen, (off + 5) % 8);
    t.status(ovksEncodeLZOInit_8u(m, kSrcLen, reinterpret_cast<LzoEncodeState*>(state.get())));
    // Goes in as the capacity of dst and comes back as the stream length.
    store<std::uint32_t>(len, static_cast<std::uint32_t>(cap));
    t.status(ovksEncodeLZO_8u(src.get(), kSrcLen, dst.get(), len.as<std::uint32_t>(),
                              reinterpret_cast<LzoEncodeState*>(state.get())))
        .bytes(dst)
        .bytes(len);
    const std::uint32_t streamLen = load<std::uint32_t>(len);
    // The room is exactly the source length, which is also the size of back, so there is no slack
    // for extra output.
    store<std::uint32_t>(len, kSrcLen);
    t.status(ovksDecodeLZOSafe_8u(dst.get(), streamLen, back.get(), len.as<std::uint32_t>())).bytes(back).bytes(len);
    // The first decoder has replaced the value with its output length, so the capacity is set
    // again before the second one reads the same stream.
    store<std::uint32_t>(len, kSrcLen);
    t.status(ovksDecodeLZO_8u(dst.get(), streamLen, back.get(), len.as<std::uint32_t>())).bytes(back).bytes(len);
  }
  return t.all;
}

Bytes lzss(std::size_t off) {
  OddBlock src = sourceAt(off);
  std::int32_t stateBytes = 0;
  ovksLZSSGetSize_8u(&stateBytes);
  // A literal costs 9 bits, so the bound is 3001 * 9 / 8 + 16 = 3392 bytes.
  const std::size_t cap = kSrcLen * 9 / 8 + 16;
  OddBlock enc(static_cast<std::size_t>(stateBytes), (off + 1) % 8), dec(static_cast<std::size_t>(stateBytes), (off + 6) % 8),
      dst(cap, (off + 2) % 8), back(kSrcLen, (off + 5) % 8);
  auto* es = reinterpret_cast<LzssEncodeState*>(enc.get());
  auto* ds = reinterpret_cast<LzssDecodeState*>(dec.get());
  Trace t;
  t.status(ovksEncodeLZSSInit_8u(es));
  // The calls move these cursors and lower the counts. The flush has to continue from where the
  // encoder left out and room, and only after it does out mark the end of the stream.
  const std::uint8_t* in = src.get();
  std::int32_t inLen = kSrcLen;
  std::uint8_t* out = dst.get();
  std::int32_t room = static_cast<std::int32_t>(cap);
  t.status(ovksEncodeLZSS_8u(&in, &inLen, &out, &room, es));
  t.status(ovksEncodeLZSSFlush_8u(&out, &room, es));
  const auto streamLen = static_cast<std::int32_t>(out - dst.get());
  t.status(ovksDecodeLZSSInit_8u(ds));
  in = dst.get();
  inLen = streamLen;
  out = back.get();
  // The output fills this room exactly, a case in which the decoder can report StatusOutputFull;
  // the trace accepts that, as it is not an error.
  room = kSrcLen;
  t.status(ovksDecodeLZSS_8u(&in, &inLen, &out, &room, ds));
  // Lengths are recorded instead of the cursors, whose addresses change with the offset. The low
  // byte is enough here because the whole of both buffers is compared as well.
  t.all.push_back(static_cast<std::uint8_t>(streamLen));
  t.all.push_back(static_cast<std::uint8_t>(room));
  return t.bytes(dst).bytes(back).all;
}

// The block-sorting stages: BWT both ways with their work buffers, then
// move-to-front over the transformed block.
Bytes bwtMtf(std::size_t off) {
  OddBlock src = sourceAt(off);
  std::int32_t fwdBytes = 0, invBytes = 0;
  ovksBWTFwdGetSize_8u(kSrcLen, &fwdBytes);
  ovksBWTInvGetSize_8u(kSrcLen, &invBytes);
  OddBlock fwd(static_cast<std::size_t>(fwdBytes), (off + 1) % 8), inv(static_cast<std::size_t>(invBytes), (off + 2) % 8),
      dst(kSrcLen, (off + 3) % 8), back(kSrcLen, (off + 5) % 8), index(4, 0), mtf(kSrcLen, (off + 7) % 8);
  Trace t;
  // The inverse needs the index as well as the transformed bytes, so this call must finish before
  // the index is loaded for the next one.
  t.status(ovksBWTFwd_8u(src.get(), dst.get(), kSrcLen, index.as<std::int32_t>(), fwd.get())).bytes(dst).bytes(index);
  t.status(ovksBWTInv_8u(dst.get(), back.get(), kSrcLen, load<std::int32_t>(index), inv.get())).bytes(back);
  MtfState state;
  t.status(ovksMTFInit_8u(&state));
  // Reads the transformed block, which the inverse left in place. Move-to-front is only compared
  // between offsets here, not undone.
  t.status(ovksMTFFwd_8u(dst.get(), mtf.get(), kSrcLen, &state)).bytes(mtf);
  return t.all;
}

// Four 4x4x4 blocks from odd rows and planes of an odd-placed volume, the
// record at an odd address, then decoded into another odd-placed volume.
Bytes zfp(std::size_t off) {
  // Strides in bytes: a row is four blocks of four floats plus 3, 67 in all, and a plane is 4 * 67
  // + 5 = 273. As neither is a multiple of 4, the float alignment changes from row to row and from
  // plane to plane.
  constexpr std::int32_t kRow = 4 * 4 * 4 + 3, kPlane = kRow * 4 + 5;
  OddBlock vol(static_cast<std::size_t>(kPlane) * 4 + 64, (off + 1) % 8), out(static_cast<std::size_t>(kPlane) * 4 + 64, (off + 2) % 8),
      stream(4096, (off + 3) % 8);
  vol.fill<float>();
  std::int32_t stateBytes = 0;
  ovksEncodeZfpGetStateSize_32f(&stateBytes);
  OddBlock state(static_cast<std::size_t>(stateBytes), off);
  auto* s = reinterpret_cast<ZfpState*>(state.get());
  Trace t;
  t.status(ovksEncodeZfpInit_32f(stream.get(), 4096, s));
  t.status(ovksEncodeZfpSetAccuracy_32f(1e-3, s));
  // Blocks lie side by side, 16 bytes or four floats apart. The last one ends at 3 * 273 + 3 * 67
  // + 64 = 1084, inside the 1156 bytes of the volume.
  for (int b = 0; b < 4; ++b)
    t.status(ovksEncodeZfp444_32f(reinterpret_cast<const float*>(vol.get() + 16 * b), kRow, kPlane, s));
  // Has to come before the size query, as bits still buffered in the state would otherwise be
  // missing from the stream and its size.
  t.status(ovksEncodeZfpFlush_32f(s));
  std::int32_t size = 0;
  t.status(ovksEncodeZfpGetCompressedSize_32f(s, &size));
  // The record that encoded is now set up for decoding, so the compressed size had to be fetched
  // first. The accuracy is given again and must equal the encoder's for the bits to be read the
  // same way.
  t.status(ovksDecodeZfpInit_32f(stream.get(), size, s));
  t.status(ovksDecodeZfpSetAccuracy_32f(1e-3, s));
  for (int b = 0; b < 4; ++b)
    t.status(ovksDecodeZfp444_32f(s, reinterpret_cast<float*>(out.get() + 16 * b), kRow, kPlane));
  // The coding is lossy, so the decoded volume is compared with the other offsets and not with its
  // source. The gaps between rows are part of the trace too.
  return t.bytes(stream).bytes(out).all;
}

// The bzip2 stages around the transform: run-length coding, Z1Z2 into 16-bit
// symbols, the Huffman writers and readers, then back to bytes; sources,
// destinations, the symbol arrays and the run-length and Huffman records at
// odd addresses.
Bytes bz2Stages(std::size_t off) {
  OddBlock src = sourceAt(off);
  // The first bzip2 run-length step turns four equal bytes into five at worst, hence 5/4 of the
  // source: 3751 + 64 = 3815.
  const std::int32_t cap = kSrcLen * 5 / 4 + 64;
  OddBlock rle(static_cast<std::size_t>(cap), (off + 1) % 8), sym(2 * static_cast<std::size_t>(cap) + 8, (off + 3) % 8),
      packed(static_cast<std::size_t>(cap) * 3 + 1024, (off + 5) % 8), back(static_cast<std::size_t>(cap), (off + 6) % 8),
      bytes(kSrcLen + 64, (off + 7) % 8);
  Trace t;
  OddBlock rsMem(sizeof(Bz2RleState), (off + 2) % 8);
  auto* rs = rsMem.as<Bz2RleState>();
  t.status(ovksEncodeRLEInit_BZ2_8u(rs));
  const std::uint8_t* in = src.get();
  std::int32_t left = kSrcLen, len = cap;
  t.status(ovksEncodeRLE_BZ2_8u(&in, &left, rle.get(), &len, rs));
  // The length comes back as the bytes written, so this is the room left for the flush, which
  // appends a run still open at the end of the input. The two lengths together give the block
  // size.
  std::int32_t tail = cap - len;
  t.status(ovksEncodeRLEFlush_BZ2_8u(rle.get() + len, &tail, rs));
  const std::int32_t rleLen = len + tail;
  // Every byte value may occur: 256 literal symbols, two run digits and the
  // end of the block.
  constexpr std::int32_t kAlpha = 258;
  std::vector<std::int32_t> freq(kAlpha, 0);
  in = rle.get();
  left = rleLen;
  std::int32_t count = cap;
  t.status(ovksEncodeZ1Z2_BZ2_8u16u(&in, &left, sym.as<std::uint16_t>(), &count, freq.data()));
  const std::uint16_t eob = kAlpha - 1;
  // The end symbol, 257, goes right after the last symbol by memcpy, because the array may start
  // at an odd address. It must also be counted in the frequencies, or it would get no code, and in
  // count, or it would not be written.
  std::memcpy(sym.get() + 2 * count, &eob, 2);
  ++freq[kAlpha - 1];
  ++count;
  std::int32_t encBytes = 0, decBytes = 0;
  ovksEncodeHuffGetSize_BZ2_16u8u(count, &encBytes);
  ovksDecodeHuffGetSize_BZ2_8u16u(cap, &decBytes);
  OddBlock enc(static_cast<std::size_t>(encBytes), (off + 4) % 8), dec(static_cast<std::size_t>(decBytes), off);
  auto* es = reinterpret_cast<Bz2HuffEncodeState*>(enc.get());
  t.status(ovksEncodeHuffInit_BZ2_16u8u(kAlpha, freq.data(), sym.as<std::uint16_t>(), count, es));
  // code and bits carry the unfinished bits from the table writer to the symbol writer, so they
  // must not be reset between those two calls.
  std::int32_t code = 0, bits = 0, room = static_cast<std::int32_t>(packed.bytes().size()), at = 0;
  len = room;
  t.status(ovksPackHuffContext_BZ2_16u8u(&code, &bits, packed.get(), &len, es));
  at = len;
  const std::uint16_t* sp = sym.as<std::uint16_t>();
  std::int32_t symLeft = count;
  // Holds back eight bytes for what follows: at most four for the bits left in the 32-bit code,
  // and four zeros.
  len = room - at - 8;
  t.status(ovksEncodeHuff_BZ2_16u8u(&code, &bits, &sp, &symLeft, packed.get() + at, &len, es));
  at += len;
  // The pending bits sit at the top of code, so the highest byte is written and the rest shifted
  // up. With 11 bits left, two bytes go out and bits ends at -5.
  for (; bits > 0; bits -= 8, code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) << 8))
    packed.get()[at++] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(code) >> 24);
  // These zeros count as input for the reader, so looking a few bytes past the last code stays
  // inside the given length.
  for (int i = 0; i < 4; ++i) packed.get()[at++] = 0;
  // Read back.
  auto* ds = reinterpret_cast<Bz2HuffDecodeState*>(dec.get());
  t.status(ovksDecodeHuffInit_BZ2_8u16u(kAlpha, ds));
  const std::uint8_t* pin = packed.get();
  std::int32_t pleft = at;
  // Reading starts on a byte boundary at the first packed byte, so nothing may be left over from
  // writing.
  code = bits = 0;
  t.status(ovksUnpackHuffContext_BZ2_8u16u(&code, &bits, &pin, &pleft, ds));
  std::int32_t n = cap;
  // Overwrites the encoder's symbols, so the trace of this array shows what was decoded; the
  // encoder's choice is covered by the packed bytes.
  t.status(ovksDecodeHuff_BZ2_8u16u(&code, &bits, &pin, &pleft, sym.as<std::uint16_t>(), &n, ds));
  const std::uint16_t* zs = sym.as<std::uint16_t>();
  std::int32_t zl = n, blen = cap;
  t.status(ovksDecodeZ1Z2_BZ2_16u8u(&zs, &zl, back.get(), &blen));
  // The encoder is done with this record, so its memory is initialised again as the decoder's.
  auto* rd = rsMem.as<Bz2RleState>();
  t.status(ovksDecodeRLEStateInit_BZ2_8u(rd));
  const std::uint8_t* rin = back.get();
  std::uint8_t* out = bytes.get();
  std::int32_t rl = blen, ol = kSrcLen + 64;
  t.status(ovksDecodeRLEState_BZ2_8u(&rin, &rl, &out, &ol, rd));
  t.status(ovksDecodeRLEStateFlush_BZ2_8u(rd, &out, &ol));
  t.all.push_back(static_cast<std::uint8_t>(out - bytes.get()));
  // Equal traces alone would also accept an error made the same way at every offset, so the result
  // is checked against the source too.
  EXPECT_EQ(std::memcmp(bytes.get(), src.get(), kSrcLen), 0) << "bzip2 stages round trip";
  return t.bytes(rle).bytes(sym).bytes(packed).bytes(back).bytes(bytes).all;
}

// Deflate's match search and Huffman stage with the source, window, pairs'
// literal bytes and the output at odd addresses (the typed tables stay
// aligned to their types), the single-candidate coder with the fixed code,
// then that block inflated into an odd-placed destination.
Bytes deflateInflate(std::size_t off) {
  OddBlock src = sourceAt(off);
  constexpr std::uint32_t kWin = 32768, kHash = 4096;
  const std::uint32_t cap = kSrcLen * 9 / 8 + 1024;
  OddBlock lit(kSrcLen + 16, (off + 1) % 8), dst(cap, (off + 2) % 8), fast(cap, (off + 3) % 8),
      back(kSrcLen + 64, (off + 5) % 8);
  // Positions in the source run from 0 to 3000. The value -32768 lies a whole window before them,
  // so an untouched slot names no earlier occurrence.
  std::vector<std::int32_t> head(kHash, -32768), chain(kWin, -32768);
  std::vector<DeflateFreqEntry> litFreq(286), distFreq(30);
  std::vector<std::uint16_t> dist(kSrcLen + 16);
  Trace t;
  const std::uint8_t* in = src.get();
  std::uint32_t left = kSrcLen, idx = 0, pairs = kSrcLen + 16;
  t.status(ovksDeflateLZ77_8u(&in, &left, &idx, src.get(), kWin, head.data(), chain.data(), kHash, litFreq.data(),
                              distFreq.data(), lit.get(), dist.data(), &pairs, 6, DeflateFlushFinal));
  // The call lowers pairs to the number of free entries, so the difference is the number of pairs
  // produced.
  const std::uint32_t used = kSrcLen + 16 - pairs;
  // The fixed literal/length and distance codes, bit-reversed.
  std::vector<DeflateHuffCode> litCodes(288), distCodes(30);
  // Deflate sends a Huffman code from its highest bit but fills bytes from the lowest, so the
  // tables hold the codes reversed. For instance 0x30 in 8 bits, 00110000, becomes 00001100 or
  // 0x0C.
  auto rev = [](std::uint32_t c, int n) {
    std::uint32_t r = 0;
    for (int i = 0; i < n; ++i) r |= ((c >> i) & 1u) << (n - 1 - i);
    return static_cast<std::uint16_t>(r);
  };
  for (std::uint32_t s = 0; s < 288; ++s) {
    // The length is chosen by symbol range, and the code below follows the same ranges. Symbol 65
    // gets 8 bits and 0x30 + 65 = 0x71, symbol 144 gets 9 bits and 0x190, and symbol 256 gets 7
    // bits and 0.
    const int n = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    const std::uint32_t c = s < 144 ? 0x30 + s : s < 256 ? 0x190 + (s - 144) : s < 280 ? s - 256 : 0xC0 + (s - 280);
    litCodes[s] = {rev(c, n), static_cast<std::uint16_t>(n)};
  }
  for (std::uint32_t s = 0; s < 30; ++s) distCodes[s] = {rev(s, 5), 5};
  std::uint16_t code = 0;
  std::uint32_t bits = 0, dstIdx = 0;
  // Bits short of a whole byte stay in code and bits. This output is only compared between
  // offsets; the block inflated below comes from the other coder.
  t.status(ovksDeflateHuff_8u(lit.get(), dist.data(), used, &code, &bits, litCodes.data(), distCodes.data(), dst.get(),
                              &dstIdx));
  // The single-candidate coder's fixed-code body, its end-of-block code and
  // last byte.
  std::fill(head.begin(), head.end(), -32768);
  in = src.get();
  // The same source is coded a second time, so the cursors and the bit buffer start over. The head
  // table was refilled for the same reason, as it still held positions from the first search.
  left = kSrcLen;
  idx = 0;
  code = 0;
  bits = 0;
  std::uint32_t fastIdx = 0;
  t.status(ovksDeflateLZ77Fastest_8u(&in, &left, &idx, src.get(), kWin, head.data(), kHash, &code, &bits, fast.get(),
                                     cap, &fastIdx, nullptr, nullptr, DeflateFlushFinal));
  std::uint64_t acc = code;
  // The fixed end-of-block code is seven zero bits, so raising the count by 7 appends it without
  // touching acc. With 5 bits pending the total is 12 and two bytes are written, lowest first. The
  // conditional keeps the unsigned count from wrapping below zero.
  for (bits += 7; bits > 0; bits = bits > 8 ? bits - 8 : 0, acc >>= 8) fast.get()[fastIdx++] = static_cast<std::uint8_t>(acc);
  // The inflate record at an odd address too.
  OddBlock stMem(sizeof(InflateState), (off + 3) % 8);
  InflateState fresh{};
  fresh.tableKind = InflateTableFixed;
  // The record is filled in as an aligned local and then copied, because setting members through a
  // misaligned pointer would be undefined.
  std::memcpy(stMem.get(), &fresh, sizeof fresh);
  auto* st = stMem.as<InflateState>();
  std::uint8_t* zin = fast.get();
  std::uint8_t* out = back.get();
  // The stream starts with the first symbol and has no block header, so the decoder is placed
  // directly at symbol decoding, with the fixed tables selected in the record.
  std::int32_t zl = static_cast<std::int32_t>(fastIdx), ol = kSrcLen + 64, mode = InflateAtSymbol;
  std::uint32_t icode = 0, ibits = 0;
  t.status(ovksInflate_8u(&zin, &zl, &icode, &ibits, 0, &out, &ol, 0, &mode, st));
  // An exact length together with the comparison below shows that decoding stopped at the
  // end-of-block code and did not turn the padding into output.
  EXPECT_EQ(out - back.get(), static_cast<std::ptrdiff_t>(kSrcLen));
  EXPECT_EQ(std::memcmp(back.get(), src.get(), kSrcLen), 0) << "inflated block";
  t.all.push_back(static_cast<std::uint8_t>(mode));
  return t.bytes(lit).bytes(dst).bytes(fast).bytes(back).all;
}

// A run function must depend on its offset alone and return every observed status and byte, since
// the test does nothing but compare those vectors.
struct Case {
  const char* name;
  Bytes (*run)(std::size_t offset);
};

const Case kCases[] = {
    {"checksums", checksums}, {"LZ4", lz4}, {"LZO", lzo}, {"LZSS", lzss}, {"BWT and MTF", bwtMtf}, {"ZFP", zfp},
    {"bzip2 stages", bz2Stages}, {"deflate and inflate", deflateInflate},
};

TEST(CompressionOddAddress, EveryCaseMatchesTheAlignedCall) {
  for (const auto& c : kCases) {
    const Bytes aligned = c.run(0);
    // The remaining offsets cover every misalignment within eight bytes. A mismatch reports the
    // case and offset and the loop goes on, so one run shows all the failing offsets.
    for (std::size_t off = 1; off < 8; ++off) EXPECT_EQ(c.run(off), aligned) << c.name << " at offset " << off;
  }
}

}  // namespace
