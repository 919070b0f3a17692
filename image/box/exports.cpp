// Exported box filters and window sums with their buffer queries.
#include "image/box/box.h"
#include "image/box/box64f.h"
#include "ovki.h"

using namespace ovk::image::box;

extern "C" {

// C linkage rules out overloading and cannot be given to a template, so each sample type and
// channel layout needs its own plain function with the type spelled in its name. Each one picks a
// boxEntry instantiation and hands back its status unchanged.
OVK_API StatusCode ovkiFilterBoxBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // The template arguments carry what the parameters cannot: a check mode, false for a filter or
  // true for a plain sum, source type, destination type, and two channel counts. The check mode
  // follows no rule by type or channel count, so copy it from the matching entry rather than from
  // a neighbour. Each filter here shares its mode with the SumWindow entry of the same source type
  // and layout.
  return boxEntry<kPointersFirst, false, uint8_t, uint8_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// The parameter list is identical to the one-channel entry, so the compiler cannot notice a caller
// who picks the wrong layout; only the name tells them apart.
OVK_API StatusCode ovkiFilterBoxBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // Both counts are 3 because the pixel holds three samples and all of them are filtered.
  return boxEntry<kWordFirst, false, uint8_t, uint8_t, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, false, uint8_t, uint8_t, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// Takes four-sample pixels like the C4 entry but filters three channels, leaving the alpha sample
// out of the averaging.
OVK_API StatusCode ovkiFilterBoxBorder_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // The pair 4, 3 separates the pixel layout from the channels worked on. The first count must
  // stay 4, since with 3 the second pixel would be taken to start at sample 3 instead of sample 4.
  return boxEntry<kPointersFirst, false, uint8_t, uint8_t, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// The work buffer stays a byte pointer whatever the sample type, while pBorderValue follows the
// source type.
OVK_API StatusCode ovkiFilterBoxBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, false, uint16_t, uint16_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// A box mean cannot leave the range of its inputs, so source and destination share one type: nine
// samples of 65535 add up to 589815, but their mean is 65535 again.
OVK_API StatusCode ovkiFilterBoxBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, false, uint16_t, uint16_t, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, false, uint16_t, uint16_t, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_16u_AC4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  // The check mode here differs from the other three 16u filters, so this line is not the C4 call
  // with only its last count changed.
  return boxEntry<kPointersFirst, false, uint16_t, uint16_t, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// Signed samples need their own instantiation, since the bits 0xFFFF are -1 here but 65535 in the
// 16u entries and would give a different mean.
OVK_API StatusCode ovkiFilterBoxBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, false, int16_t, int16_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, false, int16_t, int16_t, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, false, int16_t, int16_t, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  // Only the last count separates this call from the 16s C4 one. Writing 4 there would still
  // compile and would silently filter the alpha sample too.
  return boxEntry<kWordFirst, false, int16_t, int16_t, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  // The three float layouts without alpha share a check mode that no integer entry uses.
  return boxEntry<kNoWordCheck, false, float, float, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kNoWordCheck, false, float, float, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kNoWordCheck, false, float, float, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiFilterBoxBorder_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  // Unlike the other float filters, the alpha layout takes the mode used by most integer entries,
  // so the four float lines cannot be treated as one pattern.
  return boxEntry<kWordFirst, false, float, float, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// Call this before filtering, with the same region, mask, type and channel layout. The filters
// receive pBuffer without a length, so they have no means of noticing one that is too small. Look
// at the returned status before using *pBufferSize.
OVK_API StatusCode ovkiFilterBoxBorderGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize) {
  return bufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}
// Sums are not divided by the window area, so the result needs a wider type than the source: a 3 x
// 3 window of 255 gives 2295. A 32-bit signed result holds up to 8421504 samples of 255. The
// border value is still given in source units, as uint8_t.
OVK_API StatusCode ovkiSumWindow_8u32s_C1R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // The true flag is what selects sums; the check mode and channel counts are those of the 8u C1
  // filter.
  return boxEntry<kPointersFirst, true, uint8_t, int32_t, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_8u32s_C3R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, uint8_t, int32_t, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_8u32s_C4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, uint8_t, int32_t, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_8u32s_AC4R(const uint8_t* pSrc, int srcStep, int32_t* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint8_t* pBorderValue, uint8_t* pBuffer) {
  // As in the filter, pixels are four samples apart and three channels are summed.
  return boxEntry<kPointersFirst, true, uint8_t, int32_t, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// Sums are returned as float, which represents every integer only up to 2^24 = 16777216. At full
// scale 256 samples of 65535 give 16776960 and still fit, while 257 give 16842495, beyond that
// range, so large windows can return rounded sums.
OVK_API StatusCode ovkiSumWindow_16u32f_C1R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, uint16_t, float, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_16u32f_C3R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, uint16_t, float, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_16u32f_C4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, uint16_t, float, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_16u32f_AC4R(const uint16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const uint16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kPointersFirst, true, uint16_t, float, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// Sums can be negative, and the exact range of float reaches further than for 16u: 512 samples of
// -32768 give exactly -2^24.
OVK_API StatusCode ovkiSumWindow_16s32f_C1R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, int16_t, float, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_16s32f_C3R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, int16_t, float, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_16s32f_C4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, int16_t, float, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_16s32f_AC4R(const int16_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const int16_t* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kWordFirst, true, int16_t, float, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// With float input the order of the additions can show in the result: 16777216 + 1 + 1 stays
// 16777216 when added left to right, but adding the two ones first gives 16777218.
OVK_API StatusCode ovkiSumWindow_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kNoWordCheck, true, float, float, 1, 1>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kNoWordCheck, true, float, float, 3, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  return boxEntry<kNoWordCheck, true, float, float, 4, 4>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
OVK_API StatusCode ovkiSumWindow_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, ImageSize maskSize, BorderType border, const float* pBorderValue, uint8_t* pBuffer) {
  // The mode matches the 32f AC4 filter, not the three float sums above.
  return boxEntry<kWordFirst, true, float, float, 4, 3>(pSrc, srcStep, pDst, dstStep, roiSize, maskSize, border, pBorderValue, pBuffer);
}
// Makes the same call as the filter query, so equal arguments give the same size for both
// families. It stays a separate export so that callers can pair each family with its own query.
OVK_API StatusCode ovkiSumWindowGetBufferSize(ImageSize roiSize, ImageSize maskSize, DataTypeCode dataType, int numChannels, int* pBufferSize) {
  return bufferSize(roiSize, maskSize, dataType, numChannels, pBufferSize);
}

// Takes no border type, border value or work buffer. The window is read straight from memory
// around the source region, so the caller must make those neighbouring pixels readable; the anchor
// sets how the window lies around each output pixel.
OVK_API StatusCode ovkiFilterBox_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor) {
  // Goes to a separate function rather than boxEntry, so changes to the shared border path do not
  // reach the double filter.
  return filterBox64f(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor);
}

}  // extern "C"
