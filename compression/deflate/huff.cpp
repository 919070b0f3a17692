// Huffman stage of the deflate encoder: LZ77 pairs to bits, least significant
// first, continuing the caller's pending bits.
#include "compression/deflate/deflate.h"
#include "compression/deflate/tables.h"

namespace ovk::deflate {

StatusCode huff(const std::uint8_t* pLitLenIn, const std::uint16_t* pDistIn, std::uint32_t pairCount,
                std::uint16_t* pCode, std::uint32_t* pCodeLenBits, const DeflateHuffCode* pLitHuffTable,
                const DeflateHuffCode* pDistHuffTable, std::uint8_t* pDst, std::uint32_t* pDstIdx) {
  if (pLitLenIn == nullptr || pDistIn == nullptr || pCode == nullptr || pCodeLenBits == nullptr ||
      pLitHuffTable == nullptr || pDistHuffTable == nullptr || pDst == nullptr || pDstIdx == nullptr) {
    return StatusNullPointer;
  }
  // A 64-bit accumulator below 32 bits between fields: a field takes at most
  // 15 bits, and 4 complete bytes are stored
  // whenever 32 bits are ready, so only whole bytes are ever written.
  std::uint32_t n = *pCodeLenBits & 63;
  std::uint64_t acc = static_cast<std::uint64_t>(*pCode) & ((1ull << (n < 16 ? n : 16)) - 1);
  if (n > 16) n = 16;
  std::uint8_t* out = pDst + *pDstIdx;
  auto put = [&](std::uint32_t v, std::uint32_t w) {
    acc |= static_cast<std::uint64_t>(v & ((1u << w) - 1)) << n;
    n += w;
    if (n >= 32) {
      const auto word = static_cast<std::uint32_t>(acc);
      std::memcpy(out, &word, 4);
      out += 4;
      acc >>= 32;
      n -= 32;
    }
  };
  // A length of 0 writes nothing (the caller gave that symbol no code).
  auto putCode = [&](const DeflateHuffCode& c) { put(c.code, c.length & 15u); };
  for (std::uint32_t i = 0; i < pairCount; ++i) {
    const std::uint32_t b = pLitLenIn[i];
    const std::uint32_t d = pDistIn[i];
    if (d == 0) {
      putCode(pLitHuffTable[b]);
      continue;
    }
    const std::uint32_t c = litCodeTable[b];
    putCode(pLitHuffTable[257 + c]);
    if (c >= 8 && c <= 27) put(b - litBaseTable[c], litExtraTable[c]);
    const std::uint32_t e = d - 1;
    const std::uint32_t z = e < 256 ? litCodeTable[256 + e] : litCodeTable[512 + ((e >> 7) & 255)];  // distances above 32768 are not valid input
    putCode(pDistHuffTable[z]);
    if (z >= 4) put(e - distBaseTable[z], distExtraTable[z]);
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
