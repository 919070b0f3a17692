// Single-precision IIR entries: one line each into the state builders and the
// filter driver.
#include "ovks.h"
#include "signal/iir/iir.h"
#include "signal/iir/wide.h"

using namespace ovk::iir;

extern "C" {

// Exports the IIR filters with C linkage, each entry a single call that hands its arguments on and
// returns the callee's status, with no checks or state at this level. C names cannot be
// overloaded, so the suffix carries the sample type and selects the callee: unsuffixed functions
// for 32f, suffixed ones for 64f and 32fc. A caller queries the size, provides the buffer, runs
// the Init of the same kind, and then filters or accesses the delay line through the state that
// Init hands back.
OVK_API StatusCode ovksIIRGetStateSize_32f(int order, int* pBufferSize) { return getStateSizeAr(order, pBufferSize); }
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_32f(int numBq, int* pBufferSize) { return getStateSizeBq(numBq, pBufferSize); }
// DF1 has its own size query as well as its own Init, so the size has to come from the query that
// matches the Init, with the same numBq.
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_DF1_32f(int numBq, int* pBufferSize) { return getStateSizeDf1(numBq, pBufferSize); }
OVK_API StatusCode ovksIIRInit_32f(IirState** ppState, const float* pTaps, int order, const float* pDlyLine, uint8_t* pBuf) { return initAr(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRInit_BiQuad_32f(IirState** ppState, const float* pTaps, int numBq, const float* pDlyLine, uint8_t* pBuf) { return initBq(ppState, pTaps, numBq, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRInit_BiQuad_DF1_32f(IirState** ppState, const float* pTaps, int numBq, const float* pDlyLine, uint8_t* pBuf) { return initDf1(ppState, pTaps, numBq, pDlyLine, pBuf); }
// No kind is passed here or to the getter and filter entries below, so whatever tells the 32f
// kinds apart has to come from the state itself.
OVK_API StatusCode ovksIIRSetDlyLine_32f(IirState* pState, const float* pDlyLine) { return setDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRGetDlyLine_32f(const IirState* pState, float* pDlyLine) { return getDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIR_32f(const float* pSrc, float* pDst, int len, IirState* pState) { return filter(pSrc, pDst, len, pState); }
// Source and destination are the same pointer. The vector path in ArPaths recognises this by
// comparing the two and writes through the record's work area, because later groups still read
// inputs that the outputs would overwrite.
OVK_API StatusCode ovksIIR_32f_I(float* pSrcDst, int len, IirState* pState) { return filter(pSrcDst, pSrcDst, len, pState); }

// The 64f and 32fc groups offer the AR and BiQuad kinds only, with no DF1 entries.
OVK_API StatusCode ovksIIRGetStateSize_64f(int order, int* pBufferSize) { return getStateSizeAr64f(order, pBufferSize); }
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_64f(int numBq, int* pBufferSize) { return getStateSizeBq64f(numBq, pBufferSize); }
OVK_API StatusCode ovksIIRInit_64f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine, uint8_t* pBuf) { return initAr64f(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRInit_BiQuad_64f(IirState** ppState, const double* pTaps, int numBq, const double* pDlyLine, uint8_t* pBuf) { return initBq64f(ppState, pTaps, numBq, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRSetDlyLine_64f(IirState* pState, const double* pDlyLine) { return setDlyLine64f(pState, pDlyLine); }
OVK_API StatusCode ovksIIRGetDlyLine_64f(const IirState* pState, double* pDlyLine) { return getDlyLine64f(pState, pDlyLine); }
// IirState is one type for all sample types, so the compiler accepts a state built by another
// suffix; the caller has to keep Init and filter suffixes paired.
OVK_API StatusCode ovksIIR_64f(const double* pSrc, double* pDst, int len, IirState* pState) { return filter64f(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIR_64f_I(double* pSrcDst, int len, IirState* pState) { return filter64f(pSrcDst, pSrcDst, len, pState); }

OVK_API StatusCode ovksIIRGetStateSize_32fc(int order, int* pBufferSize) { return getStateSizeAr32fc(order, pBufferSize); }
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_32fc(int numBq, int* pBufferSize) { return getStateSizeBq32fc(numBq, pBufferSize); }
OVK_API StatusCode ovksIIRInit_32fc(IirState** ppState, const Complex32f* pTaps, int order, const Complex32f* pDlyLine, uint8_t* pBuf) { return initAr32fc(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRInit_BiQuad_32fc(IirState** ppState, const Complex32f* pTaps, int numBq, const Complex32f* pDlyLine, uint8_t* pBuf) { return initBq32fc(ppState, pTaps, numBq, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRSetDlyLine_32fc(IirState* pState, const Complex32f* pDlyLine) { return setDlyLine32fc(pState, pDlyLine); }
OVK_API StatusCode ovksIIRGetDlyLine_32fc(const IirState* pState, Complex32f* pDlyLine) { return getDlyLine32fc(pState, pDlyLine); }
OVK_API StatusCode ovksIIR_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, IirState* pState) { return filter32fc(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIR_32fc_I(Complex32f* pSrcDst, int len, IirState* pState) { return filter32fc(pSrcDst, pSrcDst, len, pState); }

}  // extern "C"
