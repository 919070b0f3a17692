// Gray-scale erosion and dilation with a structuring function: every pixel
// takes the minimum (erosion) or maximum (dilation) over the mask of the
// source pixel at offset (i - ax, j - ay) plus the value at mask cell
// (i, j), the region extended by replicating its edge pixels. Both
// operations add the value; neither reflects the mask. Every value takes
// part, zeros and negatives included.
//
// The record sits at the caller's pointer (no alignment): a pointer to its
// own value array, the mask size, the anchor, the largest region, then the
// values (int32 for 8u, float for 32f) copied bit for bit.
//
// 8u: the values are clamped to -256 .. 256 first, which leaves every
// result unchanged (a sum beyond 255 or below 0 is clamped either way) and
// keeps the sums exact in 16-bit lanes whatever the values. 32f: one
// single-precision addition per sum in the caller's rounding mode; strict
// comparisons in mask order (rows top to bottom, columns left to right) per
// pixel, so a NaN sum never wins and of equal sums the first is kept.
//
// Interior columns (whose footprint lies inside the row) run in vectors over
// blocks of pixels, mask cell by mask cell; the edge columns clamp their
// source columns one pixel at a time. No work memory is used.
#ifndef OVK_VISION_MORPH_GRAY_H
#define OVK_VISION_MORPH_GRAY_H

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::morph {

struct GrayHeader {
  const void* pValues;
  std::int32_t maskWidth, maskHeight;
  std::int32_t anchorX, anchorY;
  std::int32_t roiWidth, roiHeight;
};
static_assert(sizeof(GrayHeader) == 32 && offsetof(GrayHeader, maskWidth) == 8 &&
              offsetof(GrayHeader, anchorX) == 16 && offsetof(GrayHeader, roiWidth) == 24);

inline StatusCode grayGetSize(ImageSize roi, const void* pMask, ImageSize mask, int* pSize) {
  if (pMask == nullptr || pSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  const std::int64_t bytes = 32 + 4 * std::int64_t{mask.width} * mask.height;
  if (bytes > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(bytes);
  return StatusOk;
}

inline StatusCode grayInit(void* pSpec, ImageSize roi, const void* pMask, ImageSize mask, ImagePoint anchor) {
  if (pMask == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1 || mask.width < 1 || mask.height < 1) return StatusBadSize;
  if (std::int64_t{mask.width} * mask.height * 4 + 32 > INT32_MAX) return StatusSizeBeyondIntRange;
  if (anchor.x < 0 || anchor.y < 0 || anchor.x >= mask.width || anchor.y >= mask.height)
    return StatusAnchorOutsideMask;
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  const GrayHeader h{base + sizeof(GrayHeader), mask.width, mask.height, anchor.x, anchor.y, roi.width, roi.height};
  std::memmove(base + sizeof(GrayHeader), pMask, static_cast<std::size_t>(mask.width) * mask.height * 4);
  std::memcpy(base, &h, sizeof h);
  return StatusOk;
}

namespace hn = hwy::HWY_NAMESPACE;

// Pixel type T, value type V (int32 or float), lane type A of the sums.
template <bool kMax, class T>
struct GrayTraits;

template <bool kMax>
struct GrayTraits<kMax, std::uint8_t> {
  using V = std::int32_t;
  using A = std::int16_t;
  static constexpr A kStart = kMax ? 0 : 255;
  static A value(V v) { return static_cast<A>(v < -256 ? -256 : v > 256 ? 256 : v); }
  static A sum(std::uint8_t p, A v) { return static_cast<A>(p + v); }
  static A pick(A r, A s) { return kMax ? (s > r ? s : r) : (s < r ? s : r); }
  static std::uint8_t out(A r) { return static_cast<std::uint8_t>(r < 0 ? 0 : r > 255 ? 255 : r); }
};

template <bool kMax>
struct GrayTraits<kMax, float> {
  using V = float;
  using A = float;
  static constexpr A kStart = kMax ? -FLT_MAX : FLT_MAX;
  static A value(V v) { return v; }
  static A sum(float p, A v) { return p + v; }
  static A pick(A r, A s) { return (kMax ? s > r : s < r) ? s : r; }
  static float out(A r) { return r; }
};

template <bool kMax, class T>
StatusCode grayMorph(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, int border, const void* pSpec) {
  using Tr = GrayTraits<kMax, T>;
  using A = typename Tr::A;
  using V = typename Tr::V;
  if (pSrc == nullptr || pDst == nullptr || pSpec == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row = std::int64_t{roi.width} * static_cast<std::int64_t>(sizeof(T));
  if (srcStep < row || dstStep < row) return StatusBadStep;
  if (sizeof(T) > 1 && (srcStep % 4 != 0 || dstStep % 4 != 0)) return StatusStepNotElementMultiple;
  if (border != BorderReplicate) return StatusBadArgument;
  GrayHeader h;
  std::memcpy(&h, pSpec, sizeof h);
  if (roi.width > h.roiWidth || roi.height > h.roiHeight) return StatusBadSize;

  const int W = roi.width, H = roi.height, w = h.maskWidth, mh = h.maskHeight, ax = h.anchorX, ay = h.anchorY;
  const std::uint8_t* vals = static_cast<const std::uint8_t*>(h.pValues);
  auto valueAt = [&](std::int64_t k) { return Tr::value(ovk::load<V>(vals + 4 * k)); };
  auto srcRow = [&](int y) {
    const int r = y < 0 ? 0 : y >= H ? H - 1 : y;
    return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(pSrc) + std::int64_t{r} * srcStep);
  };
  // Interior columns: the whole footprint inside the row.
  const int xl = ax < W ? ax : W;
  int xr = W - (w - 1 - ax);
  if (xr < xl) xr = xl;

  const hn::ScalableTag<A> da;
  const int L = static_cast<int>(hn::Lanes(da));
  constexpr int kBlock = 512;
  alignas(64) A acc[kBlock];

  for (int y = 0; y < H; ++y) {
    T* d = reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(pDst) + std::int64_t{y} * dstStep);
    auto edgePixel = [&](int x) {
      A r = Tr::kStart;
      for (int j = 0; j < mh; ++j) {
        const T* s = srcRow(y + j - ay);
        for (int i = 0; i < w; ++i) {
          int c = x + i - ax;
          c = c < 0 ? 0 : c >= W ? W - 1 : c;
          r = Tr::pick(r, Tr::sum(ovk::load<T>(s + c), valueAt(std::int64_t{j} * w + i)));
        }
      }
      ovk::store<T>(d + x, Tr::out(r));
    };
    for (int x = 0; x < xl; ++x) edgePixel(x);
    for (int x0 = xl; x0 < xr; x0 += kBlock) {
      const int n = xr - x0 < kBlock ? xr - x0 : kBlock;
      const int nv = n / L * L;
      for (int k = 0; k < n; ++k) acc[k] = Tr::kStart;
      for (int j = 0; j < mh; ++j) {
        const T* s = srcRow(y + j - ay) + x0 - ax;
        for (int i = 0; i < w; ++i) {
          const A v = valueAt(std::int64_t{j} * w + i);
          const auto vv = hn::Set(da, v);
          const T* p = s + i;
          for (int k = 0; k < nv; k += L) {
            auto a = hn::Load(da, acc + k);
            hn::Vec<decltype(da)> sv;
            if constexpr (std::is_same_v<T, std::uint8_t>) {
              const hn::Rebind<std::uint8_t, decltype(da)> d8;
              sv = hn::Add(hn::BitCast(da, hn::PromoteTo(hn::Rebind<std::uint16_t, decltype(da)>(), hn::LoadU(d8, p + k))), vv);
              a = kMax ? hn::Max(a, sv) : hn::Min(a, sv);
            } else {
              sv = hn::Add(hn::LoadU(da, p + k), vv);
              a = hn::IfThenElse(kMax ? hn::Gt(sv, a) : hn::Lt(sv, a), sv, a);
            }
            hn::Store(a, da, acc + k);
          }
          for (int k = nv; k < n; ++k) acc[k] = Tr::pick(acc[k], Tr::sum(ovk::load<T>(p + k), v));
        }
      }
      for (int k = 0; k < n; ++k) ovk::store<T>(d + x0 + k, Tr::out(acc[k]));
    }
    for (int x = xr; x < W; ++x) edgePixel(x);
  }
  return StatusOk;
}

}  // namespace ovk::vision::morph

#endif  // OVK_VISION_MORPH_GRAY_H
