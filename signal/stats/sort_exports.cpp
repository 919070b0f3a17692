// Comparison-sort entries: in place, ascending or descending. The 32-bit-length
// float forms sign-extend their length and run the 64-bit-length sort.
#include "ovks.h"
#include "signal/stats/radix.h"
#include "signal/stats/fast_sort.h"
#include "signal/stats/sort.h"
#include "signal/stats/vector_sort.h"

#include <cstring>

#include <type_traits>

namespace ovk {
namespace {

// Keys whose equal elements are indistinguishable: the vector sort for
// 32-bit keys, and for 64-bit keys up to 8192 of them; past that, four lanes
// a vector partition no faster than the branch-free scalar quicksort runs.
template <bool kDescend, class T>
void valueSort(T* x, int64_t len) {
  if constexpr (sizeof(T) < 4) {
    sort::fastSort<kDescend>(x, len);
  } else {
    if (sizeof(T) == 8 && len > 8192)
      sort::fastSort<kDescend>(x, len);
    else
      sort::vectorSort<kDescend>(x, len);
  }
}

template <bool kDescend, class T>
StatusCode sortInteger(T* x, int len) {
  if (x == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (len == 1) return StatusOk;
  // Equal integers are identical, so the order of the moves does not show.
  valueSort<kDescend>(x, len);
  return StatusOk;
}

// Bytes of 128 or more are counted and rewritten in linear time.
template <bool kDescend>
StatusCode sort8u(uint8_t* x, int len) {
  if (x == nullptr || len < 128) return sortInteger<kDescend>(x, len);
  uint32_t count[256];
  radix::sortBytes<kDescend>(x, len, reinterpret_cast<std::uint8_t*>(count));
  return StatusOk;
}

// True when x holds a NaN or both +0 and -0. The bit patterns are tested
// as integers: a NaN's magnitude bits exceed the infinity's.
template <class T>
bool hasUnorderedKeys(const T* x, int64_t len) {
  namespace hn = hwy::HWY_NAMESPACE;
  using U = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
  using I = std::make_signed_t<U>;
  constexpr U kSign = U(1) << (8 * sizeof(T) - 1);
  constexpr U kInf = sizeof(T) == 4 ? U(0x7F800000u) : U(0x7FF0000000000000ull);
  const hn::FixedTag<I, 32 / sizeof(T)> d;
  constexpr int64_t N = static_cast<int64_t>(hn::MaxLanes(d));
  const auto sign = hn::Set(d, I(kSign)), mag = hn::Set(d, I(~kSign)), inf = hn::Set(d, I(kInf));
  auto nan = hn::Zero(d), pos = nan, neg = nan;
  const auto* bytes = reinterpret_cast<const unsigned char*>(x);
  int64_t i = 0;
  for (; len - i >= N; i += N) {
    const auto b = hn::LoadU(d, reinterpret_cast<const I*>(bytes + i * sizeof(T)));
    nan = hn::Or(nan, hn::VecFromMask(d, hn::Gt(hn::And(b, mag), inf)));
    pos = hn::Or(pos, hn::VecFromMask(d, hn::Eq(b, hn::Zero(d))));
    neg = hn::Or(neg, hn::VecFromMask(d, hn::Eq(b, sign)));
  }
  bool n = !hn::AllFalse(d, hn::MaskFromVec(nan));
  bool p = !hn::AllFalse(d, hn::MaskFromVec(pos));
  bool m = !hn::AllFalse(d, hn::MaskFromVec(neg));
  for (; i < len; ++i) {
    U b;
    std::memcpy(&b, bytes + i * sizeof(T), sizeof b);
    n |= (b & ~kSign) > kInf;
    p |= b == 0;
    m |= b == kSign;
  }
  return n || (p && m);
}

// 64 pending ranges cover every 64-bit length.
template <bool kDescend, class T>
StatusCode sortFloatL(T* x, int64_t len) {
  if (x == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (len == 1) return StatusOk;
  // Where NaN or zeros of both signs are present, the documented exchange
  // order decides where they end; otherwise equal keys are identical and
  // any ordering gives the same bits.
  if (hasUnorderedKeys(x, len))
    sort::quickSort<kDescend, true, 64>(sort::Keys<T>{x}, len);
  else
    valueSort<kDescend>(x, len);
  return StatusOk;
}

// Index sorts: the value sorts' frame with every exchange applied to the
// position vector too; 8u keys take the integer scheme at every length.
template <bool kDescend, class T>
StatusCode sortIndex(T* x, int* idx, int len) {
  if (x == nullptr || idx == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  sort::indexSort<kDescend, std::is_floating_point_v<T>>(x, idx, len);
  return StatusOk;
}

}  // namespace

StatusCode ownsSortAscend_32f_I_L(float* x, int64_t len) { return sortFloatL<false>(x, len); }
StatusCode ownsSortDescend_32f_I_L(float* x, int64_t len) { return sortFloatL<true>(x, len); }
StatusCode ownsSortAscend_64f_I_L(double* x, int64_t len) { return sortFloatL<false>(x, len); }
StatusCode ownsSortDescend_64f_I_L(double* x, int64_t len) { return sortFloatL<true>(x, len); }

}  // namespace ovk

using namespace ovk;

extern "C" {

OVK_API StatusCode ovksSortAscend_8u_I(uint8_t* srcDst, int len) { return sort8u<false>(srcDst, len); }
OVK_API StatusCode ovksSortDescend_8u_I(uint8_t* srcDst, int len) { return sort8u<true>(srcDst, len); }
OVK_API StatusCode ovksSortAscend_16u_I(uint16_t* srcDst, int len) { return sortInteger<false>(srcDst, len); }
OVK_API StatusCode ovksSortDescend_16u_I(uint16_t* srcDst, int len) { return sortInteger<true>(srcDst, len); }
OVK_API StatusCode ovksSortAscend_16s_I(int16_t* srcDst, int len) { return sortInteger<false>(srcDst, len); }
OVK_API StatusCode ovksSortDescend_16s_I(int16_t* srcDst, int len) { return sortInteger<true>(srcDst, len); }
OVK_API StatusCode ovksSortAscend_32s_I(int32_t* srcDst, int len) { return sortInteger<false>(srcDst, len); }
OVK_API StatusCode ovksSortDescend_32s_I(int32_t* srcDst, int len) { return sortInteger<true>(srcDst, len); }
OVK_API StatusCode ovksSortAscend_32f_I(float* srcDst, int len) { return ownsSortAscend_32f_I_L(srcDst, len); }
OVK_API StatusCode ovksSortDescend_32f_I(float* srcDst, int len) { return ownsSortDescend_32f_I_L(srcDst, len); }
OVK_API StatusCode ovksSortAscend_32f_I_L(float* srcDst, int64_t len) { return ownsSortAscend_32f_I_L(srcDst, len); }
OVK_API StatusCode ovksSortDescend_32f_I_L(float* srcDst, int64_t len) { return ownsSortDescend_32f_I_L(srcDst, len); }
OVK_API StatusCode ovksSortAscend_64f_I(double* srcDst, int len) { return ownsSortAscend_64f_I_L(srcDst, len); }
OVK_API StatusCode ovksSortDescend_64f_I(double* srcDst, int len) { return ownsSortDescend_64f_I_L(srcDst, len); }
OVK_API StatusCode ovksSortAscend_64f_I_L(double* srcDst, int64_t len) { return ownsSortAscend_64f_I_L(srcDst, len); }
OVK_API StatusCode ovksSortDescend_64f_I_L(double* srcDst, int64_t len) { return ownsSortDescend_64f_I_L(srcDst, len); }

OVK_API StatusCode ovksSortIndexAscend_8u_I(uint8_t* srcDst, int* dstIdx, int len) { return sortIndex<false>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexDescend_8u_I(uint8_t* srcDst, int* dstIdx, int len) { return sortIndex<true>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexAscend_16u_I(uint16_t* srcDst, int* dstIdx, int len) { return sortIndex<false>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexDescend_16u_I(uint16_t* srcDst, int* dstIdx, int len) { return sortIndex<true>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexAscend_16s_I(int16_t* srcDst, int* dstIdx, int len) { return sortIndex<false>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexDescend_16s_I(int16_t* srcDst, int* dstIdx, int len) { return sortIndex<true>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexAscend_32s_I(int32_t* srcDst, int* dstIdx, int len) { return sortIndex<false>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexDescend_32s_I(int32_t* srcDst, int* dstIdx, int len) { return sortIndex<true>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexAscend_32f_I(float* srcDst, int* dstIdx, int len) { return sortIndex<false>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexDescend_32f_I(float* srcDst, int* dstIdx, int len) { return sortIndex<true>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexAscend_64f_I(double* srcDst, int* dstIdx, int len) { return sortIndex<false>(srcDst, dstIdx, len); }
OVK_API StatusCode ovksSortIndexDescend_64f_I(double* srcDst, int* dstIdx, int len) { return sortIndex<true>(srcDst, dstIdx, len); }

}  // extern "C"
