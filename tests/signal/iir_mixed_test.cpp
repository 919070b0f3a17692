// IIR kinds whose data type differs from their taps type: double-precision
// taps over 32s and 16s data, double-precision complex taps over 32fc, 32sc
// and 16sc data, single-precision taps over 16s and 16sc data. AR orders 1 to
// 12 and 300 and cascades of 1 to 8 and 300 sections against a long-double
// transposed direct form II: float outputs within one unit in the last place
// of the rounded reference; integer outputs the reference times 2^-sf rounded
// to nearest even and saturated (64-bit taps: exactly, save within 1e-9 of a
// half-integer; 32-bit taps: within 1). Split and in-place calls, delay
// lines, records placed off the 32-byte grid, sizes and error statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "iir_ref.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using LD = long double;
using CL = std::complex<LD>;

template <class V>
constexpr bool kIsComplex = !std::is_arithmetic_v<V>;
template <class V>
struct PartOf {
  using type = V;
};
template <>
struct PartOf<Complex16s> {
  using type = int16_t;
};
template <>
struct PartOf<Complex32s> {
  using type = int32_t;
};
template <>
struct PartOf<Complex32f> {
  using type = float;
};
template <>
struct PartOf<Complex64f> {
  using type = double;
};

template <class V>
CL wide(V v) {
  if constexpr (std::is_arithmetic_v<V>) return CL(LD(v), 0);
  else return CL(LD(v.re), LD(v.im));
}
template <class V>
V make(LD re, LD im) {
  if constexpr (std::is_arithmetic_v<V>) return V(re);
  else return V{typename PartOf<V>::type(re), typename PartOf<V>::type(im)};
  (void)im;
}
enum class Out { Double, Float, IntExact, IntNear };

// One kind: data D, taps T, the output rule and the entry points.
#define OVK_KIND(Name, DT, TT, rule, lo, hi, SizeAr, SizeBq, InitAr, InitBq, Set, Get)                            \
  struct Name {                                                                                                  \
    using D = DT;                                                                                                \
    using T = TT;                                                                                                \
    static constexpr Out kOut = rule;                                                                            \
    static constexpr double kLo = lo, kHi = hi;                                                                  \
    static StatusCode size(int n, int* s) { return SizeAr(n, s); }                                               \
    static StatusCode sizeBq(int n, int* s) { return SizeBq(n, s); }                                             \
    static StatusCode init(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return InitAr(st, t, n, d, b); } \
    static StatusCode initBq(IirState** st, const T* t, int n, const T* d, uint8_t* b) { return InitBq(st, t, n, d, b); } \
    static StatusCode set(IirState* st, const T* d) { return Set(st, d); }                                       \
    static StatusCode get(const IirState* st, T* d) { return Get(st, d); }

OVK_KIND(K64f32s, int32_t, double, Out::IntExact, -30000, 30000, ovksIIRGetStateSize64f_32s,
         ovksIIRGetStateSize64f_BiQuad_32s, ovksIIRInit64f_32s, ovksIIRInit64f_BiQuad_32s, ovksIIRSetDlyLine64f_32s,
         ovksIIRGetDlyLine64f_32s)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR64f_32s_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR64f_32s_ISfs(s, len, st, sf); }
};
OVK_KIND(K64f16s, int16_t, double, Out::IntExact, -3000, 3000, ovksIIRGetStateSize64f_16s,
         ovksIIRGetStateSize64f_BiQuad_16s, ovksIIRInit64f_16s, ovksIIRInit64f_BiQuad_16s, ovksIIRSetDlyLine64f_16s,
         ovksIIRGetDlyLine64f_16s)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR64f_16s_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR64f_16s_ISfs(s, len, st, sf); }
};
OVK_KIND(K64fc32fc, Complex32f, Complex64f, Out::Float, -1, 1, ovksIIRGetStateSize64fc_32fc,
         ovksIIRGetStateSize64fc_BiQuad_32fc, ovksIIRInit64fc_32fc, ovksIIRInit64fc_BiQuad_32fc,
         ovksIIRSetDlyLine64fc_32fc, ovksIIRGetDlyLine64fc_32fc)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int) { return ovksIIR64fc_32fc(s, d, len, st); }
  static StatusCode filtI(D* s, int len, IirState* st, int) { return ovksIIR64fc_32fc_I(s, len, st); }
};
OVK_KIND(K64fc32sc, Complex32s, Complex64f, Out::IntExact, -30000, 30000, ovksIIRGetStateSize64fc_32sc,
         ovksIIRGetStateSize64fc_BiQuad_32sc, ovksIIRInit64fc_32sc, ovksIIRInit64fc_BiQuad_32sc,
         ovksIIRSetDlyLine64fc_32sc, ovksIIRGetDlyLine64fc_32sc)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR64fc_32sc_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR64fc_32sc_ISfs(s, len, st, sf); }
};
OVK_KIND(K64fc16sc, Complex16s, Complex64f, Out::IntExact, -3000, 3000, ovksIIRGetStateSize64fc_16sc,
         ovksIIRGetStateSize64fc_BiQuad_16sc, ovksIIRInit64fc_16sc, ovksIIRInit64fc_BiQuad_16sc,
         ovksIIRSetDlyLine64fc_16sc, ovksIIRGetDlyLine64fc_16sc)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR64fc_16sc_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR64fc_16sc_ISfs(s, len, st, sf); }
};
OVK_KIND(K64fc, Complex64f, Complex64f, Out::Double, -1, 1, ovksIIRGetStateSize_64fc, ovksIIRGetStateSize_BiQuad_64fc,
         ovksIIRInit_64fc, ovksIIRInit_BiQuad_64fc, ovksIIRSetDlyLine_64fc, ovksIIRGetDlyLine_64fc)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int) { return ovksIIR_64fc(s, d, len, st); }
  static StatusCode filtI(D* s, int len, IirState* st, int) { return ovksIIR_64fc_I(s, len, st); }
};
OVK_KIND(K32f16s, int16_t, float, Out::IntNear, -500, 500, ovksIIRGetStateSize32f_16s,
         ovksIIRGetStateSize32f_BiQuad_16s, ovksIIRInit32f_16s, ovksIIRInit32f_BiQuad_16s, ovksIIRSetDlyLine32f_16s,
         ovksIIRGetDlyLine32f_16s)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR32f_16s_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR32f_16s_ISfs(s, len, st, sf); }
};
OVK_KIND(K32fc16sc, Complex16s, Complex32f, Out::IntNear, -3000, 3000, ovksIIRGetStateSize32fc_16sc,
         ovksIIRGetStateSize32fc_BiQuad_16sc, ovksIIRInit32fc_16sc, ovksIIRInit32fc_BiQuad_16sc,
         ovksIIRSetDlyLine32fc_16sc, ovksIIRGetDlyLine32fc_16sc)
  static StatusCode filt(const D* s, D* d, int len, IirState* st, int sf) { return ovksIIR32fc_16sc_Sfs(s, d, len, st, sf); }
  static StatusCode filtI(D* s, int len, IirState* st, int sf) { return ovksIIR32fc_16sc_ISfs(s, len, st, sf); }
};
#undef OVK_KIND

// Denominator from poles of radius lo..hi (complex poles for complex taps,
// conjugate pairs for real ones); long filters take tiny radii.
template <class T>
std::vector<CL> denominator(int order, uint64_t seed) {
  const double lo = order > 50 ? 0.005 : 0.3, hi = order > 50 ? 0.01 : 0.8;
  auto r = ovktest::uniform<double>(order, lo, hi, seed);
  auto th = ovktest::uniform<double>(order, 0.2, 2.9, seed + 1);
  std::vector<CL> a = {1};
  auto mul = [&](std::vector<CL> f) {
    std::vector<CL> o(a.size() + f.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < f.size(); ++j) o[i + j] += a[i] * f[j];
    a = o;
  };
  int k = 0;
  if (kIsComplex<T>) {
    for (; k < order; ++k) mul({1, -std::polar<LD>(r[k], k % 2 ? -th[k] : th[k])});
    return a;
  }
  for (; k + 1 < order; k += 2) mul({1, -2 * (LD)r[k] * std::cos((LD)th[k]), (LD)r[k] * r[k]});
  if (k < order) mul({1, -(LD)r[k]});
  return a;
}

template <class V>
std::vector<V> values(size_t n, double lo, double hi, uint64_t seed) {
  const auto re = ovktest::uniform<double>(n, lo, hi, seed), im = ovktest::uniform<double>(n, lo, hi, seed + 99);
  std::vector<V> v(n);
  for (size_t i = 0; i < n; ++i) {
    if constexpr (std::is_integral_v<typename PartOf<V>::type>)
      v[i] = make<V>(std::lround(re[i]), std::lround(im[i]));
    else v[i] = make<V>(re[i], im[i]);
  }
  return v;
}

template <class T>
std::vector<T> arTaps(int n, uint64_t seed) {
  const auto a = denominator<T>(n, seed);
  const auto b = values<T>(n + 1, -1.0, 1.0, seed + 2);
  const LD a0 = n % 3 == 0 ? 2 : 1;
  std::vector<T> t(2 * (n + 1));
  for (int i = 0; i <= n; ++i) {
    const CL bi = wide(b[i]) * a0, ai = a[i] * a0;
    t[i] = make<T>(bi.real(), bi.imag());
    t[n + 1 + i] = make<T>(ai.real(), ai.imag());
  }
  return t;
}
// Long cascades: sections near the identity, which keep the gain moderate.
template <class T>
std::vector<T> bqTaps(int sections, uint64_t seed) {
  std::vector<T> t;
  const bool longer = sections > 50;
  for (int k = 0; k < sections; ++k) {
    auto a = denominator<T>(2, seed + 10 * k);
    auto b = values<T>(3, 0.2, 1.0, seed + 10 * k + 5);
    if (longer) {
      for (auto& v : a) v = v == CL(1) ? v : v * LD(0.02);
      b[0] = make<T>(1, 0);
      for (int i = 1; i < 3; ++i) b[i] = make<T>(0.02 * wide(b[i]).real(), 0.02 * wide(b[i]).imag());
    }
    const LD a0 = k % 2 ? 2 : 1;
    t.insert(t.end(), b.begin(), b.end());
    for (int i = 0; i < 3; ++i) {
      const CL v = a[i] * a0;
      t.push_back(make<T>(v.real(), v.imag()));
    }
  }
  return t;
}

using Ref = Tdf2Ref<CL>;

// The integer bounds of D (its parts for complex data).
template <class D>
std::pair<LD, LD> bounds() {
  using P = typename PartOf<D>::type;
  return {LD(std::numeric_limits<P>::min()), LD(std::numeric_limits<P>::max())};
}

// One part of one output against the rule; false with a message on failure.
template <class K>
testing::AssertionResult partOk(LD got, LD ref, int sf, LD scale) {
  if constexpr (K::kOut == Out::Double) {
    if (std::fabs(got - ref) <= 1e-12L * scale) return testing::AssertionSuccess();
  } else if constexpr (K::kOut == Out::Float) {
    const float r = float(ref);
    const LD ulp = std::nextafter(std::fabs(r), INFINITY) - std::fabs(r);
    if (std::fabs(got - r) <= std::max(ulp, 1e-13L * scale)) return testing::AssertionSuccess();
  } else {
    const auto [lo, hi] = bounds<typename K::D>();
    const LD v = std::ldexp(ref, -sf);
    const LD frac = v - std::floor(v);
    if (K::kOut == Out::IntExact && std::fabs(frac - 0.5L) < 1e-9L) return testing::AssertionSuccess();
    const LD want = std::clamp(std::nearbyint(v), lo, hi);
    const LD tol = K::kOut == Out::IntExact ? 0 : 1;
    if (std::fabs(got - want) <= tol) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "got " << double(got) << " reference " << double(ref) << " sf " << sf;
}

template <class K>
void expectOut(const std::vector<typename K::D>& y, const std::vector<CL>& ref, int sf) {
  LD scale = 0;
  for (const CL& v : ref) scale = std::max(scale, std::abs(v));
  for (size_t i = 0; i < y.size(); ++i) {
    const CL g = wide(y[i]);
    ASSERT_TRUE(partOk<K>(g.real(), ref[i].real(), sf, scale)) << "sample " << i;
    ASSERT_TRUE(partOk<K>(g.imag(), ref[i].imag(), sf, scale)) << "sample " << i;
  }
}

// A buffer of exactly `bytes` whose start lies `off` past a multiple of 32,
// ending at a guard page (canaries after it when off needs padding).
struct Placed {
  Guarded<uint8_t> mem;
  Placed(size_t bytes, size_t off) : mem(bytes, pad(bytes, off)) {}
  static size_t pad(size_t bytes, size_t off) { return (64 * 4096 - off - bytes) % 32; }
};

struct Filt {
  std::unique_ptr<Placed> mem;
  IirState* st = nullptr;
};
template <class K>
Filt make(bool bq, const std::vector<typename K::T>& t, int n, const typename K::T* dly, size_t off) {
  Filt f;
  int bytes = 0;
  EXPECT_EQ(bq ? K::sizeBq(n, &bytes) : K::size(n, &bytes), StatusOk);
  f.mem = std::make_unique<Placed>(size_t(bytes), off);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(f.mem->mem.data()) % 32, off % 32);
  EXPECT_EQ(bq ? K::initBq(&f.st, t.data(), n, dly, f.mem->mem.data()) : K::init(&f.st, t.data(), n, dly, f.mem->mem.data()),
            StatusOk);
  return f;
}

template <class K>
class IirMixed : public testing::Test {};
using Kinds = testing::Types<K64f32s, K64f16s, K64fc32fc, K64fc32sc, K64fc16sc, K32f16s, K32fc16sc, K64fc>;
TYPED_TEST_SUITE(IirMixed, Kinds);

TYPED_TEST(IirMixed, AgainstReference) {
  using K = TypeParam;
  using D = typename K::D;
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
    const int order = bq ? 2 * n : n;
    const auto t = bq ? bqTaps<T>(n, 50 + n) : arTaps<T>(n, 20 + n);
    const auto dly = values<T>(order, -50.0, 50.0, n);
    for (int len : {1, 4 * n, 4 * n + 1, 1024, 1025, 2500}) {
      const int sf = K::kOut <= Out::Float ? 0 : (len + n) % 4 - 1;  // -1 .. 2
      SCOPED_TRACE(testing::Message() << (bq ? "sections " : "order ") << n << " len " << len);
      const auto x = values<D>(len, K::kLo, K::kHi, len + n);
      Ref ref;
      if (bq) {
        for (int k = 0; k < n; ++k) ref.add(&t[6 * k], &t[6 * k + 3], 2, &dly[2 * k], [](auto v) { return wide(v); });
      } else {
        ref.add(t.data(), t.data() + n + 1, n, dly.data(), [](auto v) { return wide(v); });
      }
      std::vector<CL> want(len);
      for (int i = 0; i < len; ++i) want[i] = ref.step(wide(x[i]));
      // One call from a record at 32k + 8; split calls (in place from the
      // second piece on) from one at 32k + 1.
      Filt f = make<K>(bq, t, n, dly.data(), 8);
      std::vector<D> y(len);
      ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st, sf), StatusOk);
      expectOut<K>(y, want, sf);
      Filt g = make<K>(bq, t, n, dly.data(), 1);
      std::vector<D> z = x;
      const int cut = len / 3;
      if (cut > 0) {
        ASSERT_EQ(K::filt(x.data(), z.data(), cut, g.st, sf), StatusOk);
      }
      ASSERT_EQ(K::filtI(z.data() + cut, len - cut, g.st, sf), StatusOk);
      expectOut<K>(z, want, sf);
      EXPECT_TRUE(f.mem->mem.canariesIntact() && g.mem->mem.canariesIntact());
      // Both delay lines are the reference's, unscaled (single-precision
      // taps: to the rounding of the outputs they are formed from).
      LD scale = 1;
      for (const CL& v : want) scale = std::max(scale, std::abs(v));
      for (const auto& s : ref.d)
        for (const CL& v : s) scale = std::max(scale, std::abs(v));
      const LD tol = std::is_same_v<T, float> || std::is_same_v<T, Complex32f> ? 1e-4L : 1e-12L;
      std::vector<T> d1(order), d2(order);
      ASSERT_EQ(K::get(f.st, d1.data()), StatusOk);
      ASSERT_EQ(K::get(g.st, d2.data()), StatusOk);
      for (int i = 0; i < order; ++i) {
        const CL r = bq ? ref.d[i / 2][i % 2] : ref.d[0][i];
        ASSERT_LE(std::abs(wide(d1[i]) - r), tol * scale) << i;
        ASSERT_LE(std::abs(wide(d2[i]) - r), tol * scale) << i;
      }
    }
  }
}

// AR orders 1 to 8 give the one-call outputs bit for bit however the signal
// is split (their filters keep the grid of output groups across calls).
TYPED_TEST(IirMixed, SplitsBitForBit) {
  using K = TypeParam;
  using D = typename K::D;
  using T = typename K::T;
  const int len = 2600;
  const auto x = values<D>(len, K::kLo, K::kHi, 77);
  for (int n = 1; n <= 8; ++n) {
    const auto t = arTaps<T>(n, 300 + n);
    Filt one = make<K>(false, t, n, nullptr, 0);
    std::vector<D> want(len);
    ASSERT_EQ(K::filt(x.data(), want.data(), len, one.st, 1), StatusOk);
    for (const std::vector<int>& plan : {std::vector<int>{1, 2, 3, 5, 7, 1023, 1, 1024},
                                         std::vector<int>{n - 1 > 0 ? n - 1 : 1, 5, 9, 1500}, std::vector<int>(40, 1)}) {
      Filt f = make<K>(false, t, n, nullptr, 0);
      std::vector<D> y = x;
      int at = 0;
      for (size_t k = 0; at < len; ++k) {
        const int c = k < plan.size() ? std::min(plan[k], len - at) : len - at;
        ASSERT_EQ(K::filtI(y.data() + at, c, f.st, 1), StatusOk);
        at += c;
      }
      ASSERT_EQ(std::memcmp(y.data(), want.data(), sizeof(D) * len), 0) << "order " << n << " plan " << plan[0];
    }
  }
}

// b (1, 0), a (1, -0.5): the impulse gives 1, 0.5, 0.25 ... exactly, on the
// one-sample path (length 4) and the block path (length 6), scaled by 2^-sf
// with the delay line unscaled.
TYPED_TEST(IirMixed, FirstOrderImpulse) {
  using K = TypeParam;
  using D = typename K::D;
  using T = typename K::T;
  const std::vector<T> taps = {make<T>(1, 0), make<T>(0, 0), make<T>(1, 0), make<T>(-0.5, 0)};
  const int sf = K::kOut <= Out::Float ? 0 : -4;
  const LD unit = K::kOut <= Out::Float ? 1 : 16;
  for (int len : {4, 6}) {
    Filt f = make<K>(false, taps, 1, nullptr, 0);
    std::vector<D> x(len, make<D>(0, 0)), y(len);
    x[0] = make<D>(unit == 1 ? 1 : 1, 0);
    ASSERT_EQ(K::filt(x.data(), y.data(), len, f.st, sf), StatusOk);
    for (int i = 0; i < len; ++i) {
      const LD v = unit * std::ldexp(1.0L, -i);
      const LD want = K::kOut <= Out::Float ? v : std::nearbyint(v);  // 0.5 goes to 0
      EXPECT_EQ(wide(y[i]), CL(want, 0)) << len << " " << i;
    }
    T d{};
    ASSERT_EQ(K::get(f.st, &d), StatusOk);
    EXPECT_EQ(wide(d), CL(std::ldexp(1.0L, -len), 0));
  }
}

// Pass-through at scale factors 1, -1, 2: halving and doubling with ties to
// even, saturation at the type's bounds, each part of complex data alike.
TYPED_TEST(IirMixed, ScaleFactors) {
  using K = TypeParam;
  using D = typename K::D;
  using T = typename K::T;
  if constexpr (K::kOut > Out::Float) {
    const auto [lo, hi] = bounds<D>();
    const std::vector<T> taps = {make<T>(1, 0), make<T>(0, 0), make<T>(1, 0), make<T>(0, 0)};
    const bool wide32 = hi > 40000;
    struct Case {
      int sf;
      std::vector<LD> in, out;
    };
    const LD big = wide32 ? 2000000000 : 20000;
    const std::vector<Case> cases = {{1, {3, 5, -3, 7, -5}, {2, 2, -2, 4, -2}},
                                     {-1, {big, -big, 3, -big}, {hi, lo, 6, lo}},
                                     {2, {6, 10, 14, -6}, {2, 2, 4, -2}},
                                     {0, {hi, lo, 1, -1}, {hi, lo, 1, -1}}};
    for (const auto& c : cases)
      for (int rep : {1, 3}) {  // the one-sample path and the block path
        std::vector<D> x, y;
        for (int r = 0; r < rep; ++r)
          for (size_t i = 0; i < c.in.size(); ++i) x.push_back(make<D>(c.in[i], -c.in[i]));
        y.resize(x.size());
        Filt f = make<K>(false, taps, 1, nullptr, 0);
        ASSERT_EQ(K::filt(x.data(), y.data(), int(x.size()), f.st, c.sf), StatusOk);
        for (size_t i = 0; i < x.size(); ++i) {
          const LD w = c.out[i % c.in.size()];
          const LD wi = std::clamp(-c.in[i % c.in.size()] == c.in[i % c.in.size()] ? w : -w, lo, hi);
          EXPECT_EQ(wide(y[i]).real(), w) << "sf " << c.sf << " at " << i;
          if (kIsComplex<D> && c.in[i % c.in.size()] != lo) {
            // -x of the pass-through: scaled alike (mirror rounding of ties).
            const LD v = std::ldexp(-c.in[i % c.in.size()], -c.sf);
            EXPECT_EQ(wide(y[i]).imag(), std::clamp(std::nearbyint(v), lo, hi)) << "sf " << c.sf << " at " << i;
            (void)wi;
          }
        }
      }
  }
}

// Sibling kinds are refused; nothing is written on any error.
TYPED_TEST(IirMixed, Errors) {
  using K = TypeParam;
  using D = typename K::D;
  using T = typename K::T;
  int s = -1;
  EXPECT_EQ(K::size(0, nullptr), StatusNullPointer);
  EXPECT_EQ(K::size(0, &s), StatusBadIirOrder);
  EXPECT_EQ(K::sizeBq(0, &s), StatusBadIirOrder);
  // Beyond the int32 range: -232 (the single-precision real builders
  // refuse such counts as orders, -25).
  const StatusCode huge = std::is_same_v<T, float> ? StatusBadIirOrder : StatusSizeBeyondIntRange;
  EXPECT_EQ(K::size(INT_MAX / 2, &s), huge);
  EXPECT_EQ(K::sizeBq(INT_MAX / 2, &s), huge);
  EXPECT_EQ(s, -1);
  const std::vector<T> taps = {make<T>(1, 0), make<T>(0.5, 0), make<T>(1, 0), make<T>(-0.5, 0)};
  ASSERT_EQ(K::size(1, &s), StatusOk);
  Guarded<uint8_t> mem(s);
  mem.fill(0);
  mem.snapshot();
  IirState* st = nullptr;
  EXPECT_EQ(K::init(nullptr, taps.data(), 1, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(K::init(&st, nullptr, 0, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(K::init(&st, taps.data(), 1, nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(K::init(&st, taps.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  EXPECT_EQ(K::initBq(&st, taps.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
  EXPECT_TRUE(mem.unchanged());
  const std::vector<T> zeroA0 = {make<T>(1, 0), make<T>(0.5, 0), make<T>(-0.0, 0), make<T>(0.5, 0)};
  EXPECT_EQ(K::init(&st, zeroA0.data(), 1, nullptr, mem.data()), StatusZeroDivision);
  std::vector<uint8_t> bqMem(40000);
  const T zeroB0[6] = {make<T>(0, 0), make<T>(1, 0), make<T>(1, 0), make<T>(1, 0), make<T>(0, 0), make<T>(0, 0)};
  EXPECT_EQ(K::initBq(&st, zeroB0, 1, nullptr, bqMem.data()), StatusZeroDivision);

  ASSERT_EQ(K::init(&st, taps.data(), 1, nullptr, mem.data()), StatusOk);
  mem.snapshot();
  Guarded<D> x(4), y(4);
  x.fill(make<D>(1, 0));
  y.fill(make<D>(-7, 0));
  y.snapshot();
  EXPECT_EQ(K::filt(nullptr, y.data(), 4, st, 0), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), nullptr, 0, st, 0), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), y.data(), 0, nullptr, 0), StatusNullPointer);
  EXPECT_EQ(K::filt(x.data(), y.data(), 0, st, 0), StatusBadSize);
  EXPECT_EQ(K::filtI(nullptr, 4, st, 0), StatusNullPointer);
  EXPECT_EQ(K::filtI(y.data(), -1, st, 0), StatusBadSize);
  EXPECT_EQ(K::set(nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(K::get(st, nullptr), StatusNullPointer);
  EXPECT_EQ(K::get(nullptr, nullptr), StatusNullPointer);
  EXPECT_TRUE(mem.unchanged() && y.unchanged());

  // Every other kind with the same or another taps type: the plain kinds,
  // the siblings over other data, the direct-form-1 kinds.
  std::vector<std::vector<uint8_t>> bufs;
  std::vector<IirState*> others;
  auto add = [&](auto init, const auto* t) {
    bufs.emplace_back(40000, 0);
    IirState* o = nullptr;
    ASSERT_EQ(init(&o, t, 1, nullptr, bufs.back().data()), StatusOk);
    others.push_back(o);
  };
  const float f32[6] = {1, 0.5f, 0.25f, 1, -0.5f, 0.1f};
  const double f64[6] = {1, 0.5, 0.25, 1, -0.5, 0.1};
  const Complex32f c32[6] = {{1, 0}, {0.5f, 0}, {0.25f, 0}, {1, 0}, {-0.5f, 0}, {0.1f, 0}};
  const Complex64f c64[6] = {{1, 0}, {0.5, 0}, {0.25, 0}, {1, 0}, {-0.5, 0}, {0.1, 0}};
  const int32_t noDly[4] = {};
  add(ovksIIRInit_32f, f32);
  add(ovksIIRInit_BiQuad_DF1_32f, f32);
  add(ovksIIRInit32f_16s, f32);
  add(ovksIIRInit32f_BiQuad_16s, f32);
  add(ovksIIRInit_32fc, c32);
  add(ovksIIRInit32fc_16sc, c32);
  add(ovksIIRInit32fc_BiQuad_16sc, c32);
  add(ovksIIRInit_64f, f64);
  add(ovksIIRInit64f_32f, f64);
  add(ovksIIRInit64f_32s, f64);
  add(ovksIIRInit64f_BiQuad_32s, f64);
  add(ovksIIRInit64f_16s, f64);
  add(ovksIIRInit64f_BiQuad_16s, f64);
  add([&](IirState** o, const double* t, int n, const double*, uint8_t* b) {
    return ovksIIRInit64f_BiQuad_DF1_32s(o, t, n, noDly, b);
  }, f64);
  add(ovksIIRInit_64fc, c64);
  add(ovksIIRInit_BiQuad_64fc, c64);
  add(ovksIIRInit_BiQuad_64f, f64);
  add(ovksIIRInit64f_BiQuad_32f, f64);
  add(ovksIIRInit_BiQuad_32f, f32);
  add(ovksIIRInit_BiQuad_32fc, c32);
  add(ovksIIRInit64fc_32fc, c64);
  add(ovksIIRInit64fc_BiQuad_32fc, c64);
  add(ovksIIRInit64fc_32sc, c64);
  add(ovksIIRInit64fc_BiQuad_32sc, c64);
  add(ovksIIRInit64fc_16sc, c64);
  add(ovksIIRInit64fc_BiQuad_16sc, c64);
  int accepted = 0, read = 0;
  T d[2];
  for (IirState* o : others) {
    // Ours (the AR and biquad kinds of this data type) filter; the rest -13.
    std::vector<D> in(4, make<D>(1, 0)), out(4, make<D>(-7, 0));
    const StatusCode r = K::filt(in.data(), out.data(), 4, o, 0);
    const bool ok = r == StatusOk;
    accepted += ok;
    if (!ok) {
      EXPECT_EQ(r, StatusSpecMismatch);
      EXPECT_EQ(wide(out[0]), CL(-7, 0));
      EXPECT_EQ(K::set(o, nullptr), StatusSpecMismatch);
      EXPECT_EQ(K::get(o, d), StatusSpecMismatch);
      EXPECT_EQ(K::filtI(out.data(), 4, o, 0), StatusSpecMismatch);
    } else {
      read += K::get(o, d) == StatusOk;
    }
  }
  // The two forms of this data type (plus the direct-form-1 kind for 32s,
  // whose delay line only its own functions read).
  EXPECT_EQ(accepted, (std::is_same_v<K, K64f32s> ? 3 : 2));
  EXPECT_EQ(read, 2);
}

TEST(IirMixedSizes, Values) {
  int s = 0;
  auto is = [&](StatusCode (*f)(int, int*), int n, int want) {
    ASSERT_EQ(f(n, &s), StatusOk);
    EXPECT_EQ(s, want) << n;
  };
  for (auto f : {ovksIIRGetStateSize64f_32s, ovksIIRGetStateSize64f_16s, ovksIIRGetStateSize64f_32f}) {
    is(f, 1, 18128);
    is(f, 2, 18304);
    is(f, 8, 19312);
    is(f, 9, 18128);
    is(f, 10, 18208);
  }
  for (auto f : {ovksIIRGetStateSize64f_BiQuad_32s, ovksIIRGetStateSize64f_BiQuad_16s}) {
    is(f, 1, 17664);
    is(f, 2, 17968);
  }
  is(ovksIIRGetStateSize64f_BiQuad_DF1_32s, 1, 16896);
  is(ovksIIRGetStateSize64f_BiQuad_DF1_32s, 2, 17232);
  for (auto f : {ovksIIRGetStateSize64fc_32fc, ovksIIRGetStateSize64fc_32sc, ovksIIRGetStateSize64fc_16sc}) {
    is(f, 1, 34976);
    is(f, 10, 37712);
  }
  for (auto f : {ovksIIRGetStateSize64fc_BiQuad_32fc, ovksIIRGetStateSize64fc_BiQuad_32sc,
                 ovksIIRGetStateSize64fc_BiQuad_16sc})
    is(f, 1, 35616);
  is(ovksIIRGetStateSize32f_16s, 1, 8936);
  is(ovksIIRGetStateSize32f_16s, 2, 8984);
  is(ovksIIRGetStateSize32f_16s, 4, 9080);
  is(ovksIIRGetStateSize32f_16s, 8, 9256);
  is(ovksIIRGetStateSize32fc_16sc, 1, 17968);
  is(ovksIIRGetStateSize32fc_16sc, 2, 18160);
  is(ovksIIRGetStateSize32fc_16sc, 4, 18544);
  is(ovksIIRGetStateSize32fc_16sc, 8, 19280);
  is(ovksIIRGetStateSize32f_BiQuad_16s, 1, 9016);
  is(ovksIIRGetStateSize32f_BiQuad_16s, 2, 9192);
  is(ovksIIRGetStateSize32f_BiQuad_16s, 4, 9560);
  is(ovksIIRGetStateSize32fc_BiQuad_16sc, 1, 18688);
  is(ovksIIRGetStateSize32fc_BiQuad_16sc, 2, 19904);
  is(ovksIIRGetStateSize32fc_BiQuad_16sc, 4, 22368);
  s = -1;
  EXPECT_EQ(ovksIIRGetStateSize64f_BiQuad_DF1_32s(0, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIRGetStateSize64f_BiQuad_DF1_32s(0, &s), StatusBadIirOrder);
  EXPECT_EQ(ovksIIRGetStateSize64f_BiQuad_DF1_32s(INT_MAX / 2, &s), StatusSizeBeyondIntRange);
  EXPECT_EQ(s, -1);
}

}  // namespace

namespace {

// ---- Direct-form-1 cascades over 32s data ---------------------------------------

struct Df1 {
  std::vector<uint8_t> mem;
  IirState* st = nullptr;
  Df1(const std::vector<double>& t, int b, const int32_t* dly, size_t off = 0) {
    int bytes = 0;
    EXPECT_EQ(ovksIIRGetStateSize64f_BiQuad_DF1_32s(b, &bytes), StatusOk);
    mem.assign(bytes + off, 0xCD);
    EXPECT_EQ(ovksIIRInit64f_BiQuad_DF1_32s(&st, t.data(), b, dly, mem.data() + off), StatusOk);
  }
};

// The reference's transposed line from a direct-form-1 line.
void loadDf1(Ref& ref, const int32_t* f) {
  for (size_t k = 0; k < ref.b.size(); ++k) {
    const auto& b = ref.b[k];
    const auto& a = ref.a[k];
    const LD x2 = f[4 * k], x1 = f[4 * k + 1], y2 = f[4 * k + 2], y1 = f[4 * k + 3];
    ref.d[k][0] = (b[1] * x1 + b[2] * x2) - (a[1] * y1 + a[2] * y2);
    ref.d[k][1] = b[2] * x1 - a[2] * y1;
  }
}

TEST(IirDf1, AgainstReference) {
  for (int b : {1, 2, 3, 5, 8, 300}) {
    const auto t = bqTaps<double>(b, 90 + b);
    const auto line = values<int32_t>(4 * b, -3000, 3000, b);
    for (int len : {1, 4 * b, 4 * b + 1, 1024, 1025, 2500}) {
      SCOPED_TRACE(testing::Message() << "sections " << b << " len " << len);
      const int sf = len % 4 - 1;
      const auto x = values<int32_t>(len, -30000, 30000, len + b);
      Ref ref;
      for (int k = 0; k < b; ++k) ref.add(&t[6 * k], &t[6 * k + 3], 2, [](double v) { return wide(v); });
      loadDf1(ref, line.data());
      std::vector<CL> want(len);
      std::vector<std::vector<CL>> inputs(b, std::vector<CL>(len)), outputs = inputs;
      for (int i = 0; i < len; ++i) {
        // Section by section, keeping each section's inputs and outputs.
        CL u = CL(x[i], 0);
        for (int k = 0; k < b; ++k) {
          Ref one;
          one.b = {ref.b[k]};
          one.a = {ref.a[k]};
          one.d = {ref.d[k]};
          inputs[k][i] = u;
          u = one.step(u);
          ref.d[k] = one.d[0];
          outputs[k][i] = u;
        }
        want[i] = u;
      }
      Df1 f(t, b, line.data(), 8), g(t, b, line.data(), 1);
      std::vector<int32_t> y(len), z = x;
      ASSERT_EQ(ovksIIR64f_32s_Sfs(x.data(), y.data(), len, f.st, sf), StatusOk);
      expectOut<K64f32s>(y, want, sf);
      const int cut = len / 3;
      if (cut > 0) {
        ASSERT_EQ(ovksIIR64f_32s_Sfs(x.data(), z.data(), cut, g.st, sf), StatusOk);
      }
      ASSERT_EQ(ovksIIR64f_32s_ISfs(z.data() + cut, len - cut, g.st, sf), StatusOk);
      expectOut<K64f32s>(z, want, sf);
      // The line: the last two inputs and unscaled outputs of every section,
      // rounded to integers (or kept from the initial line for len 1).
      std::vector<int32_t> got(4 * b);
      ASSERT_EQ(ovksIIRGetDlyLine64f_DF1_32s(f.st, got.data()), StatusOk);
      for (int k = 0; k < b; ++k)
        for (int j = 0; j < 4; ++j) {
          const int back = 2 - j % 2;  // samples back from the end
          if (len < back) continue;      // len 1: the shifted initial value, below
          const LD r = (j < 2 ? inputs[k] : outputs[k])[len - back].real();
          if (std::fabs(r - std::floor(r) - 0.5L) < 1e-9L) continue;
          EXPECT_EQ(got[4 * k + j], std::nearbyint(r)) << "section " << k << " value " << j;
        }
      if (len == 1)
        for (int k = 0; k < b; ++k) {
          EXPECT_EQ(got[4 * k], line[4 * k + 1]);  // x[n-2] is the old x[n-1]
          EXPECT_EQ(got[4 * k + 2], line[4 * k + 3]);
        }
      if (b >= 2 && len >= 2) {
        // Section 1's inputs are section 0's outputs.
        EXPECT_EQ(got[4], got[2]);
        EXPECT_EQ(got[5], got[3]);
      }
    }
  }
}

TEST(IirDf1, DelayLine) {
  const std::vector<double> t = {1, 0.5, 0.25, 1, -0.5, 0.1};
  const int32_t line[4] = {5, -7, 2147483647, -2147483647 - 1};
  Df1 f(t, 1, line);
  int32_t got[4] = {1, 1, 1, 1};
  ASSERT_EQ(ovksIIRGetDlyLine64f_DF1_32s(f.st, got), StatusOk);
  EXPECT_EQ(std::vector<int32_t>(got, got + 4), std::vector<int32_t>(line, line + 4));
  ASSERT_EQ(ovksIIRSetDlyLine64f_DF1_32s(f.st, nullptr), StatusOk);
  ASSERT_EQ(ovksIIRGetDlyLine64f_DF1_32s(f.st, got), StatusOk);
  EXPECT_EQ(std::vector<int32_t>(got, got + 4), std::vector<int32_t>(4, 0));
  ASSERT_EQ(ovksIIRSetDlyLine64f_DF1_32s(f.st, line), StatusOk);
  ASSERT_EQ(ovksIIRGetDlyLine64f_DF1_32s(f.st, got), StatusOk);
  EXPECT_EQ(std::vector<int32_t>(got, got + 4), std::vector<int32_t>(line, line + 4));
  std::vector<double> t2 = t;  // two sections: 12 taps
  t2.insert(t2.end(), t.begin(), t.end());
  Df1 z(t2, 2, nullptr);
  int32_t eight[8];
  std::fill(eight, eight + 8, 9);
  ASSERT_EQ(ovksIIRGetDlyLine64f_DF1_32s(z.st, eight), StatusOk);
  EXPECT_EQ(std::vector<int32_t>(eight, eight + 8), std::vector<int32_t>(8, 0));
  // A signal continues through a line read out and loaded into a new state
  // (the line holds integers: the continuation differs by the rounding).
  const auto x = values<int32_t>(600, -1000, 1000, 4);
  const auto taps = bqTaps<double>(2, 7);
  Df1 a(taps, 2, nullptr), b(taps, 2, nullptr);
  std::vector<int32_t> ya(600), yb(600);
  ASSERT_EQ(ovksIIR64f_32s_Sfs(x.data(), ya.data(), 600, a.st, 0), StatusOk);
  ASSERT_EQ(ovksIIR64f_32s_Sfs(x.data(), yb.data(), 300, b.st, 0), StatusOk);
  ASSERT_EQ(ovksIIRGetDlyLine64f_DF1_32s(b.st, eight), StatusOk);
  Df1 c(taps, 2, eight);
  ASSERT_EQ(ovksIIR64f_32s_Sfs(x.data() + 300, yb.data() + 300, 300, c.st, 0), StatusOk);
  for (int i = 0; i < 600; ++i) EXPECT_NEAR(ya[i], yb[i], 2) << i;
  // Sibling refusals.
  int32_t dummy[4];
  double dd[2];
  EXPECT_EQ(ovksIIRSetDlyLine64f_DF1_32s(nullptr, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIRGetDlyLine64f_DF1_32s(f.st, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIRSetDlyLine64f_32s(f.st, nullptr), StatusSpecMismatch);
  EXPECT_EQ(ovksIIRGetDlyLine64f_32s(f.st, dd), StatusSpecMismatch);
  std::vector<uint8_t> mem(40000);
  IirState* bq = nullptr;
  ASSERT_EQ(ovksIIRInit64f_BiQuad_32s(&bq, t.data(), 1, nullptr, mem.data()), StatusOk);
  EXPECT_EQ(ovksIIRSetDlyLine64f_DF1_32s(bq, dummy), StatusSpecMismatch);
  EXPECT_EQ(ovksIIRGetDlyLine64f_DF1_32s(bq, dummy), StatusSpecMismatch);
  const std::vector<double> zeroB0 = {0, 1, 1, 1, 0, 0};
  IirState* st = nullptr;
  EXPECT_EQ(ovksIIRInit64f_BiQuad_DF1_32s(&st, zeroB0.data(), 1, nullptr, mem.data()), StatusZeroDivision);
  EXPECT_EQ(ovksIIRInit64f_BiQuad_DF1_32s(&st, nullptr, 1, nullptr, mem.data()), StatusNullPointer);
  EXPECT_EQ(ovksIIRInit64f_BiQuad_DF1_32s(&st, t.data(), 0, nullptr, mem.data()), StatusBadIirOrder);
}

// ---- Multi-channel 32s -------------------------------------------------------------

TEST(Iir64f32sChannels, FilterAndFailures) {
  const int len = 1500, C = 4;
  std::vector<std::vector<double>> taps = {arTaps<double>(3, 1), arTaps<double>(3, 2), arTaps<double>(3, 3),
                                           arTaps<double>(3, 4)};
  std::vector<std::vector<int32_t>> x(C), y(C, std::vector<int32_t>(len, -9)), want(C, std::vector<int32_t>(len));
  const int sf[C] = {0, 1, -1, 3};
  std::vector<std::vector<uint8_t>> mem(2 * C, std::vector<uint8_t>(20000));
  std::vector<IirState*> st(C), single(C);
  for (int c = 0; c < C; ++c) {
    x[c] = values<int32_t>(len, -20000, 20000, 10 + c);
    ASSERT_EQ(ovksIIRInit64f_32s(&st[c], taps[c].data(), 3, nullptr, mem[c].data()), StatusOk);
    ASSERT_EQ(ovksIIRInit64f_32s(&single[c], taps[c].data(), 3, nullptr, mem[C + c].data()), StatusOk);
    ASSERT_EQ(ovksIIR64f_32s_Sfs(x[c].data(), want[c].data(), len, single[c], sf[c]), StatusOk);
  }
  std::vector<const int32_t*> src(C);
  std::vector<int32_t*> dst(C);
  for (int c = 0; c < C; ++c) {
    src[c] = x[c].data();
    dst[c] = y[c].data();
  }
  EXPECT_EQ(ovksIIR64f_32s_PSfs(nullptr, dst.data(), len, C, st.data(), sf), StatusNullPointer);
  EXPECT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), len, C, st.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), 0, C, st.data(), sf), StatusBadSize);
  EXPECT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), len, 0, st.data(), sf), StatusBadChannelLayout);
  EXPECT_EQ(ovksIIR64f_32s_IPSfs(dst.data(), len, 0, st.data(), sf), StatusBadChannelLayout);
  std::vector<IirState*> firstNull = st;
  firstNull[0] = nullptr;
  EXPECT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), len, C, firstNull.data(), sf), StatusNullPointer);
  IirState* other = nullptr;
  std::vector<uint8_t> om(40000);
  ASSERT_EQ(ovksIIRInit64f_16s(&other, taps[0].data(), 3, nullptr, om.data()), StatusOk);
  std::vector<IirState*> wrong = st;
  wrong[0] = other;
  EXPECT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), len, C, wrong.data(), sf), StatusSpecMismatch);
  for (int c = 0; c < C; ++c) EXPECT_EQ(y[c][0], -9);
  // A null destination at channel 2: channels 0 and 1 done, 2 and 3 untouched.
  std::vector<int32_t*> hole = dst;
  hole[2] = nullptr;
  EXPECT_EQ(ovksIIR64f_32s_PSfs(src.data(), hole.data(), len, C, st.data(), sf), StatusNullPointer);
  EXPECT_EQ(y[0], want[0]);
  EXPECT_EQ(y[1], want[1]);
  EXPECT_EQ(y[3], std::vector<int32_t>(len, -9));
  // A biquad state at channel 1 after an AR state at channel 0: -13 after 0.
  std::vector<IirState*> fresh(C);
  std::vector<std::vector<uint8_t>> fm(C, std::vector<uint8_t>(20000));
  for (int c = 0; c < C; ++c) ASSERT_EQ(ovksIIRInit64f_32s(&fresh[c], taps[c].data(), 3, nullptr, fm[c].data()), StatusOk);
  IirState* bq = nullptr;
  std::vector<uint8_t> bm(40000);
  const auto bt = bqTaps<double>(1, 3);
  ASSERT_EQ(ovksIIRInit64f_BiQuad_32s(&bq, bt.data(), 1, nullptr, bm.data()), StatusOk);
  fresh[1] = bq;
  std::vector<std::vector<int32_t>> y2(C, std::vector<int32_t>(len, -9));
  for (int c = 0; c < C; ++c) dst[c] = y2[c].data();
  EXPECT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), len, C, fresh.data(), sf), StatusSpecMismatch);
  EXPECT_EQ(y2[0], want[0]);
  EXPECT_EQ(y2[1], std::vector<int32_t>(len, -9));
  // All channels, out of place and in place, equal single-channel calls.
  std::vector<IirState*> s2(C), s3(C);
  std::vector<std::vector<uint8_t>> m2(2 * C, std::vector<uint8_t>(20000));
  std::vector<std::vector<int32_t>> io = x;
  std::vector<int32_t*> iop(C);
  for (int c = 0; c < C; ++c) {
    ASSERT_EQ(ovksIIRInit64f_32s(&s2[c], taps[c].data(), 3, nullptr, m2[c].data()), StatusOk);
    ASSERT_EQ(ovksIIRInit64f_32s(&s3[c], taps[c].data(), 3, nullptr, m2[C + c].data()), StatusOk);
    iop[c] = io[c].data();
  }
  ASSERT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), len, C, s2.data(), sf), StatusOk);
  ASSERT_EQ(ovksIIR64f_32s_IPSfs(iop.data(), len, C, s3.data(), sf), StatusOk);
  for (int c = 0; c < C; ++c) {
    EXPECT_EQ(y2[c], want[c]) << c;
    EXPECT_EQ(io[c], want[c]) << c;
  }
}

// Biquad and direct-form-1 states through the multi-channel forms equal
// their single-channel calls, in place too.
TEST(Iir64f32sChannels, BiquadAndDirectForm1) {
  const int len = 1100, C = 3;
  const int sf[C] = {1, 0, -2};
  for (bool df1 : {false, true}) {
    std::vector<std::vector<uint8_t>> mem(3 * C, std::vector<uint8_t>(40000));
    std::vector<IirState*> a(C), b(C), one(C);
    std::vector<std::vector<int32_t>> x(C), want(C, std::vector<int32_t>(len)), y(C, std::vector<int32_t>(len));
    std::vector<const int32_t*> src(C);
    std::vector<int32_t*> dst(C), io(C);
    for (int c = 0; c < C; ++c) {
      const auto t = bqTaps<double>(c + 1, 40 + c);
      auto init = [&](IirState** st, uint8_t* m) {
        return df1 ? ovksIIRInit64f_BiQuad_DF1_32s(st, t.data(), c + 1, nullptr, m)
                   : ovksIIRInit64f_BiQuad_32s(st, t.data(), c + 1, nullptr, m);
      };
      ASSERT_EQ(init(&a[c], mem[c].data()), StatusOk);
      ASSERT_EQ(init(&b[c], mem[C + c].data()), StatusOk);
      ASSERT_EQ(init(&one[c], mem[2 * C + c].data()), StatusOk);
      x[c] = values<int32_t>(len, -20000, 20000, 60 + c);
      ASSERT_EQ(ovksIIR64f_32s_Sfs(x[c].data(), want[c].data(), 700, one[c], sf[c]), StatusOk);
      ASSERT_EQ(ovksIIR64f_32s_Sfs(x[c].data() + 700, want[c].data() + 700, len - 700, one[c], sf[c]), StatusOk);
      src[c] = x[c].data();
      dst[c] = y[c].data();
    }
    auto xi = x;
    for (int c = 0; c < C; ++c) io[c] = xi[c].data();
    ASSERT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), 700, C, a.data(), sf), StatusOk);
    ASSERT_EQ(ovksIIR64f_32s_IPSfs(io.data(), 700, C, b.data(), sf), StatusOk);
    for (int c = 0; c < C; ++c) {
      src[c] += 700;
      dst[c] += 700;
      io[c] += 700;
    }
    ASSERT_EQ(ovksIIR64f_32s_PSfs(src.data(), dst.data(), len - 700, C, a.data(), sf), StatusOk);
    ASSERT_EQ(ovksIIR64f_32s_IPSfs(io.data(), len - 700, C, b.data(), sf), StatusOk);
    for (int c = 0; c < C; ++c) {
      EXPECT_EQ(y[c], want[c]) << df1 << " " << c;
      EXPECT_EQ(xi[c], want[c]) << df1 << " " << c;
    }
  }
}

// ---- The integer output rule on every path ------------------------------------------

// Pass-through filters b0 = g (AR order 1 or one biquad section), lengths
// on the one-sample path (3) and the block path (40).
template <class K>
std::vector<typename K::D> passThrough(bool bq, double g, const std::vector<typename K::D>& x, int sf) {
  using T = typename K::T;
  const std::vector<T> ar = {make<T>(g, 0), make<T>(0, 0), make<T>(1, 0), make<T>(0, 0)};
  const std::vector<T> sec = {make<T>(g, 0), make<T>(0, 0), make<T>(0, 0), make<T>(1, 0), make<T>(0, 0), make<T>(0, 0)};
  Filt f = make<K>(bq, bq ? sec : ar, 1, nullptr, 0);
  std::vector<typename K::D> y(x.size());
  EXPECT_EQ(K::filt(x.data(), y.data(), int(x.size()), f.st, sf), StatusOk);
  return y;
}

template <class K>
void checkRule() {
  using D = typename K::D;
  const auto [lo, hi] = bounds<D>();
  for (bool bq : {false, true})
    for (size_t len : {3, 40}) {
      SCOPED_TRACE(testing::Message() << (bq ? "biquad" : "AR") << " len " << len);
      std::vector<D> x(len);
      for (size_t i = 0; i < len; ++i) x[i] = make<D>(LD(int(i % 7) - 3) * 100, LD(i % 5) * 10);
      // Scale factors past 127 are exact powers too: 2^100 x 2^-100 = x.
      if (!std::is_same_v<typename K::T, float> && !std::is_same_v<typename K::T, Complex32f>) {
        const auto y = passThrough<K>(bq, std::ldexp(1.0, 100), x, 100);
        for (size_t i = 0; i < len; ++i) EXPECT_EQ(wide(y[i]), wide(x[i])) << i;
        const auto z = passThrough<K>(bq, std::ldexp(1.0, -300), x, -300);
        for (size_t i = 0; i < len; ++i) EXPECT_EQ(wide(z[i]), wide(x[i])) << i;
      }
      for (int sf : {128, 200, 5000}) {
        const auto y = passThrough<K>(bq, 1.0, x, sf);
        for (size_t i = 0; i < len; ++i) EXPECT_EQ(wide(y[i]), CL(0, 0)) << sf << " " << i;
      }
      for (int sf : {-128, -200, -5000}) {
        const auto y = passThrough<K>(bq, 1.0, x, sf);
        for (size_t i = 0; i < len; ++i) {
          const CL v = wide(x[i]);
          const LD re = v.real() > 0 ? hi : v.real() < 0 ? lo : 0, im = v.imag() > 0 ? hi : v.imag() < 0 ? lo : 0;
          EXPECT_EQ(wide(y[i]), kIsComplex<D> ? CL(re, im) : CL(re, 0)) << sf << " " << i;
        }
      }
      // A NaN output stores 0 everywhere.
      const auto n = passThrough<K>(bq, std::nan(""), x, 0);
      for (size_t i = 0; i < len; ++i) EXPECT_EQ(wide(n[i]), CL(0, 0)) << i;
    }
}

TEST(IirIntegerRule, OneRuleOnEveryPath) {
  checkRule<K64f32s>();
  checkRule<K64f16s>();
  checkRule<K64fc32sc>();
  checkRule<K64fc16sc>();
  checkRule<K32f16s>();
  checkRule<K32fc16sc>();
}

// Saturation comes before rounding: 2147483647.6 stores 2147483647.
TEST(IirIntegerRule, LimitBeforeRounding) {
  const double g = 2147483647.6 / 1073741824.0;
  const std::vector<int32_t> x = {1 << 30, -(1 << 30), 1 << 30};
  for (bool bq : {false, true}) {
    const auto y = passThrough<K64f32s>(bq, g, x, 0);
    EXPECT_EQ(y, (std::vector<int32_t>{INT32_MAX, INT32_MIN, INT32_MAX}));
  }
  const std::vector<int16_t> h = {16384, -16384};
  const auto y = passThrough<K64f16s>(false, 32767.5 / 16384, h, 0);
  EXPECT_EQ(y, (std::vector<int16_t>{32767, -32768}));
}

}  // namespace
