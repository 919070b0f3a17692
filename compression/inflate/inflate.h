// The inflater of deflate block bodies and its table builders.
#ifndef OVK_COMPRESSION_INFLATE_INFLATE_H
#define OVK_COMPRESSION_INFLATE_INFLATE_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovkdc.h"

namespace ovk::inflate {

// Resume states of an interrupted symbol (InflateState::resumeState).
enum ResumeState : std::int32_t {
  ResumeSymbol = 1,
  ResumeLengthExtra = 2,
  ResumeDistanceCode = 3,
  ResumeDistanceExtra = 4,
  ResumeCopy = 5,
  ResumeLiteral = 6,
};

// The record may lie at any address (the caller owes it no alignment): its
// words before the tables are copied in and out as one block, and the tables
// are reached as bytes, never through the struct's fields.
struct RecordHead {
  std::uint8_t* window;
  std::uint32_t windowSize;
  std::uint32_t tableKind;
  std::int32_t resumeState;
  std::int32_t resumeValue;
  std::int32_t resumeBits;
  std::int32_t resumeDistance;
  std::int32_t maxLitLen;
  std::int32_t maxDistLen;
};
static_assert(sizeof(RecordHead) == offsetof(InflateState, tables) &&
                  offsetof(RecordHead, resumeState) == offsetof(InflateState, resumeState) &&
                  offsetof(RecordHead, maxDistLen) == offsetof(InflateState, maxDistLen),
              "the record's words as laid out in InflateState");
inline RecordHead readHead(const InflateState* s) {
  RecordHead h;
  std::memcpy(&h, s, sizeof h);
  return h;
}
inline void writeHead(InflateState* s, const RecordHead& h) { std::memcpy(s, &h, sizeof h); }
inline std::uint8_t* tablesOf(InflateState* s) {
  return reinterpret_cast<std::uint8_t*>(s) + offsetof(InflateState, tables);
}

StatusCode buildHuffTable(const std::uint16_t* pCodeLens, std::uint32_t nLit, std::uint32_t nDist,
                          InflateState* pState);
// General-table halves: counts[L-1] codes of length L; the distance half gets
// the address of its own area (tables + 3072).
void ownMakeLiterTabl_na(const std::uint16_t* lens, const int* counts, std::uint8_t* tables, std::uint32_t n);
void ownMakeOffsetTabl_na(const std::uint16_t* lens, const int* counts, std::uint8_t* tables, std::uint32_t n);
// One-level tables; maxLitLen and maxDistLen of the record are already set.
StatusCode ownsInflateBuildHuffTable(const std::uint16_t* litLens, const std::uint16_t* distLens, std::uint32_t nLit,
                                     std::uint32_t nDist, const int* litCounts, const int* distCounts,
                                     std::uint8_t* tables, std::int32_t* pResumeState, InflateState* pState);

StatusCode inflate(std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode, std::uint32_t* pCodeLenBits,
                   std::uint32_t winIdx, std::uint8_t** ppDst, std::int32_t* pDstLen, std::uint32_t dstIdx,
                   std::int32_t* pMode, InflateState* pState);
// The same inflater with the fast loop taking one symbol per refill
// throughout (no batched steps): every returned value must agree with
// inflate's. For the internal tests.
StatusCode inflateOneSymbolSteps(std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint32_t* pCode,
                                 std::uint32_t* pCodeLenBits, std::uint32_t winIdx, std::uint8_t** ppDst,
                                 std::int32_t* pDstLen, std::uint32_t dstIdx, std::int32_t* pMode,
                                 InflateState* pState);

}  // namespace ovk::inflate

#endif  // OVK_COMPRESSION_INFLATE_INFLATE_H
