// Exported range-mapping Scale between 8u and wider types.
#include "image/convert/scale.h"
#include "ovki.h"

using namespace ovk::image::scale;

extern "C" {

// Multiplying by 257 repeats the byte in both halves of the result, so 0 stays 0, 128 gives 32896
// and 255 reaches exactly 65535 without rounding.
OVK_API StatusCode ovkiScale_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u16u_C4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Layout 9 advances four elements at a time and writes the first three, leaving the fourth
// destination element as it was.
OVK_API StatusCode ovkiScale_8u16u_AC4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<uint16_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The same product shifted down by 32768: 0 gives -32768, 128 gives 128 and 255 gives 32767.
OVK_API StatusCode ovkiScale_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u16s_C4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u16s_AC4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int16_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The product is formed unsigned because 255 * 16843009 is 0xFFFFFFFF, too large for a signed int.
// Flipping the top bit then subtracts 2^31, so 0 gives -2147483648 and 255 gives 2147483647.
OVK_API StatusCode ovkiScale_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int32_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int32_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int32_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiScale_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return widen<int32_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The range is tested before the pointers, so vMax equal to vMin returns StatusEmptyValueRange
// even when pSrc is null. With the range -1 to 1, source 0 gives exactly -1.
OVK_API StatusCode ovkiScale_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return to32f<1>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
OVK_API StatusCode ovkiScale_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return to32f<3>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
OVK_API StatusCode ovkiScale_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return to32f<4>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
// The fused multiply-add rounds once where the C4 form rounds twice, so the two can differ in the
// last bit for the same pixel.
OVK_API StatusCode ovkiScale_8u32f_AC4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return to32f<9>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
// HintAccurate picks the rounded division and every other hint value picks the fast shifts. They
// can disagree: source 128 is about 0.498 after division and gives 0, while the fast path has t =
// -32640, then -32512 after the subtraction, then -127 + 128 = 1.
OVK_API StatusCode ovkiScale_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
// AC4 rows go element by element through elem and not through vectorRow, so both paths must keep
// giving equal results if either formula changes.
OVK_API StatusCode ovkiScale_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<uint16_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
// The accurate path adds 32768 first, so -32768 gives 0 and source 0 becomes 32768 / 257, about
// 127.502, which rounds to 128. The fast path needs no bias and also gives 128 for 0.
OVK_API StatusCode ovkiScale_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int16_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int16_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int16_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int16_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
// The accurate path works in double because a float cannot hold every 32-bit integer. In the fast
// path s >> 8 has the sign of s, so the subtraction cannot overflow; the extremes give 0 and 255.
OVK_API StatusCode ovkiScale_32s8u_C1R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int32_t, 1>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_32s8u_C3R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int32_t, 3>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_32s8u_C4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int32_t, 4>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
OVK_API StatusCode ovkiScale_32s8u_AC4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, AlgorithmHint hint) {
  return narrow<int32_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, hint);
}
// With the range 0 to 1 the factor is 255, so 0.5 becomes 127.5. That gives 128 under
// round-to-nearest but 127 if the caller's mode truncates. Inputs of -1 and 2 saturate to 0 and
// 255.
OVK_API StatusCode ovkiScale_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return from32f<1>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
OVK_API StatusCode ovkiScale_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return from32f<3>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
OVK_API StatusCode ovkiScale_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return from32f<4>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}
// A NaN pixel ends as 255 here for the range 0 to 1, because the clamp replaces it by vMax,
// whereas the C1, C3 and C4 forms give 0. The rounding mode is set in from32f before the factor
// and offset are computed, so run is told not to set it again.
OVK_API StatusCode ovkiScale_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, float vMin, float vMax) {
  return from32f<9>(pSrc, srcStep, pDst, dstStep, roiSize, vMin, vMax);
}

}  // extern "C"
