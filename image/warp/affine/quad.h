// Quadrangle warp records: size query and Inits.
#ifndef OVK_IMAGE_WARP_AFFINE_QUAD_H
#define OVK_IMAGE_WARP_AFFINE_QUAD_H

#include <cstdint>

#include "image/warp/spec.h"
#include "ovki.h"

namespace ovk::image::warp {

struct Quad {
  ImageSizeL src;
  const double (*srcQuad)[2];
  ImageSizeL dst;
  const double (*dstQuad)[2];
  int kind, dataType, interpolation, numChannels, borderType, smoothEdge;
  double cubicB, cubicC;
  const std::uint8_t* initBuf;
  std::uint32_t id;
};

// Spec bytes of the record (the fixed part, the tables); the status of the
// geometry (0, StatusQuadNotParallelogram or StatusNoDestinationOverlap).
StatusCode quadGetSize(const Quad& q, std::int64_t* pSpecSize);
// Builds the record at s: fit, inner (and, for cubic with border word 7,
// outer) span tables, smooth-edge quadrangle.
StatusCode quadInit(const Quad& q, WarpSpec* s);

}  // namespace ovk::image::warp

#endif  // OVK_IMAGE_WARP_AFFINE_QUAD_H
