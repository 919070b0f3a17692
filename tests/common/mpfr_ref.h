// High-precision references for the vector-math tests, through MPFR.
#ifndef OVK_TESTS_COMMON_MPFR_REF_H
#define OVK_TESTS_COMMON_MPFR_REF_H

#include <mpfr.h>

namespace ovktest {

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

constexpr mpfr_prec_t kRefPrecision = 256;

// Error of `got` against the exact value, in units of the last place of the
// result type at the exact value (denormal spacing below the normal range).
// Both infinite or both NaN with equal class count as 0; a finite result for
// an infinite exact value (or the reverse) counts as infinity.
double ulpError(mpfr_srcptr exact, float got);
double ulpError(mpfr_srcptr exact, double got);

// f(x) (or f(x, y)) at the reference precision, and its error in ulps.
double ulpErrorUnary(MpfrUnary f, float x, float got);
double ulpErrorUnary(MpfrUnary f, double x, double got);
double ulpErrorBinary(MpfrBinary f, float x, float y, float got);
double ulpErrorBinary(MpfrBinary f, double x, double y, double got);

// f(x) correctly rounded to nearest in the type.
float roundedUnary(MpfrUnary f, float x);
double roundedUnary(MpfrUnary f, double x);

// Relative error |got - exact| / |exact| (0 when both are equal, infinity for
// a zero exact value with a nonzero result).
double relativeErrorUnary(MpfrUnary f, double x, double got);

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_MPFR_REF_H
