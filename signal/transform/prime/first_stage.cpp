// First-stage kernels of the complex prime-factor DFT: the butterflies of the
// dedicated lengths with their fixed operation order, the frame that walks
// the index table, and the generic kernel over the direct table's matrix.
#include <hwy/cache_control.h>
#include <hwy/highway.h>
#include <immintrin.h>

#include <cmath>
#include <cstring>
#include <type_traits>

#include "signal/frame/element_at.h"
#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/prime/prime.h"
#include "signal/transform/radix/butterfly3.h"
#include "signal/transform/radix/butterfly4.h"
#include "signal/transform/radix/butterfly5.h"
#include "signal/transform/radix/butterfly9.h"
#include "signal/transform/radix/radix.h"

namespace ovk {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
// Vectors of at most 256 bits, as the radix stages: the run stores and the
// block-wise splits are written for that width (an AVX-512 build runs the
// same code on its 32 registers).
template <class T>
using Tag = hn::CappedTag<T, 32 / sizeof(T)>;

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
struct Ops<T, hn::Vec<Tag<T>>> {
  using V = hn::Vec<Tag<T>>;
  static V add(V a, V b) { return hn::Add(a, b); }
  static V sub(V a, V b) { return hn::Sub(a, b); }
  static V mul(T c, V a) { return hn::Mul(hn::Set(Tag<T>(), c), a); }
  static V fma(T c, V a, V b) { return hn::MulAdd(hn::Set(Tag<T>(), c), a, b); }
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

// Interleaved values: one vector holds {re, im} of consecutive transforms
// (two in double precision). Every component operation of the butterflies is
// the same on both parts, so it is one vector operation on this layout, and
// i*a and -i*a are the parts exchanged with one sign flipped: a butterfly
// gives the bits of its split form in every lane.
template <class T>
struct Ilv {};
template <class T>
struct C<T, Ilv<T>> {
  using V = hn::Vec<Tag<T>>;
  V v;
  friend C operator+(C a, C b) { return {hn::Add(a.v, b.v)}; }
  friend C operator-(C a, C b) { return {hn::Sub(a.v, b.v)}; }
};
template <class T>
inline C<T, Ilv<T>> mul(T c, C<T, Ilv<T>> a) { return {hn::Mul(hn::Set(Tag<T>(), c), a.v)}; }
template <class T>
inline C<T, Ilv<T>> fma(T c, C<T, Ilv<T>> a, C<T, Ilv<T>> b) {
  return {hn::MulAdd(hn::Set(Tag<T>(), c), a.v, b.v)};
}
template <class T>
inline C<T, Ilv<T>> neg(C<T, Ilv<T>> a) { return {hn::Neg(a.v)}; }
template <class T>
inline C<T, Ilv<T>> mulI(C<T, Ilv<T>> a) {
  const Tag<T> d;
  return {hn::Xor(hn::Reverse2(d, a.v), hn::OddEven(hn::Zero(d), hn::Set(d, T(-0.0))))};
}
template <class T>
inline C<T, Ilv<T>> mulNegI(C<T, Ilv<T>> a) {
  const Tag<T> d;
  return {hn::Xor(hn::Reverse2(d, a.v), hn::OddEven(hn::Set(d, T(-0.0)), hn::Zero(d)))};
}

// i*a with the new real part formed as 0 - a.im (not negated: +0 stays +0).
template <class T, class S>
inline C<T, S> mulIFromZero(C<T, S> a) {
  if constexpr (std::is_same_v<S, T>) return {T(0) - a.im, a.re};
  else return {hn::Sub(hn::Zero(Tag<T>()), a.im), a.re};
}
template <class T>
inline C<T, Ilv<T>> mulIFromZero(C<T, Ilv<T>> a) {
  const Tag<T> d;
  const hn::Vec<Tag<T>> s = hn::Reverse2(d, a.v);
  return {hn::OddEven(s, hn::Sub(hn::Zero(d), s))};
}

template <class T, int P, bool kInv>
struct Butterfly;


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
    const C<float, S> nQ = fma(ns52, d14, mul(s51, d23));
    const C<float, S> mP = mulIFromZero(nP), mQ = mulIFromZero(nQ);
    if (kInv) {
      y[1] = sub(R1, mP), y[4] = add(R1, mP), y[2] = sub(R2, mQ), y[3] = add(R2, mQ);
    } else {
      y[1] = add(R1, mP), y[4] = sub(R1, mP), y[2] = add(R2, mQ), y[3] = sub(R2, mQ);
    }
  }
};

// Length 8, single precision, forward (the inverse has its own butterfly
// below).
template <bool kInv>
struct Butterfly<float, 8, kInv> {
  // b + sign*i*a formed as one fused step with multiplier 1.
  template <class S>
  static C<float, S> plusI(C<float, S> b, C<float, S> a) { return fma(1.0f, mulI(a), b); }
  template <class S>
  static C<float, S> minusI(C<float, S> b, C<float, S> a) { return fma(1.0f, mulNegI(a), b); }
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
    for (int r = 0; r < 8; ++r) out[r] = y[r];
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

// P + i*Q and P - i*Q, and the same with the direction's sign.
template <class T, class S>
inline C<T, S> addI(C<T, S> p, C<T, S> q) { return add(p, mulI(q)); }
template <class T, class S>
inline C<T, S> subI(C<T, S> p, C<T, S> q) { return sub(p, mulI(q)); }
// The same on interleaved values.
template <class T>
inline C<T, Ilv<T>> addI(C<T, Ilv<T>> p, C<T, Ilv<T>> q) { return {radix::addI<T>(p.v, q.v)}; }
template <class T>
inline C<T, Ilv<T>> subI(C<T, Ilv<T>> p, C<T, Ilv<T>> q) { return {radix::subI<T>(p.v, q.v)}; }

// Length 12, single precision: 3 x 4 by the prime-factor map, the sqrt(3)/2
// of the 3-point outputs applied after the first radix-2 level; the inverse
// turns every i into -i.
template <bool kInv>
struct Butterfly<float, 12, kInv> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float h = 0.866025388f;
    auto pI = [](Cs p, Cs q) { return kInv ? subI(p, q) : addI(p, q); };
    auto mI = [](Cs p, Cs q) { return kInv ? addI(p, q) : subI(p, q); };
    Cs Sb[4], Rb[4], Db[4];
    for (int b = 0; b < 4; ++b) {
      const Cs p = x[3 * b], q = x[(3 * b + 4) % 12], t = x[(3 * b + 8) % 12];
      const Cs qt = add(q, t);
      Sb[b] = add(p, qt);
      Rb[b] = fma(-0.5f, qt, p);
      Db[b] = sub(t, q);
    }
    const Cs s02 = add(Sb[0], Sb[2]), s13 = add(Sb[1], Sb[3]), d02 = sub(Sb[0], Sb[2]), d13 = sub(Sb[1], Sb[3]);
    y[0] = add(s02, s13);
    y[6] = sub(s02, s13);
    y[3] = pI(d02, d13);
    y[9] = mI(d02, d13);
    const Cs E = add(Rb[0], Rb[2]), F = add(Rb[1], Rb[3]), T = add(Db[0], Db[2]), U = add(Db[1], Db[3]);
    const Cs EpF = add(E, F), EmF = sub(E, F), hTpU = mul(h, add(T, U)), hTmU = mul(h, sub(T, U));
    y[4] = pI(EpF, hTpU);
    y[8] = mI(EpF, hTpU);
    y[10] = pI(EmF, hTmU);
    y[2] = mI(EmF, hTmU);
    const Cs G = sub(Rb[0], Rb[2]), H = sub(Rb[1], Rb[3]), V = sub(Db[0], Db[2]), W = sub(Db[1], Db[3]);
    const Cs A1 = fma(h, W, G), A2 = fma(-h, W, G), B1 = fma(-h, V, H), B2 = fma(h, V, H);
    y[1] = mI(A1, B1);
    y[11] = pI(A1, B1);
    y[7] = pI(A2, B2);
    y[5] = mI(A2, B2);
  }
};

// Length 9, single precision, inverse: 3 x 3 by decimation in time, the
// inner twiddles and sqrt(3)/2 folded into fused chains.
template <>
struct Butterfly<float, 9, true> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float h = 0.866025388f;
    constexpr float k1 = -0.439692616f, k2 = 0.203604862f, k3 = -0.152703643f, k4 = -0.586256802f;
    constexpr float k5 = -0.726681590f, k6 = 0.968908787f, k7 = -0.347296357f, k8 = -0.907603741f;
    constexpr float k9 = -0.420276612f, k10 = -0.826351821f, k11 = -0.939692616f, k12 = 0.879385233f;
    constexpr float k13 = 0.984807730f, k14 = 0.673648179f, k15 = 0.898197591f, k16 = 0.852868557f;
    constexpr float k17 = 0.666666687f;
    Cs Sg[3], R[3];
    for (int g = 0; g < 3; ++g) {
      const Cs sg = add(x[g + 3], x[g + 6]);
      Sg[g] = add(x[g], sg);
      R[g] = fma(-0.5f, sg, x[g]);
    }
    const Cs D0 = sub(x[3], x[6]), D1 = sub(x[4], x[7]), D2 = sub(x[8], x[5]);
    const Cs s12 = add(Sg[1], Sg[2]);
    y[0] = add(Sg[0], s12);
    const Cs u = fma(-0.5f, s12, Sg[0]), v = mul(h, sub(Sg[1], Sg[2]));
    y[3] = addI(u, v);
    y[6] = subI(u, v);
    const Cs A = fma(k2, R[2], D2);
    const Cs B = fma(k8, fma(k7, fma(k4, R[1], D2), D1), R[2]);
    const Cs Cc = fma(k10, fma(k9, fma(k1, D1, R[2]), D2), R[1]);
    const Cs E = fma(k3, D2, R[2]), F = fma(k6, R[1], D1), G = fma(k5, D1, R[1]);
    const Cs P2 = fma(k11, B, R[0]), Q2 = mul(k13, fma(-k12, D0, Cc));
    y[2] = addI(P2, Q2);
    y[7] = subI(P2, Q2);
    const Cs J = fma(k15, G, A), L = fma(k14, F, E);
    const Cs P1 = fma(k16, J, R[0]), Q1 = mul(k13, fma(k12, D0, L));
    y[1] = addI(P1, Q1);
    y[8] = subI(P1, Q1);
    const Cs P4 = fma(k16, fma(-0.5f, J, fma(-k14, F, E)), R[0]);
    const Cs M = fma(k17, L, fma(-k15, G, A));
    const Cs Q4 = mul(h, fma(-k16, M, D0));
    y[4] = addI(P4, Q4);
    y[5] = subI(P4, Q4);
  }
};

// Length 13, single precision, both directions: the indices as the
// multiplicative group modulo 13 (pairs of inverse indices, class sums,
// three-point combinations), a cosine network and a sine network of fused
// steps, the sine values scaled at the end. The forward kernel flips only
// the sign of the twelve sine terms, so its output r is the inverse output
// 13 - r bit for bit.
template <bool kInv>
struct Butterfly<float, 13, kInv> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float HALF = 0.5f, K0 = 0.866025388f, K1 = 0.301479250f, K2 = -0.226109445f;
    constexpr float K3 = 0.686558366f, K4 = -0.514918804f, K5 = 0.769338846f, K6 = 0.302775651f;
    constexpr float K7 = 0.0386329554f, K8 = 0.612264633f, K9 = 0.853479981f, K10 = 0.957805991f;
    constexpr float K11 = 0.522026360f, K12 = -0.859542549f, K13 = 0.581704795f, K14 = -0.0833333358f;
    constexpr float K15 = 0.503537059f, K16 = -0.251768529f, K17 = 0.300462604f, K18 = 0.516520798f;
    constexpr float K19 = 0.904176235f, K20 = 0.600477278f, K21 = 0.575140715f;
    // a + i*Z in the inverse, a - i*Z in the forward, and the reverse
    auto pI = [](Cs a, Cs z) { return kInv ? addI(a, z) : subI(a, z); };
    auto mI = [](Cs a, Cs z) { return kInv ? subI(a, z) : addI(a, z); };
    const Cs P3 = add(x[3], x[9]), M3 = sub(x[9], x[3]), P4 = add(x[4], x[10]), M4 = sub(x[10], x[4]);
    const Cs P5 = add(x[5], x[8]), M5 = sub(x[8], x[5]), P2 = add(x[2], x[7]), M2 = sub(x[7], x[2]);
    const Cs P6 = add(x[6], x[11]), M6 = sub(x[11], x[6]);
    const Cs G1 = add(x[1], P3), H1 = fma(-HALF, P3, x[1]);
    const Cs G4 = add(P4, x[12]), H4 = fma(HALF, P4, neg(x[12]));
    const Cs G2 = add(P2, P6), D2 = sub(P6, P2), F2 = add(M2, M6), E2 = sub(M6, M2);
    const Cs F3 = add(M3, M4), E3 = sub(M4, M3);
    const Cs G5 = add(P5, G2), J5 = fma(-HALF, G2, P5), T5 = add(M5, F2), H5 = fma(-HALF, F2, M5);
    const Cs S1 = add(G1, G4), Q1 = sub(G1, G4), A0 = add(S1, G5), B0 = sub(S1, G5);
    const Cs V1 = sub(H1, H4), V2 = add(H1, H4), V3 = add(V1, J5), V4 = sub(V1, J5);
    const Cs W1 = add(E3, E2), W2 = sub(E3, E2);
    const Cs U1 = fma(K0, F3, H5), U2 = fma(-K0, F3, H5), U3 = fma(K0, D2, V2), U4 = fma(-K0, D2, V2);
    y[0] = add(x[0], A0);
    const Cs R1 = fma(K1, V3, W1), R2 = fma(K2, W1, V3), R3 = fma(K3, V4, W2), R4 = fma(K4, W2, V4);
    const Cs R5 = fma(K5, R3, R2), R6 = fma(-K5, R3, R2);
    const Cs C1 = fma(K12, R4, B0), C2 = fma(K13, B0, R4), C3 = fma(K14, A0, x[0]);
    const Cs C4 = fma(K15, R1, C3), C5 = fma(K16, R1, C3);
    const Cs C6 = fma(K17, C1, C5), C7 = fma(-K17, C1, C5), C8 = fma(-K18, C2, C4), C9 = fma(K18, C2, C4);
    const Cs C10 = fma(K15, R5, C7), C11 = fma(-K15, R5, C7), C12 = fma(K15, R6, C6), C13 = fma(-K15, R6, C6);
    const Cs N1 = fma(K6, T5, Q1), N2 = fma(-K6, Q1, T5), N3 = fma(K7, U3, U1), N4 = fma(-K7, U1, U3);
    const Cs N5 = fma(-K8, U2, U4), N6 = fma(K8, U4, U2), N7 = fma(-K9, N6, N3), N8 = fma(K9, N6, N3);
    const Cs N9 = fma(K10, N2, N7), N10 = fma(-K11, N7, N2), N11 = fma(-K9, N5, N4), N12 = fma(K9, N5, N4);
    const Cs N13 = fma(-K11, N11, N1), N14 = fma(K10, N1, N11);
    const Cs N15 = fma(-K19, N8, N13), N16 = fma(K19, N8, N13), N17 = fma(K19, N12, N10), N18 = fma(-K19, N12, N10);
    const Cs Z1 = mul(K20, N9), Z5 = mul(K20, N14), Z2 = mul(K21, N16), Z6 = mul(K21, N15);
    const Cs Z3 = mul(K21, N18), Z4 = mul(K21, N17);
    y[1] = mI(C9, Z1);
    y[12] = pI(C9, Z1);
    y[2] = pI(C10, Z2);
    y[11] = mI(C10, Z2);
    y[3] = mI(C12, Z3);
    y[10] = pI(C12, Z3);
    y[4] = pI(C13, Z4);
    y[9] = mI(C13, Z4);
    y[5] = pI(C8, Z5);
    y[8] = mI(C8, Z5);
    y[6] = pI(C11, Z6);
    y[7] = mI(C11, Z6);
  }
};

// Length 6, single precision: 2 x 3 by the prime-factor map, three 2-point
// butterflies (the middle difference reversed), 3-point steps on the sums
// (outputs 0, 2, 4) and on the differences (outputs 3, 5, 1); the inverse
// reverses the 3-point differences only.
template <bool kInv>
struct Butterfly<float, 6, kInv> {
  template <class S>
  static void step3(C<float, S> z0, C<float, S> z1, C<float, S> z2, C<float, S>* Z0, C<float, S>* Z1,
                    C<float, S>* Z2) {
    constexpr float Sn = 0.866025388f;
    const C<float, S> u = add(z1, z2), d = kInv ? sub(z2, z1) : sub(z1, z2);
    *Z0 = add(z0, u);
    const C<float, S> t = fma(-0.5f, u, z0), w = mul(Sn, d);
    *Z1 = subI(t, w);
    *Z2 = addI(t, w);
  }
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    const C<float, S> a0 = add(x[0], x[3]), b0 = sub(x[0], x[3]);
    const C<float, S> a1 = add(x[1], x[4]), b1 = sub(x[4], x[1]);
    const C<float, S> a2 = add(x[2], x[5]), b2 = sub(x[2], x[5]);
    step3(a0, a1, a2, &y[0], &y[2], &y[4]);
    step3(b0, b1, b2, &y[3], &y[5], &y[1]);
  }
};

// Length 7, single precision: symmetric pairs, cosine chains of three fused
// steps, sine chains of two, the sine values scaled by sin(4*pi/7); the
// inverse reverses the pair differences only.
template <bool kInv>
struct Butterfly<float, 7, kInv> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float C1 = 0.356895864f, C2 = 0.692021489f, C3 = 0.900968850f;
    constexpr float S1 = 0.554958105f, S2 = 0.801937759f, S3 = 0.974927902f;
    const Cs a1 = add(x[1], x[6]), a2 = add(x[2], x[5]), a3 = add(x[3], x[4]);
    const Cs b1 = kInv ? sub(x[1], x[6]) : sub(x[6], x[1]);
    const Cs b2 = kInv ? sub(x[2], x[5]) : sub(x[5], x[2]);
    const Cs b3 = kInv ? sub(x[3], x[4]) : sub(x[4], x[3]);
    y[0] = add(x[0], add(a1, add(a3, a2)));
    const Cs p1 = fma(-C3, fma(-C2, fma(-C1, a2, a1), a3), x[0]);
    const Cs p2 = fma(-C3, fma(-C2, fma(-C1, a1, a3), a2), x[0]);
    const Cs p3 = fma(-C3, fma(-C2, fma(-C1, a3, a2), a1), x[0]);
    const Cs t1 = mul(S3, fma(S2, fma(S1, b3, b1), b2));
    const Cs t2 = mul(S3, fma(-S2, fma(S1, b2, b3), b1));
    const Cs t3 = mul(S3, fma(-S2, fma(-S1, b1, b2), b3));
    y[1] = addI(p1, t1);
    y[6] = subI(p1, t1);
    y[2] = addI(p2, t2);
    y[5] = subI(p2, t2);
    y[3] = addI(p3, t3);
    y[4] = subI(p3, t3);
  }
};

// Length 8, single precision, inverse: a radix-2 step (the last difference
// reversed), the even outputs through a 4-point step, the odd ones with
// sqrt(1/2) entering through four fused steps.
template <>
struct Butterfly<float, 8, true> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float c = 0.707106769f;
    const Cs a0 = add(x[0], x[4]), b0 = sub(x[0], x[4]), a1 = add(x[1], x[5]), b1 = sub(x[1], x[5]);
    const Cs a2 = add(x[2], x[6]), b2 = sub(x[2], x[6]), a3 = add(x[3], x[7]), b3 = sub(x[7], x[3]);
    const Cs p = sub(b1, b3), q = add(b1, b3);
    const Cs e1 = fma(c, q, b0), e2 = fma(-c, q, b0), f1 = fma(-c, p, b2), f2 = fma(c, p, b2);
    const Cs g0 = add(a0, a2), g1 = sub(a0, a2), h0 = add(a1, a3), h1 = sub(a1, a3);
    y[0] = add(g0, h0);
    y[1] = addI(e1, f2);
    y[2] = addI(g1, h1);
    y[3] = subI(e2, f1);
    y[4] = sub(g0, h0);
    y[5] = addI(e2, f1);
    y[6] = subI(g1, h1);
    y[7] = subI(e1, f2);
  }
};

// Length 9, single precision, forward: 3-point column steps (the middle
// difference reversed), a 3-point step on the column sums (outputs 0, 3,
// 6) and fused chains over the residues and differences for the others.
template <>
struct Butterfly<float, 9, false> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float H = 0.5f, Sn = 0.866025388f, G = 0.666666687f;
    constexpr float k1 = -0.586256802f, k2 = -0.347296357f, k3 = -0.907603741f, k4 = -0.939692616f;
    constexpr float k5 = -0.439692616f, k6 = -0.420276612f, k7 = -0.826351821f, k8 = 0.879385233f;
    constexpr float k9 = 0.984807730f, k10 = 0.203604862f, k11 = -0.152703643f, k12 = -0.726681590f;
    constexpr float k13 = 0.968908787f, k14 = 0.898197591f, k15 = 0.673648179f, k16 = 0.852868557f;
    const Cs u0 = add(x[3], x[6]), d0 = sub(x[6], x[3]), u1 = add(x[4], x[7]), d1 = sub(x[4], x[7]);
    const Cs u2 = add(x[5], x[8]), d2 = sub(x[8], x[5]);
    const Cs S0 = add(x[0], u0), S1 = add(x[1], u1), S2 = add(x[2], u2);
    const Cs t0 = fma(-H, u0, x[0]), t1 = fma(-H, u1, x[1]), t2 = fma(-H, u2, x[2]);
    const Cs v = add(S1, S2), w = sub(S2, S1);
    y[0] = add(S0, v);
    const Cs z = fma(-H, v, S0), q = mul(Sn, w);
    const Cs A2 = fma(k4, fma(k3, fma(k2, fma(k1, t1, d2), d1), t2), t0);
    const Cs B2 = fma(k8, d0, fma(k7, fma(k6, fma(k5, d1, t2), d2), t1));
    const Cs r2 = mul(k9, B2);
    const Cs g1 = fma(k10, t2, d2), g2 = fma(k11, d2, t2), g3 = fma(k12, d1, t1), g4 = fma(k13, t1, d1);
    const Cs l1 = fma(k14, g3, g1), l2 = fma(-k14, g3, g1), l3 = fma(k15, g4, g2), l4 = fma(-k15, g4, g2);
    const Cs A1 = fma(k16, l1, t0), B1 = fma(-k8, d0, l3), l5 = fma(-H, l1, l4), l6 = fma(G, l3, l2);
    const Cs A4 = fma(k16, l5, t0), B4 = fma(k16, l6, d0);
    const Cs r1 = mul(k9, B1), r4 = mul(Sn, B4);
    y[1] = subI(A1, r1);
    y[2] = subI(A2, r2);
    y[3] = addI(z, q);
    y[4] = addI(A4, r4);
    y[5] = subI(A4, r4);
    y[6] = subI(z, q);
    y[7] = addI(A2, r2);
    y[8] = addI(A1, r1);
  }
};

// Length 14, single precision: 2 x 7 by the prime-factor map, then two
// 7-point transforms (sums to the even outputs, differences to the odd
// ones) with cosine chains and sine chains; the inverse reverses the six
// pair differences of the 7-point transforms only.
template <bool kInv>
struct Butterfly<float, 14, kInv> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float C1 = 0.623489797f, C2 = 0.222520933f, C3 = 0.900968850f;
    constexpr float S1 = 0.781831503f, S2 = 0.974927902f, S3 = 0.433883727f;
    Cs a[7], b[7];
    for (int k = 0; k < 7; ++k) {
      const int p = (2 * k) % 14, q = (2 * k + 7) % 14;
      a[k] = add(x[p], x[q]);
      b[k] = sub(x[p], x[q]);
    }
    const Cs g1 = add(a[1], a[6]), g2 = add(a[2], a[5]), g3 = add(a[3], a[4]);
    const Cs u1 = add(b[1], b[6]), u2 = add(b[2], b[5]), u3 = add(b[3], b[4]);
    Cs h1, h2, h3, d1, d2, d3;
    if constexpr (kInv) {
      h1 = sub(a[1], a[6]), h2 = sub(a[5], a[2]), h3 = sub(a[4], a[3]);
      d1 = sub(b[1], b[6]), d2 = sub(b[2], b[5]), d3 = sub(b[3], b[4]);
    } else {
      h1 = sub(a[6], a[1]), h2 = sub(a[2], a[5]), h3 = sub(a[3], a[4]);
      d1 = sub(b[6], b[1]), d2 = sub(b[5], b[2]), d3 = sub(b[4], b[3]);
    }
    y[0] = add(a[0], add(g1, add(g2, g3)));
    y[7] = add(b[0], add(u1, add(u2, u3)));
    auto cos3 = [](Cs z0, Cs z1, Cs z2, Cs z3, Cs* P1, Cs* P2, Cs* P3) {
      *P1 = fma(C1, z1, fma(-C3, z3, fma(-C2, z2, z0)));
      *P2 = fma(C1, z3, fma(-C3, z2, fma(-C2, z1, z0)));
      *P3 = fma(C1, z2, fma(-C2, z3, fma(-C3, z1, z0)));
    };
    Cs P1, P2, P3, R1, R2, R3;
    cos3(a[0], g1, g2, g3, &P1, &P2, &P3);
    cos3(b[0], u1, u2, u3, &R1, &R2, &R3);
    const Cs Q1 = fma(-S3, h3, fma(-S2, h2, mul(S1, h1)));
    const Cs Q2 = fma(S2, h1, fma(S3, h2, mul(S1, h3)));
    const Cs Q3 = fma(S3, h1, fma(-S2, h3, mul(S1, h2)));
    const Cs T1 = fma(S1, d1, fma(S2, d2, mul(S3, d3)));
    const Cs T2 = fma(-S1, d3, fma(-S3, d2, mul(S2, d1)));
    const Cs T3 = fma(S3, d1, fma(-S1, d2, mul(S2, d3)));
    y[1] = addI(R1, T1);
    y[13] = subI(R1, T1);
    y[2] = addI(P2, Q2);
    y[12] = subI(P2, Q2);
    y[3] = addI(R3, T3);
    y[11] = subI(R3, T3);
    y[4] = subI(P3, Q3);
    y[10] = addI(P3, Q3);
    y[5] = subI(R2, T2);
    y[9] = addI(R2, T2);
    y[6] = subI(P1, Q1);
    y[8] = addI(P1, Q1);
  }
};

// Length 16, single precision: a radix-2 step on the points eight apart,
// the even outputs by two more radix-2 steps, the odd outputs in conjugate
// pairs with cos(pi/8) applied last; the inverse exchanges every +i and -i.
template <bool kInv>
struct Butterfly<float, 16, kInv> {
  template <class S>
  static void run(const C<float, S>* x, C<float, S>* y) {
    using Cs = C<float, S>;
    constexpr float t8 = 0.414213568f, c4 = 0.707106769f, c8 = 0.923879504f;
    auto pI = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };
    auto mI = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };
    const Cs a0 = add(x[0], x[8]), b0 = sub(x[0], x[8]), a4 = add(x[4], x[12]), b4 = sub(x[4], x[12]);
    const Cs a2 = add(x[2], x[10]), b2 = sub(x[2], x[10]), a6 = add(x[6], x[14]), z6 = sub(x[14], x[6]);
    const Cs a1 = add(x[1], x[9]), b1 = sub(x[1], x[9]), a5 = add(x[5], x[13]), b5 = sub(x[5], x[13]);
    const Cs a3 = add(x[3], x[11]), z3 = sub(x[11], x[3]), a7 = add(x[7], x[15]), z7 = sub(x[15], x[7]);
    const Cs s04 = add(a0, a4), d04 = sub(a0, a4), s26 = add(a2, a6), d62 = sub(a6, a2);
    const Cs s15 = add(a1, a5), d15 = sub(a1, a5), s73 = add(a7, a3), d73 = sub(a7, a3);
    const Cs P0 = add(s04, s26), P1 = sub(s04, s26), Q0 = add(s15, s73), Q1 = sub(s73, s15);
    y[0] = add(P0, Q0);
    y[8] = sub(P0, Q0);
    y[4] = pI(P1, Q1);
    y[12] = mI(P1, Q1);
    const Cs e = add(d15, d73), f = sub(d73, d15);
    const Cs E1 = fma(c4, e, d04), E2 = fma(-c4, e, d04), F1 = fma(c4, f, d62), F2 = fma(-c4, f, d62);
    y[2] = pI(E1, F1);
    y[14] = mI(E1, F1);
    y[6] = mI(E2, F2);
    y[10] = pI(E2, F2);
    const Cs T1 = fma(t8, b1, b5), T2 = fma(-t8, b5, b1), T3 = fma(t8, z7, z3), T4 = fma(-t8, z3, z7);
    const Cs D1 = add(b2, z6), D2 = sub(z6, b2);
    const Cs G1 = fma(c4, D1, b0), G2 = fma(-c4, D1, b0), H1 = fma(c4, D2, b4), H2 = fma(-c4, D2, b4);
    const Cs M1 = add(T4, T2), M2 = sub(T4, T2), N1 = sub(T1, T3), N2 = add(T1, T3);
    const Cs A1 = fma(c8, M1, G1), A2 = fma(-c8, M1, G1), A3 = fma(c8, N2, G2), A4 = fma(-c8, N2, G2);
    const Cs B1 = fma(c8, N1, H2), B2 = fma(-c8, N1, H2), B3 = fma(c8, M2, H1), B4 = fma(-c8, M2, H1);
    y[1] = mI(A1, B1);
    y[15] = pI(A1, B1);
    y[7] = pI(A2, B2);
    y[9] = mI(A2, B2);
    y[3] = pI(A3, B3);
    y[13] = mI(A3, B3);
    y[5] = mI(A4, B4);
    y[11] = pI(A4, B4);
  }
};

// Length 11, double precision: symmetric pairs, cosine and sine chains over
// ratio constants (the sine chain of outputs 4 and 7 with its two innermost
// steps side by side); the inverse exchanges the output pairs and sums
// output 0 from the other end.
template <bool kInv>
struct Butterfly<double, 11, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    using Cs = C<double, S>;
    constexpr double C32 = -0.3425847256816375, C24 = -0.6343562706824245, C41 = -0.7784344533346518;
    constexpr double C15 = -0.8767688310025893, C5 = -0.9594929736144974, S51 = 0.5211085581132027;
    constexpr double S14 = 0.7153703234534297, S42 = 0.8308300260037729, S23 = 0.9189859472289947;
    constexpr double S3 = 0.9898214418809327, S54 = 0.3727855977717922;
    Cs t[6], d[6], nd[6];
    for (int k = 1; k <= 5; ++k) {
      t[k] = add(x[k], x[11 - k]);
      d[k] = sub(x[k], x[11 - k]);
      nd[k] = neg(d[k]);
    }
    if constexpr (kInv) y[0] = add(add(add(add(add(x[0], t[1]), t[2]), t[3]), t[4]), t[5]);
    else y[0] = add(add(add(add(add(t[5], t[4]), t[3]), t[2]), t[1]), x[0]);
    auto cosine = [&](Cs e1, Cs e2, Cs e3, Cs e4, Cs e5) {
      return fma(C5, fma(C15, fma(C41, fma(C24, fma(C32, e1, e2), e3), e4), e5), x[0]);
    };
    auto sine = [&](Cs f1, Cs f2, Cs f3, Cs f4, Cs f5) {
      return mul(S3, fma(S23, fma(S42, fma(S14, fma(S51, f1, f2), f3), f4), f5));
    };
    const Cs A[6] = {Cs{}, cosine(t[3], t[2], t[4], t[1], t[5]), cosine(t[4], t[1], t[2], t[5], t[3]),
                     cosine(t[1], t[3], t[5], t[4], t[2]), cosine(t[2], t[5], t[1], t[3], t[4]),
                     cosine(t[5], t[4], t[3], t[2], t[1])};
    const Cs Q4 = fma(S54, d[4], fma(S14, d[3], d[1]));
    const Cs V[6] = {Cs{}, sine(d[5], d[1], d[4], d[2], d[3]), sine(nd[3], nd[5], d[2], d[1], nd[4]),
                     sine(nd[2], d[4], d[5], nd[3], d[1]), mul(S3, fma(S23, fma(S42, Q4, nd[5]), nd[2])),
                     sine(d[1], nd[2], d[3], nd[4], d[5])};
    for (int r = 1; r <= 5; ++r) {
      y[r] = kInv ? addI(A[r], V[r]) : subI(A[r], V[r]);
      y[11 - r] = kInv ? subI(A[r], V[r]) : addI(A[r], V[r]);
    }
  }
};

// Length 13, double precision: the cosets of {1, 3, 9} in the group modulo
// 13, a network for the cosine parts and one for the scaled sine parts; the
// inverse exchanges the two combinations of every output pair.
template <bool kInv>
struct Butterfly<double, 13, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    using Cs = C<double, S>;
    constexpr double h = 0.86602540378443860;
    constexpr double K1 = 0.30147926004770986, K2 = -0.2261094450357824, K3 = 0.6865583707817543;
    constexpr double K4 = -0.5149187780863157, K5 = 0.7693388175729806, K6 = 0.3027756377319946;
    constexpr double K7 = 0.03863295464434817, K8 = 0.6122646503767566, K9 = 0.853480001859824;
    constexpr double K10 = 0.9578059925946651, K11 = 0.522026385161275, K12 = -0.8595425350987749;
    constexpr double K13 = 0.5817047785105157, K14 = -0.08333333333333333, K15 = 0.5035370328637666;
    constexpr double K16 = -0.2517685164318833, K17 = 0.3004626062886658, K18 = 0.5165207806234897;
    constexpr double K19 = 0.6004772719326653, K20 = 0.9041762219908482, K21 = 0.5751407294740031;
    const Cs a1 = add(x[5], x[8]), a2 = sub(x[8], x[5]), a3 = sub(x[10], x[4]), a4 = add(x[4], x[10]);
    const Cs a5 = add(a4, x[12]), a6 = fma(0.5, a4, neg(x[12])), a7 = add(x[3], x[9]), a8 = sub(x[9], x[3]);
    const Cs a9 = fma(-0.5, a7, x[1]), a10 = add(a7, x[1]), a11 = add(x[6], x[11]), a12 = sub(x[11], x[6]);
    const Cs a13 = add(x[2], x[7]), a14 = sub(x[7], x[2]), a15 = add(a13, a11), a16 = sub(a11, a13);
    const Cs a17 = sub(a12, a14), a18 = add(a14, a12), a19 = sub(a10, a5), a20 = add(a10, a5);
    const Cs a21 = fma(-0.5, a18, a2), a22 = add(a2, a18), a23 = fma(-0.5, a15, a1), a24 = add(a1, a15);
    const Cs a25 = add(a20, a24), a26 = sub(a20, a24), a27 = sub(a3, a8), a28 = add(a8, a3);
    const Cs a29 = fma(h, a28, a21), a30 = fma(-h, a28, a21), a31 = sub(a9, a6), a32 = add(a9, a6);
    const Cs a33 = add(a31, a23), a34 = sub(a31, a23), a35 = add(a27, a17), a36 = sub(a27, a17);
    const Cs a37 = fma(h, a16, a32), a38 = fma(-h, a16, a32);
    y[0] = add(a25, x[0]);
    const Cs b1 = fma(K1, a33, a35), b2 = fma(K2, a35, a33), b3 = fma(K3, a34, a36), b4 = fma(K4, a36, a34);
    const Cs b5 = fma(K5, b3, b2), b6 = fma(-K5, b3, b2), b7 = fma(K12, b4, a26), b8 = fma(K13, a26, b4);
    const Cs b9 = fma(K14, a25, x[0]), b10 = fma(K15, b1, b9), b11 = fma(K16, b1, b9);
    const Cs b12 = fma(K17, b7, b11), b13 = fma(-K17, b7, b11);
    const Cs A1 = fma(K18, b8, b10), A5 = fma(-K18, b8, b10), A2 = fma(K15, b5, b13), A6 = fma(-K15, b5, b13);
    const Cs A3 = fma(K15, b6, b12), A4 = fma(-K15, b6, b12);
    const Cs c1 = fma(K6, a22, a19), c2 = fma(-K6, a19, a22), c3 = fma(K7, a37, a29), c4 = fma(-K7, a29, a37);
    const Cs c5 = fma(-K8, a30, a38), c6 = fma(K8, a38, a30), c7 = fma(-K9, c6, c3), c8 = fma(K9, c6, c3);
    const Cs c9 = fma(K10, c2, c7), c10 = fma(-K11, c7, c2), c11 = fma(-K9, c5, c4), c12 = fma(K9, c5, c4);
    const Cs c13 = fma(-K11, c11, c1), c14 = fma(K10, c1, c11);
    const Cs c15 = fma(-K20, c8, c13), c16 = fma(K20, c8, c13), c17 = fma(K20, c12, c10), c18 = fma(-K20, c12, c10);
    // B = K*swap(c): the pair combinations A (-) B and A (+) B are A + i*(K*c)
    // and A - i*(K*c) written on the unswapped product
    const Cs B1 = mul(K19, c9), B5 = mul(K19, c14), B2 = mul(K21, c16), B6 = mul(K21, c15);
    const Cs B3 = mul(K21, c18), B4 = mul(K21, c17);
    auto minus = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };  // A (-) B
    auto plus = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };   // A (+) B
    y[1] = minus(A1, B1);
    y[12] = plus(A1, B1);
    y[2] = plus(A2, B2);
    y[11] = minus(A2, B2);
    y[3] = minus(A3, B3);
    y[10] = plus(A3, B3);
    y[4] = plus(A4, B4);
    y[9] = minus(A4, B4);
    y[5] = plus(A5, B5);
    y[8] = minus(A5, B5);
    y[6] = plus(A6, B6);
    y[7] = minus(A6, B6);
  }
};

// Lengths 6 and 12, double precision: Good-Thomas maps 2 x 3 and 3 x 4
// without inner twiddles; the inverse turns every i into -i.
template <bool kInv>
struct Butterfly<double, 6, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    using Cs = C<double, S>;
    constexpr double s = 0.86602540378443860;
    auto pI = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };
    auto mI = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };
    auto dft3 = [&](Cs p0, Cs p1, Cs p2, Cs* Y0, Cs* Y1, Cs* Y2) {
      const Cs u = add(p1, p2);
      *Y0 = add(p0, u);
      const Cs c = fma(-0.5, u, p0), w = mul(s, sub(p1, p2));
      *Y1 = mI(c, w);
      *Y2 = pI(c, w);
    };
    dft3(add(x[0], x[3]), add(x[2], x[5]), add(x[4], x[1]), &y[0], &y[4], &y[2]);
    dft3(sub(x[0], x[3]), sub(x[2], x[5]), sub(x[4], x[1]), &y[3], &y[1], &y[5]);
  }
};

template <bool kInv>
struct Butterfly<double, 12, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    using Cs = C<double, S>;
    constexpr double s = 0.86602540378443860;
    auto pI = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };
    auto mI = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };
    Cs A[4], B[4], Dq[4];
    for (int q = 0; q < 4; ++q) {
      const Cs p0 = x[3 * q], p1 = x[(3 * q + 4) % 12], p2 = x[(3 * q + 8) % 12];
      const Cs u = add(p1, p2);
      A[q] = add(p0, u);
      B[q] = fma(-0.5, u, p0);
      Dq[q] = sub(p1, p2);
    }
    const Cs a02 = add(A[0], A[2]), a13 = add(A[1], A[3]), m02 = sub(A[0], A[2]), m13 = sub(A[1], A[3]);
    y[0] = add(a02, a13);
    y[6] = sub(a02, a13);
    y[3] = pI(m02, m13);
    y[9] = mI(m02, m13);
    const Cs b02 = add(B[0], B[2]), b13 = add(B[1], B[3]), d02 = add(Dq[0], Dq[2]), d13 = add(Dq[1], Dq[3]);
    const Cs E = add(b02, b13), F = mul(s, add(d02, d13)), U = sub(b02, b13), V = mul(s, sub(d02, d13));
    y[4] = mI(E, F);
    y[8] = pI(E, F);
    y[10] = mI(U, V);
    y[2] = pI(U, V);
    const Cs bm02 = sub(B[0], B[2]), bm13 = sub(B[1], B[3]), dm02 = sub(Dq[0], Dq[2]), dm13 = sub(Dq[1], Dq[3]);
    const Cs P = fma(-s, dm13, bm02), Q = fma(s, dm02, bm13), R = fma(s, dm13, bm02), Sv = fma(-s, dm02, bm13);
    y[1] = mI(P, Q);
    y[11] = pI(P, Q);
    y[7] = pI(R, Sv);
    y[5] = mI(R, Sv);
  }
};

// Length 9, double precision: 3-point sums, half values and differences
// over the residues modulo 3, then factored chains whose constants hold the
// inner twiddles of the 3 x 3 split; the inverse turns every i into -i.
template <bool kInv>
struct Butterfly<double, 9, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    using Cs = C<double, S>;
    constexpr double h = 0.8660254037844386;
    constexpr double C1 = -0.4396926207859084, C2 = 0.2036048595548524, C3 = -0.1527036446661393;
    constexpr double C4 = -0.5862568277145445, C5 = -0.7266815969056775, C6 = 0.9689087958742366;
    constexpr double C7 = -0.34729635533386066, C8 = -0.9076037345479523, C9 = -0.42027662546120614;
    constexpr double C10 = -0.8263518223330697, C11 = -0.9396926207859084, C12 = 0.8793852415718167;
    constexpr double C13 = 0.984807753012208, C14 = 0.6736481776669303, C15 = 0.8981975702225737;
    constexpr double C16 = 0.8528685319524432, C17 = 0.6666666666666666;
    auto pI = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };
    auto mI = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };
    Cs A[3], B[3], Dr[3];
    for (int r = 0; r < 3; ++r) {
      const Cs u = add(x[r + 3], x[r + 6]);
      A[r] = add(x[r], u);
      B[r] = fma(-0.5, u, x[r]);
      Dr[r] = sub(x[r + 3], x[r + 6]);
    }
    const Cs a12 = add(A[1], A[2]);
    y[0] = add(A[0], a12);
    const Cs E = fma(-0.5, a12, A[0]), F = mul(h, sub(A[2], A[1]));
    y[3] = pI(E, F);
    y[6] = mI(E, F);
    const Cs in1 = fma(C5, Dr[1], B[1]), in2 = fma(C2, B[2], neg(Dr[2]));
    const Cs U = fma(C15, in1, in2), W = fma(-C15, in1, in2);
    const Cs v1 = fma(-C3, Dr[2], B[2]), v2 = fma(C6, B[1], Dr[1]);
    const Cs V = fma(C14, v2, v1);
    const Cs R1 = fma(C16, U, B[0]), I1 = mul(C13, fma(C12, Dr[0], V));
    const Cs R2 = fma(C11, fma(C8, fma(C7, fma(C4, B[1], neg(Dr[2])), Dr[1]), B[2]), B[0]);
    const Cs I2 = mul(C13, fma(-C12, Dr[0], fma(C10, fma(C9, fma(C1, Dr[1], B[2]), neg(Dr[2])), B[1])));
    const Cs R4 = fma(C16, fma(-0.5, U, fma(-C14, v2, v1)), B[0]);
    const Cs I4 = mul(h, fma(-C16, fma(C17, V, W), Dr[0]));
    y[1] = mI(R1, I1);
    y[8] = pI(R1, I1);
    y[2] = mI(R2, I2);
    y[7] = pI(R2, I2);
    y[4] = mI(R4, I4);
    y[5] = pI(R4, I4);
  }
};

// Length 14, double precision: 2 x 7 by the prime-factor map (pairs 8q,
// 8q + 7 mod 14), two 7-point transforms by symmetric pairs; the inverse
// turns every i into -i.
template <bool kInv>
struct Butterfly<double, 14, kInv> {
  template <class S>
  static void dft7(const C<double, S>* u, C<double, S>* Y) {
    using Cs = C<double, S>;
    constexpr double g1 = 0.6234898018587336, g2 = 0.22252093395631434, g3 = 0.900968867902419;
    constexpr double s1 = 0.7818314824680298, s2 = 0.9749279121818236, s3 = 0.43388373911755823;
    const Cs P1 = add(u[1], u[6]), P2 = add(u[2], u[5]), P3 = add(u[3], u[4]);
    const Cs Q1 = sub(u[1], u[6]), Q2 = sub(u[2], u[5]), Q3 = sub(u[3], u[4]);
    Y[0] = add(u[0], add(add(P1, P2), P3));
    const Cs R1 = fma(-g3, P3, fma(-g2, P2, fma(g1, P1, u[0])));
    const Cs R2 = fma(g1, P3, fma(-g3, P2, fma(-g2, P1, u[0])));
    const Cs R3 = fma(-g2, P3, fma(g1, P2, fma(-g3, P1, u[0])));
    const Cs I1 = fma(s3, Q3, fma(s2, Q2, mul(s1, Q1)));
    const Cs I2 = fma(-s1, Q3, fma(-s3, Q2, mul(s2, Q1)));
    const Cs I3 = fma(s2, Q3, fma(-s1, Q2, mul(s3, Q1)));
    auto pI = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };
    auto mI = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };
    Y[1] = mI(R1, I1);
    Y[6] = pI(R1, I1);
    Y[2] = mI(R2, I2);
    Y[5] = pI(R2, I2);
    Y[3] = mI(R3, I3);
    Y[4] = pI(R3, I3);
  }
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    C<double, S> Sq[7], Tq[7], YS[7], YT[7];
    for (int q = 0; q < 7; ++q) {
      const int a = (8 * q) % 14, b = (8 * q + 7) % 14;
      Sq[q] = add(x[a], x[b]);
      Tq[q] = sub(x[a], x[b]);
    }
    dft7(Sq, YS);
    dft7(Tq, YT);
    for (int j = 0; j < 7; ++j) y[2 * j] = YS[j];
    for (int k = 1; k < 14; k += 2) y[k] = YT[(4 * k) % 7];
  }
};

// Lengths 8 and 16, double precision: radix-2 splits by decimation in
// frequency with the odd half's twiddles folded into fused steps by
// sqrt(1/2), tan(pi/8) and cos(pi/8); no product is rounded on its own. The
// inverse exchanges +i and -i in every final combination.
template <bool kInv>
struct Dft8Double {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y, int step) {
    using Cs = C<double, S>;
    constexpr double SQH = 0.70710678118654757;
    auto pI = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };
    auto mI = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };
    const Cs p0 = add(x[0], x[4]), q0 = sub(x[0], x[4]), p1 = add(x[1], x[5]), q1 = sub(x[1], x[5]);
    const Cs p2 = add(x[2], x[6]), q2 = sub(x[2], x[6]), p3 = add(x[3], x[7]), q3 = sub(x[7], x[3]);
    const Cs u = add(q1, q3), v = sub(q3, q1);
    const Cs Rp = fma(SQH, u, q0), Rm = fma(-SQH, u, q0), Jp = fma(SQH, v, q2), Jm = fma(-SQH, v, q2);
    const Cs s02 = add(p0, p2), s13 = add(p1, p3), d02 = sub(p0, p2), d31 = sub(p3, p1);
    y[0 * step] = add(s02, s13);
    y[4 * step] = sub(s02, s13);
    y[2 * step] = pI(d02, d31);
    y[6 * step] = mI(d02, d31);
    y[1 * step] = mI(Rp, Jm);
    y[7 * step] = pI(Rp, Jm);
    y[3 * step] = pI(Rm, Jp);
    y[5 * step] = mI(Rm, Jp);
  }
};
template <bool kInv>
struct Butterfly<double, 8, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) { Dft8Double<kInv>::run(x, y, 1); }
};
template <bool kInv>
struct Butterfly<double, 16, kInv> {
  template <class S>
  static void run(const C<double, S>* x, C<double, S>* y) {
    using Cs = C<double, S>;
    constexpr double SQH = 0.70710678118654757, TAN8 = 0.41421356237309503, COS8 = 0.92387953251128674;
    auto pI = [](Cs a, Cs b) { return kInv ? subI(a, b) : addI(a, b); };
    auto mI = [](Cs a, Cs b) { return kInv ? addI(a, b) : subI(a, b); };
    Cs a[8], b[8];
    for (int r = 0; r < 8; ++r) a[r] = add(x[r], x[r + 8]), b[r] = sub(x[r], x[r + 8]);
    Dft8Double<kInv>::run(a, y, 2);
    const Cs d26 = sub(b[2], b[6]), s26 = add(b[2], b[6]);
    const Cs Pp = fma(SQH, d26, b[0]), Pm = fma(-SQH, d26, b[0]), Qp = fma(SQH, s26, b[4]), Qm = fma(-SQH, s26, b[4]);
    const Cs g1 = fma(-TAN8, b[5], b[1]), g3 = fma(TAN8, b[3], neg(b[7]));
    const Cs h1 = fma(TAN8, b[1], b[5]), h3 = fma(TAN8, b[7], b[3]);
    const Cs U = add(g1, g3), V = sub(g3, g1), W = add(h1, h3), Z = sub(h1, h3);
    const Cs Fp = fma(COS8, U, Pp), Fm = fma(-COS8, U, Pp), Gp = fma(COS8, W, Qp), Gm = fma(-COS8, W, Qp);
    const Cs Hp = fma(COS8, Z, Pm), Hm = fma(-COS8, Z, Pm), Kp = fma(COS8, V, Qm), Km = fma(-COS8, V, Qm);
    y[1] = mI(Fp, Gp);
    y[15] = pI(Fp, Gp);
    y[7] = pI(Fm, Gm);
    y[9] = mI(Fm, Gm);
    y[3] = pI(Hp, Kp);
    y[13] = mI(Hp, Kp);
    y[5] = mI(Hm, Km);
    y[11] = pI(Hm, Km);
  }
};

}  // namespace

// The P outputs of eight single-precision transforms (split vectors y[r],
// lane l written as the run out(l)[0..P-1]): each complex
// value moved as one 64-bit lane, four rows at a time through a 4 x 4
// transpose, so every lane stores its run in up to four-value pieces
// instead of one store a value.
template <int P, class Out>
HWY_INLINE void storeRuns8(const C<float, hn::Vec<Tag<float>>>* y, Out out) {
  using D = Tag<float>;
  using DD = hn::Repartition<double, D>;
  using VD = hn::Vec<DD>;
  const D d;
  const DD dd;
  const hn::Half<D> dh;
  const hn::Half<decltype(dh)> dq;
  // interleaving within 128-bit blocks: lo holds transforms 0, 1, 4, 5 and
  // hi 2, 3, 6, 7
  VD lo[(P + 3) / 4 * 4], hi[(P + 3) / 4 * 4];
  for (int r = 0; r < P; ++r) {
    lo[r] = hn::BitCast(dd, hn::InterleaveLower(d, y[r].re, y[r].im));
    hi[r] = hn::BitCast(dd, hn::InterleaveUpper(d, y[r].re, y[r].im));
  }
  for (int r = P; r < (P + 3) / 4 * 4; ++r) lo[r] = hi[r] = hn::Zero(dd);
  auto piece = [&](VD v, Cplx<float>* at, int values) {
    float* f = reinterpret_cast<float*>(at);
    const auto w = hn::BitCast(d, v);
    if (values == 4) {
      hn::StoreU(w, d, f);
    } else {
      const auto low = hn::LowerHalf(dh, w);
      if (values >= 2) hn::StoreU(low, dh, f);
      if (values == 2) return;
      const auto one = values == 1 ? hn::LowerHalf(dq, low) : hn::LowerHalf(dq, hn::UpperHalf(dh, w));
      hn::StoreU(one, dq, f + (values == 1 ? 0 : 4));
    }
  };
  auto quad = [&](const VD* a, int r0, int l0, int l1, int l2, int l3) {
    const int values = P - r0 < 4 ? P - r0 : 4;
    const VD t0 = hn::InterleaveLower(dd, a[0], a[1]), t1 = hn::InterleaveUpper(dd, a[0], a[1]);
    const VD t2 = hn::InterleaveLower(dd, a[2], a[3]), t3 = hn::InterleaveUpper(dd, a[2], a[3]);
    piece(hn::ConcatLowerLower(dd, t2, t0), out(l0) + r0, values);
    piece(hn::ConcatLowerLower(dd, t3, t1), out(l1) + r0, values);
    piece(hn::ConcatUpperUpper(dd, t2, t0), out(l2) + r0, values);
    piece(hn::ConcatUpperUpper(dd, t3, t1), out(l3) + r0, values);
  };
  for (int r0 = 0; r0 < P; r0 += 4) {
    quad(lo + r0, r0, 0, 1, 4, 5);
    quad(hi + r0, r0, 2, 3, 6, 7);
  }
}

// The same for four double-precision transforms: each complex value one
// 128-bit half, two rows at a time through a 2 x 2 transpose of halves.
template <int P, class Out>
HWY_INLINE void storeRuns4(const C<double, hn::Vec<Tag<double>>>* y, Out out) {
  using D = Tag<double>;
  using V = hn::Vec<D>;
  const D d;
  const hn::Half<D> dh;
  // lo holds transforms 0 and 2, hi 1 and 3
  V lo[P], hi[P];
  for (int r = 0; r < P; ++r) {
    lo[r] = hn::InterleaveLower(d, y[r].re, y[r].im);
    hi[r] = hn::InterleaveUpper(d, y[r].re, y[r].im);
  }
  auto pair = [&](const V* a, int r0, int l0, int l1) {
    if (r0 + 1 < P) {
      hn::StoreU(hn::ConcatLowerLower(d, a[r0 + 1], a[r0]), d, reinterpret_cast<double*>(out(l0) + r0));
      hn::StoreU(hn::ConcatUpperUpper(d, a[r0 + 1], a[r0]), d, reinterpret_cast<double*>(out(l1) + r0));
    } else {
      hn::StoreU(hn::LowerHalf(dh, a[r0]), dh, reinterpret_cast<double*>(out(l0) + r0));
      hn::StoreU(hn::UpperHalf(dh, a[r0]), dh, reinterpret_cast<double*>(out(l1) + r0));
    }
  };
  for (int r0 = 0; r0 < P; r0 += 2) {
    pair(lo, r0, 0, 2);
    pair(hi, r0, 1, 3);
  }
}

// Half-precision sources of the single-precision first stages: every part
// is widened exactly (half to float loses nothing), so a transform reads the
// same floats as from the converted array and gives the same bits.
template <class S>
constexpr bool kHalfSource = std::is_same_v<S, Complex16f>;
// The parts of source elements S as values: T, or half values to widen.
template <class T, class S>
using PartOf = std::conditional_t<kHalfSource<S>, hwy::float16_t, T>;

// One element of the source as the working precision.
template <class T, class S>
HWY_INLINE Cplx<T> loadSource(const S* p) {
  if constexpr (kHalfSource<S>) {
    static_assert(sizeof(T) == 4, "half sources feed the single-precision kernels");
    // both parts in one conversion
    int32_t bits;
    std::memcpy(&bits, p, sizeof(bits));
    const __m128 f = _mm_cvtph_ps(_mm_cvtsi32_si128(bits));
    Cplx<T> r;
    _mm_storel_pi(reinterpret_cast<__m64*>(&r), f);
    return r;
  } else {
    return load<Cplx<T>>(p);
  }
}

// Row of a vector block as two vectors of consecutive parts (a the first
// kL, b the next): read from the source when its lanes are consecutive
// elements there (half values widened exactly), else from the gathered row.
template <class D>
HWY_INLINE void halfRowVectors(D d, const Complex16f* at, hn::Vec<D>& a, hn::Vec<D>& b) {
  const hn::Rebind<hwy::float16_t, D> dh;
  const auto* h = reinterpret_cast<const hwy::float16_t*>(at);
  a = hn::PromoteTo(d, hn::LoadU(dh, h));
  b = hn::PromoteTo(d, hn::LoadU(dh, h + hn::Lanes(d)));
}
template <class D, class S, class T>
HWY_INLINE void rowVectors(D d, const S* contiguous, const T* gathered, hn::Vec<D>& a, hn::Vec<D>& b) {
  if constexpr (kHalfSource<S>) {
    if (contiguous) {
      halfRowVectors(d, contiguous, a, b);
      return;
    }
  }
  const T* at = !kHalfSource<S> && contiguous ? reinterpret_cast<const T*>(contiguous) : gathered;
  a = hn::LoadU(d, at);
  b = hn::LoadU(d, at + hn::Lanes(d));
}

// The parts of a row's two vectors of consecutive values (a, b) split
// within 128-bit blocks, two shuffles a row: lane j then holds value
// (j & 1) | ((j & 2) << 1) | ((j & 4) >> 1) in single precision (0 1 4 5 2 3
// 6 7), ((j & 1) << 1) | ((j & 2) >> 1) in double (0 2 1 3).
template <class D, class X>
HWY_INLINE void blockSplit(D d, hn::Vec<D> a, hn::Vec<D> b, X& x) {
  using V = hn::Vec<D>;
  if constexpr (sizeof(hn::TFromD<D>) == 4) {
    x.re = V{_mm256_shuffle_ps(a.raw, b.raw, 0x88)};
    x.im = V{_mm256_shuffle_ps(a.raw, b.raw, 0xDD)};
  } else {
    x.re = hn::InterleaveLower(d, a, b);
    x.im = hn::InterleaveUpper(d, a, b);
  }
}

// One vector of transforms: lane l reads its P inputs from in rows (loaded
// whole from src when the lanes are consecutive elements, rows of `rowStep`
// elements apart) and writes its P outputs as one run at out(l).
template <class T, int P, bool kInv, class S, class Out>
HWY_INLINE void vectorBlock(const S* contiguous, int64_t rowStep, const Cplx<T> (*in)[16],
                            int live, Out out) {
  using D = Tag<T>;
  using V = hn::Vec<D>;
  const D d;
  constexpr int kL = static_cast<int>(hn::MaxLanes(D()));
  // At the widths with run stores the parts are split within 128-bit blocks
  // (two shuffles a row, not four): lane j then holds transform lane(j),
  // a permutation that is its own inverse.
  constexpr bool kBlockSplit = (sizeof(T) == 4 && kL == 8) || (sizeof(T) == 8 && kL == 4);
  auto lane = [](int j) {
    if constexpr (!kBlockSplit) return j;
    else if constexpr (sizeof(T) == 4) return (j & 1) | ((j & 2) << 1) | ((j & 4) >> 1);  // 0 1 4 5 2 3 6 7
    else return ((j & 1) << 1) | ((j & 2) >> 1);                                          // 0 2 1 3
  };
  C<T, V> x[P], y[P];
  for (int q = 0; q < P; ++q) {
    V a, b;
    rowVectors(d, contiguous ? contiguous + q * rowStep : nullptr, reinterpret_cast<const T*>(in[q]), a, b);
    if constexpr (kBlockSplit) {
      blockSplit(d, a, b, x[q]);
    } else {
      x[q].re = hn::ConcatEven(d, b, a);
      x[q].im = hn::ConcatOdd(d, b, a);
    }
  }
  Butterfly<T, P, kInv>::run(x, y);
  if constexpr (sizeof(T) == 4 && kL == 8) {
    if (live == kL) {
      storeRuns8<P>(y, [&](int j) { return out(lane(j)); });
      return;
    }
  } else if constexpr (sizeof(T) == 8 && kL == 4) {
    if (live == kL) {
      storeRuns4<P>(y, [&](int j) { return out(lane(j)); });
      return;
    }
  }
  HWY_ALIGN Cplx<T> res[P][kL];
  for (int r = 0; r < P; ++r) hn::StoreInterleaved2(y[r].re, y[r].im, d, &res[r][0].re);
  for (int l = 0; l < live; ++l) {
    Cplx<T>* o = out(l);
    for (int r = 0; r < P; ++r) store<Cplx<T>>(o + r, res[r][lane(l)]);
  }
}

// Lengths whose butterfly also runs on interleaved values (all dedicated
// kernels): a single group (count 1, stride 1) or a permuted index then
// takes consecutive transforms two a vector (double) or four (single) with
// no split or merge shuffles and half the live vectors. The split rows of 8
// and more (16 to 32 vectors) and the double-precision ones of 5 spilled,
// and a single group of 10 transforms left a third to a fifth of the split
// lanes idle or repeated; at 3 and 7 the interleaved blocks took about a
// third fewer instructions.
template <class T, int P>
constexpr bool kIlvLength = P == 3 || (P >= 5 && P <= 9) || (P >= 11 && P <= 14) || P == 16;
// Transforms a vector on interleaved values.
template <class T>
constexpr uint32_t kIlvLanes = uint32_t(hn::MaxLanes(Tag<T>())) / 2;
// Whether the single-source kernel runs the group on interleaved values
// (ilvGroup).
template <class T, int P>
constexpr bool ilvGroupRuns(uint32_t stride, uint32_t m, uint32_t count) {
  return kIlvLength<T, P> && count == 1 && stride == 1 && m >= kIlvLanes<T>;
}

// kIlvLanes consecutive values from parts at in (half values widened).
template <class T, class E>
HWY_INLINE hn::Vec<Tag<T>> loadIlv(const E* in) {
  const Tag<T> d;
  if constexpr (std::is_same_v<E, T>) return hn::LoadU(d, in);
  else return hn::PromoteTo(d, hn::LoadU(hn::Rebind<E, Tag<T>>(), in));
}

// The P rows y of kIlvLanes transforms on interleaved values stored as runs:
// transform l writes its P outputs at out(l) (parts). Double precision
// stores outputs r and r+1 of a transform as one vector (a 2 x 2 transpose
// of halves), single precision r .. r+3 (a 4 x 4 transpose of complex
// values), a last pair of rows as halves and a last single row as one value
// a transform.
template <class T, int P, class Out>
HWY_INLINE void storeIlvRuns(const C<T, Ilv<T>>* y, Out out) {
  const Tag<T> d;
  if constexpr (sizeof(T) == 8) {
    static_assert(hn::MaxLanes(Tag<T>()) == 4, "two values a vector");
    const hn::Half<Tag<T>> dh;
    T* o0 = out(0);
    T* o1 = out(1);
    for (int r = 0; r + 1 < P; r += 2) {
      hn::StoreU(hn::ConcatLowerLower(d, y[r + 1].v, y[r].v), d, o0 + 2 * r);
      hn::StoreU(hn::ConcatUpperUpper(d, y[r + 1].v, y[r].v), d, o1 + 2 * r);
    }
    if constexpr (P % 2 == 1) {
      hn::StoreU(hn::LowerHalf(dh, y[P - 1].v), dh, o0 + 2 * (P - 1));
      hn::StoreU(hn::UpperHalf(dh, y[P - 1].v), dh, o1 + 2 * (P - 1));
    }
  } else {
    static_assert(hn::MaxLanes(Tag<T>()) == 8, "four values a vector");
    using DD = hn::Repartition<double, Tag<T>>;
    const DD dd;
    const hn::Half<DD> dh;
    const hn::Half<decltype(dh)> d1;
    T* o[4] = {out(0), out(1), out(2), out(3)};
    // a last single row: one complex value (a 64-bit lane) a transform
    auto single = [&](int r) {
      const auto a = hn::BitCast(dd, y[r].v);
      const auto lo = hn::LowerHalf(dh, a), hi = hn::UpperHalf(dh, a);
      // (a one-lane store dereferences a double*, so the lanes go through
      // the unaligned scalar store)
      store<double>(o[0] + 2 * r, hn::GetLane(lo));
      store<double>(o[1] + 2 * r, hn::GetLane(hn::UpperHalf(d1, lo)));
      store<double>(o[2] + 2 * r, hn::GetLane(hi));
      store<double>(o[3] + 2 * r, hn::GetLane(hn::UpperHalf(d1, hi)));
    };
    for (int r0 = 0; r0 < P; r0 += 4) {
      if (r0 + 1 == P) {
        single(r0);
        break;
      }
      const auto a0 = hn::BitCast(dd, y[r0].v), a1 = hn::BitCast(dd, y[r0 + 1].v);
      const auto t0 = hn::InterleaveLower(dd, a0, a1), t1 = hn::InterleaveUpper(dd, a0, a1);
      if (r0 + 4 <= P) {
        const auto a2 = hn::BitCast(dd, y[r0 + 2].v), a3 = hn::BitCast(dd, y[r0 + 3].v);
        const auto t2 = hn::InterleaveLower(dd, a2, a3), t3 = hn::InterleaveUpper(dd, a2, a3);
        hn::StoreU(hn::BitCast(d, hn::ConcatLowerLower(dd, t2, t0)), d, o[0] + 2 * r0);
        hn::StoreU(hn::BitCast(d, hn::ConcatLowerLower(dd, t3, t1)), d, o[1] + 2 * r0);
        hn::StoreU(hn::BitCast(d, hn::ConcatUpperUpper(dd, t2, t0)), d, o[2] + 2 * r0);
        hn::StoreU(hn::BitCast(d, hn::ConcatUpperUpper(dd, t3, t1)), d, o[3] + 2 * r0);
      } else {
        // a last pair of rows as halves, and a last third row alone
        auto* p0 = reinterpret_cast<double*>(o[0] + 2 * r0);
        auto* p1 = reinterpret_cast<double*>(o[1] + 2 * r0);
        auto* p2 = reinterpret_cast<double*>(o[2] + 2 * r0);
        auto* p3 = reinterpret_cast<double*>(o[3] + 2 * r0);
        hn::StoreU(hn::LowerHalf(dh, t0), dh, p0);
        hn::StoreU(hn::LowerHalf(dh, t1), dh, p1);
        hn::StoreU(hn::UpperHalf(dh, t0), dh, p2);
        hn::StoreU(hn::UpperHalf(dh, t1), dh, p3);
        if (r0 + 3 == P) single(r0 + 2);
      }
    }
  }
}

// kIlvLanes transforms on interleaved values: their inputs are consecutive
// elements at in + q*row (parts), transform l writes its P outputs as the
// run out(l).
template <class T, int P, bool kInv, class E, class Out>
HWY_INLINE void ilvBlock(const E* in, int64_t row, Out out) {
  using Cv = C<T, Ilv<T>>;
  Cv x[P], y[P];
  for (int q = 0; q < P; ++q) x[q].v = loadIlv<T>(in + q * row);
  Butterfly<T, P, kInv>::run(x, y);
  storeIlvRuns<T, P>(y, out);
}

// Blocks of kIlvLanes consecutive positions over n >= kIlvLanes: block(g0)
// for g0 = 0, kIlvLanes, ..., a partial last block moved back to end at
// position n - 1 (the positions it shares with the block before get the
// same values again). The last block is a call of its own: with n a
// constant (the copies of fixed geometry) the loop then unrolls whole.
template <class T, class I, class Block>
HWY_INLINE void ilvPositions(I n, Block block) {
  constexpr I kV = I(kIlvLanes<T>);
  for (I g = 0; g + kV <= n; g += kV) block(g);
  if (n % kV != 0) block(n - kV);
}

// ilvBlock over the n >= kIlvLanes consecutive transforms from src (rows
// `row` parts apart): the transform at position g writes its run at out(g)
// (parts).
template <class T, int P, bool kInv, class S, class I, class Out>
HWY_INLINE void ilvRun(const S* src, int64_t row, I n, Out out) {
  // Caller rows may sit at any byte address: form the element pointers
  // without a member access through the record type.
  const auto* s = reinterpret_cast<const PartOf<T, S>*>(src);
  ilvPositions<T>(n, [&](I g0) HWY_ATTR __attribute__((always_inline)) {
    ilvBlock<T, P, kInv>(s + 2 * int64_t(g0), row, [&](uint32_t l) { return out(g0 + I(l)); });
  });
}

// One group of m >= kIlvLanes transforms on interleaved values (transform i
// reads src[i + q*m], writes dst[i*P .. i*P + P-1]). A partial last vector
// moves back to end at transform m-1 (the shared transforms get the same
// values again; src and dst do not overlap).
template <class T, int P, bool kInv, class S>
HWY_INLINE void ilvGroup(const S* src, Cplx<T>* dst, uint32_t m) {
  T* o = reinterpret_cast<T*>(dst);
  ilvRun<T, P, kInv>(src, 2 * int64_t(m), int64_t(m), [&](int64_t i) { return o + 2 * i * P; });
}

// The index table is a permutation when count >= stride: lanes then run over
// consecutive input positions of one transform number i and the outputs go
// through the inverse table; otherwise the inputs of consecutive transforms
// (in output order) are gathered.
template <class T, int P, bool kInv, class S>
HWY_INLINE void primeNBody(const S* src, uint32_t stride, Cplx<T>* dst, uint32_t m, uint32_t count,
                           const int32_t* index) {
  if (count == 0 || m == 0) return;
  using D = Tag<T>;
  constexpr int kL = static_cast<int>(hn::MaxLanes(D()));
  static_assert(kL <= 16, "stack rows");
  const int64_t step = int64_t(m) * stride;
  HWY_ALIGN Cplx<T> in[P][16];
  auto gatherTail = [&](const S* base, int live, int64_t laneStep) {
    for (int q = 0; q < P; ++q)
      for (int l = 0; l < kL; ++l) in[q][l] = l < live ? loadSource<T>(base + (q * step + l * laneStep)) : Cplx<T>{T(0), T(0)};
  };
  // A partial last vector of a run of at least kL consecutive transforms
  // moves back to end at the run's last one: the transforms it shares with
  // the vector before get the same values again.
  auto lastVector = [](uint32_t at, uint32_t run) {
    return run - at < uint32_t(kL) && run >= uint32_t(kL) ? run - uint32_t(kL) : at;
  };
  if constexpr (kIlvLength<T, P>) {
    if (ilvGroupRuns<T, P>(stride, m, count)) {
      ilvGroup<T, P, kInv>(src, dst, m);
      return;
    }
  }
  if (count >= stride && count == 1) {
    // one group: transform i reads src[i + q*m]
    for (uint32_t i = 0; i < m; i += kL) {
      const uint32_t i0 = lastVector(i, m);
      const int live = m - i0 < uint32_t(kL) ? int(m - i0) : kL;
      const bool full = live == kL;
      if (!full) gatherTail(src + i0, live, 1);
      vectorBlock<T, P, kInv>(full ? src + i0 : nullptr, step, in, live,
                              [&](int l) { return dst + (int64_t(i0) + l) * P; });
    }
    return;
  }
  constexpr uint32_t kInvMax = 2048;  // breadth-first passes span at most 2000 values
  if (count == stride && count % uint32_t(kL) != 0 && count <= kInvMax && count * m <= kInvMax) {
    // Position g = index[j] + i*stride runs over 0 .. count*m - 1 once each
    // (the entries are a permutation of 0 .. count-1): lanes take
    // consecutive positions across transform numbers, so no vector is
    // partial but the last (the blocks of one transform number rarely fill
    // whole vectors). The output offset of every position (block r =
    // g mod count through the inverse of the index, transform i = g / count)
    // is worked out once, in one pass over the positions.
    // (Rows of whole vectors: a row's surplus lanes fall on the next row,
    // written after it, or on the slack past the last.)
    const hn::CappedTag<int32_t, 8> di;
    constexpr uint32_t kSlack = 8;
    int32_t inv[kInvMax + kSlack], at[kInvMax + kSlack];
    for (uint32_t j = 0; j < count; ++j) inv[index[j]] = int32_t(j * m * P);
    for (uint32_t j = count; j < count + kSlack; ++j) inv[j] = 0;
    const uint32_t total = count * m;
    for (uint32_t i = 0; i < m; ++i) {
      const auto add = hn::Set(di, int32_t(i * P));
      int32_t* row = at + i * count;
      for (uint32_t r = 0; r < count; r += uint32_t(hn::Lanes(di)))
        hn::StoreU(hn::Add(hn::LoadU(di, inv + r), add), di, row + r);
    }
    if constexpr (kIlvLength<T, P>) {
      constexpr uint32_t kV = kIlvLanes<T>;
      if (total >= kV) {
        // interleaved blocks of consecutive positions
        ilvRun<T, P, kInv>(src, 2 * step, total, [&](uint32_t g) { return reinterpret_cast<T*>(dst + at[g]); });
        return;
      }
    }
    for (uint32_t g = 0; g < total; g += kL) {
      const uint32_t g0 = lastVector(g, total);
      const int live = total - g0 < uint32_t(kL) ? int(total - g0) : kL;
      const bool full = live == kL;
      if (!full) gatherTail(src + g0, live, 1);
      vectorBlock<T, P, kInv>(full ? src + g0 : nullptr, step, in, live, [&](int l) { return dst + at[g0 + l]; });
    }
    return;
  }
  if (count >= stride && count <= kInvMax) {
    int32_t inv[kInvMax];
    for (uint32_t j = 0; j < count; ++j) inv[index[j]] = int32_t(j * m * P);
    if constexpr (kIlvLength<T, P>) {
      constexpr uint32_t kV = kIlvLanes<T>;
      if (count >= kV) {
        for (uint32_t i = 0; i < m; ++i) {
          T* o = reinterpret_cast<T*>(dst + int64_t(i) * P);
          ilvRun<T, P, kInv>(src + int64_t(i) * stride, 2 * step, count,
                             [&](uint32_t q) { return o + 2 * int64_t(inv[q]); });
        }
        return;
      }
    }
    for (uint32_t i = 0; i < m; ++i)
      for (uint32_t q = 0; q < count; q += kL) {
        const uint32_t q0 = lastVector(q, count);
        const int live = count - q0 < uint32_t(kL) ? int(count - q0) : kL;
        const bool full = live == kL;
        const S* base = src + int64_t(i) * stride + q0;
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
      const S* p = src + index[j] + int64_t(i) * stride;
      for (int q = 0; q < P; ++q) in[q][l] = loadSource<T>(p + q * step);
      if (++i == m) i = 0, ++j;
    }
    vectorBlock<T, P, kInv>(static_cast<const S*>(nullptr), 0, in, live, [&](int l) { return dst + (t0 + l) * P; });
  }
}

// Transforms of the single-group first stage whose geometry has a copy of
// its own: the plans of one twiddled record over a first stage of P (50, 60,
// 90, 140 and 160 = 10 x P, 120 = 15 x 8), where the generic offsets and
// loop counts took about a third of the kernel's instructions.
template <int P>
constexpr uint32_t kFixedTransforms = P == 8 ? 15 : P == 5 || P == 6 || P == 9 || P == 14 || P == 16 ? 10 : 0;

// The geometries whose first stage has a body of its own (from single
// precision here, from halves in halfFirst): one group of 15 transforms
// (240 = 15 x 16) and six groups of 8 transforms at stride 6 (384 = 6 x 8 x
// 8).
constexpr bool isGroup15(uint32_t stride, uint32_t m, uint32_t count) {
  return count == 1 && stride == 1 && m == 15;
}
constexpr bool isGroups8x6(uint32_t stride, uint32_t m, uint32_t count) {
  return count == 6 && stride == 6 && m == 8;
}

// The single group of 15 transforms of length 16 (240 = 15 x 16) in a body
// of its own: inside ownscDftPrimeN the butterfly of its last vector was
// compiled as a call (with every live vector spilled around it). Placed at
// a 64-byte boundary: unaligned, the kernels after it moved and the
// single-precision 160 = 10 x 16 ran 8 percent slower on the same
// instructions.
template <class T, int P, bool kInv, class S>
__attribute__((noinline, aligned(64))) void primeNGroup15(const S* src, Cplx<T>* dst, const int32_t* index) {
  primeNBody<T, P, kInv, S>(src, 1, dst, 15, 1, index);
}

// The fixed-geometry group with every butterfly inlined (lengths 9, 14 and
// 16: 90, 140 and 160): left to the inliner, the moved-back last vector of
// the group ran the butterfly as a call, its inputs and outputs passed
// through the stack (about 50 instructions of 1300 a transform of 160). At
// 5, 6 and 8 the inliner's code is as short. (With these callers gone, the
// other first stages of 9 and 16 points inline their butterflies too.)
template <int P>
constexpr bool kFlattenFixed = P == 9 || P == 14 || P == 16;
template <class T, int P, bool kInv, class S>
__attribute__((noinline, flatten)) void primeNFixed(const S* src, Cplx<T>* dst,
                                                    const int32_t* index) {
  primeNBody<T, P, kInv, S>(src, 1, dst, kFixedTransforms<P>, 1, index);
}

// The first stage of 8 at 384 (six groups of 8 transforms, stride 6) with
// its geometry fixed, in a body of its own: the loops that work out the
// output offsets of its 48 positions unroll, and the blocks no longer share
// registers with the kernel's other paths.
template <class T, bool kInv, class S>
__attribute__((noinline, flatten, aligned(64))) void primeNGroups8x6(const S* src, Cplx<T>* dst,
                                                                     const int32_t* index) {
  primeNBody<T, 8, kInv, S>(src, 6, dst, 8, 6, index);
}

template <class T, int P, bool kInv, class S>
void ownscDftPrimeN(const S* src, uint32_t stride, Cplx<T>* dst, uint32_t m,
                    uint32_t count, const int32_t* index) {
  constexpr uint32_t kM = kFixedTransforms<P>;
  if (kM != 0 && count == 1 && stride == 1 && m == kM) {
    if constexpr (kFlattenFixed<P>) primeNFixed<T, P, kInv, S>(src, dst, index);
    else primeNBody<T, P, kInv, S>(src, 1, dst, kM, 1, index);
    return;
  }
  if constexpr (P == 16 && sizeof(T) == 4 && !kHalfSource<S>) {
    if (isGroup15(stride, m, count)) {
      primeNGroup15<T, P, kInv, S>(src, dst, index);
      return;
    }
  }
  if constexpr (P == 8 && sizeof(T) == 4) {
    if (isGroups8x6(stride, m, count)) {
      primeNGroups8x6<T, kInv, S>(src, dst, index);
      return;
    }
  }
  primeNBody<T, P, kInv, S>(src, stride, dst, m, count, index);
}

template <class T, int P, bool kInv>
void ownscDftPrimeFixed(const Cplx<T>* src, Cplx<T>* dst) {
  static_assert(kFixedTransforms<P> != 0, "a length with a group of fixed geometry");
  if constexpr (kFlattenFixed<P>) primeNFixed<T, P, kInv, Cplx<T>>(src, dst, nullptr);
  else primeNBody<T, P, kInv, Cplx<T>>(src, 1, dst, kFixedTransforms<P>, 1, nullptr);
}
#define OVK_PRIME_FIXED(P)                                                                   \
  template void ownscDftPrimeFixed<float, P, false>(const Complex32f*, Complex32f*);        \
  template void ownscDftPrimeFixed<float, P, true>(const Complex32f*, Complex32f*);         \
  template void ownscDftPrimeFixed<double, P, false>(const Complex64f*, Complex64f*);       \
  template void ownscDftPrimeFixed<double, P, true>(const Complex64f*, Complex64f*);
OVK_PRIME_FIXED(5)
OVK_PRIME_FIXED(6)
OVK_PRIME_FIXED(8)
OVK_PRIME_FIXED(9)
OVK_PRIME_FIXED(14)
OVK_PRIME_FIXED(16)
#undef OVK_PRIME_FIXED

// First stage of every leaf of a depth-first plan. Leaf o reads its block j
// at src + o + index[j] + ..., and the positions g = o + index[j] of all
// leaves and blocks are 0 .. count*leaves - 1 once each (the entries are
// multiples of the leaf count), so vectors of consecutive positions load
// every input row whole; every transform runs the vector butterfly of
// ownscDftPrimeN (same bits in every lane). Positions are taken in chunks
// whose output offsets are worked out once (an odometer over the leaf
// digits, the block through the inverse of the index); within a chunk the
// loop runs over the transform number i outside and the positions inside.
namespace {

// Output offsets of the positions of a leaf pass, chunk after chunk: an
// odometer over the leaf digits, the block through the inverse of the index
// (blocks of `span` elements).
class LeafOffsets {
 public:
  static constexpr int kChunk = 256;
  LeafOffsets(uint32_t count, const int32_t* index, const PrimeLeaves& leaves, int64_t span)
      : leaves_(leaves), span_(span) {
    for (uint32_t j = 0; j < count; ++j) block_[index[j] / leaves.count] = int32_t(j);
  }
  // The offsets of the next `chunk` positions into at.
  void next(int64_t* at, int chunk) {
    for (int l = 0; l < chunk; ++l) {
      at[l] = offset_ + int64_t(block_[jj_]) * span_;
      for (int q = 0; q < leaves_.digits; ++q) {
        offset_ += leaves_.weight[q];
        if (++digit_[q] < leaves_.radix[q]) break;
        digit_[q] = 0;
        offset_ -= int64_t(leaves_.radix[q]) * leaves_.weight[q];
      }
      if (++o_ == leaves_.count) o_ = 0, ++jj_;
    }
  }
  // The same where the plan has one record above the leaf one: its digit
  // is the leaf number o (the leaf count is its radix), so the offsets run
  // from a block's base in steps of the digit's weight, leaf after leaf.
  void nextFast(int64_t* at, int chunk) {
    if (leaves_.digits != 1) {
      next(at, chunk);
      return;
    }
    int64_t o = o_, jj = jj_;
    const int64_t leafCount = leaves_.count, w0 = leaves_.weight[0];
    for (int l = 0; l < chunk;) {
      const int64_t base = int64_t(block_[jj]) * span_;
      const int run = leafCount - o < chunk - l ? int(leafCount - o) : chunk - l;
      for (int e = 0; e < run; ++e) at[l + e] = base + (o + e) * w0;
      l += run;
      o += run;
      if (o == leafCount) o = 0, ++jj;
    }
    digit_[0] = int32_t(o);
    offset_ = o * w0, o_ = o, jj_ = jj;
  }

 private:
  const PrimeLeaves& leaves_;
  int64_t span_;
  int32_t block_[PrimeLeaves::kMaxBlocks];
  int32_t digit_[PrimeLeaves::kMaxDigits] = {};
  int64_t offset_ = 0, o_ = 0, jj_ = 0;
};

}  // namespace

template <class T, int P, bool kInv, class S>
void ownscDftPrimeLeaves(const S* src, uint32_t stride, Cplx<T>* dst, uint32_t m,
                         uint32_t count, const int32_t* index, const PrimeLeaves& leaves) {
  if (count == 0 || m == 0 || leaves.count <= 0 || count > uint32_t(PrimeLeaves::kMaxBlocks)) return;
  using D = Tag<T>;
  constexpr int kL = static_cast<int>(hn::MaxLanes(D()));
  static_assert(kL <= 16, "stack rows");
  constexpr int kChunk = LeafOffsets::kChunk;
  const int64_t step = int64_t(m) * stride;
  const int64_t total = int64_t(count) * leaves.count;
  LeafOffsets offsets(count, index, leaves, int64_t(m) * P);
  HWY_ALIGN Cplx<T> in[P][16];
  int64_t at[kChunk];
  for (int64_t g0 = 0; g0 < total; g0 += kChunk) {
    const int chunk = total - g0 < kChunk ? int(total - g0) : kChunk;
    offsets.next(at, chunk);
    for (uint32_t i = 0; i < m; ++i) {
      const S* base = src + g0 + int64_t(i) * stride;
      Cplx<T>* out = dst + int64_t(i) * P;
      if constexpr (kIlvLength<T, P>) {
        // interleaved blocks of consecutive positions, as in ownscDftPrimeN
        constexpr int kV = int(kIlvLanes<T>);
        if (chunk >= kV) {
          ilvRun<T, P, kInv>(base, 2 * step, chunk, [&](int l) { return reinterpret_cast<T*>(out + at[l]); });
          continue;
        }
      }
      for (int v = 0; v < chunk; v += kL) {
        // a partial last vector moves back as in ownscDftPrimeN
        const int l0 = chunk - v < kL && chunk >= kL ? chunk - kL : v;
        const int live = chunk - l0 < kL ? chunk - l0 : kL;
        if (live < kL)
          for (int q = 0; q < P; ++q)
            for (int l = 0; l < kL; ++l)
              in[q][l] = l < live ? loadSource<T>(base + (q * step + l0 + l)) : Cplx<T>{T(0), T(0)};
        vectorBlock<T, P, kInv>(live == kL ? base + l0 : nullptr, step, in, live,
                                [&](int l) { return out + at[l0 + l]; });
      }
    }
  }
}

namespace {

// The first stage of 3 and the radix-R record of three columns that follows
// it: position g holds the R transforms of one block of the record,
// transform i reading src[g + i*stride + q*R*stride]; their outputs are the
// block's rows, twiddled and transformed in registers, and the block's 3R
// values go out as one run at dst + at[g]. Per element the operations of the
// first-stage kernel and then of the radix-R stage in their order (the
// twiddle of column 0 applied as well): the bits of the two passes.
// Interleaved values, kIlvLanes consecutive positions a vector: the rows
// load without shuffles and the runs go out through the transposes of
// storeIlvRuns. twiddles: the record's table (runs of a group per row, rows
// 1..R-1).
//
// The transform number i of the kIlvLanes positions from g0 (the first
// stage of P): its outputs y.
template <int P, int R, bool kInv, class T, class E>
HWY_INLINE void firstAt(const E* s, int64_t g0, int i, int64_t stride, C<T, Ilv<T>>* y) {
  C<T, Ilv<T>> x[P];
  for (int q = 0; q < P; ++q) x[q].v = loadIlv<T>(s + 2 * (g0 + (i + R * q) * stride));
  Butterfly<T, P, kInv>::run(x, y);
}
// Column k of the record of P columns on its rows t: rows 1..R-1 twiddled
// by (wr(r), wi(r)), the radix-R butterfly, row r to z[P*r + k].
template <int P, int R, bool kInv, class T, class Wr, class Wi>
HWY_INLINE void recordColumn(hn::Vec<Tag<T>>* t, int k, Wr wr, Wi wi, C<T, Ilv<T>>* z) {
  for (int r = 1; r < R; ++r) t[r] = radix::twiddleSplit<T, kInv>(t[r], wr(r), wi(r));
  radix::Butterfly<R, T, kInv>::run(t);
  for (int r = 0; r < R; ++r) z[r * P + k].v = t[r];
}

// R = 4: the block's 12 vectors stay in registers; a partial last vector
// moved back to end at the last position (at least a vector; src and dst do
// not overlap). kStride: the stride of the plans with a copy of constant
// geometry (0: the run-time stride).
template <bool kInv, int64_t kStride, class T, class S>
HWY_INLINE void threeFourRuns(const S* src, int64_t stride, Cplx<T>* dst, const int64_t* at,
                              int64_t positions, const Cplx<T>* twiddles) {
  using D = Tag<T>;
  using V = hn::Vec<D>;
  using Cv = C<T, Ilv<T>>;
  const D d;
  constexpr int G = 32 / int(sizeof(T));  // twiddles a row of the table
  if constexpr (kStride != 0) stride = kStride;
  // the twiddles of column k, row r at 3*(r-1) + k, broadcast once
  V wr[9], wi[9];
  for (int r = 1; r < 4; ++r)
    for (int k = 0; k < 3; ++k) {
      const T* wk = reinterpret_cast<const T*>(twiddles + (r - 1) * G + k);
      wr[3 * (r - 1) + k] = hn::Set(d, wk[0]);
      wi[3 * (r - 1) + k] = hn::Set(d, wk[1]);
    }
  const auto* s = reinterpret_cast<const PartOf<T, S>*>(src);
  T* o = reinterpret_cast<T*>(dst);
  ilvPositions<T>(positions, [&](int64_t g0) HWY_ATTR __attribute__((always_inline)) {
    V t[3][4];  // column k of the record, row i
    for (int i = 0; i < 4; ++i) {
      Cv y[3];
      firstAt<3, 4, kInv, T>(s, g0, i, stride, y);
      for (int k = 0; k < 3; ++k) t[k][i] = y[k].v;
    }
    Cv z[12];
    for (int k = 0; k < 3; ++k)
      recordColumn<3, 4, kInv, T>(
          t[k], k, [&](int r) { return wr[3 * (r - 1) + k]; }, [&](int r) { return wi[3 * (r - 1) + k]; }, z);
    storeIlvRuns<T, 12>(z, [&](int l) { return o + 2 * at[g0 + l]; });
  });
}

// R = 9, over positions a multiple of kIlvLanes: the first stages of a few
// vectors of positions run first, one transform number i after the other,
// into a block on the stack, then the record's columns from there (the same
// operations on the same values). Taken whole per position, the 27 input
// rows (in the plans that take it a multiple of 4 KiB apart) fell in one set
// of the first-level cache, and the block's 27 vectors spilled anyway; the
// record's own stage ran the three columns in a masked vector of four.
template <bool kInv, class T, class S>
HWY_INLINE void threeNineRuns(const S* src, int64_t stride, Cplx<T>* dst, const int64_t* at,
                              int64_t positions, const Cplx<T>* twiddles) {
  using D = Tag<T>;
  using V = hn::Vec<D>;
  using Cv = C<T, Ilv<T>>;
  const D d;
  constexpr int R = 9;
  constexpr int G = 32 / int(sizeof(T));  // twiddles a row of the table
  constexpr int64_t kV = kIlvLanes<T>;
  constexpr int kSub = 8;  // vectors of positions a staged block
  HWY_ALIGN T stage[kSub][3][R][hn::MaxLanes(D())];  // vector, column k, row i
  const auto* s = reinterpret_cast<const PartOf<T, S>*>(src);
  T* o = reinterpret_cast<T*>(dst);
  constexpr int64_t kBlockBytes = kSub * kV * int64_t(sizeof(Cplx<T>));  // of a row
  for (int64_t p0 = 0; p0 < positions; p0 += kSub * kV) {
    const int nv = positions - p0 < kSub * kV ? int((positions - p0) / kV) : kSub;
    // the next staged block's rows, where it is a whole one of these
    // positions: 27 streams are more than the hardware prefetch follows
    const bool ahead = p0 + 2 * kSub * kV <= positions;
    for (int i = 0; i < R; ++i) {
      if (ahead)
        for (int q = 0; q < 3; ++q) {
          const auto* row = reinterpret_cast<const char*>(s + 2 * (p0 + kSub * kV + (i + R * q) * stride));
          for (int64_t b = 0; b < kBlockBytes; b += 64) hwy::Prefetch(row + b);
        }
      for (int v = 0; v < nv; ++v) {
        Cv y[3];
        firstAt<3, R, kInv, T>(s, p0 + v * kV, i, stride, y);
        for (int k = 0; k < 3; ++k) hn::Store(y[k].v, d, stage[v][k][i]);
      }
    }
    for (int v = 0; v < nv; ++v) {
      Cv z[3 * R];
      for (int k = 0; k < 3; ++k) {
        V t[R];
        for (int r = 0; r < R; ++r) t[r] = hn::Load(d, stage[v][k][r]);
        const T* wk = reinterpret_cast<const T*>(twiddles + k);
        recordColumn<3, R, kInv, T>(
            t, k, [&](int r) { return hn::Set(d, wk[2 * (r - 1) * G]); },
            [&](int r) { return hn::Set(d, wk[2 * (r - 1) * G + 1]); }, z);
      }
      const int64_t g0 = p0 + v * kV;
      storeIlvRuns<T, 3 * R>(z, [&](int l) { return o + 2 * at[g0 + l]; });
    }
  }
}

// The run-time stride or the copy of constant geometry that takes it. One
// out-of-line copy for every caller: a copy inlined where the offsets are a
// constant table is scheduled apart, and where two NaNs meet in an add the
// sign of the result follows the operand order the scheduling chose.
template <bool kInv, class T, class S>
HWY_NOINLINE void threeFourRunsAt(const S* src, int64_t stride, Cplx<T>* dst, const int64_t* at,
                                  int64_t positions, const Cplx<T>* twiddles) {
  switch (stride) {
    case 64: threeFourRuns<kInv, 64, T>(src, stride, dst, at, positions, twiddles); break;    // 768
    case 128: threeFourRuns<kInv, 128, T>(src, stride, dst, at, positions, twiddles); break;  // 1536
    case 256: threeFourRuns<kInv, 256, T>(src, stride, dst, at, positions, twiddles); break;  // 3072
    default: threeFourRuns<kInv, 0, T>(src, stride, dst, at, positions, twiddles);
  }
}

// The leaf pass of a fused first stage of kCols and radix-R record of kCols
// columns: runs(from, at, chunk) over chunks of consecutive positions from
// src + g0 with their output offsets; false (nothing done) where the blocks
// are too many or the positions not a multiple of 8 (kAnyCount: of
// kIlvLanes, where runs takes any chunk of at least that many positions).
template <int R, class S, class Runs, int kCols = 3, bool kAnyCount = false>
HWY_INLINE bool threeRecordLeaves(const S* src, uint32_t count, const int32_t* index, const PrimeLeaves& leaves, Runs runs) {
  const int64_t total = int64_t(count) * leaves.count;
  if (count == 0 || leaves.count <= 0 || count > uint32_t(PrimeLeaves::kMaxBlocks) ||
      total % (kAnyCount ? int64_t(kIlvLanes<float>) : 8) != 0)
    return false;
  constexpr int kChunk = LeafOffsets::kChunk;
  LeafOffsets offsets(count, index, leaves, kCols * R);
  int64_t at[kChunk];
  for (int64_t g0 = 0; g0 < total; g0 += kChunk) {
    const int chunk = total - g0 < kChunk ? int(total - g0) : kChunk;
    offsets.nextFast(at, chunk);
    runs(src + g0, at, chunk);
  }
  return true;
}

// The output offsets of the fused passes in the first stage's permutation
// form (count >= stride): position q is block j = the entry that is q, each
// block kBlock values, handed to runs(at). False (nothing done) where count
// is below stride or above 2048.
template <uint32_t kBlock, class Runs>
HWY_INLINE bool permutationRuns(uint32_t stride, uint32_t count, const int32_t* index, Runs runs) {
  constexpr uint32_t kInvMax = 2048;
  if (count < stride || count > kInvMax) return false;
  int64_t at[kInvMax];
  for (uint32_t j = 0; j < count; ++j) at[index[j]] = int64_t(j) * kBlock;
  runs(static_cast<const int64_t*>(at));
  return true;
}

// The permutation form of 768 = 16 x 4 x 12: 64 blocks at stride 64, block
// j = 4q + k at position 16k + q (the digit reversal over the records of 16
// and 4). Its output offsets are made at compile time; building them on
// every call cost a twentieth of the transform.
template <uint32_t kBlock>
struct TransposedBlocks {
  static constexpr uint32_t kCount = 64, kRows = 16, kCols = kCount / kRows;
  int32_t index[kCount];
  int64_t at[kCount];
  constexpr TransposedBlocks() : index(), at() {
    for (uint32_t j = 0; j < kCount; ++j) {
      const uint32_t q = j / kCols, k = j % kCols;
      index[j] = int32_t(k * kRows + q);
      at[k * kRows + q] = int64_t(j) * kBlock;
    }
  }
  // whether index (count entries at that stride) is this permutation
  bool matches(uint32_t stride, uint32_t count, const int32_t* given) const {
    if (stride != kCount || count != kCount) return false;
    const hn::ScalableTag<int32_t> di;
    const size_t N = hn::Lanes(di);
    auto diff = hn::Zero(di);
    for (size_t j = 0; j < kCount; j += N) diff = hn::Or(diff, hn::Xor(hn::LoadU(di, given + j), hn::LoadU(di, index + j)));
    return hn::AllTrue(di, hn::Eq(diff, hn::Zero(di)));
  }
};
template <uint32_t kBlock>
constexpr TransposedBlocks<kBlock> kTransposedBlocks{};

}  // namespace

template <bool kInv, class T, class S>
bool primeThreeFour(const S* src, uint32_t stride, Cplx<T>* dst, uint32_t count, const int32_t* index,
                    const PrimeLeaves* leaves, const Cplx<T>* twiddles) {
  constexpr uint32_t kBlock = 12;  // values of a block of the record
  if (!leaves && kTransposedBlocks<kBlock>.matches(stride, count, index)) {
    threeFourRunsAt<kInv, T>(src, stride, dst, kTransposedBlocks<kBlock>.at, count, twiddles);
    return true;
  }
  if (!leaves)
    return count >= 8 && permutationRuns<kBlock>(stride, count, index, [&](const int64_t* at) {
             threeFourRunsAt<kInv, T>(src, stride, dst, at, count, twiddles);
           });
  return threeRecordLeaves<4>(src, count, index, *leaves, [&](const S* from, const int64_t* at, int chunk) {
    threeFourRunsAt<kInv, T>(from, stride, dst, at, chunk, twiddles);
  });
}
#define OVK_THREE_FOUR(T, S)                                                                          \
  template bool primeThreeFour<false, T, S>(const S*, uint32_t, Cplx<T>*, uint32_t, const int32_t*,         \
                                            const PrimeLeaves*, const Cplx<T>*);                          \
  template bool primeThreeFour<true, T, S>(const S*, uint32_t, Cplx<T>*, uint32_t, const int32_t*,          \
                                           const PrimeLeaves*, const Cplx<T>*);
OVK_THREE_FOUR(float, Complex16f)
OVK_THREE_FOUR(float, Complex32f)
OVK_THREE_FOUR(double, Complex64f)
#undef OVK_THREE_FOUR

template <bool kInv, class T>
bool primeThreeNine(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t count, const int32_t* index,
                    const PrimeLeaves& leaves, const Cplx<T>* twiddles) {
  return threeRecordLeaves<9>(src, count, index, leaves, [&](const Cplx<T>* from, const int64_t* at, int chunk) {
    threeNineRuns<kInv, T>(from, stride, dst, at, chunk, twiddles);
  });
}
template bool primeThreeNine<false, float>(const Complex32f*, uint32_t, Complex32f*, uint32_t, const int32_t*,
                                           const PrimeLeaves&, const Complex32f*);
template bool primeThreeNine<true, float>(const Complex32f*, uint32_t, Complex32f*, uint32_t, const int32_t*,
                                          const PrimeLeaves&, const Complex32f*);
template bool primeThreeNine<false, double>(const Complex64f*, uint32_t, Complex64f*, uint32_t, const int32_t*,
                                            const PrimeLeaves&, const Complex64f*);
template bool primeThreeNine<true, double>(const Complex64f*, uint32_t, Complex64f*, uint32_t, const int32_t*,
                                           const PrimeLeaves&, const Complex64f*);

namespace {

// The first stage of P and the radix-R record of P columns that follows it
// (m = R transforms a block), as threeFourRuns: position g holds the
// record's block (transform i of the first stage reading
// src[g + i*stride + q*R*stride]), its P*R values twiddled and transformed in
// registers and stored as one run at dst + at[g]; kIlvLanes consecutive
// positions a vector, a partial last vector moved back to end at the last
// position (src and dst apart).
template <int P, int R, bool kInv, class T, class S>
HWY_INLINE void firstRecordRuns(const S* src, int64_t stride, Cplx<T>* dst, const int64_t* at,
                                int64_t positions, const Cplx<T>* twiddles) {
  using D = Tag<T>;
  using V = hn::Vec<D>;
  using Cv = C<T, Ilv<T>>;
  const D d;
  constexpr int G = 32 / int(sizeof(T));  // twiddles a row of the table
  const auto* s = reinterpret_cast<const PartOf<T, S>*>(src);
  T* o = reinterpret_cast<T*>(dst);
  ilvPositions<T>(positions, [&](int64_t g0) HWY_ATTR __attribute__((always_inline)) {
    V t[P][R];  // column k of the record, row i
    for (int i = 0; i < R; ++i) {
      Cv y[P];
      firstAt<P, R, kInv, T>(s, g0, i, stride, y);
      for (int k = 0; k < P; ++k) t[k][i] = y[k].v;
    }
    Cv z[R * P];
    for (int k = 0; k < P; ++k) {
      const T* wk = reinterpret_cast<const T*>(twiddles + k);
      recordColumn<P, R, kInv, T>(
          t[k], k, [&](int r) { return hn::Set(d, wk[2 * (r - 1) * G]); },
          [&](int r) { return hn::Set(d, wk[2 * (r - 1) * G + 1]); }, z);
    }
    storeIlvRuns<T, R * P>(z, [&](int l) { return o + 2 * at[g0 + l]; });
  });
}

}  // namespace

// The first stage of P reading half values in its permutation form and the
// radix-R record of P columns after it in one pass: 5 x 5 (300 =
// 4 x 3 x 5 x 5, 900 = 4 x 9 x 5 x 5), 3 x 5 (540 = 4 x 9 x 3 x 5) and
// 4 x 5 (500). Run apart, the record's stage took the five columns of each
// block as two vectors of four.
template <int P, int R, bool kInv>
bool firstRecordHalf(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t count,
                     const int32_t* index, const Complex32f* twiddles) {
  return count >= kIlvLanes<float> && permutationRuns<P * R>(stride, count, index, [&](const int64_t* at) {
           firstRecordRuns<P, R, kInv, float>(src, stride, dst, at, count, twiddles);
         });
}
// The same as the leaf pass of those leaves (where count * leaves count is a
// multiple of 4, count at most kMaxBlocks): 5 x 5 (2700 = 4 x 9 x 3 x 5 x 5).
template <int P, int R, bool kInv>
bool firstRecordLeavesHalf(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t count,
                           const int32_t* index, const PrimeLeaves& leaves, const Complex32f* twiddles) {
  auto runs = [&](const Complex16f* from, const int64_t* at, int chunk) {
    firstRecordRuns<P, R, kInv, float>(from, stride, dst, at, chunk, twiddles);
  };
  return threeRecordLeaves<R, Complex16f, decltype(runs), P, true>(src, count, index, leaves, runs);
}
template <bool kInv>
PrimeFirstRecordLeavesHalfFn primeFirstRecordLeavesHalf(int P, int R) {
  return P == 5 && R == 5 ? firstRecordLeavesHalf<5, 5, kInv> : nullptr;
}
template PrimeFirstRecordLeavesHalfFn primeFirstRecordLeavesHalf<false>(int, int);
template PrimeFirstRecordLeavesHalfFn primeFirstRecordLeavesHalf<true>(int, int);

// The first stage of 3 reading half values in its permutation form and the
// radix-9 record of three columns after it in one pass (972 = 4 x 9 x 9 x 3):
// position q is block j = the entry that is q, as in primeThreeFour. Run
// apart, the record's stage took each block's three columns in a masked
// vector of four, over the whole intermediate array once more.
template <bool kInv>
bool primeThreeNineHalf(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t count,
                        const int32_t* index, const Complex32f* twiddles) {
  return count % kIlvLanes<float> == 0 && permutationRuns<27>(stride, count, index, [&](const int64_t* at) {
           threeNineRuns<kInv, float>(src, stride, dst, at, count, twiddles);
         });
}

template <bool kInv>
PrimeFirstRecordHalfFn primeFirstRecordHalf(int P, int R) {
  if (P == 5 && R == 5) return firstRecordHalf<5, 5, kInv>;
  if (P == 5 && R == 3) return firstRecordHalf<5, 3, kInv>;
  if (P == 5 && R == 4) return firstRecordHalf<5, 4, kInv>;
  if (P == 3 && R == 9) return primeThreeNineHalf<kInv>;
  return nullptr;
}
template PrimeFirstRecordHalfFn primeFirstRecordHalf<false>(int, int);
template PrimeFirstRecordHalfFn primeFirstRecordHalf<true>(int, int);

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
        const T* xs = reinterpret_cast<const T*>(x + s * step);  // parts as scalars
        const T xr = loadAt(xs, 0), xi = loadAt(xs, 1);
        const Cplx<T>* w = W + int64_t(s) * P + k0;
        for (int c = 0; c < nb; ++c) {
          ar[c] = std::fma(w[c].re, xr, ar[c]);
          ai[c] = std::fma(w[c].im, xr, ai[c]);
          br[c] = std::fma(w[c].re, xi, br[c]);
          bi[c] = std::fma(w[c].im, xi, bi[c]);
        }
      }
      for (int c = 0; c < nb; ++c) {
        if (kInv) storeParts(y + k0 + c, ar[c] + bi[c], br[c] - ai[c]);
        else storeParts(y + k0 + c, ar[c] - bi[c], ai[c] + br[c]);
      }
    }
  }
}

// Generic twiddled stage of an odd radix, one column at a time: twiddled
// inputs, pair sums u_s and differences v_s of rows s and R-s kept in the
// scratch, row 0 summed left to right, every other output pair from four
// fused accumulations over the roots of the direct table. The forward
// double-precision twiddle product fuses its products with x.re; the other
// three kernels round all four products.
template <class T, bool kInv>
void ownscDftFact(const Cplx<T>* src, Cplx<T>* dst, int R, int m, const void* table,
                  const Cplx<T>* twiddle, Cplx<T>* scratch) {
  if (m < 1) return;
  const Cplx<T>* rho = engine::dirRoots<T>(table);
  const int p = (R - 1) / 2;
  auto twiddled = [](Cplx<T> x, Cplx<T> w) -> Cplx<T> {
    if constexpr (sizeof(T) == 8 && !kInv) {
      const T a = rounded(w.im * x.im), b = rounded(w.re * x.im);
      return {std::fma(w.re, x.re, -a), std::fma(w.im, x.re, b)};
    } else if constexpr (kInv) {
      return {rounded(w.re * x.re) + rounded(w.im * x.im), rounded(w.re * x.im) - rounded(w.im * x.re)};
    } else {
      return {rounded(w.re * x.re) - rounded(w.im * x.im), rounded(w.im * x.re) + rounded(w.re * x.im)};
    }
  };
  // Inputs read as their scalar parts (record copies would go through
  // integer registers).
  const T* sv = reinterpret_cast<const T*>(src);
  auto input = [sv](int64_t i) { return Cplx<T>{loadAt(sv, 2 * i), loadAt(sv, 2 * i + 1)}; };
  for (int k = 0; k < m; ++k) {
    const Cplx<T> x0 = input(k);
    const Cplx<T>* w = twiddle + int64_t(k) * R;
    Cplx<T> y0 = x0;
    for (int s = 1; s <= p; ++s) {
      Cplx<T> a = input(int64_t(s) * m + k), b = input(int64_t(R - s) * m + k);
      if (k > 0) a = twiddled(a, w[s]), b = twiddled(b, w[R - s]);
      const Cplx<T> u = {a.re + b.re, a.im + b.im}, v = {a.re - b.re, a.im - b.im};
      scratch[2 * (s - 1)] = u;
      scratch[2 * (s - 1) + 1] = v;
      y0 = {y0.re + u.re, y0.im + u.im};
    }
    storeAt(dst, k, y0);
    for (int r = 1; r <= p; ++r) {
      T Sre = x0.re, Sim = x0.im, Dre = 0, Dim = 0;
      int j = 0;
      for (int s = 1; s <= p; ++s) {
        j += r;
        if (j >= R) j -= R;
        const Cplx<T> u = scratch[2 * (s - 1)], v = scratch[2 * (s - 1) + 1];
        Sre = std::fma(u.re, rho[j].re, Sre);
        Sim = std::fma(u.im, rho[j].re, Sim);
        Dre = std::fma(v.re, rho[j].im, Dre);
        Dim = std::fma(v.im, rho[j].im, Dim);
      }
      const Cplx<T> lo = {Sre - Dim, Sim + Dre}, hi = {Sre + Dim, Sim - Dre};
      storeAt(dst, int64_t(r) * m + k, kInv ? hi : lo);
      storeAt(dst, int64_t(R - r) * m + k, kInv ? lo : hi);
    }
  }
}

// The radix-stage first stages are instantiated with their butterflies in
// the radix units (frame.h, included here for the fused first stage, has
// their definition).
#define OVK_FIRST_BY_RADIX(P, T, kInv) \
  extern template void firstStageByRadix<P, T, kInv>(const Cplx<T>*, uint32_t, Cplx<T>*, uint32_t, uint32_t, \
                                                     const int32_t*);
OVK_FIRST_BY_RADIX(4, float, false)
OVK_FIRST_BY_RADIX(4, float, true)
OVK_FIRST_BY_RADIX(10, float, false)
OVK_FIRST_BY_RADIX(10, float, true)
OVK_FIRST_BY_RADIX(11, float, false)
OVK_FIRST_BY_RADIX(11, float, true)
OVK_FIRST_BY_RADIX(4, double, false)
OVK_FIRST_BY_RADIX(4, double, true)
OVK_FIRST_BY_RADIX(10, double, false)
OVK_FIRST_BY_RADIX(10, double, true)
#undef OVK_FIRST_BY_RADIX

// Kernels by length: the dedicated butterflies of 3 and 5 to 16 (but 10, 11
// and 15 in single precision, 10 and 15 in double); the radix-stage
// butterflies serve 4, 10 and single-precision 11 (whose radix-stage
// butterfly is the same network). Odd lengths of 15 and more go through the
// direct table instead.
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
      ownscDftPrimeN<float, 6, kInv>,
      ownscDftPrimeN<float, 7, kInv>,
      ownscDftPrimeN<float, 8, kInv>,
      ownscDftPrimeN<float, 9, kInv>,
      firstStageByRadix<10, float, kInv>,
      firstStageByRadix<11, float, kInv>,
      ownscDftPrimeN<float, 12, kInv>,
      ownscDftPrimeN<float, 13, kInv>,
      ownscDftPrimeN<float, 14, kInv>,
      nullptr,
      ownscDftPrimeN<float, 16, kInv>};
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
      ownscDftPrimeN<double, 6, kInv>,
      ownscDftPrimeN<double, 7, kInv>,
      ownscDftPrimeN<double, 8, kInv>,
      ownscDftPrimeN<double, 9, kInv>,
      firstStageByRadix<10, double, kInv>,
      ownscDftPrimeN<double, 11, kInv>,
      ownscDftPrimeN<double, 12, kInv>,
      ownscDftPrimeN<double, 13, kInv>,
      ownscDftPrimeN<double, 14, kInv>,
      nullptr,
      ownscDftPrimeN<double, 16, kInv>};
};

template <class T, bool kInv>
PrimeFirstFn<T> primeFirstKernel(int P) {
  return P >= 0 && P < 17 ? FirstKernels<T, kInv>::kTable[P] : nullptr;
}

// The leaf passes of the lengths whose first stage is ownscDftPrimeN.
template <class T, bool kInv>
constexpr PrimeLeavesFn<T> leaves11() {
  if constexpr (sizeof(T) == 8) return ownscDftPrimeLeaves<T, 11, kInv>;
  else return nullptr;  // the radix-stage network serves 11 in single precision
}
template <class T, bool kInv>
struct LeafKernels {
  static constexpr PrimeLeavesFn<T> kTable[17] = {
      nullptr, nullptr, nullptr, ownscDftPrimeLeaves<T, 3, kInv>, nullptr,
      ownscDftPrimeLeaves<T, 5, kInv>, ownscDftPrimeLeaves<T, 6, kInv>,
      ownscDftPrimeLeaves<T, 7, kInv>, ownscDftPrimeLeaves<T, 8, kInv>,
      ownscDftPrimeLeaves<T, 9, kInv>, nullptr, leaves11<T, kInv>(),
      ownscDftPrimeLeaves<T, 12, kInv>, ownscDftPrimeLeaves<T, 13, kInv>,
      ownscDftPrimeLeaves<T, 14, kInv>, nullptr, ownscDftPrimeLeaves<T, 16, kInv>};
};

template <class T, bool kInv>
PrimeLeavesFn<T> primeLeavesKernel(int P) {
  return P >= 0 && P < 17 ? LeafKernels<T, kInv>::kTable[P] : nullptr;
}

// The first stages that read half-precision sources: the single-precision
// kernels of ownscDftPrimeN and their leaf passes (the lengths whose first
// stage is a radix-stage butterfly have none).
// Each is flattened into a body of its own: the butterflies and stores are
// then not shared with the single-precision kernels, whose inlining stays as
// it is without these.

// The single group of 15 transforms of 16 points (240) from halves in a body
// of its own, as primeNGroup15 from single precision: flattened into the
// generic body with its other paths, the group's blocks kept about a third
// of their instructions as stack references.
template <bool kInv>
__attribute__((noinline, flatten, aligned(64))) void halfGroup15(const Complex16f* src, Complex32f* dst,
                                                                 const int32_t* index) {
  primeNBody<float, 16, kInv, Complex16f>(src, 1, dst, 15, 1, index);
}
template <int P, bool kInv>
__attribute__((noinline, flatten)) void halfFirstFlat(const Complex16f* src, uint32_t stride, Complex32f* dst,
                                                      uint32_t m, uint32_t count, const int32_t* index) {
  ownscDftPrimeN<float, P, kInv, Complex16f>(src, stride, dst, m, count, index);
}
// The geometries with a body of their own (halfGroup15, primeNGroups8x6) are
// picked before the flattened body is entered: its prologue (the saves and
// the frame of all its paths) took about 30 instructions a call.
template <int P, bool kInv>
void halfFirst(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t m, uint32_t count,
               const int32_t* index) {
  if constexpr (P == 16) {
    if (isGroup15(stride, m, count)) return halfGroup15<kInv>(src, dst, index);
  }
  if constexpr (P == 8) {
    if (isGroups8x6(stride, m, count)) return primeNGroups8x6<float, kInv, Complex16f>(src, dst, index);
  }
  halfFirstFlat<P, kInv>(src, stride, dst, m, count, index);
}
template <int P, bool kInv>
__attribute__((flatten)) void halfLeaves(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t m,
                                         uint32_t count, const int32_t* index, const PrimeLeaves& leaves) {
  ownscDftPrimeLeaves<float, P, kInv, Complex16f>(src, stride, dst, m, count, index, leaves);
}
template <bool kInv>
struct HalfFirstKernels {
  static constexpr PrimeFirstHalfFn kFirst[17] = {
      nullptr,           nullptr,           nullptr,          halfFirst<3, kInv>,  nullptr,
      halfFirst<5, kInv>, halfFirst<6, kInv>, halfFirst<7, kInv>, halfFirst<8, kInv>, halfFirst<9, kInv>,
      nullptr,           nullptr,           halfFirst<12, kInv>, halfFirst<13, kInv>, halfFirst<14, kInv>,
      nullptr,           halfFirst<16, kInv>};
  static constexpr PrimeLeavesHalfFn kLeaves[17] = {
      nullptr,            nullptr,            nullptr,            halfLeaves<3, kInv>,  nullptr,
      halfLeaves<5, kInv>, halfLeaves<6, kInv>, halfLeaves<7, kInv>, halfLeaves<8, kInv>, halfLeaves<9, kInv>,
      nullptr,            nullptr,            halfLeaves<12, kInv>, halfLeaves<13, kInv>, halfLeaves<14, kInv>,
      nullptr,            halfLeaves<16, kInv>};
};

template <bool kInv>
PrimeFirstHalfFn primeFirstHalfKernel(int P) {
  return P >= 0 && P < 17 ? HalfFirstKernels<kInv>::kFirst[P] : nullptr;
}

template <bool kInv>
PrimeLeavesHalfFn primeLeavesHalfKernel(int P) {
  return P >= 0 && P < 17 ? HalfFirstKernels<kInv>::kLeaves[P] : nullptr;
}
template PrimeFirstHalfFn primeFirstHalfKernel<false>(int);
template PrimeFirstHalfFn primeFirstHalfKernel<true>(int);
template PrimeLeavesHalfFn primeLeavesHalfKernel<false>(int);
template PrimeLeavesHalfFn primeLeavesHalfKernel<true>(int);

#define OVK_PRIME(T, kInv)                                                                  \
  template void ownscDftPrime<T, kInv>(const Cplx<T>*, int, Cplx<T>*, int, int, const void*); \
  template void ownscDftFact<T, kInv>(const Cplx<T>*, Cplx<T>*, int, int, const void*,       \
                                      const Cplx<T>*, Cplx<T>*);                           \
  template PrimeFirstFn<T> primeFirstKernel<T, kInv>(int);                                    \
  template PrimeLeavesFn<T> primeLeavesKernel<T, kInv>(int);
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
