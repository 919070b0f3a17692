// Template matching of a one-channel source with a smaller template:
// normalised cross-correlation and squared distance, full, same or valid
// result shape. Both plan power-of-two transform planes and result tiles
// (TemplateMatchPlan), lay the caller's work buffer out from its pointer as
// FFT spec, FFT init memory, work area, denominator plane, template plane
// and image plane, and run tile by tile through 2-D real FFTs; the valid
// mean-removed correlation of narrow results runs directly instead.
#ifndef OVK_IMAGE_NORM_MATCH_H
#define OVK_IMAGE_NORM_MATCH_H

#include <cstddef>
#include <cstdint>

#include "ovktypes.h"

namespace ovk {

struct TemplateMatchPlan {
  std::int32_t algType;
  std::int32_t srcType;
  std::int32_t dstType;
  std::int32_t srcWidth, srcHeight;
  std::int32_t tplWidth, tplHeight;
  std::int32_t fftWidth, fftHeight;
  std::int32_t resultWidth, resultHeight;
  std::int32_t tileWidth, tileHeight;
  std::int32_t orderX, orderY;
  std::int32_t specBytes;
  std::int32_t initBytes;
  std::int32_t workBytes;
  std::int32_t denomBytes;
  std::int32_t planeBytes;
};
static_assert(sizeof(TemplateMatchPlan) == 80 && offsetof(TemplateMatchPlan, planeBytes) == 76, "plan layout");

// Fill fields 8-20 from fields 1 and 4-7.
StatusCode owniCrossCorrNormGetSize(TemplateMatchPlan* plan);
StatusCode owniSqrDistanceNormGetSize(TemplateMatchPlan* plan);

StatusCode owniCrossCorrNorm_FullSame_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep, void* pDst,
                                              int dstStep, int scaleFactor, const TemplateMatchPlan* plan,
                                              std::uint8_t* pBuffer);
StatusCode owniCrossCorrNorm_Valid_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep, void* pDst,
                                           int dstStep, int scaleFactor, const TemplateMatchPlan* plan,
                                           std::uint8_t* pBuffer);
StatusCode owniSqrDistanceNorm_FullSame_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep,
                                                void* pDst, int dstStep, int scaleFactor,
                                                const TemplateMatchPlan* plan, std::uint8_t* pBuffer);
StatusCode owniSqrDistanceNorm_Valid_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep, void* pDst,
                                             int dstStep, int scaleFactor, const TemplateMatchPlan* plan,
                                             std::uint8_t* pBuffer);

// Direct valid-shape correlation coefficients (exact integer sums for 8u).
void owniCrossCorrValid_NormLevel_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl,
                                          int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep);
void owniCrossCorrValid_NormLevel_8u32f_C1R(const std::uint8_t* pSrc, int srcStep, ImageSize srcRoiSize,
                                            const std::uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst,
                                            int dstStep);
void owniCrossCorrValid_NormLevel_8u_C1R(const std::uint8_t* pSrc, int srcStep, ImageSize srcRoiSize,
                                         const std::uint8_t* pTpl, int tplStep, ImageSize tplRoiSize,
                                         std::uint8_t* pDst, int dstStep, float scale);

namespace match {

enum Kind { kCrossCorr, kSqrDist };

StatusCode compute(Kind kind, const void* pSrc, int srcStep, ImageSize srcRoi, const void* pTpl, int tplStep,
                   ImageSize tplRoi, void* pDst, int dstStep, int scaleFactor, AlgorithmWord algType,
                   std::uint8_t* pBuffer, int srcType, int dstType);
StatusCode bufferSize(Kind kind, ImageSize srcRoi, ImageSize tplRoi, AlgorithmWord algType, int* pBufferSize);

}  // namespace match

}  // namespace ovk

#endif
