// Exported volume affine warps and their work-buffer query.
#include "ovki.h"
#include "volume/warp/warp.h"

using namespace ovk::volume::warp;

extern "C" {

// Each entry point forwards its arguments unchanged to a C++ function in ovk::volume::warp and
// returns that function's status. C linkage rules out overloads, so the voxel type is spelled in
// the exported name and recovered from the pointer types in the call. The V forms take one buffer
// with row and plane steps; the PV forms take arrays of plane pointers.
OVK_API StatusCode ovkrWarpAffine_8u_C1V(const uint8_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint8_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer) {
  // srcStep and srcPlaneStep are both int, as are the destination pair, so the compiler accepts a
  // swapped order without complaint.
  return warpV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst, dstStep, dstPlaneStep, dstVoi, coeffs, interpolation, pBuffer);
}
OVK_API StatusCode ovkrWarpAffine_16u_C1V(const uint16_t* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, uint16_t* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer) {
  return warpV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst, dstStep, dstPlaneStep, dstVoi, coeffs, interpolation, pBuffer);
}
// No destination volume size is passed, so dstVoi cannot be checked here against the real extent
// of pDst; the caller must keep it inside.
OVK_API StatusCode ovkrWarpAffine_32f_C1V(const float* pSrc, VolumeSize srcVolume, int srcStep, int srcPlaneStep, VolumeRegion srcVoi, float* pDst, int dstStep, int dstPlaneStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer) {
  return warpV(pSrc, srcVolume, srcStep, srcPlaneStep, srcVoi, pDst, dstStep, dstPlaneStep, dstVoi, coeffs, interpolation, pBuffer);
}
// No plane step is needed: each plane has its own pointer, so planes need not be evenly spaced,
// while one srcStep serves them all.
OVK_API StatusCode ovkrWarpAffine_8u_C1PV(const uint8_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint8_t* const* pDst, int dstStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer) {
  return warpPV(pSrc, srcVolume, srcStep, srcVoi, pDst, dstStep, dstVoi, coeffs, interpolation, pBuffer);
}
OVK_API StatusCode ovkrWarpAffine_16u_C1PV(const uint16_t* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, uint16_t* const* pDst, int dstStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer) {
  return warpPV(pSrc, srcVolume, srcStep, srcVoi, pDst, dstStep, dstVoi, coeffs, interpolation, pBuffer);
}
OVK_API StatusCode ovkrWarpAffine_32f_C1PV(const float* const* pSrc, VolumeSize srcVolume, int srcStep, VolumeRegion srcVoi, float* const* pDst, int dstStep, VolumeRegion dstVoi, const double coeffs[3][4], int interpolation, uint8_t* pBuffer) {
  return warpPV(pSrc, srcVolume, srcStep, srcVoi, pDst, dstStep, dstVoi, coeffs, interpolation, pBuffer);
}
// Neither voxel type nor steps are passed, so the size reported for given arguments cannot depend
// on them. The size goes out through pSize, since the return value carries the status.
OVK_API StatusCode ovkrWarpAffineGetBufSize(VolumeSize srcVolume, VolumeRegion srcVoi, VolumeRegion dstVoi, const double coeffs[3][4], int nChannel, int interpolation, int* pSize) {
  return warpBufSize(srcVolume, srcVoi, dstVoi, coeffs, nChannel, interpolation, pSize);
}

}  // extern "C"
