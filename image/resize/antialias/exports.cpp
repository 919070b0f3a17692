// Exported antialiasing resize Inits and tile entries.
#include "image/resize/antialias/antialias.h"
#include "image/resize/antialias/resize.h"
#include "ovki.h"

using namespace ovk::image::resize::antialias;

namespace {
// Exposes the antialiasing resize under C names: Init entries that fill a ResizeSpec, and tile
// entries that read it to resize one destination tile. Each entry is a thin call that fixes the
// element type, channel count or table precision and returns the shared code's status unchanged.
// The plain tile entries widen their geometry through the helpers here, so they and the _L entries
// reach the same resizeAntialiasing instances, told apart by a final flag. An Init has to run
// before the tile calls that take its record. Arguments are not checked at this layer.
ImagePointL wideOf(ImagePoint p) { return ImagePointL{p.x, p.y}; }
// Brace initialisation admits no narrowing, so sign and value survive: a width of -1 arrives as
// -1, not as a large positive number, and rejecting it is left to the callee.
ImageSizeL wideOf(ImageSize s) { return ImageSizeL{s.width, s.height}; }
}  // namespace

extern "C" {

// The last argument selects the table precision, false meaning float tables. pInitBuf receives
// doubles whichever precision is chosen, so it must suit them even here.
OVK_API StatusCode ovkiResizeAntialiasingLinearInit(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return linearInit(srcSize, dstSize, pSpec, pInitBuf, false);
}
// Same path as the plain linear Init with the flag set, which gives double tables. The _64f suffix
// is about the tables; sizes are still the int-based ImageSize.
OVK_API StatusCode ovkiResizeAntialiasingLinearInit_64f(ImageSize srcSize, ImageSize dstSize, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return linearInit(srcSize, dstSize, pSpec, pInitBuf, true);
}
// valueB and valueC are float here and widen to double in the call. Widening is exact but cannot
// restore lost digits: 0.1f arrives as about 0.1000000015, while 0.5f arrives as exactly 0.5. The
// same decimal given to the _64f form can therefore yield slightly different coefficients.
OVK_API StatusCode ovkiResizeAntialiasingCubicInit(ImageSize srcSize, ImageSize dstSize, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInit(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf, false);
}
// Takes B and C as doubles, so they reach cubicInit with no rounding through float. Narrowing
// these parameters would lose precision before the double tables are built.
OVK_API StatusCode ovkiResizeAntialiasingCubicInit_64f(ImageSize srcSize, ImageSize dstSize, double valueB, double valueC, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInit(srcSize, dstSize, valueB, valueC, pSpec, pInitBuf, true);
}
// numLobes goes through as given. An unsupported count shows up only in the status that
// lanczosInit returns, so callers need to test it before using the record.
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf, false);
}
// The third and last Init here that asks for double tables; the _L Inits below have no such flag.
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit_64f(ImageSize srcSize, ImageSize dstSize, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return lanczosInit(srcSize, dstSize, numLobes, pSpec, pInitBuf, true);
}

// A data type code stands where the other Inits have their precision flag, and it converts
// implicitly to the int that linearInitL takes. Sizes are already wide and need no helper. Wide
// fields do not mean unlimited extents: the declared limit is below 2^25, that is at most
// 33554431.
OVK_API StatusCode ovkiResizeAntialiasingLinearInit_L(ImageSizeL srcSize, ImageSizeL dstSize, DataTypeCode dataType, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return linearInitL(srcSize, dstSize, dataType, pSpec, pInitBuf);
}
// B and C are float in this form too, so the rounding described at the plain cubic Init applies,
// and there is no _L form that takes them as doubles.
OVK_API StatusCode ovkiResizeAntialiasingCubicInit_L(ImageSizeL srcSize, ImageSizeL dstSize, DataTypeCode dataType, float valueB, float valueC, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return cubicInitL(srcSize, dstSize, dataType, valueB, valueC, pSpec, pInitBuf);
}
// dataType and numLobes sit side by side and both end up as int in lanczosInitL, so the compiler
// would not notice if they were swapped in this call.
OVK_API StatusCode ovkiResizeAntialiasingLanczosInit_L(ImageSizeL srcSize, ImageSizeL dstSize, DataTypeCode dataType, int numLobes, ResizeSpec* pSpec, uint8_t* pInitBuf) {
  return lanczosInitL(srcSize, dstSize, dataType, numLobes, pSpec, pInitBuf);
}

// C linkage allows neither templates nor overloads, so every pair of element type and channel
// count needs its own name. pBorderValue belongs to the signature but is not passed on: its
// contents do not affect the result.
OVK_API StatusCode ovkiResizeAntialiasing_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // Three things must agree with the entry's name: the element type, the channel count and the
  // final flag. The pointer types expose a wrong element type at compile time, but a wrong count
  // or flag can compile unnoticed.
  return resizeAntialiasing<std::uint8_t, 1>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
// Steps, offset and size are 64-bit from the start, so they go straight through.
OVK_API StatusCode ovkiResizeAntialiasing_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // true marks the 64-bit-size family. After widening, the geometry has the same types in both
  // families, so this flag is all that tells the callee which one was called.
  return resizeAntialiasing<std::uint8_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeAntialiasing_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint8_t, 3>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint8_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
// The 4 is the only channel information passed. Unlike the row kernels, which take a separate
// count of written elements, nothing here singles out the fourth element.
OVK_API StatusCode ovkiResizeAntialiasing_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint8_t, 4>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint8_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint8_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
// pBuffer stays a byte pointer for every element type; only the image pointers change with the
// type.
OVK_API StatusCode ovkiResizeAntialiasing_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint16_t, 1>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint16_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeAntialiasing_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint16_t, 3>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint16_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeAntialiasing_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint16_t, 4>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const uint16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::uint16_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
// Signed samples need their own instance although they are as wide as 16u, because the samples
// enter arithmetic: the bits 0xFFFF are 65535 as 16u but -1 as 16s, so averaging them with 1 gives
// 32768 or 0.
OVK_API StatusCode ovkiResizeAntialiasing_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::int16_t, 1>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::int16_t, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeAntialiasing_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::int16_t, 3>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::int16_t, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeAntialiasing_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::int16_t, 4>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const int16_t* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<std::int16_t, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
// Float pixels go with the float-table Inits, either the plain ones or the _L ones given the 32f
// code.
OVK_API StatusCode ovkiResizeAntialiasing_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<float, 1>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<float, 1>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeAntialiasing_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<float, 3>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<float, 3>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
OVK_API StatusCode ovkiResizeAntialiasing_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<float, 4>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}
OVK_API StatusCode ovkiResizeAntialiasing_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstOffset, ImageSizeL dstSize, BorderType border, const float* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  return resizeAntialiasing<float, 4>(pSrc, srcStep, pDst, dstStep, dstOffset, dstSize, border, pSpec, pBuffer, true);
}
// Double pixels have this one entry, with a single channel and int geometry. It has no _L sibling,
// in line with the _L Inits, whose data types stop at 32f.
OVK_API StatusCode ovkiResizeAntialiasing_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstOffset, ImageSize dstSize, BorderType border, const double* pBorderValue, const ResizeSpec* pSpec, uint8_t* pBuffer) {
  (void)pBorderValue;
  // The flag is false as in the other int entries: it tells the size family, not the precision,
  // which is carried by the double template argument and by the record.
  return resizeAntialiasing<double, 1>(pSrc, srcStep, pDst, dstStep, wideOf(dstOffset), wideOf(dstSize), border, pSpec, pBuffer, false);
}

}  // extern "C"
