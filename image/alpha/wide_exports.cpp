// Exported alpha compositing of 16s, 32s, 32u and 32f images.
#include "image/alpha/formula.h"
#include "ovki.h"

using namespace ovk::image::alpha;
using namespace ovk::image::alpha::formula;

extern "C" {

// The wrapper binds a sample type to ac4 through the S16 parameter and forwards the rest
// unchanged, so the returned status is whatever ac4 reports. C linkage allows no overloading,
// which is why each type and layout has a name of its own.
OVK_API StatusCode ovkiAlphaComp_16s_AC4R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac4<S16>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// pSrc is the first operand and pSrcDst the second. The order matters, since compositing operators
// such as "over" give a different result when the operands trade places.
OVK_API StatusCode ovkiAlphaComp_16s_AC4IR(const int16_t* pSrc, int srcStep, int16_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  // pSrcDst and its step appear twice, as second source and as destination, so the second image is
  // replaced by the result.
  return ac4<S16>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
// The argument list is the same as for the AC4 form; only the template name separates them, so the
// types would not reveal a mix-up.
OVK_API StatusCode ovkiAlphaComp_16s_AC1R(const int16_t* pSrc1, int src1Step, const int16_t* pSrc2, int src2Step, int16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac1<S16>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// Each image brings one alpha for its whole area, passed beside its pointer and step. Both alphas
// are signed here, and a negative one reaches c1 as given.
OVK_API StatusCode ovkiAlphaCompC_16s_C1R(const int16_t* pSrc1, int src1Step, int16_t alpha1, const int16_t* pSrc2, int src2Step, int16_t alpha2, int16_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return c1<S16>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_16s_C1IR(const int16_t* pSrc, int srcStep, int16_t alpha1, int16_t* pSrcDst, int srcDstStep, int16_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  // Both alphas have the same type, so exchanging them would still compile; alpha1 must stay with
  // pSrc and alpha2 with pSrcDst.
  return c1<S16>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// W32<true> goes with int32_t and W32<false> with uint32_t throughout these exports. The flag and
// the pointer type must be changed together.
OVK_API StatusCode ovkiAlphaComp_32s_AC4R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac4<W32<true>>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_32s_AC4IR(const int32_t* pSrc, int srcStep, int32_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac4<W32<true>>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_32s_AC1R(const int32_t* pSrc1, int src1Step, const int32_t* pSrc2, int src2Step, int32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac1<W32<true>>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// The alphas are full int32_t values, handed on without scaling or clamping at this level.
OVK_API StatusCode ovkiAlphaCompC_32s_C1R(const int32_t* pSrc1, int src1Step, int32_t alpha1, const int32_t* pSrc2, int src2Step, int32_t alpha2, int32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return c1<W32<true>>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_32s_C1IR(const int32_t* pSrc, int srcStep, int32_t alpha1, int32_t* pSrcDst, int srcDstStep, int32_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return c1<W32<true>>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// From here on the samples are unsigned, so the same 32 bits that mean -1 in the 32s exports mean
// 4294967295.
OVK_API StatusCode ovkiAlphaComp_32u_AC4R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, uint32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac4<W32<false>>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_32u_AC4IR(const uint32_t* pSrc, int srcStep, uint32_t* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac4<W32<false>>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_32u_AC1R(const uint32_t* pSrc1, int src1Step, const uint32_t* pSrc2, int src2Step, uint32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac1<W32<false>>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// Unlike the 32s form, no alpha can be negative here; a negative argument would be converted to a
// large unsigned value before c1 sees it.
OVK_API StatusCode ovkiAlphaCompC_32u_C1R(const uint32_t* pSrc1, int src1Step, uint32_t alpha1, const uint32_t* pSrc2, int src2Step, uint32_t alpha2, uint32_t* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return c1<W32<false>>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaCompC_32u_C1IR(const uint32_t* pSrc, int srcStep, uint32_t alpha1, uint32_t* pSrcDst, int srcDstStep, uint32_t alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return c1<W32<false>>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}
// F32 selects the floating-point version; the argument order is that of the integer exports.
OVK_API StatusCode ovkiAlphaComp_32f_AC4R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac4<F32>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// The second image must be kept elsewhere by the caller if it is needed after the call.
OVK_API StatusCode ovkiAlphaComp_32f_AC4IR(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac4<F32>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, alphaType);
}
OVK_API StatusCode ovkiAlphaComp_32f_AC1R(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return ac1<F32>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roiSize, alphaType);
}
// alpha1 and alpha2 are plain floats that no step here restricts, so an out-of-range or NaN value
// arrives at c1 as it is.
OVK_API StatusCode ovkiAlphaCompC_32f_C1R(const float* pSrc1, int src1Step, float alpha1, const float* pSrc2, int src2Step, float alpha2, float* pDst, int dstStep, ImageSize roiSize, AlphaOp alphaType) {
  return c1<F32>(pSrc1, src1Step, alpha1, pSrc2, src2Step, alpha2, pDst, dstStep, roiSize, alphaType);
}
// alpha2 follows srcDstStep in this signature because it belongs to the old contents of pSrcDst,
// not to the result.
OVK_API StatusCode ovkiAlphaCompC_32f_C1IR(const float* pSrc, int srcStep, float alpha1, float* pSrcDst, int srcDstStep, float alpha2, ImageSize roiSize, AlphaOp alphaType) {
  return c1<F32>(pSrc, srcStep, alpha1, pSrcDst, srcDstStep, alpha2, pSrcDst, srcDstStep, roiSize, alphaType);
}

}  // extern "C"
