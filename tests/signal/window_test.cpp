// Windows: every family and element type against the window formula in long
// double, out of place, in place and aliased, the copied middle, the fixed
// end values, and the argument checks with guarded buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// P is the scalar type of an element's parts and k the number of parts. The checks walk the data
// as flat scalars, so part i belongs to position i / k: with k = 2, parts 4 and 5 are the two
// halves of position 2.
template <class T> struct Parts { using P = T; static constexpr int k = 1; };
template <> struct Parts<Complex16s> { using P = int16_t; static constexpr int k = 2; };
template <> struct Parts<Complex32f> { using P = float; static constexpr int k = 2; };
template <> struct Parts<Complex64f> { using P = double; static constexpr int k = 2; };

// Reference weight of position n of a window of length len.
using RefWeight = std::function<long double(int n, int len)>;

const long double kPi = 3.141592653589793238462643383279502884L;

// The parameters are captured by value, so the returned function outlives this call. At n = 0 it
// gives l - k (0.08 for Hamming, 0 for Hann) and at the middle of an odd length l + k = 1. The
// division needs len of at least 2.
RefWeight cosineWindow(long double l, long double k) {
  return [=](int n, int len) { return l - k * cosl(2 * kPi * n / (len - 1)); };
}

template <class T>
struct WinFns {
  // Arguments are source, destination and length. Families with an extra alpha parameter bind it
  // in a lambda, so the checks see one signature.
  std::function<StatusCode(const T*, T*, int)> out;
  std::function<StatusCode(T*, int)> inPlace;
};

// How a family departs from the common conventions: the single-precision
// out-of-place Blackman forms weight every position on their own (the middle
// is not copied and the second half may differ from the in-place result in
// the last bit); the 64fc Bartlett slope is a single-precision quotient.
struct Rules {
  // For odd lengths the middle element must equal the source bit for bit instead of being compared
  // with the formula.
  bool copiedMiddle = true;
  // The in-place result must match the out-of-place one bit for bit. When false, the in-place
  // result is checked against the formula by itself.
  bool sameInOut = true;
  // Widens the tolerance of a double type from steps of 2^-52 to steps of 2^-23.
  bool floatWeights = false;
  // Shorter lengths are skipped by checkFamily and must be refused by checkErrors. The value 4
  // also tells checkErrors that the length is tested before the pointers.
  int minLen = 3;
};

// Draws len * k scalars and copies their bytes over the elements. This relies on T being exactly k
// packed parts of type P, or the copy would not match the size of v.
template <class T>
std::vector<T> input(int len, std::uint64_t seed) {
  using P = typename Parts<T>::P;
  std::vector<T> v(len);
  std::vector<P> p;
  if constexpr (std::is_integral_v<P>) {
    p = ovktest::uniform<P>(len * Parts<T>::k, P(-32768), P(32767), seed);
  } else {
    p = ovktest::uniform<P>(len * Parts<T>::k, P(-100), P(100), seed);
  }
  std::memcpy(static_cast<void*>(v.data()), p.data(), p.size() * sizeof(P));
  return v;
}

// Checks every part of got against src * w(n): float weights within
// (4 + len) ulp(1) + len^2 2^-54 plus the rounding of the product, 16-bit
// results within 1 + |x| len 2^-27.
template <class T>
void checkAgainst(const std::vector<T>& src, const T* got, int len, const RefWeight& w, const char* what,
                  const Rules& rules = {}) {
  using P = typename Parts<T>::P;
  constexpr int k = Parts<T>::k;
  const P* s = reinterpret_cast<const P*>(src.data());
  const P* g = reinterpret_cast<const P*>(got);
  // The step is 2^-23 unless the type is double with double weights. 16-bit data gets the same
  // value but has its own tolerance below.
  const long double eps = std::is_same_v<P, double> && !rules.floatWeights ? std::ldexp(1.0L, -52) : std::ldexp(1.0L, -23);
  const long double tolW = (4 + len) * eps + std::ldexp(static_cast<long double>(len) * len, -54);
  for (int i = 0; i < len * k; ++i) {
    const int n = i / k;
    const long double x = s[i];
    // For len 5 this is n = 2. Comparing bytes is stricter than ==, which would let -0.0 pass for
    // 0.0. The formula is skipped, since a copied value involves no weight.
    if ((len & 1) && n == len / 2 && rules.copiedMiddle) {
      ASSERT_EQ(std::memcmp(&g[i], &s[i], sizeof(P)), 0) << what << " middle len " << len;
      continue;
    }
    long double want = x * w(n, len);
    long double tol;
    if constexpr (std::is_integral_v<P>) {
      // The reference is limited to the int16_t range, so that it stays a value the result type
      // can hold.
      want = std::max(-32768.0L, std::min(32767.0L, want));
      // The 1 accepts truncation as well as rounding; the second term lets the weight error grow
      // with the length. At |x| = 32768 and len = 65536 it comes to 2^15 * 2^16 / 2^27 = 16, a
      // tolerance of 17.
      tol = 1 + fabsl(x) * len * std::ldexp(1.0L, -27);
    } else {
      // Both terms scale with the data, so an input of zero has tolerance zero and must give
      // exactly zero.
      tol = fabsl(x) * tolW + fabsl(want) * eps;
    }
    // A NaN result fails here too, because any comparison with NaN is false.
    ASSERT_LE(fabsl(g[i] - want), tol) << what << " len " << len << " n " << n << " x " << x;
  }
}

// For each length the out-of-place result is held to the formula first. It then serves as the
// yardstick for the in-place result, which in turn is the yardstick for the aliased call, so the
// order of the steps matters.
template <class T>
void checkFamily(const WinFns<T>& f, const RefWeight& w, const char* what, const Rules& rules = {}) {
  // Even and odd lengths are mixed because only odd ones have a middle element. The short run from
  // 1 to 12 and the neighbours of powers of two exercise leftovers at the ends of loops.
  for (int len : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 31, 64, 101, 256, 257, 513, 1000, 4099, 65536, 65537}) {
    if (len < rules.minLen) continue;
    // The seed depends on the length alone, so a failure repeats with the same data and all types
    // see a fixed sequence.
    const std::vector<T> src = input<T>(len, 1000 + len);
    Guarded<T> out(len), in(len), alias(len);
    ASSERT_EQ(f.out(src.data(), out.data(), len), StatusOk) << what;
    checkAgainst(src, out.data(), len, w, what, rules);
    // The in-place call works on a copy, because src is still needed as the reference and as input
    // to the aliased call.
    in.assign(src);
    ASSERT_EQ(f.inPlace(in.data(), len), StatusOk);
    alias.assign(src);
    ASSERT_EQ(f.out(alias.data(), alias.data(), len), StatusOk);
    if (rules.sameInOut) {
      ASSERT_EQ(std::memcmp(in.data(), out.data(), len * sizeof(T)), 0) << what << " in place, len " << len;
    } else {
      Rules inRules = rules;
      // The in-place form copies the middle even in a family whose out-of-place form weights it,
      // so the rule is switched back on for this check.
      inRules.copiedMiddle = true;
      checkAgainst(src, in.data(), len, w, what, inRules);
    }
    // Calling the out-of-place function with source equal to destination must behave as the
    // in-place function. Where the two forms differ in the last bit, the in-place result is the
    // one that counts.
    ASSERT_EQ(std::memcmp(alias.data(), in.data(), len * sizeof(T)), 0) << what << " aliased, len " << len;
    ASSERT_TRUE(out.canariesIntact() && in.canariesIntact());
  }
}

// Checks the status of bad calls and that none of them writes to the buffers. Null and bad length
// are also combined, which pins down which test comes first.
template <class T>
void checkErrors(const WinFns<T>& f, const char* what, int minLen = 3) {
  Guarded<T> s(8), d(8);
  // The buffers get defined contents before the snapshots; the snapshots must precede the bad
  // calls, as the final comparison refers to them.
  s.fill(T{}), d.fill(T{});
  d.snapshot();
  s.snapshot();
  EXPECT_EQ(f.out(nullptr, d.data(), 8), StatusNullPointer) << what;
  EXPECT_EQ(f.out(s.data(), nullptr, 8), StatusNullPointer) << what;
  // BlackmanOpt (minLen 4) tests the length before the pointers.
  const StatusCode nullShort = minLen == 4 ? StatusBadSize : StatusNullPointer;
  EXPECT_EQ(f.out(nullptr, d.data(), 0), nullShort) << what;
  EXPECT_EQ(f.inPlace(nullptr, 8), StatusNullPointer) << what;
  EXPECT_EQ(f.inPlace(nullptr, -1), nullShort) << what;
  for (int len : {2, 1, 0, -1, std::numeric_limits<int>::min()}) {
    // With minLen 1, as for Kaiser, lengths 2 and 1 are valid and left out. The smallest int is
    // included because computing len - 1 from it would overflow.
    if (len >= minLen) continue;
    EXPECT_EQ(f.out(s.data(), d.data(), len), StatusBadSize) << what << " " << len;
    EXPECT_EQ(f.inPlace(s.data(), len), StatusBadSize) << what << " " << len;
  }
  EXPECT_TRUE(d.unchanged() && s.unchanged()) << what;
}


// The tables below fill this by position, so the member order must match their rows: 16-bit,
// 32-bit, then 64-bit, each real before complex.
struct AllTypes {
  WinFns<int16_t> s16;
  WinFns<Complex16s> sc16;
  WinFns<float> f32;
  WinFns<Complex32f> fc32;
  WinFns<double> f64;
  WinFns<Complex64f> fc64;
};

// Per-type references: the single-precision kinds (16-bit, 32f, 32fc) may
// use another weight than the double kinds.
void checkAll(const AllTypes& a, const RefWeight& w, const std::string& name, const RefWeight& wSingle = nullptr,
              Rules single = {}, Rules dbl = {}, Rules fc64 = {}) {
  // An empty wSingle means that all types share w. Both operands are const references to the same
  // type, so no function object is copied.
  const RefWeight& ws = wSingle ? wSingle : w;
  Rules ints = single;
  // The 16-bit forms take the length limit and reference weight of the single kinds but follow the
  // double kinds on the middle. For Blackman that means 32f weights its middle while 16s must copy
  // it.
  ints.copiedMiddle = dbl.copiedMiddle, ints.sameInOut = true;
  // The temporary string lives until the end of the whole call, so the pointer passed on stays
  // valid throughout the check.
  checkFamily(a.s16, ws, (name + " 16s").c_str(), ints);
  checkFamily(a.sc16, ws, (name + " 16sc").c_str(), ints);
  checkFamily(a.f32, ws, (name + " 32f").c_str(), single);
  checkFamily(a.fc32, ws, (name + " 32fc").c_str(), single);
  checkFamily(a.f64, w, (name + " 64f").c_str(), dbl);
  checkFamily(a.fc64, w, (name + " 64fc").c_str(), fc64);
  checkErrors(a.s16, name.c_str(), single.minLen);
  checkErrors(a.sc16, name.c_str(), single.minLen);
  checkErrors(a.f32, name.c_str(), single.minLen);
  checkErrors(a.fc32, name.c_str(), single.minLen);
  // The double kinds are tested with the limit from single, so single, dbl and fc64 must be given
  // the same minLen.
  checkErrors(a.f64, name.c_str(), single.minLen);
  checkErrors(a.fc64, name.c_str(), single.minLen);
}

// Each inner pair is the out-of-place function followed by its in-place form, in the member order
// of AllTypes.
const AllTypes kHamming{{ovksWinHamming_16s, ovksWinHamming_16s_I},   {ovksWinHamming_16sc, ovksWinHamming_16sc_I},
                        {ovksWinHamming_32f, ovksWinHamming_32f_I},   {ovksWinHamming_32fc, ovksWinHamming_32fc_I},
                        {ovksWinHamming_64f, ovksWinHamming_64f_I},   {ovksWinHamming_64fc, ovksWinHamming_64fc_I}};
const AllTypes kHann{{ovksWinHann_16s, ovksWinHann_16s_I},   {ovksWinHann_16sc, ovksWinHann_16sc_I},
                     {ovksWinHann_32f, ovksWinHann_32f_I},   {ovksWinHann_32fc, ovksWinHann_32fc_I},
                     {ovksWinHann_64f, ovksWinHann_64f_I},   {ovksWinHann_64fc, ovksWinHann_64fc_I}};

TEST(Window, HammingAgainstFormula) { checkAll(kHamming, cosineWindow(0.54L, 0.46L), "Hamming"); }
TEST(Window, HannAgainstFormula) { checkAll(kHann, cosineWindow(0.5L, 0.5L), "Hann"); }

// A triangle measured from the nearer end. For len 6, n = 1 gives 2 * 1 / 5 = 0.4 and n = 3 gives
// k = min(3, 2) = 2, so 0.8.
RefWeight bartlettWindow() {
  return [](int n, int len) {
    const int k = std::min(n, len - 1 - n);
    return 2.0L * k / (len - 1);
  };
}

// alpha is a function of the length because the Opt variant derives it from len. The terms cancel
// at n = 0 for any alpha. With alpha -0.16, len 5 and n = 1 the angle is a quarter turn, giving
// 0.42 - 0 - 0.08 = 0.34.
RefWeight blackmanWindow(std::function<long double(int)> alpha) {
  return [=](int n, int len) {
    const long double a = alpha(len), th = 2 * kPi * n / (len - 1);
    return (a + 1) / 2 - 0.5L * cosl(th) - a / 2 * cosl(2 * th);
  };
}

// The Kaiser window with its own I0 pairs, in long double.
long double i0Single(long double x) {
  // The small branch also handles x = 0, where 3.75 / x would divide by zero.
  if (x < 3.75L) {
    const long double y = (x / 3.75L) * (x / 3.75L);
    return 1 + y * (3.5156229L + y * (3.0899424L + y * (1.2067492L + y * (0.2659732L + y * (0.0360768L + y * 0.0045813L)))));
  }
  const long double r = 3.75L / x;
  return expl(x) / sqrtl(x) *
         (0.39894228L + r * (0.01328592L + r * (0.00225319L + r * (-0.00157565L + r * (0.00916281L + r * (-0.02057706L +
          r * (0.02635537L + r * (-0.01647633L + r * 0.00392377L))))))));
}
// At x = 0 this yields 0.9999999985 and not 1. An error of that size far exceeds the double
// tolerance at short lengths, so the reference has to use these coefficients; a more exact Bessel
// function would make the checks fail.
long double i0Double(long double x) {
  if (x < 4) {
    const long double y = (x / 4) * (x / 4);
    return 0.9999999985L + y * (4.0000001935L + y * (3.9999959541L + y * (1.777809969L + y * (0.4443189384L +
           y * (0.0713758187L + y * (0.0075942968L + y * 0.0008267816L))))));
  }
  const long double r = 4 / x;
  return expl(x) / sqrtl(x) *
         (0.3989422809L + r * (0.0124667783L + r * (0.0017623668L + r * (0.00026L + r * (0.0022585672L +
          r * (-0.0128314822L + r * (0.0495811118L + r * (-0.1209940805L + r * (0.1895476618L + r * (-0.1867783276L +
          r * (0.1113315511L + r * (-0.0366694767L + r * 0.0051246015L))))))))))));
}

// alpha of a Kaiser window of beta = target for the length.
double kaiserAlpha(double beta, int len) { return len < 2 ? 1.0 : 2 * beta / (len - 1); }

// kaiserAlpha is chosen so that b equals beta at every length. For beta 5.3 and len 101 alpha is
// 0.106; at n = 50, x = 0.106 * 50 = 5.3 = b and the weight is 1, while at n = 0 it is I0(0) /
// I0(5.3).
RefWeight kaiserWindow(double beta, bool dbl) {
  return [=](int n, int len) {
    const long double a = kaiserAlpha(beta, len);
    // The single kinds receive alpha as a float, so the reference must round it the same way;
    // otherwise the rounding of alpha would show up as an error of the weight.
    const long double alpha = dbl ? a : static_cast<long double>(static_cast<float>(a));
    const int m = len - 1;
    const long double x = fabsl(alpha) * sqrtl(static_cast<long double>(n) * (m - n)), b = fabsl(alpha) * m / 2;
    // For len 1 both arguments are zero, so the ratio is 1 and the window can be checked from
    // length 1 on.
    return dbl ? i0Double(x) / i0Double(b) : i0Single(x) / i0Single(b);
  };
}

TEST(Window, Bartlett) {
  const AllTypes k{{ovksWinBartlett_16s, ovksWinBartlett_16s_I},   {ovksWinBartlett_16sc, ovksWinBartlett_16sc_I},
                   {ovksWinBartlett_32f, ovksWinBartlett_32f_I},   {ovksWinBartlett_32fc, ovksWinBartlett_32fc_I},
                   {ovksWinBartlett_64f, ovksWinBartlett_64f_I},   {ovksWinBartlett_64fc, ovksWinBartlett_64fc_I}};
  Rules fc64;
  fc64.floatWeights = true;
  checkAll(k, bartlettWindow(), "Bartlett", nullptr, {}, {}, fc64);
  Complex64f c[4] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  ASSERT_EQ(ovksWinBartlett_64fc_I(c, 4), StatusOk);
  // This is the float nearest to 2/3 widened to double, which differs from the double 2/3 by about
  // 2e-8. It fixes the single-precision quotient exactly, where the widened tolerance alone would
  // accept either.
  EXPECT_EQ(c[1].re, 0.6666666865348816);
  const float a[4] = {1, 1, 1, 1};
  float b[4];
  ASSERT_EQ(ovksWinBartlett_32f(a, b, 4), StatusOk);
  EXPECT_EQ(b[1], 2.0f / 3.0f);
  const int16_t s[6] = {1000, 1000, 1000, 1000, 1000, 1000};
  int16_t o[6];
  ASSERT_EQ(ovksWinBartlett_16s(s, o, 6), StatusOk);
  // Step 2 * 1000 / 5 = 400, mirrored around the centre.
  const int16_t wo[6] = {0, 400, 800, 800, 400, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(o[i], wo[i]);
  // Multiplying infinity or NaN by a zero weight would give NaN, so zeros in the output show that
  // the ends are set and not multiplied.
  const double inf[4] = {INFINITY, 1, 1, NAN};
  double io[4];
  ASSERT_EQ(ovksWinBartlett_64f(inf, io, 4), StatusOk);
  EXPECT_EQ(io[0], 0.0);
  EXPECT_FALSE(std::signbit(io[0]));
  EXPECT_EQ(io[3], 0.0);
  const double three[3] = {7, 8, 9};
  ASSERT_EQ(ovksWinBartlett_64f(three, io, 3), StatusOk);
  EXPECT_EQ(io[0], 0.0);
  EXPECT_EQ(io[1], 8.0);
  EXPECT_EQ(io[2], 0.0);
}

TEST(Window, Blackman) {
  for (double alpha : {0.3, -1.0}) {
    // 0.3 has no exact float, so the single kinds are called with af and their reference below is
    // built from af as well. -1.0 is exact in both types.
    const float af = static_cast<float>(alpha);
    const AllTypes k{
        {[=](auto s, auto d, int n) { return ovksWinBlackman_16s(s, d, n, af); }, [=](auto d, int n) { return ovksWinBlackman_16s_I(d, n, af); }},
        {[=](auto s, auto d, int n) { return ovksWinBlackman_16sc(s, d, n, af); }, [=](auto d, int n) { return ovksWinBlackman_16sc_I(d, n, af); }},
        {[=](auto s, auto d, int n) { return ovksWinBlackman_32f(s, d, n, af); }, [=](auto d, int n) { return ovksWinBlackman_32f_I(d, n, af); }},
        {[=](auto s, auto d, int n) { return ovksWinBlackman_32fc(s, d, n, af); }, [=](auto d, int n) { return ovksWinBlackman_32fc_I(d, n, af); }},
        {[=](auto s, auto d, int n) { return ovksWinBlackman_64f(s, d, n, alpha); }, [=](auto d, int n) { return ovksWinBlackman_64f_I(d, n, alpha); }},
        {[=](auto s, auto d, int n) { return ovksWinBlackman_64fc(s, d, n, alpha); }, [=](auto d, int n) { return ovksWinBlackman_64fc_I(d, n, alpha); }}};
    Rules single;
    single.copiedMiddle = false, single.sameInOut = false;
    checkAll(k, blackmanWindow([=](int) { return alpha; }), "Blackman", blackmanWindow([=](int) { return af; }), single);
  }
  const AllTypes std16{{ovksWinBlackmanStd_16s, ovksWinBlackmanStd_16s_I},   {ovksWinBlackmanStd_16sc, ovksWinBlackmanStd_16sc_I},
                       {ovksWinBlackmanStd_32f, ovksWinBlackmanStd_32f_I},   {ovksWinBlackmanStd_32fc, ovksWinBlackmanStd_32fc_I},
                       {ovksWinBlackmanStd_64f, ovksWinBlackmanStd_64f_I},   {ovksWinBlackmanStd_64fc, ovksWinBlackmanStd_64fc_I}};
  Rules single;
  single.copiedMiddle = false, single.sameInOut = false;
  checkAll(std16, blackmanWindow([](int) { return -0.16L; }), "BlackmanStd", blackmanWindow([](int) { return -0.16f; }), single);
  const AllTypes opt{{ovksWinBlackmanOpt_16s, ovksWinBlackmanOpt_16s_I},   {ovksWinBlackmanOpt_16sc, ovksWinBlackmanOpt_16sc_I},
                     {ovksWinBlackmanOpt_32f, ovksWinBlackmanOpt_32f_I},   {ovksWinBlackmanOpt_32fc, ovksWinBlackmanOpt_32fc_I},
                     {ovksWinBlackmanOpt_64f, ovksWinBlackmanOpt_64f_I},   {ovksWinBlackmanOpt_64fc, ovksWinBlackmanOpt_64fc_I}};
  // At len 3 the cosine is cos(pi / 2) = 0 and alpha has no finite value, hence the minimum of 4.
  // Len 4 gives cos(pi / 3) = 0.5 and alpha -1; len 5 gives -0.5.
  auto optAlpha = [](int len) { const long double c = cosl(kPi / (len - 1)); return -1 / (4 * c * c); };
  Rules optSingle = single;
  optSingle.minLen = 4;
  Rules optDbl;
  optDbl.minLen = 4;
  checkAll(opt, blackmanWindow(optAlpha), "BlackmanOpt",
           blackmanWindow([=](int len) { return static_cast<long double>(static_cast<float>(optAlpha(len))); }), optSingle,
           optDbl, optDbl);
  // Short and fixed cases.
  EXPECT_EQ(ovksWinBlackmanOpt_32f(nullptr, nullptr, 3), StatusBadSize);
  // Length 3 is valid here, so the null pointers are what gets reported, unlike in the Opt call
  // above.
  EXPECT_EQ(ovksWinBlackman_32f(nullptr, nullptr, 3, 0.1f), StatusNullPointer);
  double o3[3];
  const float ones[5] = {1, 1, 1, 1, 1};
  float o5[5];
  ASSERT_EQ(ovksWinBlackmanStd_32f(ones, o5, 5), StatusOk);
  EXPECT_EQ(o5[0], 0.0f);
  EXPECT_EQ(o5[4], 0.0f);
  // Near and not equal, because this form computes the weight of the middle instead of copying it.
  // The double form below must give exactly 1.
  EXPECT_NEAR(o5[2], 1.0f, 1e-6);
  const double dones[5] = {1, 1, 1, 1, 1};
  double d5[5];
  ASSERT_EQ(ovksWinBlackmanStd_64f(dones, d5, 5), StatusOk);
  EXPECT_NEAR(d5[0], 0.0, 1e-16);
  EXPECT_NEAR(d5[1], 0.34, 1e-15);
  EXPECT_EQ(d5[2], 1.0);
  const double t3[3] = {4, 5, 6};
  ASSERT_EQ(ovksWinBlackman_64f(t3, o3, 3, 0.7), StatusOk);
  EXPECT_EQ(o3[0], 0.0);
  EXPECT_EQ(o3[1], 5.0);
  EXPECT_EQ(o3[2], 0.0);
  for (int len : {8, 9}) {
    std::vector<int16_t> v(len, 30000), o(len);
    // Alpha 5 pushes weights far above 1: for len 9 and n = 2 the weight is 3 + 2.5 = 5.5, and
    // 30000 times that does not fit in 16 bits. The ends must still be zero.
    ASSERT_EQ(ovksWinBlackman_16s(v.data(), o.data(), len, 5.0f), StatusOk);
    EXPECT_EQ(o[0], 0);
    EXPECT_EQ(o[len - 1], 0);
  }
}

// A is deduced from the function pointers, so one helper serves float and double alphas. Alpha is
// worked out anew for each length to keep beta fixed, and kaiserAlpha returns 1 below length 2, so
// the bad lengths of checkErrors cause no division by zero or overflow.
template <class T, class A>
WinFns<T> kaiserFns(StatusCode (*out)(const T*, T*, int, A), StatusCode (*in)(T*, int, A), double beta) {
  return {[=](const T* s, T* d, int n) { return out(s, d, n, static_cast<A>(kaiserAlpha(beta, n))); },
          [=](T* d, int n) { return in(d, n, static_cast<A>(kaiserAlpha(beta, n))); }};
}

TEST(Window, Kaiser) {
  // (beta 5 would put a position exactly on the switch between the two
  // halves of the double pair, where the pair itself jumps.)
  for (double beta : {0.0, 1.0, 5.3, 30.0, 37.99}) {
    // The largest beta, 37.99, lies just under the limit of 38 that the 32f forms accept.
    const AllTypes k{kaiserFns(ovksWinKaiser_16s, ovksWinKaiser_16s_I, beta),   kaiserFns(ovksWinKaiser_16sc, ovksWinKaiser_16sc_I, beta),
                     kaiserFns(ovksWinKaiser_32f, ovksWinKaiser_32f_I, beta),   kaiserFns(ovksWinKaiser_32fc, ovksWinKaiser_32fc_I, beta),
                     kaiserFns(ovksWinKaiser_64f, ovksWinKaiser_64f_I, beta),   kaiserFns(ovksWinKaiser_64fc, ovksWinKaiser_64fc_I, beta)};
    Rules r;
    r.minLen = 1;
    checkAll(k, kaiserWindow(beta, true), "Kaiser", kaiserWindow(beta, false), r, r, r);
  }
  // Beyond the single-precision limit: 16-bit and double forms up to 308.
  for (double beta : {100.0, 300.0}) {
    Rules r;
    r.minLen = 1;
    checkFamily(kaiserFns(ovksWinKaiser_16s, ovksWinKaiser_16s_I, beta), kaiserWindow(beta, false), "Kaiser 16s", r);
    checkFamily(kaiserFns(ovksWinKaiser_16sc, ovksWinKaiser_16sc_I, beta), kaiserWindow(beta, false), "Kaiser 16sc", r);
    checkFamily(kaiserFns(ovksWinKaiser_64f, ovksWinKaiser_64f_I, beta), kaiserWindow(beta, true), "Kaiser 64f", r);
  }
  float f3[3] = {1, 1, 1};
  // The limit applies to |alpha| * (len - 1) / 2, which for len 3 is alpha itself: 38 passes and
  // 38.0001 is refused.
  EXPECT_EQ(ovksWinKaiser_32f_I(f3, 3, 38.0f), StatusOk);
  EXPECT_EQ(ovksWinKaiser_32f_I(f3, 3, 38.0001f), StatusKaiserAlphaTooLarge);
  // At length 1 that product is zero whatever alpha is. The first two floats of f3 serve as the
  // single complex element.
  EXPECT_EQ(ovksWinKaiser_32fc_I(reinterpret_cast<Complex32f*>(f3), 1, 1e30f), StatusOk);
  std::vector<double> d(101, 1.0);
  // 6.16 * 100 / 2 = 308 is accepted, while 6.17 gives 308.5 and is refused.
  EXPECT_EQ(ovksWinKaiser_64f_I(d.data(), 101, 6.16), StatusOk);
  EXPECT_EQ(ovksWinKaiser_64f_I(d.data(), 101, 6.17), StatusKaiserAlphaTooLarge);
  // Three calls with the same huge alpha fix the order of the tests: pointer first, then length,
  // then alpha. The refused call must also leave the data as it was.
  EXPECT_EQ(ovksWinKaiser_16s_I(nullptr, 0, 1e9f), StatusNullPointer);
  int16_t s16[4] = {1, 2, 3, 4};
  EXPECT_EQ(ovksWinKaiser_16s_I(s16, 0, 1e9f), StatusBadSize);
  EXPECT_EQ(ovksWinKaiser_16s_I(s16, 4, 1e9f), StatusKaiserAlphaTooLarge);
  EXPECT_EQ(s16[0], 1);
  // Alpha 0: every weight 1; a negative alpha acts as its absolute value.
  std::vector<double> v(9, 3.5), o(9), p(9);
  ASSERT_EQ(ovksWinKaiser_64f(v.data(), o.data(), 9, 0.0), StatusOk);
  for (double x : o) EXPECT_EQ(x, 3.5);
  ASSERT_EQ(ovksWinKaiser_64f(v.data(), o.data(), 9, -2.5), StatusOk);
  ASSERT_EQ(ovksWinKaiser_64f(v.data(), p.data(), 9, 2.5), StatusOk);
  EXPECT_EQ(o, p);
  const float one = 7;
  float got = 0;
  ASSERT_EQ(ovksWinKaiser_32f(&one, &got, 1, 3.0f), StatusOk);
  EXPECT_EQ(got, 7.0f);
}

TEST(Window, HammingHannShortAndSpecial) {
  float f[3] = {1, 1, 1};
  ASSERT_EQ(ovksWinHamming_32f_I(f, 3), StatusOk);
  // The difference is taken in double and then rounded once to float; subtracting two floats could
  // end in another last bit.
  EXPECT_EQ(f[0], static_cast<float>(0.54 - 0.46));
  EXPECT_EQ(f[1], 1.0f);
  EXPECT_EQ(f[2], static_cast<float>(0.54 - 0.46));

  // The 32f form clears its ends to +0 whatever they held. The 64f form below multiplies by zero
  // instead, so -1 becomes -0 and infinity becomes NaN.
  const float in32[3] = {-1, 5, INFINITY};
  float o32[3];
  ASSERT_EQ(ovksWinHann_32f(in32, o32, 3), StatusOk);
  EXPECT_EQ(std::signbit(o32[0]), false);
  EXPECT_EQ(o32[0], 0.0f);
  EXPECT_EQ(o32[1], 5.0f);
  EXPECT_EQ(o32[2], 0.0f);
  EXPECT_FALSE(std::signbit(o32[2]));
  const double in64[3] = {-1, 5, INFINITY};
  double o64[3];
  ASSERT_EQ(ovksWinHann_64f(in64, o64, 3), StatusOk);
  EXPECT_EQ(o64[0], 0.0);
  // -0.0 == 0.0 holds, so the sign needs a check of its own.
  EXPECT_TRUE(std::signbit(o64[0]));
  EXPECT_EQ(o64[1], 5.0);
  EXPECT_TRUE(std::isnan(o64[2]));

  // 16-bit ends: Hamming truncates toward zero, Hann clears.
  for (int len : {3, 4, 9, 10}) {
    std::vector<int16_t> v(len, 1000);
    // 19 * 0.08 = 1.52, which truncates to 1 but would round to 2; -19 shows that truncation goes
    // toward zero on the negative side too.
    v[0] = 19, v[len - 1] = -19;
    std::vector<int16_t> h(len), n(len);
    ASSERT_EQ(ovksWinHamming_16s(v.data(), h.data(), len), StatusOk);
    EXPECT_EQ(h[0], 1);
    EXPECT_EQ(h[len - 1], -1);
    ASSERT_EQ(ovksWinHann_16s(v.data(), n.data(), len), StatusOk);
    EXPECT_EQ(n[0], 0);
    EXPECT_EQ(n[len - 1], 0);
    std::vector<Complex16s> c(len, Complex16s{1000, -1000}), hc(len);
    c[0] = {19, -19};
    ASSERT_EQ(ovksWinHamming_16sc(c.data(), hc.data(), len), StatusOk);
    EXPECT_EQ(hc[0].re, 1);
    EXPECT_EQ(hc[0].im, -1);
  }

  // The extremes stay in range and the middle keeps its value.
  std::vector<int16_t> ext(65537);
  // Even positions hold 32767 and odd ones -32768. Next to the middle the weight is about 1 -
  // 2.3e-9, so results must stay within one of the input, and a wrap to the other sign would fail.
  for (size_t i = 0; i < ext.size(); ++i) ext[i] = (i & 1) ? -32768 : 32767;
  std::vector<int16_t> o(ext.size());
  ASSERT_EQ(ovksWinHann_16s(ext.data(), o.data(), static_cast<int>(ext.size())), StatusOk);
  EXPECT_EQ(o[32768], ext[32768]);
  EXPECT_LE(o[32767], -32767);
  EXPECT_GE(o[32766], 32766);
}

TEST(Window, SymmetricInputGivesSymmetricOutput) {
  for (int len : {7, 8, 1001}) {
    std::vector<double> v(len);
    std::vector<float> vf(len);
    // The value is rounded to float before it is stored in both vectors, and depends on the
    // distance to the nearer end, so the input mirrors exactly.
    for (int i = 0; i < len; ++i) v[i] = vf[i] = static_cast<float>(std::min(i, len - 1 - i) * 0.37 + 1);
    ASSERT_EQ(ovksWinHamming_64f_I(v.data(), len), StatusOk);
    ASSERT_EQ(ovksWinHann_32f_I(vf.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) {
      // Exact equality holds only if mirrored positions get identical weights, down to the last
      // bit.
      ASSERT_EQ(v[i], v[len - 1 - i]);
      ASSERT_EQ(vf[i], vf[len - 1 - i]);
    }
  }
}

}  // namespace
