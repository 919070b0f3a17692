// Small real DFT kernels: the pair form for the primes 3, 5, 7, 11 and 13,
// the prime-factor form (no twiddles) for 6 = 2*3, 10 = 2*5, 12 = 4*3,
// 14 = 2*7 and 15 = 3*5, and one 3 x 3 Cooley-Tukey step for 9. Each kernel
// loads its N inputs into locals first and stores its N outputs last.
#include "signal/transform/dft_small/real_small.h"

#include "signal/frame/element_at.h"
#include "signal/transform/dft_small/real_factor.h"

namespace ovk {
namespace {

using dft::Cx;

// Perm positions of frequency k (1 <= k < N/2) of a length-N spectrum.
template <int N>
constexpr int permRe(int k) {
  return N % 2 ? 2 * k - 1 : 2 * k;
}

// Frequency k (0 <= k < N) of a Perm spectrum of length N.
template <class T, int N>
inline Cx<T> permAt(const T* s, int k) {
  if (k == 0) return {s[0], 0};
  if (N % 2 == 0 && 2 * k == N) return {s[1], 0};
  if (2 * k > N) {
    const Cx<T> v = permAt<T, N>(s, N - k);
    return {v.re, -v.im};
  }
  return {s[permRe<N>(k)], s[permRe<N>(k) + 1]};
}

// Complex DFT of length A = 2, 3 or 4 in place; kInv picks exp(+...).
template <class T, int A, bool kInv>
inline void cdft(Cx<T>* v) {
  if constexpr (A == 2) {
    const Cx<T> a = v[0], b = v[1];
    v[0] = {a.re + b.re, a.im + b.im};
    v[1] = {a.re - b.re, a.im - b.im};
  } else if constexpr (A == 4) {
    const Cx<T> s0 = {v[0].re + v[2].re, v[0].im + v[2].im};
    const Cx<T> d0 = {v[0].re - v[2].re, v[0].im - v[2].im};
    const Cx<T> s1 = {v[1].re + v[3].re, v[1].im + v[3].im};
    const Cx<T> d1 = {v[1].re - v[3].re, v[1].im - v[3].im};
    // forward X1 = d0 - i*d1, X3 = d0 + i*d1
    const Cx<T> jd1 = kInv ? Cx<T>{-d1.im, d1.re} : Cx<T>{d1.im, -d1.re};
    v[0] = {s0.re + s1.re, s0.im + s1.im};
    v[2] = {s0.re - s1.re, s0.im - s1.im};
    v[1] = {d0.re + jd1.re, d0.im + jd1.im};
    v[3] = {d0.re - jd1.re, d0.im - jd1.im};
  } else {
    static_assert(A == 3);
    const T c = dft::SmallRoots<T, 3>::c[1], s = dft::SmallRoots<T, 3>::s[1];
    const Cx<T> a = {v[1].re + v[2].re, v[1].im + v[2].im};
    const Cx<T> d = {v[1].re - v[2].re, v[1].im - v[2].im};
    const Cx<T> m = {std::fma(c, a.re, v[0].re), std::fma(c, a.im, v[0].im)};
    // forward X1 = m - i*s*d, X2 = m + i*s*d
    const Cx<T> isd = kInv ? Cx<T>{-s * d.im, s * d.re} : Cx<T>{s * d.im, -s * d.re};
    v[0] = {v[0].re + a.re, v[0].im + a.im};
    v[1] = {m.re + isd.re, m.im + isd.im};
    v[2] = {m.re - isd.re, m.im - isd.im};
  }
}

// Prime-factor form N = A * B (coprime, B odd): element q of the p-th
// length-B transform is x[(B*p + A*q) mod N]; frequency k of the result is
// frequency (k mod A, k mod B) of the two-dimensional transform.
template <bool kScaled, bool kInv, class T, int A, int B>
inline void pfa(const T* in, T* out, T scale) {
  constexpr int N = A * B, hb = (B - 1) / 2;
  const dft::FixedRoots<T, B> rt;
  T pairs[B - 1];
  Cx<T> z[hb + 1][A];  // z[k2][p] or z[k2][k1]
  if constexpr (!kInv) {
    for (int p = 0; p < A; ++p) {
      T y[B];
      dft::pairFwd<kScaled>(rt, [&](int q) { return in[(B * p + A * q) % N]; }, y, pairs, scale);
      z[0][p] = {y[0], 0};
      for (int k = 1; k <= hb; ++k) z[k][p] = {y[2 * k - 1], y[2 * k]};
    }
    for (int k2 = 0; k2 <= hb; ++k2) cdft<T, A, false>(z[k2]);
    for (int k = 0; k <= N / 2; ++k) {
      const int k1 = k % A, k2 = k % B;
      const Cx<T> v = k2 <= hb ? z[k2][k1] : Cx<T>{z[B - k2][(A - k1) % A].re,
                                                  -z[B - k2][(A - k1) % A].im};
      if (k == 0) {
        out[0] = v.re;
      } else if (2 * k == N) {
        out[1] = v.re;
      } else {
        out[permRe<N>(k)] = v.re;
        out[permRe<N>(k) + 1] = v.im;
      }
    }
  } else {
    for (int k2 = 0; k2 <= hb; ++k2) {
      for (int k1 = 0; k1 < A; ++k1) {
        int k = 0;  // k = k1 mod A, k2 mod B
        while (k % A != k1 || k % B != k2) ++k;
        z[k2][k1] = permAt<T, N>(in, k);
      }
      cdft<T, A, true>(z[k2]);
    }
    for (int p = 0; p < A; ++p) {
      dft::pairInv<kScaled>(
          rt, [&](int t) { return t == 0 ? z[0][p].re : t % 2 ? z[(t + 1) / 2][p].re : z[t / 2][p].im; },
          [&](int q, T v) { out[(B * p + A * q) % N] = v; }, pairs, scale);
    }
  }
}

// 3 x 3: the length-3 transforms of x[3n + p] joined by the radix-3 step
// with the twiddles exp(-2*pi*i*p/9).
template <bool kScaled, bool kInv, class T>
inline void nine(const T* in, T* out, T scale) {
  const dft::FixedRoots<T, 3> r3;
  using R9 = dft::SmallRoots<T, 9>;
  const auto tw = [](int, int p) { return Cplx<T>{R9::c[p], -R9::s[p]}; };
  T mid[9], scratch[4];
  if constexpr (!kInv) {
    for (int p = 0; p < 3; ++p)
      dft::pairFwd<kScaled>(r3, [&](int q) { return in[3 * q + p]; }, mid + 3 * p, scratch,
                            scale);
    dft::factFwd(r3, mid, out, 3, tw, scratch);
  } else {
    dft::factInv(r3, in, mid, 3, tw, scratch);
    for (int p = 0; p < 3; ++p)
      dft::pairInv<kScaled>(r3, [&](int t) { return mid[3 * p + t]; },
                            [&](int q, T v) { out[3 * q + p] = v; }, scratch, scale);
  }
}

template <bool kScaled, class T, int N, bool kInv>
inline void rdft(const T* src, T* dst, T scale) {
  T in[N], out[N];
  for (int i = 0; i < N; ++i) in[i] = loadAt(src, i);
  if constexpr (N == 9) {
    nine<kScaled, kInv>(in, out, scale);
  } else if constexpr (N == 15) {
    pfa<kScaled, kInv, T, 3, 5>(in, out, scale);
  } else if constexpr (N == 12) {
    pfa<kScaled, kInv, T, 4, 3>(in, out, scale);
  } else if constexpr (N % 2 == 0) {
    pfa<kScaled, kInv, T, 2, N / 2>(in, out, scale);
  } else {
    const dft::FixedRoots<T, N> rt;
    T pairs[N - 1];
    if constexpr (kInv)
      dft::pairInv<kScaled>(rt, [&](int t) { return in[t]; }, [&](int q, T v) { out[q] = v; },
                            pairs, scale);
    else
      dft::pairFwd<kScaled>(rt, [&](int q) { return in[q]; }, out, pairs, scale);
  }
  for (int i = 0; i < N; ++i) storeAt(dst, i, out[i]);
}

}  // namespace

template <class T, int N, bool kInv>
void ownsrDFT(const T* src, T* dst) {
  rdft<false, T, N, kInv>(src, dst, T(1));
}
template <class T, int N, bool kInv>
void ownsrDFT_scale(const T* src, T* dst, T scale) {
  rdft<true, T, N, kInv>(src, dst, scale);
}

namespace {

// The power-of-two slots go through the small real FFT tables at run time,
// so that these tables stay constant-initialised.
template <class T, int kOrder, bool kInv>
void viaFft(const T* src, T* dst) {
  (kInv ? SmallTables<T>::tbl_rFFTinv_small : SmallTables<T>::tbl_rFFTfwd_small)[kOrder](src, dst);
}
template <class T, int kOrder, bool kInv>
void viaFft_scale(const T* src, T* dst, T scale) {
  (kInv ? SmallTables<T>::tbl_rFFTinv_small_scale
        : SmallTables<T>::tbl_rFFTfwd_small_scale)[kOrder](src, dst, scale);
}

}  // namespace

#define OVK_RDFT_ROW(F, T, I, P)                                                                  \
  {P<T, 0, I>, P<T, 1, I>, F<T, 3, I>, P<T, 2, I>, F<T, 5, I>, F<T, 6, I>, F<T, 7, I>, P<T, 3, I>, \
   F<T, 9, I>, F<T, 10, I>, F<T, 11, I>, F<T, 12, I>, F<T, 13, I>, F<T, 14, I>, F<T, 15, I>,        \
   P<T, 4, I>}

template <class T>
const SmallRealFn<T> SmallRealDftTables<T>::tbl_rDFTfwd_small[16] =
    OVK_RDFT_ROW(ownsrDFT, T, false, viaFft);
template <class T>
const SmallRealFn<T> SmallRealDftTables<T>::tbl_rDFTinv_small[16] =
    OVK_RDFT_ROW(ownsrDFT, T, true, viaFft);
template <class T>
const SmallRealScaleFn<T> SmallRealDftTables<T>::tbl_rDFTfwd_small_scale[16] =
    OVK_RDFT_ROW(ownsrDFT_scale, T, false, viaFft_scale);
template <class T>
const SmallRealScaleFn<T> SmallRealDftTables<T>::tbl_rDFTinv_small_scale[16] =
    OVK_RDFT_ROW(ownsrDFT_scale, T, true, viaFft_scale);
#undef OVK_RDFT_ROW

template struct SmallRealDftTables<float>;
template struct SmallRealDftTables<double>;

#define OVK_RDFT(T, N)                                        \
  template void ownsrDFT<T, N, false>(const T*, T*);          \
  template void ownsrDFT<T, N, true>(const T*, T*);           \
  template void ownsrDFT_scale<T, N, false>(const T*, T*, T); \
  template void ownsrDFT_scale<T, N, true>(const T*, T*, T);
#define OVK_RDFT_ALL(N) OVK_RDFT(float, N) OVK_RDFT(double, N)
OVK_RDFT_ALL(3)
OVK_RDFT_ALL(5)
OVK_RDFT_ALL(6)
OVK_RDFT_ALL(7)
OVK_RDFT_ALL(9)
OVK_RDFT_ALL(10)
OVK_RDFT_ALL(11)
OVK_RDFT_ALL(12)
OVK_RDFT_ALL(13)
OVK_RDFT_ALL(14)
OVK_RDFT_ALL(15)
#undef OVK_RDFT_ALL
#undef OVK_RDFT

}  // namespace ovk
