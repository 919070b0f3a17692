// Short half-precision DFTs of the codelets of 2400 to 2880 points, written
// once as templates over the direction: 3 (complex root), 5 (cosine form),
// 9 (real constants, 3 x 3 over the index residues), 15 (prime factor
// 3 x 5) and 16 (radix 2 over two 8-point halves). Every sum, product and
// fused step is rounded once to half in the order given here; iota is the
// quarter turn of the direction, -i forward and +i inverse, and every
// a +- iota*b is a complex multiply-add with i, so a rotation costs no
// rounding of its own. Only those final combinations depend on the
// direction (and the 3-point root), so the inverse output k of an n-point
// butterfly equals its forward output (n - k) mod n.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES2400_H
#define OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES2400_H

#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/roots.h"

namespace ovk::half {

// a + iota*b and a - iota*b: a - i*b and a + i*b forward.
template <bool kInv>
inline H iotaP(H a, H b) {
  return rotM<kInv>(a, b);
}
template <bool kInv>
inline H iotaM(H a, H b) {
  return rotP<kInv>(a, b);
}

// The 3-point transform with the direction's root w (W3 forward, its
// conjugate inverse): y1 = x0 + (x2*conj(w) + x1*w), y2 = x0 + (x2*w +
// x1*conj(w)), products and multiply-adds in their two rounded steps. It is
// the complex-root radix-3 of the shorter codelets, operation for operation.
template <bool kInv>
inline void butterfly3(H x0, H x1, H x2, H* y) {
  radix3<kInv>(x0, x1, x2, rootOf<3>(1), y);
}

// The 5-point transform in the cosine form (c1, c2, s1, s2): the radix-5 of
// the shorter codelets, operation for operation.
template <bool kInv>
inline void butterfly5(const H* x, H* y) {
  radix5<kInv>(x, y, kRadix5);
}

// The nineteen real constants of the 9-point transform (theta = 2 pi/9,
// h = sqrt(3)/2): 1/2, -h cos 2t/sin 4t, -h cos 2t/sin 2t, cos 2t/(h sin 2t),
// sin t/(h cos t), -h sin t/cos t, cos t/(h sin 2t), h cos t/sin 2t,
// h sin 2t, -cos 2t/(h sin 4t), sin 4t/(h cos 4t), 2/3, -sin 4t/sin 2t,
// h cos 4t/sin 2t, h sin 2t/cos 4t, cos 4t, h, h/sin 2t, sin 2t.
constexpr float kNine[19] = {0.5f,         -0.439697265625f, -0.1527099609375f, 0.20361328125f, 0.96875f,
                             -0.7265625f,  0.8984375f,       0.673828125f,      0.85302734375f, -0.58642578125f,
                             -0.420166015625f, 0.66650390625f, -0.347412109375f, -0.826171875f,  -0.90771484375f,
                             -0.939453125f, 0.8662109375f,   0.87939453125f,    0.98486328125f};

template <bool kInv>
inline void butterfly9(const H* z, H* Z) {
  const float* k = kNine;
  H s[3], h[3];
  for (int r = 0; r < 3; ++r) {
    const H u = add(z[r + 3], z[r + 6]);
    s[r] = add(z[r], u);
    h[r] = fnma(k[0], u, z[r]);
  }
  const H d0 = sub(z[3], z[6]), d1 = sub(z[4], z[7]), e2 = sub(z[8], z[5]);
  // outputs 1, 8, 4, 5
  const H A1 = fma(k[3], h[2], e2), A2 = fma(k[5], d1, h[1]), A3 = fma(k[2], e2, h[2]), A4 = fma(k[4], h[1], d1);
  const H A5 = fma(k[6], A2, A1), A6 = fnma(k[6], A2, A1), A7 = fma(k[7], A4, A3), A8 = fnma(k[7], A4, A3);
  const H A9 = fma(k[11], A7, A6), A10 = fnma(k[0], A5, A8);
  const H P1 = fma(k[8], A5, h[0]), P4 = fma(k[8], A10, h[0]);
  const H Q1 = mul(k[18], fma(k[17], d0, A7)), Q4 = mul(k[16], fnma(k[8], A9, d0));
  // outputs 2, 7
  const H B1 = fma(k[9], h[1], e2), B2 = fma(k[12], B1, d1), B3 = fma(k[14], B2, h[2]);
  const H P2 = fma(k[15], B3, h[0]);
  const H B4 = fma(k[1], d1, h[2]), B5 = fma(k[10], B4, e2), B6 = fma(k[13], B5, h[1]);
  const H Q2 = mul(k[18], fnma(k[17], d0, B6));
  // outputs 0, 3, 6
  const H s12 = add(s[1], s[2]);
  Z[0] = add(s[0], s12);
  const H P3 = fnma(k[0], s12, s[0]), Q3 = mul(k[16], sub(s[1], s[2]));
  const H P[4] = {P1, P2, P3, P4}, Q[4] = {Q1, Q2, Q3, Q4};
  for (int j = 0; j < 4; ++j) {
    Z[j + 1] = iotaP<kInv>(P[j], Q[j]);
    Z[8 - j] = iotaM<kInv>(P[j], Q[j]);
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
struct FiveSums {
  H q, q2, s, d;
};
inline FiveSums fiveSums(const H* v) {
  const H p = add(v[1], v[4]), q = sub(v[1], v[4]), p2 = add(v[2], v[3]), q2 = sub(v[2], v[3]);
  return {q, q2, add(p, p2), sub(p, p2)};
}

template <bool kInv>
inline void butterfly15(const H* a, H* F) {
  const Fifteen& c = kFifteen;
  H y[5], t[5], d[5];
  for (int b = 0; b < 5; ++b) {
    const H x0 = a[3 * b], x1 = a[(3 * b + 5) % 15], x2 = a[(3 * b + 10) % 15];
    const H sg = add(x1, x2);
    y[b] = add(x0, sg);
    t[b] = fnma(c.half, sg, x0);
    d[b] = sub(x2, x1);
  }
  const FiveSums Y = fiveSums(y);
  F[0] = add(y[0], Y.s);
  const H u = fnma(c.quarter, Y.s, y[0]);
  const H A1 = fma(c.psi, Y.d, u), A2 = fnma(c.psi, Y.d, u);
  const H B1 = mul(c.s, fma(c.phi, Y.q2, Y.q)), B2 = mul(c.s, fnma(c.phi, Y.q, Y.q2));
  const FiveSums T = fiveSums(t);
  const H R0 = add(t[0], T.s);
  const H ut = fnma(c.quarter, T.s, t[0]);
  const H R1 = fma(c.psi, T.d, ut), R2 = fnma(c.psi, T.d, ut);
  const H I1 = fma(c.phi, T.q2, T.q), I2 = fnma(c.phi, T.q, T.q2);
  const FiveSums D = fiveSums(d);
  const H Hd = mul(c.h, add(d[0], D.s));
  const H ud = fma(c.minusQuarter, D.s, d[0]);
  const H V1 = fma(c.psi, D.d, ud), V2 = fnma(c.psi, D.d, ud);
  const H J1 = fma(c.phi, D.q2, D.q), J2 = fnma(c.phi, D.q, D.q2);
  const H L1 = fma(c.alpha, J1, R1), M1 = fnma(c.alpha, J1, R1);
  const H L2 = fma(c.alpha, J2, R2), M2 = fnma(c.alpha, J2, R2);
  const H U1p = mul(c.s, fma(c.beta, V1, I1)), U1m = mul(c.s, fnma(c.beta, V1, I1));
  const H U2p = mul(c.s, fma(c.beta, V2, I2)), U2m = mul(c.s, fnma(c.beta, V2, I2));
  F[1] = iotaP<kInv>(L1, U1m);
  F[14] = iotaM<kInv>(L1, U1m);
  F[2] = iotaM<kInv>(L2, U2m);
  F[13] = iotaP<kInv>(L2, U2m);
  F[3] = iotaP<kInv>(A2, B2);
  F[12] = iotaM<kInv>(A2, B2);
  F[4] = iotaM<kInv>(M1, U1p);
  F[11] = iotaP<kInv>(M1, U1p);
  F[5] = iotaP<kInv>(R0, Hd);
  F[10] = iotaM<kInv>(R0, Hd);
  F[6] = iotaP<kInv>(A1, B1);
  F[9] = iotaM<kInv>(A1, B1);
  F[7] = iotaM<kInv>(M2, U2p);
  F[8] = iotaP<kInv>(M2, U2p);
}

// The 16-point transform: pairs at distance 8, the 8-point transform of the
// sums and of the differences with W16^1 = gamma (1 + iota tau) and
// W16^2 = kappa (1 + iota) folded into real constants.
struct Sixteen {
  float tau, kappa, gamma;
};
constexpr Sixteen kSixteen{0.414306640625f, 0.70703125f, 0.923828125f};

template <bool kInv>
inline void butterfly16(const H* s, H* X) {
  const float tau = kSixteen.tau, kap = kSixteen.kappa, gam = kSixteen.gamma;
  H e[8], d[8];
  for (int j = 0; j < 8; ++j) e[j] = add(s[j], s[j + 8]), d[j] = sub(s[j], s[j + 8]);
  const H A = add(e[0], e[4]), B = sub(e[0], e[4]), C = add(e[2], e[6]), D = sub(e[2], e[6]);
  const H E = add(e[1], e[5]), F = sub(e[1], e[5]), G = add(e[3], e[7]), Hh = sub(e[7], e[3]);
  const H AC = add(A, C), EG = add(E, G), AmC = sub(A, C), EmG = sub(E, G);
  X[0] = add(AC, EG);
  X[8] = sub(AC, EG);
  X[4] = iotaP<kInv>(AmC, EmG);
  X[12] = iotaM<kInv>(AmC, EmG);
  const H FH = add(F, Hh), FmH = sub(F, Hh);
  const H P = fma(kap, FH, B), Q = fnma(kap, FH, B), R = fma(kap, FmH, D), S = fnma(kap, FmH, D);
  X[2] = iotaP<kInv>(P, R);
  X[14] = iotaM<kInv>(P, R);
  X[10] = iotaP<kInv>(Q, S);
  X[6] = iotaM<kInv>(Q, S);
  const H M1 = sub(d[2], d[6]), M2 = add(d[2], d[6]);
  const H U0 = fma(kap, M1, d[0]), U1 = fnma(kap, M1, d[0]), V0 = fma(kap, M2, d[4]), V1 = fnma(kap, M2, d[4]);
  const H T1 = fma(tau, d[1], d[5]), T2 = fnma(tau, d[5], d[1]), T3 = fma(tau, d[7], d[3]), T4 = fnma(tau, d[3], d[7]);
  const H T24 = sub(T2, T4), T13 = add(T1, T3), T1m3 = sub(T1, T3), T2p4 = add(T2, T4);
  const H Y1 = fma(gam, T24, U0), Y7 = fnma(gam, T24, U0), Z1 = fma(gam, T13, V0), Z7 = fnma(gam, T13, V0);
  const H Y13 = fma(gam, T1m3, U1), Y5 = fnma(gam, T1m3, U1), Z5 = fma(gam, T2p4, V1), Z13 = fnma(gam, T2p4, V1);
  X[1] = iotaP<kInv>(Y1, Z1);
  X[15] = iotaM<kInv>(Y1, Z1);
  X[9] = iotaP<kInv>(Y7, Z7);
  X[7] = iotaM<kInv>(Y7, Z7);
  X[5] = iotaP<kInv>(Y5, Z5);
  X[11] = iotaM<kInv>(Y5, Z5);
  X[13] = iotaP<kInv>(Y13, Z13);
  X[3] = iotaM<kInv>(Y13, Z13);
}

// Root tables whose zero parts at the quarter turns carry the other signs:
// W^(M/4) = (-0, -1), W^(M/2) = (-1, +0), W^(3M/4) = (+0, 1).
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
