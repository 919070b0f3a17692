// Huge-argument evaluation of sine and cosine: exact reduction of any finite
// argument modulo 2*pi through a window of the bits of 1/(2*pi) chosen by the
// argument's exponent (Payne-Hanek), then a table of the function and its
// derivative at multiples of 2*pi/256 (single) or 2*pi/512 (double) and short
// polynomials. The kernels call it for vectors holding a lane beyond their
// main-path bound (or a NaN) and keep its results only in those lanes;
// infinite and NaN lanes get meaningless values here and are finished by the
// kernels' special routines.
#ifndef OVK_VM_TRIG_SINCOS_HUGE_H
#define OVK_VM_TRIG_SINCOS_HUGE_H

#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

namespace ovk::vm::trig {

namespace hn = hwy::HWY_NAMESPACE;

enum class Fn { Sin, Cos };

// n lanes of x to n results; no state, no status, reads only the tables.
void own_ovks_sHugeArgEval(const float* x, float* r, std::size_t n, Fn fn);
void own_ovks_dHugeArgEval(const double* x, double* r, std::size_t n, Fn fn);

inline void hugeArgEval(const float* x, float* r, std::size_t n, Fn fn) { own_ovks_sHugeArgEval(x, r, n, fn); }
inline void hugeArgEval(const double* x, double* r, std::size_t n, Fn fn) { own_ovks_dHugeArgEval(x, r, n, fn); }

// The huge-argument result in the lanes of `huge`, `main` elsewhere.
template <Fn kFn, class D, class V = hn::Vec<D>>
HWY_NOINLINE V hugeBlend(D d, V x, V main, hn::Mask<D> huge) {
  using T = hn::TFromD<D>;
  constexpr std::size_t kMax = HWY_MAX_BYTES / sizeof(T);
  alignas(64) T xs[kMax];
  alignas(64) T rs[kMax];
  hn::Store(x, d, xs);
  hugeArgEval(xs, rs, hn::Lanes(d), kFn);
  return hn::IfThenElse(huge, hn::Load(d, rs), main);
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_SINCOS_HUGE_H
