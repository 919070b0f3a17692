// Goertzel evaluations.
#include "signal/goertzel/goertzel.h"

#include <cmath>
#include <type_traits>

#include "signal/scalar/trig_one.h"
#include "signal/transform/core/cores.h"
#include "signal/frame/unaligned.h"

namespace ovk::goertz {

namespace {

// Evaluates one DFT value: goertz checks its arguments, takes the sine and cosine of theta = 2 pi
// freq in double precision and runs the method named by its template argument. The methods reach
// the sum along different paths, so their rounding differs. The result is written once, after the
// last sample is read, and a failed check leaves it untouched.
constexpr double kTwoPi = 6.283185307179586;

template <class T>
struct Z {
  T re, im;
};

// Sample n as a complex value of type T (real samples with imaginary part
// eps).
template <class T, class S>
inline Z<T> sample(const S* x, int64_t n, T eps) {
  const S v = load<S>(x + n);
  if constexpr (std::is_arithmetic_v<S>) return {T(v), eps};
  else return {T(v.re), T(v.im)};
}

// z * (c - i s).
template <class T>
inline Z<T> rot(Z<T> z, T c, T s) {
  return {std::fma(z.re, c, rounded(z.im * s)), std::fma(z.im, c, -rounded(z.re * s))};
}

// Runs from the last sample down, so each step turns all later samples once more: for n = 3 the
// result is x[0] + w (x[1] + w x[2]) with w = c - i s.
template <class S>
Z<double> horner(const S* x, int64_t n, double c, double s) {
  Z<double> a{0, 0};
  for (int64_t k = n - 1; k >= 0; --k) {
    const Z<double> v = sample<double>(x, k, 0.0);
    const Z<double> r = rot(a, c, s);
    a = {r.re + v.re, r.im + v.im};
  }
  return a;
}

template <class S>
Z<double> recurrence(const S* x, int64_t n, double theta, double c, double s) {
  const double c2 = 2 * c;
  Z<double> s1{0, 0}, s2{0, 0};
  for (int64_t k = 0; k < n; ++k) {
    const Z<double> v = sample<double>(x, k, 0.0);
    const Z<double> t{std::fma(c2, s1.re, v.re) - s2.re, std::fma(c2, s1.im, v.im) - s2.im};
    s2 = s1;
    s1 = t;
  }
  // y = s1 - (c - i s) s2 = sum x[k] exp(i theta (n - 1 - k))
  const Z<double> m = rot(s2, c, s);
  const Z<double> y{s1.re - m.re, s1.im - m.im};
  // y has a factor exp(i theta (n - 1)) too much, and turning back by phi removes it. phi is not
  // reduced: n = 1001 at freq 0.25 gives about 1570.8, which the sine and cosine must accept.
  const double phi = double(n - 1) * theta;
  return rot(y, ovksCosOne(phi), ovksSinOne(phi));
}

// Four float accumulators over the samples from r = n mod 4 on, each
// stepping by 4 theta; lead samples before r and the final rotations with
// the float constants of theta .. 4 theta.
template <class S>
Z<float> fourAcc(const S* x, int64_t n, double c, double s, int plainLead) {
  // The multiple-angle identities are worked in double, so each float constant below is narrowed
  // only once.
  const double c2 = 2 * c * c - 1, s2 = 2 * c * s;
  const double c3 = (4 * c * c - 3) * c, s3 = (3 - 4 * s * s) * s;
  const double c4 = 2 * c2 * c2 - 1, s4 = 2 * c2 * s2;
  const float C[5] = {1.0f, float(c), float(c2), float(c3), float(c4)};
  const float Sn[5] = {0.0f, float(s), float(s2), float(s3), float(s4)};
  const float eps = 1.0e-7f;
  // Real samples from plainLead on get imaginary part 1e-7, which reaches the result: four floats
  // at freq 0 give about 4e-7. Complex samples ignore it.
  auto w = [&](int64_t k) { return sample<float>(x, k, k < plainLead ? 0.0f : eps); };
  auto turn = [&](Z<float> z, int k) {
    // r + j reaches 6 but the tables end at 4. For n = 7, r is 3 and p[3] holds sample 6, turned
    // by 4 theta and then 2 theta.
    if (k > 4) {
      z = rot(z, C[4], Sn[4]);
      k -= 4;
    }
    return k == 0 ? z : rot(z, C[k], Sn[k]);
  };
  const int r = int(n % 4);
  const int64_t q4 = n / 4;
  Z<float> p[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  for (int64_t q = q4 - 1; q >= 0; --q)
    for (int j = 0; j < 4; ++j) {
      const Z<float> v = w(r + 4 * q + j);
      const Z<float> t = p[j];
      p[j] = {std::fma(t.re, C[4], std::fma(t.im, Sn[4], v.re)),
              std::fma(t.im, C[4], std::fma(-t.re, Sn[4], v.im))};
    }
  Z<float> sum{0, 0};
  for (int j = 0; j < 4; ++j) {
    const Z<float> t = turn(p[j], r + j);
    sum = {sum.re + t.re, sum.im + t.im};
  }
  for (int k = 0; k < r; ++k) {
    const Z<float> t = turn(w(k), k);
    sum = {sum.re + t.re, sum.im + t.im};
  }
  return sum;
}

// Nearest integer, ties to even, whatever the rounding mode.
inline int16_t toInt16(float v, int scaleFactor) {
  // Keeps 2^-k a normal float, from 2^-126 to 2^127.
  const int k = scaleFactor < -127 ? -127 : scaleFactor > 126 ? 126 : scaleFactor;
  float y = v * std::ldexp(1.0f, -k);
  // Written as a negated test so that NaN also ends here and stores 32767.
  if (!(y <= 32767.0f)) return 32767;
  if (y < -32768.0f) y = -32768.0f;
  // y = 2.5 has t = 2, which is even, and stays 2; 3.5 goes to 4, and -2.5 goes from t = -3 to -2.
  const double d = y, t = std::floor(d), f = d - t;
  double r = t;
  if (f > 0.5 || (f == 0.5 && std::fmod(t, 2.0) != 0)) r = t + 1;
  return int16_t(r > 32767 ? 32767 : r);
}

}  // namespace

template <class S, class V, Method kM>
StatusCode goertz(const S* src, int64_t len, V* val, double freq, int scaleFactor) {
  if (!src || !val) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (freq < 0 || freq >= 1) return StatusBadGoertzelFrequency;
  const double theta = kTwoPi * freq;
  const double s = ovksSinOne(theta), c = ovksCosOne(theta);
  if constexpr (kM == Method::FourAcc) {
    constexpr bool kReal = std::is_arithmetic_v<S>;
    int lead = 0;
    // Number of leading real samples that keep imaginary part 0: for len = 7, one with float data
    // and three with int16_t.
    if constexpr (kReal) lead = std::is_same_v<S, float> ? int(len & 1) : int(len % 4);
    const Z<float> z = fourAcc(src, len, c, s, lead);
    if constexpr (std::is_same_v<V, Complex16s>)
      store<V>(val, V{toInt16(z.re, scaleFactor), toInt16(z.im, scaleFactor)});
    else
      store<V>(val, V{z.re, z.im});
  } else {
    const Z<double> z = kM == Method::Horner ? horner(src, len, c, s) : recurrence(src, len, theta, c, s);
    using T = decltype(val->re);
    store<V>(val, V{T(z.re), T(z.im)});
  }
  return StatusOk;
}

// The template body is visible only in this source file, so each combination an exported entry
// calls needs its line here to link.
template StatusCode goertz<float, Complex32f, Method::FourAcc>(const float*, int64_t, Complex32f*, double, int);
template StatusCode goertz<float, Complex32f, Method::Horner>(const float*, int64_t, Complex32f*, double, int);
template StatusCode goertz<Complex32f, Complex32f, Method::FourAcc>(const Complex32f*, int64_t, Complex32f*, double, int);
template StatusCode goertz<Complex32f, Complex32f, Method::Horner>(const Complex32f*, int64_t, Complex32f*, double, int);
template StatusCode goertz<double, Complex64f, Method::Recurrence>(const double*, int64_t, Complex64f*, double, int);
template StatusCode goertz<double, Complex64f, Method::Horner>(const double*, int64_t, Complex64f*, double, int);
template StatusCode goertz<Complex64f, Complex64f, Method::Recurrence>(const Complex64f*, int64_t, Complex64f*, double, int);
template StatusCode goertz<int16_t, Complex16s, Method::FourAcc>(const int16_t*, int64_t, Complex16s*, double, int);
template StatusCode goertz<Complex16s, Complex16s, Method::FourAcc>(const Complex16s*, int64_t, Complex16s*, double, int);

}  // namespace ovk::goertz
