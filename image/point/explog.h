// Row operations of the exponential and logarithm of 8u and 16u images with a
// scale factor s, exact under one rule (M = 255 or 65535):
//
//   E(x, s) = min(M, floor(e^x 2^-s + 1/2)),
//   L(x, s) = min(M, floor(ln x 2^-s + 1/2)) for x >= 1, L(0, s) = 0.
//
// Both are monotonic in x, so an operation built once per image holds a
// small table of the values where the result moves and constants beyond:
// the exponential a window of 32 inputs from the last one that gives 0 (a
// result rises from 1/2 to beyond 65535 within 12 inputs), the logarithm a
// table of its first 64 inputs and the thresholds at which the result steps
// up after them. Table entries are evaluated in extended precision, far
// from every rounding boundary (e^x and ln x are never a half-integer
// times a power of two for x > 1), so any factor gives the rule, also where
// e^x overflows a double. The 16u logarithm at factors -14 to -2 is the
// single-precision worker's, in runs of 256, rounding in the caller's mode.
#ifndef OVK_IMAGE_POINT_EXPLOG_H
#define OVK_IMAGE_POINT_EXPLOG_H

#include <cstdint>

namespace ovk::image::point {

template <class T>
class ExpOp {
 public:
  explicit ExpOp(int sf);
  int operator()(const T* s, T* d, int n) const;

 private:
  std::int64_t lo_;  // inputs below give 0, from lo_ + 32 up give M
  T tab_[32];
};

template <class T>
class LnOp {
 public:
  explicit LnOp(int sf);
  int operator()(const T* s, T* d, int n) const;

 private:
  int sf_;
  bool worker_;  // 16u at factors -14 .. -2
  int steps_;    // thresholds after the table
  T tab_[64];
  T base_;                 // the result at the first input past the table
  std::uint32_t th_[64];   // inputs at which the result rises by one
};

}  // namespace ovk::image::point

#endif  // OVK_IMAGE_POINT_EXPLOG_H
