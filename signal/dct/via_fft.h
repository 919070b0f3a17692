// DCT of power-of-two lengths (16 and up) through one real FFT of the same
// length: even samples ascending and odd samples descending turn the DCT-II
// into a rotated real DFT. The orthonormal scales live in the twiddle table,
// so the FFT runs unnormalised.
#ifndef OVK_SIGNAL_DCT_VIA_FFT_H
#define OVK_SIGNAL_DCT_VIA_FFT_H

#include "signal/dct/record.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"

namespace ovk::dct {

// Runs the DCT as a reorder, one in-place real FFT and a rotation, with the inverse taking the
// opposite steps in opposite order. Init writes the rotation table and then the FFT spec into the
// table area, scaled for one direction. Both transforms keep n reals at the start of the work
// buffer and give the rest to the FFT. They store to dst in the last step, so src may equal dst
// and a failing FFT leaves dst untouched.
template <class T>
struct RealFft;
template <>
struct RealFft<float> {
  static StatusCode getSize(int o, int* s, int* i, int* w) { return ovksFFTGetSize_R_32f(o, FftNoDivision, HintNone, s, i, w); }
  static StatusCode init(FftSpec** p, int o, uint8_t* m, uint8_t* b) { return ovksFFTInit_R_32f(p, o, FftNoDivision, HintNone, m, b); }
  static StatusCode fwd(float* v, const FftSpec* p, uint8_t* w) { return ovksFFTFwd_RToPerm_32f(v, v, p, w); }
  static StatusCode inv(float* v, const FftSpec* p, uint8_t* w) { return ovksFFTInv_PermToR_32f(v, v, p, w); }
};
template <>
struct RealFft<double> {
  static StatusCode getSize(int o, int* s, int* i, int* w) { return ovksFFTGetSize_R_64f(o, FftNoDivision, HintNone, s, i, w); }
  static StatusCode init(FftSpec** p, int o, uint8_t* m, uint8_t* b) { return ovksFFTInit_R_64f(p, o, FftNoDivision, HintNone, m, b); }
  static StatusCode fwd(double* v, const FftSpec* p, uint8_t* w) { return ovksFFTFwd_RToPerm_64f(v, v, p, w); }
  static StatusCode inv(double* v, const FftSpec* p, uint8_t* w) { return ovksFFTInv_PermToR_64f(v, v, p, w); }
};

// The n / 2 complex rotations take the same bytes as n reals, hence the equal terms in spec and
// work: 64 bytes each for 16 floats. No FFT runs during init, so the FFT's own init size is
// enough.
template <class T>
StatusCode getSizeDctFft(int n, int64_t* spec, int64_t* init, int64_t* work) {
  int s = 0, i = 0, w = 0;
  if (StatusCode st = RealFft<T>::getSize(log2Ceil(n), &s, &i, &w)) return st;
  *spec = s + int64_t(n) * int64_t(sizeof(T));
  *init = i;
  *work = w + int64_t(n) * int64_t(sizeof(T));
  return StatusOk;
}

template <class T, bool kInv>
StatusCode initDctFft(DctRecord<T>* r, uint8_t* tableArea, uint8_t* initBuf) {
  using C = typename Types<T>::C;
  const int n = r->len, order = log2Ceil(n);
  int s = 0, i = 0, w = 0;
  if (StatusCode st = RealFft<T>::getSize(order, &s, &i, &w)) return st;
  const int64_t work = int64_t(n) * int64_t(sizeof(T)) + w;
  // The record holds this size in 32 bits, so a larger sum is refused before the tables are
  // written.
  if (work > INT32_MAX) return StatusBadSize;
  r->workBytes = static_cast<int32_t>(work);
  C* t = reinterpret_cast<C*>(tableArea);
  r->twiddle = t;
  const double rootN = ovksSqrtOne(double(n));
  const double a = (kInv ? 0.5 : 1.0) * ovksSqrtOne(2.0) / rootN;
  const double step = 3.14159265358979323846 * (1.0 / (2.0 * n));
  // For n = 16 this is 0.25, while the other entries scale by 0.3536 forward and 0.1768 inverse.
  // The inverse is halved because the FFT sums each of those bins together with its conjugate.
  t[0] = C{static_cast<T>(1.0 / rootN), T(0)};
  for (int k = 1; k < n / 2; ++k) {
    const double th = k * step;
    // The cosine is stored negated. sDctFwdPostMul and sDctInvPreMul both count on that sign, so
    // the three must change together.
    t[k] = C{static_cast<T>(-a * ovksCosOne(th)), static_cast<T>(a * ovksSinOne(th))};
  }
  return RealFft<T>::init(&r->inner, order, tableArea + std::size_t(n) * sizeof(T), initBuf);
}

// Final rotation: X[k] = a Re(e^{-i theta_k} V[k]), X[N-k] = -a Im(...).
template <class T, class C>
void sDctFwdPostMul(const T* perm, T* dst, const C* t, int n) {
  const int h = n / 2;
  storeAt(dst, 0, t[0].re * perm[0]);
  // perm[1] is bin n/2, which is real like bin 0 and shares the first pair with it. At its angle
  // of pi/4, sqrt(2) cos(pi/4) = 1 leaves the scale of bin 0.
  storeAt(dst, h, t[0].re * perm[1]);
  for (int k = 1; k < h; ++k) {
    const T re = perm[2 * k], im = perm[2 * k + 1];
    storeAt(dst, k, t[k].im * im - t[k].re * re);
    storeAt(dst, n - k, t[k].re * im + t[k].im * re);
  }
}

// First rotation of the inverse into the Perm layout of the real FFT.
template <class T, class C>
void sDctInvPreMul(const T* src, T* perm, const C* t, int n) {
  const int h = n / 2;
  perm[0] = t[0].re * loadAt(src, 0);
  perm[1] = t[0].re * loadAt(src, h);
  for (int k = 1; k < h; ++k) {
    const T xk = loadAt(src, k), xm = loadAt(src, n - k);
    // Coefficients k and n - k form one complex bin, the exact reverse of the forward rotation
    // apart from the halved scale.
    perm[2 * k] = t[k].im * xm - t[k].re * xk;
    perm[2 * k + 1] = t[k].re * xm + t[k].im * xk;
  }
}

template <class T>
StatusCode sDctFwdFft(const DctRecord<T>* r, const T* src, T* dst, uint8_t* buf) {
  const int n = r->len;
  T* v = reinterpret_cast<T*>(buf);
  evenOddOrder(src, v, n);
  if (StatusCode st = RealFft<T>::fwd(v, r->inner, buf + std::size_t(n) * sizeof(T))) return st;
  sDctFwdPostMul(v, dst, r->twiddle, n);
  return StatusOk;
}

template <class T>
StatusCode sDctInvFft(const DctRecord<T>* r, const T* src, T* dst, uint8_t* buf) {
  const int n = r->len;
  T* v = reinterpret_cast<T*>(buf);
  sDctInvPreMul(src, v, r->twiddle, n);
  if (StatusCode st = RealFft<T>::inv(v, r->inner, buf + std::size_t(n) * sizeof(T))) return st;
  evenOddRestore(v, dst, n);
  return StatusOk;
}

}  // namespace ovk::dct

#endif
