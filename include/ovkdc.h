/* libovkdcd1: data compression. */
#ifndef OVKDC_H
#define OVKDC_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Deflate records (caller memory).
 * DeflateHuffCode: the code of one symbol, bit-reversed so that writing its
 * low `length` bits least-significant first puts the code's first bit first;
 * length 0 means the symbol has no code.
 * DeflateFreqEntry: a symbol count (wraps modulo 65536) in the same layout, so
 * counts and codes can share one array.
 * DeflateSymbolCounts: plain 32-bit counters by symbol.
 * DeflateMatchParams: tuning of the hash-chain match search. */
typedef struct {
  uint16_t code;
  uint16_t length;
} DeflateHuffCode;
typedef struct {
  uint16_t count;
  uint16_t reserved;
} DeflateFreqEntry;
typedef uint32_t DeflateSymbolCounts;
typedef struct {
  int32_t maxChain;   /* candidates examined at a position; 0 = single-candidate mode */
  int32_t goodLength; /* a match this long cuts the chain to maxChain / 4 */
  int32_t niceLength; /* a match this long ends the search at a position */
  int32_t limit;      /* greedy: longest match whose positions are entered; lazy: no look-ahead from this length */
} DeflateMatchParams;
/* The flush argument of the match search: None keeps look-ahead bytes for the
 * next call, Final consumes every byte (values below 2 act as None). */
enum { DeflateFlushNone = 0, DeflateFlushFinal = 2 };

/* Inflate state record: the caller's history ring, the decoding tables of one
 * block and the state of an interrupted symbol. The caller sets window,
 * windowSize and, for a fixed-code block, tableKind = InflateTableFixed;
 * ovksInflateBuildHuffTable sets the rest. */
enum { InflateTableFixed = 0, InflateTableGeneral = 1, InflateTableShort = 2 };
/* pMode of ovksInflate_8u: in, InflateInSymbol resumes the saved symbol and
 * anything else starts at a new symbol; out, the block ended, the next symbol
 * needs more input, or the call stopped inside a symbol. */
enum { InflateBlockDone = 0, InflateAtSymbol = 1, InflateInSymbol = 2 };
typedef struct {
  uint8_t* window;     /* history ring before the destination, or NULL; only read */
  uint32_t windowSize; /* ring size in bytes */
  uint32_t tableKind;
  int32_t resumeState;
  int32_t resumeValue;
  int32_t resumeBits;
  int32_t resumeDistance;
  int32_t maxLitLen;
  int32_t maxDistLen;
  uint8_t tables[7168];
} InflateState;

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkdcGetLibVersion(void);

/* Checksums of the deflate containers. The caller keeps the running value and
 * passes its address; each call folds further bytes into it, so a stream can
 * be checked in pieces of any size.
 * CRC-32 (gzip): the finished, complemented CRC (0 for an empty stream).
 * A null pointer gives StatusNullPointer, len below 1 StatusBadSize, and the
 * value stays untouched.
 * Adler-32 (zlib): 1 for an empty stream. A null pSrc sets the value to 1;
 * len below 1 only reduces both halves modulo 65521. */
OVK_API StatusCode ovksCRC32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pCRC);
OVK_API StatusCode ovksAdler32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pAdler);

/* Inflate: decoding the Huffman-coded symbols of one deflate block. The caller
 * reads block headers, stored blocks and the code-length code of a dynamic
 * header from the same bit buffer and input.
 * ovksInflateBuildHuffTable checks the literal/length and distance code
 * lengths of a dynamic block (pCodeLens holds nLitCodeLens then nDistCodeLens
 * values) and builds the record's tables: StatusBadSize above 288 or 30
 * lengths, StatusBadCodeLengths for lengths that form no valid code.
 * ovksInflate_8u decodes from *ppSrc (*pSrcLen bytes) into *ppDst (*pDstLen
 * bytes of room) until the end of block, the end of input or full output; the
 * pointers and lengths advance, and the bit buffer (*pCode, *pCodeLenBits <=
 * 32) carries the bits read but not used. dstIdx bytes of history precede
 * *ppDst; older history comes from the record's ring, whose newest byte is at
 * winIdx - 1. Running out of input or room is StatusOk with *pMode telling
 * where decoding stopped; corrupt data is StatusBadCodeLengths with the
 * values written back as far as decoding got. */
OVK_API StatusCode ovksInflateBuildHuffTable(const uint16_t* pCodeLens, uint32_t nLitCodeLens, uint32_t nDistCodeLens,
                                             InflateState* pState);
OVK_API StatusCode ovksInflate_8u(uint8_t** ppSrc, int32_t* pSrcLen, uint32_t* pCode, uint32_t* pCodeLenBits,
                                  uint32_t winIdx, uint8_t** ppDst, int32_t* pDstLen, uint32_t dstIdx, int32_t* pMode,
                                  InflateState* pState);

#ifdef __cplusplus
}
#endif

#endif /* OVKDC_H */
