// Butterflies and root tables of the half-precision codelets of 2916, 3000,
// 3072 and 3240 points. Every rotation by +-i here is the complex
// multiply-add of the rotated value with i = (+0, +1) (or its conjugate)
// onto the accumulator: first the products with the zero real part of i,
// then the fused products with its imaginary part, so an infinite part of
// the rotated value meets a zero and turns that part of the result into a
// NaN, as the native instruction does.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_KERNELS2916_H
#define OVK_SIGNAL_TRANSFORM_HALF_KERNELS2916_H

#include <cstdint>

#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/roots.h"

namespace ovk::half {

// Root table w_M^e (e < M) for the twiddle tables of these codelets: the
// nearest halves of roots.h with the stored zero signs 1 - 0i, -0 - 1i and
// -1 + 0i of the exact factors 1, -i and -1.
template <int M>
struct RootTable {
  float re[M], im[M];
};
template <int M>
constexpr RootTable<M> makeRootTable() {
  RootTable<M> t{};
  for (int e = 0; e < M; ++e) t.re[e] = kRoots<M>.re[e], t.im[e] = kRoots<M>.im[e];
  if (M % 4 == 0) t.re[M / 4] = -0.0f;
  if (M % 2 == 0) t.im[M / 2] = 0.0f;
  return t;
}
template <int M>
inline H tableRoot(const RootTable<M>& t, int e) {
  return {t.re[e], t.im[e]};
}

// The 9-point butterfly over z[0 .. 8] (3 x 3 over the residues modulo 3,
// real coefficient chains with the factors w9^(r b) folded in): y[b] =
// sum z[r] w9^(r b), the inverse with the opposite sign of i in every pair.
template <bool kInv>
inline void radix9Chain(const H* z, H* y) {
  const float* c = kRadix9.c;  // 1/2, -e1, -b2, a3, b1, -a1, a2, b3, a4, -d4, -e2, g, -d3, -e3, -d2, -d1, h, b4, b5
  const H s0 = add(z[3], z[6]), d0 = sub(z[6], z[3]), S0 = add(z[0], s0), u0 = fnma(c[0], s0, z[0]);
  const H s1 = add(z[4], z[7]), d1 = sub(z[4], z[7]), S1 = add(z[1], s1), u1 = fnma(c[0], s1, z[1]);
  const H s2 = add(z[5], z[8]), d2 = sub(z[8], z[5]), S2 = add(z[2], s2), u2 = fnma(c[0], s2, z[2]);
  const H m = add(S1, S2);
  y[0] = add(S0, m);
  const H e = fnma(c[0], m, S0), f = mul(c[16], sub(S2, S1));
  y[3] = rotFwdPlusI<kInv>(e, f);
  y[6] = rotFwdMinusI<kInv>(e, f);
  const H t1 = fma(c[5], d1, u1), t2 = fma(c[3], u2, d2), t3 = fma(c[6], t1, t2), R1 = fma(c[8], t3, u0);
  const H t4 = fma(c[4], u1, d1), t5 = fma(c[2], d2, u2), t6 = fma(c[7], t4, t5), t7 = fnma(c[17], d0, t6);
  const H I1 = mul(c[18], t7);
  y[1] = rotFwdMinusI<kInv>(R1, I1);
  y[8] = rotFwdPlusI<kInv>(R1, I1);
  const H t8 = fnma(c[7], t4, t5), t9 = fnma(c[0], t3, t8), R4 = fma(c[8], t9, u0);
  const H t10 = fnma(c[6], t1, t2), t11 = fma(c[11], t6, t10), t12 = fma(c[8], t11, d0);
  const H I4 = mul(c[16], t12);
  y[4] = rotFwdPlusI<kInv>(R4, I4);
  y[5] = rotFwdMinusI<kInv>(R4, I4);
  const H t13 = fma(c[9], u1, d2), t14 = fma(c[12], t13, d1), t15 = fma(c[14], t14, u2), R2 = fma(c[15], t15, u0);
  const H t16 = fma(c[1], d1, u2), t17 = fma(c[10], t16, d2), t18 = fma(c[13], t17, u1), t19 = fma(c[17], d0, t18);
  const H I2 = mul(c[18], t19);
  y[2] = rotFwdMinusI<kInv>(R2, I2);
  y[7] = rotFwdPlusI<kInv>(R2, I2);
}

// The 27-point column transform of the 2916- and 3240-point codelets over
// x[0], x[s], ..., x[26 s] (element stride s of complex halves): 3-point
// steps over the rows r, r + 9, r + 18, the inner twiddles w27^(r a) and
// the 9-point butterfly per 3-point output a; y[a + 3 b] in natural order.
// kConstFirst makes the forward products of (r, a) = (1, 2), (2, 1),
// (2, 2), (3, 2), (4, 1) and (4, 2) take the root as their first operand.
template <bool kInv, bool kConstFirst>
inline void column27(const uint16_t* x, int s, H* y) {
  const H w3 = rootOf<3>(1);
  H Y[9][3];
  for (int r = 0; r < 9; ++r) radix3<kInv>(load(x + 2 * s * r), load(x + 2 * s * (r + 9)), load(x + 2 * s * (r + 18)), w3, Y[r]);
  for (int r = 1; r < 9; ++r)
    for (int a = 1; a < 3; ++a) {
      const H w = rootOf<27>(r * a);
      const int ra = 10 * r + a;
      const bool first = kConstFirst && !kInv && (ra == 12 || ra == 21 || ra == 22 || ra == 32 || ra == 41 || ra == 42);
      Y[r][a] = kInv ? cmulSplit(Y[r][a], conj(w)) : first ? cmulSplit(w, Y[r][a]) : cmulSplit(Y[r][a], w);
    }
  for (int a = 0; a < 3; ++a) {
    H z[9], o[9];
    for (int r = 0; r < 9; ++r) z[r] = Y[r][a];
    radix9Chain<kInv>(z, o);
    for (int b = 0; b < 9; ++b) y[a + 3 * b] = o[b];
  }
}

// The 8-point butterfly over z[0 .. 7] (pairs (0, 4), (1, 5), (2, 6), (7, 3),
// then the 4-point transforms of the sums and of the differences with the
// eighth roots folded into fused steps with sqrt(1/2)).
template <bool kInv>
inline void radix8Fused(const H* z, H* y) {
  constexpr float c8 = 0.70703125f;
  const H s04 = add(z[0], z[4]), d04 = sub(z[0], z[4]), s15 = add(z[1], z[5]), d15 = sub(z[1], z[5]);
  const H s26 = add(z[2], z[6]), d26 = sub(z[2], z[6]), s73 = add(z[7], z[3]), d73 = sub(z[7], z[3]);
  const H a = add(d15, d73), b = sub(d73, d15);
  const H p = fma(c8, a, d04), m = fnma(c8, a, d04), q = fnma(c8, b, d26), u = fma(c8, b, d26);
  const H e0 = add(s04, s26), e1 = add(s15, s73), e2 = sub(s04, s26), e3 = sub(s73, s15);
  y[0] = add(e0, e1);
  y[4] = sub(e0, e1);
  y[1] = rotFwdMinusI<kInv>(p, q);
  y[7] = rotFwdPlusI<kInv>(p, q);
  y[2] = rotFwdPlusI<kInv>(e2, e3);
  y[6] = rotFwdMinusI<kInv>(e2, e3);
  y[3] = rotFwdPlusI<kInv>(m, u);
  y[5] = rotFwdMinusI<kInv>(m, u);
}

// The 16-point butterfly over x[0 .. 15]: sums and differences of x[v] and
// x[v + 8], the 8-point butterfly of the sums for the even outputs, and for
// the odd outputs fused steps with sqrt(1/2), tan(pi/8) and cos(pi/8) (the
// rotations by w16 and w16^3 as cos(pi/8) (a + tan(pi/8) b)).
template <bool kInv>
inline void radix16Fused(const H* x, H* X) {
  constexpr float r = 0.70703125f, t = 0.414306640625f, cs = 0.923828125f;
  H s[8], d[8], E[8];
  for (int v = 0; v < 8; ++v) s[v] = add(x[v], x[v + 8]), d[v] = sub(x[v], x[v + 8]);
  radix8Fused<kInv>(s, E);
  for (int m = 0; m < 8; ++m) X[2 * m] = E[m];
  const H d26m = sub(d[2], d[6]), d26p = add(d[2], d[6]);
  const H A0 = fma(r, d26m, d[0]), B0 = fnma(r, d26m, d[0]), A4 = fma(r, d26p, d[4]), B4 = fnma(r, d26p, d[4]);
  const H e1 = fnma(t, d[5], d[1]), e2 = fma(t, d[1], d[5]), e3 = fms(t, d[3], d[7]), e4 = fma(t, d[7], d[3]);
  const H U = add(e1, e3), Vp = sub(e1, e3), V = add(e2, e4), Up = sub(e2, e4);
  const H P1 = fma(cs, U, A0), Q1 = fma(cs, V, A4), P7 = fnma(cs, U, A0), Q7 = fnma(cs, V, A4);
  const H P5 = fnma(cs, Up, B0), Q5 = fma(cs, Vp, B4), P3 = fma(cs, Up, B0), Q3 = fnma(cs, Vp, B4);
  // + I w with I = -i forward, +i inverse
  X[1] = rotFwdMinusI<kInv>(P1, Q1);
  X[15] = rotFwdPlusI<kInv>(P1, Q1);
  X[7] = rotFwdPlusI<kInv>(P7, Q7);
  X[9] = rotFwdMinusI<kInv>(P7, Q7);
  X[5] = rotFwdMinusI<kInv>(P5, Q5);
  X[11] = rotFwdPlusI<kInv>(P5, Q5);
  X[13] = rotFwdMinusI<kInv>(P3, Q3);
  X[3] = rotFwdPlusI<kInv>(P3, Q3);
}

// The 6-point butterfly of the 3072-point codelet: sums and differences of
// A[c] and A[c + 3], then the 3-point transforms of the sums with
// w = w6^2 and of the differences with w6 and w6^2 (conjugated in the
// inverse form).
template <bool kInv>
inline void radix6Of3072(const H* A, H* X) {
  const H w1 = kInv ? conj(rootOf<6>(1)) : rootOf<6>(1), w2 = kInv ? conj(rootOf<3>(1)) : rootOf<3>(1);
  H S[3], D[3];
  for (int c = 0; c < 3; ++c) S[c] = add(A[c], A[c + 3]), D[c] = sub(A[c], A[c + 3]);
  X[0] = add(add(S[0], S[1]), S[2]);
  X[2] = add(S[0], cfmaSplit(S[1], w2, cmulSplit(S[2], conj(w2))));
  X[4] = add(S[0], cfmaSplit(S[1], conj(w2), cmulSplit(S[2], w2)));
  X[1] = add(D[0], cfmaSplit(D[1], w1, cmulSplit(D[2], w2)));
  X[3] = add(sub(D[0], D[1]), D[2]);
  X[5] = add(D[0], cfmaSplit(D[1], conj(w1), cmulSplit(D[2], conj(w2))));
}

// The 15-point prime-factor transform (3 x 5, triples (z0, z5, z10),
// (z3, z8, z13), (z6, z11, z1), (z9, z14, z4), (z12, z2, z7)), forward
// formula; the inverse output k is the forward formula's output
// (15 - k) mod 15.
inline void pfa15Fwd(const H* z, H* X) {
  constexpr float F = 0.55908203125f, G = 0.6181640625f, kap = 0.8662109375f, S1 = 0.951171875f,
                  mu = 0.82373046875f, nu = 0.91064453125f;
  H s[5], m[5], d[5];
  for (int j = 0; j < 5; ++j) {
    const H a = z[3 * j], b = z[(3 * j + 5) % 15], c = z[(3 * j + 10) % 15];
    const H t = add(b, c);
    s[j] = add(a, t);
    m[j] = fnma(0.5f, t, a);
    d[j] = sub(c, b);
  }
  struct Core {
    H sig, r1, r2, w1, w2;
  };
  auto core = [](const H* x) {
    const H sig1 = add(x[1], x[4]), del1 = sub(x[1], x[4]), sig2 = add(x[3], x[2]), del2 = sub(x[2], x[3]);
    const H sig = add(sig1, sig2), del = sub(sig1, sig2), beta = fnma(0.25f, sig, x[0]);
    return Core{sig, fma(F, del, beta), fnma(F, del, beta), fma(G, del2, del1), fnma(G, del1, del2)};
  };
  const Core cs = core(s), cm = core(m), cd = core(d);
  const H V1 = mul(S1, cs.w1), V2 = mul(S1, cs.w2), K0 = add(m[0], cm.sig), K1 = mul(kap, add(d[0], cd.sig));
  const H H1 = fma(mu, cd.w1, cm.r1), H2 = fnma(mu, cd.w1, cm.r1), H3 = fma(mu, cd.w2, cm.r2),
          H4 = fnma(mu, cd.w2, cm.r2);
  const H J1 = mul(S1, fnma(nu, cd.r1, cm.w1)), J2 = mul(S1, fma(nu, cd.r1, cm.w1)),
          J3 = mul(S1, fnma(nu, cd.r2, cm.w2)), J4 = mul(S1, fma(nu, cd.r2, cm.w2));
  X[0] = add(s[0], cs.sig);
  X[5] = cmaMinusI(K0, K1);
  X[10] = cmaPlusI(K0, K1);
  X[1] = cmaMinusI(H1, J1);
  X[6] = cmaMinusI(cs.r1, V1);
  X[11] = cmaMinusI(H2, J2);
  X[2] = cmaPlusI(H3, J3);
  X[7] = cmaPlusI(H4, J4);
  X[12] = cmaPlusI(cs.r2, V2);
  X[3] = cmaMinusI(cs.r2, V2);
  X[8] = cmaMinusI(H4, J4);
  X[13] = cmaMinusI(H3, J3);
  X[4] = cmaPlusI(H2, J2);
  X[9] = cmaPlusI(cs.r1, V1);
  X[14] = cmaPlusI(H1, J1);
}

// The 12-point prime-factor transform (3 x 4, triples (z0, z4, z8),
// (z3, z7, z11), (z6, z10, z2), (z9, z1, z5)), forward formula; the inverse
// output k is the forward formula's output (12 - k) mod 12.
inline void pfa12Fwd(const H* z, H* X) {
  constexpr float kap = 0.8662109375f;
  H s[4], m[4], d[4];
  for (int q = 0; q < 4; ++q) {
    const H a = z[3 * q], b = z[(3 * q + 4) % 12], c = z[(3 * q + 8) % 12];
    const H t = add(b, c);
    s[q] = add(a, t);
    m[q] = fnma(0.5f, t, a);
    d[q] = sub(c, b);
  }
  const H sp0 = add(s[0], s[2]), sq0 = sub(s[0], s[2]), sp1 = add(s[1], s[3]), sq1 = sub(s[1], s[3]);
  const H mp0 = add(m[0], m[2]), mq0 = sub(m[0], m[2]), mp1 = add(m[1], m[3]), mq1 = sub(m[1], m[3]);
  const H dp0 = add(d[0], d[2]), dq0 = sub(d[0], d[2]), dp1 = add(d[1], d[3]), dq1 = sub(d[1], d[3]);
  const H ga = add(mp0, mp1), gb = sub(mp0, mp1), ea = mul(kap, add(dp0, dp1)), eb = mul(kap, sub(dp1, dp0));
  const H ua = fma(kap, dq1, mq0), ub = fnma(kap, dq1, mq0), wa = fnma(kap, dq0, mq1), wb = fma(kap, dq0, mq1);
  X[0] = add(sp0, sp1);
  X[6] = sub(sp0, sp1);
  X[1] = cmaMinusI(ua, wa);
  X[7] = cmaPlusI(ub, wb);
  X[2] = cmaPlusI(gb, eb);
  X[8] = cmaMinusI(ga, ea);
  X[3] = cmaPlusI(sq0, sq1);
  X[9] = cmaMinusI(sq0, sq1);
  X[4] = cmaPlusI(ga, ea);
  X[10] = cmaMinusI(gb, eb);
  X[5] = cmaMinusI(ub, wb);
  X[11] = cmaPlusI(ua, wa);
}

// Passes 2 and 3 of a Rows x G x L split (column c = L g + l of the
// twiddled column transforms Y[k1][c]): the G-point transforms Rad over the
// groups g of each row k1 and lane l, twiddles w_(G L)^(l k2) from tw, then
// the L-point forward formula Lanes over l; output k1 + Rows k2 + Rows G k3,
// the inverse taking the formula's output (L - k3) mod L.
template <bool kInv, int Rows, int G, int L, void (*Rad)(const H*, H*), void (*Lanes)(const H*, H*)>
inline void groupsThenLanes(const H (*Y)[G * L], const RootTable<G * L>& tw, uint16_t* d) {
  constexpr int kK0 = Rows * G;
  // Z[l][k0], k0 = k1 + Rows k2: the transforms of each residue l
  H Z[L][kK0];
  for (int k1 = 0; k1 < Rows; ++k1)
    for (int l = 0; l < L; ++l) {
      H p[G], B[G];
      for (int g = 0; g < G; ++g) p[g] = Y[k1][L * g + l];
      Rad(p, B);
      Z[l][k1] = B[0];
      for (int k2 = 1; k2 < G; ++k2) Z[l][k1 + Rows * k2] = twiddle<kInv>(B[k2], tableRoot(tw, l * k2));
    }
  for (int k0 = 0; k0 < kK0; ++k0) {
    H z[L], X[L];
    for (int l = 0; l < L; ++l) z[l] = Z[l][k0];
    Lanes(z, X);
    for (int k3 = 0; k3 < L; ++k3) store(d + 2 * (k0 + kK0 * k3), X[kInv ? (L - k3) % L : k3]);
  }
}

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_KERNELS2916_H
