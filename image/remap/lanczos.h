// Three-lobe Lanczos remap over the 6 x 6 window ix - 2 .. ix + 3, the
// integer part taken after a 1e-7 nudge. For 8u, 16u, 16s and 32f a window
// inside the image takes its weights from a sampled table by linear
// interpolation, in single precision; a window that crosses an image edge
// repeats the edge column or row and evaluates the window exactly in double
// precision with its own rounding (halves up for integers, tiny 32f
// results flushed to +0). 64f evaluates exactly on both paths and skips a
// NaN position when smooth edges are off.
#ifndef OVK_IMAGE_REMAP_LANCZOS_H
#define OVK_IMAGE_REMAP_LANCZOS_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/remap/catmull_rom.h"
#include "image/remap/common.h"
#include "signal/scalar/trig_one.h"

namespace ovk::image::remap {

extern const float kLanczos3Table[302];

// Exact window weight at t (already within (-3, 3)), the argument of the
// second sinc given as `third`.
inline double lanczosExact(double t, double third) {
  auto sinc = [](double v) {
    const double pv = 3.141592653589793 * v;
    return pv == 0.0 ? 1.0 : ovksSinOne(pv) / pv;
  };
  return sinc(t) * sinc(third);
}

// Six normalised exact weights of the taps at a, a + 1, ... (successive
// additions in the map precision P; t / 3 divided in P as well).
template <class P>
inline void lanczosExactWeights(P a, double* w) {
  double sum = 0.0;
  P t = a;
  for (int k = 0; k < 6; ++k) {
    w[k] = (t > P(-3) && t < P(3)) ? lanczosExact(t, static_cast<double>(t / P(3))) : 0.0;
    sum += w[k];
    t += P(1);
  }
  for (int k = 0; k < 6; ++k) w[k] /= sum;
}

// Six normalised table weights for the fraction f: distance |(-f - 2) + k|.
inline void lanczosTableWeights(float f, float* w) {
  const float a = -f - 2.0f;
  float sum = 0.0f;
  for (int k = 0; k < 6; ++k) {
    const float s = std::min(std::fabs(a + static_cast<float>(k)), 3.0f) * 100.0f;
    const int j = static_cast<int>(s);
    const float t0 = kLanczos3Table[j], t1 = kLanczos3Table[j + 1];
    w[k] = std::fma(t1 - t0, s - static_cast<float>(j), t0);
    sum += w[k];
  }
  for (int k = 0; k < 6; ++k) w[k] /= sum;
}

template <class T, int N, int W>
struct Lanczos {
  using P = MapOf<T>;
  static constexpr bool kExact = std::is_same_v<T, double>;

  static void pixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Clip& c) {
    const P nudge = P(1e-7);
    const std::int64_t ix = truncIndex(x + nudge), iy = truncIndex(y + nudge);
    const bool inner = ix >= 2 && ix < c.xLast - 2 && iy >= 2 && iy < c.yLast - 2;
    // Start arguments of the exact weights: the offset of the first tap.
    P ax, ay;
    if constexpr (kExact) {
      ax = (P(-2) - x) + static_cast<P>(ix);
      ay = (P(-2) - y) + static_cast<P>(iy);
    } else {
      ax = P(-2) - (x - static_cast<P>(ix));
      ay = P(-2) - (y - static_cast<P>(iy));
    }
    if (inner && !kExact) {
      float wx[6], wy[6];
      lanczosTableWeights(x - static_cast<float>(ix), wx);
      lanczosTableWeights(y - static_cast<float>(iy), wy);
      const T* base = at(src, (iy - 2) * step) + (ix - 2) * N;
      for (int k = 0; k < W; ++k) {
        float acc = 0.0f;
        for (int j = 0; j < 6; ++j) {
          const T* p = at(base, j * step) + k;
          float r = 0.0f;
          for (int i = 0; i < 6; ++i) r += wx[i] * static_cast<float>(region::ld(p, i * N));
          acc += wy[j] * r;
        }
        region::st(d, k, storeSat<T>(acc));
      }
      return;
    }
    std::int64_t cols[6], rows[6];
    if (inner) {
      for (int k = 0; k < 6; ++k) cols[k] = ix - 2 + k, rows[k] = iy - 2 + k;
    } else {
      clampedIndices<6>(ix, 2, c.xLast + 1, cols);
      clampedIndices<6>(iy, 2, c.yLast + 1, rows);
    }
    double wx[6], wy[6];
    lanczosExactWeights(ax, wx);
    lanczosExactWeights(ay, wy);
    for (int k = 0; k < W; ++k) {
      double acc = 0.0;
      for (int j = 0; j < 6; ++j) {
        const T* row = at(src, rows[j] * step);
        double r = 0.0;
        for (int i = 0; i < 6; ++i) r += wx[i] * static_cast<double>(region::ld(row, cols[i] * N + k));
        acc += wy[j] * r;
      }
      region::st(d, k, storeBorder<T>(acc));
    }
  }
};

// Band blend of the 64f Lanczos routes: (1 - w) E + w D with the edge
// share rounded first, one fused multiply-add.
template <int N, int W>
struct LanczosBand64 {
  static void pixel(const double* src, std::ptrdiff_t step, double* d, double x, double y, const Bounds<double>& b,
                    const Clip& c) {
    std::int64_t col, row;
    double dx = 1.0, dy = 1.0;
    const bool ox = bandAxis(x, b.xMin, b.xMax, c.xMin, c.xMax, col, dx);
    const bool oy = bandAxis(y, b.yMin, b.yMax, c.yMin, c.yMax, row, dy);
    if (!ox) dx = 1.0;
    if (!oy) dy = 1.0;
    double share, w;
    if (ox && oy) {
      share = (1.0 - dy) * (1.0 - dx);
      w = 1.0 - share;
    } else {
      w = dx * dy;
      share = 1.0 - w;
    }
    const double* e = at(src, row * step) + col * N;
    for (int k = 0; k < W; ++k) region::st(d, k, std::fma(share, region::ld(e, k), w * region::ld(d, k)));
  }
};

}  // namespace ovk::image::remap

#endif  // OVK_IMAGE_REMAP_LANCZOS_H
