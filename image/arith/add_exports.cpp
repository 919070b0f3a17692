// Exported addition of two images and of a constant.
#include "image/arith/arith.h"
#include "ovki.h"

using namespace ovk::image::arith;

extern "C" {

// Two images are added over one shared region; the wrapper picks the sample type, Op::Add and the
// layout tag, and images does the work and supplies the status. Two uint8_t samples can sum to
// 510, twice what the type holds, so fitting the sum to the destination is left to images, which
// receives scaleFactor unchanged.
OVK_API StatusCode ovkiAdd_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // roiSize is split here because images takes width and height as separate arguments. They are
  // neighbouring ints, so exchanging them would compile and process a region of the wrong shape.
  return images<uint8_t, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The old samples of pSrcDst are the second addend and are replaced by the result, so a second
// call adds pSrc once more.
OVK_API StatusCode ovkiAdd_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // pSrcDst is given twice, each time with srcDstStep: the second source and the destination must
  // describe the same rows for this to be in place.
  return images<uint8_t, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Only the layout tag differs from the C1 call. The width is forwarded without being multiplied by
// 3, so any conversion from pixels to samples belongs to images.
OVK_API StatusCode ovkiAdd_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// kC4 and kAC4 are different tags for images with the same argument types. The tag must follow the
// function name, since the compiler cannot notice the wrong one.
OVK_API StatusCode ovkiAdd_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The layout reaches images as a template argument, so it is fixed at compile time and a caller
// chooses it by choosing the export.
OVK_API StatusCode ovkiAdd_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Two 16u samples can sum to 131070, which needs 17 bits. An intermediate of the sample type
// itself would lose the top bit.
OVK_API StatusCode ovkiAdd_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Addition is commutative, so taking pSrcDst as the second operand rather than the first does not
// change the sum; the order matters only for matching the parameter list of images.
OVK_API StatusCode ovkiAdd_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The two sources and the destination have independent steps, so the three images may be laid out
// with different row spacing.
OVK_API StatusCode ovkiAdd_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The element type is stated twice, in the pointers and in the template argument, and both have to
// change together if this wrapper is copied for another type.
OVK_API StatusCode ovkiAdd_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// src1Step belongs to pSrc1 alone in the three-image form; here srcStep takes that place and
// srcDstStep fills the two that remain.
OVK_API StatusCode ovkiAdd_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint16_t, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Signed samples can leave the range at both ends: the sum of two lies between -65536 and 65534,
// while int16_t holds -32768 to 32767.
OVK_API StatusCode ovkiAdd_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Opposite samples cancel, so an image added in place to its own negation gives zero sums; -32768
// is the exception, as its negation is not an int16_t value.
OVK_API StatusCode ovkiAdd_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// scaleFactor is an int passed by value and not examined here, so a negative or very large one is
// for images to deal with.
OVK_API StatusCode ovkiAdd_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// In place, every row of pSrcDst within the region is both input and output, so pSrc should not
// partly overlap it: rows already written could then be read as source.
OVK_API StatusCode ovkiAdd_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The tag is the only thing that distinguishes this call from ovkiAdd_16s_C4RSfs; all the runtime
// arguments are the same.
OVK_API StatusCode ovkiAdd_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAdd_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The float exports have no scaleFactor parameter and return the sum in the sample type itself,
// with no integer range to fit.
OVK_API StatusCode ovkiAdd_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  // images has one parameter list for all sample types, so the final 0 fills the scale factor that
  // this signature does not offer.
  return images<float, Op::Add, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// Repeated in-place addition accumulates rounding: a float cannot hold 16777217, so adding 1 to
// 16777216 leaves it at 16777216 under the usual rounding.
OVK_API StatusCode ovkiAdd_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<float, Op::Add, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiAdd_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  return images<float, Op::Add, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// The in-place form follows the integer one, with pSrcDst as second source and destination; only
// the closing 0 is different.
OVK_API StatusCode ovkiAdd_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<float, Op::Add, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiAdd_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  return images<float, Op::Add, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// NaN in either input gives NaN in the sum, and in place that replaces the earlier value for good.
OVK_API StatusCode ovkiAdd_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<float, Op::Add, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiAdd_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  return images<float, Op::Add, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// This closes the two-image half; the exports that follow replace the second image with a constant
// and call the constant template instead of images.
OVK_API StatusCode ovkiAdd_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<float, Op::Add, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}

// The constant is taken by value for one channel, whereas the layouts with several channels take a
// pointer to their values.
OVK_API StatusCode ovkiAddC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // constant expects a pointer, so the address of the parameter is passed. It is valid only until
  // this function returns, so constant must not keep it for later use.
  return constant<uint8_t, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// value comes first in this signature but third in the call, after the source and its step.
OVK_API StatusCode ovkiAddC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // The last template flag is true in the in-place exports and false in the others. It is set by
  // the export chosen, not by comparing pointers, so it has to agree with pSrcDst being passed as
  // both source and destination.
  return constant<uint8_t, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// pValue is an array owned by the caller and passed on as it is. Its length is not passed, so the
// layout tag is all that tells constant how many values go with a pixel.
OVK_API StatusCode ovkiAddC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// pValue and pSrcDst have the same element type and differ only in const. Keeping const on pValue
// lets the compiler reject a call that tries to use it as the destination.
OVK_API StatusCode ovkiAddC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Each channel can have its own addend; to brighten all of them equally the caller has to repeat
// the value in the array.
OVK_API StatusCode ovkiAddC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// kAC4 goes to constant exactly as it goes to images in the two-image exports, so both halves use
// one set of layout tags.
OVK_API StatusCode ovkiAddC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// An unsigned constant can only raise the sum before scaling; lowering samples needs another
// operation, as -1 passed here would become 65535.
OVK_API StatusCode ovkiAddC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // &value refers to this call's own copy, so it cannot overlap the image being rewritten.
  return constant<uint16_t, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The values are uint16_t like the samples, so addends up to 65535 are possible and the sum has
// the same 131070 limit as for two images.
OVK_API StatusCode ovkiAddC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// pValue should point outside pSrcDst: values stored inside the image could be overwritten while
// the region is being processed.
OVK_API StatusCode ovkiAddC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The false and true forms differ in the flag and in the repeated pSrcDst; the scale factor and
// size are treated alike.
OVK_API StatusCode ovkiAddC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// A signed constant also serves for subtraction: with value -5 a sample of 100 has the sum 95
// before scaling.
OVK_API StatusCode ovkiAddC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The signs may be mixed between channels, for example values 10, 0 and -10 to shift the colour
// balance in one pass.
OVK_API StatusCode ovkiAddC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// With several exports sharing this parameter order, the name alone tells the caller how many
// values pValue has to supply.
OVK_API StatusCode ovkiAddC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiAddC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// This is the last export of the constant group with a scale factor; the float forms below drop
// the parameter.
OVK_API StatusCode ovkiAddC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// value is a float, so fractions such as 0.5 can be added directly, which the integer exports can
// express only through scaling.
OVK_API StatusCode ovkiAddC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst, int dstStep, ImageSize roiSize) {
  // The closing 0 takes the scale factor's place, as in the two-image float calls, and &value is
  // again the address of a local copy.
  return constant<float, Op::Add, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiAddC_32f_C1IR(float value, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, Op::Add, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
// Infinite or NaN constants are not filtered here; a NaN in pValue makes every sum it takes part
// in NaN.
OVK_API StatusCode ovkiAddC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return constant<float, Op::Add, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// Adding a constant and then its negative need not restore the image, because each float sum is
// rounded: 1 + 100000000 - 100000000 ends as 0.
OVK_API StatusCode ovkiAddC_32f_C3IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, Op::Add, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiAddC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return constant<float, Op::Add, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// Source and destination share one pointer and one step, so the original samples survive only if
// the caller has copied them.
OVK_API StatusCode ovkiAddC_32f_C4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, Op::Add, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiAddC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return constant<float, Op::Add, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// The parameters follow the other in-place constant exports: values first, then the image, its
// step and the region, with the status of constant returned unchanged.
OVK_API StatusCode ovkiAddC_32f_AC4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, Op::Add, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}

}  // extern "C"
