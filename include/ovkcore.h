/* libovkcore: aligned memory, processor features, cache sizes and
 * floating-point modes, shared by every library of the family. */
#ifndef OVKCORE_H
#define OVKCORE_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Memory: blocks aligned to 64 bytes. A count below 1, or one that cannot be
 * provided (alignment slack included), gives null. ovkFree(NULL) does nothing. */
OVK_API void* ovkMalloc(int32_t length);
OVK_API void* ovkMalloc_L(int64_t length);
OVK_API void ovkFree(void* ptr);

/* Rounds ptr up to the next multiple of alignBytes (values below 2 leave it). */
OVK_API void* ovkAlignPtr(void* ptr, int32_t alignBytes);

/* Largest cache of the processor, and the cache-line size, in bytes. */
OVK_API StatusCode ovkGetMaxCacheSizeB(int32_t* pSizeByte);
OVK_API StatusCode ovk_get_cache_line_size(int32_t* pLineBytes);

/* Processor features. ownGetFeature answers nonzero when every bit of the mask
 * is present (and 0 for an empty mask). */
#define OVK_FEATURE_CRC32 0x80ull           /* CRC32 instruction */
#define OVK_FEATURE_CLMUL 0x800ull          /* carry-less multiply */
#define OVK_FEATURE_F16C 0x4000ull          /* half-precision conversion */
#define OVK_FEATURE_VNNI 0x8000000ull       /* byte and word dot products */
#define OVK_FEATURE_AVX512 0x20000000ull    /* 512-bit vectors with fused multiply-add */
#define OVK_FEATURE_NEWLEVEL 0x400000000ull /* the newer instruction-set level */
#define OVK_FEATURE_FP16 0x1000000000ull    /* native half-precision arithmetic */
#define OVK_FEATURE_VPCLMUL 0x1000000000000ull /* carry-less multiply on 256-bit vectors */
OVK_API int ownGetFeature(uint64_t featureMask);

/* Flush-to-zero and denormals-are-zero of the calling thread's SIMD unit.
 * ovkSetFlushToZero stores the previous setting (0 or 1) through pUMask when
 * it is not null. */
OVK_API StatusCode ovkSetFlushToZero(int value, uint32_t* pUMask);
OVK_API StatusCode ovkSetDenormAreZeros(int value);

/* Test support: features in the mask are reported absent from now on (0
 * reports every present feature again); returns the previous mask. */
OVK_API uint64_t ovkCoreMaskFeatures(uint64_t hiddenMask);
/* Test support: features in the mask are reported present from now on, so
 * that the kernels chosen by a feature this processor lacks can be run (0
 * reports the processor's own answer again; a masked feature stays hidden);
 * returns the previous mask. */
OVK_API uint64_t ovkCoreForceFeatures(uint64_t forcedMask);
/* Test support: makes ovkGetMaxCacheSizeB answer with this size and status
 * (enable 0 goes back to the processor's answer). */
OVK_API void ovkCoreOverrideCacheSize(int enable, int32_t sizeByte, StatusCode status);

#ifdef __cplusplus
}
#endif

#endif /* OVKCORE_H */
