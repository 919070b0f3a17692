// A whole bzip2 stream built from the library's stages: run-length stage,
// Burrows-Wheeler transform, dictionary reduction, move-to-front, Z1Z2 and
// Huffman coding, with the stream and block headers, the in-use map and the
// CRCs written here through the same bit accumulator.
#ifndef OVK_TESTS_COMPRESSION_BZ2_HUFF_TEST_H
#define OVK_TESTS_COMPRESSION_BZ2_HUFF_TEST_H

#include <cstdint>
#include <vector>

#include "ovkdc.h"

namespace ovktest {

// A bit writer with the same layout that the library's writers use: pending bits sit at the top of
// the 32-bit code, bits says how many there are, and the bits below them are zero. Since header
// fields and library output share one accumulator, a stage can start in the middle of a byte.
struct Bz2Bits {
  std::vector<std::uint8_t> out;
  std::int32_t code = 0, bits = 0;
  void put(std::uint32_t v, int n) {  // n <= 24
    // Whole bytes move out first, leaving at most 7 pending bits. With n up to 24 the total is
    // then at most 31, so the shift below cannot go negative.
    while (bits >= 8) {
      out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(code) >> 24));
      code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) << 8);
      bits -= 8;
    }
    // The field goes right below the pending bits. After a 3-bit field, put(1, 15) shifts by 32 -
    // 3 - 15 = 14. v must fit in n bits, or it would be ORed over the bits before it.
    code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) | (v << (32 - bits - n)));
    bits += n;
  }
  // A 32-bit value is too wide for one put, so it goes in halves, the high one first.
  void put32(std::uint32_t v) {
    put(v >> 16, 16);
    put(v & 0xFFFF, 16);
  }
  // The last partial byte is filled with zero bits: 10 pending bits become two bytes. Further
  // fields would start on a byte boundary, so this belongs at the very end of a stream.
  void finish() {
    while (bits > 0) {
      out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(code) >> 24));
      code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) << 8);
      bits = bits > 8 ? bits - 8 : 0;
    }
  }
  // Runs a library writer on the accumulator with room for `room` bytes.
  template <class F>
  StatusCode write(std::size_t room, F f) {
    // The writer gets the accumulator by pointer, takes up the pending bits and leaves its own
    // remainder there. len goes in as the room and comes back as the bytes written, so just that
    // part of buf is appended, whatever the status.
    std::vector<std::uint8_t> buf(room);
    std::int32_t len = static_cast<std::int32_t>(room);
    const StatusCode r = f(&code, &bits, buf.data(), &len);
    out.insert(out.end(), buf.begin(), buf.begin() + len);
    return r;
  }
};

// One stream of blocks of at most blockRaw input bytes.
inline std::vector<std::uint8_t> bz2Compress(const std::vector<std::uint8_t>& in, std::size_t blockRaw) {
  Bz2Bits w;
  // The header states level 9 for any blockRaw, so the caller has to pick a size whose blocks
  // still fit in 900000 bytes after the run-length stage.
  for (char c : {'B', 'Z', 'h', '9'}) w.put(static_cast<std::uint8_t>(c), 8);
  std::uint32_t combined = 0;
  // An empty input skips the loop and gives a stream of header and trailer alone, with a combined
  // CRC of 0.
  for (std::size_t pos = 0; pos < in.size();) {
    const std::size_t n = in.size() - pos < blockRaw ? in.size() - pos : blockRaw;
    const std::uint8_t* raw = in.data() + pos;
    pos += n;
    std::uint32_t crc = 0;
    ovksCRC32_BZ2_8u(raw, static_cast<std::int32_t>(n), &crc);
    // The combined CRC is rotated left by one bit before each block's CRC is mixed in, so it
    // depends on the order of the blocks. For a single block it equals that block's CRC.
    combined = ((combined << 1) | (combined >> 31)) ^ crc;
    // Run-length stage and its in-use table.
    Bz2RleState rs;
    ovksEncodeRLEInit_BZ2_8u(&rs);
    // The worst growth is four equal bytes turning into five, hence the factor 5/4.
    std::vector<std::uint8_t> rle(n * 5 / 4 + 8);
    const std::uint8_t* src = raw;
    std::int32_t left = static_cast<std::int32_t>(n);
    std::int32_t len = static_cast<std::int32_t>(rle.size());
    ovksEncodeRLE_BZ2_8u(&src, &left, rle.data(), &len, &rs);
    std::int32_t tail = static_cast<std::int32_t>(rle.size()) - len;
    // The encoder can end with a run whose count byte is not written yet. Without the flush, a
    // block ending in four equal bytes would lack its count.
    ovksEncodeRLEFlush_BZ2_8u(rle.data() + len, &tail, &rs);
    rle.resize(static_cast<std::size_t>(len + tail));
    std::uint8_t use[256];
    // The table is taken from the run-length output, not from the raw input, since count bytes are
    // symbols of the block too: four 0x41 also mark the value 0 as used.
    ovksRLEGetInUseTable_8u(use, &rs);
    // Transform, reduction, move-to-front, Z1Z2 with the end-of-block symbol.
    const auto m = static_cast<std::int32_t>(rle.size());
    std::int32_t size = 0;
    ovksBWTFwdGetSize_8u(m, &size);
    std::vector<std::uint8_t> work(static_cast<std::size_t>(size)), l(rle.size());
    std::int32_t origPtr = 0;
    ovksBWTFwd_8u(rle.data(), l.data(), m, &origPtr, work.data());
    std::int32_t dict = 0;
    // The transformed bytes are replaced in place by their rank among the values in use, so a
    // block of a, b and n becomes 0, 1 and 2 with dict = 3. Move-to-front then starts from a list
    // without gaps.
    ovksReduceDictionary_8u_I(use, l.data(), m, &dict);
    MtfState mtf;
    ovksMTFInit_8u(&mtf);
    std::vector<std::uint8_t> mt(rle.size());
    ovksMTFFwd_8u(l.data(), mt.data(), m, &mtf);
    std::vector<std::int32_t> freq(258, 0);
    // A run of r zeros takes at most r digits and other positions take one symbol each, so there
    // are never more symbols than bytes. The extra entry is for the end-of-block symbol.
    std::vector<std::uint16_t> sym(rle.size() + 1);
    const std::uint8_t* ms = mt.data();
    std::int32_t mleft = m;
    std::int32_t count = static_cast<std::int32_t>(sym.size());
    ovksEncodeZ1Z2_BZ2_8u16u(&ms, &mleft, sym.data(), &count, freq.data());
    // Two run symbols, dict - 1 nonzero positions and the end-of-block symbol make dict + 2. The
    // last one is alpha - 1: with three byte values the alphabet is 5 and the block ends with
    // symbol 4.
    const std::int32_t alpha = dict + 2;
    sym[static_cast<std::size_t>(count)] = static_cast<std::uint16_t>(alpha - 1);
    // The end symbol has to be counted before the encoder init, or the code lengths would be built
    // without it.
    ++freq[static_cast<std::size_t>(alpha - 1)];
    ++count;
    std::int32_t hsize = 0;
    ovksEncodeHuffGetSize_BZ2_16u8u(count, &hsize);
    std::vector<std::uint8_t> hs(static_cast<std::size_t>(hsize));
    auto* st = reinterpret_cast<Bz2HuffEncodeState*>(hs.data());
    ovksEncodeHuffInit_BZ2_16u8u(alpha, freq.data(), sym.data(), count, st);
    // Block header: magic, CRC, not randomised, origPtr, in-use map.
    w.put(0x314159, 24);
    w.put(0x265359, 24);
    w.put32(crc);
    w.put(0, 1);
    w.put(static_cast<std::uint32_t>(origPtr), 24);
    // The map has two levels: one bit for each range of 16 values, then a word for each range that
    // is in use. 0x41 lies in range 4 at place 1, so it sets 0x0800 in ranges and 0x4000 in its
    // word.
    std::uint32_t ranges = 0;
    for (int r = 0; r < 16; ++r)
      for (int k = 0; k < 16; ++k)
        if (use[16 * r + k]) ranges |= 0x8000u >> r;
    w.put(ranges, 16);
    for (int r = 0; r < 16; ++r) {
      if (!(ranges & (0x8000u >> r))) continue;
      std::uint32_t bitsR = 0;
      for (int k = 0; k < 16; ++k)
        if (use[16 * r + k]) bitsR |= 0x8000u >> k;
      w.put(bitsR, 16);
    }
    // 64 KiB is ample: about 18000 selectors of at most six bits take 13.5 kB, and six tables of
    // lengths add a few more.
    w.write(64 * 1024, [&](std::int32_t* c, std::int32_t* b, std::uint8_t* d, std::int32_t* dl) {
      return ovksPackHuffContext_BZ2_16u8u(c, b, d, dl, st);
    });
    const std::uint16_t* sp = sym.data();
    // Codes are at most 17 bits long, so three bytes per symbol cover the block. The room is
    // computed before the call, as the encoder counts count down while it reads.
    w.write(static_cast<std::size_t>(count) * 3 + 64, [&](std::int32_t* c, std::int32_t* b, std::uint8_t* d,
                                                         std::int32_t* dl) {
      return ovksEncodeHuff_BZ2_16u8u(c, b, &sp, &count, d, dl, st);
    });
  }
  w.put(0x177245, 24);
  w.put(0x385090, 24);
  w.put32(combined);
  w.finish();
  return w.out;
}

}  // namespace ovktest


namespace ovktest {

// Reads a whole bzip2 stream with the library's decoders: each block's
// header fields here, then Unpack and DecodeHuff, then either the one-call
// block decoding or the stages one by one (Z1Z2, move-to-front, expansion,
// inverse transform), then the run-length decoder; the block CRCs are
// checked. False for anything that does not decode.
inline bool bz2Decompress(const std::vector<std::uint8_t>& z, std::vector<std::uint8_t>& out, bool stages) {
  out.clear();
  const std::uint8_t* src = z.data();
  std::int32_t left = static_cast<std::int32_t>(z.size());
  std::int32_t code = 0, bits = 0;
  auto get = [&](int n) -> std::int64_t {  // n <= 24
    // The accumulator is filled until it holds more than 24 bits or the input ends, so a request
    // of up to 24 bits fails only when left is 0. The bytes taken ahead stay in code and bits,
    // which the library's decoders take over.
    while (bits <= 24 && left > 0) {
      code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) |
                                       (static_cast<std::uint32_t>(*src++) << (24 - bits)));
      bits += 8;
      --left;
    }
    // A short read gives -1, which no field of up to 24 bits can produce.
    if (bits < n) return -1;
    const std::uint32_t v = static_cast<std::uint32_t>(code) >> (32 - n);
    code = static_cast<std::int32_t>(static_cast<std::uint32_t>(code) << n);
    bits -= n;
    return v;
  };
  if (get(8) != 'B' || get(8) != 'Z' || get(8) != 'h') return false;
  const std::int64_t level = get(8) - '0';
  if (level < 1 || level > 9) return false;
  const std::int32_t blockMax = static_cast<std::int32_t>(level * 100000);
  std::int32_t hsize = 0;
  ovksDecodeHuffGetSize_BZ2_8u16u(blockMax, &hsize);
  std::vector<std::uint8_t> hmem(static_cast<std::size_t>(hsize));
  auto* hs = reinterpret_cast<Bz2HuffDecodeState*>(hmem.data());
  // There is room for one symbol per block byte, the end symbol and one spare.
  std::vector<std::uint16_t> sym(static_cast<std::size_t>(blockMax) + 2);
  std::vector<std::uint8_t> block(static_cast<std::size_t>(blockMax));
  std::int32_t bsize = 0;
  ovksDecodeBlockGetSize_BZ2_8u(blockMax, &bsize);
  // The same buffer serves the one-call decoder and, in the staged path, the inverse transform,
  // with some room on top of the size queried.
  std::vector<std::uint8_t> work(static_cast<std::size_t>(bsize) + 4 * 256 + 64);
  for (;;) {
    const std::int64_t m1 = get(24), m2 = get(24);
    if (m1 == 0x177245 && m2 == 0x385090) return true;
    if (m1 != 0x314159 || m2 != 0x265359) return false;
    const std::uint32_t crc = static_cast<std::uint32_t>((get(16) << 16) | get(16));
    // A set bit and a missing one (-1) are both refused.
    if (get(1) != 0) return false;
    const std::int64_t origPtr = get(24);
    const std::int64_t ranges = get(16);
    std::uint8_t use[256] = {};
    int dict = 0;
    for (int r = 0; r < 16; ++r) {
      if (!(ranges & (0x8000 >> r))) continue;
      const std::int64_t b = get(16);
      for (int k = 0; k < 16; ++k)
        if (b & (0x8000 >> k)) {
          use[16 * r + k] = 1;
          ++dict;
        }
    }
    if (dict == 0 || ovksDecodeHuffInit_BZ2_8u16u(dict + 2, hs) != StatusOk) return false;
    // This check also catches a stream cut inside the fields above: get returns -1 only once left
    // is 0, so an origPtr or a map built from -1 never reaches the decoders.
    if (left < 1 || ovksUnpackHuffContext_BZ2_8u16u(&code, &bits, &src, &left, hs) != StatusOk) return false;
    std::int32_t n = static_cast<std::int32_t>(sym.size());
    // At least 80 bits of trailer follow the last block of a complete stream, so running this low
    // before the symbols are decoded means that the stream was cut.
    if (left < 1 && bits < 20) return false;
    const std::uint8_t pad = 0;
    // With the input used up but bits still in the accumulator, the decoder gets the address of a
    // real byte and a length of 0.
    const std::uint8_t* hsrc = left > 0 ? src : &pad;
    if (ovksDecodeHuff_BZ2_8u16u(&code, &bits, &hsrc, &left, sym.data(), &n, hs) != StatusOk) return false;
    // Once left is 0, src is not read again, so it need not follow and never ends up pointing at
    // pad.
    if (left > 0) src = hsrc;
    std::int32_t blen = blockMax;
    if (!stages) {
      if (n < 1 || ovksDecodeBlock_BZ2_16u8u(sym.data(), n, block.data(), &blen, static_cast<std::int32_t>(origPtr),
                                             dict, use, work.data()) != StatusOk)
        return false;
    } else {
      // The decoder advances its source pointer and count, so it works on copies. The stages then
      // undo the encoder's steps in reverse order.
      const std::uint16_t* zs = sym.data();
      std::int32_t zl = n;
      blen = blockMax;
      if (n < 1 || ovksDecodeZ1Z2_BZ2_16u8u(&zs, &zl, block.data(), &blen) != StatusOk) return false;
      MtfState mtf;
      ovksMTFInit_8u(&mtf);
      std::vector<std::uint8_t> l(static_cast<std::size_t>(blen));
      ovksMTFInv_8u(block.data(), l.data(), blen, &mtf);
      if (ovksExpandDictionary_8u_I(use, l.data(), blen, dict) != StatusOk) return false;
      // origPtr names a row of the block, so it has to lie below the decoded length.
      if (origPtr >= blen) return false;
      if (ovksBWTInv_8u(l.data(), block.data(), blen, static_cast<std::int32_t>(origPtr), work.data()) != StatusOk)
        return false;
    }
    // Run-length decoding of the whole block.
    Bz2RleState rs;
    // The state starts afresh for each block, because runs do not continue across block borders.
    ovksDecodeRLEStateInit_BZ2_8u(&rs);
    const std::size_t start = out.size();
    const std::uint8_t* rsrc = block.data();
    std::int32_t rleft = blen;
    std::vector<std::uint8_t> room(1 << 16);
    // A full room is normal here: its contents are appended and decoding goes on with an empty
    // one, so blocks may expand to any size.
    while (rleft > 0) {
      std::uint8_t* dst = room.data();
      std::int32_t dl = static_cast<std::int32_t>(room.size());
      const StatusCode r = ovksDecodeRLEState_BZ2_8u(&rsrc, &rleft, &dst, &dl, &rs);
      out.insert(out.end(), room.data(), dst);
      if (r != StatusOk && r != StatusOutputFull) return false;
    }
    // Copies of the last run may still be pending when the input is used up; flushing repeats
    // until the state has none left.
    for (;;) {
      std::uint8_t* dst = room.data();
      std::int32_t dl = static_cast<std::int32_t>(room.size());
      const StatusCode r = ovksDecodeRLEStateFlush_BZ2_8u(&rs, &dst, &dl);
      out.insert(out.end(), room.data(), dst);
      if (r == StatusOk) break;
    }
    std::uint32_t got = 0;
    if (out.size() > start)
      ovksCRC32_BZ2_8u(out.data() + start, static_cast<std::int32_t>(out.size() - start), &got);
    if (got != crc) return false;
  }
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMPRESSION_BZ2_HUFF_TEST_H
