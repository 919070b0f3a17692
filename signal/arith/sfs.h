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

namespace ovk::sfs {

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

template <class Op, class T, class A, class B>
inline auto exactAt(const A& a, const B& b, std::int64_t i) {
  using W = Wide<Op, T>;
  return Op::template exact<W>(static_cast<W>(a[i]), static_cast<W>(b[i]));
}

// Saturating class (factor 0).
template <class Op, class T, class A, class B>
void kSat(A a, B b, T* d, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) d[i] = sat<T>(exactAt<Op, T>(a, b, i));
}

// Positive class, s >= 1 (the half class is s = 1).
template <class Op, class T, class A, class B>
void kPos(A a, B b, T* d, std::int64_t len, int s) {
  for (std::int64_t i = 0; i < len; ++i) d[i] = sat<T>(roundShift(exactAt<Op, T>(a, b, i), s));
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
  for (std::int64_t i = 0; i < len; ++i) {
    const W c = sat<T, W>(exactAt<Op, T>(a, b, i));
    d[i] = c > hi ? static_cast<T>(kMax<T>) : c < lo ? static_cast<T>(kMin<T>) : static_cast<T>(c * (W(1) << n));
  }
}

// Bound class: every nonzero r saturates, so only its sign matters (unsigned
// types: the maximum where r > 0, else 0).
template <class Op, class T, class A, class B>
void kBound(A a, B b, T* d, std::int64_t len) {
  for (std::int64_t i = 0; i < len; ++i) {
    const auto r = exactAt<Op, T>(a, b, i);
    d[i] = r > 0 ? static_cast<T>(kMax<T>) : r < 0 ? static_cast<T>(kMin<T>) : T(0);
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
