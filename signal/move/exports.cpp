// Copy, Move, Set and Zero entries for every element type, with the 64-bit
// length forms of the float types. Byte counts are formed in 64 bits, so
// every accepted length moves or fills the whole vector.
#include <cstring>

#include "ovks.h"
#include "signal/move/move.h"
#include "signal/move/chunked.h"

namespace ovk::move {
namespace {

// Largest byte count one call of the byte copy takes for the wider types:
// 2^31 - 32, a multiple of every element size.
constexpr std::int64_t kCopyChunk = 0x7FFFFFE0;

// Widening before the multiplication matters: the largest int length of 16-byte elements is just
// under 2^35 bytes. The signed cast of sizeof keeps the arithmetic signed.
template <class T>
constexpr std::int64_t bytesOf(std::int64_t len) {
  return len * static_cast<std::int64_t>(sizeof(T));
}

// Copies len bytes, with ownsCopy_8u_L_E9 below 32768 bytes and ownsCopy_8u_L from there up. The
// length is an int, so callers with larger byte counts must split them first.
StatusCode copyBytes(const std::uint8_t* s, std::uint8_t* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (len < 32768) {
    ownsCopy_8u_L_E9(s, d, len);
  } else {
    ownsCopy_8u_L(s, d, len);
  }
  return StatusOk;
}

// Copies len elements as raw bytes, so no value is converted. One-byte elements go straight
// through because their count already is the byte count; wider ones may exceed an int and are
// split.
template <class T>
StatusCode copyVec(const T* src, T* dst, int len) {
  if constexpr (sizeof(T) == 1) {
    return copyBytes(reinterpret_cast<const std::uint8_t*>(src), reinterpret_cast<std::uint8_t*>(dst), len);
  } else {
    // Checked here as well as in copyBytes, because the statuses of the chunks in the loop below
    // are not looked at.
    if (!src || !dst) return StatusNullPointer;
    if (len < 1) return StatusBadSize;
    const std::uint8_t* s = reinterpret_cast<const std::uint8_t*>(src);
    std::uint8_t* d = reinterpret_cast<std::uint8_t*>(dst);
    std::int64_t n = bytesOf<T>(len);
    // The byte copy takes an int32 count: vectors of 2 GiB or more go in
    // chunks (the rest is then at least 32 bytes, never 0).
    for (; n >= (std::int64_t{1} << 31); n -= kCopyChunk, s += kCopyChunk, d += kCopyChunk) copyBytes(s, d, kCopyChunk);
    // The loop leaves n below 2^31, so the cast loses nothing. For 2^28 doubles, n starts at 2^31:
    // one chunk of 2147483616 bytes is copied and 32 bytes remain for this call.
    return copyBytes(s, d, static_cast<int>(n));
  }
}

// Passes the whole byte count to ownsMove_8u in one call instead of chunking as copyVec does.
// Chunks taken in ascending order would overwrite source bytes not yet read if dst overlapped src
// from above.
template <class T>
StatusCode moveVec(const T* src, T* dst, int len) {
  if (!src || !dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  ownsMove_8u(src, dst, bytesOf<T>(len));
  return StatusOk;
}

// Clears by bytes, which gives 0 for the integer types and +0.0 for the floating ones.
template <class T>
StatusCode zeroVec(T* dst, int len) {
  if (!dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const std::int64_t n = bytesOf<T>(len);
  // Bytes take the string store above 32 KiB, the wider types above 2 MiB.
  if (sizeof(T) == 1 || n > 0x200000) {
    ownsZero_8u(dst, n);
  } else {
    ownsZero_8u_E9(dst, n);
  }
  return StatusOk;
}

// The fill value's bit pattern is stored as it is; complex pairs keep their
// memory layout (re at the lower address).
template <class T>
StatusCode setVec(T value, T* dst, int len) {
  if (!dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The store is picked by element size, not type, so a float shares the 32-bit store with
  // int32_t. memcpy moves the bits without conversion, which preserves -0.0 and NaN payloads.
  // Unlike the copy and zero routines, the set routines get len in elements.
  if constexpr (sizeof(T) == 1) {
    std::uint8_t v;
    std::memcpy(&v, &value, 1);
    ownsSet<std::uint8_t>(v, reinterpret_cast<std::uint8_t*>(dst), len);
  } else if constexpr (sizeof(T) == 2) {
    std::uint16_t v;
    std::memcpy(&v, &value, 2);
    ownsSet<std::uint16_t>(v, reinterpret_cast<std::uint16_t*>(dst), len);
  } else if constexpr (sizeof(T) == 4) {
    std::int32_t v;
    std::memcpy(&v, &value, 4);
    ownsSet<std::int32_t>(v, reinterpret_cast<std::int32_t*>(dst), len);
  } else if constexpr (sizeof(T) == 8) {
    std::uint64_t v;
    std::memcpy(&v, &value, 8);
    ownsSet_64s(v, reinterpret_cast<std::uint64_t*>(dst), len);
  } else {
    // The condition depends on T, so it is an unsupported element size, not the template itself,
    // that stops compilation.
    static_assert(sizeof(T) == 16, "element sizes are 1, 2, 4, 8 or 16 bytes");
    std::uint64_t pair[2];
    std::memcpy(pair, &value, 16);
    // pair[0] holds the 8 bytes at the lower address, that is re, so swapping the two arguments
    // would exchange the parts of each stored element.
    ownsSet_64sc(pair[0], pair[1], dst, len);
  }
  return StatusOk;
}

// Runs copyVec over consecutive pieces. For float a piece is 536870911 elements, or 2147483644
// bytes, so the chunk loop of copyVec is not entered. A null pointer is passed on without an
// offset, so that copyVec sees it and reports StatusNullPointer on the first piece.
template <class T>
StatusCode copyVecL(const T* s, T* d, std::int64_t len) {
  return inPieces<T>(len, [&](std::int64_t at, int n) { return copyVec(s ? s + at : s, d ? d + at : d, n); });
}

// Works like copyVecL for a single pointer. zeroVec picks its routine per piece, so a short last
// piece can be cleared by a different one than the full pieces before it.
template <class T>
StatusCode zeroVecL(T* d, std::int64_t len) {
  return inPieces<T>(len, [&](std::int64_t at, int n) { return zeroVec(d ? d + at : d, n); });
}

}  // namespace
}  // namespace ovk::move

using namespace ovk::move;

extern "C" {

// A null pointer is reported ahead of a bad length in the int-length entries: null with len 0
// gives StatusNullPointer.
OVK_API StatusCode ovksCopy_8u(const uint8_t* pSrc, uint8_t* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_16s(const int16_t* pSrc, int16_t* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_32s(const int32_t* pSrc, int32_t* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_32sc(const Complex32s* pSrc, Complex32s* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_32f(const float* pSrc, float* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_64s(const int64_t* pSrc, int64_t* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_64sc(const Complex64s* pSrc, Complex64s* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_64f(const double* pSrc, double* pDst, int len) { return copyVec(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return copyVec(pSrc, pDst, len); }

// In the _L forms the length is tested first, in inPieces, so a null pointer with len 0 gives
// StatusBadSize, unlike the int-length entries.
OVK_API StatusCode ovksCopy_32f_L(const float* pSrc, float* pDst, int64_t len) { return copyVecL(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len) { return copyVecL(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_64f_L(const double* pSrc, double* pDst, int64_t len) { return copyVecL(pSrc, pDst, len); }
OVK_API StatusCode ovksCopy_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len) { return copyVecL(pSrc, pDst, len); }

// These differ from the Copy entries in handing the full byte count to the move routine at once.
OVK_API StatusCode ovksMove_8u(const uint8_t* pSrc, uint8_t* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_16s(const int16_t* pSrc, int16_t* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_32s(const int32_t* pSrc, int32_t* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_32sc(const Complex32s* pSrc, Complex32s* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_32f(const float* pSrc, float* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_64s(const int64_t* pSrc, int64_t* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_64sc(const Complex64s* pSrc, Complex64s* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_64f(const double* pSrc, double* pDst, int len) { return moveVec(pSrc, pDst, len); }
OVK_API StatusCode ovksMove_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return moveVec(pSrc, pDst, len); }

// The value has the element type of the vector, so T is deduced the same from both arguments and
// its size selects the store.
OVK_API StatusCode ovksSet_8u(uint8_t val, uint8_t* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_16s(int16_t val, int16_t* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_16sc(Complex16s val, Complex16s* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_32s(int32_t val, int32_t* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_32sc(Complex32s val, Complex32s* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_32f(float val, float* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_32fc(Complex32f val, Complex32f* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_64s(int64_t val, int64_t* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_64sc(Complex64s val, Complex64s* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_64f(double val, double* pDst, int len) { return setVec(val, pDst, len); }
OVK_API StatusCode ovksSet_64fc(Complex64f val, Complex64f* pDst, int len) { return setVec(val, pDst, len); }

// Lengths count elements; the byte count that decides between the two zeroing routines is formed
// in zeroVec.
OVK_API StatusCode ovksZero_8u(uint8_t* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_16s(int16_t* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_16sc(Complex16s* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_32s(int32_t* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_32sc(Complex32s* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_32f(float* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_32fc(Complex32f* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_64s(int64_t* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_64sc(Complex64s* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_64f(double* pDst, int len) { return zeroVec(pDst, len); }
OVK_API StatusCode ovksZero_64fc(Complex64f* pDst, int len) { return zeroVec(pDst, len); }

// As with the _L copies, a length below 1 is reported before a null pointer.
OVK_API StatusCode ovksZero_32f_L(float* pDst, int64_t len) { return zeroVecL(pDst, len); }
OVK_API StatusCode ovksZero_32fc_L(Complex32f* pDst, int64_t len) { return zeroVecL(pDst, len); }
OVK_API StatusCode ovksZero_64f_L(double* pDst, int64_t len) { return zeroVecL(pDst, len); }
OVK_API StatusCode ovksZero_64fc_L(Complex64f* pDst, int64_t len) { return zeroVecL(pDst, len); }

}  // extern "C"
