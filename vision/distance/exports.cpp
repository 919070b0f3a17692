// Distance-transform mask queries and the float chamfer transforms.
#include <climits>
#include <cstdint>

#include "ovkcv.h"
#include "vision/distance/chamfer32f.h"
#include "vision/distance/chamfer_int.h"
#include "vision/distance/euclid.h"
#include "vision/distance/fastmarch.h"

namespace ovk::vision::distance {
namespace {

// Standard weights per kernel size (3, 5) and norm (Inf, L1, L2).
constexpr std::int32_t kMask32s[2][3][3] = {{{1, 1, 0}, {1, 2, 0}, {2, 3, 0}}, {{1, 1, 2}, {1, 2, 3}, {5, 7, 11}}};
// Indexed [kernel 3 or 5][norm][weight]. The 0.0f that ends each 3x3 row only pads the shared
// array shape, and getMask does not copy it.
constexpr float kMask32f[2][3][3] = {{{1.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {0.955f, 1.3693f, 0.0f}},
                                     {{1.0f, 1.0f, 2.0f}, {1.0f, 2.0f, 3.0f}, {1.0f, 1.4f, 2.1969f}}};

// T is deduced from both pMetrics and the table, so an int32 table cannot be paired with a float
// output. Nothing is written to pMetrics unless every check passes.
template <class T>
StatusCode getMask(int kernelSize, int norm, T* pMetrics, const T (&table)[2][3][3]) {
  if (pMetrics == nullptr) return StatusNullPointer;
  if (kernelSize != 3 && kernelSize != 5) return StatusBadSize;
  // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, which is above
  // 2. It must come before norm is used as a table index.
  if (static_cast<std::uint32_t>(norm) > 2) return StatusBadArgument;
  const int k = kernelSize == 3 ? 0 : 1;
  // Writes two weights for size 3 and three for size 5, so a two-element array is enough for a 3x3
  // query.
  for (int i = 0; i < (k ? 3 : 2); ++i) pMetrics[i] = table[k][norm][i];
  return StatusOk;
}

// Splits a decimal code into size and norm: 52 gives size 5 and norm 2, hence 1.0, 1.4, 2.1969.
// The size and the pointer are left for getMask to check.
StatusCode getMaskCode(int maskCode, float* pMetrics) {
  const int norm = maskCode % 10;
  // Runs before the null check in getMask, so a bad last digit with a null pMetrics returns
  // StatusBadArgument. For a negative code the remainder is zero or negative: -1 is refused here,
  // while -10 passes with norm 0 and fails in getMask as size -1.
  if (static_cast<std::uint32_t>(norm) > 2) return StatusBadArgument;
  return getMask(maskCode / 10, norm, pMetrics, kMask32f);
}

template <int kSize>
StatusCode transform32f(const std::uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi,
                        const float* pMetrics) {
  if (pSrc == nullptr || pDst == nullptr || pMetrics == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  // Steps are in bytes. The product is taken in 64 bits because 4 * width passes the int range
  // from a width of 2^29 on. As the width is at least 1 by now, zero and negative steps are
  // refused too.
  if (srcStep < roi.width || dstStep < 4 * std::int64_t{roi.width}) return StatusBadStep;
  if (dstStep % 4 != 0) return StatusStepNotElementMultiple;
  // Written as !(x > 0) so that a NaN weight is refused along with zero and negative ones.
  // pMetrics[2] is read only when kSize is 5, so 3x3 callers may pass two weights.
  if (!(pMetrics[0] > 0.0f) || !(pMetrics[1] > 0.0f) || (kSize == 5 && !(pMetrics[2] > 0.0f)))
    return StatusSingularCoefficients;
  const Plane p{pSrc, srcStep, reinterpret_cast<std::uint8_t*>(pDst), dstStep, roi.width, roi.height};
  if constexpr (kSize == 3) chamfer3x3(p, pMetrics[0], pMetrics[1]);
  else chamfer5x5(p, pMetrics[0], pMetrics[1], pMetrics[2]);
  return StatusOk;
}

// Integer outputs (8u, 16u) with int32 weights.
template <int kSize, class T>
StatusCode transformInt(const std::uint8_t* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi,
                        const std::int32_t* pMetrics) {
  if (pSrc == nullptr || pDst == nullptr || pMetrics == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < roi.width || dstStep < std::int64_t{roi.width} * std::int64_t(sizeof(T))) return StatusBadStep;
  if (dstStep % std::int64_t(sizeof(T)) != 0) return StatusStepNotElementMultiple;
  // Weights must be positive because clampWeight converts them to unsigned, where a negative one
  // would turn into a huge value. The third is read only for 5x5.
  if (pMetrics[0] <= 0 || pMetrics[1] <= 0 || (kSize == 5 && pMetrics[2] <= 0)) return StatusSingularCoefficients;
  const IntPlane<T> p{pSrc, srcStep, reinterpret_cast<std::uint8_t*>(pDst), dstStep, roi.width, roi.height};
  // The int32 weights widen to int64 parameters here, so sums such as 2 * b inside the transforms
  // cannot overflow.
  if constexpr (kSize == 3) chamfer3x3Int(p, pMetrics[0], pMetrics[1]);
  else chamfer5x5Int(p, pMetrics[0], pMetrics[1], pMetrics[2]);
  return StatusOk;
}

// Squares of distances are 32-bit products, exact up to 65535^2: longer
// sides are refused.
constexpr int kMaxEuclidSide = 65536;

// With sides up to 65536 the largest result is 80 * 65536 + 84 = 5242964, well inside int. A 5 x 3
// image needs 52 * 8 + 28 * 3 + 84 = 584 bytes.
StatusCode euclidBuffer(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || roi.width > kMaxEuclidSide || roi.height > kMaxEuclidSide)
    return StatusBadSize;
  *pSize = euclidBufferSize(roi.width, roi.height);
  return StatusOk;
}

// The buffer's length cannot be checked here: it must hold at least what euclidBuffer reports for
// the same roi. It needs no alignment, since euclidTransform rounds the pointer up to 32 bytes
// within the slack.
StatusCode euclid(const std::uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi,
                  std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  // Same limits as in euclidBuffer, so a roi accepted here also has a buffer size to query.
  if (roi.width < 1 || roi.height < 1 || roi.width > kMaxEuclidSide || roi.height > kMaxEuclidSide)
    return StatusBadSize;
  if (srcStep < roi.width || dstStep < 4 * std::int64_t{roi.width}) return StatusBadStep;
  if (dstStep % 4 != 0) return StatusStepNotElementMultiple;
  euclidTransform(pSrc, srcStep, reinterpret_cast<std::uint8_t*>(pDst), dstStep, roi.width, roi.height, pBuffer);
  return StatusOk;
}

// Images whose work buffer would pass 2^31 - 1 bytes are refused: a size
// wrapped to int32 would undersize the buffer.
bool fastMarchTooLarge(ImageSize roi) { return fastMarchBufferSize(roi.width, roi.height) > INT32_MAX; }

StatusCode fastMarchBuffer(ImageSize roi, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  // The positive-size tests come first, so the size formula is evaluated only for real dimensions.
  // Passing the last test makes the cast to int below lossless.
  if (roi.width < 1 || roi.height < 1 || fastMarchTooLarge(roi)) return StatusBadSize;
  *pSize = int(fastMarchBufferSize(roi.width, roi.height));
  return StatusOk;
}

StatusCode fastMarch(const std::uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roi, float radius,
                     std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || fastMarchTooLarge(roi)) return StatusBadSize;
  if (srcStep < roi.width || dstStep < 4 * std::int64_t{roi.width}) return StatusBadStep;
  if (dstStep % 4 != 0) return StatusStepNotElementMultiple;
  // A radius of zero is accepted.
  if (radius < 0.0f) return StatusBadArgument;
  // The temporary FastMarch lives until the end of the full expression, so run() finishes before
  // it is destroyed.
  FastMarch(pSrc, srcStep, reinterpret_cast<std::uint8_t*>(pDst), dstStep, roi.width, roi.height, radius, pBuffer)
      .run();
  return StatusOk;
}

}  // namespace
}  // namespace ovk::vision::distance

using namespace ovk::vision::distance;

extern "C" {

// The norm converts implicitly to the int that indexes the table, so the enumerator values must
// keep the table's order.
OVK_API StatusCode ovkiGetDistanceTransformMask_32s(int kerSize, DistanceNorm norm, int32_t* pMetrics) { return getMask(kerSize, norm, pMetrics, kMask32s); }
OVK_API StatusCode ovkiGetDistanceTransformMask_32f(int kerSize, DistanceNorm norm, float* pMetrics) { return getMask(kerSize, norm, pMetrics, kMask32f); }
OVK_API StatusCode ovkiGetDistanceTransformMask(int maskType, float* pMetrics) { return getMaskCode(maskType, pMetrics); }
OVK_API StatusCode ovkiDistanceTransform_3x3_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* pMetrics) { return transform32f<3>(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics); }
OVK_API StatusCode ovkiDistanceTransform_5x5_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, const float* pMetrics) { return transform32f<5>(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics); }

// The type of pDst selects T and with it the cap: 255 here, 65535 for the 8u16u variants.
OVK_API StatusCode ovkiDistanceTransform_3x3_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics) { return transformInt<3>(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics); }
OVK_API StatusCode ovkiDistanceTransform_5x5_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics) { return transformInt<5>(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics); }
// In place: one pointer and one step serve as both source and destination. This relies on T being
// 8 bits wide, so that each pixel's result lands on its own source byte.
OVK_API StatusCode ovkiDistanceTransform_3x3_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int32_t* pMetrics) { return transformInt<3>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pMetrics); }
OVK_API StatusCode ovkiDistanceTransform_5x5_8u_C1IR(uint8_t* pSrcDst, int srcDstStep, ImageSize roiSize, const int32_t* pMetrics) { return transformInt<5>(pSrcDst, srcDstStep, pSrcDst, srcDstStep, roiSize, pMetrics); }
// dstStep still counts bytes, so it must be even and at least 2 * width.
OVK_API StatusCode ovkiDistanceTransform_3x3_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics) { return transformInt<3>(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics); }
OVK_API StatusCode ovkiDistanceTransform_5x5_8u16u_C1R(const uint8_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize, const int32_t* pMetrics) { return transformInt<5>(pSrc, srcStep, pDst, dstStep, roiSize, pMetrics); }

OVK_API StatusCode ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R(ImageSize roiSize, int* pBufferSize) { return euclidBuffer(roiSize, pBufferSize); }
// pBuffer is sized by the query above, called with the same roiSize.
OVK_API StatusCode ovkiTrueDistanceTransform_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, uint8_t* pBuffer) { return euclid(pSrc, srcStep, pDst, dstStep, roiSize, pBuffer); }
OVK_API StatusCode ovkiFastMarchingGetBufferSize_8u32f_C1R(ImageSize roiSize, int* pBufferSize) { return fastMarchBuffer(roiSize, pBufferSize); }
OVK_API StatusCode ovkiFastMarching_8u32f_C1R(const uint8_t* pSrc, int srcStep, float* pDst, int dstStep, ImageSize roiSize, float radius, uint8_t* pBuffer) { return fastMarch(pSrc, srcStep, pDst, dstStep, roiSize, radius, pBuffer); }

}  // extern "C"
