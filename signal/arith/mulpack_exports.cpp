// Products of packed real-transform spectra. Both layouts start with the real
// value R0; an even length has a second real value, at the end in Pack and
// second in Perm; the rest are interleaved complex pairs. Pack products fuse
// one product of each part onto the other, rounded one; Perm products round
// both products before adding them.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/arith/arith.h"
#include "signal/frame/element_at.h"

namespace ovk::arith {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Pack pair product a * b (Conj: a * conj(b)), one fused step per part.
template <bool Conj, class T>
void packPair(const T* a, const T* b, T* d) {
  const T ar = loadAt(a, 0), ai = loadAt(a, 1), br = loadAt(b, 0), bi = loadAt(b, 1);
  if constexpr (Conj) {
    storeAt(d, 0, std::fma(ar, br, ai * bi));
    storeAt(d, 1, std::fma(ai, br, -(ar * bi)));
  } else {
    storeAt(d, 0, std::fma(ar, br, -(ai * bi)));
    storeAt(d, 1, std::fma(ar, bi, ai * br));
  }
}

// a (x) b in Pack layout; d may equal a or b (each pair is read before it is
// written).
template <bool Conj, class T>
void packProduct(const T* a, const T* b, T* d, int len) {
  const int pairs = (len - 1) / 2;
  storeAt(d, 0, loadAt(a, 0) * loadAt(b, 0));
  if (!(len & 1)) storeAt(d, len - 1, loadAt(a, len - 1) * loadAt(b, len - 1));
  for (int i = 0; i < pairs; ++i) packPair<Conj>(a + 1 + 2 * i, b + 1 + 2 * i, d + 1 + 2 * i);
}

// Hides a value from the optimiser, so that a rounded product is not merged
// into the addition that follows it (the compiler fuses products into
// multiply-add-subtract even under -ffp-contract=off).
template <class V>
V opaque(V v) {
  if constexpr (std::is_floating_point_v<V>) {
    asm("" : "+x"(v));
  } else {
    asm("" : "+x"(v.raw));
  }
  return v;
}

// Perm pairs: x * y with both products of each part rounded.
template <class T>
void ownps_Mpy3(const T* x, const T* y, T* d, int n) {
  const hn::ScalableTag<T> t;
  const int parts = 2 * n;
  const int lanes = static_cast<int>(hn::Lanes(t));
  int i = 0;
  for (; i + lanes <= parts; i += lanes) {
    const auto vx = hn::LoadU(t, x + i), vy = hn::LoadU(t, y + i);
    const auto p1 = opaque(hn::Mul(hn::DupEven(vx), vy));                 // xr yr, xr yi
    const auto p2 = opaque(hn::Mul(hn::DupOdd(vx), hn::Reverse2(t, vy)));  // xi yi, xi yr
    hn::StoreU(hn::OddEven(hn::Add(p1, p2), hn::Sub(p1, p2)), t, d + i);
  }
  for (; i < parts; i += 2) {
    const T xr = loadAt(x, i), xi = loadAt(x, i + 1), yr = loadAt(y, i), yi = loadAt(y, i + 1);
    const T rr = opaque(xr * yr), ii = opaque(xi * yi), ir = opaque(xi * yr), ri = opaque(xr * yi);
    storeAt(d, i, rr - ii);
    storeAt(d, i + 1, ir + ri);
  }
}

template <class T>
void permProduct(const T* a, const T* b, T* d, int len) {
  storeAt(d, 0, loadAt(a, 0) * loadAt(b, 0));
  int first = 1;
  if (!(len & 1)) {
    storeAt(d, 1, loadAt(a, 1) * loadAt(b, 1));
    first = 2;
  }
  ownps_Mpy3(a + first, b + first, d + first, (len - first) / 2);
}

template <class T, bool Perm>
StatusCode mulInPlace(const T* s, T* sd, int len) {
  if (!s || !sd) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (Perm) {
    permProduct(s, sd, sd, len);
  } else {
    packProduct<false>(s, sd, sd, len);
  }
  return StatusOk;
}

template <class T, bool Perm>
StatusCode mulSpectra(const T* a, const T* b, T* d, int len) {
  if (b == d) return mulInPlace<T, Perm>(a, d, len);
  if (a == d) return mulInPlace<T, Perm>(b, d, len);
  if (!a || !b || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (Perm) {
    permProduct(a, b, d, len);
  } else {
    packProduct<false>(a, b, d, len);
  }
  return StatusOk;
}

template <class T>
StatusCode mulPackConjI(const T* s, T* sd, int len) {
  if (!s || !sd) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  packProduct<true>(s, sd, sd, len);
  return StatusOk;
}

}  // namespace

void ownsMulPackConj_32f(const float* a, const float* b, float* d, int len) { packProduct<true>(a, b, d, len); }
void ownsMulPackConj_64f(const double* a, const double* b, double* d, int len) { packProduct<true>(a, b, d, len); }

}  // namespace ovk::arith

using ovk::arith::mulInPlace;
using ovk::arith::mulPackConjI;
using ovk::arith::mulSpectra;

extern "C" {
StatusCode ovksMulPack_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return mulSpectra<float, false>(pSrc1, pSrc2, pDst, len); }
StatusCode ovksMulPack_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return mulSpectra<double, false>(pSrc1, pSrc2, pDst, len); }
StatusCode ovksMulPack_32f_I(const float* pSrc, float* pSrcDst, int len) { return mulInPlace<float, false>(pSrc, pSrcDst, len); }
StatusCode ovksMulPack_64f_I(const double* pSrc, double* pSrcDst, int len) { return mulInPlace<double, false>(pSrc, pSrcDst, len); }
StatusCode ovksMulPerm_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return mulSpectra<float, true>(pSrc1, pSrc2, pDst, len); }
StatusCode ovksMulPerm_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return mulSpectra<double, true>(pSrc1, pSrc2, pDst, len); }
StatusCode ovksMulPerm_32f_I(const float* pSrc, float* pSrcDst, int len) { return mulInPlace<float, true>(pSrc, pSrcDst, len); }
StatusCode ovksMulPerm_64f_I(const double* pSrc, double* pSrcDst, int len) { return mulInPlace<double, true>(pSrc, pSrcDst, len); }
StatusCode ovksMulPackConj_32f_I(const float* pSrc, float* pSrcDst, int len) { return mulPackConjI(pSrc, pSrcDst, len); }
StatusCode ovksMulPackConj_64f_I(const double* pSrc, double* pSrcDst, int len) { return mulPackConjI(pSrc, pSrcDst, len); }
}
