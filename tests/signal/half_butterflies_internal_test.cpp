// The half-precision butterflies shared by the long codelets, both forms,
// bit for bit against a scalar binary16 model evaluated with MPFR; the
// inverse form against the conjugated forward form; the once-rounded fused
// and two-step complex operations; the generated root tables against the
// nearest halves of their formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/random.h"
#include "half_model.h"
#include "half_test_data.h"
#include "signal/transform/half/butterflies.h"
#include "signal/transform/half/radix16.h"
#include "signal/transform/half/roots.h"
#include "signal/transform/half/tables972.h"

namespace {

using namespace halfmodel;
namespace hh = ovk::half;
using halftest::randomH;

// Carries the library's value into the model's type, so both sides start from identical inputs.
M toM(hh::H h) { return {h.re, h.im}; }
// Compares in double, where the float widens exactly, so a model value lying between two floats
// fails instead of being rounded into a match. A NaN on either side fails too.
bool same(double a, float b) { return (a == 0 && b == 0) || a == double(b); }
bool same(M m, hh::H h) { return same(m.re, h.re) && same(m.im, h.im); }
hh::H cj(hh::H h) { return {h.re, -h.im}; }

constexpr int kRounds = 300;

// Runs one R-point butterfly and its model on the same inputs in both directions. Both callables
// take (input, output, inverse) and write R values to a separate array. An ASSERT failure returns
// from this function only, so the caller still goes on to its next check.
template <int R, class Lib, class Mod>
void check(const char* name, Lib lib, Mod mod) {
  for (int r = 0; r < kRounds; ++r) {
    // The seed depends on the round alone, so the round number printed on failure is enough to
    // reproduce the input.
    const auto x = randomH(R, 1000 + r);
    for (bool inv : {false, true}) {
      hh::H X[R];
      lib(x.data(), X, inv);
      M xm[R], Xm[R];
      for (int k = 0; k < R; ++k) xm[k] = toM(x[k]);
      mod(xm, Xm, inv);
      for (int k = 0; k < R; ++k)
        ASSERT_TRUE(same(Xm[k], X[k])) << name << " round " << r << " inv " << inv << " out " << k << ": "
                                       << X[k].re << "," << X[k].im << " vs " << Xm[k].re << "," << Xm[k].im;
    }
    // the inverse form is the conjugate of the forward form of the conjugate
    hh::H cx[R], F[R], I[R];
    for (int k = 0; k < R; ++k) cx[k] = cj(x[k]);
    lib(cx, F, false);
    lib(x.data(), I, true);
    // Conjugation turns +0 into -0, so this comparison relies on zeros of either sign being equal.
    for (int k = 0; k < R; ++k) ASSERT_TRUE(same(toM(cj(F[k])), I[k])) << name << " conj " << k;
  }
}

TEST(HalfButterflies, AgainstModel) {
  // Root 1 of 3 is -1/2 - i sin 60°. The sine, 0.866025, times 2048 is 1773.6, which rounds to
  // 1774/2048 = 0.8662109375.
  const hh::H w3{hh::kRoots<3>.re[1], hh::kRoots<3>.im[1]};
  EXPECT_EQ(w3.re, -0.5f);
  EXPECT_EQ(w3.im, -0.8662109375f);
  // The direction is a template argument of the library, so the lambda turns the run-time flag
  // into one of two instantiations. Library and model get the same w3, which leaves only the
  // arithmetic to differ.
  check<3>(
      "radix3",
      [&](const hh::H* a, hh::H* X, bool inv) {
        inv ? hh::radix3<true>(a[0], a[1], a[2], w3, X) : hh::radix3<false>(a[0], a[1], a[2], w3, X);
      },
      [&](const M* a, M* X, bool inv) { mRadix3(a[0], a[1], a[2], toM(w3), X, inv); });
  // The nearest halves of cos 72°, cos 36°, sin 72° and -sin 36°. The model is not passed these
  // values, so changing one here alone breaks the bit match.
  const hh::Radix5Coef c5{0.30908203125f, 0.80908203125f, 0.951171875f, -0.587890625f};
  check<5>(
      "radix5", [&](const hh::H* a, hh::H* X, bool inv) { inv ? hh::radix5<true>(a, X, c5) : hh::radix5<false>(a, X, c5); },
      mRadix5);
  // Entry j holds root j + 1; root 0 is 1 and is not passed.
  const hh::H w5[4] = {{hh::kRoots<5>.re[1], hh::kRoots<5>.im[1]}, {hh::kRoots<5>.re[2], hh::kRoots<5>.im[2]},
                       {hh::kRoots<5>.re[3], hh::kRoots<5>.im[3]}, {hh::kRoots<5>.re[4], hh::kRoots<5>.im[4]}};
  check<5>(
      "radix5 direct",
      [&](const hh::H* a, hh::H* X, bool inv) {
        inv ? hh::radix5Direct<true>(a, X, w5) : hh::radix5Direct<false>(a, X, w5);
      },
      mRadix5Direct);
  check<12>(
      "pfa12",
      [](const hh::H* a, hh::H* X, bool inv) {
        inv ? hh::pfa12<true>(a, X, 0.8662109375f) : hh::pfa12<false>(a, X, 0.8662109375f);
      },
      mPfa12);
  check<9>(
      "radix9", [](const hh::H* a, hh::H* X, bool inv) { inv ? hh::radix9<true>(a, X) : hh::radix9<false>(a, X); },
      mRadix9);
  // A second 9-point form with a model of its own: the order of the roundings decides the last
  // bits, so one model cannot be assumed to fit both.
  check<9>(
      "radix9x3", [](const hh::H* a, hh::H* X, bool inv) { inv ? hh::radix9x3<true>(a, X) : hh::radix9x3<false>(a, X); },
      mRadix9x3);
  check<8>(
      "radix8", [](const hh::H* a, hh::H* X, bool inv) { inv ? hh::radix8<true>(a, X) : hh::radix8<false>(a, X); },
      mRadix8);
  check<15>(
      "pfa15", [](const hh::H* a, hh::H* X, bool inv) { inv ? hh::pfa15<true>(a, X) : hh::pfa15<false>(a, X); },
      mPfa15);
  // The direction is an ordinary argument here, so no instantiation has to be chosen.
  check<16>("radix16", [](const hh::H* a, hh::H* X, bool inv) { hh::radix16(a, X, inv); }, mRadix16);
  check<6>(
      "radix6", [](const hh::H* a, hh::H* X, bool inv) { inv ? hh::radix6<true>(a, X) : hh::radix6<false>(a, X); },
      mRadix6);
  check<4>(
      "radix4", [](const hh::H* a, hh::H* X, bool inv) { inv ? hh::radix4<true>(a, X) : hh::radix4<false>(a, X); },
      mRadix4);
  // R counts both halves: the inputs are two blocks of 15, at a and a + 15, combined into 30
  // outputs.
  check<30>(
      "radix2 combine",
      [](const hh::H* a, hh::H* X, bool inv) {
        inv ? hh::radix2Combine<true, 15>(a, a + 15, X) : hh::radix2Combine<false, 15>(a, a + 15, X);
      },
      [](const M* a, M* X, bool inv) { mRadix2Combine(a, a + 15, X, 15, inv); });
  // radix-2 twiddle step with a root of 24
  const hh::H v{hh::kRoots<24>.re[5], hh::kRoots<24>.im[5]};
  check<2>(
      "radix2",
      [&](const hh::H* a, hh::H* X, bool inv) {
        inv ? hh::radix2Twiddle<true>(a[0], a[1], v, X[0], X[1]) : hh::radix2Twiddle<false>(a[0], a[1], v, X[0], X[1]);
      },
      [&](const M* a, M* X, bool inv) {
        // The sum stays untwiddled; only the difference is multiplied by the root, conjugated for
        // the inverse.
        X[0] = mAdd(a[0], a[1]);
        X[1] = mCmul(mSub(a[0], a[1]), inv ? mConj(toM(v)) : toM(v));
      });
}

TEST(HalfButterflies, Rounding) {
  // a fused step rounds once: 1.0009765625 + 0.000488042... * 1.0009765625
  const float c = hh::toFloat(0x3C01), k = hh::toFloat(0x0FFE);
  // With c = 1 + 2^-10, the product k * c is 2^-11 - 2^-31, so the exact sum lies just below the
  // midpoint of 0x3C01 and 0x3C02 and rounds down.
  EXPECT_EQ(hh::toBits(hh::fma(k, {c, c}, {c, c}).re), 0x3C01);
  // Single precision cannot hold the 2^-31, so the sum becomes an exact tie, and the second
  // rounding goes to the even 0x3C02.
  EXPECT_EQ(hh::toBits(hh::toFloat(hh::toBits(c + k * c))), 0x3C02);  // single precision, then half
  // the complex product rounds its w.re products first
  for (int r = 0; r < 2000; ++r) {
    const auto x = randomH(3, 7 + r);
    EXPECT_TRUE(same(mCmul(toM(x[0]), toM(x[1])), hh::cmulSplit(x[0], x[1]))) << r;
    EXPECT_TRUE(same(mCfma(toM(x[0]), toM(x[1]), toM(x[2])), hh::cfmaSplit(x[0], x[1], x[2]))) << r;
  }
}

// The roots generated at compile time are the nearest halves of their
// formulas, for the root orders the long codelets use.
template <int N>
void checkRoots() {
  // EXPECT rather than ASSERT, so one run lists every wrong entry of a table.
  for (int e = 0; e < N; ++e) {
    const M w = hroot(e, N);
    EXPECT_TRUE(same(w.re, hh::kRoots<N>.re[e]) && same(w.im, hh::kRoots<N>.im[e])) << N << " " << e;
  }
}
TEST(HalfButterflies, RootTables) {
  // The order is a template argument, so each table needs its own call instead of a loop over
  // orders.
  checkRoots<3>();
  checkRoots<24>();
  checkRoots<288>();
  checkRoots<5>();
  checkRoots<25>();
  checkRoots<300>();
  checkRoots<15>();
  checkRoots<27>();
  checkRoots<324>();
  checkRoots<360>();
  checkRoots<9>();
  checkRoots<48>();
  checkRoots<384>();
  checkRoots<432>();
  checkRoots<32>();
  checkRoots<45>();
  checkRoots<480>();
  checkRoots<540>();
  checkRoots<36>();
  checkRoots<40>();
  checkRoots<576>();
  checkRoots<600>();
  checkRoots<720>();
  checkRoots<6>();
  checkRoots<648>();
  checkRoots<72>();
  checkRoots<768>();
  checkRoots<864>();
  checkRoots<900>();
  checkRoots<60>();
  checkRoots<30>();
  checkRoots<960>();
  checkRoots<1080>();
  checkRoots<90>();
  checkRoots<1152>();
  checkRoots<96>();
  // the 972-point twiddles: the nearest halves but for the one listed entry
  for (int e = 0; e < 972; ++e) {
    const M w = hroot(e, 972);
    const hh::H h = hh::root972(e);
    EXPECT_TRUE(same(w.im, h.im)) << 972 << " " << e;
    // Entry 245 is two steps past the quarter turn at 243, so its real part is -sin(4π/972), about
    // -0.0129280. That is almost midway between -1694 and -1695 times 2^-17. The table holds the
    // second, the model gives the first, and pinning both makes a change on either side show up.
    if (e == 245) {
      EXPECT_EQ(h.re, -0.01293182373046875f);
      EXPECT_EQ(w.re, -0.0129241943359375);
    } else {
      EXPECT_TRUE(same(w.re, h.re)) << 972 << " " << e;
    }
  }
}

}  // namespace
