// Row and column kernels of the antialiasing resize.
//
// Row kernels filter one source row along x into a row of work values (float
// for 8u, 16u, 16s and 32f data, double for 64f), C interleaved channels per
// destination pixel; xi holds the element offset (column x C) of each
// destination pixel's anchor, whose window is the 2h pixels from anchor -
// (h - 1) to anchor + h. Intermediate rows are never rounded or clamped.
//
// Column kernels combine the 2m work rows of a destination row's window
// element by element with the row's 2m weights and bring each value to the
// destination type: integers rounded in the current rounding mode and
// saturated. Every element is computed by the same expression wherever it
// sits in the row, so tiles give the whole image bit for bit.
#ifndef OVK_IMAGE_RESIZE_ANTIALIAS_KERNELS_H
#define OVK_IMAGE_RESIZE_ANTIALIAS_KERNELS_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <cstdint>
#include <type_traits>

#include "image/arith/region.h"
#include <hwy/highway.h>

#include "image/resize/cubic/tile.h"

namespace ovk::image::resize::antialias {

template <class T>
using Work = std::conditional_t<std::is_same_v<T, double>, double, float>;

template <class T>
inline Work<T> in(const T* p, std::int64_t i) {
  return static_cast<Work<T>>(region::ld(p, i));
}

// Work value to destination: integers rounded in the current mode, then
// saturated (the store of the cubic and Lanczos tiles).
template <class T>
inline T out(Work<T> v) {
  if constexpr (std::is_same_v<T, double>)
    return v;
  else
    return taps::store<T>(v);
}

// Two taps. With a fraction table (float records of half-length 1) one
// weight t per pixel: s0 + t (s1 - s0), one fused multiply-add. Without
// (double records) both weights: w0 s0 + w1 s1.
template <class T, int C>
void rowLinear(const T* s, int n, const std::int32_t* xi, const Work<T>* cx, bool fraction, Work<T>* __restrict o) {
  for (int x = 0; x < n; ++x) {
    const std::int64_t p = xi[x];
    for (int c = 0; c < C; ++c) {
      const Work<T> s0 = in(s, p + c), s1 = in(s, p + C + c);
      o[C * x + c] = fraction ? std::fma(cx[x], s1 - s0, s0) : cx[2 * x] * s0 + cx[2 * x + 1] * s1;
    }
  }
}

// Any even number of taps K = 2h (also the double four- and six-tap forms):
// products rounded, added in tap order.
template <class T, int C>
void rowGeneral(const T* s, int n, int h, const std::int32_t* xi, const Work<T>* cx, Work<T>* __restrict o) {
  const int K = 2 * h;
  for (int x = 0; x < n; ++x) {
    const T* p = s + static_cast<std::int64_t>(xi[x]) - static_cast<std::int64_t>(C) * (h - 1);
    const Work<T>* w = cx + static_cast<std::int64_t>(K) * x;
    for (int c = 0; c < C; ++c) {
      Work<T> acc = 0;
      for (int k = 0; k < K; ++k) acc += w[k] * in(p, static_cast<std::int64_t>(C) * k + c);
      o[C * x + c] = acc;
    }
  }
}

// One channel, any K = 2h taps (h >= 2), eight columns at a time. A
// column's taps run in blocks of eight lanes (the last block loaded to its
// end only, the lanes past it zero); lane l sums the products of taps l, l +
// 8, ... in block order, and the column is ((l0 + l1) + (l2 + l3)) + ((l4 +
// l5) + (l6 + l7)), formed for eight columns by three rounds of pairwise
// adds, which Highway does not offer, hence the AVX2 intrinsics. The last
// columns take the same lanes and the same tree one at a time, so every
// column's value is independent of where the row starts.
#if defined(__AVX2__)
// B = 2, 4, 6 or 8 bytes from p, zero-extended; composed in registers (a
// wide load of narrower stores would stall store forwarding).
template <int B>
inline std::uint64_t bytesOf(const void* p) {
  const auto* b = static_cast<const std::uint8_t*>(p);
  if constexpr (B == 8) {
    std::uint64_t v;
    std::memcpy(&v, b, 8);
    return v;
  } else if constexpr (B == 2) {
    std::uint16_t v;
    std::memcpy(&v, b, 2);
    return v;
  } else {
    std::uint32_t v;
    std::memcpy(&v, b, 4);
    if constexpr (B == 4) return v;
    std::uint16_t u;
    std::memcpy(&u, b + 4, 2);
    return v | (static_cast<std::uint64_t>(u) << 32);
  }
}

// N taps (2, 4, 6 or 8) into eight lanes, the lanes past them zero; exactly
// N elements are read.
template <class T, int N>
HWY_INLINE __m256 taps8(const T* p) {
  if constexpr (std::is_same_v<T, float>) {
    // Pieces of four and two floats (masked loads are slow on some cores).
    auto two = [](const float* q) {
      double d;
      std::memcpy(&d, q, 8);
      return _mm_castpd_ps(_mm_set_sd(d));
    };
    if constexpr (N == 8)
      return _mm256_loadu_ps(p);
    else if constexpr (N == 6)
      return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(p)), two(p + 4), 1);
    else if constexpr (N == 4)
      return _mm256_zextps128_ps256(_mm_loadu_ps(p));
    else
      return _mm256_zextps128_ps256(two(p));
  } else {
    constexpr int B = N * static_cast<int>(sizeof(T));  // 2 .. 16 bytes
    const std::uint64_t lo = bytesOf<(B < 8 ? B : 8)>(p);
    std::uint64_t hi = 0;
    if constexpr (B > 8) hi = bytesOf<B - 8>(reinterpret_cast<const std::uint8_t*>(p) + 8);
    const __m128i x = _mm_set_epi64x(static_cast<long long>(hi), static_cast<long long>(lo));
    if constexpr (sizeof(T) == 1)
      return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(x));
    else
      return _mm256_cvtepi32_ps(std::is_signed_v<T> ? _mm256_cvtepi16_epi32(x) : _mm256_cvtepu16_epi32(x));
  }
}

// R = K mod 8 taps in the last block.
template <class T, int R>
HWY_INLINE __m256 lanes8(const T* p, const float* w, int K) {
  constexpr int F = R == 0 ? 8 : R;
  const int full = (K - R) / 8;
  __m256 acc;
  int k = 0;
  if (full > 0) {
    acc = _mm256_mul_ps(taps8<T, 8>(p), taps8<float, 8>(w));
    for (k = 8; k < 8 * full; k += 8) acc = _mm256_add_ps(acc, _mm256_mul_ps(taps8<T, 8>(p + k), taps8<float, 8>(w + k)));
    if constexpr (R != 0) acc = _mm256_add_ps(acc, _mm256_mul_ps(taps8<T, F>(p + k), taps8<float, F>(w + k)));
  } else {
    acc = _mm256_mul_ps(taps8<T, F>(p), taps8<float, F>(w));
  }
  return acc;
}

// Eight elements from p as floats (exactly eight are read).
template <class T>
HWY_INLINE __m256 whole8(const T* p) {
  if constexpr (std::is_same_v<T, float>) {
    return _mm256_loadu_ps(p);
  } else if constexpr (sizeof(T) == 1) {
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
  } else {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return _mm256_cvtepi32_ps(std::is_signed_v<T> ? _mm256_cvtepi16_epi32(x) : _mm256_cvtepu16_epi32(x));
  }
}

// lanes8 where the whole last block of samples and weights may be read: the
// lanes past the taps are cleared after loading, which gives the same +0
// products as the short loads. Unsigned samples are finite and not
// negative, so clearing their weights suffices.
template <class T, int R>
HWY_INLINE __m256 lanes8Whole(const T* p, const float* w, int K, __m256 keep) {
  const int full = (K - R) / 8;
  auto last = [&](int k) HWY_ATTR __attribute__((always_inline)) {
    const __m256 v = whole8(p + k);
    const __m256 sv = std::is_unsigned_v<T> ? v : _mm256_and_ps(v, keep);
    return _mm256_mul_ps(sv, _mm256_and_ps(_mm256_loadu_ps(w + k), keep));
  };
  if (full == 0) return last(0);
  __m256 acc = _mm256_mul_ps(taps8<T, 8>(p), taps8<float, 8>(w));
  int k = 8;
  for (; k < 8 * full; k += 8) acc = _mm256_add_ps(acc, _mm256_mul_ps(taps8<T, 8>(p + k), taps8<float, 8>(w + k)));
  return _mm256_add_ps(acc, last(k));
}

// The pairwise tree of eight columns' lanes into o[0 .. 7].
template <class Lanes>
HWY_INLINE void tree8(float* o, int x, Lanes&& lanes) {
  const __m256 g1 = _mm256_hadd_ps(_mm256_hadd_ps(lanes(x), lanes(x + 1)), _mm256_hadd_ps(lanes(x + 2), lanes(x + 3)));
  const __m256 g2 = _mm256_hadd_ps(_mm256_hadd_ps(lanes(x + 4), lanes(x + 5)), _mm256_hadd_ps(lanes(x + 6), lanes(x + 7)));
  _mm256_storeu_ps(o + x, _mm256_add_ps(_mm256_permute2f128_ps(g1, g2, 0x20), _mm256_permute2f128_ps(g1, g2, 0x31)));
}

template <class T, int R>
void rowWide1R(const T* s, int n, int h, const std::int32_t* xi, const float* cx, float* __restrict o) {
  const int K = 2 * h;
  auto lanes = [&](int x) HWY_ATTR __attribute__((always_inline)) {
    return lanes8<T, R>(s + static_cast<std::int64_t>(xi[x]) - (h - 1), cx + static_cast<std::int64_t>(K) * x, K);
  };
  int x = 0;
  if constexpr (R != 0) {
    // Columns whose last block can be read whole: its samples end within
    // the last column's window and its weights within the last column's.
    const int span = K + 8 - R;
    const std::int64_t end = static_cast<std::int64_t>(xi[n - 1]) + h + 1;
    int whole = n;
    while (whole > 0 && (static_cast<std::int64_t>(xi[whole - 1]) - (h - 1) + span > end ||
                         static_cast<std::int64_t>(whole - 1) * K + span > static_cast<std::int64_t>(n) * K))
      --whole;
    const __m256 keep = _mm256_castsi256_ps(
        _mm256_cmpgt_epi32(_mm256_set1_epi32(R), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    auto wideLanes = [&](int c) HWY_ATTR __attribute__((always_inline)) {
      return lanes8Whole<T, R>(s + static_cast<std::int64_t>(xi[c]) - (h - 1), cx + static_cast<std::int64_t>(K) * c, K,
                               keep);
    };
    for (; x + 8 <= whole; x += 8) tree8(o, x, wideLanes);
  }
  for (; x + 8 <= n; x += 8) tree8(o, x, lanes);
  for (; x < n; ++x) {
    alignas(32) float l[8];
    _mm256_store_ps(l, lanes(x));
    o[x] = ((l[0] + l[1]) + (l[2] + l[3])) + ((l[4] + l[5]) + (l[6] + l[7]));
  }
}

// Four channels, any K = 2h taps (h >= 2), one destination pixel at a
// time: each block of two tap pixels (eight samples, contiguous in the
// window) is converted into one vector and multiplied by the two taps'
// weights, each broadcast over its half; the blocks are added in order and
// the two halves last, so a pixel's channel c is (sum of its even taps) +
// (sum of its odd taps).
template <class T>
HWY_INLINE __m256 block4(const T* p) {
  if constexpr (std::is_same_v<T, float>) {
    return _mm256_loadu_ps(p);
  } else if constexpr (sizeof(T) == 1) {
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(bytesOf<8>(p)))));
  } else {
    const __m128i x = _mm_set_epi64x(static_cast<long long>(bytesOf<8>(p + 4)), static_cast<long long>(bytesOf<8>(p)));
    return _mm256_cvtepi32_ps(std::is_signed_v<T> ? _mm256_cvtepi16_epi32(x) : _mm256_cvtepu16_epi32(x));
  }
}

// KK > 0 fixes the tap count at compile time (unrolled); 0 takes K = 2h.
template <class T, int KK>
void rowWide4K(const T* s, int n, int h, const std::int32_t* xi, const float* cx, float* __restrict o) {
  const int K = KK > 0 ? KK : 2 * h;
  const __m256i spread = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
  auto pixel = [&](int j) HWY_ATTR __attribute__((always_inline)) {
    const T* p = s + static_cast<std::int64_t>(xi[j]) - 4 * (h - 1);
    const float* w = cx + static_cast<std::int64_t>(K) * j;
    auto wt = [&](int k) {
      double d;
      std::memcpy(&d, w + k, 8);
      return _mm256_permutevar8x32_ps(_mm256_castps128_ps256(_mm_castpd_ps(_mm_set_sd(d))), spread);
    };
    __m256 acc = _mm256_mul_ps(block4(p), wt(0));
    for (int k = 2; k < K; k += 2) acc = _mm256_add_ps(acc, _mm256_mul_ps(block4(p + 4 * k), wt(k)));
    return _mm_add_ps(_mm256_castps256_ps128(acc), _mm256_extractf128_ps(acc, 1));
  };
  int j = 0;
  for (; j + 2 <= n; j += 2) {
    const __m128 a = pixel(j), b = pixel(j + 1);
    _mm_storeu_ps(o + 4 * j, a);
    _mm_storeu_ps(o + 4 * j + 4, b);
  }
  if (j < n) _mm_storeu_ps(o + 4 * j, pixel(j));
}

template <class T>
void rowWide4(const T* s, int n, int h, const std::int32_t* xi, const float* cx, float* o) {
  if (h == 2) return rowWide4K<T, 4>(s, n, h, xi, cx, o);
  if (h == 3) return rowWide4K<T, 6>(s, n, h, xi, cx, o);
  rowWide4K<T, 0>(s, n, h, xi, cx, o);
}

template <class T>
void rowWide1(const T* s, int n, int h, const std::int32_t* xi, const float* cx, float* o) {
  switch ((2 * h) & 7) {
    case 0: return rowWide1R<T, 0>(s, n, h, xi, cx, o);
    case 2: return rowWide1R<T, 2>(s, n, h, xi, cx, o);
    case 4: return rowWide1R<T, 4>(s, n, h, xi, cx, o);
    default: return rowWide1R<T, 6>(s, n, h, xi, cx, o);
  }
}
#endif

// The row kernel of a half-length: 1 linear; four channels from 2 on the
// pixel-pair sum; 2 (and 3 in three channels) the four- and six-tap forms of
// the cubic and Lanczos resizes; one channel from 3 on the eight-lane sum;
// else the general sum.
template <class T, int C>
void rowPass(const T* s, int n, int h, const std::int32_t* xi, const Work<T>* cx, bool fraction, Work<T>* o) {
  if (n <= 0) return;
  if (h == 1) return rowLinear<T, C>(s, n, xi, cx, fraction, o);
  if constexpr (!std::is_same_v<T, double>) {
#if defined(__AVX2__)
    if constexpr (C == 4) return rowWide4<T>(s, n, h, xi, cx, o);
#endif
    if (h == 2) return taps::rowPass<T, C, 4>(s, n, xi, cx, o);
#if defined(__AVX2__)
    if constexpr (C == 1) return rowWide1<T>(s, n, h, xi, cx, o);
#endif
    if (h == 3) return taps::rowPass<T, C, 6>(s, n, xi, cx, o);
  }
  rowGeneral<T, C>(s, n, h, xi, cx, o);
}

// Column pass of one destination row: n elements, the 2m weights w of the
// row and its window rows r[0 .. 2m - 1].
//  m = 1: r0 + t (r1 - r0) with t = w[1], one fused multiply-add.
//  m = 2 (float): fma(w0, r0, w1 r1) + fma(w2, r2, w3 r3).
//  m = 3 (float): (fma(w0, r0, w1 r1) + fma(w2, r2, w3 r3)) + fma(w4, r4, w5 r5).
//  other m, 32f and double (and double m = 2, 3): acc = fma(w_k, r_k, acc)
//  from 0 in row order.
//  other m, integers: blocks of four rows, S = fma(w0, r0, w1 r1) +
//  fma(w2, r2, w3 r3), then per block S = (fma(w_k, r_k, w_k+1 r_k+1) + S)
//  + fma(w_k+2, r_k+2, w_k+3 r_k+3), and two rows left over as
//  S = fma(w_k+1, r_k+1, fma(w_k, r_k, S)).
namespace hn = hwy::HWY_NAMESPACE;

// Eight values to the destination, as out<T> lane by lane: rounded in the
// current mode, clamped as floats, converted exactly.
template <class T, class D, class V>
HWY_INLINE void storeOut(D d, V v, T* p) {
  if constexpr (std::is_same_v<T, float>) {
    hn::StoreU(v, d, p);
  } else {
#if defined(__AVX2__)
    const V r{_mm256_round_ps(v.raw, _MM_FROUND_CUR_DIRECTION | _MM_FROUND_NO_EXC)};
#else
    const V r = hn::Round(v);
#endif
    const V c = hn::Min(hn::Max(r, hn::Set(d, static_cast<float>(std::numeric_limits<T>::min()))),
                        hn::Set(d, static_cast<float>(std::numeric_limits<T>::max())));
    const hn::Rebind<std::int32_t, D> di;
    hn::StoreU(hn::DemoteTo(hn::Rebind<T, D>(), hn::ConvertTo(di, c)), hn::Rebind<T, D>(), p);
  }
}

// Elements i of the row by value(i) (a scalar) and vector(i) (eight lanes
// from i), the same expression in both.
template <class T, class Scalar, class Vector>
HWY_INLINE void colWalk(T* d, std::int64_t n, Scalar&& value, Vector&& vector) {
  std::int64_t i = 0;
  if constexpr (!std::is_same_v<T, double>) {
    const hn::CappedTag<float, 8> df;
    if (hn::Lanes(df) == 8)
      for (; i + 8 <= n; i += 8) storeOut<T>(df, vector(df, i), d + i);
  }
  for (; i < n; ++i) region::st(d, i, out<T>(value(i)));
}

template <class T>
void colPass(T* d, std::int64_t n, int m, const Work<T>* w, const Work<T>* const* r) {
  using F = Work<T>;
  auto ld = [&](auto df, int k, std::int64_t i) HWY_ATTR { return hn::LoadU(df, r[k] + i); };
  auto W = [&](auto df, int k) HWY_ATTR { return hn::Set(df, w[k]); };
  if (m == 1) {
    const F *r0 = r[0], *r1 = r[1];
    const F t = w[1];
    colWalk(
        d, n, [&](std::int64_t i) { return std::fma(t, r1[i] - r0[i], r0[i]); },
        [&](auto df, std::int64_t i) HWY_ATTR {
          const auto a = ld(df, 0, i);
          return hn::MulAdd(hn::Set(df, t), hn::Sub(ld(df, 1, i), a), a);
        });
    return;
  }
  if constexpr (!std::is_same_v<T, double>) {
    if (m == 2 || m == 3) {
      auto pair = [&](int k, std::int64_t i) { return std::fma(w[k], r[k][i], w[k + 1] * r[k + 1][i]); };
      auto pairV = [&](auto df, int k, std::int64_t i) HWY_ATTR {
        return hn::MulAdd(W(df, k), ld(df, k, i), hn::Mul(W(df, k + 1), ld(df, k + 1, i)));
      };
      if (m == 2)
        colWalk(
            d, n, [&](std::int64_t i) { return pair(0, i) + pair(2, i); },
            [&](auto df, std::int64_t i) HWY_ATTR { return hn::Add(pairV(df, 0, i), pairV(df, 2, i)); });
      else
        colWalk(
            d, n, [&](std::int64_t i) { return (pair(0, i) + pair(2, i)) + pair(4, i); },
            [&](auto df, std::int64_t i) HWY_ATTR {
              return hn::Add(hn::Add(pairV(df, 0, i), pairV(df, 2, i)), pairV(df, 4, i));
            });
      return;
    }
  }
  const int K = 2 * m;
  if constexpr (std::is_floating_point_v<T>) {
    colWalk(
        d, n,
        [&](std::int64_t i) {
          F acc = 0;
          for (int k = 0; k < K; ++k) acc = std::fma(w[k], r[k][i], acc);
          return acc;
        },
        [&](auto df, std::int64_t i) HWY_ATTR {
          auto acc = hn::Zero(df);
          for (int k = 0; k < K; ++k) acc = hn::MulAdd(W(df, k), ld(df, k, i), acc);
          return acc;
        });
  } else {
    const int B = K & ~3;
    auto pair = [&](int k, std::int64_t i) { return std::fma(w[k], r[k][i], w[k + 1] * r[k + 1][i]); };
    auto pairV = [&](auto df, int k, std::int64_t i) HWY_ATTR {
      return hn::MulAdd(W(df, k), ld(df, k, i), hn::Mul(W(df, k + 1), ld(df, k + 1, i)));
    };
    colWalk(
        d, n,
        [&](std::int64_t i) {
          float S = 0;
          if (B >= 4) S = pair(0, i) + pair(2, i);
          for (int k = 4; k < B; k += 4) S = (pair(k, i) + S) + pair(k + 2, i);
          if (K - B == 2) S = std::fma(w[K - 1], r[K - 1][i], std::fma(w[K - 2], r[K - 2][i], S));
          return S;
        },
        [&](auto df, std::int64_t i) HWY_ATTR {
          auto S = hn::Zero(df);
          if (B >= 4) S = hn::Add(pairV(df, 0, i), pairV(df, 2, i));
          for (int k = 4; k < B; k += 4) S = hn::Add(hn::Add(pairV(df, k, i), S), pairV(df, k + 2, i));
          if (K - B == 2) S = hn::MulAdd(W(df, K - 1), ld(df, K - 1, i), hn::MulAdd(W(df, K - 2), ld(df, K - 2, i), S));
          return S;
        });
  }
}

}  // namespace ovk::image::resize::antialias

#endif  // OVK_IMAGE_RESIZE_ANTIALIAS_KERNELS_H
