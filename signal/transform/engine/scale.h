// Scaling pass applied after the unnormalised cores.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_SCALE_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_SCALE_H

#include <cstddef>

namespace ovk::engine {

// p[i] *= s for i < n; a scale of exactly 1 leaves the data alone.
template <class T>
inline void scaleInPlace(T* p, size_t n, T s) {
  if (s == T(1)) return;
  for (size_t i = 0; i < n; ++i) p[i] *= s;
}

}  // namespace ovk::engine

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_SCALE_H
