// Short half-precision DFTs of the codelets of 1200 to 1728 points, each a
// fixed sequence of once-rounded operations (half_ops.h). Every rotation
// c + i*a or c - i*a is a complex multiply-add of a with (+0, 1) or (+0, -1),
// so an infinite part meeting the zero part of i gives NaN as the vector
// instructions do. Each butterfly is written in its forward form; the
// inverse form delivers the forward outputs in the order k -> (r - k) mod r,
// bit for bit (Inverse<>).
#ifndef OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES1200_H
#define OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES1200_H

#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/tables1200.h"

namespace ovk::half {

inline H cv(C16 c) { return {toFloat(c.re), toFloat(c.im)}; }

// The forward form F of an r-point butterfly run as the inverse form:
// output k of the inverse is output (r - k) mod r of the forward form.
template <int kR, void (*F)(const H*, H*)>
inline void inverseOf(const H* x, H* X) {
  H Y[kR];
  F(x, Y);
  X[0] = Y[0];
  for (int k = 1; k < kR; ++k) X[k] = Y[kR - k];
}
template <bool kInv, int kR, void (*F)(const H*, H*)>
inline void directed(const H* x, H* X) {
  if (kInv)
    inverseOf<kR, F>(x, X);
  else
    F(x, X);
}

// Radix-3 with w (W3 forward, its conjugate inverse, as read): the same
// steps in both directions, those of radix3 (butterflies.h) given w as its
// forward root.
inline void bf3(H x0, H x1, H x2, H w, H* X) { radix3<false>(x0, x1, x2, w, X); }

// Radix-4 with the rotation u (-i forward, +i inverse), an exact product.
inline void bf4(const H* x, H u, H* X) { radix4By(x, u, X); }

// Radix-8 with c = sqrt(1/2).
constexpr float kSqrtHalf = 0.70703125f;
inline void bf8(const H* x, H* X) {
  const H A = sub(x[1], x[5]), B = sub(x[7], x[3]);
  const H s04 = add(x[0], x[4]), d04 = sub(x[0], x[4]), s26 = add(x[2], x[6]), d26 = sub(x[2], x[6]);
  const H s15 = add(x[1], x[5]), s37 = add(x[7], x[3]);
  const H P = add(A, B), Q = sub(B, A), E = sub(s04, s26), F = sub(s37, s15);
  const H Um = fnma(kSqrtHalf, P, d04), Up = fma(kSqrtHalf, P, d04);
  const H Vm = fnma(kSqrtHalf, Q, d26), Vp = fma(kSqrtHalf, Q, d26);
  const H G = add(s04, s26), Hs = add(s15, s37);
  X[0] = add(G, Hs);
  X[4] = sub(G, Hs);
  X[2] = cmaPlusI(E, F);
  X[6] = cmaMinusI(E, F);
  X[1] = cmaMinusI(Up, Vm);
  X[7] = cmaPlusI(Up, Vm);
  X[3] = cmaPlusI(Um, Vp);
  X[5] = cmaMinusI(Um, Vp);
}

// Tangent-form radix-16: the rotations by pi/8 and 3pi/8 as one fused step
// by t = tan(pi/8) and one by C = cos(pi/8).
constexpr float kTanPi8 = 0.414306640625f, kCosPi8 = 0.923828125f;
inline void bf16(const H* x, H* X) {
  H s[8], d[8], E[8];
  for (int k = 0; k < 8; ++k) s[k] = add(x[k], x[k + 8]), d[k] = sub(x[k], x[k + 8]);
  bf8(s, E);
  for (int m = 0; m < 8; ++m) X[2 * m] = E[m];
  const float c = kSqrtHalf, t = kTanPi8, C = kCosPi8;
  const H e1 = sub(d[2], d[6]), e2 = add(d[2], d[6]);
  const H A1 = fma(c, e1, d[0]), A2 = fnma(c, e1, d[0]), B1 = fma(c, e2, d[4]), B2 = fnma(c, e2, d[4]);
  const H r1 = fnma(t, d[5], d[1]), r2 = fma(t, d[1], d[5]), r3 = fma(t, d[7], d[3]), r4 = fnma(t, d[3], d[7]);
  const H u1 = sub(r1, r4), u2 = add(r1, r4), u3 = add(r2, r3), u4 = sub(r2, r3);
  const H P1 = fma(C, u1, A1), P7 = fnma(C, u1, A1), P3 = fma(C, u4, A2), P5 = fnma(C, u4, A2);
  const H Q1 = fma(C, u3, B1), Q7 = fnma(C, u3, B1), Q3 = fnma(C, u2, B2), Q5 = fma(C, u2, B2);
  X[1] = cmaMinusI(P1, Q1);
  X[15] = cmaPlusI(P1, Q1);
  X[7] = cmaPlusI(P7, Q7);
  X[9] = cmaMinusI(P7, Q7);
  X[3] = cmaPlusI(P3, Q3);
  X[13] = cmaMinusI(P3, Q3);
  X[5] = cmaMinusI(P5, Q5);
  X[11] = cmaPlusI(P5, Q5);
}

// Radix-9 over nineteen pre-combined constants k0 .. k18.
constexpr float kR9[19] = {0.5f,
                           -0.439697265625f,
                           -0.1527099609375f,
                           0.20361328125f,
                           0.96875f,
                           -0.7265625f,
                           0.8984375f,
                           0.673828125f,
                           0.85302734375f,
                           -0.58642578125f,
                           -0.420166015625f,
                           0.66650390625f,
                           -0.347412109375f,
                           -0.826171875f,
                           -0.90771484375f,
                           -0.939453125f,
                           0.8662109375f,
                           0.87939453125f,
                           0.98486328125f};
inline void bf9(const H* x, H* X) {
  const float* k = kR9;
  const H t1 = add(x[4], x[7]), t2 = sub(x[8], x[5]), t3 = add(x[1], t1), t4 = fnma(k[0], t1, x[1]);
  const H t5 = sub(x[4], x[7]), t6 = add(x[5], x[8]);
  const H t7 = fma(k[9], t4, t2), t8 = add(x[2], t6), t9 = fnma(k[0], t6, x[2]), t10 = fma(k[12], t7, t5);
  const H t11 = fma(k[2], t2, t9), t12 = fma(k[3], t9, t2), t13 = fma(k[5], t5, t4), t14 = fma(k[14], t10, t9);
  const H t15 = fma(k[1], t5, t9), t16 = fma(k[4], t4, t5), t17 = fma(k[6], t13, t12), t18 = fnma(k[6], t13, t12);
  const H t19 = fma(k[10], t15, t2), t20 = add(x[3], x[6]), t21 = sub(x[6], x[3]);
  const H t22 = fma(k[7], t16, t11), t23 = fnma(k[7], t16, t11);
  const H t24 = fma(k[13], t19, t4), t25 = add(x[0], t20), t26 = fnma(k[0], t20, x[0]);
  const H t27 = add(t3, t8), t28 = sub(t8, t3);
  const H t29 = fma(k[11], t22, t18), t30 = fnma(k[0], t17, t23), t31 = fnma(k[17], t21, t22);
  const H t32 = fma(k[17], t21, t24);
  const H t33 = fma(k[8], t29, t21), t35 = fnma(k[0], t27, t25), t36 = fma(k[8], t17, t26);
  const H t37 = mul(k[16], t28);
  const H t38 = fma(k[15], t14, t26), t39 = fma(k[8], t30, t26);
  const H t40 = mul(k[18], t31), t41 = mul(k[18], t32), t42 = mul(k[16], t33);
  X[0] = add(t25, t27);
  X[3] = cmaPlusI(t35, t37);
  X[6] = cmaMinusI(t35, t37);
  X[1] = cmaMinusI(t36, t40);
  X[8] = cmaPlusI(t36, t40);
  X[2] = cmaMinusI(t38, t41);
  X[7] = cmaPlusI(t38, t41);
  X[5] = cmaMinusI(t39, t42);
  X[4] = cmaPlusI(t39, t42);
}

// 15-point prime-factor butterfly (3 x 5), no twiddles: 3-point sums over the
// triples (U[t], U[t+5], U[t+10]), t = 0, 3, 6, 9, 12, combined by 5-point
// steps over pre-combined constants.
struct Pfa15Coef {
  float h, q, mq, g, r, s3, s5, e1, e2;
};
constexpr Pfa15Coef kPfa15{0.5f,          0.25f,        -0.25f,         0.6181640625f, 0.55908203125f,
                           0.8662109375f, 0.951171875f, 0.82373046875f, 0.91064453125f};
inline void bfPfa15(const H* U, H* Y) {
  const Pfa15Coef& k = kPfa15;
  H S[15], C[15], D[15];
  for (int t = 0; t < 15; t += 3) {
    const H u0 = U[t], u5 = U[(t + 5) % 15], u10 = U[(t + 10) % 15];
    const H P = add(u5, u10);
    S[t] = add(u0, P);
    C[t] = fnma(k.h, P, u0);
    D[t] = sub(u10, u5);
  }
  const H A1 = add(S[3], S[12]), B1 = sub(S[3], S[12]), C1 = sub(S[6], S[9]), D1 = add(S[9], S[6]);
  const H E = add(A1, D1), F = sub(A1, D1);
  Y[0] = add(S[0], E);
  const H G = fnma(k.q, E, S[0]);
  const H R2 = fnma(k.g, B1, C1), R1 = fma(k.g, C1, B1);
  const H M2 = fnma(k.r, F, G), M1 = fma(k.r, F, G);
  const H sR2 = mul(k.s5, R2), sR1 = mul(k.s5, R1);
  const H Hh = add(C[3], C[12]), K = sub(C[3], C[12]), L = sub(C[6], C[9]), J = add(C[9], C[6]);
  const H Q = add(Hh, J), Hd = sub(Hh, J);
  const H Z5 = add(C[0], Q), C0 = fnma(k.q, Q, C[0]);
  const H R1c = fma(k.g, L, K), R2c = fnma(k.g, K, L);
  const H M1c = fma(k.r, Hd, C0), M2c = fnma(k.r, Hd, C0);
  const H T1 = add(D[3], D[12]), T2 = add(D[9], D[6]), T = add(T1, T2), Z = add(D[0], T);
  const H D0 = fma(k.mq, T, D[0]), T1d = sub(T1, T2), V = sub(D[3], D[12]), W = sub(D[6], D[9]);
  const H N1 = fma(k.r, T1d, D0), N2 = fnma(k.r, T1d, D0);
  const H Zs = mul(k.s3, Z);
  const H Rv2 = fnma(k.g, V, W), Rv1 = fma(k.g, W, V);
  const H a = fma(k.e2, N1, R1c), b = fnma(k.e2, N1, R1c), c = fnma(k.e2, N2, R2c), d = fma(k.e2, N2, R2c);
  const H e = fma(k.e1, Rv1, M1c), f = fnma(k.e1, Rv1, M1c), m = fnma(k.e1, Rv2, M2c), n = fma(k.e1, Rv2, M2c);
  const H a2 = mul(k.s5, a), b2 = mul(k.s5, b), c2 = mul(k.s5, c), d2 = mul(k.s5, d);
  Y[1] = cmaMinusI(e, b2);
  Y[2] = cmaPlusI(n, c2);
  Y[3] = cmaMinusI(M2, sR2);
  Y[4] = cmaPlusI(f, a2);
  Y[5] = cmaMinusI(Z5, Zs);
  Y[6] = cmaMinusI(M1, sR1);
  Y[7] = cmaPlusI(m, d2);
  Y[8] = cmaMinusI(m, d2);
  Y[9] = cmaPlusI(M1, sR1);
  Y[10] = cmaPlusI(Z5, Zs);
  Y[11] = cmaMinusI(f, a2);
  Y[12] = cmaPlusI(M2, sR2);
  Y[13] = cmaMinusI(n, c2);
  Y[14] = cmaPlusI(e, b2);
}

// A composite butterfly of A*B points, t = g + B*m: the A-point butterfly
// First over m for each g gives u[g][a]; u[g][a] (g, a >= 1) is multiplied
// by the twiddle Tw::at(g, a, inverse) (a table value already in the
// direction's form), data first unless Tw::constFirst(g, a, inverse); the
// B-point butterfly Second over g for each a gives output a + A*b.
template <int A, int B, class Tw, void (*First)(const H*, H*), void (*Second)(const H*, H*), bool kInv>
inline void composite(const H* x, H* X) {
  H u[B][A];
  for (int g = 0; g < B; ++g) {
    H v[A];
    for (int m = 0; m < A; ++m) v[m] = x[g + B * m];
    First(v, u[g]);
  }
  for (int g = 1; g < B; ++g)
    for (int a = 1; a < A; ++a) {
      const H w = Tw::at(g, a, kInv);
      u[g][a] = Tw::constFirst(g, a, kInv) ? cmulSplit(w, u[g][a]) : cmulSplit(u[g][a], w);
    }
  for (int a = 0; a < A; ++a) {
    H v[B], Y[B];
    for (int g = 0; g < B; ++g) v[g] = u[g][a];
    Second(v, Y);
    for (int b = 0; b < B; ++b) X[a + A * b] = Y[b];
  }
}

// Real-constant radix-5 (radix5Rot; its inverse outputs are the forward
// ones in the order k -> (5 - k) mod 5).
template <bool kInv>
inline void bf5Dir(const H* x, H* X) {
  radix5Rot<kInv>(x, X);
}
template <bool kInv>
inline void bf9Dir(const H* x, H* X) {
  directed<kInv, 9, bf9>(x, X);
}

// Radix-3 over the direction's row of the shared radix-3 table.
template <bool kInv>
inline void bf3Row(const H* x, H* X) {
  bf3(x[0], x[1], x[2], cv(r3tw1_dft.row[kInv][0]), X);
}
// Radix-3 over the broadcast W3 or its conjugate.
template <bool kInv>
inline void bf3Shared(const H* x, H* X) {
  bf3(x[0], x[1], x[2], cv(kInv ? shared_consts_fp16.w3c : shared_consts_fp16.w3), X);
}

// The products with the constant first in the forward 27-point butterfly of
// 1296, 1620 and 1728: (g, k1) = (1, 2), (2, 1), (2, 2), (3, 2), (4, 1), (4, 2).
struct Tw27 {
  static H at(int g, int a, bool inv) {
    const H w = cv(sharedW27(g * a));
    return inv ? conj(w) : w;
  }
  static bool constFirst(int g, int a, bool inv) {
    if (inv) return false;
    return (g == 1 && a == 2) || g == 2 || (g == 3 && a == 2) || g == 4;
  }
};

// 27-point butterfly (3 x 9): radix-3 with the direction's row, twiddles
// w27^(g k1), radix-9 of the direction's form.
template <bool kInv>
inline void bf27(const H* x, H* X) {
  composite<3, 9, Tw27, bf3Row<kInv>, bf9Dir<kInv>, kInv>(x, X);
}

// Twiddles w15^(j k5) of the 15-point butterfly (5 x 3): forward from the
// broadcast constants (w15^1, w15^2, w5^1, w15^4, w5^2, w15^8), inverse from
// the conjugate row of the table. The inverse takes every product and the
// forward the products (1, 2), (1, 4), (2, 1), (2, 2) with the table value
// first.
struct Tw15 {
  static H at(int j, int k5, bool inv) {
    if (inv) return cv(twR15x16_for5x3.row[1][4 * (j - 1) + (k5 - 1)]);
    const int e = j * k5;
    if (e == 3) return cv(shared_consts_fp16.w5[0]);
    if (e == 6) return cv(shared_consts_fp16.w5[1]);
    return cv(shared_consts_fp16.w15[e == 1 ? 0 : e == 2 ? 1 : e == 4 ? 2 : 3]);
  }
  static bool constFirst(int j, int k5, bool inv) {
    return inv || (j == 1 && (k5 == 2 || k5 == 4)) || (j == 2 && k5 <= 2);
  }
};

// 15-point butterfly (5 x 3): radix-5 over t / 3, twiddles w15^(j k5),
// radix-3 with the direction's row; output k5 + 5 k3.
template <bool kInv>
inline void bf15x3(const H* x, H* X) {
  composite<5, 3, Tw15, bf5Dir<kInv>, bf3Row<kInv>, kInv>(x, X);
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES1200_H
