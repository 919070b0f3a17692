// 1-D orthonormal DCT-II against FFTW's REDFT10 (FFTW_MEASURE, single
// precision): powers of two (real FFT), a short direct length and chirp
// convolution lengths.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <vector>

#include "ovks.h"

namespace {

// Times one DCT call per iteration in each library, on the same ramp of values from -6 to 6 that
// repeats every 13 samples. Sizing, initialisation and planning stay outside the timed loops, so
// only the transforms are measured.
void BM_OvkDct(benchmark::State& st) {
  const int n = int(st.range(0));
  int sp, ib, wb;
  ovksDCTFwdGetSize_32f(n, HintNone, &sp, &ib, &wb);
  std::vector<uint8_t> spec(sp), init(ib + 1), work(wb + 1);
  DctSpec* s = nullptr;
  ovksDCTFwdInit_32f(&s, n, HintNone, spec.data(), init.data());
  std::vector<float> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = float(i % 13) - 6;
  for (auto _ : st) ovksDCTFwd_32f(x.data(), y.data(), s, work.data());
}
void BM_FftwDct(benchmark::State& st) {
  const int n = int(st.range(0));
  float* in = fftwf_alloc_real(n);
  float* out = fftwf_alloc_real(n);
  fftwf_plan p = fftwf_plan_r2r_1d(n, in, out, FFTW_REDFT10, FFTW_MEASURE);
  // The input is written after planning because FFTW_MEASURE overwrites both arrays while it tries
  // candidate plans.
  for (int i = 0; i < n; ++i) in[i] = float(i % 13) - 6;
  for (auto _ : st) fftwf_execute(p);
  fftwf_destroy_plan(p);
  fftwf_free(in);
  fftwf_free(out);
}
// Both registrations must list the same lengths, or rows lose their counterpart.
BENCHMARK(BM_OvkDct)->Arg(30)->Arg(256)->Arg(1024)->Arg(1000)->Arg(4096)->Arg(10007);
BENCHMARK(BM_FftwDct)->Arg(30)->Arg(256)->Arg(1024)->Arg(1000)->Arg(4096)->Arg(10007);

}  // namespace

BENCHMARK_MAIN();
