// Shared pieces of the remap kernels: the clip rectangle, byte addressing,
// stores under the thread's rounding mode, the bounds in working precision,
// the smooth-edge band blend and the generic row loops.
#ifndef OVK_IMAGE_REMAP_COMMON_H
#define OVK_IMAGE_REMAP_COMMON_H

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <immintrin.h>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::remap {

template <class T>
using MapOf = std::conditional_t<std::is_same_v<T, double>, double, float>;

// Clip rectangle (inclusive) and the last source column and row.
struct Clip {
  int xMin, yMin, xMax, yMax, xLast, yLast;
};

template <class T>
inline const T* at(const T* base, std::ptrdiff_t offsetBytes) {
  return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(base) + offsetBytes);
}
template <class T>
inline T* at(T* base, std::ptrdiff_t offsetBytes) {
  return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(base) + offsetBytes);
}

// Conversion to int32 under the thread's rounding mode (SSE2 cvtss2si /
// cvtsd2si; the library call behind std::lrint is not inlined here).
inline std::int32_t roundCurrent(float v) { return _mm_cvtss_si32(_mm_set_ss(v)); }
inline std::int32_t roundCurrent(double v) { return _mm_cvtsd_si32(_mm_set_sd(v)); }

// Integer results are rounded under the thread's rounding mode; every value
// stored through here lies between two source or destination values, so it
// fits the element.
template <class T, class P>
inline T store(P v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    return static_cast<T>(roundCurrent(v));
  }
}

// Rounded under the thread's rounding mode and saturated to the element:
// the cubic and Lanczos weights overshoot the range of their samples.
template <class T, class P>
inline T storeSat(P v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    const std::int32_t r = roundCurrent(v);
    return static_cast<T>(std::clamp<std::int32_t>(r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
}

// Truncation toward zero of a coordinate that may be NaN or beyond int32:
// those give INT32_MIN, as the conversion instructions do, which every
// window test of the callers refuses.
template <class P>
inline std::int64_t truncIndex(P v) {
  if (!(v > P(-2147483648.0) && v < P(2147483647.0))) return INT32_MIN;
  return static_cast<std::int64_t>(v);
}

// Bounds of the clip rectangle in the working precision, with the outer
// bounds of the smooth-edge band.
template <class P>
struct Bounds {
  P xMin, yMin, xMax, yMax, oxMin, oyMin, oxMax, oyMax;
  explicit Bounds(const Clip& c)
      : xMin(static_cast<P>(c.xMin)), yMin(static_cast<P>(c.yMin)), xMax(static_cast<P>(c.xMax)),
        yMax(static_cast<P>(c.yMax)), oxMin(xMin + P(-1)), oyMin(yMin + P(-1)), oxMax(xMax + P(1)),
        oyMax(yMax + P(1)) {}
  bool inside(P x, P y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
  bool inBand(P x, P y) const { return x >= oxMin && x <= oxMax && y >= oyMin && y <= oyMax; }
};

// Prefetch of the source lines two rows below a block's lower-row reads,
// given the byte offsets of its first and last lower-row read: the lines
// that the destination row after next reads where the map moves down
// about one source row per destination row (rotations, warps, lens maps).
// A row of such a map walks diagonally across the source rows, which the
// processor's prefetchers do not follow, and without these hints the
// vector row kernels wait on memory for most of their reads. Offsets are
// clamped to the image's last byte (lim); a prefetch reads nothing.
inline void prefetchBelow(const void* src, int step, std::int64_t first, std::int64_t last, std::int64_t lim) {
  const char* p = static_cast<const char*>(src);
  const std::int64_t down = 2 * std::int64_t{step};
  _mm_prefetch(p + std::min(first + down, lim), _MM_HINT_T0);
  _mm_prefetch(p + std::min(last + down, lim), _MM_HINT_T0);
}

// The same for a vector of lower-row read offsets, the first and last
// lanes being the first and last reads.
template <class VI>
inline void prefetchBelow(const void* src, int step, VI offsets, std::int64_t lim) {
  namespace hn = hwy::HWY_NAMESPACE;
  const std::int64_t first = hn::GetLane(offsets);
  const std::int64_t last = hn::ExtractLane(offsets, hn::Lanes(hn::DFromV<VI>()) - 1);
  prefetchBelow(src, step, first, last, lim);
}

// Offset of the last byte of an image whose last column and row are xLast
// and yLast.
inline std::int64_t lastByte(int step, int xLast, int yLast, int pixelBytes) {
  return std::int64_t{yLast} * step + (std::int64_t{xLast} + 1) * pixelBytes - 1;
}

// ---------------------------------------------------------------------------
// Smooth-edge band: E, the clip-rectangle pixel nearest the position (the
// inside axis truncated), blended with the destination's value D as
// E + w (D - E), w the distance outside (1 - (1 - dx)(1 - dy) in corners).
// One axis of a band position: the edge index and the distance outside, or
// the truncated coordinate when the axis lies within the rectangle.
template <class P>
inline bool bandAxis(P v, P lo, P hi, int iLo, int iHi, std::int64_t& index, P& dist) {
  if (v < lo) {
    index = iLo;
    dist = lo - v;
    return true;
  }
  if (v > hi) {
    index = iHi;
    dist = v - hi;
    return true;
  }
  index = std::min<std::int64_t>(static_cast<std::int64_t>(v), iHi);
  return false;
}

template <class T, int N, int W, class P>
inline void bandPixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Bounds<P>& b, const Clip& c) {
  std::int64_t col, row;
  P dx = 0, dy = 0;
  const bool ox = bandAxis(x, b.xMin, b.xMax, c.xMin, c.xMax, col, dx);
  const bool oy = bandAxis(y, b.yMin, b.yMax, c.yMin, c.yMax, row, dy);
  const P w = (ox && oy) ? std::fma(P(1) - dx, dy - P(1), P(1)) : (ox ? dx : dy);
  const T* e = at(src, row * step) + col * N;
  for (int k = 0; k < W; ++k) {
    const P s = static_cast<P>(region::ld(e, k)), dv = static_cast<P>(region::ld(d, k));
    region::st(d, k, store<T>(std::fma(w, dv - s, s)));
  }
}

// Row kernels: the row-kernel contract, one destination row per call.
template <class T>
using RowKernel = void (*)(const T*, int, T*, const MapOf<T>*, const MapOf<T>*, int, const Clip&);

// Pixel kernels whose pixel takes, as a last argument, the offset of the
// image's last byte (lastByte), formed once a row: those declaring
// kTakesLastByte.
template <class Inner, class = void>
struct TakesLastByte : std::false_type {};
template <class Inner>
struct TakesLastByte<Inner, std::void_t<decltype(Inner::kTakesLastByte)>> : std::true_type {};

template <class T, int N, class Inner>
void plainRow(const T* src, int srcStep, T* dst, const MapOf<T>* xm, const MapOf<T>* ym, int width, const Clip& c) {
  using P = MapOf<T>;
  const Bounds<P> b(c);
  const std::ptrdiff_t step = srcStep;
  [[maybe_unused]] const std::int64_t lim = lastByte(srcStep, c.xLast, c.yLast, int{sizeof(T)} * N);
  for (int i = 0; i < width; ++i) {
    const P x = region::ld(xm, i), y = region::ld(ym, i);
    if (!b.inside(x, y)) continue;
    T* d = dst + static_cast<std::ptrdiff_t>(i) * N;
    if constexpr (TakesLastByte<Inner>::value)
      Inner::pixel(src, step, d, x, y, c, lim);
    else
      Inner::pixel(src, step, d, x, y, c);
  }
}

template <class T, int N, int W, class Inner>
void smoothRow(const T* src, int srcStep, T* dst, const MapOf<T>* xm, const MapOf<T>* ym, int width, const Clip& c) {
  using P = MapOf<T>;
  const Bounds<P> b(c);
  const std::ptrdiff_t step = srcStep;
  for (int i = 0; i < width; ++i) {
    const P x = region::ld(xm, i), y = region::ld(ym, i);
    if (!b.inBand(x, y)) continue;
    T* d = dst + static_cast<std::ptrdiff_t>(i) * N;
    if (b.inside(x, y)) {
      Inner::pixel(src, step, d, x, y, c);
    } else {
      bandPixel<T, N, W>(src, step, d, x, y, b, c);
    }
  }
}

// Row loops of the Catmull-Rom and Lanczos kernels, whose tests are written
// as rejections: a NaN coordinate passes them and reaches the interior
// route, which sends it to its clamped border path (no read leaves the
// image). A band position with a NaN coordinate has no edge pixel and is
// left untouched. `Band` blends a band position.
template <class T, int N, int W, class P>
struct BlendBand {
  static void pixel(const T* src, std::ptrdiff_t step, T* d, P x, P y, const Bounds<P>& b, const Clip& c) {
    bandPixel<T, N, W>(src, step, d, x, y, b, c);
  }
};

template <class T, int N, int W, class Inner, bool Smooth, class Band = BlendBand<T, N, W, MapOf<T>>>
void rejectRow(const T* src, int srcStep, T* dst, const MapOf<T>* xm, const MapOf<T>* ym, int width, const Clip& c) {
  using P = MapOf<T>;
  const Bounds<P> b(c);
  const std::ptrdiff_t step = srcStep;
  for (int i = 0; i < width; ++i) {
    const P x = region::ld(xm, i), y = region::ld(ym, i);
    T* d = dst + static_cast<std::ptrdiff_t>(i) * N;
    if constexpr (Smooth) {
      if (x < b.oxMin || y < b.oyMin || x > b.oxMax || y > b.oyMax) continue;
      if (x < b.xMin || y < b.yMin || x > b.xMax || y > b.yMax) {
        if (!std::isnan(x) && !std::isnan(y)) Band::pixel(src, step, d, x, y, b, c);
        continue;
      }
    } else {
      if (x < b.xMin || y < b.yMin || x > b.xMax || y > b.yMax) continue;
    }
    Inner::pixel(src, step, d, x, y, c);
  }
}

}  // namespace ovk::image::remap

#endif  // OVK_IMAGE_REMAP_COMMON_H
