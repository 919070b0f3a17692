// Column dot products: pDst[j] = sum over i of pCoef[i] ppSrc[i][j].
//
// owniAddProductC fixes the grouping: one or two rows scale row 0 and add
// row 1; three or more rows stream groups of three through pDst (the group
// G = fma(c2, s2, fma(c0, s0, c1 s1))) and add the leftover rows one pass
// each; a destination not aligned to its sample size takes each column on
// its own, eight rows a group and the rest from the last row down. The 32f
// form rounds the product of a single added row before the addition, the
// 64f form fuses it. pDst must not overlap a row or the coefficients.
#ifndef OVK_IMAGE_POINT_DOTPROD_COL_H
#define OVK_IMAGE_POINT_DOTPROD_COL_H

#include "ovktypes.h"

namespace ovk::image::point {

template <class T>
void owniAddProductC(const T* const* src, const T* coef, int rows, T* dst, int len);

template <class T>
StatusCode dotProdCol(const T* const* src, const T* coef, int rows, T* dst, int len) {
  if (!src || !coef || !dst) return StatusNullPointer;
  if (len < 1 || rows < 1) return StatusBadSize;
  for (int i = 0; i < rows; ++i)
    if (!src[i]) return StatusNullPointer;
  owniAddProductC(src, coef, rows, dst, len);
  return StatusOk;
}

}  // namespace ovk::image::point

#endif  // OVK_IMAGE_POINT_DOTPROD_COL_H
