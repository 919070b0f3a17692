// Conversions of rows of exact 32-bit integer filter sums to 8u and 16s
// pixels, for the integer-tap paths of the general filter (and the integer
// convolution kernels). Every one works element by element, reads n sums
// and writes n pixels; neither pointer needs any alignment; n <= 0 writes
// nothing.
//
// Roundings marked "current" follow the calling thread's SIMD rounding
// control, which these functions never change: the callers set it where the
// rounding mode of the record must reach the result.
#ifndef OVK_IMAGE_FILTER_INT_CONVERT_H
#define OVK_IMAGE_FILTER_INT_CONVERT_H

#include <cstdint>

namespace ovk::image::filter {

// shift > 0: the sum divided by 2^shift, halves to even, exact; shift 0: the
// single-precision product sum * factor converted to an integer (each step
// current). Then plus offset (32-bit) and clamped to 0..255.
void ownAConvertOffset32s_8u(const std::int32_t* sums, int n, std::uint8_t* dst, const float* factor, int shift,
                             int offset);

// ownAConvertOffset32s_8u with no offset.
void ownAConvert32s_8u(const std::int32_t* sums, int n, std::uint8_t* dst, const float* factor, int shift);

// The same quotient as ownAConvertOffset32s_8u, saturated to 16s.
void ownAConvert32s_16s(const std::int32_t* sums, int n, std::int16_t* dst, const float* factor, int shift);

// Double-precision quotient: sum * value when multiply is non-zero, else
// sum / value (current rounding); mode 2 adds 0.5 to the magnitude (current
// rounding), truncates and restores the sign, other modes convert with the
// current rounding. Saturated to 16s.
void ownAConvert_Round32s_16s(const std::int32_t* sums, int n, std::int16_t* dst, const float* value, int multiply,
                              int mode);

// Fused conversion: r = 1 / (float)divisor, w = fma(float(sum), r, (float)offset),
// converted to an integer and clamped to 0..255, every rounding current: the
// offset enters before the rounding.
void convertFused32s_8u(const std::int32_t* sums, int n, std::uint8_t* dst, int divisor, int offset);

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_INT_CONVERT_H
