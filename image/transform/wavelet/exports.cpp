// Exported 2-D wavelet transforms.
#include "image/transform/wavelet/wavelet.h"
#include "ovki.h"

using namespace ovk::image::wavelet;

namespace {
// Exposes the forward and inverse wavelet transforms to C callers as thin forwards to shared
// routines, which take the channel count and, for sizing and initialisation, the direction as
// ordinary arguments. A caller asks for the spec and buffer sizes, initialises the spec from the
// low and high taps, then passes spec and buffer to the transform. The transform entries go
// through two local helpers that gather the four subband pointers and their steps into arrays.
inline std::uint8_t* bytes(void* p) { return static_cast<std::uint8_t*>(p); }
// Chosen when the spec arrives as const, as in fwd and inv, so a transform passes it on read-only
// while the Init entries get the writable overload. A null pointer stays null through either cast.
inline const std::uint8_t* bytes(const void* p) { return static_cast<const std::uint8_t*>(p); }

// Checks nothing itself: pointers, steps and size reach wtFwd as given, and its status is returned
// unchanged.
StatusCode fwd(int ch, const float* pSrc, int srcStep, float* a, int as, float* x, int xs, float* y, int ys, float* xy,
               int xys, ImageSize roi, const void* spec, uint8_t* buf) {
  // The order is approximation, X detail, Y detail, XY detail. Entry i here and entry i of the
  // step array describe the same plane, so both must change together, and inv uses the same order.
  float* const d[4] = {a, x, y, xy};
  const int s[4] = {as, xs, ys, xys};
  return wtFwd(ch, pSrc, srcStep, d, s, roi, bytes(spec), buf);
}
// Mirror of fwd with the subbands as input. The size is that of the subbands in both directions,
// not of the full image.
StatusCode inv(int ch, const float* a, int as, const float* x, int xs, const float* y, int ys, const float* xy, int xys,
               ImageSize roi, float* pDst, int dstStep, const void* spec, uint8_t* buf) {
  const float* const s[4] = {a, x, y, xy};
  const int st[4] = {as, xs, ys, xys};
  // The argument order differs from wtFwd: the subband arrays and their size come first, then the
  // single image and its step.
  return wtInv(ch, s, st, roi, pDst, dstStep, bytes(spec), buf);
}
}  // namespace

extern "C" {

// The leading false selects the forward direction; the inverse entry passes true. Use the same
// channel count, lengths and anchors here as in the later Init, since the sizes are asked for from
// those values.
OVK_API StatusCode ovkiWTFwdGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh, int anchorHigh, int* pSpecSize, int* pBufSize) { return wtGetSize(false, numChannels, lenLow, anchorLow, lenHigh, anchorHigh, pSpecSize, pBufSize); }
// The literal 1 must agree with the channel count passed by the C1R transform that uses this spec,
// just as the C3R pair both pass 3.
OVK_API StatusCode ovkiWTFwdInit_32f_C1R(WaveletFwdSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh) { return wtInit(false, 1, bytes(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh); }
OVK_API StatusCode ovkiWTFwdInit_32f_C3R(WaveletFwdSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh) { return wtInit(false, 3, bytes(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh); }
// fwd takes the spec as a const void pointer, so this signature is the last place where the
// compiler checks the spec's type.
OVK_API StatusCode ovkiWTFwd_32f_C1R(const float* pSrc, int srcStep, float* pApproxDst, int approxStep, float* pDetailXDst, int detailXStep, float* pDetailYDst, int detailYStep, float* pDetailXYDst, int detailXYStep, ImageSize dstRoiSize, const WaveletFwdSpec* pSpec, uint8_t* pBuffer) { return fwd(1, pSrc, srcStep, pApproxDst, approxStep, pDetailXDst, detailXStep, pDetailYDst, detailYStep, pDetailXYDst, detailXYStep, dstRoiSize, pSpec, pBuffer); }
OVK_API StatusCode ovkiWTFwd_32f_C3R(const float* pSrc, int srcStep, float* pApproxDst, int approxStep, float* pDetailXDst, int detailXStep, float* pDetailYDst, int detailYStep, float* pDetailXYDst, int detailXYStep, ImageSize dstRoiSize, const WaveletFwdSpec* pSpec, uint8_t* pBuffer) { return fwd(3, pSrc, srcStep, pApproxDst, approxStep, pDetailXDst, detailXStep, pDetailYDst, detailYStep, pDetailXYDst, detailXYStep, dstRoiSize, pSpec, pBuffer); }
OVK_API StatusCode ovkiWTInvGetSize_32f(int numChannels, int lenLow, int anchorLow, int lenHigh, int anchorHigh, int* pSpecSize, int* pBufSize) { return wtGetSize(true, numChannels, lenLow, anchorLow, lenHigh, anchorHigh, pSpecSize, pBufSize); }
OVK_API StatusCode ovkiWTInvInit_32f_C1R(WaveletInvSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh) { return wtInit(true, 1, bytes(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh); }
OVK_API StatusCode ovkiWTInvInit_32f_C3R(WaveletInvSpec* pSpec, const float* pTapsLow, int lenLow, int anchorLow, const float* pTapsHigh, int lenHigh, int anchorHigh) { return wtInit(true, 3, bytes(pSpec), pTapsLow, lenLow, anchorLow, pTapsHigh, lenHigh, anchorHigh); }
// Subbands are passed as pointer and step pairs in the order inv expects; as they are all const
// float pointers and ints, the compiler would not notice two swapped planes.
OVK_API StatusCode ovkiWTInv_32f_C1R(const float* pApproxSrc, int approxStep, const float* pDetailXSrc, int detailXStep, const float* pDetailYSrc, int detailYStep, const float* pDetailXYSrc, int detailXYStep, ImageSize srcRoiSize, float* pDst, int dstStep, const WaveletInvSpec* pSpec, uint8_t* pBuffer) { return inv(1, pApproxSrc, approxStep, pDetailXSrc, detailXStep, pDetailYSrc, detailYStep, pDetailXYSrc, detailXYStep, srcRoiSize, pDst, dstStep, pSpec, pBuffer); }
OVK_API StatusCode ovkiWTInv_32f_C3R(const float* pApproxSrc, int approxStep, const float* pDetailXSrc, int detailXStep, const float* pDetailYSrc, int detailYStep, const float* pDetailXYSrc, int detailXYStep, ImageSize srcRoiSize, float* pDst, int dstStep, const WaveletInvSpec* pSpec, uint8_t* pBuffer) { return inv(3, pApproxSrc, approxStep, pDetailXSrc, detailXStep, pDetailYSrc, detailYStep, pDetailXYSrc, detailXYStep, srcRoiSize, pDst, dstStep, pSpec, pBuffer); }

}  // extern "C"
