// Maximal order of magnitude, range count, NaN replacement and nearest
// search in a sorted 16-bit table.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/unaligned.h"

namespace ovk::stats {
namespace {

// Unsigned integer as wide as T, for float and double. Patterns with the sign removed then compare
// as integers in the order of their magnitudes.
template <class T>
using UBits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;

template <class T>
inline UBits<T> magBits(T x) {
  UBits<T> b;
  std::memcpy(&b, &x, sizeof b);
  return b & (~UBits<T>{0} >> 1);
}

// Integers: the significant bits of (largest | |smallest|), zero included.
template <class T>
StatusCode maxOrderInt(const T* src, int len, int* order) {
  // Length is tested before the pointers, so a null source with length 0 reports StatusBadSize.
  // The other functions below test pointers first.
  if (len < 1) return StatusBadSize;
  if (src == nullptr || order == nullptr) return StatusNullPointer;
  using U = std::make_unsigned_t<T>;
  // Starting both at zero keeps hi non-negative and lo non-positive, so an all-negative input
  // leaves hi at 0 and adds no bits.
  T hi = 0, lo = 0;
  for (int i = 0; i < len; ++i) {
    const T v = load<T>(src + i);
    hi = v > hi ? v : hi;
    lo = v < lo ? v : lo;
  }
  // The negation is done in unsigned arithmetic because the most negative value has no positive
  // counterpart: for int16_t, -32768 becomes 32768 and the order is 16. The OR has the same top
  // bit as the larger operand: {5, -9} gives 5 | 9 = 13, order 4.
  const U bits = U(U(hi) | U(U(0) - U(lo)));
  // Zero is handled apart because __builtin_clzll is undefined for it.
  store<int>(order, bits == 0 ? 0 : 64 - __builtin_clzll(static_cast<unsigned long long>(bits)));
  return StatusOk;
}

// Floats: the exponent field of the largest finite magnitude minus 126
// (double: 1022), 0 for all zeros; infinities and NaNs are skipped and
// reported with StatusNonFiniteInput. The scan works on the bit patterns, so
// it raises no floating-point flag and leaves the caller's flags as they are.
template <class T>
StatusCode maxOrderFloat(const T* src, int len, int* order) {
  if (len < 1) return StatusBadSize;
  if (src == nullptr || order == nullptr) return StatusNullPointer;
  using U = UBits<T>;
  constexpr int kMant = sizeof(T) == 8 ? 52 : 23;
  constexpr int kBias = sizeof(T) == 8 ? 1022 : 126;
  // Pattern of infinity: exponent field all ones, mantissa zero. Anything below it is finite.
  constexpr U kInf = (sizeof(T) == 8 ? U(0x7FF) : U(0xFF)) << kMant;
  U top = 0;
  bool nonFinite = false;
  for (int i = 0; i < len; ++i) {
    const U m = magBits(load<T>(src + i));
    const bool finite = m < kInf;
    nonFinite |= !finite;
    // A non-finite element counts as zero in the maximum, so the loop needs no early exit and the
    // order still describes the finite ones.
    const U f = finite ? m : U(0);
    top = f > top ? f : top;
  }
  // 8.0f has exponent field 130 and gives 4; 0.75f has 126 and gives 0. A subnormal maximum has
  // field 0 and gives -126, so top itself, not its exponent, decides the zero case. The order is
  // stored even when the status reports non-finite input.
  store<int>(order, top == 0 ? 0 : static_cast<int>(top >> kMant) - kBias);
  return nonFinite ? StatusNonFiniteInput : StatusOk;
}

// Both bounds are exclusive: {1, 2, 3, 4, 5} with bounds 1 and 5 counts 3. If lower is not below
// upper, the count is 0.
StatusCode countInRange(const int32_t* src, int len, int* count, int32_t lower, int32_t upper) {
  if (src == nullptr || count == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  int c = 0;
  for (int i = 0; i < len; ++i) {
    const int32_t v = load<int32_t>(src + i);
    c += (v > lower) & (v < upper);
  }
  store<int>(count, c);
  return StatusOk;
}

// Every NaN of either sign, quiet or signalling, becomes the value.
template <class T>
StatusCode replaceNan(T* x, int len, T value) {
  if (x == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  constexpr UBits<T> kInf = sizeof(T) == 8 ? UBits<T>(0x7FF0000000000000ull) : UBits<T>(0x7F800000u);
  for (int i = 0; i < len; ++i) {
    const T v = load<T>(x + i);
    // Infinity equals kInf and stays; a NaN has mantissa bits set and lies above it. Other
    // elements are written back unchanged.
    store<T>(x + i, magBits(v) > kInf ? value : v);
  }
  return StatusOk;
}

// Bisection over an ascending table; halfway values take the lower entry.
inline int nearestIndex(uint16_t v, const uint16_t* t, int n) {
  const int64_t x = v;
  // The two end checks also cover values outside the table and establish the invariant t[lo] <= x
  // < t[lo + span] for the bisection.
  if (n == 1 || x <= t[0]) return 0;
  if (x >= t[n - 1]) return n - 1;
  int64_t lo = 0, span = n - 1;
  // Each step keeps that invariant and shrinks span, as half is at least 1 and less than span. The
  // loop ends with x between two neighbours.
  while (span > 1) {
    const int64_t half = span / 2;
    if (x < t[lo + half]) {
      span = half;
    } else {
      lo += half;
      span -= half;
    }
  }
  // With table {10, 20, 40} and value 30 the search ends at lo = 1; both distances are 10, so
  // index 1 is returned.
  return static_cast<int>(x - t[lo] <= int64_t{t[lo + 1]} - x ? lo : lo + 1);
}

// The table must be ascending, which is not checked. Each value is read before its output is
// written, so outVals may be the same array as vals.
StatusCode findNearest(const uint16_t* vals, uint16_t* outVals, int* outIdx, int len, const uint16_t* table,
                       int tableLen) {
  if (vals == nullptr || outVals == nullptr || outIdx == nullptr || table == nullptr) return StatusNullPointer;
  if (len < 1 || tableLen < 1) return StatusBadSize;
  for (int i = 0; i < len; ++i) {
    const int k = nearestIndex(vals[i], table, tableLen);
    outVals[i] = table[k];
    outIdx[i] = k;
  }
  return StatusOk;
}

// Same search and status order as findNearest, for one value passed directly.
StatusCode findNearestOne(uint16_t val, uint16_t* outVal, int* outIdx, const uint16_t* table, int tableLen) {
  if (outVal == nullptr || outIdx == nullptr || table == nullptr) return StatusNullPointer;
  if (tableLen < 1) return StatusBadSize;
  const int k = nearestIndex(val, table, tableLen);
  *outVal = table[k];
  *outIdx = k;
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksMaxOrder_16s(const int16_t* pSrc, int len, int* pOrder) { return maxOrderInt(pSrc, len, pOrder); }
OVK_API StatusCode ovksMaxOrder_32s(const int32_t* pSrc, int len, int* pOrder) { return maxOrderInt(pSrc, len, pOrder); }
OVK_API StatusCode ovksMaxOrder_32f(const float* pSrc, int len, int* pOrder) { return maxOrderFloat(pSrc, len, pOrder); }
OVK_API StatusCode ovksMaxOrder_64f(const double* pSrc, int len, int* pOrder) { return maxOrderFloat(pSrc, len, pOrder); }
OVK_API StatusCode ovksCountInRange_32s(const int32_t* pSrc, int len, int* pCounts, int32_t lowerBound, int32_t upperBound) { return countInRange(pSrc, len, pCounts, lowerBound, upperBound); }
OVK_API StatusCode ovksReplaceNAN_32f_I(float* pSrcDst, int len, float value) { return replaceNan(pSrcDst, len, value); }
OVK_API StatusCode ovksReplaceNAN_64f_I(double* pSrcDst, int len, double value) { return replaceNan(pSrcDst, len, value); }
OVK_API StatusCode ovksFindNearest_16u(const uint16_t* pVals, uint16_t* pOutVals, int* pOutIndexes, int len, const uint16_t* pTable, int tblLen) { return findNearest(pVals, pOutVals, pOutIndexes, len, pTable, tblLen); }
OVK_API StatusCode ovksFindNearestOne_16u(uint16_t inpVal, uint16_t* pOutVal, int* pOutIndex, const uint16_t* pTable, int tblLen) { return findNearestOne(inpVal, pOutVal, pOutIndex, pTable, tblLen); }

}  // extern "C"
