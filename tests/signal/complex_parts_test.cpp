// Complex parts and conjugation: sign-bit conjugation and 16-bit
// saturation, the expansions of the Pack, Perm and CCS layouts compared with
// the full spectrum built from FFTW's real-input transform (out of place and
// in place, odd and even lengths), the part moves and the checks.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Compares object bytes, so +0.0 and -0.0 count as different and a NaN equals itself. The ==
// operator gives the opposite answer in both cases, which would hide a lost sign bit.
template <class P>
bool sameBits(P a, P b) {
  return std::memcmp(&a, &b, sizeof(P)) == 0;
}

TEST(Conj, SignBitAndSaturation) {
  // -(-32768) is 32768, one more than 16 bits hold, so 32767 is expected. Conjugating that element
  // twice therefore does not give back the input.
  const Complex16s s[3] = {{5, -32768}, {0, 0}, {-7, 32767}};
  Complex16s d[3];
  ASSERT_EQ(ovksConj_16sc(s, d, 3), StatusOk);
  EXPECT_EQ(d[0].re, 5);
  EXPECT_EQ(d[0].im, 32767);
  EXPECT_EQ(d[1].im, 0);
  EXPECT_EQ(d[2].im, -32767);
  // A NaN with a payload shows whether the float form flips the sign bit or does arithmetic. The
  // 0.0f beside it must become -0.0, which 0 - x would not produce.
  const float nan = std::nanf("0x123");
  const Complex32f f[2] = {{1, 0.0f}, {2, nan}};
  Complex32f g[2];
  ASSERT_EQ(ovksConj_32fc(f, g, 2), StatusOk);
  EXPECT_TRUE(std::signbit(g[0].im));
  EXPECT_TRUE(std::isnan(g[1].im));
  EXPECT_TRUE(std::signbit(g[1].im));
  std::uint32_t bits;
  std::memcpy(&bits, &g[1].im, 4);
  std::uint32_t nbits;
  std::memcpy(&nbits, &nan, 4);
  // The bits are compared as integers because a NaN never equals itself. Bit 31 must toggle and
  // the 31 bits below it, payload included, must survive.
  EXPECT_EQ(bits, nbits ^ 0x80000000u);
}

// Runs the out-of-place, in-place and flipping conjugation of one element type against plain
// negation. The lengths fall on both sides of 8 and 32, so code that works in blocks also meets
// its leftovers.
template <class C>
void checkConj(StatusCode (*f)(const C*, C*, int), StatusCode (*fi)(C*, int), StatusCode (*flip)(const C*, C*, int)) {
  using P = decltype(C::re);
  for (int len : {1, 2, 3, 7, 8, 9, 31, 33, 100}) {
    std::vector<C> a(len);
    // The range stops at 30000 so that -32768 never occurs and P(-x) is the exact negation for
    // 16-bit data too. Saturation has its own test above.
    const std::vector<P> r = ovktest::uniform<P>(2 * len, P(-30000), P(30000), len);
    for (int i = 0; i < len; ++i) a[i] = C{r[2 * i], r[2 * i + 1]};
    Guarded<C> d(len);
    ASSERT_EQ(f(a.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_TRUE(sameBits(d[i].re, a[i].re) && d[i].im == P(-a[i].im));
    d.assign(a);
    ASSERT_EQ(fi(d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_TRUE(d[i].im == P(-a[i].im));
    // Reads from a, which the in-place call did not touch, and has to replace the conjugated data
    // still in d. With len 3, d[0] is the conjugate of a[2].
    ASSERT_EQ(flip(a.data(), d.data(), len), StatusOk);
    for (int i = 0; i < len; ++i) ASSERT_TRUE(d[i].re == a[len - 1 - i].re && d[i].im == P(-a[len - 1 - i].im));
  }
  Guarded<C> d(2);
  // One snapshot covers all the rejected calls below: a single element written by one of them
  // makes the last check fail.
  d.snapshot();
  EXPECT_EQ(f(nullptr, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(f(d.data(), nullptr, 2), StatusNullPointer);
  EXPECT_EQ(f(d.data(), d.data(), 0), StatusBadSize);
  EXPECT_EQ(fi(nullptr, 2), StatusNullPointer);
  EXPECT_EQ(fi(d.data(), -3), StatusBadSize);
  EXPECT_EQ(flip(nullptr, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(flip(d.data(), d.data(), 0), StatusBadSize);
  EXPECT_TRUE(d.unchanged());
}

TEST(Conj, EveryTypeAndForm) {
  checkConj<Complex16s>(ovksConj_16sc, ovksConj_16sc_I, ovksConjFlip_16sc);
  checkConj<Complex32f>(ovksConj_32fc, ovksConj_32fc_I, ovksConjFlip_32fc);
  checkConj<Complex64f>(ovksConj_64fc, ovksConj_64fc_I, ovksConjFlip_64fc);
  // checkConj takes functions with an int length, so the _L forms are called here directly on
  // values small enough to check by hand.
  std::vector<Complex64f> a = {{1, 2}, {3, -4}}, d(2);
  ASSERT_EQ(ovksConj_64fc_L(a.data(), d.data(), 2), StatusOk);
  EXPECT_EQ(d[1].im, 4);
  ASSERT_EQ(ovksConj_64fc_I_L(a.data(), 2), StatusOk);
  EXPECT_EQ(a[0].im, -2);
  std::vector<Complex32f> b = {{1, 2}}, e(1);
  ASSERT_EQ(ovksConj_32fc_L(b.data(), e.data(), 1), StatusOk);
  EXPECT_EQ(e[0].im, -2);
  ASSERT_EQ(ovksConj_32fc_I_L(b.data(), 1), StatusOk);
  EXPECT_EQ(b[0].im, -2);
  // Null pointers together with length 0 must report the size, so these forms test the length
  // before the pointers. The packed _L expansions further down are expected to do the reverse.
  EXPECT_EQ(ovksConj_32fc_L(nullptr, nullptr, 0), StatusBadSize);
  EXPECT_EQ(ovksConj_64fc_L(nullptr, d.data(), 2), StatusNullPointer);
  EXPECT_EQ(ovksConj_32fc_I_L(nullptr, 1), StatusNullPointer);
}

// The three packed forms of FFTW's half spectrum, and the full spectrum.
struct Spectrum {
  // For n = 4, with Rk and Ik the parts of bin k, pack is R0 R1 I1 R2, perm is R0 R2 R1 I1 and ccs
  // is R0 I0 R1 I1 R2 I2. For odd n, perm equals pack.
  std::vector<double> pack, perm, ccs;
  // Holds zero imaginary parts at bins 0 and N/2, which is right for pack and perm. expectFull
  // puts in the CCS values for those two bins.
  std::vector<std::complex<double>> full;
};

// Builds the three packed inputs and the expected output from a single transform, so that every
// layout of one n describes the same signal.
Spectrum spectrum(int n) {
  std::vector<double> x = ovktest::uniform<double>(n, -1.0, 1.0, n);
  std::vector<fftw_complex> out(n / 2 + 1);
  // FFTW_ESTIMATE plans without overwriting the arrays, which is why x can be filled beforehand. A
  // measuring planner flag would destroy the input.
  fftw_plan p = fftw_plan_dft_r2c_1d(n, x.data(), out.data(), FFTW_ESTIMATE);
  fftw_execute(p);
  fftw_destroy_plan(p);
  // h is the last bin FFTW stores and m the last one with a free imaginary part. For n = 8 they
  // are 4 and 3, for n = 5 both are 2, and for n = 1 both are 0, so the pair loops do not run.
  const int h = n / 2, m = (n - 1) / 2;
  Spectrum s;
  s.pack.push_back(out[0][0]);
  for (int k = 1; k <= m; ++k) {
    s.pack.push_back(out[k][0]);
    s.pack.push_back(out[k][1]);
  }
  if (n % 2 == 0) s.pack.push_back(out[h][0]);
  if (n % 2 == 0) {
    s.perm = {out[0][0], out[h][0]};
    for (int k = 1; k <= m; ++k) {
      s.perm.push_back(out[k][0]);
      s.perm.push_back(out[k][1]);
    }
  } else {
    s.perm = s.pack;
  }
  // A nonzero imaginary part at bins 0 and N/2 shows CCS copies them as stored.
  out[0][1] = 0.25;
  // Both marks must be set before ccs is copied below. expectFull repeats 0.25 and -0.5 as
  // literals, so the values have to change in both places.
  if (n % 2 == 0) out[h][1] = -0.5;
  for (int k = 0; k <= h; ++k) {
    s.ccs.push_back(out[k][0]);
    s.ccs.push_back(out[k][1]);
  }
  for (int k = 0; k < n; ++k) {
    // Bins above h mirror the stored ones: for n = 5, k = 4 reads bin 1 and conjugates it.
    const int j = k <= h ? k : n - k;
    std::complex<double> v(out[j][0], out[j][1]);
    // A mirrored k never lands on bin 0 or N/2, so these zeros skip std::conj and stay +0.
    if ((j == 0 || (n % 2 == 0 && j == h))) v.imag(0);  // filled in below for CCS
    s.full.push_back(k <= h ? v : std::conj(v));
  }
  return s;
}

// Demands exact equality. An expansion only moves and negates values, and narrowing to P gives the
// same result before or after negation, so no tolerance is needed even for float.
template <class P, class C>
void expectFull(const C* d, const Spectrum& s, int n, bool ccs, const char* what) {
  const int h = n / 2;
  for (int k = 0; k < n; ++k) {
    std::complex<double> want = s.full[k];
    if (ccs && k == 0) want.imag(0.25);
    if (ccs && n % 2 == 0 && k == h) want.imag(-0.5);
    ASSERT_EQ(d[k].re, static_cast<P>(want.real())) << what << " n " << n << " k " << k;
    ASSERT_EQ(d[k].im, static_cast<P>(want.imag())) << what << " n " << n << " k " << k;
    // ASSERT_EQ accepts -0 for 0, so the sign is tested separately: pack and perm must supply a
    // positive zero at the purely real bins.
    if (!ccs && (k == 0 || (n % 2 == 0 && k == h))) {
      ASSERT_FALSE(std::signbit(d[k].im));
    }
  }
}

// Expands each layout for every n from 1 to 40, which includes n = 1 with bin 0 alone and n = 2
// with two real bins and no complex pair.
template <class P, class C>
void checkExpansions(StatusCode (*pack)(const P*, C*, int), StatusCode (*packI)(C*, int),
                     StatusCode (*perm)(const P*, C*, int), StatusCode (*permI)(C*, int),
                     StatusCode (*ccs)(const P*, C*, int), StatusCode (*ccsI)(C*, int),
                     StatusCode (*packL)(const P*, C*, int64_t), StatusCode (*packIL)(C*, int64_t),
                     StatusCode (*ccsL)(const P*, C*, int64_t), StatusCode (*ccsIL)(C*, int64_t)) {
  for (int n = 1; n <= 40; ++n) {
    const Spectrum s = spectrum(n);
    const std::vector<P> pk(s.pack.begin(), s.pack.end()), pm(s.perm.begin(), s.perm.end()),
        cc(s.ccs.begin(), s.ccs.end());
    Guarded<C> d(n);
    // The forms produce nearly the same spectrum, so without refilling, a call that wrote nothing
    // could pass on the result of the one before it.
    d.fill(C{P(9), P(9)});
    ASSERT_EQ(pack(pk.data(), d.data(), n), StatusOk);
    expectFull<P>(d.data(), s, n, false, "pack");
    d.fill(C{P(9), P(9)});
    ASSERT_EQ(packL(pk.data(), d.data(), n), StatusOk);
    expectFull<P>(d.data(), s, n, false, "pack_L");
    d.fill(C{P(9), P(9)});
    ASSERT_EQ(perm(pm.data(), d.data(), n), StatusOk);
    expectFull<P>(d.data(), s, n, false, "perm");
    d.fill(C{P(9), P(9)});
    ASSERT_EQ(ccs(cc.data(), d.data(), n), StatusOk);
    expectFull<P>(d.data(), s, n, true, "ccs");
    d.fill(C{P(9), P(9)});
    ASSERT_EQ(ccsL(cc.data(), d.data(), n), StatusOk);
    expectFull<P>(d.data(), s, n, true, "ccs_L");
    // In place: the packed reals at the start of an N-element buffer.
    const struct {
      const std::vector<P>* src;
      StatusCode (*fn)(C*, int);
      // Null where there is no 64-bit form, as for perm. The loop over useL then runs once.
      StatusCode (*fnL)(C*, int64_t);
      bool isCcs;
      const char* what;
    } inPlace[] = {{&pk, packI, packIL, false, "pack_I"}, {&pm, permI, nullptr, false, "perm_I"},
                   {&cc, ccsI, ccsIL, true, "ccs_I"}};
    for (const auto& ip : inPlace) {
      for (int useL = 0; useL < (ip.fnL ? 2 : 1); ++useL) {
        Guarded<C> b(n);
        b.fill(C{P(9), P(9)});
        // The packed reals overlap the output. For pack with n = 4, storing bin 0 overwrites the
        // real holding R1, so an expansion must read such values before it writes over them. The
        // source always fits: even CCS needs 2 * (n / 2 + 1) reals, at most 2n.
        std::memcpy(b.data(), ip.src->data(), ip.src->size() * sizeof(P));
        ASSERT_EQ(useL ? ip.fnL(b.data(), n) : ip.fn(b.data(), n), StatusOk);
        expectFull<P>(b.data(), s, n, ip.isCcs, ip.what);
      }
    }
    // Perm with the source at the destination is the in-place form.
    Guarded<C> b(n);
    std::memcpy(b.data(), pm.data(), pm.size() * sizeof(P));
    ASSERT_EQ(perm(reinterpret_cast<const P*>(b.data()), b.data(), n), StatusOk);
    expectFull<P>(b.data(), s, n, false, "perm src == dst");
  }
  Guarded<C> d(4);
  d.snapshot();
  const P src[8] = {};
  EXPECT_EQ(pack(nullptr, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(pack(src, nullptr, 4), StatusNullPointer);
  EXPECT_EQ(pack(src, d.data(), 0), StatusBadSize);
  // With null pointers and length 0 the pointer error is expected, so the order of the two checks
  // is part of what is tested.
  EXPECT_EQ(packL(nullptr, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(packL(src, d.data(), -5), StatusBadSize);
  EXPECT_EQ(perm(src, nullptr, 4), StatusNullPointer);
  // Equal source and destination select the in-place case, which must still reject a zero length.
  EXPECT_EQ(perm(reinterpret_cast<const P*>(d.data()), d.data(), 0), StatusBadSize);
  EXPECT_EQ(ccs(src, d.data(), 0), StatusBadSize);
  EXPECT_EQ(ccsL(nullptr, d.data(), 4), StatusNullPointer);
  EXPECT_EQ(packI(nullptr, 4), StatusNullPointer);
  EXPECT_EQ(permI(d.data(), 0), StatusBadSize);
  EXPECT_EQ(ccsI(nullptr, 4), StatusNullPointer);
  EXPECT_EQ(packIL(d.data(), 0), StatusBadSize);
  EXPECT_EQ(ccsIL(nullptr, 1), StatusNullPointer);
  EXPECT_TRUE(d.unchanged());
}

TEST(ConjExpand, AgainstFftwFullSpectrum) {
  // The pack, perm and ccs arguments have identical types, so the compiler accepts them in a wrong
  // order. Only the comparisons would show it.
  checkExpansions<float, Complex32f>(ovksConjPack_32fc, ovksConjPack_32fc_I, ovksConjPerm_32fc, ovksConjPerm_32fc_I,
                                     ovksConjCcs_32fc, ovksConjCcs_32fc_I, ovksConjPack_32fc_L, ovksConjPack_32fc_I_L,
                                     ovksConjCcs_32fc_L, ovksConjCcs_32fc_I_L);
  checkExpansions<double, Complex64f>(ovksConjPack_64fc, ovksConjPack_64fc_I, ovksConjPerm_64fc, ovksConjPerm_64fc_I,
                                      ovksConjCcs_64fc, ovksConjCcs_64fc_I, ovksConjPack_64fc_L, ovksConjPack_64fc_I_L,
                                      ovksConjCcs_64fc_L, ovksConjCcs_64fc_I_L);
}

TEST(ConjExpand, WorkedLayouts) {
  const float pack[4] = {10, 1, 2, 30};
  Complex32f d[5];
  ASSERT_EQ(ovksConjPack_32fc(pack, d, 4), StatusOk);
  // Bin 3 is the conjugate of bin 1, {1, -2}, and bin 2 is the lone real 30. Because memcmp looks
  // at bits, the filled-in zeros must be +0.
  const float want[8] = {10, 0, 1, 2, 30, 0, 1, -2};
  EXPECT_EQ(std::memcmp(d, want, sizeof(want)), 0);
  const float perm[4] = {10, 30, 1, 2};
  ASSERT_EQ(ovksConjPerm_32fc(perm, d, 4), StatusOk);
  EXPECT_EQ(std::memcmp(d, want, sizeof(want)), 0);
  // An odd length has no N/2 bin, so after R0 come only pairs: bins 3 and 4 are the conjugates of
  // {3, 4} and {1, 2}.
  const float perm5[5] = {10, 1, 2, 3, 4};
  ASSERT_EQ(ovksConjPerm_32fc(perm5, d, 5), StatusOk);
  const float want5[10] = {10, 0, 1, 2, 3, 4, 3, -4, 1, -2};
  EXPECT_EQ(std::memcmp(d, want5, sizeof(want5)), 0);
  // A marker behind the output: with length 1 only d[0] may be written.
  d[1] = {7, 7};
  ASSERT_EQ(ovksConjPack_32fc(pack, d, 1), StatusOk);
  EXPECT_EQ(d[0].re, 10);
  EXPECT_EQ(d[0].im, 0);
  EXPECT_EQ(d[1].re, 7);
}

// Builds c from two real arrays first, then uses it as the input of the extracting functions, so
// the round trip must return r and i exactly.
template <class P, class C>
void checkParts(StatusCode (*re)(const C*, P*, int), StatusCode (*im)(const C*, P*, int),
                StatusCode (*toC)(const P*, const P*, C*, int), StatusCode (*toR)(const C*, P*, P*, int)) {
  for (int len : {1, 3, 8, 17, 64, 101}) {
    // The different seeds give the two parts different data, so a function that returns the wrong
    // part is noticed.
    const std::vector<P> r = ovktest::uniform<P>(len, P(-1000), P(1000), len), i = ovktest::uniform<P>(len, P(-1000), P(1000), len + 1);
    Guarded<C> c(len);
    ASSERT_EQ(toC(r.data(), i.data(), c.data(), len), StatusOk);
    for (int k = 0; k < len; ++k) ASSERT_TRUE(c[k].re == r[k] && c[k].im == i[k]);
    Guarded<P> a(len), b(len);
    ASSERT_EQ(re(c.data(), a.data(), len), StatusOk);
    EXPECT_EQ(a.vec(), r);
    ASSERT_EQ(im(c.data(), b.data(), len), StatusOk);
    EXPECT_EQ(b.vec(), i);
    // Both buffers already hold the right answer from the calls above, so they are overwritten
    // before toR is tested.
    a.fill(P(5));
    b.fill(P(5));
    ASSERT_EQ(toR(c.data(), a.data(), b.data(), len), StatusOk);
    EXPECT_EQ(a.vec(), r);
    EXPECT_EQ(b.vec(), i);
    // A single null part is valid and reads as zeros. The sign test makes sure that these are +0
    // in the float types.
    ASSERT_EQ(toC(nullptr, i.data(), c.data(), len), StatusOk);
    for (int k = 0; k < len; ++k) ASSERT_TRUE(c[k].re == P(0) && !std::signbit(double(c[k].re)) && c[k].im == i[k]);
    ASSERT_EQ(toC(r.data(), nullptr, c.data(), len), StatusOk);
    for (int k = 0; k < len; ++k) ASSERT_TRUE(c[k].re == r[k] && c[k].im == P(0));
  }
  Guarded<C> c(2);
  Guarded<P> a(2);
  c.snapshot();
  a.snapshot();
  const P x[2] = {1, 2};
  EXPECT_EQ(re(nullptr, a.data(), 2), StatusNullPointer);
  EXPECT_EQ(im(c.data(), nullptr, 2), StatusNullPointer);
  EXPECT_EQ(re(c.data(), a.data(), 0), StatusBadSize);
  // These three calls fix the order of checks: a null destination wins over a bad length, and a
  // bad length wins over both parts being null.
  EXPECT_EQ(toC(nullptr, nullptr, c.data(), 2), StatusNullPointer);
  EXPECT_EQ(toC(nullptr, nullptr, c.data(), 0), StatusBadSize);
  EXPECT_EQ(toC(x, x, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(toR(c.data(), a.data(), nullptr, 2), StatusNullPointer);
  EXPECT_EQ(toR(c.data(), a.data(), a.data(), 0), StatusBadSize);
  EXPECT_TRUE(c.unchanged());
  EXPECT_TRUE(a.unchanged());
}

TEST(Parts, EveryType) {
  checkParts<std::int16_t, Complex16s>(ovksReal_16sc, ovksImag_16sc, ovksRealToCplx_16s, ovksCplxToReal_16sc);
  checkParts<float, Complex32f>(ovksReal_32fc, ovksImag_32fc, ovksRealToCplx_32f, ovksCplxToReal_32fc);
  checkParts<double, Complex64f>(ovksReal_64fc, ovksImag_64fc, ovksRealToCplx_64f, ovksCplxToReal_64fc);
  const float re[3] = {1, 2, 3};
  std::vector<Complex32f> c(3);
  ASSERT_EQ(ovksRealToCplx_32f_L(re, nullptr, c.data(), 3), StatusOk);
  EXPECT_EQ(c[2].re, 3);
  EXPECT_EQ(c[2].im, 0);
  EXPECT_EQ(ovksRealToCplx_32f_L(nullptr, nullptr, c.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksRealToCplx_32f_L(nullptr, nullptr, c.data(), 3), StatusNullPointer);
  const double dr[2] = {4, 5};
  std::vector<Complex64f> z(2);
  // Null real part with the imaginary part given, so z[1] becomes {0, 5}.
  ASSERT_EQ(ovksRealToCplx_64f_L(nullptr, dr, z.data(), 2), StatusOk);
  EXPECT_EQ(z[1].im, 5);
  float a[3], b[3];
  ASSERT_EQ(ovksCplxToReal_32fc_L(c.data(), a, b, 3), StatusOk);
  EXPECT_EQ(a[1], 2);
  double e[2], f[2];
  ASSERT_EQ(ovksCplxToReal_64fc_L(z.data(), e, f, 2), StatusOk);
  EXPECT_EQ(f[0], 4);
  // Here the length is tested before the pointers, since a null source with length 0 must report
  // the size.
  EXPECT_EQ(ovksCplxToReal_64fc_L(nullptr, e, f, 0), StatusBadSize);
  EXPECT_EQ(ovksCplxToReal_64fc_L(nullptr, e, f, 1), StatusNullPointer);
}

}  // namespace
