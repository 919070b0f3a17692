// Fuzz target of the LZ77 search and the Huffman stage: the input is eight
// option bytes (mode, level or search parameters, window and hash sizes,
// piece size, pair capacity) and the data. The data is compressed in pieces
// into one fixed-code block, which zlib's raw inflate must decode back to the
// data; the sanitizers catch any access outside the buffers, which are exactly
// as large as the data.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ovkdc.h"

namespace {

DeflateHuffCode reversed(int code, int len) {
  // Deflate sends a Huffman code from its top bit but fills bytes from the low bit, so the table
  // holds each code mirrored. reversed(0x30, 8) turns 00110000 into 00001100, that is 0x0C.
  int r = 0;
  for (int i = 0; i < len; ++i) r |= ((code >> i) & 1) << (len - 1 - i);
  return {static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(len)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  const std::uint8_t* o = data;
  std::vector<std::uint8_t> in(data + 8, data + size);
  const std::uint32_t winSize = 256u << (o[1] % 8);
  const std::uint32_t hashSize = 256u << (o[2] % 9);
  static const std::size_t pieces[8] = {1, 3, 17, 260, 261, 262, 1000, 1u << 30};
  const std::size_t piece = pieces[o[3] % 8];
  // From 1 to 64 pairs, or up to 4033 when bit 6 is set: 0x43 gives 1 + 3 * 64 = 193. It is never
  // 0, so a call has room for at least one pair.
  const std::uint32_t capacity = 1 + o[4] % 64 * (o[4] & 0x40 ? 64 : 1);
  const int mode = o[0] % 3;  // level, greedy with parameters, lazy with parameters
  const DeflateMatchParams params{o[5] % 40 + (mode == 2), 4 + o[6] % 40, 4 + o[7] % 260, 4 + (o[7] >> 2) % 260};

  DeflateHuffCode lit[288], dist[30];
  for (int s = 0; s < 288; ++s) {
    // The fixed literal/length code of deflate: 8 bits from 0x30, 9 bits from 0x190, 7 bits from 0
    // and 8 bits from 0xC0.
    lit[s] = s < 144 ? reversed(0x30 + s, 8) : s < 256 ? reversed(0x190 + s - 144, 9)
             : s < 280 ? reversed(s - 256, 7) : reversed(0xC0 + s - 280, 8);
  }
  for (int s = 0; s < 30; ++s) dist[s] = reversed(s, 5);

  std::vector<std::int32_t> head(hashSize, -32768), chain(winSize, -32768);
  DeflateFreqEntry lf[286] = {}, df[30] = {};
  std::vector<std::uint8_t> lits(capacity);
  std::vector<std::uint16_t> dists(capacity);
  std::vector<std::uint8_t> out(in.size() * 6 / 5 + 64 + capacity * 6);
  // The stream starts with three pending header bits: 1 for the last block, then type 01 low bit
  // first, which together read as 3.
  std::uint16_t code = 3;
  std::uint32_t bits = 3, outIdx = 0, pos = 0;
  static const std::uint8_t none = 0;
  const std::uint8_t* src = in.empty() ? &none : in.data();
  std::size_t fed = 0, consumed = 0;
  // The body runs once even for empty data, so the final flush is exercised there too.
  do {
    fed = in.size() - fed < piece ? in.size() : fed + piece;
    const std::int32_t flush = fed == in.size() ? DeflateFlushFinal : DeflateFlushNone;
    // Bytes the search left unread in the previous piece are offered again together with the new
    // ones.
    std::uint32_t len = static_cast<std::uint32_t>(fed - consumed);
    for (;;) {
      std::uint32_t outLen = capacity;
      const std::uint32_t before = len;
      StatusCode st;
      if (mode == 0) {
        st = ovksDeflateLZ77_8u(&src, &len, &pos, src, winSize, head.data(), chain.data(), hashSize, lf, df,
                                lits.data(), dists.data(), &outLen, o[5] % 30, flush);
      } else if (mode == 1) {
        st = ovksDeflateLZ77Fast_8u(&src, &len, &pos, src, winSize, head.data(), chain.data(), hashSize, lf, df,
                                    lits.data(), dists.data(), &outLen, &params, flush);
      } else {
        st = ovksDeflateLZ77Slow_8u(&src, &len, &pos, src, winSize, head.data(), chain.data(), hashSize, lf, df,
                                    lits.data(), dists.data(), &outLen, &params, flush);
      }
      if (st != StatusOk) std::abort();
      consumed += before - len;
      // outLen goes in as the room for pairs and comes back as the room left.
      const std::uint32_t pairs = capacity - outLen;
      // A pair takes at most 31 bits in this code (8 + 5 for the length, 5 + 13 for the distance),
      // so six bytes each is ample.
      if (out.size() < outIdx + 6 * pairs + 16) out.resize(outIdx + 6 * pairs + 16);
      ovksDeflateHuff_8u(lits.data(), dists.data(), pairs, &code, &bits, lit, dist, out.data(), &outIdx);
      if (pairs == 0 || len == 0) break;
    }
    if (flush == DeflateFlushFinal && len != 0) std::abort();
  } while (fed < in.size());
  // The end-of-block symbol is seven zero bits, so raising the count is enough to append it. Empty
  // data leaves code 3 with 10 bits, written as the bytes 03 00.
  bits += 7;
  while (bits > 0) {
    if (outIdx >= out.size()) out.push_back(0);
    out[outIdx++] = static_cast<std::uint8_t>(code);
    code = static_cast<std::uint16_t>(code >> 8);
    bits = bits > 8 ? bits - 8 : 0;
  }
  z_stream s{};
  inflateInit2(&s, -15);
  // One spare byte lets a result that is too long show up in the length check, and keeps the
  // pointer non-null for empty data.
  std::vector<std::uint8_t> back(in.size() + 1);
  s.next_in = out.data();
  s.avail_in = outIdx;
  s.next_out = back.data();
  s.avail_out = static_cast<uInt>(back.size());
  const int r = inflate(&s, Z_FINISH);
  const std::size_t got = s.total_out;
  inflateEnd(&s);
  if (r != Z_STREAM_END || got != in.size() || (got && std::memcmp(back.data(), in.data(), got) != 0)) std::abort();
  return 0;
}
