// The twiddled radix-r step that joins r Perm spectra of odd length M (of
// the sub-sequences x[r*n + p], at offsets p*M) into the Perm spectrum of
// length r*M, and its transpose. One butterfly per complex column yields a
// frequency and its mirror through conjugate symmetry. Written once over
// the roots policy of real_pair.h and a twiddle lookup tw(j, p) = t_p[j] =
// exp(-2*pi*i*p*j/(r*M)); the factor stages of the real prime-factor DFT
// and the 9-point small kernel (3 x 3) run it. src and dst must not overlap;
// either may sit at any byte address.
#ifndef OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_FACTOR_H
#define OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_FACTOR_H

#include <cstdint>

#include "signal/frame/unaligned.h"
#include "signal/transform/dft_small/real_pair.h"

namespace ovk::dft {

template <class T>
struct Cx {
  T re, im;
};
template <class T>
inline Cx<T> mul(Cx<T> a, Cplx<T> w) {
  return {std::fma(a.re, w.re, -(a.im * w.im)), std::fma(a.re, w.im, a.im * w.re)};
}
template <class T>
inline Cx<T> mulConj(Cx<T> a, Cplx<T> w) {
  return {std::fma(a.re, w.re, a.im * w.im), std::fma(a.im, w.re, -(a.re * w.im))};
}

// The weighted sums of frequency q of a column from the pair sums A_k and
// differences B_k in scratch (re, im, re, im per k): C = z0 + sum cos * A_k,
// S = sum sin * B_k, the angle index being q*k mod r.
template <class T, class Roots>
inline void weighted(const Roots& rt, int q, Cx<T> z0, const T* scratch, Cx<T>& C, Cx<T>& S) {
  const int r = rt.n(), H = (r - 1) / 2;
  C = z0;
  S = {0, 0};
  int idx = 0;
  for (int k = 1; k <= H; ++k) {
    idx = dft::stepMod(idx, q, r);
    const T c = rt.c(idx), s = rt.s(idx);
    const T* sc = scratch + 4 * (k - 1);
    C.re = std::fma(c, sc[0], C.re);
    C.im = std::fma(c, sc[1], C.im);
    S.re = std::fma(s, sc[2], S.re);
    S.im = std::fma(s, sc[3], S.im);
  }
}

// Forward: r Perm spectra of length M at src + p*M into one of length r*M.
// tw(j, p) is t_p[j]; scratch holds 2*(r-1) values. complexColumns false
// leaves all but column 0 to the caller (the vector radix-3 and -5 stages).
template <class T, class Roots, class Tw>
inline void factFwd(const Roots& rt, const T* src, T* dst, int M, Tw tw, T* scratch,
                    bool complexColumns = true) {
  const int r = rt.n(), H = (r - 1) / 2, h = (M - 1) / 2;
  if (r == 1) {
    for (int t = 0; t < M; ++t) store<T>(dst + t, load<T>(src + t));
    return;
  }
  // column 0: real values
  {
    const T y0 = load<T>(src + 0);
    T x0 = y0;
    for (int k = 1; k <= H; ++k) {
      const T a = load<T>(src + (int64_t(k) * M)), b = load<T>(src + (int64_t(r - k) * M));
      scratch[2 * k - 2] = a + b;
      scratch[2 * k - 1] = a - b;
      x0 += a + b;
    }
    store<T>(dst + 0, x0);
    for (int q = 1; q <= H; ++q) {
      T re = y0, im = 0;
      int idx = 0;
      for (int k = 1; k <= H; ++k) {
        idx = dft::stepMod(idx, q, r);
        re = std::fma(rt.c(idx), scratch[2 * k - 2], re);
        im = std::fma(-rt.s(idx), scratch[2 * k - 1], im);
      }
      const int64_t e = 2 * int64_t(q) * M;
      store<T>(dst + (e - 1), re);
      store<T>(dst + e, im);
    }
  }
  for (int j = 1; complexColumns && j <= h; ++j) {
    const Cx<T> z0 = {load<T>(src + (2 * j - 1)), load<T>(src + (2 * j))};
    Cx<T> x = z0;
    for (int k = 1; k <= H; ++k) {
      const T* yk = src + int64_t(k) * M;
      const T* yr = src + int64_t(r - k) * M;
      const Cx<T> a = mul(Cx<T>{load<T>(yk + (2 * j - 1)), load<T>(yk + (2 * j))}, tw(j, k));
      const Cx<T> b = mul(Cx<T>{load<T>(yr + (2 * j - 1)), load<T>(yr + (2 * j))}, tw(j, r - k));
      T* sc = scratch + 4 * (k - 1);
      sc[0] = a.re + b.re;
      sc[1] = a.im + b.im;
      sc[2] = a.re - b.re;
      sc[3] = a.im - b.im;
      x.re += sc[0];
      x.im += sc[1];
    }
    store<T>(dst + (2 * j - 1), x.re);
    store<T>(dst + (2 * j), x.im);
    for (int q = 1; q <= H; ++q) {
      Cx<T> C, S;
      weighted(rt, q, z0, scratch, C, S);
      const int64_t up = 2 * (int64_t(q) * M + j), dn = 2 * (int64_t(q) * M - j);
      store<T>(dst + (up - 1), C.re + S.im);  // X[qM + j] = C - iS
      store<T>(dst + up, C.im - S.re);
      store<T>(dst + (dn - 1), C.re - S.im);  // conj(X[(r-q)M + j]) = conj(C + iS)
      store<T>(dst + dn, -(C.im + S.re));
    }
  }
}

// Inverse, the transpose: one Perm spectrum of length r*M at src into r
// spectra of length M at dst + p*M, butterfly first, then conjugate twiddles.
template <class T, class Roots, class Tw>
inline void factInv(const Roots& rt, const T* src, T* dst, int M, Tw tw, T* scratch,
                    bool complexColumns = true) {
  const int r = rt.n(), H = (r - 1) / 2, h = (M - 1) / 2;
  if (r == 1) {
    for (int t = 0; t < M; ++t) store<T>(dst + t, load<T>(src + t));
    return;
  }
  {
    const T x0 = load<T>(src + 0);
    T y0 = x0;
    for (int q = 1; q <= H; ++q) {
      const int64_t e = 2 * int64_t(q) * M;
      scratch[2 * q - 2] = T(2) * load<T>(src + (e - 1));
      scratch[2 * q - 1] = T(2) * load<T>(src + e);
      y0 += scratch[2 * q - 2];
    }
    store<T>(dst + 0, y0);
    for (int p = 1; p <= H; ++p) {
      T a = x0, b = 0;
      int idx = 0;
      for (int q = 1; q <= H; ++q) {
        idx = dft::stepMod(idx, p, r);
        a = std::fma(rt.c(idx), scratch[2 * q - 2], a);
        b = std::fma(rt.s(idx), scratch[2 * q - 1], b);
      }
      store<T>(dst + (int64_t(p) * M), a - b);
      store<T>(dst + (int64_t(r - p) * M), a + b);
    }
  }
  for (int j = 1; complexColumns && j <= h; ++j) {
    const Cx<T> v0 = {load<T>(src + (2 * j - 1)), load<T>(src + (2 * j))};
    Cx<T> u0 = v0;
    for (int k = 1; k <= H; ++k) {
      const int64_t up = 2 * (int64_t(k) * M + j), dn = 2 * (int64_t(k) * M - j);
      const Cx<T> a = {load<T>(src + (up - 1)), load<T>(src + up)};
      const Cx<T> b = {load<T>(src + (dn - 1)), -load<T>(src + dn)};
      T* sc = scratch + 4 * (k - 1);
      sc[0] = a.re + b.re;
      sc[1] = a.im + b.im;
      sc[2] = a.re - b.re;
      sc[3] = a.im - b.im;
      u0.re += sc[0];
      u0.im += sc[1];
    }
    store<T>(dst + (2 * j - 1), u0.re);
    store<T>(dst + (2 * j), u0.im);
    for (int p = 1; p <= H; ++p) {
      Cx<T> C, S;
      weighted(rt, p, v0, scratch, C, S);
      const Cx<T> up = mulConj(Cx<T>{C.re - S.im, C.im + S.re}, tw(j, p));      // C + iS
      const Cx<T> dn = mulConj(Cx<T>{C.re + S.im, C.im - S.re}, tw(j, r - p));  // C - iS
      T* yp = dst + int64_t(p) * M;
      T* yr = dst + int64_t(r - p) * M;
      store<T>(yp + (2 * j - 1), up.re);
      store<T>(yp + (2 * j), up.im);
      store<T>(yr + (2 * j - 1), dn.re);
      store<T>(yr + (2 * j), dn.im);
    }
  }
}

}  // namespace ovk::dft

#endif  // OVK_SIGNAL_TRANSFORM_DFT_SMALL_REAL_FACTOR_H
