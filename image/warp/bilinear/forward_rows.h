// Forward bilinear warps: the inversion of the map of a source rectangle
// onto a destination quadrangle, and the row kernels that find, for every
// pixel of a destination span, its source point and hand the row to a
// map-row sampler.
//
// The inversion record holds three linear forms of the destination point,
// V = vx x + vy y + vc, U = ux x + uy y + uc and W = wx x + wy y + wc, and a
// mode: 0 solves a quadratic (root V +- sqrt(V V - U), the sign chosen by
// the root selector; X = root + shift, Y = k root + W); 1 and 2 have one
// axis affine (X = U / V + shift, Y = W; X = U, Y = W / V + shift); 3 is the
// affine inverse of a parallelogram (X = U, Y = W).
#ifndef OVK_IMAGE_WARP_BILINEAR_FORWARD_ROWS_H
#define OVK_IMAGE_WARP_BILINEAR_FORWARD_ROWS_H

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "image/remap/rows.h"
#include "image/warp/spec.h"

namespace ovk::image::warp {

// The coefficients of the bilinear map of the rectangle (x0, y0, x1, y1)
// onto q (one reciprocal of the area for both rows).
void bilinearCoeffs(const double q[4][2], double x0, double y0, double x1, double y1, double c[2][4]);

}  // namespace ovk::image::warp

namespace ovk::image::warp::bilinear {

struct InverseCoeffs {
  double vx, vy, vc, k, ux, wx, uy, wy, uc, wc, shift;
};

// a ~ b: |a| <= 1e-200 and |b| <= 1e-10, or |(a - b) / a| <= 1e-10 (a NaN
// is never negligible).
inline bool nearlyEqual(double a, double b) {
  return std::fabs(a) <= 1e-200 ? std::fabs(b) <= 1e-10 : std::fabs((a - b) / a) <= 1e-10;
}

// The record of the map of (x0, y0, x1, y1) onto q (its corners in the
// order (x0, y0), (x1, y0), (x1, y1), (x0, y1)); `orientation` is the
// quadrangle's flag. Answers the root selector.
inline std::int32_t inverseRecord(const double q[4][2], std::int32_t orientation, double x0, double y0, double x1,
                                  double y1, InverseCoeffs* r, std::int32_t* mode) {
  const double g = q[1][0] - q[0][0], h = q[1][1] - q[0][1];
  const double a = q[2][0] - q[1][0], b = q[2][1] - q[1][1];
  const double c = q[3][0] - q[2][0], d = q[3][1] - q[2][1];
  const double e = q[0][0] - q[3][0], f = q[0][1] - q[3][1];
  const double D = h * e - g * f, W = x1 - x0, H = y1 - y0;
  double A1 = c * h - d * g, A2 = a * f - b * e;
  if (nearlyEqual(d * g, c * h)) A1 = 0;
  if (nearlyEqual(b * e, a * f)) A2 = 0;
  const double hd = h + d, cg = c + g, q0x = q[0][0], q0y = q[0][1];
  double u0 = 0, w0 = 0;
  *r = InverseCoeffs{};
  if (A1 != 0 && A2 != 0) {
    *mode = 0;
    const double t = 1.0 / (2.0 * (A1 / W)), rA = W / A1, rB = H / A2;
    r->vx = -hd * t, r->vy = cg * t, r->vc = -D * t - r->vx * q0x - r->vy * q0y;
    r->k = -(A1 / W) / (A2 / H);
    r->ux = W * f * rA, r->uy = -W * e * rA;
    r->wx = -hd * rB, r->wy = cg * rB;
    w0 = y0, r->shift = x0;
  } else if (A1 == 0 && A2 != 0) {
    *mode = 1;
    r->vx = hd, r->vy = -cg, r->vc = D - hd * q0x + cg * q0y;
    r->ux = -W * f, r->uy = W * e;
    r->wx = -hd * H / A2, r->wy = cg * H / A2;
    w0 = y0, r->shift = x0;
  } else if (A1 != 0) {
    *mode = 2;
    r->vx = hd, r->vy = -cg, r->vc = cg * q0y - hd * q0x - D;
    r->ux = -hd * W / A1, r->uy = cg * W / A1;
    r->wx = h * H, r->wy = -g * H;
    u0 = x0, r->shift = y0;
  } else {
    *mode = 3;
    r->ux = -W * f / D, r->uy = W * e / D;
    r->wx = -H * h / D, r->wy = H * g / D;
    u0 = x0, w0 = y0;
  }
  r->uc = u0 - (r->ux * q0x + r->uy * q0y);
  r->wc = w0 - (r->wx * q0x + r->wy * q0y);
  return (A1 > 0 && orientation == 1) || (A1 < 0 && orientation == 0) ? 1 : 0;
}

// The inverted points of n pixels of a span: W, U and V at its first
// pixel, advanced by their increments; emit(i, X, Y) receives each. Modes
// outside 0..3 emit nothing. The quadratic mode runs in chunks: the three
// forms advanced point by point first (the same sums in the same order),
// then the square roots and the roots' fused products a vector of points
// at a time, then the points emitted in order.
template <class Emit>
inline void solvePoints(std::int32_t n, std::int32_t mode, std::int32_t root, double W, double dW, double U, double dU,
                        double V, double dV, double k, double shift, Emit emit) {
  if (mode < 0 || mode > 3) return;
  if (mode == 0) {
    namespace hn = hwy::HWY_NAMESPACE;
    const hn::ScalableTag<double> dd;
    const std::int32_t L = static_cast<std::int32_t>(hn::Lanes(dd));
    constexpr std::int32_t kChunk = 128;
    HWY_ALIGN double vs[kChunk], us[kChunk], ws[kChunk];
    const auto vk = hn::Set(dd, k), vShift = hn::Set(dd, shift);
    for (std::int32_t i0 = 0; i0 < n; i0 += kChunk) {
      const std::int32_t m = n - i0 < kChunk ? n - i0 : kChunk;
      for (std::int32_t j = 0; j < m; ++j) {
        vs[j] = V, us[j] = U, ws[j] = W;
        W += dW, U += dU, V += dV;
      }
      std::int32_t j = 0;
      for (; j + L <= m; j += L) {
        const auto v = hn::Load(dd, vs + j);
        const auto sq = hn::Sqrt(hn::MulSub(v, v, hn::Load(dd, us + j)));
        const auto r = root != 0 ? hn::Add(v, sq) : hn::Sub(v, sq);
        hn::Store(hn::Add(r, vShift), dd, vs + j);
        hn::Store(hn::MulAdd(vk, r, hn::Load(dd, ws + j)), dd, ws + j);
      }
      for (; j < m; ++j) {
        const double sq = std::sqrt(std::fma(vs[j], vs[j], -us[j]));
        const double r = root != 0 ? vs[j] + sq : vs[j] - sq;
        vs[j] = r + shift;
        ws[j] = std::fma(k, r, ws[j]);
      }
      for (j = 0; j < m; ++j) emit(i0 + j, vs[j], ws[j]);
    }
    return;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    double X, Y;
    if (mode == 0) {
      const double s = std::sqrt(std::fma(V, V, -U));
      const double r = root != 0 ? V + s : V - s;
      X = r + shift;
      Y = std::fma(k, r, W);
    } else if (mode == 1) {
      X = U / V + shift, Y = W;
    } else if (mode == 2) {
      X = U, Y = W / V + shift;
    } else {
      X = U, Y = W;
    }
    emit(i, X, Y);
    W += dW, U += dU, V += dV;
  }
}

// Source points of a forward span: X to out[i], Y to out[n + i] in single
// precision.
inline void rowPoints(float* out, std::int32_t n, std::int32_t mode, std::int32_t root, double W, double dW, double U,
                      double dU, double V, double dV, double k, double shift) {
  solvePoints(n, mode, root, W, dW, U, dU, V, dV, k, shift, [&](std::int32_t i, double X, double Y) {
    out[i] = static_cast<float>(X);
    out[n + i] = static_cast<float>(Y);
  });
}

// Source points of a quadrangle span: the inverted unit-square parameters
// (s, t) carried into the source quadrangle by c (column c0 s t + c1 s +
// c2 t + c3, row likewise with c4..c7): fused as (c0 s + c2) t + (c1 s +
// c3) in mode 0, as (c0 t + c1) s + (c2 t + c3) in the others.
inline void quadPoints(float* out, std::int32_t n, std::int32_t mode, std::int32_t root, double W, double dW, double U,
                       double dU, double V, double dV, double k, double shift, const double* c) {
  solvePoints(n, mode, root, W, dW, U, dU, V, dV, k, shift, [&](std::int32_t i, double s, double t) {
    double X, Y;
    if (mode == 0) {
      X = std::fma(std::fma(c[0], s, c[2]), t, std::fma(c[1], s, c[3]));
      Y = std::fma(std::fma(c[4], s, c[6]), t, std::fma(c[5], s, c[7]));
    } else {
      X = (c[0] * t + c[1]) * s + (c[2] * t + c[3]);
      Y = (c[4] * t + c[5]) * s + (c[6] * t + c[7]);
    }
    out[i] = static_cast<float>(X);
    out[n + i] = static_cast<float>(Y);
  });
}

// The rows yFirst..yLast of a forward warp (pDstRow at row yFirst, column
// 0), one span per row; `sample(dstPixel, xs, ys, n)` writes a span. With
// `quad` the points are unit-square parameters carried into the source
// quadrangle of those coefficients. The U
// and W row terms are fused at yFirst and advance by uy and wy; V's is
// fused afresh every row.
template <class T, int N, class Sampler>
void forwardRows(T* pDstRow, std::int32_t dstStep, std::int32_t yFirst, std::int32_t yLast, const RowSpan* spans,
                 const InverseCoeffs& r, std::int32_t mode, std::int32_t root, const double* quad, float* buf,
                 Sampler sample) {
  if (yLast < yFirst) return;
  double Ur = std::fma(r.uy, yFirst, r.uc), Wr = std::fma(r.wy, yFirst, r.wc);
  std::uint8_t* row = reinterpret_cast<std::uint8_t*>(pDstRow);
  for (std::int64_t j = 0; j <= std::int64_t{yLast} - yFirst; ++j) {
    const double y = static_cast<double>(yFirst + j);
    const RowSpan s = spans[j];
    const std::int32_t n = s.last >= s.first ? s.last - s.first + 1 : 0;
    const double Vr = std::fma(r.vy, y, r.vc), x = s.first;
    if (n > 0) {
      if (quad == nullptr)
        rowPoints(buf, n, mode, root, std::fma(r.wx, x, Wr), r.wx, std::fma(r.ux, x, Ur), r.ux, std::fma(r.vx, x, Vr),
                  r.vx, r.k, r.shift);
      else
        quadPoints(buf, n, mode, root, std::fma(r.wx, x, Wr), r.wx, std::fma(r.ux, x, Ur), r.ux,
                   std::fma(r.vx, x, Vr), r.vx, r.k, r.shift, quad);
      sample(reinterpret_cast<T*>(row) + std::int64_t{s.first} * N, buf, buf + n, n);
    }
    row += dstStep;
    Ur += r.uy, Wr += r.wy;
  }
}

// Samples of one span for interpolation I (0 nearest, 1 linear, 2 cubic).
// Without `clip` the nearest rows hold each point in [0, last] first (a NaN
// to 0): points of a span lie in the source up to rounding, and a point
// rounded across the image edge, or not a number where rounding broke the
// discriminant, reads the edge pixel instead of outside memory; every
// point inside keeps its pixel. With `clip` ({xMin, yMin, xMax, yMax}) a
// point outside the rectangle leaves its pixel.
template <class T, int N, int I>
void spanSamples(const T* src, std::int32_t srcStep, T* d, float* xs, float* ys, int n, std::int32_t lastX,
                 std::int32_t lastY, const std::int32_t* clip) {
  if constexpr (I == 0) {
    if (clip != nullptr) {
      remap::nearestClipRun<T, N, N>(src, srcStep, d, xs, ys, n, clip[0], clip[1], clip[2], clip[3]);
      return;
    }
    const float hx = static_cast<float>(lastX), hy = static_cast<float>(lastY);
    for (int i = 0; i < n; ++i) {
      xs[i] = std::fmin(std::fmax(xs[i], 0.0f), hx);
      ys[i] = std::fmin(std::fmax(ys[i], 0.0f), hy);
    }
    remap::nearestRun<T, N, N>(src, srcStep, d, xs, ys, n);
  } else if constexpr (I == 1) {
    if (clip != nullptr)
      remap::linearClipRun<T, N, N>(src, srcStep, d, xs, ys, n, clip[0], clip[1], clip[2], clip[3]);
    else
      remap::linearRun<T, N, N>(src, srcStep, d, xs, ys, n, lastX, lastY);
  } else {
    if (clip != nullptr)
      remap::cubicClipRun<T, N>(src, srcStep, d, xs, ys, n, clip[0], clip[1], clip[2], clip[3], lastX, lastY);
    else
      remap::cubicClipRun<T, N>(src, srcStep, d, xs, ys, n, -1, -1, lastX + 1, lastY + 1, lastX, lastY);
  }
}

// The forward and quadrangle row kernels: `quad` null for the forward
// warp, `clip` null for the kernels without clip test.
template <class T, int N, int I>
void forwardKernel(const void* pSrc, void* pDstRow, std::int32_t srcStep, std::int32_t dstStep, std::int32_t yFirst,
                   std::int32_t yLast, const RowSpan* spans, const double* quad, const InverseCoeffs* rec,
                   std::int32_t mode, std::int32_t root, float* buf, const std::int32_t* clip, std::int32_t lastX,
                   std::int32_t lastY) {
  const T* src = static_cast<const T*>(pSrc);
  forwardRows<T, N>(static_cast<T*>(pDstRow), dstStep, yFirst, yLast, spans, *rec, mode, root, quad, buf,
                    [&](T* d, float* xs, float* ys, int n) {
                      spanSamples<T, N, I>(src, srcStep, d, xs, ys, n, lastX, lastY, clip);
                    });
}

}  // namespace ovk::image::warp::bilinear

#endif  // OVK_IMAGE_WARP_BILINEAR_FORWARD_ROWS_H
