// IIR entries of the kinds whose data type differs from their taps type, and
// of the double-precision complex kinds: one line each into the state
// builders and the filter drivers.
#include "ovks.h"
#include "signal/iir/iir.h"
#include "signal/iir/wide.h"

using namespace ovk::iir;

extern "C" {

// The tag passed here must be the one ovksIIRInit64f_32s passes, because the size of a record
// depends on it: convBytes in record.h gives 0 for the plain kinds but 1024 elements of the taps
// type for the others, which for double is 1024 * 8 = 8192 bytes.
OVK_API StatusCode ovksIIRGetStateSize64f_32s(int order, int* pBufferSize) { return getStateSizeAr64f(order, pBufferSize, IirKindAr64f32s); }
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_32s(int numBq, int* pBufferSize) { return getStateSizeBq64f(numBq, pBufferSize, IirKindBq64f32s); }
// The DF1 builders take no tag, since they serve this one kind only. A buffer for
// ovksIIRInit64f_BiQuad_DF1_32s must be sized by this call and not by the plain biquad one above.
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_DF1_32s(int numBq, int* pBufferSize) { return getStateSizeDf164f(numBq, pBufferSize); }
// Taps and delay line are double although the data is int32_t, so the builder for double taps is
// reused and only the tag records the data type. Later calls tell the kinds apart by that tag, as
// all of them receive the same IirState pointer.
OVK_API StatusCode ovksIIRInit64f_32s(IirState** ppState, const double* pTaps, int order, const double* pDlyLine, uint8_t* pBuf) { return initAr64f(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr64f32s); }
OVK_API StatusCode ovksIIRInit64f_BiQuad_32s(IirState** ppState, const double* pTaps, int numBq, const double* pDlyLine, uint8_t* pBuf) { return initBq64f(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq64f32s); }
// The delay line is int32_t here, unlike the double one of the other two Init calls: direct form 1
// keeps past inputs and outputs, which have the type of the data, rather than intermediate sums.
OVK_API StatusCode ovksIIRInit64f_BiQuad_DF1_32s(IirState** ppState, const double* pTaps, int numBq, const int32_t* pDlyLine, uint8_t* pBuf) { return initDf164f(ppState, pTaps, numBq, pDlyLine, pBuf); }
// Both tags go in so that one entry serves AR and biquad states alike. In the shared setter of
// record.h a null delay line means zeros, a tag outside the accepted ones gives
// StatusSpecMismatch, and a successful call also resets phase and histCount, so the vector path
// warms up again.
OVK_API StatusCode ovksIIRSetDlyLine64f_32s(IirState* pState, const double* pDlyLine) { return setDlyLine64f(pState, pDlyLine, IirKindAr64f32s, IirKindBq64f32s); }
// Null is not symmetric with the setter: getDlyLineOf in record.h answers a null destination with
// StatusNullPointer, since there is nowhere to write. It copies as many elements as the order held
// in the state, so the caller's array must have room for that many.
OVK_API StatusCode ovksIIRGetDlyLine64f_32s(const IirState* pState, double* pDlyLine) { return getDlyLine64f(pState, pDlyLine, IirKindAr64f32s, IirKindBq64f32s); }
// DF1 states need their own pair of entries because the element type differs: passing int32_t
// values through the double setter would read twice as many bytes per element.
OVK_API StatusCode ovksIIRSetDlyLine64f_DF1_32s(IirState* pState, const int32_t* pDlyLine) { return setDlyLineDf164f(pState, pDlyLine); }
OVK_API StatusCode ovksIIRGetDlyLine64f_DF1_32s(const IirState* pState, int32_t* pDlyLine) { return getDlyLineDf164f(pState, pDlyLine); }
// No tag is passed, so the choice between AR, biquad and DF1 processing can only come from the
// state itself. The scale factor comes with each call and is not an argument of Init, so it may
// differ from block to block.
OVK_API StatusCode ovksIIR64f_32s_Sfs(const int32_t* pSrc, int32_t* pDst, int len, IirState* pState, int scaleFactor) { return filter64f32s(pSrc, pDst, len, pState, scaleFactor); }
// Source and destination are the same pointer, so filter64f32s must read each input before it
// stores an output over it. A change to the driver's block order has to keep that true for this
// entry.
OVK_API StatusCode ovksIIR64f_32s_ISfs(int32_t* pSrcDst, int len, IirState* pState, int scaleFactor) { return filter64f32s(pSrcDst, pSrcDst, len, pState, scaleFactor); }
// Channel i pairs ppSrc[i], ppDst[i], ppState[i] and pScaleFactor[i], while len is shared by the
// channels. Each channel needs a state of its own, because filtering carries the delay line on
// from one call to the next.
OVK_API StatusCode ovksIIR64f_32s_PSfs(const int32_t* const* ppSrc, int32_t* const* ppDst, int len, int nChannels, IirState* const* ppState, const int* pScaleFactor) { return filterChannels64f32s(ppSrc, ppDst, len, nChannels, ppState, pScaleFactor); }
// The one pointer array serves as both source and destination list; C++ adds the inner const
// implicitly for the source argument, so no cast is needed.
OVK_API StatusCode ovksIIR64f_32s_IPSfs(int32_t* const* ppSrcDst, int len, int nChannels, IirState* const* ppState, const int* pScaleFactor) { return filterChannels64f32s(ppSrcDst, ppSrcDst, len, nChannels, ppState, pScaleFactor); }

// The 16-bit kinds use the same double builders as the 32-bit ones and differ by tag alone. The
// extra block of convBytes counts elements of the taps type, so narrower data does not make it
// smaller.
OVK_API StatusCode ovksIIRGetStateSize64f_16s(int order, int* pBufferSize) { return getStateSizeAr64f(order, pBufferSize, IirKindAr64f16s); }
OVK_API StatusCode ovksIIRGetStateSize64f_BiQuad_16s(int numBq, int* pBufferSize) { return getStateSizeBq64f(numBq, pBufferSize, IirKindBq64f16s); }
OVK_API StatusCode ovksIIRInit64f_16s(IirState** ppState, const double* pTaps, int order, const double* pDlyLine, uint8_t* pBuf) { return initAr64f(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr64f16s); }
OVK_API StatusCode ovksIIRInit64f_BiQuad_16s(IirState** ppState, const double* pTaps, int numBq, const double* pDlyLine, uint8_t* pBuf) { return initBq64f(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq64f16s); }
OVK_API StatusCode ovksIIRSetDlyLine64f_16s(IirState* pState, const double* pDlyLine) { return setDlyLine64f(pState, pDlyLine, IirKindAr64f16s, IirKindBq64f16s); }
OVK_API StatusCode ovksIIRGetDlyLine64f_16s(const IirState* pState, double* pDlyLine) { return getDlyLine64f(pState, pDlyLine, IirKindAr64f16s, IirKindBq64f16s); }
// The data pointers are int16_t, so the state must carry one of the two 16s tags; a state made for
// int32_t data has the same C++ type, and the compiler cannot catch the mix-up.
OVK_API StatusCode ovksIIR64f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, IirState* pState, int scaleFactor) { return filter64f16s(pSrc, pDst, len, pState, scaleFactor); }
OVK_API StatusCode ovksIIR64f_16s_ISfs(int16_t* pSrcDst, int len, IirState* pState, int scaleFactor) { return filter64f16s(pSrcDst, pSrcDst, len, pState, scaleFactor); }

// Data and taps share one type here, so no tag is named, and Init, Set and Get below leave it out
// as well. The entries for other data types further down pass theirs explicitly.
OVK_API StatusCode ovksIIRGetStateSize_64fc(int order, int* pBufferSize) { return getStateSizeAr64fc(order, pBufferSize); }
OVK_API StatusCode ovksIIRGetStateSize_BiQuad_64fc(int numBq, int* pBufferSize) { return getStateSizeBq64fc(numBq, pBufferSize); }
OVK_API StatusCode ovksIIRInit_64fc(IirState** ppState, const Complex64f* pTaps, int order, const Complex64f* pDlyLine, uint8_t* pBuf) { return initAr64fc(ppState, pTaps, order, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRInit_BiQuad_64fc(IirState** ppState, const Complex64f* pTaps, int numBq, const Complex64f* pDlyLine, uint8_t* pBuf) { return initBq64fc(ppState, pTaps, numBq, pDlyLine, pBuf); }
OVK_API StatusCode ovksIIRSetDlyLine_64fc(IirState* pState, const Complex64f* pDlyLine) { return setDlyLine64fc(pState, pDlyLine); }
OVK_API StatusCode ovksIIRGetDlyLine_64fc(const IirState* pState, Complex64f* pDlyLine) { return getDlyLine64fc(pState, pDlyLine); }
// There is no scale factor, as the output is floating-point and needs no fitting into an integer
// range.
OVK_API StatusCode ovksIIR_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, IirState* pState) { return filter64fc(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIR_64fc_I(Complex64f* pSrcDst, int len, IirState* pState) { return filter64fc(pSrcDst, pSrcDst, len, pState); }

// A buffer sized by ovksIIRGetStateSize_64fc does not fit this kind: with a tag other than the
// plain ones, convBytes counts 1024 * 16 = 16384 bytes for Complex64f taps.
OVK_API StatusCode ovksIIRGetStateSize64fc_32fc(int order, int* pBufferSize) { return getStateSizeAr64fc(order, pBufferSize, IirKindAr64fc32fc); }
OVK_API StatusCode ovksIIRGetStateSize64fc_BiQuad_32fc(int numBq, int* pBufferSize) { return getStateSizeBq64fc(numBq, pBufferSize, IirKindBq64fc32fc); }
OVK_API StatusCode ovksIIRInit64fc_32fc(IirState** ppState, const Complex64f* pTaps, int order, const Complex64f* pDlyLine, uint8_t* pBuf) { return initAr64fc(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr64fc32fc); }
OVK_API StatusCode ovksIIRInit64fc_BiQuad_32fc(IirState** ppState, const Complex64f* pTaps, int numBq, const Complex64f* pDlyLine, uint8_t* pBuf) { return initBq64fc(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq64fc32fc); }
// The delay line stays Complex64f although the samples are Complex32f, so saving and restoring it
// does not round the filter's memory to single precision.
OVK_API StatusCode ovksIIRSetDlyLine64fc_32fc(IirState* pState, const Complex64f* pDlyLine) { return setDlyLine64fc(pState, pDlyLine, IirKindAr64fc32fc, IirKindBq64fc32fc); }
OVK_API StatusCode ovksIIRGetDlyLine64fc_32fc(const IirState* pState, Complex64f* pDlyLine) { return getDlyLine64fc(pState, pDlyLine, IirKindAr64fc32fc, IirKindBq64fc32fc); }
OVK_API StatusCode ovksIIR64fc_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, IirState* pState) { return filter64fc32fc(pSrc, pDst, len, pState); }
OVK_API StatusCode ovksIIR64fc_32fc_I(Complex32f* pSrcDst, int len, IirState* pState) { return filter64fc32fc(pSrcDst, pSrcDst, len, pState); }
OVK_API StatusCode ovksIIRGetStateSize64fc_32sc(int order, int* pBufferSize) { return getStateSizeAr64fc(order, pBufferSize, IirKindAr64fc32sc); }
OVK_API StatusCode ovksIIRGetStateSize64fc_BiQuad_32sc(int numBq, int* pBufferSize) { return getStateSizeBq64fc(numBq, pBufferSize, IirKindBq64fc32sc); }
OVK_API StatusCode ovksIIRInit64fc_32sc(IirState** ppState, const Complex64f* pTaps, int order, const Complex64f* pDlyLine, uint8_t* pBuf) { return initAr64fc(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr64fc32sc); }
OVK_API StatusCode ovksIIRInit64fc_BiQuad_32sc(IirState** ppState, const Complex64f* pTaps, int numBq, const Complex64f* pDlyLine, uint8_t* pBuf) { return initBq64fc(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq64fc32sc); }
OVK_API StatusCode ovksIIRSetDlyLine64fc_32sc(IirState* pState, const Complex64f* pDlyLine) { return setDlyLine64fc(pState, pDlyLine, IirKindAr64fc32sc, IirKindBq64fc32sc); }
OVK_API StatusCode ovksIIRGetDlyLine64fc_32sc(const IirState* pState, Complex64f* pDlyLine) { return getDlyLine64fc(pState, pDlyLine, IirKindAr64fc32sc, IirKindBq64fc32sc); }
// Integer output brings the scale factor back, passed on unchanged to the driver; the Complex32f
// entries above have none.
OVK_API StatusCode ovksIIR64fc_32sc_Sfs(const Complex32s* pSrc, Complex32s* pDst, int len, IirState* pState, int scaleFactor) { return filter64fc32sc(pSrc, pDst, len, pState, scaleFactor); }
OVK_API StatusCode ovksIIR64fc_32sc_ISfs(Complex32s* pSrcDst, int len, IirState* pState, int scaleFactor) { return filter64fc32sc(pSrcDst, pSrcDst, len, pState, scaleFactor); }
OVK_API StatusCode ovksIIRGetStateSize64fc_16sc(int order, int* pBufferSize) { return getStateSizeAr64fc(order, pBufferSize, IirKindAr64fc16sc); }
OVK_API StatusCode ovksIIRGetStateSize64fc_BiQuad_16sc(int numBq, int* pBufferSize) { return getStateSizeBq64fc(numBq, pBufferSize, IirKindBq64fc16sc); }
OVK_API StatusCode ovksIIRInit64fc_16sc(IirState** ppState, const Complex64f* pTaps, int order, const Complex64f* pDlyLine, uint8_t* pBuf) { return initAr64fc(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr64fc16sc); }
OVK_API StatusCode ovksIIRInit64fc_BiQuad_16sc(IirState** ppState, const Complex64f* pTaps, int numBq, const Complex64f* pDlyLine, uint8_t* pBuf) { return initBq64fc(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq64fc16sc); }
OVK_API StatusCode ovksIIRSetDlyLine64fc_16sc(IirState* pState, const Complex64f* pDlyLine) { return setDlyLine64fc(pState, pDlyLine, IirKindAr64fc16sc, IirKindBq64fc16sc); }
OVK_API StatusCode ovksIIRGetDlyLine64fc_16sc(const IirState* pState, Complex64f* pDlyLine) { return getDlyLine64fc(pState, pDlyLine, IirKindAr64fc16sc, IirKindBq64fc16sc); }
OVK_API StatusCode ovksIIR64fc_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, IirState* pState, int scaleFactor) { return filter64fc16sc(pSrc, pDst, len, pState, scaleFactor); }
OVK_API StatusCode ovksIIR64fc_16sc_ISfs(Complex16s* pSrcDst, int len, IirState* pState, int scaleFactor) { return filter64fc16sc(pSrcDst, pSrcDst, len, pState, scaleFactor); }

// From here on the taps are single precision, so the builders are those for float, and the extra
// block of convBytes is 1024 * 4 = 4096 bytes.
OVK_API StatusCode ovksIIRGetStateSize32f_16s(int order, int* pBufferSize) { return getStateSizeAr(order, pBufferSize, IirKindAr32f16s); }
OVK_API StatusCode ovksIIRGetStateSize32f_BiQuad_16s(int numBq, int* pBufferSize) { return getStateSizeBq(numBq, pBufferSize, IirKindBq32f16s); }
OVK_API StatusCode ovksIIRInit32f_16s(IirState** ppState, const float* pTaps, int order, const float* pDlyLine, uint8_t* pBuf) { return initAr(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr32f16s); }
OVK_API StatusCode ovksIIRInit32f_BiQuad_16s(IirState** ppState, const float* pTaps, int numBq, const float* pDlyLine, uint8_t* pBuf) { return initBq(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq32f16s); }
// The tags are not passed here, so setDlyLine32f16s has to supply them itself. The values are
// float, not int16_t, since the delay lines hold floating-point values.
OVK_API StatusCode ovksIIRSetDlyLine32f_16s(IirState* pState, const float* pDlyLine) { return setDlyLine32f16s(pState, pDlyLine); }
OVK_API StatusCode ovksIIRGetDlyLine32f_16s(const IirState* pState, float* pDlyLine) { return getDlyLine32f16s(pState, pDlyLine); }
OVK_API StatusCode ovksIIR32f_16s_Sfs(const int16_t* pSrc, int16_t* pDst, int len, IirState* pState, int scaleFactor) { return filter32f16s(pSrc, pDst, len, pState, scaleFactor); }
OVK_API StatusCode ovksIIR32f_16s_ISfs(int16_t* pSrcDst, int len, IirState* pState, int scaleFactor) { return filter32f16s(pSrcDst, pSrcDst, len, pState, scaleFactor); }
OVK_API StatusCode ovksIIRGetStateSize32fc_16sc(int order, int* pBufferSize) { return getStateSizeAr32fc(order, pBufferSize, IirKindAr32fc16sc); }
OVK_API StatusCode ovksIIRGetStateSize32fc_BiQuad_16sc(int numBq, int* pBufferSize) { return getStateSizeBq32fc(numBq, pBufferSize, IirKindBq32fc16sc); }
OVK_API StatusCode ovksIIRInit32fc_16sc(IirState** ppState, const Complex32f* pTaps, int order, const Complex32f* pDlyLine, uint8_t* pBuf) { return initAr32fc(ppState, pTaps, order, pDlyLine, pBuf, IirKindAr32fc16sc); }
OVK_API StatusCode ovksIIRInit32fc_BiQuad_16sc(IirState** ppState, const Complex32f* pTaps, int numBq, const Complex32f* pDlyLine, uint8_t* pBuf) { return initBq32fc(ppState, pTaps, numBq, pDlyLine, pBuf, IirKindBq32fc16sc); }
// Unlike the real 16-bit setter above, this one names both tags at the call and goes straight to
// the general Complex32f setter. A new kind would have to be added to the Set and the Get call
// alike.
OVK_API StatusCode ovksIIRSetDlyLine32fc_16sc(IirState* pState, const Complex32f* pDlyLine) { return setDlyLine32fc(pState, pDlyLine, IirKindAr32fc16sc, IirKindBq32fc16sc); }
OVK_API StatusCode ovksIIRGetDlyLine32fc_16sc(const IirState* pState, Complex32f* pDlyLine) { return getDlyLine32fc(pState, pDlyLine, IirKindAr32fc16sc, IirKindBq32fc16sc); }
OVK_API StatusCode ovksIIR32fc_16sc_Sfs(const Complex16s* pSrc, Complex16s* pDst, int len, IirState* pState, int scaleFactor) { return filter32fc16sc(pSrc, pDst, len, pState, scaleFactor); }
// As with the other in-place entries, the driver sees equal source and destination pointers, and
// the state's delay line is what joins this block to the next one.
OVK_API StatusCode ovksIIR32fc_16sc_ISfs(Complex16s* pSrcDst, int len, IirState* pState, int scaleFactor) { return filter32fc16sc(pSrcDst, pSrcDst, len, pState, scaleFactor); }

}  // extern "C"
