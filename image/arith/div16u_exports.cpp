// Exported unsigned 16-bit division by images and by constants, 32-bit and
// 64-bit sizes.
#include "image/arith/div.h"
#include "ovki.h"

using namespace ovk::image::div::u16;
using ovk::image::div::kAC4;
using ovk::image::div::kC1;
using ovk::image::div::kC3;
using ovk::image::div::kC4;

extern "C" {

// Thin C-linkage entry points for 16-bit unsigned division, each a single call into a shared
// template that does the work and whose status code is returned unchanged. The image-by-image
// calls go to images or imagesL, and the image-by-constant calls go to constant or constantL. The
// channel layout is fixed at compile time by the template argument, so callers pick it by choosing
// a function name. Nothing is checked or adjusted here: pointers, steps, size and scale factor
// reach the template exactly as the caller gave them.
OVK_API StatusCode ovkiDiv_16u_C1RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The in-place form has no kernel of its own. It passes pSrcDst with its step twice, as the second
// operand and as the destination, while pSrc stays the first operand. Division is not commutative,
// so swapping the two source pairs would change the result.
OVK_API StatusCode ovkiDiv_16u_C1IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_C3RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Same operand order as the single-channel in-place call: pSrc first, then pSrcDst as both second
// operand and output. Only the channel tag differs.
OVK_API StatusCode ovkiDiv_16u_C3IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_C4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_C4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Differs from the C4 entry point only in the kAC4 tag. The signatures are identical, so the
// compiler would not notice if the two tags were mixed up.
OVK_API StatusCode ovkiDiv_16u_AC4RSfs(const uint16_t* pSrc1, int src1Step, const uint16_t* pSrc2, int src2Step, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_AC4IRSfs(const uint16_t* pSrc, int srcStep, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The single-channel constant arrives by value, but the shared template takes a pointer to the
// constants, hence &value. That address refers to this function's own parameter and is valid only
// until the call returns, so the template must finish reading it before then.
OVK_API StatusCode ovkiDivC_16u_C1RSfs(const uint16_t* pSrc, int srcStep, uint16_t value, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// In-place constant division passes pSrcDst and its step as both source and destination. The
// second template argument is true in the in-place entry points and false in those with a separate
// pDst, so it has to stay in step with the pointers passed.
OVK_API StatusCode ovkiDivC_16u_C1IRSfs(uint16_t value, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// With several channels the constants come through a caller-owned pointer, which is forwarded as
// it is, without a copy or a null check at this level.
OVK_API StatusCode ovkiDivC_16u_C3RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The public signature puts pValue first, while the template expects it after the source pair, so
// the arguments are reordered here.
OVK_API StatusCode ovkiDivC_16u_C3IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_C4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_C4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The constants pointer is handed over just as for C4; the kAC4 tag alone tells the template which
// layout it is working on.
OVK_API StatusCode ovkiDivC_16u_AC4RSfs(const uint16_t* pSrc, int srcStep, const uint16_t* pValue, uint16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_AC4IRSfs(const uint16_t* pValue, uint16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return constant<kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// From here on the entry points take 64-bit steps and an ImageSizeL. The size is passed whole to
// imagesL instead of being split into width and height, and scaleFactor remains a plain int. C
// linkage does not allow overloading on parameter types, which is why these variants need the
// distinct _L suffix.
OVK_API StatusCode ovkiDiv_16u_C1RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// The aliasing matches the 32-bit in-place form: pSrcDst is the second operand and also the
// output, with one step serving both roles.
OVK_API StatusCode ovkiDiv_16u_C1IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_C3RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_C3IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_C4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_C4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDiv_16u_AC4RSfs_L(const uint16_t* pSrc1, int64_t src1Step, const uint16_t* pSrc2, int64_t src2Step, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Keeps pSrc as first operand and the overwritten image as second, so switching between the 32-bit
// and 64-bit calls does not reverse the division.
OVK_API StatusCode ovkiDiv_16u_AC4IRSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// As in the 32-bit version, &value points at a by-value parameter, so constantL may use it only
// for the duration of this call.
OVK_API StatusCode ovkiDivC_16u_C1RSfs_L(const uint16_t* pSrc, int64_t srcStep, uint16_t value, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kC1, false>(pSrc, srcStep, &value, pDst, dstStep, roiSize, scaleFactor);
}
// The true flag again goes together with identical source and destination arguments.
OVK_API StatusCode ovkiDivC_16u_C1IRSfs_L(uint16_t value, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kC1, true>(pSrcDst, srcDstStep, &value, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_C3RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kC3, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_C3IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kC3, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_C4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_C4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiDivC_16u_AC4RSfs_L(const uint16_t* pSrc, int64_t srcStep, const uint16_t* pValue, uint16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kAC4, false>(pSrc, srcStep, pValue, pDst, dstStep, roiSize, scaleFactor);
}
// C-linkage symbols normally carry no parameter types, so changing this or another exported
// signature can leave already built callers linking successfully while passing mismatched
// arguments.
OVK_API StatusCode ovkiDivC_16u_AC4IRSfs_L(const uint16_t* pValue, uint16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return constantL<kAC4, true>(pSrcDst, srcDstStep, pValue, pSrcDst, srcDstStep, roiSize, scaleFactor);
}

}  // extern "C"
