// Auto-correlation against FFTW (FFTW_MEASURE, one thread), the biased
// convolution with 64 taps against cv::filter2D, and sampling, Haar and the
// arbitrary-factor resampler against plain loops.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ovks.h"

namespace {

// Times ovks signal transforms and resamplers against FFTW, OpenCV or hand-written loops. Every
// benchmark prepares inputs, filter states, plans and work buffers first, so the loop measures
// only the repeated step. The generator is seeded with a constant, which gives both sides of a
// pair the same samples when they ask for the same length. The fixed-factor resampler pair also
// shares a setup object that builds the filter state and exports its taps, so the plain loop runs
// on the library's own coefficients.
std::vector<float> randomVec(std::size_t n) {
  std::mt19937 g(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::vector<float> v(n);
  for (auto& x : v) x = u(g);
  return v;
}

// Runs during static initialization, ahead of main, so cv::filter2D is already limited to one
// thread when it is timed.
struct OneThread {
  OneThread() { cv::setNumThreads(1); }
} oneThread;

void BM_Ovk_AutoCorr(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  std::vector<float> d(n);
  int size = 0;
  // The size is asked for with the same lengths, type and algorithm as the timed call; change them
  // together, or the buffer may not fit.
  ovksAutoCorrNormGetBufferSize(n, n, Type32f, AlgFft, &size);
  std::vector<uint8_t> buf(size);
  for (auto _ : st) {
    ovksAutoCorrNorm_32f(s.data(), n, d.data(), n, AlgFft, buf.data());
    benchmark::ClobberMemory();
  }
}
// The same computation with FFTW: zero-padded real forward transform of
// size 2n, power spectrum, inverse transform, scale.
void BM_Fftw_AutoCorr(benchmark::State& st) {
  // Padding to twice the length keeps the circular correlation from wrapping: with n = 65536 and m
  // = 131072, lags 0 to n - 1 never pick up products from the other end.
  const int n = static_cast<int>(st.range(0)), m = 2 * n;
  auto s = randomVec(n);
  float* a = fftwf_alloc_real(m);
  // A real transform of m points has m / 2 + 1 independent bins, the rest being their conjugates.
  fftwf_complex* f = fftwf_alloc_complex(m / 2 + 1);
  // Planning with FFTW_MEASURE overwrites a and f, so the input must be written after both plans
  // exist, as the loop does.
  fftwf_plan fw = fftwf_plan_dft_r2c_1d(m, a, f, FFTW_MEASURE);
  fftwf_plan bw = fftwf_plan_dft_c2r_1d(m, f, a, FFTW_MEASURE);
  std::vector<float> d(n);
  for (auto _ : st) {
    // The inverse transform writes its result into a, so both the samples and the zero half have
    // to be restored in every iteration.
    std::memcpy(a, s.data(), n * sizeof(float));
    std::memset(a + n, 0, n * sizeof(float));
    fftwf_execute(fw);
    for (int k = 0; k <= m / 2; ++k) {
      // Multiplying a bin by its conjugate gives the squared magnitude, so 3 + 4i becomes 25 + 0i.
      // The imaginary part is read here and must not be cleared before this line.
      f[k][0] = f[k][0] * f[k][0] + f[k][1] * f[k][1];
      f[k][1] = 0;
    }
    fftwf_execute(bw);
    // FFTW transforms are unnormalized, and a forward and inverse pair scales the data by m. After
    // the division d[0] is the sum of squares of s.
    const float sc = 1.0f / m;
    for (int k = 0; k < n; ++k) d[k] = a[k] * sc;
    benchmark::ClobberMemory();
  }
  fftwf_destroy_plan(fw);
  fftwf_destroy_plan(bw);
  fftwf_free(a);
  fftwf_free(f);
}
BENCHMARK(BM_Ovk_AutoCorr)->Arg(65536);
BENCHMARK(BM_Fftw_AutoCorr)->Arg(65536);

// FIR step: 64 taps over n outputs with the caller's history.
void BM_Ovk_ConvBiased(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0)), t = 64;
  auto x = randomVec(t), y = randomVec(n + t - 1);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksConvBiased_32f(x.data(), t, y.data() + t - 1, n + t - 1, d.data(), n, t - 1);
    benchmark::ClobberMemory();
  }
}
void BM_Cv_ConvBiased(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0)), t = 64;
  // n outputs of a 64-tap filter need n + 63 samples; for n = 4096 that is 4159.
  auto x = randomVec(t), y = randomVec(n + t - 1);
  // filter2D correlates and does not flip its kernel, so the taps are reversed here to obtain a
  // convolution.
  std::vector<float> xr(x.rbegin(), x.rend());
  // src and ker are views of the vectors. dst starts empty, is allocated by the first call and is
  // reused after that. The call filters all n + 63 columns, slightly more than the n outputs of
  // interest.
  cv::Mat src(1, n + t - 1, CV_32F, y.data()), ker(1, t, CV_32F, xr.data()), dst;
  for (auto _ : st) {
    // Correlation with the reversed taps, anchored at the last tap; the valid
    // part starts at column t - 1.
    cv::filter2D(src, dst, CV_32F, ker, cv::Point(t - 1, 0), 0, cv::BORDER_CONSTANT);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ovk_ConvBiased)->Arg(4096);
BENCHMARK(BM_Cv_ConvBiased)->Arg(4096);

void BM_Ovk_SampleDown3(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  std::vector<float> d(n);
  for (auto _ : st) {
    // Length and phase are passed by pointer, so they are set anew in each iteration. Phase 1
    // corresponds to the plain loop's start at index 1.
    int len = 0, ph = 1;
    ovksSampleDown_32f(s.data(), n, d.data(), &len, 3, &ph);
    benchmark::ClobberMemory();
  }
}
void BM_Loop_SampleDown3(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  std::vector<float> d(n);
  for (auto _ : st) {
    int k = 0;
    // Keeps samples 1, 4, 7 and so on. For n = 65536 that makes 21845 outputs, well within d,
    // which has room for n.
    for (int i = 1; i < n; i += 3) d[k++] = s[i];
    benchmark::DoNotOptimize(k);
    benchmark::ClobberMemory();
  }
}
void BM_Ovk_SampleUp3(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  // Each input sample yields three outputs, so the destination must hold 3 * n floats.
  std::vector<float> d(3 * n);
  for (auto _ : st) {
    int len = 0, ph = 1;
    ovksSampleUp_32f(s.data(), n, d.data(), &len, 3, &ph);
    benchmark::ClobberMemory();
  }
}
void BM_Loop_SampleUp3(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  std::vector<float> d(3 * n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      // The sample goes in the middle slot of each group of three, the position for phase 1, with
      // zeros around it: inputs 5, 6 give 0, 5, 0, 0, 6, 0.
      d[3 * i] = 0;
      d[3 * i + 1] = s[i];
      d[3 * i + 2] = 0;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ovk_SampleDown3)->Arg(1 << 16);
BENCHMARK(BM_Loop_SampleDown3)->Arg(1 << 16);
BENCHMARK(BM_Ovk_SampleUp3)->Arg(1 << 16);
BENCHMARK(BM_Loop_SampleUp3)->Arg(1 << 16);

void BM_Ovk_HaarFwd(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  std::vector<float> lo(n / 2), hi(n / 2);
  for (auto _ : st) {
    ovksWTHaarFwd_32f(s.data(), n, lo.data(), hi.data());
    benchmark::ClobberMemory();
  }
}
void BM_Loop_HaarFwd(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  std::vector<float> lo(n / 2), hi(n / 2);
  for (auto _ : st) {
    for (int i = 0; i < n / 2; ++i) {
      // h is half the difference of the pair, and adding it to the first sample gives the mean.
      // The pair 1, 3 yields hi = 1 and lo = 2.
      const float h = 0.5f * (s[2 * i + 1] - s[2 * i]);
      hi[i] = h;
      lo[i] = s[2 * i] + h;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ovk_HaarFwd)->Arg(1 << 16);
BENCHMARK(BM_Loop_HaarFwd)->Arg(1 << 16);

}  // namespace

// Fixed-factor resampling 44.1 kHz to 48 kHz (P / I = 160 / 147), 32 taps per
// phase, against a plain polyphase loop over the same rows.
struct FixedSetup {
  std::vector<uint8_t> mem;
  ResamplePolyphaseFixedState* st = nullptr;
  int rowLen = 0, phases = 0;
  std::vector<float> taps;
  FixedSetup() {
    int size = 0;
    ovksResamplePolyphaseFixedGetSize_32f(147, 160, 32, &size, &rowLen, &phases, HintNone);
    // The 64 spare bytes leave room to move the start up to the next 64-byte boundary, which costs
    // at most 63 bytes.
    mem.resize(size + 64);
    // Adding 63 and clearing the low six bits rounds the address up: 100 becomes 128, while 128
    // stays 128.
    st = reinterpret_cast<ResamplePolyphaseFixedState*>((reinterpret_cast<uintptr_t>(mem.data()) + 63) & ~uintptr_t(63));
    ovksResamplePolyphaseFixedInit_32f(147, 160, 32, 0.9f, 9.0f, st, HintNone);
    // Phase 0 has one tap more than the other rows, hence the extra element. Rows of 32 taps in
    // 160 phases would take 5121 floats.
    taps.resize(1 + rowLen * phases);
    ovksResamplePolyphaseGetFixedFilter_32f(taps.data(), rowLen, phases, st);
  }
};
void BM_Ovk_ResampleFixed(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  FixedSetup f;
  // Gives 32 extra samples on each side of the signal, because the filter reaches before the first
  // input position and past the last.
  auto s = randomVec(n + 64);
  // The output grows by 160 / 147, about 1.09, so twice the input length is ample: 65536 samples
  // give 71332 outputs.
  std::vector<float> d(n * 2);
  for (auto _ : st) {
    double pos = 0;
    int count = 0;
    ovksResamplePolyphaseFixed_32f(s.data() + 32, n, d.data(), 1.0f, &pos, &count, f.st);
    benchmark::ClobberMemory();
  }
}
void BM_Loop_ResampleFixed(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  FixedSetup f;
  auto s = randomVec(n + 64);
  std::vector<float> d(n * 2);
  const int L = f.rowLen, P = f.phases, I = 147, ht = L / 2;
  for (auto _ : st) {
    int k = 0;
    // F is the output position in units of 1 / P of an input sample, which keeps it exact. With P
    // = 160, output 2 has F = 294, so q = 1 and p = 134.
    for (long long F = 0; F < (long long)n * P; F += I, ++k) {
      const long long q = F / P;
      const int p = int(F % P);
      // Row 0 starts at 0 and holds L + 1 taps, which shifts every later row by one element.
      const float* row = p == 0 ? f.taps.data() : f.taps.data() + 1 + p * L;
      // On phase 0 the output falls on an input sample, and the window of L + 1 taps is centred on
      // it. Otherwise it lies between samples q and q + 1, and the window starts one sample later
      // with L taps.
      const float* x = s.data() + 32 + q - ht + (p == 0 ? 0 : 1);
      const int m = p == 0 ? L + 1 : L;
      float acc = 0;
      for (int j = 0; j < m; ++j) acc += x[j] * row[j];
      d[k] = acc;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ovk_ResampleFixed)->Arg(1 << 16);
BENCHMARK(BM_Loop_ResampleFixed)->Arg(1 << 16);

// One analysis step with two 8-tap filters over 2^16 samples against the
// plain decimating loop.
void BM_Ovk_WTFwd8(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto s = randomVec(n);
  // One array holds both filters, the first eight taps for the low output and the last eight for
  // the high one.
  auto taps = randomVec(16);
  int size = 0;
  ovksWTFwdGetSize(Type32f, 8, 0, 8, 0, &size);
  std::vector<uint8_t> mem(size);
  auto* ws = reinterpret_cast<WTFwdState*>(mem.data());
  ovksWTFwdInit_32f(ws, taps.data(), 8, 0, taps.data() + 8, 8, 0);
  std::vector<float> lo(n / 2), hi(n / 2);
  for (auto _ : st) {
    ovksWTFwd_32f(s.data(), lo.data(), hi.data(), n / 2, ws);
    benchmark::ClobberMemory();
  }
}
void BM_Loop_WTFwd8(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // The filter looks back up to seven samples, so the signal starts eight in: for k = 0 and j = 7
  // the read is x[-7], which is s[1].
  auto s = randomVec(n + 8);
  auto taps = randomVec(16);
  std::vector<float> lo(n / 2), hi(n / 2);
  for (auto _ : st) {
    const float* x = s.data() + 8;
    for (int k = 0; k < n / 2; ++k) {
      float a = 0, b = 0;
      for (int j = 0; j < 8; ++j) {
        // Stepping by 2 * k computes only the outputs that are kept, and both filters run over the
        // same eight samples.
        a += taps[j] * x[2 * k - j];
        b += taps[8 + j] * x[2 * k - j];
      }
      lo[k] = a;
      hi[k] = b;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ovk_WTFwd8)->Arg(1 << 16);
BENCHMARK(BM_Loop_WTFwd8)->Arg(1 << 16);

// Defines main, which parses the command line and runs the registered benchmarks. A program can
// have only one.
BENCHMARK_MAIN();
