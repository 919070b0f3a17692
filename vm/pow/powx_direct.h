// Direct paths of the constant-exponent power kernels of both precisions:
// the fill for a zero exponent, the bit-exact copy for 1, the left-to-right
// product chains for small integers and the chains followed by an in-place
// reciprocal for small negative integers; and the routing of an exponent by
// its exact bit pattern to one of these or to a kernel of its own.
#ifndef OVK_VM_POW_POWX_DIRECT_H
#define OVK_VM_POW_POWX_DIRECT_H

#include <cstddef>
#include <cstring>

#include "vm/frame/bits.h"
#include "vm/frame/kernel.h"

namespace ovk::vm::powx {

// x^n as n - 1 rounded products from the left: ((x * x) * x) ... No
// special lanes, status 0; tail lanes are filled with zero.
template <class T, int kN>
struct ChainK : KernelTraits<T> {
  static constexpr T kFill = T(0);
  static constexpr int kUnroll = 2;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D, V x, hn::Mask<D>&) {
    V p = hn::Mul(x, x);
    for (int i = 2; i < kN; ++i) p = hn::Mul(x, p);
    return p;
  }
};

template <class T>
struct OneK : KernelTraits<T> {
  static constexpr T kFill = T(0);
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V, hn::Mask<D>&) {
    return hn::Set(d, T(1));
  }
};

template <class T>
using Route = StatusCode (*)(const T*, T*, int);

// x^1: the elements move as bit patterns (signalling NaNs and -0 unchanged).
template <class T>
StatusCode copy(const T* src, T* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::Standard> guard;
  std::memmove(dst, src, sizeof(T) * static_cast<std::size_t>(len));
  return StatusOk;
}

// x^0: every element becomes 1 (the source must still be non-null).
template <class T>
StatusCode fill(const T* s, T* d, int n) {
  return unaryKernel<OneK<T>>(s, d, n);
}

template <class T, int kN>
StatusCode chain(const T* s, T* d, int n) {
  return unaryKernel<ChainK<T, kN>>(s, d, n);
}

// x^-n: the product chain, then the class's reciprocal in place on the
// destination (a power that underflowed to zero becomes an infinity with the
// pole status, one that overflowed becomes zero).
template <class T, int kN, Route<T> kInverse>
StatusCode chainInverse(const T* s, T* d, int n) {
  const StatusCode st = unaryKernel<ChainK<T, kN>>(s, d, n);
  if (st != StatusOk) return st;
  return kInverse(d, d, n);
}

template <class T>
struct ExponentRoute {
  BitsOfT<T> bits;
  Route<T> route;
};

template <class T>
constexpr BitsOfT<T> patternOf(T x) {
  return __builtin_bit_cast(BitsOfT<T>, x);
}

// 0 (either sign), 1 and 2: computed directly in every class.
template <class T>
inline constexpr ExponentRoute<T> kBasicRoutes[] = {
    {patternOf(T(0)), fill<T>},
    {patternOf(-T(0)), fill<T>},
    {patternOf(T(1)), copy<T>},
    {patternOf(T(2)), chain<T, 2>},
};

// 3 to 9 by products, -2 to -4 by products and the class's reciprocal
// kernel, which also takes -1.
template <class T, Route<T> kInverse>
inline constexpr ExponentRoute<T> kIntegerRoutes[] = {
    {patternOf(T(3)), chain<T, 3>},
    {patternOf(T(4)), chain<T, 4>},
    {patternOf(T(5)), chain<T, 5>},
    {patternOf(T(6)), chain<T, 6>},
    {patternOf(T(7)), chain<T, 7>},
    {patternOf(T(8)), chain<T, 8>},
    {patternOf(T(9)), chain<T, 9>},
    {patternOf(T(-1)), kInverse},
    {patternOf(T(-2)), chainInverse<T, 2, kInverse>},
    {patternOf(T(-3)), chainInverse<T, 3, kInverse>},
    {patternOf(T(-4)), chainInverse<T, 4, kInverse>},
};

template <class T, std::size_t kN>
Route<T> findRoute(const ExponentRoute<T> (&routes)[kN], BitsOfT<T> b) {
  for (const ExponentRoute<T>& r : routes) {
    if (r.bits == b) return r.route;
  }
  return nullptr;
}

// The path or kernel of an exponent with one of its own in any of the
// tables (their patterns are distinct), or null.
template <class T, std::size_t... kN>
Route<T> routeOf(T c, const ExponentRoute<T> (&... tables)[kN]) {
  const BitsOfT<T> b = bitsOf(c);
  Route<T> r = nullptr;
  ((r = r != nullptr ? r : findRoute(tables, b)), ...);
  return r;
}

}  // namespace ovk::vm::powx

#endif  // OVK_VM_POW_POWX_DIRECT_H
