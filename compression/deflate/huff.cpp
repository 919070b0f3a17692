// Huffman stage of the deflate encoder: LZ77 pairs to bits, least significant
// first, continuing the caller's pending bits.
#include <immintrin.h>

#include "compression/deflate/deflate.h"
#include "compression/deflate/tables.h"

namespace ovk::deflate {
namespace {

// The low w bits of v (w <= 16).
inline std::uint32_t lowBits(std::uint32_t v, std::uint32_t w) { return _bzhi_u32(v, w); }

// The bits of one pair: the literal or length code with the length's extra
// bits in the first field, the distance code with its extra bits in the
// second (width 0 for a literal). A code length of 0 writes nothing (the
// caller gave that symbol no code); lengths count modulo 16.
struct PairBits {
  std::uint32_t v1, w1, v2, w2;
};
inline PairBits pairBits(std::uint32_t b, std::uint32_t d, const DeflateHuffCode* lit, const DeflateHuffCode* dist) {
  if (d == 0) {
    const DeflateHuffCode c = lit[b];
    const std::uint32_t w = c.length & 15u;
    return {lowBits(c.code, w), w, 0, 0};
  }
  const std::uint32_t lc = litCodeTable[b];
  const DeflateHuffCode c = lit[257 + lc];
  const std::uint32_t w = c.length & 15u;
  const std::uint32_t le = litExtTable[b];  // zero for code 28
  const std::uint32_t e = d - 1;
  // Distances above 32768 are not valid input; they stay inside the tables.
  const std::uint32_t z = e < 256 ? litCodeTable[256 + e] : litCodeTable[512 + ((e >> 7) & 255)];
  const DeflateHuffCode dc = dist[z];
  const std::uint32_t dw = dc.length & 15u;
  const std::uint32_t dxw = distExtraTable[z];
  const std::uint32_t dx = lowBits(e - distBaseTable[z], dxw);
  return {lowBits(c.code, w) | (le & 255u) << w, w + (le >> 8), lowBits(dc.code, dw) | dx << dw, dw + dxw};
}

}  // namespace

StatusCode huff(const std::uint8_t* pLitLenIn, const std::uint16_t* pDistIn, std::uint32_t pairCount,
                std::uint16_t* pCode, std::uint32_t* pCodeLenBits, const DeflateHuffCode* pLitHuffTable,
                const DeflateHuffCode* pDistHuffTable, std::uint8_t* pDst, std::uint32_t* pDstIdx) {
  if (pLitLenIn == nullptr || pDistIn == nullptr || pCode == nullptr || pCodeLenBits == nullptr ||
      pLitHuffTable == nullptr || pDistHuffTable == nullptr || pDst == nullptr || pDstIdx == nullptr) {
    return StatusNullPointer;
  }
  std::uint32_t n = *pCodeLenBits & 63;
  std::uint64_t acc = static_cast<std::uint64_t>(*pCode) & ((1ull << (n < 16 ? n : 16)) - 1);
  if (n > 16) n = 16;
  std::uint8_t* out = pDst + *pDstIdx;

  // Main part: a pair adds at most 48 bits to fewer than 8 pending ones, and
  // every pair ends with one 8-byte store of the accumulator, of which the
  // whole bytes count. The caller's room, 6 bytes a pair, covers the store
  // while two pairs are left. The store's bytes past the whole ones are
  // scratch; the pairs left for the careful part below write at least 64
  // bits, so they overwrite all of it and the output ends as if only whole
  // bytes had been written.
  std::uint32_t split = pairCount;
  for (std::uint32_t tail = 0; split > 0 && tail < 64;) {
    --split;
    const PairBits p = pairBits(pLitLenIn[split], pDistIn[split], pLitHuffTable, pDistHuffTable);
    tail += p.w1 + p.w2;
  }
  std::uint32_t i = 0;
  if (split > 0) {
    // Whole pending bytes first, so that a pair starts below 8 bits.
    while (n >= 8) {
      *out++ = static_cast<std::uint8_t>(acc);
      acc >>= 8;
      n -= 8;
    }
    for (; i < split; ++i) {
      const PairBits p = pairBits(pLitLenIn[i], pDistIn[i], pLitHuffTable, pDistHuffTable);
      acc |= static_cast<std::uint64_t>(p.v1) << n;
      n += p.w1;
      acc |= static_cast<std::uint64_t>(p.v2) << n;
      n += p.w2;
      std::memcpy(out, &acc, 8);
      out += n >> 3;
      acc >>= n & 56;
      n &= 7;
    }
  }

  // Careful part: 4 complete bytes are stored whenever 32 bits are ready
  // (the accumulator stays below 32 bits between fields of at most 28), so
  // only whole bytes are ever written.
  auto put = [&](std::uint32_t v, std::uint32_t w) {
    acc |= static_cast<std::uint64_t>(v) << n;
    n += w;
    if (n >= 32) {
      const auto word = static_cast<std::uint32_t>(acc);
      std::memcpy(out, &word, 4);
      out += 4;
      acc >>= 32;
      n -= 32;
    }
  };
  for (; i < pairCount; ++i) {
    const PairBits p = pairBits(pLitLenIn[i], pDistIn[i], pLitHuffTable, pDistHuffTable);
    put(p.v1, p.w1);
    put(p.v2, p.w2);
  }
  while (n >= 8) {
    *out++ = static_cast<std::uint8_t>(acc);
    acc >>= 8;
    n -= 8;
  }
  *pCode = static_cast<std::uint16_t>(acc & ((1u << n) - 1));
  *pCodeLenBits = n;
  *pDstIdx = static_cast<std::uint32_t>(out - pDst);
  return StatusOk;
}

}  // namespace ovk::deflate
