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
    // sums[0]: A (from the start value) and B of the odd pairs; sums[1]: of
    // the even pairs (single precision only)
    struct Sum {
      T ar, ai, br, bi;
    } sums[2] = {{start.re, start.im, 0, 0}, {0, 0, 0, 0}};
    int at = 0;
    auto pair = [&](Sum& u, int j) {
      at += k;
      if (at >= n) at -= n;
      const T c = root[at].re, t = root[at].im;
      u.ar += s[j].re * c;
      u.ai += s[j].im * c;
      u.br += d[j].re * t;
      u.bi += d[j].im * t;
    };
    int j = 0;
    if constexpr (sizeof(T) == 4) {
      for (; j + 1 < P; j += 2) pair(sums[0], j), pair(sums[1], j + 1);
      sums[0].ar += sums[1].ar, sums[0].ai += sums[1].ai;
      sums[0].br += sums[1].br, sums[0].bi += sums[1].bi;
    }
    for (; j < P; ++j) pair(sums[0], j);
    const T ar = sums[0].ar, ai = sums[0].ai, br = sums[0].br, bi = sums[0].bi;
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
