// Exported palette lookups.
#include "image/convert/palette.h"
#include "ovki.h"

using namespace ovk::image::palette;

extern "C" {

// The cast only fits the parameter type of lookup: for layout 1 it casts the pointer straight back
// to the entry type and never reads it as an array of pointers. With nBitSize 4, source 0x35 is
// masked to 5 and gives pTable[5].
OVK_API StatusCode ovkiLUTPalette_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize) {
  return lookup<uint8_t, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint8_t* const*>(pTable), nBitSize);
}
// pTable is a real array of pointers here. lookup reads three of them, returns StatusNullPointer
// if one is null, and uses table c for element c of each pixel.
OVK_API StatusCode ovkiLUTPalette_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* const* pTable, int nBitSize) {
  return lookup<uint8_t, uint8_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
OVK_API StatusCode ovkiLUTPalette_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* const* pTable, int nBitSize) {
  return lookup<uint8_t, uint8_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
// Layout 9 reads just three table pointers but walks four elements per pixel, so a width of 10
// needs steps of at least 40 bytes.
OVK_API StatusCode ovkiLUTPalette_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* const* pTable, int nBitSize) {
  return lookup<uint8_t, uint8_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
// The entry type sets the destination size: at width 10, srcStep must reach 10 and dstStep 40.
OVK_API StatusCode ovkiLUTPalette_8u32u_C1R(const uint8_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize, const uint32_t* pTable, int nBitSize) {
  return lookup<uint8_t, uint32_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint32_t* const*>(pTable), nBitSize);
}
// The extra true selects three-byte entries, so index 5 copies table bytes 15 to 17. A full 8-bit
// palette takes 768 bytes.
OVK_API StatusCode ovkiLUTPalette_8u24u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize) {
  return lookup<uint8_t, uint8_t, 1, true>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint8_t* const*>(pTable), nBitSize);
}
// The bit limit follows the source type, so up to 16 is accepted. The table must hold 2^nBitSize
// entries, 65536 at the top.
OVK_API StatusCode ovkiLUTPalette_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* pTable, int nBitSize) {
  return lookup<uint16_t, uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint16_t* const*>(pTable), nBitSize);
}
OVK_API StatusCode ovkiLUTPalette_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* const* pTable, int nBitSize) {
  return lookup<uint16_t, uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
OVK_API StatusCode ovkiLUTPalette_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* const* pTable, int nBitSize) {
  return lookup<uint16_t, uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
OVK_API StatusCode ovkiLUTPalette_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint16_t* const* pTable, int nBitSize) {
  return lookup<uint16_t, uint16_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, pTable, nBitSize);
}
// Index width comes from the 16u source, not from the 8u entries: with nBitSize 12, source 0x1234
// is masked to 0x234 and reads entry 564.
OVK_API StatusCode ovkiLUTPalette_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize) {
  return lookup<uint16_t, uint8_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint8_t* const*>(pTable), nBitSize);
}
OVK_API StatusCode ovkiLUTPalette_16u32u_C1R(const uint16_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize, const uint32_t* pTable, int nBitSize) {
  return lookup<uint16_t, uint32_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint32_t* const*>(pTable), nBitSize);
}
// Offsets are three times the masked index, so a full 16-bit palette spans 196608 bytes.
OVK_API StatusCode ovkiLUTPalette_16u24u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pTable, int nBitSize) {
  return lookup<uint16_t, uint8_t, 1, true>(pSrc, srcStep, pDst, dstStep, roiSize, reinterpret_cast<const uint8_t* const*>(pTable), nBitSize);
}

}  // extern "C"
