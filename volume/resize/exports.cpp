// Exported volume resize functions and their queries.
#include "ovki.h"
#include "volume/resize/resize.h"

using namespace ovk::volume::resize;

extern "C" {

// Gives C callers the volume resize for four voxel types in two memory forms, plus two queries.
// The resize entries pack nothing themselves: resizeV and resizePV check the arguments, derive the
// destination cuboid and pass both memory forms to the same run driver. That driver keeps its
// tables and resized planes in pBuffer, so a caller asks ovkrResizeGetBufSize first, with the same
// dstVoi and interpolation, and allocates that many bytes.
OVK_API StatusCode ovkrResize_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint8_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizeV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst, dstStep, dstPlaneStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
// Linear cells are floats here, where 8u uses integers with 14-bit weights. A computed 2.7 is
// stored as 2 in the interior but as 3 on the border.
OVK_API StatusCode ovkrResize_16u_C1V(const uint16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint16_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizeV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst, dstStep, dstPlaneStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
// Border rounding follows the sign: -2.6 becomes -3.1000001 and is cut to -3, while an interior
// -2.6 is cut to -2.
OVK_API StatusCode ovkrResize_16s_C1V(const int16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, int16_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizeV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst, dstStep, dstPlaneStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
// Steps are given in bytes and shifted down to elements, so 400 becomes 100 floats; plane steps
// are treated the same way.
OVK_API StatusCode ovkrResize_32f_C1V(const float* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, float* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizeV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst, dstStep, dstPlaneStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
// pDst is indexed by the absolute destination z, and rows and columns also count from the volume's
// origin, so the table must not be moved to dstVoi.z. Border taps clamp to srcVolume, not srcVoi,
// so source planes outside the region can be read.
OVK_API StatusCode ovkrResize_8u_C1PV(const uint8_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint8_t* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizePV(pSrc, srcVolume, srcStep, srcVoi, pDst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
OVK_API StatusCode ovkrResize_16u_C1PV(const uint16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint16_t* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizePV(pSrc, srcVolume, srcStep, srcVoi, pDst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
OVK_API StatusCode ovkrResize_16s_C1PV(const int16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, int16_t* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizePV(pSrc, srcVolume, srcStep, srcVoi, pDst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
OVK_API StatusCode ovkrResize_32f_C1PV(const float* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, float* const* pDst, int dstStep, VolumeRegion dstVoi, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation, uint8_t* pBuffer) {
  return resizePV(pSrc, srcVolume, srcStep, srcVoi, pDst, dstStep, dstVoi, xFactor, yFactor, zFactor, xShift, yShift, zShift, interpolation, pBuffer);
}
// The size depends on dstVoi and the kind; srcVoi is only validated. It includes room to align the
// caller's pointer to 64 bytes. Nearest with a 10 x 10 x 10 region rounds each axis to 16 and
// gives 4 * 48 + 64 = 256. On any error *pSize stays unwritten.
OVK_API StatusCode ovkrResizeGetBufSize(VolumeRegion srcVoi, VolumeRegion dstVoi, int nChannel, int interpolation, int* pSize) {
  return bufSize(srcVoi, dstVoi, nChannel, interpolation, pSize);
}
// No source volume is passed, so srcVoi is not clipped as it is in the resize itself, and only the
// lower corner is limited, to 0. With factor 0.5, shift 0, x 3 and width 4, the image spans 1.5 to
// 3.5 and the result is x 1, width 3.
OVK_API StatusCode ovkrGetResizeCuboid(VolumeRegion srcVoi, VolumeRegion* pDstCuboid, double xFactor, double yFactor, double zFactor, double xShift, double yShift, double zShift, int interpolation) {
  // The order x, y, z must match the axis index used by cuboid, which pairs each factor and shift
  // with the region's corner and extent.
  const double F[3] = {xFactor, yFactor, zFactor}, S[3] = {xShift, yShift, zShift};
  return cuboid(srcVoi, pDstCuboid, F, S, interpolation);
}

}  // extern "C"
