// Checksum entries: argument checks, then the kernel the processor offers.
#include "compression/checksum/checksum.h"
#include "compression/checksum/crc32c_short.h"
#include "compression/frame/features.h"
#include "ovkdc.h"
#include "signal/frame/unaligned.h"

namespace ovk {
namespace {

StatusCode crc32(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pCRC) {
  if (pSrc == nullptr || pCRC == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The running value may sit at any byte address.
  std::uint32_t r = load<std::uint32_t>(pCRC);
  if (len >= kCrc32WideMin && dc::hasFeature(dc::kFeatureClmulWide)) {
    r = crc32FoldWide(pSrc, len, r);
  } else if (dc::hasFeature(dc::kFeatureClmul)) {
    r = crc32Folding(pSrc, len, r);
  } else {
    ownsCRC32_8u(pSrc, len, &r);
  }
  store<std::uint32_t>(pCRC, r);
  return StatusOk;
}

// The CRC-32C kernel the processor offers for len >= kPlcShort, out of line
// (a tail call) so that the short path of the entry needs no call frame.
[[gnu::noinline]] StatusCode crc32cLong(const std::uint8_t* pSrc, std::uint32_t len, std::uint32_t* pCRC) {
  std::uint32_t r = load<std::uint32_t>(pCRC);
  if (len >= kCrc32cWideMin && dc::hasFeature(dc::kFeatureClmulWide | dc::kFeatureCrc32))
    r = crc32cFoldWide(pSrc, len, r);
  else if (dc::hasFeature(dc::kFeatureClmul))
    r = ownscrc_plc_asm(pSrc, len, r);
  else if (dc::hasFeature(dc::kFeatureCrc32))
    r = ownscrc_216_asm(pSrc, len, r);
  else
    r = crc32cTableKernel(pSrc, len, r);
  store<std::uint32_t>(pCRC, r);
  return StatusOk;
}

StatusCode crc32c(const std::uint8_t* pSrc, std::uint32_t len, std::uint32_t* pCRC) {
  if (pSrc == nullptr || pCRC == nullptr) return StatusNullPointer;
  if (len == 0) return StatusBadSize;
  if (len >= c32c::kPlcShort) return crc32cLong(pSrc, len, pCRC);
  // Short inputs skip the feature query, whose call costs as much as their
  // CRC steps: the build level has the CRC32 instruction and the carry-less
  // multiply (-mpclmul), so only a test mask could make it answer no, and
  // every kernel gives the same register.
  store<std::uint32_t>(pCRC, c32c::plcShort(pSrc, len, load<std::uint32_t>(pCRC)));
  return StatusOk;
}

StatusCode crc32Bz2(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pCRC) {
  if (pSrc == nullptr || pCRC == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  std::uint32_t r = load<std::uint32_t>(pCRC);
  if (dc::hasFeature(dc::kFeatureClmul)) {
    r = owns_bzip2_reduction_crc_proc(pSrc, len, r);
  } else {
    ownsCRC32_BZ2_8u(pSrc, len, &r);
  }
  store<std::uint32_t>(pCRC, r);
  return StatusOk;
}

// Byte dot products where the processor has them in EVEX form. The VNNI bit
// with the AVX-512 one means AVX-512 VNNI; without it the bit may stand for
// the VEX form alone (AVX-VNNI), which the feature query does not tell apart
// from none, so those processors keep the multiply-add kernel.
using AdlerKernel = void (*)(const std::uint8_t*, std::int32_t, std::uint32_t*);
constexpr dc::FeatureKernel<AdlerKernel> kAdlerKernels[] = {
    {OVK_FEATURE_VNNI | OVK_FEATURE_AVX512, adler32Dot},
    {0, ownsAdler32_8u},
};

StatusCode adler32(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler) {
  if (pAdler == nullptr) return StatusNullPointer;
  if (pSrc == nullptr) {
    store<std::uint32_t>(pAdler, 1);
    return StatusOk;
  }
  std::uint32_t a = load<std::uint32_t>(pAdler);
  if (len >= kAdlerDotMin)
    dc::chooseKernel(kAdlerKernels)(pSrc, len, &a);
  else
    ownsAdler32_8u(pSrc, len, &a);
  store<std::uint32_t>(pAdler, a);
  return StatusOk;
}

}  // namespace
}  // namespace ovk

extern "C" {

OVK_API StatusCode ovksCRC32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pCRC) { return ovk::crc32(pSrc, len, pCRC); }
OVK_API StatusCode ovksCRC32C_8u(const uint8_t* pSrc, uint32_t len, uint32_t* pCRC) { return ovk::crc32c(pSrc, len, pCRC); }
OVK_API StatusCode ovksCRC32_BZ2_8u(const uint8_t* pSrc, int32_t len, uint32_t* pCRC) {
  return ovk::crc32Bz2(pSrc, len, pCRC);
}
OVK_API StatusCode ovksAdler32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pAdler) {
  return ovk::adler32(pSrc, len, pAdler);
}

}  // extern "C"
