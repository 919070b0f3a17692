// Move-to-front transform over the 256 byte values, in pieces: the forward
// state holds the position of each value, the inverse state the value at
// each position.
#include <cstdint>
#include <cstring>

#include "ovkdc.h"

namespace ovk::bz2 {
namespace {

StatusCode mtfGetSize(std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  *pSize = static_cast<std::int32_t>(sizeof(MtfState));
  return StatusOk;
}

StatusCode mtfInit(MtfState* st) {
  if (st == nullptr) return StatusNullPointer;
  for (int i = 0; i < 256; ++i) st->list[i] = static_cast<std::uint8_t>(i);
  return StatusOk;
}

template <bool kForward>
StatusCode mtf(const std::uint8_t* src, std::uint8_t* dst, std::int32_t len, MtfState* st) {
  if (src == nullptr || dst == nullptr || st == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  alignas(32) std::uint8_t list[256];
  std::memcpy(list, st->list, 256);
  for (std::int32_t i = 0; i < len; ++i) {
    const std::uint8_t in = src[i];
    if constexpr (kForward) {
      // Every value in front of this one moves back one place.
      const std::uint8_t r = list[in];
      for (int x = 0; x < 256; ++x) list[x] = static_cast<std::uint8_t>(list[x] + (list[x] < r ? 1 : 0));
      list[in] = 0;
      dst[i] = r;
    } else {
      const std::uint8_t c = list[in];
      std::memmove(list + 1, list, in);
      list[0] = c;
      dst[i] = c;
    }
  }
  std::memcpy(st->list, list, 256);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::bz2

extern "C" {

OVK_API StatusCode ovksMTFGetSize_8u(int32_t* pSize) { return ovk::bz2::mtfGetSize(pSize); }
OVK_API StatusCode ovksMTFInit_8u(MtfState* pState) { return ovk::bz2::mtfInit(pState); }
OVK_API StatusCode ovksMTFFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, MtfState* pState) {
  return ovk::bz2::mtf<true>(pSrc, pDst, len, pState);
}
OVK_API StatusCode ovksMTFInv_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, MtfState* pState) {
  return ovk::bz2::mtf<false>(pSrc, pDst, len, pState);
}

}  // extern "C"
