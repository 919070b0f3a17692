// Deflate encoder building blocks: hash tables and preset dictionary, the
// LZ77 match search, Huffman coding of LZ77 pairs.
#ifndef OVK_COMPRESSION_DEFLATE_DEFLATE_H
#define OVK_COMPRESSION_DEFLATE_DEFLATE_H

#include <nmmintrin.h>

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

}  // namespace ovk::deflate

#endif  // OVK_COMPRESSION_DEFLATE_DEFLATE_H
