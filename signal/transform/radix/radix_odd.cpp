// Radix stage kernels of radices 7, 9, 11, 13 and 15.
#include "signal/transform/radix/butterfly9.h"
#include "signal/transform/radix/stage9.h"
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

// 7 points: pair sums and differences, the cosine parts as chains of three
// fused steps and the sine parts as chains of two, scaled at the end.
template <class T, bool kInv>
struct Butterfly<7, T, kInv> {
  // Rows r and 7 - r share one cosine part and one sine part, so three of each serve six outputs.
  // All of t is read into locals before t[0] is written, which lets the outputs replace the
  // inputs.
  template <class X>
  static HWY_INLINE void run(X* t) {
    const V<T> K0 = K<T>(0.35689586789220945, 0.356895864f), K1 = K<T>(0.55495813208737121, 0.554958105f);
    const V<T> K2 = K<T>(0.80193773580483829, 0.801937759f), K3 = K<T>(0.97492791218182362, 0.974927902f);
    const V<T> K4 = K<T>(0.69202147163009586, 0.692021489f), K5 = K<T>(0.90096886790241903, 0.900968850f);
    const X p1 = add(t[1], t[6]), p2 = add(t[2], t[5]), p3 = add(t[3], t[4]);
    X q1, q2, q3;
    // The direction lives only in these differences: swapping the operands negates each sine part,
    // so the row writes at the end are the same for both transforms.
    if constexpr (kInv) {
      q1 = sub(t[1], t[6]), q2 = sub(t[2], t[5]), q3 = sub(t[3], t[4]);
    } else {
      q1 = sub(t[6], t[1]), q2 = sub(t[5], t[2]), q3 = sub(t[4], t[3]);
    }
    const X t0 = t[0];
    const X y0 = add(add(add(p3, p2), p1), t0);
    // Multiplied out, K5 is -cos(6*pi/7), K5*K4 is 0.62349 = cos(2*pi/7) and K5*K4*K0 is 0.22252 =
    // -cos(4*pi/7). SA is therefore t0 + 0.62349*p1 - 0.22252*p2 - 0.90097*p3, the cosine part of
    // row 1. SB and SC reuse the chain with the pairs rotated, because a higher row only permutes
    // the same three cosines.
    const X SA = negMulAdd(K5, negMulAdd(K4, negMulAdd(K0, p2, p1), p3), t0);
    const X SB = negMulAdd(K5, negMulAdd(K4, negMulAdd(K0, p1, p3), p2), t0);
    const X SC = negMulAdd(K5, negMulAdd(K4, negMulAdd(K0, p3, p2), p1), t0);
    // The sines are divided by sin(4*pi/7) = 0.97493 here and K3 restores it below: K3*K2 is
    // 0.78183 and K3*K2*K1 is 0.43388, which makes VA 0.78183*q1 + 0.97493*q2 + 0.43388*q3. The
    // minus signs in RB and RC belong to sines of angles past pi.
    const X RA = mulAdd(K2, mulAdd(K1, q3, q1), q2);
    const X RB = negMulAdd(K2, mulAdd(K1, q2, q3), q1);
    const X RC = negMulAdd(K2, negMulAdd(K1, q1, q2), q3);
    const X VA = mul(K3, RA), VB = mul(K3, RB), VC = mul(K3, RC);
    t[0] = y0;
    t[1] = addI<T>(SA, VA);
    t[2] = addI<T>(SB, VB);
    t[3] = addI<T>(SC, VC);
    t[4] = subI<T>(SC, VC);
    t[5] = subI<T>(SB, VB);
    t[6] = subI<T>(SA, VA);
  }
};

// 11 points: pair sums through cosine chains of five fused steps, pair
// differences through sine chains of four (one of its own shape) scaled by
// sin(6*pi/11) at the end.
template <class T, bool kInv>
struct Butterfly<11, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const V<T> a1 = K<T>(0.34258472568163750, 0.342584729f), a2 = K<T>(0.63435627068242451, 0.634356260f);
    const V<T> a3 = K<T>(0.77843445333465178, 0.778434455f), a4 = K<T>(0.87676883100258929, 0.876768827f);
    const V<T> a5 = K<T>(0.95949297361449737, 0.959492981f);
    const V<T> b1 = K<T>(0.52110855811320267, 0.521108568f), b2 = K<T>(0.71537032345342966, 0.715370297f);
    const V<T> b3 = K<T>(0.83083002600377287, 0.830830038f), b4 = K<T>(0.91898594722899474, 0.918985963f);
    const V<T> b5 = K<T>(0.37278559777179221, 0.372785598f), sig = K<T>(0.98982144188093268, 0.989821434f);
    X P[6], Dd[6];
    // P and Dd are indexed by input row, so slot 0 stays unset and must not be read. As in radix
    // 7, the operand order of the difference carries the direction.
    for (int k = 1; k <= 5; ++k) {
      P[k] = add(t[k], t[11 - k]);
      Dd[k] = kInv ? sub(t[k], t[11 - k]) : sub(t[11 - k], t[k]);
    }
    const X x0 = t[0];
    X y0;
    // The two directions add the same terms in different groupings. Floating-point addition is not
    // associative, so merging the branches could change the last bits of row 0.
    if constexpr (kInv) {
      y0 = add(add(add(add(add(x0, P[1]), P[2]), P[3]), P[4]), P[5]);
    } else {
      y0 = add(x0, add(P[1], add(P[2], add(P[3], add(P[5], P[4])))));
    }
    // v - c*u and v + c*u, fused
    auto ms = [](X v, V<T> c, X u) { return negMulAdd(c, u, v); };
    auto ps = [](X v, V<T> c, X u) { return mulAdd(c, u, v); };
    // Each level contributes one more factor and one sign change. The running products are a5 =
    // 0.95949, then 0.84125, 0.65486, 0.41542 and 0.14231, so C1 weights P[5], P[1], P[4], P[2],
    // P[3] by -0.95949, +0.84125, -0.65486, +0.41542, -0.14231. These are cos(2*pi*k/11) for pair
    // k, and the other rows only reorder the pairs.
    const X C1 = ms(x0, a5, ms(P[5], a4, ms(P[1], a3, ms(P[4], a2, ms(P[2], a1, P[3])))));
    const X C2 = ms(x0, a5, ms(P[3], a4, ms(P[5], a3, ms(P[2], a2, ms(P[1], a1, P[4])))));
    const X C3 = ms(x0, a5, ms(P[2], a4, ms(P[4], a3, ms(P[5], a2, ms(P[3], a1, P[1])))));
    const X C4 = ms(x0, a5, ms(P[4], a4, ms(P[3], a3, ms(P[1], a2, ms(P[5], a1, P[2])))));
    const X C5 = ms(x0, a5, ms(P[1], a4, ms(P[2], a3, ms(P[3], a2, ms(P[4], a1, P[5])))));
    // With sig applied later, the weights are sig = 0.98982, then 0.90963, 0.75575, 0.54064 and
    // 0.28173, giving V1 the values sin(2*pi*k/11) on Dd[k].
    const X V1 = ps(Dd[3], b4, ps(Dd[2], b3, ps(Dd[4], b2, ps(Dd[1], b1, Dd[5]))));
    const X V2 = ms(Dd[4], b4, ps(Dd[1], b3, ms(Dd[2], b2, ps(Dd[5], b1, Dd[3]))));
    const X V3 = ms(Dd[1], b4, ms(Dd[3], b3, ps(Dd[5], b2, ms(Dd[4], b1, Dd[2]))));
    // Here Dd[3] and Dd[4] are both added to Dd[1] instead of being nested, so the weight of Dd[4]
    // needs b5 = b1*b2 = 0.37279 as a single constant. Changing b1 or b2 means changing b5 too.
    const X V4 = ps(Dd[2], b4, ms(Dd[5], b3, ps(ps(Dd[1], b2, Dd[3]), b5, Dd[4])));
    const X V5 = ms(Dd[5], b4, ms(Dd[4], b3, ms(Dd[3], b2, ms(Dd[2], b1, Dd[1]))));
    const X S1 = mul(sig, V1), S2 = mul(sig, V2), S3 = mul(sig, V3);
    const X S4 = mul(sig, V4), S5 = mul(sig, V5);
    t[0] = y0;
    t[1] = addI<T>(C1, S1);
    t[10] = subI<T>(C1, S1);
    // V2 and V4 were built as the negatives of their rows' sine sums, because each chain starts
    // from a pair whose sine is -0.98982. That is why rows 2 and 4 subtract where rows 1, 3 and 5
    // add.
    t[2] = subI<T>(C2, S2);
    t[9] = addI<T>(C2, S2);
    t[3] = addI<T>(C3, S3);
    t[8] = subI<T>(C3, S3);
    t[4] = subI<T>(C4, S4);
    t[7] = addI<T>(C4, S4);
    t[5] = addI<T>(C5, S5);
    t[6] = subI<T>(C5, S5);
  }
};

// 13 points: a network over the quadratic residues of 13 (cosine side
// A1..A33, sine side B1..B30) with 22 constants, the sine values scaled
// at the end; inverse rows take the forward formula of row 13 - r.
template <class T, bool kInv>
struct Butterfly<13, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const V<T> half = hn::Set(D<T>(), T(0.5));
    const V<T> k1 = K<T>(-0.51491877808631570, -0.514918804f), k2 = K<T>(0.58170477851051572, 0.581704795f);
    const V<T> k3 = K<T>(0.30147926004770986, 0.301479250f), k4 = K<T>(-0.083333333333333329, -0.0833333358f);
    const V<T> k5 = K<T>(0.50353703286376661, 0.503537059f), k6 = K<T>(0.51652078062348972, 0.516520798f);
    const V<T> k7 = K<T>(0.68655837078175430, 0.686558366f), k8 = K<T>(-0.22610944503578240, -0.226109445f);
    const V<T> k9 = K<T>(0.76933881757298062, 0.769338846f), k10 = K<T>(-0.85954253509877487, -0.859542549f);
    const V<T> k11 = K<T>(-0.25176851643188330, -0.251768529f), k12 = K<T>(0.30046260628866578, 0.300462604f);
    const V<T> k13 = K<T>(0.30277563773199462, 0.302775651f), k14 = K<T>(0.86602540378443860, 0.866025388f);
    const V<T> k15 = K<T>(0.61226465037675659, 0.612264633f), k16 = K<T>(0.038632954644348169, 0.0386329554f);
    const V<T> k17 = K<T>(0.85348000185982398, 0.853479981f), k18 = K<T>(0.95780599259466515, 0.957805991f);
    const V<T> k19 = K<T>(0.52202638516127498, 0.522026360f), k20 = K<T>(0.90417622199084824, 0.904176235f);
    const V<T> k21 = K<T>(0.60047727193266531, 0.600477278f), k22 = K<T>(0.57514072947400308, 0.575140715f);
    // c*u + v and v - c*u, fused
    auto fa = [](V<T> c, X u, X v) { return mulAdd(c, u, v); };
    auto fs = [](X v, V<T> c, X u) { return negMulAdd(c, u, v); };
    const X x0 = t[0];
    // Inputs 1, 3, 9 and 12, 10, 4 are mirror triples (13 - 3 = 10, for example). Adding the
    // triples gives the pair sums the cosines need, and subtracting them gives the differences for
    // the sines, so Q2, Q4, Q11 and Q12 feed both sides.
    const X Q1 = add(t[3], t[9]), Q2 = add(t[1], Q1), Q3 = add(t[4], t[10]);
    const X Q4 = add(Q3, t[12]), Q5 = add(t[2], t[7]), Q6 = add(t[6], t[11]);
    const X Q7 = sub(t[10], t[4]), Q8 = sub(t[9], t[3]), Q9 = sub(t[11], t[6]);
    const X Q10 = sub(t[7], t[2]);
    const X Q11 = fs(t[1], half, Q1), Q12 = mulSub(half, Q3, t[12]);
    // cosine side
    const X A1 = add(Q2, Q4), A2 = add(t[5], t[8]), A3 = add(Q5, Q6);
    const X A4 = add(A2, A3), A5 = add(A1, A4), A6 = sub(A1, A4);
    const X A7 = sub(Q7, Q8), A8 = sub(Q9, Q10), A9 = sub(A7, A8);
    const X A10 = sub(Q11, Q12), A11 = fs(A2, half, A3), A12 = sub(A10, A11);
    const X A13 = fa(k1, A9, A12), A14 = fa(k2, A6, A13), A15 = add(A10, A11);
    // k4 is -1/12, so A18 is x0 less a twelfth of the sum of the other inputs. That is the mean of
    // output rows 1 to 12, on which the remaining cosine terms are corrections.
    const X A16 = add(A7, A8), A17 = fa(k3, A15, A16), A18 = fa(k4, A5, x0);
    const X A19 = fa(k5, A17, A18), A20 = fa(k6, A14, A19), A21 = fa(k7, A12, A9);
    // A6, the residue inputs minus the others, has weight sqrt(13)/12 = 0.30046, reached as k6*k2
    // or directly as k12. It is added for residue rows 1, 3, 4 and their mirrors (A20, A30, A31)
    // and subtracted for rows 2, 5, 6 and theirs (A27, A32, A33).
    const X A22 = fa(k8, A16, A15), A23 = fa(k9, A21, A22), A24 = fa(k10, A13, A6);
    const X A25 = fa(k11, A17, A18), A26 = fs(A25, k12, A24), A27 = fa(k5, A23, A26);
    const X A28 = fs(A22, k9, A21), A29 = fa(k12, A24, A25), A30 = fa(k5, A28, A29);
    const X A31 = fs(A29, k5, A28), A32 = fs(A19, k6, A14), A33 = fs(A26, k5, A23);
    // sine side
    const X B1 = sub(Q2, Q4), B2 = sub(t[8], t[5]), B3 = add(Q10, Q9);
    const X B4 = add(B2, B3), B5 = fs(B4, k13, B1), B6 = sub(Q6, Q5);
    const X B7 = add(Q11, Q12), B8 = fs(B7, k14, B6), B9 = add(Q8, Q7);
    const X B10 = fs(B2, half, B3), B11 = fs(B10, k14, B9), B12 = fa(k15, B8, B11);
    const X B13 = fa(k14, B6, B7), B14 = fa(k14, B9, B10), B15 = fa(k16, B13, B14);
    const X B16 = fs(B15, k17, B12), B17 = fa(k18, B5, B16), B18 = fa(k17, B12, B15);
    const X B19 = fs(B8, k15, B11), B20 = fs(B13, k16, B14), B21 = fs(B20, k17, B19);
    const X B22 = fa(k13, B4, B1), B23 = fs(B22, k19, B21), B24 = fa(k20, B18, B23);
    const X B25 = fa(k17, B19, B20), B26 = fs(B5, k19, B16), B27 = fs(B26, k20, B25);
    const X B28 = fa(k20, B25, B26), B29 = fa(k18, B22, B21), B30 = fs(B23, k20, B18);
    // The final scales differ because B17 and B29 already contain a k18 product, and k22 equals
    // k21*k18. The constants therefore have to change together.
    const X s1 = mul(k21, B17), s2 = mul(k22, B24), s3 = mul(k22, B27);
    const X s4 = mul(k22, B28), s5 = mul(k21, B29), s6 = mul(k22, B30);
    t[0] = add(x0, A5);
    // Unlike radices 7 and 11, the differences above keep one sign in both directions; plusI and
    // minusI take kInv and swap the sign instead.
    t[1] = plusI<T, kInv>(A20, s1);
    t[12] = minusI<T, kInv>(A20, s1);
    t[2] = minusI<T, kInv>(A27, s2);
    t[11] = plusI<T, kInv>(A27, s2);
    t[3] = plusI<T, kInv>(A30, s3);
    t[10] = minusI<T, kInv>(A30, s3);
    t[4] = minusI<T, kInv>(A31, s4);
    t[9] = plusI<T, kInv>(A31, s4);
    t[5] = minusI<T, kInv>(A32, s5);
    t[8] = plusI<T, kInv>(A32, s5);
    t[6] = minusI<T, kInv>(A33, s6);
    t[7] = plusI<T, kInv>(A33, s6);
  }
};

// 15 = 3 x 5 by the prime-factor map: five 3-point groups (rows 3g, 3g + 5,
// 3g + 10 mod 15) without their sin(pi/3) products, 5-point steps on the
// sums, half values and differences, the last two merged with J and L.
template <class X>
struct Five {
  // Z is row 0 of the 5-point step. P and N are the cosine parts of rows 1 and 2, shared with rows
  // 4 and 3. E and Ep are the matching sine parts before the factor sin(2*pi/5), with Ep negated.
  X Z, P, N, E, Ep;
};
template <class T, class X>
HWY_INLINE Five<X> fiveSteps(const X* Y) {
  const V<T> quarter = hn::Set(D<T>(), T(0.25)), F = K<T>(0.55901699437494745, 0.559017003f);
  const V<T> H = K<T>(0.61803398874989479, 0.618034005f);
  const X u = add(Y[1], Y[4]), v = sub(Y[1], Y[4]);
  const X up = add(Y[2], Y[3]), vp = sub(Y[2], Y[3]);
  const X sg = add(u, up), dl = sub(u, up);
  Five<X> r;
  r.Z = add(Y[0], sg);
  // cos(2*pi/5) and cos(4*pi/5) are -1/4 + F and -1/4 - F, so one quarter product and one F
  // product yield both cosine parts.
  const X Tt = negMulAdd(quarter, sg, Y[0]);
  r.P = mulAdd(F, dl, Tt);
  r.N = negMulAdd(F, dl, Tt);
  r.E = mulAdd(H, vp, v);
  r.Ep = negMulAdd(H, v, vp);
  return r;
}

template <class T, bool kInv>
struct Butterfly<15, T, kInv> {
  // Input row r is taken as t(r), each 3-point group's rows where the group
  // is formed; the rows of the 5-point step on the sums go out before the
  // other two steps are formed.
  template <class In, class Put>
  static HWY_INLINE void runTo(In t, Put put) {
    using X = decltype(t(0));
    const V<T> half = hn::Set(D<T>(), T(0.5));
    const V<T> S1 = K<T>(0.95105651629515353, 0.951056540f), S3 = K<T>(0.86602540378443860, 0.866025388f);
    // J is S1*S3 and L is S3/S1. Dividing S3 by S1 lets a single S1 product in out scale both
    // terms of f1 to f4.
    const V<T> J = K<T>(0.82363910354633196, 0.823639095f), L = K<T>(0.91059299731002930, 0.910592973f);
    X A[5], B[5], Dg[5];
    for (int g = 0; g < 5; ++g) {
      const X a = t((3 * g) % 15), b = t((3 * g + 5) % 15), c = t((3 * g + 10) % 15);
      const X sg = add(b, c);
      // Only the 3-point part takes its direction here. fiveSteps has no notion of direction, so
      // the 5-point part is reversed by exchanging output rows in the calls below.
      Dg[g] = kInv ? sub(b, c) : sub(c, b);
      A[g] = add(a, sg);
      B[g] = negMulAdd(half, sg, a);
    }
    // pair (e, c*f): e - i*h to row rm, e + i*h to row rp
    auto out = [&](X e, V<T> c, X f, int rm, int rp) HWY_ATTR {
      const X h = mul(c, f);
      put(rm, subI<T>(e, h));
      put(rp, addI<T>(e, h));
    };
    const Five<X> fa = fiveSteps<T>(A);
    put(0, fa.Z);
    // The inverse keeps a row's residue mod 3 and negates its residue mod 5. Row 3 (0 mod 3, 3 mod
    // 5) thus becomes row 12 (0 mod 3, 2 mod 5), and further down row 1 becomes row 4.
    out(fa.N, S1, fa.Ep, kInv ? 12 : 3, kInv ? 3 : 12);
    out(fa.P, S1, fa.E, kInv ? 9 : 6, kInv ? 6 : 9);
    const Five<X> fb = fiveSteps<T>(B), fd = fiveSteps<T>(Dg);
    // Row 1 forward is (fb.P - i*S1*fb.E) + i*S3*(fd.P - i*S1*fd.E). Collecting terms gives fb.P +
    // J*fd.E as e1 and S1*(fb.E - L*fd.P) as the part multiplied by -i.
    const X e1 = mulAdd(J, fd.E, fb.P), f1 = negMulAdd(L, fd.P, fb.E);
    const X e2 = negMulAdd(J, fd.E, fb.P), f2 = mulAdd(L, fd.P, fb.E);
    const X e3 = mulAdd(J, fd.Ep, fb.N), f3 = negMulAdd(L, fd.N, fb.Ep);
    const X e4 = negMulAdd(J, fd.Ep, fb.N), f4 = mulAdd(L, fd.N, fb.Ep);
    out(e1, S1, f1, kInv ? 4 : 1, kInv ? 11 : 14);
    out(e2, S1, f2, kInv ? 14 : 11, kInv ? 1 : 4);
    out(e3, S1, f3, kInv ? 7 : 13, kInv ? 8 : 2);
    out(e4, S1, f4, kInv ? 2 : 8, kInv ? 13 : 7);
    // Rows 5 and 10 are 0 mod 5, so negating that residue leaves them in place and no choice on
    // kInv is needed.
    out(fb.Z, S3, fd.Z, 5, 10);
  }
  template <class X>
  static HWY_INLINE void run(X* t) {
    X y[15];
    runTo([&](int r) HWY_ATTR { return t[r]; }, [&](int r, X v) HWY_ATTR { y[r] = v; });
    for (int r = 0; r < 15; ++r) t[r] = y[r];
  }
};

}  // namespace radix

// Radices 13 and 15 have no OVK_RADIX_SPLIT line, in step with radixRunsSplit, which returns false
// for them. These lines must follow the Butterfly specializations, which have to be declared
// before they are first used.
OVK_RADIX(7)
OVK_RADIX(9)
OVK_RADIX(11)
OVK_RADIX(13)
OVK_RADIX(15)
OVK_RADIX_SPLIT(7)
OVK_RADIX_SPLIT(9)
OVK_RADIX_SPLIT(11)
OVK_RADIX_FIXED(15, 8)
OVK_RADIX_FIXED_HALF(15, 0, 16)
#undef OVK_RADIX_FIXED
#undef OVK_RADIX_FIXED_HALF
#undef OVK_RADIX_FIXED_L
#undef OVK_RADIX
#undef OVK_RADIX_SPLIT
#undef OVK_RADIX_LAYOUT

}  // namespace ovk
