// Division kernels behind the float, complex and integer Div and DivCRev
// entries and the 16-bit constant divisions. No kernel checks anything:
// pointers are valid, len >= 1, constants are nonzero and scale factors lie
// inside the range named at each kernel (the entries settle the others).
// Kernels with divisors in the data return nonzero when one was zero; every
// element is written either way. Divisions round in the caller's current
// mode and integer results are converted with it; no kernel changes the
// control register. A destination may equal a source.
#ifndef OVK_SIGNAL_ARITH_DIV_KERNELS_H
#define OVK_SIGNAL_ARITH_DIV_KERNELS_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk {

// b[k] / a[k]. A zero divisor gives infinity signed by both operands, or
// the NaN 0x7FBFFFFF (single) / 0x7FF7FFFFFFFFFFFF (double) for a zero or
// NaN dividend; no division by zero is executed.
int ownovksDiv_32f(const float* a, const float* b, float* d, int len);
int ownovksDiv_64f(const double* a, const double* b, double* d, int len);

// b[k] / a[k] by m = |a|^2: single precision through the 12-bit reciprocal
// estimate of m and one Newton step, double precision with one division per
// pair of elements. m = 0 gives NaN parts and the report.
int ownovksDiv_32fc(const Complex32f* a, const Complex32f* b, Complex32f* d, int len);
int ownovksDiv_64fc(const Complex64f* a, const Complex64f* b, Complex64f* d, int len);

// *val / s[k] through the reciprocal estimate, grouped at the destination's
// 16-byte boundaries; a zero element gives the infinity of val's sign (NaN
// for a zero or NaN val).
int ownovksDivCRev_32f(const float* s, const float* val, float* d, int len);

// Integer quotients n * 2^-sf / d in double precision, saturated; a zero
// divisor gives the bound of the dividend's sign (0 for 0). The 32-bit form
// takes single-precision quotients where a test proves the same integer.
int ownovksDiv_32s(const std::int32_t* a, const std::int32_t* b, std::int32_t* d, int len, int sf);      // sf -62..32
int ownovksDiv_32s16s(const std::int16_t* a, const std::int32_t* b, std::int16_t* d, int len, int sf);   // sf -29..31
int ownovksDiv_16sc(const Complex16s* a, const Complex16s* b, Complex16s* d, int len, int sf);           // sf -32..32
void ownovksDivC_16s(const std::int16_t* s, std::int16_t val, std::int16_t* d, int len, int sf);        // sf -30..15
void ownovksDivC_16sc(const Complex16s* s, Complex16s val, Complex16s* d, int len, int sf);             // sf -16..15
// val / s[k] in single precision (val != 0); a zero element gives 65535.
int ownovksDivCRev_16u(const std::uint16_t* s, std::uint16_t val, std::uint16_t* d, int len);

}  // namespace ovk

#endif  // OVK_SIGNAL_ARITH_DIV_KERNELS_H
