// Exact conversion of rows of 32-bit integer filter sums to 8u: the sum
// divided by the filter's integer divisor with the rounding of the record's
// mode, plus the offset, clamped to 0 ... 255.
#ifndef OVK_IMAGE_FILTER_CONVERT_SUMS_H
#define OVK_IMAGE_FILTER_CONVERT_SUMS_H

#include <cstdint>

namespace ovk::image::filter {

// divisorClass 0: the divisor is 1; 1: a power of two 2^shift (shift >= 1);
// 2: any other divisor, *divisor as a float. roundMode 0 toward zero, 1
// nearest-even, any other value nearest with ties up. Any other class writes
// nothing; so does len <= 0. Class 2 rounds through the calling thread's SIMD
// rounding control (the float of the sum, the product with the reciprocal,
// and for mode 1 with an odd divisor the product's conversion).
void ownFilterBorderConvert32s_8u(const std::int32_t* sums, int len, std::uint8_t* dst, const float* divisor, int shift,
                                  int roundMode, int offset, int divisorClass);

}  // namespace ovk::image::filter

#endif
