// Exported volume border copies, bordered volume filters, volume medians
// and the integer-kernel volume filter.
#include "ovki.h"
#include "volume/filter/filter.h"
#include "volume/filter/int_filter.h"

using namespace ovk::volume::filter;

extern "C" {

// The int steps and offsets convert to 64 bits in the call and widen does the same for both
// extents, so the test that left plus the source width fits the destination width cannot wrap.
// With source width 4, left 2 and destination width 9, columns 2 to 5 are one copied run, columns
// 0 and 1 repeat source column 0, and columns 6 to 8 repeat source column 3.
OVK_API StatusCode ovkrCopyReplicateBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front) {
  // With Const false the null value is neither checked nor read, because the replicate map gives a
  // valid source index for every coordinate.
  return copyBorder<uint8_t, false>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, nullptr);
}
// The 64-bit variants go through the same checks. Steps are in bytes and must be at least 1, with
// each plane step no smaller than its row step, else StatusBadStep; a negative offset, or a source
// that does not fit at its offset, is StatusBadSize.
OVK_API StatusCode ovkrCopyReplicateBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front) {
  return copyBorder<uint8_t, false>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, nullptr);
}
// pValue points to the one voxel value used outside the placed source. It is tested after extents,
// steps and offset signs but before the fit: a null value with a zero extent reports
// StatusBadSize, while a null value with too small a destination reports StatusNullPointer.
OVK_API StatusCode ovkrCopyConstBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const uint8_t* pValue) {
  return copyBorder<uint8_t, true>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, pValue);
}
// Rows whose y or z falls outside the placed source are filled without reading the source. With
// source depth 2 at front 1 in a destination of depth 4, planes 0 and 3 hold nothing but the
// value.
OVK_API StatusCode ovkrCopyConstBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const uint8_t* pValue) {
  return copyBorder<uint8_t, true>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, pValue);
}
// Offsets count voxels while steps count bytes: with 2-byte voxels, left = 3 puts the first source
// voxel of a row 6 bytes into the destination row.
OVK_API StatusCode ovkrCopyReplicateBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front) {
  return copyBorder<int16_t, false>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, nullptr);
}
OVK_API StatusCode ovkrCopyReplicateBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front) {
  return copyBorder<int16_t, false>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, nullptr);
}
OVK_API StatusCode ovkrCopyConstBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const int16_t* pValue) {
  return copyBorder<int16_t, true>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, pValue);
}
OVK_API StatusCode ovkrCopyConstBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, int16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const int16_t* pValue) {
  return copyBorder<int16_t, true>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, pValue);
}
// Runs are moved with memcpy, so source and destination must not overlap; this call cannot shift a
// volume within its own memory.
OVK_API StatusCode ovkrCopyReplicateBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front) {
  return copyBorder<uint16_t, false>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, nullptr);
}
OVK_API StatusCode ovkrCopyReplicateBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front) {
  return copyBorder<uint16_t, false>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, nullptr);
}
// Equal extents with zero offsets pass the fit test and leave no border voxel, yet pValue must
// still be non-null.
OVK_API StatusCode ovkrCopyConstBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const uint16_t* pValue) {
  return copyBorder<uint16_t, true>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, pValue);
}
OVK_API StatusCode ovkrCopyConstBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const uint16_t* pValue) {
  return copyBorder<uint16_t, true>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, pValue);
}
// Steps need not be multiples of the 4-byte voxel, since rows are addressed in bytes and voxels
// are copied with memcpy.
OVK_API StatusCode ovkrCopyReplicateBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front) {
  return copyBorder<float, false>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, nullptr);
}
OVK_API StatusCode ovkrCopyReplicateBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front) {
  return copyBorder<float, false>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, nullptr);
}
OVK_API StatusCode ovkrCopyConstBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const float* pValue) {
  return copyBorder<float, true>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, pValue);
}
OVK_API StatusCode ovkrCopyConstBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, float* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const float* pValue) {
  return copyBorder<float, true>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, pValue);
}
OVK_API StatusCode ovkrCopyReplicateBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front) {
  return copyBorder<double, false>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, nullptr);
}
OVK_API StatusCode ovkrCopyReplicateBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front) {
  return copyBorder<double, false>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, nullptr);
}
// The value is read again for each border voxel while the destination is being written, so pValue
// must point outside the destination.
OVK_API StatusCode ovkrCopyConstBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, VolumeSize srcVolume, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstVolume, int top, int left, int front, const double* pValue) {
  return copyBorder<double, true>(pSrc, srcPlaneStep, srcRowStep, widen(srcVolume), pDst, dstPlaneStep, dstRowStep, widen(dstVolume), top, left, front, pValue);
}
OVK_API StatusCode ovkrCopyConstBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, VolumeSizeL srcVolume, double* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstVolume, int64_t top, int64_t left, int64_t front, const double* pValue) {
  return copyBorder<double, true>(pSrc, srcPlaneStep, srcRowStep, srcVolume, pDst, dstPlaneStep, dstRowStep, dstVolume, top, left, front, pValue);
}
// Sizes for a 3 x 3 x 3 kernel of 16s taps on 8u data and a 10 x 10 x 10 region: the record is 80
// + 27 * 2 = 134 bytes. The buffer is 1728 bytes for a padded 12 x 12 x 12 copy, plus 32 for
// alignment, plus 27 offsets of 8 bytes rounded up to 256, 2016 in total.
OVK_API StatusCode ovkrFilterBorderGetSize(VolumeSize kernelSize, VolumeSize dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int numChannels, int* pSpecSize, int* pBufferSize) {
  // The caller's pointers must be tested here, because filterGetSize is handed the addresses of
  // the two locals and could not notice a null output.
  if (!pSpecSize || !pBufferSize) return StatusNullPointer;
  int64_t s = 0, b = 0;
  const StatusCode st = filterGetSize(widen(kernelSize), widen(dstRoiSize), dataType, kernelType, numChannels, &s, &b);
  // On an error status, or when either size exceeds 2147483647, neither output is written.
  return narrow(st, s, b, pSpecSize, pBufferSize);
}
// No narrowing is needed, so filterGetSize tests and fills the caller's pointers itself, writing
// both only after every check has passed.
OVK_API StatusCode ovkrFilterBorderGetSize_L(VolumeSizeL kernelSize, VolumeSizeL dstRoiSize, DataTypeCode dataType, DataTypeCode kernelType, int numChannels, int64_t* pSpecSize, int64_t* pBufferSize) {
  return filterGetSize(kernelSize, dstRoiSize, dataType, kernelType, numChannels, pSpecSize, pBufferSize);
}
// The taps are copied behind the record's 80 fixed bytes, so pSpec needs the size reported by
// ovkrFilterBorderGetSize and pKernel may be released afterwards. The tap sum also picks the later
// arithmetic: for 8u data a sum above 8421504, and for 16s data a sum of 65536 or more, sets the
// flag that makes the filter scale in double precision. A divisor of 0 is StatusZeroDivisor.
OVK_API StatusCode ovkrFilterBorderInit_16s(const int16_t* pKernel, VolumeSize kernelSize, int divisor, DataTypeCode dataType, int numChannels, uint8_t* pSpec) {
  return filterInit(pKernel, widen(kernelSize), divisor, dataType, numChannels, pSpec);
}
OVK_API StatusCode ovkrFilterBorderInit_16s_L(const int16_t* pKernel, VolumeSizeL kernelSize, int divisor, DataTypeCode dataType, int numChannels, uint8_t* pSpec) {
  return filterInit(pKernel, kernelSize, divisor, dataType, numChannels, pSpec);
}
OVK_API StatusCode ovkrFilterBorderInit_32f(const float* pKernel, VolumeSize kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec) {
  // The divisor is read only for int16 taps, so the 1 has no effect on the result; any scaling has
  // to be in the float taps themselves.
  return filterInit(pKernel, widen(kernelSize), 1, dataType, numChannels, pSpec);
}
OVK_API StatusCode ovkrFilterBorderInit_32f_L(const float* pKernel, VolumeSizeL kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec) {
  return filterInit(pKernel, kernelSize, 1, dataType, numChannels, pSpec);
}
// Double taps pair only with Type64f data, anything else being StatusBadDataType, and the
// resulting record is accepted only by the 64f filter calls.
OVK_API StatusCode ovkrFilterBorderInit_64f(const double* pKernel, VolumeSize kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec) {
  return filterInit(pKernel, widen(kernelSize), 1, dataType, numChannels, pSpec);
}
OVK_API StatusCode ovkrFilterBorderInit_64f_L(const double* pKernel, VolumeSizeL kernelSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec) {
  return filterInit(pKernel, kernelSize, 1, dataType, numChannels, pSpec);
}
// The low four bits of borderType choose the border kind and the side bits declare which
// neighbours outside the region are real memory. pBorderValue is needed only for the constant
// kind. The record must come from an Init for 8u data, with either int16 or float taps, else the
// call returns StatusSpecMismatch.
OVK_API StatusCode ovkrFilterBorder_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, widen(dstRoiSize), borderType, pBorderValue, pSpec, pBuffer);
}
// A kernel extent of 1 makes both sides of its axis count as readable, since no window leaves the
// region there. An extent of 2 does so for the high side only, because its window is p - 1 .. p.
OVK_API StatusCode ovkrFilterBorder_8u_C1V_L(const uint8_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, uint8_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// Even kernels reach further to the low side: width 4 has anchor (4 - 1) / 2 = 1, so output column
// p reads columns p - 2 to p + 1, and two columns on the left but one on the right need a border.
OVK_API StatusCode ovkrFilterBorder_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const int16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, widen(dstRoiSize), borderType, pBorderValue, pSpec, pBuffer);
}
// With a 3 x 3 x 3 kernel, a 10 x 10 x 10 region and no readable side, six one-voxel-thick slabs
// are filtered from padded copies and the inner 8 x 8 x 8 block straight from the source. Output
// is thus written while later windows still read the source, so the two volumes must not overlap.
OVK_API StatusCode ovkrFilterBorder_16s_C1V_L(const int16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, int16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const int16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// With int16 taps, 16u data takes the double-precision scaling whatever the tap sum. Under the
// default rounding mode ties go to even: a sum of 5 with divisor 2 gives 2, and a sum of 7 gives
// 4.
OVK_API StatusCode ovkrFilterBorder_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, widen(dstRoiSize), borderType, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkrFilterBorder_16u_C1V_L(const uint16_t* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, uint16_t* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const uint16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// Only a record from the float-tap Init with Type32f data is accepted. The result is stored as
// accumulated, with no rounding to integer and no saturation.
OVK_API StatusCode ovkrFilterBorder_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, widen(dstRoiSize), borderType, pBorderValue, pSpec, pBuffer);
}
// One axis on which the kernel is not smaller than the region is enough to switch to a single
// padded copy: a 5 x 5 x 5 kernel on a 5 x 5 x 5 region builds one 9 x 9 x 9 block in pBuffer.
OVK_API StatusCode ovkrFilterBorder_32f_C1V_L(const float* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, float* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// pBuffer may have any alignment: it is rounded up to 32 bytes inside, which the 32 extra bytes in
// the reported size pay for.
OVK_API StatusCode ovkrFilterBorder_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, widen(dstRoiSize), borderType, pBorderValue, pSpec, pBuffer);
}
// The record is only read while the buffer is overwritten, so simultaneous calls can share pSpec
// but each needs its own pBuffer.
OVK_API StatusCode ovkrFilterBorder_64f_C1V_L(const double* pSrc, int64_t srcPlaneStep, int64_t srcRowStep, double* pDst, int64_t dstPlaneStep, int64_t dstRowStep, VolumeSizeL dstRoiSize, BorderType borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterBorder(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// medianGetSize takes 32-bit extents and does its own widening and range check, so nothing is
// converted here. The record size is a constant 80, as there are no taps. Oddness is tested before
// sign, so a mask extent of 0 is StatusBadMaskSize here but StatusBadSize in ovkrFilterMedianInit.
OVK_API StatusCode ovkrFilterMedianGetSize(VolumeSize maskSize, VolumeSize dstRoiSize, DataTypeCode dataType, int numChannels, int* pSpecSize, int* pBufferSize) {
  return medianGetSize(maskSize, dstRoiSize, dataType, numChannels, pSpecSize, pBufferSize);
}
// Only the mask extents, anchors and a type id from 8 to 12 are stored. Filter records use 0 to 7
// in the same leading field, so handing one kind of record to the other kind of call gives
// StatusSpecMismatch.
OVK_API StatusCode ovkrFilterMedianInit(VolumeSize maskSize, DataTypeCode dataType, int numChannels, uint8_t* pSpec) {
  return medianInit(maskSize, dataType, numChannels, pSpec);
}
// A 3 x 3 x 3 mask gathers 27 voxels, pads them with five values of 255 to reach 32, sorts, and
// takes position 13, the 14th smallest. Padding with the type's largest value keeps the real
// voxels' ranks unchanged.
OVK_API StatusCode ovkrFilterMedian_8u_C1V(const uint8_t* pSrc, int srcPlaneStep, int srcRowStep, uint8_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint8_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterMedian(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// Columns are sorted 16 at a time. For a region width of 20 the second pass has 4 real lanes; the
// other 12 are zeros whose results are not stored.
OVK_API StatusCode ovkrFilterMedian_16u_C1V(const uint16_t* pSrc, int srcPlaneStep, int srcRowStep, uint16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const uint16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterMedian(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
OVK_API StatusCode ovkrFilterMedian_16s_C1V(const int16_t* pSrc, int srcPlaneStep, int srcRowStep, int16_t* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const int16_t* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterMedian(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// NaN voxels have no place in the order: a compare-exchange that meets one stores its second
// operand in both outputs, so the median of such a window can depend on where the NaN sits.
OVK_API StatusCode ovkrFilterMedian_32f_C1V(const float* pSrc, int srcPlaneStep, int srcRowStep, float* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const float* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterMedian(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}
// The voxel type comes from the function called and the mask from the record, so pBuffer must be
// sized for Type64f. With a 3 x 3 x 3 mask the sort part alone is 256 * 32 * 8 = 65536 bytes.
OVK_API StatusCode ovkrFilterMedian_64f_C1V(const double* pSrc, int srcPlaneStep, int srcRowStep, double* pDst, int dstPlaneStep, int dstRowStep, VolumeSize dstRoiSize, BorderType borderType, const double* pBorderValue, const uint8_t* pSpec, uint8_t* pBuffer) {
  return filterMedian(pSrc, srcPlaneStep, srcRowStep, pDst, dstPlaneStep, dstRowStep, dstRoiSize, borderType, pBorderValue, pSpec, pBuffer);
}

}  // extern "C"

// Integer-kernel volume filter.

extern "C" {

// There is no record to size for this filter, because kernel, anchor and divisor are passed again
// with each ovkrFilter call.
OVK_API StatusCode ovkrFilterGetBufSize(VolumeSize dstVolume, VolumeSize kernelVolume, int nChannels, int* pBufferSize) {
  return intk::getBufSize(dstVolume, kernelVolume, nChannels, pBufferSize);
}
// The row step comes before the plane step here, the reverse of the bordered filters above. Both
// are int, so a swapped pair compiles silently. The taps are int32, not int16.
OVK_API StatusCode ovkrFilter_16s_C1V(const int16_t* pSrc, int srcStep, int srcPlaneStep, int16_t* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int divisor, uint8_t* pBuffer) {
  // One contiguous volume is given as a base address and a byte step between planes, with a null
  // plane table.
  const intk::Planes16 s{reinterpret_cast<const uint8_t*>(pSrc), nullptr, srcPlaneStep};
  const intk::Planes16 d{reinterpret_cast<const uint8_t*>(pDst), nullptr, dstPlaneStep};
  return intk::filter16s(s, srcStep, d, dstStep, dstVolume, pKernel, kernelVolume, anchor, divisor, pBuffer);
}
// Each plane has its own pointer, so planes may lie anywhere in memory, but all planes of a volume
// share one row step.
OVK_API StatusCode ovkrFilter_16s_C1PV(const int16_t* const pSrc[], int srcStep, int16_t* const pDst[], int dstStep, VolumeSize dstVolume, const int32_t* pKernel, VolumeSize kernelVolume, VolumePoint anchor, int divisor, uint8_t* pBuffer) {
  const auto* sa = reinterpret_cast<const uint8_t* const*>(pSrc);
  const auto* da = reinterpret_cast<const uint8_t* const*>(pDst);
  // The plane table fills the second field and the plane step is 0, as no single step links the
  // planes. The first field repeats the table's address, so a null pSrc array leaves it null just
  // as a null volume pointer does in the C1V call.
  const intk::Planes16 s{reinterpret_cast<const uint8_t*>(sa), sa, 0};
  const intk::Planes16 d{reinterpret_cast<const uint8_t*>(da), da, 0};
  return intk::filter16s(s, srcStep, d, dstStep, dstVolume, pKernel, kernelVolume, anchor, divisor, pBuffer);
}

}  // extern "C"
