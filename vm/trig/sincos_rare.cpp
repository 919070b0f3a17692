// Special routines of the sine and cosine kernels, one element each.
#include <cstdint>
#include <cstring>

#include "vm/trig/sincos_common.h"

namespace ovk::vm {
namespace {

// x is infinite or NaN when its exponent field is all ones.
template <class T>
bool nonFinite(T x) {
  if constexpr (sizeof(T) == 4) {
    std::uint32_t b;
    std::memcpy(&b, &x, 4);
    return (b & 0x7F800000u) == 0x7F800000u;
  } else {
    std::uint64_t b;
    std::memcpy(&b, &x, 8);
    return (b & 0x7FF0000000000000ull) == 0x7FF0000000000000ull;
  }
}

// Writes the element's result to each slot; the products raise the invalid
// flag of an infinity (restored by the frame) and quieten a NaN.
template <class T>
StatusCode rareValue(T x, T* r0, T* r1) {
  if (!nonFinite(x)) return StatusOk;
  if (x != x) {
    const T q = x * x;
    *r0 = q;
    if (r1 != nullptr) *r1 = q;
    return StatusOk;
  }
  const T n = x * static_cast<T>(0);
  *r0 = n;
  if (r1 != nullptr) *r1 = n;
  return StatusOutsideDomainMet;
}

}  // namespace

StatusCode vssin_cout_rare(float x, float* r) { return rareValue(x, r, static_cast<float*>(nullptr)); }
StatusCode vscos_cout_rare(const float* a, float* r) { return rareValue(*a, r, static_cast<float*>(nullptr)); }
StatusCode vssincos_cout_rare(const float* a, float* rs, float* rc) { return rareValue(*a, rs, rc); }
StatusCode vdcos_cout_rare(const double* a, double* r) { return rareValue(*a, r, static_cast<double*>(nullptr)); }

}  // namespace ovk::vm
