// Tone generator: magn * cos(phase + n w) (complex: the cosine and sine pair),
// w = 2 pi rFreq, with the phase for the next call handed back. No cosine is
// evaluated per element: the vector-math cosine gives the first two values
// and cos w for one recurrence over the whole vector (accurate path), or per
// block of B elements for a head of H elements in double followed by a
// recurrence of lag H/2 in the working precision (fast path), which restarts
// from fresh cosines at each block.
#include <immintrin.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/math/window.h"

namespace ovk::tone {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kInvTwoPi = 0.15915494309189535;

using CosFn = StatusCode (*)(const double*, double*, int);
using SinCosFn = StatusCode (*)(const double*, double*, double*, int);

// Per output type: part type, kernel precision, block B, head H (elements),
// and the cosine service of its accuracy class.
template <class T> struct Traits;
template <> struct Traits<std::int16_t> {
  using P = std::int16_t; using K = float; using Magn = std::int16_t; using Freq = float; using Phase = float;
  static constexpr bool kCplx = false; static constexpr int B = 1024, H = 16;
  static constexpr CosFn cosFn = ovksCos_64f_A26;
};
template <> struct Traits<Complex16s> {
  using P = std::int16_t; using K = float; using Magn = std::int16_t; using Freq = float; using Phase = float;
  static constexpr bool kCplx = true; static constexpr int B = 1024, H = 8;
  static constexpr SinCosFn sinCosFn = ovksSinCos_64f_A26;
};
template <> struct Traits<float> {
  using P = float; using K = float; using Magn = float; using Freq = float; using Phase = float;
  static constexpr bool kCplx = false; static constexpr int B = 1024, H = 16;
  static constexpr CosFn cosFn = ovksCos_64f_A50;
};
template <> struct Traits<Complex32f> {
  using P = float; using K = float; using Magn = float; using Freq = float; using Phase = float;
  static constexpr bool kCplx = true; static constexpr int B = 1024, H = 8;
  static constexpr SinCosFn sinCosFn = ovksSinCos_64f_A50;
};
template <> struct Traits<double> {
  using P = double; using K = double; using Magn = double; using Freq = double; using Phase = double;
  static constexpr bool kCplx = false; static constexpr int B = 2048, H = 8;
  static constexpr CosFn cosFn = ovksCos_64f_A53;
};
template <> struct Traits<Complex64f> {
  using P = double; using K = double; using Magn = double; using Freq = double; using Phase = double;
  static constexpr bool kCplx = true; static constexpr int B = 2048, H = 4;
  static constexpr SinCosFn sinCosFn = ovksSinCos_64f_A53;
};

using win::fromDouble;

// First values of a tone: cos and (complex) sin of the four angles
// {a0, a1, w, 0}. Returns cos w through r2 = 2 cos w.
template <class T>
void startValues(double a0, double a1, double w, double A, double* y0, double* y1, double& r2) {
  using Tr = Traits<T>;
  const double ang[4] = {a0, a1, w, 0};
  double c[4];
  if constexpr (Tr::kCplx) {
    double s[4];
    Tr::sinCosFn(ang, s, c, 4);
    y0[0] = A * c[0], y0[1] = A * s[0];
    y1[0] = A * c[1], y1[1] = A * s[1];
  } else {
    Tr::cosFn(ang, c, 4);
    y0[0] = A * c[0];
    y1[0] = A * c[1];
  }
  r2 = 2 * c[2];
}

template <class T>
void accurate(T* dst, int len, double A, double w, double phi) {
  using Tr = Traits<T>;
  using P = typename Tr::P;
  P* d = reinterpret_cast<P*>(dst);
  double y0[2], y1[2], r;
  startValues<T>(phi, phi + w, w, A, y0, y1, r);
  if constexpr (Tr::kCplx) {
    double a[2] = {y0[0], y0[1]}, b[2] = {y1[0], y1[1]};
    d[0] = fromDouble<P>(a[0]), d[1] = fromDouble<P>(a[1]);
    for (int n = 1; n < len; ++n) {
      d[2 * n] = fromDouble<P>(b[0]), d[2 * n + 1] = fromDouble<P>(b[1]);
      for (int k = 0; k < 2; ++k) {
        const double c = std::fma(r, b[k], -a[k]);
        a[k] = b[k], b[k] = c;
      }
    }
  } else {
    double h[4];
    h[0] = y0[0], h[1] = y1[0];
    h[2] = std::fma(r, h[1], -h[0]);
    h[3] = std::fma(r, h[2], -h[1]);
    const double c2 = std::fma(r, r, -2.0);
    for (int n = 0; n < len && n < 4; ++n) d[n] = fromDouble<P>(h[n]);
    for (int n = 4; n < len; ++n) {
      const double v = std::fma(c2, h[(n - 2) & 3], -h[n & 3]);
      h[n & 3] = v;
      d[n] = fromDouble<P>(v);
    }
  }
}

// Recurrence kernel of lag L components over a history of 2L values before
// out: out[i] = c * out[i - L] - out[i - 2L], product and difference each
// rounded.
template <class K, int L>
void lagKernel(K* out, int count, K c) {
  for (int i = 0; i < count; ++i) out[i] = c * out[i - L] - out[i - 2 * L];
}

template <class T>
void fastBlock(T* dst, int m, int s, double A, double w, double phi) {
  using Tr = Traits<T>;
  using P = typename Tr::P;
  using K = typename Tr::K;
  constexpr int kN = Tr::kCplx ? 2 : 1;  // components per element
  constexpr int kHead = Tr::H * kN, kLag = kHead / 2;
  P* d = reinterpret_cast<P*>(dst);
  double y0[2], y1[2], r;
  startValues<T>(std::fma(static_cast<double>(s), w, phi), std::fma(static_cast<double>(s) + 1, w, phi), w, A, y0, y1, r);
  const int head = m < Tr::H ? m : Tr::H;
  double y[kHead];
  for (int k = 0; k < kN; ++k) y[k] = y0[k], y[kN + k] = y1[k];
  for (int i = 2 * kN; i < head * kN; ++i) y[i] = std::fma(r, y[i - kN], -y[i - 2 * kN]);
  // Every y[i] read is set above; at -march=x86-64-v4 GCC 12 warns that
  // it may not be.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
  for (int i = 0; i < head * kN; ++i) d[i] = fromDouble<P>(y[i]);
#pragma GCC diagnostic pop
  if (m <= Tr::H) return;
  // Coefficient 2 cos(L w) for the lag in elements.
  const double c2 = std::fma(r, r, -2.0);
  const double q = r * r;
  const double c4 = std::fma(q - 4, q, 2.0);
  const double c8 = std::fma(c4, c4, -2.0);
  constexpr int kLagElems = Tr::H / 2;
  const double cd = kLagElems == 8 ? c8 : (kLagElems == 4 ? c4 : c2);
  const K c = static_cast<K>(cd);
  const int rest = (m - Tr::H) * kN;
  if constexpr (std::is_same_v<P, std::int16_t>) {
    alignas(64) float hist[Traits<T>::B * kN];
    for (int i = 0; i < kHead; ++i) hist[i] = static_cast<float>(y[i]);
    lagKernel<float, kLag>(hist + kHead, rest, c);
    for (int i = 0; i < rest; ++i) d[kHead + i] = win::toInt16(hist[kHead + i]);
  } else {
    lagKernel<K, kLag>(d + kHead, rest, c);
  }
}

// Phase after len elements, reduced to [0, 2 pi); 0 where it does not reduce.
template <class Phase>
Phase nextPhase(double w, int len, double phi) {
  const double u = std::fma(w, static_cast<double>(len), phi);
  const int k = _mm_cvttsd_si32(_mm_set_sd(u * kInvTwoPi));
  const double h = std::fma(-static_cast<double>(k), kTwoPi, u);
  const Phase p = static_cast<Phase>(h);
  const double back = p;
  return (back >= kTwoPi || back < 0) ? Phase(0) : p;
}

template <class T>
StatusCode tone(T* d, int len, typename Traits<T>::Magn magn, typename Traits<T>::Freq rFreq,
                typename Traits<T>::Phase* pPhase, AlgorithmHint hint) {
  using Tr = Traits<T>;
  if (!pPhase) return StatusNullPointer;
  if (magn <= 0) return StatusBadToneMagnitude;
  constexpr double kFreqMax = Tr::kCplx ? 1.0 : 0.5;
  if (rFreq < 0 || rFreq >= kFreqMax) return StatusBadToneFrequency;
  const double phi = *pPhase;
  if (phi < 0 || phi >= kTwoPi) return StatusBadTonePhase;
  if (!d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const double w = static_cast<double>(rFreq) * kTwoPi;
  const double A = magn;
  *pPhase = nextPhase<typename Tr::Phase>(w, len, phi);
  if (hint != HintFast) {
    accurate(d, len, A, w, phi);
    return StatusOk;
  }
  for (int s = 0; s < len; s += Tr::B) {
    const int m = len - s < Tr::B ? len - s : Tr::B;
    fastBlock(d + s, m, s, A, w, phi);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::tone

using ovk::tone::tone;

extern "C" {
StatusCode ovksTone_16s(int16_t* pDst, int len, int16_t magn, float rFreq, float* pPhase, AlgorithmHint hint) { return tone(pDst, len, magn, rFreq, pPhase, hint); }
StatusCode ovksTone_16sc(Complex16s* pDst, int len, int16_t magn, float rFreq, float* pPhase, AlgorithmHint hint) { return tone(pDst, len, magn, rFreq, pPhase, hint); }
StatusCode ovksTone_32f(float* pDst, int len, float magn, float rFreq, float* pPhase, AlgorithmHint hint) { return tone(pDst, len, magn, rFreq, pPhase, hint); }
StatusCode ovksTone_32fc(Complex32f* pDst, int len, float magn, float rFreq, float* pPhase, AlgorithmHint hint) { return tone(pDst, len, magn, rFreq, pPhase, hint); }
StatusCode ovksTone_64f(double* pDst, int len, double magn, double rFreq, double* pPhase, AlgorithmHint hint) { return tone(pDst, len, magn, rFreq, pPhase, hint); }
StatusCode ovksTone_64fc(Complex64f* pDst, int len, double magn, double rFreq, double* pPhase, AlgorithmHint hint) { return tone(pDst, len, magn, rFreq, pPhase, hint); }
}
