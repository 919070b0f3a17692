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

/* Copy: pSrc to pDst, the ranges must not overlap; bit patterns are copied
 * unchanged. Null pointer -8, then len < 1 -6. The _L forms test len < 1
 * first. */
OVK_API StatusCode ovksCopy_8u(const uint8_t* pSrc, uint8_t* pDst, int len);
OVK_API StatusCode ovksCopy_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksCopy_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksCopy_32s(const int32_t* pSrc, int32_t* pDst, int len);
OVK_API StatusCode ovksCopy_32sc(const Complex32s* pSrc, Complex32s* pDst, int len);
OVK_API StatusCode ovksCopy_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCopy_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCopy_64s(const int64_t* pSrc, int64_t* pDst, int len);
OVK_API StatusCode ovksCopy_64sc(const Complex64s* pSrc, Complex64s* pDst, int len);
OVK_API StatusCode ovksCopy_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCopy_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCopy_32f_L(const float* pSrc, float* pDst, int64_t len);
OVK_API StatusCode ovksCopy_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksCopy_64f_L(const double* pSrc, double* pDst, int64_t len);
OVK_API StatusCode ovksCopy_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len);

/* Move: as Copy, for any overlap of source and destination (the result is
 * that of copying through a temporary buffer). */
OVK_API StatusCode ovksMove_8u(const uint8_t* pSrc, uint8_t* pDst, int len);
OVK_API StatusCode ovksMove_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksMove_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksMove_32s(const int32_t* pSrc, int32_t* pDst, int len);
OVK_API StatusCode ovksMove_32sc(const Complex32s* pSrc, Complex32s* pDst, int len);
OVK_API StatusCode ovksMove_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksMove_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksMove_64s(const int64_t* pSrc, int64_t* pDst, int len);
OVK_API StatusCode ovksMove_64sc(const Complex64s* pSrc, Complex64s* pDst, int len);
OVK_API StatusCode ovksMove_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksMove_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);

/* Set: fills len elements with the bit pattern of val (complex: re at the
 * lower address). Null destination -8, then len < 1 -6. */
OVK_API StatusCode ovksSet_8u(uint8_t val, uint8_t* pDst, int len);
OVK_API StatusCode ovksSet_16s(int16_t val, int16_t* pDst, int len);
OVK_API StatusCode ovksSet_16sc(Complex16s val, Complex16s* pDst, int len);
OVK_API StatusCode ovksSet_32s(int32_t val, int32_t* pDst, int len);
OVK_API StatusCode ovksSet_32sc(Complex32s val, Complex32s* pDst, int len);
OVK_API StatusCode ovksSet_32f(float val, float* pDst, int len);
OVK_API StatusCode ovksSet_32fc(Complex32f val, Complex32f* pDst, int len);
OVK_API StatusCode ovksSet_64s(int64_t val, int64_t* pDst, int len);
OVK_API StatusCode ovksSet_64sc(Complex64s val, Complex64s* pDst, int len);
OVK_API StatusCode ovksSet_64f(double val, double* pDst, int len);
OVK_API StatusCode ovksSet_64fc(Complex64f val, Complex64f* pDst, int len);

/* Zero: clears len elements (all bits zero). Null destination -8, then
 * len < 1 -6; the _L forms test len < 1 first. */
OVK_API StatusCode ovksZero_8u(uint8_t* pDst, int len);
OVK_API StatusCode ovksZero_16s(int16_t* pDst, int len);
OVK_API StatusCode ovksZero_16sc(Complex16s* pDst, int len);
OVK_API StatusCode ovksZero_32s(int32_t* pDst, int len);
OVK_API StatusCode ovksZero_32sc(Complex32s* pDst, int len);
OVK_API StatusCode ovksZero_32f(float* pDst, int len);
OVK_API StatusCode ovksZero_32fc(Complex32f* pDst, int len);
OVK_API StatusCode ovksZero_64s(int64_t* pDst, int len);
OVK_API StatusCode ovksZero_64sc(Complex64s* pDst, int len);
OVK_API StatusCode ovksZero_64f(double* pDst, int len);
OVK_API StatusCode ovksZero_64fc(Complex64f* pDst, int len);
OVK_API StatusCode ovksZero_32f_L(float* pDst, int64_t len);
OVK_API StatusCode ovksZero_32fc_L(Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksZero_64f_L(double* pDst, int64_t len);
OVK_API StatusCode ovksZero_64fc_L(Complex64f* pDst, int64_t len);

/* Integer scale factor (every Sfs function): the exact result r becomes
 * sat(r) for scaleFactor 0, sat(round(r * 2^-scaleFactor)) with ties to even
 * for a positive factor and sat(r * 2^-scaleFactor) for a negative one; every
 * int32 factor is accepted. Complex forms apply it to each part. */

/* Add: pDst = pSrc1 + pSrc2; in place pSrcDst += pSrc. Null pointer -8, then
 * len < 1 -6; the complex two-vector forms test len < 1 first. */
OVK_API StatusCode ovksAdd_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len);
OVK_API StatusCode ovksAdd_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksAdd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len);
OVK_API StatusCode ovksAdd_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_32sc_Sfs(const Complex32s* pSrc1, const Complex32s* pSrc2, Complex32s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_32sc_ISfs(const Complex32s* pSrc, Complex32s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAdd_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int len);
OVK_API StatusCode ovksAdd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len);
OVK_API StatusCode ovksAdd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksAdd_16s32s_I(const int16_t* pSrc, int32_t* pSrcDst, int len);

/* AddC: pDst = pSrc + val; in place pSrcDst += val. Null pointer -8, then
 * len < 1 -6. */
OVK_API StatusCode ovksAddC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_16s_I(int16_t val, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksAddC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor);

#ifdef __cplusplus
}
#endif

#endif /* OVKS_H */
