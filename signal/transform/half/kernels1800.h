// Butterflies and root tables of the half-precision codelets of 1800 to 2304
// points, templates over the direction (kInv: the inverse form, computing
// with the conjugate of every complex constant). Every rotation by +-i is a
// complex multiply-add with the constant i, so an infinite part meeting the
// zero real part of i gives NaN, as the native complex instructions do.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_KERNELS1800_H
#define OVK_SIGNAL_TRANSFORM_HALF_KERNELS1800_H

#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/roots.h"
#include "signal/transform/half/tw_pool.h"

namespace ovk::half {

// The shared pool's w_M^e, 0 < e < M, as filed there (possibly under a
// reduced root).
template <int M>
inline H twPoolRoot(int e) {
  const TwPoolEntry& p = kTwSharedPool[kTwPoolRoots<M>.index[e]];
  return {p.re, p.im};
}
// +i and -i from the pool
constexpr H kPoolPlusI{kTwSharedPool[2].re, kTwSharedPool[2].im};
constexpr H kPoolMinusI{kTwSharedPool[15].re, kTwSharedPool[15].im};


// How a table rounds the zero parts of the axis roots w^0, w^(M/4), w^(M/2),
// w^(3M/4): as cos and -sin of the full angle in double precision give them
// (1, -0), (+0, -1), (-1, -0), (-0, +1); by quadrant reduction (1, -0),
// (-0, -1), (-1, +0), (+0, +1); or all positive.
enum class AxisZeros { kAngle, kQuadrant, kPositive };

// w_M^e (e reduced modulo M) with the zero signs of the rule.
template <int M, AxisZeros Z = AxisZeros::kAngle>
inline H rootAxis(int e) {
  e %= M;
  if (Z != AxisZeros::kAngle && (4 * e) % M == 0) {
    constexpr float kQre[4] = {1.0f, -0.0f, -1.0f, 0.0f}, kQim[4] = {-0.0f, -1.0f, 0.0f, 1.0f};
    constexpr float kPre[4] = {1.0f, 0.0f, -1.0f, 0.0f}, kPim[4] = {0.0f, -1.0f, 0.0f, 1.0f};
    const int q = 4 * e / M;
    return Z == AxisZeros::kQuadrant ? H{kQre[q], kQim[q]} : H{kPre[q], kPim[q]};
  }
  return {kRoots<M>.re[e], kRoots<M>.im[e]};
}

// w1944^e as the 1944-point table holds it: quadrant reduction, except the
// exponents 490 and 976, whose exact small parts lie almost halfway between
// two halves and are stored one step farther from zero than the nearest.
inline H root1944(int e) {
  if (e == 490) return {toFloat(0xA29F), -1.0f};
  if (e == 976) return {-1.0f, toFloat(0x229F)};
  return rootAxis<1944, AxisZeros::kQuadrant>(e);
}

// a*w (forward form) or a*conj(w) (inverse form) with w = w_M^e.
template <bool kInv, int M, AxisZeros Z = AxisZeros::kAngle>
inline H twiddleRoot(H a, int e) {
  return twiddle<kInv>(a, rootAxis<M, Z>(e));
}

// 15-point prime-factor kernel (3 x 5, no twiddles) over x[0..14].
struct Pfa15RotCoef {
  float half, quarter, phi, root5, sin72, sin60, mquarter, prod, quot;
};
constexpr Pfa15RotCoef kPfa15Rot{0.5f,          0.25f,  0.6181640625f,  0.55908203125f, 0.951171875f,
                                 0.8662109375f, -0.25f, 0.82373046875f, 0.91064453125f};
template <bool kInv>
inline void pfa15Rot(const H* x, H* X) {
  const Pfa15RotCoef& c = kPfa15Rot;
  constexpr int kR0[5] = {0, 3, 6, 9, 12}, kR1[5] = {5, 8, 11, 14, 2}, kR2[5] = {10, 13, 1, 4, 7};
  H S[5], t[5], D[5];
  for (int m = 0; m < 5; ++m) {
    const H A = add(x[kR1[m]], x[kR2[m]]);
    S[m] = add(A, x[kR0[m]]);
    t[m] = fnma(c.half, A, x[kR0[m]]);
    D[m] = sub(x[kR1[m]], x[kR2[m]]);
  }
  // the 5-point steps: on the sums, the centre values and the differences
  const H P = add(S[1], S[4]), Mm = sub(S[1], S[4]), N = sub(S[2], S[3]), Q = add(S[3], S[2]);
  const H T = add(P, Q), U = sub(P, Q);
  X[0] = add(T, S[0]);
  const H B = fnma(c.quarter, T, S[0]);
  const H Rp = fma(c.root5, U, B), Rm = fnma(c.root5, U, B);
  const H Vp = mul(c.sin72, fma(c.phi, N, Mm)), Vm = mul(c.sin72, fnma(c.phi, Mm, N));
  const H Pt = add(t[1], t[4]), Mt = sub(t[1], t[4]), Nt = sub(t[2], t[3]), Qt = add(t[3], t[2]);
  const H Tt = add(Pt, Qt), Ut = sub(Pt, Qt);
  const H E = add(t[0], Tt);
  const H Bt = fnma(c.quarter, Tt, t[0]);
  const H Rtp = fma(c.root5, Ut, Bt), Rtm = fnma(c.root5, Ut, Bt);
  const H Ktp = fma(c.phi, Nt, Mt), Ktm = fnma(c.phi, Mt, Nt);
  const H Pd = add(D[1], D[4]), Md = sub(D[1], D[4]), Nd = sub(D[2], D[3]), Qd = add(D[3], D[2]);
  const H Td = add(Pd, Qd), Ud = sub(Pd, Qd);
  const H F = mul(c.sin60, add(D[0], Td));
  const H Bd = fma(c.mquarter, Td, D[0]);
  const H Rdp = fma(c.root5, Ud, Bd), Rdm = fnma(c.root5, Ud, Bd);
  const H Kdp = fma(c.phi, Nd, Md), Kdm = fnma(c.phi, Md, Nd);
  const H G1 = fnma(c.prod, Kdp, Rtp), G2 = fma(c.prod, Kdp, Rtp), G3 = fma(c.prod, Kdm, Rtm),
          G4 = fnma(c.prod, Kdm, Rtm);
  const H H1 = mul(c.sin72, fnma(c.quot, Rdp, Ktp)), H2 = mul(c.sin72, fma(c.quot, Rdp, Ktp)),
          H3 = mul(c.sin72, fma(c.quot, Rdm, Ktm)), H4 = mul(c.sin72, fnma(c.quot, Rdm, Ktm));
  // f + sigma*i*g with sigma = -1 forward, +1 inverse: the forward f - i*g
  auto sp = rotFwdMinusI<kInv>;
  auto sm = rotFwdPlusI<kInv>;
  X[1] = sp(G1, H2), X[14] = sm(G1, H2);
  X[2] = sm(G4, H3), X[13] = sp(G4, H3);
  X[3] = sp(Rm, Vm), X[12] = sm(Rm, Vm);
  X[4] = sm(G2, H1), X[11] = sp(G2, H1);
  X[5] = sm(E, F), X[10] = sp(E, F);
  X[6] = sp(Rp, Vp), X[9] = sm(Rp, Vp);
  X[7] = sm(G3, H4), X[8] = sp(G3, H4);
}

// Radix-4 with the rotation an exact complex product by -i (forward) or +i,
// the pool's (+0, -1) and (+0, +1).
template <bool kInv>
inline void radix4Rot(const H* y, H* Z) {
  radix4By(y, kInv ? kPoolPlusI : kPoolMinusI, Z);
}

// Radix-16 with tan(pi/8), sqrt(1/2) and cos(pi/8) folded into fused steps.
constexpr float kRot16Tau = 0.414306640625f, kRot16Eta = 0.70703125f, kRot16Kappa = 0.923828125f;
template <bool kInv>
inline void radix16Rot(const H* x, H* F) {
  auto pI = rotFwdPlusI<kInv>;
  auto mI = rotFwdMinusI<kInv>;
  H u[8], r[8];
  for (int j = 0; j < 8; ++j) u[j] = add(x[j], x[j + 8]), r[j] = sub(x[j], x[j + 8]);
  const H e0 = add(u[0], u[4]), e1 = sub(u[0], u[4]), e2 = add(u[2], u[6]), e3 = sub(u[6], u[2]);
  const H o0 = add(u[1], u[5]), o1 = sub(u[1], u[5]), o2 = add(u[3], u[7]), o3 = sub(u[7], u[3]);
  const H E = add(e0, e2), G = sub(e0, e2), O = add(o0, o2), Q = sub(o2, o0), h = add(o1, o3), w = sub(o3, o1);
  const H q1 = fnma(kRot16Eta, h, e1), q2 = fma(kRot16Eta, h, e1), H1 = fma(kRot16Eta, w, e3), H2 = fnma(kRot16Eta, w, e3);
  F[0] = add(E, O), F[8] = sub(E, O);
  F[4] = pI(G, Q), F[12] = mI(G, Q);
  F[2] = pI(q2, H1), F[14] = mI(q2, H1);
  F[6] = mI(q1, H2), F[10] = pI(q1, H2);
  const H d26 = sub(r[2], r[6]), s26 = add(r[2], r[6]);
  const H P1 = fma(kRot16Eta, d26, r[0]), P2 = fnma(kRot16Eta, d26, r[0]), S1 = fnma(kRot16Eta, s26, r[4]),
          S2 = fma(kRot16Eta, s26, r[4]);
  const H a1 = fnma(kRot16Tau, r[5], r[1]), b1 = fma(kRot16Tau, r[1], r[5]), a7 = fnma(kRot16Tau, r[3], r[7]),
          b7 = fma(kRot16Tau, r[7], r[3]);
  const H al = sub(a1, a7), be = add(a1, a7), ga = add(b1, b7), de = sub(b1, b7);
  const H A1 = fma(kRot16Kappa, al, P1), A2 = fnma(kRot16Kappa, al, P1), B1 = fma(kRot16Kappa, de, P2), B2 = fnma(kRot16Kappa, de, P2);
  const H C1 = fma(kRot16Kappa, ga, S2), C2 = fnma(kRot16Kappa, ga, S2), D1 = fnma(kRot16Kappa, be, S1), D2 = fma(kRot16Kappa, be, S1);
  F[1] = mI(A1, C1), F[15] = pI(A1, C1);
  F[7] = pI(A2, C2), F[9] = mI(A2, C2);
  F[3] = pI(B1, D1), F[13] = mI(B1, D1);
  F[5] = mI(B2, D2), F[11] = pI(B2, D2);
}

// Real-constant 9-point butterfly over the nineteen constants of kRadix9.
// The forward form takes the differences D0 and T2 - T1 the other way round
// and the rotations with it.
template <bool kInv>
inline void radix9Rot(const H* y, H* Z) {
  const float* K = kRadix9.c;
  const H a1 = add(y[4], y[7]), T1 = add(y[1], a1), P1 = fnma(K[0], a1, y[1]), D1 = sub(y[4], y[7]);
  const H a2 = add(y[5], y[8]), T2 = add(y[2], a2), P2 = fnma(K[0], a2, y[2]), D2 = sub(y[8], y[5]);
  const H a0 = add(y[3], y[6]), T0 = add(y[0], a0), P0 = fnma(K[0], a0, y[0]);
  const H D0 = kInv ? sub(y[3], y[6]) : sub(y[6], y[3]);
  const H E = add(T1, T2);
  Z[0] = add(T0, E);
  const H Hc = fnma(K[0], E, T0), G = mul(K[16], kInv ? sub(T1, T2) : sub(T2, T1));
  const H U1 = fma(K[5], D1, P1), U2 = fma(K[3], P2, D2), U3 = fma(K[6], U1, U2), U4 = fnma(K[6], U1, U2);
  const H V1 = fma(K[4], P1, D1), V2 = fma(K[2], D2, P2), V3 = fma(K[7], V1, V2), V4 = fnma(K[7], V1, V2);
  const H R1 = fma(K[8], U3, P0);
  const H Q1 = mul(K[18], kInv ? fma(K[17], D0, V3) : fnma(K[17], D0, V3));
  const H L1 = fma(K[9], P1, D2), L2 = fma(K[12], L1, D1), L3 = fma(K[14], L2, P2), R2 = fma(K[15], L3, P0);
  const H N1 = fma(K[1], D1, P2), N2 = fma(K[10], N1, D2), N3 = fma(K[13], N2, P1);
  const H Q2 = mul(K[18], kInv ? fnma(K[17], D0, N3) : fma(K[17], D0, N3));
  const H R4 = fma(K[8], fnma(K[0], U3, V4), P0);
  const H W = fma(K[11], V3, U4);
  const H Q4 = mul(K[16], kInv ? fnma(K[8], W, D0) : fma(K[8], W, D0));
  Z[3] = cmaPlusI(Hc, G), Z[6] = cmaMinusI(Hc, G);
  Z[4] = cmaPlusI(R4, Q4), Z[5] = cmaMinusI(R4, Q4);
  if (kInv) {
    Z[1] = cmaPlusI(R1, Q1), Z[8] = cmaMinusI(R1, Q1), Z[2] = cmaPlusI(R2, Q2), Z[7] = cmaMinusI(R2, Q2);
  } else {
    Z[1] = cmaMinusI(R1, Q1), Z[8] = cmaPlusI(R1, Q1), Z[2] = cmaMinusI(R2, Q2), Z[7] = cmaPlusI(R2, Q2);
  }
}

// 12-point prime-factor butterfly (3 x 4, no twiddles) with 1/2 and sin 60.
template <bool kInv>
inline void pfa12Rot(const H* u, H* Z) {
  constexpr float kHalf = 0.5f, kS = 0.8662109375f;
  // F + iota*G with iota = -i forward, +i inverse
  auto ip = rotFwdMinusI<kInv>;
  auto im = rotFwdPlusI<kInv>;
  auto tri = [](H a, H b, H c, H& s, H& r) {
    const H bc = add(b, c);
    s = add(a, bc);
    r = fnma(kHalf, bc, a);
  };
  H sP, rP, sQ, rQ, sR, rR, sS, rS;
  tri(u[0], u[4], u[8], sP, rP);
  tri(u[6], u[10], u[2], sQ, rQ);
  tri(u[3], u[11], u[7], sR, rR);
  tri(u[9], u[1], u[5], sS, rS);
  const H dP = sub(u[4], u[8]), dQ = sub(u[10], u[2]), dR = sub(u[7], u[11]), dS = sub(u[5], u[1]);
  const H pq = add(sP, sQ), rs = add(sR, sS), mpq = sub(sP, sQ), mrs = sub(sR, sS);
  Z[0] = add(pq, rs), Z[6] = sub(pq, rs);
  Z[3] = im(mpq, mrs), Z[9] = ip(mpq, mrs);
  const H e1 = add(dP, dQ), e2 = sub(dR, dS), e3 = sub(dP, dQ), e4 = add(dR, dS);
  const H f1 = add(rP, rQ), f2 = sub(rP, rQ), f3 = sub(rR, rS), f4 = add(rR, rS);
  const H g1 = add(f1, f4), g2 = sub(f1, f4), h1 = mul(kS, add(e1, e2)), h2 = mul(kS, sub(e2, e1));
  Z[4] = ip(g1, h1), Z[8] = im(g1, h1), Z[2] = ip(g2, h2), Z[10] = im(g2, h2);
  const H p1 = fnma(kS, e4, f2), p2 = fma(kS, e4, f2), q1 = fnma(kS, e3, f3), q2 = fma(kS, e3, f3);
  Z[1] = ip(p1, q2), Z[11] = im(p1, q2), Z[5] = ip(p2, q1), Z[7] = im(p2, q1);
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_KERNELS1800_H
