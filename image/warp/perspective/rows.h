// Shared pieces of the perspective row kernels: the row terms of the
// mapping carried from row to row by additions, the work-buffer coordinate
// row, the scalar conversions of the SSE2 converters (an out-of-range or NaN
// value gives the lowest 32-bit integer) and the saturating store.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_ROWS_H
#define OVK_IMAGE_WARP_PERSPECTIVE_ROWS_H

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/warp/spec.h"

namespace ovk::image::warp::persp {

// Truncation toward zero, and conversion in the current rounding mode.
inline std::int32_t truncI(double v) { return _mm_cvttsd_si32(_mm_set_sd(v)); }
inline std::int32_t truncI(float v) { return _mm_cvttss_si32(_mm_set_ss(v)); }
inline std::int32_t roundI(double v) { return _mm_cvtsd_si32(_mm_set_sd(v)); }
inline std::int32_t roundI(float v) { return _mm_cvtss_si32(_mm_set_ss(v)); }

inline std::int32_t clampI(std::int64_t v, std::int32_t lo, std::int32_t hi) {
  return static_cast<std::int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

// A single-precision result stored as a pixel: unchanged for 32f, else
// converted in the current mode and saturated.
template <class T>
inline T storeF(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    const std::int32_t r = roundI(v);
    constexpr std::int32_t lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
  }
}

template <class T>
inline const T* srcAt(const T* src, std::int64_t step, std::int64_t x, std::int64_t y, int c) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(src) + y * step) + x * c;
}

template <class T>
inline T* rowAt(T* row0, std::int64_t step, std::int64_t i) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(row0) + i * step);
}

// The coordinate row: the work buffer rounded up to 32 bytes, `count`
// doubles cleared once per call.
inline double* coordRow(std::uint8_t* buffer, std::int64_t count) {
  double* p = reinterpret_cast<double*>((reinterpret_cast<std::uintptr_t>(buffer) + 31) &
                                        ~std::uintptr_t{31});
  for (std::int64_t i = 0; i < count; ++i) p[i] = 0.0;
  return p;
}

// Row values of the destination-to-source matrix c: numerators (row,
// column) and the denominators at columns 0 and 1 of the current row.
struct RowTerms {
  const double* c;
  double nb[2], db[2];
  RowTerms(const double* m, std::int64_t y) : c(m) {
    const double f = static_cast<double>(y);
    nb[0] = std::fma(c[4], f, c[5]);
    nb[1] = std::fma(c[1], f, c[2]);
    db[0] = std::fma(c[7], f, c[8]);
    db[1] = db[0] + c[6];
  }
  void next() {
    nb[0] += c[4], nb[1] += c[1];
    db[0] += c[7], db[1] += c[7];
  }
};

enum class Kind { Mem, Const, Repl, Transp };

inline std::int64_t max64(std::int64_t a, std::int64_t b) { return a > b ? a : b; }
inline std::int64_t min64(std::int64_t a, std::int64_t b) { return a < b ? a : b; }

}  // namespace ovk::image::warp::persp

#endif
