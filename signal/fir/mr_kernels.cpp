// Multi-rate FIR kernels. Every call computes whole periods (4U outputs, the
// table pattern displaced by 4D samples per period) and reads whole windows,
// zero taps included; the drivers hand the last period to a bounded tail.
// The real and complex kernels multiply and add separately; the mixed kernel
// (real taps stored as equal pairs against interleaved complex samples) uses
// fused multiply-adds. Samples and outputs may sit at any byte address (the
// caller's arrays and work buffer): scalar accesses go through load/store.
#include <cmath>

#include <hwy/highway.h>

#include "signal/fir/firmr.h"
#include "signal/frame/unaligned.h"

namespace ovk::fir {
namespace hn = hwy::HWY_NAMESPACE;

namespace {

// Sum of a[i] * b[i], i < n: two vector accumulators, then the scalar rest.
template <class T>
inline T dotN(const T* a, const T* b, int64_t n) {
  const hn::ScalableTag<T> d;
  const int64_t N = static_cast<int64_t>(hn::Lanes(d));
  int64_t i = 0;
  T s = 0;
  if (n >= N) {
    auto a0 = hn::Zero(d), a1 = hn::Zero(d);
    for (; i + 2 * N <= n; i += 2 * N) {
      a0 = hn::Add(a0, hn::Mul(hn::LoadU(d, a + i), hn::LoadU(d, b + i)));
      a1 = hn::Add(a1, hn::Mul(hn::LoadU(d, a + i + N), hn::LoadU(d, b + i + N)));
    }
    if (i + N <= n) {
      a0 = hn::Add(a0, hn::Mul(hn::LoadU(d, a + i), hn::LoadU(d, b + i)));
      i += N;
    }
    s = hn::GetLane(hn::SumOfLanes(d, hn::Add(a0, a1)));
  }
  for (; i < n; ++i) s += load<T>(a + i) * load<T>(b + i);
  return s;
}

// Interleaved complex samples x against taps stored as equal pairs (h, h):
// n2 floats, fused steps; even lanes collect the real part, odd lanes the
// imaginary part.
inline void pairDot(const float* t, const float* x, int64_t n2, float* re, float* im) {
  const hn::ScalableTag<float> d;
  const int64_t N = static_cast<int64_t>(hn::Lanes(d));
  int64_t i = 0;
  float r = 0, m = 0;
  if (n2 >= N) {
    auto a0 = hn::Zero(d), a1 = hn::Zero(d);
    for (; i + 2 * N <= n2; i += 2 * N) {
      a0 = hn::MulAdd(hn::LoadU(d, x + i), hn::LoadU(d, t + i), a0);
      a1 = hn::MulAdd(hn::LoadU(d, x + i + N), hn::LoadU(d, t + i + N), a1);
    }
    if (i + N <= n2) {
      a0 = hn::MulAdd(hn::LoadU(d, x + i), hn::LoadU(d, t + i), a0);
      i += N;
    }
    HWY_ALIGN float lanes[hn::MaxLanes(d)];
    hn::Store(hn::Add(a0, a1), d, lanes);
    for (int64_t k = 0; k < N; k += 2) {
      r += lanes[k];
      m += lanes[k + 1];
    }
  }
  for (; i < n2; i += 2) {
    r = std::fma(load<float>(x + i), t[i], r);
    m = std::fma(load<float>(x + i + 1), t[i + 1], m);
  }
  store<float>(re, r);
  store<float>(im, m);
}

// Taps 8 floats apart (one lane of a group's interleaved rows) against
// interleaved complex samples, one fused step per tap.
inline void laneDot(const float* t, const float* x, int64_t n, float* re, float* im) {
  float r = 0, m = 0;
  for (int64_t i = 0; i < n; ++i) {
    r = std::fma(t[8 * i], load<float>(x + 2 * i), r);
    m = std::fma(t[8 * i], load<float>(x + 2 * i + 1), m);
  }
  store<float>(re, r);
  store<float>(im, m);
}

}  // namespace

// One group of four outputs per step: each sample of the window is broadcast
// against the group's four lanes of taps; four chains over the samples.
template <class T>
int64_t mrDirect(const T* tapTab, const T* base, T* dst, int64_t count, const int32_t* steps, int64_t U,
                 int64_t offset, int64_t q) {
  const hn::FixedTag<T, 16 / sizeof(T)> d;
  constexpr int NL = 16 / sizeof(T), NV = 4 / NL;
  using V = hn::Vec<decltype(d)>;
  int64_t p = 0;
  const T* taps = tapTab;
  for (int64_t g = 0; g < count / 4; ++g) {
    offset += steps[p];
    const T* x = base + offset;
    V acc[4][NV];
    for (auto& c : acc)
      for (auto& v : c) v = hn::Zero(d);
    int64_t i = 0;
    for (; i + 4 <= q; i += 4) {
      for (int c = 0; c < 4; ++c) {
        const auto b = hn::Set(d, load<T>(x + i + c));
        for (int v = 0; v < NV; ++v)
          acc[c][v] = hn::Add(acc[c][v], hn::Mul(b, hn::Load(d, taps + 4 * (i + c) + v * NL)));
      }
    }
    for (; i < q; ++i) {
      const auto b = hn::Set(d, load<T>(x + i));
      for (int v = 0; v < NV; ++v) acc[0][v] = hn::Add(acc[0][v], hn::Mul(b, hn::Load(d, taps + 4 * i + v * NL)));
    }
    for (int v = 0; v < NV; ++v)
      hn::StoreU(hn::Add(hn::Add(acc[0][v], acc[1][v]), hn::Add(acc[2][v], acc[3][v])), d, dst + 4 * g + v * NL);
    taps += 4 * q;
    if (++p == U) {
      offset += steps[U];
      p = 0;
      taps = tapTab;
    }
  }
  return offset;
}

// U = 1: every output has the same taps (row 0); neighbouring outputs start
// `stride` samples apart. `base` is already advanced by the first start.
template <class T>
int64_t mrDecimate(const T* tapTab, const T* base, T* dst, int64_t count, int64_t offset, int64_t taps,
                   int64_t stride) {
  for (int64_t g = 0; g < count / 4; ++g) {
    for (int k = 0; k < 4; ++k) store<T>(dst + 4 * g + k, dotN(tapTab, base + offset + k * stride, taps));
    offset += 4 * stride;
  }
  return offset;
}

template <class T>
int64_t mrIndexed(const T* tapTab, const T* base, T* dst, int64_t count, const int32_t* starts, int64_t U,
                  int64_t offset, int64_t taps) {
  const int64_t per = 4 * U;
  for (int64_t o = 0; o < count;) {
    const T* row = tapTab;
    for (int64_t m = 0; m < per; ++m, ++o, row += taps) store<T>(dst + o, dotN(row, base + offset + starts[m], taps));
    offset += starts[per];
  }
  return offset;
}

// First table half: the conjugated taps (re, -im), so the real part is the
// plain dot product of the interleaved values; second half (im, re) gives
// the imaginary part the same way.
template <class T>
int64_t mrIndexedComplex(const T* tapTab, const T* base, T* dst, int64_t count, const int32_t* steps,
                         int64_t U, int64_t offset, int64_t taps, int64_t perRow) {
  constexpr int64_t E = 2 * sizeof(T);
  const int64_t per = 4 * U;
  const T* second = tapTab + 2 * per * perRow;
  for (int64_t o = 0; o < count;) {
    for (int64_t m = 0; m < per; ++m, ++o) {
      offset += steps[m] / E;
      const T* x = base + 2 * offset;
      store<T>(dst + 2 * o, dotN(x, tapTab + 2 * m * perRow, 2 * taps));
      store<T>(dst + 2 * o + 1, dotN(x, second + 2 * m * perRow, 2 * taps));
    }
    offset += steps[per] / E;
  }
  return offset;
}

int64_t mrIndexedMixed(const float* tapTab, const MrAux* aux, const float* base, float* dst, int64_t count,
                       const int32_t* starts, int64_t U, int64_t offset, int64_t taps) {
  const int64_t per = 4 * U;
  const bool pairs = U == 1 || !(aux->upFactor == 2 && aux->downFactor == 1 && aux->upPhase == 0);
  const float* sub = reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(aux) + 64);
  const int64_t R = (2 * taps + 15) & ~int64_t(15);
  for (int64_t o = 0; o < count;) {
    for (int64_t m = 0; m < per; ++m, ++o) {
      const float* x = base + 2 * (offset + starts[m]);
      if (pairs) {
        const float* t = U == 1 ? tapTab : sub + ((m & 3) * U + (m >> 2)) * R;
        pairDot(t, x, 2 * taps, dst + 2 * o, dst + 2 * o + 1);
      } else {
        laneDot(tapTab + 8 * (m >> 2) * taps + 2 * (m & 3), x, taps, dst + 2 * o, dst + 2 * o + 1);
      }
    }
    offset += starts[per];
  }
  return offset;
}

void mrTailMixed(const float* tapTab, const float* base, float* dst, int64_t count, const int32_t* starts,
                 int64_t U, int64_t offset, int64_t taps, int64_t limit) {
  const int64_t per = 4 * U;
  for (int64_t o = 0, m = 0; o < count; ++o) {
    const int64_t at = offset + starts[m];
    const float* x = base + 2 * at;
    if (U == 1) {
      pairDot(tapTab, x, 2 * taps, dst + 2 * o, dst + 2 * o + 1);
    } else {
      laneDot(tapTab + 8 * (m >> 2) * taps + 2 * (m & 3), x, std::min(taps, limit - at), dst + 2 * o,
              dst + 2 * o + 1);
    }
    if (++m == per) {
      m = 0;
      offset += starts[per];
    }
  }
}

#define OVK_MR_KERNELS(T)                                                                                  \
  template int64_t mrDirect<T>(const T*, const T*, T*, int64_t, const int32_t*, int64_t, int64_t, int64_t); \
  template int64_t mrDecimate<T>(const T*, const T*, T*, int64_t, int64_t, int64_t, int64_t);              \
  template int64_t mrIndexed<T>(const T*, const T*, T*, int64_t, const int32_t*, int64_t, int64_t, int64_t); \
  template int64_t mrIndexedComplex<T>(const T*, const T*, T*, int64_t, const int32_t*, int64_t, int64_t,   \
                                       int64_t, int64_t);
OVK_MR_KERNELS(float)
OVK_MR_KERNELS(double)
#undef OVK_MR_KERNELS

}  // namespace ovk::fir
