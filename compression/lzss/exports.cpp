// LZSS entries: null checks, then the codec bodies.
#include "compression/lzss/lzss.h"

namespace ovk::lzss {
namespace {

StatusCode getSize(std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = kStateSize;
  return StatusOk;
}

StatusCode encodeInitEntry(LzssEncodeState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  encodeInit(reinterpret_cast<EncodeState*>(pState));
  return StatusOk;
}

StatusCode encodeEntry(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                       LzssEncodeState* pState) {
  if (ppSrc == nullptr || *ppSrc == nullptr || pSrcLen == nullptr || ppDst == nullptr || *ppDst == nullptr ||
      pDstLen == nullptr || pState == nullptr)
    return StatusNullPointer;
  return encode(ppSrc, pSrcLen, ppDst, pDstLen, reinterpret_cast<EncodeState*>(pState));
}

StatusCode flushEntry(std::uint8_t** ppDst, std::int32_t* pDstLen, LzssEncodeState* pState) {
  if (ppDst == nullptr || *ppDst == nullptr || pDstLen == nullptr || pState == nullptr) return StatusNullPointer;
  return flush(ppDst, pDstLen, reinterpret_cast<EncodeState*>(pState));
}

StatusCode decodeInitEntry(LzssDecodeState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  decodeInit(reinterpret_cast<DecodeState*>(pState));
  return StatusOk;
}

StatusCode decodeEntry(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                       LzssDecodeState* pState) {
  if (ppSrc == nullptr || *ppSrc == nullptr || pSrcLen == nullptr || ppDst == nullptr || *ppDst == nullptr ||
      pDstLen == nullptr || pState == nullptr)
    return StatusNullPointer;
  return decode(ppSrc, pSrcLen, ppDst, pDstLen, reinterpret_cast<DecodeState*>(pState));
}

}  // namespace
}  // namespace ovk::lzss

extern "C" {

OVK_API StatusCode ovksLZSSGetSize_8u(int32_t* pSize) { return ovk::lzss::getSize(pSize); }
OVK_API StatusCode ovksEncodeLZSSInit_8u(LzssEncodeState* pState) { return ovk::lzss::encodeInitEntry(pState); }
OVK_API StatusCode ovksEncodeLZSS_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t** ppDst, int32_t* pDstLen,
                                     LzssEncodeState* pState) {
  return ovk::lzss::encodeEntry(ppSrc, pSrcLen, ppDst, pDstLen, pState);
}
OVK_API StatusCode ovksEncodeLZSSFlush_8u(uint8_t** ppDst, int32_t* pDstLen, LzssEncodeState* pState) {
  return ovk::lzss::flushEntry(ppDst, pDstLen, pState);
}
OVK_API StatusCode ovksDecodeLZSSInit_8u(LzssDecodeState* pState) { return ovk::lzss::decodeInitEntry(pState); }
OVK_API StatusCode ovksDecodeLZSS_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t** ppDst, int32_t* pDstLen,
                                     LzssDecodeState* pState) {
  return ovk::lzss::decodeEntry(ppSrc, pSrcLen, ppDst, pDstLen, pState);
}

}  // extern "C"
