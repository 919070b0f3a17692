// Single-rate FIR: every flavour against a long-double direct form with the
// delay line, on both paths; calls split into blocks and in-place calls against
// one out-of-place call; the 16-bit forms against the float filter; sizes and
// the error statuses with nothing written.
#include <gtest/gtest.h>

#include <algorithm>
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

// One flavour: data type T, tap type H, its Init, filter and size query.
template <class T, class H>
struct Flav {
  using Data = T;
  using Tap = H;
  const char* name;
  // Takes the taps, their count, the algorithm word and the spec memory. The algorithm is fixed at
  // this point; the filter call has no argument for it.
  StatusCode (*init)(const H*, int, AlgorithmWord, uint8_t*);
  StatusCode (*filter)(const T*, T*, int, const uint8_t*, const T*, T*, uint8_t*);
  StatusCode (*size)(int, int*, int*);
  // The relative rounding error of one operation, 2^-24 for float data and 2^-53 for double.
  double eps;
  // Samples per chunk, 32768 bytes of data in each flavour: 8192 floats, 4096 doubles or 2048
  // double pairs. The tests derive their lengths from it so that a call covers several chunks and
  // ends in a partial one.
  int chunk;
};

template <class T> constexpr bool kCplx = !std::is_floating_point_v<T>;
template <class T> LC toL(const T& v) {
  if constexpr (kCplx<T>) return LC(v.re, v.im);
  else return LC(v, 0);
}
template <class T> T fromL(LC v) {
  if constexpr (kCplx<T>) return T{static_cast<decltype(T::re)>(v.real()), static_cast<decltype(T::re)>(v.imag())};
  else return static_cast<T>(v.real());
}
// The sizes are compared first, since memcmp reads as many bytes of b as a has.
template <class T> bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Each adapter binds one data type so that the general query fits the size pointer in Flav.
StatusCode size32f(int t, int* s, int* b) { return ovksFIRSRGetSize(t, Type32f, s, b); }
StatusCode size64f(int t, int* s, int* b) { return ovksFIRSRGetSize(t, Type64f, s, b); }
StatusCode size32fc(int t, int* s, int* b) { return ovksFIRSRGetSize(t, Type32fc, s, b); }
StatusCode size64fc(int t, int* s, int* b) { return ovksFIRSRGetSize(t, Type64fc, s, b); }

const Flav<float, float> k32f{"32f", ovksFIRSRInit_32f, ovksFIRSR_32f, size32f, 0x1p-24, 8192};
const Flav<double, double> k64f{"64f", ovksFIRSRInit_64f, ovksFIRSR_64f, size64f, 0x1p-53, 4096};
const Flav<Complex32f, Complex32f> k32fc{"32fc", ovksFIRSRInit_32fc, ovksFIRSR_32fc, size32fc, 0x1p-24, 4096};
const Flav<Complex64f, Complex64f> k64fc{"64fc", ovksFIRSRInit_64fc, ovksFIRSR_64fc, size64fc, 0x1p-53, 2048};
const Flav<Complex32f, float> k32f32fc{"32f_32fc", ovksFIRSRInit32f_32fc, ovksFIRSR32f_32fc,
                                       ovksFIRSRGetSize32f_32fc, 0x1p-24, 4096};

template <class T>
std::vector<T> randomData(size_t n, uint64_t seed) {
  return ovktest::uniformSigned<T>(n, seed);
}

// A spec built in caller memory, at an offset from 64 bytes so that the Init
// has to align it.
template <class F>
struct Built {
  std::vector<uint8_t> spec, buf;
  uint8_t* p = nullptr;
  // Query, allocate and Init in the order the library needs. p points into the object's own
  // vector, so a Built must stay where its spec was made and not be copied.
  Built(const F& f, const std::vector<typename F::Tap>& h, AlgorithmWord alg, size_t offset = 5) {
    int ss = 0, bs = 0;
    EXPECT_EQ(f.size(static_cast<int>(h.size()), &ss, &bs), StatusOk);
    spec.assign(ss + offset, 0xA5);
    // A nonzero fill, so that a filter relying on a cleared work buffer would give wrong outputs.
    buf.assign(bs, 0x5A);
    p = spec.data() + offset;
    EXPECT_EQ(f.init(h.data(), static_cast<int>(h.size()), alg, p), StatusOk);
  }
};

// Reference outputs and per-output scale sum |h x| of the joined sequence
// (delay line, then input).
template <class T, class H>
void reference(const std::vector<H>& h, const std::vector<T>& dly, const std::vector<T>& x,
               std::vector<LC>* y, std::vector<long double>* scale) {
  const size_t t = h.size(), n = x.size();
  // Joining both signals removes the special case at the start of the input: x[i] is at index t -
  // 1 + i and the delay line takes the t - 1 places before it.
  std::vector<LC> seq;
  for (auto& v : dly) seq.push_back(toL(v));
  for (auto& v : x) seq.push_back(toL(v));
  y->assign(n, 0);
  scale->assign(n, 0);
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < t; ++j) {
      // Tap 0 meets the newest sample and tap t - 1 the oldest. With 3 taps, output 0 is h[0]
      // seq[2] + h[1] seq[1] + h[2] seq[0], that is x[0] and the two delay samples, last one
      // first.
      const LC p = toL(h[j]) * seq[i + t - 1 - j];
      (*y)[i] += p;
      (*scale)[i] += std::abs(toL(h[j])) * std::abs(seq[i + t - 1 - j]);
    }
}

template <class F>
void checkAgainstReference(const F& f, int t, int n) {
  using T = typename F::Data;
  SCOPED_TRACE(testing::Message() << f.name << " taps " << t << " len " << n);
  const auto h = randomData<typename F::Tap>(t, 11 + t);
  const auto dly = randomData<T>(t - 1, 23 + t);
  const auto x = randomData<T>(n, 31 + n);
  std::vector<LC> y;
  std::vector<long double> sc;
  reference(h, dly, x, &y, &sc);
  std::vector<T> seq = dly;
  seq.insert(seq.end(), x.begin(), x.end());
  // Finds the smallest power of two above 2t, or above 4t for real taps on complex data: 52 taps
  // give 104 and so order 7. The error of an FFT grows with its order, so the order goes into the
  // bound below.
  int order = 2;
  while ((1 << order) <= 2 * t * (std::is_same_v<F, Flav<Complex32f, float>> ? 2 : 1)) ++order;
  // An FFT spreads the rounding error of a large sample over the whole block, so its bound has to
  // use the largest scale and not that of the single output.
  const long double maxScale = *std::max_element(sc.begin(), sc.end());
  for (AlgorithmWord alg : {AlgAuto, AlgDirect, AlgFft}) {
    SCOPED_TRACE(testing::Message() << "alg " << alg);
    Built<F> b(f, h, alg);
    // One tap needs no delay line, but the arrays keep one element so that there is a valid
    // pointer to pass.
    Guarded<T> src(n), dst(n), dlyIn(std::max(t - 1, 1)), dlyOut(std::max(t - 1, 1));
    src.assign(x);
    if (!dly.empty()) dlyIn.assign(dly);
    ASSERT_EQ(f.filter(src.data(), dst.data(), n, b.p, dlyIn.data(), dlyOut.data(), b.buf.data()), StatusOk);
    // AlgAuto takes either path; hold it to the looser of the two bounds.
    for (int i = 0; i < n; ++i) {
      const long double err = std::abs(toL(dst[i]) - y[i]);
      // Each of the t products and additions adds at most a few eps of the output's own scale, so
      // the direct form is held to a bound per output; for 4 taps that is 10 eps times the scale.
      const long double direct = 2.0L * (t + 1) * f.eps * sc[i];
      const long double fft = 8.0L * order * f.eps * maxScale;
      const long double bound = alg == AlgDirect ? direct : alg == AlgFft ? fft : std::max(direct, fft);
      // The smallest normal number keeps the bound above zero when the scale is zero.
      ASSERT_LE(err, bound + std::numeric_limits<long double>::min()) << "output " << i;
    }
    // The new delay line: the last t-1 samples of delay line and input, exactly.
    for (int i = 0; i < t - 1; ++i)
      ASSERT_EQ(std::memcmp(&dlyOut[i], &seq[seq.size() - (t - 1) + i], sizeof(T)), 0) << "delay " << i;
    EXPECT_TRUE(src.canariesIntact() && dst.canariesIntact() && dlyOut.canariesIntact());
  }
}

// Taps across the layout switches (9, 32) and the FFT thresholds; lengths up
// to three chunks of the in-place path.
template <class F>
void referenceSweep(const F& f) {
  // The groups around 9, 32 and 52 put a tap count on each side of a switch, so that an error in
  // one branch does not hide behind the other.
  const int taps[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 17, 31, 32, 33, 51, 52, 53, 100, 300};
  for (int t : taps)
    for (int n : {1, 7, 33, 256, 1000, 3 * f.chunk - 5}) {
      // Only the length of almost three chunks exceeds 2000, and of these tap counts only 100 is
      // dropped there; 300 still runs as the long case.
      if (n > 2000 && t > 53 && t != 300) continue;  // keep the long-double reference fast
      checkAgainstReference(f, t, n);
    }
}

TEST(FirSr, ReferenceReal32f) { referenceSweep(k32f); }
TEST(FirSr, ReferenceReal64f) { referenceSweep(k64f); }
TEST(FirSr, ReferenceComplex32fc) { referenceSweep(k32fc); }
TEST(FirSr, ReferenceComplex64fc) { referenceSweep(k64fc); }
TEST(FirSr, ReferenceRealTapsComplexData) { referenceSweep(k32f32fc); }

// One out-of-place call versus: calls split into blocks through the delay
// lines, the in-place call, and one delay buffer for input and output.
template <class F>
void splitsAndAliases(const F& f, int t, AlgorithmWord alg) {
  using T = typename F::Data;
  SCOPED_TRACE(testing::Message() << f.name << " taps " << t << " alg " << alg);
  // Two full chunks and a rest of 777, 17161 samples for 32f, so that the in-place call has to
  // carry history over two chunk borders and finish a short one.
  const int n = 2 * f.chunk + 777;
  const auto h = randomData<typename F::Tap>(t, 5 + t);
  const auto dly = randomData<T>(t - 1, 7 + t);
  const auto x = randomData<T>(n, 9);
  Built<F> b(f, h, alg, 17);
  std::vector<T> one(n), dOne(std::max(t - 1, 1));
  ASSERT_EQ(f.filter(x.data(), one.data(), n, b.p, dly.data(), dOne.data(), b.buf.data()), StatusOk);
  // The direct form computes an output from the same products wherever a block begins, so the bits
  // must agree. With the FFT the rounding depends on the block around a sample, and only a
  // tolerance is fair.
  const bool exact = alg == AlgDirect;
  auto compare = [&](const std::vector<T>& got, const char* what) {
    SCOPED_TRACE(what);
    if (exact) {
      EXPECT_TRUE(sameBits(got, one));
      return;
    }
    // The tolerance is absolute and grows with the tap count: 70 taps in float allow about 0.004.
    for (int i = 0; i < n; ++i) ASSERT_LE(std::abs(toL(got[i]) - toL(one[i])), 1e3L * f.eps * t) << i;
  };
  // With AlgAuto the block length can change the path. For 32f with 70 taps, blocks of 1 and 7 are
  // below the 256-sample threshold and run directly, while the single call they are compared with
  // uses the FFT.
  for (int block : {1, 7, 8192, 1000}) {
    std::vector<T> out(n), d0 = dly, d1(std::max(t - 1, 1));
    for (int at = 0; at < n; at += block) {
      const int c = std::min(block, n - at);
      ASSERT_EQ(f.filter(x.data() + at, out.data() + at, c, b.p, d0.data(), d1.data(), b.buf.data()), StatusOk);
      // Hands the delay line just written to the next block; after the loop d0 holds the last one.
      std::swap(d0, d1);
    }
    compare(out, "blocks");
    for (int i = 0; i < t - 1; ++i) ASSERT_EQ(std::memcmp(&d0[i], &dOne[i], sizeof(T)), 0);
  }
  {
    std::vector<T> io = x, d = dly;
    // For one tap dly is empty, and the resize gives the call an element to point at.
    d.resize(std::max(t - 1, 1));
    // Source and destination are one buffer, and so are both delay lines. The filter must have
    // taken the old history before it stores the new one, and the inputs before the outputs cover
    // them.
    ASSERT_EQ(f.filter(io.data(), io.data(), n, b.p, d.data(), d.data(), b.buf.data()), StatusOk);
    compare(io, "in place, shared delay line");
    for (int i = 0; i < t - 1; ++i) ASSERT_EQ(std::memcmp(&d[i], &dOne[i], sizeof(T)), 0);
  }
  {
    std::vector<T> out(n), d = dly;
    d.resize(std::max(t - 1, 1));
    ASSERT_EQ(f.filter(x.data(), out.data(), n, b.p, d.data(), d.data(), b.buf.data()), StatusOk);
    // Sharing only the delay buffer must not change the computation, so this comparison is exact
    // for each algorithm, the FFT included.
    EXPECT_TRUE(sameBits(out, one));
  }
  {
    // The output overwrites the input delay line.
    std::vector<T> out(n);
    // The first t - 1 places of the destination hold the history. The first outputs land on it, so
    // the filter has to copy it or use it up beforehand.
    std::copy(dly.begin(), dly.end(), out.begin());
    std::vector<T> d(std::max(t - 1, 1));
    ASSERT_EQ(f.filter(x.data(), out.data(), n, b.p, out.data(), d.data(), b.buf.data()), StatusOk);
    compare(out, "output over the delay line");
    for (int i = 0; i < t - 1; ++i) ASSERT_EQ(std::memcmp(&d[i], &dOne[i], sizeof(T)), 0);
  }
}

template <class F>
void splitSweep(const F& f) {
  for (int t : {1, 4, 31, 32, 70})
    for (AlgorithmWord alg : {AlgDirect, AlgAuto}) splitsAndAliases(f, t, alg);
  // Forces the FFT at a tap count where AlgAuto would take the direct form for short blocks, so
  // blocks of 1 and 7 samples go through the FFT as well.
  splitsAndAliases(f, 52, AlgFft);
}
TEST(FirSr, SplitsAndAliases32f) { splitSweep(k32f); }
TEST(FirSr, SplitsAndAliases64f) { splitSweep(k64f); }
TEST(FirSr, SplitsAndAliases32fc) { splitSweep(k32fc); }
TEST(FirSr, SplitsAndAliases64fc) { splitSweep(k64fc); }
TEST(FirSr, SplitsAndAliases32f32fc) { splitSweep(k32f32fc); }

// AlgAuto runs the FFT exactly from the per-type thresholds of taps and length.
template <class F>
void autoThreshold(const F& f, int t, int n) {
  using T = typename F::Data;
  SCOPED_TRACE(testing::Message() << f.name << " taps " << t << " len " << n);
  // Tries the threshold and one below it in both directions. For 52 taps and 256 samples only the
  // pair (52, 256) may use the FFT; (51, 256), (52, 255) and (51, 255) must run directly.
  for (int dt : {-1, 0})
    for (int dn : {-1, 0}) {
      const int tt = t + dt, nn = n + dn;
      const auto h = randomData<typename F::Tap>(tt, 3);
      const auto x = randomData<T>(nn, 4);
      Built<F> a(f, h, AlgAuto), d(f, h, AlgDirect), ff(f, h, AlgFft);
      std::vector<T> ya(nn), yd(nn), yf(nn);
      f.filter(x.data(), ya.data(), nn, a.p, nullptr, nullptr, a.buf.data());
      f.filter(x.data(), yd.data(), nn, d.p, nullptr, nullptr, d.buf.data());
      f.filter(x.data(), yf.data(), nn, ff.p, nullptr, nullptr, ff.buf.data());
      // The path is recognised by its bits: the direct form and the FFT round differently on
      // random data, so equality with one of them shows which was taken. A tolerance here would
      // make the test meaningless.
      EXPECT_TRUE(sameBits(ya, (dt == 0 && dn == 0) ? yf : yd)) << "taps " << tt << " len " << nn;
    }
}
TEST(FirSr, AutoThresholds) {
  autoThreshold(k32f, 52, 256);
  autoThreshold(k64f, 34, 512);
  autoThreshold(k32fc, 18, 128);
  autoThreshold(k64fc, 21, 256);
  autoThreshold(k32f32fc, 52, 128);
}

// Null delay lines: zeros in, none out; fewer inputs than delay samples.
TEST(FirSr, DelayLineEdges) {
  // 20 taps need 19 delay samples but only 5 inputs arrive, so the new delay line is 14 old
  // samples moved down by 5 places, followed by the 5 inputs.
  const int t = 20;
  const auto h = randomData<float>(t, 1);
  const auto x = randomData<float>(5, 2);
  const auto dly = randomData<float>(t - 1, 3);
  for (AlgorithmWord alg : {AlgDirect, AlgFft}) {
    Built<Flav<float, float>> b(k32f, h, alg);
    std::vector<float> y0(5), y1(5), d(t - 1), zeros(t - 1, 0.0f);
    ASSERT_EQ(ovksFIRSR_32f(x.data(), y0.data(), 5, b.p, nullptr, d.data(), b.buf.data()), StatusOk);
    ASSERT_EQ(ovksFIRSR_32f(x.data(), y1.data(), 5, b.p, zeros.data(), nullptr, b.buf.data()), StatusOk);
    EXPECT_TRUE(sameBits(y0, y1));
    // Without a source delay line the 14 old samples are zeros, and they must be written as such
    // instead of being left out.
    for (int i = 0; i < t - 6; ++i) EXPECT_EQ(d[i], 0.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d[t - 6 + i], x[i]);
    ASSERT_EQ(ovksFIRSR_32f(x.data(), y0.data(), 5, b.p, dly.data(), d.data(), b.buf.data()), StatusOk);
    for (int i = 0; i < t - 6; ++i) EXPECT_EQ(d[i], dly[5 + i]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d[t - 6 + i], x[i]);
  }
}

// The 16-bit forms equal the float filter on the converted input, rounded to
// nearest even and saturated; in place and blocks continue the signal.
float rne16(float v) {
  // The limits are tested before rounding, so the value that reaches nearbyint fits in int16
  // afterwards. Ties go to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  if (v >= 32767.0f) return 32767;
  if (v <= -32768.0f) return -32768;
  return std::nearbyint(v);
}

TEST(FirSr, Int16MatchesFloat) {
  for (int t : {1, 3, 31, 32, 60}) {
    for (int n : {1, 5, 4096, 9000}) {
      SCOPED_TRACE(testing::Message() << "taps " << t << " len " << n);
      auto h = ovktest::uniform<float>(t, -0.7f, 0.7f, t);
      auto xi = ovktest::uniform<int16_t>(n, -32768, 32767, n);
      auto di = ovktest::uniform<int16_t>(t - 1, -32768, 32767, 7);
      Built<Flav<float, float>> b(k32f, h, AlgFft);  // the 16-bit form ignores the algorithm
      std::vector<float> xf(n), df(std::max(t - 1, 1)), yf(n);
      for (int i = 0; i < n; ++i) xf[i] = xi[i];
      for (int i = 0; i < t - 1; ++i) df[i] = di[i];
      // The expected values come from a second spec with the direct form, whose sums the 16-bit
      // filter has to reproduce although its own spec asks for the FFT.
      Built<Flav<float, float>> bd(k32f, h, AlgDirect);
      ASSERT_EQ(ovksFIRSR_32f(xf.data(), yf.data(), n, bd.p, df.data(), nullptr, bd.buf.data()), StatusOk);
      std::vector<int16_t> y(n), dOut(std::max(t - 1, 1));
      ASSERT_EQ(ovksFIRSR_16s(xi.data(), y.data(), n, b.p, di.data(), dOut.data(), b.buf.data()), StatusOk);
      // No tolerance: both sides must have added the products in a way that gives the same float,
      // or a value close to a tie would differ by one.
      for (int i = 0; i < n; ++i) ASSERT_EQ(y[i], rne16(yf[i])) << i;
      std::vector<int16_t> all = di;
      all.insert(all.end(), xi.begin(), xi.end());
      for (int i = 0; i < t - 1; ++i) ASSERT_EQ(dOut[i], all[all.size() - (t - 1) + i]);
      std::vector<int16_t> io = xi, d = di;
      d.resize(std::max(t - 1, 1));
      ASSERT_EQ(ovksFIRSR_16s(io.data(), io.data(), n, b.p, d.data(), d.data(), b.buf.data()), StatusOk);
      EXPECT_EQ(io, y);
    }
  }
}

TEST(FirSr, Int16RoundingAndSaturation) {
  const float h = 0.5f;
  Built<Flav<float, float>> b(k32f, {h}, AlgAuto);
  const std::vector<int16_t> x = {5, 7, -5, -7, 1, 3};
  std::vector<int16_t> y(x.size());
  ASSERT_EQ(ovksFIRSR_16s(x.data(), y.data(), 6, b.p, nullptr, nullptr, b.buf.data()), StatusOk);
  // The halves 2.5, 3.5, 0.5 and 1.5 become 2, 4, 0 and 2, and the negative ones mirror them.
  // Rounding halves away from zero would give 3, 4, 1 and 2.
  EXPECT_EQ(y, (std::vector<int16_t>{2, 4, -2, -4, 0, 2}));
  Built<Flav<float, float>> big(k32f, {2.0f}, AlgAuto);
  const std::vector<int16_t> z = {20000, -20000, 16383};
  std::vector<int16_t> w(3);
  ASSERT_EQ(ovksFIRSR_16s(z.data(), w.data(), 3, big.p, nullptr, nullptr, big.buf.data()), StatusOk);
  // 40000 and -40000 stop at the limits, while 16383 * 2 = 32766 is one below the upper limit and
  // must come through unchanged.
  EXPECT_EQ(w, (std::vector<int16_t>{32767, -32768, 32766}));
}

TEST(FirSr, Int16ComplexMatchesFloat) {
  for (int t : {1, 5, 40}) {
    for (int n : {3, 2048, 5000}) {
      SCOPED_TRACE(testing::Message() << "taps " << t << " len " << n);
      auto h = randomData<Complex32f>(t, 40 + t);
      // Holds re and im alternately, hence 2n values; the memcpy below turns each pair of 4 bytes
      // into one Complex16s.
      auto xi = ovktest::uniform<int16_t>(2 * n, -20000, 20000, n);
      auto di = ovktest::uniform<int16_t>(2 * (t - 1), -20000, 20000, 3);
      Built<Flav<Complex32f, Complex32f>> b(k32fc, h, AlgAuto), bd(k32fc, h, AlgDirect);
      std::vector<Complex32f> xf(n), df(std::max(t - 1, 1)), yf(n);
      for (int i = 0; i < n; ++i) xf[i] = {float(xi[2 * i]), float(xi[2 * i + 1])};
      for (int i = 0; i < t - 1; ++i) df[i] = {float(di[2 * i]), float(di[2 * i + 1])};
      ASSERT_EQ(ovksFIRSR_32fc(xf.data(), yf.data(), n, bd.p, df.data(), nullptr, bd.buf.data()), StatusOk);
      std::vector<Complex16s> x(n), y(n), d(std::max(t - 1, 1)), dOut(std::max(t - 1, 1));
      std::memcpy(x.data(), xi.data(), 4 * n);
      // With one tap there is no history to copy and di is empty.
      if (t > 1) std::memcpy(d.data(), di.data(), 4 * (t - 1));
      ASSERT_EQ(ovksFIRSR_16sc(x.data(), y.data(), n, b.p, d.data(), dOut.data(), b.buf.data()), StatusOk);
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(y[i].re, rne16(yf[i].re)) << i;
        ASSERT_EQ(y[i].im, rne16(yf[i].im)) << i;
      }
      for (int i = 0; i < t - 1; ++i) {
        // The place of delay entry i in the input; a negative k means the sample is still an old
        // one. With 40 taps and 3 inputs, entry 0 has k = -36 and comes from d[3], and entry 36
        // has k = 0 and is x[0].
        const int k = n - (t - 1) + i;
        const Complex16s e = k >= 0 ? x[k] : d[t - 1 + k];
        ASSERT_TRUE(dOut[i].re == e.re && dOut[i].im == e.im) << i;
      }
    }
  }
}

// Size rules: the FirSrSpec and buffer of a flavour from the FFT sizes of its kind.
TEST(FirSr, Sizes) {
  int ss, si, sw, spec, buf;
  // One tap uses order 2, the smallest power of two above 2t, as in checkAgainstReference; 52 taps
  // use order 7. Real taps on complex data need twice the length, so there one tap already uses
  // order 3.
  ASSERT_EQ(ovksFFTGetSize_R_32f(2, FftDivInvByN, HintNone, &ss, &si, &sw), StatusOk);
  ASSERT_EQ(ovksFIRSRGetSize(1, Type32f, &spec, &buf), StatusOk);
  // The spec counts the larger of the FFT's init and work sizes, not their sum, while the buffer
  // formula further down counts only the work size.
  EXPECT_EQ(spec, 191 + 512 + ss + std::max(si, sw) + 16);
  ASSERT_EQ(ovksFFTGetSize_R_32f(7, FftDivInvByN, HintNone, &ss, &si, &sw), StatusOk);
  ASSERT_EQ(ovksFIRSRGetSize(52, Type32f, &spec, &buf), StatusOk);
  EXPECT_EQ(buf, 448 + 448 + 32768 + 512 + sw);
  EXPECT_EQ(spec, 191 + 2048 + ss + std::max(si, sw) + 512);
  ASSERT_EQ(ovksFFTGetSize_R_32f(3, FftDivInvByN, HintNone, &ss, &si, &sw), StatusOk);
  ASSERT_EQ(ovksFIRSRGetSize32f_32fc(1, &spec, &buf), StatusOk);
  EXPECT_EQ(spec, 191 + 512 + ss + std::max(si, sw) + 32);
  // 2^30 taps of 16 bytes each come to 2^34 bytes, which an int size cannot express.
  EXPECT_EQ(ovksFIRSRGetSize(0x40000000, Type64fc, &spec, &buf), StatusBadSize);
}

// Spec layout details the kernels depend on: alignment, taps layout word.
TEST(FirSr, SpecRecord) {
  std::vector<float> h(32);
  for (int i = 0; i < 32; ++i) h[i] = float(i + 1);
  // One tap count on each side of the layout switch: the word at offset 16 must be 0 for 31 taps
  // and 1 for 32.
  for (int t : {31, 32}) {
    int ss, bs;
    ASSERT_EQ(ovksFIRSRGetSize(t, Type32f, &ss, &bs), StatusOk);
    std::vector<uint8_t> mem(ss, 0xEE);
    uint8_t* p = mem.data() + 3;
    ASSERT_EQ(ovksFIRSRInit_32f(h.data(), t, AlgDirect, p), StatusOk);
    // Rounds the address up to a multiple of 64, as the Init does, to find the start of the
    // record. The fields are then read with memcpy at fixed offsets, so a change of the record
    // layout has to be made here too.
    const uint8_t* s = reinterpret_cast<const uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
    int32_t v;
    std::memcpy(&v, s, 4);
    EXPECT_EQ(v, t);
    std::memcpy(&v, s + 16, 4);
    EXPECT_EQ(v, t >= 32 ? 1 : 0);
    std::memcpy(&v, s + 20, 4);
    EXPECT_EQ(v, AlgDirect);
    // Direct form only: the FFT fields from offset 40 on stay as they were.
    EXPECT_TRUE(std::all_of(s + 40, s + 128, [](uint8_t b) { return b == 0xEE; }));
  }
}

TEST(FirSr, ErrorsWriteNothing) {
  int s = 7, b = 7;
  // Every argument is wrong here, and the next call has a bad type with null results. The statuses
  // fix the order of the checks: length, then data type, then pointers.
  EXPECT_EQ(ovksFIRSRGetSize(0, 99, nullptr, nullptr), StatusBadSize);
  EXPECT_EQ(ovksFIRSRGetSize(4, 15, nullptr, nullptr), StatusBadDataType);
  EXPECT_EQ(ovksFIRSRGetSize(4, 21, &s, &b), StatusBadDataType);
  EXPECT_EQ(ovksFIRSRGetSize(4, Type32f, nullptr, &b), StatusNullPointer);
  EXPECT_EQ(ovksFIRSRGetSize32f_32fc(0, nullptr, nullptr), StatusBadSize);
  EXPECT_EQ(ovksFIRSRGetSize32f_32fc(3, &s, nullptr), StatusNullPointer);
  EXPECT_TRUE(s == 7 && b == 7);

  const float h[4] = {1, 2, 3, 4};
  ASSERT_EQ(ovksFIRSRGetSize(4, Type32f, &s, &b), StatusOk);
  Guarded<uint8_t> spec(s);
  spec.fill(0x33);
  // Taken after the fill and before the failing calls, so that the later check compares against
  // the known pattern.
  spec.snapshot();
  EXPECT_EQ(ovksFIRSRInit_32f(nullptr, 0, AlgAuto, nullptr), StatusBadSize);
  EXPECT_EQ(ovksFIRSRInit_32f(nullptr, 4, AlgAuto, spec.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRSRInit_32f(h, 4, AlgAuto, nullptr), StatusNullPointer);
  // Besides the three plain choices no other word is accepted: not an unused low value, not an
  // extra high bit, not -1 and not AlgShapeValid on its own.
  for (AlgorithmWord w : {AlgorithmWord(3), AlgorithmWord(0x100), AlgorithmWord(-1), AlgorithmWord(AlgShapeValid)})
    EXPECT_EQ(ovksFIRSRInit_32f(h, 4, w, spec.data()), StatusBadAlgorithmWord);
  EXPECT_EQ(ovksFIRSRInit32f_32fc(h, 4, 0x200, spec.data()), StatusBadAlgorithmWord);
  EXPECT_TRUE(spec.unchanged());

  // From here on the spec is valid, so each refusal below is due to the one or two bad arguments
  // of its call.
  ASSERT_EQ(ovksFIRSRInit_32f(h, 4, AlgAuto, spec.data()), StatusOk);
  Guarded<float> src(8), dst(8), dly(3);
  Guarded<uint8_t> buf(b);
  src.fill(1.0f);
  dst.fill(-9.0f);
  dly.fill(-9.0f);
  dst.snapshot();
  dly.snapshot();
  // Both the length and the work buffer are wrong, and the null pointer must be reported first.
  // The null source delay line is allowed in each of these calls and must not cause the error.
  EXPECT_EQ(ovksFIRSR_32f(src.data(), dst.data(), 0, spec.data(), nullptr, dly.data(), nullptr), StatusNullPointer);
  EXPECT_EQ(ovksFIRSR_32f(nullptr, dst.data(), 8, spec.data(), nullptr, dly.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRSR_32f(src.data(), nullptr, 8, spec.data(), nullptr, dly.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRSR_32f(src.data(), dst.data(), 8, nullptr, nullptr, dly.data(), buf.data()), StatusNullPointer);
  EXPECT_EQ(ovksFIRSR_32f(src.data(), dst.data(), 0, spec.data(), nullptr, dly.data(), buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRSR_32f(src.data(), dst.data(), -3, spec.data(), nullptr, dly.data(), buf.data()), StatusBadSize);
  Guarded<int16_t> s16(8), d16(8);
  d16.fill(5);
  d16.snapshot();
  // The 16-bit form runs on the 32f spec and must apply the same checks to length and work buffer.
  EXPECT_EQ(ovksFIRSR_16s(s16.data(), d16.data(), 0, spec.data(), nullptr, nullptr, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksFIRSR_16s(s16.data(), d16.data(), 8, spec.data(), nullptr, nullptr, nullptr), StatusNullPointer);
  EXPECT_TRUE(dst.unchanged() && dly.unchanged() && d16.unchanged());
}

}  // namespace
