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

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "image/arith/region.h"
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

// One channel, N = 2h taps fixed at compile time (h 4 to 7): the general
// sum unrolled.
template <class T, int N>
void rowFixed(const T* s, int n, const std::int32_t* xi, const float* cx, float* __restrict o) {
  constexpr int h = N / 2;
  for (int x = 0; x < n; ++x) {
    const T* p = s + static_cast<std::int64_t>(xi[x]) - (h - 1);
    const float* w = cx + static_cast<std::int64_t>(N) * x;
    float acc = 0;
    for (int k = 0; k < N; ++k) acc += w[k] * in(p, k);
    o[x] = acc;
  }
}

// The row kernel of a half-length: 1 linear, 2 and 3 the four- and six-tap
// forms of the cubic and Lanczos resizes (float data), 4 to 7 the fixed
// one-channel filters, else the general sum.
template <class T, int C>
void rowPass(const T* s, int n, int h, const std::int32_t* xi, const Work<T>* cx, bool fraction, Work<T>* o) {
  if (n <= 0) return;
  if (h == 1) return rowLinear<T, C>(s, n, xi, cx, fraction, o);
  if constexpr (!std::is_same_v<T, double>) {
    if (h == 2) return taps::rowPass<T, C, 4>(s, n, xi, cx, o);
    if (h == 3) return taps::rowPass<T, C, 6>(s, n, xi, cx, o);
    if constexpr (C == 1) {
      switch (h) {
        case 4: return rowFixed<T, 8>(s, n, xi, cx, o);
        case 5: return rowFixed<T, 10>(s, n, xi, cx, o);
        case 6: return rowFixed<T, 12>(s, n, xi, cx, o);
        case 7: return rowFixed<T, 14>(s, n, xi, cx, o);
        default: break;
      }
    }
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
template <class T>
void colPass(T* d, std::int64_t n, int m, const Work<T>* w, const Work<T>* const* r) {
  using F = Work<T>;
  if (m == 1) {
    const F* r0 = r[0];
    const F* r1 = r[1];
    const F t = w[1];
    for (std::int64_t i = 0; i < n; ++i) region::st(d, i, out<T>(std::fma(t, r1[i] - r0[i], r0[i])));
    return;
  }
  if constexpr (!std::is_same_v<T, double>) {
    if (m == 2 || m == 3) {
      const F *r0 = r[0], *r1 = r[1], *r2 = r[2], *r3 = r[3];
      if (m == 2) {
        for (std::int64_t i = 0; i < n; ++i)
          region::st(d, i, out<T>(std::fma(w[0], r0[i], w[1] * r1[i]) + std::fma(w[2], r2[i], w[3] * r3[i])));
      } else {
        const F *r4 = r[4], *r5 = r[5];
        for (std::int64_t i = 0; i < n; ++i)
          region::st(d, i,
                     out<T>((std::fma(w[0], r0[i], w[1] * r1[i]) + std::fma(w[2], r2[i], w[3] * r3[i])) +
                            std::fma(w[4], r4[i], w[5] * r5[i])));
      }
      return;
    }
  }
  const int K = 2 * m;
  if constexpr (std::is_floating_point_v<T>) {
    for (std::int64_t i = 0; i < n; ++i) {
      F acc = 0;
      for (int k = 0; k < K; ++k) acc = std::fma(w[k], r[k][i], acc);
      region::st(d, i, static_cast<T>(acc));
    }
  } else {
    const int B = K & ~3;
    for (std::int64_t i = 0; i < n; ++i) {
      float S = 0;
      if (B >= 4) S = std::fma(w[0], r[0][i], w[1] * r[1][i]) + std::fma(w[2], r[2][i], w[3] * r[3][i]);
      for (int k = 4; k < B; k += 4) {
        const float p = std::fma(w[k], r[k][i], w[k + 1] * r[k + 1][i]) + S;
        S = p + std::fma(w[k + 2], r[k + 2][i], w[k + 3] * r[k + 3][i]);
      }
      if (K - B == 2) S = std::fma(w[K - 1], r[K - 1][i], std::fma(w[K - 2], r[K - 2][i], S));
      region::st(d, i, out<T>(S));
    }
  }
}

}  // namespace ovk::image::resize::antialias

#endif  // OVK_IMAGE_RESIZE_ANTIALIAS_KERNELS_H
