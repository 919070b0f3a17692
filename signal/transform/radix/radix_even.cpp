// Radix stage kernels of radices 6, 8, 10, 12, 14 and 16.
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

// 6 = 2 x 3 by the prime-factor map: three 2-point butterflies, then two
// 3-point butterflies (sums to rows 0, 2, 4, differences to rows 3, 5, 1).
template <class T, bool kInv, class X>
HWY_INLINE void dft3of(X v0, X v1, X v2, V<T> kSin, X* X0, X* X1, X* X2) {
  const X S = add(v1, v2), E = sub(v1, v2);
  *X0 = add(v0, S);
  const X P = negMulAdd(hn::Set(D<T>(), T(0.5)), S, v0);
  const X q = mul(kSin, E);
  *X1 = minusI<T, kInv>(P, q);
  *X2 = plusI<T, kInv>(P, q);
}

template <class T, bool kInv>
struct Butterfly<6, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const V<T> kSin = K<T>(0.86602540378443860, 0.866025388f);
    const X u0 = add(t[0], t[3]), d0 = sub(t[0], t[3]);
    const X u1 = add(t[4], t[1]), d1 = sub(t[4], t[1]);
    const X u2 = add(t[2], t[5]), d2 = sub(t[2], t[5]);
    dft3of<T, kInv>(u0, u1, u2, kSin, &t[0], &t[2], &t[4]);
    dft3of<T, kInv>(d0, d1, d2, kSin, &t[3], &t[5], &t[1]);
  }
};

template <class T, bool kInv>
struct Butterfly<8, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const V<T> h = K<T>(0.70710678118654757, 0.707106769f);
    const X a0 = add(t[0], t[4]), b0 = sub(t[0], t[4]);
    const X a1 = add(t[1], t[5]), b1 = sub(t[1], t[5]);
    const X a2 = add(t[2], t[6]), b2 = sub(t[2], t[6]);
    const X a3 = add(t[3], t[7]), c = sub(t[7], t[3]);
    const X g = add(b1, c), e = sub(c, b1);
    const X P = mulAdd(h, g, b0), Q = negMulAdd(h, g, b0);
    const X E = negMulAdd(h, e, b2), F = mulAdd(h, e, b2);
    const X A = add(a0, a2), B = sub(a0, a2), C = add(a1, a3), Dd = sub(a1, a3);
    t[0] = add(A, C);
    t[4] = sub(A, C);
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
template <class T, bool kInv, class X>
HWY_INLINE void dft5of(const X* v, X* Y) {
  const V<T> kQ = hn::Set(D<T>(), T(0.25)), kF = K<T>(0.55901699437494745, 0.559017003f);
  const V<T> kH = K<T>(0.61803398874989479, 0.618034005f), kS1 = K<T>(0.95105651629515353, 0.951056540f);
  const X a23 = add(v[2], v[3]), b23 = sub(v[2], v[3]);
  const X b41 = sub(v[4], v[1]), a14 = add(v[1], v[4]);
  const X e = sub(a23, a14), S = add(a23, a14);
  Y[0] = add(v[0], S);
  const X c = negMulAdd(kQ, S, v[0]);
  const X cA = mulAdd(kF, e, c), cB = negMulAdd(kF, e, c);
  const X g1 = mulAdd(kH, b41, b23), g2 = negMulAdd(kH, b23, b41);
  const X h1 = mul(kS1, g1), h2 = mul(kS1, g2);
  Y[1] = plusI<T, kInv>(cB, h2);
  Y[2] = plusI<T, kInv>(cA, h1);
  Y[3] = minusI<T, kInv>(cA, h1);
  Y[4] = minusI<T, kInv>(cB, h2);
}

template <class T, bool kInv>
struct Butterfly<10, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    X u[5], dd[5], Y[5];
    for (int n = 0; n < 5; ++n) {
      const int a = (6 * n) % 10, b = (6 * n + 5) % 10;
      u[n] = add(t[a], t[b]);
      dd[n] = sub(t[a], t[b]);
    }
    dft5of<T, kInv>(u, Y);
    for (int j = 0; j < 5; ++j) t[2 * j] = Y[j];
    dft5of<T, kInv>(dd, Y);
    for (int j = 0; j < 5; ++j) t[(5 + 2 * j) % 10] = Y[j];
  }
};

template <class T, bool kInv>
struct Butterfly<16, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    X y[16];
    runTo([&](int r) HWY_ATTR { return t[r]; }, [&](int r, X v) HWY_ATTR { y[r] = v; });
    for (int r = 0; r < 16; ++r) t[r] = y[r];
  }
  // Input row r is taken as t(r), rows s and s+8 where their sum and
  // difference are formed (every row before any output); each output row
  // is handed to put as soon as it is formed, the even rows (from the sums)
  // before the odd rows are begun.
  template <class In, class Put>
  static HWY_INLINE void runTo(In t, Put put) {
    using X = decltype(t(0));
    const V<T> tau = K<T>(0.41421356237309503, 0.414213568f);
    const V<T> rho = K<T>(0.70710678118654757, 0.707106769f);
    const V<T> kap = K<T>(0.92387953251128674, 0.923879504f);
    // x + i*y to row rp and x - i*y to row rm (forward signs)
    auto sums = [&](int rp, int rm, X x, X y) HWY_ATTR {
      put(rp, plusI<T, kInv>(x, y));
      put(rm, minusI<T, kInv>(x, y));
    };
    // The input pairs s, s+8 in the order of s 0, 4, 1, 5, 2, 6, 3, 7: the
    // sums a[s] and a[s+4] are combined as soon as both are formed. The loop
    // is unrolled, so that these values live in registers (rolled, GCC kept
    // them in stack arrays and the row and sign choices as run-time tests).
    X a[8], e[8], p[4], q[4];
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) {
      const int s = (k >> 1) + 4 * (k & 1);
      const X x = t(s), y = t(s + 8);
      a[s] = add(x, y);
      e[s] = s == 3 || s == 6 || s == 7 ? sub(y, x) : sub(x, y);
      if (s >= 4) {
        const int j = s - 4;
        p[j] = add(a[j], a[s]);
        q[j] = j < 2 ? sub(a[j], a[s]) : sub(a[s], a[j]);
      }
    }
    {
      const X p0 = p[0], p1 = p[1], p2 = p[2], p3 = p[3];
      const X s0 = add(p0, p2), s1 = sub(p0, p2), s2 = add(p1, p3), s3 = sub(p3, p1);
      put(0, add(s0, s2));
      put(8, sub(s0, s2));
      sums(4, 12, s1, s3);
    }
    {
      const X q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
      const X u = add(q1, q3), v = sub(q3, q1);
      const X b0 = mulAdd(rho, u, q0), b2 = mulAdd(rho, v, q2);
      sums(2, 14, b0, b2);
      const X b1 = negMulAdd(rho, u, q0), b3 = negMulAdd(rho, v, q2);
      sums(10, 6, b1, b3);
    }
    const X d0 = e[0], d1 = e[1], d2 = e[2], n3 = e[3], d4 = e[4], d5 = e[5], n6 = e[6], n7 = e[7];
    const X A = sub(n6, d2), B = add(d2, n6);
    const X C1 = mulAdd(tau, d1, d5), C2 = negMulAdd(tau, d5, d1);
    const X C3 = mulAdd(tau, n7, n3), C4 = negMulAdd(tau, n3, n7);
    const X E0 = negMulAdd(rho, B, d0), E1 = mulAdd(rho, B, d0);
    const X E2 = mulAdd(rho, A, d4), E3 = negMulAdd(rho, A, d4);
    const X F0 = add(C2, C4), F1 = sub(C4, C2), F2 = sub(C1, C3), F3 = add(C1, C3);
    {
      const X G0 = mulAdd(kap, F0, E1), G2 = mulAdd(kap, F2, E3);
      sums(15, 1, G0, G2);
      const X G1 = negMulAdd(kap, F0, E1), G3 = negMulAdd(kap, F2, E3);
      sums(7, 9, G1, G3);
    }
    const X G4 = mulAdd(kap, F3, E0), G6 = mulAdd(kap, F1, E2);
    sums(3, 13, G4, G6);
    const X G5 = negMulAdd(kap, F3, E0), G7 = negMulAdd(kap, F1, E2);
    sums(11, 5, G5, G7);
  }
};

// The forward rows y[0..R-1] stored to t, or in the inverse row r the value
// of forward row (R - r) mod R: the positive-exponent transform.
template <int R, class T, bool kInv, class X>
HWY_INLINE void storeRows(const X* y, X* t) {
  for (int r = 0; r < R; ++r) t[r] = y[kInv ? (R - r) % R : r];
}

// 12 = 3 x 4 by the prime-factor map: 3-point butterflies over the rows four
// apart (half values and differences carried apart), then 4-point
// butterflies across them, sqrt(3)/2 applied after their first level.
template <class T, bool kInv>
struct Butterfly<12, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const V<T> half = hn::Set(D<T>(), T(0.5)), sig = K<T>(0.86602540378443860, 0.866025388f);
    X Sg[12], H[12];
    for (int j = 0; j < 12; j += 3) {
      const X S = add(t[(j + 4) % 12], t[(j + 8) % 12]);
      Sg[j] = add(t[j], S);
      H[j] = negMulAdd(half, S, t[j]);
    }
    const X V0 = sub(t[8], t[4]), V3 = sub(t[11], t[7]), V6 = sub(t[2], t[10]);
    const X V9 = sub(t[1], t[5]);
    const X A1 = add(Sg[0], Sg[6]), A2 = sub(Sg[0], Sg[6]);
    const X A3 = add(Sg[9], Sg[3]), A4 = sub(Sg[3], Sg[9]);
    const X K1 = add(H[0], H[6]), K2 = sub(H[0], H[6]);
    const X K3 = add(H[9], H[3]), K4 = sub(H[3], H[9]);
    const X E1 = sub(V0, V6), E2 = add(V0, V6), E3 = sub(V3, V9), E4 = add(V9, V3);
    const X L1 = add(K1, K3), L2 = sub(K1, K3);
    const X sF1 = mul(sig, add(E2, E3)), sF2 = mul(sig, sub(E3, E2));
    const X Z1 = mulAdd(sig, E4, K2), Z2 = negMulAdd(sig, E4, K2);
    const X Z3 = mulAdd(sig, E1, K4), Z4 = negMulAdd(sig, E1, K4);
    X y[12];
    y[0] = add(A1, A3);
    y[6] = sub(A1, A3);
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
template <class T, bool kInv, bool kDiff, class X>
HWY_INLINE void dft7of(const X* b, X* B) {
  const V<T> C1 = K<T>(0.62348980185873359, 0.623489797f), M2 = K<T>(0.22252093395631434, 0.222520933f);
  const V<T> M3 = K<T>(0.90096886790241903, 0.900968850f), S1 = K<T>(0.78183148246802980, 0.781831503f);
  const V<T> S2 = K<T>(0.97492791218182362, 0.974927902f), S3 = K<T>(0.43388373911755823, 0.433883727f);
  const X p1 = add(b[1], b[6]), p2 = add(b[2], b[5]), p3 = add(b[3], b[4]);
  X q1, q2, q3;
  if constexpr (kInv) {
    q1 = sub(b[1], b[6]), q2 = sub(b[2], b[5]), q3 = sub(b[3], b[4]);
  } else {
    q1 = sub(b[6], b[1]), q2 = sub(b[5], b[2]), q3 = sub(b[4], b[3]);
  }
  B[0] = add(add(add(p3, p2), p1), b[0]);
  const X Y1 = mulAdd(C1, p1, negMulAdd(M3, p3, negMulAdd(M2, p2, b[0])));
  const X Y2 = mulAdd(C1, p3, negMulAdd(M3, p2, negMulAdd(M2, p1, b[0])));
  const X Y3 = mulAdd(C1, p2, negMulAdd(M2, p3, negMulAdd(M3, p1, b[0])));
  X X1, X2, X3;
  if constexpr (kDiff) {
    X1 = mulAdd(S1, q1, mulAdd(S2, q2, mul(S3, q3)));
    X2 = negMulAdd(S1, q3, negMulAdd(S3, q2, mul(S2, q1)));
    X3 = mulAdd(S3, q1, negMulAdd(S1, q2, mul(S2, q3)));
  } else {
    X1 = mulAdd(S3, q3, mulAdd(S2, q2, mul(S1, q1)));
    X2 = mulAdd(S2, q1, negMulAdd(S3, q2, neg(mul(S1, q3))));
    X3 = mulAdd(S3, q1, mulAdd(S2, q3, neg(mul(S1, q2))));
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
  template <class X>
  static HWY_INLINE void run(X* t) {
    X g[7], h[7], Bg[7], Bh[7];
    for (int j = 0; j < 7; ++j) {
      const int e = (2 * j) % 14, o = (2 * j + 7) % 14;
      g[j] = add(t[e], t[o]);
      h[j] = sub(t[e], t[o]);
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
OVK_RADIX_SPLIT(6)
OVK_RADIX_SPLIT(8)
OVK_RADIX_SPLIT(10)
OVK_RADIX_SPLIT(14)
OVK_RADIX_SPLIT(16)
OVK_RADIX_FIXED(10, 5)
OVK_RADIX_FIXED(10, 6)
OVK_RADIX_FIXED(10, 9)
OVK_RADIX_FIXED(10, 14)
OVK_RADIX_FIXED(10, 16)
OVK_RADIX_FIXED_L(8, kTwiddlesSplit | kRowsOutSplit, 8, 6)
OVK_RADIX_FIXED_HALF(6, kTwiddlesSplit | kRowsInSplit, 64)
OVK_RADIX_FIXED_HALF(16, kTwiddlesSplit, 48)
#undef OVK_RADIX_FIXED
#undef OVK_RADIX_FIXED_L
#undef OVK_RADIX_FIXED_HALF
#undef OVK_RADIX
#undef OVK_RADIX_SPLIT
#undef OVK_RADIX_LAYOUT

}  // namespace ovk
