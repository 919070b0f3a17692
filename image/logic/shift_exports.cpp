// Exported shifts of image elements by constant bit counts.
#include "image/logic/shift.h"
#include "ovki.h"

using namespace ovk::image::shift;

extern "C" {

// The count arrives by value and its address goes to shiftImage, which reads one element from it,
// so only the image pointers can trigger StatusNullPointer. Null pointers are tested first, then
// steps, then size. Bits above the eighth are dropped, not saturated: 147 << 1 is 294, stored as
// 38.
OVK_API StatusCode ovkiLShiftC_8u_C1R(const uint8_t* pSrc, int srcStep, uint32_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
// Source and destination are the same pointer and step, so a count of 0 returns StatusOk after the
// argument checks without touching a pixel.
OVK_API StatusCode ovkiLShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// Unequal counts send bytes through 16-bit words, masked with 0xFF before narrowing because the
// narrowing saturates. With counts {1, 3, 9}, pixel (200, 100, 7) becomes (144, 32, 0): 400 and
// 800 keep their low eight bits, and the count 9 clears its lane.
OVK_API StatusCode ovkiLShiftC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kC3>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// The three counts are copied to a local array before any pixel is written, so results do not
// depend on whether value lies inside the image being changed.
OVK_API StatusCode ovkiLShiftC_8u_C3IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kC3>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// The fourth channel is shifted by value[3] like the others, so value must hold four readable
// counts. If all four are equal, the row code uses one scalar count and skips the widening to
// words.
OVK_API StatusCode ovkiLShiftC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint32_t value[4], uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_8u_C4IR(const uint32_t value[4], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Only three counts are read although each pixel spans four elements. Equality is judged on those
// three, so {2, 2, 2} still takes the scalar path; the alpha lane is shifted there too, but its
// result is not stored.
OVK_API StatusCode ovkiLShiftC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kAC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// Three zero counts return before any row is visited. Otherwise the single-element tail of a row
// skips every index with i % 4 == 3, which relies on the row starting at a pixel boundary.
OVK_API StatusCode ovkiLShiftC_8u_AC4IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, true, kAC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// A count of 16 or more yields an all-zero image, not an error. Below that the high bits fall off:
// 0x1234 << 4 gives 0x2340. A count of 0 becomes a plain image copy.
OVK_API StatusCode ovkiLShiftC_16u_C1R(const uint16_t* pSrc, int srcStep, uint32_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
// Each vector is loaded before it is stored at the same position, which is what makes the in-place
// form work without a temporary row.
OVK_API StatusCode ovkiLShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// Words have a per-lane shift, so unequal counts need no widening. Three channels do not divide a
// vector evenly: with 8 lanes, the vector at element 8 starts at channel 8 % 3 = 2 and loads the
// count pattern from offset 2.
OVK_API StatusCode ovkiLShiftC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kC3>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// The early return needs all three counts to be zero. With {0, 4, 16} the first channel is shifted
// by 0 and rewritten unchanged, the second moves by 4 and the third is cleared.
OVK_API StatusCode ovkiLShiftC_16u_C3IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kC3>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint32_t value[4], uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_16u_C4IR(const uint32_t value[4], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Unlike the 8u left shift, the vector part writes alpha back with the value it has just read, so
// the destination's alpha must be readable and must not change during the call.
OVK_API StatusCode ovkiLShiftC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kAC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_16u_AC4IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, true, kAC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// The shift works on the bit pattern, so the sign can change and nothing saturates: 1 << 31 gives
// -2147483648. A count of 32 or more gives 0 for negative elements too.
OVK_API StatusCode ovkiLShiftC_32s_C1R(const int32_t* pSrc, int srcStep, uint32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// With counts {1, 31, 32}, pixel (-3, 3, 5) becomes (-6, -2147483648, 0). The last count is
// clamped to 31 for the vector shift, and the keep mask then zeroes that lane.
OVK_API StatusCode ovkiLShiftC_32s_C3R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kC3>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_32s_C3IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kC3>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_32s_C4R(const int32_t* pSrc, int srcStep, const uint32_t value[4], int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_32s_C4IR(const uint32_t value[4], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Alpha's slot in the pattern gets count 0 and a full keep mask, a harmless filler because only
// the first three elements of each pixel take the result.
OVK_API StatusCode ovkiLShiftC_32s_AC4R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kAC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiLShiftC_32s_AC4IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, true, kAC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Zeros enter from the top, so 200 >> 3 gives 25. A count of 8 or more sets the clear flag, and
// the vector code writes zeros instead of shifting by the clamped count 7.
OVK_API StatusCode ovkiRShiftC_8u_C1R(const uint8_t* pSrc, int srcStep, uint32_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_8u_C1IR(uint32_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// The widened words need no 0xFF mask here, since a right shift cannot leave the byte range.
// Counts {1, 4, 8} turn (255, 255, 255) into (127, 15, 0).
OVK_API StatusCode ovkiRShiftC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kC3>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_8u_C3IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kC3>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint32_t value[4], uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_8u_C4IR(const uint32_t value[4], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Alpha comes from pDst, not from pSrc. Right shifts of bytes use the blend rule, so the vector
// part reads the destination before storing.
OVK_API StatusCode ovkiRShiftC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint32_t value[3], uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kAC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_8u_AC4IR(const uint32_t value[3], uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint8_t, false, kAC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// The top bit is data, not a sign: 0x8000 >> 15 gives 1, and 16 or more gives 0.
OVK_API StatusCode ovkiRShiftC_16u_C1R(const uint16_t* pSrc, int srcStep, uint32_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16u_C1IR(uint32_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// Row tails shorter than a vector use the raw counts through shiftOne, which must agree with the
// clamped pattern. For 0xABCD and counts {4, 8, 16} both give 0x0ABC, 0x00AB and 0.
OVK_API StatusCode ovkiRShiftC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kC3>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16u_C3IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kC3>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint32_t value[4], uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16u_C4IR(const uint32_t value[4], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint32_t value[3], uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kAC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16u_AC4IR(const uint32_t value[3], uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<uint16_t, false, kAC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// The sign bit is copied in, so results round toward minus infinity, unlike integer division: -5
// >> 1 gives -3. From a count of 15 upward, negative elements become -1 and the others 0.
OVK_API StatusCode ovkiRShiftC_16s_C1R(const int16_t* pSrc, int srcStep, uint32_t value, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16s_C1IR(uint32_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
// The keep mask stays all ones for signed right shifts, so clamping alone handles large counts:
// {1, 15, 100} turns (-7, -7, 7) into (-4, -1, 0).
OVK_API StatusCode ovkiRShiftC_16s_C3R(const int16_t* pSrc, int srcStep, const uint32_t value[3], int16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kC3>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16s_C3IR(const uint32_t value[3], int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kC3>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Equality is tested on the raw counts. {16, 20, 40, 99} therefore takes the per-lane path,
// although each count clamps to 15 and the result matches a scalar shift by 15.
OVK_API StatusCode ovkiRShiftC_16s_C4R(const int16_t* pSrc, int srcStep, const uint32_t value[4], int16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16s_C4IR(const uint32_t value[4], int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16s_AC4R(const int16_t* pSrc, int srcStep, const uint32_t value[3], int16_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kAC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_16s_AC4IR(const uint32_t value[3], int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int16_t, false, kAC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// The clamp to 31 keeps the shift defined for any count: -2147483648 shifted by 31 or by 1000
// gives -1.
OVK_API StatusCode ovkiRShiftC_32s_C1R(const int32_t* pSrc, int srcStep, uint32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kC1>(pSrc, srcStep, &value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_32s_C1IR(uint32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kC1>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_32s_C3R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kC3>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_32s_C3IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kC3>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Counts of 0 in some channels only do not trigger the copy path; those channels pass through the
// shift unchanged.
OVK_API StatusCode ovkiRShiftC_32s_C4R(const int32_t* pSrc, int srcStep, const uint32_t value[4], int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_32s_C4IR(const uint32_t value[4], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiRShiftC_32s_AC4R(const int32_t* pSrc, int srcStep, const uint32_t value[3], int32_t* pDst, int dstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kAC4>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// Alpha holds its original value, since source and destination share it and the blend writes back
// what it read.
OVK_API StatusCode ovkiRShiftC_32s_AC4IR(const uint32_t value[3], int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return shiftImage<int32_t, false, kAC4>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}

}  // extern "C"
