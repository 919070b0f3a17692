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

/* Abs: saturated for the integers (-32768 gives 32767, -2^31 gives
 * 2^31 - 1); max(-x, x) for floats, which keeps -0 and NaNs. Null pointer -8,
 * then len < 1 -6; the _L forms test len < 1 first. */
OVK_API StatusCode ovksAbs_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksAbs_32s(const int32_t* pSrc, int32_t* pDst, int len);
OVK_API StatusCode ovksAbs_16s_I(int16_t* pSrcDst, int len);
OVK_API StatusCode ovksAbs_32s_I(int32_t* pSrcDst, int len);
OVK_API StatusCode ovksAbs_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAbs_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAbs_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksAbs_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksAbs_32f_L(const float* pSrc, float* pDst, int64_t len);
OVK_API StatusCode ovksAbs_64f_L(const double* pSrc, double* pDst, int64_t len);
OVK_API StatusCode ovksAbs_32f_I_L(float* pSrcDst, int64_t len);
OVK_API StatusCode ovksAbs_64f_I_L(double* pSrcDst, int64_t len);

/* Integer Sub, SubC and SubCRev (8u, 16s, 16u, 32s, 16sc, 32sc), second
 * minus first:
 * Sub pDst = pSrc2 - pSrc1, in place pSrcDst = pSrcDst - pSrc; SubC
 * pDst = pSrc - val; SubCRev pDst = val - pSrc. Null pointer -8, then
 * len < 1 -6; the complex two-vector forms test len < 1 first. */
OVK_API StatusCode ovksSub_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_32sc_Sfs(const Complex32s* pSrc1, const Complex32s* pSrc2, Complex32s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_32sc_ISfs(const Complex32s* pSrc, Complex32s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubC_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSubCRev_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSub_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len);
OVK_API StatusCode ovksSub_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksSubC_16s_I(int16_t val, int16_t* pSrcDst, int len);

/* Integer Mul and MulC (8u, 16s, 16u): pDst = pSrc1 * pSrc2, in place
 * pSrcDst = pSrc * pSrcDst, MulC pDst = pSrc * val. Null pointer -8, then
 * len < 1 -6. */
OVK_API StatusCode ovksMul_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_16s(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len);
OVK_API StatusCode ovksMul_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksMul_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_16s_I(int16_t val, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksMulC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor);

/* Complex 16-bit Mul and MulC: each part of the exact complex product under
 * the scale factor. Null pointer -8, then len < 1 -6; a destination equal to
 * a source runs the in-place form. */
OVK_API StatusCode ovksMul_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor);

/* Sums of one vector. The float sums add in a fixed order: the 32f forms take
 * HintFast for single-precision partial sums widened to double every 8192
 * elements, any other hint for double accumulation of every element; the
 * result is rounded once. Sfs forms: the exact sum times 2^-scaleFactor,
 * rounded and saturated to the result type. */
OVK_API StatusCode ovksSum_32f(const float* src, int len, float* sum, AlgorithmHint hint);
OVK_API StatusCode ovksSum_32f_L(const float* src, int64_t len, float* sum, AlgorithmHint hint);
OVK_API StatusCode ovksSum_64f(const double* src, int len, double* sum);
OVK_API StatusCode ovksSum_64f_L(const double* src, int64_t len, double* sum);
OVK_API StatusCode ovksSum_32fc(const Complex32f* src, int len, Complex32f* sum, AlgorithmHint hint);
OVK_API StatusCode ovksSum_32fc_L(const Complex32f* src, int64_t len, Complex32f* sum, AlgorithmHint hint);
OVK_API StatusCode ovksSum_64fc(const Complex64f* src, int len, Complex64f* sum);
OVK_API StatusCode ovksSum_64fc_L(const Complex64f* src, int64_t len, Complex64f* sum);
OVK_API StatusCode ovksSum_16s32s_Sfs(const int16_t* src, int len, int32_t* sum, int scaleFactor);
OVK_API StatusCode ovksSum_16s_Sfs(const int16_t* src, int len, int16_t* sum, int scaleFactor);
OVK_API StatusCode ovksSum_16sc32sc_Sfs(const Complex16s* src, int len, Complex32s* sum, int scaleFactor);
OVK_API StatusCode ovksSum_16sc_Sfs(const Complex16s* src, int len, Complex16s* sum, int scaleFactor);
OVK_API StatusCode ovksSum_32s_Sfs(const int32_t* src, int len, int32_t* sum, int scaleFactor);

/* Dot products: the sum of src1[i] * src2[i], complex products without
 * conjugation (src1 real in the mixed forms). Float and double forms fuse each
 * product into fixed partial sums, so their bits are reproducible; 16-bit
 * forms are exact; Sfs forms scale by 2^-scaleFactor, round half to even and
 * saturate to int32. */
OVK_API StatusCode ovksDotProd_32f(const float* src1, const float* src2, int len, float* dp);
OVK_API StatusCode ovksDotProd_32f64f(const float* src1, const float* src2, int len, double* dp);
OVK_API StatusCode ovksDotProd_32f64f_L(const float* src1, const float* src2, int64_t len, double* dp);
OVK_API StatusCode ovksDotProd_64f(const double* src1, const double* src2, int len, double* dp);
OVK_API StatusCode ovksDotProd_64f_L(const double* src1, const double* src2, int64_t len, double* dp);
OVK_API StatusCode ovksDotProd_32fc(const Complex32f* src1, const Complex32f* src2, int len, Complex32f* dp);
OVK_API StatusCode ovksDotProd_32f32fc(const float* src1, const Complex32f* src2, int len, Complex32f* dp);
OVK_API StatusCode ovksDotProd_32fc64fc(const Complex32f* src1, const Complex32f* src2, int len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_32fc64fc_L(const Complex32f* src1, const Complex32f* src2, int64_t len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_32f32fc64fc(const float* src1, const Complex32f* src2, int len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_32f32fc64fc_L(const float* src1, const Complex32f* src2, int64_t len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_64fc(const Complex64f* src1, const Complex64f* src2, int len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_64fc_L(const Complex64f* src1, const Complex64f* src2, int64_t len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_64f64fc(const double* src1, const Complex64f* src2, int len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_64f64fc_L(const double* src1, const Complex64f* src2, int64_t len, Complex64f* dp);
OVK_API StatusCode ovksDotProd_16s64s(const int16_t* src1, const int16_t* src2, int len, int64_t* dp);
OVK_API StatusCode ovksDotProd_16s32f(const int16_t* src1, const int16_t* src2, int len, float* dp);
OVK_API StatusCode ovksDotProd_16sc64sc(const Complex16s* src1, const Complex16s* src2, int len, Complex64s* dp);
OVK_API StatusCode ovksDotProd_16s16sc64sc(const int16_t* src1, const Complex16s* src2, int len, Complex64s* dp);
OVK_API StatusCode ovksDotProd_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* dp, int scaleFactor);
OVK_API StatusCode ovksDotProd_16s32s32s_Sfs(const int16_t* src1, const int32_t* src2, int len, int32_t* dp, int scaleFactor);
OVK_API StatusCode ovksDotProd_32s_Sfs(const int32_t* src1, const int32_t* src2, int len, int32_t* dp, int scaleFactor);

/* Extrema: the smallest and largest element (MinMax both from one pass) and
 * the smallest and largest magnitude. Float forms keep the running value only
 * when it compares strictly below (above) the next, so NaN results depend on
 * where a NaN stands; integer magnitudes saturate (32768 gives 32767). */
OVK_API StatusCode ovksMin_16s(const int16_t* src, int len, int16_t* min);
OVK_API StatusCode ovksMin_32s(const int32_t* src, int len, int32_t* min);
OVK_API StatusCode ovksMin_32f(const float* src, int len, float* min);
OVK_API StatusCode ovksMin_64f(const double* src, int len, double* min);
OVK_API StatusCode ovksMin_32f_L(const float* src, int64_t len, float* min);
OVK_API StatusCode ovksMin_64f_L(const double* src, int64_t len, double* min);
OVK_API StatusCode ovksMax_16s(const int16_t* src, int len, int16_t* max);
OVK_API StatusCode ovksMax_32s(const int32_t* src, int len, int32_t* max);
OVK_API StatusCode ovksMax_32f(const float* src, int len, float* max);
OVK_API StatusCode ovksMax_64f(const double* src, int len, double* max);
OVK_API StatusCode ovksMax_32f_L(const float* src, int64_t len, float* max);
OVK_API StatusCode ovksMax_64f_L(const double* src, int64_t len, double* max);
OVK_API StatusCode ovksMinMax_8u(const uint8_t* src, int len, uint8_t* min, uint8_t* max);
OVK_API StatusCode ovksMinMax_16u(const uint16_t* src, int len, uint16_t* min, uint16_t* max);
OVK_API StatusCode ovksMinMax_16s(const int16_t* src, int len, int16_t* min, int16_t* max);
OVK_API StatusCode ovksMinMax_32u(const uint32_t* src, int len, uint32_t* min, uint32_t* max);
OVK_API StatusCode ovksMinMax_32s(const int32_t* src, int len, int32_t* min, int32_t* max);
OVK_API StatusCode ovksMinMax_32f(const float* src, int len, float* min, float* max);
OVK_API StatusCode ovksMinMax_64f(const double* src, int len, double* min, double* max);
OVK_API StatusCode ovksMinMax_32f_L(const float* src, int64_t len, float* min, float* max);
OVK_API StatusCode ovksMinMax_64f_L(const double* src, int64_t len, double* min, double* max);
OVK_API StatusCode ovksMinAbs_16s(const int16_t* src, int len, int16_t* minAbs);
OVK_API StatusCode ovksMinAbs_32s(const int32_t* src, int len, int32_t* minAbs);
OVK_API StatusCode ovksMinAbs_32f(const float* src, int len, float* minAbs);
OVK_API StatusCode ovksMinAbs_64f(const double* src, int len, double* minAbs);
OVK_API StatusCode ovksMinAbs_32f_L(const float* src, int64_t len, float* minAbs);
OVK_API StatusCode ovksMinAbs_64f_L(const double* src, int64_t len, double* minAbs);
OVK_API StatusCode ovksMaxAbs_16s(const int16_t* src, int len, int16_t* maxAbs);
OVK_API StatusCode ovksMaxAbs_32s(const int32_t* src, int len, int32_t* maxAbs);
OVK_API StatusCode ovksMaxAbs_32f(const float* src, int len, float* maxAbs);
OVK_API StatusCode ovksMaxAbs_64f(const double* src, int len, double* maxAbs);
OVK_API StatusCode ovksMaxAbs_32f_L(const float* src, int64_t len, float* maxAbs);
OVK_API StatusCode ovksMaxAbs_64f_L(const double* src, int64_t len, double* maxAbs);

/* Comparison sorts in place, ascending or descending (16u unsigned, 16s and
 * 32s signed, floats by ordered comparison: -0 equals +0; where NaNs end up
 * is unspecified, the result is always a permutation). */
OVK_API StatusCode ovksSortAscend_8u_I(uint8_t* srcDst, int len);
OVK_API StatusCode ovksSortDescend_8u_I(uint8_t* srcDst, int len);
OVK_API StatusCode ovksSortAscend_16u_I(uint16_t* srcDst, int len);
OVK_API StatusCode ovksSortDescend_16u_I(uint16_t* srcDst, int len);
OVK_API StatusCode ovksSortAscend_16s_I(int16_t* srcDst, int len);
OVK_API StatusCode ovksSortDescend_16s_I(int16_t* srcDst, int len);
OVK_API StatusCode ovksSortAscend_32s_I(int32_t* srcDst, int len);
OVK_API StatusCode ovksSortDescend_32s_I(int32_t* srcDst, int len);
OVK_API StatusCode ovksSortAscend_32f_I(float* srcDst, int len);
OVK_API StatusCode ovksSortDescend_32f_I(float* srcDst, int len);
OVK_API StatusCode ovksSortAscend_32f_I_L(float* srcDst, int64_t len);
OVK_API StatusCode ovksSortDescend_32f_I_L(float* srcDst, int64_t len);
OVK_API StatusCode ovksSortAscend_64f_I(double* srcDst, int len);
OVK_API StatusCode ovksSortDescend_64f_I(double* srcDst, int len);
OVK_API StatusCode ovksSortAscend_64f_I_L(double* srcDst, int64_t len);
OVK_API StatusCode ovksSortDescend_64f_I_L(double* srcDst, int64_t len);

/* Clipping thresholds: LT raises every element below the level to the level,
 * GT lowers every element above it (relOp: CmpLess or CmpGreater only, else
 * StatusBadArgument). Float copy forms and the 64f in-place forms write
 * max(element, level) (min for GT), keeping the element only when it compares
 * strictly beyond the level, so NaN elements become the level; the 32f and
 * 32s in-place forms store the level only where element < level (> level)
 * holds and leave every other element untouched. */
OVK_API StatusCode ovksThreshold_16s(const int16_t* src, int16_t* dst, int len, int16_t level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_32f(const float* src, float* dst, int len, float level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_64f(const double* src, double* dst, int len, double level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_16s_I(int16_t* srcDst, int len, int16_t level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_32f_I(float* srcDst, int len, float level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_64f_I(double* srcDst, int len, double level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_LT_16s(const int16_t* src, int16_t* dst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_LT_32s(const int32_t* src, int32_t* dst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_LT_32f(const float* src, float* dst, int len, float level);
OVK_API StatusCode ovksThreshold_LT_64f(const double* src, double* dst, int len, double level);
OVK_API StatusCode ovksThreshold_LT_16s_I(int16_t* srcDst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_LT_32s_I(int32_t* srcDst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_LT_32f_I(float* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_LT_64f_I(double* srcDst, int len, double level);
OVK_API StatusCode ovksThreshold_GT_16s(const int16_t* src, int16_t* dst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_GT_32s(const int32_t* src, int32_t* dst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_GT_32f(const float* src, float* dst, int len, float level);
OVK_API StatusCode ovksThreshold_GT_64f(const double* src, double* dst, int len, double level);
OVK_API StatusCode ovksThreshold_GT_16s_I(int16_t* srcDst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_GT_32s_I(int32_t* srcDst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_GT_32f_I(float* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_GT_64f_I(double* srcDst, int len, double level);

/* Power-of-two FFT of N = 2^order points. ovksFFTGetSize_* reports the FFT record,
 * init-buffer and work-buffer bytes; ovksFFTInit_* builds the FftSpec at the
 * spec memory rounded up to 64 bytes and returns it through the first
 * argument; the transforms take the record and a work buffer of the reported
 * size. flag is FftDivFwdByN, FftDivInvByN, FftDivBySqrtN or FftNoDivision.
 * Complex data is interleaved (CToC_32fc/64fc) or split into real and
 * imaginary arrays (CToC_32f/64f); real transforms write or read the CCS
 * (N + 2 reals), Pack or Perm (N reals) layout of the half spectrum. _I forms
 * work in place. A spec serves concurrent calls, each with its own buffer. */
OVK_API StatusCode ovksFFTGetSize_C_32fc(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksFFTGetSize_C_32f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksFFTGetSize_R_32f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksFFTGetSize_C_64fc(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksFFTGetSize_C_64f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksFFTGetSize_R_64f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksFFTInit_C_32fc(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksFFTInit_C_32f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksFFTInit_R_32f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksFFTInit_C_64fc(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksFFTInit_C_64f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksFFTInit_R_64f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_32fc_I(Complex32f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_32fc_I(Complex32f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_64fc_I(Complex64f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_64fc_I(Complex64f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToCCS_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPack_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPack_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPerm_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CCSToR_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CCSToR_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PackToR_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PackToR_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PermToR_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PermToR_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToCCS_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPack_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPack_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTFwd_RToPerm_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CCSToR_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CCSToR_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PackToR_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PackToR_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PermToR_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_PermToR_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer);

/* DFT of any length N >= 1 (below 2^27 in single, 2^26 in double precision,
 * powers of two at any size the FFT serves). ovksDFTGetSize_* reports the
 * spec, init-buffer and work-buffer bytes (init or work 0: the pointer may be
 * null); ovksDFTInit_* builds the DftSpec at the spec memory rounded up to 64
 * bytes, and every transform call takes the same unaligned pointer it gave
 * Init. flag is FftDivFwdByN, FftDivInvByN, FftDivBySqrtN or FftNoDivision
 * (else -18); forward uses exp(-2*pi*i*nk/N), inverse exp(+...). Complex data
 * is interleaved (CToC_32fc/64fc) or split (CToC_32f/64f); real transforms
 * write or read the CCS (N + 2 reals for even N, N + 1 for odd N), Pack or
 * Perm (N reals) half spectrum. pDst may equal pSrc. A spec of another type
 * gives -13; a spec serves concurrent calls, each with its own buffer. */
OVK_API StatusCode ovksDFTGetSize_C_32fc(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDFTGetSize_C_32f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDFTGetSize_R_32f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDFTGetSize_C_64fc(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDFTGetSize_C_64f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDFTGetSize_R_64f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDFTInit_C_32fc(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDFTInit_C_32f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDFTInit_R_32f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDFTInit_C_64fc(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDFTInit_C_64f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDFTInit_R_64f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDFTFwd_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_RToPack_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_CCSToR_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_PackToR_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_PermToR_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_RToPack_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_CCSToR_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_PackToR_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_PermToR_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer);

/* DFT of any length N >= 1 on half-precision complex data. The DftSpec sits
 * at the spec pointer itself (no rounding). With the native half-precision
 * vector feature and N = 240 the transform runs in half precision and needs
 * 48 spec bytes and neither init nor work buffer (both may be null); every
 * other case converts to single precision in the work buffer (the reported
 * sizes are the single-precision DFT's plus 48 spec and 16 N work bytes),
 * runs the single-precision DFT and rounds back to nearest even. flag and
 * directions as for the DFTs above; pDst may equal pSrc. */
OVK_API StatusCode ovksDFTGetSize_C_16fc(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDFTInit_C_16fc(int length, int flag, AlgorithmHint hint, DftSpec* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDFTFwd_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDFTInv_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const DftSpec* pSpec, uint8_t* pBuffer);
/* Spec-less unnormalised half-precision DFT of the lengths 12 m (m a product
 * of 2, 3 and 5 up to 270) and 4 to 4096 powers of two (else -6); pDst must
 * not overlap pSrc. Without a native codelet for the length it sums in
 * single precision, O(N^2). */
OVK_API StatusCode ovksDFTFwd_Direct_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, int length);
OVK_API StatusCode ovksDFTInv_Direct_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, int length);

/* Float and complex Add and AddC: pDst = pSrc1 + pSrc2, in place
 * pSrcDst += pSrc, AddC pDst = pSrc + val. A real zero constant copies (in
 * place: leaves the data). Null pointer -8, then len < 1 -6; the complex
 * two-vector forms and every _L form test len < 1 first. */
OVK_API StatusCode ovksAdd_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksAdd_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksAdd_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksAdd_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksAdd_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksAdd_64f_I(const double* pSrc, double* pSrcDst, int len);
OVK_API StatusCode ovksAdd_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksAdd_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksAddC_32f(const float* pSrc, float val, float* pDst, int len);
OVK_API StatusCode ovksAddC_64f(const double* pSrc, double val, double* pDst, int len);
OVK_API StatusCode ovksAddC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len);
OVK_API StatusCode ovksAddC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len);
OVK_API StatusCode ovksAddC_32f_I(float val, float* pSrcDst, int len);
OVK_API StatusCode ovksAddC_64f_I(double val, double* pSrcDst, int len);
OVK_API StatusCode ovksAddC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksAddC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksAdd_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksAdd_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
OVK_API StatusCode ovksAdd_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
OVK_API StatusCode ovksAdd_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksAdd_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksAdd_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksAdd_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksAdd_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksAdd_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksAddC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
OVK_API StatusCode ovksAddC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
OVK_API StatusCode ovksAddC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksAddC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksAddC_32f_I_L(float val, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksAddC_64f_I_L(double val, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksAddC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksAddC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len);

/* Float and complex Mul and MulC: pDst = pSrc1 * pSrc2, in place
 * pSrcDst = pSrc * pSrcDst, MulC pDst = val * pSrc. Complex products use one
 * fused multiply-add per part (re = fma(x.re, y.re, -(x.im * y.im)),
 * im = fma(x.re, y.im, x.im * y.re)). A real constant 1 copies and +-0 writes
 * +0. Null pointer -8, then len < 1 -6; the two-vector _L forms test
 * len < 1 first. */
OVK_API StatusCode ovksMul_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksMul_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksMul_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMul_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksMul_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksMul_64f_I(const double* pSrc, double* pSrcDst, int len);
OVK_API StatusCode ovksMul_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksMul_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksMulC_32f(const float* pSrc, float val, float* pDst, int len);
OVK_API StatusCode ovksMulC_64f(const double* pSrc, double val, double* pDst, int len);
OVK_API StatusCode ovksMulC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len);
OVK_API StatusCode ovksMulC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len);
OVK_API StatusCode ovksMulC_32f_I(float val, float* pSrcDst, int len);
OVK_API StatusCode ovksMulC_64f_I(double val, double* pSrcDst, int len);
OVK_API StatusCode ovksMulC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksMulC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksMul_32f32fc(const float* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMul_32f32fc_I(const float* pSrc, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksMul_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
OVK_API StatusCode ovksMul_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
OVK_API StatusCode ovksMul_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksMul_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksMul_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksMul_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksMul_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksMul_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksMulC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
OVK_API StatusCode ovksMulC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
OVK_API StatusCode ovksMulC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksMulC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksMulC_32f_I_L(float val, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksMulC_64f_I_L(double val, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksMulC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksMulC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len);

/* Float and complex Sub, SubC and SubCRev, second minus first:
 * Sub pDst = pSrc2 - pSrc1, in place pSrcDst = pSrcDst - pSrc; SubC
 * pDst = pSrc - val; SubCRev pDst = val - pSrc. A real zero constant in SubC
 * copies (in place: leaves the data). Null pointer -8, then len < 1 -6; the
 * complex Sub forms and every _L form test len < 1 first. */
OVK_API StatusCode ovksSub_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksSub_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksSub_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksSub_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksSub_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksSub_64f_I(const double* pSrc, double* pSrcDst, int len);
OVK_API StatusCode ovksSub_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksSub_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksSubC_32f(const float* pSrc, float val, float* pDst, int len);
OVK_API StatusCode ovksSubC_64f(const double* pSrc, double val, double* pDst, int len);
OVK_API StatusCode ovksSubC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len);
OVK_API StatusCode ovksSubC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len);
OVK_API StatusCode ovksSubC_32f_I(float val, float* pSrcDst, int len);
OVK_API StatusCode ovksSubC_64f_I(double val, double* pSrcDst, int len);
OVK_API StatusCode ovksSubC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksSubC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksSubCRev_32f(const float* pSrc, float val, float* pDst, int len);
OVK_API StatusCode ovksSubCRev_64f(const double* pSrc, double val, double* pDst, int len);
OVK_API StatusCode ovksSubCRev_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len);
OVK_API StatusCode ovksSubCRev_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len);
OVK_API StatusCode ovksSubCRev_32f_I(float val, float* pSrcDst, int len);
OVK_API StatusCode ovksSubCRev_64f_I(double val, double* pSrcDst, int len);
OVK_API StatusCode ovksSubCRev_32fc_I(Complex32f val, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksSubCRev_64fc_I(Complex64f val, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksSub_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
OVK_API StatusCode ovksSub_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
OVK_API StatusCode ovksSub_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksSub_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksSub_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksSub_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksSub_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksSub_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
OVK_API StatusCode ovksSubC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
OVK_API StatusCode ovksSubC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksSubC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksSubC_32f_I_L(float val, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubC_64f_I_L(double val, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
OVK_API StatusCode ovksSubCRev_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
OVK_API StatusCode ovksSubCRev_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksSubCRev_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksSubCRev_32f_I_L(float val, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubCRev_64f_I_L(double val, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubCRev_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksSubCRev_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksSub_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int len);

#ifdef __cplusplus
}
#endif

#endif /* OVKS_H */
