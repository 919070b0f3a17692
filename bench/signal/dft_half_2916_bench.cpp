// Half-precision complex DFT at 2916, 3000, 3072 and 3240 points, forward
// and inverse: the general path (feature masked off) and the codelets
// (feature forced on; emulated where the processor lacks half-precision
// arithmetic) against FFTW's single-precision DFT of the same values
// (FFTW_MEASURE plan, one thread), whose timing includes the conversions
// from and to half.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cstdint>
#include <vector>

#include "ovkcore.h"
#include "ovks.h"

namespace {

// Compares two routes through the half-precision DFT with a single-precision FFTW transform
// wrapped in conversions. runOvk selects the route by switching a processor feature for the whole
// process, builds the spec under that setting, times the transforms and then resets the setting.
// All runs draw their input from halfData, so equal lengths see equal values.
std::vector<Complex16f> halfData(int n) {
  std::vector<float> v(2 * n);
  uint32_t s = 12345;
  for (auto& x : v) {
    s = s * 1664525u + 1013904223u;
    x = static_cast<float>(s >> 8) / 16777216.0f - 0.5f;
  }
  std::vector<Complex16f> h(n);
  // Complex values are converted as 2n separate reals, so n = 3000 converts 6000 values.
  ovksConvert_32f16f(v.data(), reinterpret_cast<Real16f*>(h.data()), 2 * n, RoundNearestEven);
  return h;
}

// range(1): 0 forward, 1 inverse
void runOvk(benchmark::State& st, bool codelet) {
  const int n = static_cast<int>(st.range(0));
  const bool inverse = st.range(1) != 0;
  // The switch comes before the size query and init so that sizing, initialisation and execution
  // all see the same feature setting.
  if (codelet) ovkCoreForceFeatures(OVK_FEATURE_FP16);
  else ovkCoreMaskFeatures(OVK_FEATURE_FP16);
  int s, i, w;
  ovksDFTGetSize_C_16fc(n, FftNoDivision, HintNone, &s, &i, &w);
  uint8_t* spec = ovksMalloc_8u(s);
  uint8_t* init = i > 0 ? ovksMalloc_8u(i) : nullptr;
  uint8_t* work = w > 0 ? ovksMalloc_8u(w) : nullptr;
  auto* p = reinterpret_cast<DftSpec*>(spec);
  ovksDFTInit_C_16fc(n, FftNoDivision, HintNone, p, init);
  const auto src = halfData(n);
  std::vector<Complex16f> dst(n);
  for (auto _ : st) {
    if (inverse) ovksDFTInv_CToC_16fc(src.data(), dst.data(), p, work);
    else ovksDFTFwd_CToC_16fc(src.data(), dst.data(), p, work);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  ovksFree(spec);
  ovksFree(init);
  ovksFree(work);
  // Both settings are reset whichever was used, because the general and codelet benchmarks run in
  // one process and would otherwise affect each other.
  ovkCoreForceFeatures(0);
  ovkCoreMaskFeatures(0);
}
void BM_OvkHalfGeneral(benchmark::State& st) { runOvk(st, false); }
void BM_OvkHalfCodelet(benchmark::State& st) { runOvk(st, true); }

void BM_FftwSingle(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto* in = fftwf_alloc_complex(n);
  auto* out = fftwf_alloc_complex(n);
  fftwf_plan plan =
      fftwf_plan_dft_1d(n, in, out, st.range(1) ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_MEASURE);
  const auto src = halfData(n);
  std::vector<Complex16f> dst(n);
  for (auto _ : st) {
    // The conversion refills the plan's input in each iteration, so whatever FFTW_MEASURE left in
    // the array does not matter.
    ovksConvert_16f32f(reinterpret_cast<const Real16f*>(src.data()), reinterpret_cast<float*>(in), 2 * n);
    fftwf_execute(plan);
    ovksConvert_32f16f(reinterpret_cast<const float*>(out), reinterpret_cast<Real16f*>(dst.data()), 2 * n,
                       RoundNearestEven);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
  fftwf_destroy_plan(plan);
  fftwf_free(in);
  fftwf_free(out);
}

// The product of four lengths and two directions gives eight runs for each benchmark.
#define OVK_LENGTHS ->ArgsProduct({{2916, 3000, 3072, 3240}, {0, 1}})
BENCHMARK(BM_OvkHalfGeneral)->Name("BM_OvkHalf[general]") OVK_LENGTHS;
BENCHMARK(BM_OvkHalfCodelet)->Name("BM_OvkHalf[codelet]") OVK_LENGTHS;
BENCHMARK(BM_FftwSingle)->Name("BM_FftwHalf") OVK_LENGTHS;
#undef OVK_LENGTHS

}  // namespace

BENCHMARK_MAIN();
