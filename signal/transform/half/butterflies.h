// Short half-precision DFTs shared by the codelets of 240 points and up, each
// an exact sequence of once-rounded operations, written once per butterfly
// over the direction: the inverse form runs the same real arithmetic with
// every complex root conjugated, so every rotation by i becomes one by -i.
// Complex products and multiply-adds take the two-step rounding of
// cmulSplit / cfmaSplit; rotations by +-i are complex multiply-adds with i.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES_H
#define OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES_H

#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/roots.h"

namespace ovk::half {

// The forward root w_M^e as a complex half.
template <int M>
inline H rootOf(int e) {
  return {kRoots<M>.re[e], kRoots<M>.im[e]};
}

// sin 60 degrees, the 12-point butterfly's coefficient.
constexpr float kSin60 = 0.8662109375f;

// p + i*q in the forward form, p - i*q in the inverse form, and the reverse.
template <bool kInv>
inline H rotP(H p, H q) {
  return kInv ? subI(p, q) : addI(p, q);
}
template <bool kInv>
inline H rotM(H p, H q) {
  return kInv ? addI(p, q) : subI(p, q);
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
// the inverse form).
template <bool kInv>
inline void radix3(H a, H b, H c, H w3, H* X) {
  const H W = kInv ? conj(w3) : w3;
  X[0] = add(add(a, b), c);
  X[1] = add(a, cfmaSplit(b, W, cmulSplit(c, conj(W))));
  X[2] = add(a, cfmaSplit(b, conj(W), cmulSplit(c, W)));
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
  X[kInv ? 4 : 1] = addI(P1, Q1);
  X[kInv ? 1 : 4] = subI(P1, Q1);
  X[kInv ? 3 : 2] = addI(P2, Q2);
  X[kInv ? 2 : 3] = subI(P2, Q2);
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

// The 12-point transform of a[0 .. 11] stored to the complex elements
// first + stride*k of d.
template <bool kInv>
inline void pfa12Store(const H* a, uint16_t* d, int first, int stride) {
  H X[12];
  pfa12<kInv>(a, X, kSin60);
  for (int k = 0; k < 12; ++k) store(d + 2 * (first + stride * k), X[k]);
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_BUTTERFLIES_H
