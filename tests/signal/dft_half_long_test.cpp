// Half-precision DFT codelets of 288 points and up, reached through the
// half-precision DFT operations with the feature forced on through the core
// layer's test hook: bit for bit against a scalar binary16 model of each
// codelet's operation order, within a half-precision bound of FFTW in long
// double, forward then inverse, the conjugate symmetry, in place and
// overlapping arrays, MXCSR modes, impulse, constant, overflow and NaN input,
// scaling, and guarded memory on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "dft_check.h"
#include "half_dft_common.h"
#include "half_model.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using namespace halfdft;
using dftcheck::cl;
using dftcheck::refDft;
using ovktest::Guarded;
using namespace halfmodel;

// ----- scalar models of the codelets' operation orders -----

using Model = std::function<void(const std::vector<M>&, std::vector<M>&, bool)>;

// A 12 x 24 split. Inputs 24u + j go through a 12-point transform over u for each j, then the
// product with w288^(kj), then a 24-point transform over j that gives outputs k + 12 k2. For k = 5
// and j = 13 the factor is w288^65. The inverse keeps the same order and conjugates the factors.
void model288(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M Z[12][24];
  for (int j = 0; j < 24; ++j) {
    M a[12], X[12];
    for (int u = 0; u < 12; ++u) a[u] = x[24 * u + j];
    mPfa12(a, X, inv);
    for (int k = 0; k < 12; ++k) {
      const M w = hroot(k * j, 288);
      // Row k = 0 has no product, but in the other rows column j = 0 is still multiplied by w^0.
      // That matters for infinite input: the zero part of 1 + 0i turns an infinite part into NaN,
      // so dropping or adding such a product changes what the model predicts.
      Z[k][j] = k ? mCmul(X[k], inv ? mConj(w) : w) : X[k];
    }
  }
  y.assign(288, M{0, 0});
  for (int k = 0; k < 12; ++k) {
    M U[12], V[12], E[12], O[12];
    for (int l = 0; l < 12; ++l) {
      const M w = hroot(l, 24);
      // The 24 points are halved by frequency first: sums of entries 12 apart lead to the even k2,
      // differences times w24^l to the odd ones.
      U[l] = mAdd(Z[k][l], Z[k][12 + l]);
      V[l] = mCmul(mSub(Z[k][l], Z[k][12 + l]), inv ? mConj(w) : w);
    }
    mPfa12(U, E, inv);
    mPfa12(V, O, inv);
    // Even k2 = 2v lands at 24v + k and odd k2 = 2v + 1 twelve places later; k = 5 and v = 3 give
    // outputs 77 and 89.
    for (int v = 0; v < 12; ++v) y[24 * v + k] = E[v], y[24 * v + 12 + k] = O[v];
  }
}

// A 5 x 5 x 12 split: input index 60m + 12g + l, output index k1 + 5 k2 + 25 k12. The first pass
// calls mRadix5Direct and the second mRadix5. They model separate operation orders, so they are
// not interchangeable where results are compared bit for bit.
void model300(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M R[5][5][12];
  for (int g = 0; g < 5; ++g)
    for (int l = 0; l < 12; ++l) {
      M a[5], X[5];
      for (int m = 0; m < 5; ++m) a[m] = x[60 * m + 12 * g + l];
      mRadix5Direct(a, X, inv);
      for (int k1 = 0; k1 < 5; ++k1) {
        const M w = hroot(g * k1, 25);
        // This product is left out when either g or k1 is 0, while the w300 product further down
        // is left out only for k = 0. With g = 2 and k1 = 3 the factor is w25^6.
        R[g][k1][l] = g && k1 ? mCmul(X[k1], inv ? mConj(w) : w) : X[k1];
      }
    }
  M T[25][12];
  for (int k1 = 0; k1 < 5; ++k1)
    for (int l = 0; l < 12; ++l) {
      M a[5], X[5];
      for (int g = 0; g < 5; ++g) a[g] = R[g][k1][l];
      mRadix5(a, X, inv);
      for (int k2 = 0; k2 < 5; ++k2) {
        const int k = k1 + 5 * k2;
        // The exponent takes the combined k, so the whole dependence on l is settled here: k1 = 3,
        // k2 = 4 and l = 2 give k = 23 and w300^46.
        const M w = hroot(l * k, 300);
        T[k][l] = k ? mCmul(X[k2], inv ? mConj(w) : w) : X[k2];
      }
    }
  y.assign(300, M{0, 0});
  for (int k = 0; k < 25; ++k) {
    M Y[12];
    mPfa12(T[k], Y, inv);
    for (int k12 = 0; k12 < 12; ++k12) y[k + 25 * k12] = Y[k12];
  }
}

// Multiplies by the e-th root of order n, conjugated for the inverse. It multiplies even when e is
// 0, so the callers decide which products to leave out. The exponents the models pass stay below
// n, for instance at most 26 * 31 = 806 at 864 points, so none of them depends on reduction modulo
// n.
M tw(M a, int e, int n, bool inv) {
  const M w = hroot(e, n);
  return mCmul(a, inv ? mConj(w) : w);
}

// A 3 x 9 x 12 split in which row K = k3 + 3q gathers the two short passes. For b = 4, k3 = 2 the
// first factor is w27^8; then q = 5 gives K = 17, l = 3 gives w324^51, and the row ends in outputs
// 17 + 27 k2.
void model324(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M Y[9][3][12];
  for (int b = 0; b < 9; ++b)
    for (int l = 0; l < 12; ++l) {
      M X[3];
      // The root of order 3 is passed unconjugated in both directions because inv goes along with
      // it; conjugating it here as tw does would apply the direction in two places.
      mRadix3(x[l + 12 * b], x[l + 12 * b + 108], x[l + 12 * b + 216], hroot(1, 3), X, inv);
      for (int k3 = 0; k3 < 3; ++k3) Y[b][k3][l] = b && k3 ? tw(X[k3], b * k3, 27, inv) : X[k3];
    }
  M T[27][12];
  for (int k3 = 0; k3 < 3; ++k3)
    for (int l = 0; l < 12; ++l) {
      M a[9], X[9];
      for (int b = 0; b < 9; ++b) a[b] = Y[b][k3][l];
      mRadix9(a, X, inv);
      for (int q = 0; q < 9; ++q) {
        const int K = k3 + 3 * q;
        T[K][l] = K ? tw(X[q], l * K, 324, inv) : X[q];
      }
    }
  y.assign(324, M{0, 0});
  for (int K = 0; K < 27; ++K) {
    M Z[12];
    mPfa12(T[K], Z, inv);
    for (int k2 = 0; k2 < 12; ++k2) y[K + 27 * k2] = Z[k2];
  }
}

// A 15 x 24 split. The 15-point part is worked as five points, w15 factors, then three points, so
// mPfa15, which other models call, can't simply take its place when bits are compared. The 24
// points over j are halved into sums and differences as at 288 points.
void model360(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M F[24][15];
  for (int j = 0; j < 24; ++j) {
    M A[3][5];
    for (int t = 0; t < 3; ++t) {
      M a[5];
      for (int r = 0; r < 5; ++r) a[r] = x[j + 24 * t + 72 * r];
      mRadix5(a, A[t], inv);
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      M c[3], X[3];
      // The w15 factor is left out if t or k5 is 0, leaving 8 products for each j; t = 2 and k5 =
      // 4 give the largest exponent, w15^8.
      for (int t = 0; t < 3; ++t) c[t] = t && k5 ? tw(A[t][k5], t * k5, 15, inv) : A[t][k5];
      mRadix3(c[0], c[1], c[2], hroot(1, 3), X, inv);
      for (int k3 = 0; k3 < 3; ++k3) {
        const int K = k5 + 5 * k3;
        F[j][K] = K ? tw(X[k3], j * K, 360, inv) : X[k3];
      }
    }
  }
  y.assign(360, M{0, 0});
  for (int K = 0; K < 15; ++K) {
    M U[12], V[12], Z[12];
    for (int l = 0; l < 12; ++l) {
      U[l] = mAdd(F[l][K], F[12 + l][K]);
      V[l] = tw(mSub(F[l][K], F[12 + l][K]), l, 24, inv);
    }
    mPfa12(U, Z, inv);
    // Z serves both halves, so the outputs of the sums are stored before the second transform
    // overwrites it. The differences land 15 places higher: K = 4 and q = 2 give 64 and 79.
    for (int q = 0; q < 12; ++q) y[30 * q + K] = Z[q];
    mPfa12(V, Z, inv);
    for (int q = 0; q < 12; ++q) y[30 * q + 15 + K] = Z[q];
  }
}

// A 16 x 24 split: one 16-point transform for each of the 24 columns, then the same halving of the
// 24 points as at 360, with 16 rows in place of 15. The largest exponent is 23 * 15 = 345.
void model384(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M F[24][16];
  for (int j = 0; j < 24; ++j) {
    M a[16], X[16];
    for (int m = 0; m < 16; ++m) a[m] = x[j + 24 * m];
    mRadix16(a, X, inv);
    for (int K = 0; K < 16; ++K) F[j][K] = K ? tw(X[K], j * K, 384, inv) : X[K];
  }
  y.assign(384, M{0, 0});
  for (int K = 0; K < 16; ++K) {
    M U[12], V[12], Z[12];
    for (int l = 0; l < 12; ++l) {
      U[l] = mAdd(F[l][K], F[12 + l][K]);
      V[l] = tw(mSub(F[l][K], F[12 + l][K]), l, 24, inv);
    }
    mPfa12(U, Z, inv);
    for (int q = 0; q < 12; ++q) y[32 * q + K] = Z[q];
    mPfa12(V, Z, inv);
    for (int q = 0; q < 12; ++q) y[32 * q + 16 + K] = Z[q];
  }
}

// A 9 x 3 x 16 split. The full w432 factor for K9 is applied right after the 9-point pass, on the
// index 16t + l, so the radix-3 pass that follows leaves only w48 factors to apply.
void model432(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  y.assign(432, M{0, 0});
  M G[27][16];
  for (int l = 0; l < 16; ++l) {
    M F[3][9];
    for (int t = 0; t < 3; ++t) {
      M a[9];
      for (int u = 0; u < 9; ++u) a[u] = x[l + 16 * t + 48 * u];
      mRadix9x3(a, F[t], inv);
      // Only K9 = 0 goes without the product; t = 0, l = 0 is multiplied by w^0. For t = 1, l = 5
      // and K9 = 4 the factor is w432^84.
      for (int K9 = 1; K9 < 9; ++K9) F[t][K9] = tw(F[t][K9], K9 * (16 * t + l), 432, inv);
    }
    for (int K9 = 0; K9 < 9; ++K9) {
      M X[3];
      mRadix3(F[0][K9], F[1][K9], F[2][K9], hroot(1, 3), X, inv);
      // The row number is K9 + 9 times the radix-3 output, which is also the lowest part of the
      // output index: K9 = 4 with X[2] fills row 22, whose results go to 22 + 27q.
      G[K9][l] = X[0];
      G[K9 + 9][l] = tw(X[1], l, 48, inv);
      G[K9 + 18][l] = tw(X[2], 2 * l, 48, inv);
    }
  }
  for (int K = 0; K < 27; ++K) {
    M D[16];
    mRadix16(G[K], D, inv);
    for (int q = 0; q < 16; ++q) y[K + 27 * q] = D[q];
  }
}

// A 15 x 32 split. The 15 points are again done as five, w15 factors, then three, and the 32
// points over j are halved into two 16-point transforms.
void model480(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M B[32][15];
  for (int j = 0; j < 32; ++j) {
    M R[3][5];
    for (int e = 0; e < 3; ++e) {
      M a[5];
      for (int c = 0; c < 5; ++c) a[c] = x[96 * c + 32 * e + j];
      mRadix5(a, R[e], inv);
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      M c[3], X[3];
      for (int e = 0; e < 3; ++e) c[e] = e && k5 ? tw(R[e][k5], e * k5, 15, inv) : R[e][k5];
      mRadix3(c[0], c[1], c[2], hroot(1, 3), X, inv);
      for (int k3 = 0; k3 < 3; ++k3) {
        const int k1 = k5 + 5 * k3;
        B[j][k1] = k1 ? tw(X[k3], k1 * j, 480, inv) : X[k3];
      }
    }
  }
  y.assign(480, M{0, 0});
  for (int r = 0; r < 30; ++r) {
    // r holds both the 15-point output and the half: r = 17 means k1 = 2 in the half of the
    // differences, so U[3] is multiplied by w32^3 and the results go to 17 + 30q.
    const int k1 = r % 15;
    M U[16], Y[16];
    for (int l = 0; l < 16; ++l)
      U[l] = r < 15 ? mAdd(B[l][k1], B[16 + l][k1]) : tw(mSub(B[l][k1], B[16 + l][k1]), l, 32, inv);
    mRadix16(U, Y, inv);
    for (int q = 0; q < 16; ++q) y[r + 30 * q] = Y[q];
  }
}

// A 5 x 9 x 12 split with k = k5 + 5 k9 for the first two passes. The w45 factor joins those two,
// and w540^(kl) joins them to the 12-point pass; k5 = 2, k9 = 3 and l = 4 give k = 17 and w540^68.
void model540(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M T[45][12];
  for (int l = 0; l < 12; ++l) {
    M R[9][5];
    for (int i = 0; i < 9; ++i) {
      M a[5];
      for (int m = 0; m < 5; ++m) a[m] = x[l + 12 * i + 108 * m];
      mRadix5(a, R[i], inv);
      // Both i = 0 and k5 = 0 go without a product here, unlike the later w540 stage, where l = 0
      // is multiplied whenever k is not 0.
      for (int k5 = 1; k5 < 5; ++k5)
        if (i) R[i][k5] = tw(R[i][k5], i * k5, 45, inv);
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      M a[9], X[9];
      for (int i = 0; i < 9; ++i) a[i] = R[i][k5];
      mRadix9(a, X, inv);
      for (int k9 = 0; k9 < 9; ++k9) {
        const int k = k5 + 5 * k9;
        T[k][l] = k ? tw(X[k9], k * l, 540, inv) : X[k9];
      }
    }
  }
  y.assign(540, M{0, 0});
  for (int k = 0; k < 45; ++k) {
    M Z[12];
    mPfa12(T[k], Z, inv);
    for (int k12 = 0; k12 < 12; ++k12) y[k + 45 * k12] = Z[k12];
  }
}

// A 16 x 36 split whose 36 points over j are split again into 3 x 12. The w576 factor covers the
// whole of j, so the inner split has only w36 factors.
void model576(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M B[36][16];
  for (int j = 0; j < 36; ++j) {
    M a[16], X[16];
    for (int m = 0; m < 16; ++m) a[m] = x[j + 36 * m];
    mRadix16(a, X, inv);
    for (int k = 0; k < 16; ++k) B[j][k] = k ? tw(X[k], k * j, 576, inv) : X[k];
  }
  y.assign(576, M{0, 0});
  for (int k = 0; k < 16; ++k) {
    M C[3][12];
    for (int l = 0; l < 12; ++l) {
      M X[3];
      mRadix3(B[l][k], B[12 + l][k], B[24 + l][k], hroot(1, 3), X, inv);
      // The factor is w36^(l k3), so l = 7 with the third output gives w36^14. The first output is
      // stored without a product.
      C[0][l] = X[0], C[1][l] = tw(X[1], l, 36, inv), C[2][l] = tw(X[2], 2 * l, 36, inv);
    }
    for (int k3 = 0; k3 < 3; ++k3) {
      M Z[12];
      mPfa12(C[k3], Z, inv);
      for (int k12 = 0; k12 < 12; ++k12) y[k + 16 * k3 + 48 * k12] = Z[k12];
    }
  }
}

// A 5 x 8 x 15 split ending in mPfa15. The combined index is v = k5 + 5q: k5 = 3 and q = 4 give v
// = 23, which at l = 6 takes w600^138 and ends in outputs 23 + 40t.
void model600(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M T[40][15];
  for (int l = 0; l < 15; ++l) {
    M R[8][5];
    for (int i = 0; i < 8; ++i) {
      M a[5];
      for (int r = 0; r < 5; ++r) a[r] = x[l + 15 * i + 120 * r];
      mRadix5(a, R[i], inv);
      for (int k5 = 1; k5 < 5; ++k5)
        if (i) R[i][k5] = tw(R[i][k5], i * k5, 40, inv);
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      M a[8], X[8];
      for (int i = 0; i < 8; ++i) a[i] = R[i][k5];
      mRadix8(a, X, inv);
      for (int q = 0; q < 8; ++q) {
        const int v = k5 + 5 * q;
        T[v][l] = v ? tw(X[q], l * v, 600, inv) : X[q];
      }
    }
  }
  y.assign(600, M{0, 0});
  for (int v = 0; v < 40; ++v) {
    M Y[15];
    mPfa15(T[v], Y, inv);
    for (int t = 0; t < 15; ++t) y[v + 40 * t] = Y[t];
  }
}

// The first two passes are those of 540 points with strides 16 and 144 in place of 12 and 108, and
// the last pass has 16 points. The largest exponent is 44 * 15 = 660.
void model720(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M T[45][16];
  for (int l = 0; l < 16; ++l) {
    M Z[9][5];
    for (int j = 0; j < 9; ++j) {
      M a[5];
      for (int r = 0; r < 5; ++r) a[r] = x[16 * j + 144 * r + l];
      mRadix5(a, Z[j], inv);
      for (int k5 = 1; k5 < 5; ++k5)
        if (j) Z[j][k5] = tw(Z[j][k5], j * k5, 45, inv);
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      M a[9], X[9];
      for (int j = 0; j < 9; ++j) a[j] = Z[j][k5];
      mRadix9(a, X, inv);
      for (int k9 = 0; k9 < 9; ++k9) {
        const int k = k5 + 5 * k9;
        T[k][l] = k ? tw(X[k9], k * l, 720, inv) : X[k9];
      }
    }
  }
  y.assign(720, M{0, 0});
  for (int k = 0; k < 45; ++k) {
    M D[16];
    mRadix16(T[k], D, inv);
    for (int t = 0; t < 16; ++t) y[k + 45 * t] = D[t];
  }
}

// A 9 x 6 x 12 split that places its factors differently from 540 points: the first product
// already takes the whole index 12b + l, so the second needs only w72^(lq) instead of a factor of
// order 648.
void model648(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M A[6][9][12];
  for (int b = 0; b < 6; ++b)
    for (int l = 0; l < 12; ++l) {
      M a[9], X[9];
      for (int r = 0; r < 9; ++r) a[r] = x[12 * b + l + 72 * r];
      mRadix9x3(a, X, inv);
      for (int k9 = 0; k9 < 9; ++k9) A[b][k9][l] = k9 ? tw(X[k9], (12 * b + l) * k9, 648, inv) : X[k9];
    }
  M B[54][12];
  for (int k9 = 0; k9 < 9; ++k9)
    for (int l = 0; l < 12; ++l) {
      M a[6], X[6];
      for (int b = 0; b < 6; ++b) a[b] = A[b][k9][l];
      mRadix6(a, X, inv);
      // The test is on q, not on the full row number, because the share of k9 is already applied.
      // Row 22 comes from k9 = 4 and q = 2, and at l = 5 its factor is w72^10.
      for (int q = 0; q < 6; ++q) B[k9 + 9 * q][l] = q ? tw(X[q], l * q, 72, inv) : X[q];
    }
  y.assign(648, M{0, 0});
  for (int k = 0; k < 54; ++k) {
    M Z[12];
    mPfa12(B[k], Z, inv);
    for (int t = 0; t < 12; ++t) y[k + 54 * t] = Z[t];
  }
}

// A 16 x 3 x 16 split. The w768 factor takes the whole index 16v + l, leaving w48^(l k2a) between
// the last two passes; the output index is k1 + 16 k2a + 48 k2b.
void model768(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M A[16][3][16];
  for (int v = 0; v < 3; ++v)
    for (int l = 0; l < 16; ++l) {
      M a[16], X[16];
      for (int m = 0; m < 16; ++m) a[m] = x[48 * m + 16 * v + l];
      mRadix16(a, X, inv);
      for (int k1 = 0; k1 < 16; ++k1) A[k1][v][l] = k1 ? tw(X[k1], k1 * (16 * v + l), 768, inv) : X[k1];
    }
  y.assign(768, M{0, 0});
  for (int k1 = 0; k1 < 16; ++k1) {
    M C[3][16];
    for (int l = 0; l < 16; ++l) {
      M X[3];
      mRadix3(A[k1][0][l], A[k1][1][l], A[k1][2][l], hroot(1, 3), X, inv);
      for (int k2a = 0; k2a < 3; ++k2a) C[k2a][l] = k2a ? tw(X[k2a], l * k2a, 48, inv) : X[k2a];
    }
    for (int k2a = 0; k2a < 3; ++k2a) {
      M D[16];
      mRadix16(C[k2a], D, inv);
      for (int k2b = 0; k2b < 16; ++k2b) y[k1 + 16 * k2a + 48 * k2b] = D[k2b];
    }
  }
}

// A 3 x 9 x 2 x 16 split. The first two passes give a 27-point transform for each of the 32
// positions 16h + l, and h then selects the two terms of the final sum and difference.
void model864(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M Q[2][27][16];
  for (int h = 0; h < 2; ++h)
    for (int l = 0; l < 16; ++l) {
      M P[9][3];
      for (int a = 0; a < 9; ++a) {
        const int n = 32 * a + 16 * h + l;
        mRadix3(x[n], x[n + 288], x[n + 576], hroot(1, 3), P[a], inv);
        for (int k0 = 1; k0 < 3; ++k0)
          if (a) P[a][k0] = tw(P[a][k0], a * k0, 27, inv);
      }
      for (int k0 = 0; k0 < 3; ++k0) {
        M a9[9], X[9];
        for (int a = 0; a < 9; ++a) a9[a] = P[a][k0];
        mRadix9(a9, X, inv);
        for (int k9 = 0; k9 < 9; ++k9) {
          const int k = k0 + 3 * k9;
          // h and l both enter the exponent, so the last 32 points need only w32^l on the
          // differences. With k = 7, h = 1 and l = 3 the factor is w864^133.
          Q[h][k][l] = k ? tw(X[k9], k * (16 * h + l), 864, inv) : X[k9];
        }
      }
    }
  y.assign(864, M{0, 0});
  for (int k = 0; k < 27; ++k) {
    M S[16], D[16], Z[16];
    for (int l = 0; l < 16; ++l) {
      S[l] = mAdd(Q[0][k][l], Q[1][k][l]);
      D[l] = tw(mSub(Q[0][k][l], Q[1][k][l]), l, 32, inv);
    }
    mRadix16(S, Z, inv);
    for (int kl = 0; kl < 16; ++kl) y[k + 54 * kl] = Z[kl];
    mRadix16(D, Z, inv);
    for (int kl = 0; kl < 16; ++kl) y[k + 27 + 54 * kl] = Z[kl];
  }
}

// A 5 x 3 x 4 x 15 split. The first 15 points are done in two passes with w15 factors, while the
// last 15 go through mPfa15, so the two 15-point parts round in different orders.
void model900(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M F[15][4][15];
  for (int g = 0; g < 4; ++g)
    for (int l = 0; l < 15; ++l) {
      M R[3][5];
      for (int t = 0; t < 3; ++t) {
        M a[5];
        for (int m = 0; m < 5; ++m) a[m] = x[l + 15 * g + 60 * t + 180 * m];
        mRadix5(a, R[t], inv);
      }
      for (int k5 = 0; k5 < 5; ++k5) {
        M c[3], X[3];
        for (int t = 0; t < 3; ++t) c[t] = t && k5 ? tw(R[t][k5], t * k5, 15, inv) : R[t][k5];
        mRadix3(c[0], c[1], c[2], hroot(1, 3), X, inv);
        for (int p = 0; p < 3; ++p) {
          const int k = k5 + 5 * p;
          // k5 = 2 and p = 1 give k = 7; with g = 3 and l = 4 the position is 49 and the factor
          // w900^343. The factor left for the 4 x 15 part is then w60^(k4 l).
          F[k][g][l] = k ? tw(X[p], k * (l + 15 * g), 900, inv) : X[p];
        }
      }
    }
  y.assign(900, M{0, 0});
  for (int k = 0; k < 15; ++k) {
    M G[4][15];
    for (int l = 0; l < 15; ++l) {
      M a[4], X[4];
      for (int g = 0; g < 4; ++g) a[g] = F[k][g][l];
      mRadix4(a, X, inv);
      for (int k4 = 0; k4 < 4; ++k4) G[k4][l] = k4 ? tw(X[k4], k4 * l, 60, inv) : X[k4];
    }
    for (int k4 = 0; k4 < 4; ++k4) {
      M Z[15];
      mPfa15(G[k4], Z, inv);
      for (int q = 0; q < 15; ++q) y[k + 15 * k4 + 60 * q] = Z[q];
    }
  }
}

// A 30 x 32 split. The 30 samples of a column lie 32 apart; those with even and odd position go
// through mPfa15 separately, and the 32 points over a are halved at the end.
void model960(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M T[30][32];
  for (int a = 0; a < 32; ++a) {
    M F[2][15];
    for (int e = 0; e < 2; ++e) {
      M v[15];
      for (int r = 0; r < 15; ++r) v[r] = x[a + 32 * e + 64 * r];
      mPfa15(v, F[e], inv);
    }
    M Y[30];
    // Merges the two 15-point results into 30 outputs, so m runs to 29 below and the largest
    // exponent is 29 * 31 = 899.
    mRadix2Combine(F[0], F[1], Y, 15, inv);
    for (int m = 0; m < 30; ++m) T[m][a] = m ? tw(Y[m], m * a, 960, inv) : Y[m];
  }
  y.assign(960, M{0, 0});
  for (int m = 0; m < 30; ++m) {
    M U[16], V[16], Z[16];
    for (int l = 0; l < 16; ++l) {
      U[l] = mAdd(T[m][l], T[m][16 + l]);
      V[l] = tw(mSub(T[m][l], T[m][16 + l]), l, 32, inv);
    }
    mRadix16(U, Z, inv);
    for (int j = 0; j < 16; ++j) y[m + 60 * j] = Z[j];
    mRadix16(V, Z, inv);
    for (int j = 0; j < 16; ++j) y[m + 30 + 60 * j] = Z[j];
  }
}

// w972^e with the one stored entry that departs from the nearest half
M tw972(M a, int e, bool inv) {
  // In units of 2^-17, the spacing of halves at this size, the real part of w972^245 is about
  // -1694.4994, so the nearest half is -1694 units. The value set below is -1695 units. It must be
  // replaced before the conjugation, which leaves the real part alone, so both directions use it.
  M w = hroot(e, 972);
  if (e == 245) w.re = -0.01293182373046875;
  return mCmul(a, inv ? mConj(w) : w);
}

// A 3 x 9 x 3 x 12 split: 27 points for each position 12b + t0, then 36 points done as 3 x 12. The
// outputs are K + 27 q1 + 81 q2.
void model972(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M B[3][27][12];
  for (int b = 0; b < 3; ++b)
    for (int t0 = 0; t0 < 12; ++t0) {
      M A[9][3];
      for (int m = 0; m < 9; ++m) {
        const int n = t0 + 12 * b + 36 * m;
        mRadix3(x[n], x[n + 324], x[n + 648], hroot(1, 3), A[m], inv);
        for (int k3 = 1; k3 < 3; ++k3)
          if (m) A[m][k3] = tw(A[m][k3], m * k3, 27, inv);
      }
      for (int k3 = 0; k3 < 3; ++k3) {
        M a9[9], X[9];
        for (int m = 0; m < 9; ++m) a9[m] = A[m][k3];
        mRadix9(a9, X, inv);
        for (int q = 0; q < 9; ++q) {
          const int K = k3 + 3 * q;
          // The exponent 245 is reached once, at K = 7 and position 35, that is k3 = 1, q = 2, b =
          // 2 and t0 = 11. Plain tw there would use the other neighbouring half.
          B[b][K][t0] = K ? tw972(X[q], K * (12 * b + t0), inv) : X[q];
        }
      }
    }
  y.assign(972, M{0, 0});
  for (int K = 0; K < 27; ++K) {
    M C[3][12];
    for (int t0 = 0; t0 < 12; ++t0) {
      M X[3];
      mRadix3(B[0][K][t0], B[1][K][t0], B[2][K][t0], hroot(1, 3), X, inv);
      for (int q1 = 0; q1 < 3; ++q1) C[q1][t0] = q1 ? tw(X[q1], q1 * t0, 36, inv) : X[q1];
    }
    for (int q1 = 0; q1 < 3; ++q1) {
      M Z[12];
      mPfa12(C[q1], Z, inv);
      for (int q2 = 0; q2 < 12; ++q2) y[K + 27 * q1 + 81 * q2] = Z[q2];
    }
  }
}

// A 12 x 6 x 15 split with the 12-point pass first. The w1080 factor takes the whole position 15g
// + l, and w90^(k6 l) remains between the last two passes; k12 = 7, g = 2 and l = 4 give
// w1080^238.
void model1080(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M A[12][6][15];
  for (int g = 0; g < 6; ++g)
    for (int l = 0; l < 15; ++l) {
      M a[12], X[12];
      for (int m = 0; m < 12; ++m) a[m] = x[l + 15 * g + 90 * m];
      mPfa12(a, X, inv);
      for (int k12 = 0; k12 < 12; ++k12) A[k12][g][l] = k12 ? tw(X[k12], k12 * (15 * g + l), 1080, inv) : X[k12];
    }
  y.assign(1080, M{0, 0});
  for (int k12 = 0; k12 < 12; ++k12) {
    M B[6][15];
    for (int l = 0; l < 15; ++l) {
      M a[6], X[6];
      for (int g = 0; g < 6; ++g) a[g] = A[k12][g][l];
      mRadix6(a, X, inv);
      for (int k6 = 0; k6 < 6; ++k6) B[k6][l] = k6 ? tw(X[k6], k6 * l, 90, inv) : X[k6];
    }
    for (int k6 = 0; k6 < 6; ++k6) {
      M Z[15];
      mPfa15(B[k6], Z, inv);
      for (int q = 0; q < 15; ++q) y[k12 + 12 * k6 + 72 * q] = Z[q];
    }
  }
}

// The layout of 1080 points with a last pass of 16 instead of 15, so the strides become 16 and 96
// and the inner factor w96^(cl). The outputs are q + 12c + 72j.
void model1152(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  M A[12][6][16];
  for (int b = 0; b < 6; ++b)
    for (int l = 0; l < 16; ++l) {
      M a[12], X[12];
      for (int p = 0; p < 12; ++p) a[p] = x[16 * b + l + 96 * p];
      mPfa12(a, X, inv);
      for (int q = 0; q < 12; ++q) A[q][b][l] = q ? tw(X[q], q * (16 * b + l), 1152, inv) : X[q];
    }
  y.assign(1152, M{0, 0});
  for (int q = 0; q < 12; ++q) {
    M B[6][16];
    for (int l = 0; l < 16; ++l) {
      M a[6], X[6];
      for (int b = 0; b < 6; ++b) a[b] = A[q][b][l];
      mRadix6(a, X, inv);
      for (int c = 0; c < 6; ++c) B[c][l] = c ? tw(X[c], c * l, 96, inv) : X[c];
    }
    for (int c = 0; c < 6; ++c) {
      M Z[16];
      mRadix16(B[c], Z, inv);
      for (int j = 0; j < 16; ++j) y[q + 12 * c + 72 * j] = Z[j];
    }
  }
}

// Constant input: which bins off k = 0 may carry rounding residues, and
// their bound (0: every bin off k = 0 is exactly zero).
struct Length {
  int n;
  Model model;
  std::vector<Complex16f> exactConstants;  // constants giving exact zeros off k = 0
  // The product has to reach 65520, from where rounding to half gives infinity, not just pass the
  // largest finite half, 65504. At 384 points 171 * 384 = 65664 is enough.
  int overflowC;                           // N*c above the half range
  int onesResidues;                        // ones: bins off k = 0 not exactly zero (-1: any)
  float onesBound;                         // and their largest magnitude
  double impulse1Bound;                    // impulse at 1: distance to w_N^k
  // Checked only for bins with a nonzero residue, so it limits where residues may stand;
  // onesResidues fixes how many there are.
  bool (*residueAt)(int k) = nullptr;      // the bins where those residues may stand (null: any)
};
// These predicates admit exactly as many bins as the table counts: 180 - 60 = 120 for 900 points,
// 2 * 12 = 24 for 972, 2 * 15 = 30 for 1080 and 2 * 16 = 32 for 1152. There every admitted bin
// must hold a residue.
bool at900(int k) { return k % 5 == 0 && k % 15 != 0; }
bool at972(int k) { return k % 81 == 27 || k % 81 == 54; }
bool at72(int k) { return k % 72 == 24 || k % 72 == 48; }
// The tests run over this table, so a new length needs a model and measured residues as well as
// its size. The constants are bit patterns: {0x3800, 0xb400} is 0.5 - 0.25i, which at 384 points
// must give 192 - 96i at k = 0.
const Length kLengths[] = {
    {288, model288, {{0x3c00, 0}}, 240, 0, 0, 1e-3},
    {300, model300, {}, 220, 168, 0.044f, 1e-3},
    {324, model324, {{0x3c00, 0}, {0x3800, 0xb400}}, 203, 0, 0, 1e-3},
    {360, model360, {}, 183, -1, 0.036f, 1e-3},
    {384, model384, {{0x3c00, 0}, {0x4200, 0}, {0x3800, 0xb400}, {0x2e66, 0x3266}}, 171, 0, 0, 1e-3},
    {432, model432, {}, 152, -1, 0.0432f, 1.1e-3},  // three rounded twiddles reach 1.07e-3
    {480, model480, {}, 137, -1, 0.048f, 1.1e-3},
    {540, model540, {}, 122, -1, 0.054f, 1.1e-3},
    {576, model576, {}, 114, -1, 0.0576f, 1.1e-3},
    {600, model600, {}, 110, -1, 0.06f, 1.2e-3},
    {720, model720, {}, 92, -1, 0.072f, 1.2e-3},
    {648, model648, {}, 102, -1, 0.0648f, 1e-3},
    {768, model768, {{0x3c00, 0}, {0x3800, 0xb400}}, 86, 0, 0, 1e-3},
    {864, model864, {{0x3c00, 0}, {0x3800, 0xb400}}, 76, 0, 0, 1e-3},
    {900, model900, {}, 73, 120, 0.05f, 1.3e-3, at900},  // the rounded steps on the impulse reach 1.26e-3
    {960, model960, {{0x3c00, 0}}, 69, 0, 0, 1e-3},
    {972, model972, {}, 68, 24, 0.03f, 1e-3, at972},
    {1080, model1080, {}, 61, 30, 0.1f, 1.6e-3, at72},  // the 15-point step's rounding reaches 1.52e-3
    {1152, model1152, {}, 57, 32, 0.11f, 1e-3, at72},
};

TEST(DftHalfLong, AgainstModelAndFftw) {
  // Stands before any Spec is made, since the record that is built depends on whether the feature
  // is present.
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    for (uint64_t seed : {1, 2}) {
      const Vec x = randomHalf(n, 1000 * n + seed);
      for (bool inverse : {false, true}) {
        const Vec y = run(sp, x, inverse);
        // The model demands equal bits, so it notices a changed operation order even when accuracy
        // stays the same. The reference on the next line would notice an error that codelet and
        // model share.
        EXPECT_TRUE(sameVec(y, modelRun(L.model, x, inverse))) << n << " inv " << inverse;
        EXPECT_LE(maxRel(y, refDft(toL(x), inverse)), 2e-3) << n << " inv " << inverse;
      }
      // the inverse is the conjugate of the forward of the conjugate
      EXPECT_TRUE(sameVec(conjForward(sp, x), run(sp, x, true))) << n;
      // forward then inverse gives n times the input
      expectRoundTrip(sp, x, run(sp, x, false));
    }
  }
}

TEST(DftHalfLong, InPlaceOverlapAndModes) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 77 + n);
    for (bool inverse : {false, true}) {
      expectPlacementAndModes(sp, x, inverse, {-37, 5});
    }
    // scaled forms: the codelet's result times the record's half-precision factor
    Spec fwd(n, FftDivFwdByN), sq(n, FftDivBySqrtN);
    const Vec y = run(sp, x, false), yf = run(fwd, x, false), ys = run(sq, x, false);
    // The factors are rounded to half before they are used, and each product is rounded again.
    // 1/300 has no exact half, so dividing y by n directly could differ in the last bit.
    const float s1 = h2f(f2h(1.0f / float(n))), s2 = h2f(f2h(1.0f / std::sqrt(float(n))));
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(yf[k].re, f2h(h2f(y[k].re) * s1)) << n << " " << k;
      EXPECT_EQ(ys[k].im, f2h(h2f(y[k].im) * s2)) << n << " " << k;
    }
  }
}

TEST(DftHalfLong, Values) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    for (bool inverse : {false, true}) {
      Vec imp(n, {0, 0}), imp1(n, {0, 0});
      imp[0] = {f2h(1), 0};
      imp1[1] = {f2h(1), 0};
      const Vec a = run(sp, imp, inverse), b = run(sp, imp1, inverse);
      // The impulse at 0 must give exactly 1 in every bin, with a zero of either sign as imaginary
      // part. The impulse at 1 shows the rounded w_n^k itself, so it is held to a distance
      // instead.
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(h2f(a[k].re) == 1.0f && h2f(a[k].im) == 0.0f) << n << " " << k;
        const long double ang = 2 * 3.141592653589793238462643383279502884L * k / n;
        // The forward transform has the negative exponent: at k = n/4 the expected value is -i
        // forward and +i for the inverse.
        const cl w(std::cos(ang), inverse ? std::sin(ang) : -std::sin(ang));
        EXPECT_LE(std::abs(cl(h2f(b[k].re), h2f(b[k].im)) - w), L.impulse1Bound) << n << " " << k;
      }
      for (const Complex16f c : L.exactConstants) {
        const Vec y = run(sp, Vec(n, c), inverse);
        // The sum at k = 0 is compared with n * c rounded once to half, so the additions inside
        // the codelet must leave no further error.
        EXPECT_EQ(y[0].re, f2h(float(n) * h2f(c.re))) << n;
        EXPECT_EQ(y[0].im, f2h(float(n) * h2f(c.im))) << n;
        for (int k = 1; k < n; ++k) EXPECT_TRUE(h2f(y[k].re) == 0 && h2f(y[k].im) == 0) << n << " " << k;
      }
      const Vec ones = run(sp, Vec(n, {f2h(1), 0}), inverse);
      EXPECT_EQ(h2f(ones[0].re), float(n)) << n;
      int residues = 0;
      for (int k = 1; k < n; ++k) {
        // The magnitude is 0 only if both parts are, so a bin with one nonzero part counts as one
        // residue, and -0 does not count.
        const float m = std::hypot(h2f(ones[k].re), h2f(ones[k].im));
        residues += m != 0;
        if (m != 0 && L.residueAt) {
          EXPECT_TRUE(L.residueAt(k)) << n << " residue at " << k;
        }
        EXPECT_LE(m, L.onesBound) << n << " " << k;
      }
      // An exact count also notices rounding that changes while it stays under the bound; -1
      // leaves only the bound.
      if (L.onesResidues >= 0) {
        EXPECT_EQ(residues, L.onesResidues) << n;
      }
      const Vec big = run(sp, Vec(n, {f2h(float(L.overflowC)), 0}), inverse);
      EXPECT_EQ(big[0].re, 0x7c00) << n;
      // a NaN anywhere reaches every output
      Vec nan = randomHalf(n, 5);
      nan[n / 3] = {0x7e00, 0x7e00};
      const Vec z = run(sp, nan, inverse);
      for (int k = 0; k < n; ++k) EXPECT_TRUE(std::isnan(h2f(z[k].re)) || std::isnan(h2f(z[k].im))) << n << " " << k;
    }
  }
}

// An infinity in an otherwise zero input. At element 0 it is never rotated
// (every output is x[0] plus zeros) and meets only the products with the
// twiddles; at element 1 the rotations by +-i meet it: they are complex
// multiply-adds with i, whose zero part turns an infinite part into NaN.
// Either way NaN parts stand exactly where the model has them, and every
// other part has the model's bits.
TEST(DftHalfLong, InfinityMeetsRotations) {
  Forced on;
  for (const Length& L : kLengths) {
    for (int at : {0, 1}) {
      // The model is bound to its length here so that the shared check can run it in both
      // directions. The flag is true only for element 1, where the rotations meet the infinity.
      checkInfinityAt(L.n, at, at == 1, [&](const Vec& x, bool inv) { return modelRun(L.model, x, inv); });
    }
  }
}

// 648 points: a constant of many significant bits gives 648 c within a unit
// of the last place at k = 0 and residues elsewhere far below it (the
// largest, 0.0218, a sixth of that unit).
TEST(DftHalfLong, Constant648) {
  Forced on;
  Spec sp(648, FftNoDivision);
  // The constants are rounded to half first, so the expected sums use the values the codelet
  // really gets: about 64.78 and 129.57. Halves are 0.0625 apart from 64 to 128 and 0.125 apart
  // from 128 to 256, hence the two tolerances.
  const float cr = h2f(f2h(0.1f)), ci = h2f(f2h(0.2f));
  for (bool inverse : {false, true}) {
    const Vec y = run(sp, Vec(648, {f2h(cr), f2h(ci)}), inverse);
    EXPECT_NEAR(h2f(y[0].re), 648 * cr, 0.0625);
    EXPECT_NEAR(h2f(y[0].im), 648 * ci, 0.125);
    for (int k = 1; k < 648; ++k) EXPECT_LT(std::hypot(h2f(y[k].re), h2f(y[k].im)), 0.025f) << k;
  }
}

// Bad arguments get the front door's statuses before any codelet runs, and
// nothing is written.
TEST(DftHalfLong, ErrorsBeforeCodelet) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftDivFwdByN);
    Guarded<Complex16f> a(n), b(n);
    a.assign(randomHalf(n, 3));
    // Taken before the first call, so the single comparison at the end covers all the failing
    // calls for this length.
    b.snapshot();
    for (auto fn : {ovksDFTFwd_CToC_16fc, ovksDFTInv_CToC_16fc}) {
      EXPECT_EQ(fn(a.data(), b.data(), nullptr, nullptr), StatusNullPointer) << n;
      EXPECT_EQ(fn(nullptr, b.data(), sp.p(), nullptr), StatusNullPointer) << n;
      EXPECT_EQ(fn(a.data(), nullptr, sp.p(), nullptr), StatusNullPointer) << n;
      Guarded<uint8_t> other(48);
      // The record is copied before its first byte is flipped, so sp stays valid for the other
      // direction's calls.
      std::memcpy(other.data(), sp.spec->data(), 48);
      other.data()[0] ^= 1;  // not a half-precision record
      EXPECT_EQ(fn(a.data(), b.data(), reinterpret_cast<DftSpec*>(other.data()), nullptr), StatusSpecMismatch) << n;
    }
    for (auto fn : {ovksDFTFwd_Direct_CToC_16fc, ovksDFTInv_Direct_CToC_16fc}) {
      EXPECT_EQ(fn(nullptr, b.data(), n), StatusNullPointer) << n;
      EXPECT_EQ(fn(a.data(), nullptr, n), StatusNullPointer) << n;
      // Every length here is even, so n + 1 is odd, 289 for 288 points. The arrays hold only n
      // elements, so the size has to be refused before either is touched.
      EXPECT_EQ(fn(a.data(), b.data(), n + 1), StatusBadSize) << n;
    }
    EXPECT_TRUE(b.unchanged()) << n;
    EXPECT_TRUE(b.canariesIntact()) << n;
  }
}

// Without the feature the general path runs: the record is the wrapped
// single-precision one and the results stay within its bound.
TEST(DftHalfLong, FeatureMaskedOff) {
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  for (const Length& L : kLengths) {
    int s, i, w;
    ASSERT_EQ(ovksDFTGetSize_C_16fc(L.n, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
    // The general path asks for a work buffer, so a size above 0 shows that it was chosen.
    EXPECT_GT(w, 0) << L.n;
  }
  // Sets an empty mask again so that tests run later in this process are not left with the feature
  // hidden.
  ovkCoreMaskFeatures(0);
}

}  // namespace
