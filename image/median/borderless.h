// Median without borders: 32f images of three or four channels and 64f
// images of one channel, any odd mask and anchor; every source value under
// the mask is the caller's to keep readable. Output (x, y), channel c, is
// the value of rank n / 2 of channel c over source pixels (x - ax + i,
// y - ay + j), 0 <= i < mw, 0 <= j < mh, every channel (the fourth too)
// filtered alike.
//
// Values rank by the order key of their bits (-NaN < -inf < ... < -0 < +0
// < ... < +inf < +NaN), as in the bordered float median: the six small
// masks run the integer networks on keys over gathered channel rows; other
// masks select per output value, on the stack for windows of up to
// kStackKeys values and by a radix selection over key digits read straight
// from the source beyond that. The work buffer is not needed by these
// kernels; the entries keep its contract (null refused where a kernel
// would use it).
#ifndef OVK_IMAGE_MEDIAN_BORDERLESS_H
#define OVK_IMAGE_MEDIAN_BORDERLESS_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/median/median.h"

namespace ovk::image::median {

template <class F>
using KeyU = std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t>;

// The unsigned order key of a float or double and back.
template <class F>
inline KeyU<F> keyOf(F v) {
  using U = KeyU<F>;
  constexpr U top = U{1} << (8 * sizeof(U) - 1);
  U b;
  std::memcpy(&b, &v, sizeof b);
  return (b & top) ? ~b : b | top;
}
template <class F>
inline F fromKeyOf(KeyU<F> k) {
  using U = KeyU<F>;
  constexpr U top = U{1} << (8 * sizeof(U) - 1);
  const U b = (k & top) ? (k & ~top) : ~k;
  F v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

constexpr int kStackKeys = 4096;

// The key of rank k among the window's keys; visit(fn) calls fn with every
// key of the window. Digits of 8 bits from the top, each pass counting
// the keys that share the digits found so far.
template <class U, class Visit>
U radixSelect(Visit&& visit, std::int64_t k) {
  U prefix = 0, mask = 0;
  for (int shift = 8 * static_cast<int>(sizeof(U)) - 8; shift >= 0; shift -= 8) {
    std::int64_t h[256] = {};
    visit([&](U key) {
      if ((key & mask) == prefix) ++h[(key >> shift) & 0xFF];
    });
    int d = 0;
    while (k >= h[d]) k -= h[d++];
    prefix |= static_cast<U>(d) << shift;
    mask |= static_cast<U>(0xFF) << shift;
  }
  return prefix;
}

// Filters W x H pixels of C channels from top-left window pointer src.
template <class F>
void borderlessRows(const F* src, int srcStep, F* dst, int dstStep, int W, int H, int C, int mw, int mh) {
  using U = KeyU<F>;
  const int shape = shapeOf(mw, mh);
  const std::int64_t n = static_cast<std::int64_t>(mw) * mh, k = n / 2;
  F plane[5][kBlock + 4], res[kBlock];
  const F* pr[5];
  for (int y = 0; y < H; ++y) {
    F* out = window::rowPtr(dst, dstStep, y);
    auto row = [&](int j) { return window::rowPtr(src, srcStep, static_cast<std::int64_t>(y) + j); };
    if (shape != kGeneral) {
      for (int x0 = 0; x0 < W; x0 += kBlock) {
        const int m = std::min(kBlock, W - x0), span = m + mw - 1;
        for (int c = 0; c < C; ++c) {
          for (int j = 0; j < mh; ++j) {
            const F* s = row(j) + static_cast<std::ptrdiff_t>(x0) * C + c;
            for (int i = 0; i < span; ++i) plane[j][i] = region::ld(s, static_cast<std::ptrdiff_t>(i) * C);
            pr[j] = plane[j];
          }
          floatFixedByKey(shape, pr, res, m, mw, mh);
          for (int i = 0; i < m; ++i) region::st(out, static_cast<std::ptrdiff_t>(x0 + i) * C + c, res[i]);
        }
      }
      continue;
    }
    for (int x = 0; x < W; ++x)
      for (int c = 0; c < C; ++c) {
        auto visit = [&](auto&& fn) {
          for (int j = 0; j < mh; ++j) {
            const F* s = row(j) + static_cast<std::ptrdiff_t>(x) * C + c;
            for (int i = 0; i < mw; ++i) fn(keyOf(region::ld(s, static_cast<std::ptrdiff_t>(i) * C)));
          }
        };
        U key;
        if (n <= kStackKeys) {
          U keys[kStackKeys];
          int t = 0;
          visit([&](U v) { keys[t++] = v; });
          std::nth_element(keys, keys + k, keys + n);
          key = keys[k];
        } else {
          key = radixSelect<U>(visit, k);
        }
        region::st(out, static_cast<std::ptrdiff_t>(x) * C + c, fromKeyOf<F>(key));
      }
  }
}

template <class F, int C>
StatusCode medianBorderless(const F* pSrc, int srcStep, F* pDst, int dstStep, ImageSize roi, ImageSize mask,
                            ImagePoint anchor, const std::uint8_t* pBuffer) {
  constexpr bool k64 = sizeof(F) == 8;
  if (!pSrc || !pDst || (k64 && !pBuffer)) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int mw = mask.width, mh = mask.height;
  if (mw < 1 || mh < 1 || !(mw & 1) || !(mh & 1)) return StatusBadMaskSize;
  if (anchor.x < 0 || anchor.x >= mw || anchor.y < 0 || anchor.y >= mh) return StatusAnchorOutsideMask;
  if constexpr (!k64) {
    // Compared as 32-bit signed values, as the step is.
    const auto need = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(roi.width + mw - 1) * static_cast<std::uint32_t>(4 * C));
    if (srcStep < need) return StatusBadStep;
    if (shapeOf(mw, mh) == kGeneral && !(mw == 1 && mh == 1) && !pBuffer) return StatusNullPointer;
  }
  const F* tl = window::rowPtr(pSrc, srcStep, -static_cast<std::int64_t>(anchor.y)) - static_cast<std::ptrdiff_t>(anchor.x) * C;
  if (mw == 1 && mh == 1) {
    for (int y = 0; y < roi.height; ++y)
      std::memcpy(window::rowPtr(pDst, dstStep, y), window::rowPtr(pSrc, srcStep, y),
                  sizeof(F) * C * static_cast<std::size_t>(roi.width));
    return StatusOk;
  }
  borderlessRows(tl, srcStep, pDst, dstStep, roi.width, roi.height, C, mw, mh);
  return StatusOk;
}

inline StatusCode borderlessBufferSize(ImageSize roi, ImageSize mask, int channels, int* pSize, bool k64) {
  if (!pSize) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 1 || mask.height < 1 || !(mask.width & 1) || !(mask.height & 1)) return StatusBadMaskSize;
  const auto ch = static_cast<unsigned>(channels);
  if (ch != 1 && ch != 3 && ch != 4) return StatusBadChannelNumber;
  const std::int64_t n = static_cast<std::int64_t>(mask.width) * mask.height;
  const std::int64_t size = k64 ? ((136 * n) & ~std::int64_t{15}) + 208 : 4 * n;
  *pSize = static_cast<int>(std::min<std::int64_t>(size, 2147483647));
  return StatusOk;
}

}  // namespace ovk::image::median

#endif  // OVK_IMAGE_MEDIAN_BORDERLESS_H
