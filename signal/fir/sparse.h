// Sparse FIR sums shared with the sparse IIR filter.
#ifndef OVK_SIGNAL_FIR_SPARSE_H
#define OVK_SIGNAL_FIR_SPARSE_H

#include <cstdint>

namespace ovk::fir {

// dst[i] += taps[k] * src[positions[k] + i] for every tap k in turn and every
// i < len (the product rounded, then the sum); nothing for nzCount < 1.
void ownFIRSparse_32f(const float* taps, const int32_t* positions, const float* src, float* dst, int32_t nzCount,
                      int32_t len);

}  // namespace ovk::fir

#endif  // OVK_SIGNAL_FIR_SPARSE_H
