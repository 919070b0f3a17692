// Half-precision DFT codelets of 2916, 3000, 3072 and 3240 points, reached
// through the half-precision DFT operations with the feature forced on
// through the core layer's test hook: bit for bit against a scalar binary16
// model of each codelet's operation order, within half-precision bounds of
// FFTW in long double, the conjugate symmetry, forward then inverse, in
// place and overlapping arrays, MXCSR modes, worked values (impulses,
// constants, overflow, a tone, NaN), scaling, the record-less forms and
// guarded memory on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <map>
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

// root-mean-square error and root-mean-square exact magnitude
std::pair<double, double> rms(const Vec& got, const std::vector<cl>& want) {
  long double e = 0, m = 0;
  for (size_t k = 0; k < want.size(); ++k) e += std::norm(val(got[k]) - want[k]), m += std::norm(want[k]);
  return {double(std::sqrt(e / want.size())), double(std::sqrt(m / want.size()))};
}

// ----- scalar models of the codelets' operation orders -----

// w_N^e for e < N, each part rounded once to half (cached per N)
const std::vector<M>& roots(int n) {
  static std::map<int, std::vector<M>> cache;
  auto& r = cache[n];
  if (r.empty())
    for (int e = 0; e < n; ++e) r.push_back(hroot(e, n));
  return r;
}
M twd(M a, M w, bool inv) { return mCmul(a, inv ? mConj(w) : w); }

// the 27-point column transform: 3-point steps over rows r, r + 9, r + 18,
// inner twiddles w27^(r a) (six forward products with the root first when
// constFirst), 9-point butterflies per a; out[a + 3 b]
void m27(const std::vector<M>& x, int first, int stride, bool inv, bool constFirst, M* out) {
  const auto& w27 = roots(27);
  const M w3 = hroot(1, 3);
  M y[9][3];
  for (int r = 0; r < 9; ++r)
    mRadix3(x[first + stride * r], x[first + stride * (r + 9)], x[first + stride * (r + 18)], w3, y[r], inv);
  const int kFirst[6][2] = {{1, 2}, {2, 1}, {2, 2}, {3, 2}, {4, 1}, {4, 2}};
  for (int r = 1; r < 9; ++r)
    for (int a = 1; a < 3; ++a) {
      bool cf = false;
      for (auto& p : kFirst) cf |= constFirst && p[0] == r && p[1] == a;
      const M w = w27[r * a];
      y[r][a] = inv ? mCmul(y[r][a], mConj(w)) : cf ? mCmul(w, y[r][a]) : mCmul(y[r][a], w);
    }
  for (int a = 0; a < 3; ++a) {
    M z[9], o[9];
    for (int r = 0; r < 9; ++r) z[r] = y[r][a];
    mRadix9(z, o, inv);
    for (int b = 0; b < 9; ++b) out[a + 3 * b] = o[b];
  }
}

// 12-point prime-factor transform, forward formula
void m12(const M* z, M* X) {
  const double k = hv(std::sqrt(3.0) / 2);
  M s[4], m[4], d[4];
  for (int q = 0; q < 4; ++q) {
    const M a = z[3 * q], b = z[(3 * q + 4) % 12], c = z[(3 * q + 8) % 12];
    s[q] = mAdd(a, mAdd(b, c));
    m[q] = mFnma(0.5, mAdd(b, c), a);
    d[q] = mSub(c, b);
  }
  auto p0 = [](const M* y) { return mAdd(y[0], y[2]); };
  auto q0 = [](const M* y) { return mSub(y[0], y[2]); };
  auto p1 = [](const M* y) { return mAdd(y[1], y[3]); };
  auto q1 = [](const M* y) { return mSub(y[1], y[3]); };
  const M ga = mAdd(p0(m), p1(m)), gb = mSub(p0(m), p1(m));
  const M ea = mMul(k, mAdd(p0(d), p1(d))), eb = mMul(k, mSub(p1(d), p0(d)));
  const M ua = mFma(k, q1(d), q0(m)), ub = mFnma(k, q1(d), q0(m));
  const M wa = mFnma(k, q0(d), q1(m)), wb = mFma(k, q0(d), q1(m));
  X[0] = mAdd(p0(s), p1(s)), X[6] = mSub(p0(s), p1(s));
  X[1] = mMinusI(ua, wa), X[7] = mPlusI(ub, wb), X[2] = mPlusI(gb, eb), X[8] = mMinusI(ga, ea);
  X[3] = mPlusI(q0(s), q1(s)), X[9] = mMinusI(q0(s), q1(s)), X[4] = mPlusI(ga, ea), X[10] = mMinusI(gb, eb);
  X[5] = mMinusI(ub, wb), X[11] = mPlusI(ua, wa);
}

// 15-point prime-factor transform, forward formula
void m15(const M* z, M* X) {
  const double F = hv(std::sqrt(5.0) / 4), G = hv((std::sqrt(5.0) - 1) / 2), kap = hv(std::sqrt(3.0) / 2),
               S1 = hv(std::sin(2 * M_PI / 5)), mu = hv(std::sqrt(3.0) / 2 * std::sin(2 * M_PI / 5)),
               nu = hv(std::sqrt(3.0) / 2 / std::sin(2 * M_PI / 5));
  M fam[3][5];  // s, m, d
  for (int j = 0; j < 5; ++j) {
    const M a = z[3 * j], b = z[(3 * j + 5) % 15], c = z[(3 * j + 10) % 15];
    fam[0][j] = mAdd(a, mAdd(b, c));
    fam[1][j] = mFnma(0.5, mAdd(b, c), a);
    fam[2][j] = mSub(c, b);
  }
  M sig[3], r1[3], r2[3], w1[3], w2[3];
  for (int f = 0; f < 3; ++f) {
    const M* x = fam[f];
    const M s1 = mAdd(x[1], x[4]), d1 = mSub(x[1], x[4]), s2 = mAdd(x[3], x[2]), d2 = mSub(x[2], x[3]);
    sig[f] = mAdd(s1, s2);
    const M beta = mFnma(0.25, sig[f], x[0]);
    r1[f] = mFma(F, mSub(s1, s2), beta), r2[f] = mFnma(F, mSub(s1, s2), beta);
    w1[f] = mFma(G, d2, d1), w2[f] = mFnma(G, d1, d2);
  }
  const M V1 = mMul(S1, w1[0]), V2 = mMul(S1, w2[0]), K0 = mAdd(fam[1][0], sig[1]);
  const M K1 = mMul(kap, mAdd(fam[2][0], sig[2]));
  const M H1 = mFma(mu, w1[2], r1[1]), H2 = mFnma(mu, w1[2], r1[1]), H3 = mFma(mu, w2[2], r2[1]),
          H4 = mFnma(mu, w2[2], r2[1]);
  const M J1 = mMul(S1, mFnma(nu, r1[2], w1[1])), J2 = mMul(S1, mFma(nu, r1[2], w1[1])),
          J3 = mMul(S1, mFnma(nu, r2[2], w2[1])), J4 = mMul(S1, mFma(nu, r2[2], w2[1]));
  X[0] = mAdd(fam[0][0], sig[0]);
  X[5] = mMinusI(K0, K1), X[10] = mPlusI(K0, K1);
  X[1] = mMinusI(H1, J1), X[6] = mMinusI(r1[0], V1), X[11] = mMinusI(H2, J2);
  X[2] = mPlusI(H3, J3), X[7] = mPlusI(H4, J4), X[12] = mPlusI(r2[0], V2);
  X[3] = mMinusI(r2[0], V2), X[8] = mMinusI(H4, J4), X[13] = mMinusI(H3, J3);
  X[4] = mPlusI(H2, J2), X[9] = mPlusI(r1[0], V1), X[14] = mPlusI(H1, J1);
}

using Model = std::function<void(const std::vector<M>&, std::vector<M>&, bool)>;

// the last two passes of rows x G x L: G-point transforms over the groups
// of Y[k1][L g + l], twiddles w_(G L)^(l k2), L-point transforms over the
// lanes l (forward formula, rows mirrored for the inverse)
void mGroupsLanes(const std::vector<M>& Y, int rows, int G, int L, void (*rad)(const M*, M*, bool),
                  void (*lanes)(const M*, M*), bool inv, std::vector<M>& y) {
  const auto& tw = roots(G * L);
  const int k0n = rows * G;
  std::vector<M> Z(L * k0n);
  for (int k1 = 0; k1 < rows; ++k1)
    for (int l = 0; l < L; ++l) {
      M p[9], B[9];
      for (int g = 0; g < G; ++g) p[g] = Y[G * L * k1 + L * g + l];
      rad(p, B, inv);
      for (int k2 = 0; k2 < G; ++k2) Z[k0n * l + k1 + rows * k2] = k2 ? twd(B[k2], tw[l * k2], inv) : B[k2];
    }
  y.assign(k0n * L, M{0, 0});
  for (int k0 = 0; k0 < k0n; ++k0) {
    M z[15], X[15];
    for (int l = 0; l < L; ++l) z[l] = Z[k0n * l + k0];
    lanes(z, X);
    for (int k3 = 0; k3 < L; ++k3) y[k0 + k0n * k3] = X[inv ? (L - k3) % L : k3];
  }
}

void model2916(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  std::vector<M> tw = roots(2916);  // three stored components lie beyond the midpoint
  tw[460].im = -0.8369140625;
  tw[735].re = -0.01293182373046875;
  tw[1464].im = 0.01293182373046875;
  std::vector<M> Y(27 * 108);
  for (int c = 0; c < 108; ++c) {
    M o[27];
    m27(x, c, 108, inv, true, o);
    for (int k1 = 0; k1 < 27; ++k1) Y[108 * k1 + c] = k1 ? twd(o[k1], tw[c * k1], inv) : o[k1];
  }
  mGroupsLanes(Y, 27, 9, 12, mRadix9, m12, inv, y);
}

void model3000(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  const auto& tw = roots(3000);
  const auto& t25 = roots(25);
  const double C1 = hv(std::cos(2 * M_PI / 5)), C2 = hv(std::cos(M_PI / 5)), S1 = hv(std::sin(2 * M_PI / 5)),
               S2 = hv(-std::sin(M_PI / 5));
  std::vector<M> Y(25 * 120);
  for (int c = 0; c < 120; ++c) {
    M f[5][5];
    for (int r = 0; r < 5; ++r) {
      M a[5];
      for (int s = 0; s < 5; ++s) a[s] = x[c + 120 * r + 600 * s];
      mRadix5Direct(a, f[r], inv);
      for (int a2 = 1; a2 < 5; ++a2)
        if (r) f[r][a2] = twd(f[r][a2], t25[r * a2], inv);
    }
    for (int a = 0; a < 5; ++a) {
      M z[5];
      for (int r = 0; r < 5; ++r) z[r] = f[r][a];
      const M t1 = mAdd(z[1], z[4]), t2 = mAdd(z[2], z[3]), d1 = mSub(z[1], z[4]), d2 = mSub(z[2], z[3]);
      const M u2 = mAdd(z[0], mFms(C1, t2, mMul(C2, t1))), q2 = mFma(S2, d1, mMul(S1, d2));
      const M u1 = mAdd(z[0], mFms(C1, t1, mMul(C2, t2))), q1 = mFms(S2, d2, mMul(S1, d1));
      const M o[5] = {mAdd(z[0], mAdd(t2, t1)), mPlusI(u1, q1), mPlusI(u2, q2), mMinusI(u2, q2), mMinusI(u1, q1)};
      for (int b = 0; b < 5; ++b) {
        const int k1 = a + 5 * b;
        const M v = o[inv ? (5 - b) % 5 : b];
        Y[120 * k1 + c] = k1 ? twd(v, tw[c * k1], inv) : v;
      }
    }
  }
  mGroupsLanes(Y, 25, 8, 15, mRadix8, m15, inv, y);
}

void model3072(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  const auto& tw = roots(3072);
  const auto& t32 = roots(32);
  const auto& t96 = roots(96);
  const M I = {0, inv ? 1.0 : -1.0};
  const M w6 = inv ? mConj(hroot(1, 6)) : hroot(1, 6), w3 = inv ? mConj(hroot(1, 3)) : hroot(1, 3);
  std::vector<M> A(32 * 96), B(16 * 192);
  for (int u = 0; u < 96; ++u) {
    M Y[8][4];
    for (int j = 0; j < 8; ++j) {
      const M a = x[u + 96 * j], b = x[u + 96 * j + 768], e = x[u + 96 * j + 1536], f = x[u + 96 * j + 2304];
      const M v = mCmul(mSub(b, f), I);
      Y[j][0] = mAdd(mAdd(a, e), mAdd(b, f)), Y[j][2] = mSub(mAdd(a, e), mAdd(b, f));
      Y[j][1] = mAdd(mSub(a, e), v), Y[j][3] = mSub(mSub(a, e), v);
      for (int k = 1; k < 4; ++k)
        if (j) Y[j][k] = twd(Y[j][k], t32[j * k], inv);
    }
    for (int k = 0; k < 4; ++k) {
      M in[8], Z[8];
      for (int j = 0; j < 8; ++j) in[j] = Y[j][k];
      mRadix8(in, Z, inv);
      for (int i = 0; i < 8; ++i) {
        const int p = k + 4 * i;
        A[96 * p + u] = p ? twd(Z[i], tw[u * p], inv) : Z[i];
      }
    }
  }
  for (int p = 0; p < 32; ++p)
    for (int l = 0; l < 16; ++l) {
      M a[6], S[3], D[3];
      for (int c = 0; c < 6; ++c) a[c] = A[96 * p + 16 * c + l];
      for (int c = 0; c < 3; ++c) S[c] = mAdd(a[c], a[c + 3]), D[c] = mSub(a[c], a[c + 3]);
      const M X[6] = {mAdd(mAdd(S[0], S[1]), S[2]),
                      mAdd(D[0], mCfma(D[1], w6, mCmul(D[2], w3))),
                      mAdd(S[0], mCfma(S[1], w3, mCmul(S[2], mConj(w3)))),
                      mAdd(mSub(D[0], D[1]), D[2]),
                      mAdd(S[0], mCfma(S[1], mConj(w3), mCmul(S[2], w3))),
                      mAdd(D[0], mCfma(D[1], mConj(w6), mCmul(D[2], mConj(w3))))};
      for (int k6 = 0; k6 < 6; ++k6) B[192 * l + p + 32 * k6] = k6 ? twd(X[k6], t96[l * k6], inv) : X[k6];
    }
  y.assign(3072, M{0, 0});
  for (int K = 0; K < 192; ++K) {
    M v[16], X[16];
    for (int l = 0; l < 16; ++l) v[l] = B[192 * l + K];
    mRadix16(v, X, inv);
    for (int k16 = 0; k16 < 16; ++k16) y[K + 192 * k16] = X[k16];
  }
}

void model3240(const std::vector<M>& x, std::vector<M>& y, bool inv) {
  const auto& tw = roots(3240);
  std::vector<M> Y(27 * 120);
  for (int c = 0; c < 120; ++c) {
    M o[27];
    m27(x, c, 120, inv, false, o);
    for (int k = 0; k < 27; ++k) Y[120 * k + c] = k ? twd(o[k], tw[c * k], inv) : o[k];
  }
  mGroupsLanes(Y, 27, 8, 15, mRadix8, m15, inv, y);
}

struct Length {
  int n;
  Model model;
  bool onesExact;     // constant 1 gives exact zeros off bin 0
  double maxRelBound;  // against fftwl: largest error over the largest magnitude
  double rmsBound;     // and root-mean-square error over root-mean-square output
  double impulse1Bound;
  int overflowC;  // N * c beyond the half range
};
const Length kLengths[] = {
    {2916, model2916, true, 1.5e-3, 1.2e-3, 1.2e-3, 30},
    {3000, model3000, false, 1.5e-3, 1.2e-3, 1.4e-3, 25},
    {3072, model3072, true, 1.5e-3, 1.3e-3, 1.4e-3, 32},
    {3240, model3240, true, 1.5e-3, 1.3e-3, 1.4e-3, 25},
};

TEST(DftHalf2916, AgainstModelAndFftw) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 1000 * n + 1);
    for (bool inverse : {false, true}) {
      const Vec y = run(sp, x, inverse);
      EXPECT_EQ(differing(y, modelRun(L.model, x, inverse)), 0) << n << " inv " << inverse;
      const auto want = refDft(toL(x), inverse);
      EXPECT_LE(maxRel(y, want), L.maxRelBound) << n << " inv " << inverse;
      const auto [e, m] = rms(y, want);
      EXPECT_LE(e / m, L.rmsBound) << n << " inv " << inverse;

    }
    // forward then inverse gives n times the input
    expectRoundTrip(sp, x, run(sp, x, false));
  }
}

// The inverse is the conjugate of the forward of the conjugate, value for
// value, for 3000, 3072 and 3240; for 2916 six constant-first products of
// the forward column transforms round differently, so the two agree within
// half-precision rounding only.
TEST(DftHalf2916, ConjugateSymmetry) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 31 + n);
    const Vec inv = run(sp, x, true), f = conjForward(sp, x);
    if (n == 2916) {
      EXPECT_GT(differing(inv, f), 0);
      std::vector<cl> fl(n);
      for (int k = 0; k < n; ++k) fl[k] = val(f[k]);
      EXPECT_LE(maxRel(inv, fl), 1.2e-3);
    } else {
      EXPECT_EQ(differing(inv, f), 0) << n;
    }
  }
}

TEST(DftHalf2916, InPlaceOverlapModesAndForms) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    const Vec x = randomHalf(n, 77 + n);
    for (bool inverse : {false, true}) {
      expectPlacementAndModes(sp, x, inverse, {-1, -37, 16, 1001});
    }
    // scaled forms: the codelet's result times the record's half-precision factor
    Spec fwd(n, FftDivFwdByN), sq(n, FftDivBySqrtN), invn(n, FftDivInvByN);
    const Vec y = run(sp, x, false), yi = run(sp, x, true);
    const Vec yf = run(fwd, x, false), ys = run(sq, x, true), yfi = run(fwd, x, true), yi2 = run(invn, x, true);
    const float s1 = h2f(f2h(1.0f / float(n))), s2 = h2f(f2h(1.0f / std::sqrt(float(n))));
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(yf[k].re, f2h(h2f(y[k].re) * s1)) << n << " " << k;
      EXPECT_EQ(yf[k].im, f2h(h2f(y[k].im) * s1)) << n << " " << k;
      EXPECT_EQ(ys[k].im, f2h(h2f(yi[k].im) * s2)) << n << " " << k;
      EXPECT_EQ(yi2[k].re, f2h(h2f(yi[k].re) * s1)) << n << " " << k;
    }
    EXPECT_EQ(std::memcmp(yfi.data(), yi.data(), n * sizeof(Complex16f)), 0) << "unscaled inverse " << n;
  }
}

TEST(DftHalf2916, Values) {
  Forced on;
  for (const Length& L : kLengths) {
    const int n = L.n;
    Spec sp(n, FftNoDivision);
    for (bool inverse : {false, true}) {
      Vec imp(n, {0, 0}), imp1(n, {0, 0});
      imp[0] = {0x3c00, 0};
      imp1[1] = {0x3c00, 0};
      const Vec a = run(sp, imp, inverse), b = run(sp, imp1, inverse);
      for (int k = 0; k < n; ++k) {
        EXPECT_TRUE(a[k].re == 0x3c00 && a[k].im == 0) << n << " " << k;  // no negative zero
        const long double ang = 2 * 3.141592653589793238462643383279502884L * k / n;
        const cl w(std::cos(ang), inverse ? std::sin(ang) : -std::sin(ang));
        EXPECT_LE(std::abs(val(b[k]) - w), L.impulse1Bound) << n << " " << k;
      }
      if (n == 3072) {  // -i exactly forward, +i inverse
        EXPECT_EQ(h2f(b[768].re), 0.0f);
        EXPECT_EQ(h2f(b[768].im), inverse ? 1.0f : -1.0f);
      }
      const Vec zero = run(sp, Vec(n, {0, 0}), inverse);
      for (int k = 0; k < n; ++k) EXPECT_TRUE(zero[k].re == 0 && zero[k].im == 0) << n << " " << k;
      const Vec ones = run(sp, Vec(n, {0x3c00, 0}), inverse);
      EXPECT_EQ(h2f(ones[0].re), float(n)) << n;
      EXPECT_EQ(h2f(ones[0].im), 0.0f) << n;
      for (int k = 1; k < n; ++k) {
        const float m = std::hypot(h2f(ones[k].re), h2f(ones[k].im));
        EXPECT_LE(m, L.onesExact ? 0.0f : 0.5f) << n << " " << k;  // 3000: up to 0.44
      }
      const Vec big = run(sp, Vec(n, {f2h(float(L.overflowC)), 0}), inverse);
      EXPECT_EQ(big[0].re, 0x7c00) << n;
      // a NaN anywhere reaches every output
      Vec nan = randomHalf(n, 5);
      nan[n / 3 + 1] = {0x7e00, 0};
      const Vec z = run(sp, nan, inverse);
      for (int k = 0; k < n; ++k) EXPECT_TRUE(std::isnan(h2f(z[k].re)) || std::isnan(h2f(z[k].im))) << n << " " << k;
    }
  }
}

// Three 2916-point twiddles are stored one unit beyond the nearest half
// (their exact components lie within 1e-8 of a midpoint): an impulse at
// column c gives, in bin k1 < 27, the column's twiddle w2916^(c k1) itself,
// every later step adding only zeros.
TEST(DftHalf2916, StoredTwiddles) {
  Forced on;
  Spec sp(2916, FftNoDivision);
  struct Case {
    int column, bin;
    bool imag;
    uint16_t bits;
  };
  for (const Case c : {Case{92, 5, true, 0xbab2}, Case{105, 7, false, 0xa29f}, Case{49, 15, false, 0xa29f},
                       Case{35, 21, false, 0xa29f}, Case{61, 24, true, 0x229f}, Case{1, 1, true, 0x986a}})
    for (bool inverse : {false, true}) {
      Vec x(2916, {0, 0});
      x[c.column] = {0x3c00, 0};
      const Vec y = run(sp, x, inverse);
      const uint16_t want = c.imag && inverse ? c.bits ^ 0x8000 : c.bits;
      EXPECT_EQ(c.imag ? y[c.bin].im : y[c.bin].re, want) << c.column << " " << c.bin << " inv " << inverse;
    }
}

// Tones: x[j] = w_N^(-j k) (rounded to half) peaks at bin k forward and at
// N - k inverse, small everywhere else (below 1 for the forward 3240-point
// tone at 217; elsewhere the rounding of the sums of values near N/12 at
// the peak's frequency leaves up to about 2); the bins sit at the borders
// of the codelets' blocks and output rows.
TEST(DftHalf2916, Tones) {
  Forced on;
  struct Tone {
    int n, k;
    long double offBound[2];  // forward, inverse
  };
  for (const Tone t : {Tone{3240, 217, {1, 2}}, Tone{2916, 242, {2.5, 2.5}}, Tone{2916, 2673, {1, 1}},
                       Tone{3000, 199, {1, 1.5}}, Tone{3000, 2995, {1, 1}}, Tone{3072, 191, {1, 1}},
                       Tone{3072, 3071, {1.5, 1}}}) {
    Spec sp(t.n, FftNoDivision);
    Vec x(t.n);
    for (int j = 0; j < t.n; ++j) {
      const long double ang = 2 * 3.141592653589793238462643383279502884L * ((int64_t(j) * t.k) % t.n) / t.n;
      x[j] = {f2h(float(std::cos(ang))), f2h(float(std::sin(ang)))};
    }
    for (bool inverse : {false, true}) {
      const Vec y = run(sp, x, inverse);
      const int peak = inverse ? (t.n - t.k) % t.n : t.k;
      EXPECT_NEAR(h2f(y[peak].re), float(t.n), 8.0f) << t.n << " " << t.k;
      EXPECT_LE(std::abs(h2f(y[peak].im)), 8.0f) << t.n << " " << t.k;
      for (int k = 0; k < t.n; ++k)
        if (k != peak) {
          EXPECT_LT(std::abs(val(y[k])), t.offBound[inverse]) << t.n << " " << t.k << " bin " << k;
        }
    }
  }
}

// Without the feature the general path runs: the record is the wrapped
// single-precision one and the results stay within its bound.
TEST(DftHalf2916, FeatureMaskedOff) {
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  for (const Length& L : kLengths) {
    int s, i, w;
    ASSERT_EQ(ovksDFTGetSize_C_16fc(L.n, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
    EXPECT_GT(w, 0) << L.n;
    std::vector<uint8_t> spec(s), init(i > 0 ? i : 1), work(w);
    auto* p = reinterpret_cast<DftSpec*>(spec.data());
    ASSERT_EQ(ovksDFTInit_C_16fc(L.n, FftNoDivision, HintNone, p, init.data()), StatusOk);
    const Vec x = randomHalf(L.n, 9);
    Vec y(L.n);
    ASSERT_EQ(ovksDFTFwd_CToC_16fc(x.data(), y.data(), p, work.data()), StatusOk);
    EXPECT_LE(maxRel(y, refDft(toL(x), false)), 1e-3) << L.n;
  }
  ovkCoreMaskFeatures(0);
}

}  // namespace
