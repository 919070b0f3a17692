// Resampling by a fixed rational factor P/I (both rates reduced by their
// common factors): a Kaiser-windowed sinc designed on the fine grid of P
// points per input sample, stored as one row of taps per phase, so that an
// output is one dot product of a contiguous source run with one row.
//
// Block layout at the caller's pointer: the header, the step table (P int16,
// room for P rounded up to 8), the row-pointer table (room for (P & ~3) + 4
// pointers), the P rows at the row pitch, the double design table of K + 1
// entries, and for 16-bit rows the int16 copy of the design table.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "ovks.h"
#include "signal/resample/common.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"
#include "signal/stats/dotprod.h"

struct ResamplePolyphaseFixedState {
  int32_t inputRate;
  int32_t phaseCount;
  float tapScale;
  int32_t halfTaps;
  int32_t tapForm;
  int16_t* pSteps;
  void** pRows;
};

namespace ovk::resample {
namespace {

using Header = ResamplePolyphaseFixedState;
constexpr int64_t kHeaderBytes = 40;
static_assert(sizeof(Header) == kHeaderBytes, "header");

// The header is read and written whole: the block lies at the caller's
// pointer, at the caller's alignment.
inline Header loadHeader(const void* st) {
  Header h;
  std::memcpy(&h, st, sizeof h);
  return h;
}

inline int64_t roundUp8(int64_t x) { return (x + 7) & ~int64_t(7); }

// Reduced rates and every length the layout derives from them.
struct Geometry {
  int64_t inRate, phases;  // I, P
  int64_t rowLen, halfTaps, fineHalf;  // L, L / 2, H
  int64_t pitch;           // row pitch in elements
  int64_t stepsOff, rowPtrOff, rowsOff, designOff, copyOff;
  __int128 bytes;          // the size query's count
};

Geometry geometry(int inputRate, int outputRate, int filterLen, bool int16Rows) {
  Geometry g{};
  const int64_t d = std::gcd(int64_t(inputRate), int64_t(outputRate));
  g.inRate = inputRate / d;
  g.phases = outputRate / d;
  g.rowLen = (int64_t(filterLen) + 3) & ~int64_t(3);
  g.halfTaps = g.rowLen / 2;
  const double ratio = static_cast<double>(g.phases) / static_cast<double>(g.inRate);
  const float w = ratio < 1.0 ? static_cast<float>(ratio * static_cast<double>(g.rowLen)) : static_cast<float>(g.rowLen);
  const float m = static_cast<float>(std::max(g.inRate, g.phases));
  g.fineHalf = static_cast<int64_t>(std::fmaf(w, 0.5f, 4.999999873689376e-06f) * m);
  g.pitch = int16Rows ? ((g.rowLen + 8) & ~int64_t(7)) : g.rowLen + 4;
  const int64_t p = g.phases;
  const __int128 rowBytes = __int128(p) * g.pitch * (int16Rows ? 2 : 4);
  g.bytes = int16Rows ? 100 + 2 * roundUp8(p) + __int128(8) * (p & ~int64_t(3)) + rowBytes + __int128(10) * g.fineHalf
                      : 88 + 2 * roundUp8(p) + __int128(8) * (p & ~int64_t(3)) + rowBytes + __int128(8) * g.fineHalf;
  // The offsets are only formed once the count is known to fit.
  if (g.bytes < INT32_MAX + __int128(16)) {
    g.stepsOff = kHeaderBytes;
    g.rowPtrOff = g.stepsOff + 2 * roundUp8(p);
    g.rowsOff = g.rowPtrOff + 8 * ((p & ~int64_t(3)) + 4);
    g.designOff = g.rowsOff + static_cast<int64_t>(rowBytes);
    g.copyOff = g.designOff + 8 * (g.fineHalf + 2);
  }
  return g;
}

template <class S>
StatusCode getSize(int inputRate, int outputRate, int filterLen, int* pSize, int* pRowLen, int* pPhaseCount,
                   int hint) {
  if (!pSize || !pRowLen || !pPhaseCount) return StatusNullPointer;
  if (inputRate < 1 || outputRate < 1 || filterLen < 1) return StatusBadSize;
  const Geometry g = geometry(inputRate, outputRate, filterLen, sizeof(S) == 2 && hint != HintAccurate);
  if (g.bytes >= INT32_MAX || g.rowLen > INT32_MAX) return StatusBadArgument;
  *pSize = static_cast<int>(g.bytes);
  *pRowLen = static_cast<int>(g.rowLen);
  *pPhaseCount = static_cast<int>(g.phases);
  return StatusOk;
}

// Fine-grid position of design entry i (i < K - 1 and below P * halfTaps):
// block i / halfTaps is the phase, i % halfTaps the sample within it.
inline int64_t positionOf(int64_t i, const Geometry& g) { return i / g.halfTaps + (i % g.halfTaps) * g.phases; }

// The windowed sinc on the fine grid into t[0 .. K-1], phase by phase, scaled
// so that the gain at zero frequency is one (after the operation's P/I for a
// rate reduction).
void design(double* t, const Geometry& g, float cutoff, float alpha) {
  const int64_t k = g.fineHalf + 1, last = k - 1;
  const int64_t filled = std::min(last, g.phases * g.halfTaps);
  const int64_t m = std::max(g.inRate, g.phases);
  const double c = M_PI / static_cast<double>(m), cc = c * cutoff;
  auto sinc = [&](int64_t x) {
    const double xd = static_cast<double>(x);
    return ovksSinOne(xd * cc) / (xd * c);
  };
  const double i0a = besselI0(static_cast<double>(alpha) / 2);
  const double ha = static_cast<double>(alpha) / 2;
  const double inv = last > 0 ? 1.0 / static_cast<double>(last) : 0.0;
  auto window = [&](int64_t x) {
    const double u = static_cast<double>(x) * inv;
    const double arg = std::fma(-u, u, 1.0);
    return arg > 0 ? besselI0(ha * ovksSqrtOne(arg)) : 1.0;
  };
  t[0] = cutoff;
  for (int64_t i = 1; i < filled; ++i) {
    const int64_t x = positionOf(i, g);
    t[i] = window(x) * sinc(x) / i0a;
  }
  // Entries past the phase blocks (the half length rounded up past them)
  // take no part in the rows.
  for (int64_t i = std::max<int64_t>(filled, 1); i < last; ++i) t[i] = 0.0;
  if (last > 0) t[last] = window(last) * sinc(last) / i0a;

  double s = 0.0;
  if (g.phases < g.inRate) {
    for (int64_t i = 1; i < filled; ++i)
      if (positionOf(i, g) % g.inRate == 0) s += t[i];
    if (last > 0 && last % g.inRate == 0) s += t[last];
  } else {
    for (int64_t i = 1; i < std::min(g.halfTaps, filled); ++i) s += t[i];
    if (last > 0) s += t[last];
  }
  const double scale = 1.0 / (t[0] + 2.0 * s);
  for (int64_t i = 0; i < k; ++i) t[i] = t[i] * scale;
}

// Row 0 holds the 2 * halfTaps + 1 symmetric taps of phase 0; row p the
// taps before the output taken from block p reversed, row P - p the taps
// after it from the same block. at(i) gives design entry i in the rows' type.
template <class Tap, class At>
void buildRows(uint8_t* base, const Geometry& g, At at) {
  const int64_t ht = g.halfTaps, p = g.phases, last = g.fineHalf;
  Tap* rows = reinterpret_cast<Tap*>(base + g.rowsOff);
  for (int64_t r = 0; r < p; ++r) {
    void* ptr = rows + r * g.pitch;
    std::memcpy(base + g.rowPtrOff + 8 * r, &ptr, 8);
  }
  auto tap = [&](int64_t i) { return i <= last ? at(i) : Tap(0); };
  rows[ht] = tap(0);
  for (int64_t m = 1; m < ht; ++m) rows[ht + m] = rows[ht - m] = tap(m);
  rows[0] = rows[2 * ht] = tap(last);
  for (int64_t ph = 1; ph < p; ++ph) {
    Tap* before = rows + ph * g.pitch;
    Tap* after = rows + (p - ph) * g.pitch;
    for (int64_t m = 0; m < ht; ++m) {
      before[ht - 1 - m] = tap(ph * ht + m);
      after[ht + m] = tap(ph * ht + m);
    }
  }
}

template <class S>
StatusCode init(int inputRate, int outputRate, int filterLen, float cutoff, float alpha,
                ResamplePolyphaseFixedState* st, int hint) {
  if (!st) return StatusNullPointer;
  if (inputRate < 1 || outputRate < 1 || filterLen < 1) return StatusBadSize;
  if (cutoff > 1.0f || cutoff <= 0.0f || alpha < 1.0f) return StatusBadArgument;
  const bool int16Rows = sizeof(S) == 2 && hint != HintAccurate;
  const Geometry g = geometry(inputRate, outputRate, filterLen, int16Rows);
  if (g.bytes - (int16Rows ? 10 : 8) > INT32_MAX - 1) return StatusBadArgument;
  uint8_t* base = reinterpret_cast<uint8_t*>(st);
  double* t = reinterpret_cast<double*>(base + g.designOff);
  design(t, g, cutoff, alpha);

  // Source advance after an output of each phase (saturated to the table's
  // element; the operation steps its position on the fine grid itself).
  int16_t* steps = reinterpret_cast<int16_t*>(base + g.stepsOff);
  for (int64_t p = 0; p < g.phases; ++p) {
    const int64_t v = (p + g.inRate) / g.phases + (p == 0) - ((p + g.inRate) % g.phases == 0);
    steps[p] = static_cast<int16_t>(std::min<int64_t>(v, INT16_MAX));
  }
  Header h{};
  h.inputRate = static_cast<int32_t>(g.inRate);
  h.phaseCount = static_cast<int32_t>(g.phases);
  h.halfTaps = static_cast<int32_t>(g.halfTaps);
  h.tapForm = hint == HintAccurate ? 1 : 2;
  h.pSteps = steps;
  h.pRows = reinterpret_cast<void**>(base + g.rowPtrOff);
  if (int16Rows) {
    const int64_t k = g.fineHalf + 1;
    ovksMulC_64f_I_L(16384.0, t, k);
    int16_t* q = reinterpret_cast<int16_t*>(base + g.copyOff);
    for (int64_t i = 0; i < k; ++i) {
      const double v = t[i];
      q[i] = roundSat16(v);
    }
    buildRows<int16_t>(base, g, [q](int64_t i) { return q[i]; });
    h.tapScale = 6.103515625e-05f;
  } else {
    buildRows<float>(base, g, [t](int64_t i) { return static_cast<float>(t[i]); });
    h.tapScale = 1.0f;
  }
  std::memcpy(st, &h, sizeof h);
  return StatusOk;
}

inline void* rowAt(const Header& h, int64_t p) {
  void* r;
  std::memcpy(&r, reinterpret_cast<const uint8_t*>(h.pRows) + 8 * p, 8);
  return r;
}

// 16-bit samples against float taps: products in single precision for whole
// groups of four, in double for the last one to three, all summed in double.
double dot16sFloatTaps(const int16_t* x, const float* w, int64_t n) {
  double acc[4] = {0, 0, 0, 0};
  int64_t i = 0;
  for (; i + 4 <= n; i += 4)
    for (int j = 0; j < 4; ++j) acc[j] += static_cast<double>(static_cast<float>(x[i + j]) * w[i + j]);
  double s = (acc[0] + acc[1]) + (acc[2] + acc[3]);
  for (; i < n; ++i) s += static_cast<double>(x[i]) * static_cast<double>(w[i]);
  return s;
}

template <class S>
StatusCode resample(const S* x, int len, S* dst, float gain, double* pPos, int* pCount,
                    ResamplePolyphaseFixedState* st) {
  if (!st || !x || !dst || !pCount || !pPos) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const Header h = loadHeader(st);
  const int64_t in = h.inputRate, p = h.phaseCount, ht = h.halfTaps;
  const double t = *pPos;
  // The integer part is taken toward minus infinity, so a negative position
  // keeps its phase in [0, P].
  const double fl = ovksFloorOne(t);
  const int64_t i0 = static_cast<int64_t>(fl);
  const double frac = t - fl;
  const int64_t ph0 = static_cast<int64_t>(std::fma(frac, static_cast<double>(p), 0.5));
  int64_t f = i0 * p + ph0;
  const int64_t end = (i0 + len) * p;
  // The position on the fine grid as sample q and phase r.
  int64_t q = i0 + ph0 / p, r = ph0 % p;
  const int64_t stepQ = in / p, stepR = in % p;
  const double g = static_cast<double>(h.tapScale) * static_cast<double>(gain) *
                   std::min(1.0, static_cast<double>(p) / static_cast<double>(in));
  int count = 0;
  for (; f < end; f += in, ++count) {
    const S* src = x + (q - ht + (r == 0 ? 0 : 1));
    const int64_t n = 2 * ht + (r == 0 ? 1 : 0);
    const void* row = rowAt(h, r);
    if constexpr (sizeof(S) == 4) {
      const float* w = static_cast<const float*>(row);
      dst[count] = (h.tapForm & 1) ? static_cast<float>(ownsDotProd_32f64f(src, w, n) * g)
                                   : static_cast<float>(static_cast<double>(ownsDotProd_32f(src, w, n)) * g);
    } else {
      const double dot = (h.tapForm & 1) ? dot16sFloatTaps(src, static_cast<const float*>(row), n)
                                         : static_cast<double>(DotProd_16s64s(src, static_cast<const int16_t*>(row),
                                                                              static_cast<int>(n)));
      dst[count] = roundSat16(dot * g);
    }
    q += stepQ;
    r += stepR;
    if (r >= p) {
      r -= p;
      ++q;
    }
  }
  *pCount = count;
  *pPos = frac + static_cast<double>(f - ph0) / static_cast<double>(p);
  return StatusOk;
}

// Row copies between the caller's buffer and the state; kToState picks Set.
template <class E, bool kToState, class Buf, class State>
StatusCode copyRows(Buf* buf, int rowStep, int rowCount, State* st) {
  if (!st || !buf) return StatusNullPointer;
  if (rowStep < 1 || rowCount < 1) return StatusBadSize;
  const Header h = loadHeader(st);
  // The state holds phaseCount rows and nothing past them.
  if (rowCount > h.phaseCount) return StatusBadSize;
  const int64_t full = 2 * int64_t(h.halfTaps) + 4;
  auto move = [](E* rowPart, Buf* bufPart, int64_t n) {
    if constexpr (kToState)
      std::memmove(rowPart, bufPart, n * sizeof(E));
    else
      std::memmove(bufPart, rowPart, n * sizeof(E));
  };
  E* row0 = static_cast<E*>(rowAt(h, 0));
  if (rowStep == full) {
    move(row0, buf, int64_t(rowStep) * rowCount + 1);
    return StatusOk;
  }
  const int64_t n = std::min<int64_t>(rowStep, full);
  move(row0, buf, n + 1);
  for (int64_t p = 1; p < rowCount; ++p) move(static_cast<E*>(rowAt(h, p)), buf + 1 + p * rowStep, n);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::resample

using namespace ovk::resample;

extern "C" {

OVK_API StatusCode ovksResamplePolyphaseFixedGetSize_32f(int inputRate, int outputRate, int filterLen, int* pSize, int* pRowLen, int* pPhaseCount, AlgorithmHint hint) { return getSize<float>(inputRate, outputRate, filterLen, pSize, pRowLen, pPhaseCount, hint); }
OVK_API StatusCode ovksResamplePolyphaseFixedGetSize_16s(int inputRate, int outputRate, int filterLen, int* pSize, int* pRowLen, int* pPhaseCount, AlgorithmHint hint) { return getSize<int16_t>(inputRate, outputRate, filterLen, pSize, pRowLen, pPhaseCount, hint); }
OVK_API StatusCode ovksResamplePolyphaseFixedInit_32f(int inputRate, int outputRate, int filterLen, float cutoff, float kaiserAlpha, ResamplePolyphaseFixedState* pState, AlgorithmHint hint) { return init<float>(inputRate, outputRate, filterLen, cutoff, kaiserAlpha, pState, hint); }
OVK_API StatusCode ovksResamplePolyphaseFixedInit_16s(int inputRate, int outputRate, int filterLen, float cutoff, float kaiserAlpha, ResamplePolyphaseFixedState* pState, AlgorithmHint hint) { return init<int16_t>(inputRate, outputRate, filterLen, cutoff, kaiserAlpha, pState, hint); }
OVK_API StatusCode ovksResamplePolyphaseFixed_32f(const float* pSrc, int len, float* pDst, float gain, double* pPosition, int* pOutCount, ResamplePolyphaseFixedState* pState) { return resample(pSrc, len, pDst, gain, pPosition, pOutCount, pState); }
OVK_API StatusCode ovksResamplePolyphaseFixed_16s(const int16_t* pSrc, int len, int16_t* pDst, float gain, double* pPosition, int* pOutCount, ResamplePolyphaseFixedState* pState) { return resample(pSrc, len, pDst, gain, pPosition, pOutCount, pState); }
OVK_API StatusCode ovksResamplePolyphaseGetFixedFilter_32f(float* pDst, int rowStep, int rowCount, const ResamplePolyphaseFixedState* pState) { return copyRows<float, false>(pDst, rowStep, rowCount, pState); }
OVK_API StatusCode ovksResamplePolyphaseGetFixedFilter_16s(int16_t* pDst, int rowStep, int rowCount, const ResamplePolyphaseFixedState* pState) { return copyRows<int16_t, false>(pDst, rowStep, rowCount, pState); }
OVK_API StatusCode ovksResamplePolyphaseSetFixedFilter_32f(const float* pSrc, int rowStep, int rowCount, ResamplePolyphaseFixedState* pState) { return copyRows<float, true>(pSrc, rowStep, rowCount, pState); }
OVK_API StatusCode ovksResamplePolyphaseSetFixedFilter_16s(const int16_t* pSrc, int rowStep, int rowCount, ResamplePolyphaseFixedState* pState) { return copyRows<int16_t, true>(pSrc, rowStep, rowCount, pState); }

}  // extern "C"
