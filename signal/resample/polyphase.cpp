// Resampling by an arbitrary factor through a Kaiser-windowed sinc stored as
// a finely sampled half filter (stepsPerSample entries per input sample),
// interpolated linearly between entries. The caller keeps the position of
// the next output; a factor below 1 stretches the filter by 1/factor.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovks.h"
#include "signal/resample/common.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"

struct ResamplePolyphaseState {
  int32_t stepsPerSample;
  int32_t tapCount;
  float tapScale;
  int32_t tapForm;
  void* pTaps;
};

namespace ovk::resample {
namespace {

constexpr int64_t kMaxHalfLen = 268435453;
constexpr int64_t kHeaderBytes = 32;
static_assert(sizeof(ResamplePolyphaseState) <= kHeaderBytes, "header");

inline int64_t roundUp64(int64_t x) { return (x + 63) & ~int64_t(63); }

// Half-filter length in table steps, with the status of the width checks.
StatusCode halfLength(float filterWidth, int steps, int64_t* halfLen) {
  if (steps < 1) return StatusBadSize;
  if (2.0 / steps > static_cast<double>(filterWidth)) return StatusBadArgument;
  const float hl = filterWidth * 0.5f * static_cast<float>(steps);
  if (!(hl < 536870912.0f)) return StatusBadArgument;
  const int64_t h = static_cast<int64_t>(hl);
  if (h > kMaxHalfLen) return StatusBadArgument;
  *halfLen = h;
  return StatusOk;
}

int64_t blockBytes(int64_t halfLen, int64_t tapBytes) {
  return roundUp64(8 * (halfLen + 2)) + roundUp64(tapBytes * (halfLen + 2)) + 64;
}
int64_t designOffset(int64_t halfLen, int64_t tapBytes) { return ((halfLen + 2) * tapBytes + 127) & ~int64_t(63); }

// Windowed sinc into h[0 .. n-1], normalised so that the taps at whole-sample
// distances sum to one.
void design(double* h, int64_t n, int steps, double c, float cutoff, float alpha) {
  const int64_t halfLen = n - 1;
  const double cc = c * cutoff;
  h[0] = cutoff;
  for (int64_t i = 1; i < n; ++i) h[i] = ovksSinOne(static_cast<double>(i) * cc) / (static_cast<double>(i) * c);
  if (halfLen > 0) {
    const double i0a = besselI0(static_cast<double>(alpha) / 2);
    const double inv = 1.0 / static_cast<double>(halfLen);
    const double ha = static_cast<double>(alpha) / 2;
    for (int64_t i = 1; i < n; ++i) {
      const double x = static_cast<double>(i) * inv;
      h[i] = besselI0(ha * ovksSqrtOne(std::fma(-x, x, 1.0))) * h[i] / i0a;
    }
  }
  double s = 0.0;
  for (int64_t k = steps; k < n; k += steps) s += h[k];
  const double scale = 1.0 / (h[0] + 2.0 * s);
  for (int64_t i = 0; i < n; ++i) h[i] = h[i] * scale;
}

template <class Tap>
StatusCode getSize(float filterWidth, int steps, int* pSize, int hint) {
  if (!pSize) return StatusNullPointer;
  int64_t halfLen = 0;
  if (StatusCode st = halfLength(filterWidth, steps, &halfLen); st != StatusOk) return st;
  const int64_t tapBytes = (sizeof(Tap) == 4 || hint == HintAccurate) ? 4 : 2;
  const int64_t total = blockBytes(halfLen, tapBytes);
  if (total > INT32_MAX) return StatusBadArgument;
  *pSize = static_cast<int>(total);
  return StatusOk;
}

// Tap: float for the float family, int16_t for the 16-bit family.
template <class Tap>
StatusCode init(float filterWidth, int steps, float cutoff, float alpha, ResamplePolyphaseState* st, int hint) {
  if (!st) return StatusNullPointer;
  int64_t halfLen = 0;
  if (StatusCode s = halfLength(filterWidth, steps, &halfLen); s != StatusOk) return s;
  if (cutoff > 1.0f || cutoff <= 0.0f || alpha < 1.0f) return StatusBadArgument;
  const bool floatTaps = sizeof(Tap) == 4 || hint == HintAccurate;
  const int64_t tapBytes = floatTaps ? 4 : 2;
  const int64_t n = halfLen + 1;
  uint8_t* base = reinterpret_cast<uint8_t*>(st);
  double* h = reinterpret_cast<double*>(base + designOffset(halfLen, tapBytes));
  const double c = sizeof(Tap) == 4 ? M_PI * (1.0 / steps) : M_PI / steps;
  design(h, n, steps, c, cutoff, alpha);
  void* taps = base + kHeaderBytes;
  float scale = 1.0f;
  if (floatTaps) {
    float* t = static_cast<float*>(taps);
    for (int64_t i = 0; i < n; ++i) t[i] = static_cast<float>(h[i]);
    t[n] = t[n - 1];
  } else {
    double m = 0.0;
    for (int64_t i = 0; i < n; ++i) {
      m = std::fmax(m, std::fabs(h[i]));
    }
    int16_t* t = static_cast<int16_t*>(taps);
    const double f = 16383.0 / m;
    for (int64_t i = 0; i < n; ++i) {
      const double v = h[i] * f;
      t[i] = roundSat16(v);
    }
    t[n] = t[n - 1];
    scale = static_cast<float>(m * 6.103888176768602e-05);
  }
  st->stepsPerSample = steps;
  st->tapCount = static_cast<int32_t>(n);
  st->tapScale = scale;
  st->tapForm = hint == HintAccurate ? 1 : (sizeof(Tap) == 4 ? 2 : 0);
  st->pTaps = taps;
  return StatusOk;
}

// One output at position t (idx = floor(t), frac its fraction).
template <class S, class Tap>
double outputAt(const S* x, int64_t idx, double frac, double factor, const Tap* tp, int64_t n, int steps) {
  auto F = [tp](int64_t i) { return static_cast<double>(tp[i]); };
  double sum = 0.0;
  if (factor < 1.0) {
    const double d = steps * factor, v = static_cast<double>(n) - 1e-5;
    auto tap = [&](double u) {
      const int64_t i = static_cast<int64_t>(u);
      return std::fma(u - static_cast<double>(i), F(i + 1) - F(i), F(i));
    };
    for (int side = 0; side < 2; ++side) {
      double u = side == 0 ? frac * d : (1.0 - frac) * d;
      const S* p = side == 0 ? x + idx : x + idx + 1;
      const int64_t dir = side == 0 ? -1 : 1;
      int64_t m = 0;
      for (;;) {
        const double u1 = u + d, u2 = u1 + d, u3 = u2 + d;
        if (!(u3 < v)) break;
        const double p0 = tap(u) * p[dir * m], p1 = tap(u1) * p[dir * (m + 1)];
        const double p2 = tap(u2) * p[dir * (m + 2)], p3 = tap(u3) * p[dir * (m + 3)];
        sum += (p0 + p2) + (p1 + p3);
        u = u3 + d;
        m += 4;
      }
      for (; u < v; u = u + d, ++m) sum += tap(u) * p[dir * m];
    }
  } else {
    for (int side = 0; side < 2; ++side) {
      const double pos = side == 0 ? steps * frac : steps * (1.0 - frac);
      const int64_t j = static_cast<int64_t>(pos + 1e-5);
      const double f = pos - static_cast<double>(j), g = 1.0 - f;
      const S* p = side == 0 ? x + idx : x + idx + 1;
      const int64_t dir = side == 0 ? -1 : 1;
      int64_t m = 0, k = j;
      for (; k + 3 * int64_t(steps) < n; k += 4 * int64_t(steps), m += 4) {
        const int64_t k1 = k + steps, k2 = k1 + steps, k3 = k2 + steps;
        const double p0 = (g * F(k) + f * F(k + 1)) * p[dir * m];
        const double p1 = (g * F(k1) + f * F(k1 + 1)) * p[dir * (m + 1)];
        const double p2 = (g * F(k2) + f * F(k2 + 1)) * p[dir * (m + 2)];
        const double p3 = (g * F(k3) + f * F(k3 + 1)) * p[dir * (m + 3)];
        sum += (p0 + p2) + (p1 + p3);
      }
      for (; k < n; k += steps, ++m) sum += (g * F(k) + f * F(k + 1)) * p[dir * m];
    }
  }
  return sum;
}

template <class S, class Tap>
void run(const S* x, int len, S* dst, double factor, float gain, double* pPos, int* pCount,
         const ResamplePolyphaseState* st) {
  const Tap* taps = static_cast<const Tap*>(st->pTaps);
  const int64_t n = st->tapCount;
  const int steps = st->stepsPerSample;
  const double g = factor < 1.0 ? factor * static_cast<double>(gain) * static_cast<double>(st->tapScale)
                                : static_cast<double>(st->tapScale * gain);
  double t = *pPos;
  const double end = static_cast<double>(static_cast<int64_t>(t) + len);
  const double dt = 1.0 / factor;
  int count = 0;
  while (t < end) {
    const double fl = ovksFloorOne(t);
    const double y = outputAt(x, static_cast<int64_t>(fl), t - fl, factor, taps, n, steps) * g;
    if constexpr (sizeof(S) == 4) {
      dst[count] = static_cast<float>(y);
    } else {
      dst[count] = roundSat16(y);
    }
    ++count;
    t = t + dt;
  }
  *pPos = t;
  *pCount = count;
}

template <class S>
StatusCode resample(const S* pSrc, int len, S* pDst, double factor, float gain, double* pPos, int* pCount,
                    const ResamplePolyphaseState* st) {
  if (!st || !pPos || !pSrc || !pDst || !pCount) return StatusNullPointer;
  if (!(factor > 0.0) || len < 1) return StatusBadSize;
  if (sizeof(S) == 4 || (st->tapForm & 1)) run<S, float>(pSrc, len, pDst, factor, gain, pPos, pCount, st);
  else run<S, int16_t>(pSrc, len, pDst, factor, gain, pPos, pCount, st);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::resample

using namespace ovk::resample;

extern "C" {

OVK_API StatusCode ovksResamplePolyphaseGetSize_32f(float filterWidth, int stepsPerSample, int* pSize, AlgorithmHint hint) { return getSize<float>(filterWidth, stepsPerSample, pSize, hint); }
OVK_API StatusCode ovksResamplePolyphaseGetSize_16s(float filterWidth, int stepsPerSample, int* pSize, AlgorithmHint hint) { return getSize<int16_t>(filterWidth, stepsPerSample, pSize, hint); }
OVK_API StatusCode ovksResamplePolyphaseInit_32f(float filterWidth, int stepsPerSample, float cutoff, float kaiserAlpha, ResamplePolyphaseState* pState, AlgorithmHint hint) { return init<float>(filterWidth, stepsPerSample, cutoff, kaiserAlpha, pState, hint); }
OVK_API StatusCode ovksResamplePolyphaseInit_16s(float filterWidth, int stepsPerSample, float cutoff, float kaiserAlpha, ResamplePolyphaseState* pState, AlgorithmHint hint) { return init<int16_t>(filterWidth, stepsPerSample, cutoff, kaiserAlpha, pState, hint); }
OVK_API StatusCode ovksResamplePolyphase_32f(const float* pSrc, int len, float* pDst, double factor, float gain, double* pPosition, int* pOutCount, const ResamplePolyphaseState* pState) { return resample(pSrc, len, pDst, factor, gain, pPosition, pOutCount, pState); }
OVK_API StatusCode ovksResamplePolyphase_16s(const int16_t* pSrc, int len, int16_t* pDst, double factor, float gain, double* pPosition, int* pOutCount, const ResamplePolyphaseState* pState) { return resample(pSrc, len, pDst, factor, gain, pPosition, pOutCount, pState); }

}  // extern "C"
