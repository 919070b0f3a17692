// Blackman windows: w(n) = (alpha + 1) / 2 - 0.5 cos(n theta) -
// (alpha / 2) cos(2 n theta), theta = 2 pi / (len - 1), evaluated as
// (0.5 + alpha) - x - 4 alpha x^2 with x = 0.5 cos(n theta) from a Chebyshev
// recurrence (float and double forms), and as 0.5 + 0.5 cos(phi) +
// alpha sin^2(phi) from the centre outwards (16-bit forms). BlackmanStd uses
// alpha = -0.16, BlackmanOpt -1 / (4 cos^2(pi / (len - 1))).
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/math/window.h"
#include "signal/scalar/scalar.h"
#include "signal/frame/element_at.h"

namespace ovk::win {
namespace {

// Multiplies a vector by a Blackman window, either in place or from a source to a destination. An
// exported entry reaches blackman directly with the caller's alpha, or through blackmanStd or
// blackmanOpt, which supply one. blackman validates the arguments, settles length 3 itself and
// picks a kernel by the part type of the element. The float kernel runs its own loops, while the
// double and 16-bit kernels compute starting cosines and pass a weight function to twoEnded or
// centreOut. The kernels here keep their weight state in locals of one call.
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

// Alpha is double for elements with double parts and float for the rest, so the 16-bit forms take
// a float alpha like the single-precision ones.
template <class T>
using Alpha = std::conditional_t<std::is_same_v<typename Elem<T>::Part, double>, double, float>;

// Single precision: x(n) in double, the weight in float; in place over the
// pairs from both ends, out of place over every position with the front
// positions of each block written before the back ones (the later write
// stands, so the centre of an odd length takes its computed weight).
template <class T>
void singleKernel(const T* s, T* d, int len, float alpha, bool inPlace) {
  // The step angle divides by len - 1, so len must be above 1 on entry; c1 is then overwritten
  // with its cosine.
  double c1 = kTwoPi / (len - 1);
  ovksCos_64f_A50(&c1, &c1, 1);
  const double hc = 0.5 * c1, tc = 2 * c1;
  const float p = 0.5f + alpha, q = -4 * alpha;
  // Seeds of x(n + 1) = 2 cos(theta) x(n) - x(n - 1): x(0) = 0.5, and 0.5 * tc - hc reduces to 0.5
  // cos(theta), which is x(1).
  double x0 = 0.5, x1 = 0.5 * tc - hc;
  // In place, an odd length leaves its centre untouched. That is correct because cos = -1 there
  // gives x = -0.5 and a weight of (0.5 + alpha) + 0.5 - alpha = 1.
  const int steps = inPlace ? len / 2 : len;
  const int blocked = steps / 4 * 4;
  for (int n = 0; n < steps; ++n) {
    const float x = static_cast<float>(x0);
    // The two groupings of q * x * x round differently in float, so blocked decides the last bits
    // of a weight. With len 10, w(4) takes the tail grouping in place (steps 5, blocked 4) but the
    // block grouping out of place (steps 10, blocked 8).
    const float w = n < blocked ? (p - x) + (x * x) * q : (p - x) + (q * x) * x;
    const double x2 = tc * x1 - x0;
    x0 = x1, x1 = x2;
    if (inPlace) {
      storeAt(d, n, weigh(loadAt(d, n), w));
      // The window is symmetric, so w(n) also serves the mirrored position; n < len / 2 keeps the
      // two positions distinct.
      storeAt(d, len - 1 - n, weigh(loadAt(d, len - 1 - n), w));
    } else {
      storeAt(d, n, weigh(loadAt(s, n), w));  // the front write of step n
    }
  }
  if (!inPlace) {
    // Back writes: position len - 1 - n with w(n). The later of the two
    // writes of a position stands: a back write of step n follows the
    // front write of step k = len - 1 - n exactly when n's block (or step,
    // in the tail) comes after k's, or is the same block.
    double y0 = 0.5, y1 = 0.5 * tc - hc;
    auto blockOf = [&](int n) { return n < blocked ? n / 4 : blocked / 4 + (n - blocked); };
    for (int n = 0; n < len; ++n) {
      const float x = static_cast<float>(y0);
      const float w = n < blocked ? (p - x) + (x * x) * q : (p - x) + (q * x) * x;
      const double y2 = tc * y1 - y0;
      y0 = y1, y1 = y2;
      const int k = len - 1 - n;
      // With len 5, blocked is 4, so steps 0 to 3 are block 0 and step 4 is block 1. Positions 0,
      // 1, 2 and 3 end with w(4), w(3), w(2) and w(1), while position 4 keeps its front weight
      // w(4) because step 0 comes earlier.
      if (blockOf(n) >= blockOf(k)) storeAt(d, k, weigh(loadAt(s, k), w));
    }
  }
}

// Runs the even and the odd n as two recurrences of step 2 theta and squares the resulting x for
// the weight. The lambda yields w(0), w(1), ... in order over successive requests, so its state
// must survive from one request to the next.
template <class T>
void doubleKernel(const T* s, T* d, int len, double alpha) {
  double ang[2] = {kTwoPi / (len - 1), 0};
  ang[1] = ang[0] + ang[0];
  ovksCos_64f_A53(ang, ang, 2);
  const double c1 = ang[0], t2 = 2 * ang[1];
  const double p = alpha + 0.5, q = -4 * alpha;
  const double t = c1 * c1;
  // These are 0.5 cos(k theta) for k = 0 to 3, from the double- and triple-angle formulas: c^2 -
  // 0.5 is half of 2c^2 - 1, and c (2c^2 - 1.5) is half of 4c^3 - 3c.
  double a0 = 0.5, a1 = 0.5 * c1, a2 = t - 0.5, a3 = c1 * std::fma(2.0, t, -1.5);
  bool odd = false;
  auto wOf = [&](double x) { return std::fma(q, x * x, p - x); };
  twoEnded<T, double>(s, d, len, [&](double* w, int n) {
    int i = 0;
    // A request of odd size used a0 but not a1, so the next one starts with a1 and only then
    // advances the pair. Requests of 3 and 2 thus give n = 0, 1, 2 and then 3, 4. An empty request
    // must leave the pending weight alone.
    if (odd && n > 0) {
      w[i++] = wOf(a1);
      const double b0 = std::fma(t2, a2, -a0), b1 = std::fma(t2, a3, -a1);
      a0 = a2, a1 = a3, a2 = b0, a3 = b1;
      odd = false;
    }
    for (; i + 2 <= n; i += 2) {
      w[i] = wOf(a0);
      w[i + 1] = wOf(a1);
      const double b0 = std::fma(t2, a2, -a0), b1 = std::fma(t2, a3, -a1);
      a0 = a2, a1 = a3, a2 = b0, a3 = b1;
    }
    if (i < n) {
      w[i] = wOf(a0);
      odd = true;
    }
  });
}

// Weighs 16-bit data by the angle phi from the window's centre. one holds the cosine and sine of a
// full step, half those of half a step, which is how far the two middle samples of an even length
// lie from the centre.
template <class T>
void intKernel(const T* s, T* d, int len, float alpha) {
  double th = kTwoPi / (len - 1), sn, cs;
  if constexpr (Elem<T>::kCplx) {
    ovksSinCos_64f_A53(&th, &sn, &cs, 1);
  } else {
    ovksSinCos_64f_A50(&th, &sn, &cs, 1);
  }
  const CS one{cs, sn};
  // Half-angle formulas with positive roots, valid because theta / 2 is at most pi / 2 for len >=
  // 3.
  const CS half{ovksSqrtOne(std::fma(0.5, cs, 0.5)), ovksSqrtOne(std::fma(-0.5, cs, 0.5))};
  centreOut(s, d, len, one, half, [alpha](float C, float S) {
    const float t = std::fma(0.5f, C, 0.5f);
    return std::fma(alpha, S * S, t);
  });
  // At phi = pi the weight is 0.5 - 0.5 + 0 = 0; storing zeros after centreOut keeps rotation
  // error out of the end samples.
  storeAt(d, 0, T{}), storeAt(d, len - 1, T{});
}

// Common path of all the entries. A nonzero status from check is returned before any element is
// read or written here.
template <class T>
StatusCode blackman(const T* s, T* d, int len, Alpha<T> alpha) {
  constexpr bool kSingle = std::is_same_v<typename Elem<T>::Part, float>;
  if (const StatusCode st = check(s, d, len)) return st;
  // The weights for three samples are 0, 1, 0 for a finite alpha, so no cosine is needed. The
  // middle sample is read before the first store.
  if (len == 3) {
    const T mid = loadAt(s, 1);
    storeAt(d, 0, T{}), storeAt(d, 2, T{}), storeAt(d, 1, mid);
    return StatusOk;
  }
  if constexpr (kSingle) {
    // The out-of-place form reads s again after writing d, so with s == d it would weigh some
    // elements twice.
    singleKernel(s, d, len, alpha, s == d);  // an aliased call is the in-place form
  } else if constexpr (std::is_same_v<typename Elem<T>::Part, double>) {
    doubleKernel(s, d, len, alpha);
  } else {
    intKernel(s, d, len, alpha);
  }
  return StatusOk;
}

// The float constant passes through double in the conditional, and the cast back to float restores
// it exactly.
template <class T>
StatusCode blackmanStd(const T* s, T* d, int len) {
  return blackman<T>(s, d, len, static_cast<Alpha<T>>(std::is_same_v<Alpha<T>, double> ? -0.16 : -0.16f));
}

// Derives alpha from the length so that w(1), the weight beside each end, is also zero up to
// rounding. The length test precedes the pointer checks, so a null pointer with len < 4 reports
// StatusBadSize.
template <class T>
StatusCode blackmanOpt(const T* s, T* d, int len) {
  if (len < 4) return StatusBadSize;
  // Length 3 would make this angle pi / 2, whose cosine is 0 and leaves no finite alpha. For len 4
  // the cosine is 0.5, u is 1 and alpha is -1.
  double c = kPi / (len - 1);
  if constexpr (std::is_same_v<Alpha<T>, double>) {
    ovksCos_64f_A53(&c, &c, 1);
  } else {
    ovksCos_64f_A50(&c, &c, 1);
  }
  const double u = 0.5 / c;
  return blackman<T>(s, d, len, static_cast<Alpha<T>>(u * (-u)));
}

}  // namespace
}  // namespace ovk::win

using ovk::win::blackman;
using ovk::win::blackmanOpt;
using ovk::win::blackmanStd;

extern "C" {
// The _I entries pass one pointer as both source and destination; that equality is what selects
// the in-place loop for float data.
StatusCode ovksWinBlackman_16s(const int16_t* pSrc, int16_t* pDst, int len, float alpha) { return blackman(pSrc, pDst, len, alpha); }
StatusCode ovksWinBlackman_16s_I(int16_t* pSrcDst, int len, float alpha) { return blackman<int16_t>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinBlackman_16sc(const Complex16s* pSrc, Complex16s* pDst, int len, float alpha) { return blackman(pSrc, pDst, len, alpha); }
StatusCode ovksWinBlackman_16sc_I(Complex16s* pSrcDst, int len, float alpha) { return blackman<Complex16s>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinBlackman_32f(const float* pSrc, float* pDst, int len, float alpha) { return blackman(pSrc, pDst, len, alpha); }
StatusCode ovksWinBlackman_32f_I(float* pSrcDst, int len, float alpha) { return blackman<float>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinBlackman_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, float alpha) { return blackman(pSrc, pDst, len, alpha); }
StatusCode ovksWinBlackman_32fc_I(Complex32f* pSrcDst, int len, float alpha) { return blackman<Complex32f>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinBlackman_64f(const double* pSrc, double* pDst, int len, double alpha) { return blackman(pSrc, pDst, len, alpha); }
StatusCode ovksWinBlackman_64f_I(double* pSrcDst, int len, double alpha) { return blackman<double>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinBlackman_64fc(const Complex64f* pSrc, Complex64f* pDst, int len, double alpha) { return blackman(pSrc, pDst, len, alpha); }
StatusCode ovksWinBlackman_64fc_I(Complex64f* pSrcDst, int len, double alpha) { return blackman<Complex64f>(pSrcDst, pSrcDst, len, alpha); }
StatusCode ovksWinBlackmanStd_16s(const int16_t* pSrc, int16_t* pDst, int len) { return blackmanStd(pSrc, pDst, len); }
StatusCode ovksWinBlackmanStd_16s_I(int16_t* pSrcDst, int len) { return blackmanStd<int16_t>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanStd_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return blackmanStd(pSrc, pDst, len); }
StatusCode ovksWinBlackmanStd_16sc_I(Complex16s* pSrcDst, int len) { return blackmanStd<Complex16s>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanStd_32f(const float* pSrc, float* pDst, int len) { return blackmanStd(pSrc, pDst, len); }
StatusCode ovksWinBlackmanStd_32f_I(float* pSrcDst, int len) { return blackmanStd<float>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanStd_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return blackmanStd(pSrc, pDst, len); }
StatusCode ovksWinBlackmanStd_32fc_I(Complex32f* pSrcDst, int len) { return blackmanStd<Complex32f>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanStd_64f(const double* pSrc, double* pDst, int len) { return blackmanStd(pSrc, pDst, len); }
StatusCode ovksWinBlackmanStd_64f_I(double* pSrcDst, int len) { return blackmanStd<double>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanStd_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return blackmanStd(pSrc, pDst, len); }
StatusCode ovksWinBlackmanStd_64fc_I(Complex64f* pSrcDst, int len) { return blackmanStd<Complex64f>(pSrcDst, pSrcDst, len); }
// The Opt entries need at least 4 samples, while length 3 is handled by the other two families
// when check accepts it.
StatusCode ovksWinBlackmanOpt_16s(const int16_t* pSrc, int16_t* pDst, int len) { return blackmanOpt(pSrc, pDst, len); }
StatusCode ovksWinBlackmanOpt_16s_I(int16_t* pSrcDst, int len) { return blackmanOpt<int16_t>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanOpt_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return blackmanOpt(pSrc, pDst, len); }
StatusCode ovksWinBlackmanOpt_16sc_I(Complex16s* pSrcDst, int len) { return blackmanOpt<Complex16s>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanOpt_32f(const float* pSrc, float* pDst, int len) { return blackmanOpt(pSrc, pDst, len); }
StatusCode ovksWinBlackmanOpt_32f_I(float* pSrcDst, int len) { return blackmanOpt<float>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanOpt_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return blackmanOpt(pSrc, pDst, len); }
StatusCode ovksWinBlackmanOpt_32fc_I(Complex32f* pSrcDst, int len) { return blackmanOpt<Complex32f>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanOpt_64f(const double* pSrc, double* pDst, int len) { return blackmanOpt(pSrc, pDst, len); }
StatusCode ovksWinBlackmanOpt_64f_I(double* pSrcDst, int len) { return blackmanOpt<double>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBlackmanOpt_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return blackmanOpt(pSrc, pDst, len); }
StatusCode ovksWinBlackmanOpt_64fc_I(Complex64f* pSrcDst, int len) { return blackmanOpt<Complex64f>(pSrcDst, pSrcDst, len); }
}
