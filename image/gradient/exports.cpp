// Exported gradient vectors and their buffer query.
#include "image/gradient/gradient.h"
#include "ovki.h"

using namespace ovk::image::gradient;

extern "C" {

// These exports hold no logic: each fixes entry's template arguments (kernel, a flag, source
// element type, channel count), forwards its parameters in order and returns entry's status
// untouched. C linkage rules out overloading, so every mix of operator, element type and channel
// count needs a name of its own.
OVK_API StatusCode ovkiGradientVectorSobel_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint8_t borderValue, uint8_t* pBuffer) {
  // entry takes the border value by address, so the by-value parameter is passed as a pointer to
  // this call's own copy. That copy dies on return, so entry must not keep the pointer.
  return entry<kSobel3, true, uint8_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
// With three channels the border value comes as a pointer and goes on unchecked, so a null reaches
// entry as null. The outputs keep the same parameters as in the C1R form.
OVK_API StatusCode ovkiGradientVectorSobel_8u16s_C3C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // pGx, pGy and pMag share one type and the steps are all int, so a swapped pair compiles
  // silently and fills the wrong plane. Each pointer is followed by its own step.
  return entry<kSobel3, true, uint8_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// Sixteen-bit sources write float gradients. The usual 3x3 Sobel weights can reach 4 * 65535 =
// 262140, far beyond the 32767 of int16_t, while 8-bit input stops at 4 * 255 = 1020. A float
// holds integers up to 16777216 exactly.
OVK_API StatusCode ovkiGradientVectorSobel_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint16_t borderValue, uint8_t* pBuffer) {
  // The explicit uint16_t names the source element only; no template argument written here names
  // the output type. A change of source type has to touch this argument, pSrc and borderValue
  // together.
  return entry<kSobel3, true, uint16_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorSobel_16u32f_C3C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  // With float gradients pAngle has the same type as the other three outputs, so here a mix-up
  // with the angle plane also passes the compiler.
  return entry<kSobel3, true, uint16_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// The border value is signed like the source: -1 stays -1 here, but would arrive as 65535 through
// the uint16_t export.
OVK_API StatusCode ovkiGradientVectorSobel_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, int16_t borderValue, uint8_t* pBuffer) {
  // The signed type matters for the differences too: neighbours 0 and -1 differ by 1 as int16_t,
  // but the same bits read as uint16_t differ by 65535.
  return entry<kSobel3, true, int16_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorSobel_16s32f_C3C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return entry<kSobel3, true, int16_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// A float border value passes without rounding or clamping, so 0.5 or a negative value reaches
// entry unchanged.
OVK_API StatusCode ovkiGradientVectorSobel_32f_C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, float borderValue, uint8_t* pBuffer) {
  // &borderValue points to a single float, which fits the channel count of 1. Paired with a count
  // of 3, a read of a second value would run past the parameter.
  return entry<kSobel3, true, float, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorSobel_32f_C3C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return entry<kSobel3, true, float, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// The parameter lists match the Sobel exports type for type, so a caller changes operator by
// changing the function name alone.
OVK_API StatusCode ovkiGradientVectorScharr_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint8_t borderValue, uint8_t* pBuffer) {
  // The flag is false here and for Prewitt, and true in the Sobel exports. It goes with the
  // kernel, not with the element type or channel count, so a copied wrapper must carry over both.
  return entry<kScharr, false, uint8_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorScharr_8u16s_C3C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // mask, norm and border stay run-time values and are not examined here; a rejected combination
  // can show up only in the status that entry returns.
  return entry<kScharr, false, uint8_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// The usual Scharr weights 3, 10, 3 sum to 16, so a 16-bit source can reach 16 * 65535 = 1048560,
// still within the range where float is exact.
OVK_API StatusCode ovkiGradientVectorScharr_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint16_t borderValue, uint8_t* pBuffer) {
  return entry<kScharr, false, uint16_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorScharr_16u32f_C3C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  // pBuffer belongs to the caller: this layer neither allocates nor frees it, and passes on no
  // size for it.
  return entry<kScharr, false, uint16_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorScharr_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, int16_t borderValue, uint8_t* pBuffer) {
  return entry<kScharr, false, int16_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorScharr_16s32f_C3C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return entry<kScharr, false, int16_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorScharr_32f_C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, float borderValue, uint8_t* pBuffer) {
  return entry<kScharr, false, float, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorScharr_32f_C3C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return entry<kScharr, false, float, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// The usual Prewitt weights are all 1, so 8-bit input reaches at most 3 * 255 = 765 and fits
// int16_t with room to spare.
OVK_API StatusCode ovkiGradientVectorPrewitt_8u16s_C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint8_t borderValue, uint8_t* pBuffer) {
  // Only the kernel argument differs from the matching Scharr call. A leftover kScharr would
  // compile and return plausible gradients of the wrong scale.
  return entry<kPrewitt, false, uint8_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorPrewitt_8u16s_C3C1R(const uint8_t* pSrc, int srcStep, int16_t* pGx, int gxStep, int16_t* pGy, int gyStep, int16_t* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return entry<kPrewitt, false, uint8_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorPrewitt_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, uint16_t borderValue, uint8_t* pBuffer) {
  return entry<kPrewitt, false, uint16_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorPrewitt_16u32f_C3C1R(const uint16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return entry<kPrewitt, false, uint16_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// There is no static state in these wrappers, so concurrent calls share only what their callers
// pass in, such as the same pBuffer or overlapping output planes.
OVK_API StatusCode ovkiGradientVectorPrewitt_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, int16_t borderValue, uint8_t* pBuffer) {
  return entry<kPrewitt, false, int16_t, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorPrewitt_16s32f_C3C1R(const int16_t* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return entry<kPrewitt, false, int16_t, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiGradientVectorPrewitt_32f_C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, float borderValue, uint8_t* pBuffer) {
  return entry<kPrewitt, false, float, 1>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, &borderValue, pBuffer);
}
// Three operators, four source types and two channel counts make 24 exports; a further operator in
// the same pattern adds eight.
OVK_API StatusCode ovkiGradientVectorPrewitt_32f_C3C1R(const float* pSrc, int srcStep, float* pGx, int gxStep, float* pGy, int gyStep, float* pMag, int magStep, float* pAngle, int angleStep, ImageSize roiSize, MaskSizeCode mask, NormKind norm, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return entry<kPrewitt, false, float, 3>(pSrc, srcStep, pGx, gxStep, pGy, gyStep, pMag, magStep, pAngle, angleStep, roiSize, mask, norm, border, pBorderValue, pBuffer);
}
// The query takes no operator, norm or border type, so one answer has to serve Sobel, Scharr and
// Prewitt alike. If a kernel comes to need more scratch space, the size must grow for all of them.
// Data type and channel count are run-time arguments here, whereas the gradient exports fix them
// at compile time.
OVK_API StatusCode ovkiGradientVectorGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode dataType, int numChannels, int* pBufferSize) {
  // The size comes back through pBufferSize and the return value is only the status. Nothing is
  // stored here on failure, so callers should check the status before allocating.
  return bufferSize(roiSize, mask, dataType, numChannels, pBufferSize);
}

}  // extern "C"
