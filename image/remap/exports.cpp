// Exported remap functions: one line per type and layout.
#include "image/remap/remap.h"
#include "ovki.h"

using namespace ovk::image::remap;

extern "C" {

// Passes its arguments unchanged to the template, which does the checks and picks the row kernel.
// Source, destination and map steps are all in bytes. Since srcRoi is cut to the image, a region
// with x = 90 and width 20 in a 100-pixel-wide source accepts columns 90 to 99 and returns no
// error; only a region whose origin lies past the image is refused. The type and layout are
// spelled out in the name because functions with C linkage cannot be overloaded.
OVK_API StatusCode ovkiRemap_8u_C1R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // Plain linear is fixed point here and drops the fraction almost entirely: between 10 and 11 at
  // x fraction 0.75 on a whole row, the row gives 176128 >> 8 = 688 and the result is (688 * 16384
  // + 33) >> 20 = 10. The smooth-edge flag switches to the floating-point route, so it can alter
  // pixels away from the edges too.
  return remap<uint8_t, 1, 1>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_8u_C3R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // Three elements per pixel still get the vector row for plain linear; its store copies three
  // bytes per accepted position, so neighbouring pixels that were rejected keep their bytes.
  return remap<uint8_t, 3, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_8u_C4R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // The fourth element is interpolated like the other three, so alpha is resampled as ordinary
  // data.
  return remap<uint8_t, 4, 4>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_8u_AC4R(const uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // W = 3 with N = 4 keeps the four-element pixel stride but leaves the fourth destination element
  // as it was, so the caller must fill it. Because W differs from N, plain linear takes the scalar
  // row instead of the vector one used for C4.
  return remap<uint8_t, 4, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16u_C1R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // Plain linear places its pair of columns by the clip rectangle: with the last accepted column
  // at 99, x = 99 reads columns 98 and 99 with weight 1 on the second.
  return remap<uint16_t, 1, 1>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16u_C3R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // From three channels on, linear uses the difference form and cubic fuses part of its sums, so
  // the same samples can differ in the last bits from the one-channel function before rounding.
  return remap<uint16_t, 3, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16u_C4R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<uint16_t, 4, 4>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16u_AC4R(const uint16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, uint16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<uint16_t, 4, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16s_C1R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // Signed 16-bit has no clip-based linear route. With the rectangle ending at column 99 of a
  // wider image, x = 99 reads columns 99 and 100, the latter with weight 0.
  return remap<int16_t, 1, 1>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16s_C3R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<int16_t, 3, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16s_C4R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<int16_t, 4, 4>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_16s_AC4R(const int16_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<int16_t, 4, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_32f_C1R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // This is the one instantiation whose smooth-edge linear route rounds the vertical product
  // separately, and its plain linear and cubic have their own vector rows.
  return remap<float, 1, 1>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_32f_C3R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<float, 3, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_32f_C4R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<float, 4, 4>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_32f_AC4R(const float* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const float* pxMap, int xMapStep, const float* pyMap, int yMapStep, float* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // All four 32f layouts share the same checks and lowering: Lanczos on a source 5 pixels wide
  // becomes cubic, on one 3 wide linear, and on one 1 wide nearest.
  return remap<float, 4, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_64f_C1R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // The maps must be double here, as the template ties the map type to the element type.
  return remap<double, 1, 1>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_64f_C3R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<double, 3, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_64f_C4R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  return remap<double, 4, 4>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}
OVK_API StatusCode ovkiRemap_64f_AC4R(const double* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi, const double* pxMap, int xMapStep, const double* pyMap, int yMapStep, double* pDst, int dstStep, ImageSize dstRoiSize, int interpolation) {
  // Smooth-edge Lanczos blends its band with the 64f-specific routine, which also writes three
  // elements and so keeps the destination's fourth.
  return remap<double, 4, 3>(pSrc, srcSize, srcStep, srcRoi, pxMap, xMapStep, pyMap, yMapStep, pDst, dstStep, dstRoiSize, interpolation);
}

}  // extern "C"
