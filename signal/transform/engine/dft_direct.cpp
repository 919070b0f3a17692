// Direct DFT by the pair fold: X[k] = A + iB, X[n-k] = A - iB (forward) with
// A = start + sum s_j cos, B = sum d_j (-sin). Double precision keeps one
// running sum per component; single precision two, the odd pairs and the
// even pairs, joined after the last complete group of two pairs.
#include "signal/transform/engine/dft_direct.h"

#include "signal/transform/engine/dft_tables.h"

namespace ovk::engine {

template <class T, bool kInv>
void ownscDft_Dir(const Cplx<T>* src, Cplx<T>* dst, int n, const void* table, Cplx<T>* buf) {
  const Cplx<T>* root = dirRoots<T>(table);
  if (n == 1) {
    dst[0] = src[0];
    return;
  }
  const bool even = n % 2 == 0;
  const int M = n / 2;
  const int P = even ? M - 1 : (n - 1) / 2;
  Cplx<T>* s = buf;
  Cplx<T>* d = buf + P;
  const Cplx<T> x0 = src[0];
  const Cplx<T> xm = even ? src[M] : Cplx<T>{0, 0};
  Cplx<T> sum = even ? Cplx<T>{x0.re + xm.re, x0.im + xm.im} : x0;
  Cplx<T> alt = x0;
  for (int j = 1; j <= P; ++j) {
    const Cplx<T> a = src[j], b = src[n - j];
    s[j - 1] = {a.re + b.re, a.im + b.im};
    d[j - 1] = {a.re - b.re, a.im - b.im};
    sum.re += s[j - 1].re;
    sum.im += s[j - 1].im;
    alt = {s[j - 1].re - alt.re, s[j - 1].im - alt.im};
  }
  dst[0] = sum;
  if (even) {
    alt = {alt.re - xm.re, alt.im - xm.im};
    if (n % 4 == 0) alt = {-alt.re, -alt.im};
    dst[M] = alt;
  }
  const int K = even ? M - 1 : P;
  for (int k = 1; k <= K; ++k) {
    Cplx<T> start = x0;
    if (even) start = (k % 2 == 0) ? Cplx<T>{x0.re + xm.re, x0.im + xm.im}
                                   : Cplx<T>{x0.re - xm.re, x0.im - xm.im};
    T ar = start.re, ai = start.im, br = 0, bi = 0;
    int at = 0;
    if constexpr (sizeof(T) == 8) {
      for (int j = 0; j < P; ++j) {
        at += k;
        if (at >= n) at -= n;
        const T c = root[at].re, t = root[at].im;
        ar += s[j].re * c;
        ai += s[j].im * c;
        br += d[j].re * t;
        bi += d[j].im * t;
      }
    } else {
      T ar2 = 0, ai2 = 0, br2 = 0, bi2 = 0;
      int j = 0;
      for (; j + 1 < P; j += 2) {
        at += k;
        if (at >= n) at -= n;
        T c = root[at].re, t = root[at].im;
        ar += s[j].re * c;
        ai += s[j].im * c;
        br += d[j].re * t;
        bi += d[j].im * t;
        at += k;
        if (at >= n) at -= n;
        c = root[at].re, t = root[at].im;
        ar2 += s[j + 1].re * c;
        ai2 += s[j + 1].im * c;
        br2 += d[j + 1].re * t;
        bi2 += d[j + 1].im * t;
      }
      ar += ar2, ai += ai2, br += br2, bi += bi2;
      if (j < P) {
        at += k;
        if (at >= n) at -= n;
        const T c = root[at].re, t = root[at].im;
        ar += s[j].re * c;
        ai += s[j].im * c;
        br += d[j].re * t;
        bi += d[j].im * t;
      }
    }
    const Cplx<T> plus = {ar - bi, ai + br}, minus = {ar + bi, ai - br};
    dst[k] = kInv ? minus : plus;
    dst[n - k] = kInv ? plus : minus;
  }
}

template void ownscDft_Dir<float, false>(const Complex32f*, Complex32f*, int, const void*, Complex32f*);
template void ownscDft_Dir<float, true>(const Complex32f*, Complex32f*, int, const void*, Complex32f*);
template void ownscDft_Dir<double, false>(const Complex64f*, Complex64f*, int, const void*, Complex64f*);
template void ownscDft_Dir<double, true>(const Complex64f*, Complex64f*, int, const void*, Complex64f*);

}  // namespace ovk::engine
