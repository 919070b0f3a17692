// FIR, IIR and convolution against their peers on the same data, one thread:
// ovksFIRSR_32f against cv::filter2D on a 1xN row (taps reversed, since
// filter2D correlates); ovksIIR_32f against a plain transposed-direct-form-II
// loop; ovksConvolve_32f against cv::filter2D and an FFTW real-FFT convolution.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ovks.h"

namespace {

// Values in [-0.5, 0.5) that depend on the seed alone. Peers use equal seeds to get equal data,
// while taps, second operands and references use other seeds than the signal, so they are not
// copies of it.
std::vector<float> data(size_t n, uint32_t s = 12345) {
  std::vector<float> v(n);
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = static_cast<float>(s >> 8) / 16777216.0f - 0.5f;
  }
  return v;
}

constexpr int kLen = 1 << 16;

// Follows the order size query, allocation, init, run. The spec and work buffers are vectors that
// live through the timed loop.
void BM_OvkFir(benchmark::State& st) {
  const int taps = static_cast<int>(st.range(0));
  const auto h = data(taps, 7), x = data(kLen);
  int ss, bs;
  ovksFIRSRGetSize(taps, Type32f, &ss, &bs);
  std::vector<uint8_t> spec(ss), buf(bs);
  ovksFIRSRInit_32f(h.data(), taps, AlgAuto, spec.data());
  std::vector<float> y(kLen), dly(taps);
  for (auto _ : st) {
    // The same array serves as both delay arguments, so the delay line left by one iteration is
    // the history the next one starts from. It begins as zeros.
    ovksFIRSR_32f(x.data(), y.data(), kLen, spec.data(), dly.data(), dly.data(), buf.data());
    // Makes the output pointer escape, so the compiler must assume that y is read and cannot drop
    // the work that fills it.
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

void BM_CvFir(benchmark::State& st) {
  // Changes OpenCV's global setting, which stays in force for benchmarks that run after this one.
  cv::setNumThreads(1);
  const int taps = static_cast<int>(st.range(0));
  auto h = data(taps, 7);
  std::reverse(h.begin(), h.end());
  const auto x = data(kLen);
  // cv::Mat takes a non-const pointer, but filter2D just reads its source, so the cast does not
  // lead to a write into x.
  cv::Mat src(1, kLen, CV_32F, const_cast<float*>(x.data())), dst(1, kLen, CV_32F);
  cv::Mat k(1, taps, CV_32F, h.data());
  // Anchor at the last tap: output n sees inputs n-t+1 .. n, as a causal FIR.
  for (auto _ : st) {
    // The constant border supplies zeros before the row, so the first taps - 1 outputs are
    // computed as if the signal started from silence. With 16 taps, output 0 uses 15 zeros and
    // x[0].
    cv::filter2D(src, dst, CV_32F, k, cv::Point(taps - 1, 0), 0, cv::BORDER_CONSTANT);
    benchmark::DoNotOptimize(dst.data);
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

// AR taps of order n with poles at radius 0.5, or a cascade of biquads.
std::vector<float> arTaps(int n) {
  std::vector<double> a = {1};
  // Each step adds a conjugate pole pair at angle 0.3 + k through the factor 1 - 2rc z^-1 + r^2
  // z^-2; an odd order ends with one real pole, 1 - r z^-1. For n = 2, c is about 0.955 and the
  // factor is {1, -0.955, 0.25}. Poles inside the unit circle keep the recursion from growing over
  // the long runs.
  for (int k = 0; k < n; k += 2) {
    const double r = 0.5, c = std::cos(0.3 + k);
    std::vector<double> f = k + 1 < n ? std::vector<double>{1, -2 * r * c, r * r} : std::vector<double>{1, -r};
    // Multiplies two polynomials: lengths 3 and 3 give 5 coefficients. The product needs its own
    // vector because a is read throughout the double loop.
    std::vector<double> o(a.size() + f.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
      for (size_t j = 0; j < f.size(); ++j) o[i + j] += a[i] * f[j];
    a = o;
  }
  // The layout is b0..bn followed by a0..an, so a0 = 1 sits at index n + 1. For n = 2 the result
  // is {0.1, 0.2, 0.3, 1, -0.955, 0.25}. The loops below rely on these offsets.
  std::vector<float> t(2 * (n + 1));
  for (int i = 0; i <= n; ++i) {
    t[i] = 0.1f * (i + 1);
    t[n + 1 + i] = static_cast<float>(a[i]);
  }
  return t;
}
// Six values per section: b0, b1, b2, a0, a1, a2, with a0 = 1. a1 changes from section to section,
// -0.6, -0.5 and so on, so the sections are not identical. For up to 8 sections |a1| stays below
// 1, which with a2 = 0.25 puts the poles at radius 0.5.
std::vector<float> bqTaps(int b) {
  std::vector<float> t;
  for (int k = 0; k < b; ++k) t.insert(t.end(), {0.2f, 0.3f, 0.2f, 1.0f, -0.6f + 0.1f * k, 0.25f});
  return t;
}

void BM_OvkIir(benchmark::State& st) {
  // The second argument selects the form and thereby the meaning of the first: the filter order
  // for 0, the number of biquads for 1. Args({4, 1}) is thus four sections, order 8 overall.
  const int n = static_cast<int>(st.range(0)), bq = static_cast<int>(st.range(1));
  const auto x = data(kLen);
  int bytes;
  IirState* s;
  std::vector<float> taps = bq ? bqTaps(n) : arTaps(n);
  if (bq) ovksIIRGetStateSize_BiQuad_32f(n, &bytes);
  else ovksIIRGetStateSize_32f(n, &bytes);
  // The state is set up inside this memory, so mem must outlive s. Size, init and taps layout must
  // all follow the same bq choice.
  std::vector<uint8_t> mem(bytes);
  if (bq) ovksIIRInit_BiQuad_32f(&s, taps.data(), n, nullptr, mem.data());
  else ovksIIRInit_32f(&s, taps.data(), n, nullptr, mem.data());
  std::vector<float> y(kLen);
  for (auto _ : st) {
    // The state is not reset between iterations, so the filter runs on as if the signal were
    // repeated; the loop version keeps its delay line in the same way.
    ovksIIR_32f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

// The textbook loop: one sample at a time through the delay line.
void BM_LoopIir(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0)), bq = static_cast<int>(st.range(1));
  const auto x = data(kLen);
  std::vector<float> y(kLen);
  if (bq) {
    const auto t = bqTaps(n);
    // Two delay values per section; section k owns d[2k] and d[2k + 1].
    std::vector<float> d(2 * n, 0.0f);
    for (auto _ : st) {
      for (int i = 0; i < kLen; ++i) {
        float v = x[i];
        for (int k = 0; k < n; ++k) {
          const float* p = &t[6 * k];
          const float o = p[0] * v + d[2 * k];
          // d[2k] takes the old d[2k + 1], so it must be updated before the next line overwrites
          // that. For a unit impulse into section 0 with zero state, o is 0.2, d[0] becomes 0.3 +
          // 0.6 * 0.2 = 0.42 and d[1] becomes 0.2 - 0.25 * 0.2 = 0.15. The next output is then
          // 0.42.
          d[2 * k] = p[1] * v - p[4] * o + d[2 * k + 1];
          d[2 * k + 1] = p[2] * v - p[5] * o;
          // The output of this section is the input of the next one.
          v = o;
        }
        y[i] = v;
      }
      benchmark::DoNotOptimize(y.data());
    }
  } else {
    const auto t = arTaps(n);
    // One slot more than the order. The last slot is never written and stays 0, so the update
    // below can read d[k + 1] at k = n - 1 without a special case.
    std::vector<float> d(n + 1, 0.0f);
    for (auto _ : st) {
      for (int i = 0; i < kLen; ++i) {
        const float o = t[0] * x[i] + d[0];
        // Index n + 2 + k is a[k + 1], one past a0. k must ascend, because d[k] needs the value
        // d[k + 1] had before this sample.
        for (int k = 0; k < n; ++k) d[k] = t[k + 1] * x[i] - t[n + 2 + k] * o + d[k + 1];
        y[i] = o;
      }
      benchmark::DoNotOptimize(y.data());
    }
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

constexpr int kShort = 1024;

// The full convolution has 65536 + 1024 - 1 = 66559 outputs. The work buffer is sized for the same
// lengths and algorithm choice that the timed call gets, so change them together.
void BM_OvkConvolve(benchmark::State& st) {
  const auto a = data(kLen), b = data(kShort, 99);
  int bytes;
  ovksConvolveGetBufferSize(kLen, kShort, Type32f, AlgAuto, &bytes);
  std::vector<uint8_t> buf(bytes);
  std::vector<float> y(kLen + kShort - 1);
  for (auto _ : st) {
    ovksConvolve_32f(a.data(), kLen, b.data(), kShort, y.data(), AlgAuto, buf.data());
    benchmark::DoNotOptimize(y.data());
  }
}

void BM_CvConvolve(benchmark::State& st) {
  cv::setNumThreads(1);
  const auto a = data(kLen);
  auto b = data(kShort, 99);
  std::reverse(b.begin(), b.end());
  // Full convolution: the source padded with zeros on both sides.
  std::vector<float> padded(kLen + 2 * (kShort - 1), 0.0f);
  // With kShort - 1 = 1023 zeros in front, the first window contains just a[0], in its last place.
  // The reversed kernel has b[0] there, so output 0 is a[0] * b[0], the first term of the full
  // convolution.
  std::copy(a.begin(), a.end(), padded.begin() + kShort - 1);
  cv::Mat src(1, int(padded.size()), CV_32F, padded.data()), dst;
  cv::Mat k(1, kShort, CV_32F, b.data());
  for (auto _ : st) {
    // Anchor 0 makes output i read padded samples i to i + 1023. The first 66559 outputs are the
    // convolution; the rest of the row sees only zeros. dst is allocated by the first call and
    // reused by later ones.
    cv::filter2D(src, dst, CV_32F, k, cv::Point(0, 0), 0, cv::BORDER_CONSTANT);
    benchmark::DoNotOptimize(dst.data);
  }
}

void BM_FftwConvolve(benchmark::State& st) {
  const auto a = data(kLen), b = data(kShort, 99);
  // The length must be at least 66559, or the circular convolution would wrap its tail onto the
  // start. 2^16 = 65536 is too short, so 2^17 is the next power of two.
  const int n = 1 << 17;  // one transform of the whole result
  float* fa = fftwf_alloc_real(n);
  float* fb = fftwf_alloc_real(n);
  fftwf_complex* ca = fftwf_alloc_complex(n / 2 + 1);
  fftwf_complex* cb = fftwf_alloc_complex(n / 2 + 1);
  fftwf_plan pa = fftwf_plan_dft_r2c_1d(n, fa, ca, FFTW_MEASURE);
  fftwf_plan pb = fftwf_plan_dft_r2c_1d(n, fb, cb, FFTW_MEASURE);
  // The inverse writes back into fa, which saves a fifth array but destroys the padded input.
  // Planning may overwrite the arrays as well, which does no harm because they are filled inside
  // the loop.
  fftwf_plan pi = fftwf_plan_dft_c2r_1d(n, ca, fa, FFTW_MEASURE);
  std::vector<float> y(kLen + kShort - 1);
  for (auto _ : st) {
    // Zero padding has to be redone in each iteration, because fa still holds the previous result.
    // This preparation is part of the measured time.
    std::fill(fa, fa + n, 0.0f);
    std::fill(fb, fb + n, 0.0f);
    std::copy(a.begin(), a.end(), fa);
    std::copy(b.begin(), b.end(), fb);
    fftwf_execute(pa);
    fftwf_execute(pb);
    // The spectrum of a real signal is conjugate symmetric, so n / 2 + 1 bins are enough. r and i
    // are both computed before ca[k] is overwritten, since each needs both parts of the old value.
    for (int k = 0; k <= n / 2; ++k) {
      const float r = ca[k][0] * cb[k][0] - ca[k][1] * cb[k][1];
      const float i = ca[k][0] * cb[k][1] + ca[k][1] * cb[k][0];
      // FFTW does not normalise: a forward and an inverse transform together multiply by n.
      // Dividing here undoes that.
      ca[k][0] = r / n;
      ca[k][1] = i / n;
    }
    fftwf_execute(pi);
    // Keeps the 66559 outputs of the linear convolution; the rest of fa is padding.
    std::copy(fa, fa + y.size(), y.begin());
    benchmark::DoNotOptimize(y.data());
  }
  fftwf_destroy_plan(pa);
  fftwf_destroy_plan(pb);
  fftwf_destroy_plan(pi);
  fftwf_free(fa);
  fftwf_free(fb);
  fftwf_free(ca);
  fftwf_free(cb);
}

}  // namespace

// Sparse FIR, 8 taps spread to delay 4096, 2^16 samples, against the plain
// loop over the same taps.
constexpr int kSparseTaps = 8;
// Delays in ascending order. The last one, 4096, also appears as a literal in the state size query
// and in the padding of the plain loop, so a longer delay must be changed there too.
const int32_t kSparsePos[kSparseTaps] = {0, 3, 17, 100, 511, 1200, 3000, 4096};
void BM_OvkSparseFir(benchmark::State& st) {
  const int n = 1 << 16;
  // A constant signal of 0.5 through eight taps of 0.125 settles at 8 * 0.125 * 0.5 = 0.5. The
  // time does not hinge on varied data.
  std::vector<float> x(n, 0.5f), y(n), taps(kSparseTaps, 0.125f);
  int size = 0;
  ovksFIRSparseGetStateSize_32f(kSparseTaps, 4096, &size);
  std::vector<uint8_t> mem(size);
  FirSparseState* fs = nullptr;
  ovksFIRSparseInit_32f(&fs, taps.data(), kSparsePos, kSparseTaps, nullptr, mem.data());
  for (auto _ : st) {
    ovksFIRSparse_32f(x.data(), y.data(), n, fs);
    benchmark::ClobberMemory();
  }
}
void BM_LoopSparseFir(benchmark::State& st) {
  const int n = 1 << 16;
  // The 4096 additional samples in front serve as history. s points just past them, so the deepest
  // read, s[0 - 4096], is x[0].
  std::vector<float> x(n + 4096, 0.5f), y(n), taps(kSparseTaps, 0.125f);
  for (auto _ : st) {
    const float* s = x.data() + 4096;
    for (int i = 0; i < n; ++i) {
      float a = 0;
      for (int k = 0; k < kSparseTaps; ++k) a += taps[k] * s[i - kSparsePos[k]];
      y[i] = a;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OvkSparseFir);
BENCHMARK(BM_LoopSparseFir);

// LMS with 32 and 128 taps over 2^16 samples against the plain per-sample
// loop (dot product, error, tap update).
void BM_OvkLms(benchmark::State& st) {
  const int L = static_cast<int>(st.range(0)), n = 1 << 16;
  // The reference comes from another seed, so it is unrelated to x and the error does not fade to
  // zero as the taps adapt.
  auto x = data(n), ref = data(n, 77);
  std::vector<float> y(n);
  int size = 0;
  ovksFIRLMSGetStateSize_32f(L, 0, &size);
  std::vector<uint8_t> mem(size);
  FirLmsState* ls = nullptr;
  // The adaptive filter lives in mem through ls and is initialised once, before the timed loop, so
  // iterations share one state.
  ovksFIRLMSInit_32f(&ls, nullptr, L, nullptr, 0, mem.data());
  for (auto _ : st) {
    ovksFIRLMS_32f(x.data(), ref.data(), y.data(), n, 1e-4f, ls);
    benchmark::ClobberMemory();
  }
}
void BM_LoopLms(benchmark::State& st) {
  const int L = static_cast<int>(st.range(0)), n = 1 << 16;
  // The window for sample i covers x[i + 1] to x[i + L], so the last one ends at x[n + L - 1], the
  // final element. The taps t start at zero and keep adapting across iterations.
  auto x = data(n + L), ref = data(n, 77);
  std::vector<float> y(n), t(L, 0.0f);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      // The window runs from oldest to newest sample, so t[0] weights the oldest and t[L - 1] the
      // newest.
      const float* w = x.data() + i + 1;
      float a = 0;
      for (int j = 0; j < L; ++j) a += t[j] * w[j];
      y[i] = a;
      // The step is folded into the error once per sample, which leaves one multiply and add per
      // tap below. The factor 2e-4f is twice the 1e-4f given to ovksFIRLMS_32f. The output is
      // computed with the taps from before this update.
      const float e = (ref[i] - a) * 2e-4f;
      for (int j = 0; j < L; ++j) t[j] += e * w[j];
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OvkLms)->Arg(32)->Arg(128);
BENCHMARK(BM_LoopLms)->Arg(32)->Arg(128);

BENCHMARK(BM_OvkFir)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(BM_CvFir)->Arg(16)->Arg(64)->Arg(256);
BENCHMARK(BM_OvkIir)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIir)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_OvkConvolve);
BENCHMARK(BM_CvConvolve);
BENCHMARK(BM_FftwConvolve);

// Multi-rate FIR, 64 taps, 2^16 input samples, factor pairs (U, D), against
// the plain polyphase loop: output j sums h[k] x[s] over the taps k = jD - sU
// of one branch.
void BM_OvkFirMr(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1)), taps = 64;
  // n counts blocks of D inputs and U outputs, not samples. For (3, 2) it is 32768, which means
  // 65536 inputs and 98304 outputs.
  const int n = (1 << 16) / D;
  const auto h = data(taps, 7), x = data(size_t(n) * D);
  int ss, bs;
  ovksFIRMRGetSize(taps, U, D, Type32f, &ss, &bs);
  std::vector<uint8_t> spec(ss), buf(bs);
  ovksFIRMRInit_32f(h.data(), taps, U, 0, D, 0, spec.data());
  // A branch has at most ceil(taps / U) taps, and that is how many past inputs are kept: for U =
  // 3, (64 + 2) / 3 = 22.
  std::vector<float> y(size_t(n) * U), dly((taps + U - 1) / U);
  for (auto _ : st) {
    ovksFIRMR_32f(x.data(), y.data(), n, spec.data(), dly.data(), dly.data(), buf.data());
    benchmark::DoNotOptimize(y.data());
  }
  // Counts input samples, n * D, so factor pairs with different output lengths share one measure.
  // The widening to int64_t comes before the multiplication.
  st.SetItemsProcessed(st.iterations() * int64_t(n) * D);
}
void BM_LoopFirMr(benchmark::State& st) {
  const int U = static_cast<int>(st.range(0)), D = static_cast<int>(st.range(1)), taps = 64;
  const int n = (1 << 16) / D, P = (taps + U - 1) / U;
  const auto h = data(taps, 7);
  // P zeros precede the signal so that reads of inputs before the first stay in the array. For U =
  // 3, output 0 reaches back to s0[-21], within the 22 zeros.
  std::vector<float> xp(size_t(P) + size_t(n) * D, 0.0f), y(size_t(n) * U);
  const auto x = data(size_t(n) * D);
  std::copy(x.begin(), x.end(), xp.begin() + P);
  for (auto _ : st) {
    const float* s0 = xp.data() + P;
    for (int64_t j = 0; j < int64_t(n) * U; ++j) {
      // pos is the place of output j on the grid upsampled by U, and s is the newest input at or
      // before it. The tap index starts at pos mod U. With U = 3, D = 2 and j = 2, pos is 4 and s
      // is 1, so the sum is h[1] x[1] + h[4] x[0] + h[7] x[-1] and so on.
      const int64_t pos = j * D, s = pos / U;
      float a = 0;
      for (int64_t k = pos - s * U, i = s; k < taps; k += U, --i) a += h[k] * s0[i];
      y[j] = a;
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * int64_t(n) * D);
}
BENCHMARK(BM_OvkFirMr)->Args({1, 2})->Args({2, 1})->Args({3, 2});
BENCHMARK(BM_LoopFirMr)->Args({1, 2})->Args({2, 1})->Args({3, 2});

// ovksIIR_64f and ovksIIR_32fc (AR orders 2, 4, 8 from the taps above, or 4
// biquads) against the plain transposed-direct-form-II loop of their type;
// complex products written out (no library complex type, whose checked
// product would slow the loop).
namespace {

// A policy that gives the templates below their sample type, its arithmetic and the matching ovks
// calls. from ignores the index here; the complex policies use it. size, init and filter must be
// called in that order, with the same n and bq for the first two.
struct WideIir64f {
  using T = double;
  static T from(float v, int) { return v; }
  static T mul(T a, T b) { return a * b; }
  static T add(T a, T b) { return a + b; }
  static T sub(T a, T b) { return a - b; }
  static void size(int n, bool bq, int* b) { bq ? ovksIIRGetStateSize_BiQuad_64f(n, b) : ovksIIRGetStateSize_64f(n, b); }
  static void init(IirState** s, const T* t, int n, bool bq, uint8_t* m) {
    bq ? ovksIIRInit_BiQuad_64f(s, t, n, nullptr, m) : ovksIIRInit_64f(s, t, n, nullptr, m);
  }
  static void filter(const T* x, T* y, int len, IirState* s) { ovksIIR_64f(x, y, len, s); }
};
struct WideIir32fc {
  using T = Complex32f;
  // The index adds an imaginary part that cycles through 0, 0.05 and 0.1, so a signal is truly
  // complex. Index 0 gives a purely real value, which is how the taps are made.
  static T from(float v, int i) { return T{v, 0.05f * static_cast<float>(i % 3)}; }
  static T mul(T a, T b) { return T{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
  static T add(T a, T b) { return T{a.re + b.re, a.im + b.im}; }
  static T sub(T a, T b) { return T{a.re - b.re, a.im - b.im}; }
  static void size(int n, bool bq, int* b) { bq ? ovksIIRGetStateSize_BiQuad_32fc(n, b) : ovksIIRGetStateSize_32fc(n, b); }
  static void init(IirState** s, const T* t, int n, bool bq, uint8_t* m) {
    bq ? ovksIIRInit_BiQuad_32fc(s, t, n, nullptr, m) : ovksIIRInit_32fc(s, t, n, nullptr, m);
  }
  static void filter(const T* x, T* y, int len, IirState* s) { ovksIIR_32fc(x, y, len, s); }
};

// The double-precision counterpart of WideIir32fc, with the same imaginary pattern, so the two
// differ in precision and in the ovks calls.
struct WideIir64fc {
  using T = Complex64f;
  static T from(float v, int i) { return T{v, 0.05 * (i % 3)}; }
  static T mul(T a, T b) { return T{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
  static T add(T a, T b) { return T{a.re + b.re, a.im + b.im}; }
  static T sub(T a, T b) { return T{a.re - b.re, a.im - b.im}; }
  static void size(int n, bool bq, int* b) { bq ? ovksIIRGetStateSize_BiQuad_64fc(n, b) : ovksIIRGetStateSize_64fc(n, b); }
  static void init(IirState** s, const T* t, int n, bool bq, uint8_t* m) {
    bq ? ovksIIRInit_BiQuad_64fc(s, t, n, nullptr, m) : ovksIIRInit_64fc(s, t, n, nullptr, m);
  }
  static void filter(const T* x, T* y, int len, IirState* s) { ovksIIR_64fc(x, y, len, s); }
};

// Converts generated floats to the policy's type. With signal set, the element index is passed on
// and complex samples get an imaginary part. Without it the index is 0, so taps stay real and a0
// stays exactly 1, as the loops that skip the division by a0 require.
template <class W>
std::vector<typename W::T> wideOf(const std::vector<float>& v, bool signal = false) {
  std::vector<typename W::T> o(v.size());
  for (size_t i = 0; i < v.size(); ++i) o[i] = W::from(v[i], signal ? static_cast<int>(i) : 0);
  return o;
}

template <class W>
void BM_OvkIirWide(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const bool bq = st.range(1) != 0;
  const auto x = wideOf<W>(data(kLen), true);
  const auto taps = wideOf<W>(bq ? bqTaps(n) : arTaps(n));
  int bytes = 0;
  W::size(n, bq, &bytes);
  // Backs the state behind s, so it has to live until the last filter call.
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  W::init(&s, taps.data(), n, bq, mem.data());
  std::vector<typename W::T> y(kLen);
  for (auto _ : st) {
    W::filter(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

template <class W>
void BM_LoopIirWide(benchmark::State& st) {
  using T = typename W::T;
  const int n = static_cast<int>(st.range(0));
  const bool bq = st.range(1) != 0;
  const auto x = wideOf<W>(data(kLen), true);
  // Taps with a0 = 1 (as the generators above give them).
  const auto t = wideOf<W>(bq ? bqTaps(n) : arTaps(n));
  // The direct form needs n slots plus one that stays zero, read as d[k + 1] at the last tap. The
  // cascade uses two slots per section.
  std::vector<T> y(kLen), d((bq ? 2 * n : n) + 1, W::from(0.0f, 0));
  for (auto _ : st) {
    // The form is tested once per pass, outside the sample loop, so the test adds nothing per
    // sample.
    if (bq) {
      for (int i = 0; i < kLen; ++i) {
        T v = x[i];
        for (int k = 0; k < n; ++k) {
          const T* p = &t[6 * k];
          const T o = W::add(W::mul(p[0], v), d[2 * k]);
          // The same update as in BM_LoopIir, spelled through the policy. The old d[2k + 1] is
          // consumed here before the next line replaces it.
          d[2 * k] = W::add(W::sub(W::mul(p[1], v), W::mul(p[4], o)), d[2 * k + 1]);
          d[2 * k + 1] = W::sub(W::mul(p[2], v), W::mul(p[5], o));
          v = o;
        }
        y[i] = v;
      }
    } else {
      for (int i = 0; i < kLen; ++i) {
        const T o = W::add(W::mul(t[0], x[i]), d[0]);
        // Ascending k keeps d[k + 1] at its value from the previous sample until it has been read.
        for (int k = 0; k < n; ++k) d[k] = W::add(W::sub(W::mul(t[k + 1], x[i]), W::mul(t[n + 2 + k], o)), d[k + 1]);
        y[i] = o;
      }
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

}  // namespace

BENCHMARK(BM_OvkIirWide<WideIir64f>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIirWide<WideIir64f>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_OvkIirWide<WideIir32fc>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIirWide<WideIir32fc>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_OvkIirWide<WideIir64fc>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIirWide<WideIir64fc>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});

// ovksIIRIIR_64f (AR orders 2, 4, 8) against two plain transposed-direct-
// form-II passes, forwards and backwards, over the signal with its 3N-sample
// reflections; ovksIIR_32f_P over 8 channels of 2, 4 or 8 biquads against the
// plain biquad loop run channel after channel.
namespace {

void BM_OvkIirIir64f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto x = wideOf<WideIir64f>(data(kLen), true);
  const auto taps = wideOf<WideIir64f>(arTaps(n));
  int bytes = 0;
  ovksIIRIIRGetStateSize_64f(n, &bytes);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  // Takes the taps in the b0..bn, a0..an layout of arTaps, the same values the two-pass loop uses.
  ovksIIRIIRInit_64f(&s, taps.data(), n, nullptr, mem.data());
  std::vector<double> y(kLen);
  for (auto _ : st) {
    ovksIIRIIR_64f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

void BM_LoopIirIir64f(benchmark::State& st) {
  // e is the number of reflected samples added at each end, three times the order: 6 for n = 2.
  const int n = static_cast<int>(st.range(0)), e = 3 * n;
  const auto x = wideOf<WideIir64f>(data(kLen), true);
  const auto t = wideOf<WideIir64f>(arTaps(n));
  std::vector<double> ext(kLen + 2 * e), mid(kLen + 2 * e), y(kLen), d(n + 1);
  // Runs one filter pass over len samples. It uses t and d by reference and leaves its final state
  // in d, so the caller must clear d before another pass.
  auto pass = [&](const double* in, double* out, int len) {
    for (int i = 0; i < len; ++i) {
      const double o = t[0] * in[i] + d[0];
      for (int k = 0; k < n; ++k) d[k] = t[k + 1] * in[i] - t[n + 2 + k] * o + d[k + 1];
      out[i] = o;
    }
  };
  for (auto _ : st) {
    // Reflects the signal through its end point, which continues both value and slope and so
    // reduces the start-up transient. For n = 2, ext[0] is 2x[0] - x[6] and ext[5] is 2x[0] -
    // x[1]. The tail below mirrors around the last sample in the same way.
    for (int k = 0; k < e; ++k) ext[k] = 2 * x[0] - x[e - k];
    for (int i = 0; i < kLen; ++i) ext[e + i] = x[i];
    for (int k = 0; k < e; ++k) ext[e + kLen + k] = 2 * x[kLen - 1] - x[kLen - 2 - k];
    std::fill(d.begin(), d.end(), 0.0);
    pass(ext.data(), mid.data(), kLen + 2 * e);
    // Filtering the reversed output a second time cancels the phase shift of the first pass, while
    // the magnitude response is applied twice.
    std::reverse(mid.begin(), mid.end());
    std::fill(d.begin(), d.end(), 0.0);
    // ext can take the result because the next iteration rebuilds it from x.
    pass(mid.data(), ext.data(), kLen + 2 * e);
    // The second pass produced its output in reverse order. Sample i stood at e + i, which is e +
    // kLen - 1 - i when reversed, so this read restores the order and drops both extensions.
    for (int i = 0; i < kLen; ++i) y[i] = ext[e + kLen - 1 - i];
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

constexpr int kChannels = 8;

void BM_OvkIir32fP(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto taps = bqTaps(n);
  int bytes = 0;
  ovksIIRGetStateSize_BiQuad_32f(n, &bytes);
  // Each channel has its own state memory, since the delay lines must not mix. The pointers
  // collected below point into these vectors and the sample vectors, so none of them may be
  // resized afterwards.
  std::vector<std::vector<uint8_t>> mem(kChannels, std::vector<uint8_t>(bytes));
  std::vector<std::vector<float>> x(kChannels, data(kLen)), y(kChannels, std::vector<float>(kLen));
  std::vector<IirState*> s(kChannels);
  std::vector<const float*> src(kChannels);
  std::vector<float*> dst(kChannels);
  // The channels get the same taps and samples but separate buffers, so the memory traffic is that
  // of eight distinct signals.
  for (int c = 0; c < kChannels; ++c) {
    ovksIIRInit_BiQuad_32f(&s[c], taps.data(), n, nullptr, mem[c].data());
    src[c] = x[c].data();
    dst[c] = y[c].data();
  }
  for (auto _ : st) {
    ovksIIR_32f_P(src.data(), dst.data(), kLen, kChannels, s.data());
    benchmark::DoNotOptimize(dst.data());
  }
  // Counts the samples of all channels, 65536 * 8 = 524288 per iteration, as the loop version
  // does.
  st.SetItemsProcessed(st.iterations() * kLen * kChannels);
}

void BM_LoopIir32fP(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto t = bqTaps(n);
  std::vector<std::vector<float>> x(kChannels, data(kLen)), y(kChannels, std::vector<float>(kLen)),
      d(kChannels, std::vector<float>(2 * n, 0.0f));
  for (auto _ : st) {
    // Finishes a channel before starting the next, with that channel's delay line in dd. Since
    // channels share no state, their order does not affect the results.
    for (int c = 0; c < kChannels; ++c) {
      float* dd = d[c].data();
      for (int i = 0; i < kLen; ++i) {
        float v = x[c][i];
        for (int k = 0; k < n; ++k) {
          const float* p = &t[6 * k];
          const float o = p[0] * v + dd[2 * k];
          dd[2 * k] = p[1] * v - p[4] * o + dd[2 * k + 1];
          dd[2 * k + 1] = p[2] * v - p[5] * o;
          v = o;
        }
        y[c][i] = v;
      }
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen * kChannels);
}

}  // namespace

BENCHMARK(BM_OvkIirIir64f)->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(BM_LoopIirIir64f)->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(BM_OvkIir32fP)->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(BM_LoopIir32fP)->Arg(2)->Arg(4)->Arg(8);

// ovksIIR64f_32f (AR orders 2, 4, 8 or 4 biquads) against the plain loop in
// double precision over single-precision samples.
namespace {

void BM_OvkIir64f32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const bool bq = st.range(1) != 0;
  const auto x = data(kLen);
  // The taps are widened from the float generators, so they carry float accuracy even though the
  // filter works in double.
  const auto taps = wideOf<WideIir64f>(bq ? bqTaps(n) : arTaps(n));
  int bytes = 0;
  bq ? ovksIIRGetStateSize64f_BiQuad_32f(n, &bytes) : ovksIIRGetStateSize64f_32f(n, &bytes);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  bq ? ovksIIRInit64f_BiQuad_32f(&s, taps.data(), n, nullptr, mem.data())
     : ovksIIRInit64f_32f(&s, taps.data(), n, nullptr, mem.data());
  std::vector<float> y(kLen);
  for (auto _ : st) {
    ovksIIR64f_32f(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

void BM_LoopIir64f32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const bool bq = st.range(1) != 0;
  const auto x = data(kLen);
  const auto t = wideOf<WideIir64f>(bq ? bqTaps(n) : arTaps(n));
  std::vector<float> y(kLen);
  // The delay line is in double as well. Rounding it to float would feed the error back through
  // the recursion.
  std::vector<double> d((bq ? 2 * n : n) + 1, 0.0);
  for (auto _ : st) {
    for (int i = 0; i < kLen; ++i) {
      // v carries the sample in double through either form and is narrowed once, when it is stored
      // in y.
      double v = x[i];
      if (bq) {
        for (int k = 0; k < n; ++k) {
          const double* p = &t[6 * k];
          const double o = p[0] * v + d[2 * k];
          d[2 * k] = p[1] * v - p[4] * o + d[2 * k + 1];
          d[2 * k + 1] = p[2] * v - p[5] * o;
          v = o;
        }
      } else {
        const double o = t[0] * v + d[0];
        for (int k = 0; k < n; ++k) d[k] = t[k + 1] * v - t[n + 2 + k] * o + d[k + 1];
        v = o;
      }
      y[i] = static_cast<float>(v);
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

}  // namespace

BENCHMARK(BM_OvkIir64f32f)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIir64f32f)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});

// The kinds over other data (AR orders 2, 4, 8 or 4 biquads) against the
// plain loop of their taps type, converting each sample in and each output
// out (integers: y 2^-sf rounded and saturated, sf 1).
namespace {

// Holds just the arithmetic, since it serves as the taps type of Conv32f16s, which brings its own
// size, init and filter calls.
struct WideIir32f {
  using T = float;
  static T from(float v, int) { return v; }
  static T mul(T a, T b) { return a * b; }
  static T add(T a, T b) { return a + b; }
  static T sub(T a, T b) { return a - b; }
};

// Clamps first and rounds afterwards. The limits are whole numbers that a double holds exactly for
// the 16- and 32-bit types used here, so rounding cannot leave the range again and the cast is
// defined. For int16_t, 40000.6 becomes 32767 and, under the default rounding mode, 2.5 becomes 2.
template <class I>
I saturate(double v) {
  v = v > std::numeric_limits<I>::max() ? std::numeric_limits<I>::max() : v;
  v = v < std::numeric_limits<I>::min() ? std::numeric_limits<I>::min() : v;
  return static_cast<I>(std::nearbyint(v));
}

// Pairs a sample type D with the arithmetic policy W of the taps. in and out convert at the edges
// of the plain loop; size, init and filter reach the ovks functions that convert internally.
struct Conv64f32s {
  using W = WideIir64f;
  using D = int32_t;
  // Scales [-0.5, 0.5) to integers within 30000 of zero and truncates the fraction.
  static D data(float v, int) { return static_cast<D>(v * 60000.0f); }
  static double in(D v) { return v; }
  // The factor 0.5 is 2^-1 and belongs to the scale factor 1 passed in filter. Change the two
  // together, or the loop no longer computes the same result.
  static D out(double y) { return saturate<D>(y * 0.5); }
  static void size(int n, bool bq, int* b) { bq ? ovksIIRGetStateSize64f_BiQuad_32s(n, b) : ovksIIRGetStateSize64f_32s(n, b); }
  static void init(IirState** s, const double* t, int n, bool bq, uint8_t* m) {
    bq ? ovksIIRInit64f_BiQuad_32s(s, t, n, nullptr, m) : ovksIIRInit64f_32s(s, t, n, nullptr, m);
  }
  static void filter(const D* x, D* y, int len, IirState* s) { ovksIIR64f_32s_Sfs(x, y, len, s, 1); }
};
struct Conv64f16s {
  using W = WideIir64f;
  using D = int16_t;
  // Samples stay within 3000 of zero, about a tenth of the 16-bit range, which leaves room for the
  // gain of the filters.
  static D data(float v, int) { return static_cast<D>(v * 6000.0f); }
  static double in(D v) { return v; }
  static D out(double y) { return saturate<D>(y * 0.5); }
  static void size(int n, bool bq, int* b) { bq ? ovksIIRGetStateSize64f_BiQuad_16s(n, b) : ovksIIRGetStateSize64f_16s(n, b); }
  static void init(IirState** s, const double* t, int n, bool bq, uint8_t* m) {
    bq ? ovksIIRInit64f_BiQuad_16s(s, t, n, nullptr, m) : ovksIIRInit64f_16s(s, t, n, nullptr, m);
  }
  static void filter(const D* x, D* y, int len, IirState* s) { ovksIIR64f_16s_Sfs(x, y, len, s, 1); }
};
// Single-precision complex samples with double-precision complex taps. Converting in is exact, and
// out narrows each part without scaling or saturation.
struct Conv64fc32fc {
  using W = WideIir64fc;
  using D = Complex32f;
  static D data(float v, int i) { return D{v, 0.05f * static_cast<float>(i % 3)}; }
  static Complex64f in(D v) { return {v.re, v.im}; }
  static D out(Complex64f y) { return {static_cast<float>(y.re), static_cast<float>(y.im)}; }
  static void size(int n, bool bq, int* b) { bq ? ovksIIRGetStateSize64fc_BiQuad_32fc(n, b) : ovksIIRGetStateSize64fc_32fc(n, b); }
  static void init(IirState** s, const Complex64f* t, int n, bool bq, uint8_t* m) {
    bq ? ovksIIRInit64fc_BiQuad_32fc(s, t, n, nullptr, m) : ovksIIRInit64fc_32fc(s, t, n, nullptr, m);
  }
  static void filter(const D* x, D* y, int len, IirState* s) { ovksIIR64fc_32fc(x, y, len, s); }
};
// Takes the same samples as Conv64f16s but filters them in float, so the pair shows what the
// precision of the taps and state costs.
struct Conv32f16s {
  using W = WideIir32f;
  using D = int16_t;
  static D data(float v, int) { return static_cast<D>(v * 6000.0f); }
  static float in(D v) { return v; }
  static D out(float y) { return saturate<D>(y * 0.5f); }
  static void size(int n, bool bq, int* b) { bq ? ovksIIRGetStateSize32f_BiQuad_16s(n, b) : ovksIIRGetStateSize32f_16s(n, b); }
  static void init(IirState** s, const float* t, int n, bool bq, uint8_t* m) {
    bq ? ovksIIRInit32f_BiQuad_16s(s, t, n, nullptr, m) : ovksIIRInit32f_16s(s, t, n, nullptr, m);
  }
  static void filter(const D* x, D* y, int len, IirState* s) { ovksIIR32f_16s_Sfs(x, y, len, s, 1); }
};

// Turns the shared float signal into C's sample type. The index goes along because the complex
// kind derives its imaginary part from it.
template <class C>
std::vector<typename C::D> convData() {
  const auto v = data(kLen);
  std::vector<typename C::D> o(kLen);
  for (int i = 0; i < kLen; ++i) o[i] = C::data(v[i], i);
  return o;
}

template <class C>
void BM_OvkIirConv(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const bool bq = st.range(1) != 0;
  const auto x = convData<C>();
  // The taps take the type of the arithmetic policy, not that of the samples, because init expects
  // them in the precision of the filter.
  const auto taps = wideOf<typename C::W>(bq ? bqTaps(n) : arTaps(n));
  int bytes = 0;
  C::size(n, bq, &bytes);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  C::init(&s, taps.data(), n, bq, mem.data());
  std::vector<typename C::D> y(kLen);
  for (auto _ : st) {
    C::filter(x.data(), y.data(), kLen, s);
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

template <class C>
void BM_LoopIirConv(benchmark::State& st) {
  using W = typename C::W;
  using T = typename W::T;
  const int n = static_cast<int>(st.range(0));
  const bool bq = st.range(1) != 0;
  const auto x = convData<C>();
  const auto t = wideOf<W>(bq ? bqTaps(n) : arTaps(n));
  std::vector<typename C::D> y(kLen);
  // The state stays in the taps type between samples and is never rounded to D, so integer
  // rounding of the outputs does not feed back into the filter.
  std::vector<T> d((bq ? 2 * n : n) + 1, W::from(0.0f, 0));
  for (auto _ : st) {
    for (int i = 0; i < kLen; ++i) {
      T v = C::in(x[i]);
      if (bq) {
        for (int k = 0; k < n; ++k) {
          const T* p = &t[6 * k];
          const T o = W::add(W::mul(p[0], v), d[2 * k]);
          d[2 * k] = W::add(W::sub(W::mul(p[1], v), W::mul(p[4], o)), d[2 * k + 1]);
          d[2 * k + 1] = W::sub(W::mul(p[2], v), W::mul(p[5], o));
          v = o;
        }
      } else {
        const T o = W::add(W::mul(t[0], v), d[0]);
        for (int k = 0; k < n; ++k) d[k] = W::add(W::sub(W::mul(t[k + 1], v), W::mul(t[n + 2 + k], o)), d[k + 1]);
        v = o;
      }
      // v is the final output of either form at this point; scaling, rounding and saturation for
      // integer kinds happen here, once per sample.
      y[i] = C::out(v);
    }
    benchmark::DoNotOptimize(y.data());
  }
  st.SetItemsProcessed(st.iterations() * kLen);
}

}  // namespace

// For each conversion the ovks entry and its loop share the argument pairs: orders 2, 4 and 8 in
// direct form, then four biquads.
BENCHMARK(BM_OvkIirConv<Conv64f32s>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIirConv<Conv64f32s>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_OvkIirConv<Conv64f16s>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIirConv<Conv64f16s>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_OvkIirConv<Conv64fc32fc>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIirConv<Conv64fc32fc>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_OvkIirConv<Conv32f16s>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
BENCHMARK(BM_LoopIirConv<Conv32f16s>)->Args({2, 0})->Args({4, 0})->Args({8, 0})->Args({4, 1});
