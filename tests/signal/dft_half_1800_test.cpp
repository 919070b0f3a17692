// Half-precision DFT codelets of 1800 to 2304 points, reached through the
// half-precision DFT operations with the feature forced on through the core
// layer's test hook: within a half-precision bound of FFTW in long double,
// forward then inverse, the conjugate symmetry bit for bit, in place,
// subnormals under FTZ/DAZ, the structured inputs whose outputs are exact,
// overflow and NaN, scaling after the codelet, guarded memory on both
// sides, and the general path with the feature masked.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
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

constexpr int kLengths[] = {1800, 1920, 1944, 2160, 2304};

Complex16f c16(float re, float im) { return {f2h(re), f2h(im)}; }
bool is(Complex16f v, float re, float im) { return h2f(v.re) == re && h2f(v.im) == im; }

// ----- scalar models of the codelets' plans, from the model butterflies -----

using MV = std::vector<M>;

// 30 x 60: 15-point over r of both halves, w30 on the odd half, radix-2,
// w1800^(kc), radix-4 over v, w60^(pj), 15-point over j
MV model1800(const MV& x, bool inv) {
  std::vector<MV> Y(30, MV(60));
  for (int c = 0; c < 60; ++c) {
    M a[2][15];
    for (int b = 0; b < 2; ++b) {
      M in[15];
      for (int r = 0; r < 15; ++r) in[r] = x[120 * r + 60 * b + c];
      mPfa15Rot(in, a[b], inv);
    }
    for (int k = 0; k < 15; ++k) {
      const M o = k ? mTwAxis(a[1][k], k, 30, 0, inv) : a[1][k];
      Y[k][c] = mAdd(a[0][k], o), Y[k + 15][c] = mSub(a[0][k], o);
    }
  }
  MV X(1800);
  for (int k = 0; k < 30; ++k) {
    M Z[4][15];
    for (int j = 0; j < 15; ++j) {
      M y[4], z[4];
      for (int v = 0; v < 4; ++v) y[v] = k ? mTwAxis(Y[k][15 * v + j], k * (15 * v + j), 1800, 0, inv) : Y[k][15 * v + j];
      mRadix4Rot(y, z, inv);
      for (int p = 0; p < 4; ++p) Z[p][j] = p ? mTwAxis(z[p], p * j, 60, 1, inv) : z[p];
    }
    for (int p = 0; p < 4; ++p) {
      M o[15];
      mPfa15Rot(Z[p], o, inv);
      for (int q = 0; q < 15; ++q) X[k + 30 * p + 120 * q] = o[q];
    }
  }
  return X;
}

// 30 x 64: the 30-point transforms as for 1800, w1920^(kc), radix-4 over the
// column group, w64^(aj), radix-16 over the lane
MV model1920(const MV& x, bool inv) {
  std::vector<MV> Y(30, MV(64));
  for (int c = 0; c < 64; ++c) {
    M a[2][15];
    for (int h = 0; h < 2; ++h) {
      M in[15];
      for (int r = 0; r < 15; ++r) in[r] = x[c + 64 * h + 128 * r];
      mPfa15Rot(in, a[h], inv);
    }
    for (int k = 0; k < 15; ++k) {
      const M o = k ? mTwAxis(a[1][k], k, 30, 0, inv) : a[1][k];
      Y[k][c] = mAdd(a[0][k], o), Y[k + 15][c] = mSub(a[0][k], o);
    }
  }
  MV X(1920);
  for (int k = 0; k < 30; ++k) {
    M Z[4][16];
    for (int j = 0; j < 16; ++j) {
      M y[4], z[4];
      for (int g = 0; g < 4; ++g) y[g] = k ? mTwAxis(Y[k][16 * g + j], k * (16 * g + j), 1920, 1, inv) : Y[k][16 * g + j];
      mRadix4Rot(y, z, inv);
      for (int a = 0; a < 4; ++a) Z[a][j] = a ? mTwAxis(z[a], a * j, 64, 1, inv) : z[a];
    }
    for (int a = 0; a < 4; ++a) {
      M o[16];
      mRadix16Rot(Z[a], o, inv);
      for (int b = 0; b < 16; ++b) X[k + 30 * a + 120 * b] = o[b];
    }
  }
  return X;
}

// 27 x 72: radix-3 over r1, w27, 9-point over r0, w1944^(kc) (two stored
// entries one step off), radix-6 as 2 x 3 over the column group, w72^(ml),
// 12-point over the lane
MV model1944(const MV& x, bool inv) {
  const M w3 = hroot(1, 3), w6 = hroot(1, 6);
  auto tw1944 = [&](M a, int e) {
    M w = mRootAxis(e, 1944, 1);
    if (e == 490) w = {h2f(0xA29F), -1};
    if (e == 976) w = {-1, h2f(0x229F)};
    return mCmul(a, inv ? mConj(w) : w);
  };
  std::vector<MV> A(27, MV(72));
  for (int c = 0; c < 72; ++c) {
    M T[3][9];
    for (int r0 = 0; r0 < 9; ++r0) {
      M y[3];
      mRadix3(x[72 * r0 + c], x[72 * r0 + 648 + c], x[72 * r0 + 1296 + c], w3, y, inv);
      for (int j = 0; j < 3; ++j) T[j][r0] = r0 && j ? mTwAxis(y[j], r0 * j, 27, 0, inv) : y[j];
    }
    for (int j = 0; j < 3; ++j) {
      M o[9];
      mRadix9Rot(T[j], o, inv);
      for (int h = 0; h < 9; ++h) A[j + 3 * h][c] = o[h];
    }
  }
  MV X(1944);
  for (int k = 0; k < 27; ++k) {
    M B[6][12];
    for (int l = 0; l < 12; ++l) {
      M a[6];
      for (int g = 0; g < 6; ++g) a[g] = k ? tw1944(A[k][12 * g + l], k * (12 * g + l)) : A[k][12 * g + l];
      const M W6 = inv ? mConj(w6) : w6, W3 = inv ? mConj(w3) : w3;
      M od[3], ev[3];
      mRadix3(mSub(a[0], a[3]), mCmul(mSub(a[1], a[4]), W6), mCmul(mSub(a[2], a[5]), W3), w3, od, inv);
      mRadix3(mAdd(a[0], a[3]), mAdd(a[1], a[4]), mAdd(a[2], a[5]), w3, ev, inv);
      const M Y[6] = {ev[0], od[0], ev[1], od[1], ev[2], od[2]};
      for (int m = 0; m < 6; ++m) B[m][l] = m ? mTwAxis(Y[m], m * l, 72, 1, inv) : Y[m];
    }
    for (int m = 0; m < 6; ++m) {
      M o[12];
      mPfa12Rot(B[m], o, inv);
      for (int p = 0; p < 12; ++p) X[k + 27 * m + 162 * p] = o[p];
    }
  }
  return X;
}

// 45 x 48: 5-point over r, w45^(kq), 9-point over k, w2160^(m1 c), radix-3
// over the column group, w48^(hl), radix-16 over the lane
MV model2160(const MV& x, bool inv) {
  std::vector<MV> S(45, MV(48));
  for (int c = 0; c < 48; ++c) {
    M Y[9][5];
    for (int k = 0; k < 9; ++k) {
      M in[5];
      for (int r = 0; r < 5; ++r) in[r] = x[48 * k + 432 * r + c];
      mRadix5Rot(in, Y[k], inv);
      for (int q = 1; q < 5; ++q)
        if (k) Y[k][q] = mTwAxis(Y[k][q], k * q, 45, 0, inv);
    }
    for (int q = 0; q < 5; ++q) {
      M in[9], o[9];
      for (int k = 0; k < 9; ++k) in[k] = Y[k][q];
      mRadix9Rot(in, o, inv);
      for (int j = 0; j < 9; ++j) S[q + 5 * j][c] = o[j];
    }
  }
  MV X(2160);
  for (int m1 = 0; m1 < 45; ++m1) {
    M T[3][16];
    for (int l = 0; l < 16; ++l) {
      M s3[3], y[3];
      for (int g = 0; g < 3; ++g) s3[g] = m1 ? mTwAxis(S[m1][16 * g + l], m1 * (16 * g + l), 2160, 1, inv) : S[m1][16 * g + l];
      mRadix3(s3[0], s3[1], s3[2], hroot(1, 3), y, inv);
      for (int h = 0; h < 3; ++h) T[h][l] = h ? mTwAxis(y[h], h * l, 48, 2, inv) : y[h];
    }
    for (int h = 0; h < 3; ++h) {
      M o[16];
      mRadix16Rot(T[h], o, inv);
      for (int t = 0; t < 16; ++t) X[m1 + 45 * h + 135 * t] = o[t];
    }
  }
  return X;
}

// 12 x 12 x 16: 12-point over the rows, w2304^(k1 c), 12-point over the
// column groups, w192^(k2 c1), radix-16 over the lane
MV model2304(const MV& x, bool inv) {
  std::vector<MV> A(12, MV(192));
  for (int c = 0; c < 192; ++c) {
    M in[12], o[12];
    for (int m = 0; m < 12; ++m) in[m] = x[c + 192 * m];
    mPfa12Rot(in, o, inv);
    for (int k1 = 0; k1 < 12; ++k1) A[k1][c] = k1 ? mTwAxis(o[k1], k1 * c, 2304, 0, inv) : o[k1];
  }
  MV X(2304);
  for (int k1 = 0; k1 < 12; ++k1) {
    M B[12][16];
    for (int c1 = 0; c1 < 16; ++c1) {
      M in[12], o[12];
      for (int c2 = 0; c2 < 12; ++c2) in[c2] = A[k1][c1 + 16 * c2];
      mPfa12Rot(in, o, inv);
      for (int k2 = 0; k2 < 12; ++k2) B[k2][c1] = k2 ? mTwAxis(o[k2], k2 * c1, 192, 1, inv) : o[k2];
    }
    for (int k2 = 0; k2 < 12; ++k2) {
      M o[16];
      mRadix16Rot(B[k2], o, inv);
      for (int k3 = 0; k3 < 16; ++k3) X[k1 + 12 * k2 + 144 * k3] = o[k3];
    }
  }
  return X;
}

TEST(DftHalf1800, AgainstModel) {
  Forced on;
  const struct {
    int n;
    MV (*model)(const MV&, bool);
  } cases[] = {{1800, model1800}, {1920, model1920}, {1944, model1944}, {2160, model2160}, {2304, model2304}};
  for (const auto& c : cases) {
    Spec sp(c.n, FftNoDivision);
    const Vec x = randomHalf(c.n, 8100 + c.n);
    for (bool inverse : {false, true})
      EXPECT_TRUE(sameVec(run(sp, x, inverse), modelRun(c.model, x, inverse))) << c.n << " inv " << inverse;
  }
}

TEST(DftHalf1800, AgainstFftwRoundTripAndConjugate) {
  Forced on;
  for (int n : kLengths) {
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 4700 + n);
    for (bool inverse : {false, true})
      EXPECT_LE(maxRel(run(sp, x, inverse), refDft(toL(x), inverse)), 2e-3) << n << " inv " << inverse;
    // the inverse is the conjugate of the forward of the conjugate
    EXPECT_TRUE(sameVec(conjForward(sp, x), run(sp, x, true))) << n;
    // forward then inverse gives n times the input
    expectRoundTrip(sp, x, run(sp, x, false));
  }
}

TEST(DftHalf1800, InPlaceDirectScaledAndModes) {
  Forced on;
  for (int n : kLengths) {
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 91 + n);
    for (bool inverse : {false, true}) {
      const Vec y = run(sp, x, inverse);
      Guarded<Complex16f> same(n);
      same.assign(x);
      ASSERT_EQ((inverse ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc)(same.data(), same.data(), sp.p(), nullptr),
                StatusOk);
      EXPECT_EQ(std::memcmp(same.data(), y.data(), n * sizeof(Complex16f)), 0) << "in place " << n;
      EXPECT_TRUE(same.canariesIntact());
      // the record-less form runs the same codelet, unscaled
      Guarded<Complex16f> s2(n), d2(n);
      s2.assign(x);
      ASSERT_EQ((inverse ? ovksDFTInv_Direct_CToC_16fc : ovksDFTFwd_Direct_CToC_16fc)(s2.data(), d2.data(), n),
                StatusOk);
      EXPECT_EQ(std::memcmp(d2.data(), y.data(), n * sizeof(Complex16f)), 0) << "direct " << n;
    }
    // normalisation is applied to the codelet's result afterwards
    Spec inv(n, FftDivInvByN);
    const Vec y = run(sp, x, true), yi = run(inv, x, true);
    const float s1 = h2f(f2h(1.0f / float(n)));
    for (int k = 0; k < n; ++k) ASSERT_EQ(yi[k].re, f2h(h2f(y[k].re) * s1)) << n << " " << k;
  }
}

// Subnormal halves are neither read as zero nor flushed, whatever MXCSR holds.
TEST(DftHalf1800, SubnormalsUnderFlushModes) {
  Forced on;
  ovktest::FpEnvGuard keep;
  ovktest::setMxcsr(ovktest::getMxcsr() | 0x8040);
  for (int n : kLengths) {
    Spec sp(n, FftNoDivision);
    const Vec y = run(sp, Vec(n, {0x0001, 0}), false);  // 2^-24
    EXPECT_EQ(h2f(y[0].re), std::ldexp(float(n), -24)) << n;
  }
}

TEST(DftHalf1800, ExactValues) {
  Forced on;
  for (int n : kLengths) {
    Spec sp(n, FftNoDivision);
    for (bool inverse : {false, true}) {
      Vec imp(n, {0, 0});
      imp[0] = c16(1, 0);
      const Vec a = run(sp, imp, inverse);
      for (int k = 0; k < n; ++k) ASSERT_TRUE(is(a[k], 1, 0)) << n << " " << k;
      imp[0] = c16(65504, 0);
      const Vec big = run(sp, imp, inverse);
      for (int k = 0; k < n; ++k) ASSERT_TRUE(is(big[k], 65504, 0)) << n << " " << k;
      const Vec z = run(sp, Vec(n, {0, 0}), inverse);
      for (int k = 0; k < n; ++k) ASSERT_TRUE(z[k].re == 0 && z[k].im == 0) << "+0 " << n << " " << k;
      // impulse at 1: the roots themselves, magnitude 1
      Vec imp1(n, {0, 0});
      imp1[1] = c16(1, 0);
      const Vec b = run(sp, imp1, inverse);
      for (int k = 0; k < n; ++k) {
        const long double ang = 2 * 3.141592653589793238462643383279502884L * k / n;
        const cl w(std::cos(ang), inverse ? std::sin(ang) : -std::sin(ang));
        ASSERT_LE(std::abs(cl(h2f(b[k].re), h2f(b[k].im)) - w), 1.5e-3) << n << " " << k;
      }
      // a NaN anywhere reaches every output
      Vec nan = randomHalf(n, 5);
      nan[n / 3] = {0x7e00, 0x7e00};
      const Vec q = run(sp, nan, inverse);
      for (int k = 0; k < n; ++k) ASSERT_TRUE(std::isnan(h2f(q[k].re)) || std::isnan(h2f(q[k].im))) << n << " " << k;
    }
  }
}

// A constant c: X[0] = N c, and the other bins exact zeros where the plan
// has no rounded root between them and the constant (residues at 1944 and
// 2160, bounded).
TEST(DftHalf1800, Constants) {
  Forced on;
  struct Case {
    int n;
    Complex16f c, x0;
    float residue;  // largest magnitude off k = 0 (0: exact zeros)
  };
  const Case cases[] = {
      {1800, c16(0.5f, -0.25f), c16(900, -450), 0},   {1800, c16(1, 0), c16(1800, 0), 0},
      {1800, c16(40, 0), {0x7c00, 0}, 0},              {1920, c16(1, 0), c16(1920, 0), 0},
      {1920, c16(34, 0), c16(65280, 0), 0},            {1920, c16(35, 0), {0x7c00, 0}, 0},
      {1944, c16(1, 0), c16(1944, 0), 0.06f},          {1944, c16(40, 0), {0x7c00, 0}, -1},
      {2160, c16(1, 0), c16(2160, 0), 0.15f},          {2160, c16(31, 0), {0x7c00, 0}, -1},
      {2304, c16(1, 0), c16(2304, 0), 0},              {2304, c16(0.5f, -0.25f), c16(1152, -576), 0},
      {1800, {f2h(0.1f), f2h(0.3f)}, c16(179.875f, 540), 0},
  };
  for (const Case& t : cases) {
    Spec sp(t.n, FftNoDivision);
    for (bool inverse : {false, true}) {
      const Vec y = run(sp, Vec(t.n, t.c), inverse);
      EXPECT_EQ(y[0].re, t.x0.re) << t.n;
      EXPECT_EQ(y[0].im, t.x0.im) << t.n;
      for (int k = 1; k < t.n; ++k) {
        const float re = h2f(y[k].re), im = h2f(y[k].im);
        if (t.residue < 0) {  // overflow in bin 0 only
          ASSERT_TRUE(std::isfinite(re) && std::isfinite(im)) << t.n << " " << k;
        } else {
          ASSERT_LE(std::hypot(re, im), t.residue) << t.n << " " << k;
        }
      }
    }
  }
}

// 2160, ones: the residues stand only at m = 45h + 135t, h = 1, 2 (from the
// rounded cube root of the radix-3 over the column groups).
TEST(DftHalf1800, Residues2160) {
  Forced on;
  Spec sp(2160, FftNoDivision);
  for (bool inverse : {false, true}) {
    const Vec y = run(sp, Vec(2160, c16(1, 0)), inverse);
    int residues = 0;
    for (int m = 1; m < 2160; ++m) {
      const bool zero = h2f(y[m].re) == 0 && h2f(y[m].im) == 0;
      residues += !zero;
      if (m % 45 || (m / 45) % 3 == 0) {
        ASSERT_TRUE(zero) << m;
      }
    }
    EXPECT_EQ(residues, 32);
  }
}

// Sparse inputs whose transforms are exact: they pin the output order of
// each pass.
TEST(DftHalf1800, StructuredInputs) {
  Forced on;
  auto spikes = [](int n, int step, int first = 0) {
    Vec x(n, {0, 0});
    for (int k = first; k < n; k += step) x[k] = c16(1, 0);
    return x;
  };
  struct Case {
    int n, step, first;
    int period;  // nonzero bins at multiples of period
    float value;
  };
  const Case cases[] = {
      {1800, 60, 0, 30, 30}, {1800, 15, 0, 120, 120}, {1800, 120, 0, 15, 15},
      {1944, 72, 5, 27, 27}, {1920, 64, 0, 30, 30},   {2304, 192, 0, 12, 12},
  };
  for (const Case& t : cases) {
    Spec sp(t.n, FftNoDivision);
    for (bool inverse : {false, true}) {
      const Vec y = run(sp, spikes(t.n, t.step, t.first), inverse);
      for (int k = 0; k < t.n; ++k) {
        if (k % t.period) {
          ASSERT_TRUE(h2f(y[k].re) == 0 && h2f(y[k].im) == 0) << t.n << " step " << t.step << " k " << k;
        } else if (t.first == 0) {
          ASSERT_TRUE(is(y[k], t.value, 0)) << t.n << " step " << t.step << " k " << k;
        } else if (k == 0) {
          ASSERT_TRUE(is(y[0], t.value, 0)) << t.n;
        }
      }
    }
  }
  // 2304: impulses at 1152 and 576 give (-1)^k and (-+i)^k exactly; at 192
  // the 12-point butterfly's output, repeated with period 12
  Spec sp(2304, FftNoDivision);
  for (bool inverse : {false, true}) {
    Vec c(2304, {0, 0});
    c[192] = c16(1, 0);
    const Vec yc = run(sp, c, inverse);
    const float s60 = 0.8662109375f, sg = inverse ? 1.0f : -1.0f;
    const float wr[12] = {1, s60, 0.5f, 0, -0.5f, -s60, -1, -s60, -0.5f, 0, 0.5f, s60};
    const float wi[12] = {0, 0.5f, s60, 1, s60, 0.5f, 0, -0.5f, -s60, -1, -s60, -0.5f};
    for (int k = 0; k < 2304; ++k) ASSERT_TRUE(is(yc[k], wr[k % 12], sg * wi[k % 12])) << "192 " << k;
    Vec a(2304, {0, 0}), b(2304, {0, 0});
    a[1152] = c16(1, 0);
    b[576] = c16(1, 0);
    const Vec ya = run(sp, a, inverse), yb = run(sp, b, inverse);
    const float s = inverse ? 1.0f : -1.0f;  // (s i)^k
    const float pr[4] = {1, 0, -1, 0}, pi[4] = {0, s, 0, -s};
    for (int k = 0; k < 2304; ++k) {
      ASSERT_TRUE(is(ya[k], k % 2 ? -1.0f : 1.0f, 0)) << k;
      ASSERT_TRUE(is(yb[k], pr[k % 4], pi[k % 4])) << k;
    }
  }
}

// Without the feature the general path runs: a wrapped single-precision
// record with a work buffer, within its own bound.
TEST(DftHalf1800, FeatureMaskedOff) {
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  for (int n : kLengths) {
    int s, i, w;
    ASSERT_EQ(ovksDFTGetSize_C_16fc(n, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
    EXPECT_GT(w, 0) << n;
    Guarded<uint8_t> spec(s), init(i > 0 ? i : 1), work(w);
    ASSERT_EQ(ovksDFTInit_C_16fc(n, FftNoDivision, HintNone, reinterpret_cast<DftSpec*>(spec.data()), init.data()),
              StatusOk);
    const Vec x = randomHalf(n, 3 + n);
    Guarded<Complex16f> src(n), dst(n);
    src.assign(x);
    ASSERT_EQ(ovksDFTFwd_CToC_16fc(src.data(), dst.data(), reinterpret_cast<DftSpec*>(spec.data()), work.data()),
              StatusOk);
    EXPECT_LE(maxRel(dst.vec(), refDft(toL(x), false)), 1e-3) << n;
  }
  ovkCoreMaskFeatures(0);
}

}  // namespace
