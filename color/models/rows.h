// Entry bodies of the color-model exports: the frame's checks and row walk
// over one row function.
#ifndef OVK_COLOR_MODELS_ROWS_H
#define OVK_COLOR_MODELS_ROWS_H

#include "color/models/frame.h"

namespace ovk::color::models {

template <class S, class D = S>
using RowFn = void (*)(const S*, D*, int);

// Element steps (16-bit and 32f steps rounded down to whole elements).
template <class T, RowFn<T> kRow>
StatusCode rows(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size) {
  return convertRows<T>(pSrc, srcStep, pDst, dstStep, size, kRow);
}

// Byte steps, used exactly.
template <class S, class D, RowFn<S, D> kRow>
StatusCode byteRows(const S* pSrc, int srcStep, D* pDst, int dstStep, ImageSize size) {
  return convertRows2(pSrc, srcStep, pDst, dstStep, size, kRow);
}

}  // namespace ovk::color::models

#endif  // OVK_COLOR_MODELS_ROWS_H
