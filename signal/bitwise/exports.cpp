// Logical operations (And, Or, Xor, their constant forms, Not) over 8u, 16u
// and 32u, and the constant-count shifts of 8u, 16u, 16s and 32s. Constants
// and counts with a known result end in the zero and copy functions, whose
// status is returned; their checks then stand for the entry's own.
#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/frame/unaligned.h"

namespace ovk::bitwise {
namespace {

using arith::checkVec2;
using arith::checkVec3;
using arith::copyVec;
using arith::zeroVec;

struct AndOp {
  template <class T>
  static T apply(T a, T b) { return static_cast<T>(a & b); }
};
struct OrOp {
  template <class T>
  static T apply(T a, T b) { return static_cast<T>(a | b); }
};
struct XorOp {
  template <class T>
  static T apply(T a, T b) { return static_cast<T>(a ^ b); }
};

// Element-wise kernels. Each element is read before its own result is
// written, so a destination equal to a source gives the in-place result;
// no other overlap is supported.
template <class Op, class T>
void logic2(const T* a, const T* b, T* d, int len) {
#pragma GCC ivdep
  for (int i = 0; i < len; ++i) store<T>(d + i, Op::apply(load<T>(a + i), load<T>(b + i)));
}
template <class Op, class T>
void logicC(const T* a, T val, T* d, int len) {
#pragma GCC ivdep
  for (int i = 0; i < len; ++i) store<T>(d + i, Op::apply(load<T>(a + i), val));
}

template <class Op, class T>
StatusCode twoVec(const T* a, const T* b, T* d, int len) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  logic2<Op>(a, b, d, len);
  return StatusOk;
}

// And with a constant: a zero constant clears the destination (the source
// must still be given in the separate form).
template <class T>
StatusCode andC(const T* src, T val, T* d, int len) {
  if (val == 0) {
    if (!src) return StatusNullPointer;
    return zeroVec(d, len);
  }
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  logicC<AndOp>(src, val, d, len);
  return StatusOk;
}
template <class T>
StatusCode andCI(T val, T* p, int len) {
  if (val == 0) return zeroVec(p, len);
  if (!p) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  logicC<AndOp>(p, val, p, len);
  return StatusOk;
}

// Or and Xor with a constant: zero leaves the data as it is.
template <class Op, class T>
StatusCode identityZeroC(const T* src, T val, T* d, int len) {
  if (val == 0) return copyVec(src, d, len);
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  logicC<Op>(src, val, d, len);
  return StatusOk;
}
template <class Op, class T>
StatusCode identityZeroCI(T val, T* p, int len) {
  if (!p) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val != 0) logicC<Op>(p, val, p, len);
  return StatusOk;
}

template <class T>
StatusCode notV(const T* src, T* d, int len) {
  return identityZeroC<XorOp>(src, static_cast<T>(~T{0}), d, len);
}
template <class T>
StatusCode notI(T* p, int len) {
  return identityZeroCI<XorOp>(static_cast<T>(~T{0}), p, len);
}

// Shifts by 0 < v < width. The left shift drops the bits leaving the
// element; the right shift is logical for unsigned and arithmetic (toward
// minus infinity) for signed elements.
struct LeftOp {
  template <class T>
  static T apply(T x, int v) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(x) << v));
  }
};
struct RightOp {
  template <class T>
  static T apply(T x, int v) { return static_cast<T>(x >> v); }
};

// One 256-bit step: the count sits in a register (it is a run-time
// argument), so the shifts take it from the low quadword of an xmm. Bytes
// shift as 16-bit lanes, the bits that cross into the neighbouring byte
// cleared with a mask (AVX2 has no byte-wide shifts).
template <class Op, class T>
__m256i shiftVec(__m256i x, __m128i count, __m256i keep) {
  constexpr bool kLeft = std::is_same_v<Op, LeftOp>;
  if constexpr (sizeof(T) == 1) {
    return _mm256_and_si256(kLeft ? _mm256_sll_epi16(x, count) : _mm256_srl_epi16(x, count), keep);
  } else if constexpr (sizeof(T) == 2) {
    if constexpr (kLeft) return _mm256_sll_epi16(x, count);
    else if constexpr (std::is_signed_v<T>) return _mm256_sra_epi16(x, count);
    else return _mm256_srl_epi16(x, count);
  } else {
    if constexpr (kLeft) return _mm256_sll_epi32(x, count);
    else if constexpr (std::is_signed_v<T>) return _mm256_sra_epi32(x, count);
    else return _mm256_srl_epi32(x, count);
  }
}

// Four vectors a step, then one, then the tail: a loop of one vector a step
// is a few instructions whose speed hangs on where it falls in the code and
// on the buffers' offsets. All four loads of a step precede its stores, and
// each element is read before its own result is written, so a destination
// equal to the source gives the in-place result. Bytes left over are shifted
// eight at a time in 64-bit words with the same mask, the rest one by one.
template <class Op, class T>
void shiftKernel(const T* s, T* d, int len, int v) {
  constexpr int kLanes = 32 / sizeof(T);
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t keep = (std::is_same_v<Op, LeftOp> ? (0xFFu << v) & 0xFFu : 0xFFu >> v) * kOnes;
  const __m128i count = _mm_cvtsi32_si128(v);
  const __m256i keepV = _mm256_set1_epi64x(static_cast<long long>(keep));
  auto ld = [](const T* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); };
  auto st = [](T* p, __m256i x) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), x); };
  // 64-bit index: i + 4 * kLanes stays exact for lengths near the top of int.
  std::int64_t i = 0;
  for (; i + 4 * kLanes <= len; i += 4 * kLanes) {
    const __m256i x0 = ld(s + i), x1 = ld(s + i + kLanes), x2 = ld(s + i + 2 * kLanes), x3 = ld(s + i + 3 * kLanes);
    st(d + i, shiftVec<Op, T>(x0, count, keepV));
    st(d + i + kLanes, shiftVec<Op, T>(x1, count, keepV));
    st(d + i + 2 * kLanes, shiftVec<Op, T>(x2, count, keepV));
    st(d + i + 3 * kLanes, shiftVec<Op, T>(x3, count, keepV));
  }
  for (; i + kLanes <= len; i += kLanes) st(d + i, shiftVec<Op, T>(ld(s + i), count, keepV));
  if constexpr (sizeof(T) == 1) {
    for (; i + 8 <= len; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, s + i, 8);
      w = (std::is_same_v<Op, LeftOp> ? w << v : w >> v) & keep;
      std::memcpy(d + i, &w, 8);
    }
  }
  for (; i < len; ++i) store<T>(d + i, Op::apply(load<T>(s + i), v));
}

// Front to back, each element read just before its result is written: the
// order for destinations that overlap the source at an offset. The compiler
// sees the possible dependence and keeps the order.
template <class Op, class T>
void shiftOrdered(const T* s, T* d, int len, int v) {
  for (int i = 0; i < len; ++i) d[i] = Op::apply(s[i], v);
}

template <class T>
bool overlaps(const T* s, const T* d, int len) {
  const auto a = reinterpret_cast<std::uintptr_t>(s);
  const auto b = reinterpret_cast<std::uintptr_t>(d);
  const std::uintptr_t n = static_cast<std::uintptr_t>(len) * sizeof(T);
  return a != b && a < b + n && b < a + n;
}

template <class T>
constexpr int kWidth = 8 * sizeof(T);

// Left shifts of every type and logical right shifts: a zero count copies,
// a count of the width or more clears.
template <class Op, class T>
StatusCode shiftZeroing(const T* src, int val, T* d, int len) {
  if (val == 0) return copyVec(src, d, len);
  if (val >= kWidth<T>) {
    if (!src) return StatusNullPointer;
    return zeroVec(d, len);
  }
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  if (val < 0) return StatusNegativeShift;
  shiftKernel<Op>(src, d, len, val);
  return StatusOk;
}
template <class Op, class T>
StatusCode shiftZeroingI(int val, T* p, int len) {
  if (val >= kWidth<T>) return zeroVec(p, len);
  if (!p) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val < 0) return StatusNegativeShift;
  if (val != 0) shiftKernel<Op>(p, p, len, val);
  return StatusOk;
}

// Arithmetic right shifts: a count of the width or more leaves the sign.
template <class T>
StatusCode rshiftSigned(const T* src, int val, T* d, int len) {
  if (val == 0) return copyVec(src, d, len);
  if (const StatusCode st = checkVec2(src, d, len)) return st;
  if (val < 0) return StatusNegativeShift;
  const int v = val < kWidth<T> ? val : kWidth<T> - 1;
  if (overlaps(src, d, len)) {
    shiftOrdered<RightOp>(src, d, len, v);
  } else {
    shiftKernel<RightOp>(src, d, len, v);
  }
  return StatusOk;
}
template <class T>
StatusCode rshiftSignedI(int val, T* p, int len) {
  if (!p) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (val < 0) return StatusNegativeShift;
  if (val != 0) shiftKernel<RightOp>(p, p, len, val < kWidth<T> ? val : kWidth<T> - 1);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::bitwise

using namespace ovk::bitwise;

extern "C" {

OVK_API StatusCode ovksAnd_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len) { return twoVec<AndOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAnd_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len) { return twoVec<AndOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAnd_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len) { return twoVec<AndOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAnd_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len) { return twoVec<AndOp>(pSrc, static_cast<const uint8_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAnd_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len) { return twoVec<AndOp>(pSrc, static_cast<const uint16_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAnd_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len) { return twoVec<AndOp>(pSrc, static_cast<const uint32_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksOr_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len) { return twoVec<OrOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksOr_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len) { return twoVec<OrOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksOr_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len) { return twoVec<OrOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksOr_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len) { return twoVec<OrOp>(pSrc, static_cast<const uint8_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksOr_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len) { return twoVec<OrOp>(pSrc, static_cast<const uint16_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksOr_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len) { return twoVec<OrOp>(pSrc, static_cast<const uint32_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksXor_8u(const uint8_t* pSrc1, const uint8_t* pSrc2, uint8_t* pDst, int len) { return twoVec<XorOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksXor_16u(const uint16_t* pSrc1, const uint16_t* pSrc2, uint16_t* pDst, int len) { return twoVec<XorOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksXor_32u(const uint32_t* pSrc1, const uint32_t* pSrc2, uint32_t* pDst, int len) { return twoVec<XorOp>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksXor_8u_I(const uint8_t* pSrc, uint8_t* pSrcDst, int len) { return twoVec<XorOp>(pSrc, static_cast<const uint8_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksXor_16u_I(const uint16_t* pSrc, uint16_t* pSrcDst, int len) { return twoVec<XorOp>(pSrc, static_cast<const uint16_t*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksXor_32u_I(const uint32_t* pSrc, uint32_t* pSrcDst, int len) { return twoVec<XorOp>(pSrc, static_cast<const uint32_t*>(pSrcDst), pSrcDst, len); }

OVK_API StatusCode ovksAndC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len) { return andC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAndC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len) { return andC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAndC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int len) { return andC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAndC_8u_I(uint8_t val, uint8_t* pSrcDst, int len) { return andCI(val, pSrcDst, len); }
OVK_API StatusCode ovksAndC_16u_I(uint16_t val, uint16_t* pSrcDst, int len) { return andCI(val, pSrcDst, len); }
OVK_API StatusCode ovksAndC_32u_I(uint32_t val, uint32_t* pSrcDst, int len) { return andCI(val, pSrcDst, len); }
OVK_API StatusCode ovksOrC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len) { return identityZeroC<OrOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksOrC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len) { return identityZeroC<OrOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksOrC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int len) { return identityZeroC<OrOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksOrC_8u_I(uint8_t val, uint8_t* pSrcDst, int len) { return identityZeroCI<OrOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksOrC_16u_I(uint16_t val, uint16_t* pSrcDst, int len) { return identityZeroCI<OrOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksOrC_32u_I(uint32_t val, uint32_t* pSrcDst, int len) { return identityZeroCI<OrOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksXorC_8u(const uint8_t* pSrc, uint8_t val, uint8_t* pDst, int len) { return identityZeroC<XorOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksXorC_16u(const uint16_t* pSrc, uint16_t val, uint16_t* pDst, int len) { return identityZeroC<XorOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksXorC_32u(const uint32_t* pSrc, uint32_t val, uint32_t* pDst, int len) { return identityZeroC<XorOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksXorC_8u_I(uint8_t val, uint8_t* pSrcDst, int len) { return identityZeroCI<XorOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksXorC_16u_I(uint16_t val, uint16_t* pSrcDst, int len) { return identityZeroCI<XorOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksXorC_32u_I(uint32_t val, uint32_t* pSrcDst, int len) { return identityZeroCI<XorOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksNot_8u(const uint8_t* pSrc, uint8_t* pDst, int len) { return notV(pSrc, pDst, len); }
OVK_API StatusCode ovksNot_16u(const uint16_t* pSrc, uint16_t* pDst, int len) { return notV(pSrc, pDst, len); }
OVK_API StatusCode ovksNot_32u(const uint32_t* pSrc, uint32_t* pDst, int len) { return notV(pSrc, pDst, len); }
OVK_API StatusCode ovksNot_8u_I(uint8_t* pSrcDst, int len) { return notI(pSrcDst, len); }
OVK_API StatusCode ovksNot_16u_I(uint16_t* pSrcDst, int len) { return notI(pSrcDst, len); }
OVK_API StatusCode ovksNot_32u_I(uint32_t* pSrcDst, int len) { return notI(pSrcDst, len); }

OVK_API StatusCode ovksLShiftC_8u(const uint8_t* pSrc, int val, uint8_t* pDst, int len) { return shiftZeroing<LeftOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksLShiftC_16u(const uint16_t* pSrc, int val, uint16_t* pDst, int len) { return shiftZeroing<LeftOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksLShiftC_16s(const int16_t* pSrc, int val, int16_t* pDst, int len) { return shiftZeroing<LeftOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksLShiftC_32s(const int32_t* pSrc, int val, int32_t* pDst, int len) { return shiftZeroing<LeftOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksLShiftC_8u_I(int val, uint8_t* pSrcDst, int len) { return shiftZeroingI<LeftOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksLShiftC_16u_I(int val, uint16_t* pSrcDst, int len) { return shiftZeroingI<LeftOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksLShiftC_16s_I(int val, int16_t* pSrcDst, int len) { return shiftZeroingI<LeftOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksLShiftC_32s_I(int val, int32_t* pSrcDst, int len) { return shiftZeroingI<LeftOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksRShiftC_8u(const uint8_t* pSrc, int val, uint8_t* pDst, int len) { return shiftZeroing<RightOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksRShiftC_16u(const uint16_t* pSrc, int val, uint16_t* pDst, int len) { return shiftZeroing<RightOp>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksRShiftC_16s(const int16_t* pSrc, int val, int16_t* pDst, int len) { return rshiftSigned(pSrc, val, pDst, len); }
OVK_API StatusCode ovksRShiftC_32s(const int32_t* pSrc, int val, int32_t* pDst, int len) { return rshiftSigned(pSrc, val, pDst, len); }
OVK_API StatusCode ovksRShiftC_8u_I(int val, uint8_t* pSrcDst, int len) { return shiftZeroingI<RightOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksRShiftC_16u_I(int val, uint16_t* pSrcDst, int len) { return shiftZeroingI<RightOp>(val, pSrcDst, len); }
OVK_API StatusCode ovksRShiftC_16s_I(int val, int16_t* pSrcDst, int len) { return rshiftSignedI(val, pSrcDst, len); }
OVK_API StatusCode ovksRShiftC_32s_I(int val, int32_t* pSrcDst, int len) { return rshiftSignedI(val, pSrcDst, len); }

}  // extern "C"
