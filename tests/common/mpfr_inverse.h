// The normal distribution function, the inverse error functions and the
// normal quantile for the vector-math tests, in the MpfrUnary shape; the
// inverses are Newton iterations on MPFR's erf and erfc.
#ifndef OVK_TESTS_COMMON_MPFR_INVERSE_H
#define OVK_TESTS_COMMON_MPFR_INVERSE_H

#include <mpfr.h>

namespace ovktest {

// erfinv(x) on [-1, 1]: +-1 give +-inf, |x| > 1 and NaN give NaN.
int mpfrErfInv(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd);
// erfcinv(x) on [0, 2]: 0 gives +inf, 2 gives -inf, outside NaN.
int mpfrErfcInv(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd);
// The standard normal distribution function erfc(-x/sqrt(2))/2.
int mpfrCdfNorm(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd);
// The normal quantile -sqrt(2) erfcinv(2p) on [0, 1].
int mpfrCdfNormInv(mpfr_ptr rop, mpfr_srcptr p, mpfr_rnd_t rnd);

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_MPFR_INVERSE_H
