// Helpers of the half-precision DFT codelet tests: random half data, long
// double views, error measures, bit comparisons (zeros of either sign equal),
// conjugates, the forced half-precision feature, a guarded native record and
// one guarded call of the record-based operations.
#ifndef OVK_TESTS_SIGNAL_HALF_DFT_COMMON_H
#define OVK_TESTS_SIGNAL_HALF_DFT_COMMON_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/half_bits.h"
#include "common/random.h"
#include "ovkcore.h"
#include "ovks.h"

namespace halfdft {

using cl = std::complex<long double>;
using ovktest::f2h;
using ovktest::Guarded;
using ovktest::h2f;

using Vec = std::vector<Complex16f>;

inline Vec randomHalf(int n, uint64_t seed) {
  auto v = ovktest::uniform<double>(2 * n, -1.0, 1.0, seed);
  Vec x(n);
  for (int k = 0; k < n; ++k) x[k] = {f2h(float(v[2 * k])), f2h(float(v[2 * k + 1]))};
  return x;
}
inline std::vector<cl> toL(const Vec& x) {
  std::vector<cl> r(x.size());
  for (size_t k = 0; k < x.size(); ++k) r[k] = cl(h2f(x[k].re), h2f(x[k].im));
  return r;
}
inline double maxRel(const Vec& got, const std::vector<cl>& want) {
  long double e = 0, m = 0;
  for (size_t k = 0; k < want.size(); ++k) {
    e = std::max(e, std::abs(cl(h2f(got[k].re), h2f(got[k].im)) - want[k]));
    m = std::max(m, std::abs(want[k]));
  }
  return double(e / m);
}
inline cl val(Complex16f v) { return cl(h2f(v.re), h2f(v.im)); }
inline bool sameBits(uint16_t a, uint16_t b) {  // zeros of either sign are equal
  return a == b || ((a & 0x7fff) == 0 && (b & 0x7fff) == 0);
}
inline bool sameVec(const Vec& a, const Vec& b) {
  for (size_t k = 0; k < a.size(); ++k)
    if (!sameBits(a[k].re, b[k].re) || !sameBits(a[k].im, b[k].im)) return false;
  return true;
}
// the number of elements whose bits differ, and the first of them (or -1)
inline int differing(const Vec& a, const Vec& b) {
  int n = 0;
  for (size_t k = 0; k < a.size(); ++k) n += !sameBits(a[k].re, b[k].re) || !sameBits(a[k].im, b[k].im);
  return n;
}
inline int firstDiff(const Vec& a, const Vec& b) {
  for (size_t k = 0; k < a.size(); ++k)
    if (!sameBits(a[k].re, b[k].re) || !sameBits(a[k].im, b[k].im)) return int(k);
  return -1;
}
inline Vec conjOf(Vec x) {
  for (auto& v : x) v.im ^= 0x8000;
  return x;
}

struct Forced {
  Forced() { ovkCoreForceFeatures(OVK_FEATURE_FP16); }
  ~Forced() { ovkCoreForceFeatures(0); }
};

struct Spec {
  std::unique_ptr<Guarded<uint8_t>> spec;
  Spec(int n, int flag) {
    int s = -1, i = -1, w = -1;
    EXPECT_EQ(ovksDFTGetSize_C_16fc(n, flag, HintNone, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, 48) << n;
    EXPECT_EQ(i, 0) << n;
    EXPECT_EQ(w, 0) << n;
    spec = std::make_unique<Guarded<uint8_t>>(s);
    EXPECT_EQ(ovksDFTInit_C_16fc(n, flag, HintNone, p(), nullptr), StatusOk);
  }
  DftSpec* p() { return reinterpret_cast<DftSpec*>(spec->data()); }
};

// One call on guarded arrays (each ending at an inaccessible page, canaries
// before it); the native lengths need no work buffer.
inline Vec run(Spec& s, const Vec& x, bool inverse) {
  const int n = int(x.size());
  Guarded<Complex16f> src(n), dst(n);
  src.assign(x);
  src.snapshot();
  EXPECT_EQ((inverse ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc)(src.data(), dst.data(), s.p(), nullptr), StatusOk);
  EXPECT_TRUE(src.unchanged()) << "source written";
  EXPECT_TRUE(dst.canariesIntact());
  return dst.vec();
}

// The conjugate of the forward transform of the conjugate of x, which the
// inverse transform of x matches.
inline Vec conjForward(Spec& s, const Vec& x) { return conjOf(run(s, conjOf(x), false)); }

// The inverse of the forward transform `forward` of x gives n times x.
inline void expectRoundTrip(Spec& s, const Vec& x, const Vec& forward) {
  const int n = int(x.size());
  std::vector<cl> want = toL(x);
  for (auto& v : want) v *= (long double)n;
  EXPECT_LE(maxRel(run(s, forward, true), want), 4e-3) << n;
}

// The results of run() for x, bit for bit, from the same call in place, with
// the destination overlapping the source by each shift (negative: below it),
// with flush to zero and denormals are zero set, with rounding upward, and
// from the record-less form (which writes nothing outside its destination
// and leaves its source as it was).
inline void expectPlacementAndModes(Spec& sp, const Vec& x, bool inverse,
                                    std::initializer_list<int> shifts = {-21, 3}) {
  const int n = int(x.size());
  const size_t bytes = n * sizeof(Complex16f);
  auto fn = inverse ? ovksDFTInv_CToC_16fc : ovksDFTFwd_CToC_16fc;
  const Vec y = run(sp, x, inverse);
  Guarded<Complex16f> same(n);
  same.assign(x);
  ASSERT_EQ(fn(same.data(), same.data(), sp.p(), nullptr), StatusOk);
  EXPECT_EQ(std::memcmp(same.data(), y.data(), bytes), 0) << "in place " << n;
  EXPECT_TRUE(same.canariesIntact());
  for (int shift : shifts) {
    const int a = std::abs(shift);
    Guarded<Complex16f> buf(n + a);
    Complex16f* src = buf.data() + (shift < 0 ? a : 0);
    Complex16f* dst = buf.data() + (shift < 0 ? 0 : a);
    std::memcpy(src, x.data(), bytes);
    ASSERT_EQ(fn(src, dst, sp.p(), nullptr), StatusOk);
    EXPECT_EQ(std::memcmp(dst, y.data(), bytes), 0) << "overlap " << shift << " " << n;
    EXPECT_TRUE(buf.canariesIntact());
  }
  {
    ovktest::FpEnvGuard keep;
    ovktest::setMxcsr(ovktest::getMxcsr() | 0x8040);  // flush to zero, denormals are zero
    const Vec z = run(sp, x, inverse);
    EXPECT_EQ(std::memcmp(z.data(), y.data(), bytes), 0) << "FTZ/DAZ " << n;
    ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | 0x4000u);  // and rounding upward
    const Vec u = run(sp, x, inverse);
    EXPECT_EQ(std::memcmp(u.data(), y.data(), bytes), 0) << "rounding up " << n;
  }
  Guarded<Complex16f> s2(n), d2(n);
  s2.assign(x);
  s2.snapshot();
  ASSERT_EQ((inverse ? ovksDFTInv_Direct_CToC_16fc : ovksDFTFwd_Direct_CToC_16fc)(s2.data(), d2.data(), n), StatusOk);
  EXPECT_EQ(std::memcmp(d2.data(), y.data(), bytes), 0) << "direct " << n;
  EXPECT_TRUE(s2.unchanged());
  EXPECT_TRUE(d2.canariesIntact());
}

// bits equal as sameBits, or both NaN (whatever sign and payload)
inline bool sameOrNaN(uint16_t a, uint16_t b) {
  const auto nan = [](uint16_t v) { return (v & 0x7c00) == 0x7c00 && (v & 0x3ff) != 0; };
  return sameBits(a, b) || (nan(a) && nan(b));
}
// the number of NaN parts of v, and whether a and b agree part for part
// under sameOrNaN
inline int nanParts(const Vec& v) {
  int n = 0;
  for (const auto& e : v) n += std::isnan(h2f(e.re)) + std::isnan(h2f(e.im));
  return n;
}
inline bool sameVecOrNaN(const Vec& a, const Vec& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (!sameOrNaN(a[k].re, b[k].re) || !sameOrNaN(a[k].im, b[k].im)) return false;
  return true;
}
// An infinity (either part) at element at of an otherwise zero input of n
// elements, both directions: the codelet's NaN parts stand where the model's
// do, every other part has the model's bits; with wantNaN the model has NaN
// parts. modelOf(x, inverse) gives the model's output.
template <class ModelOf>
inline void checkInfinityAt(int n, int at, bool wantNaN, ModelOf modelOf) {
  Spec sp(n, FftNoDivision);
  for (Complex16f inf : {Complex16f{0x7c00, 0}, Complex16f{0, 0xfc00}}) {
    Vec x(n, {0, 0});
    x[at] = inf;
    for (bool inverse : {false, true}) {
      const Vec y = run(sp, x, inverse), want = modelOf(x, inverse);
      if (wantNaN) {
        EXPECT_GT(nanParts(want), 0) << n << " at " << at << " inv " << inverse;
      }
      EXPECT_TRUE(sameVecOrNaN(y, want)) << n << " at " << at << " inv " << inverse;
    }
  }
}

}  // namespace halfdft

#endif  // OVK_TESTS_SIGNAL_HALF_DFT_COMMON_H
