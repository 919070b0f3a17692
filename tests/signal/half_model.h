// Scalar binary16 model of the half-precision codelets' operations: every
// value exact in MPFR and rounded once to half (subnormals and overflow
// included), independent of the library's own arithmetic.
#ifndef OVK_TESTS_SIGNAL_HALF_MODEL_H
#define OVK_TESTS_SIGNAL_HALF_MODEL_H

#include <mpfr.h>

#include <cmath>
#include <initializer_list>

#include "common/half_bits.h"

namespace halfmodel {

using ovktest::f2h;
using ovktest::h2f;


// x rounded once to binary16 (subnormals and overflow included).
inline double roundHalf(mpfr_t exact) {
  const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  mpfr_set_emin(-23);
  mpfr_set_emax(16);
  mpfr_t h;
  mpfr_init2(h, 11);
  int t = mpfr_set(h, exact, MPFR_RNDN);
  t = mpfr_check_range(h, t, MPFR_RNDN);
  mpfr_subnormalize(h, t, MPFR_RNDN);
  const double r = mpfr_get_d(h, MPFR_RNDN);
  mpfr_clear(h);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return r;
}
// sum of products p[0]*p[1] + p[2]*p[3] + ... (+ c) exactly, rounded once
inline double sop(std::initializer_list<double> terms) {
  mpfr_t acc, t;
  mpfr_init2(acc, 400);
  mpfr_init2(t, 400);
  mpfr_set_zero(acc, 1);
  const double* v = terms.begin();
  for (size_t i = 0; i + 1 < terms.size(); i += 2) {
    mpfr_set_d(t, v[i], MPFR_RNDN);
    mpfr_mul_d(t, t, v[i + 1], MPFR_RNDN);
    mpfr_add(acc, acc, t, MPFR_RNDN);
  }
  const double r = roundHalf(acc);
  mpfr_clear(acc);
  mpfr_clear(t);
  return r;
}
struct M {
  double re, im;
};
inline M mAdd(M a, M b) { return {sop({a.re, 1, b.re, 1}), sop({a.im, 1, b.im, 1})}; }
inline M mSub(M a, M b) { return {sop({a.re, 1, b.re, -1}), sop({a.im, 1, b.im, -1})}; }
inline M mMul(double c, M x) { return {sop({c, x.re}), sop({c, x.im})}; }
inline M mFma(double c, M x, M y) { return {sop({c, x.re, y.re, 1}), sop({c, x.im, y.im, 1})}; }
inline M mFms(double c, M x, M y) { return {sop({c, x.re, y.re, -1}), sop({c, x.im, y.im, -1})}; }
inline M mFnma(double c, M x, M y) { return {sop({-c, x.re, y.re, 1}), sop({-c, x.im, y.im, 1})}; }
inline M mPlusI(M p, M q) { return {sop({p.re, 1, q.im, -1}), sop({p.im, 1, q.re, 1})}; }
inline M mMinusI(M p, M q) { return {sop({p.re, 1, q.im, 1}), sop({p.im, 1, q.re, -1})}; }
// complex product and multiply-add in two rounded steps: the w.re products
// (plus c) first, then the w.im products fused onto them
inline M mCmul(M a, M w) {
  const double tr = sop({a.re, w.re}), ti = sop({a.im, w.re});
  return {sop({tr, 1, a.im, -w.im}), sop({ti, 1, a.re, w.im})};
}
inline M mCfma(M b, M w, M c) {
  const double tr = sop({c.re, 1, b.re, w.re}), ti = sop({c.im, 1, b.im, w.re});
  return {sop({tr, 1, b.im, -w.im}), sop({ti, 1, b.re, w.im})};
}
inline M mConj(M a) { return {a.re, -a.im}; }
inline double hv(double x) {  // the binary16 value nearest to x
  return double(h2f(f2h(float(x))));
}
// w_N^e with each part evaluated in MPFR and rounded once to half
inline M hroot(long e, long N) {
  mpfr_t a, c, sn;
  mpfr_inits2(200, a, c, sn, (mpfr_ptr)0);
  mpfr_const_pi(a, MPFR_RNDN);
  mpfr_mul_si(a, a, 2 * (e % N), MPFR_RNDN);
  mpfr_div_si(a, a, N, MPFR_RNDN);
  mpfr_sin_cos(sn, c, a, MPFR_RNDN);
  mpfr_neg(sn, sn, MPFR_RNDN);
  const M r{roundHalf(c), roundHalf(sn)};
  mpfr_clears(a, c, sn, (mpfr_ptr)0);
  return r;
}


// the rotations p + i q (forward) / p - i q (inverse) and the reverse
inline M mRotP(M p, M q, bool inv) { return inv ? mMinusI(p, q) : mPlusI(p, q); }
inline M mRotM(M p, M q, bool inv) { return inv ? mPlusI(p, q) : mMinusI(p, q); }

// complex-root radix-3 with the forward root w3
inline void mRadix3(M a, M b, M c, M w3, M* X, bool inv) {
  const M W = inv ? mConj(w3) : w3;
  X[0] = mAdd(mAdd(a, b), c);
  X[1] = mAdd(a, mCfma(b, W, mCmul(c, mConj(W))));
  X[2] = mAdd(a, mCfma(b, mConj(W), mCmul(c, W)));
}

// real-coefficient radix-5; the inverse mirrors the outputs
inline void mRadix5(const M* a, M* X, bool inv) {
  const double C1 = hv(std::cos(2 * M_PI / 5)), C2 = hv(-std::cos(4 * M_PI / 5)),
               C3 = hv(std::sin(2 * M_PI / 5)), C4 = hv(-std::sin(4 * M_PI / 5));
  const M s1 = mAdd(a[1], a[4]), s2 = mAdd(a[2], a[3]), d1 = mSub(a[1], a[4]), d2 = mSub(a[2], a[3]);
  const M P1 = mAdd(mFms(C1, s1, mMul(C2, s2)), a[0]), P2 = mAdd(mFms(C1, s2, mMul(C2, s1)), a[0]);
  const M Q1 = mFms(C4, d2, mMul(C3, d1)), Q2 = mFma(C4, d1, mMul(C3, d2));
  const M Y[5] = {mAdd(mAdd(s2, s1), a[0]), mPlusI(P1, Q1), mPlusI(P2, Q2), mMinusI(P2, Q2), mMinusI(P1, Q1)};
  for (int k = 0; k < 5; ++k) X[inv ? (5 - k) % 5 : k] = Y[k];
}

// direct-form radix-5: a_n * w5^(nk) accumulated onto a0 by multiply-adds
inline void mRadix5Direct(const M* a, M* X, bool inv) {
  X[0] = mAdd(mAdd(mAdd(mAdd(a[0], a[1]), a[2]), a[3]), a[4]);
  for (int k = 1; k < 5; ++k) {
    M acc = a[0];
    for (int n = 1; n < 5; ++n) {
      const M w = hroot((n * k) % 5, 5);
      acc = mCfma(a[n], inv ? mConj(w) : w, acc);
    }
    X[k] = acc;
  }
}

// real-constant radix-9: the nineteen coefficients from their formulas
inline void mRadix9(const M* x, M* X, bool inv) {
  const double d = M_PI / 180, s = std::sin(60 * d);
  const double c[19] = {hv(0.5), hv(-s * std::cos(80 * d) / std::sin(160 * d)), hv(-s * std::cos(80 * d) / std::sin(80 * d)),
                        hv(std::cos(80 * d) / (s * std::sin(80 * d))), hv(std::tan(40 * d) / s), hv(-s * std::tan(40 * d)),
                        hv(std::cos(40 * d) / (s * std::sin(80 * d))), hv(s * std::cos(40 * d) / std::sin(80 * d)),
                        hv(s * std::sin(80 * d)), hv(-std::cos(80 * d) / (s * std::sin(160 * d))),
                        hv(std::sin(160 * d) / (s * std::cos(160 * d))), hv(2.0 / 3), hv(-std::sin(20 * d) / std::sin(80 * d)),
                        hv(s * std::cos(160 * d) / std::sin(80 * d)), hv(s * std::sin(80 * d) / std::cos(160 * d)),
                        hv(std::cos(160 * d)), hv(s), hv(s / std::sin(80 * d)), hv(std::sin(80 * d))};
  M S[3], A[3];
  for (int j = 0; j < 3; ++j) {
    S[j] = mAdd(x[j], mAdd(x[j + 3], x[j + 6]));
    A[j] = mFnma(c[0], mAdd(x[j + 3], x[j + 6]), x[j]);
  }
  const M E = mSub(x[6], x[3]), F = mSub(x[4], x[7]), G = mSub(x[8], x[5]);
  X[0] = mAdd(S[0], mAdd(S[1], S[2]));
  const M t = mFnma(c[0], mAdd(S[1], S[2]), S[0]), u = mMul(c[16], mSub(S[2], S[1]));
  X[3] = mRotP(t, u, inv), X[6] = mRotM(t, u, inv);
  const M U = mFma(c[5], F, A[1]), V = mFma(c[3], A[2], G), W = mFma(c[4], A[1], F), Z = mFma(c[2], G, A[2]);
  const M K1 = mFma(c[6], U, V), K2 = mFma(c[7], W, Z);
  const M P1 = mFma(c[8], K1, A[0]), Q1 = mMul(c[18], mFnma(c[17], E, K2));
  X[1] = mRotM(P1, Q1, inv), X[8] = mRotP(P1, Q1, inv);
  const M P4 = mFma(c[8], mFnma(c[0], K1, mFnma(c[7], W, Z)), A[0]);
  const M Q4 = mMul(c[16], mFma(c[8], mFma(c[11], K2, mFnma(c[6], U, V)), E));
  X[4] = mRotP(P4, Q4, inv), X[5] = mRotM(P4, Q4, inv);
  const M P2 = mFma(c[15], mFma(c[14], mFma(c[12], mFma(c[9], A[1], G), F), A[2]), A[0]);
  const M Q2 = mMul(c[18], mFma(c[17], E, mFma(c[13], mFma(c[10], mFma(c[1], F, A[2]), G), A[1])));
  X[2] = mRotM(P2, Q2, inv), X[7] = mRotP(P2, Q2, inv);
}

// radix-9 as 3 x 3 with the internal twiddles w9^1, w9^2, w9^2, w9^4
inline void mRadix9x3(const M* x, M* X, bool inv) {
  auto t = [&](M a, int e) { return mCmul(a, inv ? mConj(hroot(e, 9)) : hroot(e, 9)); };
  M Y[3][3];
  for (int r = 0; r < 3; ++r) mRadix3(x[r], x[r + 3], x[r + 6], hroot(1, 3), Y[r], inv);
  Y[1][1] = t(Y[1][1], 1), Y[1][2] = t(Y[1][2], 2), Y[2][1] = t(Y[2][1], 2), Y[2][2] = t(Y[2][2], 4);
  for (int k = 0; k < 3; ++k) {
    M Z[3];
    mRadix3(Y[0][k], Y[1][k], Y[2][k], hroot(1, 3), Z, inv);
    X[k] = Z[0], X[k + 3] = Z[1], X[k + 6] = Z[2];
  }
}

// radix-8 with sqrt(1/2)
inline void mRadix8(const M* a, M* X, bool inv) {
  const double c = hv(std::sqrt(0.5));
  const M p0 = mAdd(a[0], a[4]), m0 = mSub(a[0], a[4]), p2 = mAdd(a[2], a[6]), m2 = mSub(a[2], a[6]);
  const M p1 = mAdd(a[1], a[5]), m1 = mSub(a[1], a[5]), p3 = mAdd(a[7], a[3]), m3 = mSub(a[7], a[3]);
  const M u = mAdd(m1, m3), v = mSub(m3, m1);
  const M E = mFnma(c, u, m0), F = mFma(c, u, m0), G = mFnma(c, v, m2), Hh = mFma(c, v, m2);
  X[0] = mAdd(mAdd(p0, p2), mAdd(p3, p1));
  X[4] = mSub(mAdd(p0, p2), mAdd(p3, p1));
  X[2] = mRotP(mSub(p0, p2), mSub(p3, p1), inv), X[6] = mRotM(mSub(p0, p2), mSub(p3, p1), inv);
  X[1] = mRotM(F, G, inv), X[7] = mRotP(F, G, inv), X[3] = mRotP(E, Hh, inv), X[5] = mRotM(E, Hh, inv);
}

// 15-point prime-factor transform, 3 x 5; the coefficients from their formulas
inline void mPfa15(const M* a, M* X, bool inv) {
  const double s72 = std::sin(2 * M_PI / 5), s60 = std::sqrt(3.0) / 2;
  const double k618 = hv(std::sin(4 * M_PI / 5) / s72), k559 = hv(std::sqrt(5.0) / 4), k866 = hv(s60),
               k8237 = hv(s60 * s72), k9106 = hv(s60 / s72), k951 = hv(s72);
  M S[5], T[5], D[5];
  for (int r = 0; r < 5; ++r) {
    const int h = (6 * r) % 15, m1 = (h + 5) % 15, m2 = (h + 10) % 15;
    S[r] = mAdd(a[h], mAdd(a[m1], a[m2]));
    T[r] = mFnma(0.5, mAdd(a[m1], a[m2]), a[h]);
    D[r] = mSub(a[m2], a[m1]);
  }
  const M S23 = mAdd(S[3], S[2]), S14 = mAdd(S[1], S[4]), SS = mAdd(S23, S14);
  X[0] = mAdd(S[0], SS);
  const M P = mFnma(0.25, SS, S[0]);
  const M A1 = mFma(k559, mSub(S14, S23), P), A2 = mFnma(k559, mSub(S14, S23), P);
  const M B1 = mMul(k951, mFnma(k618, mSub(S[3], S[2]), mSub(S[1], S[4])));
  const M B2 = mMul(k951, mFma(k618, mSub(S[1], S[4]), mSub(S[3], S[2])));
  X[3] = mRotM(A1, B1, inv), X[12] = mRotP(A1, B1, inv), X[6] = mRotM(A2, B2, inv), X[9] = mRotP(A2, B2, inv);
  const M T23 = mAdd(T[3], T[2]), T41 = mAdd(T[4], T[1]), TS = mAdd(T23, T41);
  const M PT = mFnma(0.25, TS, T[0]);
  const M AT2 = mFma(k559, mSub(T23, T41), PT), AT1 = mFnma(k559, mSub(T23, T41), PT);
  const M U1 = mFnma(k618, mSub(T[3], T[2]), mSub(T[1], T[4])), U2 = mFma(k618, mSub(T[1], T[4]), mSub(T[3], T[2]));
  const M sumT = mAdd(T[0], TS);
  const M D23 = mAdd(D[3], D[2]), D41 = mAdd(D[4], D[1]), DS = mAdd(D23, D41);
  const M dd = mMul(k866, mAdd(D[0], DS));
  X[5] = mRotM(sumT, dd, inv), X[10] = mRotP(sumT, dd, inv);
  const M Q = mFnma(0.25, DS, D[0]);
  const M QA = mFma(k559, mSub(D23, D41), Q), QB = mFnma(k559, mSub(D23, D41), Q);
  const M V1 = mFnma(k618, mSub(D[3], D[2]), mSub(D[1], D[4])), V2 = mFma(k618, mSub(D[1], D[4]), mSub(D[3], D[2]));
  const M R1 = mFma(k8237, V2, AT2), R4 = mFnma(k8237, V2, AT2), R2 = mFma(k8237, V1, AT1), R7 = mFnma(k8237, V1, AT1);
  const M I1 = mMul(k951, mFnma(k9106, QA, U2)), I4 = mMul(k951, mFma(k9106, QA, U2));
  const M I2 = mMul(k951, mFnma(k9106, QB, U1)), I7 = mMul(k951, mFma(k9106, QB, U1));
  X[1] = mRotM(R1, I1, inv), X[14] = mRotP(R1, I1, inv), X[4] = mRotP(R4, I4, inv), X[11] = mRotM(R4, I4, inv);
  X[2] = mRotP(R2, I2, inv), X[13] = mRotM(R2, I2, inv), X[7] = mRotP(R7, I7, inv), X[8] = mRotM(R7, I7, inv);
}

// 12-point prime-factor transform, 3 x 4, groups (4m + 3g) mod 12
inline void mPfa12(const M* a, M* X, bool inv) {
  const double s = hv(std::sqrt(3.0) / 2);
  M T[4], Mg[4], D[4];
  for (int g = 0; g < 4; ++g) {
    const M h = a[(3 * g) % 12], p = a[(4 + 3 * g) % 12], q = a[(8 + 3 * g) % 12];
    T[g] = mAdd(h, mAdd(p, q));
    Mg[g] = mFnma(0.5, mAdd(p, q), h);
    D[g] = mSub(p, q);
  }
  X[0] = mAdd(mAdd(T[0], T[2]), mAdd(T[1], T[3]));
  X[6] = mSub(mAdd(T[0], T[2]), mAdd(T[1], T[3]));
  X[3] = mRotP(mSub(T[0], T[2]), mSub(T[1], T[3]), inv);
  X[9] = mRotM(mSub(T[0], T[2]), mSub(T[1], T[3]), inv);
  const M SM = mAdd(mAdd(Mg[0], Mg[2]), mAdd(Mg[1], Mg[3])), DM = mSub(mAdd(Mg[0], Mg[2]), mAdd(Mg[1], Mg[3]));
  const M SD = mMul(s, mAdd(mAdd(D[0], D[2]), mAdd(D[1], D[3])));
  const M DD = mMul(s, mSub(mAdd(D[0], D[2]), mAdd(D[1], D[3])));
  X[4] = mRotM(SM, SD, inv), X[8] = mRotP(SM, SD, inv), X[10] = mRotM(DM, DD, inv), X[2] = mRotP(DM, DD, inv);
  const M Em = mFnma(s, mSub(D[1], D[3]), mSub(Mg[0], Mg[2])), Ep = mFma(s, mSub(D[1], D[3]), mSub(Mg[0], Mg[2]));
  const M Fm = mFnma(s, mSub(D[0], D[2]), mSub(Mg[1], Mg[3])), Fp = mFma(s, mSub(D[0], D[2]), mSub(Mg[1], Mg[3]));
  X[1] = mRotM(Em, Fp, inv), X[11] = mRotP(Em, Fp, inv), X[7] = mRotP(Ep, Fm, inv), X[5] = mRotM(Ep, Fm, inv);
}

// radix-16 with the tangent step
inline void mRadix16(const M* v, M* X, bool inv) {
  const double tn = hv(std::tan(M_PI / 8)), c8 = hv(std::sqrt(0.5)), c16 = hv(std::cos(M_PI / 8));
  M s[8], d[8];
  for (int m = 0; m < 8; ++m) s[m] = mAdd(v[m], v[m + 8]), d[m] = mSub(v[m], v[m + 8]);
  const M e0 = mAdd(s[0], s[4]), e1 = mSub(s[0], s[4]), f0 = mAdd(s[2], s[6]), f1 = mSub(s[6], s[2]);
  const M g0 = mAdd(s[1], s[5]), g1 = mSub(s[1], s[5]), y0 = mAdd(s[3], s[7]), y1 = mSub(s[7], s[3]);
  X[0] = mAdd(mAdd(e0, f0), mAdd(g0, y0));
  X[8] = mSub(mAdd(e0, f0), mAdd(g0, y0));
  X[4] = mRotP(mSub(e0, f0), mSub(y0, g0), inv);
  X[12] = mRotM(mSub(e0, f0), mSub(y0, g0), inv);
  const M p = mSub(y1, g1), q = mAdd(g1, y1);
  const M Pp = mFma(c8, q, e1), Pm = mFnma(c8, q, e1), Qp = mFma(c8, p, f1), Qm = mFnma(c8, p, f1);
  X[2] = mRotP(Pp, Qp, inv), X[14] = mRotM(Pp, Qp, inv), X[6] = mRotM(Pm, Qm, inv), X[10] = mRotP(Pm, Qm, inv);
  const M r = mSub(d[2], d[6]), r2 = mAdd(d[2], d[6]);
  const M Ap = mFma(c8, r, d[0]), Am = mFnma(c8, r, d[0]), B1 = mFnma(c8, r2, d[4]), B2 = mFma(c8, r2, d[4]);
  const M u = mFma(tn, d[1], d[5]), u2 = mFnma(tn, d[5], d[1]);
  M z = mFma(tn, d[7], d[3]);
  z = {-z.re, -z.im};
  const M z2 = mFms(tn, d[3], d[7]);
  const M al = mAdd(u2, z2), be = mSub(z2, u2), ga = mSub(u, z), de = mAdd(u, z);
  const M Fp = mFma(c16, al, Ap), Fm = mFnma(c16, al, Ap), Gp = mFma(c16, ga, B2), Gm = mFnma(c16, ga, B2);
  const M Hp = mFma(c16, de, Am), Hm = mFnma(c16, de, Am), Ip = mFma(c16, be, B1), Im = mFnma(c16, be, B1);
  X[1] = mRotM(Fp, Gp, inv), X[15] = mRotP(Fp, Gp, inv), X[7] = mRotP(Fm, Gm, inv), X[9] = mRotM(Fm, Gm, inv);
  X[3] = mRotP(Hp, Ip, inv), X[13] = mRotM(Hp, Ip, inv), X[11] = mRotP(Hm, Im, inv), X[5] = mRotM(Hm, Im, inv);
}

}  // namespace halfmodel

namespace halfmodel {

// radix-2 combining step of two M-point halves with the roots w_(2M)^q
inline void mRadix2Combine(const M* E, const M* O, M* Y, int m, bool inv) {
  for (int q = 0; q < m; ++q) {
    const M w = hroot(q, 2 * m);
    const M o = q ? mCmul(O[q], inv ? mConj(w) : w) : O[q];
    Y[q] = mAdd(E[q], o);
    Y[q + m] = mSub(E[q], o);
  }
}

// radix-4: the odd difference times -i (forward) or i (inverse) as a complex product
inline void mRadix4(const M* a, M* X, bool inv) {
  const M p = mAdd(a[0], a[2]), m = mSub(a[0], a[2]), u = mAdd(a[1], a[3]), d = mSub(a[1], a[3]);
  const M rd = mCmul(d, M{0, inv ? 1.0 : -1.0});
  X[0] = mAdd(p, u), X[1] = mAdd(m, rd), X[2] = mSub(p, u), X[3] = mSub(m, rd);
}

// radix-6 with the roots w6 and w3 and their conjugates
inline void mRadix6(const M* x, M* X, bool inv) {
  const M w6 = inv ? mConj(hroot(1, 6)) : hroot(1, 6), w3 = inv ? mConj(hroot(1, 3)) : hroot(1, 3);
  const M a = mSub(x[2], x[5]), A = mAdd(x[2], x[5]), b = mSub(x[1], x[4]), B = mAdd(x[1], x[4]);
  const M c = mSub(x[0], x[3]), C = mAdd(x[0], x[3]);
  const M tb = mCmul(b, w6), ta = mCmul(a, w3);
  X[0] = mAdd(mAdd(C, B), A);
  X[1] = mAdd(mAdd(c, tb), ta);
  X[3] = mAdd(c, mCfma(tb, w3, mCmul(ta, mConj(w3))));
  X[5] = mAdd(c, mCfma(tb, mConj(w3), mCmul(ta, w3)));
  X[2] = mAdd(C, mCfma(B, w3, mCmul(A, mConj(w3))));
  X[4] = mAdd(C, mCfma(B, mConj(w3), mCmul(A, w3)));
}

}  // namespace halfmodel

#endif  // OVK_TESTS_SIGNAL_HALF_MODEL_H
