// Roots of unity rounded to half precision at compile time: cos and sin in
// long double by their series after reducing the angle, then one rounding
// to the nearest half, ties to even.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_ROOTS_H
#define OVK_SIGNAL_TRANSFORM_HALF_ROOTS_H

namespace ovk::half {

// cos and sin of 2*pi*e/M in long double, by the series after reducing the
// angle to [-pi, pi]: far more accurate than the half precision the roots
// are rounded to.
constexpr long double kTwoPi = 6.283185307179586476925286766559005768L;
constexpr long double reducedAngle(int e, int M) {
  int t = e % M;
  if (2 * t > M) t -= M;
  return kTwoPi * t / M;
}
constexpr long double seriesCos(long double x) {
  long double term = 1, sum = 1;
  for (int k = 1; k < 30; ++k) {
    term *= -x * x / ((2 * k - 1) * (2 * k));
    sum += term;
  }
  return sum;
}
constexpr long double seriesSin(long double x) {
  long double term = x, sum = x;
  for (int k = 1; k < 30; ++k) {
    term *= -x * x / ((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sum;
}
// v rounded to the nearest half-precision value, ties to even (|v| <= 1
// here); v is not zero.
constexpr float roundToHalf(long double v) {
  const bool neg = v < 0;
  long double a = neg ? -v : v;
  int exp = 0;
  while (a >= 2) a /= 2, ++exp;
  while (a < 1 && exp > -14) a *= 2, --exp;
  // a * 2^exp with exp >= -14; 10 fraction bits (fewer below 2^-14).
  long double q = a * 1024;
  long double n = static_cast<long double>(static_cast<long long>(q));
  const long double f = q - n;
  if (f > 0.5L || (f == 0.5L && static_cast<long long>(n) % 2 != 0)) n += 1;
  long double r = n / 1024;
  for (int i = 0; i < exp; ++i) r *= 2;
  for (int i = 0; i > exp; --i) r /= 2;
  return static_cast<float>(neg ? -r : r);
}

// Roots w_M^e = exp(-2*pi*i*e/M), e < M, rounded to half at compile time.
template <int M>
struct Roots {
  float re[M], im[M];
};
template <int M>
constexpr Roots<M> makeRoots() {
  Roots<M> r{};
  for (int e = 0; e < M; ++e) {
    if ((4 * e) % M == 0) {
      // The quarter turns exactly, zeros with the signs that the double
      // evaluation of the angle gives them.
      constexpr float kRe[4] = {1.0f, 0.0f, -1.0f, -0.0f}, kIm[4] = {-0.0f, -1.0f, -0.0f, 1.0f};
      r.re[e] = kRe[4 * e / M];
      r.im[e] = kIm[4 * e / M];
      continue;
    }
    const long double a = reducedAngle(e, M);
    r.re[e] = roundToHalf(seriesCos(a));
    r.im[e] = roundToHalf(-seriesSin(a));
  }
  return r;
}
template <int M>
constexpr Roots<M> kRoots = makeRoots<M>();

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_ROOTS_H
