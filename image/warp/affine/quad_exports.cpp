// Exported quadrangle warp size query and Inits.
#include "image/warp/affine/quad.h"
#include "ovki.h"

using namespace ovk::image::warp;

namespace {

// Adapts the exported C calls to the shared quadrangle code: each packs its arguments into a Quad,
// with sizes widened to 64 bits and an id chosen by the transform kind, then hands it to
// quadGetSize or quadInit. The three Inits differ in the interpolation they fix and in the cubic
// arguments.
std::uint32_t quadId(int kind) { return kind != 0 ? kSpecId32 + 2 : kSpecId32; }
ImageSizeL wide(ImageSize s) { return ImageSizeL{s.width, s.height}; }

}  // namespace

extern "C" {

OVK_API StatusCode ovkiWarpQuadGetSize(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int interpolation, int borderType, int* pSpecSize, int* pInitBufSize) {
  if (pSpecSize == nullptr || pInitBufSize == nullptr) return StatusNullPointer;
  // One channel and no smoothing are fillers, since the query branch of check does not test them.
  const Quad q{wide(srcSize), srcQuad, wide(dstSize), dstQuad, kind, dataType, interpolation, 1, borderType, 0, 0, 0, nullptr, quadId(kind)};
  std::int64_t size = 0;
  const StatusCode st = quadGetSize(q, &size);
  // Negative statuses leave both outputs untouched; other statuses still deliver the sizes and are
  // returned with them.
  if (st < 0) return st;
  // The largest size let through is 2147483646, so the cast to int below cannot overflow.
  if (size >= 0x7FFFFFFF) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(size);
  *pInitBufSize = 64;
  return st;
}
// pBorderValue is accepted but takes no part in the record.
OVK_API StatusCode ovkiWarpQuadNearestInit(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  return (void)pBorderValue, quadInit(Quad{wide(srcSize), srcQuad, wide(dstSize), dstQuad, kind, dataType, InterpNearest, numChannels, borderType, smoothEdge, 0, 0, nullptr, quadId(kind)}, pSpec);
}
OVK_API StatusCode ovkiWarpQuadLinearInit(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int numChannels, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec) {
  return (void)pBorderValue, quadInit(Quad{wide(srcSize), srcQuad, wide(dstSize), dstQuad, kind, dataType, InterpLinear, numChannels, borderType, smoothEdge, 0, 0, nullptr, quadId(kind)}, pSpec);
}
// Passes valueB, valueC and the init buffer; check answers a null pInitBuf with StatusNullPointer.
OVK_API StatusCode ovkiWarpQuadCubicInit(ImageSize srcSize, const double srcQuad[4][2], ImageSize dstSize, const double dstQuad[4][2], QuadTransformKind kind, int dataType, int numChannels, double valueB, double valueC, int borderType, const double* pBorderValue, int smoothEdge, WarpSpec* pSpec, uint8_t* pInitBuf) {
  return (void)pBorderValue, quadInit(Quad{wide(srcSize), srcQuad, wide(dstSize), dstQuad, kind, dataType, InterpCubicParam, numChannels, borderType, smoothEdge, valueB, valueC, pInitBuf, quadId(kind)}, pSpec);
}

}  // extern "C"
