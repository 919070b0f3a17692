// Entry-by-entry products of packed real 2-D spectra: real values multiply as
// reals, vertical pairs (columns 0 and, for even W, W - 1) and horizontal
// pairs (columns 2k - 1, 2k) as complex numbers; Conj multiplies by the
// conjugate of the second operand. Each part of a complex product is one
// fused multiply-add over one rounded product (as the vectorised complex
// multiply computes it), written out so that scalar and vector paths agree.
// Each pair is read completely before it is written, so the destination may
// be either operand.
#ifndef OVK_IMAGE_TRANSFORM_PACK_MULPACK_H
#define OVK_IMAGE_TRANSFORM_PACK_MULPACK_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovktypes.h"

namespace ovk::image::pack {

template <class T>
inline T* rowOf(T* p, std::int64_t step, std::int64_t y) {
  if constexpr (std::is_const_v<T>)
    return reinterpret_cast<T*>(reinterpret_cast<const std::uint8_t*>(p) + step * y);
  else
    return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(p) + step * y);
}

// Floats of caller rows, which may sit at any byte address.
inline float ld(const float* p, std::int64_t i) {
  float v;
  std::memcpy(&v, p + i, sizeof v);
  return v;
}
inline void st(float* p, std::int64_t i, float v) { std::memcpy(p + i, &v, sizeof v); }

template <bool Conj>
inline void cmul(float ar, float ai, float br, float bi, float& dr, float& di) {
  if constexpr (Conj) {
    dr = std::fma(ar, br, ai * bi);
    di = std::fma(ai, br, -(ar * bi));
  } else {
    dr = std::fma(ar, br, -(ai * bi));
    di = std::fma(ar, bi, ai * br);
  }
}

// Horizontal pairs of one row: pixels 2k - 1 (real parts) and 2k (imaginary).
template <int Stride, int N, bool Conj>
inline void rowPairs(const float* a, const float* b, float* d, std::int64_t mx) {
  for (std::int64_t k = 1; k <= mx; ++k) {
    const std::int64_t re = (2 * k - 1) * Stride, im = 2 * k * Stride;
    for (int c = 0; c < N; ++c) {
      float dr, di;
      cmul<Conj>(ld(a, re + c), ld(a, im + c), ld(b, re + c), ld(b, im + c), dr, di);
      st(d, re + c, dr);
      st(d, im + c, di);
    }
  }
}

template <int Stride, int N>
inline void realAt(const float* a, const float* b, float* d, std::int64_t x) {
  for (int c = 0; c < N; ++c) st(d, x * Stride + c, ld(a, x * Stride + c) * ld(b, x * Stride + c));
}

template <int Stride, int N, bool Conj>
void mulPackBody(const float* a, std::int64_t aStep, const float* b, std::int64_t bStep, float* d,
                 std::int64_t dStep, std::int64_t w, std::int64_t h) {
  const std::int64_t mx = (w - 1) / 2, my = (h - 1) / 2;
  const bool lastCol = w > 1 && w % 2 == 0;
  auto realRow = [&](std::int64_t y) {
    const float* ar = rowOf(a, aStep, y);
    const float* br = rowOf(b, bStep, y);
    float* dr = rowOf(d, dStep, y);
    realAt<Stride, N>(ar, br, dr, 0);
    rowPairs<Stride, N, Conj>(ar, br, dr, mx);
    if (lastCol) realAt<Stride, N>(ar, br, dr, w - 1);
  };
  realRow(0);
  for (std::int64_t k = 1; k <= my; ++k) {
    const float* a1 = rowOf(a, aStep, 2 * k - 1);
    const float* a2 = rowOf(a, aStep, 2 * k);
    const float* b1 = rowOf(b, bStep, 2 * k - 1);
    const float* b2 = rowOf(b, bStep, 2 * k);
    float* d1 = rowOf(d, dStep, 2 * k - 1);
    float* d2 = rowOf(d, dStep, 2 * k);
    auto vertical = [&](std::int64_t x) {
      for (int c = 0; c < N; ++c) {
        const std::int64_t i = x * Stride + c;
        float dr, di;
        cmul<Conj>(ld(a1, i), ld(a2, i), ld(b1, i), ld(b2, i), dr, di);
        st(d1, i, dr);
        st(d2, i, di);
      }
    };
    vertical(0);
    if (lastCol) vertical(w - 1);
    rowPairs<Stride, N, Conj>(a1, b1, d1, mx);
    rowPairs<Stride, N, Conj>(a2, b2, d2, mx);
  }
  if (h > 1 && h % 2 == 0) realRow(h - 1);
}

// In place: pSrcDst = pSrc times pSrcDst (or times its conjugate).
template <int Stride, int N, bool Conj>
StatusCode mulPackI(const float* pSrc, int srcStep, float* pSrcDst, int srcDstStep, ImageSize roi) {
  if (!pSrc || !pSrcDst) return StatusNullPointer;
  if (srcStep < 1 || srcDstStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  mulPackBody<Stride, N, Conj>(pSrc, srcStep, pSrcDst, srcDstStep, pSrcDst, srcDstStep, roi.width, roi.height);
  return StatusOk;
}

// Out of place; a destination equal to one operand (same pointer and step)
// runs the in-place form with the other operand as source. The conjugate
// product is not symmetric, so there only a destination equal to the second
// operand is forwarded: forwarding the first would conjugate the wrong
// operand (the body itself tolerates either alias).
template <int Stride, int N, bool Conj>
StatusCode mulPack(const float* pSrc1, int src1Step, const float* pSrc2, int src2Step, float* pDst, int dstStep,
                   ImageSize roi) {
  if (!Conj && pDst == pSrc1 && dstStep == src1Step) return mulPackI<Stride, N, Conj>(pSrc2, src2Step, pDst, dstStep, roi);
  if (pDst == pSrc2 && dstStep == src2Step) return mulPackI<Stride, N, Conj>(pSrc1, src1Step, pDst, dstStep, roi);
  if (!pSrc1 || !pSrc2 || !pDst) return StatusNullPointer;
  if (src1Step < 1 || src2Step < 1 || dstStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  mulPackBody<Stride, N, Conj>(pSrc1, src1Step, pSrc2, src2Step, pDst, dstStep, roi.width, roi.height);
  return StatusOk;
}

}  // namespace ovk::image::pack

#endif
