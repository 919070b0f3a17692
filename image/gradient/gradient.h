// Gradient vectors: Gx, Gy, magnitude (L1 or L2) and angle (atan2(Gy, Gx),
// radians) under a Sobel 3x3 or 5x5, Scharr 3x3 or Prewitt 3x3 mask, each
// output optional.
//
// Signs: Gy is the rows below minus the rows above for every mask; Gx is the
// left columns minus the right ones for Sobel and Prewitt and right minus left
// for Scharr. Every mask is separable: a vertical smoothing V and difference D
// per source column, then a horizontal difference of V (Gx) and smoothing of
// D (Gy). Integer sources are exact in 32-bit integers; 8u gives 16s outputs,
// the other types float ones.
//
// Three-channel sources keep, per pixel, the channel with the largest
// Gx^2 + Gy^2 (exact for integer sources), the earlier channel on ties.
//
// Source rows pass once through a ring of K bordered rows in the work buffer
// (K the mask side); pixels beyond sides marked in memory are read from the
// image, the others made by replicate, mirror or the constant (rows resolved
// first, then columns, as for every window filter). Outputs that are not
// requested but needed (Gx, Gy for the magnitude or angle) go to two scratch
// rows at the buffer's start.
#ifndef OVK_IMAGE_GRADIENT_GRADIENT_H
#define OVK_IMAGE_GRADIENT_GRADIENT_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "image/filter/engine.h"
#include "ovks.h"
#include "ovktypes.h"
#include "ovkvm.h"

namespace ovk::image::gradient {

namespace hn = hwy::HWY_NAMESPACE;

using window::mapIndex;
using window::rowPtr;

enum Op { kSobel3, kSobel5, kScharr, kPrewitt };

template <class T>
using Out = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::int16_t, float>;
template <class T>
using Arith = std::conditional_t<std::is_floating_point_v<T>, float, std::int32_t>;

inline StatusCode bufferSize(ImageSize roi, MaskSizeCode mask, DataTypeCode type, int ch, int* size) {
  if (!size) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  if (type != Type8u && type != Type16u && type != Type16s && type != Type32f) return StatusBadDataType;
  if (ch != 1 && ch != 3) return StatusBadChannelNumber;
  const std::int64_t k = mask == Mask3x3 ? 3 : 5;
  const std::int64_t e = type == Type8u ? 1 : type == Type32f ? 4 : 2;
  const std::int64_t m = roi.width < roi.height ? roi.width : roi.height;
  const std::int64_t big = roi.width < roi.height ? roi.height : roi.width;
  const std::int64_t r = m < (k == 3 ? 4 : 8) ? m : (k == 3 ? 1 : 2);
  // Formed in 64 bits: a wide region's size can pass the int range, which
  // the caller is told rather than given a wrapped size.
  const std::int64_t bytes = ch * e * (big + k - 1) * (r + k - 1) + std::int64_t{roi.width} * (type == Type8u ? 4 : 8);
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *size = static_cast<int>(bytes);
  return StatusOk;
}

template <class S, class G>
inline StatusCode check(const S* src, int sstep, const G* gx, int gxStep, const G* gy, int gyStep, const G* mag,
                        int magStep, const float* angle, int angleStep, ImageSize roi, NormKind norm, int word,
                        const void* work) {
  const unsigned uw = static_cast<unsigned>(word);
  if (uw > 255) return StatusBadBorderType;
  if (uw != BorderInMemAll && (word & 0xF) != BorderConstant && (word & 0xD) != 1) return StatusBadBorderType;
  if (!src) return StatusNullPointer;
  if (sstep < 1) return StatusBadStep;
  if (sstep % static_cast<int>(sizeof(S))) return StatusStepNotElementMultiple;
  if (!work) return StatusNullPointer;
  const int ge = static_cast<int>(sizeof(G));
  if (gx) {
    if (gxStep < 1) return StatusBadStep;
    if (gxStep % ge) return StatusStepNotElementMultiple;
  }
  if (gy) {
    if (gyStep < 1) return StatusBadStep;
    if (gyStep % ge) return StatusStepNotElementMultiple;
  }
  if (mag) {
    if (magStep < 1) return StatusBadStep;
    if (magStep % ge) return StatusStepNotElementMultiple;
    if (norm != NormL1 && norm != NormL2) return StatusBadArgument;
  }
  if (angle) {
    if (angleStep < 1) return StatusBadStep;
    if (angleStep % 4) return StatusStepNotElementMultiple;
  }
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  return StatusOk;
}

// Derivatives of one pixel's channel through at(row, col) (the K rows, the
// first column r left of the pixel) and k(n), the constant n in the operands'
// type. Scalars and whole vectors go through the same expressions, so every
// lane rounds as the scalar form does.
template <Op kOp, class V, class At, class Kc>
inline void deriveWith(At at, Kc k, V& gx, V& gy) {
  if constexpr (kOp == kSobel5) {
    auto v = [&](int c) { return at(0, c) + k(4) * at(1, c) + k(6) * at(2, c) + k(4) * at(3, c) + at(4, c); };
    auto d = [&](int c) { return (at(4, c) - at(0, c)) + k(2) * (at(3, c) - at(1, c)); };
    gx = (v(0) - v(4)) + k(2) * (v(1) - v(3));
    gy = d(0) + k(4) * d(1) + k(6) * d(2) + k(4) * d(3) + d(4);
  } else {
    auto d = [&](int c) { return at(2, c) - at(0, c); };
    if constexpr (kOp == kSobel3) {
      auto v = [&](int c) { return at(0, c) + k(2) * at(1, c) + at(2, c); };
      gx = v(0) - v(2);
      gy = d(0) + k(2) * d(1) + d(2);
    } else if constexpr (kOp == kScharr) {
      auto v = [&](int c) { return k(3) * (at(0, c) + at(2, c)) + k(10) * at(1, c); };
      gx = v(2) - v(0);
      gy = k(3) * (d(0) + d(2)) + k(10) * d(1);
    } else {
      auto v = [&](int c) { return at(0, c) + at(1, c) + at(2, c); };
      gx = v(0) - v(2);
      gy = d(0) + d(1) + d(2);
    }
  }
}

// One pixel's channel from K rows of bordered columns, the first column r
// left of the pixel; st is the element distance of columns.
template <Op kOp, class A, class T>
inline void derive(const T* const* p, int i, int st, A& gx, A& gy) {
  deriveWith<kOp>([&](int row, int col) { return static_cast<A>(region::ld(p[row], i + col * st)); },
                  [](int n) { return static_cast<A>(n); }, gx, gy);
}

// Lanes of the vector derivatives: 16-bit for 8u sources (every mask's
// partial sums stay within +-12240, and wrapping arithmetic agrees with the
// 32-bit sums wherever the result fits), 32-bit for 16-bit sources, float for
// float ones.
template <class T>
using Lane = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::int16_t,
                                std::conditional_t<std::is_floating_point_v<T>, float, std::int32_t>>;

// Gx and Gy of the leading whole vectors of a one-channel row; returns the
// pixels done.
template <Op kOp, class T>
inline int deriveRunC1(const T* const* p, Out<T>* gx, Out<T>* gy, int w) {
  using L = Lane<T>;
  const hn::ScalableTag<L> d;
  const hn::Rebind<T, decltype(d)> dt;
  const int n = static_cast<int>(hn::Lanes(d));
  int x = 0;
  for (; x + n <= w; x += n) {
    auto at = [&](int row, int col) {
      if constexpr (std::is_same_v<T, L>) {
        return hn::LoadU(d, p[row] + x + col);
      } else {
        return hn::PromoteTo(d, hn::LoadU(dt, p[row] + x + col));
      }
    };
    hn::Vec<decltype(d)> vx, vy;
    deriveWith<kOp>(at, [&](int c) { return hn::Set(d, static_cast<L>(c)); }, vx, vy);
    if constexpr (std::is_same_v<Out<T>, L>) {
      hn::StoreU(vx, d, gx + x);
      hn::StoreU(vy, d, gy + x);
    } else {
      const hn::Rebind<float, decltype(d)> df;
      hn::StoreU(hn::ConvertTo(df, vx), df, gx + x);
      hn::StoreU(hn::ConvertTo(df, vy), df, gy + x);
    }
  }
  return x;
}

template <class T>
using Energy = std::conditional_t<std::is_floating_point_v<T>, float,
                                  std::conditional_t<std::is_same_v<T, std::uint8_t>, std::int32_t, std::int64_t>>;

// Gx and Gy of one output row.
template <Op kOp, class T, int CH>
inline void deriveRow(const T* const* p, Out<T>* gx, Out<T>* gy, int w) {
  using A = Arith<T>;
  if constexpr (CH == 1) {
    for (int x = deriveRunC1<kOp, T>(p, gx, gy, w); x < w; ++x) {
      A a, b;
      derive<kOp>(p, x, 1, a, b);
      region::st(gx, x, static_cast<Out<T>>(a));
      region::st(gy, x, static_cast<Out<T>>(b));
    }
  } else {
    using E = Energy<T>;
    for (int x = 0; x < w; ++x) {
      A bx, by;
      derive<kOp>(p, 3 * x, 3, bx, by);
      E best = static_cast<E>(bx) * bx + static_cast<E>(by) * by;
      for (int c = 1; c < 3; ++c) {
        A cx, cy;
        derive<kOp>(p, 3 * x + c, 3, cx, cy);
        const E e = static_cast<E>(cx) * cx + static_cast<E>(cy) * cy;
        if (e > best) {
          best = e;
          bx = cx;
          by = cy;
        }
      }
      region::st(gx, x, static_cast<Out<T>>(bx));
      region::st(gy, x, static_cast<Out<T>>(by));
    }
  }
}

// Magnitudes of the leading whole vectors of a row; returns the pixels done.
// The 16-bit L1 sum wraps as the scalar one's 16-bit store does; the 16-bit
// L2 form takes derivatives within +-32767 (those of every 8u source are
// within +-12240), whose sums of squares are exact in 32 bits.
//
// kSmall: every sum of squares is below 2^22 (Sobel 3x3 and Prewitt of 8u
// sources: derivatives within +-1020), which converts to float exactly.
// Checked for every such sum in each rounding mode: to nearest, downward
// and toward zero the float root plus 1/2 truncates to the rounded root n;
// upward it may reach n + 1 (a root just below the half), which the one
// step down undoes, the only correction kept (with the floor at 0).
template <bool kSmall = false, class G>
inline int magnitudeRun(const G* gx, const G* gy, G* mag, int w, NormKind norm) {
  int x = 0;
  if constexpr (std::is_same_v<G, float>) {
    if (norm != NormL1) {
      // The signal library's magnitude: sqrt(fma(gx, gx, gy * gy)).
      ovksMagnitude_32f(gx, gy, mag, w);
      return w;
    }
    const hn::ScalableTag<float> d;
    const int n = static_cast<int>(hn::Lanes(d));
    for (; x + n <= w; x += n)
      hn::StoreU(hn::Add(hn::Abs(hn::LoadU(d, gx + x)), hn::Abs(hn::LoadU(d, gy + x))), d, mag + x);
  } else if (norm == NormL1) {
    const hn::ScalableTag<std::int16_t> d;
    const int n = static_cast<int>(hn::Lanes(d));
    for (; x + n <= w; x += n)
      hn::StoreU(hn::Add(hn::Abs(hn::LoadU(d, gx + x)), hn::Abs(hn::LoadU(d, gy + x))), d, mag + x);
  } else {
    // n = floor(sqrt(s) + 1/2) is the integer with n^2 - n < s <= n^2 + n
    // (n = 0 for s = 0, where the lower test fails and the floor at 0 holds).
    // The float root of the rounded float sum is within 0.01 of the exact
    // root for every s below 2^31, so its n is off by at most one; one
    // integer step on each side fixes it. Estimates are capped at 32767
    // first, which keeps n^2 + n in 32 bits and makes the final cap the
    // scalar form's saturation.
    const hn::ScalableTag<std::int32_t> d32;
    const hn::Rebind<std::int16_t, decltype(d32)> d16;
    const hn::Rebind<float, decltype(d32)> df;
    const int n = static_cast<int>(hn::Lanes(d32));
    const auto half = hn::Set(df, 0.5f);
    const auto top = hn::Set(d32, 32767), one = hn::Set(d32, 1);
    for (; x + n <= w; x += n) {
      const auto a = hn::PromoteTo(d32, hn::LoadU(d16, gx + x)), b = hn::PromoteTo(d32, hn::LoadU(d16, gy + x));
      const auto s = hn::Add(hn::Mul(a, a), hn::Mul(b, b));
      if constexpr (kSmall) {
        auto r = hn::ConvertTo(d32, hn::Add(hn::Sqrt(hn::ConvertTo(df, s)), half));
        r = hn::IfThenElse(hn::Lt(hn::Sub(hn::Mul(r, r), r), s), r, hn::Sub(r, one));
        r = hn::Max(r, hn::Zero(d32));  // s = 0 fails the test above
        hn::StoreU(hn::DemoteTo(d16, r), d16, mag + x);
        continue;
      }
      auto r = hn::Min(hn::ConvertTo(d32, hn::Add(hn::Sqrt(hn::ConvertTo(df, s)), half)), top);
      const auto rr = hn::Mul(r, r);
      r = hn::IfThenElse(hn::Lt(hn::Add(rr, r), s), hn::Add(r, one), r);
      r = hn::IfThenElse(hn::Gt(s, hn::Sub(rr, r)), r, hn::Sub(r, one));
      hn::StoreU(hn::DemoteTo(d16, hn::Min(hn::Max(r, hn::Zero(d32)), top)), d16, mag + x);
    }
  }
  return x;
}

template <bool kSmall = false, class G>
inline void magnitudeRow(const G* gx, const G* gy, G* mag, int w, NormKind norm) {
  const int x0 = magnitudeRun<kSmall>(gx, gy, mag, w, norm);
  if (norm == NormL1) {
    if constexpr (std::is_same_v<G, float>) {
      for (int x = x0; x < w; ++x) region::st(mag, x, std::fabs(region::ld(gx, x)) + std::fabs(region::ld(gy, x)));
    } else {
      for (int x = x0; x < w; ++x)
        region::st(
            mag, x,
            static_cast<G>(static_cast<std::uint16_t>(std::abs(region::ld(gx, x)) + std::abs(region::ld(gy, x)))));
    }
  } else if constexpr (!std::is_same_v<G, float>) {
    // The root of an integer is never an exact half: rounding half up is
    // rounding to nearest.
    for (int x = x0; x < w; ++x) {
      const double v = std::sqrt(static_cast<double>(region::ld(gx, x) * region::ld(gx, x) +
                                                     region::ld(gy, x) * region::ld(gy, x))) +
                       0.5;
      region::st(mag, x, static_cast<G>(v > 32767 ? 32767 : static_cast<int>(v)));
    }
  }
}

// atan2(Gy, Gx) in radians through the vector-math arctangent at its lower
// single-precision accuracy; 16-bit derivatives (exact in float) are
// converted in blocks of 512 (each angle depends on its pixel alone).
template <class G>
inline void angleRow(const G* gx, const G* gy, float* angle, int w) {
  if constexpr (std::is_same_v<G, float>) {
    ovksAtan2_32f_A21(gy, gx, angle, w);
  } else {
    constexpr int kBlock = 512;
    alignas(64) float fy[kBlock], fx[kBlock];
    for (int x = 0; x < w; x += kBlock) {
      const int n = std::min(kBlock, w - x);
      const hn::ScalableTag<float> df;
      const hn::Rebind<std::int32_t, decltype(df)> d32;
      const hn::Rebind<G, decltype(df)> dg;
      const int N = static_cast<int>(hn::Lanes(df));
      int i = 0;
      for (; i + N <= n; i += N) {
        hn::Store(hn::ConvertTo(df, hn::PromoteTo(d32, hn::LoadU(dg, gy + x + i))), df, fy + i);
        hn::Store(hn::ConvertTo(df, hn::PromoteTo(d32, hn::LoadU(dg, gx + x + i))), df, fx + i);
      }
      for (; i < n; ++i) {
        fy[i] = static_cast<float>(region::ld(gy, x + i));
        fx[i] = static_cast<float>(region::ld(gx, x + i));
      }
      ovksAtan2_32f_A21(fy, fx, angle + x, n);
    }
  }
}

template <Op kOp, class T, int CH>
StatusCode gradient(const T* src, int sstep, Out<T>* gx, int gxStep, Out<T>* gy, int gyStep, Out<T>* mag,
                    int magStep, float* angle, int angleStep, ImageSize roi, NormKind norm, int word,
                    const T* value, std::uint8_t* work) {
  using G = Out<T>;
  constexpr int K = kOp == kSobel5 ? 5 : 3, r = K / 2;
  constexpr bool kSmallSquares = std::is_same_v<T, std::uint8_t> && (kOp == kSobel3 || kOp == kPrewitt);
  const int w = roi.width, h = roi.height;
  if (!gx && !gy && !mag && !angle) return StatusOk;
  G* sx = reinterpret_cast<G*>(work);
  G* sy = sx + w;
  T* ring = reinterpret_cast<T*>(work + 2 * static_cast<std::size_t>(w) * sizeof(G));
  const int span = (w + K - 1) * CH;  // elements of one bordered row
  const bool allMem = (word & BorderInMemAll) == BorderInMemAll;
  const int kind = word & 0xF;
  const int r0 = (word & BorderInMemTop) ? -r : 0, r1 = h + ((word & BorderInMemBottom) ? r : 0);
  const int c0 = (word & BorderInMemLeft) ? -r : 0, c1 = w + ((word & BorderInMemRight) ? r : 0);
  const bool colsInMem = allMem || (c0 == -r && c1 == w + r);
  T cval[3] = {};
  if (kind == BorderConstant && !allMem)
    for (int c = 0; c < CH; ++c) cval[c] = value[c];

  // Bordered row y into slot s, or straight from the image when it can.
  // Pixels [xl, xr) have footprints inside the columns in memory: with
  // enough of them they read the caller's rows in place and only the side
  // strips of a bordered row are made.
  const int xl = c0 + r, xr = c1 - r;
  const bool split = !colsInMem && xr - xl >= 16;
  // Bordered columns [jb, je) of source row p into d (the row's own
  // columns copied, the others by the rule).
  auto cols = [&](T* d, const T* p, int jb, int je) {
    const int j0 = std::max(jb, c0 + r), j1 = std::min(je, c1 + r);
    if (j1 > j0)
      std::memcpy(d + static_cast<std::size_t>(j0) * CH, p + (j0 - r) * CH,
                  sizeof(T) * static_cast<std::size_t>(j1 - j0) * CH);
    for (int j = jb; j < je; ++j) {
      if (j == j0 && j1 > j0) j = j1;
      if (j >= je) break;
      const int x = j - r;
      int xs = x;
      if (x < c0 || x >= c1) {
        if (kind == BorderConstant) {
          for (int c = 0; c < CH; ++c) region::st(d, j * CH + c, cval[c]);
          continue;
        }
        xs = c0 + static_cast<int>(mapIndex(kind, x - c0, c1 - c0));
      }
      for (int c = 0; c < CH; ++c) region::st(d, j * CH + c, region::ld(p, xs * CH + c));
    }
  };
  // Bordered row y into slot s, or straight from the image when it can; in
  // gets the footprint start of pixel xl.
  auto fetch = [&](int y, int s, const T*& in) -> const T* {
    const bool inRows = allMem || (y >= r0 && y < r1);
    if (inRows && colsInMem) {
      in = rowPtr(src, sstep, y) + (xl - r) * CH;
      return rowPtr(src, sstep, y) - r * CH;
    }
    T* d = ring + static_cast<std::size_t>(s) * span;
    if (!inRows && kind == BorderConstant) {
      for (int j = 0; j < w + K - 1; ++j)
        for (int c = 0; c < CH; ++c) region::st(d, j * CH + c, cval[c]);
      in = d + xl * CH;
      return d;
    }
    const int ys = inRows ? y : r0 + static_cast<int>(mapIndex(kind, y - r0, r1 - r0));
    const T* p = rowPtr(src, sstep, ys);
    if (split) {
      cols(d, p, 0, xl + 2 * r);
      cols(d, p, xr, w + K - 1);
      in = p + (xl - r) * CH;
    } else {
      cols(d, p, 0, w + K - 1);
      in = d + xl * CH;
    }
    return d;
  };

  const T* rows[K];
  const T* ins[K];
  for (int i = 0; i < K - 1; ++i) rows[i + 1] = fetch(i - r, i, ins[i + 1]);
  for (int y = 0; y < h; ++y) {
    for (int i = 0; i < K - 1; ++i) {
      rows[i] = rows[i + 1];
      ins[i] = ins[i + 1];
    }
    rows[K - 1] = fetch(y + r, (y + K - 1) % K, ins[K - 1]);
    G* ox = gx ? rowPtr(gx, gxStep, y) : sx;
    G* oy = gy ? rowPtr(gy, gyStep, y) : sy;
    if (split) {
      const T* right[K];
      for (int i = 0; i < K; ++i) right[i] = rows[i] + xr * CH;
      deriveRow<kOp, T, CH>(rows, ox, oy, xl);
      deriveRow<kOp, T, CH>(ins, ox + xl, oy + xl, xr - xl);
      deriveRow<kOp, T, CH>(right, ox + xr, oy + xr, w - xr);
    } else {
      deriveRow<kOp, T, CH>(rows, ox, oy, w);
    }
    if (mag) magnitudeRow<kSmallSquares>(ox, oy, rowPtr(mag, magStep, y), w, norm);
    if (angle) angleRow(ox, oy, rowPtr(angle, angleStep, y), w);
  }
  return StatusOk;
}

// The entries' checks in their order, then the mask.
template <Op kOp3, bool kHas5, class T, int CH>
StatusCode entry(const T* src, int sstep, Out<T>* gx, int gxStep, Out<T>* gy, int gyStep, Out<T>* mag, int magStep,
                 float* angle, int angleStep, ImageSize roi, MaskSizeCode mask, NormKind norm, int word,
                 const T* value, std::uint8_t* work) {
  StatusCode st =
      check(src, sstep, gx, gxStep, gy, gyStep, mag, magStep, angle, angleStep, roi, norm, word, work);
  if (st != StatusOk) return st;
  if (CH == 3 && !value) return StatusNullPointer;
  if (mask != Mask3x3 && !(kHas5 && mask == Mask5x5)) return StatusBadMaskSize;
  if (kHas5 && mask == Mask5x5)
    return gradient<kSobel5, T, CH>(src, sstep, gx, gxStep, gy, gyStep, mag, magStep, angle, angleStep, roi, norm,
                                    word, value, work);
  return gradient<kOp3, T, CH>(src, sstep, gx, gxStep, gy, gyStep, mag, magStep, angle, angleStep, roi, norm, word,
                               value, work);
}

}  // namespace ovk::image::gradient

#endif  // OVK_IMAGE_GRADIENT_GRADIENT_H
