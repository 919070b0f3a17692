// TopK: a caller-held list of the largest elements seen so far, in
// descending order with their indices, merged with one source piece per
// call. The direct method selects the piece's largest values (NaN never, +0
// and -0 as one value) and merges them behind equal list entries; the radix
// method sorts the list's entries and the piece together by the descending
// key order (NaNs by sign at the ends, +0 above -0).
#include <cfloat>
#include <cmath>
#include <cstring>

#include "ovks.h"
#include "signal/stats/radix.h"

#include <hwy/highway.h>

namespace ovk {
namespace {

using radix::ld;
using radix::st;
namespace hn = hwy::HWY_NAMESPACE;

template <class T>
T placeholder() {
  if constexpr (std::is_floating_point_v<T>)
    return -FLT_MAX;
  else
    return INT32_MIN;
}

template <class T>
StatusCode topKInit(T* values, std::int64_t* indices, std::int64_t len) {
  if (values == nullptr || indices == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  for (std::int64_t i = 0; i < len; ++i) {
    values[i] = placeholder<T>();
    indices[i] = -1;
  }
  return StatusOk;
}

StatusCode topKSize(std::int64_t srcLen, std::int64_t listLen, DataTypeCode type, AlgorithmHint mode,
                    std::int64_t* pSize) {
  if (srcLen < 1) return StatusBadSize;
  if (pSize == nullptr) return StatusNullPointer;
  if (listLen < 1) return StatusBadSize;
  if (type != Type32f && type != Type32s) return StatusBadDataType;
  if (static_cast<std::uint32_t>(mode) > 2) return StatusBadArgument;
  const std::int64_t k = srcLen < listLen ? srcLen : listLen;
  *pSize = mode == HintAccurate ? 24 * k + 20480 + 24 * srcLen : 24 * k + 768;
  return StatusOk;
}

// One source element of the direct method: kept, in place behind every
// kept value not below it, when it is not NaN and the list is not full or it
// is above the least kept value.
template <class T>
void considerDirect(const std::uint8_t* src, std::int64_t base, std::int64_t stride, std::int64_t p,
                    std::uint8_t* newV, std::uint8_t* newI, std::int64_t k, std::int64_t& count) {
  const T v = ld<T>(src + p * stride, 0);
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(v)) return;
  }
  if (count == k && !(v > ld<T>(newV, k - 1))) return;
  // After every kept value not below v.
  std::int64_t lo = 0, hi = count;
  while (lo < hi) {
    const std::int64_t mid = (lo + hi) / 2;
    if (ld<T>(newV, mid) >= v)
      lo = mid + 1;
    else
      hi = mid;
  }
  const std::int64_t keep = count < k ? count : k - 1;
  std::memmove(newV + 4 * (lo + 1), newV + 4 * lo, static_cast<std::size_t>(4 * (keep - lo)));
  std::memmove(newI + 8 * (lo + 1), newI + 8 * lo, static_cast<std::size_t>(8 * (keep - lo)));
  st<T>(newV, lo, v);
  st<std::int64_t>(newI, lo, base + p);
  count = keep + 1;
}

// Direct method: the piece's K largest non-NaN values, ties in position
// order, kept sorted in the buffer, then merged into the list.
template <class T>
void direct(const std::uint8_t* src, std::int64_t base, std::int64_t stride, std::int64_t n, T* values,
            std::int64_t* indices, std::int64_t k, std::uint8_t* buf) {
  std::uint8_t* newV = buf;
  std::uint8_t* newI = buf + 4 * k;
  std::uint8_t* oldV = buf + 12 * k;
  std::uint8_t* oldI = buf + 16 * k;
  std::int64_t count = 0;
  // Once k values are kept, the least kept value only rises, so an element
  // of a contiguous block of 32 that is not above it at the block's start (NaN
  // never is) changes nothing: one vector test per block finds the few that
  // are, and only those go through the element step, in position order.
  const hn::FixedTag<T, 8> d;
  constexpr std::int64_t kBlock = 32;
  const bool contiguous = stride == static_cast<std::int64_t>(sizeof(T));
  for (std::int64_t b = 0; b < n; b += kBlock) {
    const std::int64_t e = n - b < kBlock ? n : b + kBlock;
    if (contiguous && count == k && e - b == kBlock) {
      const auto thr = hn::Set(d, ld<T>(newV, k - 1));
      const T* at = reinterpret_cast<const T*>(src + b * stride);
      std::uint8_t bits[4];
      for (int q = 0; q < 4; ++q) hn::StoreMaskBits(d, hn::Gt(hn::LoadU(d, at + 8 * q), thr), bits + q);
      std::uint32_t above;
      std::memcpy(&above, bits, sizeof above);
      for (; above != 0; above &= above - 1)
        considerDirect<T>(src, base, stride, b + __builtin_ctz(above), newV, newI, k, count);
      continue;
    }
    for (std::int64_t p = b; p < e; ++p) considerDirect<T>(src, base, stride, p, newV, newI, k, count);
  }
  std::memcpy(oldV, values, static_cast<std::size_t>(4 * k));
  std::memcpy(oldI, indices, static_cast<std::size_t>(8 * k));
  std::int64_t a = 0, b = 0;
  for (std::int64_t j = 0; j < k; ++j) {
    if (a < count && ld<T>(newV, a) > ld<T>(oldV, b)) {
      values[j] = ld<T>(newV, a);
      indices[j] = ld<std::int64_t>(newI, a);
      ++a;
    } else {
      values[j] = ld<T>(oldV, b);
      indices[j] = ld<std::int64_t>(oldI, b);
      ++b;
    }
  }
}

// Radix method: the K list entries then the n source elements, stably
// sorted by descending key in three passes (11, 11 and 10 bits).
template <class T>
void byRadix(const std::uint8_t* src, std::int64_t base, std::int64_t stride, std::int64_t n, T* values,
             std::int64_t* indices, std::int64_t k, std::uint8_t* buf) {
  using M = radix::KeyMap<T, true>;
  const std::int64_t total = k + n;
  std::uint8_t* keys = buf;
  std::uint8_t* idx = buf + 4 * total;
  std::uint8_t* counters = buf + 12 * total;
  std::uint8_t* tmpKeys = counters + 20480;
  std::uint8_t* tmpIdx = buf + 16 * total + 20480;
  std::memcpy(keys, values, static_cast<std::size_t>(4 * k));
  std::memcpy(idx, indices, static_cast<std::size_t>(8 * k));
  for (std::int64_t p = 0; p < n; ++p) {
    st<T>(keys, k + p, ld<T>(src + p * stride, 0));
    st<std::int64_t>(idx, k + p, base + p);
  }
  constexpr int kShift[3] = {0, 11, 22};
  constexpr std::uint32_t kMask[3] = {2047, 2047, 1023};
  std::uint8_t* table[3] = {counters, counters + 8192, counters + 16384};
  std::memset(counters, 0, 20480);
  for (std::int64_t i = 0; i < total; ++i) {
    const std::uint32_t key = M::key(ld<T>(keys, i));
    st<std::uint32_t>(keys, i, key);
    for (int t = 0; t < 3; ++t) {
      const std::uint32_t d = (key >> kShift[t]) & kMask[t];
      st<std::int32_t>(table[t], d, ld<std::int32_t>(table[t], d) + 1);
    }
  }
  for (int t = 0; t < 3; ++t) {
    std::int32_t run = -1;
    for (std::uint32_t d = 0; d <= kMask[t]; ++d) {
      const std::int32_t c = ld<std::int32_t>(table[t], d);
      st<std::int32_t>(table[t], d, run);
      run += c;
    }
  }
  std::uint8_t* fromK = keys;
  std::uint8_t* fromI = idx;
  std::uint8_t* toK = tmpKeys;
  std::uint8_t* toI = tmpIdx;
  for (int t = 0; t < 3; ++t) {
    for (std::int64_t i = 0; i < total; ++i) {
      const std::uint32_t key = ld<std::uint32_t>(fromK, i);
      const std::uint32_t d = (key >> kShift[t]) & kMask[t];
      const std::int32_t pos = ld<std::int32_t>(table[t], d) + 1;
      st<std::int32_t>(table[t], d, pos);
      st<std::uint32_t>(toK, pos, key);
      st<std::int64_t>(toI, pos, ld<std::int64_t>(fromI, i));
    }
    std::swap(fromK, toK);
    std::swap(fromI, toI);
  }
  for (std::int64_t j = 0; j < k; ++j) {
    values[j] = M::value(ld<std::uint32_t>(fromK, j));
    indices[j] = ld<std::int64_t>(fromI, j);
  }
}

template <class T>
StatusCode topK(const T* pSrc, std::int64_t base, std::int64_t stride, std::int64_t n, T* values,
                std::int64_t* indices, std::int64_t listLen, AlgorithmHint mode, std::uint8_t* buf) {
  if (pSrc == nullptr || values == nullptr || indices == nullptr || buf == nullptr) return StatusNullPointer;
  if (listLen < 1 || stride < 1 || n < 1) return StatusBadSize;
  if (static_cast<std::uint32_t>(mode) > 2) return StatusBadArgument;
  const std::int64_t k = listLen < n ? listLen : n;
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  if (mode == HintAccurate)
    byRadix(src, base, stride, n, values, indices, k, buf);
  else
    direct(src, base, stride, n, values, indices, k, buf);
  return StatusOk;
}

}  // namespace
}  // namespace ovk

using namespace ovk;

extern "C" {

OVK_API StatusCode ovksTopKInit_32s(int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen) { return topKInit(pDstValue, pDstIndex, dstLen); }
OVK_API StatusCode ovksTopKInit_32f(float* pDstValue, int64_t* pDstIndex, int64_t dstLen) { return topKInit(pDstValue, pDstIndex, dstLen); }
OVK_API StatusCode ovksTopKGetBufferSize(int64_t srcLen, int64_t dstLen, DataTypeCode type, AlgorithmHint mode, int64_t* pBufSize) { return topKSize(srcLen, dstLen, type, mode, pBufSize); }
OVK_API StatusCode ovksTopK_32s(const int32_t* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen, int32_t* pDstValue, int64_t* pDstIndex, int64_t dstLen, AlgorithmHint mode, uint8_t* pBuffer) { return topK(pSrc, srcIndex, srcStride, srcLen, pDstValue, pDstIndex, dstLen, mode, pBuffer); }
OVK_API StatusCode ovksTopK_32f(const float* pSrc, int64_t srcIndex, int64_t srcStride, int64_t srcLen, float* pDstValue, int64_t* pDstIndex, int64_t dstLen, AlgorithmHint mode, uint8_t* pBuffer) { return topK(pSrc, srcIndex, srcStride, srcLen, pDstValue, pDstIndex, dstLen, mode, pBuffer); }

}  // extern "C"
