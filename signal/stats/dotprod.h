// Dot-product kernels (no checks; the length is at least 1).
#ifndef OVK_SIGNAL_STATS_DOTPROD_H
#define OVK_SIGNAL_STATS_DOTPROD_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk {

float ownsDotProd_32f(const float* a, const float* b, int64_t len);
double ownsDotProd_32f64f(const float* a, const float* b, int64_t len);
double ownsDotProd_64f(const double* a, const double* b, int64_t len);
void ownsDotProd_32fc(const Complex32f* a, const Complex32f* b, int64_t len, Complex32f* out);
void ownsDotProd_32f32fc(const float* a, const Complex32f* b, int64_t len, Complex32f* out);
void ownsDotProd_32fc64fc(const Complex32f* a, const Complex32f* b, int64_t len, Complex64f* out);
void ownsDotProd_32f32fc64fc(const float* a, const Complex32f* b, int64_t len, Complex64f* out);
void ownsDotProd_64fc(const Complex64f* a, const Complex64f* b, int64_t len, Complex64f* out);
void ownsDotProd_64f64fc(const double* a, const Complex64f* b, int64_t len, Complex64f* out);

int64_t DotProd_16s64s(const int16_t* a, const int16_t* b, int len);
void DotProd_16sc64sc(const Complex16s* a, const Complex16s* b, int len, Complex64s* out);
void DotProd_16s16sc64sc(const int16_t* a, const Complex16s* b, int len, Complex64s* out);
// An exact sum times 2^-sf (sf capped to [-31, 31]), rounded half to even and
// saturated to int32.
int32_t ownsDotProd_scaleExact(int64_t s, int sf);

// Double sums of products scaled by *mul and rounded to int32 under the
// rounding mode in force (the entries force round-to-nearest around them).
int32_t ownsDotProd_32s_M7(const int32_t* a, const int32_t* b, int len, const double* mul);
int32_t ownsDotProd_16s32s32s_M7(const int16_t* a, const int32_t* b, int len, const double* mul);

}  // namespace ovk

#endif  // OVK_SIGNAL_STATS_DOTPROD_H
