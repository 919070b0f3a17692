// Shared pieces of the statistics kernels: the fixed vector shapes their
// accumulation orders are defined on, the lane reductions that finish them,
// and the argument checks of the family.
//
// The orders are defined on 8 float or 4 double lanes (256 bits). The kernels
// use fixed tags of exactly that shape, so a build for wider vectors gives the
// same bits.
#ifndef OVK_SIGNAL_STATS_LANES_H
#define OVK_SIGNAL_STATS_LANES_H

#include <hwy/highway.h>

#include <cstdint>

#include "ovktypes.h"

namespace ovk::stats {

namespace hn = hwy::HWY_NAMESPACE;

using F8 = hn::FixedTag<float, 8>;
using F4 = hn::FixedTag<float, 4>;
using D4 = hn::FixedTag<double, 4>;

// Eight-lane float reduction: d_j = c_j + c_(j+4), then (d0 + d2) + (d1 + d3).
inline float reduce8(const float c[8]) {
  const float d0 = c[0] + c[4], d1 = c[1] + c[5], d2 = c[2] + c[6], d3 = c[3] + c[7];
  return (d0 + d2) + (d1 + d3);
}
inline float reduce8(hn::Vec<F8> v) {
  alignas(32) float c[8];
  hn::Store(v, F8(), c);
  return reduce8(c);
}

// Four-lane reduction with the halves first: (c0 + c2) + (c1 + c3).
inline double reduce4(const double c[4]) { return (c[0] + c[2]) + (c[1] + c[3]); }
inline double reduce4(hn::Vec<D4> v) {
  alignas(32) double c[4];
  hn::Store(v, D4(), c);
  return reduce4(c);
}

// Four-lane reduction with adjacent lanes first: (c0 + c1) + (c2 + c3).
inline double reducePairs4(const double c[4]) { return (c[0] + c[1]) + (c[2] + c[3]); }

// Number of elements of size `elem` before the first 32-byte boundary.
inline int64_t headTo32(const void* p, int elem) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return static_cast<int64_t>(((32 - (a & 31)) & 31) / static_cast<unsigned>(elem));
}

// Null pointers first, then a length below 1.
template <class... P>
inline StatusCode checkVec(int64_t len, const P*... ptrs) {
  if (((ptrs == nullptr) || ...)) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return StatusOk;
}

}  // namespace ovk::stats

#endif  // OVK_SIGNAL_STATS_LANES_H
