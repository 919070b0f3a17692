/* libovkdcd1: data compression.
 *
 * Buffers are byte pointers with their lengths; every pointer must be
 * non-null (StatusNullPointer) unless a group comment says otherwise.
 * Decoders never read or write outside the buffers described, whatever the
 * input: a corrupt stream gives its error status. */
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

/* CRC-32C (Castagnoli) and the bzip2 CRC, in pieces like the checksums above.
 * ovksCRC32C_8u keeps the raw register: nothing is complemented, so the
 * standard CRC-32C starts from 0xFFFFFFFF and complements the end value; any
 * length from 1 to 4294967295. ovksCRC32_BZ2_8u (most significant bit first)
 * keeps the finished, complemented value like ovksCRC32_8u (0 for an empty
 * stream; "123456789" gives 0xFC891918). A null pointer gives
 * StatusNullPointer, a length of 0 (below 1) StatusBadSize; the value stays
 * untouched. */
OVK_API StatusCode ovksCRC32C_8u(const uint8_t* pSrc, uint32_t len, uint32_t* pCRC);
OVK_API StatusCode ovksCRC32_BZ2_8u(const uint8_t* pSrc, int32_t len, uint32_t* pCRC);

/* Deflate, LZ77 stage. Positions are the caller's running 32-bit byte
 * numbers; *pSrcIdx is the position of *ppSrc and pWindow points just past the
 * history (with history and input in one buffer, pWindow == *ppSrc). Head
 * tables hold hashSize entries (256..65536, a power of two), chain tables
 * winSize entries (256..32768, a power of two); -32768 marks an empty entry.
 * ovksDeflateUpdateHash_8u enters the positions of a byte range;
 * hashMode 0 the three-byte rolling hash (heads only), else the four-byte
 * hash with chains. ovksDeflateDictionarySet_8u copies the newest winSize
 * bytes of a preset dictionary to pWindow and enters its positions (hashMode
 * above 0: four-byte hash). */
OVK_API StatusCode ovksDeflateUpdateHash_8u(const uint8_t* pSrc, uint32_t srcIdx, uint32_t srcLen, int32_t* pHashHead,
                                            uint32_t hashSize, int32_t* pHashChain, uint32_t winSize, int32_t hashMode);
OVK_API StatusCode ovksDeflateDictionarySet_8u(const uint8_t* pDict, uint32_t dictSize, int32_t* pHashHead,
                                               uint32_t hashSize, int32_t* pHashChain, uint8_t* pWindow,
                                               uint32_t winSize, int32_t hashMode);
/* The match search turns the next input into LZ77 pairs (literal byte with
 * distance 0, or length - 3 with the distance) written from index 0 of the
 * two arrays, *pOutLen free entries in and the entries left out, and adds the
 * symbols to the frequency tables (286 and 30 entries). Fast is greedy (or,
 * with maxChain 0, the single-candidate mode), Slow is lazy, and
 * ovksDeflateLZ77_8u takes a level 0..29 (last digit 0-4 greedy, 5-9 lazy).
 * With DeflateFlushNone the last bytes stay unconsumed for the next call. */
OVK_API StatusCode ovksDeflateLZ77_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                      const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                      int32_t* pHashChain, uint32_t hashSize, DeflateFreqEntry* pLitFreq,
                                      DeflateFreqEntry* pDistFreq, uint8_t* pLitLenOut, uint16_t* pDistOut,
                                      uint32_t* pOutLen, int32_t level, int32_t flush);
OVK_API StatusCode ovksDeflateLZ77Fast_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                          const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                          int32_t* pHashChain, uint32_t hashSize, DeflateFreqEntry* pLitFreq,
                                          DeflateFreqEntry* pDistFreq, uint8_t* pLitLenOut, uint16_t* pDistOut,
                                          uint32_t* pOutLen, const DeflateMatchParams* pMatchParams, int32_t flush);
OVK_API StatusCode ovksDeflateLZ77Slow_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                          const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                          int32_t* pHashChain, uint32_t hashSize, DeflateFreqEntry* pLitFreq,
                                          DeflateFreqEntry* pDistFreq, uint8_t* pLitLenOut, uint16_t* pDistOut,
                                          uint32_t* pOutLen, const DeflateMatchParams* pMatchParams, int32_t flush);
/* Huffman stage: codes pairCount pairs with the literal/length and distance
 * code tables and appends the bits at pDst + *pDstIdx, continuing the pending
 * bits (*pCode, *pCodeLenBits below 8 afterwards). The caller provides room for
 * (*pCodeLenBits + 48 * pairCount) / 8 bytes and writes headers and the
 * end-of-block code itself. */
OVK_API StatusCode ovksDeflateHuff_8u(const uint8_t* pLitLenIn, const uint16_t* pDistIn, uint32_t pairCount,
                                      uint16_t* pCode, uint32_t* pCodeLenBits, const DeflateHuffCode* pLitHuffTable,
                                      const DeflateHuffCode* pDistHuffTable, uint8_t* pDst, uint32_t* pDstIdx);

/* Fastest deflate: a single-candidate parse (one head entry per four-byte
 * hash, no chains, matches of 4 to 258 bytes) coded in the same pass.
 * ovksDeflateLZ77Fastest_8u and ovksDeflateLZ77FastestPrecompHeader_8u take
 * the positions, window, head table and flush of the LZ77 stage above;
 * *pCode and *pCodeLenBits carry up to 16 pending bits; output goes from pDst[0]
 * on while *pDstIdx (the bytes the caller holds) stays below dstLen, and a
 * full output is not an error (the unconsumed input stays in *pSrcLen). With
 * both code tables null the block body uses the fixed code (block type 1);
 * with both tables it uses them (type 2): the call at position 0 copies
 * pHeader from its fourth bit behind the pending block-header bits, later
 * calls continue the block (tables without a header at position 0:
 * StatusNullPointer; headerLenBits below 3 or a header copy beyond the room:
 * StatusBadSize). Neither writes block-header bits nor the end-of-block
 * code. Matches starting in the history read on across pWindow: keep history
 * and input in one buffer (pWindow == *ppSrc).
 * ovksDeflateLZ77FastestGetStat_8u adds the symbols of the same kind of
 * parse to 286 and 30 counters. ovksDeflateLZ77FastestGenHuffTable_8u builds
 * canonical codes for every symbol (at most 15 and 9 bits; StatusFailed when
 * a limit cannot be met, the tables filled all the same).
 * ovksDeflateLZ77FastestGenHeader_8u writes the dynamic block header
 * (BFINAL set, 286 and 30 lengths) of tables with lengths 0..15; room for 563
 * bytes always suffices. */
OVK_API StatusCode ovksDeflateLZ77FastestGetStat_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                                    const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                                    uint32_t hashSize, DeflateSymbolCounts* pLitStat,
                                                    DeflateSymbolCounts* pDistStat, int32_t flush);
OVK_API StatusCode ovksDeflateLZ77FastestGenHuffTable_8u(const DeflateSymbolCounts* pLitStat,
                                                         const DeflateSymbolCounts* pDistStat,
                                                         DeflateHuffCode* pLitHuffTable,
                                                         DeflateHuffCode* pDistHuffTable);
OVK_API StatusCode ovksDeflateLZ77FastestGenHeader_8u(const DeflateHuffCode* pLitHuffTable,
                                                      const DeflateHuffCode* pDistHuffTable, uint8_t* pHeader,
                                                      int32_t* pHeaderLen, int32_t* pHeaderLenBits);
OVK_API StatusCode ovksDeflateLZ77FastestPrecompHeader_8u(
    const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx, const uint8_t* pWindow, uint32_t winSize,
    int32_t* pHashHead, uint32_t hashSize, uint16_t* pCode, uint32_t* pCodeLenBits, uint8_t* pDst, uint32_t dstLen,
    uint32_t* pDstIdx, const DeflateHuffCode* pLitHuffTable, const DeflateHuffCode* pDistHuffTable,
    const uint8_t* pHeader, int32_t headerLenBits, int32_t flush);
OVK_API StatusCode ovksDeflateLZ77Fastest_8u(const uint8_t** ppSrc, uint32_t* pSrcLen, uint32_t* pSrcIdx,
                                             const uint8_t* pWindow, uint32_t winSize, int32_t* pHashHead,
                                             uint32_t hashSize, uint16_t* pCode, uint32_t* pCodeLenBits,
                                             uint8_t* pDst, uint32_t dstLen, uint32_t* pDstIdx,
                                             const DeflateHuffCode* pLitHuffTable,
                                             const DeflateHuffCode* pDistHuffTable, int32_t flush);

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
 * values written back as far as decoding got. The record may lie at any
 * address. */
OVK_API StatusCode ovksInflateBuildHuffTable(const uint16_t* pCodeLens, uint32_t nLitCodeLens, uint32_t nDistCodeLens,
                                             InflateState* pState);
OVK_API StatusCode ovksInflate_8u(uint8_t** ppSrc, int32_t* pSrcLen, uint32_t* pCode, uint32_t* pCodeLenBits,
                                  uint32_t winIdx, uint8_t** ppDst, int32_t* pDstLen, uint32_t dstIdx, int32_t* pMode,
                                  InflateState* pState);

/* LZO1X streams. A stream has no header, length or checksum: the caller
 * keeps both sizes. *pDstLen is in: the capacity of pDst in bytes, out: the
 * bytes written.
 * Decoders read plain streams, streams back to back and the chunked
 * container (magic 0x55, chunk count 1..32, its XOR with 0x55, the total
 * length, the chunk sizes); input starting 0x11 0x00 0x00 is an empty
 * stream. ovksDecodeLZOSafe_8u checks every length and distance and gives
 * StatusCorruptLzoInput for a malformed or truncated stream or one that does
 * not fit (bytes decoded so far stay, *pDstLen is not written);
 * ovksDecodeLZO_8u is the fast path for trusted streams: it reports no error
 * and stops at a fault, still inside both buffers. Container chunks are
 * always checked.
 * Encoder: the state (ovksEncodeLZOGetSize bytes, any alignment) is set up
 * once by ovksEncodeLZOInit_8u for a method (LzoMethodStandard and its alias:
 * hash encoder; LzoMethodFast: block encoder; other values
 * StatusBadArgument); each ovksEncodeLZO_8u call writes one complete stream
 * ending in the end marker, nothing for srcLen 0. StatusOutputFull when it
 * does not fit; srcLen + srcLen / 128 + 16 bytes always suffice. maxInputLen
 * is not used. */
typedef uint32_t LzoMethod;
enum { LzoMethodStandard = 0, LzoMethodStandardAlias = 1, LzoMethodFast = 2 };
typedef struct LzoEncodeState LzoEncodeState;
OVK_API StatusCode ovksEncodeLZOGetSize(LzoMethod method, uint32_t maxInputLen, uint32_t* pSize);
OVK_API StatusCode ovksEncodeLZOInit_8u(LzoMethod method, uint32_t maxInputLen, LzoEncodeState* pState);
OVK_API StatusCode ovksEncodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen,
                                    LzoEncodeState* pState);
OVK_API StatusCode ovksDecodeLZO_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen);
OVK_API StatusCode ovksDecodeLZOSafe_8u(const uint8_t* pSrc, uint32_t srcLen, uint8_t* pDst, uint32_t* pDstLen);

/* LZ4 blocks: sequences of a token, literals, a 2-byte little-endian offset
 * (1..65535) and length extensions, ending with a literal-only sequence; no
 * header or checksum. Lengths in bytes.
 * ovksDecodeLZ4_8u: *pDstLen in: the capacity of pDst, out: bytes written.
 * ovksDecodeLZ4Dict_8u: *pSrcLen in: input bytes, out: bytes consumed; output
 * starts at pDst + dstIdx with a capacity of *pDstLen counted from there (the
 * caller keeps that range inside its buffer). pDict null or dictSize 0: no
 * history; pDict + dictSize == pDst + dstIdx: the dictSize bytes before the
 * output are history; otherwise history position pDst + i (i < dictSize) is
 * read from pDict[i] and later ones from pDst, matches reaching back to pDst
 * at most. Sizes below 1 (and a negative dictSize) give StatusBadSize.
 * Decoders return StatusOk, StatusInputExhausted (a truncated block; every
 * sequence but the last must end its literals 8 bytes before the input end,
 * with a separate dictionary also 12 before the output end) or
 * StatusOutputFull, with both counts stored; a match before the history gives
 * StatusGeneralFailure and a length of 2^31 or more StatusBadSize, counts not
 * stored. Decoders may overwrite any byte of the capacity.
 * Hash table: ovksEncodeLZ4HashTableGetSize_8u bytes (16384, any alignment).
 * The Init calls clear it (StatusBadSize for a length below 1).
 * ovksEncodeLZ4_8u clears the table, then checks its arguments, and writes one
 * block; pDst must hold srcLen + srcLen / 255 + 16 bytes; *pDstLen is only
 * written.
 * ovksEncodeLZ4Safe_8u: *pSrcLen in: the source length, out: the source bytes
 * the block covers; *pDstLen in: the capacity (at least 1), out: bytes
 * written. Nothing is written at or past the capacity; a block that does not
 * fit is cut to a complete block of a prefix with StatusOutputFull (capacity
 * 1: the block 00 covering nothing). */
OVK_API StatusCode ovksDecodeLZ4_8u(const uint8_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen);
OVK_API StatusCode ovksDecodeLZ4Dict_8u(const uint8_t* pSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t dstIdx,
                                        int32_t* pDstLen, const uint8_t* pDict, int32_t dictSize);
OVK_API StatusCode ovksEncodeLZ4HashTableGetSize_8u(int32_t* pHashTableSize);
OVK_API StatusCode ovksEncodeLZ4HashTableInit_8u(uint8_t* pHashTable, int32_t srcLen);
OVK_API StatusCode ovksEncodeLZ4DictHashTableInit_8u(uint8_t* pHashTable, int32_t len);
OVK_API StatusCode ovksEncodeLZ4_8u(const uint8_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen,
                                    uint8_t* pHashTable);
OVK_API StatusCode ovksEncodeLZ4Safe_8u(const uint8_t* pSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen,
                                        uint8_t* pHashTable);
/* Accelerated block encoder: acceleration 1 is ovksEncodeLZ4_8u; larger
 * values step faster through data that does not compress (below 1:
 * StatusBadStep). The same capacity rule: srcLen + srcLen/255 + 16 bytes.
 * Blocks with history (a stream compressed block by block, one table kept
 * for the stream: ovksEncodeLZ4DictHashTableInit_8u, optionally
 * ovksEncodeLZ4LoadDict_8u): srcIdx is the number of history bytes before
 * pSrc. With pDict null or dictSize 0, or pDict + dictSize == pSrc and
 * dictSize == srcIdx, the history is the srcIdx bytes right before pSrc
 * (kept readable by the caller); otherwise the dictSize bytes at pDict stand
 * right before the block. Each call lowers table entries past the stream
 * position (srcIdx 0 clears the table). ovksEncodeLZ4Dict_8u needs the
 * capacity of ovksEncodeLZ4_8u; ovksEncodeLZ4DictSafe_8u fits the block in
 * *pDstLen bytes like ovksEncodeLZ4Safe_8u (StatusOutputFull with the covered
 * length in *pSrcLen). Negative srcIdx: StatusBadArgument. Decode with
 * ovksDecodeLZ4Dict_8u and the same history (dstIdx = dictSize for a
 * separate dictionary). ovksEncodeLZ4LoadDict_8u enters every third position
 * of the dictionary, positions counted from pDict (below 9 bytes: nothing). */
OVK_API StatusCode ovksEncodeLZ4Fast_8u(const uint8_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen,
                                        uint8_t* pHashTable, int32_t acceleration);
OVK_API StatusCode ovksEncodeLZ4LoadDict_8u(uint8_t* pHashTable, const uint8_t* pDict, int32_t dictSize);
OVK_API StatusCode ovksEncodeLZ4Dict_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t srcLen, uint8_t* pDst,
                                        int32_t* pDstLen, uint8_t* pHashTable, const uint8_t* pDict,
                                        int32_t dictSize);
OVK_API StatusCode ovksEncodeLZ4DictSafe_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t* pSrcLen, uint8_t* pDst,
                                            int32_t* pDstLen, uint8_t* pHashTable, const uint8_t* pDict,
                                            int32_t dictSize);
/* High-compression LZ4: hash chains searched for the longest match at each
 * position, with look-ahead for longer overlapping ones. pHashTables points
 * to the head table and the chain table (sizes from
 * ovksEncodeLZ4HCHashTableGetSize_8u, any alignment), cleared by
 * ovksEncodeLZ4HCHashTableInit_8u once per stream and kept across its
 * blocks; srcIdx numbers the block in the stream (the earlier blocks stay in
 * memory before pSrc, or, with pDict, the dictSize bytes at pDict stand
 * before srcIdx; ovksEncodeLZ4HCDictLimit_8u with lowIndex not 0 reads
 * indices lowIndex..dictLimit-1 at pDict + index). Level 1..9 (0 and above
 * 9: 9; below 1: 1) doubles the candidates per search. *pSrcLen in: the
 * source length, out: the bytes encoded; *pDstLen in: the capacity, out:
 * the bytes written. StatusRegionReduced: the output ran out; it holds
 * whole sequences ending with a match (no closing literals) for the reported
 * source bytes, and the caller continues from there. StatusOutputFull: a
 * capacity of 0 or less and nothing to write but the closing literals. */
OVK_API StatusCode ovksEncodeLZ4HCHashTableGetSize_8u(int32_t* pHeadTableSize, int32_t* pChainTableSize);
OVK_API StatusCode ovksEncodeLZ4HCHashTableInit_8u(uint8_t** pHashTables);
OVK_API StatusCode ovksEncodeLZ4HC_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t* pSrcLen, uint8_t* pDst,
                                      int32_t* pDstLen, uint8_t** pHashTables, const uint8_t* pDict,
                                      int32_t dictSize, int32_t level);
OVK_API StatusCode ovksEncodeLZ4HCDictLimit_8u(const uint8_t* pSrc, int32_t srcIdx, int32_t* pSrcLen, uint8_t* pDst,
                                               int32_t* pDstLen, uint8_t** pHashTables, const uint8_t* pDict,
                                               int32_t dictLimit, int32_t level, int32_t lowIndex);

/* LZSS: a bit stream of literal (flag 1, 8 bits) and match tokens (flag 0,
 * distance 1..32767 in 15 bits, length - 3 in 8 bits) over a 32 KiB window,
 * most significant bit first, the last byte zero-padded. Both states take
 * ovksLZSSGetSize_8u bytes (any alignment), hold pointers into themselves
 * (never move them after Init) and serve one stream of at most 2^31 - 1
 * bytes. Streaming: the source and destination pointers and lengths advance
 * by what was consumed and written.
 * ovksEncodeLZSS_8u: StatusOk when all input was consumed, StatusOutputFull
 * when the room was used up (call again with fresh room; up to 23 bits stay
 * pending); room 0 or less is StatusOutputFull with nothing consumed, a
 * stream passing 2^31 - 1 bytes StatusBadSize. ovksEncodeLZSSFlush_8u writes
 * the pending bits (StatusOutputFull when the room ran out: call again until
 * StatusOk; room 0 or less StatusBadSize). The bytes depend on how the input
 * is split (the last two bytes of a call are literals).
 * ovksDecodeLZSS_8u: StatusOk when the input holds no further whole token,
 * StatusOutputFull when the room was used up (a match may stay pending: call
 * again, even with no input left); room 0 or less StatusBadSize. Distances
 * are not validated against the bytes decoded (the window starts zeroed). */
typedef struct LzssEncodeState LzssEncodeState;
typedef struct LzssDecodeState LzssDecodeState;
OVK_API StatusCode ovksLZSSGetSize_8u(int32_t* pSize);
OVK_API StatusCode ovksEncodeLZSSInit_8u(LzssEncodeState* pState);
OVK_API StatusCode ovksEncodeLZSS_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t** ppDst, int32_t* pDstLen,
                                     LzssEncodeState* pState);
OVK_API StatusCode ovksEncodeLZSSFlush_8u(uint8_t** ppDst, int32_t* pDstLen, LzssEncodeState* pState);
OVK_API StatusCode ovksDecodeLZSSInit_8u(LzssDecodeState* pState);
OVK_API StatusCode ovksDecodeLZSS_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t** ppDst, int32_t* pDstLen,
                                     LzssDecodeState* pState);

/* bzip2 first run-length stage: a run of 4 to 259 equal bytes is written as
 * its first four bytes and a count byte of further copies (0..255); longer
 * runs are split. The state (Bz2RleState, ovksRLEGetSize_BZ2_8u bytes, any
 * alignment) carries an open run between chunks; the encoder also records
 * every byte value it wrote, count bytes included (ovksRLEGetInUseTable_8u
 * copies the 256 flags). Encoder: *pSrcLen is in the bytes given, out the
 * bytes left; *pDstLen in the capacity, out the bytes written;
 * StatusOutputFull when input is left. ovksEncodeRLEFlush_BZ2_8u writes the
 * open run's count byte (at most one byte). Decoder: source and destination
 * pointers advance and the lengths shrink; a run that does not fit stays
 * pending for the next call or ovksDecodeRLEStateFlush_BZ2_8u
 * (StatusOutputFull until it fits; that Flush accepts a room of 0). Give the
 * decoder whole encoded blocks: a run is not continued across calls, and
 * four equal bytes at the end of the input without a count byte are
 * literals. Lengths below 1 (except Flush's) give StatusBadSize. */
typedef struct {
  uint8_t inUse[256];
  int32_t lastByte;  /* byte of the open run, -1 for none */
  int32_t runLength; /* encoder: equal bytes seen; decoder: copies owed */
} Bz2RleState;
OVK_API StatusCode ovksRLEGetSize_BZ2_8u(int32_t* pSize);
OVK_API StatusCode ovksEncodeRLEInit_BZ2_8u(Bz2RleState* pState);
OVK_API StatusCode ovksEncodeRLE_BZ2_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen,
                                        Bz2RleState* pState);
OVK_API StatusCode ovksEncodeRLEFlush_BZ2_8u(uint8_t* pDst, int32_t* pDstLen, Bz2RleState* pState);
OVK_API StatusCode ovksRLEGetInUseTable_8u(uint8_t* pInUse, const Bz2RleState* pState);
OVK_API StatusCode ovksDecodeRLEStateInit_BZ2_8u(Bz2RleState* pState);
OVK_API StatusCode ovksDecodeRLEState_BZ2_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t** ppDst,
                                             int32_t* pDstLen, Bz2RleState* pState);
OVK_API StatusCode ovksDecodeRLEStateFlush_BZ2_8u(Bz2RleState* pState, uint8_t** ppDst, int32_t* pDstLen);

/* Burrows-Wheeler transform of one block: the rotations sorted, the byte
 * before each rotation written in sorted order, and the row of the block
 * itself (the primary index). Equal rotations of a periodic block may stand
 * in any order; every such index inverts to the same block. The work buffer
 * takes the GetSize bytes (any alignment); sizes passing the 32-bit range
 * give StatusBadSize. ovksBWTFwd_8u chooses the sort itself.
 * ovksBWTFwd_SelectSort_8u takes a hint for blocks of 100 bytes or more:
 * BwtSortLimited (a budgeted sort that gives StatusSortNotCompleted, nothing
 * written, on a highly repetitive block), BwtSortUnlimited, BwtSortSuffix
 * (prefix doubling), BwtSortAuto (budgeted, then prefix doubling); other
 * hints give StatusBadArgument. ovksBWTInv_8u needs index in 0..len - 1. */
typedef int32_t BwtSortHint;
enum { BwtSortLimited = 0, BwtSortUnlimited = 1, BwtSortSuffix = 2, BwtSortAuto = 3 };
OVK_API StatusCode ovksBWTFwdGetSize_8u(int32_t len, int32_t* pSize);
OVK_API StatusCode ovksBWTFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t* pIndex, uint8_t* pBuffer);
OVK_API StatusCode ovksBWTFwdGetBufSize_SelectSort_8u(uint32_t len, uint32_t* pSize, BwtSortHint hint);
OVK_API StatusCode ovksBWTFwd_SelectSort_8u(const uint8_t* pSrc, uint8_t* pDst, uint32_t len, uint32_t* pIndex,
                                            uint8_t* pBuffer, BwtSortHint hint);
OVK_API StatusCode ovksBWTInvGetSize_8u(int32_t len, int32_t* pSize);
OVK_API StatusCode ovksBWTInv_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t index, uint8_t* pBuffer);

/* Move-to-front over the 256 byte values, in pieces. The state (MtfState,
 * ovksMTFGetSize_8u bytes) starts as the identity after ovksMTFInit_8u; each
 * direction needs its own state (forward: the position of each value;
 * inverse: the value at each position). len below 1 gives StatusBadSize. */
typedef struct {
  uint8_t list[256];
} MtfState;
OVK_API StatusCode ovksMTFGetSize_8u(int32_t* pSize);
OVK_API StatusCode ovksMTFInit_8u(MtfState* pState);
OVK_API StatusCode ovksMTFFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, MtfState* pState);
OVK_API StatusCode ovksMTFInv_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, MtfState* pState);

/* Dictionary reduction and Z1Z2 coding around the move-to-front stage.
 * Reduction replaces each byte by its rank among the values flagged (0 or 1)
 * in the 256-entry in-use table and stores their count; expansion undoes it
 * (StatusGeneralFailure, nothing changed, when dictSize is not that count).
 * Z1Z2: a run of r zeros becomes bijective base-2 digits RUNA (symbol 0,
 * worth 1) and RUNB (1, worth 2), least significant first; a byte v > 0 the
 * symbol v + 1. The encoder adds each symbol to pFreq (at least 257 int32)
 * and stops before a run or byte whose code does not fit (StatusOutputFull,
 * the source pointer and *pSrcLen at the first unconsumed byte; *pDstLen out:
 * symbols written). A run at the end of the input is coded at once: pass a
 * block whole or cut it after a nonzero byte. The decoder stops before a run
 * or symbol that does not fit (StatusOutputFull); *pDstLen out: bytes
 * written. Lengths below 1 give StatusBadSize. */
OVK_API StatusCode ovksReduceDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int32_t len, int32_t* pDictSize);
OVK_API StatusCode ovksExpandDictionary_8u_I(const uint8_t* pInUse, uint8_t* pSrcDst, int32_t len, int32_t dictSize);
OVK_API StatusCode ovksEncodeZ1Z2_BZ2_8u16u(const uint8_t** ppSrc, int32_t* pSrcLen, uint16_t* pDst, int32_t* pDstLen,
                                            int32_t* pFreq);
OVK_API StatusCode ovksDecodeZ1Z2_BZ2_16u8u(const uint16_t** ppSrc, int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen);

/* bzip2 Huffman coding, writing half. ovksEncodeHuffInit_BZ2_16u8u builds 2
 * to 6 tables (by the block's symbol count: below 200, 600, 1200, 2400, then
 * 6) of codes of at most 17 bits and one selector per 50 symbols from the
 * whole block (symbols 0..alphaSize - 1, alphaSize at most 258, else
 * StatusBadSize; a symbol outside gives StatusBadArgument) and its symbol
 * counts; the state takes ovksEncodeHuffGetSize_BZ2_16u8u bytes (any
 * alignment) for the largest block and holds pointers into itself. The
 * writers append most significant bit first through the caller's bit
 * accumulator (*pCode holds *pCodeLenBits pending bits, 0..32, at its top
 * end; the caller writes its own fields the same way and pads the last
 * byte): the table header (table count, selector count, move-to-front
 * selectors in unary, delta-coded code lengths), then the block's symbols in
 * one call. *pDstLen in: room; out: bytes written. StatusOutputFull: the
 * room was too small and bits were lost; code the block again into a larger
 * buffer. */
typedef struct Bz2HuffEncodeState Bz2HuffEncodeState;
OVK_API StatusCode ovksEncodeHuffGetSize_BZ2_16u8u(int32_t srcLen, int32_t* pSize);
OVK_API StatusCode ovksEncodeHuffInit_BZ2_16u8u(int32_t alphaSize, const int32_t* pFreq, const uint16_t* pSrc,
                                                int32_t srcLen, Bz2HuffEncodeState* pState);
OVK_API StatusCode ovksPackHuffContext_BZ2_16u8u(int32_t* pCode, int32_t* pCodeLenBits, uint8_t* pDst,
                                                 int32_t* pDstLen, const Bz2HuffEncodeState* pState);
OVK_API StatusCode ovksEncodeHuff_BZ2_16u8u(int32_t* pCode, int32_t* pCodeLenBits, const uint16_t** ppSrc,
                                            int32_t* pSrcLen, uint8_t* pDst, int32_t* pDstLen,
                                            const Bz2HuffEncodeState* pState);

/* bzip2 Huffman decoding and block decoding. The decoder state takes
 * ovksDecodeHuffGetSize_BZ2_8u16u bytes (any alignment; room for any
 * selector count a header can name) and is set up once per stream by
 * ovksDecodeHuffInit_BZ2_8u16u with alphaSize 1..258 (the end-of-block
 * symbol is alphaSize - 1). Both readers take input through the caller's bit
 * accumulator (as the writers above) and advance the source pointer and
 * *pSrcLen by the bytes taken. ovksUnpackHuffContext_BZ2_8u16u reads the
 * table header, resumably (StatusInputExhausted: call again with more
 * input); a header with a bad table or selector count, a length outside
 * 1..20 or an over-subscribed code gives StatusBadCodeLengths.
 * ovksDecodeHuff_BZ2_8u16u decodes symbols (it needs 20 bits of input past
 * the last code, which a stream's trailer provides) until the end-of-block
 * symbol (StatusOk; it is stored after the symbols but not counted in
 * *pDstLen), the input (StatusInputExhausted) or the room (StatusOutputFull)
 * ends; a code no table covers, or more groups than selectors, gives
 * StatusGeneralFailure.
 * ovksDecodeBlock_BZ2_16u8u turns the symbols of a block (without the
 * end-of-block symbol) into the run-length-coded block: capacity *pDstLen
 * below 2^24, the primary index below it, dictSize the number of flagged
 * in-use values; pBuffer takes ovksDecodeBlockGetSize_BZ2_8u bytes for the
 * capacity. Inconsistent input gives StatusGeneralFailure before anything is
 * written. */
typedef struct Bz2HuffDecodeState Bz2HuffDecodeState;
OVK_API StatusCode ovksDecodeHuffGetSize_BZ2_8u16u(int32_t blockSize, int32_t* pSize);
OVK_API StatusCode ovksDecodeHuffInit_BZ2_8u16u(int32_t alphaSize, Bz2HuffDecodeState* pState);
OVK_API StatusCode ovksUnpackHuffContext_BZ2_8u16u(int32_t* pCode, int32_t* pCodeLenBits, const uint8_t** ppSrc,
                                                   int32_t* pSrcLen, Bz2HuffDecodeState* pState);
OVK_API StatusCode ovksDecodeHuff_BZ2_8u16u(int32_t* pCode, int32_t* pCodeLenBits, const uint8_t** ppSrc,
                                            int32_t* pSrcLen, uint16_t* pDst, int32_t* pDstLen,
                                            Bz2HuffDecodeState* pState);
OVK_API StatusCode ovksDecodeBlockGetSize_BZ2_8u(int32_t blockSize, int32_t* pSize);
OVK_API StatusCode ovksDecodeBlock_BZ2_16u8u(const uint16_t* pSrc, int32_t srcLen, uint8_t* pDst, int32_t* pDstLen,
                                             int32_t index, int32_t dictSize, const uint8_t* pInUse,
                                             uint8_t* pBuffer);

/* Block float coder: 4x4x4 blocks of floats, one call per block, appended
 * to (or read from) one stream of 64-bit little-endian words. The stream has
 * no header: encoder and decoder must use the same parameters and block
 * order. The record (ZfpState, 576 bytes, any alignment) serves either
 * direction; Init sets minBits 0, maxBits 4171, maxPrec 64, minExp -10740
 * (Set and SetAccuracy after Init change them). A block takes at most maxBits
 * bits, its 9 header bits included, at least minBits (zero padding), codes at
 * most maxPrec bit planes and no detail below 2^minExp; minBits = maxBits
 * gives a fixed rate. SetAccuracy stores floor(log2(accuracy)) as minExp
 * (-10740 for 0, negative or NaN). Steps are in bytes between rows and
 * between planes and may be negative. StatusNoRoom: the buffer ran out (the
 * stream ends with a cut block; Init again before further use); a decoder
 * leaves the destination untouched then, except for an all-zero block.
 * Flush (encoder) stores the pending bits as one word, or as 1 to 7 bytes
 * when less room is left. The size queries report the bytes stored (or
 * loaded) so far; the bit size includes the pending bits. Blocks holding an
 * infinity or NaN are coded without fault but do not decode to their
 * values; blocks whose largest magnitude is below 2^-97 decode to zeros. */
typedef struct ZfpState ZfpState;
OVK_API StatusCode ovksEncodeZfpGetStateSize_32f(int32_t* pSize);
OVK_API StatusCode ovksEncodeZfpInit_32f(uint8_t* pDst, int32_t dstLen, ZfpState* pState);
OVK_API StatusCode ovksEncodeZfpInitLong_32f(uint8_t* pDst, int64_t dstLen, ZfpState* pState);
OVK_API StatusCode ovksEncodeZfpSet_32f(int32_t minBits, int32_t maxBits, int32_t maxPrec, int32_t minExp,
                                        ZfpState* pState);
OVK_API StatusCode ovksEncodeZfpSetAccuracy_32f(double accuracy, ZfpState* pState);
OVK_API StatusCode ovksEncodeZfp444_32f(const float* pSrc, int32_t srcStep, int32_t srcPlaneStep,
                                        ZfpState* pState);
OVK_API StatusCode ovksEncodeZfpFlush_32f(ZfpState* pState);
OVK_API StatusCode ovksEncodeZfpGetCompressedSize_32f(const ZfpState* pState, int32_t* pSize);
OVK_API StatusCode ovksEncodeZfpGetCompressedSizeLong_32f(const ZfpState* pState, int64_t* pSize);
OVK_API StatusCode ovksEncodeZfpGetCompressedBitSize_32f(const ZfpState* pState, int64_t* pBitSize);
OVK_API StatusCode ovksDecodeZfpGetStateSize_32f(int32_t* pSize);
OVK_API StatusCode ovksDecodeZfpInit_32f(const uint8_t* pSrc, int32_t srcLen, ZfpState* pState);
OVK_API StatusCode ovksDecodeZfpInitLong_32f(const uint8_t* pSrc, int64_t srcLen, ZfpState* pState);
OVK_API StatusCode ovksDecodeZfpSet_32f(int32_t minBits, int32_t maxBits, int32_t maxPrec, int32_t minExp,
                                        ZfpState* pState);
OVK_API StatusCode ovksDecodeZfpSetAccuracy_32f(double accuracy, ZfpState* pState);
OVK_API StatusCode ovksDecodeZfp444_32f(ZfpState* pState, float* pDst, int32_t dstStep, int32_t dstPlaneStep);
OVK_API StatusCode ovksDecodeZfpGetDecompressedSize_32f(const ZfpState* pState, int32_t* pSize);
OVK_API StatusCode ovksDecodeZfpGetDecompressedSizeLong_32f(const ZfpState* pState, int64_t* pSize);

#ifdef __cplusplus
}
#endif

#endif /* OVKDC_H */
