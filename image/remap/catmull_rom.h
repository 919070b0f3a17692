// Catmull-Rom cubic remap (B = 0, C = 1/2) over the 4 x 4 window ix - 1 ..
// ix + 2, the integer part taken after a 1e-7 nudge. Windows inside the
// image are computed in the working precision (single for 32f maps, double
// for 64f); windows that touch an image edge repeat its first and last
// column and row and are computed in double precision with their own
// rounding (halves up for integers, tiny 32f results flushed to +0).
#ifndef OVK_IMAGE_REMAP_CATMULL_ROM_H
#define OVK_IMAGE_REMAP_CATMULL_ROM_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/remap/common.h"

namespace ovk::image::remap {

// Interior weights of the taps -1, 0, 1, 2 at t, in the working precision.
template <class P>
inline void catmullRomWeights(P t, P* w) {
  const P h = t * P(0.5);
  const P a = (t - P(1)) * h;
  w[3] = t * a;
  w[0] = a * (P(1) - t);
  const P q = (t * t) * P(3);
  w[1] = std::fma(h, std::fma(t, P(-5), q), P(1));
  w[2] = h * (P(1) + std::fma(t, P(4), -q));
}

// Border weights in double precision from the widened fraction. The
// legacy affine warp's edge routine (kFloatSquare) takes the t^2 term of
// the first weight as the single-precision square of its float fraction.
template <bool kFloatSquare = false, class P>
inline void catmullRomWeightsDouble(P tf, double* w) {
  const double t = tf, t2 = t * t, t3 = t2 * t;
  const double t2first = kFloatSquare ? static_cast<double>(tf * tf) : t2;
  w[0] = (-0.5 * t3 + t2first) - 0.5 * t;
  w[1] = (1.5 * t3 - 2.5 * t2) + 1.0;
  w[2] = (-1.5 * t3 + 2.0 * t2) + 0.5 * t;
  w[3] = 0.5 * t3 - 0.5 * t2;
}

// Conversion of a double-precision border result: integers saturate and
// round halves away from zero (NaN gives 0); 32f flushes magnitudes below the smallest
// normal to +0 and otherwise rounds under the thread's mode; 64f as is.
template <class T>
inline T storeBorder(double r) {
  if constexpr (std::is_same_v<T, double>) {
    return r;
  } else if constexpr (std::is_same_v<T, float>) {
    if (std::fabs(r) < 1.1754943508222875e-38) return 0.0f;
    return static_cast<float>(r);
  } else {
    if (std::isnan(r)) return 0;
    if (r > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    // Halves away from zero for signed types (-2.5 gives -3), up otherwise.
    if constexpr (std::is_signed_v<T>)
      return static_cast<T>(r > 0 ? std::trunc(r + 0.5) : std::trunc(r - 0.5));
    return static_cast<T>(std::trunc(r + 0.5));
  }
}

// Window indices clamped to a line of n pixels: start - off + k, k < taps.
template <int Taps>
inline void clampedIndices(std::int64_t i, int off, int n, std::int64_t* out) {
  for (int k = 0; k < Taps; ++k) out[k] = std::clamp<std::int64_t>(i - off + k, 0, n - 1);
}

template <class T, int N, int W>
struct CatmullRom {
  using P = MapOf<T>;
  static constexpr bool kPairs = N == 1 && !std::is_same_v<T, double>;

  static P sum4(const P* w, P a, P b, P c, P d) {
    if constexpr (kPairs) return (w[0] * a + w[1] * b) + (w[2] * c + w[3] * d);
    else return std::fma(w[1], b, w[0] * a) + std::fma(w[3], d, w[2] * c);
  }

  static void pixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Clip& c) {
    const P nudge = P(1e-7);
    const std::int64_t ix = truncIndex(x + nudge), iy = truncIndex(y + nudge);
    const P tx = x - static_cast<P>(ix), ty = y - static_cast<P>(iy);
    if (ix >= 1 && ix <= c.xLast - 2 && iy >= 1 && iy <= c.yLast - 2) {
      P wx[4], wy[4];
      catmullRomWeights(tx, wx);
      catmullRomWeights(ty, wy);
      const T* base = at(src, (iy - 1) * step) + (ix - 1) * N;
      for (int k = 0; k < W; ++k) {
        P r[4];
        for (int j = 0; j < 4; ++j) {
          const T* p = at(base, j * step) + k;
          r[j] = sum4(wx, static_cast<P>(region::ld(p, 0)), static_cast<P>(region::ld(p, N)),
                      static_cast<P>(region::ld(p, 2 * N)), static_cast<P>(region::ld(p, 3 * N)));
        }
        region::st(d, k, storeSat<T>(sum4(wy, r[0], r[1], r[2], r[3])));
      }
      return;
    }
    // Border: the window of the same integer parts, clamped to the image.
    std::int64_t cols[4], rows[4];
    clampedIndices<4>(ix, 1, c.xLast + 1, cols);
    clampedIndices<4>(iy, 1, c.yLast + 1, rows);
    double wx[4], wy[4];
    catmullRomWeightsDouble(tx, wx);
    catmullRomWeightsDouble(ty, wy);
    for (int k = 0; k < W; ++k) {
      double s[4];
      for (int j = 0; j < 4; ++j) {
        const T* row = at(src, rows[j] * step);
        s[j] = (wx[0] * region::ld(row, cols[0] * N + k) + wx[1] * region::ld(row, cols[1] * N + k)) +
               (wx[2] * region::ld(row, cols[2] * N + k) + wx[3] * region::ld(row, cols[3] * N + k));
      }
      region::st(d, k, storeBorder<T>((wy[0] * s[0] + wy[1] * s[1]) + (wy[2] * s[2] + wy[3] * s[3])));
    }
  }
};

}  // namespace ovk::image::remap

#endif  // OVK_IMAGE_REMAP_CATMULL_ROM_H
