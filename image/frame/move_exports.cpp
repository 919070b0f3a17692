// Exported copies and sets of image regions.
#include "image/frame/move.h"
#include "ovki.h"

using namespace ovk::image;

extern "C" {

// Tests nothing itself: pointers, steps and region go straight to copyImage, and its status is
// returned as it is. The C linkage leaves the parameter types out of the symbol, so type and
// channel count must be spelled in the name, and a changed signature would still link against old
// callers and misread their arguments.
OVK_API StatusCode ovkiCopy_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<uint8_t, 1>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// The _L form takes 64-bit steps and an ImageSizeL and hands them on without narrowing. It names
// the same element type and channel count as the int form, and the two must stay in step so that
// both move the same pixels.
OVK_API StatusCode ovkiCopy_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<uint8_t, 1>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// The region width counts pixels and the template argument 3 supplies the channels: a width of 10
// covers 30 bytes of each row. Multiplying the width by 3 here as well would run past the row.
OVK_API StatusCode ovkiCopy_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<uint8_t, 3>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<uint8_t, 3>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Copies the fourth channel like the other three. A caller who needs the destination's own fourth
// channel to survive wants the AC4R form instead.
OVK_API StatusCode ovkiCopy_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<uint8_t, 4>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<uint8_t, 4>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// The fourth destination channel keeps its value, but under kBlend vector blocks may read it and
// write it back. The bytes must therefore be writable, and another thread's update of that channel
// during the call can be replaced by the older value.
OVK_API StatusCode ovkiCopy_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImageAC4<uint8_t, ovk::simd::Keep::kBlend>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_8u_AC4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  // The Keep rule is part of the behaviour callers see, so it has to match the one in the int form
  // above.
  return copyImageAC4<uint8_t, ovk::simd::Keep::kBlend>(as<uint8_t>(pSrc), srcStep, as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Runs as int16_t, because a copy moves bits and does no arithmetic. The value 40000 (0x9C40)
// reads as -25536 on the way and lands as 0x9C40 again, so 16u and 16s can share one body. That
// holds only while copyImage does not compare, scale or saturate elements.
OVK_API StatusCode ovkiCopy_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int16_t, 1>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int16_t, 1>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Three 2-byte channels make a 6-byte pixel, so a width of 10 covers 60 bytes of a row. The steps
// are passed on unscaled, whatever the element size.
OVK_API StatusCode ovkiCopy_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int16_t, 3>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int16_t, 3>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int16_t, 4>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int16_t, 4>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Keeps the fourth channel by the same kBlend rule as the 8u form, so that channel may be
// rewritten with the value just read.
OVK_API StatusCode ovkiCopy_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImageAC4<int16_t, ovk::simd::Keep::kBlend>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16u_AC4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImageAC4<int16_t, ovk::simd::Keep::kBlend>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Names the same copyImage<int16_t, 1> as the 16u form; a change made there for signed data
// reaches unsigned images too.
OVK_API StatusCode ovkiCopy_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int16_t, 1>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int16_t, 1>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int16_t, 3>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int16_t, 3>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int16_t, 4>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int16_t, 4>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Shares its instantiation, Keep rule included, with ovkiCopy_16u_AC4R. Changing the rule for one
// of them means changing it for the other, or the two 16-bit types start to differ in how they
// treat the fourth channel.
OVK_API StatusCode ovkiCopy_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImageAC4<int16_t, ovk::simd::Keep::kBlend>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_16s_AC4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImageAC4<int16_t, ovk::simd::Keep::kBlend>(as<int16_t>(pSrc), srcStep, as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// The int32_t bodies chosen from here on also carry the 32f copies, so they have to stay plain bit
// moves.
OVK_API StatusCode ovkiCopy_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int32_t, 1>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32s_C1R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int32_t, 1>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int32_t, 3>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32s_C3R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int32_t, 3>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int32_t, 4>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32s_C4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int32_t, 4>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Here the rule is kNoWrite, unlike the 8u and 16-bit forms: the fourth channel is left unwritten
// rather than read and put back. Switching to kBlend would give the same pixels in a single
// thread, but would expose that channel to lost updates when another thread writes it.
OVK_API StatusCode ovkiCopy_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyImageAC4<int32_t, ovk::simd::Keep::kNoWrite>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32s_AC4R_L(const int32_t* pSrc, int64_t srcStep, int32_t* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImageAC4<int32_t, ovk::simd::Keep::kNoWrite>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Floats travel as 32-bit integers, so each bit pattern arrives unchanged: 1.0f moves as
// 0x3F800000, and negative zero and NaN payloads survive. The pointers are reinterpreted; no value
// is converted from float to integer.
OVK_API StatusCode ovkiCopy_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int32_t, 1>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int32_t, 1>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// A pixel is three 4-byte elements, 12 bytes, so a width of 10 covers 120 bytes of a row.
OVK_API StatusCode ovkiCopy_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int32_t, 3>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int32_t, 3>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyImage<int32_t, 4>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImage<int32_t, 4>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Same instantiation as the 32s AC4 copy, so a float fourth channel is likewise left unwritten
// under kNoWrite.
OVK_API StatusCode ovkiCopy_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyImageAC4<int32_t, ovk::simd::Keep::kNoWrite>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiCopy_32f_AC4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return copyImageAC4<int32_t, ovk::simd::Keep::kNoWrite>(as<int32_t>(pSrc), srcStep, as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Differs from the plain copies: the region goes on as a whole struct, the pointers keep their
// type, and flags reaches copyManaged untested. Which flag values are accepted is decided there,
// and its status comes back unchanged.
OVK_API StatusCode ovkiCopyManaged_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, int flags) {
  return copyManaged(pSrc, srcStep, pDst, dstStep, roiSize, flags);
}
OVK_API StatusCode ovkiSet_8u_C1R(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  // The value is passed by address so that one setImage signature serves one and several channels.
  // The address is that of this function's parameter and dies on return, so setImage must be done
  // with it by then; work deferred past the return would read a dead variable.
  return setImage<uint8_t, 1>(as<uint8_t>(&value), as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// The colour comes by pointer, one element per channel in channel order, so pValue must give three
// readable elements. For example {10, 20, 30} fills a row with 10, 20, 30, 10, 20, 30 and so on.
OVK_API StatusCode ovkiSet_8u_C3R(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<uint8_t, 3>(as<uint8_t>(pValue), as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Needs four readable elements at pValue, and the fourth overwrites the destination's fourth
// channel.
OVK_API StatusCode ovkiSet_8u_C4R(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<uint8_t, 4>(as<uint8_t>(pValue), as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// The arguments 4 and 3 are the pixel's channels and the number of them set, so pixels lie four
// elements apart while three values are used. No Keep rule is named here, unlike the AC4 copies;
// how the fourth channel is spared is left to setChannels.
OVK_API StatusCode ovkiSet_8u_AC4R(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<uint8_t, 4, 3>(as<uint8_t>(pValue), as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Sets one channel of three. There is no channel index, so the caller picks the channel by where
// pDst points: one byte past the start of a pixel selects its second channel.
OVK_API StatusCode ovkiSet_8u_C3CR(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<uint8_t, 3, 1>(as<uint8_t>(&value), as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// As the C3CR form, but the same channel of the next pixel lies four bytes on instead of three.
OVK_API StatusCode ovkiSet_8u_C4CR(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<uint8_t, 4, 1>(as<uint8_t>(&value), as<uint8_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16u_C1R(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  // Reading the uint16_t through an int16_t pointer keeps its bits: 65535 is seen as -1 and stored
  // as 0xFFFF.
  return setImage<int16_t, 1>(as<int16_t>(&value), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16u_C3R(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int16_t, 3>(as<int16_t>(pValue), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16u_C4R(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int16_t, 4>(as<int16_t>(pValue), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Pixels are 8 bytes apart and the first 6 are set, from three elements at pValue.
OVK_API StatusCode ovkiSet_16u_AC4R(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int16_t, 4, 3>(as<int16_t>(pValue), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// pDst counts in 16-bit elements, so pDst + 1 moves 2 bytes and selects the second channel.
OVK_API StatusCode ovkiSet_16u_C3CR(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int16_t, 3, 1>(as<int16_t>(&value), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16u_C4CR(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int16_t, 4, 1>(as<int16_t>(&value), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16s_C1R(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int16_t, 1>(as<int16_t>(&value), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16s_C3R(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int16_t, 3>(as<int16_t>(pValue), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16s_C4R(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int16_t, 4>(as<int16_t>(pValue), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Shares setChannels<int16_t, 4, 3> with the 16u form, so the two types spare the fourth channel
// in the same way.
OVK_API StatusCode ovkiSet_16s_AC4R(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int16_t, 4, 3>(as<int16_t>(pValue), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16s_C3CR(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int16_t, 3, 1>(as<int16_t>(&value), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_16s_C4CR(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int16_t, 4, 1>(as<int16_t>(&value), as<int16_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// The int32_t set bodies also serve the 32f sets below, so they must store the given bits and do
// no integer arithmetic on them.
OVK_API StatusCode ovkiSet_32s_C1R(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int32_t, 1>(as<int32_t>(&value), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32s_C3R(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int32_t, 3>(as<int32_t>(pValue), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32s_C4R(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int32_t, 4>(as<int32_t>(pValue), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32s_AC4R(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int32_t, 4, 3>(as<int32_t>(pValue), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32s_C3CR(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int32_t, 3, 1>(as<int32_t>(&value), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32s_C4CR(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int32_t, 4, 1>(as<int32_t>(&value), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32f_C1R(float value, float* pDst, int dstStep, ImageSize roiSize) {
  // Passing the address and not a converted number is what keeps the value right: 1.5f is stored
  // as its bits 0x3FC00000, while a cast to int32_t would give 1 and store 0x00000001.
  return setImage<int32_t, 1>(as<int32_t>(&value), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32f_C3R(const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int32_t, 3>(as<int32_t>(pValue), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32f_C4R(const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return setImage<int32_t, 4>(as<int32_t>(pValue), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Three floats are read from pValue as raw 32-bit patterns; in each 16-byte pixel the first 12
// bytes are set.
OVK_API StatusCode ovkiSet_32f_AC4R(const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int32_t, 4, 3>(as<int32_t>(pValue), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
OVK_API StatusCode ovkiSet_32f_C3CR(float value, float* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int32_t, 3, 1>(as<int32_t>(&value), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}
// Neighbouring pixels' copies of the chosen channel lie 16 bytes apart. As in the other
// single-value sets, the address passed on is valid just for the length of the call.
OVK_API StatusCode ovkiSet_32f_C4CR(float value, float* pDst, int dstStep, ImageSize roiSize) {
  return setChannels<int32_t, 4, 1>(as<int32_t>(&value), as<int32_t>(pDst), dstStep, roiSize.width, roiSize.height);
}

}  // extern "C"
