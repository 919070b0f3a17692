// Exported affine warps: size query, Inits, work-buffer query and the
// nearest, linear and cubic tiles, 32-bit and 64-bit-size forms.
#include "image/warp/affine/init.h"
#include "image/warp/affine/warp.h"
#include "ovki.h"

using namespace ovk::image::warp;

extern "C" {

// Start of the call sequence: this reports the sizes for the spec and the Init buffer, an Init
// fills the spec, the buffer query reads it, and the tile functions then take spec and work buffer
// together. The bodies only forward, choosing the template arguments, the interpolation and the
// spec tag.
OVK_API StatusCode ovkiWarpAffineGetSize(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int interpolation, int direction, int borderType, int* pSpecSize, int* pInitBufSize) {
  // interpolation, direction and borderType are neighbouring ints, so a swapped pair would still
  // compile.
  return getSize32(srcSize, dstSize, dataType, coeffs, interpolation, direction, borderType, pSpecSize, pInitBufSize);
}
// Sizes are reported through int64_t pointers here, not the int pointers of the 32-bit form.
OVK_API StatusCode ovkiWarpAffineGetSize_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int interpolation, int direction, int borderType, int64_t reserved, int64_t* pSpecSize, int64_t* pInitBufSize) {
  // The comma operator discards reserved and returns the status of getSizeL, so the value passed
  // for it has no effect.
  return (void)reserved, getSizeL(srcSize, dstSize, dataType, coeffs, interpolation, direction, borderType, pSpecSize, pInitBufSize);
}
// The interpolation is fixed by the function's name, while the size query takes it as an argument;
// the caller has to query with the matching value.
OVK_API StatusCode ovkiWarpAffineNearestInit(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  // Widens both sizes and joins the same initL as the 64-bit form. The kSpecId32 tag keeps the two
  // kinds of spec apart.
  return initL(ImageSizeL{srcSize.width, srcSize.height}, ImageSizeL{dstSize.width, dstSize.height}, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpNearest, kSpecId32);
}
// coeffs is really a pointer to rows of three doubles; the compiler doesn't check that there are
// two rows.
OVK_API StatusCode ovkiWarpAffineNearestInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  // No widening is needed, so the sizes pass straight through and the tag is kSpecIdL.
  return initL(srcSize, dstSize, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpNearest, kSpecIdL);
}
// pBorderValue is a pointer to double whatever dataType is; double represents every 8-bit, 16-bit
// and float sample value exactly.
OVK_API StatusCode ovkiWarpAffineLinearInit(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  // Differs from the nearest Init only in the interpolation argument.
  return initL(ImageSizeL{srcSize.width, srcSize.height}, ImageSizeL{dstSize.width, dstSize.height}, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpLinear, kSpecId32);
}
// direction and numChannels are adjacent ints in the call to initL, so their order needs care when
// editing.
OVK_API StatusCode ovkiWarpAffineLinearInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  // The cubic arguments at the end of initL's list are left out here, as for nearest.
  return initL(srcSize, dstSize, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpLinear, kSpecIdL);
}
// Needs a spec that an Init has already filled; the spec is const, so asking for a buffer size
// doesn't alter it through this pointer.
OVK_API StatusCode ovkiWarpGetBufferSize(const WarpSpec* pSpec, ImageSize dstSize, int* pBufSize) {
  // The result is an int, which is why this form has its own helper and doesn't share the 64-bit
  // one.
  return bufferSize32(pSpec, dstSize, pBufSize);
}
// Takes a 64-bit destination size and writes an int64_t, for specs made by the _L Inits.
OVK_API StatusCode ovkiWarpGetBufferSize_L(const WarpSpec* pSpec, ImageSizeL dstSize, int64_t* pBufSize) {
  return bufferSizeLForm(pSpec, dstSize, pBufSize);
}
// Sample type, channel count and interpolation are compile-time arguments here, whereas Init
// received dataType and numChannels at run time. The caller must keep the two in agreement.
OVK_API StatusCode ovkiWarpAffineNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Steps, offset and size are the 64-bit kinds, so the call goes to warpAffineL and not to
// warpAffine32.
OVK_API StatusCode ovkiWarpAffineNearest_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The pointer type is the same as for one channel, so only the 3 in the template arguments sets
// the channel count; a wrong number there would still compile.
OVK_API StatusCode ovkiWarpAffineNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Pairs with a spec from the _L Init, called with three channels.
OVK_API StatusCode ovkiWarpAffineNearest_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The fourth channel is just part of the count 4; nothing in the call marks it as alpha.
OVK_API StatusCode ovkiWarpAffineNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// pSpec is const while pBuffer is writable, so calls running at the same time can share a spec but
// need a work buffer each.
OVK_API StatusCode ovkiWarpAffineNearest_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// One unsigned 16-bit sample per pixel, 2 bytes; the work buffer is still typed as bytes.
OVK_API StatusCode ovkiWarpAffineNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The 64-bit ROI offset lets a tile start beyond the range of int.
OVK_API StatusCode ovkiWarpAffineNearest_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Three samples of 2 bytes make 6 bytes per pixel.
OVK_API StatusCode ovkiWarpAffineNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Nothing is validated in this wrapper; the status comes from warpAffineL unchanged.
OVK_API StatusCode ovkiWarpAffineNearest_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four samples of 2 bytes make 8 bytes per pixel, as much as one double.
OVK_API StatusCode ovkiWarpAffineNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Same pixel as the 32-bit form; just the step, offset and size types differ.
OVK_API StatusCode ovkiWarpAffineNearest_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Signed samples get their own instantiation: the bits 0xFFFF mean -1 here and 65535 in the 16u
// functions.
OVK_API StatusCode ovkiWarpAffineNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// C linkage rules out overloading, so the sample type, channel count and size form are spelled out
// in the name.
OVK_API StatusCode ovkiWarpAffineNearest_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Only the template arguments tell this body from the 16u one, so check them when copying a
// neighbour.
OVK_API StatusCode ovkiWarpAffineNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Signed samples, three channels, 64-bit sizes: Init must have been given the matching type and
// count.
OVK_API StatusCode ovkiWarpAffineNearest_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Channel count 4 with int16_t, again 8 bytes per pixel.
OVK_API StatusCode ovkiWarpAffineNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// A C caller can't reach the template itself, so each combination on offer needs an export such as
// this.
OVK_API StatusCode ovkiWarpAffineNearest_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Float samples, 4 bytes each. The border value given to Init is still double.
OVK_API StatusCode ovkiWarpAffineNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// srcStep and dstStep are int64_t and reach warpAffineL without narrowing.
OVK_API StatusCode ovkiWarpAffineNearest_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// 12 bytes per pixel, which is not a power of two, unlike the one-channel and four-channel float
// pixels.
OVK_API StatusCode ovkiWarpAffineNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Offset and size describe a part of the destination, so one spec can serve several tiles.
OVK_API StatusCode ovkiWarpAffineNearest_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four floats, 16 bytes per pixel.
OVK_API StatusCode ovkiWarpAffineNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The L forms of ImagePoint and ImageSize must be used together with the 64-bit steps.
OVK_API StatusCode ovkiWarpAffineNearest_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Double samples, 8 bytes each, the same type as the border value array.
OVK_API StatusCode ovkiWarpAffineNearest_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Needs its own work buffer size from ovkiWarpGetBufferSize_L, which reports 64 bits.
OVK_API StatusCode ovkiWarpAffineNearest_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Three doubles, 24 bytes per pixel.
OVK_API StatusCode ovkiWarpAffineNearest_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// InterpNearest must agree with the Init that made the spec, here ovkiWarpAffineNearestInit_L.
OVK_API StatusCode ovkiWarpAffineNearest_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// At 32 bytes this is the largest pixel among these exports; a 1000 by 1000 tile holds 32,000,000
// bytes of samples.
OVK_API StatusCode ovkiWarpAffineNearest_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Last of the nearest tiles; the linear ones below repeat the same grid of types and channel
// counts.
OVK_API StatusCode ovkiWarpAffineNearest_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Expects a spec from ovkiWarpAffineLinearInit. A blend can fall between sample values, such as
// 11.5 halfway from 10 to 13, and turning it back into 8 bits is left to warpAffine32.
OVK_API StatusCode ovkiWarpAffineLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Takes its spec from ovkiWarpAffineLinearInit_L, which tags it with kSpecIdL.
OVK_API StatusCode ovkiWarpAffineLinear_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The signature equals that of the nearest C3 tile, so the compiler can't notice a call to the
// wrong one.
OVK_API StatusCode ovkiWarpAffineLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// InterpLinear in the template arguments is what separates this body from the nearest one.
OVK_API StatusCode ovkiWarpAffineLinear_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The fourth channel gets no separate treatment in this call, so nothing here premultiplies or
// protects an alpha value.
OVK_API StatusCode ovkiWarpAffineLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four 8-bit samples, 4 bytes per pixel, the size of a single float.
OVK_API StatusCode ovkiWarpAffineLinear_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Unsignedness matters once samples are blended: halfway between 65535 and 1 is 32768, while the
// same bits read as signed are -1 and 1 and give 0.
OVK_API StatusCode ovkiWarpAffineLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Arguments are handed on in the order received, with both steps directly after their image
// pointers.
OVK_API StatusCode ovkiWarpAffineLinear_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// 6 bytes per pixel; the count 3 must equal the numChannels passed to the linear Init.
OVK_API StatusCode ovkiWarpAffineLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Goes to warpAffineL because a 64-bit step might not fit the int of the other template.
OVK_API StatusCode ovkiWarpAffineLinear_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four unsigned 16-bit channels, blended under the same spec as one call.
OVK_API StatusCode ovkiWarpAffineLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// As with the other tiles, pBuffer must come from the caller; nothing is allocated in this
// wrapper.
OVK_API StatusCode ovkiWarpAffineLinear_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Two signed samples can differ by up to 65535, from -32768 to 32767, more than int16_t holds, so
// a blend needs wider arithmetic than the sample type.
OVK_API StatusCode ovkiWarpAffineLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The int16_t template argument has to stay in step with the pointer types of the signature.
OVK_API StatusCode ovkiWarpAffineLinear_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Use this and not the 16u form for signed data, even though both have 6-byte pixels.
OVK_API StatusCode ovkiWarpAffineLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The size query and the Init for this tile are the _L ones too.
OVK_API StatusCode ovkiWarpAffineLinear_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Channel count 4, signed 16-bit samples, ints for both steps.
OVK_API StatusCode ovkiWarpAffineLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Shares its arguments with the nearest form, so a caller can switch interpolation only by
// changing the Init as well.
OVK_API StatusCode ovkiWarpAffineLinear_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Float can store fractional blends, so a quarter of the way from 1.0 to 2.0 is 1.25 and needs no
// rounding to a whole number.
OVK_API StatusCode ovkiWarpAffineLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Float samples with 64-bit steps; the spec and buffer parameters are the same types as in the
// 32-bit form.
OVK_API StatusCode ovkiWarpAffineLinear_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Three floats per pixel, 12 bytes.
OVK_API StatusCode ovkiWarpAffineLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The channel count is not visible in the float pointers, so the 3 here and in the name must be
// kept equal.
OVK_API StatusCode ovkiWarpAffineLinear_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four floats per pixel, 16 bytes, with count 4 in the template arguments.
OVK_API StatusCode ovkiWarpAffineLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Returns the status of warpAffineL as it is, with no mapping of codes.
OVK_API StatusCode ovkiWarpAffineLinear_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Double samples keep more precision than float, which holds whole numbers exactly only up to
// 2^24.
OVK_API StatusCode ovkiWarpAffineLinear_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Double samples and 64-bit sizes; int64_t steps are passed by value.
OVK_API StatusCode ovkiWarpAffineLinear_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// 24 bytes per pixel, twice the float pixel with as many channels.
OVK_API StatusCode ovkiWarpAffineLinear_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Init must have been called with the double data type and three channels.
OVK_API StatusCode ovkiWarpAffineLinear_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// 32 bytes per pixel, so the image data is eight times that of the 8-bit four-channel form.
OVK_API StatusCode ovkiWarpAffineLinear_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Last of the linear tiles; the cubic Inits follow before the cubic tiles.
OVK_API StatusCode ovkiWarpAffineLinear_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}

// Unlike the nearest and linear Inits, this one takes two kernel parameters and an initialisation
// buffer, whose size is what the size query reports through pInitBufSize.
OVK_API StatusCode ovkiWarpAffineCubicInit(ImageSize srcSize, ImageSize dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf) {
  // valueB and valueC come before borderType in the signature but go to initL after the tag. Both
  // are double, so swapping them would compile and change the kernel.
  return initL(ImageSizeL{srcSize.width, srcSize.height}, ImageSizeL{dstSize.width, dstSize.height}, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpCubicParam, kSpecId32, valueB, valueC, pInitBuf);
}
// The sizes are already 64-bit; kernel parameters and buffer take the same places as in the 32-bit
// form.
OVK_API StatusCode ovkiWarpAffineCubicInit_L(ImageSizeL srcSize, ImageSizeL dstSize, int dataType, const double coeffs[2][3], int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf) {
  // Passes InterpCubicParam with kSpecIdL, so the spec belongs with the cubic _L tiles.
  return initL(srcSize, dstSize, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpCubicParam, kSpecIdL, valueB, valueC, pInitBuf);
}
// Cubic weights can be negative: -1/16, 9/16, 9/16, -1/16 turn the samples 0, 255, 255, 0 into
// 286.875, beyond 8 bits. Bringing that into range is left to warpAffine32.
OVK_API StatusCode ovkiWarpAffineCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The kernel parameters are not arguments here; they were given to the cubic Init, and the spec is
// the link to it.
OVK_API StatusCode ovkiWarpAffineCubic_8u_C1R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// pInitBuf of the Init and pBuffer here are separate arguments with separate size queries.
OVK_API StatusCode ovkiWarpAffineCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Three channels and 64-bit sizes; the spec must be the cubic one, not one made for linear.
OVK_API StatusCode ovkiWarpAffineCubic_8u_C3R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four channels are requested by count alone, so the cubic weights apply with no exception for
// alpha stated here.
OVK_API StatusCode ovkiWarpAffineCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint8_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Changing valueB or valueC means running the Init again, since this call has no place for them.
OVK_API StatusCode ovkiWarpAffineCubic_8u_C4R_L(const uint8_t* pSrc, int64_t srcStep, uint8_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint8_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Undershoot matters for unsigned samples: the weights above turn 800, 0, 0, 800 into -100, which
// uint16_t can't hold.
OVK_API StatusCode ovkiWarpAffineCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Unsigned 16-bit, one channel; steps and ROI are 64-bit.
OVK_API StatusCode ovkiWarpAffineCubic_16u_C1R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The InterpCubicParam argument is the only difference from the linear and nearest 16u C3 bodies.
OVK_API StatusCode ovkiWarpAffineCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The buffer size should be asked for with the spec used here, since the query takes the spec as
// input.
OVK_API StatusCode ovkiWarpAffineCubic_16u_C3R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four 2-byte samples per pixel, 8 bytes.
OVK_API StatusCode ovkiWarpAffineCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::uint16_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The count 4 must match the numChannels that ovkiWarpAffineCubicInit_L was given.
OVK_API StatusCode ovkiWarpAffineCubic_16u_C4R_L(const uint16_t* pSrc, int64_t srcStep, uint16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::uint16_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// A result of -100 fits int16_t, but one past 32767 still doesn't: 0, 32767, 32767, 0 gives
// 36862.875 with those weights.
OVK_API StatusCode ovkiWarpAffineCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Signed samples keep their own path in the 64-bit form too.
OVK_API StatusCode ovkiWarpAffineCubic_16s_C1R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// 6-byte pixels like the 16u form, though the sign changes what the weights produce.
OVK_API StatusCode ovkiWarpAffineCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Offset and size are passed by value, so the caller's structs are not changed.
OVK_API StatusCode ovkiWarpAffineCubic_16s_C3R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Signed 16-bit, four channels, and a spec from the 32-bit cubic Init.
OVK_API StatusCode ovkiWarpAffineCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<std::int16_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Takes ImagePointL and ImageSizeL, which go to warpAffineL untouched.
OVK_API StatusCode ovkiWarpAffineCubic_16s_C4R_L(const int16_t* pSrc, int64_t srcStep, int16_t* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<std::int16_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Float holds 286.875 exactly, so an overshoot that an 8-bit sample can't store is representable
// here.
OVK_API StatusCode ovkiWarpAffineCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The 64-bit form for one float channel, 4 bytes per pixel.
OVK_API StatusCode ovkiWarpAffineCubic_32f_C1R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Three float channels; a 640 by 480 tile has 921,600 samples, or 3,686,400 bytes.
OVK_API StatusCode ovkiWarpAffineCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Template arguments repeat what the name says: float, 3, cubic.
OVK_API StatusCode ovkiWarpAffineCubic_32f_C3R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four float channels under a cubic spec, with int steps.
OVK_API StatusCode ovkiWarpAffineCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<float, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Both images share one sample type and channel count, so this call does no format conversion.
OVK_API StatusCode ovkiWarpAffineCubic_32f_C4R_L(const float* pSrc, int64_t srcStep, float* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<float, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The kernel parameters, the border value and the samples are all double in this variant.
OVK_API StatusCode ovkiWarpAffineCubic_64f_C1R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// One double channel; the work buffer size comes as int64_t from the _L query.
OVK_API StatusCode ovkiWarpAffineCubic_64f_C1R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Three doubles per pixel, selected by the 3 in the template arguments.
OVK_API StatusCode ovkiWarpAffineCubic_64f_C3R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The order of pSpec and pBuffer matches the other tiles, with the const spec first.
OVK_API StatusCode ovkiWarpAffineCubic_64f_C3R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Four doubles per pixel, 32 bytes, read and written through plain double pointers.
OVK_API StatusCode ovkiWarpAffineCubic_64f_C4R(const double* pSrc, int srcStep, double* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffine32<double, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// A new sample type or channel count would need a pair like this one and its 32-bit twin for each
// interpolation.
OVK_API StatusCode ovkiWarpAffineCubic_64f_C4R_L(const double* pSrc, int64_t srcStep, double* pDst, int64_t dstStep, ImagePointL dstRoiOffset, ImageSizeL dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpAffineL<double, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}

}  // extern "C"
