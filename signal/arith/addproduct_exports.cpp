// AddProduct and AddProductC: srcDst += src1 * src2 (or src * val). The
// float forms fix each rounding step (see each loop); the integer forms
// scale the exact sum r = srcDst + src1 * src2 by 2^-scaleFactor, round
// ties to even and saturate.
#include <cmath>
#include <cstdint>
#include <limits>

#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/frame/element_at.h"

namespace ovk::arith {
namespace {

using i128 = __int128;

// One rounding: fma(a, b, d).
template <class T>
void addProductReal(const T* a, const T* b, T* d, int len) {
  for (int i = 0; i < len; ++i) storeAt(d, i, std::fma(loadAt(a, i), loadAt(b, i), loadAt(d, i)));
}
// Two roundings: the product, then the sum.
template <class T>
void addProductCReal(const T* a, T v, T* d, int len) {
#pragma GCC ivdep
  for (int i = 0; i < len; ++i) {
    const T p = loadAt(a, i) * v;
    storeAt(d, i, p + loadAt(d, i));
  }
}
// re = fma(a.re, b.re, d.re) - a.im*b.im; im = fma(a.re, b.im, d.im) + a.im*b.re.
template <class C>
void addProductComplex(const C* a, const C* b, C* d, int len) {
  for (int i = 0; i < len; ++i) {
    const auto pr = loadAt(a, i).im * loadAt(b, i).im, pi = loadAt(a, i).im * loadAt(b, i).re;
    storeAt(d, i, C{std::fma(loadAt(a, i).re, loadAt(b, i).re, loadAt(d, i).re) - pr, std::fma(loadAt(a, i).re, loadAt(b, i).im, loadAt(d, i).im) + pi});
  }
}
// Every product and sum rounded separately, then added to d.
template <class C>
C productSeparate(C a, C v) {
  const auto rr = a.re * v.re, ii = a.im * v.im, ri = a.re * v.im, ir = a.im * v.re;
  return C{rr - ii, ri + ir};
}
// The fused product of the 64fc blocks of eight.
template <class C>
C productFused(C a, C v) {
  const auto ii = a.im * v.im, ir = a.im * v.re;
  return C{std::fma(a.re, v.re, -ii), std::fma(a.re, v.im, ir)};
}
// Kept scalar: the vectoriser would fuse the separately rounded products
// with their sum (a multiply-add-subtract), which changes the last bit.
template <class C>
__attribute__((optimize("no-tree-vectorize"))) void addProductCComplex(const C* a, C v, C* d, int len) {
  int fusedEnd = 0;
  if constexpr (sizeof(C) == 16) fusedEnd = len - len % 8;
  for (int i = 0; i < len; ++i) {
    const C p = i < fusedEnd ? productFused(loadAt(a, i), v) : productSeparate(loadAt(a, i), v);
    storeAt(d, i, C{p.re + loadAt(d, i).re, p.im + loadAt(d, i).im});
  }
}

template <class T>
StatusCode addProduct(const T* a, const T* b, T* d, int len) {
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (std::is_floating_point_v<T>) {
    addProductReal(a, b, d, len);
  } else {
    addProductComplex(a, b, d, len);
  }
  return StatusOk;
}
template <class T>
StatusCode addProductC(const T* a, T v, T* d, int len) {
  if (!a || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (std::is_floating_point_v<T>) {
    addProductCReal(a, v, d, len);
  } else {
    addProductCComplex(a, v, d, len);
  }
  return StatusOk;
}

// Exact r scaled under the protocol: ties to even for s > 0, saturated
// shift for s < 0 (every nonzero r saturates from -64 on).
template <class D>
D scaleSum(i128 r, int s) {
  constexpr i128 lo = std::numeric_limits<D>::lowest(), hi = std::numeric_limits<D>::max();
  if (s > 0) {
    const i128 q = r >> s;  // floor
    const i128 rem = r - q * (i128{1} << s);
    const i128 half = i128{1} << (s - 1);
    r = q + ((rem > half || (rem == half && (q & 1))) ? 1 : 0);
  } else if (s < 0) {
    const int n = s < -64 ? 64 : -s;
    if (r > (hi >> n)) return static_cast<D>(hi);
    if (r < (lo >> n)) return static_cast<D>(lo);
    r *= i128{1} << n;
  }
  return static_cast<D>(r < lo ? lo : r > hi ? hi : r);
}

// B: the largest factor with a possibly nonzero result; above it the
// accumulator is cleared.
template <class F, class D>
StatusCode addProductSfs(const F* a, const F* b, D* d, int len, int s, int zeroFrom) {
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (s >= zeroFrom) {
    if constexpr (sizeof(D) == 2) return ovksZero_16s(reinterpret_cast<std::int16_t*>(d), len);
    if constexpr (sizeof(D) == 4) return ovksZero_16sc(reinterpret_cast<Complex16s*>(d), len);
  }
  for (int i = 0; i < len; ++i) storeAt(d, i, scaleSum<D>(static_cast<i128>(loadAt(d, i)) + static_cast<i128>(loadAt(a, i)) * loadAt(b, i), s));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksAddProduct_32f(const float* pSrc1, const float* pSrc2, float* pSrcDst, int len) { return addProduct(pSrc1, pSrc2, pSrcDst, len); }
OVK_API StatusCode ovksAddProduct_64f(const double* pSrc1, const double* pSrc2, double* pSrcDst, int len) { return addProduct(pSrc1, pSrc2, pSrcDst, len); }
OVK_API StatusCode ovksAddProduct_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pSrcDst, int len) { return addProduct(pSrc1, pSrc2, pSrcDst, len); }
OVK_API StatusCode ovksAddProduct_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pSrcDst, int len) { return addProduct(pSrc1, pSrc2, pSrcDst, len); }
OVK_API StatusCode ovksAddProductC_32f(const float* pSrc, float val, float* pSrcDst, int len) { return addProductC(pSrc, val, pSrcDst, len); }
OVK_API StatusCode ovksAddProductC_64f(const double* pSrc, double val, double* pSrcDst, int len) { return addProductC(pSrc, val, pSrcDst, len); }
OVK_API StatusCode ovksAddProductC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pSrcDst, int len) { return addProductC(pSrc, val, pSrcDst, len); }
OVK_API StatusCode ovksAddProductC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pSrcDst, int len) { return addProductC(pSrc, val, pSrcDst, len); }
OVK_API StatusCode ovksAddProduct_16s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int16_t* pSrcDst, int len, int scaleFactor) { return addProductSfs(pSrc1, pSrc2, pSrcDst, len, scaleFactor, 32); }
OVK_API StatusCode ovksAddProduct_16s32s_Sfs(const int16_t* pSrc1, const int16_t* pSrc2, int32_t* pSrcDst, int len, int scaleFactor) { return addProductSfs(pSrc1, pSrc2, pSrcDst, len, scaleFactor, 33); }
OVK_API StatusCode ovksAddProduct_32s_Sfs(const int32_t* pSrc1, const int32_t* pSrc2, int32_t* pSrcDst, int len, int scaleFactor) { return addProductSfs(pSrc1, pSrc2, pSrcDst, len, scaleFactor, 63); }

}  // extern "C"
