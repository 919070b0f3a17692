// Exported Lanczos resize: the Inits of its record and the resize of one tile.
#include "image/resize/lanczos/lanczos.h"
#include "ovki.h"

using namespace ovk::image::resize::lanczos;

extern "C" {

// Gives the Lanczos resize its C interface: thin wrappers that keep no state, pass each call to
// the shared C++ functions and return their status unchanged. An Init must fill the ResizeSpec
// first; the resize calls then take that record with a destination offset and a tile size, so one
// record can serve several tiles. Resize names ending in _L take 64-bit steps, offsets and sizes
// and pass true as the last argument of resizeLanczos; the others widen their int values and pass
// false.
OVK_API StatusCode ovkiResizeLanczosInit_8u(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  // Refusals come in a fixed order: a null pSpec or pInitBuf, a zero extent (StatusNothingToDo), a
  // negative extent, a lobe count other than 2 or 3, then a source side shorter than twice the
  // lobes. With 3 lobes a 5x100 source gives StatusBadSize, while 6x100 passes. None of these
  // refusals writes to the record.
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
OVK_API StatusCode ovkiResizeLanczosInit_16u(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  // Nothing about the pixel type is passed on, so equal arguments build the record the same way as
  // in the 8u Init.
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
OVK_API StatusCode ovkiResizeLanczosInit_16s(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  // pInitBuf receives the sampling fractions, dst.height of them for the rows and then dst.width
  // for the columns. The weights are computed from these, and each set is divided by its sum so
  // that a flat area keeps its level.
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
OVK_API StatusCode ovkiResizeLanczosInit_32f(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  // This route leaves the fast flag at its default of false, so the weights are built as floats,
  // as they are for the three integer types above.
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf);
}
// pBorderValue is there for the signature only: the border is replicated from the image, so
// whatever is passed, null included, has no effect.
OVK_API StatusCode ovkiResizeLanczos_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // The braces build the 64-bit point and size from the int structs. Brace initialization rejects
  // narrowing, so a field type that no longer fits would stop the build instead of losing bits.
  return resizeLanczos<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // The channel count is a template argument and must be listed in OVK_LANCZOS_FORMS of the
  // driver. A count missing there, such as 2, would compile here but fail to link.
  return resizeLanczos<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
// C linkage allows no overloads, so the 64-bit form needs a name of its own although it reaches
// the same template as the int form.
OVK_API StatusCode ovkiResizeLanczos_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // The offset and size already have the 64-bit types and go through as they are. The final true
  // tells the shared argument check that the call comes from the _L family, whose Inits build
  // records with kSpecIdL instead of kSpecId.
  return resizeLanczos<uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // Whether Q14 or float arithmetic runs is settled by the record and not by this call, so a
  // caller switches between them by building the record with another hint.
  return resizeLanczos<uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // The 16u tile runs with float weights; the mode that selects Q14 for 8u is not consulted.
  return resizeLanczos<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // pBuffer is a byte pointer for every pixel type and is handed on without a cast; the argument
  // check sees it before the tile uses it.
  return resizeLanczos<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // The weights themselves can be negative, whatever the pixel type. With 2 lobes and a fraction
  // of one half, the taps lie at -1.5, -0.5, 0.5 and 1.5 and weigh about -0.0625, 0.5625, 0.5625
  // and -0.0625, so a result can overshoot its neighbours near a sharp edge.
  return resizeLanczos<int16_t, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<int16_t, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<int16_t, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // Float pixels share the 4-tap and 6-tap paths of the integer types; only the template's pixel
  // type differs.
  return resizeLanczos<float, 1>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<float, 3>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeLanczos_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<float, 4>(pSrc, srcStep, pDst, dstStep, {dstOffset.x, dstOffset.y}, {dstSize.width, dstSize.height}, borderType, pSpec, pBuffer, false);
}

// One Init covers the four pixel types of the 64-bit family. Mind the order of the two ints:
// dataType comes before numLobes, and swapping them still compiles.
OVK_API StatusCode ovkiResizeLanczosInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  // The lobe count is checked before the data type, and the data type before the minimum source
  // size. Any side of source or destination that reaches kMaxExtentL gives
  // StatusSizeBeyondIntRange, still before the record is written.
  return lanczosInitL(srcSize, dstSize, dataType, numLobes, pSpec, pInitBuf);
}
OVK_API StatusCode ovkiResizeLanczos_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // The pixel type is chosen by the function name alone; the wrapper does not compare it with the
  // dataType given to the Init.
  return resizeLanczos<uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // Four channels are passed as a plain count, with no separate treatment of an alpha channel at
  // this level.
  return resizeLanczos<int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<float, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeLanczos<float, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeLanczos_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType borderType, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // A new wrapper must keep its pixel type, channel count and final flag in step with its name,
  // since the compiler cannot detect a wrong count or flag.
  return resizeLanczos<float, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, borderType, pSpec, pBuffer, true);
}

// Unlike the general 64-bit Init, this one takes a hint and no data type, and is the only exported
// Init that can ask for Q14 weights.
OVK_API StatusCode ovkiResizeLanczosInit_8u_L(ImageSizeL srcSize, ImageSizeL dstSize, int numLobes, AlgorithmHint hint, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  // Only HintFast selects Q14, where a weight is scaled by 16384 and truncated to 16 bits, so
  // exactly 0.5625 is stored as 9216. Any other hint gives float weights. The size and lobe checks
  // are the same for both.
  return lanczosInit8uL(srcSize, dstSize, numLobes, hint, pSpec, pInitBuf);
}

}  // extern "C"
