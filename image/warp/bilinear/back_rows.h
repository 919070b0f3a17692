// Backward bilinear rows: destination pixel (x, y) of a width x height
// rectangle at (x0, y0) samples the source at
//   xs = c0 x y + c1 x + c2 y + c3,  ys = c4 x y + c5 x + c6 y + c7,
// evaluated, never inverted. Per row the coordinates go to the work buffer
// as single-precision numbers (the row's xs first, then its ys) and one
// map-row sampler writes the row. The evaluation is incremental in double
// precision: the column step (c0 y + c1, c4 y + c5) and the row constant
// (c2 y + c3, c6 y + c7) are fused products at y0 and advance by c0, c4, c2
// and c6 from row to row; a row starts at one fused multiply-add per axis
// and adds the column step once per pixel. The conversions to single
// precision follow the thread's rounding mode.
#ifndef OVK_IMAGE_WARP_BILINEAR_BACK_ROWS_H
#define OVK_IMAGE_WARP_BILINEAR_BACK_ROWS_H

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "image/remap/rows.h"

namespace ovk::image::warp::bilinear {

// Rows of the rectangle; `sample(dstRow, xs, ys, n)` writes one row. A
// height below 1 calls nothing; a width below 1 calls it with n < 1.
template <class T, class Sampler>
void backRows(T* pDst, std::int32_t dstStep, std::int32_t x0, std::int32_t y0, std::int32_t width,
              std::int32_t height, const double* c, float* buf, Sampler sample) {
  if (height < 1) return;
  const double y = y0, x = x0;
  double ax = std::fma(c[0], y, c[1]), ay = std::fma(c[4], y, c[5]);
  double bx = std::fma(c[2], y, c[3]), by = std::fma(c[6], y, c[7]);
  std::uint8_t* row = reinterpret_cast<std::uint8_t*>(pDst);
  const std::int32_t n = width > 0 ? width : 0;
  for (std::int32_t i = 0; i < height; ++i) {
    double X = std::fma(ax, x, bx), Y = std::fma(ay, x, by);
    for (std::int32_t j = 0; j < n; ++j) {
      buf[j] = static_cast<float>(X);
      buf[n + j] = static_cast<float>(Y);
      X += ax;
      Y += ay;
    }
    sample(reinterpret_cast<T*>(row), buf, buf + n, width);
    row += dstStep;
    ax += c[0], ay += c[4];
    bx += c[2], by += c[6];
  }
}

// The row kernels of the two backward tables, N elements per pixel. The
// plain linear kernel keeps the 2 x 2 cell inside columns 0..xLast and rows
// 0..yLast; the plain cubic kernel tests against [-1, xLast + 1] x
// [-1, yLast + 1], which no point of a plain rectangle leaves. The clip
// kernels leave a pixel whose point lies outside [xMin, xMax] x [yMin, yMax].
// Interpolation of a plain kernel: 1 linear, 2 cubic.
template <class T, int N, int I>
void backPlain(const void* pSrc, void* pDst, std::int32_t srcStep, std::int32_t dstStep, std::int32_t x0,
               std::int32_t y0, std::int32_t width, std::int32_t height, const double* c, std::int32_t xLast,
               std::int32_t yLast, void* pWork) {
  const T* src = static_cast<const T*>(pSrc);
  backRows<T>(static_cast<T*>(pDst), dstStep, x0, y0, width, height, c, static_cast<float*>(pWork),
              [&](T* d, const float* xs, const float* ys, int n) {
                if constexpr (I == 1)
                  remap::linearRun<T, N, N>(src, srcStep, d, xs, ys, n, xLast, yLast);
                else
                  remap::cubicClipRun<T, N>(src, srcStep, d, xs, ys, n, -1, -1, xLast + 1, yLast + 1, xLast, yLast);
              });
}

// Interpolation of a clip kernel: 0 nearest, 1 linear, 2 cubic.
template <class T, int N, int I>
void backClip(const void* pSrc, void* pDst, std::int32_t srcStep, std::int32_t dstStep, std::int32_t x0,
              std::int32_t y0, std::int32_t width, std::int32_t height, const double* c, std::int32_t xMin,
              std::int32_t yMin, std::int32_t xMax, std::int32_t yMax, std::int32_t xLast, std::int32_t yLast,
              void* pWork) {
  const T* src = static_cast<const T*>(pSrc);
  backRows<T>(static_cast<T*>(pDst), dstStep, x0, y0, width, height, c, static_cast<float*>(pWork),
              [&](T* d, const float* xs, const float* ys, int n) {
                if constexpr (I == 0)
                  remap::nearestClipRun<T, N, N>(src, srcStep, d, xs, ys, n, xMin, yMin, xMax, yMax);
                else if constexpr (I == 1)
                  remap::linearClipRun<T, N, N>(src, srcStep, d, xs, ys, n, xMin, yMin, xMax, yMax);
                else
                  remap::cubicClipRun<T, N>(src, srcStep, d, xs, ys, n, xMin, yMin, xMax, yMax, xLast, yLast);
              });
}

}  // namespace ovk::image::warp::bilinear

#endif  // OVK_IMAGE_WARP_BILINEAR_BACK_ROWS_H
