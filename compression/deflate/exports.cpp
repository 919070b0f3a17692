// Deflate entries: hash tables and dictionary, LZ77 search, Huffman coding.
#include "compression/deflate/deflate.h"

using ovk::deflate::Lz77Args;

extern "C" {

// A nonzero hashMode fills both tables with the four-byte hash. Mode 0 fills the head table alone
// with the rolling three-byte hash, yet pHashChain must still be non-null. srcIdx is the position
// recorded for pSrc[0]: with srcIdx 100 and srcLen 6, a nonzero mode enters positions 100 to 102
// and mode 0 enters 100 to 103.
OVK_API StatusCode ovksDeflateUpdateHash_8u(const uint8_t* pSrc, uint32_t srcIdx, uint32_t srcLen, int32_t* pHashHead,
                                            uint32_t hashSize, int32_t* pHashChain, uint32_t winSize,
                                            int32_t hashMode) {
  return ovk::deflate::updateHash(pSrc, srcIdx, srcLen, pHashHead, hashSize, pHashChain, winSize, hashMode);
}

// Dictionary positions are numbered from 0 at the start of pWindow. The fastest parse reads
// history backwards from its own pWindow, so after n dictionary bytes it has to be given index n
// and a window pointer n bytes further on. That parse looks entries up by the four-byte hash, so
// the tables must be filled with a positive hashMode to match it.
OVK_API StatusCode ovksDeflateDictionarySet_8u(const uint8_t* pDict, uint32_t dictSize, int32_t* pHashHead,
                                               uint32_t hashSize, int32_t* pHashChain, uint8_t* pWindow,
                                               uint32_t winSize, int32_t hashMode) {
  return ovk::deflate::dictionarySet(pDict, dictSize, pHashHead, hashSize, pHashChain, pWindow, winSize, hashMode);
}

OVK_API StatusCode ovksDeflateLZ77_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                      const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                      int32_t* pHashChain, uint32_t hashSize, DeflateFreqEntry* pLitFreq,
                                      DeflateFreqEntry* pDistFreq, uint8_t* pLitLenOut, uint16_t* pDistOut,
                                      uint32_t* pOutLen, int32_t level, int32_t flush) {
  // The initializer is positional and must follow the field order of Lz77Args. Neighbours such as
  // pSrcLen and pSrcIdx, or pLitFreq and pDistFreq, share a type, so swapping them would still
  // compile. The temporary lives until the call returns, which is long enough for the reference
  // parameter.
  return ovk::deflate::lz77Level(Lz77Args{ppSrc, pSrcLen, pSrcIdx, pWindow, winSize, pHashHead, pHashChain, hashSize,
                                          pLitFreq, pDistFreq, pLitLenOut, pDistOut, pOutLen},
                                 level, flush);
}

// Takes explicit match parameters where the level entry takes a number; the remaining arguments
// are the same.
OVK_API StatusCode ovksDeflateLZ77Fast_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                          const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                          int32_t* pHashChain, uint32_t hashSize, DeflateFreqEntry* pLitFreq,
                                          DeflateFreqEntry* pDistFreq, uint8_t* pLitLenOut, uint16_t* pDistOut,
                                          uint32_t* pOutLen, const DeflateMatchParams* pMatchParams, int32_t flush) {
  return ovk::deflate::lz77Fast(Lz77Args{ppSrc, pSrcLen, pSrcIdx, pWindow, winSize, pHashHead, pHashChain, hashSize,
                                         pLitFreq, pDistFreq, pLitLenOut, pDistOut, pOutLen},
                                pMatchParams, flush);
}

OVK_API StatusCode ovksDeflateLZ77Slow_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                          const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                          int32_t* pHashChain, uint32_t hashSize, DeflateFreqEntry* pLitFreq,
                                          DeflateFreqEntry* pDistFreq, uint8_t* pLitLenOut, uint16_t* pDistOut,
                                          uint32_t* pOutLen, const DeflateMatchParams* pMatchParams, int32_t flush) {
  return ovk::deflate::lz77Slow(Lz77Args{ppSrc, pSrcLen, pSrcIdx, pWindow, winSize, pHashHead, pHashChain, hashSize,
                                         pLitFreq, pDistFreq, pLitLenOut, pDistOut, pOutLen},
                                pMatchParams, flush);
}

// There is no destination length among the arguments, so the callee cannot check the room and the
// caller must size pDst for the worst case of pairCount pairs.
OVK_API StatusCode ovksDeflateHuff_8u(const uint8_t* pLitLenIn, const uint16_t* pDistIn, uint32_t pairCount,
                                      uint16_t* pCode, uint32_t* pCodeLenBits, const DeflateHuffCode* pLitHuffTable,
                                      const DeflateHuffCode* pDistHuffTable, uint8_t* pDst, uint32_t* pDstIdx) {
  return ovk::deflate::huff(pLitLenIn, pDistIn, pairCount, pCode, pCodeLenBits, pLitHuffTable, pDistHuffTable, pDst,
                            pDstIdx);
}

// First step of a dynamic block: the counts go to the table builder, its two tables to the header
// builder, and tables and header together to the precomputed-header parse. No code bits or output
// buffer are involved yet.
OVK_API StatusCode ovksDeflateLZ77FastestGetStat_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                                    const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                                    uint32_t hashSize, DeflateSymbolCounts* pLitStat,
                                                    DeflateSymbolCounts* pDistStat, int32_t flush) {
  return ovk::deflate::fastestGetStat(ppSrc, pSrcLen, pSrcIdx, pWindow, winSize, pHashHead, hashSize, pLitStat,
                                      pDistStat, flush);
}

// Both tables must be handed on together. The parse rejects a single null table with
// StatusNullPointer, but takes two null tables as a request for the fixed code.
OVK_API StatusCode ovksDeflateLZ77FastestGenHuffTable_8u(const DeflateSymbolCounts* pLitStat,
                                                         const DeflateSymbolCounts* pDistStat,
                                                         DeflateHuffCode* pLitHuffTable,
                                                         DeflateHuffCode* pDistHuffTable) {
  return ovk::deflate::genHuffTable(pLitStat, pDistStat, pLitHuffTable, pDistHuffTable);
}

// The parse copies the header from bit 3 onwards, so the three bits before that reach the output
// only if the caller already holds them in pCode. It needs the length in bits, not bytes, to know
// where the first symbol joins.
OVK_API StatusCode ovksDeflateLZ77FastestGenHeader_8u(const DeflateHuffCode* pLitHuffTable,
                                                      const DeflateHuffCode* pDistHuffTable, uint8_t* pHeader,
                                                      int32_t* pHeaderLen, int32_t* pHeaderLenBits) {
  return ovk::deflate::fastestGenHeader(pLitHuffTable, pDistHuffTable, pHeader, pHeaderLen, pHeaderLenBits);
}

// The header is emitted only while *pSrcIdx is 0; later calls go straight to the data. With 3 bits
// pending and headerLenBits 100, the copy makes 3 + 97 = 100 bits: 12 whole bytes and 4 bits
// carried on, so at least 13 bytes of room are required. Output starts at pDst itself, while
// *pDstIdx only counts against dstLen.
OVK_API StatusCode ovksDeflateLZ77FastestPrecompHeader_8u(
    const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx, const uint8_t* pWindow, uint32_t winSize,
    int32_t* pHashHead, uint32_t hashSize, uint16_t* pCode, uint32_t* pCodeLenBits, uint8_t* pDst, uint32_t dstLen,
    uint32_t* pDstIdx, const DeflateHuffCode* pLitHuffTable, const DeflateHuffCode* pDistHuffTable,
    const uint8_t* pHeader, int32_t headerLenBits, int32_t flush) {
  return ovk::deflate::fastest(ppSrc, pSrcLen, pSrcIdx, pWindow, winSize, pHashHead, hashSize, pCode, pCodeLenBits,
                               pDst, dstLen, pDstIdx, pLitHuffTable, pDistHuffTable, pHeader, headerLenBits, flush);
}

// Two null tables select the fixed code. With caller tables and no header, *pSrcIdx must be
// nonzero, otherwise StatusNullPointer results. StatusOk does not mean all input was used: flush 0
// or 1 can leave up to 258 bytes, and a full output stops the parse early. Check *pSrcLen, and
// pass the updated pCode and pCodeLenBits to the next call.
OVK_API StatusCode ovksDeflateLZ77Fastest_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                             const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                             uint32_t hashSize, uint16_t* pCode, uint32_t* pCodeLenBits,
                                             uint8_t* pDst, uint32_t dstLen, uint32_t* pDstIdx,
                                             const DeflateHuffCode* pLitHuffTable,
                                             const DeflateHuffCode* pDistHuffTable, int32_t flush) {
  return ovk::deflate::fastest(ppSrc, pSrcLen, pSrcIdx, pWindow, winSize, pHashHead, hashSize, pCode, pCodeLenBits,
                               pDst, dstLen, pDstIdx, pLitHuffTable, pDistHuffTable, nullptr, 0, flush);
}

}  // extern "C"
