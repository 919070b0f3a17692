// Multichannel median with borders: every channel is filtered by itself,
// each output channel value the value of rank n / 2 of the same channel in
// the mw x mh source pixels centred on it. C3 and C4 images filter all their
// channels; AC4 images the first three, the destination's fourth keeps its
// value on every path.
//
// The window engine builds the border pixels (all channels of a pixel
// together) and hands interleaved rows to the row function. Column masks
// on C3 and C4 rows treat a row as C x n independent values and run the
// one-channel column networks over it; the 3x3 and 5x5 networks do the
// same with neighbours C elements apart. Every other mask and layout takes
// one channel at a time: blocks of the window's rows are gathered into
// planes on the stack and filtered by the one-channel kernels (networks,
// the 8-bit sliding histogram, the 16-bit window selection); a window too
// large for a useful block selects per pixel.
#ifndef OVK_IMAGE_MEDIAN_MULTI_H
#define OVK_IMAGE_MEDIAN_MULTI_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "image/median/median.h"

namespace ovk::image::median {

// Elements of one gathered block of window rows.
constexpr int kPlane = 8192;
constexpr int kMinBlock = 8;

// The median of channel c of one window (rows r, C values a pixel), by
// counting for 8-bit data and by selection in `work` (mw x mh elements)
// otherwise.
template <class T, class Rows>
T windowMedian(const Rows& r, int x, int C, int c, int mw, int mh, T* work) {
  const int rank = mw * mh / 2;
  if constexpr (sizeof(T) == 1) {
    std::uint32_t h[256] = {};
    for (int j = 0; j < mh; ++j)
      for (int i = 0; i < mw; ++i) ++h[region::ld(r[j], (x + i) * C + c)];
    std::uint32_t below = 0;
    int v = 0;
    while (below + h[v] <= static_cast<std::uint32_t>(rank)) below += h[v++];
    (void)work;
    return static_cast<T>(v);
  } else {
    int t = 0;
    for (int j = 0; j < mh; ++j)
      for (int i = 0; i < mw; ++i) region::st(work, t++, region::ld(r[j], (x + i) * C + c));
    std::nth_element(work, work + rank, work + t);
    return work[rank];
  }
}

// Output pixels 0 .. n - 1 of one row: rows[j] at channel 0 of footprint
// pixel 0; nf channels of C filtered. Rows is an array of row pointers or,
// for windows taller than the engine's pointer block, its row set.
template <class T, class Rows>
void multiRow(const Rows& rows, T* out, int n, int C, int nf, int mw, int mh, T* work) {
  const int shape = shapeOf(mw, mh);
  const auto fn = Kernels<T>::table[shape];
  if constexpr (std::is_pointer_v<Rows>) {
    if ((shape == k1x3 || shape == k1x5) && nf == C) {
      fn(rows, out, n * C, mw, mh, work);
      return;
    }
    // Squares over whole C3/C4 rows: the networks take their neighbours C
    // elements apart.
    if (nf == C && (shape == k3x3 || shape == k5x5)) {
      auto sq = [&](auto p) {
        constexpr int P = decltype(p)::value;
        if (shape == k3x3) Kernels<T>::template sq3<true, P>(rows, out, n * C, mw, mh, work);
        else Kernels<T>::template sq5<true, P>(rows, out, n * C, mw, mh, work);
      };
      if (C == 3) sq(std::integral_constant<int, 3>{});
      else sq(std::integral_constant<int, 4>{});
      return;
    }
  }
  const int block = kPlane / mh - (mw - 1);
  if (block < kMinBlock) {
    for (int x = 0; x < n; ++x)
      for (int c = 0; c < nf; ++c) region::st(out, x * C + c, windowMedian<T>(rows, x, C, c, mw, mh, work));
    return;
  }
  T plane[kPlane], res[kPlane];
  const T* pr[kPlane / kMinBlock];
  for (int x0 = 0; x0 < n; x0 += block) {
    const int m = std::min(block, n - x0), span = m + mw - 1;
    for (int c = 0; c < nf; ++c) {
      for (int j = 0; j < mh; ++j) {
        T* p = plane + static_cast<std::size_t>(j) * span;
        const T* s = rows[j] + static_cast<std::size_t>(x0) * C + c;
        for (int i = 0; i < span; ++i) p[i] = region::ld(s, i * C);
        pr[j] = p;
      }
      fn(pr, res, m, mw, mh, work);
      T* o = out + static_cast<std::size_t>(x0) * C + c;
      for (int i = 0; i < m; ++i) region::st(o, i * C, res[i]);
    }
  }
}

// Entry of the nine exports: C stored channels, the last one kept when
// kAlpha (AC4). pValue: C values (three for AC4), read for BorderConstant.
template <class T, int C, bool kAlpha>
StatusCode medianBorderMulti(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, ImageSize mask,
                             int border, const T* pValue, std::uint8_t* pBuffer) {
  if (!pSrc || !pDst || !pBuffer) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 1 || mask.height < 1) return StatusBadMaskSize;
  if (!(mask.width & 1) || !(mask.height & 1)) return StatusBadMaskSize;
  if (border < 0 || border >= 256) return StatusBadBorderType;
  const int kind = border & 0xF;
  if (border != BorderInMemAll && kind != BorderReplicate && kind != BorderConstant) return StatusBadBorderType;
  if (border != BorderInMemAll && kind == BorderConstant && !pValue) return StatusNullPointer;
  // Steps below 1 would leave the border unbuilt; they are refused.
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const int W = roi.width, H = roi.height, mw = mask.width, mh = mask.height;
  constexpr int nf = kAlpha ? 3 : C;
  if (mw == 1 && mh == 1) {
    for (int y = 0; y < H; ++y) {
      const T* s = window::rowPtr(pSrc, srcStep, y);
      T* d = window::rowPtr(pDst, dstStep, y);
      if constexpr (kAlpha) {
        for (int x = 0; x < W; ++x)
          std::memcpy(d + static_cast<std::size_t>(x) * C, s + static_cast<std::size_t>(x) * C, 3 * sizeof(T));
      } else {
        std::memcpy(d, s, sizeof(T) * C * static_cast<std::size_t>(W));
      }
    }
    return StatusOk;
  }
  T value[C] = {};
  if (border != BorderInMemAll && kind == BorderConstant)
    for (int c = 0; c < nf; ++c) value[c] = region::ld(pValue, c);
  unsigned inMem = border & BorderInMemAll;
  if (mw == 1) inMem |= BorderInMemLeft | BorderInMemRight;
  if (mh == 1) inMem |= BorderInMemTop | BorderInMemBottom;
  const int k = border == BorderInMemAll ? window::kReplicate : kind;
  int total = 0;
  bufferSize(roi, mask, typeCode<T>(), C, &total);
  // The 16-bit window selection takes mw x mh elements from the start, on
  // an element boundary; the engine gets the rest.
  std::uint8_t* work = pBuffer;
  std::size_t workBytes = static_cast<std::size_t>(total);
  T* gen = nullptr;
  if constexpr (sizeof(T) > 1) {
    gen = reinterpret_cast<T*>((reinterpret_cast<std::uintptr_t>(pBuffer) + 1) & ~std::uintptr_t{1});
    if (shapeOf(mw, mh) == kGeneral) {
      const std::size_t g = static_cast<std::size_t>(up32(2 * static_cast<std::int64_t>(mw) * mh + 2));
      work += g;
      workBytes = workBytes > g ? workBytes - g : 0;
    }
  }
  const window::Frame f{W, H, C, mw, mh, (mw - 1) / 2, (mh - 1) / 2, k, inMem};
  window::slide<T, T, window::kCopy, true>(
      pSrc, srcStep, f, value, work, workBytes, [](const T*, T*, int) {},
      [&](std::int64_t y, std::int64_t x0, int n, const auto& rows) {
        multiRow<T>(std::decay_t<decltype(rows)>(rows), window::rowPtr(pDst, dstStep, y) + x0 * C, n, C, nf, mw,
                    mh, gen);
      });
  return StatusOk;
}

}  // namespace ovk::image::median

#endif  // OVK_IMAGE_MEDIAN_MULTI_H
