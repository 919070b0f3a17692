// Direct DFT by the pair fold: X[k] = A + iB, X[n-k] = A - iB (forward) with
// A = start + sum s_j cos, B = sum d_j (-sin). Double precision keeps one
// running sum per component; single precision two, the odd pairs and the
// even pairs, joined after the last complete group of two pairs.
#include "signal/transform/engine/dft_direct.h"

#include <hwy/highway.h>

#include <cstdint>
#include <cstring>

#include "signal/frame/element_at.h"
#include "signal/transform/engine/dft_tables.h"

namespace ovk::engine {

namespace hn = hwy::HWY_NAMESPACE;

template <class T, bool kInv>
void ownscDft_Dir(const Cplx<T>* src, Cplx<T>* dst, int n, const void* table, Cplx<T>* buf) {
  if (n == 1) {
    storeAt(dst, 0, loadAt(src, 0));
    return;
  }
  const bool even = n % 2 == 0;
  const int M = n / 2;
  const int P = even ? M - 1 : (n - 1) / 2;
  Cplx<T>* s = buf;
  Cplx<T>* d = buf + P;
  // Inputs read as their scalar parts (record copies would go through
  // integer registers).
  const T* sv = reinterpret_cast<const T*>(src);
  auto input = [sv](int64_t i) { return Cplx<T>{loadAt(sv, 2 * i), loadAt(sv, 2 * i + 1)}; };
  const Cplx<T> x0 = input(0);
  const Cplx<T> xm = even ? input(M) : Cplx<T>{0, 0};
  Cplx<T> sum = even ? Cplx<T>{x0.re + xm.re, x0.im + xm.im} : x0;
  Cplx<T> alt = x0;
  for (int j = 1; j <= P; ++j) {
    const Cplx<T> a = input(j), b = input(n - j);
    s[j - 1] = {a.re + b.re, a.im + b.im};
    d[j - 1] = {a.re - b.re, a.im - b.im};
    sum.re += s[j - 1].re;
    sum.im += s[j - 1].im;
    alt = {s[j - 1].re - alt.re, s[j - 1].im - alt.im};
  }
  storeAt(dst, 0, sum);
  if (even) {
    alt = {alt.re - xm.re, alt.im - xm.im};
    if (n % 4 == 0) alt = {-alt.re, -alt.im};
    storeAt(dst, M, alt);
  }
  // Outputs k in vectors of consecutive k: row j of the table's matrix holds
  // root (j*k mod n) at column k, so lane l reads its roots contiguously and
  // sums in the order of the scalar definition (products rounded, then
  // added).
  const int K = even ? M - 1 : P;
  using D = hn::ScalableTag<T>;
  using DI = hn::RebindToSigned<D>;
  using TI = hn::TFromD<DI>;
  using V = hn::Vec<D>;
  const D dt;
  const DI di;
  constexpr int kL = static_cast<int>(hn::MaxLanes(D()));
  const Cplx<T>* mat = dirMatrix<T>(table, n);
  for (int k0 = 1; k0 <= K; k0 += kL) {
    const auto kv = hn::Add(hn::Iota(di, TI(k0)), hn::Zero(di));
    // the start values: x0 + x[M] for even k and x0 - x[M] for odd k (even n)
    V ar = hn::Set(dt, x0.re), ai = hn::Set(dt, x0.im);
    if (even) {
      const auto odd = hn::RebindMask(dt, hn::Ne(hn::And(kv, hn::Set(di, TI(1))), hn::Zero(di)));
      ar = hn::IfThenElse(odd, hn::Set(dt, x0.re - xm.re), hn::Set(dt, x0.re + xm.re));
      ai = hn::IfThenElse(odd, hn::Set(dt, x0.im - xm.im), hn::Set(dt, x0.im + xm.im));
    }
    V br = hn::Zero(dt), bi = hn::Zero(dt);
    V ar2 = hn::Zero(dt), ai2 = hn::Zero(dt), br2 = hn::Zero(dt), bi2 = hn::Zero(dt);
    auto pair = [&](V& sr, V& si, V& tr, V& ti, int j) {
      V c, t;
      hn::LoadInterleaved2(dt, &mat[int64_t(j + 1) * n + k0].re, c, t);
      sr = hn::Add(sr, hn::Mul(hn::Set(dt, s[j].re), c));
      si = hn::Add(si, hn::Mul(hn::Set(dt, s[j].im), c));
      tr = hn::Add(tr, hn::Mul(hn::Set(dt, d[j].re), t));
      ti = hn::Add(ti, hn::Mul(hn::Set(dt, d[j].im), t));
    };
    int j = 0;
    if constexpr (sizeof(T) == 4) {
      for (; j + 1 < P; j += 2) pair(ar, ai, br, bi, j), pair(ar2, ai2, br2, bi2, j + 1);
      ar = hn::Add(ar, ar2), ai = hn::Add(ai, ai2), br = hn::Add(br, br2), bi = hn::Add(bi, bi2);
    }
    for (; j < P; ++j) pair(ar, ai, br, bi, j);
    HWY_ALIGN T plusRe[kL], plusIm[kL], minusRe[kL], minusIm[kL];
    hn::Store(hn::Sub(ar, bi), dt, plusRe);
    hn::Store(hn::Add(ai, br), dt, plusIm);
    hn::Store(hn::Add(ar, bi), dt, minusRe);
    hn::Store(hn::Sub(ai, br), dt, minusIm);
    const int live = K - k0 + 1 < kL ? K - k0 + 1 : kL;
    for (int l = 0; l < live; ++l) {
      const int k = k0 + l;
      const Cplx<T> plus = {plusRe[l], plusIm[l]}, minus = {minusRe[l], minusIm[l]};
      storeAt(dst, k, kInv ? minus : plus);
      storeAt(dst, n - k, kInv ? plus : minus);
    }
  }
}

namespace {

// The two sums of each output pair k = 1 .. P over the P fold records
// (u_j, v_j) of rec: A[k-1] = start + sum u_j c, B[k-1] = sum v_j t with
// (c, t) root (j*k mod n), row j of the table's matrix (the same values as
// the roots through the index array), in vectors of consecutive k. Pairs 1,
// 3, 5, .. go into the first sums and 2, 4, 6, .. into the second, joined
// after the last complete group of two; an odd last pair is added after the
// join. Products are rounded before they are added.
template <class T>
void realFoldSums(const T* rec, int P, int n, const void* table, T start, T* A, T* B) {
  using D = hn::ScalableTag<T>;
  using V = hn::Vec<D>;
  const D dt;
  constexpr int kL = static_cast<int>(hn::MaxLanes(D()));
  const Cplx<T>* mat = dirMatrix<T>(table, n);
  for (int k0 = 1; k0 <= P; k0 += kL) {
    V a1 = hn::Set(dt, start), b1 = hn::Zero(dt), a2 = hn::Zero(dt), b2 = hn::Zero(dt);
    auto pair = [&](V& a, V& b, int j) {
      V c, t;
      hn::LoadInterleaved2(dt, &mat[int64_t(j) * n + k0].re, c, t);
      a = hn::Add(a, hn::Mul(hn::Set(dt, rec[2 * (j - 1)]), c));
      b = hn::Add(b, hn::Mul(hn::Set(dt, rec[2 * (j - 1) + 1]), t));
    };
    int j = 1;
    for (; j + 1 <= P; j += 2) pair(a1, b1, j), pair(a2, b2, j + 1);
    a1 = hn::Add(a1, a2);
    b1 = hn::Add(b1, b2);
    if (j <= P) pair(a1, b1, j);
    HWY_ALIGN T ta[kL], tb[kL];
    hn::Store(a1, dt, ta);
    hn::Store(b1, dt, tb);
    const int live = P - k0 + 1 < kL ? P - k0 + 1 : kL;
    std::memcpy(A + k0 - 1, ta, sizeof(T) * size_t(live));
    std::memcpy(B + k0 - 1, tb, sizeof(T) * size_t(live));
  }
}

// Real odd lengths served by the direct DFT stay below 90.
constexpr int kRealDirPairs = 48;

}  // namespace

template <class T>
void ownsrDftFwd_Dir(const T* src, T* dst, int n, const void* table, T* buf) {
  const int P = (n - 1) / 2;
  const T x0 = loadAt(src, 0);
  T sum = x0;
  for (int j = 1; j <= P; ++j) {
    const T a = loadAt(src, j), b = loadAt(src, n - j);
    buf[2 * (j - 1)] = a + b;
    buf[2 * (j - 1) + 1] = a - b;
    sum += buf[2 * (j - 1)];
  }
  T A[kRealDirPairs], B[kRealDirPairs];
  realFoldSums(buf, P, n, table, x0, A, B);
  storeAt(dst, 0, sum);
  for (int k = 1; k <= P; ++k) {
    storeAt(dst, 2 * k - 1, A[k - 1]);
    storeAt(dst, 2 * k, B[k - 1]);
  }
}

// Records (2 Re X[k], 2 Im X[k]); x[j] = S + D and x[n-j] = S - D with
// S = R0 + sum 2 Re X[k] cos, D = sum 2 Im X[k] (-sin).
template <class T>
void ownsrDftInv_Dir(const T* src, T* dst, int n, const void* table, T* buf) {
  const int P = (n - 1) / 2;
  const T r0 = loadAt(src, 0);
  T sum = r0;
  for (int k = 1; k <= P; ++k) {
    buf[2 * (k - 1)] = T(2) * loadAt(src, 2 * k - 1);
    buf[2 * (k - 1) + 1] = T(2) * loadAt(src, 2 * k);
    sum += buf[2 * (k - 1)];
  }
  T S[kRealDirPairs], D[kRealDirPairs];
  realFoldSums(buf, P, n, table, r0, S, D);
  storeAt(dst, 0, sum);
  for (int j = 1; j <= P; ++j) {
    storeAt(dst, j, S[j - 1] + D[j - 1]);
    storeAt(dst, n - j, S[j - 1] - D[j - 1]);
  }
}

template void ownsrDftFwd_Dir<float>(const float*, float*, int, const void*, float*);
template void ownsrDftFwd_Dir<double>(const double*, double*, int, const void*, double*);
template void ownsrDftInv_Dir<float>(const float*, float*, int, const void*, float*);
template void ownsrDftInv_Dir<double>(const double*, double*, int, const void*, double*);

template void ownscDft_Dir<float, false>(const Complex32f*, Complex32f*, int, const void*, Complex32f*);
template void ownscDft_Dir<float, true>(const Complex32f*, Complex32f*, int, const void*, Complex32f*);
template void ownscDft_Dir<double, false>(const Complex64f*, Complex64f*, int, const void*, Complex64f*);
template void ownscDft_Dir<double, true>(const Complex64f*, Complex64f*, int, const void*, Complex64f*);

}  // namespace ovk::engine
