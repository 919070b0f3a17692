// Exponential and logarithm row operations of 8u and 16u images (see
// explog.h for the rule and the tables).
#include "image/point/explog.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "image/point/ln16u.h"

namespace ovk::image::point {

namespace {

// Copying bytes lets rows start at addresses not aligned for T.
template <class T>
inline T ldT(const T* p, std::int64_t i) {
  T v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(p) + i * std::int64_t(sizeof(T)), sizeof(T));
  return v;
}
template <class T>
inline void stT(T* p, std::int64_t i, T v) {
  std::memcpy(reinterpret_cast<unsigned char*>(p) + i * std::int64_t(sizeof(T)), &v, sizeof(T));
}

// Factors beyond +-10^6 give the same results as the bounds.
inline int clampFactor(int sf) { return sf < -1000000 ? -1000000 : sf > 1000000 ? 1000000 : sf; }

// The cap is applied before the cast, so a huge or infinite v cannot overflow the integer
// conversion.
inline std::int64_t roundHalfUp(long double v, std::int64_t m) {
  const long double r = std::floor(v + 0.5L);
  return r >= static_cast<long double>(m) ? m : static_cast<std::int64_t>(r);
}

std::int64_t expRule(std::int64_t x, int sf, std::int64_t m) {
  const long double t = static_cast<long double>(x) * 1.44269504088896340736L - sf;  // log2 of the value
  // Below 2^-3 the value rounds to 0, and above 2^20 it exceeds even the 16u maximum, so both ends
  // skip the exponential.
  if (t < -3) return 0;
  if (t > 20) return m;
  const long double v = x < 11000 ? std::ldexp(std::exp(static_cast<long double>(x)), -sf) : std::exp2(t);
  return roundHalfUp(v, m);
}

std::int64_t lnRule(std::int64_t x, int sf, std::int64_t m) {
  // Keeps log(0) out; ln(1) is 0 anyway.
  if (x <= 1) return 0;
  return roundHalfUp(std::ldexp(std::log(static_cast<long double>(x)), -sf), m);
}

}  // namespace

template <class T>
ExpOp<T>::ExpOp(int sf) {
  constexpr std::int64_t m = std::numeric_limits<T>::max();
  sf = clampFactor(sf);
  // Results reach 0.5 from x = (sf - 1) ln 2, so the table starts just below it. For sf = 10 it
  // starts at 5, and 7 is the first input giving 1.
  const double lo = std::floor((sf - 1) * 0.6931471805599453) - 1;
  lo_ = lo < 0 ? 0 : static_cast<std::int64_t>(lo);
  for (int k = 0; k < 32; ++k) tab_[k] = static_cast<T>(expRule(lo_ + k, sf, m));
}

template <class T>
int ExpOp<T>::operator()(const T* s, T* d, int n) const {
  constexpr T m = std::numeric_limits<T>::max();
  for (int i = 0; i < n; ++i) {
    const std::int64_t k = std::int64_t(ldT(s, i)) - lo_;
    // Past the 32 entries the value has grown by more than e^30 from 0.5, so the maximum is exact.
    stT(d, i, k < 0 ? T(0) : k < 32 ? tab_[k] : m);
  }
  return 0;
}

template <class T>
LnOp<T>::LnOp(int sf) : sf_(sf), worker_(sizeof(T) == 2 && sf >= -14 && sf <= -2), steps_(0) {
  constexpr std::int64_t m = std::numeric_limits<T>::max();
  sf = clampFactor(sf);
  for (int x = 0; x < 64; ++x) tab_[x] = static_cast<T>(lnRule(x, sf, m));
  base_ = static_cast<T>(lnRule(64, sf, m));
  // Thresholds: the first input from which the result is base_ + k.
  const std::int64_t top = lnRule(m, sf, m);
  std::int64_t from = 64;
  // For 8u and sf = 0, base_ is 4 and the thresholds are 91 and 245. The limit of 64 would cut 16u
  // short at sf = -4, where results run from 67 to 177, but worker_ covers that factor.
  for (std::int64_t v = base_ + 1; v <= top && steps_ < 64; ++v) {
    std::int64_t a = from, b = m;  // L(a) < v <= L(b)
    while (b - a > 1) {
      const std::int64_t c = (a + b) / 2;
      (lnRule(c, sf, m) >= v ? b : a) = c;
    }
    th_[steps_++] = static_cast<std::uint32_t>(b);
    from = b;
  }
}

template <class T>
int LnOp<T>::operator()(const T* s, T* d, int n) const {
  int code = 0;
  if constexpr (sizeof(T) == 2) {
    if (worker_) {
      for (int i = 0; i < n; i += 256) {
        const int k = n - i < 256 ? n - i : 256;
        // The code is sticky: one flagged block marks the whole row while the rest is still
        // computed.
        if (owniLn_16u(s + i, d + i, k, sf_, nullptr)) code = 7;
      }
      return code;
    }
  }
  for (int i = 0; i < n; ++i) {
    const T x = ldT(s, i);
    // A zero input still stores tab_[0], which is 0, and the row continues.
    if (x == 0) code = 7;
    if (x < 64) {
      stT(d, i, tab_[x]);
    } else {
      int r = base_;
      // Counts the thresholds at or below x: with 91 and 245, an input of 100 adds 1 to base_.
      for (int k = 0; k < steps_; ++k) r += x >= th_[k];
      stT(d, i, static_cast<T>(r));
    }
  }
  return code;
}

template class ExpOp<std::uint8_t>;
template class ExpOp<std::uint16_t>;
template class LnOp<std::uint8_t>;
template class LnOp<std::uint16_t>;

}  // namespace ovk::image::point
