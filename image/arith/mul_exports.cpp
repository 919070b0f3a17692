// Exported multiplication of two images, 32-bit and 64-bit sizes.
#include "image/arith/mul.h"
#include "ovki.h"

using namespace ovk::image::mul;

extern "C" {

// Forwards a family of C-linkage image products to two templates: images, for int steps and an
// ImageSize, and imagesL, for int64_t steps and an ImageSizeL. Each entry fixes the element type
// and the layout as template arguments, so the function a caller picks decides which instantiation
// runs. Entries with a separate destination pass three images; in-place entries pass pSrcDst
// twice, as second operand and as destination. Integer entries hand scaleFactor on, while float
// entries have no such parameter and pass 0. Nothing is kept between calls, and the template's
// status goes back to the caller unchanged.
OVK_API StatusCode ovkiMul_8u_C1RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // The region is split here into width and then height. Swapping the two members would still
  // compile and would turn a 640 by 480 request into one of 480 by 640.
  return images<uint8_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The destination doubles as the second operand, so the old pSrcDst pixels are replaced while pSrc
// stays const. A caller that needs both inputs afterwards uses the C1RSfs entry with a separate
// pDst.
OVK_API StatusCode ovkiMul_8u_C1IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // pSrcDst and srcDstStep are passed twice as a pair. Giving the output a step other than that of
  // the second operand would walk one buffer along two different row layouts.
  return images<uint8_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Each of the three images has its own step, so their rows may be padded differently; the one
// roiSize applies to all of them.
OVK_API StatusCode ovkiMul_8u_C3RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  // The width goes in as the caller gave it, not multiplied by three. The channel count reaches
  // the template only through kC3.
  return images<uint8_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_C3IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_C4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Two image parameters serve three image slots here, which is why this signature is one pointer
// and one step shorter than that of C4RSfs.
OVK_API StatusCode ovkiMul_8u_C4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// The parameter list is identical to that of C4RSfs, so the compiler cannot notice a caller that
// mixes the two up; the only difference is kAC4 in place of kC4.
OVK_API StatusCode ovkiMul_8u_AC4RSfs(const uint8_t* pSrc1, int src1Step, const uint8_t* pSrc2, int src2Step, uint8_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<uint8_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_AC4IRSfs(const uint8_t* pSrc, int srcStep, uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  // The third template argument is left at its default here, as in the other integer in-place
  // entries. Among the in-place AC4 calls only the float ones set it.
  return images<uint8_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Two int16_t elements can multiply to 1073741824 (-32768 times itself), far beyond the 32767 that
// the destination type holds. scaleFactor is the one setting, besides images and region, that the
// caller can pass along to influence the result.
OVK_API StatusCode ovkiMul_16s_C1RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C1IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C3RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
// pSrc comes first and pSrcDst second, the reverse of the MulC64f in-place entries, which begin
// with pSrcDst. With both pointers of the same element type, a swapped call can compile when the
// first buffer is not const, and would then overwrite the wrong image.
OVK_API StatusCode ovkiMul_16s_C3IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// As with the 8u pair, kAC4 is the sole change from the C4 entry, so an edit to one of the two
// bodies normally belongs in the other as well.
OVK_API StatusCode ovkiMul_16s_AC4RSfs(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_AC4IRSfs(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, int scaleFactor) {
  return images<int16_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, scaleFactor);
}
// Float entries drop both the scaleFactor parameter and the Sfs part of the name, so a caller
// cannot ask for scaling here.
OVK_API StatusCode ovkiMul_32f_C1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  // The trailing 0 fills the slot in which the integer entries pass scaleFactor, because all
  // element types share one template parameter list.
  return images<float, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMul_32f_C1IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<float, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMul_32f_C3R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  return images<float, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
// The in-place mapping is the same as for integers: pSrc is the first operand, pSrcDst the second
// operand and the output, and 0 again stands in the scale slot.
OVK_API StatusCode ovkiMul_32f_C3IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<float, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMul_32f_C4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  return images<float, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMul_32f_C4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  return images<float, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
// This entry keeps the default third template argument, unlike its in-place partner below, so the
// two differ in more than the buffers they pass.
OVK_API StatusCode ovkiMul_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize) {
  return images<float, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize.width, roiSize.height, 0);
}
OVK_API StatusCode ovkiMul_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize) {
  // The extra argument true appears only here and in ovkiMul_32f_AC4IR_L. The two must stay in
  // step, or the same in-place product would run through differently configured templates
  // depending on which size type the caller chose.
  return images<float, kAC4, true>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize.width, roiSize.height, 0);
}
// C linkage allows no overloads, so the 64-bit variant needs a name of its own, here with the
// suffix _L. Its int64_t steps can carry a distance such as 3000000000, which an int ending at
// 2147483647 cannot.
OVK_API StatusCode ovkiMul_8u_C1RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  // The region is passed whole rather than as width and height, so scaleFactor is the eighth
  // argument here and the ninth in the images calls. Copying an argument list from one group to
  // the other therefore does not work unedited.
  return imagesL<uint8_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_C1IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_C3RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Both steps are 64-bit, and srcDstStep is again used for the second operand and the output alike.
OVK_API StatusCode ovkiMul_8u_C3IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_C4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_C4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_AC4RSfs_L(const uint8_t* pSrc1, int64_t src1Step, const uint8_t* pSrc2, int64_t src2Step, uint8_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_8u_AC4IRSfs_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<uint8_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
// Only the steps and the region type widen in this group; scaleFactor stays an int, exactly as in
// the 32-bit entries.
OVK_API StatusCode ovkiMul_16s_C1RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C1IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C3RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C3IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_C4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_16s_AC4RSfs_L(const int16_t* pSrc1, int64_t src1Step, const int16_t* pSrc2, int64_t src2Step, int16_t* pDst, int64_t dstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, scaleFactor);
}
// Third template argument left at its default, matching the 32-bit 16s entry, so both size
// variants request the same configuration.
OVK_API StatusCode ovkiMul_16s_AC4IRSfs_L(const int16_t* pSrc, int64_t srcStep, int16_t* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize, int scaleFactor) {
  return imagesL<int16_t, kAC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, scaleFactor);
}
OVK_API StatusCode ovkiMul_32f_C1R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  // The 0 follows roiSize directly, since imagesL takes the region as a single argument; it holds
  // the place of the scale factor.
  return imagesL<float, kC1>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMul_32f_C1IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, kC1>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMul_32f_C3R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, kC3>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMul_32f_C3IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, kC3>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMul_32f_C4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, kC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMul_32f_C4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  return imagesL<float, kC4>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}
// Matches ovkiMul_32f_AC4R in leaving out the third template argument; only the in-place entry
// that follows sets it.
OVK_API StatusCode ovkiMul_32f_AC4R_L(const float* pSrc1, int64_t src1Step, const float* pSrc2, int64_t src2Step, float* pDst, int64_t dstStep, ImageSizeL roiSize) {
  return imagesL<float, kAC4>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, 0);
}
OVK_API StatusCode ovkiMul_32f_AC4IR_L(const float* pSrc, int64_t srcStep, float* pSrcDst, int64_t srcDstStep, ImageSizeL roiSize) {
  // Counterpart of ovkiMul_32f_AC4IR, with the same true flag; change the flag in both places or
  // in neither.
  return imagesL<float, kAC4, true>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, 0);
}

}  // extern "C"
