// Exported bitwise operations on images: two images, constants, NOT.
#include "image/logic/logic.h"
#include "ovki.h"

using namespace ovk::image::logic;

extern "C" {

// Gives the bitwise image templates a C interface, with one function for each supported mix of
// operation, element type, channel layout and separate or in-place output. AND, OR and XOR come in
// 8-bit, 16-bit and signed 32-bit forms, both between two images and against constants, while NOT
// is 8-bit only. The wrappers hold no state and check nothing themselves: they fix the template
// arguments, put pointers and steps in the order the template takes, and return its status.
// Two-image calls go to images, constants go to constantC1 or constant, and NOT goes to invert.
OVK_API StatusCode ovkiAnd_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::And, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// The image in pSrcDst is combined with pSrc and overwritten by the result. With 0xF0 in pSrc and
// 0x3C in pSrcDst, only the bits set in both survive and pSrcDst ends up holding 0x30.
OVK_API StatusCode ovkiAnd_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  // pSrcDst goes in twice, as the second source and as the destination, and srcDstStep goes with
  // it both times. The two steps must stay the same, since otherwise a result row would land
  // somewhere other than the row it was computed from.
  return images<uint8_t, Op::And, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// roiSize is handed on as it came, so the template learns of the three samples per pixel only from
// kC3. The parameter list is the same as in the C1 function, which means a wrong layout tag here
// would still compile.
OVK_API StatusCode ovkiAnd_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::And, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// AND is pointwise: a result sample depends on the two samples at its own position and on no
// neighbour, which is what lets the destination be one of the sources. A second call with the same
// pSrc changes nothing more, because (a & b) & b equals a & b.
OVK_API StatusCode ovkiAnd_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::And, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// An image holding only 0 and 255 works as a mask for the other source: 255 lets a sample through
// and 0 clears it. Each channel is masked by its own sample, so all four mask samples must be 255
// for a pixel to come through whole.
OVK_API StatusCode ovkiAnd_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::And, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::And, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The parameters match those of the C4 function exactly. Any difference in how the two treat a
// pixel comes from the kAC4 tag alone, so the tag must agree with the exported name.
OVK_API StatusCode ovkiAnd_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::And, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// The in-place image is the second operand. AND, OR and XOR give the same value with the operands
// swapped, so this order decides nothing about the result.
OVK_API StatusCode ovkiAnd_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::And, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Samples are combined as whole 16-bit values: 0x0FF0 & 0x3C3C is 0x0C30. No bit carries into
// another, so nothing can overflow or need rounding, and the signature has no scale factor.
OVK_API StatusCode ovkiAnd_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// The operation and the layout appear in none of the function arguments, so they can't be deduced
// and have to be written out in the template argument list.
OVK_API StatusCode ovkiAnd_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Functions with C linkage can't be overloaded, so the element type and the layout have to be part
// of the name. The 8-bit and 16-bit versions couldn't both be exported as ovkiAnd_C3R.
OVK_API StatusCode ovkiAnd_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// A mask sample must be 0xFFFF to keep a 16-bit sample whole. An 8-bit mask merely widened to
// 0x00FF keeps the low byte only: 0x1234 & 0x00FF is 0x0034.
OVK_API StatusCode ovkiAnd_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::And, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Signed samples are combined by their two's complement bit patterns, sign bit included. So -8 &
// 12 is 8, and a result is negative only when both inputs are negative.
OVK_API StatusCode ovkiAnd_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// The mask value that keeps everything is -1 in this type, since all its bits are set: x & -1 is
// x. A mask of 1 would keep just the lowest bit.
OVK_API StatusCode ovkiAnd_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The type is signed, but AND itself takes no notice of that. Unsigned 32-bit images give the same
// bits when the caller passes them through converted pointers.
OVK_API StatusCode ovkiAnd_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAnd_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::And, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// OR sets each bit that is set in at least one source: 0xA0 | 0x0F is 0xAF. For unsigned samples
// the result is never below the larger input, and it can't exceed the range of the type.
OVK_API StatusCode ovkiOr_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// Bits already set in pSrcDst stay set, so calls with different pSrc images collect their marks in
// one image. Starting from 0, a sample ORed with 0x01 and then with 0x04 ends as 0x05, in
// whichever order the calls are made.
OVK_API StatusCode ovkiOr_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The channels don't mix: the pixel (0x01, 0x02, 0x04) combined with (0x10, 0x20, 0x40) gives
// (0x11, 0x22, 0x44).
OVK_API StatusCode ovkiOr_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// A 0 in pSrc leaves the sample in pSrcDst as it was, and a 255 forces it to 255. That is the
// reverse of AND, where 255 is neutral and 0 wins.
OVK_API StatusCode ovkiOr_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOr_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Only Op::Or separates this call from its AND counterpart. The operation isn't visible in the
// argument types, so the compiler can't notice a mismatch between the name and the operation.
OVK_API StatusCode ovkiOr_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Or, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Where the sources use separate bits, OR packs them together: 0x1200 | 0x0034 is 0x1234. Where
// they share bits it isn't a sum: 0x0003 | 0x0001 stays 0x0003.
OVK_API StatusCode ovkiOr_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// pSrc is const and pSrcDst isn't, which tells the caller which of the two images gets
// overwritten. The source comes first in the in-place two-image functions.
OVK_API StatusCode ovkiOr_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOr_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// Either source may be the one with the high bits, as the operands can be swapped without changing
// the result.
OVK_API StatusCode ovkiOr_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOr_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Or, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The sign bit is ORed like the others, so a result is negative as soon as either input is. For
// instance, -16 | 5 is -11.
OVK_API StatusCode ovkiOr_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// A sample of -1 in pSrc turns the matching sample of pSrcDst into -1 whatever it held, because
// all the bits are set. A sample of 0 leaves it alone.
OVK_API StatusCode ovkiOr_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOr_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// As with AND, unsigned 32-bit data passed through converted pointers gives the same bits, since
// no step depends on the sign.
OVK_API StatusCode ovkiOr_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOr_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOr_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Or, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// XOR sets the bits in which the two sources differ: 0x5A ^ 0x3C is 0x66. Equal samples give 0, so
// a non-zero output sample marks a place where the images are not the same.
OVK_API StatusCode ovkiXor_8u_C1R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// A second call with the same pSrc undoes the first: 0x5A ^ 0x3C is 0x66, and 0x66 ^ 0x3C is 0x5A
// again. Unlike the in-place AND and OR, this call can't be repeated without changing the image
// once more.
OVK_API StatusCode ovkiXor_8u_C1IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXor_8u_C3R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// If both pointers name the same image and the steps agree, each sample meets itself and becomes
// 0. The same call with AND or OR would leave the image as it was.
OVK_API StatusCode ovkiXor_8u_C3IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The difference is kept per channel. A pixel that differs only in its second channel gives a
// non-zero second sample and 0 in the other three.
OVK_API StatusCode ovkiXor_8u_C4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_8u_C4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXor_8u_AC4R(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_8u_AC4IR(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint8_t, Op::Xor, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The output isn't an arithmetic difference. The samples 0x0100 and 0x00FF are only 1 apart, yet
// 0x0100 ^ 0x00FF is 0x01FF because nine bits differ.
OVK_API StatusCode ovkiXor_16u_C1R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// Samples of 0 in pSrc leave pSrcDst unchanged, as they do for OR, but 0xFFFF inverts the sample
// where OR would fill it: 0x1234 becomes 0xEDCB.
OVK_API StatusCode ovkiXor_16u_C1IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXor_16u_C3R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_16u_C3IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// XOR has no value that wins over the other operand, so either source can be recovered from the
// result and the remaining source. AND and OR lose that information.
OVK_API StatusCode ovkiXor_16u_C4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_16u_C4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXor_16u_AC4R(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_16u_AC4IR(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<uint16_t, Op::Xor, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// A result is negative exactly when the signs of the two inputs differ: -1 ^ 5 is -6, while -1 ^
// -6 is 5.
OVK_API StatusCode ovkiXor_32s_C1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
// Undoing a call by repeating it works for negative samples too, since the whole bit pattern takes
// part: 7 ^ -2 is -7, and -7 ^ -2 is 7.
OVK_API StatusCode ovkiXor_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXor_32s_C3R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_32s_C3IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXor_32s_C4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_32s_C4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXor_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXor_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<int32_t, Op::Xor, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// A single constant is passed by value, so the call goes to constantC1 and there is no constant
// pointer that could be null. With value 0x0F, the sample 0xB7 becomes 0x07.
OVK_API StatusCode ovkiAndC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<uint8_t, Op::And, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// The constant comes first in the in-place signature, ahead of the image it is applied to, whereas
// the form with a separate destination has it after the source step.
OVK_API StatusCode ovkiAndC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  // The arguments are put back into the template's order here: source, step, constant,
  // destination, step. The image fills both the source and the destination place.
  return constantC1<uint8_t, Op::And, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// With more than one channel the constants come through a pointer, so the call goes to constant
// instead of constantC1. The values 255, 0, 255 would clear the middle channel and keep the outer
// two.
OVK_API StatusCode ovkiAndC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::And, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
// Both pointers lead to uint8_t, and a non-const pointer converts to const silently, so a caller
// who swaps them gets no compile error. The image is the second argument, the one without const.
OVK_API StatusCode ovkiAndC_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::And, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::And, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::And, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// The parameter list doesn't differ from that of the C4 function, so the number of constants the
// caller has to supply can't be read from the types.
OVK_API StatusCode ovkiAndC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::And, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::And, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// Clearing low bits rounds down to a multiple of a power of two: with value 0xFFF8, the sample
// 1005 becomes 1000, the nearest multiple of 8 below it.
OVK_API StatusCode ovkiAndC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<uint16_t, Op::And, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// A wider argument is reduced by the conversion to uint16_t before this function runs. 0x1FFFF
// arrives as 0xFFFF and so masks nothing.
OVK_API StatusCode ovkiAndC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<uint16_t, Op::And, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// The constants have the element type of the image. An array of bytes forced into this parameter
// would have each two neighbouring bytes taken as one constant.
OVK_API StatusCode ovkiAndC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::And, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::And, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::And, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::And, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::And, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::And, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// In two's complement, clearing low bits rounds toward minus infinity and not toward 0. With value
// -4, the sample 5 becomes 4 and -5 becomes -8.
OVK_API StatusCode ovkiAndC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<int32_t, Op::And, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// Value 1 leaves the parity of each sample, and for negative samples too: -3 & 1 is 1, whereas -3
// % 2 would be -1 in C++.
OVK_API StatusCode ovkiAndC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<int32_t, Op::And, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// A constant of 0x7FFFFFFF clears the sign bit of its channel, but that isn't the absolute value:
// -1 becomes 2147483647.
OVK_API StatusCode ovkiAndC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::And, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_32s_C3IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::And, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::And, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_32s_C4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::And, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::And, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiAndC_32s_AC4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::And, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// With value 0x80, the sample 0x25 becomes 0xA5, and a sample that already has that bit set stays
// as it is.
OVK_API StatusCode ovkiOrC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<uint8_t, Op::Or, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// Value 0 leaves the image as it was, and 255 fills it with 255 whatever it held before. Repeating
// a call with the same value has no further effect.
OVK_API StatusCode ovkiOrC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<uint8_t, Op::Or, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// The constants 0, 0, 255 set the third channel to 255 and leave the first two as they are in the
// source.
OVK_API StatusCode ovkiOrC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Or, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Or, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// The constants 0, 0, 0, 255 fill the fourth channel and keep the other three, which makes each
// pixel opaque when that channel holds alpha.
OVK_API StatusCode ovkiOrC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Or, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Or, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Or, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Or, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// Setting low bits moves a sample to the top of its block: with value 7, both 1000 and 1005 become
// 1007. A sample already at the top stays there, so this doesn't round up to a multiple of 8.
OVK_API StatusCode ovkiOrC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<uint16_t, Op::Or, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// Since value is a copy, it can't overlap the image being overwritten. The multi-channel forms
// take a pointer instead, which should lead to memory outside the image.
OVK_API StatusCode ovkiOrC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<uint16_t, Op::Or, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Or, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Or, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Or, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Or, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Or, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Or, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// A negative value makes the whole result negative, because its sign bit is set in each sample. A
// small positive one keeps the sign: -4 | 1 is -3.
OVK_API StatusCode ovkiOrC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<int32_t, Op::Or, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<int32_t, Op::Or, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Or, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_32s_C3IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Or, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// To fill a channel with set bits its constant has to be -1 in this type. The value 255 would fill
// only the lowest eight bits, turning 0 into 255 and 256 into 511.
OVK_API StatusCode ovkiOrC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Or, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_32s_C4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Or, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Or, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiOrC_32s_AC4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Or, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// XOR flips just the bits that are set in value. Value 1 swaps neighbours such as 6 and 7, and
// value 255 flips all the bits, turning 200 into 55.
OVK_API StatusCode ovkiXorC_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<uint8_t, Op::Xor, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// The same value applied twice restores the image. Two different values act like one call with
// their XOR: 0x0F followed by 0x3C equals a single call with 0x33.
OVK_API StatusCode ovkiXorC_8u_C1IR(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<uint8_t, Op::Xor, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
// Channels can be inverted selectively: the constants 255, 0, 0 invert the first channel and leave
// the other two unchanged.
OVK_API StatusCode ovkiXorC_8u_C3R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Xor, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_8u_C3IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Xor, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_8u_C4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Xor, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_8u_C4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Xor, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_8u_AC4R(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Xor, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_8u_AC4IR(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint8_t, Op::Xor, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// NOT is exported for 8-bit images only, and value 0xFFFF gives the same effect here: 0x1234
// becomes 0xEDCB.
OVK_API StatusCode ovkiXorC_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<uint16_t, Op::Xor, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// The constant must cover all sixteen bits for a full inversion. With 0x00FF only the low byte
// flips, and 0x1234 becomes 0x12CB.
OVK_API StatusCode ovkiXorC_16u_C1IR(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<uint16_t, Op::Xor, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_16u_C3R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Xor, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_16u_C3IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Xor, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_16u_C4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Xor, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_16u_C4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Xor, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_16u_AC4R(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Xor, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_16u_AC4IR(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<uint16_t, Op::Xor, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// Value -1 flips all the bits, which isn't the same as changing the sign: 5 becomes -6, not -5.
// Value 0 copies the samples unchanged.
OVK_API StatusCode ovkiXorC_32s_C1R(const int32_t* pSrc, int srcStep, int32_t value, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constantC1<int32_t, Op::Xor, kC1>(pSrc, srcStep, value, pDst, dstStep, roiSize);
}
// The conversion to int32_t keeps the sign, so a caller can write -1 for all bits set without
// having to spell out a 32-bit pattern.
OVK_API StatusCode ovkiXorC_32s_C1IR(int32_t value, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constantC1<int32_t, Op::Xor, kC1>(pSrcDst, srcDstStep, value, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_32s_C3R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Xor, kC3>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_32s_C3IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Xor, kC3>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// For a full inversion of the pixel all four constants have to be -1. A 0 among them leaves its
// channel as it was.
OVK_API StatusCode ovkiXorC_32s_C4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Xor, kC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_32s_C4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Xor, kC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_32s_AC4R(const int32_t* pSrc, int srcStep, const int32_t* pValue, int32_t* pDst, int dstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Xor, kAC4>(pSrc, srcStep, pValue, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiXorC_32s_AC4IR(const int32_t* pValue, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<int32_t, Op::Xor, kAC4>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize);
}
// invert is given only the layout, with no operation and no element type in the template
// arguments. Flipping the bits of an unsigned 8-bit sample equals 255 - v, so 0 becomes 255 and
// 200 becomes 55.
OVK_API StatusCode ovkiNot_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return invert<kC1>(pSrc, srcStep, pDst, dstStep, roiSize);
}
// The image is both source and destination, so no copy of the old samples remains, but a second
// call brings them back: 200 becomes 55 and then 200 again.
OVK_API StatusCode ovkiNot_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return invert<kC1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The three channels are inverted independently, so the pixel (255, 0, 10) becomes (0, 255, 245).
OVK_API StatusCode ovkiNot_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return invert<kC3>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiNot_8u_C3IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return invert<kC3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// The fourth channel counts like the others under kC4. If it holds alpha, an opaque 255 turns into
// 0.
OVK_API StatusCode ovkiNot_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return invert<kC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiNot_8u_C4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return invert<kC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}
// As in the two-image and constant functions, the tag is all that tells this call from the C4 one,
// so name and tag have to be kept in step.
OVK_API StatusCode ovkiNot_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize) {
  return invert<kAC4>(pSrc, srcStep, pDst, dstStep, roiSize);
}
OVK_API StatusCode ovkiNot_8u_AC4IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return invert<kAC4>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize);
}

}  // extern "C"
