// Multi-rate FIR: every kind against a long-double polyphase sum over the
// factor pairs, phases and methods; calls split through the delay lines and
// in-place calls against one call; inputs ending at an unreadable page; the
// 16-bit forms against the float filter; sizes and the error statuses with
// nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;
using LC = std::complex<long double>;

// One filter kind as a table of function pointers, so that the templates below run the same checks
// on all of them. T is the sample type and H the tap type; they differ only for real taps on
// complex data.
template <class T, class H>
struct Kind {
  using Data = T;
  using Tap = H;
  const char* name;
  // Arguments in order: taps, tap count, up factor U, up phase, down factor D, down phase, spec
  // memory. The phases must lie in 0..U-1 and 0..D-1.
  StatusCode (*init)(const H*, int, int, int, int, int, uint8_t*);
  // Arguments in order: source, destination, iterations, spec, delay line in, delay line out, work
  // buffer. The count is in iterations, not samples: each one reads D samples and writes U.
  StatusCode (*filter)(const T*, T*, int, const uint8_t*, const T*, T*, uint8_t*);
  StatusCode (*size)(int, int, int, int*, int*);
  // Half the spacing of the type's values just above 1, the largest relative error of one rounded
  // operation. The error bounds are multiples of it.
  long double eps;
};

// These adapters fix the data type argument so that the four queries fit the size pointer in Kind.
// The mixed kind has a query of its own with that signature already.
StatusCode size32f(int t, int u, int d, int* s, int* b) { return ovksFIRMRGetSize(t, u, d, Type32f, s, b); }
StatusCode size64f(int t, int u, int d, int* s, int* b) { return ovksFIRMRGetSize(t, u, d, Type64f, s, b); }
StatusCode size32fc(int t, int u, int d, int* s, int* b) { return ovksFIRMRGetSize(t, u, d, Type32fc, s, b); }
StatusCode size64fc(int t, int u, int d, int* s, int* b) { return ovksFIRMRGetSize(t, u, d, Type64fc, s, b); }

const Kind<float, float> k32f{"32f", ovksFIRMRInit_32f, ovksFIRMR_32f, size32f, 0x1p-24L};
const Kind<double, double> k64f{"64f", ovksFIRMRInit_64f, ovksFIRMR_64f, size64f, 0x1p-53L};
const Kind<Complex32f, Complex32f> k32fc{"32fc", ovksFIRMRInit_32fc, ovksFIRMR_32fc, size32fc, 0x1p-24L};
const Kind<Complex64f, Complex64f> k64fc{"64fc", ovksFIRMRInit_64fc, ovksFIRMR_64fc, size64fc, 0x1p-53L};
const Kind<Complex32f, float> kMixed{"32f_32fc", ovksFIRMRInit32f_32fc, ovksFIRMR32f_32fc,
                                     ovksFIRMRGetSize32f_32fc, 0x1p-24L};

// Whatever is not a floating-point type counts as complex and must have re and im members, so an
// integer sample type cannot go through toL.
template <class T> constexpr bool kCplx = !std::is_floating_point_v<T>;
template <class T> LC toL(const T& v) {
  if constexpr (kCplx<T>) return LC(v.re, v.im);
  else return LC(v, 0);
}
template <class T> std::vector<T> randomData(size_t n, uint64_t seed) { return ovktest::uniformSigned<T>(n, seed); }
// Compares bytes, so it tells 0.0 from -0.0 and lets NaNs of equal bits match, unlike ==.
template <class T> bool sameBits(const T* a, const T* b, size_t n) { return std::memcmp(a, b, n * sizeof(T)) == 0; }

// The tap count divided by U, rounded up, because one output meets only every U-th tap. 13 taps
// with U 5 need 3 past samples.
int dlyLenOf(int L, int U) { return (L + U - 1) / U; }
// Rounds towards minus infinity, where plain division rounds towards zero: -7 over 3 gives -((7 +
// 2) / 3) = -3, not -2. The sample range in reference() needs this for positions before the input.
// b must be positive.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// y[j] = sum over s of h[j D + dn - s U - up] x[s], s < 0 from the delay
// line; scale[j] = the same sum of |h x|.
template <class T, class H>
void reference(const std::vector<H>& h, int U, int D, int up, int dn, const std::vector<T>& dly,
               const std::vector<T>& x, int n, std::vector<LC>* y, std::vector<long double>* scale) {
  const int64_t L = h.size(), P = dly.size();
  y->assign(int64_t(U) * n, 0);
  scale->assign(int64_t(U) * n, 0);
  for (int64_t j = 0; j < int64_t(U) * n; ++j) {
    // The output's place on the time line at U times the input rate, on which input sample s sits
    // at s * U + up.
    const int64_t pos = j * D + dn;
    // The lower end is rounded down and can take in one sample too many, which the range test on k
    // drops. With L 5, U 3, both phases 0 and j 0, s runs from -2 to 0; s = -2 gives k = 6 and is
    // skipped, s = -1 and 0 use taps 3 and 0.
    for (int64_t s = floorDiv(pos - up - L + 1, U); s <= floorDiv(pos - up, U); ++s) {
      const int64_t k = pos - s * U - up;
      if (k < 0 || k >= L) continue;
      // Proves the delay line long enough: no tap in use may reach further back than its P
      // samples. The last entry, dly[P - 1], is the sample just before x[0].
      EXPECT_GE(s, -P);
      const LC v = s < 0 ? toL(dly[P + s]) : toL(x[s]);
      (*y)[j] += toL(h[k]) * v;
      (*scale)[j] += std::abs(toL(h[k])) * std::abs(v);
    }
  }
}

// A spec in caller memory at an offset from 64 bytes, and a work buffer full
// of NaN bytes so that any read of unprepared scratch shows in the outputs.
template <class K>
struct Built {
  std::vector<uint8_t> spec, buf;
  uint8_t* p = nullptr;
  int P;
  // Asks for the sizes, allocates just those, then runs the Init. The object must not be copied
  // afterwards: p points into its own vector, and the spec itself holds an address, as
  // DamagedMethod shows.
  Built(const K& k, const std::vector<typename K::Tap>& h, int U, int up, int D, int dn, size_t offset = 5) {
    int ss = 0, bs = 0;
    EXPECT_EQ(k.size(int(h.size()), U, D, &ss, &bs), StatusOk);
    spec.assign(ss + offset, 0xA5);
    buf.assign(bs, 0xFF);
    // The odd offset leaves p unaligned, so the Init has to find its aligned start within the
    // number of bytes that the size query gave.
    p = spec.data() + offset;
    EXPECT_EQ(k.init(h.data(), int(h.size()), U, up, D, dn, p), StatusOk);
    // With both factors 1 this is L, one entry more than the L - 1 past samples the sum can reach;
    // checkCase deals with the spare element 0.
    P = U == 1 && D == 1 ? int(h.size()) : dlyLenOf(int(h.size()), U);
  }
};

template <class K>
void checkOutputs(const K& k, const typename K::Data* got, const std::vector<LC>& y,
                  const std::vector<long double>& sc, int P) {
  for (size_t i = 0; i < y.size(); ++i) {
    const long double err = std::abs(toL(got[i]) - y[i]);
    // The bound grows with the number of products per output, about P, and with the sum of their
    // magnitudes, so an output that is small through cancellation is not held to an impossible
    // limit. The tiny constant keeps the bound above zero when that sum is zero.
    ASSERT_LE(err, 4.0L * (P + 3) * k.eps * sc[i] + 1e-300L) << "output " << i;
  }
}

// One case: an out-of-place call from guarded arrays that end at an
// unreadable page, against the reference; the new delay line exactly.
template <class K>
void checkCase(const K& k, int L, int U, int up, int D, int dn, int n) {
  using T = typename K::Data;
  SCOPED_TRACE(testing::Message() << k.name << " L " << L << " U " << U << " up " << up << " D " << D << " dn "
                                  << dn << " n " << n);
  // The seeds depend only on the sizes, so a failing case can be run again from the numbers in the
  // trace.
  const auto h = randomData<typename K::Tap>(L, 3 + L);
  Built<K> b(k, h, U, up, D, dn);
  const int P = dlyLenOf(L, U);
  const auto dly = randomData<T>(P, 17 + P);
  const auto x = randomData<T>(size_t(D) * n, 29 + n);
  std::vector<LC> y;
  std::vector<long double> sc;
  reference(h, U, D, up, dn, dly, x, n, &y, &sc);
  Guarded<T> src(size_t(D) * n), dst(size_t(U) * n), dIn(b.P), dOut(b.P);
  src.assign(x);
  dIn.assign(dly);
  ASSERT_EQ(k.filter(src.data(), dst.data(), n, b.p, dIn.data(), dOut.data(), b.buf.data()), StatusOk);
  checkOutputs(k, dst.data(), y, sc, P);
  // The new delay line must be the last P samples of old delay line plus input. This also covers
  // inputs shorter than P: with P 3 and one new sample, two old samples stay and move down one
  // place.
  std::vector<T> seq = dly;
  seq.insert(seq.end(), x.begin(), x.end());
  // With both factors 1 element 0 of the delay line is not used and is
  // written equal to element 1.
  const bool single = U == 1 && D == 1;
  for (int i = single ? 1 : 0; i < P; ++i)
    ASSERT_TRUE(sameBits(&dOut[i], &seq[seq.size() - P + i], 1)) << "delay " << i;
  // With one tap P is 1 and there is no element 1 to compare with.
  if (single && P > 1) {
    EXPECT_TRUE(sameBits(&dOut[0], &dOut[1], 1));
  }
  EXPECT_TRUE(dst.canariesIntact() && dOut.canariesIntact());
}

template <class K>
void sweep(const K& k) {
  for (int U = 1; U <= 7; ++U)
    for (int D = 1; D <= 7; ++D)
      for (int L : {1, 2, 3, 4, 5, 8, 9, 13, 40, 64}) {
        // Only these tap counts go through every pair of phases; the rest use phase 0 to bound the
        // run time. At U 7 and D 7 that means 49 pairs times 3 lengths, 147 cases, against 3.
        const bool allPhases = L == 1 || L == 5 || L == 13 || L == 64;
        for (int up = 0; up < (allPhases ? U : 1); ++up)
          for (int dn = 0; dn < (allPhases ? D : 1); ++dn)
            for (int n : {1, 6, 61}) checkCase(k, L, U, up, D, dn, n);
      }
}

TEST(FirMr, Reference32f) { sweep(k32f); }
TEST(FirMr, Reference64f) { sweep(k64f); }
TEST(FirMr, Reference32fc) { sweep(k32fc); }
TEST(FirMr, Reference64fc) { sweep(k64fc); }
TEST(FirMr, ReferenceRealTapsComplexData) { sweep(kMixed); }

// Method boundaries and the mixed kind's special cases: U 1 with strides 2 to
// 16, interpolation by 2 at both phases; long inputs across the first block.
TEST(FirMr, MethodsAndMixedPaths) {
  // The down phase differs per kind: the last one, the middle one and 0, so that each stride is
  // met at several starting points without a full phase sweep.
  for (int D = 2; D <= 16; ++D)
    for (int L : {4, 12, 16, 20, 33}) {
      checkCase(kMixed, L, 1, 0, D, D - 1, 300);
      checkCase(k32f, L, 1, 0, D, D / 2, 300);
      checkCase(k64f, L, 1, 0, D, 0, 300);
    }
  for (int up : {0, 1})
    for (int L : {1, 2, 3, 7, 8, 31, 64}) {
      checkCase(kMixed, L, 2, up, 1, 0, 500);
      checkCase(k32fc, L, 2, up, 1, 0, 500);
    }
  // 9 taps, U 2, D 7: ratio exactly 0.3, direct for 32f and indexed for 64f.
  checkCase(k32f, 9, 2, 1, 7, 3, 400);
  checkCase(k64f, 9, 2, 1, 7, 3, 400);
  // Iteration counts on both sides of 4 and 16, at 8 and just above, and one past 4096, to reach
  // the remainders that loops working in groups leave over.
  for (int n : {1, 2, 3, 4, 5, 8, 9, 15, 16, 17, 40, 1000, 4097})
    for (auto [U, D] : {std::pair{1, 2}, {2, 1}, {3, 2}, {1, 7}, {5, 3}}) {
      checkCase(k32f, 64, U, U - 1, D, 0, n);
      checkCase(k64fc, 10, U, 0, D, D - 1, n);
      checkCase(kMixed, 7, U, 0, D, 0, n);
    }
}

// One call against the same input split into blocks with the delay line passed
// on, and against the in-place call.
template <class K>
void splitsAndInPlace(const K& k, int L, int U, int up, int D, int dn, int n) {
  using T = typename K::Data;
  SCOPED_TRACE(testing::Message() << k.name << " L " << L << " U " << U << " D " << D << " n " << n);
  const auto h = randomData<typename K::Tap>(L, 41 + L);
  // Offset 9 instead of the default 5 gives the spec another misalignment.
  Built<K> b(k, h, U, up, D, dn, 9);
  const auto dly = randomData<T>(b.P, 43);
  const auto x = randomData<T>(size_t(D) * n, 47);
  std::vector<T> one(size_t(U) * n), dOne(b.P);
  ASSERT_EQ(k.filter(x.data(), one.data(), n, b.p, dly.data(), dOne.data(), b.buf.data()), StatusOk);
  std::vector<long double> mag(one.size());
  {
    // The reference runs here only for mag, the per-output scale of the tolerance; its outputs y
    // are not used.
    std::vector<LC> y;
    std::vector<T> d0(dly.begin() + (b.P - dlyLenOf(L, U)), dly.end());
    reference(h, U, D, up, dn, d0, x, n, &y, &mag);
  }
  // The factor 8 is twice the 4 in checkOutputs: two results that each keep that bound against the
  // true value can differ by the sum of both errors.
  auto close = [&](const std::vector<T>& got, const char* what) {
    SCOPED_TRACE(what);
    for (size_t i = 0; i < one.size(); ++i)
      ASSERT_LE(std::abs(toL(got[i]) - toL(one[i])), 8.0L * (b.P + 3) * k.eps * mag[i] + 1e-300L) << i;
  };
  for (int block : {1, 3, 50, 777}) {
    std::vector<T> out(one.size()), d0 = dly, d1(b.P);
    for (int at = 0; at < n; at += block) {
      const int c = std::min(block, n - at);
      // The source moves on by D and the destination by U samples per iteration. Blocks hold whole
      // iterations, so the phases fixed in the spec are right at the start of each call.
      ASSERT_EQ(k.filter(x.data() + size_t(D) * at, out.data() + size_t(U) * at, c, b.p, d0.data(), d1.data(),
                         b.buf.data()),
                StatusOk);
      // The delay line just written becomes the input of the next block. After the last swap the
      // final one is in d0, which is why d0 is compared with dOne.
      std::swap(d0, d1);
    }
    close(out, "blocks");
    ASSERT_TRUE(sameBits(d0.data(), dOne.data(), b.P));
  }
  {
    // In place, the buffer must hold the longer of the two signals. With U 3, D 1 and 3000
    // iterations, 3000 inputs turn into 9000 outputs, so outputs can overwrite inputs not yet read
    // unless the filter saves them first.
    std::vector<T> io(size_t(std::max(U, D)) * n), d(b.P);
    std::copy(x.begin(), x.end(), io.begin());
    ASSERT_EQ(k.filter(io.data(), io.data(), n, b.p, dly.data(), d.data(), b.buf.data()), StatusOk);
    // With D above U the tail still holds old input; cutting it leaves just the U * n outputs.
    io.resize(one.size());
    close(io, "in place");
    ASSERT_TRUE(sameBits(d.data(), dOne.data(), b.P));
  }
  {
    // In place without a destination delay line.
    std::vector<T> io(size_t(std::max(U, D)) * n);
    std::copy(x.begin(), x.end(), io.begin());
    ASSERT_EQ(k.filter(io.data(), io.data(), n, b.p, dly.data(), nullptr, b.buf.data()), StatusOk);
    io.resize(one.size());
    close(io, "in place, no delay line out");
  }
}

TEST(FirMr, SplitsAndInPlace) {
  for (auto [U, D] : {std::pair{1, 1}, {1, 3}, {3, 1}, {2, 2}, {3, 2}, {2, 5}, {7, 4}}) {
    splitsAndInPlace(k32f, 64, U, 0, D, D - 1, 5000);
    splitsAndInPlace(k32f, 5, U, U - 1, D, 0, 3000);
    splitsAndInPlace(k64f, 21, U, 0, D, 0, 3000);
    splitsAndInPlace(k32fc, 11, U, U / 2, D, 0, 3000);
    splitsAndInPlace(k64fc, 6, U, 0, D, D / 2, 2500);
    splitsAndInPlace(kMixed, 17, U, 0, D, 0, 3000);
  }
  // In place with U above the 4096-sample scratch: one iteration per chunk.
  splitsAndInPlace(k32f, 3, 5000, 7, 1, 0, 3);
  splitsAndInPlace(k32fc, 9000, 4500, 1, 1, 0, 3);
}

// Null source delay line: zeros; null destination delay line: none written.
TEST(FirMr, NullDelayLines) {
  const auto h = randomData<float>(20, 1);
  for (auto [U, D] : {std::pair{1, 1}, {3, 2}}) {
    // 1 % D is 0 for D 1 and 1 for D 2, so the phase stays in range for both pairs.
    Built<Kind<float, float>> b(k32f, h, U, 0, D, 1 % D);
    const auto x = randomData<float>(size_t(D) * 300, 2);
    std::vector<float> zeros(b.P, 0.0f), a(size_t(U) * 300), c(a.size()), d(b.P);
    ASSERT_EQ(ovksFIRMR_32f(x.data(), a.data(), 300, b.p, zeros.data(), d.data(), b.buf.data()), StatusOk);
    ASSERT_EQ(ovksFIRMR_32f(x.data(), c.data(), 300, b.p, nullptr, nullptr, b.buf.data()), StatusOk);
    EXPECT_TRUE(sameBits(a.data(), c.data(), a.size()));
  }
}

// 16-bit forms: the float filter on converted samples, rounded to nearest
// even and saturated; the delay line round-trips exactly; splits and in place.
template <bool kC>
void check16(int L, int U, int up, int D, int dn, int n, float gain) {
  using S = std::conditional_t<kC, Complex16s, int16_t>;
  using F = std::conditional_t<kC, Complex32f, float>;
  // The int16 values per sample, used below wherever sizes and offsets count single values instead
  // of samples.
  constexpr int v = kC ? 2 : 1;
  SCOPED_TRACE(testing::Message() << (kC ? "16sc" : "16s") << " L " << L << " U " << U << " D " << D);
  std::vector<F> h = randomData<F>(L, 5);
  for (auto& t : h) {
    if constexpr (kC) { t.re *= gain; t.im *= gain; } else { t *= gain; }
  }
  // The two kinds have different types, so a conditional expression could not choose between them.
  // The if constexpr leaves one return per instantiation, and the reference avoids a copy.
  const auto& kind = [&]() -> const auto& { if constexpr (kC) return k32fc; else return k32f; }();
  // The 16-bit filters have no Init of their own: they take the spec and the work buffer of the
  // matching float kind.
  Built<std::decay_t<decltype(kind)>> b(kind, h, U, up, D, dn);
  std::vector<int16_t> xr(size_t(v) * D * n), dr(size_t(v) * b.P);
  // One draw serves both signals: the first part fills the input, the rest the delay line.
  auto r = ovktest::uniform<int>(xr.size() + dr.size(), -32768, 32767, 7);
  for (size_t i = 0; i < xr.size(); ++i) xr[i] = int16_t(r[i]);
  for (size_t i = 0; i < dr.size(); ++i) dr[i] = int16_t(r[xr.size() + i]);
  std::vector<F> xf(size_t(D) * n), df(b.P), yf(size_t(U) * n), dfo(b.P);
  // Each int16 value is exact in float, so the conversion adds no error. The copy lays consecutive
  // floats down as re, im pairs in the complex case.
  std::memcpy(xf.data(), std::vector<float>(xr.begin(), xr.end()).data(), xf.size() * sizeof(F));
  std::memcpy(df.data(), std::vector<float>(dr.begin(), dr.end()).data(), df.size() * sizeof(F));
  ASSERT_EQ(kind.filter(xf.data(), yf.data(), n, b.p, df.data(), dfo.data(), b.buf.data()), StatusOk);
  const float* yv = reinterpret_cast<const float*>(yf.data());
  std::vector<int16_t> want(size_t(v) * U * n);
  for (size_t i = 0; i < want.size(); ++i)
    want[i] = int16_t(std::clamp(std::nearbyint(yv[i]), -32768.0f, 32767.0f));
  Guarded<S> src(size_t(D) * n), dst(size_t(U) * n), dIn(b.P), dOut(b.P);
  std::memcpy(src.data(), xr.data(), xr.size() * 2);
  std::memcpy(dIn.data(), dr.data(), dr.size() * 2);
  auto f16 = [](const S* a, S* o, int k, const uint8_t* p, const S* di, S* dd, uint8_t* bu) {
    if constexpr (kC) return ovksFIRMR_16sc(a, o, k, p, di, dd, bu);
    else return ovksFIRMR_16s(a, o, k, p, di, dd, bu);
  };
  ASSERT_EQ(f16(src.data(), dst.data(), n, b.p, dIn.data(), dOut.data(), b.buf.data()), StatusOk);
  const int16_t* got = reinterpret_cast<const int16_t*>(dst.data());
  // One step of difference is allowed, because two float sums a last bit apart can fall on either
  // side of a rounding tie.
  for (size_t i = 0; i < want.size(); ++i) ASSERT_LE(std::abs(got[i] - want[i]), 1) << i;
  std::vector<int16_t> seq = dr;
  seq.insert(seq.end(), xr.begin(), xr.end());
  // With both factors 1, element 0 of the delay line holds no sample of its own, so the comparison
  // starts at element 1.
  const int P = dlyLenOf(L, U), skip = U == 1 && D == 1 ? 1 : 0;
  ASSERT_EQ(std::memcmp(reinterpret_cast<int16_t*>(dOut.data()) + v * skip,
                        seq.data() + seq.size() - v * (P - skip), 2 * v * (P - skip)),
            0);
  // In place gives the same int16 outputs as out of place.
  std::vector<S> io(size_t(std::max(U, D)) * n);
  std::memcpy(io.data(), xr.data(), xr.size() * 2);
  ASSERT_EQ(f16(io.data(), io.data(), n, b.p, dIn.data(), nullptr, b.buf.data()), StatusOk);
  // Unlike the check against the float filter, this one is exact.
  EXPECT_EQ(std::memcmp(io.data(), dst.data(), want.size() * 2), 0);
}

TEST(FirMr, SixteenBit) {
  for (float g : {0.3f, 8.0f})
    for (auto [U, D] : {std::pair{1, 1}, {1, 2}, {3, 1}, {2, 3}, {5, 2}}) {
      check16<false>(13, U, 0, D, D - 1, 5000, g);
      check16<true>(7, U, U - 1, D, 0, 3000, g);
    }
  // One iteration larger than the chunk buffers.
  check16<false>(4, 1, 0, 5000, 17, 3, 0.5f);
  check16<false>(6, 4200, 11, 1, 0, 2, 0.5f);
  check16<true>(3, 2100, 0, 1, 0, 2, 0.5f);
  check16<true>(3, 1, 0, 2100, 3, 3, 0.5f);
}

// Ties go to even: taps of 0.5 turn odd inputs into halves.
TEST(FirMr, SixteenBitTiesAndSaturation) {
  // Two separate one-tap filters, not one of two taps: the first Init gets h, the second h + 1.
  const float h[2] = {0.5f, 100.0f};
  int ss, bs;
  ASSERT_EQ(ovksFIRMRGetSize(1, 2, 1, Type32f, &ss, &bs), StatusOk);
  std::vector<uint8_t> spec(ss), buf(bs);
  ASSERT_EQ(ovksFIRMRInit_32f(h, 1, 2, 0, 1, 0, spec.data()), StatusOk);
  const int16_t x[4] = {1, 3, 5, -7};
  int16_t y[8];
  ASSERT_EQ(ovksFIRMR_16s(x, y, 4, spec.data(), nullptr, nullptr, buf.data()), StatusOk);
  // With U 2 and phase 0 the even outputs carry the products and the odd ones are zero. The
  // products 0.5, 1.5, 2.5 and -3.5 round to 0, 2, 2 and -4.
  const int16_t want[8] = {0, 0, 2, 0, 2, 0, -4, 0};
  EXPECT_EQ(std::memcmp(y, want, sizeof y), 0);
  ASSERT_EQ(ovksFIRMRInit_32f(h + 1, 1, 2, 1, 1, 0, spec.data()), StatusOk);
  const int16_t z[2] = {400, -400};
  ASSERT_EQ(ovksFIRMR_16s(z, y, 2, spec.data(), nullptr, nullptr, buf.data()), StatusOk);
  // Phase 1 moves the products to the odd outputs; 400 * 100 = 40000 is beyond int16 and stops at
  // 32767, its negative at -32768.
  const int16_t want2[4] = {0, 32767, 0, -32768};
  EXPECT_EQ(std::memcmp(y, want2, 4 * sizeof(int16_t)), 0);
}

TEST(FirMr, Sizes) {
  int s = 0, b = 0, s2 = 0, b2 = 0;
  ASSERT_EQ(ovksFIRMRGetSize(8, 1, 2, Type32f, &s, &b), StatusOk);
  EXPECT_EQ(s, 17215);
  EXPECT_EQ(b, 66303);
  // The same shape in 32f and 64f: the specs differ in size, the work buffers must not.
  ASSERT_EQ(ovksFIRMRGetSize(9, 2, 7, Type32f, &s, &b), StatusOk);
  ASSERT_EQ(ovksFIRMRGetSize(9, 2, 7, Type64f, &s2, &b2), StatusOk);
  EXPECT_EQ(s, 17599);
  EXPECT_EQ(s2, 34815);
  EXPECT_EQ(b, b2);
  // Both factors 1: the single-rate sizes.
  for (int t : {1, 8, 100}) {
    ASSERT_EQ(ovksFIRMRGetSize(t, 1, 1, Type64fc, &s, &b), StatusOk);
    ASSERT_EQ(ovksFIRSRGetSize(t, Type64fc, &s2, &b2), StatusOk);
    EXPECT_EQ(s, s2);
    EXPECT_EQ(b, b2);
    ASSERT_EQ(ovksFIRMRGetSize32f_32fc(t, 1, 1, &s, &b), StatusOk);
    ASSERT_EQ(ovksFIRSRGetSize32f_32fc(t, &s2, &b2), StatusOk);
    EXPECT_EQ(s, s2);
    EXPECT_EQ(b, b2);
  }
  // Group positions past the 32-bit range: sized, refused by the Init.
  ASSERT_EQ(ovksFIRMRGetSize(1, 65536, 16384, Type32f, &s, &b), StatusOk);
  std::vector<uint8_t> spec(s, 0x5A);
  const float one = 1.0f;
  const std::vector<uint8_t> before = spec;
  EXPECT_EQ(ovksFIRMRInit_32f(&one, 1, 65536, 0, 16384, 0, spec.data()), StatusMemoryFault);
  // States beyond the int32 range.
  s = b = 7;
  EXPECT_EQ(ovksFIRMRGetSize(INT_MAX / 2, 3, 2, Type32f, &s, &b), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovksFIRMRGetSize32f_32fc(1000, 1, 400000000, &s, &b), StatusSizeBeyondIntRange);
  EXPECT_EQ(ovksFIRMRGetSize(3, 300000000, 1, Type64fc, &s, &b), StatusSizeBeyondIntRange);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(b, 7);
  // The Init has to refuse the size before it reads the taps, since the array behind the pointer
  // holds a single element.
  EXPECT_EQ(ovksFIRMRInit_32f(&one, INT_MAX / 2, 3, 0, 2, 0, spec.data()), StatusSizeBeyondIntRange);
  EXPECT_TRUE(spec == before);
}

TEST(FirMr, Errors) {
  int s = 7, b = 7;
  // Several arguments are wrong at once on purpose. The expected status fixes the order of the
  // checks: tap count, then rate factors, then pointers.
  EXPECT_EQ(ovksFIRMRGetSize(0, 0, 1, Type32f, nullptr, nullptr), StatusBadTapsLength);
  EXPECT_EQ(ovksFIRMRGetSize(1, 0, 1, Type32f, nullptr, &b), StatusBadRateFactor);
  EXPECT_EQ(ovksFIRMRGetSize(1, 1, -1, Type32f, &s, &b), StatusBadRateFactor);
  EXPECT_EQ(ovksFIRMRGetSize(1, 1, 2, Type32f, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovksFIRMRGetSize(1, 1, 2, DataTypeCode(7), &s, &b), StatusBadDataType);
  EXPECT_EQ(ovksFIRMRGetSize32f_32fc(-1, 1, 2, &s, &b), StatusBadTapsLength);
  EXPECT_EQ(ovksFIRMRGetSize32f_32fc(1, 1, 0, &s, &b), StatusBadRateFactor);
  EXPECT_EQ(ovksFIRMRGetSize32f_32fc(1, 2, 1, &s, nullptr), StatusNullPointer);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(b, 7);

  ASSERT_EQ(ovksFIRMRGetSize(4, 3, 2, Type64fc, &s, &b), StatusOk);
  Guarded<uint8_t> spec(s);
  spec.fill(0x33);
  spec.snapshot();
  const Complex64f h[4] = {{1, 0}, {0, 1}, {2, 2}, {-1, 0}};
  // The Init checks in the same way, with the phases after the factors and before the pointers. A
  // phase equal to its factor is already out of range, as 3 of 3 and 2 of 2 show.
  EXPECT_EQ(ovksFIRMRInit_64fc(h, 0, 3, 0, 2, 0, nullptr), StatusBadTapsLength);
  EXPECT_EQ(ovksFIRMRInit_64fc(h, 4, 0, 0, 2, 0, nullptr), StatusBadRateFactor);
  EXPECT_EQ(ovksFIRMRInit_64fc(h, 4, 3, 3, 2, 0, nullptr), StatusBadRatePhase);
  EXPECT_EQ(ovksFIRMRInit_64fc(h, 4, 3, -1, 2, 0, spec.data()), StatusBadRatePhase);
  EXPECT_EQ(ovksFIRMRInit_64fc(h, 4, 3, 0, 2, 2, spec.data()), StatusBadRatePhase);
  EXPECT_EQ(ovksFIRMRInit_64fc(nullptr, 4, 3, 0, 2, 1, spec.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRMRInit_64fc(h, 4, 3, 0, 2, 1, nullptr), StatusNullPointer);
  EXPECT_TRUE(spec.unchanged());

  std::vector<uint8_t> buf(b);
  // The largest phases allowed for U 3 and D 2, the accepted side of the limits tried above.
  ASSERT_EQ(ovksFIRMRInit_64fc(h, 4, 3, 2, 2, 1, spec.data()), StatusOk);
  // Room for 10 iterations: 20 samples in, 30 out, and a delay line of 2, which is 4 taps over 3
  // rounded up.
  Guarded<Complex64f> src(20), dst(30), dly(2);
  src.fill({1, 1});
  dst.fill({5, 5});
  dly.fill({6, 6});
  dst.snapshot();
  dly.snapshot();
  // Each required pointer is null in turn while the count is 0 as well, so a null pointer has to
  // be reported ahead of the bad count.
  for (int nullAt = 0; nullAt < 4; ++nullAt)
    EXPECT_EQ(ovksFIRMR_64fc(nullAt == 0 ? nullptr : src.data(), nullAt == 1 ? nullptr : dst.data(), 0,
                             nullAt == 2 ? nullptr : spec.data(), nullptr, dly.data(),
                             nullAt == 3 ? nullptr : buf.data()),
              StatusNullPointer);
  EXPECT_EQ(ovksFIRMR_64fc(src.data(), dst.data(), 0, spec.data(), nullptr, dly.data(), buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRMR_16sc(nullptr, nullptr, 1, nullptr, nullptr, nullptr, nullptr), StatusNullPointer);
  int16_t i16[4] = {};
  // The spec belongs to the 64fc kind, so the call has to stop at the negative count before the
  // state is put to use.
  EXPECT_EQ(ovksFIRMR_16s(i16, i16, -1, spec.data(), nullptr, nullptr, buf.data()), StatusBadSize);
  EXPECT_TRUE(dst.unchanged() && dly.unchanged());
}

// A real-kind spec whose method word is damaged: -13, no output written.
TEST(FirMr, DamagedMethod) {
  for (auto [U, D] : {std::pair{1, 2}, {1, 9}, {3, 1}, {2, 9}}) {
    int s, b;
    ASSERT_EQ(ovksFIRMRGetSize(8, U, D, Type32f, &s, &b), StatusOk);
    std::vector<uint8_t> spec(s + 3), buf(b);
    const auto h = randomData<float>(8, 3);
    ASSERT_EQ(ovksFIRMRInit_32f(h.data(), 8, U, 0, D, 0, spec.data() + 3), StatusOk);
    // Rounds the address up to the next multiple of 64, where the Init put its record. The test
    // depends on that layout: a state pointer at byte 24, and the method as a 32-bit word at byte
    // 92 of the state.
    uint8_t* A = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(spec.data() + 3) + 63) & ~uintptr_t(63));
    uint8_t* state;
    std::memcpy(&state, A + 24, sizeof state);
    int32_t m;
    std::memcpy(&m, state + 92, 4);
    // Confirms that the word found is a plausible method, 1 to 3, before it is overwritten. If the
    // layout moves, the test fails here instead of damaging some other field unnoticed.
    EXPECT_GE(m, 1);
    EXPECT_LE(m, 3);
    m = 0;
    std::memcpy(state + 92, &m, 4);
    Guarded<float> src(size_t(D) * 50), dst(size_t(U) * 50), dly(8);
    src.fill(1.0f);
    dst.fill(2.0f);
    dly.fill(3.0f);
    dst.snapshot();
    dly.snapshot();
    EXPECT_EQ(ovksFIRMR_32f(src.data(), dst.data(), 50, spec.data() + 3, nullptr, dly.data(), buf.data()),
              StatusSpecMismatch);
    std::vector<int16_t> io(size_t(std::max(U, D)) * 50, 9);
    EXPECT_EQ(ovksFIRMR_16s(io.data(), io.data(), 50, spec.data() + 3, nullptr, nullptr, buf.data()),
              StatusSpecMismatch);
    EXPECT_EQ(io[0], 9);
    EXPECT_TRUE(dst.unchanged() && dly.unchanged());
  }
}

}  // namespace
