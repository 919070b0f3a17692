// Entries of the IIR kinds of double-precision taps over single-precision
// data, the forward-backward filters and the multi-channel filter.
#include "ovks.h"
#include "signal/iir/channels.h"
#include "signal/iir/fwdback.h"
#include "signal/iir/wide.h"

using namespace ovk::iir;

extern "C" {

// Exposes C entry points that hand their arguments unchanged to the C++ templates and functions
// and return the status unaltered, so argument checks are left to the callee. For each kind the
// caller asks for the buffer size, passes a buffer of that size to the init call, and gives the
// state it receives to the filter and delay-line calls. The state lives inside the caller's
// buffer, so the buffer has to outlast its use. Size, init and filter calls must come from the
// same family, because the families differ in record type, tag or buffer layout.
OVK_API StatusCode ovksIIRIIRGetStateSize_64f(int order, int* pBufferSize) { return FwdBack<Fb64f>::size(order, pBufferSize); }
OVK_API StatusCode ovksIIRIIRInit_64f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine, uint8_t* pBuf) { return FwdBack<Fb64f>::init(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRIIRSetDlyLine_64f(IirState* pState, const double* pDlyLine) { return FwdBack<Fb64f>::setDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRIIRGetDlyLine_64f(const IirState* pState, double* pDlyLine) { return FwdBack<Fb64f>::getDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRIIR_64f(const double* pSrc, double* pDst, int len, IirState* pState) { return FwdBack<Fb64f>::filter(pSrc, pDst, len, pState); }
// The in-place form passes one pointer as both source and destination, so the template's filter
// has to work when the two are the same buffer.
OVK_API StatusCode ovksIIRIIR_64f_I(double* pSrcDst, int len, IirState* pState) { return FwdBack<Fb64f>::filter(pSrcDst, pSrcDst, len, pState); }
// Scratch elements are floats here: order 4 gives 6 * 4 + 1024 = 1048 elements, 4192 bytes per
// scratch buffer against 8384 for the double kind.
OVK_API StatusCode ovksIIRIIRGetStateSize_32f(int order, int* pBufferSize) { return FwdBack<Fb32f>::size(order, pBufferSize); }
OVK_API StatusCode ovksIIRIIRInit_32f(IirState** ppState, const float* pTaps, int order, const float* pDlyLine, uint8_t* pBuf) { return FwdBack<Fb32f>::init(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRIIRSetDlyLine_32f(IirState* pState, const float* pDlyLine) { return FwdBack<Fb32f>::setDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRIIRGetDlyLine_32f(const IirState* pState, float* pDlyLine) { return FwdBack<Fb32f>::getDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRIIR_32f(const float* pSrc, float* pDst, int len, IirState* pState) { return FwdBack<Fb32f>::filter(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIRIIR_32f_I(float* pSrcDst, int len, IirState* pState) { return FwdBack<Fb32f>::filter(pSrcDst, pSrcDst, len, pState); }
// The plain filter below uses the same tag, but a buffer sized by its size call lacks room for the
// initial delay line and scratch buffers this family adds.
OVK_API StatusCode ovksIIRIIRGetStateSize64f_32f(int order, int* pBufferSize) { return FwdBack<Fb64f32f>::size(order, pBufferSize); }
OVK_API StatusCode ovksIIRIIRInit64f_32f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine, uint8_t* pBuf) { return FwdBack<Fb64f32f>::init(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRIIRSetDlyLine64f_32f(IirState* pState, const double* pDlyLine) { return FwdBack<Fb64f32f>::setDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRIIRGetDlyLine64f_32f(const IirState* pState, double* pDlyLine) { return FwdBack<Fb64f32f>::getDlyLine(pState, pDlyLine); }
OVK_API StatusCode ovksIIRIIR64f_32f(const float* pSrc, float* pDst, int len, IirState* pState) { return FwdBack<Fb64f32f>::filter(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIRIIR64f_32f_I(float* pSrcDst, int len, IirState* pState) { return FwdBack<Fb64f32f>::filter(pSrcDst, pSrcDst, len, pState); }

// The tag is passed explicitly because the builders are shared with the kind over double data;
// size and init must name the same one.
OVK_API StatusCode ovksIIRGetStateSize64f_32f(int order, int* pBufferSize) { return getStateSizeAr64f(order, pBufferSize, IirKindAr64f32f); }
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_32f(int numBq, int* pBufferSize) { return getStateSizeBq64f(numBq, pBufferSize, IirKindBq64f32f); }
OVK_API StatusCode ovksIIRInit64f_32f(IirState** ppState, const double* pTaps, int order, const double* pDlyLine, uint8_t* pBuf) { return initAr64f(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr64f32f); }
OVK_API StatusCode ovksIIRInit64f_BiQuad_32f(IirState** ppState, const double* pTaps, int numBq, const double* pDlyLine, uint8_t* pBuf) { return initBq64f(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq64f32f); }
// Two tags are passed so that one entry serves both the AR and the biquad state of this kind.
OVK_API StatusCode ovksIIRSetDlyLine64f_32f(IirState* pState, const double* pDlyLine) { return setDlyLine64f(pState, pDlyLine, IirKindAr64f32f, IirKindBq64f32f); }
OVK_API StatusCode ovksIIRGetDlyLine64f_32f(const IirState* pState, double* pDlyLine) { return getDlyLine64f(pState, pDlyLine, IirKindAr64f32f, IirKindBq64f32f); }
// No argument tells AR from biquad, so the kind has to come from the state itself.
OVK_API StatusCode ovksIIR64f_32f(const float* pSrc, float* pDst, int len, IirState* pState) { return filter64f32f(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIR64f_32f_I(float* pSrcDst, int len, IirState* pState) { return filter64f32f(pSrcDst, pSrcDst, len, pState); }

// One length applies to all channels, while sources, destinations and states come as arrays of
// pointers.
OVK_API StatusCode ovksIIR_32f_P(const float* const* ppSrc, float* const* ppDst, int len, int numChannels, IirState* const* ppState) { return filterChannels(ppSrc, ppDst, len, numChannels, ppState); }
OVK_API StatusCode ovksIIR_32f_IP(float* const* ppSrcDst, int len, int numChannels, IirState* const* ppState) { return filterChannels(ppSrcDst, ppSrcDst, len, numChannels, ppState); }

}  // extern "C"
