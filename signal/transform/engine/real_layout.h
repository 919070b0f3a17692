// Real spectra through a half-length complex FFT: the recombination between
// the complex spectrum Z of z[n] = x[2n] + i*x[2n+1] and the Perm layout, its
// twiddle tables, and the Perm <-> Pack moves. Nothing here checks anything.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_REAL_LAYOUT_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_REAL_LAYOUT_H

#include <cstdint>

#include "signal/frame/element_at.h"
#include "signal/transform/core/cores.h"

namespace ovk {

// Forward recombination in place on M complex values (elements 1..M-1; the
// caller handles element 0): the result is X[k] for k = 1..M-1.
template <class T>
void owns_cRealRecombine(Cplx<T>* data, int M, const Cplx<T>* table);
// Inverse recombination of src elements 1..M-1 into dst (src may equal dst).
template <class T>
void owns_cCcsRecombine(const Cplx<T>* src, Cplx<T>* dst, int M, const Cplx<T>* table);
// Perm to Pack in place, Pack to Perm (src may equal dst); N even, at least 4.
template <class T>
void owns_sPermToPack(T* buffer, int N);
template <class T>
void owns_sPackToPerm(const T* src, T* dst, int N);
// Recombination tables of a real FFT of 2^order points from a quarter wave of
// order sineOrder: N/4 entries (cos/2, (1 - sin)/2) forward, (cos, -sin)
// inverse; each returns the next 64-byte boundary after its table.
template <class T>
Cplx<T>* owns_initTabTwdRealRec(int order, const T* sine, int sineOrder, Cplx<T>* dst);
template <class T>
Cplx<T>* owns_initTabTwdCcsRec(int order, const T* sine, int sineOrder, Cplx<T>* dst);

// The same recombination steps for one pair k with its twiddle (w0, w1); the
// small real kernels form their twiddles on the fly. The data may sit at any
// byte address.
template <class T>
inline void realRecombinePair(Cplx<T>* z, int M, int k, T w0, T w1) {
  T* v = reinterpret_cast<T*>(z);  // the parts as scalars keep scalar moves
  const int64_t lo = 2 * int64_t(k), hi = 2 * int64_t(M - k);
  const T ar = loadAt(v, lo), ai = loadAt(v, lo + 1);
  const T br = loadAt(v, hi), bi = -loadAt(v, hi + 1);
  const T dr = ar - br, di = ai - bi;
  const T fr = dr * w1 + di * w0, fi = di * w1 - dr * w0;
  storeAt(v, lo, br + fr);
  storeAt(v, lo + 1, bi + fi);
  storeAt(v, hi, ar - fr);
  storeAt(v, hi + 1, -(ai - fi));
}
template <class T>
inline void ccsRecombinePair(const Cplx<T>* x, Cplx<T>* z, int M, int k, T w0, T w1) {
  const T* u = reinterpret_cast<const T*>(x);
  T* v = reinterpret_cast<T*>(z);
  const int64_t lo = 2 * int64_t(k), hi = 2 * int64_t(M - k);
  const T ar = loadAt(u, lo), ai = loadAt(u, lo + 1);
  const T br = loadAt(u, hi), bi = -loadAt(u, hi + 1);
  const T sr = ar + br, si = ai + bi;
  const T er = ar - br, ei = ai - bi;
  const T gr = er * w1 - ei * w0, gi = er * w0 + ei * w1;
  storeAt(v, lo, sr + gr);
  storeAt(v, lo + 1, si + gi);
  storeAt(v, hi, sr - gr);
  storeAt(v, hi + 1, -(si - gi));
}

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_REAL_LAYOUT_H
