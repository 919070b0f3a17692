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

// Length 8, single precision, forward (the inverse has its own butterfly
// below).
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
