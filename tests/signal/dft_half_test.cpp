// Half-precision DFT: the single-precision route on every length class
// against FFTW in long double; the native 240-point codelet (feature forced
// on through the core layer's test hook) bit for bit against a scalar model
// of its operation order evaluated with MPFR, within a half-precision bound
// of FFTW, its symmetries, sizes and scaling; the native codelets of 12 to
// 216 points within a half-precision bound of FFTW; errors with nothing
// written.
#include <fftw3.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "dft_check.h"
#include "half_model.h"
#include "ovkcore.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using dftcheck::cl;

using ovktest::f2h;
using ovktest::h2f;

using dftcheck::refDft;
using namespace halfmodel;

std::vector<Complex16f> randomHalf(int n, uint64_t seed) {
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  std::vector<Complex16f> x(n);
  for (int k = 0; k < n; ++k) x[k] = {f2h(float(v[2 * k])), f2h(float(v[2 * k + 1]))};
  return x;
}

// Largest error relative to the largest reference magnitude.
double maxRel(const std::vector<Complex16f>& got, const std::vector<cl>& want) {
  long double e = 0, m = 0;
  for (size_t k = 0; k < want.size(); ++k) {
    e = std::max(e, std::abs(cl(h2f(got[k].re), h2f(got[k].im)) - want[k]));
    m = std::max(m, std::abs(want[k]));
  }
  return double(e / m);
}

struct Forced {
  Forced() { ovkCoreForceFeatures(OVK_FEATURE_FP16); }
  ~Forced() { ovkCoreForceFeatures(0); }
};

// A spec of exactly the reported sizes.
struct Spec {
  std::unique_ptr<Guarded<uint8_t>> spec, init, work;
  Spec(int n, int flag) {
    int s = -1, i = -1, w = -1;
    EXPECT_EQ(ovksDFTGetSize_C_16fc(n, flag, HintNone, &s, &i, &w), StatusOk);
    spec = std::make_unique<Guarded<uint8_t>>(s);
    if (i > 0) init = std::make_unique<Guarded<uint8_t>>(i);
    if (w > 0) work = std::make_unique<Guarded<uint8_t>>(w);
    EXPECT_EQ(ovksDFTInit_C_16fc(n, flag, HintNone, p(), init ? init->data() : nullptr), StatusOk);
  }
  DftSpec* p() { return reinterpret_cast<DftSpec*>(spec->data()); }
  uint8_t* w() { return work ? work->data() : nullptr; }
};

std::vector<Complex16f> run(Spec& s, const std::vector<Complex16f>& x, bool inverse) {
  const int n = int(x.size());
  Guarded<Complex16f> src(n), dst(n);
  src.assign(x);
  EXPECT_EQ((inverse ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc)(src.data(), dst.data(), s.p(), s.w()),
            StatusOk);
  auto out = dst.vec();
  // in place gives the same bits
  EXPECT_EQ((inverse ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc)(src.data(), src.data(), s.p(), s.w()),
            StatusOk);
  EXPECT_EQ(std::memcmp(src.data(), out.data(), n * sizeof(Complex16f)), 0) << "in place";
  return out;
}

std::vector<cl> toL(const std::vector<Complex16f>& x) {
  std::vector<cl> r(x.size());
  for (size_t k = 0; k < x.size(); ++k) r[k] = cl(h2f(x[k].re), h2f(x[k].im));
  return r;
}

TEST(DftHalf, SinglePrecisionRoute) {
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  for (int n : {1, 2, 5, 12, 16, 17, 60, 97, 240, 1000, 3000, 4096}) {
    for (int flag : {FftDivFwdByN, FftDivInvByN, FftDivBySqrtN, FftNoDivision}) {
      Spec s(n, flag);
      const auto x = randomHalf(n, n + flag);
      for (bool inverse : {false, true}) {
        auto want = refDft(toL(x), inverse);
        long double sc = 1;
        if (flag == FftDivBySqrtN) sc = 1 / std::sqrt((long double)n);
        else if ((flag == FftDivFwdByN && !inverse) || (flag == FftDivInvByN && inverse)) sc = 1.0L / n;
        for (auto& v : want) v *= sc;
        EXPECT_LE(maxRel(run(s, x, inverse), want), 1e-3) << n << " " << flag;
      }
    }
  }
  ovkCoreMaskFeatures(0);
}

// Lengths 1 to 4096 in steps of 7 (every residue class of the small
// factors) through the single-precision route.
TEST(DftHalf, LengthsThroughSinglePrecision) {
  for (int n = 1; n <= 4096; n += 7) {
    Spec s(n, FftDivInvByN);
    const auto x = randomHalf(n, n);
    EXPECT_LE(maxRel(run(s, x, false), refDft(toL(x), false)), 1e-3) << n;
    if (HasFailure()) return;
  }
}

// The general path gives, bit for bit, the single-precision DFT of the
// widened input rounded to half (first stages that read the half values
// themselves included): the bench lengths and others of every first-stage
// kind (breadth-first, depth-first leaf passes, lengths whose first stage
// widens first; the first stage of 3 that runs the radix-4 record after it
// at 768, 1536, 3072, 6144 and 24576, the first stages that run the last
// record after them: 3 x 9 at 972 and 1944, 5 x 5 at 300, 900 and 225 (a
// block count not a multiple of four) and as the leaf pass of 2700, 3 x 5
// at 540, 4 x 5 at 500; leaf odometers of one and two digits), all flags,
// both directions, special values, odd addresses.
TEST(DftHalf, GeneralPathIsTheWidenedSinglePrecisionDft) {
  ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  const std::vector<int> lengths = {
      17,   18,   20,   24,   30,   36,   60,   97,   100,  120,  192,  225,  240,  288,  300,  324,  360,  384,
      432,  480,  500,  540,  576,  600,  648,  720,  768,  864,  900,  960,  972,  1000, 1080, 1152,
      1200, 1536, 1800, 1920, 1944, 2000, 2160, 2304, 2400, 2592, 2700, 2880, 2916, 3000, 3072, 3240,
      3375, 3528, 4000, 4116, 5000, 6000, 6144, 6561, 7200, 9973, 10000, 24576};
  const uint16_t specials[] = {0x7c00, 0xfc00, 0x7e00, 0x8000, 0x0001, 0x83ff, 0x7bff, 0xfbff, 0x0400};
  for (int n : lengths) {
    for (int flag : {FftNoDivision, FftDivFwdByN, FftDivInvByN, FftDivBySqrtN}) {
      Spec s(n, flag);
      int s2, i2, w2;
      ASSERT_EQ(ovksDFTGetSize_C_32fc(n, flag, HintNone, &s2, &i2, &w2), StatusOk);
      std::vector<uint8_t> spec2(s2), init2(i2 + 1), work2(w2 + 1);
      ASSERT_EQ(ovksDFTInit_C_32fc(n, flag, HintNone, spec2.data(), init2.data()), StatusOk);
      const auto* p2 = reinterpret_cast<const DftSpec*>(spec2.data());
      for (int kind = 0; kind < 3; ++kind) {
        auto x = randomHalf(n, 7 * n + flag + kind);
        // kind 1: large values whose sums overflow half; kind 2: specials at a few places
        if (kind == 1)
          for (auto& v : x) v.re = uint16_t(v.re | 0x7000), v.im = uint16_t(v.im | 0x6800);
        if (kind == 2)
          for (int j = 0; j < 9; ++j) x[(j * 131 + 5) % n].re = specials[j];
        std::vector<Complex32f> xf(n), yf(n);
        for (int k = 0; k < n; ++k) xf[k] = {h2f(x[k].re), h2f(x[k].im)};
        for (bool inverse : {false, true}) {
          ASSERT_EQ((inverse ? ovksDFTInv_CToC_32fc : ovksDFTFwd_CToC_32fc)(xf.data(), yf.data(), p2, work2.data()),
                    StatusOk);
          // half data at odd byte addresses
          std::vector<uint8_t> srcMem(4 * n + 1), dstMem(4 * n + 3);
          std::memcpy(srcMem.data() + 1, x.data(), 4 * n);
          auto* src = reinterpret_cast<Complex16f*>(srcMem.data() + 1);
          auto* dst = reinterpret_cast<Complex16f*>(dstMem.data() + 3);
          ASSERT_EQ((inverse ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc)(src, dst, s.p(), s.w()), StatusOk);
          std::vector<uint16_t> got(2 * n);
          std::memcpy(got.data(), dst, 4 * n);
          for (int k = 0; k < 2 * n; ++k) {
            const float want = k % 2 ? yf[k / 2].im : yf[k / 2].re;
            if (std::isnan(want)) {
              ASSERT_TRUE(std::isnan(h2f(got[k]))) << n << " flag " << flag << " kind " << kind << " inv " << inverse << " at " << k;
            } else {
              ASSERT_EQ(got[k], f2h(want)) << n << " flag " << flag << " kind " << kind << " inv " << inverse << " at " << k;
            }
          }
        }
      }
    }
  }
  ovkCoreMaskFeatures(0);
}

void model240(const std::vector<Complex16f>& x, std::vector<Complex16f>& y, bool inv) {
  auto in = [&](int n) { return M{h2f(x[n].re), h2f(x[n].im)}; };
  M A[15][16];
  for (int t = 0; t < 3; ++t)
    for (int l = 0; l < 16; ++l) {
      M a[5], X[5];
      for (int m = 0; m < 5; ++m) a[m] = in(48 * m + 16 * t + l);
      mRadix5(a, X, inv);
      for (int k = 0; k < 5; ++k) A[5 * t + k][l] = X[k];
    }
  M B[15][16];
  for (int l = 0; l < 16; ++l)
    for (int k5 = 0; k5 < 5; ++k5) {
      M c[3], X[3];
      for (int t = 0; t < 3; ++t) {
        c[t] = A[5 * t + k5][l];
        if (t && k5) {
          const M w = hroot(t * k5, 15);
          c[t] = mCmul(c[t], inv ? mConj(w) : w);
        }
      }
      mRadix3(c[0], c[1], c[2], hroot(1, 3), X, inv);
      for (int k3 = 0; k3 < 3; ++k3) B[k5 + 5 * k3][l] = X[k3];
    }
  for (int k = 1; k < 15; ++k)
    for (int l = 0; l < 16; ++l) {
      const M w = hroot(l * k, 240);
      B[k][l] = mCmul(B[k][l], inv ? mConj(w) : w);
    }
  y.resize(240);
  for (int k = 0; k < 15; ++k) {
    M X[16];
    mRadix16(B[k], X, inv);
    for (int qq = 0; qq < 16; ++qq) y[15 * qq + k] = {f2h(float(X[qq].re)), f2h(float(X[qq].im))};
  }
}

bool sameBits(uint16_t a, uint16_t b) {  // zeros of either sign are equal
  return a == b || ((a & 0x7fff) == 0 && (b & 0x7fff) == 0);
}

TEST(DftHalf, Codelet240) {
  Forced on;
  int s, i, w;
  ASSERT_EQ(ovksDFTGetSize_C_16fc(240, 77, HintNone, &s, &i, &w), StatusOk);  // flag not examined
  EXPECT_EQ(s, 48);
  EXPECT_EQ(i, 0);
  EXPECT_EQ(w, 0);
  Spec sp(240, FftNoDivision);
  for (uint64_t seed : {1, 2, 3}) {
    const auto x = randomHalf(240, seed);
    for (bool inverse : {false, true}) {
      const auto got = run(sp, x, inverse);
      std::vector<Complex16f> model;
      model240(x, model, inverse);
      for (int k = 0; k < 240; ++k) {
        EXPECT_TRUE(sameBits(got[k].re, model[k].re) && sameBits(got[k].im, model[k].im))
            << "k " << k << " inv " << inverse;
      }
      EXPECT_LE(maxRel(got, refDft(toL(x), inverse)), 2e-3) << inverse;
    }
    // the inverse is the conjugate of the forward of the conjugate
    auto cx = x;
    for (auto& v : cx) v.im ^= 0x8000;
    const auto f = run(sp, cx, false), g = run(sp, x, true);
    for (int k = 0; k < 240; ++k) {
      EXPECT_TRUE(sameBits(f[k].re, g[k].re) && sameBits(uint16_t(f[k].im ^ 0x8000), g[k].im)) << k;
    }
  }
  // impulse at 0: exactly 1 everywhere; ones: 240 at 0, exact zeros except
  // the residues of the rounded radix-5 coefficients at k = 5, 10 mod 15
  std::vector<Complex16f> imp(240, {0, 0}), ones(240, {f2h(1), 0});
  imp[0] = {f2h(1), 0};
  for (bool inverse : {false, true}) {
    const auto a = run(sp, imp, inverse);
    for (int k = 0; k < 240; ++k) EXPECT_EQ(h2f(a[k].re), 1.0f) << k;
    const auto b = run(sp, ones, inverse);
    EXPECT_EQ(h2f(b[0].re), 240.0f);
    for (int k = 1; k < 240; ++k) {
      const float m = std::hypot(h2f(b[k].re), h2f(b[k].im));
      if (k % 15 == 5 || k % 15 == 10) EXPECT_LE(m, 0.013f) << k;
      else EXPECT_EQ(m, 0.0f) << k;
    }
  }
}

TEST(DftHalf, CodeletScaling) {
  Forced on;
  const auto x = randomHalf(240, 9);
  Spec plain(240, FftNoDivision), fwd(240, FftDivFwdByN), sq(240, FftDivBySqrtN), inv(240, FftDivInvByN);
  const auto y = run(plain, x, false);
  const auto yf = run(fwd, x, false), ys = run(sq, x, false), yi = run(inv, x, false);
  const float s1 = h2f(f2h(1.0f / 240)), s2 = h2f(f2h(1.0f / std::sqrt(240.0f)));
  for (int k = 0; k < 240; ++k) {
    EXPECT_EQ(yf[k].re, f2h(h2f(y[k].re) * s1));
    EXPECT_EQ(ys[k].im, f2h(h2f(y[k].im) * s2));
    EXPECT_EQ(yi[k].re, y[k].re);
  }
}

// The native codelets of 12 to 216 points (feature forced on): within a
// half-precision bound of FFTW both ways, the native spec sizes, forward then
// inverse returning N times the input, exact impulse response, constant
// input, and the record-less form giving the same bits.
TEST(DftHalf, Codelets12To216) {
  Forced on;
  for (int n : {12, 24, 36, 48, 60, 72, 96, 108, 120, 144, 180, 192, 216}) {
    int s, i, w;
    ASSERT_EQ(ovksDFTGetSize_C_16fc(n, FftNoDivision, HintNone, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 48);
    EXPECT_EQ(w, 0);
    Spec sp(n, FftNoDivision);
    const auto x = randomHalf(n, 300 + n);
    for (bool inverse : {false, true}) {
      const auto y = run(sp, x, inverse);
      EXPECT_LE(maxRel(y, refDft(toL(x), inverse)), 2.5e-3) << n << " inv " << inverse;
      std::vector<Complex16f> z(n);
      ASSERT_EQ((inverse ? ovksDFTInv_Direct_CToC_16fc : ovksDFTFwd_Direct_CToC_16fc)(x.data(), z.data(), n),
                StatusOk);
      EXPECT_EQ(std::memcmp(z.data(), y.data(), n * sizeof(Complex16f)), 0) << n;
    }
    // forward then inverse: n times the input
    const auto back = run(sp, run(sp, x, false), true);
    std::vector<cl> want = toL(x);
    for (auto& v : want) v *= (long double)n;
    EXPECT_LE(maxRel(back, want), 4e-3) << n;
    std::vector<Complex16f> imp(n, {0, 0}), ones(n, {f2h(1), 0});
    imp[0] = {f2h(1), 0};
    for (bool inverse : {false, true}) {
      const auto a = run(sp, imp, inverse);
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(h2f(a[k].re), 1.0f) << n << " " << k;
        EXPECT_EQ(h2f(a[k].im), 0.0f) << n << " " << k;
      }
      const auto b = run(sp, ones, inverse);
      EXPECT_EQ(h2f(b[0].re), float(n)) << n;
      for (int k = 1; k < n; ++k) EXPECT_LE(std::hypot(h2f(b[k].re), h2f(b[k].im)), 0.02f * n) << n << " " << k;
    }
  }
}

// The record-less forms of the powers of two with the feature: the
// half-precision FFT kernels within a half-precision bound of FFTW both
// ways, in place giving the same bits, impulse and constant input, forward
// then inverse returning N times the input.
TEST(DftHalf, DirectPowersOfTwo) {
  Forced on;
  for (int order = 2; order <= 12; ++order) {
    const int n = 1 << order;
    const auto x = randomHalf(n, 500 + n);
    std::vector<Complex16f> fwd;
    for (bool inverse : {false, true}) {
      auto fn = inverse ? ovksDFTInv_Direct_CToC_16fc : ovksDFTFwd_Direct_CToC_16fc;
      Guarded<Complex16f> src(n), dst(n);
      src.assign(x);
      ASSERT_EQ(fn(src.data(), dst.data(), n), StatusOk);
      const auto y = dst.vec();
      EXPECT_LE(maxRel(y, refDft(toL(x), inverse)), 1.5e-3 + 2.5e-4 * order) << n << " inv " << inverse;
      ASSERT_EQ(fn(src.data(), src.data(), n), StatusOk);
      EXPECT_EQ(std::memcmp(src.data(), y.data(), n * sizeof(Complex16f)), 0) << "in place " << n;
      if (!inverse) fwd = y;
      std::vector<Complex16f> imp(n, {0, 0}), ones(n, {f2h(1), 0}), a(n), b(n);
      imp[0] = {f2h(1), 0};
      ASSERT_EQ(fn(imp.data(), a.data(), n), StatusOk);
      ASSERT_EQ(fn(ones.data(), b.data(), n), StatusOk);
      for (int k = 0; k < n; ++k) {
        EXPECT_EQ(h2f(a[k].re), 1.0f) << n << " " << k;
        EXPECT_EQ(h2f(a[k].im), 0.0f) << n << " " << k;
        if (k > 0) {
          EXPECT_LE(std::hypot(h2f(b[k].re), h2f(b[k].im)), 0.02f * n) << n << " " << k;
        }
      }
      EXPECT_EQ(h2f(b[0].re), float(n)) << n;
    }
    if (order <= 9) {  // N times the input stays within the half range
      std::vector<Complex16f> back(n);
      ASSERT_EQ(ovksDFTInv_Direct_CToC_16fc(fwd.data(), back.data(), n), StatusOk);
      std::vector<cl> want = toL(x);
      for (auto& v : want) v *= (long double)n;
      EXPECT_LE(maxRel(back, want), 2e-3 + 5e-4 * order) << n;
    }
  }
}

// The record-less forms: the sum without the feature, the codelet with it.
TEST(DftHalf, Direct) {
  for (int n : {4, 12, 60, 240, 256}) {
    const auto x = randomHalf(n, 70 + n);
    for (bool inverse : {false, true}) {
      std::vector<Complex16f> y(n);
      auto fn = inverse ? ovksDFTInv_Direct_CToC_16fc : ovksDFTFwd_Direct_CToC_16fc;
      ASSERT_EQ(fn(x.data(), y.data(), n), StatusOk);
      EXPECT_LE(maxRel(y, refDft(toL(x), inverse)), 2e-3) << n;
      if (n == 240) {
        Forced on;
        std::vector<Complex16f> z(n), model;
        ASSERT_EQ(fn(x.data(), z.data(), n), StatusOk);
        model240(x, model, inverse);
        EXPECT_EQ(std::memcmp(z.data(), model.data(), n * sizeof(Complex16f)), 0);
      }
    }
  }
  std::vector<Complex16f> a(8192), b(8192, {7, 7});
  for (int n : {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 129, 4095, 8192, 3252})
    EXPECT_EQ(ovksDFTFwd_Direct_CToC_16fc(a.data(), b.data(), n), StatusBadSize) << n;
  EXPECT_EQ(ovksDFTInv_Direct_CToC_16fc(nullptr, b.data(), 12), StatusNullPointer);
  EXPECT_EQ(ovksDFTInv_Direct_CToC_16fc(a.data(), nullptr, 12), StatusNullPointer);
  EXPECT_EQ(b[0].re, 7);
}

TEST(DftHalf, Errors) {
  int s = 5, i = 5, w = 5;
  EXPECT_EQ(ovksDFTGetSize_C_16fc(10, FftNoDivision, HintNone, nullptr, &i, &w), StatusNullPointer);
  EXPECT_EQ(ovksDFTGetSize_C_16fc(0, FftNoDivision, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(s, 5);
  Guarded<uint8_t> mem(4096);
  mem.snapshot();
  EXPECT_EQ(ovksDFTInit_C_16fc(10, FftNoDivision, HintNone, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDFTInit_C_16fc(0, FftNoDivision, HintNone, reinterpret_cast<DftSpec*>(mem.data()), nullptr),
            StatusBadSize);
  for (int flag : {0, 3, 5, 6, 7, 9})
    EXPECT_EQ(ovksDFTInit_C_16fc(12, flag, HintNone, reinterpret_cast<DftSpec*>(mem.data()), nullptr),
              StatusBadNormalization);
  EXPECT_TRUE(mem.unchanged());
  Spec sp(30, FftNoDivision);
  Guarded<Complex16f> a(30), b(30);
  b.snapshot();
  EXPECT_EQ(ovksDFTFwd_CToC_16fc(a.data(), b.data(), nullptr, sp.w()), StatusNullPointer);
  EXPECT_EQ(ovksDFTFwd_CToC_16fc(nullptr, b.data(), sp.p(), sp.w()), StatusNullPointer);
  EXPECT_EQ(ovksDFTFwd_CToC_16fc(a.data(), b.data(), sp.p(), nullptr), StatusNullPointer);
  // a single-precision spec is not a half-precision one
  int s2, i2, w2;
  ovksDFTGetSize_C_32fc(30, FftNoDivision, HintNone, &s2, &i2, &w2);
  std::vector<uint8_t> other(s2 + 64), init(i2 + 1);
  uint8_t* o = other.data() + (64 - reinterpret_cast<uintptr_t>(other.data()) % 64);
  ASSERT_EQ(ovksDFTInit_C_32fc(30, FftNoDivision, HintNone, o, init.data()), StatusOk);
  EXPECT_EQ(ovksDFTInv_CToC_16fc(a.data(), b.data(), reinterpret_cast<DftSpec*>(o), sp.w()), StatusSpecMismatch);
  EXPECT_TRUE(b.unchanged());
}

}  // namespace
