// Direct two-dimensional convolution of integer images. One engine serves
// both shapes: it computes a block of the full result D(X, Y) = sum
// A(X - i, Y - j) K(i, j) (zeros outside the image), the valid shape being
// the block that starts at (kW - 1, kH - 1). Each result row is built in
// chunks whose sums stay in a local accumulator: one pass per contributing
// kernel row, one shifted multiply-add of the image row per tap, clipped to
// the image. 8u sums are exact 32-bit integers; 16s sums are single
// precision (exact while they stay within 2^24). The order of the kernel
// rows is chosen by the caller. Float images and the one-channel 16s valid
// shape have kernels of their own.
#ifndef OVK_IMAGE_CONV_CONV_DIRECT_H
#define OVK_IMAGE_CONV_CONV_DIRECT_H

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/element_at.h"

namespace ovk::image::conv {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
inline T* rowOf(T* p, int step, std::int64_t y) {
  using B = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<B*>(p) + static_cast<std::int64_t>(step) * y);
}

// Operands of one convolution after the roles are assigned.
template <class T>
struct Operands {
  const T* src;
  int srcStep;
  ImageSize srcSize;
  const T* ker;
  int kerStep;
  ImageSize kerSize;
  T* dst;
  int dstStep;
};

// Accumulator of a type's sums: exact unsigned integers for 8u (exact below
// 2^32, that is for kernels of up to 66051 values), floats otherwise.
template <class T>
using AccOf = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::uint32_t, float>;

// Pixels per chunk of a result row: a multiple of eight vectors at every
// vector width up to 512 bits.
constexpr int kChunk = 128;

// Block of dSize results whose first is full-result pixel (ox, oy).
// tap(j, i, ch) gives kernel row j, column i; conv(acc, n, dstRow) stores n
// pixels. Kernel rows are applied in decreasing order when down is set. A
// split above 0 runs the kernel columns below it over all rows first and the
// columns from it on afterwards.
template <class T, int C, class Acc, class Tap, class Conv>
void directBlock(const Operands<T>& o, ImageSize dSize, int ox, int oy, bool down, int split, const Tap& tap,
                 const Conv& conv) {
  const int W = o.srcSize.width, H = o.srcSize.height, kW = o.kerSize.width, kH = o.kerSize.height;
  alignas(64) Acc acc[kChunk * C];
  auto rowsOf = [&](int Y, int* jlo, int* jhi) {
    *jlo = Y - H + 1 > 0 ? Y - H + 1 : 0;
    *jhi = Y < kH - 1 ? Y : kH - 1;
  };
  auto generic = [&](int y, int p0, int np) {
    const int Y = y + oy;
    int jlo, jhi;
    rowsOf(Y, &jlo, &jhi);
    for (int e = 0; e < kChunk * C; ++e) acc[e] = 0;
    for (int pass = 0; pass < 2; ++pass) {
      const int iLo = pass == 0 ? 0 : split, iHi = pass == 0 && split > 0 ? split : kW;
      if (pass == 1 && split == 0) break;
      for (int jj = jlo; jj <= jhi; ++jj) {
        const int j = down ? jhi - (jj - jlo) : jj;
        const T* srow = rowOf(o.src, o.srcStep, Y - j);
        for (int i = iLo; i < iHi; ++i) {
          // Result pixel p reads image pixel p + ox - i.
          int lo = i - ox, hi = i - ox + W;
          if (lo < p0) lo = p0;
          if (hi > p0 + np) hi = p0 + np;
          if (lo >= hi) continue;
          Acc k[C];
          for (int ch = 0; ch < C; ++ch) k[ch] = tap(j, i, ch);
          const T* s = srow + static_cast<std::int64_t>(ox - i) * C;
          for (int p = lo; p < hi; ++p)
            for (int ch = 0; ch < C; ++ch) {
              Acc& a = acc[(p - p0) * C + ch];
              if constexpr (std::is_integral_v<Acc>) {
                a += k[ch] * static_cast<Acc>(ovk::loadAt(s, static_cast<std::int64_t>(p) * C + ch));
              } else {
                a = std::fma(k[ch], static_cast<Acc>(ovk::loadAt(s, static_cast<std::int64_t>(p) * C + ch)), a);
              }
            }
        }
      }
    }
    conv(acc, np, rowOf(o.dst, o.dstStep, y) + static_cast<std::int64_t>(p0) * C);
  };
  for (int y = 0; y < dSize.height; ++y) {
    for (int p0 = 0; p0 < dSize.width; p0 += kChunk) {
      const int np = dSize.width - p0 < kChunk ? dSize.width - p0 : kChunk;
      generic(y, p0, np);
    }
  }
}

// Conversions of scaled sums: to nearest with ties to even, saturated (the
// clamps come first, so no value leaves the integer range).
inline std::uint8_t to8u(float v) {
  v = v < 255.0f ? v : 255.0f;
  v = v > 0.0f ? v : 0.0f;
  return static_cast<std::uint8_t>(std::nearbyint(v));
}
inline std::int16_t to16s(float v) {
  v = v < 32767.0f ? v : 32767.0f;
  v = v > -32768.0f ? v : -32768.0f;
  return static_cast<std::int16_t>(std::nearbyint(v));
}

template <class T, int C>
struct ScaleRound {
  float scale;
  void operator()(const AccOf<T>* acc, int n, T* d) const {
    for (int e = 0; e < n * C; ++e) {
      const float v = static_cast<float>(acc[e]) * scale;
      if constexpr (std::is_same_v<T, std::uint8_t>) {
        ovk::storeAt(d, e, to8u(v));
      } else {
        ovk::storeAt(d, e, to16s(v));
      }
    }
  }
};

// Narrow 8u images (fewer than 4 pixels) of three and four channels: half
// added and truncated.
template <int C>
struct ScaleHalfUp8u {
  float scale;
  void operator()(const std::uint32_t* acc, int n, std::uint8_t* d) const {
    for (int e = 0; e < n * C; ++e) {
      const float v = static_cast<float>(acc[e]) * scale;
      ovk::storeAt(d, e, v > 255.0f ? 255 : v <= 0.0f ? 0 : static_cast<std::uint8_t>(v + 0.5f));
    }
  }
};

// One-channel 8u valid results with a divisor 2^n (n >= 1): the exact sums
// divided by a shift, to nearest with ties to even, saturated.
struct ShiftRound8u {
  int n;
  void operator()(const std::uint32_t* acc, int cnt, std::uint8_t* d) const {
    const std::uint32_t half = std::uint32_t{1} << (n - 1), mask = (std::uint32_t{1} << n) - 1;
    for (int e = 0; e < cnt; ++e) {
      const std::uint32_t q = acc[e] >> n, rem = acc[e] & mask;
      const std::uint32_t r = q + (rem > half || (rem == half && (q & 1)) ? 1 : 0);
      ovk::storeAt(d, e, static_cast<std::uint8_t>(r < 255 ? r : 255));
    }
  }
};

// The divisor behind a scale (its reciprocal rounded to the nearest
// integer), and its base-2 logarithm when it is a positive power of two
// (0 otherwise).
inline int powerOfTwoShift(float scale) {
  const float inv = 1.0f / scale;
  const std::int64_t dv = static_cast<std::int64_t>(scale > 0 ? inv + 0.5f : inv - 0.5f);
  if (dv < 2 || (dv & (dv - 1)) != 0) return 0;
  int n = 0;
  for (std::int64_t v = dv; v >= 2; v >>= 1) ++n;
  return n;
}

template <class T, int C>
auto rawTap(const Operands<T>& o) {
  return [&o](int j, int i, int ch) {
    return static_cast<AccOf<T>>(ovk::loadAt(rowOf(o.ker, o.kerStep, j), static_cast<std::int64_t>(i) * C + ch));
  };
}

// One-channel integer images with a 1x1 kernel: every pixel times the
// single-precision product of the tap and the scale, truncated toward zero.
template <class T>
void scaleCopy(const Operands<T>& o, float scale) {
  const float f = static_cast<float>(ovk::loadAt(o.ker, 0)) * scale;
  constexpr float lo = std::is_same_v<T, std::uint8_t> ? 0.0f : -32768.0f;
  constexpr float hi = std::is_same_v<T, std::uint8_t> ? 255.0f : 32767.0f;
  for (int y = 0; y < o.srcSize.height; ++y) {
    const T* s = rowOf(o.src, o.srcStep, y);
    T* d = rowOf(o.dst, o.dstStep, y);
    for (int x = 0; x < o.srcSize.width; ++x) {
      float v = static_cast<float>(ovk::loadAt(s, x)) * f;
      v = v < hi ? v : hi;
      v = v > lo ? v : lo;
      ovk::storeAt(d, x, static_cast<T>(std::trunc(v)));
    }
  }
}

template <class T, int C>
void convFullDirect(const Operands<T>& o, float scale) {
  const ImageSize d{o.srcSize.width + o.kerSize.width - 1, o.srcSize.height + o.kerSize.height - 1};
  const auto tap = rawTap<T, C>(o);
  if (C == 1 && o.kerSize.width == 1 && o.kerSize.height == 1) {
    scaleCopy(o, scale);
    return;
  }
  // 16s one channel: kernel rows upward for kernels up to 8 wide, downward
  // for wider ones; three and four channels downward.
  const bool down = C != 1 || o.kerSize.width >= 9;
  if constexpr (std::is_same_v<T, std::uint8_t> && C != 1) {
    if (o.srcSize.width < 4) {
      directBlock<T, C, AccOf<T>>(o, d, 0, 0, down, 0, tap, ScaleHalfUp8u<C>{scale});
      return;
    }
  }
  directBlock<T, C, AccOf<T>>(o, d, 0, 0, down, 0, tap, ScaleRound<T, C>{scale});
}

// Valid shape by the engine (exact sums).
template <class T, int C>
void convValidEngine(const Operands<T>& o, float scale) {
  const ImageSize d{o.srcSize.width - o.kerSize.width + 1, o.srcSize.height - o.kerSize.height + 1};
  directBlock<T, C, AccOf<T>>(o, d, o.kerSize.width - 1, o.kerSize.height - 1, true, 0, rawTap<T, C>(o),
                              ScaleRound<T, C>{scale});
}

// True when the kernel's size times the largest magnitudes of image and
// kernel stays within 2^24, so that every partial sum of products is exact
// in single precision.
template <class T, int C>
bool sumsWithin24(const Operands<T>& o) {
  auto maxAbs = [](const T* p, int step, ImageSize s) {
    std::int64_t m = 0;
    for (int y = 0; y < s.height; ++y) {
      const T* r = rowOf(p, step, y);
      std::int32_t lo = 0, hi = 0;
      for (std::int64_t e = 0; e < static_cast<std::int64_t>(s.width) * C; ++e) {
        const std::int32_t v = ovk::loadAt(r, e);
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
      }
      m = -static_cast<std::int64_t>(lo) > m ? -static_cast<std::int64_t>(lo) : m;
      m = hi > m ? hi : m;
    }
    return m;
  };
  const std::int64_t k = maxAbs(o.ker, o.kerStep, o.kerSize);
  if (k == 0) return true;
  const std::int64_t bound = std::int64_t{1} << 24;
  const std::int64_t n = static_cast<std::int64_t>(o.kerSize.width) * o.kerSize.height * k;
  if (n > bound) return false;
  return maxAbs(o.src, o.srcStep, o.srcSize) * n <= bound;
}

// Valid shape of one-channel 8u images by the integer filter of the form
// chosen for small kernels (kernels of 3 or more columns, results of 16 or
// more pixels; false leaves the others to the row method). buffer: the work
// buffer of that form.
bool convValidFilter8u(const Operands<std::uint8_t>& o, float scale, std::uint8_t* buffer);

// Valid shape of three- and four-channel 8u images from exact window sums
// where the row updates give the same results (false leaves the call to
// them); the sum row at the work buffer.
template <int C>
bool convValidSums8u(const Operands<std::uint8_t>& o, float scale, std::uint8_t* buffer);
// The full shape of the same images, for images of 4 or more pixels wide:
// the columns whose window lies in the image row summed as in the valid
// shape, the edges apart, rows outside the image left out.
template <int C>
bool convFullSums8u(const Operands<std::uint8_t>& o, float scale, std::uint8_t* buffer);

}  // namespace ovk::image::conv

#endif  // OVK_IMAGE_CONV_CONV_DIRECT_H
