// Exported multiplication of images by per-channel constants, 32-bit and 64-bit sizes.
#include "image/arith/mul.h"
#include "ovki.h"

using namespace ovk::image::mul;

extern "C" {

// Multiplies an image by constants of its own element type, forwarding to constant for int steps
// and to constantL for int64_t steps. Single-channel entries take the constant by value and pass
// its address, while the others pass the caller's pValue pointer, so the templates see a pointer
// either way. A third template argument tells the two forms apart: false with a separate pDst,
// true when pSrcDst is both source and destination. Integer entries pass scaleFactor on and float
// entries pass 0. The template's status is returned as it comes.
OVK_API StatusCode ovkiMulC_8u_C1RSfs(const uint8_t* pSrc, int srcStep, uint8_t value, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // &value points at this function's own parameter, which lives until the return, so it is valid
  // for the whole call and can never be null.
  return constant<uint8_t, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The constant comes before the image in the in-place entries, whereas the entries with a separate
// pDst place it after the source and its step.
OVK_API StatusCode ovkiMulC_8u_C1IRSfs(uint8_t value, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // The true flag and the repeated pSrcDst pair belong together: both say that source and
  // destination are one buffer. Changing one without the other would give the template a
  // contradictory description.
  return constant<uint8_t, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// From three channels on, the constants arrive through a pointer, and the caller keeps that array
// readable for the length of the call.
OVK_API StatusCode ovkiMulC_8u_C3RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// pValue and pSrcDst are both uint8_t pointers, so swapped arguments compile whenever the
// constants are not const. The constants go first; the second pointer is the one written through.
OVK_API StatusCode ovkiMulC_8u_C3IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_C4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // pValue is forwarded as received, without a copy or a test in this function.
  return constant<uint8_t, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_C4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Same signature as C4RSfs, with kAC4 as the only difference in the body, so the choice between
// the two layouts rests on the function name alone.
OVK_API StatusCode ovkiMulC_8u_AC4RSfs(const uint8_t* pSrc, int srcStep, const uint8_t* pValue, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint8_t, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_AC4IRSfs(const uint8_t* pValue, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // Unlike in the two-image products, where one pair of entries sets a third template argument,
  // every entry here states it, so a new entry has to choose true or false too.
  return constant<uint8_t, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The constant has the image's element type, so a fractional factor cannot be passed: 1.5 would be
// converted to 1 at the call. The MulC64f entries take double constants for that purpose.
OVK_API StatusCode ovkiMulC_16s_C1RSfs(const int16_t* pSrc, int srcStep, int16_t value, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C1IRSfs(int16_t value, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // The address of the by-value parameter is passed, so even if the caller read the constant out
  // of this very image, overwriting that pixel cannot change the factor midway.
  return constant<int16_t, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C3RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Here the constants are reached through the caller's pointer, not a private copy made by this
// function, which matters if the array lies inside pSrcDst.
OVK_API StatusCode ovkiMulC_16s_C3IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// One scaleFactor serves the whole call; it cannot be given per channel the way the constants are.
OVK_API StatusCode ovkiMulC_16s_AC4RSfs(const int16_t* pSrc, int srcStep, const int16_t* pValue, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_AC4IRSfs(const int16_t* pValue, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<int16_t, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// There is no scaleFactor parameter, since a float factor can already include any scaling: to
// multiply by 3 and halve, pass 1.5.
OVK_API StatusCode ovkiMulC_32f_C1R(const float* pSrc, int srcStep, float value, float* pDst, int dstStep, ImageSize roiSize) {
  // The final 0 occupies the scale slot of the shared template, after width and height.
  return constant<float, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMulC_32f_C1IR(float value, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMulC_32f_C3R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return constant<float, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// The in-place order, constants first and then the image, holds for float as well, with the flag
// again true.
OVK_API StatusCode ovkiMulC_32f_C3IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMulC_32f_C4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return constant<float, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMulC_32f_C4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
// The flag is false here and true in the entry below; otherwise both instantiate the same float
// and kAC4 combination.
OVK_API StatusCode ovkiMulC_32f_AC4R(const float* pSrc, int srcStep, const float* pValue, float* pDst, int dstStep, ImageSize roiSize) {
  return constant<float, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMulC_32f_AC4IR(const float* pValue, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return constant<float, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
// The constant is passed exactly as in the 32-bit entry; only the steps and the region type
// change. The suffix _L keeps the names distinct, as C linkage has no overloading.
OVK_API StatusCode ovkiMulC_8u_C1RSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t value, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  // constantL receives the region as one ImageSizeL, so the argument list is one shorter than that
  // of constant, which takes width and height separately.
  return constantL<uint8_t, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_C1IRSfs_L(uint8_t value, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_C3RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// A single int64_t step describes the buffer for both reading and writing, which is why only
// srcDstStep appears in the signature.
OVK_API StatusCode ovkiMulC_8u_C3IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_C4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_C4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_8u_AC4RSfs_L(const uint8_t* pSrc, int64_t srcStep, const uint8_t* pValue, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// Mirrors the 32-bit AC4 in-place entry, flag included, so moving a caller to 64-bit sizes changes
// the size types and not the requested operation.
OVK_API StatusCode ovkiMulC_8u_AC4IRSfs_L(const uint8_t* pValue, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint8_t, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C1RSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t value, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
// value stays an int16_t and scaleFactor an int even with 64-bit sizes, because neither depends on
// how large the image is.
OVK_API StatusCode ovkiMulC_16s_C1IRSfs_L(int16_t value, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C3RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C3IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_C4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Source and destination steps are independent, so the two images may have different row padding.
OVK_API StatusCode ovkiMulC_16s_AC4RSfs_L(const int16_t* pSrc, int64_t srcStep, const int16_t* pValue, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16s_AC4IRSfs_L(const int16_t* pValue, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<int16_t, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_32f_C1R_L(const float* pSrc, int64_t srcStep, float value, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  // Both special arguments of the family meet here: &value for the single constant and 0 for the
  // scale that float callers cannot set.
  return constantL<float, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMulC_32f_C1IR_L(float value, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMulC_32f_C3R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMulC_32f_C3IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}
// pSrc and pValue are both const float pointers, separated only by srcStep; the image comes first
// and the constants follow its step.
OVK_API StatusCode ovkiMulC_32f_C4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMulC_32f_C4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return constantL<float, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMulC_32f_AC4R_L(const float* pSrc, int64_t srcStep, const float* pValue, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return constantL<float, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMulC_32f_AC4IR_L(const float* pValue, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  // The flag is true as in all the in-place entries, and the 0 stands directly after roiSize
  // because constantL takes the region whole.
  return constantL<float, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, 0);
}

}  // extern "C"
