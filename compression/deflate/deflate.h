// Deflate encoder building blocks: hash tables and preset dictionary, the
// LZ77 match search, Huffman coding of LZ77 pairs.
#ifndef OVK_COMPRESSION_DEFLATE_DEFLATE_H
#define OVK_COMPRESSION_DEFLATE_DEFLATE_H

#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "ovkdc.h"

namespace ovk::deflate {

constexpr std::int32_t kEmptyEntry = -32768;

inline std::uint32_t load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// Four-byte hash of the hash-chain mode: one CRC-32C step over the
// little-endian word, as the processor's CRC32 instruction computes it.
inline std::uint32_t hash4(const std::uint8_t* p, std::uint32_t mask) { return _mm_crc32_u32(0, load32(p)) & mask; }

// Three-byte rolling hash of the single-candidate mode: seed with the first
// two bytes, then one step per position with the byte two ahead.
inline std::uint32_t rollSeed(const std::uint8_t* p) { return (static_cast<std::uint32_t>(p[0]) << 5) ^ p[1]; }
inline std::uint32_t rollStep(std::uint32_t r, std::uint8_t ahead2, std::uint32_t mask) {
  return ((r << 5) ^ ahead2) & mask;
}

// Common prefix of a and b up to 258 bytes, reading no byte beyond the 258th:
// eight 32-byte blocks, then bytes 256 and 257.
inline std::uint32_t prefix258(const std::uint8_t* a, const std::uint8_t* b) {
  for (std::uint32_t k = 0; k < 256; k += 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + k));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + k));
    const auto eq = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, y)));
    if (eq != 0xFFFFFFFFu) return k + static_cast<std::uint32_t>(__builtin_ctz(~eq));
  }
  if (a[256] != b[256]) return 256;
  return a[257] != b[257] ? 257 : 258;
}

// Rebase of a head or chain table by shift (positions move down): entries
// below the empty mark count as empty, and nothing falls below it.
inline void rebaseTable(std::int32_t* t, std::uint32_t n, std::int64_t shift) {
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::int64_t e = (t[i] > kEmptyEntry ? t[i] : kEmptyEntry) + shift;
    t[i] = static_cast<std::int32_t>(e > kEmptyEntry ? e : kEmptyEntry);
  }
}

inline bool sizesOk(std::uint32_t winSize, std::uint32_t hashSize) {
  return winSize >= 256 && winSize <= 32768 && hashSize >= 256 && hashSize <= 65536;
}

StatusCode updateHash(const std::uint8_t* pSrc, std::uint32_t srcIdx, std::uint32_t srcLen, std::int32_t* pHashHead,
                      std::uint32_t hashSize, std::int32_t* pHashChain, std::uint32_t winSize, std::int32_t hashMode);
StatusCode dictionarySet(const std::uint8_t* pDict, std::uint32_t dictSize, std::int32_t* pHashHead,
                         std::uint32_t hashSize, std::int32_t* pHashChain, std::uint8_t* pWindow, std::uint32_t winSize,
                         std::int32_t hashMode);

struct Lz77Args {
  const std::uint8_t** ppSrc;
  std::uint32_t* pSrcLen;
  std::uint32_t* pSrcIdx;
  const std::uint8_t* pWindow;
  std::uint32_t winSize;
  std::int32_t* pHashHead;
  std::int32_t* pHashChain;
  std::uint32_t hashSize;
  DeflateFreqEntry* pLitFreq;
  DeflateFreqEntry* pDistFreq;
  std::uint8_t* pLitLenOut;
  std::uint16_t* pDistOut;
  std::uint32_t* pOutLen;
};
StatusCode lz77Fast(const Lz77Args& a, const DeflateMatchParams* params, std::int32_t flush);
StatusCode lz77Slow(const Lz77Args& a, const DeflateMatchParams* params, std::int32_t flush);
StatusCode lz77Level(const Lz77Args& a, std::int32_t level, std::int32_t flush);

StatusCode huff(const std::uint8_t* pLitLenIn, const std::uint16_t* pDistIn, std::uint32_t pairCount,
                std::uint16_t* pCode, std::uint32_t* pCodeLenBits, const DeflateHuffCode* pLitHuffTable,
                const DeflateHuffCode* pDistHuffTable, std::uint8_t* pDst, std::uint32_t* pDstIdx);

// Fastest path: symbol counts, code tables, the dynamic header, and the
// one-pass parse with the fixed code (both tables null) or caller tables.
int ownGenHuff1(const std::uint32_t* pStat, std::int32_t* pLengths, std::int32_t n, std::int32_t maxLen);
StatusCode fastestGetStat(const std::uint8_t** ppSrc, std::uint32_t* pSrcLen, std::uint32_t* pSrcIdx,
                          const std::uint8_t* pWindow, std::uint32_t winSize, std::int32_t* pHashHead,
                          std::uint32_t hashSize, std::uint32_t* pLitStat, std::uint32_t* pDistStat,
                          std::int32_t flush);
StatusCode genHuffTable(const std::uint32_t* pLitStat, const std::uint32_t* pDistStat, DeflateHuffCode* pLitHuffTable,
                        DeflateHuffCode* pDistHuffTable);
StatusCode fastestGenHeader(const DeflateHuffCode* pLitHuffTable, const DeflateHuffCode* pDistHuffTable,
                            std::uint8_t* pHeader, std::int32_t* pHeaderLen, std::int32_t* pHeaderLenBits);
StatusCode fastest(const std::uint8_t** ppSrc, std::uint32_t* pSrcLen, std::uint32_t* pSrcIdx,
                   const std::uint8_t* pWindow, std::uint32_t winSize, std::int32_t* pHashHead, std::uint32_t hashSize,
                   std::uint16_t* pCode, std::uint32_t* pCodeLenBits, std::uint8_t* pDst, std::uint32_t dstLen,
                   std::uint32_t* pDstIdx, const DeflateHuffCode* pLitHuffTable, const DeflateHuffCode* pDistHuffTable,
                   const std::uint8_t* pHeader, std::int32_t headerLenBits, std::int32_t flush);

}  // namespace ovk::deflate

#endif  // OVK_COMPRESSION_DEFLATE_DEFLATE_H
