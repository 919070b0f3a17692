// The normal distribution function, the inverse error functions and the
// normal quantile for the vector-math tests, in the MpfrUnary shape; the
// inverses are Newton iterations on MPFR's erf and erfc.
#ifndef OVK_TESTS_COMMON_MPFR_INVERSE_H
#define OVK_TESTS_COMMON_MPFR_INVERSE_H

#include <mpfr.h>

#include <cstdint>
#include <cstring>
#include <map>

namespace ovktest {

// erfinv(x) on [-1, 1]: +-1 give +-inf, |x| > 1 and NaN give NaN.
int mpfrErfInv(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd);
// erfcinv(x) on [0, 2]: 0 gives +inf, 2 gives -inf, outside NaN.
int mpfrErfcInv(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd);
// The standard normal distribution function erfc(-x/sqrt(2))/2.
int mpfrCdfNorm(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd);
// The normal quantile -sqrt(2) erfcinv(2p) on [0, 1].
int mpfrCdfNormInv(mpfr_ptr rop, mpfr_srcptr p, mpfr_rnd_t rnd);

// A slow reference evaluated once per point (at 320 bits) however many
// exports are checked against it; the point is an exact double.
struct MpValue {
  mpfr_t v;
  MpValue() { mpfr_init2(v, 320); }
  ~MpValue() { mpfr_clear(v); }
  MpValue(const MpValue&) = delete;
  MpValue& operator=(const MpValue&) = delete;
};

template <int (*F)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)>
int memoized(mpfr_ptr rop, mpfr_srcptr x, mpfr_rnd_t rnd) {
  static std::map<std::uint64_t, MpValue> memo;
  const double xd = mpfr_get_d(x, MPFR_RNDN);
  std::uint64_t key;
  std::memcpy(&key, &xd, sizeof key);
  const auto [it, fresh] = memo.try_emplace(key);
  if (fresh) F(it->second.v, x, MPFR_RNDN);
  return mpfr_set(rop, it->second.v, rnd);
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_MPFR_INVERSE_H
