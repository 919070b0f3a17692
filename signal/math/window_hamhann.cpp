// Hamming and Hann windows, w(n) = L - K cos(2 pi n / (len - 1)).
// Float forms: a(n) = K cos(n theta) by a Chebyshev recurrence in double
// from one or two cosines per call (real forms run the even and the odd
// positions as two chains of step 2 theta, complex forms one chain of step
// theta). 16-bit forms: the weights L + K cos(phi) of the positions at
// angular distance phi from the centre, by single-precision rotation of
// four (16s) or two (16sc) angles at a time, from the centre outwards.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/math/window.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"
#include "signal/frame/element_at.h"

namespace ovk::win {
namespace {

// Applies Hamming and Hann windows through one template, with the window chosen by a constants
// type and the kernel by the element type. hamHann validates, then sends 16-bit data to intHamHann
// and float or double data to floatHamHann. The floating kernel produces weights in index order
// for twoEnded from a recurrence whose state lasts through the call. The 16-bit kernel gives
// centreOut a cosine-based weight and treats the two end samples apart, reading them before and
// storing them after that pass.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPi = 12.566370614359172;

// L + K is 1, so the centre weight is 1, and L - K is the end weight: 0.08 here and 0 for HannK.
// The double constants feed the floating kernel, the float ones the 16-bit kernel.
struct HammingK { static constexpr double L = 0.54, K = 0.46; static constexpr float Lf = 0.54f, Kf = 0.46f; };
struct HannK { static constexpr double L = 0.5, K = 0.5; static constexpr float Lf = 0.5f, Kf = 0.5f; };

// Turns a recurrence term a = K cos(n theta) into the weight L - a. For float weights the
// subtraction is still done in double, so rounding to float happens once.
template <class W>
W weightOf(double L, double a) {
  if constexpr (std::is_same_v<W, float>) {
    return static_cast<float>(L - a);
  } else {
    return -a + L;
  }
}

// Produces w(0), w(1), ... on request for twoEnded. Needs len > 1, because the step angle divides
// by len - 1.
template <class T, class Kind>
void floatHamHann(const T* s, T* d, int len) {
  using W = typename Elem<T>::W;
  constexpr bool kSingle = std::is_same_v<typename Elem<T>::Part, float>;
  constexpr double L = Kind::L, K = Kind::K;
  if constexpr (!Elem<T>::kCplx) {
    const double r = 1.0 / (len - 1);
    double ang[2] = {r * kTwoPi, r * kFourPi};
    if constexpr (kSingle) {
      ovksCos_64f_A50(ang, ang, 2);
    } else {
      ang[0] = ovksCosOne(ang[0]);
      ang[1] = ovksCosOne(ang[1]);
    }
    const double kc1 = K * ang[0], t1 = 2 * ang[0], t2 = 2 * ang[1];
    // K * t1 - kc1 is K cos(theta), and two steps of theta then give a2 and a3; from there t2 = 2
    // cos(2 theta) moves both chains by two positions. Hamming with len 5 has cos(theta) = 0, so
    // a0 to a2 are 0.46, 0, -0.46 and the weights 0.08, 0.54, 1.
    double a0 = K, a1 = K * t1 - kc1;
    double a2 = a1 * t1 - a0, a3 = a2 * t1 - a1;
    bool odd = false;  // a weight of the pair (a0, a1) is still to be used
    twoEnded<T, W>(s, d, len, [&](W* w, int n) {
      int i = 0;
      // Finishes the pair that an odd-sized request left half used. The test n > 0 keeps an empty
      // request from writing a weight or dropping the pending one.
      if (odd && n > 0) {
        w[i++] = weightOf<W>(L, a1);
        const double b0 = t2 * a2 - a0, b1 = t2 * a3 - a1;
        a0 = a2, a1 = a3, a2 = b0, a3 = b1;
        odd = false;
      }
      for (; i + 2 <= n; i += 2) {
        w[i] = weightOf<W>(L, a0);
        w[i + 1] = weightOf<W>(L, a1);
        // Both new terms come from the old four before the shift, since b0 needs a0 and b1 needs
        // a1.
        const double b0 = t2 * a2 - a0, b1 = t2 * a3 - a1;
        a0 = a2, a1 = a3, a2 = b0, a3 = b1;
      }
      if (i < n) {
        w[i] = weightOf<W>(L, a0);
        odd = true;
      }
    });
  } else {
    // With a single chain each weight advances the recurrence by one position, so a request of any
    // size ends in a consistent state and no pending flag is needed.
    double c = kTwoPi / (len - 1);
    if constexpr (kSingle) {
      ovksCos_64f_A50(&c, &c, 1);
    } else {
      c = ovksCosOne(c);
    }
    const double kc1 = K * c, t1 = 2 * c;
    double a0 = K, a1 = K * t1 - kc1;
    twoEnded<T, W>(s, d, len, [&](W* w, int n) {
      for (int i = 0; i < n; ++i) {
        w[i] = weightOf<W>(L, a0);
        const double b = t1 * a1 - a0;
        a0 = a1, a1 = b;
      }
    });
  }
}

// 16-bit forms (T = int16_t or Complex16s), Hamming and Hann together.
template <class T, class Kind>
void intHamHann(const T* s, T* d, int len) {
  constexpr bool kCplx = Elem<T>::kCplx;
  // Ends: Hamming truncates the product by the end weight, Hann clears.
  constexpr float kEnd = Kind::Lf - Kind::Kf;
  // The casts truncate toward zero: for Hamming, 45 * 0.08 = 3.6 becomes 3 and -45 becomes -3.
  auto endOf = [&](T x) {
    if constexpr (std::is_same_v<Kind, HannK>) {
      return T{};
    } else if constexpr (kCplx) {
      return T{static_cast<std::int16_t>(static_cast<int>(static_cast<float>(x.re) * kEnd)),
               static_cast<std::int16_t>(static_cast<int>(static_cast<float>(x.im) * kEnd))};
    } else {
      return static_cast<T>(static_cast<int>(static_cast<float>(x) * kEnd));
    }
  };
  // Both ends are read here because in place d is s, and the pass below may overwrite them.
  const T e0 = endOf(loadAt(s, 0)), e1 = endOf(loadAt(s, len - 1));
  const double c = ovksCosOne(kTwoPi / (len - 1));
  // Taking the sine as a positive root holds for len >= 3, where theta is at most pi. With len 5,
  // theta is pi / 2, so one is (0, 1) and halfA is (0.7071, 0.7071).
  const CS one{c, ovksSqrtOne(1 - c * c)};
  const CS halfA{ovksSqrtOne(0.5 * c + 0.5), ovksSqrtOne(0.5 - 0.5 * c)};
  // The sign of the cosine term is plus because the angle is measured from the centre: C = 1 gives
  // L + K = 1.
  centreOut(s, d, len, one, halfA, [](float C, float) { return std::fma(Kind::Kf, C, Kind::Lf); });
  // Stored last, so the truncated or cleared ends stand whatever the pass left at these positions.
  storeAt(d, 0, e0);
  storeAt(d, len - 1, e1);
}

// Shared entry of both windows; a nonzero status from check returns before any data is touched
// here.
template <class T, class Kind>
StatusCode hamHann(const T* s, T* d, int len) {
  if (const StatusCode st = check(s, d, len)) return st;
  if constexpr (std::is_same_v<typename Elem<T>::Part, std::int16_t>) {
    intHamHann<T, Kind>(s, d, len);
  } else {
    // Single-precision Hann of three samples has the weights 0, 1, 0, so the middle is copied
    // exactly and the ends are cleared without a recurrence. Hamming cannot take this path, since
    // its ends keep 0.08 of their value.
    if constexpr (std::is_same_v<Kind, HannK> && std::is_same_v<typename Elem<T>::Part, float>) {
      if (len == 3) {
        const T mid = loadAt(s, 1);
        storeAt(d, 0, T{}), storeAt(d, 2, T{}), storeAt(d, 1, mid);
        return StatusOk;
      }
    }
    floatHamHann<T, Kind>(s, d, len);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::win

using ovk::win::hamHann;
using ovk::win::HammingK;
using ovk::win::HannK;

extern "C" {
// The kind cannot be deduced from the arguments, so these entries name both template arguments;
// the _I forms pass the same pointer twice.
StatusCode ovksWinHamming_16s(const int16_t* pSrc, int16_t* pDst, int len) { return hamHann<int16_t, HammingK>(pSrc, pDst, len); }
StatusCode ovksWinHamming_16s_I(int16_t* pSrcDst, int len) { return hamHann<int16_t, HammingK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHamming_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return hamHann<Complex16s, HammingK>(pSrc, pDst, len); }
StatusCode ovksWinHamming_16sc_I(Complex16s* pSrcDst, int len) { return hamHann<Complex16s, HammingK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHamming_32f(const float* pSrc, float* pDst, int len) { return hamHann<float, HammingK>(pSrc, pDst, len); }
StatusCode ovksWinHamming_32f_I(float* pSrcDst, int len) { return hamHann<float, HammingK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHamming_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return hamHann<Complex32f, HammingK>(pSrc, pDst, len); }
StatusCode ovksWinHamming_32fc_I(Complex32f* pSrcDst, int len) { return hamHann<Complex32f, HammingK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHamming_64f(const double* pSrc, double* pDst, int len) { return hamHann<double, HammingK>(pSrc, pDst, len); }
StatusCode ovksWinHamming_64f_I(double* pSrcDst, int len) { return hamHann<double, HammingK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHamming_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return hamHann<Complex64f, HammingK>(pSrc, pDst, len); }
StatusCode ovksWinHamming_64fc_I(Complex64f* pSrcDst, int len) { return hamHann<Complex64f, HammingK>(pSrcDst, pSrcDst, len); }
// The Hann entries differ from the Hamming ones in the constants type, which also changes the end
// handling of the 16-bit forms.
StatusCode ovksWinHann_16s(const int16_t* pSrc, int16_t* pDst, int len) { return hamHann<int16_t, HannK>(pSrc, pDst, len); }
StatusCode ovksWinHann_16s_I(int16_t* pSrcDst, int len) { return hamHann<int16_t, HannK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHann_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return hamHann<Complex16s, HannK>(pSrc, pDst, len); }
StatusCode ovksWinHann_16sc_I(Complex16s* pSrcDst, int len) { return hamHann<Complex16s, HannK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHann_32f(const float* pSrc, float* pDst, int len) { return hamHann<float, HannK>(pSrc, pDst, len); }
StatusCode ovksWinHann_32f_I(float* pSrcDst, int len) { return hamHann<float, HannK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHann_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return hamHann<Complex32f, HannK>(pSrc, pDst, len); }
StatusCode ovksWinHann_32fc_I(Complex32f* pSrcDst, int len) { return hamHann<Complex32f, HannK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHann_64f(const double* pSrc, double* pDst, int len) { return hamHann<double, HannK>(pSrc, pDst, len); }
StatusCode ovksWinHann_64f_I(double* pSrcDst, int len) { return hamHann<double, HannK>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinHann_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return hamHann<Complex64f, HannK>(pSrc, pDst, len); }
StatusCode ovksWinHann_64fc_I(Complex64f* pSrcDst, int len) { return hamHann<Complex64f, HannK>(pSrcDst, pSrcDst, len); }
}
