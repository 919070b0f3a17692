// Exported conversions between element types.
#include "image/convert/convert.h"
#include "ovki.h"

using namespace ovk::image::convert;

extern "C" {

// Gives C callers one entry point per pair of element types, channel layout and rounding form.
// Each function forwards to plain, scaled, fromFloat or toU32, which fill a Params and enter
// convert; that checks the arguments, walks the rows and converts vectors first, then leftover
// elements one by one. The template arguments carry the behaviour: the layout, the order of the
// checks, the value rule and, for scaled integer sources, the first scale factor that clears the
// region. Similar functions differ in these arguments, so a change to one should not be copied to
// its neighbours unchecked.
OVK_API StatusCode ovkiConvert_8u8s_C1RSfs(const uint8_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint8_t, int8_t, 9>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// The destination is viewed as int16_t so that this function uses the same instance as the 16s
// form. The bits are identical either way, since a widened byte lies in 0..255 and never reaches
// the sign bit.
OVK_API StatusCode ovkiConvert_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kC1, kNST, kExact>(pSrc, srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
// kWNST tests the width before the pointers: width 0 with a null source gives StatusBadSize here,
// while the C1 form gives StatusNullPointer. It then converts the image as one channel of three
// times the width, so 10 pixels become a row of 30 elements.
OVK_API StatusCode ovkiConvert_8u16u_C3R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kC3, kWNST, kExact>(pSrc, srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u16u_C4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kC4, kWNST, kExact>(pSrc, srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
// This layout cannot use kWNST, which multiplies the width by the layout constant: kAC4 is the tag
// 9, not an element count. For this pair the destination alpha is not stored to at all.
OVK_API StatusCode ovkiConvert_8u16u_AC4R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kAC4, kNST, kExact>(pSrc, srcStep, reinterpret_cast<int16_t*>(pDst), dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u16s_C3R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kC3, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u16s_C4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kC4, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u16s_AC4R(const uint8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int16_t, kAC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Widening to 32 bits may switch to non-temporal stores. That needs at least 65536 elements and
// source plus destination bytes that reach the largest cache size, here 5 bytes per element. A
// destination not aligned to 4 bytes still gets ordinary stores.
OVK_API StatusCode ovkiConvert_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int32_t, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int32_t, kC3, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int32_t, kC4, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// AC4 rows go through a local block of 1024 elements, that is 256 pixels, and do not use
// non-temporal stores. Unlike the 8u to 16-bit pairs, this one reads the destination alpha and
// writes it back, so another thread must not change it during the call.
OVK_API StatusCode ovkiConvert_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, int32_t, kAC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, float, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Channels count towards the streaming threshold. With a 32 MiB cache, a 1920x1080 image has
// 6220800 elements in C3, or 31104000 bytes moved, and keeps ordinary stores; in C4 it has 8294400
// elements, or 41472000 bytes, and is streamed.
OVK_API StatusCode ovkiConvert_8u32f_C3R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, float, kC3, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u32f_C4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, float, kC4, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8u32f_AC4R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint8_t, float, kAC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Saturation matters only below zero: -5 becomes 0 and 127 stays 127. vecRow has no branch for
// saturating 8-bit sources, so elem converts each element. kNS leaves the steps unchecked, so a
// zero or negative step is not answered with StatusBadStep.
OVK_API StatusCode ovkiConvert_8s8u_C1Rs(const int8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, uint8_t, kC1, kNS, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// kSat rather than kExact, because a plain cast would turn -1 into 65535 instead of 0.
OVK_API StatusCode ovkiConvert_8s16u_C1Rs(const int8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, uint16_t, kC1, kNS, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The sign is extended through 16-bit vector lanes, so -128 stays -128. The steps are not checked,
// unlike in the 8u to 16s form.
OVK_API StatusCode ovkiConvert_8s16s_C1R(const int8_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, int16_t, kC1, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32u_C1Rs(const int8_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, uint32_t, kC1, kNS, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32s_C1R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, int32_t, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The pointers are tested before the width here, unlike in the 8u C3 form, so a null source with
// width 0 gives StatusNullPointer.
OVK_API StatusCode ovkiConvert_8s32s_C3R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, int32_t, kC3, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32s_C4R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, int32_t, kC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32s_AC4R(const int8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, int32_t, kAC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32f_C1R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, float, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32f_C3R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, float, kC3, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32f_C4R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, float, kC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_8s32f_AC4R(const int8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, float, kAC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// A double destination matches no vector branch, so the row is converted element by element; each
// int8_t value is exact in a double.
OVK_API StatusCode ovkiConvert_8s64f_C1R(const int8_t* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roiSize) {
  return plain<int8_t, double, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The vector path clamps by unsigned order before the signed pack. Without that, 40000 would be
// read as -25536 and packed to 0 instead of 255.
OVK_API StatusCode ovkiConvert_16u8u_C1R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, uint8_t, kC1, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16u8u_C3R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, uint8_t, kC3, kWNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16u8u_C4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, uint8_t, kC4, kWNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The alpha results are computed in the local block and then dropped; the alpha bytes of the
// destination are not stored to for this pair.
OVK_API StatusCode ovkiConvert_16u8u_AC4R(const uint16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, uint8_t, kAC4, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// From factor 16 on, the region is cleared without reading the source, once the pointers and the
// size have passed their checks. The cutoff decides the result at 16 itself: 65535 / 65536 would
// round to 1 under the nearest modes, but the fill gives 0.
OVK_API StatusCode ovkiConvert_16u8s_C1RSfs(const uint16_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint16_t, int8_t, 16>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// At factor 17 the largest quotient is 65535 / 131072, just below one half, so the fill gives the
// same zeros that rounding would. At 16 the value 65535 still becomes 1 under the nearest modes.
OVK_API StatusCode ovkiConvert_16u16s_C1RSfs(const uint16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint16_t, int16_t, 17>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// The vector branch and the streaming test accept int32_t and float but not uint32_t, so this pair
// is converted element by element with ordinary stores.
OVK_API StatusCode ovkiConvert_16u32u_C1R(const uint16_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, uint32_t, kC1, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// This pair does take the vector path and can be streamed, at 6 bytes moved per element. The steps
// are not checked in any of the 16u to 32s layouts.
OVK_API StatusCode ovkiConvert_16u32s_C1R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, int32_t, kC1, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16u32s_C3R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, int32_t, kC3, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16u32s_C4R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, int32_t, kC4, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The destination alpha is not stored to here, whereas the 16s to 32s form reads it and writes it
// back.
OVK_API StatusCode ovkiConvert_16u32s_AC4R(const uint16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, int32_t, kAC4, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Exact in any rounding mode, because 65535 lies below 2^24, up to which a float holds every
// integer.
OVK_API StatusCode ovkiConvert_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, float, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, float, kC3, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, float, kC4, kWNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16u32f_AC4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint16_t, float, kAC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The source is already signed, so the saturating pack needs no clamp beforehand: -1 becomes 0 and
// 300 becomes 255.
OVK_API StatusCode ovkiConvert_16s8u_C1R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, uint8_t, kC1, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s8u_C3R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, uint8_t, kC3, kWNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s8u_C4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, uint8_t, kC4, kWNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s8u_AC4R(const int16_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, uint8_t, kAC4, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The fill at 18 only saves work. At 16, -32768 is exactly -0.5 and gives -1 under
// RoundNearestAway but 0 under RoundNearestEven; at 17 the largest magnitude is 0.25, which
// already rounds to 0.
OVK_API StatusCode ovkiConvert_16s8s_C1RSfs(const int16_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<int16_t, int8_t, 18>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// The vector branch for saturation serves byte destinations only, so this pair runs through elem,
// which turns negative values into 0 and keeps the rest.
OVK_API StatusCode ovkiConvert_16s16u_C1Rs(const int16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, uint16_t, kC1, kNS, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s32u_C1Rs(const int16_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, uint32_t, kC1, kNS, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s32s_C1R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, int32_t, kC1, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s32s_C3R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, int32_t, kC3, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s32s_C4R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, int32_t, kC4, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Here the alpha is kept by reading it with the stored vector and writing it back, so a concurrent
// write to it could be lost.
OVK_API StatusCode ovkiConvert_16s32s_AC4R(const int16_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, int32_t, kAC4, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, float, kC1, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// C3 and C4 test the pointers first here, unlike the 16u forms, which test the width first.
OVK_API StatusCode ovkiConvert_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, float, kC3, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, float, kC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_16s32f_AC4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int16_t, float, kAC4, kNST, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Integers are scaled in 64-bit arithmetic, so values from 2^31 up stay positive. With factor 4,
// 1000 is 62.5: the quotient is 62 and the remainder 8 equals half of 16, so RoundNearestAway
// gives 63 and the other two modes give 62. A negative factor multiplies: 100 with factor -2 is
// 400, saturated to 255.
OVK_API StatusCode ovkiConvert_32u8u_C1RSfs(const uint32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint32_t, uint8_t, 32>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// Saturation follows scaling: 4294967295 with factor 24 truncates to 255 and is stored as 127.
OVK_API StatusCode ovkiConvert_32u8s_C1RSfs(const uint32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint32_t, int8_t, 32>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// The cutoff is 34 here, so factor 32 is still computed: 4294967295 then rounds to 1 under the
// nearest modes, while the conversions to 8u, 8s and 16s clear the region at that factor.
OVK_API StatusCode ovkiConvert_32u16u_C1RSfs(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint32_t, uint16_t, 34>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
OVK_API StatusCode ovkiConvert_32u16s_C1RSfs(const uint32_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint32_t, int16_t, 32>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// At 33 the largest quotient lies just below one half, so clearing agrees with rounding in each
// mode.
OVK_API StatusCode ovkiConvert_32u32s_C1RSfs(const uint32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<uint32_t, int32_t, 33>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// Not exact above 2^24: 16777217 has no float and becomes 16777216 when the caller rounds to
// nearest. No RoundMode is taken; the thread's floating-point mode decides.
OVK_API StatusCode ovkiConvert_32u32f_C1R(const uint32_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<uint32_t, float, kC1, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// All the 32s to byte layouts use kNST, so null pointers are reported before a bad width, and a
// step below 1 gives StatusBadStep.
OVK_API StatusCode ovkiConvert_32s8u_C1R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, uint8_t, kC1, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_32s8u_C3R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, uint8_t, kC3, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_32s8u_C4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, uint8_t, kC4, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The alpha byte is read and written back here, while the 16-bit sources leave it unstored for the
// same destination type.
OVK_API StatusCode ovkiConvert_32s8u_AC4R(const int32_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, uint8_t, kAC4, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_32s8s_C1R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, int8_t, kC1, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_32s8s_C3R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, int8_t, kC3, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_32s8s_C4R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, int8_t, kC4, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_32s8s_AC4R(const int32_t* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, int8_t, kAC4, kNST, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Negative sources end at 0 by saturation after rounding: -8 with factor 1 is -4, then 0.
OVK_API StatusCode ovkiConvert_32s16u_C1RSfs(const int32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<int32_t, uint16_t, 34>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// The cutoff shows in one case: at factor 32, -2147483648 is exactly -0.5, which RoundNearestAway
// would turn into -1, but the region is cleared to 0.
OVK_API StatusCode ovkiConvert_32s16s_C1RSfs(const int32_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<int32_t, int16_t, 32>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// Only negative values change, and they become 0. There is no scale factor because every
// non-negative int32_t fits the destination.
OVK_API StatusCode ovkiConvert_32s32u_C1Rs(const int32_t* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, uint32_t, kC1, kNS, kSat>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiConvert_32s32f_C1R(const int32_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return plain<int32_t, float, kC1, kNS, kExact>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// 2.5 gives 2 under RoundTowardZero and RoundNearestEven and 3 under RoundNearestAway. The vector
// rows can only yield one of the destination's bounds for NaN, while the leftover elements use
// Params::nan; the value set there must therefore be a bound, or the result would depend on the
// column.
OVK_API StatusCode ovkiConvert_32f8u_C1R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint8_t, kC1, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f8u_C3R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint8_t, kC3, kWNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f8u_C4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint8_t, kC4, kWNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
// For NaN this form differs from C1, C3 and C4: it gives 255 in each mode, where they give 0 under
// RoundTowardZero and RoundNearestEven.
OVK_API StatusCode ovkiConvert_32f8u_AC4R(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint8_t, kAC4, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
// Factor 0 does not make this the same as the unscaled C1 form: NaN gives 0 whatever the mode, and
// the steps are not checked. kNever is 2^40, above any int, so no factor triggers the clearing
// shortcut; large factors reach 0 through the arithmetic.
OVK_API StatusCode ovkiConvert_32f8u_C1RSfs(const float* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<float, uint8_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// NaN gives 127 in each mode. Large images may be written with non-temporal stores, as in the 32f
// to 8u forms.
OVK_API StatusCode ovkiConvert_32f8s_C1R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int8_t, kC1, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f8s_C3R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int8_t, kC3, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f8s_C4R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int8_t, kC4, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f8s_AC4R(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int8_t, kAC4, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
// NaN gives 0 here but 127 in the unscaled forms. 5.0 with factor 1 is 2.5, rounded to 2 under
// RoundNearestEven and to 3 under RoundNearestAway.
OVK_API StatusCode ovkiConvert_32f8s_C1RSfs(const float* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<float, int8_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// NaN gives 0 in each mode and layout, unlike 8u. Destinations of 16 bits are not streamed,
// whatever the image size.
OVK_API StatusCode ovkiConvert_32f16u_C1R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint16_t, kC1, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f16u_C3R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint16_t, kC3, kWNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f16u_C4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint16_t, kC4, kWNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f16u_AC4R(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<uint16_t, kAC4, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f16u_C1RSfs(const float* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<float, uint16_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// The unscaled 16s forms give 32767 for NaN, the same as for 40000.0, which saturates.
OVK_API StatusCode ovkiConvert_32f16s_C1R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int16_t, kC1, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f16s_C3R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int16_t, kC3, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f16s_C4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int16_t, kC4, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
OVK_API StatusCode ovkiConvert_32f16s_AC4R(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode) {
  return fromFloat<int16_t, kAC4, kNST>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode);
}
// NaN gives -32768 here, the opposite bound to the unscaled forms, so the two are not
// interchangeable even at factor 0.
OVK_API StatusCode ovkiConvert_32f16s_C1RSfs(const float* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<float, int16_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// Uses f32u instead of the common scaled rule. 3.0 with factor 1 is 1.5, giving 1 under
// RoundTowardZero and 2 otherwise. Negative values give 0. For factors between -159 and 128, NaN
// gives 4294967295, except under RoundTowardZero with a nonzero factor, where it gives 0.
OVK_API StatusCode ovkiConvert_32f32u_C1RSfs(const float* pSrc, int srcStep, uint32_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return toU32(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// The same buffer and step serve as source and destination. This works because both element types
// take 4 bytes and each element is read before its slot is overwritten. Afterwards the buffer
// holds integers, so reading it as floats would give meaningless values.
OVK_API StatusCode ovkiConvert_32f32u_C1IRSfs(float* pSrcDst, int srcDstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return toU32(pSrcDst, srcDstStep, reinterpret_cast<uint32_t*>(pSrcDst), srcDstStep, roiSize, roundMode, scaleFactor);
}
// Scaling and clamping happen in double, where 2147483647 is exact; as a float that bound would
// round up to 2147483648. A source of 2147483648.0 with factor 0 thus gives 2147483647. NaN gives
// 0.
OVK_API StatusCode ovkiConvert_32f32s_C1RSfs(const float* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<float, int32_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// For double sources NaN depends on the mode: 0 under RoundTowardZero and RoundNearestEven, 255
// otherwise. The 32f scaled form gives 0 in each mode.
OVK_API StatusCode ovkiConvert_64f8u_C1RSfs(const double* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<double, uint8_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// NaN gives -128 under RoundTowardZero and RoundNearestEven, and 127 otherwise.
OVK_API StatusCode ovkiConvert_64f8s_C1RSfs(const double* pSrc, int srcStep, int8_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<double, int8_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
OVK_API StatusCode ovkiConvert_64f16u_C1RSfs(const double* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<double, uint16_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}
// Factors within -1000..1000 multiply by a precomputed power of two; others go through ldexp. At
// -1100 the multiplier 2^1100 would be infinite and would turn a source of 0 into NaN, while ldexp
// keeps it 0.
OVK_API StatusCode ovkiConvert_64f16s_C1RSfs(const double* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, RoundMode roundMode, int scaleFactor) {
  return scaled<double, int16_t, kNever>(pSrc, srcStep, pDst, dstStep, roiSize, roundMode, scaleFactor);
}

}  // extern "C"
