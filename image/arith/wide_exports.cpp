// Exported 64-bit-size forms of image addition and subtraction.
#include "image/arith/arith.h"
#include "ovki.h"

using namespace ovk::image::arith;

extern "C" {

// Hands two separate source images and a separate destination to imagesL, which does the pixel
// work and supplies the returned status. Element type, operation and layout are template
// arguments, so they are fixed at compile time and a caller selects them by choosing an export.
// Pointers, steps and size are not examined here; whatever imagesL reports for them goes back
// unchanged. C linkage rules out overloading, so the type and layout have to be part of the
// function name.
OVK_API StatusCode ovkiAdd_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The in-place form reaches the same imagesL instantiation by passing pSrcDst twice, once as
// second source and once as destination, while pSrc takes the first source slot. Both uses must
// carry srcDstStep, because they describe the same rows in memory; with unequal steps, results
// would land on rows other than the ones read.
OVK_API StatusCode ovkiAdd_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Two 8-bit samples can add up to more than the type holds: 200 + 100 = 300, while uint8_t stops
// at 255. scaleFactor is therefore forwarded untouched, and how the sum is brought back to eight
// bits is decided inside imagesL, not here.
OVK_API StatusCode ovkiAdd_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The second operand is lost after this call, since its buffer also receives the result. A caller
// that still needs both inputs has to use ovkiAdd_8u_C3RSfs_L with a third buffer; pSrc is const
// and is only an input.
OVK_API StatusCode ovkiAdd_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The parameter list is identical to the C1 and C3 forms, so the compiler cannot notice an image
// of the wrong layout. The kC4 tag is the one thing that sets this instantiation apart, and it
// must agree with the export's name.
OVK_API StatusCode ovkiAdd_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// kAC4 is a tag of its own, distinct from kC4, even though both exports take the same parameters.
// Exchanging the two tags would still compile and link, and would quietly select a different
// instantiation.
OVK_API StatusCode ovkiAdd_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Source two and the destination are one buffer here, so a sample that is not written keeps the
// value of the second operand. In the form with a separate pDst, such a sample would keep whatever
// pDst held before the call.
OVK_API StatusCode ovkiAdd_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The same forwarding for uint16_t. The largest possible sum is 65535 + 65535 = 131070, which
// needs 17 bits, so scaleFactor matters here just as it does for 8-bit data.
OVK_API StatusCode ovkiAdd_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// srcStep and srcDstStep are independent, so the two images may have different row spacing. Only
// the repeated pSrcDst arguments have to share a step.
OVK_API StatusCode ovkiAdd_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The steps stay 64-bit all the way into imagesL. Row 50000 of an image with a step of 50000
// starts at offset 2500000000, which is beyond the 2147483647 limit of a 32-bit int, so narrowing
// a step or the size in this wrapper would defeat the purpose of the function.
OVK_API StatusCode ovkiAdd_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The explicit uint16_t template argument has to match the pointer types in the signature. C
// linkage keeps parameter types out of the symbol name, so a caller that looks the function up at
// run time gets no check that it passes 16-bit data.
OVK_API StatusCode ovkiAdd_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The three steps are passed next to the pointer they belong to: source one, source two,
// destination. They all have type int64_t, so exchanging two of them would compile without a
// complaint and walk the images with the wrong row spacing.
OVK_API StatusCode ovkiAdd_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Signed samples can leave the range at both ends: 32767 + 1 = 32768 is too large for int16_t and
// -32768 + -1 = -32769 is too small. That is why the element type given to imagesL must be int16_t
// and not the equally wide uint16_t.
OVK_API StatusCode ovkiAdd_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The int16_t* converts to a pointer to const where it serves as a source, so no cast is needed.
// The const on pSrc alone tells a caller which of the two buffers survives the call.
OVK_API StatusCode ovkiAdd_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Addition gives the same sum whichever operand comes first, but pSrc is still kept in the first
// slot. That matches the subtraction exports further down, where the slots are not
// interchangeable.
OVK_API StatusCode ovkiAdd_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Bit patterns do not identify the type: 0xFFFF is -1 as int16_t and 65535 as uint16_t. Calling
// the 16u export on signed data would hand imagesL the wrong numbers without any type error if the
// pointer had been cast.
OVK_API StatusCode ovkiAdd_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The float exports take no scaleFactor. imagesL has one parameter list for the integer and float
// types, so the literal 0 fills its last argument.
OVK_API StatusCode ovkiAdd_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
// The in-place mapping is the same as for the integer types: pSrcDst and srcDstStep fill both the
// second source and the destination. The closing 0 stands in the scaleFactor position, so an
// argument added before it would shift its meaning.
OVK_API StatusCode ovkiAdd_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
// A float sum does not run into the narrow limits of the integer forms, but it is rounded to 24
// significant bits. In single precision 16777216 + 1 gives 16777216, so small additions to large
// samples can vanish.
OVK_API StatusCode ovkiAdd_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAdd_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
// Leaving scaleFactor out of this signature means a C caller cannot ask for scaling of float data;
// any scaling has to happen in a separate step.
OVK_API StatusCode ovkiAdd_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAdd_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAdd_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
// The second operand doubles as output, and for float data the addition cannot in general be
// undone by subtracting pSrc again, because rounding may have dropped low bits. Keep a copy if the
// earlier values are needed.
OVK_API StatusCode ovkiAdd_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
// Subtraction makes the argument order significant: pSrc1 goes to the first source slot and pSrc2
// to the second. imagesL determines which one is taken from the other, so exchanging them here
// would flip the sign of the differences.
OVK_API StatusCode ovkiSub_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// pSrc stands where pSrc1 stands in the form above, and pSrcDst stands where pSrc2 does. Calling
// the two-source form with pDst and dstStep equal to pSrc2 and src2Step therefore makes the
// identical imagesL call. Any change to the operand roles has to be made in both forms.
OVK_API StatusCode ovkiSub_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Unsigned differences can fall below zero: 10 - 20 = -10 has no uint8_t representation. No
// arithmetic happens in this wrapper, so the treatment of such a result comes from imagesL,
// together with the scaleFactor it receives.
OVK_API StatusCode ovkiSub_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Running this twice with the same pSrc is not a way to restore pSrcDst, because the second call
// works on the first call's output and not on the original samples.
OVK_API StatusCode ovkiSub_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Of the two images only pSrcDst is modified. It is always the buffer in the second source slot,
// so a caller who wants the first operand overwritten has to use ovkiSub_8u_C4RSfs_L and name its
// destination explicitly.
OVK_API StatusCode ovkiSub_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Op::Sub and kAC4 are the only differences from neighbouring exports with the same signature.
// Both are compile-time choices, so a slip in either would show up as wrong pixels and not as a
// build error.
OVK_API StatusCode ovkiSub_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, Op::Sub, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Differences of 16-bit unsigned samples run from -65535 to 65535. Half of that span is negative
// and cannot be stored in uint16_t, which makes the operand order especially visible in the
// result.
OVK_API StatusCode ovkiSub_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// pSrc has to remain in the first slot. Moving pSrcDst there would be harmless for the Add form
// but would reverse the subtraction for callers of this one.
OVK_API StatusCode ovkiSub_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// roiSize is a single value shared by both images, so the same width and height apply to pSrc and
// pSrcDst even when their steps differ.
OVK_API StatusCode ovkiSub_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The separate pDst leaves both sources intact, since each is received as a pointer to const.
// Prefer this form when either image feeds a later operation.
OVK_API StatusCode ovkiSub_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, Op::Sub, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Signed subtraction can exceed the type even though both operands fit: 32767 - (-32768) = 65535,
// about twice the int16_t maximum. The opposite order gives -65535.
OVK_API StatusCode ovkiSub_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The order of the template arguments is type, operation, layout. When adding a variant, change
// all three to agree with the new name, because nothing ties the name to the instantiation.
OVK_API StatusCode ovkiSub_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The status comes straight from imagesL, and pSrcDst is handed over as it is, without a backup
// copy being made. After a failure this wrapper has nothing to restore the buffer from.
OVK_API StatusCode ovkiSub_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, Op::Sub, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSub_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
// Here the second source is also the output, so the operand roles of ovkiSub_32f_C1R_L apply with
// pSrcDst in the place of pSrc2.
OVK_API StatusCode ovkiSub_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSub_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
// Subtracting nearly equal floats leaves few significant digits, and the in-place form discards
// the operand that would allow a recalculation.
OVK_API StatusCode ovkiSub_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSub_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSub_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSub_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
// Last of the exports that combine two images. Those that follow go through constantL, where a
// constant takes the place of one image and has no step of its own.
OVK_API StatusCode ovkiSub_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, Op::Sub, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
// The constant arrives by value, but constantL expects a pointer, so the address of the parameter
// is passed. That address is valid only until this function returns, so constantL must have
// finished reading the constant by then; work that outlives the call needs its own copy.
OVK_API StatusCode ovkiAddC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
// The public order puts the constant first, whereas constantL wants source, constant, destination.
// The call rearranges them and repeats pSrcDst and srcDstStep for source and destination. The
// final template argument is true to mark the operation as in-place.
OVK_API StatusCode ovkiAddC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// With more than one channel the constants come as a caller-owned array. pValue is forwarded
// without being read here, so a null pointer would reach constantL as it is; the C1 form cannot
// meet that case because it takes the address of its own parameter.
OVK_API StatusCode ovkiAddC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// Both image arguments are the same buffer and the flag is true. These two facts belong together:
// changing one without the other would tell constantL something that does not match its pointers.
OVK_API StatusCode ovkiAddC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The false flag is fixed at compile time. Passing the same buffer as pSrc and pDst does not turn
// it into true, so in-place callers should use ovkiAddC_8u_C4IRSfs_L instead.
OVK_API StatusCode ovkiAddC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// pValue carries no element count. The layout tag is the only thing in this call that tells
// constantL how the array is organised, so the caller must supply the array that kAC4 calls for.
OVK_API StatusCode ovkiAddC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// The constant has the pixel type, so it is limited to 0 through 65535. An int argument is
// converted before the wrapper sees it: passing -1 arrives as 65535, not as a decrement.
OVK_API StatusCode ovkiAddC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// pValue points to const data and stays owned by the caller, who has to keep it valid at least for
// the duration of the call.
OVK_API StatusCode ovkiAddC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// pValue and pSrcDst have the same element type and differ only in const. A constant array placed
// inside the image being modified would share memory with the output, so keep the two apart.
OVK_API StatusCode ovkiAddC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// A signed constant lets the addition lower samples too: adding -5 to 3 gives -2. The range can
// still be left, as 32767 + 1 = 32768 shows, so scaleFactor is passed on.
OVK_API StatusCode ovkiAddC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
// The address of value refers to this call's own copy. The caller's variable is not touched, and
// the next call starts with a fresh copy.
OVK_API StatusCode ovkiAddC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// The constants precede the image in this signature, unlike in the form with a separate
// destination, where they follow the source and its step. Code that switches between the forms has
// to reorder its arguments.
OVK_API StatusCode ovkiAddC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Choosing kAC4 affects both how the image and how the constant array are interpreted, since
// constantL receives one layout tag for the two of them.
OVK_API StatusCode ovkiAddC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Even for float the constant goes in by address, which lets constantL keep one pointer parameter
// for single and multiple constants. The closing 0 takes the position of the scaleFactor that
// float exports do not offer.
OVK_API StatusCode ovkiAddC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, 0);
}
// Repeated calls accumulate rounding as well as the constant. Decimal 0.1 has no exact float form,
// so adding it ten times in place need not give exactly 1.
OVK_API StatusCode ovkiAddC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAddC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
// The true flag and the final 0 are unrelated: the first is a template argument marking the shared
// buffer, the second is the run-time scale argument.
OVK_API StatusCode ovkiAddC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAddC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAddC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAddC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiAddC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}
// The constant occupies the slot after the source image, the same position as in AddC, and Op::Sub
// alone changes the operation. The order now matters: with 10 and 20 the difference is either -10
// or 10, depending on which is subtracted.
OVK_API StatusCode ovkiSubC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
// An unsigned constant cannot be negative, so passing -5 does not request an addition: it converts
// to 251 on entry. Use the AddC export to raise samples.
OVK_API StatusCode ovkiSubC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// pSrcDst is both what is read and what is overwritten, so the caller's constant array is the only
// input left unchanged.
OVK_API StatusCode ovkiSubC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Nothing in this signature reveals the layout to the compiler, as it equals that of the C3 and C4
// forms. The caller's array and image must both follow kAC4.
OVK_API StatusCode ovkiSubC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, Op::Sub, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
// The same address-of-parameter technique as in the AddC form: it works as long as constantL is
// done with the pointer when it returns.
OVK_API StatusCode ovkiSubC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// The arguments are regrouped from constant, image, step to image, step, constant, image, step.
// The different pointer constness catches a const array placed in the destination slot, but not
// one exchanged with the source.
OVK_API StatusCode ovkiSubC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, Op::Sub, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Subtracting a signed constant is not always replaceable by adding its negation: for -32768 the
// negated value 32768 does not fit in int16_t. This form handles that constant without the caller
// having to negate it.
OVK_API StatusCode ovkiSubC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// A separate constant per channel is possible because pValue is an array, whereas the C1 form
// accepts a single number by value.
OVK_API StatusCode ovkiSubC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiSubC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// The last of the integer exports, and so the last to accept a scaleFactor; the float forms that
// follow supply 0 themselves.
OVK_API StatusCode ovkiSubC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, Op::Sub, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// value is a local copy whose address ends with this call, as in the integer C1 forms. No range
// handling is requested, because 0 is passed for the scale.
OVK_API StatusCode ovkiSubC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSubC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSubC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
// Adding the same constants back with ovkiAddC_32f_C3IR_L may not restore the original samples
// exactly, since each of the two calls can round its result.
OVK_API StatusCode ovkiSubC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSubC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSubC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiSubC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
// Follows the same in-place rule as the integer forms: one buffer and one step serve as source and
// destination, the flag is true, and pValue is passed between them without being read here.
OVK_API StatusCode ovkiSubC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, Op::Sub, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}

}  // extern "C"
