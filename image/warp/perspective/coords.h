// Coordinate generators of the perspective row kernels: for columns
// xFirst..xLast of one row, the (source row, source column) pairs in
// double. Numerators and denominators at the run's first column are fused
// products; later columns add multiples of the column steps, and the
// division is shared between columns.
#ifndef OVK_IMAGE_WARP_PERSPECTIVE_COORDS_H
#define OVK_IMAGE_WARP_PERSPECTIVE_COORDS_H

#include <cmath>
#include <cstdint>

namespace ovk::image::warp::persp {

// Positions of columns xFirst..xLast for the linear and cubic kernels:
// sixteen columns per step, the reciprocals of columns i and i + 8 of a
// step from one division of their product; a last partial step pads the
// missing denominators with 1.
inline void positions16(std::int32_t xFirst, std::int32_t xLast, double* out, const double nb[2],
                        const double ns[2], const double db[2], double ds) {
  const std::int64_t n = std::int64_t{xLast} - xFirst + 1;
  if (n <= 0) return;
  const double x0 = xFirst;
  double N[16][2], D[16];
  for (int l = 0; l < 2; ++l) {
    N[0][l] = std::fma(ns[l], x0, nb[l]);
    N[1][l] = N[0][l] + ns[l];
    N[2][l] = N[0][l] + 2 * ns[l], N[3][l] = N[1][l] + 2 * ns[l];
    for (int i = 0; i < 4; ++i) N[4 + i][l] = N[i][l] + 4 * ns[l];
    for (int i = 0; i < 4; ++i) N[8 + i][l] = N[i][l] + 8 * ns[l];
    for (int i = 0; i < 4; ++i) N[12 + i][l] = N[4 + i][l] + 8 * ns[l];
  }
  D[0] = std::fma(x0, ds, db[0]), D[1] = std::fma(x0, ds, db[1]);
  D[2] = D[0] + 2 * ds, D[3] = D[1] + 2 * ds;
  for (int i = 0; i < 4; ++i) D[4 + i] = D[i] + 4 * ds;
  for (int i = 0; i < 8; ++i) D[8 + i] = D[i] + 8 * ds;
  for (std::int64_t done = 0; done < n; done += 16) {
    const std::int64_t m = n - done < 16 ? n - done : 16;
    double den[16], rec[16];
    for (int i = 0; i < 16; ++i) den[i] = i < m ? D[i] : 1.0;
    for (int i = 0; i < 8; ++i) {
      const double r = 1.0 / (den[i] * den[i + 8]);
      rec[i] = den[i + 8] * r;
      rec[i + 8] = den[i] * r;
    }
    for (std::int64_t i = 0; i < m; ++i) {
      out[2 * (done + i)] = N[i][0] * rec[i];
      out[2 * (done + i) + 1] = N[i][1] * rec[i];
    }
    for (int i = 0; i < 16; ++i) {
      N[i][0] += 16 * ns[0], N[i][1] += 16 * ns[1];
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
