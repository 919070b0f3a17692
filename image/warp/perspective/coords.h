// Coordinate generators of the perspective row kernels: for columns
// xFirst..xLast of one row, the (source row, source column) pairs in
// double. Numerators and denominators at the run's first column are fused
// products; later columns add multiples of the column steps, and the
// division is shared between columns.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_COORDS_H
#define OVK_IMAGE_WARP_PERSPECTIVE_COORDS_H

#include <cmath>
#include <cstdint>

#include "hwy/highway.h"

namespace ovk::image::warp::persp {

namespace hn = hwy::HWY_NAMESPACE;

// Positions of columns xFirst..xLast for the linear and cubic kernels:
// sixteen columns per step, the reciprocals of columns i and i + 8 of a
// step from one division of their product; a last partial step pads the
// missing denominators with 1.
inline void positions16(std::int32_t xFirst, std::int32_t xLast, double* out, const double nb[2],
                        const double ns[2], const double db[2], double ds) {
  const std::int64_t n = std::int64_t{xLast} - xFirst + 1;
  if (n <= 0) return;
  const double x0 = xFirst;
  alignas(32) double N[2][16], D[16];
  for (int l = 0; l < 2; ++l) {
    N[l][0] = std::fma(ns[l], x0, nb[l]);
    N[l][1] = N[l][0] + ns[l];
    N[l][2] = N[l][0] + 2 * ns[l], N[l][3] = N[l][1] + 2 * ns[l];
    for (int i = 0; i < 4; ++i) N[l][4 + i] = N[l][i] + 4 * ns[l];
    for (int i = 0; i < 4; ++i) N[l][8 + i] = N[l][i] + 8 * ns[l];
    for (int i = 0; i < 4; ++i) N[l][12 + i] = N[l][4 + i] + 8 * ns[l];
  }
  D[0] = std::fma(x0, ds, db[0]), D[1] = std::fma(x0, ds, db[1]);
  D[2] = D[0] + 2 * ds, D[3] = D[1] + 2 * ds;
  for (int i = 0; i < 4; ++i) D[4 + i] = D[i] + 4 * ds;
  for (int i = 0; i < 8; ++i) D[8 + i] = D[i] + 8 * ds;
#if HWY_TARGET <= HWY_AVX2
  const hn::FixedTag<double, 4> dd;
  const auto one = hn::Set(dd, 1.0);
#endif
  for (std::int64_t done = 0; done < n; done += 16) {
    const std::int64_t m = n - done < 16 ? n - done : 16;
#if HWY_TARGET <= HWY_AVX2
    if (m == 16) {
      // Columns 4q..4q+3 and 8+4q..8+4q+3 share their divisions.
      for (int q = 0; q < 2; ++q) {
        const auto d0 = hn::Load(dd, D + 4 * q), d1 = hn::Load(dd, D + 8 + 4 * q);
        const auto r = hn::Div(one, hn::Mul(d0, d1));
        const auto r0 = hn::Mul(d1, r), r1 = hn::Mul(d0, r);
        hn::StoreInterleaved2(hn::Mul(hn::Load(dd, N[0] + 4 * q), r0), hn::Mul(hn::Load(dd, N[1] + 4 * q), r0),
                              dd, out + 2 * (done + 4 * q));
        hn::StoreInterleaved2(hn::Mul(hn::Load(dd, N[0] + 8 + 4 * q), r1),
                              hn::Mul(hn::Load(dd, N[1] + 8 + 4 * q), r1), dd, out + 2 * (done + 8 + 4 * q));
      }
    } else
#endif
    {
      double den[16], rec[16];
      for (int i = 0; i < 16; ++i) den[i] = i < m ? D[i] : 1.0;
      for (int i = 0; i < 8; ++i) {
        const double r = 1.0 / (den[i] * den[i + 8]);
        rec[i] = den[i + 8] * r;
        rec[i + 8] = den[i] * r;
      }
      for (std::int64_t i = 0; i < m; ++i) {
        out[2 * (done + i)] = N[0][i] * rec[i];
        out[2 * (done + i) + 1] = N[1][i] * rec[i];
      }
    }
    for (int i = 0; i < 16; ++i) {
      N[0][i] += 16 * ns[0], N[1][i] += 16 * ns[1];
      D[i] += 16 * ds;
    }
  }
}

// Positions for the nearest kernels: four columns per step, the first step
// by true division, later steps sharing one division between columns k and
// k + 2; the last one to four columns in pairs and a single one.
inline void positions4(std::int32_t xFirst, std::int32_t xLast, double* out, const double nb[2],
                       const double ns[2], const double db[2], double ds) {
  const std::int64_t n = std::int64_t{xLast} - xFirst + 1;
  if (n <= 0) return;
  const double x0 = xFirst;
  double N[4][2], D[4];
  for (int l = 0; l < 2; ++l) {
    N[0][l] = std::fma(ns[l], x0, nb[l]);
    N[1][l] = ns[l] + N[0][l];
    N[2][l] = 2 * ns[l] + N[0][l];
    N[3][l] = 2 * ns[l] + N[1][l];
  }
  D[0] = std::fma(x0, ds, db[0]), D[1] = std::fma(x0, ds, db[1]);
  D[2] = D[0] + 2 * ds, D[3] = D[1] + 2 * ds;
  const auto put = [&](std::int64_t col, const double* num, double r) {
    out[2 * col] = num[0] * r;
    out[2 * col + 1] = num[1] * r;
  };
  const auto advance = [&](double k) {
    for (int i = 0; i < 4; ++i) {
      N[i][0] += k * ns[0], N[i][1] += k * ns[1];
      D[i] += k * ds;
    }
  };
  const std::int64_t g = (n - 1) / 4 * 4;
  std::int64_t col = 0;
#if HWY_TARGET <= HWY_AVX2
  if (g > 4) {
    for (int k = 0; k < 4; ++k) put(k, N[k], 1.0 / D[k]);
    advance(4);
    // Columns k and k + 2 of a group share one division.
    const hn::FixedTag<double, 4> dd;
    alignas(32) double ny[4], nx[4];
    for (int k = 0; k < 4; ++k) ny[k] = N[k][0], nx[k] = N[k][1];
    auto vy = hn::Load(dd, ny), vx = hn::Load(dd, nx), vd = hn::LoadU(dd, D);
    const auto one = hn::Set(dd, 1.0);
    const auto sy = hn::Set(dd, 4 * ns[0]), sx = hn::Set(dd, 4 * ns[1]), sd = hn::Set(dd, 4 * ds);
    for (col = 4; col < g; col += 4) {
      const auto sw = hn::ConcatLowerUpper(dd, vd, vd);
      const auto rec = hn::Mul(sw, hn::Div(one, hn::Mul(vd, sw)));
      hn::StoreInterleaved2(hn::Mul(vy, rec), hn::Mul(vx, rec), dd, out + 2 * col);
      vy = hn::Add(vy, sy), vx = hn::Add(vx, sx), vd = hn::Add(vd, sd);
    }
    hn::Store(vy, dd, ny);
    hn::Store(vx, dd, nx);
    hn::StoreU(vd, dd, D);
    for (int k = 0; k < 4; ++k) N[k][0] = ny[k], N[k][1] = nx[k];
  }
#endif
  for (; col < g; col += 4) {
    if (col == 0) {
      for (int k = 0; k < 4; ++k) put(col + k, N[k], 1.0 / D[k]);
    } else {
      for (int k = 0; k < 2; ++k) {
        const double r = 1.0 / (D[k] * D[k + 2]);
        put(col + k, N[k], D[k + 2] * r);
        put(col + k + 2, N[k + 2], D[k] * r);
      }
    }
    advance(4);
  }
  for (; n - col >= 2; col += 2) {
    put(col, N[0], 1.0 / D[0]);
    put(col + 1, N[1], 1.0 / D[1]);
    advance(2);
  }
  if (col < n) put(col, N[0], 1.0 / D[0]);
}

}  // namespace ovk::image::warp::persp

#endif
