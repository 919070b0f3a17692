/* libovksd1: signal processing.
 *
 * Conventions of every family unless its group comment says otherwise:
 * - Vectors are pointers and an element count len (int, or int64_t in the
 *   _L forms); every pointer must be non-null (StatusNullPointer) and len at
 *   least 1 (StatusBadSize). Errors write nothing.
 * - I forms work in place on pSrcDst; other forms need a destination that
 *   does not overlap its sources (Move excepted).
 * - Complex vectors are interleaved {re, im} pairs.
 * - Sfs forms scale integer results by 2^-scaleFactor, rounding half to
 *   even, then saturate; negative factors scale up with saturation. */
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

/* Flip: pDst[i] = pSrc[len - 1 - i]; complex elements move as whole pairs.
 * pSrc may equal pDst (the vector is reversed in place). Null pointer -8,
 * then len < 1 -6; Flip_8u and Flip_16u with pSrc == pDst are the _I form,
 * checks included. Partly overlapping vectors give no reversed result. */
OVK_API StatusCode ovksFlip_8u(const uint8_t* pSrc, uint8_t* pDst, int len);
OVK_API StatusCode ovksFlip_16u(const uint16_t* pSrc, uint16_t* pDst, int len);
OVK_API StatusCode ovksFlip_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksFlip_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksFlip_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksFlip_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksFlip_32f_L(const float* pSrc, float* pDst, int64_t len);
OVK_API StatusCode ovksFlip_64f_L(const double* pSrc, double* pDst, int64_t len);
OVK_API StatusCode ovksFlip_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksFlip_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksFlip_8u_I(uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksFlip_16u_I(uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksFlip_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksFlip_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksFlip_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksFlip_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksFlip_32f_I_L(float* pSrcDst, int64_t len);
OVK_API StatusCode ovksFlip_64f_I_L(double* pSrcDst, int64_t len);
OVK_API StatusCode ovksFlip_32fc_I_L(Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksFlip_64fc_I_L(Complex64f* pSrcDst, int64_t len);

/* SwapBytes: reverses the bytes inside each 16-, 24- (three packed bytes,
 * the middle one stays), 32- or 64-bit element; the element order stays.
 * pSrc may equal pDst. Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksSwapBytes_16u(const uint16_t* pSrc, uint16_t* pDst, int len);
OVK_API StatusCode ovksSwapBytes_24u(const uint8_t* pSrc, uint8_t* pDst, int len);
OVK_API StatusCode ovksSwapBytes_32u(const uint32_t* pSrc, uint32_t* pDst, int len);
OVK_API StatusCode ovksSwapBytes_64u(const uint64_t* pSrc, uint64_t* pDst, int len);
OVK_API StatusCode ovksSwapBytes_16u_I(uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksSwapBytes_24u_I(uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksSwapBytes_32u_I(uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksSwapBytes_64u_I(uint64_t* pSrcDst, int len);

/* Bit-string copy: len bits from bit srcBitOffset of pSrc to bit
 * dstBitOffset of pDst. CopyLE numbers the bits of a byte from the most
 * significant (bit 0 is 0x80), CopyBE from the least significant (bit 0 is
 * 0x01). Only the offsets modulo 8 are used (the pointers are not advanced).
 * Destination bits outside the run keep their values. Null pointer -8, then
 * a negative offset or len < 1 -6. The runs must not share bytes. */
OVK_API StatusCode ovksCopyLE_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int len);
OVK_API StatusCode ovksCopyBE_1u(const uint8_t* pSrc, int srcBitOffset, uint8_t* pDst, int dstBitOffset, int len);

/* Conj: pDst = conj(pSrc), in place and with 64-bit lengths; ConjFlip:
 * pDst[k] = conj(pSrc[len - 1 - k]) (no overlap). Float conjugation flips the
 * sign bit of the imaginary part (+0 gives -0, NaNs keep their payload);
 * 16sc saturates -(-32768) to 32767. Null pointer -8, then len < 1 -6; the
 * _L forms of Conj test len < 1 first. */
OVK_API StatusCode ovksConj_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksConj_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksConj_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksConj_16sc_I(Complex16s* pSrcDst, int len);
OVK_API StatusCode ovksConj_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksConj_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksConj_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksConj_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksConj_32fc_I_L(Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksConj_64fc_I_L(Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksConjFlip_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksConjFlip_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksConjFlip_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);

/* Expansion of the packed spectrum of a real signal of len = N points into
 * the full spectrum of N complex bins (dst[N - k] = conj(dst[k])). Pack: N
 * reals X0.re, X1.re, X1.im, ..., and XN/2.re last for even N. Perm: for even
 * N, X0.re, XN/2.re, then the pairs; for odd N the Pack layout. CCS: N/2 + 1
 * complex bins (2 * (N/2) + 2 reals) copied as stored. The bins written from a
 * real value get +0 imaginary parts. The _I forms take a buffer of N complex
 * elements whose start holds the packed spectrum. Null pointer -8, then
 * len < 1 -6; ConjPerm with pSrc equal to pDst is the _I form. */
OVK_API StatusCode ovksConjPack_32fc(const float* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksConjPack_64fc(const double* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksConjPack_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksConjPack_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksConjPack_32fc_L(const float* pSrc, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksConjPack_64fc_L(const double* pSrc, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksConjPack_32fc_I_L(Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksConjPack_64fc_I_L(Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksConjPerm_32fc(const float* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksConjPerm_64fc(const double* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksConjPerm_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksConjPerm_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksConjCcs_32fc(const float* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksConjCcs_64fc(const double* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksConjCcs_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksConjCcs_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksConjCcs_32fc_L(const float* pSrc, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksConjCcs_64fc_L(const double* pSrc, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksConjCcs_32fc_I_L(Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksConjCcs_64fc_I_L(Complex64f* pSrcDst, int64_t len);

/* Parts: Real and Imag extract one part, CplxToReal both (null pointer -8,
 * then len < 1 -6). RealToCplx interleaves two part vectors, either of which
 * may be null for zeros: null pDst -8, then len < 1 -6, then both parts null
 * -8. The _L forms test len < 1 first. */
OVK_API StatusCode ovksReal_16sc(const Complex16s* pSrc, int16_t* pDstRe, int len);
OVK_API StatusCode ovksReal_32fc(const Complex32f* pSrc, float* pDstRe, int len);
OVK_API StatusCode ovksReal_64fc(const Complex64f* pSrc, double* pDstRe, int len);
OVK_API StatusCode ovksImag_16sc(const Complex16s* pSrc, int16_t* pDstIm, int len);
OVK_API StatusCode ovksImag_32fc(const Complex32f* pSrc, float* pDstIm, int len);
OVK_API StatusCode ovksImag_64fc(const Complex64f* pSrc, double* pDstIm, int len);
OVK_API StatusCode ovksRealToCplx_16s(const int16_t* pSrcRe, const int16_t* pSrcIm, Complex16s* pDst, int len);
OVK_API StatusCode ovksRealToCplx_32f(const float* pSrcRe, const float* pSrcIm, Complex32f* pDst, int len);
OVK_API StatusCode ovksRealToCplx_64f(const double* pSrcRe, const double* pSrcIm, Complex64f* pDst, int len);
OVK_API StatusCode ovksRealToCplx_32f_L(const float* pSrcRe, const float* pSrcIm, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksRealToCplx_64f_L(const double* pSrcRe, const double* pSrcIm, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksCplxToReal_16sc(const Complex16s* pSrc, int16_t* pDstRe, int16_t* pDstIm, int len);
OVK_API StatusCode ovksCplxToReal_32fc(const Complex32f* pSrc, float* pDstRe, float* pDstIm, int len);
OVK_API StatusCode ovksCplxToReal_64fc(const Complex64f* pSrc, double* pDstRe, double* pDstIm, int len);
OVK_API StatusCode ovksCplxToReal_32fc_L(const Complex32f* pSrc, float* pDstRe, float* pDstIm, int64_t len);
OVK_API StatusCode ovksCplxToReal_64fc_L(const Complex64f* pSrc, double* pDstRe, double* pDstIm, int64_t len);

/* Integer conversions. Plain forms widen (sign or zero extension) or narrow
 * with saturation. _Sfs forms write clamp(round(x * 2^-scaleFactor)), every
 * factor accepted; rndMode 0 truncates, 1 rounds ties to even, any other value
 * ties away from zero (the forms without rndMode round ties to even). 24u and
 * 24s are packed three-byte elements, least significant byte first.
 * ovksConvert_32u24u_Sfs writes 0 from factor 32 on; ovksConvert_64s32s_Sfs
 * takes factors above 63 as 63. Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksConvert_8s8u(const int8_t* pSrc, uint8_t* pDst, int len);
OVK_API StatusCode ovksConvert_8s16s(const int8_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksConvert_16s32s(const int16_t* pSrc, int32_t* pDst, int len);
OVK_API StatusCode ovksConvert_24s32s(const uint8_t* pSrc, int32_t* pDst, int len);
OVK_API StatusCode ovksConvert_24u32u(const uint8_t* pSrc, uint32_t* pDst, int len);
OVK_API StatusCode ovksConvert_32s16s(const int32_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksConvert_8u8s_Sfs(const uint8_t* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_16s8s_Sfs(const int16_t* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_32s24s_Sfs(const int32_t* pSrc, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_32u24u_Sfs(const uint32_t* pSrc, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_64s32s_Sfs(const int64_t* pSrc, int32_t* pDst, int len, RoundMode rndMode, int scaleFactor);

/* Integer-to-float and float-to-float conversions. Results that round follow
 * the caller's rounding mode. _Sfs forms multiply by 2^-scaleFactor: 32s32f
 * limits the factor to -96..126, 16s64f to -1008..1022, 32s64f to -992..1022
 * (every result finite and exact after the conversion); 16s32f has no limit
 * (2^-scaleFactor in single precision: subnormal from 127, 0 from 150,
 * infinity from -128). ovksConvert_64f32f clamps to the finite single range
 * first (NaN stays NaN). Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksConvert_8u32f(const uint8_t* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_8s32f(const int8_t* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_16u32f(const uint16_t* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_16s32f(const int16_t* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_24u32f(const uint8_t* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_24s32f(const uint8_t* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_32s64f(const int32_t* pSrc, double* pDst, int len);
OVK_API StatusCode ovksConvert_32s32f(const int32_t* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_64s64f(const int64_t* pSrc, double* pDst, int len);
OVK_API StatusCode ovksConvert_16s32f_Sfs(const int16_t* pSrc, float* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_32s32f_Sfs(const int32_t* pSrc, float* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_16s64f_Sfs(const int16_t* pSrc, double* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_32s64f_Sfs(const int32_t* pSrc, double* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_32f64f(const float* pSrc, double* pDst, int len);
OVK_API StatusCode ovksConvert_64f32f(const double* pSrc, float* pDst, int len);

/* Float-to-integer conversions: x * 2^-scaleFactor rounded by rndMode and
 * saturated (factors limited to -127..127 for 32f and -1023..1023 for 64f
 * sources; the top factor multiplies by 0). 32f8u, 32f8s, 32f32s, 64f32s and
 * 64f64s accept rndMode 0, 1, 2 only (other values -14, after the null pointer
 * -8 and len < 1 -6 checks); a NaN gives 0. 32f16u, 32f16s, 64f8u, 64f8s,
 * 64f16u and 64f16s: 0 truncates, 1 ties to even (a NaN gives the low bound),
 * every other value ties away from zero (a NaN gives the low bound for 32f
 * sources, the high bound for 64f sources). 32f24u and 32f24s round ties to
 * even; a NaN gives the low bound below 128 elements, the high bound from 128
 * on (24s: 0 in the last 8 + len % 8 elements). */
OVK_API StatusCode ovksConvert_32f8u_Sfs(const float* pSrc, uint8_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_32f8s_Sfs(const float* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_32f32s_Sfs(const float* pSrc, int32_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_64f32s_Sfs(const double* pSrc, int32_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_64f64s_Sfs(const double* pSrc, int64_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_32f16u_Sfs(const float* pSrc, uint16_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_32f16s_Sfs(const float* pSrc, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_64f8u_Sfs(const double* pSrc, uint8_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_64f8s_Sfs(const double* pSrc, int8_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_64f16u_Sfs(const double* pSrc, uint16_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_64f16s_Sfs(const double* pSrc, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksConvert_32f24u_Sfs(const float* pSrc, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksConvert_32f24s_Sfs(const float* pSrc, uint8_t* pDst, int len, int scaleFactor);

/* Half precision (Real16f bit patterns). 16f32f widens exactly. 32f16f and
 * 16s16f round by rndMode: 1 to nearest even (65520 and above become
 * infinity), 0 or any other value toward zero (65504 and above become 65504).
 * 16f16s_Sfs writes h * 2^-scaleFactor rounded (1 to nearest even, others
 * toward zero) and saturated; NaN gives 0. Null pointer -8, then len < 1 -6,
 * then rndMode 2 (RoundNearestAway) -213. */
OVK_API StatusCode ovksConvert_16f32f(const Real16f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksConvert_32f16f(const float* pSrc, Real16f* pDst, int len, RoundMode rndMode);
OVK_API StatusCode ovksConvert_16s16f(const int16_t* pSrc, Real16f* pDst, int len, RoundMode rndMode);
OVK_API StatusCode ovksConvert_16f16s_Sfs(const Real16f* pSrc, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor);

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

/* 64-bit Add and AddC: the exact (65-bit) sum scaled by 2^-scaleFactor and
 * saturated, every factor accepted. ovksAdd_64s_Sfs rounds ties up at factor
 * 1 and to even above; the AddC forms round by rndMode (RoundTowardZero,
 * RoundNearestEven, RoundNearestAway; unsigned: floor, ties to even, ties
 * up); another rndMode value acts as RoundNearestEven at factor 1 and as
 * RoundNearestAway at factors 2 to 64, and gives 0 from factor 65 on. Null
 * pointer -8, then len < 1 -6 (AddC: len 0; every uint32 length is valid).
 * pDst may equal a source. */
OVK_API StatusCode ovksAdd_64s_Sfs(const int64_t* pSrc1, const int64_t* pSrc2, int64_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddC_64s_Sfs(const int64_t* pSrc, int64_t val, int64_t* pDst, uint32_t len, int scaleFactor, int rndMode);
OVK_API StatusCode ovksAddC_64u_Sfs(const uint64_t* pSrc, uint64_t val, uint64_t* pDst, uint32_t len, int scaleFactor, int rndMode);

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

/* Complex 32-bit Mul and MulC: each part of the exact complex product (in 64
 * bits) under the scale factor. Null pointer -8, then len < 1 -6; a
 * destination equal to a source runs the in-place form. */
OVK_API StatusCode ovksMul_32sc_Sfs(const Complex32s* pSrc1, const Complex32s* pSrc2, Complex32s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_32sc_ISfs(const Complex32s* pSrc, Complex32s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_32sc_Sfs(const Complex32s* pSrc, Complex32s val, Complex32s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_32sc_ISfs(Complex32s val, Complex32s* pSrcDst, int len, int scaleFactor);

/* MulC_32f16s: pDst = sat16(round(pSrc * (val * 2^-scaleFactor))), the power
 * of two applied to val in single precision (factor clamped to -127..126),
 * rounded to nearest even whatever the caller's mode, NaN to 32767.
 * MulC_Low: pSrc * val converted in the caller's rounding mode and
 * saturated; products outside the int32 range, infinities and NaN give
 * -32768. Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksMulC_32f16s_Sfs(const float* pSrc, float val, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_Low_32f16s(const float* pSrc, float val, int16_t* pDst, int len);

/* Mixed-width and 32-bit Mul: 8u8u into 16u and 16s16s into float (exact
 * products; the float conversion rounds in the current mode), 16u16s into
 * 16s and 16s16s into 32s under the scale factor. Mul_32s forms
 * (pSrc1 * 2^-scaleFactor) * pSrc2 in double precision rounded to nearest
 * (products above 2^53 round to 53 bits first), then saturates; MulC_32s
 * uses the exact product. In place: pSrcDst = pSrc * pSrcDst (MulC:
 * pSrcDst * val). Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksMul_8u16u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint16_t* pDst, int len);
OVK_API StatusCode ovksMul_16u16s_Sfs(const uint16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksMul_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMul_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_32s_Sfs(const int32_t* pSrc, int32_t val, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_32s_ISfs(int32_t val, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_32s_Sfs_L(const int32_t* pSrc, int32_t val, int32_t* pDst, int64_t len, int scaleFactor);
OVK_API StatusCode ovksMulC_32s_ISfs_L(int32_t val, int32_t* pSrcDst, int64_t len, int scaleFactor);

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

/* Means of one vector: the sums above divided by the length. Float forms:
 * 32f divides the single-precision sum in double (the _L form in single
 * precision by the length rounded to float); complex forms multiply each part
 * by the reciprocal length (1.0f / len in single precision for 32fc_L). 16s
 * and 16sc: the exact mean times 2^-scaleFactor, saturated and converted in
 * the rounding mode in force. 32s: the exact mean rounded half to even
 * (symmetric about 0), for scaleFactor > 0 rounded again after the shift,
 * saturated. Null pointer -8, then len < 1 -6, nothing written. */
OVK_API StatusCode ovksMean_32f(const float* src, int len, float* mean, AlgorithmHint hint);
OVK_API StatusCode ovksMean_32f_L(const float* src, int64_t len, float* mean, AlgorithmHint hint);
OVK_API StatusCode ovksMean_64f(const double* src, int len, double* mean);
OVK_API StatusCode ovksMean_64f_L(const double* src, int64_t len, double* mean);
OVK_API StatusCode ovksMean_32fc(const Complex32f* src, int len, Complex32f* mean, AlgorithmHint hint);
OVK_API StatusCode ovksMean_32fc_L(const Complex32f* src, int64_t len, Complex32f* mean, AlgorithmHint hint);
OVK_API StatusCode ovksMean_64fc(const Complex64f* src, int len, Complex64f* mean);
OVK_API StatusCode ovksMean_64fc_L(const Complex64f* src, int64_t len, Complex64f* mean);
OVK_API StatusCode ovksMean_16s_Sfs(const int16_t* src, int len, int16_t* mean, int scaleFactor);
OVK_API StatusCode ovksMean_16sc_Sfs(const Complex16s* src, int len, Complex16s* mean, int scaleFactor);
OVK_API StatusCode ovksMean_32s_Sfs(const int32_t* src, int len, int32_t* mean, int scaleFactor);

/* Sample standard deviations, one pass: sqrt((n * Q - S^2) / (n * (n - 1)))
 * with S the sum and Q the sum of squares, the numerator taken as 0 when
 * negative or NaN (an infinite or NaN element gives deviation 0). StdDev_32f:
 * double sums (HintFast: single-precision partial sums widened every 8192
 * elements), quotient and root in single precision; MeanStdDev_32f ignores
 * its hint and works in double. 16s forms: exact sums, results times
 * 2^-scaleFactor, saturated and converted in the rounding mode in force.
 * Null pointer -8, then len < 2 -6, nothing written. */
OVK_API StatusCode ovksStdDev_32f(const float* src, int len, float* stdDev, AlgorithmHint hint);
OVK_API StatusCode ovksStdDev_64f(const double* src, int len, double* stdDev);
OVK_API StatusCode ovksStdDev_16s32s_Sfs(const int16_t* src, int len, int32_t* stdDev, int scaleFactor);
OVK_API StatusCode ovksStdDev_16s_Sfs(const int16_t* src, int len, int16_t* stdDev, int scaleFactor);
OVK_API StatusCode ovksMeanStdDev_32f(const float* src, int len, float* mean, float* stdDev, AlgorithmHint hint);
OVK_API StatusCode ovksMeanStdDev_64f(const double* src, int len, double* mean, double* stdDev);
OVK_API StatusCode ovksMeanStdDev_16s32s_Sfs(const int16_t* src, int len, int32_t* mean, int32_t* stdDev, int scaleFactor);
OVK_API StatusCode ovksMeanStdDev_16s_Sfs(const int16_t* src, int len, int16_t* mean, int16_t* stdDev, int scaleFactor);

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

/* Norms of one vector (Norm) and of the difference src1 - src2 (NormDiff):
 * Inf the largest magnitude, L1 the sum of magnitudes, L2 the square root of
 * the sum of squared magnitudes; a complex magnitude is the modulus. Lengths
 * count elements (a complex element once). Terms enter fixed lanes, so bits
 * are reproducible; the lanes of the Inf norms keep a value only while it
 * compares above the next, so a NaN element need not give a NaN result.
 * Null pointer -8, then len < 1 -6, nothing written. */
OVK_API StatusCode ovksNorm_Inf_32f(const float* src, int len, float* norm);
OVK_API StatusCode ovksNorm_Inf_64f(const double* src, int len, double* norm);
OVK_API StatusCode ovksNorm_Inf_32fc32f(const Complex32f* src, int len, float* norm);
OVK_API StatusCode ovksNorm_Inf_64fc64f(const Complex64f* src, int len, double* norm);
OVK_API StatusCode ovksNorm_L1_32f(const float* src, int len, float* norm);
OVK_API StatusCode ovksNorm_L1_64f(const double* src, int len, double* norm);
OVK_API StatusCode ovksNorm_L1_32fc64f(const Complex32f* src, int len, double* norm);
OVK_API StatusCode ovksNorm_L1_64fc64f(const Complex64f* src, int len, double* norm);
OVK_API StatusCode ovksNorm_L2_32f(const float* src, int len, float* norm);
OVK_API StatusCode ovksNorm_L2_32f_L(const float* src, int64_t len, float* norm);
OVK_API StatusCode ovksNorm_L2_64f(const double* src, int len, double* norm);
OVK_API StatusCode ovksNorm_L2_64f_L(const double* src, int64_t len, double* norm);
OVK_API StatusCode ovksNorm_L2_32fc64f(const Complex32f* src, int len, double* norm);
OVK_API StatusCode ovksNorm_L2_32fc64f_L(const Complex32f* src, int64_t len, double* norm);
OVK_API StatusCode ovksNorm_L2_64fc64f(const Complex64f* src, int len, double* norm);
OVK_API StatusCode ovksNorm_L2_64fc64f_L(const Complex64f* src, int64_t len, double* norm);
OVK_API StatusCode ovksNormDiff_Inf_32f(const float* src1, const float* src2, int len, float* norm);
OVK_API StatusCode ovksNormDiff_Inf_64f(const double* src1, const double* src2, int len, double* norm);
OVK_API StatusCode ovksNormDiff_L1_32f(const float* src1, const float* src2, int len, float* norm);
OVK_API StatusCode ovksNormDiff_L1_64f(const double* src1, const double* src2, int len, double* norm);
OVK_API StatusCode ovksNormDiff_L2_32f(const float* src1, const float* src2, int len, float* norm);
OVK_API StatusCode ovksNormDiff_L2_64f(const double* src1, const double* src2, int len, double* norm);
OVK_API StatusCode ovksNormDiff_Inf_32fc32f(const Complex32f* src1, const Complex32f* src2, int len, float* norm);
OVK_API StatusCode ovksNormDiff_Inf_64fc64f(const Complex64f* src1, const Complex64f* src2, int len, double* norm);
OVK_API StatusCode ovksNormDiff_L1_32fc64f(const Complex32f* src1, const Complex32f* src2, int len, double* norm);
OVK_API StatusCode ovksNormDiff_L1_64fc64f(const Complex64f* src1, const Complex64f* src2, int len, double* norm);
OVK_API StatusCode ovksNormDiff_L2_32fc64f(const Complex32f* src1, const Complex32f* src2, int len, double* norm);
OVK_API StatusCode ovksNormDiff_L2_64fc64f(const Complex64f* src1, const Complex64f* src2, int len, double* norm);

/* Norms of 16-bit vectors and of src1 - src2, formed exactly in integers.
 * 32f forms: Inf and L1 converted to float, L2 the square root rounded once.
 * 32s_Sfs Inf and L1: floor(T * 2^-scaleFactor) saturated to 2^31 - 1; 32s_Sfs
 * L2: sqrt(S2) * 2^-scaleFactor truncated toward zero, saturated; 64s_Sfs L1
 * and L2Sqr (sum of squares): floor(T * 2^-scaleFactor) saturated to
 * 2^63 - 1. Null pointer -8, then len < 1 -6, nothing written. */
OVK_API StatusCode ovksNorm_Inf_16s32f(const int16_t* src, int len, float* norm);
OVK_API StatusCode ovksNorm_Inf_16s32s_Sfs(const int16_t* src, int len, int32_t* norm, int scaleFactor);
OVK_API StatusCode ovksNorm_L1_16s32f(const int16_t* src, int len, float* norm);
OVK_API StatusCode ovksNorm_L1_16s32s_Sfs(const int16_t* src, int len, int32_t* norm, int scaleFactor);
OVK_API StatusCode ovksNorm_L1_16s64s_Sfs(const int16_t* src, int len, int64_t* norm, int scaleFactor);
OVK_API StatusCode ovksNorm_L2_16s32f(const int16_t* src, int len, float* norm);
OVK_API StatusCode ovksNorm_L2_16s32s_Sfs(const int16_t* src, int len, int32_t* norm, int scaleFactor);
OVK_API StatusCode ovksNorm_L2Sqr_16s64s_Sfs(const int16_t* src, int len, int64_t* norm, int scaleFactor);
OVK_API StatusCode ovksNormDiff_Inf_16s32f(const int16_t* src1, const int16_t* src2, int len, float* norm);
OVK_API StatusCode ovksNormDiff_Inf_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* norm, int scaleFactor);
OVK_API StatusCode ovksNormDiff_L1_16s32f(const int16_t* src1, const int16_t* src2, int len, float* norm);
OVK_API StatusCode ovksNormDiff_L1_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* norm, int scaleFactor);
OVK_API StatusCode ovksNormDiff_L1_16s64s_Sfs(const int16_t* src1, const int16_t* src2, int len, int64_t* norm, int scaleFactor);
OVK_API StatusCode ovksNormDiff_L2_16s32f(const int16_t* src1, const int16_t* src2, int len, float* norm);
OVK_API StatusCode ovksNormDiff_L2_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* norm, int scaleFactor);
OVK_API StatusCode ovksNormDiff_L2Sqr_16s64s_Sfs(const int16_t* src1, const int16_t* src2, int len, int64_t* norm, int scaleFactor);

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

/* Extrema with the position of their first occurrence (positions from 0).
 * A running extreme moves only to an element strictly beyond it, so ties keep
 * the first position and NaN elements are skipped, except a NaN first element
 * of MinIndx/MaxIndx, returned at position 0. Float magnitude forms start
 * from +inf (MinAbs) or 0 (MaxAbs) at position 0; integer magnitudes saturate
 * (-32768 counts as 32767). A null position pointer gives the plain extremum
 * above. MinMaxIndx: both extremes, each position the first element equal to
 * it (0 when none, for a NaN extreme); all five pointers required. Null
 * pointer -8, then len < 1 -6, nothing written. */
OVK_API StatusCode ovksMinIndx_16s(const int16_t* src, int len, int16_t* min, int* indx);
OVK_API StatusCode ovksMinIndx_32s(const int32_t* src, int len, int32_t* min, int* indx);
OVK_API StatusCode ovksMinIndx_32f(const float* src, int len, float* min, int* indx);
OVK_API StatusCode ovksMinIndx_64f(const double* src, int len, double* min, int* indx);
OVK_API StatusCode ovksMinIndx_32f_L(const float* src, int64_t len, float* min, int64_t* indx);
OVK_API StatusCode ovksMinIndx_64f_L(const double* src, int64_t len, double* min, int64_t* indx);
OVK_API StatusCode ovksMaxIndx_16s(const int16_t* src, int len, int16_t* max, int* indx);
OVK_API StatusCode ovksMaxIndx_32s(const int32_t* src, int len, int32_t* max, int* indx);
OVK_API StatusCode ovksMaxIndx_32f(const float* src, int len, float* max, int* indx);
OVK_API StatusCode ovksMaxIndx_64f(const double* src, int len, double* max, int* indx);
OVK_API StatusCode ovksMaxIndx_32f_L(const float* src, int64_t len, float* max, int64_t* indx);
OVK_API StatusCode ovksMaxIndx_64f_L(const double* src, int64_t len, double* max, int64_t* indx);
OVK_API StatusCode ovksMinAbsIndx_16s(const int16_t* src, int len, int16_t* minAbs, int* indx);
OVK_API StatusCode ovksMinAbsIndx_32s(const int32_t* src, int len, int32_t* minAbs, int* indx);
OVK_API StatusCode ovksMinAbsIndx_32f(const float* src, int len, float* minAbs, int* indx);
OVK_API StatusCode ovksMinAbsIndx_64f(const double* src, int len, double* minAbs, int* indx);
OVK_API StatusCode ovksMinAbsIndx_32f_L(const float* src, int64_t len, float* minAbs, int64_t* indx);
OVK_API StatusCode ovksMinAbsIndx_64f_L(const double* src, int64_t len, double* minAbs, int64_t* indx);
OVK_API StatusCode ovksMaxAbsIndx_16s(const int16_t* src, int len, int16_t* maxAbs, int* indx);
OVK_API StatusCode ovksMaxAbsIndx_32s(const int32_t* src, int len, int32_t* maxAbs, int* indx);
OVK_API StatusCode ovksMaxAbsIndx_32f(const float* src, int len, float* maxAbs, int* indx);
OVK_API StatusCode ovksMaxAbsIndx_64f(const double* src, int len, double* maxAbs, int* indx);
OVK_API StatusCode ovksMaxAbsIndx_32f_L(const float* src, int64_t len, float* maxAbs, int64_t* indx);
OVK_API StatusCode ovksMaxAbsIndx_64f_L(const double* src, int64_t len, double* maxAbs, int64_t* indx);
OVK_API StatusCode ovksMinMaxIndx_8u(const uint8_t* src, int len, uint8_t* min, int* minIndx, uint8_t* max, int* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_16u(const uint16_t* src, int len, uint16_t* min, int* minIndx, uint16_t* max, int* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_16s(const int16_t* src, int len, int16_t* min, int* minIndx, int16_t* max, int* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_32u(const uint32_t* src, int len, uint32_t* min, int* minIndx, uint32_t* max, int* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_32s(const int32_t* src, int len, int32_t* min, int* minIndx, int32_t* max, int* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_32f(const float* src, int len, float* min, int* minIndx, float* max, int* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_64f(const double* src, int len, double* min, int* minIndx, double* max, int* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_32f_L(const float* src, int64_t len, float* min, int64_t* minIndx, float* max, int64_t* maxIndx);
OVK_API StatusCode ovksMinMaxIndx_64f_L(const double* src, int64_t len, double* min, int64_t* minIndx, double* max, int64_t* maxIndx);

/* Sum of natural logarithms of the elements (the log of their product),
 * one logarithm per 512 elements. A zero element gives +inf and
 * StatusLogOfZeroMet, a negative one (-0.0 included) a NaN with the sign bit
 * set and StatusLogOfNegativeMet; +inf or a positive NaN gives a positive
 * NaN with StatusOk. The first chunk of 512 holding such an element decides.
 * Float elements are read as mantissa and exponent field, so a subnormal
 * counts as 0.5..1 times 2^-126 (double: 1..2 times 2^-1023). */
OVK_API StatusCode ovksSumLn_32f(const float* pSrc, int len, float* pSum);
OVK_API StatusCode ovksSumLn_64f(const double* pSrc, int len, double* pSum);
OVK_API StatusCode ovksSumLn_32f64f(const float* pSrc, int len, double* pSum);
OVK_API StatusCode ovksSumLn_16s32f(const int16_t* pSrc, int len, float* pSum);

/* MaxOrder: the number of significant bits of the largest magnitude
 * (integers, -32768 and -2^31 as unsigned: 16 and 32), or for floats the
 * exponent field of the largest finite magnitude minus 126 (double: 1022),
 * 0 for all zeros; infinities and NaNs are skipped with
 * StatusNonFiniteInput. The length is checked before the pointers; the
 * floating-point status flags are left as they were. CountInRange counts
 * lower < x < upper. ReplaceNAN overwrites every NaN of either sign with the
 * value. FindNearest locates each value in an ascending table by bisection
 * and writes the nearest entry and its index (ties to the lower entry). */
OVK_API StatusCode ovksMaxOrder_16s(const int16_t* pSrc, int len, int* pOrder);
OVK_API StatusCode ovksMaxOrder_32s(const int32_t* pSrc, int len, int* pOrder);
OVK_API StatusCode ovksMaxOrder_32f(const float* pSrc, int len, int* pOrder);
OVK_API StatusCode ovksMaxOrder_64f(const double* pSrc, int len, int* pOrder);
OVK_API StatusCode ovksCountInRange_32s(const int32_t* pSrc, int len, int* pCounts, int32_t lowerBound, int32_t upperBound);
OVK_API StatusCode ovksReplaceNAN_32f_I(float* pSrcDst, int len, float value);
OVK_API StatusCode ovksReplaceNAN_64f_I(double* pSrcDst, int len, double value);
OVK_API StatusCode ovksFindNearest_16u(const uint16_t* pVals, uint16_t* pOutVals, int* pOutIndexes, int len, const uint16_t* pTable, int tblLen);
OVK_API StatusCode ovksFindNearestOne_16u(uint16_t inpVal, uint16_t* pOutVal, int* pOutIndex, const uint16_t* pTable, int tblLen);

/* Zero crossings over the len - 1 adjacent pairs, written as a float:
 * ZeroCrossProduct counts negative products (32f in single precision, so an
 * underflow to -0 does not count), ZeroCrossSignBit differing sign bits
 * (+0, -0 counts), ZeroCrossSignDiff half the sum of |sgn(x[i+1]) - sgn(x[i])|
 * (16s rounded down). Errors: null, len 0 (StatusBadSize), kind
 * (StatusBadRange). Window sums: dst[i] = src[i] + ... + src[i + m - 1] as
 * float from one running sum (source of len + m - 1 elements; m < 1 is
 * StatusBadMaskSize, after the length); exact for 8u up to m = 65793 and
 * for 16s up to m = 512. */
OVK_API StatusCode ovksZeroCrossing_32f(const float* pSrc, uint32_t len, float* pValZCR, ZeroCrossKind zcType);
OVK_API StatusCode ovksZeroCrossing_16s32f(const int16_t* pSrc, uint32_t len, float* pValZCR, ZeroCrossKind zcType);
OVK_API StatusCode ovksSumWindow_8u32f(const uint8_t* pSrc, float* pDst, int len, int maskSize);
OVK_API StatusCode ovksSumWindow_16s32f(const int16_t* pSrc, float* pDst, int len, int maskSize);

/* Pattern match: Hamming distances between byte vectors of patternSize
 * bytes (1 to 65535): pDst[j * srcLen + i] = differing bits of pattern j and
 * source i, saturated at 65535. Steps are in bytes (>= 1, else
 * StatusBadStep); hint is SearchAuto, SearchPairwise or SearchBlocked and
 * never changes the result. pBuffer (never null, any alignment) holds
 * ovksPatternMatchGetBufferSize bytes (StatusNoRoom when that exceeds
 * INT_MAX). */
OVK_API StatusCode ovksPatternMatchGetBufferSize(int srcLen, int patternLen, int patternSize, PatternSearchMode hint, int* pBufferSize);
OVK_API StatusCode ovksPatternMatch_8u16u(const uint8_t* pSrc, int srcStep, int srcLen, const uint8_t* pPattern, int patternStep, int patternLen, int patternSize, uint16_t* pDst, PatternSearchMode hint, uint8_t* pBuffer);

/* Element-wise minimum and maximum of two vectors: dst[i] = op(src1[i],
 * src2[i]), in place srcDst[i] = op(src[i], srcDst[i]). Integers compare as
 * their type. Floats: min is src1 if src1 < src2, else src2 (max with >), so
 * a NaN on either side or equal values (+0 against -0) give the second
 * operand. The destination may be either source; in place, partly
 * overlapping ranges are processed in increasing index order. Lengths of
 * 0 (or negative) are StatusBadSize, after the null-pointer test. */
OVK_API StatusCode ovksMinEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, uint32_t len);
OVK_API StatusCode ovksMinEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, uint32_t len);
OVK_API StatusCode ovksMinEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, uint32_t len);
OVK_API StatusCode ovksMinEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, uint32_t len);
OVK_API StatusCode ovksMinEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksMinEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksMinEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksMinEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int len);
OVK_API StatusCode ovksMinEvery_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksMinEvery_64f_I(const double* pSrc, double* pSrcDst, uint32_t len);
OVK_API StatusCode ovksMaxEvery_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, uint32_t len);
OVK_API StatusCode ovksMaxEvery_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, uint32_t len);
OVK_API StatusCode ovksMaxEvery_32f(const float* pSrc1, const float* pSrc2, float* pDst, uint32_t len);
OVK_API StatusCode ovksMaxEvery_64f(const double* pSrc1, const double* pSrc2, double* pDst, uint32_t len);
OVK_API StatusCode ovksMaxEvery_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksMaxEvery_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksMaxEvery_16s_I(const int16_t* pSrc, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksMaxEvery_32s_I(const int32_t* pSrc, int32_t* pSrcDst, int len);
OVK_API StatusCode ovksMaxEvery_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksMaxEvery_64f_I(const double* pSrc, double* pSrcDst, uint32_t len);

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

/* Index sorts: the keys sorted in place as by the sorts above, and dstIdx[k]
 * (len entries, all written) the position before the call of the key now at
 * k, so keys-after[k] = keys-before[dstIdx[k]]. Not stable: equal keys end in
 * the order the exchanges leave them (ascending 2, 1, 2, 1 gives positions
 * 3, 1, 0, 2), the same for every type and run. */
OVK_API StatusCode ovksSortIndexAscend_8u_I(uint8_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexDescend_8u_I(uint8_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexAscend_16u_I(uint16_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexDescend_16u_I(uint16_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexAscend_16s_I(int16_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexDescend_16s_I(int16_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexAscend_32s_I(int32_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexDescend_32s_I(int32_t* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexAscend_32f_I(float* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexDescend_32f_I(float* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexAscend_64f_I(double* srcDst, int* dstIdx, int len);
OVK_API StatusCode ovksSortIndexDescend_64f_I(double* srcDst, int* dstIdx, int len);

/* Radix sorts (least significant digit first, stable, no comparisons),
 * with a caller work buffer of the size the queries give for the length and
 * type (any alignment; contents afterwards unspecified). Order by mapped key:
 * integers numerically (16s/32s/64s signed); floats by bit pattern:
 * -NaN < -inf < ... < -0 < +0 < ... < +inf < +NaN ascending, the reverse
 * descending. ovksSortRadixGetBufferSize covers the int-length sorts (64-bit
 * keys included), ovksSortRadixGetBufferSize_L the _L sorts (32s, 32f and
 * 64-bit keys); other types give StatusBadDataType with a size of 0, sizes
 * past the result type's range StatusNoRoom.
 * Index sorts leave the source alone and write in pDstIndx[k] the position
 * of the element of rank k, ties in increasing position in both directions;
 * element i is read at byte offset i * srcStride (negative strides allowed,
 * the absolute stride at least the element size, for 8u not 0). */
OVK_API StatusCode ovksSortRadixGetBufferSize(int len, DataTypeCode type, int* pSize);
OVK_API StatusCode ovksSortRadixGetBufferSize_L(int64_t len, DataTypeCode type, int64_t* pSize);
OVK_API StatusCode ovksSortRadixAscend_8u_I(uint8_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_8u_I(uint8_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_16u_I(uint16_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_16u_I(uint16_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_16s_I(int16_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_16s_I(int16_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_32u_I(uint32_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_32u_I(uint32_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_32s_I(int32_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_32s_I(int32_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_32f_I(float* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_32f_I(float* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_64u_I(uint64_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_64u_I(uint64_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_64s_I(int64_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_64s_I(int64_t* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_64f_I(double* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_64f_I(double* srcDst, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_64u_I_L(uint64_t* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_64u_I_L(uint64_t* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_64s_I_L(int64_t* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_64s_I_L(int64_t* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_64f_I_L(double* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_64f_I_L(double* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_32s_I_L(int32_t* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_32s_I_L(int32_t* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixAscend_32f_I_L(float* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixDescend_32f_I_L(float* srcDst, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexGetBufferSize(int len, DataTypeCode type, int* pSize);
OVK_API StatusCode ovksSortRadixIndexGetBufferSize_L(int64_t len, DataTypeCode type, int64_t* pSize);
OVK_API StatusCode ovksSortRadixIndexAscend_8u(const uint8_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_8u(const uint8_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_16u(const uint16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_16u(const uint16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_16s(const int16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_16s(const int16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_32u(const uint32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_32u(const uint32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_32s(const int32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_32s(const int32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_32f(const float* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_32f(const float* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_64u(const uint64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_64u(const uint64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_64s(const int64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_64s(const int64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_64f(const double* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_64f(const double* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_64u_L(const uint64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_64u_L(const uint64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexAscend_64s_L(const int64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);
OVK_API StatusCode ovksSortRadixIndexDescend_64s_L(const int64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer);

/* TopK: a caller list of the largest elements seen so far (values and int64
 * indices, dstLen entries, descending, place 0 the largest), filled with
 * placeholders by Init (the type's lowest value -2147483648 or -FLT_MAX,
 * index -1). Each call merges one source piece (element p at byte offset
 * p * srcStride, reported index srcIndex + p) into the first
 * K = min(dstLen, srcLen) places; later places are untouched. Ties keep list
 * entries first, then source order. HintNone/HintFast: direct selection
 * (32f: NaN never selected, +0 and -0 one value; the list must be in
 * descending order); HintAccurate: one radix sort of the K list entries and
 * the piece (32f: +NaN above +inf, -NaN below -inf, +0 above -0). The work
 * buffer takes ovksTopKGetBufferSize bytes for the call's lengths and mode. */
OVK_API StatusCode ovksTopKInit_32s(int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen);
OVK_API StatusCode ovksTopKInit_32f(float* pDstValue, int64_t* pDstIndex, int64_t dstLen);
OVK_API StatusCode ovksTopKGetBufferSize(int64_t srcLen, int64_t dstLen, DataTypeCode type, AlgorithmHint mode,
                                         int64_t* pBufSize);
OVK_API StatusCode ovksTopK_32s(const int32_t* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen,
                                int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen, AlgorithmHint mode,
                                uint8_t* pBuffer);
OVK_API StatusCode ovksTopK_32f(const float* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen,
                                float* pDstValue, int64_t* pDstIndex, int64_t dstLen, AlgorithmHint mode,
                                uint8_t* pBuffer);

/* Causal median filter: dst[i] is the median of x[i - m + 1] .. x[i], with m
 * the mask length, reduced by one when even (StatusEvenMaskReduced, results
 * complete). pDlySrc (m - 1 elements, oldest first, may be null: copies of
 * x[0]) supplies the elements before x[0] and is only read; pDlyDst (may be
 * null) receives the last m - 1 elements of delay line + source, so passing
 * it to the next call continues the signal. pBuffer (never null, any
 * alignment) holds ovksFilterMedianGetBufferSize bytes (16 m; StatusNoRoom
 * when that exceeds INT_MAX). Checks: pointers, len >= 1, maskLen >= 1
 * (StatusBadMaskSize), then pBuffer. The _I forms filter in place. */
OVK_API StatusCode ovksFilterMedian_8u(const uint8_t* pSrc, uint8_t* pDst, int len, int maskLen, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_16s(const int16_t* pSrc, int16_t* pDst, int len, int maskLen, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_32s(const int32_t* pSrc, int32_t* pDst, int len, int maskLen, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_32f(const float* pSrc, float* pDst, int len, int maskLen, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_64f(const double* pSrc, double* pDst, int len, int maskLen, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_8u_I(uint8_t* pSrcDst, int len, int maskLen, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_16s_I(int16_t* pSrcDst, int len, int maskLen, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_32s_I(int32_t* pSrcDst, int len, int maskLen, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_32f_I(float* pSrcDst, int len, int maskLen, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedian_64f_I(double* pSrcDst, int len, int maskLen, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer);
OVK_API StatusCode ovksFilterMedianGetBufferSize(int maskLen, DataTypeCode type, int* pBufferSize);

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

/* Value thresholds: LTVal replaces every element below the level by value,
 * GTVal every element above it, LTValGTVal both (levelLT must not exceed
 * levelGT, else StatusBadThresholds); comparisons are strict. Complex forms
 * compare re^2 + im^2 with level^2 (16sc exactly; (-32768, -32768) counts as
 * above every level) and replace the whole element; their level must not be
 * negative (StatusNegativeLevel). A NaN element is replaced by LTVal_32f/64f,
 * GTVal_32f, GTVal_32fc/64fc and takes valueLT in LTValGTVal; it stays in
 * GTVal_32f_I, GTVal_64f(_I) and LTVal_32fc/64fc. src may equal dst. */
OVK_API StatusCode ovksThreshold_LTVal_16s(const int16_t* src, int16_t* dst, int len, int16_t level, int16_t value);
OVK_API StatusCode ovksThreshold_LTVal_32f(const float* src, float* dst, int len, float level, float value);
OVK_API StatusCode ovksThreshold_LTVal_64f(const double* src, double* dst, int len, double level, double value);
OVK_API StatusCode ovksThreshold_LTVal_16s_I(int16_t* srcDst, int len, int16_t level, int16_t value);
OVK_API StatusCode ovksThreshold_LTVal_32f_I(float* srcDst, int len, float level, float value);
OVK_API StatusCode ovksThreshold_LTVal_64f_I(double* srcDst, int len, double level, double value);
OVK_API StatusCode ovksThreshold_GTVal_16s(const int16_t* src, int16_t* dst, int len, int16_t level, int16_t value);
OVK_API StatusCode ovksThreshold_GTVal_32f(const float* src, float* dst, int len, float level, float value);
OVK_API StatusCode ovksThreshold_GTVal_64f(const double* src, double* dst, int len, double level, double value);
OVK_API StatusCode ovksThreshold_GTVal_16s_I(int16_t* srcDst, int len, int16_t level, int16_t value);
OVK_API StatusCode ovksThreshold_GTVal_32f_I(float* srcDst, int len, float level, float value);
OVK_API StatusCode ovksThreshold_GTVal_64f_I(double* srcDst, int len, double level, double value);
OVK_API StatusCode ovksThreshold_LTVal_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level, Complex16s value);
OVK_API StatusCode ovksThreshold_LTVal_32fc(const Complex32f* src, Complex32f* dst, int len, float level, Complex32f value);
OVK_API StatusCode ovksThreshold_LTVal_64fc(const Complex64f* src, Complex64f* dst, int len, double level, Complex64f value);
OVK_API StatusCode ovksThreshold_LTVal_16sc_I(Complex16s* srcDst, int len, int16_t level, Complex16s value);
OVK_API StatusCode ovksThreshold_LTVal_32fc_I(Complex32f* srcDst, int len, float level, Complex32f value);
OVK_API StatusCode ovksThreshold_LTVal_64fc_I(Complex64f* srcDst, int len, double level, Complex64f value);
OVK_API StatusCode ovksThreshold_GTVal_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level, Complex16s value);
OVK_API StatusCode ovksThreshold_GTVal_32fc(const Complex32f* src, Complex32f* dst, int len, float level, Complex32f value);
OVK_API StatusCode ovksThreshold_GTVal_64fc(const Complex64f* src, Complex64f* dst, int len, double level, Complex64f value);
OVK_API StatusCode ovksThreshold_GTVal_16sc_I(Complex16s* srcDst, int len, int16_t level, Complex16s value);
OVK_API StatusCode ovksThreshold_GTVal_32fc_I(Complex32f* srcDst, int len, float level, Complex32f value);
OVK_API StatusCode ovksThreshold_GTVal_64fc_I(Complex64f* srcDst, int len, double level, Complex64f value);
OVK_API StatusCode ovksThreshold_LTValGTVal_16s(const int16_t* src, int16_t* dst, int len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT);
OVK_API StatusCode ovksThreshold_LTValGTVal_32s(const int32_t* src, int32_t* dst, int len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT);
OVK_API StatusCode ovksThreshold_LTValGTVal_32f(const float* src, float* dst, int len, float levelLT, float valueLT, float levelGT, float valueGT);
OVK_API StatusCode ovksThreshold_LTValGTVal_64f(const double* src, double* dst, int len, double levelLT, double valueLT, double levelGT, double valueGT);
OVK_API StatusCode ovksThreshold_LTValGTVal_16s_I(int16_t* srcDst, int len, int16_t levelLT, int16_t valueLT, int16_t levelGT, int16_t valueGT);
OVK_API StatusCode ovksThreshold_LTValGTVal_32s_I(int32_t* srcDst, int len, int32_t levelLT, int32_t valueLT, int32_t levelGT, int32_t valueGT);
OVK_API StatusCode ovksThreshold_LTValGTVal_32f_I(float* srcDst, int len, float levelLT, float valueLT, float levelGT, float valueGT);
OVK_API StatusCode ovksThreshold_LTValGTVal_64f_I(double* srcDst, int len, double levelLT, double valueLT, double levelGT, double valueGT);

/* Absolute-value thresholds (level >= 0 for LTAbs and GTAbs, else
 * StatusNegativeLevel; -0 passes). LTAbs moves every element with |x| < level
 * out to +-level by its sign (+0 to +level, -0 to -level; float NaN stays;
 * a -0 level changes nothing); GTAbs clamps to [-level, level] (a NaN gives
 * +level in 32f and stays in 64f); LTAbsVal replaces |x| < level by value,
 * with -32768 / -2^31 counting as the largest magnitude. The _L forms take
 * 64-bit lengths and test the length before the pointers. */
OVK_API StatusCode ovksThreshold_LTAbs_16s(const int16_t* src, int16_t* dst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_LTAbs_32s(const int32_t* src, int32_t* dst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_LTAbs_32f(const float* src, float* dst, int len, float level);
OVK_API StatusCode ovksThreshold_LTAbs_64f(const double* src, double* dst, int len, double level);
OVK_API StatusCode ovksThreshold_LTAbs_16s_I(int16_t* srcDst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_LTAbs_32s_I(int32_t* srcDst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_LTAbs_32f_I(float* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_LTAbs_64f_I(double* srcDst, int len, double level);
OVK_API StatusCode ovksThreshold_LTAbs_32f_L(const float* src, float* dst, int64_t len, float level);
OVK_API StatusCode ovksThreshold_LTAbs_64f_L(const double* src, double* dst, int64_t len, double level);
OVK_API StatusCode ovksThreshold_LTAbs_32f_I_L(float* srcDst, int64_t len, float level);
OVK_API StatusCode ovksThreshold_LTAbs_64f_I_L(double* srcDst, int64_t len, double level);
OVK_API StatusCode ovksThreshold_GTAbs_16s(const int16_t* src, int16_t* dst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_GTAbs_32s(const int32_t* src, int32_t* dst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_GTAbs_32f(const float* src, float* dst, int len, float level);
OVK_API StatusCode ovksThreshold_GTAbs_64f(const double* src, double* dst, int len, double level);
OVK_API StatusCode ovksThreshold_GTAbs_16s_I(int16_t* srcDst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_GTAbs_32s_I(int32_t* srcDst, int len, int32_t level);
OVK_API StatusCode ovksThreshold_GTAbs_32f_I(float* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_GTAbs_64f_I(double* srcDst, int len, double level);
OVK_API StatusCode ovksThreshold_LTAbsVal_16s(const int16_t* src, int16_t* dst, int len, int16_t level, int16_t value);
OVK_API StatusCode ovksThreshold_LTAbsVal_32s(const int32_t* src, int32_t* dst, int len, int32_t level, int32_t value);
OVK_API StatusCode ovksThreshold_LTAbsVal_32f(const float* src, float* dst, int len, float level, float value);
OVK_API StatusCode ovksThreshold_LTAbsVal_64f(const double* src, double* dst, int len, double level, double value);
OVK_API StatusCode ovksThreshold_LTAbsVal_16s_I(int16_t* srcDst, int len, int16_t level, int16_t value);
OVK_API StatusCode ovksThreshold_LTAbsVal_32s_I(int32_t* srcDst, int len, int32_t level, int32_t value);
OVK_API StatusCode ovksThreshold_LTAbsVal_32f_I(float* srcDst, int len, float level, float value);
OVK_API StatusCode ovksThreshold_LTAbsVal_64f_I(double* srcDst, int len, double level, double value);

/* Inverse threshold (level >= 0, else StatusNegativeLevel): 1 / y with
 * y = max(|x|, level) and x's sign (a NaN gives +-1/level); complex
 * (re, -im)/m with m = re^2 + im^2 when m >= level^2, else (re, -im) /
 * (sqrt(m) level), a zero element (1/level, 0) (32fc with its real part's
 * sign). Level 0 is the plain reciprocal: a zero element gives an infinity
 * (complex: infinite real part, zero imaginary) and the call returns
 * StatusZeroReciprocalMet after completing the vector. */
OVK_API StatusCode ovksThreshold_LTInv_32f(const float* src, float* dst, int len, float level);
OVK_API StatusCode ovksThreshold_LTInv_64f(const double* src, double* dst, int len, double level);
OVK_API StatusCode ovksThreshold_LTInv_32fc(const Complex32f* src, Complex32f* dst, int len, float level);
OVK_API StatusCode ovksThreshold_LTInv_64fc(const Complex64f* src, Complex64f* dst, int len, double level);
OVK_API StatusCode ovksThreshold_LTInv_32f_I(float* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_LTInv_64f_I(double* srcDst, int len, double level);
OVK_API StatusCode ovksThreshold_LTInv_32fc_I(Complex32f* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_LTInv_64fc_I(Complex64f* srcDst, int len, double level);

/* Complex clipping thresholds (relOp CmpLess or CmpGreater, else
 * StatusBadArgument; level >= 0, else StatusNegativeLevel): GT scales
 * elements with re^2 + im^2 > level^2 down onto the circle of radius level,
 * LT scales those below it up, the phase kept; in LT a zero element becomes
 * (level, im). Elements on the circle and NaN elements stay. Level 0: GT
 * writes zeros, LT copies. 16sc truncates GT results towards zero and rounds
 * LT results up, saturating. */
OVK_API StatusCode ovksThreshold_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_32fc(const Complex32f* src, Complex32f* dst, int len, float level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_64fc(const Complex64f* src, Complex64f* dst, int len, double level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_16sc_I(Complex16s* srcDst, int len, int16_t level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_32fc_I(Complex32f* srcDst, int len, float level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_64fc_I(Complex64f* srcDst, int len, double level, CmpOp relOp);
OVK_API StatusCode ovksThreshold_LT_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_LT_32fc(const Complex32f* src, Complex32f* dst, int len, float level);
OVK_API StatusCode ovksThreshold_LT_64fc(const Complex64f* src, Complex64f* dst, int len, double level);
OVK_API StatusCode ovksThreshold_LT_16sc_I(Complex16s* srcDst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_LT_32fc_I(Complex32f* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_LT_64fc_I(Complex64f* srcDst, int len, double level);
OVK_API StatusCode ovksThreshold_GT_16sc(const Complex16s* src, Complex16s* dst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_GT_32fc(const Complex32f* src, Complex32f* dst, int len, float level);
OVK_API StatusCode ovksThreshold_GT_64fc(const Complex64f* src, Complex64f* dst, int len, double level);
OVK_API StatusCode ovksThreshold_GT_16sc_I(Complex16s* srcDst, int len, int16_t level);
OVK_API StatusCode ovksThreshold_GT_32fc_I(Complex32f* srcDst, int len, float level);
OVK_API StatusCode ovksThreshold_GT_64fc_I(Complex64f* srcDst, int len, double level);

/* Power-of-two FFT of N = 2^order points. The forward transform is
 * X[k] = sum_n x[n] e^(-2 pi i nk/N), the inverse x[n] = sum_k X[k]
 * e^(+2 pi i nk/N); flag puts the normalisation: FftDivFwdByN (1/N on the
 * forward), FftDivInvByN (1/N on the inverse), FftDivBySqrtN (1/sqrt(N) on
 * both) or FftNoDivision; any other flag is StatusBadNormalization. The
 * Inits take order 0 to 28 in single precision and 0 to 27 in double (the
 * real size queries answer one order more); others are StatusBadFftOrder.
 * ovksFFTGetSize_* reports the FFT record, init-buffer and work-buffer bytes
 * (alignment slack included); ovksFFTInit_* builds the FftSpec at the record
 * memory rounded up to 64 bytes and returns it through the first argument;
 * the transforms take the record and a work buffer of the reported size. The
 * init and work buffers may be null where their reported size is 0.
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

/* Power-of-two FFT of half-precision complex data (Complex16f), N = 2^order,
 * order 0 to 27 (31 and above or negative: StatusBadFftOrder; 28 to 30 end
 * in the single-precision FFT's status or StatusBadSize); flag and
 * directions as above. With the
 * native half-precision vector feature and order 2 to 12 every operation is
 * rounded to half, the record needs 136 bytes and no init or work buffer
 * (both may be null); otherwise the input is widened into the work buffer,
 * transformed by the C_32fc FFT and rounded back to nearest even (sizes: the
 * C_32fc sizes plus 28 record and 8 N work bytes; a size past 2^31 - 1 is
 * StatusBadSize). The feature is asked on every call. Init returns the record
 * through the first argument and turns flush-to-zero and denormals-are-zero
 * on for the calling thread (left on). pDst may equal pSrc. The record must
 * not be moved after Init. */
OVK_API StatusCode ovksFFTGetSize_C_16fc(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                     int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksFFTInit_C_16fc(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                  uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksFFTFwd_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const FftSpec* pSpec,
                                    uint8_t* pBuffer);
OVK_API StatusCode ovksFFTInv_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const FftSpec* pSpec,
                                    uint8_t* pBuffer);

/* Single-rate FIR filter y[n] = h[0]x[n] + ... + h[t-1]x[n-t+1]. ovksFIRSRGetSize
 * (tapsType Type32f, Type32fc, Type64f, Type64fc) and ovksFIRSRGetSize32f_32fc
 * report the record and work-buffer bytes; an Init builds the record at pSpec
 * rounded up to 64 bytes (pass the same pointer to the filters). algType is
 * AlgAuto (direct form or FFT chosen per call), AlgDirect or AlgFft; any other
 * word gives StatusBadAlgorithmWord. Specs: 32f for _32f and _16s, 32fc for
 * _32fc and _16sc, 64f, 64fc, and 32f_32fc (real taps, complex data) for
 * ovksFIRSR32f_32fc. Delay lines hold t-1 samples, oldest first; a null pDlySrc
 * stands for zeros, a null pDlyDst writes none; pDlyDst receives the last t-1
 * samples of old delay line and input. pDst may equal pSrc or pDlySrc, and
 * pDlyDst may equal pDlySrc; other overlaps are not supported. The 16-bit forms
 * filter in single precision and round to nearest even with saturation.
 * Checks: size queries tapsLen < 1 (or too large) -6, tapsType -59, null -8;
 * Inits tapsLen -6, null -8, algType -228; filters null pSpec/pSrc/pDst/pBuf
 * -8, then numIters < 1 -6. pBuf is used unaligned. */
OVK_API StatusCode ovksFIRSRGetSize(int tapsLen, DataTypeCode tapsType, int* pSpecSize, int* pBufSize);
OVK_API StatusCode ovksFIRSRGetSize32f_32fc(int tapsLen, int* pSpecSize, int* pBufSize);
OVK_API StatusCode ovksFIRSRInit_32f(const float* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec);
OVK_API StatusCode ovksFIRSRInit_64f(const double* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec);
OVK_API StatusCode ovksFIRSRInit_32fc(const Complex32f* pTaps, int tapsLen, AlgorithmWord algType,
                                      uint8_t* pSpec);
OVK_API StatusCode ovksFIRSRInit_64fc(const Complex64f* pTaps, int tapsLen, AlgorithmWord algType,
                                      uint8_t* pSpec);
OVK_API StatusCode ovksFIRSRInit32f_32fc(const float* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec);
OVK_API StatusCode ovksFIRSR_32f(const float* pSrc, float* pDst, int numIters, const uint8_t* pSpec,
                                 const float* pDlySrc, float* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRSR_64f(const double* pSrc, double* pDst, int numIters, const uint8_t* pSpec,
                                 const double* pDlySrc, double* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRSR_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters, const uint8_t* pSpec,
                                  const Complex32f* pDlySrc, Complex32f* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRSR_64fc(const Complex64f* pSrc, Complex64f* pDst, int numIters, const uint8_t* pSpec,
                                  const Complex64f* pDlySrc, Complex64f* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRSR32f_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters,
                                     const uint8_t* pSpec, const Complex32f* pDlySrc, Complex32f* pDlyDst,
                                     uint8_t* pBuf);
OVK_API StatusCode ovksFIRSR_16s(const int16_t* pSrc, int16_t* pDst, int numIters, const uint8_t* pSpec,
                                 const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRSR_16sc(const Complex16s* pSrc, Complex16s* pDst, int numIters, const uint8_t* pSpec,
                                  const Complex16s* pDlySrc, Complex16s* pDlyDst, uint8_t* pBuf);

/* Multi-rate FIR filter: each input sample goes to position s*U + upPhase of
 * a zero sequence, which is filtered with the tapsLen taps h; every D-th
 * result from position downPhase is an output: y[j] = sum of
 * h[j*D + downPhase - s*U - upPhase] * x[s]. One iteration reads D inputs and
 * writes U outputs. ovksFIRMRGetSize (tapsType Type32f, Type32fc, Type64f,
 * Type64fc) and ovksFIRMRGetSize32f_32fc report the filter record's and the
 * work buffer's bytes; an Init builds the record at pSpec rounded up to 64
 * bytes (pass the same pointer to the filters; do not move it). Records: 32f
 * for _32f and _16s, 32fc for _32fc and _16sc, 64f, 64fc, and 32f_32fc (real
 * taps, complex data). Delay lines hold ceil(tapsLen / U) samples, oldest first
 * (tapsLen when U = D = 1: element 0 is not read and is written equal to
 * element 1); a null pDlySrc stands for zeros, a null pDlyDst writes none.
 * pDst may equal pSrc (then it holds U * numIters elements); delay lines must
 * not overlap the data. A record may serve concurrent calls except in-place
 * calls and 16-bit calls with max(U, D) above 4096 (2048 for _16sc), which
 * use the record as scratch. 16-bit forms round to nearest even and saturate.
 * Checks: size queries tapsLen < 1 -26, U or D < 1 -29, null -8, tapsType
 * -59, sizes beyond int32 -232; Inits -26, -29, a phase outside 0..factor-1
 * -28, null -8, 4*U*D + downPhase beyond int32 -9, -232; filters null
 * pSpec/pSrc/pDst/pBuf -8, numIters < 1 -6, a damaged record -13. */
OVK_API StatusCode ovksFIRMRGetSize(int tapsLen, int upFactor, int downFactor, DataTypeCode tapsType, int* pSpecSize,
                                    int* pBufSize);
OVK_API StatusCode ovksFIRMRGetSize32f_32fc(int tapsLen, int upFactor, int downFactor, int* pSpecSize,
                                            int* pBufSize);
OVK_API StatusCode ovksFIRMRInit_32f(const float* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                     int downPhase, uint8_t* pSpec);
OVK_API StatusCode ovksFIRMRInit_64f(const double* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                                     int downPhase, uint8_t* pSpec);
OVK_API StatusCode ovksFIRMRInit_32fc(const Complex32f* pTaps, int tapsLen, int upFactor, int upPhase,
                                      int downFactor, int downPhase, uint8_t* pSpec);
OVK_API StatusCode ovksFIRMRInit_64fc(const Complex64f* pTaps, int tapsLen, int upFactor, int upPhase,
                                      int downFactor, int downPhase, uint8_t* pSpec);
OVK_API StatusCode ovksFIRMRInit32f_32fc(const float* pTaps, int tapsLen, int upFactor, int upPhase,
                                         int downFactor, int downPhase, uint8_t* pSpec);
OVK_API StatusCode ovksFIRMR_32f(const float* pSrc, float* pDst, int numIters, const uint8_t* pSpec,
                                 const float* pDlySrc, float* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRMR_64f(const double* pSrc, double* pDst, int numIters, const uint8_t* pSpec,
                                 const double* pDlySrc, double* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRMR_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters, const uint8_t* pSpec,
                                  const Complex32f* pDlySrc, Complex32f* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRMR_64fc(const Complex64f* pSrc, Complex64f* pDst, int numIters, const uint8_t* pSpec,
                                  const Complex64f* pDlySrc, Complex64f* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRMR32f_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters,
                                     const uint8_t* pSpec, const Complex32f* pDlySrc, Complex32f* pDlyDst,
                                     uint8_t* pBuf);
OVK_API StatusCode ovksFIRMR_16s(const int16_t* pSrc, int16_t* pDst, int numIters, const uint8_t* pSpec,
                                 const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf);
OVK_API StatusCode ovksFIRMR_16sc(const Complex16s* pSrc, Complex16s* pDst, int numIters, const uint8_t* pSpec,
                                  const Complex16s* pDlySrc, Complex16s* pDlyDst, uint8_t* pBuf);

/* LMS adaptive FIR of tapsLen taps: y(n) = sum_i h[i] x(n - i); then every
 * tap moves by (ref(n) - y(n)) * 2 mu times the sample it multiplied (the
 * next output uses the new taps). The state lies in pBuffer (GetStateSize
 * bytes; the second argument of GetStateSize is not used); a null pTaps or
 * delay line means zeros. Delay lines hold tapsLen samples, the oldest at
 * dlyIndex (0 to tapsLen - 1); after a filtering call the index is 0 and the
 * line the last tapsLen samples, oldest first. 32f_16s: 16-bit signal,
 * reference and output (rounded in the current mode and saturated; NaN gives
 * -32768) with float taps. Output must not overlap input or reference.
 * GetStateSize: null -8, tapsLen < 1 -26, size beyond int32 -232. Init: null
 * -8, tapsLen < 1 -26, dlyIndex out of range -11. Taps and line readers:
 * null -8, another form's state -13. SetDlyLine: null state -8, form -13,
 * dlyIndex out of range -11. Filtering: null -8, len < 1 -6, form -13. */
typedef struct FirLmsState FirLmsState;
OVK_API StatusCode ovksFIRLMSGetStateSize_32f(int tapsLen, int dlyIndex, int* pBufferSize);
OVK_API StatusCode ovksFIRLMSGetStateSize32f_16s(int tapsLen, int dlyIndex, int* pBufferSize);
OVK_API StatusCode ovksFIRLMSInit_32f(FirLmsState** ppState, const float* pTaps, int tapsLen, const float* pDlyLine,
                                      int dlyIndex, uint8_t* pBuffer);
OVK_API StatusCode ovksFIRLMSInit32f_16s(FirLmsState** ppState, const float* pTaps, int tapsLen,
                                         const int16_t* pDlyLine, int dlyIndex, uint8_t* pBuffer);
OVK_API StatusCode ovksFIRLMSGetTaps_32f(const FirLmsState* pState, float* pOutTaps);
OVK_API StatusCode ovksFIRLMSGetTaps32f_16s(const FirLmsState* pState, float* pOutTaps);
OVK_API StatusCode ovksFIRLMSGetDlyLine_32f(const FirLmsState* pState, float* pDlyLine, int* pDlyLineIndex);
OVK_API StatusCode ovksFIRLMSGetDlyLine32f_16s(const FirLmsState* pState, int16_t* pDlyLine, int* pDlyLineIndex);
OVK_API StatusCode ovksFIRLMSSetDlyLine_32f(FirLmsState* pState, const float* pDlyLine, int dlyIndex);
OVK_API StatusCode ovksFIRLMSSetDlyLine32f_16s(FirLmsState* pState, const int16_t* pDlyLine, int dlyIndex);
OVK_API StatusCode ovksFIRLMS_32f(const float* pSrc, const float* pRef, float* pDst, int len, float mu,
                                  FirLmsState* pState);
OVK_API StatusCode ovksFIRLMS32f_16s(const int16_t* pSrc, const int16_t* pRef, int16_t* pDst, int len, float mu,
                                     FirLmsState* pState);

/* Sparse FIR filter y[i] = sum_j h_j x[i - p_j] over nzTapsLen nonzero taps
 * at strictly increasing positions p_j >= 0, the last order = p_(n-1) inputs
 * kept in the state (built in pBuffer: GetStateSize(nzTapsLen, order) bytes,
 * order at least 1 there). Delay lines hold order samples, most recent first;
 * a null Init or Set line means zeros. Results do not depend on how a signal
 * is split into calls. pSrc and pDst must not overlap. GetStateSize: null
 * -8, a count or order below 1 -26, size beyond int32 -232. Init: null -8
 * (pDlyLine may be null), nzTapsLen < 1 -26, a negative or non-increasing
 * position -194. Filter: null -8, len < 1 -6. Get/SetDlyLine: null -8. */
typedef struct FirSparseState FirSparseState;
OVK_API StatusCode ovksFIRSparseGetStateSize_32f(int nzTapsLen, int order, int* pStateSize);
OVK_API StatusCode ovksFIRSparseGetStateSize_32fc(int nzTapsLen, int order, int* pStateSize);
OVK_API StatusCode ovksFIRSparseInit_32f(FirSparseState** ppState, const float* pNZTaps, const int32_t* pNZTapPos,
                                         int nzTapsLen, const float* pDlyLine, uint8_t* pBuffer);
OVK_API StatusCode ovksFIRSparseInit_32fc(FirSparseState** ppState, const Complex32f* pNZTaps,
                                          const int32_t* pNZTapPos, int nzTapsLen, const Complex32f* pDlyLine,
                                          uint8_t* pBuffer);
OVK_API StatusCode ovksFIRSparse_32f(const float* pSrc, float* pDst, int len, FirSparseState* pState);
OVK_API StatusCode ovksFIRSparse_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, FirSparseState* pState);
OVK_API StatusCode ovksFIRSparseGetDlyLine_32f(const FirSparseState* pState, float* pDlyLine);
OVK_API StatusCode ovksFIRSparseGetDlyLine_32fc(const FirSparseState* pState, Complex32f* pDlyLine);
OVK_API StatusCode ovksFIRSparseSetDlyLine_32f(FirSparseState* pState, const float* pDlyLine);
OVK_API StatusCode ovksFIRSparseSetDlyLine_32fc(FirSparseState* pState, const Complex32f* pDlyLine);

/* FIR design by the window method: linear-phase taps of length tapsLen >= 5
 * in double precision, frequencies relative to the sampling rate in (0, 0.5)
 * (band edges rLowFreq < rHighFreq). winType: WindowBartlett, WindowBlackman
 * (optimal parameter), WindowHamming, WindowHann; any other value is the
 * rectangular window. doNormal nonzero scales to unit gain magnitude at 0
 * (low-pass, band-stop), at half the sampling rate (high-pass) or at the band
 * centre (band-pass). Even-length high-pass taps are antisymmetric, all
 * others symmetric. pBuffer holds GetBufferSize bytes of scratch. A NaN
 * frequency gives NaN taps. GetBufferSize: null -8, tapsLen < 5 -6. Design:
 * null -8, then tapsLen < 5 or a frequency out of range -6. */
typedef int32_t WindowKind;
enum { WindowBartlett = 0, WindowBlackman = 1, WindowHamming = 2, WindowHann = 3, WindowRect = 4 };
OVK_API StatusCode ovksFIRGenGetBufferSize(int tapsLen, int* pBufferSize);
OVK_API StatusCode ovksFIRGenLowpass_64f(double rFreq, double* pTaps, int tapsLen, WindowKind winType, int doNormal,
                                         uint8_t* pBuffer);
OVK_API StatusCode ovksFIRGenHighpass_64f(double rFreq, double* pTaps, int tapsLen, WindowKind winType, int doNormal,
                                          uint8_t* pBuffer);
OVK_API StatusCode ovksFIRGenBandpass_64f(double rLowFreq, double rHighFreq, double* pTaps, int tapsLen,
                                          WindowKind winType, int doNormal, uint8_t* pBuffer);
OVK_API StatusCode ovksFIRGenBandstop_64f(double rLowFreq, double rHighFreq, double* pTaps, int tapsLen,
                                          WindowKind winType, int doNormal, uint8_t* pBuffer);

/* IIR filters of single-precision taps and data. AR form of order N: taps
 * b0..bN, a0..aN for y[n] = (sum b_i x[n-i] - sum_{i>=1} a_i y[n-i]) / a0;
 * biquad cascades: b0, b1, b2, a0, a1, a2 per section, sections in order
 * (direct form II transposed; the _DF1 kind in direct form 1). The size query
 * gives the state bytes (alignment slack included); an Init builds the state in
 * pBuf at its first 32-byte boundary and returns its address in *ppState. The
 * delay line (order values for AR, 2 per section, 4 per section for _DF1:
 * x[n-2], x[n-1], y[n-2], y[n-1]) is loaded from pDlyLine or zeroed when it is
 * null; filtering in calls of any length continues the signal. pDst may equal
 * pSrc. Checks: null -8, order or section count below 1 -25, a0 of 0 (or a
 * biquad b0 of 0) -10 (the state is then unusable); filters null -8, len < 1
 * -6, a state of another kind -13. */
OVK_API StatusCode ovksIIRGetStateSize_32f(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_32f(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_DF1_32f(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit_32f(IirState** ppState, const float* pTaps, int order, const float* pDlyLine,
                                   uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit_BiQuad_32f(IirState** ppState, const float* pTaps, int numBq, const float* pDlyLine,
                                          uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit_BiQuad_DF1_32f(IirState** ppState, const float* pTaps, int numBq,
                                              const float* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine_32f(IirState* pState, const float* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine_32f(const IirState* pState, float* pDlyLine);
OVK_API StatusCode ovksIIR_32f(const float* pSrc, float* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIR_32f_I(float* pSrcDst, int len, IirState* pState);

/* IIR design: Butterworth (kind IirDesignButterworth, ripple ignored) or
 * Chebyshev type I (IirDesignChebyshev1, pass-band ripple in dB in (0, 29])
 * lowpass or highpass of order 1 to 12 with the cut-off freq relative to the
 * sampling rate in (0, 0.5). Writes 2 order + 2 taps b0..bN, a0 = 1, a1..aN
 * (the autoregressive layout); the gain at zero frequency (lowpass) or half
 * the sampling rate (highpass) is 1, or 10^(-ripple/20) for a Chebyshev of
 * even order. pBuffer holds GetBufferSize bytes (16800, any alignment). Any
 * other kind returns StatusOk with nothing written. GetBufferSize: null -8,
 * order outside 1..12 -206. Design: null -8, freq out of range or NaN -208,
 * order -206, ripple out of range, NaN or too small to change 10^(0.1 R)
 * -209. */
typedef int32_t IirDesignKind;
enum { IirDesignButterworth = 0, IirDesignChebyshev1 = 1 };
OVK_API StatusCode ovksIIRGenGetBufferSize(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGenLowpass_64f(double freq, double ripple, int order, double* pTaps, IirDesignKind kind,
                                         uint8_t* pBuffer);
OVK_API StatusCode ovksIIRGenHighpass_64f(double freq, double ripple, int order, double* pTaps, IirDesignKind kind,
                                          uint8_t* pBuffer);

/* IIR filters of double-precision real and single-precision complex taps and
 * data: the AR and biquad forms, taps, delay lines (order values, 2 per
 * section), placement and checks as for the single-precision real kinds
 * above (complex a0 of 0 + 0i, or a biquad b0 of 0 + 0i: -10). A state
 * serves only the filters of its own type (-13 otherwise). Size queries whose
 * count would pass 2^31 - 1 return -232. pDst may equal pSrc; otherwise they
 * must not overlap. */
OVK_API StatusCode ovksIIRGetStateSize_64f(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_64f(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit_64f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine,
                                   uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit_BiQuad_64f(IirState** ppState, const double* pTaps, int numBq,
                                          const double* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine_64f(IirState* pState, const double* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine_64f(const IirState* pState, double* pDlyLine);
OVK_API StatusCode ovksIIR_64f(const double* pSrc, double* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIR_64f_I(double* pSrcDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRGetStateSize_32fc(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_32fc(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit_32fc(IirState** ppState, const Complex32f* pTaps, int order,
                                    const Complex32f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit_BiQuad_32fc(IirState** ppState, const Complex32f* pTaps, int numBq,
                                           const Complex32f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine_32fc(IirState* pState, const Complex32f* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine_32fc(const IirState* pState, Complex32f* pDlyLine);
OVK_API StatusCode ovksIIR_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIR_32fc_I(Complex32f* pSrcDst, int len, IirState* pState);

/* Forward-backward (zero-phase) IIR filters of AR form: 64-bit and 32-bit
 * float taps and data, and 64-bit taps over 32-bit data (64f_32f). The state is a plain AR state of its type (the plain
 * filter of the type accepts it) followed by the steady-state delay line z
 * and scratch for 1024 samples plus both extensions; size it with the
 * IIRIIR size query. Taps: b0..bN, a0..aN; z is computed with a0 taken as 1.
 * A null initial delay line at Init, or a null SetDlyLine, loads z. A call
 * extends both ends of the signal by odd reflection over 3N samples, runs
 * the filter forwards from the delay line scaled by the first extended
 * sample and backwards from z scaled likewise, and leaves z in the delay
 * line. Size: null -8, order below 1 -25, size beyond int32 -232. Init: null
 * -8, order below 1 -25, a0 of 0 -10 (state unusable). Set/Get: null -8, a
 * state of another type -13. Filter: null -8, a state of another type or
 * one not built by the forward-backward Init -13, length of 3N or less
 * -234. pDst may equal pSrc; otherwise they must not overlap. */
OVK_API StatusCode ovksIIRIIRGetStateSize_64f(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRIIRInit_64f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine,
                                      uint8_t* pBuf);
OVK_API StatusCode ovksIIRIIRSetDlyLine_64f(IirState* pState, const double* pDlyLine);
OVK_API StatusCode ovksIIRIIRGetDlyLine_64f(const IirState* pState, double* pDlyLine);
OVK_API StatusCode ovksIIRIIR_64f(const double* pSrc, double* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRIIR_64f_I(double* pSrcDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRIIRGetStateSize_32f(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRIIRInit_32f(IirState** ppState, const float* pTaps, int order, const float* pDlyLine,
                                      uint8_t* pBuf);
OVK_API StatusCode ovksIIRIIRSetDlyLine_32f(IirState* pState, const float* pDlyLine);
OVK_API StatusCode ovksIIRIIRGetDlyLine_32f(const IirState* pState, float* pDlyLine);
OVK_API StatusCode ovksIIRIIR_32f(const float* pSrc, float* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRIIR_32f_I(float* pSrcDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRIIRGetStateSize64f_32f(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRIIRInit64f_32f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine,
                                         uint8_t* pBuf);
OVK_API StatusCode ovksIIRIIRSetDlyLine64f_32f(IirState* pState, const double* pDlyLine);
OVK_API StatusCode ovksIIRIIRGetDlyLine64f_32f(const IirState* pState, double* pDlyLine);
OVK_API StatusCode ovksIIRIIR64f_32f(const float* pSrc, float* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRIIR64f_32f_I(float* pSrcDst, int len, IirState* pState);
/* IIR filters of double-precision taps over single-precision data: taps,
 * delay lines (doubles), forms and checks as ovksIIR..._64f; samples are
 * widened to double, filtered in double precision and each output rounded
 * once to single precision. These states serve only these functions (and
 * ovksIIRIIR64f_32f for states from its own Init), -13 otherwise. */
OVK_API StatusCode ovksIIRGetStateSize64f_32f(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_32f(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit64f_32f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine,
                                      uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit64f_BiQuad_32f(IirState** ppState, const double* pTaps, int numBq,
                                             const double* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine64f_32f(IirState* pState, const double* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine64f_32f(const IirState* pState, double* pDlyLine);
OVK_API StatusCode ovksIIR64f_32f(const float* pSrc, float* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIR64f_32f_I(float* pSrcDst, int len, IirState* pState);
/* Multi-channel biquad filtering, single precision: channel c runs from
 * ppSrc[c] to ppDst[c] (in place: ppSrcDst[c]) through ppState[c], as
 * ovksIIR_32f would. All states must be of the kind of ppState[0]: biquad
 * cascades (ovksIIRInit_BiQuad_32f) or direct-form-1 cascades
 * (ovksIIRInit_BiQuad_DF1_32f). Checks first: array null -8, len below 1
 * -6, numChannels below 1 -53, ppState[0] null -8, ppState[0] of another
 * kind -13; then per channel, when its turn comes: a null pointer -8, a
 * state of another kind than the first -13, returned with the channels
 * before it filtered and the rest untouched. */
OVK_API StatusCode ovksIIR_32f_P(const float* const* ppSrc, float* const* ppDst, int len, int numChannels,
                                 IirState* const* ppState);
OVK_API StatusCode ovksIIR_32f_IP(float* const* ppSrcDst, int len, int numChannels, IirState* const* ppState);

/* IIR filters of double-precision taps over integer data: 32s and 16s
 * samples through AR (order N, taps b0..bN, a0..aN) or biquad states (6 taps
 * per section b0, b1, b2, a0, a1, a2), taps and delay lines in double
 * precision as ovksIIR..._64f; the samples are converted exactly, filtered
 * in double precision, and each output is stored as y 2^-scaleFactor (any
 * factor, the power formed exactly), saturated to the data type and rounded
 * in the calling thread's rounding mode (to nearest even by default); a NaN
 * output stores 0. The delay line holds unscaled values; AR orders 1 to 8
 * continue any split of a signal bit for bit. The direct-form-1 biquad kind
 * over 32s data keeps its memory as x[n-2], x[n-1], y[n-2], y[n-1] per
 * section (unscaled outputs), loaded from and read to 32-bit integers (read
 * rounded to nearest even and saturated); ovksIIR64f_32s_* accept all three
 * 32s kinds. Sizes (bytes) and placement in pBuf as for ovksIIR_32f;
 * pDlyLine may be null (zeros); pDst may equal pSrc (the _ISfs and _IPSfs
 * forms filter in place), otherwise they must not overlap. Checks: pointers
 * -8, count below 1 -25 (size queries: pointer first), len below 1 -6,
 * another kind -13, a0 or a section's b0 zero -10 (after the header and
 * delay line are written), sizes past 2^31 - 1 -232. Multi-channel: channel
 * c through ppState[c] with pScaleFactor[c]; arrays null -8, len -6,
 * nChannels below 1 -47, ppState[0] null -8 or of none of the three kinds
 * -13; then per channel a null pointer -8 or a kind other than channel 0's
 * -13, returned with the channels before it filtered and the rest untouched. */
OVK_API StatusCode ovksIIRGetStateSize64f_32s(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_32s(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_DF1_32s(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit64f_32s(IirState** ppState, const double* pTaps, int order, const double* pDlyLine,
                                      uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit64f_BiQuad_32s(IirState** ppState, const double* pTaps, int numBq,
                                             const double* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit64f_BiQuad_DF1_32s(IirState** ppState, const double* pTaps, int numBq,
                                                 const int32_t* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine64f_32s(IirState* pState, const double* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine64f_32s(const IirState* pState, double* pDlyLine);
OVK_API StatusCode ovksIIRSetDlyLine64f_DF1_32s(IirState* pState, const int32_t* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine64f_DF1_32s(const IirState* pState, int32_t* pDlyLine);
OVK_API StatusCode ovksIIR64f_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int len, IirState* pState, int scaleFactor);
OVK_API StatusCode ovksIIR64f_32s_ISfs(int32_t* pSrcDst, int len, IirState* pState, int scaleFactor);
OVK_API StatusCode ovksIIR64f_32s_PSfs(const int32_t* const* ppSrc, int32_t* const* ppDst, int len, int nChannels,
                                       IirState* const* ppState, const int* pScaleFactor);
OVK_API StatusCode ovksIIR64f_32s_IPSfs(int32_t* const* ppSrcDst, int len, int nChannels, IirState* const* ppState,
                                        const int* pScaleFactor);
OVK_API StatusCode ovksIIRGetStateSize64f_16s(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_16s(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit64f_16s(IirState** ppState, const double* pTaps, int order, const double* pDlyLine,
                                      uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit64f_BiQuad_16s(IirState** ppState, const double* pTaps, int numBq,
                                             const double* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine64f_16s(IirState* pState, const double* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine64f_16s(const IirState* pState, double* pDlyLine);
OVK_API StatusCode ovksIIR64f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, IirState* pState, int scaleFactor);
OVK_API StatusCode ovksIIR64f_16s_ISfs(int16_t* pSrcDst, int len, IirState* pState, int scaleFactor);
/* IIR filters of double-precision complex taps and data: AR (order N, taps
 * b0..bN, a0..aN) or biquad cascades (6 taps per section), taps divided by
 * a0 in complex double precision; sizes (bytes) and placement as for
 * ovksIIR_32f; pDlyLine may be null (zeros); pDst may equal pSrc, otherwise
 * they must not overlap. AR orders 1 to 8 continue any split of a signal bit
 * for bit. Checks: pointers -8, count below 1 -25 (size queries: pointer
 * first), len below 1 -6, another kind -13, a0 or a section's b0 zero -10,
 * sizes past 2^31 - 1 -232. The kinds over 32fc, 32sc and 16sc data take the
 * same taps and complex double delay lines, filter in double precision and
 * store each output rounded to single precision (32fc) or, per part, as y
 * 2^-scaleFactor saturated and rounded as the real integer kinds above. */
OVK_API StatusCode ovksIIRGetStateSize_64fc(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_64fc(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit_64fc(IirState** ppState, const Complex64f* pTaps, int order,
                                    const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit_BiQuad_64fc(IirState** ppState, const Complex64f* pTaps, int numBq,
                                           const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine_64fc(IirState* pState, const Complex64f* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine_64fc(const IirState* pState, Complex64f* pDlyLine);
OVK_API StatusCode ovksIIR_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIR_64fc_I(Complex64f* pSrcDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRGetStateSize64fc_32fc(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize64fc_BiQuad_32fc(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit64fc_32fc(IirState** ppState, const Complex64f* pTaps, int order,
                                        const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit64fc_BiQuad_32fc(IirState** ppState, const Complex64f* pTaps, int numBq,
                                               const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine64fc_32fc(IirState* pState, const Complex64f* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine64fc_32fc(const IirState* pState, Complex64f* pDlyLine);
OVK_API StatusCode ovksIIR64fc_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, IirState* pState);
OVK_API StatusCode ovksIIR64fc_32fc_I(Complex32f* pSrcDst, int len, IirState* pState);
OVK_API StatusCode ovksIIRGetStateSize64fc_32sc(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize64fc_BiQuad_32sc(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit64fc_32sc(IirState** ppState, const Complex64f* pTaps, int order,
                                        const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit64fc_BiQuad_32sc(IirState** ppState, const Complex64f* pTaps, int numBq,
                                               const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine64fc_32sc(IirState* pState, const Complex64f* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine64fc_32sc(const IirState* pState, Complex64f* pDlyLine);
OVK_API StatusCode ovksIIR64fc_32sc_Sfs(const Complex32s* pSrc, Complex32s* pDst, int len, IirState* pState,
                                        int scaleFactor);
OVK_API StatusCode ovksIIR64fc_32sc_ISfs(Complex32s* pSrcDst, int len, IirState* pState, int scaleFactor);
OVK_API StatusCode ovksIIRGetStateSize64fc_16sc(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize64fc_BiQuad_16sc(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit64fc_16sc(IirState** ppState, const Complex64f* pTaps, int order,
                                        const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit64fc_BiQuad_16sc(IirState** ppState, const Complex64f* pTaps, int numBq,
                                               const Complex64f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine64fc_16sc(IirState* pState, const Complex64f* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine64fc_16sc(const IirState* pState, Complex64f* pDlyLine);
OVK_API StatusCode ovksIIR64fc_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, IirState* pState,
                                        int scaleFactor);
OVK_API StatusCode ovksIIR64fc_16sc_ISfs(Complex16s* pSrcDst, int len, IirState* pState, int scaleFactor);
/* IIR filters of single-precision taps over 16-bit data: 16s samples through
 * the taps and delay lines of ovksIIR..._32f (real) or ..._32fc (complex
 * 16sc samples), filtered in single precision and stored as y 2^-scaleFactor
 * saturated and rounded as the integer kinds above (each part on its own);
 * AR orders 1 to 8 continue any split bit for bit. pDlyLine may be null
 * (zeros); pDst may equal pSrc, otherwise they must not overlap. These
 * states serve only these functions. Checks as the kinds above (the real
 * kind refuses orders and section counts past 2^22 with -25). */
OVK_API StatusCode ovksIIRGetStateSize32f_16s(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize32f_BiQuad_16s(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit32f_16s(IirState** ppState, const float* pTaps, int order, const float* pDlyLine,
                                      uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit32f_BiQuad_16s(IirState** ppState, const float* pTaps, int numBq, const float* pDlyLine,
                                             uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine32f_16s(IirState* pState, const float* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine32f_16s(const IirState* pState, float* pDlyLine);
OVK_API StatusCode ovksIIR32f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, IirState* pState, int scaleFactor);
OVK_API StatusCode ovksIIR32f_16s_ISfs(int16_t* pSrcDst, int len, IirState* pState, int scaleFactor);
OVK_API StatusCode ovksIIRGetStateSize32fc_16sc(int order, int* pBufferSize);
OVK_API StatusCode ovksIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pBufferSize);
OVK_API StatusCode ovksIIRInit32fc_16sc(IirState** ppState, const Complex32f* pTaps, int order,
                                        const Complex32f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRInit32fc_BiQuad_16sc(IirState** ppState, const Complex32f* pTaps, int numBq,
                                               const Complex32f* pDlyLine, uint8_t* pBuf);
OVK_API StatusCode ovksIIRSetDlyLine32fc_16sc(IirState* pState, const Complex32f* pDlyLine);
OVK_API StatusCode ovksIIRGetDlyLine32fc_16sc(const IirState* pState, Complex32f* pDlyLine);
OVK_API StatusCode ovksIIR32fc_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, IirState* pState,
                                        int scaleFactor);
OVK_API StatusCode ovksIIR32fc_16sc_ISfs(Complex16s* pSrcDst, int len, IirState* pState, int scaleFactor);

/* Sparse IIR filter y[n] = sum_j taps[j] x[n - positions[j]] (the first
 * fwdCount taps) + sum_j taps[j] y[n - positions[j]] (the next fbCount),
 * feedback added with its own sign; positions strictly increase within each
 * group, feed-forward from 0, feedback from 1. The state lies in pBuffer
 * (GetStateSize bytes for the largest delays fwdOrder, fbOrder); the delay
 * line (or null for zeros) holds fwdOrder past inputs then fbOrder past
 * outputs, most recent first. pSrc and pDst must not overlap. GetStateSize:
 * null -8, fwdCount < 1 or fbCount < 0 -25, an order below 0 -194, size
 * beyond int32 -232. Init: null -8, a count below 1 -25, positions -194.
 * Filter: null -8, len < 1 -6. */
typedef struct IirSparseState IirSparseState;
OVK_API StatusCode ovksIIRSparseGetStateSize_32f(int fwdCount, int fbCount, int fwdOrder, int fbOrder,
                                                 int* pStateSize);
OVK_API StatusCode ovksIIRSparseInit_32f(IirSparseState** ppState, const float* pTaps, const int32_t* pPositions,
                                         int fwdCount, int fbCount, const float* pDlyLine, uint8_t* pBuffer);
OVK_API StatusCode ovksIIRSparse_32f(const float* pSrc, float* pDst, int len, IirSparseState* pState);

/* Linear convolution pDst[n] = sum_k a[k] b[n-k], src1Len + src2Len - 1 results;
 * pDst must not overlap a source. Only the algorithm field of algType is read
 * (AlgAuto, AlgDirect, AlgFft; a low byte above 2 gives StatusBadAlgorithmWord).
 * pBuffer (any alignment, never null) holds at least what
 * ovksConvolveGetBufferSize reports for the same lengths, type (Type32f,
 * Type64f) and word. Checks: null -8, a length below 1 -6, then -228. */
OVK_API StatusCode ovksConvolveGetBufferSize(int src1Len, int src2Len, DataTypeCode dataType, AlgorithmWord algType,
                                             int* pBufferSize);
OVK_API StatusCode ovksConvolve_32f(const float* pSrc1, int src1Len, const float* pSrc2, int src2Len, float* pDst,
                                    AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovksConvolve_64f(const double* pSrc1, int src1Len, const double* pSrc2, int src2Len,
                                    double* pDst, AlgorithmWord algType, uint8_t* pBuffer);

/* Cross-correlation pDst[j] = r(lowLag + j), r(l) = sum_m conj(src1[m])
 * src2[m + l], dstLen lags; lags without overlap give zeros. algType: the
 * algorithm field (AlgAuto, AlgDirect, AlgFft) and the normalisation
 * AlgNormNone, AlgNormA (divide by the shorter length) or AlgNormB (divide by
 * each lag's number of terms). A bad normalisation is reported after the
 * unnormalised result is written; the size query refuses it first. pBuffer may
 * be null when ovksCrossCorrNormGetBufferSize reports 0 (direct path). Checks:
 * null source or destination -8, a length below 1 -6, algorithm field -228. */
OVK_API StatusCode ovksCrossCorrNormGetBufferSize(int src1Len, int src2Len, int dstLen, int lowLag,
                                                  DataTypeCode dataType, AlgorithmWord algType, int* pBufferSize);
OVK_API StatusCode ovksCrossCorrNorm_32f(const float* pSrc1, int src1Len, const float* pSrc2, int src2Len,
                                         float* pDst, int dstLen, int lowLag, AlgorithmWord algType,
                                         uint8_t* pBuffer);
OVK_API StatusCode ovksCrossCorrNorm_64f(const double* pSrc1, int src1Len, const double* pSrc2, int src2Len,
                                         double* pDst, int dstLen, int lowLag, AlgorithmWord algType,
                                         uint8_t* pBuffer);
OVK_API StatusCode ovksCrossCorrNorm_32fc(const Complex32f* pSrc1, int src1Len, const Complex32f* pSrc2,
                                          int src2Len, Complex32f* pDst, int dstLen, int lowLag,
                                          AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovksCrossCorrNorm_64fc(const Complex64f* pSrc1, int src1Len, const Complex64f* pSrc2,
                                          int src2Len, Complex64f* pDst, int dstLen, int lowLag,
                                          AlgorithmWord algType, uint8_t* pBuffer);

/* Auto-correlation pDst[k] = r(k) = sum_n conj(src[n]) src[n + k] for the
 * first min(srcLen, dstLen) lags, zeros for lags from srcLen on. algType:
 * the algorithm field (AlgAuto: direct below 1200 lags in real, 128 in
 * complex types, else the FFT of size 2^e >= 2 srcLen; AlgDirect, AlgFft) and
 * the normalisation AlgNormNone, AlgNormA (divide by srcLen) or AlgNormB
 * (divide lag k by srcLen - k). pBuffer (any alignment, never null) holds
 * what ovksAutoCorrNormGetBufferSize reports for the lengths, type and word.
 * Checks: null -8, a length below 1 -6, then an algorithm field above 2 or
 * another normalisation -228, then an FFT size past 2^30 -17; on these
 * nothing is written. GetBufferSize: null -8, -6, -228, a type other than
 * Type32f, Type32fc, Type64f, Type64fc -59. */
OVK_API StatusCode ovksAutoCorrNormGetBufferSize(int srcLen, int dstLen, DataTypeCode dataType, AlgorithmWord algType,
                                                 int* pBufferSize);
OVK_API StatusCode ovksAutoCorrNorm_32f(const float* pSrc, int srcLen, float* pDst, int dstLen, AlgorithmWord algType,
                                        uint8_t* pBuffer);
OVK_API StatusCode ovksAutoCorrNorm_64f(const double* pSrc, int srcLen, double* pDst, int dstLen,
                                        AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovksAutoCorrNorm_32fc(const Complex32f* pSrc, int srcLen, Complex32f* pDst, int dstLen,
                                         AlgorithmWord algType, uint8_t* pBuffer);
OVK_API StatusCode ovksAutoCorrNorm_64fc(const Complex64f* pSrc, int srcLen, Complex64f* pDst, int dstLen,
                                         AlgorithmWord algType, uint8_t* pBuffer);

/* Biased convolution: pDst[n] = sum_k pSrc1[k] pSrc2[n - k], k = 0 .. len1 - 1,
 * taking only the terms with -bias <= n - k <= len2 - bias - 1 (pSrc2 points
 * at sample bias of the len2 samples; outputs without terms are 0), that is
 * pDst[n] = c[n + bias] of the full convolution c. bias is any value; with
 * bias = len1 - 1 and len2 = dstLen + len1 - 1 it is a FIR step over the
 * caller's history pSrc2[1 - len1 ..]. Only samples that enter a sum are
 * read; a pDst overlapping what is read is computed output after output.
 * Checks: null -8, then len1, len2 or dstLen below 1 -6. */
OVK_API StatusCode ovksConvBiased_32f(const float* pSrc1, int len1, const float* pSrc2, int len2, float* pDst,
                                      int dstLen, int bias);

/* Polyphase resampling by any factor (output rate / input rate) with a
 * Kaiser-windowed sinc of filterWidth input samples, stored as a half filter
 * of stepsPerSample entries per input sample and interpolated linearly; a
 * factor below 1 stretches it by 1/factor. The state lies at the caller's
 * pointer (GetSize bytes; the 16-bit form keeps 16-bit taps unless hint is
 * HintAccurate). *pPosition (input samples from pSrc[0]) is the next output
 * position: outputs are made for t, t + 1/factor, ... below floor(t) + len,
 * then the position and *pOutCount are written. An output reads the source
 * within the filter's reach of t on both sides (history before pSrc and
 * look-ahead past len are the caller's). gain multiplies every output;
 * 16-bit outputs round half away from zero and saturate. GetSize: null -8,
 * stepsPerSample < 1 -6, filterWidth below 2/stepsPerSample or a half length
 * above 2^28 - 3 -5. Init: the same, then cutoff outside (0, 1] or
 * kaiserAlpha < 1 -5. Operation: null -8, then factor <= 0 or len < 1 -6. */
typedef struct ResamplePolyphaseState ResamplePolyphaseState;
OVK_API StatusCode ovksResamplePolyphaseGetSize_32f(float filterWidth, int stepsPerSample, int* pSize,
                                                    AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphaseGetSize_16s(float filterWidth, int stepsPerSample, int* pSize,
                                                    AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphaseInit_32f(float filterWidth, int stepsPerSample, float cutoff,
                                                 float kaiserAlpha, ResamplePolyphaseState* pState,
                                                 AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphaseInit_16s(float filterWidth, int stepsPerSample, float cutoff,
                                                 float kaiserAlpha, ResamplePolyphaseState* pState,
                                                 AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphase_32f(const float* pSrc, int len, float* pDst, double factor, float gain,
                                             double* pPosition, int* pOutCount, const ResamplePolyphaseState* pState);
OVK_API StatusCode ovksResamplePolyphase_16s(const int16_t* pSrc, int len, int16_t* pDst, double factor, float gain,
                                             double* pPosition, int* pOutCount, const ResamplePolyphaseState* pState);

/* Polyphase resampling by the fixed factor outputRate / inputRate (both
 * reduced by their common factors to P / I): a Kaiser-windowed sinc of
 * filterLen input samples (rounded up to L, a multiple of 4) stored as P
 * rows of taps, phase 0 with L + 1 taps, the others with L. GetSize writes
 * the state's byte count, L and P. The state lies at the caller's pointer
 * (8-byte aligned; the 16-bit form keeps 16-bit taps unless hint is
 * HintAccurate, and the float form sums in double with HintAccurate). The
 * operation makes an output at every phase-grid point from t to below
 * floor(t) + len, t = *pPosition in input samples from pSrc[0] (its fraction
 * rounded to the nearest of the P phases), then writes *pOutCount and the
 * position advanced by I / P per output. An output reads L / 2 samples on
 * each side (history and look-ahead are the caller's); it is multiplied by
 * gain, and by P / I when P < I; 16-bit outputs round half away from zero and
 * saturate. GetFixedFilter / SetFixedFilter copy rowCount rows between the
 * state and a buffer of rows rowStep elements apart (rowStep = L: phase 0's
 * L + 1 taps, then L taps per phase; the _16s forms move 16-bit elements).
 * GetSize: null -8, a rate or filterLen below 1 -6, a count from 2^31 - 1
 * -5. Init: null -8, rates -6, cutoff outside (0, 1] or kaiserAlpha < 1 -5,
 * too large -5. Operation: null -8, len < 1 -6. Row copies: null -8, rowStep
 * or rowCount below 1 or rowCount above P -6. */
typedef struct ResamplePolyphaseFixedState ResamplePolyphaseFixedState;
OVK_API StatusCode ovksResamplePolyphaseFixedGetSize_32f(int inputRate, int outputRate, int filterLen, int* pSize,
                                                         int* pRowLen, int* pPhaseCount, AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphaseFixedGetSize_16s(int inputRate, int outputRate, int filterLen, int* pSize,
                                                         int* pRowLen, int* pPhaseCount, AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphaseFixedInit_32f(int inputRate, int outputRate, int filterLen, float cutoff,
                                                      float kaiserAlpha, ResamplePolyphaseFixedState* pState,
                                                      AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphaseFixedInit_16s(int inputRate, int outputRate, int filterLen, float cutoff,
                                                      float kaiserAlpha, ResamplePolyphaseFixedState* pState,
                                                      AlgorithmHint hint);
OVK_API StatusCode ovksResamplePolyphaseFixed_32f(const float* pSrc, int len, float* pDst, float gain,
                                                  double* pPosition, int* pOutCount,
                                                  ResamplePolyphaseFixedState* pState);
OVK_API StatusCode ovksResamplePolyphaseFixed_16s(const int16_t* pSrc, int len, int16_t* pDst, float gain,
                                                  double* pPosition, int* pOutCount,
                                                  ResamplePolyphaseFixedState* pState);
OVK_API StatusCode ovksResamplePolyphaseGetFixedFilter_32f(float* pDst, int rowStep, int rowCount,
                                                           const ResamplePolyphaseFixedState* pState);
OVK_API StatusCode ovksResamplePolyphaseGetFixedFilter_16s(int16_t* pDst, int rowStep, int rowCount,
                                                           const ResamplePolyphaseFixedState* pState);
OVK_API StatusCode ovksResamplePolyphaseSetFixedFilter_32f(const float* pSrc, int rowStep, int rowCount,
                                                           ResamplePolyphaseFixedState* pState);
OVK_API StatusCode ovksResamplePolyphaseSetFixedFilter_16s(const int16_t* pSrc, int rowStep, int rowCount,
                                                           ResamplePolyphaseFixedState* pState);

/* Sampling: SampleUp writes srcLen * factor elements, pDst[i * factor +
 * phase] = pSrc[i] and zeros elsewhere, leaving *pPhase; SampleDown keeps
 * pDst[k] = pSrc[phase + k * factor] while inside the block and sets *pPhase
 * to the phase of the next block (factor 1 copies and sets it to 0), so
 * blocks decimate as one joined signal. *pDstLen receives the count. Checks:
 * any null -8, srcLen < 1 -6, factor < 1 -31, *pPhase outside [0, factor)
 * -30, then (SampleUp) srcLen * factor above INT32_MAX -6; on an error
 * nothing is written. pDst must not overlap pSrc. */
OVK_API StatusCode ovksSampleUp_16s(const int16_t* pSrc, int srcLen, int16_t* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleUp_16sc(const Complex16s* pSrc, int srcLen, Complex16s* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleUp_32f(const float* pSrc, int srcLen, float* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleUp_32fc(const Complex32f* pSrc, int srcLen, Complex32f* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleUp_64f(const double* pSrc, int srcLen, double* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleUp_64fc(const Complex64f* pSrc, int srcLen, Complex64f* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleDown_16s(const int16_t* pSrc, int srcLen, int16_t* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleDown_16sc(const Complex16s* pSrc, int srcLen, Complex16s* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleDown_32f(const float* pSrc, int srcLen, float* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleDown_32fc(const Complex32f* pSrc, int srcLen, Complex32f* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleDown_64f(const double* pSrc, int srcLen, double* pDst, int* pDstLen, int factor, int* pPhase);
OVK_API StatusCode ovksSampleDown_64fc(const Complex64f* pSrc, int srcLen, Complex64f* pDst, int* pDstLen, int factor, int* pPhase);

/* Haar wavelet, one level: len is the full signal's length; the low band has
 * ceil(len / 2) elements, the high band floor(len / 2) (its pointer is still
 * required). Float: high = 0.5 (b - a), low = a + high for each pair (a, b),
 * an odd last sample copied to the low band; inverse a = low - high, b = low
 * + high. 16-bit: the exact values (a + b) / 2, (b - a) / 2 (inverse low -
 * high, low + high) times 2^-scaleFactor, rounded to nearest even and
 * saturated; any scale factor is valid. Checks: null -8, then len < 1 -6. */
OVK_API StatusCode ovksWTHaarFwd_32f(const float* pSrc, int len, float* pDstLow, float* pDstHigh);
OVK_API StatusCode ovksWTHaarFwd_64f(const double* pSrc, int len, double* pDstLow, double* pDstHigh);
OVK_API StatusCode ovksWTHaarFwd_16s_Sfs(const int16_t* pSrc, int len, int16_t* pDstLow, int16_t* pDstHigh, int scaleFactor);
OVK_API StatusCode ovksWTHaarInv_32f(const float* pSrcLow, const float* pSrcHigh, float* pDst, int len);
OVK_API StatusCode ovksWTHaarInv_64f(const double* pSrcLow, const double* pSrcHigh, double* pDst, int len);
OVK_API StatusCode ovksWTHaarInv_16s_Sfs(const int16_t* pSrcLow, const int16_t* pSrcHigh, int16_t* pDst, int len, int scaleFactor);

/* Streaming wavelet analysis: two FIR filters (low and high band, lengths at
 * least 1, offsets at least -1); each call takes 2 * dstLen samples and
 * writes dstLen coefficients per band, output k of a band being
 * sum_j h[j] x[2k - offs - j] over the stream since Init (the delay line
 * supplies samples before it, zeros after Init), so any split into calls
 * equals one call up to rounding. GetSize takes the source type (Type32f,
 * Type8u, Type16u, Type16s) and the filters' lengths and offsets; the state
 * lies at the caller's pointer (any alignment) and is used where it was
 * built. Delay lines are float arrays of len + offs - 1 samples per band
 * (none when that is at most 0), oldest first. GetSize: null -8, type -59,
 * length below 1 -6, offset below -1 -35, size beyond int32 -232. Init: null
 * -8, length -6, offset -35. Transform: null -8, a state of another form -13,
 * then dstLen below 1 or above 2^30 - 1 -6. Delay lines: null state -8, form
 * -13, then a null line -8. */
typedef struct WTFwdState WTFwdState;
OVK_API StatusCode ovksWTFwdGetSize(DataTypeCode srcType, int lenLow, int offsLow, int lenHigh, int offsHigh,
                                    int* pSize);
OVK_API StatusCode ovksWTFwdInit_32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTFwdInit_8u32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTFwdInit_16u32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTFwdInit_16s32f(WTFwdState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTFwd_32f(const float* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState);
OVK_API StatusCode ovksWTFwd_8u32f(const uint8_t* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState);
OVK_API StatusCode ovksWTFwd_16u32f(const uint16_t* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState);
OVK_API StatusCode ovksWTFwd_16s32f(const int16_t* pSrc, float* pDstLow, float* pDstHigh, int dstLen, WTFwdState* pState);
OVK_API StatusCode ovksWTFwdSetDlyLine_32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTFwdSetDlyLine_8u32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTFwdSetDlyLine_16u32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTFwdSetDlyLine_16s32f(WTFwdState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTFwdGetDlyLine_32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh);
OVK_API StatusCode ovksWTFwdGetDlyLine_8u32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh);
OVK_API StatusCode ovksWTFwdGetDlyLine_16u32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh);
OVK_API StatusCode ovksWTFwdGetDlyLine_16s32f(const WTFwdState* pState, float* pDlyLow, float* pDlyHigh);

/* Streaming wavelet synthesis: each band's srcLen coefficients are
 * zero-stuffed (u[2t] = c[t], u[2t + 1] = 0) and filtered, and the sum of the
 * two bands is written: 2 * srcLen samples, sample m of a band being
 * sum_j g[j] u[m - o - j] with o = offs, and o = 1 for offs = -1. Integer
 * destinations round to nearest even and saturate. Delay lines hold
 * (len + o - 1) / 2 coefficients per band, oldest first. Statuses as the
 * analysis side (a state of the analysis side -13). */
typedef struct WTInvState WTInvState;
OVK_API StatusCode ovksWTInvGetSize(DataTypeCode dstType, int lenLow, int offsLow, int lenHigh, int offsHigh,
                                    int* pSize);
OVK_API StatusCode ovksWTInvInit_32f(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTInvInit_32f8u(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTInvInit_32f16u(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTInvInit_32f16s(WTInvState* pState, const float* pTapsLow, int lenLow, int offsLow,
                                     const float* pTapsHigh, int lenHigh, int offsHigh);
OVK_API StatusCode ovksWTInv_32f(const float* pSrcLow, const float* pSrcHigh, int srcLen, float* pDst, WTInvState* pState);
OVK_API StatusCode ovksWTInv_32f8u(const float* pSrcLow, const float* pSrcHigh, int srcLen, uint8_t* pDst, WTInvState* pState);
OVK_API StatusCode ovksWTInv_32f16u(const float* pSrcLow, const float* pSrcHigh, int srcLen, uint16_t* pDst, WTInvState* pState);
OVK_API StatusCode ovksWTInv_32f16s(const float* pSrcLow, const float* pSrcHigh, int srcLen, int16_t* pDst, WTInvState* pState);
OVK_API StatusCode ovksWTInvSetDlyLine_32f(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTInvSetDlyLine_32f8u(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTInvSetDlyLine_32f16u(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTInvSetDlyLine_32f16s(WTInvState* pState, const float* pDlyLow, const float* pDlyHigh);
OVK_API StatusCode ovksWTInvGetDlyLine_32f(const WTInvState* pState, float* pDlyLow, float* pDlyHigh);
OVK_API StatusCode ovksWTInvGetDlyLine_32f8u(const WTInvState* pState, float* pDlyLow, float* pDlyHigh);
OVK_API StatusCode ovksWTInvGetDlyLine_32f16u(const WTInvState* pState, float* pDlyLow, float* pDlyHigh);
OVK_API StatusCode ovksWTInvGetDlyLine_32f16s(const WTInvState* pState, float* pDlyLow, float* pDlyHigh);

/* DFT of any length N >= 1 (below 2^27 in single, 2^26 in double precision,
 * powers of two at any size the FFT serves). ovksDFTGetSize_* reports the
 * record, init-buffer and work-buffer bytes (init or work 0: the pointer may be
 * null); ovksDFTInit_* builds the DftSpec at the record memory rounded up to 64
 * bytes, and every transform call takes the same unaligned pointer it gave
 * Init. flag is FftDivFwdByN, FftDivInvByN, FftDivBySqrtN or FftNoDivision
 * (else -18); forward uses exp(-2*pi*i*nk/N), inverse exp(+...). Complex data
 * is interleaved (CToC_32fc/64fc) or split (CToC_32f/64f); real transforms
 * write or read the CCS (N + 2 reals for even N, N + 1 for odd N), Pack or
 * Perm (N reals) half spectrum. pDst may equal pSrc. A record of another type
 * gives -13; a record serves concurrent calls, each with its own buffer. */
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

/* Orthonormal 1-D DCT of any length N >= 1: forward is the DCT-II,
 * X[k] = c(k) sum x[n] cos(pi (2n+1) k / 2N), c(0) = 1/sqrt(N), c(k) =
 * sqrt(2/N); inverse is the DCT-III, its exact inverse. ovksDCT*GetSize_*
 * reports the record, init-buffer and work-buffer bytes (alignment slack
 * included; the Inv queries answer as the Fwd ones); ovksDCT*Init_* builds the
 * DctSpec at the record memory rounded up to 64 bytes and returns it through
 * the first argument (pass that pointer to the transforms; the record must not
 * be moved). The hint is stored and has no effect. Lengths 1, 2, 4 and 8 need
 * no buffers (null allowed); other lengths need a work buffer, unaligned
 * allowed. Limits: powers of two up to 2^27 (32f) or 2^26 (64f); other
 * lengths up to 33554431 (32f) or 16777215 (64f) in the size query (Init
 * accepts up to 67108863 or 33554431 while every size fits in int32); else
 * -6. A record of the other direction or precision gives -13. pDst may equal
 * pSrc; _I forms work in place. A record serves concurrent calls, each with
 * its own work buffer. */
OVK_API StatusCode ovksDCTFwdGetSize_32f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDCTInvGetSize_32f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDCTFwdGetSize_64f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDCTInvGetSize_64f(int len, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize);
OVK_API StatusCode ovksDCTFwdInit_32f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDCTInvInit_32f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDCTFwdInit_64f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDCTInvInit_64f(DctSpec** ppSpec, int len, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer);
OVK_API StatusCode ovksDCTFwd_32f(const float* pSrc, float* pDst, const DctSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDCTInv_32f(const float* pSrc, float* pDst, const DctSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDCTFwd_64f(const double* pSrc, double* pDst, const DctSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDCTInv_64f(const double* pSrc, double* pDst, const DctSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDCTFwd_32f_I(float* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDCTInv_32f_I(float* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDCTFwd_64f_I(double* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksDCTInv_64f_I(double* pSrcDst, const DctSpec* pSpec, uint8_t* pBuffer);

/* DFT of any length N >= 1 on half-precision complex data. The DftSpec sits
 * at the record pointer itself (no rounding). With the native half-precision
 * vector feature and N = 240 the transform runs in half precision and needs
 * 48 record bytes and neither init nor work buffer (both may be null); every
 * other case converts to single precision in the work buffer (the reported
 * sizes are the single-precision DFT's plus 48 record and 16 N work bytes),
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
/* Goertzel: one value X(f) = sum pSrc[n] exp(-2 pi i f n), n = 0 .. len - 1,
 * at the relative frequency f in [0, 1) (f = k/len is DFT bin k), phase
 * referred to the first sample, no division by len. The 32-bit-length
 * single-precision and 16-bit forms sum in float (real samples carry an
 * imaginary part of 1e-7 except, in 32f, the first of an odd length and, in
 * 16s, the first len mod 4); the _L and double forms in double. The 16-bit
 * forms scale the result by 2^-scaleFactor (clamped to -127 .. 126), saturate
 * and round to nearest even. Null pSrc or pVal -8, then len < 1 -6, then
 * freq < 0 or freq >= 1 -27 (a NaN frequency passes); only *pVal is
 * written. */
OVK_API StatusCode ovksGoertz_32f(const float* pSrc, int len, Complex32f* pVal, float freq);
OVK_API StatusCode ovksGoertz_32f_L(const float* pSrc, int64_t len, Complex32f* pVal, float freq);
OVK_API StatusCode ovksGoertz_32fc(const Complex32f* pSrc, int len, Complex32f* pVal, float freq);
OVK_API StatusCode ovksGoertz_32fc_L(const Complex32f* pSrc, int64_t len, Complex32f* pVal, float freq);
OVK_API StatusCode ovksGoertz_64f(const double* pSrc, int len, Complex64f* pVal, double freq);
OVK_API StatusCode ovksGoertz_64f_L(const double* pSrc, int64_t len, Complex64f* pVal, double freq);
OVK_API StatusCode ovksGoertz_64fc(const Complex64f* pSrc, int len, Complex64f* pVal, double freq);
OVK_API StatusCode ovksGoertz_64fc_L(const Complex64f* pSrc, int64_t len, Complex64f* pVal, double freq);
OVK_API StatusCode ovksGoertz_16s_Sfs(const int16_t* pSrc, int len, Complex16s* pVal, float freq, int scaleFactor);
OVK_API StatusCode ovksGoertz_16sc_Sfs(const Complex16s* pSrc, int len, Complex16s* pVal, float freq, int scaleFactor);
/* Hilbert transform: pDst is the analytic signal of the len real samples,
 * real part the input (to rounding), imaginary part the discrete Hilbert
 * transform, through a forward real DFT, the weights 1, 2 .. 2, (1 at len/2
 * for even len), 0 .. 0 and an inverse complex DFT divided by len; len <= 2
 * gives (x, 0). The HilbertSpec sits at the caller's pointer itself (no
 * alignment) with its two DFT records in the same pSpecSize bytes; pBuffer
 * (pBufferSize bytes) serves Init and every transform. GetSize: null -8,
 * len < 1 -6, then the DFT size queries' statuses. Init: null -8, len < 1 -6.
 * Transform: any null -8, a record of the other precision -13. */
typedef struct HilbertSpec HilbertSpec;
OVK_API StatusCode ovksHilbertGetSize_32f32fc(int len, AlgorithmHint hint, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovksHilbertGetSize_64f64fc(int len, AlgorithmHint hint, int* pSpecSize, int* pBufferSize);
OVK_API StatusCode ovksHilbertInit_32f32fc(int len, AlgorithmHint hint, HilbertSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksHilbertInit_64f64fc(int len, AlgorithmHint hint, HilbertSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksHilbert_32f32fc(const float* pSrc, Complex32f* pDst, const HilbertSpec* pSpec, uint8_t* pBuffer);
OVK_API StatusCode ovksHilbert_64f64fc(const double* pSrc, Complex64f* pDst, const HilbertSpec* pSpec, uint8_t* pBuffer);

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

/* Products of packed real-signal spectra of len real values. Pack layout:
 * R0, Re1, Im1, ..., and for an even len R(len/2) last; Perm layout: R0,
 * R(len/2) (even len), Re1, Im1, ...; odd lengths are alike in both. Real
 * entries multiply as reals, pairs as complex numbers; PackConj takes the
 * conjugate of pSrcDst: pSrcDst = pSrc * conj(pSrcDst). In place forms:
 * pSrcDst = pSrc * pSrcDst; pDst may equal either source. Null pointer -8,
 * then len < 1 -6. */
OVK_API StatusCode ovksMulPack_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksMulPack_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksMulPack_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksMulPack_64f_I(const double* pSrc, double* pSrcDst, int len);
OVK_API StatusCode ovksMulPerm_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksMulPerm_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksMulPerm_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksMulPerm_64f_I(const double* pSrc, double* pSrcDst, int len);
OVK_API StatusCode ovksMulPackConj_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksMulPackConj_64f_I(const double* pSrc, double* pSrcDst, int len);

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

/* Logical operations on 8u, 16u and 32u: And, Or, Xor of two vectors (in
 * place pSrcDst = pSrc op pSrcDst), with a constant (AndC, OrC, XorC) and Not.
 * pDst may equal a source. Null pointer -8, then len < 1 -6, except where a
 * constant makes the result known: AndC val 0 clears pDst (separate form: a
 * null pSrc is still -8) with the checks of ovksZero; OrC and XorC val 0
 * copy pSrc with the checks of ovksCopy, in place they check and return 0.
 * Not is XorC with all bits set. */
OVK_API StatusCode ovksAnd_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len);
OVK_API StatusCode ovksAnd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len);
OVK_API StatusCode ovksAnd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len);
OVK_API StatusCode ovksAnd_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksAnd_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksAnd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksOr_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len);
OVK_API StatusCode ovksOr_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len);
OVK_API StatusCode ovksOr_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len);
OVK_API StatusCode ovksOr_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksOr_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksOr_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksXor_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len);
OVK_API StatusCode ovksXor_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len);
OVK_API StatusCode ovksXor_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len);
OVK_API StatusCode ovksXor_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksXor_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksXor_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksAndC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len);
OVK_API StatusCode ovksAndC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len);
OVK_API StatusCode ovksAndC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int len);
OVK_API StatusCode ovksAndC_8u_I(uint8_t val, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksAndC_16u_I(uint16_t val, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksAndC_32u_I(uint32_t val, uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksOrC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len);
OVK_API StatusCode ovksOrC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len);
OVK_API StatusCode ovksOrC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int len);
OVK_API StatusCode ovksOrC_8u_I(uint8_t val, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksOrC_16u_I(uint16_t val, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksOrC_32u_I(uint32_t val, uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksXorC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len);
OVK_API StatusCode ovksXorC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len);
OVK_API StatusCode ovksXorC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int len);
OVK_API StatusCode ovksXorC_8u_I(uint8_t val, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksXorC_16u_I(uint16_t val, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksXorC_32u_I(uint32_t val, uint32_t* pSrcDst, int len);
OVK_API StatusCode ovksNot_8u(const uint8_t* pSrc, uint8_t* pDst, int len);
OVK_API StatusCode ovksNot_16u(const uint16_t* pSrc, uint16_t* pDst, int len);
OVK_API StatusCode ovksNot_32u(const uint32_t* pSrc, uint32_t* pDst, int len);
OVK_API StatusCode ovksNot_8u_I(uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksNot_16u_I(uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksNot_32u_I(uint32_t* pSrcDst, int len);

/* Shifts by the constant count val: LShiftC drops the bits shifted out (no
 * saturation); RShiftC is logical for 8u and 16u, arithmetic for 16s and
 * 32s. Left and logical right shifts: val 0 copies (checks of ovksCopy; in
 * place returns 0 after the checks); val of the element width or more clears
 * the destination (checks of ovksZero; a null pSrc is -8); otherwise null
 * pointer -8, len < 1 -6, val < 0 -32 (StatusNegativeShift). Signed right
 * shifts: val 0 copies as above; otherwise null pointer -8, len < 1 -6,
 * val < 0 -32; a count of the width or more leaves 0 or -1 by the sign.
 * The separate signed right shifts accept a destination that overlaps the
 * source and then run from the first element to the last. */
OVK_API StatusCode ovksLShiftC_8u(const uint8_t* pSrc, int val, uint8_t* pDst, int len);
OVK_API StatusCode ovksLShiftC_16u(const uint16_t* pSrc, int val, uint16_t* pDst, int len);
OVK_API StatusCode ovksLShiftC_16s(const int16_t* pSrc, int val, int16_t* pDst, int len);
OVK_API StatusCode ovksLShiftC_32s(const int32_t* pSrc, int val, int32_t* pDst, int len);
OVK_API StatusCode ovksLShiftC_8u_I(int val, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksLShiftC_16u_I(int val, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksLShiftC_16s_I(int val, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksLShiftC_32s_I(int val, int32_t* pSrcDst, int len);
OVK_API StatusCode ovksRShiftC_8u(const uint8_t* pSrc, int val, uint8_t* pDst, int len);
OVK_API StatusCode ovksRShiftC_16u(const uint16_t* pSrc, int val, uint16_t* pDst, int len);
OVK_API StatusCode ovksRShiftC_16s(const int16_t* pSrc, int val, int16_t* pDst, int len);
OVK_API StatusCode ovksRShiftC_32s(const int32_t* pSrc, int val, int32_t* pDst, int len);
OVK_API StatusCode ovksRShiftC_8u_I(int val, uint8_t* pSrcDst, int len);
OVK_API StatusCode ovksRShiftC_16u_I(int val, uint16_t* pSrcDst, int len);
OVK_API StatusCode ovksRShiftC_16s_I(int val, int16_t* pSrcDst, int len);
OVK_API StatusCode ovksRShiftC_32s_I(int val, int32_t* pSrcDst, int len);

/* Float and complex Div, DivC and DivCRev. The divisor comes first:
 * ovksDiv_*(pSrc1, pSrc2, pDst) writes pSrc2 / pSrc1 (in place pSrcDst /=
 * pSrc); DivC divides by val, DivCRev writes val / pSrc. Real Div is the
 * correctly rounded quotient; a zero divisor gives infinity (sign of the
 * quotient) or, for a zero or NaN dividend, the NaN 0x7FBFFFFF (single) or
 * 0x7FF7FFFFFFFFFFFF (double), and the warning 2 (StatusZeroDivisorMet)
 * after the whole vector. Complex Div uses the direct formula (|d|^2 without
 * scaling): a zero |d|^2 gives NaN parts and the warning. DivC multiplies by
 * the reciprocal through MulC. DivCRev: a zero source gives +-infinity by the
 * sign of val (NaN for val 0 or NaN) and the warning. Null pointer -8, then
 * len < 1 -6, then (DivC) a zero constant (complex: |val|^2 rounds to 0) -10.
 * The _L forms test len < 1 first and keep a warning met in any piece. */
OVK_API StatusCode ovksDiv_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksDiv_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksDiv_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksDiv_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksDiv_32f_I(const float* pSrc, float* pSrcDst, int len);
OVK_API StatusCode ovksDiv_64f_I(const double* pSrc, double* pSrcDst, int len);
OVK_API StatusCode ovksDiv_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksDiv_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksDiv_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len);
OVK_API StatusCode ovksDiv_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len);
OVK_API StatusCode ovksDiv_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksDiv_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksDiv_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksDiv_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksDiv_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksDiv_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksDivC_32f(const float* pSrc, float val, float* pDst, int len);
OVK_API StatusCode ovksDivC_64f(const double* pSrc, double val, double* pDst, int len);
OVK_API StatusCode ovksDivC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len);
OVK_API StatusCode ovksDivC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len);
OVK_API StatusCode ovksDivC_32f_I(float val, float* pSrcDst, int len);
OVK_API StatusCode ovksDivC_64f_I(double val, double* pSrcDst, int len);
OVK_API StatusCode ovksDivC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksDivC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksDivC_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
OVK_API StatusCode ovksDivC_64f_L(const double* pSrc, double val, double* pDst, int64_t len);
OVK_API StatusCode ovksDivC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksDivC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksDivC_32f_I_L(float val, float* pSrcDst, int64_t len);
OVK_API StatusCode ovksDivC_64f_I_L(double val, double* pSrcDst, int64_t len);
OVK_API StatusCode ovksDivC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksDivC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len);
OVK_API StatusCode ovksDivCRev_32f(const float* pSrc, float val, float* pDst, int len);
OVK_API StatusCode ovksDivCRev_32f_I(float val, float* pSrcDst, int len);
OVK_API StatusCode ovksDivCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len);
OVK_API StatusCode ovksDivCRev_32f_I_L(float val, float* pSrcDst, int64_t len);

/* Integer Div, DivC and DivCRev: the exact quotient times 2^-scaleFactor,
 * rounded ties to even and saturated, every factor accepted. The divisor comes
 * first: ovksDiv_*(pSrc1, pSrc2, pDst) writes pSrc2 / pSrc1 (in place
 * pSrcDst / pSrc); 32s16s divides 32s dividends by 16s divisors. A zero
 * divisor gives the bound by the dividend's sign (0 for a zero dividend;
 * complex (0, 0)) and the warning 2 (StatusZeroDivisorMet) after the whole
 * vector; 16sc below factor -32 saturates each nonzero part by the sign of
 * n * conj(d). DivC: null pointer -8, len < 1 -6, zero constant -10, except
 * ovksDivC_64s_ISfs (len 0 -6), which saturates nonzero elements by sign for
 * a zero constant and warns. DivCRev_16u writes val / pSrc rounded to
 * nearest, 65535 (0 for val 0) and the warning for a zero element. */
OVK_API StatusCode ovksDiv_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_32s16s_Sfs(const int16_t* pSrc1, const int32_t* pSrc2, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_16sc_Sfs(const Complex16s* pSrc1, const Complex16s* pSrc2, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_32s_ISfs(const int32_t* pSrc, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDiv_16sc_ISfs(const Complex16s* pSrc, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_8u_Sfs(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_16s_Sfs(const int16_t* pSrc, int16_t val, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_16u_Sfs(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_16sc_Sfs(const Complex16s* pSrc, Complex16s val, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_8u_ISfs(uint8_t val, uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_16s_ISfs(int16_t val, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_16u_ISfs(uint16_t val, uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_16sc_ISfs(Complex16s val, Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksDivC_64s_ISfs(int64_t val, int64_t* pSrcDst, uint32_t len, int scaleFactor);
OVK_API StatusCode ovksDivCRev_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len);
OVK_API StatusCode ovksDivCRev_16u_I(uint16_t val, uint16_t* pSrcDst, int len);

/* Div_Round: pSrc2 * 2^-scaleFactor / pSrc1 rounded by rndMode
 * (RoundTowardZero, RoundNearestEven, RoundNearestAway) and saturated; a zero
 * dividend gives 0, a zero divisor the bound by the dividend's sign and the
 * warning 2. Null pointer -8, then len < 1 -6, then rndMode outside 0..2
 * -213. */
OVK_API StatusCode ovksDiv_Round_8u_Sfs(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksDiv_Round_16u_Sfs(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksDiv_Round_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksDiv_Round_8u_ISfs(const uint8_t* pSrc, uint8_t* pSrcDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksDiv_Round_16u_ISfs(const uint16_t* pSrc, uint16_t* pSrcDst, int len, RoundMode rndMode, int scaleFactor);
OVK_API StatusCode ovksDiv_Round_16s_ISfs(const int16_t* pSrc, int16_t* pSrcDst, int len, RoundMode rndMode, int scaleFactor);

/* AddProduct: pSrcDst += pSrc1 * pSrc2; AddProductC: pSrcDst += pSrc * val.
 * Real AddProduct fuses (one rounding), AddProductC rounds the product and the
 * sum; complex AddProduct computes re = fma(a.re, b.re, d.re) - a.im * b.im,
 * im = fma(a.re, b.im, d.im) + a.im * b.re. The _Sfs forms scale the exact
 * sum by 2^-scaleFactor (ties to even) and saturate; factors above 31 (16s),
 * 32 (16s32s) or 62 (32s) clear pSrcDst. Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksAddProduct_32f(const float* pSrc1, const float* pSrc2, float* pSrcDst, int len);
OVK_API StatusCode ovksAddProduct_64f(const double* pSrc1, const double* pSrc2, double* pSrcDst, int len);
OVK_API StatusCode ovksAddProduct_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksAddProduct_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksAddProductC_32f(const float* pSrc, float val, float* pSrcDst, int len);
OVK_API StatusCode ovksAddProductC_64f(const double* pSrc, double val, double* pSrcDst, int len);
OVK_API StatusCode ovksAddProductC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksAddProductC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksAddProduct_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddProduct_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksAddProduct_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pSrcDst, int len, int scaleFactor);

/* Sqr: pDst = pSrc * pSrc element-wise. Integer forms: the exact square
 * (complex (a, b): a^2 - b^2 and 2ab) scaled by 2^-scaleFactor, rounded half
 * to even and saturated, any factor. Float forms square in the element's
 * precision. In place when pSrc = pDst. Null pointer -8, then len < 1 -6;
 * the _L forms test len < 1 first. */
OVK_API StatusCode ovksSqr_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_8u_ISfs(uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_16u_ISfs(uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_16sc_ISfs(Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqr_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSqr_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksSqr_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSqr_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksSqr_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSqr_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksSqr_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSqr_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksSqr_32f_L(const float* pSrc, float* pDst, int64_t len);
OVK_API StatusCode ovksSqr_32f_I_L(float* pSrcDst, int64_t len);
OVK_API StatusCode ovksSqr_64f_L(const double* pSrc, double* pDst, int64_t len);
OVK_API StatusCode ovksSqr_64f_I_L(double* pSrcDst, int64_t len);
OVK_API StatusCode ovksSqr_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len);
OVK_API StatusCode ovksSqr_32fc_I_L(Complex32f* pSrcDst, int64_t len);
OVK_API StatusCode ovksSqr_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len);
OVK_API StatusCode ovksSqr_64fc_I_L(Complex64f* pSrcDst, int64_t len);

/* Sqrt. Float forms: the exactly rounded root, NaN for a negative element
 * (then StatusNegativeSqrtMet, 3, after all are written; -0 gives -0).
 * Complex forms: the principal root (real part >= 0, imaginary part with the
 * sign of the source's; a zero imaginary part counts as positive), no warning.
 * Integer forms: sqrt(x) * 2^-scaleFactor rounded in the current rounding
 * mode (half to even by default) and saturated; a negative 16s or 32s element
 * gives 0 and the warning 3. pSrc may equal pDst. Null pointer -8, then
 * len < 1 -6. */
OVK_API StatusCode ovksSqrt_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSqrt_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksSqrt_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSqrt_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksSqrt_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSqrt_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksSqrt_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSqrt_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksSqrt_8u_Sfs(const uint8_t* pSrc, uint8_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_8u_ISfs(uint8_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_16u_Sfs(const uint16_t* pSrc, uint16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_16u_ISfs(uint16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_16sc_ISfs(Complex16s* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksSqrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int len, int scaleFactor);

/* Exp, Ln, Arctan and Cubrt of float vectors, within 4 ulp (the lower
 * accuracy level of the vector math): Exp returns 12 on overflow, 17 on underflow; Ln gives -inf for a zero and
 * NaN for a negative element and returns StatusLogOfZeroMet (7) or
 * StatusLogOfNegativeMet (8) for the last such element. Cubrt_32s16s: the
 * single-precision cube root times 2^-scaleFactor, rounded half to even and
 * saturated. In place when pSrc = pDst. Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksExp_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksExp_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksExp_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksExp_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksLn_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLn_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksLn_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksLn_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksArctan_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksArctan_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksArctan_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksArctan_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksCubrt_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCubrt_32s16s_Sfs(const int32_t* pSrc, int16_t* pDst, int len, int scaleFactor);

/* Normalize: pDst = (pSrc - vSub) / vDiv, applied as a product with the
 * reciprocal (complex: vSub per part, a real divisor). 16-bit forms also
 * scale by 2^-scaleFactor and round in the current rounding mode with
 * saturation. pSrc may equal pDst. Null pointer -8, then len < 1 -6, then
 * a zero divisor -10 (32f, 32fc: |vDiv| below the smallest normal float). */
OVK_API StatusCode ovksNormalize_32f(const float* pSrc, float* pDst, int len, float vSub, float vDiv);
OVK_API StatusCode ovksNormalize_32f_I(float* pSrcDst, int len, float vSub, float vDiv);
OVK_API StatusCode ovksNormalize_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, Complex32f vSub, float vDiv);
OVK_API StatusCode ovksNormalize_32fc_I(Complex32f* pSrcDst, int len, Complex32f vSub, float vDiv);
OVK_API StatusCode ovksNormalize_64f(const double* pSrc, double* pDst, int len, double vSub, double vDiv);
OVK_API StatusCode ovksNormalize_64f_I(double* pSrcDst, int len, double vSub, double vDiv);
OVK_API StatusCode ovksNormalize_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, Complex64f vSub, double vDiv);
OVK_API StatusCode ovksNormalize_64fc_I(Complex64f* pSrcDst, int len, Complex64f vSub, double vDiv);
OVK_API StatusCode ovksNormalize_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int16_t vSub, int vDiv, int scaleFactor);
OVK_API StatusCode ovksNormalize_16s_ISfs(int16_t* pSrcDst, int len, int16_t vSub, int vDiv, int scaleFactor);
OVK_API StatusCode ovksNormalize_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, Complex16s vSub, int vDiv, int scaleFactor);
OVK_API StatusCode ovksNormalize_16sc_ISfs(Complex16s* pSrcDst, int len, Complex16s vSub, int vDiv, int scaleFactor);

/* Exp and Ln of 16- and 32-bit integers with a scale factor. Exp:
 * min(MAX, floor(e^x * 2^-scaleFactor + 1/2)) for every factor. Ln: x <= 0
 * gives the most negative value and the call returns StatusLogOfZeroMet (7)
 * or StatusLogOfNegativeMet (8) for the first such input; 16-bit results
 * are ln(x) * 2^-scaleFactor rounded; 32-bit factors >= 0 give the rounded
 * ln(x) shifted right by the factor; negative factors round in the current
 * mode (32-bit results clamp at 2147483520). pSrc may equal pDst. Null
 * pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksExp_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksExp_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksExp_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksExp_32s_ISfs(int32_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksLn_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksLn_16s_ISfs(int16_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksLn_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksLn_32s_ISfs(int32_t* pSrcDst, int len, int scaleFactor);

/* Tone: pDst[n] = magn * cos(phase + 2 pi rFreq n) (complex: magn * (cos, sin)
 * of that angle), phase read from *pPhase in [0, 2 pi); *pPhase receives the
 * phase after len elements, reduced to [0, 2 pi), so consecutive calls
 * continue the tone. hint HintFast restarts the recurrence every 1024
 * (2048 for 64f, 64fc) elements; any other hint runs one recurrence. 16-bit
 * values round half away from zero. rFreq in [0, 0.5) (complex [0, 1)).
 * Checks: null pPhase -8, magn <= 0 -46, rFreq out of range -45, phase out of
 * range -44, null pDst -8, len < 1 -6. */
OVK_API StatusCode ovksTone_16s(int16_t* pDst, int len, int16_t magn, float rFreq, float* pPhase, AlgorithmHint hint);
OVK_API StatusCode ovksTone_16sc(Complex16s* pDst, int len, int16_t magn, float rFreq, float* pPhase, AlgorithmHint hint);
OVK_API StatusCode ovksTone_32f(float* pDst, int len, float magn, float rFreq, float* pPhase, AlgorithmHint hint);
OVK_API StatusCode ovksTone_32fc(Complex32f* pDst, int len, float magn, float rFreq, float* pPhase, AlgorithmHint hint);
OVK_API StatusCode ovksTone_64f(double* pDst, int len, double magn, double rFreq, double* pPhase, AlgorithmHint hint);
OVK_API StatusCode ovksTone_64fc(Complex64f* pDst, int len, double magn, double rFreq, double* pPhase, AlgorithmHint hint);

/* Triangle: pDst[n] = magn * T(phase + 2 pi rFreq n), T falling linearly from
 * +1 at 0 to -1 at pi + asym and rising back to +1 at 2 pi (complex: the
 * imaginary part the same wave at phase + asym / 2 + 3 pi / 2); *pPhase
 * receives the phase after len elements, reduced to [0, 2 pi). 16-bit
 * values round half away from zero. asym = -pi (double forms) gives the wave
 * rising over the whole period. Checks: null pPhase -8, magn <= 0 -43, rFreq
 * outside [0, 0.5) -42, asym outside [-pi, pi) -40, phase outside
 * [0, 2 pi) -41, null pDst -8, len < 1 -6. */
OVK_API StatusCode ovksTriangle_16s(int16_t* pDst, int len, int16_t magn, float rFreq, float asym, float* pPhase);
OVK_API StatusCode ovksTriangle_16sc(Complex16s* pDst, int len, int16_t magn, float rFreq, float asym, float* pPhase);
OVK_API StatusCode ovksTriangle_32f(float* pDst, int len, float magn, float rFreq, float asym, float* pPhase);
OVK_API StatusCode ovksTriangle_32fc(Complex32f* pDst, int len, float magn, float rFreq, float asym, float* pPhase);
OVK_API StatusCode ovksTriangle_64f(double* pDst, int len, double magn, double rFreq, double asym, double* pPhase);
OVK_API StatusCode ovksTriangle_64fc(Complex64f* pDst, int len, double magn, double rFreq, double asym, double* pPhase);

/* Test vectors. Jaehne: magn * sin(pi n^2 / (2 len)) (8u and 16u offset by
 * magn, so from 0 to 2 magn), rounded to nearest and saturated for the
 * integer types; len 1 gives 0. Null pointer -8, len < 1 -6, a negative
 * magn -38. Slope: offset + slope * n, rounded to nearest in the current
 * mode and saturated for the integer types (slope 0: offset rounded half
 * away from zero). Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksVectorJaehne_8u(uint8_t* pDst, int len, uint8_t magn);
OVK_API StatusCode ovksVectorJaehne_16u(uint16_t* pDst, int len, uint16_t magn);
OVK_API StatusCode ovksVectorJaehne_16s(int16_t* pDst, int len, int16_t magn);
OVK_API StatusCode ovksVectorJaehne_32s(int32_t* pDst, int len, int32_t magn);
OVK_API StatusCode ovksVectorJaehne_32f(float* pDst, int len, float magn);
OVK_API StatusCode ovksVectorJaehne_64f(double* pDst, int len, double magn);
OVK_API StatusCode ovksVectorSlope_8u(uint8_t* pDst, int len, float offset, float slope);
OVK_API StatusCode ovksVectorSlope_16u(uint16_t* pDst, int len, float offset, float slope);
OVK_API StatusCode ovksVectorSlope_16s(int16_t* pDst, int len, float offset, float slope);
OVK_API StatusCode ovksVectorSlope_32u(uint32_t* pDst, int len, double offset, double slope);
OVK_API StatusCode ovksVectorSlope_32s(int32_t* pDst, int len, double offset, double slope);
OVK_API StatusCode ovksVectorSlope_32f(float* pDst, int len, float offset, float slope);
OVK_API StatusCode ovksVectorSlope_64f(double* pDst, int len, double offset, double slope);

/* Seeded pseudo-random generators. GetSize gives the state record's size in
 * bytes (uniform 56, 64f 80; Gaussian 64, 32f 72, 64f 80); the caller
 * allocates it (no alignment needed) and Init fills it from the bounds (or
 * mean and standard deviation) and the seed; each generate call continues
 * the sequence, so calls of 3 and then 5 values give the values of one call
 * of 8. Uniform values lie in [low, high]; 8u and 16s values round in the
 * current rounding mode; Gaussian 8u values are limited to 0 .. 255 and 16s
 * values saturate. Null pointer -8, len < 1 -6, a record of another
 * generator or type -13. */
typedef struct RandUniformState RandUniformState;
typedef struct RandGaussState RandGaussState;
OVK_API StatusCode ovksRandUniformGetSize_8u(int* pSize);
OVK_API StatusCode ovksRandUniformGetSize_16s(int* pSize);
OVK_API StatusCode ovksRandUniformGetSize_32f(int* pSize);
OVK_API StatusCode ovksRandUniformGetSize_64f(int* pSize);
OVK_API StatusCode ovksRandUniformInit_8u(RandUniformState* pState, uint8_t low, uint8_t high, uint32_t seed);
OVK_API StatusCode ovksRandUniformInit_16s(RandUniformState* pState, int16_t low, int16_t high, uint32_t seed);
OVK_API StatusCode ovksRandUniformInit_32f(RandUniformState* pState, float low, float high, uint32_t seed);
OVK_API StatusCode ovksRandUniformInit_64f(RandUniformState* pState, double low, double high, uint32_t seed);
OVK_API StatusCode ovksRandUniform_8u(uint8_t* pDst, int len, RandUniformState* pState);
OVK_API StatusCode ovksRandUniform_16s(int16_t* pDst, int len, RandUniformState* pState);
OVK_API StatusCode ovksRandUniform_32f(float* pDst, int len, RandUniformState* pState);
OVK_API StatusCode ovksRandUniform_64f(double* pDst, int len, RandUniformState* pState);
OVK_API StatusCode ovksRandGaussGetSize_8u(int* pSize);
OVK_API StatusCode ovksRandGaussGetSize_16s(int* pSize);
OVK_API StatusCode ovksRandGaussGetSize_32f(int* pSize);
OVK_API StatusCode ovksRandGaussGetSize_64f(int* pSize);
OVK_API StatusCode ovksRandGaussInit_8u(RandGaussState* pState, uint8_t mean, uint8_t stdDev, uint32_t seed);
OVK_API StatusCode ovksRandGaussInit_16s(RandGaussState* pState, int16_t mean, int16_t stdDev, uint32_t seed);
OVK_API StatusCode ovksRandGaussInit_32f(RandGaussState* pState, float mean, float stdDev, uint32_t seed);
OVK_API StatusCode ovksRandGaussInit_64f(RandGaussState* pState, double mean, double stdDev, uint32_t seed);
OVK_API StatusCode ovksRandGauss_8u(uint8_t* pDst, int len, RandGaussState* pState);
OVK_API StatusCode ovksRandGauss_16s(int16_t* pDst, int len, RandGaussState* pState);
OVK_API StatusCode ovksRandGauss_32f(float* pDst, int len, RandGaussState* pState);
OVK_API StatusCode ovksRandGauss_64f(double* pDst, int len, RandGaussState* pState);

/* Hamming (0.54 - 0.46 cos) and Hann (0.5 - 0.5 cos) windows of the vector's
 * own length: pDst[n] = pSrc[n] * w(n), w(n) = L - K cos(2 pi n / (len - 1)),
 * symmetric; complex parts share the real weight; the middle of an odd
 * length is copied unchanged. 16-bit forms multiply in single precision and
 * round in the current rounding mode with saturation; their Hamming ends are
 * the product by 0.54f - 0.46f truncated toward zero, their Hann ends 0.
 * pSrc may equal pDst. Null pointer -8, then len < 3 -6. */
OVK_API StatusCode ovksWinHamming_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksWinHamming_16s_I(int16_t* pSrcDst, int len);
OVK_API StatusCode ovksWinHamming_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksWinHamming_16sc_I(Complex16s* pSrcDst, int len);
OVK_API StatusCode ovksWinHamming_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksWinHamming_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksWinHamming_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksWinHamming_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksWinHamming_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksWinHamming_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksWinHamming_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksWinHamming_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksWinHann_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksWinHann_16s_I(int16_t* pSrcDst, int len);
OVK_API StatusCode ovksWinHann_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksWinHann_16sc_I(Complex16s* pSrcDst, int len);
OVK_API StatusCode ovksWinHann_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksWinHann_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksWinHann_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksWinHann_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksWinHann_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksWinHann_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksWinHann_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksWinHann_64fc_I(Complex64f* pSrcDst, int len);

/* Bartlett window 2n / (len - 1) (0 at the ends, +0 for float types), the
 * Blackman windows (alpha + 1) / 2 - 0.5 cos(2 pi n / (len - 1)) -
 * (alpha / 2) cos(4 pi n / (len - 1)) (Std: alpha = -0.16; Opt: alpha =
 * -1 / (4 cos^2(pi / (len - 1)))), and the Kaiser window
 * I0(|alpha| sqrt(n (len - 1 - n))) / I0(|alpha| (len - 1) / 2), with the
 * element, 16-bit and aliasing conventions of the Hamming window. Null
 * pointer -8, then len < 3 -6 (Kaiser: len < 1 -6, then alpha (len - 1) / 2
 * above 38 for 32f and 32fc or above 308 otherwise -39; BlackmanOpt tests
 * len < 4 -6 before the pointers). */
OVK_API StatusCode ovksWinBartlett_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksWinBartlett_16s_I(int16_t* pSrcDst, int len);
OVK_API StatusCode ovksWinBartlett_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksWinBartlett_16sc_I(Complex16s* pSrcDst, int len);
OVK_API StatusCode ovksWinBartlett_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksWinBartlett_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksWinBartlett_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksWinBartlett_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksWinBartlett_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksWinBartlett_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksWinBartlett_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksWinBartlett_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackman_16s(const int16_t* pSrc, int16_t* pDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_16s_I(int16_t* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_16sc(const Complex16s* pSrc, Complex16s* pDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_16sc_I(Complex16s* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_32f(const float* pSrc, float* pDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_32f_I(float* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_32fc_I(Complex32f* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinBlackman_64f(const double* pSrc, double* pDst, int len, double alpha);
OVK_API StatusCode ovksWinBlackman_64f_I(double* pSrcDst, int len, double alpha);
OVK_API StatusCode ovksWinBlackman_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, double alpha);
OVK_API StatusCode ovksWinBlackman_64fc_I(Complex64f* pSrcDst, int len, double alpha);
OVK_API StatusCode ovksWinBlackmanStd_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_16s_I(int16_t* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_16sc_I(Complex16s* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksWinBlackmanStd_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_16s(const int16_t* pSrc, int16_t* pDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_16s_I(int16_t* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_16sc(const Complex16s* pSrc, Complex16s* pDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_16sc_I(Complex16s* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_32f_I(float* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_32fc(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_32fc_I(Complex32f* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_64f_I(double* pSrcDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_64fc(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksWinBlackmanOpt_64fc_I(Complex64f* pSrcDst, int len);
OVK_API StatusCode ovksWinKaiser_16s(const int16_t* pSrc, int16_t* pDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_16s_I(int16_t* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_16sc(const Complex16s* pSrc, Complex16s* pDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_16sc_I(Complex16s* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_32f(const float* pSrc, float* pDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_32f_I(float* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_32fc_I(Complex32f* pSrcDst, int len, float alpha);
OVK_API StatusCode ovksWinKaiser_64f(const double* pSrc, double* pDst, int len, double alpha);
OVK_API StatusCode ovksWinKaiser_64f_I(double* pSrcDst, int len, double alpha);
OVK_API StatusCode ovksWinKaiser_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, double alpha);
OVK_API StatusCode ovksWinKaiser_64fc_I(Complex64f* pSrcDst, int len, double alpha);

/* Magnitude sqrt(re^2 + im^2) and power spectrum re^2 + im^2 of complex data
 * (interleaved, or two part vectors). Float magnitudes are the correctly
 * rounded root of fma(re, re, im * im); _Sfs magnitudes are
 * round(|z| * 2^-scaleFactor) (ties to even) saturated; _Sfs power spectra
 * truncate: min(32767, floor(s * 2^-scaleFactor)). 16s32f forms convert the
 * exact integer sum. 64fc magnitudes are computed without intermediate
 * overflow. Null pointer -8, then len < 1 -6 (Magnitude_64fc: len first); the
 * _L forms test len < 1 first. */
OVK_API StatusCode ovksMagnitude_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int len);
OVK_API StatusCode ovksMagnitude_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int len);
OVK_API StatusCode ovksMagnitude_32fc(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksMagnitude_64fc(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksMagnitude_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int len);
OVK_API StatusCode ovksMagnitude_16sc32f(const Complex16s* pSrc, float* pDst, int len);
OVK_API StatusCode ovksMagnitude_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMagnitude_16sc_Sfs(const Complex16s* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMagnitude_32sc_Sfs(const Complex32s* pSrc, int32_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksMagnitude_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len);
OVK_API StatusCode ovksMagnitude_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len);
OVK_API StatusCode ovksMagnitude_32fc_L(const Complex32f* pSrc, float* pDst, int64_t len);
OVK_API StatusCode ovksMagnitude_64fc_L(const Complex64f* pSrc, double* pDst, int64_t len);
OVK_API StatusCode ovksPowerSpectr_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int len);
OVK_API StatusCode ovksPowerSpectr_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int len);
OVK_API StatusCode ovksPowerSpectr_32fc(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPowerSpectr_64fc(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksPowerSpectr_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int len);
OVK_API StatusCode ovksPowerSpectr_16sc32f(const Complex16s* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPowerSpectr_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksPowerSpectr_16sc_Sfs(const Complex16s* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksPowerSpectr_32f_L(const float* pSrcRe, const float* pSrcIm, float* pDst, int64_t len);
OVK_API StatusCode ovksPowerSpectr_64f_L(const double* pSrcRe, const double* pSrcIm, double* pDst, int64_t len);
OVK_API StatusCode ovksPowerSpectr_32fc_L(const Complex32f* pSrc, float* pDst, int64_t len);
OVK_API StatusCode ovksPowerSpectr_64fc_L(const Complex64f* pSrc, double* pDst, int64_t len);

/* Phase atan2(im, re) in radians in [-pi, pi]; the _Sfs forms write
 * round(phase * 2^-scaleFactor) (ties to even) saturated. CartToPolar writes
 * magnitude and phase (all pointers and len are checked before anything is
 * written; 16sc: magnitude first, phase only on success). PolarToCart writes
 * re = magn * cos(phase), im = magn * sin(phase); the 16sc form scales the
 * inputs by 2^-magnScaleFactor and 2^-phaseScaleFactor and rounds the parts to
 * nearest. Phase_32f and Phase_64f: len < 1 -6, then null pointer -8; the
 * others null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksPhase_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int len);
OVK_API StatusCode ovksPhase_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int len);
OVK_API StatusCode ovksPhase_32fc(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPhase_64fc(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksPhase_16sc32f(const Complex16s* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPhase_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int len);
OVK_API StatusCode ovksPhase_16sc_Sfs(const Complex16s* pSrc, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksPhase_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int len, int scaleFactor);
OVK_API StatusCode ovksCartToPolar_32f(const float* pSrcRe, const float* pSrcIm, float* pDstMagn, float* pDstPhase, int len);
OVK_API StatusCode ovksCartToPolar_64f(const double* pSrcRe, const double* pSrcIm, double* pDstMagn, double* pDstPhase, int len);
OVK_API StatusCode ovksCartToPolar_32fc(const Complex32f* pSrc, float* pDstMagn, float* pDstPhase, int len);
OVK_API StatusCode ovksCartToPolar_64fc(const Complex64f* pSrc, double* pDstMagn, double* pDstPhase, int len);
OVK_API StatusCode ovksCartToPolar_16sc_Sfs(const Complex16s* pSrc, int16_t* pDstMagn, int16_t* pDstPhase, int len, int magnScaleFactor, int phaseScaleFactor);
OVK_API StatusCode ovksPolarToCart_32f(const float* pSrcMagn, const float* pSrcPhase, float* pDstRe, float* pDstIm, int len);
OVK_API StatusCode ovksPolarToCart_64f(const double* pSrcMagn, const double* pSrcPhase, double* pDstRe, double* pDstIm, int len);
OVK_API StatusCode ovksPolarToCart_32fc(const float* pSrcMagn, const float* pSrcPhase, Complex32f* pDst, int len);
OVK_API StatusCode ovksPolarToCart_64fc(const double* pSrcMagn, const double* pSrcPhase, Complex64f* pDst, int len);
OVK_API StatusCode ovksPolarToCart_16sc_Sfs(const int16_t* pSrcMagn, const int16_t* pSrcPhase, Complex16s* pDst, int len, int magnScaleFactor, int phaseScaleFactor);

/* 64-bit MulC in place: the exact product times 2^-scaleFactor, rounded
 * half to even and saturated; the double constant is taken exactly as an
 * integer mantissa times a power of two (infinities and NaNs as huge
 * constants, saturating). Null pointer -8, then len < 1 -6. */
OVK_API StatusCode ovksMulC_64s_ISfs(int64_t val, int64_t* pSrcDst, int len, int scaleFactor);
OVK_API StatusCode ovksMulC_64f64s_ISfs(double val, int64_t* pSrcDst, int len, int scaleFactor);

#ifdef __cplusplus
}
#endif

#endif /* OVKS_H */
