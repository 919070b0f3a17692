// The half-precision butterflies of the 1200- to 1728-point codelets, both
// forms, bit for bit against a scalar binary16 model evaluated with MPFR in
// their stated operation order; the inverse form as the forward outputs in
// reverse order; the DFT each computes; the once-rounded fused step; the
// shared tables and the pass twiddles against the nearest halves of their
// formulas with their zero signs; each whole codelet, both directions, bit
// for bit against the model of its three-pass plan.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "common/random.h"
#include "half_model.h"
#include "half_test_data.h"
#include "signal/transform/half/butterflies1200.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/tables1200.h"
#include "signal/transform/half/three_pass.h"

namespace {

using namespace halfmodel;
namespace hh = ovk::half;
using halftest::randomH;
using hh::H;

M toM(H h) { return {h.re, h.im}; }
// Zeros of either sign match here, and a NaN on either side matches nothing, so a NaN output
// counts as a mismatch.
bool same(double a, float b) { return (a == 0 && b == 0) || a == double(b); }
bool same(M m, H h) { return same(m.re, h.re) && same(m.im, h.im); }
bool sameBits(H a, H b) {  // zero signs count
  return hh::toBits(a.re) == hh::toBits(b.re) && hh::toBits(a.im) == hh::toBits(b.im);
}

// ----- the model: every step exact in MPFR, rounded once to half -----

M pI(M c, M a) { return mCfma(a, M{0, 1}, c); }   // c + i a
M mI(M c, M a) { return mCfma(a, M{0, -1}, c); }  // c - i a
// The exponent has the forward sign, root(1, 3) = exp(-2 pi i / 3); inverse forms take the
// conjugate.
M root(long e, long n) { return hroot(e, n); }

// w is passed in, so the inverse needs only the conjugated constant. For a cube root of one w^2
// equals conj(w), which leaves a single constant. The x[2] product is rounded first and the x[1]
// product is then fused onto it.
void m3(const M* x, M w, M* X) {
  X[0] = mAdd(mAdd(x[0], x[1]), x[2]);
  X[1] = mAdd(x[0], mCfma(x[1], w, mCmul(x[2], mConj(w))));
  X[2] = mAdd(x[0], mCfma(x[1], mConj(w), mCmul(x[2], w)));
}
// u is -i for the forward form and +i for the inverse, and the rotation is a full complex product
// rather than a swap of parts. With only x[1] = 1, d is u and the outputs are 1, u, -1, -u.
void m4(const M* x, M u, M* X) {
  const M a = mAdd(x[0], x[2]), b = mSub(x[0], x[2]), c = mAdd(x[1], x[3]), d = mCmul(mSub(x[1], x[3]), u);
  X[0] = mAdd(a, c), X[1] = mAdd(b, d), X[2] = mSub(a, c), X[3] = mSub(b, d);
}
// Real constants act on sums and differences of mirrored inputs. S2n is negative, which puts the
// forward sign into b1 and b2, so X[1] = a1 + i b1 already follows exp(-2 pi i / 5). In each fused
// step the inner product is rounded first; exchanging the two products could change bits.
void m5(const M* x, M* X) {
  const double C1 = hv(std::cos(2 * M_PI / 5)), C2 = hv(std::cos(M_PI / 5)), S1 = hv(std::sin(2 * M_PI / 5)),
               S2n = hv(-std::sin(M_PI / 5));
  const M s1 = mAdd(x[1], x[4]), s2 = mAdd(x[2], x[3]), d1 = mSub(x[1], x[4]), d2 = mSub(x[2], x[3]);
  const M a1 = mAdd(x[0], mFms(C1, s1, mMul(C2, s2))), a2 = mAdd(x[0], mFms(C1, s2, mMul(C2, s1)));
  const M b1 = mFms(S2n, d2, mMul(S1, d1)), b2 = mFma(S2n, d1, mMul(S1, d2));
  X[0] = mAdd(x[0], mAdd(s2, s1));
  X[1] = pI(a1, b1), X[2] = pI(a2, b2), X[3] = mI(a2, b2), X[4] = mI(a1, b1);
}
void m8(const M* x, M* X) {
  const double c = hv(std::sqrt(0.5));
  // B is x[7] - x[3], the reverse of A's order. With that sign the single constant sqrt(1/2)
  // serves the four odd outputs through A + B and B - A.
  const M A = mSub(x[1], x[5]), B = mSub(x[7], x[3]);
  const M s04 = mAdd(x[0], x[4]), d04 = mSub(x[0], x[4]), s26 = mAdd(x[2], x[6]), d26 = mSub(x[2], x[6]);
  const M s15 = mAdd(x[1], x[5]), s37 = mAdd(x[7], x[3]);
  const M P = mAdd(A, B), Q = mSub(B, A), E = mSub(s04, s26), F = mSub(s37, s15);
  const M Um = mFnma(c, P, d04), Up = mFma(c, P, d04), Vm = mFnma(c, Q, d26), Vp = mFma(c, Q, d26);
  const M G = mAdd(s04, s26), Hs = mAdd(s15, s37);
  X[0] = mAdd(G, Hs), X[4] = mSub(G, Hs), X[2] = pI(E, F), X[6] = mI(E, F);
  X[1] = mI(Up, Vm), X[7] = pI(Up, Vm), X[3] = pI(Um, Vp), X[5] = mI(Um, Vp);
}
void m16(const M* x, M* X) {
  const double c = hv(std::sqrt(0.5)), t = hv(std::tan(M_PI / 8)), C = hv(std::cos(M_PI / 8));
  M s[8], d[8], E[8];
  for (int k = 0; k < 8; ++k) s[k] = mAdd(x[k], x[k + 8]), d[k] = mSub(x[k], x[k + 8]);
  m8(s, E);
  for (int m = 0; m < 8; ++m) X[2 * m] = E[m];
  const M e1 = mSub(d[2], d[6]), e2 = mAdd(d[2], d[6]);
  const M A1 = mFma(c, e1, d[0]), A2 = mFnma(c, e1, d[0]), B1 = mFma(c, e2, d[4]), B2 = mFnma(c, e2, d[4]);
  // cos(pi/8) is left out of r1 to r4 and applied by the later fused steps with C: C (d[1] - t
  // d[5]) is cos d[1] - sin d[5], as C t = 0.9239 * 0.4142 = 0.3827 = sin(pi/8).
  const M r1 = mFnma(t, d[5], d[1]), r2 = mFma(t, d[1], d[5]), r3 = mFma(t, d[7], d[3]), r4 = mFnma(t, d[3], d[7]);
  const M u1 = mSub(r1, r4), u2 = mAdd(r1, r4), u3 = mAdd(r2, r3), u4 = mSub(r2, r3);
  const M P1 = mFma(C, u1, A1), P7 = mFnma(C, u1, A1), P3 = mFma(C, u4, A2), P5 = mFnma(C, u4, A2);
  const M Q1 = mFma(C, u3, B1), Q7 = mFnma(C, u3, B1), Q3 = mFnma(C, u2, B2), Q5 = mFma(C, u2, B2);
  X[1] = mI(P1, Q1), X[15] = pI(P1, Q1), X[7] = pI(P7, Q7), X[9] = mI(P7, Q7);
  X[3] = pI(P3, Q3), X[13] = mI(P3, Q3), X[5] = mI(P5, Q5), X[11] = pI(P5, Q5);
}
// the nineteen radix-9 constants from their formulas
void m9(const M* x, M* X) {
  const double g = M_PI / 180;
  auto S = [g](double a) { return std::sin(a * g); };
  auto Cs = [g](double a) { return std::cos(a * g); };
  // The steps below address these by index, so the order is fixed. Many are ratios, which lets a
  // step be one fused operation while the common factor is applied later, as k[18] = sin 80 is in
  // t40 and t41. Each ratio is formed in double and rounded to half once.
  const double k[19] = {hv(0.5),
                        hv((S(80) / 2 - S(40)) / S(20)),
                        hv((S(80) / 2 - S(40)) / S(80)),
                        hv(Cs(80) / (Cs(40) + Cs(80) / 2)),
                        hv(S(40) / (S(20) + S(40) / 2)),
                        hv((Cs(160) + Cs(40) / 2) / Cs(40)),
                        hv(Cs(40) / (Cs(40) + Cs(80) / 2)),
                        hv((S(20) + S(40) / 2) / S(80)),
                        hv(Cs(40) + Cs(80) / 2),
                        hv(Cs(80) / (Cs(80) + Cs(160) / 2)),
                        hv(S(20) / (S(20) / 2 - S(80))),
                        hv(2.0 / 3),
                        hv((Cs(80) + Cs(160) / 2) / (Cs(40) + Cs(80) / 2)),
                        hv((S(20) / 2 - S(80)) / S(80)),
                        hv((Cs(40) + Cs(80) / 2) / Cs(160)),
                        hv(Cs(160)),
                        hv(S(60)),
                        hv(S(60) / S(80)),
                        hv(S(80))};
  // t3 and t8 sum the inputs whose index is 1 and 2 mod 3, and t25 those with index 0 mod 3. A
  // 3-point step on these three sums gives outputs 0, 3 and 6; the remaining steps serve the other
  // six.
  const M t1 = mAdd(x[4], x[7]), t2 = mSub(x[8], x[5]), t3 = mAdd(x[1], t1), t4 = mFnma(k[0], t1, x[1]);
  const M t5 = mSub(x[4], x[7]), t6 = mAdd(x[5], x[8]);
  const M t7 = mFma(k[9], t4, t2), t8 = mAdd(x[2], t6), t9 = mFnma(k[0], t6, x[2]), t10 = mFma(k[12], t7, t5);
  const M t11 = mFma(k[2], t2, t9), t12 = mFma(k[3], t9, t2), t13 = mFma(k[5], t5, t4), t14 = mFma(k[14], t10, t9);
  const M t15 = mFma(k[1], t5, t9), t16 = mFma(k[4], t4, t5), t17 = mFma(k[6], t13, t12), t18 = mFnma(k[6], t13, t12);
  const M t19 = mFma(k[10], t15, t2), t20 = mAdd(x[3], x[6]), t21 = mSub(x[6], x[3]);
  const M t22 = mFma(k[7], t16, t11), t23 = mFnma(k[7], t16, t11);
  const M t24 = mFma(k[13], t19, t4), t25 = mAdd(x[0], t20), t26 = mFnma(k[0], t20, x[0]);
  const M t27 = mAdd(t3, t8), t28 = mSub(t8, t3);
  const M t29 = mFma(k[11], t22, t18), t30 = mFnma(k[0], t17, t23), t31 = mFnma(k[17], t21, t22);
  const M t32 = mFma(k[17], t21, t24), t33 = mFma(k[8], t29, t21), t35 = mFnma(k[0], t27, t25);
  const M t36 = mFma(k[8], t17, t26), t37 = mMul(k[16], t28), t38 = mFma(k[15], t14, t26), t39 = mFma(k[8], t30, t26);
  const M t40 = mMul(k[18], t31), t41 = mMul(k[18], t32), t42 = mMul(k[16], t33);
  X[0] = mAdd(t25, t27);
  X[3] = pI(t35, t37), X[6] = mI(t35, t37), X[1] = mI(t36, t40), X[8] = pI(t36, t40);
  X[2] = mI(t38, t41), X[7] = pI(t38, t41), X[5] = mI(t39, t42), X[4] = pI(t39, t42);
}
// Prime-factor form: 3 and 5 share no factor, so index maps replace the twiddles between the
// 3-point and 5-point stages. S, C and D are filled only at multiples of 3.
void mPfa(const M* U, M* Y) {
  const double h = 0.5, q = 0.25, s72 = std::sin(2 * M_PI / 5), s60 = std::sqrt(3.0) / 2;
  const double g = hv(std::sin(M_PI / 5) / s72), r = hv(std::sqrt(5.0) / 4), s3 = hv(s60), s5 = hv(s72),
               e1 = hv(s60 * s72), e2 = hv(s60 / s72);
  M S[15], C[15], D[15];
  for (int t = 0; t < 15; t += 3) {
    // Group t takes inputs t, t + 5 and t + 10 mod 15: t = 12 reads 12, 2 and 7. The five groups
    // use each input once.
    const M P = mAdd(U[(t + 5) % 15], U[(t + 10) % 15]);
    S[t] = mAdd(U[t], P), C[t] = mFnma(h, P, U[t]), D[t] = mSub(U[(t + 10) % 15], U[(t + 5) % 15]);
  }
  const M A1 = mAdd(S[3], S[12]), B1 = mSub(S[3], S[12]), C1 = mSub(S[6], S[9]), D1 = mAdd(S[9], S[6]);
  const M E = mAdd(A1, D1), F = mSub(A1, D1);
  Y[0] = mAdd(S[0], E);
  // cos 72 and cos 144 are -1/4 + sqrt(5)/4 and -1/4 - sqrt(5)/4, so both cosine sums come from G
  // = S[0] - E / 4 with r F added or subtracted. This block yields outputs 0, 3, 6, 9 and 12.
  const M G = mFnma(q, E, S[0]), R2 = mFnma(g, B1, C1), R1 = mFma(g, C1, B1);
  const M M2 = mFnma(r, F, G), M1 = mFma(r, F, G), sR2 = mMul(s5, R2), sR1 = mMul(s5, R1);
  const M Hh = mAdd(C[3], C[12]), K = mSub(C[3], C[12]), L = mSub(C[6], C[9]), J = mAdd(C[9], C[6]);
  const M Q = mAdd(Hh, J), Hd = mSub(Hh, J), Z5 = mAdd(C[0], Q), C0 = mFnma(q, Q, C[0]);
  const M R1c = mFma(g, L, K), R2c = mFnma(g, K, L), M1c = mFma(r, Hd, C0), M2c = mFnma(r, Hd, C0);
  const M T1 = mAdd(D[3], D[12]), T2 = mAdd(D[9], D[6]), T = mAdd(T1, T2), Z = mAdd(D[0], T);
  const M D0 = mFma(-q, T, D[0]), T1d = mSub(T1, T2), V = mSub(D[3], D[12]), W = mSub(D[6], D[9]);
  const M N1 = mFma(r, T1d, D0), N2 = mFnma(r, T1d, D0), Zs = mMul(s3, Z);
  const M Rv2 = mFnma(g, V, W), Rv1 = mFma(g, W, V);
  // s60 N1 + s72 R1c is written as s72 (e2 N1 + R1c), since e2 is s60 / s72; that leaves one
  // rounded product after the fused step.
  const M a = mMul(s5, mFma(e2, N1, R1c)), b = mMul(s5, mFnma(e2, N1, R1c));
  const M c = mMul(s5, mFnma(e2, N2, R2c)), d = mMul(s5, mFma(e2, N2, R2c));
  const M e = mFma(e1, Rv1, M1c), f = mFnma(e1, Rv1, M1c), m = mFnma(e1, Rv2, M2c), n = mFma(e1, Rv2, M2c);
  Y[1] = mI(e, b), Y[2] = pI(n, c), Y[3] = mI(M2, sR2), Y[4] = pI(f, a), Y[5] = mI(Z5, Zs);
  Y[6] = mI(M1, sR1), Y[7] = pI(m, d), Y[8] = mI(m, d), Y[9] = pI(M1, sR1), Y[10] = pI(Z5, Zs);
  Y[11] = mI(f, a), Y[12] = pI(M2, sR2), Y[13] = mI(n, c), Y[14] = pI(e, b);
}
// the inverse form: forward outputs in the order k -> (r - k) mod r
template <int R>
void reversed(M* X) {
  // The copy is needed because an in-place pass would overwrite entries still to be read. The
  // modulo keeps entry 0 in place; for R = 3 entries 1 and 2 trade places.
  M Y[R];
  for (int k = 0; k < R; ++k) Y[k] = X[(R - k) % R];
  for (int k = 0; k < R; ++k) X[k] = Y[k];
}
// composite A x B (t = g + B m) with the twiddle tw(g, a) and the constant
// first where cf says so
// the root w_n^e in the direction's form
M dirRoot(long e, long n, bool inv) { return inv ? mConj(root(e, n)) : root(e, n); }
// Column g holds x[g + B m]: in the 5 x 3 case column 1 is x[1], x[4], x[7], x[10], x[13]. Each
// column gets an A-point transform and its twiddles, then a B-point transform runs across the
// columns for each a.
template <int A, int B, class F1, class F2, class CF, class TW>
void mComposite(const M* x, M* X, F1 first, F2 second, CF cf, TW tw) {
  M u[B][A];
  for (int g = 0; g < B; ++g) {
    M v[A];
    for (int m = 0; m < A; ++m) v[m] = x[g + B * m];
    first(v, u[g]);
  }
  // Index 0 in either direction has twiddle 1 and is skipped, so those values take no extra
  // product. cf gives the operand order, which is part of what the bit comparison covers.
  for (int g = 1; g < B; ++g)
    for (int a = 1; a < A; ++a) {
      const M w = tw(g, a);
      u[g][a] = cf(g, a) ? mCmul(w, u[g][a]) : mCmul(u[g][a], w);
    }
  for (int a = 0; a < A; ++a) {
    M v[B], Y[B];
    for (int g = 0; g < B; ++g) v[g] = u[g][a];
    second(v, Y);
    for (int b = 0; b < B; ++b) X[a + A * b] = Y[b];
  }
}

// the forward form F run in the direction's form
template <int R>
void dirForm(void (*F)(const M*, M*), const M* x, M* X, bool inv) {
  F(x, X);
  if (inv) reversed<R>(X);
}
void m3Dir(const M* x, M* X, bool inv) { m3(x, dirRoot(1, 3, inv), X); }
// The operand order is irregular in the forward form: (1, 2), (1, 4), (2, 1) and (2, 2) put the
// constant first and the other four products put it second. The inverse puts it first throughout.
void m15x3(const M* x, M* X, bool inv) {
  mComposite<5, 3>(
      x, X, [inv](const M* a, M* Y) { dirForm<5>(m5, a, Y, inv); }, [inv](const M* a, M* Y) { m3Dir(a, Y, inv); },
      [inv](int j, int k) { return inv || (j == 1 && (k == 2 || k == 4)) || (j == 2 && k <= 2); },
      [inv](int g, int a) { return dirRoot(g * a, 15, inv); });
}
// Three-point columns come first, then nine-point rows. Here the inverse never puts the constant
// first, the opposite of the 5 x 3 form. Exponents run up to 8 * 2 = 16.
void m27(const M* x, M* X, bool inv) {
  mComposite<3, 9>(
      x, X, [inv](const M* a, M* Y) { m3Dir(a, Y, inv); }, [inv](const M* a, M* Y) { dirForm<9>(m9, a, Y, inv); },
      [inv](int g, int a) { return !inv && ((g == 1 && a == 2) || g == 2 || (g == 3 && a == 2) || g == 4); },
      [inv](int g, int a) { return dirRoot(g * a, 27, inv); });
}

constexpr int kRounds = 150;

// Library form lib(x, X, inv) against model mod(x, X, inv): both forms bit
// for bit, and each within a half-precision bound of the exact DFT.
template <int R, class Lib, class Mod>
void check(const char* name, Lib lib, Mod mod, double tol) {
  for (int r = 0; r < kRounds; ++r) {
    const auto x = randomH(R, 1000 + 37 * R + r);
    for (bool inv : {false, true}) {
      H X[R];
      lib(x.data(), X, inv);
      M xm[R], Xm[R];
      for (int k = 0; k < R; ++k) xm[k] = toM(x[k]);
      mod(xm, Xm, inv);
      for (int k = 0; k < R; ++k)
        ASSERT_TRUE(same(Xm[k], X[k])) << name << " round " << r << " inv " << inv << " out " << k << ": " << X[k].re
                                       << "," << X[k].im << " vs " << Xm[k].re << "," << Xm[k].im;
      for (int k = 0; k < R; ++k) {
        // The model and the library could agree on a wrong formula, so the output is also held to
        // the defining sum in double. Neither direction divides by R, and tol bounds the absolute
        // error of each output.
        std::complex<double> s = 0;
        for (int n = 0; n < R; ++n)
          s += std::complex<double>(x[n].re, x[n].im) * std::polar(1.0, (inv ? 2 : -2) * M_PI * n * k / R);
        ASSERT_LE(std::abs(s - std::complex<double>(X[k].re, X[k].im)), tol) << name << " dft " << k;
      }
    }
  }
}

TEST(HalfButterflies1200, AgainstModelAndDft) {
  const M w3 = root(1, 3);
  check<3>(
      "radix-3", [](const H* x, H* X, bool inv) { (inv ? hh::bf3Row<true> : hh::bf3Row<false>)(x, X); },
      [&](const M* x, M* X, bool inv) { m3(x, inv ? mConj(w3) : w3, X); }, 4e-3);
  check<3>(
      "radix-3 shared", [](const H* x, H* X, bool inv) { (inv ? hh::bf3Shared<true> : hh::bf3Shared<false>)(x, X); },
      [&](const M* x, M* X, bool inv) { m3(x, inv ? mConj(w3) : w3, X); }, 4e-3);
  check<4>(
      "radix-4", [](const H* x, H* X, bool inv) { (inv ? hh::bf4Shared<true> : hh::bf4Shared<false>)(x, X); },
      [](const M* x, M* X, bool inv) {
        m4(x, M{0, inv ? 1.0 : -1.0}, X);
      },
      4e-3);
  check<5>(
      "radix-5", [](const H* x, H* X, bool inv) { (inv ? hh::bf5Dir<true> : hh::bf5Dir<false>)(x, X); },
      [](const M* x, M* X, bool inv) {
        m5(x, X);
        if (inv) reversed<5>(X);
      },
      6e-3);
  check<8>(
      "radix-8", [](const H* x, H* X, bool inv) { (inv ? hh::inverseOf<8, hh::bf8> : hh::bf8)(x, X); },
      [](const M* x, M* X, bool inv) {
        m8(x, X);
        if (inv) reversed<8>(X);
      },
      8e-3);
  check<9>(
      "radix-9", [](const H* x, H* X, bool inv) { (inv ? hh::bf9Dir<true> : hh::bf9Dir<false>)(x, X); },
      [](const M* x, M* X, bool inv) {
        m9(x, X);
        if (inv) reversed<9>(X);
      },
      1.2e-2);
  check<16>(
      "radix-16", [](const H* x, H* X, bool inv) { (inv ? hh::bf16Dir<true> : hh::bf16Dir<false>)(x, X); },
      [](const M* x, M* X, bool inv) {
        m16(x, X);
        if (inv) reversed<16>(X);
      },
      2e-2);
  check<15>(
      "pfa-15", [](const H* x, H* X, bool inv) { (inv ? hh::bfPfa15Dir<true> : hh::bfPfa15Dir<false>)(x, X); },
      [](const M* x, M* X, bool inv) {
        mPfa(x, X);
        if (inv) reversed<15>(X);
      },
      2e-2);
  // 15-point (5 x 3): the inverse and four forward products take the table value first
  check<15>(
      "15 (5 x 3)", [](const H* x, H* X, bool inv) { (inv ? hh::bf15x3<true> : hh::bf15x3<false>)(x, X); }, m15x3,
      2e-2);
  // 27-point (3 x 9): six forward products take the constant first
  check<27>(
      "27 (3 x 9)", [](const H* x, H* X, bool inv) { (inv ? hh::bf27<true> : hh::bf27<false>)(x, X); }, m27, 4e-2);
}

// The inverse form is the forward form's outputs in reverse order, bit for
// bit; radix-3 by its conjugated constant, radix-4 by its rotation up to the
// sign of an exactly zero part.
TEST(HalfButterflies1200, InverseIsReversedForward) {
  auto run = [](auto fwd, auto inv, int R, bool zeroSignsFree) {
    for (int r = 0; r < 100; ++r) {
      const auto x = randomH(R, 9000 + r);
      H F[16], I[16];
      fwd(x.data(), F);
      inv(x.data(), I);
      for (int k = 0; k < R; ++k) {
        const H f = F[(R - k) % R], i = I[k];
        if (zeroSignsFree)
          ASSERT_TRUE(same(M{f.re, f.im}, i)) << R << " " << k;
        else
          ASSERT_TRUE(sameBits(f, i)) << R << " " << k;
      }
    }
  };
  run(hh::bf3Row<false>, hh::bf3Row<true>, 3, false);
  run(hh::bf3Shared<false>, hh::bf3Shared<true>, 3, false);
  // Radix 4 is the one run that accepts either sign of zero; the others must match in every bit.
  run(hh::bf4Shared<false>, hh::bf4Shared<true>, 4, true);
  run(hh::bf5Dir<false>, hh::bf5Dir<true>, 5, false);
  run(hh::bf9Dir<false>, hh::bf9Dir<true>, 9, false);
  run(hh::bf16Dir<false>, hh::bf16Dir<true>, 16, false);
  run(hh::bfPfa15Dir<false>, hh::bfPfa15Dir<true>, 15, false);
}

TEST(HalfButterflies1200, RoundingOfSteps) {
  // fused(c + k a) rounds once: c = a = 0x3C01, k = 0x0FFE gives 0x3C01
  // (rounding the product first, as single precision would, gives 0x3C02)
  const float c = hh::toFloat(0x3C01), k = hh::toFloat(0x0FFE);
  // c is 1 + 2^-10 and k is 2^-11 (1 - 2^-10), so the product is 2^-11 - 2^-31, just under half a
  // step, and a single rounding goes down to c.
  const H r = hh::fma(k, H{c, c}, H{c, c});
  EXPECT_EQ(hh::toBits(r.re), 0x3C01);
  EXPECT_EQ(hh::toBits(r.im), 0x3C01);
  // In float the sum loses the 2^-31 and lands exactly halfway between 0x3C01 and 0x3C02; the
  // second rounding then picks the even one.
  EXPECT_EQ(hh::toBits(float(c) + float(k) * float(c)), 0x3C02);
  // c + i a with an infinite real part of a meets the zero part of i: NaN
  const H inf{INFINITY, 0.0f};
  // The real part includes 0 * inf, which is NaN, while the imaginary part is 1 plus or minus inf.
  // A shortcut that only swaps the parts of a would give a finite real part and fail here.
  const H p = hh::cmaPlusI(H{1, 1}, inf), m = hh::cmaMinusI(H{1, 1}, inf);
  EXPECT_TRUE(std::isnan(p.re));
  EXPECT_TRUE(std::isinf(p.im));
  EXPECT_TRUE(std::isnan(m.re));
  EXPECT_TRUE(std::isinf(m.im));
  // finite: re = c.re - a.im, im = c.im + a.re, each rounded once
  const H q = hh::cmaPlusI(H{0.5f, 0.25f}, H{hh::toFloat(0x3C01), 0.125f});
  EXPECT_EQ(q.re, 0.375f);
  EXPECT_EQ(hh::toBits(q.im), hh::toBits(0.25f + hh::toFloat(0x3C01)));
}

// Every entry the nearest half of its root, in bits.
void expectRoot(hh::C16 c, long e, long n, bool conj, const char* what) {
  // Bits are compared, so a zero part must have the right sign too. conj negates the imaginary
  // part, which is how the second row of each table differs from the first.
  const M w = root(e, n);
  EXPECT_EQ(c.re, ovktest::f2h(float(w.re))) << what << " " << e << "/" << n;
  EXPECT_EQ(c.im, ovktest::f2h(float(conj ? -w.im : w.im))) << what << " " << e << "/" << n;
}

TEST(HalfButterflies1200, SharedTables) {
  for (int d = 0; d < 2; ++d) {
    for (int l = 0; l < 16; ++l) expectRoot(hh::r3tw1_dft.row[d][l], 1, 3, d, "r3tw1_dft");
    for (int j = 1; j <= 2; ++j)
      for (int k = 1; k <= 4; ++k) expectRoot(hh::twR15x16_for5x3.row[d][4 * (j - 1) + k - 1], j * k, 15, d, "twR15");
    for (int g = 1; g <= 4; ++g)
      for (int q = 1; q <= 4; ++q) expectRoot(hh::twR25_for5x5.row[d][4 * (g - 1) + q - 1], g * q, 25, d, "twR25");
    for (int j = 1; j <= 7; ++j)
      for (int q = 1; q <= 3; ++q) {
        const hh::C16 c = hh::twR32x16_for4x8.row[d][3 * (j - 1) + q - 1];
        // Only j = 4, q = 2 gets here, which is entry 10. It is a quarter turn with a zero part
        // whose sign the table fixes, so its bits are stated directly instead of coming from root.
        if (j * q == 8) {  // -i, its real part -0 in both rows
          EXPECT_EQ(c.re, 0x8000);
          EXPECT_EQ(c.im, d ? 0x3C00 : 0xBC00);
        } else {
          expectRoot(c, j * q, 32, d, "twR32");
        }
      }
    expectRoot(hh::r9tw1_1[d], 1, 9, d, "r9tw1_1");
    expectRoot(hh::r9tw2_1[d], 2, 9, d, "r9tw2_1");
    expectRoot(hh::r9tw4_1[d], 4, 9, d, "r9tw4_1");
  }
  EXPECT_EQ(hh::r4tw1_1[0].re, 0x0000);
  EXPECT_EQ(hh::r4tw1_1[0].im, 0xBC00);
  EXPECT_EQ(hh::r4tw1_1[1].re, 0x0000);
  EXPECT_EQ(hh::r4tw1_1[1].im, 0x3C00);
  // the stated bits
  const auto& s = hh::shared_consts_fp16;
  EXPECT_TRUE(s.w3.re == 0xB800 && s.w3.im == 0xBAEE);
  EXPECT_TRUE(s.w3c.re == 0xB800 && s.w3c.im == 0x3AEE);
  EXPECT_TRUE(s.i.re == 0x0000 && s.i.im == 0x3C00);
  EXPECT_TRUE(s.minusI.re == 0x0000 && s.minusI.im == 0xBC00);
  EXPECT_TRUE(s.w9[0].re == 0x3A21 && s.w9[0].im == 0xB924);
  EXPECT_TRUE(s.w9[1].re == 0x318F && s.w9[1].im == 0xBBE1);
  EXPECT_TRUE(s.w9[2].re == 0xBB84 && s.w9[2].im == 0xB579);
  const uint16_t w5[4][2] = {{0x34F2, 0xBB9C}, {0xBA79, 0xB8B4}, {0xBA79, 0x38B4}, {0x34F2, 0x3B9C}};
  for (int e = 0; e < 4; ++e) EXPECT_TRUE(s.w5[e].re == w5[e][0] && s.w5[e].im == w5[e][1]) << e;
  // The lists give each table's storage order. Multiples of 3 are absent because they reduce to
  // smaller roots: w27^12 is w9^4, and w45^21 is w15^7, which w15e7 holds.
  const int e27[9] = {1, 2, 4, 8, 5, 10, 7, 14, 16}, e15[4] = {1, 2, 4, 8}, e45[9] = {1, 2, 4, 8, 16, 7, 14, 28, 32};
  for (int k = 0; k < 9; ++k) expectRoot(s.w27[k], e27[k], 27, false, "w27");
  for (int k = 0; k < 4; ++k) expectRoot(s.w15[k], e15[k], 15, false, "w15");
  expectRoot(s.w15e7, 7, 15, false, "w15^7");
  for (int k = 0; k < 9; ++k) expectRoot(s.w45[k], e45[k], 45, false, "w45");
  // every exponent the composite butterflies ask for has its entry
  for (int g = 1; g <= 8; ++g)
    for (int k1 = 1; k1 <= 2; ++k1) expectRoot(hh::sharedW27(g * k1), g * k1, 27, false, "w27 lookup");
  // Products reach 32 and include exponents outside the w45 list, such as 5 and 9, equal to w9^1
  // and w5^1; the lookup must return the nearest halves for those as well.
  for (int q = 1; q <= 8; ++q)
    for (int k1 = 1; k1 <= 4; ++k1) expectRoot(hh::sharedW45(q * k1), q * k1, 45, false, "w45 lookup");
}

// The pass twiddles w_N^e, 0 <= e < N: nonzero parts the nearest halves,
// zero parts with the length's signs.
template <int N>
void checkPassRoots(hh::ZeroSigns z) {
  for (int e = 0; e < N; ++e) {
    const H w = hh::rootZ<N>(e, z);
    const M m = root(e, N);
    float re = float(m.re), im = float(m.im);
    // A part is zero only at the quarter turns, for N = 1200 at e = 0, 300, 600 and 900. There the
    // expected sign comes from z and not from the model.
    if (e == 0) im = z.oneIm;
    if (4 * e == N) re = z.minusIRe;
    if (2 * e == N) im = z.minusOneIm;
    if (4 * e == 3 * N) re = z.plusIRe;
    ASSERT_TRUE(sameBits(w, H{re, im})) << N << " " << e << ": " << w.re << "," << w.im;
  }
}
TEST(HalfButterflies1200, PassTwiddles) {
  checkPassRoots<1200>(hh::kZerosMinus);
  checkPassRoots<80>(hh::kZerosMinus);
  checkPassRoots<1296>(hh::kZerosMinus);
  checkPassRoots<48>(hh::kZerosPlus);
  checkPassRoots<1440>(hh::kZerosMinus);
  checkPassRoots<32>(hh::kZerosMinus);
  checkPassRoots<1500>(hh::kZerosMinus);
  checkPassRoots<60>(hh::kZerosMinus);
  checkPassRoots<1536>(hh::kZerosMinus);
  checkPassRoots<1620>(hh::kZerosMinus);
  checkPassRoots<1728>(hh::ZeroSigns{-0.0f, 0.0f, -0.0f, -0.0f});
  checkPassRoots<64>(hh::kZerosMinus);
  // the signs themselves
  const H a = hh::rootZ<1728>(432, hh::ZeroSigns{-0.0f, 0.0f, -0.0f, -0.0f});
  EXPECT_TRUE(!std::signbit(a.re) && a.im == -1);
  const H b = hh::rootZ<1200>(600, hh::kZerosMinus);
  EXPECT_TRUE(b.re == -1 && !std::signbit(b.im));
  const H c = hh::rootZ<48>(0, hh::kZerosPlus);
  EXPECT_TRUE(c.re == 1 && !std::signbit(c.im));
}

// ----- whole codelets against the model of the three-pass plan -----

using MB = std::function<void(const M*, M*, bool)>;
// This applies the substitution of checkPassRoots to a forward root, so the inverse must conjugate
// afterwards. e has to lie below n, which holds for the callers: q K is at most (N2 - 1)(N1 - 1).
M zeroSigned(M w, long e, long n, hh::ZeroSigns z) {
  if (e == 0)
    w.im = z.oneIm;
  else if (4 * e == n)
    w.re = z.minusIRe;
  else if (2 * e == n)
    w.im = z.minusOneIm;
  else if (4 * e == 3 * n)
    w.re = z.plusIRe;
  return w;
}
// W keeps output K of column q at K N2 + q. Pass one transforms N1 points at stride N2. Pass two
// multiplies by w_N^(q K), transforms R points at stride L, and multiplies by w_N2^(l k1). Pass
// three transforms the L neighbours left in each group.
std::vector<M> modelPlan(const std::vector<M>& x, int N1, int R, int L, MB first, MB second, MB third, bool inv,
                         hh::ZeroSigns tw, hh::ZeroSigns out) {
  const int N2 = R * L, N = N1 * N2;
  auto times = [inv](M a, M w) { return mCmul(a, inv ? mConj(w) : w); };
  std::vector<M> W(N), y(N), v(N1), V(N1);
  for (int q = 0; q < N2; ++q) {
    for (int t = 0; t < N1; ++t) v[t] = x[q + N2 * t];
    first(v.data(), V.data(), inv);
    for (int K = 0; K < N1; ++K) W[K * N2 + q] = V[K];
  }
  for (int K = 0; K < N1; ++K)
    for (int l = 0; l < L; ++l) {
      M a[5], A[5];  // radices up to 5
      for (int r = 0; r < R; ++r) {
        const int q = l + L * r;
        // K = 0 skips the product, but q = 0 with K > 0 is still multiplied by the root 1, whose
        // zero part takes its sign from tw.
        a[r] = K ? times(W[K * N2 + q], zeroSigned(root(q * K, N), q * K, N, tw)) : W[K * N2 + q];
      }
      second(a, A, inv);
      for (int k1 = 0; k1 < R; ++k1)
        W[K * N2 + l + L * k1] = k1 ? times(A[k1], zeroSigned(root(l * k1, N2), l * k1, N2, out)) : A[k1];
    }
  for (int k1 = 0; k1 < R; ++k1)
    for (int K = 0; K < N1; ++K) {
      // Sixteen is the largest L in the cases below, as 5 is the largest R; a plan with a longer
      // pass would overrun these buffers.
      M a[16], A[16];
      for (int l = 0; l < L; ++l) a[l] = W[K * N2 + l + L * k1];
      third(a, A, inv);
      // For 1200 points (N1 = 15, R = 5), K = 2, k1 = 3, k2 = 4 lands at 2 + 45 + 300 = 347.
      for (int k2 = 0; k2 < L; ++k2) y[K + N1 * k1 + N1 * R * k2] = A[k2];
    }
  return y;
}

void m2(const M* x, M* X, bool) { X[0] = mAdd(x[0], x[1]), X[1] = mSub(x[0], x[1]); }
void m4Dir(const M* x, M* X, bool inv) { m4(x, M{0, inv ? 1.0 : -1.0}, X); }
void m5D(const M* x, M* X, bool inv) { dirForm<5>(m5, x, X, inv); }
void m8D(const M* x, M* X, bool inv) { dirForm<8>(m8, x, X, inv); }
void m9D(const M* x, M* X, bool inv) { dirForm<9>(m9, x, X, inv); }
void m16D(const M* x, M* X, bool inv) { dirForm<16>(m16, x, X, inv); }
void mPfaD(const M* x, M* X, bool inv) { dirForm<15>(mPfa, x, X, inv); }
void m45(const M* x, M* X, bool inv) {
  mComposite<5, 9>(
      x, X, [inv](const M* a, M* Y) { m5D(a, Y, inv); }, [inv](const M* a, M* Y) { m9D(a, Y, inv); },
      [inv](int q, int k) {
        // The operand order depends on the exponent alone, so (1, 4), (2, 2) and (4, 1) are
        // treated alike.
        const int e = q * k;
        return !inv && (e == 2 || e == 3 || e == 4 || e == 6 || e == 8 || e == 12 || e == 16 || e == 24);
      },
      [inv](int g, int a) { return dirRoot(g * a, 45, inv); });
}
// 25 points: the multiply-add 5-point form, then the real-constant radix-5
void m25(const M* x, M* X, bool inv) {
  auto f = [inv](const M* a, M* Y) {
    Y[0] = mAdd(mAdd(mAdd(mAdd(a[0], a[1]), a[2]), a[3]), a[4]);
    for (int e = 1; e < 5; ++e) {
      M acc = a[0];
      // Each output is a chain of four fused steps in input order, and each step rounds, so the
      // order matters. The exponent is reduced mod 5: m = 4, e = 3 uses w5^2.
      for (int m = 1; m < 5; ++m) acc = mCfma(a[m], dirRoot((m * e) % 5, 5, inv), acc);
      Y[e] = acc;
    }
  };
  mComposite<5, 5>(
      x, X, f, [inv](const M* a, M* Y) { m5D(a, Y, inv); }, [](int, int) { return false; },
      [inv](int g, int a) { return dirRoot(g * a, 25, inv); });
}
// 32 points: radix-4, twiddles with w32^8 = (-0, -1), radix-8
void m32(const M* x, M* X, bool inv) {
  mComposite<4, 8>(
      x, X, [inv](const M* a, M* Y) { m4Dir(a, Y, inv); }, [inv](const M* a, M* Y) { m8D(a, Y, inv); },
      [](int, int) { return false; },
      [inv](int g, int a) {
        // g a = 8 happens only at g = 4, a = 2. Conjugation flips just the imaginary part, so the
        // inverse gets (-0, 1), as in the second row of twR32x16_for4x8.
        const M w = g * a == 8 ? M{-0.0, -1.0} : root(g * a, 32);
        return inv ? mConj(w) : w;
      });
}

TEST(HalfButterflies1200, CodeletsAgainstModel) {
  const hh::ZeroSigns zm = hh::kZerosMinus, zp = hh::kZerosPlus, z1728{-0.0f, 0.0f, -0.0f, -0.0f};
  struct Case {
    int n, N1, R, L;
    MB first, second, third;
    hh::ZeroSigns tw, out;
    void (*lib)(const Complex16f*, Complex16f*, int);
  };
  // N1 R L equals n in each row, as 27 * 4 * 15 = 1620. tw sets the zero signs of the w_N roots
  // and out those of the w_N2 roots, the same pairs that PassTwiddles checks.
  const Case cases[] = {{1200, 15, 5, 16, m15x3, m5D, m16D, zm, zm, ovk::dftIdft1200_fp16},
                        {1296, 27, 3, 16, m27, m3Dir, m16D, zm, zp, ovk::dftIdft1296_fp16},
                        {1440, 45, 2, 16, m45, m2, m16D, zm, zm, ovk::dftIdft1440_fp16},
                        {1500, 25, 4, 15, m25, m4Dir, mPfaD, zm, zm, ovk::dftIdft1500_fp16},
                        {1536, 32, 3, 16, m32, m3Dir, m16D, zm, zp, ovk::dftIdft1536_fp16},
                        {1620, 27, 4, 15, m27, m4Dir, mPfaD, zm, zm, ovk::dftIdft1620_fp16},
                        {1728, 27, 4, 16, m27, m4Dir, m16D, z1728, zm, ovk::dftIdft1728_fp16}};
  for (const Case& c : cases) {
    const auto h = randomH(c.n, 555 + c.n);
    std::vector<Complex16f> src(c.n), dst(c.n);
    std::vector<M> xm(c.n);
    for (int k = 0; k < c.n; ++k) {
      src[k] = {hh::toBits(h[k].re), hh::toBits(h[k].im)};
      xm[k] = toM(h[k]);
    }
    for (bool inv : {false, true}) {
      c.lib(src.data(), dst.data(), inv);
      const auto y = modelPlan(xm, c.N1, c.R, c.L, c.first, c.second, c.third, inv, c.tw, c.out);
      int bad = 0;
      // Mismatches are counted rather than stopping at the first, so a failure shows how
      // widespread it is. Zero signs are not compared at this level.
      for (int k = 0; k < c.n; ++k) bad += !same(y[k], H{hh::toFloat(dst[k].re), hh::toFloat(dst[k].im)});
      EXPECT_EQ(bad, 0) << c.n << " inv " << inv;
    }
  }
}

}  // namespace
