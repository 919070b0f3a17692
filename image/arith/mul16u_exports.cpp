// Exported unsigned 16-bit multiplication by images and by constants.
#include "image/arith/mul.h"
#include "ovki.h"

using namespace ovk::image::mul;

extern "C" {

// These wrappers bind the templates of mul.h to uint16_t: images and imagesL multiply two images,
// constant and constantL multiply an image by one value per channel. The scale factor f divides
// the exact product by 2^f, so 300 * 300 = 90000 gives 65535 at factor 0 (saturated) and 22500 at
// factor 2. Forms with int steps unpack the region and call the template directly, while the _L
// forms pass the 64-bit steps and whole region through region::frameL first. Argument tests are
// left to the templates, whose status is returned as is.
OVK_API StatusCode ovkiMul_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // One channel tests the pointers before the size, so a null image together with a zero width
  // reports StatusNullPointer.
  return images<uint16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // The second source and the destination are the same image. This works because the row kernels
  // load both operands of a vector or element before storing its result.
  return images<uint16_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // Three channels run as a one-channel image of width * 3 elements. The width is tested before
  // that, so a zero width reports StatusBadSize even when a pointer is null. The product is formed
  // in 64 bits, so an int width cannot overflow it.
  return images<uint16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // Ties round to even: 2 * 3 = 6 at factor 2 is 1.5 and becomes 2, while 2 * 5 = 10 is 2.5 and
  // also becomes 2.
  return images<uint16_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // Factors 1 to 16 use the vector rows; from 17 to 32 the rounding addend could overflow 32-bit
  // lanes, so mulVector returns 0 and the scalar loop does the whole row in 64 bits.
  return images<uint16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // Factors -1 to -15 shift left with saturation. Below -15 every nonzero product becomes 65535,
  // since even 1 * 2^16 exceeds the type, and a zero product stays 0.
  return images<uint16_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // Alpha is multiplied along with the colours into a local block of 128 elements, but the
  // kNoWrite rule stores only the three colour elements of each pixel. Above factor 32 the rows
  // are bypassed and region::zeroFill receives the layout instead.
  return images<uint16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // The factor 32 limit comes from the largest product: 65535 * 65535 divided by 2^32 is just
  // under 1 and rounds to 1, while at 33 it is just under one half and rounds to 0.
  return images<uint16_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  // imagesL runs region::narrowStep on each step and hands the combined result to region::frameL
  // with the pixel size, here 2 bytes, and the pointer test. The pixel work is the same images
  // template as above.
  return imagesL<uint16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  // The shared step is tested once as source and once as destination, which is redundant but
  // harmless.
  return imagesL<uint16_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  // The pixel size given to frameL is 8 bytes, the same as for C4, because the alpha element
  // occupies memory even though it is not computed.
  return imagesL<uint16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint16_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // The address of the by-value parameter lets one template serve scalar and array constants. Its
  // null test can then fail only for the image pointers. A value of 0 clears the region at every
  // factor, and 1 at factor 0 becomes a plain copy.
  return constant<uint16_t, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // The true argument matters for the value 1 at factor 0: the call returns StatusOk without
  // touching a pixel, instead of copying the image onto itself.
  return constant<uint16_t, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // pValue must point to three elements. They are copied into a local array before any row is
  // written, so the constants stay fixed during the call.
  return constant<uint16_t, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // Four constants are read, the last one for the fourth channel. The shortcuts for 0 and 1 exist
  // only for one channel, so even four ones at factor 0 go through the row kernel.
  return constant<uint16_t, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // Only three constants are read, so pValue needs no alpha entry. The fourth local value stays 0,
  // and the alpha product it gives is never stored.
  return constant<uint16_t, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<uint16_t, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  // The shortcut for 1 at factor 0 sits behind the pointer and size tests of constant, so it does
  // not hide a null image or an empty region.
  return constantL<uint16_t, kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<uint16_t, kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMulC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  // For 16u the in-place flag does not change how alpha is kept: both AC4 constant forms use the
  // kNoWrite rule, unlike 32f, where in place selects the blend.
  return constantL<uint16_t, kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}

}  // extern "C"
