// FFT front-end entries: one line each into the front-end templates.
#include "ovks.h"
#include "signal/transform/front/fft_front.h"
#include "signal/transform/half/fft_half.h"

using namespace ovk;
using desc::Domain;

extern "C" {

// Exposes the FFT front-end with C linkage; type, direction, spectrum layout and placement are
// part of each name and become the choice of template and its arguments. The size is given as an
// order, the base-two exponent, so order 10 means 1024 points. Callers go from GetSize to
// allocation to Init, which also takes a place for the spec pointer, and then to transform calls
// with that FftSpec. Entries ending in _I pass one buffer as both input and output. The bodies
// make no checks of their own and return the status of the template unaltered.
OVK_API StatusCode ovksFFTGetSize_C_32fc(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize) {
  return front::fftGetSize<Domain::sc1d>(order, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// Belongs with ovksFFTInit_C_32f and the CToC_32f calls on separate real and imaginary arrays. The
// interleaved 32fc spec is a different domain and has its own size query.
OVK_API StatusCode ovksFFTGetSize_C_32f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize) {
  return front::fftGetSize<Domain::scsp1d>(order, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// One query serves all three real layouts, as only the transform entries name a layout.
OVK_API StatusCode ovksFFTGetSize_R_32f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize) {
  return front::fftGetSize<Domain::sr1d>(order, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// The counts come back in the order spec, Init buffer, work buffer. All three are int pointers, so
// the compiler does not notice when two of them are exchanged.
OVK_API StatusCode ovksFFTGetSize_C_64fc(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize) {
  return front::fftGetSize<Domain::dc1d>(order, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
OVK_API StatusCode ovksFFTGetSize_C_64f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize) {
  return front::fftGetSize<Domain::dcsp1d>(order, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// Order, flag and hint should be the ones later given to ovksFFTInit_R_64f; otherwise the sizes
// describe a different spec from the one that is built.
OVK_API StatusCode ovksFFTGetSize_R_64f(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize) {
  return front::fftGetSize<Domain::dr1d>(order, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// Here pSpec is raw memory supplied by the caller, while ppSpec is the place for the typed pointer
// that the transform calls take. The DFT Init entries have no such output, and their callers pass
// the memory pointer itself.
OVK_API StatusCode ovksFFTInit_C_32fc(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::fftInit<Domain::sc1d>(ppSpec, order, flag, hint, pSpec, pSpecBuffer);
}
// No direction is passed, so the forward and inverse split calls share one spec.
OVK_API StatusCode ovksFFTInit_C_32f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::fftInit<Domain::scsp1d>(ppSpec, order, flag, hint, pSpec, pSpecBuffer);
}
// Neither direction nor layout is passed: one real spec serves CCS, Pack and Perm, forward and
// inverse.
OVK_API StatusCode ovksFFTInit_R_32f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::fftInit<Domain::sr1d>(ppSpec, order, flag, hint, pSpec, pSpecBuffer);
}
// The buffer pSpecBuffer appears only in Init. The transform calls take pBuffer instead, which
// corresponds to the third count from GetSize.
OVK_API StatusCode ovksFFTInit_C_64fc(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::fftInit<Domain::dc1d>(ppSpec, order, flag, hint, pSpec, pSpecBuffer);
}
// FftSpec is one C type for all domains, so the compiler would accept the result of this call in a
// 32f or 64fc transform. Keeping spec and entry in the same domain is up to the caller.
OVK_API StatusCode ovksFFTInit_C_64f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::fftInit<Domain::dcsp1d>(ppSpec, order, flag, hint, pSpec, pSpecBuffer);
}
// The flag given here is the only choice of normalisation, since no transform entry has a scale
// parameter.
OVK_API StatusCode ovksFFTInit_R_64f(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::fftInit<Domain::dr1d>(ppSpec, order, flag, hint, pSpec, pSpecBuffer);
}
// The domain must be the one used in Init, here sc1d; the second template argument is false for
// forward and true for inverse.
OVK_API StatusCode ovksFFTFwd_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer) {
  return front::complexOut<Domain::sc1d, false>(pSrc, pDst, pSpec, pBuffer);
}
// With a single pointer the spectrum overwrites the input, so a caller that still needs the
// samples uses the form with two pointers.
OVK_API StatusCode ovksFFTFwd_CToC_32fc_I(Complex32f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::complexIn<Domain::sc1d, false>(pSrcDst, pSpec, pBuffer);
}
// Running this on a forward result restores the input only up to the scaling chosen in Init. If
// neither direction divides, 1024 points come back 1024 times as large.
OVK_API StatusCode ovksFFTInv_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer) {
  return front::complexOut<Domain::sc1d, true>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_CToC_32fc_I(Complex32f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::complexIn<Domain::sc1d, true>(pSrcDst, pSpec, pBuffer);
}
// Differs from the 32fc entry in the domain as well as the element type, so it needs a spec and a
// work buffer sized by the 64fc query.
OVK_API StatusCode ovksFFTFwd_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer) {
  return front::complexOut<Domain::dc1d, false>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_CToC_64fc_I(Complex64f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::complexIn<Domain::dc1d, false>(pSrcDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const FftSpec* pSpec,
                                      uint8_t* pBuffer) {
  return front::complexOut<Domain::dc1d, true>(pSrc, pDst, pSpec, pBuffer);
}
// Works in the array that ovksFFTFwd_CToC_64fc_I has filled, and with the same spec, as the
// direction is a template argument and not part of Init.
OVK_API StatusCode ovksFFTInv_CToC_64fc_I(Complex64f* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::complexIn<Domain::dc1d, true>(pSrcDst, pSpec, pBuffer);
}
// The pointers go in the order source real, source imaginary, destination real, destination
// imaginary. Exchanging real and imaginary at both ends still compiles and amounts to the opposite
// sign in the exponent, not to an error.
OVK_API StatusCode ovksFFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::splitOut<Domain::scsp1d, false>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
// Two arrays are both input and output here: the real parts of the result replace pSrcDstRe and
// the imaginary parts replace pSrcDstIm.
OVK_API StatusCode ovksFFTFwd_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer) {
  return front::splitIn<Domain::scsp1d, false>(pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::splitOut<Domain::scsp1d, true>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_CToC_32f_I(float* pSrcDstRe, float* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer) {
  return front::splitIn<Domain::scsp1d, true>(pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}
// The domain dcsp1d is the double counterpart of scsp1d; the template and the order of the
// pointers are the same for both.
OVK_API StatusCode ovksFFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::splitOut<Domain::dcsp1d, false>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer) {
  return front::splitIn<Domain::dcsp1d, false>(pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm,
                                     const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::splitOut<Domain::dcsp1d, true>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_CToC_64f_I(double* pSrcDstRe, double* pSrcDstIm, const FftSpec* pSpec,
                                       uint8_t* pBuffer) {
  return front::splitIn<Domain::dcsp1d, true>(pSrcDstRe, pSrcDstIm, pSpec, pBuffer);
}
// A real signal of 1024 points has only 513 independent bins, the rest being their conjugates. The
// last template argument says how those bins are arranged in pDst.
OVK_API StatusCode ovksFFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::sr1d, false, engine::LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
// Samples and spectrum share one array, so it must have room for the CCS arrangement as well as
// for the samples.
OVK_API StatusCode ovksFFTFwd_RToCCS_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::sr1d, false, engine::LayoutCcs>(pSrcDst, pSpec, pBuffer);
}
// Only the layout differs from the CCS entry. The result has to go to an inverse entry that also
// names Pack.
OVK_API StatusCode ovksFFTFwd_RToPack_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::sr1d, false, engine::LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_RToPack_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::sr1d, false, engine::LayoutPack>(pSrcDst, pSpec, pBuffer);
}
// Perm is chosen by the template argument alone and is not recorded in the output, so the code
// that reads pDst has to know it.
OVK_API StatusCode ovksFFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::sr1d, false, engine::LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_RToPerm_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::sr1d, false, engine::LayoutPerm>(pSrcDst, pSpec, pBuffer);
}
// For the inverse the layout argument describes pSrc and the output is plain real samples. Bins
// above the middle are not supplied, because they follow from the lower ones by conjugate
// symmetry.
OVK_API StatusCode ovksFFTInv_CCSToR_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::sr1d, true, engine::LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
// Replaces the spectrum with the samples, so the same array can go back and forth between this
// entry and ovksFFTFwd_RToCCS_32f_I.
OVK_API StatusCode ovksFFTInv_CCSToR_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::sr1d, true, engine::LayoutCcs>(pSrcDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_PackToR_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::sr1d, true, engine::LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_PackToR_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::sr1d, true, engine::LayoutPack>(pSrcDst, pSpec, pBuffer);
}
// Expects the order of values written by the RToPerm entries; the values have the same type in
// every layout, so a mix-up shows only in the result.
OVK_API StatusCode ovksFFTInv_PermToR_32f(const float* pSrc, float* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::sr1d, true, engine::LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_PermToR_32f_I(float* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::sr1d, true, engine::LayoutPerm>(pSrcDst, pSpec, pBuffer);
}
// The layout constants are shared with the float entries, and the domain dr1d alone switches the
// precision.
OVK_API StatusCode ovksFFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::dr1d, false, engine::LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_RToCCS_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::dr1d, false, engine::LayoutCcs>(pSrcDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_RToPack_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::dr1d, false, engine::LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_RToPack_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::dr1d, false, engine::LayoutPack>(pSrcDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::dr1d, false, engine::LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTFwd_RToPerm_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::dr1d, false, engine::LayoutPerm>(pSrcDst, pSpec, pBuffer);
}
// Needs a spec from ovksFFTInit_R_64f, the same one the forward 64f calls use.
OVK_API StatusCode ovksFFTInv_CCSToR_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::dr1d, true, engine::LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_CCSToR_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::dr1d, true, engine::LayoutCcs>(pSrcDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_PackToR_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::dr1d, true, engine::LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_PackToR_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::dr1d, true, engine::LayoutPack>(pSrcDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_PermToR_64f(const double* pSrc, double* pDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realOut<Domain::dr1d, true, engine::LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksFFTInv_PermToR_64f_I(double* pSrcDst, const FftSpec* pSpec, uint8_t* pBuffer) {
  return front::realIn<Domain::dr1d, true, engine::LayoutPerm>(pSrcDst, pSpec, pBuffer);
}

// Half precision takes no Domain argument: size query, Init and transforms go to functions
// declared apart from the shared templates, so a change to those templates does not by itself
// carry over to these entries.
OVK_API StatusCode ovksFFTGetSize_C_16fc(int order, int flag, AlgorithmHint hint, int* pSpecSize,
                                    int* pSpecBufferSize, int* pBufferSize) {
  return front::fftHalfGetSize(order, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// Keeps the ppSpec output of the other FFT Init entries, whereas ovksDFTInit_C_16fc takes a
// DftSpec pointer and has no such output.
OVK_API StatusCode ovksFFTInit_C_16fc(FftSpec** ppSpec, int order, int flag, AlgorithmHint hint,
                                 uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::fftHalfInit(ppSpec, order, flag, hint, pSpec, pSpecBuffer);
}
// The half-precision entries here exist only with two pointers and interleaved data; there is no
// _I, split or real form beside them.
OVK_API StatusCode ovksFFTFwd_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const FftSpec* pSpec,
                                    uint8_t* pBuffer) {
  return front::fftHalf<false>(pSrc, pDst, pSpec, pBuffer);
}
// Direction is the only template argument, so forward and inverse share the spec from
// ovksFFTInit_C_16fc.
OVK_API StatusCode ovksFFTInv_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const FftSpec* pSpec,
                                    uint8_t* pBuffer) {
  return front::fftHalf<true>(pSrc, pDst, pSpec, pBuffer);
}

}  // extern "C"
