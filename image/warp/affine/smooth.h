// Smooth edges: after a transparent or in-memory warp, the pixel just outside
// each slanted edge of the warped source outline is blended with its
// neighbour just inside, in proportion to where the edge passes between them.
#ifndef OVK_IMAGE_WARP_AFFINE_SMOOTH_H
#define OVK_IMAGE_WARP_AFFINE_SMOOTH_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "image/warp/geometry/geometry.h"
#include "image/warp/spec.h"

namespace ovk::image::warp {

// Pixel (x1, y1) becomes pixel(x1, y1) w1 + pixel(x2, y2) w2 channel by
// channel in double; integers rounded half away from zero, not saturated.
template <class T, int C>
void smoothPel(T* origin, std::int64_t step, std::int64_t x1, std::int64_t y1, std::int64_t x2,
               std::int64_t y2, double w1, double w2) {
  T* p = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(origin) + y1 * step) + x1 * C;
  const T* q = reinterpret_cast<const T*>(reinterpret_cast<std::uint8_t*>(origin) + y2 * step) +
               x2 * C;
  for (int c = 0; c < C; ++c) {
    const double v = static_cast<double>(p[c]) * w1 + static_cast<double>(q[c]) * w2;
    if constexpr (std::is_floating_point_v<T>) {
      p[c] = static_cast<T>(v);
    } else if constexpr (std::is_signed_v<T>) {
      p[c] = static_cast<T>(static_cast<std::int32_t>(v > 0 ? v + 0.5 : v - 0.5));
    } else {
      p[c] = static_cast<T>(static_cast<std::int32_t>(v + 0.5));
    }
  }
}

// The blend pass over the tile {x0, y0, x1, y1} (inclusive, absolute
// destination coordinates) for the outline `quad` with its orientation flag.
// A pixel counts as written by the warp when the outer table (or, without
// one, the inner table) covers it.
template <class T, int C>
void smoothBorder(T* origin, std::int64_t step, const double quad[4][2], std::int32_t orientation,
                  const WarpSpec* spec, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                  std::int64_t y1) {
  double poly[2 * 16], work[2 * 16];
  const std::int32_t n =
      clipQuadPolygon(quad, poly, work, static_cast<double>(x0), static_cast<double>(y0),
                      static_cast<double>(x1), static_cast<double>(y1));
  if (n < 3) return;
  const RowSpan* table = spec->outerSpans;
  std::int64_t first = spec->outerFirstRow, last = spec->outerLastRow;
  if (table == nullptr) {
    table = spec->innerSpans;
    first = spec->innerFirstRow, last = spec->innerLastRow;
  }
  if (table == nullptr) return;
  const auto written = [&](std::int64_t x, std::int64_t y) {
    if (y < first || y > last) return false;
    const RowSpan s = table[y - first];
    return x >= s.first && x <= s.last;
  };
  struct Pel {
    std::int64_t x, y;
    bool valid;
    bool is(std::int64_t px, std::int64_t py) const { return valid && px == x && py == y; }
  };
  // Two pixels handed from edge to edge so that a corner pixel is blended
  // once; the first edge is handed nothing.
  Pel handA{0, 0, false}, handB{0, 0, false};
  for (std::int32_t i = 0; i < n; ++i) {
    const double* p = poly + 2 * i;
    const double* q = poly + 2 * ((i + 1) % n);
    const double dx = q[0] - p[0], dy = q[1] - p[1];
    if (std::fabs(dy) <= 1e-10 || std::fabs(dx) <= 1e-10) continue;
    const bool steep = std::fabs(dy) > std::fabs(dx);
    // Along the edge: t runs over the integer rows (steep) or columns.
    const int along = steep ? 1 : 0, across = 1 - along;
    const double dAlong = steep ? dy : dx, dAcross = steep ? dx : dy;
    const double lo = std::fmin(p[along], q[along]), hi = std::fmax(p[along], q[along]);
    const double t0 = std::ceil(lo), t1 = std::floor(hi);
    const bool inside = (dAlong > 0) != (orientation != 0);
    const std::int64_t acrossLo = steep ? x0 : y0, acrossHi = steep ? x1 : y1;
    Pel nextA = handA, nextB = handB;
    for (double t = t0; t <= t1; t += 1.0) {
      const double u = p[across] + (t - p[along]) * dAcross / dAlong;
      const double fu = std::floor(u), cu = std::ceil(u);
      if (fu == cu) continue;
      const double a = steep == inside ? cu : fu;
      const double b = steep == inside ? fu : cu;
      if (a < acrossLo || a > acrossHi || b < acrossLo || b > acrossHi) continue;
      const std::int64_t A = static_cast<std::int64_t>(a), B = static_cast<std::int64_t>(b);
      const std::int64_t L = static_cast<std::int64_t>(t);
      const std::int64_t ax = steep ? A : L, ay = steep ? L : A;
      const std::int64_t bx = steep ? B : L, by = steep ? L : B;
      if (!written(ax, ay) || written(bx, by)) continue;
      const bool end = t == t0 || t == t1;
      if (t == t0) nextA = Pel{bx, by, true};
      if (t == t1) nextB = Pel{bx, by, true};
      if (end && (handA.is(bx, by) || handB.is(bx, by))) continue;
      smoothPel<T, C>(origin, step, bx, by, ax, ay, std::fabs(u - b), std::fabs(u - a));
    }
    handA = nextA, handB = nextB;
  }
}

}  // namespace ovk::image::warp

#endif
