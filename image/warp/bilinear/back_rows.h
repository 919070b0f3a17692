// Backward bilinear rows: destination pixel (x, y) of a width x height
// rectangle at (x0, y0) samples the source at
//   xs = c0 x y + c1 x + c2 y + c3,  ys = c4 x y + c5 x + c6 y + c7,
// evaluated, never inverted. Per row the coordinates go to a buffer as
// single-precision numbers (the row's xs first, then its ys) and one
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

#include <hwy/highway.h>

#include "image/remap/rows.h"

namespace ovk::image::warp::bilinear {

namespace hn = hwy::HWY_NAMESPACE;

// Rows of the rectangle; `sample(dstRow, xs, ys, n)` writes n pixels of a
// row from its start. A height below 1 calls nothing; a width below 1
// calls it with n < 1. N elements per pixel.
//
// Each row's coordinates are one chain of dependent additions, so rows are
// taken four at a time, their chains in the lanes of one vector (the same
// operations lane for lane), the coordinates transposed into a buffer on
// the stack and sampled in runs of kRun pixels per row; the rows left over
// use the caller's buffer one at a time.
template <class T, int N, class Sampler>
void backRows(T* pDst, std::int32_t dstStep, std::int32_t x0, std::int32_t y0, std::int32_t width,
              std::int32_t height, const double* c, float* buf, Sampler sample) {
  if (height < 1) return;
  const double y = y0, x = x0;
  double ax = std::fma(c[0], y, c[1]), ay = std::fma(c[4], y, c[5]);
  double bx = std::fma(c[2], y, c[3]), by = std::fma(c[6], y, c[7]);
  std::uint8_t* row = reinterpret_cast<std::uint8_t*>(pDst);
  const std::int32_t n = width > 0 ? width : 0;
  std::int32_t i = 0;
  if (n > 0) {
    constexpr int kRun = 256;
    const hn::FixedTag<double, 4> dd;
    const hn::FixedTag<float, 4> df;
    using VD = hn::Vec<decltype(dd)>;
    using VF = hn::Vec<decltype(df)>;
    // Row r of the group: xs at run[r][0..kRun), ys at run[r][kRun..2 kRun).
    alignas(32) float run[4][2 * kRun];
    for (; i + 4 <= height; i += 4) {
      alignas(32) double sx[4], sy[4], tx[4], ty[4];
      for (int r = 0; r < 4; ++r) {
        sx[r] = ax, sy[r] = ay, tx[r] = bx, ty[r] = by;
        ax += c[0], ay += c[4];
        bx += c[2], by += c[6];
      }
      const VD stepX = hn::Load(dd, sx), stepY = hn::Load(dd, sy), vx = hn::Set(dd, x);
      VD X = hn::MulAdd(stepX, vx, hn::Load(dd, tx)), Y = hn::MulAdd(stepY, vx, hn::Load(dd, ty));
      for (std::int32_t j0 = 0; j0 < n; j0 += kRun) {
        const int len = n - j0 < kRun ? n - j0 : kRun;
        // Four columns of the four rows: lanes are rows, then transposed.
        const auto four = [&](VD& V, VD step, int off, int j) {
          VF q[4];
          for (int k = 0; k < 4; ++k) {
            q[k] = hn::DemoteTo(df, V);
            V = hn::Add(V, step);
          }
          const VF t0 = hn::InterleaveLower(df, q[0], q[1]), t1 = hn::InterleaveLower(df, q[2], q[3]);
          const VF t2 = hn::InterleaveUpper(df, q[0], q[1]), t3 = hn::InterleaveUpper(df, q[2], q[3]);
          hn::Store(hn::ConcatLowerLower(df, t1, t0), df, run[0] + off + j);
          hn::Store(hn::ConcatUpperUpper(df, t1, t0), df, run[1] + off + j);
          hn::Store(hn::ConcatLowerLower(df, t3, t2), df, run[2] + off + j);
          hn::Store(hn::ConcatUpperUpper(df, t3, t2), df, run[3] + off + j);
        };
        int j = 0;
        for (; j + 4 <= len; j += 4) {
          four(X, stepX, 0, j);
          four(Y, stepY, kRun, j);
        }
        for (; j < len; ++j) {
          alignas(16) float fx[4], fy[4];
          hn::Store(hn::DemoteTo(df, X), df, fx);
          hn::Store(hn::DemoteTo(df, Y), df, fy);
          for (int r = 0; r < 4; ++r) run[r][j] = fx[r], run[r][kRun + j] = fy[r];
          X = hn::Add(X, stepX);
          Y = hn::Add(Y, stepY);
        }
        for (int r = 0; r < 4; ++r)
          sample(reinterpret_cast<T*>(row + std::int64_t{r} * dstStep) + std::int64_t{j0} * N, run[r], run[r] + kRun,
                 len);
      }
      row += 4 * std::int64_t{dstStep};
    }
  }
  for (; i < height; ++i) {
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
  backRows<T, N>(static_cast<T*>(pDst), dstStep, x0, y0, width, height, c, static_cast<float*>(pWork),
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
  backRows<T, N>(static_cast<T*>(pDst), dstStep, x0, y0, width, height, c, static_cast<float*>(pWork),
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
