// The integer scale-factor protocol and its class kernels, shared by the
// addition, subtraction and multiplication families.
//
// The exact result r of the operation (formed in a lane wide enough never to
// wrap) becomes sat(r) for a factor of 0, sat(round(r * 2^-s)) with ties to
// even for s > 0 and sat(r * 2^n) for a factor -n < 0. Every family splits the
// factor range into classes (saturating, positive, zero, left shift, bound);
// each class kernel computes the rule exactly for the factors it receives, so
// the class limits choose code, never results.
//
// A kernel is one template over the operation, the element type and its two
// operand sources (a vector or a broadcast constant); the documented kernel
// names are variable templates holding its instantiations. Kernels check
// nothing, read element i of every source before writing element i, and
// write exactly len elements, so a destination equal to a source works.
#ifndef OVK_SIGNAL_ARITH_SFS_H
#define OVK_SIGNAL_ARITH_SFS_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "signal/frame/unaligned.h"

namespace ovk::sfs {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
constexpr std::int64_t kMax = std::numeric_limits<T>::max();
template <class T>
constexpr std::int64_t kMin = std::numeric_limits<T>::min();

// A broadcast constant, indexed like a vector.
template <class T>
struct Const {
  T v;
  T operator[](std::int64_t) const { return v; }
};

// An interleaved complex constant over a vector of parts: re at even, im at
// odd part indices.
template <class T>
struct ConstPair {
  T re, im;
  T operator[](std::int64_t i) const { return (i & 1) ? im : re; }
};

// Exact results. The lane W holds every result of the operation for the type.
// Operand order: a is the first source, b the second; Sub forms b - a (the
// signal library's operand order, second minus first).
struct AddOp {
  template <class W>
  static W exact(W a, W b) { return a + b; }
};
struct SubOp {
  template <class W>
  static W exact(W a, W b) { return b - a; }
};
struct MulOp {
  template <class W>
  static W exact(W a, W b) { return a * b; }
};

// Lane for the exact result: 32 bits for 8- and 16-bit sums and differences
// and 8-bit products, 64 bits otherwise.
template <class Op, class T>
using Wide = std::conditional_t<(sizeof(T) == 1 || (sizeof(T) == 2 && !std::is_same_v<Op, MulOp>)), std::int32_t,
                                std::int64_t>;

template <class T, class W>
inline T sat(W r) {
  return static_cast<T>(r < W(kMin<T>) ? W(kMin<T>) : r > W(kMax<T>) ? W(kMax<T>) : r);
}

// r / 2^s rounded to nearest, ties to even, for s >= 1: the lowest kept bit
// ((r >> s) & 1) tips exact halves toward the even neighbour; correct for
// negative r with arithmetic shifts.
template <class W>
inline W roundShift(W r, int s) {
  return (r + ((W(1) << (s - 1)) - 1) + ((r >> s) & 1)) >> s;
}

// Element i of an operand: a caller array (any byte address) or a constant.
template <class T>
inline T elemAt(const T* p, std::int64_t i) {
  return load<T>(p + i);
}
template <class T>
inline T elemAt(T* p, std::int64_t i) {
  return load<T>(p + i);
}
template <class C>
inline auto elemAt(const C& c, std::int64_t i) {
  return c[i];
}

template <class Op, class T, class A, class B>
inline auto exactAt(const A& a, const B& b, std::int64_t i) {
  using W = Wide<Op, T>;
  return Op::template exact<W>(static_cast<W>(elemAt(a, i)), static_cast<W>(elemAt(b, i)));
}

// A vector operand: loaded from a vector, broadcast from a constant.
template <class D, class T>
auto vecAt(D t, const T* p, std::int64_t i) {
  return hn::LoadU(t, p + i);
}
template <class D, class T>
auto vecAt(D t, Const<T> c, std::int64_t) {
  return hn::Set(t, c.v);
}
template <class A, class T>
constexpr bool kVectorOperand = std::is_same_v<A, const T*> || std::is_same_v<A, Const<T>>;

// Saturating class (factor 0). Sums and differences of 8- and 16-bit
// elements use the processor's saturating instructions, a whole vector per
// step; the rest of the vector and the other types take the exact formula.
template <class Op, class T, class A, class B>
void kSat(A a, B b, T* d, std::int64_t len) {
  std::int64_t i = 0;
  if constexpr (sizeof(T) <= 2 && !std::is_same_v<Op, MulOp> && kVectorOperand<A, T> && kVectorOperand<B, T>) {
    const hn::ScalableTag<T> t;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
    for (; i + L <= len; i += L) {
      const auto x = vecAt(t, a, i), y = vecAt(t, b, i);
      if constexpr (std::is_same_v<Op, AddOp>) {
        hn::StoreU(hn::SaturatedAdd(x, y), t, d + i);
      } else {
        hn::StoreU(hn::SaturatedSub(y, x), t, d + i);
      }
    }
  }
  for (; i < len; ++i) store<T>(d + i, sat<T>(exactAt<Op, T>(a, b, i)));
}

// Sums and differences of 8- and 16-bit elements in vector lanes twice as
// wide (16 bits hold every 8u result of the positive and shift classes, 32
// bits every 16-bit one): f maps the exact results to values already inside
// the range of T, which the narrowing then stores unchanged. Returns the
// elements done.
template <class Op, class T>
constexpr bool kWideVector = sizeof(T) <= 2 && !std::is_same_v<Op, MulOp>;

template <class Op, class T, class A, class B, class F>
std::int64_t wideLoop(A a, B b, T* d, std::int64_t len, F f) {
  std::int64_t i = 0;
  if constexpr (kWideVector<Op, T> && kVectorOperand<A, T> && kVectorOperand<B, T>) {
    const hn::ScalableTag<std::conditional_t<sizeof(T) == 1, std::int16_t, std::int32_t>> w;
    const hn::Rebind<T, decltype(w)> t;
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(w));
    for (; i + L <= len; i += L) {
      const auto x = hn::PromoteTo(w, vecAt(t, a, i)), y = hn::PromoteTo(w, vecAt(t, b, i));
      const auto r = std::is_same_v<Op, AddOp> ? hn::Add(x, y) : hn::Sub(y, x);
      hn::StoreU(hn::DemoteTo(t, f(r)), t, d + i);
    }
  }
  return i;
}

template <class T, class V>
V clampTo(V r) {
  const hn::DFromV<V> w;
  using L = hn::TFromV<V>;
  return hn::Min(hn::Max(r, hn::Set(w, static_cast<L>(kMin<T>))), hn::Set(w, static_cast<L>(kMax<T>)));
}

// Positive class, s >= 1 (the half class is s = 1).
template <class Op, class T, class A, class B>
void kPos(A a, B b, T* d, std::int64_t len, int s) {
  // The wide lanes hold r plus the rounding addend for the factors of the
  // class (up to 9 for 8-bit, 17 for 16-bit sums and differences).
  std::int64_t i = 0;
  if (s <= (sizeof(T) == 1 ? 9 : 17)) i = wideLoop<Op, T>(a, b, d, len, [s](auto r) {
    const hn::DFromV<decltype(r)> w;
    using L = hn::TFromV<decltype(r)>;
    const auto lsb = hn::And(hn::ShiftRightSame(r, s), hn::Set(w, L{1}));
    return clampTo<T>(hn::ShiftRightSame(hn::Add(hn::Add(r, hn::Set(w, static_cast<L>((1 << (s - 1)) - 1))), lsb), s));
  });
  for (; i < len; ++i) store<T>(d + i, sat<T>(roundShift(exactAt<Op, T>(a, b, i), s)));
}

template <class Op, class T, class A, class B>
void kHalf(A a, B b, T* d, std::int64_t len) {
  kPos<Op, T>(a, b, d, len, 1);
}

// Left-shift class, n = -factor >= 1. Saturating r first changes nothing (a
// value beyond the range stays beyond it after a shift) and keeps the shift
// inside the lane.
template <class Op, class T, class A, class B>
void kNeg(A a, B b, T* d, std::int64_t len, int n) {
  using W = Wide<Op, T>;
  const W hi = W(kMax<T>) >> n, lo = W(kMin<T>) >> n;
  // In 32-bit lanes: |sat(r)| <= 65535 and n <= 15 keep the shift inside.
  std::int64_t i = 0;
  if (n <= 15) i = wideLoop<Op, T>(a, b, d, len, [n](auto r) { return clampTo<T>(hn::ShiftLeftSame(clampTo<T>(r), n)); });
  for (; i < len; ++i) {
    const W c = sat<T, W>(exactAt<Op, T>(a, b, i));
    store<T>(d + i, c > hi ? static_cast<T>(kMax<T>) : c < lo ? static_cast<T>(kMin<T>) : static_cast<T>(c * (W(1) << n)));
  }
}

// Bound class: every nonzero r saturates, so only its sign matters (unsigned
// types: the maximum where r > 0, else 0).
template <class Op, class T, class A, class B>
void kBound(A a, B b, T* d, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) {
    const auto r = exactAt<Op, T>(a, b, i);
    store<T>(d + i, r > 0 ? static_cast<T>(kMax<T>) : r < 0 ? static_cast<T>(kMin<T>) : T(0));
  }
}

// Class limits of one family: positive factors up to B run the positive
// kernel, above B the destination is cleared; shifts up to N run the shift
// kernel, below -N the bound kernel.
struct Limits {
  int B;
  int N;
};

enum class Class { Sat, Half, Pos, Zero, Neg, Bound };

inline Class classOf(int s, Limits l) {
  if (s == 0) return Class::Sat;
  if (s > 0) return s > l.B ? Class::Zero : s == 1 ? Class::Half : Class::Pos;
  return s >= -l.N ? Class::Neg : Class::Bound;
}

// Runs the class of factor s with operands a, b; returns false for the zero
// class, which the entry finishes through the Zero function of its type.
template <class Op, class T, class A, class B>
bool runClass(A a, B b, T* d, std::int64_t len, int s, Limits l) {
  switch (classOf(s, l)) {
    case Class::Sat: kSat<Op, T>(a, b, d, len); return true;
    case Class::Half: kHalf<Op, T>(a, b, d, len); return true;
    case Class::Pos: kPos<Op, T>(a, b, d, len, s); return true;
    case Class::Neg: kNeg<Op, T>(a, b, d, len, -s); return true;
    case Class::Bound: kBound<Op, T>(a, b, d, len); return true;
    case Class::Zero: break;
  }
  return false;
}

}  // namespace ovk::sfs

#endif  // OVK_SIGNAL_ARITH_SFS_H
