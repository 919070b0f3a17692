// Multi-rate FIR entries: one line each into the kind templates.
#include "ovks.h"
#include "signal/fir/firmr.h"

using namespace ovk::fir;

extern "C" {

// Takes the tap type as a run-time code, since no argument here has a typed pointer to pick a
// template by. The two sizes come back through pSpecSize and pBufSize, and the return value
// carries only the status.
OVK_API StatusCode ovksFIRMRGetSize(int tapsLen, int upFactor, int downFactor, DataTypeCode tapsType, int* pSpecSize, int* pBufSize) { return mrGetSizeByType(tapsLen, upFactor, downFactor, tapsType, pSpecSize, pBufSize); }
// Needs its own entry because a tap type code cannot tell float taps on real samples from float
// taps on complex ones.
OVK_API StatusCode ovksFIRMRGetSize32f_32fc(int tapsLen, int upFactor, int downFactor, int* pSpecSize, int* pBufSize) { return mrGetSize<MrKind::Mixed>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize); }
// The kind is spelled out because a float tap pointer also fits Mixed. pSpec is plain bytes, so
// the compiler cannot check that the later filter call uses the same kind.
OVK_API StatusCode ovksFIRMRInit_32f(const float* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, uint8_t* pSpec) { return mrInit<MrKind::R32f>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec); }
OVK_API StatusCode ovksFIRMRInit_64f(const double* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, uint8_t* pSpec) { return mrInit<MrKind::R64f>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec); }
OVK_API StatusCode ovksFIRMRInit_32fc(const Complex32f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, uint8_t* pSpec) { return mrInit<MrKind::C32fc>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec); }
OVK_API StatusCode ovksFIRMRInit_64fc(const Complex64f* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, uint8_t* pSpec) { return mrInit<MrKind::C64fc>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec); }
// Same parameter list as the 32f init, but the spec is built for Mixed and belongs with
// ovksFIRMR32f_32fc.
OVK_API StatusCode ovksFIRMRInit32f_32fc(const float* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor, int downPhase, uint8_t* pSpec) { return mrInit<MrKind::Mixed>(pTaps, tapsLen, upFactor, upPhase, downFactor, downPhase, pSpec); }
// pSpec is const, so sample history enters through pDlySrc and leaves through pDlyDst instead of
// living in the spec.
OVK_API StatusCode ovksFIRMR_32f(const float* pSrc, float* pDst, int numIters, const uint8_t* pSpec, const float* pDlySrc, float* pDlyDst, uint8_t* pBuf) { return mrFilter<MrKind::R32f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
OVK_API StatusCode ovksFIRMR_64f(const double* pSrc, double* pDst, int numIters, const uint8_t* pSpec, const double* pDlySrc, double* pDlyDst, uint8_t* pBuf) { return mrFilter<MrKind::R64f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
// Full complex products: tap (3, 4) on sample (1, 2) contributes 3 - 8 = -5 to the real part and 4
// + 6 = 10 to the imaginary part.
OVK_API StatusCode ovksFIRMR_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters, const uint8_t* pSpec, const Complex32f* pDlySrc, Complex32f* pDlyDst, uint8_t* pBuf) { return mrFilter<MrKind::C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
OVK_API StatusCode ovksFIRMR_64fc(const Complex64f* pSrc, Complex64f* pDst, int numIters, const uint8_t* pSpec, const Complex64f* pDlySrc, Complex64f* pDlyDst, uint8_t* pBuf) { return mrFilter<MrKind::C64fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
// A real tap scales both parts alike: tap 2 on sample (3, 5) contributes (6, 10).
OVK_API StatusCode ovksFIRMR32f_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters, const uint8_t* pSpec, const Complex32f* pDlySrc, Complex32f* pDlyDst, uint8_t* pBuf) { return mrFilter<MrKind::Mixed>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
// The 16-bit entries select by a flag, false for real and true for complex samples, not by an
// MrKind.
OVK_API StatusCode ovksFIRMR_16s(const int16_t* pSrc, int16_t* pDst, int numIters, const uint8_t* pSpec, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf) { return mrFilter16<false>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
OVK_API StatusCode ovksFIRMR_16sc(const Complex16s* pSrc, Complex16s* pDst, int numIters, const uint8_t* pSpec, const Complex16s* pDlySrc, Complex16s* pDlyDst, uint8_t* pBuf) { return mrFilter16<true>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }

}  // extern "C"
