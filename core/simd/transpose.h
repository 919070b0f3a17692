// In-register transpose of four vectors of four lanes: lane r of out[j] is
// lane j of in[r]. For 256-bit vectors of 64-bit lanes (four doubles, or four
// complex floats moved whole); the lanes only move, so any bits pass through.
#ifndef OVK_CORE_SIMD_TRANSPOSE_H
#define OVK_CORE_SIMD_TRANSPOSE_H

#include <hwy/highway.h>

namespace ovk::simd {

namespace hn = hwy::HWY_NAMESPACE;

template <class D>
HWY_INLINE void transpose4x4(D d, const hn::Vec<D> (&in)[4], hn::Vec<D> (&out)[4]) {
  const auto t0 = hn::InterleaveLower(d, in[0], in[1]), t1 = hn::InterleaveUpper(d, in[0], in[1]);
  const auto t2 = hn::InterleaveLower(d, in[2], in[3]), t3 = hn::InterleaveUpper(d, in[2], in[3]);
  out[0] = hn::ConcatLowerLower(d, t2, t0);
  out[1] = hn::ConcatLowerLower(d, t3, t1);
  out[2] = hn::ConcatUpperUpper(d, t2, t0);
  out[3] = hn::ConcatUpperUpper(d, t3, t1);
}

}  // namespace ovk::simd

#endif
