// Triangle generator: magn * T(phase + 2 pi rFreq n), T falling linearly
// from +1 at 0 to -1 at u = pi + asym and rising back to +1 at 2 pi; the
// complex forms carry the same wave shifted by asym / 2 + 3 pi / 2 in the
// imaginary part. The phase for the next call is handed back. The wave is
// produced incrementally with reflection at the corners (all forms), or for
// the double forms at higher frequencies by direct evaluation from a running
// phase. All arithmetic is in double.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/math/window.h"
#include "signal/scalar/scalar.h"

namespace ovk::tri {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kThreePi = 9.42477796076938;
constexpr double kFourPi = 12.566370614359172;
constexpr double kThreeHalfPi = 4.71238898038469;
constexpr double kInvTwoPi = 0.15915494309189535;

template <class T> struct Traits;
template <> struct Traits<std::int16_t> { using P = std::int16_t; using Magn = std::int16_t; using F = float; static constexpr bool kCplx = false; };
template <> struct Traits<Complex16s> { using P = std::int16_t; using Magn = std::int16_t; using F = float; static constexpr bool kCplx = true; };
template <> struct Traits<float> { using P = float; using Magn = float; using F = float; static constexpr bool kCplx = false; };
template <> struct Traits<Complex32f> { using P = float; using Magn = float; using F = float; static constexpr bool kCplx = true; };
template <> struct Traits<double> { using P = double; using Magn = double; using F = double; static constexpr bool kCplx = false; };
template <> struct Traits<Complex64f> { using P = double; using Magn = double; using F = double; static constexpr bool kCplx = true; };

// Constants of the incremental method.
struct Wave {
  double A, u, v, sDown, sUp, kDU, bDU, kUD, bUD, pU, pD;
  Wave(double a, double rf, double h) : A(a), u(kPi + h), v(kPi - h) {
    const double M = A * kFourPi, iu = 1 / u, iv = 1 / v;
    sDown = (-(M * rf)) * iu;
    sUp = (M * rf) * iv;
    kDU = (-v) * iu;
    bDU = std::fma(-kDU, A, A);
    kUD = (-u) * iv;
    bUD = std::fma(kUD, A, -A);
    pU = M * iv;
    pD = M * iu;
  }
};

// One channel of the incremental method.
struct Channel {
  double y, step;
  Channel(const Wave& w, double th) {
    if (th < w.u) {
      y = (1 - (th + th) / w.u) * w.A, step = w.sDown;
    } else {
      y = (((th - w.u) + (th - w.u)) / w.v - 1) * w.A, step = w.sUp;
    }
  }
  double next(const Wave& w) {
    const double out = y, y1 = y + step;
    if (step > 0) {
      if (y1 > w.A) {
        const double r = std::fma(y1, w.kDU, w.bDU);
        if (r < -w.A) {
          y = y1 - w.pU;
        } else {
          y = r, step = w.sDown;
        }
      } else {
        y = y1;
      }
    } else {
      if (y1 < -w.A) {
        const double r = std::fma(y1, w.kUD, w.bUD);
        if (r > w.A) {
          y = y1 + w.pD;
        } else {
          y = r, step = w.sUp;
        }
      } else {
        y = y1;
      }
    }
    return out;
  }
};

// Direct evaluation from a running phase over count values at stride 1,
// lane 0 from th0 and lane 1 from th1 alternating, each advancing by step.
// A zero u (asym = -pi) leaves only the rising part: the limit wave.
void direct(double* d, int count, double A, double h, double th0, double th1, double step) {
  const double u = kPi + h, v = kPi - h;
  const double a = (-(A * 2)) / u, b = (A + A) / v, C = ((-kThreePi - h) * A) / v;
  double th[2] = {th0, th1};
  for (int i = 0; i < count; ++i) {
    double& t = th[i & 1];
    if (t > kTwoPi) t -= kTwoPi;
    d[i] = (t <= u && u > 0) ? t * a + A : t * b + C;
    t += step;
  }
}

template <class Phase>
Phase nextPhase(double z) {
  const double k = ovksFloorOne(z * kInvTwoPi);
  const double rho = std::fma(-k, kTwoPi, z);
  if constexpr (std::is_same_v<Phase, double>) {
    return (rho >= kTwoPi || rho < 0) ? 0.0 : rho;
  } else {
    const float f = static_cast<float>(rho);
    return (rho < 0 || static_cast<double>(f) >= kTwoPi) ? 0.0f : f;
  }
}

template <class T>
StatusCode triangle(T* dst, int len, typename Traits<T>::Magn magn, typename Traits<T>::F rFreq,
                    typename Traits<T>::F asym, typename Traits<T>::F* pPhase) {
  using Tr = Traits<T>;
  using P = typename Tr::P;
  if (!pPhase) return StatusNullPointer;
  if (magn <= 0) return StatusBadTriangleMagnitude;
  if (rFreq < 0 || rFreq >= 0.5) return StatusBadTriangleFrequency;
  const double h = asym;
  if (h < -kPi || h >= kPi) return StatusBadTriangleAsymmetry;
  const double phi = *pPhase;
  if (phi < 0 || phi >= kTwoPi) return StatusBadTrianglePhase;
  if (!dst) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const double A = magn, rf = rFreq;
  if constexpr (std::is_same_v<P, double>) {
    *pPhase = nextPhase<double>(std::fma(rf * kTwoPi, static_cast<double>(len), phi));
  } else {
    *pPhase = nextPhase<float>(std::fma(rf, static_cast<double>(len) * kTwoPi, phi));
  }
  P* d = reinterpret_cast<P*>(dst);
  if constexpr (std::is_same_v<P, double>) {
    const double limit = Tr::kCplx ? 0.11 : 0.14;
    if (rf >= limit || kPi + h == 0) {
      if constexpr (Tr::kCplx) {
        double im = std::fma(h + kThreePi, 0.5, phi);
        if (im > kTwoPi) im -= kTwoPi;
        direct(d, 2 * len, A, h, phi, im, rf * kTwoPi);
      } else {
        double th1 = phi + rf * kTwoPi, step = rf * kFourPi;
        if (th1 > kTwoPi) th1 -= kTwoPi;
        if (step > kTwoPi) step -= kTwoPi;
        direct(d, len, A, h, phi, th1, step);
      }
      return StatusOk;
    }
  }
  const Wave w(A, rf, h);
  Channel re(w, phi);
  if constexpr (Tr::kCplx) {
    double phIm = phi + std::fma(h, 0.5, kThreeHalfPi);
    if (phIm >= kTwoPi) phIm -= kTwoPi;
    Channel im(w, phIm);
    for (int i = 0; i < len; ++i) {
      d[2 * i] = win::fromDouble<P>(re.next(w));
      d[2 * i + 1] = win::fromDouble<P>(im.next(w));
    }
  } else {
    for (int i = 0; i < len; ++i) d[i] = win::fromDouble<P>(re.next(w));
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::tri

using ovk::tri::triangle;

extern "C" {
StatusCode ovksTriangle_16s(int16_t* pDst, int len, int16_t magn, float rFreq, float asym, float* pPhase) { return triangle(pDst, len, magn, rFreq, asym, pPhase); }
StatusCode ovksTriangle_16sc(Complex16s* pDst, int len, int16_t magn, float rFreq, float asym, float* pPhase) { return triangle(pDst, len, magn, rFreq, asym, pPhase); }
StatusCode ovksTriangle_32f(float* pDst, int len, float magn, float rFreq, float asym, float* pPhase) { return triangle(pDst, len, magn, rFreq, asym, pPhase); }
StatusCode ovksTriangle_32fc(Complex32f* pDst, int len, float magn, float rFreq, float asym, float* pPhase) { return triangle(pDst, len, magn, rFreq, asym, pPhase); }
StatusCode ovksTriangle_64f(double* pDst, int len, double magn, double rFreq, double asym, double* pPhase) { return triangle(pDst, len, magn, rFreq, asym, pPhase); }
StatusCode ovksTriangle_64fc(Complex64f* pDst, int len, double magn, double rFreq, double asym, double* pPhase) { return triangle(pDst, len, magn, rFreq, asym, pPhase); }
}
