// DCT of the remaining lengths through a chirp-z convolution: an M-point
// complex DFT (M = N/2 for even N, two reals per complex value; M = N for odd
// N over the zero-extended input) computed with two power-of-two complex
// FFTs of length P >= 2M - 1, then a real-spectrum split and a rotation.
// The chirp is indexed by j^2 mod 2M through a running index, and every
// chirp value comes from one circle table built with exact symmetries.
#ifndef OVK_SIGNAL_DCT_VIA_CONV_H
#define OVK_SIGNAL_DCT_VIA_CONV_H

#include "signal/dct/record.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"

namespace ovk::dct {

// Splits the work between one table build and two transforms that read those tables. initDctConv
// places the chirp, its spectrum, the recombination and rotation tables and the inner FFT spec one
// after another, and its direction flag sets their values, so a record fits one direction. The
// forward transform packs, runs chirpDft, splits the spectrum and rotates; the inverse rotates,
// merges, runs the same chirpDft and unpacks. Both keep P complex values at the start of the work
// buffer, with the FFT's own work area behind them.
template <class T>
struct CplxFft;
template <>
struct CplxFft<float> {
  using C = Complex32f;
  static StatusCode getSize(int o, int* s, int* i, int* w) { return ovksFFTGetSize_C_32fc(o, FftNoDivision, HintNone, s, i, w); }
  // FftNoDivision leaves both directions unscaled, so the 1/P of a round trip must come from
  // elsewhere: initDctConv folds it into the chirp spectrum.
  static StatusCode init(FftSpec** p, int o, uint8_t* m, uint8_t* b) { return ovksFFTInit_C_32fc(p, o, FftNoDivision, HintNone, m, b); }
  static StatusCode fwd(C* v, const FftSpec* p, uint8_t* w) { return ovksFFTFwd_CToC_32fc(v, v, p, w); }
  static StatusCode inv(C* v, const FftSpec* p, uint8_t* w) { return ovksFFTInv_CToC_32fc(v, v, p, w); }
};
template <>
struct CplxFft<double> {
  using C = Complex64f;
  static StatusCode getSize(int o, int* s, int* i, int* w) { return ovksFFTGetSize_C_64fc(o, FftNoDivision, HintNone, s, i, w); }
  static StatusCode init(FftSpec** p, int o, uint8_t* m, uint8_t* b) { return ovksFFTInit_C_64fc(p, o, FftNoDivision, HintNone, m, b); }
  static StatusCode fwd(C* v, const FftSpec* p, uint8_t* w) { return ovksFFTFwd_CToC_64fc(v, v, p, w); }
  static StatusCode inv(C* v, const FftSpec* p, uint8_t* w) { return ovksFFTInv_CToC_64fc(v, v, p, w); }
};

struct ConvShape {
  int64_t m, p;
  int order;
};
// N = 100 gives M = 50, needs 2M - 1 = 99 points and so takes order 7 and P = 128; the odd N = 37
// keeps M = 37 and also lands on 128. Index differences run from -(M - 1) to M - 1, and a shorter
// P would wrap some of them onto each other.
inline ConvShape convShape(int n) {
  ConvShape s;
  s.m = (n & 1) ? n : n / 2;
  s.order = s.m < 2 ? 0 : log2Ceil(2 * s.m - 1);
  s.p = int64_t(1) << s.order;
  return s;
}

// Counts three tables of M entries and one of P on top of the inner FFT spec. The init size is the
// larger of the FFT's init and work sizes because initDctConv also runs one FFT in that buffer.
// Results are 64-bit and not checked against the int range here.
template <class T>
StatusCode getSizeDctConv(int n, int64_t* spec, int64_t* init, int64_t* work) {
  using C = typename Types<T>::C;
  const ConvShape cs = convShape(n);
  int s = 0, i = 0, w = 0;
  if (StatusCode st = CplxFft<T>::getSize(cs.order, &s, &i, &w)) return st;
  *init = i > w ? i : w;
  *spec = s + (3 * cs.m + cs.p) * int64_t(sizeof(C));
  *work = w + cs.p * int64_t(sizeof(C));
  return StatusOk;
}

template <class T, bool kInv>
StatusCode initDctConv(DctRecord<T>* r, uint8_t* tableArea, uint8_t* initBuf) {
  using C = typename Types<T>::C;
  constexpr double kPi = 3.14159265358979323846;
  const int n = r->len;
  const ConvShape cs = convShape(n);
  const int64_t m = cs.m, p = cs.p;
  r->convLen = static_cast<int32_t>(p);
  int s = 0, i = 0, w = 0;
  if (StatusCode st = CplxFft<T>::getSize(cs.order, &s, &i, &w)) return st;
  const int64_t work = p * int64_t(sizeof(C)) + w;
  if (work > INT32_MAX) return StatusBadSize;
  r->workBytes = static_cast<int32_t>(work);
  C* W = reinterpret_cast<C*>(tableArea);
  C* H = W + m;
  C* D = H + p;
  C* T_ = D + m;
  r->chirp = W;
  r->chirpSpectrum = H;
  r->recomb = D;
  r->twiddle = T_;

  // Circle table E[k] = e^{-i pi k / M}, k < 2M, in the H area.
  C* E = H;
  // P is a power of two not below the odd number 2M - 1, so for M > 1 the H area has room for the
  // 2M circle entries.
  const double ang = 2.0 * kPi / (2.0 * double(m));
  auto eval = [&](int64_t k) {
    E[k] = C{static_cast<T>(ovksCosOne(k * ang)), static_cast<T>(-ovksSinOne(k * ang))};
  };
  // For even M a quarter turn falls on the grid, so cosine and sine swap about pi/4 and evaluation
  // can stop at M/4. With M = 50, entries 0 to 12 are computed and 13 to 25 copied, E[13] from
  // E[12]. An odd M has no such point and evaluates up to M/2.
  if ((m & 1) == 0) {
    for (int64_t k = 0; k <= m / 4; ++k) eval(k);
    for (int64_t k = m / 4 + 1; k <= m / 2; ++k) E[k] = C{-E[m / 2 - k].im, -E[m / 2 - k].re};
  } else {
    for (int64_t k = 0; k <= m / 2; ++k) eval(k);
  }
  for (int64_t k = m / 2 + 1; k <= m; ++k) E[k] = C{-E[m - k].re, E[m - k].im};
  for (int64_t k = m + 1; k < 2 * m; ++k) E[k] = C{E[2 * m - k].re, -E[2 * m - k].im};

  // Chirp W[j] = E[j^2 mod 2M].
  int64_t q = 0;
  // Since (j + 1)^2 = j^2 + 2j + 1 and the step stays below 2M, one subtraction brings q back into
  // range and no large square is formed. With M = 5, q runs 0, 1, 4, 9 and then 9 + 7 - 10 = 6,
  // which is 16 mod 10.
  for (int64_t j = 0; j < m; ++j) {
    W[j] = E[q];
    q += 2 * j + 1;
    if (q >= 2 * m) q -= 2 * m;
  }
  // Mirrored conjugate chirp, then its spectrum divided by P.
  for (int64_t j = 0; j < m; ++j) H[j] = C{W[j].re, -W[j].im};
  for (int64_t j = m; j < p; ++j) H[j] = C{T(0), T(0)};
  // Negative differences sit at the top of the cyclic array, with equal values because the chirp
  // is even in j. Filling H destroys the circle table, so W has to be complete before this point.
  for (int64_t j = 1; j < m; ++j) H[p - j] = H[j];
  if (StatusCode st = CplxFft<T>::init(&r->inner, cs.order, reinterpret_cast<uint8_t*>(T_ + m), initBuf))
    return st;
  if (StatusCode st = CplxFft<T>::fwd(H, r->inner, initBuf)) return st;
  const T invP = T(1) / static_cast<T>(p);
  for (int64_t j = 0; j < p; ++j) H[j] = C{H[j].re * invP, H[j].im * invP};

  const double dAng = 2.0 * kPi * (1.0 / (2.0 * double(m)));
  for (int64_t j = 0; j < m; ++j) {
    const double c = ovksCosOne(j * dAng), sn = ovksSinOne(j * dAng);
    D[j] = kInv ? C{static_cast<T>(c), static_cast<T>(-sn)}
                : C{static_cast<T>(0.5 * c), static_cast<T>(0.5 - 0.5 * sn)};
  }
  const double rootN = ovksSqrtOne(double(n));
  // In the inverse sum each inner bin meets its conjugate and counts twice, hence the extra half.
  // Bin 0 has no partner and keeps 1/sqrt(N).
  const double cc = (kInv ? 0.5 : 1.0) * ovksSqrtOne(2.0) / rootN;
  const double tAng = kPi * (1.0 / (2.0 * n));
  T_[0] = C{static_cast<T>(1.0 / rootN), T(0)};
  for (int64_t k = 1; k < m; ++k)
    T_[k] = C{static_cast<T>(cc * ovksCosOne(k * tAng)), static_cast<T>(cc * ovksSinOne(k * tAng))};
  return StatusOk;
}

// z[0..M-1] (already multiplied by W, zero above) becomes its M-point DFT.
template <class T>
StatusCode chirpDft(const DctRecord<T>* r, typename Types<T>::C* z, uint8_t* fftWork) {
  const int64_t p = r->convLen, m = convShape(r->len).m;
  if (StatusCode st = CplxFft<T>::fwd(z, r->inner, fftWork)) return st;
  const auto* H = r->chirpSpectrum;
  // Rests on jk = (j^2 + k^2 - (k - j)^2) / 2: this product convolves z with the conjugate chirp,
  // and the last multiplication by W completes the DFT. Entries from M up are leftovers.
  for (int64_t j = 0; j < p; ++j) z[j] = cmul(z[j], H[j]);
  if (StatusCode st = CplxFft<T>::inv(z, r->inner, fftWork)) return st;
  const auto* W = r->chirp;
  for (int64_t j = 0; j < m; ++j) z[j] = cmul(z[j], W[j]);
  return StatusOk;
}

// The real-spectrum split and its inverse share their walk: z[0] carries the
// two real bins, and the pairs (k, M - k) for 2k < M go through `pair` with
// the recombination entry of k.
template <class C, class F>
void splitPairs(C* z, int64_t m, const C* D, F pair) {
  const auto a0 = z[0].re, b0 = z[0].im;
  z[0] = C{a0 + b0, a0 - b0};
  // The strict 2k < M leaves out k = M/2, which would be paired with itself; both callers handle
  // it after the walk when M is even.
  for (int64_t k = 1; 2 * k < m; ++k)
    pair(z[k].re, z[k].im, z[m - k].re, z[m - k].im, D[k].re, D[k].im, &z[k], &z[m - k]);
}

template <class T>
StatusCode sDctFwdConv(const DctRecord<T>* r, const T* x, T* dst, uint8_t* buf) {
  using C = typename Types<T>::C;
  const int n = r->len;
  const int64_t m = convShape(n).m, p = r->convLen;
  C* z = reinterpret_cast<C*>(buf);
  T* v = reinterpret_cast<T*>(buf);
  const C* W = r->chirp;
  if ((n & 1) == 0) {
    evenOddOrder(x, v, n);
    for (int64_t j = 0; j < m; ++j) z[j] = cmul(z[j], W[j]);
    for (int64_t j = n; j < 2 * p; ++j) v[j] = T(0);
  } else {
    const int half = (n - 1) / 2;
    for (int j = 0; j < half; ++j) z[j] = cmul(C{loadAt(x, 2 * j), loadAt(x, 2 * j + 1)}, W[j]);
    // The last sample has no partner, so its imaginary part counts as 0. For N = 37 this entry
    // fills reals 36 and 37, and clearing starts at 38.
    z[half] = C{W[half].re * loadAt(x, n - 1), W[half].im * loadAt(x, n - 1)};
    for (int64_t j = n + 1; j < 2 * p; ++j) v[j] = T(0);
  }
  if (StatusCode st = chirpDft(r, z, buf + p * int64_t(sizeof(C)))) return st;

  // Split into the 2M-point real spectrum; z[0] holds bins 0 and M.
  splitPairs(z, m, r->recomb, [](T a, T b, T c, T d, T dr, T di, C* zk, C* zmk) {
    const T f1 = a - c, f2 = b + d;
    const T e = f2 * dr + f1 * di, g = f2 * di - f1 * dr;
    *zk = C{c + e, g - d};
    *zmk = C{a - e, g - b};
  });
  if ((m & 1) == 0) z[m / 2].im = -z[m / 2].im;

  const C* t = r->twiddle;
  if ((n & 1) == 0) {
    storeAt(dst, 0, t[0].re * z[0].re);
    // z[0].im holds bin N/2. Its angle is pi/4, which turns sqrt(2)/sqrt(N) into the 1/sqrt(N)
    // already kept in t[0].
    storeAt(dst, n / 2, t[0].re * z[0].im);
    for (int64_t k = 1; k < m; ++k) {
      const T re = z[k].re, im = z[k].im;
      storeAt(dst, k, t[k].re * re + t[k].im * im);
      storeAt(dst, n - k, t[k].im * re - t[k].re * im);
    }
  } else {
    for (int64_t k = 0; k < n; ++k) storeAt(dst, k, t[k].re * z[k].re + t[k].im * z[k].im);
  }
  return StatusOk;
}

template <class T>
StatusCode sDctInvConv(const DctRecord<T>* r, const T* X, T* dst, uint8_t* buf) {
  using C = typename Types<T>::C;
  const int n = r->len;
  const int64_t m = convShape(n).m, p = r->convLen;
  C* z = reinterpret_cast<C*>(buf);
  T* v = reinterpret_cast<T*>(buf);
  const C* t = r->twiddle;
  if ((n & 1) == 0) {
    z[0] = C{t[0].re * loadAt(X, 0), t[0].re * loadAt(X, n / 2)};
    for (int64_t k = 1; k < m; ++k) {
      const T tr = t[k].re, ti = t[k].im, a = loadAt(X, k), b = loadAt(X, n - k);
      z[k] = C{tr * a + ti * b, ti * a - tr * b};
    }
  } else {
    for (int64_t k = 0; k < n; ++k) z[k] = C{t[k].re * loadAt(X, k), t[k].im * loadAt(X, k)};
  }
  // Results land at the mirrored index: z[k] receives the merged value for M - k. A forward DFT of
  // the reversed spectrum equals the unnormalised inverse DFT, which lets this direction share
  // chirpDft.
  splitPairs(z, m, r->recomb, [](T a, T b, T c, T d, T dr, T di, C* zk, C* zmk) {
    const T f1 = a - c, f2 = d + b, s = a + c, tt = b - d;
    const T u = di * f1 - dr * f2, w = dr * f1 + di * f2;
    *zk = C{s - u, w - tt};
    *zmk = C{s + u, w + tt};
  });
  if ((m & 1) == 0) z[m / 2] = C{T(2) * z[m / 2].re, T(-2) * z[m / 2].im};
  const C* W = r->chirp;
  for (int64_t j = 0; j < m; ++j) z[j] = cmul(z[j], W[j]);
  for (int64_t j = 2 * m; j < 2 * p; ++j) v[j] = T(0);
  if (StatusCode st = chirpDft(r, z, buf + p * int64_t(sizeof(C)))) return st;
  if ((n & 1) == 0) {
    evenOddRestore(v, dst, n);
  } else {
    // The odd case works on 2N real points, and the first N of them are the output.
    for (int i = 0; i < n; ++i) storeAt(dst, i, v[i]);
  }
  return StatusOk;
}

}  // namespace ovk::dct

#endif
