// Row kernels of the affine table that the bilinear warps own: cubic for
// every type and layout, and linear for one-channel 8u. They follow the
// table's contract (kernels/legacy.h): rows yFirst..yLast, one span per
// row, the destination-to-source matrix m (x' = m0 x + m1 y + m2,
// y' = m3 x + m4 y + m5) at absolute destination coordinates. Row terms
// m1 y + m2 and m4 y + m5 are fused at yFirst and advance by m1 and m4.
#ifndef OVK_IMAGE_WARP_BILINEAR_AFFINE_ROWS_H
#define OVK_IMAGE_WARP_BILINEAR_AFFINE_ROWS_H

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "image/remap/rows.h"
#include "image/warp/spec.h"

namespace ovk::image::warp::bilinear {

// Cubic: the span's float source columns then rows in the work buffer, one
// clipped cubic run per row with the test rectangle [-1, lastX + 1] x
// [-1, lastY + 1] and the 4 x 4 window kept inside the image; points beyond
// it leave their pixels.
template <class T, int N>
void affineCubic(const void* pSrc, void* pDstRow, std::int32_t srcStep, std::int32_t dstStep, std::int32_t yFirst,
                 std::int32_t yLast, const RowSpan* spans, const double* m, std::int32_t lastX, std::int32_t lastY,
                 void* pWork) {
  if (yLast < yFirst) return;
  const T* src = static_cast<const T*>(pSrc);
  float* buf = static_cast<float*>(pWork);
  double X0 = std::fma(m[1], yFirst, m[2]), Y0 = std::fma(m[4], yFirst, m[5]);
  std::uint8_t* row = static_cast<std::uint8_t*>(pDstRow);
  for (std::int64_t i = 0; i <= std::int64_t{yLast} - yFirst; ++i) {
    const RowSpan s = spans[i];
    const std::int32_t n = s.last >= s.first ? s.last - s.first + 1 : 0;
    double X = std::fma(m[0], s.first, X0), Y = std::fma(m[3], s.first, Y0);
    for (std::int32_t k = 0; k < n; ++k) {
      buf[k] = static_cast<float>(X);
      buf[n + k] = static_cast<float>(Y);
      X += m[0];
      Y += m[3];
    }
    if (n > 0)
      remap::cubicClipRun<T, N>(src, srcStep, reinterpret_cast<T*>(row) + std::int64_t{s.first} * N, buf, buf + n, n,
                                -1, -1, lastX + 1, lastY + 1, lastX, lastY);
    row += dstStep;
    X0 += m[1];
    Y0 += m[4];
  }
}

// One-channel 8u linear: coordinates of the first four pixels of a span
// fused from the row terms, each next four adding 4 m0 and 4 m3 (a last
// pair and single continue the groups); the float point truncated, a cell
// at the last column or row moved back by one; top and bottom lerps and
// the vertical lerp fused in float; the value + 0.5 truncated and
// saturated. No test: the spans keep the points inside the source.
inline void affineLinear8u(const void* pSrc, void* pDstRow, std::int32_t srcStep, std::int32_t dstStep,
                           std::int32_t yFirst, std::int32_t yLast, const RowSpan* spans, const double* m,
                           std::int32_t lastX, std::int32_t lastY, void*) {
  if (yLast < yFirst) return;
  const std::uint8_t* src = static_cast<const std::uint8_t*>(pSrc);
  double X0 = std::fma(m[1], yFirst, m[2]), Y0 = std::fma(m[4], yFirst, m[5]);
  std::uint8_t* row = static_cast<std::uint8_t*>(pDstRow);
  const double gx = 4 * m[0], gy = 4 * m[3];
  for (std::int64_t i = 0; i <= std::int64_t{yLast} - yFirst; ++i) {
    const RowSpan s = spans[i];
    double X[4], Y[4];
    for (int k = 0; k < 4; ++k) {
      const double x = static_cast<double>(std::int64_t{s.first} + k);
      X[k] = std::fma(m[0], x, X0);
      Y[k] = std::fma(m[3], x, Y0);
    }
    for (std::int64_t x = s.first; x <= s.last; x += 4) {
      for (int k = 0; k < 4 && x + k <= s.last; ++k) {
        const float sx = static_cast<float>(X[k]), sy = static_cast<float>(Y[k]);
        std::int32_t ix = static_cast<std::int32_t>(sx), iy = static_cast<std::int32_t>(sy);
        if (ix == lastX) ix = lastX - 1;
        if (iy == lastY) iy = lastY - 1;
        const float fx = sx - static_cast<float>(ix), fy = sy - static_cast<float>(iy);
        const std::uint8_t* r0 = src + std::int64_t{iy} * srcStep + ix;
        const std::uint8_t* r1 = r0 + srcStep;
        const float a = r0[0], b = r0[1], e = r1[0], f = r1[1];
        const float top = std::fma(fx, b - a, a), bottom = std::fma(fx, f - e, e);
        const float v = std::fma(fy, bottom - top, top) + 0.5f;
        const std::int32_t r = static_cast<std::int32_t>(v);
        row[x + k] = static_cast<std::uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
      }
      for (int k = 0; k < 4; ++k) X[k] += gx, Y[k] += gy;
    }
    row += dstStep;
    X0 += m[1];
    Y0 += m[4];
  }
}

}  // namespace ovk::image::warp::bilinear

#endif  // OVK_IMAGE_WARP_BILINEAR_AFFINE_ROWS_H
