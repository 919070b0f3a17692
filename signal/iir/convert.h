// Conversions of the IIR kinds whose data type differs from their taps type:
// blocks of up to 1024 samples are widened exactly to the taps type, filtered
// there into the record's second work area and stored converted. Integer
// outputs are y 2^-sf for every scale factor sf, saturated to the data type
// and rounded in the calling thread's current rounding mode; a NaN stores 0.
// The caller's data may sit at any byte address.
#ifndef OVK_SIGNAL_IIR_CONVERT_H
#define OVK_SIGNAL_IIR_CONVERT_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/element_at.h"
#include "signal/iir/wide.h"

namespace ovk::iir {

// A sample in the taps type T (exact for every pair used).
template <class T, class S>
inline T wideAs(S v) {
  if constexpr (std::is_same_v<T, Cd>) return {double(v.re), double(v.im)};
  else if constexpr (std::is_same_v<T, Cf>) return {float(v.re), float(v.im)};
  else return T(v);
}

// The exact power 2^-sf as one factor where it is a normal double.
struct Scale {
  explicit Scale(int f) : sf(f), exact(f >= -1022 && f <= 1022), s(exact ? std::ldexp(1.0, -f) : 0.0) {}
  double operator()(double y) const { return exact ? y * s : std::ldexp(y, -sf); }
  int sf;
  bool exact;
  double s;
};

template <class I>
inline I toInt(double v) {
  constexpr double hi = std::numeric_limits<I>::max(), lo = std::numeric_limits<I>::min();
  v = v == v ? v : 0.0;
  v = v > hi ? hi : v;
  v = v < lo ? lo : v;
  return static_cast<I>(std::nearbyint(v));
}

struct Narrow {
  void operator()(const double* y, float* d, int64_t n) const {
    for (int64_t i = 0; i < n; ++i) storeAt(d, i, static_cast<float>(y[i]));
  }
  void operator()(const Cd* y, Complex32f* d, int64_t n) const {
    (*this)(reinterpret_cast<const double*>(y), reinterpret_cast<float*>(d), 2 * n);
  }
};

// Integer outputs; the loops over the parts (re, im) of complex values are
// those of real ones over twice as many values.
struct ToInt {
  Scale sc;
  template <class Y, class I>
  void operator()(const Y* y, I* d, int64_t n) const {
    if (sc.exact) {
      const double s = sc.s;
      for (int64_t i = 0; i < n; ++i) storeAt(d, i, toInt<I>(double(y[i]) * s));
    } else {
      for (int64_t i = 0; i < n; ++i) storeAt(d, i, toInt<I>(sc(double(y[i]))));
    }
  }
  void operator()(const Cd* y, Complex32s* d, int64_t n) const {
    (*this)(reinterpret_cast<const double*>(y), reinterpret_cast<int32_t*>(d), 2 * n);
  }
  void operator()(const Cd* y, Complex16s* d, int64_t n) const {
    (*this)(reinterpret_cast<const double*>(y), reinterpret_cast<int16_t*>(d), 2 * n);
  }
  void operator()(const Cf* y, Complex16s* d, int64_t n) const {
    (*this)(reinterpret_cast<const float*>(y), reinterpret_cast<int16_t*>(d), 2 * n);
  }
};

// Blocks of the signal widened into a local block, run(in, out, n) into out
// (the record's second work area), then stored; in place is safe since each
// block is copied before its outputs are written.
template <class T, class D, class Run, class Store>
void filterBlocks(const D* src, D* dst, int64_t len, T* out, Run run, const Store& store) {
  T in[1024];
  for (int64_t a = 0; a < len; a += 1024) {
    const int64_t n = std::min<int64_t>(1024, len - a);
    if constexpr (std::is_scalar_v<D>) {
      for (int64_t i = 0; i < n; ++i) in[i] = wideAs<T>(loadAt(src, a + i));
    } else {
      // Complex samples by their parts (record copies would go through
      // integer registers).
      const auto* p = reinterpret_cast<const decltype(D{}.re)*>(src + a);
      for (int64_t i = 0; i < n; ++i) in[i] = wideAs<T>(D{loadAt(p, 2 * i), loadAt(p, 2 * i + 1)});
    }
    run(in, out, n);
    store(out, dst + a, n);
  }
}

}  // namespace ovk::iir

#endif  // OVK_SIGNAL_IIR_CONVERT_H
