// Half-precision complex FFT, forward, against FFTW's single-precision
// complex FFT of the same values (FFTW_MEASURE plan, one thread).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <vector>

#include "ovks.h"

namespace {

// Deterministic values in [-0.5, 0.5), built from the top 24 bits of the generator state, so both
// benchmarks start from the same floats.
std::vector<float> data(size_t n) {
  std::vector<float> v(n);
  uint32_t s = 12345;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = static_cast<float>(s >> 8) / 16777216.0f - 0.5f;
  }
  return v;
}

void BM_OvkHalf(benchmark::State& st) {
  const int order = static_cast<int>(st.range(0));
  const int n = 1 << order;
  int s, i, w;
  // Fills in the byte sizes that the three allocations below depend on; the init call must then
  // get the same order and flags.
  ovksFFTGetSize_C_16fc(order, FftNoDivision, HintNone, &s, &i, &w);
  uint8_t* spec = ovksMalloc_8u(s);
  uint8_t* init = i > 0 ? ovksMalloc_8u(i) : nullptr;
  uint8_t* work = w > 0 ? ovksMalloc_8u(w) : nullptr;
  FftSpec* p = nullptr;
  ovksFFTInit_C_16fc(&p, order, FftNoDivision, HintNone, spec, init);
  const auto d = data(2 * n);
  std::vector<Complex16f> src(n), dst(n);
  // Each complex value is two half-precision parts, hence 2 * n conversions. They happen once,
  // before timing, so the measured loop contains just the transform.
  ovksConvert_32f16f(d.data(), reinterpret_cast<Real16f*>(src.data()), 2 * n, RoundNearestEven);
  for (auto _ : st) {
    ovksFFTFwd_CToC_16fc(src.data(), dst.data(), p, work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  ovksFree(spec);
  ovksFree(init);
  ovksFree(work);
}

void BM_FftwSingle(benchmark::State& st) {
  const int n = 1 << static_cast<int>(st.range(0));
  auto* in = fftwf_alloc_complex(n);
  auto* out = fftwf_alloc_complex(n);
  // FFTW_MEASURE overwrites in and out while planning, so the input is stored afterwards.
  fftwf_plan plan = fftwf_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE);
  const auto d = data(2 * n);
  for (int k = 0; k < n; ++k) {
    in[k][0] = d[2 * k];
    in[k][1] = d[2 * k + 1];
  }
  for (auto _ : st) {
    fftwf_execute(plan);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(plan);
  fftwf_free(in);
  fftwf_free(out);
}

BENCHMARK(BM_OvkHalf)->Arg(10);
// Runs in single precision but is reported under a name that pairs it with BM_OvkHalf. Order 10 is
// 1024 points.
BENCHMARK(BM_FftwSingle)->Name("BM_FftwHalf")->Arg(10);

}  // namespace

// Defines main, so a program may contain this line just once; benchmarks registered in other files
// linked with it run from here too.
BENCHMARK_MAIN();
