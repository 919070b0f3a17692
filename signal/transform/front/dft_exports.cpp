// DFT front-end entries: one line each into the front-end templates.
#include "ovks.h"
#include "signal/transform/front/dft_front.h"
#include "signal/transform/half/dft_half.h"

using namespace ovk;
using desc::Domain;
using engine::LayoutCcs;
using engine::LayoutPack;
using engine::LayoutPerm;

extern "C" {

// Gives the DFT front-end a C interface: each entry fixes data type, direction and spectrum layout
// as template arguments and passes its parameters on unchanged, so the argument checks and the
// status come from the templates. A caller asks GetSize for the byte counts, allocates, runs Init
// with the same length, flag and hint, and then calls transforms with that spec. Interleaved
// complex, split complex and real data take separate paths. Half precision goes to functions of
// its own, including a direct form that takes a length in place of a spec. No state is kept here.
OVK_API StatusCode ovksDFTGetSize_C_32fc(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) {
  return front::dftGetSize<Domain::sc1d>(length, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// The domain scsp1d belongs to the transforms with separate real and imaginary float arrays. The
// counts describe that kind of spec only, so they cannot stand in for those of a 32fc spec of the
// same length.
OVK_API StatusCode ovksDFTGetSize_C_32f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) {
  return front::dftGetSize<Domain::scsp1d>(length, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// No layout is passed, so one set of sizes covers the CCS, Pack and Perm transforms in both
// directions.
OVK_API StatusCode ovksDFTGetSize_R_32f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) {
  return front::dftGetSize<Domain::sr1d>(length, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// In double precision a length that is not a power of two must be below 2^26 = 67108864, while
// single precision allows them below 2^27. A length of 100000000 is therefore accepted for 32fc
// and gives StatusBadSize here.
OVK_API StatusCode ovksDFTGetSize_C_64fc(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) {
  return front::dftGetSize<Domain::dc1d>(length, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
OVK_API StatusCode ovksDFTGetSize_C_64f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) {
  return front::dftGetSize<Domain::dcsp1d>(length, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
OVK_API StatusCode ovksDFTGetSize_R_64f(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) {
  return front::dftGetSize<Domain::dr1d>(length, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// The memory is raw bytes here and a DftSpec in the transform calls. Both sides round the address
// up to 64, so the caller passes the same unrounded pointer each time. The record holds an
// absolute descriptor pointer, so a byte copy of the spec still refers to the original descriptor.
OVK_API StatusCode ovksDFTInit_C_32fc(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::dftInit<Domain::sc1d>(length, flag, hint, pSpec, pSpecBuffer);
}
// Stamps identifier 16, which the split 32f calls look for; a 32fc spec carries 15 and is refused
// there with StatusSpecMismatch.
OVK_API StatusCode ovksDFTInit_C_32f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::dftInit<Domain::scsp1d>(length, flag, hint, pSpec, pSpecBuffer);
}
// Scaling is fixed here and not per call: with length 8 and the flag that divides the inverse,
// every inverse call on this spec works with the scale 0.125, whichever layout it reads.
OVK_API StatusCode ovksDFTInit_R_32f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::dftInit<Domain::sr1d>(length, flag, hint, pSpec, pSpecBuffer);
}
OVK_API StatusCode ovksDFTInit_C_64fc(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::dftInit<Domain::dc1d>(length, flag, hint, pSpec, pSpecBuffer);
}
OVK_API StatusCode ovksDFTInit_C_64f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::dftInit<Domain::dcsp1d>(length, flag, hint, pSpec, pSpecBuffer);
}
OVK_API StatusCode ovksDFTInit_R_64f(int length, int flag, AlgorithmHint hint, uint8_t* pSpec, uint8_t* pSpecBuffer) {
  return front::dftInit<Domain::dr1d>(length, flag, hint, pSpec, pSpecBuffer);
}
// The false argument selects the forward direction. A null pBuffer is not tested at this level but
// handed to the engine as it is.
OVK_API StatusCode ovksDFTFwd_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftComplex<Domain::sc1d, false>(pSrc, pDst, pSpec, pBuffer);
}
// Uses the same spec as the forward call, because Init keeps a forward and a backward scale side
// by side in the descriptor.
OVK_API StatusCode ovksDFTInv_CToC_32fc(const Complex32f* pSrc, Complex32f* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftComplex<Domain::sc1d, true>(pSrc, pDst, pSpec, pBuffer);
}
// DftSpec is one C type for all domains, so the compiler cannot tell a 32fc spec from a 64fc one;
// the identifier, 18 here, is compared on every call instead.
OVK_API StatusCode ovksDFTFwd_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftComplex<Domain::dc1d, false>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_CToC_64fc(const Complex64f* pSrc, Complex64f* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftComplex<Domain::dc1d, true>(pSrc, pDst, pSpec, pBuffer);
}
// All four arrays are required, even when the imaginary input is zero throughout. A null one gives
// StatusNullPointer, but only after the spec itself has been accepted.
OVK_API StatusCode ovksDFTFwd_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftSplit<Domain::scsp1d, false>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_CToC_32f(const float* pSrcRe, const float* pSrcIm, float* pDstRe, float* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftSplit<Domain::scsp1d, true>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTFwd_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftSplit<Domain::dcsp1d, false>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_CToC_64f(const double* pSrcRe, const double* pSrcIm, double* pDstRe, double* pDstIm, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftSplit<Domain::dcsp1d, true>(pSrcRe, pSrcIm, pDstRe, pDstIm, pSpec, pBuffer);
}
// The spectrum of real input is conjugate-symmetric, so 8 samples give only 5 independent bins.
// The layout argument decides how they are arranged in pDst.
OVK_API StatusCode ovksDFTFwd_RToCCS_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::sr1d, false, LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
// Differs from the CCS entry only in the layout argument, which leads to another slot of the
// function table in the back-end state.
OVK_API StatusCode ovksDFTFwd_RToPack_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::sr1d, false, LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTFwd_RToPerm_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::sr1d, false, LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}
// The layout must be the one the spectrum was written in. The data carries no mark of it, so Pack
// or Perm input given here is not detected.
OVK_API StatusCode ovksDFTInv_CCSToR_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::sr1d, true, LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_PackToR_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::sr1d, true, LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_PermToR_32f(const float* pSrc, float* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::sr1d, true, LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}
// The layouts are the same constants as in single precision, but dr1d expects a spec with
// identifier 20 where sr1d expects 17.
OVK_API StatusCode ovksDFTFwd_RToCCS_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::dr1d, false, LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTFwd_RToPack_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::dr1d, false, LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTFwd_RToPerm_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::dr1d, false, LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_CCSToR_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::dr1d, true, LayoutCcs>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_PackToR_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::dr1d, true, LayoutPack>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_PermToR_64f(const double* pSrc, double* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftReal<Domain::dr1d, true, LayoutPerm>(pSrc, pDst, pSpec, pBuffer);
}

// Half precision takes no Domain argument and goes to a separate set of functions, so the length
// and flag rules of dftGetSize do not describe this entry.
OVK_API StatusCode ovksDFTGetSize_C_16fc(int length, int flag, AlgorithmHint hint, int* pSpecSize, int* pSpecBufferSize, int* pBufferSize) {
  return front::dftHalfGetSize(length, flag, hint, pSpecSize, pSpecBufferSize, pBufferSize);
}
// Takes the spec memory as DftSpec*, unlike the other DFT Init entries, which take uint8_t*; a
// caller holding raw bytes has to cast.
OVK_API StatusCode ovksDFTInit_C_16fc(int length, int flag, AlgorithmHint hint, DftSpec* pSpec, uint8_t* pSpecBuffer) {
  return front::dftHalfInit(length, flag, hint, pSpec, pSpecBuffer);
}
OVK_API StatusCode ovksDFTFwd_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftHalf<false>(pSrc, pDst, pSpec, pBuffer);
}
OVK_API StatusCode ovksDFTInv_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, const DftSpec* pSpec, uint8_t* pBuffer) {
  return front::dftHalf<true>(pSrc, pDst, pSpec, pBuffer);
}
// Needs no earlier GetSize or Init, since it takes neither spec nor work buffer. For the same
// reason the caller has no flag with which to choose the scaling.
OVK_API StatusCode ovksDFTFwd_Direct_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, int length) {
  return front::dftHalfDirect<false>(pSrc, pDst, length);
}
OVK_API StatusCode ovksDFTInv_Direct_CToC_16fc(const Complex16f* pSrc, Complex16f* pDst, int length) {
  return front::dftHalfDirect<true>(pSrc, pDst, length);
}

}  // extern "C"
