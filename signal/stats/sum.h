// Sums of one vector: float kernels with fixed accumulation orders, exact
// integer sums and their scaling. Shared with the means, whose results depend
// on the same orders.
#ifndef OVK_SIGNAL_STATS_SUM_H
#define OVK_SIGNAL_STATS_SUM_H

#include <cstdint>
#include <cstring>

#include "ovktypes.h"

namespace ovk {

// Float kernels: the length is at least 1. The 32f forms return a double
// holding the sum already rounded to float; the complex forms write both
// double sums unrounded.
double ownovksSum_32f_L_Accur(const float* x, int64_t len);
double ownovksSum_32f_L_Fast(const float* x, int64_t len);
double ownovksSum_32f_L(const float* x, int64_t len, AlgorithmHint hint);
void ownovksSum_32fc_L_Accur(const Complex32f* x, int64_t len, Complex64f* out);
void ownovksSum_32fc_L_Fast(const Complex32f* x, int64_t len, Complex64f* out);
void ownovksSum_32fc_L(const Complex32f* x, int64_t len, Complex64f* out, AlgorithmHint hint);
double ownovksSum_64f_L(const double* x, int64_t len);
void ownovksSum_64fc_L(const Complex64f* x, int64_t len, Complex64f* out);

// Checked float sums storing the result in the element type.
StatusCode ownsSumCommon_32f_L(const float* x, int64_t len, float* sum, AlgorithmHint hint);
StatusCode ownsSumCommon_32fc_L(const Complex32f* x, int64_t len, Complex32f* sum, AlgorithmHint hint);
StatusCode ownsSumCommon_64f_L(const double* x, int64_t len, double* sum);
StatusCode ownsSumCommon_64fc_L(const Complex64f* x, int64_t len, Complex64f* sum);

// 2^-sf built from its exponent field: 0 above the smallest normal power,
// +infinity above the largest.
inline double ownScaleFactor(int sf) {
  const int64_t biased = 1023 - static_cast<int64_t>(sf);
  const uint64_t bits = static_cast<uint64_t>(biased < 0 ? 0 : biased > 2047 ? 2047 : biased) << 52;
  double f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Exact 16-bit sums (every value below 2^47 in magnitude, so exact in double).
void ownovksSum_16s64f(const int16_t* x, double* out, int len);
void ownovksSum_16sc64fc(const Complex16s* x, Complex64f* out, int len);

// Scaling of one exact sum by 2^-sf in double, saturated to int32 and
// converted with the rounding mode in force.
int32_t ownovksSum_16s32s_ASM(const double* s, int sf);
void ownovksSum_16sc32sc_ASM(const double* s, Complex32s* out, int sf);
int32_t ownovksSum_16s32s_Sfs(const int16_t* x, int len, int sf);
void ownovksSum_16sc32sc_Sfs(const Complex16s* x, int len, Complex32s* out, int sf);

// Exact 64-bit sum of 32-bit integers, rounded half to even by 2^-sf and
// saturated.
int32_t ownsSum_32s_Sfs(const int32_t* x, int len, int sf);

}  // namespace ovk

#endif  // OVK_SIGNAL_STATS_SUM_H
