// Vector arithmetic with its operands in a fixed order. Of several NaN
// operands an x86 arithmetic instruction returns the first source's
// (quieted), so a result that keeps a particular operand's NaN depends on
// which operand is the first source; GCC swaps the operands of commutative
// vector operations (sums, products, the product of a fused multiply-add)
// as it likes. Each form here is one instruction written in assembly with
// its sources in the order of its arguments. Lanes of 32 or 64 bits, any
// vector width.
#ifndef OVK_CORE_SIMD_FIRST_SOURCE_H
#define OVK_CORE_SIMD_FIRST_SOURCE_H

#include <type_traits>

#include <hwy/highway.h>

namespace ovk::simd {

namespace hn = hwy::HWY_NAMESPACE;

enum class FirstOp { kAdd, kSub, kMul };

// Where the second source may be: kAny lets the compiler take it straight
// from memory, kRegister keeps it in a register (so that a value other
// operations read too is loaded once).
enum class Second { kAny, kRegister };

// True for float or double lanes, the only ones the forms take: they pick
// the single or double instruction by lane size alone.
template <class V>
constexpr bool floatLanes() {
  using T = hn::TFromV<V>;
  return std::is_same_v<T, float> || std::is_same_v<T, double>;
}

#define OVK_FIRST_SOURCE_ASM(mnemonic)                                       \
  do {                                                                       \
    if constexpr (kB == Second::kAny)                                        \
      asm(mnemonic " %2, %1, %0" : "=v"(r.raw) : "v"(a.raw), "vm"(b.raw)); \
    else                                                                     \
      asm(mnemonic " %2, %1, %0" : "=v"(r.raw) : "v"(a.raw), "v"(b.raw));  \
  } while (0)

// a + b, a - b, a b with a the first source: a's NaN whenever a is one,
// otherwise b's. Elsewhere than on x86, a select of a's quieted NaN.
template <FirstOp kOp, Second kB, class V>
HWY_INLINE V firstSource(V a, V b) {
  static_assert(floatLanes<V>(), "lanes of float or double");
#if HWY_ARCH_X86
  constexpr bool kSingle = sizeof(hn::TFromV<V>) == 4;
  V r;
  if constexpr (kOp == FirstOp::kAdd && kSingle)
    OVK_FIRST_SOURCE_ASM("vaddps");
  else if constexpr (kOp == FirstOp::kAdd)
    OVK_FIRST_SOURCE_ASM("vaddpd");
  else if constexpr (kOp == FirstOp::kSub && kSingle)
    OVK_FIRST_SOURCE_ASM("vsubps");
  else if constexpr (kOp == FirstOp::kSub)
    OVK_FIRST_SOURCE_ASM("vsubpd");
  else if constexpr (kSingle)
    OVK_FIRST_SOURCE_ASM("vmulps");
  else
    OVK_FIRST_SOURCE_ASM("vmulpd");
  return r;
#else
  const hn::DFromV<V> d;
  const hn::RebindToUnsigned<decltype(d)> du;
  using U = hn::TFromD<decltype(du)>;
  const V quiet = hn::BitCast(d, hn::Or(hn::BitCast(du, a), hn::Set(du, U(1) << (sizeof(U) == 4 ? 22 : 51))));
  const V r = [&] {
    if constexpr (kOp == FirstOp::kAdd)
      return hn::Add(a, b);
    else if constexpr (kOp == FirstOp::kSub)
      return hn::Sub(a, b);
    else
      return hn::Mul(a, b);
  }();
  return hn::IfThenElse(hn::IsNaN(a), quiet, r);
#endif
}
#undef OVK_FIRST_SOURCE_ASM

template <Second kB = Second::kAny, class V>
HWY_INLINE V addFirst(V a, V b) {
  return firstSource<FirstOp::kAdd, kB>(a, b);
}
template <Second kB = Second::kAny, class V>
HWY_INLINE V subFirst(V a, V b) {
  return firstSource<FirstOp::kSub, kB>(a, b);
}
template <Second kB = Second::kAny, class V>
HWY_INLINE V mulFirst(V a, V b) {
  return firstSource<FirstOp::kMul, kB>(a, b);
}

#if HWY_ARCH_X86
// acc + a b fused, with the sources in the order acc, a, b (the 231 form:
// the accumulator is the first source and the destination), b from a
// register or memory. Vectors, and single floats in the low lane.
template <class V>
HWY_INLINE V mulAddFirst(V acc, V a, V b) {
  static_assert(floatLanes<V>(), "lanes of float or double");
  if constexpr (sizeof(hn::TFromV<V>) == 4)
    asm("vfmadd231ps %2, %1, %0" : "+v"(acc.raw) : "v"(a.raw), "vm"(b.raw));
  else
    asm("vfmadd231pd %2, %1, %0" : "+v"(acc.raw) : "v"(a.raw), "vm"(b.raw));
  return acc;
}
HWY_INLINE float mulAddFirst(float acc, float a, float b) {
  asm("vfmadd231ss %2, %1, %0" : "+v"(acc) : "v"(a), "vm"(b));
  return acc;
}
#endif

}  // namespace ovk::simd

#endif
