// Short half-precision DFTs of the codelets of 2400 to 2880 points, written
// once as templates over the direction: 3 (complex root), 5 (cosine form),
// 9 (real constants, 3 x 3 over the index residues), 15 (prime factor
// 3 x 5) and 16 (radix 2 over two 8-point halves). Every sum, product and
// fused step is rounded once to half in the order given here; iota is the
// quarter turn of the direction, -i forward and +i inverse, and every
// a +- iota*b is a complex multiply-add of b with the constant i or -i onto
// a (rotM and rotP of butterflies.h), so a finite rotation costs no rounding
// of its own and an infinite part of b gives NaN. Only those
// final combinations depend on the direction (and the 3-point root), so the
// inverse output k of an n-point butterfly equals its forward output
// (n - k) mod n. Each is a template over the value type: one complex half
// (H) or two at once (Pair).
#ifndef OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES2400_H
#define OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES2400_H

#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/half_pair.h"
#include "signal/transform/half/roots.h"

namespace ovk::half {

// a + iota*b and a - iota*b (iota = -i forward) are rotM and rotP of
// butterflies.h.

// a*w forward, a*conj(w) inverse (w one constant or a factor per lane).
template <bool kInv, class T, class W>
inline T twiddleBy(T a, W w) {
  return cmulSplit(a, kInv ? conj(w) : w);
}

// The 3-point transform with the direction's root w (W3 forward, its
// conjugate inverse): y1 = x0 + (x2*conj(w) + x1*w), y2 = x0 + (x2*w +
// x1*conj(w)), products and multiply-adds in their two rounded steps
// (radix3 of butterflies.h).
template <bool kInv, class T>
inline void butterfly3(T x0, T x1, T x2, T* y) {
  radix3<kInv>(x0, x1, x2, rootOf<3>(1), y);
}

// The 5-point transform in the cosine form: c1 = cos(2 pi/5),
// c2 = cos(pi/5), s1 = sin(2 pi/5), s2 = -sin(pi/5).
template <bool kInv, class T>
inline void butterfly5(const T* x, T* y) {
  const Radix5Coef& c = kRadix5;
  const T a1 = add(x[1], x[4]), a2 = add(x[2], x[3]), b1 = sub(x[1], x[4]), b2 = sub(x[2], x[3]);
  y[0] = add(x[0], add(a1, a2));
  const T t1 = add(x[0], fms(c.c1, a1, mul(c.c2, a2))), t2 = add(x[0], fms(c.c1, a2, mul(c.c2, a1)));
  const T u1 = fms(c.c4, b2, mul(c.c3, b1)), u2 = fma(c.c4, b1, mul(c.c3, b2));
  y[1] = rotP<kInv>(t1, u1);
  y[4] = rotM<kInv>(t1, u1);
  y[2] = rotP<kInv>(t2, u2);
  y[3] = rotM<kInv>(t2, u2);
}

// The 9-point transform over the nineteen real constants of kRadix9
// (theta = 2 pi/9, h = sqrt(3)/2): 1/2, -h cos 2t/sin 4t, -h cos 2t/sin 2t,
// cos 2t/(h sin 2t), sin t/(h cos t), -h sin t/cos t, cos t/(h sin 2t),
// h cos t/sin 2t, h sin 2t, -cos 2t/(h sin 4t), sin 4t/(h cos 4t), 2/3,
// -sin 4t/sin 2t, h cos 4t/sin 2t, h sin 2t/cos 4t, cos 4t, h, h/sin 2t,
// sin 2t; the rotations by W9 are folded into them, so the only complex
// steps are the final combinations with iota.
template <bool kInv, class T>
inline void butterfly9(const T* z, T* Z) {
  const float* k = kRadix9.c;
  T s[3], h[3];
  for (int r = 0; r < 3; ++r) {
    const T u = add(z[r + 3], z[r + 6]);
    s[r] = add(z[r], u);
    h[r] = fnma(k[0], u, z[r]);
  }
  const T d0 = sub(z[3], z[6]), d1 = sub(z[4], z[7]), e2 = sub(z[8], z[5]);
  // outputs 1, 8, 4, 5
  const T A1 = fma(k[3], h[2], e2), A2 = fma(k[5], d1, h[1]), A3 = fma(k[2], e2, h[2]), A4 = fma(k[4], h[1], d1);
  const T A5 = fma(k[6], A2, A1), A6 = fnma(k[6], A2, A1), A7 = fma(k[7], A4, A3), A8 = fnma(k[7], A4, A3);
  const T A9 = fma(k[11], A7, A6), A10 = fnma(k[0], A5, A8);
  const T P1 = fma(k[8], A5, h[0]), P4 = fma(k[8], A10, h[0]);
  const T Q1 = mul(k[18], fma(k[17], d0, A7)), Q4 = mul(k[16], fnma(k[8], A9, d0));
  // outputs 2, 7
  const T B1 = fma(k[9], h[1], e2), B2 = fma(k[12], B1, d1), B3 = fma(k[14], B2, h[2]);
  const T P2 = fma(k[15], B3, h[0]);
  const T B4 = fma(k[1], d1, h[2]), B5 = fma(k[10], B4, e2), B6 = fma(k[13], B5, h[1]);
  const T Q2 = mul(k[18], fnma(k[17], d0, B6));
  // outputs 0, 3, 6
  const T s12 = add(s[1], s[2]);
  Z[0] = add(s[0], s12);
  const T P3 = fnma(k[0], s12, s[0]), Q3 = mul(k[16], sub(s[1], s[2]));
  const T P[4] = {P1, P2, P3, P4}, Q[4] = {Q1, Q2, Q3, Q4};
  for (int j = 0; j < 4; ++j) {
    Z[j + 1] = rotM<kInv>(P[j], Q[j]);
    Z[8 - j] = rotP<kInv>(P[j], Q[j]);
  }
}

// The 15-point prime-factor transform, 3 x 5 without twiddles, its 5-point
// steps in the 1/4 and sqrt(5)/4 form with the 3-point constants merged in.
struct Fifteen {
  float half, h, quarter, minusQuarter, psi, phi, s, alpha, beta;
};
constexpr Fifteen kFifteen{0.5f, 0.8662109375f, 0.25f, -0.25f, 0.55908203125f, 0.6181640625f,
                           0.951171875f, 0.82373046875f, 0.91064453125f};

// The sums of a 5-point step over v[0..4]: P, Q, P', Q', S = P + P',
// D = P - P'.
template <class T>
struct FiveSums {
  T q, q2, s, d;
};
template <class T>
inline FiveSums<T> fiveSums(const T* v) {
  const T p = add(v[1], v[4]), q = sub(v[1], v[4]), p2 = add(v[2], v[3]), q2 = sub(v[2], v[3]);
  return {q, q2, add(p, p2), sub(p, p2)};
}

template <bool kInv, class T>
inline void butterfly15(const T* a, T* F) {
  const Fifteen& c = kFifteen;
  T y[5], t[5], d[5];
  for (int b = 0; b < 5; ++b) {
    const T x0 = a[3 * b], x1 = a[(3 * b + 5) % 15], x2 = a[(3 * b + 10) % 15];
    const T sg = add(x1, x2);
    y[b] = add(x0, sg);
    t[b] = fnma(c.half, sg, x0);
    d[b] = sub(x2, x1);
  }
  const FiveSums<T> Y = fiveSums(y);
  F[0] = add(y[0], Y.s);
  const T u = fnma(c.quarter, Y.s, y[0]);
  const T A1 = fma(c.psi, Y.d, u), A2 = fnma(c.psi, Y.d, u);
  const T B1 = mul(c.s, fma(c.phi, Y.q2, Y.q)), B2 = mul(c.s, fnma(c.phi, Y.q, Y.q2));
  const FiveSums<T> Tt = fiveSums(t);
  const T R0 = add(t[0], Tt.s);
  const T ut = fnma(c.quarter, Tt.s, t[0]);
  const T R1 = fma(c.psi, Tt.d, ut), R2 = fnma(c.psi, Tt.d, ut);
  const T I1 = fma(c.phi, Tt.q2, Tt.q), I2 = fnma(c.phi, Tt.q, Tt.q2);
  const FiveSums<T> D = fiveSums(d);
  const T Hd = mul(c.h, add(d[0], D.s));
  const T ud = fma(c.minusQuarter, D.s, d[0]);
  const T V1 = fma(c.psi, D.d, ud), V2 = fnma(c.psi, D.d, ud);
  const T J1 = fma(c.phi, D.q2, D.q), J2 = fnma(c.phi, D.q, D.q2);
  const T L1 = fma(c.alpha, J1, R1), M1 = fnma(c.alpha, J1, R1);
  const T L2 = fma(c.alpha, J2, R2), M2 = fnma(c.alpha, J2, R2);
  const T U1p = mul(c.s, fma(c.beta, V1, I1)), U1m = mul(c.s, fnma(c.beta, V1, I1));
  const T U2p = mul(c.s, fma(c.beta, V2, I2)), U2m = mul(c.s, fnma(c.beta, V2, I2));
  F[1] = rotM<kInv>(L1, U1m);
  F[14] = rotP<kInv>(L1, U1m);
  F[2] = rotP<kInv>(L2, U2m);
  F[13] = rotM<kInv>(L2, U2m);
  F[3] = rotM<kInv>(A2, B2);
  F[12] = rotP<kInv>(A2, B2);
  F[4] = rotP<kInv>(M1, U1p);
  F[11] = rotM<kInv>(M1, U1p);
  F[5] = rotM<kInv>(R0, Hd);
  F[10] = rotP<kInv>(R0, Hd);
  F[6] = rotM<kInv>(A1, B1);
  F[9] = rotP<kInv>(A1, B1);
  F[7] = rotP<kInv>(M2, U2p);
  F[8] = rotM<kInv>(M2, U2p);
}

// The 16-point transform: pairs at distance 8, the 8-point transform of the
// sums and of the differences with W16^1 = gamma (1 + iota tau) and
// W16^2 = kappa (1 + iota) folded into real constants.
struct Sixteen {
  float tau, kappa, gamma;
};
constexpr Sixteen kSixteen{0.414306640625f, 0.70703125f, 0.923828125f};

template <bool kInv, class T>
inline void butterfly16(const T* s, T* X) {
  const float tau = kSixteen.tau, kap = kSixteen.kappa, gam = kSixteen.gamma;
  T e[8], d[8];
  for (int j = 0; j < 8; ++j) e[j] = add(s[j], s[j + 8]), d[j] = sub(s[j], s[j + 8]);
  const T A = add(e[0], e[4]), B = sub(e[0], e[4]), C = add(e[2], e[6]), D = sub(e[2], e[6]);
  const T E = add(e[1], e[5]), F = sub(e[1], e[5]), G = add(e[3], e[7]), Hh = sub(e[7], e[3]);
  const T AC = add(A, C), EG = add(E, G), AmC = sub(A, C), EmG = sub(E, G);
  X[0] = add(AC, EG);
  X[8] = sub(AC, EG);
  X[4] = rotM<kInv>(AmC, EmG);
  X[12] = rotP<kInv>(AmC, EmG);
  const T FH = add(F, Hh), FmH = sub(F, Hh);
  const T P = fma(kap, FH, B), Q = fnma(kap, FH, B), R = fma(kap, FmH, D), S = fnma(kap, FmH, D);
  X[2] = rotM<kInv>(P, R);
  X[14] = rotP<kInv>(P, R);
  X[10] = rotM<kInv>(Q, S);
  X[6] = rotP<kInv>(Q, S);
  const T M1 = sub(d[2], d[6]), M2 = add(d[2], d[6]);
  const T U0 = fma(kap, M1, d[0]), U1 = fnma(kap, M1, d[0]), V0 = fma(kap, M2, d[4]), V1 = fnma(kap, M2, d[4]);
  const T T1 = fma(tau, d[1], d[5]), T2 = fnma(tau, d[5], d[1]), T3 = fma(tau, d[7], d[3]), T4 = fnma(tau, d[3], d[7]);
  const T T24 = sub(T2, T4), T13 = add(T1, T3), T1m3 = sub(T1, T3), T2p4 = add(T2, T4);
  const T Y1 = fma(gam, T24, U0), Y7 = fnma(gam, T24, U0), Z1 = fma(gam, T13, V0), Z7 = fnma(gam, T13, V0);
  const T Y13 = fma(gam, T1m3, U1), Y5 = fnma(gam, T1m3, U1), Z5 = fma(gam, T2p4, V1), Z13 = fnma(gam, T2p4, V1);
  X[1] = rotM<kInv>(Y1, Z1);
  X[15] = rotP<kInv>(Y1, Z1);
  X[9] = rotM<kInv>(Y7, Z7);
  X[7] = rotP<kInv>(Y7, Z7);
  X[5] = rotM<kInv>(Y5, Z5);
  X[11] = rotP<kInv>(Y5, Z5);
  X[13] = rotM<kInv>(Y13, Z13);
  X[3] = rotP<kInv>(Y13, Z13);
}

// Roots whose zero parts at the quarter turns carry the other signs,
// W^(M/4) = (-0, -1), W^(M/2) = (-1, +0), W^(3M/4) = (+0, 1), as the
// 2700-point outer and the 180-, 96- and 64-point inner twiddles hold them.
template <int M>
inline H rootFlipped(int e) {
  if ((4 * e) % M == 0 && e % M != 0) {
    constexpr float kRe[4] = {1.0f, -0.0f, -1.0f, 0.0f}, kIm[4] = {-0.0f, -1.0f, 0.0f, 1.0f};
    const int q = (4 * (e % M)) / M;
    return {kRe[q], kIm[q]};
  }
  return rootOf<M>(e % M);
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES2400_H
