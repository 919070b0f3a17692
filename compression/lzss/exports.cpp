// LZSS entries: null checks, then the codec bodies.
#include <cstdint>

#include "compression/lzss/lzss.h"

namespace ovk::lzss {
namespace {

// The caller's state memory has any alignment: the record lives at its first
// boundary of the record's alignment (the same place on every call, as the
// memory never moves after Init).
template <class S, class P>
S* record(P* p) {
  // Rounding up can skip up to alignof(S) - 1 bytes, so the record and that loss must both fit in
  // the size getSize reports. With 8-byte pointers EncodeState takes 327736 bytes, and 327736 + 7
  // = 327743 leaves one byte of 327744 to spare.
  static_assert(sizeof(S) + alignof(S) - 1 <= static_cast<std::size_t>(kStateSize), "LZSS state has no slack");
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  // With alignment 8, address 0x1001 becomes 0x1008 and 0x1008 stays. The records hold pointers
  // into their own arrays, so a copy of the memory elsewhere would still point at the old place.
  return reinterpret_cast<S*>((a + alignof(S) - 1) & ~static_cast<std::uintptr_t>(alignof(S) - 1));
}

StatusCode getSize(std::int32_t* pSize) {
  // One size serves both encoder and decoder states.
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = kStateSize;
  return StatusOk;
}

StatusCode encodeInitEntry(LzssEncodeState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  // Must run before the first encode or flush, which read the pointers and bit count set here.
  encodeInit(record<EncodeState>(pState));
  return StatusOk;
}

StatusCode encodeEntry(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                       LzssEncodeState* pState) {
  // Each pointer is tested before it is dereferenced. A null source is refused even when its
  // length is 0.
  if (ppSrc == nullptr || *ppSrc == nullptr || pSrcLen == nullptr || ppDst == nullptr || *ppDst == nullptr ||
      pDstLen == nullptr || pState == nullptr)
    return StatusNullPointer;
  return encode(ppSrc, pSrcLen, ppDst, pDstLen, record<EncodeState>(pState));
}

StatusCode flushEntry(std::uint8_t** ppDst, std::int32_t* pDstLen, LzssEncodeState* pState) {
  if (ppDst == nullptr || *ppDst == nullptr || pDstLen == nullptr || pState == nullptr) return StatusNullPointer;
  // After one literal, 1 of its 9 bits is pending; flush writes it as a byte padded with zeros. If
  // that byte fills the room, the status is StatusOutputFull though nothing is left.
  return flush(ppDst, pDstLen, record<EncodeState>(pState));
}

StatusCode decodeInitEntry(LzssDecodeState* pState) {
  if (pState == nullptr) return StatusNullPointer;
  decodeInit(record<DecodeState>(pState));
  return StatusOk;
}

StatusCode decodeEntry(const std::uint8_t** ppSrc, std::int32_t* pSrcLen, std::uint8_t** ppDst, std::int32_t* pDstLen,
                       LzssDecodeState* pState) {
  if (ppSrc == nullptr || *ppSrc == nullptr || pSrcLen == nullptr || ppDst == nullptr || *ppDst == nullptr ||
      pDstLen == nullptr || pState == nullptr)
    return StatusNullPointer;
  // A match cut off by a full output is finished first on the next call, even with no new source
  // bytes.
  return decode(ppSrc, pSrcLen, ppDst, pDstLen, record<DecodeState>(pState));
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
// A token split between two inputs waits in the state, so the source may be cut at any byte.
OVK_API StatusCode ovksDecodeLZSS_8u(const uint8_t** ppSrc, int32_t* pSrcLen, uint8_t** ppDst, int32_t* pDstLen,
                                     LzssDecodeState* pState) {
  return ovk::lzss::decodeEntry(ppSrc, pSrcLen, ppDst, pDstLen, pState);
}

}  // extern "C"
