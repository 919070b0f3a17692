// Causal median filter: output i is the median of x[i - m + 1] .. x[i], the
// elements before x[0] coming from the input delay line (or copies of x[0]).
// An even mask length is reduced by one with StatusEvenMaskReduced.
#include <cstring>
#include <limits>
#include <type_traits>

#include "ovks.h"
#include "signal/stats/median.h"

namespace ovk::stats {
namespace {

// Validates the arguments of the running median and picks a kernel by window length. filterMedian
// makes the mask odd, writes the outgoing delay line if one is wanted, then runs a fixed network
// for windows up to 9 or the ordered window in the caller's buffer for longer ones. The delay line
// comes before the filtering because in-place calls overwrite the source. medianBufferSize gives
// the bytes for that buffer, so callers need it first. An even mask is reported through the
// status, but the work is still done.
template <class T>
using SmallKernel = void (*)(const T*, T*, int64_t, const T*);
// Indexed by (m - 3) / 2, so m = 3, 5, 7, 9 select entries 0 to 3.
template <class T>
constexpr SmallKernel<T> kSmallKernels[4] = {ownsMedianSmall<3, T>, ownsMedianSmall<5, T>, ownsMedianSmall<7, T>,
                                             ownsMedianSmall<9, T>};

// Output delay line: the last m - 1 elements of history + source, written
// from the source as it was on entry.
template <class T>
void writeDelay(const T* src, int64_t len, int64_t m, const T* hist, T* out) {
  // The number of old history elements that survive when the source is shorter than the delay
  // line. With m = 5 and len = 1, keep is 3: the output is hist[1], hist[2], hist[3], src[0].
  const int64_t keep = m - 1 - len;
  if (keep > 0) {
    if (hist != nullptr)
      std::memmove(out, hist + len, static_cast<std::size_t>(keep) * sizeof(T));
    else
      for (int64_t k = 0; k < keep; ++k) out[k] = src[0];
    std::memcpy(out + keep, src, static_cast<std::size_t>(len) * sizeof(T));
  } else {
    // The source alone fills the delay line: with m = 5 and len = 10 the output is src[6] to
    // src[9].
    std::memcpy(out, src + len - (m - 1), static_cast<std::size_t>(m - 1) * sizeof(T));
  }
}

template <class T>
StatusCode filterMedian(const T* src, T* dst, int len, int maskLen, const T* dlySrc, T* dlyDst, uint8_t* buf) {
  if (src == nullptr || dst == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (maskLen < 1) return StatusBadMaskSize;
  // The buffer is required for every mask length, even though only windows of 11 or more use it.
  if (buf == nullptr) return StatusNullPointer;
  const StatusCode st = (maskLen & 1) ? StatusOk : StatusEvenMaskReduced;
  const int64_t m = maskLen - ((maskLen & 1) ? 0 : 1);
  // A window of one element is the identity and needs no history, so both delay lines are ignored.
  // Mask lengths 1 and 2 end here, the latter with the even-mask status.
  if (m == 1) {
    if (src != dst) std::memmove(dst, src, static_cast<std::size_t>(len) * sizeof(T));
    return st;
  }
  if (m <= 9) {
    // The largest window on this path is 9, so 8 history elements are enough. Without an input
    // delay line they repeat src[0], which gives the kernels a full window from the first output
    // on.
    T hist[8];
    for (int64_t k = 0; k + 1 < m; ++k) hist[k] = dlySrc != nullptr ? dlySrc[k] : src[0];
    // Must precede the kernel: when dst is src, the kernel replaces the very elements that
    // writeDelay copies.
    if (dlyDst != nullptr) writeDelay<T>(src, len, m, hist, dlyDst);
    kSmallKernels<T>[(m - 3) / 2](src, dst, len, hist);
    return st;
  }
  if (dlyDst != nullptr) writeDelay<T>(src, len, m, dlySrc, dlyDst);
  ownsMedianSorted<T>(src, dst, len, m, dlySrc, buf);
  return st;
}

StatusCode medianBufferSize(int maskLen, DataTypeCode type, int* size) {
  if (size == nullptr) return StatusNullPointer;
  if (maskLen < 1) return StatusBadMaskSize;
  if (type != Type8u && type != Type16s && type != Type32s && type != Type32f && type != Type64f)
    return StatusBadDataType;
  const int64_t m = maskLen - ((maskLen & 1) ? 0 : 1);
  // The long-window kernel keeps two arrays of m keys, ordered and in arrival order, with keys of
  // at most 8 bytes. The size is the same for all types, so narrower ones get more than they use;
  // a mask of 12 becomes 11 and needs 176 bytes.
  const int64_t bytes = 16 * m;
  // The product is formed in 64 bits so that this test sees the true size. The largest window that
  // passes is 134217727.
  if (bytes > std::numeric_limits<int>::max()) return StatusNoRoom;
  *size = static_cast<int>(bytes);
  return (maskLen & 1) ? StatusOk : StatusEvenMaskReduced;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {

OVK_API StatusCode ovksFilterMedian_8u(const uint8_t* pSrc, uint8_t* pDst, int len, int maskLen, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrc, pDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_16s(const int16_t* pSrc, int16_t* pDst, int len, int maskLen, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrc, pDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_32s(const int32_t* pSrc, int32_t* pDst, int len, int maskLen, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrc, pDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_32f(const float* pSrc, float* pDst, int len, int maskLen, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrc, pDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_64f(const double* pSrc, double* pDst, int len, int maskLen, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrc, pDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
// The in-place forms pass one pointer as both source and destination and rely on the kernels
// reading each input before its position is written.
OVK_API StatusCode ovksFilterMedian_8u_I(uint8_t* pSrcDst, int len, int maskLen, const uint8_t* pDlySrc, uint8_t* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrcDst, pSrcDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_16s_I(int16_t* pSrcDst, int len, int maskLen, const int16_t* pDlySrc, int16_t* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrcDst, pSrcDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_32s_I(int32_t* pSrcDst, int len, int maskLen, const int32_t* pDlySrc, int32_t* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrcDst, pSrcDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_32f_I(float* pSrcDst, int len, int maskLen, const float* pDlySrc, float* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrcDst, pSrcDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedian_64f_I(double* pSrcDst, int len, int maskLen, const double* pDlySrc, double* pDlyDst, uint8_t* pBuffer) { return filterMedian(pSrcDst, pSrcDst, len, maskLen, pDlySrc, pDlyDst, pBuffer); }
OVK_API StatusCode ovksFilterMedianGetBufferSize(int maskLen, DataTypeCode type, int* pBufferSize) { return medianBufferSize(maskLen, type, pBufferSize); }

}  // extern "C"
