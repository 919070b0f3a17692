// Double-precision real and complex and single-precision complex IIR filters: AR orders 1
// to 12 and biquad cascades of 1 to 8 sections against a long-double
// transposed direct form II; calls split at every length continue the signal
// (bit for bit on the AR vector path of orders 1 to 8); in place; delay lines
// read, loaded and continued; sizes and error statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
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
using CL = std::complex<LD>;

using Sizes = std::vector<std::pair<int, int>>;

// Binds one element type to its tolerance, expected state sizes and library calls, so each typed
// test is written once. The three kinds must offer the same static members with the same meaning,
// because the tests reach the library mainly through them.
struct Kind64f {
  using T = double;
  // Used relative to the size of the signal; some tests below allow a fixed multiple of it.
  static constexpr LD kTol = 1e-12L;
  // Pairs of order and expected bytes, compared exactly in SizesAndErrors. The size drops from
  // 11120 at order 8 to 9936 at order 9, so it has to be queried for the order actually used.
  static Sizes arSizes() { return {{1, 9936}, {2, 10112}, {8, 11120}, {9, 9936}, {10, 10016}}; }
  static Sizes bqSizes() { return {{1, 9472}, {2, 9776}, {4, 10400}}; }
  // The imaginary part is dropped, which lets the shared tests build their data with two parts for
  // every kind.
  static T make(double re, double) { return re; }
  // Every kind is widened to complex long double, so one reference filter and one error measure
  // serve real and complex data.
  static CL wide(T v) { return CL(v, 0); }
  static StatusCode size(int n, int* s) { return ovksIIRGetStateSize_64f(n, s); }
  static StatusCode sizeBq(int n, int* s) { return ovksIIRGetStateSize_BiQuad_64f(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit_64f(st, t, n, d, b); }
  static StatusCode initBq(IirState** st, const T* t, int n, const T* d, uint8_t* b) {
    return ovksIIRInit_BiQuad_64f(st, t, n, d, b);
  }
  static StatusCode filt(const T* s, T* d, int len, IirState* st) { return ovksIIR_64f(s, d, len, st); }
  static StatusCode filtI(T* s, int len, IirState* st) { return ovksIIR_64f_I(s, len, st); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRSetDlyLine_64f(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRGetDlyLine_64f(st, d); }
};

struct Kind32fc {
  using T = Complex32f;
  // Looser than the double-precision kinds, since the samples and taps are float here.
  static constexpr LD kTol = 3e-5L;
  static Sizes arSizes() { return {{1, 12144}, {2, 12784}, {4, 14064}, {8, 16592}, {9, 11248}, {10, 11440}}; }
  static Sizes bqSizes() { return {{1, 10496}, {2, 11712}, {4, 14176}, {8, 19136}}; }
  // Values are generated in double and narrowed only at this point.
  static T make(double re, double im) { return T{float(re), float(im)}; }
  static CL wide(T v) { return CL(v.re, v.im); }
  static StatusCode size(int n, int* s) { return ovksIIRGetStateSize_32fc(n, s); }
  static StatusCode sizeBq(int n, int* s) { return ovksIIRGetStateSize_BiQuad_32fc(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit_32fc(st, t, n, d, b); }
  static StatusCode initBq(IirState** st, const T* t, int n, const T* d, uint8_t* b) {
    return ovksIIRInit_BiQuad_32fc(st, t, n, d, b);
  }
  static StatusCode filt(const T* s, T* d, int len, IirState* st) { return ovksIIR_32fc(s, d, len, st); }
  static StatusCode filtI(T* s, int len, IirState* st) { return ovksIIR_32fc_I(s, len, st); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRSetDlyLine_32fc(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRGetDlyLine_32fc(st, d); }
};

struct Kind64fc {
  using T = Complex64f;
  static constexpr LD kTol = 1e-12L;
  static Sizes arSizes() { return {{1, 21072}, {8, 25776}, {9, 20880}, {10, 21168}}; }
  static Sizes bqSizes() { return {{1, 19232}, {10, 29456}}; }
  static T make(double re, double im) { return T{re, im}; }
  static CL wide(T v) { return CL(v.re, v.im); }
  static StatusCode size(int n, int* s) { return ovksIIRGetStateSize_64fc(n, s); }
  static StatusCode sizeBq(int n, int* s) { return ovksIIRGetStateSize_BiQuad_64fc(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit_64fc(st, t, n, d, b); }
  static StatusCode initBq(IirState** st, const T* t, int n, const T* d, uint8_t* b) {
    return ovksIIRInit_BiQuad_64fc(st, t, n, d, b);
  }
  static StatusCode filt(const T* s, T* d, int len, IirState* st) { return ovksIIR_64fc(s, d, len, st); }
  static StatusCode filtI(T* s, int len, IirState* st) { return ovksIIR_64fc_I(s, len, st); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRSetDlyLine_64fc(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRGetDlyLine_64fc(st, d); }
};

// Polynomial 1 + c1 z^-1 + ... from poles of radius 0.3..0.8 (complex poles
// for the complex kind, conjugate pairs for the real one).
template <class K>
std::vector<CL> stableDenominator(int order, uint64_t seed) {
  // One radius and one angle per order. The complex kinds use all of them; in the real kind a
  // conjugate pair takes one of each, and some draws stay unused.
  auto r = ovktest::uniform<double>(order, 0.3, 0.8, seed);
  auto th = ovktest::uniform<double>(order, 0.2, 2.9, seed + 1);
  std::vector<CL> a = {1};
  auto mul = [&](std::vector<CL> f) {
    // The product of two polynomials has one coefficient fewer than their lengths together: 2
    // terms times 2 terms gives 3.
    std::vector<CL> out(a.size() + f.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < f.size(); ++j) out[i + j] += a[i] * f[j];
    a = out;
  };
  // True for both complex kinds, single and double precision.
  constexpr bool kComplex = !std::is_same_v<typename K::T, double>;
  int k = 0;
  if (kComplex) {
    // Each pole gives a factor 1 - p z^-1. Odd poles take a negative angle, so they fall in the
    // lower half plane, but with their own radius and angle: the poles are no conjugate pairs and
    // the coefficients come out truly complex.
    for (; k < order; ++k) mul({1, -std::polar<LD>(r[k], k % 2 ? -th[k] : th[k])});
    return a;
  }
  // A pair r e^(+-i th) gives the real factor 1 - 2 r cos(th) z^-1 + r^2 z^-2; r = 0.5 with
  // cos(th) = 0.6 yields {1, -0.6, 0.25}. An odd order ends with one positive real pole.
  for (; k + 1 < order; k += 2) mul({1, -2 * (LD)r[k] * std::cos((LD)th[k]), (LD)r[k] * r[k]});
  if (k < order) mul({1, -(LD)r[k]});
  return a;
}

template <class K>
std::vector<typename K::T> values(size_t n, double lo, double hi, uint64_t seed) {
  // The parts come from separate seeds, so they are independent of each other. For the real kind
  // the second series is generated and then dropped by make.
  const auto re = ovktest::uniform<double>(n, lo, hi, seed), im = ovktest::uniform<double>(n, lo, hi, seed + 99);
  std::vector<typename K::T> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = K::make(re[i], im[i]);
  return v;
}

// AR taps b0..bN, a0..aN with a0 = scale.
template <class K>
std::vector<typename K::T> arTaps(int n, uint64_t seed, double scale = 1.0) {
  const auto a = stableDenominator<K>(n, seed);
  const auto b = values<K>(n + 1, -1.0, 1.0, seed + 2);
  std::vector<typename K::T> t(2 * (n + 1));
  for (int i = 0; i <= n; ++i) {
    // b and a are scaled together, which leaves the response unchanged and only makes the filter
    // divide by a0. The product is formed in long double and rounded afterwards.
    const CL bi = K::wide(b[i]) * (LD)scale, ai = a[i] * (LD)scale;
    t[i] = K::make(double(bi.real()), double(bi.imag()));
    // The denominator follows the n + 1 numerator taps: for n = 2, a0 is at index 3.
    t[n + 1 + i] = K::make(double(ai.real()), double(ai.imag()));
  }
  return t;
}
// Each section appends b0 b1 b2 a0 a1 a2. Real parts of b start at 0.2, which keeps b0 away from
// the zero that the biquad init refuses.
template <class K>
std::vector<typename K::T> bqTaps(int sections, uint64_t seed) {
  std::vector<typename K::T> t;
  for (int k = 0; k < sections; ++k) {
    const auto a = stableDenominator<K>(2, seed + 10 * k);
    const auto b = values<K>(3, 0.2, 1.0, seed + 10 * k + 5);
    // Odd sections have a0 = 2 and their whole denominator doubled while b stays as drawn, so a
    // filter that skipped the normalization would be off in those sections.
    const LD a0 = k % 2 ? 2 : 1;
    t.insert(t.end(), b.begin(), b.end());
    for (int i = 0; i < 3; ++i) {
      const CL v = a[i] * a0;
      t.push_back(K::make(double(v.real()), double(v.imag())));
    }
  }
  return t;
}

using RefTdf2 = Tdf2Ref<CL>;

// mem owns the storage that st was initialized in, so the two must stay together. Moving a Filt
// keeps the vector's heap block and with it st; a copy's st would still refer to the original's
// block.
struct Filt {
  std::vector<uint8_t> mem;
  IirState* st = nullptr;
};
// K appears in the parameters only as typename K::T, from which it cannot be deduced, so callers
// write makeAr<K>. EXPECT is used because ASSERT cannot return from a function with a result.
template <class K>
Filt makeAr(const std::vector<typename K::T>& taps, int n, const typename K::T* dly = nullptr, size_t off = 0) {
  Filt f;
  int bytes = 0;
  EXPECT_EQ(K::size(n, &bytes), StatusOk);
  // The buffer grows by off so that the whole reported size remains behind the shifted start; the
  // 0xCD fill shows up any reliance on zeroed memory.
  f.mem.assign(bytes + off, 0xCD);
  EXPECT_EQ(K::init(&f.st, taps.data(), n, dly, f.mem.data() + off), StatusOk);
  return f;
}
template <class K>
Filt makeBq(const std::vector<typename K::T>& taps, int b, const typename K::T* dly = nullptr, size_t off = 0) {
  Filt f;
  int bytes = 0;
  EXPECT_EQ(K::sizeBq(b, &bytes), StatusOk);
  f.mem.assign(bytes + off, 0xCD);
  EXPECT_EQ(K::initBq(&f.st, taps.data(), b, dly, f.mem.data() + off), StatusOk);
  return f;
}

// Filters x call by call with the given lengths, then whatever is left in one call; an empty list
// filters everything at once. Lengths must be positive, since the filter answers 0 with
// StatusBadSize.
template <class K>
std::vector<typename K::T> run(Filt& f, const std::vector<typename K::T>& x, const std::vector<int>& splits) {
  std::vector<typename K::T> y(x.size());
  size_t at = 0;
  for (size_t k = 0; at < x.size(); ++k) {
    // A planned length beyond the end of the signal is cut to what remains.
    const size_t c = k < splits.size() ? std::min<size_t>(splits[k], x.size() - at) : x.size() - at;
    EXPECT_EQ(K::filt(x.data() + at, y.data() + at, int(c), f.st), StatusOk);
    at += c;
  }
  return y;
}

// The magnitude of the complex difference is compared, so errors in the real and imaginary parts
// count together. The bound follows the largest reference value but never drops below tol, as
// scale starts at 1.
template <class K>
void expectClose(const std::vector<typename K::T>& y, const std::vector<CL>& ref, LD tol) {
  LD scale = 1;
  for (const CL& v : ref) scale = std::max(scale, std::abs(v));
  for (size_t i = 0; i < y.size(); ++i) ASSERT_LE(std::abs(K::wide(y[i]) - ref[i]), tol * scale) << "sample " << i;
}

template <class K>
class IirWide : public testing::Test {};
using Kinds = testing::Types<Kind64f, Kind32fc, Kind64fc>;
// Instantiates every TYPED_TEST below once per kind, with the kind as TypeParam.
TYPED_TEST_SUITE(IirWide, Kinds);

TYPED_TEST(IirWide, ArAgainstReference) {
  using K = TypeParam;
  using T = typename K::T;
  for (int n = 1; n <= 12; ++n)
    for (int len : {1, 5, 4 * n, 4 * n + 1, 37, 1024, 3001}) {
      SCOPED_TRACE(testing::Message() << "order " << n << " len " << len);
      const auto taps = arTaps<K>(n, 100 + n, n % 3 == 0 ? 2.0 : 1.0);
      const auto dly = values<K>(n, -0.5, 0.5, 7);
      const auto x = values<K>(len, -1.0, 1.0, len);
      // The order doubles as the byte offset of the state memory, which puts it at 1 to 12 bytes
      // past the start of the allocation.
      Filt f = makeAr<K>(taps, n, dly.data(), n);
      const auto y = run<K>(f, x, {});
      RefTdf2 ref;
      // The reference is given the taps in the kind's own precision, after rounding, so only the
      // arithmetic of the filter is measured.
      ref.add(taps.data(), taps.data() + n + 1, n, K::wide);
      for (int i = 0; i < n; ++i) ref.d[0][i] = K::wide(dly[i]);
      std::vector<CL> r(len);
      // After this loop the reference stands after the same sample as the filter, which the
      // comparison of delay lines below depends on.
      for (int i = 0; i < len; ++i) r[i] = ref.step(K::wide(x[i]));
      expectClose<K>(y, r, K::kTol);
      std::vector<T> d(n);
      ASSERT_EQ(K::get(f.st, d.data()), StatusOk);
      for (int i = 0; i < n; ++i)
        EXPECT_LE(std::abs(K::wide(d[i]) - ref.d[0][i]), K::kTol * (1 + std::abs(ref.d[0][i]))) << i;
    }
}

TYPED_TEST(IirWide, BiquadAgainstReference) {
  using K = TypeParam;
  using T = typename K::T;
  for (int b = 1; b <= 8; ++b)
    for (int len : {1, 4 * b, 4 * b + 1, 100, 1024, 2500}) {
      SCOPED_TRACE(testing::Message() << "sections " << b << " len " << len);
      const auto taps = bqTaps<K>(b, 300 + b);
      const auto dly = values<K>(2 * b, -0.5, 0.5, 9);
      const auto x = values<K>(len, -1.0, 1.0, len + 1);
      Filt f = makeBq<K>(taps, b, dly.data(), 1);
      const auto y = run<K>(f, x, {});
      RefTdf2 ref;
      // Section k starts at tap 6k and delay value 2k: section 3 has b at 18, a at 21 and its
      // delays at 6 and 7.
      for (int k = 0; k < b; ++k) {
        ref.add(&taps[6 * k], &taps[6 * k + 3], 2, K::wide);
        ref.d[k][0] = K::wide(dly[2 * k]);
        ref.d[k][1] = K::wide(dly[2 * k + 1]);
      }
      std::vector<CL> r(len);
      for (int i = 0; i < len; ++i) r[i] = ref.step(K::wide(x[i]));
      expectClose<K>(y, r, K::kTol);
      std::vector<T> d(2 * b);
      ASSERT_EQ(K::get(f.st, d.data()), StatusOk);
      for (int k = 0; k < b; ++k)
        for (int i = 0; i < 2; ++i)
          EXPECT_LE(std::abs(K::wide(d[2 * k + i]) - ref.d[k][i]), K::kTol * (1 + std::abs(ref.d[k][i])));
    }
}

// Splits at every length up to past the 1024-sample blocks: the AR vector path
// gives the one-call bits; the other paths agree up to rounding.
TYPED_TEST(IirWide, SplitsContinueTheSignal) {
  using K = TypeParam;
  using T = typename K::T;
  // Long enough for two full blocks of 1024 and 552 samples more.
  const int len = 2600;
  const auto x = values<K>(len, -1.0, 1.0, 5);
  // make is passed as a function pointer and so loses its default arguments; hence the explicit
  // nullptr and 0. A failing ASSERT leaves only this lambda, and the next order is still checked.
  auto check = [&](auto make, const std::vector<T>& taps, int n, bool exact) {
    Filt one = make(taps, n, nullptr, 0);
    const auto ref = run<K>(one, x, {});
    std::vector<std::vector<int>> plans;
    // With s = 1 the calls take 1, 4, 1 and 2 samples and then the other 2592.
    for (int s = 1; s <= 40; ++s) plans.push_back({s, s + 3, 1, 2 * s});
    plans.push_back({1023, 1, 1024});
    plans.push_back({1024, 1025});
    // After 1032 samples only 1568 are left, so 8192 is clamped to that. The plan after this one
    // passes every sample in its own call.
    plans.push_back({1025, 7, 8192});
    plans.push_back(std::vector<int>(len, 1));
    LD scale = 1;
    for (const T& v : ref) scale = std::max(scale, std::abs(K::wide(v)));
    for (const auto& p : plans) {
      // Each plan starts from a new state with zero delays, because a used one would continue the
      // previous plan's signal.
      Filt f = make(taps, n, nullptr, 0);
      const auto y = run<K>(f, x, p);
      if (exact) {
        ASSERT_EQ(std::memcmp(y.data(), ref.data(), len * sizeof(T)), 0) << "order " << n << " first split " << p[0];
      } else {
        // Different splits may round differently here, so the bound is 20 times the kind's
        // tolerance: 2e-11 of the scale in double precision, 6e-4 in single.
        for (int i = 0; i < len; ++i)
          ASSERT_LE(std::abs(K::wide(y[i]) - K::wide(ref[i])), 20 * K::kTol * scale)
              << "order " << n << " split " << p[0] << " at " << i;
      }
    }
  };
  // Bit equality is demanded for orders 1 to 8 only; higher orders and all cascades get the
  // tolerance.
  for (int n = 1; n <= 12; ++n) check(makeAr<K>, arTaps<K>(n, 40 + n), n, n <= 8);
  for (int b : {1, 3, 4, 8}) check(makeBq<K>, bqTaps<K>(b, 60 + b), b, false);
}

TYPED_TEST(IirWide, InPlaceEqualsOutOfPlace) {
  using K = TypeParam;
  using T = typename K::T;
  const auto x = values<K>(3000, -1.0, 1.0, 6);
  for (int n : {2, 5, 8, 9, 12}) {
    const auto taps = arTaps<K>(n, n);
    Filt a = makeAr<K>(taps, n), b = makeAr<K>(taps, n);
    // The in-place calls below repeat these lengths, 700, 1, 3 and the remaining 2296. Equal
    // splits are needed for the memcmp, as orders above 8 are not bit-exact across different ones.
    const auto y = run<K>(a, x, {700, 1, 3});
    std::vector<T> io = x;
    ASSERT_EQ(K::filtI(io.data(), 700, b.st), StatusOk);
    ASSERT_EQ(K::filtI(io.data() + 700, 1, b.st), StatusOk);
    // The two-pointer function gets the same address twice, which must work just like the
    // dedicated in-place call.
    ASSERT_EQ(K::filt(io.data() + 701, io.data() + 701, 3, b.st), StatusOk);
    ASSERT_EQ(K::filtI(io.data() + 704, 3000 - 704, b.st), StatusOk);
    EXPECT_EQ(std::memcmp(io.data(), y.data(), y.size() * sizeof(T)), 0) << n;
  }
  const auto taps = bqTaps<K>(4, 1);
  Filt a = makeBq<K>(taps, 4), b = makeBq<K>(taps, 4);
  const auto y = run<K>(a, x, {});
  std::vector<T> io = x;
  ASSERT_EQ(K::filtI(io.data(), 3000, b.st), StatusOk);
  EXPECT_EQ(std::memcmp(io.data(), y.data(), y.size() * sizeof(T)), 0);
}

// Long cascades (past the sections run in step) filter section after section:
// one real section followed by 69 identities gives the one section's output.
TYPED_TEST(IirWide, LongCascade) {
  using K = TypeParam;
  using T = typename K::T;
  auto taps = bqTaps<K>(1, 77);
  const T id[6] = {K::make(1, 0), K::make(0, 0), K::make(0, 0), K::make(1, 0), K::make(0, 0), K::make(0, 0)};
  // Adds 69 sections of b = {1, 0, 0} and a = {1, 0, 0}, for 70 sections and 420 taps in all.
  for (int k = 1; k < 70; ++k) taps.insert(taps.end(), id, id + 6);
  const auto x = values<K>(3000, -1.0, 1.0, 21);
  Filt one = makeBq<K>(std::vector<T>(taps.begin(), taps.begin() + 6), 1);
  Filt many = makeBq<K>(taps, 70);
  const auto ref = run<K>(one, x, {});
  // The four listed calls cover 1562 samples and a fifth takes the other 1438, so the long cascade
  // must also carry its delays from call to call.
  const auto y = run<K>(many, x, {1000, 280, 281, 1});
  LD scale = 1;
  for (const T& v : ref) scale = std::max(scale, std::abs(K::wide(v)));
  for (int i = 0; i < 3000; ++i) ASSERT_LE(std::abs(K::wide(y[i]) - K::wide(ref[i])), K::kTol * scale) << i;
}

// A delay line read after a call and loaded into a fresh state continues the
// signal (up to rounding); SetDlyLine(null) restarts from zeros.
TYPED_TEST(IirWide, DelayLinesContinue) {
  using K = TypeParam;
  using T = typename K::T;
  const auto x = values<K>(1500, -1.0, 1.0, 8);
  for (int n : {1, 3, 8, 10}) {
    // The delay line is read after a second call that is either very short or long: 600 + 2 leaves
    // 898 samples for the fresh state, 600 + 611 leaves 289.
    for (int first : {2, 611}) {
      const auto taps = arTaps<K>(n, 70 + n);
      Filt a = makeAr<K>(taps, n);
      const auto whole = run<K>(a, x, {});
      Filt b = makeAr<K>(taps, n);
      std::vector<T> y(1500), d(n);
      ASSERT_EQ(K::filt(x.data(), y.data(), 600, b.st), StatusOk);
      ASSERT_EQ(K::filt(x.data() + 600, y.data() + 600, first, b.st), StatusOk);
      ASSERT_EQ(K::get(b.st, d.data()), StatusOk);
      // Only the n delay values pass from b to c; any other progress kept in b's state is left
      // behind, which is why the comparison allows for rounding.
      Filt c = makeAr<K>(taps, n, d.data());
      const int rest = 1500 - 600 - first;
      ASSERT_EQ(K::filt(x.data() + 600 + first, y.data() + 600 + first, rest, c.st), StatusOk);
      for (int i = 0; i < 1500; ++i)
        ASSERT_LE(std::abs(K::wide(y[i]) - K::wide(whole[i])), 5 * K::kTol * (1 + std::abs(K::wide(whole[i]))))
            << n << " " << i;
      ASSERT_EQ(K::set(c.st, nullptr), StatusOk);
      Filt z = makeAr<K>(taps, n);
      std::vector<T> y1(100), y2(100);
      ASSERT_EQ(K::filt(x.data(), y1.data(), 100, c.st), StatusOk);
      ASSERT_EQ(K::filt(x.data(), y2.data(), 100, z.st), StatusOk);
      // c has filtered samples before the reset and z none, yet the outputs must agree in every
      // bit.
      EXPECT_EQ(std::memcmp(y1.data(), y2.data(), sizeof(T) * 100), 0);
    }
  }
}

// The first-order impulse response and the unit-a0 identity filter.
TYPED_TEST(IirWide, SmallCases) {
  using K = TypeParam;
  using T = typename K::T;
  // This is y[n] = x[n] + 0.5 y[n-1], so an impulse gives 1, 0.5, 0.25 and so on. Powers of two
  // are exact in float and double, which allows the comparison without a tolerance.
  const std::vector<T> taps = {K::make(1, 0), K::make(0, 0), K::make(1, 0), K::make(-0.5, 0)};
  for (int len : {4, 9}) {
    Filt f = makeAr<K>(taps, 1);
    std::vector<T> x(len, K::make(0, 0)), y(len);
    x[0] = K::make(1, 0);
    ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st), StatusOk);
    for (int i = 0; i < len; ++i) EXPECT_EQ(K::wide(y[i]), CL(std::ldexp(1.0L, -i), 0)) << i;
  }
  // a0 = 2: every coefficient halved.
  const std::vector<T> half = {K::make(2, 0), K::make(0, 0), K::make(2, 0), K::make(0, 0)};
  Filt g = makeAr<K>(half, 1);
  std::vector<T> x = values<K>(20, -1, 1, 3), y(20);
  ASSERT_EQ(K::filt(x.data(), y.data(), 20, g.st), StatusOk);
  // Dividing by 2 is exact, so b0 / a0 is precisely 1 and the input must come back bit for bit.
  EXPECT_EQ(std::memcmp(x.data(), y.data(), sizeof(T) * 20), 0);
}

TYPED_TEST(IirWide, SizesAndErrors) {
  using K = TypeParam;
  using T = typename K::T;
  constexpr bool kComplex = !std::is_same_v<T, double>;
  int s = 0;
  for (auto [n, bytes] : K::arSizes()) {
    ASSERT_EQ(K::size(n, &s), StatusOk);
    EXPECT_EQ(s, bytes) << n;
  }
  for (auto [n, bytes] : K::bqSizes()) {
    ASSERT_EQ(K::sizeBq(n, &s), StatusOk);
    EXPECT_EQ(s, bytes) << n;
  }
  // A marker value: the refused size calls below must not write to s, which is checked after the
  // last of them.
  s = -1;
  EXPECT_EQ(K::size(0, nullptr), StatusNullPointer);
  EXPECT_EQ(K::size(0, &s), StatusBadIirOrder);
  EXPECT_EQ(K::sizeBq(-3, &s), StatusBadIirOrder);
  EXPECT_EQ(K::size(INT_MAX, &s), StatusSizeBeyondIntRange);
  // From 200 bytes a section upwards this count passes INT_MAX; the sizes listed above grow by
  // more than that per section.
  EXPECT_EQ(K::sizeBq(INT_MAX / 200, &s), StatusSizeBeyondIntRange);
  // The real kind grows by 80 bytes from order 9 to 10, and at that rate 40000000 orders need
  // about 3.2e9 bytes, past the int limit of 2147483647. The complex kinds grow faster, so half
  // the order is enough.
  EXPECT_EQ(K::size(kComplex ? 20000000 : 40000000, &s), StatusSizeBeyondIntRange);
  EXPECT_EQ(s, -1);

  const std::vector<T> taps = {K::make(1, 0), K::make(0.5, 0), K::make(1, 0), K::make(-0.5, 0)};
  ASSERT_EQ(K::size(1, &s), StatusOk);
  Guarded<uint8_t> mem(s);
  mem.fill(0);
  mem.snapshot();
  IirState* st = nullptr;
  EXPECT_EQ(K::init(nullptr, taps.data(), 1, nullptr, mem.data()), StatusNullPointer);
  // Order 0 is invalid too, but the null pointer has to be reported first.
  EXPECT_EQ(K::init(&st, nullptr, 0, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(K::init(&st, taps.data(), 1, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(K::init(&st, taps.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  EXPECT_EQ(K::initBq(&st, taps.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  // Checked before the zero-division cases, so the promise of untouched memory covers only null
  // pointers and bad orders.
  EXPECT_TRUE(mem.unchanged());
  EXPECT_EQ(st, nullptr);
  // The sign of the zero makes no difference: -0.0 in a0 is refused as well.
  const std::vector<T> zeroA0 = {K::make(1, 0), K::make(0.5, 0), K::make(-0.0, 0), K::make(0.5, 0)};
  EXPECT_EQ(K::init(&st, zeroA0.data(), 1, nullptr, mem.data()), StatusZeroDivision);
  // Large enough for one section of every kind; the biggest, double-precision complex, takes 19232
  // bytes.
  std::vector<uint8_t> bqMem(20000);
  const T bqZeroB0[6] = {K::make(0, 0), K::make(1, 0), K::make(1, 0), K::make(1, 0), K::make(0, 0), K::make(0, 0)};
  EXPECT_EQ(K::initBq(&st, bqZeroB0, 1, nullptr, bqMem.data()), StatusZeroDivision);
  const T bqZeroA0[6] = {K::make(1, 0), K::make(1, 0), K::make(1, 0), K::make(0, 0), K::make(0, 0), K::make(0, 0)};
  EXPECT_EQ(K::initBq(&st, bqZeroA0, 1, nullptr, bqMem.data()), StatusZeroDivision);
  if (kComplex) {  // an imaginary b0 or a0 is not zero
    const T imag[6] = {K::make(0, 1), K::make(0, 0), K::make(0, 0), K::make(0, 1), K::make(0, 0), K::make(0, 0)};
    EXPECT_EQ(K::initBq(&st, imag, 1, nullptr, bqMem.data()), StatusOk);
    // The output is 1 / (1e-30 i) = -1e30 i, which fits in a float. The square of 1e-30 does not:
    // it underflows to 0, so a division through |a0|^2 in float would not give a finite result.
    const std::vector<T> arImag = {K::make(1, 0), K::make(0, 0), K::make(0, 1e-30), K::make(0, 0)};
    ASSERT_EQ(K::init(&st, arImag.data(), 1, nullptr, mem.data()), StatusOk);
    std::vector<T> one = {K::make(1, 0)}, out(1);
    ASSERT_EQ(K::filt(one.data(), out.data(), 1, st), StatusOk);
    EXPECT_TRUE(std::isfinite(K::wide(out[0]).imag()));
  }

  // The memory was used by the calls above, so a valid order 1 state is set up again and the
  // snapshot is taken only after init has written it.
  ASSERT_EQ(K::init(&st, taps.data(), 1, nullptr, mem.data()), StatusOk);
  mem.snapshot();
  Guarded<T> x(4), y(4);
  x.fill(K::make(1, 0));
  y.fill(K::make(-7, 0));
  y.snapshot();
  EXPECT_EQ(K::filt(nullptr, y.data(), 4, st), StatusNullPointer);
  // A null destination wins over the bad length 0.
  EXPECT_EQ(K::filt(x.data(), nullptr, 0, st), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), y.data(), 4, nullptr), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), y.data(), 0, st), StatusBadSize);
  EXPECT_EQ(K::filtI(nullptr, 4, st), StatusNullPointer);
  EXPECT_EQ(K::filtI(y.data(), -1, st), StatusBadSize);
  EXPECT_EQ(K::set(nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(K::get(st, nullptr), StatusNullPointer);
  EXPECT_EQ(K::get(nullptr, y.data()), StatusNullPointer);
  // No refused call may advance the state or write to the output.
  EXPECT_TRUE(mem.unchanged() && y.unchanged());
  // Records of other kinds: a 32f state, and the other wide kind.
  const float t32[4] = {1, 0.5f, 1, -0.5f};
  std::vector<uint8_t> other(20000, 0);
  IirState* bad = nullptr;
  ASSERT_EQ(ovksIIRInit_32f(&bad, t32, 1, nullptr, other.data()), StatusOk);
  EXPECT_EQ(K::filt(x.data(), y.data(), 4, bad), StatusSpecMismatch);
  EXPECT_EQ(K::set(bad, nullptr), StatusSpecMismatch);
  EXPECT_EQ(K::get(bad, y.data()), StatusSpecMismatch);
  // The foreign state is chosen to differ from K in every case: both complex kinds are handed a
  // real double state, the real kind a single-precision complex one.
  if (kComplex) {
    const double t64[4] = {1, 0.5, 1, -0.5};
    ASSERT_EQ(ovksIIRInit_64f(&bad, t64, 1, nullptr, other.data()), StatusOk);
  } else {
    const Complex32f tc[4] = {{1, 0}, {0.5f, 0}, {1, 0}, {-0.5f, 0}};
    ASSERT_EQ(ovksIIRInit_32fc(&bad, tc, 1, nullptr, other.data()), StatusOk);
  }
  EXPECT_EQ(K::filt(x.data(), y.data(), 4, bad), StatusSpecMismatch);
  EXPECT_EQ(K::get(bad, y.data()), StatusSpecMismatch);
  EXPECT_TRUE(y.unchanged());
  // And the other way: the 32f filter refuses these states.
  float f32[4];
  EXPECT_EQ(ovksIIR_32f(f32, f32, 1, st), StatusSpecMismatch);
}

}  // namespace
