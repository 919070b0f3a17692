// Exported normalised cross-correlation and squared-distance template
// matching with their buffer-size queries.
#include "image/norm/match.h"
#include "ovki.h"

using ovk::match::compute;
using ovk::match::kCrossCorr;
using ovk::match::kSqrDist;

extern "C" {

// Passes the caller's arguments on in their own order with three things added: the kind of match
// in front, a scale factor of 0 after dstStep, and the source and destination type tags at the
// end. Nothing is checked here, and the status of compute is returned unchanged.
OVK_API StatusCode ovkiCrossCorrNorm_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kCrossCorr, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer, Type32f, Type32f); }
// The two tags must agree with the pointer types of the signature: Type8u for pSrc and pTpl,
// Type32f for pDst. A new variant has to change both together.
OVK_API StatusCode ovkiCrossCorrNorm_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kCrossCorr, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer, Type8u, Type32f); }
OVK_API StatusCode ovkiCrossCorrNorm_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint16_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kCrossCorr, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer, Type16u, Type32f); }
// An 8u destination takes the caller's scaleFactor where the float variants pass 0, and Type8u
// stands for both source and destination.
OVK_API StatusCode ovkiCrossCorrNorm_8u_C1RSfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, uint8_t* pDst, int dstStep, int scaleFactor, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kCrossCorr, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, scaleFactor, algType, pBuffer, Type8u, Type8u); }
// The query takes the sizes and algType but no data type, so one answer has to serve all four
// kCrossCorr variants above. Pass it the same sizes and algType as the later call.
OVK_API StatusCode ovkiCrossCorrNormGetBufferSize(ImageSize srcRoiSize, ImageSize tplRoiSize, AlgorithmWord algType, int* pBufferSize) { return ovk::match::bufferSize(kCrossCorr, srcRoiSize, tplRoiSize, algType, pBufferSize); }
// Differs from the 32f cross-correlation entry only in kSqrDist; an argument added to compute must
// be added to both groups.
OVK_API StatusCode ovkiSqrDistanceNorm_32f_C1R(const float* pSrc, int srcStep, ImageSize srcRoiSize, const float* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kSqrDist, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer, Type32f, Type32f); }
OVK_API StatusCode ovkiSqrDistanceNorm_8u32f_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kSqrDist, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer, Type8u, Type32f); }
OVK_API StatusCode ovkiSqrDistanceNorm_16u32f_C1R(const uint16_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint16_t* pTpl, int tplStep, ImageSize tplRoiSize, float* pDst, int dstStep, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kSqrDist, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, 0, algType, pBuffer, Type16u, Type32f); }
// As in the 8u correlation entry, scaleFactor comes from the caller and sits between dstStep and
// algType.
OVK_API StatusCode ovkiSqrDistanceNorm_8u_C1RSfs(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, const uint8_t* pTpl, int tplStep, ImageSize tplRoiSize, uint8_t* pDst, int dstStep, int scaleFactor, AlgorithmWord algType, uint8_t* pBuffer) { return compute(kSqrDist, pSrc, srcStep, srcRoiSize, pTpl, tplStep, tplRoiSize, pDst, dstStep, scaleFactor, algType, pBuffer, Type8u, Type8u); }
// Asks with kSqrDist, so its result belongs to the squared-distance entries and not to the
// correlation ones.
OVK_API StatusCode ovkiSqrDistanceNormGetBufferSize(ImageSize srcRoiSize, ImageSize tplRoiSize, AlgorithmWord algType, int* pBufferSize) { return ovk::match::bufferSize(kSqrDist, srcRoiSize, tplRoiSize, algType, pBufferSize); }

}  // extern "C"
