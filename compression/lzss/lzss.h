// LZSS codec: 9-bit literal and 24-bit match tokens, most significant bit
// first, over a 32 KiB window. The encoder keeps hash chains over absolute
// positions and a 64 KiB history; the decoder keeps the last 32 KiB of
// output and a match that did not fit.
#ifndef OVK_COMPRESSION_LZSS_LZSS_H
#define OVK_COMPRESSION_LZSS_LZSS_H

#include <cstdint>

#include "ovkdc.h"

namespace ovk::lzss {

constexpr std::int32_t kStateSize = 327744;
constexpr std::int32_t kWindow = 32768;
constexpr std::int32_t kHistory = 65536;
constexpr std::int32_t kMaxMatch = 258;
constexpr std::int32_t kEmpty = -32768;

struct EncodeState {
  const std::int16_t* randomiser;
  std::int32_t* chain;
  std::int32_t* head;
  std::uint8_t* history;
  std::int64_t historyStart;  // absolute position of history[0]
  std::int32_t positionBase;
  std::int32_t bitCount;
  std::uint32_t accHigh;
  std::uint32_t accLow;
  std::int32_t chainArray[kWindow];
  std::int32_t headArray[kWindow];
  std::uint8_t historyBuffer[kHistory];
};
static_assert(sizeof(EncodeState) <= kStateSize, "LZSS encoder state exceeds its size");

struct DecodeState {
  std::uint8_t* window;
  std::int32_t bitCount;
  std::uint32_t bitBuffer;
  std::int32_t pendingDistance;
  std::int32_t pendingLength;
  std::uint8_t windowArray[kWindow];
};
static_assert(sizeof(DecodeState) <= kStateSize, "LZSS decoder state exceeds its size");

void encodeInit(EncodeState* s);
StatusCode encode(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                  EncodeState* s);
StatusCode flush(std::uint8_t** ppDst, std::int32_t* pDstLen, EncodeState* s);
void decodeInit(DecodeState* s);
StatusCode decode(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                  DecodeState* s);

}  // namespace ovk::lzss

#endif  // OVK_COMPRESSION_LZSS_LZSS_H
