// 1-D orthonormal DCT: every method (fixed lengths, direct sums, real FFT,
// chirp convolution) in both precisions and directions against FFTW's
// REDFT10 / REDFT01 scaled to orthonormal, in and out of place, inside
// guarded buffers of exactly the reported sizes; sizes, limits and every
// error path with nothing written.
#include <fftw3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

template <class T>
struct Api;
template <>
struct Api<float> {
  static constexpr auto fwdSize = ovksDCTFwdGetSize_32f;
  static constexpr auto invSize = ovksDCTInvGetSize_32f;
  static constexpr auto fwdInit = ovksDCTFwdInit_32f;
  static constexpr auto invInit = ovksDCTInvInit_32f;
  static constexpr auto fwd = ovksDCTFwd_32f;
  static constexpr auto inv = ovksDCTInv_32f;
  static constexpr auto fwdI = ovksDCTFwd_32f_I;
  static constexpr auto invI = ovksDCTInv_32f_I;
};
template <>
struct Api<double> {
  static constexpr auto fwdSize = ovksDCTFwdGetSize_64f;
  static constexpr auto invSize = ovksDCTInvGetSize_64f;
  static constexpr auto fwdInit = ovksDCTFwdInit_64f;
  static constexpr auto invInit = ovksDCTInvInit_64f;
  static constexpr auto fwd = ovksDCTFwd_64f;
  static constexpr auto inv = ovksDCTInv_64f;
  static constexpr auto fwdI = ovksDCTFwd_64f_I;
  static constexpr auto invI = ovksDCTInv_64f_I;
};

// Orthonormal DCT-II / DCT-III in double precision through FFTW.
std::vector<double> refDct(const std::vector<double>& x, bool inverse) {
  const int n = static_cast<int>(x.size());
  std::vector<double> in(x), out(n);
  if (inverse) {
    in[0] *= 1.0 / std::sqrt(double(n));
    for (int k = 1; k < n; ++k) in[k] *= std::sqrt(2.0 / n) / 2.0;
  }
  fftw_plan p = fftw_plan_r2r_1d(n, in.data(), out.data(), inverse ? FFTW_REDFT01 : FFTW_REDFT10,
                                 FFTW_ESTIMATE);
  fftw_execute(p);
  fftw_destroy_plan(p);
  if (!inverse) {
    out[0] *= 0.5 / std::sqrt(double(n));
    for (int k = 1; k < n; ++k) out[k] *= 0.5 * std::sqrt(2.0 / n);
  }
  return out;
}

template <class T>
double relRms(const T* got, const std::vector<double>& want) {
  double e = 0, r = 0;
  for (size_t i = 0; i < want.size(); ++i) {
    e += (double(got[i]) - want[i]) * (double(got[i]) - want[i]);
    r += want[i] * want[i];
  }
  return r == 0 ? std::sqrt(e) : std::sqrt(e / r);
}

// A built record and a work buffer, each of exactly the reported size.
template <class T>
struct Built {
  std::unique_ptr<Guarded<uint8_t>> mem, init, work;
  DctSpec* spec = nullptr;
  Built(int n, bool inverse) {
    int s = 0, i = 0, w = 0;
    EXPECT_EQ((inverse ? Api<T>::invSize : Api<T>::fwdSize)(n, HintNone, &s, &i, &w), StatusOk);
    mem = std::make_unique<Guarded<uint8_t>>(s);
    if (i > 0) init = std::make_unique<Guarded<uint8_t>>(i);
    if (w > 0) work = std::make_unique<Guarded<uint8_t>>(w);
    EXPECT_EQ((inverse ? Api<T>::invInit : Api<T>::fwdInit)(&spec, n, HintNone, mem->data(),
                                                           init ? init->data() : nullptr),
              StatusOk);
  }
  uint8_t* buf() { return work ? work->data() : nullptr; }
};

constexpr int kLengths[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  12,  15,  16,   17,   31,  32,  35,
                            36, 37, 44, 45, 46, 47, 51, 52, 64, 100, 128, 255, 256, 1000, 1024, 4096, 4097, 12345};

template <class T>
void checkAll() {
  const double eps = std::numeric_limits<T>::epsilon();
  for (int n : kLengths) {
    SCOPED_TRACE(n);
    const std::vector<double> x = ovktest::uniform<double>(n, -1.0, 1.0, 1000 + n);
    const double bound = (4.0 + 2.0 * std::log2(double(n))) * eps;
    for (bool inverse : {false, true}) {
      SCOPED_TRACE(inverse ? "inverse" : "forward");
      Built<T> b(n, inverse);
      Guarded<T> src(n), dst(n);
      for (int i = 0; i < n; ++i) src[i] = static_cast<T>(x[i]);
      std::vector<double> xs(src.data(), src.data() + n);
      const auto want = refDct(xs, inverse);
      auto op = inverse ? Api<T>::inv : Api<T>::fwd;
      ASSERT_EQ(op(src.data(), dst.data(), b.spec, b.buf()), StatusOk);
      EXPECT_LT(relRms(dst.data(), want), bound);
      // In place gives the same bits.
      auto opI = inverse ? Api<T>::invI : Api<T>::fwdI;
      std::vector<T> out(dst.data(), dst.data() + n);
      ASSERT_EQ(opI(src.data(), b.spec, b.buf()), StatusOk);
      for (int i = 0; i < n; ++i) ASSERT_EQ(src[i], out[i]) << i;
    }
    // Round trip.
    Built<T> f(n, false), g(n, true);
    std::vector<T> a(n), c(n), d(n);
    for (int i = 0; i < n; ++i) a[i] = static_cast<T>(x[i]);
    ASSERT_EQ(Api<T>::fwd(a.data(), c.data(), f.spec, f.buf()), StatusOk);
    ASSERT_EQ(Api<T>::inv(c.data(), d.data(), g.spec, g.buf()), StatusOk);
    std::vector<double> ad(a.begin(), a.end());
    EXPECT_LT(relRms(d.data(), ad), 2 * bound);
  }
}

// The direct forward sums in single precision, bit for bit: the cosine
// table cos(pi i / 2N) for i < 4N rounded from double, the input folded into
// pair sums and differences, every output a sum of four partial sums over
// the terms 4i + j (products rounded, added in order of i), joined as
// (s0 + s1) + (s2 + s3) after the middle sample of odd lengths, then scaled.
std::vector<float> directModel(const std::vector<float>& x) {
  const int n = static_cast<int>(x.size()), h = n / 2;
  const bool odd = (n & 1) != 0;
  std::vector<float> table(4 * n), pr(2 * h), y(n);
  for (int i = 0; i < 4 * n; ++i) table[i] = float(std::cos(i * (2.0 * 3.14159265358979323846 * (1.0 / (4.0 * n)))));
  const float mid = odd ? x[h] : 0.0f;
  float x0 = 0, x1 = 0;
  for (int i = 0; i < h; ++i) {
    pr[2 * i] = x[i] + x[n - 1 - i];
    pr[2 * i + 1] = x[i] - x[n - 1 - i];
    x0 += pr[2 * i];
    if (!odd) x1 += pr[2 * i + 1] * table[2 * i + 1];
  }
  if (odd) x0 += mid;
  for (int k = 2; k < n; ++k) {
    if (!odd && k == 1) continue;
    const int part = k & 1;
    float acc = odd && part == 0 ? ((k & 2) ? -mid : mid) : 0.0f;
    float a[4] = {0, 0, 0, 0};
    for (int t = 0; t < h; ++t) a[t % 4] += pr[2 * t + part] * table[((2 * t + 1) * k) % (4 * n)];
    y[k] = acc + ((a[0] + a[1]) + (a[2] + a[3]));
  }
  if (odd) {
    float a[4] = {0, 0, 0, 0};
    for (int t = 0; t < h; ++t) a[t % 4] += pr[2 * t + 1] * table[(2 * t + 1) % (4 * n)];
    y[1] = (a[0] + a[1]) + (a[2] + a[3]);
  }
  y[0] = x0;
  if (!odd) y[1] = x1;
  const float s0 = float(1.0 / std::sqrt(double(n))), s1 = float(std::sqrt(2.0) / std::sqrt(double(n)));
  for (int k = 0; k < n; ++k) y[k] *= k == 0 ? s0 : s1;
  return y;
}

// Every direct length in single precision against the model, bit for bit,
// on random data and on data with zeros, signed zeros and a NaN payload.
TEST(Dct, DirectSumsBitExact32f) {
  for (int n = 3; n < 36; ++n) {
    if ((n & (n - 1)) == 0) continue;
    SCOPED_TRACE(n);
    Built<float> b(n, false);
    for (int kind = 0; kind < 3; ++kind) {
      std::vector<float> x(n);
      const auto r = ovktest::uniform<double>(n, -100.0, 100.0, 77 + n + kind);
      for (int i = 0; i < n; ++i) x[i] = float(r[i]);
      if (kind == 1)
        for (int i = 0; i < n; i += 3) x[i] = (i & 1) ? -0.0f : 0.0f;
      if (kind == 2) {
        const std::uint32_t bits = 0x7FC12345u;
        std::memcpy(&x[n / 3], &bits, 4);
      }
      Guarded<float> src(n), dst(n);
      for (int i = 0; i < n; ++i) src[i] = x[i];
      ASSERT_EQ(Api<float>::fwd(src.data(), dst.data(), b.spec, b.buf()), StatusOk);
      const auto want = directModel(x);
      for (int k = 0; k < n; ++k) {
        std::uint32_t g, w;
        std::memcpy(&g, &dst[k], 4);
        std::memcpy(&w, &want[k], 4);
        // (one NaN source: every NaN result carries its payload)
        ASSERT_EQ(g, w) << "k " << k << " got " << dst[k] << " want " << want[k];
      }
    }
  }
}

TEST(Dct, MatchesReference32f) { checkAll<float>(); }
TEST(Dct, MatchesReference64f) { checkAll<double>(); }

TEST(Dct, KnownValues) {
  Built<double> b4(4, false);
  double x[4] = {1, 0, 0, 0}, y[4];
  ASSERT_EQ(ovksDCTFwd_64f(x, y, b4.spec, nullptr), StatusOk);
  EXPECT_DOUBLE_EQ(y[0], 0.5);
  EXPECT_DOUBLE_EQ(y[1], 0.6532814824381883);
  EXPECT_DOUBLE_EQ(y[2], 0.5);
  EXPECT_DOUBLE_EQ(y[3], 0.2705980500730985);
  Built<float> b2(2, true);
  float p[2] = {1, 1}, q[2];
  ASSERT_EQ(ovksDCTInv_32f(p, q, b2.spec, nullptr), StatusOk);
  EXPECT_FLOAT_EQ(q[0], std::sqrt(2.0f));
  EXPECT_EQ(q[1], 0.0f);
  // Constant input: X[0] = sqrt(N) v, zeros elsewhere, for every method.
  for (int n : {8, 16, 33, 40, 47}) {
    Built<double> b(n, false);
    std::vector<double> c(n, 3.0), o(n);
    ASSERT_EQ(ovksDCTFwd_64f(c.data(), o.data(), b.spec, b.buf()), StatusOk);
    EXPECT_NEAR(o[0], 3.0 * std::sqrt(double(n)), 1e-12);
    for (int k = 1; k < n; ++k) EXPECT_NEAR(o[k], 0.0, 1e-12) << n << " " << k;
  }
}

TEST(Dct, Sizes) {
  struct Case {
    int n;
    bool dbl;
    int spec, init, work;
  } cases[] = {{1, false, 160, 0, 0}, {8, true, 168, 0, 0}, {3, false, 240, 0, 76}, {3, true, 288, 0, 88}};
  for (const auto& c : cases) {
    int s = -1, i = -1, w = -1;
    ASSERT_EQ((c.dbl ? ovksDCTFwdGetSize_64f : ovksDCTFwdGetSize_32f)(c.n, HintNone, &s, &i, &w), StatusOk);
    EXPECT_EQ(s, c.spec);
    EXPECT_EQ(i, c.init);
    EXPECT_EQ(w, c.work);
    int s2, i2, w2;
    ASSERT_EQ((c.dbl ? ovksDCTInvGetSize_64f : ovksDCTInvGetSize_32f)(c.n, HintNone, &s2, &i2, &w2), StatusOk);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(w2, w);
  }
  int s, i, w;
  // Limits of the size query.
  EXPECT_EQ(ovksDCTFwdGetSize_64f(16777217, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDCTFwdGetSize_64f(1 << 27, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDCTFwdGetSize_32f(1 << 28, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDCTFwdGetSize_32f(33554433, HintNone, &s, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDCTFwdGetSize_32f(0, HintNone, nullptr, &i, &w), StatusBadSize);
  EXPECT_EQ(ovksDCTFwdGetSize_32f(5, HintNone, nullptr, &i, &w), StatusNullPointer);
  // The hint changes nothing.
  int s3, i3, w3;
  ASSERT_EQ(ovksDCTFwdGetSize_32f(100, HintNone, &s, &i, &w), StatusOk);
  ASSERT_EQ(ovksDCTFwdGetSize_32f(100, HintAccurate, &s3, &i3, &w3), StatusOk);
  EXPECT_EQ(s, s3);
  EXPECT_EQ(w, w3);
}

TEST(Dct, Errors) {
  DctSpec* spec = nullptr;
  Guarded<uint8_t> mem(4096);
  mem.snapshot();
  EXPECT_EQ(ovksDCTFwdInit_32f(&spec, 0, HintNone, mem.data(), nullptr), StatusBadSize);
  EXPECT_EQ(ovksDCTFwdInit_32f(nullptr, 5, HintNone, mem.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDCTFwdInit_32f(&spec, 5, HintNone, nullptr, nullptr), StatusNullPointer);
  EXPECT_TRUE(mem.unchanged());
  EXPECT_EQ(spec, nullptr);
  // Power of two beyond the limit: refused, the handle not written.
  EXPECT_EQ(ovksDCTFwdInit_64f(&spec, 1 << 27, HintNone, mem.data(), nullptr), StatusBadSize);
  EXPECT_EQ(spec, nullptr);

  Built<float> f(37, false), g(37, true), h(5, false);
  Built<double> d(37, false);
  Guarded<float> src(37), dst(37);
  src.fill(1.0f);
  dst.snapshot();
  EXPECT_EQ(ovksDCTFwd_32f(nullptr, dst.data(), f.spec, f.buf()), StatusNullPointer);
  EXPECT_EQ(ovksDCTFwd_32f(src.data(), nullptr, f.spec, f.buf()), StatusNullPointer);
  EXPECT_EQ(ovksDCTFwd_32f(src.data(), dst.data(), nullptr, f.buf()), StatusNullPointer);
  EXPECT_EQ(ovksDCTFwd_32f(src.data(), dst.data(), g.spec, g.buf()), StatusSpecMismatch);
  EXPECT_EQ(ovksDCTInv_32f(src.data(), dst.data(), f.spec, f.buf()), StatusSpecMismatch);
  EXPECT_EQ(ovksDCTFwd_32f(src.data(), dst.data(), d.spec, d.buf()), StatusSpecMismatch);
  EXPECT_EQ(ovksDCTFwd_32f(src.data(), dst.data(), f.spec, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksDCTFwd_32f(src.data(), dst.data(), h.spec, nullptr), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged());
  double x[37] = {}, y[37];
  EXPECT_EQ(ovksDCTFwd_64f(x, y, reinterpret_cast<DctSpec*>(f.spec), f.buf()), StatusSpecMismatch);
}

}  // namespace

namespace {

// The convolution method runs one FFT at Init with the init buffer as its
// work area: a missing buffer is refused, and the record stays unusable.
TEST(Dct, InitBufferNeeded) {
  for (int n : {67, 200}) {
    int s, i, w;
    ASSERT_EQ(ovksDCTFwdGetSize_32f(n, HintNone, &s, &i, &w), StatusOk);
    ASSERT_GT(i, 0);
    Guarded<uint8_t> mem(s);
    DctSpec* spec = nullptr;
    EXPECT_EQ(ovksDCTFwdInit_32f(&spec, n, HintNone, mem.data(), nullptr), StatusNullPointer);
    EXPECT_EQ(spec, nullptr);
    // The record carries no identifier.
    const auto* rec = reinterpret_cast<const DctSpec*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
    std::vector<float> x(n, 1.0f), y(n);
    std::vector<uint8_t> work(w);
    EXPECT_EQ(ovksDCTFwd_32f(x.data(), y.data(), rec, work.data()), StatusSpecMismatch);
  }
}

}  // namespace
