// Separable K-tap resize of one clipped tile (K = 4: cubic and two-lobe
// Lanczos; K = 6: three-lobe Lanczos), shared by the cubic and Lanczos
// drivers after their checks.
//
// Destination position i of an axis has the source index index[i] and K
// weights for the taps index - (K/2 - 1) .. index + K/2. Each source row a
// tile needs is passed along x once into a float row; each destination row
// combines K such rows. Pixels whose window leaves the source image on a
// side not marked readable (the border frame, from the record's head and
// tail counts) take the folded taps: replicate, mirror without the edge
// pixel, or mirror with it. A pixel depends only on its position in the
// whole destination, so any tiling gives the whole image's result.
//
// Work buffer (no alignment of its own): the tile's x index table (W int32,
// element offsets from pSrc), its y table (H int32, rows from pSrc), then K
// row buffers of C x W floats, each at a 32-byte boundary.
//
// Sums are single precision with p_k = w_k e_k rounded. Four taps, row
// pass: one channel (p0 + p1) + (p2 + p3); four-channel 8u fma(e2, w2, p0)
// + fma(e3, w3, p1); otherwise fma(e0, w0, p3) + fma(e1, w1, p2). Column
// pass fma(w0, r0, q1) + fma(w2, r2, q3). Six taps, row pass: one channel
// fma(e4, w4, p0 + p2) + fma(e5, w5, p1 + p3); three-channel integers
// fma(e5, w5, fma(e4, w4, (p0 + p2) + (p1 + p3))); four-channel 16-bit
// fma(e5, w5, fma(e4, w4, fma(e0, w0, p2) + fma(e1, w1, p3))); four-channel
// 8u (fma(e0, w0, p1) + fma(e2, w2, p3)) + fma(e4, w4, p5); 32f in three
// and four channels (fma(e5, w5, p0) + fma(e1, w1, p2)) + fma(e3, w3, p4).
// Column pass (fma(r0, w0, q1) + fma(r2, w2, q3)) + fma(r4, w4, q5).
// Integers round in the current rounding mode and saturate.
#ifndef OVK_IMAGE_RESIZE_CUBIC_TILE_H
#define OVK_IMAGE_RESIZE_CUBIC_TILE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>
#include <immintrin.h>

#include "image/filter/engine.h"
#include "image/resize/spec.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::resize::taps {

namespace hn = hwy::HWY_NAMESPACE;
using window::rowPtr;

inline float fmaOf(float a, float b, float c) { return std::fma(a, b, c); }
template <class V>
HWY_INLINE V fmaOf(V a, V b, V c) {
  return hn::MulAdd(a, b, c);
}

// The row-pass sum of one column and channel (or of a vector of columns);
// e(k) is tap k's value.
template <class T, int C, int K, class F, class V>
HWY_INLINE F rowSum(const F* w, V&& e) {
  if constexpr (K == 4) {
    const F e0 = e(0), e1 = e(1), e2 = e(2), e3 = e(3);
    if constexpr (C == 1)
      return (w[0] * e0 + w[1] * e1) + (w[2] * e2 + w[3] * e3);
    else if constexpr (C == 4 && std::is_same_v<T, std::uint8_t>)
      return fmaOf(e2, w[2], w[0] * e0) + fmaOf(e3, w[3], w[1] * e1);
    else
      return fmaOf(e0, w[0], w[3] * e3) + fmaOf(e1, w[1], w[2] * e2);
  } else {
    const F e0 = e(0), e1 = e(1), e2 = e(2), e3 = e(3), e4 = e(4), e5 = e(5);
    const F p0 = w[0] * e0, p1 = w[1] * e1, p2 = w[2] * e2, p3 = w[3] * e3;
    if constexpr (C == 1) {
      return fmaOf(e4, w[4], p0 + p2) + fmaOf(e5, w[5], p1 + p3);
    } else if constexpr (std::is_floating_point_v<T>) {
      return (fmaOf(e5, w[5], p0) + fmaOf(e1, w[1], p2)) + fmaOf(e3, w[3], w[4] * e4);
    } else if constexpr (C == 3) {
      return fmaOf(e5, w[5], fmaOf(e4, w[4], (p0 + p2) + (p1 + p3)));
    } else if constexpr (sizeof(T) == 1) {
      return (fmaOf(e0, w[0], p1) + fmaOf(e2, w[2], p3)) + fmaOf(e4, w[4], w[5] * e5);
    } else {
      return fmaOf(e5, w[5], fmaOf(e4, w[4], fmaOf(e0, w[0], p2) + fmaOf(e1, w[1], p3)));
    }
  }
}

template <int K>
inline float colSum(const float* w, const float* r) {
  if constexpr (K == 4)
    return std::fma(w[0], r[0], w[1] * r[1]) + std::fma(w[2], r[2], w[3] * r[3]);
  else
    return (std::fma(r[0], w[0], w[1] * r[1]) + std::fma(r[2], w[2], w[3] * r[3])) + std::fma(r[4], w[4], w[5] * r[5]);
}

template <class T>
inline T store(float v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    const float r = std::nearbyint(v);
    constexpr float lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(r < lo ? lo : (r > hi ? hi : r));
  }
}

// Row pass of source row s over n columns: xi the element offsets of each
// column's index tap, cx K weights per column.
// Fast mode of 8u data (Q14 weights, 1.0 = 16384): a row value is the exact
// sum of weights times bytes, (S + 128) >> 8 saturated to int16 (the value
// times 64); a pixel is (sum of weights times row values + 2^19) >> 20
// clamped to 0 .. 255.
template <int K, class V>
inline std::int16_t rowSumQ14(const std::int16_t* w, V&& e) {
  std::int32_t S = 0;
  for (int k = 0; k < K; ++k) S += static_cast<std::int32_t>(w[k]) * e(k);
  const std::int32_t v = (S + 128) >> 8;
  return static_cast<std::int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}
template <int K>
inline std::uint8_t colSumQ14(const std::int16_t* w, const std::int16_t* r) {
  std::int32_t v = 524288;
  for (int k = 0; k < K; ++k) v += static_cast<std::int32_t>(w[k]) * r[k];
  return static_cast<std::uint8_t>(v < 0 ? 0 : ((v >> 20) > 255 ? 255 : (v >> 20)));
}

// Weight and row element types of a mode.
template <bool kQ14>
using Wt = std::conditional_t<kQ14, std::int16_t, float>;

// Four taps of one channel, eight columns at a time: each column's four
// taps and weights side by side, multiplied, then summed as (p0 + p1) +
// (p2 + p3) by two rounds of pairwise adds, which Highway does not offer,
// hence the AVX2 intrinsics. Returns the columns done.
template <class T>
int rowPass1(const T* s, int n, const std::int32_t* xi, const float* cx, float* __restrict out) {
#if defined(__AVX2__)
  auto taps = [&](int j) -> __m128 {
    const T* p = s + xi[j] - 1;
    if constexpr (std::is_same_v<T, float>) {
      return _mm_loadu_ps(p);
    } else if constexpr (sizeof(T) == 1) {
      std::int32_t v;
      std::memcpy(&v, p, 4);
      return _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
    } else {
      const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
      return _mm_cvtepi32_ps(std::is_signed_v<T> ? _mm_cvtepi16_epi32(v) : _mm_cvtepu16_epi32(v));
    }
  };
  auto pair = [&](int j) {
    const __m256 e = _mm256_set_m128(taps(j + 1), taps(j));
    return _mm256_mul_ps(e, _mm256_loadu_ps(cx + 4 * j));
  };
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  int j = 0;
  for (; j + 8 <= n; j += 8) {
    const __m256 h1 = _mm256_hadd_ps(pair(j), pair(j + 2));
    const __m256 h2 = _mm256_hadd_ps(pair(j + 4), pair(j + 6));
    _mm256_storeu_ps(out + j, _mm256_permutevar8x32_ps(_mm256_hadd_ps(h1, h2), order));
  }
  return j;
#else
  (void)s, (void)n, (void)xi, (void)cx, (void)out;
  return 0;
#endif
}

// Four channels: one pixel at a time in a 128-bit vector of its channels,
// each tap pixel weighted by its broadcast weight, in the grouping of the
// scalar form.
template <class T, int K>
void rowPass4(const T* s, int n, const std::int32_t* xi, const float* cx, float* __restrict out) {
  constexpr int L = K / 2 - 1;
  const hn::Full128<float> d4;
  const hn::Rebind<std::int32_t, decltype(d4)> di4;
  for (int j = 0; j < n; ++j) {
    const T* p = s + xi[j];
    hn::Vec<decltype(d4)> w[K], e[K];
    for (int k = 0; k < K; ++k) {
      w[k] = hn::Set(d4, cx[K * j + k]);
      const T* q = p + (k - L) * 4;
      if constexpr (std::is_same_v<T, float>)
        e[k] = hn::LoadU(d4, q);
      else
        e[k] = hn::ConvertTo(d4, hn::PromoteTo(di4, hn::LoadU(hn::Rebind<T, decltype(d4)>(), q)));
    }
    hn::StoreU(rowSum<T, 4, K>(w, [&](int k) { return e[k]; }), d4, out + 4 * j);
  }
}

template <class T, int C, int K, bool kQ14 = false>
void rowPass(const T* s, int n, const std::int32_t* xi, const Wt<kQ14>* cx, Wt<kQ14>* __restrict out) {
  constexpr int L = K / 2 - 1;  // taps before the index tap
  int j0 = 0;
  if constexpr (kQ14) {
    for (int j = 0; j < n; ++j) {
      const T* p = s + xi[j];
      for (int c = 0; c < C; ++c)
        out[C * j + c] =
            rowSumQ14<K>(cx + K * j, [&](int k) { return static_cast<std::int32_t>(region::ld(p, (k - L) * C + c)); });
    }
    return;
  } else {
    if constexpr (C == 1 && K == 4) j0 = rowPass1<T>(s, n, xi, cx, out);
    if constexpr (C == 4) {
      rowPass4<T, K>(s, n, xi, cx, out);
      return;
    }
    for (int j = j0; j < n; ++j) {
      const T* p = s + xi[j];
      for (int c = 0; c < C; ++c)
        out[C * j + c] =
            rowSum<T, C, K>(cx + K * j, [&](int k) { return static_cast<float>(region::ld(p, (k - L) * C + c)); });
    }
  }
}

// Interior of nx x ny pixels, every window in memory: source rows are
// passed once into K row buffers keyed by source row.
template <class T, int C, int K, bool kQ14>
void interior(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, int nx, int ny,
              const std::int32_t* yi, const std::int32_t* xi, const Wt<kQ14>* cy, const Wt<kQ14>* cx,
              Wt<kQ14>* const* rows) {
  constexpr int L = K / 2 - 1;
  std::int64_t key[K];
  bool used[K] = {};
  const int E = C * nx;
  for (int i = 0; i < ny; ++i) {
    const std::int64_t first = static_cast<std::int64_t>(yi[i]) - L;
    const Wt<kQ14>* in[K];
    for (int r = 0; r < K; ++r) {
      const std::int64_t y = first + r;
      int slot = -1;
      for (int q = 0; q < K; ++q)
        if (used[q] && key[q] == y) slot = q;
      if (slot < 0) {
        for (int q = 0; q < K && slot < 0; ++q)
          if (!used[q] || key[q] < first || key[q] >= first + K) slot = q;
        rowPass<T, C, K, kQ14>(rowPtr(pSrc, srcStep, y), nx, xi, cx, rows[slot]);
        used[slot] = true;
        key[slot] = y;
      }
      in[r] = rows[slot];
    }
    T* d = rowPtr(pDst, dstStep, i);
    const Wt<kQ14>* w = cy + K * i;
    for (int e = 0; e < E; ++e) {
      Wt<kQ14> r[K];
      for (int q = 0; q < K; ++q) r[q] = in[q][e];
      if constexpr (kQ14)
        region::st(d, e, colSumQ14<K>(w, r));
      else
        region::st(d, e, store<T>(colSum<K>(w, r)));
    }
  }
}

// Position t of an extent n folded by the border kind unless that side is
// in memory; one fold lands inside (n >= K).
inline std::int64_t fold(std::int64_t t, std::int64_t n, int kind, bool memLo, bool memHi) {
  if (t < 0 && !memLo) return kind == BorderReplicate ? 0 : (kind == BorderMirror ? -t : -t - 1);
  if (t >= n && !memHi) return kind == BorderReplicate ? n - 1 : (kind == BorderMirror ? 2 * n - 2 - t : 2 * n - 1 - t);
  return t;
}

// The clipped tile (x, y, w, h) of a checked record with float (kQ14: Q14)
// tables of K weights per position; border a word the caller accepted.
template <class T, int C, int K, bool kQ14 = false>
void resizeTile(const T* pSrc, std::int64_t srcStep, T* pDst, std::int64_t dstStep, std::int64_t x, std::int64_t y,
                std::int64_t w, std::int64_t h, int border, const ResizeSpec* s, std::uint8_t* pBuffer) {
  constexpr int L = K / 2 - 1;
  const ResizeAxis &ax = s->axisX, &ay = s->axisY;
  const std::int64_t dW = ax.dstLen, dH = ay.dstLen;
  const int W = static_cast<int>(std::min<std::int64_t>(w, dW - x));
  const int H = static_cast<int>(std::min<std::int64_t>(h, dH - y));
  const std::int64_t ox = static_cast<std::int64_t>(
      ovksFloorOne(static_cast<double>(x) * static_cast<double>(ax.srcReduced) / static_cast<double>(ax.dstReduced)));
  const std::int64_t oy = static_cast<std::int64_t>(
      ovksFloorOne(static_cast<double>(y) * static_cast<double>(ay.srcReduced) / static_cast<double>(ay.dstReduced)));
  // The caller's buffer may sit at any byte; its 64 bytes of slack take the
  // index tables to a 4-byte boundary.
  auto* xi = reinterpret_cast<std::int32_t*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 3) & ~std::uintptr_t{3});
  std::int32_t* yi = xi + W;
  for (int j = 0; j < W; ++j) xi[j] = static_cast<std::int32_t>(C * (ax.index[x + j] - ox));
  for (int i = 0; i < H; ++i) yi[i] = static_cast<std::int32_t>(ay.index[y + i] - oy);
  auto up32 = [](void* p) {
    return reinterpret_cast<Wt<kQ14>*>((reinterpret_cast<std::uintptr_t>(p) + 31) & ~std::uintptr_t{31});
  };
  const Wt<kQ14>* cx;
  const Wt<kQ14>* cy;
  if constexpr (kQ14) {
    cx = ax.coeffsQ14 + K * x;
    cy = ay.coeffsQ14 + K * y;
  } else {
    cx = ax.coeffs32f + K * x;
    cy = ay.coeffs32f + K * y;
  }
  auto runInterior = [&](int i0, int j0, int nx, int ny) {
    Wt<kQ14>* rows[K];
    rows[0] = up32(yi + H);
    for (int r = 1; r < K; ++r) rows[r] = up32(rows[r - 1] + C * nx);
    interior<T, C, K, kQ14>(pSrc, srcStep, rowPtr(pDst, dstStep, i0) + C * j0, dstStep, nx, ny, yi + i0, xi + j0,
                      cy + K * i0, cx + K * j0, rows);
  };
  const unsigned F = static_cast<unsigned>(border) & BorderInMemAll;
  if (F == BorderInMemAll) {
    runInterior(0, 0, W, H);
    return;
  }
  const int kind = border & 0xF;
  const bool mT = F & BorderInMemTop, mB = F & BorderInMemBottom, mL = F & BorderInMemLeft,
             mR = F & BorderInMemRight;
  auto band = [](std::int64_t v, int n) { return static_cast<int>(v < 0 ? 0 : (v > n ? n : v)); };
  const int top = mT ? 0 : band(static_cast<std::int64_t>(ay.headCount) - y, H);
  const int left = mL ? 0 : band(static_cast<std::int64_t>(ax.headCount) - x, W);
  const int bottom = mB ? 0 : band(static_cast<std::int64_t>(ay.tailCount) - (dH - (y + H)), H);
  const int right = mR ? 0 : band(static_cast<std::int64_t>(ax.tailCount) - (dW - (x + W)), W);
  // Frame pixels, each from its folded K x K window.
  const std::int64_t sW = ax.srcLen, sH = ay.srcLen;
  auto framePixel = [&](int i, int j) {
    const std::int64_t ty = yi[i] + oy, tx = xi[j] / C + ox;
    std::int64_t cols[K];
    for (int k = 0; k < K; ++k) cols[k] = fold(tx + k - L, sW, kind, mL, mR) - ox;
    Wt<kQ14> r[C][K];
    for (int q = 0; q < K; ++q) {
      const T* row = rowPtr(pSrc, srcStep, fold(ty + q - L, sH, kind, mT, mB) - oy);
      for (int c = 0; c < C; ++c) {
        if constexpr (kQ14)
          r[c][q] = rowSumQ14<K>(cx + K * j,
                                 [&](int k) { return static_cast<std::int32_t>(region::ld(row, cols[k] * C + c)); });
        else
          r[c][q] =
              rowSum<T, C, K>(cx + K * j, [&](int k) { return static_cast<float>(region::ld(row, cols[k] * C + c)); });
      }
    }
    T* d = rowPtr(pDst, dstStep, i) + C * j;
    for (int c = 0; c < C; ++c) {
      if constexpr (kQ14)
        region::st(d, c, colSumQ14<K>(cy + K * i, r[c]));
      else
        region::st(d, c, store<T>(colSum<K>(cy + K * i, r[c])));
    }
  };
  for (int i = 0; i < H; ++i) {
    const bool inBand = i < top || i >= H - bottom;
    for (int j = 0; j < W; ++j) {
      if (!inBand && j == left) j = W - right;
      if (j >= W) break;
      framePixel(i, j);
    }
  }
  const int innerH = H - top - bottom, innerW = W - left - right;
  if (innerH > 0 && innerW > 0) runInterior(top, left, innerW, innerH);
}

// The checks of the cubic and Lanczos tile entries, in their order; mirror
// admits the two mirror kinds besides the replicated one; interpolation is
// the record kind the entry serves; wide selects the 64-bit-size forms
// (their identifier; any coefficient type but double, and but Q14 beyond
// 8u). Only records with the tables of the call's mode pass.
template <class T>
StatusCode checkTile(const T* pSrc, std::int64_t srcStep, const T* pDst, std::int64_t dstStep, ImagePointL dstOffset,
                     ImageSizeL dstSize, int border, const ResizeSpec* pSpec, const std::uint8_t* pBuffer,
                     int interpolation, bool mirror, bool wide) {
  if (static_cast<unsigned>(border) >= 256) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate &&
      !(mirror && (kind == BorderMirror || kind == BorderMirrorRepeat)))
    return StatusBadBorderType;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (s->specId != (wide ? kSpecIdL : kSpecId)) return StatusSpecMismatch;
  if (wide ? (s->coeffType == kCoeff64f || (sizeof(T) > 1 && s->coeffType == kCoeffQ14))
           : (s->coeffType != kCoeff32f && s->coeffType != kCoeffQ14))
    return StatusSpecMismatch;
  if (dstSize.width < 0 || dstSize.height < 0) return StatusBadSize;
  constexpr std::int64_t e = sizeof(T);
  if (srcStep % e != 0 || dstStep % e != 0) return StatusBadStep;
  const std::int64_t x = dstOffset.x, y = dstOffset.y;
  if (x < 0 || y < 0 || x >= s->axisX.dstLen || y >= s->axisY.dstLen) return StatusOutOfRange;
  if (s->antialiasing != 0) return StatusUnsupportedMode;
  if (s->interpolation != interpolation) return StatusSpecMismatch;
  if (s->coeffType != kCoeff32f) return StatusSpecMismatch;
  // The fast mode's Q14 tables serve 8u only; the other types need the
  // float tables.
  const bool fast = sizeof(T) == 1 && s->mode == 1;
  if (fast ? (s->axisX.coeffsQ14 == nullptr || s->axisY.coeffsQ14 == nullptr)
           : (s->axisX.coeffs32f == nullptr || s->axisY.coeffs32f == nullptr))
    return StatusSpecMismatch;
  return StatusOk;
}

// The warning of a tile larger than the destination.
inline StatusCode tileStatus(const ResizeSpec* s, ImageSizeL dstSize) {
  return (dstSize.width > s->axisX.dstLen || dstSize.height > s->axisY.dstLen) ? StatusRegionReduced : StatusOk;
}

}  // namespace ovk::image::resize::taps

#endif  // OVK_IMAGE_RESIZE_CUBIC_TILE_H
