// Small DFT kernels: the pairwise prime form, the prime-factor form and the
// 3 x 3 step, written once over precision, length and direction.
#include "signal/transform/dft_small/dft_small.h"

#include "signal/frame/element_at.h"
#include "signal/transform/dft_small/roots.h"

namespace ovk {
namespace {

template <class T>
struct C {
  T re, im;
};
template <class T>
inline C<T> add(C<T> a, C<T> b) { return {a.re + b.re, a.im + b.im}; }
template <class T>
inline C<T> sub(C<T> a, C<T> b) { return {a.re - b.re, a.im - b.im}; }
template <class T>
inline C<T> mulr(C<T> a, T s) { return {a.re * s, a.im * s}; }

// N-point transform of the prime form (N = 3, 5, 7, 11, 13) from in[0..N-1]
// to out[0..N-1]: pair sums and differences, then the direct pairwise sums.
//
// With a scale (sc non-null, split kernels) the centre, the pair sums and the
// pair differences are multiplied by it first; for N = 3 the difference is
// instead multiplied once by the product scale * sin(2*pi/3) in place of the
// constant.
template <class T, int N, bool kInv>
inline void prime(const C<T>* in, C<T>* out, const T* sc = nullptr) {
  constexpr int M = (N - 1) / 2;
  using R = dft::SmallRoots<T, N>;
  C<T> a[M + 1], d[M + 1];
  C<T> x0 = in[0];
  for (int m = 1; m <= M; ++m) {
    a[m] = add(in[m], in[N - m]);
    d[m] = sub(in[m], in[N - m]);
  }
  T s3 = N == 3 ? R::s[1] : T(1);
  if (sc) {
    x0 = mulr(x0, *sc);
    for (int m = 1; m <= M; ++m) {
      a[m] = mulr(a[m], *sc);
      if (N != 3) d[m] = mulr(d[m], *sc);
    }
    if (N == 3) s3 = *sc * R::s[1];
  }
  C<T> y0 = x0;
  for (int m = 1; m <= M; ++m) y0 = add(y0, a[m]);
  C<T> res[N];
  res[0] = y0;
  for (int k = 1; k <= M; ++k) {
    C<T> t = x0, u = {0, 0};
    for (int m = 1; m <= M; ++m) {
      const int j = (m * k) % N;
      const T c = j <= M ? R::c[j] : R::c[N - j];
      T s = j <= M ? R::s[j] : -R::s[N - j];
      if (N == 3) s = j <= M ? s3 : -s3;
      t = add(t, mulr(a[m], c));
      u = add(u, mulr(d[m], s));
    }
    // forward Y[k] = T - iU, Y[N-k] = T + iU; inverse the other way
    const C<T> minus = {t.re + u.im, t.im - u.re}, plus = {t.re - u.im, t.im + u.re};
    res[k] = kInv ? plus : minus;
    res[N - k] = kInv ? minus : plus;
  }
  for (int k = 0; k < N; ++k) out[k] = res[k];
}

// Transform of the lengths 2 and 4 over the second index of the prime-factor form.
template <class T, int N1, bool kInv>
inline void small2or4(const C<T>* in, C<T>* out) {
  if constexpr (N1 == 2) {
    out[0] = add(in[0], in[1]);
    out[1] = sub(in[0], in[1]);
  } else {
    const C<T> a = add(in[0], in[2]), b = sub(in[0], in[2]);
    const C<T> c = add(in[1], in[3]), e = sub(in[1], in[3]);
    // -i*e forward, +i*e inverse
    const C<T> r = kInv ? C<T>{-e.im, e.re} : C<T>{e.im, -e.re};
    out[0] = add(a, c);
    out[2] = sub(a, c);
    out[1] = add(b, r);
    out[3] = sub(b, r);
  }
}

constexpr int inverseMod(int a, int n) {
  for (int x = 1; x < n; ++x)
    if ((a * x) % n == 1) return x;
  return 1;
}

template <int N>
struct Form {
  static constexpr int n1 = N == 6 ? 2 : N == 10 ? 2 : N == 12 ? 4 : N == 14 ? 2 : N == 15 ? 3 : 0;
  static constexpr int n2 = n1 ? N / n1 : 0;
};

// The whole transform into out[0..N-1], scale applied where the family says.
// kFirst: the scale enters the first-level transforms (split kernels) and
// nowhere else.
template <class T, int N, bool kInv, bool kScale, bool kFirst = false>
inline void dftN(const C<T>* x, C<T>* out, T scale) {
  C<T> in[N];
  for (int n = 0; n < N; ++n) in[n] = loadAt(x, n);  // every input before any output
  C<T> y[N];
  const T* first = kFirst ? &scale : nullptr;
  if constexpr (N == 3 || N == 5 || N == 7 || N == 11 || N == 13) {
    prime<T, N, kInv>(in, y, first);
  } else if constexpr (N == 9) {
    using R = dft::SmallRoots<T, 9>;
    C<T> z[3][3];
    for (int g = 0; g < 3; ++g) {
      const C<T> col[3] = {in[g], in[g + 3], in[g + 6]};
      prime<T, 3, kInv>(col, z[g], first);
    }
    // z[g][k2] *= w^(g*k2): w^1, w^2 for g = 1 and w^2, w^4 for g = 2
    const int powers[2][2] = {{1, 2}, {2, 4}};
    for (int g = 1; g < 3; ++g)
      for (int k2 = 1; k2 < 3; ++k2) {
        const int p = powers[g - 1][k2 - 1];
        const T c = R::c[p], s = kInv ? R::s[p] : -R::s[p];
        const C<T> v = z[g][k2];
        z[g][k2] = {rounded(v.re * c) - rounded(v.im * s), rounded(v.re * s) + rounded(v.im * c)};
      }
    for (int k2 = 0; k2 < 3; ++k2) {
      const C<T> col[3] = {z[0][k2], z[1][k2], z[2][k2]};
      C<T> o[3];
      prime<T, 3, kInv>(col, o);
      for (int k1 = 0; k1 < 3; ++k1) y[k2 + 3 * k1] = o[k1];
    }
  } else {
    constexpr int N1 = Form<N>::n1, N2 = Form<N>::n2;
    constexpr int u = inverseMod(N2 % N1, N1), v = inverseMod(N1 % N2, N2);
    C<T> z[N1][N2];
    for (int g = 0; g < N1; ++g) {
      C<T> grp[N2];
      for (int h = 0; h < N2; ++h) grp[h] = in[(N2 * g + N1 * h) % N];
      prime<T, N2, kInv>(grp, z[g], first);
    }
    // Single-precision lengths 2p scale the first-stage results.
    constexpr bool early = kScale && !kFirst && sizeof(T) == 4 && N1 == 2;
    if constexpr (early)
      for (int g = 0; g < N1; ++g)
        for (int h = 0; h < N2; ++h) z[g][h] = mulr(z[g][h], scale);
    for (int k2 = 0; k2 < N2; ++k2) {
      C<T> col[N1], o[N1];
      for (int g = 0; g < N1; ++g) col[g] = z[g][k2];
      if constexpr (N1 == 3) prime<T, 3, kInv>(col, o);
      else small2or4<T, N1, kInv>(col, o);
      for (int k1 = 0; k1 < N1; ++k1) y[(N2 * u * k1 + N1 * v * k2) % N] = o[k1];
    }
    if constexpr (early) {
      for (int k = 0; k < N; ++k) storeAt(out, k, y[k]);
      return;
    }
  }
  for (int k = 0; k < N; ++k) storeAt(out, k, kScale && !kFirst ? mulr(y[k], scale) : y[k]);
}

// Split data through the same networks, the scale at the first level.
template <class T, int N, bool kInv, bool kScale>
inline void dftSplitN(const T* sr, const T* si, T* dr, T* di, T scale) {
  C<T> x[N], y[N];
  for (int n = 0; n < N; ++n) x[n] = {loadAt(sr, n), loadAt(si, n)};
  dftN<T, N, kInv, kScale, kScale>(x, y, scale);
  for (int k = 0; k < N; ++k) storeAt(dr, k, y[k].re), storeAt(di, k, y[k].im);
}

}  // namespace

template <class T, int N, bool kInv>
void ownscDFT(const Cplx<T>* src, Cplx<T>* dst) {
  dftN<T, N, kInv, false>(reinterpret_cast<const C<T>*>(src), reinterpret_cast<C<T>*>(dst), T(1));
}
template <class T, int N, bool kInv>
void ownscDFT_scale(const Cplx<T>* src, Cplx<T>* dst, T scale) {
  dftN<T, N, kInv, true>(reinterpret_cast<const C<T>*>(src), reinterpret_cast<C<T>*>(dst), scale);
}

template <class T, int N, bool kInv>
void ownscrDFT(const T* sr, const T* si, T* dr, T* di) {
  dftSplitN<T, N, kInv, false>(sr, si, dr, di, T(1));
}
template <class T, int N, bool kInv>
void ownscrDFT_scale(const T* sr, const T* si, T* dr, T* di, T scale) {
  dftSplitN<T, N, kInv, true>(sr, si, dr, di, scale);
}

namespace {

// The power-of-two slots go through the small FFT tables at run time, so that
// these tables stay constant-initialised.
template <class T, int kOrder, bool kInv>
void viaFftSplit(const T* sr, const T* si, T* dr, T* di) {
  (kInv ? SmallTables<T>::tbl_crFFTinv_small : SmallTables<T>::tbl_crFFTfwd_small)[kOrder](sr, si, dr, di);
}
template <class T, int kOrder, bool kInv>
void viaFftSplit_scale(const T* sr, const T* si, T* dr, T* di, T scale) {
  (kInv ? SmallTables<T>::tbl_crFFTinv_small_scale
        : SmallTables<T>::tbl_crFFTfwd_small_scale)[kOrder](sr, si, dr, di, scale);
}
template <class T, int kOrder, bool kInv>
void viaFft(const Cplx<T>* src, Cplx<T>* dst) {
  (kInv ? SmallTables<T>::tbl_cFFTinv_small : SmallTables<T>::tbl_cFFTfwd_small)[kOrder](src, dst);
}
template <class T, int kOrder, bool kInv>
void viaFft_scale(const Cplx<T>* src, Cplx<T>* dst, T scale) {
  (kInv ? SmallTables<T>::tbl_cFFTinv_small_scale
        : SmallTables<T>::tbl_cFFTfwd_small_scale)[kOrder](src, dst, scale);
}

}  // namespace

#define OVK_DFT_ROW(F, T, I, P)                                                                   \
  {P<T, 0, I>, P<T, 1, I>, F<T, 3, I>, P<T, 2, I>, F<T, 5, I>, F<T, 6, I>, F<T, 7, I>, P<T, 3, I>, \
   F<T, 9, I>, F<T, 10, I>, F<T, 11, I>, F<T, 12, I>, F<T, 13, I>, F<T, 14, I>, F<T, 15, I>,        \
   P<T, 4, I>}

template <class T>
const SmallCplxFn<T> SmallDftTables<T>::tbl_cDFTfwd_small[16] =
    OVK_DFT_ROW(ownscDFT, T, false, viaFft);
template <class T>
const SmallCplxFn<T> SmallDftTables<T>::tbl_cDFTinv_small[16] =
    OVK_DFT_ROW(ownscDFT, T, true, viaFft);
template <class T>
const SmallCplxScaleFn<T> SmallDftTables<T>::tbl_cDFTfwd_small_scale[16] =
    OVK_DFT_ROW(ownscDFT_scale, T, false, viaFft_scale);
template <class T>
const SmallCplxScaleFn<T> SmallDftTables<T>::tbl_cDFTinv_small_scale[16] =
    OVK_DFT_ROW(ownscDFT_scale, T, true, viaFft_scale);
template <class T>
const SmallSplitFn<T> SmallDftTables<T>::tbl_crDFTfwd_small[16] =
    OVK_DFT_ROW(ownscrDFT, T, false, viaFftSplit);
template <class T>
const SmallSplitFn<T> SmallDftTables<T>::tbl_crDFTinv_small[16] =
    OVK_DFT_ROW(ownscrDFT, T, true, viaFftSplit);
template <class T>
const SmallSplitScaleFn<T> SmallDftTables<T>::tbl_crDFTfwd_small_scale[16] =
    OVK_DFT_ROW(ownscrDFT_scale, T, false, viaFftSplit_scale);
template <class T>
const SmallSplitScaleFn<T> SmallDftTables<T>::tbl_crDFTinv_small_scale[16] =
    OVK_DFT_ROW(ownscrDFT_scale, T, true, viaFftSplit_scale);
#undef OVK_DFT_ROW

template struct SmallDftTables<float>;
template struct SmallDftTables<double>;

}  // namespace ovk
