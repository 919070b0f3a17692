// Single-precision IIR filters: AR orders 1 to 12 and biquad cascades of 1 to
// 8 sections against a long-double transposed direct form II; calls split at
// every length continue the signal (bit for bit on the AR vector path); in
// place; delay lines read, loaded and continued; the direct-form-1 cascade;
// sizes and error statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "iir_ref.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using LD = long double;

// Polynomial 1 + c1 z^-1 + ... from poles of radius 0.3..0.8, as long double.
std::vector<LD> stableDenominator(int order, uint64_t seed) {
  // One radius and one angle are drawn per order, though a pole pair uses only one of each, so
  // some draws go unused. Radii of at most 0.8 keep every pole inside the unit circle.
  auto r = ovktest::uniform<double>(order, 0.3, 0.8, seed);
  auto th = ovktest::uniform<double>(order, 0.2, 2.9, seed + 1);
  std::vector<LD> a = {1};
  auto mul = [&](std::vector<LD> f) {
    // Multiplying polynomials convolves their coefficients, so the product has one term fewer than
    // both lengths together: 3 terms times 3 terms gives 5, which is order 4.
    std::vector<LD> out(a.size() + f.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < f.size(); ++j) out[i + j] += a[i] * f[j];
    a = out;
  };
  int k = 0;
  // A conjugate pair r e^(+-i th) multiplies out to 1 - 2 r cos(th) z^-1 + r^2 z^-2, so the
  // coefficients stay real. With r = 0.5 and cos(th) = 0.6 the factor is {1, -0.6, 0.25}.
  for (; k + 1 < order; k += 2) mul({1, -2 * (LD)r[k] * std::cos((LD)th[k]), (LD)r[k] * r[k]});
  // An odd order has one pole left over, placed on the positive real axis. For order 5 the loop
  // stops at k = 4 and r[4] becomes that pole.
  if (k < order) mul({1, -(LD)r[k]});
  return a;
}

// AR taps b0..bN, a0..aN with a0 = scale.
std::vector<float> arTaps(int n, uint64_t seed, float scale = 1.0f) {
  // Scaling b and a alike leaves the transfer function unchanged, so a scale other than 1 only
  // exercises the division by a0. For n = 2 the result has 6 values and a0 sits at index 3.
  auto a = stableDenominator(n, seed);
  auto b = ovktest::uniform<float>(n + 1, -1.0f, 1.0f, seed + 2);
  std::vector<float> t(2 * (n + 1));
  for (int i = 0; i <= n; ++i) {
    t[i] = b[i] * scale;
    t[n + 1 + i] = static_cast<float>(a[i] * scale);
  }
  return t;
}
std::vector<float> bqTaps(int sections, uint64_t seed) {
  std::vector<float> t;
  for (int k = 0; k < sections; ++k) {
    auto a = stableDenominator(2, seed + 10 * k);
    auto b = ovktest::uniform<float>(3, 0.2f, 1.0f, seed + 10 * k + 5);
    const float a0 = k % 2 ? 2.0f : 1.0f;
    t.insert(t.end(), {b[0], b[1], b[2], a0, float(a[1] * a0), float(a[2] * a0)});
  }
  return t;
}

using RefTdf2 = Tdf2Ref<LD>;

// Owns the memory that the init call builds the state in. Returning a Filt by value keeps the
// vector's heap block, so st stays valid; in a copy, st would still refer to the block of the
// original.
struct Filt {
  std::vector<uint8_t> mem;
  IirState* st = nullptr;
  int order = 0;
};
// off moves the start of the buffer handed to init, to cover unaligned memory. The helper returns
// a value, so it has to use EXPECT: the ASSERT macros only work in functions returning void.
Filt makeAr(const std::vector<float>& taps, int n, const float* dly = nullptr, size_t off = 0) {
  Filt f;
  int bytes = 0;
  EXPECT_EQ(ovksIIRGetStateSize_32f(n, &bytes), StatusOk);
  // The extra off bytes keep the full reported size available behind the shifted start. The 0xCD
  // fill exposes an init that relies on zeroed memory.
  f.mem.assign(bytes + off, 0xCD);
  EXPECT_EQ(ovksIIRInit_32f(&f.st, taps.data(), n, dly, f.mem.data() + off), StatusOk);
  f.order = n;
  return f;
}
Filt makeBq(const std::vector<float>& taps, int b, const float* dly = nullptr, size_t off = 0) {
  Filt f;
  int bytes = 0;
  EXPECT_EQ(ovksIIRGetStateSize_BiQuad_32f(b, &bytes), StatusOk);
  f.mem.assign(bytes + off, 0xCD);
  EXPECT_EQ(ovksIIRInit_BiQuad_32f(&f.st, taps.data(), b, dly, f.mem.data() + off), StatusOk);
  f.order = 2 * b;
  return f;
}

// Filters x in calls of the listed lengths and then the rest in one call, so an empty list means a
// single call. 3000 samples with {700, 1} become calls of 700, 1 and 2299. Splits must be
// positive, as the filter refuses a length of 0.
std::vector<float> run(Filt& f, const std::vector<float>& x, const std::vector<int>& splits) {
  std::vector<float> y(x.size());
  size_t at = 0;
  for (size_t k = 0; at < x.size(); ++k) {
    // The clamp lets a plan name more samples than are left.
    const size_t c = k < splits.size() ? std::min<size_t>(splits[k], x.size() - at) : x.size() - at;
    EXPECT_EQ(ovksIIR_32f(x.data() + at, y.data() + at, int(c), f.st), StatusOk);
    at += c;
  }
  return y;
}

// The error bound is relative to the largest reference magnitude, but never below tol itself,
// because scale starts at 1. A failed ASSERT leaves only this helper, and the calling test goes
// on.
void expectClose(const std::vector<float>& y, const std::vector<LD>& ref, LD tol) {
  LD scale = 1;
  for (LD v : ref) scale = std::max(scale, std::fabs(v));
  for (size_t i = 0; i < y.size(); ++i) ASSERT_LE(std::fabs(y[i] - ref[i]), tol * scale) << "sample " << i;
}

TEST(Iir, ArAgainstReference) {
  for (int n = 1; n <= 12; ++n)
    for (int len : {1, 5, 4 * n, 4 * n + 1, 37, 1024, 3001}) {
      SCOPED_TRACE(testing::Message() << "order " << n << " len " << len);
      // Orders 3, 6, 9 and 12 get a0 = 2, the others a0 = 1.
      const auto taps = arTaps(n, 100 + n, n % 3 == 0 ? 2.0f : 1.0f);
      const auto dly = ovktest::uniform<float>(n, -0.5f, 0.5f, 7);
      const auto x = ovktest::uniform<float>(len, -1.0f, 1.0f, len);
      // Using n as the offset shifts the state memory by 1 to 12 bytes over the run of orders.
      Filt f = makeAr(taps, n, dly.data(), n);
      const auto y = run(f, x, {});
      RefTdf2 ref;
      // The reference takes the taps already rounded to float, so the comparison measures the
      // filter's arithmetic and not the rounding of the coefficients.
      ref.add(taps.data(), taps.data() + n + 1, n, [](float v) { return LD(v); });
      for (int i = 0; i < n; ++i) ref.d[0][i] = dly[i];
      std::vector<LD> r(len);
      // The reference has to run through all samples before its delay values are compared below,
      // since both sides are read after sample len - 1.
      for (int i = 0; i < len; ++i) r[i] = ref.step(x[i]);
      expectClose(y, r, 2e-5L);
      std::vector<float> d(n);
      ASSERT_EQ(ovksIIRGetDlyLine_32f(f.st, d.data()), StatusOk);
      for (int i = 0; i < n; ++i) EXPECT_NEAR(d[i], (double)ref.d[0][i], 2e-5 * (1 + std::fabs((double)ref.d[0][i]))) << i;
    }
}

TEST(Iir, BiquadAgainstReference) {
  for (int b = 1; b <= 8; ++b)
    for (int len : {1, 4 * b, 4 * b + 1, 100, 1024, 2500}) {
      SCOPED_TRACE(testing::Message() << "sections " << b << " len " << len);
      const auto taps = bqTaps(b, 300 + b);
      const auto dly = ovktest::uniform<float>(2 * b, -0.5f, 0.5f, 9);
      const auto x = ovktest::uniform<float>(len, -1.0f, 1.0f, len + 1);
      Filt f = makeBq(taps, b, dly.data(), 1);
      const auto y = run(f, x, {});
      RefTdf2 ref;
      // Each section owns six taps and two delay values, in cascade order: section 2 reads b from
      // index 12, a from index 15 and its delays from 4 and 5.
      for (int k = 0; k < b; ++k) {
        ref.add(&taps[6 * k], &taps[6 * k + 3], 2, [](float v) { return LD(v); });
        ref.d[k][0] = dly[2 * k];
        ref.d[k][1] = dly[2 * k + 1];
      }
      std::vector<LD> r(len);
      for (int i = 0; i < len; ++i) r[i] = ref.step(x[i]);
      expectClose(y, r, 3e-5L);
      std::vector<float> d(2 * b);
      ASSERT_EQ(ovksIIRGetDlyLine_32f(f.st, d.data()), StatusOk);
      for (int k = 0; k < b; ++k)
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(d[2 * k + i], (double)ref.d[k][i], 3e-5 * (1 + std::fabs((double)ref.d[k][i])));
    }
}

// Splits at every length up to past the 1024-sample blocks: the AR vector path
// gives the one-call bits; the other kinds agree up to rounding.
TEST(Iir, SplitsContinueTheSignal) {
  const int len = 2600;
  const auto x = ovktest::uniform<float>(len, -1.0f, 1.0f, 5);
  // make arrives as a function pointer, which carries no default arguments, so the calls below
  // spell out all four.
  auto check = [&](auto make, const std::vector<float>& taps, int n, bool exact) {
    Filt one = make(taps, n, nullptr, 0);
    const auto ref = run(one, x, {});
    std::vector<std::vector<int>> plans;
    // For s = 40 the calls take 40, 43, 1 and 80 samples and then the remaining 2436.
    for (int s = 1; s <= 40; ++s) plans.push_back({s, s + 3, 1, 2 * s});
    // These plans end calls just before, on and just after a multiple of 1024. In the third one
    // 8192 is clamped to the 1568 samples left after 1025 + 7.
    plans.push_back({1023, 1, 1024});
    plans.push_back({1024, 1025});
    plans.push_back({1025, 7, 8192});
    plans.push_back(std::vector<int>(len, 1));
    for (const auto& p : plans) {
      // A state carries the signal on, so each plan needs a fresh one to start from the same zero
      // delay line as the reference.
      Filt f = make(taps, n, nullptr, 0);
      const auto y = run(f, x, p);
      if (exact) {
        ASSERT_EQ(std::memcmp(y.data(), ref.data(), len * sizeof(float)), 0) << "order " << n << " first split " << p[0];
      } else {
        // High-order direct-form recursions amplify rounding: hold the paths
        // to the signal's scale.
        float scale = 1;
        for (float v : ref) scale = std::max(scale, std::fabs(v));
        for (int i = 0; i < len; ++i) ASSERT_NEAR(y[i], ref[i], 5e-4 * scale) << "order " << n << " split " << p[0] << " at " << i;
      }
    }
  };
  // Only orders 1 to 8 must match bit for bit; orders 9 to 12 are held to the rounding tolerance.
  for (int n = 1; n <= 12; ++n) check(makeAr, arTaps(n, 40 + n), n, n <= 8);
  for (int b : {1, 3, 4, 8}) check(makeBq, bqTaps(b, 60 + b), b, false);
}

TEST(Iir, InPlaceEqualsOutOfPlace) {
  const auto x = ovktest::uniform<float>(3000, -1.0f, 1.0f, 6);
  for (int n : {2, 8, 9, 12}) {
    const auto taps = arTaps(n, n);
    Filt a = makeAr(taps, n), b = makeAr(taps, n);
    // Both sides use the same call lengths, 700, 1 and 2299. Order 9 and 12 outputs may differ in
    // their last bits between different splits, which would break the memcmp.
    const auto y = run(a, x, {700, 1});
    std::vector<float> io = x;
    ASSERT_EQ(ovksIIR_32f_I(io.data(), 700, b.st), StatusOk);
    ASSERT_EQ(ovksIIR_32f_I(io.data() + 700, 1, b.st), StatusOk);
    ASSERT_EQ(ovksIIR_32f_I(io.data() + 701, 3000 - 701, b.st), StatusOk);
    EXPECT_EQ(std::memcmp(io.data(), y.data(), y.size() * 4), 0) << n;
  }
  const auto taps = bqTaps(4, 1);
  Filt a = makeBq(taps, 4), b = makeBq(taps, 4);
  const auto y = run(a, x, {});
  std::vector<float> io = x;
  ASSERT_EQ(ovksIIR_32f_I(io.data(), 3000, b.st), StatusOk);
  EXPECT_EQ(std::memcmp(io.data(), y.data(), y.size() * 4), 0);
}

// A delay line read after a call and loaded into a fresh state continues the
// signal (up to rounding); SetDlyLine(null) restarts from zeros.
TEST(Iir, DelayLinesContinue) {
  const auto x = ovktest::uniform<float>(1500, -1.0f, 1.0f, 8);
  for (int n : {1, 3, 8, 10}) {
    const auto taps = arTaps(n, 70 + n);
    Filt a = makeAr(taps, n);
    const auto whole = run(a, x, {});
    Filt b = makeAr(taps, n);
    std::vector<float> y(1500), d(n);
    // The signal is cut at 611, and c takes over the other 889 samples with nothing but the delay
    // values read from b.
    ASSERT_EQ(ovksIIR_32f(x.data(), y.data(), 611, b.st), StatusOk);
    ASSERT_EQ(ovksIIRGetDlyLine_32f(b.st, d.data()), StatusOk);
    Filt c = makeAr(taps, n, d.data());
    ASSERT_EQ(ovksIIR_32f(x.data() + 611, y.data() + 611, 889, c.st), StatusOk);
    for (int i = 0; i < 1500; ++i) ASSERT_NEAR(y[i], whole[i], 1e-4 * (1 + std::fabs(whole[i]))) << n << " " << i;
    ASSERT_EQ(ovksIIRSetDlyLine_32f(c.st, nullptr), StatusOk);
    Filt z = makeAr(taps, n);
    std::vector<float> y1(100), y2(100);
    ASSERT_EQ(ovksIIR_32f(x.data(), y1.data(), 100, c.st), StatusOk);
    ASSERT_EQ(ovksIIR_32f(x.data(), y2.data(), 100, z.st), StatusOk);
    // Equality is exact here: nothing of the 889 samples c has already filtered may show in its
    // output after the reset.
    EXPECT_EQ(y1, y2);
  }
}

TEST(Iir, DirectForm1) {
  const int B = 3;
  auto taps = bqTaps(B, 11);
  taps[0] = 0.0f;  // b0 of 0 is accepted in direct form 1
  int bytes = 0;
  ASSERT_EQ(ovksIIRGetStateSize_BiQuad_DF1_32f(1, &bytes), StatusOk);
  EXPECT_EQ(bytes, 624);
  ASSERT_EQ(ovksIIRGetStateSize_BiQuad_DF1_32f(B, &bytes), StatusOk);
  const auto x = ovktest::uniform<float>(10000, -1.0f, 1.0f, 12);
  // One spare byte lets s1 start at offset 1 while s2 starts at 0, so the equality below covers
  // both the buffer position and the split into ten calls.
  std::vector<uint8_t> m1(bytes + 1), m2(bytes + 1);
  IirState *s1, *s2;
  ASSERT_EQ(ovksIIRInit_BiQuad_DF1_32f(&s1, taps.data(), B, nullptr, m1.data() + 1), StatusOk);
  ASSERT_EQ(ovksIIRInit_BiQuad_DF1_32f(&s2, taps.data(), B, nullptr, m2.data()), StatusOk);
  std::vector<float> y(10000), z(10000);
  ASSERT_EQ(ovksIIR_32f(x.data(), y.data(), 10000, s1), StatusOk);
  for (int k = 0; k < 10; ++k) ASSERT_EQ(ovksIIR_32f(x.data() + 1000 * k, z.data() + 1000 * k, 1000, s2), StatusOk);
  EXPECT_EQ(y, z);
  // Against the direct form 1 recursion in long double.
  std::vector<LD> u(x.begin(), x.end());
  // u is filtered in place, one section after the other: the output written to v is the input of
  // the next section.
  for (int k = 0; k < B; ++k) {
    const float* q = &taps[6 * k];
    LD x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (auto& v : u) {
      const LD out = (q[0] * v + q[1] * x1 + q[2] * x2 - q[4] * y1 - q[5] * y2) / q[3];
      // The older value must be moved first; assigning x1 before x2 would lose x[n-1].
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = out;
      v = out;
    }
  }
  expectClose(y, u, 3e-5L);
  // Direct form 1 keeps four values per section: the last two inputs, then the last two outputs,
  // older before newer. With three sections the final output is therefore d[11] and the one before
  // it d[10].
  std::vector<float> d(4 * B);
  ASSERT_EQ(ovksIIRGetDlyLine_32f(s1, d.data()), StatusOk);
  EXPECT_EQ(d[4 * (B - 1) + 3], y[9999]);
  EXPECT_EQ(d[4 * (B - 1) + 2], y[9998]);
  // The identity section passes the signal and keeps the last two samples.
  const float id[6] = {1, 0, 0, 1, 0, 0};
  IirState* s3;
  // This reuses the memory of s1, which is not needed any more and was sized for three sections.
  ASSERT_EQ(ovksIIRInit_BiQuad_DF1_32f(&s3, id, 1, nullptr, m1.data()), StatusOk);
  ASSERT_EQ(ovksIIR_32f(x.data(), z.data(), 50, s3), StatusOk);
  EXPECT_TRUE(std::equal(z.begin(), z.begin() + 50, x.begin()));
  ASSERT_EQ(ovksIIRGetDlyLine_32f(s3, d.data()), StatusOk);
  EXPECT_TRUE(d[0] == x[48] && d[1] == x[49] && d[2] == x[48] && d[3] == x[49]);
}

TEST(Iir, SizesAndErrors) {
  int s = 0;
  // Pairs of order and expected bytes. The size is not monotonic, falling from 6584 at order 8 to
  // 5192 at order 9, so a buffer sized for one order need not fit a lower one.
  const int arSizes[][2] = {{1, 5480}, {2, 5640}, {8, 6584}, {9, 5192}, {16, 5512}};
  for (auto& e : arSizes) {
    ASSERT_EQ(ovksIIRGetStateSize_32f(e[0], &s), StatusOk);
    EXPECT_EQ(s, e[1]) << e[0];
  }
  ASSERT_EQ(ovksIIRGetStateSize_BiQuad_32f(1, &s), StatusOk);
  EXPECT_EQ(s, 4920);
  // Order 0 is wrong as well, which pins the precedence: the null pointer is reported first.
  EXPECT_EQ(ovksIIRGetStateSize_32f(0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIRGetStateSize_32f(0, &s), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRGetStateSize_BiQuad_32f(0, &s), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRGetStateSize_BiQuad_DF1_32f(1, nullptr), StatusNullPointer);

  const std::vector<float> taps = {1, 0.5f, 1, -0.5f};
  ASSERT_EQ(ovksIIRGetStateSize_32f(1, &s), StatusOk);
  Guarded<uint8_t> mem(s);
  mem.fill(0);
  mem.snapshot();
  IirState* st = nullptr;
  EXPECT_EQ(ovksIIRInit_32f(nullptr, taps.data(), 1, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRInit_32f(&st, nullptr, 1, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRInit_32f(&st, taps.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRInit_BiQuad_32f(&st, taps.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  // Calls refused for a null pointer or a bad order must leave the state memory and st untouched.
  // The zero-division calls come after this check and are not held to it.
  EXPECT_TRUE(mem.unchanged());
  EXPECT_EQ(st, nullptr);
  // A negative zero in a0 counts as zero too.
  const std::vector<float> zeroA0 = {1, 0.5f, -0.0f, 0.5f};
  EXPECT_EQ(ovksIIRInit_32f(&st, zeroA0.data(), 1, nullptr, mem.data()), StatusZeroDivision);
  const float bqZeroB0[6] = {0, 1, 1, 1, 0, 0};
  std::vector<uint8_t> bqMem(8000);
  EXPECT_EQ(ovksIIRInit_BiQuad_32f(&st, bqZeroB0, 1, nullptr, bqMem.data()), StatusZeroDivision);

  ASSERT_EQ(ovksIIRInit_32f(&st, taps.data(), 1, nullptr, mem.data()), StatusOk);
  // Init has just written the state, so a new snapshot is needed before checking that refused
  // calls do not alter it.
  mem.snapshot();
  Guarded<float> x(4), y(4);
  x.fill(1.0f);
  y.fill(-7.0f);
  y.snapshot();
  EXPECT_EQ(ovksIIR_32f(nullptr, y.data(), 4, st), StatusNullPointer);
  EXPECT_EQ(ovksIIR_32f(x.data(), y.data(), 4, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIR_32f(x.data(), y.data(), 0, st), StatusBadSize);
  EXPECT_EQ(ovksIIR_32f_I(nullptr, 4, st), StatusNullPointer);
  EXPECT_EQ(ovksIIRSetDlyLine_32f(nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIRGetDlyLine_32f(st, nullptr), StatusNullPointer);
  EXPECT_TRUE(mem.unchanged() && y.unchanged());
  // A record of another kind.
  std::vector<uint8_t> other(600, 0);
  // Adding 31 and clearing the low five bits rounds up to a multiple of 32: an address ending in
  // 0x05 moves to 0x20. At most 31 of the 600 bytes are skipped, and the record seen there is all
  // zeros.
  IirState* bad = reinterpret_cast<IirState*>((reinterpret_cast<uintptr_t>(other.data()) + 31) & ~uintptr_t(31));
  EXPECT_EQ(ovksIIR_32f(x.data(), y.data(), 4, bad), StatusSpecMismatch);
  EXPECT_EQ(ovksIIRSetDlyLine_32f(bad, nullptr), StatusSpecMismatch);
  float d[2];
  EXPECT_EQ(ovksIIRGetDlyLine_32f(bad, d), StatusSpecMismatch);
  EXPECT_TRUE(y.unchanged());
}

}  // namespace
