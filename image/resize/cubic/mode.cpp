// The fast / accurate switch of 8u linear, cubic and Lanczos records: the
// matching Init runs again in place with the record's own sizes,
// parameters, identifier and (cubic, Lanczos) init buffer.
#include "image/resize/cubic/cubic.h"
#include "image/resize/lanczos/lanczos.h"
#include "ovki.h"

namespace ovk::image::resize {
namespace {

StatusCode setMode(int hint, ResizeSpec* pSpec) {
  if (pSpec == nullptr) return StatusNullPointer;
  if (hint != HintFast && hint != HintAccurate) return StatusUnsupportedMode;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (s->mode == hint) return StatusOk;
  // Antialiasing records leave the fields a rebuild needs unwritten.
  if (s->antialiasing != 0) return StatusUnsupportedMode;
  const bool fast = hint == HintFast;
  if (fast && s->dataType != 1) return StatusUnsupportedMode;
  switch (s->interpolation) {
    case InterpLanczos: return lanczos::rebuildLanczos(pSpec, fast);
    case InterpCubicParam: return cubic::rebuildCubic(pSpec, fast);
    case InterpLinear: return rebuildLinear(s->srcSize, s->dstSize, pSpec, s->specId, fast);
    default: return StatusUnsupportedMode;
  }
}

}  // namespace
}  // namespace ovk::image::resize

extern "C" {

OVK_API StatusCode ovkiResizeSetMode(AlgorithmHint hint, ResizeSpec* pSpec) {
  return ovk::image::resize::setMode(hint, pSpec);
}

}  // extern "C"
