// Harris corner response: scale * (det - k * trace^2) of the structure
// tensor summed over a w x w window that reaches hl = (w-1)/2 pixels before
// and h = w/2 after each pixel.
//
// The derivatives (Sobel or Scharr of the gradient-vector routines, or
// central differences) take the caller's border; the product planes beyond
// a side that is not in memory are framed from the region's own products
// (replicated, mirrored, or 0 for every other kind), never from
// derivatives outside. The region is covered by up to four border strips,
// each run by the bordered kernel with the neighbouring region marked in
// memory, and by interior tiles of about 84 x 84 floats that read their
// whole neighbourhood from memory; every pixel gets the value of the
// whole-region computation.
#ifndef OVK_VISION_FEATURE_HARRIS_H
#define OVK_VISION_FEATURE_HARRIS_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovki.h"
#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::feature {

constexpr int kInMemAll = BorderInMemAll;

inline std::int64_t ceil32(std::int64_t n) { return (n + 31) & ~std::int64_t{31}; }
inline std::uint8_t* alignUp64(std::uint8_t* p) {
  return p + ((64 - (reinterpret_cast<std::uintptr_t>(p) & 63)) & 63);
}

struct HarrisGeom {
  int hl, h, d;  // window before / after the pixel, derivative reach
};
inline HarrisGeom harrisGeom(int w, MaskSizeCode mask) { return {(w - 1) / 2, w / 2, mask == Mask5x5 ? 2 : 1}; }

// Central differences: Dx = S(x+1) - S(x-1), Dy = S(y-1) - S(y+1), with S
// outside the region from memory on in-memory sides, else by the kind.
template <class S, class G>
void centralDiff(const S* src, int sstep, G* dx, int dxStep, G* dy, int dyStep, ImageSize roi, BorderType border,
                 S value) {
  const int w = roi.width, h = roi.height, kind = border & 0xF;
  const bool top = border & BorderInMemTop, bottom = border & BorderInMemBottom;
  const bool left = border & BorderInMemLeft, right = border & BorderInMemRight;
  // Index along one axis of n pixels: memory beyond in-memory sides, else the
  // kind's rule; a mirrored index that lands beyond a side not in memory (a
  // one-pixel extent) falls back to the edge. kConst stands for the value.
  constexpr int kConst = INT32_MIN;
  auto resolve = [&](int i, int n, bool lo, bool hi) {
    if ((i >= 0 || lo) && (i < n || hi)) return i;
    if (kind == BorderReplicate) return i < 0 ? 0 : n - 1;
    if (kind != BorderMirror) return kConst;
    i = i < 0 ? -i : 2 * n - 2 - i;
    if ((i >= 0 || lo) && (i < n || hi)) return i;
    return i < 0 ? 0 : n - 1;
  };
  auto at = [&](int x, int y) -> S {
    y = resolve(y, h, top, bottom);
    x = resolve(x, w, left, right);
    if (x == kConst || y == kConst) return value;
    return ovk::load<S>(reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(src) + std::int64_t{y} * sstep) + x);
  };
  for (int y = 0; y < h; ++y) {
    G* ox = reinterpret_cast<G*>(reinterpret_cast<std::uint8_t*>(dx) + std::int64_t{y} * dxStep);
    G* oy = reinterpret_cast<G*>(reinterpret_cast<std::uint8_t*>(dy) + std::int64_t{y} * dyStep);
    const bool rowInside = y > 0 && y < h - 1;
    const S* row = reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(src) + std::int64_t{y} * sstep);
    for (int x = 0; x < w; ++x) {
      if (rowInside && x > 0 && x < w - 1) {
        const S* up = reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(row) - sstep);
        const S* dn = reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(row) + sstep);
        ovk::store<G>(ox + x, static_cast<G>(ovk::load<S>(row + x + 1) - ovk::load<S>(row + x - 1)));
        ovk::store<G>(oy + x, static_cast<G>(ovk::load<S>(up + x) - ovk::load<S>(dn + x)));
      } else {
        ovk::store<G>(ox + x, static_cast<G>(at(x + 1, y) - at(x - 1, y)));
        ovk::store<G>(oy + x, static_cast<G>(at(x, y - 1) - at(x, y + 1)));
      }
    }
  }
}

template <class S>
using HarrisDeriv = std::conditional_t<std::is_same_v<S, std::uint8_t>, std::int16_t, float>;

// Derivative planes of a region by the chosen kernel.
template <class S, class G = HarrisDeriv<S>>
StatusCode harrisDerivatives(const S* src, int sstep, G* dx, int dxStep, G* dy, int dyStep, ImageSize roi,
                             DerivativeKernel kind, MaskSizeCode mask, BorderType border, S value, std::uint8_t* buf) {
  using Fn = StatusCode (*)(const S*, int, G*, int, G*, int, G*, int, float*, int, ImageSize, MaskSizeCode, NormKind,
                            BorderType, S, std::uint8_t*);
  constexpr bool kBytes = std::is_same_v<S, std::uint8_t>;
  Fn fn = nullptr;
  if constexpr (kBytes) fn = kind == DerivSobel ? ovkiGradientVectorSobel_8u16s_C1R : ovkiGradientVectorScharr_8u16s_C1R;
  else fn = kind == DerivSobel ? ovkiGradientVectorSobel_32f_C1R : ovkiGradientVectorScharr_32f_C1R;
  if (kind == DerivSobel || kind == DerivScharr)
    return fn(src, sstep, dx, dxStep, dy, dyStep, nullptr, 0, nullptr, 0, roi, mask, NormL1, border, value, buf);
  centralDiff(src, sstep, dx, dxStep, dy, dyStep, roi, border, value);
  return StatusOk;
}

struct HarrisParams {
  DerivativeKernel kind;
  MaskSizeCode mask;
  int w;
  float k, scale;
};

// Products xx, xy, yy of the derivative planes (wd x hd).
template <class G>
void harrisProducts(const G* dx, const G* dy, int gstep, float* xx, float* xy, float* yy, int pstep, int wd, int hd) {
  for (int y = 0; y < hd; ++y) {
    const G* a = reinterpret_cast<const G*>(reinterpret_cast<const std::uint8_t*>(dx) + std::int64_t{y} * gstep);
    const G* b = reinterpret_cast<const G*>(reinterpret_cast<const std::uint8_t*>(dy) + std::int64_t{y} * gstep);
    const std::int64_t o = std::int64_t{y} * (pstep / 4);
    for (int x = 0; x < wd; ++x) {
      const float gx = static_cast<float>(ovk::load<G>(a + x)), gy = static_cast<float>(ovk::load<G>(b + x));
      xx[o + x] = gx * gx;
      xy[o + x] = gx * gy;
      yy[o + x] = gy * gy;
    }
  }
}

// Response rows from the window means (or products when w = 1).
inline void harrisResponse(const float* xx, const float* xy, const float* yy, int pstep, float* dst, int dstep,
                           ImageSize roi, const HarrisParams& p) {
  const std::uint32_t w4 = static_cast<std::uint32_t>(p.w) * p.w * p.w * p.w;
  const float s = static_cast<float>(static_cast<double>(p.scale) * w4);
  for (int y = 0; y < roi.height; ++y) {
    const std::int64_t o = std::int64_t{y} * (pstep / 4);
    float* out = reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(dst) + std::int64_t{y} * dstep);
    for (int x = 0; x < roi.width; ++x) {
      const float a = xx[o + x], b = xy[o + x], c = yy[o + x];
      const float tr = a + c;
      float t = tr * tr;
      t = std::fma(p.k, t, b * b);
      t = std::fma(c, a, -t);
      ovk::store<float>(out + x, t * s);
    }
  }
}

// Line suppression from the window means: the feature pixel passes where
// threshold * det is not below trace^2 (a NaN on either side passes), else
// the destination gets 0. det = xx * yy - xy^2 in one rounding after xy^2.
inline void lineSuppressionRows(const float* xx, const float* xy, const float* yy, int pstep,
                                const std::uint8_t* feature, int fstep, std::uint8_t* dst, int dstep, ImageSize roi,
                                float threshold) {
  for (int y = 0; y < roi.height; ++y) {
    const std::int64_t o = std::int64_t{y} * (pstep / 4);
    const std::uint8_t* f = feature + std::int64_t{y} * fstep;
    std::uint8_t* out = dst + std::int64_t{y} * dstep;
    for (int x = 0; x < roi.width; ++x) {
      const float a = xx[o + x], b = xy[o + x], c = yy[o + x];
      const float det = std::fma(a, c, -(b * b));
      const float tr = a + c;
      out[x] = threshold * det < tr * tr ? std::uint8_t{0} : f[x];
    }
  }
}

// Where the kernels' last stage writes: the Harris response, or the feature
// image filtered by line suppression. at() moves the output to a tile.
struct HarrisOut {
  float* dst;
  int dstep;
  HarrisOut at(int x, int y) const {
    return {reinterpret_cast<float*>(reinterpret_cast<std::uint8_t*>(dst) + std::int64_t{y} * dstep) + x, dstep};
  }
  void write(const float* xx, const float* xy, const float* yy, int pstep, ImageSize roi,
             const HarrisParams& p) const {
    harrisResponse(xx, xy, yy, pstep, dst, dstep, roi, p);
  }
};
struct LineOut {
  const std::uint8_t* feature;
  int fstep;
  std::uint8_t* dst;
  int dstep;
  float threshold;
  LineOut at(int x, int y) const {
    return {feature + std::int64_t{y} * fstep + x, fstep, dst + std::int64_t{y} * dstep + x, dstep, threshold};
  }
  void write(const float* xx, const float* xy, const float* yy, int pstep, ImageSize roi, const HarrisParams&) const {
    lineSuppressionRows(xx, xy, yy, pstep, feature, fstep, dst, dstep, roi, threshold);
  }
};

template <class S, class O>
StatusCode harrisBordered(const S* src, int sstep, const O& out, ImageSize roi, const HarrisParams& p,
                          BorderType border, S value, std::uint8_t* buffer);
template <class S, class O>
StatusCode harrisInMem(const S* src, int sstep, const O& out, ImageSize roi, const HarrisParams& p,
                       std::uint8_t* buffer);
template <class S, class O>
StatusCode harrisDriver(const S* src, int sstep, const O& out, ImageSize roi, const HarrisParams& p,
                        BorderType border, S value, std::uint8_t* buffer);
StatusCode harrisBufferSize(ImageSize roi, MaskSizeCode mask, int w, DataTypeCode type, int channels, int* size);
void harrisSplit(ImageSize roi, int w, bool bytes, int* tile);

}  // namespace ovk::vision::feature

#endif  // OVK_VISION_FEATURE_HARRIS_H
