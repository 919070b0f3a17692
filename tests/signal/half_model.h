// Scalar binary16 model of the half-precision codelets' operations: every
// value exact in MPFR and rounded once to half (subnormals and overflow
// included), independent of the library's own arithmetic.
#ifndef OVK_TESTS_SIGNAL_HALF_MODEL_H
#define OVK_TESTS_SIGNAL_HALF_MODEL_H

#include <mpfr.h>

#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "common/half_bits.h"
#include "ovktypes.h"

namespace halfmodel {

using ovktest::f2h;
using ovktest::h2f;


// x rounded once to binary16 (subnormals and overflow included).
inline double roundHalf(mpfr_t exact) {
  // The exponent range is shared MPFR state, so it is saved here and put back before returning;
  // left narrow, it would clip the wide intermediates that sop and hroot compute afterwards.
  const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  // MPFR significands lie in [1/2, 1), so a minimum exponent of -23 makes 2^-24 the smallest
  // positive value. With the 11-bit precision below, a maximum exponent of 16 makes 65504 the
  // largest finite one.
  mpfr_set_emin(-23);
  mpfr_set_emax(16);
  mpfr_t h;
  mpfr_init2(h, 11);
  int t = mpfr_set(h, exact, MPFR_RNDN);
  // The ternary value t records which way mpfr_set rounded, and mpfr_subnormalize needs it to cut
  // results below 2^-14 to their fewer bits without a second rounding, so these calls must stay in
  // this order. Under the narrow range 65519 gives 65504, the tie 65520 gives infinity and the tie
  // 2^-25 gives zero.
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
  // Finite binary16 values are multiples of 2^-24 below 2^16, so a product is a multiple of 2^-48
  // below 2^32. 400 bits hold sums of such products exactly, provided callers pass half values as
  // terms; roundHalf then does the single rounding.
  mpfr_t acc, t;
  mpfr_init2(acc, 400);
  mpfr_init2(t, 400);
  // Starting from +0 under round-to-nearest makes an exactly zero sum come back as +0, even when
  // its products are -0.
  mpfr_set_zero(acc, 1);
  const double* v = terms.begin();
  // Terms are consumed in pairs, so a plain addend has to be written as c, 1 or c, -1; a lone last
  // value would not be read.
  for (size_t i = 0; i + 1 < terms.size(); i += 2) {
    mpfr_set_d(t, v[i], MPFR_RNDN);
    // An infinity times a zero gives NaN here, as in IEEE arithmetic, and the rotations by i
    // further down depend on that.
    mpfr_mul_d(t, t, v[i + 1], MPFR_RNDN);
    mpfr_add(acc, acc, t, MPFR_RNDN);
  }
  const double r = roundHalf(acc);
  mpfr_clear(acc);
  mpfr_clear(t);
  return r;
}
// A complex number whose parts are binary16 values held in double. The operations below keep it so
// by rounding each part through sop or by plain negation, so results can be fed back without a
// further conversion.
struct M {
  double re, im;
};
// Each call rounds, so the grouping of nested calls is part of the model: mAdd(mAdd(2048, 1), 1)
// stays at 2048, because 2049 is a tie that goes to even, while 2048 plus mAdd(1, 1) gives 2050.
// Regrouping a sum changes the expected bits.
inline M mAdd(M a, M b) { return {sop({a.re, 1, b.re, 1}), sop({a.im, 1, b.im, 1})}; }
inline M mSub(M a, M b) { return {sop({a.re, 1, b.re, -1}), sop({a.im, 1, b.im, -1})}; }
inline M mMul(double c, M x) { return {sop({c, x.re}), sop({c, x.im})}; }
// Computes c*x + y with one rounding per part. Splitting it into mMul and mAdd would round the
// product first and can change the last bit.
inline M mFma(double c, M x, M y) { return {sop({c, x.re, y.re, 1}), sop({c, x.im, y.im, 1})}; }
inline M mFms(double c, M x, M y) { return {sop({c, x.re, y.re, -1}), sop({c, x.im, y.im, -1})}; }
// Computes y - c*x; the sign goes on the coefficient, which is exact, so there is still one
// rounding per part.
inline M mFnma(double c, M x, M y) { return {sop({-c, x.re, y.re, 1}), sop({-c, x.im, y.im, 1})}; }
// Since i*q = -q.im + i*q.re, the parts of q swap and one changes sign. No product by zero is
// involved, so an infinite part of q reaches one part of the result and leaves the other alone.
inline M mPlusI(M p, M q) { return {sop({p.re, 1, q.im, -1}), sop({p.im, 1, q.re, 1})}; }
inline M mMinusI(M p, M q) { return {sop({p.re, 1, q.im, 1}), sop({p.im, 1, q.re, -1})}; }
// complex product and multiply-add in two rounded steps: the w.re products
// (plus c) first, then the w.im products fused onto them
inline M mCmul(M a, M w) {
  // The arguments are not interchangeable: the imaginary part rounds a.im*w.re first and fuses
  // a.re*w.im onto it, so swapping a and w can change the last bit. Data goes first and the root
  // second.
  const double tr = sop({a.re, w.re}), ti = sop({a.im, w.re});
  return {sop({tr, 1, a.im, -w.im}), sop({ti, 1, a.re, w.im})};
}
inline M mCfma(M b, M w, M c) {
  // Adds c inside the first fused step, so b*w + c costs two roundings per part, where mCmul
  // followed by mAdd would cost three.
  const double tr = sop({c.re, 1, b.re, w.re}), ti = sop({c.im, 1, b.im, w.re});
  return {sop({tr, 1, b.im, -w.im}), sop({ti, 1, b.re, w.im})};
}
// Negation is exact, so conjugating a rounded root gives the correctly rounded inverse root. It
// also turns a +0 imaginary part into -0.
inline M mConj(M a) { return {a.re, -a.im}; }
inline double hv(double x) {  // the binary16 value nearest to x
  return double(h2f(f2h(float(x))));
}
// w_N^e with each part evaluated in MPFR and rounded once to half
inline M hroot(long e, long N) {
  mpfr_t a, c, sn;
  // The argument list is variadic, so its end marker must be a null of pointer type, here and in
  // mpfr_clears.
  mpfr_inits2(200, a, c, sn, (mpfr_ptr)0);
  mpfr_const_pi(a, MPFR_RNDN);
  // Reducing e modulo N first keeps the angle within one turn. For e = 9, N = 8 the angle is
  // 2*pi/8, and after the negation below the root is (0.70703125, -0.70703125) in half.
  mpfr_mul_si(a, a, 2 * (e % N), MPFR_RNDN);
  mpfr_div_si(a, a, N, MPFR_RNDN);
  mpfr_sin_cos(sn, c, a, MPFR_RNDN);
  // The minus sign makes this the forward root exp(-2*pi*i*e/N); callers conjugate it for the
  // inverse.
  mpfr_neg(sn, sn, MPFR_RNDN);
  const M r{roundHalf(c), roundHalf(sn)};
  mpfr_clears(a, c, sn, (mpfr_ptr)0);
  return r;
}


// the rotations p + i q (forward) / p - i q (inverse) and the reverse, as
// complex multiply-adds of q with i = (0, 1) or -i = (0, -1) onto p
inline M mRotP(M p, M q, bool inv) { return mCfma(q, M{0, inv ? -1.0 : 1.0}, p); }
// Passing inv exchanges what mRotP and mRotM do, so a transform can write its forward wiring once.
// For finite q the zero real part of the factor makes the first step of mCfma exact, leaving one
// rounding per part.
inline M mRotM(M p, M q, bool inv) { return mCfma(q, M{0, inv ? 1.0 : -1.0}, p); }

// complex-root radix-3 with the forward root w3
inline void mRadix3(M a, M b, M c, M w3, M* X, bool inv) {
  // conj(W) stands in for W squared, so one rounded root serves both products and the inverse
  // needs just this one exchange.
  const M W = inv ? mConj(w3) : w3;
  X[0] = mAdd(mAdd(a, b), c);
  // The rounding order runs from the inside out: c times its root, then b times its root fused on,
  // and a added last.
  X[1] = mAdd(a, mCfma(b, W, mCmul(c, mConj(W))));
  X[2] = mAdd(a, mCfma(b, mConj(W), mCmul(c, W)));
}

// real-coefficient radix-5; the inverse mirrors the outputs
inline void mRadix5(const M* a, M* X, bool inv) {
  // C2 and C4 hold negated values, -cos(144) = 0.809 and -sin(144) = -0.588 in degrees. That is
  // why P1 below subtracts C2*s2 to obtain a0 + cos(72)*s1 + cos(144)*s2.
  const double C1 = hv(std::cos(2 * M_PI / 5)), C2 = hv(-std::cos(4 * M_PI / 5)),
               C3 = hv(std::sin(2 * M_PI / 5)), C4 = hv(-std::sin(4 * M_PI / 5));
  const M s1 = mAdd(a[1], a[4]), s2 = mAdd(a[2], a[3]), d1 = mSub(a[1], a[4]), d2 = mSub(a[2], a[3]);
  const M P1 = mAdd(mFms(C1, s1, mMul(C2, s2)), a[0]), P2 = mAdd(mFms(C1, s2, mMul(C2, s1)), a[0]);
  const M Q1 = mFms(C4, d2, mMul(C3, d1)), Q2 = mFma(C4, d1, mMul(C3, d2));
  const M Y[5] = {mAdd(mAdd(s2, s1), a[0]), mRotP(P1, Q1, false), mRotP(P2, Q2, false), mRotM(P2, Q2, false),
                  mRotM(P1, Q1, false)};
  // Output k of the inverse is output -k of the forward transform, so Y is built with forward
  // rotations and stored mirrored: 0 stays, 1 goes to 4 and 2 to 3. All of Y exists before the
  // first store, so X may be the same array as a.
  for (int k = 0; k < 5; ++k) X[inv ? (5 - k) % 5 : k] = Y[k];
}

// direct-form radix-5: a_n * w5^(nk) accumulated onto a0 by multiply-adds
inline void mRadix5Direct(const M* a, M* X, bool inv) {
  X[0] = mAdd(mAdd(mAdd(mAdd(a[0], a[1]), a[2]), a[3]), a[4]);
  for (int k = 1; k < 5; ++k) {
    // Each output starts from a0 and takes n = 1 to 4 in that order, and the order fixes the
    // rounding. The input is read again for each k, after X[0] is stored, so X must not overlap a.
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
  // d converts degrees to radians and s is sin(60). The formulas are evaluated in double and each
  // coefficient is rounded to half by hv, before it is used.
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
    // S[j] is the plain sum of a triple and A[j] its centre value x[j] - (x[j+3] + x[j+6])/2, the
    // half coming from cos(120) = -1/2.
    S[j] = mAdd(x[j], mAdd(x[j + 3], x[j + 6]));
    A[j] = mFnma(c[0], mAdd(x[j + 3], x[j + 6]), x[j]);
  }
  // The differences do not all run the same way: F is taken as lower minus higher index, E and G
  // as higher minus lower. The signs in the coefficient table assume exactly this.
  const M E = mSub(x[6], x[3]), F = mSub(x[4], x[7]), G = mSub(x[8], x[5]);
  X[0] = mAdd(S[0], mAdd(S[1], S[2]));
  const M t = mFnma(c[0], mAdd(S[1], S[2]), S[0]), u = mMul(c[16], mSub(S[2], S[1]));
  X[3] = mRotP(t, u, inv), X[6] = mRotM(t, u, inv);
  // The factors are nested, so a coefficient is a quotient that the outer factors complete. In P1
  // below, A[1] gets c[8]*c[6] = cos(40), F gets that times c[5], or -sin(60)*sin(40), and A[2]
  // gets c[8]*c[3] = cos(80).
  const M U = mFma(c[5], F, A[1]), V = mFma(c[3], A[2], G), W = mFma(c[4], A[1], F), Z = mFma(c[2], G, A[2]);
  const M K1 = mFma(c[6], U, V), K2 = mFma(c[7], W, Z);
  const M P1 = mFma(c[8], K1, A[0]), Q1 = mMul(c[18], mFnma(c[17], E, K2));
  X[1] = mRotM(P1, Q1, inv), X[8] = mRotP(P1, Q1, inv);
  const M P4 = mFma(c[8], mFnma(c[0], K1, mFnma(c[7], W, Z)), A[0]);
  const M Q4 = mMul(c[16], mFma(c[8], mFma(c[11], K2, mFnma(c[6], U, V)), E));
  X[4] = mRotP(P4, Q4, inv), X[5] = mRotM(P4, Q4, inv);
  // The chain multiplies up from the outside: A[2] gets cos(160), F gets c[15]*c[14] =
  // sin(60)*sin(80), G gets that times c[12], or -sin(60)*sin(20), and A[1] gets that times c[9],
  // which leaves cos(80).
  const M P2 = mFma(c[15], mFma(c[14], mFma(c[12], mFma(c[9], A[1], G), F), A[2]), A[0]);
  const M Q2 = mMul(c[18], mFma(c[17], E, mFma(c[13], mFma(c[10], mFma(c[1], F, A[2]), G), A[1])));
  X[2] = mRotM(P2, Q2, inv), X[7] = mRotP(P2, Q2, inv);
}

// radix-9 as 3 x 3 with the internal twiddles w9^1, w9^2, w9^2, w9^4
inline void mRadix9x3(const M* x, M* X, bool inv) {
  auto t = [&](M a, int e) { return mCmul(a, inv ? mConj(hroot(e, 9)) : hroot(e, 9)); };
  M Y[3][3];
  for (int r = 0; r < 3; ++r) mRadix3(x[r], x[r + 3], x[r + 6], hroot(1, 3), Y[r], inv);
  // Element k of row r needs w9^(r*k). Row 0 and column 0 would need the root 1 and are left
  // unmultiplied, so they take no extra rounding and no product by a zero imaginary part.
  Y[1][1] = t(Y[1][1], 1), Y[1][2] = t(Y[1][2], 2), Y[2][1] = t(Y[2][1], 2), Y[2][2] = t(Y[2][2], 4);
  for (int k = 0; k < 3; ++k) {
    M Z[3];
    mRadix3(Y[0][k], Y[1][k], Y[2][k], hroot(1, 3), Z, inv);
    // The second pass runs down the columns, so its result q for column k is output k + 3q; for
    // example Y[.][1] gives X[1], X[4] and X[7].
    X[k] = Z[0], X[k + 3] = Z[1], X[k + 6] = Z[2];
  }
}

// radix-8 with sqrt(1/2)
inline void mRadix8(const M* a, M* X, bool inv) {
  const double c = hv(std::sqrt(0.5));
  const M p0 = mAdd(a[0], a[4]), m0 = mSub(a[0], a[4]), p2 = mAdd(a[2], a[6]), m2 = mSub(a[2], a[6]);
  // The pair 3 and 7 is taken as a[7] - a[3], which makes u and v a plain sum and difference of m1
  // and m3.
  const M p1 = mAdd(a[1], a[5]), m1 = mSub(a[1], a[5]), p3 = mAdd(a[7], a[3]), m3 = mSub(a[7], a[3]);
  const M u = mAdd(m1, m3), v = mSub(m3, m1);
  // With w8 = c*(1 - i), the forward X[1] is m0 + c*u - i*(m2 - c*v), which is F - i*G. X[7]
  // shares F and G with the opposite rotation.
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
    // Triple r holds the inputs 6r, 6r + 5 and 6r + 10 modulo 15, so r = 4 takes 9, 14 and 4. As 3
    // and 5 are coprime, this order needs no twiddle factors between the two stages.
    const int h = (6 * r) % 15, m1 = (h + 5) % 15, m2 = (h + 10) % 15;
    S[r] = mAdd(a[h], mAdd(a[m1], a[m2]));
    T[r] = mFnma(0.5, mAdd(a[m1], a[m2]), a[h]);
    D[r] = mSub(a[m2], a[m1]);
  }
  const M S23 = mAdd(S[3], S[2]), S14 = mAdd(S[1], S[4]), SS = mAdd(S23, S14);
  X[0] = mAdd(S[0], SS);
  // The 5-point cosines are split as cos(72) = -1/4 + sqrt(5)/4 and cos(144) = -1/4 - sqrt(5)/4.
  // Hence a quarter of the total is subtracted once and k559 times the difference of the pair sums
  // is added or subtracted.
  const M P = mFnma(0.25, SS, S[0]);
  const M A1 = mFma(k559, mSub(S14, S23), P), A2 = mFnma(k559, mSub(S14, S23), P);
  const M B1 = mMul(k951, mFnma(k618, mSub(S[3], S[2]), mSub(S[1], S[4])));
  const M B2 = mMul(k951, mFma(k618, mSub(S[1], S[4]), mSub(S[3], S[2])));
  X[3] = mRotM(A1, B1, inv), X[12] = mRotP(A1, B1, inv), X[6] = mRotM(A2, B2, inv), X[9] = mRotP(A2, B2, inv);
  const M T23 = mAdd(T[3], T[2]), T41 = mAdd(T[4], T[1]), TS = mAdd(T23, T41);
  const M PT = mFnma(0.25, TS, T[0]);
  // The difference is taken as T23 - T41 here, against S14 - S23 above, so the fused add now
  // yields the cos(144) weight on T41 and belongs to AT2.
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
  // k951*k9106 = sin(60), so the outer product completes the weight of the D terms and gives the U
  // terms their sin(72) at the same time.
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
    // Group g takes 3g, 3g + 4 and 3g + 8 modulo 12, so g = 3 reads 9, 1 and 5.
    const M h = a[(3 * g) % 12], p = a[(4 + 3 * g) % 12], q = a[(8 + 3 * g) % 12];
    T[g] = mAdd(h, mAdd(p, q));
    Mg[g] = mFnma(0.5, mAdd(p, q), h);
    D[g] = mSub(p, q);
  }
  X[0] = mAdd(mAdd(T[0], T[2]), mAdd(T[1], T[3]));
  X[6] = mSub(mAdd(T[0], T[2]), mAdd(T[1], T[3]));
  // Group g sits at offset 3g, so output 3 weights group 1 by w12^9, which is +i in the forward
  // direction. That is why X[3] takes mRotP and X[9] mRotM.
  X[3] = mRotP(mSub(T[0], T[2]), mSub(T[1], T[3]), inv);
  X[9] = mRotM(mSub(T[0], T[2]), mSub(T[1], T[3]), inv);
  const M SM = mAdd(mAdd(Mg[0], Mg[2]), mAdd(Mg[1], Mg[3])), DM = mSub(mAdd(Mg[0], Mg[2]), mAdd(Mg[1], Mg[3]));
  const M SD = mMul(s, mAdd(mAdd(D[0], D[2]), mAdd(D[1], D[3])));
  const M DD = mMul(s, mSub(mAdd(D[0], D[2]), mAdd(D[1], D[3])));
  X[4] = mRotM(SM, SD, inv), X[8] = mRotP(SM, SD, inv), X[10] = mRotM(DM, DD, inv), X[2] = mRotP(DM, DD, inv);
  // The quarter turn between groups meets the i of the 3-point step, and their product is real. So
  // the scaled differences of groups 1 and 3 go into the same term as the centre values of groups
  // 0 and 2, and the other way round in Fm and Fp.
  const M Em = mFnma(s, mSub(D[1], D[3]), mSub(Mg[0], Mg[2])), Ep = mFma(s, mSub(D[1], D[3]), mSub(Mg[0], Mg[2]));
  const M Fm = mFnma(s, mSub(D[0], D[2]), mSub(Mg[1], Mg[3])), Fp = mFma(s, mSub(D[0], D[2]), mSub(Mg[1], Mg[3]));
  X[1] = mRotM(Em, Fp, inv), X[11] = mRotP(Em, Fp, inv), X[7] = mRotP(Ep, Fm, inv), X[5] = mRotM(Ep, Fm, inv);
}

// radix-16 with the tangent step
inline void mRadix16(const M* v, M* X, bool inv) {
  const double tn = hv(std::tan(M_PI / 8)), c8 = hv(std::sqrt(0.5)), c16 = hv(std::cos(M_PI / 8));
  M s[8], d[8];
  for (int m = 0; m < 8; ++m) s[m] = mAdd(v[m], v[m + 8]), d[m] = mSub(v[m], v[m + 8]);
  // f1 and y1 are taken with the higher index first, and the rotations of X[2], X[6], X[10] and
  // X[14] below are set for these signs.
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
  // Uses d1*w16 + d5*w16^5 = cos(pi/8)*((d1 - tn*d5) - i*(tn*d1 + d5)). The common cosine is left
  // out here and applied once by c16 below, where c16*tn supplies sin(pi/8).
  const M u = mFma(tn, d[1], d[5]), u2 = mFnma(tn, d[5], d[1]);
  M z = mFma(tn, d[7], d[3]);
  // Negating the parts is exact, so z keeps the single rounding of the multiply-add.
  z = {-z.re, -z.im};
  const M z2 = mFms(tn, d[3], d[7]);
  const M al = mAdd(u2, z2), be = mSub(z2, u2), ga = mSub(u, z), de = mAdd(u, z);
  const M Fp = mFma(c16, al, Ap), Fm = mFnma(c16, al, Ap), Gp = mFma(c16, ga, B2), Gm = mFnma(c16, ga, B2);
  const M Hp = mFma(c16, de, Am), Hm = mFnma(c16, de, Am), Ip = mFma(c16, be, B1), Im = mFnma(c16, be, B1);
  X[1] = mRotM(Fp, Gp, inv), X[15] = mRotP(Fp, Gp, inv), X[7] = mRotP(Fm, Gm, inv), X[9] = mRotM(Fm, Gm, inv);
  X[3] = mRotP(Hp, Ip, inv), X[13] = mRotM(Hp, Ip, inv), X[11] = mRotP(Hm, Im, inv), X[5] = mRotM(Hm, Im, inv);
}

// ----- the butterflies of the 1800- to 2304-point codelets -----
// f + i g and f - i g as complex multiply-adds of g with i and with -i:
// an infinite part of g meets the zero real part of i and gives NaN.
inline M mCmaPlusI(M f, M g) { return mCfma(g, M{0, 1}, f); }
// Traced for f = (1, 2), g = (3, 4): the first step leaves 1 and 2, the second adds 4*1 and
// 3*(-1), giving (5, -1). For finite values this equals mMinusI.
inline M mCmaMinusI(M f, M g) { return mCfma(g, M{0, -1}, f); }
// f + s i g with the sign s = +1 or -1
inline M mCmaRot(M f, M g, int s) { return s > 0 ? mCmaPlusI(f, g) : mCmaMinusI(f, g); }

// 15-point prime-factor kernel: sums, centre values and differences of the
// five triples, a 5-point step on each, then the rotations by sigma i.
inline void mPfa15Rot(const M* x, M* X, bool inv) {
  const int sg = inv ? 1 : -1;
  const double s72 = std::sin(2 * M_PI / 5), s60 = std::sqrt(3.0) / 2;
  const double phi = hv(std::sin(M_PI / 5) / s72), r5 = hv(std::sqrt(5.0) / 4), k72 = hv(s72), k60 = hv(s60),
               prod = hv(s60 * s72), quot = hv(s60 / s72);
  M S[5], t[5], D[5];
  for (int m = 0; m < 5; ++m) {
    // Triple m starts at 3m, so m = 4 reads 12, 2 and 7. The triples come in a different order
    // from mPfa15, and D is b - c where that one takes third minus second.
    const M a = x[(3 * m) % 15], b = x[(3 * m + 5) % 15], c = x[(3 * m + 10) % 15];
    const M A = mAdd(b, c);
    S[m] = mAdd(A, a), t[m] = mFnma(0.5, A, a), D[m] = mSub(b, c);
  }
  // one 5-point step: P, M, N, Q, T, U of the five values
  struct Five {
    // Element 0 of the five inputs is not part of these values; the caller combines it with T.
    M P, Mm, N, Q, T, U;
  };
  auto five = [](const M* v) {
    Five f;
    f.P = mAdd(v[1], v[4]), f.Mm = mSub(v[1], v[4]), f.N = mSub(v[2], v[3]), f.Q = mAdd(v[3], v[2]);
    f.T = mAdd(f.P, f.Q), f.U = mSub(f.P, f.Q);
    return f;
  };
  const Five s = five(S), tt = five(t), d = five(D);
  X[0] = mAdd(s.T, S[0]);
  const M B = mFnma(0.25, s.T, S[0]);
  const M Rp = mFma(r5, s.U, B), Rm = mFnma(r5, s.U, B);
  const M Vp = mMul(k72, mFma(phi, s.N, s.Mm)), Vm = mMul(k72, mFnma(phi, s.Mm, s.N));
  const M E = mAdd(t[0], tt.T), Bt = mFnma(0.25, tt.T, t[0]);
  const M Rtp = mFma(r5, tt.U, Bt), Rtm = mFnma(r5, tt.U, Bt);
  const M Ktp = mFma(phi, tt.N, tt.Mm), Ktm = mFnma(phi, tt.Mm, tt.N);
  const M F = mMul(k60, mAdd(D[0], d.T)), Bd = mFma(-0.25, d.T, D[0]);
  const M Rdp = mFma(r5, d.U, Bd), Rdm = mFnma(r5, d.U, Bd);
  const M Kdp = mFma(phi, d.N, d.Mm), Kdm = mFnma(phi, d.Mm, d.N);
  const M G1 = mFnma(prod, Kdp, Rtp), G2 = mFma(prod, Kdp, Rtp), G3 = mFma(prod, Kdm, Rtm), G4 = mFnma(prod, Kdm, Rtm);
  // k72*quot = sin(60), so the single outer product scales both the centre-value and the
  // difference terms.
  const M H1 = mMul(k72, mFnma(quot, Rdp, Ktp)), H2 = mMul(k72, mFma(quot, Rdp, Ktp)),
          H3 = mMul(k72, mFma(quot, Rdm, Ktm)), H4 = mMul(k72, mFnma(quot, Rdm, Ktm));
  // output k and 15 - k: f + s i g and f - s i g, s = +-sigma
  const struct {
    // The rows cover outputs 1 to 7 and their partners 14 to 8, with X[0] stored above. Forward,
    // sg is -1, so row 2 gives X[2] = G4 + i*H3 and X[13] = G4 - i*H3.
    int k;
    M f, g;
    int s;
  } rows[7] = {{1, G1, H2, 1}, {2, G4, H3, -1}, {3, Rm, Vm, 1}, {4, G2, H1, -1},
               {5, E, F, -1},  {6, Rp, Vp, 1},  {7, G3, H4, -1}};
  for (const auto& r : rows) {
    X[r.k] = mCmaRot(r.f, r.g, r.s * sg);
    X[15 - r.k] = mCmaRot(r.f, r.g, -r.s * sg);
  }
}

// radix-4 with the exact product by -i (forward) or +i
inline void mRadix4Rot(const M* y, M* Z, bool inv) {
  const M s02 = mAdd(y[0], y[2]), s13 = mAdd(y[1], y[3]), d02 = mSub(y[0], y[2]), d13 = mSub(y[1], y[3]);
  // The turned difference is formed once, then added and subtracted. For finite input this product
  // is exact, while an infinite part of d13 becomes NaN in both parts of r.
  const M r = mCmul(d13, M{0, inv ? 1.0 : -1.0});
  Z[0] = mAdd(s02, s13), Z[2] = mSub(s02, s13), Z[1] = mAdd(d02, r), Z[3] = mSub(d02, r);
}

// radix-16 with tan, sqrt(1/2) and cos of pi/8; the inverse exchanges +i and -i
inline void mRadix16Rot(const M* x, M* F, bool inv) {
  const double ta = hv(std::tan(M_PI / 8)), et = hv(std::sqrt(0.5)), ka = hv(std::cos(M_PI / 8));
  const int p = inv ? -1 : 1;  // the sign of the forward form's +i
  M u[8], r[8];
  for (int j = 0; j < 8; ++j) u[j] = mAdd(x[j], x[j + 8]), r[j] = mSub(x[j], x[j + 8]);
  const M e0 = mAdd(u[0], u[4]), e1 = mSub(u[0], u[4]), e2 = mAdd(u[2], u[6]), e3 = mSub(u[6], u[2]);
  const M o0 = mAdd(u[1], u[5]), o1 = mSub(u[1], u[5]), o2 = mAdd(u[3], u[7]), o3 = mSub(u[7], u[3]);
  const M E = mAdd(e0, e2), G = mSub(e0, e2), O = mAdd(o0, o2), Q = mSub(o2, o0), h = mAdd(o1, o3), w = mSub(o3, o1);
  const M q1 = mFnma(et, h, e1), q2 = mFma(et, h, e1), H1 = mFma(et, w, e3), H2 = mFnma(et, w, e3);
  F[0] = mAdd(E, O), F[8] = mSub(E, O);
  F[4] = mCmaRot(G, Q, p), F[12] = mCmaRot(G, Q, -p);
  F[2] = mCmaRot(q2, H1, p), F[14] = mCmaRot(q2, H1, -p);
  F[6] = mCmaRot(q1, H2, -p), F[10] = mCmaRot(q1, H2, p);
  const M d26 = mSub(r[2], r[6]), s26 = mAdd(r[2], r[6]);
  const M P1 = mFma(et, d26, r[0]), P2 = mFnma(et, d26, r[0]), S1 = mFnma(et, s26, r[4]), S2 = mFma(et, s26, r[4]);
  // The pair 7 and 3 is handled like the pair 1 and 5, with index 7 in the role of 1. The factor
  // cos(pi/8) is still missing and is applied by ka below.
  const M a1 = mFnma(ta, r[5], r[1]), b1 = mFma(ta, r[1], r[5]), a7 = mFnma(ta, r[3], r[7]), b7 = mFma(ta, r[7], r[3]);
  const M al = mSub(a1, a7), be = mAdd(a1, a7), ga = mAdd(b1, b7), de = mSub(b1, b7);
  const M A1 = mFma(ka, al, P1), A2 = mFnma(ka, al, P1), B1 = mFma(ka, de, P2), B2 = mFnma(ka, de, P2);
  const M C1 = mFma(ka, ga, S2), C2 = mFnma(ka, ga, S2), D1 = mFnma(ka, be, S1), D2 = mFma(ka, be, S1);
  F[1] = mCmaRot(A1, C1, -p), F[15] = mCmaRot(A1, C1, p), F[7] = mCmaRot(A2, C2, p), F[9] = mCmaRot(A2, C2, -p);
  F[3] = mCmaRot(B1, D1, p), F[13] = mCmaRot(B1, D1, -p), F[5] = mCmaRot(B2, D2, -p), F[11] = mCmaRot(B2, D2, p);
}

// real-coefficient 5-point butterfly with separately rounded products
inline void mRadix5Rot(const M* x, M* F, bool inv) {
  const double C1 = hv(std::cos(2 * M_PI / 5)), C2 = hv(-std::cos(4 * M_PI / 5)), C3 = hv(std::sin(2 * M_PI / 5)),
               C4 = hv(-std::sin(4 * M_PI / 5));
  const M s1 = mAdd(x[1], x[4]), s2 = mAdd(x[2], x[3]), d1 = mSub(x[1], x[4]), d2 = mSub(x[2], x[3]);
  // These products are rounded on their own; the fused steps below then subtract or add them to
  // the other product, so each two-term sum carries two roundings.
  const M p1 = mMul(C2, s1), p2 = mMul(C2, s2), p3 = mMul(C3, d1), p4 = mMul(C3, d2);
  const M A2 = mAdd(x[0], mFms(C1, s2, p1)), A1 = mAdd(x[0], mFms(C1, s1, p2));
  const M B2 = mFma(C4, d1, p4), B1 = mFms(C4, d2, p3);
  const M Y[5] = {mAdd(x[0], mAdd(s2, s1)), mCmaPlusI(A1, B1), mCmaPlusI(A2, B2), mCmaMinusI(A2, B2), mCmaMinusI(A1, B1)};
  for (int q = 0; q < 5; ++q) F[inv ? (5 - q) % 5 : q] = Y[q];
}

// 9-point butterfly in its inverse form; the forward form takes D0 and
// T2 - T1 the other way round, with the signs that follow
inline void mRadix9Rot(const M* y, M* Z, bool inv) {
  const double d = M_PI / 180, s60 = std::sin(60 * d);
  const double c40 = std::cos(40 * d), s40 = std::sin(40 * d), c80 = std::cos(80 * d), s80 = std::sin(80 * d),
               c160 = std::cos(160 * d), s160 = std::sin(160 * d);
  const double kN1 = hv(-s60 * c80 / s160), kV2 = hv(-s60 * c80 / s80), kU2 = hv(c80 / (s60 * s80)),
               kV1 = hv(s40 / (s60 * c40)), kU1 = hv(-s60 * s40 / c40), kU3 = hv(c40 / (s60 * s80)),
               kV3 = hv(s60 * c40 / s80), kR1 = hv(s60 * s80), kL1 = hv(-c80 / (s60 * s160)),
               kN2 = hv(s160 / (s60 * c160)), kQ4 = hv(2.0 / 3), kL2 = hv(-s160 / s80), kN3 = hv(s60 * c160 / s80),
               kL3 = hv(s60 * s80 / c160), kR2 = hv(c160), k60 = hv(s60), kQ = hv(s60 / s80), k80 = hv(s80);
  const M a1 = mAdd(y[4], y[7]), T1 = mAdd(y[1], a1), P1 = mFnma(0.5, a1, y[1]), D1 = mSub(y[4], y[7]);
  const M a2 = mAdd(y[5], y[8]), T2 = mAdd(y[2], a2), P2 = mFnma(0.5, a2, y[2]), D2 = mSub(y[8], y[5]);
  const M a0 = mAdd(y[3], y[6]), T0 = mAdd(y[0], a0), P0 = mFnma(0.5, a0, y[0]);
  // Forward, D0 is negated. Q1 and Q2 also swap adding and subtracting their D0 term, so they come
  // out the same in both directions and the sign s turns them. G and Q4 change sign instead, so
  // their final rotations are fixed.
  const M D0 = inv ? mSub(y[3], y[6]) : mSub(y[6], y[3]);
  const M E = mAdd(T1, T2), Hc = mFnma(0.5, E, T0), G = mMul(k60, inv ? mSub(T1, T2) : mSub(T2, T1));
  Z[0] = mAdd(T0, E);
  const M U1 = mFma(kU1, D1, P1), U2 = mFma(kU2, P2, D2), U3 = mFma(kU3, U1, U2), U4 = mFnma(kU3, U1, U2);
  const M V1 = mFma(kV1, P1, D1), V2 = mFma(kV2, D2, P2), V3 = mFma(kV3, V1, V2), V4 = mFnma(kV3, V1, V2);
  const M R1 = mFma(kR1, U3, P0);
  const M Q1 = mMul(k80, inv ? mFma(kQ, D0, V3) : mFnma(kQ, D0, V3));
  const M R2 = mFma(kR2, mFma(kL3, mFma(kL2, mFma(kL1, P1, D2), D1), P2), P0);
  // Read from the outside together with k80: P1 gets sin(80), D2 gets k80*kN3 = sin(60)*cos(160),
  // P2 gets that times kN2, or sin(160), and D1 gets that times kN1, or -sin(60)*cos(80).
  const M N3 = mFma(kN3, mFma(kN2, mFma(kN1, D1, P2), D2), P1);
  const M Q2 = mMul(k80, inv ? mFnma(kQ, D0, N3) : mFma(kQ, D0, N3));
  const M R4 = mFma(kR1, mFnma(0.5, U3, V4), P0);
  const M W = mFma(kQ4, V3, U4);
  const M Q4 = mMul(k60, inv ? mFnma(kR1, W, D0) : mFma(kR1, W, D0));
  const int s = inv ? 1 : -1;
  Z[1] = mCmaRot(R1, Q1, s), Z[8] = mCmaRot(R1, Q1, -s), Z[2] = mCmaRot(R2, Q2, s), Z[7] = mCmaRot(R2, Q2, -s);
  Z[3] = mCmaPlusI(Hc, G), Z[6] = mCmaMinusI(Hc, G), Z[4] = mCmaPlusI(R4, Q4), Z[5] = mCmaMinusI(R4, Q4);
}

// 12-point prime-factor butterfly, the triples by j mod 4; iota = -i forward
inline void mPfa12Rot(const M* u, M* Z, bool inv) {
  const double s = hv(std::sqrt(3.0) / 2);
  const int io = inv ? 1 : -1;
  // triples (a; b, c): P = (0; 4, 8), Q = (6; 10, 2), R = (3; 11, 7), S = (9; 1, 5)
  const int tr[4][3] = {{0, 4, 8}, {6, 10, 2}, {3, 11, 7}, {9, 1, 5}};
  M sg[4], rh[4];
  for (int t = 0; t < 4; ++t) {
    const M bc = mAdd(u[tr[t][1]], u[tr[t][2]]);
    sg[t] = mAdd(u[tr[t][0]], bc), rh[t] = mFnma(0.5, bc, u[tr[t][0]]);
  }
  // dP and dQ are second minus third member of their triples, dR and dS third minus second. The
  // sign choices in e1 to e4 and in the rotations go with this.
  const M dP = mSub(u[4], u[8]), dQ = mSub(u[10], u[2]), dR = mSub(u[7], u[11]), dS = mSub(u[5], u[1]);
  const M pq = mAdd(sg[0], sg[1]), rs = mAdd(sg[2], sg[3]), mpq = mSub(sg[0], sg[1]), mrs = mSub(sg[2], sg[3]);
  Z[0] = mAdd(pq, rs), Z[6] = mSub(pq, rs), Z[3] = mCmaRot(mpq, mrs, -io), Z[9] = mCmaRot(mpq, mrs, io);
  const M e1 = mAdd(dP, dQ), e2 = mSub(dR, dS), e3 = mSub(dP, dQ), e4 = mAdd(dR, dS);
  const M f1 = mAdd(rh[0], rh[1]), f2 = mSub(rh[0], rh[1]), f3 = mSub(rh[2], rh[3]), f4 = mAdd(rh[2], rh[3]);
  const M g1 = mAdd(f1, f4), g2 = mSub(f1, f4), h1 = mMul(s, mAdd(e1, e2)), h2 = mMul(s, mSub(e2, e1));
  Z[4] = mCmaRot(g1, h1, io), Z[8] = mCmaRot(g1, h1, -io), Z[2] = mCmaRot(g2, h2, io), Z[10] = mCmaRot(g2, h2, -io);
  const M p1 = mFnma(s, e4, f2), p2 = mFma(s, e4, f2), q1 = mFnma(s, e3, f3), q2 = mFma(s, e3, f3);
  Z[1] = mCmaRot(p1, q2, io), Z[11] = mCmaRot(p1, q2, -io), Z[5] = mCmaRot(p2, q1, io), Z[7] = mCmaRot(p2, q1, -io);
}

// w_N^e rounded per part, the axis roots with the zero signs of the rule:
// 0 as cos and -sin of the full angle in double give them, 1 by quadrant
// reduction, 2 all positive
inline M mRootAxis(long e, long N, int rule) {
  // The remainder keeps the sign of e, so e must not be negative, or q would index in front of the
  // tables.
  e %= N;
  // Picks the multiples of a quarter turn: e = 3, N = 12 gives q = 1, the root -i.
  if ((4 * e) % N == 0) {
    const int q = int(4 * e / N);
    // Indexed by rule, then quadrant. In row 0 the zeros carry the signs of the tiny residues in
    // double: cos(3*pi/2) comes out slightly negative, hence -0.0 in the last column.
    const double re[3][4] = {{1, 0.0, -1, -0.0}, {1, -0.0, -1, 0.0}, {1, 0.0, -1, 0.0}};
    const double im[3][4] = {{-0.0, -1, -0.0, 1}, {-0.0, -1, 0.0, 1}, {0.0, -1, 0.0, 1}};
    return {re[rule][q], im[rule][q]};
  }
  return hroot(e, N);
}
inline M mTwAxis(M a, long e, long N, int rule, bool inv) {
  const M w = mRootAxis(e, N, rule);
  return mCmul(a, inv ? mConj(w) : w);
}

}  // namespace halfmodel

namespace halfmodel {

// radix-2 combining step of two M-point halves with the roots w_(2M)^q
inline void mRadix2Combine(const M* E, const M* O, M* Y, int m, bool inv) {
  for (int q = 0; q < m; ++q) {
    const M w = hroot(q, 2 * m);
    // At q = 0 the root is 1 and the product is skipped, so infinities in O[0] meet no zero
    // factor. Y must not overlap E, because E[q] is read again after Y[q] is stored.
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
  // The root w6^2 equals w3, so the differences are turned by w6 and w3. The odd outputs are then
  // a 3-point transform of c, tb and ta, the even ones of C, B and A.
  const M tb = mCmul(b, w6), ta = mCmul(a, w3);
  X[0] = mAdd(mAdd(C, B), A);
  X[1] = mAdd(mAdd(c, tb), ta);
  X[3] = mAdd(c, mCfma(tb, w3, mCmul(ta, mConj(w3))));
  X[5] = mAdd(c, mCfma(tb, mConj(w3), mCmul(ta, w3)));
  X[2] = mAdd(C, mCfma(B, w3, mCmul(A, mConj(w3))));
  X[4] = mAdd(C, mCfma(B, mConj(w3), mCmul(A, w3)));
}

// A model run on half-precision data: the input taken exactly, the model's
// outputs (binary16 values already) stored as half. The model either returns
// its outputs or writes them to its second argument.
template <class Model>
std::vector<Complex16f> modelRun(const Model& model, const std::vector<Complex16f>& x, bool inv) {
  std::vector<M> in(x.size()), out;
  for (size_t k = 0; k < x.size(); ++k) in[k] = {h2f(x[k].re), h2f(x[k].im)};
  // The choice rests on whether the model accepts (in, inv). Otherwise it gets out as an empty
  // vector and has to size it itself, since the result length is taken from out.
  if constexpr (std::is_invocable_v<const Model&, const std::vector<M>&, bool>) out = model(in, inv);
  else model(in, out, inv);
  std::vector<Complex16f> r(out.size());
  // The outputs already are binary16 values, so going through float is exact and adds no rounding.
  for (size_t k = 0; k < out.size(); ++k) r[k] = {f2h(float(out[k].re)), f2h(float(out[k].im))};
  return r;
}

}  // namespace halfmodel

#endif  // OVK_TESTS_SIGNAL_HALF_MODEL_H
