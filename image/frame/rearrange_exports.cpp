// Exported masked copies and sets, channel and plane copies, channel
// duplication and swaps, transposes and mirrors.
#include "image/frame/rearrange_entries.h"
#include "ovki.h"

using namespace ovk::image;

extern "C" {

// Hands the pointers, steps, region and mask straight to copyMasked and returns its status
// unchanged. No argument is tested at this level, so the template decides what a null pointer or
// an empty region yields. Both template arguments are byte counts: the first is the whole pixel,
// the second the part of it this entry concerns, so one 8-bit channel gives 1 and 1. C linkage in
// this block rules out overloads, which is why element type and channel layout are spelled into
// the function name.
OVK_API StatusCode ovkiCopy_8u_C1MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Three channels of 1 byte give a 3-byte pixel, and the whole of it is concerned, so the two
// numbers match. They are tied to the name by hand: <4, 4> here would still compile, because the
// argument list is the same for both layouts.
OVK_API StatusCode ovkiCopy_8u_C3MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_8u_C4MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// The two numbers part here: the pixel occupies 4 bytes but only 3 of them are concerned, which
// leaves the fourth channel out. Making them equal would turn this entry into ovkiCopy_8u_C4MR,
// with no complaint from the compiler.
OVK_API StatusCode ovkiCopy_8u_AC4MR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Element width enters through the byte counts, so one 16-bit channel is 2 and 2. The mask stays
// uint8_t whatever the image type is, so maskStep describes a row of bytes and must not be scaled
// along with srcStep and dstStep when a wider type is added.
OVK_API StatusCode ovkiCopy_16u_C1MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<2, 2>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_16u_C3MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<6, 6>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_16u_C4MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<8, 8>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Counts are channels times element size: 4 * 2 = 8 bytes for the pixel and 3 * 2 = 6 for the
// three channels concerned.
OVK_API StatusCode ovkiCopy_16u_AC4MR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<8, 6>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Signed 16-bit data takes the same byte counts as unsigned, since a copy has no use for the sign:
// -1 and 65535 are both the bits 0xFFFF. The separate entry exists to give callers a correctly
// typed signature.
OVK_API StatusCode ovkiCopy_16s_C1MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<2, 2>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_16s_C3MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<6, 6>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_16s_C4MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<8, 8>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Keeps the 8 and 6 of the unsigned form. If one of the pair is ever changed, the other has to
// follow, because nothing ties them together but the matching numbers.
OVK_API StatusCode ovkiCopy_16s_AC4MR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<8, 6>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// One 32-bit channel uses <4, 4>, the same arguments as four 8-bit channels in ovkiCopy_8u_C4MR.
// That works because a mask selects whole pixels, so the way a 4-byte pixel divides into channels
// does not matter to the copy.
OVK_API StatusCode ovkiCopy_32s_C1MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_32s_C3MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<12, 12>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Four 4-byte channels make 16 bytes, the widest pixel handled by the masked entries.
OVK_API StatusCode ovkiCopy_32s_C4MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<16, 16>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// The fourth channel starts 12 bytes into the 16-byte pixel, which is why 12 is the count that
// stops just short of it.
OVK_API StatusCode ovkiCopy_32s_AC4MR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<16, 12>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// Floats are described by size alone, exactly like 32-bit integers. No conversion is asked for, so
// values such as NaN or negative zero need no case of their own here.
OVK_API StatusCode ovkiCopy_32f_C1MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_32f_C3MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<12, 12>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiCopy_32f_C4MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<16, 16>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// 3 * sizeof(float) = 12 bytes are concerned out of a stride of 4 * sizeof(float) = 16. Both
// figures are in bytes, not in channels, so <4, 3> would be wrong for this type although it is
// right for 8u.
OVK_API StatusCode ovkiCopy_32f_AC4MR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return copyMasked<16, 12>(pSrc, srcStep, pDst, dstStep, roiSize, pMask, maskStep);
}
// The one-channel sets take the value itself and call setMaskedC1, which is given no byte count.
// The width has to come from the argument types, so the type of value must stay in step with the
// type of pDst.
OVK_API StatusCode ovkiSet_8u_C1MR(uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMaskedC1(value, pDst, dstStep, roiSize, pMask, maskStep);
}
// With several channels the value comes by pointer, one element per channel, and is passed on
// without being read here. From this point the byte counts follow the same scheme as copyMasked:
// whole pixel first, concerned part second.
OVK_API StatusCode ovkiSet_8u_C3MR(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<3, 3>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiSet_8u_C4MR(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<4, 4>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// Three bytes of each 4-byte pixel are concerned, so the fourth channel takes no part in the fill.
// A caller who wants all four channels set needs ovkiSet_8u_C4MR, whose argument list is
// identical.
OVK_API StatusCode ovkiSet_8u_AC4MR(const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<4, 3>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// A uint16_t value reaches setMaskedC1 with its type intact. Narrowing it on the way would lose
// the high byte: 300 would become 44 as a uint8_t.
OVK_API StatusCode ovkiSet_16u_C1MR(uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMaskedC1(value, pDst, dstStep, roiSize, pMask, maskStep);
}
// pValue counts in uint16_t elements while the template counts in bytes, so three values
// correspond to the 6 given here.
OVK_API StatusCode ovkiSet_16u_C3MR(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<6, 6>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiSet_16u_C4MR(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<8, 8>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// Of the 8-byte pixel, 6 bytes are concerned, which corresponds to the first three 16-bit
// elements.
OVK_API StatusCode ovkiSet_16u_AC4MR(const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<8, 6>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// Unlike the multi-channel sets, which name only byte counts, this call passes a signed value by
// its own type, so a negative fill such as -5 arrives as -5 and not as 65531.
OVK_API StatusCode ovkiSet_16s_C1MR(int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMaskedC1(value, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiSet_16s_C3MR(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<6, 6>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiSet_16s_C4MR(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<8, 8>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// Same 8 and 6 as the unsigned entry: once the fill value is reached through a pointer, only its
// size in bytes is stated, and signedness plays no part in the arguments.
OVK_API StatusCode ovkiSet_16s_AC4MR(const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<8, 6>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// An int32_t and a float are equally wide, so this entry and ovkiSet_32f_C1MR differ to
// setMaskedC1 only in the argument types. Keep value and pDst of one type in each.
OVK_API StatusCode ovkiSet_32s_C1MR(int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMaskedC1(value, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiSet_32s_C3MR(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<12, 12>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// The fill value is 16 bytes long, four int32_t elements, and both counts say so because no
// channel is left out.
OVK_API StatusCode ovkiSet_32s_C4MR(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<16, 16>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiSet_32s_AC4MR(const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<16, 12>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// The value must stay a float right up to the call. Converted to int32_t first, 0.5f would become
// 0 and the fill would be lost.
OVK_API StatusCode ovkiSet_32f_C1MR(float value, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMaskedC1(value, pDst, dstStep, roiSize, pMask, maskStep);
}
// 12 is three floats. The same pair serves the 32s form, as the fill only has to place the given
// bits.
OVK_API StatusCode ovkiSet_32f_C3MR(const float* pValue, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<12, 12>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
OVK_API StatusCode ovkiSet_32f_C4MR(const float* pValue, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<16, 16>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// The last of the masked entries keeps the pattern of 16 bytes for the pixel and 12 for the
// channels concerned.
OVK_API StatusCode ovkiSet_32f_AC4MR(const float* pValue, float* pDst, int dstStep, ImageSize roiSize, const uint8_t* pMask, int maskStep) {
  return setMasked<16, 12>(pValue, pDst, dstStep, roiSize, pMask, maskStep);
}
// From here on there is no mask, and the first template argument changes meaning: copyChannels
// takes the bytes of one channel, not of one pixel. The pixel layout on both sides comes from the
// second argument, a named constant, which must agree with the channel counts in the function
// name.
OVK_API StatusCode ovkiCopy_8u_C3C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kC3C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The argument is 2, the size of one uint16_t, although the three-channel source pixel is 6 bytes.
// Carrying over the 6 used by the masked copies would describe channels three times too wide.
OVK_API StatusCode ovkiCopy_16u_C3C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC3C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Signedness does not matter to moving a channel, so the size and the layout constant are those of
// the 16u entry.
OVK_API StatusCode ovkiCopy_16s_C3C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC3C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32s_C3C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC3C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// A float channel is moved as 4 bytes, as in the 32s entry, without conversion.
OVK_API StatusCode ovkiCopy_32f_C3C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC3C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Differs from the C3C1 entry only in the layout constant. The signatures are the same, so picking
// the wrong constant would compile and make the code step through the source at the wrong pixel
// width.
OVK_API StatusCode ovkiCopy_8u_C4C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kC4C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_C4C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC4C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C4C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC4C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Source pixels are 4 * 4 = 16 bytes and destination pixels 4 bytes, so the two steps normally
// differ a good deal for the same region. They are passed separately and neither is derived from
// the other.
OVK_API StatusCode ovkiCopy_32s_C4C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC4C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32f_C4C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC4C1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Widens one channel to three using kC1C3. ovkiDup_8u_C1C3R has the same signature and channel
// size but passes kDupC3, so the two entries are told apart by this constant alone and must not be
// merged without comparing what the constants hold.
OVK_API StatusCode ovkiCopy_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kC1C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_C1C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC1C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C1C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC1C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// A destination pixel takes 3 * 4 = 12 bytes against 4 in the source, so for a row of 100 pixels
// the destination needs at least 1200 bytes and the source 400.
OVK_API StatusCode ovkiCopy_32s_C1C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC1C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32f_C1C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC1C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// No fill value can be supplied for the added channels: what they receive, if anything, is settled
// by kC1C4 and not by the caller.
OVK_API StatusCode ovkiCopy_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kC1C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_C1C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC1C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C1C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC1C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32s_C1C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC1C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The destination row needs at least 16 bytes per pixel here, four times the source, and dstStep
// has to allow for it.
OVK_API StatusCode ovkiCopy_32f_C1C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC1C4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// No parameter names a channel, so the entry itself cannot be told which one to take. The
// arguments are those of an ordinary channel copy, and the behaviour rests on kC3CR.
OVK_API StatusCode ovkiCopy_8u_C3CR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kC3CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_C3CR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC3CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C3CR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC3CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The channel size stays at 4 under kC3CR too: whatever the layout, the first argument describes
// one channel, and the constant says how channels are arranged.
OVK_API StatusCode ovkiCopy_32s_C3CR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC3CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32f_C3CR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC3CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// kC4CR replaces kC3CR because the pixels have four channels. For 8-bit data that is a pixel of 4
// bytes in place of 3, so mixing up the two constants would drift by one byte per pixel along a
// row.
OVK_API StatusCode ovkiCopy_8u_C4CR(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kC4CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_C4CR(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC4CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C4CR(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC4CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32s_C4CR(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC4CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Drift from a wrong layout constant grows with the element: with floats, 12-byte and 16-byte
// pixels are 4 bytes apart, so after ten pixels the position would be 40 bytes out.
OVK_API StatusCode ovkiCopy_32f_C4CR(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC4CR>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Goes from three channels to four without a value for the fourth. Callers who need to give one
// have ovkiSwapChannels_8u_C3C4R, which takes it as val.
OVK_API StatusCode ovkiCopy_8u_C3AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kC3AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_C3AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC3AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C3AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kC3AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Source pixels are 12 bytes and destination pixels 16, so the two buffers cannot share one
// tightly packed step.
OVK_API StatusCode ovkiCopy_32s_C3AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC3AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32f_C3AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kC3AC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The reverse of the C3AC4 direction, narrowing four channels to three. It has its own constant,
// because the source and destination layouts are not interchangeable.
OVK_API StatusCode ovkiCopy_8u_AC4C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kAC4C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_AC4C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kAC4C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_AC4C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<2, kAC4C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32s_AC4C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kAC4C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Reads pixels of 16 bytes and writes pixels of 12, given as a 4-byte channel plus the kAC4C3
// layout.
OVK_API StatusCode ovkiCopy_32f_AC4C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<4, kAC4C3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Splits interleaved pixels into separate planes. The template arguments are channel size and
// plane count. As a parameter, pDst[3] is really a pointer, so the compiler does not check that
// three entries exist; the caller must supply them. The cast is needed because C++ has no implicit
// conversion from uint8_t* const* to void* const*. One dstStep serves every plane, so the planes
// must share the same row pitch.
OVK_API StatusCode ovkiCopy_8u_C3P3R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[3], int dstStep, ImageSize roiSize) {
  return copyToPlanes<1, 3>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
// The 4 is a plane count here, not a byte count, so pDst must hold four plane pointers. Passing a
// three-entry array would compile and let a fourth pointer be read past its end.
OVK_API StatusCode ovkiCopy_8u_C4P4R(const uint8_t* pSrc, int srcStep, uint8_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return copyToPlanes<1, 4>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
// Size and count stay apart as 2 and 3; they are not multiplied to 6 as in the masked copies,
// because each plane receives single 2-byte channels.
OVK_API StatusCode ovkiCopy_16u_C3P3R(const uint16_t* pSrc, int srcStep, uint16_t* const pDst[3], int dstStep, ImageSize roiSize) {
  return copyToPlanes<2, 3>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_C4P4R(const uint16_t* pSrc, int srcStep, uint16_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return copyToPlanes<2, 4>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C3P3R(const int16_t* pSrc, int srcStep, int16_t* const pDst[3], int dstStep, ImageSize roiSize) {
  return copyToPlanes<2, 3>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_C4P4R(const int16_t* pSrc, int srcStep, int16_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return copyToPlanes<2, 4>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32s_C3P3R(const int32_t* pSrc, int srcStep, int32_t* const pDst[3], int dstStep, ImageSize roiSize) {
  return copyToPlanes<4, 3>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
// Both arguments are 4 for different reasons, the size of an int32_t and the number of planes.
// Changing the element type affects the first alone.
OVK_API StatusCode ovkiCopy_32s_C4P4R(const int32_t* pSrc, int srcStep, int32_t* const pDst[4], int dstStep, ImageSize roiSize) {
  return copyToPlanes<4, 4>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
// Once pDst is cast to void pointers the element type is gone, so the 4 is the remaining statement
// that a plane holds 4-byte elements.
OVK_API StatusCode ovkiCopy_32f_C3P3R(const float* pSrc, int srcStep, float* const pDst[3], int dstStep, ImageSize roiSize) {
  return copyToPlanes<4, 3>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32f_C4P4R(const float* pSrc, int srcStep, float* const pDst[4], int dstStep, ImageSize roiSize) {
  return copyToPlanes<4, 4>(pSrc, srcStep, reinterpret_cast<void* const*>(pDst), dstStep, roiSize);
}
// The reverse of the plane split: three source planes are interleaved into one image. Here the
// pointer array is on the source side, so the cast keeps const on the pixels as well as on the
// array, and the single srcStep applies to all the planes.
OVK_API StatusCode ovkiCopy_8u_P3C3R(const uint8_t* const pSrc[3], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<1, 3>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
// Four plane pointers are expected in pSrc, and each destination pixel is 4 bytes, one from each
// plane.
OVK_API StatusCode ovkiCopy_8u_P4C4R(const uint8_t* const pSrc[4], int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<1, 4>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_P3C3R(const uint16_t* const pSrc[3], int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<2, 3>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16u_P4C4R(const uint16_t* const pSrc[4], int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<2, 4>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
// Uses the 2 and 3 of the unsigned entry. Interleaving only relocates channels, so signed samples
// need nothing extra.
OVK_API StatusCode ovkiCopy_16s_P3C3R(const int16_t* const pSrc[3], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<2, 3>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_16s_P4C4R(const int16_t* const pSrc[4], int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<2, 4>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32s_P3C3R(const int32_t* const pSrc[3], int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<4, 3>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
// Each plane contributes 4 bytes to a 16-byte destination pixel, so dstStep must cover at least
// four times the packed row of a plane.
OVK_API StatusCode ovkiCopy_32s_P4C4R(const int32_t* const pSrc[4], int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<4, 4>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
// Plane order is the order of the array: the template gets nothing else that could say which plane
// belongs to which channel.
OVK_API StatusCode ovkiCopy_32f_P3C3R(const float* const pSrc[3], int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<4, 3>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiCopy_32f_P4C4R(const float* const pSrc[4], int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return copyFromPlanes<4, 4>(reinterpret_cast<const void* const*>(pSrc), srcStep, pDst, dstStep, roiSize);
}
// Shares copyChannels with the plain copies and is set apart by kDupC3. Source and destination
// pixels are 1 and 3 bytes, the same shape as ovkiCopy_8u_C1C3R.
OVK_API StatusCode ovkiDup_8u_C1C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kDupC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// As in the three-channel form, the Dup constant carries the difference from ovkiCopy_8u_C1C4R.
OVK_API StatusCode ovkiDup_8u_C1C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return copyChannels<1, kDupC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// This layout goes to a function of its own, while the 16u, 16s, 32s and 32f three-channel swaps
// use the swapChannels template. A change made in that template therefore cannot be assumed to
// reach 8-bit three-channel images.
OVK_API StatusCode ovkiSwapChannels_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels8uC3(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// The template arguments are channel bytes, source channels, destination channels, a flag that is
// true for the AC4 entries, and a SwapChecks choice. Out-of-place calls to this template use B
// when the channel counts match and A when they differ. dstOrder is a plain int pointer, so its
// length cannot be checked at this level.
OVK_API StatusCode ovkiSwapChannels_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<1, 4, 4, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// Same sizes and counts as the C4 entry; the true flag is the whole difference, so dropping it
// would make the two entries behave alike.
OVK_API StatusCode ovkiSwapChannels_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<1, 4, 4, true, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// Four channels in, three out, and the checks switch from B to A with the change of count. The
// counts are in source-then-destination order, so <1, 3, 4> would describe the opposite
// conversion.
OVK_API StatusCode ovkiSwapChannels_8u_C4C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<1, 4, 3, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// Growing from three channels to four brings in an extra value, handed over by address. That
// address is of this function's own parameter, so it is valid only until the call returns and must
// not be kept for later use.
OVK_API StatusCode ovkiSwapChannels_8u_C3C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, uint8_t val) {
  return swapChannels<1, 3, 4, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, &val);
}
// The template takes the size of one channel, 2, because a reorder has to address channels one by
// one. A 6-byte pixel size, enough for a masked copy, would not say where one channel ends and the
// next begins.
OVK_API StatusCode ovkiSwapChannels_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 3, 3, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 4, 4, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// Keeps B with the flag set, as in the 8-bit AC4 entry: the flag and the choice of checks are
// independent arguments.
OVK_API StatusCode ovkiSwapChannels_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 4, 4, true, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_16u_C4C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 4, 3, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// val has the image's own element type so that &val points at exactly the 2 bytes of one channel.
// With a wider parameter the address would be of a larger object, and which half was read would
// depend on byte order.
OVK_API StatusCode ovkiSwapChannels_16u_C3C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, uint16_t val) {
  return swapChannels<2, 3, 4, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, &val);
}
OVK_API StatusCode ovkiSwapChannels_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 3, 3, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 4, 4, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 4, 4, true, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_16s_C4C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<2, 4, 3, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// The signed form passes its value by address in the same way, so the bits of a negative val reach
// the template unchanged.
OVK_API StatusCode ovkiSwapChannels_16s_C3C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, int16_t val) {
  return swapChannels<2, 3, 4, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, &val);
}
// The first argument is a size and the next two are counts, so <4, 3, 3> means 4-byte channels,
// three in and three out.
OVK_API StatusCode ovkiSwapChannels_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 3, 3, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 4, 4, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 4, 4, true, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// In <4, 4, 3> the first 4 is the channel size and the second the source channel count, which
// coincide for 32-bit data. Compare the 16u entry, <2, 4, 3>, before editing either.
OVK_API StatusCode ovkiSwapChannels_32s_C4C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 4, 3, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_32s_C3C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, int32_t val) {
  return swapChannels<4, 3, 4, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, &val);
}
// Reordering floats moves whole 4-byte values, so the arguments equal those of the 32s entry.
OVK_API StatusCode ovkiSwapChannels_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 3, 3, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 4, 4, false, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 4, 4, true, SwapChecks::B>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
OVK_API StatusCode ovkiSwapChannels_32f_C4C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannels<4, 4, 3, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder);
}
// val is a float whose 4 bytes are passed by address. Passing it through an integer parameter
// would convert the number and not keep its bits.
OVK_API StatusCode ovkiSwapChannels_32f_C3C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const int* dstOrder, float val) {
  return swapChannels<4, 3, 4, false, SwapChecks::A>(pSrc, srcStep, pDst, dstStep, roiSize, dstOrder, &val);
}
// With one buffer there is one step, and source and destination pixels coincide. A channel must
// therefore not be overwritten before its old value has been read: exchanging 10 and 30 needs one
// of them held aside. No channel size is given, as the in-place swaps here are for 8-bit data.
OVK_API StatusCode ovkiSwapChannels_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannelsInPlace<3, SwapChecks::B>(pSrcDst, srcDstStep, roiSize, dstOrder);
}
// Uses SwapChecks::C, whereas the three-channel in-place form uses B and so does the out-of-place
// C4 swap. The choice is specific to this entry and should not be made uniform without comparing
// the checks.
OVK_API StatusCode ovkiSwapChannels_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int* dstOrder) {
  return swapChannelsInPlace<4, SwapChecks::C>(pSrcDst, srcDstStep, roiSize, dstOrder);
}
// The size argument is again a whole pixel, since a transpose moves pixels and leaves their
// channels in order. Rows become columns: the pixel at column 4, row 1 ends at column 1, row 4,
// and a 5 by 3 image becomes 3 by 5. The second argument selects a TransposeRoute.
OVK_API StatusCode ovkiTranspose_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<1, TransposeRoute::OneChannel>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Three channels move together as one 3-byte unit, under the Multi route.
OVK_API StatusCode ovkiTranspose_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<3, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Four 8-bit channels go by the OneChannel route, unlike the 16-bit and 32-bit C4 entries, which
// use Multi. The pixel is 4 bytes, so the template arguments are the same as for a single 32-bit
// channel.
OVK_API StatusCode ovkiTranspose_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<4, TransposeRoute::OneChannel>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<2, TransposeRoute::OneChannel>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<6, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// An 8-byte pixel under Multi. The same size appears in ovkiTranspose_32fc_C1R with another route,
// so the route cannot be worked out from the pixel size alone.
OVK_API StatusCode ovkiTranspose_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<8, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<2, TransposeRoute::OneChannel>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<6, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<8, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// <4, OneChannel> is shared with the 8u C4 and 32f C1 entries; a change to that combination in the
// template would touch all three.
OVK_API StatusCode ovkiTranspose_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<4, TransposeRoute::OneChannel>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<12, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// A pixel of four int32_t is moved as a 16-byte unit, so its channels keep their order.
OVK_API StatusCode ovkiTranspose_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return transpose<16, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return transpose<4, TransposeRoute::OneChannel>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// 12 bytes is three floats. The route matches the other three-channel transposes.
OVK_API StatusCode ovkiTranspose_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return transpose<12, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) {
  return transpose<16, TransposeRoute::Multi>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// One complex element counts as a single 8-byte pixel, so its two halves travel together. Its
// route is Never, not the OneChannel used by the other C1 entries, and it is the one transpose
// here that passes that value.
OVK_API StatusCode ovkiTranspose_32fc_C1R(const Complex32f* pSrc, int srcStep, Complex32f* pDst, int dstStep, ImageSize roiSize) {
  return transpose<8, TransposeRoute::Never>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// Transposing within one buffer and one region fits when width equals height: a 5 by 3 region
// would turn into 3 by 5 and no longer cover the same pixels. transposeSquare takes no route
// argument, just the pixel size.
OVK_API StatusCode ovkiTranspose_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<1>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<3>(pSrcDst, srcDstStep, roiSize);
}
// The out-of-place entry picks a route for this layout, but in place only the 4-byte pixel size is
// stated, as for one 32-bit channel.
OVK_API StatusCode ovkiTranspose_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<4>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<2>(pSrcDst, srcDstStep, roiSize);
}
// Exchanging two pixels moves 3 * 2 = 6 bytes each way, which keeps the three channels of a pixel
// together.
OVK_API StatusCode ovkiTranspose_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<6>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<8>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<2>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<6>(pSrcDst, srcDstStep, roiSize);
}
// 4 * 2 = 8 bytes per pixel, the same as the unsigned entry, as sign has no bearing on an
// exchange.
OVK_API StatusCode ovkiTranspose_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<8>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<4>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<12>(pSrcDst, srcDstStep, roiSize);
}
// Pixels on the diagonal stay where they are in a transpose; the others trade places in pairs,
// here 16 bytes at a time.
OVK_API StatusCode ovkiTranspose_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<16>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<4>(pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiTranspose_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<12>(pSrcDst, srcDstStep, roiSize);
}
// Ends the in-place transposes with the same 16-byte unit as 32s C4. Each of these calls gives one
// step, used for rows both as source and as destination.
OVK_API StatusCode ovkiTranspose_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return transposeSquare<16>(pSrcDst, srcDstStep, roiSize);
}
// One-channel mirrors go to mirrorC1, which takes a single byte count, because with one channel
// there is no difference between the whole pixel and the concerned part. flip is passed on without
// being checked here, so an out-of-range axis is a matter for the callee.
OVK_API StatusCode ovkiMirror_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorC1<1>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// Multi-channel mirrors return to the pair of byte counts, whole pixel then concerned part.
// Mirroring changes the position of pixels and not the order of channels, so whole-pixel sizes are
// enough.
OVK_API StatusCode ovkiMirror_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// Has its own function, while the 16u, 16s, 32s and 32f four-channel mirrors use mirror<>. Edits
// to that template do not by themselves change this entry.
OVK_API StatusCode ovkiMirror_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror8uC4(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// Uses the general template and not mirror8uC4, since only 3 of the 4 bytes are concerned and that
// split needs the second count.
OVK_API StatusCode ovkiMirror_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// In place, even one channel goes through mirrorSelf with both counts, so there is no counterpart
// to mirrorC1. Reversing within one buffer means exchanging pixels: in the row 1 2 3 4, 1 trades
// with 4 and 2 with 3. Stopping at the middle matters, since carrying on would swap them back.
OVK_API StatusCode ovkiMirror_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<1, 1>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<3, 3>(pSrcDst, srcDstStep, roiSize, flip);
}
// The in-place four-channel form stays with the general mirrorSelf, although its out-of-place
// partner has a function of its own.
OVK_API StatusCode ovkiMirror_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<4, 4>(pSrcDst, srcDstStep, roiSize, flip);
}
// The second count, 3, leaves the fourth byte out of the exchange, so colour bytes and the fourth
// channel are treated differently within one pixel.
OVK_API StatusCode ovkiMirror_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<4, 3>(pSrcDst, srcDstStep, roiSize, flip);
}
// The single argument is 2 bytes, so both bytes of a sample move together and their order inside
// the sample is kept.
OVK_API StatusCode ovkiMirror_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorC1<2>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<6, 6>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<8, 8>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// 8 is the distance between neighbouring pixels and 6 the part concerned. Using 6 for both would
// place the second pixel 2 bytes too early.
OVK_API StatusCode ovkiMirror_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<8, 6>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16u_C1IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<2, 2>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16u_C3IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<6, 6>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16u_C4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<8, 8>(pSrcDst, srcDstStep, roiSize, flip);
}
// In-place version of the 8 and 6 split. With a single buffer, srcDstStep is the pitch for both
// the row being read and the row being written.
OVK_API StatusCode ovkiMirror_16u_AC4IR(uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<8, 6>(pSrcDst, srcDstStep, roiSize, flip);
}
// Shares mirrorC1<2> with the unsigned entry, so a change made for one applies to the other.
OVK_API StatusCode ovkiMirror_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorC1<2>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<6, 6>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<8, 8>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<8, 6>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16s_C1IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<2, 2>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16s_C3IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<6, 6>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16s_C4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<8, 8>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_16s_AC4IR(int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<8, 6>(pSrcDst, srcDstStep, roiSize, flip);
}
// <4> describes one 32-bit sample and is also what the 32f entry passes, as mirroring never looks
// at the value.
OVK_API StatusCode ovkiMirror_32s_C1R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorC1<4>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32s_C3R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<12, 12>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32s_C4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<16, 16>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// Concerns 12 of the 16 bytes. The destination's fourth channel is outside the stated part, so
// callers should not count on it being mirrored.
OVK_API StatusCode ovkiMirror_32s_AC4R(const int32_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<16, 12>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// An odd width or height leaves a middle column or row that maps to itself: with five columns,
// column 2 stays put while 0 trades with 4 and 1 with 3.
OVK_API StatusCode ovkiMirror_32s_C1IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<4, 4>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32s_C3IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<12, 12>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32s_C4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<16, 16>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32s_AC4IR(int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<16, 12>(pSrcDst, srcDstStep, roiSize, flip);
}
// Float samples are repositioned as 4-byte units, so no rounding can arise.
OVK_API StatusCode ovkiMirror_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorC1<4>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<12, 12>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<16, 16>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
// Same 16 and 12 as the other 32-bit AC4 entries; three floats are concerned and the fourth only
// counts towards the stride.
OVK_API StatusCode ovkiMirror_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirror<16, 12>(pSrc, srcStep, pDst, dstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<4, 4>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<12, 12>(pSrcDst, srcDstStep, roiSize, flip);
}
OVK_API StatusCode ovkiMirror_32f_C4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<16, 16>(pSrcDst, srcDstStep, roiSize, flip);
}
// Closes the set with the in-place float form, where <16, 16> would be the C4 entry and the 12 is
// what keeps the fourth float out.
OVK_API StatusCode ovkiMirror_32f_AC4IR(float* pSrcDst, int srcDstStep, ImageSize roiSize, MirrorAxis flip) {
  return mirrorSelf<16, 12>(pSrcDst, srcDstStep, roiSize, flip);
}

}  // extern "C"
