// Exported Laplace, sharpening and high-pass border filters and their
// buffer sizes.
#include "image/fixed/fixed.h"
#include "ovki.h"

using namespace ovk::image::fixed;

extern "C" {

// Accepts replicated or constant borders, optionally combined with in-memory side flags, or
// BorderInMemAll alone; other kinds return StatusBadBorderType. With a 3x3 mask, a centre of 100
// among 90s gives 900 - 820 = 80, while 90 among 100s gives 810 - 890 = -80, stored as 0.
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  // Taking the address of the by-value parameter is sound because fixedBorder copies the border
  // pixel into its own array and the pointer is not kept after the call.
  return fixedBorder<uint8_t, 0, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
// pBorderValue is read only for a constant border with at least one side not in memory; then it
// must hold three values, and null returns StatusNullPointer. In the other cases it may be null.
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 0, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// The fourth channel is filtered like the others, so a constant border needs four values.
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 0, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// Layout 9 means four samples per pixel with the fourth left alone in the destination. Only three
// border values are read, and the store skips each element whose index modulo 4 is 3, which works
// because every row piece starts on a whole pixel.
OVK_API StatusCode ovkiFilterLaplaceBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 0, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// The 5x5 weights add up to 0, so a flat area gives 0. Their magnitudes add up to 88, so no sum
// exceeds 88 x 32768 = 2883584 and 32 bits are enough before the clamp.
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 0, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
// Neighbouring taps lie three elements apart, so each channel is summed only with itself.
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 0, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 0, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterLaplaceBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 0, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// Reads straight from the caller's image when both steps are positive, the region is wider and
// taller than the mask and the source and destination ranges do not overlap. Other calls, in-place
// ones included, go through the window engine, and the two paths are meant to agree bit for bit.
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 0, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
// Results are stored without a clamp. A large enough destination that does not start at pSrc is
// written with streaming stores, which are flushed before the function returns.
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 0, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 0, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// Never uses streaming stores, because the alpha lanes have to keep what the destination holds;
// the vector path stores through a mask instead.
OVK_API StatusCode ovkiFilterLaplaceBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 0, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// Only Mask3x3 is accepted. The division by 8 rounds halves to even by adding 3 plus the low bit
// of the quotient: 12 becomes (12 + 3 + 1) >> 3 = 2 for 1.5, and 20 becomes (20 + 3 + 0) >> 3 = 2
// for 2.5.
OVK_API StatusCode ovkiFilterSharpenBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 1, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 1, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// As in the other AC4 filters, the border alpha is not read from pBorderValue.
OVK_API StatusCode ovkiFilterSharpenBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 1, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// A flat area keeps its value, since 17c - 9c = 8c. A peak of 32767 among samples of -32768
// reaches 98302 after the division and is stored as 32767.
OVK_API StatusCode ovkiFilterSharpenBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 1, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 1, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 1, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// Scales by 0.125 with no integer rounding step, so fractions survive: a flat area of 0.5 gives
// (8.5 - 4.5) x 0.125 = 0.5.
OVK_API StatusCode ovkiFilterSharpenBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 1, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 1, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterSharpenBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 1, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// With Mask3x3 this runs the same kernel as the Laplace filter. Mask5x5 has its own: a centre of
// 50 among 48s gives 1250 - 1202 = 48.
OVK_API StatusCode ovkiFilterHipassBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, uint8_t borderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 2, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 2, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 2, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<uint8_t, 2, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// The 5x5 weights are 24 at the centre and -1 at 24 neighbours, so sums stay within 48 x 32768 =
// 1572864 and fit 32 bits.
OVK_API StatusCode ovkiFilterHipassBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, int16_t borderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 2, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 2, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 2, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<int16_t, 2, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// The direct path needs a region of at least 6x6 for the 5x5 mask and 4x4 for the 3x3; smaller
// ones use the window engine.
OVK_API StatusCode ovkiFilterHipassBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, float borderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 2, 1>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, &borderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 2, 3>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 2, 4>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterHipassBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, MaskSizeCode mask, BorderType borderType, const float* pBorderValue, uint8_t* pBuffer) {
  return fixedBorder<float, 2, 9>(pSrc, srcStep, pDst, dstStep, roiSize, mask, borderType, pBorderValue, pBuffer);
}
// For 640x480 8u, one channel and 3x3, the stripes take 642 x 3 = 1926 bytes, rounded up to 1952,
// the row area 1284, rounded up to 1312, and alignment 32, so 3296 in all. AC4 images are sized
// with numChannels 4, as 9 is rejected. A size of 2^31 or more returns StatusSizeBeyondIntRange
// and leaves pBufferSize unwritten.
OVK_API StatusCode ovkiFilterLaplaceBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return laplaceSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize);
}
// The mask is checked before anything else, so an unsupported one returns StatusBadMaskSize even
// when pBufferSize is null.
OVK_API StatusCode ovkiFilterSharpenBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return sharpenSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize);
}
// Mask3x3 gives the Laplace size, but Mask5x5 has a smaller row area than the Laplace 5x5, one row
// in place of twelve. For 640x480 32f with one channel that is 18080 bytes against 46208, so a
// buffer sized here may be too small for the Laplace filter.
OVK_API StatusCode ovkiFilterHipassBorderGetBufferSize(ImageSize roiSize, MaskSizeCode mask, DataTypeCode srcDataType, DataTypeCode dstDataType, int numChannels, int* pBufferSize) {
  return hipassSize(roiSize, mask, srcDataType, dstDataType, numChannels, pBufferSize);
}

}  // extern "C"
