// Exported natural logarithm of float images: every row is one call of the
// signal library's single-precision vector logarithm (compiled into this
// library), whose values and warnings are the image function's. The first
// nonzero row status, from the top, is returned; the later rows are still
// computed.
#include <cstdint>

#include "ovki.h"
#include "ovks.h"

namespace ovk::image::point {
namespace {

template <int N>
StatusCode lnImage(const float* src, int srcStep, float* dst, int dstStep, ImageSize roi) {
  if (!src || !dst) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const bool inPlace = src == dst && srcStep == dstStep;
  StatusCode first = StatusOk;
  for (int y = 0; y < roi.height; ++y) {
    const float* s = reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(src) + static_cast<std::int64_t>(srcStep) * y);
    float* d = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(dst) + static_cast<std::int64_t>(dstStep) * y);
    const StatusCode st = inPlace ? ovksLn_32f_I(d, roi.width * N) : ovksLn_32f(s, d, roi.width * N);
    if (first == StatusOk) first = st;
  }
  return first;
}

}  // namespace
}  // namespace ovk::image::point

using ovk::image::point::lnImage;

extern "C" {

OVK_API StatusCode ovkiLn_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return lnImage<1>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLn_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize) { return lnImage<3>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiLn_32f_C1IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return lnImage<1>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize); }
OVK_API StatusCode ovkiLn_32f_C3IR(float* pSrcDst, int srcDstStep, ImageSize roiSize) { return lnImage<3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize); }

}  // extern "C"
