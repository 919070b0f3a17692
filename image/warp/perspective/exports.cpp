// Exported perspective warps: size query, Inits, the infinite source region
// and the nearest, linear and cubic tiles.
#include "image/warp/perspective/init.h"
#include "image/warp/perspective/warp.h"
#include "ovki.h"

using namespace ovk::image::warp;

extern "C" {

// Answers a copy of the shared constant by value, so a caller may change its rectangle without
// touching the library's own. There is no input to reject, hence a plain result instead of a
// status code.
OVK_API ImageRect ovkiWarpGetRectInfinite(void) { return kInfiniteRect; }
// The interpolation is a run-time argument here, while each Init below fixes its own in the call.
// A caller therefore has to ask for the sizes with the interpolation of the Init it goes on to
// use; these wrappers do not compare the two. Neither the channel count nor a border value is
// taken, so the answer cannot depend on them.
OVK_API StatusCode ovkiWarpPerspectiveGetSize(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int interpolation, int direction, int borderType, int* pSpecSize, int* pInitBufSize) {
  // Both sizes come back through the two pointers and the status is handed on unchanged. The
  // interpolation goes before the direction in this call, unlike in perspectiveInit, where it
  // follows the spec.
  return perspectiveGetSize(srcSize, srcRoi, dstSize, dataType, coeffs, interpolation, direction, borderType, pSpecSize, pInitBufSize);
}
// Fills the spec that the nearest tiles later take as const. The argument list stops at the
// interpolation constant, so the B, C and init buffer arguments that the cubic Init adds are not
// given here.
OVK_API StatusCode ovkiWarpPerspectiveNearestInit(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  // Direction, channel count, border type and smooth edge are all plain ints, so swapping two of
  // them still compiles. Keep the order of this call in step with the declaration by hand.
  return perspectiveInit(srcSize, srcRoi, dstSize, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpNearest);
}
// Takes the same parameters as the nearest Init; the constant at the end of the call is the only
// difference between the two bodies.
OVK_API StatusCode ovkiWarpPerspectiveLinearInit(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int direction, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  return perspectiveInit(srcSize, srcRoi, dstSize, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpLinear);
}
// B and C shape the tap weights. At a fraction of 0 the four weights are B/6, 1 - B/3, B/6 and 0:
// B = 0 gives 0, 1, 0, 0 and keeps the source sample, while B = 1 gives 1/6, 2/3, 1/6, 0 and
// smooths even at whole positions.
OVK_API StatusCode ovkiWarpPerspectiveCubicInit(ImageSize srcSize, ImageRect srcRoi, ImageSize dstSize, int dataType, const double coeffs[3][3], int direction, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf) {
  // valueB and valueC stand before the border type in the exported signature but go after the
  // interpolation here, followed by the init buffer, which the other two Inits do not have.
  return perspectiveInit(srcSize, srcRoi, dstSize, dataType, coeffs, direction, numChannels, borderType, pBorderValue, smoothEdge, pSpec, InterpCubicParam, valueB, valueC, pInitBuf);
}
// C linkage allows no overloads and no templates, so each mix of element type, channel count and
// interpolation needs a name of its own. The three template arguments must agree with that name.
OVK_API StatusCode ovkiWarpPerspectiveNearest_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  // The element type, channel count and interpolation are fixed at compile time, and this wrapper
  // does not compare them with what the spec was made for. The caller has to pair the tile with
  // the matching Init.
  return warpPerspective<std::uint8_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The pointer types are those of the one-channel tile, so calling the wrong channel variant
// compiles without complaint; only the template argument says that three elements make a pixel.
OVK_API StatusCode ovkiWarpPerspectiveNearest_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint8_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint8_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Signed samples need their own instantiation although they are as wide as 16u: the same bits
// 0xFFFF mean -1 here and 65535 there.
OVK_API StatusCode ovkiWarpPerspectiveNearest_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 1, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 3, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveNearest_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 4, InterpNearest>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The linear tiles repeat the nearest set, four element types by one, three and four channels,
// with only the interpolation argument changed. A new type or channel count has to be added to
// each of the three sets.
OVK_API StatusCode ovkiWarpPerspectiveLinear_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint8_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint8_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint8_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 1, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 3, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveLinear_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 4, InterpLinear>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The cubic row kernels keep the y and x positions of one row in the scratch buffer and overwrite
// them for the next row, so calls running at the same time need separate buffers.
OVK_API StatusCode ovkiWarpPerspectiveCubic_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  // The cubic kernels for the in-memory and transparent borders answer StatusNoDestinationOverlap
  // when no pixel was written; those for the constant and replicated borders answer StatusOk even
  // then.
  return warpPerspective<std::uint8_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Negative weights can overshoot. With B = 0, C = 0.5 and a fraction of 0.5 the weights are
// -0.0625, 0.5625, 0.5625, -0.0625, so taps 0, 255, 255, 255 across give about 270.9, which is
// stored as 255.
OVK_API StatusCode ovkiWarpPerspectiveCubic_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint8_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// All four channels go through the same sums, with none treated as alpha. A constant border pixel
// must hold four elements, since it is loaded whole in place of each tap outside the source.
OVK_API StatusCode ovkiWarpPerspectiveCubic_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint8_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Steps count bytes, not elements: the cubic kernels multiply the row by the step and the column
// by the element size. A packed row of 100 pixels here has a step of 200.
OVK_API StatusCode ovkiWarpPerspectiveCubic_16u_C1R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// With a constant or replicated border the direct path needs xMax and yMax of at least 3. For a
// source three pixels wide xMax is 2, the clamp range is empty, and the whole row takes the edge
// path.
OVK_API StatusCode ovkiWarpPerspectiveCubic_16u_C3R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveCubic_16u_C4R(const uint16_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::uint16_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// On AVX2 targets and better, eight pixels are gathered at once and each 32-bit word holds two
// taps. Both halves are sign-extended by shifts: 0x0005FFFF yields -1 and 5, where the unsigned
// tile masks and gets 65535 and 5.
OVK_API StatusCode ovkiWarpPerspectiveCubic_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveCubic_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
OVK_API StatusCode ovkiWarpPerspectiveCubic_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<std::int16_t, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// Floats skip the eight-pixel gathers, so on AVX2 targets a direct run of 7 pixels goes as four,
// two and one. Results are neither rounded nor clamped: the overshoot from taps 0, 1, 1, 1 can
// stay at 1.0625.
OVK_API StatusCode ovkiWarpPerspectiveCubic_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 1, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// The last pixel of an odd direct run adds its taps in another order than the paired ones. As a
// run starts at the tile's edge or the span's, splitting the destination into other tiles can
// change the last bits of a float result.
OVK_API StatusCode ovkiWarpPerspectiveCubic_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 3, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}
// A single last pixel is summed across the rows first here, and paired pixels down the columns
// first, so exact comparisons between different tilings may fail for this variant too.
OVK_API StatusCode ovkiWarpPerspectiveCubic_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImagePoint dstRoiOffset, ImageSize dstRoiSize, const WarpSpec* pSpec, uint8_t* pBuffer) {
  return warpPerspective<float, 4, InterpCubicParam>(pSrc, srcStep, pDst, dstStep, dstRoiOffset, dstRoiSize, pSpec, pBuffer);
}

}  // extern "C"
