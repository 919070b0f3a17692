// Entry bodies of the color-model exports: the frame's checks and row walk
// over one row function.
#ifndef OVK_COLOR_MODELS_ROWS_H
#define OVK_COLOR_MODELS_ROWS_H

#include "color/frame/overlap.h"
#include "color/models/frame.h"

namespace ovk::color::models {

using ovk::color::overlapsUnequal;

template <class S, class D = S>
using RowFn = void (*)(const S*, D*, int);

// Element steps (16-bit and 32f steps rounded down to whole elements).
template <class T, RowFn<T> kRow>
StatusCode rows(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size) {
  return convertRows<T>(pSrc, srcStep, pDst, dstStep, size, kRow);
}

// Whole-image converters: a source and destination that overlap without
// being the same region convert pixel after pixel in order, through kPixel
// (the pixel arithmetic of kRow, one pixel a call); anything else by rows
// through kRow.
template <class T, int kCh, RowFn<T> kRow, RowFn<T> kPixel>
StatusCode wholeImage(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size) {
  const std::int64_t rowBytes = std::int64_t{kCh} * static_cast<std::int64_t>(sizeof(T)) * size.width;
  if (size.width >= 1 && size.height >= 1 &&
      overlapsUnequal(pSrc, rowStep<T>(srcStep), rowBytes, pDst, rowStep<T>(dstStep), rowBytes, size.height)) {
    const auto pixels = [](const T* s, T* d, int w) {
      for (int i = 0; i < w; ++i) kPixel(s + kCh * i, d + kCh * i, 1);
    };
    return convertRows<T>(pSrc, srcStep, pDst, dstStep, size, pixels);
  }
  return convertRows<T>(pSrc, srcStep, pDst, dstStep, size, kRow);
}

// Byte steps, used exactly.
template <class S, class D, RowFn<S, D> kRow>
StatusCode byteRows(const S* pSrc, int srcStep, D* pDst, int dstStep, ImageSize size) {
  return convertRows2(pSrc, srcStep, pDst, dstStep, size, kRow);
}

}  // namespace ovk::color::models

#endif  // OVK_COLOR_MODELS_ROWS_H
