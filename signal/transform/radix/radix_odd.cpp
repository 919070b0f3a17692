// Radix stage kernels of radices 7 and 9.
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

// 7 points: pair sums and differences, the cosine parts as chains of three
// fused steps and the sine parts as chains of two, scaled at the end.
template <class T, bool kInv>
struct Butterfly<7, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
    const V<T> K0 = K<T>(0.35689586789220945, 0.356895864f), K1 = K<T>(0.55495813208737121, 0.554958105f);
    const V<T> K2 = K<T>(0.80193773580483829, 0.801937759f), K3 = K<T>(0.97492791218182362, 0.974927902f);
    const V<T> K4 = K<T>(0.69202147163009586, 0.692021489f), K5 = K<T>(0.90096886790241903, 0.900968850f);
    const V<T> p1 = hn::Add(t[1], t[6]), p2 = hn::Add(t[2], t[5]), p3 = hn::Add(t[3], t[4]);
    V<T> q1, q2, q3;
    if constexpr (kInv) {
      q1 = hn::Sub(t[1], t[6]), q2 = hn::Sub(t[2], t[5]), q3 = hn::Sub(t[3], t[4]);
    } else {
      q1 = hn::Sub(t[6], t[1]), q2 = hn::Sub(t[5], t[2]), q3 = hn::Sub(t[4], t[3]);
    }
    const V<T> t0 = t[0];
    const V<T> y0 = hn::Add(hn::Add(hn::Add(p3, p2), p1), t0);
    const V<T> SA = hn::NegMulAdd(K5, hn::NegMulAdd(K4, hn::NegMulAdd(K0, p2, p1), p3), t0);
    const V<T> SB = hn::NegMulAdd(K5, hn::NegMulAdd(K4, hn::NegMulAdd(K0, p1, p3), p2), t0);
    const V<T> SC = hn::NegMulAdd(K5, hn::NegMulAdd(K4, hn::NegMulAdd(K0, p3, p2), p1), t0);
    const V<T> RA = hn::MulAdd(K2, hn::MulAdd(K1, q3, q1), q2);
    const V<T> RB = hn::NegMulAdd(K2, hn::MulAdd(K1, q2, q3), q1);
    const V<T> RC = hn::NegMulAdd(K2, hn::NegMulAdd(K1, q1, q2), q3);
    const V<T> VA = hn::Mul(K3, RA), VB = hn::Mul(K3, RB), VC = hn::Mul(K3, RC);
    t[0] = y0;
    t[1] = addI<T>(SA, VA);
    t[2] = addI<T>(SB, VB);
    t[3] = addI<T>(SC, VC);
    t[4] = subI<T>(SC, VC);
    t[5] = subI<T>(SB, VB);
    t[6] = subI<T>(SA, VA);
  }
};

// 9 = 3 x 3: 3-point butterflies over the rows three apart, the triple sums
// through a 3-point butterfly (rows 0, 3, 6), the pairs (1, 8), (2, 7) and
// (4, 5) from fused chains whose constants fold in the inner twiddles.
template <class T, bool kInv>
struct Butterfly<9, T, kInv> {
  static HWY_INLINE void run(V<T>* t) {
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
    V<T> U[3], B[3];
    for (int q = 0; q < 3; ++q) {
      const V<T> S = hn::Add(t[q + 3], t[q + 6]);
      U[q] = hn::Add(t[q], S);
      B[q] = hn::NegMulAdd(half, S, t[q]);
    }
    const V<T> D0 = hn::Sub(t[6], t[3]), D1 = hn::Sub(t[4], t[7]), D2 = hn::Sub(t[8], t[5]);
    const V<T> Vs = hn::Add(U[1], U[2]), N = hn::Sub(U[2], U[1]);
    const V<T> row0 = hn::Add(U[0], Vs);
    const V<T> M = hn::NegMulAdd(half, Vs, U[0]);
    const V<T> sN = hn::Mul(sig, N);
    // pair (2, 7)
    const V<T> A1 = hn::MulAdd(c1, B[1], D2), A2 = hn::MulAdd(c2, A1, D1), A3 = hn::MulAdd(c3, A2, B[2]);
    const V<T> P2 = hn::MulAdd(c4, A3, B[0]);
    const V<T> C1 = hn::MulAdd(c5, D1, B[2]), C2 = hn::MulAdd(c6, C1, D2), C3 = hn::MulAdd(c7, C2, B[1]);
    const V<T> Q2 = hn::MulAdd(c8, D0, C3);
    // shared by (1, 8) and (4, 5)
    const V<T> E1 = hn::MulAdd(c9, D1, B[1]), F1 = hn::MulAdd(c11, B[2], D2);
    const V<T> E2 = hn::MulAdd(c12, B[1], D1), F2 = hn::MulAdd(c14, D2, B[2]);
    const V<T> H1 = hn::MulAdd(c10, E1, F1), H2 = hn::NegMulAdd(c10, E1, F1);
    const V<T> J1 = hn::MulAdd(c13, E2, F2), J2 = hn::NegMulAdd(c13, E2, F2);
    const V<T> P1 = hn::MulAdd(c15, H1, B[0]), Q1 = hn::NegMulAdd(c8, D0, J1);
    const V<T> L = hn::NegMulAdd(half, H1, J2), Z = hn::MulAdd(twoThirds, J1, H2);
    const V<T> P4 = hn::MulAdd(c15, L, B[0]), Q4 = hn::MulAdd(c15, Z, D0);
    const V<T> zQ1 = hn::Mul(zeta, Q1), zQ2 = hn::Mul(zeta, Q2), sQ4 = hn::Mul(sig, Q4);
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

OVK_RADIX(7)
OVK_RADIX(9)
#undef OVK_RADIX

}  // namespace ovk
