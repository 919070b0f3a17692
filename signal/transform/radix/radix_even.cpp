// Radix stage kernels of radices 6, 8, 10, 12, 14 and 16.
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

// 6 = 2 x 3 by the prime-factor map: three 2-point butterflies, then two
// 3-point butterflies (sums to rows 0, 2, 4, differences to rows 3, 5, 1).
template <class T, bool kInv>
HWY_INLINE void dft3of(V<T> v0, V<T> v1, V<T> v2, V<T> kSin, V<T>* X0, V<T>* X1, V<T>* X2) {
  const V<T> S = hn::Add(v1, v2), E = hn::Sub(v1, v2);
  *X0 = hn::Add(v0, S);
  const V<T> P = hn::NegMulAdd(hn::Set(D<T>(), T(0.5)), S, v0);
  const V<T> q = hn::Mul(kSin, E);
  *X1 = minusI<T, kInv>(P, q);
  *X2 = plusI<T, kInv>(P, q);
}

template <class T, bool kInv>
struct Butterfly<6, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const V<T> kSin = K<T>(0.86602540378443860, 0.866025388f);
    const V<T> u0 = hn::Add(t[0], t[3]), d0 = hn::Sub(t[0], t[3]);
    const V<T> u1 = hn::Add(t[4], t[1]), d1 = hn::Sub(t[4], t[1]);
    const V<T> u2 = hn::Add(t[2], t[5]), d2 = hn::Sub(t[2], t[5]);
    dft3of<T, kInv>(u0, u1, u2, kSin, &t[0], &t[2], &t[4]);
    dft3of<T, kInv>(d0, d1, d2, kSin, &t[3], &t[5], &t[1]);
  }
};

template <class T, bool kInv>
struct Butterfly<8, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const V<T> h = K<T>(0.70710678118654757, 0.707106769f);
    const V<T> a0 = hn::Add(t[0], t[4]), b0 = hn::Sub(t[0], t[4]);
    const V<T> a1 = hn::Add(t[1], t[5]), b1 = hn::Sub(t[1], t[5]);
    const V<T> a2 = hn::Add(t[2], t[6]), b2 = hn::Sub(t[2], t[6]);
    const V<T> a3 = hn::Add(t[3], t[7]), c = hn::Sub(t[7], t[3]);
    const V<T> g = hn::Add(b1, c), e = hn::Sub(c, b1);
    const V<T> P = hn::MulAdd(h, g, b0), Q = hn::NegMulAdd(h, g, b0);
    const V<T> E = hn::NegMulAdd(h, e, b2), F = hn::MulAdd(h, e, b2);
    const V<T> A = hn::Add(a0, a2), B = hn::Sub(a0, a2), C = hn::Add(a1, a3), Dd = hn::Sub(a1, a3);
    t[0] = hn::Add(A, C);
    t[4] = hn::Sub(A, C);
    t[1] = minusI<T, kInv>(P, E);
    t[7] = plusI<T, kInv>(P, E);
    t[2] = minusI<T, kInv>(B, Dd);
    t[6] = plusI<T, kInv>(B, Dd);
    t[3] = plusI<T, kInv>(Q, F);
    t[5] = minusI<T, kInv>(Q, F);
  }
};

// 10 = 2 x 5 by the prime-factor map: five 2-point butterflies on the rows
// (6n mod 10, 6n + 5 mod 10), then two 5-point butterflies of their own
// (sums to the even rows, differences to rows 5, 7, 9, 1, 3).
template <class T, bool kInv>
HWY_INLINE void dft5of(const V<T>* v, V<T>* X) {
  const V<T> kQ = hn::Set(D<T>(), T(0.25)), kF = K<T>(0.55901699437494745, 0.559017003f);
  const V<T> kH = K<T>(0.61803398874989479, 0.618034005f), kS1 = K<T>(0.95105651629515353, 0.951056540f);
  const V<T> a23 = hn::Add(v[2], v[3]), b23 = hn::Sub(v[2], v[3]);
  const V<T> b41 = hn::Sub(v[4], v[1]), a14 = hn::Add(v[1], v[4]);
  const V<T> e = hn::Sub(a23, a14), S = hn::Add(a23, a14);
  X[0] = hn::Add(v[0], S);
  const V<T> c = hn::NegMulAdd(kQ, S, v[0]);
  const V<T> cA = hn::MulAdd(kF, e, c), cB = hn::NegMulAdd(kF, e, c);
  const V<T> g1 = hn::MulAdd(kH, b41, b23), g2 = hn::NegMulAdd(kH, b23, b41);
  const V<T> h1 = hn::Mul(kS1, g1), h2 = hn::Mul(kS1, g2);
  X[1] = plusI<T, kInv>(cB, h2);
  X[2] = plusI<T, kInv>(cA, h1);
  X[3] = minusI<T, kInv>(cA, h1);
  X[4] = minusI<T, kInv>(cB, h2);
}

template <class T, bool kInv>
struct Butterfly<10, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    V<T> u[5], dd[5], X[5];
    for (int n = 0; n < 5; ++n) {
      const int a = (6 * n) % 10, b = (6 * n + 5) % 10;
      u[n] = hn::Add(t[a], t[b]);
      dd[n] = hn::Sub(t[a], t[b]);
    }
    dft5of<T, kInv>(u, X);
    for (int j = 0; j < 5; ++j) t[2 * j] = X[j];
    dft5of<T, kInv>(dd, X);
    for (int j = 0; j < 5; ++j) t[(5 + 2 * j) % 10] = X[j];
  }
};

template <class T, bool kInv>
struct Butterfly<16, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const V<T> tau = K<T>(0.41421356237309503, 0.414213568f);
    const V<T> rho = K<T>(0.70710678118654757, 0.707106769f);
    const V<T> kap = K<T>(0.92387953251128674, 0.923879504f);
    V<T> a[8];
    for (int s = 0; s < 8; ++s) a[s] = hn::Add(t[s], t[s + 8]);
    const V<T> d0 = hn::Sub(t[0], t[8]), d1 = hn::Sub(t[1], t[9]), d2 = hn::Sub(t[2], t[10]);
    const V<T> d4 = hn::Sub(t[4], t[12]), d5 = hn::Sub(t[5], t[13]);
    const V<T> n3 = hn::Sub(t[11], t[3]), n6 = hn::Sub(t[14], t[6]), n7 = hn::Sub(t[15], t[7]);
    const V<T> p0 = hn::Add(a[0], a[4]), q0 = hn::Sub(a[0], a[4]);
    const V<T> p1 = hn::Add(a[1], a[5]), q1 = hn::Sub(a[1], a[5]);
    const V<T> p2 = hn::Add(a[2], a[6]), q2 = hn::Sub(a[6], a[2]);
    const V<T> p3 = hn::Add(a[3], a[7]), q3 = hn::Sub(a[7], a[3]);
    const V<T> s0 = hn::Add(p0, p2), s1 = hn::Sub(p0, p2), s2 = hn::Add(p1, p3), s3 = hn::Sub(p3, p1);
    const V<T> u = hn::Add(q1, q3), v = hn::Sub(q3, q1);
    const V<T> b0 = hn::MulAdd(rho, u, q0), b1 = hn::NegMulAdd(rho, u, q0);
    const V<T> b2 = hn::MulAdd(rho, v, q2), b3 = hn::NegMulAdd(rho, v, q2);
    const V<T> A = hn::Sub(n6, d2), B = hn::Add(d2, n6);
    const V<T> C1 = hn::MulAdd(tau, d1, d5), C2 = hn::NegMulAdd(tau, d5, d1);
    const V<T> C3 = hn::MulAdd(tau, n7, n3), C4 = hn::NegMulAdd(tau, n3, n7);
    const V<T> E0 = hn::NegMulAdd(rho, B, d0), E1 = hn::MulAdd(rho, B, d0);
    const V<T> E2 = hn::MulAdd(rho, A, d4), E3 = hn::NegMulAdd(rho, A, d4);
    const V<T> F0 = hn::Add(C2, C4), F1 = hn::Sub(C4, C2), F2 = hn::Sub(C1, C3), F3 = hn::Add(C1, C3);
    const V<T> G0 = hn::MulAdd(kap, F0, E1), G1 = hn::NegMulAdd(kap, F0, E1);
    const V<T> G2 = hn::MulAdd(kap, F2, E3), G3 = hn::NegMulAdd(kap, F2, E3);
    const V<T> G4 = hn::MulAdd(kap, F3, E0), G5 = hn::NegMulAdd(kap, F3, E0);
    const V<T> G6 = hn::MulAdd(kap, F1, E2), G7 = hn::NegMulAdd(kap, F1, E2);
    t[0] = hn::Add(s0, s2);
    t[8] = hn::Sub(s0, s2);
    t[1] = minusI<T, kInv>(G0, G2);
    t[15] = plusI<T, kInv>(G0, G2);
    t[2] = plusI<T, kInv>(b0, b2);
    t[14] = minusI<T, kInv>(b0, b2);
    t[3] = plusI<T, kInv>(G4, G6);
    t[13] = minusI<T, kInv>(G4, G6);
    t[4] = plusI<T, kInv>(s1, s3);
    t[12] = minusI<T, kInv>(s1, s3);
    t[5] = minusI<T, kInv>(G5, G7);
    t[11] = plusI<T, kInv>(G5, G7);
    t[6] = minusI<T, kInv>(b1, b3);
    t[10] = plusI<T, kInv>(b1, b3);
    t[7] = plusI<T, kInv>(G1, G3);
    t[9] = minusI<T, kInv>(G1, G3);
  }
};

// The forward rows y[0..R-1] stored to t, or in the inverse row r the value
// of forward row (R - r) mod R: the positive-exponent transform.
template <int R, class T, bool kInv>
HWY_INLINE void storeRows(const V<T>* y, V<T>* t) {
  for (int r = 0; r < R; ++r) t[r] = y[kInv ? (R - r) % R : r];
}

// 12 = 3 x 4 by the prime-factor map: 3-point butterflies over the rows four
// apart (half values and differences carried apart), then 4-point
// butterflies across them, sqrt(3)/2 applied after their first level.
template <class T, bool kInv>
struct Butterfly<12, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const V<T> half = hn::Set(D<T>(), T(0.5)), sig = K<T>(0.86602540378443860, 0.866025388f);
    V<T> Sg[12], H[12];
    for (int j = 0; j < 12; j += 3) {
      const V<T> S = hn::Add(t[(j + 4) % 12], t[(j + 8) % 12]);
      Sg[j] = hn::Add(t[j], S);
      H[j] = hn::NegMulAdd(half, S, t[j]);
    }
    const V<T> V0 = hn::Sub(t[8], t[4]), V3 = hn::Sub(t[11], t[7]), V6 = hn::Sub(t[2], t[10]);
    const V<T> V9 = hn::Sub(t[1], t[5]);
    const V<T> A1 = hn::Add(Sg[0], Sg[6]), A2 = hn::Sub(Sg[0], Sg[6]);
    const V<T> A3 = hn::Add(Sg[9], Sg[3]), A4 = hn::Sub(Sg[3], Sg[9]);
    const V<T> K1 = hn::Add(H[0], H[6]), K2 = hn::Sub(H[0], H[6]);
    const V<T> K3 = hn::Add(H[9], H[3]), K4 = hn::Sub(H[3], H[9]);
    const V<T> E1 = hn::Sub(V0, V6), E2 = hn::Add(V0, V6), E3 = hn::Sub(V3, V9), E4 = hn::Add(V9, V3);
    const V<T> L1 = hn::Add(K1, K3), L2 = hn::Sub(K1, K3);
    const V<T> sF1 = hn::Mul(sig, hn::Add(E2, E3)), sF2 = hn::Mul(sig, hn::Sub(E3, E2));
    const V<T> Z1 = hn::MulAdd(sig, E4, K2), Z2 = hn::NegMulAdd(sig, E4, K2);
    const V<T> Z3 = hn::MulAdd(sig, E1, K4), Z4 = hn::NegMulAdd(sig, E1, K4);
    V<T> y[12];
    y[0] = hn::Add(A1, A3);
    y[6] = hn::Sub(A1, A3);
    y[3] = addI<T>(A2, A4);
    y[9] = subI<T>(A2, A4);
    y[4] = addI<T>(L1, sF1);
    y[8] = subI<T>(L1, sF1);
    y[2] = addI<T>(L2, sF2);
    y[10] = subI<T>(L2, sF2);
    y[1] = subI<T>(Z1, Z4);
    y[11] = addI<T>(Z1, Z4);
    y[5] = subI<T>(Z2, Z3);
    y[7] = addI<T>(Z2, Z3);
    storeRows<12, T, kInv>(y, t);
  }
};

// 14 = 2 x 7 by the prime-factor map: seven 2-point butterflies on the rows
// (2j, 2j + 7 mod 14), then 7-point butterflies of cosine chains and sine
// chains (the sine chains ordered apart in the two halves); sums to rows
// 8k mod 14, differences to rows 7 + 8k mod 14.
template <class T, bool kInv, bool kDiff>
HWY_INLINE void dft7of(const V<T>* b, V<T>* B) {
  const V<T> C1 = K<T>(0.62348980185873359, 0.623489797f), M2 = K<T>(0.22252093395631434, 0.222520933f);
  const V<T> M3 = K<T>(0.90096886790241903, 0.900968850f), S1 = K<T>(0.78183148246802980, 0.781831503f);
  const V<T> S2 = K<T>(0.97492791218182362, 0.974927902f), S3 = K<T>(0.43388373911755823, 0.433883727f);
  const V<T> p1 = hn::Add(b[1], b[6]), p2 = hn::Add(b[2], b[5]), p3 = hn::Add(b[3], b[4]);
  V<T> q1, q2, q3;
  if constexpr (kInv) {
    q1 = hn::Sub(b[1], b[6]), q2 = hn::Sub(b[2], b[5]), q3 = hn::Sub(b[3], b[4]);
  } else {
    q1 = hn::Sub(b[6], b[1]), q2 = hn::Sub(b[5], b[2]), q3 = hn::Sub(b[4], b[3]);
  }
  B[0] = hn::Add(hn::Add(hn::Add(p3, p2), p1), b[0]);
  const V<T> Y1 = hn::MulAdd(C1, p1, hn::NegMulAdd(M3, p3, hn::NegMulAdd(M2, p2, b[0])));
  const V<T> Y2 = hn::MulAdd(C1, p3, hn::NegMulAdd(M3, p2, hn::NegMulAdd(M2, p1, b[0])));
  const V<T> Y3 = hn::MulAdd(C1, p2, hn::NegMulAdd(M2, p3, hn::NegMulAdd(M3, p1, b[0])));
  V<T> X1, X2, X3;
  if constexpr (kDiff) {
    X1 = hn::MulAdd(S1, q1, hn::MulAdd(S2, q2, hn::Mul(S3, q3)));
    X2 = hn::NegMulAdd(S1, q3, hn::NegMulAdd(S3, q2, hn::Mul(S2, q1)));
    X3 = hn::MulAdd(S3, q1, hn::NegMulAdd(S1, q2, hn::Mul(S2, q3)));
  } else {
    X1 = hn::MulAdd(S3, q3, hn::MulAdd(S2, q2, hn::Mul(S1, q1)));
    X2 = hn::MulAdd(S2, q1, hn::NegMulAdd(S3, q2, hn::Neg(hn::Mul(S1, q3))));
    X3 = hn::MulAdd(S3, q1, hn::MulAdd(S2, q3, hn::Neg(hn::Mul(S1, q2))));
  }
  B[1] = addI<T>(Y1, X1);
  B[6] = subI<T>(Y1, X1);
  B[2] = addI<T>(Y2, X2);
  B[5] = subI<T>(Y2, X2);
  B[3] = addI<T>(Y3, X3);
  B[4] = subI<T>(Y3, X3);
}

template <class T, bool kInv>
struct Butterfly<14, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    V<T> g[7], h[7], Bg[7], Bh[7];
    for (int j = 0; j < 7; ++j) {
      const int e = (2 * j) % 14, o = (2 * j + 7) % 14;
      g[j] = hn::Add(t[e], t[o]);
      h[j] = hn::Sub(t[e], t[o]);
    }
    dft7of<T, kInv, false>(g, Bg);
    dft7of<T, kInv, true>(h, Bh);
    for (int k = 0; k < 7; ++k) {
      t[(8 * k) % 14] = Bg[k];
      t[(7 + 8 * k) % 14] = Bh[k];
    }
  }
};

}  // namespace radix

OVK_RADIX(6)
OVK_RADIX(8)
OVK_RADIX(10)
OVK_RADIX(12)
OVK_RADIX(14)
OVK_RADIX(16)
#undef OVK_RADIX

}  // namespace ovk
