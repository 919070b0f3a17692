// Extrema kernels: smallest and largest elements and magnitudes in one pass.
//
// Every step compares the running partial (first operand) with a new value
// (second operand) and keeps the first only when it is strictly below (for a
// minimum) or above (for a maximum): the rule of the vector min/max
// instructions. Equal values, zeros of both signs and NaN on either side give
// the second operand; without NaN the result is the exact extreme. Partials
// start from the first element, so no fill value can enter the result.
#ifndef OVK_SIGNAL_STATS_EXTREMA_H
#define OVK_SIGNAL_STATS_EXTREMA_H

#include <hwy/highway.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "signal/frame/unaligned.h"

namespace ovk {
namespace hn = hwy::HWY_NAMESPACE;

struct MinStep {
  template <class V>
  static HWY_INLINE V vec(V a, V b) {
    return hn::Min(a, b);
  }
  template <class T>
  static HWY_INLINE T one(T a, T b) {
    return a < b ? a : b;
  }
};

struct MaxStep {
  template <class V>
  static HWY_INLINE V vec(V a, V b) {
    return hn::Max(a, b);
  }
  template <class T>
  static HWY_INLINE T one(T a, T b) {
    return a > b ? a : b;
  }
};

// Keeps its partial unchanged; a single-result search runs with it in the
// second slot and the compiler drops it.
struct NoStep {
  template <class V>
  static HWY_INLINE V vec(V a, V) {
    return a;
  }
  template <class T>
  static HWY_INLINE T one(T a, T) {
    return a;
  }
};

// Values compared: the element itself.
template <class T>
struct Plain {
  using U = T;
  template <class V>
  static HWY_INLINE V vec(V v) {
    return v;
  }
  static HWY_INLINE U one(T v) { return v; }
};

// Magnitudes: floats with the sign bit cleared; integers as the unsigned
// magnitude in the element width (-32768 has magnitude 32768).
template <class T>
struct MagnitudeType {
  using type = std::make_unsigned_t<T>;
};
template <>
struct MagnitudeType<float> {
  using type = float;
};
template <>
struct MagnitudeType<double> {
  using type = double;
};

template <class T>
struct Magnitude {
  using U = typename MagnitudeType<T>::type;
  template <class V>
  static HWY_INLINE auto vec(V v) {
    if constexpr (std::is_floating_point_v<T>)
      return hn::Abs(v);
    else
      return hn::BitCast(hn::Full256<U>(), hn::Abs(v));
  }
  static HWY_INLINE U one(T v) {
    if constexpr (std::is_floating_point_v<T>)
      return std::fabs(v);
    else
      return v < 0 ? static_cast<U>(U(0) - static_cast<U>(v)) : static_cast<U>(v);
  }
};

// One pass over len >= 1 elements: four vector partials per step, then single
// vectors, the partials folded pairwise, then the rest element by element.
// Results go to *ra (OpA) and *rb (OpB).
template <class T, class Map, class OpA, class OpB>
void MiniMax(const T* x, int64_t len, typename Map::U* ra, typename Map::U* rb) {
  using U = typename Map::U;
  const hn::Full256<T> d;
  const hn::Full256<U> du;
  constexpr int64_t kN = static_cast<int64_t>(hn::MaxLanes(d));
  const U first = Map::one(load<T>(x));
  U a = first, b = first;
  int64_t i = 0;
  if (len >= kN) {
    auto a0 = hn::Set(du, first), a1 = a0, a2 = a0, a3 = a0;
    auto b0 = a0, b1 = a0, b2 = a0, b3 = a0;
    for (; i + 4 * kN <= len; i += 4 * kN) {
      const auto v0 = Map::vec(hn::LoadU(d, x + i));
      const auto v1 = Map::vec(hn::LoadU(d, x + i + kN));
      const auto v2 = Map::vec(hn::LoadU(d, x + i + 2 * kN));
      const auto v3 = Map::vec(hn::LoadU(d, x + i + 3 * kN));
      a0 = OpA::vec(a0, v0);
      a1 = OpA::vec(a1, v1);
      a2 = OpA::vec(a2, v2);
      a3 = OpA::vec(a3, v3);
      b0 = OpB::vec(b0, v0);
      b1 = OpB::vec(b1, v1);
      b2 = OpB::vec(b2, v2);
      b3 = OpB::vec(b3, v3);
    }
    for (; i + kN <= len; i += kN) {
      const auto v = Map::vec(hn::LoadU(d, x + i));
      a0 = OpA::vec(a0, v);
      b0 = OpB::vec(b0, v);
    }
    alignas(32) U la[kN], lb[kN];
    hn::Store(OpA::vec(OpA::vec(a0, a1), OpA::vec(a2, a3)), du, la);
    hn::Store(OpB::vec(OpB::vec(b0, b1), OpB::vec(b2, b3)), du, lb);
    for (int64_t w = kN / 2; w >= 1; w /= 2)
      for (int64_t j = 0; j < w; ++j) {
        la[j] = OpA::one(la[j], la[j + w]);
        lb[j] = OpB::one(lb[j], lb[j + w]);
      }
    a = la[0];
    b = lb[0];
  }
  for (; i < len; ++i) {
    const U v = Map::one(load<T>(x + i));
    a = OpA::one(a, v);
    b = OpB::one(b, v);
  }
  store<U>(ra, a);
  if (rb != nullptr) store<U>(rb, b);
}

}  // namespace ovk

#endif  // OVK_SIGNAL_STATS_EXTREMA_H
