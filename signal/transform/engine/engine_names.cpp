// Named engine FFT entries: one line each into the engine templates.
#include "signal/transform/engine/engine_names.h"

namespace ovk {

// Gives each engine FFT instantiation an ordinary function with a fixed name, so that element
// type, storage form, direction and real layout are settled at compile time. A caller asks for
// sizes, has the spec built in its own memory, and then passes that spec to the drivers of the
// same type; the spec is the only state that links these calls. Each body hands its arguments on
// unchanged and returns the template's StatusCode as it is. The size, Init and work-buffer
// signatures are alike for all six types, so a wrong FftType in one of those bodies would still
// compile.
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_32fc(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes) {
  return engine::fftGetSize<engine::FftType::C32fc>(order, flag, hint, specBytes, initBytes, workBytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_32fc(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf) {
  // The header built in specMem holds absolute pointers to its tables, such as bitRev and twiddle.
  // The caller must keep that memory in place while the spec is in use, and a byte copy of it
  // elsewhere would still point at the old tables.
  return engine::fftInit<engine::FftType::C32fc>(specOut, order, flag, hint, specMem, initBuf);
}
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_32fc(const EngineFftSpec* spec, int* bytes) {
  // The type has to be spelled out because nothing in the argument list lets the compiler deduce
  // it: EngineFftSpec is one struct for all types and tells them apart only by the id stored at
  // run time.
  return engine::fftGetBufSize<engine::FftType::C32fc>(spec, bytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_32f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes) {
  // C32f shares the element type float with C32fc but has id 5 instead of 4 and sets kSplit, so it
  // goes with the drivers that take real and imaginary parts in separate arrays.
  return engine::fftGetSize<engine::FftType::C32f>(order, flag, hint, specBytes, initBytes, workBytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_32f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf) {
  return engine::fftInit<engine::FftType::C32f>(specOut, order, flag, hint, specMem, initBuf);
}
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_32f(const EngineFftSpec* spec, int* bytes) {
  return engine::fftGetBufSize<engine::FftType::C32f>(spec, bytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_R_32f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes) {
  // For a real type the order counts real samples: order 10 means 1024 floats, not 1024 complex
  // pairs. The bit-reversal table in the header follows the complex order instead.
  return engine::fftGetSize<engine::FftType::R32f>(order, flag, hint, specBytes, initBytes, workBytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTInit_R_32f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf) {
  return engine::fftInit<engine::FftType::R32f>(specOut, order, flag, hint, specMem, initBuf);
}
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_R_32f(const EngineFftSpec* spec, int* bytes) {
  return engine::fftGetBufSize<engine::FftType::R32f>(spec, bytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_64fc(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes) {
  // FftRanges ends at order 26 for double and 27 for float. At 16 and 8 bytes per complex value
  // both come to 2^30 bytes, so the byte count of one array of the greatest length still fits an
  // int.
  return engine::fftGetSize<engine::FftType::C64fc>(order, flag, hint, specBytes, initBytes, workBytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_64fc(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf) {
  return engine::fftInit<engine::FftType::C64fc>(specOut, order, flag, hint, specMem, initBuf);
}
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_64fc(const EngineFftSpec* spec, int* bytes) {
  return engine::fftGetBufSize<engine::FftType::C64fc>(spec, bytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_C_64f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes) {
  return engine::fftGetSize<engine::FftType::C64f>(order, flag, hint, specBytes, initBytes, workBytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTInit_C_64f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf) {
  // The hint goes along only to be kept in the header, where it is marked as not used; callers
  // should not expect it to change the result.
  return engine::fftInit<engine::FftType::C64f>(specOut, order, flag, hint, specMem, initBuf);
}
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_C_64f(const EngineFftSpec* spec, int* bytes) {
  return engine::fftGetBufSize<engine::FftType::C64f>(spec, bytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTGetSize_R_64f(int order, int flag, int hint, int* specBytes,
                                               int* initBytes, int* workBytes) {
  return engine::fftGetSize<engine::FftType::R64f>(order, flag, hint, specBytes, initBytes, workBytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTInit_R_64f(EngineFftSpec** specOut, int order, int flag, int hint,
                                            uint8_t* specMem, uint8_t* initBuf) {
  // The scale in the header is a union, held in d for this type and in f for the single-precision
  // ones. A spec built here must therefore not reach a 32f driver, which would take part of a
  // double as its factor.
  return engine::fftInit<engine::FftType::R64f>(specOut, order, flag, hint, specMem, initBuf);
}
StatusCode rnq_dft_avx10_2_ownsFFTGetBufSize_R_64f(const EngineFftSpec* spec, int* bytes) {
  return engine::fftGetBufSize<engine::FftType::R64f>(spec, bytes);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_32fc(const Complex32f* src, Complex32f* dst, const EngineFftSpec* spec,
                                              uint8_t* work) {
  // The bool is the direction, false for forward. It is a template argument and not part of the
  // spec, so one spec serves both directions.
  return engine::fftComplex<float, false>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_32fc(const Complex32f* src, Complex32f* dst, const EngineFftSpec* spec,
                                              uint8_t* work) {
  // Whether this direction multiplies by the scale depends on invScaled, separately from
  // fwdScaled. With neither set, a round trip multiplies the data by the length: at order 3, a
  // lone 1 becomes eight ones going forward and comes back as 8.
  return engine::fftComplex<float, true>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_64fc(const Complex64f* src, Complex64f* dst, const EngineFftSpec* spec,
                                              uint8_t* work) {
  return engine::fftComplex<double, false>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_64fc(const Complex64f* src, Complex64f* dst, const EngineFftSpec* spec,
                                              uint8_t* work) {
  return engine::fftComplex<double, true>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work) {
  // All four arrays have the same element type, so only their order separates real from imaginary.
  // Exchanging the two parts in both source and destination would compile and give the unscaled
  // inverse transform in place of the forward one.
  return engine::fftSplit<float, false>(srcRe, srcIm, dstRe, dstIm, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_32f(const float* srcRe, const float* srcIm, float* dstRe, float* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work) {
  return engine::fftSplit<float, true>(srcRe, srcIm, dstRe, dstIm, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToCCS_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  // LayoutCcs is an unscoped enumerator that converts to the int template parameter, here 54. The
  // spec has no field for the layout, so the three real layouts can share one R_32f spec.
  return engine::fftRealFwd<float, engine::LayoutCcs>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPack_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealFwd<float, engine::LayoutPack>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPerm_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealFwd<float, engine::LayoutPerm>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_CCSToR_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  // The source must be in the layout named here. All layouts are plain float arrays, so data
  // written by the Pack or Perm forward entry would be accepted and misread.
  return engine::fftRealInv<float, engine::LayoutCcs>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_PackToR_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealInv<float, engine::LayoutPack>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_PermToR_32f(const float* src, float* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealInv<float, engine::LayoutPerm>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_CToC_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work) {
  return engine::fftSplit<double, false>(srcRe, srcIm, dstRe, dstIm, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_CToC_64f(const double* srcRe, const double* srcIm, double* dstRe, double* dstIm,
                                             const EngineFftSpec* spec, uint8_t* work) {
  // The explicit double fixes the pointer types, so float arrays are rejected by the compiler; a
  // C_32f spec is not, because the spec type is shared.
  return engine::fftSplit<double, true>(srcRe, srcIm, dstRe, dstIm, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToCCS_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealFwd<double, engine::LayoutCcs>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPack_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealFwd<double, engine::LayoutPack>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTFwd_RToPerm_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealFwd<double, engine::LayoutPerm>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_CCSToR_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealInv<double, engine::LayoutCcs>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_PackToR_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  return engine::fftRealInv<double, engine::LayoutPack>(src, dst, spec, work);
}
StatusCode rnq_dft_avx10_2_ovksFFTInv_PermToR_64f(const double* src, double* dst, const EngineFftSpec* spec,
                                               uint8_t* work) {
  // The inverse real entries use ccsRec for recombination where the forward ones use realRec; the
  // header keeps both, so no second Init is needed to go back.
  return engine::fftRealInv<double, engine::LayoutPerm>(src, dst, spec, work);
}

}  // namespace ovk
