// Single-rate FIR entries: one line each into the flavour templates.
#include "ovks.h"
#include "signal/fir/firsr.h"

using namespace ovk::fir;

extern "C" {

// Gives the single-rate FIR templates plain C names, with the template argument of each entry
// fixing the sample and tap types. Callers first ask for the two sizes, then have an Init build
// the spec in their own memory, then filter with that spec as often as they like. Status codes
// come back unchanged from the templates.
OVK_API StatusCode ovksFIRSRGetSize(int tapsLen, DataTypeCode tapsType, int* pSpecSize, int* pBufSize) { return firGetSizeByType(tapsLen, tapsType, pSpecSize, pBufSize); }
// Needs its own entry because a tap type alone cannot tell float taps on complex data from float
// taps on float data.
OVK_API StatusCode ovksFIRSRGetSize32f_32fc(int tapsLen, int* pSpecSize, int* pBufSize) { return firGetSize<Flavour::R32f32fc>(tapsLen, pSpecSize, pBufSize); }
// The record sits at pSpec rounded up to 64 bytes, for example 0x1010 becomes 0x1040, so the spec
// must not be moved to an address with another offset.
OVK_API StatusCode ovksFIRSRInit_32f(const float* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec) { return firInit<Flavour::R32f>(pTaps, tapsLen, algType, pSpec); }
OVK_API StatusCode ovksFIRSRInit_64f(const double* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec) { return firInit<Flavour::R64f>(pTaps, tapsLen, algType, pSpec); }
OVK_API StatusCode ovksFIRSRInit_32fc(const Complex32f* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec) { return firInit<Flavour::C32fc>(pTaps, tapsLen, algType, pSpec); }
OVK_API StatusCode ovksFIRSRInit_64fc(const Complex64f* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec) { return firInit<Flavour::C64fc>(pTaps, tapsLen, algType, pSpec); }
OVK_API StatusCode ovksFIRSRInit32f_32fc(const float* pTaps, int tapsLen, AlgorithmWord algType, uint8_t* pSpec) { return firInit<Flavour::R32f32fc>(pTaps, tapsLen, algType, pSpec); }
OVK_API StatusCode ovksFIRSR_32f(const float* pSrc, float* pDst, int numIters, const uint8_t* pSpec, const float* pDlySrc, float* pDlyDst, uint8_t* pBuf) { return firFilter<Flavour::R32f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
OVK_API StatusCode ovksFIRSR_64f(const double* pSrc, double* pDst, int numIters, const uint8_t* pSpec, const double* pDlySrc, double* pDlyDst, uint8_t* pBuf) { return firFilter<Flavour::R64f>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
OVK_API StatusCode ovksFIRSR_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters, const uint8_t* pSpec, const Complex32f* pDlySrc, Complex32f* pDlyDst, uint8_t* pBuf) { return firFilter<Flavour::C32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
OVK_API StatusCode ovksFIRSR_64fc(const Complex64f* pSrc, Complex64f* pDst, int numIters, const uint8_t* pSpec, const Complex64f* pDlySrc, Complex64f* pDlyDst, uint8_t* pBuf) { return firFilter<Flavour::C64fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
// Pairs with ovksFIRSRInit32f_32fc, the Init of the same flavour.
OVK_API StatusCode ovksFIRSR32f_32fc(const Complex32f* pSrc, Complex32f* pDst, int numIters, const uint8_t* pSpec, const Complex32f* pDlySrc, Complex32f* pDlyDst, uint8_t* pBuf) { return firFilter<Flavour::R32f32fc>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
// The spec has to come from one of the Inits above, none of which takes int16 taps.
OVK_API StatusCode ovksFIRSR_16s(const int16_t* pSrc, int16_t* pDst, int numIters, const uint8_t* pSpec, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuf) { return firFilter16<false>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }
OVK_API StatusCode ovksFIRSR_16sc(const Complex16s* pSrc, Complex16s* pDst, int numIters, const uint8_t* pSpec, const Complex16s* pDlySrc, Complex16s* pDlyDst, uint8_t* pBuf) { return firFilter16<true>(pSrc, pDst, numIters, pSpec, pDlySrc, pDlyDst, pBuf); }

}  // extern "C"
