// Single-precision IIR entries: one line each into the state builders and the
// filter driver.
#include "ovks.h"
#include "signal/iir/iir.h"

using namespace ovk::iir;

extern "C" {

OVK_API StatusCode ovksIIRGetStateSize_32f(int order, int* pBufferSize) { return getStateSizeAr(order, pBufferSize); }
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_32f(int numBq, int* pBufferSize) { return getStateSizeBq(numBq, pBufferSize); }
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_DF1_32f(int numBq, int* pBufferSize) { return getStateSizeDf1(numBq, pBufferSize); }
OVK_API StatusCode ovksIIRInit_32f(IirState** ppState, const float* pTaps, int order, const float* pDlyLine, uint8_t* pBuf) { return initAr(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRInit_BiQuad_32f(IirState** ppState, const float* pTaps, int numBq, const float* pDlyLine, uint8_t* pBuf) { return initBq(ppState, pTaps, numBq, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRInit_BiQuad_DF1_32f(IirState** ppState, const float* pTaps, int numBq, const float* pDlyLine, uint8_t* pBuf) { return initDf1(ppState, pTaps, numBq, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRSetDlyLine_32f(IirState* pState, const float* pDlyLine) { return setDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRGetDlyLine_32f(const IirState* pState, float* pDlyLine) { return getDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIR_32f(const float* pSrc, float* pDst, int len, IirState* pState) { return filter(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIR_32f_I(float* pSrcDst, int len, IirState* pState) { return filter(pSrcDst, pSrcDst, len, pState); }

}  // extern "C"
