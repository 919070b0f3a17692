// The 16-point half-precision butterfly with rotations by multiples of pi/8
// (tan(pi/8), sqrt(1/2), cos(pi/8)), shared by the half-precision codelets
// and power-of-two FFTs; every operation rounded once to half.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_RADIX16_H
#define OVK_SIGNAL_TRANSFORM_HALF_RADIX16_H

#include "signal/transform/half/half_ops.h"
#include "signal/transform/half/tables240.h"

namespace ovk::half {

// Radix-16 with its rotations p + i*q and p - i*q formed by Plus and Minus;
// the inverse form exchanges every rotation by i and by -i.
template <H (*Plus)(H, H), H (*Minus)(H, H)>
inline void radix16With(const H* x, H* X, bool inv) {
  const float t = toFloat(kTan8), c8 = toFloat(kC8), c16 = toFloat(kC16);
  auto pI = [inv](H p, H q) { return inv ? Minus(p, q) : Plus(p, q); };
  auto mI = [inv](H p, H q) { return inv ? Plus(p, q) : Minus(p, q); };
  H s[8], d[8];
  for (int m = 0; m < 8; ++m) s[m] = add(x[m], x[m + 8]), d[m] = sub(x[m], x[m + 8]);
  const H e0 = add(s[0], s[4]), e1 = sub(s[0], s[4]), f0 = add(s[2], s[6]), f1 = sub(s[6], s[2]);
  const H g0 = add(s[1], s[5]), g1 = sub(s[1], s[5]), y0 = add(s[3], s[7]), y1 = sub(s[7], s[3]);
  const H ef = add(e0, f0), gy = add(g0, y0), emf = sub(e0, f0), ymg = sub(y0, g0);
  X[0] = add(ef, gy);
  X[8] = sub(ef, gy);
  X[4] = pI(emf, ymg);
  X[12] = mI(emf, ymg);
  const H p = sub(y1, g1), q = add(g1, y1);
  const H Pp = fma(c8, q, e1), Pm = fnma(c8, q, e1), Qp = fma(c8, p, f1), Qm = fnma(c8, p, f1);
  X[2] = pI(Pp, Qp);
  X[14] = mI(Pp, Qp);
  X[6] = mI(Pm, Qm);
  X[10] = pI(Pm, Qm);
  const H r = sub(d[2], d[6]), r2 = add(d[2], d[6]);
  const H Ap = fma(c8, r, d[0]), Am = fnma(c8, r, d[0]), B1 = fnma(c8, r2, d[4]), B2 = fma(c8, r2, d[4]);
  const H u = fma(t, d[1], d[5]), u2 = fnma(t, d[5], d[1]);
  const H zn = fma(t, d[7], d[3]);
  const H z = {-zn.re, -zn.im};
  const H z2 = fms(t, d[3], d[7]);
  const H al = add(u2, z2), be = sub(z2, u2), ga = sub(u, z), de = add(u, z);
  const H Fp = fma(c16, al, Ap), Fm = fnma(c16, al, Ap), Gp = fma(c16, ga, B2), Gm = fnma(c16, ga, B2);
  const H Hp = fma(c16, de, Am), Hm = fnma(c16, de, Am), Ip = fma(c16, be, B1), Im = fnma(c16, be, B1);
  X[1] = mI(Fp, Gp);
  X[15] = pI(Fp, Gp);
  X[7] = pI(Fm, Gm);
  X[9] = mI(Fm, Gm);
  X[3] = pI(Hp, Ip);
  X[13] = mI(Hp, Ip);
  X[11] = pI(Hm, Im);
  X[5] = mI(Hm, Im);
}

// The codelets of 240 points and up: rotations as complex multiply-adds with
// i (an infinite part gives NaN where a rotation meets it).
inline void radix16(const H* x, H* X, bool inv) { radix16With<cmaPlusI, cmaMinusI>(x, X, inv); }
// The codelets of up to 216 points and the power-of-two FFTs: rotations as
// plain sums of the exchanged parts (the same finite values, no NaN from an
// infinite part).
inline void radix16Sums(const H* x, H* X, bool inv) { radix16With<addI, subI>(x, X, inv); }

}  // namespace ovk::half

#endif  // OVK_SIGNAL_TRANSFORM_HALF_RADIX16_H
