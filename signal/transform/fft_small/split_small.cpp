// Small split-complex FFT kernels, single precision, 1 to 128 points.
//
// 1, 2, 4 points: one butterfly; 8: three radix-2 layers on the inputs in
// bit-reversed order; 16 = 4 x 4, 32 = 4 x 8, 64 = 8 x 8, 128 = 16 x 8: for
// each n < N1 an N2-point transform over m of x[n + N1*m] (the N1 values of
// one m are one vector), the twiddles W_N^(n*k), then for each k an
// N1-point transform over n (after a transposition through the stack) giving
// X[k + N2*q]. Rotations by +-i and signs are exact exchanges; a twiddle
// product is one multiplication and one fused multiply-add per part. The
// scale multiplies the inputs (4, 8, 128 points), the outputs (16), or the
// values of the final 8-point transforms after their first layer and the
// 1/sqrt(2) products (32, 64). Every input is read before any output is
// written, so the destination may be the source.
#include "signal/transform/fft_small/split_small.h"

#include <hwy/highway.h>

#include <cmath>

#include "signal/transform/core/fixed_table.h"

namespace ovk::fft_split {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// cos and sin of 2*pi*e/N (N dividing 1024) from the quarter wave.
constexpr float rootCos(int e, int N) {
  const int j = (e % N) * (1024 / N);
  const float* t = fft_fix_twiddle_table_32f;
  return j <= 256 ? t[256 - j] : j <= 512 ? -t[j - 256] : j <= 768 ? -t[768 - j] : t[j - 768];
}
constexpr float rootSin(int e, int N) {
  const int j = (e % N) * (1024 / N);
  const float* t = fft_fix_twiddle_table_32f;
  return j <= 256 ? t[j] : j <= 512 ? t[512 - j] : j <= 768 ? -t[j - 512] : -t[1024 - j];
}

constexpr float kH = rootSin(128, 1024);   // 1/sqrt(2)
constexpr float kC8 = rootSin(192, 1024);  // cos(pi/8)
constexpr float kS8 = rootSin(64, 1024);   // sin(pi/8)

// The twiddles W_N^(n*k) of the middle step, row k, lane n (sines signed by
// direction).
template <int N1, int N2, bool kInv>
struct MidTwiddles {
  float re[N2][N1] = {}, im[N2][N1] = {};
  constexpr MidTwiddles() {
    for (int k = 0; k < N2; ++k)
      for (int n = 0; n < N1; ++n) {
        re[k][n] = rootCos(n * k, N1 * N2);
        im[k][n] = kInv ? rootSin(n * k, N1 * N2) : -rootSin(n * k, N1 * N2);
      }
  }
};
template <int N1, int N2, bool kInv>
alignas(64) inline constexpr MidTwiddles<N1, N2, kInv> kMid{};

// Split complex values of one vector type V (a float or an hn::Vec).
template <class V>
struct Z {
  V re, im;
};

template <class V>
struct Ops;
template <>
struct Ops<float> {
  static float add(float a, float b) { return a + b; }
  static float sub(float a, float b) { return a - b; }
  static float mul(float a, float b) { return a * b; }
  static float fma(float a, float b, float c) { return std::fma(a, b, c); }
  static float neg(float a) { return -a; }
  static float set(float c) { return c; }
};
template <class D>
struct VecOps {
  using V = hn::Vec<D>;
  static V add(V a, V b) { return hn::Add(a, b); }
  static V sub(V a, V b) { return hn::Sub(a, b); }
  static V mul(V a, V b) { return hn::Mul(a, b); }
  static V fma(V a, V b, V c) { return hn::MulAdd(a, b, c); }
  static V neg(V a) { return hn::Neg(a); }
  static V set(float c) { return hn::Set(D(), c); }
};

// The arithmetic of one transform, on scalars or on vectors of transforms.
template <class V, class O, bool kInv>
struct Net {
  using C = Z<V>;
  static C add(C a, C b) { return {O::add(a.re, b.re), O::add(a.im, b.im)}; }
  static C sub(C a, C b) { return {O::sub(a.re, b.re), O::sub(a.im, b.im)}; }
  static C neg(C a) { return {O::neg(a.re), O::neg(a.im)}; }
  static C scale(C a, V s) { return {O::mul(a.re, s), O::mul(a.im, s)}; }
  // W4^1 * a: -i*a forward, +i*a inverse, exact
  static C rot(C a) { return kInv ? C{O::neg(a.im), a.re} : C{a.im, O::neg(a.re)}; }
  // a * (c + i*s): one product and one fused multiply-add per part
  static C twiddle(C a, V c, V s) {
    return {O::fma(a.re, c, O::neg(O::mul(a.im, s))), O::fma(a.re, s, O::mul(a.im, c))};
  }
  // a * w for the root w = exp(-+2*pi*i*e/M) (sine sign by direction)
  static C root(C a, int e, int M) {
    e %= M;
    if (e == 0) return a;
    if (4 * e == M) return rot(a);
    if (2 * e == M) return neg(a);
    if (4 * e == 3 * M) return neg(rot(a));
    const float sn = rootSin(e, M);
    return twiddle(a, O::set(rootCos(e, M)), O::set(kInv ? sn : -sn));
  }
  static void dft4(const C* x, C* X) {
    const C a = add(x[0], x[2]), b = sub(x[0], x[2]), c = add(x[1], x[3]), d = rot(sub(x[1], x[3]));
    X[0] = add(a, c);
    X[1] = add(b, d);
    X[2] = sub(a, c);
    X[3] = sub(b, d);
  }
  // 8 points: a radix-2 layer on (j, j + 4), the odd differences 1 and 3
  // times 1/sqrt(2) (the scale, when given, applied right after), then two
  // 4-point transforms with the eighth turns completed by exact rotations.
  static void dft8(const C* x, C* X, const V* sc) {
    C s[4], d[4];
    for (int j = 0; j < 4; ++j) s[j] = add(x[j], x[j + 4]), d[j] = sub(x[j], x[j + 4]);
    const V h = O::set(kH);
    d[1] = scale(d[1], h);
    d[3] = scale(d[3], h);
    if (sc) {
      for (int j = 0; j < 4; ++j) s[j] = scale(s[j], *sc), d[j] = scale(d[j], *sc);
    }
    C e[4], o[4];
    dft4(s, e);
    // W8 d1 = h d1 + W4 (h d1); W8^3 d3 = W4 (h d3) - h d3
    const C t[4] = {d[0], add(d[1], rot(d[1])), rot(d[2]), sub(rot(d[3]), d[3])};
    dft4(t, o);
    for (int k = 0; k < 4; ++k) X[2 * k] = e[k], X[2 * k + 1] = o[k];
  }
  // 16 points as 4 x 4 with the twiddles of 16 through cos(pi/8), sin(pi/8)
  // and 1/sqrt(2).
  static void dft16(const C* x, C* X) {
    C Y[4][4];
    for (int n = 0; n < 4; ++n) {
      const C col[4] = {x[n], x[n + 4], x[n + 8], x[n + 12]};
      dft4(col, Y[n]);
    }
    const float sg = kInv ? 1.0f : -1.0f;
    const float wc[9] = {kC8, kH, kS8, kH, 0, -kH, kS8, -kH, -kC8};
    const float ws[9] = {kS8, kH, kC8, kH, 1, kH, kC8, kH, -kS8};
    for (int n = 1; n < 4; ++n)
      for (int k = 1; k < 4; ++k) {
        const int e = n * k;
        if (e == 4) Y[n][k] = rot(Y[n][k]);
        else Y[n][k] = twiddle(Y[n][k], O::set(wc[e - 1]), O::set(sg * ws[e - 1]));
      }
    for (int k = 0; k < 4; ++k) {
      const C row[4] = {Y[0][k], Y[1][k], Y[2][k], Y[3][k]};
      C o[4];
      dft4(row, o);
      for (int q = 0; q < 4; ++q) X[k + 4 * q] = o[q];
    }
  }
  template <int P>
  static void dft(const C* x, C* X, const V* sc) {
    if constexpr (P == 4) dft4(x, X);
    else if constexpr (P == 8) dft8(x, X, sc);
    else dft16(x, X);
  }
};

template <bool kInv>
using Scalar = Net<float, Ops<float>, kInv>;

// Columns c and c + 4 (one per 128-bit block) of the four rows r, c = 0..3:
// the first two steps of a transposition.
template <class V>
HWY_INLINE void blockColumns(const V* r, V* u) {
  using D = hn::DFromV<V>;
  const D d;
  const hn::Repartition<double, D> dd;
  const auto t0 = hn::BitCast(dd, hn::InterleaveLower(d, r[0], r[1]));
  const auto t1 = hn::BitCast(dd, hn::InterleaveUpper(d, r[0], r[1]));
  const auto t2 = hn::BitCast(dd, hn::InterleaveLower(d, r[2], r[3]));
  const auto t3 = hn::BitCast(dd, hn::InterleaveUpper(d, r[2], r[3]));
  u[0] = hn::BitCast(d, hn::InterleaveLower(dd, t0, t2));
  u[1] = hn::BitCast(d, hn::InterleaveUpper(dd, t0, t2));
  u[2] = hn::BitCast(d, hn::InterleaveLower(dd, t1, t3));
  u[3] = hn::BitCast(d, hn::InterleaveUpper(dd, t1, t3));
}

// 8 x 8 transposition of the real (re) or imaginary parts of the rows
// Y[0..7] (lane n) into the same parts of v[0..7] (lane k).
template <class V>
HWY_INLINE void transpose8(const Z<V>* Y, Z<V>* v, bool re) {
  const hn::DFromV<V> d;
  V r[8], u[8];
  for (int k = 0; k < 8; ++k) r[k] = re ? Y[k].re : Y[k].im;
  blockColumns(r, u);
  blockColumns(r + 4, u + 4);
  for (int k = 0; k < 4; ++k) {
    const V lo = hn::ConcatLowerLower(d, u[4 + k], u[k]), hi = hn::ConcatUpperUpper(d, u[4 + k], u[k]);
    (re ? v[k].re : v[k].im) = lo;
    (re ? v[k + 4].re : v[k + 4].im) = hi;
  }
}

// 4 x N1 transposition (N1 = 4 or 8) of the real or imaginary parts of the
// rows Y[0..3] (lane n) into the same parts of the 4-lane v[0..N1-1] (lane k).
template <class V1, class V2>
HWY_INLINE void transpose4xN(const Z<V1>* Y, Z<V2>* v, bool re) {
  using D1 = hn::DFromV<V1>;
  V1 r[4], u[4];
  for (int k = 0; k < 4; ++k) r[k] = re ? Y[k].re : Y[k].im;
  blockColumns(r, u);
  for (int c = 0; c < 4; ++c) {
    if constexpr (hn::MaxLanes(D1()) == 4) {
      (re ? v[c].re : v[c].im) = u[c];
    } else {
      const hn::Half<D1> dh;
      (re ? v[c].re : v[c].im) = hn::LowerHalf(dh, u[c]);
      (re ? v[c + 4].re : v[c + 4].im) = hn::UpperHalf(dh, u[c]);
    }
  }
}

// N = N1 x N2: vectors of N1 lanes for the first transforms, of L2 lanes
// (N2, at most 8) for the last ones.
template <int N1, int N2, bool kInv, int kScaleAt>
void twoLevel(const float* sr, const float* si, float* dr, float* di, float scale) {
  using D1 = hn::CappedTag<float, N1>;
  using N1t = Net<hn::Vec<D1>, VecOps<D1>, kInv>;
  const D1 d1;
  constexpr int L2 = N2 < 8 ? N2 : 8;
  using D2 = hn::CappedTag<float, L2>;
  using N2t = Net<hn::Vec<D2>, VecOps<D2>, kInv>;
  const D2 d2;
  typename N1t::C a[N2], Y[N2];
  const auto vs1 = hn::Set(d1, scale);
  for (int m = 0; m < N2; ++m) {
    a[m] = {hn::LoadU(d1, sr + N1 * m), hn::LoadU(d1, si + N1 * m)};
    if (kScaleAt == 0) a[m] = N1t::scale(a[m], vs1);
  }
  N1t::template dft<N2>(a, Y, nullptr);
  // twiddles W_N^(n*k) by lane n
  for (int k = 1; k < N2; ++k)
    Y[k] = N1t::twiddle(Y[k], hn::Load(d1, kMid<N1, N2, kInv>.re[k]), hn::Load(d1, kMid<N1, N2, kInv>.im[k]));
  const auto vs2 = hn::Set(d2, scale);
  for (int k0 = 0; k0 < N2; k0 += L2) {
    typename N2t::C v[N1], o[N1];
    if constexpr (N1 == 8 && L2 == 8) {
      transpose8(Y + k0, v, true);
      transpose8(Y + k0, v, false);
    } else if constexpr (L2 == 4) {
      transpose4xN(Y + k0, v, true);
      transpose4xN(Y + k0, v, false);
    } else {
      // through the stack: row k of N1 values becomes column k
      HWY_ALIGN float tr[L2 * N1], ti[L2 * N1], br[L2], bi[L2];
      for (int k = 0; k < L2; ++k) {
        hn::Store(Y[k0 + k].re, d1, tr + N1 * k);
        hn::Store(Y[k0 + k].im, d1, ti + N1 * k);
      }
      for (int n = 0; n < N1; ++n) {
        for (int l = 0; l < L2; ++l) br[l] = tr[N1 * l + n], bi[l] = ti[N1 * l + n];
        v[n] = {hn::Load(d2, br), hn::Load(d2, bi)};
      }
    }
    N2t::template dft<N1>(v, o, kScaleAt == 1 ? &vs2 : nullptr);
    for (int q = 0; q < N1; ++q) {
      if (kScaleAt == 2) o[q] = N2t::scale(o[q], vs2);
      hn::StoreU(o[q].re, d2, dr + N2 * q + k0);
      hn::StoreU(o[q].im, d2, di + N2 * q + k0);
    }
  }
}

template <int kOrder, bool kInv, bool kScaled>
void splitSmall(const float* sr, const float* si, float* dr, float* di, float scale) {
  using S = Scalar<kInv>;
  using C = Z<float>;
  if constexpr (kOrder == 0) {
    dr[0] = kScaled ? sr[0] * scale : sr[0];
    di[0] = kScaled ? si[0] * scale : si[0];
  } else if constexpr (kOrder == 1) {
    const C a{sr[0], si[0]}, b{sr[1], si[1]};
    C x = S::add(a, b), y = S::sub(a, b);
    if (kScaled) x = S::scale(x, scale), y = S::scale(y, scale);
    dr[0] = x.re, di[0] = x.im, dr[1] = y.re, di[1] = y.im;
  } else if constexpr (kOrder == 2 || kOrder == 3) {
    constexpr int N = 1 << kOrder;
    C x[N], X[N];
    for (int n = 0; n < N; ++n) {
      x[n] = {sr[n], si[n]};
      if (kScaled) x[n] = S::scale(x[n], scale);
    }
    if constexpr (N == 4) {
      S::dft4(x, X);
    } else {
      // bit-reversed inputs, three radix-2 layers
      const C a0 = S::add(x[0], x[4]), b0 = S::sub(x[0], x[4]), a2 = S::add(x[2], x[6]), b2 = S::sub(x[2], x[6]);
      const C a1 = S::add(x[1], x[5]), b1 = S::sub(x[1], x[5]), a3 = S::add(x[3], x[7]), b3 = S::sub(x[3], x[7]);
      const C E[4] = {S::add(a0, a2), S::add(b0, S::rot(b2)), S::sub(a0, a2), S::sub(b0, S::rot(b2))};
      C O[4] = {S::add(a1, a3), S::add(b1, S::rot(b3)), S::sub(a1, a3), S::sub(b1, S::rot(b3))};
      for (int k = 1; k < 4; ++k) O[k] = S::root(O[k], k, 8);
      for (int k = 0; k < 4; ++k) X[k] = S::add(E[k], O[k]), X[k + 4] = S::sub(E[k], O[k]);
    }
    for (int k = 0; k < N; ++k) dr[k] = X[k].re, di[k] = X[k].im;
  } else if constexpr (kOrder == 4) {
    twoLevel<4, 4, kInv, kScaled ? 2 : -1>(sr, si, dr, di, scale);
  } else if constexpr (kOrder == 5) {
    twoLevel<8, 4, kInv, kScaled ? 1 : -1>(sr, si, dr, di, scale);
  } else if constexpr (kOrder == 6) {
    twoLevel<8, 8, kInv, kScaled ? 1 : -1>(sr, si, dr, di, scale);
  } else {
    twoLevel<8, 16, kInv, kScaled ? 0 : -1>(sr, si, dr, di, scale);
  }
}

}  // namespace

template <int kOrder, bool kInv>
void ovks_crFFT_32f(const float* sr, const float* si, float* dr, float* di) {
  splitSmall<kOrder, kInv, false>(sr, si, dr, di, 1.0f);
}
template <int kOrder, bool kInv>
void ovks_crFFT_scale_32f(const float* sr, const float* si, float* dr, float* di, float scale) {
  splitSmall<kOrder, kInv, true>(sr, si, dr, di, scale);
}

#define OVK_SPLIT_SMALL(O)                                                                   \
  template void ovks_crFFT_32f<O, false>(const float*, const float*, float*, float*);        \
  template void ovks_crFFT_32f<O, true>(const float*, const float*, float*, float*);         \
  template void ovks_crFFT_scale_32f<O, false>(const float*, const float*, float*, float*,   \
                                               float);                                       \
  template void ovks_crFFT_scale_32f<O, true>(const float*, const float*, float*, float*, float);
OVK_SPLIT_SMALL(0)
OVK_SPLIT_SMALL(1)
OVK_SPLIT_SMALL(2)
OVK_SPLIT_SMALL(3)
OVK_SPLIT_SMALL(4)
OVK_SPLIT_SMALL(5)
OVK_SPLIT_SMALL(6)
OVK_SPLIT_SMALL(7)
#undef OVK_SPLIT_SMALL

}  // namespace ovk::fft_split
