// The per-element frame of the complex element loops: widening of the
// operand parts, narrowing of the results (single-precision elements under
// the caller's rounding mode, a subnormal part raising the underflow signal
// by squaring the smallest normal float; the exit drops the flag again), the
// stores and the overflow test with its hook call, and the plain unary loop,
// one scalar complex function call per element in element order. Each
// element is read whole before its result is stored, so the source may be
// the destination.
#ifndef OVK_VM_COMPLEX_ELEMENT_LOOP_H
#define OVK_VM_COMPLEX_ELEMENT_LOOP_H

#include <cstdint>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vm/complex/scalar.h"
#include "vm/frame/bits.h"
#include "vm/frame/fpstate.h"
#include "vm/frame/hooks.h"

namespace ovk::vm::eloop {

template <class C>
struct Io;

template <>
struct Io<Complex32f> {
  static std::uint32_t mag(float v) { return bitsOf(v) & 0x7FFFFFFFu; }
  // Zero of either sign, infinity or NaN: an operand part that exempts its
  // element from the overflow test.
  static bool special(float v) { return mag(v) == 0 || mag(v) >= 0x7F800000u; }
  static bool infinite(float v) { return mag(v) == 0x7F800000u; }
  static bool subnormal(float v) { return mag(v) != 0 && mag(v) < 0x00800000u; }
  static double widen(float v) { return v; }
  static Complex32f narrow(Complex64f r) {
    const Complex32f o{static_cast<float>(r.re), static_cast<float>(r.im)};
    if (subnormal(o.re) || subnormal(o.im)) {
      volatile float m = fromBits<float>(0x00800000u);
      volatile float sink = m * m;
      (void)sink;
    }
    return o;
  }
};

template <>
struct Io<Complex64f> {
  static std::uint64_t mag(double v) { return bitsOf(v) & 0x7FFFFFFFFFFFFFFFull; }
  static bool special(double v) { return mag(v) == 0 || mag(v) >= 0x7FF0000000000000ull; }
  static bool infinite(double v) { return mag(v) == 0x7FF0000000000000ull; }
  static double widen(double v) { return v; }
  static Complex64f narrow(Complex64f r) { return r; }
};

template <class C>
bool specialPair(const C& z) {
  return Io<C>::special(z.re) || Io<C>::special(z.im);
}

// The per-call frame of every element loop: the checks (length first), the
// extended-precision x87 state with masked SIMD exceptions, the stores and
// the overflow test with its hook call.
template <class C, bool kWarn, class Tag>
struct Loop {
  const C* s1;
  const C* s2;
  C* dst;
  StatusCode status = StatusOk;

  void store(int i, Complex64f r, bool exempt) {
    const C o = Io<C>::narrow(r);
    ovk::store<C>(dst + i, o);
    if constexpr (kWarn) {
      if (!exempt && (Io<C>::infinite(o.re) || Io<C>::infinite(o.im))) {
        status = StatusOverflowMet;
        HookOf<C>::fn(StatusOverflowMet, i, s1, s2, dst, dst, kThisFuncName<Tag>);
      }
    } else {
      (void)exempt;
    }
  }
};

template <class C, ComplexUnaryScalar kFn>
struct UnaryTag {};

// A destination that overlaps the source without being it: a vector step
// would read elements the loop has already replaced, so such calls take the
// element loop.
template <class C>
bool overlapsUnequally(const C* src, const C* dst, int len) {
  const std::uintptr_t s = reinterpret_cast<std::uintptr_t>(src), o = reinterpret_cast<std::uintptr_t>(dst);
  const std::uintptr_t bytes = static_cast<std::uintptr_t>(len) * sizeof(C);
  return s != o && s < o + bytes && o < s + bytes;
}

template <class C, bool kWarn, ComplexUnaryScalar kFn>
StatusCode unaryLoop(const C* src, C* dst, int len) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  FpFrameGuard<FpFrame::ExtendedX87> fp;
  Loop<C, kWarn, UnaryTag<C, kFn>> loop{src, src, dst};
  for (int i = 0; i < len; ++i) {
    const C z = load<C>(src + i);
    const Complex64f r = kFn(Io<C>::widen(z.re), Io<C>::widen(z.im));
    loop.store(i, r, kWarn && specialPair(z));
  }
  return loop.status;
}

}  // namespace ovk::vm::eloop

#endif  // OVK_VM_COMPLEX_ELEMENT_LOOP_H
