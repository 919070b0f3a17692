// Entry templates of the integer arithmetic families: argument checks in the
// family order, then the factor class; the zero class and the known-result
// shortcuts end in the data-movement functions, whose status is returned.
#ifndef OVK_SIGNAL_ARITH_ENTRIES_H
#define OVK_SIGNAL_ARITH_ENTRIES_H

#include <cstdint>

#include "ovks.h"
#include "signal/arith/sfs.h"

namespace ovk::arith {

// Zero, copy and all-ones fill by element size (unsigned types use the
// signed functions of the same size).
template <class T>
StatusCode zeroVec(T* d, int len) {
  if constexpr (sizeof(T) == 1) return ovksZero_8u(reinterpret_cast<std::uint8_t*>(d), len);
  if constexpr (sizeof(T) == 2) return ovksZero_16s(reinterpret_cast<std::int16_t*>(d), len);
  if constexpr (sizeof(T) == 4) return ovksZero_32s(reinterpret_cast<std::int32_t*>(d), len);
}
template <class T>
StatusCode copyVec(const T* s, T* d, int len) {
  if constexpr (sizeof(T) == 1) return ovksCopy_8u(reinterpret_cast<const std::uint8_t*>(s), reinterpret_cast<std::uint8_t*>(d), len);
  if constexpr (sizeof(T) == 2) return ovksCopy_16s(reinterpret_cast<const std::int16_t*>(s), reinterpret_cast<std::int16_t*>(d), len);
  if constexpr (sizeof(T) == 4) return ovksCopy_32s(reinterpret_cast<const std::int32_t*>(s), reinterpret_cast<std::int32_t*>(d), len);
}
template <class T>
StatusCode fillMax(T* d, int len) {
  static_assert(std::is_unsigned_v<T>, "all-ones fill of an unsigned type");
  if constexpr (sizeof(T) == 1) return ovksSet_8u(0xFF, reinterpret_cast<std::uint8_t*>(d), len);
  if constexpr (sizeof(T) == 2) return ovksSet_16s(-1, reinterpret_cast<std::int16_t*>(d), len);
}

// In-place forms pass the destination as the second operand.
template <class T>
const T* in(T* p) {
  return p;
}

inline StatusCode checkVec3(const void* a, const void* b, const void* d, int len) {
  if (!a || !b || !d) return StatusNullPointer;
  return len < 1 ? StatusBadSize : StatusOk;
}
inline StatusCode checkVec2(const void* s, const void* d, int len) {
  if (!s || !d) return StatusNullPointer;
  return len < 1 ? StatusBadSize : StatusOk;
}

// Runs the class of s; the zero class clears through zero (a callable taking
// nothing and returning the Zero function's status).
template <class Op, class T, class A, class B, class Zero>
StatusCode runOrZero(A a, B b, T* d, std::int64_t n, int s, sfs::Limits l, Zero&& zero) {
  if (sfs::runClass<Op, T>(a, b, d, n, s, l)) return StatusOk;
  return zero();
}

// Two real vectors under the protocol: null pointers, then the length.
template <class Op, class T>
StatusCode twoVecSfs(const T* a, const T* b, T* d, int len, int s, sfs::Limits l) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  return runOrZero<Op, T>(a, b, d, len, s, l, [&] { return zeroVec(d, len); });
}

// Complex integer vectors on two vectors: the length first, then the real
// function of the part type on 2 * len parts (pieces of 0x3FFFFFFE complex
// elements when 2 * len leaves the int32 range); the real call tests the
// pointers.
template <class P, class C, class RealFn>
StatusCode complexAsParts(const C* a, const C* b, C* d, int len, int s, RealFn real) {
  if (len < 1) return StatusBadSize;
  constexpr int kPiece = 0x3FFFFFFE;
  if (len < 0x3FFFFFFF) {
    return real(reinterpret_cast<const P*>(a), reinterpret_cast<const P*>(b), reinterpret_cast<P*>(d), 2 * len, s);
  }
  for (int done = 0; done < len; done += kPiece) {
    const int n = len - done < kPiece ? len - done : kPiece;
    const StatusCode st = real(a ? reinterpret_cast<const P*>(a + done) : nullptr,
                               b ? reinterpret_cast<const P*>(b + done) : nullptr,
                               d ? reinterpret_cast<P*>(d + done) : nullptr, 2 * n, s);
    if (st != StatusOk) return st;
  }
  return StatusOk;
}

// Constant forms: src op val (Rev: val op src) under the protocol, the
// checks done by the caller.
template <class Op, bool Rev, class T>
StatusCode runConst(const T* src, T val, T* d, int len, int s, sfs::Limits l) {
  auto zero = [&] { return zeroVec(d, len); };
  if constexpr (Rev) {
    return runOrZero<Op, T>(src, sfs::Const<T>{val}, d, len, s, l, zero);
  } else if constexpr (std::is_same_v<Op, sfs::SubOp>) {
    return runOrZero<Op, T>(sfs::Const<T>{val}, src, d, len, s, l, zero);  // b - a = src - val
  } else {
    return runOrZero<Op, T>(src, sfs::Const<T>{val}, d, len, s, l, zero);
  }
}

}  // namespace ovk::arith

#endif  // OVK_SIGNAL_ARITH_ENTRIES_H
