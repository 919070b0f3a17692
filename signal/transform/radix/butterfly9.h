// The radix-9 butterfly of the radix stages, also run by the leaf pass that
// takes the three-column radix-9 record after a first stage of 3 into the
// same pass (the same operations, so the same bits).
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY9_H
#define OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY9_H

#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

// 9 = 3 x 3: 3-point butterflies over the rows three apart, the triple sums
// through a 3-point butterfly (rows 0, 3, 6), the pairs (1, 8), (2, 7) and
// (4, 5) from fused chains whose constants fold in the inner twiddles.
template <class T, bool kInv>
struct Butterfly<9, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const V<T> half = hn::Set(D<T>(), T(0.5));
    const V<T> sig = K<T>(0.86602540378443860, 0.866025388f), zeta = K<T>(0.98480775301220802, 0.984807730f);
    const V<T> twoThirds = K<T>(0.66666666666666663, 0.666666687f);
    const V<T> c1 = K<T>(-0.58625682771454446, -0.586256802f), c2 = K<T>(-0.34729635533386066, -0.347296357f);
    const V<T> c3 = K<T>(-0.90760373454795229, -0.907603741f), c4 = K<T>(-0.93969262078590843, -0.939692616f);
    const V<T> c5 = K<T>(-0.43969262078590837, -0.439692616f), c6 = K<T>(-0.42027662546120614, -0.420276612f);
    const V<T> c7 = K<T>(-0.82635182233306970, -0.826351821f), c8 = K<T>(0.87938524157181674, 0.879385233f);
    const V<T> c9 = K<T>(-0.72668159690567746, -0.726681590f), c10 = K<T>(0.89819757022257374, 0.898197591f);
    const V<T> c11 = K<T>(0.20360485955485241, 0.203604862f), c12 = K<T>(0.96890879587423662, 0.968908787f);
    const V<T> c13 = K<T>(0.67364817766693030, 0.673648179f), c14 = K<T>(-0.15270364466613931, -0.152703643f);
    const V<T> c15 = K<T>(0.85286853195244317, 0.852868557f);
    X U[3], B[3];
    for (int q = 0; q < 3; ++q) {
      const X S = add(t[q + 3], t[q + 6]);
      U[q] = add(t[q], S);
      B[q] = negMulAdd(half, S, t[q]);
    }
    const X D0 = sub(t[6], t[3]), D1 = sub(t[4], t[7]), D2 = sub(t[8], t[5]);
    const X Vs = add(U[1], U[2]), N = sub(U[2], U[1]);
    const X row0 = add(U[0], Vs);
    const X M = negMulAdd(half, Vs, U[0]);
    const X sN = mul(sig, N);
    // pair (2, 7)
    const X A1 = mulAdd(c1, B[1], D2), A2 = mulAdd(c2, A1, D1), A3 = mulAdd(c3, A2, B[2]);
    const X P2 = mulAdd(c4, A3, B[0]);
    const X C1 = mulAdd(c5, D1, B[2]), C2 = mulAdd(c6, C1, D2), C3 = mulAdd(c7, C2, B[1]);
    const X Q2 = mulAdd(c8, D0, C3);
    // shared by (1, 8) and (4, 5)
    const X E1 = mulAdd(c9, D1, B[1]), F1 = mulAdd(c11, B[2], D2);
    const X E2 = mulAdd(c12, B[1], D1), F2 = mulAdd(c14, D2, B[2]);
    const X H1 = mulAdd(c10, E1, F1), H2 = negMulAdd(c10, E1, F1);
    const X J1 = mulAdd(c13, E2, F2), J2 = negMulAdd(c13, E2, F2);
    const X P1 = mulAdd(c15, H1, B[0]), Q1 = negMulAdd(c8, D0, J1);
    const X L = negMulAdd(half, H1, J2), Z = mulAdd(twoThirds, J1, H2);
    const X P4 = mulAdd(c15, L, B[0]), Q4 = mulAdd(c15, Z, D0);
    const X zQ1 = mul(zeta, Q1), zQ2 = mul(zeta, Q2), sQ4 = mul(sig, Q4);
    t[0] = row0;
    t[1] = minusI<T, kInv>(P1, zQ1);
    t[8] = plusI<T, kInv>(P1, zQ1);
    t[2] = minusI<T, kInv>(P2, zQ2);
    t[7] = plusI<T, kInv>(P2, zQ2);
    t[3] = plusI<T, kInv>(M, sN);
    t[6] = minusI<T, kInv>(M, sN);
    t[4] = plusI<T, kInv>(P4, sQ4);
    t[5] = minusI<T, kInv>(P4, sQ4);
  }
};

}  // namespace radix
}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_BUTTERFLY9_H
