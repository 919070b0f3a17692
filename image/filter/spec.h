// The general filter record: kernel size, taps stored reversed, rounding
// word and offset, built in caller memory at the pointer rounded up to 64.
// Sizes of the record and of the work buffer the filter calls need.
#ifndef OVK_IMAGE_FILTER_SPEC_H
#define OVK_IMAGE_FILTER_SPEC_H

#include <cstddef>
#include <cstdint>

#include "ovktypes.h"

struct FilterBorderSpec {
  std::int32_t kernelCode;
  std::int32_t kernelWidth;
  std::int32_t kernelHeight;
  std::int32_t scaleKind;
  std::int32_t scaleShift;
  std::int32_t scaleHalf;
  float scaleFactor;
  float scaleValue;
  std::int32_t divisor;
  std::int32_t pad0;
  double scaleValue64;
  std::int32_t scaleMask;
  float divisorFloat;
  std::int32_t roundWord;
  std::int32_t offset;
  float offsetFloat;
  std::int32_t pad1;
  const std::int16_t* pTaps16;
  const void* pFlippedTaps;
  const double* pTaps64f;
  const void* pTapPairs;
  const float* pPreparedTaps;
  std::int32_t tapPairsUsable;
  std::int32_t numChannels;
};
static_assert(offsetof(FilterBorderSpec, scaleValue64) == 40);
static_assert(offsetof(FilterBorderSpec, roundWord) == 56);
static_assert(offsetof(FilterBorderSpec, pTaps16) == 72);
static_assert(offsetof(FilterBorderSpec, numChannels) == 116);
static_assert(sizeof(FilterBorderSpec) <= 128);

namespace ovk::image::filter {

// Kinds of record.
enum KernelCode { kInt8u = 0, kInt16s = 1, kFloat8u = 3, kFloat16s = 4, kFloat16u = 5, kFloat32f = 6, kDouble64f = 7 };

inline FilterBorderSpec* specAt(void* p) {
  return reinterpret_cast<FilterBorderSpec*>((reinterpret_cast<std::uintptr_t>(p) + 63) & ~std::uintptr_t{63});
}
inline const FilterBorderSpec* specAt(const void* p) { return specAt(const_cast<void*>(p)); }

// Bytes of the border buffer (bordered bands, or the whole bordered ROI when
// the kernel is not smaller than the ROI).
std::int64_t bordersBytes(ImageSize kernel, ImageSize roi, DataTypeCode type, int channels);
// Bytes of the filter drivers' work area.
std::int64_t driverBytes(int kw, int kh, int width, DataTypeCode type, DataTypeCode taps, int channels);

// The tap type an Init builds (and the size query sizes) for a data type and
// a requested kernel type.
DataTypeCode effectiveTaps(ImageSize kernel, DataTypeCode type, DataTypeCode kernelType, int channels);

StatusCode getSize(ImageSize kernel, ImageSize roi, DataTypeCode type, DataTypeCode kernelType, int channels,
                   int* pSpecSize, int* pBufferSize);
StatusCode init32f(const float* taps, ImageSize kernel, DataTypeCode type, int channels, int roundMode, void* mem);
StatusCode init16s(const std::int16_t* taps, ImageSize kernel, int divisor, DataTypeCode type, int channels,
                   int roundMode, void* mem);
StatusCode init64f(const double* taps, ImageSize kernel, DataTypeCode type, int channels, int roundMode, void* mem);
StatusCode setMode(AlgorithmHint hint, int offset, void* spec);

StatusCode filter64f(const double* pSrc, int srcStep, double* pDst, int dstStep, ImageSize roi, const double* pKernel,
                     ImageSize kernel, ImagePoint anchor, std::uint8_t* pBuffer);
StatusCode filterGetBufSize64f(ImageSize kernel, int width, int* pSize);

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_SPEC_H
