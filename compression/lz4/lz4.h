// LZ4 blocks: the decoders (no history, prefix, separate dictionary), the
// hash table of the fast encoders and the greedy block encoder. Kernels check
// no arguments; exports.cpp does.
#ifndef OVK_COMPRESSION_LZ4_LZ4_H
#define OVK_COMPRESSION_LZ4_LZ4_H

#include <nmmintrin.h>

#include <cstdint>
#include <cstring>

#include "compression/frame/bytes.h"
#include "ovkdc.h"

namespace ovk::lz4 {

using dc::load32;
using dc::load64;

constexpr std::int32_t kHashTableBytes = 16384;
constexpr std::int32_t kHashEntries = 4096;
constexpr std::int32_t kWideModeLen = 65536;  // sources this long use int32 entries

// Hash of the five bytes at p: one CRC-32C step over the first four bytes
// starting from the fifth, low 12 bits (13 in the accelerated encoder's
// short-source layout).
inline std::uint32_t positionHashBits(const std::uint8_t* p, std::uint32_t mask) {
  return _mm_crc32_u32(p[4], load32(p)) & mask;
}
inline std::uint32_t positionHash(const std::uint8_t* p) { return positionHashBits(p, kHashEntries - 1); }

// Clears the part of the table a block of srcLen bytes uses.
inline void clearTable(std::uint8_t* table, std::int64_t srcLen) {
  std::memset(table, 0, srcLen >= kWideModeLen ? kHashTableBytes : kHashEntries * 2);
}

// Decoders over [pSrc, pSrc + *pSrcLen) into [pOut, pOut + *pDstLen).
StatusCode ownsDecodeLZ4_8u(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pOut, std::int32_t* pDstLen);
StatusCode ownsDecodeLZ4WithPrefix_8u(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pOut,
                                      std::int32_t* pDstLen, std::int32_t prefixSize);
StatusCode ownsDecodeLZ4SepDict_8u(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pDst,
                                   std::int32_t dstIdx, std::int32_t* pDstLen, const std::uint8_t* pDict,
                                   std::int32_t dictSize);

// Greedy block encoder; the table is already cleared. Returns the block size.
std::int32_t ownEncodeLZ4(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::uint8_t* table);

// The same into capacity bytes (at least 1): a complete block of the prefix
// that fits.
struct EncodeResult {
  std::int32_t covered;
  std::int32_t written;
};
EncodeResult ownEncodeLZ4Safe(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::int32_t capacity,
                              std::uint8_t* table);

// Blocks with history. Stream positions in the int32 table (position base
// src - srcIdx); prefix: the srcIdx bytes before src are history; separate:
// the dictSize bytes at dict stand right before the source. With `checked`
// the block fits in capacity bytes (as ownEncodeLZ4Safe).
EncodeResult ownEncodeLZ4Prefix(const std::uint8_t* src, std::int32_t srcIdx, std::int32_t srcLen, std::uint8_t* dst,
                                std::int32_t capacity, std::uint8_t* table, bool checked);
EncodeResult ownEncodeLZ4Separate(const std::uint8_t* src, std::int32_t srcIdx, std::int32_t srcLen,
                                  std::uint8_t* dst, std::int32_t capacity, std::uint8_t* table,
                                  const std::uint8_t* dict, std::int32_t dictSize, bool checked);
// Accelerated block encoder (acceleration 2 or more); the table is cleared.
std::int32_t ownEncodeLZ4Fast(const std::uint8_t* src, std::int32_t srcLen, std::uint8_t* dst, std::uint8_t* table,
                              std::int32_t acceleration);

// High-compression encoders: a head table of 32768 and a chain table of
// 65536 int32 entries (any alignment) kept across the blocks of a stream.
StatusCode hcTableSize(std::int32_t* pHead, std::int32_t* pChain);
StatusCode hcTableInit(std::uint8_t* const* pHashTables);
StatusCode encodeHCEntry(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t* pSrcLen, std::uint8_t* pDst,
                         std::int32_t* pDstLen, std::uint8_t* const* pHashTables, const std::uint8_t* pDict,
                         std::int32_t dictSize, std::int32_t level);
StatusCode encodeHCDictLimit(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t* pSrcLen, std::uint8_t* pDst,
                             std::int32_t* pDstLen, std::uint8_t* const* pHashTables, const std::uint8_t* pDict,
                             std::int32_t dictLimit, std::int32_t level, std::int32_t lowIndex);

}  // namespace ovk::lz4

#endif  // OVK_COMPRESSION_LZ4_LZ4_H
