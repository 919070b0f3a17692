// Exported volume remaps.
#include "ovki.h"
#include "volume/remap/remap.h"

using namespace ovk::volume::remap;

extern "C" {

// Gives C callers one entry point per voxel type and memory form of the volume remap. The pointer
// types select the template instance: single buffers with row and plane steps go to remapV, tables
// of plane pointers to remapPV. Both check the arguments first, then send a source of depth 1 to
// the two-dimensional remap, or clip the region and run the driver for the interpolation kind.
OVK_API StatusCode ovkrRemap_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, const float* pxMap, const float* pyMap, const float* pzMap, int mapStep, int mapPlaneStep, uint8_t* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, int interpolation) {
  return remapV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pxMap, pyMap, pzMap, mapStep, mapPlaneStep, pDst, dstStep, dstPlaneStep, dstVolume, interpolation);
}
// For sources deeper than 1, srcStep is shifted down to whole elements while map and destination
// row steps stay in bytes: a srcStep of 101 acts as 50 elements, or 100 bytes.
OVK_API StatusCode ovkrRemap_16u_C1V(const uint16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, const float* pxMap, const float* pyMap, const float* pzMap, int mapStep, int mapPlaneStep, uint16_t* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, int interpolation) {
  return remapV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pxMap, pyMap, pzMap, mapStep, mapPlaneStep, pDst, dstStep, dstPlaneStep, dstVolume, interpolation);
}
// Linear results can differ in the last bits from the plane-array form, because a different
// product is fused.
OVK_API StatusCode ovkrRemap_32f_C1V(const float* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, const float* pxMap, const float* pyMap, const float* pzMap, int mapStep, int mapPlaneStep, float* pDst, int dstStep, int dstPlaneStep, VolumeSize dstVolume, int interpolation) {
  return remapV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pxMap, pyMap, pzMap, mapStep, mapPlaneStep, pDst, dstStep, dstPlaneStep, dstVolume, interpolation);
}
// With a source deeper than 1, the map and pDst tables are read at entries 0 to dstVolume.depth -
// 1.
OVK_API StatusCode ovkrRemap_8u_C1PV(const uint8_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, const float* const* pxMap, const float* const* pyMap, const float* const* pzMap, int mapStep, uint8_t* const* pDst, int dstStep, VolumeSize dstVolume, int interpolation) {
  return remapPV(pSrc, srcVolume, srcStep, srcVoi, pxMap, pyMap, pzMap, mapStep, pDst, dstStep, dstVolume, interpolation);
}
OVK_API StatusCode ovkrRemap_16u_C1PV(const uint16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, const float* const* pxMap, const float* const* pyMap, const float* const* pzMap, int mapStep, uint16_t* const* pDst, int dstStep, VolumeSize dstVolume, int interpolation) {
  return remapPV(pSrc, srcVolume, srcStep, srcVoi, pxMap, pyMap, pzMap, mapStep, pDst, dstStep, dstVolume, interpolation);
}
// Small sources lower the kind: a cubic request on 3 x 10 x 10 voxels runs as linear, on 1 x 10 x
// 10 as nearest.
OVK_API StatusCode ovkrRemap_32f_C1PV(const float* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, const float* const* pxMap, const float* const* pyMap, const float* const* pzMap, int mapStep, float* const* pDst, int dstStep, VolumeSize dstVolume, int interpolation) {
  return remapPV(pSrc, srcVolume, srcStep, srcVoi, pxMap, pyMap, pzMap, mapStep, pDst, dstStep, dstVolume, interpolation);
}

}  // extern "C"
