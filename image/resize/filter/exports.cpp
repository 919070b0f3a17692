// Exported integer resize filter: size query, Init and the operation.
#include "image/resize/filter/filter.h"
#include "ovki.h"

using namespace ovk::image::resize::filter;

extern "C" {

// Passes the three C entry points straight to the filter namespace, so all status codes come from
// there. Callers query the byte count, allocate that much, run Init with the same sizes and kind,
// then hand the state to the operation.
OVK_API StatusCode ovkiResizeFilterGetSize_8u_C1R(ImageSize srcRoiSize, ImageSize dstRoiSize, ResizeFilterKind filterKind, int* pSize) {
  return getSize(srcRoiSize, dstRoiSize, filterKind, pSize);
}
OVK_API StatusCode ovkiResizeFilterInit_8u_C1R(ResizeFilterState* pState, ImageSize srcRoiSize, ImageSize dstRoiSize, ResizeFilterKind filterKind) {
  return init(pState, srcRoiSize, dstRoiSize, filterKind);
}
OVK_API StatusCode ovkiResizeFilter_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize srcRoiSize, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, const ResizeFilterState* pState) {
  return resize(pSrc, srcStep, srcRoiSize, pDst, dstStep, dstRoiSize, pState);
}

}  // extern "C"
