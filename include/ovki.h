/* libovkid1: image and volume processing. */
#ifndef OVKI_H
#define OVKI_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkiGetLibVersion(void);

/* Image allocation: rows start on 64-byte boundaries; *pStep receives the row
 * step in bytes (0 when the size is refused). Release with ovkiFree. */
OVK_API uint8_t* ovkiMalloc_8u_C1(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C2(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C3(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C4(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_AC4(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C1(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C2(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C3(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C4(int width, int height, int* pStep);
OVK_API uint16_t* ovkiMalloc_16u_AC4(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C1(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C2(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C3(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_C4(int width, int height, int* pStep);
OVK_API int16_t* ovkiMalloc_16s_AC4(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C1(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C2(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C3(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_C4(int width, int height, int* pStep);
OVK_API int32_t* ovkiMalloc_32s_AC4(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C1(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C2(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C3(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_C4(int width, int height, int* pStep);
OVK_API float* ovkiMalloc_32f_AC4(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C1(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C2(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C3(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C4(int width, int height, int* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_AC4(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C1(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C2(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C3(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C4(int width, int height, int* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_AC4(int width, int height, int* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint8_t* ovkiMalloc_8u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API uint16_t* ovkiMalloc_16u_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int16_t* ovkiMalloc_16s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API int32_t* ovkiMalloc_32s_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API float* ovkiMalloc_32f_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32s* ovkiMalloc_32sc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C1_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C2_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C3_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_C4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API Complex32f* ovkiMalloc_32fc_AC4_L(int64_t width, int64_t height, int64_t* pStep);
OVK_API void ovkiFree(void* ptr);

#ifdef __cplusplus
}
#endif

#endif /* OVKI_H */
