// The engine FFT's size queries, Inits, work-buffer queries and drivers under
// their own names: the entries the descriptor back-ends record.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_NAMES_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_NAMES_H

#include "signal/transform/engine/engine_fft.h"

namespace ovk {

// Declares the engine FFT as plain functions with distinct names instead of templates or
// overloads, so each has one unambiguous address that can be stored in a function pointer. Entries
// of one kind share a signature across types of the same storage form and precision, which lets a
// caller pick direction or layout by swapping the pointer alone. The price is that the compiler
// cannot tell which spec belongs to which entry: the type suffix used for the size query and Init
// has to match that of the driver.
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_32fc(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes);
// The spec comes back through specOut and lies in memory the caller supplies, so specMem needs the
// specBytes reported by the size query for the same order, flag and hint. That covers the 144-byte
// header and the tables behind it.
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_32fc(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf);
// Answers from a finished spec, so it can only follow Init. The header records the amount in
// workBytes, where 0 means that the drivers need no work buffer.
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_32fc(const EngineFftSpec* spec, int* bytes);
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_32f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes);
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_32f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf);
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_32f(const EngineFftSpec* spec, int* bytes);
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_R_32f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes);
// An order of 10 here stands for 1024 real samples, whereas the same order given to a complex Init
// stands for 1024 complex values.
StatusCode rnq_dft_avx10_2_ovksFFTInit_R_32f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf);
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_R_32f(const EngineFftSpec* spec, int* bytes);
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_64fc(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes);
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_64fc(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf);
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_64fc(const EngineFftSpec* spec, int* bytes);
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_64f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes);
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_64f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf);
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_64f(const EngineFftSpec* spec, int* bytes);
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_R_64f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes);
StatusCode rnq_dft_avx10_2_ovksFFTInit_R_64f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf);
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_R_64f(const EngineFftSpec* spec, int* bytes);
// The spec is const, so scratch data goes to work, and calls that run at the same time need a work
// buffer each. For some orders an in-place call first copies its source there; fftWorkSource tells
// a caller where to build the source to avoid that copy. At order 10 that area is 1024 values of 8
// bytes, or 8192 bytes.
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_32fc(const Complex32f* src, Complex32f* dst, const EngineFftSpec* spec,
                                              uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_32fc(const Complex32f* src, Complex32f* dst, const EngineFftSpec* spec,
                                              uint8_t* work);
// Takes a C_64fc spec. Each complex value is 16 bytes, so a work area of 2^10 values is 16384
// bytes, twice that of single precision.
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_64fc(const Complex64f* src, Complex64f* dst, const EngineFftSpec* spec,
                                              uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_64fc(const Complex64f* src, Complex64f* dst, const EngineFftSpec* spec,
                                              uint8_t* work);
// Real and imaginary parts are separate arrays, each of 2^order floats. This needs a spec from the
// C_32f Init, not the C_32fc one.
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work);
// Source and destination are both plain float arrays, so the signature does not show which side is
// the spectrum or how it is packed; only the entry's name does.
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToCCS_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPack_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPerm_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
// Undoes the forward entry of the same layout, up to the scaling chosen at Init, and can run on
// the very spec that the forward call used.
StatusCode rnq_dft_avx10_2_ovksFFTInv_CCSToR_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_PackToR_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_PermToR_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToCCS_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPack_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPerm_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_CCSToR_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
StatusCode rnq_dft_avx10_2_ovksFFTInv_PackToR_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work);
// Shares its signature with the other five R_64f drivers, so a mix-up of direction or layout when
// storing one of them in a function pointer shows only as wrong output.
StatusCode rnq_dft_avx10_2_ovksFFTInv_PermToR_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_ENGINE_NAMES_H
