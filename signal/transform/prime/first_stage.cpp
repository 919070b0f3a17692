// First-stage kernels of the complex prime-factor DFT: the butterflies of the
// dedicated lengths with their fixed operation order, the frame that walks
// the index table, and the generic kernel over the direct table's matrix.
#include <hwy/highway.h>

#include <cmath>
#include <type_traits>

#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/prime/prime.h"
#include "signal/transform/radix/radix.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Component arithmetic of the butterflies on one value (S = T) or on one
// vector of values (S = hn::Vec): the same operations, so a transform gives
// the same bits in every lane and on every path.
template <class T, class S>
struct Ops;
template <class T>
struct Ops<T, T> {
  static T add(T a, T b) { return a + b; }
  static T sub(T a, T b) { return a - b; }
  static T mul(T c, T a) { return c * a; }
  static T fma(T c, T a, T b) { return std::fma(c, a, b); }
  static T neg(T a) { return -a; }
};
template <class T>
struct Ops<T, hn::Vec<hn::ScalableTag<T>>> {
  using V = hn::Vec<hn::ScalableTag<T>>;
  static V add(V a, V b) { return hn::Add(a, b); }
  static V sub(V a, V b) { return hn::Sub(a, b); }
  static V mul(T c, V a) { return hn::Mul(hn::Set(hn::ScalableTag<T>(), c), a); }
  static V fma(T c, V a, V b) { return hn::MulAdd(hn::Set(hn::ScalableTag<T>(), c), a, b); }
  static V neg(V a) { return hn::Neg(a); }
};

template <class T, class S>
struct C {
  S re, im;
  using O = Ops<T, S>;
  friend C operator+(C a, C b) { return {O::add(a.re, b.re), O::add(a.im, b.im)}; }
  friend C operator-(C a, C b) { return {O::sub(a.re, b.re), O::sub(a.im, b.im)}; }
};
template <class T, class S>
inline C<T, S> add(C<T, S> a, C<T, S> b) { return a + b; }
template <class T, class S>
inline C<T, S> sub(C<T, S> a, C<T, S> b) { return a - b; }
template <class T, class S>
inline C<T, S> mul(T c, C<T, S> a) { return {Ops<T, S>::mul(c, a.re), Ops<T, S>::mul(c, a.im)}; }
// c*a + b per component with one rounding.
template <class T, class S>
inline C<T, S> fma(T c, C<T, S> a, C<T, S> b) {
  return {Ops<T, S>::fma(c, a.re, b.re), Ops<T, S>::fma(c, a.im, b.im)};
}
template <class T, class S>
inline C<T, S> neg(C<T, S> a) { return {Ops<T, S>::neg(a.re), Ops<T, S>::neg(a.im)}; }
// i*a and -i*a, exact.
template <class T, class S>
inline C<T, S> mulI(C<T, S> a) { return {Ops<T, S>::neg(a.im), a.re}; }
template <class T, class S>
inline C<T, S> mulNegI(C<T, S> a) { return {a.im, Ops<T, S>::neg(a.re)}; }

template <class T, int P, bool kInv>
struct Butterfly;
template <class T, class S>
inline C<T, S> zero() {
  if constexpr (std::is_same_v<S, T>) return {T(0), T(0)};
  else return {hn::Zero(hn::ScalableTag<T>()), hn::Zero(hn::ScalableTag<T>())};
}


// Length 3, single precision: u = x0 - t1/2 fused, v = i*(c3b*t2).
template <bool kInv>
struct Butterfly<float, 3, kInv> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    constexpr float c3a = -0.5f, c3b = -0.866025403784438646763723170752936183f;
    const C<float, S> t1 = add(x[1], x[2]), t2 = sub(x[1], x[2]);
    y[0] = add(x[0], t1);
    const C<float, S> u = fma(c3a, t1, x[0]);
    const C<float, S> v = mulI(mul(c3b, t2));
    y[kInv ? 2 : 1] = add(u, v);
    y[kInv ? 1 : 2] = sub(u, v);
  }
};

// Length 5, single precision.
template <bool kInv>
struct Butterfly<float, 5, kInv> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    constexpr float c51 = 0.309016994374947424102293417182819059f;
    constexpr float c52 = 0.809016994374947424102293417182819059f;
    constexpr float s51 = 0.951056516295153572116439333379382143f;
    constexpr float ns52 = -0.587785252292473129168705954639072769f;
    const C<float, S> s14 = add(x[1], x[4]), d14 = sub(x[1], x[4]);
    const C<float, S> s23 = add(x[2], x[3]), d23 = sub(x[2], x[3]);
    const C<float, S> R1 = add(x[0], fma(c51, s14, neg(mul(c52, s23))));
    const C<float, S> R2 = add(x[0], fma(c51, s23, neg(mul(c52, s14))));
    y[0] = add(x[0], add(s23, s14));
    const C<float, S> nP = fma(ns52, d23, neg(mul(s51, d14)));
    const C<float, S> Pv = sub(zero<float, S>(), nP);
    const C<float, S> nQ = fma(ns52, d14, mul(s51, d23));
    const C<float, S> Qv = sub(zero<float, S>(), nQ);
    const C<float, S> mP = {Pv.im, nP.re}, mQ = {Qv.im, nQ.re};
    if (kInv) {
      y[1] = sub(R1, mP), y[4] = add(R1, mP), y[2] = sub(R2, mQ), y[3] = add(R2, mQ);
    } else {
      y[1] = add(R1, mP), y[4] = sub(R1, mP), y[2] = add(R2, mQ), y[3] = sub(R2, mQ);
    }
  }
};

// Length 8, single precision (forward order; the inverse takes the outputs
// of the forward butterfly in reversed frequency order, which is the
// positive-exponent transform exactly).
template <bool kInv>
struct Butterfly<float, 8, kInv> {
  // b + sign*i*a formed as one fused step with multiplier 1.
  template <class S>
  static C<float, S> plusI(C<float, S> b, C<float, S> a) {
    using O = Ops<float, S>;
    return {O::fma(1.0f, O::neg(a.im), b.re), O::fma(1.0f, a.re, b.im)};
  }
  template <class S>
  static C<float, S> minusI(C<float, S> b, C<float, S> a) {
    using O = Ops<float, S>;
    return {O::fma(1.0f, a.im, b.re), O::fma(1.0f, O::neg(a.re), b.im)};
  }
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* out) {
    constexpr float c8 = 0.707106781186547524400844362104849039f;
    C<float, S> y[8];
    const C<float, S> a = add(x[0], x[4]), b = sub(x[0], x[4]), d = add(x[2], x[6]),
                   e = sub(x[2], x[6]), f = add(x[1], x[5]), g = sub(x[1], x[5]),
                   h = add(x[3], x[7]), k = sub(x[7], x[3]);
    const C<float, S> w1 = add(g, k), w2 = sub(k, g);
    const C<float, S> B = fma(c8, w1, b), F = fma(-c8, w1, b);
    const C<float, S> A = fma(-c8, w2, e), E = fma(c8, w2, e);
    const C<float, S> ad = add(a, d), fh = add(f, h);
    y[0] = add(ad, fh);
    y[4] = sub(ad, fh);
    const C<float, S> Cc = sub(h, f), D = sub(a, d);
    y[2] = plusI(D, Cc);
    y[6] = minusI(D, Cc);
    y[1] = minusI(B, A);
    y[7] = plusI(B, A);
    y[3] = plusI(F, E);
    y[5] = minusI(F, E);
    for (int r = 0; r < 8; ++r) out[r] = y[kInv ? (8 - r) & 7 : r];
  }
};

// Lengths 3, 5 and 7, double precision: y_k = A_k -+ i*S_k.
template <bool kInv>
struct Butterfly<double, 3, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    constexpr double s = 0.8660254037844386;
    const C<double, S> t1 = add(x[1], x[2]), u1 = sub(x[1], x[2]);
    y[0] = add(t1, x[0]);
    const C<double, S> A = fma(-0.5, t1, x[0]);
    const C<double, S> Sk = mul(s, u1);
    y[kInv ? 2 : 1] = add(A, mulNegI(Sk));
    y[kInv ? 1 : 2] = add(A, mulI(Sk));
  }
};

template <bool kInv>
struct Butterfly<double, 5, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    constexpr double c1 = 0.30901699437494745, s1 = 0.9510565162951535;
    constexpr double nc2 = 0.8090169943749475, ns2 = -0.5877852522924731;
    const C<double, S> t1 = add(x[1], x[4]), u1 = sub(x[1], x[4]);
    const C<double, S> t2 = add(x[2], x[3]), u2 = sub(x[2], x[3]);
    y[0] = add(add(t2, t1), x[0]);
    const C<double, S> A1 = add(x[0], fma(c1, t1, neg(mul(nc2, t2))));
    const C<double, S> A2 = add(x[0], fma(c1, t2, neg(mul(nc2, t1))));
    const C<double, S> S1 = fma(s1, u1, neg(mul(ns2, u2)));
    const C<double, S> S2 = neg(fma(ns2, u1, mul(s1, u2)));
    y[kInv ? 4 : 1] = add(A1, mulNegI(S1));
    y[kInv ? 1 : 4] = add(A1, mulI(S1));
    y[kInv ? 3 : 2] = add(A2, mulNegI(S2));
    y[kInv ? 2 : 3] = add(A2, mulI(S2));
  }
};

template <bool kInv>
struct Butterfly<double, 7, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    constexpr double g1 = 0.35689586789220945, g2 = 0.6920214716300959,
                     g3 = 0.9009688679024191;
    constexpr double h1 = 0.5549581320873712, h2 = 0.8019377358048383,
                     h3 = 0.9749279121818236;
    C<double, S> t[4], u[4];
    for (int j = 1; j <= 3; ++j) t[j] = add(x[j], x[7 - j]), u[j] = sub(x[j], x[7 - j]);
    y[0] = add(x[0], add(t[1], add(t[2], t[3])));
    // per k: a, b, c; p, q, r with the signs of q and r (p is always +)
    static constexpr int kIdx[3][6] = {{3, 1, 2, 2, 1, 3}, {2, 3, 1, 1, 3, 2}, {1, 2, 3, 3, 2, 1}};
    static constexpr int kSq[3] = {1, -1, -1}, kSr[3] = {1, -1, 1};
    for (int kk = 0; kk < 3; ++kk) {
      const int* ix = kIdx[kk];
      const C<double, S> A =
          fma(-g3, fma(-g2, fma(-g1, t[ix[2]], t[ix[1]]), t[ix[0]]), x[0]);
      const C<double, S> uq = kSq[kk] > 0 ? u[ix[4]] : neg(u[ix[4]]);
      const C<double, S> ur = kSr[kk] > 0 ? u[ix[5]] : neg(u[ix[5]]);
      const C<double, S> Sk = mul(h3, fma(h2, fma(h1, ur, uq), u[ix[3]]));
      const int k = kk + 1;
      y[kInv ? 7 - k : k] = add(A, mulNegI(Sk));
      y[kInv ? k : 7 - k] = add(A, mulI(Sk));
    }
  }
};

}  // namespace

// One vector of transforms: lane l reads its P inputs from in rows (loaded
// whole from src when the lanes are consecutive elements, rows of `rowStep`
// elements apart) and writes its P outputs as one run at out(l).
template <class T, int P, bool kInv, class Out>
HWY_INLINE void vectorBlock(const Cplx<T>* contiguous, int64_t rowStep, const Cplx<T> (*in)[16],
                            int live, Out out) {
  using D = hn::ScalableTag<T>;
  using V = hn::Vec<D>;
  const D d;
  constexpr int kL = static_cast<int>(hn::MaxLanes(D()));
  C<T, V> x[P], y[P];
  for (int q = 0; q < P; ++q) {
    const T* at = contiguous ? &contiguous[q * rowStep].re : &in[q][0].re;
    hn::LoadInterleaved2(d, at, x[q].re, x[q].im);
  }
  Butterfly<T, P, kInv>::run(x, y);
  HWY_ALIGN Cplx<T> res[P][kL];
  for (int r = 0; r < P; ++r) hn::StoreInterleaved2(y[r].re, y[r].im, d, &res[r][0].re);
  for (int l = 0; l < live; ++l) {
    Cplx<T>* o = out(l);
    for (int r = 0; r < P; ++r) o[r] = res[r][l];
  }
}

// The index table is a permutation when count >= stride: lanes then run over
// consecutive input positions of one transform number i and the outputs go
// through the inverse table; otherwise the inputs of consecutive transforms
// (in output order) are gathered.
template <class T, int P, bool kInv>
void ownscDftPrimeN(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t m,
                    uint32_t count, const int32_t* index) {
  if (count == 0 || m == 0) return;
  using D = hn::ScalableTag<T>;
  constexpr int kL = static_cast<int>(hn::MaxLanes(D()));
  static_assert(kL <= 16, "stack rows");
  const int64_t step = int64_t(m) * stride;
  HWY_ALIGN Cplx<T> in[P][16];
  auto gatherTail = [&](const Cplx<T>* base, int live, int64_t laneStep) {
    for (int q = 0; q < P; ++q)
      for (int l = 0; l < kL; ++l) in[q][l] = l < live ? base[q * step + l * laneStep] : Cplx<T>{T(0), T(0)};
  };
  if (count >= stride && count == 1) {
    // one group: transform i reads src[i + q*m]
    for (uint32_t i0 = 0; i0 < m; i0 += kL) {
      const int live = m - i0 < uint32_t(kL) ? int(m - i0) : kL;
      const bool full = live == kL;
      if (!full) gatherTail(src + i0, live, 1);
      vectorBlock<T, P, kInv>(full ? src + i0 : nullptr, step, in, live,
                              [&](int l) { return dst + (int64_t(i0) + l) * P; });
    }
    return;
  }
  constexpr uint32_t kInvMax = 2048;  // breadth-first passes span at most 2000 values
  if (count >= stride && count <= kInvMax) {
    int32_t inv[kInvMax];
    for (uint32_t j = 0; j < count; ++j) inv[index[j]] = int32_t(j * m * P);
    for (uint32_t i = 0; i < m; ++i)
      for (uint32_t q0 = 0; q0 < count; q0 += kL) {
        const int live = count - q0 < uint32_t(kL) ? int(count - q0) : kL;
        const bool full = live == kL;
        const Cplx<T>* base = src + int64_t(i) * stride + q0;
        if (!full) gatherTail(base, live, 1);
        vectorBlock<T, P, kInv>(full ? base : nullptr, step, in, live,
                                [&](int l) { return dst + inv[q0 + l] + int64_t(i) * P; });
      }
    return;
  }
  // gathers: transforms t = j*m + i in output order
  const int64_t total = int64_t(count) * m;
  uint32_t j = 0, i = 0;
  for (int64_t t0 = 0; t0 < total; t0 += kL) {
    const int live = total - t0 < kL ? int(total - t0) : kL;
    for (int l = 0; l < kL; ++l) {
      if (l >= live) {
        for (int q = 0; q < P; ++q) in[q][l] = {T(0), T(0)};
        continue;
      }
      const Cplx<T>* p = src + index[j] + int64_t(i) * stride;
      for (int q = 0; q < P; ++q) in[q][l] = p[q * step];
      if (++i == m) i = 0, ++j;
    }
    vectorBlock<T, P, kInv>(nullptr, 0, in, live, [&](int l) { return dst + (t0 + l) * P; });
  }
}

// Two accumulators per output: A sums W*re(x), B sums W*im(x), fused.
template <class T, bool kInv>
void ownscDftPrime(const Cplx<T>* src, int stride, Cplx<T>* dst, int P, int m,
                   const void* table) {
  if (m <= 0) return;
  const Cplx<T>* W = engine::dirMatrix<T>(table, P);
  constexpr int kB = 16;
  for (int i = 0; i < m; ++i) {
    const Cplx<T>* x = src + int64_t(i) * stride;
    const int64_t step = int64_t(m) * stride;
    Cplx<T>* y = dst + int64_t(i) * P;
    for (int k0 = 0; k0 < P; k0 += kB) {
      const int nb = P - k0 < kB ? P - k0 : kB;
      T ar[kB] = {}, ai[kB] = {}, br[kB] = {}, bi[kB] = {};
      for (int s = 0; s < P; ++s) {
        const T xr = x[s * step].re, xi = x[s * step].im;
        const Cplx<T>* w = W + int64_t(s) * P + k0;
        for (int c = 0; c < nb; ++c) {
          ar[c] = std::fma(w[c].re, xr, ar[c]);
          ai[c] = std::fma(w[c].im, xr, ai[c]);
          br[c] = std::fma(w[c].re, xi, br[c]);
          bi[c] = std::fma(w[c].im, xi, bi[c]);
        }
      }
      for (int c = 0; c < nb; ++c) {
        if (kInv) y[k0 + c] = {ar[c] + bi[c], br[c] - ai[c]};
        else y[k0 + c] = {ar[c] - bi[c], ai[c] + br[c]};
      }
    }
  }
}

template <class T, bool kInv>
void ownscDftFact(const Cplx<T>* src, Cplx<T>* dst, int R, int m, const void* table,
                  const Cplx<T>* twiddle, Cplx<T>* scratch) {
  const Cplx<T>* root = engine::dirRoots<T>(table);
  for (int k = 0; k < m; ++k) {
    const Cplx<T>* w = twiddle + int64_t(k) * R;
    scratch[0] = src[k];
    for (int r = 1; r < R; ++r) {
      const Cplx<T> a = src[int64_t(r) * m + k], b = w[r];
      const T bi = kInv ? -b.im : b.im;
      scratch[r] = {a.re * b.re - a.im * bi, a.im * b.re + a.re * bi};
    }
    for (int q = 0; q < R; ++q) {
      T yr = scratch[0].re, yi = scratch[0].im;
      int at = 0;
      for (int r = 1; r < R; ++r) {
        at += q;
        if (at >= R) at -= R;
        const Cplx<T> a = scratch[r], c = root[at];
        const T ci = kInv ? -c.im : c.im;
        yr += a.re * c.re - a.im * ci;
        yi += a.im * c.re + a.re * ci;
      }
      dst[int64_t(q) * m + k] = {yr, yi};
    }
  }
}

// Kernels by length: the dedicated ones (3, 5 and 8 in single precision, 3,
// 5 and 7 in double precision), the radix butterflies for the other lengths
// of 4 to 16 that have one.
template <class T, bool kInv>
struct FirstKernels;
template <bool kInv>
struct FirstKernels<float, kInv> {
  static constexpr PrimeFirstFn<float> kTable[17] = {
      nullptr,
      nullptr,
      nullptr,
      ownscDftPrimeN<float, 3, kInv>,
      firstStageByRadix<4, float, kInv>,
      ownscDftPrimeN<float, 5, kInv>,
      firstStageByRadix<6, float, kInv>,
      firstStageByRadix<7, float, kInv>,
      ownscDftPrimeN<float, 8, kInv>,
      firstStageByRadix<9, float, kInv>,
      firstStageByRadix<10, float, kInv>,
      firstStageByRadix<11, float, kInv>,
      firstStageByRadix<12, float, kInv>,
      firstStageByRadix<13, float, kInv>,
      firstStageByRadix<14, float, kInv>,
      nullptr,
      firstStageByRadix<16, float, kInv>};
};
template <bool kInv>
struct FirstKernels<double, kInv> {
  static constexpr PrimeFirstFn<double> kTable[17] = {
      nullptr,
      nullptr,
      nullptr,
      ownscDftPrimeN<double, 3, kInv>,
      firstStageByRadix<4, double, kInv>,
      ownscDftPrimeN<double, 5, kInv>,
      firstStageByRadix<6, double, kInv>,
      ownscDftPrimeN<double, 7, kInv>,
      firstStageByRadix<8, double, kInv>,
      firstStageByRadix<9, double, kInv>,
      firstStageByRadix<10, double, kInv>,
      firstStageByRadix<11, double, kInv>,
      firstStageByRadix<12, double, kInv>,
      firstStageByRadix<13, double, kInv>,
      firstStageByRadix<14, double, kInv>,
      nullptr,
      firstStageByRadix<16, double, kInv>};
};

template <class T, bool kInv>
PrimeFirstFn<T> primeFirstKernel(int P) {
  return P >= 0 && P < 17 ? FirstKernels<T, kInv>::kTable[P] : nullptr;
}

#define OVK_PRIME(T, kInv)                                                                  \
  template void ownscDftPrime<T, kInv>(const Cplx<T>*, int, Cplx<T>*, int, int, const void*); \
  template void ownscDftFact<T, kInv>(const Cplx<T>*, Cplx<T>*, int, int, const void*,       \
                                      const Cplx<T>*, Cplx<T>*);                           \
  template PrimeFirstFn<T> primeFirstKernel<T, kInv>(int);
OVK_PRIME(float, false)
OVK_PRIME(float, true)
OVK_PRIME(double, false)
OVK_PRIME(double, true)
#undef OVK_PRIME
template void ownscDftPrimeN<float, 3, false>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 3, true>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 5, false>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 5, true>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 8, false>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<float, 8, true>(const Complex32f*, uint32_t, Complex32f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 3, false>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 3, true>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 5, false>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 5, true>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 7, false>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);
template void ownscDftPrimeN<double, 7, true>(const Complex64f*, uint32_t, Complex64f*, uint32_t, uint32_t, const int32_t*);

}  // namespace ovk
