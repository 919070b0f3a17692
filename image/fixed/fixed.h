// Fixed-mask filters over the window engine: Laplace 3x3 and 5x5,
// sharpening 3x3 and high-pass 5x5 for 8u, 16s and 32f images in C1, C3, C4
// and AC4 (no store reaches the alpha of the destination).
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
#include <utility>

#include "hwy/cache_control.h"
#include "hwy/highway.h"
#include "core/simd/keep.h"
#include "image/filter/engine.h"
#include "image/fixed/float_engine.h"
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

namespace hn = hwy::HWY_NAMESPACE;

// Float outputs [0, n - n % lanes) of fixedRow straight from the window rows,
// one vector of neighbouring elements at a time: every output takes the
// same operations in the same order as the scalar form (column sums top
// to bottom, then the row sum left to right, then the mask's combination),
// with each column sum formed again where a neighbour needs it in place of
// a stored row of them (no store-to-load round trip). Returns the count
// done. Streamed (not with the alpha mask; dst float-aligned): the first
// vector with an unaligned store, then streaming stores from the first
// vector-aligned element on, the elements between written twice with the
// same values. (One streaming store per step ran 1.2 to 1.35 times the time
// of two under AVX2 on 4096x4096 images, whether the stores started at 32-
// or 64-byte boundaries.)
template <Mask kMask, bool kAlpha, int C>
int fixedRowFloat(const float* const* rows, float* dst, int n, bool stream) {
  const hn::ScalableTag<float> d;
  const hn::RebindToSigned<decltype(d)> di;
  const int L = static_cast<int>(hn::Lanes(d));
  constexpr int kR = (kMask == kLaplace3 || kMask == kSharpen3) ? 1 : 2;
  const auto ld = [&](int r, int at) __attribute__((always_inline)) { return hn::LoadU(d, rows[r] + at); };
  // Lanes whose element is not an alpha (the vector length is a multiple
  // of four, so the pattern is the same for every vector).
  const auto colour = hn::RebindMask(d, hn::Ne(hn::And(hn::Iota(di, 0), hn::Set(di, 3)), hn::Set(di, 3)));
  // Kept inline: out of line, the per-vector call costs a third of the
  // 5x5 row's time (GCC's size heuristics decide it per unit otherwise).
  const auto value = [&](int i) __attribute__((always_inline)) {
    hn::Vec<decltype(d)> out;
    if constexpr (kMask == kLaplace5) {
      auto a = [&](int k) { return hn::Add(ld(0, i + k * C), ld(4, i + k * C)); };
      auto b = [&](int k) { return hn::Add(ld(1, i + k * C), ld(3, i + k * C)); };
      auto c = [&](int k) { return ld(2, i + k * C); };
      const auto outer = hn::Sub(hn::Sub(hn::Neg(hn::Add(a(0), a(4))), hn::Mul(hn::Set(d, 3.0f), hn::Add(a(1), a(3)))),
                                 hn::Mul(hn::Set(d, 4.0f), a(2)));
      const auto inner = hn::Add(hn::Mul(hn::Set(d, -3.0f), hn::Add(b(0), b(4))), hn::Mul(hn::Set(d, 6.0f), b(2)));
      const auto centre = hn::Add(hn::Add(hn::Mul(hn::Set(d, -4.0f), hn::Add(c(0), c(4))),
                                          hn::Mul(hn::Set(d, 6.0f), hn::Add(c(1), c(3)))),
                                  hn::Mul(hn::Set(d, 20.0f), c(2)));
      out = hn::Add(hn::Add(outer, inner), centre);
    } else {
      auto col = [&](int k) {
        auto v = ld(0, i + k * C);
        for (int r = 1; r <= 2 * kR; ++r) v = hn::Add(v, ld(r, i + k * C));
        return v;
      };
      auto sum = col(0);
      for (int k = 1; k <= 2 * kR; ++k) sum = hn::Add(sum, col(k));
      const auto ctr = ld(kR, i + kR * C);
      if constexpr (kMask == kLaplace3) out = hn::Sub(hn::Mul(hn::Set(d, 9.0f), ctr), sum);
      else if constexpr (kMask == kHipass5) out = hn::Sub(hn::Mul(hn::Set(d, 25.0f), ctr), sum);
      else out = hn::Mul(hn::Sub(hn::Mul(hn::Set(d, 17.0f), ctr), sum), hn::Set(d, 0.125f));
    }
    return out;
  };
  int i = 0;
  if constexpr (!kAlpha) {
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(dst);
    const int head = static_cast<int>(((sizeof(float) * L - (at & (sizeof(float) * L - 1))) & (sizeof(float) * L - 1)) / 4);
    if (stream && (at & 3) == 0 && head + L <= n) {
      if (head) hn::StoreU(value(0), d, dst);
      // Two vectors per step, stored back to back.
      for (i = head; i + 2 * L <= n; i += 2 * L) {
        const auto a = value(i), b = value(i + L);
        hn::Stream(a, d, dst + i);
        hn::Stream(b, d, dst + i + L);
      }
      for (; i + L <= n; i += L) hn::Stream(value(i), d, dst + i);
      return i;
    }
  }
  for (; i + L <= n; i += L) {
    if constexpr (kAlpha) simd::storeKeeping<simd::Keep::kNoWrite>(d, value(i), colour, dst + i);
    else hn::StoreU(value(i), d, dst + i);
  }
  return i;
}

// Output elements [0, n) of one row; rows[r] starts at the footprint's left
// column (r pixels left of the row's first pixel).
template <class T, Mask kMask, bool kAlpha, int C>
void fixedRow(const T* const* rows, T* dst, int n, bool stream = false) {
  using V = Wide<T>;
  constexpr int kR = (kMask == kLaplace3 || kMask == kSharpen3) ? 1 : 2;
  constexpr int kBlock = 256;
  V a[kBlock + 16], b[kBlock + 16], c[kBlock + 16];
  V out[kBlock];
  int done = 0;
  if constexpr (std::is_same_v<T, float>) done = fixedRowFloat<kMask, kAlpha, C>(rows, dst, n, stream);
  for (int e0 = done; e0 < n; e0 += kBlock) {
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

// Float regions wider and taller than the mask, the destination clear of
// the source: each output row takes its window rows straight from the
// caller's image (rows beyond the top or bottom by the border rule: the
// replicated edge row, or a row of the constant pixel built once in the
// work memory), the pixels whose footprints stay in memory from those rows
// in place, and only the kR pixels at a side the border word does not mark
// as readable from small bordered strips. Every footprint holds the values
// the window engine's bordered rows give it (rows resolved first, then
// columns), so the outputs match the engine's bit for bit.
template <Mask kMask, int kLayout>
void floatDirect(const float* src, int sstep, float* dst, int dstep, ImageSize roi, int kind, unsigned inMem,
                 const float* value, std::uint8_t* work, bool stream) {
  constexpr int C = kLayout == 9 ? 4 : kLayout;
  constexpr bool kAlpha = kLayout == 9;
  constexpr int kR = (kMask == kLaplace3 || kMask == kSharpen3) ? 1 : 2, K = 2 * kR + 1;
  const std::int64_t W = roi.width, H = roi.height;
  const bool memTop = inMem & BorderInMemTop, memBottom = inMem & BorderInMemBottom;
  const bool edgeL = !(inMem & BorderInMemLeft), edgeR = !(inMem & BorderInMemRight);
  const bool konst = kind == BorderConstant;
  const int nL = edgeL ? kR : 0, nR = edgeR ? kR : 0;
  // Columns -kR .. W + kR - 1 of the constant row.
  float* constRow = reinterpret_cast<float*>(work);
  if (konst && !(memTop && memBottom))
    for (std::int64_t x = 0; x < W + 2 * kR; ++x)
      for (int c = 0; c < C; ++c) region::st(constRow, x * C + c, value[c]);
  const float* rows[K];
  bool isConst[K];
  float strip[K][3 * kR * C];
  const float* stripRows[K];
  for (int r = 0; r < K; ++r) stripRows[r] = strip[r];
  // Pixels [x0, x0 + 3kR) of every window row into the strips.
  auto fillStrips = [&](std::int64_t x0) {
    for (int r = 0; r < K; ++r)
      for (int x = 0; x < 3 * kR; ++x) {
        const std::int64_t sx = x0 + x;
        for (int c = 0; c < C; ++c) {
          float v;
          if (isConst[r]) v = value[c];
          else if ((sx < 0 && edgeL) || (sx >= W && edgeR))
            v = konst ? value[c] : region::ld(rows[r], (sx < 0 ? 0 : W - 1) * C + c);
          else v = region::ld(rows[r], sx * C + c);
          strip[r][x * C + c] = v;
        }
      }
  };
  for (std::int64_t y = 0; y < H; ++y) {
    const float* mid[K];
    for (int r = 0; r < K; ++r) {
      const std::int64_t i = y - kR + r;
      std::int64_t row = i;
      isConst[r] = false;
      if ((i < 0 && !memTop) || (i >= H && !memBottom)) {
        if (konst) isConst[r] = true;
        else row = i < 0 ? 0 : H - 1;
      }
      rows[r] = isConst[r] ? constRow + kR * C : window::rowPtr(src, sstep, row);
      mid[r] = rows[r] + (nL - kR) * C;
    }
    float* d = window::rowPtr(dst, dstep, y);
    fixedRow<float, kMask, kAlpha, C>(mid, d + nL * C, static_cast<int>((W - nL - nR) * C), stream);
    if (nL) {
      fillStrips(-kR);
      fixedRow<float, kMask, kAlpha, C>(stripRows, d, nL * C);
    }
    if (nR) {
      fillStrips(W - nR - kR);
      fixedRow<float, kMask, kAlpha, C>(stripRows, d + (W - nR) * C, nR * C);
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
template <class T, int kFilter, int kLayout, bool kDirect = true>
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
  // Large float destinations (not filtered in place) are written with
  // streaming stores.
  const bool stream = std::is_same_v<T, float> && kLayout != 9 && static_cast<const void*>(pDst) != pSrc &&
                      std::int64_t{4} * C * roi.width * roi.height >= fmask::kStreamBytes;
  // Byte ranges of the source the filter reads (rows and columns beyond the
  // region only on the sides marked readable) and of the destination.
  const auto span = [](const void* p, std::int64_t step, std::int64_t rows, std::int64_t before, std::int64_t bytes) {
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p) - static_cast<std::uintptr_t>(before);
    return std::pair<std::uintptr_t, std::uintptr_t>{a, a + static_cast<std::uintptr_t>(step * rows + bytes)};
  };
  const std::int64_t pixelBytes = static_cast<std::int64_t>(sizeof(T)) * C;
  const unsigned inMem = allMem ? static_cast<unsigned>(BorderInMemAll) : static_cast<unsigned>(border) & 0xF0u;
  const int up = inMem & BorderInMemTop ? r : 0, down = inMem & BorderInMemBottom ? r : 0;
  const int lf = inMem & BorderInMemLeft ? r : 0, rt = inMem & BorderInMemRight ? r : 0;
  const auto sr = span(pSrc, srcStep, roi.height - 1 + up + down, up * srcStep + lf * pixelBytes,
                       (roi.width + lf + rt) * pixelBytes);
  const auto dr = span(pDst, dstStep, roi.height - 1, 0, roi.width * pixelBytes);
  const bool apart = dr.second <= sr.first || sr.second <= dr.first;
  const bool direct = kDirect && std::is_same_v<T, float> && srcStep > 0 && dstStep > 0 && roi.width > side &&
                      roi.height > side && apart;
  // A 3x3 or 5x5 mask keeps its row pointers on the stack: the engine fails
  // only when not one pixel column fits, which the size query rules out.
  bool done = true;
  auto run = [&](auto maskTag) {
    constexpr Mask m = decltype(maskTag)::value;
    if constexpr (std::is_same_v<T, float>) {
      if (direct) {
        floatDirect<m, kLayout>(pSrc, srcStep, pDst, dstStep, roi, allMem ? BorderReplicate : kind,
                                static_cast<unsigned>(border) & 0xF0u, local, pBuffer, stream);
        return;
      }
    }
    done = window::slide<T, T, window::kCopy>(
        pSrc, srcStep, f, local, pBuffer, work, [](const T*, T*, int) {},
        [&](std::int64_t y, std::int64_t x0, int n, const T* const* rows) {
          fixedRow<T, m, kLayout == 9, C>(rows, window::rowPtr(pDst, dstStep, y) + x0 * C, n * C, stream);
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
  if (stream) hwy::FlushStream();
  return done ? StatusOk : StatusNoRoom;
}

}  // namespace ovk::image::fixed

#endif  // OVK_IMAGE_FIXED_FIXED_H
