// Half-precision DFT codelets of 2400, 2592, 2700 and 2880 points, reached
// through the half-precision DFT operations with the feature forced on by
// the core layer's test hook: bit for bit against a scalar binary16 model of
// each codelet's operation order, within a half-precision bound of FFTW in
// long double, the conjugate symmetry, forward then inverse, in place and
// overlapping arrays, MXCSR modes (flush, denormals, rounding upward), the
// record-less and scaled forms, worked values (impulses, constants,
// overflow) and guarded memory on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "dft_check.h"
#include "half_dft_common.h"
#include "half_model2400.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using namespace halfdft;
using dftcheck::cl;
using dftcheck::refDft;
using ovktest::Guarded;
using namespace halfmodel;

using MV = std::vector<M>;

// ----- scalar models of the codelets' operation orders -----

M tw(M a, long e, long n, bool inv) {
  const M w = hroot(e, n);
  return mCmul(a, inv ? mConj(w) : w);
}

void model2400(const MV& x, MV& y, bool inv) {
  std::vector<M> A(2400);  // A[30c + k]
  for (int c = 0; c < 80; ++c) {
    M a[15], b[15], E[15], O[15];
    for (int p = 0; p < 15; ++p) a[p] = x[c + 160 * p], b[p] = x[c + 80 + 160 * p];
    mB15(a, E, inv);
    mB15(b, O, inv);
    for (int k = 0; k < 15; ++k) {
      const M t = k ? tw(O[k], k, 30, inv) : O[k];
      A[30 * c + k] = mAdd(E[k], t);
      A[30 * c + k + 15] = mSub(E[k], t);
    }
    for (int k = 1; k < 30; ++k) A[30 * c + k] = tw(A[30 * c + k], c * k, 2400, inv);
  }
  y.assign(2400, M{0, 0});
  for (int k = 0; k < 30; ++k) {
    M Z[5][16];
    for (int l = 0; l < 16; ++l) {
      M v[5], o[5];
      for (int r = 0; r < 5; ++r) v[r] = A[30 * (16 * r + l) + k];
      mRadix5(v, o, inv);
      for (int m = 0; m < 5; ++m) Z[m][l] = m ? tw(o[m], m * l, 80, inv) : o[m];
    }
    for (int m = 0; m < 5; ++m) {
      M X[16];
      mB16(Z[m], X, inv);
      for (int q = 0; q < 16; ++q) y[k + 30 * m + 150 * q] = X[q];
    }
  }
}

void model2592(const MV& x, MV& y, bool inv) {
  std::vector<M> A(2592);  // A[27c + k]
  for (int c = 0; c < 96; ++c) {
    M C[9][3];
    for (int j = 0; j < 9; ++j) {
      mRadix3(x[c + 96 * j], x[c + 96 * j + 864], x[c + 96 * j + 1728], hroot(1, 3), C[j], inv);
      for (int k1 = 1; k1 < 3; ++k1)
        if (j) C[j][k1] = tw(C[j][k1], j * k1, 27, inv);
    }
    for (int k1 = 0; k1 < 3; ++k1) {
      M z[9], Z[9];
      for (int j = 0; j < 9; ++j) z[j] = C[j][k1];
      mB9(z, Z, inv);
      for (int k2 = 0; k2 < 9; ++k2) A[27 * c + k1 + 3 * k2] = Z[k2];
    }
    for (int k = 1; k < 27; ++k) A[27 * c + k] = tw(A[27 * c + k], c * k, 2592, inv);
  }
  y.assign(2592, M{0, 0});
  std::vector<M> B(162 * 16);  // B[16p + l], p = k + 27g'
  for (int k = 0; k < 27; ++k)
    for (int l = 0; l < 16; ++l) {
      M a[6], N[6];
      for (int g = 0; g < 6; ++g) a[g] = A[27 * (16 * g + l) + k];
      mR6(a, N, inv);
      for (int g = 0; g < 6; ++g) B[16 * (k + 27 * g) + l] = g ? tw(N[g], l * g, 96, inv) : N[g];
    }
  for (int p = 0; p < 162; ++p) {
    M X[16];
    mB16(&B[16 * p], X, inv);
    for (int q = 0; q < 16; ++q) y[p + 162 * q] = X[q];
  }
}

void model2700(const MV& x, MV& y, bool inv) {
  std::vector<M> A(2700);  // A[15col + K]
  for (int col = 0; col < 180; ++col) {
    M C[3][5];
    for (int j = 0; j < 3; ++j) {
      M v[5];
      for (int m = 0; m < 5; ++m) v[m] = x[col + 180 * j + 540 * m];
      mRadix5(v, C[j], inv);
      for (int k5 = 1; k5 < 5; ++k5)
        if (j) C[j][k5] = tw(C[j][k5], j * k5, 15, inv);
    }
    for (int k5 = 0; k5 < 5; ++k5) {
      M o[3];
      mRadix3(C[0][k5], C[1][k5], C[2][k5], hroot(1, 3), o, inv);
      for (int k3 = 0; k3 < 3; ++k3) A[15 * col + k5 + 5 * k3] = o[k3];
    }
    for (int K = 1; K < 15; ++K) A[15 * col + K] = tw(A[15 * col + K], col * K, 2700, inv);
  }
  y.assign(2700, M{0, 0});
  std::vector<M> Z(12 * 15 * 15);  // Z[(15 k12 + K) * 15 + l]
  for (int K = 0; K < 15; ++K)
    for (int l = 0; l < 15; ++l) {
      M t[12], X[12];
      for (int r = 0; r < 12; ++r) t[r] = A[15 * (l + 15 * r) + K];
      mR12(t, X, inv);
      for (int k12 = 0; k12 < 12; ++k12) Z[(15 * k12 + K) * 15 + l] = k12 ? tw(X[k12], l * k12, 180, inv) : X[k12];
    }
  for (int k12 = 0; k12 < 12; ++k12)
    for (int K = 0; K < 15; ++K) {
      M F[15];
      mB15(&Z[(15 * k12 + K) * 15], F, inv);
      for (int k15 = 0; k15 < 15; ++k15) y[K + 15 * k12 + 180 * k15] = F[k15];
    }
}

void model2880(const MV& x, MV& y, bool inv) {
  std::vector<M> Y(2880);  // Y[45c + k]
  for (int c = 0; c < 64; ++c) {
    M R[9][5];
    for (int i = 0; i < 9; ++i) {
      M v[5];
      for (int j = 0; j < 5; ++j) v[j] = x[c + 64 * i + 576 * j];
      mRadix5(v, R[i], inv);
      for (int k1 = 1; k1 < 5; ++k1)
        if (i) R[i][k1] = tw(R[i][k1], i * k1, 45, inv);
    }
    for (int k1 = 0; k1 < 5; ++k1) {
      M z[9], Z[9];
      for (int i = 0; i < 9; ++i) z[i] = R[i][k1];
      mB9(z, Z, inv);
      for (int k2 = 0; k2 < 9; ++k2) Y[45 * c + k1 + 5 * k2] = Z[k2];
    }
  }
  y.assign(2880, M{0, 0});
  const M iota{0, inv ? 1.0 : -1.0};
  std::vector<M> U(180 * 16);  // U[16r + l]
  for (int k = 0; k < 45; ++k)
    for (int l = 0; l < 16; ++l) {
      M a[4];
      for (int g = 0; g < 4; ++g) {
        const int c = 16 * g + l;
        a[g] = k ? tw(Y[45 * c + k], c * k, 2880, inv) : Y[45 * c + k];
      }
      const M t0 = mAdd(a[0], a[2]), t1 = mSub(a[0], a[2]), t2 = mAdd(a[1], a[3]), t3 = mSub(a[1], a[3]);
      const M rho = mCmul(t3, iota);
      U[16 * k + l] = mAdd(t0, t2);
      U[16 * (k + 45) + l] = tw(mAdd(t1, rho), l, 64, inv);
      U[16 * (k + 90) + l] = tw(mSub(t0, t2), 2 * l, 64, inv);
      U[16 * (k + 135) + l] = tw(mSub(t1, rho), 3 * l, 64, inv);
    }
  for (int r = 0; r < 180; ++r) {
    M X[16];
    mB16(&U[16 * r], X, inv);
    for (int q = 0; q < 16; ++q) y[r + 180 * q] = X[q];
  }
}

using Model = std::function<void(const MV&, MV&, bool)>;

struct Length {
  int n;
  Model model;
  int overflowC;          // a constant whose sum leaves the half range
  float onesBound;        // ones: the largest residue off element 0 (0: all exactly zero)
  double impulse1Bound;   // impulse at 1: the distance to w_N^k
};
const Length kLengths[] = {
    {2400, model2400, 32, 0.24f, 1.1e-3},
    {2592, model2592, 26, 0.08f, 1.3e-3},  // the plan's own rounding reaches 1.21e-3
    {2700, model2700, 25, 0.27f, 1.5e-3},  // and 1.39e-3 here
    {2880, model2880, 32, 0.0f, 9e-4},
};

TEST(DftHalf2400, AgainstModelAndFftw) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 4000 + n);
    Vec y[2];
    for (bool inverse : {false, true}) {
      y[inverse] = run(sp, x, inverse);
      EXPECT_EQ(firstDiff(y[inverse], modelRun(L.model, x, inverse)), -1) << n << " inv " << inverse;
      EXPECT_LE(maxRel(y[inverse], refDft(toL(x), inverse)), 1.5e-3) << n << " inv " << inverse;
    }
    // both directions order every product alike: the inverse is the
    // conjugate of the forward of the conjugate, value for value
    EXPECT_EQ(firstDiff(conjForward(sp, x), y[1]), -1) << n;
    // forward then inverse gives n times the input
    expectRoundTrip(sp, x, y[0]);
  }
}

// An infinity in an otherwise zero input. At element 0 it is never rotated
// and meets only the products with the twiddles; at element 1 the rotations
// by iota meet it: they are complex multiply-adds with i, whose zero part
// turns an infinite part into NaN. Either way NaN parts stand exactly where
// the model has them, and every other part has the model's bits.
TEST(DftHalf2400, InfinityMeetsRotations) {
  Forced on;
  for (const Length& L : kLengths) {
    for (int at : {0, 1}) {
      checkInfinityAt(L.n, at, at == 1, [&](const Vec& x, bool inv) { return modelRun(L.model, x, inv); });
    }
  }
}

TEST(DftHalf2400, InPlaceOverlapModesAndForms) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 77 + n);
    for (bool inverse : {false, true}) {
      expectPlacementAndModes(sp, x, inverse, {-61, 15});
    }
    // scaled records: the codelet's result times the record's half-precision factor
    Spec inv(n, FftDivInvByN), sq(n, FftDivBySqrtN);
    const Vec yf = run(sp, x, false), yi = run(sp, x, true), ys = run(sq, x, false), yn = run(inv, x, true);
    const float sn = h2f(f2h(1.0f / float(n))), ss = h2f(f2h(1.0f / std::sqrt(float(n))));
    int bad = 0;
    for (int k = 0; k < n; ++k) {
      bad += yn[k].re != f2h(h2f(yi[k].re) * sn) || yn[k].im != f2h(h2f(yi[k].im) * sn);
      bad += ys[k].re != f2h(h2f(yf[k].re) * ss) || ys[k].im != f2h(h2f(yf[k].im) * ss);
    }
    EXPECT_EQ(bad, 0) << n;
  }
}

TEST(DftHalf2400, WorkedValues) {
  Forced on;
  const long double pi = 3.141592653589793238462643383279502884L;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    for (bool inverse : {false, true}) {
      Vec imp(n, {0, 0}), imp1(n, {0, 0});
      imp[0] = {0x3c00, 0};
      imp1[1] = {0x3c00, 0};
      const Vec a = run(sp, imp, inverse), b = run(sp, imp1, inverse);
      int notOne = 0, far = 0;
      double worst = 0;
      for (int k = 0; k < n; ++k) {
        notOne += a[k].re != 0x3c00 || a[k].im != 0x0000;  // no negative zero either
        const cl w(std::cos(2 * pi * k / n), (inverse ? 1 : -1) * std::sin(2 * pi * k / n));
        const double e = double(std::abs(cl(h2f(b[k].re), h2f(b[k].im)) - w));
        worst = std::max(worst, e);
        far += e > L.impulse1Bound;
      }
      EXPECT_EQ(notOne, 0) << n << " inv " << inverse;
      EXPECT_EQ(far, 0) << n << " inv " << inverse << " worst " << worst;
      // the quarter and half turns come out exact where the plan allows it
      const uint16_t i1 = inverse ? 0x3c00 : 0xbc00;
      if (n == 2400) {
        EXPECT_TRUE(h2f(b[600].re) == 0 && b[600].im == i1) << inverse;
        EXPECT_TRUE(b[1200].re == 0xbc00 && h2f(b[1200].im) == 0) << inverse;
      }
      if (n == 2880) {
        EXPECT_TRUE(h2f(b[720].re) == 0 && b[720].im == i1) << inverse;
      }
      if (n == 2700 && !inverse) {
        EXPECT_TRUE(b[1].re == 0x3c00 && b[1].im == 0x98c4);
      }

      const Vec ones = run(sp, Vec(n, {0x3c00, 0}), inverse);
      EXPECT_EQ(h2f(ones[0].re), float(n)) << n;
      EXPECT_EQ(h2f(ones[0].im), 0.0f) << n;
      int residues = 0, over = 0;
      for (int k = 1; k < n; ++k) {
        const float m = std::hypot(h2f(ones[k].re), h2f(ones[k].im));
        residues += m != 0;
        over += m > L.onesBound;
        // 2400: residues only at 30m + 150q with m = 1..4
        if (n == 2400 && m != 0) {
          EXPECT_TRUE(k % 30 == 0 && (k / 30) % 5 != 0) << k;
        }
      }
      EXPECT_EQ(over, 0) << n << " inv " << inverse;
      if (n == 2400) {
        EXPECT_EQ(residues, 64) << inverse;
        EXPECT_EQ(h2f(ones[30].re), 0.194580078125f);
        EXPECT_EQ(h2f(ones[30].im), inverse ? 0.1298828125f : -0.1298828125f);
      }
      if (n == 2880 || n == 2400) {  // constant 16: exact sum
        const Vec c16 = run(sp, Vec(n, {0x4c00, 0}), inverse);
        EXPECT_EQ(h2f(c16[0].re), 16.0f * n) << n;
      }
      if (n == 2880) {  // 23 * 2880 overflows; every other output stays exactly zero
        const Vec c23 = run(sp, Vec(n, {f2h(23), 0}), inverse);
        EXPECT_EQ(c23[0].re, 0x7c00);
        int nonzero = 0;
        for (int k = 1; k < n; ++k) nonzero += h2f(c23[k].re) != 0 || h2f(c23[k].im) != 0;
        EXPECT_EQ(nonzero, 0);
      }
      const Vec big = run(sp, Vec(n, {f2h(float(L.overflowC)), 0}), inverse);
      EXPECT_EQ(big[0].re, 0x7c00) << n;
    }
  }
}

// Without the feature the general path runs: a wrapped single-precision
// record with a work buffer, within the single-precision bound of FFTW.
TEST(DftHalf2400, FeatureMaskedOff) {
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  for (const Length& L : kLengths) {
    const int n = L.n;
    int s, i, w;
    ASSERT_EQ(ovksDFTGetSize_C_16fc(n, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
    ASSERT_GT(w, 0) << n;
    std::vector<uint8_t> spec(s), init(i + 1), work(w);
    ASSERT_EQ(ovksDFTInit_C_16fc(n, FftNoDivision, HintNone, reinterpret_cast<DftSpec*>(spec.data()), init.data()),
              StatusOk);
    const Vec x = randomHalf(n, 9 + n);
    Vec y(n);
    ASSERT_EQ(ovksDFTFwd_CToC_16fc(x.data(), y.data(), reinterpret_cast<DftSpec*>(spec.data()), work.data()),
              StatusOk);
    EXPECT_LE(maxRel(y, refDft(toL(x), false)), 1e-3) << n;
  }
  ovkCoreMaskFeatures(0);
}

}  // namespace
