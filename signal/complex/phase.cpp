// Phase (atan2(im, re) in radians), Cartesian-to-polar and polar-to-
// Cartesian conversion. The float forms use the vector arctangent and
// sine-cosine functions compiled into the library; the
// 16-bit forms evaluate the angle in double precision, so the integer phases
// are the exactly rounded scaled angles.
#include <cmath>
#include <cstdint>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/frame/element_at.h"

namespace ovk::cplx {
namespace {

// Block length of the 16-bit polar conversion only. The float and double templates choose their
// own from the element size.
constexpr int kBlock = 128;

// These overloads let the templates below call one name for both precisions. The imaginary part
// comes first, as in std::atan2.
StatusCode atan2(const float* y, const float* x, float* d, int n) { return ovksAtan2_32f_A21(y, x, d, n); }
StatusCode atan2(const double* y, const double* x, double* d, int n) { return ovksAtan2_64f_A50(y, x, d, n); }
StatusCode split(const Complex32f* s, float* re, float* im, int n) { return ovksCplxToReal_32fc(s, re, im, n); }
StatusCode split(const Complex64f* s, double* re, double* im, int n) { return ovksCplxToReal_64fc(s, re, im, n); }

// Callers pass re before im, and the order is swapped here for the arctangent. There is no check
// of its own, so the status is whatever the vector function returns.
template <class T>
StatusCode phaseParts(const T* re, const T* im, T* d, int len) { return atan2(im, re, d, len); }

// Complex elements: the parts through stack buffers, block by block.
template <class C, class T>
StatusCode phaseCplx(const C* s, T* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // 128 floats and 64 doubles both make 512 bytes, so stack use is the same for either precision.
  constexpr int kB = sizeof(T) == 4 ? 128 : 64;
  T re[kB], im[kB];
  for (int at = 0; at < len; at += kB) {
    const int n = len - at < kB ? len - at : kB;
    // The block's input is fully copied to the buffers before any of its phases are written to d.
    split(s + at, re, im, n);
    atan2(im, re, d + at, n);
  }
  return StatusOk;
}

// 16-bit parts convert to double exactly, and an integer zero becomes +0. A point on the negative
// real axis therefore gives +pi, never -pi, and (0, 0) gives 0.
inline double angle(std::int16_t re, std::int16_t im) { return std::atan2(static_cast<double>(im), static_cast<double>(re)); }

// round(phi * 2^-sf) with ties to even, saturated; a zero angle gives 0.
inline std::int16_t scaledAngle(double phi, int sf) {
  if (phi == 0) return 0;
  // The exponent is clamped so that negating an extreme sf cannot overflow. At 2000 places any
  // non-zero angle is already far past saturation or has vanished, so the clamp does not alter the
  // result.
  const double v = std::ldexp(phi, sf < -2000 ? 2000 : sf > 2000 ? -2000 : -sf);
  // The limits are applied before the cast, because converting an out-of-range double to a 16-bit
  // integer is undefined.
  if (v >= 32767.0) return 32767;
  if (v <= -32768.0) return -32768;
  // nearbyint follows the current rounding mode, which is ties to even by default. An angle of
  // pi/2 with sf = -10 becomes 1608.495 and is stored as 1608.
  return static_cast<std::int16_t>(std::nearbyint(v));
}

// get fills in the two parts of element i, so interleaved and separate input share one loop.
// Pointers and length must have been checked by the caller, which is why this returns only
// StatusOk.
template <class Get>
StatusCode phase16f(float* d, int len, Get get) {
  for (int i = 0; i < len; ++i) {
    std::int16_t re, im;
    get(i, re, im);
    // The angle is computed in double and rounded to float once, at the store.
    storeAt(d, i, static_cast<float>(angle(re, im)));
  }
  return StatusOk;
}
// Same scheme as phase16f, but the double angle goes straight to scaledAngle, without a rounding
// to float in between.
template <class Get>
StatusCode phase16Sfs(std::int16_t* d, int len, int sf, Get get) {
  for (int i = 0; i < len; ++i) {
    std::int16_t re, im;
    get(i, re, im);
    storeAt(d, i, scaledAngle(angle(re, im), sf));
  }
  return StatusOk;
}

// Does the checks that phase16f leaves out, then supplies a reader for interleaved elements.
StatusCode phase16sc32f(const Complex16s* s, float* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return phase16f(d, len, [s](int i, std::int16_t& re, std::int16_t& im) { re = loadAt(s, i).re; im = loadAt(s, i).im; });
}
StatusCode phase16s32f(const std::int16_t* pr, const std::int16_t* pi, float* d, int len) {
  if (!pr || !pi || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return phase16f(d, len, [pr, pi](int i, std::int16_t& re, std::int16_t& im) { re = loadAt(pr, i); im = loadAt(pi, i); });
}
StatusCode phase16scSfs(const Complex16s* s, std::int16_t* d, int len, int sf) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return phase16Sfs(d, len, sf, [s](int i, std::int16_t& re, std::int16_t& im) { re = loadAt(s, i).re; im = loadAt(s, i).im; });
}
// Both part arrays are indexed alike, so each must hold len elements.
StatusCode phase16sSfs(const std::int16_t* pr, const std::int16_t* pi, std::int16_t* d, int len, int sf) {
  if (!pr || !pi || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  return phase16Sfs(d, len, sf, [pr, pi](int i, std::int16_t& re, std::int16_t& im) { re = loadAt(pr, i); im = loadAt(pi, i); });
}

// These overloads select the public magnitude function by element type and by separate or
// interleaved input, so polar magnitudes equal those of the direct calls.
StatusCode magnitude(const float* re, const float* im, float* d, int n) { return ovksMagnitude_32f(re, im, d, n); }
StatusCode magnitude(const double* re, const double* im, double* d, int n) { return ovksMagnitude_64f(re, im, d, n); }
StatusCode magnitude(const Complex32f* s, float* d, int n) { return ovksMagnitude_32fc(s, d, n); }
StatusCode magnitude(const Complex64f* s, double* d, int n) { return ovksMagnitude_64fc(s, d, n); }

// Every pointer and the length are checked before either output is
// written.
template <class T>
StatusCode cartToPolarParts(const T* re, const T* im, T* mag, T* ph, int len) {
  if (!re || !im || !mag || !ph) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The whole magnitude array is written before the phase pass reads the inputs again, so mag must
  // not share storage with re or im.
  const StatusCode a = magnitude(re, im, mag, len);
  const StatusCode b = phaseParts(re, im, ph, len);
  // Both passes run regardless, and the magnitude status takes precedence if both report one.
  return a ? a : b;
}
template <class C, class T>
StatusCode cartToPolarCplx(const C* s, T* mag, T* ph, int len) {
  if (!s || !mag || !ph) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // s is read a second time by the phase pass, so mag must not overlay it.
  const StatusCode a = magnitude(s, mag, len);
  const StatusCode b = phaseCplx(s, ph, len);
  return a ? a : b;
}
StatusCode cartToPolar16sc(const Complex16s* s, std::int16_t* mag, std::int16_t* ph, int len, int magSf, int phaseSf) {
  if (!s || !mag || !ph) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const StatusCode a = ovksMagnitude_16sc_Sfs(s, mag, len, magSf);
  // Unlike the float forms, a non-zero magnitude status ends the call here and leaves the phases
  // unwritten.
  if (a) return a;
  return phase16scSfs(s, ph, len, phaseSf);
}

// The sine output comes before the cosine output, so callers must pass the imaginary destination
// first.
StatusCode sinCos(const float* p, float* s, float* c, int n) { return ovksSinCos_32f_A21(p, s, c, n); }
StatusCode sinCos(const double* p, double* s, double* c, int n) { return ovksSinCos_64f_A50(p, s, c, n); }
StatusCode mulI(const float* a, float* d, int n) { return ovksMul_32f_I(a, d, n); }
StatusCode mulI(const double* a, double* d, int n) { return ovksMul_64f_I(a, d, n); }
StatusCode toCplx(const float* re, const float* im, Complex32f* d, int n) { return ovksRealToCplx_32f(re, im, d, n); }
StatusCode toCplx(const double* re, const double* im, Complex64f* d, int n) { return ovksRealToCplx_64f(re, im, d, n); }

template <class T>
StatusCode polarToCart(const T* mag, const T* ph, T* re, T* im, int len) {
  if (!mag || !ph || !re || !im) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // The outputs first hold the bare sine and cosine and are then multiplied by the magnitude in
  // place. mag is read after both have been written, so it must not share storage with re or im.
  sinCos(ph, im, re, len);
  mulI(mag, re, len);
  mulI(mag, im, len);
  return StatusOk;
}
template <class T, class C>
StatusCode polarToCartC(const T* mag, const T* ph, C* d, int len) {
  if (!mag || !ph || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  constexpr int kB = sizeof(T) == 4 ? 128 : 64;
  // The products are formed in these buffers, so the caller's mag and ph arrays are left
  // unmodified unless d overlaps them.
  T s[kB], c[kB];
  for (int at = 0; at < len; at += kB) {
    const int n = len - at < kB ? len - at : kB;
    sinCos(ph + at, s, c, n);
    mulI(mag + at, c, n);
    mulI(mag + at, s, n);
    // The cosine buffer supplies the real part and the sine buffer the imaginary part.
    toCplx(c, s, d + at, n);
  }
  return StatusOk;
}

// 16-bit: magnitude * 2^-magSf and phase * 2^-phaseSf in single precision,
// the products rounded to 16 bits with ties to even and saturated.
StatusCode polarToCart16sc(const std::int16_t* mag, const std::int16_t* ph, Complex16s* d, int len, int magSf, int phaseSf) {
  if (!mag || !ph || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // Builds 2^-sf by repeated halving or doubling: 3 gives 0.125 and -3 gives 8. The cap of 400
  // steps bounds the loop; a float has reached 0 or infinity well before that.
  auto pow2 = [](int sf) {
    float f = 1.0f;
    for (int k = 0; k < (sf > 0 ? sf : -sf) && k < 400; ++k) f *= sf > 0 ? 0.5f : 2.0f;
    return f;
  };
  const float sm = pow2(magSf), sp = pow2(phaseSf);
  float p[kBlock], c[kBlock];
  std::int16_t re[kBlock], im[kBlock];
  for (int at = 0; at < len; at += kBlock) {
    const int n = len - at < kBlock ? len - at : kBlock;
    // p starts out holding the scaled phases of the block in radians.
    for (int i = 0; i < n; ++i) p[i] = static_cast<float>(loadAt(ph, at + i)) * sp;
    // p is both input and sine output, so after this call it holds sines and the phases are gone.
    ovksSinCos_32f_A21(p, p, c, n);
    for (int i = 0; i < n; ++i) {
      // The scaled magnitude is computed once per element and applied to both the cosine and the
      // sine.
      const float m = static_cast<float>(loadAt(mag, at + i)) * sm;
      c[i] *= m;
      p[i] *= m;
    }
    // The scale factor is 0 because magSf is already contained in m; passing it here would apply
    // it twice.
    ovksConvert_32f16s_Sfs(c, re, n, RoundNearestEven, 0);
    ovksConvert_32f16s_Sfs(p, im, n, RoundNearestEven, 0);
    // re and im are refilled for each block, and only their first n entries are valid when the
    // last block is short.
    ovksRealToCplx_16s(re, im, d + at, n);
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::cplx

using namespace ovk::cplx;

extern "C" {

// Part arrays are given real first throughout these entry points, the opposite of the atan2
// argument order.
OVK_API StatusCode ovksPhase_32f(const float* pSrcRe, const float* pSrcIm, float* pDst, int len) { return phaseParts(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksPhase_64f(const double* pSrcRe, const double* pSrcIm, double* pDst, int len) { return phaseParts(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksPhase_32fc(const Complex32f* pSrc, float* pDst, int len) { return phaseCplx(pSrc, pDst, len); }
OVK_API StatusCode ovksPhase_64fc(const Complex64f* pSrc, double* pDst, int len) { return phaseCplx(pSrc, pDst, len); }
OVK_API StatusCode ovksPhase_16sc32f(const Complex16s* pSrc, float* pDst, int len) { return phase16sc32f(pSrc, pDst, len); }
OVK_API StatusCode ovksPhase_16s32f(const int16_t* pSrcRe, const int16_t* pSrcIm, float* pDst, int len) { return phase16s32f(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksPhase_16sc_Sfs(const Complex16s* pSrc, int16_t* pDst, int len, int scaleFactor) { return phase16scSfs(pSrc, pDst, len, scaleFactor); }
OVK_API StatusCode ovksPhase_16s_Sfs(const int16_t* pSrcRe, const int16_t* pSrcIm, int16_t* pDst, int len, int scaleFactor) { return phase16sSfs(pSrcRe, pSrcIm, pDst, len, scaleFactor); }
OVK_API StatusCode ovksCartToPolar_32f(const float* pSrcRe, const float* pSrcIm, float* pDstMagn, float* pDstPhase, int len) { return cartToPolarParts(pSrcRe, pSrcIm, pDstMagn, pDstPhase, len); }
OVK_API StatusCode ovksCartToPolar_64f(const double* pSrcRe, const double* pSrcIm, double* pDstMagn, double* pDstPhase, int len) { return cartToPolarParts(pSrcRe, pSrcIm, pDstMagn, pDstPhase, len); }
OVK_API StatusCode ovksCartToPolar_32fc(const Complex32f* pSrc, float* pDstMagn, float* pDstPhase, int len) { return cartToPolarCplx(pSrc, pDstMagn, pDstPhase, len); }
OVK_API StatusCode ovksCartToPolar_64fc(const Complex64f* pSrc, double* pDstMagn, double* pDstPhase, int len) { return cartToPolarCplx(pSrc, pDstMagn, pDstPhase, len); }
// The two outputs have separate scale factors, where a negative one scales up and so keeps more of
// the small phase values.
OVK_API StatusCode ovksCartToPolar_16sc_Sfs(const Complex16s* pSrc, int16_t* pDstMagn, int16_t* pDstPhase, int len, int magnScaleFactor, int phaseScaleFactor) { return cartToPolar16sc(pSrc, pDstMagn, pDstPhase, len, magnScaleFactor, phaseScaleFactor); }
OVK_API StatusCode ovksPolarToCart_32f(const float* pSrcMagn, const float* pSrcPhase, float* pDstRe, float* pDstIm, int len) { return polarToCart(pSrcMagn, pSrcPhase, pDstRe, pDstIm, len); }
OVK_API StatusCode ovksPolarToCart_64f(const double* pSrcMagn, const double* pSrcPhase, double* pDstRe, double* pDstIm, int len) { return polarToCart(pSrcMagn, pSrcPhase, pDstRe, pDstIm, len); }
OVK_API StatusCode ovksPolarToCart_32fc(const float* pSrcMagn, const float* pSrcPhase, Complex32f* pDst, int len) { return polarToCartC(pSrcMagn, pSrcPhase, pDst, len); }
OVK_API StatusCode ovksPolarToCart_64fc(const double* pSrcMagn, const double* pSrcPhase, Complex64f* pDst, int len) { return polarToCartC(pSrcMagn, pSrcPhase, pDst, len); }
// Here phaseScaleFactor describes the input: stored phases are multiplied by 2^-phaseScaleFactor
// to get radians, so the factor used by ovksCartToPolar_16sc_Sfs must be passed with its sign
// reversed.
OVK_API StatusCode ovksPolarToCart_16sc_Sfs(const int16_t* pSrcMagn, const int16_t* pSrcPhase, Complex16s* pDst, int len, int magnScaleFactor, int phaseScaleFactor) { return polarToCart16sc(pSrcMagn, pSrcPhase, pDst, len, magnScaleFactor, phaseScaleFactor); }

}  // extern "C"
