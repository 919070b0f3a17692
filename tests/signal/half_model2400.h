// Scalar binary16 models of the short transforms of the 2400- to 2880-point
// codelets, each step exact in MPFR and rounded once (half_model.h), the
// constants from their formulas: the 9-point real-constant transform, the
// 15-point prime-factor transform, the 16-point transform, and the 12- and
// 6-point steps of two of the codelets. iota is -i forward, +i inverse.
#ifndef OVK_TESTS_SIGNAL_HALF_MODEL2400_H
#define OVK_TESTS_SIGNAL_HALF_MODEL2400_H

#include <cmath>

#include "half_model.h"

namespace halfmodel {

// a + iota*b and a - iota*b
inline M mIotaP(M a, M b, bool inv) { return mRotM(a, b, inv); }
// iota is -i forward, so adding iota*b is mRotM and subtracting it is mRotP; passing inv on to
// them turns iota into +i.
inline M mIotaM(M a, M b, bool inv) { return mRotP(a, b, inv); }

// 9-point transform: sums and centre values of three triples feed nested multiply-adds that give P
// and Q, and outputs k and 9 - k are P + iota*Q and P - iota*Q. t is 40 degrees, and the constants
// are quotients that the outer factors complete.
inline void mB9(const M* z, M* Z, bool inv) {
  const double t = 2 * M_PI / 9, h = std::sqrt(3.0) / 2;
  const double k0 = hv(0.5), k1 = hv(-h * std::cos(2 * t) / std::sin(4 * t)),
               k2 = hv(-h * std::cos(2 * t) / std::sin(2 * t)), k3 = hv(std::cos(2 * t) / (h * std::sin(2 * t))),
               k4 = hv(std::sin(t) / (h * std::cos(t))), k5 = hv(-h * std::sin(t) / std::cos(t)),
               k6 = hv(std::cos(t) / (h * std::sin(2 * t))), k7 = hv(h * std::cos(t) / std::sin(2 * t)),
               k8 = hv(h * std::sin(2 * t)), k9 = hv(-std::cos(2 * t) / (h * std::sin(4 * t))),
               k10 = hv(std::sin(4 * t) / (h * std::cos(4 * t))), k11 = hv(2.0 / 3),
               k12 = hv(-std::sin(4 * t) / std::sin(2 * t)), k13 = hv(h * std::cos(4 * t) / std::sin(2 * t)),
               k14 = hv(h * std::sin(2 * t) / std::cos(4 * t)), k15 = hv(std::cos(4 * t)), k16 = hv(h),
               k17 = hv(h / std::sin(2 * t)), k18 = hv(std::sin(2 * t));
  M s[3], hh[3];
  for (int r = 0; r < 3; ++r) {
    const M u = mAdd(z[r + 3], z[r + 6]);
    s[r] = mAdd(z[r], u);
    hh[r] = mFnma(k0, u, z[r]);
  }
  // d0 and d1 are lower minus higher index while e2 is higher minus lower; the signs of the
  // constants assume this.
  const M d0 = mSub(z[3], z[6]), d1 = mSub(z[4], z[7]), e2 = mSub(z[8], z[5]);
  const M A1 = mFma(k3, hh[2], e2), A2 = mFma(k5, d1, hh[1]), A3 = mFma(k2, e2, hh[2]), A4 = mFma(k4, hh[1], d1);
  // k8*k6 = cos(t), so in P1 below hh[1] gets its cosine from the two nested factors, and hh[2]
  // gets k8*k3 = cos(2t).
  const M A5 = mFma(k6, A2, A1), A6 = mFnma(k6, A2, A1), A7 = mFma(k7, A4, A3), A8 = mFnma(k7, A4, A3);
  const M A9 = mFma(k11, A7, A6), A10 = mFnma(k0, A5, A8);
  const M P1 = mFma(k8, A5, hh[0]), P4 = mFma(k8, A10, hh[0]);
  // k18*k17 = h, so the outer product gives d0 its sin(60) weight.
  const M Q1 = mMul(k18, mFma(k17, d0, A7)), Q4 = mMul(k16, mFnma(k8, A9, d0));
  // B1 to B3 and P2 form one chain, evaluated from the inside. k15 gives hh[2] the weight cos(4t),
  // k15*k14 gives d1 the weight h*sin(2t), and k12 and k9 extend that to e2 and hh[1].
  const M B1 = mFma(k9, hh[1], e2), B2 = mFma(k12, B1, d1), B3 = mFma(k14, B2, hh[2]), P2 = mFma(k15, B3, hh[0]);
  const M B4 = mFma(k1, d1, hh[2]), B5 = mFma(k10, B4, e2), B6 = mFma(k13, B5, hh[1]);
  const M Q2 = mMul(k18, mFnma(k17, d0, B6));
  Z[0] = mAdd(s[0], mAdd(s[1], s[2]));
  const M P3 = mFnma(k0, mAdd(s[1], s[2]), s[0]), Q3 = mMul(k16, mSub(s[1], s[2]));
  const M P[4] = {P1, P2, P3, P4}, Q[4] = {Q1, Q2, Q3, Q4};
  // The comma keeps both stores inside the loop: k = 1 to 4 fills outputs 1 to 4 and 8 down to 5.
  for (int k = 1; k <= 4; ++k) Z[k] = mIotaP(P[k - 1], Q[k - 1], inv), Z[9 - k] = mIotaM(P[k - 1], Q[k - 1], inv);
}

// 15-point transform as 3 x 5: each triple is reduced to its sum, centre value and difference, and
// a 5-point step runs over each of the three sets. Outputs 0, 3, 6, 9 and 12 need the sums alone;
// the others use centre values and differences.
inline void mB15(const M* a, M* F, bool inv) {
  const double s72 = std::sin(2 * M_PI / 5), h = hv(std::sqrt(3.0) / 2), psi = hv(std::sqrt(5.0) / 4),
               phi = hv((std::sqrt(5.0) - 1) / 2), s = hv(s72), al = hv(std::sqrt(3.0) / 2 * s72),
               be = hv(std::sqrt(3.0) / 2 / s72);
  M y[5], t[5], d[5];
  for (int b = 0; b < 5; ++b) {
    // Triple b = 4 reads 12, 2 and 7; the first index is at most 12 and needs no reduction.
    const M x0 = a[3 * b], x1 = a[(3 * b + 5) % 15], x2 = a[(3 * b + 10) % 15];
    y[b] = mAdd(x0, mAdd(x1, x2));
    t[b] = mFnma(0.5, mAdd(x1, x2), x0);
    d[b] = mSub(x2, x1);
  }
  // P, Q, P', Q' of v and S = P + P', D = P - P'
  auto sums = [](const M* v, M* o) {
    const M P = mAdd(v[1], v[4]), P2 = mAdd(v[2], v[3]);
    o[0] = mSub(v[1], v[4]), o[1] = mSub(v[2], v[3]), o[2] = mAdd(P, P2), o[3] = mSub(P, P2);
  };
  M Y[4], T[4], D[4];
  sums(y, Y), sums(t, T), sums(d, D);
  F[0] = mAdd(y[0], Y[2]);
  // A quarter of the total is subtracted once, and psi = sqrt(5)/4 then separates the cosines:
  // -1/4 + 0.559 = 0.309 and -1/4 - 0.559 = -0.809.
  const M u = mFnma(0.25, Y[2], y[0]);
  const M A1 = mFma(psi, Y[3], u), A2 = mFnma(psi, Y[3], u);
  const M B1 = mMul(s, mFma(phi, Y[1], Y[0])), B2 = mMul(s, mFnma(phi, Y[0], Y[1]));
  const M R0 = mAdd(t[0], T[2]), ut = mFnma(0.25, T[2], t[0]);
  const M R1 = mFma(psi, T[3], ut), R2 = mFnma(psi, T[3], ut);
  const M I1 = mFma(phi, T[1], T[0]), I2 = mFnma(phi, T[0], T[1]);
  const M Hd = mMul(h, mAdd(d[0], D[2])), ud = mFma(-0.25, D[2], d[0]);
  const M V1 = mFma(psi, D[3], ud), V2 = mFnma(psi, D[3], ud);
  const M J1 = mFma(phi, D[1], D[0]), J2 = mFnma(phi, D[0], D[1]);
  const M L1 = mFma(al, J1, R1), M1 = mFnma(al, J1, R1), L2 = mFma(al, J2, R2), M2 = mFnma(al, J2, R2);
  const M U1p = mMul(s, mFma(be, V1, I1)), U1m = mMul(s, mFnma(be, V1, I1));
  const M U2p = mMul(s, mFma(be, V2, I2)), U2m = mMul(s, mFnma(be, V2, I2));
  // Outputs k and 15 - k share both operands and take opposite rotations. Which of the two adds
  // iota varies from pair to pair, so the signs cannot be copied from one line to the next.
  F[1] = mIotaP(L1, U1m, inv), F[14] = mIotaM(L1, U1m, inv);
  F[2] = mIotaM(L2, U2m, inv), F[13] = mIotaP(L2, U2m, inv);
  F[3] = mIotaP(A2, B2, inv), F[12] = mIotaM(A2, B2, inv);
  F[4] = mIotaM(M1, U1p, inv), F[11] = mIotaP(M1, U1p, inv);
  F[5] = mIotaP(R0, Hd, inv), F[10] = mIotaM(R0, Hd, inv);
  F[6] = mIotaP(A1, B1, inv), F[9] = mIotaM(A1, B1, inv);
  F[7] = mIotaM(M2, U2p, inv), F[8] = mIotaP(M2, U2p, inv);
}

// 16-point transform: sums at distance 8 give the even outputs and differences the odd ones, with
// outputs k and 16 - k sharing their operands.
inline void mB16(const M* s, M* X, bool inv) {
  const double tau = hv(std::tan(M_PI / 8)), kap = hv(std::sqrt(0.5)), gam = hv(std::cos(M_PI / 8));
  M e[8], d[8];
  for (int j = 0; j < 8; ++j) e[j] = mAdd(s[j], s[j + 8]), d[j] = mSub(s[j], s[j + 8]);
  const M A = mAdd(e[0], e[4]), B = mSub(e[0], e[4]), C = mAdd(e[2], e[6]), D = mSub(e[2], e[6]);
  // Hh is e[7] - e[3], against the lower-first order of B, D and F, so F + Hh is the combination
  // that kap scales in P and Q.
  const M E = mAdd(e[1], e[5]), F = mSub(e[1], e[5]), G = mAdd(e[3], e[7]), Hh = mSub(e[7], e[3]);
  X[0] = mAdd(mAdd(A, C), mAdd(E, G));
  X[8] = mSub(mAdd(A, C), mAdd(E, G));
  X[4] = mIotaP(mSub(A, C), mSub(E, G), inv), X[12] = mIotaM(mSub(A, C), mSub(E, G), inv);
  const M P = mFma(kap, mAdd(F, Hh), B), Q = mFnma(kap, mAdd(F, Hh), B);
  const M R = mFma(kap, mSub(F, Hh), D), S = mFnma(kap, mSub(F, Hh), D);
  X[2] = mIotaP(P, R, inv), X[14] = mIotaM(P, R, inv), X[10] = mIotaP(Q, S, inv), X[6] = mIotaM(Q, S, inv);
  const M M1 = mSub(d[2], d[6]), M2 = mAdd(d[2], d[6]);
  const M U0 = mFma(kap, M1, d[0]), U1 = mFnma(kap, M1, d[0]), V0 = mFma(kap, M2, d[4]), V1 = mFnma(kap, M2, d[4]);
  // The tangent form leaves the factor cos(pi/8) out of T1 to T4; gam below applies it once, and
  // gam*tau = 0.924*0.414 = 0.383 supplies sin(pi/8).
  const M T1 = mFma(tau, d[1], d[5]), T2 = mFnma(tau, d[5], d[1]), T3 = mFma(tau, d[7], d[3]),
          T4 = mFnma(tau, d[3], d[7]);
  const M Y1 = mFma(gam, mSub(T2, T4), U0), Y7 = mFnma(gam, mSub(T2, T4), U0);
  const M Z1 = mFma(gam, mAdd(T1, T3), V0), Z7 = mFnma(gam, mAdd(T1, T3), V0);
  const M Y13 = mFma(gam, mSub(T1, T3), U1), Y5 = mFnma(gam, mSub(T1, T3), U1);
  const M Z5 = mFma(gam, mAdd(T2, T4), V1), Z13 = mFnma(gam, mAdd(T2, T4), V1);
  X[1] = mIotaP(Y1, Z1, inv), X[15] = mIotaM(Y1, Z1, inv), X[9] = mIotaP(Y7, Z7, inv), X[7] = mIotaM(Y7, Z7, inv);
  X[5] = mIotaP(Y5, Z5, inv), X[11] = mIotaM(Y5, Z5, inv), X[13] = mIotaP(Y13, Z13, inv),
  X[3] = mIotaM(Y13, Z13, inv);
}

// 12-point prime-factor step 3 x 4 (input (4a + 3b) mod 12), rotations by
// +i forward and -i inverse
inline void mR12(const M* t, M* X, bool inv) {
  // The inputs are read in full by the loop before the first output is stored, so X may be the
  // same array as t.
  const double h = hv(std::sqrt(3.0) / 2);
  M S[4], Mb[4], D[4];
  for (int b = 0; b < 4; ++b) {
    // Group b = 3 reads 9, 1 and 5. D[b] is third minus second member, which goes with the +i
    // rotations.
    const M c = t[3 * b], p = t[(3 * b + 4) % 12], q = t[(3 * b + 8) % 12];
    S[b] = mAdd(c, mAdd(p, q));
    Mb[b] = mFnma(0.5, mAdd(p, q), c);
    D[b] = mSub(q, p);
  }
  const M E0 = mAdd(S[0], S[2]), E1 = mAdd(S[1], S[3]), F0 = mSub(S[0], S[2]), F1 = mSub(S[1], S[3]);
  // Group 1 sits at offset 3, so output 3 weights it by w12^9, which is +i in the forward
  // direction.
  X[0] = mAdd(E0, E1), X[6] = mSub(E0, E1), X[3] = mRotP(F0, F1, inv), X[9] = mRotM(F0, F1, inv);
  const M G = mAdd(mAdd(Mb[0], Mb[2]), mAdd(Mb[1], Mb[3])), Hs = mSub(mAdd(Mb[0], Mb[2]), mAdd(Mb[1], Mb[3]));
  const M P = mMul(h, mAdd(mAdd(D[0], D[2]), mAdd(D[1], D[3])));
  const M Q = mMul(h, mSub(mAdd(D[1], D[3]), mAdd(D[0], D[2])));
  X[4] = mRotP(G, P, inv), X[8] = mRotM(G, P, inv), X[2] = mRotP(Hs, Q, inv), X[10] = mRotM(Hs, Q, inv);
  // A quarter turn between groups times the i of the 3-point step is real, so the differences of
  // groups 1 and 3 join the centre values of groups 0 and 2.
  const M U = mFma(h, mSub(D[1], D[3]), mSub(Mb[0], Mb[2])), U2 = mFnma(h, mSub(D[1], D[3]), mSub(Mb[0], Mb[2]));
  const M V = mFma(h, mSub(D[0], D[2]), mSub(Mb[1], Mb[3])), V2 = mFnma(h, mSub(D[0], D[2]), mSub(Mb[1], Mb[3]));
  X[1] = mRotM(U, V2, inv), X[11] = mRotP(U, V2, inv), X[7] = mRotP(U2, V, inv), X[5] = mRotM(U2, V, inv);
}

// 6-point step: sums and differences at distance 3, the differences turned
// by w6 and w3, then the complex-root 3-point transform of each
inline void mR6(const M* a, M* N, bool inv) {
  const M w6 = inv ? mConj(hroot(1, 6)) : hroot(1, 6), w3 = inv ? mConj(hroot(1, 3)) : hroot(1, 3);
  M sg[3], dl[3];
  for (int g = 0; g < 3; ++g) sg[g] = mAdd(a[g], a[g + 3]), dl[g] = mSub(a[g], a[g + 3]);
  // Conjugating w6 and w3 above is all the inverse needs. The first difference has the root 1 and
  // takes no product.
  const M r1 = mCmul(dl[1], w6), r2 = mCmul(dl[2], w3);
  N[0] = mAdd(mAdd(sg[0], sg[1]), sg[2]);
  N[1] = mAdd(mAdd(dl[0], r1), r2);
  N[2] = mAdd(sg[0], mCfma(sg[1], w3, mCmul(sg[2], mConj(w3))));
  N[4] = mAdd(sg[0], mCfma(sg[1], mConj(w3), mCmul(sg[2], w3)));
  // Same shape as N[2] and N[4], applied to the turned differences: forward, N[3] weights dl[1] by
  // w6*w3 = -1.
  N[3] = mAdd(dl[0], mCfma(r1, w3, mCmul(r2, mConj(w3))));
  N[5] = mAdd(dl[0], mCfma(r1, mConj(w3), mCmul(r2, w3)));
}

}  // namespace halfmodel

#endif  // OVK_TESTS_SIGNAL_HALF_MODEL2400_H
