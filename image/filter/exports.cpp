// Exported general filter functions: the record's size query, Inits and
// mode, the bordered filters of every type and layout, and the plain 64f
// filter with its buffer size.
#include "image/filter/filter.h"
#include "image/filter/int_filter.h"
#include "image/filter/periphery.h"
#include "ovki.h"

using namespace ovk::image::filter;

extern "C" {

// Called first: it reports the bytes the caller must provide for the record and the work buffer.
// One of the three Inits then fills the record, ovkiFilterBorderSetMode may adjust it, and the
// typed filters read it through a const pointer. No filter is told the buffer's length;
// filterBorder works it out again from the record's kernel size and the ROI, so the buffer has to
// be sized for the same kernel, ROI, type and channel count.
OVK_API StatusCode ovkiFilterBorderGetSize(ImageSize kernelSize, ImageSize dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int numChannels, int* pSpecSize, int* pBufferSize) {
  return getSize(kernelSize, dstRoiSize, dataType, kernelType, numChannels, pSpecSize, pBufferSize);
}
// filterBorder takes the element type and channel count from its template arguments and does not
// compare them with the record, so dataType and numChannels have to match the entry called later.
// The record's rounding word affects integer outputs only: for 2.5, roundByWord gives 2 toward
// zero, 2 to nearest even and 3 away from zero.
OVK_API StatusCode ovkiFilterBorderInit_32f(const float* pKernel, ImageSize kernelSize, DataTypeCode dataType, int numChannels, RoundMode roundMode, FilterBorderSpec* pSpec) {
  return init32f(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec);
}
OVK_API StatusCode ovkiFilterBorderInit_16s(const int16_t* pKernel, ImageSize kernelSize, int divisor, DataTypeCode dataType, int numChannels, RoundMode roundMode, FilterBorderSpec* pSpec) {
  return init16s(pKernel, kernelSize, divisor, dataType, numChannels, roundMode, pSpec);
}
OVK_API StatusCode ovkiFilterBorderInit_64f(const double* pKernel, ImageSize kernelSize, DataTypeCode dataType, int numChannels, RoundMode roundMode, FilterBorderSpec* pSpec) {
  return init64f(pKernel, kernelSize, dataType, numChannels, roundMode, pSpec);
}
// filterBorder adds the record's offset to 8u and 16u sums before rounding and uses 0 for other
// types, so the offset leaves 32f and 64f results unchanged.
OVK_API StatusCode ovkiFilterBorderSetMode(AlgorithmHint hint, int offset, FilterBorderSpec* pSpec) {
  return setMode(hint, offset, pSpec);
}
OVK_API StatusCode ovkiFilterBorder_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint8_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkiFilterBorder_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint8_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
// Where filterBorder handles this layout, a piece counts as narrow below 9 pixels instead of 8.
OVK_API StatusCode ovkiFilterBorder_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint8_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkiFilterBorder_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkiFilterBorder_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkiFilterBorder_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const uint16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkiFilterBorder_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const int16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkiFilterBorder_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const int16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkiFilterBorder_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const int16_t* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorderInt<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
// Square kernels of 3, 5, 7, 9 or 11 taps a side try squareFilter first and fall back to the
// sliding window if it declines. From 16 taps wide, some outputs sum row tails right to left: with
// 20 taps and a 100x10 piece, reversedEnd gives 80, so columns 0 to 79 of rows 8 and 9 take taps
// 19 down to 16 last.
OVK_API StatusCode ovkiFilterBorder_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const float* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorder<float, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
// Pieces under 8 pixels are summed by narrowRows from the right end. With a 5x5 kernel, a 100x100
// ROI and no in-memory sides, rows 2 to 97 split into 2, 96 and 2 pixels, and only the outer two
// are narrow.
OVK_API StatusCode ovkiFilterBorder_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const float* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorder<float, 3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
// Unlike three channels, whole rows go to one kernel without splitting. An 11-tap-wide 2-D kernel
// adds taps 0 to 7 of every row before taps 8 to 10 of any.
OVK_API StatusCode ovkiFilterBorder_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const float* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorder<float, 4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
// Reads the record's pTaps64f and sums in double, where the other types read pFlippedTaps, so the
// record must hold double taps.
OVK_API StatusCode ovkiFilterBorder_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, BorderType border, const double* pBorderValue, const FilterBorderSpec* pSpec, uint8_t* pBuffer) {
  return filterBorder<double, 1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, border, pBorderValue, pSpec, pBuffer);
}
// Needs no record: kernel and anchor come with each call, whereas filterBorder fixes the anchor at
// (size - 1) / 2, which is 1 for a width of 4.
OVK_API StatusCode ovkiFilter_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize dstRoiSize, const double* pKernel, ImageSize kernelSize, ImagePoint anchor, uint8_t* pBuffer) {
  return filter64f(pSrc, srcStep, pDst, dstStep, dstRoiSize, pKernel, kernelSize, anchor, pBuffer);
}
// Takes only the destination width, so the size does not depend on the number of rows.
OVK_API StatusCode ovkiFilterGetBufSize_64f_C1R(ImageSize kernelSize, int dstWidth, int* pSize) {
  return filterGetBufSize64f(kernelSize, dstWidth, pSize);
}

// The ROI is given in source pixels; the final false is all that separates this from the column
// version.
OVK_API StatusCode ovkiDecimateFilterRow_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, DecimationFraction fraction) {
  return decimateFilter(pSrc, srcStep, srcRoiSize, pDst, dstStep, fraction, false);
}
OVK_API StatusCode ovkiDecimateFilterColumn_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, DecimationFraction fraction) {
  return decimateFilter(pSrc, srcStep, srcRoiSize, pDst, dstStep, fraction, true);
}
OVK_API StatusCode ovkiDeinterlaceFilterCAVT_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, uint16_t threshold, ImageSize roiSize) {
  return deinterlaceCavt(pSrc, srcStep, pDst, dstStep, threshold, roiSize);
}

}  // extern "C"
