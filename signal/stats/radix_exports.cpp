// Radix sort entries: in-place sorts, index sorts over strided sources and
// their work-buffer size queries. Checks: pointers, then length (and stride).
#include <cmath>
#include <cstdlib>

#include "ovks.h"
#include "signal/stats/radix.h"

namespace ovk {
namespace {

// Common body of the in-place sorts. C is the counter type and must hold the key count; it also
// sets the size of the tables in buf, so the buffer query used must assume the same width as the
// entry called.
template <class T, bool kDescend, class C, class Len>
StatusCode radixSort(T* x, Len len, std::uint8_t* buf) {
  // The buffer's size cannot be checked here. The caller must supply at least what the matching
  // query returned for this type and length.
  if (x == nullptr || buf == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // Single bytes are counted and rewritten from the counts, so they need 256 counters and no
  // scratch keys. C has no effect on this branch.
  if constexpr (sizeof(T) == 1)
    radix::sortBytes<kDescend>(x, len, buf);
  else
    radix::sortValues<T, kDescend, C>(x, len, buf);
  return StatusOk;
}

// Common body of the index sorts. The source is read only, and dst receives positions from 0 to
// len - 1, not byte offsets. dst must not overlap the source, because keys are fetched from the
// source again in every pass.
template <class T, bool kDescend, class C, class P, class Stride>
StatusCode radixIndex(const T* src, Stride stride, P* dst, P len, std::uint8_t* buf) {
  if (src == nullptr || dst == nullptr || buf == nullptr) return StatusNullPointer;
  // Widening first lets an int stride and an int64_t stride share the test below and the offset
  // arithmetic in sortPositions.
  const std::int64_t s = stride;
  // The stride is in bytes and may be negative, in which case src points at element 0 and later
  // elements lie at lower addresses. Its magnitude must be at least one element: for float, 4 is a
  // dense array, 12 steps over records of 12 bytes, and 0 or 3 is refused.
  if (len < 1 || (s < 0 ? -s : s) < static_cast<std::int64_t>(sizeof(T))) return StatusBadSize;
  radix::sortPositions<T, kDescend, C, P>(reinterpret_cast<const std::uint8_t*>(src), s, dst, len, buf);
  return StatusOk;
}

// Sizes of the in-place sorts: factor * length + constant by type.
struct SizeRule {
  // The factor is the bytes of scratch per element and the constant the bytes of counter tables. A
  // factor of 0 marks a type the query does not support.
  std::int64_t factor, constant;
};

// Table bytes follow from radix.h. For 32-bit keys the digits take 2056 + 2056 + 1032 = 5144
// counters, or 20576 bytes at 4 bytes each. Changing a digit width, the 8 spare counters or an
// entry's counter type requires changing these constants too.
SizeRule sortRule(DataTypeCode type) {
  switch (type) {
    // sortBytes uses 256 counters of 4 bytes, which is the constant 1024.
    case Type8u: return {1, 1024};
    // Two tables of 264 counters at 4 bytes make 2112.
    case Type16u: case Type16s: return {2, 2112};
    case Type32u: case Type32s: case Type32f: return {4, 20576};
    // 64-bit integer keys use six tables, 10288 counters, and their int-length entries count in
    // I64: 10288 * 8 = 82304.
    case Type64u: case Type64s: return {8, 82304};
    // Doubles with an int length count in I32, so the same 10288 counters take half the space,
    // 41152 bytes.
    case Type64f: return {8, 41152};
    default: return {0, 0};
  }
}
// Rules for the _L sorts, whose counters are all 8 bytes. The 32-bit tables therefore double from
// 20576 to 41152 bytes. The types listed are exactly those that have an _L sort entry.
SizeRule sortRuleL(DataTypeCode type) {
  switch (type) {
    case Type64u: case Type64s: case Type64f: return {8, 82304};
    case Type32s: case Type32f: return {4, 41152};
    default: return {0, 0};
  }
}
// Here the factor is the size of a position, not of a key: each element needs one 4-byte int of
// scratch whatever its type. Counters are 4 bytes for every type, so 64-bit keys need 41152 bytes
// of tables.
SizeRule indexRule(DataTypeCode type) {
  switch (type) {
    // One table of 264 counters at 4 bytes makes 1056. Unlike the in-place byte sort, this goes
    // through the general tables with their 8 spare counters.
    case Type8u: return {4, 1056};
    case Type16u: case Type16s: return {4, 2112};
    case Type32u: case Type32s: case Type32f: return {4, 20576};
    case Type64u: case Type64s: case Type64f: return {4, 41152};
    default: return {0, 0};
  }
}
// The _L index sorts exist for 64-bit integers alone. Positions and counters are both 8 bytes,
// hence factor 8 and 82304 bytes of tables.
SizeRule indexRuleL(DataTypeCode type) {
  return type == Type64u || type == Type64s ? SizeRule{8, 82304} : SizeRule{0, 0};
}

// Shared by the sort and index queries, which differ in the rule they pass. The checks run in the
// order pointer, length, type, so a bad length with an unknown type reports StatusBadSize and
// leaves *pSize alone.
StatusCode size32(int len, DataTypeCode type, int* pSize, SizeRule (*rule)(DataTypeCode)) {
  if (pSize == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const SizeRule r = rule(type);
  if (r.factor == 0) {
    *pSize = 0;
    // An unsupported type is the one failure that writes the output, setting it to 0.
    return StatusBadDataType;
  }
  // Sizes past the int32 range have no answer here: the _L query serves them.
  const std::int64_t size = r.factor * len + r.constant;
  // The sum is formed in 64 bits, so it can be compared before narrowing. 1000 floats give 4 *
  // 1000 + 20576 = 24576; 300 million doubles would need over 2.4 billion bytes and return
  // StatusNoRoom with *pSize untouched.
  if (size > INT32_MAX) return StatusNoRoom;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

// The 64-bit counterpart of size32, with the same order of checks and the same zero written for an
// unsupported type.
StatusCode size64(std::int64_t len, DataTypeCode type, std::int64_t* pSize, SizeRule (*rule)(DataTypeCode)) {
  if (pSize == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const SizeRule r = rule(type);
  if (r.factor == 0) {
    *pSize = 0;
    return StatusBadDataType;
  }
  // The estimate is made in double because the integer product could wrap: a length of 2^61 with
  // factor 8 comes to 2^64. The fused form rounds once, after the addition.
  const double approx = std::fma(static_cast<double>(len), static_cast<double>(r.factor), static_cast<double>(r.constant));
  if (approx > 9223372036854775808.0) return StatusNoRoom;
  *pSize = r.factor * len + r.constant;
  return StatusOk;
}

}  // namespace
}  // namespace ovk

using namespace ovk;
using I64 = std::int64_t;
using I32 = std::int32_t;

extern "C" {

// Sizes the buffers of the int-length sorts. Buffers for the _L sorts must come from the _L query,
// since those use wider counters for 32-bit keys and doubles.
OVK_API StatusCode ovksSortRadixGetBufferSize(int len, DataTypeCode type, int* pSize) { return size32(len, type, pSize, sortRule); }
OVK_API StatusCode ovksSortRadixGetBufferSize_L(int64_t len, DataTypeCode type, int64_t* pSize) { return size64(len, type, pSize, sortRuleL); }
// I32 counters suffice for the int-length entries, as no counter can exceed the key count, at most
// 2147483647.
OVK_API StatusCode ovksSortRadixAscend_8u_I(uint8_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint8_t, false, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_8u_I(uint8_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint8_t, true, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_16u_I(uint16_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint16_t, false, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_16u_I(uint16_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint16_t, true, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_16s_I(int16_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<int16_t, false, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_16s_I(int16_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<int16_t, true, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_32u_I(uint32_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint32_t, false, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_32u_I(uint32_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint32_t, true, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_32s_I(int32_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<int32_t, false, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_32s_I(int32_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<int32_t, true, I32>(srcDst, len, pBuffer); }
// Float order follows the bit patterns, so it is total: -0.0 sorts before 0.0, NaNs with the sign
// clear come after infinity and NaNs with it set before minus infinity. The descending entry
// reverses all of this.
OVK_API StatusCode ovksSortRadixAscend_32f_I(float* srcDst, int len, uint8_t* pBuffer) { return radixSort<float, false, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_32f_I(float* srcDst, int len, uint8_t* pBuffer) { return radixSort<float, true, I32>(srcDst, len, pBuffer); }
// The length is widened so that this entry runs the same instantiation as its _L form. This is why
// its size rule has the 8-byte counter tables.
OVK_API StatusCode ovksSortRadixAscend_64u_I(uint64_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint64_t, false, I64>(srcDst, I64{len}, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_64u_I(uint64_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<uint64_t, true, I64>(srcDst, I64{len}, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_64s_I(int64_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<int64_t, false, I64>(srcDst, I64{len}, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_64s_I(int64_t* srcDst, int len, uint8_t* pBuffer) { return radixSort<int64_t, true, I64>(srcDst, I64{len}, pBuffer); }
// Unlike the 64-bit integer entries, this keeps I32 counters and a smaller buffer. A buffer sized
// for it is too small for the double _L entry.
OVK_API StatusCode ovksSortRadixAscend_64f_I(double* srcDst, int len, uint8_t* pBuffer) { return radixSort<double, false, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_64f_I(double* srcDst, int len, uint8_t* pBuffer) { return radixSort<double, true, I32>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_64u_I_L(uint64_t* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<uint64_t, false, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_64u_I_L(uint64_t* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<uint64_t, true, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_64s_I_L(int64_t* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<int64_t, false, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_64s_I_L(int64_t* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<int64_t, true, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_64f_I_L(double* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<double, false, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_64f_I_L(double* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<double, true, I64>(srcDst, len, pBuffer); }
// 32-bit keys with 8-byte counters: the scratch stays at 4 bytes per key and the tables take 41152
// bytes.
OVK_API StatusCode ovksSortRadixAscend_32s_I_L(int32_t* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<int32_t, false, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_32s_I_L(int32_t* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<int32_t, true, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixAscend_32f_I_L(float* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<float, false, I64>(srcDst, len, pBuffer); }
OVK_API StatusCode ovksSortRadixDescend_32f_I_L(float* srcDst, int64_t len, uint8_t* pBuffer) { return radixSort<float, true, I64>(srcDst, len, pBuffer); }

// Sizes the int-length index sorts. The stride does not enter, because the buffer holds positions
// and tables but no copy of the keys.
OVK_API StatusCode ovksSortRadixIndexGetBufferSize(int len, DataTypeCode type, int* pSize) { return size32(len, type, pSize, indexRule); }
OVK_API StatusCode ovksSortRadixIndexGetBufferSize_L(int64_t len, DataTypeCode type, int64_t* pSize) { return size64(len, type, pSize, indexRuleL); }
// P is deduced as int from the destination and length; the listed I32 is the counter type. Sorting
// {30, 10, 20} ascending writes {1, 2, 0}.
OVK_API StatusCode ovksSortRadixIndexAscend_8u(const uint8_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint8_t, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
// Descending order complements the keys instead of reversing the output, so equal elements still
// appear in increasing position: {5, 7, 5} gives {1, 0, 2}.
OVK_API StatusCode ovksSortRadixIndexDescend_8u(const uint8_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint8_t, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_16u(const uint16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint16_t, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_16u(const uint16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint16_t, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_16s(const int16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<int16_t, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_16s(const int16_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<int16_t, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_32u(const uint32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint32_t, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_32u(const uint32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint32_t, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_32s(const int32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<int32_t, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_32s(const int32_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<int32_t, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
// Floats rank as in the in-place sort, so 0.0 and -0.0 are not ties here: -0.0 comes first even
// when it stands later in the source.
OVK_API StatusCode ovksSortRadixIndexAscend_32f(const float* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<float, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_32f(const float* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<float, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_64u(const uint64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint64_t, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_64u(const uint64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<uint64_t, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_64s(const int64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<int64_t, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_64s(const int64_t* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<int64_t, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_64f(const double* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<double, false, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_64f(const double* pSrc, int srcStride, int* pDstIndx, int len, uint8_t* pBuffer) { return radixIndex<double, true, I32>(pSrc, srcStride, pDstIndx, len, pBuffer); }
// Stride, positions and length are all 64-bit here, and so are the counters, which matches the
// rule in indexRuleL.
OVK_API StatusCode ovksSortRadixIndexAscend_64u_L(const uint64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer) { return radixIndex<uint64_t, false, I64>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_64u_L(const uint64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer) { return radixIndex<uint64_t, true, I64>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexAscend_64s_L(const int64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer) { return radixIndex<int64_t, false, I64>(pSrc, srcStride, pDstIndx, len, pBuffer); }
OVK_API StatusCode ovksSortRadixIndexDescend_64s_L(const int64_t* pSrc, int64_t srcStride, int64_t* pDstIndx, int64_t len, uint8_t* pBuffer) { return radixIndex<int64_t, true, I64>(pSrc, srcStride, pDstIndx, len, pBuffer); }

}  // extern "C"
