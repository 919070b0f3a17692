// IIR kinds of double-precision taps over single-precision data: AR orders 1
// to 12 and 300, cascades of 1 to 8 sections, against a long-double
// transposed direct form II rounded to single precision (within one unit in
// the last place); split and in-place calls continue the signal; delay lines;
// sizes, placement and error statuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "iir_ref.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using LD = long double;

// b0..bN, a0..aN from real poles and conjugate pairs (long filters: tiny
// radii, which keep their direct-form taps small).
std::vector<double> arTaps(int n, uint64_t seed, double a0) {
  // Radii stay below 1, so each pole lies inside the unit circle and the filter is stable.
  const double lo = n > 50 ? 0.005 : 0.3, hi = n > 50 ? 0.01 : 0.8;
  const auto r = ovktest::uniform<double>(n, lo, hi, seed);
  const auto th = ovktest::uniform<double>(n, 0.2, 2.9, seed + 1);
  const auto b = ovktest::uniform<double>(n + 1, -1.0, 1.0, seed + 2);
  // Holds the denominator in rising powers of the delay, starting as the polynomial 1. Each mul
  // convolves one factor into it, so (1, -0.5) applied twice gives 1, -1, 0.25.
  std::vector<LD> a = {1};
  auto mul = [&](std::vector<LD> f) {
    std::vector<LD> o(a.size() + f.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < f.size(); ++j) o[i + j] += a[i] * f[j];
    a = o;
  };
  int k = 0;
  // Each step multiplies in a conjugate pair with radius r[k] and angle th[k]. An odd n leaves one
  // index over for the real pole below: n = 5 uses k = 0 and 2 for pairs, then k = 4.
  for (; k + 1 < n; k += 2) mul({1, -2 * (LD)r[k] * std::cos((LD)th[k]), (LD)r[k] * r[k]});
  if (k < n) mul({1, -(LD)r[k]});
  std::vector<double> t(2 * (n + 1));
  for (int i = 0; i <= n; ++i) {
    // Both halves are scaled by a0, so dividing by a0 restores the same filter up to rounding. The
    // a taps start at index n + 1.
    t[i] = b[i] * a0;
    t[n + 1 + i] = double(a[i] * a0);
  }
  return t;
}
std::vector<double> bqTaps(int sections, uint64_t seed) {
  const auto r = ovktest::uniform<double>(sections, 0.3, 0.8, seed);
  const auto th = ovktest::uniform<double>(sections, 0.2, 2.9, seed + 1);
  const auto b = ovktest::uniform<double>(3 * sections, 0.2, 1.0, seed + 2);
  std::vector<double> t;
  for (int k = 0; k < sections; ++k) {
    // Sections alternate between a0 = 1 and a0 = 2. Only the a taps carry the factor here, so
    // normalising halves the numerator of odd sections. The b values start at 0.2 because the
    // biquad init refuses a zero b0.
    const double a0 = k % 2 ? 2 : 1;
    t.insert(t.end(), {b[3 * k], b[3 * k + 1], b[3 * k + 2], a0, -2 * r[k] * std::cos(th[k]) * a0, r[k] * r[k] * a0});
  }
  return t;
}

using Ref = Tdf2Ref<LD>;
LD wideLD(double v) { return v; }

// The state is built inside mem, so mem must live as long as st is used. Moving a Filt keeps the
// buffer's address, but a copy's st would still point into the source's buffer.
struct Filt {
  std::vector<uint8_t> mem;
  IirState* st = nullptr;
};
// Builds a state off bytes into its buffer; a null dly starts from zero delays. The checks are
// EXPECT because ASSERT cannot be used in a function that returns a value.
Filt make(bool bq, const std::vector<double>& t, int n, const double* dly, size_t off = 0) {
  Filt f;
  int bytes = 0;
  EXPECT_EQ(bq ? ovksIIRGetStateSize64f_BiQuad_32f(n, &bytes) : ovksIIRGetStateSize64f_32f(n, &bytes), StatusOk);
  // The non-zero fill exposes an init that relies on memory being cleared beforehand.
  f.mem.assign(bytes + off, 0xCD);
  EXPECT_EQ(bq ? ovksIIRInit64f_BiQuad_32f(&f.st, t.data(), n, dly, f.mem.data() + off)
               : ovksIIRInit64f_32f(&f.st, t.data(), n, dly, f.mem.data() + off),
            StatusOk);
  return f;
}

// The tolerance is the larger of one float step at the rounded reference and 1e-13 of the largest
// reference magnitude. The second term matters for outputs near zero: with a peak of 1 it takes
// over below roughly 1e-6, where a float step is finer than the error allowed for the double
// arithmetic.
void expectUlp(const std::vector<float>& y, const std::vector<LD>& ref) {
  LD scale = 0;
  for (LD v : ref) scale = std::max(scale, std::fabs(v));
  for (size_t i = 0; i < y.size(); ++i) {
    const float r = float(ref[i]);
    // Both arguments are float, so this is float spacing, 2^-23 at 1.0. Widening r first would
    // make the step far too small.
    const LD ulp = std::nextafter(std::fabs(r), INFINITY) - std::fabs(r);
    ASSERT_LE(std::fabs((LD)y[i] - r), std::max(ulp, 1e-13L * scale)) << "sample " << i;
  }
}

TEST(IirTaps64f32f, AgainstReference) {
  struct Case {
    bool bq;
    int n;
  };
  std::vector<Case> cases;
  for (int n = 1; n <= 12; ++n) cases.push_back({false, n});
  cases.push_back({false, 300});
  for (int b = 1; b <= 8; ++b) cases.push_back({true, b});
  for (auto [bq, n] : cases) {
    // Number of delay values: two per biquad section, or n for a single AR section.
    const int order = bq ? 2 * n : n;
    const auto t = bq ? bqTaps(n, 50 + n) : arTaps(n, 20 + n, n % 3 == 0 ? 2.0 : 1.0);
    const auto dly = ovktest::uniform<double>(order, -0.5, 0.5, n);
    // Length 1 is shorter than the delay line for orders above 1, so loaded values must shift
    // along correctly without yet reaching the output.
    for (int len : {1, 4 * n, 4 * n + 1, 1024, 1025, 2500}) {
      SCOPED_TRACE(testing::Message() << (bq ? "sections " : "order ") << n << " len " << len);
      const auto x = ovktest::uniform<float>(len, -1.0f, 1.0f, len + n);
      Ref ref;
      if (bq) {
        // Section k = 2 reads b from t[12], a from t[15] and its delays from dly[4].
        for (int k = 0; k < n; ++k) ref.add(&t[6 * k], &t[6 * k + 3], 2, &dly[2 * k], wideLD);
      } else {
        ref.add(t.data(), t.data() + n + 1, n, dly.data(), wideLD);
      }
      std::vector<LD> want(len);
      // step also advances ref.d, so after this loop it holds the final delay lines compared
      // further down.
      for (int i = 0; i < len; ++i) want[i] = ref.step(x[i]);
      // One call; split calls (in place from the second piece on).
      Filt f = make(bq, t, n, dly.data(), 8);
      std::vector<float> y(len);
      ASSERT_EQ(ovksIIR64f_32f(x.data(), y.data(), len, f.st), StatusOk);
      expectUlp(y, want);
      Filt g = make(bq, t, n, dly.data());
      // Starts as a copy of x so that the in-place call finds its input beyond cut.
      std::vector<float> z = x;
      const int cut = len / 3;
      // For len = 1 the cut is 0, and a zero length would return StatusBadSize.
      if (cut > 0) {
        ASSERT_EQ(ovksIIR64f_32f(x.data(), z.data(), cut, g.st), StatusOk);
      }
      ASSERT_EQ(ovksIIR64f_32f_I(z.data() + cut, len - cut, g.st), StatusOk);
      expectUlp(z, want);
      // The delay lines of the two agree with the reference's.
      std::vector<double> d1(order), d2(order);
      ASSERT_EQ(ovksIIRGetDlyLine64f_32f(f.st, d1.data()), StatusOk);
      ASSERT_EQ(ovksIIRGetDlyLine64f_32f(g.st, d2.data()), StatusOk);
      for (int i = 0; i < order; ++i) {
        // Value 5 of a cascade is section 2, slot 1. The reference keeps one extra slot per
        // section that stays zero and is not compared.
        const LD r = bq ? ref.d[i / 2][i % 2] : ref.d[0][i];
        ASSERT_NEAR(d1[i], r, 1e-12L * (1 + std::fabs(r))) << i;
        ASSERT_NEAR(d2[i], r, 1e-12L * (1 + std::fabs(r))) << i;
      }
    }
  }
}

TEST(IirTaps64f32f, WorkedValuesAndDelayLines) {
  // With b = {1, 0} and a = {1, -0.5} each output is the input plus half the previous output. An
  // impulse gives 1, 0.5, 0.25 and leaves 0.5 * 0.25 = 0.125 in the delay line.
  const std::vector<double> t = {1, 0, 1, -0.5};
  Filt f = make(false, t, 1, nullptr);
  const float x[] = {1, 0, 0};
  float y[3];
  ASSERT_EQ(ovksIIR64f_32f(x, y, 3, f.st), StatusOk);
  EXPECT_EQ(y[0], 1.0f);
  EXPECT_EQ(y[1], 0.5f);
  EXPECT_EQ(y[2], 0.25f);
  double d = 0;
  ASSERT_EQ(ovksIIRGetDlyLine64f_32f(f.st, &d), StatusOk);
  EXPECT_EQ(d, 0.125);
  const double load = 2;
  ASSERT_EQ(ovksIIRSetDlyLine64f_32f(f.st, &load), StatusOk);
  const float zero = 0;
  ASSERT_EQ(ovksIIR64f_32f(&zero, y, 1, f.st), StatusOk);
  EXPECT_EQ(y[0], 2.0f);
  // A null source clears the line. It held 0.5 * 2 = 1 after the previous call, so the zero read
  // back comes from this reset.
  ASSERT_EQ(ovksIIRSetDlyLine64f_32f(f.st, nullptr), StatusOk);
  ASSERT_EQ(ovksIIRGetDlyLine64f_32f(f.st, &d), StatusOk);
  EXPECT_EQ(d, 0.0);
}

TEST(IirTaps64f32f, SizesAndErrors) {
  // Exact byte counts, so a layout change that alters a size fails here. They do not rise steadily
  // with the order: 8 needs 19312 bytes, 9 only 18128.
  const std::pair<int, int> ar[] = {{1, 18128}, {2, 18304}, {8, 19312}, {9, 18128}, {10, 18208}};
  for (auto [n, want] : ar) {
    int s = 0;
    ASSERT_EQ(ovksIIRGetStateSize64f_32f(n, &s), StatusOk);
    EXPECT_EQ(s, want) << n;
  }
  const std::pair<int, int> bq[] = {{1, 17664}, {2, 17968}};
  for (auto [n, want] : bq) {
    int s = 0;
    ASSERT_EQ(ovksIIRGetStateSize64f_BiQuad_32f(n, &s), StatusOk);
    EXPECT_EQ(s, want) << n;
  }
  // The sentinel 5 must survive every failing call below. The first call is wrong in both
  // arguments and shows that null is reported before a bad order.
  int s = 5;
  EXPECT_EQ(ovksIIRGetStateSize64f_32f(0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIRGetStateSize64f_32f(0, &s), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRGetStateSize64f_BiQuad_32f(0, &s), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRGetStateSize64f_32f(1 << 26, &s), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovksIIRGetStateSize64f_BiQuad_32f(1 << 26, &s), StatusSizeBeyondIntRange);
  EXPECT_EQ(s, 5);

  // Records placed at 32k + 8 and 32k + 1 fit the size, also after long calls.
  for (size_t off : {1, 8})
    for (bool isBq : {false, true}) {
      const int n = isBq ? 3 : 8;
      const auto t = isBq ? bqTaps(n, 3) : arTaps(n, 3, 1.0);
      int bytes = 0;
      ASSERT_EQ(isBq ? ovksIIRGetStateSize64f_BiQuad_32f(n, &bytes) : ovksIIRGetStateSize64f_32f(n, &bytes), StatusOk);
      Guarded<uint8_t> mem(bytes + 32 + off);
      // Steps to the next 32-byte boundary after the start of mem, then adds off. If mem starts at
      // 32k + 16, buf is 16 + off bytes in; if it is already aligned, buf is 32 + off bytes in and
      // the record ends exactly at the end of mem.
      uint8_t* buf = mem.data() + 32 - ((reinterpret_cast<uintptr_t>(mem.data()) + 32) % 32) + off;
      if (buf + bytes > mem.data() + bytes + 32 + off) buf -= 32;
      IirState* st = nullptr;
      ASSERT_EQ(isBq ? ovksIIRInit64f_BiQuad_32f(&st, t.data(), n, nullptr, buf)
                     : ovksIIRInit64f_32f(&st, t.data(), n, nullptr, buf),
                StatusOk);
      const auto x = ovktest::uniform<float>(3000, -1.0f, 1.0f, 9);
      std::vector<float> y(3000);
      ASSERT_EQ(ovksIIR64f_32f(x.data(), y.data(), 3000, st), StatusOk);
      EXPECT_TRUE(mem.canariesIntact());
    }

  // Inits: null, count, zero divisors.
  const auto t = arTaps(2, 5, 1.0);
  std::vector<uint8_t> mem(40000);
  IirState* st = nullptr;
  EXPECT_EQ(ovksIIRInit64f_32f(nullptr, t.data(), 2, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRInit64f_32f(&st, nullptr, 2, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRInit64f_32f(&st, t.data(), 2, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIRInit64f_32f(&st, t.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRInit64f_BiQuad_32f(&st, t.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  // None of the refused inits may have stored a state pointer.
  EXPECT_EQ(st, nullptr);
  // The first set has b0 = 0 and the second a0 = 0; a biquad section is refused for either.
  const double b0zero[] = {0, 1, 1, 1, -0.5, 0.1}, a0zero[] = {1, 1, 1, 0, -0.5, 0.1};
  EXPECT_EQ(ovksIIRInit64f_BiQuad_32f(&st, b0zero, 1, nullptr, mem.data()), StatusZeroDivision);
  EXPECT_EQ(ovksIIRInit64f_BiQuad_32f(&st, a0zero, 1, nullptr, mem.data()), StatusZeroDivision);
  auto bad = t;
  // For order 2 the taps are b0 to b2 and then a0, so index 3 is the divisor.
  bad[3] = 0;
  EXPECT_EQ(ovksIIRInit64f_32f(&st, bad.data(), 2, nullptr, mem.data()), StatusZeroDivision);

  // Filters: null, length, every sibling kind's tag; nothing written.
  ASSERT_EQ(ovksIIRInit64f_32f(&st, t.data(), 2, nullptr, mem.data()), StatusOk);
  Guarded<float> x(16), y(16);
  x.fill(1);
  y.fill(3);
  y.snapshot();
  // Copied after the successful init, so the later comparison shows that refused calls leave the
  // state bytes alone.
  const std::vector<uint8_t> before = mem;
  double dly[2];
  EXPECT_EQ(ovksIIR64f_32f(nullptr, y.data(), 16, st), StatusNullPointer);
  EXPECT_EQ(ovksIIR64f_32f(x.data(), nullptr, 16, st), StatusNullPointer);
  EXPECT_EQ(ovksIIR64f_32f(x.data(), y.data(), 16, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIR64f_32f_I(nullptr, 16, st), StatusNullPointer);
  EXPECT_EQ(ovksIIR64f_32f(x.data(), y.data(), 0, st), StatusBadSize);
  EXPECT_EQ(ovksIIR64f_32f_I(y.data(), -1, st), StatusBadSize);
  EXPECT_EQ(ovksIIRSetDlyLine64f_32f(nullptr, dly), StatusNullPointer);
  EXPECT_EQ(ovksIIRGetDlyLine64f_32f(nullptr, dly), StatusNullPointer);
  // A null destination is an error here, whereas the set call takes a null source as a request to
  // clear.
  EXPECT_EQ(ovksIIRGetDlyLine64f_32f(st, nullptr), StatusNullPointer);
  EXPECT_EQ(mem, before);
  std::vector<uint8_t> m1(40000), m2(40000), m3(40000);
  IirState *o64 = nullptr, *oBq64 = nullptr, *o32 = nullptr;
  // The same six numbers serve as an order 2 filter and as one biquad section, since both are laid
  // out b0 to b2, a0 to a2.
  const double t64[] = {1, 0.5, 0.25, 1, -0.5, 0.1};
  const float t32[] = {1, 0.5, 0.25, 1, -0.5, 0.1};
  ASSERT_EQ(ovksIIRInit_64f(&o64, t64, 2, nullptr, m1.data()), StatusOk);
  ASSERT_EQ(ovksIIRInit_BiQuad_64f(&oBq64, t64, 1, nullptr, m2.data()), StatusOk);
  ASSERT_EQ(ovksIIRInit_32f(&o32, t32, 2, nullptr, m3.data()), StatusOk);
  for (IirState* w : {o64, oBq64, o32}) {
    EXPECT_EQ(ovksIIR64f_32f(x.data(), y.data(), 16, w), StatusSpecMismatch);
    EXPECT_EQ(ovksIIR64f_32f_I(y.data(), 16, w), StatusSpecMismatch);
    // Null is a valid source for this call, so the wrong kind of state is the only reason to
    // refuse it.
    EXPECT_EQ(ovksIIRSetDlyLine64f_32f(w, nullptr), StatusSpecMismatch);
    EXPECT_EQ(ovksIIRGetDlyLine64f_32f(w, dly), StatusSpecMismatch);
  }
  // ... and the double-precision filter refuses these states.
  double xd[16] = {}, yd[16];
  EXPECT_EQ(ovksIIR_64f(xd, yd, 16, st), StatusSpecMismatch);
  // Compares with the snapshot taken before the first refused call, so it covers the null, length
  // and mismatch cases together.
  EXPECT_TRUE(y.unchanged());
}

}  // namespace
