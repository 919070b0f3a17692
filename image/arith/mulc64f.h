// Multiplication by double-precision constants, one per channel:
// d = s * c[k], rounded and saturated to the element type.
//
// Rounding mode 2 (nearest, ties away from zero): the product in double and
// its conversion to single precision round in the caller's mode, which is
// neither read nor changed; integer destinations clamp that single value to
// the type's range and round half away from zero exactly.
//
// Any other mode: the rounding field of MXCSR is set for the call, toward
// zero for mode 0 and to nearest-even for mode 1 (every other value keeps
// the caller's field), and put back to the caller's value on return. Every
// product, every conversion to single precision and the rounding to an
// integer follow that field. HintAccurate multiplies in double precision,
// any other hint in single precision with the constants rounded to single
// once per call. Integer results saturate, infinities included.
//
// A NaN product stores 0 in every integer destination on both roads.
#ifndef OVK_IMAGE_ARITH_MULC64F_H
#define OVK_IMAGE_ARITH_MULC64F_H

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/arith/region.h"
#include "signal/frame/fpctl.h"

namespace ovk::image::mulc64f {

using region::ld;
using region::st;

template <class T>
constexpr bool kInt = std::is_integral_v<T>;

// A floating value rounded to an integer by the current rounding field and
// saturated to T; NaN gives 0. Adding and removing 2^52 (2^23 in single)
// with the value's sign rounds by the field for every value the clamp
// leaves, which is far below those magnitudes.
template <class T, class F>
inline T toInt(F p) {
  constexpr F lo = static_cast<F>(std::numeric_limits<T>::min()), hi = static_cast<F>(std::numeric_limits<T>::max());
  constexpr F magic = std::is_same_v<F, double> ? F(4503599627370496.0) : F(8388608.0f);
  F q = p < lo ? lo : p;
  q = q > hi ? hi : q;
  q = p == p ? q : F(0);
  const F m = std::copysign(magic, q);
  return static_cast<T>((q + m) - m);
}

// Rounding-mode-2 store of a double product.
template <class T>
inline T awayFromZero(double p) {
  float f = static_cast<float>(p);
  if constexpr (!kInt<T>) {
    return f;
  } else {
    constexpr float lo = static_cast<float>(std::numeric_limits<T>::min()), hi = static_cast<float>(std::numeric_limits<T>::max());
    f = f > hi ? hi : f;  // a NaN passes both
    f = f < lo ? lo : f;
    if (f != f) return 0;
    if constexpr (std::is_unsigned_v<T>) {
      return static_cast<T>(std::trunc(static_cast<double>(f) + 0.5));
    } else {
      const float a = std::fabs(f);
      const int r = (static_cast<int>(std::trunc(2.0f * a)) + 1) >> 1;
      return static_cast<T>(f < 0 ? -r : r);
    }
  }
}

constexpr int kChunk = 512;  // pixels of constants laid out per call

// One row of n elements against a buffer of per-element constants cb
// (the channel pattern repeated).
template <class T, int kRoad, class F>
inline void row(const T* s, const F* cb, T* d, std::int64_t n) {
  for (std::int64_t i = 0; i < n; ++i) {
    const T x = ld(s, i);
    if constexpr (kRoad == 2) {
      st(d, i, awayFromZero<T>(static_cast<double>(x) * cb[i]));
    } else {
      const F p = static_cast<F>(x) * cb[i];
      if constexpr (kInt<T>)
        st(d, i, toInt<T>(p));
      else
        st(d, i, static_cast<T>(p));
    }
  }
}

// kRoad 2: the mode-2 road (double constants); 1: double road; 0: single.
template <class T, int kCh, int kRoad, class F>
inline void region(const T* s, std::int64_t sStep, const F* c, T* d, std::int64_t dStep, ImageSize roi) {
  F cb[kChunk * kCh];
  for (int i = 0; i < kChunk; ++i)
    for (int k = 0; k < kCh; ++k) cb[i * kCh + k] = c[k];
  const std::int64_t n = std::int64_t{roi.width} * kCh;
  for (std::int64_t y = 0; y < roi.height; ++y) {
    const T* rs = rowAt(s, sStep, y);
    T* rd = rowAt(d, dStep, y);
    for (std::int64_t x = 0; x < n; x += kChunk * kCh) {
      const std::int64_t m = n - x < kChunk * kCh ? n - x : kChunk * kCh;
      row<T, kRoad>(rs + x, cb, rd + x, m);
    }
  }
}

template <class T, int kCh>
StatusCode multiply(const T* s, int sStep, const double* pConst, T* d, int dStep, ImageSize roi, int hint, int mode) {
  if (s == nullptr || d == nullptr || pConst == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  double c[kCh];
  for (int k = 0; k < kCh; ++k) c[k] = ld(pConst, k);
  if (mode == RoundNearestAway) {
    region<T, kCh, 2>(s, sStep, c, d, dStep, roi);
    return StatusOk;
  }
  const std::uint32_t saved = ps_get_ssx();
  const std::uint32_t field = saved & kMxcsrRounding;
  const std::uint32_t want = mode == RoundTowardZero ? 0x6000u : mode == RoundNearestEven ? 0u : field;
  if (want != field) ps_set_ssx(want, kMxcsrRounding);
  if (hint == HintAccurate) {
    region<T, kCh, 1>(s, sStep, c, d, dStep, roi);
  } else {
    // The constants round to single precision under the field just set;
    // the loads of pConst above come before the register write, and these
    // conversions after it.
    volatile double vc[kCh];
    for (int k = 0; k < kCh; ++k) vc[k] = c[k];
    float cf[kCh];
    for (int k = 0; k < kCh; ++k) cf[k] = static_cast<float>(vc[k]);
    region<T, kCh, 0>(s, sStep, cf, d, dStep, roi);
  }
  if (want != field) ps_set_ssx(saved, kMxcsrRounding);
  return StatusOk;
}

}  // namespace ovk::image::mulc64f

#endif  // OVK_IMAGE_ARITH_MULC64F_H
