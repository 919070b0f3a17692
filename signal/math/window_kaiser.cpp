// Kaiser window: w(n) = I0(|alpha| sqrt(n (m - n))) / I0(|alpha| m / 2),
// m = len - 1, with I0 from polynomial pairs: one pair for the double forms,
// the classic small/large-argument pair for the others. Every weight is
// evaluated in double (then rounded to the weight precision), so the 16-bit
// forms keep their weights finite over the whole accepted range of beta.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/math/window.h"
#include "signal/scalar/scalar.h"

namespace ovk::win {
namespace {

// Applies a Kaiser window to real or complex data in 16-bit, float or double form. kaiser checks
// pointers, length and the size of alpha in that order, computes the reciprocal of I0 at the
// centre once, and then supplies weights to twoEnded in index order. Each weight is I0 at its
// position times that reciprocal, using the same Bessel approximation for both so that they stay
// consistent. A counter outside the weight function carries the position from one request to the
// next.
template <class T>
constexpr bool kDoubleKind = std::is_same_v<typename Elem<T>::Part, double>;

// c[0] + x (c[1] + x (c[2] + ...)) by Horner's rule with fused steps.
template <int N>
double horner(double x, const double (&c)[N]) {
  double p = c[N - 1];
  // Starts from the highest coefficient, so the tables list the constant term first.
  for (int k = N - 2; k >= 0; --k) p = std::fma(x, p, c[k]);
  return p;
}

// I0 of the single-precision kinds' pair, x >= 0.
double besselSingle(double x) {
  static constexpr double kSmall[] = {1.0, 3.5156229, 3.0899424, 1.2067492, 0.2659732, 0.0360768, 0.0045813};
  static constexpr double kLarge[] = {0.39894228,  0.01328592, 0.00225319,  -0.00157565, 0.00916281,
                                      -0.02057706, 0.02635537, -0.01647633, 0.00392377};
  if (x < 3.75) {
    // The factor is 1 / 3.75, so t stays below 1 and the polynomial runs in t squared. x = 0 gives
    // exactly 1.
    const double t = x * 0.26666666666666666;
    return horner(t * t, kSmall);
  }
  // The polynomial argument 3.75 / x is at most 1 here; the growth of I0 is carried by e^x /
  // sqrt(x).
  return ovksExpOne(x) / ovksSqrtOne(x) * horner(3.75 / x, kLarge);
}

// I0 of the double kinds' pair, x >= 0.
double besselDouble(double x) {
  static constexpr double kSmall[] = {0.9999999985, 4.0000001935, 3.9999959541, 1.777809969,
                                      0.4443189384, 0.0713758187, 0.0075942968, 0.0008267816};
  static constexpr double kLarge[] = {0.3989422809,  0.0124667783, 0.0017623668,  0.00026,      0.0022585672,
                                      -0.0128314822, 0.0495811118, -0.1209940805, 0.1895476618, -0.1867783276,
                                      0.1113315511,  -0.0366694767, 0.0051246015};
  if (x < 4) {
    // Same scheme with the split at 4. At x = 0 this yields 0.9999999985 rather than 1, which is
    // one reason to normalise with the same function.
    const double t = x * 0.25;
    return horner(t * t, kSmall);
  }
  return ovksExpOne(x) / ovksSqrtOne(x) * horner(4 / x, kLarge);
}

template <class T>
using Alpha = std::conditional_t<kDoubleKind<T>, double, float>;

template <class T>
StatusCode kaiser(const T* s, T* d, int len, Alpha<T> alpha) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const int m = len - 1;
  // Float data has the tighter limit; 16-bit and double data share 308. With len 101 and alpha 1,
  // beta is 50, so the float forms return StatusKaiserAlphaTooLarge while the others go on.
  const double limit = std::is_same_v<typename Elem<T>::Part, float> ? 38.0 : 308.0;
  const double beta = (static_cast<double>(m) * 0.5) * ovksFabsOne(static_cast<double>(alpha));
  if (beta > limit) return StatusKaiserAlphaTooLarge;
  // One sample has the weight I0(0) / I0(0) = 1, so it is copied, or left alone in place.
  if (len == 1) {
    if (s != d) d[0] = s[0];
    return StatusOk;
  }
  using W = typename Elem<T>::W;
  double b, inv;
  if constexpr (kDoubleKind<T>) {
    b = std::fabs((0.5 * alpha) * m);
    inv = 1 / besselDouble(b);
  } else {
    // The product is rounded to float before halving, so b can differ slightly from beta, and the
    // centre weight from 1.
    b = std::fabs(0.5 * static_cast<double>(alpha * static_cast<float>(m)));
    inv = 1 / besselSingle(b);
  }
  const double al = std::fabs(static_cast<double>(alpha));
  int n = 0;
  twoEnded<T, W>(s, d, len, [&](W* w, int cnt) {
    for (int i = 0; i < cnt; ++i, ++n) {
      // Converting n first makes the product double: with m = 100000 and n = 50000 it is 2.5e9,
      // beyond int. For m = 4 and alpha 1 the arguments are 0, 1.732 and 2, the last equal to b,
      // so the centre weight is 1.
      const double a = al * ovksSqrtOne(static_cast<double>(n) * (m - n));
      const double i0 = kDoubleKind<T> ? besselDouble(a) : besselSingle(a);
      w[i] = static_cast<W>(i0 * inv);
    }
  });
  return StatusOk;
}

}  // namespace
}  // namespace ovk::win

using ovk::win::kaiser;

extern "C" {
// Alpha is not deduced but follows from T: float here, double for the 64f and 64fc entries.
StatusCode ovksWinKaiser_16s(const int16_t* pSrc, int16_t* pDst, int len, float alpha) { return kaiser(pSrc, pDst, len, alpha); }
StatusCode ovksWinKaiser_16s_I(int16_t* pSrcDst, int len, float alpha) { return kaiser<int16_t>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinKaiser_16sc(const Complex16s* pSrc, Complex16s* pDst, int len, float alpha) { return kaiser(pSrc, pDst, len, alpha); }
StatusCode ovksWinKaiser_16sc_I(Complex16s* pSrcDst, int len, float alpha) { return kaiser<Complex16s>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinKaiser_32f(const float* pSrc, float* pDst, int len, float alpha) { return kaiser(pSrc, pDst, len, alpha); }
StatusCode ovksWinKaiser_32f_I(float* pSrcDst, int len, float alpha) { return kaiser<float>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinKaiser_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, float alpha) { return kaiser(pSrc, pDst, len, alpha); }
StatusCode ovksWinKaiser_32fc_I(Complex32f* pSrcDst, int len, float alpha) { return kaiser<Complex32f>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinKaiser_64f(const double* pSrc, double* pDst, int len, double alpha) { return kaiser(pSrc, pDst, len, alpha); }
StatusCode ovksWinKaiser_64f_I(double* pSrcDst, int len, double alpha) { return kaiser<double>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinKaiser_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, double alpha) { return kaiser(pSrc, pDst, len, alpha); }
StatusCode ovksWinKaiser_64fc_I(Complex64f* pSrcDst, int len, double alpha) { return kaiser<Complex64f>(pSrcDst, pSrcDst, len, alpha); }
}
