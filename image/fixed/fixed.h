// Fixed-mask filters over the window engine: Laplace 3x3 and 5x5,
// sharpening 3x3 and high-pass 5x5 for 8u, 16s and 32f images in C1, C3, C4
// and AC4 (alpha of the destination untouched).
//
// With S the plain sum of the neighbourhood and c the centre: Laplace 3x3 =
// 9c - S (also the 3x3 high-pass), sharpening = (17c - S) / 8 rounded half
// to even, high-pass 5x5 = 25c - S; Laplace 5x5 is the outer row filter
// (-1 -3 -4 -3 -1) on rows y -+ 2, the inner (-3 0 6 0 -3) on rows y -+ 1 and
// the centre (-4 6 20 6 -4) on row y. Integer sums are exact in 32 bits and
// saturate to the type; floats are not limited.
#ifndef OVK_IMAGE_FIXED_FIXED_H
#define OVK_IMAGE_FIXED_FIXED_H

#include <cstdint>
#include <limits>
#include <type_traits>

#include "image/filter/engine.h"
#include "ovktypes.h"

namespace ovk::image::fixed {

enum Mask { kLaplace3, kSharpen3, kLaplace5, kHipass5 };

template <class T>
using Wide = std::conditional_t<std::is_floating_point_v<T>, float, std::int32_t>;

template <class T>
inline T saturate(Wide<T> v) {
  if constexpr (std::is_floating_point_v<T>) {
    return v;
  } else {
    constexpr Wide<T> lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    return static_cast<T>(v < lo ? lo : (v > hi ? hi : v));
  }
}

// Output elements [0, n) of one row; rows[r] starts at the footprint's left
// column (r pixels left of the row's first pixel).
template <class T, Mask kMask, bool kAlpha>
void fixedRow(const T* const* rows, T* dst, int n, int C) {
  using V = Wide<T>;
  constexpr int kR = (kMask == kLaplace3 || kMask == kSharpen3) ? 1 : 2;
  constexpr int kBlock = 256;
  V a[kBlock + 16], b[kBlock + 16], c[kBlock + 16];
  V out[kBlock];
  for (int e0 = 0; e0 < n; e0 += kBlock) {
    const int m = n - e0 < kBlock ? n - e0 : kBlock;
    const int span = m + 2 * kR * C;
    if constexpr (kMask == kLaplace5) {
      const T* r0 = rows[0] + e0;
      const T* r1 = rows[1] + e0;
      const T* r2 = rows[2] + e0;
      const T* r3 = rows[3] + e0;
      const T* r4 = rows[4] + e0;
      for (int i = 0; i < span; ++i) {
        a[i] = V(region::ld(r0, i)) + V(region::ld(r4, i));
        b[i] = V(region::ld(r1, i)) + V(region::ld(r3, i));
        c[i] = V(region::ld(r2, i));
      }
      for (int i = 0; i < m; ++i) {
        const int C2 = 2 * C;
        const V outer = -(a[i] + a[i + 4 * C]) - 3 * (a[i + C] + a[i + 3 * C]) - 4 * a[i + C2];
        const V inner = -3 * (b[i] + b[i + 4 * C]) + 6 * b[i + C2];
        const V centre = -4 * (c[i] + c[i + 4 * C]) + 6 * (c[i + C] + c[i + 3 * C]) + 20 * c[i + C2];
        out[i] = outer + inner + centre;
      }
    } else {
      for (int i = 0; i < span; ++i) {
        V s = V(region::ld(rows[0], e0 + i));
        for (int r = 1; r <= 2 * kR; ++r) s += V(region::ld(rows[r], e0 + i));
        a[i] = s;
      }
      const T* centre = rows[kR] + e0 + kR * C;
      for (int i = 0; i < m; ++i) {
        V s = a[i];
        for (int j = 1; j <= 2 * kR; ++j) s += a[i + j * C];
        const V ctr = V(region::ld(centre, i));
        if constexpr (kMask == kLaplace3) {
          out[i] = 9 * ctr - s;
        } else if constexpr (kMask == kHipass5) {
          out[i] = 25 * ctr - s;
        } else if constexpr (std::is_floating_point_v<T>) {
          out[i] = (17 * ctr - s) * 0.125f;
        } else {
          const V v = 17 * ctr - s;
          out[i] = (v + 3 + ((v >> 3) & 1)) >> 3;  // half to even
        }
      }
    }
    T* d = dst + e0;
    if constexpr (kAlpha) {
      for (int i = 0; i < m; ++i)
        if (((e0 + i) & 3) != 3) region::st(d, i, saturate<T>(out[i]));
    } else {
      for (int i = 0; i < m; ++i) region::st(d, i, saturate<T>(out[i]));
    }
  }
}

constexpr std::int64_t ceil32(std::int64_t v) { return (v + 31) & ~std::int64_t{31}; }

// Work-buffer bytes: stripes, the row area of the mask, alignment slack.
inline std::int64_t bufferBytes(std::int64_t w, std::int64_t h, int side, int e, int i, int C, bool hipass5) {
  const std::int64_t r = (side - 1) / 2;
  const std::int64_t S = (w > side && h > side) ? ((w > h ? w : h) + 2 * r) * 3 * r : (w + 2 * r) * (h + 2 * r);
  const std::int64_t P = ceil32(S * e * C);
  const std::int64_t Q = side == 3 ? ceil32((w + 2) * i * C) : hipass5 ? ceil32((w + 4) * i * C) : 12 * ceil32(w * i * C);
  return P + Q + 32;
}

inline StatusCode storeSize(std::int64_t size, int* p) {
  if (size < 0 || size >= (std::int64_t{1} << 31)) return StatusSizeBeyondIntRange;
  *p = static_cast<int>(size);
  return StatusOk;
}

inline StatusCode laplaceSize(ImageSize roi, int mask, DataTypeCode src, DataTypeCode dst, int C, int* p) {
  if (p == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask != Mask3x3 && mask != Mask5x5) return StatusBadMaskSize;
  if ((src != Type8u && src != Type16s && src != Type32f) || dst != src) return StatusBadDataType;
  if (C != 1 && C != 3 && C != 4) return StatusBadChannelNumber;
  const int e = src == Type8u ? 1 : src == Type16s ? 2 : 4, i = src == Type8u ? 2 : 4;
  return storeSize(bufferBytes(roi.width, roi.height, mask == Mask3x3 ? 3 : 5, e, i, C, false), p);
}
inline StatusCode sharpenSize(ImageSize roi, int mask, DataTypeCode src, DataTypeCode dst, int C, int* p) {
  if (mask != Mask3x3) return StatusBadMaskSize;
  return laplaceSize(roi, mask, src, dst, C, p);
}
inline StatusCode hipassSize(ImageSize roi, int mask, DataTypeCode src, DataTypeCode dst, int C, int* p) {
  if (mask == Mask3x3) return laplaceSize(roi, mask, src, dst, C, p);
  if (mask != Mask5x5) return StatusBadMaskSize;
  if (p == nullptr) return StatusNullPointer;
  const int e = dst == Type16s ? 2 : dst == Type32f ? 4 : 1, i = dst == Type8u || e == 1 ? 2 : 4;
  return storeSize(bufferBytes(roi.width, roi.height, 5, e, i, C, true), p);
}

// The filters. Filter: 0 Laplace, 1 sharpening, 2 high-pass. Layout 1, 3, 4
// or 9 (AC4).
template <class T, int kFilter, int kLayout>
StatusCode fixedBorder(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int mask, int border,
                       const T* pValue, std::uint8_t* pBuffer) {
  constexpr int C = kLayout == 9 ? 4 : kLayout;
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (kFilter == 1 ? mask != Mask3x3 : (mask != Mask3x3 && mask != Mask5x5)) return StatusBadMaskSize;
  if (static_cast<unsigned>(border) >= 256) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderConstant) return StatusBadBorderType;
  const bool allMem = (border & BorderInMemAll) == BorderInMemAll;
  T local[4] = {};
  if (kind == BorderConstant && !allMem) {
    if (kLayout != 1 && pValue == nullptr) return StatusNullPointer;
    for (int c = 0; c < (kLayout == 9 ? 3 : C); ++c) local[c] = pValue[c];
  }
  const int side = mask == Mask3x3 ? 3 : 5;
  const int r = (side - 1) / 2;
  constexpr int e = sizeof(T), i = sizeof(T) == 1 ? 2 : 4;
  const std::size_t work =
      static_cast<std::size_t>(bufferBytes(roi.width, roi.height, side, e, i, C, kFilter == 2 && side == 5) - 32);
  const window::Frame f{roi.width, roi.height, C, side, side, r, r, allMem ? BorderReplicate : kind,
                        static_cast<unsigned>(border) & 0xF0u};
  auto run = [&](auto maskTag) {
    constexpr Mask m = decltype(maskTag)::value;
    window::slide<T, T, window::kCopy>(
        pSrc, srcStep, f, local, pBuffer, work, [](const T*, T*, int) {},
        [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
          fixedRow<T, m, kLayout == 9>(rows, window::rowPtr(pDst, dstStep, y) + x0 * C, n * C, C);
        });
  };
  if (kFilter == 1) {
    run(std::integral_constant<Mask, kSharpen3>{});
  } else if (side == 3) {
    run(std::integral_constant<Mask, kLaplace3>{});
  } else if (kFilter == 0) {
    run(std::integral_constant<Mask, kLaplace5>{});
  } else {
    run(std::integral_constant<Mask, kHipass5>{});
  }
  return StatusOk;
}

}  // namespace ovk::image::fixed

#endif  // OVK_IMAGE_FIXED_FIXED_H
