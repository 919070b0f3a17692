// IIR kinds of 16-bit real and complex data with single-precision taps: AR
// orders 1 to 12 and 300, cascades of 1 to 8 and 300 sections, against a
// long-double transposed direct form II scaled, rounded to nearest even and
// saturated (within one); split and in-place calls; delay lines; the scale
// factor's rounding and saturation; sizes, placement and error statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using LD = long double;
using CL = std::complex<LD>;

// Maps the real 16-bit functions to the names the tests use, so that one test body serves both
// data types. The parameter K in the templates below is this type or Cplx.
struct Real {
  using D = int16_t;
  using T = float;  // taps and delay values
  static constexpr bool kComplex = false;
  // The imaginary part is dropped, so tests can pass complex values for both kinds and the real
  // one takes what applies to it.
  static T tap(LD re, LD) { return float(re); }
  static CL wide(T v) { return CL(v, 0); }
  static CL wideD(D v) { return CL(v, 0); }
  static D sample(int re, int) { return D(re); }
  // Real samples have a single part, so the index is ignored. Loops over the parts must stop after
  // part 0 for this kind.
  static int part(D v, int) { return v; }
  static StatusCode size(int n, int* s) { return ovksIIRGetStateSize32f_16s(n, s); }
  static StatusCode sizeBq(int n, int* s) { return ovksIIRGetStateSize32f_BiQuad_16s(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit32f_16s(st, t, n, d, b); }
  static StatusCode initBq(IirState** st, const T* t, int n, const T* d, uint8_t* b) {
    return ovksIIRInit32f_BiQuad_16s(st, t, n, d, b);
  }
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR32f_16s_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR32f_16s_ISfs(s, len, st, sf); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRSetDlyLine32f_16s(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRGetDlyLine32f_16s(st, d); }
};

// The complex counterpart of Real, with the same member names. Taps and delay values are complex
// here too, so the imaginary arguments of tap() and sample() take effect.
struct Cplx {
  using D = Complex16s;
  using T = Complex32f;
  static constexpr bool kComplex = true;
  static T tap(LD re, LD im) { return T{float(re), float(im)}; }
  static CL wide(T v) { return CL(v.re, v.im); }
  static CL wideD(D v) { return CL(v.re, v.im); }
  static D sample(int re, int im) { return D{int16_t(re), int16_t(im)}; }
  static int part(D v, int k) { return k ? v.im : v.re; }
  static StatusCode size(int n, int* s) { return ovksIIRGetStateSize32fc_16sc(n, s); }
  static StatusCode sizeBq(int n, int* s) { return ovksIIRGetStateSize32fc_BiQuad_16sc(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit32fc_16sc(st, t, n, d, b); }
  static StatusCode initBq(IirState** st, const T* t, int n, const T* d, uint8_t* b) {
    return ovksIIRInit32fc_BiQuad_16sc(st, t, n, d, b);
  }
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR32fc_16sc_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR32fc_16sc_ISfs(s, len, st, sf); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRSetDlyLine32fc_16sc(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRGetDlyLine32fc_16sc(st, d); }
};

// Denominator 1 + a1 z^-1 + ... from poles of radius lo..hi (complex poles
// for the complex kinds, conjugate pairs for the real ones).
template <class K>
std::vector<CL> denominator(int order, uint64_t seed, double lo, double hi) {
  const auto r = ovktest::uniform<double>(order, lo, hi, seed);
  const auto th = ovktest::uniform<double>(order, 0.2, 2.9, seed + 1);
  std::vector<CL> a = {1};
  // Multiplies the polynomial so far by one more factor, raising its degree by the factor's. For
  // example (1, -0.5) times (1, -0.5) becomes (1, -1, 0.25).
  auto mul = [&](std::vector<CL> f) {
    std::vector<CL> out(a.size() + f.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < f.size(); ++j) out[i + j] += a[i] * f[j];
    a = out;
  };
  int k = 0;
  if (K::kComplex) {
    // Complex taps need no conjugate pairs, so each pole p adds its own factor 1 - p z^-1. The
    // sign of the angle alternates to spread the poles over both half planes.
    for (; k < order; ++k) mul({1, -std::polar<LD>(r[k], k % 2 ? -th[k] : th[k])});
    return a;
  }
  // Two conjugate poles share one radius and angle and give a factor with real coefficients. An
  // odd order leaves one real pole over: order 3 takes a pair at k = 0 and a single pole at k = 2.
  for (; k + 1 < order; k += 2) mul({1, -2 * (LD)r[k] * std::cos((LD)th[k]), (LD)r[k] * r[k]});
  if (k < order) mul({1, -(LD)r[k]});
  return a;
}

// AR taps b0..bN, a0..aN (a0 = 2 for every third order); biquad sections
// b0, b1, b2, a0, a1, a2 (a0 = 2 in every second section). Long filters take
// tiny radii and taps, which keep their gains small.
template <class K>
std::vector<typename K::T> arTaps(int n, uint64_t seed) {
  const bool tiny = n > 50;
  const auto a = denominator<K>(n, seed, tiny ? 0.005 : 0.3, tiny ? 0.01 : 0.8);
  const auto re = ovktest::uniform<double>(n + 1, -1.0, 1.0, seed + 2);
  const auto im = ovktest::uniform<double>(n + 1, -1.0, 1.0, seed + 3);
  // Numerator and denominator are both multiplied by a0, so dividing by a0 gives the same filter
  // back, up to rounding. A kernel that skipped the division would be off by a factor of two at
  // orders 3, 6, 9, 12 and 300.
  const LD a0 = n % 3 == 0 ? 2 : 1, bs = tiny ? 0.01 : 1;
  std::vector<typename K::T> t(2 * (n + 1));
  for (int i = 0; i <= n; ++i) {
    t[i] = K::tap(re[i] * a0 * bs, im[i] * a0 * bs);
    const CL v = a[i] * a0;
    t[n + 1 + i] = K::tap(v.real(), v.imag());
  }
  // Puts b0 back to full size. For long filters the loop had shrunk it by 0.01 along with the
  // others, which would leave hardly any output to compare.
  t[0] = K::tap(re[0] * a0, im[0] * a0);
  return t;
}
template <class K>
std::vector<typename K::T> bqTaps(int sections, uint64_t seed) {
  std::vector<typename K::T> t;
  // Gains multiply along a cascade, so at 300 sections even 0.9 per section would shrink the
  // signal to about 2e-14. The long case therefore uses b = (3, 0.003, -0.003) / 3 = (1, 0.001,
  // -0.001) with poles close to zero.
  const LD bs = sections > 50 ? 1.0L / 3 : 0.5;
  for (int k = 0; k < sections; ++k) {
    // Sections use seeds ten apart: the denominator takes the first two and the numerator takes
    // offsets 5 and 6, so the draws do not share a seed.
    const auto a = denominator<K>(2, seed + 10 * k, sections > 50 ? 0.001 : 0.3, sections > 50 ? 0.002 : 0.8);
    auto re = ovktest::uniform<double>(3, 0.2, 1.0, seed + 10 * k + 5);
    auto im = ovktest::uniform<double>(3, -0.3, 0.3, seed + 10 * k + 6);
    if (sections > 50) re = {3, 0.003, -0.003}, im = {0, 0, 0};  // gains near one
    const LD a0 = k % 2 ? 2 : 1;
    for (int i = 0; i < 3; ++i) t.push_back(K::tap(re[i] * a0 * bs, im[i] * a0 * bs));
    for (int i = 0; i < 3; ++i) t.push_back(K::tap((a[i] * a0).real(), (a[i] * a0).imag()));
  }
  return t;
}

// Transposed direct form II in long double over sections of (b, a) / a0.
struct Ref {
  // One entry per section: the taps divided by a0, and the delay line. The AR kind is a single
  // section of order n, a cascade is several of order 2.
  std::vector<std::vector<CL>> b, a, d;
  template <class K>
  void add(const typename K::T* bb, const typename K::T* aa, int n, const typename K::T* dly) {
    // The delay line has one entry more than the order, and it stays zero. step() can then read
    // dd[i + 1] for the last i without a special case.
    std::vector<CL> bs(n + 1), as(n + 1), ds(n + 1, 0);
    for (int i = 0; i <= n; ++i) {
      bs[i] = K::wide(bb[i]) / K::wide(aa[0]);
      as[i] = K::wide(aa[i]) / K::wide(aa[0]);
    }
    // A null delay pointer means a start from zero, the same meaning the tests give it in the init
    // calls.
    for (int i = 0; dly && i < n; ++i) ds[i] = K::wide(dly[i]);
    b.push_back(bs);
    a.push_back(as);
    d.push_back(ds);
  }
  CL step(CL x) {
    for (size_t s = 0; s < b.size(); ++s) {
      const size_t n = b[s].size() - 1;
      auto& dd = d[s];
      const CL y = b[s][0] * x + dd[0];
      // The entries move in rising order, so dd[i + 1] is still the old value when it is read.
      // With b = (1, 0) and a = (1, -0.5), an input of 1000 gives y = 1000 and leaves 500, which
      // is the next output for a zero input.
      for (size_t i = 0; i < n; ++i) dd[i] = b[s][i + 1] * x - a[s][i + 1] * y + dd[i + 1];
      x = y;
    }
    return x;
  }
};

// y 2^-sf rounded to nearest even and saturated.
long scaled(LD y, int sf) {
  // Rounds first and clamps afterwards, so 32767.5 becomes 32768 and then 32767. With ties to
  // even, 5 at sf = 1 is 2.5 and gives 2.
  const LD v = std::nearbyint(std::ldexp(y, -sf));
  return long(std::clamp<LD>(v, -32768, 32767));
}

// Buffer and state belong together. Moving a Filt keeps the heap buffer in which st was set up,
// while a copy would get a new buffer and an st that still refers to the old one.
struct Filt {
  std::vector<uint8_t> mem;
  IirState* st = nullptr;
};
template <class K>
Filt make(bool bq, const std::vector<typename K::T>& t, int n, const typename K::T* dly, size_t off = 0) {
  Filt f;
  int bytes = 0;
  EXPECT_EQ(bq ? K::sizeBq(n, &bytes) : K::size(n, &bytes), StatusOk);
  // The fill is not zero, so an init that relied on cleared memory would show up in the results.
  // off shifts the start to place the state at an unaligned address.
  f.mem.assign(bytes + off, 0xCD);
  EXPECT_EQ(bq ? K::initBq(&f.st, t.data(), n, dly, f.mem.data() + off) : K::init(&f.st, t.data(), n, dly, f.mem.data() + off),
            StatusOk);
  return f;
}

template <class K>
std::vector<typename K::D> samples(int len, int amp, uint64_t seed) {
  const auto re = ovktest::uniform<int16_t>(len, int16_t(-amp), int16_t(amp), seed);
  const auto im = ovktest::uniform<int16_t>(len, int16_t(-amp), int16_t(amp), seed + 7);
  std::vector<typename K::D> x(len);
  for (int i = 0; i < len; ++i) x[i] = K::sample(re[i], im[i]);
  return x;
}

template <class K>
void expectWithinOne(const std::vector<typename K::D>& y, const std::vector<CL>& ref, int sf) {
  for (size_t i = 0; i < y.size(); ++i)
    for (int p = 0; p < (K::kComplex ? 2 : 1); ++p) {
      const long want = scaled(p ? ref[i].imag() : ref[i].real(), sf);
      // One unit is allowed because a value close to a half can round to the other neighbour in
      // single precision. The complex kind is checked in both parts separately.
      ASSERT_LE(std::labs(K::part(y[i], p) - want), 1) << "sample " << i << " part " << p;
    }
}

template <class K>
class IirData16 : public testing::Test {};
using Kinds = testing::Types<Real, Cplx>;
// Each TYPED_TEST below runs once with Real and once with Cplx as TypeParam.
TYPED_TEST_SUITE(IirData16, Kinds);

TYPED_TEST(IirData16, AgainstReference) {
  using K = TypeParam;
  using T = typename K::T;
  struct Case {
    bool bq;
    int n;
  };
  std::vector<Case> cases;
  for (int n = 1; n <= 12; ++n) cases.push_back({false, n});
  cases.push_back({false, 300});
  for (int b = 1; b <= 8; ++b) cases.push_back({true, b});
  cases.push_back({true, 300});
  for (auto [bq, n] : cases) {
    // A biquad section has two delay values, so a cascade of n sections has 2n and an AR filter of
    // order n has n.
    const int order = bq ? 2 * n : n;
    const auto t = bq ? bqTaps<K>(n, 50 + n) : arTaps<K>(n, 20 + n);
    std::vector<T> dly(order);
    const auto dv = ovktest::uniform<double>(order, -50.0, 50.0, n);
    for (int i = 0; i < order; ++i) dly[i] = K::tap(dv[i], -dv[i] / 2);
    // The lengths include one sample, 4n and 1024 with their successors, and a long run. The scale
    // factor follows the length: 1024 gives 1 and 1025 gives 2.
    for (int len : {1, 4 * n, 4 * n + 1, 1024, 1025, 2500}) {
      const int sf = len % 3;
      SCOPED_TRACE(testing::Message() << (bq ? "sections " : "order ") << n << " len " << len << " sf " << sf);
      // Inputs whose outputs stay below 16000 in magnitude (unsaturated: the
      // single-precision error stays well inside one there).
      Ref ref;
      std::vector<CL> want(len);
      // Fills want, leaves the final delay lines in ref and returns the largest output magnitude.
      // It starts from a new Ref each time, so after a second call want and ref belong to the
      // second input.
      auto reference = [&](const std::vector<typename K::D>& x) {
        ref = Ref();
        if (bq) {
          // A section is six taps, with the denominator from the fourth on, and takes two delay
          // values. The AR layout has its denominator after the n + 1 numerator taps.
          for (int k = 0; k < n; ++k) ref.add<K>(&t[6 * k], &t[6 * k + 3], 2, &dly[2 * k]);
        } else {
          ref.add<K>(t.data(), t.data() + n + 1, n, dly.data());
        }
        LD peak = 0;
        for (int i = 0; i < len; ++i) peak = std::max(peak, std::abs(want[i] = ref.step(K::wideD(x[i]))));
        return peak;
      };
      int amp = 3000;
      auto x = samples<K>(len, amp, len + n);
      if (const LD peak = reference(x); peak > 16000) {
        // A peak of 48000 would lower the amplitude from 3000 to 3000 * 15000 / 48000 = 937. The
        // starting delay values do not shrink with the input, so the peak is measured again, and
        // that call also renews want and ref for the new x.
        amp = std::max(1, int(amp * 15000 / peak));
        x = samples<K>(len, amp, len + n);
        ASSERT_LE(reference(x), 16383.0L);
      }
      // One call at an odd buffer offset; then split calls, in place from the
      // second piece on.
      Filt f = make<K>(bq, t, n, dly.data(), 7);
      std::vector<typename K::D> y(len);
      ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st, sf), StatusOk);
      expectWithinOne<K>(y, want, sf);
      Filt g = make<K>(bq, t, n, dly.data());
      auto z = x;
      const int cut = len / 3;
      // At length 1 the cut is 0, and a call with length 0 would return StatusBadSize. At 2500 the
      // pieces are 833 and 1667 samples.
      if (cut > 0) {
        ASSERT_EQ(K::filt(x.data(), z.data(), cut, g.st, sf), StatusOk);
      }
      ASSERT_EQ(K::filtI(z.data() + cut, len - cut, g.st, sf), StatusOk);
      expectWithinOne<K>(z, want, sf);
      // Both delay lines agree with the reference's.
      std::vector<T> d1(order), d2(order);
      ASSERT_EQ(K::get(f.st, d1.data()), StatusOk);
      ASSERT_EQ(K::get(g.st, d2.data()), StatusOk);
      for (int i = 0; i < order; ++i) {
        // The functions report a cascade's delay values section by section, so value i is entry i
        // % 2 of section i / 2. The tolerance is relative for large values and absolute near zero.
        const CL r = bq ? ref.d[i / 2][i % 2] : ref.d[0][i];
        ASSERT_LE(std::abs(K::wide(d1[i]) - r), 1e-3L * (1 + std::abs(r))) << i;
        ASSERT_LE(std::abs(K::wide(d2[i]) - r), 1e-3L * (1 + std::abs(r))) << i;
      }
    }
  }
}

// In place equals out of place, sample for sample, for block and one-sample
// paths; the delay lines too.
TYPED_TEST(IirData16, InPlaceEqualsOutOfPlace) {
  using K = TypeParam;
  using T = typename K::T;
  for (bool bq : {false, true})
    for (int n : {1, 3, 9}) {
      const int order = bq ? 2 * n : n;
      const auto t = bq ? bqTaps<K>(n, 70 + n) : arTaps<K>(n, 80 + n);
      for (int len : {3, 4 * n, 4 * n + 1, 1500}) {
        const auto x = samples<K>(len, 8000, 3 * len);
        Filt f = make<K>(bq, t, n, nullptr), g = make<K>(bq, t, n, nullptr);
        std::vector<typename K::D> y(len);
        auto z = x;
        ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st, 1), StatusOk);
        ASSERT_EQ(K::filtI(z.data(), len, g.st, 1), StatusOk);
        // Both calls start from equal states and must agree bit for bit, unlike the comparison
        // with the reference, which allows one unit.
        ASSERT_EQ(std::memcmp(y.data(), z.data(), sizeof(y[0]) * len), 0) << bq << " " << n << " " << len;
        std::vector<T> d1(order), d2(order);
        ASSERT_EQ(K::get(f.st, d1.data()), StatusOk);
        ASSERT_EQ(K::get(g.st, d2.data()), StatusOk);
        ASSERT_EQ(std::memcmp(d1.data(), d2.data(), sizeof(T) * order), 0);
      }
    }
}

// Pass-through filters: the scale factor's rounding (ties to even in the
// default mode, the caller's mode otherwise) and saturation, part by part.
TYPED_TEST(IirData16, ScaleFactors) {
  using K = TypeParam;
  using T = typename K::T;
  // The taps are b = (1, 0) and a = (1, 0), so the output is the input and just the scaling is
  // left to test.
  const std::vector<T> pass = {K::tap(1, 0), K::tap(0, 0), K::tap(1, 0), K::tap(0, 0)};
  struct Case {
    int sf;
    std::vector<int> in, out;
  };
  // At sf = 2 the inputs 6, 10 and 2 are 1.5, 2.5 and 0.5 and round to 2, 2 and 0. At sf = -1,
  // 20000 doubles to 40000 and saturates. At sf = 15, 16384 is exactly 0.5 and gives 0, while
  // 16385 lies just above and gives 1.
  const Case cases[] = {{0, {7, -7, 32767, -32768}, {7, -7, 32767, -32768}},
                        {1, {3, 5, -3, -5}, {2, 2, -2, -2}},
                        {-1, {20000, -20000, 100, -16384}, {32767, -32768, 200, -32768}},
                        {2, {6, 10, -6, 2}, {2, 2, -2, 0}},
                        {127, {32767, -32768, 1, 5}, {0, 0, 0, 0}},
                        {15, {32767, -32768, 16384, 16385}, {1, -1, 0, 1}}};
  for (const auto& c : cases) {
    Filt f = make<K>(false, pass, 1, nullptr);
    std::vector<typename K::D> x, y(c.in.size());
    // The imaginary part is the negated value. The clamp matters for -32768, whose negation does
    // not fit into 16 bits and becomes 32767.
    for (int v : c.in) x.push_back(K::sample(v, std::clamp(-v, -32768, 32767)));
    ASSERT_EQ(K::filt(x.data(), y.data(), int(x.size()), f.st, c.sf), StatusOk);
    for (size_t i = 0; i < x.size(); ++i) {
      EXPECT_EQ(K::part(y[i], 0), c.out[i]) << "sf " << c.sf << " sample " << i;
      if (K::kComplex) {
        const int im = K::part(x[i], 1);
        EXPECT_EQ(K::part(y[i], 1), scaled(im, c.sf)) << "sf " << c.sf << " sample " << i;
      }
    }
  }
  // Rounding upward: 2.5 -> 3, -2.5 -> -2.
  ovktest::FpEnvGuard guard;
  // Bits 13 and 14 of MXCSR select the SSE rounding mode. The mask 0x6000 clears both and 0x4000
  // selects rounding toward plus infinity.
  ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | 0x4000u);
  Filt f = make<K>(false, pass, 1, nullptr);
  const std::vector<typename K::D> x = {K::sample(5, -5)};
  std::vector<typename K::D> y(1);
  ASSERT_EQ(K::filt(x.data(), y.data(), 1, f.st, 1), StatusOk);
  EXPECT_EQ(K::part(y[0], 0), 3);
  if (K::kComplex) {
    EXPECT_EQ(K::part(y[0], 1), -2);
  }
}

// The recursion runs on the unscaled outputs: b (1, 0), a (1, -0.5) on an
// impulse of 1000 gives 1000, 500, 250 ... at every scale factor; the delay
// line reads, loads and restarts.
TYPED_TEST(IirData16, UnscaledRecursionAndDelayLines) {
  using K = TypeParam;
  using T = typename K::T;
  const std::vector<T> taps = {K::tap(1, 0), K::tap(0, 0), K::tap(1, 0), K::tap(-0.5, 0)};
  for (int sf : {0, 3, -2}) {
    Filt f = make<K>(false, taps, 1, nullptr);
    std::vector<typename K::D> x(12, K::sample(0, 0)), y(12);
    x[0] = K::sample(1000, -1000);
    ASSERT_EQ(K::filt(x.data(), y.data(), 12, f.st, sf), StatusOk);
    // At sf = 3 the outputs start 125, then 62.5 rounded to 62, while the recursion goes on with
    // 1000 and 500. Feeding back the scaled values would make the sequence depend on sf.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(K::part(y[i], 0), scaled(std::ldexp(1000.0L, -i), sf)) << sf << " " << i;
    T d;
    ASSERT_EQ(K::get(f.st, &d), StatusOk);
    // The delay value is half the last output: 1000 * 2^-11 / 2 = 1000 * 2^-12. These powers of
    // two are exact in float, so equality is the right check, and the result is the same for the
    // three scale factors.
    EXPECT_EQ(K::wide(d), (K::wide(K::tap(std::ldexp(1000.0L, -12), -std::ldexp(1000.0L, -12)))));
  }
  Filt f = make<K>(false, taps, 1, nullptr);
  // With zero input the output is the loaded value itself and then its half, so 64 is followed by
  // 32.
  const T load = K::tap(64, 32);
  ASSERT_EQ(K::set(f.st, &load), StatusOk);
  const std::vector<typename K::D> zero(2, K::sample(0, 0));
  std::vector<typename K::D> y(2);
  ASSERT_EQ(K::filt(zero.data(), y.data(), 2, f.st, 0), StatusOk);
  EXPECT_EQ(K::part(y[0], 0), 64);
  EXPECT_EQ(K::part(y[1], 0), 32);
  // A null pointer clears the delay line. d starts as 9 so that the zeros read back must come from
  // the call.
  ASSERT_EQ(K::set(f.st, nullptr), StatusOk);
  T d = K::tap(9, 9);
  ASSERT_EQ(K::get(f.st, &d), StatusOk);
  EXPECT_EQ(K::wide(d), CL(0, 0));
  // Three sections report six delay values.
  const auto bt = bqTaps<K>(3, 5);
  std::vector<T> six(6), back(6, K::tap(0, 0));
  // Six different values show that sections and positions are not swapped between set and get.
  for (int i = 0; i < 6; ++i) six[i] = K::tap(i + 1, -i);
  Filt g = make<K>(true, bt, 3, nullptr);
  ASSERT_EQ(K::set(g.st, six.data()), StatusOk);
  ASSERT_EQ(K::get(g.st, back.data()), StatusOk);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(K::wide(back[i]), K::wide(six[i]));
}

TYPED_TEST(IirData16, SizesAndErrors) {
  using K = TypeParam;
  using T = typename K::T;
  // Exact byte counts per order or section count. A change in the state layout shows up here, and
  // these numbers then have to change with it.
  const std::vector<std::pair<int, int>> ar = K::kComplex
                                                  ? std::vector<std::pair<int, int>>{{1, 17968}, {2, 18160}, {4, 18544}, {8, 19280}}
                                                  : std::vector<std::pair<int, int>>{{1, 8936}, {2, 8984}, {4, 9080}, {8, 9256}};
  const std::vector<std::pair<int, int>> bq = K::kComplex ? std::vector<std::pair<int, int>>{{1, 18688}, {2, 19904}, {4, 22368}}
                                                          : std::vector<std::pair<int, int>>{{1, 9016}, {2, 9192}, {4, 9560}};
  for (auto [n, want] : ar) {
    int s = 0;
    ASSERT_EQ(K::size(n, &s), StatusOk);
    EXPECT_EQ(s, want) << n;
  }
  for (auto [n, want] : bq) {
    int s = 0;
    ASSERT_EQ(K::sizeBq(n, &s), StatusOk);
    EXPECT_EQ(s, want) << n;
  }
  int s = 5;
  // A null pointer and a bad order together report the null pointer. The refused calls after it
  // leave s at 5.
  EXPECT_EQ(K::size(0, nullptr), StatusNullPointer);
  EXPECT_EQ(K::size(0, &s), StatusBadIirOrder);
  EXPECT_EQ(K::sizeBq(0, &s), StatusBadIirOrder);
  EXPECT_EQ(s, 5);

  // Every area ends inside the byte count at any placement: a record at the
  // end of an exactly sized buffer filters long blocks without touching
  // anything past it.
  for (bool bqKind : {false, true})
    for (int n : {1, 4, 9, 13})
      for (size_t off : {size_t{0}, size_t{1}, size_t{8}, size_t{31}}) {
        const auto t = bqKind ? bqTaps<K>(n, 3) : arTaps<K>(n, 4);
        int bytes = 0;
        ASSERT_EQ(bqKind ? K::sizeBq(n, &bytes) : K::size(n, &bytes), StatusOk);
        // The state lies between off bytes in front and 64 behind, filled with 0xA5. After a
        // filter call of 2100 samples both margins must be intact, for aligned and unaligned
        // starts alike.
        std::vector<uint8_t> mem(bytes + off + 64, 0xA5);
        IirState* st = nullptr;
        ASSERT_EQ(bqKind ? K::initBq(&st, t.data(), n, nullptr, mem.data() + off)
                         : K::init(&st, t.data(), n, nullptr, mem.data() + off),
                  StatusOk);
        const auto x = samples<K>(2100, 1000, 1);
        std::vector<typename K::D> y(x.size());
        ASSERT_EQ(K::filt(x.data(), y.data(), int(x.size()), st, 0), StatusOk);
        for (size_t i = bytes + off; i < mem.size(); ++i) ASSERT_EQ(mem[i], 0xA5) << "byte " << i;
        for (size_t i = 0; i < off; ++i) ASSERT_EQ(mem[i], 0xA5) << "byte " << i;
      }

  Filt f = make<K>(false, arTaps<K>(2, 1), 2, nullptr);
  std::vector<typename K::D> x(4, K::sample(1, 1)), y(4, K::sample(9, 9));
  // The null source is reported although the length is 0 as well, so pointers are checked before
  // the length.
  EXPECT_EQ(K::filt(nullptr, y.data(), 0, f.st, 0), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), nullptr, 4, f.st, 0), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), y.data(), 4, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(K::filtI(nullptr, 4, f.st, 0), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), y.data(), 0, f.st, 0), StatusBadSize);
  EXPECT_EQ(K::filtI(x.data(), -1, f.st, 0), StatusBadSize);
  // The refused calls must not have written to the output, which still holds the 9 it was filled
  // with.
  EXPECT_EQ(K::part(y[0], 0), 9);
  T d[2];
  EXPECT_EQ(K::get(nullptr, d), StatusNullPointer);
  EXPECT_EQ(K::get(f.st, nullptr), StatusNullPointer);
  EXPECT_EQ(K::set(nullptr, d), StatusNullPointer);
  // States of other kinds.
  int b32 = 0;
  ASSERT_EQ(ovksIIRGetStateSize_32f(2, &b32), StatusOk);
  std::vector<uint8_t> m32(b32);
  IirState* plain = nullptr;
  // An order-2 AR state for float data, with b = (1, 0, 0) and a = (1, 0, 0). It is valid for its
  // own functions, so the refusals below come from its kind.
  const float pt[] = {1, 0, 0, 1, 0, 0};
  ASSERT_EQ(ovksIIRInit_32f(&plain, pt, 2, nullptr, m32.data()), StatusOk);
  EXPECT_EQ(K::filt(x.data(), y.data(), 4, plain, 0), StatusSpecMismatch);
  EXPECT_EQ(K::get(plain, d), StatusSpecMismatch);
  EXPECT_EQ(K::set(plain, d), StatusSpecMismatch);
  EXPECT_EQ(K::part(y[0], 0), 9);
  // The other data type's 16-bit state.
  if (K::kComplex) {
    // Real and complex 16-bit states are kept apart too. Each kind is offered a valid state of the
    // other and must refuse it.
    Filt r = make<Real>(false, arTaps<Real>(2, 1), 2, nullptr);
    EXPECT_EQ(K::filt(x.data(), y.data(), 4, r.st, 0), StatusSpecMismatch);
    EXPECT_EQ(K::set(r.st, d), StatusSpecMismatch);
  } else {
    Filt c = make<Cplx>(true, bqTaps<Cplx>(1, 1), 1, nullptr);
    EXPECT_EQ(K::filt(x.data(), y.data(), 4, c.st, 0), StatusSpecMismatch);
    EXPECT_EQ(K::get(c.st, d), StatusSpecMismatch);
  }
  // Init checks: nulls together, then the order, then a zero a0.
  IirState* st = nullptr;
  // Large enough for an order-2 state of either kind, which takes 8984 or 18160 bytes according to
  // the sizes above.
  std::vector<uint8_t> mem(40000);
  const auto t = arTaps<K>(2, 1);
  EXPECT_EQ(K::init(nullptr, t.data(), 2, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(K::init(&st, nullptr, 0, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(K::init(&st, t.data(), 2, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(K::init(&st, t.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  EXPECT_EQ(K::initBq(&st, t.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  auto z = t;
  // At order 2 the three numerator taps come first, so index 3 is a0, the value that the other
  // taps are divided by.
  z[3] = K::tap(0, 0);
  EXPECT_EQ(K::init(&st, z.data(), 2, nullptr, mem.data()), StatusZeroDivision);
}

}  // namespace
