// Forward-backward IIR filters of 64-bit and 32-bit float data (and 64-bit
// taps over 32-bit data) against a
// long-double model of the two passes (odd-reflected ends, steady-state
// initial delay lines scaled to the first sample of each pass); both routes
// (signals up to 1024 samples and longer ones), in place; the steady state
// and its worked values; delay-line access; sizes and error statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using LD = long double;

// Maps one filter kind onto common names so that each typed test is written once. T is the type of
// taps and delay lines, D the type of samples. The plain names are the one-pass filter, used to
// compare state sizes and to run a single pass on a forward-backward state.
struct Fb64f {
  using T = double;
  using D = double;
  // Relative to the largest reference sample, or absolute when that is below 1; see expectClose.
  static constexpr LD kTol = 1e-11L;
  static StatusCode size(int n, int* s) { return ovksIIRIIRGetStateSize_64f(n, s); }
  static StatusCode plainSize(int n, int* s) { return ovksIIRGetStateSize_64f(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRIIRInit_64f(st, t, n, d, b); }
  static StatusCode plainInit(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit_64f(st, t, n, d, b); }
  static StatusCode filt(const T* s, T* d, int len, IirState* st) { return ovksIIRIIR_64f(s, d, len, st); }
  static StatusCode filtI(T* s, int len, IirState* st) { return ovksIIRIIR_64f_I(s, len, st); }
  static StatusCode plainFilt(const T* s, T* d, int len, IirState* st) { return ovksIIR_64f(s, d, len, st); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRIIRSetDlyLine_64f(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRIIRGetDlyLine_64f(st, d); }
  // Bytes a forward-backward state takes beyond a plain one of the same order: kAdded per order
  // plus kAddedFixed. Order 2 here adds 2 * 104 + 16384 = 16592.
  static constexpr int kAdded = 104, kAddedFixed = 16384;
};

struct Fb32f {
  using T = float;
  using D = float;
  static constexpr LD kTol = 2e-4L;
  static StatusCode size(int n, int* s) { return ovksIIRIIRGetStateSize_32f(n, s); }
  static StatusCode plainSize(int n, int* s) { return ovksIIRGetStateSize_32f(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRIIRInit_32f(st, t, n, d, b); }
  static StatusCode plainInit(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit_32f(st, t, n, d, b); }
  static StatusCode filt(const T* s, T* d, int len, IirState* st) { return ovksIIRIIR_32f(s, d, len, st); }
  static StatusCode filtI(T* s, int len, IirState* st) { return ovksIIRIIR_32f_I(s, len, st); }
  static StatusCode plainFilt(const T* s, T* d, int len, IirState* st) { return ovksIIR_32f(s, d, len, st); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRIIRSetDlyLine_32f(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRIIRGetDlyLine_32f(st, d); }
  static constexpr int kAdded = 52, kAddedFixed = 8192;
};

// Mixed kind: taps and delay lines are double while samples are float, so the tolerance follows
// the sample type, not the taps.
struct Fb64f32f {
  using T = double;
  using D = float;
  static constexpr LD kTol = 2e-5L;
  static StatusCode size(int n, int* s) { return ovksIIRIIRGetStateSize64f_32f(n, s); }
  static StatusCode plainSize(int n, int* s) { return ovksIIRGetStateSize64f_32f(n, s); }
  static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRIIRInit64f_32f(st, t, n, d, b); }
  static StatusCode plainInit(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return ovksIIRInit64f_32f(st, t, n, d, b); }
  static StatusCode filt(const D* s, D* d, int len, IirState* st) { return ovksIIRIIR64f_32f(s, d, len, st); }
  static StatusCode filtI(D* s, int len, IirState* st) { return ovksIIRIIR64f_32f_I(s, len, st); }
  static StatusCode plainFilt(const D* s, D* d, int len, IirState* st) { return ovksIIR64f_32f(s, d, len, st); }
  static StatusCode set(IirState* st, const T* d) { return ovksIIRIIRSetDlyLine64f_32f(st, d); }
  static StatusCode get(const IirState* st, T* d) { return ovksIIRIIRGetDlyLine64f_32f(st, d); }
  static constexpr int kAdded = 56, kAddedFixed = 8192;
};

// AR taps b0..bN, a0..aN: real poles and conjugate pairs of radius 0.2..0.7
// (long filters: 0.005..0.01, which keeps their direct-form taps small).
template <class T>
std::vector<T> arTaps(int n, uint64_t seed, double a0 = 1.0) {
  // The coefficients of a product of hundreds of factors can grow very large, so long filters get
  // poles close to zero.
  const double lo = n > 50 ? 0.005 : 0.2, hi = n > 50 ? 0.01 : 0.7;
  const auto r = ovktest::uniform<double>(n, lo, hi, seed);
  const auto th = ovktest::uniform<double>(n, 0.2, 2.9, seed + 1);
  const auto b = ovktest::uniform<double>(n + 1, -1.0, 1.0, seed + 2);
  std::vector<LD> a = {1};
  // Polynomial product by convolution, in long double so that rounding happens mainly in the final
  // conversion to T.
  auto mul = [&](std::vector<LD> f) {
    std::vector<LD> out(a.size() + f.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < f.size(); ++j) out[i + j] += a[i] * f[j];
    a = out;
  };
  int k = 0;
  // Each pair r e^(+-i th) contributes 1 - 2 r cos(th) / z + r^2 / z^2. An odd order has one index
  // left over, which becomes a real pole at r: order 5 gives pairs from k = 0 and 2 and a real
  // pole from k = 4.
  for (; k + 1 < n; k += 2) mul({1, -2 * (LD)r[k] * std::cos((LD)th[k]), (LD)r[k] * r[k]});
  if (k < n) mul({1, -(LD)r[k]});
  std::vector<T> t(2 * (n + 1));
  for (int i = 0; i <= n; ++i) {
    // Scaling both halves by a0 keeps the transfer function the same, so a0 = 2 exercises the
    // normalisation without changing the expected output.
    t[i] = T(b[i] * a0);
    t[n + 1 + i] = T(a[i] * a0);
  }
  return t;
}

// The steady-state line from the raw taps, a0 taken as 1.
template <class T>
std::vector<LD> steadyState(const std::vector<T>& t, int n) {
  // z is the delay line that a constant input of 1 leaves unchanged, so filtering starts without a
  // transient. z[0] is the DC gain minus b0. For b = 0.5, 0.5 and a = 1, -0.5: e[0] = 0.5 + 0.25 =
  // 0.75, d = 0.5, so z[0] = 1.5. The a taps must not sum to zero, which would mean a pole at z =
  // 1.
  std::vector<LD> z(n), e(n);
  LD s = 0, d = 1;
  for (int k = 0; k < n; ++k) {
    e[k] = (LD)t[k + 1] - (LD)t[n + 2 + k] * t[0];
    s += e[k];
    d += t[n + 2 + k];
  }
  z[0] = s / d;
  for (int j = 1; j < n; ++j) {
    LD acc = 0;
    for (int i = j; i < n; ++i) acc += e[i] - z[0] * t[n + 2 + i];
    // Both forms are algebraically equal for j = 1: the first comes from the update of element 0,
    // the second sums the remaining elements from the far end.
    z[j] = j == 1 ? (1 + (LD)t[n + 2]) * z[0] - e[0] : acc;
  }
  return z;
}

// One transposed-direct-form-II pass in long double from delay line d.
template <class T>
std::vector<LD> pass(const std::vector<T>& t, int n, const std::vector<LD>& x, std::vector<LD> d) {
  const LD a0 = t[n + 1];
  // A constant zero behind the last element lets the update below read d[k + 1] for k = n - 1
  // without a special case.
  d.push_back(0);
  std::vector<LD> y(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    const LD v = (LD)t[0] / a0 * x[i] + d[0];
    // Ascending k matters: d[k + 1] must still be the value from the previous sample when d[k] is
    // computed.
    for (int k = 0; k < n; ++k) d[k] = (LD)t[k + 1] / a0 * x[i] - (LD)t[n + 2 + k] / a0 * v + d[k + 1];
    y[i] = v;
  }
  return y;
}

// The whole forward-backward filter, the forward pass from `start` (the
// state's delay line).
template <class T, class D>
std::vector<LD> reference(const std::vector<T>& t, int n, const std::vector<D>& x, const std::vector<LD>& start) {
  // Each end is extended by 3n samples. The reflection reads x[3n], so the signal needs at least
  // 3n + 1 samples, the same minimum that the filter enforces.
  const int64_t L = x.size(), E = 3 * n;
  std::vector<LD> ext;
  // Point reflection about the first sample: for n = 1 the signal is preceded by 2 x0 - x3, 2 x0 -
  // x2, 2 x0 - x1, so level and slope continue across the edge.
  for (int64_t k = 0; k < E; ++k) ext.push_back(2 * (LD)x[0] - x[E - k]);
  for (int64_t i = 0; i < L; ++i) ext.push_back(x[i]);
  for (int64_t k = 0; k < E; ++k) ext.push_back(2 * (LD)x[L - 1] - x[L - 2 - k]);
  std::vector<LD> d = start;
  // The line is defined for an input of 1, so it is scaled by the first sample the pass really
  // sees, which is the first extended sample and not x[0].
  for (auto& v : d) v *= ext[0];
  std::vector<LD> f = pass(t, n, ext, d);
  std::reverse(f.begin(), f.end());
  const auto z = steadyState(t, n);
  // The backward pass starts from the steady state even when the caller gave the forward pass
  // another line. After the reversal f[0] is the last forward output.
  d = z;
  for (auto& v : d) v *= f[0];
  std::vector<LD> g = pass(t, n, f, d);
  std::reverse(g.begin(), g.end());
  // Drops the extension on both sides, leaving one output per input sample.
  return std::vector<LD>(g.begin() + E, g.begin() + E + L);
}

// Keeps the state together with the bytes it was built in. Returning or moving an Fb keeps the
// vector's storage and so the pointer; a copy would still point into the first object's memory.
struct Fb {
  std::vector<uint8_t> mem;
  IirState* st = nullptr;
};
// A null dly asks for the steady-state line, and off shifts the state away from the vector's
// start. The 0xCD fill exposes any reliance on zeroed memory. The checks are EXPECT because ASSERT
// cannot be used in a function that returns a value.
template <class K>
Fb make(const std::vector<typename K::T>& taps, int n, const typename K::T* dly = nullptr, size_t off = 0) {
  Fb f;
  int bytes = 0;
  EXPECT_EQ(K::size(n, &bytes), StatusOk);
  f.mem.assign(bytes + off, 0xCD);
  EXPECT_EQ(K::init(&f.st, taps.data(), n, dly, f.mem.data() + off), StatusOk);
  return f;
}

template <class T>
void expectClose(const std::vector<T>& y, const std::vector<LD>& ref, LD tol) {
  // Starting at 1 keeps the bound from shrinking towards zero for small outputs. A failing ASSERT
  // leaves only this helper, so the calling test goes on.
  LD scale = 1;
  for (LD v : ref) scale = std::max(scale, std::fabs(v));
  for (size_t i = 0; i < y.size(); ++i) ASSERT_LE(std::fabs((LD)y[i] - ref[i]), tol * scale) << "sample " << i;
}

template <class K>
class IirFwdBack : public testing::Test {};
using Kinds = testing::Types<Fb64f, Fb32f, Fb64f32f>;
TYPED_TEST_SUITE(IirFwdBack, Kinds);

TYPED_TEST(IirFwdBack, AgainstReference) {
  using K = TypeParam;
  using T = typename K::T;
  using D = typename K::D;
  std::vector<int> orders;
  for (int n = 1; n <= 12; ++n) orders.push_back(n);
  orders.push_back(300);
  for (int n : orders) {
    // Orders 3, 7 and 11 get a0 = 2, which covers normalisation of the taps alongside the usual a0
    // = 1.
    const auto taps = arTaps<T>(n, 40 + n, n % 4 == 3 ? 2.0 : 1.0);
    const auto z = steadyState(taps, n);
    // 3n + 1 is the shortest accepted signal, 1024 and 1025 sit on either side of the switch
    // between the two routes, and 2500 lies well inside the long one.
    for (int len : {3 * n + 1, 4 * n, 4 * n + 1, 1024, 1025, 2500}) {
      if (len <= 3 * n) continue;
      SCOPED_TRACE(testing::Message() << "order " << n << " len " << len);
      const auto xd = ovktest::uniform<double>(len, -1.0, 1.0, 7 * n + len);
      const std::vector<D> x(xd.begin(), xd.end());
      const auto ref = reference(taps, n, x, z);
      // Twice through one state: the second call starts from z again.
      Fb f = make<K>(taps, n, nullptr, n % 3);
      std::vector<D> y(len), io = x;
      ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st), StatusOk);
      expectClose(y, ref, K::kTol);
      ASSERT_EQ(K::filtI(io.data(), len, f.st), StatusOk);
      expectClose(io, ref, K::kTol);
    }
  }
}

// The state may sit at any byte address: every offset gives the same bits,
// and nothing is written outside the size the query reported.
TYPED_TEST(IirFwdBack, AnyBufferAddress) {
  using K = TypeParam;
  using T = typename K::T;
  using D = typename K::D;
  for (int n : {1, 5, 9, 300}) {
    const auto taps = arTaps<T>(n, 90 + n, 1.0);
    int bytes = 0;
    ASSERT_EQ(K::size(n, &bytes), StatusOk);
    for (int len : {3 * n + 7, 2500}) {
      const auto xd = ovktest::uniform<double>(len, -1.0, 1.0, 11 * n + len);
      const std::vector<D> x(xd.begin(), xd.end());
      std::vector<D> first;
      for (size_t off = 0; off < 8; ++off) {
        SCOPED_TRACE(testing::Message() << "order " << n << " len " << len << " offset " << off);
        constexpr size_t kGuard = 64;
        // Alignment can skip up to 63 bytes and the offset up to 7 more. The slack of 64 + 8
        // covers both, so at least 64 guard bytes remain after the state in every case.
        std::vector<uint8_t> mem(2 * kGuard + 64 + 8 + bytes, 0xA5);
        // 64-byte aligned plus the offset, with guard bytes on both sides.
        uint8_t* const base = mem.data() + kGuard;
        // The outer remainder turns a skip of 64 into 0 when base is already aligned; a base 16
        // bytes past a boundary moves on by 48.
        uint8_t* const buf = base + ((64 - reinterpret_cast<uintptr_t>(base) % 64) % 64) + off;
        IirState* st = nullptr;
        ASSERT_EQ(K::init(&st, taps.data(), n, nullptr, buf), StatusOk);
        std::vector<D> y(len);
        ASSERT_EQ(K::filt(x.data(), y.data(), len, st), StatusOk);
        for (uint8_t* p = mem.data(); p < buf; ++p) ASSERT_EQ(*p, 0xA5) << "byte " << (buf - p) << " before";
        for (uint8_t* p = buf + bytes; p < mem.data() + mem.size(); ++p)
          ASSERT_EQ(*p, 0xA5) << "byte " << (p - buf - bytes) << " past the end";
        // Offset 0 provides the reference output, and the other seven must match it bit for bit,
        // not just within a tolerance.
        if (off == 0) first = y;
        else ASSERT_EQ(0, std::memcmp(first.data(), y.data(), sizeof(D) * len));
      }
    }
  }
}

TYPED_TEST(IirFwdBack, SteadyStateAndWorkedValues) {
  using K = TypeParam;
  using T = typename K::T;
  using D = typename K::D;
  // b 0.5, 0.5, a 1, -0.5: z0 = 1.5, and the plain filter from z gives the DC
  // gain 2 from the first sample on.
  const std::vector<T> t = {0.5, 0.5, 1, -0.5};
  Fb f = make<K>(t, 1);
  T z = 0;
  ASSERT_EQ(K::get(f.st, &z), StatusOk);
  // Exact comparison works because 0.5, 0.75 and 1.5 have exact binary representations in both
  // float and double.
  EXPECT_EQ(z, T(1.5));
  const std::vector<D> ones(16, 1);
  std::vector<D> y(16);
  // With z = 1.5 the first output is 0.5 + 1.5 = 2 and the line becomes 0.5 + 0.5 * 2 = 1.5 again,
  // so every later output is 2 as well.
  ASSERT_EQ(K::plainFilt(ones.data(), y.data(), 16, f.st), StatusOk);
  for (D v : y) EXPECT_EQ(v, D(2));
  // Forward-backward: a constant c gives c g^2.
  ASSERT_EQ(K::set(f.st, nullptr), StatusOk);
  const std::vector<D> c(40, D(0.75));
  ASSERT_EQ(K::filt(c.data(), y.data(), 16, f.st), StatusOk);
  // Each pass multiplies by the DC gain 2, so 0.75 becomes 3.
  for (D v : y) EXPECT_EQ(v, D(3));
  // Single precision: the orders whose rounding noise stays well below the
  // tolerance (higher ones are covered against the reference above).
  const int top = std::is_same_v<D, double> ? 10 : 6;
  for (int n = 1; n <= top; ++n)
    for (int len : {3 * n + 1, 600, 2000}) {
      SCOPED_TRACE(testing::Message() << "order " << n << " len " << len);
      const auto taps = arTaps<T>(n, 90 + n, n == 4 ? 2.0 : 1.0);
      LD num = 0, den = 0, bAbs = 0, aAbs = 0;
      for (int i = 0; i <= n; ++i) {
        num += taps[i];
        den += taps[n + 1 + i];
        bAbs += std::fabs((LD)taps[i]);
        aAbs += std::fabs((LD)taps[n + 1 + i]);
      }
      const LD g = num / den;
      // How far rounding of the taps-type sums moves the steady state.
      const LD cond = (bAbs + std::fabs(g) * aAbs) / std::fabs(den) * (1 + std::fabs(g));
      Fb h = make<K>(taps, n);
      std::vector<T> zz(n);
      ASSERT_EQ(K::get(h.st, zz.data()), StatusOk);
      const auto zr = steadyState(taps, n);
      for (int i = 0; i < n; ++i) ASSERT_NEAR(zz[i], zr[i], K::kTol * cond) << i;
      // With a0 = 2 the line is computed as if a0 were 1: no steady state.
      if (n == 4) continue;
      const std::vector<D> x(len, D(-1.25));
      std::vector<D> out(len);
      ASSERT_EQ(K::filt(x.data(), out.data(), len, h.st), StatusOk);
      // A constant stays constant through the reflected ends, since 2c - c = c, so every sample
      // including the first and last must equal c g^2.
      for (int i = 0; i < len; ++i) ASSERT_NEAR(out[i], -1.25L * g * g, 2 * K::kTol * cond * (1 + std::fabs(g))) << i;
    }
}

TYPED_TEST(IirFwdBack, DelayLines) {
  using K = TypeParam;
  using T = typename K::T;
  using D = typename K::D;
  const int n = 5;
  const auto taps = arTaps<T>(n, 7);
  const auto zr = steadyState(taps, n);
  // These values are exact in float too, so the line can be compared with EXPECT_EQ after it is
  // read back.
  std::vector<T> z(n), d = {0.5, -0.25, 0.125, 1, -1}, got(n);
  // An explicit initial line is read back and shapes the first call only.
  for (int len : {200, 1500}) {
    Fb f = make<K>(taps, n, d.data());
    ASSERT_EQ(K::get(f.st, got.data()), StatusOk);
    EXPECT_EQ(got, d);
    const auto xd = ovktest::uniform<double>(len, -1.0, 1.0, 3);
    const std::vector<D> x(xd.begin(), xd.end());
    std::vector<D> y(len);
    ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st), StatusOk);
    expectClose(y, reference(taps, n, x, std::vector<LD>(d.begin(), d.end())), K::kTol);
    ASSERT_EQ(K::get(f.st, z.data()), StatusOk);
    // After a call the state holds the steady-state line again, not the residue of the pass, which
    // is why the second call below matches a start from zr.
    for (int i = 0; i < n; ++i) ASSERT_NEAR(z[i], zr[i], K::kTol * 10);
    ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st), StatusOk);
    expectClose(y, reference(taps, n, x, zr), K::kTol);
    // SetDlyLine, then the plain filter in between: the next call still
    // starts from the loaded line and leaves z behind.
    ASSERT_EQ(K::set(f.st, d.data()), StatusOk);
    ASSERT_EQ(K::get(f.st, got.data()), StatusOk);
    EXPECT_EQ(got, d);
    // On a forward-backward state null means the steady state, and it must give the very same
    // values the previous call left behind.
    ASSERT_EQ(K::set(f.st, nullptr), StatusOk);
    ASSERT_EQ(K::get(f.st, got.data()), StatusOk);
    EXPECT_EQ(got, z);
    // 13 samples through the plain filter move the delay line, so the explicit line has to be
    // loaded again before the next forward-backward call.
    std::vector<D> tmp(13);
    ASSERT_EQ(K::plainFilt(x.data(), tmp.data(), 13, f.st), StatusOk);
    ASSERT_EQ(K::set(f.st, d.data()), StatusOk);
    ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st), StatusOk);
    expectClose(y, reference(taps, n, x, std::vector<LD>(d.begin(), d.end())), K::kTol);
    ASSERT_EQ(K::get(f.st, got.data()), StatusOk);
    EXPECT_EQ(got, z);
  }
  // A plain state: SetDlyLine(null) clears its line, filtering refuses it.
  int bytes = 0;
  ASSERT_EQ(K::plainSize(n, &bytes), StatusOk);
  std::vector<uint8_t> mem(bytes);
  IirState* st = nullptr;
  // The plain state starts with a nonzero line, so the zeros read back below can only come from
  // the null reset.
  ASSERT_EQ(K::plainInit(&st, taps.data(), n, d.data(), mem.data()), StatusOk);
  ASSERT_EQ(K::set(st, nullptr), StatusOk);
  ASSERT_EQ(K::get(st, got.data()), StatusOk);
  EXPECT_EQ(got, std::vector<T>(n, 0));
  Guarded<D> x(100), y(100);
  x.fill(1);
  y.fill(7);
  y.snapshot();
  // A copy of the whole state shows that the refused calls change neither the output nor the state
  // itself.
  const std::vector<uint8_t> before = mem;
  EXPECT_EQ(K::filt(x.data(), y.data(), 100, st), StatusSpecMismatch);
  EXPECT_EQ(K::filtI(y.data(), 100, st), StatusSpecMismatch);
  EXPECT_TRUE(y.unchanged());
  EXPECT_EQ(mem, before);
}

TYPED_TEST(IirFwdBack, SizesAndErrors) {
  using K = TypeParam;
  using T = typename K::T;
  using D = typename K::D;
  for (int n : {1, 2, 8, 9, 40}) {
    int fb = 0, plain = 0;
    ASSERT_EQ(K::size(n, &fb), StatusOk);
    ASSERT_EQ(K::plainSize(n, &plain), StatusOk);
    EXPECT_EQ(fb, plain + K::kAdded * n + K::kAddedFixed) << n;
  }
  if constexpr (std::is_same_v<K, Fb64f>) {
    // The size does not grow steadily with the order. Without the added bytes, order 8 needs 28336
    // - 832 - 16384 = 11120 and order 9 only 27256 - 936 - 16384 = 9936.
    const std::pair<int, int> want[] = {{1, 26424}, {2, 26704}, {8, 28336}, {9, 27256}};
    for (auto [n, w] : want) {
      int got = 0;
      ASSERT_EQ(K::size(n, &got), StatusOk);
      EXPECT_EQ(got, w) << n;
    }
    int big = 5;
    // The added part alone is 104 * 2^25 = 3489660928 bytes, more than an int can hold. The output
    // must keep its old value.
    EXPECT_EQ(K::size(1 << 25, &big), StatusSizeBeyondIntRange);
    EXPECT_EQ(big, 5);
  }
  int s = 5;
  EXPECT_EQ(K::size(1, nullptr), StatusNullPointer);
  EXPECT_EQ(K::size(0, &s), StatusBadIirOrder);
  EXPECT_EQ(s, 5);

  const int n = 3;
  const auto taps = arTaps<T>(n, 11);
  int bytes = 0;
  ASSERT_EQ(K::size(n, &bytes), StatusOk);
  Guarded<uint8_t> mem(bytes);
  mem.fill(0x5A);
  mem.snapshot();
  IirState* st = nullptr;
  EXPECT_EQ(K::init(nullptr, taps.data(), n, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(K::init(&st, nullptr, n, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(K::init(&st, taps.data(), n, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(K::init(&st, taps.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  EXPECT_TRUE(mem.unchanged());
  EXPECT_EQ(st, nullptr);
  // a0 = 0: -10, and the state is refused by the filter.
  auto bad = taps;
  bad[n + 1] = 0;
  EXPECT_EQ(K::init(&st, bad.data(), n, nullptr, mem.data()), StatusZeroDivision);
  {
    std::vector<D> x(20, 1), y(20, 3);
    // 20 samples are enough for order 3, so only the state can be the cause. The mismatch status
    // instead of the null one also shows that the failed init did set st.
    EXPECT_EQ(K::filt(x.data(), y.data(), 20, st), StatusSpecMismatch);
    EXPECT_EQ(y, std::vector<D>(20, 3));
  }
  // The whole state sits inside the guarded buffer.
  ASSERT_EQ(K::init(&st, taps.data(), n, nullptr, mem.data()), StatusOk);
  {
    const auto xd = ovktest::uniform<double>(3000, -1.0, 1.0, 5);
    std::vector<D> x(xd.begin(), xd.end()), y(3000);
    // 3000 and 700 samples send both routes through the same state, and the canaries then show
    // that neither wrote outside the reported size.
    ASSERT_EQ(K::filt(x.data(), y.data(), 3000, st), StatusOk);
    ASSERT_EQ(K::filt(x.data(), y.data(), 700, st), StatusOk);
    EXPECT_TRUE(mem.canariesIntact());
  }

  // Filter: null, another kind's tag, too short; nothing written.
  Guarded<D> x(20), y(20);
  x.fill(1);
  y.fill(9);
  y.snapshot();
  // A fresh snapshot is needed because the successful runs above changed the state; from here on
  // every call must fail and leave it alone.
  mem.snapshot();
  T dly[n];
  EXPECT_EQ(K::filt(nullptr, y.data(), 20, st), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), nullptr, 20, st), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), y.data(), 20, nullptr), StatusNullPointer);
  EXPECT_EQ(K::filtI(nullptr, 20, st), StatusNullPointer);
  EXPECT_EQ(K::filtI(y.data(), 20, nullptr), StatusNullPointer);
  // For order 3 the limit is 9, so even a signal of exactly 3n samples is refused and 10 is the
  // first accepted length.
  for (int len : {-1, 0, 1, 3 * n - 1, 3 * n}) {
    EXPECT_EQ(K::filt(x.data(), y.data(), len, st), StatusSignalShorterThanOrder) << len;
    EXPECT_EQ(K::filtI(y.data(), len, st), StatusSignalShorterThanOrder) << len;
  }
  EXPECT_EQ(K::set(nullptr, dly), StatusNullPointer);
  EXPECT_EQ(K::get(nullptr, dly), StatusNullPointer);
  EXPECT_EQ(K::get(st, nullptr), StatusNullPointer);
  EXPECT_TRUE(y.unchanged());
  EXPECT_TRUE(mem.unchanged());
  // Every sibling kind's state: -13, before the length check.
  std::vector<uint8_t> other(40000);
  IirState* o64 = nullptr;
  IirState* o32 = nullptr;
  IirState* oBq = nullptr;
  IirState* oBq32 = nullptr;
  // The six values fit two layouts: b0..b2, a0..a2 of one order-2 filter, and the taps of a single
  // biquad.
  const double t64[] = {1, 0.5, 0.25, 1, -0.5, 0.1};
  const float t32[] = {1, 0.5, 0.25, 1, -0.5, 0.1};
  ASSERT_EQ(ovksIIRIIRInit_64f(&o64, t64, 2, nullptr, other.data()), StatusOk);
  std::vector<uint8_t> other2(40000), other3(40000), other4(40000);
  ASSERT_EQ(ovksIIRIIRInit_32f(&o32, t32, 2, nullptr, other2.data()), StatusOk);
  ASSERT_EQ(ovksIIRInit_BiQuad_64f(&oBq, t64, 1, nullptr, other3.data()), StatusOk);
  ASSERT_EQ(ovksIIRInit_BiQuad_32f(&oBq32, t32, 1, nullptr, other4.data()), StatusOk);
  // Picks a forward-backward state of a different type from the one under test: the float state
  // for Fb64f, the double state for the other two kinds.
  IirState* sib = std::is_same_v<K, Fb64f> ? o32 : o64;
  for (IirState* w : {sib, oBq, oBq32}) {
    EXPECT_EQ(K::filt(x.data(), y.data(), 20, w), StatusSpecMismatch);
    // One sample is also too short, so this status proves that the kind of the state is checked
    // before the length.
    EXPECT_EQ(K::filt(x.data(), y.data(), 1, w), StatusSpecMismatch);
    EXPECT_EQ(K::filtI(y.data(), 20, w), StatusSpecMismatch);
    EXPECT_EQ(K::set(w, nullptr), StatusSpecMismatch);
    EXPECT_EQ(K::get(w, dly), StatusSpecMismatch);
  }
  EXPECT_TRUE(y.unchanged());
}

}  // namespace
