// Short half-precision DFTs shared by the codelets of 240 points and up, each
// an exact sequence of once-rounded operations, written once per butterfly
// over the direction: the inverse form runs the same real arithmetic with
// every complex root conjugated, so every rotation by i becomes one by -i.
// Complex products and multiply-adds take the two-step rounding of
// cmulSplit / cfmaSplit; rotations by +-i are complex multiply-adds with i.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES_H
#define OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES_H

#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/radix16.h"
#include "signal/transform/half/roots.h"

namespace ovk::half {

// The forward root w_M^e as a complex half.
template <int M>
inline H rootOf(int e) {
  return {kRoots<M>.re[e], kRoots<M>.im[e]};
}

// sin 60 degrees, the 12-point butterfly's coefficient.
constexpr float kSin60 = 0.8662109375f;

// p + i*q in the forward form, p - i*q in the inverse form, and the reverse,
// as complex multiply-adds of q with i or -i onto p (a finite rotation costs
// no rounding of its own; an infinite part of q meets the zero part of i and
// gives NaN), over one complex half (H) or two at once (Pair).
template <bool kInv, class T>
inline T rotP(T p, T q) {
  return kInv ? cmaMinusI(p, q) : cmaPlusI(p, q);
}
template <bool kInv, class T>
inline T rotM(T p, T q) {
  return kInv ? cmaPlusI(p, q) : cmaMinusI(p, q);
}
// a*w in the forward form, a*conj(w) in the inverse form.
template <bool kInv>
inline H twiddle(H a, H w) {
  return cmulSplit(a, kInv ? conj(w) : w);
}

// Radix-2 twiddle step: a + b and (a - b)*V.
template <bool kInv>
inline void radix2Twiddle(H a, H b, H v, H& sum, H& diff) {
  sum = add(a, b);
  diff = twiddle<kInv>(sub(a, b), v);
}

// Complex-root radix-3 with the forward root w3 (its conjugate is used in
// the inverse form), over one complex half (H) or two at once (Pair).
template <bool kInv, class T>
inline void radix3(T a, T b, T c, H w3, T* X) {
  const H W = kInv ? conj(w3) : w3;
  X[0] = add(add(a, b), c);
  X[1] = add(a, cfmaSplit(b, W, cmulSplit(c, conj(W))));
  X[2] = add(a, cfmaSplit(b, conj(W), cmulSplit(c, W)));
}

// Radix-2 combining step: the M-point transforms E of the even and O of the
// odd inputs give the 2M-point transform; O[q] is rotated by w_(2M)^q for
// q >= 1, then Y[q] = E[q] + O'[q] and Y[q + M] = E[q] - O'[q].
template <bool kInv, int M>
inline void radix2Combine(const H* E, const H* O, H* Y) {
  for (int q = 0; q < M; ++q) {
    const H o = q > 0 ? twiddle<kInv>(O[q], rootOf<2 * M>(q)) : O[q];
    Y[q] = add(E[q], o);
    Y[q + M] = sub(E[q], o);
  }
}

// Radix-4 with the rotation u (-i forward, +i inverse), an exact complex
// product of the odd difference.
inline void radix4By(const H* x, H u, H* X) {
  const H a = add(x[0], x[2]), b = sub(x[0], x[2]), c = add(x[1], x[3]);
  const H d = cmulSplit(sub(x[1], x[3]), u);
  X[0] = add(a, c);
  X[1] = add(b, d);
  X[2] = sub(a, c);
  X[3] = sub(b, d);
}

// Radix-4 with the odd difference rotated by the complex product with -i
// (with i in the inverse form), taken as (-0, -1) and (-0, +1): the steps of
// radix4By, whose callers pass the +0 real part, in another order, and a
// zero of the other sign in the product.
template <bool kInv>
inline void radix4(const H* a, H* X) {
  const H p = add(a[0], a[2]), m = sub(a[0], a[2]), u = add(a[1], a[3]), d = sub(a[1], a[3]);
  const H rd = twiddle<kInv>(d, H{-0.0f, -1.0f});
  X[0] = add(p, u);
  X[1] = add(m, rd);
  X[2] = sub(p, u);
  X[3] = sub(m, rd);
}

// Radix-6 with the roots w6 and w3: pair sums and differences over x_n and
// x_(n+3); the odd outputs from the differences with tb = b*w6 and
// ta = a*w3, the even ones from the sums, each bracket a complex product
// followed by one complex multiply-add.
template <bool kInv>
inline void radix6(const H* x, H* X) {
  const H w6 = kInv ? conj(rootOf<6>(1)) : rootOf<6>(1), w3 = kInv ? conj(rootOf<3>(1)) : rootOf<3>(1);
  const H a = sub(x[2], x[5]), A = add(x[2], x[5]), b = sub(x[1], x[4]), B = add(x[1], x[4]);
  const H c = sub(x[0], x[3]), C = add(x[0], x[3]);
  const H tb = cmulSplit(b, w6), ta = cmulSplit(a, w3);
  X[0] = add(add(C, B), A);
  X[1] = add(add(c, tb), ta);
  X[3] = add(c, cfmaSplit(tb, w3, cmulSplit(ta, conj(w3))));
  X[5] = add(c, cfmaSplit(tb, conj(w3), cmulSplit(ta, w3)));
  X[2] = add(C, cfmaSplit(B, w3, cmulSplit(A, conj(w3))));
  X[4] = add(C, cfmaSplit(B, conj(w3), cmulSplit(A, w3)));
}

// Real-coefficient radix-5 (cos(2 pi/5), -cos(4 pi/5), sin(2 pi/5),
// -sin(4 pi/5)); the inverse form delivers output k in place (5 - k) mod 5.
struct Radix5Coef {
  float c1, c2, c3, c4;
};
constexpr Radix5Coef kRadix5{0.30908203125f, 0.80908203125f, 0.951171875f, -0.587890625f};
template <bool kInv>
inline void radix5(const H* a, H* X, const Radix5Coef& k) {
  const H s1 = add(a[1], a[4]), s2 = add(a[2], a[3]), d1 = sub(a[1], a[4]), d2 = sub(a[2], a[3]);
  const H P1 = add(fms(k.c1, s1, mul(k.c2, s2)), a[0]);
  const H P2 = add(fms(k.c1, s2, mul(k.c2, s1)), a[0]);
  const H Q1 = fms(k.c4, d2, mul(k.c3, d1));
  const H Q2 = fma(k.c4, d1, mul(k.c3, d2));
  X[0] = add(add(s2, s1), a[0]);
  X[kInv ? 4 : 1] = cmaPlusI(P1, Q1);
  X[kInv ? 1 : 4] = cmaMinusI(P1, Q1);
  X[kInv ? 3 : 2] = cmaPlusI(P2, Q2);
  X[kInv ? 2 : 3] = cmaMinusI(P2, Q2);
}

// Direct-form radix-5 with the forward roots w5^1 .. w5^4 (w5[e - 1]): each
// output k >= 1 accumulates a_n * w5^(nk) onto a0 by complex multiply-adds.
template <bool kInv>
inline void radix5Direct(const H* a, H* X, const H* w5) {
  X[0] = add(add(add(add(a[0], a[1]), a[2]), a[3]), a[4]);
  for (int k = 1; k < 5; ++k) {
    H acc = a[0];
    for (int n = 1; n < 5; ++n) {
      const H w = w5[(n * k) % 5 - 1];
      acc = cfmaSplit(a[n], kInv ? conj(w) : w, acc);
    }
    X[k] = acc;
  }
}

// Real-coefficient 5-point butterfly with its rotations as complex
// multiply-adds with i (cmaPlusI); the inverse form delivers the same four
// rotated values to the exchanged outputs. radix5 above computes the same
// values with its sums with a[0] the other way round.
template <bool kInv>
inline void radix5Rot(const H* x, H* F) {
  const Radix5Coef& k = kRadix5;
  const H s1 = add(x[1], x[4]), s2 = add(x[2], x[3]), d1 = sub(x[1], x[4]), d2 = sub(x[2], x[3]);
  const H p1 = mul(k.c2, s1), p2 = mul(k.c2, s2), p3 = mul(k.c3, d1), p4 = mul(k.c3, d2);
  const H A2 = add(x[0], fms(k.c1, s2, p1)), A1 = add(x[0], fms(k.c1, s1, p2));
  const H B2 = fma(k.c4, d1, p4), B1 = fms(k.c4, d2, p3);
  F[0] = add(x[0], add(s2, s1));
  F[kInv ? 4 : 1] = cmaPlusI(A1, B1);
  F[kInv ? 3 : 2] = cmaPlusI(A2, B2);
  F[kInv ? 2 : 3] = cmaMinusI(A2, B2);
  F[kInv ? 1 : 4] = cmaMinusI(A1, B1);
}

// Real-constant radix-9 over nineteen coefficients (c0 = 1/2, c16 = sin 60,
// c18 = sin 80 and sixteen combinations of them); every product inside a sum
// is fused with it, the outer factors c16 and c18 are plain products.
struct Radix9Coef {
  float c[19];
};
constexpr Radix9Coef kRadix9{{0.5f, -0.439697265625f, -0.1527099609375f, 0.20361328125f, 0.96875f, -0.7265625f,
                              0.8984375f, 0.673828125f, 0.85302734375f, -0.58642578125f, -0.420166015625f,
                              0.66650390625f, -0.347412109375f, -0.826171875f, -0.90771484375f, -0.939453125f,
                              0.8662109375f, 0.87939453125f, 0.98486328125f}};
template <bool kInv>
inline void radix9(const H* x, H* X) {
  const float* c = kRadix9.c;
  H S[3], A[3];
  for (int j = 0; j < 3; ++j) {
    const H p = add(x[j + 3], x[j + 6]);
    S[j] = add(x[j], p);
    A[j] = fnma(c[0], p, x[j]);
  }
  const H E = sub(x[6], x[3]), F = sub(x[4], x[7]), G = sub(x[8], x[5]);
  const H s12 = add(S[1], S[2]);
  X[0] = add(S[0], s12);
  const H t = fnma(c[0], s12, S[0]), u = mul(c[16], sub(S[2], S[1]));
  X[3] = rotP<kInv>(t, u);
  X[6] = rotM<kInv>(t, u);
  const H U = fma(c[5], F, A[1]), V = fma(c[3], A[2], G), W = fma(c[4], A[1], F), Z = fma(c[2], G, A[2]);
  const H K1 = fma(c[6], U, V), K2 = fma(c[7], W, Z);
  const H P1 = fma(c[8], K1, A[0]), Q1 = mul(c[18], fnma(c[17], E, K2));
  X[1] = rotM<kInv>(P1, Q1);
  X[8] = rotP<kInv>(P1, Q1);
  const H P4 = fma(c[8], fnma(c[0], K1, fnma(c[7], W, Z)), A[0]);
  const H Q4 = mul(c[16], fma(c[8], fma(c[11], K2, fnma(c[6], U, V)), E));
  X[4] = rotP<kInv>(P4, Q4);
  X[5] = rotM<kInv>(P4, Q4);
  const H P2 = fma(c[15], fma(c[14], fma(c[12], fma(c[9], A[1], G), F), A[2]), A[0]);
  const H Q2 = mul(c[18], fma(c[17], E, fma(c[13], fma(c[10], fma(c[1], F, A[2]), G), A[1])));
  X[2] = rotM<kInv>(P2, Q2);
  X[7] = rotP<kInv>(P2, Q2);
}

// Radix-9 as 3 x 3 with the complex-root radix-3 and the internal twiddles
// w9^1, w9^2, w9^2, w9^4 (conjugated in the inverse form).
template <bool kInv>
inline void radix9x3(const H* x, H* X) {
  const H w3 = rootOf<3>(1);
  H Y[3][3];
  for (int r = 0; r < 3; ++r) radix3<kInv>(x[r], x[r + 3], x[r + 6], w3, Y[r]);
  Y[1][1] = twiddle<kInv>(Y[1][1], rootOf<9>(1));
  Y[1][2] = twiddle<kInv>(Y[1][2], rootOf<9>(2));
  Y[2][1] = twiddle<kInv>(Y[2][1], rootOf<9>(2));
  Y[2][2] = twiddle<kInv>(Y[2][2], rootOf<9>(4));
  for (int k = 0; k < 3; ++k) {
    H Z[3];
    radix3<kInv>(Y[0][k], Y[1][k], Y[2][k], w3, Z);
    X[k] = Z[0], X[k + 3] = Z[1], X[k + 6] = Z[2];
  }
}

// Radix-8 with sqrt(1/2).
// The 8-, 9-, 12- and 16-point butterflies of the longer codelets stay
// apart from radix8, radix9, pfa12 and radix16 (radix16.h): bf8, bf9 and
// bf16 (butterflies1200.h), radix9Rot, radix16Rot and pfa12Rot
// (kernels1800.h), radix8Fused, radix9Chain, radix16Fused and pfa12Fwd
// (kernels2916.h) form their rotations as multiply-adds with i (NaN from an
// infinite part) and each pairs its inputs or signs its differences in its
// own order; butterfly9 and butterfly16 (butterflies2400.h) form theirs the
// same way but run over one or two complex values, with the
// differences x[3] - x[6] (radix9 takes x[6] - x[3]) and their own order of
// sums.
template <bool kInv>
inline void radix8(const H* a, H* X) {
  constexpr float c = 0.70703125f;
  const H p0 = add(a[0], a[4]), m0 = sub(a[0], a[4]), p2 = add(a[2], a[6]), m2 = sub(a[2], a[6]);
  const H p1 = add(a[1], a[5]), m1 = sub(a[1], a[5]), p3 = add(a[7], a[3]), m3 = sub(a[7], a[3]);
  const H u = add(m1, m3), v = sub(m3, m1);
  const H E = fnma(c, u, m0), F = fma(c, u, m0), G = fnma(c, v, m2), Hh = fma(c, v, m2);
  const H s02 = add(p0, p2), s31 = add(p3, p1), d02 = sub(p0, p2), d31 = sub(p3, p1);
  X[0] = add(s02, s31);
  X[4] = sub(s02, s31);
  X[2] = rotP<kInv>(d02, d31);
  X[6] = rotM<kInv>(d02, d31);
  X[1] = rotM<kInv>(F, G);
  X[7] = rotP<kInv>(F, G);
  X[3] = rotP<kInv>(E, Hh);
  X[5] = rotM<kInv>(E, Hh);
}

// 15-point prime-factor transform, 3 x 5 without twiddles.
//
// The longer codelets have 15-point kernels of their own, kept apart because
// their steps differ: the prime-factor ones give the same finite values as
// this one, but their sums run in other orders and their differences with
// the other sign, which decides the signs of exact zeros and where an
// infinity turns into NaN. pfa15 here: heads 0, 6, 12, 3, 9, differences
// x[+10] - x[+5], rotations as multiply-adds (rotP/rotM). bfPfa15
// (butterflies1200.h) and pfa15Fwd (kernels2916.h): forward forms with the
// rotations as multiply-adds with i, the inverse by output order, each with
// its own grouping of the 5-point steps. pfa15Rot (kernels1800.h): heads 0,
// 3, 6, 9, 12, differences x[+5] - x[+10], the direction in the rotations.
// butterfly15 (butterflies2400.h): heads 0, 3, 6, 9, 12, multiply-add
// rotations, over one or two complex values. dft15 below and bf15x3
// (butterflies1200.h) are 5 x 3 with twiddles, other values altogether.
template <bool kInv>
inline void pfa15(const H* a, H* X) {
  constexpr float k618 = 0.6181640625f, k559 = 0.55908203125f, k866 = 0.8662109375f, k8237 = 0.82373046875f,
                  k9106 = 0.91064453125f, k951 = 0.951171875f;
  constexpr int kHead[5] = {0, 6, 12, 3, 9}, kM1[5] = {5, 11, 2, 8, 14}, kM2[5] = {10, 1, 7, 13, 4};
  H S[5], T[5], D[5];
  for (int r = 0; r < 5; ++r) {
    const H m = add(a[kM1[r]], a[kM2[r]]);
    S[r] = add(a[kHead[r]], m);
    T[r] = fnma(0.5f, m, a[kHead[r]]);
    D[r] = sub(a[kM2[r]], a[kM1[r]]);
  }
  const H S23 = add(S[3], S[2]), S14 = add(S[1], S[4]), SS = add(S23, S14);
  X[0] = add(S[0], SS);
  const H P = fnma(0.25f, SS, S[0]), sd = sub(S14, S23);
  const H A1 = fma(k559, sd, P), A2 = fnma(k559, sd, P);
  const H s14 = sub(S[1], S[4]), s32 = sub(S[3], S[2]);
  const H B1 = mul(k951, fnma(k618, s32, s14)), B2 = mul(k951, fma(k618, s14, s32));
  X[3] = rotM<kInv>(A1, B1);
  X[12] = rotP<kInv>(A1, B1);
  X[6] = rotM<kInv>(A2, B2);
  X[9] = rotP<kInv>(A2, B2);
  const H T23 = add(T[3], T[2]), T41 = add(T[4], T[1]), TS = add(T23, T41);
  const H PT = fnma(0.25f, TS, T[0]), td = sub(T23, T41);
  const H AT2 = fma(k559, td, PT), AT1 = fnma(k559, td, PT);
  const H t14 = sub(T[1], T[4]), t32 = sub(T[3], T[2]);
  const H U1 = fnma(k618, t32, t14), U2 = fma(k618, t14, t32);
  const H sumT = add(T[0], TS);
  const H D23 = add(D[3], D[2]), D41 = add(D[4], D[1]), DS = add(D23, D41);
  const H dd = mul(k866, add(D[0], DS));
  X[5] = rotM<kInv>(sumT, dd);
  X[10] = rotP<kInv>(sumT, dd);
  const H Q = fnma(0.25f, DS, D[0]), qd = sub(D23, D41);
  const H QA = fma(k559, qd, Q), QB = fnma(k559, qd, Q);
  const H d14 = sub(D[1], D[4]), d32 = sub(D[3], D[2]);
  const H V1 = fnma(k618, d32, d14), V2 = fma(k618, d14, d32);
  const H R1 = fma(k8237, V2, AT2), R4 = fnma(k8237, V2, AT2), R2 = fma(k8237, V1, AT1), R7 = fnma(k8237, V1, AT1);
  const H I1 = mul(k951, fnma(k9106, QA, U2)), I4 = mul(k951, fma(k9106, QA, U2));
  const H I2 = mul(k951, fnma(k9106, QB, U1)), I7 = mul(k951, fma(k9106, QB, U1));
  X[1] = rotM<kInv>(R1, I1);
  X[14] = rotP<kInv>(R1, I1);
  X[4] = rotP<kInv>(R4, I4);
  X[11] = rotM<kInv>(R4, I4);
  X[2] = rotP<kInv>(R2, I2);
  X[13] = rotM<kInv>(R2, I2);
  X[7] = rotP<kInv>(R7, I7);
  X[8] = rotM<kInv>(R7, I7);
}

// 12-point prime-factor transform, 3 x 4 without twiddles; s = sqrt(3)/2.
template <bool kInv>
inline void pfa12(const H* a, H* X, float s) {
  constexpr int kHead[4] = {0, 3, 6, 9}, kP[4] = {4, 7, 10, 1}, kQ[4] = {8, 11, 2, 5};
  H T[4], Mg[4], D[4];
  for (int g = 0; g < 4; ++g) {
    const H pq = add(a[kP[g]], a[kQ[g]]);
    T[g] = add(a[kHead[g]], pq);
    Mg[g] = fnma(0.5f, pq, a[kHead[g]]);
    D[g] = sub(a[kP[g]], a[kQ[g]]);
  }
  const H t02 = add(T[0], T[2]), t13 = add(T[1], T[3]), u02 = sub(T[0], T[2]), u13 = sub(T[1], T[3]);
  X[0] = add(t02, t13);
  X[6] = sub(t02, t13);
  X[3] = rotP<kInv>(u02, u13);
  X[9] = rotM<kInv>(u02, u13);
  const H m02 = add(Mg[0], Mg[2]), m13 = add(Mg[1], Mg[3]), d02 = add(D[0], D[2]), d13 = add(D[1], D[3]);
  const H SM = add(m02, m13), DM = sub(m02, m13);
  const H SD = mul(s, add(d02, d13)), DD = mul(s, sub(d02, d13));
  X[4] = rotM<kInv>(SM, SD);
  X[8] = rotP<kInv>(SM, SD);
  X[10] = rotM<kInv>(DM, DD);
  X[2] = rotP<kInv>(DM, DD);
  const H mm02 = sub(Mg[0], Mg[2]), mm13 = sub(Mg[1], Mg[3]), dd13 = sub(D[1], D[3]), dd02 = sub(D[0], D[2]);
  const H Em = fnma(s, dd13, mm02), Ep = fma(s, dd13, mm02);
  const H Fm = fnma(s, dd02, mm13), Fp = fma(s, dd02, mm13);
  X[1] = rotM<kInv>(Em, Fp);
  X[11] = rotP<kInv>(Em, Fp);
  X[7] = rotP<kInv>(Ep, Fm);
  X[5] = rotM<kInv>(Ep, Fm);
}

// The first passes of a 5 x R x L split of N = 5RL points: for each lane
// l < L the real-coefficient 5-point transforms of x[l + L i + L R m] over m,
// twiddles w_(5R)^(i k5), the R-point transforms Rad over i, and twiddles
// w_N^(l v) on frequency v = k5 + 5q, giving T[v][l].
template <bool kInv, int R, int L, void (*Rad)(const H*, H*)>
inline void fiveByR(const uint16_t* s, H (*T)[L]) {
  constexpr int kM = 5 * R, kN = 5 * R * L;
  for (int l = 0; l < L; ++l) {
    H F[R][5];
    for (int i = 0; i < R; ++i) {
      H a[5];
      for (int m = 0; m < 5; ++m) a[m] = load(s + 2 * (l + L * i + L * R * m));
      radix5<kInv>(a, F[i], kRadix5);
      for (int k5 = 1; k5 < 5; ++k5)
        if (i > 0) F[i][k5] = twiddle<kInv>(F[i][k5], rootOf<kM>(i * k5));
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      H a[R], X[R];
      for (int i = 0; i < R; ++i) a[i] = F[i][k5];
      Rad(a, X);
      for (int q = 0; q < R; ++q) {
        const int v = k5 + 5 * q;
        T[v][l] = v > 0 ? twiddle<kInv>(X[q], rootOf<kN>(l * v)) : X[q];
      }
    }
  }
}

// The 12-point transform of a[0 .. 11] stored to the complex elements
// first + stride*k of d.
template <bool kInv>
inline void pfa12Store(const H* a, uint16_t* d, int first, int stride) {
  H X[12];
  pfa12<kInv>(a, X, kSin60);
  for (int k = 0; k < 12; ++k) store(d + 2 * (first + stride * k), X[k]);
}

// The radix-16 transform of a[0 .. 15] stored to the complex elements
// first + stride*k of d.
template <bool kInv>
inline void radix16Store(const H* a, uint16_t* d, int first, int stride) {
  H X[16];
  radix16(a, X, kInv);
  for (int k = 0; k < 16; ++k) store(d + 2 * (first + stride * k), X[k]);
}

// The 15-point transform of x[0 .. 14] as 5 x 3, outputs in natural order:
// real-coefficient 5-point transforms of x[t + 3m] over m, twiddles
// w15^(t k5), complex-root 3-point transforms over t giving k5 + 5p.
template <bool kInv>
inline void dft15(const H* x, H* X) {
  H R[3][5];
  for (int t = 0; t < 3; ++t) {
    const H a[5] = {x[t], x[t + 3], x[t + 6], x[t + 9], x[t + 12]};
    radix5<kInv>(a, R[t], kRadix5);
  }
  for (int k5 = 0; k5 < 5; ++k5) {
    H c[3], Y[3];
    for (int t = 0; t < 3; ++t) c[t] = t > 0 && k5 > 0 ? twiddle<kInv>(R[t][k5], rootOf<15>(t * k5)) : R[t][k5];
    radix3<kInv>(c[0], c[1], c[2], rootOf<3>(1), Y);
    for (int p = 0; p < 3; ++p) X[k5 + 5 * p] = Y[p];
  }
}

// The 27-point transform of x[0 .. 26] as 3 x 9, outputs in natural order:
// complex-root 3-point transforms of x[m + 9r] over r, twiddles w27^(m k3),
// real-constant 9-point transforms over m giving k3 + 3q.
template <bool kInv>
inline void dft27(const H* x, H* X) {
  H A[9][3];
  for (int m = 0; m < 9; ++m) {
    radix3<kInv>(x[m], x[m + 9], x[m + 18], rootOf<3>(1), A[m]);
    if (m > 0)
      for (int k3 = 1; k3 < 3; ++k3) A[m][k3] = twiddle<kInv>(A[m][k3], rootOf<27>(m * k3));
  }
  for (int k3 = 0; k3 < 3; ++k3) {
    H a[9], Y[9];
    for (int m = 0; m < 9; ++m) a[m] = A[m][k3];
    radix9<kInv>(a, Y);
    for (int q = 0; q < 9; ++q) X[k3 + 3 * q] = Y[q];
  }
}

// The outputs X[1 .. R - 1] of the transform of column j times w_N^(k j).
template <bool kInv, int N>
inline void twiddleColumn(H* X, int R, int j) {
  for (int k = 1; k < R; ++k) X[k] = twiddle<kInv>(X[k], rootOf<N>(k * j));
}

// The 12-point and radix-16 transforms as plain column transforms.
template <bool kInv>
inline void pfa12Col(const H* a, H* X) {
  pfa12<kInv>(a, X, kSin60);
}
template <bool kInv>
inline void radix16Col(const H* a, H* X) {
  radix16(a, X, kInv);
}

// The first pass of a split with J columns: for each column j < J the
// R-point transform Rad of x[j + J i] over i, its outputs k >= 1 times the
// twiddle Root(k j), giving T[k][j].
template <bool kInv, int R, int J, void (*Rad)(const H*, H*), H (*Root)(int)>
inline void columnPass(const uint16_t* s, H (*T)[J]) {
  for (int j = 0; j < J; ++j) {
    H x[R], X[R];
    for (int i = 0; i < R; ++i) x[i] = load(s + 2 * (j + J * i));
    Rad(x, X);
    T[0][j] = X[0];
    for (int k = 1; k < R; ++k) T[k][j] = twiddle<kInv>(X[k], Root(k * j));
  }
}

// Complex-root radix-3 of lane l followed by its twiddles: Y[k] times
// w_M^(k l) for k = 1, 2.
template <bool kInv, int M>
inline void radix3Lane(H a, H b, H c, int l, H* Y) {
  radix3<kInv>(a, b, c, rootOf<3>(1), Y);
  twiddleColumn<kInv, M>(Y, 3, l);
}

// Radix-6 of lane l followed by its twiddles: X[k] times w_M^(k l) for k >= 1.
template <bool kInv, int M>
inline void radix6Lane(const H* x, int l, H* X) {
  radix6<kInv>(x, X);
  twiddleColumn<kInv, M>(X, 6, l);
}

// The radix-2 twiddle step over the two halves of 2L columns, for each of K
// rows: U[k][l] = T[k][l] + T[k][L + l], U[K + k][l] = (T[k][l] - T[k][L + l])
// times w_(2L)^l.
template <bool kInv, int K, int L>
inline void radix2Halves(const H (*T)[2 * L], H (*U)[L]) {
  for (int k = 0; k < K; ++k)
    for (int l = 0; l < L; ++l) radix2Twiddle<kInv>(T[k][l], T[k][L + l], rootOf<2 * L>(l), U[k][l], U[K + k][l]);
}

// The first passes of an R x 6 x L split of N = 6RL points: R-point
// transforms Rad over m of the columns j = l + Lg of x[j + 6Lm], twiddles
// w_N^(k j), then radix-6 transforms over g with twiddles w_(6L)^(k6 l),
// giving B[k + R k6][l].
template <bool kInv, int R, int L, void (*Rad)(const H*, H*)>
inline void rBySixByL(const uint16_t* s, H (*B)[L]) {
  H A[R][6 * L];
  columnPass<kInv, R, 6 * L, Rad, rootOf<6 * R * L>>(s, A);
  for (int k = 0; k < R; ++k)
    for (int l = 0; l < L; ++l) {
      H a[6], X[6];
      for (int g = 0; g < 6; ++g) a[g] = A[k][l + L * g];
      radix6Lane<kInv, 6 * L>(a, l, X);
      for (int k6 = 0; k6 < 6; ++k6) B[k + R * k6][l] = X[k6];
    }
}

// The 15-point prime-factor transform of a[0 .. 14] stored to the complex
// elements first + stride*k of d.
template <bool kInv>
inline void pfa15Store(const H* a, uint16_t* d, int first, int stride) {
  H X[15];
  pfa15<kInv>(a, X);
  for (int k = 0; k < 15; ++k) store(d + 2 * (first + stride * k), X[k]);
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES_H
