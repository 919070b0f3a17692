// Norms and norms of differences: bit-exact against scalar models of the
// documented lane layouts at every alignment, close to long-double sums, the
// documented small cases, and argument errors with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/guarded.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Floating-point sums depend on the order of the additions, so the models rebuild in scalar code
// which accumulator takes which element and how the accumulators are folded. modelStreaming, with
// lanes from streamingLanes, covers layouts that change with the source address, modelWide long
// float L2 runs, and modelComplex groups of complex values. Placed puts inputs at chosen offsets,
// and its address is handed to the model. mx returns its second argument when either one is NaN,
// so swapping its arguments can change results.
template <class T>
T mx(T m, T v) {
  return m > v ? m : v;
}

// Lane of element i in the streaming layout: returns lane index 0..2w-1
// (w and up is accumulator B) for a source at byte address `addr`.
template <class T>
std::vector<int> streamingLanes(std::uintptr_t addr, int64_t n) {
  const int w = 16 / sizeof(T);
  std::vector<int> lane(n);
  int64_t p = 0;
  // Counts the elements ahead of the first 16-byte boundary. An address 4 past a boundary gives p
  // = 3, but with n = 3 the input is no longer than that and p stays 0. An address that is not a
  // multiple of the element size cannot reach a boundary in whole elements, so it has no prologue.
  if (w == 4 && addr % 4 == 0 && addr % 16 != 0 && n > int64_t((16 - addr % 16) / 4)) p = (16 - addr % 16) / 4;
  if (w == 2 && addr % 16 == 8) p = 1;
  // The prologue goes pairwise into lanes 0 and 1, with an odd last element in lane 0: p = 3 gives
  // 0, 1, 0.
  for (int64_t i = 0; i < p; ++i) lane[i] = (w == 4) ? int((i < (p & ~1)) ? (i & 1) : 0) : 0;
  const int64_t body = (n - p) / (2 * w) * (2 * w);
  for (int64_t i = 0; i < body; ++i) lane[p + i] = int(i % (2 * w));
  int64_t t = p + body;
  // Fewer than 2w elements remain, so each step size is used at most once and restarts at lane 0;
  // seven floats land in lanes 0, 1, 2, 3, 0, 1, 0.
  for (int s = w; s >= 1; s /= 2)
    if (n - t >= s)
      for (int j = 0; j < s; ++j) lane[t++] = j;
  return lane;
}

template <class T, class Term>
T modelStreaming(std::uintptr_t addr, int64_t n, bool isMax, Term term) {
  const int w = 16 / sizeof(T);
  auto lane = streamingLanes<T>(addr, n);
  T acc[8] = {};
  for (int64_t i = 0; i < n; ++i) acc[lane[i]] = isMax ? mx(acc[lane[i]], term(i)) : acc[lane[i]] + term(i);
  auto c = [&](T a, T b) { return isMax ? mx(a, b) : a + b; };
  T C[4];
  for (int j = 0; j < w; ++j) C[j] = c(acc[j], acc[w + j]);
  // Odd lanes and even lanes are folded separately and joined last; regrouping these additions
  // could change the last bit and fail the equality checks.
  if (w == 4) return c(c(C[1], C[3]), c(C[0], C[2]));
  return c(C[0], C[1]);
}

template <class T>
std::vector<T> randomVec(std::mt19937& g, size_t n, T lo = -4, T hi = 4) {
  std::uniform_real_distribution<T> d(lo, hi);
  std::vector<T> v(n);
  for (auto& x : v) x = d(g);
  return v;
}

// Float storage placed at a chosen byte offset within a 32-byte-aligned block.
template <class T>
struct Placed {
  std::vector<unsigned char> raw;
  T* p;
  Placed(const std::vector<T>& v, size_t off) : raw(v.size() * sizeof(T) + 64) {
    auto base = reinterpret_cast<std::uintptr_t>(raw.data());
    // p points into raw, so it is valid as long as this object lives, and a copied Placed would
    // still point at the original's block.
    p = reinterpret_cast<T*>(raw.data() + ((32 - base % 32) % 32) + off);
    std::memcpy(p, v.data(), v.size() * sizeof(T));
  }
};

TEST(StatsNorm, RealStreamingMatchesModel) {
  std::mt19937 g(5);
  for (int n = 1; n <= 300; n += (n < 40 ? 1 : 7)) {
    auto vf = randomVec<float>(g, n);
    auto wf = randomVec<float>(g, n);
    auto vd = randomVec<double>(g, n);
    auto wd = randomVec<double>(g, n);
    // The multiples of 4 cover the four float positions within 16 bytes; 2 makes the address
    // unaligned for float, so the model drops the prologue.
    for (size_t off : {0, 4, 8, 12, 16, 20, 2}) {
      // The second source gets its own offset while the model takes the address of a alone, so the
      // layout must follow the first source.
      Placed<float> a(vf, off), b(wf, off % 8);
      const auto addr = reinterpret_cast<std::uintptr_t>(a.p);
      float r = -1;
      auto absT = [&](int64_t i) { return std::fabs(vf[i]); };
      auto dT = [&](int64_t i) { return std::fabs(vf[i] - wf[i]); };
      auto d2T = [&](int64_t i) { float d = vf[i] - wf[i]; return d * d; };
      ASSERT_EQ(ovksNorm_Inf_32f(a.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<float>(addr, n, true, absT)) << n << " " << off;
      ASSERT_EQ(ovksNorm_L1_32f(a.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<float>(addr, n, false, absT)) << n << " " << off;
      ASSERT_EQ(ovksNormDiff_Inf_32f(a.p, b.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<float>(addr, n, true, dT));
      ASSERT_EQ(ovksNormDiff_L1_32f(a.p, b.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<float>(addr, n, false, dT));
      ASSERT_EQ(ovksNormDiff_L2_32f(a.p, b.p, n, &r), 0);
      EXPECT_EQ(r, std::sqrt(modelStreaming<float>(addr, n, false, d2T)));
      long double ref = 0;
      for (int i = 0; i < n; ++i) ref += (long double)vf[i] * vf[i];
      ASSERT_EQ(ovksNorm_L2_32f(a.p, n, &r), 0);
      // 6e-8 is about 2^-24, the relative rounding error of one float operation, and the factor
      // grows with the number of additions in a lane.
      EXPECT_NEAR(r, std::sqrt(ref), std::sqrt(ref) * (n / 4 + 2) * 6e-8);
      // Below 64 elements the result must match the streaming layout exactly; from there on this
      // test holds it to the tolerance alone.
      if (n < 64) {
        auto sq = [&](int64_t i) { return vf[i] * vf[i]; };
        EXPECT_EQ(r, float(std::sqrt(double(modelStreaming<float>(addr, n, false, sq)))));
      }
    }
    for (size_t off : {0, 8, 16, 24, 4}) {
      Placed<double> a(vd, off), b(wd, off % 16);
      const auto addr = reinterpret_cast<std::uintptr_t>(a.p);
      double r = -1;
      auto absT = [&](int64_t i) { return std::fabs(vd[i]); };
      auto dT = [&](int64_t i) { return std::fabs(vd[i] - wd[i]); };
      auto d2T = [&](int64_t i) { double d = vd[i] - wd[i]; return d * d; };
      ASSERT_EQ(ovksNorm_Inf_64f(a.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<double>(addr, n, true, absT));
      ASSERT_EQ(ovksNorm_L1_64f(a.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<double>(addr, n, false, absT));
      ASSERT_EQ(ovksNormDiff_Inf_64f(a.p, b.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<double>(addr, n, true, dT));
      ASSERT_EQ(ovksNormDiff_L1_64f(a.p, b.p, n, &r), 0);
      EXPECT_EQ(r, modelStreaming<double>(addr, n, false, dT));
      ASSERT_EQ(ovksNormDiff_L2_64f(a.p, b.p, n, &r), 0);
      EXPECT_EQ(r, std::sqrt(modelStreaming<double>(addr, n, false, d2T)));
    }
  }
}

// Wide layouts: float bulk of 128 fused lanes, double remainder blocks.
double modelWide(const float* x, int64_t n) {
  // The input splits in three: n = 300 gives 256 elements for the float bulk, one block of 32, and
  // 12 for the last stage.
  int64_t m = n / 128 * 128;
  double total = 0;
  if (m) {
    std::vector<float> q(128, 0.f);
    // fma rounds once for each step, unlike the remainder below, which rounds the float square and
    // then adds it in double.
    for (int64_t i = 0; i < m; ++i) q[i % 128] = std::fma(x[i], x[i], q[i % 128]);
    float c[16];
    for (int j = 0; j < 16; ++j) {
      float s[8];
      // Lanes 16 apart are summed as a balanced tree in float, turning 128 lanes into 16; widening
      // to double starts after that.
      for (int k = 0; k < 8; ++k) s[k] = q[16 * k + j];
      c[j] = ((s[0] + s[1]) + (s[2] + s[3])) + ((s[4] + s[5]) + (s[6] + s[7]));
    }
    double e[8], f[4];
    for (int j = 0; j < 8; ++j) e[j] = double(c[j]) + double(c[j + 8]);
    for (int j = 0; j < 4; ++j) f[j] = e[j] + e[j + 4];
    total = (f[0] + f[2]) + (f[1] + f[3]);
  }
  auto red = [](const double* g) {
    double h[4];
    for (int j = 0; j < 4; ++j) h[j] = g[j] + g[j + 4];
    return (h[0] + h[2]) + (h[1] + h[3]);
  };
  int64_t i = m, blocks = (n - m) / 32;
  if (blocks) {
    double D[4][8] = {};
    for (int64_t b = 0; b < blocks; ++b)
      for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 8; ++j, ++i) D[k][j] += double(x[i] * x[i]);
    double gg[8];
    for (int j = 0; j < 8; ++j) gg[j] = (D[0][j] + D[1][j]) + (D[2][j] + D[3][j]);
    total += red(gg);
  }
  if (n - i >= 8) {
    double gg[8] = {};
    // Takes the whole rest when 8 to 31 elements remain, going round the 8 lanes, so the scalar
    // loop below has work just when fewer than 8 were left.
    for (int j = 0; i < n; ++i, j = (j + 1) % 8) gg[j] += double(x[i] * x[i]);
    total += red(gg);
  }
  for (; i < n; ++i) total = total + double(x[i] * x[i]);
  return total;
}

TEST(StatsNorm, WideL2MatchesModel) {
  std::mt19937 g(7);
  for (int n : {64, 65, 100, 127, 128, 129, 160, 191, 192, 200, 255, 256, 300, 1000, 4099}) {
    auto v = randomVec<float>(g, 2 * n);
    float r;
    ASSERT_EQ(ovksNorm_L2_32f_L(v.data(), n, &r), 0);
    EXPECT_EQ(r, float(std::sqrt(modelWide(v.data(), n)))) << n;
    double rd;
    ASSERT_EQ(ovksNorm_L2_32fc64f(reinterpret_cast<const Complex32f*>(v.data()), n, &rd), 0);
    // From 192 complex values on, the function is expected to treat them as 2 * n plain floats;
    // shorter inputs are matched against modelComplex in ComplexGroupsMatchModel.
    if (n >= 192) { EXPECT_EQ(rd, std::sqrt(modelWide(v.data(), 2 * n))) << n; }
    long double ref = 0;
    for (int i = 0; i < 2 * n; ++i) ref += (long double)v[i] * v[i];
    EXPECT_NEAR(rd, std::sqrt(ref), 1e-6 * std::sqrt(ref));
    auto vd = randomVec<double>(g, 2 * n);
    ASSERT_EQ(ovksNorm_L2_64f(vd.data(), n, &rd), 0);
    ref = 0;
    for (int i = 0; i < n; ++i) ref += (long double)vd[i] * vd[i];
    EXPECT_NEAR(rd, std::sqrt(ref), 4e-15 * std::sqrt(ref));
    ASSERT_EQ(ovksNorm_L2_64fc64f(reinterpret_cast<const Complex64f*>(vd.data()), n, &rd), 0);
    ref = 0;
    for (int i = 0; i < 2 * n; ++i) ref += (long double)vd[i] * vd[i];
    EXPECT_NEAR(rd, std::sqrt(ref), 4e-15 * std::sqrt(ref));
  }
}

// Complex group model: squared moduli of each group in a permuted lane order.
template <class T>
double modelComplex(const T* a, const T* b, int64_t n, int kind) {
  // Complex values per group: 8 for float, 4 for double. kind selects the norm: 0 is the largest
  // modulus, 1 the sum of moduli, 2 the root of the sum of squares.
  const int gsz = 32 / sizeof(T);
  // The permutation decides which elements are folded together later, so it affects rounding
  // although it leaves the exact sum alone.
  const int permF[8] = {0, 1, 4, 5, 2, 3, 6, 7}, permD[4] = {0, 2, 1, 3};
  T u[8] = {}, v[8] = {};
  // Past the end it yields 0, so a partial last group runs as a full one; n = 9 in float ends with
  // one input element and seven zeros.
  auto comp = [&](int64_t k) -> T { return k < 2 * n ? T(a[k] - (b ? b[k] : T(0))) : T(0); };
  for (int64_t e = 0; e < n; e += gsz)
    for (int l = 0; l < gsz; ++l) {
      if (kind == 2) {
        T x = comp(2 * e + l), y = comp(2 * e + gsz + l);
        u[l] = std::fma(x, x, u[l]);
        v[l] = std::fma(y, y, v[l]);
      } else {
        int z = gsz == 8 ? permF[l] : permD[l];
        T re = comp(2 * (e + z)), im = comp(2 * (e + z) + 1);
        T rr = re * re, ii = im * im, q = rr + ii;
        // The sum needs a root for each element, while the maximum compares squared moduli and
        // takes one root at the end.
        u[l] = kind == 1 ? T(u[l] + std::sqrt(q)) : mx(u[l], q);
      }
    }
  if (gsz == 8) {
    if (kind == 0) {
      T m[4];
      for (int j = 0; j < 4; ++j) m[j] = mx(u[j], u[j + 4]);
      return std::sqrt(mx(mx(m[0], m[2]), mx(m[1], m[3])));
    }
    double e[4];
    // Float lanes are widened to double at this fold; for kind 2, u and v are first added in
    // float, and that rounding is part of the expected result.
    for (int j = 0; j < 4; ++j)
      e[j] = kind == 2 ? double(T(v[j] + u[j])) + double(T(v[j + 4] + u[j + 4])) : double(u[j]) + double(u[j + 4]);
    double s = (e[0] + e[2]) + (e[1] + e[3]);
    return kind == 2 ? std::sqrt(s) : s;
  }
  if (kind == 0) return std::sqrt(mx(mx(u[0], u[2]), mx(u[1], u[3])));
  if (kind == 1) return (u[0] + u[2]) + (u[1] + u[3]);
  T w[4];
  for (int j = 0; j < 4; ++j) w[j] = u[j] + v[j];
  return std::sqrt((w[0] + w[2]) + (w[1] + w[3]));
}

TEST(StatsNorm, ComplexGroupsMatchModel) {
  std::mt19937 g(9);
  for (int n = 1; n <= 300; n += (n < 40 ? 1 : 11)) {
    auto af = randomVec<float>(g, 2 * n), bf = randomVec<float>(g, 2 * n);
    auto ad = randomVec<double>(g, 2 * n), bd = randomVec<double>(g, 2 * n);
    auto* cf = reinterpret_cast<const Complex32f*>(af.data());
    auto* df = reinterpret_cast<const Complex32f*>(bf.data());
    auto* cd = reinterpret_cast<const Complex64f*>(ad.data());
    auto* dd = reinterpret_cast<const Complex64f*>(bd.data());
    float rf;
    double r;
    ASSERT_EQ(ovksNorm_Inf_32fc32f(cf, n, &rf), 0);
    EXPECT_EQ(rf, float(modelComplex<float>(af.data(), nullptr, n, 0)));
    ASSERT_EQ(ovksNorm_L1_32fc64f(cf, n, &r), 0);
    EXPECT_EQ(r, modelComplex<float>(af.data(), nullptr, n, 1));
    ASSERT_EQ(ovksNorm_L2_32fc64f(cf, n, &r), 0);
    // WideL2MatchesModel takes over at 192; the difference form below is compared with this model
    // without such a limit.
    if (n < 192) { EXPECT_EQ(r, modelComplex<float>(af.data(), nullptr, n, 2)) << n; }
    ASSERT_EQ(ovksNorm_Inf_64fc64f(cd, n, &r), 0);
    EXPECT_EQ(r, modelComplex<double>(ad.data(), nullptr, n, 0));
    ASSERT_EQ(ovksNorm_L1_64fc64f(cd, n, &r), 0);
    EXPECT_EQ(r, modelComplex<double>(ad.data(), nullptr, n, 1));
    long double ref = 0;
    for (int i = 0; i < n; ++i) ref += std::sqrt((long double)ad[2 * i] * ad[2 * i] + (long double)ad[2 * i + 1] * ad[2 * i + 1]);
    EXPECT_NEAR(r, ref, 1e-14 * ref);

    ASSERT_EQ(ovksNormDiff_Inf_32fc32f(cf, df, n, &rf), 0);
    EXPECT_EQ(rf, float(modelComplex<float>(af.data(), bf.data(), n, 0)));
    ASSERT_EQ(ovksNormDiff_L1_32fc64f(cf, df, n, &r), 0);
    EXPECT_EQ(r, modelComplex<float>(af.data(), bf.data(), n, 1));
    ASSERT_EQ(ovksNormDiff_L2_32fc64f(cf, df, n, &r), 0);
    EXPECT_EQ(r, modelComplex<float>(af.data(), bf.data(), n, 2));
    ASSERT_EQ(ovksNormDiff_Inf_64fc64f(cd, dd, n, &r), 0);
    EXPECT_EQ(r, modelComplex<double>(ad.data(), bd.data(), n, 0));
    ASSERT_EQ(ovksNormDiff_L1_64fc64f(cd, dd, n, &r), 0);
    EXPECT_EQ(r, modelComplex<double>(ad.data(), bd.data(), n, 1));
    ASSERT_EQ(ovksNormDiff_L2_64fc64f(cd, dd, n, &r), 0);
    EXPECT_EQ(r, modelComplex<double>(ad.data(), bd.data(), n, 2));
  }
}

TEST(StatsNorm, DocumentedCases) {
  float r;
  double rd;
  const float a[3] = {-7, 3, -2};
  EXPECT_EQ(ovksNorm_Inf_32f(a, 3, &r), 0);
  EXPECT_EQ(r, 7.f);
  // In the model the NaN enters lane 0, and folding it with the empty lane 4 through mx gives 0,
  // so a lone NaN has norm +0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(ovksNorm_Inf_32f(&nan, 1, &r), 0);
  EXPECT_EQ(r, 0.f);
  EXPECT_FALSE(std::signbit(r));
  const float zero = 0;
  EXPECT_EQ(ovksNormDiff_Inf_32f(&nan, &zero, 1, &r), 0);
  EXPECT_EQ(r, 0.f);
  const Complex32f z34{3, 4}, z0{0, 0}, z11{1, 1};
  EXPECT_EQ(ovksNorm_L1_32fc64f(&z34, 1, &rd), 0);
  EXPECT_EQ(rd, 5.0);
  EXPECT_EQ(ovksNormDiff_Inf_32fc32f(&z34, &z0, 1, &r), 0);
  EXPECT_EQ(r, 5.f);
  EXPECT_EQ(ovksNormDiff_L2_32fc64f(&z11, &z0, 1, &rd), 0);
  EXPECT_EQ(rd, std::sqrt(2.0));
  const float p[3] = {1, 2, 3}, q[3] = {3, 2, 1};
  EXPECT_EQ(ovksNormDiff_L1_32f(p, q, 3, &r), 0);
  EXPECT_EQ(r, 4.f);
  const double t3 = 3, m1 = -1;
  EXPECT_EQ(ovksNormDiff_L2_64f(&t3, &m1, 1, &rd), 0);
  EXPECT_EQ(rd, 4.0);
  std::vector<float> ones(64, 1.f);
  EXPECT_EQ(ovksNorm_L2_32f_L(ones.data(), 63, &r), 0);
  EXPECT_EQ(r, float(std::sqrt(63.0)));
  EXPECT_EQ(ovksNorm_L2_32f_L(ones.data(), 64, &r), 0);
  EXPECT_EQ(r, 8.f);
  // The square, 9e40, is past the largest float (about 3.4e38), so the result is infinity although
  // 3e20 itself fits.
  const float big = 3e20f;
  EXPECT_EQ(ovksNorm_L2_32f(&big, 1, &r), 0);
  EXPECT_EQ(r, std::numeric_limits<float>::infinity());
}

TEST(StatsNorm, ArgumentErrorsWriteNothing) {
  Guarded<double> out(1);
  out.fill(-5);
  out.snapshot();
  const float f[2] = {1, 2};
  const double d[2] = {1, 2};
  float* fr = reinterpret_cast<float*>(out.data());
  const auto* cf = reinterpret_cast<const Complex32f*>(f);
  const auto* cd = reinterpret_cast<const Complex64f*>(d);
  // With both a null pointer and a bad length the null pointer is reported; the L2 difference call
  // below shows the same for a null second source.
  EXPECT_EQ(ovksNorm_Inf_32f(nullptr, 0, fr), StatusNullPointer);
  EXPECT_EQ(ovksNorm_Inf_32f(f, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksNorm_Inf_32f(f, 0, fr), StatusBadSize);
  EXPECT_EQ(ovksNorm_L1_64f(d, -1, out.data()), StatusBadSize);
  EXPECT_EQ(ovksNorm_L2_64f(d, -3, out.data()), StatusBadSize);
  EXPECT_EQ(ovksNorm_L2_64f_L(nullptr, -3, out.data()), StatusNullPointer);
  EXPECT_EQ(ovksNorm_L2_32f_L(f, 0, fr), StatusBadSize);
  EXPECT_EQ(ovksNorm_L2_32fc64f_L(cf, 0, out.data()), StatusBadSize);
  EXPECT_EQ(ovksNorm_L2_64fc64f(cd, 0, out.data()), StatusBadSize);
  EXPECT_EQ(ovksNorm_Inf_32fc32f(cf, 0, fr), StatusBadSize);
  EXPECT_EQ(ovksNorm_L1_64fc64f(nullptr, 1, out.data()), StatusNullPointer);
  EXPECT_EQ(ovksNormDiff_L2_32f(f, nullptr, 0, fr), StatusNullPointer);
  EXPECT_EQ(ovksNormDiff_L2_32f(f, f, 0, fr), StatusBadSize);
  EXPECT_EQ(ovksNormDiff_Inf_64f(d, d, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksNormDiff_L1_32fc64f(cf, cf, -2, out.data()), StatusBadSize);
  EXPECT_EQ(ovksNormDiff_L2_64fc64f(nullptr, cd, 1, out.data()), StatusNullPointer);
  EXPECT_TRUE(out.unchanged());
}

}  // namespace
