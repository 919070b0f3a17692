// LZ4 entries: argument checks in each family's order, mode choice of the
// history decoder, and the hash-table size and clearing calls.
#include "compression/lz4/lz4.h"

namespace ovk::lz4 {
namespace {

StatusCode decodeChecks(const std::uint8_t* pSrc, const std::int32_t* pSrcLen, const std::uint8_t* pDst,
                        const std::int32_t* pDstLen) {
  if (pSrc == nullptr || pSrcLen == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  return StatusOk;
}

StatusCode decode(const std::uint8_t* pSrc, std::int32_t srcLen, std::uint8_t* pDst, std::int32_t* pDstLen) {
  if (StatusCode s = decodeChecks(pSrc, &srcLen, pDst, pDstLen); s != StatusOk) return s;
  return ownsDecodeLZ4_8u(pSrc, &srcLen, pDst, pDstLen);
}

StatusCode decodeDict(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pDst, std::int32_t dstIdx,
                      std::int32_t* pDstLen, const std::uint8_t* pDict, std::int32_t dictSize) {
  if (pSrc == nullptr || pSrcLen == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  if (pDict == nullptr || dictSize == 0) return ownsDecodeLZ4_8u(pSrc, pSrcLen, pDst + dstIdx, pDstLen);
  if (dictSize < 0) return StatusBadSize;  // also in the prefix mode: it would widen the history
  if (pDict + dictSize == pDst + dstIdx)
    return ownsDecodeLZ4WithPrefix_8u(pSrc, pSrcLen, pDst + dstIdx, pDstLen, dictSize);
  return ownsDecodeLZ4SepDict_8u(pSrc, pSrcLen, pDst, dstIdx, pDstLen, pDict, dictSize);
}

StatusCode encode(const std::uint8_t* pSrc, std::int32_t srcLen, std::uint8_t* pDst, std::int32_t* pDstLen,
                  std::uint8_t* pHashTable) {
  if (pHashTable == nullptr) return StatusNullPointer;
  clearTable(pHashTable, srcLen);
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (srcLen < 1) return StatusBadSize;
  *pDstLen = ownEncodeLZ4(pSrc, srcLen, pDst, pHashTable);
  return StatusOk;
}

StatusCode encodeSafe(const std::uint8_t* pSrc, std::int32_t* pSrcLen, std::uint8_t* pDst, std::int32_t* pDstLen,
                      std::uint8_t* pHashTable) {
  if (pSrcLen == nullptr || pHashTable == nullptr) return StatusNullPointer;
  clearTable(pHashTable, *pSrcLen);
  if (pSrc == nullptr || pDst == nullptr || pDstLen == nullptr) return StatusNullPointer;
  if (*pSrcLen < 1 || *pDstLen < 1) return StatusBadSize;
  const EncodeResult r = ownEncodeLZ4Safe(pSrc, *pSrcLen, pDst, *pDstLen, pHashTable);
  const StatusCode status = r.covered < *pSrcLen ? StatusOutputFull : StatusOk;
  *pSrcLen = r.covered;
  *pDstLen = r.written;
  return status;
}

StatusCode tableSize(std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = kHashTableBytes;
  return StatusOk;
}

StatusCode tableInit(std::uint8_t* pHashTable, std::int32_t len, bool history) {
  if (pHashTable == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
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
}
