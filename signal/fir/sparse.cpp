// Sparse FIR filter: y[i] = sum_j h_j x[i - p_j] over the nonzero taps only,
// the last `order` = p_(n-1) inputs kept between calls. The state holds the
// taps reversed with their offsets into the joined buffer (history followed
// by the block), so every output is one fused chain over the taps from the
// largest delay to the smallest, whatever the block lengths.
#include "signal/fir/sparse.h"

#include <cstdint>
#include <cstring>

#include <immintrin.h>

#include <hwy/highway.h>

#include "core/simd/first_source.h"
#include "ovks.h"

namespace ovk::fir {

void ownFIRSparse_32f(const float* taps, const int32_t* positions, const float* src, float* dst, int32_t nzCount,
                      int32_t len) {
  for (int32_t k = 0; k < nzCount; ++k) {
    const float t = taps[k];
    const float* s = src + positions[k];
    for (int32_t i = 0; i < len; ++i) dst[i] = dst[i] + t * s[i];
  }
}

namespace {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
struct SparseTraits;
template <>
struct SparseTraits<float> {
  static constexpr int64_t kHeader = 48, kAlign = 16, kBcast = 4;
};
template <>
struct SparseTraits<Complex32f> {
  static constexpr int64_t kHeader = 64, kAlign = 64, kBcast = 8;
};

template <class T>
struct SparseState {
  T* revTaps;
  int32_t* tapOffsets;
  T* dlyLine;
  T* tapsBcast;
  int32_t nzTapsLen;
  int32_t order;
};

inline int64_t roundUp(int64_t v, int64_t m) { return (v + m - 1) / m * m; }

template <class T>
int64_t stateBytes(int64_t n, int64_t order) {
  using Tr = SparseTraits<T>;
  return Tr::kHeader + 16 + roundUp(int64_t(sizeof(T)) * n, Tr::kAlign) + roundUp(4 * n, Tr::kAlign) +
         roundUp(2 * int64_t(sizeof(T)) * order, Tr::kAlign) + int64_t(sizeof(T)) * Tr::kBcast * n;
}

// acc + t x fused, with the operand order fixed: of several NaN operands the
// result keeps the first among acc, t, x (vector) or acc, x, t (scalar),
// and these are the orders of this filter's chains.
template <class V>
HWY_INLINE V fmaChain(V acc, V t, V x) {
  return simd::mulAddFirst(acc, t, x);
}
HWY_INLINE float fmaChain(float acc, float t, float x) { return simd::mulAddFirst(acc, x, t); }

// One pass of up to eight taps over outputs [0, count): out[i] continues the
// chain of the taps before the group (kFirst: from 0, otherwise from the
// partial sum the previous pass left in dst[i]) with fma(t_k, src[off_k + i],
// acc) for the group's taps in order. The group's taps stay in registers and
// each vector of outputs takes all of them before the next starts, so the
// loads of one output vector come from G streams side by side; a stored and
// reloaded partial sum is the same float, so the chain is unchanged.
template <int G, bool kFirst>
void tapGroup(const float* bcast, const int32_t* off, const float* src, float* dst, int64_t count) {
  const hn::ScalableTag<float> d;
  const int64_t lanes = static_cast<int64_t>(hn::Lanes(d));
  hn::Vec<decltype(d)> t[G];
  const float* s[G];
  for (int g = 0; g < G; ++g) {
    t[g] = hn::Set(d, bcast[4 * g]);
    s[g] = src + off[g];
  }
  int64_t i = 0;
  for (; i + 2 * lanes <= count; i += 2 * lanes) {
    auto a0 = kFirst ? hn::Zero(d) : hn::LoadU(d, dst + i);
    auto a1 = kFirst ? hn::Zero(d) : hn::LoadU(d, dst + i + lanes);
    for (int g = 0; g < G; ++g) {
      a0 = fmaChain(a0, t[g], hn::LoadU(d, s[g] + i));
      a1 = fmaChain(a1, t[g], hn::LoadU(d, s[g] + i + lanes));
    }
    hn::StoreU(a0, d, dst + i);
    hn::StoreU(a1, d, dst + i + lanes);
  }
  for (; i + lanes <= count; i += lanes) {
    auto a = kFirst ? hn::Zero(d) : hn::LoadU(d, dst + i);
    for (int g = 0; g < G; ++g) a = fmaChain(a, t[g], hn::LoadU(d, s[g] + i));
    hn::StoreU(a, d, dst + i);
  }
  for (; i < count; ++i) {
    float a = kFirst ? 0.0f : dst[i];
    for (int g = 0; g < G; ++g) a = fmaChain(a, bcast[4 * g], s[g][i]);
    dst[i] = a;
  }
}

using TapGroupFn = void (*)(const float*, const int32_t*, const float*, float*, int64_t);
template <bool kFirst>
constexpr TapGroupFn kTapGroups[8] = {tapGroup<1, kFirst>, tapGroup<2, kFirst>, tapGroup<3, kFirst>,
                                      tapGroup<4, kFirst>, tapGroup<5, kFirst>, tapGroup<6, kFirst>,
                                      tapGroup<7, kFirst>, tapGroup<8, kFirst>};

// out[i] = chain over k of fma(t_k, src[off_k + i], acc) from acc = 0, the
// taps being the first element of each broadcast group. The taps go in
// groups of eight (the last group the rest); with more than one group the
// outputs go in blocks that stay in the first-level cache between passes.
void kernel(const float* bcast, const int32_t* off, const float* src, float* dst, int32_t n, int64_t count) {
  if (n <= 8) {
    kTapGroups<true>[n - 1](bcast, off, src, dst, count);
    return;
  }
  constexpr int64_t kBlock = 2048;
  for (int64_t b = 0; b < count; b += kBlock) {
    const int64_t c = count - b < kBlock ? count - b : kBlock;
    for (int32_t k = 0; k < n; k += 8) {
      const int32_t g = n - k < 8 ? n - k : 8;
      (k == 0 ? kTapGroups<true> : kTapGroups<false>)[g - 1](bcast + 4 * k, off + k, src + b, dst + b, c);
    }
  }
}

// Complex taps: per tap re = fma(tr, xr, re) - ti xi and im = fma(ti, xr, im)
// + tr xi, the products rounded, each difference or sum rounded once. Of two
// NaN operands the result keeps the one these operand orders put first; the
// orders are fixed by the first-source forms (simd::mulFirst, subFirst,
// addFirst and fmaChain).

// Real and imaginary parts of the complex values in a then b, within each
// 128-bit block: block j of the results holds the parts of a's complex
// values 2j, 2j+1 and then b's. Every tap's samples land in the same lanes,
// so the sums need no lane crossing until the stores undo it.
template <class V>
HWY_INLINE void partsInBlocks(V a, V b, V& re, V& im) {
#if HWY_TARGET <= HWY_AVX3
  re.raw = _mm512_shuffle_ps(a.raw, b.raw, 0x88);
  im.raw = _mm512_shuffle_ps(a.raw, b.raw, 0xdd);
#else
  re.raw = _mm256_shuffle_ps(a.raw, b.raw, 0x88);
  im.raw = _mm256_shuffle_ps(a.raw, b.raw, 0xdd);
#endif
}

// Lanes(d) complex outputs from element i, K vector pairs side by side so
// that the serial steps of one output overlap with the others'.
template <int K, class D>
HWY_INLINE void complexChains(D d, const Complex32f* bcast, const int32_t* off, const Complex32f* src,
                              Complex32f* dst, int32_t n, int64_t i) {
  const int64_t lanes = static_cast<int64_t>(hn::Lanes(d));
  hn::Vec<D> re[K], im[K];
  for (int u = 0; u < K; ++u) re[u] = im[u] = hn::Zero(d);
  for (int32_t k = 0; k < n; ++k) {
    const auto tr = hn::Set(d, bcast[8 * k].re), ti = hn::Set(d, bcast[8 * k].im);
    const float* s = reinterpret_cast<const float*>(src + off[k] + i);
    for (int u = 0; u < K; ++u) {
      hn::Vec<D> xr, xi;
      partsInBlocks(hn::LoadU(d, s + 2 * u * lanes), hn::LoadU(d, s + (2 * u + 1) * lanes), xr, xi);
#if HWY_TARGET <= HWY_AVX3
      // the 512-bit build takes the sample first in the products
      const auto pi = simd::mulFirst(xi, ti), pr = simd::mulFirst(xi, tr);
#else
      const auto pi = simd::mulFirst(ti, xi), pr = simd::mulFirst(tr, xi);
#endif
      re[u] = simd::subFirst(fmaChain(re[u], tr, xr), pi);
      im[u] = simd::addFirst(pr, fmaChain(im[u], ti, xr));
    }
  }
  for (int u = 0; u < K; ++u) {
    float* o = reinterpret_cast<float*>(dst + i + u * lanes);
    hn::StoreU(hn::InterleaveLower(d, re[u], im[u]), d, o);
    hn::StoreU(hn::InterleaveUpper(d, re[u], im[u]), d, o + lanes);
  }
}

// One tap on a single output held as (re, im) in the low half of a register:
// the fused step takes acc, sample, tap in that order and the cross products
// are added and subtracted in one instruction; the single outputs keep this
// form and its NaN orders, which differ from the vector chains'.
HWY_INLINE __m128 complexStep(__m128 acc, __m128 tap, __m128 x) {
  using V = hn::Vec128<float>;
  const V xr{_mm_moveldup_ps(x)}, xi{_mm_movehdup_ps(x)};
  const V fused = simd::mulAddFirst(V{acc}, xr, V{tap});
  const V p = simd::mulFirst(V{_mm_shuffle_ps(tap, tap, 0xe1)}, xi);
  asm("vaddsubps %2, %1, %0" : "=x"(acc) : "x"(fused.raw), "xm"(p.raw));
  return acc;
}

inline __m128 loadPair(const Complex32f* p) {
  double v;
  std::memcpy(&v, p, 8);
  return _mm_castpd_ps(_mm_set_sd(v));
}

void kernel(const Complex32f* bcast, const int32_t* off, const Complex32f* src, Complex32f* dst, int32_t n,
            int64_t count) {
  const hn::ScalableTag<float> d;
  const int64_t lanes = static_cast<int64_t>(hn::Lanes(d));
  int64_t i = 0;
  for (; i + 2 * lanes <= count; i += 2 * lanes) complexChains<2>(d, bcast, off, src, dst, n, i);
  for (; i + lanes <= count; i += lanes) complexChains<1>(d, bcast, off, src, dst, n, i);
  for (; i < count; ++i) {
    __m128 acc = _mm_setzero_ps();
    for (int32_t k = 0; k < n; ++k) acc = complexStep(acc, loadPair(bcast + 8 * k), loadPair(src + off[k] + i));
    const double v = _mm_cvtsd_f64(_mm_castps_pd(acc));
    std::memcpy(dst + i, &v, 8);
  }
}

template <class T>
StatusCode getSize(int n, int order, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (n < 1 || order < 1) return StatusBadTapsLength;
  const int64_t bytes = stateBytes<T>(n, order);
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

template <class T>
StatusCode init(SparseState<T>** pp, const T* taps, const int32_t* pos, int n, const T* dly, uint8_t* buf) {
  if (!pp || !taps || !pos || !buf) return StatusNullPointer;
  if (n < 1) return StatusBadTapsLength;
  if (pos[0] < 0) return StatusBadSparsePattern;
  for (int i = 0; i + 1 < n; ++i)
    if (pos[i + 1] <= pos[i]) return StatusBadSparsePattern;
  using Tr = SparseTraits<T>;
  const int32_t order = pos[n - 1];
  uint8_t* s = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buf) + 15) & ~uintptr_t(15));
  auto* st = reinterpret_cast<SparseState<T>*>(s);
  int64_t at = Tr::kHeader;
  st->revTaps = reinterpret_cast<T*>(s + at);
  at += roundUp(int64_t(sizeof(T)) * n, Tr::kAlign);
  st->tapOffsets = reinterpret_cast<int32_t*>(s + at);
  at += roundUp(4 * int64_t(n), Tr::kAlign);
  st->dlyLine = reinterpret_cast<T*>(s + at);
  at += roundUp(2 * int64_t(sizeof(T)) * order, Tr::kAlign);
  st->tapsBcast = reinterpret_cast<T*>(s + at);
  st->nzTapsLen = n;
  st->order = order;
  for (int k = 0; k < n; ++k) {
    st->revTaps[k] = taps[n - 1 - k];
    st->tapOffsets[k] = order - pos[n - 1 - k];
    for (int64_t c = 0; c < Tr::kBcast; ++c) st->tapsBcast[Tr::kBcast * k + c] = st->revTaps[k];
  }
  for (int32_t i = 0; i < order; ++i) st->dlyLine[i] = dly ? dly[order - 1 - i] : T{};
  for (int32_t i = order; i < 2 * order; ++i) st->dlyLine[i] = T{};
  *pp = st;
  return StatusOk;
}

template <class T>
StatusCode filter(const T* src, T* dst, int len, SparseState<T>* st) {
  if (!src || !dst || !st) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const int32_t p = st->order, n = st->nzTapsLen;
  T* dl = st->dlyLine;
  if (len <= p) {
    std::memcpy(dl + p, src, sizeof(T) * size_t(len));
    kernel(st->tapsBcast, st->tapOffsets, dl, dst, n, len);
    std::memmove(dl, dl + len, sizeof(T) * size_t(p));
  } else {
    std::memcpy(dl + p, src, sizeof(T) * size_t(p));
    kernel(st->tapsBcast, st->tapOffsets, dl, dst, n, p);
    std::memcpy(dl, src + (len - p), sizeof(T) * size_t(p));
    kernel(st->tapsBcast, st->tapOffsets, src, dst + p, n, len - p);
  }
  return StatusOk;
}

template <class T>
StatusCode getLine(const SparseState<T>* st, T* line) {
  if (!st || !line) return StatusNullPointer;
  for (int32_t k = 0; k < st->order; ++k) line[k] = st->dlyLine[st->order - 1 - k];
  return StatusOk;
}

template <class T>
StatusCode setLine(SparseState<T>* st, const T* line) {
  if (!st) return StatusNullPointer;
  for (int32_t i = 0; i < st->order; ++i) st->dlyLine[i] = line ? line[st->order - 1 - i] : T{};
  return StatusOk;
}

}  // namespace
}  // namespace ovk::fir

using namespace ovk::fir;

namespace {
// The public record is opaque; its layout is SparseState of the element type.
template <class T>
inline SparseState<T>* as(FirSparseState* s) {
  return reinterpret_cast<SparseState<T>*>(s);
}
template <class T>
inline const SparseState<T>* as(const FirSparseState* s) {
  return reinterpret_cast<const SparseState<T>*>(s);
}
template <class T>
inline SparseState<T>** as(FirSparseState** s) {
  return reinterpret_cast<SparseState<T>**>(s);
}
}  // namespace

extern "C" {

OVK_API StatusCode ovksFIRSparseGetStateSize_32f(int nzTapsLen, int order, int* pStateSize) { return getSize<float>(nzTapsLen, order, pStateSize); }
OVK_API StatusCode ovksFIRSparseGetStateSize_32fc(int nzTapsLen, int order, int* pStateSize) { return getSize<Complex32f>(nzTapsLen, order, pStateSize); }
OVK_API StatusCode ovksFIRSparseInit_32f(FirSparseState** ppState, const float* pNZTaps, const int32_t* pNZTapPos, int nzTapsLen, const float* pDlyLine, uint8_t* pBuffer) { return init(as<float>(ppState), pNZTaps, pNZTapPos, nzTapsLen, pDlyLine, pBuffer); }
OVK_API StatusCode ovksFIRSparseInit_32fc(FirSparseState** ppState, const Complex32f* pNZTaps, const int32_t* pNZTapPos, int nzTapsLen, const Complex32f* pDlyLine, uint8_t* pBuffer) { return init(as<Complex32f>(ppState), pNZTaps, pNZTapPos, nzTapsLen, pDlyLine, pBuffer); }
OVK_API StatusCode ovksFIRSparse_32f(const float* pSrc, float* pDst, int len, FirSparseState* pState) { return filter(pSrc, pDst, len, as<float>(pState)); }
OVK_API StatusCode ovksFIRSparse_32fc(const Complex32f* pSrc, Complex32f* pDst, int len, FirSparseState* pState) { return filter(pSrc, pDst, len, as<Complex32f>(pState)); }
OVK_API StatusCode ovksFIRSparseGetDlyLine_32f(const FirSparseState* pState, float* pDlyLine) { return getLine(as<float>(pState), pDlyLine); }
OVK_API StatusCode ovksFIRSparseGetDlyLine_32fc(const FirSparseState* pState, Complex32f* pDlyLine) { return getLine(as<Complex32f>(pState), pDlyLine); }
OVK_API StatusCode ovksFIRSparseSetDlyLine_32f(FirSparseState* pState, const float* pDlyLine) { return setLine(as<float>(pState), pDlyLine); }
OVK_API StatusCode ovksFIRSparseSetDlyLine_32fc(FirSparseState* pState, const Complex32f* pDlyLine) { return setLine(as<Complex32f>(pState), pDlyLine); }

}  // extern "C"
