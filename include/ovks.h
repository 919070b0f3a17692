/* libovksd1: signal processing. */
#ifndef OVKS_H
#define OVKS_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovksGetLibVersion(void);

/* Vector allocation: 64-byte-aligned blocks of len elements, null for a length
 * below 1 or one whose byte count does not fit (int32 for the plain forms,
 * uint64 for the _L forms). Release with ovksFree. */
OVK_API uint8_t* ovksMalloc_8u(int len);
OVK_API int8_t* ovksMalloc_8s(int len);
OVK_API uint16_t* ovksMalloc_16u(int len);
OVK_API int16_t* ovksMalloc_16s(int len);
OVK_API Complex8s* ovksMalloc_8sc(int len);
OVK_API uint32_t* ovksMalloc_32u(int len);
OVK_API int32_t* ovksMalloc_32s(int len);
OVK_API float* ovksMalloc_32f(int len);
OVK_API Complex16s* ovksMalloc_16sc(int len);
OVK_API int64_t* ovksMalloc_64s(int len);
OVK_API double* ovksMalloc_64f(int len);
OVK_API Complex32s* ovksMalloc_32sc(int len);
OVK_API Complex32f* ovksMalloc_32fc(int len);
OVK_API Complex64s* ovksMalloc_64sc(int len);
OVK_API Complex64f* ovksMalloc_64fc(int len);
OVK_API uint8_t* ovksMalloc_8u_L(int64_t len);
OVK_API int8_t* ovksMalloc_8s_L(int64_t len);
OVK_API uint16_t* ovksMalloc_16u_L(int64_t len);
OVK_API int16_t* ovksMalloc_16s_L(int64_t len);
OVK_API Complex8s* ovksMalloc_8sc_L(int64_t len);
OVK_API uint32_t* ovksMalloc_32u_L(int64_t len);
OVK_API int32_t* ovksMalloc_32s_L(int64_t len);
OVK_API float* ovksMalloc_32f_L(int64_t len);
OVK_API Complex16s* ovksMalloc_16sc_L(int64_t len);
OVK_API int64_t* ovksMalloc_64s_L(int64_t len);
OVK_API double* ovksMalloc_64f_L(int64_t len);
OVK_API Complex32s* ovksMalloc_32sc_L(int64_t len);
OVK_API Complex32f* ovksMalloc_32fc_L(int64_t len);
OVK_API Complex64s* ovksMalloc_64sc_L(int64_t len);
OVK_API Complex64f* ovksMalloc_64fc_L(int64_t len);
OVK_API void ovksFree(void* ptr);

#ifdef __cplusplus
}
#endif

#endif /* OVKS_H */
