// LZ4 entries: argument checks in each family's order, mode choice of the
// history decoder, and the hash-table size and clearing calls.
#include <cstring>

#include "compression/lz4/lz4.h"

namespace ovk::lz4 {
namespace {

// Pointers are tested before the two lengths are dereferenced, so a null argument is reported
// ahead of a bad size.
StatusCode decodeChecks(const std::uint8_t* pSrc, const std::int32_t* pSrcLen, const std::uint8_t* pDst,
                        const std::int32_t* pDstLen) {
  if (pSrc == nullptr || pSrcLen == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  return StatusOk;
}

// The source length arrives by value and its local copy's address is handed on, so a change the
// decoder makes to it never reaches the caller. pDstLen is the caller's own pointer and must hold
// at least 1 on entry.
StatusCode decode(const std::uint8_t* pSrc, std::int32_t srcLen, std::uint8_t* pDst, std::int32_t* pDstLen) {
  if (StatusCode s = decodeChecks(pSrc, &srcLen, pDst, pDstLen); s != StatusOk) return s;
  return ownsDecodeLZ4_8u(pSrc, &srcLen, pDst, pDstLen);
}

StatusCode decodeDict(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pDst, std::int32_t dstIdx,
                      std::int32_t* pDstLen, const std::uint8_t* pDict, std::int32_t dictSize) {
  if (pSrc == nullptr || pSrcLen == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  // This test precedes the sign check, so a null pDict with a negative dictSize still decodes as a
  // block without history.
  if (pDict == nullptr || dictSize == 0) return ownsDecodeLZ4_8u(pSrc, pSrcLen, pDst + dstIdx, pDstLen);
  if (dictSize < 0) return StatusBadSize;  // also in the prefix mode: it would widen the history
  // When the dictionary ends exactly where output begins, the two form one contiguous buffer and
  // the prefix decoder applies. For example, pDict == pDst with dictSize and dstIdx both 4096
  // lands here.
  if (pDict + dictSize == pDst + dstIdx)
    return ownsDecodeLZ4WithPrefix_8u(pSrc, pSrcLen, pDst + dstIdx, pDstLen, dictSize);
  return ownsDecodeLZ4SepDict_8u(pSrc, pSrcLen, pDst, dstIdx, pDstLen, pDict, dictSize);
}

StatusCode encode(const std::uint8_t* pSrc, std::int32_t srcLen, std::uint8_t* pDst, std::int32_t* pDstLen,
                  std::uint8_t* pHashTable) {
  if (pHashTable == nullptr) return StatusNullPointer;
  // Entries are source offsets of one block, so leftovers from an earlier block must go. With
  // short sources NoHistory::reach accepts every candidate, and a stale offset could point ahead
  // of the current position. The clearing runs before the remaining checks, so a call rejected
  // below has already passed through it.
  clearTable(pHashTable, srcLen);
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  *pDstLen = ownEncodeLZ4(pSrc, srcLen, pDst, pHashTable);
  return StatusOk;
}

// Turns the encoder's result into the in/out lengths of the checked entries. Running out of room
// still reports usable lengths: with 1000 source bytes of which 900 were covered, the status is
// StatusOutputFull, *pSrcLen becomes 900 and *pDstLen the bytes written for them.
StatusCode finishSafe(const EncodeResult& r, std::int32_t* pSrcLen, std::int32_t* pDstLen) {
  // The comparison needs the caller's original length, so it must come before *pSrcLen is
  // overwritten.
  const StatusCode status = r.covered < *pSrcLen ? StatusOutputFull : StatusOk;
  *pSrcLen = r.covered;
  *pDstLen = r.written;
  return status;
}

StatusCode encodeSafe(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pDst, std::int32_t* pDstLen,
                      std::uint8_t* pHashTable) {
  // These two are tested ahead of the other pointers because clearTable needs both the table and
  // the length behind pSrcLen.
  if (pSrcLen == nullptr || pHashTable == nullptr) return StatusNullPointer;
  clearTable(pHashTable, *pSrcLen);
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  // *pDstLen goes in as the capacity and comes back as the size written. Both lengths are passed
  // by value to the encoder before finishSafe replaces them.
  return finishSafe(ownEncodeLZ4Safe(pSrc, *pSrcLen, pDst, *pDstLen, pHashTable), pSrcLen, pDstLen);
}

StatusCode encodeFast(const std::uint8_t* pSrc, std::int32_t srcLen, std::uint8_t* pDst, std::int32_t* pDstLen,
                      std::uint8_t* pHashTable, std::int32_t acceleration) {
  // Acceleration 1 is the plain encoder, including its table clearing and its own order of checks.
  if (acceleration == 1) return encode(pSrc, srcLen, pDst, pDstLen, pHashTable);
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr || pHashTable == nullptr) return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  // Tested last, so a null pointer or bad length wins over a bad step. Since 1 was handled above,
  // values that pass are 2 or more.
  if (acceleration < 1) return StatusBadStep;
  *pDstLen = ownEncodeLZ4Fast(pSrc, srcLen, pDst, pHashTable, acceleration);
  return StatusOk;
}

// Enters every third dictionary position as a 4-byte entry, counted from the dictionary start; on
// a hash collision the later position wins. The table is not cleared first.
StatusCode loadDict(std::uint8_t* pHashTable, const std::uint8_t* pDict, std::int32_t dictSize) {
  if (pDict == nullptr || pHashTable == nullptr) return StatusNullPointer;
  if (dictSize < 1) return StatusBadSize;
  // A 20-byte dictionary enters positions 0, 3, 6 and 9. Below 9 bytes the loop does not run, and
  // the call succeeds with the table unchanged.
  for (std::int32_t pos = 0; pos <= dictSize - 9; pos += 3) {
    const std::int32_t v = pos;
    std::memcpy(pHashTable + 4 * positionHash(pDict + pos), &v, 4);
  }
  return StatusOk;
}

// Before a block with history: entries above the level are lowered to it
// (srcIdx above 0), else the table is cleared.
StatusCode prepareTable(std::uint8_t* pHashTable, std::int32_t srcIdx, std::int32_t level) {
  if (pHashTable == nullptr) return StatusNullPointer;
  if (srcIdx <= 0) {
    std::memset(pHashTable, 0, kHashTableBytes);
    return StatusOk;
  }
  // With srcIdx 1000 and level 999, an entry of 1500 becomes 999, which is candidate -1 relative
  // to the source, so no entry points ahead of the block. A lowered entry cannot yield a false
  // match, because accepts still compares four bytes.
  for (std::int32_t i = 0; i < kHashEntries; ++i) {
    std::int32_t e;
    std::memcpy(&e, pHashTable + 4 * i, 4);
    if (e > level) std::memcpy(pHashTable + 4 * i, &level, 4);
  }
  return StatusOk;
}

// The unchecked encoder ignores the capacity of 0 passed here and *pDstLen is not read, so the
// caller must provide enough output room. The srcIdx bytes before pSrc must be readable, as
// candidates may reach back that far.
StatusCode prefixBlock(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t srcLen, std::uint8_t* pDst,
                       std::int32_t* pDstLen, std::uint8_t* pHashTable) {
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr || pHashTable == nullptr) return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  if (srcIdx < 0) return StatusBadArgument;
  *pDstLen = ownEncodeLZ4Prefix(pSrc, srcIdx, srcLen, pDst, 0, pHashTable, false).written;
  return StatusOk;
}

StatusCode encodeDict(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t srcLen, std::uint8_t* pDst,
                      std::int32_t* pDstLen, std::uint8_t* pHashTable, const std::uint8_t* pDict,
                      std::int32_t dictSize) {
  // Runs before the other checks, so a null table is reported first and a call rejected later has
  // already altered the table.
  if (StatusCode s = prepareTable(pHashTable, srcIdx, srcIdx - 1); s != StatusOk) return s;
  if (pDict == nullptr || dictSize == 0) return prefixBlock(pSrc, srcIdx, srcLen, pDst, pDstLen, pHashTable);
  if (dictSize < 0) return StatusBadSize;
  // Adjacency alone is not enough: the prefix form reaches back srcIdx bytes. With srcIdx 5000 and
  // dictSize 3000 it could read 2000 bytes before pDict, while the separate form stops at
  // -dictSize.
  if (dictSize == srcIdx && pDict + dictSize == pSrc)
    return prefixBlock(pSrc, srcIdx, srcLen, pDst, pDstLen, pHashTable);
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  if (srcIdx < 0) return StatusBadArgument;
  *pDstLen = ownEncodeLZ4Separate(pSrc, srcIdx, srcLen, pDst, 0, pHashTable, pDict, dictSize, false).written;
  return StatusOk;
}

StatusCode prefixSafe(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t* pSrcLen, std::uint8_t* pDst,
                      std::int32_t* pDstLen, std::uint8_t* pHashTable) {
  if (pSrc == nullptr || pDst == nullptr || pSrcLen == nullptr || pDstLen == nullptr || pHashTable == nullptr)
    return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  if (srcIdx < 0) return StatusBadArgument;
  return finishSafe(ownEncodeLZ4Prefix(pSrc, srcIdx, *pSrcLen, pDst, *pDstLen, pHashTable, true), pSrcLen, pDstLen);
}

StatusCode encodeDictSafe(const std::uint8_t* pSrc, std::int32_t srcIdx, std::int32_t* pSrcLen, std::uint8_t* pDst,
                          std::int32_t* pDstLen, std::uint8_t* pHashTable, const std::uint8_t* pDict,
                          std::int32_t dictSize) {
  // The level is srcIdx itself here, so a lowered entry becomes candidate 0, the source start.
  // That still lies behind the first probe, which is at offset 1 or later.
  if (StatusCode s = prepareTable(pHashTable, srcIdx, srcIdx); s != StatusOk) return s;
  if (pDict == nullptr || dictSize == 0) return prefixSafe(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTable);
  if (dictSize < 0) return StatusBadSize;
  if (dictSize == srcIdx && pDict + dictSize == pSrc)
    return prefixSafe(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTable);
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr || pSrcLen == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  if (srcIdx < 0) return StatusBadArgument;
  return finishSafe(ownEncodeLZ4Separate(pSrc, srcIdx, *pSrcLen, pDst, *pDstLen, pHashTable, pDict, dictSize, true),
                    pSrcLen, pDstLen);
}

StatusCode tableSize(std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = kHashTableBytes;
  return StatusOk;
}

StatusCode tableInit(std::uint8_t* pHashTable, std::int32_t len, bool history) {
  if (pHashTable == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The history encoders use 4-byte entries at every length, so the table is cleared as for a wide
  // block whatever len says; len is merely checked.
  clearTable(pHashTable, history ? kWideModeLen : len);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::lz4

using namespace ovk::lz4;

extern "C" {
OVK_API StatusCode ovksDecodeLZ4_8u(const uint8_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen) { return decode(pSrc, srcLen, pDst, pDstLen); }
OVK_API StatusCode ovksDecodeLZ4Dict_8u(const uint8_t* pSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t dstIdx, int32_t* pDstLen, const uint8_t* pDict, int32_t dictSize) { return decodeDict(pSrc, pSrcLen, pDst, dstIdx, pDstLen, pDict, dictSize); }
OVK_API StatusCode ovksEncodeLZ4HashTableGetSize_8u(int32_t* pHashTableSize) { return tableSize(pHashTableSize); }
OVK_API StatusCode ovksEncodeLZ4HashTableInit_8u(uint8_t* pHashTable, int32_t srcLen) { return tableInit(pHashTable, srcLen, false); }
OVK_API StatusCode ovksEncodeLZ4DictHashTableInit_8u(uint8_t* pHashTable, int32_t len) { return tableInit(pHashTable, len, true); }
OVK_API StatusCode ovksEncodeLZ4_8u(const uint8_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen, uint8_t* pHashTable) { return encode(pSrc, srcLen, pDst, pDstLen, pHashTable); }
OVK_API StatusCode ovksEncodeLZ4Safe_8u(const uint8_t* pSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen, uint8_t* pHashTable) { return encodeSafe(pSrc, pSrcLen, pDst, pDstLen, pHashTable); }
OVK_API StatusCode ovksEncodeLZ4HCHashTableGetSize_8u(int32_t* pHeadTableSize, int32_t* pChainTableSize) { return hcTableSize(pHeadTableSize, pChainTableSize); }
OVK_API StatusCode ovksEncodeLZ4HCHashTableInit_8u(uint8_t** pHashTables) { return hcTableInit(pHashTables); }
OVK_API StatusCode ovksEncodeLZ4HC_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen, uint8_t** pHashTables, const uint8_t* pDict, int32_t dictSize, int32_t level) { return encodeHCEntry(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables, pDict, dictSize, level); }
OVK_API StatusCode ovksEncodeLZ4HCDictLimit_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen, uint8_t** pHashTables, const uint8_t* pDict, int32_t dictLimit, int32_t level, int32_t lowIndex) { return encodeHCDictLimit(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTables, pDict, dictLimit, level, lowIndex); }
OVK_API StatusCode ovksEncodeLZ4Fast_8u(const uint8_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen, uint8_t* pHashTable, int32_t acceleration) { return encodeFast(pSrc, srcLen, pDst, pDstLen, pHashTable, acceleration); }
// Call this after initialising the table and before the first dictionary block, and give that
// block srcIdx equal to dictSize: entry 0 then maps to candidate -dictSize, the first dictionary
// byte. A srcIdx of 0 would make prepareTable erase the loaded positions.
OVK_API StatusCode ovksEncodeLZ4LoadDict_8u(uint8_t* pHashTable, const uint8_t* pDict, int32_t dictSize) { return loadDict(pHashTable, pDict, dictSize); }
OVK_API StatusCode ovksEncodeLZ4Dict_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen, uint8_t* pHashTable, const uint8_t* pDict, int32_t dictSize) { return encodeDict(pSrc, srcIdx, srcLen, pDst, pDstLen, pHashTable, pDict, dictSize); }
OVK_API StatusCode ovksEncodeLZ4DictSafe_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen, uint8_t* pHashTable, const uint8_t* pDict, int32_t dictSize) { return encodeDictSafe(pSrc, srcIdx, pSrcLen, pDst, pDstLen, pHashTable, pDict, dictSize); }
}
