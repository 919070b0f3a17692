// Checksum entries: argument checks, then the kernel the processor offers.
#include "compression/checksum/checksum.h"
#include "compression/frame/features.h"
#include "ovkdc.h"

namespace ovk {
namespace {

StatusCode crc32(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pCRC) {
  if (pSrc == nullptr || pCRC == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (dc::hasFeature(dc::kFeatureClmul)) {
    *pCRC = owns_zlib_reduction_crc_proc(pSrc, len, *pCRC);
  } else {
    ownsCRC32_8u(pSrc, len, pCRC);
  }
  return StatusOk;
}

StatusCode adler32(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler) {
  if (pAdler == nullptr) return StatusNullPointer;
  if (pSrc == nullptr) {
    *pAdler = 1;
    return StatusOk;
  }
  ownsAdler32_8u(pSrc, len, pAdler);
  return StatusOk;
}

}  // namespace
}  // namespace ovk

extern "C" {

OVK_API StatusCode ovksCRC32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pCRC) { return ovk::crc32(pSrc, len, pCRC); }
OVK_API StatusCode ovksAdler32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pAdler) {
  return ovk::adler32(pSrc, len, pAdler);
}

}  // extern "C"
