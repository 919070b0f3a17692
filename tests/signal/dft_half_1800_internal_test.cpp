// The butterflies of the 1800- to 2304-point half-precision codelets, both
// forms, bit for bit against a scalar binary16 model evaluated with MPFR;
// the inverse form against the conjugated forward form; rotations by i as
// complex multiply-adds (NaN from an infinite part); the root tables with
// their zero signs, regenerated from their rules and at the stated entries;
// the butterfly constants; the direction word of the codelets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/random.h"
#include "half_model.h"
#include "half_test_data.h"
#include "signal/transform/half/dft_long.h"
#include "signal/transform/half/kernels1800.h"

namespace {

using namespace halfmodel;
namespace hh = ovk::half;

// Random halves in [-1, 1], with exact zeros, ones and tiny values, and
// large ones for every fifth seed.
std::vector<hh::H> randomH(int n, uint64_t seed) { return halftest::randomH(n, seed, seed % 5 == 0 ? 3000.0f : 1.0f); }
M toM(hh::H h) { return {h.re, h.im}; }
// Zeros match whatever their signs and NaNs match whatever their payloads; otherwise the half must
// equal the model value exactly. A wrong zero sign therefore passes here, which is why the table
// tests compare bit patterns instead.
bool same(double a, float b) { return (a == 0 && b == 0) || a == double(b) || (std::isnan(a) && std::isnan(b)); }
bool same(M m, hh::H h) { return same(m.re, h.re) && same(m.im, h.im); }
// Negation also flips the sign of a zero imaginary part, so results passed through this must be
// compared with same(), not by bits.
hh::H cj(hh::H h) { return {h.re, -h.im}; }

// The kernels are template arguments, so each instantiation fixes one forward and inverse pair,
// while the model is a single function that takes the direction as a flag.
template <int R, void (*Fwd)(const hh::H*, hh::H*), void (*Inv)(const hh::H*, hh::H*)>
void check(const char* name, void (*mod)(const M*, M*, bool)) {
  for (int r = 0; r < 200; ++r) {
    // Seeds run from 4700 to 4899, and each multiple of five selects the large scale, so 40 of the
    // 200 rounds use it.
    const auto x = randomH(R, 4700 + r);
    for (bool inv : {false, true}) {
      hh::H X[R];
      (inv ? Inv : Fwd)(x.data(), X);
      M xm[R], Xm[R];
      for (int k = 0; k < R; ++k) xm[k] = toM(x[k]);
      mod(xm, Xm, inv);
      for (int k = 0; k < R; ++k)
        ASSERT_TRUE(same(Xm[k], X[k])) << name << " round " << r << " inv " << inv << " out " << k << ": "
                                       << X[k].re << "," << X[k].im << " vs " << Xm[k].re << "," << Xm[k].im;
    }
    // The second check needs no model: the inverse of x must equal the conjugate of the forward
    // transform of conj(x). It would still expose a wrong sign in one form if the model had the
    // same mistake.
    hh::H cx[R], F[R], I[R];
    for (int k = 0; k < R; ++k) cx[k] = cj(x[k]);
    Fwd(cx, F);
    Inv(x.data(), I);
    for (int k = 0; k < R; ++k) ASSERT_TRUE(same(toM(cj(F[k])), I[k])) << name << " conj " << k;
  }
}

TEST(HalfKernels1800, AgainstModel) {
  check<15, hh::pfa15Rot<false>, hh::pfa15Rot<true>>("pfa15Rot", mPfa15Rot);
  check<4, hh::radix4Rot<false>, hh::radix4Rot<true>>("radix4Rot", mRadix4Rot);
  check<16, hh::radix16Rot<false>, hh::radix16Rot<true>>("radix16", mRadix16Rot);
  check<5, hh::radix5Rot<false>, hh::radix5Rot<true>>("radix5", mRadix5Rot);
  check<9, hh::radix9Rot<false>, hh::radix9Rot<true>>("radix9", mRadix9Rot);
  check<12, hh::pfa12Rot<false>, hh::pfa12Rot<true>>("pfa12Rot", mPfa12Rot);
}

// Each butterfly is the DFT of its length to half-precision accuracy.
TEST(HalfKernels1800, AreDfts) {
  // Evaluates the defining sum directly in double. Bin k is compared with X[k], so this also fixes
  // natural input and output order. Seed 11 is not a multiple of five, which keeps the inputs at
  // unit scale and lets an absolute tolerance work for each length.
  auto dft = [](auto fn, int R, bool inv) {
    const auto x = randomH(R, 11);
    std::vector<hh::H> X(R);
    fn(x.data(), X.data());
    for (int k = 0; k < R; ++k) {
      double re = 0, im = 0;
      for (int n = 0; n < R; ++n) {
        // The inverse differs only in the sign of the angle and carries no 1/R factor. The product
        // is already double when R divides it, so no integer division takes place.
        const double a = (inv ? 2 : -2) * M_PI * n * k / R;
        re += x[n].re * std::cos(a) - x[n].im * std::sin(a);
        im += x[n].re * std::sin(a) + x[n].im * std::cos(a);
      }
      EXPECT_NEAR(X[k].re, re, 0.02) << R << " " << k;
      EXPECT_NEAR(X[k].im, im, 0.02) << R << " " << k;
    }
  };
  for (bool inv : {false, true}) {
    // Both instantiations have the same function pointer type, so the conditional can choose
    // between them at run time.
    dft(inv ? hh::pfa15Rot<true> : hh::pfa15Rot<false>, 15, inv);
    dft(inv ? hh::radix4Rot<true> : hh::radix4Rot<false>, 4, inv);
    dft(inv ? hh::radix16Rot<true> : hh::radix16Rot<false>, 16, inv);
    dft(inv ? hh::radix5Rot<true> : hh::radix5Rot<false>, 5, inv);
    dft(inv ? hh::radix9Rot<true> : hh::radix9Rot<false>, 9, inv);
    dft(inv ? hh::pfa12Rot<true> : hh::pfa12Rot<false>, 12, inv);
  }
}

TEST(HalfKernels1800, RotationsAreMultiplyAdds) {
  const float inf = INFINITY;
  // an infinite real part of g meets the zero real part of i
  const hh::H p = hh::cmaPlusI({1, 2}, {inf, 0.5f}), m = hh::cmaMinusI({1, 2}, {inf, 0.5f});
  // As a full complex product, i * (inf, 0.5) has real part 0 * inf - 1 * 0.5, which is NaN.
  // Swapping the parts and negating one would give 1 - 0.5 = 0.5 here, so a kernel rewritten that
  // way fails this line.
  EXPECT_TRUE(std::isnan(p.re));
  EXPECT_EQ(p.im, inf);
  EXPECT_TRUE(std::isnan(m.re));
  EXPECT_EQ(m.im, -inf);
  // Finite case worked by hand: (0.25, -1) + i * (3, 0.5) = (0.25 - 0.5, -1 + 3) = (-0.25, 2).
  const hh::H q = hh::cmaPlusI({0.25f, -1}, {3, 0.5f});
  EXPECT_EQ(q.re, -0.25f);
  EXPECT_EQ(q.im, 2.0f);
  // a fused step rounds once: 0x3C01 + 0x0FFE * 0x3C01 stays 0x3C01
  const float a = hh::toFloat(0x3C01), k = hh::toFloat(0x0FFE);
  // 0x3C01 is 1 + 2^-10, and the exact product is 2^-11 * (1 - 2^-20), just under half a unit in
  // the last place, so one rounding leaves 0x3C01. Rounding the product to half first would give
  // 2^-11, a tie that goes to even and yields 0x3C02.
  EXPECT_EQ(hh::toBits(hh::fma(k, hh::H{a, a}, hh::H{a, a}).re), 0x3C01);
  // an infinity met by an i rotation in the 15-point kernel turns to NaN
  hh::H x[15] = {}, X[15];
  x[5] = {inf, 0};
  hh::pfa15Rot<false>(x, X);
  int nans = 0;
  // Counts outputs with a NaN in either part, at most one per output. The test asks only that some
  // exist, not which ones.
  for (const hh::H& v : X) nans += std::isnan(v.re) || std::isnan(v.im);
  EXPECT_GT(nans, 0);
}

// The double-precision sum of two halves or products of halves, rounded
// once, against the binary128 path: every exponent, subnormals, infinities,
// far-apart operands, and a directed MXCSR rounding mode.
TEST(HalfKernels1800, SumRounding) {
  // Any 16-bit pattern is accepted as an operand, so NaNs, infinities, subnormals and both zeros
  // take part without special cases.
  auto halfOf = [](uint32_t r) { return hh::toFloat(static_cast<uint16_t>(r & 0xffff)); };
  uint32_t st = 12345;
  auto next = [&] { return st = st * 1664525u + 1013904223u; };
  for (uint32_t mode : {0x0000u, 0x6000u}) {  // nearest; toward zero
    const uint32_t keep = __builtin_ia32_stmxcsr();
    // Only the two rounding-control bits are replaced; exception masks and flush modes stay as the
    // caller had them.
    __builtin_ia32_ldmxcsr((keep & ~0x6000u) | mode);
    int bad = 0;
    for (int i = 0; i < 200000; ++i) {
      const float a = halfOf(next()), b = halfOf(next()), c = halfOf(next()), d = halfOf(next());
      // A product of two halves has at most 22 significant bits, so p and q are exact in double.
      // Odd rounds add two products, and even rounds add a product and a plain half.
      const double p = double(a) * b, q = (i & 1) ? double(c) * d : double(c);
      // Finite products lie between 2^-48 and 2^32 in magnitude, so their sum needs about 80 bits:
      // it fits binary128 exactly but can exceed a double. This path therefore rounds once, and
      // rh2 must reach the same bits from the two doubles.
      const uint16_t want = hh::toBits(hh::rh(hh::Q(p) + hh::Q(q)));
      const uint16_t got = hh::toBits(hh::rh2(p, q));
      bad += want != got && !(std::isnan(hh::toFloat(want)) && std::isnan(hh::toFloat(got)));
    }
    // Mismatches are counted rather than asserted inside the loop, so this restore is always
    // reached and the test framework never runs under the changed rounding mode.
    __builtin_ia32_ldmxcsr(keep);
    EXPECT_EQ(bad, 0) << "mode " << mode;
  }
}

TEST(HalfKernels1800, Constants) {
  const double s72 = std::sin(2 * M_PI / 5), s60 = std::sqrt(3.0) / 2;
  const hh::Pfa15RotCoef& c = hh::kPfa15Rot;
  // Each row holds the constant as the kernels see it, its expected bit pattern and its exact
  // value in double. Products and quotients are formed from unrounded factors, so they are rounded
  // only once.
  const struct {
    float v;
    uint16_t bits;
    double exact;
  } k[] = {{c.half, 0x3800, 0.5},
           {c.quarter, 0x3400, 0.25},
           {c.phi, 0x38F2, std::sin(M_PI / 5) / s72},
           {c.root5, 0x3879, std::sqrt(5.0) / 4},
           {c.sin72, 0x3B9C, s72},
           {c.sin60, 0x3AEE, s60},
           {c.mquarter, 0xB400, -0.25},
           {c.prod, 0x3A97, s60 * s72},
           {c.quot, 0x3B49, s60 / s72},
           {hh::kRot16Tau, 0x36A1, std::tan(M_PI / 8)},
           {hh::kRot16Eta, 0x39A8, std::sqrt(0.5)},
           {hh::kRot16Kappa, 0x3B64, std::cos(M_PI / 8)}};
  for (const auto& e : k) {
    EXPECT_EQ(hh::toBits(e.v), e.bits);
    EXPECT_EQ(e.v, float(hv(e.exact))) << e.bits;
  }
}

// The expected bit patterns of one root: e is the exponent in exp(-2 pi i e / N), which makes the
// imaginary part negative for small positive e.
struct Entry {
  int e;
  uint16_t re, im;
};
uint16_t bits(float v) { return hh::toBits(v); }
// Going through bits keeps the sign of a zero, which a floating-point comparison would ignore.
uint16_t bitsOf(double v) { return hh::toBits(float(v)); }

// The model's rule number must agree with Z: the calls below pair 0 with kAngle, 1 with kQuadrant
// and 2 with kPositive.
template <int N, hh::AxisZeros Z>
void checkTable(int rule, int count, std::initializer_list<Entry> stated) {
  for (int e = 0; e < count; ++e) {
    const hh::H w = hh::rootAxis<N, Z>(e);
    const M m = mRootAxis(e, N, rule);
    ASSERT_EQ(bits(w.re), bitsOf(m.re)) << N << " e " << e;
    ASSERT_EQ(bits(w.im), bitsOf(m.im)) << N << " e " << e;
  }
  // These literals do not depend on the model, so they catch an error that the table and the model
  // have in common.
  for (const Entry& s : stated) {
    const hh::H w = hh::rootAxis<N, Z>(s.e);
    EXPECT_EQ(bits(w.re), s.re) << N << " e " << s.e;
    EXPECT_EQ(bits(w.im), s.im) << N << " e " << s.e;
  }
}

TEST(HalfKernels1800, RootTables) {
  // the full-angle rule: 1800 and 2304 points
  checkTable<1800, hh::AxisZeros::kAngle>(0, 1800, {{1, 0x3C00, 0x9B26}, {1711, 0x3B9E, 0x34E4}, {450, 0x0000, 0xBC00},
                                                {900, 0xBC00, 0x8000}, {0, 0x3C00, 0x8000}});
  // 11 * 191 is the largest exponent k1 * c of a 12 by 192 split. It is below 2304, so such
  // products need no reduction modulo N.
  checkTable<2304, hh::AxisZeros::kAngle>(0, 2304, {{1, 0x3C00, 0x9996}, {11 * 191, 0x3ACE, 0x3835}, {576, 0x0000, 0xBC00},
                                                {1152, 0xBC00, 0x8000}});
  // quadrant reduction
  checkTable<60, hh::AxisZeros::kQuadrant>(1, 60, {{15, 0x8000, 0xBC00}, {30, 0xBC00, 0x0000}});
  // Under quadrant reduction a quarter turn is (-0, -1) and a half turn (-1, +0), while the
  // full-angle tables above hold (+0, -1) and (-1, -0). Swapping the rules changes only zero
  // signs, which same() would miss.
  checkTable<1920, hh::AxisZeros::kQuadrant>(1, 1920, {{1, 0x3C00, 0x9AB4}, {480, 0x8000, 0xBC00}, {960, 0xBC00, 0x0000},
                                                   {1440, 0x0000, 0x3C00}, {0, 0x3C00, 0x8000}});
  checkTable<64, hh::AxisZeros::kQuadrant>(1, 64, {{8, 0x39A8, 0xB9A8}, {16, 0x8000, 0xBC00}});
  checkTable<2160, hh::AxisZeros::kQuadrant>(1, 2160, {{1, 0x3C00, 0x99F5}, {47, 0x3BED, 0xB05D}, {540, 0x8000, 0xBC00},
                                                   {1080, 0xBC00, 0x0000}, {1620, 0x0000, 0x3C00},
                                                   {2068, 0x3BB7, 0x343B}});
  checkTable<1944, hh::AxisZeros::kQuadrant>(1, 1944, {{1, 0x3C00, 0x9A9F}, {486, 0x8000, 0xBC00}, {648, 0xB800, 0xBAEE},
                                                   {972, 0xBC00, 0x0000}, {1846, 0x3B9A, 0x34FC}});
  // root1944 departs from the rule at 490 and 976. There the small part is sin(2 pi * 4 / 1944),
  // about 1694.4995 units of 2^-17, so the nearest mantissa is 1694, yet the stored one is 1695
  // (0x29F in the low bits). Entry 1846 follows the rule, as in the table above.
  for (const Entry& s : {Entry{490, 0xA29F, 0xBC00}, Entry{976, 0xBC00, 0x229F}, Entry{1846, 0x3B9A, 0x34FC}}) {
    EXPECT_EQ(bits(hh::root1944(s.e).re), s.re) << s.e;
    EXPECT_EQ(bits(hh::root1944(s.e).im), s.im) << s.e;
  }
  // Entry 55 is 54 + 1, three quarter turns past entry 1, so its parts are those of entry 1
  // swapped, with the small one made positive.
  checkTable<72, hh::AxisZeros::kQuadrant>(1, 72, {{1, 0x3BF8, 0xAD94}, {12, 0x3800, 0xBAEE}, {18, 0x8000, 0xBC00},
                                               {36, 0xBC00, 0x0000}, {55, 0x2D94, 0x3BF8}});
  checkTable<192, hh::AxisZeros::kQuadrant>(1, 192, {{1, 0x3BFF, 0xA830}, {48, 0x8000, 0xBC00}, {96, 0xBC00, 0x0000}});
  // all zero parts positive
  checkTable<48, hh::AxisZeros::kPositive>(2, 48, {{0, 0x3C00, 0x0000}, {12, 0x0000, 0xBC00}, {24, 0xBC00, 0x0000},
                                               {1, 0x3BEE, 0xB02D}, {30, 0xB9A8, 0x39A8}});
  // the shared constants the input passes read
  checkTable<30, hh::AxisZeros::kAngle>(0, 30, {{1, 0x3BD3, 0xB2A7}, {5, 0x3800, 0xBAEE}, {10, 0xB800, 0xBAEE},
                                            {14, 0xBBD3, 0xB2A7}, {7, 0x2EB1, 0xBBF5}, {11, 0xB95A, 0xB9F2},
                                            {13, 0xBB4F, 0xB682}, {3, 0x3A79, 0xB8B4}, {9, 0xB4F2, 0xBB9C},
                                            {2, 0x3B4F, 0xB682}, {4, 0x395A, 0xB9F2}, {8, 0xAEB1, 0xBBF5}});
  checkTable<45, hh::AxisZeros::kAngle>(0, 45, {{1, 0x3BEC, 0xB074}, {2, 0x3BB1, 0xB469}, {4, 0x3AC9, 0xB83D},
                                            {8, 0x3704, 0xBB31}, {16, 0xB8ED, 0xBA4E}, {7, 0x3879, 0xBAA2},
                                            {14, 0xB5FE, 0xBB6B}, {28, 0xB9C1, 0x398F}, {32, 0xB3BE, 0x3BC3},
                                            {15, 0xB800, 0xBAEE}, {24, 0xBBD3, 0x32A7}, {5, 0x3A21, 0xB924},
                                            {9, 0x34F2, 0xBB9C}, {18, 0xBA79, 0xB8B4}});
  checkTable<27, hh::AxisZeros::kAngle>(0, 27, {{1, 0x3BC9, 0xB361}, {2, 0x3B26, 0xB72E}, {4, 0x38C7, 0xBA6B},
                                            {8, 0xB497, 0xBBAA}, {5, 0x3656, 0xBB59}, {10, 0xB97D, 0xB9D2},
                                            {7, 0xAB71, 0xBBFD}, {14, 0xBBF2, 0x2F6E}, {16, 0xBAAF, 0x3865},
                                            {3, 0x3A21, 0xB924}, {6, 0x318F, 0xBBE1}, {12, 0xBB84, 0xB579}});
  checkTable<6, hh::AxisZeros::kAngle>(0, 6, {{1, 0x3800, 0xBAEE}, {5, 0x3800, 0x3AEE}, {2, 0xB800, 0xBAEE},
                                          {4, 0xB800, 0x3AEE}});
}

// The shared pool: 78 entries, each the nearest half of its exact value, the
// Part's stated bit patterns, and every root the input passes look up filed
// in it.
TEST(HalfKernels1800, SharedPool) {
  const double s60 = std::sqrt(3.0) / 2, s72 = std::sin(2 * M_PI / 5), s144 = std::sin(4 * M_PI / 5);
  // Pool entries with M equal to 0 are not indexed roots. They are matched with this list by
  // position, so their order in the pool must follow the order here.
  const M special[] = {{-s60, s60}, {0, 1}, {0, -s72}, {0, -s144}, {0, -s60}};
  int nSpecial = 0;
  ASSERT_EQ(sizeof(hh::kTwSharedPool) / sizeof(hh::kTwSharedPool[0]), 78u);
  for (const hh::TwPoolEntry& p : hh::kTwSharedPool) {
    const M want = p.M > 0 ? mRootAxis(p.k, p.M, 0) : M{hv(special[nSpecial].re), hv(special[nSpecial].im)};
    nSpecial += p.M == 0;
    if (p.M == 8 && p.k == 2) {  // w8^2 and w8^4 are stored (-0, -1) and (-1, +0)
      EXPECT_EQ(bits(p.re), 0x8000);
      EXPECT_EQ(bits(p.im), 0xBC00);
    } else if (p.M == 8 && p.k == 4) {
      EXPECT_EQ(bits(p.re), 0xBC00);
      EXPECT_EQ(bits(p.im), 0x0000);
    } else {
      EXPECT_EQ(bits(p.re), bitsOf(want.re)) << p.M << " " << p.k;
      EXPECT_EQ(bits(p.im), bitsOf(want.im)) << p.M << " " << p.k;
    }
  }
  EXPECT_EQ(nSpecial, 5);
  auto check = [](hh::H w, uint16_t re, uint16_t im) { return bits(w.re) == re && bits(w.im) == im; };
  EXPECT_TRUE(check(hh::kPoolPlusI, 0x0000, 0x3C00));
  EXPECT_TRUE(check(hh::kPoolMinusI, 0x0000, 0xBC00));
  // From here roots are looked up by order and exponent, and fractions in lower terms must agree
  // with the larger tables: w15^8 has the bits of w45^24, and w10^3 those of w30^9.
  EXPECT_TRUE(check(hh::twPoolRoot<3>(1), 0xB800, 0xBAEE));
  EXPECT_TRUE(check(hh::twPoolRoot<3>(2), 0xB800, 0x3AEE));
  EXPECT_TRUE(check(hh::twPoolRoot<6>(1), 0x3800, 0xBAEE));
  EXPECT_TRUE(check(hh::twPoolRoot<6>(5), 0x3800, 0x3AEE));
  EXPECT_TRUE(check(hh::twPoolRoot<9>(1), 0x3A21, 0xB924));
  EXPECT_TRUE(check(hh::twPoolRoot<15>(8), 0xBBD3, 0x32A7));
  EXPECT_TRUE(check(hh::twPoolRoot<10>(3), 0xB4F2, 0xBB9C));
  for (int k = 1; k < 15; ++k) {
    // A negative index marks an exponent that has no pool entry, so this must hold before the
    // lookup below is meaningful. Exponent 0 is left out because it is a multiplication by one.
    ASSERT_GE(hh::kTwPoolRoots<30>.index[k], 0) << k;
    const M w = mRootAxis(k, 30, 0);
    EXPECT_TRUE(check(hh::twPoolRoot<30>(k), bitsOf(w.re), bitsOf(w.im))) << k;
  }
  // These are the distinct products k * q for k from 1 to 8 and q from 1 to 4, the twiddles of a 9
  // by 5 split.
  for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 24, 28, 32}) {
    ASSERT_GE(hh::kTwPoolRoots<45>.index[e], 0) << e;
    const M w = mRootAxis(e, 45, 0);
    EXPECT_TRUE(check(hh::twPoolRoot<45>(e), bitsOf(w.re), bitsOf(w.im))) << e;
  }
  // Likewise the distinct products of 1 to 8 with 1 and 2, for a 9 by 3 split.
  for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16}) {
    ASSERT_GE(hh::kTwPoolRoots<27>.index[e], 0) << e;
    const M w = mRootAxis(e, 27, 0);
    EXPECT_TRUE(check(hh::twPoolRoot<27>(e), bitsOf(w.re), bitsOf(w.im))) << e;
  }
  // w30^10 is filed as w3^1, w45^9 as w5^1
  EXPECT_EQ(hh::kTwPoolRoots<30>.index[10], 1);
  // 9/45 reduces to 1/5, so the root shares the slot of w5^1. The literal is a position in the
  // pool and has to change if entries are reordered.
  EXPECT_EQ(hh::kTwPoolRoots<45>.index[9], 16);
}

using Codelet = void (*)(const Complex16f*, Complex16f*, int);

// Equal n and seed reproduce the same input, so two results can be compared byte for byte when
// only dir differs.
std::vector<Complex16f> runCodelet(Codelet f, int n, int dir, uint64_t seed) {
  const auto x = randomH(n, seed);
  std::vector<Complex16f> s(n), d(n);
  for (int k = 0; k < n; ++k) s[k] = {hh::toBits(x[k].re), hh::toBits(x[k].im)};
  f(s.data(), d.data(), dir);
  return d;
}

// Any nonzero direction word gives the inverse transform.
TEST(HalfKernels1800, DirectionWord) {
  const struct {
    Codelet f;
    int n;
  } c[] = {{ovk::dftIdft1800_fp16, 1800}, {ovk::dftIdft1920_fp16, 1920}, {ovk::dftIdft1944_fp16, 1944},
           {ovk::dftIdft2160_fp16, 2160}, {ovk::dftIdft2304_fp16, 2304}};
  for (const auto& t : c) {
    const auto inv = runCodelet(t.f, t.n, 1, 3), fwd = runCodelet(t.f, t.n, 0, 3);
    // Forward and inverse must differ on this input, or the equalities below would prove nothing.
    // Each element is two 16-bit halves, hence 4 bytes per point.
    EXPECT_NE(std::memcmp(inv.data(), fwd.data(), 4 * t.n), 0) << t.n;
    // Each value defeats a shortcut: 2 has bit 0 clear, 256 has a zero low byte, 0x80000000 has
    // only the sign bit set, and -1 fails a test for greater than zero.
    for (int dir : {2, 256, int(0x80000000u), -1}) {
      const auto y = runCodelet(t.f, t.n, dir, 3);
      EXPECT_EQ(std::memcmp(inv.data(), y.data(), 4 * t.n), 0) << t.n << " dir " << dir;
    }
  }
}

}  // namespace
