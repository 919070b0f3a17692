// Scaling pass applied after the unnormalised cores: the vector arithmetic's
// in-place multiplication by a constant (which leaves the data alone for a
// scale of exactly 1).
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_SCALE_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_SCALE_H

#include <cstddef>

#include "ovks.h"

namespace ovk::engine {

// p[i] *= s for i < n; n fits int (at most 2^28 values).
inline void scaleInPlace(float* p, size_t n, float s) {
  ovksMulC_32f_I(s, p, static_cast<int>(n));
}
inline void scaleInPlace(double* p, size_t n, double s) {
  ovksMulC_64f_I(s, p, static_cast<int>(n));
}

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_SCALE_H
